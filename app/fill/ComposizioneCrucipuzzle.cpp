#include "fill/ComposizioneCrucipuzzle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>

namespace selvra {

namespace {

constexpr int passi[8][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}, {0, -1}, {-1, 0}, {-1, -1}, {1, -1}};
// The places of a word tried before going back to the word before it.
constexpr std::size_t migliori = 4;
// How much a place set against the letters there and the edge counts, against the crossings
// wanted (one a unit): on a 20 x 20 of 60 words, 0 packs so loosely that the last words find no
// room, 2 to 6 compose in a fraction of a second.
constexpr double pesoContatto = 3;

std::string lettere(int n) {
    return std::to_string(n) + (n == 1 ? " lettera" : " lettere");
}

// The grid closest to the asked one whose crossings would come to a comfortable share of the
// words' letters (one in 5 to 15), else to any share the search takes; "" when none does.
std::string schemaAdatto(int righe, int colonne, int lettereParole, int lettereChiave, int piuLunga) {
    const int m = lettereParole + lettereChiave;
    for (const auto& [basso, alto] : {std::pair{lettereParole / 15, lettereParole / 5},
                                      std::pair{0, ComposizioneCrucipuzzle::incrociMassimi(lettereParole)}}) {
        int migliore = -1, rMigliore = 0, cMigliore = 0;
        for (int r = Crucipuzzle::minimoLato; r <= Crucipuzzle::maxRighe; ++r)
            for (int c = Crucipuzzle::minimoLato; c <= Crucipuzzle::maxColonne; ++c) {
                const int s = m - r * c;
                if (s < basso || s > alto || std::max(r, c) < piuLunga) continue;
                const int distanza = std::abs(r - righe) + std::abs(c - colonne);
                if (migliore < 0 || distanza < migliore) {
                    migliore = distanza;
                    rMigliore = r;
                    cMigliore = c;
                }
            }
        if (migliore >= 0) return std::to_string(rMigliore) + "x" + std::to_string(cMigliore);
    }
    return {};
}

class Ricerca {
  public:
    Ricerca(std::vector<std::string> parole, std::string chiave, int righe, int colonne,
            const ComposizioneCrucipuzzle::Opzioni& o)
        : parole_(std::move(parole)), chiave_(std::move(chiave)), R_(righe), C_(colonne), opzioni_(o),
          caso_(o.seme), fine_(std::chrono::steady_clock::now() + o.tempo) {
        int p = 0;
        for (const std::string& w : parole_)
            p += static_cast<int>(w.size());
        incrociVoluti_ = p + static_cast<int>(chiave_.size()) - R_ * C_;
    }

    ComposizioneCrucipuzzle::Esito cerca(Crucipuzzle& esito, long long& tentativi) {
        std::vector<std::size_t> ordine(parole_.size());
        std::iota(ordine.begin(), ordine.end(), std::size_t{0});
        double budget = 40.0 * static_cast<double>(parole_.size()) + 200;
        while (true) {
            // A run may end before its first try (no place for the first word): the stop and
            // the clock are looked at once a run too.
            if (opzioni_.ferma && opzioni_.ferma->load(std::memory_order_relaxed))
                return ComposizioneCrucipuzzle::Esito::Fermato;
            if (std::chrono::steady_clock::now() >= fine_)
                return ComposizioneCrucipuzzle::Esito::TempoScaduto;
            // Longest first; words of about one length in an order of the seed's.
            std::vector<double> chiavi(parole_.size());
            std::uniform_real_distribution<double> u(0, 1.5);
            for (std::size_t i = 0; i < parole_.size(); ++i)
                chiavi[i] = static_cast<double>(parole_[i].size()) + u(caso_);
            std::sort(ordine.begin(), ordine.end(),
                      [&](std::size_t a, std::size_t b) { return chiavi[a] > chiavi[b]; });
            ordine_ = ordine;
            restoLettere_.assign(ordine_.size() + 1, 0);
            restoIncroci_.assign(ordine_.size() + 1, 0);
            for (std::size_t i = ordine_.size(); i-- > 0;) {
                const int l = static_cast<int>(parole_[ordine_[i]].size());
                restoLettere_[i] = restoLettere_[i + 1] + l;
                restoIncroci_[i] = restoIncroci_[i + 1] + l - 1;
            }
            griglia_.assign(static_cast<std::size_t>(R_ * C_), '\0');
            posti_.assign(parole_.size(), PostoParola{});
            usoDirezioni_.fill(0);
            incrociFatti_ = 0;
            nodiRimasti_ = static_cast<long long>(budget);
            fermato_ = scaduto_ = false;
            if (prova(0, esito)) {
                tentativi = tentativi_;
                return ComposizioneCrucipuzzle::Esito::Composto;
            }
            tentativi = tentativi_;
            if (fermato_) return ComposizioneCrucipuzzle::Esito::Fermato;
            if (scaduto_) return ComposizioneCrucipuzzle::Esito::TempoScaduto;
            budget = std::min(budget * 1.15, 1e9);
        }
    }

