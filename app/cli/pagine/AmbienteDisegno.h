#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

namespace selvra::cli {

/// What the commands that draw pages and pictures need for as long as they draw: Qt Gui's
/// application, on the offscreen platform unless another one is asked for (a file needs no
/// display), and a private runtime folder when the system gives none (else Qt warns on
/// stderr), removed at the end.
class AmbienteDisegno {
  public:
    AmbienteDisegno() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            std::error_code e;
            std::filesystem::path base = std::filesystem::temp_directory_path(e);
            if (e) base = "/tmp";
            std::string modello = (base / "selvra-runtime-XXXXXX").string();
            if (::mkdtemp(modello.data()) != nullptr) {
                runtime_ = modello;
                qputenv("XDG_RUNTIME_DIR", runtime_.c_str());
            }
        }
        applicazione_.emplace(argc_, argv_);
    }
    ~AmbienteDisegno() {
        applicazione_.reset();
        if (runtime_.empty()) return;
        qunsetenv("XDG_RUNTIME_DIR");
        std::error_code e;
        std::filesystem::remove_all(runtime_, e);
    }
    AmbienteDisegno(const AmbienteDisegno&) = delete;
    AmbienteDisegno& operator=(const AmbienteDisegno&) = delete;

  private:
    std::string runtime_;
    int argc_ = 1;
    char nome_[7] = "selvra";
    char* argv_[2] = {nome_, nullptr};
    std::optional<QGuiApplication> applicazione_;
};

} // namespace selvra::cli
