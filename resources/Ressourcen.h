#pragma once

#include <QIcon>
#include <QString>

// Access to the program's built-in resources besides the background picture,
// which the main window's form loads itself.
namespace Ressourcen {

// The 32 × 32 program icon.
QIcon programmsymbol();

// The quick guide's lines joined by '\n', with no line end after the last.
QString kurzanleitung();

}  // namespace Ressourcen
