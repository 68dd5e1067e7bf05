#include "dictionaries/FiltroStile.h"

namespace selvra {

namespace {

std::string unisci(const std::string& cartella, std::string_view nome) {
    std::string p = cartella.empty() ? std::string(".") : cartella;
    if (p.back() != '/') p += '/';
    return p + std::string(nome);
}

// Reads one of the two files into `lista`; false when it is missing or unread.
template <typename Lista>
bool leggiLista(const std::string& cartella, Lista& lista, std::vector<std::string>* avvisi, bool& manca,
                FirmaFile& firma) {
    std::string testo;
    const std::string nome(Lista::nomeFile);
    const std::string motivo = leggiFile(unisci(cartella, nome), Lista::massimoFile, testo, manca, &firma);
    if (manca) return false;
    if (!motivo.empty()) {
        if (avvisi) avvisi->push_back(nome + " non letto: " + motivo);
        return false;
    }
    const auto esito = lista.aggiungi(testo);
    if (avvisi && esito.scartate > 0)
        avvisi->push_back(nome + ": " + std::to_string(esito.scartate) + " righe non valide ignorate");
    if (avvisi && esito.fuoriOrdine > 0)
        avvisi->push_back(nome + ": " + std::to_string(esito.fuoriOrdine) + " righe fuori ordine");
    return true;
}

} // namespace

FiltroStile::Firma FiltroStile::firma(const std::string& cartella) {
    return {firmaFile(unisci(cartella, Classi::nomeFile)), firmaFile(unisci(cartella, Coppie::nomeFile))};
}

FiltroStile FiltroStile::leggi(const std::string& cartella, std::vector<std::string>* avvisi, Firma* letta) {
    FiltroStile f;
    Firma firme{};
    auto classi = std::make_shared<Classi>();
    if (leggiLista(cartella, *classi, avvisi, f.mancaClassi, firme[0])) f.classi = std::move(classi);
    auto coppie = std::make_shared<Coppie>();
    if (leggiLista(cartella, *coppie, avvisi, f.mancaCoppie, firme[1])) f.coppie = std::move(coppie);
    if (letta) *letta = firme;
    return f;
}

std::string FiltroStile::nota() const {
    const bool classiServono = mancaClassi && stile.rifiutate() != 0;
    const bool coppieServono = mancaCoppie && stile.soloElenco;
    if (classiServono && coppieServono)
        return "Nella cartella dei dizionari mancano classi.txt e coppie.txt: lo stile della rivista non "
               "toglie né parole né coppie.";
    if (classiServono)
        return "Nella cartella dei dizionari manca classi.txt: lo stile della rivista non toglie parole per "
               "la loro classe.";
    if (coppieServono)
        return "Nella cartella dei dizionari manca coppie.txt: lo stile della rivista non limita le caselle "
               "di due lettere alle coppie dell'elenco.";
    return {};
}

} // namespace selvra
