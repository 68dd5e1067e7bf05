#pragma once

// The letter pairs of the packed dictionaries: code 97 + i stands for tabellaCoppie[i].
// They are the 153 most frequent pairs of the shipped Italian word list, by count and
// then alphabetically. Frozen: changing one entry makes every packed file unreadable.

namespace selvra {

inline constexpr int numeroCoppie = 153;
inline constexpr int primoCodiceCoppia = 97;
inline constexpr int codiceFineRiga = 255;

inline constexpr char tabellaCoppie[numeroCoppie][3] = {
    "ER", "RE", "RA", "TE", "AT", "AN", "RI", "TA", "IN", "IA", "ST", "TI", "ON", "TO", "AR", "CO", "RO",
    "AS", "NT", "EN", "MO", "IC", "NO", "CA", "LI", "SS", "IS", "OR", "TR", "SI", "ES", "ND", "OL", "AV",
    "AM", "IO", "NA", "AL", "LA", "VA", "DI", "LE", "TT", "SE", "CI", "NE", "DO", "SC", "IT", "ET", "IM",
    "DE", "ME", "CC", "MA", "NI", "IL", "AC", "CE", "OS", "PA", "LL", "PE", "GI", "PR", "ZZ", "VI", "SO",
    "EM", "CH", "MI", "SA", "PI", "LO", "BI", "EL", "ZA", "FI", "OM", "IR", "ZI", "AG", "UR", "MM", "EG",
    "SP", "VE", "BE", "BB", "PO", "IE", "NC", "DA", "HI", "IV", "OT", "VO", "MP", "AI", "TU", "OG", "GA",
    "OC", "AB", "IZ", "GG", "BA", "AP", "IG", "EB", "NN", "ID", "HE", "EC", "AZ", "GR", "UT", "RR", "OP",
    "AD", "GE", "RT", "GL", "NG", "PP", "FO", "ED", "IF", "GO", "CR", "FA", "NS", "FF", "SU", "AF", "UL",
    "US", "EV", "IP", "RM", "BR", "UA", "BO", "SM", "UN", "RU", "EI", "MB", "FE", "GN", "OV", "OD", "UI",
};

} // namespace selvra
