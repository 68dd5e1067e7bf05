#include "archivio/RicercaArchivio.h"

#include "archivio/BaseDati.h"
#include "archivio/Istruzione.h"

namespace selvra {

namespace {

bool soloLettere(const std::string& t, bool punti) {
    for (const char c : t)
        if (!((c >= 'A' && c <= 'Z') || (punti && c == '?'))) return false;
    return true;
}

} // namespace

std::string difettoFiltro(const FiltroArchivio& f) {
    if (!soloLettere(f.parola, false)) return "la parola vuole solo lettere: " + f.parola;
    if (!soloLettere(f.schema, true)) return "lo schema vuole solo lettere e '?': " + f.schema;
    if (!f.dal.empty() && !Archivio::dataValida(f.dal)) return "data non valida: " + f.dal + " (AAAA-MM-GG)";
    if (!f.al.empty() && !Archivio::dataValida(f.al)) return "data non valida: " + f.al + " (AAAA-MM-GG)";
    return {};
}

std::vector<Ritrovamento> cercaArchivio(Archivio& a, const FiltroArchivio& f, std::string* errore,
                                        int massimo) {
    if (errore) errore->clear();
    if (const std::string d = difettoFiltro(f); !d.empty()) {
        if (errore) *errore = d;
        return {};
    }
    const bool voci = f.perVoci();
    // The statement is put together from fixed pieces, one per filter asked; the values are
    // bound, always at the same numbers.
    std::string sql =
        "SELECT c.id, c.file, c.titolo, c.autore, c.rivista, c.data, c.righe, c.colonne, c.nere, "
        "c.punteggio";
    sql += voci ? ", v.parola, v.numero, v.verticale, v.definizione FROM cruciverba c JOIN voci v ON "
                  "v.cruciverba = c.id"
                : " FROM cruciverba c";
    sql += " WHERE 1";
    if (!f.parola.empty()) sql += " AND v.parola = ?1";
    if (!f.schema.empty()) sql += " AND v.parola GLOB ?2";
    if (!f.testo.empty()) sql += " AND instr(lower(v.definizione), lower(?3)) > 0";
    if (!f.rivista.empty()) sql += " AND c.rivista = ?4 COLLATE NOCASE";
    if (!f.dal.empty()) sql += " AND c.data >= ?5";
    if (!f.al.empty()) sql += " AND c.data <= ?6";
    sql += voci ? " ORDER BY c.data DESC, c.id DESC, v.verticale, v.numero LIMIT ?7"
                : " ORDER BY c.data DESC, c.id DESC LIMIT ?7";
    std::vector<Ritrovamento> fuori;
    try {
        archivio::Istruzione q(a.db(), sql.c_str());
        if (!f.parola.empty()) q.lega(1, f.parola);
        if (!f.schema.empty()) q.lega(2, f.schema);
        if (!f.testo.empty()) q.lega(3, f.testo);
        if (!f.rivista.empty()) q.lega(4, f.rivista);
        if (!f.dal.empty()) q.lega(5, f.dal);
        if (!f.al.empty()) q.lega(6, f.al);
        q.lega(7, massimo);
        while (q.passo()) {
            Ritrovamento r;
            r.scheda.id = q.intero(0);
            r.scheda.file = q.testo(1);
            r.scheda.titolo = q.testo(2);
            r.scheda.autore = q.testo(3);
            r.scheda.rivista = q.testo(4);
            r.scheda.data = q.testo(5);
            r.scheda.righe = static_cast<int>(q.intero(6));
            r.scheda.colonne = static_cast<int>(q.intero(7));
            r.scheda.nere = q.decimale(8);
            if (!q.nullo(9)) r.scheda.punteggio = q.decimale(9);
            if (voci) {
                r.parola = q.testo(10);
                r.numero = static_cast<int>(q.intero(11));
                r.verticale = q.intero(12) != 0;
                r.definizione = q.testo(13);
            }
            fuori.push_back(std::move(r));
        }
    } catch (const archivio::ErroreSqlite& e) {
        if (errore) *errore = Archivio::motivo(e);
        fuori.clear();
    }
    return fuori;
}

} // namespace selvra
