// The reader of a quantity field: liesGroesse.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "rechenweg/loesung/Groesse.h"
#include "rechenweg/loesung/Groessenzeile.h"
#include "rechenweg/loesung/Zahltext.h"
#include "rechenweg/loesung/Zeilentext.h"

namespace Rechenweg {
namespace {

const std::string Strich = " \xE2\x80\x93 ";  // " – "
constexpr Gross Hoechstens = 2147483647;
// More digits after the comma than this can be exact in no unit.
constexpr std::size_t MeisteNachkommastellen = 9;

constexpr std::array<Einheit, 14> AlleEinheiten{
    Einheit::Euro,       Einheit::Cent,       Einheit::Kilometer, Einheit::Meter,
    Einheit::Zentimeter, Einheit::Millimeter, Einheit::Tonne,     Einheit::Kilogramm,
    Einheit::Gramm,      Einheit::Stunde,     Einheit::Minute,    Einheit::Sekunde,
    Einheit::Liter,      Einheit::Milliliter};

// One character the user sees: its UTF-8 bytes, or one byte that is no
// UTF-8.
struct Schriftzeichen {
    std::string bytes;
    char32_t code = 0;
};

std::vector<Schriftzeichen> zerlege(std::string_view text) {
    std::vector<Schriftzeichen> zeichen;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t laenge = 1;
        char32_t code = b;
        if (b >= 0xC2 && b <= 0xF4) {
            laenge = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            code = b & (0x3F >> (laenge - 1));
            for (std::size_t k = 1; k < laenge; ++k) {
                const auto f = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
                if ((f & 0xC0) != 0x80) {
                    laenge = 1;
                    code = 0xFFFD;
                    break;
                }
                code = (code << 6) | (f & 0x3F);
            }
            // Overlong forms and surrogates stand for nothing the user sees.
            if (laenge == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) {
                laenge = 1;
                code = 0xFFFD;
            }
            if (laenge == 4 && (code < 0x10000 || code > 0x10FFFF)) {
                laenge = 1;
                code = 0xFFFD;
            }
        } else if (b >= 0x80) {
            code = 0xFFFD;
        }
        zeichen.push_back({std::string(text.substr(i, laenge)), code});
        i += laenge;
    }
    return zeichen;
}

bool istZiffer(char32_t c) { return c >= '0' && c <= '9'; }
bool istBuchstabe(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The blank, the no-break space and the narrow no-break space.
bool istLeer(char32_t c) { return c == ' ' || c == 0xA0 || c == 0x202F; }
// "-", "−" and "–".
bool istMinus(char32_t c) { return c == '-' || c == 0x2212 || c == 0x2013; }

class Leser {
public:
    explicit Leser(std::string_view text) : zeichen_(zerlege(text)) {}

    Groessenlesung lies() {
        ueberspringeLeere();
        if (amEnde()) return fehler("Das Feld ist leer", 1);
        if (istMinus(jetzt()))
            return fehler("Eine Größe ist nie negativ" + Strich + "schreibe sie ohne Minus",
                          position());
        if (!istZiffer(jetzt())) {
            if (jetzt() == 0x20AC || istBuchstabe(jetzt())) return einheitVorn();
            return fehler("An Position " + std::to_string(position()) + " steht " +
                              inAnfuehrung(zeichen_[stelle_].bytes) + Strich +
                              "eine Größe beginnt mit einer Zahl, zum Beispiel „20 €“",
                          position());
        }
        const std::size_t zahlAnfang = stelle_;
        Gross ganz = 0;
        if (!liesZahl(ganz)) return ergebnis_;
        if (!amEnde() && (jetzt() == ',' || jetzt() == '.')) return kommazahl(zahlAnfang, ganz);
        Bruch wert{ganz, 1};
        if (!amEnde() && jetzt() == '/') {
            if (!bruchRest(ganz, wert)) return ergebnis_;
        } else {
            const std::size_t nachZahl = stelle_;
            ueberspringeLeere();
            if (!amEnde() && istZiffer(jetzt())) {
                Gross z = 0;
                const std::size_t zweite = stelle_;
                if (!liesZahl(z)) return ergebnis_;
                if (amEnde() || jetzt() != '/')
                    return fehler("An Position " + std::to_string(zweite + 1) +
                                      " steht eine zweite Zahl" + Strich +
                                      "eine gemischte Zahl schreibst du mit Bruch, zum Beispiel "
                                      "„1 1/2 kg“",
                                  zweite + 1);
                Bruch teil{0, 1};
                if (!bruchRest(z, teil)) return ergebnis_;
                wert = {ganz * teil.n + teil.z, teil.n};
                if (kleinsteForm(wert).z / kleinsteForm(wert).n > Hoechstens)
                    return fehler("Die gemischte Zahl an Position " +
                                      std::to_string(zahlAnfang + 1) +
                                      " ist zu groß (höchstens 2147483647 Ganze)",
                                  zahlAnfang + 1);
            } else {
                stelle_ = nachZahl;
            }
        }
        Einheit einheit{};
        if (!liesEinheit(einheit)) return ergebnis_;
        return {Groesse{wert, einheit}, {}, 0};
    }

private:
    bool amEnde() const { return stelle_ >= zeichen_.size(); }
    char32_t jetzt() const { return zeichen_[stelle_].code; }
    std::int32_t position() const { return static_cast<std::int32_t>(stelle_ + 1); }
    void ueberspringeLeere() {
        while (!amEnde() && istLeer(jetzt())) ++stelle_;
    }

    static std::string inAnfuehrung(const std::string& text) {
        return "\xE2\x80\x9E" + text + "\xE2\x80\x9C";
    }

    Groessenlesung fehler(std::string meldung, std::size_t position) {
        ergebnis_ = {std::nullopt, std::move(meldung), static_cast<std::int32_t>(position)};
        return ergebnis_;
    }

    // The digits from here; a number beyond the range ends the reading.
    bool liesZahl(Gross& wert) {
        const std::size_t anfang = stelle_;
        wert = 0;
        bool zuGross = false;
        while (!amEnde() && istZiffer(jetzt())) {
            wert = wert * 10 + (jetzt() - '0');
            if (wert > Hoechstens) {
                zuGross = true;
                wert = Hoechstens + 1;
            }
            ++stelle_;
        }
        if (zuGross)
            fehler("Die Zahl an Position " + std::to_string(anfang + 1) +
                       " ist zu groß (höchstens 2147483647)",
                   anfang + 1);
        return !zuGross;
    }

    // "/" and the denominator after the numerator z.
    bool bruchRest(Gross z, Bruch& wert) {
        const std::size_t strich = stelle_;
        ++stelle_;
        if (amEnde() || !istZiffer(jetzt())) {
            fehler("Nach dem Bruchstrich an Position " + std::to_string(strich + 1) +
                       " fehlt der Nenner",
                   stelle_ + 1);
            return false;
        }
        const std::size_t nennerAnfang = stelle_;
        Gross n = 0;
        if (!liesZahl(n)) return false;
        if (n == 0) {
            fehler("Der Nenner an Position " + std::to_string(nennerAnfang + 1) + " ist 0" +
                       Strich + "durch 0 kann man nicht teilen",
                   nennerAnfang + 1);
            return false;
        }
        wert = {z, n};
        return true;
    }

    bool liesEinheit(Einheit& einheit) {
        ueberspringeLeere();
        if (amEnde()) {
            fehler("Am Ende fehlt die Einheit, zum Beispiel „20 €“", zeichen_.size() + 1);
            return false;
        }
        const std::size_t anfang = stelle_;
        std::string wort;
        if (jetzt() == 0x20AC) {
            wort = zeichen_[stelle_++].bytes;
        } else {
            while (!amEnde() && istBuchstabe(jetzt())) wort += zeichen_[stelle_++].bytes;
        }
        if (wort.empty()) {
            fehler("An Position " + std::to_string(anfang + 1) + " steht " +
                       inAnfuehrung(zeichen_[anfang].bytes) + Strich +
                       "hier gehört die Einheit hin, zum Beispiel „20 €“",
                   anfang + 1);
            return false;
        }
        bool bekannt = false;
        for (const Einheit e : AlleEinheiten)
            if (wort == einheitenzeichen(e)) {
                einheit = e;
                bekannt = true;
            }
        if (!bekannt) {
            fehler("An Position " + std::to_string(anfang + 1) + " steht " + inAnfuehrung(wort) +
                       Strich +
                       "diese Einheit kenne ich nicht; erlaubt sind €, ct, km, m, cm, mm, t, kg, "
                       "g, h, min, s, l und ml",
                   anfang + 1);
            return false;
        }
        ueberspringeLeere();
        if (!amEnde()) {
            // "1 h 30 min": two units in one quantity.
            const bool zahlFolgt = istZiffer(jetzt());
            fehler("An Position " + std::to_string(position()) + " steht " +
                       inAnfuehrung(zeichen_[stelle_].bytes) + Strich +
                       (zahlFolgt ? "schreib die Größe in nur einer Einheit, zum Beispiel „90 "
                                    "min“ statt „1 h 30 min“"
                                  : "nach der Einheit gehört nichts mehr in das Feld"),
                   stelle_ + 1);
            return false;
        }
        return true;
    }

    // A unit first: "€ 20" is written "20 €".
    Groessenlesung einheitVorn() {
        const std::size_t anfang = stelle_;
        std::string wort;
        if (jetzt() == 0x20AC)
            wort = zeichen_[stelle_++].bytes;
        else
            while (!amEnde() && istBuchstabe(jetzt())) wort += zeichen_[stelle_++].bytes;
        const bool bekannt =
            std::any_of(AlleEinheiten.begin(), AlleEinheiten.end(),
                        [&wort](Einheit e) { return wort == einheitenzeichen(e); });
        if (!bekannt)
            return fehler("An Position " + std::to_string(anfang + 1) + " steht " +
                              inAnfuehrung(wort) + Strich +
                              "eine Größe beginnt mit einer Zahl, zum Beispiel „20 €“",
                          anfang + 1);
        ueberspringeLeere();
        if (!amEnde() && istZiffer(jetzt())) {
            std::size_t ende = zeichen_.size();
            while (ende > stelle_ && istLeer(zeichen_[ende - 1].code)) --ende;
            return fehler("Die Einheit steht hinter der Zahl: schreibe „" + getippt(stelle_, ende) +
                              " " + wort + "“",
                          anfang + 1);
        }
        return fehler("Vor der Einheit fehlt die Zahl, zum Beispiel „20 €“", anfang + 1);
    }

    // "1,5 kg": exact in the first smaller unit that makes it whole, as it
    // stands when it is whole already ("20,00 €").
    Groessenlesung kommazahl(std::size_t zahlAnfang, Gross ganz) {
        const std::size_t komma = stelle_;
        ++stelle_;
        if (amEnde() || !istZiffer(jetzt()))
            return fehler(
                "Nach dem Komma an Position " + std::to_string(komma + 1) + " fehlen die Ziffern",
                stelle_ + 1);
        std::string ziffern;
        while (!amEnde() && istZiffer(jetzt()))
            ziffern += static_cast<char>(zeichen_[stelle_++].code);
        const std::size_t zahlEnde = stelle_;
        while (!ziffern.empty() && ziffern.back() == '0') ziffern.pop_back();
        if (ziffern.size() > MeisteNachkommastellen)
            return fehler("Die Zahl an Position " + std::to_string(zahlAnfang + 1) +
                              " hat zu viele Stellen nach dem Komma",
                          zahlAnfang + 1);
        Gross zehner = 1;
        Gross nachkomma = 0;
        for (const char c : ziffern) {
            zehner *= 10;
            nachkomma = nachkomma * 10 + (c - '0');
        }
        if (!amEnde() && jetzt() == '/')
            return fehler("An Position " + std::to_string(position()) +
                              " steht ein Bruchstrich nach einer Kommazahl" + Strich +
                              "schreibe entweder die Kommazahl oder den Bruch",
                          stelle_ + 1);
        Einheit einheit{};
        if (!liesEinheit(einheit)) return ergebnis_;
        const Bruch wert{ganz * zehner + nachkomma, zehner};
        if (zehner == 1) return {Groesse{wert, einheit}, {}, 0};
        for (auto kleiner = kleinereEinheit(einheit); kleiner;
             kleiner = kleinereEinheit(*kleiner)) {
            const Groesse genau = umgerechnet({wert, einheit}, *kleiner);
            if (genau.wert.n != 1) continue;
            if (genau.wert.z > Hoechstens)
                return fehler("Die Zahl an Position " + std::to_string(zahlAnfang + 1) +
                                  " ist zu groß: " + getippt(zahlAnfang, zahlEnde) + " " +
                                  einheitenzeichen(einheit) + " sind " + groesseAlsText(genau) +
                                  " (höchstens 2147483647)",
                              zahlAnfang + 1);
            return {genau, {}, 0};
        }
        return fehler(getippt(zahlAnfang, zahlEnde) + " " + einheitenzeichen(einheit) +
                          " kann ich nicht genau in eine kleinere Einheit umrechnen; schreibe " +
                          groesseAlsText({wert, einheit}) + ".",
                      komma + 1);
    }

    std::string getippt(std::size_t von, std::size_t bis) const {
        std::string text;
        for (std::size_t i = von; i < bis; ++i) text += zeichen_[i].bytes;
        return text;
    }

    std::vector<Schriftzeichen> zeichen_;
    std::size_t stelle_ = 0;
    Groessenlesung ergebnis_;
};

}  // namespace

Groessenlesung liesGroesse(std::string_view text) { return Leser(text).lies(); }

}  // namespace Rechenweg
