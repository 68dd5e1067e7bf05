#include "archivio/Importazione.h"

#include "files/LetturaCruciverba.h"
#include "sistema/Motivi.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include <sys/stat.h>

namespace selvra {

namespace {

std::string giornoDi(const std::string& percorso) {
    struct stat info {};
    if (::stat(percorso.c_str(), &info) != 0) return Archivio::oggi();
    std::tm t{};
    localtime_r(&info.st_mtime, &t);
    char testo[16];
    std::strftime(testo, sizeof testo, "%Y-%m-%d", &t);
    return Archivio::dataValida(testo) ? testo : Archivio::oggi();
}

} // namespace

Importazione
Importazione::di(Archivio& a, const std::string& cartella, const std::string& rivista,
                 const std::function<void(std::size_t, std::size_t, const std::string&)>& avanzamento,
                 const std::function<std::optional<double>(const Cruciverba&)>& punteggio) {
    Importazione esito;
    std::vector<std::string> file;
    std::error_code e;
    namespace fs = std::filesystem;
    fs::recursive_directory_iterator it(cartella, fs::directory_options::skip_permission_denied, e), fine;
    if (e) {
        esito.rifiutati.emplace_back(cartella, motivoSistema(e.value()));
        return esito;
    }
    for (; it != fine; it.increment(e)) {
        if (e) break;
        std::error_code tipo;
        if (it->is_regular_file(tipo) && cruciverbaPerEstensione(it->path().string()))
            file.push_back(it->path().string());
    }
    if (e) esito.rifiutati.emplace_back(cartella, motivoSistema(e.value()));
    std::sort(file.begin(), file.end());
    for (std::size_t i = 0; i < file.size(); ++i) {
        const std::string& f = file[i];
        if (avanzamento) avanzamento(i, file.size(), f);
        std::string errore;
        if (a.scheda(f, &errore)) {
            ++esito.presenti;
            continue;
        }
        const auto c = leggiCruciverba(f, &errore);
        if (!c) {
            esito.rifiutati.emplace_back(f, errore);
            continue;
        }
        SchedaArchivio s;
        s.file = f;
        s.titolo = c->titolo;
        s.autore = c->autore;
        s.rivista = rivista;
        s.data = giornoDi(f);
        if (punteggio) s.punteggio = punteggio(*c);
        if (a.aggiungi(*c, s, &errore) == 0)
            esito.rifiutati.emplace_back(f, errore);
        else
            ++esito.importati;
    }
    if (avanzamento) avanzamento(file.size(), file.size(), {});
    return esito;
}

} // namespace selvra
