#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace selvra {

/// A regular file mapped read-only into memory (POSIX mmap, private): its bytes are read in
/// place, paged in as they are touched. The mapping stays valid until this object goes, even if
/// the file is replaced (a writer renames a new file over it) or removed meanwhile.
class FileMappato {
  public:
    FileMappato() = default;
    /// Maps the file at `percorso`; empty (see `motivo`) when it cannot be opened, is no regular
    /// file or is larger than `massimo` bytes. An empty file maps to no bytes, and no fault.
    explicit FileMappato(const std::string& percorso, std::size_t massimo = std::size_t{1} << 32);
    ~FileMappato();
    FileMappato(const FileMappato&) = delete;
    FileMappato& operator=(const FileMappato&) = delete;

    bool aperto() const { return aperto_; }
    /// Why it is not mapped (Italian); empty when it is.
    const std::string& motivo() const { return motivo_; }
    /// The file's bytes as mapped.
    std::string_view byte() const { return {static_cast<const char*>(dati_), dimensione_}; }
    /// The file's mtime when it was opened (nanoseconds since the epoch).
    long long modifica() const { return modifica_; }

  private:
    void* dati_ = nullptr;
    std::size_t dimensione_ = 0;
    long long modifica_ = 0;
    bool aperto_ = false;
    std::string motivo_;
};

} // namespace selvra
