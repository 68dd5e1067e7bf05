// The pages' dialog, its settings kept by the window and by the crossword, and the grid
// exported alone, on the real main window.
#include "FinestraFile.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiPubblicazione.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/DialogoPagine.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QtTest>

using namespace selvra;

namespace {

QString esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Sets the dialog's fields as a setter would, and confirms.
std::function<int(QDialog&)> imposta(int disposizione, int carta, double margine, bool grigio) {
    return [=](QDialog& d) {
        auto& p = dynamic_cast<DialogoPagine&>(d);
        p.disposizione()->setCurrentIndex(disposizione);
        p.carta()->setCurrentIndex(carta);
        p.margine()->setValue(margine);
        p.grigio()->setChecked(grigio);
        return QDialog::Accepted;
    };
}

} // namespace

class PagineFinestraTest : public QObject {
    Q_OBJECT
  private slots:
    void thePagesDialogSetsThePagesAndIsKept() {
        test::FinestraFile w;
        w.nuovo(2, 3);
        w.f.documento().griglia().schema[0] = "RE" + std::string(1, Schema::nera);
        // Cancelled: nothing changes.
        w.f.azione(QStringLiteral("ImpostaPagine"))->trigger();
        QVERIFY(!w.f.documento().pagine());
        // A5 (the second paper), run in, 20 mm margins.
        w.servizi.dialoghi.enqueue(imposta(1, 1, 20, false));
        w.f.azione(QStringLiteral("ImpostaPagine"))->trigger();
        QVERIFY(w.f.documento().pagine());
        QCOMPARE(w.f.documento().pagine()->carta, ImpostazioniPagine::Carta::A5);
        QCOMPARE(w.f.documento().pagine()->disposizione, ImpostazioniPagine::Disposizione::continua);
        QCOMPARE(w.f.documento().pagine()->margine, 20.0);
        QVERIFY(w.f.documento().modificato());
        QVERIFY(w.f.azione(QStringLiteral("CartaA5"))->isChecked());
        QVERIFY(!w.f.azione(QStringLiteral("CartaA4"))->isChecked());
        QCOMPARE(w.servizi.impostazioni().value(QStringLiteral("pagine/impostazioni")).toString(),
                 QStringLiteral(R"({"layout":"continua","paper":"A5","margin":20.0})"));
        // The PDF is made with them.
        w.servizi.risposte.enqueue(Servizi::Risposta::Si); // the missing clues
        w.servizi.fileScelti.enqueue(w.percorso("pagine.pdf"));
        w.f.azione(QStringLiteral("EsportaPdf"))->trigger();
        QVERIFY(QTest::qWaitFor([&] { return w.f.contesto().occupato == 0; }, 60000));
        QVERIFY(
            esegui(QStringLiteral("pdfinfo"), {w.percorso("pagine.pdf")}).contains(QStringLiteral("(A5)")));
        QVERIFY(esegui(QStringLiteral("pdftotext"), {w.percorso("pagine.pdf"), QStringLiteral("-")})
                    .contains(QStringLiteral("ORIZZONTALI:")));
        // The dialog opens on them again.
        bool visti = false;
        w.servizi.dialoghi.enqueue([&](QDialog& d) {
            auto& p = dynamic_cast<DialogoPagine&>(d);
            visti = p.disposizione()->currentIndex() == 1 &&
                    p.carta()->currentText() == QLatin1String("A5") && p.margine()->value() == 20 &&
                    !p.larghezza()->isEnabled();
            return QDialog::Rejected;
        });
        w.f.azione(QStringLiteral("ImpostaPagine"))->trigger();
        QVERIFY(visti);
        // The paper menu sets the crossword's paper too, the settings its pages take.
        w.f.azione(QStringLiteral("CartaLetter"))->trigger();
        QCOMPARE(w.f.documento().pagine()->carta, ImpostazioniPagine::Carta::Letter);
        QCOMPARE(w.f.pubblicazione().opzioniPagine().carta, ImpostazioniPagine::Carta::Letter);
        w.f.azione(QStringLiteral("CartaA5"))->trigger();
        // Another window of the same user starts with them.
        Form0g altra(w.servizi);
        altra.Form_Load();
        altra.comandiDizionari().Timer0().stop();
        QVERIFY(altra.azione(QStringLiteral("CartaA5"))->isChecked());
        QCOMPARE(altra.pubblicazione().opzioniPagine().disposizione,
                 ImpostazioniPagine::Disposizione::continua);
        QCOMPARE(altra.pubblicazione().opzioniPagine().margine, 20.0);
    }

    // A label's '&' marks its shortcut: shown as is, it would mean the label has no field.
    void everyLabelOfThePagesDialogNamesItsField() {
        DialogoPagine d(ImpostazioniPagine{});
        const auto etichette = d.findChildren<QLabel*>();
        QVERIFY(!etichette.isEmpty());
        for (const QLabel* l : etichette)
            if (l->text().contains(QLatin1Char('&'))) QVERIFY2(l->buddy(), qPrintable(l->text()));
    }

    void theGridIsExportedAloneForALayoutProgram() {
        test::FinestraFile w;
        w.nuovo(2, 3);
        w.f.documento().griglia().schema[0] = "RE" + std::string(1, Schema::nera);
        w.f.documento().impostaDettagli("Onde", "", "", "");
        const struct {
            int soluzione;
            const char* scelto;
            const char* file;
            const char* inizio;
        } casi[] = {
            {0, "schema", "schema.pdf", "%PDF"},
            {1, "soluzione.svg", "soluzione.svg", "<?xml"},
            {0, "schema.eps", "schema.eps", "%!PS-Adobe-3.0 EPSF-3.0"},
        };
        for (const auto& c : casi) {
            w.servizi.scelte.enqueue(c.soluzione);
            w.servizi.fileScelti.enqueue(w.percorso(c.scelto));
            w.f.azione(QStringLiteral("EsportaGriglia"))->trigger();
            QVERIFY2(w.cartella.leggi(c.file).rfind(c.inizio, 0) == 0, c.file);
            QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" schema esportato "));
        }
        QCOMPARE(w.servizi.scelteChieste[0].pulsanti,
                 QStringList({QStringLiteral("Schema Vuoto"), QStringLiteral("Soluzione")}));
        QVERIFY(w.cartella.leggi("soluzione.svg").find("<title>Onde</title>") != std::string::npos);
        // Annulla at the question: no dialog, no file.
        w.servizi.scelte.enqueue(-1);
        w.servizi.fileScelti.enqueue(w.percorso("mai.pdf"));
        w.f.azione(QStringLiteral("EsportaGriglia"))->trigger();
        QVERIFY(!w.cartella.esiste("mai.pdf"));
        QCOMPARE(w.servizi.fileScelti.size(), 1);
    }
};

QTEST_MAIN(PagineFinestraTest)
#include "PagineFinestraTest.moc"
