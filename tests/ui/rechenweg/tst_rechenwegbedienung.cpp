#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryFile>
#include <QTest>
#include <functional>
#include <QToolButton>

#include "Fenster.h"
#include "Teststart.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/sprache/Sprechtext.h"
#include "ui/gemeinsam/Bruchstrich.h"
#include "ui/rechenweg/Antwortpruefung.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

using Rechenweg::Panel;
using Texte = QList<QPair<QString, QString>>;  // field name, text typed

namespace {

const Texte BreiteAufgabe{
    {"eAZ1", "12345"}, {"eAN1", "67890"}, {"eAZ2", "54321"}, {"eAN2", "9876"}};
const Texte BreiteFalscheAntwort{{"Zähler", "84661598"}, {"Nenner", "14899592"}};

// The Rechenweg window worked as a pupil does: the task typed in the main
// window, the answer in the Rechenweg window, with the keyboard and the mouse.
struct Bedienung : Fenster {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }
    RechenwegAnsicht& ansicht() { return rechenweg().ansicht(); }

    QScrollArea& rolle() {
        auto* gefunden = rechenweg().findChild<QScrollArea*>();
        QTEST_ASSERT(gefunden != nullptr);
        return *gefunden;
    }

    // Types the task, opens the window with F2 (at `groesse` unless empty)
    // and turns to it.
    bool oeffne(const Texte& aufgabe, QSize groesse = {}) {
        form.show();
        aktiviere(form);
        for (const auto& [name, text] : aufgabe) {
            klicke(kind(name));
            tippe(kind(name), text);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        if (!QTest::qWaitForWindowExposed(&rechenweg())) return false;
        if (!groesse.isEmpty()) rechenweg().resize(groesse);
        aktiviere(rechenweg());
        return true;
    }

    QWidget* imRechenweg(const QString& zugaenglicherName) {
        for (QWidget* w : rechenweg().findChildren<QWidget*>()) {
            QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
            if (w->isVisible() && schnittstelle != nullptr &&
                schnittstelle->text(QAccessible::Name) == zugaenglicherName)
                return w;
        }
        return nullptr;
    }

    QLineEdit* antwortfeld(const QString& name) {
        auto* feld = qobject_cast<QLineEdit*>(imRechenweg("Dein Ergebnis: " + name));
        QTEST_ASSERT(feld != nullptr);
        return feld;
    }

    // Types the answer into its fields and presses Enter.
    void pruefe(const Texte& antwort) {
        for (const auto& [name, text] : antwort) {
            klicke(antwortfeld(name));
            tippe(antwortfeld(name), text);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QLabel* urteil() {
        auto* label = rechenweg().findChild<QLabel*>(QStringLiteral("Bewertung"));
        QTEST_ASSERT(label != nullptr);
        return label;
    }

    // The widget's rectangle in the coordinates of the visible area.
    QRect imSichtbaren(QWidget* w, QRect flaeche) {
        return QRect(w->mapTo(rolle().viewport(), flaeche.topLeft()), flaeche.size());
    }
};

QString loesungsText(const Rechenweg::Aufgabe& aufgabe) {
    MeinParserXY_Math::TermEngine engine;
    return QString::fromStdString(Rechenweg::loesungAlsText(Rechenweg::loese(aufgabe, engine)));
}

// Saves a picture of the window when QUOTANO_BILDER names a folder.
void speichereBild(QWidget& fenster, const QString& name) {
    const QString ordner = qEnvironmentVariable("QUOTANO_BILDER");
    QString datei = name;
    datei.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (!ordner.isEmpty()) QTEST_ASSERT(fenster.grab().save(ordner + "/" + datei + ".png"));
}

}  // namespace

class TstRechenwegBedienung : public QObject {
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
    void kopierenNimmtDieAuswahl();
    void tabfolgeVonObenNachUnten();
    void tabfolgeBeginntBeimErgebnis();
    void vorlesen();
    void auswahlUndBruchstrich();
    void fokusrahmenAufDenSchritten();
    void dunklePalette();
};

void TstRechenwegBedienung::init() { QSettings().clear(); }

// A long verdict in a small window wraps and can be scrolled into view whole.
void TstRechenwegBedienung::urteilImKleinenFensterGanz() {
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

void TstRechenwegBedienung::urteilUndSchrittImBlick_data() {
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
void TstRechenwegBedienung::urteilUndSchrittImBlick() {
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

    // The arrow keys on the steps scroll to the first step and back.
    QTest::keyClick(urteil, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &f.ansicht());
    for (int i = 0; i < schritt; ++i) QTest::keyClick(&f.ansicht(), Qt::Key_Up);
    QCOMPARE(f.ansicht().hervorgehoben(), 0);
    imBlick("beim ersten Schritt");
    for (int i = 0; i < schritt; ++i) QTest::keyClick(&f.ansicht(), Qt::Key_Down);
    QVERIFY(f.rolle().verticalScrollBar()->value() > 0);
    imBlick("beim letzten Schritt");
}

void TstRechenwegBedienung::saetzeUmbrechen_data() {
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
void TstRechenwegBedienung::saetzeUmbrechen() {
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
void TstRechenwegBedienung::markierterSchrittVonSeinemAnfang() {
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

// Ctrl+C copies a selection in the verdict as selected, and the whole
// Rechenweg without one.
// In 1/2 + 1/3 · (4 - 5/6) : 7 = 41/63 the answer 40/63 went wrong only in
// the last addition: that step is marked, not "Klammern zuerst"; an answer
// no slip there gives marks none.
void TstRechenwegBedienung::termUrteilMarktNurBeruehrtenSchritt() {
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

// What a screen reader finds: the window, the steps one by one, the given
// denominator, and the verdict, which takes the focus after "Prüfen".
void TstRechenwegBedienung::vorlesen() {
    Bedienung f;
    const Texte aufgabe{{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}};
    QVERIFY(f.oeffne(aufgabe));
    MeinParserXY_Math::TermEngine engine;
    const Rechenweg::Loesung loesung = Rechenweg::loese(f.form.aufgabe(Panel::Addieren), engine);

    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(&f.rechenweg());
    QCOMPARE(fenster->role(), QAccessible::Window);
    QCOMPARE(fenster->text(QAccessible::Name), QStringLiteral("Rechenweg – Addieren"));

    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(&f.ansicht());
    QCOMPARE(liste->role(), QAccessible::List);
    QCOMPARE(liste->text(QAccessible::Name), QStringLiteral("Rechenweg"));
    // The steps, then the result line, in spoken German.
    QCOMPARE(liste->childCount(), static_cast<int>(loesung.schritte.size()) + 1);
    QCOMPARE(liste->child(liste->childCount() - 1)->text(QAccessible::Name),
             QStringLiteral("Ergebnis: fünf Sechstel"));
    QVERIFY(liste->childCount() >= 3);
    for (int i = 0; i + 1 < liste->childCount(); ++i) {
        QAccessibleInterface* schritt = liste->child(i);
        QCOMPARE(schritt->role(), QAccessible::ListItem);
        QCOMPARE(schritt->text(QAccessible::Name),
                 QString::fromStdString(Rechenweg::sprichSchritt(loesung.schritte[i],
                                                                 Rechenweg::Sprechweise::Schule)));
        QCOMPARE(schritt->parent(), liste);
        QCOMPARE(liste->indexOfChild(schritt), i);
        QVERIFY(!schritt->state().selected);
    }

    f.pruefe({{"Zähler", "2"}, {"Nenner", "5"}});
    const int markiert = f.ansicht().hervorgehoben();
    QVERIFY(markiert >= 0);
    for (int i = 0; i < liste->childCount(); ++i)
        QCOMPARE(liste->child(i)->state().selected, i == markiert);

    // The verdict has the focus and is read out.
    QLabel* urteil = f.urteil();
    QCOMPARE(QApplication::focusWidget(), urteil);
    QAccessibleInterface* vorgelesen = QAccessible::queryAccessibleInterface(urteil);
    QVERIFY(vorgelesen->state().focused);
    QCOMPARE(vorgelesen->text(QAccessible::Name), QStringLiteral("Bewertung"));
    QVERIFY(vorgelesen->text(QAccessible::Description).startsWith("Leider falsch."));
    QVERIFY(vorgelesen->text(QAccessible::Description).contains("ist nicht zwei Fünftel"));
    // Its text, as a text a screen reader can walk through, is the verdict.
    QAccessibleTextInterface* text = vorgelesen->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), urteil->text());
    // Shift+Tab leads back to the answer.
    QTest::keyClick(urteil, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bVorlesen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bPruefen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.antwortfeld("Nenner"));

    // Covered, the list holds only the hint.
    auto* option = f.rechenweg().findChild<QCheckBox*>("erstNachPruefen");
    aktiviere(f.form);
    klicke(f.kind("eAN2"));
    tippe(f.kind("eAN2"), "4");
    aktiviere(f.rechenweg());
    klicke(option);
    QVERIFY(f.ansicht().verdeckt());
    QCOMPARE(liste->childCount(), 1);
    QCOMPARE(liste->child(0)->text(QAccessible::Name), Antwortpruefung::VerdeckterHinweis);

    // Erweitern: the given denominator is named with its value.
    Bedienung g;
    QVERIFY(g.oeffne({{"eZ3", "3"}, {"eN3", "4"}, {"eN4", "20"}}));
    QVERIFY(g.imRechenweg("Nenner: 20") != nullptr);
    QVERIFY(g.imRechenweg("Nenner") == nullptr);
}

// A screen reader hears the shape chooser by its label with the shape as
// its value, and finds the answer fields but not the bar between them.
void TstRechenwegBedienung::auswahlUndBruchstrich() {
    Bedienung f;
    QVERIFY(f.oeffne({{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}}));
    auto* form = f.rechenweg().findChild<QComboBox*>("bildform");
    QAccessibleInterface* auswahl = QAccessible::queryAccessibleInterface(form);
    QCOMPARE(auswahl->role(), QAccessible::ComboBox);
    QCOMPARE(auswahl->text(QAccessible::Name), QStringLiteral("Form"));
    QCOMPARE(auswahl->text(QAccessible::Value), QStringLiteral("Balken"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), form);
    QTest::keyClick(form, Qt::Key_Down);
    QCOMPARE(auswahl->text(QAccessible::Name), QStringLiteral("Form"));
    QCOMPARE(auswahl->text(QAccessible::Value), QStringLiteral("Kreis"));
    QCOMPARE(auswahl->child(0)->role(), QAccessible::List);
    QCOMPARE(auswahl->indexOfChild(auswahl->child(0)), 0);

    QSet<QObject*> gefunden;
    const std::function<void(QAccessibleInterface*)> gehe = [&](QAccessibleInterface* teil) {
        if (teil == nullptr || teil->object() == nullptr || gefunden.contains(teil->object()))
            return;
        gefunden.insert(teil->object());
        for (int i = 0; i < teil->childCount(); ++i) gehe(teil->child(i));
    };
    gehe(QAccessible::queryAccessibleInterface(&f.rechenweg()));
    QVERIFY(gefunden.contains(f.antwortfeld("Zähler")));
    QVERIFY(gefunden.contains(f.antwortfeld("Nenner")));
    QVERIFY(gefunden.contains(f.urteil()));
    int striche = 0;
    for (QFrame* strich : f.rechenweg().findChildren<QFrame*>()) {
        if (!istBruchstrich(*strich)) continue;
        ++striche;
        QVERIFY(!gefunden.contains(strich));
    }
    QCOMPARE(striche, 1);
}

// Tabbed onto, the steps show a focus frame in the highlight colour.
void TstRechenwegBedienung::fokusrahmenAufDenSchritten() {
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
    QTest::keyClick(option, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &f.ansicht());
    QCOMPARE(randfarbe(), hervor);
    QTest::keyClick(&f.ansicht(), Qt::Key_Tab);
    QVERIFY(randfarbe() != hervor);
}

// Under a dark palette the bar between the answer fields and the steps
// are drawn in the palette's text colour on its base colour, and the
// answer fields keep a visible frame.
void TstRechenwegBedienung::dunklePalette() {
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

int main(int argc, char** argv) { return starteMitRechenweg<TstRechenwegBedienung>(argc, argv); }

#include "tst_rechenwegbedienung.moc"
