#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "blatt/Aufgabenzeile.h"
#include "blatt/Uebungsvorgabe.h"

namespace Blatt {

constexpr std::size_t GroessteZeilenzahl = 1000;

// A homework or practice sheet: its tasks in order, the pupil's answers,
// the pupil's own lines, the verdicts of the last check and, for a generated sheet, what it was
// made from. Every answer has exactly one text per answer field of its
// panel. Every change the file keeps raises stand(); a verdict does not.
class Aufgabenblatt {
public:
    const std::vector<Aufgabenzeile>& zeilen() const { return zeilen_; }
    const std::optional<Uebungsvorgabe>& vorgabe() const { return vorgabe_; }
    std::uint64_t stand() const { return stand_; }

    // Appends the task with an empty answer; false, and nothing changes,
    // when the sheet already holds GroessteZeilenzahl rows. The task's
    // fields are expected to read (see feldfehler), else the file that
    // keeps them will not open.
    bool fuegeHinzu(Rechenweg::Aufgabe aufgabe);
    // Index within the sheet, as for every operation below.
    void entferne(std::size_t index);
    // Moves the row at von so that it stands at nach afterwards.
    void verschiebe(std::size_t von, std::size_t nach);
    // Missing texts count as empty fields, surplus ones are dropped. A new
    // answer drops the verdicts of the answer and of the lines.
    void setzeAntwort(std::size_t index, Rechenweg::Antwort antwort);
    // The pupil's own lines ("Mein Rechenweg"); new lines drop both verdicts
    // as a new answer does.
    void setzeRechenweg(std::size_t index, std::string rechenweg);
    void setzeBewertung(std::size_t index, std::optional<Rechenweg::Bewertung> bewertung);
    void setzeWegurteil(std::size_t index, std::shared_ptr<const Rechenweg::Wegurteil> wegurteil);
    void setzeVorgabe(std::optional<Uebungsvorgabe> vorgabe);

private:
    std::vector<Aufgabenzeile> zeilen_;
    std::optional<Uebungsvorgabe> vorgabe_;
    std::uint64_t stand_ = 0;
};

// Whether the two sheets keep the same in a file: tasks, answers, lines and
// settings; verdicts and stand() do not count.
bool gleicherInhalt(const Aufgabenblatt& a, const Aufgabenblatt& b);

}  // namespace Blatt
