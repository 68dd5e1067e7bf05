#pragma once

// The dictionary folder a program takes when it is not told one.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace selvra {

/// Where a program that is not told its dictionary folder finds one. The folders are tried in
/// this order, and the first that holds the lists asked for is the one:
/// 1. the current folder, where the program has always looked;
/// 2. the setter's own folder (`cartella_utente::percorso()`), which the window program fills
///    at its first start;
/// 3. the lists installed with the program: `<the program's folder>/../share/selvra/dizionari`.
namespace cartella_dizionari {

/// The folders in that order: the current one as its absolute path ("." when it cannot be
/// told), the setter's when there is a home to put it in, and the installed one of the program
/// whose path is `programma` (left out when `programma` is empty). A folder that comes again
/// (the current one may be the setter's) is listed once.
std::vector<std::string> candidate(const std::string& programma);

/// The path of the running program, from /proc/self/exe (links resolved); empty when it
/// cannot be read.
std::string programma();

/// The first of `cartelle` holding one of `nomi`: a regular file (links followed) of that
/// exact name. Empty when none does.
std::string trova(const std::vector<std::string>& cartelle, std::initializer_list<std::string_view> nomi);

} // namespace cartella_dizionari
} // namespace selvra
