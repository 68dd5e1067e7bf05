// The circled and shaded cells of the crossword being composed: a change the file must save,
// carried to the files and pages, kept or dropped with the rest by an open or a new grid.
#include "SchemaProva.h"
#include "document/Documento.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

constexpr std::uint8_t cerchio = Segni::cerchio, ombra = Segni::ombra;

TEST(SegniDocumento, AMarkIsAnUnsavedChangeOutsideTheChangeMemory) {
    const struct {
        const char* nome;
        std::uint8_t prima; // the cell's marks when saved
        std::uint8_t dopo;
        bool cambiato;
    } casi[] = {
        {"a circle", 0, cerchio, true},
        {"a shade over a circle", cerchio, cerchio | ombra, true},
        {"a circle taken away", cerchio, 0, true},
        {"the same marks", ombra, ombra, false},
        {"nothing on nothing", 0, 0, false},
        {"bits that are no mark", 0, 4, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Cruciverba letto{test::griglia({"AB", "C?"}), {}, "", ""};
        letto.segni.imposta(1, 1, c.prima);
        Documento d;
        d.apri(letto, "segni.ipuz");
        ASSERT_FALSE(d.modificato());
        EXPECT_EQ(d.impostaSegno(1, 1, c.dopo), c.cambiato);
        EXPECT_EQ(d.modificato(), c.cambiato);
        EXPECT_EQ(d.posizione(), 0) << "no record in the change memory";
        EXPECT_EQ(d.segni().segno(1, 1), c.cambiato ? c.dopo : c.prima);
        EXPECT_EQ(d.cruciverba().segni, d.segni()) << "the files and pages get them";
        EXPECT_EQ(d.oltreLoSchema(), !d.segni().vuoti()) << "a .svr file cannot hold them";
    }
}

TEST(SegniDocumento, GridChangesAndTheirUndoLeaveTheMarks) {
    Documento d;
    d.nuovo(2, 2);
    d.impostaSegno(0, 0, cerchio);
    d.iniziaGruppo();
    d.scrivi(0, 0, Schema::nera);
    d.scrivi(0, 0, 'A');
    Documento::Toccate toccate;
    ASSERT_TRUE(d.annulla(toccate));
    EXPECT_EQ(d.segni().segno(0, 0), cerchio);
    d.nuovo(3, 3);
    EXPECT_TRUE(d.segni().vuoti()) << "a new grid has no marks";
    EXPECT_FALSE(d.oltreLoSchema());
}

} // namespace
} // namespace selvra
