#pragma once

// The files a command reads and writes: the grid or crossword it starts from, refused with the
// reason, and its outputs, checked all together before anything is written.
#include "files/LetturaCruciverba.h"
#include "grid/Schema.h"
#include "sistema/FileUscita.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selvra::cli {

class Argomenti;

/// A file the command reads or writes, and the option that names it in messages (none for
/// the input).
struct Uscita : FileUscita {
    const char* opzione = nullptr;
};

Uscita fileDa(const char* opzione, const std::string& percorso);

/// Before anything is written: an output over the input (`partenza`, when given) or over
/// another output is refused (exit 2), then one whose path holds anything but a regular file
/// (exit 1), which a rename would replace: a folder's entry, a FIFO, a device. Returns only
/// when every output may be written.
void controllaUscite(const std::vector<Uscita>& uscite, const Uscita* partenza);

/// The grid file --uscita names, checked as `controllaUscite` checks it; none without it.
std::optional<Uscita> uscitaDi(const Argomenti& a);

/// Writes an output file as `scriviFile` does; 0, or 1 with the reason on stderr.
int scriviUscita(const Uscita& f, std::string_view byte);

/// The grid in the format of the .svr files: into `file` when given (see `scriviUscita`),
/// else on stdout (1 when that fails).
int consegnaSchema(const Schema& griglia, const std::optional<Uscita>& file);

/// A grid file the window would open; else "selvra: FILE: reason" on stderr and exit 2.
Schema schemaDa(const std::string& percorso);

/// A grid file or an ipuz file (by its extension, in any case); else as `schemaDa`.
Cruciverba cruciverbaDa(const std::string& percorso);

} // namespace selvra::cli
