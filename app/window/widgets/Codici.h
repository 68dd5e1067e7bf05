#pragma once

namespace selvra {

/// The key codes of the grid's and the window's key handlers (the codes a Windows keyboard
/// gives; letters are their capitals, 65 to 90).
namespace tasto {
inline constexpr int backspace = 8; ///< also Shift+Tab
inline constexpr int tab = 9;
inline constexpr int maiuscolo = 16;
inline constexpr int controllo = 17;
inline constexpr int alt = 18;
inline constexpr int spazio = 32;
inline constexpr int sinistra = 37;
inline constexpr int su = 38;
inline constexpr int destra = 39;
inline constexpr int giu = 40;
inline constexpr int canc = 46; ///< Delete
inline constexpr int zero = 48; ///< the main keyboard's 0
inline constexpr int piu = 187; ///< the main keyboard's + (or =)
inline constexpr int meno = 189;
} // namespace tasto

/// The modifier mask of the mouse and key events.
namespace modificatore {
inline constexpr int maiuscolo = 1;
inline constexpr int controllo = 2;
inline constexpr int alt = 4;
} // namespace modificatore

/// The mouse buttons of the grid's events.
namespace tastoMouse {
inline constexpr int sinistro = 1;
inline constexpr int destro = 2;
} // namespace tastoMouse

/// The panels of the status bar, numbered from 1.
namespace pannello {
inline constexpr int modo = 1;      ///< the mode's caption
inline constexpr int esito = 2;     ///< the outcome of the last action; a click stops a search or a fill
inline constexpr int messaggio = 3; ///< a second message
inline constexpr int posizione = 4; ///< the cell acted on
inline constexpr int ricercaNormale = 7;
inline constexpr int ricercaEstesa = 8;
inline constexpr int primoDizionario = 11; ///< the switch of dictionary i is panel 10 + i
inline constexpr int ultimoDizionario = 16;
/// The switch of dictionary `i` (1 to 6).
constexpr int dizionario(int i) {
    return primoDizionario - 1 + i;
}
} // namespace pannello

} // namespace selvra
