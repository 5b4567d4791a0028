// The window "Weitere Aufgaben": opened from the menu "Üben", its five
// groups solved again on every key, the reason in red where a task has no
// result, the widest values drawn whole, the Tab order through the groups,
// and the place it stood at.
#include <QAccessible>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QSettings>

#include "Teststart.h"
#include "Weitere.h"
#include "ui/gemeinsam/Bruchstrich.h"
#include "ui/gemeinsam/Zahlenfeld.h"

namespace {

// What the group shows: the sign between the two fractions of a comparison,
// else its result; "!" where it shows a reason.
QString gezeigt(Weitere& w, Panel panel) {
    if (w.weitere().ergebnis(panel).zeigtGrund()) return QStringLiteral("!");
    if (panel == Panel::Vergleichen) return w.weitere().vergleichszeichen().text();
    return w.weitere().ergebnis(panel).text();
}

// The pixels of the widget in about the colour.
int pixelIn(QWidget& widget, const QColor& farbe) {
    const QImage bild = widget.grab().toImage();
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor p = bild.pixelColor(x, y);
            if (std::abs(p.red() - farbe.red()) + std::abs(p.green() - farbe.green()) +
                    std::abs(p.blue() - farbe.blue()) <
                60)
                ++anzahl;
        }
    return anzahl;
}

const QString Breitester = QStringLiteral("-2147483648");

QPalette dunklePalette() {
    QPalette dunkel(QColor(53, 53, 53));
    dunkel.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dunkel.setColor(QPalette::Text, QColor(235, 235, 235));
    dunkel.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    dunkel.setColor(QPalette::Base, QColor(35, 35, 35));
    return dunkel;
}

// Saves a picture of the window when QUOTANO_BILDER names a folder.
void speichereBild(QWidget& fenster, const QString& name) {
    const QString ordner = qEnvironmentVariable("QUOTANO_BILDER");
    if (!ordner.isEmpty()) QVERIFY(fenster.grab().save(ordner + "/" + name + ".png"));
}

}  // namespace

class TstWeitereAufgaben : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }
    void rechnetBeiJederTaste_data();
    void rechnetBeiJederTaste();
    void ohneErgebnisDerGrundInRot();
    void dunkleFarbenLesbar();
    void breitesteWertePassen_data();
    void breitesteWertePassen();
    void tabfolgeUndNamen();
    void nichtModalUndMitEscZu();
    void stehtWiederWoEsStand();
};

void TstWeitereAufgaben::rechnetBeiJederTaste_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("vorher");  // "field=text", typed first
    QTest::addColumn<int>("stelle");
    QTest::addColumn<QString>("tasten");
    // What the group shows before the keys, then after each.
    QTest::addColumn<QStringList>("erwartet");
    const auto zeile = [](const char* name, Panel panel, QStringList vorher, int stelle,
                          const QString& tasten, QStringList erwartet) {
        QTest::newRow(name) << int(panel) << vorher << stelle << tasten << erwartet;
    };
    zeile("Vergleichen: zweiter Zähler", Panel::Vergleichen, {}, 4, "12", {">", ">", "<"});
    zeile("Vergleichen: gleich, dann die ganze Zahl davor", Panel::Vergleichen, {"4=6", "5=8"}, 0,
          "-1", {"=", "!", "<"});
    zeile("Ordnen: ein vierter Bruch", Panel::Ordnen, {"11=4"}, 10, "1",
          {"!", "1/4 < 1/2 < 2/3 < 3/4"});
    zeile("Ordnen: gleiche Werte und eine negative gemischte Zahl", Panel::Ordnen,
          {"10=2", "11=4", "12=-2", "13=3"}, 14, "4", {"!", "-2 3/4 < 1/2 = 2/4 < 2/3 < 3/4"});
    zeile("Bruchteil einer Größe: die Größe", Panel::TeilVonGroesse, {}, 2, "8 €",
          {"15 €", "!", "!", "6 €"});
    zeile("Das Ganze bestimmen: der Nenner", Panel::GanzesAusTeil, {}, 2, "5", {"20 €", "25 €"});
    zeile("Anteil bestimmen: das Ganze", Panel::AnteilVonGroesse, {}, 1, "30 €",
          {"3/4", "!", "!", "!", "1/2"});
}

