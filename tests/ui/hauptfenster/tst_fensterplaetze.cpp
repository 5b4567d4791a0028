// Where the Rechenweg, Aufgabenblatt and Lernstand windows open on a small
// screen, given as WIDTHxHEIGHT[xSCALE] in QUOTANO_TESTBILDSCHIRM: wholly on
// it with their buttons and three rows, off the main window's menu and its
// panel in use where the screen has room, and where they stood last when
// that is on the screen.
#include <QGroupBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>

#include <algorithm>
#include <vector>

#include "Fenster.h"
#include "Menue.h"
#include "Teststart.h"
#include "ui/blatt/BlattFenster.h"
#include "ui/blatt/BlattZeile.h"
#include "ui/blatt/Zeilenliste.h"
#include "ui/lernstand/LernstandFenster.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

namespace {

QString alsText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect global(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

struct Plaetze : Fenster {
    // Opens the window as a user does: F2, Ctrl+B, a click on "Üben" and
    // "Lernstand…".
    QWidget& oeffne(const QString& fenster) {
        QWidget* fokus = QApplication::focusWidget();
        QTEST_ASSERT(fokus != nullptr);
        if (fenster == "Rechenweg") {
            QTest::keyClick(fokus, Qt::Key_F2);
            return form.rechenwegFenster();
        }
        if (fenster == "Aufgabenblatt") {
            QTest::keyClick(fokus, Qt::Key_B, Qt::ControlModifier);
            return form.blattFenster();
        }
        klickeBefehl(form, "Lernstand1");
        return form.lernstandFenster();
    }

    QRect menue() {
        QMenuBar* leiste = form.menuBar();
        QRect eintraege;
        for (QAction* eintrag : leiste->actions()) eintraege |= leiste->actionGeometry(eintrag);
        return eintraege.translated(leiste->mapToGlobal(QPoint(0, 0)));
    }
};

// The buttons lie inside the window, and the window on the screen.
void pruefeGanzSichtbar(QWidget& fenster) {
    const QRect schirm = fenster.screen()->availableGeometry();
    const QRect rahmen = fenster.frameGeometry();
    QVERIFY2(schirm.contains(rahmen), qPrintable(alsText(rahmen)));
    for (QPushButton* knopf : fenster.findChildren<QPushButton*>()) {
        if (!knopf->isVisibleTo(&fenster)) continue;
        QVERIFY2(
            fenster.rect().contains(QRect(knopf->mapTo(&fenster, QPoint(0, 0)), knopf->size())),
            qPrintable(knopf->text() + " " + alsText(global(*knopf))));
    }
}

// Whether a window of the given size fits somewhere on the screen off all
// of `teile`: every place tried, pixel by pixel.
bool hatPlatzNeben(const QRect& schirm, QSize groesse, const std::vector<QRect>& teile) {
    for (int y = schirm.top(); y + groesse.height() <= schirm.bottom() + 1; ++y)
        for (int x = schirm.left(); x + groesse.width() <= schirm.right() + 1; ++x) {
            const QRect platz(QPoint(x, y), groesse);
            if (std::none_of(teile.begin(), teile.end(),
                             [&](const QRect& teil) { return teil.intersects(platz); }))
                return true;
        }
    return false;
}

// Where the screen has room for the window off them, the window covers
// neither the main window's menu nor the panel.
void pruefeFrei(QWidget& fenster, const std::vector<QRect>& teile) {
    const QRect rahmen = fenster.frameGeometry();
    if (!hatPlatzNeben(fenster.screen()->availableGeometry(), rahmen.size(), teile)) return;
    for (const QRect& teil : teile)
        QVERIFY2(!rahmen.intersects(teil), qPrintable(alsText(rahmen) + " über " + alsText(teil)));
}

// The scrolling part shows the area from `oben` to `unten` (in its sheet's
// coordinates) without scrolling.
void pruefeZeigt(QScrollArea& rolle, int unten) {
    rolle.verticalScrollBar()->setValue(0);
    QVERIFY2(unten <= rolle.viewport()->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(unten).arg(rolle.viewport()->height())));
}

}  // namespace

class TstFensterplaetze : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }
    void oeffnetNebenPanelUndMenue_data();
    void oeffnetNebenPanelUndMenue();
    void blattBehaeltKnoepfeNachDerPruefung();
    void gemerkterOrtGilt_data();
    void gemerkterOrtGilt();
};

void TstFensterplaetze::oeffnetNebenPanelUndMenue_data() {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("feld");  // a field of the panel in use
    for (const char* fenster : {"Rechenweg", "Aufgabenblatt", "Lernstand"}) {
        QTest::addRow("%s, Kürzen", fenster) << fenster << "eZ1";
        QTest::addRow("%s, Dividieren", fenster) << fenster << "eDZ1";
    }
}

