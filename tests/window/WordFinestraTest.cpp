// The link switch and the synonym and spelling tools, with the word processor faked.
#include "ServiziFinti.h"
#include "window/Form0g.h"
#include "window/commands/ComandiDizionari.h"
#include "window/commands/ComandiFile.h"
#include "window/commands/ComandiModifica.h"
#include "window/commands/ComandiWord.h"
#include "window/widgets/BarraStato.h"
#include "wordlink/ElaboratoreTesti.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

using namespace selvra;

namespace {

struct Registro {
    QStringList chiamate;
    bool avvioFallisce = false;
    bool ricercheFalliscono = false;
};

class GlobaleFinto : public word::Globale {
  public:
    explicit GlobaleFinto(Registro& r) : r_(r) {}
    word::InfoSinonimi SynonymInfo(const std::string& parola, int lingua) override {
        r_.chiamate << QStringLiteral("SynonymInfo %1 %2").arg(QString::fromStdString(parola)).arg(lingua);
        if (r_.ricercheFalliscono) throw word::ErroreAutomazione("rotto");
        word::InfoSinonimi i;
        if (parola == "bello") {
            i.MeaningCount = 2;
            i.significati = {{"ameno", "carino"}, {"buono"}};
            i.antonimi = {"brutto"};
        }
        return i;
    }
    word::Suggerimenti GetSpellingSuggestions(const std::string& parola, bool, int) override {
        r_.chiamate << QStringLiteral("GetSpellingSuggestions %1").arg(QString::fromStdString(parola));
        if (r_.ricercheFalliscono) throw word::ErroreAutomazione("rotto");
        word::Suggerimenti s;
        if (parola == "caasa") {
            s.SpellingErrorType = 1;
            s.voci = {{"casa"}, {"cassa"}};
        }
        if (parola == "roma") s.SpellingErrorType = 2; // capitals only
        return s;
    }

  private:
    Registro& r_;
};

class ApplicazioneFinta : public word::Applicazione {
  public:
    explicit ApplicazioneFinta(Registro& r) : r_(r) {}
    void setVisible(bool v) override { r_.chiamate << QStringLiteral("Visible %1").arg(v); }
    void DocumentsAdd() override { r_.chiamate << QStringLiteral("Documents.Add"); }
    void SaveAs(int i, const std::string& p) override {
        r_.chiamate << QStringLiteral("SaveAs %1 %2").arg(i).arg(QString::fromStdString(p));
        if (r_.avvioFallisce) throw word::ErroreAutomazione("no");
    }
    void Close(const std::string& p, int s) override {
        r_.chiamate << QStringLiteral("Close %1 %2").arg(QString::fromStdString(p)).arg(s);
    }
    void Quit() override { r_.chiamate << QStringLiteral("Quit"); }

  private:
    Registro& r_;
};

class FabbricaFinta : public word::Fabbrica {
  public:
    explicit FabbricaFinta(Registro& r) : r_(r) {}
    std::unique_ptr<word::Applicazione> creaApplicazione() override {
        return std::make_unique<ApplicazioneFinta>(r_);
    }
    std::unique_ptr<word::Globale> creaGlobale() override { return std::make_unique<GlobaleFinto>(r_); }

  private:
    Registro& r_;
};

struct Finestra {
    Finestra() {
        f.contesto().dirDiz = QStringLiteral("/diz/");
        f.Form_Load();
        f.comandiDizionari().Timer0().stop(); // the dictionaries are given by hand
        f.word().impostaFabbrica(std::make_unique<FabbricaFinta>(registro));
    }
    bool attivo(const char* k) const { return f.pulsante(QString::fromLatin1(k))->isEnabled(); }
    QStringList righe() const {
        QStringList r;
        for (int i = 0; i < f.contesto().Lists->count(); ++i)
            r << f.contesto().Lists->item(i)->text();
        return r;
    }
    Registro registro;
    test::ServiziFinti servizi;
    Form0g f{servizi};
};

const QString messaggioAvvio =
    QStringLiteral("Impossibilità di usare MS Word direttamente da questo programma.\r\n"
                   "Potrebbe dipendere da MS Word già in uso. In tal caso uscire dal programma,\r\n"
                   "chiudere MS Word, quindi rilanciare questo programma.");

} // namespace

class WordFinestraTest : public QObject {
    Q_OBJECT

  private slots:
    void switchOnAndOff() {
        Finestra w;
        w.f.azione(QStringLiteral("FunWord"))->trigger();
        QVERIFY(w.f.azione(QStringLiteral("FunWord"))->isChecked());
        QVERIFY(w.attivo("a10") && w.attivo("a11"));
        QCOMPARE(w.registro.chiamate,
                 (QStringList{"Visible 0", "Documents.Add", "SaveAs 1 /diz/~cruci.doc"}));
        w.f.azione(QStringLiteral("FunWord"))->trigger();
        QVERIFY(!w.f.azione(QStringLiteral("FunWord"))->isChecked());
        QVERIFY(!w.attivo("a10") && !w.attivo("a11"));
        QCOMPARE(w.registro.chiamate.mid(3), (QStringList{"Close /diz/~cruci.doc 0", "Quit"}));
        QVERIFY(!w.f.word().applicazione());

        w.f.contesto().occupato = 2;
        w.f.azione(QStringLiteral("FunWord"))->trigger();
        QVERIFY(!w.f.azione(QStringLiteral("FunWord"))->isChecked());
    }

