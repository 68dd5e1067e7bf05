/*
 * Records the state of the files an index is built from and later tells whether the folder still
 * matches. `di` and `aggiungi` take the record and `differenza` measures the folder again, all
 * through `fonteDi`, so both sides are made the same way. Size and time are compared before
 * contents, which spares reading a file already known to differ.
 */
#include "fill/FontiIndice.h"

#include "dictionaries/CaricatoreDizionari.h"
#include "dictionaries/Classi.h"
#include "dictionaries/Dizionari.h"
#include "dictionaries/Coppie.h"
#include "dictionaries/Punteggi.h"
#include "dictionaries/Radici.h"
#include "sistema/FileMappato.h"
#include "sistema/Impronta.h"

#include <cerrno>

#include <sys/stat.h>

namespace selvra {

namespace {

std::string unisci(const std::string& cartella, const std::string& nome) {
    std::string p = cartella.empty() ? std::string(".") : cartella;
    if (p.back() != '/') p += '/';
    return p + nome;
}

// The order counts, as `differenza` compares the whole vector. No file name can hold a '/', so a
// marked entry never equals a real one, and `di` knows by the mark which entries to leave unread.
std::vector<std::string> elencoDi(const std::string& cartella) {
    std::vector<std::string> nomi, altri;
    for (const std::string_view est : {".diz", ".dic"})
        for (std::string& nome : CaricatoreDizionari::elenca(cartella, est, &altri))
            nomi.push_back(std::move(nome));
    // A folder or FIFO named like a list is told apart from a list of that name.
    for (const std::string& nome : altri)
        nomi.push_back("/" + nome);
    return nomi;
}

// The file as it is now; nothing when it is there but cannot be read whole. `sePari`: only
// checksummed when its size and time are those, as any other size or time is a change already.
std::optional<FontiIndice::Fonte> fonteDi(const std::string& cartella, const std::string& nome,
                                          const FontiIndice::Fonte* sePari = nullptr) {
    FontiIndice::Fonte f;
    f.nome = nome;
    const std::string percorso = unisci(cartella, nome);
    struct stat info {};
    if (::stat(percorso.c_str(), &info) != 0) {
        // An absent file is a valid state with zero size, time and checksum: recorded so, its
        // later appearance is noticed. Any other failure leaves the state unknown.
        if (errno == ENOENT) return f;
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) return std::nullopt;
    f.presente = true;
    f.dimensione = static_cast<std::uint64_t>(info.st_size);
    // Widened before multiplying: 1700000000 s and 5 ns give 1700000000000000005.
    f.modifica = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    // The checksum stays 0 here, which does no harm: the size or time already makes the two
    // unequal.
    if (sePari && (sePari->dimensione != f.dimensione || sePari->modifica != f.modifica)) return f;
    const FileMappato file(percorso, CaricatoreDizionari::massimoTotale * 2);
    if (!file.aperto()) return std::nullopt;
    // The size and time of the bytes checksummed: a rewrite since the stat shows in them.
    f.dimensione = file.byte().size();
    f.modifica = file.modifica();
    f.impronta = impronta(file.byte().data(), file.byte().size());
    return f;
}

} // namespace

std::optional<FontiIndice> FontiIndice::di(const std::string& cartella, bool conLemmi) {
    FontiIndice f;
    f.elenco = elencoDi(cartella);
    std::vector<std::string> nomi;
    for (const std::string& nome : f.elenco)
        if (nome.front() != '/') nomi.push_back(nome);
    // These are recorded even when absent, so that creating one later makes the index stale.
    for (const std::string_view nome :
         {Punteggi::filePunteggi, Punteggi::filePreferite, Punteggi::fileEscluse, Classi::nomeFile,
          Coppie::nomeFile, Radici::fileRadici})
        nomi.emplace_back(nome);
    if (conLemmi) nomi.emplace_back(Radici::fileLemmi);
    for (const std::string& nome : nomi) {
        auto fonte = fonteDi(cartella, nome);
        if (!fonte) return std::nullopt;
        f.file.push_back(std::move(*fonte));
    }
    return f;
}

// Slot k lands at index k - 1 and none is skipped, so two results can be compared position by
// position.
std::vector<FontiIndice::Slot> FontiIndice::slotDi(const Dizionari& d) {
    std::vector<Slot> slot;
    for (int k = 1; k <= Dizionari::slotMassimi; ++k) {
        const std::string_view t = d.testo(k);
        slot.push_back({d.nomeDiz[static_cast<std::size_t>(k)], impronta(t.data(), t.size())});
    }
    return slot;
}

// An absent file is added as absent and counts as success; on failure `file` is left as it was.
bool FontiIndice::aggiungi(const std::string& cartella, const std::string& nome) {
    auto fonte = fonteDi(cartella, nome);
    if (fonte) file.push_back(std::move(*fonte));
    return fonte.has_value();
}

std::string FontiIndice::differenza(const std::string& cartella) const {
    // Compared first because the loop below visits recorded files only and would miss a list added
    // since.
    if (elencoDi(cartella) != elenco) return "i dizionari della cartella non sono più quelli";
    for (const Fonte& prima : file) {
        const auto ora = fonteDi(cartella, prima.nome, &prima);
        if (!ora) return prima.nome + " non si legge";
        // The time is part of the equality: a file rewritten with the same bytes still counts as
        // changed.
        if (*ora == prima) continue;
        if (!prima.presente) return prima.nome + " è comparso";
        if (!ora->presente) return prima.nome + " non c'è più";
        return prima.nome + " è cambiato";
    }
    return {};
}

} // namespace selvra
