#pragma once

#include "dictionaries/FiltroStile.h"
#include "dictionaries/Punteggi.h"
#include "fill/LettereInSfondo.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

class QMenu;

namespace selvra {

struct Contesto;

/// The words' scores (punteggi.txt) and the setter's own lists (preferite.txt, escluse.txt)
/// of the dictionary folder, in the window, with the classes and pairs the house style goes by
/// (classi.txt, coppie.txt). They are read on a worker thread of their own, at
/// start and again whenever one of the files changes, and swapped into the context when read:
/// the window never waits for them. A right click on a filled word, where the right button
/// switches no mode, excludes or prefers it: its score changes in memory at once, and the
/// worker writes the lists (`Punteggi::scegli`: under their lock, from the lists on disk) and
/// reads the three files again, so an edit made elsewhere a moment before is read too.
///
/// The folder and each file are watched, every watch set again after each change and each
/// answer of the worker: a file replaced by a rename, the program's own rewrite included,
/// takes its watch with it.
class ListePunteggi : public QObject {
    Q_OBJECT
  public:
    /// `cambiati` is called on the window's thread whenever other scores are in the context.
    ListePunteggi(Contesto& contesto, std::function<void()> cambiati);
    /// Choices not yet written are written first; a read under way is left to end on its own
    /// and its answer dropped.
    ~ListePunteggi() override;

    /// The classes and pairs of the folder as last read, with the house style of `impostaStile`;
    /// null before the first read.
    std::shared_ptr<const FiltroStile> filtro() const { return filtro_; }
    /// The signatures of the files the context's scores and the style's lists were read from,
    /// while the scores are what that read gave (no choice made in memory since); else nothing.
    std::optional<LettereInSfondo::Letti> comeLetti() const;
    /// The house style the fills follow. When the folder lacks a file it needs, panel 3 says so,
    /// once for each folder.
    void impostaStile(const Stile& stile);
    const Stile& stile() const { return stile_; }

    /// Reads the files of the dictionary folder again, off the window's thread, and
    /// watches them.
    void leggi();
    /// A read was asked since the program started.
    bool chiesti() const { return chieste_ > 0; }
    /// Waits until the worker has nothing left to do, then takes its answer (the first scores
    /// before a fill, tests).
    void attendi();

    /// The right button on a white cell, in a mode where it switches nothing: a menu to
    /// exclude or prefer each filled word through the cell, then to circle or shade the cell
    /// (`aggiungiVociSegni`).
    void Peri_MouseDown(int Button, int Shift, double X, double Y);
    /// The menu the last right click opened, or null.
    QMenu* menuParola() const { return menuParola_; }
    /// Puts a word (A-Z) in the setter's excluded or preferred list, out of the other; a
    /// list that cannot be written is told in a message.
    void escludi(const std::string& parola);
    void preferisci(const std::string& parola);

  private:
    struct Lavoro;
    struct Lettura;
    static void lavora(std::shared_ptr<Lavoro> lavoro);
    void scegli(const std::string& parola, std::string_view nome, std::string_view togliDa, int n,
                const QString& fatto);
    void letti(Lettura& lettura);
    /// Asks the worker for what is numbered `numero`: a read, or a choice and then a read.
    void chiedi(std::uint64_t numero);
    /// The watches of the folder and of the files there, set again.
    void osserva();
    std::string cartella() const;
    QStringList file() const;
    /// Some file differs from what was read last.
    bool cambiatiSuDisco() const;
    /// The note of a folder lacking a file the style needs, when not yet given for this folder.
    std::string notaNuova();

    Contesto& c_;
    std::function<void()> cambiati_;
    QMenu* menuParola_ = nullptr;
    QFileSystemWatcher osservatore_;
    QTimer rilettura_; ///< a change in the folder is looked at once things settle
    Punteggi::Firma firmaLetta_{};
    std::weak_ptr<const Punteggi> puntiLetti_; ///< the scores the last read gave
    FiltroStile::Firma firmaStileLetta_{};
    std::shared_ptr<const FiltroStile> filtro_;
    Stile stile_;
    std::string notaData_;           ///< the folder whose missing files were told
    std::uint64_t chieste_ = 0;      ///< requests numbered so far: reads and choices
    std::uint64_t ultimaScelta_ = 0; ///< the number of the newest choice
    std::uint64_t risposta_ = 0;     ///< the newest request the worker's answers took in
    std::shared_ptr<Lavoro> lavoro_;
    std::thread lavoratore_;
};

} // namespace selvra
