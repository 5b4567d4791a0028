// The main window's menu bar: "Beenden", "Kurzanleitung", "Üben" and "Info"
// in one row inside the window's fixed width, the practice commands in the
// menu "Üben", each reached with the mouse, its mnemonic and its key from
// anywhere in the main window. Run at 100 % and, with QT_SCALE_FACTOR=2, at
// 200 %.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolButton>

#include <map>

#include "Fenster.h"
#include "Menue.h"
#include "Teststart.h"
#include "ui/blatt/BlattFenster.h"
#include "ui/lernstand/LernstandFenster.h"
#include "ui/rechenweg/RechenwegFenster.h"
#include "ui/weitere/WeitereAufgabenFenster.h"

namespace {

QStringList texteIn(const QList<QAction*>& aktionen) {
    QStringList texte;
    for (const QAction* aktion : aktionen)
        texte << (aktion->isSeparator() ? QStringLiteral("—") : aktion->text());
    return texte;
}

// The window the command opens.
QWidget* offenesFenster(TForm1& form, const QString& befehl) {
    if (befehl == "Rechenweg1" || befehl == "MeinRechenweg1") return &form.rechenwegFenster();
    if (befehl == "Lernstand1") return &form.lernstandFenster();
    if (befehl == "WeitereAufgaben1") return &form.weitereAufgaben();
    return &form.blattFenster();
}

}  // namespace

class TstMenueleiste : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings().clear(); }
    void eineZeileOhneUeberlauf();
    void uebenHaeltDieBefehleDerFenster();
    void tastenSindEindeutig();
    void befehlOeffnetSeinFenster_data();
    void befehlOeffnetSeinFenster();
};

// No item hides behind the bar's extension arrow.
void TstMenueleiste::eineZeileOhneUeberlauf() {
    Fenster f;
    QVERIFY(f.zeige());
    QMenuBar* leiste = f.form.menuBar();
    QCOMPARE(texteIn(leiste->actions()),
             (QStringList{"&Beenden", "&Kurzanleitung", "&Üben", "&Info"}));
    QCOMPARE(leiste->width(), 690);
    const QRect erste = leiste->actionGeometry(leiste->actions().first());
    for (QAction* eintrag : leiste->actions()) {
        const QRect feld = leiste->actionGeometry(eintrag);
        QVERIFY2(leiste->rect().contains(feld), qPrintable(eintrag->text()));
        QCOMPARE(feld.top(), erste.top());
    }
    for (const QToolButton* knopf : leiste->findChildren<QToolButton*>())
        QVERIFY2(!knopf->isVisible(), qPrintable(knopf->objectName()));
}

void TstMenueleiste::uebenHaeltDieBefehleDerFenster() {
    Fenster f;
    QMenu* ueben = f.kind<QMenu>("Ueben1");
    QCOMPARE(texteIn(ueben->actions()),
             (QStringList{"&Rechenweg", "&Mein Rechenweg", "&Arbeitsblatt als PDF…", "—",
                          "Auf&gabenblatt…", "Aufgabe auf&s Blatt", "—", "&Lernstand…", "—",
                          "&Weitere Aufgaben…"}));
    QStringList tasten;
    for (const QAction* befehl : ueben->actions()) {
        if (befehl->isSeparator()) continue;
        QStringList seine;
        for (const QKeySequence& taste : befehl->shortcuts()) seine << taste.toString();
        tasten << seine.join(" ");
    }
    QCOMPARE(tasten, (QStringList{"F2 Alt+R", "Alt+M", "Alt+A", "Ctrl+B Alt+G",
                                  "Ctrl+Shift+B Alt+S", "Alt+L", "Ctrl+M"}));
}

// Every Alt+letter and every key of a command in the main window does one
// thing only, and so does every letter inside the menu "Üben".
void TstMenueleiste::tastenSindEindeutig() {
    Fenster f;
    std::map<QString, QString> vergeben;  // key → what it belongs to
    QStringList doppelt;
    const auto nimm = [&](const QKeySequence& taste, const QString& wer) {
        if (taste.isEmpty()) return;
        const auto [stelle, neu] = vergeben.emplace(taste.toString(), wer);
        if (!neu) doppelt << taste.toString() + ": " + stelle->second + ", " + wer;
    };
    for (QAction* titel : f.form.menuBar()->actions())
        nimm(QKeySequence::mnemonic(titel->text()), titel->text());
    for (QAction* befehl : f.form.findChildren<QAction*>())
        for (const QKeySequence& taste : befehl->shortcuts()) nimm(taste, befehl->text());
    for (const QAbstractButton* knopf : f.form.findChildren<QAbstractButton*>())
        nimm(QKeySequence::mnemonic(knopf->text()), knopf->objectName());
    for (const QLabel* schild : f.form.findChildren<QLabel*>())
        nimm(QKeySequence::mnemonic(schild->text()), schild->objectName());
    for (const QGroupBox* kasten : f.form.findChildren<QGroupBox*>())
        nimm(QKeySequence::mnemonic(kasten->title()), kasten->objectName());
    QVERIFY(vergeben.count(QStringLiteral("Alt+M")) == 1);

    std::map<QString, QString> buchstaben;
    for (const QAction* befehl : f.kind<QMenu>("Ueben1")->actions()) {
        const QKeySequence taste = QKeySequence::mnemonic(befehl->text());
        if (befehl->isSeparator()) continue;
        QVERIFY2(!taste.isEmpty(), qPrintable(befehl->text()));
        const auto [stelle, neu] = buchstaben.emplace(taste.toString(), befehl->text());
        if (!neu) doppelt << taste.toString() + ": " + stelle->second + ", " + befehl->text();
    }
    QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join("; ")));
}

