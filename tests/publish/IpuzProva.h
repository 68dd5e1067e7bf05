#pragma once

// What the ipuz tests share: a crossword as lines to compare, and a small file of the grid
// CA# / ORE to change one part of.

#include "publish/Ipuz.h"

#include <string>
#include <vector>

namespace selvra::test {

// The rows with '#' for a black cell, then "1O text" for every clue set.
inline std::vector<std::string> come(const Cruciverba& cv) {
    std::vector<std::string> v;
    for (int r = 0; r < cv.griglia.nRighe; ++r) {
        std::string riga = cv.griglia.schema[static_cast<std::size_t>(r)];
        for (char& c : riga)
            if (Schema::eNera(c)) c = '#';
        v.push_back(riga);
    }
    for (const auto& voce : cv.definizioni.voci(cv.griglia))
        if (!voce.testo.empty())
            v.push_back(std::to_string(voce.numero) + (voce.chiave.verticale ? "V " : "O ") + voce.testo);
    return v;
}

// A file of the grid CA# / ORE (slots 1 and 3 across, 1 and 2 down) with its parts replaced.
inline std::string file(const std::string& puzzle, const std::string& solution, const std::string& clues,
                        const std::string& altro = R"("kind": ["http://ipuz.org/crossword#1"],
                                                "dimensions": {"width": 3, "height": 2})") {
    return "{\"version\": \"http://ipuz.org/v2\", " + altro + ", \"puzzle\": " + puzzle +
           ", \"solution\": " + solution + ", \"clues\": " + clues + "}";
}
inline const std::string puzzle = R"([[1, 2, "#"], [3, 0, 0]])";
inline const std::string solution = R"([["C", "A", "#"], ["O", "R", "E"]])";
inline const std::string clues = R"({"Across": [[1, "Sigla"]], "Down": [[2, "Ara"]]})";
} // namespace selvra::test
