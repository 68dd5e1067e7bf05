#include "archivio/Ripetizioni.h"

#include "archivio/BaseDati.h"
#include "archivio/Istruzione.h"
#include "fill/Spazio.h"

#include <algorithm>

namespace selvra {

namespace {

std::string ripulita(const std::string& t) {
    const auto da = t.find_first_not_of(" \t\r\n");
    if (da == std::string::npos) return {};
    return t.substr(da, t.find_last_not_of(" \t\r\n") - da + 1);
}

bool lettere(const std::string& parola) {
    for (const char c : parola)
        if (c < 'A' || c > 'Z') return false;
    return !parola.empty();
}

} // namespace

std::vector<Ripetizione> ripetizioniRecenti(Archivio& a, const Cruciverba& c, const std::string& file,
                                            const std::string& rivista, const std::string& data, int mesi,
                                            std::string* errore) {
    if (errore) errore->clear();
    if (!Archivio::dataValida(data)) {
        if (errore) *errore = "data non valida: " + data + " (AAAA-MM-GG)";
        return {};
    }
    std::vector<Ripetizione> fuori;
    // The same window of days and the same magazine for both lookups; the crossword's own
    // record, if archived, is left out by its file.
    static constexpr const char* dove = " AND c.data >= date(?2, '-' || ?3 || ' months')"
                                        " AND c.data <= date(?2, '+' || ?3 || ' months')"
                                        " AND (?4 = '' OR c.rivista = ?4 COLLATE NOCASE) AND c.file <> ?5"
                                        " ORDER BY c.data DESC, c.id DESC LIMIT 1";
    try {
        archivio::Istruzione parola(
            a.db(), (std::string("SELECT c.titolo, c.data, c.id FROM voci v "
                                 "JOIN cruciverba c ON c.id = v.cruciverba WHERE v.parola = ?1") +
                     dove)
                        .c_str());
        archivio::Istruzione testo(a.db(),
                                   (std::string("SELECT c.titolo, c.data, c.id FROM voci v "
                                                "JOIN cruciverba c ON c.id = v.cruciverba "
                                                "WHERE v.definizione = ?1 COLLATE NOCASE AND v.bozza = 0") +
                                    dove)
                                       .c_str());
        const std::string proprio = Archivio::assoluto(file);
        const auto cerca = [&](archivio::Istruzione& q, const std::string& chiave, bool definizione,
                               const Definizioni::Voce& v) {
            q.azzera();
            q.lega(1, chiave).lega(2, data).lega(3, mesi).lega(4, rivista).lega(5, proprio);
            if (q.passo())
                fuori.push_back(
                    {definizione, chiave, v.numero, v.chiave.verticale, q.testo(0), q.testo(1), q.intero(2)});
        };
        for (const Definizioni::Voce& v : c.definizioni.voci(c.griglia)) {
            if (v.lunghezza >= Archivio::lunghezzaLunghe && lettere(v.risposta))
                cerca(parola, v.risposta, false, v);
            if (const std::string t = ripulita(v.testo); !t.empty() && !v.bozza) cerca(testo, t, true, v);
        }
    } catch (const archivio::ErroreSqlite& e) {
        if (errore) *errore = Archivio::motivo(e);
        fuori.clear();
    }
    return fuori;
}

std::string descrizione(const Ripetizione& r) {
    const std::string dove = std::to_string(r.numero) + (r.verticale ? " Verticale" : " Orizzontale");
    const std::string cosa =
        r.definizione ? "definizione \"" + r.testo + "\" (" + dove + ")" : r.testo + " (" + dove + ")";
    return cosa + ": già in «" + r.titolo + "» del " + r.data;
}

std::vector<controllo_invio::Rilievo> rilievi(const std::vector<Ripetizione>& ripetute, const Cruciverba& c) {
    std::vector<controllo_invio::Rilievo> v;
    const std::vector<Spazio> spazi = Spazio::di(c.griglia);
    for (const Ripetizione& r : ripetute) {
        const auto s = std::find_if(spazi.begin(), spazi.end(), [&](const Spazio& x) {
            return x.numero == r.numero && x.verticale == r.verticale;
        });
        if (s == spazi.end()) continue;
        controllo_invio::Rilievo f;
        f.tipo = controllo_invio::Tipo::GiaUsata;
        const int inizio = s->caselle.front();
        f.chiave = {inizio / c.griglia.nColonne, inizio % c.griglia.nColonne, r.verticale};
        f.lunghezza = s->lunghezza();
        f.testo = s->nome() + ": " + (r.definizione ? "la definizione \"" + r.testo + "\"" : r.testo) +
                  " già in «" + r.titolo + "» del " + r.data;
        v.push_back(std::move(f));
    }
    return v;
}

} // namespace selvra
