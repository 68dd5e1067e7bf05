// The circled and shaded cells of ipuz files: read from the cells' styles as other tools write
// them, written as styles other players show, a file's own styles given back unchanged.
#include "SchemaProva.h"
#include "publish/Ipuz.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace selvra {
namespace {

using nlohmann::json;

std::string fixture(const char* nome) {
    std::ifstream f(std::string(SELVRA_PUBLISH_FIXTURES) + "/" + nome, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A 3 x 2 file whose first cell has `stile`, with the file's "styles" given.
std::string conStile(const std::string& stile, const std::string& stili = "{}") {
    return R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
               "dimensions": {"width": 3, "height": 2}, "styles": )" +
           stili + R"(, "puzzle": [[{"cell": 1, "style": )" + stile + R"(}, 2, "#"], [3, 0, 0]],
               "solution": [["C", "A", "#"], ["O", "R", "E"]], "clues": {"Across": [[1, "Sigla"]]}})";
}

// Every marked cell as "row,column:marks".
std::vector<std::string> segnate(const Segni& s) {
    std::vector<std::string> v;
    for (const auto& [cella, segno] : s.tutti())
        v.push_back(std::to_string(cella.first) + "," + std::to_string(cella.second) + ":" +
                    std::to_string(segno));
    return v;
}

constexpr std::uint8_t cerchio = Segni::cerchio, ombra = Segni::ombra;

TEST(SegniIpuz, ReadsTheMarksOfACellStyle) {
    const std::string nominati = R"({"tondo": {"shapebg": "circle"}, "scuro": {"color": "404040"},
                                     "vuoto": "circle"})";
    const struct {
        const char* nome;
        std::string stile;
        std::uint8_t atteso;
    } casi[] = {
        {"a circle", R"({"shapebg": "circle"})", cerchio},
        {"a circle in capitals", R"({"shapebg": "CIRCLE"})", cerchio},
        {"another shape", R"({"shapebg": "square"})", 0},
        {"a colour, whatever it is", R"({"color": "FF0000"})", ombra},
        {"a colour as a number", R"({"color": 3})", ombra},
        {"a highlight", R"({"highlight": true})", ombra},
        {"no highlight", R"({"highlight": false})", 0},
        {"both", R"({"shapebg": "circle", "color": "DCDCDC", "border": 1})", cerchio | ombra},
        {"a named circle", R"("tondo")", cerchio},
        {"a named shade", R"("scuro")", ombra},
        {"a name not among the styles", R"("nessuno")", 0},
        {"a name whose entry is no object", R"("vuoto")", 0},
        {"no style but a number", "7", 0},
        {"other members only", R"({"divided": "-", "label": "x"})", 0},
    };
    for (const auto& c : casi) {
        std::string errore;
        const auto letto = ipuz::leggi(conStile(c.stile, nominati), &errore);
        ASSERT_TRUE(letto.has_value()) << c.nome << ": " << errore;
        EXPECT_EQ(letto->segni.segno(0, 0), c.atteso) << c.nome;
        EXPECT_EQ(letto->segni.tutti().size(), c.atteso ? 1U : 0U) << c.nome;
    }
}

// The marks set by the setter, written as styles a player that knows only the format shows.
TEST(SegniIpuz, WritesMarksAsStylesOtherPlayersShow) {
    Cruciverba cv;
    cv.griglia = test::griglia({"CA#", "ORE"});
    cv.segni.imposta(0, 0, cerchio);
    cv.segni.imposta(1, 1, ombra);
    cv.segni.imposta(1, 2, cerchio | ombra);
    cv.segni.imposta(0, 2, cerchio); // a black cell: no style
    const json j = json::parse(ipuz::scrivi(cv));
    EXPECT_EQ(j["puzzle"][0][0], json::parse(R"({"cell": 1, "style": {"shapebg": "circle"}})"));
    EXPECT_EQ(j["puzzle"][0][1], 2);
    EXPECT_EQ(j["puzzle"][0][2], "#");
    EXPECT_EQ(j["puzzle"][1][1], json::parse(R"({"cell": 0, "style": {"color": "DCDCDC"}})"));
    EXPECT_EQ(j["puzzle"][1][2],
              json::parse(R"({"cell": 0, "style": {"shapebg": "circle", "color": "DCDCDC"}})"));
    EXPECT_EQ(j["solution"][0][0], "C") << "the letters stay in the solution";

    const auto letto = ipuz::leggi(ipuz::scrivi(cv));
    ASSERT_TRUE(letto.has_value());
    EXPECT_EQ(segnate(letto->segni), (std::vector<std::string>{"0,0:1", "1,1:2", "1,2:3"}));
    EXPECT_EQ(ipuz::scrivi(*letto), ipuz::scrivi(cv)) << "a second save writes the same";
}

