#include <QFrame>
#include <QPushButton>
#include <QRegularExpression>
#include <QWindow>

#include "Fenster.h"
#include "ui/hauptfenster/ZeichenLabel.h"

// Mouse clicks and the Enter key as a user gives them to the shown window.
class TstBedienung : public QObject {
    Q_OBJECT
private slots:
    void pfeilknoepfeUeberallKlickbar_data();
    void pfeilknoepfeUeberallKlickbar();
    void zierelementeNehmenKeineKlicks();
    void eingabetasteDruecktKnopf_data();
    void eingabetasteDruecktKnopf();
    void eingabetasteImFeldTutNichts();
};

namespace {

// The mixed-number panel set up so that each arrow gives a result of its own:
// "->" turns 1 1/2 into 3/2 and "<-" turns 7/2 into 3 1/2.
void fuelleGemischteZahlen(Fenster& f) {
    tippe(f.kind("eG"), "1");
    tippe(f.kind("eGZ1"), "1");
    tippe(f.kind("eGN1"), "2");
    tippe(f.kind("eGZ2"), "7");
    tippe(f.kind("eGN2"), "2");
}

bool hatGerechnet(Fenster& f, const QString& knopf) {
    if (knopf == "bNachRechts") {
        return f.text("eGZ2") == "3" && f.text("eGN2") == "2";
    }
    return f.text("eG") == "3" && f.text("eGZ1") == "1" && f.text("eGN1") == "2";
}

}  // namespace

void TstBedienung::pfeilknoepfeUeberallKlickbar_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");

    // A pixel or two inside the button's edges; the buttons are 25 × 17.
    for (const char* knopf : {"bNachRechts", "bNachLinks"}) {
        const QList<std::tuple<const char*, int, int>> punkte{{"Mitte", 12, 8},
                                                              {"oben links", 2, 2},
                                                              {"oben rechts", 22, 2},
                                                              {"unten links", 2, 14},
                                                              {"unten rechts", 22, 14}};
        for (const auto& [ort, x, y] : punkte) {
            QTest::newRow(QByteArray(knopf).append(' ').append(ort).constData()) << knopf << x << y;
        }
    }
}

void TstBedienung::pfeilknoepfeUeberallKlickbar() {
    QFETCH(QString, knopf);
    QFETCH(int, x);
    QFETCH(int, y);
    Fenster f;
    fuelleGemischteZahlen(f);
    QVERIFY(f.zeige());
    auto* button = f.kind<QPushButton>(knopf);
    QCOMPARE(button->size(), QSize(25, 17));

    const QPoint imFenster = button->mapTo(&f.form, QPoint(x, y));
    QCOMPARE(f.form.childAt(imFenster), button);
    QCOMPARE(QApplication::widgetAt(f.form.mapToGlobal(imFenster)), button);
    QVERIFY(!hatGerechnet(f, knopf));
    // Given to the window, so Qt itself finds the widget under the point.
    QTest::mouseClick(f.form.windowHandle(), Qt::LeftButton, {}, imFenster);
    QVERIFY(hatGerechnet(f, knopf));
    QCOMPARE(f.status(StatusLeiste::Panel::Ergebnis), QStringLiteral("OK"));
}

void TstBedienung::zierelementeNehmenKeineKlicks() {
    Fenster f;
    QVERIFY(f.zeige());
    QList<QWidget*> zier;
    for (ZeichenLabel* zeichen : f.form.findChildren<ZeichenLabel*>()) zier << zeichen;
    for (QFrame* strich :
         f.form.findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Panel\\d+$")))) {
        zier << strich;
    }
    QCOMPARE(zier.size(), 12 + 19);
    for (QWidget* w : zier) {
        const QRect r(w->mapTo(&f.form, QPoint(0, 0)), w->size());
        for (const QPoint& p : {r.center(), r.topLeft(), r.bottomRight()}) {
            QWidget* darunter = f.form.childAt(p);
            QVERIFY2(darunter != w, qPrintable(w->objectName()));
            QVERIFY2(QApplication::widgetAt(f.form.mapToGlobal(p)) == darunter,
                     qPrintable(w->objectName()));
        }
    }
}

void TstBedienung::eingabetasteDruecktKnopf_data() {
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("modifikator");

    const QList<QPair<const char*, const char*>> wege{
        {"eG", "bNachRechts"}, {"bNachRechts", "bNachLinks"}, {"eTerm", "bEnde"}};
    for (const auto& [vorher, knopf] : wege) {
        QTest::addRow("%s Eingabe", knopf)
            << vorher << knopf << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::addRow("%s Ziffernblock-Enter", knopf)
            << vorher << knopf << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

void TstBedienung::eingabetasteDruecktKnopf() {
    QFETCH(QString, vorher);
    QFETCH(QString, knopf);
    QFETCH(int, taste);
    QFETCH(Qt::KeyboardModifiers, modifikator);
    Fenster f;
    fuelleGemischteZahlen(f);
    QVERIFY(f.zeigeAktiv());
    f.kind<QWidget>(vorher)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto* button = f.kind<QPushButton>(knopf);
    QCOMPARE(QApplication::focusWidget(), button);

    QTest::keyClick(button, Qt::Key(taste), modifikator);
    if (knopf == "bEnde") {
        QTRY_VERIFY(!f.form.isVisible());
    } else {
        QVERIFY(hatGerechnet(f, knopf));
        QVERIFY(f.form.isVisible());
    }
}

void TstBedienung::eingabetasteImFeldTutNichts() {
    Fenster f;
    fuelleGemischteZahlen(f);
    QVERIFY(f.zeigeAktiv());
    for (const char* feld : {"eG", "eGN2", "eTerm"}) {
        QLineEdit* eingabe = f.kind(feld);
        eingabe->setFocus(Qt::TabFocusReason);
        QTest::keyClick(eingabe, Qt::Key_Return);
        QTest::keyClick(eingabe, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), eingabe);
    }
    QVERIFY(!hatGerechnet(f, "bNachRechts"));
    QVERIFY(!hatGerechnet(f, "bNachLinks"));
    QVERIFY(f.form.isVisible());
}

QTEST_MAIN(TstBedienung)
#include "tst_bedienung.moc"
