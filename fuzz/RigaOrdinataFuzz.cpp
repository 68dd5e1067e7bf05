// The halving lookup of a sorted word file on any bytes: the file as given is read safely,
// and once its lines are sorted every word of a line is found with what follows its tab.
#include "dictionaries/RigaOrdinata.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string& percorso() {
    static const std::string p = [] {
        std::string modello = "/tmp/selvra-fuzz-riga-XXXXXX";
        const int fd = ::mkstemp(modello.data());
        if (fd >= 0) ::close(fd);
        return modello;
    }();
    return p;
}

void scrivi(const std::string& testo) {
    std::ofstream f(percorso(), std::ios::binary | std::ios::trunc);
    f.write(testo.data(), static_cast<std::streamsize>(testo.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    const std::string testo(reinterpret_cast<const char*>(dati), n);
    std::vector<std::string> righe;
    for (std::size_t da = 0; da <= testo.size();) {
        const std::size_t a = std::min(testo.find('\n', da), testo.size());
        righe.push_back(testo.substr(da, a - da));
        da = a + 1;
    }
    // As given: any answer, no fault.
    scrivi(testo);
    for (const std::string& r : righe)
        (void)rigaOrdinata(percorso(), r.substr(0, std::min(r.find('\t'), r.size())));

    // Sorted, with the lines a lookup cannot tell apart left out (a CR, a blank key, the same
    // key twice, a line longer than a read).
    std::vector<std::string> buone;
    for (const std::string& r : righe)
        if (r.find('\r') == std::string::npos && r.size() < 4000 && !r.empty() && r.front() != '\t' &&
            r.front() != '\xEF')
            buone.push_back(r);
    auto chiave = [](const std::string& r) { return r.substr(0, std::min(r.find('\t'), r.size())); };
    std::sort(buone.begin(), buone.end(),
              [&](const auto& a, const auto& b) { return chiave(a) < chiave(b); });
    buone.erase(std::unique(buone.begin(), buone.end(),
                            [&](const auto& a, const auto& b) { return chiave(a) == chiave(b); }),
                buone.end());
    std::string ordinato;
    for (const std::string& r : buone)
        ordinato += r + '\n';
    scrivi(ordinato);
    for (const std::string& r : buone) {
        const std::string k = chiave(r);
        const auto trovata = rigaOrdinata(percorso(), k);
        const std::string atteso = k.size() < r.size() ? r.substr(k.size() + 1) : std::string();
        if (!trovata || *trovata != atteso) std::abort();
    }
    return 0;
}
