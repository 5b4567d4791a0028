#pragma once

class QFrame;

// A fraction bar is only drawn: a click on it goes to whatever lies beneath,
// and a screen reader calls it a fraction bar instead of naming it after its
// group box.
void richteBruchstrichEin(QFrame& strich);
