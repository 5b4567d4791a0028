#pragma once

#include <QRect>
#include <QSize>
#include <vector>

// What the place of a new window depends on, all in the screen's
// coordinates and as outer frames.
struct Fensterlage {
    QRect bildschirm;  // the screen's available area
    QRect hauptfenster;
    // The parts of the main window to keep in view where the main window
    // itself cannot stay free: its menu and the panel in use.
    std::vector<QRect> freihalten;
    QSize groesse;     // the size the window would like
    QSize mindestens;  // the smallest with its buttons and three rows of content
    // Between places of the same size beside the main window, the one on its
    // left comes first instead of the one on its right.
    bool linksZuerst = false;
};

// Where the new window stands: beside, below or above the main window where
// the screen has room for at least `mindestens`, as large as the room
// allows up to `groesse`; where it has none, over the main window at the
// size `mindestens`, where it covers least of `freihalten` and then least of
// the main window (at the screen's edge). It always lies wholly on
// `bildschirm`, made smaller only where `mindestens` is larger than
// `bildschirm`.
QRect fensterplatz(const Fensterlage& lage);

// The outer frame `rahmen` moved onto the screen area `bildschirm`, and
// narrowed or lowered where it is larger, so that it lies wholly on it.
QRect aufBildschirm(const QRect& rahmen, const QRect& bildschirm);
