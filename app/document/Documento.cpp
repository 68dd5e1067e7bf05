#include "document/Documento.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace selvra {

namespace {

bool dentro(const Schema& g, int riga, int colonna) {
    return riga >= 0 && colonna >= 0 && riga < g.nRighe && colonna < g.nColonne;
}

// The file's name without folder and last extension ("a/b.c.svr" gives "b.c"), as the window
// has always shown it for a crossword without a title.
std::string senzaEstensione(const std::string& percorso) {
    const auto barra = percorso.find_last_of('/');
    std::string nome = barra == std::string::npos ? percorso : percorso.substr(barra + 1);
    if (const auto punto = nome.find_last_of('.'); punto != std::string::npos) nome.resize(punto);
    return nome;
}

// Restores the record at slot `s` and lists its cell. False, with nothing changed, when the
// record names no cell of the grid or the group already touched as many cells as a row or a
// column can hold (a longer group means the memory is damaged).
bool ripristinaRecord(MemoriaModifiche& m, int s, Schema& g, Documento::Toccate& toccate) {
    if (toccate.size() >= static_cast<std::size_t>(std::max(g.maxRC, 0)) + 1) return false;
    int riga = 0, colonna = 0;
    if (!m.scambia(s, g, riga, colonna)) return false;
    toccate.push_back({riga, colonna, 0});
    return true;
}

bool iniziaGruppoA(const MemoriaModifiche& m, int s) {
    return m.memMod[static_cast<std::size_t>(s)] >= MemoriaModifiche::inizioGruppo;
}

} // namespace

void Documento::nuovo(int righe, int colonne) {
    griglia_.nuovo(righe, colonne);
    definizioni_.azzera();
    titolo_.clear();
    autore_.clear();
    copyright_.clear();
    note_.clear();
    conservato_.clear();
    segni_.azzera();
    pagine_.reset();
    // Only the positions: slots past them are written again before they count.
    memoria_.posMod = 0;
    memoria_.fineMod = 0;
    riempimento_ = {};
    segnaModificato(false);
    nomeFile_.clear();
    fileProprio_ = false;
}

void Documento::apri(Cruciverba letto, std::string nome) {
    griglia_ = std::move(letto.griglia);
    definizioni_ = std::move(letto.definizioni);
    titolo_ = std::move(letto.titolo);
    autore_ = std::move(letto.autore);
    copyright_ = std::move(letto.copyright);
    note_ = std::move(letto.note);
    conservato_ = std::move(letto.conservato);
    segni_ = std::move(letto.segni);
    pagine_ = letto.pagine;
    nomeFile_ = std::move(nome);
    fileProprio_ = true;
    memoria_.posMod = 0;
    memoria_.fineMod = 0;
    riempimento_ = {};
    segnaModificato(false);
}

void Documento::segnaModificato(bool si) {
    if (si)
        salvato_.altro = true;
    else
        salvato_ = {memoria_.posMod, false};
    aggiornaModificato();
}

void Documento::segnaSalvato(bool tutto) {
    salvato_ = {memoria_.posMod, !tutto};
    aggiornaModificato();
}

void Documento::ripristinaStatoSalvato(StatoSalvato s) {
    salvato_ = s;
    aggiornaModificato();
}

void Documento::aggiornaModificato() {
    const bool si = salvato_.altro || salvato_.posizione != memoria_.posMod;
    if (si == modificato_) return;
    modificato_ = si;
    if (osservatore_) osservatore_(si);
}

void Documento::primaDiRegistrare(bool azzera) {
    if (azzera || salvato_.posizione > memoria_.posMod) salvato_.posizione = -1;
}

void Documento::azzeraMemoria() {
    // The grid stays as it is: when it was saved, it still is, at the fresh memory's start.
    salvato_.posizione = salvato_.posizione == memoria_.posMod ? 0 : -1;
    memoria_.azzera();
    aggiornaModificato();
}

Cruciverba Documento::cruciverba() const {
    Cruciverba c{griglia_, definizioni_, titolo_, autore_, copyright_, note_, conservato_, segni_};
    c.pagine = pagine_;
    if (c.titolo.empty() && !nomeFile_.empty()) c.titolo = senzaEstensione(nomeFile_);
    return c;
}

bool Documento::impostaPagine(const ImpostazioniPagine& pagine) {
    if (pagine_ == pagine) return false;
    pagine_ = pagine;
    segnaModificato(true);
    return true;
}