// Each key solves the group's task again; a text that cannot be read yet
// gives its reason, the next key the result again.
void TstWeitereAufgaben::rechnetBeiJederTaste() {
    QFETCH(int, panel);
    QFETCH(QStringList, vorher);
    QFETCH(int, stelle);
    QFETCH(QString, tasten);
    QFETCH(QStringList, erwartet);
    Weitere w;
    w.oeffne();
    const Panel art = Panel(panel);
    for (const QString& eingabe : vorher) {
        const qsizetype gleich = eingabe.indexOf('=');
        w.tippeIn(art, eingabe.left(gleich).toUInt(), eingabe.mid(gleich + 1));
    }
    QLineEdit* feld = w.feld(art, std::size_t(stelle));
    klicke(feld);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(gezeigt(w, art), erwartet[0]);
    for (qsizetype i = 0; i < tasten.size(); ++i) {
        tippeZeichen(feld, tasten[i]);
        QVERIFY2(
            gezeigt(w, art) == erwartet[i + 1],
            qPrintable(QStringLiteral("nach \"%1\": %2").arg(tasten.left(i + 1), w.ergebnis(art))));
    }
}

// Red as the main window's error caret, in the group of the task; the sign
// between the fractions goes, and comes back with the next right key.
void TstWeitereAufgaben::ohneErgebnisDerGrundInRot() {
    Weitere w;
    w.oeffne();
    Ergebnisanzeige& anzeige = w.weitere().ergebnis(Panel::Vergleichen);
    QVERIFY(w.weitere().gruppe(Panel::Vergleichen).isAncestorOf(&anzeige));
    QCOMPARE(pixelIn(anzeige, anzeige.grundfarbe()), 0);
    w.tippeIn(Panel::Vergleichen, 2, "0");
    QVERIFY(anzeige.zeigtGrund());
    QVERIFY(!anzeige.text().isEmpty());
    QCOMPARE(anzeige.grundfarbe(), QColor(Qt::red));
    QVERIFY(pixelIn(anzeige, anzeige.grundfarbe()) > 20);
    QVERIFY(w.weitere().vergleichszeichen().text().isEmpty());
    const QRectF tinte = anzeige.gezeichnet();
    QVERIFY(QRectF(anzeige.rect()).contains(tinte));
    QVERIFY(QFontInfo(anzeige.zeichenSchrift()).pixelSize() >= Ergebnisanzeige::MindestPixel);

    QTest::keyClick(w.feld(Panel::Vergleichen, 2), Qt::Key_Backspace);
    QTest::keyClick(w.feld(Panel::Vergleichen, 2), Qt::Key_5);
    QCOMPARE(w.ergebnis(Panel::Vergleichen), QStringLiteral("3/5 < 2/3"));
    QCOMPARE(pixelIn(anzeige, anzeige.grundfarbe()), 0);
    QVERIFY(pixelIn(anzeige, anzeige.palette().color(QPalette::WindowText)) > 20);
}

// On a dark desktop the window follows it, as the Rechenweg window does:
// the bars and the result in its light writing, the reason in a red that
// reads on the dark ground.
void TstWeitereAufgaben::dunkleFarbenLesbar() {
    const QPalette vorher = QApplication::palette();
    QApplication::setPalette(dunklePalette());
    {
        Weitere w;
        w.oeffne();
        w.tippeIn(Panel::Ordnen, 5, "0");
        const QColor schrift(235, 235, 235);
        for (const Panel panel : {Panel::Vergleichen, Panel::AnteilVonGroesse}) {
            Ergebnisanzeige& anzeige = w.weitere().ergebnis(panel);
            QVERIFY(pixelIn(anzeige, schrift) > 20);
        }
        Ergebnisanzeige& grund = w.weitere().ergebnis(Panel::Ordnen);
        QVERIFY(grund.zeigtGrund());
        QVERIFY(grund.grundfarbe().lightness() > 150);
        QVERIFY(pixelIn(grund, grund.grundfarbe()) > 20);
        int striche = 0;
        for (QFrame* strich : w.weitere().findChildren<QFrame*>()) {
            if (!istBruchstrich(*strich)) continue;
            ++striche;
            QCOMPARE(strich->grab().toImage().pixelColor(strich->rect().center()), schrift);
        }
        QCOMPARE(striche, 2 + 6 + 1 + 1);
        speichereBild(w.weitere(), QStringLiteral("weitere-dunkel"));
    }
    QApplication::setPalette(vorher);
}

void TstWeitereAufgaben::breitesteWertePassen_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("texte");  // by field, all typed
    QTest::newRow("Vergleichen") << int(Panel::Vergleichen)
                                 << QStringList{Breitester, "2147483647", "2147483646",
                                                Breitester, "2147483646", "2147483647"};
    QStringList sechs;
    for (int i = 0; i < 6; ++i) sechs << "" << Breitester << QString::number(2147483647 - i);
    QTest::newRow("Ordnen") << int(Panel::Ordnen) << sechs;
    QTest::newRow("Bruchteil einer Größe")
        << int(Panel::TeilVonGroesse) << QStringList{"2147483647", "2147483646", "2147483646 €"};
    QTest::newRow("Anteil bestimmen")
        << int(Panel::AnteilVonGroesse) << QStringList{"-2147483648 ct", "2147483647 ct"};
}