  private:
    struct Candidato {
        PostoParola posto;
        int incroci = 0;
        int direzione = 0;
        double punti = 0;
    };

    char& cella(int r, int c) { return griglia_[static_cast<std::size_t>(r * C_ + c)]; }

    bool interrompi() {
        if (opzioni_.ferma && opzioni_.ferma->load(std::memory_order_relaxed)) fermato_ = true;
        if ((++tentativi_ & 255) == 0 && std::chrono::steady_clock::now() >= fine_) scaduto_ = true;
        return fermato_ || scaduto_;
    }

    // The places of word `livello` of the order, best first.
    std::vector<Candidato> candidati(std::size_t livello) {
        const std::string& w = parole_[ordine_[livello]];
        const int l = static_cast<int>(w.size());
        const int restano = incrociVoluti_ - incrociFatti_;
        // The crossings this word should bring: its share of those still wanted.
        const double voluti = restano * static_cast<double>(l) / restoLettere_[livello];
        const int massimoUso = *std::max_element(usoDirezioni_.begin(), usoDirezioni_.end());
        std::uniform_real_distribution<double> u(0, 0.9);
        std::vector<Candidato> trovati;
        for (int d = 0; d < 8; ++d) {
            const int dr = passi[d][0], dc = passi[d][1];
            for (int r = 0; r < R_; ++r) {
                const int rFine = r + (l - 1) * dr;
                if (rFine < 0 || rFine >= R_) continue;
                for (int c = 0; c < C_; ++c) {
                    const int cFine = c + (l - 1) * dc;
                    if (cFine < 0 || cFine >= C_) continue;
                    int x = 0;
                    bool va = true;
                    for (int k = 0; k < l && va; ++k) {
                        const char v = cella(r + k * dr, c + k * dc);
                        if (v == '\0') continue;
                        va = v == w[static_cast<std::size_t>(k)];
                        ++x;
                    }
                    if (!va || x == l || incrociFatti_ + x > incrociVoluti_) continue;
                    if (incrociVoluti_ - incrociFatti_ - x > restoIncroci_[livello + 1]) continue;
                    const PostoParola p{r, c, dr, dc, l};
                    if (x >= 2 && sovrapposta(p, livello)) continue;
                    const double nuovo = massimoUso == 0 ? 1
                                                         : 1 - usoDirezioni_[static_cast<std::size_t>(d)] /
                                                                   static_cast<double>(massimoUso);
                    trovati.push_back(
                        {p, x, d,
                         -std::abs(x - voluti) + 0.6 * nuovo + pesoContatto * contatto(p) + u(caso_)});
                }
            }
        }
        const std::size_t n = std::min(migliori, trovati.size());
        std::partial_sort(trovati.begin(), trovati.begin() + static_cast<std::ptrdiff_t>(n), trovati.end(),
                          [](const Candidato& a, const Candidato& b) { return a.punti > b.punti; });
        trovati.resize(n);
        return trovati;
    }

    // The share of the cells around `p` that are letters or the grid's edge: a word set
    // against the others leaves the free cells in one piece, where the last words still fit.
    double contatto(const PostoParola& p) {
        int pieni = 0, tutti = 0;
        for (int k = 0; k < p.lunghezza; ++k)
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = p.rigaDi(k) + dr, c = p.colonnaDi(k) + dc;
                    ++tutti;
                    if (r < 0 || r >= R_ || c < 0 || c >= C_ || cella(r, c) != '\0') ++pieni;
                }
        return static_cast<double>(pieni) / tutti;
    }

    // `p` lies inside a word placed before, or holds one whole: ORA over ORARIO's cells.
    bool sovrapposta(const PostoParola& p, std::size_t livello) const {
        for (std::size_t i = 0; i < livello; ++i) {
            const PostoParola& q = posti_[ordine_[i]];
            if (p.contiene(q) || q.contiene(p)) return true;
        }
        return false;
    }

