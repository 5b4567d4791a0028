#pragma once

// What a screen reader is told of a combo box: its name is its label (its
// accessible name, else the text of the label whose buddy it is, without
// the "&" and the colon), its value the entry chosen, as in "Form: Balken".
// Qt itself names a combo box on Linux after its entry.

// Installs the accessibility factory for every QComboBox of the program
// (once per program run).
void richteAuswahlZugangEin();
