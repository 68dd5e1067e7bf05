#pragma once

// The commands that draw pages and pictures (Qt Gui, Qt Svg) run in a program of their own,
// selvra-pagine, so that every other command starts without loading those libraries. Their
// entries of the table, and so the help and the checking of the line, are the same in both
// programs; only these functions differ.
namespace selvra::cli {

class Argomenti;

namespace pagine {

/// In selvra-pagine, the command itself (cli/pagine/). In selvra, the same line handed with
/// execv to selvra-pagine in the program's own folder (/proc/self/exe's, never from PATH nor
/// the current folder). When it is missing or will not start, an Italian message on stderr
/// and exit 3, as for another missing part of the program.
int esporta(const Argomenti& a);
int crittografato(const Argomenti& a);
int crucipuzzle(const Argomenti& a);

} // namespace pagine

} // namespace selvra::cli
