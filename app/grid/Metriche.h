#pragma once

namespace selvra {

/// Where and how big the grid is drawn. Lengths in twips (1440 to the inch), font sizes
/// in points, text offsets in cell units. `impagina` sets them from the window's size;
/// the view-scale commands change the cell size and the fonts.
struct Metriche {
    int orx = 0;                   ///< left edge of the grid area
    int ory = 0;                   ///< top edge of the grid area
    int dimv = 0;                  ///< cell width
    int dimo = 0;                  ///< cell height, kept equal to dimv
    double dimLet = 15;            ///< letter font size
    double dimNum = 7;             ///< clue number font size
    double dlx = 0.25, dly = 0.25; ///< letter position inside its cell
    double dnx = 0.05, dny = 0.02; ///< number position inside its cell
    bool Im2 = false;              ///< small screen: narrower than 12000 twips
};

} // namespace selvra
