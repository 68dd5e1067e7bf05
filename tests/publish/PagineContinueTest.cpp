// The run-in layout, the pages' settings, the pages for a print shop and the grid alone, read
// back with poppler's tools and Ghostscript.
#include "CartellaTemporanea.h"
#include "PagineProva.h"
#include "publish/GrigliaSola.h"
#include "publish/ImmagineSchema.h"
#include "publish/PagineCruciverba.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace selvra;
namespace fs = std::filesystem;

namespace {

QString esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pagine(const QString& pdf) {
    const auto m =
        QRegularExpression(QStringLiteral("Pages: +(\\d+)")).match(esegui(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString testoPagina(const QString& pdf, int pagina) {
    return esegui(QStringLiteral("pdftotext"),
                  {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                   QString::number(pagina), pdf, QStringLiteral("-")});
}

// A grid of 13 x 15 with 60 slots (a black cell in nine), clues as long as a weekly's.
Cruciverba settimanale() {
    static const char* definizioni[] = {"Offuscamento",
                                        "Asportare",
                                        "Il fiume di Firenze",
                                        "Si dice a chi parte",
                                        "Capitale del Portogallo",
                                        "Poco più di niente",
                                        "Antico popolo italico",
                                        "Vi si gioca a carte in famiglia",
                                        "Il re degli animali della savana",
                                        "Iniziali del Poeta",
                                        "Si beve alle cinque, all'inglese",
                                        "Lo è una risposta senza dubbi"};
    Cruciverba c;
    c.griglia.nuovo(13, 15);
    for (int r = 0; r < 13; ++r)
        for (int k = 0; k < 15; ++k)
            c.griglia.scrivi(r, k,
                             (r * 2 + k * 7) % 9 == 0 ? Schema::nera : static_cast<char>('A' + (r + k) % 26));
    std::size_t i = 0;
    for (const auto& v : c.definizioni.voci(c.griglia))
        c.definizioni.imposta(v.chiave, definizioni[i++ % std::size(definizioni)]);
    c.titolo = "Cruciverba della settimana";
    c.autore = "Tecla Ciàmpoli";
    c.copyright = "© 2027 Edizioni Prova";
    return c;
}

// The 25 x 35 grid of the benchmark, 512 clues of a hundred characters.
Cruciverba gigante() {
    Cruciverba c;
    c.griglia.nuovo(25, 35);
    for (int r = 0; r < 25; ++r)
        for (int k = 0; k < 35; ++k)
            c.griglia.scrivi(
                r, k, (r * 3 + k * 7) % 10 < 3 ? Schema::nera : static_cast<char>('A' + (r * 5 + k) % 26));
    for (const auto& v : c.definizioni.voci(c.griglia))
        c.definizioni.imposta(v.chiave,
                              "Una definizione di media lunghezza, con «virgolette» e accenti: è più "
                              "facile di quanto sembri (" +
                                  std::to_string(v.numero) + ")");
    c.titolo = "Cruciverba gigante";
    return c;
}

pagine_cruciverba::Opzioni continua(bool soluzione = true) {
    pagine_cruciverba::Opzioni o(pagine_cruciverba::Carta::A4, soluzione);
    o.disposizione = pagine_cruciverba::Disposizione::continua;
    return o;
}

// The streams of a PDF, inflated where they are compressed, with the dictionary before each.
struct Flusso {
    QByteArray dizionario, dati;
};
std::vector<Flusso> flussi(const QByteArray& pdf) {
    std::vector<Flusso> v;
    for (qsizetype da = 0;;) {
        const qsizetype inizio = pdf.indexOf("stream", da);
        if (inizio < 0) break;
        const qsizetype fine = pdf.indexOf("endstream", inizio);
        if (fine < 0) break;
        if (inizio >= 3 && pdf.mid(inizio - 3, 3) == "end") {
            da = inizio + 6;
            continue;
        }
        const qsizetype oggetto = pdf.lastIndexOf("obj", inizio);
        Flusso f{pdf.mid(oggetto, inizio - oggetto), {}};
        qsizetype corpo = inizio + 6;
        while (corpo < fine && (pdf[corpo] == '\r' || pdf[corpo] == '\n'))
            ++corpo;
        f.dati = pdf.mid(corpo, fine - corpo);
        if (f.dizionario.contains("FlateDecode")) {
            // qUncompress wants the size first; a hint it grows from.
            QByteArray conTesta(4, '\0');
            const quint32 misura = static_cast<quint32>(f.dati.size()) * 20 + 1024;
            for (int k = 0; k < 4; ++k)
                conTesta[k] = static_cast<char>((misura >> (24 - 8 * k)) & 0xFF);
            f.dati = qUncompress(conTesta + f.dati);
        }
        v.push_back(std::move(f));
        da = fine + 9;
    }
    return v;
}

// The colour operators of the pages' content streams (not of fonts or images), as tokens.
QStringList operatoriColore(const QByteArray& pdf) {
    QStringList trovati;
    for (const Flusso& f : flussi(pdf)) {
        if (f.dizionario.contains("/Length1") || f.dizionario.contains("/Subtype") ||
            f.dizionario.contains("/FontFile") || f.dizionario.contains("/Type /XRef") ||
            f.dizionario.contains("/Type/XRef") || f.dizionario.contains("/Type /ObjStm") ||
            f.dizionario.contains("/Type/ObjStm"))
            continue;
        for (const QByteArray& t : f.dati.simplified().split(' '))
            if (t == "rg" || t == "RG" || t == "k" || t == "K" || t == "sc" || t == "SC" || t == "scn" ||
                t == "SCN" || t == "g" || t == "G")
                if (!trovati.contains(QString::fromLatin1(t))) trovati << QString::fromLatin1(t);
    }
    trovati.sort();
    return trovati;
}

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class PagineContinueTest : public QObject {
    Q_OBJECT
  private slots:
    void aWeeklysCrosswordRunInFitsOnePageWithItsGrid() {
        const test::CartellaTemporanea cartella;
        const Cruciverba c = settimanale();
        QCOMPARE(static_cast<int>(c.definizioni.voci(c.griglia).size()), 60);
        const QString classica = QString::fromStdString(cartella / "classica.pdf"),
                      continuaPdf = QString::fromStdString(cartella / "continua.pdf");
        QVERIFY(pagine_cruciverba::scriviPdf(classica, c, {pagine_cruciverba::Carta::A4, false}));
        QVERIFY(pagine_cruciverba::scriviPdf(continuaPdf, c, continua(false)));
        QCOMPARE(pagine(classica), 2); // one clue a line spills onto a second page
        QCOMPARE(pagine(continuaPdf), 1);
        // In the order drawn, the dashes left out (pdftotext joins a line ending in one to the
        // next): each direction's clues run in after its heading, in number order.
        QString testo =
            esegui(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), continuaPdf, QStringLiteral("-")});
        QVERIFY(testo.contains(QStringLiteral("© 2027 Edizioni Prova")));
        testo = testo.remove(QLatin1Char('-')).simplified();
        for (const bool verticale : {false, true}) {
            QString attesa = verticale ? QStringLiteral("VERTICALI:") : QStringLiteral("ORIZZONTALI:");
            for (const auto& v : c.definizioni.voci(c.griglia))
                if (v.chiave.verticale == verticale)
                    attesa += QStringLiteral(" %1. %2").arg(v.numero).arg(QString::fromStdString(v.testo));
            QVERIFY2(testo.contains(attesa), qPrintable(testo));
        }
    }

    void aGiantCrosswordRunInTakesNoMorePages() {
        const test::CartellaTemporanea cartella;
        const Cruciverba c = gigante();
        QCOMPARE(static_cast<int>(c.definizioni.voci(c.griglia).size()), 512);
        const QString classica = QString::fromStdString(cartella / "classica.pdf"),
                      continuaPdf = QString::fromStdString(cartella / "continua.pdf");
        QVERIFY(pagine_cruciverba::scriviPdf(classica, c));
        QVERIFY(pagine_cruciverba::scriviPdf(continuaPdf, c, continua()));
        QVERIFY2(pagine(continuaPdf) <= pagine(classica),
                 qPrintable(QStringLiteral("%1 > %2").arg(pagine(continuaPdf)).arg(pagine(classica))));
        // No page of clues but the last is left more than half empty: the last holds the rest.
        const int n = pagine(continuaPdf);
        const QString ultima = testoPagina(continuaPdf, n - 1);
        QVERIFY(ultima.contains(QStringLiteral("(%1)").arg(c.definizioni.voci(c.griglia).back().numero)));
        for (int p = 2; p < n - 1; ++p)
            QVERIFY2(testoPagina(continuaPdf, p).size() > ultima.size() / 2, qPrintable(QString::number(p)));
    }

    void cluesTagsAreDrawnAsTheirStyles() {
        const test::CartellaTemporanea cartella;
        for (const bool aCapo : {false, true}) {
            Cruciverba c = test::piccolo();
            c.definizioni.imposta({0, 0, false},
                                  "Lo è la <i>Divina Commedia</i>, H<sub>2</sub>O & <b>altro</b>");
            const QString pdf = QString::fromStdString(cartella / (aCapo ? "continua.pdf" : "classica.pdf"));
            QVERIFY(pagine_cruciverba::scriviPdf(pdf, c, aCapo ? continua() : pagine_cruciverba::Opzioni{}));
            const QString testo = testoPagina(pdf, 1).simplified();
            QVERIFY2(testo.contains(QStringLiteral("Lo è la Divina Commedia, H")), qPrintable(testo));
            QVERIFY2(!testo.contains(QLatin1Char('<')), qPrintable(testo));
            const QString caratteri = esegui(QStringLiteral("pdffonts"), {pdf});
            QVERIFY2(caratteri.contains(QStringLiteral("Italic")), qPrintable(caratteri));
        }
    }

    void thePaperMarginsAndFontAreTheOptions() {
        const test::CartellaTemporanea cartella;
        const struct {
            const char* nome;
            pagine_cruciverba::Carta carta;
            double larghezza, altezza; // mm
        } casi[] = {
            {"A5", pagine_cruciverba::Carta::A5, 148, 210},
            {"Letter", pagine_cruciverba::Carta::Letter, 215.9, 279.4},
            {"230 x 300", pagine_cruciverba::Carta::Misura, 230, 300},
        };
        for (const auto& caso : casi) {
            pagine_cruciverba::Opzioni o = continua();
            o.carta = caso.carta;
            o.larghezza = caso.larghezza;
            o.altezza = caso.altezza;
            o.margine = 25;
            const QString pdf = QString::fromStdString(cartella / "carta.pdf");
            QString errore;
            QVERIFY2(pagine_cruciverba::scriviPdf(pdf, settimanale(), o, &errore), qPrintable(errore));
            const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
            const auto m =
                QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts")).match(info);
            QVERIFY2(m.hasMatch(), caso.nome);
            QVERIFY2(std::abs(m.captured(1).toDouble() - caso.larghezza / 25.4 * 72) < 1.5, caso.nome);
            QVERIFY2(std::abs(m.captured(2).toDouble() - caso.altezza / 25.4 * 72) < 1.5, caso.nome);
            // Nothing is drawn inside the margins of the first page.
            const QString box =
                esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                                     QStringLiteral("1"), pdf, QStringLiteral("-")});
            const QRegularExpression parola(
                QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\""));
            const double margine = 25 / 25.4 * 72;
            for (auto it = parola.globalMatch(box); it.hasNext();) {
                const auto w = it.next();
                QVERIFY2(w.captured(1).toDouble() >= margine - 1 && w.captured(2).toDouble() >= margine - 1,
                         caso.nome);
                QVERIFY2(w.captured(3).toDouble() <= caso.larghezza / 25.4 * 72 - margine + 1, caso.nome);
            }
        }
        pagine_cruciverba::Opzioni o = continua();
        o.carattere = "Liberation Serif";
        o.corpo = 8;
        const QString pdf = QString::fromStdString(cartella / "carattere.pdf");
        QVERIFY(pagine_cruciverba::scriviPdf(pdf, settimanale(), o));
        QVERIFY(esegui(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("LiberationSerif")));
    }

    void optionsOutOfTheirRangeAreRefused() {
        const test::CartellaTemporanea cartella;
        pagine_cruciverba::Opzioni o;
        o.margine = 80;
        QString errore;
        QVERIFY(!pagine_cruciverba::scriviPdf(QString::fromStdString(cartella / "x.pdf"), test::piccolo(), o,
                                              &errore));
        QCOMPARE(errore, QStringLiteral(
                             "Impossibile disegnare le pagine del file PDF %1: i margini devono essere da 0 "
                             "a 50 mm.")
                             .arg(QString::fromStdString(cartella / "x.pdf")));
        QVERIFY(!QFile::exists(QString::fromStdString(cartella / "x.pdf")));
    }

    void thePdfHasItsAuthorSubjectAndTheCopyrightUnderTheSolution() {
        const test::CartellaTemporanea cartella;
        const QString pdf = QString::fromStdString(cartella / "dettagli.pdf");
        QVERIFY(pagine_cruciverba::scriviPdf(pdf, settimanale()));
        const QString info = esegui(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QStringLiteral("Title:           Cruciverba della settimana")),
                 qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Author:          Tecla Ciàmpoli")), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("Subject:         Cruciverba, schema di 13 x 15")),
                 qPrintable(info));
        const QString soluzione = testoPagina(pdf, pagine(pdf));
        QVERIFY(soluzione.contains(QStringLiteral("SOLUZIONE")));
        QVERIFY(soluzione.contains(QStringLiteral("© 2027 Edizioni Prova")));
    }

    // Qt draws black as RGB; the print shop's pages have gray only, and their page boxes.
    void thePagesForAPrintShopHaveBlackInkOnly() {
        const test::CartellaTemporanea cartella;
        const QString rgb = QString::fromStdString(cartella / "rgb.pdf"),
                      grigio = QString::fromStdString(cartella / "grigio.pdf");
        for (const bool aCapo : {false, true}) {
            pagine_cruciverba::Opzioni o = aCapo ? continua() : pagine_cruciverba::Opzioni{};
            QVERIFY(pagine_cruciverba::scriviPdf(rgb, settimanale(), o));
            o.grigio = true;
            QString errore;
            QVERIFY2(pagine_cruciverba::scriviPdf(grigio, settimanale(), o, &errore), qPrintable(errore));
            // Qt's black: "0 0 0 scn" in a DeviceRGB colour space.
            QVERIFY(operatoriColore(leggi(rgb)).contains(QStringLiteral("scn")));
            QVERIFY(leggi(rgb).contains("/DeviceRGB"));
            const QStringList colori = operatoriColore(leggi(grigio));
            QVERIFY2(!colori.isEmpty(), "no content stream read");
            for (const QString& op : colori)
                QVERIFY2(op == QLatin1String("g") || op == QLatin1String("G"), qPrintable(colori.join(' ')));
            QVERIFY(!leggi(grigio).contains("/DeviceRGB"));
            // Ghostscript's ink coverage: cyan, magenta and yellow nowhere.
            const QString inchiostri =
                esegui(QStringLiteral("gs"),
                       {QStringLiteral("-q"), QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                        QStringLiteral("-dSAFER"), QStringLiteral("-sDEVICE=inkcov"), QStringLiteral("-o"),
                        QStringLiteral("-"), grigio});
            const QStringList righe = inchiostri.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QCOMPARE(righe.size(), pagine(grigio));
            for (const QString& r : righe)
                QVERIFY2(r.simplified().startsWith(QStringLiteral("0.00000 0.00000 0.00000 ")),
                         qPrintable(r));
            const QString scatole = esegui(QStringLiteral("pdfinfo"), {QStringLiteral("-box"), grigio});
            const auto media =
                QRegularExpression(QStringLiteral("MediaBox: +(.*)\\n")).match(scatole).captured(1);
            QVERIFY(!media.isEmpty());
            QVERIFY2(scatole.contains(QStringLiteral("TrimBox:             ") + media), qPrintable(scatole));
            QVERIFY2(scatole.contains(QStringLiteral("BleedBox:            ") + media), qPrintable(scatole));
            QVERIFY(esegui(QStringLiteral("pdfinfo"), {grigio}).contains(QStringLiteral("Tecla Ciàmpoli")));
        }
    }

    void theGridAloneIsAsLargeAsItsCells() {
        const test::CartellaTemporanea cartella;
        const Cruciverba c = settimanale();
        const double lato = 5.5;
        const QSizeF mm = immagine_schema::dimensione(c.griglia, lato);
        QString errore;
        const QString pdf = QString::fromStdString(cartella / "g.pdf"),
                      svg = QString::fromStdString(cartella / "g.svg"),
                      eps = QString::fromStdString(cartella / "g.eps");
        QVERIFY2(griglia_sola::scrivi(pdf, griglia_sola::Formato::pdf, c, false, lato, false, &errore),
                 qPrintable(errore));
        QVERIFY2(griglia_sola::scrivi(svg, griglia_sola::Formato::svg, c, true, lato, false, &errore),
                 qPrintable(errore));
        QVERIFY2(griglia_sola::scrivi(eps, griglia_sola::Formato::eps, c, false, lato, false, &errore),
                 qPrintable(errore));
        const auto m = QRegularExpression(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts"))
                           .match(esegui(QStringLiteral("pdfinfo"), {pdf}));
        QVERIFY(m.hasMatch());
        QVERIFY(std::abs(m.captured(1).toDouble() - mm.width() / 25.4 * 72) < 1.5);
        QVERIFY(std::abs(m.captured(2).toDouble() - mm.height() / 25.4 * 72) < 1.5);
        const QByteArray immagine = leggi(svg);
        QVERIFY(immagine.contains("<title>Cruciverba della settimana</title>"));
        QVERIFY(immagine.contains(QStringLiteral("width=\"%1mm\"").arg(mm.width()).toUtf8()));
        const QByteArray e = leggi(eps);
        QVERIFY(e.startsWith("%!PS-Adobe-3.0 EPSF-3.0"));
        const auto bb = QRegularExpression(QStringLiteral("%%BoundingBox: 0 0 (\\d+) (\\d+)"))
                            .match(QString::fromLatin1(e));
        QVERIFY(bb.hasMatch());
        QVERIFY(std::abs(bb.captured(1).toDouble() - mm.width() / 25.4 * 72) < 2);
        QVERIFY(!griglia_sola::scrivi(QString::fromStdString(cartella / "x.pdf"), griglia_sola::Formato::pdf,
                                      c, false, 2, false, &errore));
        QCOMPARE(errore, QStringLiteral(
                             "Impossibile disegnare lo schema PDF %1: la casella deve misurare da 3 a 30 mm.")
                             .arg(QString::fromStdString(cartella / "x.pdf")));
    }
};

QTEST_MAIN(PagineContinueTest)
#include "PagineContinueTest.moc"
