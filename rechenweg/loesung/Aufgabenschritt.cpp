#include "rechenweg/loesung/Aufgabenschritt.h"

#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Zeilenbau.h"

namespace Rechenweg {

const Schritt* aufgabenschritt(const Loesung& loesung) {
    for (const Schritt& s : loesung.schritte)
        if (s.art == Schrittart::Aufgabe) return &s;
    return nullptr;
}

Zeile aufgabenzeile(const Loesung& loesung) {
    if (const Schritt* schritt = aufgabenschritt(loesung)) return schritt->zeile;
    return {text(aufgabeAlsText(loesung))};
}

}  // namespace Rechenweg
