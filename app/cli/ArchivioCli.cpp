#include "cli/ArchivioCli.h"

#include "cli/Argomenti.h"
#include "cli/Terminale.h"
#include "cli/Valori.h"

#include <iostream>

namespace selvra::cli {

std::unique_ptr<Archivio> archivioDi(const Argomenti& a, bool crea, std::string* errore) {
    const std::string* file = a.valore("archivio");
    return Archivio::apri(file ? *file : Archivio::percorsoPredefinito(), crea, errore);
}

std::vector<std::string> paroleDaEvitare(const Argomenti& a) {
    const std::string* v = a.valore("evita-recenti");
    if (!v) return {};
    const int mesi = numero(*v, "--evita-recenti", 1200);
    std::string errore;
    const auto archivio = archivioDi(a, false, &errore);
    std::vector<std::string> parole;
    if (archivio)
        parole = archivio->paroleRecenti(mesi, Archivio::oggi(),
                                         a.valore("rivista") ? *a.valore("rivista") : "", &errore);
    if (!errore.empty())
        std::cerr << "selvra: --evita-recenti: " << leggibile(errore) << ": nessuna parola evitata\n";
    return parole;
}

} // namespace selvra::cli
