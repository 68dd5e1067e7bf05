// The web page to solve a crossword in: its data, and that no clue can break out of the page's
// script. The page's behaviour in a browser is tested by tests/web.
#include "publish/PaginaWeb.h"
#include "SchemaProva.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace selvra {
namespace {

using nlohmann::json;
using test::griglia;

TEST(PaginaWeb, EscapesWhatCouldEndTheScriptOrStartMarkup) {
    struct Caso {
        const char* nome;
        std::string json;
        std::string atteso;
    };
    const std::vector<Caso> casi = {
        {"the end of the element", R"("</script>")", R"("\u003c/script\u003e")"},
        {"upper case too", R"("</SCRIPT >")", R"("\u003c/SCRIPT \u003e")"},
        {"a comment's start", R"("<!--")", R"("\u003c!--")"},
        {"a comment's end", R"("-->")", R"("--\u003e")"},
        {"an entity", R"("&amp;")", R"("\u0026amp;")"},
        {"the line separator", "\"a\xE2\x80\xA8z\"", R"("a\u2028z")"},
        {"the paragraph separator", "\"a\xE2\x80\xA9z\"", R"("a\u2029z")"},
        {"other characters as they are", "\"\xC3\xA8 \xE2\x80\xA6 \xE2\x80\xA7 \\\" '\"",
         "\"\xC3\xA8 \xE2\x80\xA6 \xE2\x80\xA7 \\\" '\""},
        {"a sequence cut short", "\"\xE2\x80", "\"\xE2\x80"},
        {"nothing", "", ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(pagina_web::perScript(c.json), c.atteso) << c.nome;
}

Cruciverba prova() {
    Cruciverba c;
    c.griglia = griglia({"CASA#", "O#?MO", "SE??#"});
    c.titolo = "Prova <b>";
    c.autore = "Zoë";
    c.definizioni.imposta({0, 0, false}, "Dimora");
    c.definizioni.imposta({0, 0, true}, "Bozza del tesauro", true);
    c.definizioni.imposta({1, 2, false}, "Lo usa il pescatore");
    c.segni.imposta(0, 1, Segni::cerchio);
    c.segni.imposta(2, 2, Segni::cerchio | Segni::ombra);
    return c;
}

TEST(PaginaWeb, DataHoldTheCellsTheMarksAndTheCluesButNoDraft) {
    Cruciverba c = prova();
    c.griglia.scrivi(1, 4, '\xE8'); // a Latin-1 byte of the grid
    const json d = json::parse(pagina_web::dati(c));
    EXPECT_EQ(d["titolo"], "Prova <b>");
    EXPECT_EQ(d["autore"], "Zoë");
    EXPECT_EQ(d["righe"], 3);
    EXPECT_EQ(d["colonne"], 5);
    EXPECT_EQ(d["celle"][0], json::parse(R"(["C", "A", "S", "A", null])"));
    EXPECT_EQ(d["celle"][1], json::parse(R"(["O", null, "", "M", "è"])"));
    EXPECT_EQ(d["segni"], json::parse("[[0, 1, 1], [2, 2, 3]]"));
    EXPECT_EQ(d["orizzontali"], json::parse(R"([{"n": 1, "r": 0, "c": 0, "l": 4, "t": "Dimora"},
                                                {"n": 4, "r": 1, "c": 2, "l": 3, "t": "Lo usa il pescatore"},
                                                {"n": 5, "r": 2, "c": 0, "l": 4, "t": ""}])"));
    // The draft is left out: the solver sees no clue rather than the thesaurus's guess.
    EXPECT_EQ(d["verticali"][0], json::parse(R"({"n": 1, "r": 0, "c": 0, "l": 3, "t": ""})"));
    EXPECT_EQ(d["verticali"].size(), 3U);
}

TEST(PaginaWeb, AMarkOnABlackCellIsLeftOut) {
    Cruciverba c = prova();
    c.segni.imposta(0, 4, Segni::cerchio);
    EXPECT_EQ(json::parse(pagina_web::dati(c))["segni"], json::parse("[[0, 1, 1], [2, 2, 3]]"));
}

TEST(PaginaWeb, TheHashNamesTheCrosswordAsItIs) {
    const auto impronta = [](const Cruciverba& c) {
        return json::parse(pagina_web::dati(c))["impronta"].get<std::string>();
    };
    const std::string prima = impronta(prova());
    EXPECT_EQ(prima.size(), 16U);
    EXPECT_EQ(prima.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(impronta(prova()), prima);
    struct Caso {
        const char* nome;
        void (*cambia)(Cruciverba&);
    };
    const std::vector<Caso> casi = {
        {"a letter", [](Cruciverba& c) { c.griglia.scrivi(0, 0, 'K'); }},
        {"a clue",
         [](Cruciverba& c) {
             c.definizioni.imposta({0, 0, false}, "Casa");
         }},
        {"the title", [](Cruciverba& c) { c.titolo = "Altro"; }},
        {"a black cell", [](Cruciverba& c) { c.griglia.scrivi(1, 1, 'X'); }},
    };
    for (const Caso& caso : casi) {
        Cruciverba c = prova();
        caso.cambia(c);
        EXPECT_NE(impronta(c), prima) << caso.nome;
    }
}

// The text of the page's data element, up to the first end of a script after it.
std::string datiNellaPagina(const std::string& pagina) {
    const std::string apertura = R"(<script id="dati-cruciverba" type="application/json">)";
    const auto inizio = pagina.find(apertura);
    if (inizio == std::string::npos) return {};
    const auto primo = inizio + apertura.size();
    return pagina.substr(primo, pagina.find("</script", primo) - primo);
}

TEST(PaginaWeb, NoClueOrTitleEndsThePagesDataOrBecomesMarkup) {
    const std::vector<std::string> ostili = {
        "</script><script>alert(1)</script>",   "</SCRIPT>",           "<!-- <script>",       "]]> --> &lt;",
        "riga\xE2\x80\xA8separata\xE2\x80\xA9", "@@DATI_CRUCIVERBA@@", "non UTF-8: \xFF\xFE",
    };
    for (const std::string& ostile : ostili) {
        Cruciverba c = prova();
        c.titolo = ostile;
        c.note = ostile;
        c.definizioni.imposta({1, 2, false}, ostile);
        const std::string pagina = pagina_web::scrivi(c);
        const std::string dati = datiNellaPagina(pagina);
        ASSERT_FALSE(dati.empty()) << ostile;
        EXPECT_EQ(dati.find_first_of("<>&"), std::string::npos) << ostile;
        EXPECT_EQ(dati.find("\xE2\x80\xA8"), std::string::npos) << ostile;
        // The data read back are the crossword's, every text whole.
        const json d = json::parse(dati);
        EXPECT_EQ(d, json::parse(pagina_web::dati(c))) << ostile;
        if (ostile.find('\xFF') == std::string::npos) {
            EXPECT_EQ(d["titolo"], ostile);
            EXPECT_EQ(d["orizzontali"][1]["t"], ostile);
        } else
            EXPECT_EQ(d["titolo"], "non UTF-8: \xEF\xBF\xBD\xEF\xBF\xBD");
        // The page around them is the same whatever they hold.
        EXPECT_EQ(pagina.size() - dati.size(),
                  pagina_web::scrivi(prova()).size() - datiNellaPagina(pagina_web::scrivi(prova())).size())
            << ostile;
    }
}

TEST(PaginaWeb, ThePageIsWholeItalianAndNeedsNoNetwork) {
    const std::string pagina = pagina_web::scrivi(prova());
    EXPECT_EQ(pagina.rfind("<!DOCTYPE html>", 0), 0U);
    EXPECT_NE(pagina.find(R"(<html lang="it">)"), std::string::npos);
    EXPECT_NE(pagina.find("</html>"), std::string::npos);
    EXPECT_EQ(pagina.find("@@DATI_CRUCIVERBA@@"), std::string::npos);
    for (const char* pulsante :
         {"Controlla Lettera", "Controlla Parola", "Controlla Schema", "Rivela Lettera", "Rivela Parola",
          "Rivela Schema", "Azzera", "ORIZZONTALI", "VERTICALI"})
        EXPECT_NE(pagina.find(pulsante), std::string::npos) << pulsante;
    for (const char* rete : {"http:", "https:", "//cdn", " src=", "@import", "url("})
        EXPECT_EQ(pagina.find(rete), std::string::npos) << rete;
}

} // namespace
} // namespace selvra
