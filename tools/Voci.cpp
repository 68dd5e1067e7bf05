#include "Voci.h"

#include "Affissi.h"
#include "Classi.h"
#include "Coppie.h"
#include "Flessione.h"
#include "Radici.h"
#include "Vocabolario.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace selvra::vocabolario {

namespace {

constexpr std::string_view prefissiVerbali[] = {"RI", "PRE", "STRA"};

bool leggiTesto(const std::filesystem::path& percorso, std::string& testo) {
    std::ifstream f(percorso, std::ios::binary);
    if (!f) {
        std::cerr << "selvra-dizionari: impossibile leggere " << percorso.string() << '\n';
        return false;
    }
    std::ostringstream s;
    s << f.rdbuf();
    testo = s.str();
    return true;
}

bool scrivi(const std::filesystem::path& percorso, const std::string& contenuto) {
    const std::filesystem::path temporaneo = percorso.string() + ".tmp";
    {
        std::ofstream f(temporaneo, std::ios::binary | std::ios::trunc);
        f.write(contenuto.data(), static_cast<std::streamsize>(contenuto.size()));
        if (!f.flush()) {
            std::cerr << "selvra-dizionari: impossibile scrivere " << percorso.string() << '\n';
            return false;
        }
    }
    std::error_code errore;
    std::filesystem::rename(temporaneo, percorso, errore);
    if (errore) std::cerr << "selvra-dizionari: impossibile scrivere " << percorso.string() << '\n';
    return !errore;
}

// The words Debian's English lists have in lower case, A-Z.
bool leggiInglesi(const std::filesystem::path& cartella, std::unordered_set<std::string>& inglesi) {
    for (const char* nome : {"american-english", "british-english"}) {
        std::ifstream f(cartella / nome, std::ios::binary);
        if (!f) {
            std::cerr << "selvra-dizionari: impossibile leggere " << (cartella / nome).string()
                      << " (lo installa scripts/setup-deps.sh)\n";
            return false;
        }
        for (std::string riga; std::getline(f, riga);)
            if (const auto p = normalizza(riga); p && comune(riga)) inglesi.insert(*p);
    }
    return true;
}

// What the entries of hunspell-it tell of the words.
struct DaiVoci {
    std::unordered_set<std::string> voci;                      // the common entries themselves
    std::unordered_set<std::string> verbi;                     // the entries that conjugate (make a gerund)
    std::vector<std::pair<std::string, std::string>> nominali; // the forms of an entry that is no
                                                               // verb (but itself), and the entry
};

bool leggiVoci(const SorgentiVoci& s, Radici& radici, DaiVoci& d) {
    Affissi affissi;
    std::ifstream fa(s.aff, std::ios::binary);
    std::string errore;
    if (!fa || !affissi.leggi(fa, errore)) {
        std::cerr << "selvra-dizionari: " << s.aff.string() << ": "
                  << (errore.empty() ? "illeggibile" : errore) << '\n';
        return false;
    }
    std::ifstream fd(s.dic, std::ios::binary);
    if (!fd) {
        std::cerr << "selvra-dizionari: impossibile leggere " << s.dic.string() << '\n';
        return false;
    }
    std::string riga;
    std::getline(fd, riga); // the entry count
    std::vector<std::string> forme;
    while (std::getline(fd, riga)) {
        if (!riga.empty() && riga.back() == '\r') riga.pop_back();
        const std::string voce = riga.substr(0, riga.find_first_of("\t "));
        const auto barra = voce.find('/');
        const std::string radice = voce.substr(0, barra);
        const auto lemma = normalizza(radice);
        if (!lemma || !comune(radice)) continue;
        forme.clear();
        affissi.forme(radice,
                      barra == std::string::npos ? std::string_view()
                                                 : std::string_view(voce).substr(barra + 1),
                      [&](const std::string& forma, bool clitica) {
                          if (scarto(forma, clitica) == Scarto::Tenuta) forme.push_back(*normalizza(forma));
                      });
        std::sort(forme.begin(), forme.end());
        forme.erase(std::unique(forme.begin(), forme.end()), forme.end());
        d.voci.insert(*lemma);
        radici.voce(*lemma, forme);
        const bool coniuga =
            verbo(*lemma) && std::any_of(forme.begin(), forme.end(), [](const std::string& f) {
                return f.size() > 4 && f.compare(f.size() - 3, 3, "NDO") == 0;
            });
        if (coniuga) d.verbi.insert(*lemma);
        for (const std::string& f : forme)
            if (f != *lemma && !verbo(*lemma)) d.nominali.emplace_back(f, *lemma);
    }
    return true;
}

} // namespace

