/*
 * Builds the word index and works out grid letters on one worker thread, fed by two waiting places
 * that each hold just the newest value: the words with their settings, and a numbered grid.
 * Callers fill them under the mutex and signal; the worker empties one, frees the mutex for the
 * slow part and locks it again to finish. Waiting words go before a waiting grid, so the grid is
 * answered from the newer index.
 */
#include "fill/LettereInSfondo.h"

#include "fill/Lettere.h"
#include "fill/MotivoBlocco.h"

#include <utility>

namespace selvra {

// The inputs of one index, held together and constant once shared, so that a fallback index can be
// built from them on another thread while the worker goes on to newer words.
struct LettereInSfondo::Fonte {
    Dizionari dizionari;
    std::array<bool, 7> attivi;
    int sigle;
    std::size_t massimo;
    std::shared_ptr<const Punteggi> punteggi;
    int qualita;
    std::shared_ptr<const FiltroStile> stile;
    std::shared_ptr<const Radici> radici;

    bool attivo(int k) const { return k >= 1 && k <= 6 && attivi[static_cast<std::size_t>(k)]; }
};

// `thread_` is the last member declared, so everything `lavora` uses exists before the thread
// starts; a member added after it would not.
LettereInSfondo::LettereInSfondo(Consegna consegna)
    : consegna_(std::move(consegna)), thread_([this] { lavora(); }) {}

// A job already running is finished, and its answer still handed over, before the join returns:
// whatever the callback uses must live until then.
LettereInSfondo::~LettereInSfondo() {
    {
        std::lock_guard blocco(mutex_);
        fine_ = true;
    }
    segnale_.notify_all();
    thread_.join();
}

void LettereInSfondo::parole(const Dizionari& d, const std::array<bool, 7>& attivi, int sigle,
                             std::size_t massimo, std::shared_ptr<const Punteggi> punteggi, int qualita,
                             std::shared_ptr<const FiltroStile> stile, std::string cartella) {
    {
        std::lock_guard blocco(mutex_);
        cartella_ = std::move(cartella);
        dizionari_ = d;
        attivi_ = attivi;
        sigle_ = sigle;
        massimo_ = massimo;
        punteggi_ = std::move(punteggi);
        qualita_ = qualita;
        stile_ = std::move(stile);
    }
    segnale_.notify_all();
}

void LettereInSfondo::chiedi(std::uint64_t richiesta, const Schema& griglia) {
    {
        std::lock_guard blocco(mutex_);
        griglia_.emplace(richiesta, griglia);
    }
    segnale_.notify_all();
}

std::vector<std::string> LettereInSfondo::avvisi() {
    std::lock_guard blocco(mutex_);
    return std::exchange(avvisi_, {});
}

std::shared_ptr<const Lessico> LettereInSfondo::lessico() const {
    std::lock_guard blocco(mutex_);
    return lessico_;
}

std::function<std::shared_ptr<const Lessico>()> LettereInSfondo::fuoriStile() const {
    std::lock_guard blocco(mutex_);
    if (!fonte_ || !fonte_->stile) return {};
    // The lambda shares ownership of its `Fonte`, so it stays usable after a newer index replaces
    // `fonte_`.
    return [f = fonte_] {
        const FiltroStile largo = f->stile->perRipiego();
        return std::make_shared<const Lessico>(
            f->dizionari, [&f](int k) { return f->attivo(k); }, f->sigle, f->massimo, f->punteggi.get(),
            f->qualita, &largo, f->radici.get());
    };
}

void LettereInSfondo::attendi() {
    std::unique_lock blocco(mutex_);
    // A grid waiting with no index counts as idle: the worker cannot take it, and waiting for it
    // would last until someone calls `parole`.
    segnale_.wait(blocco,
                  [this] { return fine_ || (!occupato_ && !dizionari_ && (!griglia_ || !lessico_)); });
}

void LettereInSfondo::lavora() {
    // The network of the last answer: a letter typed into an empty cell only narrows it.
    std::optional<Lettere> lettere;
    // Keeps alive the index that `lettere` refers to, even when `lessico_` has moved on to a newer
    // one.
    std::shared_ptr<const Lessico> lessicoLettere;
    std::unique_lock blocco(mutex_);
    for (;;) {
        segnale_.wait(blocco, [this] { return fine_ || dizionari_ || (griglia_ && lessico_); });
        if (fine_) return;
        occupato_ = true;
        if (dizionari_) {
            Dizionari d = std::move(*dizionari_);
            // Moving the value out leaves the optional engaged; without the reset the loop would
            // take the emptied dictionaries as new work.
            dizionari_.reset();
            const auto attivi = attivi_;
            const int sigle = sigle_;
            const std::size_t massimo = massimo_;
            const auto punteggi = punteggi_;
            const int qualita = qualita_;
            const auto stile = stile_;
            const std::string cartella = cartella_;
            blocco.unlock();
            // The lemmas again only when their files changed: they take a while to read.
            std::vector<std::string> avvisi;
            auto base = cartella.empty() || cartella.back() == '/' ? cartella : cartella + '/';
            // Taken before the files are read, so that a change made during the reading can show
            // as a difference at the next build.
            const std::array<FirmaFile, 2> firma{firmaFile(base + std::string(Radici::fileRadici)),
                                                 firmaFile(base + std::string(Radici::fileLemmi))};
            if (cartella.empty()) {
                radici_ = std::make_shared<const Radici>();
            } else if (cartella != cartellaRadici_ || firma != firmaRadici_) {
                radici_ = std::make_shared<const Radici>(Radici::leggi(cartella, &avvisi));
            }
            cartellaRadici_ = cartella;
            firmaRadici_ = firma;
            auto fonte = std::make_shared<const Fonte>(
                Fonte{std::move(d), attivi, sigle, massimo, punteggi, qualita, stile, radici_});
            auto nuovo = std::make_shared<const Lessico>(
                fonte->dizionari, [&fonte](int k) { return fonte->attivo(k); }, sigle, massimo,
                punteggi.get(), qualita, stile.get(), radici_.get());
            blocco.lock();
            // All published under one lock, so `lessico` and `fuoriStile` move to the same build
            // together. No answer is sent here: a grid still waiting is taken on the next turn,
            // and one already answered must be asked for again to get letters from the new index.
            avvisi_.insert(avvisi_.end(), avvisi.begin(), avvisi.end());
            lessico_ = std::move(nuovo);
            fonte_ = std::move(fonte);
        } else {
            auto [numero, griglia] = std::move(*griglia_);
            griglia_.reset();
            const auto lessico = lessico_;
            blocco.unlock();

            const Schema& prima = lettere ? lettere->griglia() : griglia;
            int diverse = 0, rd = 0, cd = 0;
            const bool stessa = lettere && lessicoLettere == lessico && prima.nRighe == griglia.nRighe &&
                                prima.nColonne == griglia.nColonne;
            if (stessa)
                for (int r = 0; r < griglia.nRighe; ++r)
                    for (int c = 0; c < griglia.nColonne; ++c)
                        if (prima.cella(r, c) != griglia.cella(r, c)) ++diverse, rd = r, cd = c;
            // One changed cell updates the network, none reuses it as it is, two or more start
            // afresh. `prima` may refer to the grid inside `lettere`, so it must not be read
            // beyond here.
            if (stessa && diverse == 1) {
                lettere->cambia(rd, cd, griglia.cella(rd, cd));
            } else if (!stessa || diverse > 1) {
                lettere.emplace(*lessico, griglia);
                lessicoLettere = lessico;
            }

            auto vista = std::make_shared<Vista>();
            vista->richiesta = numero;
            vista->ridotto = lessico->ridotto();
            vista->griglia = std::move(griglia);
            const Schema& g = vista->griglia;
            const auto celle = static_cast<std::size_t>(g.nRighe * g.nColonne);
            vista->possibili.assign(celle, 0);
            vista->vuote.assign(celle, false);
            for (int r = 0; r < g.nRighe; ++r)
                for (int c = 0; c < g.nColonne; ++c) {
                    if (!lettere->vuota(r, c)) continue;
                    const auto i = static_cast<std::size_t>(r * g.nColonne + c);
                    vista->vuote[i] = true;
                    vista->possibili[i] = lettere->possibili(r, c);
                    // Written cells also keep 0 but were skipped above, so `vuote` is what tells a
                    // dead cell from a written one.
                    if (vista->possibili[i] == 0) vista->morte = true;
                }
            for (int s : lettere->bloccati()) {
                const Spazio& spazio = lettere->spazi()[static_cast<std::size_t>(s)];
                vista->bloccati.push_back(spazio.nome());
                vista->celleBloccati.push_back(spazio.caselle);
                vista->motivi.push_back(motivoBlocco(*lessico, g, spazio));
            }
            if (!vista->bloccati.empty()) vista->senzaParole = lunghezzeSenzaParole(*lessico, g);
            // Called with the mutex free, so the callback may call `chiedi` or `parole`; it must
            // not call `attendi`, which would wait for this very job to end.
            consegna_(std::move(vista));
            blocco.lock();
        }
        occupato_ = false;
        segnale_.notify_all();
    }
}

} // namespace selvra
