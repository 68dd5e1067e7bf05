#pragma once

#include "window/platform/CediEventi.h"

#include <QDialog>
#include <QString>

#include <cstddef>
#include <cstdint>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace selvra {

struct Dizionari;

/// The dictionary checker: lists the entries of one loaded dictionary and jumps to the
/// place where a typed word is, or would be. It only reads the store.
///
/// The main dictionary (slot 1) is too big for one list, so it is split at "M" between
/// `List2` (before) and `List3` (from "M" on), which share one place on the window; only
/// one of them is visible, and `Command2` swaps them when a list has 32000 entries or more.
class Form0f : public QDialog {
    Q_OBJECT
  public:
    /// An entry longer than this many bytes is shown cut, ending in "...".
    static constexpr std::size_t massimaVoce = 100;

    Form0f(const Dizionari& dizionari, const QString& dirDiz, QWidget* padre = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QListWidget* List1;
    QListWidget* List2;
    QListWidget* List3;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;

    void Form_Load();
    /// Builds the lists of the dictionary on `List1`'s current row.
    void List1_Click();
    void Text1_Change();
    void Command2_Click();
    void List2_DblClick();
    void List3_DblClick();
    void Command1_Click();

    // --- state ------------------------------------------------------------------------
    int n = 0;             ///< slot being shown, 0 before any choice
    std::int32_t inif = 0; ///< 1-based start of the line being read
    std::int32_t sca = 0;  ///< 1-based end (the CR) of that line
    int numE = 0;          ///< entries listed so far
    /// Entries shown in the lists at most (three times the largest shipped list); the rest
    /// are counted, and one last line says how many were left out.
    int massimeVoci = 1'000'000;
    QString riga2; ///< the first "M" entry of the main dictionary, empty until met

    void done(int esito) override;

  private:
    /// Shows the M-Z half in place of the A-L half, or back.
    void mostraSecondaMeta(bool seconda);
    /// Puts a list's current line into the search box.
    void prendiVoce(QListWidget* lista);

    const Dizionari& dizionari_;
    QString dirDiz_;
    CediEventi cedi_;
    bool costruendo_ = false;
    bool chiuso_ = false;
};

} // namespace selvra
