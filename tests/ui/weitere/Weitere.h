#pragma once

#include <QtTest/qtestassert.h>

#include <QApplication>
#include <QTest>

#include "Fenster.h"
#include "Menue.h"
#include "ui/weitere/Ergebnisanzeige.h"
#include "ui/weitere/WeitereAufgabenFenster.h"

using Rechenweg::Panel;

// A main window with its window "Weitere Aufgaben", opened from the menu
// with the mouse, worked as a pupil does.
struct Weitere : Fenster {
    WeitereAufgabenFenster& weitere() { return form.weitereAufgaben(); }

    void oeffne() {
        QTEST_ASSERT(zeigeAktiv());
        klickeBefehl(form, "WeitereAufgaben1");
        QTEST_ASSERT(QTest::qWaitForWindowExposed(&weitere()));
        aktiviere(weitere());
    }

    QLineEdit* feld(Panel panel, std::size_t stelle) {
        return weitere().eingaben(panel).at(stelle);
    }

    // Clicks into the field of the task and types its text key by key.
    void tippeIn(Panel panel, std::size_t stelle, const QString& text) {
        klicke(feld(panel, stelle));
        tippe(feld(panel, stelle), text);
    }

    // The result shown, or "!" with the reason.
    QString ergebnis(Panel panel) {
        const Ergebnisanzeige& anzeige = weitere().ergebnis(panel);
        return anzeige.zeigtGrund() ? QStringLiteral("!") + anzeige.text() : anzeige.text();
    }
};

// One key as a keyboard layout sends it: a character beyond Latin-1, such
// as "€", comes as a key that carries its text.
inline void tippeZeichen(QWidget* feld, QChar c) {
    if (c.unicode() <= 0xFF)
        QTest::keyClick(feld, c.toLatin1());
    else
        QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