// Each field draws its whole text once the keyboard has left it, and the
// result its whole row, smaller where it must, but never below the legible
// minimum.
void TstWeitereAufgaben::breitesteWertePassen() {
    QFETCH(int, panel);
    QFETCH(QStringList, texte);
    Weitere w;
    w.oeffne();
    const Panel art = Panel(panel);
    for (qsizetype i = 0; i < texte.size(); ++i) w.tippeIn(art, std::size_t(i), texte[i]);
    klicke(art == Panel::Vergleichen ? w.feld(Panel::AnteilVonGroesse, 0)
                                     : w.feld(Panel::Vergleichen, 1));
    for (QLineEdit* eingabe : w.weitere().eingaben(art)) {
        auto* feld = qobject_cast<Zahlenfeld*>(eingabe);
        QVERIFY(feld != nullptr && !feld->hasFocus());
        QVERIFY(QFontInfo(feld->zeichenSchrift()).pixelSize() >= Zahlenfeld::MindestPixel);
        QVERIFY2(QFontMetrics(feld->zeichenSchrift()).horizontalAdvance(feld->text()) <
                     feld->textRechteck().width(),
                 qPrintable(feld->accessibleName()));
    }
    Ergebnisanzeige& anzeige = w.weitere().ergebnis(art);
    QVERIFY2(!anzeige.text().isEmpty(), qPrintable(w.ergebnis(art)));
    QVERIFY(QFontInfo(anzeige.zeichenSchrift()).pixelSize() >= Ergebnisanzeige::MindestPixel);
    QVERIFY2(QRectF(anzeige.rect()).contains(anzeige.gezeichnet()), qPrintable(anzeige.text()));
}

// Tab goes through a group's fields in the order of its task, then on to
// the next group; screen readers hear each field's group and place.
void TstWeitereAufgaben::tabfolgeUndNamen() {
    Weitere w;
    w.oeffne();
    std::vector<QLineEdit*> folge;
    for (const Panel panel : Rechenweg::WeiterePanels)
        for (QLineEdit* feld : w.weitere().eingaben(panel)) folge.push_back(feld);
    QCOMPARE(folge.size(), std::size_t(6 + 18 + 3 + 3 + 2));
    klicke(folge.front());
    for (std::size_t i = 1; i < folge.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == folge[i], qPrintable(folge[i]->accessibleName()));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("bAufsBlatt"));

    const auto name = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
    };
    QCOMPARE(name(folge[4]), QStringLiteral("Vergleichen: zweiter Bruch, Zähler"));
    QCOMPARE(name(folge[6 + 17]), QStringLiteral("Ordnen: Bruch 6, Nenner"));
    QCOMPARE(name(w.feld(Panel::TeilVonGroesse, 2)),
             QStringLiteral("Bruchteil einer Größe: Größe"));
    QCOMPARE(name(w.feld(Panel::GanzesAusTeil, 1)), QStringLiteral("Das Ganze bestimmen: Zähler"));
    QCOMPARE(name(&w.weitere().ergebnis(Panel::AnteilVonGroesse)),
             QStringLiteral("Anteil bestimmen: Ergebnis"));
    QCOMPARE(w.weitere().gruppe(Panel::Ordnen).title(), QStringLiteral("Ordnen"));
}

// The main window goes on working beside it; Escape closes it.
void TstWeitereAufgaben::nichtModalUndMitEscZu() {
    Weitere w;
    w.oeffne();
    QVERIFY(!w.weitere().isModal());
    QCOMPARE(w.weitere().parentWidget(), &w.form);
    aktiviere(w.form);
    klicke(w.kind("eZ1"));
    tippe(w.kind("eZ1"), "2");
    QCOMPARE(w.text("eZ2"), QStringLiteral("2"));
    QVERIFY(w.weitere().isVisible());
    aktiviere(w.weitere());
    klicke(w.feld(Panel::Ordnen, 1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!w.weitere().isVisible());
}

// Closed and opened again in a later run, where it stood.
void TstWeitereAufgaben::stehtWiederWoEsStand() {
    QPoint ort;
    {
        Weitere w;
        w.oeffne();
        w.weitere().move(w.weitere().pos() + QPoint(-40, 30));
        ort = w.weitere().pos();
        w.weitere().close();
    }
    Weitere w;
    w.oeffne();
    QCOMPARE(w.weitere().pos(), ort);
}

int main(int argc, char** argv) { return starteMitRechenweg<TstWeitereAufgaben>(argc, argv); }

#include "tst_weitereaufgaben.moc"
