#pragma once

#include <QString>
#include <string>

// The engine reads single-byte text. Each UTF-16 unit of a field becomes one
// byte: ASCII stays itself, the multiplication signs "·" (U+00B7) and "×"
// (U+00D7) become their Latin-1 bytes 0xB7 and 0xD7, which the engine reads
// as "*", and every other unit becomes a byte the engine rejects, so an error
// position counts the characters the user sees.
std::string engineText(const QString& feldText);
