#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quotano_test {

// Code bytes at the very end of a readable page with an unreadable page
// behind them: reading one byte past the code ends the test with a crash
// instead of reading whatever lies there. The guard page exists on Linux
// only; elsewhere the bytes lie in a block of exactly their length, where a
// read past the end goes unnoticed.
class CodeVorSperrseite {
public:
    explicit CodeVorSperrseite(const std::vector<std::uint8_t>& bytes);
    ~CodeVorSperrseite();
    CodeVorSperrseite(const CodeVorSperrseite&) = delete;
    CodeVorSperrseite& operator=(const CodeVorSperrseite&) = delete;

    std::span<const std::uint8_t> code() const { return {anfang_, laenge_}; }

private:
    std::uint8_t* speicher_ = nullptr;
    std::size_t umfang_ = 0;
    std::uint8_t* anfang_ = nullptr;
    std::size_t laenge_ = 0;
};

}  // namespace quotano_test
