#include "dictionaries/Punteggi.h"

#include "dictionaries/Dizionari.h"
#include "dictionaries/Elenco.h"

#include "sistema/LetturaFile.h"

#include <algorithm>


namespace selvra {

namespace {

// The lines of a text, without their CR nor the byte-order mark before the first.
template <typename F> void perRiga(std::string_view testo, F&& fai) {
    if (testo.substr(0, Punteggi::marcaUtf8.size()) == Punteggi::marcaUtf8)
        testo.remove_prefix(Punteggi::marcaUtf8.size());
    while (!testo.empty()) {
        const std::size_t fine = std::min(testo.find('\n'), testo.size());
        std::string_view riga = testo.substr(0, fine);
        testo.remove_prefix(std::min(fine + 1, testo.size()));
        if (!riga.empty() && riga.back() == '\r') riga.remove_suffix(1);
        fai(riga);
    }
}

bool vuotaOCommento(std::string_view riga) {
    const std::size_t p = riga.find_first_not_of(" \t");
    return p == std::string_view::npos || riga[p] == '#';
}

std::string unisci(const std::string& cartella, std::string_view nome) {
    std::string p = cartella.empty() ? std::string(".") : cartella;
    if (p.back() != '/') p += '/';
    return p + std::string(nome);
}

} // namespace

std::string Punteggi::chiave(std::string_view parola) {
    std::string k;
    for (std::size_t i = 0; i < parola.size(); ++i) {
        auto b = static_cast<unsigned char>(parola[i]);
        if (b == ' ' || b == '\'' || b == '\t') continue;
        if (b == 0xC3 && i + 1 < parola.size()) { // UTF-8 of a Latin-1 letter
            b = static_cast<unsigned char>(0x40 + static_cast<unsigned char>(parola[++i]));
            if (b < 0xC0) return {};
        }
        const auto x = codiceLettera(b);
        if (!x) return {};
        k += static_cast<char>('A' + *x);
    }
    return k;
}

std::size_t Punteggi::quante() const {
    std::size_t n = 0;
    for (const auto& l : lunghezze_)
        n += l ? l->punti.size() : 0;
    return n;
}

int Punteggi::punteggio(std::string_view parola) const {
    if (parola.empty() || parola.size() > massimaLunghezza || !lunghezze_[parola.size()]) return predefinito;
    const Lunghezza& l = *lunghezze_[parola.size()];
    const std::size_t n = parola.size();
    std::size_t da = 0, a = l.punti.size();
    while (da < a) {
        const std::size_t m = da + (a - da) / 2;
        const int c = std::string_view(l.testo).substr(m * n, n).compare(parola);
        if (c == 0) return l.punti[m];
        if (c < 0)
            da = m + 1;
        else
            a = m;
    }
    return predefinito;
}

void Punteggi::imposta(std::string_view parola, int n) {
    if (parola.empty() || parola.size() > massimaLunghezza) return;
    fondi({{std::string(parola), std::clamp(n, 0, massimo)}});
}

Punteggi::Lunghezza& Punteggi::propria(std::size_t n) {
    std::shared_ptr<Lunghezza>& l = lunghezze_[n];
    if (!l)
        l = std::make_shared<Lunghezza>();
    else if (l.use_count() > 1) // shared with a copy, which keeps it as it is
        l = std::make_shared<Lunghezza>(*l);
    return *l;
}

void Punteggi::ordina() {
    for (std::size_t n = 1; n < lunghezze_.size(); ++n) {
        if (!lunghezze_[n] || lunghezze_[n]->inOrdine) continue;
        const Lunghezza& l = *lunghezze_[n];
        std::vector<std::uint32_t> ordine(l.punti.size());
        for (std::size_t i = 0; i < ordine.size(); ++i)
            ordine[i] = static_cast<std::uint32_t>(i);
        const std::string_view t = l.testo;
        std::stable_sort(ordine.begin(), ordine.end(),
                         [&](std::uint32_t x, std::uint32_t y) { return t.substr(x * n, n) < t.substr(y * n, n); });
        Lunghezza nuova;
        for (std::size_t i = 0; i < ordine.size(); ++i) {
            if (i + 1 < ordine.size() && t.substr(ordine[i] * n, n) == t.substr(ordine[i + 1] * n, n)) continue;
            nuova.testo.append(t.substr(ordine[i] * n, n));
            nuova.punti.push_back(l.punti[ordine[i]]);
        }
        lunghezze_[n] = std::make_shared<Lunghezza>(std::move(nuova));
    }
}

void Punteggi::fondi(std::vector<std::pair<std::string, int>> nuove) {
    std::stable_sort(nuove.begin(), nuove.end(),
                     [](const auto& x, const auto& y) {
                         return x.first.size() != y.first.size() ? x.first.size() < y.first.size() : x.first < y.first;
                     });
    for (std::size_t da = 0; da < nuove.size();) {
        const std::size_t n = nuove[da].first.size();
        std::size_t a = da;
        while (a < nuove.size() && nuove[a].first.size() == n)
            ++a;
        const Lunghezza vuota;
        const Lunghezza& l = lunghezze_[n] ? *lunghezze_[n] : vuota;
        Lunghezza fusa;
        fusa.testo.reserve(l.testo.size() + (a - da) * n);
        fusa.punti.reserve(l.punti.size() + (a - da));
        const std::string_view t = l.testo;
        // The words before each new one go over in one piece, found by halving.
        auto copia = [&](std::size_t primo, std::size_t oltre) {
            fusa.testo.append(t.substr(primo * n, (oltre - primo) * n));
            fusa.punti.insert(fusa.punti.end(), l.punti.begin() + static_cast<std::ptrdiff_t>(primo),
                              l.punti.begin() + static_cast<std::ptrdiff_t>(oltre));
        };
        std::size_t i = 0;
        for (std::size_t j = da; j < a; ++j) {
            if (j + 1 < a && nuove[j + 1].first == nuove[j].first) continue; // the last of equals counts
            const std::string_view w = nuove[j].first;
            std::size_t fine = l.punti.size();
            for (std::size_t inizio = i; inizio < fine;) {
                const std::size_t m = inizio + (fine - inizio) / 2;
                if (t.substr(m * n, n) < w)
                    inizio = m + 1;
                else
                    fine = m;
            }
            copia(i, fine);
            i = fine;
            if (i < l.punti.size() && t.substr(i * n, n) == w) ++i;
            fusa.testo.append(w);
            fusa.punti.push_back(static_cast<std::uint8_t>(nuove[j].second));
        }
        copia(i, l.punti.size());
        lunghezze_[n] = std::make_shared<Lunghezza>(std::move(fusa));
        da = a;
    }
}

Punteggi::Scorrimento::Scorrimento(const Punteggi* punteggi, std::size_t lunghezza) : lunghezza_(lunghezza) {
    if (punteggi && lunghezza > 0 && lunghezza <= massimaLunghezza && punteggi->lunghezze_[lunghezza]) {
        testo_ = &punteggi->lunghezze_[lunghezza]->testo;
        punti_ = &punteggi->lunghezze_[lunghezza]->punti;
    }
}

int Punteggi::Scorrimento::punteggio(const std::uint8_t* lettere) {
    if (!punti_) return predefinito;
    // Compares the stored word i with the one asked: negative, zero or positive.
    auto confronta = [&](std::size_t i) {
        const char* p = testo_->data() + i * lunghezza_;
        for (std::size_t k = 0; k < lunghezza_; ++k) {
            const int d = static_cast<unsigned char>(p[k]) - ('A' + lettere[k]);
            if (d != 0) return d;
        }
        return 0;
    };
    while (i_ < punti_->size() && confronta(i_) < 0)
        ++i_;
    return i_ < punti_->size() && confronta(i_) == 0 ? (*punti_)[i_] : predefinito;
}

int Punteggi::aggiungiPunteggi(std::string_view testo) {
    int scartate = 0;
    perRiga(testo, [&](std::string_view riga) {
        if (vuotaOCommento(riga)) return;
        // The word runs to the last blank; the score follows it.
        std::size_t fine = riga.size();
        while (fine > 0 && riga[fine - 1] >= '0' && riga[fine - 1] <= '9')
            --fine;
        const std::string_view cifre = riga.substr(fine);
        std::string_view parola = riga.substr(0, fine);
        while (!parola.empty() && (parola.back() == ' ' || parola.back() == '\t'))
            parola.remove_suffix(1);
        int n = 0;
        for (const char c : cifre.substr(0, 4))
            n = n * 10 + (c - '0');
        if (parola.size() == fine || parola.empty() || cifre.empty() || cifre.size() > 3 || n < 1 || n > massimo) {
            ++scartate;
            return;
        }
        // Most lines are plain A-Z already; the others are spelt as the engine spells them.
        std::string k;
        if (!std::all_of(parola.begin(), parola.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            k = chiave(parola);
            if (k.empty()) {
                ++scartate;
                return;
            }
            parola = k;
        }
        if (parola.size() > massimaLunghezza) return; // no slot is that long
        Lunghezza& l = propria(parola.size());
        if (!l.punti.empty() && std::string_view(l.testo).substr(l.testo.size() - parola.size()) >= parola)
            l.inOrdine = false;
        l.testo.append(parola);
        l.punti.push_back(static_cast<std::uint8_t>(n));
    });
    ordina();
    return scartate;
}

int Punteggi::aggiungiElenco(std::string_view testo, int n) {
    int scartate = 0;
    std::vector<std::pair<std::string, int>> nuove;
    perRiga(testo, [&](std::string_view riga) {
        if (vuotaOCommento(riga)) return;
        std::string k = chiave(riga);
        if (k.size() < 2 || k.size() > massimaLunghezza) {
            ++scartate;
            return;
        }
        nuove.emplace_back(std::move(k), n);
    });
    fondi(std::move(nuove));
    return scartate;
}

Punteggi::Firma Punteggi::firma(const std::string& cartella) {
    return {firmaFile(unisci(cartella, filePunteggi)), firmaFile(unisci(cartella, filePreferite)),
            firmaFile(unisci(cartella, fileEscluse))};
}

Punteggi Punteggi::leggi(const std::string& cartella, std::vector<std::string>* avvisi, Firma* letta) {
    Punteggi p;
    const std::pair<std::string_view, int> file[] = {
        {filePunteggi, -1}, {filePreferite, massimo}, {fileEscluse, escluso}};
    for (std::size_t i = 0; i < std::size(file); ++i) {
        const auto& [nome, n] = file[i];
        std::string testo;
        bool manca = false;
        FirmaFile firma;
        const std::string motivo = leggiFile(unisci(cartella, nome), massimoFile, testo, manca, &firma);
        if (letta) (*letta)[i] = firma;
        if (manca) continue;
        if (!motivo.empty()) {
            if (avvisi) avvisi->push_back(std::string(nome) + " non letto: " + motivo);
            continue;
        }
        const int scartate = n < 0 ? p.aggiungiPunteggi(testo) : p.aggiungiElenco(testo, n);
        if (scartate > 0 && avvisi)
            avvisi->push_back(std::string(nome) + ": " + std::to_string(scartate) + " righe non valide ignorate");
    }
    return p;
}

std::string Punteggi::scegli(const std::string& cartella, std::string_view nome, std::string_view parola,
                             std::string_view togliDa) {
    if (const std::string no = Elenco::cambia(unisci(cartella, nome), parola, true); !no.empty())
        return std::string(nome) + ": " + no;
    if (togliDa.empty()) return {};
    if (const std::string no = Elenco::cambia(unisci(cartella, togliDa), parola, false); !no.empty())
        return std::string(togliDa) + ": " + no;
    return {};
}

} // namespace selvra
