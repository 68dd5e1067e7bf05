// riempi and libero keep to one entry a lemma, from radici.txt or else lemmi.txt, unless
// --stesse-radici; a damaged radici.txt is said and passed over.
#include "CartellaTemporanea.h"
#include "ComandoProva.h"
#include "Impacca.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

using test::svr;

class RadiciCli : public test::ProvaCli {
  protected:
    void SetUp() override {
        cartella.scrivi("base.diz", impacca("AMA\nORA\nSTA\nSTO\n").codici);
        // Every fill of the ring puts STO and STA together; so does the row, its one black cell
        // placed (STA#STO).
        lavoro.scrivi("anello.svr", svr({"???", "?#?", "???"}));
        lavoro.scrivi("riga.svr", svr({"ST????O", "#######"}));
    }
};

TEST_F(RadiciCli, OneEntryALemmaUnlessAsked) {
    const std::string radici = "STA\tSTARE\nSTO\tSTARE\n";
    const std::string lemmi = "STA\tSTARE\tpresente\nSTO\tSTARE\tpresente\n";
    const struct {
        const char* radici; // nullptr: no file
        const char* lemmi;
        std::string argomenti;
        int codice;
        std::string errore; // the start of stderr
    } casi[] = {
        {radici.c_str(), nullptr, "riempi " + in("anello.svr"), 4, "1 Verticale: nessuna parola"},
        {radici.c_str(), nullptr, "riempi " + in("anello.svr") + " --stesse-radici", 0, "Riempito"},
        {nullptr, lemmi.c_str(), "riempi " + in("anello.svr"), 4, "1 Verticale: nessuna parola"},
        {nullptr, nullptr, "riempi " + in("anello.svr"), 0, "Riempito"},
        // Damaged: said, and lemmi.txt stands in.
        {"\x01\x02\x03\n\x04\n", lemmi.c_str(), "riempi " + in("anello.svr"), 4,
         "radici.txt danneggiato: nessuna riga valida su 2, il file è ignorato\n"
         "1 Verticale: nessuna parola"},
        {"STA\tSTARE\nSTO\tSTARE\nSTO STARE\n", nullptr, "riempi " + in("anello.svr"), 4,
         "radici.txt: 1 righe non valide ignorate\n1 Verticale: nessuna parola"},
        {radici.c_str(), nullptr, "libero " + in("riga.svr") + " --nere 58 --affiancate", 4,
         "Nessuno schema con al massimo il 58 %"},
        {radici.c_str(), nullptr, "libero " + in("riga.svr") + " --nere 58 --affiancate --stesse-radici", 0,
         "Composto"},
        // The live letters ignore the rule: the switch is no option of theirs.
        {radici.c_str(), nullptr, "lettere " + in("anello.svr") + " --stesse-radici", 2, "selvra: "},
    };
    for (const auto& c : casi) {
        std::filesystem::remove(cartella / "radici.txt");
        std::filesystem::remove(cartella / "lemmi.txt");
        if (c.radici) cartella.scrivi("radici.txt", c.radici);
        if (c.lemmi) cartella.scrivi("lemmi.txt", c.lemmi);
        const auto u = esegui(c.argomenti + " --sigle 0 --tempo 20");
        EXPECT_EQ(u.codice, c.codice) << c.argomenti << "\n" << u.testo;
        std::string errore = u.testo.substr(u.testo.find('|') + 1);
        if (errore.rfind(test::senzaStile, 0) == 0) errore.erase(0, test::senzaStile.size());
        // Each case changes the lemmas of the folder: the stored index is rebuilt, and says so
        // once the words are built.
        if (const auto i = errore.find("Indice delle parole rifatto: "); i != std::string::npos)
            errore.erase(i, errore.find('\n', i) + 1 - i);
        EXPECT_EQ(errore.substr(0, c.errore.size()), c.errore) << c.argomenti << "\n" << u.testo;
    }
}

} // namespace
} // namespace selvra
