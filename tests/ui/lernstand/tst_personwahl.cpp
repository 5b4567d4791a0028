#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "Fenster.h"
#include "Teststart.h"
#include "tests/ui/blatt/Blattbedienung.h"
#include "ui/gemeinsam/Personwahl.h"
#include "ui/lernstand/Lernspeicher.h"
#include "ui/rechenweg/RechenwegFenster.h"

namespace {

// Who each recorded answer is recorded for, oldest first.
QStringList fuerWen() {
    QStringList namen;
    for (const Lernstand::Eintrag& e : Lernspeicher().aufzeichnungen(QString()))
        namen << QString::fromStdString(e.profil);
    return namen;
}

Personwahl& personwahl(QWidget& fenster) {
    auto* wahl = fenster.findChild<Personwahl*>(QStringLiteral("Personwahl"));
    QTEST_ASSERT(wahl != nullptr && wahl->isVisible());
    return *wahl;
}

// Clicks the button and, in the menu it opens, the entry.
void waehle(Personwahl& wahl, const QString& eintrag) {
    QTimer::singleShot(0, &wahl, [eintrag] {
        QMenu* menue = nullptr;
        QTRY_VERIFY((menue = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
        for (QAction* aktion : menue->actions())
            if (aktion->text() == eintrag) {
                QTest::mouseClick(menue, Qt::LeftButton, {},
                                  menue->actionGeometry(aktion).center());
                return;
            }
        menue->close();
        QFAIL(qPrintable(QStringLiteral("no menu entry ") + eintrag));
    });
    klicke(&wahl);
}

// "Andere Person…" and the name typed into "Wer übt?".
void waehleNeu(Personwahl& wahl, const QString& name) {
    waehle(wahl, QStringLiteral("Andere Person…"));
    QInputDialog* frage = nullptr;
    QTRY_VERIFY((frage = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) !=
                nullptr);
    QCOMPARE(frage->windowTitle(), QStringLiteral("Wer übt?"));
    QTest::keyClicks(frage->focusWidget(), name);
    QTest::keyClick(frage->focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

}  // namespace

class TestPersonwahl : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QSettings().clear();
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    // The person changed in the Rechenweg window gets the next checked
    // answer; both windows show who practises now.
    void imRechenwegWechseln() {
        MitBlatt f;
        QVERIFY(f.zeigeAktiv());
        for (const auto& [name, text] :
             {std::pair{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}}) {
            klicke(f.kind(QString::fromLatin1(name)));
            tippe(f.kind(QString::fromLatin1(name)), QString::fromLatin1(text));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        RechenwegFenster& rechenweg = f.form.rechenwegFenster();
        QVERIFY(QTest::qWaitForWindowExposed(&rechenweg));
        aktiviere(rechenweg);
        Personwahl& wahl = personwahl(rechenweg);
        QCOMPARE(wahl.text(), QStringLiteral("Es übt: (ohne Namen) ▾"));
        QCOMPARE(wahl.accessibleName(), QStringLiteral("Es übt: (ohne Namen)"));

        waehleNeu(wahl, QStringLiteral("Anna"));
        QCOMPARE(wahl.text(), QStringLiteral("Es übt: Anna ▾"));
        aktiviere(rechenweg);
        QList<QLineEdit*> felder;
        for (QLineEdit* feld : rechenweg.findChildren<QLineEdit*>())
            if (feld->isVisible() && feld->accessibleName().startsWith("Dein Ergebnis: "))
                felder << feld;
        QCOMPARE(felder.size(), 3);
        klicke(felder[1]);
        tasten(QStringLiteral("2"));
        klicke(felder[2]);
        tasten(QStringLiteral("5"));
        taste(Qt::Key_Return);
        QCOMPARE(fuerWen(), QStringList({"Anna"}));

        // Back to practising without a name, from the menu.
        waehle(wahl, QStringLiteral("(ohne Namen)"));
        QCOMPARE(wahl.text(), QStringLiteral("Es übt: (ohne Namen) ▾"));
        aktiviere(rechenweg);
        klicke(felder[1]);
        taste(Qt::Key_Return);
        QCOMPARE(fuerWen(), QStringList({"Anna", "Ohne Namen"}));

        // The sheet shows the same person and changes it alike.
        aktiviere(f.form);
        QVERIFY(f.oeffneBlatt());
        Personwahl& aufDemBlatt = personwahl(f.blatt());
        QCOMPARE(aufDemBlatt.text(), QStringLiteral("Es übt: (ohne Namen) ▾"));
        waehle(aufDemBlatt, QStringLiteral("Anna"));
        QCOMPARE(aufDemBlatt.text(), QStringLiteral("Es übt: Anna ▾"));
        QCOMPARE(wahl.text(), QStringLiteral("Es übt: Anna ▾"));
        aktiviere(f.blatt());
        f.tippeAufgabe(0, {"6", "8"});
        klicke(f.zeile(0).felder()[1]);
        tasten(QStringLiteral("3"));
        taste(Qt::Key_Tab);
        tasten(QStringLiteral("4"));
        taste(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(fuerWen(), QStringList({"Anna", "Ohne Namen", "Anna"}));
    }
};

int main(int argc, char** argv) { return starteMitRechenweg<TestPersonwahl>(argc, argv); }

#include "tst_personwahl.moc"
