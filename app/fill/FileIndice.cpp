/*
 * Maps a dictionary folder to two candidate paths and tries them in one order for both reading and
 * writing. `apri` maps each candidate, has `IndiceLessico` parse it and then compares its recorded
 * sources with the folder; `salva` turns to the second path only after the first write failed.
 * Nothing is held between calls: the paths are worked out afresh each time.
 */
#include "fill/FileIndice.h"

#include "sistema/FileMappato.h"
#include "sistema/FileUscita.h"
#include "sistema/Impronta.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace selvra::file_indice {

namespace {

namespace fs = std::filesystem;

// A relative XDG_CACHE_HOME is passed over in favour of HOME, as it would move the cache with the
// working directory.
std::string cartellaCache() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/selvra/indici";
    const char* casa = std::getenv("HOME");
    if (casa && *casa) return std::string(casa) + "/.cache/selvra/indici";
    return {};
}

} // namespace

std::string accanto(const std::string& cartella) {
    std::string p = cartella.empty() ? std::string(".") : cartella;
    if (p.back() != '/') p += '/';
    return p + std::string(IndiceLessico::nomeFile);
}

// The path is hashed absolute and with links resolved, so that a relative and an absolute spelling
// of one folder lead to the same file.
std::string inCache(const std::string& cartella) {
    const std::string cache = cartellaCache();
    if (cache.empty()) return {};
    std::error_code e;
    fs::path assoluta = fs::weakly_canonical(fs::absolute(cartella.empty() ? "." : cartella, e), e);
    const std::string nome = assoluta.string();
    char esa[17];
    std::snprintf(esa, sizeof esa, "%016llx",
                  static_cast<unsigned long long>(impronta(nome.data(), nome.size())));
    return cache + "/" + esa + ".bin";
}

Aperto apri(const std::string& cartella) {
    Aperto esito;
    for (const std::string& percorso : {accanto(cartella), inCache(cartella)}) {
        if (percorso.empty()) continue;
        // Shared because the index reads its arrays straight from the mapping: `leggi` gets the
        // pointer too and keeps it alive.
        auto file = std::make_shared<const FileMappato>(percorso, IndiceLessico::massimoFile);
        if (!file->aperto()) continue; // none there, or none to read: as if none
        std::string motivo;
        const std::string_view byte = file->byte();
        auto indice = IndiceLessico::leggi(byte, file, motivo);
        if (indice)
            motivo = indice->fonti().differenza(cartella);
        else
            motivo = std::string(IndiceLessico::nomeFile) + " " + motivo;
        if (motivo.empty()) return {std::move(indice), {}};
        // The first reason found is kept, so a fault beside the lists is reported before one in
        // the cache.
        if (esito.motivo.empty()) esito.motivo = motivo;
    }
    return esito;
}

std::string salva(const std::string& cartella, std::string_view byte, std::string* dove) {
    const std::string qui = accanto(cartella);
    std::string motivo = scriviFile(fileUscita(qui), byte);
    if (motivo.empty()) {
        if (dove) *dove = qui;
        return {};
    }
    const std::string cache = inCache(cartella);
    if (cache.empty()) return motivo;
    std::error_code e;
    fs::create_directories(fs::path(cache).parent_path(), e);
    // A folder that could not be created shows up here as a failed write; the reason returned is
    // still that of the first place.
    if (const std::string altro = scriviFile(fileUscita(cache), byte); !altro.empty()) return motivo;
    if (dove) *dove = cache;
    return {};
}

} // namespace selvra::file_indice
