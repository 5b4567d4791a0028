#pragma once

#include <QImage>

// The 32 × 32 program icon in the 16-colour palette: the mixed number 1 3/7
// in red on a green square with a black frame.
QImage drawProgramIcon();
