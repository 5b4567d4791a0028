#include "ui/gemeinsam/Zahlzeichen.h"

#include "rechenweg/loesung/Zahltext.h"

QString zahlMitMinuszeichen(Rechenweg::Gross wert) {
    QString text = QString::fromStdString(Rechenweg::zahlAlsText(wert));
    if (text.startsWith(QLatin1Char('-'))) text[0] = QChar(0x2212);
    return text;
}
