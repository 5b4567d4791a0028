#pragma once

class QLineEdit;

// Left edge, in the coordinates of the field's parent, of the character at
// the 1-based position `zeichen` of the field's text, as the field draws it
// at its current scroll offset. Positions past the end continue in steps of a
// blank's width.
int zeichenLinks(QLineEdit& feld, int zeichen);
