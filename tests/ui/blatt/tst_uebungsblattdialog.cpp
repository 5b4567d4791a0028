#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <vector>

#include "tests/ui/Fenster.h"
#include "ui/blatt/UebungsblattDialog.h"

using Blatt::Uebungsvorgabe;
using Rechenweg::Panel;

// Lets QTest store these types in a data table: addColumn and QFETCH work through Qt's meta types.
Q_DECLARE_METATYPE(Uebungsvorgabe)
Q_DECLARE_METATYPE(std::vector<Panel>)

namespace {

// The boxes in the order of the panels.
const QStringList artNamen{QStringLiteral("kuerzen"),          QStringLiteral("erweitern"),
                           QStringLiteral("gemischtZuBruch"),  QStringLiteral("bruchZuGemischt"),
                           QStringLiteral("addieren"),         QStringLiteral("subtrahieren"),
                           QStringLiteral("multiplizieren"),   QStringLiteral("dividieren"),
                           QStringLiteral("termeMitKlammern"), QStringLiteral("vergleichen"),
                           QStringLiteral("ordnen"),           QStringLiteral("teilVonGroesse"),
                           QStringLiteral("ganzesAusTeil"),    QStringLiteral("anteilVonGroesse")};

// The values are Blattnummer, kinds, Stufe and number of tasks. With two kinds ticked, one can be
// unticked and the choice stays valid. None of the numbers lies at an end of its range, so changes
// in both directions are possible.
const Uebungsvorgabe vorschlag{4711, {Panel::Addieren, Panel::Dividieren}, 2, 12};

// A dialog shown and active, as the menu leaves it.
struct Dialog {
    UebungsblattDialog dialog;

    // The window has to be active, because the key tests send to QApplication::focusWidget(),
    // which is null while no window of the program has the focus.
    explicit Dialog(const Uebungsvorgabe& v = vorschlag) : dialog(v) {
        dialog.show();
        aktiviere(dialog);
    }

    // A wrong name or type stops the test program at once. QVERIFY would not work here, as it
    // leaves the function with a plain return and this one must return a pointer.
    template <typename W>
    W* kind(const QString& name) {
        W* gefunden = dialog.findChild<W*>(name);
        QTEST_ASSERT(gefunden != nullptr);
        return gefunden;
    }
    // The number behind the Panel is the index into artNamen, so Panel::Addieren, the fifth, finds
    // "addieren". Both orders must be kept the same.
    QCheckBox* art(Panel panel) { return kind<QCheckBox>(artNamen[static_cast<int>(panel)]); }
    QPushButton* knopf(const QString& name) { return kind<QPushButton>(name); }
    QSpinBox* zahl(const QString& name) { return kind<QSpinBox>(name); }
};

// Goes to the count with Alt+N, replaces its text key by key and leaves it
// with Tab.
void tippeAnzahl(QSpinBox* feld, const QString& text) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    // Confirms that Alt+N reached the count; otherwise the keys below would test nothing.
    QTEST_ASSERT(QApplication::focusWidget() == feld);
    // Selects the old text, so the first typed digit replaces it instead of being added to it.
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    // With an empty text keyClicks sends nothing, and the selected number would stay, so it is
    // deleted explicitly.
    if (text.isEmpty()) QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, text);
    // Leaving the field ends the editing; at that point the spin box replaces a text that is
    // incomplete or below its minimum.
    QTest::keyClick(feld, Qt::Key_Tab);
}

}  // namespace

// QTest calls a slot ending in _data first and then runs its partner once for each row of the
// table. The names have to match up to that ending, and QFETCH needs the column's name and exact
// type.
class TestUebungsblattDialog : public QObject {
    Q_OBJECT

private slots:
    void zeigtDenVorschlag_data();
    void zeigtDenVorschlag();
    void ankreuzenAendertDieVorgabe_data();
    void ankreuzenAendertDieVorgabe();
    void ohneArtKeinErstellen();
    void neueNummer_data();
    void neueNummer();
    void anzahlBleibtImBereich_data();
    void anzahlBleibtImBereich();
    void tastenkuerzel();
    void texteHabenPlatz();
    void frageUebungsvorgabe_data();
    void frageUebungsvorgabe();
};

