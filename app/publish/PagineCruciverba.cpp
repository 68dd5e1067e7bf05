#include "publish/PagineCruciverba.h"

#include "publish/Caratteri.h"
#include "publish/DisegnoGriglia.h"
#include "publish/Fogli.h"
#include "publish/Paragrafo.h"
#include "publish/StampaPronta.h"
#include "publish/TestoRicco.h"
#include "sistema/FileUscita.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace selvra::pagine_cruciverba {

namespace {

// Under a grid beside the clues, the room their headings and first two lines need (mm).
constexpr double spazioDefinizioni = 20;
// The cell (mm) under which a grid beside the clues would be hard to fill in by hand.
constexpr double latoComodo = 7;

// A title's lines as written, each with its blanks simplified; empty lines dropped.
QString righeTitolo(const QString& testo) {
    QStringList righe;
    for (const QString& riga : testo.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n"))))
        if (const QString r = riga.simplified(); !r.isEmpty()) righe.append(r);
    return righe.join(QChar::LineSeparator);
}

// A text over or under a grid, with the gap before it.
struct Blocco {
    std::unique_ptr<Paragrafo> testo;
    double prima = 0;
};

// Their height, exact up to `limite`: past it, only that it is more is known.
double altezza(std::vector<Blocco>& blocchi, double limite) {
    double h = 0;
    for (Blocco& b : blocchi)
        h += b.prima + b.testo->altezza(limite);
    return h;
}

// A detail's lines, centered, `pt` points high; nothing for a detail of blanks only.
void aggiungi(std::vector<Blocco>& blocchi, const Fogli& f, const std::string& testo, double pt,
              bool grassetto, bool corsivo, double prima, double larghezza) {
    const QString righe = righeTitolo(QString::fromStdString(testo));
    if (righe.isEmpty()) return;
    blocchi.push_back(
        {std::make_unique<Paragrafo>(righe, carattere(caratteri::testo, f.punti(pt), grassetto, corsivo),
                                     &f.d, larghezza, Qt::AlignHCenter, Qt::LayoutDirectionAuto),
         prima});
}

QString nomeDi(const Cruciverba& c) {
    const QString nome = righeTitolo(QString::fromStdString(c.titolo));
    return nome.isEmpty() ? QStringLiteral("Cruciverba") : nome;
}

// The name on the solution's heading and in the PDF's details: a title past `nomeMassimo`
// characters is cut there, with an ellipsis (the whole of it is on the first page).
QString nomeBreve(const Cruciverba& c) {
    QString nome = nomeDi(c);
    if (nome.size() <= nomeMassimo) return nome;
    nome.truncate(nome.at(nomeMassimo - 1).isHighSurrogate() ? nomeMassimo - 1 : nomeMassimo);
    return nome + QChar(0x2026);
}

// Over the grid: the title, the author under it, then the notes, `larghezza` wide.
std::vector<Blocco> sopraGriglia(const Fogli& f, const Cruciverba& c, double larghezza) {
    std::vector<Blocco> v;
    aggiungi(v, f, nomeDi(c).toStdString(), 16, true, false, 0, larghezza);
    aggiungi(v, f, c.autore, 10, false, false, f.mm(0.5), larghezza);
    aggiungi(v, f, c.note, 9, false, true, f.mm(2.5), larghezza);
    return v;
}

// Under the grid: the copyright line, small.
std::vector<Blocco> piede(const Fogli& f, const Cruciverba& c, double larghezza) {
    std::vector<Blocco> v;
    aggiungi(v, f, c.copyright, 7.5, false, false, f.mm(2), larghezza);
    return v;
}

// Draws the lines of a paragraph from `y` down; a line that does not fit goes to the top of a
// new page. Returns where the next thing starts.
double disegnaBlocco(Fogli& f, Paragrafo& l, double y) {
    for (int i = 0; l.haRiga(i); ++i) {
        const double alta = l.riga(i).height();
        if (y > 0 && y + alta > f.altezza) {
            f.nuovaPagina();
            y = 0;
        }
        l.disegna(f.p, i, QPointF(0, y));
        y += alta;
    }
    l.libera();
    return y;
}

double disegnaBlocchi(Fogli& f, std::vector<Blocco>& blocchi, double y) {
    for (Blocco& b : blocchi)
        y = disegnaBlocco(f, *b.testo, y + b.prima);
    return y;
}

// The grid centered on the page from `y` down (at the left with `sinistra`), cells `lato` mm
// wide or, on a page turned otherwise than the layout chose, as large as the room left takes
// (`sotto` pixels kept free under it); on a new page when that room is too small and a new page
// gives more. Returns where the grid ends.
double disegnaGriglia(Fogli& f, const Schema& g, const Segni& segni, double y, double lato, double sotto,
                      bool soluzione, bool sinistra = false) {
    const int righe = std::max(g.nRighe, 1), colonne = std::max(g.nColonne, 1);
    auto cella = [&](double da) {
        return std::min({f.mm(lato), f.larghezza / colonne, (f.altezza - da - sotto) / righe});
    };
    if (y > 0 && cella(y) < f.mm(disegno_griglia::latoMinimo) && cella(0) > cella(y)) {
        f.nuovaPagina();
        y = 0;
    }
    const double l = std::max(cella(y), 1.0);
    disegno_griglia::disegna(f.p, g, QPointF(sinistra ? 0 : (f.larghezza - l * colonne) / 2, y), l, f.dpi,
                             soluzione, segni);
    return y + l * righe;
}

// Where a column of clues goes on: the clue, and its first line not yet drawn.
struct Punto {
    std::size_t voce = 0;
    int riga = 0;
};

// A clue as a column shows it: "N. text", or for a missing one "N." and a ruled line. A draft
// is no clue: it shows as a missing one, or when asked in italics on the line under "N. BOZZA".
struct VoceColonna {
    std::unique_ptr<Paragrafo> testo;
    bool mancante = false;
};

// The clue texts of one direction laid out for a column.
std::vector<VoceColonna> paragrafiDefinizioni(const Fogli& f, const std::vector<Definizioni::Voce>& voci,
                                              double larghezza, const QFont& testo, bool bozze) {
    QFont corsivo = testo;
    corsivo.setItalic(true);
    std::vector<VoceColonna> v;
    v.reserve(voci.size());
    for (const auto& voce : voci) {
        const QString numero = QStringLiteral("%1.").arg(voce.numero);
        const QString bozza = voce.bozza ? QString::fromStdString(voce.testo).simplified() : QString();
        if (!bozza.isEmpty() && bozze) {
            v.push_back(
                {std::make_unique<Paragrafo>(numero + QStringLiteral(" BOZZA") + QChar::LineSeparator + bozza,
                                             corsivo, &f.d, larghezza, Qt::AlignLeft, Qt::LeftToRight),
                 false});
            continue;
        }
        QString riga = numero + QLatin1Char(' ');
        QList<QTextLayout::FormatRange> formati;
        const bool scritta = !voce.bozza && aggiungiDefinizione(riga, formati, voce.testo);
        if (!scritta) riga = numero;
        v.push_back({std::make_unique<Paragrafo>(riga, testo, &f.d, larghezza, Qt::AlignLeft, Qt::LeftToRight,
                                                 std::move(formati)),
                     !scritta});
    }
    return v;
}

QFont fontIntestazione(const Fogli& f) {
    return carattere(caratteri::testo, f.punti(11), true);
}

// The height a column's heading takes, with the gap under it.
double altoIntestazione(const Fogli& f) {
    return QFontMetricsF(fontIntestazione(f), &f.d).height() + f.mm(1.5);
}

// A column of clues under its heading, from `da` on, from `y` down to the page's foot.
// A clue that would fit a whole column but not the room left waits for the next page; a
// longer one goes on there line by line. At the top of a page at least one line is drawn.
// A missing clue gets some room over its line, to write in. Returns where the column goes on.
Punto disegnaColonna(Fogli& f, std::vector<VoceColonna>& voci, Punto da, QString intestazione, double x,
                     double y, double larghezza) {
    QPainter& p = f.p;
    const bool cima = y <= 0;
    if (da.voce > 0 || da.riga > 0) intestazione += QStringLiteral(" (segue)");
    p.setPen(Qt::black);
    p.setFont(fontIntestazione(f));
    const double alto = QFontMetricsF(fontIntestazione(f), &f.d).height();
    p.drawText(QRectF(x, y, larghezza, alto), Qt::AlignLeft | Qt::AlignVCenter, intestazione);
    y += altoIntestazione(f);
    const double colonnaIntera = f.altezza - altoIntestazione(f);
    const double spazioScrittura = f.punti(5);
    bool primaRiga = cima; // drawn even when it does not fit, so that every page moves on
    Punto q = da;
    for (; q.voce < voci.size(); ++q.voce, q.riga = 0) {
        Paragrafo& l = *voci[q.voce].testo;
        const bool mancante = voci[q.voce].mancante;
        const double sopra = mancante ? spazioScrittura : 0;
        // Measured only as far as a whole column: a longer clue goes on line by line anyway.
        const double tutta = sopra + l.altezza(colonnaIntera - sopra);
        if (q.riga == 0 && !primaRiga && y + tutta > f.altezza && tutta <= colonnaIntera) return q;
        for (; l.haRiga(q.riga); ++q.riga) {
            const QTextLine riga = l.riga(q.riga);
            const double prima = q.riga == 0 ? sopra : 0;
            if (!primaRiga && y + prima + riga.height() > f.altezza) return q;
            y += prima;
            riga.draw(&p, QPointF(x, y - riga.y()));
            if (mancante) {
                const double base = y + riga.ascent() + f.mm(0.4);
                p.save();
                p.setPen(QPen(Qt::black, f.mm(0.2)));
                p.drawLine(QPointF(x + riga.naturalTextWidth() + f.mm(1.5), base),
                           QPointF(x + larghezza, base));
                p.restore();
            }
            y += riga.height();
            primaRiga = false;
        }
        l.libera();
        y += f.mm(0.8);
    }
    return q;
}

} // namespace

QSizeF areaStampabile(Carta carta) {
    ImpostazioniPagine p;
    p.carta = carta;
    return areaStampabile(p);
}

QSizeF areaStampabile(const ImpostazioniPagine& p) {
    return foglio(p).size(QPageSize::Millimeter) - QSizeF(2 * p.margine, 2 * p.margine);
}

QPageSize foglio(const ImpostazioniPagine& p) {
    switch (p.carta) {
    case Carta::A4:
        return QPageSize(QPageSize::A4);
    case Carta::A5:
        return QPageSize(QPageSize::A5);
    case Carta::Letter:
        return QPageSize(QPageSize::Letter);
    case Carta::Misura:
        break;
    }
    return QPageSize(QSizeF(p.larghezza, p.altezza), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

Impaginazione impagina(int righe, int colonne, QSizeF area, double testata, bool soluzione, double scelto) {
    righe = std::max(righe, 1);
    colonne = std::max(colonne, 1);
    const double w = area.width(), h = area.height();
    const double massimo = soluzione ? 12 : scelto > 0 ? scelto : 9;
    const double comodo = scelto > 0 ? std::min(latoComodo, scelto) : latoComodo;
    if (!soluzione) {
        const double lato = std::min({w / colonne, h * 0.5 / righe, massimo});
        if (lato >= comodo && testata + lato * righe + spazioDefinizioni <= h)
            return {false, false, false, lato};
    }
    const Impaginazione verticale{false, true, false,
                                  std::min({w / colonne, (h - testata) / righe, massimo})};
    const Impaginazione orizzontale{true, true, false,
                                    std::min({h / colonne, (w - testata) / righe, massimo})};
    const Impaginazione migliore = orizzontale.lato > verticale.lato ? orizzontale : verticale;
    const double minimo =
        scelto > 0 ? std::min(disegno_griglia::latoMinimo, scelto) : disegno_griglia::latoMinimo;
    if (migliore.lato >= minimo || testata <= 0) return migliore;
    Impaginazione sola = impagina(righe, colonne, area, 0, soluzione, scelto);
    sola.testataAParte = true;
    return sola;
}

bool disegna(QPagedPaintDevice& dispositivo, const Cruciverba& c, const Opzioni& opzioni) {
    if (!caratteri::utilizzabili() || !opzioni.valide().empty()) return false;
    const QPageLayout originale = dispositivo.pageLayout();
    QPageLayout verticale = originale;
    verticale.setOrientation(QPageLayout::Portrait);
    const QSizeF area = verticale.paintRect(QPageLayout::Millimeter).size();
    Fogli f(dispositivo);
    const double larghezzaVerticale = f.mm(area.width());
    const Schema& g = c.griglia;
    const double sottoTitolo = f.mm(5);

    // Where the empty grid goes, from the room its title and details take on a portrait page
    // (as much as or more than on a landscape one). A heading taller than the page gets a page
    // of its own however tall: it is measured no further.
    const double pagina = f.mm(area.height());
    auto sopraVerticale = sopraGriglia(f, c, larghezzaVerticale);
    auto piedeVerticale = piede(f, c, larghezzaVerticale);
    const double testataMm =
        (altezza(sopraVerticale, pagina) + sottoTitolo + altezza(piedeVerticale, pagina)) / f.mm(1);
    sopraVerticale.clear();
    piedeVerticale.clear();
    const Impaginazione schema = impagina(g.nRighe, g.nColonne, area, testataMm, false, opzioni.lato);
    if (!f.inizia(schema.orizzontale && !schema.testataAParte)) {
        dispositivo.setPageLayout(originale);
        return false;
    }
    auto sopra = sopraGriglia(f, c, f.larghezza);
    double y = disegnaBlocchi(f, sopra, 0) + sottoTitolo;
    if (schema.testataAParte) {
        f.nuovaPagina(schema.orizzontale);
        y = 0;
    }
    std::vector<Definizioni::Voce> orizzontali, verticali;
    for (auto& v : c.definizioni.voci(g))
        (v.chiave.verticale ? verticali : orizzontali).push_back(std::move(v));
    // Run in, a draft is no clue either: a number and a rule, or asked for, its text in
    // italics after "BOZZA".
    auto perContinue = [&](std::vector<Definizioni::Voce> voci) {
        for (auto& v : voci)
            if (v.bozza)
                v.testo = opzioni.bozze && !v.testo.empty()
                              ? "<i>BOZZA: " + testo_ricco::perIpuz(v.testo) + "</i>"
                              : std::string();
        return voci;
    };
    const QFont testo = carattere(opzioni.carattere.empty() ? QString(caratteri::testo)
                                                            : QString::fromStdString(opzioni.carattere),
                                  f.punti(opzioni.corpo));
    const double riga = QFontMetricsF(testo, &f.d).height();
    if (opzioni.disposizione == Disposizione::continua) {
        // The grid at the left when it leaves whole columns beside it, the clues run in beside
        // and under it.
        const Colonne colonne = colonneContinue(f, opzioni.corpo);
        // A grid a little smaller, down to a comfortable cell, that leaves a whole column free
        // beside it gives the clues the most room.
        double lato = schema.lato;
        if (opzioni.lato <= 0 && !schema.paginaPropria && !f.orizzontale())
            for (int k = colonne.quante - 1; k >= 1; --k)
                if (const double l =
                        std::min(lato, (colonne.x(k) - colonne.spazio) / f.mm(1) / std::max(g.nColonne, 1));
                    l >= latoComodo) {
                    lato = l;
                    break;
                }
        const double largaGriglia = f.mm(lato) * std::max(g.nColonne, 1);
        const int occupate =
            std::min(colonne.quante,
                     static_cast<int>(std::ceil(
                         (largaGriglia + colonne.spazio) / (colonne.larghezza + colonne.spazio) - 1e-9)));
        const bool accanto = occupate < colonne.quante && !f.orizzontale();
        const double cima = y;
        auto sotto = piede(f, c, accanto ? colonne.x(occupate) - colonne.spazio : f.larghezza);
        y = disegnaGriglia(f, g, c.segni, y, lato, altezza(sotto, f.altezza), false, accanto);
        y = disegnaBlocchi(f, sotto, y) + f.mm(5);
        if (f.orizzontale() || y + 3 * riga > f.altezza) {
            f.nuovaPagina(false);
            y = 0;
        }
        const Colonne suPagina = colonneContinue(f, opzioni.corpo);
        std::vector<double> cime(static_cast<std::size_t>(suPagina.quante), y);
        if (accanto && y > 0)
            for (int k = occupate; k < suPagina.quante; ++k)
                cime[static_cast<std::size_t>(k)] = cima;
        std::vector<std::unique_ptr<Paragrafo>> testi;
        testi.push_back(paragrafoContinuo(f, QStringLiteral("ORIZZONTALI"), perContinue(orizzontali), testo,
                                          suPagina.larghezza));
        testi.push_back(paragrafoContinuo(f, QStringLiteral("VERTICALI"), perContinue(verticali), testo,
                                          suPagina.larghezza));
        f.p.setPen(Qt::black);
        scorri(f, testi, suPagina, std::move(cime), riga * 0.6);
    } else {
        auto sotto = piede(f, c, f.larghezza);
        y = disegnaGriglia(f, g, c.segni, y, schema.lato, altezza(sotto, f.altezza), false);
        y = disegnaBlocchi(f, sotto, y) + f.mm(7);

        // The clues in two columns, each going on over further pages; on portrait pages, from the
        // grid's page when there is room under the grid for a heading and two lines.
        if (schema.paginaPropria || f.orizzontale() || y + altoIntestazione(f) + 2 * riga > f.altezza) {
            f.nuovaPagina(false);
            y = 0;
        }
        const double spazio = f.mm(7);
        const double colonna = (f.larghezza - spazio) / 2;
        auto testiO = paragrafiDefinizioni(f, orizzontali, colonna, testo, opzioni.bozze);
        auto testiV = paragrafiDefinizioni(f, verticali, colonna, testo, opzioni.bozze);
        Punto o, v;
        for (bool prima = true; prima || o.voce < testiO.size() || v.voce < testiV.size(); prima = false) {
            if (!prima) {
                f.nuovaPagina();
                y = 0;
            }
            if (prima || o.voce < testiO.size())
                o = disegnaColonna(f, testiO, o, QStringLiteral("ORIZZONTALI"), 0, y, colonna);
            if (prima || v.voce < testiV.size())
                v = disegnaColonna(f, testiV, v, QStringLiteral("VERTICALI"), colonna + spazio, y, colonna);
        }
    }

    // The solution on a page of its own under its heading, turned as its size wants.
    if (opzioni.soluzione) {
        const QString titolo = QStringLiteral("SOLUZIONE - ") + nomeBreve(c);
        const QFont font = carattere(caratteri::testo, f.punti(13), true);
        auto intestazione = [&](double larghezza) {
            return std::make_unique<Paragrafo>(titolo, font, &f.d, larghezza, Qt::AlignHCenter,
                                               Qt::LayoutDirectionAuto);
        };
        auto piedeSoluzione = piede(f, c, larghezzaVerticale);
        const double sopraMm = (intestazione(larghezzaVerticale)->altezza(pagina) + sottoTitolo +
                                altezza(piedeSoluzione, pagina)) /
                               f.mm(1);
        piedeSoluzione.clear();
        const Impaginazione soluzione = impagina(g.nRighe, g.nColonne, area, sopraMm, true);
        f.nuovaPagina(soluzione.orizzontale && !soluzione.testataAParte);
        y = disegnaBlocco(f, *intestazione(f.larghezza), 0) + sottoTitolo;
        if (soluzione.testataAParte) {
            f.nuovaPagina(soluzione.orizzontale);
            y = 0;
        }
        auto sotto = piede(f, c, f.larghezza);
        y = disegnaGriglia(f, g, c.segni, y, soluzione.lato, altezza(sotto, f.altezza), true);
        disegnaBlocchi(f, sotto, y);
    }
    const bool fatto = f.p.end();
    dispositivo.setPageLayout(originale);
    return fatto;
}

bool scriviPdf(const QString& percorso, const Cruciverba& c, QString* errore) {
    return scriviPdf(percorso, c, Opzioni{}, errore);
}

bool scriviPdf(const QString& percorso, const Cruciverba& c, const Opzioni& opzioni, QString* errore) {
    if (!caratteri::utilizzabili()) {
        if (errore)
            *errore = QStringLiteral("Impossibile disegnare le pagine del file PDF %1: %2.")
                          .arg(percorso, QString::fromUtf8(caratteri::nessuno));
        return false;
    }
    if (const std::string fuori = opzioni.valide(); !fuori.empty()) {
        if (errore)
            *errore = QStringLiteral("Impossibile disegnare le pagine del file PDF %1: %2.")
                          .arg(percorso, QString::fromStdString(fuori));
        return false;
    }
    QByteArray dati;
    bool disegnato = false;
    const QString titolo = nomeBreve(c).replace(QChar::LineSeparator, QLatin1Char(' '));
    {
        QBuffer memoria(&dati);
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&memoria);
        pdf.setPageSize(foglio(opzioni));
        pdf.setPageMargins(QMarginsF(opzioni.margine, opzioni.margine, opzioni.margine, opzioni.margine),
                           QPageLayout::Millimeter);
        pdf.setResolution(600);
        pdf.setTitle(titolo);
        pdf.setCreator(QStringLiteral("Selvra"));
        disegnato = disegna(pdf, c, opzioni);
    }
    if (disegnato && opzioni.grigio) {
        QByteArray grigio;
        QString motivo;
        if (!stampa_pronta::inGrigio(dati, grigio, motivo)) {
            if (errore)
                *errore = QStringLiteral("Impossibile preparare le pagine in solo nero del file PDF %1: %2.")
                              .arg(percorso, motivo);
            return false;
        }
        dati = std::move(grigio);
    }
    if (disegnato)
        dati = stampa_pronta::conDettagli(
            dati, titolo,
            righeTitolo(QString::fromStdString(c.autore)).replace(QChar::LineSeparator, QLatin1Char(' ')),
            QStringLiteral("Cruciverba, schema di %1 x %2").arg(c.griglia.nRighe).arg(c.griglia.nColonne));
    std::string perche;
    if (disegnato) {
        perche = scriviFile(fileUscita(QFile::encodeName(percorso).toStdString()),
                            std::string_view(dati.constData(), static_cast<std::size_t>(dati.size())));
        if (perche.empty()) return true;
    }
    if (errore)
        *errore = disegnato
                      ? QStringLiteral("Impossibile scrivere il file PDF %1: %2.")
                            .arg(percorso, QString::fromStdString(perche))
                      : QStringLiteral("Impossibile disegnare le pagine del file PDF %1.").arg(percorso);
    return false;
}

int definizioniMancanti(const Cruciverba& c) {
    int n = 0;
    for (const auto& v : c.definizioni.voci(c.griglia))
        if (v.bozza || QString::fromStdString(v.testo).simplified().isEmpty()) ++n;
    return n;
}

int bozzeNonRiviste(const Cruciverba& c) {
    int n = 0;
    for (const auto& v : c.definizioni.voci(c.griglia))
        if (v.bozza && !QString::fromStdString(v.testo).simplified().isEmpty()) ++n;
    return n;
}

} // namespace selvra::pagine_cruciverba
