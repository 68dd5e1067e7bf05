#include "publish/StileCasella.h"

#include "grid/Segni.h"

#include <string>

namespace selvra::stile_casella {

using nlohmann::json;

namespace {

// The entry a style names in the file's "styles"; the style itself when it is an object.
const json* risolto(const json& stile, const json* stili) {
    if (stile.is_object()) return &stile;
    if (!stile.is_string() || !stili || !stili->is_object()) return nullptr;
    const auto voce = stili->find(stile.get_ref<const std::string&>());
    return voce != stili->end() && voce->is_object() ? &*voce : nullptr;
}

bool cerchio(const json& o) {
    const auto forma = o.find("shapebg");
    if (forma == o.end() || !forma->is_string()) return false;
    std::string s = forma->get<std::string>();
    for (char& x : s)
        x = static_cast<char>(x >= 'A' && x <= 'Z' ? x - 'A' + 'a' : x);
    return s == "circle";
}

bool ombra(const json& o) {
    const auto colore = o.find("color");
    if (colore != o.end() && !colore->is_null()) return true;
    const auto evidenza = o.find("highlight");
    return evidenza != o.end() && evidenza->is_boolean() && evidenza->get<bool>();
}

} // namespace

std::uint8_t segno(const json& stile, const json* stili) {
    const json* o = risolto(stile, stili);
    if (!o) return 0;
    return static_cast<std::uint8_t>((cerchio(*o) ? Segni::cerchio : 0) | (ombra(*o) ? Segni::ombra : 0));
}

std::optional<json> scrivibile(const json* tenuto, const json* stili, std::uint8_t voluto) {
    voluto &= Segni::cerchio | Segni::ombra;
    if (tenuto && segno(*tenuto, stili) == voluto) return *tenuto;
    json o = json::object();
    if (tenuto)
        if (const json* r = risolto(*tenuto, stili)) o = *r;
    const std::uint8_t ha = segno(o, nullptr);
    if ((voluto & Segni::cerchio) && !(ha & Segni::cerchio)) o["shapebg"] = "circle";
    if (!(voluto & Segni::cerchio) && (ha & Segni::cerchio)) o.erase("shapebg");
    if ((voluto & Segni::ombra) && !(ha & Segni::ombra)) o["color"] = grigio;
    if (!(voluto & Segni::ombra) && (ha & Segni::ombra)) {
        o.erase("color");
        o.erase("highlight");
    }
    if (o.empty()) return std::nullopt;
    return o;
}

} // namespace selvra::stile_casella
