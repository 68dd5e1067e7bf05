#pragma once

// What the tests of the pages share: a small crossword, and the names in a folder.
#include "publish/Ipuz.h"

#include <filesystem>
#include <set>
#include <string>

namespace selvra::test {

// A 3 x 4 grid: row 1 is black but for its last cell, so 1 and 2 across, 3 down.
inline Cruciverba piccolo() {
    Cruciverba c;
    c.griglia.nuovo(3, 4);
    const std::string righe[] = {"CASA", std::string(3, Schema::nera) + "N", "RETE"};
    for (int r = 0; r < 3; ++r)
        c.griglia.schema[static_cast<std::size_t>(r)] = righe[r];
    c.definizioni.imposta({0, 0, false}, "Dimora, abitazione");
    c.definizioni.imposta({2, 0, false}, "Si tende per pescare");
    c.definizioni.imposta({0, 3, true}, "Un gioco di società, «antico»");
    c.titolo = "Schema di prova";
    c.autore = "Tecla Ciàmpoli";
    return c;
}

inline std::set<std::string> nomiIn(const std::filesystem::path& cartella) {
    std::set<std::string> nomi;
    for (const auto& voce : std::filesystem::directory_iterator(cartella))
        nomi.insert(voce.path().filename().string());
    return nomi;
}

} // namespace selvra::test
