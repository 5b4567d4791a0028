#include "lernstand/LetzteAntworten.h"

namespace Lernstand {

LetzteAntworten::LetzteAntworten(std::span<const Eintrag> eintraege) {
    for (const Eintrag& eintrag : eintraege) merke(eintrag);
}

LetzteAntworten::Schluessel LetzteAntworten::schluesselVon(const Eintrag& eintrag) {
    return {eintrag.profil, eintrag.aufgabe.panel, eintrag.aufgabe.felder};
}

bool LetzteAntworten::istNeu(const Eintrag& eintrag) const {
    const auto letzte = antworten_.find(schluesselVon(eintrag));
    return letzte == antworten_.end() ||
           letzte->second != Antwort{eintrag.antwort.felder, eintrag.wegfehler};
}

void LetzteAntworten::merke(const Eintrag& eintrag) {
    antworten_[schluesselVon(eintrag)] = {eintrag.antwort.felder, eintrag.wegfehler};
}

}  // namespace Lernstand
