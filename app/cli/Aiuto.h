#pragma once

// The help of selvra, in Italian, laid out from the table of commands.
#include <string>

namespace selvra::cli {

struct Comando;

/// The help of selvra, in Italian, built from the table of commands: every command with its
/// options, the shared options, where the dictionaries are looked for, the exit codes.
std::string aiutoCompleto();

/// A command's own part of the help: how to call it, what it does, its options, the shared
/// options it takes and its exit codes.
std::string aiutoDi(const Comando& c);

} // namespace selvra::cli
