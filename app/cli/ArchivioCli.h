#pragma once

// The setter's archive as the commands reach it: the file --archivio names, else the user's.
#include "archivio/Archivio.h"

#include <memory>
#include <string>
#include <vector>

namespace selvra::cli {

class Argomenti;

/// The archive --archivio names, else `Archivio::percorsoPredefinito`; created when `crea`.
/// None, with the reason in `errore`, as `Archivio::apri` gives it.
std::unique_ptr<Archivio> archivioDi(const Argomenti& a, bool crea, std::string* errore);

/// With --evita-recenti MESI: the long entries of the crosswords archived in the last MESI
/// months (of the magazine --rivista names, every one without it), for the fill to leave out.
/// Without the option, none; when the archive cannot be read, none, and why on stderr.
std::vector<std::string> paroleDaEvitare(const Argomenti& a);

} // namespace selvra::cli
