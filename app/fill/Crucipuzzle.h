#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace selvra {

/// Where a word lies in a word search: its first cell and the step to the next, one of the
/// eight directions (across, down, the two diagonals, each forwards and backwards).
struct PostoParola {
    int riga = 0;
    int colonna = 0;
    int dRiga = 0;
    int dColonna = 1;
    int lunghezza = 0;

    int rigaDi(int i) const { return riga + i * dRiga; }
    int colonnaDi(int i) const { return colonna + i * dColonna; }
    /// The same cells read the other way.
    PostoParola rovescio() const;
    /// The cells read so that the first step goes down, or across when the line is a row: the
    /// place of both readings of a palindrome.
    PostoParola canonico() const;
    /// Every cell of `altro` is one of these cells (the two on one line).
    bool contiene(const PostoParola& altro) const;
    /// The direction as the solver reads it: "→", "←", "↓", "↑", "↘", "↖", "↗", "↙".
    const char* freccia() const;
    bool operator==(const PostoParola&) const = default;
};

/// The word search of an Italian weekly, the crucipuzzle: a grid of letters without black cells
/// in which the listed words hide in the eight directions; the letters in no word's place,
/// read row by row from left to right, spell the key phrase ("la chiave").
///
/// Words and key are written folded to A-Z (`piega`). The rules `problemi` checks:
/// - every word has a place inside the grid, its letters there read in its direction;
/// - no word is listed twice, none has fewer than `minimoLettere` letters;
/// - no word's place lies inside another word's place (ORA must have a place of its own, not
///   the first cells of ORARIO's);
/// - every reading of a listed word in the grid, in any of the eight directions, is its own
///   place (a palindrome's two readings are one), or lies inside the place of another listed
///   word: ORA read inside ORARIO's place, or AMOR in ROMA's read backwards, is part of that word
///   and no second occurrence; anywhere else it is one;
/// - the cells in no place, in reading order, hold the key's letters, as many as it has.
struct Crucipuzzle {
    static constexpr int minimoLettere = 3;
    /// The sizes the program composes, as its crossword grids.
    static constexpr int minimoLato = 2;
    static constexpr int maxRighe = 25;
    static constexpr int maxColonne = 35;

    struct Parola {
        std::string testo; ///< folded, A-Z
        PostoParola posto{};
    };

    int nRighe = 0;
    int nColonne = 0;
    /// The letters row by row; empty while the puzzle is not composed.
    std::vector<std::string> righe;
    std::vector<Parola> parole;
    /// The key as the setter wrote it (UTF-8): its blanks and apostrophes part its words.
    std::string chiave;
    /// The title the pages and files give it (UTF-8), or none.
    std::string titolo{};

    bool composto() const { return !righe.empty(); }
    char cella(int r, int c) const;
    /// The letters of the cells in no word's place, row by row.
    std::string chiaveLetta() const;
    /// Whether the cell lies in some word's place.
    bool inParola(int r, int c) const;
    /// What breaks the rules above, one Italian line each; empty for a puzzle that keeps them.
    /// A puzzle not composed has none.
    std::vector<std::string> problemi() const;
    /// Every reading of `parola` in the grid as it reads, each place once (a palindrome's second
    /// reading left out: `PostoParola::canonico`).
    std::vector<PostoParola> occorrenze(std::string_view parola) const;

    /// The word list as printed: alphabetical, in one group without a heading, or with
    /// `perLunghezza` in groups by length, shortest first, headed "4 lettere".
    struct Gruppo {
        std::string titolo;
        std::vector<std::string> parole;
    };
    std::vector<Gruppo> elenco(bool perLunghezza) const;

    /// A word or a key folded to A-Z: letters raised, accented letters (UTF-8, either case) to
    /// their plain letter, apostrophes (' ’ ‘ `), hyphens and blanks left out. Empty, with
    /// `errore` set to an Italian message naming the character, when anything else is there (a
    /// digit, a sign, text that is not UTF-8).
    /// `chiave` leaves out the punctuation of a phrase too (, . ; : ! ? « » " and brackets).
    static std::string piega(std::string_view testo, std::string* errore = nullptr, bool chiave = false);
    /// The lengths of the key's words, as the slots show them: the blanks, apostrophes and
    /// hyphens of the key part them (L'ALBA: 1 and 4). Characters `piega` refuses are skipped.
    static std::vector<int> gruppiChiave(std::string_view chiave);
    /// The words of a list as the setter writes it: one a line, the blanks around it left out,
    /// empty lines and lines starting with '#' skipped (a line may hold a word of several parts,
    /// "Reggio Emilia", which `piega` makes one).
    static std::vector<std::string> righeElenco(std::string_view testo);
    /// A cell as the messages name it: row and column from 1 ("riga 3, colonna 5").
    static std::string casella(int r, int c);
};

} // namespace selvra
