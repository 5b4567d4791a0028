#pragma once

class QWidget;

// When the environment variable QUOTANO_STARTMARKE is set, prints one line to
// standard output once `fenster` has painted itself for the first time: the
// steady clock's time then and the CPU time the process has used so far, both
// in nanoseconds. The start-up benchmark reads it.
void meldeErstesBild(QWidget& fenster);
