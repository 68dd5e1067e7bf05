#include "window/commands/ComandiModifica.h"

#include "grid/Cursore.h"
#include "grid/Modo.h"
#include "window/Contesto.h"
#include "window/commands/ComandiRicerca.h"
#include "window/commands/ComandiWord.h"
#include "window/commands/StrumentoCella.h"
#include "window/commands/StrumentoIncrocio.h"
#include "window/commands/StrumentoRichiesta.h"
#include "window/commands/StrumentoScrittura.h"
#include "window/platform/Servizi.h"
#include "window/widgets/BarraStato.h"
#include "window/widgets/Codici.h"
#include "window/widgets/QuadroSchema.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace selvra {

namespace {

struct Modo {
    const char* didascalia;
    const char* suggerimento;
};
// Panel 1 caption and tooltip of the grid modes 0 to 6.
const Modo modi[] = {
    {" ANNERIRE/SBIANCARE una Casella ", "Click in quella Casella"},
    {" SUGGERIMENTI RIGA ", "Click su Riga o click+trascina Caselle volute"},
    {" SUGGERIMENTI COLONNA ", "Click su Colonna o click+trascina Caselle volute"},
    {" SCRIVERE ORIZZONTALE su più Caselle ", "Click nella prima Casella e digitare di seguito"},
    {" SCRIVERE VERTICALE su più Caselle ", "Click nella prima Casella e digitare di seguito"},
    {" RIPULIRE CASELLA ", "Click in quella Casella"},
    {" SUGGERIMENTI INCROCIO (premere Ctrl per provare solo le vocali)", "Click in quella Casella"},
};

bool diRichiesta(int m) {
    return m == modo::suggerisciRiga || m == modo::suggerisciColonna;
}
bool diScrittura(int m) {
    return m == modo::scriviRiga || m == modo::scriviColonna;
}

} // namespace

ComandiModifica::ComandiModifica(Contesto& contesto, ComandiRicerca& ricerca, ComandiWord& word)
    : c_(contesto), ricerca_(ricerca), word_(word), cella_(std::make_unique<StrumentoCella>(*this)),
      scrittura_(std::make_unique<StrumentoScrittura>(*this)),
      incrocio_(std::make_unique<StrumentoIncrocio>(*this)),
      richiesta_(std::make_unique<StrumentoRichiesta>(*this)) {}

ComandiModifica::~ComandiModifica() = default;

Strumento* ComandiModifica::strumento() const {
    switch (c_.modo) {
    case modo::annerire:
    case modo::ripulisci:
        return cella_.get();
    case modo::suggerisciRiga:
    case modo::suggerisciColonna:
        return richiesta_.get();
    case modo::scriviRiga:
    case modo::scriviColonna:
        return scrittura_.get();
    case modo::suggerisciIncrocio:
        return incrocio_.get();
    default:
        return nullptr;
    }
}

bool ComandiModifica::trascinamento() const {
    return richiesta_->trascinamento();
}

// ---------------------------------------------------------------------------------------
// Toolbar modes.

void ComandiModifica::Tlb1_ButtonClick(QAction* pulsante) {
    if (c_.occupato < 1) {
        sceltaModo(pulsante->objectName());
        return;
    }
    // Ignored entirely: the buttons go back to the pressed states they had before.
    for (int j = 0; j <= 6; ++j) {
        QAction* a = c_.pulsante(QStringLiteral("a%1").arg(j));
        a->setChecked(premutiPrima_.contains(a->objectName()));
    }
}

void ComandiModifica::ricordaPremuti() {
    // What a press during a search must give back; the presses it takes back are not kept.
    if (c_.occupato > 0) return;
    premutiPrima_.clear();
    for (int j = 0; j <= 6; ++j)
        if (QAction* a = c_.pulsante(QStringLiteral("a%1").arg(j)); a && a->isChecked())
            premutiPrima_.insert(a->objectName());
}

