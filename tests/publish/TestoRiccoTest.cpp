// The clue text's tags and entities, the clues as plain text, the pages' settings as an ipuz
// file keeps them.
#include "publish/TestoRicco.h"
#include "publish/ImpostazioniPagine.h"
#include "publish/Ipuz.h"
#include "publish/TestoDefinizioni.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace selvra {
namespace {

using testo_ricco::Tratto;

TEST(TestoRicco, EscapesTextAndKeepsTheTagsOfTheSubset) {
    const struct {
        std::string testo, ipuz;
    } casi[] = {
        {"Rossi & figli", "Rossi &amp; figli"},
        {"3 < 5 > 2", "3 &lt; 5 &gt; 2"},
        {"Lo è la <i>Divina Commedia</i>", "Lo è la <i>Divina Commedia</i>"},
        {"H<sub>2</sub>O, x<SUP>2</SUP>, <B>sì</B><br/>no",
         "H<sub>2</sub>O, x<SUP>2</SUP>, <B>sì</B><br/>no"},
        {"a <b", "a &lt;b"},
        {"<i class=x>no</i>", "&lt;i class=x&gt;no</i>"},
        {"<span>no</span>", "&lt;span&gt;no&lt;/span&gt;"},
        {"&amp; scritto", "&amp;amp; scritto"},
        {"", ""},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(testo_ricco::perIpuz(c.testo), c.ipuz) << c.testo;
        EXPECT_EQ(testo_ricco::daIpuz(c.ipuz), c.testo) << c.ipuz;
    }
}

// Files written before the escaping, and other tools' entities.
TEST(TestoRicco, ReadsEntitiesAndLeavesAStrayAmpersand) {
    const struct {
        std::string ipuz, testo;
    } casi[] = {
        {"R&B", "R&B"},
        {"AT&T; e poi", "AT&T; e poi"},
        {"&quot;Sì&quot; &apos;no&apos;", "\"Sì\" 'no'"},
        {"&#233;&#xE8;&#X1F600;", "éè\U0001F600"},
        {"a&nbsp;b", "a\u00A0b"},
        {"&#0; &#xD800; &#99999999; &#x; &;", "&#0; &#xD800; &#99999999; &#x; &;"},
        {"fine &amp", "fine &amp"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(testo_ricco::daIpuz(c.ipuz), c.testo) << c.ipuz;
}

TEST(TestoRicco, SplitsTheTextInRunsOfOneStyle) {
    auto corsivo = [](std::string t) { return Tratto{std::move(t), true}; };
    Tratto grassetto{"B", false, true};
    Tratto pedice{"2", false, false, false, false, true};
    Tratto apice{"2", false, false, false, false, false, true};
    const struct {
        std::string testo;
        std::vector<Tratto> tratti;
    } casi[] = {
        {"piano", {{"piano"}}},
        {"Lo è la <i>Divina</i> <em>Commedia</em>",
         {{"Lo è la "}, corsivo("Divina"), {" "}, corsivo("Commedia")}},
        {"<i>a<i>b</i>c</i>d", {corsivo("abc"), {"d"}}},
        {"A<b>B</b>", {{"A"}, grassetto}},
        {"H<sub>2</sub>O x<sup>2</sup>", {{"H"}, pedice, {"O x"}, apice}},
        {"uno<br>due<br/>tre", {{"uno due tre"}}},
        {"<big>grande</big> <small>piccolo</small>", {{"grande piccolo"}}},
        {"</i>chiuso prima", {{"chiuso prima"}}},
        {"<i></i>", {}},
        {"a <b", {{"a <b"}}},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(testo_ricco::tratti(c.testo), c.tratti) << c.testo;
        std::string tutto;
        for (const Tratto& t : c.tratti)
            tutto += t.testo;
        EXPECT_EQ(testo_ricco::semplice(c.testo), tutto) << c.testo;
    }
}

Cruciverba piccolo() {
    Cruciverba c;
    c.griglia.nuovo(3, 4);
    const std::string righe[] = {"CASA", std::string(3, Schema::nera) + "N", "RETE"};
    for (int r = 0; r < 3; ++r)
        c.griglia.schema[static_cast<std::size_t>(r)] = righe[r];
    c.definizioni.imposta({0, 0, false}, "Dimora, <i>abitazione</i>");
    c.definizioni.imposta({2, 0, false}, "Si tende  per\npescare & altro");
    return c;
}

TEST(TestoDefinizioni, ListsOrRunsInTheCluesOfEachDirection) {
    const Cruciverba c = piccolo();
    EXPECT_EQ(testo_definizioni::scrivi(c, false), "ORIZZONTALI\n"
                                                   "1. Dimora, abitazione\n"
                                                   "3. Si tende per pescare & altro\n"
                                                   "\n"
                                                   "VERTICALI\n"
                                                   "2. ...\n");
    EXPECT_EQ(testo_definizioni::scrivi(c, true),
              "ORIZZONTALI: 1. Dimora, abitazione - 3. Si tende per pescare & "
              "altro\n"
              "\n"
              "VERTICALI: 2. ...\n");
}

// A clue's '&' and '<' reach the file escaped, so that a player reading it as HTML shows
// them, and come back as they were; a tag of the subset stays a tag.
TEST(Ipuz, WritesClueTextAsHtmlAndReadsItBack) {
    const Cruciverba c = piccolo();
    const std::string testo = ipuz::scrivi(c);
    const auto j = nlohmann::json::parse(testo);
    EXPECT_EQ(j["clues"]["Across"][0][1], "Dimora, <i>abitazione</i>");
    EXPECT_EQ(j["clues"]["Across"][1][1], "Si tende  per\npescare &amp; altro");
    const auto letto = ipuz::leggi(testo);
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->definizioni.testo({2, 0, false}), "Si tende  per\npescare & altro");
    EXPECT_EQ(letto->definizioni.testo({0, 0, false}), "Dimora, <i>abitazione</i>");
    EXPECT_EQ(ipuz::scrivi(*letto), testo);
}

TEST(Ipuz, ReadsAFileWrittenBeforeTheEscaping) {
    std::string testo = ipuz::scrivi(piccolo());
    const auto dove = testo.find("&amp;");
    ASSERT_NE(dove, std::string::npos);
    testo.replace(dove, 5, "&");
    const auto letto = ipuz::leggi(testo);
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->definizioni.testo({2, 0, false}), "Si tende  per\npescare & altro");
}

TEST(Ipuz, KeepsThePagesSettings) {
    Cruciverba c = piccolo();
    EXPECT_EQ(ipuz::scrivi(c).find("org.selvra:pages"), std::string::npos);
    ImpostazioniPagine p;
    p.disposizione = ImpostazioniPagine::Disposizione::continua;
    p.carta = ImpostazioniPagine::Carta::Misura;
    p.larghezza = 230;
    p.altezza = 300;
    p.margine = 10;
    p.lato = 7.5;
    p.carattere = "DejaVu Serif";
    p.corpo = 8;
    p.grigio = true;
    c.pagine = p;
    const std::string testo = ipuz::scrivi(c);
    const auto j = nlohmann::json::parse(testo);
    EXPECT_EQ(j["org.selvra:pages"],
              nlohmann::json::parse(R"({"layout": "continua", "paper": "230x300", "margin": 10, "cell": 7.5,
                                        "font": "DejaVu Serif", "size": 8, "gray": true})"));
    const auto letto = ipuz::leggi(testo);
    ASSERT_TRUE(letto);
    ASSERT_TRUE(letto->pagine);
    EXPECT_EQ(*letto->pagine, p);
    EXPECT_TRUE(letto->conservato.empty());
    EXPECT_EQ(ipuz::scrivi(*letto), testo);
}

// A value of the wrong type or out of its range leaves its setting at the default.
TEST(ImpostazioniPagine, ReadsWhatIsValidAndLeavesTheRest) {
    const ImpostazioniPagine base;
    const struct {
        const char* json;
        ImpostazioniPagine atteso;
    } casi[] = {
        {R"({})", base},
        {R"([1, 2])", base},
        {R"({"layout": "a capo", "paper": "A3", "margin": "10", "cell": 2, "size": 40, "gray": 1})", base},
        {R"({"paper": "50x50"})", base},
        {R"({"paper": "a5", "margin": 60})",
         [] {
             ImpostazioniPagine p;
             p.carta = ImpostazioniPagine::Carta::A5;
             return p;
         }()},
        {R"({"paper": "Letter", "layout": "CONTINUA", "cell": 0})",
         [] {
             ImpostazioniPagine p;
             p.carta = ImpostazioniPagine::Carta::Letter;
             p.disposizione = ImpostazioniPagine::Disposizione::continua;
             return p;
         }()},
    };
    for (const auto& c : casi)
        EXPECT_EQ(impostazioni_pagine::daJson(c.json), c.atteso) << c.json;
}

TEST(ImpostazioniPagine, NamesAndChecksThePaper) {
    const struct {
        const char* nome;
        bool letto;
        double larghezza, altezza;
        const char* scritto;
    } casi[] = {
        {"A4", true, 210, 297, "A4"},
        {"a5", true, 148, 210, "A5"},
        {"LETTER", true, 215.9, 279.4, "Letter"},
        {"230x300", true, 230, 300, "230x300"},
        {"99.5x120", true, 99.5, 120, "99.5x120"},
        {"A3", false, 0, 0, ""},
        {"x300", false, 0, 0, ""},
        {"230x", false, 0, 0, ""},
        {"-5x300", false, 0, 0, ""},
    };
    for (const auto& c : casi) {
        const auto p = impostazioni_pagine::conCarta({}, c.nome);
        ASSERT_EQ(p.has_value(), c.letto) << c.nome;
        if (!p) continue;
        EXPECT_DOUBLE_EQ(p->larghezzaCarta(), c.larghezza) << c.nome;
        EXPECT_DOUBLE_EQ(p->altezzaCarta(), c.altezza) << c.nome;
        EXPECT_EQ(impostazioni_pagine::nomeCarta(*p), c.scritto) << c.nome;
    }
}

} // namespace
} // namespace selvra
