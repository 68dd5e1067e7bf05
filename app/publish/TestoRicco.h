#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace selvra {

/// A clue's text as the program holds it: plain UTF-8 characters, where the tags of the ipuz
/// subset of HTML are styles: <i> and <em> italic, <b> and <strong> bold, <u> underlined, <s>
/// struck through, <sub> and <sup> below and above the line, <big> and <small> (kept, drawn
/// plain), <br> or <br/> a break drawn as a blank. A tag is one of those names, in either case,
/// with nothing inside but an optional '/' (a closing one, or <br/>): "a <b" or "<i class=x>" are
/// text. Plain C++.
namespace testo_ricco {

/// A run of characters of one style.
struct Tratto {
    std::string testo;
    bool corsivo = false;
    bool grassetto = false;
    bool sottolineato = false;
    bool barrato = false;
    bool pedice = false;
    bool apice = false;
    friend bool operator==(const Tratto&, const Tratto&) = default;
};

/// The length of the tag of the subset that starts at `da`, 0 when none does.
std::size_t marcatura(std::string_view testo, std::size_t da);

/// The text as an ipuz clue holds it: '&' as "&amp;", '<' and '>' outside a tag as "&lt;" and
/// "&gt;", the tags as they are; so that a player reading the clue as HTML shows the text.
std::string perIpuz(std::string_view testo);
/// The text of an ipuz clue as the program holds it: the entities &amp; &lt; &gt; &quot; &apos;
/// &nbsp; and the numeric ones (&#233; &#xE9;) as their characters; an '&' that starts no entity
/// stays as it is, so that a file written before the escaping reads as it was written.
std::string daIpuz(std::string_view html);

/// The runs of the text, in order, with the tags taken off; runs of one style are merged and
/// none is empty.
std::vector<Tratto> tratti(std::string_view testo);
/// The text without its tags, as a plain text file or a reader without styles shows it.
std::string semplice(std::string_view testo);

} // namespace testo_ricco
} // namespace selvra
