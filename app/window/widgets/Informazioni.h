#pragma once

#include <QString>

namespace selvra {

/// The text of Aiuto → "Informazioni su Selvra": the program's version, its licence, and
/// where the data it ships comes from, with the data's own licences, as their authors ask.
QString testoInformazioni(const QString& versione);

} // namespace selvra
