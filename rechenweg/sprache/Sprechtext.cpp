#include "rechenweg/sprache/Sprechtext.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/sprache/Einheitwort.h"
#include "rechenweg/sprache/Zahlwort.h"

namespace Rechenweg {
namespace {

// Longer denominator words are hard to follow by ear: "eins durch zwei
// Milliarden …" instead.
constexpr std::size_t LaengstesNennerwort = 30;

// Letters, not bytes: an umlaut or ß counts once.
std::size_t buchstaben(const std::string& wort) {
    std::size_t anzahl = 0;
    for (const char c : wort)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++anzahl;
    return anzahl;
}

std::string durch(const Bruch& bruch, Sprechweise weise) {
    return (bruch.z < 0 ? "minus " : "") + sprichZahl(betrag(bruch.z), weise) + " durch " +
           sprichZahl(bruch.n, weise);
}

std::string zeichenWort(Zeichen zeichen) {
    switch (zeichen) {
        case Zeichen::Plus:
            return "plus";
        case Zeichen::Minus:
            return "minus";
        case Zeichen::Mal:
            return "mal";
        case Zeichen::Geteilt:
            return "geteilt durch";
        case Zeichen::Gleich:
            return "ist gleich";
        case Zeichen::KlammerAuf:
            return "Klammer auf";
        case Zeichen::KlammerZu:
            return "Klammer zu";
        case Zeichen::BetragAuf:
            return "Betrag von";
        case Zeichen::BetragZu:
            return "Betrag Ende";
        case Zeichen::Kleiner:
            return "ist kleiner als";
        case Zeichen::Groesser:
            return "ist größer als";
    }
    return {};
}

// Reads a sentence or a formula typed as text from left to right.
class Satzleser {
public:
    Satzleser(std::string_view text, Sprechweise weise, bool formel)
        : text_(text), weise_(weise), formel_(formel) {}

    std::string lies() {
        while (i_ < text_.size()) schritt();
        return aufgeraeumt(aus_);
    }

private:
    void schritt() {
        const char c = text_[i_];
        if (ordnungszahl()) return;
        if (ziffer(i_)) return zahl(false);
        if (c == '-' && ziffer(i_ + 1) && vorzeichenErlaubt()) {
            ++i_;
            return zahl(true);
        }
        if (folgt("\xE2\x88\x92")) {
            if (!ziffer(i_ + 3) || !vorzeichenErlaubt()) return wort(3, " minus ");
            i_ += 3;
            return zahl(true);
        }
        if (c == '-' && zwischenLeerzeichen(1)) return wort(1, " minus ");
        if (c == '+') return wort(1, " plus ");
        if (c == '*') return wort(1, " mal ");
        if (folgt("\xC2\xB7")) return wort(2, " mal ");
        if (c == ':' && zwischenLeerzeichen(1)) return wort(1, " geteilt durch ");
        if (c == '=' || ((c == '<' || c == '>') && alleinstehend(1))) {
            const std::string vergleich = c == '<'   ? "kleiner als"
                                          : c == '>' ? "größer als"
                                                     : "gleich";
            // "3/4 von 20 € = 15 €": "drei Viertel von zwanzig Euro sind …".
            const bool sind = c == '=' && vonGesehen_;
            if (c == '=') vonGesehen_ = false;
            if (zeichenGenannt()) return wort(1, " " + vergleich + " ");
            return wort(1, sind ? " sind " : " ist " + vergleich + " ");
        }
        if (folgt("\xE2\x89\xA0")) return wort(3, " ungleich ");
        if (folgt("\xE2\x82\xAC")) return wort(3, " Euro ");
        if (folgt("\xE2\x89\x88")) return wort(3, " ungefähr ");
        if (c == '/') return wort(1, " durch ");
        if (c == '|') return wort(1, " Betrag ");
        if ((folgt("\xE2\x80\x93") || folgt("\xE2\x80\x94")) && zwischenLeerzeichen(3))
            return wort(3, ", ");
        if (const char* name = zitiertesSatzzeichen())
            return wort(7, " " + std::string(name) + " ");
        if (folgt("\xE2\x80\x9E") || folgt("\xE2\x80\x9C")) return wort(3, " ");
        if (c == '(' && rechenklammer()) return wort(1, " Klammer auf ");
        if (c == ')' && offeneRechenklammern_ > 0) {
            --offeneRechenklammern_;
            return wort(1, " Klammer zu ");
        }
        if (abkuerzung("ggT", "g g T") || abkuerzung("kgV", "k g V")) return;
        if (folgt("von") && alleinstehend(3)) vonGesehen_ = true;
        if (einheitNachIn()) return;
        if (c == '.' || c == ';') vonGesehen_ = false;
        aus_ += c;
        ++i_;
    }

