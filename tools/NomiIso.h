#pragma once

#include <istream>
#include <map>
#include <string>

namespace selvra::vocabolario {

/// The translations of a compiled gettext catalogue (a .mo file, either byte order): each
/// original text with its translation, the catalogue's header (the empty original) and
/// untranslated texts left out. Empty, with `errore` set, when the file is no catalogue or a
/// table points outside it.
std::map<std::string, std::string> leggiCatalogo(std::istream& mo, std::string& errore);

/// The kind of the geographic names iso-codes knows, by name (A-Z, as the lists write it):
/// - "Stato": the countries of ISO 3166-1 (`iso3166_1`, iso_3166-1.json), under their Italian
///   names (`traduzioni`, the catalogue iso_3166-1.mo of the Italian locale: FRANCIA, ITALIA,
///   GERMANIA), when ISO 3166-2 (`iso3166_2`, iso_3166-2.json) lists subdivisions of their own;
///   the dependent territories it lists without any (Aruba, Bermuda, Guam) get no kind;
/// - the Italian subdivisions of ISO 3166-2, whose names are Italian: "Regione italiana",
///   "Regione autonoma", "Provincia italiana", "Provincia autonoma", "Città metropolitana",
///   "Libero consorzio comunale", "Ente di decentramento regionale" (LOMBARDIA, SICILIA,
///   COMO, MILANO).
/// Only names that are one word of A-Z once the accents are dropped (not EMILIA-ROMAGNA); a name
/// given two kinds keeps the first, the country's. Empty, with `errore` set, when a file is not
/// the JSON iso-codes writes.
std::map<std::string, std::string> tipiIso(std::istream& iso3166_1, std::istream& iso3166_2,
                                           const std::map<std::string, std::string>& traduzioni,
                                           std::string& errore);

} // namespace selvra::vocabolario
