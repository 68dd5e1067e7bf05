#include "archivio/Istruzione.h"

#include "archivio/BaseDati.h"

#include <sqlite3.h>

namespace selvra::archivio {

Istruzione::Istruzione(BaseDati& db, const char* sql) : db_(db) {
    db_.controlla(sqlite3_prepare_v2(db_.handle(), sql, -1, &st_, nullptr));
}

Istruzione::~Istruzione() {
    sqlite3_finalize(st_);
}

Istruzione& Istruzione::lega(int i, std::string_view testo) {
    db_.controlla(sqlite3_bind_text64(st_, i, testo.data(), testo.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Istruzione& Istruzione::lega(int i, std::int64_t n) {
    db_.controlla(sqlite3_bind_int64(st_, i, n));
    return *this;
}

Istruzione& Istruzione::lega(int i, double x) {
    db_.controlla(sqlite3_bind_double(st_, i, x));
    return *this;
}

Istruzione& Istruzione::lega(int i, const std::optional<double>& x) {
    return x ? lega(i, *x) : legaNullo(i);
}

Istruzione& Istruzione::legaNullo(int i) {
    db_.controlla(sqlite3_bind_null(st_, i));
    return *this;
}

bool Istruzione::passo() {
    const int esito = sqlite3_step(st_);
    if (esito == SQLITE_ROW) return true;
    if (esito == SQLITE_DONE) return false;
    throw ErroreSqlite(db_.messaggio(), esito);
}

void Istruzione::azzera() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
}

std::string Istruzione::testo(int colonna) const {
    const auto* t = sqlite3_column_text(st_, colonna);
    if (!t) return {};
    return {reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(st_, colonna))};
}

std::int64_t Istruzione::intero(int colonna) const {
    return sqlite3_column_int64(st_, colonna);
}

double Istruzione::decimale(int colonna) const {
    return sqlite3_column_double(st_, colonna);
}

bool Istruzione::nullo(int colonna) const {
    return sqlite3_column_type(st_, colonna) == SQLITE_NULL;
}

} // namespace selvra::archivio