void ComandiModifica::avvisaMemoriaAzzerata() {
    c_.servizi.messaggio(QStringLiteral("La memoria delle modifiche viene ora azzerarata"),
                         QStringLiteral("Attenzione!"), Servizi::Icona::Nessuna, Servizi::Pulsanti::Ok);
}

void ComandiModifica::sceltaModo(const QString& chiave) {
    if (c_.occupato > 0) return;
    for (int n = pannello::esito; n <= pannello::posizione; ++n)
        c_.Stb1->setTesto(n, QStringLiteral(" "));
    c_.abilitaModificatori(false);
    c_.Lists->clear();
    c_.Lists->setToolTip(QString());
    c_.Stb1->setSuggerimento(pannello::esito, QString());
    if (c_.documento.memoriaPiena()) {
        c_.documento.azzeraMemoria();
        avvisaMemoriaAzzerata();
    }

    static const QStringList chiavi{"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "a11"};
    const int indice = static_cast<int>(chiavi.indexOf(chiave));
    if (indice >= modo::annerire && indice <= modo::suggerisciIncrocio) {
        c_.chiaveModo = chiave;
        c_.modo = indice;
        c_.ImageA->setPixmap(c_.Image1[c_.modo]);
        c_.texta->setText(QString());
        c_.Stb1->setTesto(pannello::modo, QString::fromUtf8(modi[c_.modo].didascalia));
        c_.Stb1->setSuggerimento(pannello::modo, QString::fromUtf8(modi[c_.modo].suggerimento));
    } else if (indice == 7) {
        if (!annulla()) return;
    } else if (indice == 8) {
        ripristina();
    } else if (indice >= modo::anagrammi) {
        c_.chiaveModo = chiave;
        c_.modo = indice;
        static const char* didascalie[] = {" ANAGRAMMI di TEST ", " SINONIMI/CONTRARI di TEST ",
                                           " VERIFICA ORTOGRAFICA di TEST "};
        c_.Stb1->setTesto(pannello::modo, QString::fromUtf8(didascalie[indice - modo::anagrammi]));
        if (c_.modo == modo::anagrammi) ricerca_.anagrammi();
        if (c_.modo == modo::sinonimi) word_.sinonimi();
        if (c_.modo == modo::ortografia) word_.ortografia();
        c_.ImageA->setPixmap(c_.ImageV);
    }
    c_.cursorePeri = QCursor(c_.ImageA->pixmap(), 1, 1);
    for (int j = 0; j <= 6; ++j)
        c_.pulsante(QStringLiteral("a%1").arg(j))->setChecked(QStringLiteral("a%1").arg(j) == c_.chiaveModo);
}

// ---------------------------------------------------------------------------------------
// Recorded changes.

void ComandiModifica::aggior(char carm) {
    const auto scritta = c_.documento.scrivi(c_.rigaCor, c_.colCor, carm);
    if (!scritta.cambiata) return;
    if (scritta.memoriaAzzerata) avvisaMemoriaAzzerata();
    c_.pulsante(QStringLiteral("a7"))->setEnabled(true);
}

void ComandiModifica::incorniciaToccate(const Documento::Toccate& toccate) {
    c_.rinfresca(); // once per group: the same picture as after each cell
    // Each restored cell framed alone; the current cell ends on the last one.
    for (const auto& cella : toccate) {
        c_.rigaCor = cella.riga;
        c_.colCor = cella.colonna;
        c_.cornicePerCella();
        c_.evidenzia();
    }
}

bool ComandiModifica::annulla() {
    priclk = 0;
    Documento::Toccate toccate;
    if (!c_.documento.annulla(toccate)) {
        c_.rinfresca();
        c_.servizi.messaggio(QStringLiteral("Probabile anomalia nella memorizzazione delle modifiche. "
                                            "Possibili errori di Rpristino."),
                             QStringLiteral("Attenzione !"), Servizi::Icona::Nessuna, Servizi::Pulsanti::Ok);
        return false;
    }
    incorniciaToccate(toccate);
    c_.pulsante(QStringLiteral("a8"))->setEnabled(true);
    if (c_.documento.posizione() == 0) c_.pulsante(QStringLiteral("a7"))->setEnabled(false);
    c_.Stb1->setTesto(pannello::esito,
                      QStringLiteral(" Annullo n. %1 ").arg(c_.documento.posizione() / 3 + 1));
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    c_.Stb1->setTesto(pannello::posizione, QStringLiteral(" "));
    return true;
}

void ComandiModifica::ripristina() {
    priclk = 0;
    Documento::Toccate toccate;
    c_.documento.ripristina(toccate);
    incorniciaToccate(toccate);
    c_.pulsante(QStringLiteral("a7"))->setEnabled(true);
    if (!c_.documento.ripristinabile()) c_.pulsante(QStringLiteral("a8"))->setEnabled(false);
    c_.Stb1->setTesto(pannello::esito,
                      QStringLiteral(" Ripristino n. %1 ").arg(c_.documento.posizione() / 3));
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    c_.Stb1->setTesto(pannello::posizione, QStringLiteral(" "));
}

void ComandiModifica::annullaSilenzioso() {
    c_.Stb1->setTesto(pannello::messaggio, QStringLiteral(" "));
    Documento::Toccate toccate;
    c_.documento.annullaSilenzioso(toccate);
    c_.rinfresca();
}

void ComandiModifica::scriviBlocco(const Schema& nuova) {
    const auto blocco = c_.documento.scriviBlocco(nuova);
    if (blocco.celle == 0) return;
    if (blocco.memoriaAzzerata) avvisaMemoriaAzzerata();
    c_.pulsante(QStringLiteral("a7"))->setEnabled(true);
    c_.pulsante(QStringLiteral("a8"))->setEnabled(false);
    priclk = 0;
    c_.rinfresca();
}

// ---------------------------------------------------------------------------------------
// Mouse and keys on the grid.

void ComandiModifica::Peri_MouseDown(int Button, int, double X, double Y) {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    if (Button == tastoMouse::destro) {
        // The right button swaps across and down in the writing and request modes.
        auto premuto = [this](const char* k) { return c_.pulsante(QString::fromLatin1(k))->isChecked(); };
        if (premuto("a3"))
            sceltaModo(QStringLiteral("a4"));
        else if (premuto("a4"))
            sceltaModo(QStringLiteral("a3"));
        else if (premuto("a1"))
            sceltaModo(QStringLiteral("a2"));
        else if (premuto("a2"))
            sceltaModo(QStringLiteral("a1"));
        return;
    }
    if (Strumento* s = strumento()) s->mouseDown(X, Y);
}

void ComandiModifica::Peri_MouseMove(int, int, double X, double Y) {
    const Schema& g = c_.documento.griglia();
    if (c_.occupato > 0 || g.nRighe == 0) return;
    if (diRichiesta(c_.modo) && richiesta_->trascina(X, Y)) return;
    if (richiesta_->trascinamento()) return;
    c_.rigaCor = cellaSotto(Y, g.nRighe);
    c_.colCor = cellaSotto(X, g.nColonne);
    if (Strumento* s = strumento()) s->mouseMove();
    if (c_.Peri->cursor().shape() != Qt::WaitCursor) {
        c_.Peri->setCursor(c_.cursorePeri);
        c_.Lists->setCursor(Qt::ArrowCursor);
    }
}

void ComandiModifica::Peri_MouseUp(int Button, int, double X, double Y) {
    if (Button == tastoMouse::destro) return;
    richiesta_->lascia();
    if (!diRichiesta(c_.modo)) return;
    richiesta_->mouseUp(X, Y);
}

void ComandiModifica::Peri_Click() {
    const Schema& g = c_.documento.griglia();
    if (c_.occupato > 0 || g.nRighe == 0) return;
    for (int n = pannello::esito; n <= pannello::posizione; ++n)
        c_.Stb1->setTesto(n, QStringLiteral(" "));
    c_.Lists->clear();
    c_.Lists->setToolTip(QString());
    c_.Stb1->setSuggerimento(pannello::esito, QString());
    ricerca_.richiesta().liberaTesta.clear();
    ricerca_.richiesta().liberaCoda.clear();
    c_.documento.iniziaGruppo();
    const char carr = g.cella(c_.rigaCor, c_.colCor);
    c_.Stb1->setTesto(pannello::posizione,
                      QStringLiteral(" R%1 C%2  ").arg(c_.rigaCor + 1).arg(c_.colCor + 1));
    priclk = 0;
    if (Strumento* s = strumento()) s->click(carr);
}

void ComandiModifica::Peri_KeyDown(int KeyCode, int Shift) {
    if (c_.occupato > 0 || c_.documento.griglia().nRighe == 0) return;
    ricerca_.impostaVocali(Shift == modificatore::controllo && c_.modo == modo::suggerisciIncrocio ? 1 : 0);
    if (!diScrittura(c_.modo)) return;
    scrittura_->keyDown(KeyCode, Shift);
}

// ---------------------------------------------------------------------------------------
// Result transfer.

void ComandiModifica::Lists_Click() {
    if (c_.occupato > 0) return;
    const QListWidgetItem* voce = c_.Lists->currentItem();
    if (!voce) return;
    // UTF-8 keeps every character of the line; the marks looked for are all ASCII.
    const auto parola = parolaDaRiga(voce->text().toStdString(), c_.modo);
    if (!parola) return;
    QString acce = QString::fromStdString(*parola);
    Prepara(acce);
    if (acce.isEmpty()) return;
    c_.colCor = c_.cx;
    c_.rigaCor = c_.cy;
    c_.textb->setText(acce);
    if (!diRichiesta(c_.modo) && c_.modo != modo::suggerisciIncrocio) return;

    ricerca_.richiesta().richiesta = acce.toLatin1().toStdString();
    int spazi = 0;
    // A line of a list never puts a control byte into a cell (byte 16 would blacken it).
    auto scrivibile = [](char c) { return static_cast<unsigned char>(c) >= 32; };
    if (c_.modo == modo::suggerisciIncrocio) {
        const char carm = acce.at(0).toLatin1();
        if (scrivibile(carm)) aggior(carm);
        c_.rinfresca();
        c_.evidenzia();
    } else {
        const bool riga = c_.modo == modo::suggerisciRiga;
        const int lunghezza = static_cast<int>(acce.size());
        for (int i = 1; i <= lunghezza; ++i) {
            if (riga)
                c_.colCor = c_.colIni + i - 1;
            else
                c_.rigaCor = c_.rigaIni + i - 1;
            const char carm = acce.at(i - 1).toLatin1();
            if (carm == ' ')
                ++spazi;
            else if (scrivibile(carm))
                aggior(carm);
        }
        c_.rinfresca();
        const int netta = static_cast<int>(acce.trimmed().size());
        if (riga) {
            c_.cx = c_.colIni + spazi;
            c_.cy = c_.rigaCor;
            c_.LAX = netta;
            c_.LAY = 1;
        } else {
            c_.cx = c_.colCor;
            c_.cy = c_.rigaIni + spazi;
            c_.LAX = 1;
            c_.LAY = netta;
        }
        c_.evidenzia();
    }
    priclk = 1;
    c_.abilitaModificatori(false);
}

void ComandiModifica::Prepara(QString& acce) {
    c_.Stb1->setTesto(pannello::messaggio, QString());
    acce = QString::fromStdString(alternative_.scegli(acce.toStdString()));
    if (priclk != 0 && (diRichiesta(c_.modo) || c_.modo == modo::suggerisciIncrocio)) annullaSilenzioso();
    c_.documento.iniziaGruppo();
}

} // namespace selvra
