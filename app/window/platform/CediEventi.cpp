#include "window/platform/CediEventi.h"

#include <QCoreApplication>

namespace selvra {

namespace {
constexpr auto intervallo = std::chrono::milliseconds(10);
} // namespace

void CediEventi::forse() {
    const auto adesso = std::chrono::steady_clock::now();
    if (!sempre_ && adesso - ultimo_ < intervallo) return;
    ultimo_ = adesso;
    QCoreApplication::processEvents();
}

} // namespace selvra
