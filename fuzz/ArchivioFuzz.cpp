// The archive's opening on any bytes as its file: either it is refused with a reason and the
// file is left byte for byte as it was, or it opens and every reader answers without a crash.
#include "archivio/Archivio.h"
#include "archivio/EsportaCsv.h"
#include "archivio/RicercaArchivio.h"
#include "archivio/StatisticheArchivio.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

std::string leggi(const std::string& percorso) {
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace selvra;
    static const std::string cartella = [] {
        std::string modello =
            (std::filesystem::temp_directory_path() / "selvra-fuzz-archivio-XXXXXX").string();
        return std::string(::mkdtemp(modello.data()));
    }();
    const std::string file = cartella + "/archivio.sqlite";
    for (const char* fine : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file + fine);
    const std::string byte(reinterpret_cast<const char*>(dati), n);
    std::ofstream(file, std::ios::binary).write(byte.data(), static_cast<std::streamsize>(byte.size()));
    std::string errore;
    auto a = Archivio::apri(file, false, &errore);
    if (!a) {
        if (errore.empty() || leggi(file) != byte) std::abort();
        return 0;
    }
    a->precedenti("CASA");
    a->paroleRecenti(6, "2026-01-01", "");
    StatisticheArchivio::di(*a);
    cercaArchivio(*a, {.schema = "C?S?"});
    archivioCsv(*a);
    return 0;
}
