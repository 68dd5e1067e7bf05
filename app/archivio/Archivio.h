#pragma once

#include "publish/Ipuz.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace selvra {

namespace archivio {
class BaseDati;
class ErroreSqlite;
} // namespace archivio

/// A crossword as the archive records it.
struct SchedaArchivio {
    std::int64_t id = 0;
    std::string file; ///< the path it was archived from, absolute
    std::string titolo, autore, rivista;
    std::string data; ///< AAAA-MM-GG
    int righe = 0, colonne = 0;
    double nere = 0; ///< the share of black cells, 0 to 1
    std::optional<double> punteggio;
};

/// A clue the setter wrote for a word in an archived crossword.
struct Precedente {
    std::string testo, titolo, data, rivista;
};

/// The setter's archive of finished crosswords: one SQLite file per user, holding the
/// crosswords, their entries (the word, its slot's number, direction and length) and each
/// entry's clue, accepted or draft.
///
/// The file is refused, never written over, when it is not a whole SQLite database (garbage, a
/// file cut short, a damaged page) or when a newer program wrote it (`PRAGMA user_version`
/// above `versione`); an older one is copied beside itself (`copiaPrima`) before it is brought
/// up to date. WAL journal and a busy timeout, so that several windows and the command line
/// share it; every change in a transaction of its own. Failures give an Italian reason in
/// `errore` and leave the archive as it was; nothing is thrown.
class Archivio {
  public:
    /// The layout of the tables this program writes.
    static constexpr int versione = 2;
    /// Entries this long or longer are the ones an editor will not see again soon.
    static constexpr int lunghezzaLunghe = 7;

    /// `$XDG_DATA_HOME/Selvra/archivio.sqlite`, or `~/.local/share/Selvra/archivio.sqlite`;
    /// empty when neither variable names a folder.
    static std::string percorsoPredefinito();
    /// The copy made before the file is brought from `daVersione` up to date.
    static std::string copiaPrima(const std::string& percorso, int daVersione);

    /// Opens the archive at `percorso`, creating it (and its folder) when `crea`; none, with
    /// the reason, when it is missing and not `crea`, refused as above, or cannot be opened.
    static std::unique_ptr<Archivio> apri(const std::string& percorso, bool crea, std::string* errore);
    ~Archivio();

    const std::string& percorso() const { return percorso_; }

    /// Archives a crossword for the magazine and date of `scheda`, with the crossword's title,
    /// author and size (its `file`, made absolute, names it: one archived before from the same
    /// file is replaced). The entries are its complete
    /// slots (letters A-Z), the clue of each when it has one. Returns its id, 0 on failure.
    std::int64_t aggiungi(const Cruciverba& c, SchedaArchivio scheda, std::string* errore);
    /// Removes a crossword by id; false, with the reason, when none has it.
    bool togli(std::int64_t id, std::string* errore);
    /// The crossword archived from `file` (made absolute), if any.
    std::optional<SchedaArchivio> scheda(const std::string& file, std::string* errore = nullptr);
    std::optional<SchedaArchivio> scheda(std::int64_t id, std::string* errore = nullptr);

    /// The accepted clues the setter gave `parola` (A-Z), newest crossword first, each text
    /// once (its newest use).
    std::vector<Precedente> precedenti(const std::string& parola, std::string* errore = nullptr);
    /// The magazines of the archived crosswords, in byte order.
    std::vector<std::string> riviste(std::string* errore = nullptr);
    /// The entries of `lunghezzaLunghe` letters or more of the crosswords dated within the
    /// last `mesi` months of `oggi` (AAAA-MM-GG), of the magazine `rivista` (every one when
    /// empty); each once.
    std::vector<std::string> paroleRecenti(int mesi, const std::string& oggi, const std::string& rivista,
                                           std::string* errore = nullptr);

    /// The connection, for the archive's own readers.
    archivio::BaseDati& db() { return *db_; }
    /// The Italian reason of a SQLite failure.
    static std::string motivo(const archivio::ErroreSqlite& e);

    /// The share of black cells of a grid, 0 to 1.
    static double quotaNere(const Schema& g);
    /// `file` made absolute, for the archive's key.
    static std::string assoluto(const std::string& file);
    /// Whether `data` is a real day written AAAA-MM-GG.
    static bool dataValida(const std::string& data);
    /// Today, AAAA-MM-GG, local time.
    static std::string oggi();

  private:
    Archivio(std::string percorso, std::unique_ptr<archivio::BaseDati> db);
    void aggiorna(int daVersione);

    std::string percorso_;
    std::unique_ptr<archivio::BaseDati> db_;
};

} // namespace selvra
