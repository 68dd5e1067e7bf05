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

/// Why a regular file there must not be replaced by `utente` (a real user id), from its
/// mode and owner and whether the user `puoScrivere` in it in place (`access(W_OK)`):
/// "il file è protetto dalla scrittura" when its owner has no write bit (so root too is
/// refused a read-only file, which it could write but was marked to stay as it is) or the user
/// could not write it; "il file appartiene a un altro utente" when the replacing file, the
/// user's own, would take it from its owner (root gives it back). Null when it may be.
const char* protezione(mode_t modo, uid_t proprietario, uid_t utente, bool puoScrivere);

/// Why `f` must not be written, in Italian ("è una cartella, non un file", "troppi
/// collegamenti simbolici", "il file è protetto dalla scrittura", ...); empty when it may.
std::string rifiutoUscita(const FileUscita& f);

/// Writes the file at `f.percorso`, looked at again first and refused as `rifiutoUscita` says
/// (it may have changed since it was checked): into a temporary file beside the one it
/// replaces, renamed over it only when every byte is on disk, so a failure leaves any earlier
/// file whole and nothing behind. The temporary name (".selvra-" and six letters or digits) is
/// short, so that a name of the longest length allowed still has room beside it; such files of
/// the user's that no write has touched for a minute, left by a program killed while it wrote,
/// are removed from the folder first. The file keeps the permission bits, the owner and the
/// group of the one it replaces (a group the user cannot give keeps no group bits); a new file
/// gets those of any new file. A write past the file size limit fails with its reason (the
/// signal it raises is dropped, whatever the program does with it). Empty when written, else
/// the reason (see `motivoSistema`).
std::string scriviFile(const FileUscita& f, std::string_view byte);

} // namespace selvra
