// Opening the archive: the file checked before SQLite writes anything to it, the layout brought
// up to date after a copy of the file as it was.
#include "archivio/Archivio.h"
#include "archivio/BaseDati.h"
#include "archivio/Istruzione.h"
#include "archivio/Transazione.h"
#include "sistema/Motivi.h"

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace selvra {

namespace {

// Each step brings the layout from the version before it to its own; the last one is
// `Archivio::versione`. A step is only ever added, never changed.
constexpr std::array<const char*, Archivio::versione> passi{
    "CREATE TABLE cruciverba("
    " id INTEGER PRIMARY KEY, file TEXT NOT NULL UNIQUE, titolo TEXT NOT NULL, autore TEXT NOT NULL,"
    " rivista TEXT NOT NULL, data TEXT NOT NULL, righe INTEGER NOT NULL, colonne INTEGER NOT NULL,"
    " nere REAL NOT NULL, punteggio REAL);"
    "CREATE TABLE voci("
    " cruciverba INTEGER NOT NULL REFERENCES cruciverba(id), parola TEXT NOT NULL,"
    " numero INTEGER NOT NULL, verticale INTEGER NOT NULL, lunghezza INTEGER NOT NULL,"
    " definizione TEXT, bozza INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX voci_cruciverba ON voci(cruciverba);"
    "PRAGMA user_version = 1;",
    // The lookups by word, by clue and by magazine and date.
    "CREATE INDEX voci_parola ON voci(parola);"
    "CREATE INDEX voci_definizione ON voci(definizione COLLATE NOCASE);"
    "CREATE INDEX cruciverba_rivista ON cruciverba(rivista, data);"
    "PRAGMA user_version = 2;",
};

constexpr std::string_view firmaSqlite{"SQLite format 3\0", 16};

int versioneDi(archivio::BaseDati& db) {
    archivio::Istruzione q(db, "PRAGMA user_version");
    return q.passo() ? static_cast<int>(q.intero(0)) : 0;
}

// Why the file as it lies on disk is no whole database; empty when it may be one. Damage
// inside the pages, and a file cut at a page's end, are for the integrity check.
std::string difettoFile(const std::string& percorso, std::uintmax_t dimensione) {
    if (dimensione == 0) return {};
    std::ifstream f(percorso, std::ios::binary);
    std::array<unsigned char, 100> testa{};
    if (!f.read(reinterpret_cast<char*>(testa.data()), testa.size()))
        return dimensione < testa.size() ? "è danneggiato (troppo corto)" : "non si può leggere";
    if (std::string_view(reinterpret_cast<const char*>(testa.data()), firmaSqlite.size()) != firmaSqlite)
        return "non è un archivio (non è un database SQLite)";
    std::uintmax_t pagina = (static_cast<std::uintmax_t>(testa[16]) << 8) | testa[17];
    if (pagina == 1) pagina = 65536;
    if (pagina < 512 || (pagina & (pagina - 1)) != 0) return "è danneggiato (intestazione non valida)";
    if (dimensione % pagina != 0) return "è danneggiato (troncato)";
    return {};
}

} // namespace

std::string Archivio::percorsoPredefinito() {
    const char* dati = std::getenv("XDG_DATA_HOME");
    std::string cartella;
    if (dati && dati[0] == '/') {
        cartella = dati;
    } else if (const char* casa = std::getenv("HOME"); casa && casa[0] == '/') {
        cartella = std::string(casa) + "/.local/share";
    } else {
        return {};
    }
    return cartella + "/Selvra/archivio.sqlite";
}

std::string Archivio::copiaPrima(const std::string& percorso, int daVersione) {
    return percorso + ".versione-" + std::to_string(daVersione);
}

Archivio::Archivio(std::string percorso, std::unique_ptr<archivio::BaseDati> db)
    : percorso_(std::move(percorso)), db_(std::move(db)) {}

Archivio::~Archivio() = default;

std::unique_ptr<Archivio> Archivio::apri(const std::string& percorso, bool crea, std::string* errore) {
    const auto rifiuta = [&](const std::string& perche) -> std::unique_ptr<Archivio> {
        if (errore) *errore = "L'archivio " + percorso + " " + perche;
        return nullptr;
    };
    if (errore) errore->clear();
    if (percorso.empty()) return rifiuta("non ha una cartella (HOME e XDG_DATA_HOME mancano)");
    struct stat info {};
    if (::stat(percorso.c_str(), &info) != 0) {
        if (errno != ENOENT) return rifiuta(motivoSistema(errno));
        if (!crea) return rifiuta("non esiste");
        std::error_code e;
        const std::filesystem::path cartella = std::filesystem::path(percorso).parent_path();
        if (!cartella.empty()) std::filesystem::create_directories(cartella, e);
        if (e) return rifiuta("non si può creare: " + motivoSistema(e.value()));
    } else {
        if (const char* tipo = nonFile(info.st_mode)) return rifiuta(std::string(tipo) + ", non un file");
        if (const std::string d = difettoFile(percorso, static_cast<std::uintmax_t>(info.st_size));
            !d.empty())
            return rifiuta(d + ": non viene usato né modificato");
    }
    try {
        auto db = std::make_unique<archivio::BaseDati>(percorso, crea);
        std::string esito;
        try {
            archivio::Istruzione controllo(*db, "PRAGMA quick_check");
            if (controllo.passo()) esito = controllo.testo(0);
        } catch (const archivio::ErroreSqlite&) {
            esito = "errore";
        }
        if (esito != "ok") return rifiuta("è danneggiato: non viene usato né modificato");
        const int trovata = versioneDi(*db);
        if (trovata > versione)
            return rifiuta("è stato scritto da una versione più recente di Selvra (formato " +
                           std::to_string(trovata) + "): non viene usato né modificato");
        if (trovata < 0)
            return rifiuta("non è un archivio di Selvra (formato " + std::to_string(trovata) +
                           "): non viene usato né modificato");
        if (trovata == 0) {
            archivio::Istruzione tabelle(*db, "SELECT count(*) FROM sqlite_schema");
            if (tabelle.passo() && tabelle.intero(0) > 0)
                return rifiuta("non è un archivio di Selvra: non viene usato né modificato");
        }
        std::unique_ptr<Archivio> a(new Archivio(percorso, std::move(db)));
        // Brought up to date before WAL is set, which rewrites the header: a step that fails
        // rolls back and leaves the file as it was.
        if (trovata < versione) a->aggiorna(trovata);
        a->db_->esegui("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
        return a;
    } catch (const archivio::ErroreSqlite& e) {
        return rifiuta("non si può aprire: " + motivo(e));
    }
}

void Archivio::aggiorna(int daVersione) {
    if (daVersione > 0) {
        // A copy of the file as the older program left it, taken by SQLite's backup so that it
        // is whole even while another program writes.
        archivio::BaseDati copia(copiaPrima(percorso_, daVersione), true);
        sqlite3_backup* b = sqlite3_backup_init(copia.handle(), "main", db_->handle(), "main");
        if (!b) throw archivio::ErroreSqlite(copia.messaggio(), sqlite3_errcode(copia.handle()));
        sqlite3_backup_step(b, -1);
        copia.controlla(sqlite3_backup_finish(b));
    }
    try {
        archivio::Transazione t(*db_);
        // Another program may have brought it up to date while this one waited for the lock.
        for (int v = versioneDi(*db_); v < versione; ++v)
            db_->esegui(passi[static_cast<std::size_t>(v)]);
        t.conferma();
    } catch (const archivio::ErroreSqlite&) {
        // Nothing changed: the copy would only be clutter beside it.
        if (daVersione > 0) std::filesystem::remove(copiaPrima(percorso_, daVersione));
        throw;
    }
}

std::string Archivio::motivo(const archivio::ErroreSqlite& e) {
    switch (e.codice & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "l'archivio è occupato da un altro programma da più di 5 secondi";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return "l'archivio è danneggiato";
    case SQLITE_FULL:
        return "il disco è pieno";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return "l'archivio non si può scrivere (permessi o cartella)";
    case SQLITE_IOERR:
        return "errore di lettura o scrittura del disco";
    default:
        return std::string("errore dell'archivio (") + e.what() + ")";
    }
}

} // namespace selvra
