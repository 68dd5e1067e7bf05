// The dictionaries the build ships, as the loader and the fill engine see them.
#include "CartellaTemporanea.h"
#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/LibreriaSelvdll.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace selvra {
namespace {

struct AscoltoRegistrato : CaricatoreDizionari::Ascolto {
    std::vector<std::string> fuoriOrdine, avvisi;
    void fuoriSequenza(const std::string& parola) override { fuoriOrdine.push_back(parola); }
    void avviso(const std::string& messaggio) override { avvisi.push_back(messaggio); }
};

TEST(DizionariSpediti, LoadSortedWithoutWarningsAndHoldOnlyCapitals) {
    test::CartellaTemporanea privata;
    test::Ambiente tmp{"SELVRA_TMPDIR", privata.percorso().string()};
    Dizionari d;
    LibreriaSelvdll libreria;
    AscoltoRegistrato ascolto;
    ASSERT_EQ(CaricatoreDizionari::carica(SELVRA_DIZIONARI_SPEDITI, d, libreria, ascolto),
              CaricatoreDizionari::Esito::Caricati);
    EXPECT_TRUE(ascolto.fuoriOrdine.empty()) << ascolto.fuoriOrdine.front();
    EXPECT_TRUE(ascolto.avvisi.empty()) << ascolto.avvisi.front();

    std::vector<std::string> nomi;
    for (int k = 1; k <= d.numero(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        nomi.push_back(d.nomeDiz[i]);
        const std::string& t = d.testoDiz[i];
        ASSERT_GE(t.size(), 2u) << d.nomeDiz[i];
        EXPECT_EQ(t.substr(t.size() - 2), "\r\n") << d.nomeDiz[i];
        std::string prima;
        for (std::size_t inizio = 0, fine; inizio < t.size(); inizio = fine + 2) {
            fine = t.find("\r\n", inizio);
            const std::string riga = t.substr(inizio, fine - inizio);
            // Packed lists keep their vowel-set marks; every plain list is A-Z only.
            const bool marcata = k <= 2 && riga.size() >= 2 && !vocaliDiMarca(riga.back()).empty();
            const std::string lettere = marcata ? riga.substr(0, riga.size() - 1) : riga;
            ASSERT_TRUE(!lettere.empty() && std::all_of(lettere.begin(), lettere.end(),
                                                        [](char c) { return c >= 'A' && c <= 'Z'; }))
                << d.nomeDiz[i] << ": " << riga;
            ASSERT_LT(prima, riga) << d.nomeDiz[i];
            prima = riga;
        }
    }
    // The inflected forms sit in a slot the searches and the fill engine read (1 to 6).
    const std::vector<std::string> attesi = {"base.diz", "encic.diz", "comuni.dic", "forme.dic"};
    EXPECT_EQ(nomi, attesi);
}

} // namespace
} // namespace selvra
