#include "ui/blatt/Aufgabenart.h"

#include "rechenweg/loesung/Klartext.h"

using Rechenweg::Panel;

QString aufgabenartName(Panel panel) {
    switch (panel) {
        case Panel::Kuerzen:
            return QStringLiteral("Kürzen");
        case Panel::Erweitern:
            return QStringLiteral("Erweitern");
        case Panel::GemischtZuBruch:
            return QStringLiteral("Gemischte Zahl → Bruch");
        case Panel::BruchZuGemischt:
            return QStringLiteral("Bruch → gemischte Zahl");
        case Panel::Addieren:
            return QStringLiteral("Addieren");
        case Panel::Subtrahieren:
            return QStringLiteral("Subtrahieren");
        case Panel::Multiplizieren:
            return QStringLiteral("Multiplizieren");
        case Panel::Dividieren:
            return QStringLiteral("Dividieren");
        case Panel::Term:
            return QStringLiteral("Term");
        case Panel::Vergleichen:
        case Panel::Ordnen:
        case Panel::TeilVonGroesse:
        case Panel::GanzesAusTeil:
        case Panel::AnteilVonGroesse:
            return QString::fromStdString(Rechenweg::panelTitel(panel));
    }
    return {};
}
