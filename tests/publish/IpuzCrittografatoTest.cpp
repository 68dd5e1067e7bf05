// The crittografato in an ipuz file: written, read back the same, seen by other readers as a
// numbered crossword, and refused with the reason when its member does not fit the grid.
#include "publish/IpuzCrittografato.h"
#include "SchemaProva.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

namespace selvra {
namespace {

Crittografato esempio() {
    auto k = Crittografato::da(test::griglia({"CASALE", "O#ROSA", "NUOTI#"}), Crittografato::Ordine::Caso, 9,
                               nullptr);
    k->alterna(2);
    k->alterna(5);
    return *k;
}

TEST(IpuzCrittografato, ReadBackLosslessly) {
    const Crittografato k = esempio();
    Cruciverba c;
    std::string errore;
    const auto letto =
        ipuz_crittografato::leggi(ipuz_crittografato::scrivi(k, "Titolo", "Autrice"), &errore, &c);
    ASSERT_TRUE(letto) << errore;
    EXPECT_EQ(*letto, k);
    EXPECT_EQ(c.titolo, "Titolo");
    EXPECT_EQ(c.autore, "Autrice");
    EXPECT_TRUE(ipuz_crittografato::di(c));
    // Written again from what was read: the same text.
    EXPECT_EQ(ipuz_crittografato::scrivi(*letto, c.titolo, c.autore),
              ipuz_crittografato::scrivi(k, "Titolo", "Autrice"));
}

TEST(IpuzCrittografato, OtherReadersSeeACrosswordLabelledWithTheNumbers) {
    const Crittografato k = esempio();
    const std::string testo = ipuz_crittografato::scrivi(k);
    const auto j = nlohmann::json::parse(testo);
    EXPECT_EQ(j["kind"], nlohmann::json::array({"http://ipuz.org/crossword#1"}));
    EXPECT_EQ(j["puzzle"][0][0], k.numero(0, 0));
    EXPECT_EQ(j["puzzle"][1][1], "#");
    const int n = k.numero(0, 1);
    if (k.data(n)) {
        EXPECT_EQ(j["puzzle"][0][1],
                  (nlohmann::json{{"cell", n}, {"value", std::string(1, k.carattere(n))}}));
    }
    const auto c = ipuz::leggi(testo);
    ASSERT_TRUE(c);
    for (int r = 0; r < k.righe; ++r)
        EXPECT_EQ(c->griglia.schema[static_cast<std::size_t>(r)],
                  k.soluzione().schema[static_cast<std::size_t>(r)]);
    // A crossword of its own is no crittografato.
    Cruciverba semplice;
    semplice.griglia = k.soluzione();
    const auto altro = ipuz::leggi(ipuz::scrivi(semplice));
    ASSERT_TRUE(altro);
    EXPECT_FALSE(ipuz_crittografato::di(*altro));
    std::string errore;
    EXPECT_FALSE(ipuz_crittografato::da(*altro, &errore));
    EXPECT_EQ(errore, "Il file non è un cruciverba crittografato (manca il campo org.selvra:crittografato).");
}

TEST(IpuzCrittografato, AMemberThatDoesNotFitIsRefused) {
    const std::string buono = ipuz_crittografato::scrivi(esempio());
    const std::string guasto = "Il campo org.selvra:crittografato del file è guasto: ";
    const struct {
        std::function<void(nlohmann::json&)> cambia;
        std::string errore;
    } casi[] = {
        {[](nlohmann::json& m) { m = 3; }, guasto + "non è un oggetto."},
        {[](nlohmann::json& m) { m["numbers"].erase(0); },
         guasto + "i numeri non hanno le righe dello schema."},
        {[](nlohmann::json& m) { m["numbers"][1].erase(0); },
         guasto + "la riga 2 non ha le colonne dello schema."},
        {[](nlohmann::json& m) { m["numbers"][0][0] = "x"; },
         guasto + "la casella 1,1 non ha un numero da 0 a 26."},
        {[](nlohmann::json& m) { m["numbers"][0][0] = 0; }, guasto + "la casella 1,1 è bianca senza numero."},
        {[](nlohmann::json& m) { m["numbers"][1][1] = 1; }, guasto + "la casella 2,2 è nera con un numero."},
        {[](nlohmann::json& m) { m["numbers"][0][1] = m["numbers"][0][0]; },
         guasto + "il numero " + "X ha due lettere."},
        {[](nlohmann::json& m) { m["given"] = {40}; }, guasto + "le lettere date non sono numeri da 1 a 26."},
        {[](nlohmann::json& m) { m["given"] = "A"; }, guasto + "le lettere date non sono un elenco."},
        {[](nlohmann::json& m) { m["given"] = {12}; },
         "Le lettere date non sono numeri distinti della chiave."},
    };
    for (const auto& c : casi) {
        nlohmann::json j = nlohmann::json::parse(buono);
        c.cambia(j[ipuz_crittografato::campo]);
        std::string errore;
        EXPECT_FALSE(ipuz_crittografato::leggi(j.dump(), &errore));
        std::string atteso = c.errore;
        if (const auto x = atteso.find("X ha"); x != std::string::npos)
            atteso.replace(x, 1, std::to_string(j[ipuz_crittografato::campo]["numbers"][0][0].get<int>()));
        EXPECT_EQ(errore, atteso);
    }
}

} // namespace
} // namespace selvra
