#pragma once

#include <QStatusBar>
#include <QString>
#include <array>

class QLabel;

// Status bar with three sunken text panels, 150, 150 and the rest of the
// width wide, numbered 0, 1, 2 from the left. A text too long for its panel
// is cut with "…" on screen; the panel keeps the whole text for screen
// readers and shows it as a tooltip.
class StatusLeiste : public QStatusBar {
    Q_OBJECT
public:
    enum class Panel {
        Ergebnis = 0,  // result status of the calculation panel computed last
        Meldung = 1,   // message of the last failed field read
        Position = 2,  // its position, or the term panel's status
    };
    static constexpr int SchmaleBreite = 150;
    static constexpr int Hoehe = 19;

    explicit StatusLeiste(QWidget* parent = nullptr);

    void setzeText(Panel panel, const QString& text);
    [[nodiscard]] QString textIn(Panel panel) const;

private:
    QLabel* label(Panel panel) const;

    std::array<QLabel*, 3> labels_{};
};
