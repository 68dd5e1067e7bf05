// selvra: the word searches from the shell, over the same dictionary folder the window
// loads, the fill engine on grid files, and a grid or a crossword written out in other
// formats. main() reads the line and runs the command the table names (Comandi.cpp).
#include "cli/Argomenti.h"
#include "cli/Comando.h"

int main(int argc, char* argv[]) {
    const selvra::cli::Argomenti a = selvra::cli::Argomenti::leggi(argc, argv);
    return a.comando ? a.comando->esegui(a) : a.codice;
}
