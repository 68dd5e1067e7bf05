#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace selvra::test {

/// A fresh folder under the system temp folder, removed with everything in it at the end.
class CartellaTemporanea {
  public:
    CartellaTemporanea() {
        std::string modello = (std::filesystem::temp_directory_path() / "selvra-test-XXXXXX").string();
        percorso_ = ::mkdtemp(modello.data());
    }
    ~CartellaTemporanea() {
        std::error_code e;
        std::filesystem::remove_all(percorso_, e);
    }
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

    const std::filesystem::path& percorso() const { return percorso_; }
    std::string operator/(std::string_view nome) const { return (percorso_ / nome).string(); }

    /// Writes a file in the folder, bytes as given.
    void scrivi(std::string_view nome, std::string_view contenuto) const {
        std::ofstream f(percorso_ / nome, std::ios::binary | std::ios::trunc);
        f.write(contenuto.data(), static_cast<std::streamsize>(contenuto.size()));
    }
    /// The whole content of a file in the folder; empty when missing.
    std::string leggi(std::string_view nome) const {
        std::ifstream f(percorso_ / nome, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    bool esiste(std::string_view nome) const { return std::filesystem::exists(percorso_ / nome); }

  private:
    std::filesystem::path percorso_;
};

/// Sets an environment variable for the life of the object.
class Ambiente {
  public:
    Ambiente(const char* nome, const std::string& valore) : nome_(nome) {
        if (const char* v = std::getenv(nome)) prima_ = v, cera_ = true;
        ::setenv(nome, valore.c_str(), 1);
    }
    ~Ambiente() {
        if (cera_)
            ::setenv(nome_, prima_.c_str(), 1);
        else
            ::unsetenv(nome_);
    }
    Ambiente(const Ambiente&) = delete;
    Ambiente& operator=(const Ambiente&) = delete;

  private:
    const char* nome_;
    std::string prima_;
    bool cera_ = false;
};

/// Makes a folder the current directory for the life of the object.
class DirectoryCorrente {
  public:
    explicit DirectoryCorrente(const std::filesystem::path& p) : prima_(std::filesystem::current_path()) {
        std::filesystem::current_path(p);
    }
    ~DirectoryCorrente() {
        std::error_code e;
        std::filesystem::current_path(prima_, e);
    }
    DirectoryCorrente(const DirectoryCorrente&) = delete;
    DirectoryCorrente& operator=(const DirectoryCorrente&) = delete;

  private:
    std::filesystem::path prima_;
};

} // namespace selvra::test
