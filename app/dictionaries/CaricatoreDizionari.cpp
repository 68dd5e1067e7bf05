#include "dictionaries/CaricatoreDizionari.h"

#include "CartellaPrivata.h"
#include "dictionaries/LibreriaSelvdll.h"
#include "dictionaries/TestiDizionari.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace selvra {

namespace {

namespace fs = std::filesystem;

std::string minuscolo(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The first names, then how many more: a folder may hold thousands.
std::string unisci(const std::vector<std::string>& nomi) {
    std::string r;
    const std::size_t mostrati = std::min(nomi.size(), CaricatoreDizionari::massimiNomi);
    for (std::size_t i = 0; i < mostrati; ++i)
        r += (i == 0 ? "" : ", ") + nomi[i];
    if (mostrati < nomi.size()) r += std::string(testi::eAltri) + std::to_string(nomi.size() - mostrati);
    return r;
}

// Reads a file of the size measured before (no more, should it grow meanwhile); false
// when it cannot be opened or read.
bool leggiTutto(const std::string& percorso, std::uintmax_t dimensione, std::string& testo) {
    std::ifstream f(percorso, std::ios::binary);
    if (!f) return false;
    testo.resize(static_cast<std::size_t>(dimensione));
    f.read(testo.data(), static_cast<std::streamsize>(testo.size()));
    testo.resize(static_cast<std::size_t>(f.gcount()));
    return !f.bad();
}

// The packed-file test: the last four characters are ".diz", exactly.
bool compresso(const std::string& nome) {
    return nome.size() >= 4 && nome.compare(nome.size() - 4, 4, ".diz") == 0;
}

} // namespace

std::vector<std::string> CaricatoreDizionari::elenca(const std::string& cartella,
                                                     std::string_view estensione) {
    std::vector<std::string> nomi;
    std::error_code errore;
    const std::string est = minuscolo(estensione);
    for (fs::directory_iterator it(cartella, errore), fine; !errore && it != fine; it.increment(errore)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        const std::string nome = it->path().filename().string();
        if (nome.size() > est.size() && minuscolo(nome.substr(nome.size() - est.size())) == est)
            nomi.push_back(nome);
    }
    std::sort(nomi.begin(), nomi.end(), [](const std::string& a, const std::string& b) {
        const std::string la = minuscolo(a), lb = minuscolo(b);
        return la != lb ? la < lb : a < b;
    });
    return nomi;
}

CaricatoreDizionari::Esito CaricatoreDizionari::carica(std::string dirDiz, Dizionari& d, Espansore& espansore,
                                                       Ascolto& ascolto, std::string* dettaglio) {
    if (dirDiz.empty()) dirDiz = fs::current_path().string();
    if (dirDiz.back() != '/') dirDiz += '/';
    d = Dizionari{};

    // Slots. Only the two packed names the unpacker knows can be unpacked.
    int n = 1;
    std::vector<std::string> sconosciuti, inEccesso;
    auto prossimo = [&](const std::string& nome) {
        if (n < Dizionari::slotMassimi)
            d.nomeDiz[static_cast<std::size_t>(++n)] = nome;
        else
            inEccesso.push_back(nome);
    };
    // The listing is case-insensitive, the packed test is not: "mie.DIZ" is a plain list.
    // It follows "encic.diz", which keeps slot 2, the one the unpacker knows it by.
    std::vector<std::string> semplici;
    for (const std::string& nome : elenca(dirDiz, ".diz")) {
        if (nome == "base.diz")
            d.nomeDiz[1] = nome;
        else if (nome == "encic.diz")
            prossimo(nome);
        else if (!compresso(nome))
            semplici.push_back(nome);
        else
            sconosciuti.push_back(nome);
    }
    for (const std::string& nome : semplici)
        prossimo(nome);
    for (const std::string& nome : elenca(dirDiz, ".dic"))
        prossimo(nome);
    if (d.nomeDiz[1] != "base.diz") return Esito::MancaBase;
    if (!sconosciuti.empty()) ascolto.avviso(std::string(testi::compressiSconosciuti) + unisci(sconosciuti));
    if (!inEccesso.empty()) ascolto.avviso(std::string(testi::troppiDizionari) + unisci(inEccesso));

    std::uintmax_t totale = 0;
    for (int k = 1; k <= n; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const std::string& nome = d.nomeDiz[slot];
        std::string percorso = dirDiz + nome;
        bool temporaneo = false;
        if (compresso(nome)) {
            // The unpacker reads from the current directory: make it the folder the
            // file was found in, for the length of the call.
            std::error_code errore;
            const fs::path prima = fs::current_path(errore);
            fs::current_path(dirDiz, errore);
            const std::optional<int> esito = espansore.espandi(k);
            if (!prima.empty()) fs::current_path(prima, errore);
            if (!esito) {
                if (dettaglio) *dettaglio = espansore.errore();
                return Esito::MancaLibreria;
            }
            if (*esito > 0) return Esito::ErroreEspansione;
            percorso = cartella_privata::file(nome.substr(0, nome.size() - 4));
            temporaneo = true;
        }

        std::error_code errore;
        const auto dimensione = fs::file_size(percorso, errore);
        std::string& testo = d.testoDiz[slot];
        if (!errore && dimensione > massimoTesto) {
            ascolto.avviso(std::string(testi::troppoGrande) + nome);
        } else if (!errore && totale + dimensione > massimoTotale) {
            ascolto.avviso(std::string(testi::troppoGrandiInTutto) + nome);
        } else if (errore || !leggiTutto(percorso, dimensione, testo)) {
            testo.clear();
            ascolto.avviso(std::string(testi::illeggibile) + nome);
        }
        if (temporaneo) std::remove(percorso.c_str());
        totale += testo.size();
        d.lunDiz[slot] = static_cast<std::int32_t>(testo.size());
        indicizza(k, d, ascolto);
    }
    return Esito::Caricati;
}

void CaricatoreDizionari::indicizza(int k, Dizionari& d, Ascolto& ascolto) {
    const auto slot = static_cast<std::size_t>(k);
    const std::string_view testo = d.testo(k);
    const std::int32_t lunghezza = d.lunDiz[slot];
    auto& indice = d.iniLet[slot];
    indice.fill(0);

    // Pointers, not positions: this loop runs once per line of every list at start-up.
    const char* const base = testo.data();
    const char* const fine = base + testo.size();
    std::int32_t pos = 1;
    int primoPrima = -1; // first byte of the line before; -1 for an empty line
    const char* primaDa = base;
    std::size_t primaLun = 0;
    int fuoriSequenza = 0;
    do {
        ascolto.cedi();
        const char* inizio = base + std::min<std::ptrdiff_t>(pos - 1, fine - base);
        const char* const e = fineRiga(inizio, fine);
        const char* a = inizio;
        const char* b = e;
        while (a < b && *a == ' ')
            ++a;
        while (b > a && b[-1] == ' ')
            --b;
        const std::size_t lun = static_cast<std::size_t>(b - a);
        const int c = lun == 0 ? -1 : static_cast<unsigned char>(*a);
        const bool commento = c == '\'' || c == '#';
        // A line whose first byte has no letter group is kept but not indexed.
        if (c != primoPrima && !commento && c >= '@' && c <= 'Z')
            indice[static_cast<std::size_t>(c - 64)] = pos;
        if (!commento && lun > 2 && primaLun > 2 &&
            std::string_view(a, lun) < std::string_view(primaDa, primaLun) &&
            ++fuoriSequenza <= massimiFuoriSequenza)
            ascolto.fuoriSequenza(lun <= massimaVoce ? std::string(a, lun)
                                                     : std::string(a, massimaVoce) + "...");
        primoPrima = c;
        primaDa = a;
        primaLun = lun;
        pos = static_cast<std::int32_t>(e - base) + 3;
    } while (pos <= lunghezza); // the same lines the scans read, the last one however short
    if (fuoriSequenza > massimiFuoriSequenza)
        ascolto.avviso(std::string(testi::altreFuoriSequenza) +
                       std::to_string(fuoriSequenza - massimiFuoriSequenza) +
                       std::string(testi::altreFuoriSequenzaIn) + d.nomeDiz[slot] +
                       std::string(testi::altreFuoriSequenzaFine));
}

} // namespace selvra