    // A punctuation mark quoted in a message is named: "„;“" is "Semikolon".
    const char* zitiertesSatzzeichen() const {
        if (!folgt("\xE2\x80\x9E") || text_.substr(i_ + 4, 3) != "\xE2\x80\x9C") return nullptr;
        switch (text_[i_ + 3]) {
            case '.':
                return "Punkt";
            case ',':
                return "Komma";
            case ';':
                return "Semikolon";
            case ':':
                return "Doppelpunkt";
            default:
                return nullptr;
        }
    }

    // The place of a fraction of the ordering: "des 3. Bruchs" is "des
    // dritten Bruchs".
    bool ordnungszahl() {
        static constexpr std::array<const char*, 6> Woerter{"ersten",  "zweiten", "dritten",
                                                            "vierten", "fünften", "sechsten"};
        if (!ziffer(i_) || !text_.substr(0, i_).ends_with("des ") ||
            text_.substr(i_ + 1, 8) != ". Bruchs")
            return false;
        const int stelle = text_[i_] - '0';
        if (stelle < 1 || stelle > 6) return false;
        aus_ += Woerter[static_cast<std::size_t>(stelle - 1)];
        i_ += 2;
        return true;
    }

    bool ziffer(std::size_t j) const {
        return j < text_.size() && text_[j] >= '0' && text_[j] <= '9';
    }
    bool folgt(std::string_view zeichen) const {
        return text_.substr(i_, zeichen.size()) == zeichen;
    }
    // ASCII letters and the umlauts and ß (two bytes after 0xC3); not
    // signs such as "·" or "−".
    bool buchstabe(std::size_t j) const {
        const auto c = static_cast<unsigned char>(text_[j]);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xC3) return true;
        return c >= 0x80 && c < 0xC0 && j > 0 && static_cast<unsigned char>(text_[j - 1]) == 0xC3;
    }

    // A minus at the start, after a blank, a bracket, a fraction bar or an
    // opening quote: "„-1/2 < -3/4“".
    bool vorzeichenErlaubt() const {
        if (i_ == 0) return true;
        const char davor = text_[i_ - 1];
        return davor == ' ' || davor == '(' || davor == '/' ||
               text_.substr(0, i_).ends_with("\xE2\x80\x9E");
    }

    // The sign at i_ named in words, not set between two values: "Trag ein
    // Zeichen ein: <, = oder >", "schreib < oder >", "„<“".
    bool zeichenGenannt() const {
        std::size_t vorn = i_;
        while (vorn > 0 && text_[vorn - 1] == ' ') --vorn;
        const std::string_view davor = text_.substr(0, vorn);
        if (davor.ends_with(',') || davor.ends_with(':') || davor.ends_with("\xE2\x80\x9E") ||
            davor.ends_with(" oder"))
            return true;
        std::size_t hinten = i_ + 1;
        while (hinten < text_.size() && text_[hinten] == ' ') ++hinten;
        const std::string_view danach = text_.substr(hinten);
        return danach.empty() || danach.starts_with(',') || danach.starts_with('.') ||
               danach.starts_with("oder") || danach.starts_with("\xE2\x80\x9C");
    }

