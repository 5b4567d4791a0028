#include "ui/gemeinsam/Urteilsaussehen.h"

#include <QWidget>

using Rechenweg::Urteil;

Urteilsaussehen urteilsaussehen(Urteil urteil) {
    switch (urteil) {
        case Urteil::Richtig:
            return {QColor(196, 234, 196), QColor(20, 90, 30), QStringLiteral("✓")};
        case Urteil::FastRichtig:
            return {QColor(255, 229, 170), QColor(110, 65, 0), QStringLiteral("≈")};
        case Urteil::Falsch:
            return {QColor(250, 212, 210), QColor(150, 20, 20), QStringLiteral("✗")};
        case Urteil::NichtPruefbar:
        case Urteil::Eingabefehler:
            break;
    }
    return {QColor(232, 232, 232), QColor(0, 0, 0), QString()};
}

void faerbeNachUrteil(QWidget& feld, Urteil urteil) {
    const Urteilsaussehen aussehen = urteilsaussehen(urteil);
    QPalette farben = feld.palette();
    farben.setColor(QPalette::Window, aussehen.grund);
    farben.setColor(QPalette::WindowText, aussehen.schrift);
    feld.setPalette(farben);
    feld.setAutoFillBackground(true);
}
