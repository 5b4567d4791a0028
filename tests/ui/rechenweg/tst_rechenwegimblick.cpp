// What stays in sight in the "Rechenweg" window: the verdict whole, the
// marked step below it, sentences wrapped at the window's width.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <algorithm>

#include "Bedienung.h"
#include "Teststart.h"

namespace {

const Texte BreiteAufgabe{
    {"eAZ1", "12345"}, {"eAN1", "67890"}, {"eAZ2", "54321"}, {"eAN2", "9876"}};
const Texte BreiteFalscheAntwort{{"Zähler", "84661598"}, {"Nenner", "14899592"}};

}  // namespace

class TstRechenwegImBlick : public QObject {
    Q_OBJECT
private slots:
    void init();

    void urteilImKleinenFensterGanz();
    void urteilUndSchrittImBlick_data();
    void urteilUndSchrittImBlick();
    void saetzeUmbrechen_data();
    void saetzeUmbrechen();
    void markierterSchrittVonSeinemAnfang();
    void termUrteilMarktNurBeruehrtenSchritt();
};

void TstRechenwegImBlick::init() { QSettings().clear(); }

// A long verdict in a small window wraps and can be scrolled into view whole.
void TstRechenwegImBlick::urteilImKleinenFensterGanz() {
    Bedienung f;
    QVERIFY(f.oeffne(BreiteAufgabe, QSize(318, 244)));
    f.pruefe(BreiteFalscheAntwort);
    QLabel* urteil = f.urteil();
    QVERIFY(urteil->isVisible());
    QVERIFY2(urteil->text().size() > 100, qPrintable(urteil->text()));
    speichereBild(f.rechenweg(), "klein-urteil");

    QScrollArea& rolle = f.rolle();
    rolle.ensureWidgetVisible(urteil, 0, 0);
    const QRect sichtbar = f.imSichtbaren(urteil, urteil->rect());
    QVERIFY2(rolle.viewport()->rect().contains(sichtbar) ||
                 (sichtbar.left() >= 0 && sichtbar.right() < rolle.viewport()->width()),
             qPrintable(QString("%1 %2 %3 %4")
                            .arg(sichtbar.x())
                            .arg(sichtbar.y())
                            .arg(sichtbar.width())
                            .arg(sichtbar.height())));
    // The wrapped text fits the label's rectangle.
    const QRect innen = urteil->contentsRect().marginsRemoved(QMargins(6, 6, 6, 6));
    const QRect text = urteil->fontMetrics().boundingRect(innen, Qt::TextWordWrap, urteil->text());
    QVERIFY2(text.height() <= innen.height() && text.width() <= innen.width(),
             qPrintable(QString("%1x%2 in %3x%4")
                            .arg(text.width())
                            .arg(text.height())
                            .arg(innen.width())
                            .arg(innen.height())));
    // Scrolled down to the end, the sheet ends below the verdict.
    rolle.verticalScrollBar()->setValue(rolle.verticalScrollBar()->maximum());
    QVERIFY(rolle.verticalScrollBar()->maximum() > 0);
}

void TstRechenwegImBlick::urteilUndSchrittImBlick_data() {
    QTest::addColumn<QSize>("groesse");
    // Whether the circle takes more room than the strip: not in a window at
    // its smallest height, which holds three steps beside the picture.
    QTest::addColumn<bool>("bildWaechst");
    QTest::newRow("kleinste Größe") << QSize(438, 478) << false;
    QTest::newRow("690 breit, kleinste Höhe") << QSize(690, 520) << false;
    QTest::newRow("540×700, auf 1024×768") << QSize(540, 700) << true;
}