bool leggiVolgari(const std::filesystem::path& percorso, std::unordered_set<std::string>& volgari) {
    std::string testo;
    if (!leggiTesto(percorso, testo)) return false;
    std::istringstream in(testo);
    for (std::string riga; std::getline(in, riga);) {
        if (const auto c = riga.find('#'); c != std::string::npos) riga.erase(c);
        std::istringstream parole(riga);
        for (std::string p; parole >> p;)
            if (const auto n = normalizza(p)) volgari.insert(*n);
    }
    return true;
}

namespace {

// The irregular verb forms of tools/irregolari.txt ("LEMMA: forma forma...", '#' comments),
// each given its infinitive as a lemma, as the affix rules' forms are given their entry.
bool leggiIrregolari(const std::filesystem::path& percorso, Radici& radici) {
    std::string testo;
    if (!leggiTesto(percorso, testo)) return false;
    std::istringstream in(testo);
    for (std::string riga; std::getline(in, riga);) {
        if (const auto c = riga.find('#'); c != std::string::npos) riga.erase(c);
        const auto due = riga.find(':');
        if (due == std::string::npos) continue;
        const auto lemma = normalizza(riga.substr(0, due));
        if (!lemma) continue;
        std::vector<std::string> forme;
        std::istringstream parole(riga.substr(due + 1));
        for (std::string p; parole >> p;)
            if (const auto n = normalizza(p)) forme.push_back(*n);
        radici.voce(*lemma, forme);
    }
    return true;
}

} // namespace

