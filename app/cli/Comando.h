#pragma once

// A command of selvra as the table of commands lists it: its name and arguments, its part of
// the help, its options, and the function that runs it.
#include <string>
#include <vector>

namespace selvra::cli {

class Argomenti;

/// An option: its name without the dashes, the name of its value in the help (none for a
/// switch), and its help text; the help indents the lines after the first under the first.
/// An option name stands for one thing in every command that has it, with a value or without.
struct Opzione {
    const char* nome;
    const char* valore;
    const char* aiuto;
};

/// A command. Its arguments come after its name, `quanti` of them and up to `facoltativi` more
/// (none by default); the options may
/// stand anywhere on the line, before the name too, and `--` ends them. `comuni` names the
/// shared options it takes (see `opzioniComuni`), in the order of the help.
struct Comando {
    const char* nome;
    const char* argomenti; ///< as the help shows them ("RICHIESTA", "RIGA COLONNA"), or ""
    std::size_t quanti;
    const char* aiuto; ///< what it does, the help indents the lines after the first
    std::vector<Opzione> opzioni;
    std::vector<std::string> comuni;
    const char* uscita; ///< its exit codes, for its own help
    /// Runs the command on what the line gave; returns the exit code.
    int (*esegui)(const Argomenti&);
    std::size_t facoltativi = 0;
};

/// The options several commands share, in the order of the help: the dictionary folder,
/// the active dictionaries, the short runs, the least score, the house style, words of one
/// lemma together.
const std::vector<Opzione>& opzioniComuni();

/// Every command, in the order of the help.
const std::vector<const Comando*>& comandi();

/// The command of that name, or none.
const Comando* comando(const std::string& nome);

} // namespace selvra::cli
