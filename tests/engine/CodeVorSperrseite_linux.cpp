/*
 * Maps two pages, locks the second with mprotect and copies the bytes so that the last one touches
 * the locked page; the destructor unmaps both.
 */
#include "CodeVorSperrseite.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace quotano_test {

CodeVorSperrseite::CodeVorSperrseite(const std::vector<std::uint8_t>& bytes)
    : laenge_(bytes.size()) {
    const auto seite = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    umfang_ = 2 * seite;
    void* speicher =
        mmap(nullptr, umfang_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (speicher == MAP_FAILED) throw std::runtime_error("mmap failed");
    speicher_ = static_cast<std::uint8_t*>(speicher);
    if (mprotect(speicher_ + seite, seite, PROT_NONE) != 0) {
        // No destructor runs after a throwing constructor.
        munmap(speicher_, umfang_);
        throw std::runtime_error("mprotect failed");
    }
    // With pages of 4096 bytes, three bytes start at offset 4093.
    anfang_ = speicher_ + seite - laenge_;
    std::copy(bytes.begin(), bytes.end(), anfang_);
}

CodeVorSperrseite::~CodeVorSperrseite() { munmap(speicher_, umfang_); }

}  // namespace quotano_test