void TestUebungsblattDialog::zeigtDenVorschlag_data() {
    QTest::addColumn<Uebungsvorgabe>("v");
    QTest::newRow("zwei Arten, Stufe 2") << vorschlag;
    QTest::newRow("alle Arten, Grenzen") << Uebungsvorgabe{
        999999,
        {Panel::Kuerzen, Panel::Erweitern, Panel::GemischtZuBruch, Panel::BruchZuGemischt,
         Panel::Addieren, Panel::Subtrahieren, Panel::Multiplizieren, Panel::Dividieren,
         Panel::Term, Panel::Vergleichen, Panel::Ordnen, Panel::TeilVonGroesse,
         Panel::GanzesAusTeil, Panel::AnteilVonGroesse},
        3,
        30};
    QTest::newRow("nur weitere Aufgaben")
        << Uebungsvorgabe{12, {Panel::Ordnen, Panel::AnteilVonGroesse}, 1, 10};
    QTest::newRow("kleinste Werte") << Uebungsvorgabe{1, {Panel::Term}, 1, 5};
}

void TestUebungsblattDialog::zeigtDenVorschlag() {
    QFETCH(Uebungsvorgabe, v);
    Dialog d(v);
    QCOMPARE(d.dialog.windowTitle(), QStringLiteral("Neues Übungsblatt"));
    // Read back before anything is touched, so just opening the dialog must not alter or reorder
    // the proposal.
    QCOMPARE(d.dialog.vorgabe(), v);
    // Goes through all boxes and not just the ticked ones, so a box that is ticked without being
    // in the proposal fails too.
    for (int i = 0; i < artNamen.size(); ++i) {
        const bool erwartet =
            std::find(v.arten.begin(), v.arten.end(), static_cast<Panel>(i)) != v.arten.end();
        QCOMPARE(d.art(static_cast<Panel>(i))->isChecked(), erwartet);
    }
    QVERIFY(d.kind<QRadioButton>(QStringLiteral("stufe%1").arg(v.stufe))->isChecked());
    // QString::number writes plain digits, so 999999 must appear without a separator between the
    // thousands.
    QCOMPARE(d.zahl(QStringLiteral("anzahl"))->text(), QString::number(v.anzahl));
    QCOMPARE(d.zahl(QStringLiteral("blattnummer"))->text(), QString::number(v.blattnummer));
    QVERIFY(d.knopf(QStringLiteral("erstellen"))->isEnabled());
}

