// selvra-impacca INPUT OUTPUT: packs a plain word list into a packed dictionary.
#include "Impacca.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

// Exit status: 0 when the dictionary is in place, 1 when reading, packing or writing fails, 2 for
// a wrong argument count.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "uso: selvra-impacca LISTA.dic DIZIONARIO.diz\n"
                     "Comprime una lista di parole (una per riga, maiuscole senza accenti).\n";
        return 2;
    }
    std::ifstream ingresso(argv[1], std::ios::binary);
    if (!ingresso) {
        std::cerr << "selvra-impacca: impossibile leggere " << argv[1] << '\n';
        return 1;
    }
    std::ostringstream contenuto;
    // An empty input inserts nothing and leaves an empty string, which still packs to the lone
    // filler byte.
    contenuto << ingresso.rdbuf();
    // The temporary string outlives the call, and the result owns its own strings, so no view is
    // left dangling.
    const selvra::Impaccato risultato = selvra::impacca(contenuto.str());
    if (!risultato.errore.empty()) {
        std::cerr << "selvra-impacca: " << argv[1] << ": " << risultato.errore << '\n';
        return 1;
    }
    // Written beside the target and renamed over it, so a failure never leaves half a file.
    const std::string temporaneo = std::string(argv[2]) + ".tmp";
    {
        std::ofstream uscita(temporaneo, std::ios::binary | std::ios::trunc);
        uscita.write(risultato.codici.data(), static_cast<std::streamsize>(risultato.codici.size()));
        // Flushing here brings out buffered write errors while the old target is still untouched;
        // the enclosing block then closes the stream before the rename.
        if (!uscita.flush()) {
            std::cerr << "selvra-impacca: impossibile scrivere " << argv[2] << '\n';
            std::remove(temporaneo.c_str());
            return 1;
        }
    }
    if (std::rename(temporaneo.c_str(), argv[2]) != 0) {
        std::cerr << "selvra-impacca: impossibile scrivere " << argv[2] << '\n';
        std::remove(temporaneo.c_str());
        return 1;
    }
    // Less one for the filler the unpacker drops; the filler is always counted, so this cannot
    // wrap below zero.
    std::cout << argv[2] << ": " << risultato.righe << " righe, " << risultato.codici.size()
              << " byte compressi, " << risultato.decodificati - 1 << " byte espansi\n";
    return 0;
}
