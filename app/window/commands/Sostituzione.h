#pragma once

#include <QString>

namespace selvra {

class Servizi;

/// Asks before a save replaces a file that is there already: true when there is none, or the
/// setter says to replace it. The name may have got its extension after the dialog closed,
/// so the question is the program's own rather than the file dialog's.
bool confermaSostituzione(Servizi& servizi, const QString& percorso);

} // namespace selvra