    // Neither a letter right before nor right after the `laenge` bytes.
    bool alleinstehend(std::size_t laenge) const {
        return (i_ == 0 || !buchstabe(i_ - 1)) &&
               (i_ + laenge >= text_.size() || !buchstabe(i_ + laenge));
    }

    bool zwischenLeerzeichen(std::size_t laenge) const {
        return i_ > 0 && text_[i_ - 1] == ' ' && i_ + laenge < text_.size() &&
               text_[i_ + laenge] == ' ';
    }

    void wort(std::size_t laenge, std::string_view gesprochen) {
        aus_ += gesprochen;
        i_ += laenge;
    }

    // "ggT(12, 18)" is read "g g T von zwölf und achtzehn".
    bool abkuerzung(std::string_view kurz, std::string_view gesprochen) {
        if (!folgt(kurz) || (i_ > 0 && buchstabe(i_ - 1))) return false;
        const std::size_t ende = i_ + kurz.size();
        if (ende < text_.size() && buchstabe(ende)) return false;
        aus_ += gesprochen;
        i_ = ende;
        if (i_ < text_.size() && text_[i_] == '(') {
            const std::size_t zu = text_.find(')', i_);
            const std::size_t komma = text_.find(", ", i_);
            if (zu != std::string_view::npos && komma < zu) {
                aus_ += " von " +
                        Satzleser(text_.substr(i_ + 1, komma - i_ - 1), weise_, true).lies() +
                        " und " +
                        Satzleser(text_.substr(komma + 2, zu - komma - 2), weise_, true).lies();
                i_ = zu + 1;
            }
        }
        return true;
    }

    // A bracket of a calculation, not of a remark such as "(1 + 2 = 3)":
    // up to its partner no word and no "=".
    bool rechenklammer() {
        int tiefe = 0;
        for (std::size_t j = i_; j < text_.size(); ++j) {
            if (text_[j] == '(') ++tiefe;
            if (text_[j] == ')' && --tiefe == 0) {
                for (std::size_t k = i_ + 1; k < j; ++k) {
                    const bool wort = buchstabe(k) && text_[k] != 'x' && text_[k] != 'y';
                    if (wort || text_[k] == '=') return false;
                }
                ++offeneRechenklammern_;
                return true;
            }
        }
        return false;
    }

    std::optional<Gross> liesZiffern(bool negativ) {
        Gross wert = 0;
        const std::size_t anfang = i_;
        while (ziffer(i_)) {
            if (i_ - anfang >= 30) return std::nullopt;
            wert = wert * 10 + (text_[i_] - '0');
            ++i_;
        }
        return negativ ? -wert : wert;
    }

    void zahl(bool negativ) {
        const std::size_t anfang = i_;
        const std::optional<Gross> a = liesZiffern(negativ);
        if (!a) {
            i_ = anfang;
            if (negativ) aus_ += "minus ";
            while (ziffer(i_)) aus_ += text_[i_++];
            return;
        }
        if (const auto nachkomma = dezimalstellen()) {
            if (const auto einheit = folgendeEinheit()) {
                aus_ += sprichDezimalgroesse(betrag(*a), negativ, *nachkomma, *einheit, weise_,
                                             nachVon());
                return;
            }
            aus_ += (negativ ? "minus " : "") + sprichZahl(betrag(*a), weise_) + " " +
                    kommaziffern(*nachkomma);
            return;
        }
        if (const auto nenner = bruchstrichUndNenner()) {
            if (const auto einheit = folgendeEinheit()) {
                aus_ += sprichGroesse({Bruch{*a, *nenner}}, *einheit, weise_, nachVon());
                return;
            }
            aus_ += formel_ ? durch({*a, *nenner}, weise_) : sprichBruch({*a, *nenner}, weise_);
            return;
        }
        if (!formel_) {
            if (const auto bruch = folgenderBruch()) {
                const GemischteZahl gemischt{*a, bruch->z, bruch->n};
                if (const auto einheit = folgendeEinheit())
                    aus_ += sprichGroesse({gemischt}, *einheit, weise_, nachVon());
                else
                    aus_ += sprichGemischt(gemischt, weise_);
                return;
            }
        }
        if (const auto einheit = folgendeEinheit()) {
            aus_ += sprichGroesse({Zahl{*a}}, *einheit, weise_, nachVon());
            return;
        }
        if (weise_ == Sprechweise::Ziffern)
            aus_ += sprichZahl(*a, weise_);
        else if (*a == 1)
            aus_ += einsVor();
        else
            aus_ += nomenFolgt() ? zahlwortVorNomen(*a) : zahlwort(*a);
    }