// Each way of giving the command, with the keyboard in the term panel, far
// from the panel the window starts in.
void TstMenueleiste::befehlOeffnetSeinFenster_data() {
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QString>("weg");
    for (const char* befehl : {"Rechenweg1", "MeinRechenweg1", "Aufgabenblatt1",
                               "AufgabeAufsBlatt1", "Lernstand1", "WeitereAufgaben1"}) {
        QTest::addRow("%s, Maus", befehl) << befehl << "Maus";
        QTest::addRow("%s, Alt+Ü und Buchstabe", befehl) << befehl << "Buchstabe";
        if (QString::fromLatin1(befehl) != "Lernstand1")
            QTest::addRow("%s, Taste", befehl) << befehl << "Taste";
        if (QString::fromLatin1(befehl) != "MeinRechenweg1" &&
            QString::fromLatin1(befehl) != "WeitereAufgaben1")
            QTest::addRow("%s, Alt und Buchstabe wie in der alten Leiste", befehl)
                << befehl << "AlteTaste";
    }
}

void TstMenueleiste::befehlOeffnetSeinFenster() {
    QFETCH(QString, befehl);
    QFETCH(QString, weg);
    Fenster f;
    QVERIFY(f.zeigeAktiv());
    auto* aktion = f.kind<QAction>(befehl);
    klicke(f.kind("eTerm"));
    tippe(f.kind("eTerm"), "1+2");
    if (weg == "Maus") {
        klickeBefehl(f.form, aktion);
    } else if (weg == "Buchstabe") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Udiaeresis, Qt::AltModifier);
        QMenu* ueben = f.kind<QMenu>("Ueben1");
        QVERIFY(QTest::qWaitForWindowExposed(ueben));
        const QKeySequence buchstabe = QKeySequence::mnemonic(aktion->text());
        QTest::keyClick(ueben, Qt::Key(buchstabe[0].key()));
    } else if (weg == "AlteTaste") {
        const QKeySequence buchstabe = QKeySequence::mnemonic(aktion->text());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(buchstabe[0].key()), Qt::AltModifier);
    } else {
        const QKeyCombination taste = aktion->shortcut()[0];
        QTest::keyClick(QApplication::focusWidget(), taste.key(), taste.keyboardModifiers());
    }
    QTRY_VERIFY(offenesFenster(f.form, befehl)->isVisible());
    QVERIFY(QApplication::activePopupWidget() == nullptr);

    if (befehl == "Rechenweg1") {
        QCOMPARE(f.form.rechenwegFenster().windowTitle(),
                 QStringLiteral("Rechenweg – Vier Grundrechenarten gemischt"));
    } else if (befehl == "MeinRechenweg1") {
        QTRY_COMPARE(QApplication::focusWidget()->objectName(),
                     QStringLiteral("MeinRechenwegFeld"));
    } else if (befehl == "AufgabeAufsBlatt1") {
        QCOMPARE(f.form.blattFenster().blatt().zeilen().size(), std::size_t{1});
    } else if (befehl == "Aufgabenblatt1") {
        QVERIFY(f.form.blattFenster().blatt().zeilen().empty());
    } else if (befehl == "WeitereAufgaben1") {
        QCOMPARE(f.form.weitereAufgaben().windowTitle(), QStringLiteral("Weitere Aufgaben"));
        QTRY_COMPARE(QApplication::focusWidget()->window(), &f.form.weitereAufgaben());
    }
}

int main(int argc, char** argv) {
    QTemporaryFile bildschirm;
    richteTestbildschirmEin(bildschirm, 1920, 1080);
    QStandardPaths::setTestModeEnabled(true);
    QApplication anwendung(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuotanoTest"));
    // Settings of their own for each scale, whose runs go at once.
    QCoreApplication::setApplicationName(QStringLiteral("tst_menueleiste_") +
                                         QString::fromLatin1(qgetenv("QT_SCALE_FACTOR")));
    TstMenueleiste test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_menueleiste.moc"
