/*
 * Turns wordfreq's compressed list into a table from normalised word to frequency, and answers
 * queries on the Zipf scale. The bytes are expanded under a size limit, unpacked as msgpack,
 * checked against the expected header and then read bucket by bucket, the position of a bucket
 * giving the frequency of its words. The object's table is replaced only once everything has
 * succeeded, so a failed read leaves the previous contents in place.
 */
#include "Frequenze.h"

#include "Vocabolario.h"

#define MSGPACK_NO_BOOST
#include <msgpack.hpp>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace selvra::vocabolario {

namespace {

// Expands a gzip stream (one or more members) into `testo`, at most `massimo` bytes.
bool espandi(std::string_view compresso, std::string& testo, std::size_t massimo, std::string& errore) {
    // These two bytes open every gzip stream; testing them first gives a clearer message than a
    // zlib failure would.
    if (compresso.size() < 2 || static_cast<unsigned char>(compresso[0]) != 0x1f ||
        static_cast<unsigned char>(compresso[1]) != 0x8b) {
        errore = "non è un file gzip";
        return false;
    }
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        errore = "zlib non si avvia";
        return false;
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compresso.data()));
    std::size_t resta = compresso.size();
    char blocco[1 << 16];
    int esito = Z_OK;
    while (true) {
        // avail_in is a uInt and may be narrower than size_t, so the input is handed over in
        // portions. next_in needs no update, because inflate has already moved it to the first
        // unread byte.
        if (z.avail_in == 0) {
            const auto quanti =
                static_cast<uInt>(std::min<std::size_t>(resta, std::numeric_limits<uInt>::max()));
            z.avail_in = quanti;
            resta -= quanti;
        }
        z.next_out = reinterpret_cast<Bytef*>(blocco);
        z.avail_out = sizeof blocco;
        esito = inflate(&z, Z_NO_FLUSH);
        const std::size_t usciti = sizeof blocco - z.avail_out;
        // Checked before appending, so `testo` never grows past `massimo`, however far a small
        // input would expand.
        if (testo.size() + usciti > massimo) {
            errore = "troppo grande una volta espanso";
            break;
        }
        testo.append(blocco, usciti);
        if (esito == Z_STREAM_END) {
            // The stream ends only if no input is left. Otherwise the rest must be another gzip
            // member, and trailing bytes that are not one make the next inflate fail as damaged
            // data.
            if (z.avail_in == 0 && resta == 0) break;
            // Another member follows.
            if (inflateReset(&z) != Z_OK) {
                errore = "dati compressi danneggiati";
                break;
            }
            continue;
        }
        // With the input exhausted in mid-stream, inflate can make no progress and returns
        // Z_BUF_ERROR: this is what tells a cut file from a corrupt one.
        if (esito == Z_BUF_ERROR && z.avail_in == 0 && resta == 0) {
            errore = "dati compressi troncati";
            break;
        }
        if (esito != Z_OK) {
            errore = "dati compressi danneggiati";
            break;
        }
    }
    // Every exit from the loop passes here, so the zlib state is always released. Success is read
    // from `errore`, which the caller must therefore hand over empty.
    inflateEnd(&z);
    return errore.empty();
}

bool testo(const msgpack::object& o, std::string_view atteso) {
    return o.type == msgpack::type::STR && std::string_view(o.via.str.ptr, o.via.str.size) == atteso;
}

// True when `o` is the header map {"format": "cB", "version": 1}.
bool intestazione(const msgpack::object& o) {
    if (o.type != msgpack::type::MAP) return false;
    // Other keys are ignored, while a missing one leaves its flag false and the header is refused.
    bool formato = false, versione = false;
    for (std::uint32_t i = 0; i < o.via.map.size; ++i) {
        const auto& [chiave, valore] = o.via.map.ptr[i];
        if (testo(chiave, "format")) formato = testo(valore, "cB");
        if (testo(chiave, "version"))
            versione = valore.type == msgpack::type::POSITIVE_INTEGER && valore.via.u64 == 1;
    }
    return formato && versione;
}

} // namespace

bool Frequenze::leggi(std::string_view compresso, std::string& errore, std::size_t massimo) {
    errore.clear();
    std::string dati;
    if (!espandi(compresso, dati, massimo, errore)) return false;
    msgpack::object_handle oh;
    try {
        // No element is shorter than a byte: no length may pass the data's, so a declared
        // length allocates nothing the data cannot fill. Two levels of lists: the file, a bucket.
        const std::size_t n = dati.size();
        const msgpack::unpack_limit limiti(n, n, n, 0, 0, 2);
        std::size_t fine = 0;
        oh = msgpack::unpack(dati.data(), dati.size(), fine, nullptr, nullptr, limiti);
        // unpack stops after one complete object, so bytes left over have to be detected by
        // comparing the offset with the size.
        if (fine != dati.size()) {
            errore = "dati in più dopo l'elenco";
            return false;
        }
    } catch (const std::exception&) {
        errore = "non è un elenco msgpack leggibile";
        return false;
    }
    const msgpack::object& radice = oh.get();
    if (radice.type != msgpack::type::ARRAY || radice.via.array.size == 0 ||
        !intestazione(radice.via.array.ptr[0])) {
        errore = "non è un elenco di frequenze di wordfreq (formato cB, versione 1)";
        return false;
    }
    std::unordered_map<std::string, double> parole;
    std::size_t voci = 0;
    for (std::uint32_t i = 1; i < radice.via.array.size; ++i) {
        const msgpack::object& fascia = radice.via.array.ptr[i];
        if (fascia.type != msgpack::type::ARRAY) {
            errore = "la fascia " + std::to_string(i) + " non è un elenco di parole";
            return false;
        }
        // Element 0 is the header, so bucket i stands for 10^(-(i-1)/100): i = 1 gives 1, i = 601
        // gives 10^-6, which zipf turns into 3.0.
        const double frequenza = std::pow(10.0, -static_cast<double>(i - 1) / 100.0);
        for (std::uint32_t j = 0; j < fascia.via.array.size; ++j) {
            const msgpack::object& p = fascia.via.array.ptr[j];
            if (p.type != msgpack::type::STR) {
                errore = "la fascia " + std::to_string(i) + " contiene qualcosa che non è una parola";
                return false;
            }
            // Counts every entry, including those normalizza refuses and those that merge, so
            // voci() can exceed the size of the table.
            ++voci;
            // Spellings that normalise to the same word add their frequencies: two at 10^-6 make
            // 2·10^-6, or about 3.3 on the Zipf scale.
            if (const auto a = normalizza(std::string_view(p.via.str.ptr, p.via.str.size)))
                parole[*a] += frequenza;
        }
    }
    parole_ = std::move(parole);
    voci_ = voci;
    return true;
}

// The scale is the base-10 logarithm of the uses per billion words, hence the + 9. Unknown words
// give 0, and rarer ones than one in a billion are raised to 0, so the result is never negative
// and 0 does not prove a word absent.
double Frequenze::zipf(const std::string& parola) const {
    const auto i = parole_.find(parola);
    return i == parole_.end() ? 0.0 : std::max(0.0, std::log10(i->second) + 9.0);
}

} // namespace selvra::vocabolario
