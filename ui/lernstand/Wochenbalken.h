#pragma once

#include <QWidget>

#include <vector>

// The weekly counts of one mistake as small bars, the oldest week left, the
// current week at the right end however wide the widget is, all on the scale of the row's largest
// count. Drawn in the palette's WindowText on its Base, with a base line under every week, so that
// it reads in greyscale and in dark mode; a week with 0 shows only the base line. Its accessible
// name says the numbers:
//   "Verlauf der letzten 8 Wochen: 0, 2, 1, 0, 3, 1, 0, 0"
class Wochenbalken : public QWidget {
    Q_OBJECT

public:
    static constexpr int spaltenbreite = 8;

    explicit Wochenbalken(QWidget* parent = nullptr);

    void zeige(const std::vector<int>& wochen);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<int> wochen_;
};
