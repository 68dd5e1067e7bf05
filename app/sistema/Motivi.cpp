/*
 * Turns errno values and file types into the Italian words shown to the user. Both functions only
 * map their argument, so a caller passes errno on before another call can change it.
 */
#include "sistema/Motivi.h"

#include <cerrno>

#include <sys/stat.h>

namespace selvra {

// `scrittura` alters only the texts for a missing path and a refused permission.
std::string motivoSistema(int errore, bool scrittura) {
    switch (errore) {
    case ENOENT:
        return scrittura ? "la cartella non esiste" : "non esiste";
    case EACCES:
    case EPERM:
        return scrittura ? "non si ha il permesso di scrivere nella cartella" : "permesso negato";
    case ENOTDIR:
        return "una parte del percorso non è una cartella";
    case EISDIR:
        return "il percorso è una cartella";
    case ELOOP:
        return "troppi collegamenti simbolici";
    case ENAMETOOLONG:
        return "nome troppo lungo";
    case ENOSPC:
        return "il disco è pieno";
    case EDQUOT:
        return "lo spazio concesso sul disco è esaurito";
    case EFBIG:
        return "il file supera la dimensione massima consentita";
    case EROFS:
        return "il disco è di sola lettura";
    case EIO:
        return "errore del disco";
    default:
        // The number is kept for errors without a text of their own: 12 gives "errore di sistema
        // 12".
        return "errore di sistema " + std::to_string(errore);
    }
}

// Callers append ", non un file" to the text, so it has to read well before that; a null must be
// ruled out first.
const char* nonFile(unsigned modo) {
    return S_ISREG(modo)                    ? nullptr
           : S_ISDIR(modo)                  ? "è una cartella"
           : S_ISFIFO(modo)                 ? "è una FIFO"
           : S_ISCHR(modo) || S_ISBLK(modo) ? "è un dispositivo"
           : S_ISSOCK(modo)                 ? "è un socket"
                                            : "non è un file normale";
}

} // namespace selvra
