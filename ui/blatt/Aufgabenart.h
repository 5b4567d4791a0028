#pragma once

#include <QString>

#include "rechenweg/loesung/Aufgabe.h"

// The kind's name in a list to choose from, e.g. "Gemischte Zahl → Bruch".
QString aufgabenartName(Rechenweg::Panel panel);
