#include "window/commands/ComandiDizionari.h"

#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "dictionaries/TestiDizionari.h"
#include "grid/Numeri.h"
#include "window/Contesto.h"
#include "window/Interruttore.h"
#include "window/commands/ComandiRiempimento.h"
#include "window/platform/CediEventi.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/Form0f.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace selvra {

ComandiDizionari::ComandiDizionari(Contesto& contesto, ComandiRiempimento& riempimento)
    : c_(contesto), riempimento_(riempimento), espansore(std::make_unique<LibreriaSelvdll>()) {
    timer0_.setObjectName(QStringLiteral("Timer0"));
    timer0_.setInterval(2000);
    timer0_.setSingleShot(true);
    connect(&timer0_, &QTimer::timeout, this, &ComandiDizionari::Timer0_Timer);
    timer2_.setObjectName(QStringLiteral("Timer2"));
    timer2_.setInterval(1000);
    connect(&timer2_, &QTimer::timeout, this, &ComandiDizionari::Timer2_Timer);
}

ComandiDizionari::~ComandiDizionari() = default;

void ComandiDizionari::impostaEspansore(std::unique_ptr<Espansore> e) {
    espansore = std::move(e);
}

void ComandiDizionari::costruisci(QMenu* strumenti) {
    QMenu* Dizper = strumenti->addMenu(QStringLiteral("Dizionari"));
    Dizper->setObjectName(QStringLiteral("Dizper"));
    QMenu* Attivadiz = Dizper->addMenu(QStringLiteral("Attiva/Disattiva"));
    Attivadiz->setObjectName(QStringLiteral("Attivadiz"));
    d.append(nullptr);
    for (int i = 1; i <= 6; ++i) {
        QAction* a = Attivadiz->addAction(QStringLiteral("%1-").arg(i));
        a->setObjectName(QStringLiteral("d%1").arg(i));
        a->setVisible(i == 1);
        d.append(a);
        if (i == 1)
            collegaInterruttore(a, this, [this] { d1_Click(); });
        else
            collegaInterruttore(a, this, [this, i] { d_Click(i); });
    }
    QAction* Indirdiz = voceMenu(Dizper, "Indirdiz", QStringLiteral("Vedi Contenuto..."));
    connect(Indirdiz, &QAction::triggered, this, &ComandiDizionari::Indirdiz_Click);
}

void ComandiDizionari::Timer0_Timer() {
    timer0_.stop();
    caricaDizionari();
}

namespace {

// The loader's questions, answered with message boxes while the window stays live.
class AscoltoFinestra : public CaricatoreDizionari::Ascolto {
  public:
    explicit AscoltoFinestra(Servizi& servizi) : servizi_(servizi) {}
    void cedi() override { cedi_(); }
    void fuoriSequenza(const std::string& parola) override {
        servizi_.messaggio(QString::fromUtf8(testi::fuoriSequenzaInizio) + QString::fromLatin1(parola) +
                               QString::fromUtf8(testi::fuoriSequenzaFine),
                           QString::fromUtf8(testi::titoloAvviso), Servizi::Icona::Nessuna,
                           Servizi::Pulsanti::Ok);
    }
    void avviso(const std::string& messaggio) override {
        servizi_.messaggio(QString::fromUtf8(messaggio), QString::fromUtf8(testi::titoloAvviso),
                           Servizi::Icona::Esclamazione, Servizi::Pulsanti::Ok);
    }

  private:
    Servizi& servizi_;
    CediEventi cedi_;
};

} // namespace

