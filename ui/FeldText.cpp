/*
 * Narrows field text unit by unit; a character stored as a surrogate pair therefore yields two
 * rejected bytes, not one.
 */
#include "ui/FeldText.h"

namespace {
constexpr char AbgelehntesZeichen = static_cast<char>(0x80);
}

std::string engineText(const QString& feldText) {
    std::string text;
    text.reserve(static_cast<std::size_t>(feldText.size()));
    for (const QChar c : feldText) {
        const char16_t unit = c.unicode();
        text.push_back(unit < 0x80 ? static_cast<char>(unit) : AbgelehntesZeichen);
    }
    return text;
}
