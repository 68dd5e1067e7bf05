#pragma once

#include "grid/MemoriaModifiche.h"
#include "grid/Schema.h"
#include "grid/Segni.h"
#include "publish/Definizioni.h"
#include "publish/Ipuz.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace selvra {

/// The crossword being composed: its grid, the change memory behind undo and redo, its clues,
/// title and author, whether it has unsaved changes and which file it belongs to.
///
/// It knows nothing of windows: it shows no message and enables no button. Where the window
/// must say something (the change memory was wiped to make room, a record could not be read
/// back), the result says so and the caller speaks.
class Documento {
  public:
    /// The cells an undo or a redo touched, in the order it restored them (the first cell of a
    /// block stands for the block).
    using Toccate = std::vector<MemoriaModifiche::Cella>;

    // --- the grid -------------------------------------------------------------------------
    /// The grid. Writes that must be undoable go through `scrivi` or `scriviBlocco`; the
    /// mutable access is for the full redraw (it turns old-notation black cells into byte 16)
    /// and for whoever builds a grid before it is shown.
    Schema& griglia() { return griglia_; }
    const Schema& griglia() const { return griglia_; }

    /// A fresh empty grid of `righe` x `colonne` (the caller has checked the limits): no clues,
    /// no marks, no title or author, nothing to undo, no unsaved changes, no file and no file name (a
    /// later save proposes no other grid's file).
    void nuovo(int righe, int colonne);
    /// The crossword read from `nome`: it becomes the grid's own file; nothing to undo, no
    /// unsaved changes.
    void apri(Cruciverba letto, std::string nome);
    /// The grid, its clues, title and author, as a file or a page takes them; with no title,
    /// the file's name without its extension stands in.
    Cruciverba cruciverba() const;

    // --- recorded changes -------------------------------------------------------------------
    /// The next recorded change starts a new undo group.
    void iniziaGruppo() { memoria_.inizioMod = MemoriaModifiche::inizioGruppo; }

    struct Scrittura {
        bool cambiata = false;        ///< the cell held another byte (false: nothing happened)
        bool memoriaAzzerata = false; ///< the memory was full and has been wiped first
    };
    /// Writes `carattere` into cell (`riga`, `colonna`) and records what it held, in the
    /// current group. A cell that already holds it is left alone. A cell outside the grid is
    /// neither written nor recorded, but still counts as a change (unsaved changes set).
    Scrittura scrivi(int riga, int colonna, char carattere);

    struct Blocco {
        int celle = 0;                ///< cells that changed (0: nothing happened)
        bool memoriaAzzerata = false; ///< the memory was full and has been wiped first
    };
    /// Writes every cell where `nuova` differs as one group of its own (one undo, one redo),
    /// whatever its size; sets unsaved changes.
    Blocco scriviBlocco(const Schema& nuova);

    /// Takes back the last group. False when a record could not be read back: the records
    /// before it stay restored and the position does not move.
    bool annulla(Toccate& toccate);
    /// Takes back the last group as far as its records can be read, and moves there (a
    /// candidate word replaced by the next one, a fill replaced by another).
    void annullaSilenzioso(Toccate& toccate);
    /// Does again the next undone group, as far as its records can be read.
    void ripristina(Toccate& toccate);

    bool memoriaPiena() const { return memoria_.posMod == MemoriaModifiche::piena; }
    void azzeraMemoria();
    /// Slots of done changes (3 per record); 0 when there is nothing to undo.
    int posizione() const { return memoria_.posMod; }
    /// True when some undone group can be done again.
    bool ripristinabile() const { return memoria_.posMod < memoria_.fineMod; }
    const MemoriaModifiche& memoria() const { return memoria_; }

    // --- the last automatic fill --------------------------------------------------------------
    /// Notes that the last change was a fill of `prima` into the grid as it is now.
    void segnaRiempimento(Schema prima);
    /// Forgets the last fill (it has been taken back to be replaced).
    void dimenticaRiempimento() { riempimento_.posizione = -1; }
    /// The last fill is still the last change and the grid is as it left it.
    bool riempimentoUltimo() const;
    /// The grid as it was before the last fill.
    const Schema& primaDelRiempimento() const { return riempimento_.prima; }
    /// Some fill has been recorded in the memory (and not forgotten).
    bool riempimentoFatto() const { return riempimento_.posizione > 0; }

