/*
 * Checks zeichenLinks, which gives the x position of a character in a QLineEdit, counting
 * characters from 1. The first test runs over several fonts, margins and frames and takes the
 * field's own cursorPositionAt as the reference, so it needs a window that is really shown. The
 * second looks at positions behind the text, where font metrics are enough.
 */
#include <QLineEdit>
#include <QTest>

#include "ui/gemeinsam/Schriften.h"
#include "ui/hauptfenster/Zeichenlage.h"

class TstZeichenlage : public QObject {
    Q_OBJECT
private slots:
    void trifftDieZeichenDesFelds_data();
    void trifftDieZeichenDesFelds();
    void hinterDemEndeWeiterInBlankbreite();
};

void TstZeichenlage::trifftDieZeichenDesFelds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("schrift");
    QTest::addColumn<int>("textrand");
    QTest::addColumn<bool>("rahmen");

    const QFont mono = Schrift::courierNew(13);
    const QFont sans = Schrift::sansSerif(11);
    QTest::newRow("Term in Festbreitenschrift") << "(1+2)*3-4/5" << mono << 0 << true;
    QTest::newRow("Proportionalschrift") << "Wm0+7xW" << sans << 0 << true;
    QTest::newRow("mit Textrand") << "12+34" << mono << 9 << true;
    QTest::newRow("ohne Rahmen") << "12+34" << mono << 0 << false;
    QTest::newRow("Umlaut") << QStringLiteral("1ä+ö2") << mono << 0 << true;
}

// The left edge of character k must be the cursor boundary the field itself
// reports just right of it, and the right edge the next boundary.
void TstZeichenlage::trifftDieZeichenDesFelds() {
    QFETCH(QString, text);
    QFETCH(QFont, schrift);
    QFETCH(int, textrand);
    QFETCH(bool, rahmen);

    QWidget eltern;
    auto* feld = new QLineEdit(&eltern);
    feld->setFont(schrift);
    feld->setFrame(rahmen);
    feld->setTextMargins(textrand, 0, 0, 0);
    feld->setGeometry(16, 40, 329, 24);
    feld->setText(text);
    // setText leaves the cursor at the end; at 0 the beginning of the text is sure to be in view.
    feld->setCursorPosition(0);
    eltern.show();
    QVERIFY(QTest::qWaitForWindowExposed(&eltern));

    const int mitteY = feld->height() / 2;
    for (int k = 1; k <= text.size(); ++k) {
        const int links = zeichenLinks(*feld, k) - feld->x();
        const int rechts = zeichenLinks(*feld, k + 1) - feld->x();
        QVERIFY(rechts > links);
        // A click goes to the nearest cursor boundary, so points a quarter inside the character
        // have clear answers. With an edge at 20 and the next at 28, x = 22 must give k - 1 and x
        // = 26 must give k. The minimum of 1 keeps the points inside very narrow characters.
        const int viertel = std::max((rechts - links) / 4, 1);
        QCOMPARE(feld->cursorPositionAt(QPoint(links + viertel, mitteY)), k - 1);
        QCOMPARE(feld->cursorPositionAt(QPoint(rechts - viertel, mitteY)), k);
    }
}

void TstZeichenlage::hinterDemEndeWeiterInBlankbreite() {
    QLineEdit feld;
    feld.setFont(Schrift::courierNew(13));
    feld.setText(QStringLiteral("12"));
    const int blank = QFontMetrics(feld.font()).horizontalAdvance(QLatin1Char(' '));
    // "12" ends where character 3 would start; character 4 lies one blank further on.
    QCOMPARE(zeichenLinks(feld, 4) - zeichenLinks(feld, 3), blank);
    QCOMPARE(zeichenLinks(feld, 3) - zeichenLinks(feld, 1),
             QFontMetrics(feld.font()).horizontalAdvance(QStringLiteral("12")));
}

QTEST_MAIN(TstZeichenlage)
#include "tst_zeichenlage.moc"
