#pragma once

#include <QtTest/qtestassert.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

#include "engine/ByteCode.h"
#include "ui/StatusLeiste.h"
#include "ui/TForm1.h"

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
};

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
