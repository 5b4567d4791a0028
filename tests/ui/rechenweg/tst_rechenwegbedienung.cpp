// The "Rechenweg" window worked with the keyboard: the order of Tab, and
// Ctrl+C on the verdict.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include "Bedienung.h"
#include "Teststart.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"

using Rechenweg::Panel;

namespace {

QString loesungsText(const Rechenweg::Aufgabe& aufgabe) {
    MeinParserXY_Math::TermEngine engine;
    return QString::fromStdString(Rechenweg::loesungAlsText(Rechenweg::loese(aufgabe, engine)));
}

}  // namespace

class TstRechenwegBedienung : public QObject {
    Q_OBJECT
private slots:
    void init();

    void kopierenNimmtDieAuswahl();
    void tabfolgeVonObenNachUnten();
    void tabfolgeBeginntBeimErgebnis();
};

void TstRechenwegBedienung::init() { QSettings().clear(); }

// Ctrl+C copies a selection in the verdict as selected, and the whole
// Rechenweg without one.
void TstRechenwegBedienung::kopierenNimmtDieAuswahl() {
    Bedienung f;
    const Texte aufgabe{{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}};
    QVERIFY(f.oeffne(aufgabe));
    f.pruefe({{"Zähler", "2"}, {"Nenner", "5"}});
    QLabel* urteil = f.urteil();
    QCOMPARE(QApplication::focusWidget(), urteil);
    QGuiApplication::clipboard()->setText("vorher");
    QTest::keyClick(urteil, Qt::Key_Home);
    for (int i = 0; i < 8; ++i) QTest::keyClick(urteil, Qt::Key_Right, Qt::ShiftModifier);
    const QString auswahl = urteil->selectedText();
    QCOMPARE(auswahl.size(), 8);
    QTest::keyClick(urteil, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), auswahl);

    QTest::keyClick(urteil, Qt::Key_Right);
    QVERIFY(!urteil->hasSelectedText());
    QTest::keyClick(urteil, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), loesungsText(f.form.aufgabe(Panel::Addieren)));
}

// Tab goes top to bottom through the window, then to who practises (above
// the answer), and round to the start.
void TstRechenwegBedienung::tabfolgeVonObenNachUnten() {
    Bedienung f;
    QVERIFY(f.oeffne({{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}}));
    f.pruefe({{"Zähler", "2"}, {"Nenner", "5"}});
    klicke(f.antwortfeld("ganze Zahl"));
    const QList<QWidget*> soll{f.antwortfeld("Zähler"),
                               f.antwortfeld("Nenner"),
                               f.rechenweg().findChild<QPushButton*>("bPruefen"),
                               f.rechenweg().findChild<QToolButton*>("bVorlesen"),
                               f.urteil(),
                               f.rechenweg().findChild<QCheckBox*>("erstNachPruefen"),
                               f.rechenweg().findChild<QPlainTextEdit*>("MeinRechenwegFeld"),
                               &f.ansicht(),
                               f.rechenweg().findChild<QCheckBox*>("bilderZeigen"),
                               f.rechenweg().findChild<QComboBox*>("bildform"),
                               f.rechenweg().findChild<QPushButton*>("bKopieren"),
                               f.rechenweg().findChild<QPushButton*>("bDrucken"),
                               f.rechenweg().findChild<QPushButton*>("bAlsPdf"),
                               f.rechenweg().findChild<QPushButton*>("bAufsBlatt"),
                               f.rechenweg().findChild<QToolButton*>("Personwahl"),
                               f.antwortfeld("ganze Zahl")};
    QList<QWidget*> ist;
    for (int i = 0; i < soll.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ist << QApplication::focusWidget();
    }
    const auto namen = [](const QList<QWidget*>& liste) {
        QStringList n;
        for (QWidget* w : liste) n << (w ? w->objectName() + "/" + w->accessibleName() : "0");
        return n.join(", ");
    };
    QVERIFY2(ist == soll, qPrintable(namen(ist) + "\n    soll: " + namen(soll)));

    // Without a verdict it is skipped.
    klicke(f.antwortfeld("Nenner"));
    QTest::keyClick(f.antwortfeld("Nenner"), Qt::Key_7);
    QVERIFY(!f.urteil()->isVisible());
    QTest::keyClick(f.antwortfeld("Nenner"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bVorlesen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("erstNachPruefen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("MeinRechenwegFeld"));
}

// Turned to, the window has the keyboard focus in the answer; Shift+Tab
// from there goes up to who practises and round to the buttons at the
// bottom, also after another panel brought other fields.
void TstRechenwegBedienung::tabfolgeBeginntBeimErgebnis() {
    Bedienung f;
    QVERIFY(f.oeffne({{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}}));
    QCOMPARE(QApplication::focusWidget(), f.antwortfeld("ganze Zahl"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.antwortfeld("Zähler"));
    const auto zurueck = [](const char* soll) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(soll));
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    zurueck("Personwahl");
    zurueck("bAufsBlatt");

    aktiviere(f.form);
    for (const auto& [name, text] : Texte{{"eZ3", "1"}, {"eN3", "3"}, {"eN4", "6"}}) {
        klicke(f.kind(name));
        tippe(f.kind(name), text);
    }
    aktiviere(f.rechenweg());
    klicke(f.antwortfeld("Zähler"));
    zurueck("Personwahl");
    zurueck("bAufsBlatt");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.antwortfeld("Zähler"));
}

int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegBedienung>(argc, argv); }

#include "tst_rechenwegbedienung.moc"