// After Enter the verdict stands whole in sight above the steps and has the
// focus; the marked step, the last of a long term, is in view below it and
// stays there however the steps are scrolled.
void TstRechenwegImBlick::urteilUndSchrittImBlick() {
    QFETCH(QSize, groesse);
    Bedienung f;
    QVERIFY(f.oeffne({{"eTerm", "1/2+1/3*(4-5/6)/7"}}, groesse));
    f.pruefe({{"Zähler", "40"}, {"Nenner", "63"}});
    // As the window shows it: laid out again after the picture changed.
    QApplication::processEvents();
    speichereBild(f.rechenweg(), QStringLiteral("im-blick-") + QTest::currentDataTag());
    QLabel* urteil = f.urteil();
    QCOMPARE(QApplication::focusWidget(), urteil);
    const QRect sicht = f.rolle().viewport()->rect();
    const auto imBlick = [&](const char* wann) {
        const QRect ort = f.imSichtbaren(urteil, urteil->rect());
        QVERIFY2(sicht.contains(ort), qPrintable(QString("%1: Urteil %2,%3 %4×%5 in %6")
                                                     .arg(wann)
                                                     .arg(ort.x())
                                                     .arg(ort.y())
                                                     .arg(ort.width())
                                                     .arg(ort.height())
                                                     .arg(sicht.height())));
        // What is drawn there is the verdict, not the steps scrolled over it.
        const QImage bild = f.rechenweg().grab().toImage();
        const QPoint mitte = urteil->mapTo(&f.rechenweg(), QPoint(4, urteil->height() / 2));
        QCOMPARE(bild.pixelColor(mitte), urteil->palette().color(urteil->backgroundRole()));
    };
    imBlick("nach Enter");
    const int schritt = f.ansicht().hervorgehoben();
    QCOMPARE(schritt, f.ansicht().schrittzahl() - 1);
    const QRect flaeche = f.imSichtbaren(&f.ansicht(), f.ansicht().schrittRechteck(schritt));
    const int urteilUnten =
        f.imSichtbaren(urteil->parentWidget(), urteil->parentWidget()->rect()).bottom();
    QVERIFY2(flaeche.top() > urteilUnten && flaeche.bottom() <= sicht.bottom(),
             qPrintable(QString("Schritt %1 bis %2, Urteil bis %3, Sicht bis %4")
                            .arg(flaeche.top())
                            .arg(flaeche.bottom())
                            .arg(urteilUnten)
                            .arg(sicht.bottom())));

    // A larger picture leaves the step in view.
    const int sichtVorher = f.rolle().viewport()->height();
    QTest::keyClick(urteil, Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QApplication::processEvents();
    QFETCH(bool, bildWaechst);
    QCOMPARE(f.rolle().viewport()->height() < sichtVorher, bildWaechst);
    const QRect danach = f.imSichtbaren(&f.ansicht(), f.ansicht().schrittRechteck(schritt));
    QVERIFY2(danach.top() > urteilUnten && danach.bottom() <= f.rolle().viewport()->rect().bottom(),
             qPrintable(QString("Schritt %1 bis %2 in %3")
                            .arg(danach.top())
                            .arg(danach.bottom())
                            .arg(f.rolle().viewport()->height())));
    klicke(urteil);

    // The arrow keys on the steps scroll to the first step and back; Tab
    // reaches them over the option and the pupil's lines.
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &f.ansicht());
    for (int i = 0; i < schritt; ++i) QTest::keyClick(&f.ansicht(), Qt::Key_Up);
    QCOMPARE(f.ansicht().hervorgehoben(), 0);
    imBlick("beim ersten Schritt");
    for (int i = 0; i < schritt; ++i) QTest::keyClick(&f.ansicht(), Qt::Key_Down);
    QVERIFY(f.rolle().verticalScrollBar()->value() > 0);
    imBlick("beim letzten Schritt");
}

void TstRechenwegImBlick::saetzeUmbrechen_data() {
    QTest::addColumn<Texte>("aufgabe");
    QTest::addColumn<QSize>("groesse");  // empty: as first opened
    QTest::addColumn<bool>("seitwaerts");
    QTest::newRow("Erweitern 1/3 auf 10, klein")
        << Texte{{"eZ3", "1"}, {"eN3", "3"}, {"eN4", "10"}} << QSize(318, 244) << false;
    QTest::newRow("Kein Ergebnis, klein")
        << Texte{{"eAZ1", "1"}, {"eAN1", "0"}} << QSize(318, 244) << false;
    QTest::newRow("3/4 + 5/6, erste Öffnung")
        << Texte{{"eAZ1", "3"}, {"eAN1", "4"}, {"eAZ2", "5"}, {"eAN2", "6"}} << QSize() << false;
    QTest::newRow("5/6 + 7/(−10), erste Öffnung")
        << Texte{{"eAZ1", "5"}, {"eAN1", "6"}, {"eAZ2", "7"}, {"eAN2", "-10"}} << QSize() << false;
    QTest::newRow("breite Zeile, klein") << BreiteAufgabe << QSize(318, 244) << true;
}

