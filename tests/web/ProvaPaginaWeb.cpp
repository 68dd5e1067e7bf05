// Writes the web page of the crossword the browser test solves: circles and shades, a draft,
// and clues that try to end the page's script or to become markup. A second argument writes
// the same grid under another title, a crossword of its own for the solver's progress; a third,
// a 15 x 15 to solve whole, its letter at row r and column c 'A' + (5r + 3c) % 26, black where
// (7r + 3c) % 11 is 0.
#include "publish/PaginaWeb.h"
#include "sistema/FileUscita.h"

#include <iostream>

int main(int argc, char** argv) {
    using namespace selvra;
    if (argc < 2 || argc > 4) {
        std::cerr << "uso: prova_pagina_web PAGINA.html [ALTRA.html [GRANDE.html]]\n";
        return 2;
    }
    Cruciverba c;
    const char n = Schema::nera;
    c.griglia.nuovo(4, 5);
    const std::string righe[] = {std::string("CASA") + n, std::string("O") + n + "ERA",
                                 std::string("SERA") + n, std::string("A") + n + "AMO"};
    for (int r = 0; r < 4; ++r)
        c.griglia.schema[static_cast<std::size_t>(r)] = righe[r];
    c.titolo = "Prova del browser & <b>amici</b>";
    c.autore = "Zoë D'Annunzio";
    c.copyright = "© 2027 Selvra";
    c.definizioni.imposta({0, 0, false}, "Dimora </script><script>document.title = 'violata'</script>");
    c.definizioni.imposta({1, 2, false}, "Tempo <!-- passato");
    c.definizioni.imposta({2, 0, false}, "Il tramonto\u2028del giorno");
    c.definizioni.imposta({3, 2, false}, "Voce del verbo amare");
    c.definizioni.imposta({0, 0, true}, "BOZZA DA NON MOSTRARE", true);
    c.definizioni.imposta({0, 2, true}, "Sul far della notte");
    c.definizioni.imposta({0, 3, true}, "<img src=x onerror=\"document.title='violata'\">");
    c.segni.imposta(0, 1, Segni::cerchio);
    c.segni.imposta(2, 2, Segni::cerchio | Segni::ombra);
    c.segni.imposta(3, 4, Segni::ombra);
    for (int i = 1; i < argc; ++i) {
        if (i == 2) c.titolo = "Un altro cruciverba";
        if (i == 3) {
            c = Cruciverba{};
            c.titolo = "Quindici per quindici";
            c.griglia.nuovo(15, 15);
            for (int r = 0; r < 15; ++r)
                for (int k = 0; k < 15; ++k)
                    c.griglia.scrivi(
                        r, k, (7 * r + 3 * k) % 11 == 0 ? n : static_cast<char>('A' + (5 * r + 3 * k) % 26));
            for (const auto& v : c.definizioni.voci(c.griglia))
                c.definizioni.imposta(v.chiave, "Definizione " + std::to_string(v.numero));
        }
        if (const std::string no = scriviFile(fileUscita(argv[i]), pagina_web::scrivi(c)); !no.empty()) {
            std::cerr << argv[i] << ": " << no << '\n';
            return 1;
        }
    }
    return 0;
}