bool scriviVoci(const std::filesystem::path& cartella, const std::set<std::string>& comuni,
                const std::set<std::string>& nomi, const SorgentiVoci& s) {
    std::string coppie;
    if (!leggiTesto(s.coppie, coppie)) return false;
    if (const auto e = erroreCoppie(coppie)) {
        std::cerr << "selvra-dizionari: " << s.coppie.string() << ": " << *e << '\n';
        return false;
    }
    std::unordered_set<std::string> inglesi, volgari;
    if (!leggiInglesi(s.straniere, inglesi) || !leggiVolgari(s.volgari, volgari)) return false;

    std::unordered_set<std::string> verbi = s.verbi;
    DaiVoci d;
    const Radici::Lessico lessico{s.nominali, s.aggettivi, verbi};
    Radici radici(lessico);
    if (!leggiVoci(s, radici, d) || !leggiIrregolari(s.irregolari, radici)) return false;
    verbi.insert(d.verbi.begin(), d.verbi.end());

    std::vector<std::string> parole;
    std::set_union(comuni.begin(), comuni.end(), nomi.begin(), nomi.end(), std::back_inserter(parole));
    std::vector<std::string> noti(d.voci.begin(), d.voci.end());
    noti.insert(noti.end(), s.tesauro.begin(), s.tesauro.end());
    noti.insert(noti.end(), s.sinonimi.begin(), s.sinonimi.end());
    std::sort(noti.begin(), noti.end());
    noti.erase(std::unique(noti.begin(), noti.end()), noti.end());
    radici.deduci({comuni.begin(), comuni.end()}, noti);
    radici.chiudi();

    const auto noto = [&](const std::string& p) { return s.tesauro.count(p) || s.sinonimi.count(p); };
    // A verb that conjugates, also under a prefix of the affix rules (RIESTRARRE).
    const auto coniugato = [&](const std::string& l) {
        if (!verbo(l)) return false;
        if (verbi.count(l)) return true;
        return std::any_of(std::begin(prefissiVerbali), std::end(prefissiVerbali), [&](std::string_view p) {
            return l.compare(0, p.size(), p) == 0 && verbi.count(l.substr(p.size())) > 0;
        });
    };
    const auto haVerbo = [&](const std::string& p) {
        const auto& l = radici.diretti(p);
        return std::any_of(l.begin(), l.end(), [&](const std::string& x) { return coniugato(x); });
    };
    // The forms of an entry that is no verb and no verb's form (PASTE of PASTA, not ANDAVI of
    // ANDAVO): no reading of theirs is a verb's.
    std::unordered_set<std::string> nominali;
    for (const auto& [forma, voce] : d.nominali)
        if (!haVerbo(voce)) nominali.insert(forma);
    std::string classi;
    std::array<std::size_t, 5> quante{};
    for (const std::string& p : parole) {
        const bool comune = comuni.count(p) > 0;
        const auto& lemmi = radici.lemmi(p);
        std::string lettere;
        if (comune) {
            // V and R from every reading of the word as a regular form of a verb.
            // The plural of a present participle the thesaurus knows as a noun is one too (AMANTI).
            const bool nominale =
                s.nominali.count(p) > 0 || (p.size() > 4 && p.compare(p.size() - 3, 3, "NTI") == 0 &&
                                            s.nominali.count(p.substr(0, p.size() - 1) + 'E') > 0);
            bool verbale = !nominale && !nominali.count(p), rara = verbale, letta = false;
            for (const std::string& l : radici.diretti(p)) {
                if (!coniugato(l)) continue;
                const Lettura r = lettura(l, p, !noto(l), nominale);
                if (r == Lettura::Nessuna) continue;
                letta = true;
                verbale = verbale && r != Lettura::Base;
                rara = rara && r == Lettura::Rara;
            }
            if (letta && verbale) lettere += 'V';
            if (letta && verbale && rara) lettere += 'R';
        }
        if (s.straniera && s.straniera(p, !comune)) lettere += 'S';
        if (comune && (volgari.count(p) || std::any_of(lemmi.begin(), lemmi.end(), [&](const std::string& l) {
                           return volgari.count(l) > 0;
                       })))
            lettere += 'O';
        // An English word is no clipped Italian one (TERMINAL, LIBERAL, GRILL), unless witalian
        // lists it; nor is a head word of the thesaurus (ALCOL), nor AL.
        if (comune && (!inglesi.count(p) || s.elenco.count(p)) && !s.tesauro.count(p) && p.size() > 2 &&
            std::any_of(lemmi.begin(), lemmi.end(), [&](const std::string& l) {
                const auto n = nota(l, p);
                return n && *n == "forma tronca";
            }))
            lettere += 'A';
        if (lettere.empty()) continue;
        for (const char c : lettere)
            ++quante[std::string_view("VRSOA").find(c)];
        classi += p + '\t' + lettere + '\n';
    }

    const std::string testaRadici =
        "# Selvra: i lemmi delle parole degli elenchi di questa cartella, per non mettere due voci\n"
        "# dello stesso lemma in uno schema. PAROLA, una tabulazione, i suoi LEMMI separati da spazi\n"
        "# (STATO\tSTARE); una parola con lemmi in comune con un'altra ne condivide la radice.\n"
        "# Fatto da selvra-dizionari con le regole di hunspell-it e il thesaurus; righe in ordine.\n";
    const std::string testaClassi =
        "# Selvra: le classi delle parole degli elenchi di questa cartella, per lo stile della\n"
        "# rivista. PAROLA, una tabulazione, le lettere: V forma verbale (non infinito, participio,\n"
        "# presente indicativo), R persona o tempo raro, S parola straniera, O volgare o offensiva,\n"
        "# A arcaica o tronca. Fatto da selvra-dizionari da hunspell-it, dal thesaurus, dagli elenchi\n"
        "# stranieri di Debian e da tools/volgari.txt; righe in ordine.\n";
    const std::string r = radici.righe(parole);
    if (!scrivi(cartella / "radici.txt", testaRadici + r) ||
        !scrivi(cartella / "classi.txt", testaClassi + classi) || !scrivi(cartella / "coppie.txt", coppie))
        return false;
    std::cout << "radici.txt: " << std::count(r.begin(), r.end(), '\n') << " parole con un lemma\n"
              << "classi.txt: " << std::count(classi.begin(), classi.end(), '\n') << " parole; V "
              << quante[0] << ", R " << quante[1] << ", S " << quante[2] << ", O " << quante[3] << ", A "
              << quante[4] << '\n';
    return true;
}

} // namespace selvra::vocabolario
