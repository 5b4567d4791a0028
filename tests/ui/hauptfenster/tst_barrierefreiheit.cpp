#include <QAccessible>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include "Fenster.h"

using Panel = StatusLeiste::Panel;

// What a screen reader is told about the window's parts.
class TstBarrierefreiheit : public QObject {
    Q_OBJECT
private slots:
    void bruchstricheVerborgen();
    void fehlerstelle_data();
    void fehlerstelle();
    void fehlerstelleVerschwindet();
};

namespace {

QString zugaenglich(QWidget* w, QAccessible::Text art) {
    return QAccessible::queryAccessibleInterface(w)->text(art);
}

}  // namespace

// The bars are only drawn: a screen reader finds the fields of each group
// but no bar.
void TstBarrierefreiheit::bruchstricheVerborgen() {
    Fenster f;
    const auto striche =
        f.form.findChildren<QFrame*>(QRegularExpression(QStringLiteral("^Panel\\d+$")));
    QCOMPARE(striche.size(), 19);
    for (QFrame* strich : striche) {
        QAccessibleInterface* gruppe =
            QAccessible::queryAccessibleInterface(strich->parentWidget());
        QStringList kinder;
        for (int i = 0; i < gruppe->childCount(); ++i) {
            QCOMPARE(gruppe->indexOfChild(gruppe->child(i)), i);
            QVERIFY(gruppe->child(i)->object() != strich);
            kinder << gruppe->child(i)->object()->objectName();
        }
        QVERIFY2(kinder.size() >= 2, qPrintable(kinder.join(", ")));
        QCOMPARE(gruppe->text(QAccessible::Name),
                 static_cast<QGroupBox*>(strich->parentWidget())->title().remove('&'));
    }
}

void TstBarrierefreiheit::fehlerstelle_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("position");

    QTest::newRow("Operand fehlt") << "1+" << 3;
    QTest::newRow("erstes Zeichen") << "*2" << 1;
    QTest::newRow("Klammer offen") << "(1+2" << 5;
    QTest::newRow("länger als das Feld") << QStringLiteral("1+").repeated(30) + ")" << 61;
}

// The caret label is named only while it shows a caret; its name then says
// what it marks and its description where.
void TstBarrierefreiheit::fehlerstelle() {
    QFETCH(QString, term);
    QFETCH(int, position);
    Fenster f;
    QVERIFY(f.zeige());
    auto* pfeil = f.kind<QLabel>("lPos");
    QCOMPARE(zugaenglich(pfeil, QAccessible::Name), QString());

    tippe(f.kind("eTerm"), term);
    QVERIFY(!pfeil->text().isEmpty());
    QCOMPARE(zugaenglich(pfeil, QAccessible::Name), QStringLiteral("Fehlerstelle"));
    QCOMPARE(zugaenglich(pfeil, QAccessible::Description),
             QStringLiteral("Position %1").arg(position));
    // The status panels still read as what they show.
    auto* leiste = f.kind<StatusLeiste>("StatusBar");
    for (int i = 0; i < 3; ++i) {
        auto* panel = f.kind<QLabel>(QStringLiteral("StatusPanel%1").arg(i));
        QCOMPARE(zugaenglich(panel, QAccessible::Name), leiste->textIn(Panel(i)));
    }
    QVERIFY(zugaenglich(f.kind<QLabel>("StatusPanel2"), QAccessible::Name)
                .startsWith(QStringLiteral("Fehler im Term! Position: %1 ").arg(position)));
}

void TstBarrierefreiheit::fehlerstelleVerschwindet() {
    Fenster f;
    QVERIFY(f.zeige());
    auto* pfeil = f.kind<QLabel>("lPos");
    QLineEdit* term = f.kind("eTerm");
    // Mended by typing on, and a term that compiles but cannot be evaluated.
    for (const QString& weiter : {QStringLiteral("2"), QStringLiteral("1/0")}) {
        tippe(term, "1+");
        QCOMPARE(zugaenglich(pfeil, QAccessible::Name), QStringLiteral("Fehlerstelle"));
        QTest::keyClicks(term, weiter);
        QCOMPARE(pfeil->text(), QString());
        QCOMPARE(zugaenglich(pfeil, QAccessible::Name), QString());
        QCOMPARE(zugaenglich(pfeil, QAccessible::Description), QString());
    }
}

QTEST_MAIN(TstBarrierefreiheit)
#include "tst_barrierefreiheit.moc"
