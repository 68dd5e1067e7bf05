// The length modifiers on the request.
#include "search/Richiesta.h"

#include <gtest/gtest.h>

namespace selvra {
namespace {

// Checks changes to the length of a request, built by nuova with one text in richiesta, richMax
// and testom. The modifiers rewrite the Richiesta in place and return a Rifiuto, Nessuno on
// success. Steps in a test share one object, so later expectations depend on the calls before
// them.
Richiesta nuova(const char* q, const char* testa = "", const char* coda = "") {
    Richiesta r;
    r.richiesta = r.richMax = r.testom = q;
    r.liberaTesta = testa;
    r.liberaCoda = coda;
    return r;
}

TEST(Richiesta, FreeTail) {
    Richiesta r = nuova("CA??");
    EXPECT_EQ(liberaCoda(r), Rifiuto::Nessuno);
    EXPECT_EQ(r.richiesta, "CA*");
    EXPECT_EQ(r.liberaCoda, "??");
    EXPECT_EQ(liberaCoda(r), Rifiuto::GiaAttivata);
    EXPECT_EQ(controlloLiberaTesta(r), Rifiuto::RichiestaErrata);
    EXPECT_EQ(controlloAccorciaInizio(r), Rifiuto::RichiestaErrata);

    // One final empty cell, no cell left before the pair, or a final letter: each is refused, and
    // the request stays as it was.
    for (const char* q : {"CAS?", "C?", "??", "?A"}) {
        Richiesta s = nuova(q);
        EXPECT_EQ(liberaCoda(s), Rifiuto::RichiestaErrata) << q;
        EXPECT_EQ(s.richiesta, q);
    }
    // The first of three empty cells stays before the star, so no letter is needed.
    Richiesta tutte = nuova("???");
    EXPECT_EQ(liberaCoda(tutte), Rifiuto::Nessuno);
    EXPECT_EQ(tutte.richiesta, "?*");
    EXPECT_EQ(tutte.liberaCoda, "??");
}

TEST(Richiesta, FreeHead) {
    Richiesta r = nuova("??AB");
    EXPECT_EQ(liberaTesta(r), Rifiuto::Nessuno);
    EXPECT_EQ(r.richiesta, "*AB");
    EXPECT_EQ(r.liberaTesta, "??");
    EXPECT_EQ(liberaTesta(r), Rifiuto::GiaAttivata);
    EXPECT_EQ(controlloLiberaCoda(r), Rifiuto::NonPossibile);
    EXPECT_EQ(controlloAccorciaFine(r), Rifiuto::NonPossibile);
    for (const char* q : {"?A?", "A??", "??"}) {
        Richiesta s = nuova(q);
        EXPECT_EQ(liberaTesta(s), Rifiuto::RichiestaErrata) << q;
    }
}

TEST(Richiesta, Shortening) {
    Richiesta r = nuova("?A?");
    EXPECT_EQ(accorciaInizio(r), Rifiuto::Nessuno);
    EXPECT_EQ(r.richiesta, "A?");
    EXPECT_EQ(r.testom, "A?");
    EXPECT_EQ(r.richMax, "A?");
    EXPECT_EQ(accorciaInizio(r), Rifiuto::NonPossibile);

    // Shortening a free tail drops the star and the whole tail at once, and raises the flag.
    Richiesta coda = nuova("CA*", "", "??");
    bool fineDaLunghezza = false;
    EXPECT_EQ(accorciaFine(coda, fineDaLunghezza), Rifiuto::Nessuno);
    EXPECT_EQ(coda.richiesta, "CA");
    EXPECT_TRUE(coda.liberaCoda.empty());
    EXPECT_TRUE(fineDaLunghezza);

    Richiesta testa = nuova("*AB", "??");
    EXPECT_EQ(accorciaInizio(testa), Rifiuto::Nessuno);
    EXPECT_EQ(testa.richiesta, "AB");
    EXPECT_TRUE(testa.liberaTesta.empty());

    // The flag is still true from the free tail above, so an ordinary one-cell cut must clear it.
    Richiesta vuota = nuova("C??");
    EXPECT_EQ(accorciaFine(vuota, fineDaLunghezza), Rifiuto::Nessuno);
    EXPECT_EQ(vuota.richiesta, "C?");
    EXPECT_FALSE(fineDaLunghezza);
}

TEST(Richiesta, JollyPosition) {
    // Positions count from one and 0 means none; a leading star is passed over, a final one
    // counts.
    EXPECT_EQ(posizioneJolly("CA?S?"), 3);
    EXPECT_EQ(posizioneJolly("CA*"), 3);
    EXPECT_EQ(posizioneJolly("*A?"), 3);
    EXPECT_EQ(posizioneJolly("CASA"), 0);
}

} // namespace
} // namespace selvra
