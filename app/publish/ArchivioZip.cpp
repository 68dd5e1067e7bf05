#include "publish/ArchivioZip.h"

#include <zip.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace selvra::archivio_zip {

namespace {

struct ChiudiArchivio {
    void operator()(zip_t* a) const { zip_discard(a); }
};
struct ChiudiFile {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct LiberaSorgente {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};

bool daSaltare(const char* nome) {
    const std::string_view n(nome ? nome : "");
    return n.empty() || n.back() == '/' || n.substr(0, 9) == "__MACOSX/";
}

} // namespace

bool eZip(std::string_view byte) {
    return byte.substr(0, 4) == std::string_view("PK\3\4", 4);
}

std::optional<std::string> leggi(std::string_view byte, std::size_t massimo, std::string* errore) {
    auto no = [&](std::string m) -> std::optional<std::string> {
        if (errore) *errore = std::move(m);
        return std::nullopt;
    };
    const std::string nonZip = "l'archivio zip è danneggiato o non è un archivio zip";
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* sorgente = zip_source_buffer_create(byte.data(), byte.size(), 0, &e);
    zip_error_fini(&e);
    if (!sorgente) return no(nonZip);
    zip_error_init(&e);
    std::unique_ptr<zip_t, ChiudiArchivio> archivio(zip_open_from_source(sorgente, ZIP_RDONLY, &e));
    zip_error_fini(&e);
    if (!archivio) {
        zip_source_free(sorgente);
        return no(nonZip);
    }
    const zip_int64_t voci = zip_get_num_entries(archivio.get(), 0);
    std::vector<zip_uint64_t> file;
    for (zip_int64_t i = 0; i < voci; ++i)
        if (!daSaltare(zip_get_name(archivio.get(), static_cast<zip_uint64_t>(i), 0)))
            file.push_back(static_cast<zip_uint64_t>(i));
    if (file.size() != 1)
        return no("l'archivio zip contiene " + std::to_string(file.size()) +
                  " file: un cruciverba compresso ne contiene uno solo");
    std::unique_ptr<zip_file_t, ChiudiFile> f(zip_fopen_index(archivio.get(), file.front(), 0));
    if (!f) return no(nonZip);
    std::string t;
    char blocco[16384];
    for (;;) {
        const zip_int64_t n = zip_fread(f.get(), blocco, sizeof blocco);
        if (n < 0) return no(nonZip);
        if (n == 0) break;
        t.append(blocco, static_cast<std::size_t>(n));
        if (t.size() > massimo)
            return no("il file dell'archivio zip è troppo grande (più di " + std::to_string(massimo) +
                      " byte)");
    }
    return t;
}

std::optional<std::string> scrivi(const std::string& nome, std::string_view contenuto, std::string* errore) {
    auto no = [&]() -> std::optional<std::string> {
        if (errore) *errore = "l'archivio zip non si è potuto comporre";
        return std::nullopt;
    };
    zip_error_t e;
    zip_error_init(&e);
    std::unique_ptr<zip_source_t, LiberaSorgente> memoria(zip_source_buffer_create(nullptr, 0, 0, &e));
    zip_error_fini(&e);
    if (!memoria) return no();
    zip_source_keep(memoria.get()); // the archive's close must leave its bytes to be read
    zip_error_init(&e);
    zip_t* archivio = zip_open_from_source(memoria.get(), ZIP_TRUNCATE, &e);
    zip_error_fini(&e);
    if (!archivio) {
        zip_source_free(memoria.get()); // the reference the archive did not take
        return no();
    }
    zip_source_t* dati = zip_source_buffer(archivio, contenuto.data(), contenuto.size(), 0);
    const zip_int64_t indice = dati ? zip_file_add(archivio, nome.c_str(), dati, ZIP_FL_ENC_UTF_8) : -1;
    if (indice < 0) {
        if (dati) zip_source_free(dati);
        zip_discard(archivio);
        return no();
    }
    const auto i = static_cast<zip_uint64_t>(indice);
    // 1 January 1980 at noon, the first day the format can date, whatever the time zone.
    if (zip_file_set_mtime(archivio, i, 315576000, 0) != 0 ||
        zip_set_file_compression(archivio, i, ZIP_CM_DEFLATE, 9) != 0 || zip_close(archivio) != 0) {
        zip_discard(archivio);
        return no();
    }
    zip_source_t* s = memoria.get();
    if (zip_source_open(s) != 0) return no();
    std::string t;
    char blocco[16384];
    for (;;) {
        const zip_int64_t n = zip_source_read(s, blocco, sizeof blocco);
        if (n < 0) {
            zip_source_close(s);
            return no();
        }
        if (n == 0) break;
        t.append(blocco, static_cast<std::size_t>(n));
    }
    zip_source_close(s);
    return t;
}

} // namespace selvra::archivio_zip
