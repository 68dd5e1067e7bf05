#pragma once

#include <string>
#include <string_view>

#include <sys/stat.h>

namespace selvra {

/// A file about to be written, as found before anything is written. A writer replaces the
/// file its symbolic links lead to and keeps the links, as writing through a link in place
/// would; it never replaces what is not a regular file.
struct FileUscita {
    std::string percorso;  ///< as given
    std::string bersaglio; ///< the path, or the file its symbolic links lead to
    int errore = 0;        ///< why the links could not be followed (an errno value)
    bool esiste = false;
    struct stat info {};  ///< of `bersaglio`, when it exists
    std::string canonico; ///< absolute, without links or dots: the same file not yet there
};

/// Follows `percorso`'s links (at most 40 in a row, as the kernel does) and looks at what is there.
FileUscita fileUscita(const std::string& percorso);

/// The two name the same file: the same device and inode when both exist, else the same
/// canonical path when neither does.
bool stessoFile(const FileUscita& a, const FileUscita& b);

/// Why `f` must not be written, in Italian ("è una cartella, non un file", "troppi
/// collegamenti simbolici", ...); empty when it may.
std::string rifiutoUscita(const FileUscita& f);

/// Writes `f`: into a temporary file beside the one it replaces, renamed over it only when
/// every byte is on disk, so a failure leaves any earlier file whole and nothing behind. The
/// temporary name is short, so that a name of the longest length allowed still has room
/// beside it. The file keeps the permission bits of the one it replaces; a new file gets those
/// of any new file. Empty when written, else the reason (see `motivoSistema`).
std::string scriviFile(const FileUscita& f, std::string_view byte);

} // namespace selvra
