// The run-in layout of the clues, as Italian weeklies set them, and the clue text's styles.
#include "publish/Fogli.h"
#include "publish/PagineCruciverba.h"
#include "publish/TestoRicco.h"

#include <QTextCharFormat>

namespace selvra::pagine_cruciverba {

namespace {

QTextCharFormat stile(const testo_ricco::Tratto& t) {
    QTextCharFormat f;
    if (t.corsivo) f.setFontItalic(true);
    if (t.grassetto) f.setFontWeight(QFont::Bold);
    if (t.sottolineato) f.setFontUnderline(true);
    if (t.barrato) f.setFontStrikeOut(true);
    if (t.pedice) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (t.apice) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    return f;
}

bool semplice(const testo_ricco::Tratto& t) {
    return !t.corsivo && !t.grassetto && !t.sottolineato && !t.barrato && !t.pedice && !t.apice;
}

void aggiungiGrassetto(QString& testo, QList<QTextLayout::FormatRange>& formati, const QString& parte) {
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    formati.append({static_cast<int>(testo.size()), static_cast<int>(parte.size()), f});
    testo += parte;
}

} // namespace

bool aggiungiDefinizione(QString& testo, QList<QTextLayout::FormatRange>& formati,
                         std::string_view definizione) {
    const auto inizio = testo.size();
    bool spazio = false; // a blank is owed before the next character
    for (const testo_ricco::Tratto& t : testo_ricco::tratti(definizione)) {
        const QString parte = QString::fromStdString(t.testo);
        const auto da = testo.size();
        for (const QChar c : parte) {
            if (c.isSpace()) {
                spazio = true;
                continue;
            }
            if (spazio && testo.size() > inizio) testo += QLatin1Char(' ');
            spazio = false;
            testo += c;
        }
        if (!semplice(t) && testo.size() > da)
            formati.append({static_cast<int>(da), static_cast<int>(testo.size() - da), stile(t)});
    }
    return testo.size() > inizio;
}

Colonne colonneContinue(const Fogli& f, double corpo) {
    Colonne c;
    c.spazio = f.mm(5);
    const double minima = f.mm(colonnaContinua * std::max(1.0, corpo / 9.5));
    c.quante = std::max(1, static_cast<int>((f.larghezza + c.spazio) / (minima + c.spazio)));
    c.larghezza = (f.larghezza - (c.quante - 1) * c.spazio) / c.quante;
    return c;
}

std::unique_ptr<Paragrafo> paragrafoContinuo(const Fogli& f, const QString& intestazione,
                                             const std::vector<Definizioni::Voce>& voci, const QFont& font,
                                             double larghezza) {
    QString testo;
    QList<QTextLayout::FormatRange> formati;
    aggiungiGrassetto(testo, formati, intestazione + QLatin1Char(':'));
    bool prima = true;
    for (const auto& v : voci) {
        // A no-break space binds the dash to the clue before it and the number to its text.
        testo += prima ? QStringLiteral(" ") : QStringLiteral("\u00A0- ");
        prima = false;
        aggiungiGrassetto(testo, formati, QStringLiteral("%1.").arg(v.numero));
        testo += QChar(0x00A0);
        if (!aggiungiDefinizione(testo, formati, v.testo)) testo += QStringLiteral("__________");
    }
    return std::make_unique<Paragrafo>(testo, font, &f.d, larghezza, Qt::AlignLeft, Qt::LeftToRight,
                                       std::move(formati));
}

namespace {

// Whether lines `alte` (a paragraph's first line marked in `primaDi`) fit the columns from
// `cime` down to `fondo`, in `ordine`, `tra` between paragraphs.
bool entrano(const std::vector<double>& alte, const std::vector<bool>& primaDi,
             const std::vector<double>& cime, const std::vector<int>& ordine, double fondo, double tra) {
    std::size_t k = 0;
    double y = cime[static_cast<std::size_t>(ordine[0])];
    bool cima = true;
    for (std::size_t i = 0; i < alte.size(); ++i) {
        if (primaDi[i] && !cima) y += tra;
        while (y + alte[i] > fondo) {
            if (++k == ordine.size()) return false;
            y = cime[static_cast<std::size_t>(ordine[k])];
            cima = true;
        }
        y += alte[i];
        cima = false;
    }
    return true;
}

} // namespace

void scorri(Fogli& f, std::vector<std::unique_ptr<Paragrafo>>& testi, const Colonne& colonne,
            std::vector<double> cime, double tra) {
    cime.resize(static_cast<std::size_t>(colonne.quante), 0);
    // The columns that start higher (beside the grid) come first, then the ones under it.
    std::vector<int> ordine(static_cast<std::size_t>(colonne.quante));
    for (int k = 0; k < colonne.quante; ++k)
        ordine[static_cast<std::size_t>(k)] = k;
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        return cime[static_cast<std::size_t>(a)] < cime[static_cast<std::size_t>(b)];
    });
    // When the clues left fit in what is left of a page, its columns are balanced: all of them
    // end as high as they can, rather than the last ones left empty.
    auto bilancia = [&](std::size_t t, int i) {
        double posto = 0;
        for (const double c : cime)
            posto += std::max(0.0, f.altezza - c);
        std::vector<double> alte;
        std::vector<bool> primaDi;
        double tutte = 0;
        for (; t < testi.size(); ++t, i = 0)
            for (; testi[t]->haRiga(i) && tutte <= posto; ++i) {
                alte.push_back(testi[t]->riga(i).height());
                primaDi.push_back(i == 0);
                tutte += alte.back() + (i == 0 ? tra : 0);
            }
        if (tutte > posto || alte.empty() || !entrano(alte, primaDi, cime, ordine, f.altezza, tra))
            return f.altezza;
        double da = *std::min_element(cime.begin(), cime.end()), a = f.altezza;
        for (int passo = 0; passo < 30 && a - da > 0.5; ++passo) {
            const double mezzo = (da + a) / 2;
            (entrano(alte, primaDi, cime, ordine, mezzo, tra) ? a : da) = mezzo;
        }
        return a;
    };
    double fondo = bilancia(0, 0);
    std::size_t k = 0;
    double y = cime[static_cast<std::size_t>(ordine[0])];
    bool cima = true; // nothing drawn yet in this column
    std::size_t t = 0;
    int i = 0;
    auto avanti = [&] {
        if (++k == ordine.size()) {
            f.nuovaPagina(false);
            k = 0;
            std::fill(cime.begin(), cime.end(), 0.0);
            fondo = bilancia(t, i);
        }
        y = cime[static_cast<std::size_t>(ordine[k])];
        cima = true;
    };
    for (; t < testi.size(); ++t) {
        Paragrafo& l = *testi[t];
        if (t > 0 && !cima) y += tra;
        for (i = 0; l.haRiga(i); ++i) {
            const double alta = l.riga(i).height();
            while (!cima && y + alta > fondo)
                avanti();
            // A column that starts too low for any line is passed over.
            while (cima && y > 0 && y + alta > fondo)
                avanti();
            l.disegna(f.p, i, QPointF(colonne.x(ordine[k]), y));
            y += alta;
            cima = false;
        }
        l.libera();
    }
}

} // namespace selvra::pagine_cruciverba
