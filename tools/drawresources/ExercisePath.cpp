/*
 * Builds the outline of one fixed exercise by setting its pieces side by side. Line keeps a
 * growing path and the right edge of what it holds; text, fraction and paren each shape a piece
 * around y = 0 and hand it to place, which moves it sideways. Positions therefore follow from the
 * order of the calls in exercisePath. The lengths derive from kEm, and y grows downwards as usual
 * in Qt.
 */
#include "ExercisePath.h"

#include <QFont>
#include <QString>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal kEm = 200.0;
constexpr qreal kBarThickness = 0.05 * kEm;
constexpr qreal kBarGap = 0.14 * kEm;
constexpr qreal kBarOverhang = 0.08 * kEm;
constexpr qreal kItemGap = 0.08 * kEm;
constexpr qreal kOperatorGap = 0.20 * kEm;
// Height of the maths axis (minus sign, fraction bar) above the baseline.
constexpr qreal kAxisHeight = 0.25 * kEm;

QFont serifFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    // A size in pixels keeps the outline independent of any screen's resolution.
    font.setPixelSize(static_cast<int>(kEm));
    return font;
}

QPainterPath textPath(const QString& text) {
    QPainterPath path;
    path.addText(0, 0, serifFont(), text);
    return path;
}

// Appends shapes from left to right; every piece is positioned relative to
// the bar line y = 0.
class Line {
public:
    // The glyphs come with their baseline at y = 0 and move down by kAxisHeight, 50 units, so that
    // a minus sign is level with the fraction bars. Gaps run from ink to ink, not by the font's
    // advance.
    void text(const QString& text, qreal gapBefore = kItemGap) {
        QPainterPath glyphs = textPath(text);
        const QRectF box = glyphs.boundingRect();
        place(glyphs.translated(0, kAxisHeight), box.left(), box.width(), gapBefore);
    }

    void op(const QString& sign) { text(sign, kOperatorGap); }

    void fraction(const QString& numerator, const QString& denominator,
                  qreal gapBefore = kItemGap) {
        const QPainterPath top = textPath(numerator);
        const QPainterPath bottom = textPath(denominator);
        const QRectF topBox = top.boundingRect();
        const QRectF bottomBox = bottom.boundingRect();
        const qreal width = std::max(topBox.width(), bottomBox.width()) + 2 * kBarOverhang;

        QPainterPath shape;
        shape.addRect(0, -kBarThickness / 2, width, kBarThickness);
        // Centred on the bar by its ink box. With a bar 10 thick and a gap of 28, the numerator
        // ends at y = -33 and the denominator starts at y = 33.
        shape.addPath(top.translated((width - topBox.width()) / 2 - topBox.left(),
                                     -kBarThickness / 2 - kBarGap - topBox.bottom()));
        shape.addPath(bottom.translated((width - bottomBox.width()) / 2 - bottomBox.left(),
                                        kBarThickness / 2 + kBarGap - bottomBox.top()));
        place(shape, 0, width, gapBefore);
    }

    void paren(const QString& glyph, qreal top, qreal bottom, qreal gapBefore) {
        const QPainterPath outline = textPath(glyph);
        const QRectF box = outline.boundingRect();
        const qreal scaleY = (bottom - top) / box.height();
        // Widening by the root keeps a tall parenthesis slim: four times the height gives only
        // twice the width. `bottom` must be greater than `top`, or the root has no valid argument.
        const qreal scaleX = std::sqrt(scaleY);
        QTransform fit;
        fit.translate(0, top);
        fit.scale(scaleX, scaleY);
        fit.translate(-box.left(), -box.top());
        place(fit.map(outline), 0, box.width() * scaleX, gapBefore);
    }

    QPainterPath path() const { return path_; }

private:
    // `left` is where the shape starts in its own coordinates. The first piece lands at x = 0
    // whatever its gap.
    void place(const QPainterPath& shape, qreal left, qreal width, qreal gapBefore) {
        const qreal x = path_.isEmpty() ? 0 : cursor_ + gapBefore;
        path_.addPath(shape.translated(x - left, 0));
        cursor_ = x + width;
    }

    QPainterPath path_;
    qreal cursor_ = 0;
};

}  // namespace

QPainterPath exercisePath() {
    // The parentheses reach a little beyond the tallest fraction.
    const QRectF digit = textPath(QStringLiteral("0")).boundingRect();
    const qreal reach = kBarThickness / 2 + kBarGap + digit.height() + 0.20 * kEm;
    const qreal top = -reach;
    const qreal bottom = reach;

    const QString times = QStringLiteral("\u00B7");
    const QString minus = QStringLiteral("\u2212");

    Line line;
    line.paren(QStringLiteral("("), top, bottom, 0);
    line.fraction(QStringLiteral("5") + times + QStringLiteral("44"),
                  QStringLiteral("15") + times + QStringLiteral("11"));
    line.op(minus);
    line.text(QStringLiteral("3"), kOperatorGap);
    // Half the usual item gap, so that 3 and 24/25 read as one mixed number.
    line.fraction(QStringLiteral("24"), QStringLiteral("25"), 0.04 * kEm);
    line.paren(QStringLiteral(")"), top, bottom, kItemGap);
    line.op(QStringLiteral(":"));
    line.paren(QStringLiteral("("), top, bottom, kOperatorGap);
    line.fraction(QStringLiteral("4"), QStringLiteral("7"));
    line.op(QStringLiteral(":"));
    line.fraction(QStringLiteral("22"), QStringLiteral("30"), kOperatorGap);
    line.op(minus);
    line.text(QStringLiteral("6"), kOperatorGap);
    line.paren(QStringLiteral(")"), top, bottom, kItemGap);
    line.op(QStringLiteral("="));
    line.text(QStringLiteral("?"), kOperatorGap);
    return line.path();
}
