#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

struct sqlite3;

namespace selvra::archivio {

/// A failure of SQLite, with its message and its result code; thrown inside the archive's own
/// classes only, and turned into an Italian reason at the archive's face.
class ErroreSqlite : public std::runtime_error {
  public:
    ErroreSqlite(const std::string& testo, int esito) : std::runtime_error(testo), codice(esito) {}
    int codice;
};

/// One open SQLite database file, closed on destruction. Opens an existing file read-write, or
/// creates it when `crea`; a failure to open throws `ErroreSqlite`. Every statement run on it
/// waits up to `attesa` milliseconds for another process's lock before it fails.
class BaseDati {
  public:
    static constexpr int attesa = 5000;

    BaseDati(const std::string& percorso, bool crea);
    ~BaseDati();
    BaseDati(const BaseDati&) = delete;
    BaseDati& operator=(const BaseDati&) = delete;

    sqlite3* handle() const { return db_; }
    /// Runs a fixed text of statements (the schema, pragmas): never one built from data.
    void esegui(const char* sql);
    /// SQLite's message for the last failure.
    std::string messaggio() const;
    /// Throws `ErroreSqlite` for a result code that is no success.
    void controlla(int codice) const;
    /// The id of the row the last INSERT added.
    std::int64_t ultimoId() const;

  private:
    sqlite3* db_ = nullptr;
};

} // namespace selvra::archivio
