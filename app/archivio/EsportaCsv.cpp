#include "archivio/EsportaCsv.h"

#include "archivio/BaseDati.h"
#include "archivio/Istruzione.h"

#include <cstdio>

namespace selvra {

std::string campoCsv(std::string_view t) {
    if (t.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(t);
    std::string f = "\"";
    for (const char c : t) {
        if (c == '"') f += '"';
        f += c;
    }
    return f + '"';
}

std::optional<std::string> archivioCsv(Archivio& a, std::string* errore) {
    if (errore) errore->clear();
    std::string fuori =
        "id,titolo,autore,rivista,data,file,righe,colonne,nere,punteggio,parola,numero,direzione,"
        "lunghezza,definizione,bozza\r\n";
    try {
        archivio::Istruzione q(
            a.db(), "SELECT c.id, c.titolo, c.autore, c.rivista, c.data, c.file, c.righe, c.colonne, "
                    "c.nere, c.punteggio, v.parola, v.numero, v.verticale, v.lunghezza, "
                    "v.definizione, v.bozza FROM cruciverba c LEFT JOIN voci v ON v.cruciverba = c.id "
                    "ORDER BY c.data, c.id, v.verticale, v.numero");
        while (q.passo()) {
            char nere[32];
            std::snprintf(nere, sizeof nere, "%.4f", q.decimale(8));
            std::string riga = std::to_string(q.intero(0));
            for (int i = 1; i <= 5; ++i)
                riga += ',' + campoCsv(q.testo(i));
            riga += ',' + std::to_string(q.intero(6)) + ',' + std::to_string(q.intero(7)) + ',' + nere + ',';
            if (!q.nullo(9)) {
                char punti[32];
                std::snprintf(punti, sizeof punti, "%.2f", q.decimale(9));
                riga += punti;
            }
            if (!q.nullo(10)) {
                riga += ',' + q.testo(10) + ',' + std::to_string(q.intero(11)) + ',' +
                        (q.intero(12) != 0 ? "verticale" : "orizzontale") + ',' +
                        std::to_string(q.intero(13)) + ',' + campoCsv(q.testo(14)) + ',' +
                        (q.intero(15) != 0 ? "bozza" : "");
            } else {
                riga += ",,,,,,";
            }
            fuori += riga + "\r\n";
        }
    } catch (const archivio::ErroreSqlite& e) {
        if (errore) *errore = Archivio::motivo(e);
        return std::nullopt;
    }
    return fuori;
}

} // namespace selvra
