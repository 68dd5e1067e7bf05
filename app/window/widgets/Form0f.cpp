#include "window/widgets/Form0f.h"

#include "dictionaries/Dizionari.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <string_view>

namespace selvra {

namespace {

const QString avantiAllaM = QStringLiteral("...per proseguire premere  M-Z=> ");
const QString indietroAllaA = QStringLiteral("...per tornare all'inizio premere  A-L<= ");
const QString versoMZ = QStringLiteral("M-Z=>");
const QString versoAL = QStringLiteral("A-L<=");

QString totaleVoci(int voci) {
    return QStringLiteral("Totale Voci = ") + QString::number(voci);
}

// Blanks only, as the box is trimmed; tabs and the like stay part of the search.
QString senzaBlank(const QString& t) {
    qsizetype da = 0, a = t.size();
    while (da < a && t.at(da) == u' ')
        ++da;
    while (a > da && t.at(a - 1) == u' ')
        --a;
    return t.mid(da, a - da);
}

QString daLatin1(std::string_view t) {
    return QString::fromLatin1(t.data(), static_cast<qsizetype>(t.size()));
}

QListWidget* nuovaLista(const char* nome, QWidget* padre) {
    auto* lista = new QListWidget(padre);
    lista->setObjectName(QString::fromLatin1(nome));
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    // The main dictionary has some 60000 lines: uniform rows keep adding and scrolling cheap.
    lista->setUniformItemSizes(true);
    return lista;
}

} // namespace

Form0f::Form0f(const Dizionari& dizionari, const QString& dirDiz, QWidget* padre)
    : QDialog(padre), dizionari_(dizionari), dirDiz_(dirDiz) {
    setObjectName(QStringLiteral("Form0f"));
    setWindowTitle(QStringLiteral("  VERIFICA  DEI  DIZIONARI  PERSONALIZZATI"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral(" Cartella dei Dizionari :"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("I Dizionari devono stare nella stessa Cartella del Programma"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    List1 = nuovaLista("List1", this);
    List2 = nuovaLista("List2", this);
    List3 = nuovaLista("List3", this);
    List3->hide();
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(QStringLiteral("Cerca  "), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Command1 = new QPushButton(QStringLiteral("Esci"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(versoMZ, this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->hide();

    // The two halves share one place and the hidden button keeps its room, so the
    // window never jumps while lists are built or swapped.
    for (QWidget* w :
         {static_cast<QWidget*>(List2), static_cast<QWidget*>(List3), static_cast<QWidget*>(Command2)}) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
    }
    List1->setFixedSize(200, 150);
    List2->setFixedSize(320, 380);
    List3->setFixedSize(320, 380);
    Label1->setMinimumWidth(540);
    Label3->setMinimumWidth(160);

    auto* cerca = new QHBoxLayout;
    cerca->addWidget(Label4);
    cerca->addWidget(Text1);
    auto* sotto = new QHBoxLayout;
    sotto->addWidget(Label3);
    sotto->addStretch();
    sotto->addWidget(Command2);

    auto* griglia = new QGridLayout(this);
    griglia->addWidget(Label1, 0, 0, 1, 2);
    griglia->addWidget(Label2, 1, 0, 1, 2);
    griglia->addWidget(List1, 2, 0, 2, 1, Qt::AlignTop);
    griglia->addLayout(cerca, 2, 1);
    griglia->addWidget(List2, 3, 1);
    griglia->addWidget(List3, 3, 1);
    griglia->addWidget(Command1, 4, 0, Qt::AlignLeft);
    griglia->addLayout(sotto, 4, 1);
    griglia->setSizeConstraint(QLayout::SetFixedSize);

    // A dictionary is chosen by selecting its line, by mouse or keys. The current row that
    // the list sets by itself on taking focus selects nothing, so it builds nothing.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (List1->isEnabled() && !List1->selectedItems().isEmpty()) List1_Click();
    });
    // A click on a line already selected (the press changed nothing) still shows it,
    // unless it is the dictionary on show.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* voce) {
        if (List1->isEnabled() && List1->row(voce) + 1 != n) List1_Click();
    });
    connect(Text1, &QLineEdit::textChanged, this, &Form0f::Text1_Change);
    connect(List2, &QListWidget::itemDoubleClicked, this, &Form0f::List2_DblClick);
    connect(List3, &QListWidget::itemDoubleClicked, this, &Form0f::List3_DblClick);
    connect(Command1, &QPushButton::clicked, this, &Form0f::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form0f::Command2_Click);

    Form_Load();
}

void Form0f::Form_Load() {
    Label1->setText(QStringLiteral("Cartella dei Dizionari =  ") + dirDiz_);
    List1->clear();
    for (int i = 1; i <= 6; ++i) {
        const std::string& nome = dizionari_.nomeDiz[static_cast<std::size_t>(i)];
        if (nome.empty()) break;
        // The names come from the file system, so they are decoded as file names.
        List1->addItem(QStringLiteral("D") + QString::number(i) + u'-' +
                       QFile::decodeName(QByteArray::fromStdString(nome)));
    }
}

void Form0f::List1_Click() {
    const int riga = List1->currentRow();
    if (riga < 0 || riga >= Dizionari::slotMassimi) return;

    Command2->hide();
    List1->setEnabled(false);
    n = riga + 1;
    inif = 1;
    numE = 0;
    riga2.clear();
    List2->clear();
    List2->hide();
    List3->clear();
    List3->hide();
    // An empty dictionary must not leave the count of the one shown before.
    Label3->setText(totaleVoci(0));

    const std::string_view testo = dizionari_.testo(n);
    const auto lun = static_cast<std::int32_t>(testo.size());

    costruendo_ = true;
    chiuso_ = false;
    const QPointer<Form0f> vivo(this);
    do {
        cedi_();
        if (!vivo) return;
        if (chiuso_) break; // closed meanwhile: the rest would be built for nobody
        sca = fineRiga(testo, inif);
        const std::string_view voce = inif <= lun
                                          ? senzaSpazi(testo.substr(static_cast<std::size_t>(inif - 1),
                                                                    static_cast<std::size_t>(sca - inif)))
                                          : std::string_view();
        const char c = voce.empty() ? '\0' : voce.front();
        const bool vera = c != '\0' && c != '\'' && c != '#';
        if (vera && ++numE > massimeVoci) {
            // Counted, not shown: the label follows now and then, and at the end.
            if (numE % 4096 == 0) Label3->setText(totaleVoci(numE));
        } else if (vera) {
            // An entry no grid could hold is cut, so that a list of one huge line stays light.
            const bool lunga = voce.size() > massimaVoce;
            QString mostrata = daLatin1(lunga ? voce.substr(0, massimaVoce) : voce);
            if (lunga) mostrata += QStringLiteral("...");
            if (n == 1 && !lunga) {
                const std::string_view vocali = vocaliDiMarca(voce.back());
                if (!vocali.empty()) {
                    mostrata.chop(1);
                    mostrata += u'(' + daLatin1(vocali) + u')';
                }
            }
            Label3->setText(totaleVoci(numE));
            if (n > 1) {
                List2->addItem(mostrata);
            } else {
                const char16_t primo = mostrata.at(0).unicode();
                if (primo < u'M') List2->addItem(mostrata);
                if (primo == u'M' && riga2.isEmpty()) {
                    riga2 = mostrata;
                    List2->addItem(avantiAllaM);
                    List3->addItem(indietroAllaA);
                }
                if (primo >= u'M') List3->addItem(mostrata);
            }
        }
        inif = sca + 2;
    } while (inif <= lun); // the last line counts too, however short
    costruendo_ = false;
    List1->setEnabled(true);
    if (chiuso_) return;
    if (numE > massimeVoci) {
        Label3->setText(totaleVoci(numE));
        (n == 1 && !riga2.isEmpty() ? List3 : List2)
            ->addItem(QStringLiteral("... altre %1 voci, non mostrate").arg(numE - massimeVoci));
    }

    if (numE >= 32000) Command2->show();
    List2->show();
    Text1_Change();
}

void Form0f::Text1_Change() {
    // While a list is being built the search waits: the build runs it when done.
    if (costruendo_) return;
    const QString t = senzaBlank(Text1->text()).toUpper();
    if (n == 1) {
        if (t.isEmpty()) return;
        const bool seconda = t.at(0).unicode() >= u'M';
        mostraSecondaMeta(seconda);
        Command2->setText(seconda ? versoAL : versoMZ);
    }

    QListWidget* lista = List3->isHidden() ? List2 : List3;
    const int quante = lista->count();
    if (quante == 0) return;
    const qsizetype lt = t.size();
    const QStringView tv(t);
    int scelta = quante - 1;
    for (int i = 0; i < quante; ++i) {
        const QString e = lista->item(i)->text();
        const QStringView ev(e);
        // An expanded vowel mark sits where the word's last letter would be.
        if (lt > 3 && ev.left(lt - 1) == tv.left(lt - 1) && ev.size() >= lt && ev.at(lt - 1) == u'(') {
            scelta = i;
            break;
        }
        if (ev.left(lt).compare(tv) >= 0) {
            scelta = i;
            break;
        }
    }
    lista->setCurrentRow(scelta);
    lista->scrollToItem(lista->item(scelta));
}

void Form0f::Command2_Click() {
    Text1->setText(List3->isHidden() ? QStringLiteral("m") : QStringLiteral("a"));
    Text1_Change();
}

void Form0f::List2_DblClick() {
    prendiVoce(List2);
}

void Form0f::List3_DblClick() {
    prendiVoce(List3);
}

void Form0f::prendiVoce(QListWidget* lista) {
    const int riga = lista->currentRow();
    if (riga < 0) return;
    Text1->setText(lista->item(riga)->text());
    // The search can stop one line early, on a marked entry sharing all but the last
    // letter (ROSS(AE) before ROSSO): the line double-clicked stays the chosen one.
    if (!lista->isHidden()) lista->setCurrentRow(riga);
}

void Form0f::Command1_Click() {
    close();
}

void Form0f::done(int esito) {
    chiuso_ = true;
    QDialog::done(esito);
}

void Form0f::mostraSecondaMeta(bool seconda) {
    List3->setVisible(seconda);
    List2->setVisible(!seconda);
}

} // namespace selvra
