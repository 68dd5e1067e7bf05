/*
 * Reads whole files into memory under a size limit, and takes the signature that tells one state
 * of a file from another. `leggiFile` checks the path, opens it, checks the open descriptor again
 * and hands it to `leggiAperto`, which does the reading. A reason travels back as text, and an
 * empty one means success.
 */
#include "sistema/LetturaFile.h"

#include "sistema/Motivi.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace selvra {

FirmaFile FirmaFile::di(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

FirmaFile firmaFile(const std::string& percorso) {
    struct stat info {};
    return ::stat(percorso.c_str(), &info) == 0 ? FirmaFile::di(info) : FirmaFile{};
}

std::string leggiFile(const std::string& percorso, std::uintmax_t massimo, std::string& testo, bool& manca,
                      FirmaFile* firma) {
    struct stat info {};
    manca = false;
    if (firma) *firma = {};
    // Looked at before it is opened: opening a FIFO would wait for a writer.
    if (::stat(percorso.c_str(), &info) != 0) {
        manca = errno == ENOENT;
        return motivoSistema(errno);
    }
    // Set even when the file is then refused as too large or not regular.
    if (firma) *firma = FirmaFile::di(info);
    if (!S_ISREG(info.st_mode)) return std::string(nonFile(info.st_mode)) + ", non un file";
    if (static_cast<std::uintmax_t>(info.st_size) > massimo) return "troppo grande";
    // Without O_NONBLOCK, a FIFO put there since the check above would hold the open until a
    // writer came.
    const int fd = ::open(percorso.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        manca = errno == ENOENT;
        return motivoSistema(errno);
    }
    std::string motivo;
    if (::fstat(fd, &info) != 0)
        motivo = motivoSistema(errno);
    else if (!S_ISREG(info.st_mode)) // replaced since it was looked at
        motivo = std::string(nonFile(info.st_mode)) + ", non un file";
    // Taken again from the descriptor, so that it belongs to the file really read and not to one
    // the path named before.
    if (firma && motivo.empty()) *firma = FirmaFile::di(info);
    if (motivo.empty()) motivo = leggiAperto(fd, massimo, testo);
    ::close(fd);
    return motivo;
}

std::string leggiAperto(int fd, std::uintmax_t massimo, std::string& testo) {
    struct stat info {};
    // Room for the whole file and one byte more, so that its end is found without growing.
    std::uintmax_t spazio = 4096;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0)
        spazio = static_cast<std::uintmax_t>(info.st_size) + 1;
    // One byte past `massimo` is enough to prove the file too large. A file of 10 bytes with a
    // limit of 100 gets 11: the first read can take 10, and the next finds the end in the spare
    // byte.
    testo.resize(static_cast<std::size_t>(std::min(spazio, massimo + 1)));
    std::size_t letti = 0;
    for (;;) {
        if (letti == testo.size()) {
            if (letti > massimo) return "troppo grande";
            testo.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(testo.size() * 2, massimo + 1)));
        }
        const ssize_t n = ::read(fd, testo.data() + letti, testo.size() - letti);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            testo.clear();
            return motivoSistema(errno);
        }
        if (n == 0) break;
        letti += static_cast<std::size_t>(n);
    }
    testo.resize(letti);
    if (letti > massimo) return "troppo grande";
    return {};
}

} // namespace selvra