    // "/7" or "/-7" right after a number.
    std::optional<Gross> bruchstrichUndNenner() {
        if (i_ >= text_.size() || text_[i_] != '/') return std::nullopt;
        const bool negativ = i_ + 1 < text_.size() && text_[i_ + 1] == '-';
        const std::size_t ziffern = i_ + 1 + (negativ ? 1 : 0);
        if (!ziffer(ziffern)) return std::nullopt;
        const std::size_t zurueck = i_;
        i_ = ziffern;
        const auto nenner = liesZiffern(negativ);
        if (!nenner) i_ = zurueck;
        return nenner;
    }

    // The number just read stands right after the word "von".
    bool nachVon() const { return aus_.ends_with(" von ") || aus_ == "von "; }

    // ",5" right after a number: the digits after a decimal comma.
    std::optional<std::string_view> dezimalstellen() {
        if (i_ >= text_.size() || text_[i_] != ',' || !ziffer(i_ + 1)) return std::nullopt;
        const std::size_t anfang = ++i_;
        while (ziffer(i_)) ++i_;
        return text_.substr(anfang, i_ - anfang);
    }

    // A unit's sign after a number, with or without a blank before it, and
    // no letter after it: "20 €", "3/4 h", but not "4 gleiche".
    std::optional<Einheit> folgendeEinheit() {
        std::size_t j = i_;
        if (j < text_.size() && text_[j] == ' ') ++j;
        for (std::size_t laenge = 3; laenge >= 1; --laenge) {
            if (j + laenge > text_.size()) continue;
            if (j + laenge < text_.size() && buchstabe(j + laenge)) continue;
            if (const auto einheit = einheitMitZeichen(text_.substr(j, laenge))) {
                i_ = j + laenge;
                return einheit;
            }
        }
        return std::nullopt;
    }

    // A unit's sign as a word of its own after "in": "in g umrechnen" is
    // "in Gramm umrechnen".
    bool einheitNachIn() {
        if (!aus_.ends_with(" in ") && aus_ != "in ") return false;
        for (std::size_t laenge = 3; laenge >= 1; --laenge) {
            if (i_ + laenge > text_.size() || !alleinstehend(laenge)) continue;
            if (const auto einheit = einheitMitZeichen(text_.substr(i_, laenge))) {
                aus_ += einheitwort(*einheit, true);
                i_ += laenge;
                return true;
            }
        }
        return false;
    }

    // " 3/4" after the whole part of a mixed number.
    std::optional<Bruch> folgenderBruch() {
        if (i_ + 1 >= text_.size() || text_[i_] != ' ' || !ziffer(i_ + 1)) return std::nullopt;
        const std::size_t zurueck = i_;
        ++i_;
        if (const auto z = liesZiffern(false)) {
            if (const auto n = bruchstrichUndNenner(); n && *n > 0) return Bruch{*z, *n};
        }
        i_ = zurueck;
        return std::nullopt;
    }

    // "einer davon", "eine Spalte", "ein Teil", "ein Halbes", "ein ganzer
    // Sprung", but "Schritt eins im", "eins Rest drei".
    std::string einsVor() const {
        const std::string_view danach = text_.substr(i_);
        if (danach.starts_with(" davon") || danach.starts_with(" in der Farbe")) return "einer";
        if (danach.starts_with(" Spalte") || danach.starts_with(" Zeile")) return "eine";
        return nomenFolgt() ? "ein" : "eins";
    }

