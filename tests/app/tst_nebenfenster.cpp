#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include <memory>

#include "Modal.h"
#include "Symbolpunkte.h"
#include "app/TAboutBox.h"
#include "app/TfKurzanleitung.h"

namespace {

// The guide's lines; the blanks at the end of some lines belong to them.
const QStringList Anleitung{
    "Programm zum Überprüfen von Rechnungen mit Brüchen.",
    "",
    "Allgemein gilt: Die Ergebnisfelder zeigen nur Werte an und können nicht editiert ",
    "werden.",
    "",
    "Kürzen",
    "Eingabe von Zähler und Nenner, auch als Produkt.",
    "Ergebnis: Gekürzter Bruch.",
    "",
    "Erweitern:",
    "Eingabe von Zähler und Nenner jeweils als ganze Zahl, dann Eingabe des neuen ",
    "Nenners.",
    "Ergebnis: Erweiterter Bruch.",
    "",
    "Gemischte Zahlen:",
    "Eingabe der gemischten Zahl (links) oder des Bruches (rechts).",
    "Klicken auf die gewünschte Umwandlungsrichtung.",
    "Ergebnis auf der jeweils anderen Seite.",
    "",
    "Addition, Subtraktion, Multiplikation, Division:",
    "Eingabe von Zähler und Nenner der beiden Operanden.",
    "Ausgabe: Ergebnis, gekürzt.",
    "",
    "Termberechnung:",
    "Eingabe eines beliebigen Terms aus ganzen Zahlen innerhalb der vier ",
    "Grundrechenarten einschließlich Klammern. ",
    "'Punkt-vor-Strich' wird berücksichtigt.",
    "Ausgabe: Ergebnis, gekürzt.",
    "Bei fehlerhaftem oder noch unvollständigem Term wird die fehlerhafte Stelle durch ",
    "einen roten Pfeil angezeigt. Die Fehlerart wird in der Statuszeile rechts beschrieben.",
    "",
    "Gemischte Zahlen mit Minus:",
    "Ein Minus vor der ganzen Zahl gilt für die ganze gemischte Zahl:",
    "-2 3/4 bedeutet -(2 + 3/4) = -11/4.",
    "",
    "Rechenzeichen aus der Schule:",
    "Im Termfeld darf man auch \":\" für geteilt und \"·\" oder \"×\" für mal schreiben,",
    "zum Beispiel 3·4:6. Ein Bruch direkt nach \":\" ist der ganze Teiler:",
    "3/4:9/8 ist 3/4 geteilt durch 9/8.",
    "",
    "Menü \"Üben\" (Alt+Ü):",
    "Hier stehen die Befehle zum Üben: Rechenweg, Mein Rechenweg, Arbeitsblatt als",
    "PDF, Aufgabenblatt, Aufgabe aufs Blatt, Lernstand und Weitere Aufgaben. Ihre",
    "Tasten gehen überall im Hauptfenster, auch ohne das Menü: F2 oder Alt+R",
    "(Rechenweg), Alt+M (Mein Rechenweg), Alt+A (Arbeitsblatt als PDF), Strg+B oder",
    "Alt+G (Aufgabenblatt), Strg+Umschalt+B oder Alt+S (Aufgabe aufs Blatt), Alt+L",
    "(Lernstand) und Strg+M (Weitere Aufgaben).",
    "",
    "Rechenweg (Taste F2 oder Menü \"Üben\", \"Rechenweg\"):",
    "Ein zweites Fenster zeigt Schritt für Schritt, wie das Ergebnis der Aufgabe",
    "entsteht, an der man gerade arbeitet. Es rechnet bei jeder Eingabe mit.",
    "Noch einmal F2 holt das Fenster nach vorn, F2 im Fenster führt zurück ins",
    "Hauptfenster (oder nach \"Weitere Aufgaben\", wenn es dessen Aufgabe zeigt).",
    "Esc schließt es. War es beim Beenden offen, öffnet es sich beim",
    "nächsten Start wieder.",
    "",
    "Eigenes Ergebnis prüfen:",
    "Im Rechenweg-Fenster kann man sein eigenes Ergebnis eintragen: wenn nötig eine",
    "ganze Zahl, dazu Zähler und Nenner. In die Felder gehören nur ganze Zahlen.",
    "\"Prüfen\" sagt, ob das Ergebnis stimmt. Stimmt es nicht, wird der Schritt",
    "markiert, bei dem man nachsehen sollte.",
    "Mit \"Rechenweg erst nach dem Prüfen zeigen\" bleibt der Rechenweg verdeckt, bis",
    "man geprüft hat. So rechnet man zuerst selbst.",
    "",
    "Mein Rechenweg (Alt+M oder Menü \"Üben\", \"Mein Rechenweg\"):",
    "Öffnet das Rechenweg-Fenster und setzt den Cursor in das Feld \"Mein Rechenweg\".",
    "Dort schreibt man die eigene Rechnung wie im Heft, einen Schritt pro Zeile",
    "oder mehrere in einer Zeile, jeden Teil nach \"=\", zum Beispiel",
    "1/2 + 1/3 = 3/6 + 2/6 = 5/6. \"Prüfen\" sieht jede Zeile nach wie beim",
    "Korrigieren im Heft.",
    "",
    "Kopieren, Drucken, Als PDF speichern:",
    "Mit den Knöpfen unten im Rechenweg-Fenster kann man den Rechenweg kopieren,",
    "drucken oder als PDF-Datei speichern.",
    "",
    "Vorlesen (Taste F3):",
    "F3 liest die Aufgabe, den Rechenweg und die Bewertung vor, im Hauptfenster",
    "ebenso wie im Rechenweg-Fenster. Der Schritt, der gerade gelesen wird, ist",
    "markiert. Noch einmal F3 oder Esc hält an. Der Pfeil neben dem Knopf",
    "\"Vorlesen\" wählt, wie Brüche gelesen werden: wie in der Schule (drei Viertel),",
    "mit \"durch\" (drei durch vier) oder Ziffer für Ziffer. Fehlt eine Sprachausgabe",
    "oder ein Tonausgang, sagt der Knopf, warum das Vorlesen nicht geht.",
    "",
    "Arbeitsblatt als PDF… (Menü \"Üben\"):",
    "Dieser Menüpunkt speichert die Aufgaben, die gerade in den Feldern stehen, als",
    "Arbeitsblatt: zuerst die Aufgaben mit Platz für die Antworten, danach die",
    "Lösungen mit Rechenweg.",
    "",
    "Aufgabenblatt (Strg+B oder Menü \"Üben\", \"Aufgabenblatt…\"):",
    "Ein Aufgabenblatt hält mehrere Aufgaben untereinander, jede mit Feldern für",
    "die eigene Antwort. \"Alle prüfen\" bewertet alle beantworteten Aufgaben und",
    "zählt unten zusammen, wie viele stimmen. F2 zeigt den Rechenweg der gewählten",
    "Zeile. Jede Zeile hat ihren Knopf \"Mein Rechenweg\": Er (oder Alt+M) öffnet",
    "den Rechenweg der Zeile mit dem Feld für die eigene Rechnung; was man dort",
    "schreibt, bleibt bei der Zeile, wird mit \"Alle prüfen\" Zeile für Zeile",
    "geprüft und mit dem Blatt gespeichert. \"Neues Übungsblatt…\" erstellt ein",
    "Blatt nach Art, Stufe und Blattnummer. Ein Blatt wird als Datei gespeichert",
    "und kann als Arbeitsblatt oder als korrigiertes Blatt (mit den Bewertungen)",
    "als PDF gespeichert werden.",
    "",
    "Tasten im Aufgabenblatt:",
    "Neues Aufgabenblatt: Strg+N",
    "Öffnen…: Strg+O",
    "Speichern: Strg+S",
    "Speichern unter…: Strg+Umschalt+S",
    "Schließen: Strg+W",
    "Aufgabe eintippen: Strg+T",
    "Zeile nach oben: Alt+Hoch (Pfeil nach oben)",
    "Zeile nach unten: Alt+Herunter (Pfeil nach unten)",
    "Zeile entfernen: Strg+Entf",
    "Alle prüfen: Strg+Return (oder Strg+Enter im Ziffernblock)",
    "Rechenweg der gewählten Zeile: F2",
    "Mein Rechenweg der gewählten Zeile: Alt+M",
    "",
    "Aufgabe aufs Blatt (Strg+Umschalt+B oder Menü \"Üben\"):",
    "Legt die Aufgabe, an der man im Hauptfenster gerade arbeitet, auf das",
    "Aufgabenblatt; im Rechenweg-Fenster tut das der Knopf \"Aufs Blatt\". So stellt",
    "man sich ein eigenes Blatt zusammen.",
    "",
    "Lernstand (Menü \"Üben\", \"Lernstand…\"):",
    "Jede geprüfte Antwort wird gespeichert, für die Person, die unter \"Wer übt?\"",
    "gewählt ist. Das Fenster \"Lernstand\" zeigt, welche Fehler vorkommen und wie",
    "es bei jeder Aufgabenart steht, Woche für Woche. \"Das üben\" erstellt ein",
    "Übungsblatt zu den Fehlern, die zuletzt oft vorkamen. Die Übersicht lässt",
    "sich als PDF speichern, alle Antworten als CSV-Tabelle.",
    "",
    "Weitere Aufgaben (Strg+M oder Menü \"Üben\", \"Weitere Aufgaben…\"):",
    "Ein eigenes Fenster mit fünf Aufgabenarten. \"Vergleichen\" zeigt zwischen zwei",
    "Brüchen oder gemischten Zahlen das Zeichen <, = oder >. \"Ordnen\" ordnet bis zu",
    "sechs Brüche der Größe nach, den kleinsten zuerst. \"Bruchteil einer Größe\"",
    "rechnet zum Beispiel 3/4 von 20 € aus, \"Das Ganze bestimmen\" das Ganze, von dem",
    "15 € drei Viertel sind, und \"Anteil bestimmen\", welcher Bruchteil 15 € von",
    "20 € sind. Größen schreibt man mit Einheit (€, ct, km, m, cm, mm, t, kg, g, h,",
    "min, s, l, ml), auch mit Komma: 1,5 kg. Jede Eingabe rechnet sofort neu; geht",
    "eine Aufgabe nicht, steht der Grund rot in ihrer Gruppe. Der Rechenweg (F2)",
    "folgt der Gruppe, in der man schreibt. Dort prüft man auch die eigene Antwort:",
    "das Zeichen, die Reihenfolge in einer Zeile (1/4 < 1/2 = 2/4 < 3/4), die Größe",
    "mit Einheit oder den Bruch. \"Aufs Blatt\" (Strg+Umschalt+B) legt die Aufgabe",
    "auf das Aufgabenblatt; Esc schließt das Fenster.",
    "",
    "Achtung: Z. Zt. (Sept. 2003) ist mit Ausnahme der Termberechnung die korrekte ",
    "Behandlung der Vorzeichen noch nicht ausreichend getestet. Bitte Vorzeichenfehler ",
    "melden!",
    "",
    "Viel Spaß!",
};

// Searches the whole child tree; the result is null if no QTextEdit has this name.
QTextEdit* textfeld(TfKurzanleitung& anleitung) {
    return anleitung.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
}

// Finds a child by class and object name together: a widget of that name but of another class
// gives null.
template <typename W>
W* kind(QWidget& fenster, const char* name) {
    return fenster.findChild<W*>(QString::fromLatin1(name));
}

}  // namespace

