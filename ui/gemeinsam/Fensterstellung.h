#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <utility>
#include <vector>

class QWidget;

// Puts a window that belongs to the main window on the screen, by
// fensterplatz(): the sizes given are those of the window's inside, without
// the frame the window system puts around it.
namespace Fensterstellung {

// The parts of the main window to keep in view: the entries of its menu and
// the panel (a group box) that holds or last held its keyboard focus, in
// the screen's coordinates.
std::vector<QRect> freizuhalten(const QWidget& hauptfenster);

// The window's smallest size, each visible part given made at least as high
// as the height beside it; a hidden part that may appear counts with its
// height on top.
QSize mindestgroesse(QWidget& fenster, const std::vector<std::pair<QWidget*, int>>& teilhoehen);

// Places the window, before it is shown, on the main window's screen beside
// the main window.
void stelleNeben(QWidget& fenster, const QWidget& hauptfenster, QSize groesse, QSize mindestens,
                 bool linksZuerst = false);

// The place remembered in `geometrie` (by saveGeometry()) when it lies on
// a screen, moved wholly onto it and made at least `mindestens` large;
// false, leaving the window as it was, when nothing usable is remembered or
// the place lies on no screen.
bool stelleAnGemerktenOrt(QWidget& fenster, const QWidget& hauptfenster,
                          const QByteArray& geometrie, QSize mindestens);

// A window shown already comes wholly onto its screen again.
void holeAufBildschirm(QWidget& fenster, const QWidget& hauptfenster);

}  // namespace Fensterstellung
