#pragma once

#include <QPainterPath>

// The fraction exercise of the background watermark,
//   ( 5·44 / 15·11 − 3 24/25 ) : ( 4/7 : 22/30 − 6 ) = ?
// as one outline in a serif face, in arbitrary units with the fraction bars
// on the line y = 0.
QPainterPath exercisePath();