void TstFensterplaetze::oeffnetNebenPanelUndMenue() {
    QFETCH(QString, fenster);
    QFETCH(QString, feld);
    Plaetze f;
    QVERIFY(f.zeigeAktiv());
    klicke(f.kind(feld));
    QWidget& neu = f.oeffne(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(&neu));
    pruefeGanzSichtbar(neu);

    QWidget* panel = f.kind<QWidget>(feld)->parentWidget();
    while (qobject_cast<QGroupBox*>(panel) == nullptr) panel = panel->parentWidget();
    pruefeFrei(neu, {f.menue(), global(*panel)});

    if (fenster == "Rechenweg" && feld == "eDZ1") {
        // 3/4 : 5/6 takes three steps and the result line.
        auto& rechenweg = static_cast<RechenwegFenster&>(neu);
        tippe(f.kind("eDZ1"), "3");
        tippe(f.kind("eDN1"), "4");
        tippe(f.kind("eDZ2"), "5");
        tippe(f.kind("eDN2"), "6");
        QTRY_VERIFY(rechenweg.ansicht().schrittzahl() >= 3);
        auto* rolle = rechenweg.findChild<QScrollArea*>(QStringLiteral("RechenwegRolle"));
        QVERIFY(rolle != nullptr);
        pruefeZeigt(*rolle,
                    rechenweg.ansicht().y() + rechenweg.ansicht().schrittRechteck(2).bottom());
    } else if (fenster == "Lernstand") {
        for (QTableWidget* tabelle : neu.findChildren<QTableWidget*>()) {
            QVERIFY2(tabelle->viewport()->height() >=
                         3 * tabelle->verticalHeader()->defaultSectionSize(),
                     qPrintable(tabelle->objectName()));
        }
    }
}

// Three rows stand on the sheet, and after "Alle prüfen" with the summary the
// buttons are still in the window and the rows in view.
void TstFensterplaetze::blattBehaeltKnoepfeNachDerPruefung() {
    Plaetze f;
    QVERIFY(f.zeigeAktiv());
    klicke(f.kind("eZ1"));
    auto& blatt = static_cast<BlattFenster&>(f.oeffne("Aufgabenblatt"));
    QVERIFY(QTest::qWaitForWindowExposed(&blatt));
    aktiviere(f.form);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.kind("eZ1"), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    auto* liste = blatt.findChild<Zeilenliste*>();
    QCOMPARE(liste->anzahl(), 3);
    aktiviere(blatt);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
    auto* zusammenfassung = blatt.findChild<QWidget*>(QStringLiteral("lZusammenfassung"));
    QTRY_VERIFY(zusammenfassung->isVisible());
    QTest::qWait(0);
    pruefeGanzSichtbar(blatt);
    pruefeZeigt(*liste, liste->zeile(2).geometry().bottom());
}

void TstFensterplaetze::gemerkterOrtGilt_data() {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<bool>("aufDemSchirm");
    for (const char* fenster : {"Rechenweg", "Aufgabenblatt", "Lernstand"}) {
        QTest::addRow("%s, über dem Hauptfenster", fenster) << fenster << true;
        QTest::addRow("%s, auf keinem Bildschirm", fenster) << fenster << false;
    }
}

// A place over the main window, where the user put the window, is kept
// after a restart; one on a screen no longer there is not.
void TstFensterplaetze::gemerkterOrtGilt() {
    QFETCH(QString, fenster);
    QFETCH(bool, aufDemSchirm);
    QRect ort;
    {
        Plaetze f;
        QVERIFY(f.zeigeAktiv());
        QWidget& neu = f.oeffne(fenster);
        QVERIFY(QTest::qWaitForWindowExposed(&neu));
        ort = QRect(neu.screen()->availableGeometry().topLeft() + QPoint(30, 20), neu.size());
        neu.setGeometry(ort);
        neu.close();
    }
    if (!aufDemSchirm) {
        // Never shown, so that no window system brings it onto the screen.
        QWidget muster;
        muster.setGeometry(ort.translated(-4000, 0));
        const QString schluessel = fenster == "Rechenweg"       ? "Rechenweg/Geometrie"
                                   : fenster == "Aufgabenblatt" ? "Aufgabenblatt/Geometrie"
                                                                : "Lernstand/Geometrie";
        QSettings().setValue(schluessel, muster.saveGeometry());
    }
    Plaetze f;
    QVERIFY(f.zeigeAktiv());
    QWidget& neu = f.oeffne(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(&neu));
    if (aufDemSchirm) {
        QCOMPARE(alsText(neu.geometry()), alsText(ort));
    } else {
        pruefeFrei(neu, {f.menue()});
        pruefeGanzSichtbar(neu);
    }
}

int main(int argc, char** argv) {
    const QByteArray angabe = qgetenv("QUOTANO_TESTBILDSCHIRM");
    const QList<QByteArray> masse = (angabe.isEmpty() ? QByteArray("1024x768") : angabe).split('x');
    QTemporaryFile bildschirm;
    richteTestbildschirmEin(bildschirm, masse.value(0).toInt(), masse.value(1).toInt());
    if (masse.size() > 2) qputenv("QT_SCALE_FACTOR", masse[2]);
    QStandardPaths::setTestModeEnabled(true);
    QApplication anwendung(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuotanoTest"));
    // Settings of their own for the runs on each screen, which run at once.
    QCoreApplication::setApplicationName(QStringLiteral("tst_fensterplaetze_") +
                                         QString::fromLatin1(masse.join('x')));
    TstFensterplaetze test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fensterplaetze.moc"
