#include "archivio/Archivio.h"

#include "archivio/BaseDati.h"
#include "archivio/Istruzione.h"
#include "archivio/Transazione.h"

#include <ctime>
#include <filesystem>
#include <set>

namespace selvra {

namespace {

bool lettere(const std::string& parola) {
    if (parola.empty()) return false;
    for (const char c : parola)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

std::string ripulita(const std::string& t) {
    const auto da = t.find_first_not_of(" \t\r\n");
    if (da == std::string::npos) return {};
    return t.substr(da, t.find_last_not_of(" \t\r\n") - da + 1);
}

SchedaArchivio schedaDa(const archivio::Istruzione& q) {
    SchedaArchivio s;
    s.id = q.intero(0);
    s.file = q.testo(1);
    s.titolo = q.testo(2);
    s.autore = q.testo(3);
    s.rivista = q.testo(4);
    s.data = q.testo(5);
    s.righe = static_cast<int>(q.intero(6));
    s.colonne = static_cast<int>(q.intero(7));
    s.nere = q.decimale(8);
    if (!q.nullo(9)) s.punteggio = q.decimale(9);
    return s;
}

constexpr const char* colonneScheda =
    "SELECT id, file, titolo, autore, rivista, data, righe, colonne, nere, punteggio "
    "FROM cruciverba ";

// A write that found the archive locked past the busy timeout is tried again a few times: two
// programs archiving at once must both get through.
template <class F> auto conRiprova(F&& f) {
    for (int volta = 1;; ++volta) {
        try {
            return f();
        } catch (const archivio::ErroreSqlite& e) {
            if ((e.codice & 0xff) != 5 /* SQLITE_BUSY */ || volta == 3) throw;
        }
    }
}

} // namespace

double Archivio::quotaNere(const Schema& g) {
    if (g.nRighe <= 0 || g.nColonne <= 0) return 0;
    int nere = 0;
    for (int r = 0; r < g.nRighe; ++r)
        for (int c = 0; c < g.nColonne; ++c) {
            const char x = g.schema[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (x == Schema::nera || x == Schema::neraVecchia) ++nere;
        }
    return static_cast<double>(nere) / (g.nRighe * g.nColonne);
}

std::string Archivio::assoluto(const std::string& file) {
    std::error_code e;
    const auto p = std::filesystem::weakly_canonical(std::filesystem::absolute(file, e), e);
    return e ? file : p.string();
}

bool Archivio::dataValida(const std::string& d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (d[i] < '0' || d[i] > '9') return false;
    const int anno = std::stoi(d.substr(0, 4)), mese = std::stoi(d.substr(5, 2)),
              giorno = std::stoi(d.substr(8, 2));
    if (anno < 1900 || mese < 1 || mese > 12 || giorno < 1) return false;
    static constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
    return giorno <= giorni[mese - 1] + (mese == 2 && bisestile ? 1 : 0);
}

std::string Archivio::oggi() {
    const std::time_t ora = std::time(nullptr);
    std::tm t{};
    localtime_r(&ora, &t);
    char testo[16];
    std::strftime(testo, sizeof testo, "%Y-%m-%d", &t);
    return testo;
}

std::int64_t Archivio::aggiungi(const Cruciverba& c, SchedaArchivio s, std::string* errore) {
    if (errore) errore->clear();
    if (!dataValida(s.data)) {
        if (errore) *errore = "data non valida: " + s.data + " (AAAA-MM-GG)";
        return 0;
    }
    s.file = assoluto(s.file);
    s.titolo = c.titolo;
    s.autore = c.autore;
    s.righe = c.griglia.nRighe;
    s.colonne = c.griglia.nColonne;
    s.nere = quotaNere(c.griglia);
    const auto voci = c.definizioni.voci(c.griglia);
    try {
        return conRiprova([&] {
            archivio::Transazione t(*db_);
            archivio::Istruzione(
                *db_, "DELETE FROM voci WHERE cruciverba IN (SELECT id FROM cruciverba WHERE file = ?1)")
                .lega(1, s.file)
                .esegui();
            archivio::Istruzione(*db_, "DELETE FROM cruciverba WHERE file = ?1").lega(1, s.file).esegui();
            archivio::Istruzione(
                *db_, "INSERT INTO cruciverba(file, titolo, autore, rivista, data, righe, colonne, "
                      "nere, punteggio) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)")
                .lega(1, s.file)
                .lega(2, s.titolo)
                .lega(3, s.autore)
                .lega(4, s.rivista)
                .lega(5, s.data)
                .lega(6, s.righe)
                .lega(7, s.colonne)
                .lega(8, s.nere)
                .lega(9, s.punteggio)
                .esegui();
            const std::int64_t id = db_->ultimoId();
            archivio::Istruzione voce(*db_,
                                      "INSERT INTO voci(cruciverba, parola, numero, verticale, lunghezza, "
                                      "definizione, bozza) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
            for (const Definizioni::Voce& v : voci) {
                if (!lettere(v.risposta)) continue;
                voce.lega(1, id).lega(2, v.risposta).lega(3, v.numero).lega(4, v.chiave.verticale ? 1 : 0);
                voce.lega(5, v.lunghezza);
                if (const std::string testo = ripulita(v.testo); testo.empty())
                    voce.legaNullo(6);
                else
                    voce.lega(6, testo);
                voce.lega(7, v.bozza ? 1 : 0);
                voce.esegui();
                voce.azzera();
            }
            t.conferma();
            return id;
        });
    } catch (const archivio::ErroreSqlite& e) {
        if (errore) *errore = motivo(e);
        return 0;
    }
}

bool Archivio::togli(std::int64_t id, std::string* errore) {
    if (errore) errore->clear();
    try {
        return conRiprova([&] {
            archivio::Transazione t(*db_);
            archivio::Istruzione(*db_, "DELETE FROM voci WHERE cruciverba = ?1").lega(1, id).esegui();
            archivio::Istruzione(*db_, "DELETE FROM cruciverba WHERE id = ?1").lega(1, id).esegui();
            archivio::Istruzione cambiate(*db_, "SELECT changes()");
            const bool tolto = cambiate.passo() && cambiate.intero(0) > 0;
            if (!tolto) {
                if (errore) *errore = "nessun cruciverba archiviato col numero " + std::to_string(id);
                return false;
            }
            t.conferma();
            return true;
        });
    } catch (const archivio::ErroreSqlite& e) {
        if (errore) *errore = motivo(e);
        return false;
    }
}

std::optional<SchedaArchivio> Archivio::scheda(const std::string& file, std::string* errore) {
    if (errore) errore->clear();
    try {
        archivio::Istruzione q(*db_, (std::string(colonneScheda) + "WHERE file = ?1").c_str());
        q.lega(1, assoluto(file));
        if (q.passo()) return schedaDa(q);
    } catch (const archivio::ErroreSqlite& e) {
        if (errore) *errore = motivo(e);
    }
    return std::nullopt;
}

std::optional<SchedaArchivio> Archivio::scheda(std::int64_t id, std::string* errore) {
    if (errore) errore->clear();
    try {
        archivio::Istruzione q(*db_, (std::string(colonneScheda) + "WHERE id = ?1").c_str());
        q.lega(1, id);
        if (q.passo()) return schedaDa(q);
    } catch (const archivio::ErroreSqlite& e) {
        if (errore) *errore = motivo(e);
    }
    return std::nullopt;
}

std::vector<Precedente> Archivio::precedenti(const std::string& parola, std::string* errore) {
    if (errore) errore->clear();
    std::vector<Precedente> fuori;
    try {
        archivio::Istruzione q(*db_, "SELECT v.definizione, c.titolo, c.data, c.rivista FROM voci v "
                                     "JOIN cruciverba c ON c.id = v.cruciverba "
                                     "WHERE v.parola = ?1 AND v.definizione IS NOT NULL AND v.bozza = 0 "
                                     "ORDER BY c.data DESC, c.id DESC");
        q.lega(1, parola);
        std::set<std::string> visti;
        while (q.passo())
            if (std::string testo = q.testo(0); visti.insert(testo).second)
                fuori.push_back({std::move(testo), q.testo(1), q.testo(2), q.testo(3)});
    } catch (const archivio::ErroreSqlite& e) {
        if (errore) *errore = motivo(e);
        fuori.clear();
    }
    return fuori;
}

std::vector<std::string> Archivio::riviste(std::string* errore) {
    if (errore) errore->clear();
    std::vector<std::string> fuori;
    try {
        archivio::Istruzione q(
            *db_, "SELECT DISTINCT rivista FROM cruciverba WHERE rivista <> '' ORDER BY rivista");
        while (q.passo())
            fuori.push_back(q.testo(0));
    } catch (const archivio::ErroreSqlite& e) {
        if (errore) *errore = motivo(e);
        fuori.clear();
    }
    return fuori;
}

std::vector<std::string> Archivio::paroleRecenti(int mesi, const std::string& oggi,
                                                 const std::string& rivista, std::string* errore) {
    if (errore) errore->clear();
    std::vector<std::string> fuori;
    try {
        archivio::Istruzione q(
            *db_, "SELECT DISTINCT v.parola FROM voci v JOIN cruciverba c ON c.id = v.cruciverba "
                  "WHERE v.lunghezza >= ?1 AND c.data >= date(?2, '-' || ?3 || ' months') "
                  "AND c.data <= ?2 AND (?4 = '' OR c.rivista = ?4) ORDER BY v.parola");
        q.lega(1, lunghezzaLunghe).lega(2, oggi).lega(3, mesi).lega(4, rivista);
        while (q.passo())
            fuori.push_back(q.testo(0));
    } catch (const archivio::ErroreSqlite& e) {
        if (errore) *errore = motivo(e);
        fuori.clear();
    }
    return fuori;
}

} // namespace selvra
