// selvra: the word searches from the shell, over the same dictionary folder the window
// loads, the fill engine on grid files, and a grid or a crossword written out in other
// formats. main() reads the line and runs the command the table names (Comandi.cpp).
#include "cli/Argomenti.h"
#include "cli/Comando.h"

#include <csignal>

int main(int argc, char* argv[]) {
    // Past the file size limit a write fails and the command says why; the signal would end
    // it with a file cut short.
    std::signal(SIGXFSZ, SIG_IGN);
    const selvra::cli::Argomenti a = selvra::cli::Argomenti::leggi(argc, argv);
    return a.comando ? a.comando->esegui(a) : a.codice;
}
