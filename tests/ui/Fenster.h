#pragma once

#include <QtTest/qtestassert.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "engine/ByteCode.h"
#include "ui/hauptfenster/StatusLeiste.h"
#include "ui/hauptfenster/TForm1.h"

// A main window on its own engine, with the warning beep counted instead of
// sounded.
struct Fenster {
    MeinParserXY_Math::TermEngine engine;
    int pieptoene = 0;
    TForm1 form{engine, [this] { ++pieptoene; }};

    template <typename W = QLineEdit>
    W* kind(const QString& name) {
        W* gefunden = form.findChild<W*>(name);
        QTEST_ASSERT(gefunden != nullptr);
        return gefunden;
    }

    QString text(const QString& feldName) { return kind(feldName)->text(); }

    QString status(StatusLeiste::Panel panel) {
        return kind<StatusLeiste>(QStringLiteral("StatusBar"))->textIn(panel);
    }

    bool zeige() {
        form.show();
        return QTest::qWaitForWindowExposed(&form);
    }

    bool zeigeAktiv() {
        form.show();
        form.activateWindow();
        return QTest::qWaitForWindowActive(&form);
    }
};

// Clicks the visible point of the widget nearest to its centre, after
// checking that the widget is what lies there (the glyph "=" lies over part
// of the mixed-number panel's buttons).
inline void klicke(QWidget* ziel) {
    const QPoint mitte = ziel->rect().center();
    for (int abstand = 0; abstand <= mitte.y(); ++abstand) {
        for (const int dy : {-abstand, abstand}) {
            const QPoint punkt = mitte + QPoint(0, dy);
            if (ziel->window()->childAt(ziel->mapTo(ziel->window(), punkt)) == ziel) {
                QTest::mouseClick(ziel, Qt::LeftButton, {}, punkt);
                return;
            }
        }
    }
    QTEST_ASSERT(!"widget covered");
}

// The window a person clicks on to work in it. (A window counts as active
// for Qt Test also while a window of its own is.)
inline void aktiviere(QWidget& fenster) {
    fenster.activateWindow();
    QTEST_ASSERT(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fenster; }));
}

// Replaces the field's text key by key: select all, then type (or delete).
// A character beyond Latin-1, such as the minus sign "−", comes as a key
// that carries its text, as a keyboard layout sends it.
inline void tippe(QLineEdit* feld, const QString& text) {
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(feld, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() <= 0xFF)
            QTest::keyClick(feld, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces the field's text with one paste (Ctrl+V), so the field changes
// once.
inline void fuegeEin(QLineEdit* feld, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
}
