#pragma once

// The command line as a command gets it: read with Qt's parser, the command found in the
// table, every option checked against it.
#include <map>
#include <string>
#include <vector>

namespace selvra::cli {

struct Comando;

/// What the command line gave a command, already checked against its table entry: its
/// arguments, and its options with their values, as bytes (a file name need not be UTF-8).
class Argomenti {
  public:
    /// Reads the line of `main`. Finds the command (the first argument that is no option nor an
    /// option's value), and refuses with an Italian message on stderr an unknown option, one
    /// the command does not take, a value missing or one given to a switch, an unknown command
    /// and a wrong number of arguments; prints the help asked for (the command's own when one
    /// is named) or the version. `codice` then holds the exit code, and `comando` is none.
    static Argomenti leggi(int argc, char* argv[]);

    const Comando* comando = nullptr;
    int codice = 0;
    std::vector<std::string> posizionali; ///< the command's arguments, after its name
    char** riga = nullptr; ///< the line as `main` got it (argv), for a command another program runs

    /// Whether the option is on the line.
    bool presente(const std::string& nome) const { return valori_.count(nome) > 0; }
    /// Its value, the last one when given twice; null when absent or a switch.
    const std::string* valore(const std::string& nome) const;

  private:
    std::map<std::string, std::vector<std::string>> valori_;
};

} // namespace selvra::cli
