#include "archivio/StatisticheArchivio.h"

#include "archivio/BaseDati.h"
#include "archivio/Istruzione.h"

#include <cstdio>

namespace selvra {

namespace {

std::vector<std::pair<std::string, int>> coppie(archivio::Istruzione& q) {
    std::vector<std::pair<std::string, int>> fuori;
    while (q.passo())
        fuori.emplace_back(q.testo(0), static_cast<int>(q.intero(1)));
    return fuori;
}

std::string percento(double x) {
    char t[32];
    std::snprintf(t, sizeof t, "%.1f%%", x * 100);
    return t;
}

} // namespace

std::optional<StatisticheArchivio> StatisticheArchivio::di(Archivio& a, int quante, std::string* errore) {
    if (errore) errore->clear();
    StatisticheArchivio s;
    try {
        archivio::Istruzione totali(a.db(), "SELECT count(*), avg(nere), avg(punteggio) FROM cruciverba");
        if (totali.passo()) {
            s.cruciverba = static_cast<int>(totali.intero(0));
            if (!totali.nullo(1)) s.nere = totali.decimale(1);
            if (!totali.nullo(2)) s.punteggio = totali.decimale(2);
        }
        archivio::Istruzione mesi(a.db(), "SELECT substr(data, 1, 7) AS mese, count(*) FROM cruciverba "
                                          "GROUP BY mese ORDER BY mese");
        s.perMese = coppie(mesi);
        archivio::Istruzione parole(a.db(), "SELECT parola, count(*) AS n FROM voci WHERE lunghezza >= 3 "
                                            "GROUP BY parola HAVING n > 1 ORDER BY n DESC, parola LIMIT ?1");
        parole.lega(1, quante);
        s.parole = coppie(parole);
        archivio::Istruzione definizioni(a.db(),
                                         "SELECT definizione, count(*) AS n FROM voci "
                                         "WHERE definizione IS NOT NULL AND bozza = 0 GROUP BY definizione "
                                         "HAVING n > 1 ORDER BY n DESC, definizione LIMIT ?1");
        definizioni.lega(1, quante);
        s.definizioni = coppie(definizioni);
    } catch (const archivio::ErroreSqlite& e) {
        if (errore) *errore = Archivio::motivo(e);
        return std::nullopt;
    }
    return s;
}

std::vector<std::string> StatisticheArchivio::righe() const {
    std::vector<std::string> r;
    r.push_back("Cruciverba archiviati: " + std::to_string(cruciverba));
    if (nere) r.push_back("Caselle nere in media: " + percento(*nere));
    if (punteggio) {
        char t[32];
        std::snprintf(t, sizeof t, "%.1f", *punteggio);
        r.push_back(std::string("Punteggio medio: ") + t);
    }
    if (!perMese.empty()) r.push_back("Cruciverba per mese:");
    for (const auto& [mese, n] : perMese)
        r.push_back("  " + mese + ": " + std::to_string(n));
    if (!parole.empty()) r.push_back("Parole più usate:");
    for (const auto& [parola, n] : parole)
        r.push_back("  " + parola + ": " + std::to_string(n));
    if (!definizioni.empty()) r.push_back("Definizioni più usate:");
    for (const auto& [testo, n] : definizioni)
        r.push_back("  " + testo + ": " + std::to_string(n));
    return r;
}

} // namespace selvra
