#pragma once

#include <string>

namespace selvra {

/// The reason of a failed system call on a file (an errno value), in Italian, as a setter is
/// told it. `scrittura`: the call was writing a file, so a missing path is a missing folder and
/// a refusal is one to write there.
std::string motivoSistema(int errore, bool scrittura = false);

/// What a path holds when it is no regular file ("è una cartella", "è una FIFO", ...), from
/// its `st_mode`; null for a regular file.
const char* nonFile(unsigned modo);

} // namespace selvra
