#pragma once

#include <chrono>
#include <string>

namespace selvra {

/// The right to rewrite one file, held for the life of the object: an advisory lock (`flock`)
/// that every writer taking it waits for, so two of them never rewrite the file at once. It
/// is taken on a file of its own beside the one it guards, `.<name>.lock` (created 0600 when
/// missing and left there), never on the guarded file, which a writer replaces by a rename.
/// Programs that take no lock (a shell's `>>`) are not held back by it.
class Lucchetto {
  public:
    /// Takes the lock of the file at `percorso` (links already followed), waiting at most
    /// `attesa` for another writer to let it go.
    explicit Lucchetto(const std::string& percorso,
                       std::chrono::milliseconds attesa = std::chrono::seconds(20));
    ~Lucchetto();
    Lucchetto(const Lucchetto&) = delete;
    Lucchetto& operator=(const Lucchetto&) = delete;

    /// Empty when the lock is held, else why not (Italian).
    const std::string& motivo() const { return motivo_; }
    /// The lock's own file.
    static std::string file(const std::string& percorso);

  private:
    int fd_ = -1;
    std::string motivo_;
};

} // namespace selvra
