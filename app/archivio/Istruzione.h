#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace selvra::archivio {

class BaseDati;

/// A prepared statement of a fixed SQL text, finalized on destruction. Values reach it only
/// as bound parameters (`lega`, from 1), so no data ever becomes SQL. `passo` steps it: true
/// while it gives a row; `azzera` makes it ready to run again with new values. Failures throw
/// `ErroreSqlite`.
class Istruzione {
  public:
    Istruzione(BaseDati& db, const char* sql);
    ~Istruzione();
    Istruzione(const Istruzione&) = delete;
    Istruzione& operator=(const Istruzione&) = delete;

    Istruzione& lega(int i, std::string_view testo);
    Istruzione& lega(int i, std::int64_t n);
    Istruzione& lega(int i, int n) { return lega(i, static_cast<std::int64_t>(n)); }
    Istruzione& lega(int i, double x);
    Istruzione& lega(int i, const std::optional<double>& x);
    Istruzione& legaNullo(int i);

    bool passo();
    /// Steps a statement that gives no row.
    void esegui() { passo(); }
    void azzera();

    std::string testo(int colonna) const;
    std::int64_t intero(int colonna) const;
    double decimale(int colonna) const;
    bool nullo(int colonna) const;

  private:
    BaseDati& db_;
    sqlite3_stmt* st_ = nullptr;
};

} // namespace selvra::archivio
