#pragma once

// The folders a harness works in: a fresh dictionary folder made current, and a fresh
// private folder named by SELVRA_TMPDIR. Both are made once per process.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace selvra::fuzz {

struct Cartelle {
    std::filesystem::path dizionari, privata;

    Cartelle() {
        dizionari = nuova("selvra-fuzz-diz-XXXXXX");
        privata = nuova("selvra-fuzz-tmp-XXXXXX");
        ::setenv("SELVRA_TMPDIR", privata.c_str(), 1);
        std::filesystem::current_path(dizionari);
    }

    static std::filesystem::path nuova(const char* nome) {
        std::string modello = (std::filesystem::temp_directory_path() / nome).string();
        if (!::mkdtemp(modello.data())) std::abort();
        return modello;
    }

    static void scrivi(const std::filesystem::path& file, std::string_view contenuto) {
        std::ofstream f(file, std::ios::binary | std::ios::trunc);
        f.write(contenuto.data(), static_cast<std::streamsize>(contenuto.size()));
        if (!f) std::abort();
    }

    static std::string leggi(const std::filesystem::path& file) {
        std::ifstream f(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    /// Removes every file in a folder; returns how many there were.
    static int svuota(const std::filesystem::path& cartella) {
        int n = 0;
        for (const auto& voce : std::filesystem::directory_iterator(cartella)) {
            std::filesystem::remove(voce.path());
            ++n;
        }
        return n;
    }
};

inline Cartelle& cartelle() {
    static Cartelle c;
    return c;
}

} // namespace selvra::fuzz
