#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "Fenster.h"

using Panel = StatusLeiste::Panel;

class TstEingabezeile : public QObject {
    Q_OBJECT
private slots:
    void einfuegen_data();
    void einfuegen();
    void ohneFokusVomAnfang();
};

namespace {

enum class Weg { StrgV, UmschaltEinfg, Kontextmenue };

// Pastes the clipboard into the field over its whole text, as a person
// does: select all, then paste by keys or by the context menu.
bool fuegeEinPer(QLineEdit* feld, Weg weg) {
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    switch (weg) {
        case Weg::StrgV:
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
            return true;
        case Weg::UmschaltEinfg:
            QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier);
            return true;
        case Weg::Kontextmenue: {
            const QPoint mitte = feld->rect().center();
            QContextMenuEvent rechtsklick(QContextMenuEvent::Mouse, mitte,
                                          feld->mapToGlobal(mitte));
            QApplication::sendEvent(feld, &rechtsklick);
            auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menue == nullptr) return false;
            QAction* einfuegen = nullptr;
            for (QAction* aktion : menue->actions()) {
                if (aktion->text().startsWith(QLineEdit::tr("&Paste"))) einfuegen = aktion;
            }
            if (einfuegen == nullptr || !einfuegen->isEnabled()) return false;
            QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(einfuegen).center());
            return QApplication::activePopupWidget() == nullptr;
        }
    }
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(Weg)

void TstEingabezeile::einfuegen_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("ablage");
    QTest::addColumn<Weg>("weg");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ergebnisfeld");
    QTest::addColumn<QString>("ergebnis");

    QTest::newRow("5 LF, Strg+V") << "eAN2"
                                  << "5\n"
                                  << Weg::StrgV << "5"
                                  << "eAN3"
                                  << "5";
    QTest::newRow("5 CR LF, Strg+V") << "eAN2"
                                     << "5\r\n"
                                     << Weg::StrgV << "5"
                                     << "eAN3"
                                     << "5";
    QTest::newRow("5 LF, Umschalt+Einfg") << "eAN2"
                                          << "5\n"
                                          << Weg::UmschaltEinfg << "5"
                                          << "eAN3"
                                          << "5";
    QTest::newRow("5 CR LF, Kontextmenü") << "eAN2"
                                          << "5\r\n"
                                          << Weg::Kontextmenue << "5"
                                          << "eAN3"
                                          << "5";
    QTest::newRow("mehrere Zeilenenden") << "eAN2"
                                         << "5\n\r\n\r" << Weg::StrgV << "5"
                                         << "eAN3"
                                         << "5";
    QTest::newRow("Term, Zeilenende") << "eTerm"
                                      << "2*3\r\n"
                                      << Weg::StrgV << "2*3"
                                      << "e4TZ"
                                      << "6";
    QTest::newRow("Blank am Ende bleibt") << "eAN2"
                                          << "5 \n"
                                          << Weg::StrgV << "5 "
                                          << "eAN3" << QString();
    QTest::newRow("Zeilenumbruch innen bleibt") << "eAN2"
                                                << "5\n3" << Weg::StrgV << "5\n3"
                                                << "eAN3" << QString();
    QTest::newRow("Zeilenumbruch innen, Kontextmenü") << "eAN2"
                                                      << "5\n3\n"
                                                      << Weg::Kontextmenue << "5\n3"
                                                      << "eAN3" << QString();
}

// What is left of a paste is judged like typed characters: a blank or a
// line break after the 5 is an error at position 2.
void TstEingabezeile::einfuegen() {
    QFETCH(QString, feld);
    QFETCH(QString, ablage);
    QFETCH(Weg, weg);
    QFETCH(QString, text);
    QFETCH(QString, ergebnisfeld);
    QFETCH(QString, ergebnis);

    Fenster f;
    QVERIFY(f.zeige());
    QLineEdit* eingabe = f.kind(feld);
    QGuiApplication::clipboard()->setText(ablage);
    QVERIFY(fuegeEinPer(eingabe, weg));
    QCOMPARE(eingabe->text(), text);
    if (ergebnis.isEmpty()) {
        QCOMPARE(f.status(Panel::Ergebnis), QStringLiteral("Fehler!"));
        QCOMPARE(f.status(Panel::Meldung), QStringLiteral("Operator erwartet"));
        QCOMPARE(f.status(Panel::Position), QStringLiteral("Position 2"));
    } else {
        QCOMPARE(f.status(feld == QLatin1String("eTerm") ? Panel::Position : Panel::Ergebnis),
                 QStringLiteral("OK"));
        QCOMPARE(f.text(ergebnisfeld), ergebnis);
    }
}

// A term longer than the field scrolls while it is typed; leaving the field
// shows it from its first character.
void TstEingabezeile::ohneFokusVomAnfang() {
    Fenster f;
    QVERIFY(f.zeige());
    f.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.form));
    QLineEdit* term = f.kind(QStringLiteral("eTerm"));
    term->setFocus();
    QVERIFY(term->hasFocus());
    tippe(term, QStringLiteral("1+2+3+4+5+6+7+8+9+10+11+12+13+14+15+16+17+18+19+20+21+22+23"));
    const QPoint links(term->contentsRect().left() + 3, term->height() / 2);
    term->repaint();
    QVERIFY(term->cursorPositionAt(links) > 0);

    QTest::keyClick(term, Qt::Key_Tab);
    QVERIFY(!term->hasFocus());
    term->repaint();
    QCOMPARE(term->cursorPositionAt(links), 0);
}

QTEST_MAIN(TstEingabezeile)
#include "tst_eingabezeile.moc"
