#pragma once

// Reading an ipuz file's text as JSON: internal to the ipuz reader.

#include "publish/IpuzFormato.h"

#include <string>
#include <string_view>
#include <utility>

namespace selvra::ipuz::formato {

/// Why a text is no crossword the program reads (Italian), thrown by the reader's steps.
struct Rifiuto {
    std::string messaggio;
};

[[noreturn]] inline void rifiuta(std::string messaggio) {
    throw Rifiuto{std::move(messaggio)};
}

/// The text's JSON value (a byte-order mark and the "ipuz(...)" wrapper taken off), with only
/// what the reader looks at and what a save gives back; `Rifiuto` when it is no JSON, holds a
/// NUL byte or is nested too deep.
json analizza(std::string_view testo);

} // namespace selvra::ipuz::formato
