#include "rechenweg/sprache/Sprechteile.h"

#include <array>
#include <optional>
#include <string>

#include "rechenweg/loesung/Bruchrechnung.h"
#include "rechenweg/sprache/Einheitwort.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "rechenweg/sprache/Zahlwort.h"

namespace Rechenweg {
namespace {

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

}  // namespace

std::string sprichFormeltext(std::string_view text, Sprechweise weise) {
    return Satzleser(text, weise, true).lies();
}

std::string sprichSatz(std::string_view satz, Sprechweise weise) {
    return Satzleser(satz, weise, false).lies();
}

}  // namespace Rechenweg
