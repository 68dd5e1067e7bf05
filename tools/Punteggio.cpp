#include "Punteggio.h"

#include <algorithm>
#include <cmath>

namespace selvra::vocabolario {

namespace {

int logaritmico(std::uint32_t n, double base, double passo, int massimo) {
    if (n == 0) return 0;
    return std::min(massimo, static_cast<int>(std::lround(base + passo * std::log2(static_cast<double>(n)))));
}

} // namespace

int punteggio(const Indizi& i) {
    int p = 0;
    if (i.elenco) p += i.nome ? 14 : 8;
    if (i.voce) p += i.nome ? 4 : 8;
    if (i.elenco && i.voce) {
        p += 22;
    } else if (i.elenco && i.forma) {
        p += 10;
    } else if (i.forma && !i.voce) {
        p += i.modo == Modo::VerboRaro ? 4 : 8;
    }
    if (i.forma) {
        if (i.tesauroLemma) p += 3;
        p += logaritmico(i.corpusLemma, 6, 3, 22);
    }
    if (i.tesauro) p += 12;
    p += logaritmico(i.corpus, 22, 5, 45);
    if (i.breve) p = std::max(p, 60);
    return std::clamp(p, 1, 100);
}

} // namespace selvra::vocabolario