    // --- clues and details ----------------------------------------------------------------------
    Definizioni& definizioni() { return definizioni_; }
    const Definizioni& definizioni() const { return definizioni_; }
    const std::string& titolo() const { return titolo_; }
    const std::string& autore() const { return autore_; }
    const std::string& copyright() const { return copyright_; }
    const std::string& note() const { return note_; }
    /// What the ipuz file it was read from held that the program keeps without using.
    const std::string& conservato() const { return conservato_; }
    /// The circled and shaded cells.
    const Segni& segni() const { return segni_; }
    /// Sets the marks of cell (`riga`, `colonna`) (0 takes them away); true, and unsaved
    /// changes set, when they were others. Not in the change memory, which holds grid bytes
    /// only: like a clue, a mark is changed back by hand.
    bool impostaSegno(int riga, int colonna, std::uint8_t segno);
    /// How its pages are set, when its file or the setter said so.
    const std::optional<ImpostazioniPagine>& pagine() const { return pagine_; }
    /// Sets them; true (and unsaved changes set) when they changed.
    bool impostaPagine(const ImpostazioniPagine& pagine);
    /// Sets the details; true (and unsaved changes set) when one of them changed.
    bool impostaDettagli(std::string titolo, std::string autore, std::string copyright, std::string note);
    /// Whether the crossword holds what a .svr file cannot: clues, details, marked cells, or what
    /// an ipuz file brought that the program keeps without using.
    bool oltreLoSchema() const;

    // --- unsaved changes and the file ---------------------------------------------------------
    /// Whether the crossword differs from what was last saved (or opened): the change memory
    /// is not at the position of the save, or something it does not record (a clue, a detail,
    /// a cell outside the grid) changed since. An undo or redo back to the saved position makes
    /// it unmodified again, as long as no change has discarded that position since.
    bool modificato() const { return modificato_; }
    /// True: a change the memory does not record. False: the crossword as it is counts as
    /// saved (or its changes as given up).
    void segnaModificato(bool si);
    /// The crossword has been written; `tutto` false when the file left out part of it (the
    /// clues of a grid saved as .svr), which stays unsaved.
    void segnaSalvato(bool tutto);
    /// What decides `modificato`, to be put back when an action that gave the changes up
    /// (an open that then failed) leaves the crossword on screen after all.
    struct StatoSalvato {
        int posizione = 0; ///< memory position of the saved state; -1 when it cannot come back
        bool altro = false;
    };
    StatoSalvato statoSalvato() const { return salvato_; }
    void ripristinaStatoSalvato(StatoSalvato s);
    /// `osservatore` hears every change of the unsaved-changes flag, with its new value (the
    /// window shows it in its caption).
    void osservaModificato(std::function<void(bool)> osservatore) { osservatore_ = std::move(osservatore); }
    /// The file's path as the window shows it (UTF-8); may be a proposed name only.
    const std::string& nomeFile() const { return nomeFile_; }
    void impostaNomeFile(std::string nome) { nomeFile_ = std::move(nome); }
    /// The grid was opened from or saved to `nomeFile`: "Salva" may write there.
    bool fileProprio() const { return fileProprio_; }
    void impostaFileProprio(bool si) { fileProprio_ = si; }

  private:
    // Before a change is recorded at the memory's position: a saved state past it is
    // discarded with the undone changes, and a wipe loses every position.
    void primaDiRegistrare(bool azzera);
    void aggiornaModificato();

    Schema griglia_;
    MemoriaModifiche memoria_;
    Definizioni definizioni_;
    std::string titolo_, autore_, copyright_, note_;
    std::string conservato_; // what the ipuz file held that the program does not use
    Segni segni_;
    std::optional<ImpostazioniPagine> pagine_;
    bool modificato_ = false;
    StatoSalvato salvato_;
    std::function<void(bool)> osservatore_;
    std::string nomeFile_;
    bool fileProprio_ = false;
    struct Riempimento {
        Schema prima, dopo;
        int posizione = -1;
    } riempimento_;
};

} // namespace selvra