class TstNebenfenster : public QObject {
    Q_OBJECT
private slots:
    void anleitungstextZeileFuerZeile();
    void langeZeilenUmbrechen();
    void anleitungBehaeltLageUndAenderungen();
    void groesseFest_data();
    void groesseFest();
    void infoSchliesstWieOk_data();
    void infoSchliesstWieOk();
    void infoJedesMalMittigAufDemBildschirm();
    void infoZeigtNameVersionUndSymbol();
};

void TstNebenfenster::anleitungstextZeileFuerZeile() {
    TfKurzanleitung anleitung;
    QCOMPARE(anleitung.windowTitle(), QStringLiteral("Kurzanleitung"));
    // Splitting at each '\n' makes the number of lines part of the check: a line end after the
    // last line would add an empty entry. Blanks at a line's end count as well.
    QCOMPARE(textfeld(anleitung)->toPlainText().split(QLatin1Char('\n')), Anleitung);
}

void TstNebenfenster::langeZeilenUmbrechen() {
    TfKurzanleitung anleitung;
    QTextEdit* text = textfeld(anleitung);
    anleitung.show();
    // Scroll bars and line breaks can be relied on only after the window has been laid out for
    // showing.
    QVERIFY(QTest::qWaitForWindowExposed(&anleitung));
    QVERIFY(text->verticalScrollBar()->isVisible());
    QVERIFY(!text->horizontalScrollBar()->isVisible());
    // A maximum of 0 means that no text reaches beyond the side of the view, which a merely hidden
    // bar would not prove.
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
    // Line 30 is the longest and does not fit the view's width.
    const QTextBlock zeile30 = text->document()->findBlockByNumber(29);
    // Blocks are counted from 0, so number 29 is the thirtieth line. Comparing the text first
    // makes sure that the count of wrapped lines belongs to the right one.
    QCOMPARE(zeile30.text(), Anleitung[29]);
    QVERIFY(zeile30.layout()->lineCount() > 1);
}

