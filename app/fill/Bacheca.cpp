#include "fill/Bacheca.h"

namespace selvra {

Bacheca::Bacheca(std::size_t spazi) : pesi_(std::make_unique<std::atomic<int>[]>(spazi)) {
    for (std::size_t s = 0; s < spazi; ++s)
        pesi_[s].store(0, std::memory_order_relaxed);
}

void Bacheca::rifiuta(const Rifiuto& r) {
    const std::lock_guard<std::mutex> chiave(mutex_);
    rifiuti_.push_back(r);
}

std::vector<Bacheca::Rifiuto> Bacheca::nuovi(std::size_t& letti) const {
    const std::lock_guard<std::mutex> chiave(mutex_);
    std::vector<Rifiuto> v;
    if (letti < rifiuti_.size())
        v.assign(rifiuti_.begin() + static_cast<std::ptrdiff_t>(letti), rifiuti_.end());
    letti = rifiuti_.size();
    return v;
}

std::size_t Bacheca::quanti() const {
    const std::lock_guard<std::mutex> chiave(mutex_);
    return rifiuti_.size();
}

} // namespace selvra
