#include "blatt/Aufgabenblatt.h"

#include <algorithm>
#include <utility>

namespace Blatt {

namespace {

Rechenweg::Antwort vollstaendig(Rechenweg::Panel panel, Rechenweg::Antwort antwort) {
    antwort.felder.resize(Rechenweg::antwortfelder(panel).size());
    return antwort;
}

}  // namespace

bool Aufgabenblatt::fuegeHinzu(Rechenweg::Aufgabe aufgabe) {
    if (zeilen_.size() >= GroessteZeilenzahl) return false;
    const Rechenweg::Panel panel = aufgabe.panel;
    zeilen_.push_back({std::move(aufgabe), vollstaendig(panel, {}), std::nullopt, {}, nullptr});
    ++stand_;
    return true;
}

void Aufgabenblatt::entferne(std::size_t index) {
    zeilen_.erase(zeilen_.begin() + static_cast<std::ptrdiff_t>(index));
    ++stand_;
}

void Aufgabenblatt::verschiebe(std::size_t von, std::size_t nach) {
    if (von == nach) return;
    const auto anfang = zeilen_.begin();
    const auto v = static_cast<std::ptrdiff_t>(von);
    const auto n = static_cast<std::ptrdiff_t>(nach);
    if (von < nach)
        std::rotate(anfang + v, anfang + v + 1, anfang + n + 1);
    else
        std::rotate(anfang + n, anfang + v, anfang + v + 1);
    ++stand_;
}

void Aufgabenblatt::setzeAntwort(std::size_t index, Rechenweg::Antwort antwort) {
    Aufgabenzeile& zeile = zeilen_.at(index);
    antwort = vollstaendig(zeile.aufgabe.panel, std::move(antwort));
    if (antwort.felder == zeile.antwort.felder) return;
    zeile.antwort = std::move(antwort);
    zeile.bewertung.reset();
    zeile.wegurteil.reset();
    ++stand_;
}

void Aufgabenblatt::setzeRechenweg(std::size_t index, std::string rechenweg) {
    Aufgabenzeile& zeile = zeilen_.at(index);
    if (rechenweg == zeile.rechenweg) return;
    zeile.rechenweg = std::move(rechenweg);
    zeile.bewertung.reset();
    zeile.wegurteil.reset();
    ++stand_;
}

void Aufgabenblatt::setzeBewertung(std::size_t index,
                                   std::optional<Rechenweg::Bewertung> bewertung) {
    zeilen_.at(index).bewertung = std::move(bewertung);
}

void Aufgabenblatt::setzeWegurteil(std::size_t index,
                                   std::shared_ptr<const Rechenweg::Wegurteil> wegurteil) {
    zeilen_.at(index).wegurteil = std::move(wegurteil);
}

void Aufgabenblatt::setzeVorgabe(std::optional<Uebungsvorgabe> vorgabe) {
    if (vorgabe == vorgabe_) return;
    vorgabe_ = std::move(vorgabe);
    ++stand_;
}

bool gleicherInhalt(const Aufgabenblatt& a, const Aufgabenblatt& b) {
    const auto gleich = [](const Aufgabenzeile& x, const Aufgabenzeile& y) {
        return x.aufgabe == y.aufgabe && x.antwort.felder == y.antwort.felder &&
               x.rechenweg == y.rechenweg;
    };
    return a.vorgabe() == b.vorgabe() && std::equal(a.zeilen().begin(), a.zeilen().end(),
                                                    b.zeilen().begin(), b.zeilen().end(), gleich);
}

}  // namespace Blatt
