#include "files/FormatoCruciverba.h"

#include "files/FileSvr.h"
#include "publish/Jpz.h"
#include "publish/Puz.h"

#include <string_view>

namespace selvra {

namespace {

bool finisceCon(const std::string& percorso, std::string_view estensione) {
    if (percorso.size() < estensione.size()) return false;
    const std::size_t da = percorso.size() - estensione.size();
    for (std::size_t i = 0; i < estensione.size(); ++i) {
        const char c = percorso[da + i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != estensione[i]) return false;
    }
    return true;
}

} // namespace

FormatoCruciverba formatoDi(const std::string& percorso) {
    if (finisceCon(percorso, ".ipuz")) return FormatoCruciverba::ipuz;
    if (finisceCon(percorso, ".puz")) return FormatoCruciverba::puz;
    if (finisceCon(percorso, ".jpz")) return FormatoCruciverba::jpz;
    return FormatoCruciverba::svr;
}

std::optional<std::string> scriviCruciverba(const Cruciverba& c, FormatoCruciverba formato,
                                            std::string* errore) {
    switch (formato) {
    case FormatoCruciverba::ipuz:
        return ipuz::scrivi(c);
    case FormatoCruciverba::puz:
        return puz::scrivi(c, errore);
    case FormatoCruciverba::jpz:
        return jpz::scrivi(c, errore);
    case FormatoCruciverba::svr:
        break;
    }
    return file_svr::scrivi(c.griglia);
}

} // namespace selvra
