// The files a command reads and writes, checked before anything is written.
#include "cli/FileComando.h"

#include "cli/Argomenti.h"

#include "cli/Terminale.h"
#include "files/FileSvr.h"

#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

namespace selvra::cli {

namespace {

// Which file and why; the command line's own words, not the window's message box.
[[noreturn]] void illeggibile(const std::string& percorso, const std::string& perche) {
    std::cerr << "selvra: " << leggibile(percorso) << ": " << leggibile(perche) << '\n';
    std::exit(2);
}

} // namespace

Uscita fileDa(const char* opzione, const std::string& percorso) {
    Uscita u;
    static_cast<FileUscita&>(u) = fileUscita(percorso);
    u.opzione = opzione;
    return u;
}

void controllaUscite(const std::vector<Uscita>& uscite, const Uscita* partenza) {
    for (std::size_t i = 0; i < uscite.size(); ++i) {
        const Uscita& u = uscite[i];
        const Uscita* altro = partenza && stessoFile(u, *partenza) ? partenza : nullptr;
        for (std::size_t j = 0; !altro && j < i; ++j)
            if (stessoFile(u, uscite[j])) altro = &uscite[j];
        if (altro) {
            std::cerr << "selvra: " << u.opzione << ' ' << leggibile(u.percorso) << " è lo stesso file di "
                      << (altro->opzione ? std::string(altro->opzione) + " " : "")
                      << leggibile(altro->percorso) << ": nulla scritto\n";
            std::exit(2);
        }
    }
    for (const Uscita& u : uscite)
        if (const std::string perche = rifiutoUscita(u); !perche.empty()) {
            std::cerr << "selvra: " << leggibile(u.percorso) << " non scritto: " << perche << '\n';
            std::exit(1);
        }
}

std::optional<Uscita> uscitaDi(const Argomenti& a) {
    const std::string* u = a.valore("uscita");
    if (!u) return std::nullopt;
    Uscita file = fileDa("--uscita", *u);
    controllaUscite({file}, nullptr);
    return file;
}

int scriviUscita(const Uscita& f, std::string_view byte) {
    const std::string perche = scriviFile(f, byte);
    if (perche.empty()) return 0;
    std::cerr << "selvra: " << leggibile(f.percorso) << " non scritto: " << perche << '\n';
    return 1;
}

int consegnaSchema(const Schema& griglia, const std::optional<Uscita>& file) {
    const std::string byte = file_svr::scrivi(griglia);
    if (file) return scriviUscita(*file, byte);
    std::cout << byte << std::flush;
    return std::cout ? 0 : 1;
}

Schema schemaDa(const std::string& percorso) {
    std::string perche;
    auto letta = leggiSchema(percorso, &perche);
    if (!letta) illeggibile(percorso, perche);
    return std::move(*letta);
}

Cruciverba cruciverbaDa(const std::string& percorso) {
    std::string errore;
    std::vector<std::string> avvisi;
    auto letto = leggiCruciverba(percorso, &errore, &avvisi);
    if (!letto) illeggibile(percorso, errore);
    for (const std::string& a : avvisi)
        std::cerr << "selvra: " << leggibile(percorso) << ": " << leggibile(a) << '\n';
    return std::move(*letto);
}

} // namespace selvra::cli
