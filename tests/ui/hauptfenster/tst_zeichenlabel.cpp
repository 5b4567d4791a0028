#include <QImage>
#include <QTest>

#include "ui/gemeinsam/Schriften.h"
#include "ui/hauptfenster/ZeichenLabel.h"

class TstZeichenLabel : public QObject {
    Q_OBJECT
private slots:
    void tinteSitztInDerMitte_data();
    void tinteSitztInDerMitte();
};

void TstZeichenLabel::tinteSitztInDerMitte_data() {
    QTest::addColumn<QString>("zeichen");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<QSize>("groesse");

    QTest::newRow("gleich") << "=" << 32 << QSize(19, 37);
    QTest::newRow("plus") << "+" << 32 << QSize(19, 37);
    QTest::newRow("minus") << "-" << 48 << QSize(16, 56);
    QTest::newRow("mal") << QStringLiteral("•") << 32 << QSize(16, 37);
    QTest::newRow("geteilt") << ":" << 48 << QSize(13, 58);
}

// The sign's ink must be centred in the label, so that placing the label's
// centre on a fraction bar puts the sign there.
void TstZeichenLabel::tinteSitztInDerMitte() {
    QFETCH(QString, zeichen);
    QFETCH(int, pixel);
    QFETCH(QSize, groesse);

    ZeichenLabel label;
    label.setText(zeichen);
    label.setFont(Schrift::arial(pixel));
    label.setFixedSize(groesse);
    const QImage bild = label.grab().toImage();

    QRect tinte;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (qGray(bild.pixel(x, y)) < 128) {
                tinte |= QRect(x, y, 1, 1);
            }
        }
    }
    QVERIFY2(!tinte.isEmpty(), "the glyph is drawn inside the label");
    // Twice the centre, to stay in whole pixels.
    QVERIFY(qAbs(tinte.left() + tinte.right() + 1 - groesse.width()) <= 2);
    QVERIFY(qAbs(tinte.top() + tinte.bottom() + 1 - groesse.height()) <= 2);
}

QTEST_MAIN(TstZeichenLabel)
#include "tst_zeichenlabel.moc"