void TestUebungsblattDialog::ankreuzenAendertDieVorgabe_data() {
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<std::vector<Panel>>("arten");
    QTest::addColumn<int>("stufe");

    // From the proposal's Addieren and Dividieren at Stufe 2.
    const auto mit = [](Panel art) {
        std::vector arten{Panel::Addieren, Panel::Dividieren};
        arten.insert(std::upper_bound(arten.begin(), arten.end(), art), art);
        return arten;
    };
    QTest::newRow("Kürzen") << "Kürzen" << mit(Panel::Kuerzen) << 2;
    QTest::newRow("Erweitern") << "Erweitern" << mit(Panel::Erweitern) << 2;
    QTest::newRow("Gemischte Zahl → Bruch")
        << "Gemischte Zahl → Bruch" << mit(Panel::GemischtZuBruch) << 2;
    QTest::newRow("Bruch → gemischte Zahl")
        << "Bruch → gemischte Zahl" << mit(Panel::BruchZuGemischt) << 2;
    QTest::newRow("Addieren weg") << "Addieren" << std::vector{Panel::Dividieren} << 2;
    QTest::newRow("Subtrahieren") << "Subtrahieren" << mit(Panel::Subtrahieren) << 2;
    QTest::newRow("Multiplizieren") << "Multiplizieren" << mit(Panel::Multiplizieren) << 2;
    QTest::newRow("Dividieren weg") << "Dividieren" << std::vector{Panel::Addieren} << 2;
    QTest::newRow("Terme mit Klammern") << "Terme mit Klammern" << mit(Panel::Term) << 2;
    QTest::newRow("Vergleichen") << "Vergleichen" << mit(Panel::Vergleichen) << 2;
    QTest::newRow("Ordnen") << "Ordnen" << mit(Panel::Ordnen) << 2;
    QTest::newRow("Bruchteil einer Größe")
        << "Bruchteil einer Größe" << mit(Panel::TeilVonGroesse) << 2;
    QTest::newRow("Das Ganze bestimmen") << "Das Ganze bestimmen" << mit(Panel::GanzesAusTeil) << 2;
    QTest::newRow("Anteil bestimmen") << "Anteil bestimmen" << mit(Panel::AnteilVonGroesse) << 2;
    QTest::newRow("Stufe 1") << "1 – Nenner bis 12, keine negativen Zahlen, Größen ohne Umrechnen"
                             << vorschlag.arten << 1;
    QTest::newRow("Stufe 3")
        << "3 – Nenner bis 100, negative Zahlen, Klammern, bis zu sechs Brüche ordnen"
        << vorschlag.arten << 3;
}

// A click on the caption a person reads changes just what it says.
void TestUebungsblattDialog::ankreuzenAendertDieVorgabe() {
    QFETCH(QString, beschriftung);
    QFETCH(std::vector<Panel>, arten);
    QFETCH(int, stufe);
    Dialog d;
    QAbstractButton* knopf = nullptr;
    // Looks through check boxes, radio buttons and push buttons alike. The & that marks the
    // shortcut letter is removed from a copy of the caption, so the button itself keeps it.
    for (QAbstractButton* kandidat : d.dialog.findChildren<QAbstractButton*>())
        if (kandidat->text().remove(QLatin1Char('&')) == beschriftung) knopf = kandidat;
    QVERIFY(knopf != nullptr);
    klicke(knopf);
    const Uebungsvorgabe v = d.dialog.vorgabe();
    // The clicked setting must have changed, and the other three must be as before.
    QCOMPARE(v.arten, arten);
    QCOMPARE(v.stufe, stufe);
    QCOMPARE(v.blattnummer, vorschlag.blattnummer);
    QCOMPARE(v.anzahl, vorschlag.anzahl);
    QVERIFY(Blatt::istGueltig(v));
}

// Unticking the last kind disables "Erstellen"; a click on it then does
// nothing, and ticking one again makes it work.
void TestUebungsblattDialog::ohneArtKeinErstellen() {
    Dialog d;
    QPushButton* erstellen = d.knopf(QStringLiteral("erstellen"));
    // One of the two proposed kinds is still ticked after this click, so "erstellen" stays enabled
    // until the next one.
    klicke(d.art(Panel::Addieren));
    QVERIFY(erstellen->isEnabled());
    klicke(d.art(Panel::Dividieren));
    QVERIFY(!erstellen->isEnabled());
    klicke(erstellen);
    QVERIFY(d.dialog.isVisible());

    klicke(d.art(Panel::Multiplizieren));
    QVERIFY(erstellen->isEnabled());
    klicke(erstellen);
    // Accepting hides the dialog, but the object lives on inside d, so its result and its values
    // can still be read.
    QVERIFY(!d.dialog.isVisible());
    QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(d.dialog.vorgabe().arten, std::vector{Panel::Multiplizieren});
}

void TestUebungsblattDialog::neueNummer_data() {
    // The column is uint, so the limits are converted to uint in the rows; QFETCH insists on the
    // same type.
    QTest::addColumn<uint>("nummer");
    QTest::newRow("kleinste") << uint(Blatt::KleinsteBlattnummer);
    QTest::newRow("mittlere") << 4711u;
    QTest::newRow("größte") << uint(Blatt::GroessteBlattnummer);
}

