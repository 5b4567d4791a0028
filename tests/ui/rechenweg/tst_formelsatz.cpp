#include <QTest>
#include <algorithm>

#include "rechenweg/loesung/Zeilenbau.h"
#include "ui/gemeinsam/Formelsatz.h"
#include "ui/gemeinsam/Schriften.h"

// How a written fraction is laid out: its texts and where they stand
// against the fraction bar.
class TstFormelsatz : public QObject {
    Q_OBJECT
private slots:
    void vorzeichen_data();
    void vorzeichen();
    void trennzeichenAmBruchDavor();
};

void TstFormelsatz::vorzeichen_data() {
    QTest::addColumn<qint64>("zaehler");
    QTest::addColumn<qint64>("nenner");
    QTest::addColumn<bool>("minusDavor");
    QTest::addColumn<QStringList>("ueberDemStrich");
    QTest::addColumn<QStringList>("unterDemStrich");
    const QString minus(QChar(0x2212));
    QTest::newRow("negativ") << qint64(-7) << qint64(10) << true << QStringList{"7"}
                             << QStringList{"10"};
    QTest::newRow("breitester") << qint64(-2147483648LL) << qint64(3) << true
                                << QStringList{"2147483648"} << QStringList{"3"};
    // A fraction as the pupil typed it keeps its signs where they stand.
    QTest::newRow("Nenner negativ")
        << qint64(7) << qint64(-10) << false << QStringList{"7"} << QStringList{minus + "10"};
    QTest::newRow("beide negativ") << qint64(-1) << qint64(-6) << false << QStringList{minus + "1"}
                                   << QStringList{minus + "6"};
    QTest::newRow("positiv") << qint64(3) << qint64(4) << false << QStringList{"3"}
                             << QStringList{"4"};
}

void TstFormelsatz::vorzeichen() {
    QFETCH(qint64, zaehler);
    QFETCH(qint64, nenner);
    QFETCH(bool, minusDavor);
    QFETCH(QStringList, ueberDemStrich);
    QFETCH(QStringList, unterDemStrich);
    const Formelsatz satz(Schrift::sansSerif(14));
    const Kasten kasten = satz.setze({Rechenweg::bruch(zaehler, nenner)});

    const auto strich = std::find_if(kasten.zuege.begin(), kasten.zuege.end(),
                                     [](const Zug& z) { return z.art == Zug::Art::Strich; });
    QVERIFY(strich != kasten.zuege.end());
    QStringList oben, unten, davor;
    for (const Zug& zug : kasten.zuege) {
        if (zug.art != Zug::Art::Text) continue;
        if (zug.ort.right() <= strich->ort.left())
            davor << zug.text;
        else if (zug.ort.bottom() <= strich->ort.top())
            oben << zug.text;
        else
            unten << zug.text;
    }
    QCOMPARE(oben, ueberDemStrich);
    QCOMPARE(unten, unterDemStrich);
    QCOMPARE(davor, minusDavor ? QStringList{QString(QChar(0x2212))} : QStringList{});
}

// "1/2; 3/4": the semicolon stands against the fraction before it, a blank
// after it.
void TstFormelsatz::trennzeichenAmBruchDavor() {
    const Formelsatz satz(Schrift::sansSerif(14));
    const Kasten kasten =
        satz.setze({Rechenweg::bruch(1, 2), Rechenweg::text(";"), Rechenweg::bruch(3, 4)});
    std::vector<QRectF> striche;
    QRectF trenner;
    for (const Zug& zug : kasten.zuege) {
        if (zug.art == Zug::Art::Strich) striche.push_back(zug.ort);
        if (zug.art == Zug::Art::Text && zug.text == ";") trenner = zug.ort;
    }
    QCOMPARE(striche.size(), std::size_t(2));
    QVERIFY(!trenner.isEmpty());
    QVERIFY(trenner.left() - striche[0].right() < striche[1].left() - trenner.right());
}

QTEST_MAIN(TstFormelsatz)
#include "tst_formelsatz.moc"
