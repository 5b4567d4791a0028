#include "lernstand/Wegfehler.h"

#include "rechenweg/bewertung/Fehlerart.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace Lernstand {

std::vector<Wegfehler> wegfehlerAus(const Rechenweg::Wegurteil& weg) {
    std::vector<Wegfehler> fehler;
    for (std::size_t i = 0; i < weg.urteile.size() && i < weg.teile.size(); ++i) {
        const Rechenweg::Teilurteil& urteil = weg.urteile[i];
        if (urteil.marke == Rechenweg::Teilmarke::Falsch && urteil.fehler)
            fehler.push_back({Rechenweg::bezeichnung(*urteil.fehler), weg.teile[i].zeile});
    }
    return fehler;
}

}  // namespace Lernstand