    // Some listed word reads through the cells of `p`, all of them letters now, where it has no
    // place and lies in no placed word: a second occurrence the later words cannot mend.
    bool letturaEstranea(const PostoParola& p, std::size_t livello) {
        for (int k = 0; k < p.lunghezza; ++k) {
            const int r0 = p.rigaDi(k), c0 = p.colonnaDi(k);
            const char v = cella(r0, c0);
            for (std::size_t wi = 0; wi < parole_.size(); ++wi) {
                const std::string& w = parole_[wi];
                const int l = static_cast<int>(w.size());
                for (int j = 0; j < l; ++j) {
                    if (w[static_cast<std::size_t>(j)] != v) continue;
                    for (const auto& [dr, dc] : passi) {
                        const int r = r0 - j * dr, c = c0 - j * dc;
                        const int rFine = r + (l - 1) * dr, cFine = c + (l - 1) * dc;
                        if (r < 0 || r >= R_ || c < 0 || c >= C_ || rFine < 0 || rFine >= R_ || cFine < 0 ||
                            cFine >= C_)
                            continue;
                        int i = 0;
                        while (i < l && cella(r + i * dr, c + i * dc) == w[static_cast<std::size_t>(i)])
                            ++i;
                        if (i < l) continue;
                        const PostoParola o{r, c, dr, dc, l};
                        if (!estranea(o, wi, livello)) continue;
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // An occurrence `o` of word `wi` is neither its place nor inside a placed word's.
    bool estranea(const PostoParola& o, std::size_t wi, std::size_t livello) const {
        for (std::size_t i = 0; i <= livello; ++i) {
            const std::size_t q = ordine_[i];
            if (q == wi) {
                if (posti_[q].canonico() == o.canonico()) return false;
            } else if (posti_[q].contiene(o)) {
                return false;
            }
        }
        return true;
    }

    void posa(const Candidato& k, std::size_t livello, bool togli) {
        const std::string& w = parole_[ordine_[livello]];
        for (int i = 0; i < k.posto.lunghezza; ++i) {
            const std::size_t indice =
                static_cast<std::size_t>(k.posto.rigaDi(i) * C_ + k.posto.colonnaDi(i));
            if (togli) {
                if (--copertura_[indice] == 0) griglia_[indice] = '\0';
            } else {
                griglia_[indice] = w[static_cast<std::size_t>(i)];
                ++copertura_[indice];
            }
        }
        incrociFatti_ += togli ? -k.incroci : k.incroci;
        usoDirezioni_[static_cast<std::size_t>(k.direzione)] += togli ? -1 : 1;
        posti_[ordine_[livello]] = togli ? PostoParola{} : k.posto;
    }

    bool prova(std::size_t livello, Crucipuzzle& esito) {
        if (livello == 0) copertura_.assign(griglia_.size(), 0);
        if (livello == ordine_.size()) return chiudi(esito);
        for (const Candidato& k : candidati(livello)) {
            if (interrompi() || --nodiRimasti_ < 0) return false;
            posa(k, livello, false);
            if (!letturaEstranea(k.posto, livello) && prova(livello + 1, esito)) return true;
            posa(k, livello, true);
            if (fermato_ || scaduto_ || nodiRimasti_ < 0) return false;
        }
        return false;
    }

    // Every word placed: the key in the free cells, and the whole grid checked.
    bool chiudi(Crucipuzzle& esito) {
        Crucipuzzle c;
        c.nRighe = R_;
        c.nColonne = C_;
        c.chiave = esito.chiave;
        std::size_t dopo = 0;
        c.righe.assign(static_cast<std::size_t>(R_), std::string(static_cast<std::size_t>(C_), ' '));
        for (int r = 0; r < R_; ++r)
            for (int col = 0; col < C_; ++col) {
                char v = cella(r, col);
                if (v == '\0') {
                    if (dopo >= chiave_.size()) return false;
                    v = chiave_[dopo++];
                }
                c.righe[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] = v;
            }
        if (dopo != chiave_.size()) return false;
        for (std::size_t i = 0; i < parole_.size(); ++i)
            c.parole.push_back({parole_[i], posti_[i]});
        if (!c.problemi().empty()) return false;
        esito = std::move(c);
        return true;
    }

    std::vector<std::string> parole_;
    std::string chiave_;
    int R_, C_;
    ComposizioneCrucipuzzle::Opzioni opzioni_;
    std::mt19937_64 caso_;
    std::chrono::steady_clock::time_point fine_;
    int incrociVoluti_ = 0;
    int incrociFatti_ = 0;
    std::vector<std::size_t> ordine_;
    std::vector<int> restoLettere_, restoIncroci_;
    std::vector<char> griglia_;
    std::vector<int> copertura_;
    std::vector<PostoParola> posti_;
    std::array<int, 8> usoDirezioni_{};
    long long nodiRimasti_ = 0;
    long long tentativi_ = 0;
    bool fermato_ = false, scaduto_ = false;
};

} // namespace

std::string ComposizioneCrucipuzzle::controlla(const std::vector<std::string>& parole,
                                               std::string_view chiave, int righe, int colonne) {
    if (righe < Crucipuzzle::minimoLato || righe > Crucipuzzle::maxRighe ||
        colonne < Crucipuzzle::minimoLato || colonne > Crucipuzzle::maxColonne)
        return "lo schema va da " + std::to_string(Crucipuzzle::minimoLato) + " a " +
               std::to_string(Crucipuzzle::maxRighe) + " righe e da " +
               std::to_string(Crucipuzzle::minimoLato) + " a " + std::to_string(Crucipuzzle::maxColonne) +
               " colonne, non " + std::to_string(righe) + "x" + std::to_string(colonne);
    if (parole.empty()) return "l'elenco non ha parole";
    std::vector<std::string> piegate;
    int p = 0, piuLunga = 0;
    for (const std::string& w : parole) {
        std::string errore;
        std::string t = Crucipuzzle::piega(w, &errore);
        if (!errore.empty()) return errore.substr(0, errore.size() - 1);
        if (static_cast<int>(t.size()) < Crucipuzzle::minimoLettere)
            return "«" + w + "» ha meno di " + std::to_string(Crucipuzzle::minimoLettere) + " lettere";
        if (std::find(piegate.begin(), piegate.end(), t) != piegate.end())
            return "«" + t + "» è due volte nell'elenco";
        const int l = static_cast<int>(t.size());
        if (l > std::max(righe, colonne))
            return "«" + t + "» ha " + lettere(l) + ": in uno schema " + std::to_string(righe) + "x" +
                   std::to_string(colonne) + " ne stanno al più " + std::to_string(std::max(righe, colonne));
        p += l;
        piuLunga = std::max(piuLunga, l);
        piegate.push_back(std::move(t));
    }
    std::string errore;
    const std::string k = Crucipuzzle::piega(chiave, &errore, true);
    if (!errore.empty()) return "la chiave " + errore.substr(0, errore.size() - 1);
    if (k.empty()) return "la chiave non ha lettere";
    const int kl = static_cast<int>(k.size());
    const int n = righe * colonne;
    const int s = p + kl - n;
    const int massimo = incrociMassimi(p);
    const std::string conto = std::to_string(n) + " caselle per " + lettere(p + kl) + " (" +
                              std::to_string(p) + " delle parole, " + std::to_string(kl) + " della chiave)";
    const std::string altro = schemaAdatto(righe, colonne, p, kl, piuLunga);
    const std::string schema = altro.empty() ? "" : " o usa uno schema " + altro;
    if (s < 0)
        return "poche lettere: " + conto + "; allunga la chiave di " + lettere(-s) +
               ", aggiungi parole per " + lettere(-s) + schema;
    if (s > massimo) {
        // Letters taken off the words lower the crossings allowed too: s - y <= (p - y) / 3.
        const int dalleParole = (3 * s - p + 1) / 2;
        const int dallaChiave = s - massimo;
        std::string t = "troppe lettere: " + conto + ": servirebbero " + std::to_string(s) +
                        " caselle in comune fra le parole, al più " + std::to_string(massimo) +
                        " (una ogni tre lettere delle parole); togli parole per " + lettere(dalleParole);
        if (dallaChiave < kl) t += ", accorcia la chiave di " + lettere(dallaChiave);
        return t + schema;
    }
    return {};
}

ComposizioneCrucipuzzle::Risultato ComposizioneCrucipuzzle::componi(const std::vector<std::string>& parole,
                                                                    std::string_view chiave, int righe,
                                                                    int colonne, const Opzioni& opzioni) {
    Risultato r;
    r.crucipuzzle.nRighe = righe;
    r.crucipuzzle.nColonne = colonne;
    r.crucipuzzle.chiave = std::string(chiave);
    for (const std::string& w : parole)
        r.crucipuzzle.parole.push_back({Crucipuzzle::piega(w), {}});
    if (!controlla(parole, chiave, righe, colonne).empty()) return r;
    std::vector<std::string> piegate;
    for (const auto& w : r.crucipuzzle.parole)
        piegate.push_back(w.testo);
    Ricerca ricerca(std::move(piegate), Crucipuzzle::piega(chiave, nullptr, true), righe, colonne, opzioni);
    Crucipuzzle esito = r.crucipuzzle;
    r.esito = ricerca.cerca(esito, r.tentativi);
    if (r.esito == Esito::Composto) r.crucipuzzle = std::move(esito);
    return r;
}

} // namespace selvra
