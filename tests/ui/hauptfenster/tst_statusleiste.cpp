#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "ui/hauptfenster/StatusLeiste.h"

using Panel = StatusLeiste::Panel;

class TstStatusLeiste : public QObject {
    Q_OBJECT
private slots:
    void dreiPanelsNebeneinander();
    void langerTextVerbreitertNichts();
    void zuLangerTextEndetMitAuslassung();
    void panelsSindVorlesbar();
    void abgeschnittenerTextAlsHinweis();
    void umEinZweiPixelZuLang();
};

namespace {
QLabel* panelLabel(StatusLeiste& leiste, int nummer) {
    return leiste.findChild<QLabel*>(QStringLiteral("StatusPanel%1").arg(nummer));
}
}  // namespace

void TstStatusLeiste::dreiPanelsNebeneinander() {
    StatusLeiste leiste;
    leiste.resize(690, StatusLeiste::Hoehe);
    leiste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&leiste));
    QCOMPARE(leiste.height(), 19);
    QLabel* links = panelLabel(leiste, 0);
    QLabel* mitte = panelLabel(leiste, 1);
    QLabel* rechts = panelLabel(leiste, 2);
    QVERIFY(links && mitte && rechts);
    QCOMPARE(links->width(), 150);
    QCOMPARE(mitte->width(), 150);
    QVERIFY(links->geometry().right() < mitte->x());
    QVERIFY(mitte->geometry().right() < rechts->x());
    QVERIFY2(rechts->geometry().right() >= 680, "the last panel takes the rest of the width");
    QVERIFY(links->x() <= 8);
}

void TstStatusLeiste::langerTextVerbreitertNichts() {
    StatusLeiste leiste;
    leiste.setzeText(Panel::Position, QString(500, QLatin1Char('W')));
    QVERIFY(leiste.minimumSizeHint().width() < 690);
}

// A text too long for its panel is drawn as its beginning and "…"; a short
// one is drawn whole.
void TstStatusLeiste::zuLangerTextEndetMitAuslassung() {
    StatusLeiste leiste;
    leiste.resize(690, StatusLeiste::Hoehe);
    leiste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&leiste));
    QLabel* panel = panelLabel(leiste, 1);
    auto bild = [&](const QString& text) {
        leiste.setzeText(Panel::Meldung, text);
        return panel->grab().toImage();
    };
    const QImage leer = bild(QString());
    const QImage kurz = bild(QStringLiteral("Operator erwartet"));
    QVERIFY(kurz != leer);
    QVERIFY(kurz != bild(QStringLiteral("Operator erwarte")));

    const QString lang = QStringLiteral("Konstante, Variable oder Funktion erwartet");
    const QImage gezeigt = bild(lang);
    // Some beginning of the text followed by "…" looks the same, and there
    // the "…" is seen.
    bool gefunden = false;
    for (qsizetype laenge = 1; laenge < lang.size() && !gefunden; ++laenge) {
        const QString anfang = lang.left(laenge);
        gefunden = bild(anfang + QChar(0x2026)) == gezeigt && bild(anfang) != gezeigt;
    }
    QVERIFY(gefunden);
}

void TstStatusLeiste::panelsSindVorlesbar() {
    StatusLeiste leiste;
    leiste.setzeText(Panel::Ergebnis, QStringLiteral("OK"));
    leiste.setzeText(Panel::Meldung, QStringLiteral("Operator erwartet"));
    leiste.setzeText(Panel::Position, QStringLiteral("Position 3"));
    const QStringList erwartet{"OK", "Operator erwartet", "Position 3"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(panelLabel(leiste, i));
        QVERIFY(zugang);
        QCOMPARE(zugang->text(QAccessible::Name), erwartet[i]);
        QVERIFY(!zugang->text(QAccessible::Description).isEmpty());
    }
}

void TstStatusLeiste::abgeschnittenerTextAlsHinweis() {
    StatusLeiste leiste;
    leiste.resize(690, StatusLeiste::Hoehe);
    leiste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&leiste));
    const QString lang = QStringLiteral("Konstante, Variable oder Funktion erwartet");
    leiste.setzeText(Panel::Ergebnis, QStringLiteral("OK"));
    leiste.setzeText(Panel::Meldung, lang);

    auto frage = [&](int nummer) {
        QLabel* panel = panelLabel(leiste, nummer);
        QHelpEvent hilfe(QEvent::ToolTip, QPoint(4, 4), panel->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(panel, &hilfe);
    };
    frage(1);
    QTRY_COMPARE(QToolTip::text(), lang);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    frage(0);
    QVERIFY(!QToolTip::isVisible());
}

// A text wider than the room beside the indent, though not wider than the
// panel, is cut as well and shown whole as a tooltip.
void TstStatusLeiste::umEinZweiPixelZuLang() {
    StatusLeiste leiste;
    leiste.resize(690, StatusLeiste::Hoehe);
    leiste.show();
    QVERIFY(QTest::qWaitForWindowExposed(&leiste));
    QLabel* panel = panelLabel(leiste, 1);
    const int breite = panel->contentsRect().width();
    const int platz = breite - panel->indent();
    QVERIFY(platz < breite);

    const QString satz = QStringLiteral("Konstante, Variable oder Funktion erwartet");
    QString knapp;
    for (qsizetype laenge = 1; laenge <= satz.size() && knapp.isEmpty(); ++laenge) {
        for (const QChar schluss : QStringLiteral(".,;:!|'il1")) {
            const QString probe = satz.left(laenge) + schluss;
            const int weite = panel->fontMetrics().horizontalAdvance(probe);
            if (weite > platz && weite <= breite) {
                knapp = probe;
                break;
            }
        }
    }
    QVERIFY2(!knapp.isEmpty(), "no text as wide as the panel but wider than its room");

    auto bild = [&](const QString& text) {
        leiste.setzeText(Panel::Meldung, text);
        return panel->grab().toImage();
    };
    const QImage gezeigt = bild(knapp);
    bool gekuerzt = false;
    for (qsizetype laenge = 1; laenge < knapp.size() && !gekuerzt; ++laenge) {
        const QString anfang = knapp.left(laenge);
        gekuerzt = bild(anfang + QChar(0x2026)) == gezeigt && bild(anfang) != gezeigt;
    }
    QVERIFY2(gekuerzt, qPrintable(knapp));

    leiste.setzeText(Panel::Meldung, knapp);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QHelpEvent hilfe(QEvent::ToolTip, QPoint(4, 4), panel->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(panel, &hilfe);
    QTRY_COMPARE(QToolTip::text(), knapp);
}

QTEST_MAIN(TstStatusLeiste)
#include "tst_statusleiste.moc"
