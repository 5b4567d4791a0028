#include "ui/gemeinsam/Bruchstrich.h"

#include <QFrame>

void richteBruchstrichEin(QFrame& strich) {
    strich.setAttribute(Qt::WA_TransparentForMouseEvents);
    strich.setAccessibleName(QStringLiteral("Bruchstrich"));
}
