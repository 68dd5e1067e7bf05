#pragma once

#include <QObject>

#include <memory>

class QAction;
class QMenu;

namespace selvra {

struct Contesto;
namespace word {
class Applicazione;
class Fabbrica;
class Globale;
} // namespace word

/// The word-processor link and the two TEST tools it serves: synonyms and antonyms, and the
/// spelling verdict with suggestions. The link is up between "Attivazione Funzioni MS Word"
/// on and off; the tools' buttons are enabled only while it is.
class ComandiWord : public QObject {
    Q_OBJECT
  public:
    explicit ComandiWord(Contesto& contesto);
    ~ComandiWord() override;

    /// Adds the link's switch to the tools menu.
    void costruisci(QMenu* strumenti);

    void FunWord_click();
    void avviaWord();
    /// Stops the link (buttons off, scratch document closed, application released).
    void chiudiword();
    void sinonimi();
    void ortografia();

    /// The link is up (its switch is checked).
    bool attivo() const;
    /// Switches the link off without stopping it again (the window is ending).
    void spegniInterruttore();
    /// Makes the word processor's objects; the Italian Hunspell and MyThes unless a test
    /// gives another.
    void impostaFabbrica(std::unique_ptr<word::Fabbrica> fabbrica);
    /// The application object while the link is up, else null.
    word::Applicazione* applicazione() const { return wordApp.get(); }

  private:
    Contesto& c_;
    QAction* FunWord = nullptr;
    std::unique_ptr<word::Fabbrica> fabbricaWord;
    std::unique_ptr<word::Applicazione> wordApp;
    std::unique_ptr<word::Globale> wordGlob;
};

} // namespace selvra
