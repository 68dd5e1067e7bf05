#pragma once

#include "window/platform/Servizi.h"

#include <QDialog>
#include <QList>
#include <QPrinter>
#include <QQueue>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace selvra::test {

/// Recording services for window tests: every message box and beep is noted, answers
/// and dialog actions come from scripts, and the screen is 12000 x 9000 twips at 15
/// twips per pixel unless a test says otherwise.
class ServiziFinti : public Servizi {
  public:
    struct Messaggio {
        QString testo;
        QString titolo;
        Icona icona;
        Pulsanti pulsanti;
    };

    QList<Messaggio> messaggi;
    int beeps = 0;
    QQueue<Risposta> risposte;                     ///< answers for message boxes, in order
    QQueue<std::function<int(QDialog&)>> dialoghi; ///< what to do in each modal dialog
    QQueue<QString> fileScelti;                    ///< answers of the file dialogs
    QStringList proposte;                          ///< the names the save dialogs proposed
    QStringList documentiAperti;
    QSize schermo{12000, 9000};
    double fattore = 15.0;
    int terminato = -1; ///< exit status asked for, -1 while the program goes on

    Risposta messaggio(const QString& testo, const QString& titolo, Icona icona, Pulsanti pulsanti) override {
        messaggi.append({testo, titolo, icona, pulsanti});
        if (!risposte.isEmpty()) return risposte.dequeue();
        return pulsanti == Pulsanti::Ok ? Risposta::Ok : Risposta::Annulla;
    }
    /// The questions with buttons of their own, and the answers for them (the button's index,
    /// -1 for Annulla; Annulla when none is left).
    struct Scelta {
        QString testo;
        QString titolo;
        QStringList pulsanti;
    };
    QList<Scelta> scelteChieste;
    QQueue<int> scelte;
    int scelta(const QString& testo, const QString& titolo, Icona, const QStringList& pulsanti) override {
        scelteChieste.append({testo, titolo, pulsanti});
        return scelte.isEmpty() ? -1 : scelte.dequeue();
    }
    void beep() override { ++beeps; }
    QStringList filtriApri; ///< the filters the open dialogs offered
    QString dialogoApri(QWidget*, const QString&, const QString&, const QString& filtro) override {
        filtriApri.append(filtro);
        return fileScelti.isEmpty() ? QString() : fileScelti.dequeue();
    }
    QString dialogoSalva(QWidget*, const QString&, const QString& proposta, const QString&) override {
        proposte.append(proposta);
        return fileScelti.isEmpty() ? QString() : fileScelti.dequeue();
    }
    bool documentoApribile = true; ///< false: a desktop with no handler for the document
    bool apriDocumento(const QString& destinazione) override {
        documentiAperti.append(destinazione);
        return documentoApribile;
    }
    /// Where a print goes when the print dialog is accepted; empty: the dialog is cancelled.
    QString stampaSuPdf;
    int stampeChieste = 0;
    bool dialogoStampa(QWidget*, QPrinter& stampante) override {
        ++stampeChieste;
        if (stampaSuPdf.isEmpty()) return false;
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(stampaSuPdf);
        return true;
    }
    int eseguiDialogo(QDialog& dialogo) override {
        if (dialoghi.isEmpty()) return QDialog::Rejected;
        return dialoghi.dequeue()(dialogo);
    }
    QSize schermoTwips() override { return schermo; }
    double twipsPerPixel() override { return fattore; }
    void termina(int codice) override { terminato = codice; }
    /// A settings file of the fake's own, empty at first: no test sees the user's settings.
    /// Two windows given the same fake share it, as two sessions of one user do.
    QTemporaryDir cartellaImpostazioni;
    QSettings impostazioniFinte{cartellaImpostazioni.filePath(QStringLiteral("SelvraV7.ini")),
                                QSettings::IniFormat};
    QSettings& impostazioni() override { return impostazioniFinte; }
};

} // namespace selvra::test
