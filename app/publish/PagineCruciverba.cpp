#include "publish/PagineCruciverba.h"

#include "publish/Caratteri.h"
#include "publish/DisegnoGriglia.h"
#include "publish/Paragrafo.h"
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
#include <memory>
#include <string>
#include <vector>

namespace selvra::pagine_cruciverba {

namespace {

// Under a grid beside the clues, the room their headings and first two lines need (mm).
constexpr double spazioDefinizioni = 20;
// The cell (mm) under which a grid beside the clues would be hard to fill in by hand.
constexpr double latoComodo = 7;

QFont carattere(const QString& famiglia, double pixel, bool grassetto = false, bool corsivo = false) {
    QFont f(famiglia);
    f.setPixelSize(std::max(1, static_cast<int>(pixel)));
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

// The pages being drawn: the painter, millimetres to device pixels, and the area inside the
// margins of the current page, which turns landscape or portrait as the layout wants.
class Fogli {
  public:
    explicit Fogli(QPagedPaintDevice& dispositivo)
        : d(dispositivo), dpi(static_cast<double>(dispositivo.logicalDpiX())) {}

    QPainter p;
    QPagedPaintDevice& d;
    const double dpi;
    double larghezza = 0, altezza = 0;

    double mm(double v) const { return v * dpi / 25.4; }
    double punti(double pt) const { return pt * dpi / 72.0; }
    bool orizzontale() const { return larghezza > altezza; }

    // The first page, landscape or portrait; false when no painter starts on the device.
    bool inizia(bool orizzontale) {
        orienta(orizzontale);
        if (!p.begin(&d)) return false;
        p.setRenderHint(QPainter::Antialiasing);
        misura();
        return true;
    }
    // The next page, as this one or turned. A device that cannot turn a page while printing
    // keeps its orientation.
    void nuovaPagina() {
        d.newPage();
        misura();
    }
    void nuovaPagina(bool orizzontale) {
        orienta(orizzontale);
        nuovaPagina();
    }

  private:
    // The page layout is changed just before the page it applies to starts.
    void orienta(bool orizzontale) {
        const auto verso = orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait;
        QPageLayout l = d.pageLayout();
        if (l.orientation() == verso) return;
        l.setOrientation(verso);
        d.setPageLayout(l);
    }
    void misura() {
        larghezza = static_cast<double>(d.width());
        altezza = static_cast<double>(d.height());
    }
};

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

// The grid centered on the page from `y` down, cells `lato` mm wide or, on a page turned
// otherwise than the layout chose, as large as the room left takes (`sotto` pixels kept free
// under it); on a new page when that room is too small and a new page gives more. Returns
// where the grid ends.
double disegnaGriglia(Fogli& f, const Schema& g, const Segni& segni, double y, double lato, double sotto,
                      bool soluzione) {
    const int righe = std::max(g.nRighe, 1), colonne = std::max(g.nColonne, 1);
    auto cella = [&](double da) {
        return std::min({f.mm(lato), f.larghezza / colonne, (f.altezza - da - sotto) / righe});
    };
    if (y > 0 && cella(y) < f.mm(disegno_griglia::latoMinimo) && cella(0) > cella(y)) {
        f.nuovaPagina();
        y = 0;
    }
    const double l = std::max(cella(y), 1.0);
    disegno_griglia::disegna(f.p, g, QPointF((f.larghezza - l * colonne) / 2, y), l, f.dpi, soluzione, segni);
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
                                              double larghezza, bool bozze) {
    const QFont testo = carattere(caratteri::testo, f.punti(9.5));
    const QFont corsivo = carattere(caratteri::testo, f.punti(9.5), false, true);
    std::vector<VoceColonna> v;
    v.reserve(voci.size());
    for (const auto& voce : voci) {
        const QString definizione = QString::fromStdString(voce.testo).simplified();
        const QString numero = QStringLiteral("%1.").arg(voce.numero);
        const bool bozza = voce.bozza && !definizione.isEmpty();
        if (bozza && bozze) {
            v.push_back({std::make_unique<Paragrafo>(
                             numero + QStringLiteral(" BOZZA") + QChar::LineSeparator + definizione, corsivo,
                             &f.d, larghezza, Qt::AlignLeft, Qt::LeftToRight),
                         false});
            continue;
        }
        const bool mancante = definizione.isEmpty() || bozza;
        v.push_back({std::make_unique<Paragrafo>(mancante ? numero : numero + QLatin1Char(' ') + definizione,
                                                 testo, &f.d, larghezza, Qt::AlignLeft, Qt::LeftToRight),
                     mancante});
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
    const QPageSize foglio(carta == Carta::Letter ? QPageSize::Letter : QPageSize::A4);
    return foglio.size(QPageSize::Millimeter) - QSizeF(2 * margine, 2 * margine);
}

Impaginazione impagina(int righe, int colonne, QSizeF area, double testata, bool soluzione) {
    righe = std::max(righe, 1);
    colonne = std::max(colonne, 1);
    const double w = area.width(), h = area.height();
    const double massimo = soluzione ? 12 : 9;
    if (!soluzione) {
        const double lato = std::min({w / colonne, h * 0.5 / righe, massimo});
        if (lato >= latoComodo && testata + lato * righe + spazioDefinizioni <= h)
            return {false, false, false, lato};
    }
    const Impaginazione verticale{false, true, false,
                                  std::min({w / colonne, (h - testata) / righe, massimo})};
    const Impaginazione orizzontale{true, true, false,
                                    std::min({h / colonne, (w - testata) / righe, massimo})};
    const Impaginazione migliore = orizzontale.lato > verticale.lato ? orizzontale : verticale;
    if (migliore.lato >= disegno_griglia::latoMinimo || testata <= 0) return migliore;
    Impaginazione sola = impagina(righe, colonne, area, 0, soluzione);
    sola.testataAParte = true;
    return sola;
}

bool disegna(QPagedPaintDevice& dispositivo, const Cruciverba& c, const Opzioni& opzioni) {
    if (!caratteri::utilizzabili()) return false;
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
    const Impaginazione schema = impagina(g.nRighe, g.nColonne, area, testataMm);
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
    auto sotto = piede(f, c, f.larghezza);
    y = disegnaGriglia(f, g, c.segni, y, schema.lato, altezza(sotto, f.altezza), false);
    y = disegnaBlocchi(f, sotto, y) + f.mm(7);

    // The clues in two columns, each going on over further pages; on portrait pages, from the
    // grid's page when there is room under the grid for a heading and two lines.
    std::vector<Definizioni::Voce> orizzontali, verticali;
    for (auto& v : c.definizioni.voci(g))
        (v.chiave.verticale ? verticali : orizzontali).push_back(std::move(v));
    const double riga = QFontMetricsF(carattere(caratteri::testo, f.punti(9.5)), &f.d).height();
    if (schema.paginaPropria || f.orizzontale() || y + altoIntestazione(f) + 2 * riga > f.altezza) {
        f.nuovaPagina(false);
        y = 0;
    }
    const double spazio = f.mm(7);
    const double colonna = (f.larghezza - spazio) / 2;
    auto testiO = paragrafiDefinizioni(f, orizzontali, colonna, opzioni.bozze);
    auto testiV = paragrafiDefinizioni(f, verticali, colonna, opzioni.bozze);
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

    // The solution on a page of its own under its heading, turned as its size wants.
    if (opzioni.soluzione) {
        const QString titolo = QStringLiteral("SOLUZIONE - ") + nomeBreve(c);
        const QFont font = carattere(caratteri::testo, f.punti(13), true);
        auto intestazione = [&](double larghezza) {
            return std::make_unique<Paragrafo>(titolo, font, &f.d, larghezza, Qt::AlignHCenter,
                                               Qt::LayoutDirectionAuto);
        };
        const double sopraMm = (intestazione(larghezzaVerticale)->altezza(pagina) + sottoTitolo) / f.mm(1);
        const Impaginazione soluzione = impagina(g.nRighe, g.nColonne, area, sopraMm, true);
        f.nuovaPagina(soluzione.orizzontale && !soluzione.testataAParte);
        y = disegnaBlocco(f, *intestazione(f.larghezza), 0) + sottoTitolo;
        if (soluzione.testataAParte) {
            f.nuovaPagina(soluzione.orizzontale);
            y = 0;
        }
        disegnaGriglia(f, g, c.segni, y, soluzione.lato, 0, true);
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
    QByteArray dati;
    bool disegnato = false;
    {
        QBuffer memoria(&dati);
        memoria.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&memoria);
        pdf.setPageSize(QPageSize(opzioni.carta == Carta::Letter ? QPageSize::Letter : QPageSize::A4));
        pdf.setPageMargins(QMarginsF(margine, margine, margine, margine), QPageLayout::Millimeter);
        pdf.setResolution(600);
        pdf.setTitle(nomeBreve(c).replace(QChar::LineSeparator, QLatin1Char(' ')));
        pdf.setCreator(QStringLiteral("Selvra"));
        disegnato = disegna(pdf, c, opzioni);
    }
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