// Sentences wrap at the window's width; only a written row wider than the
// window scrolls sideways.
void TstRechenwegImBlick::saetzeUmbrechen() {
    QFETCH(Texte, aufgabe);
    QFETCH(QSize, groesse);
    QFETCH(bool, seitwaerts);
    Bedienung f;
    QVERIFY(f.oeffne(aufgabe, groesse));
    speichereBild(f.rechenweg(), QStringLiteral("umbruch-") + QTest::currentDataTag());
    QScrollArea& rolle = f.rolle();
    const int breite = rolle.viewport()->width();
    QVERIFY2((rolle.horizontalScrollBar()->maximum() > 0) == seitwaerts,
             qPrintable(
                 QString("Sicht %1, Schritte %2").arg(breite).arg(f.ansicht().sizeHint().width())));
    if (seitwaerts) return;
    RechenwegAnsicht& ansicht = f.ansicht();
    QVERIFY(ansicht.schrittzahl() > 0 || f.ansicht().klartext().startsWith("Kein Ergebnis"));
    for (int i = 0; i < ansicht.schrittzahl(); ++i) {
        const QRect flaeche = f.imSichtbaren(&ansicht, ansicht.schrittRechteck(i));
        QVERIFY2(flaeche.right() < breite, qPrintable(ansicht.schrittText(i)));
    }
    // Nothing drawn beyond the visible width: the view is no wider.
    QVERIFY(ansicht.width() <= breite);
}

// Scrolled to the highlighted step, its start and its arrow are in view.
void TstRechenwegImBlick::markierterSchrittVonSeinemAnfang() {
    Bedienung f;
    QVERIFY(f.oeffne(BreiteAufgabe, QSize(318, 560)));
    f.pruefe(BreiteFalscheAntwort);
    const int schritt = f.ansicht().hervorgehoben();
    QVERIFY(schritt >= 0);
    speichereBild(f.rechenweg(), "klein-markiert");
    const QRect flaeche = f.imSichtbaren(&f.ansicht(), f.ansicht().schrittRechteck(schritt));
    const QRect sicht = f.rolle().viewport()->rect();
    QVERIFY2(flaeche.left() >= 0 && flaeche.left() < 20,
             qPrintable(QString::number(flaeche.left())));
    // The arrow sits at the middle of the step's row, left in the margin.
    QVERIFY(flaeche.top() < sicht.bottom() && flaeche.bottom() > 0);
    const QImage bild = f.rolle().viewport()->grab().toImage();
    int pfeil = 0;
    for (int y = std::max(0, flaeche.top()); y < std::min(sicht.height(), flaeche.bottom()); ++y) {
        for (int x = flaeche.left() + 4; x < flaeche.left() + 18; ++x)
            if (qGray(bild.pixel(x, y)) < 110 &&
                qRed(bild.pixel(x, y)) > qBlue(bild.pixel(x, y)) + 40)
                ++pfeil;
    }
    QVERIFY2(pfeil > 20, qPrintable(QString::number(pfeil)));
}

// In 1/2 + 1/3 · (4 - 5/6) : 7 = 41/63 the answer 40/63 went wrong only in
// the last addition: that step is marked, not "Klammern zuerst"; an answer
// no slip there gives marks none.
void TstRechenwegImBlick::termUrteilMarktNurBeruehrtenSchritt() {
    Bedienung f;
    QVERIFY(f.oeffne({{"eTerm", "1/2+1/3*(4-5/6)/7"}}));
    f.pruefe({{"Zähler", "40"}, {"Nenner", "63"}});
    const int letzter = f.ansicht().schrittzahl() - 1;
    QCOMPARE(f.ansicht().hervorgehoben(), letzter);
    QVERIFY(f.ansicht().schrittText(letzter).startsWith(QStringLiteral("Ausrechnen")));
    QVERIFY(f.urteil()->text().contains(QStringLiteral("Schritt %1 ").arg(letzter + 1)));
    f.pruefe({{"Zähler", "1"}, {"Nenner", "5"}});
    QCOMPARE(f.ansicht().hervorgehoben(), -1);
    QVERIFY(!f.urteil()->text().contains(QStringLiteral("markierten Schritt")));
}

int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegImBlick>(argc, argv); }

#include "tst_rechenwegimblick.moc"
