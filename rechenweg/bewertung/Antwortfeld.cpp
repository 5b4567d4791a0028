#include "rechenweg/bewertung/Antwortfeld.h"

#include <utility>

namespace Rechenweg {
namespace {

constexpr std::string_view Minuszeichen = "\xE2\x88\x92";  // U+2212
// A result is that far from 0 either way once its sign stands in front:
// -2147483648/-1 is 2147483648.
constexpr Gross Grenze = Gross{1} << 31;

bool istLeer(char c) { return c == ' ' || c == '\t'; }
bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// The length in bytes of the UTF-8 character that begins with c.
std::size_t zeichenlaenge(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

class Leser {
public:
    Leser(std::string_view text, const std::string& feldname) : text_(text), name_(feldname) {}

    Antwortfeld lies() {
        Antwortfeld feld;
        while (stelle_ < text_.size() && istLeer(text_[stelle_])) weiter();
        if (stelle_ == text_.size()) return feld;
        feld.leer = false;
        bool negativ = false;
        if (text_[stelle_] == '+' || text_[stelle_] == '-') {
            negativ = text_[stelle_] == '-';
            weiter();
        } else if (text_.substr(stelle_).starts_with(Minuszeichen)) {
            negativ = true;
            weiter();
        }
        if (stelle_ == text_.size() || !istZiffer(text_[stelle_]))
            return stelle_ == text_.size()
                       ? fehler("Im Feld " + name_ + " steht nur ein Vorzeichen \xE2\x80\x93 " +
                                "hier gehört eine ganze Zahl hin.")
                       : falschesZeichen();
        Gross betrag = 0;
        bool zuGross = false;
        while (stelle_ < text_.size() && istZiffer(text_[stelle_])) {
            betrag = betrag * 10 + (text_[stelle_] - '0');
            if (betrag > Grenze) {
                zuGross = true;
                betrag = Grenze;
            }
            weiter();
        }
        const std::size_t leerzeichen = zeichen_;
        while (stelle_ < text_.size() && istLeer(text_[stelle_])) weiter();
        if (stelle_ != text_.size()) {
            if (leerzeichen == zeichen_ || !istZiffer(text_[stelle_])) return falschesZeichen();
            zeichen_ = leerzeichen + 1;
            return fehler("Im Feld " + name_ + " steht ein Leerzeichen in der Zahl \xE2\x80\x93 " +
                          "hier gehört nur eine ganze Zahl hin.");
        }
        feld.wert = negativ ? -betrag : betrag;
        if (zuGross) {
            zeichen_ = 0;
            return fehler("Die Zahl im Feld " + name_ + " ist zu " +
                          (negativ ? "klein \xE2\x80\x93 erlaubt ist mindestens -2147483648."
                                   : "groß \xE2\x80\x93 erlaubt ist höchstens 2147483648."));
        }
        return feld;
    }

private:
    void weiter() {
        stelle_ += zeichenlaenge(static_cast<unsigned char>(text_[stelle_]));
        ++zeichen_;
    }

    Antwortfeld falschesZeichen() {
        const std::string zeichen(
            text_.substr(stelle_, zeichenlaenge(static_cast<unsigned char>(text_[stelle_]))));
        ++zeichen_;
        return fehler("Im Feld " + name_ + " steht \xE2\x80\x9E" + zeichen +
                      "\xE2\x80\x9C \xE2\x80\x93 hier gehört nur eine ganze Zahl hin.");
    }

    Antwortfeld fehler(std::string text) const {
        Antwortfeld feld;
        feld.leer = false;
        feld.fehler = std::move(text);
        feld.position = static_cast<std::int32_t>(zeichen_);
        return feld;
    }

    std::string_view text_;
    const std::string& name_;
    std::size_t stelle_ = 0;
    std::size_t zeichen_ = 0;  // characters passed, for the position
};

}  // namespace

Antwortfeld liesAntwortfeld(std::string_view text, const std::string& feldname) {
    return Leser(text, feldname).lies();
}

}  // namespace Rechenweg
