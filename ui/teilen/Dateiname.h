#pragma once

#include <QDate>
#include <QString>

#include "rechenweg/Aufgabe.h"

// German file names proposed in the save dialog, made only of characters
// every file system accepts: a fraction 3/4 is written 3-4.
//   "Rechenweg Addieren 3-4 plus 5-6.pdf"
QString rechenwegDateiname(const Rechenweg::Aufgabe& aufgabe);

//   "Arbeitsblatt Brüche 2024-03-18.pdf"
QString arbeitsblattDateiname(const QDate& datum);
