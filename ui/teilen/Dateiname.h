#pragma once

#include <QDate>
#include <QString>

#include <optional>

#include "blatt/Uebungsvorgabe.h"
#include "rechenweg/loesung/Aufgabe.h"

// German file names proposed in the save dialog, made only of characters
// every file system accepts: a fraction 3/4 is written 3-4.
//   "Rechenweg Addieren 3-4 plus 5-6.pdf"
QString rechenwegDateiname(const Rechenweg::Aufgabe& aufgabe);

//   "Arbeitsblatt Brüche 2024-03-18.pdf"
QString arbeitsblattDateiname(const QDate& datum);

// A sheet: a generated one by its number and level, any other by the date.
//   "Übungsblatt 4711 Stufe 2.pdf", "Aufgabenblatt 2026-12-16.pdf"
QString blattDateiname(const std::optional<Blatt::Uebungsvorgabe>& vorgabe, const QDate& datum);

//   "Übungsblatt 4711 Stufe 2 korrigiert.pdf", "Aufgabenblatt 2026-12-16 korrigiert.pdf"
QString korrigiertesBlattDateiname(const std::optional<Blatt::Uebungsvorgabe>& vorgabe,
                                   const QDate& datum);

// A profile's Lernstand; every character of the profile name that a file
// system forbids, and every control character, stands as "_".
//   "Lernstand Mia 2026-12-16.pdf", with endung ".csv" "Lernstand Mia 2026-12-16.csv"
QString lernstandDateiname(const QString& profil, const QDate& datum,
                           const QString& endung = QStringLiteral(".pdf"));
