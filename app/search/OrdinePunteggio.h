#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace selvra {

class Punteggi;

/// The score of a word search's result line: of its word ("CASA -1": CASA), or the best of
/// its words ("BELL(AE) -1": BELLA, BELLE); -1 for a line that gives no word.
int punteggioRiga(const std::string& riga, const Punteggi& punteggi);

/// The best lines of a word search by score, gathered as the search gives them: every line
/// is scored as it comes, and only the best `quante` so far are kept, so a search may hand
/// over every match and the ranking still covers them all. The scores are read only here:
/// a search that does not rank its lines never reads them.
class OrdinePunteggio {
  public:
    struct Riga {
        std::string testo;
        int punteggio = -1;
    };

    /// `punteggi` must outlive this object.
    OrdinePunteggio(const Punteggi& punteggi, std::size_t quante);

    void aggiungi(std::string riga);
    /// Lines handed over so far, kept or not.
    std::size_t viste() const { return viste_; }
    /// At most `quante` lines, best score first; lines of equal score in the order they came.
    std::vector<Riga> righe() const;

  private:
    struct Voce {
        Riga riga;
        std::uint64_t arrivo = 0;
    };
    const Punteggi& punteggi_;
    std::size_t quante_;
    std::uint64_t viste_ = 0;
    std::vector<Voce> tenute_; // a heap with the worst kept line on top
};

} // namespace selvra
