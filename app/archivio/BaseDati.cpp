#include "archivio/BaseDati.h"

#include <sqlite3.h>

namespace selvra::archivio {

BaseDati::BaseDati(const std::string& percorso, bool crea) {
    const int modo = SQLITE_OPEN_READWRITE | (crea ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int esito = sqlite3_open_v2(percorso.c_str(), &db_, modo, nullptr);
    if (esito != SQLITE_OK) {
        const std::string testo = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(esito);
        sqlite3_close(db_);
        db_ = nullptr;
        throw ErroreSqlite(testo, esito);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, attesa);
}

BaseDati::~BaseDati() {
    sqlite3_close(db_);
}

void BaseDati::esegui(const char* sql) {
    char* errore = nullptr;
    const int esito = sqlite3_exec(db_, sql, nullptr, nullptr, &errore);
    if (esito != SQLITE_OK) {
        const std::string testo = errore ? errore : sqlite3_errstr(esito);
        sqlite3_free(errore);
        throw ErroreSqlite(testo, esito);
    }
}

std::string BaseDati::messaggio() const {
    return sqlite3_errmsg(db_);
}

void BaseDati::controlla(int codice) const {
    if (codice != SQLITE_OK && codice != SQLITE_ROW && codice != SQLITE_DONE)
        throw ErroreSqlite(messaggio(), codice);
}

std::int64_t BaseDati::ultimoId() const {
    return sqlite3_last_insert_rowid(db_);
}

} // namespace selvra::archivio
