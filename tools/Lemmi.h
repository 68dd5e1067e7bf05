#pragma once

// The lemma and note lemmi.txt gives each inflected form, for the clue drafts.

#include "Elenchi.h"
#include "Fonti.h"

#include <filesystem>
#include <string>
#include <vector>

namespace selvra::dizionari {

// The lemma lemmi.txt names for a form the affix rules make, among those the entries that make
// it offer: the entry itself when the thesaurus knows it (a head word, or a synonym), or another
// form of the same entry that is a head word and whose plural the form is (CASE: CASA among the
// forms of CASO). A head word first, then an entry that makes it without a fault, a sure note, a
// noun's or adjective's note over a verb's (LIBRI: LIBRO, not LIBRARE), the entry itself; the
// first in byte order among equals. An entry the thesaurus does not know is never named: it
// would give no draft. A feminine by the final vowel alone (CASO CASA, PORTO PORTE) is sure
// only for an adjective (BELLO BELLE), and even then a head word whose plural the form is
// comes first.
void lemmaMigliore(Lemma& l, const std::string& forma, const std::string& lemma, bool voce, bool sana,
                   const Fonti& fonti);

// Writes lemmi.txt: one "FORMA<TAB>LEMMA<TAB>NOTA" line per word of the common lists that the
// affix rules make from another entry the thesaurus knows (see `lemmaMigliore`), or that is a
// regular form of such a word (see `lemmaDedotto`), byte-sorted; NOTA is empty when the
// endings tell nothing sure (see `nota` in Flessione.h).
bool scriviLemmi(const std::filesystem::path& cartella, const std::vector<Elenco>& elenchi,
                 const Fonti& fonti);

} // namespace selvra::dizionari