void TestUebungsblattDialog::neueNummer() {
    QFETCH(uint, nummer);
    Uebungsvorgabe v = vorschlag;
    v.blattnummer = nummer;
    Dialog d(v);
    // Starts with the number the dialog was opened with, so the first click must already give a
    // different one.
    std::uint32_t bisher = nummer;
    // Twenty clicks in a row, each compared with the number just before it. A number from further
    // back may return, but an immediate repeat or one outside the limits fails. Starting at both
    // ends of the range also covers the numbers with a neighbour on one side only.
    for (int mal = 0; mal < 20; ++mal) {
        klicke(d.knopf(QStringLiteral("neueNummer")));
        const std::uint32_t neu = d.dialog.vorgabe().blattnummer;
        QVERIFY2(neu != bisher, qPrintable(QString::number(neu)));
        QVERIFY(neu >= Blatt::KleinsteBlattnummer && neu <= Blatt::GroessteBlattnummer);
        QCOMPARE(d.zahl(QStringLiteral("blattnummer"))->text(), QString::number(neu));
        bisher = neu;
    }
    QVERIFY(d.dialog.isVisible());
}

void TestUebungsblattDialog::anzahlBleibtImBereich_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<int>("anzahl");
    // A lone 3 is accepted while typing because it can still become 30; leaving the field raises
    // it to 5.
    QTest::newRow("3 wird 5") << "3" << 5;
    QTest::newRow("99 nimmt die zweite 9 nicht an") << "99" << 9;
    // 31 is above 30, so the 1 is refused. What remains is the 3, and that becomes 5 as in the
    // first row.
    QTest::newRow("31 nimmt die 1 nicht an") << "31" << 5;
    QTest::newRow("30") << "30" << 30;
    // An empty field does not bring back the 12 it held before; it takes the minimum.
    QTest::newRow("leer wird 5") << "" << 5;
}

void TestUebungsblattDialog::anzahlBleibtImBereich() {
    QFETCH(QString, getippt);
    QFETCH(int, anzahl);
    Dialog d;
    QSpinBox* feld = d.zahl(QStringLiteral("anzahl"));
    tippeAnzahl(feld, getippt);
    QCOMPARE(d.dialog.vorgabe().anzahl, anzahl);
    // The field must show the corrected number as well, not just return it.
    QCOMPARE(feld->text(), QString::number(anzahl));
    QVERIFY(Blatt::istGueltig(d.dialog.vorgabe()));
}

// Alt with the underlined letter reaches each control; a button pressed so
// shows itself pressed for a moment before it acts.
void TestUebungsblattDialog::tastenkuerzel() {
    Dialog d;
    const auto alt = [](Qt::Key taste) {
        QTest::keyClick(QApplication::focusWidget(), taste, Qt::AltModifier);
    };
    alt(Qt::Key_K);
    QTRY_VERIFY(d.art(Panel::Kuerzen)->isChecked());
    alt(Qt::Key_T);
    QTRY_VERIFY(d.art(Panel::Term)->isChecked());
    alt(Qt::Key_A);
    QTRY_VERIFY(!d.art(Panel::Addieren)->isChecked());
    alt(Qt::Key_O);
    QTRY_VERIFY(d.art(Panel::Ordnen)->isChecked());
    alt(Qt::Key_H);
    QTRY_VERIFY(d.art(Panel::TeilVonGroesse)->isChecked());
    alt(Qt::Key_3);
    QTRY_COMPARE(d.dialog.vorgabe().stufe, 3);
    QCOMPARE(d.dialog.vorgabe().arten, (std::vector{Panel::Kuerzen, Panel::Dividieren, Panel::Term,
                                                    Panel::Ordnen, Panel::TeilVonGroesse}));
    alt(Qt::Key_N);
    QCOMPARE(QApplication::focusWidget(), d.zahl(QStringLiteral("anzahl")));
    alt(Qt::Key_L);
    QCOMPARE(QApplication::focusWidget(), d.zahl(QStringLiteral("blattnummer")));
    alt(Qt::Key_U);
    QTRY_VERIFY(d.dialog.vorgabe().blattnummer != vorschlag.blattnummer);
    alt(Qt::Key_R);
    QTRY_VERIFY(!d.dialog.isVisible());
    QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
}

