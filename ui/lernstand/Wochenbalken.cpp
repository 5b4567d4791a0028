#include "ui/lernstand/Wochenbalken.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>

namespace {

QString verlaufText(const std::vector<int>& wochen) {
    if (wochen.empty()) return QStringLiteral("Kein Verlauf");
    QStringList zahlen;
    for (const int anzahl : wochen) zahlen << QString::number(anzahl);
    const QString zeitraum = wochen.size() == 1
                                 ? QStringLiteral("der letzten Woche")
                                 : QStringLiteral("der letzten %1 Wochen").arg(wochen.size());
    return QStringLiteral("Verlauf ") + zeitraum + QStringLiteral(": ") +
           zahlen.join(QStringLiteral(", "));
}

}  // namespace

Wochenbalken::Wochenbalken(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    zeige({});
}

void Wochenbalken::zeige(const std::vector<int>& wochen) {
    wochen_ = wochen;
    setAccessibleName(verlaufText(wochen_));
    updateGeometry();
    update();
}

QSize Wochenbalken::sizeHint() const {
    const int spalten = std::max<int>(1, static_cast<int>(wochen_.size()));
    return {spalten * spaltenbreite, fontMetrics().height()};
}

void Wochenbalken::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    const QColor grund = palette().color(QPalette::Base);
    const QColor strich = palette().color(QPalette::WindowText);
    maler.fillRect(rect(), grund);

    const int grundlinie = height() - 1;
    maler.fillRect(0, grundlinie, width(), 1, strich);

    // One pixel stays free above the tallest bar.
    const int hoechste = grundlinie - 1;
    const int groesste = wochen_.empty() ? 0 : *std::max_element(wochen_.begin(), wochen_.end());
    if (groesste <= 0 || hoechste < 1) return;

    // The inside of a bar a little lighter than its edge, so that it keeps
    // an outline in greyscale.
    QColor fuellung = strich;
    fuellung.setRedF(0.7 * strich.redF() + 0.3 * grund.redF());
    fuellung.setGreenF(0.7 * strich.greenF() + 0.3 * grund.greenF());
    fuellung.setBlueF(0.7 * strich.blueF() + 0.3 * grund.blueF());
    // In a cell wider than the weeks this week stays at the right end.
    const int links = std::max(0, width() - static_cast<int>(wochen_.size()) * spaltenbreite);
    for (std::size_t i = 0; i < wochen_.size(); ++i) {
        if (wochen_[i] <= 0) continue;
        const auto anteil =
            (static_cast<long long>(wochen_[i]) * hoechste + groesste / 2) / groesste;
        const int hoehe = std::max(1, static_cast<int>(anteil));
        const QRect balken(links + static_cast<int>(i) * spaltenbreite + 1, grundlinie - hoehe,
                           spaltenbreite - 2, hoehe);
        maler.fillRect(balken, strich);
        if (balken.width() > 2 && balken.height() > 2)
            maler.fillRect(balken.adjusted(1, 1, -1, -1), fuellung);
    }
}