bool Documento::impostaDettagli(std::string titolo, std::string autore, std::string copyright,
                                std::string note) {
    if (titolo == titolo_ && autore == autore_ && copyright == copyright_ && note == note_) return false;
    titolo_ = std::move(titolo);
    autore_ = std::move(autore);
    copyright_ = std::move(copyright);
    note_ = std::move(note);
    segnaModificato(true);
    return true;
}

bool Documento::impostaSegno(int riga, int colonna, std::uint8_t segno) {
    const std::uint8_t prima = segni_.segno(riga, colonna);
    segni_.imposta(riga, colonna, segno);
    if (segni_.segno(riga, colonna) == prima) return false;
    segnaModificato(true);
    return true;
}

bool Documento::oltreLoSchema() const {
    return definizioni_.presenti(griglia_) || !titolo_.empty() || !autore_.empty() || !copyright_.empty() ||
           !note_.empty() || !conservato_.empty() || !segni_.vuoti() || pagine_.has_value();
}

Documento::Scrittura Documento::scrivi(int riga, int colonna, char carattere) {
    Scrittura esito;
    const char vecchio = griglia_.cella(riga, colonna);
    if (vecchio == carattere) return esito;
    esito.cambiata = true;
    if (memoria_.posMod == MemoriaModifiche::piena) {
        primaDiRegistrare(true);
        memoria_.azzera();
        esito.memoriaAzzerata = true;
    }
    if (dentro(griglia_, riga, colonna)) {
        primaDiRegistrare(false);
        memoria_.registra(riga, colonna, vecchio);
        griglia_.scrivi(riga, colonna, carattere);
        aggiornaModificato();
    } else {
        segnaModificato(true);
    }
    return esito;
}

Documento::Blocco Documento::scriviBlocco(const Schema& nuova) {
    std::vector<MemoriaModifiche::Cella> celle;
    for (int r = 0; r < griglia_.nRighe; ++r)
        for (int c = 0; c < griglia_.nColonne; ++c)
            if (const char vecchio = griglia_.cella(r, c); vecchio != nuova.cella(r, c))
                celle.push_back({r, c, vecchio});
    Blocco esito;
    if (celle.empty()) return esito;
    esito.celle = static_cast<int>(celle.size());
    if (memoria_.posMod >= MemoriaModifiche::piena) {
        primaDiRegistrare(true);
        memoria_.azzera();
        esito.memoriaAzzerata = true;
    }
    primaDiRegistrare(false);
    for (const auto& c : celle)
        griglia_.scrivi(c.riga, c.colonna, nuova.cella(c.riga, c.colonna));
    memoria_.registraBlocco(std::move(celle));
    aggiornaModificato();
    return esito;
}

bool Documento::annulla(Toccate& toccate) {
    toccate.clear();
    int i = memoria_.posMod;
    while (i >= 3) {
        if (!ripristinaRecord(memoria_, i - 3, griglia_, toccate)) return false;
        const bool primo = iniziaGruppoA(memoria_, i - 3);
        i -= 3;
        if (primo) break;
    }
    memoria_.posMod = i;
    aggiornaModificato();
    return true;
}

void Documento::annullaSilenzioso(Toccate& toccate) {
    toccate.clear();
    int i = memoria_.posMod;
    while (i >= 3) {
        if (!ripristinaRecord(memoria_, i - 3, griglia_, toccate)) break;
        const bool primo = iniziaGruppoA(memoria_, i - 3);
        i -= 3;
        if (primo) break;
    }
    memoria_.posMod = i;
    aggiornaModificato();
}

void Documento::ripristina(Toccate& toccate) {
    toccate.clear();
    int i = memoria_.posMod;
    while (i <= memoria_.fineMod - 3) {
        if (!ripristinaRecord(memoria_, i, griglia_, toccate)) break;
        const bool seguente = iniziaGruppoA(memoria_, i + 3);
        i += 3;
        if (seguente) break;
    }
    memoria_.posMod = i;
    aggiornaModificato();
}

void Documento::segnaRiempimento(Schema prima) {
    riempimento_.prima = std::move(prima);
    riempimento_.dopo = griglia_;
    riempimento_.posizione = memoria_.posMod;
}

bool Documento::riempimentoUltimo() const {
    const Schema& dopo = riempimento_.dopo;
    const auto n = static_cast<std::size_t>(std::max(griglia_.nRighe, 0));
    if (memoria_.posMod != riempimento_.posizione || dopo.nRighe != griglia_.nRighe ||
        dopo.nColonne != griglia_.nColonne || griglia_.schema.size() < n || dopo.schema.size() < n)
        return false;
    const auto fine = griglia_.schema.begin() + static_cast<std::ptrdiff_t>(n);
    return std::equal(griglia_.schema.begin(), fine, dopo.schema.begin());
}

} // namespace selvra
