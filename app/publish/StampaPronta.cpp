#include "publish/StampaPronta.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace selvra::stampa_pronta {

namespace {

// A PDF text string: UTF-16BE with its byte order mark, in hexadecimal.
QByteArray stringaPdf(const QString& t) {
    QByteArray b = "<FEFF";
    for (const QChar c : t)
        b += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
    return b + '>';
}

// Runs Ghostscript on `pdf` with `argomenti` (the input file last), giving what it wrote.
bool ghostscript(const QByteArray& pdf, QStringList argomenti, const QString& estensione, QByteArray& uscita,
                 QString& perche) {
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (gs.isEmpty()) {
        perche = QString::fromUtf8(senzaGhostscript);
        return false;
    }
    QTemporaryDir cartella;
    if (!cartella.isValid()) {
        perche = QStringLiteral("impossibile creare una cartella temporanea");
        return false;
    }
    const QString entrata = cartella.filePath(QStringLiteral("pagine.pdf"));
    const QString risultato = cartella.filePath(QStringLiteral("uscita.") + estensione);
    {
        QFile f(entrata);
        if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size() || !f.flush()) {
            perche = QStringLiteral("impossibile scrivere nella cartella temporanea");
            return false;
        }
    }
    QStringList tutti{QStringLiteral("-q"),      QStringLiteral("-dNOPAUSE"), QStringLiteral("-dBATCH"),
                      QStringLiteral("-dSAFER"), QStringLiteral("-o"),        risultato};
    tutti += argomenti;
    tutti << QStringLiteral("-f") << entrata;
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(gs, tutti);
    if (!processo.waitForStarted()) {
        perche = QStringLiteral("impossibile avviare Ghostscript (gs)");
        return false;
    }
    processo.closeWriteChannel();
    if (!processo.waitForFinished(300000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0) {
        const QString detto = QString::fromLocal8Bit(processo.readAll()).simplified().left(300);
        perche = QStringLiteral("Ghostscript (gs) non è riuscito a convertire le pagine") +
                 (detto.isEmpty() ? QString() : QStringLiteral(" (") + detto + QLatin1Char(')'));
        return false;
    }
    QFile f(risultato);
    if (!f.open(QIODevice::ReadOnly)) {
        perche = QStringLiteral("Ghostscript (gs) non ha scritto il file");
        return false;
    }
    uscita = f.readAll();
    return true;
}

} // namespace

QByteArray conDettagli(const QByteArray& pdf, const QString& titolo, const QString& autore,
                       const QString& soggetto) {
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (trailer < 0 || start < trailer) return pdf;
    const QString coda = QString::fromLatin1(pdf.mid(trailer, start - trailer));
    const QString dopo = QString::fromLatin1(pdf.mid(start));
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(coda);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(coda);
    const auto xref = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(dopo);
    if (!size.hasMatch() || !root.hasMatch() || !xref.hasMatch()) return pdf;
    const QByteArray numero = size.captured(1).toLatin1();
    QByteArray t = pdf;
    if (!t.endsWith('\n')) t += '\n';
    const qsizetype oggetto = t.size();
    t += numero + " 0 obj\n<<\n/Title " + stringaPdf(titolo) + "\n/Creator " +
         stringaPdf(QStringLiteral("Selvra"));
    if (!autore.isEmpty()) t += "\n/Author " + stringaPdf(autore);
    if (!soggetto.isEmpty()) t += "\n/Subject " + stringaPdf(soggetto);
    t += "\n>>\nendobj\n";
    const qsizetype tabella = t.size();
    t += "xref\n" + numero + " 1\n" + QByteArray::number(oggetto).rightJustified(10, '0') + " 00000 n \n";
    t += "trailer\n<<\n/Size " + QByteArray::number(numero.toLongLong() + 1) + "\n/Root " +
         root.captured(1).toLatin1() + "\n/Info " + numero + " 0 R\n/Prev " + xref.captured(1).toLatin1() +
         "\n>>\nstartxref\n" + QByteArray::number(tabella) + "\n%%EOF\n";
    return t;
}

bool inGrigio(const QByteArray& pdf, QByteArray& uscita, QString& perche) {
    // Each page's TrimBox and BleedBox set as it ends, from its own size (some pages are
    // landscape).
    const QString scatole = QStringLiteral(
        "<< /EndPage { exch pop 2 ne dup { [ {ThisPage} << /TrimBox [ 0 0 currentpagedevice /PageSize get "
        "aload pop ] dup /BleedBox exch >> /PUT pdfmark } if } >> setpagedevice");
    return ghostscript(pdf,
                       {QStringLiteral("-sDEVICE=pdfwrite"), QStringLiteral("-sColorConversionStrategy=Gray"),
                        QStringLiteral("-dProcessColorModel=/DeviceGray"),
                        QStringLiteral("-dAutoRotatePages=/None"), QStringLiteral("-c"), scatole},
                       QStringLiteral("pdf"), uscita, perche);
}

bool eps(const QByteArray& pdf, QByteArray& uscita, QString& perche) {
    return ghostscript(pdf,
                       {QStringLiteral("-sDEVICE=eps2write"), QStringLiteral("-dFirstPage=1"),
                        QStringLiteral("-dLastPage=1")},
                       QStringLiteral("eps"), uscita, perche);
}

} // namespace selvra::stampa_pronta