// A file's own style comes back as it was while the cell keeps the marks it showed; a mark
// changed changes only its members.
TEST(SegniIpuz, GivesTheFileStylesBackWhileTheMarksStay) {
    const std::string nominati = R"({"tondo": {"shapebg": "circle", "colortext": "800000"}})";
    const struct {
        const char* nome;
        std::string stile;
        std::uint8_t segno; // the cell's marks before the save
        json atteso;        // the cell written
    } casi[] = {
        {"a name kept", R"("tondo")", cerchio, json::parse(R"({"cell": 1, "style": "tondo"})")},
        {"an object kept", R"({"color": "FF0000", "border": 2})", ombra,
         json::parse(R"({"cell": 1, "style": {"color": "FF0000", "border": 2}})")},
        {"a style without marks kept", R"({"divided": "/"})", 0,
         json::parse(R"({"cell": 1, "style": {"divided": "/"}})")},
        {"a shade taken away", R"({"color": "FF0000", "highlight": true, "border": 2})", 0,
         json::parse(R"({"cell": 1, "style": {"border": 2}})")},
        {"the only member taken away", R"({"shapebg": "circle"})", 0, json(1)},
        {"a named circle shaded too", R"("tondo")", cerchio | ombra,
         json::parse(
             R"({"cell": 1, "style": {"shapebg": "circle", "colortext": "800000", "color": "DCDCDC"}})")},
        {"a named circle taken away", R"("tondo")", 0,
         json::parse(R"({"cell": 1, "style": {"colortext": "800000"}})")},
        {"a circle added to a shade", R"({"color": "FF0000"})", cerchio | ombra,
         json::parse(R"({"cell": 1, "style": {"shapebg": "circle", "color": "FF0000"}})")},
        {"a name not among the styles, marked", R"("nessuno")", cerchio,
         json::parse(R"({"cell": 1, "style": {"shapebg": "circle"}})")},
    };
    for (const auto& c : casi) {
        std::string errore;
        auto letto = ipuz::leggi(conStile(c.stile, nominati), &errore);
        ASSERT_TRUE(letto.has_value()) << c.nome << ": " << errore;
        letto->segni.imposta(0, 0, c.segno);
        const json j = json::parse(ipuz::scrivi(*letto));
        EXPECT_EQ(j["puzzle"][0][0], c.atteso) << c.nome;
        EXPECT_EQ(j["styles"], json::parse(nominati)) << c.nome << ": the file's styles stay";
        const auto riletto = ipuz::leggi(j.dump());
        ASSERT_TRUE(riletto.has_value()) << c.nome;
        EXPECT_EQ(riletto->segni.segno(0, 0), c.segno) << c.nome;
    }
}

// A file written by another program, its marks all in named styles of its own.
TEST(SegniIpuz, ReadsTheNamedStylesOfAnotherProgram) {
    const std::string testo = fixture("stili-nominati.ipuz");
    std::string errore;
    const auto letto = ipuz::leggi(testo, &errore);
    ASSERT_TRUE(letto.has_value()) << errore;
    EXPECT_EQ(segnate(letto->segni), (std::vector<std::string>{"0,0:1", "0,4:2", "1,1:3", "2,0:2", "3,4:3"}));
    // Saved untouched, every cell is written as the file had it.
    const json originale = json::parse(testo);
    const json salvato = json::parse(ipuz::scrivi(*letto));
    EXPECT_EQ(salvato["puzzle"], originale["puzzle"]);
    EXPECT_EQ(salvato["styles"], originale["styles"]);
    // A circle taken off the named style of both: its shade stays in the file's colour.
    Cruciverba cambiato = *letto;
    cambiato.segni.imposta(1, 1, ombra);
    const json dopo = json::parse(ipuz::scrivi(cambiato));
    EXPECT_EQ(dopo["puzzle"][1][1], json::parse(R"({"cell": 0, "style": {"color": "FFE0A0"}})"));
    EXPECT_EQ(dopo["puzzle"][0][0], originale["puzzle"][0][0]);
}

} // namespace
} // namespace selvra
