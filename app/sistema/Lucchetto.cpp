#include "sistema/Lucchetto.h"

#include "sistema/Motivi.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace selvra {

std::string Lucchetto::file(const std::string& percorso) {
    const std::filesystem::path p(percorso);
    return (p.parent_path() / ("." + p.filename().string() + ".lock")).string();
}

Lucchetto::Lucchetto(const std::string& percorso, std::chrono::milliseconds attesa) {
    const std::string nome = file(percorso);
    // Never through a link: the lock is a plain file of the program's own.
    fd_ = ::open(nome.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        motivo_ = motivoSistema(errno, true);
        return;
    }
    // Polled rather than waited for, so that a writer stuck elsewhere costs a bounded wait.
    const auto limite = std::chrono::steady_clock::now() + attesa;
    auto pausa = std::chrono::milliseconds(1);
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) {
            motivo_ = motivoSistema(errno, true);
        } else if (std::chrono::steady_clock::now() >= limite) {
            motivo_ =
                "in uso da un altro programma (" + std::filesystem::path(nome).filename().string() + ")";
        } else {
            std::this_thread::sleep_for(pausa);
            pausa = std::min(pausa * 2, std::chrono::milliseconds(10));
            continue;
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
}

Lucchetto::~Lucchetto() {
    if (fd_ >= 0) ::close(fd_); // closing lets the lock go
}

} // namespace selvra