void ComandiDizionari::caricaDizionari() {
    timer0_.stop();
    timer2_.start();

    AscoltoFinestra ascolto(c_.servizi);
    std::string dettaglio;
    const auto esito =
        CaricatoreDizionari::carica(c_.dirDiz.toStdString(), c_.dizionari, *espansore, ascolto, &dettaglio);
    if (esito != CaricatoreDizionari::Esito::Caricati) {
        QString testo = QString::fromUtf8(esito == CaricatoreDizionari::Esito::MancaBase ? testi::mancaBase
                                          : esito == CaricatoreDizionari::Esito::ErroreEspansione
                                              ? testi::erroreEspansione
                                              : testi::mancaLibreria);
        if (!dettaglio.empty()) testo += QStringLiteral("\r\n") + QString::fromStdString(dettaglio);
        timer2_.stop();
        c_.servizi.messaggio(testo, QString::fromUtf8(testi::titoloErrore), Servizi::Icona::Critica,
                             Servizi::Pulsanti::Ok);
        c_.servizi.termina(1);
        return;
    }
    if (!c_.dirDiz.endsWith(QLatin1Char('/'))) c_.dirDiz += QLatin1Char('/');

    // The menu entries and panels of the loaded slots; every one starts active.
    for (int i = 2; i <= 6; ++i)
        d[i]->setVisible(false);
    for (int n = pannello::dizionario(2); n <= pannello::ultimoDizionario; ++n)
        c_.Stb1->setVisibile(n, false);
    for (int i = 1; i <= 6 && !c_.dizionari.nomeDiz[static_cast<std::size_t>(i)].empty(); ++i) {
        c_.Stb1->setVisibile(pannello::dizionario(i), true);
        c_.Stb1->setAbilitato(pannello::dizionario(i), true);
        d[i]->setText(QStringLiteral("D%1- ").arg(i) +
                      QString::fromStdString(c_.dizionari.nomeDiz[static_cast<std::size_t>(i)]));
        d[i]->setChecked(true);
        if (i >= 2) d[i]->setVisible(true);
    }
    aggiornaDiz();

    c_.Stb1->setTesto(
        2, QStringLiteral(" Aprire un CRUCIVERBA dal menu File o usare TEST e i pulsanti a sinistra "));
    timer2_.stop();
    c_.SecCar->hide();
    c_.Label0->hide();
    c_.finestra->unsetCursor();
    c_.pulsante(QStringLiteral("a9"))->setEnabled(true);
    c_.textb->setEnabled(true);
    c_.Picture1->show();
    emit caricati();
}

// ---------------------------------------------------------------------------------------
// Dictionary selection.

void ComandiDizionari::aggiornaDiz() {
    for (int n = pannello::primoDizionario; n <= pannello::ultimoDizionario; ++n) {
        c_.Stb1->setAbilitato(n, false);
        c_.Stb1->setSuggerimento(n, QString());
    }
    for (int i = 1; i <= 6; ++i) {
        if (!d[i]->isChecked()) continue;
        c_.Stb1->setAbilitato(pannello::dizionario(i), true);
        const QString voce = d[i]->text();
        c_.Stb1->setSuggerimento(pannello::dizionario(i),
                                 voce.mid(4, std::max(0, static_cast<int>(voce.size()) - 8)));
    }
    riempimento_.paroleRiempimento(); // the fill engine works with the same dictionaries
}

void ComandiDizionari::d1_Click() {
    c_.servizi.messaggio(QStringLiteral("... il dizionario base.diz non è disattivabile!"),
                         QString::fromUtf8(testi::titoloAvviso), Servizi::Icona::Nessuna,
                         Servizi::Pulsanti::Ok);
}

void ComandiDizionari::d_Click(int i) {
    d[i]->setChecked(!d[i]->isChecked());
    aggiornaDiz();
}

void ComandiDizionari::Indirdiz_Click() {
    Form0f verifica(c_.dizionari, c_.dirDiz, c_.finestra);
    c_.servizi.eseguiDialogo(verifica);
}

void ComandiDizionari::Timer2_Timer() {
    c_.SecCar->setVisible(true);
    c_.SecCar->setText(
        QString::number(static_cast<long long>(valoreIniziale(c_.SecCar->text().toStdString())) + 1));
}

} // namespace selvra
