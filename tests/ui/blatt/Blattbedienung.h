#pragma once

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "Fenster.h"
#include "ui/blatt/BlattFenster.h"
#include "ui/blatt/BlattZeile.h"
#include "ui/blatt/Zeilenliste.h"
#include "ui/gemeinsam/Zahlenfeld.h"

inline QWidget* fokus() {
    QWidget* w = QApplication::focusWidget();
    QTEST_ASSERT(w != nullptr);
    return w;
}

inline void taste(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(fokus(), key, mods);
}

// Typed where the keyboard focus is, as a person types; "€" and "Ä" as the
// text of their key.
inline void tasten(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(fokus(), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, fokus(), static_cast<Qt::Key>(c.toUpper().unicode()),
                                QString(c), Qt::NoModifier);
    }
}

inline QString vorgelesen(QWidget* w, QAccessible::Text art) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
    QTEST_ASSERT(schnittstelle != nullptr);
    return schnittstelle->text(art);
}

// The main window with its sheet, the sheet shown and active.
struct MitBlatt : Fenster {
    BlattFenster& blatt() { return form.blattFenster(); }
    Zeilenliste& liste() { return *blatt().findChild<Zeilenliste*>(QStringLiteral("liste")); }
    BlattZeile& zeile(int i) { return liste().zeile(i); }

    bool oeffneBlatt() {
        if (!zeigeAktiv()) return false;
        QTest::keyClick(fokus(), Qt::Key_B, Qt::ControlModifier);
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &blatt(); });
    }

    // Ctrl+T, the kind chosen with the arrow keys, its fields typed with Tab
    // between them, Enter.
    void tippeAufgabe(int art, const QStringList& felder) {
        taste(Qt::Key_T, Qt::ControlModifier);
        QTEST_ASSERT(qobject_cast<QComboBox*>(fokus()) != nullptr);
        taste(Qt::Key_Home);
        for (int i = 0; i < art; ++i) taste(Qt::Key_Down);
        for (const QString& feld : felder) {
            taste(Qt::Key_Tab);
            tasten(feld);
        }
        taste(Qt::Key_Return);
    }

    QString zusammenfassung() {
        auto* zeile = blatt().findChild<QLabel*>(QStringLiteral("lZusammenfassung"));
        return zeile->isVisible() ? vorgelesen(zeile, QAccessible::Description) : QString();
    }
};