    void aFailedStartShowsTheMessage() {
        Finestra w;
        w.registro.avvioFallisce = true;
        w.f.azione(QStringLiteral("FunWord"))->trigger();
        QVERIFY(w.f.azione(QStringLiteral("FunWord"))->isChecked()); // the mark follows the click
        QVERIFY(!w.attivo("a10") && !w.attivo("a11"));
        QCOMPARE(w.servizi.messaggi.size(), 1);
        QCOMPARE(w.servizi.messaggi[0].testo, messaggioAvvio);
        QCOMPARE(w.servizi.messaggi[0].titolo, QStringLiteral("Attenzione!"));
        w.f.azione(QStringLiteral("FunWord"))->trigger(); // the next click stops what was started
        QVERIFY(w.registro.chiamate.contains(QStringLiteral("Quit")));
    }

    void synonyms() {
        Finestra w;
        w.f.azione(QStringLiteral("FunWord"))->trigger();
        w.f.contesto().textb->setText(QStringLiteral("bello"));
        w.f.pulsante(QStringLiteral("a10"))->trigger();
        QCOMPARE(w.f.contesto().modo, 10);
        QCOMPARE(w.f.contesto().Stb1->testo(1), QStringLiteral(" SINONIMI/CONTRARI di TEST "));
        QCOMPARE(w.righe(), (QStringList{"=         sinonimi         =", "=AMENO", "=CARINO",
                                         ">         contrari          <", ">BRUTTO"}));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" 3 Sin./Cont."));
        QVERIFY(w.registro.chiamate.contains(QStringLiteral("SynonymInfo bello 1040")));

        // A click on a synonym puts it into TEST without its first character; headers do nothing.
        w.f.contesto().Lists->setCurrentRow(0);
        w.f.modifica().Lists_Click();
        QCOMPARE(w.f.contesto().textb->text(), QStringLiteral("bello"));
        w.f.contesto().Lists->setCurrentRow(2);
        w.f.modifica().Lists_Click();
        QCOMPARE(w.f.contesto().textb->text(), QStringLiteral("CARINO"));

        w.f.contesto().textb->setText(QStringLiteral("brutto "));
        w.f.word().sinonimi();
        QCOMPARE(w.righe(), (QStringList{" ", " nessun Sin./Cont."}));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" nessun Sin./Cont. "));
        QCOMPARE(w.servizi.beeps, 1);
        QVERIFY(w.registro.chiamate.contains(QStringLiteral("SynonymInfo brutto  1040"))); // passed as typed

        w.registro.ricercheFalliscono = true;
        w.f.word().sinonimi();
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" nessun Sin./Cont. "));
        QCOMPARE(w.servizi.beeps, 2);

        const int chiamate = static_cast<int>(w.registro.chiamate.size());
        w.f.contesto().textb->setText(QStringLiteral(" "));
        w.f.word().sinonimi();
        QCOMPARE(w.registro.chiamate.size(), chiamate);
    }

    void spelling() {
        Finestra w;
        w.f.azione(QStringLiteral("FunWord"))->trigger();
        w.f.contesto().textb->setText(QStringLiteral("caasa"));
        w.f.pulsante(QStringLiteral("a11"))->trigger();
        QCOMPARE(w.f.contesto().Stb1->testo(1), QStringLiteral(" VERIFICA ORTOGRAFICA di TEST "));
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" ERR. Ortografia "));
        QCOMPARE(w.righe(), (QStringList{"CASA", "CASSA"}));

        w.f.contesto().textb->setText(QStringLiteral("casa"));
        w.f.contesto().Lists->clear();
        w.f.word().ortografia();
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" OK Ortografia "));
        QCOMPARE(w.righe(), (QStringList{" ", " OK Ortografia "}));

        // A capitalisation error counts as correct.
        w.f.contesto().textb->setText(QStringLiteral("roma"));
        w.f.contesto().Lists->clear();
        w.f.word().ortografia();
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" OK Ortografia "));
        QCOMPARE(w.righe(), (QStringList{" ", " OK Ortografia "}));

        w.f.contesto().textb->setText(QStringLiteral("ca?a"));
        w.f.word().ortografia();
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" non valido "));
        QCOMPARE(w.servizi.beeps, 0);

        w.registro.ricercheFalliscono = true;
        w.f.contesto().textb->setText(QStringLiteral("casa"));
        w.f.word().ortografia();
        QCOMPARE(w.f.contesto().Stb1->testo(2), QStringLiteral(" nessuna "));
        QCOMPARE(w.servizi.beeps, 1);
    }

    void exitStopsTheLink() {
        Finestra w;
        w.f.azione(QStringLiteral("FunWord"))->trigger();
        w.f.file().menuEsci_Click();
        QCOMPARE(w.servizi.terminato, 0);
        QCOMPARE(w.registro.chiamate.mid(3), (QStringList{"Close /diz/~cruci.doc 0", "Quit"}));

        Finestra v;
        v.f.azione(QStringLiteral("FunWord"))->trigger();
        QVERIFY(v.f.close());
        QVERIFY(v.registro.chiamate.contains(QStringLiteral("Quit")));
    }
};

QTEST_MAIN(WordFinestraTest)
#include "WordFinestraTest.moc"
