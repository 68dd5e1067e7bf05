// The stored index of the words on any bytes: refused with a reason, or read and used (every
// word, every lemma's words, the letters of a grid and a short fill) without a read out of
// bounds. The first byte chooses: odd, the bytes are the file as they come; even, they are the
// body after a header made right, so that the body's own checks are what the input meets.
#include "SchemaProva.h"
#include "dictionaries/Punteggi.h"
#include "fill/IndiceLessico.h"
#include "fill/Lettere.h"
#include "fill/Riempitore.h"
#include "sistema/Impronta.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    if (n == 0) return 0;
    std::string file;
    if (dati[0] % 2) {
        file.assign(reinterpret_cast<const char*>(dati + 1), n - 1);
    } else {
        file.assign(IndiceLessico::testata, '\0');
        file.append(reinterpret_cast<const char*>(dati + 1), n - 1);
        std::memcpy(file.data(), IndiceLessico::magia.data(), IndiceLessico::magia.size());
        const std::uint32_t v = IndiceLessico::versione;
        std::memcpy(file.data() + 8, &v, 4);
        const std::uint64_t dimensione = file.size();
        std::memcpy(file.data() + 16, &dimensione, 8);
        const std::uint64_t h =
            impronta(file.data() + IndiceLessico::testata, file.size() - IndiceLessico::testata);
        std::memcpy(file.data() + 24, &h, 8);
    }
    // Aligned as a mapping is.
    auto copia = std::make_shared<std::vector<std::uint64_t>>(file.size() / 8 + 1);
    std::memcpy(copia->data(), file.data(), file.size());
    std::string motivo;
    const auto indice = IndiceLessico::leggi(
        std::string_view(reinterpret_cast<const char*>(copia->data()), file.size()), copia, motivo);
    if (!indice) {
        if (motivo.empty()) std::abort();
        return 0;
    }
    const Lessico l = indice->lessico(Lessico::massimeSigle, true);
    for (int lun = Lessico::minimaLunghezza; lun <= Lessico::massimaLunghezza; ++lun) {
        const Lessico::Gruppo& g = l.parole(lun);
        for (int w = 0; w < g.quante; ++w) {
            if (l.punteggio(g.parola(w)) > Punteggi::massimo) std::abort();
            for (const std::uint32_t r : g.radici(w))
                for (const Lessico::Parente& p : l.parenti(r))
                    if (l.parole(p.lunghezza).parola(p.parola).size() !=
                        static_cast<std::size_t>(p.lunghezza))
                        std::abort();
        }
    }
    const Schema griglia = test::griglia({"????", "?#??", "????"});
    const Lettere lettere(l, griglia);
    (void)lettere.bloccati();
    Riempitore::Opzioni o;
    o.fili = 1;
    o.tempo = std::chrono::milliseconds(50);
    Riempitore::riempi(l, griglia, o);
    return 0;
}