    // "1 Teil", "1 Halbes", "1 ganzer Sprung" but "Schritt 1 im", "1 Rest 3".
    bool nomenFolgt() const {
        if (i_ + 1 >= text_.size() || text_[i_] != ' ') return false;
        const std::string_view rest = text_.substr(i_ + 1);
        if (rest.substr(0, 4) == "Rest") return false;
        return (rest[0] >= 'A' && rest[0] <= 'Z') || rest.substr(0, 5) == "ganze";
    }

    static std::string aufgeraeumt(const std::string& roh) {
        std::string text;
        for (const char c : roh) {
            if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
            if ((c == ',' || c == '.' || c == ':' || c == ';' || c == ')') && !text.empty() &&
                text.back() == ' ')
                text.pop_back();
            text += c;
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
        return text;
    }

    std::string_view text_;
    Sprechweise weise_;
    bool formel_;
    std::size_t i_ = 0;
    int offeneRechenklammern_ = 0;
    bool vonGesehen_ = false;
    std::string aus_;
};

std::string sprichZeileBis(const Zeile& zeile, Sprechweise weise, bool amEnde);

std::string ohneKomma(std::string text) {
    if (!text.empty() && text.back() == ',') text.pop_back();
    return text;
}

std::string sprichElement(const Element& element, Sprechweise weise, bool amEnde);

// The row's only item when it is a number, a fraction or a mixed number.
bool istWert(const Element& element) {
    return std::holds_alternative<Zahl>(element.inhalt) ||
           std::holds_alternative<Bruch>(element.inhalt) ||
           std::holds_alternative<GemischteZahl>(element.inhalt);
}

const Element* einzelwert(const Zeile& zeile) {
    return zeile.size() == 1 && istWert(zeile.front()) ? &zeile.front() : nullptr;
}

// A stacked quotient of values with a fraction in it, as the class reads a
// division: (3/4)/(9/8) "drei Viertel geteilt durch neun Achtel", ((3/4)/9)/8
// "drei Viertel geteilt durch neun geteilt durch acht". Nothing for a
// calculation above or below the bar, nor for whole numbers alone.
std::optional<std::string> alsQuotient(const Bruchterm& term, Sprechweise weise) {
    const Element* nenner = einzelwert(term.nenner);
    if (nenner == nullptr || term.zaehler.size() != 1) return std::nullopt;
    bool mitBruch = !std::holds_alternative<Zahl>(nenner->inhalt);
    std::string zaehler;
    if (const auto* innen = std::get_if<Bruchterm>(&term.zaehler.front().inhalt)) {
        const std::optional<std::string> links = alsQuotient(*innen, weise);
        if (!links) return std::nullopt;
        zaehler = *links;
        mitBruch = true;
    } else if (const Element* wert = einzelwert(term.zaehler)) {
        zaehler = sprichElement(*wert, weise, false);
        mitBruch = mitBruch || !std::holds_alternative<Zahl>(wert->inhalt);
    } else {
        return std::nullopt;
    }
    if (!mitBruch) return std::nullopt;
    return zaehler + " geteilt durch " + sprichElement(*nenner, weise, false);
}

// `amEnde`: nothing is read after the element, so a stacked term needs no
// "Ende des Bruchs".
std::string sprichElement(const Element& element, Sprechweise weise, bool amEnde) {
    struct Besucher {
        Sprechweise weise;
        bool amEnde;
        std::string operator()(const Zahl& z) const { return sprichZahl(z.wert, weise); }
        std::string operator()(const Bruch& b) const { return sprichBruch(b, weise); }
        std::string operator()(const GemischteZahl& g) const { return sprichGemischt(g, weise); }
        std::string operator()(Zeichen z) const { return zeichenWort(z); }
        std::string operator()(const Text& t) const {
            return Satzleser(t.text, weise, true).lies();
        }
        std::string operator()(const Bruchterm& b) const {
            if (auto quotient = alsQuotient(b, weise)) return *std::move(quotient);
            return "Bruch: Zähler " + ohneKomma(sprichZeileBis(b.zaehler, weise, false)) +
                   ", Nenner " + ohneKomma(sprichZeileBis(b.nenner, weise, amEnde)) +
                   (amEnde ? "" : ", Ende des Bruchs,");
        }
    };
    return std::visit(Besucher{weise, amEnde}, element.inhalt);
}

std::string_view textVon(const Element& element) {
    const auto* text = std::get_if<Text>(&element.inhalt);
    if (text == nullptr) return {};
    std::string_view inhalt = text->text;
    while (inhalt.starts_with(' ')) inhalt.remove_prefix(1);
    while (inhalt.ends_with(' ')) inhalt.remove_suffix(1);
    return inhalt;
}

bool istZeichen(const Element& element, Zeichen zeichen) {
    const auto* z = std::get_if<Zeichen>(&element.inhalt);
    return z != nullptr && *z == zeichen;
}

bool istVergleich(const Element& element) {
    return istZeichen(element, Zeichen::Gleich) || istZeichen(element, Zeichen::Kleiner) ||
           istZeichen(element, Zeichen::Groesser);
}

// A decimal as the pupil typed it in a row, "2,50" before "€": "zwei Euro
// fünfzig"; none for any other text.
std::optional<std::string> dezimalgroesse(std::string_view zahl, Einheit einheit, Sprechweise weise,
                                          bool dativ) {
    const std::size_t komma = zahl.find_first_of(",.");
    if (komma == 0 || komma == std::string_view::npos || komma + 1 == zahl.size() || komma > 30)
        return std::nullopt;
    const std::string_view nachkomma = zahl.substr(komma + 1);
    const auto ziffern = [](std::string_view teil) {
        return std::all_of(teil.begin(), teil.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!ziffern(zahl.substr(0, komma)) || !ziffern(nachkomma)) return std::nullopt;
    Gross ganz = 0;
    for (const char c : zahl.substr(0, komma)) ganz = ganz * 10 + (c - '0');
    return sprichDezimalgroesse(ganz, false, nachkomma, einheit, weise, dativ);
}

// The elements [anfang, ende) of a row: a value and the unit after it as a
// quantity, and "=" after "von" as "sind".
std::string sprichFolge(const Zeile& zeile, std::size_t anfang, std::size_t ende, Sprechweise weise,
                        bool amEnde) {
    std::string text;
    const auto dazu = [&text](const std::string& teil) {
        if (teil.empty()) return;
        if (!text.empty() && !teil.starts_with(';') && !teil.starts_with(',')) text += ' ';
        text += teil;
    };
    bool vonGesehen = false;
    for (std::size_t i = anfang; i < ende; ++i) {
        const Element& element = zeile[i];
        if (i + 1 < ende) {
            if (const auto einheit = einheitMitZeichen(textVon(zeile[i + 1]))) {
                const bool dativ = i > anfang && textVon(zeile[i - 1]) == "von";
                std::optional<std::string> groesse =
                    istWert(element) ? sprichGroesse(element, *einheit, weise, dativ)
                                     : dezimalgroesse(textVon(element), *einheit, weise, dativ);
                if (groesse) {
                    dazu(*groesse);
                    ++i;
                    continue;
                }
            }
        }
        if (const auto einheit = einheitMitZeichen(textVon(element))) {
            dazu(einheitwort(*einheit));
            continue;
        }
        if (textVon(element) == "von") vonGesehen = true;
        if (vonGesehen && istZeichen(element, Zeichen::Gleich)) {
            dazu("sind");
            vonGesehen = false;
            continue;
        }
        dazu(sprichElement(element, weise, amEnde && i + 1 == ende));
    }
    return text;
}

// A chain with "<" or ">" is read as the class reads it, each comparison on
// its own: "a < b = c" as "a ist kleiner als b, b ist gleich c".
std::string sprichZeileBis(const Zeile& zeile, Sprechweise weise, bool amEnde) {
    std::vector<std::size_t> stellen;
    bool ungleich = false;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        if (!istVergleich(zeile[i])) continue;
        stellen.push_back(i);
        ungleich = ungleich || !istZeichen(zeile[i], Zeichen::Gleich);
    }
    if (!ungleich || stellen.size() < 2) return sprichFolge(zeile, 0, zeile.size(), weise, amEnde);
    std::string text;
    std::size_t anfang = 0;
    for (std::size_t k = 0; k < stellen.size(); ++k) {
        const std::size_t ende = k + 1 < stellen.size() ? stellen[k + 1] : zeile.size();
        if (k > 0) text += ", ";
        text += sprichFolge(zeile, anfang, stellen[k], weise, false) + " " +
                zeichenWort(std::get<Zeichen>(zeile[stellen[k]].inhalt)) + " " +
                sprichFolge(zeile, stellen[k] + 1, ende, weise, amEnde && ende == zeile.size());
        anfang = stellen[k] + 1;
    }
    return text;
}

}  // namespace

std::string sprichZahl(Gross wert, Sprechweise weise) {
    return weise == Sprechweise::Ziffern ? ziffernwort(wert) : zahlwort(wert);
}

std::string sprichBruch(const Bruch& bruch, Sprechweise weise) {
    const std::string minus = bruch.z < 0 ? "minus " : "";
    const Gross z = betrag(bruch.z);
    if (weise == Sprechweise::Ziffern)
        return (bruch.z < 0 ? "minus, " : "") + std::string("Zähler ") + ziffernwort(z) +
               ", Nenner " + ziffernwort(bruch.n);
    if (weise == Sprechweise::Durch || bruch.n <= 0 || !alsWortLesbar(z) || !alsWortLesbar(bruch.n))
        return durch(bruch, weise);
    if (bruch.n == 1) return minus + zahlwort(z);
    if (bruch.n == 2) return minus + (z == 1 ? "ein halb" : zahlwortVorNomen(z) + " Halbe");
    const std::string nenner = nennerwort(bruch.n);
    if (buchstaben(nenner) > LaengstesNennerwort) return durch(bruch, weise);
    return minus + zahlwortVorNomen(z) + " " + nenner;
}

std::string sprichGemischt(const GemischteZahl& zahl, Sprechweise weise) {
    if (zahl.ganz == 0) return sprichBruch({zahl.z, zahl.n}, weise);
    const std::string minus = zahl.ganz < 0 ? "minus " : "";
    const Gross ganz = betrag(zahl.ganz);
    if (weise == Sprechweise::Ziffern)
        return minus + "Ganze " + ziffernwort(ganz) + ", " + sprichBruch({zahl.z, zahl.n}, weise);
    if (zahl.z == 0) return minus + zahlwort(ganz);
    if (weise == Sprechweise::Schule && zahl.z == 1 && zahl.n == 2 && ganz < 1'000'000)
        return minus + zahlwortVorNomen(ganz) + "einhalb";
    // The whole part drops the "s" of "eins", as in "eineinhalb": "ein und
    // ein Viertel".
    return minus + zahlwortVorNomen(ganz) + " und " + sprichBruch({zahl.z, zahl.n}, weise);
}

std::string sprichZeile(const Zeile& zeile, Sprechweise weise) {
    return sprichZeileBis(zeile, weise, true);
}

std::string sprichSatz(std::string_view satz, Sprechweise weise) {
    return Satzleser(satz, weise, false).lies();
}

std::string sprichSchritt(const Schritt& schritt, Sprechweise weise) {
    const std::string zeile = sprichZeile(schritt.zeile, weise);
    if (schritt.satz.empty()) return zeile;
    const std::string satz = sprichSatz(schritt.satz, weise);
    if (zeile.empty()) return satz;
    return satz + ": " + zeile;
}

std::string sprichErgebnis(const Loesung& loesung, Sprechweise weise) {
    if (!loesung.hatErgebnis)
        return "Kein Ergebnis: " + sprichSatz(keinErgebnisSatz(loesung), weise);
    return "Ergebnis: " + sprichZeile(ergebnisZeile(loesung), weise);
}

}  // namespace Rechenweg
