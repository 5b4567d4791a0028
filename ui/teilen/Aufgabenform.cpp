#include "ui/teilen/Aufgabenform.h"

#include <string>
#include <utility>

namespace {

using Rechenweg::Element;
using Rechenweg::Panel;
using Rechenweg::Text;
using Rechenweg::Zeile;

std::string feld(const Rechenweg::Aufgabe& aufgabe, std::size_t index) {
    if (index >= aufgabe.felder.size()) return {};
    const std::string& s = aufgabe.felder[index];
    const std::size_t anfang = s.find_first_not_of(" \t");
    if (anfang == std::string::npos) return {};
    return s.substr(anfang, s.find_last_not_of(" \t") - anfang + 1);
}

Element text(std::string s) { return Element{Text{std::move(s)}}; }

// A leading minus typed as "-" or "−" taken off the text.
bool ohneMinus(std::string& s) {
    for (const std::string minus : {"-", "\xE2\x88\x92"}) {
        if (s.starts_with(minus)) {
            s.erase(0, minus.size());
            return true;
        }
    }
    return false;
}

// The whole part and the fraction as typed, the minus in front of both;
// a "?" for a field left empty that the fraction needs.
void bruchAn(Zeile& zeile, std::string ganz, std::string z, std::string n) {
    const std::string minus = "\xE2\x88\x92";
    if (ohneMinus(ganz)) ganz = minus + ganz;
    if (ganz.empty() && ohneMinus(z)) zeile.push_back(text(minus));
    if (!ganz.empty()) zeile.push_back(text(ganz));
    if (!ganz.empty() && z.empty() && n.empty()) return;
    zeile.push_back(Element{Rechenweg::Bruchterm{{text(z.empty() ? "?" : std::move(z))},
                                                 {text(n.empty() ? "?" : std::move(n))}}});
}

Element groesse(std::string s) { return text(s.empty() ? "?" : std::move(s)); }

Zeile geordnet(const Rechenweg::Aufgabe& aufgabe) {
    Zeile zeile;
    for (std::size_t stelle = 0; stelle < 6; ++stelle) {
        const std::size_t i = 3 * stelle;
        if (feld(aufgabe, i).empty() && feld(aufgabe, i + 1).empty() &&
            feld(aufgabe, i + 2).empty())
            continue;
        if (!zeile.empty()) zeile.push_back(text(";"));
        bruchAn(zeile, feld(aufgabe, i), feld(aufgabe, i + 1), feld(aufgabe, i + 2));
    }
    return zeile;
}

}  // namespace

std::optional<Aufgabenform> aufgabenform(const Rechenweg::Aufgabe& a) {
    const Element von = text("von");
    const Element gleich{Rechenweg::Zeichen::Gleich};
    Aufgabenform form;
    switch (a.panel) {
        case Panel::Vergleichen:
            bruchAn(form.vorher, feld(a, 0), feld(a, 1), feld(a, 2));
            bruchAn(form.nachher, feld(a, 3), feld(a, 4), feld(a, 5));
            form.zeichen = true;
            return form;
        case Panel::Ordnen:
            form.vorher = geordnet(a);
            form.zeileDarunter = true;
            return form;
        case Panel::TeilVonGroesse:
            bruchAn(form.vorher, {}, feld(a, 0), feld(a, 1));
            form.vorher.insert(form.vorher.end(), {von, groesse(feld(a, 2)), gleich});
            return form;
        case Panel::GanzesAusTeil:
            bruchAn(form.vorher, {}, feld(a, 1), feld(a, 2));
            form.vorher.push_back(von);
            form.nachher = {gleich, groesse(feld(a, 0))};
            return form;
        case Panel::AnteilVonGroesse:
            form.vorher = {groesse(feld(a, 0)), von, groesse(feld(a, 1)), gleich};
            return form;
        default:
            return std::nullopt;
    }
}
