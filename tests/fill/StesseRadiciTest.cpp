// No two entries of one lemma in a fill or a free grid: grids whose only fill without the rule
// repeats a lemma, the words written by the setter counting, and the switch that allows them.
#include "DizionariProva.h"
#include "Riferimento.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/Radici.h"
#include "fill/Lessico.h"
#include "fill/Riempitore.h"
#include "fill/SchemaLibero.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using Esito = Riempitore::Esito;

const char* const radiciProva = "STO\tSTARE\nSTA\tSTARE\nSTATO\tSTATO STARE\nSIA\tESSERE\nAMA\tAMARE\n";

// The entries of a grid with the slots each is in, as (slot, letters).
std::vector<std::pair<std::string, std::string>> voci(const Schema& g) {
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& s : test::runs(g)) {
        std::string t;
        for (auto [i, j] : s.celle)
            t += g.cella(i, j);
        v.emplace_back(s.nome, t);
    }
    return v;
}

// Two entries of a filled grid that share a lemma, one of them at least the fill's; empty when
// none do.
std::string coppia(const Schema& prima, const Schema& dopo, const Radici& radici) {
    const auto a = voci(prima), b = voci(dopo);
    for (std::size_t i = 0; i < b.size(); ++i)
        for (std::size_t j = i + 1; j < b.size(); ++j) {
            const bool scritte = a[i].second == b[i].second && a[j].second == b[j].second;
            if (!scritte && b[i].second.size() > 1 && b[j].second.size() > 1 &&
                radici.condividono(b[i].second, b[j].second))
                return b[i].second + " " + b[j].second;
        }
    return {};
}

TEST(StesseRadici, AFillKeepsToOneEntryALemma) {
    Radici radici;
    ASSERT_EQ(radici.aggiungi(radiciProva), 0u);
    const std::vector<std::string> anello{"???", "?#?", "???"};
    const struct {
        std::vector<std::string> righe;
        std::vector<std::string> parole;
        Esito conRegola, senzaRegola;
    } casi[] = {
        // The ring's only fills put STO and STA together.
        {anello, {"STO", "STA", "ORA", "AMA"}, Esito::Impossibile, Esito::Riempito},
        // SIA scores less than STA, yet only it keeps the rule.
        {anello, {"STO", "STA", "ORA", "AMA", "SIA"}, Esito::Riempito, Esito::Riempito},
        {{"???#?????", "#########"}, {"STA", "STATO", "ERA"}, Esito::Riempito, Esito::Riempito},
        {{"???#?????", "#########"}, {"STA", "STATO"}, Esito::Impossibile, Esito::Riempito},
        // A written word counts: STATO is the only five letters.
        {{"STA#?????", "#########"}, {"STA", "STATO", "ERA"}, Esito::Impossibile, Esito::Riempito},
        // A written pair is the setter's: the fill goes on, but places no third.
        {{"STA#STATO#???", "#############"},
         {"STA", "STATO", "STO", "ERA"},
         Esito::Riempito,
         Esito::Riempito},
        {{"STA#STATO#???", "#############"}, {"STA", "STATO", "STO"}, Esito::Impossibile, Esito::Riempito},
        {{"STA#STATO", "#########"}, {"STA", "STATO"}, Esito::Riempito, Esito::Riempito},
    };
    for (const auto& c : casi) {
        const std::set<std::string> insieme(c.parole.begin(), c.parole.end());
        const Dizionari d = test::dizionari({c.parole});
        Punteggi p;
        std::string punti;
        for (const std::string& w : c.parole)
            punti += w + (w == "STA" ? "\t90\n" : "\t10\n");
        p.aggiungiPunteggi(punti);
        const Schema g = test::griglia(c.righe);
        for (const int sigle : {0, 2})
            for (const bool perLettere : {false, true}) {
                // Letter by letter: every word under the minimum, so only the fallback fills.
                const Lessico l(
                    d, [](int) { return true; }, sigle, Lessico::massimeLettere, &p, 0, nullptr, &radici);
                for (const bool stesse : {false, true})
                    for (const std::uint64_t seme : {0u, 1u, 2u, 3u}) {
                        Riempitore::Opzioni o;
                        o.seme = seme;
                        o.stesseRadici = stesse;
                        o.qualita = perLettere ? 30 : 0;
                        o.ripiego = perLettere;
                        o.vicina = seme % 2 == 1;
                        const auto r = Riempitore::riempi(l, g, o);
                        const std::string dove = c.righe[0] + " sigle " + std::to_string(sigle) +
                                                 (perLettere ? " letters" : " words") +
                                                 (stesse ? " allowed" : " rule") + " seed " +
                                                 std::to_string(seme);
                        ASSERT_EQ(r.esito, stesse ? c.senzaRegola : c.conRegola) << dove;
                        if (r.esito != Esito::Riempito) continue;
                        EXPECT_EQ(
                            test::difetti(g, r.griglia, insieme, sigle, 0, 0, g.nRighe - 1, g.nColonne - 1),
                            "")
                            << dove;
                        if (!stesse) {
                            EXPECT_EQ(coppia(g, r.griglia, radici), "") << dove;
                        }
                    }
            }
    }

    // Without lemmas, or with the switch on, the ring fills as it always did.
    const Dizionari d = test::dizionari({{"STO", "STA", "ORA", "AMA"}});
    const Lessico senza(
        d, [](int) { return true; }, 0);
    EXPECT_EQ(Riempitore::riempi(senza, test::griglia(anello), {}).esito, Esito::Riempito);
}

TEST(StesseRadici, AFreeGridKeepsToOneEntryALemma) {
    Radici radici;
    ASSERT_EQ(radici.aggiungi(radiciProva), 0u);
    const struct {
        std::vector<std::string> parole;
        Esito conRegola;
    } casi[] = {
        {{"STA", "STO"}, Esito::Impossibile}, // one black cell at most: STA#STO or STO#STA
        {{"STA", "STO", "ERA"}, Esito::Riempito},
    };
    for (const auto& c : casi) {
        const Dizionari d = test::dizionari({c.parole});
        const Lessico l(
            d, [](int) { return true; }, 0, Lessico::massimeLettere, nullptr, 0, nullptr, &radici);
        const Schema g = test::griglia({"???????"});
        for (const bool stesse : {false, true}) {
            SchemaLibero::Opzioni o;
            o.stesseRadici = stesse;
            o.tempo = std::chrono::milliseconds(20000);
            const auto r = SchemaLibero::componi(l, g, o);
            ASSERT_EQ(r.esito, stesse ? Esito::Riempito : c.conRegola) << c.parole.size() << " " << stesse;
            if (r.esito == Esito::Riempito && !stesse) {
                EXPECT_EQ(coppia(g, r.griglia, radici), "") << r.griglia.schema[0];
            }
        }
    }
}

} // namespace
} // namespace selvra
