#pragma once

#include <QString>
#include <string>

// The engine reads single-byte text. Each UTF-16 unit of a field becomes one
// byte: ASCII stays itself, every other unit becomes a byte the engine
// rejects, so an error position counts the characters the user sees.
std::string engineText(const QString& feldText);
