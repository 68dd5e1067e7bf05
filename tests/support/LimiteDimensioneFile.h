#pragma once

#include <csignal>

#include <sys/resource.h>

namespace selvra::test {

/// Lowers this process's file size limit while it lives: every write past `byte` fails with
/// EFBIG, as on a full disk (the signal that would end the process is ignored meanwhile).
class LimiteDimensioneFile {
  public:
    explicit LimiteDimensioneFile(rlim_t byte) {
        ::getrlimit(RLIMIT_FSIZE, &prima_);
        segnalePrima_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = prima_;
        limite.rlim_cur = byte;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDimensioneFile() {
        ::setrlimit(RLIMIT_FSIZE, &prima_);
        std::signal(SIGXFSZ, segnalePrima_);
    }
    LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
    LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

  private:
    rlimit prima_{};
    void (*segnalePrima_)(int) = nullptr;
};

} // namespace selvra::test
