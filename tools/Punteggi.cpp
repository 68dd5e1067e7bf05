#include "Punteggi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <unordered_set>

namespace selvra::dizionari {

namespace {

// What every list made from wordfreq's frequencies says of them, as its NOTICE asks.
const std::string crediti =
    "# Le frequenze sono quelle di wordfreq 3.2 di Robyn Speer\n"
    "# (https://github.com/rspeer/wordfreq, doi 10.5281/zenodo.7199437), elenco italiano \"large\",\n"
    "# da Wikipedia, OPUS OpenSubtitles 2018 (OpenSubtitles), notizie, Google Books Ngrams\n"
    "# (http://books.google.com/ngrams), ParaCrawl, Twitter e Reddit; wordfreq contiene anche dati\n"
    "# SUBTLEX (Marc Brysbaert et al., dati liberamente disponibili) e del Leeds Internet Corpus.\n"
    "# Questo file è distribuito con licenza Creative Commons Attribuzione - Condividi allo stesso\n"
    "# modo 4.0 (CC BY-SA 4.0, https://creativecommons.org/licenses/by-sa/4.0/).\n";

} // namespace

vocabolario::Indizi indizi(const std::string& parola, bool nome, const Fonti& fonti) {
    vocabolario::Indizi i;
    i.nome = nome;
    i.elenco = fonti.elenco.count(parola) > 0;
    i.voce = fonti.voci.count(parola) > 0;
    i.tesauro = fonti.tesauro.count(parola) > 0;
    i.corpus = fonti.corpus.quante(parola);
    i.breve = fonti.brevi.count(parola) > 0;
    i.zipf = fonti.frequenze.zipf(parola);
    if (const auto f = fonti.forme.find(parola); f != fonti.forme.end() && f->second.sana) {
        i.forma = true;
        i.modo = f->second.modo;
        i.tesauroLemma = f->second.tesauroLemma;
        i.volgare = f->second.volgare;
        i.flette = f->second.flette;
    }
    i.volgare = i.volgare || fonti.volgari.count(parola) > 0;
    i.straniere = fonti.straniere.count(parola) > 0;
    i.italianita = fonti.grafia.italianita(parola);
    return i;
}

bool scriviPunteggi(const std::filesystem::path& cartella, const std::vector<Elenco>& elenchi,
                    const Fonti& fonti) {
    std::map<std::string, int> punteggi;
    std::unordered_set<std::string> comuni;
    for (const auto& e : elenchi)
        if (!e.nomi) comuni.insert(e.parole.begin(), e.parole.end());
    std::cout << "punteggi sotto 30:";
    for (const auto& e : elenchi) {
        std::size_t sotto = 0;
        for (const auto& p : e.parole) {
            const int v = vocabolario::punteggio(indizi(p, e.nomi && !comuni.count(p), fonti), p);
            int& x = punteggi[p];
            x = std::max(x, v);
            sotto += v < 30;
        }
        std::cout << ' ' << e.nome << ' ' << sotto << " su " << e.parole.size() << ';';
    }
    std::cout << '\n';
    std::string t = "# Selvra: punteggio di ogni parola degli elenchi di questa cartella, da 1 a 100.\n"
                    "# 80-100 parole comuni e nomi che tutti conoscono; 50-79 buone voci;\n"
                    "# 30-49 accettabili ma più rare; 10-29 deboli (una sola fonte debole, forme rare\n"
                    "# di verbi rari); 1-9 scarse (nessun indizio oltre un elenco).\n"
                    "# Il riempimento automatico scarta le parole sotto la soglia scelta.\n"
                    "# Fatto da selvra-dizionari; chi compone può cambiare i numeri o aggiungere righe:\n"
                    "# PAROLA, una tabulazione, il punteggio; righe in ordine, una per parola.\n"
                    "# Il primo indizio è quanto spesso il testo italiano usa la parola (frequenze.txt);\n"
                    "# witalian, hunspell-it e il thesaurus dicono se è una parola italiana.\n" +
                    crediti;
    std::array<std::size_t, 10> fasce{};
    for (const auto& [parola, v] : punteggi) {
        t += parola + '\t' + std::to_string(v) + '\n';
        ++fasce[static_cast<std::size_t>(std::min(v, 99)) / 10];
    }
    if (!scrivi(cartella / "punteggi.txt", t)) {
        std::cerr << "selvra-dizionari: impossibile scrivere " << (cartella / "punteggi.txt").string()
                  << '\n';
        return false;
    }
    std::cout << "punteggi.txt: " << punteggi.size() << " parole; per fascia:";
    for (std::size_t f = 0; f < fasce.size(); ++f)
        std::cout << ' ' << std::max<std::size_t>(f * 10, 1) << '-' << (f == 9 ? 100 : f * 10 + 9) << ": "
                  << fasce[f] << ';';
    std::cout << '\n';
    return true;
}

bool scriviFrequenze(const std::filesystem::path& cartella, const std::vector<Elenco>& elenchi,
                     const Fonti& fonti) {
    std::set<std::string> parole;
    for (const auto& e : elenchi)
        for (const auto& p : e.parole)
            if (fonti.frequenze.parole().count(p)) parole.insert(p);
    std::string t =
        "# Selvra: quanto spesso il testo italiano usa le parole degli elenchi di questa cartella:\n"
        "# PAROLA, una tabulazione, il valore Zipf con un decimale (log10 delle occorrenze per\n"
        "# miliardo di parole: CASA\t5.9). Solo le parole che wordfreq conosce; le grafie\n"
        "# accentate ridotte ad A-Z, le frequenze delle grafie che diventano una sola sommate.\n"
        "# Fatto da selvra-dizionari; righe in ordine, una per parola.\n" +
        crediti;
    for (const auto& p : parole) {
        const long decimi = std::lround(fonti.frequenze.zipf(p) * 10);
        t += p + '\t' + std::to_string(decimi / 10) + '.' + std::to_string(decimi % 10) + '\n';
    }
    if (!scrivi(cartella / "frequenze.txt", t)) {
        std::cerr << "selvra-dizionari: impossibile scrivere " << (cartella / "frequenze.txt").string()
                  << '\n';
        return false;
    }
    std::cout << "frequenze.txt: " << parole.size() << " parole\n";
    return true;
}

} // namespace selvra::dizionari
