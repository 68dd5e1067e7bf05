#include "archivio/Transazione.h"

#include "archivio/BaseDati.h"

#include <sqlite3.h>

namespace selvra::archivio {

Transazione::Transazione(BaseDati& db) : db_(db) {
    db_.esegui("BEGIN IMMEDIATE");
}

Transazione::~Transazione() {
    if (aperta_) sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transazione::conferma() {
    db_.esegui("COMMIT");
    aperta_ = false;
}

} // namespace selvra::archivio
