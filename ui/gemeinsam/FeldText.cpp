#include "ui/gemeinsam/FeldText.h"

namespace {
constexpr char AbgelehntesZeichen = static_cast<char>(0x80);

char engineByte(char16_t unit) {
    if (unit < 0x80) return static_cast<char>(unit);
    if (unit == u'\u00B7' || unit == u'\u00D7') return static_cast<char>(unit);
    return AbgelehntesZeichen;
}
}  // namespace

std::string engineText(const QString& feldText) {
    std::string text;
    text.reserve(static_cast<std::size_t>(feldText.size()));
    for (const QChar c : feldText) text.push_back(engineByte(c.unicode()));
    return text;
}
