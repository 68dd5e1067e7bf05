#pragma once

#include <optional>
#include <string>

namespace selvra {

/// What the loader needs of the unpacker: unpack the packed dictionary of a slot.
class Espansore {
  public:
    virtual ~Espansore() = default;
    /// The result of `MYFUNC(slot)` (0 written, above 0 failed), or nothing when the
    /// library or its function cannot be loaded; `errore()` then says why.
    virtual std::optional<int> espandi(int slot) = 0;
    virtual std::string errore() const = 0;
};

/// The unpacker library libSELVDLL.so, loaded by name at the first call from the program's
/// own folder (or, for an installed program, its private library folder ../lib/selvra), never
/// from the current or the dictionary folder (which anyone may fill).
class LibreriaSelvdll : public Espansore {
  public:
    static constexpr const char* nomeFile = "libSELVDLL.so";

    /// `cartella` is where the library lies; by default the folder of the running program.
    explicit LibreriaSelvdll(std::string cartella = cartellaProgramma());
    ~LibreriaSelvdll() override;
    LibreriaSelvdll(const LibreriaSelvdll&) = delete;
    LibreriaSelvdll& operator=(const LibreriaSelvdll&) = delete;

    std::optional<int> espandi(int slot) override;
    std::string errore() const override { return errore_; }

    /// The folder of the running program's executable, or the installed program's private
    /// library folder when the library is there and not beside the program.
    static std::string cartellaProgramma();

  private:
    bool carica();

    std::string cartella_;
    std::string errore_;
    void* maniglia_ = nullptr;
    int (*MYFUNC_)(int) = nullptr;
};

} // namespace selvra