// Opens the same dialog object twice and expects the second opening to show the scroll position
// and the typed text that the first one left behind.
void TstNebenfenster::anleitungBehaeltLageUndAenderungen() {
    TfKurzanleitung anleitung;
    QTextEdit* text = textfeld(anleitung);
    int lage = -1;
    oeffneModal(anleitung, [&] {
        // The click gives the field the focus. Ctrl+End then goes to the end of the text and Page
        // Up one page back, which leaves the view somewhere between top and end.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_PageUp);
        QTest::keyClicks(text, QStringLiteral("Notiz"));
        // Read after the typing, since typing can scroll the view to the cursor.
        lage = text->verticalScrollBar()->value();
        anleitung.close();
    });
    // Only a position strictly between both ends is telling: at either end, a view that jumps
    // there on every opening would pass as well.
    QVERIFY(lage > 0);
    QVERIFY(lage < text->verticalScrollBar()->maximum());

    int wiederLage = -1;
    QString wiederText;
    oeffneModal(anleitung, [&] {
        wiederLage = text->verticalScrollBar()->value();
        wiederText = text->toPlainText();
        anleitung.close();
    });
    QCOMPARE(wiederLage, lage);
    QVERIFY(wiederText.contains(QStringLiteral("Notiz")));
}

void TstNebenfenster::groesseFest_data() {
    QTest::addColumn<bool>("anleitung");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("Kurzanleitung") << true << QSize(447, 245);
    QTest::newRow("Info") << false << QSize(298, 213);
}

