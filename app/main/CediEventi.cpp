/*
 * Lets a long loop keep the window alive by processing Qt events at a limited rate.
 */
#include "main/CediEventi.h"

#include <QCoreApplication>

namespace selvra {

namespace {
bool sempre = false;
constexpr auto intervallo = std::chrono::milliseconds(10);
} // namespace

void CediEventi::ogniChiamata(bool attivo) { sempre = attivo; }

void CediEventi::operator()() {
    // Unless sempre is set, only each 64th call reads the clock.
    if (!sempre && (++chiamate_ & 63u) != 0) return;
    const auto adesso = std::chrono::steady_clock::now();
    if (!sempre && adesso - ultimo_ < intervallo) return;
    ultimo_ = adesso;
    QCoreApplication::processEvents();
}

} // namespace selvra
