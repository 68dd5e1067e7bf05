#pragma once

#include <string_view>

// The loader's messages, shared by the window and the command line (UTF-8).
namespace selvra::testi {

inline constexpr std::string_view mancaBase = "... manca il dizionario obbligatorio: base.diz !";
inline constexpr std::string_view erroreEspansione = "... errori nel richiamo dei dizionari *.diz !";
inline constexpr std::string_view mancaLibreria = "... manca la libreria SELVDLL per i dizionari *.diz !";
inline constexpr std::string_view titoloErrore = "Errore ...";
inline constexpr std::string_view fuoriSequenzaInizio = "Questa parola ";
inline constexpr std::string_view fuoriSequenzaFine =
    " è fuori sequenza\r\npuò compromettere la ricerca nel suo dizionario.";
inline constexpr std::string_view titoloAvviso = "Attenzione...";
inline constexpr std::string_view compressiSconosciuti =
    "Dizionari compressi sconosciuti, non caricati (solo base.diz ed encic.diz si possono espandere): ";
inline constexpr std::string_view troppiDizionari = "Più di sette dizionari: non caricati ";
inline constexpr std::string_view illeggibile = "Impossibile leggere il dizionario ";
inline constexpr std::string_view troppoGrande = "Dizionario troppo grande, non caricato: ";
inline constexpr std::string_view troppoGrandiInTutto = "Dizionari oltre 128 MB in tutto, non caricato: ";
inline constexpr std::string_view eAltri = " e altri ";
inline constexpr std::string_view nonFile =
    "Dizionari che non sono file normali (cartelle, FIFO, collegamenti interrotti), non caricati: ";
inline constexpr std::string_view nonFileNormale = "non è un file normale";
inline constexpr std::string_view baseVuoto =
    "Il dizionario base.diz è vuoto: il dizionario principale non ha parole da proporre.";
// The second line of erroreEspansione: "Impossibile espandere encic.diz: <why>."
inline constexpr std::string_view espansioneFallita = "Impossibile espandere ";
inline constexpr std::string_view nonSiApre = "il file non si apre";
inline constexpr std::string_view oltreFormato = "supera i 400000 byte del formato";
inline constexpr std::string_view testoOltre = "il testo espanso supererebbe i 660000 byte";
inline constexpr std::string_view codiciFuoriFormato = "contiene codici fuori dal formato, è danneggiato";
inline constexpr std::string_view nonScritto = "impossibile scrivere il testo espanso nella cartella ";
inline constexpr std::string_view senzaCartellaPrivata = "nessuna cartella privata in cui espanderlo";
inline constexpr std::string_view paroleRidotte =
    "Troppe parole nei dizionari attivi: le lettere possibili e il riempimento usano solo le prime "
    "24 milioni di lettere di parole, dal dizionario D1 in poi.";
// "Indice delle parole rifatto: punteggi.txt è cambiato"
inline constexpr std::string_view indiceRifatto = "Indice delle parole rifatto: ";
// "Indice delle parole tenuto in memoria, non scritto: la cartella non si può scrivere"
inline constexpr std::string_view indiceInMemoria = "Indice delle parole tenuto in memoria, non scritto: ";
// "Altre 12 parole fuori sequenza in mie.dic: ..."
inline constexpr std::string_view altreFuoriSequenza = "Altre ";
inline constexpr std::string_view altreFuoriSequenzaIn = " parole fuori sequenza in ";
inline constexpr std::string_view altreFuoriSequenzaFine =
    ": possono compromettere la ricerca nel suo dizionario.";

} // namespace selvra::testi
