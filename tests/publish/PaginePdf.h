// Reading back the PDF of a crossword's pages: its text and words with their boxes (pdftotext),
// its page sizes (pdfinfo), a page as grey pixels (pdftoppm); and the crosswords the tests draw.
#pragma once

#include "publish/Ipuz.h"

#include <QImage>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace selvra {
namespace {

namespace fs = std::filesystem;

inline QString testoPdf(const QString& percorso, const QString& modo = QStringLiteral("-layout")) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {modo, percorso, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A grid of one across slot (row 2 all black) with its clue, and nothing down.
inline Cruciverba unaDefinizione(const std::string& testo) {
    Cruciverba c;
    c.griglia.nuovo(2, 3);
    c.griglia.schema[0] = "CAS";
    c.griglia.schema[1] = std::string(3, Schema::nera);
    c.definizioni.imposta({0, 0, false}, testo);
    return c;
}

// The words of a PDF's text, in the order drawn, blanks and page breaks between them.
inline QStringList paroleDi(const QString& pdf) {
    return testoPdf(pdf, QStringLiteral("-raw"))
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The words of `testo` missing from the PDF's words; a few, to be shown.
inline QStringList mancanti(const QString& testo, const QStringList& parole) {
    const std::set<QString> presenti(parole.begin(), parole.end());
    QStringList via;
    for (const QString& parola : testo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!presenti.count(parola) && via.size() < 5) via.append(parola);
    return via;
}

// The size of every page of a PDF, in points, as pdfinfo gives it.
inline std::vector<QSizeF> pagineDi(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"),
            {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9999"), pdf});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    std::vector<QSizeF> v;
    const QRegularExpression riga(QStringLiteral("Page +\\d+ size: +([0-9.]+) x ([0-9.]+) pts"));
    for (auto it = riga.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        v.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return v;
}

inline bool orizzontale(const QSizeF& pagina) {
    return pagina.width() > pagina.height();
}

// A word of a page as pdftotext finds it, with its box in points.
struct Parola {
    QRectF box;
    QString testo;
};

inline std::vector<Parola> paroleConBox(const QString& pdf, int pagina) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
             QString::number(pagina), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    const QRegularExpression parola(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Parola> v;
    for (auto it = parola.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();) {
        const auto m = it.next();
        v.push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                     m.captured(5)});
    }
    return v;
}

// A page of a PDF rendered in grey levels at 72 dpi: a pixel a point.
inline QImage pagina72(const QString& pdf, int pagina, const fs::path& cartella) {
    const QString base = QString::fromStdString((cartella / "pagina").string());
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(pagina),
             QStringLiteral("-l"), QString::number(pagina), pdf, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The longest run of dark pixels on the rows from `alto` to `basso`, starting right of `da`.
inline int trattoPiuLungo(const QImage& im, int da, int alto, int basso) {
    int migliore = 0;
    for (int y = std::max(alto, 0); y <= std::min(basso, im.height() - 1); ++y) {
        int corrente = 0;
        for (int x = std::max(da, 0); x < im.width(); ++x) {
            corrente = qGray(im.pixel(x, y)) < 160 ? corrente + 1 : 0;
            migliore = std::max(migliore, corrente);
        }
    }
    return migliore;
}

// A grid with black cells spread over it and a clue for every slot.
inline Cruciverba grande(int righe, int colonne) {
    Cruciverba c;
    c.griglia.nuovo(righe, colonne);
    for (int r = 0; r < righe; ++r)
        for (int k = 0; k < colonne; ++k)
            c.griglia.scrivi(r, k,
                             (r * 3 + k * 7) % 10 < 3 ? Schema::nera : static_cast<char>('A' + (r + k) % 26));
    for (const auto& v : c.definizioni.voci(c.griglia))
        c.definizioni.imposta(v.chiave, "Definizione " + std::to_string(v.numero));
    c.titolo = "Grande";
    c.autore = "Autrice";
    return c;
}

} // namespace
} // namespace selvra
