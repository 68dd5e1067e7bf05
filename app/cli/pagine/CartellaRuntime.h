#pragma once

// Qt warns on stderr when it finds no runtime folder; the commands that draw pages and images
// give it a private one for as long as they run, removed at the end.
#include <QByteArray>
#include <QtGlobal>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace selvra::cli {

class CartellaRuntime {
  public:
    CartellaRuntime() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
        std::error_code e;
        std::filesystem::path base = std::filesystem::temp_directory_path(e);
        if (e) base = "/tmp";
        std::string modello = (base / "selvra-runtime-XXXXXX").string();
        if (::mkdtemp(modello.data()) == nullptr) return;
        percorso_ = modello;
        qputenv("XDG_RUNTIME_DIR", percorso_.c_str());
    }
    ~CartellaRuntime() {
        if (percorso_.empty()) return;
        qunsetenv("XDG_RUNTIME_DIR");
        std::error_code e;
        std::filesystem::remove_all(percorso_, e);
    }
    CartellaRuntime(const CartellaRuntime&) = delete;
    CartellaRuntime& operator=(const CartellaRuntime&) = delete;

  private:
    std::string percorso_;
};

} // namespace selvra::cli
