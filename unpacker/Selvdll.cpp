// SELVDLL: turns a packed dictionary into a plain word list.
//
//   MYFUNC(2)     "encic.diz" -> <private folder>/encic.<process id>
//   MYFUNC(other) "base.diz"  -> <private folder>/base.<process id>
//
// The packed file is read from the current directory into one fixed work area and decoded
// backwards from its last code, the text growing down from the top of the area over the
// codes already read; then it is moved to the bottom and written less its last byte.
// Results: 0 written; 1 the packed file cannot be opened; 2 it is over 400000 bytes;
// 3 its text would not fit the area; 4 it holds a code outside the format (250-254);
// 9 the plain file cannot be created or written. On any result but 0 nothing is left
// behind. No allocation for the data: the area and the pair table are all there is.

#include "CartellaPrivata.h"
#include "TabellaCoppie.h"

#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr long dimensioneArea = 660000;
constexpr long massimoCompresso = 400000;
unsigned char area[dimensioneArea];

// What each code produces: its length (0 for the codes outside the format) and its bytes.
struct Codici {
    unsigned char lunghezza[256];
    unsigned char primo[256];
    unsigned char secondo[256];
};

constexpr Codici costruisciCodici() {
    Codici t{};
    for (int c = 0; c < 256; ++c) {
        if (c <= 96) {
            t.lunghezza[c] = 1;
            t.primo[c] = t.secondo[c] = static_cast<unsigned char>(c);
        } else if (c == selvra::codiceFineRiga) {
            t.lunghezza[c] = 2;
            t.primo[c] = 13;
            t.secondo[c] = 10;
        } else if (c < selvra::primoCodiceCoppia + selvra::numeroCoppie) {
            t.lunghezza[c] = 2;
            t.primo[c] = static_cast<unsigned char>(selvra::tabellaCoppie[c - selvra::primoCodiceCoppia][0]);
            t.secondo[c] =
                static_cast<unsigned char>(selvra::tabellaCoppie[c - selvra::primoCodiceCoppia][1]);
        }
    }
    return t;
}
constexpr Codici codici = costruisciCodici();

// Reads the whole file, up to one byte more than the format allows; a read error ends
// the reading with what came before it.
long leggi(int fd, unsigned char* dove, long massimo) {
    long letti = 0;
    while (letti < massimo) {
        const ssize_t n = ::read(fd, dove + letti, static_cast<size_t>(massimo - letti));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        letti += n;
    }
    return letti;
}

bool scriviTutto(int fd, const unsigned char* da, long quanti) {
    while (quanti > 0) {
        const ssize_t n = ::write(fd, da, static_cast<size_t>(quanti));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        da += n;
        quanti -= n;
    }
    return true;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int MYFUNC(int selettore) {
    const char* ingresso = selettore == 2 ? "encic.diz" : "base.diz";
    const char* uscita = selettore == 2 ? "encic" : "base";

    const int fdIn = ::open(ingresso, O_RDONLY | O_CLOEXEC);
    if (fdIn < 0) return 1;
    const long n = leggi(fdIn, area, massimoCompresso + 1);
    ::close(fdIn);
    if (n > massimoCompresso) return 2;

    // First pass: the length of the text and the codes outside the format. A text that
    // fits the area can never reach a code not yet read, so the decoding below needs no
    // check of its own.
    long lunghezzaTesto = 0;
    unsigned fuoriFormato = 0;
    for (long r = 0; r < n; ++r) {
        const unsigned char c = area[r];
        lunghezzaTesto += codici.lunghezza[c];
        fuoriFormato |= static_cast<unsigned>(c - 250u < 5u);
    }
    if (fuoriFormato) return 4;
    if (lunghezzaTesto > dimensioneArea) return 3;

    // Backwards, from the last code. Every code writes its first byte at w - length + 1
    // and its last at w: a literal writes the same byte twice. No branch to mispredict.
    long w = dimensioneArea - 1;
    for (long r = n - 1; r >= 0; --r) {
        const unsigned char c = area[r];
        const int l = codici.lunghezza[c];
        area[w - l + 1] = codici.primo[c];
        area[w] = codici.secondo[c];
        w -= l;
    }
    const long lunghezza = dimensioneArea - 1 - w;
    // w is -1 when the text fills the area: the offset is taken first, so no pointer ever
    // falls before the area.
    std::memmove(area, area + (w + 1), static_cast<size_t>(lunghezza));

    const std::string percorso = selvra::cartella_privata::file(uscita);
    if (percorso.empty()) return 9;
    const int fdOut = selvra::cartella_privata::crea(percorso);
    if (fdOut < 0) return 9;
    const bool scritto = scriviTutto(fdOut, area, lunghezza > 0 ? lunghezza - 1 : 0);
    if (::close(fdOut) != 0 || !scritto) {
        ::unlink(percorso.c_str());
        return 9;
    }
    return 0;
}