// Tries to enlarge and to shrink each dialog and expects its size to stay. The guide, 447 × 245,
// is asked to become 894 × 490 and then about half its size, and must refuse both.
void TstNebenfenster::groesseFest() {
    QFETCH(bool, anleitung);
    QFETCH(QSize, groesse);
    std::unique_ptr<QDialog> fenster;
    if (anleitung)
        fenster = std::make_unique<TfKurzanleitung>();
    else
        fenster = std::make_unique<TAboutBox>();
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    QCOMPARE(fenster->size(), groesse);
    fenster->resize(groesse * 2);
    QCOMPARE(fenster->size(), groesse);
    fenster->resize(groesse / 2);
    QCOMPARE(fenster->size(), groesse);
    QVERIFY(!fenster->isSizeGripEnabled());
    QVERIFY(!(fenster->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TstNebenfenster::infoSchliesstWieOk_data() {
    QTest::addColumn<int>("taste");
    QTest::newRow("Eingabetaste") << int(Qt::Key_Return);
    QTest::newRow("Enter im Ziffernblock") << int(Qt::Key_Enter);
    // 0 stands for no key; the test then clicks the button instead.
    QTest::newRow("Klick auf OK") << 0;
}

// The keys go to the dialog and not to the button, so they work only through the dialog's default
// button. Qt tells Return and the keypad's Enter apart, hence a row for each.
void TstNebenfenster::infoSchliesstWieOk() {
    QFETCH(int, taste);
    TAboutBox info;
    const int ergebnis = oeffneModal(info, [&] {
        if (taste != 0)
            QTest::keyClick(&info, Qt::Key(taste));
        else
            QTest::mouseClick(kind<QPushButton>(info, "OKButton"), Qt::LeftButton);
    });
    // If the input had no effect, waehrendModal() would close the dialog with reject() and the
    // result would be Rejected.
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QVERIFY(!info.isVisible());
}

void TstNebenfenster::infoJedesMalMittigAufDemBildschirm() {
    QWidget haupt;
    // Placed away from the middle so that centring on the parent would be noticed: this window's
    // centre is 179,139, while that of an 800 × 600 screen, for example, is 399,299.
    haupt.setGeometry(30, 40, 300, 200);
    haupt.show();
    TAboutBox info(&haupt);
    const QPoint mitte = haupt.screen()->geometry().center();
    for (int oeffnung = 0; oeffnung < 2; ++oeffnung) {
        QPoint infoMitte;
        oeffneModal(info, [&] {
            infoMitte = info.frameGeometry().center();
            info.accept();
        });
        // One pixel of difference is allowed, because QRect::center() has to round when a width or
        // height is even.
        QVERIFY2((infoMitte - mitte).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("Öffnung %1: Mitte %2,%3")
                                .arg(oeffnung)
                                .arg(infoMitte.x())
                                .arg(infoMitte.y())));
        // Moves the closed dialog away, so that the second round passes only if opening it centres
        // it again.
        info.move(5, 5);
    }
}

void TstNebenfenster::infoZeigtNameVersionUndSymbol() {
    TAboutBox info;
    QCOMPARE(info.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(kind<QLabel>(info, "ProductName")->text(), QStringLiteral("Quotano"));
    QCOMPARE(kind<QLabel>(info, "Version")->text(), QStringLiteral("Version 1.2"));
    QCOMPARE(kind<QPushButton>(info, "OKButton")->text(), QStringLiteral("OK"));
    // Every label shows its whole text.
    for (QLabel* label : info.findChildren<QLabel*>()) {
        // Labels without a text, such as one that shows only a picture, have nothing that could be
        // cut off.
        if (!label->text().isEmpty())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    }
    // The label must hold the icon at exactly 32 × 32; with another size the comparison reports
    // the size and looks at no pixel.
    const QImage symbol =
        kind<QLabel>(info, "ProgramIcon")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QString abweichung = abweichungVomProgrammsymbol(symbol);
    QVERIFY2(abweichung.isEmpty(), qPrintable(abweichung));
}

QTEST_MAIN(TstNebenfenster)
#include "tst_nebenfenster.moc"
