#pragma once

#include <cstdint>
#include <string>

#include <sys/stat.h>

namespace selvra {

/// What tells one state of a file from another without reading it: its device and inode, its
/// size and the time of its last change (nanoseconds). All zero where there is no file. Two
/// equal ones mean the same bytes, short of a rewrite in place that keeps the size within one
/// tick of the file system's clock.
struct FirmaFile {
    std::uint64_t dispositivo = 0;
    std::uint64_t inode = 0;
    std::int64_t dimensione = 0;
    std::int64_t modifica = 0;
    bool operator==(const FirmaFile&) const = default;
    static FirmaFile di(const struct stat& info);
};

/// The signature of what is at `percorso` now (links followed).
FirmaFile firmaFile(const std::string& percorso);

/// Reads the whole of the regular file at `percorso` into `testo`, if it is at most `massimo`
/// bytes. Returns an empty string when read, else the reason in Italian ("troppo grande", "è
/// una cartella, non un file", the system's reason); `manca` tells that there is no such file.
/// With `firma`, the signature of the file read, taken before its first byte was: a change
/// made while it was read makes it differ from the file's later one.
std::string leggiFile(const std::string& percorso, std::uintmax_t massimo, std::string& testo, bool& manca,
                      FirmaFile* firma = nullptr);

/// Reads the open file `fd` from where it stands to its end into `testo`; more than `massimo`
/// bytes is "troppo grande". Empty when read, else the reason in Italian.
std::string leggiAperto(int fd, std::uintmax_t massimo, std::string& testo);

} // namespace selvra
