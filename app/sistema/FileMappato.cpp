#include "sistema/FileMappato.h"

#include "sistema/Motivi.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace selvra {

FileMappato::FileMappato(const std::string& percorso, std::size_t massimo) {
    // Non-blocking: a FIFO put in the file's place must not hold the start.
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        motivo_ = motivoSistema(errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        motivo_ = motivoSistema(errno);
    } else if (!S_ISREG(info.st_mode)) {
        motivo_ = std::string(nonFile(info.st_mode)) + ", non un file";
    } else if (info.st_size < 0 || static_cast<std::uintmax_t>(info.st_size) > massimo) {
        motivo_ = "troppo grande";
    } else {
        dimensione_ = static_cast<std::size_t>(info.st_size);
        modifica_ = static_cast<long long>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
        if (dimensione_ == 0) {
            aperto_ = true;
        } else if (void* p = ::mmap(nullptr, dimensione_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
                   p != MAP_FAILED) {
            dati_ = p;
            aperto_ = true;
        } else {
            motivo_ = motivoSistema(errno);
            dimensione_ = 0;
        }
    }
    ::close(fd); // the mapping holds the file
}

FileMappato::~FileMappato() {
    if (dati_) ::munmap(dati_, dimensione_);
}

} // namespace selvra
