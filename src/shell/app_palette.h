#pragma once

#include <QPalette>

// The colour palette every window of the program uses.
namespace AppPalette {

// True when the system's colour scheme is dark (its window colour is darker
// than its window text).
bool systemSchemeIsDark(const QPalette &systemPalette);

// The program's palette derived from the style's palette.
QPalette make(const QPalette &stylePalette, bool dark);

} // namespace AppPalette
