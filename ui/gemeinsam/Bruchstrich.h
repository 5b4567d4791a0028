#pragma once

class QFrame;
class QWidget;

// A fraction bar is only drawn: a click on it goes to whatever lies beneath,
// and screen readers do not find it, as it says nothing the fields around
// it do not. A bar is set up in its parent, before it moves elsewhere.
void richteBruchstrichEin(QFrame& strich);

bool istBruchstrich(const QWidget& widget);
