#pragma once

#include <QRect>
#include <QSize>

// Where a window of outer size `groesse` stands beside the outer frame
// `haupt` on the screen area `bildschirm` without covering it: to its right
// when there is room, else to its left, else below or above; where none has
// room, on the widest free side, narrowed or lowered to fit. It is never
// made smaller than `mindestens`: when the widest free side is narrower, the
// window stands at that edge of the screen and covers as little of `haupt`
// as it can. Returns the outer frame, which lies wholly on `bildschirm`
// unless `mindestens` does not fit there.
QRect platzNeben(const QRect& haupt, QSize groesse, const QRect& bildschirm, QSize mindestens = {});

// The outer frame `rahmen` moved onto the screen area `bildschirm`, and
// narrowed or lowered where it is larger, so that it lies wholly on it.
QRect aufBildschirm(const QRect& rahmen, const QRect& bildschirm);
