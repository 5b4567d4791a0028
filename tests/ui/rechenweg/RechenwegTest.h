#pragma once

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QStringList>
#include <QTest>

#include "Fenster.h"
#include "rechenweg/loesung/Klartext.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

using Texte = QList<QPair<QString, QString>>;  // field name, text typed

// A main window shown on the test screen with its "Rechenweg" window.
struct RechenwegTest : Fenster {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }
    RechenwegAnsicht& ansicht() { return rechenweg().ansicht(); }

    // The lines drawn, as written, one after the other; a screen reader
    // gets as many, in spoken German.
    QString vorgelesen() {
        QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(&ansicht());
        QTEST_ASSERT(liste != nullptr);
        QTEST_ASSERT(liste->text(QAccessible::Name) == QStringLiteral("Rechenweg"));
        QTEST_ASSERT(liste->childCount() == ansicht().zeilenzahl());
        QStringList zeilen;
        for (int i = 0; i < ansicht().zeilenzahl(); ++i) {
            QTEST_ASSERT(liste->child(i)->text(QAccessible::Name) == ansicht().zeilenSprechtext(i));
            zeilen << ansicht().zeilenText(i);
        }
        return zeilen.join(QLatin1Char('\n'));
    }

    void oeffneMitF2() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTEST_ASSERT(rechenweg().isVisible());
    }

    void tippeAlle(const Texte& texte) {
        for (const auto& [name, text] : texte) {
            klicke(kind(name));
            tippe(kind(name), text);
        }
    }
};

// The solution as the library writes it, on an engine of its own.
inline QString erwartet(const Rechenweg::Aufgabe& aufgabe) {
    MeinParserXY_Math::TermEngine engine;
    return QString::fromStdString(Rechenweg::loesungAlsText(Rechenweg::loese(aufgabe, engine)));
}

// From the result line on: "Ergebnis: 0" and, where the main window's fields
// hold another form, the line that says so.
inline QString abErgebnis(const QString& text) {
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (qsizetype i = zeilen.size() - 1; i >= 0; --i)
        if (zeilen[i].startsWith(QStringLiteral("Ergebnis: ")) ||
            zeilen[i].startsWith(QStringLiteral("Kein Ergebnis: ")))
            return zeilen.mid(i).join(QLatin1Char('\n'));
    return {};
}

inline QImage bildVon(QWidget& widget) { return widget.grab().toImage(); }
