// The colours of the "Rechenweg" window: the focus frame on the steps, and
// everything drawn under a dark palette.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QPalette>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QTest>
#include <cstdlib>

#include "Bedienung.h"
#include "Teststart.h"
#include "ui/gemeinsam/Bruchstrich.h"

class TstRechenwegFarben : public QObject {
    Q_OBJECT
private slots:
    void init();

    void fokusrahmenAufDenSchritten();
    void dunklePalette();
};

void TstRechenwegFarben::init() { QSettings().clear(); }

// Tabbed onto, the steps show a focus frame in the highlight colour.
void TstRechenwegFarben::fokusrahmenAufDenSchritten() {
    Bedienung f;
    QVERIFY(f.oeffne({{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}}));
    const QColor hervor = f.ansicht().palette().color(QPalette::Highlight);
    const auto randfarbe = [&] {
        const QImage bild = f.rolle().viewport()->grab().toImage();
        return bild.pixelColor(1, bild.height() / 2);
    };
    QVERIFY(randfarbe() != hervor);
    auto* option = f.rechenweg().findChild<QCheckBox*>("erstNachPruefen");
    klicke(option);
    klicke(option);
    // Past the pupil's lines to the steps.
    QTest::keyClick(option, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &f.ansicht());
    QCOMPARE(randfarbe(), hervor);
    QTest::keyClick(&f.ansicht(), Qt::Key_Tab);
    QVERIFY(randfarbe() != hervor);
}

// Under a dark palette the bar between the answer fields and the steps
// are drawn in the palette's text colour on its base colour, and the
// answer fields keep a visible frame.
void TstRechenwegFarben::dunklePalette() {
    const QPalette vorher = QApplication::palette();
    QStyle* stilVorher = QApplication::style();
    const QString stilName = stilVorher->name();
    auto zurueck = qScopeGuard([&] {
        QApplication::setStyle(stilName);
        QApplication::setPalette(vorher);
    });
    QApplication::setStyle("Fusion");
    QPalette dunkel;
    dunkel.setColor(QPalette::Window, QColor(53, 53, 53));
    dunkel.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dunkel.setColor(QPalette::Base, QColor(35, 35, 35));
    dunkel.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dunkel.setColor(QPalette::Text, QColor(235, 235, 235));
    dunkel.setColor(QPalette::Button, QColor(53, 53, 53));
    dunkel.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    dunkel.setColor(QPalette::Highlight, QColor(42, 130, 218));
    QApplication::setPalette(dunkel);

    Bedienung f;
    QVERIFY(f.oeffne({{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}}));
    f.pruefe({{"Zähler", "2"}, {"Nenner", "5"}});
    speichereBild(f.rechenweg(), "dunkel");

    QFrame* strich = nullptr;
    for (QFrame* frame : f.rechenweg().findChildren<QFrame*>())
        if (istBruchstrich(*frame)) strich = frame;
    QVERIFY(strich != nullptr);
    const QImage strichBild = strich->grab().toImage();
    QCOMPARE(strichBild.pixelColor(strichBild.width() / 2, strichBild.height() / 2),
             dunkel.color(QPalette::WindowText));

    // The answer fields stand out from the window by their frame.
    for (const char* name : {"ganze Zahl", "Zähler"}) {
        QLineEdit* feld = f.antwortfeld(name);
        QVERIFY(!feld->hasFocus());
        const QImage feldBild = feld->grab().toImage();
        for (const QPoint punkt : {QPoint(0, feldBild.height() / 2),
                                   QPoint(feldBild.width() / 2, feldBild.height() - 1)}) {
            const int abstand = std::abs(feldBild.pixelColor(punkt).lightness() -
                                         dunkel.color(QPalette::Window).lightness());
            QVERIFY2(abstand >= 60, qPrintable(QString("%1: %2").arg(name).arg(abstand)));
        }
    }

    // Paper and ink of the steps come from the palette; in the highlighted
    // step the ink stands out from the highlight.
    RechenwegAnsicht& ansicht = f.ansicht();
    const QImage bild = ansicht.grab().toImage();
    QCOMPARE(bild.pixelColor(2, bild.height() - 3), dunkel.color(QPalette::Base));
    int tinte = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == dunkel.color(QPalette::Text)) ++tinte;
    QVERIFY2(tinte > 50, qPrintable(QString::number(tinte)));

    const QRect markiert = ansicht.schrittRechteck(ansicht.hervorgehoben());
    const QImage marke = bild.copy(markiert.adjusted(4, 4, -4, -4));
    const int flaeche = marke.pixelColor(marke.width() - 2, 2).lightness();
    int lesbar = 0;
    for (int y = 0; y < marke.height(); ++y)
        for (int x = 0; x < marke.width(); ++x)
            if (std::abs(marke.pixelColor(x, y).lightness() - flaeche) > 120) ++lesbar;
    QVERIFY2(lesbar > 30, qPrintable(QString("%1 bei Fläche %2").arg(lesbar).arg(flaeche)));
}

int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegFarben>(argc, argv); }

#include "tst_rechenwegfarben.moc"
