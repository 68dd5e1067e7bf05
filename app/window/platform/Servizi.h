#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QSettings;
class QWidget;

namespace selvra {

/// Everything the windows ask of the platform beyond drawing: message boxes, the beep,
/// the file dialogs, opening a document with the desktop, running a modal dialog and the
/// screen size. The program uses ServiziQt; tests use a recording fake with scripted answers.
class Servizi {
  public:
    enum class Icona { Nessuna, Critica, Domanda, Esclamazione, Informazione };
    enum class Pulsanti { Ok, OkAnnulla, SiNo, SiNoAnnulla };
    enum class Risposta { Ok, Annulla, Si, No };

    virtual ~Servizi() = default;

    /// A modal message box; returns the button chosen (closing the box answers Annulla,
    /// or Ok for a box with only OK).
    virtual Risposta messaggio(const QString& testo, const QString& titolo, Icona icona,
                               Pulsanti pulsanti) = 0;
    /// A modal question answered by a button of its own: the buttons `pulsanti` (their texts,
    /// the first the default) and "Annulla" after them. Returns the index of the one chosen, -1
    /// for Annulla or the box closed.
    virtual int scelta(const QString& testo, const QString& titolo, Icona icona,
                       const QStringList& pulsanti) = 0;
    virtual void beep() = 0;
    /// The open and save dialogs; an empty result means the user cancelled.
    virtual QString dialogoApri(QWidget* padre, const QString& titolo, const QString& cartella,
                                const QString& filtro) = 0;
    virtual QString dialogoSalva(QWidget* padre, const QString& titolo, const QString& proposta,
                                 const QString& filtro) = 0;
    /// Asks the desktop to open a document or an address; false when nothing could open it.
    virtual bool apriDocumento(const QString& destinazione) = 0;
    /// Runs a dialog modally and returns its result code.
    virtual int eseguiDialogo(QDialog& dialogo) = 0;
    /// The system's print dialog for `stampante`; false when the user cancelled.
    virtual bool dialogoStampa(QWidget* padre, QPrinter& stampante) = 0;
    /// The whole screen, in twips.
    virtual QSize schermoTwips() = 0;
    virtual double twipsPerPixel() = 0;
    /// Ends the program with the given exit status once the current event returns.
    virtual void termina(int codice) = 0;
    /// Where the user's settings are kept between sessions (the window's size, the zoom, the
    /// switches, the last folder). Its values may be anything a hand or another version wrote:
    /// every reader checks what it gets.
    virtual QSettings& impostazioni() = 0;
};

} // namespace selvra