// Every caption is drawn whole, and every control has a name for screen
// readers.
void TestUebungsblattDialog::texteHabenPlatz() {
    Dialog d;
    for (QAbstractButton* knopf : d.dialog.findChildren<QAbstractButton*>()) {
        // sizeHint is the room Qt works out for the whole caption in the current font and style;
        // less than that would cut it off.
        QVERIFY2(knopf->width() >= knopf->sizeHint().width(), qPrintable(knopf->text()));
        QVERIFY2(knopf->height() >= knopf->sizeHint().height(), qPrintable(knopf->text()));
        QVERIFY2(!knopf->accessibleName().isEmpty(), qPrintable(knopf->objectName()));
    }
    for (QSpinBox* feld : d.dialog.findChildren<QSpinBox*>()) {
        QVERIFY2(feld->width() >= feld->sizeHint().width(), qPrintable(feld->objectName()));
        QVERIFY2(!feld->accessibleName().isEmpty(), qPrintable(feld->objectName()));
    }
    for (QLabel* label : d.dialog.findChildren<QLabel*>()) {
        // A label with word wrap has no fixed size: its height depends on its width. So the height
        // needed at the actual width is asked for, and for such a label just the height can fail.
        const QSize noetig = label->wordWrap()
                                 ? QSize(label->width(), label->heightForWidth(label->width()))
                                 : label->sizeHint();
        QVERIFY2(label->width() >= noetig.width() && label->height() >= noetig.height(),
                 qPrintable(label->text()));
    }
}

void TestUebungsblattDialog::frageUebungsvorgabe_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<bool>("erstellt");
    QTest::newRow("Escape bricht ab") << "Escape" << false;
    QTest::newRow("Abbrechen geklickt") << "Abbrechen" << false;
    QTest::newRow("Enter erstellt") << "Enter" << true;
}

// The dialog as the menu opens it, answered by one key or click.
void TestUebungsblattDialog::frageUebungsvorgabe() {
    QFETCH(QString, weg);
    QFETCH(bool, erstellt);
    QWidget eltern;
    eltern.show();
    // Queued before the dialog exists, because frageUebungsvorgabe does not return until it is
    // answered. The call runs once the dialog's own event loop handles events, and by then the
    // dialog is the active modal widget.
    QMetaObject::invokeMethod(
        qApp,
        [weg] {
            auto* dialog = qobject_cast<UebungsblattDialog*>(QApplication::activeModalWidget());
            QTEST_ASSERT(dialog != nullptr);
            // Without waiting for activation there might be no focus widget to receive the key.
            QTEST_ASSERT(QTest::qWaitForWindowActive(dialog));
            if (weg == QStringLiteral("Abbrechen"))
                klicke(dialog->findChild<QPushButton*>(QStringLiteral("abbrechen")));
            else
                QTest::keyClick(QApplication::focusWidget(),
                                weg == QStringLiteral("Escape") ? Qt::Key_Escape : Qt::Key_Return);
        },
        Qt::QueuedConnection);
    // The leading :: is needed: inside the class the plain name means this test slot, which hides
    // the free function.
    const std::optional<Uebungsvorgabe> v = ::frageUebungsvorgabe(vorschlag, &eltern);
    // Cancelling gives an empty optional, not the unchanged proposal, so a caller can tell the two
    // apart.
    QCOMPARE(v.has_value(), erstellt);
    if (erstellt) QCOMPARE(*v, vorschlag);
}

QTEST_MAIN(TestUebungsblattDialog)
#include "tst_uebungsblattdialog.moc"
