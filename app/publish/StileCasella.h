#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace selvra {

/// The marks of a cell (`Segni`) as an ipuz cell style holds them: a style with "shapebg":
/// "circle" circles the cell, one with a "color" (any colour) or "highlight": true shades it.
/// A style is an object, or a string naming an entry of the file's top-level "styles".
namespace stile_casella {

/// The grey a shaded cell is written with, so that other players show it as this program does.
inline constexpr const char* grigio = "DCDCDC";

/// The marks `stile` shows (Segni::cerchio, Segni::ombra); a name is looked up in `stili` (the
/// file's "styles", may be null). 0 for a name not there and for any other value.
std::uint8_t segno(const nlohmann::json& stile, const nlohmann::json* stili);

/// The style a cell is written with to show `segno`, from the style the file gave it (`tenuto`,
/// may be null) and the file's "styles" (may be null). The kept style as it is while it shows
/// those very marks (a name stays a name); otherwise its members (a name's entry copied) with
/// "shapebg" and "color" set or taken away (with "highlight") as the marks ask, the rest kept.
/// Nothing when no member is left.
std::optional<nlohmann::json> scrivibile(const nlohmann::json* tenuto, const nlohmann::json* stili,
                                         std::uint8_t segno);

} // namespace stile_casella
} // namespace selvra
