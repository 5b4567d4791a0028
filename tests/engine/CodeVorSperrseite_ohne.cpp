/*
 * Keeps the bytes in a heap block of exactly their length, owned by the object and freed in the
 * destructor.
 */
#include "CodeVorSperrseite.h"

#include <algorithm>

namespace quotano_test {

CodeVorSperrseite::CodeVorSperrseite(const std::vector<std::uint8_t>& bytes)
    : speicher_(new std::uint8_t[bytes.size()]),
      umfang_(bytes.size()),
      anfang_(speicher_),
      laenge_(bytes.size()) {
    std::copy(bytes.begin(), bytes.end(), anfang_);
}

CodeVorSperrseite::~CodeVorSperrseite() { delete[] speicher_; }

}  // namespace quotano_test
