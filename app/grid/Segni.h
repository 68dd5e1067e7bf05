#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace selvra {

/// What a cell shows besides its letter: a circle drawn inside it, a grey shade behind it, or
/// both. Kept by cell (row, column from 0), apart from the grid's bytes, so that a black cell
/// made white again gets its mark back and files that know no marks (.svr) lose nothing else.
class Segni {
  public:
    static constexpr std::uint8_t cerchio = 1;
    static constexpr std::uint8_t ombra = 2;

    /// The marks of a cell (0 when none, or outside every grid).
    std::uint8_t segno(int riga, int colonna) const {
        auto it = segni_.find({riga, colonna});
        return it == segni_.end() ? 0 : it->second;
    }
    bool cerchiata(int riga, int colonna) const { return (segno(riga, colonna) & cerchio) != 0; }
    bool ombreggiata(int riga, int colonna) const { return (segno(riga, colonna) & ombra) != 0; }
    /// Sets the marks of a cell (0 removes them); a negative row or column is ignored.
    void imposta(int riga, int colonna, std::uint8_t segno) {
        if (riga < 0 || colonna < 0) return;
        segno &= cerchio | ombra;
        if (segno == 0)
            segni_.erase({riga, colonna});
        else
            segni_[{riga, colonna}] = segno;
    }
    bool vuoti() const { return segni_.empty(); }
    /// Every marked cell, by row then column.
    const std::map<std::pair<int, int>, std::uint8_t>& tutti() const { return segni_; }
    void azzera() { segni_.clear(); }
    bool operator==(const Segni&) const = default;

  private:
    std::map<std::pair<int, int>, std::uint8_t> segni_;
};

} // namespace selvra
