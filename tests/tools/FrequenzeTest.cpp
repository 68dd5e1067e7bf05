// The wordfreq list read from its compressed bytes, and damaged lists refused whole.
#include "Frequenze.h"

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>
#include <zlib.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace selvra::vocabolario {
namespace {

std::string gzip(const std::string& dati) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string uscita(deflateBound(&z, static_cast<uLong>(dati.size())) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.data()));
    z.avail_in = static_cast<uInt>(dati.size());
    z.next_out = reinterpret_cast<Bytef*>(uscita.data());
    z.avail_out = static_cast<uInt>(uscita.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    uscita.resize(z.total_out);
    deflateEnd(&z);
    return uscita;
}

using Scrittore = msgpack::packer<msgpack::sbuffer>;

// A list as wordfreq writes it: the header, then `fasce` (bucket i + 1 holds fasce[i]).
std::string elenco(const std::vector<std::vector<std::string>>& fasce,
                   const std::function<void(Scrittore&)>& intestazione = {}) {
    msgpack::sbuffer b;
    Scrittore s(b);
    s.pack_array(static_cast<std::uint32_t>(fasce.size() + 1));
    if (intestazione) {
        intestazione(s);
    } else {
        s.pack_map(2);
        s.pack(std::string("format")), s.pack(std::string("cB"));
        s.pack(std::string("version")), s.pack(1);
    }
    for (const auto& f : fasce)
        s.pack(f);
    return std::string(b.data(), b.size());
}

TEST(Frequenze, ReadsZipfValuesAndSumsTheSpellingsThatFoldTogether) {
    std::vector<std::vector<std::string>> fasce(301);
    fasce[0] = {"di"};                                            // Zipf 9.0
    fasce[100] = {"casa", "città"};                               // 8.0
    fasce[300] = {"citta", "l'uomo", "perché", "e-mail", "2020"}; // 6.0
    Frequenze f;
    std::string errore;
    ASSERT_TRUE(f.leggi(gzip(elenco(fasce)), errore)) << errore;
    EXPECT_EQ(f.voci(), 8u);
    const struct {
        const char* parola;
        double zipf;
    } casi[] = {
        {"DI", 9.0},     {"CASA", 8.0}, {"CITTA", 8.0 + std::log10(1.01)},
        {"PERCHE", 6.0}, {"UOMO", 0.0}, {"LUOMO", 0.0},
        {"EMAIL", 0.0},  {"CANE", 0.0},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(f.zipf(c.parola), c.zipf, 1e-9) << c.parola;
    EXPECT_EQ(f.parole().size(), 4u);
}

TEST(Frequenze, RefusesADamagedFileWithAReasonAndKeepsWhatItHad) {
    Frequenze f;
    std::string errore;
    ASSERT_TRUE(f.leggi(gzip(elenco({{"casa"}})), errore)) << errore;
    const std::string buono = gzip(elenco({{"cane", "gatto"}, {"topo"}}));
    std::string troppo; // a header declaring 2^32 - 1 buckets, and none of them
    troppo += static_cast<char>(0xdd);
    troppo += std::string(4, static_cast<char>(0xff));
    std::string fondo = elenco({}); // lists nested past a bucket
    fondo[0] = static_cast<char>(0x92);
    fondo += "\x91\x91\xa1x";
    std::string numero = elenco({}); // a number for a bucket
    numero[0] = static_cast<char>(0x92);
    numero += '\x05';
    const struct {
        const char* caso;
        std::string byte;
        const char* motivo;
    } casi[] = {
        {"empty", "", "non è un file gzip"},
        {"plain text", "casa\t5.9\n", "non è un file gzip"},
        {"cut short", buono.substr(0, buono.size() / 2), "dati compressi troncati"},
        {"bytes flipped", buono.substr(0, 10) + std::string(8, '\x55') + buono.substr(18),
         "dati compressi danneggiati"},
        {"garbage after it", buono + "xyz", "dati compressi danneggiati"},
        {"not msgpack", gzip("\xc1"), "non è un elenco msgpack leggibile"},
        {"msgpack cut short", gzip(elenco({{"casa"}}).substr(0, 12)), "non è un elenco msgpack leggibile"},
        {"a length past the data", gzip(troppo), "non è un elenco msgpack leggibile"},
        {"nested too deep", gzip(fondo), "non è un elenco msgpack leggibile"},
        {"two lists", gzip(elenco({{"casa"}}) + elenco({{"cane"}})), "dati in più dopo l'elenco"},
        {"a bare string",
         gzip("\xa4"
              "casa"),
         "non è un elenco di frequenze di wordfreq (formato cB, versione 1)"},
        {"no header",
         gzip(elenco({{"casa"}}, [](Scrittore& s) { s.pack(std::vector<std::string>{"casa"}); })),
         "non è un elenco di frequenze di wordfreq (formato cB, versione 1)"},
        {"another format",
         gzip(elenco({{"casa"}},
                     [](Scrittore& s) {
                         s.pack_map(2);
                         s.pack(std::string("format")), s.pack(std::string("cBx"));
                         s.pack(std::string("version")), s.pack(1);
                     })),
         "non è un elenco di frequenze di wordfreq (formato cB, versione 1)"},
        {"another version",
         gzip(elenco({{"casa"}},
                     [](Scrittore& s) {
                         s.pack_map(2);
                         s.pack(std::string("format")), s.pack(std::string("cB"));
                         s.pack(std::string("version")), s.pack(2);
                     })),
         "non è un elenco di frequenze di wordfreq (formato cB, versione 1)"},
        {"a bucket that is no list", gzip(numero), "la fascia 1 non è un elenco di parole"},
    };
    for (const auto& c : casi) {
        EXPECT_FALSE(f.leggi(c.byte, errore)) << c.caso;
        EXPECT_EQ(errore, c.motivo) << c.caso;
        EXPECT_NEAR(f.zipf("CASA"), 9.0, 1e-9) << c.caso;
        EXPECT_EQ(f.zipf("CANE"), 0.0) << c.caso;
    }
    // A word that is no string in a bucket.
    msgpack::sbuffer b;
    Scrittore s(b);
    s.pack_array(2);
    s.pack_map(2);
    s.pack(std::string("format")), s.pack(std::string("cB"));
    s.pack(std::string("version")), s.pack(1);
    s.pack_array(2);
    s.pack(std::string("cane")), s.pack(7);
    EXPECT_FALSE(f.leggi(gzip(std::string(b.data(), b.size())), errore));
    EXPECT_EQ(errore, "la fascia 1 contiene qualcosa che non è una parola");
    EXPECT_EQ(f.zipf("CANE"), 0.0);
}

TEST(Frequenze, RefusesAFileThatExpandsPastTheLimit) {
    Frequenze f;
    std::string errore;
    const std::string zeri = gzip(std::string(1001, '\0'));
    EXPECT_FALSE(f.leggi(zeri, errore, 1000));
    EXPECT_EQ(errore, "troppo grande una volta espanso");
}

} // namespace
} // namespace selvra::vocabolario
