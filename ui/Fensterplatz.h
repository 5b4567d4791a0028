#pragma once

#include <QRect>
#include <QSize>

// Where a window of outer size `groesse` stands beside the outer frame
// `haupt` on the screen area `bildschirm` without covering it: to its right
// when there is room, else to its left, else below or above; where none has
// room, on the widest free side, narrowed or lowered to fit. Returns the
// outer frame.
QRect platzNeben(const QRect& haupt, QSize groesse, const QRect& bildschirm);
