#pragma once

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include "Fenster.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

using Texte = QList<QPair<QString, QString>>;  // field name, text typed

// The Rechenweg window worked as a pupil does: the task typed in the main
// window, the answer in the Rechenweg window, with the keyboard and the mouse.
struct Bedienung : Fenster {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }
    RechenwegAnsicht& ansicht() { return rechenweg().ansicht(); }

    QScrollArea& rolle() {
        auto* gefunden = rechenweg().findChild<QScrollArea*>();
        QTEST_ASSERT(gefunden != nullptr);
        return *gefunden;
    }

    // Types the task, opens the window with F2 (at `groesse` unless empty)
    // and turns to it.
    bool oeffne(const Texte& aufgabe, QSize groesse = {}) {
        form.show();
        aktiviere(form);
        for (const auto& [name, text] : aufgabe) {
            klicke(kind(name));
            tippe(kind(name), text);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        if (!QTest::qWaitForWindowExposed(&rechenweg())) return false;
        if (!groesse.isEmpty()) rechenweg().resize(groesse);
        aktiviere(rechenweg());
        return true;
    }

    QWidget* imRechenweg(const QString& zugaenglicherName) {
        for (QWidget* w : rechenweg().findChildren<QWidget*>()) {
            QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
            if (w->isVisible() && schnittstelle != nullptr &&
                schnittstelle->text(QAccessible::Name) == zugaenglicherName)
                return w;
        }
        return nullptr;
    }

    QLineEdit* antwortfeld(const QString& name) {
        auto* feld = qobject_cast<QLineEdit*>(imRechenweg("Dein Ergebnis: " + name));
        QTEST_ASSERT(feld != nullptr);
        return feld;
    }

    // Types the answer into its fields and presses Enter.
    void pruefe(const Texte& antwort) {
        for (const auto& [name, text] : antwort) {
            klicke(antwortfeld(name));
            tippe(antwortfeld(name), text);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QLabel* urteil() {
        auto* label = rechenweg().findChild<QLabel*>(QStringLiteral("Bewertung"));
        QTEST_ASSERT(label != nullptr);
        return label;
    }

    // The widget's rectangle in the coordinates of the visible area.
    QRect imSichtbaren(QWidget* w, QRect flaeche) {
        return QRect(w->mapTo(rolle().viewport(), flaeche.topLeft()), flaeche.size());
    }
};

// Saves a picture of the window when QUOTANO_BILDER names a folder.
inline void speichereBild(QWidget& fenster, const QString& name) {
    const QString ordner = qEnvironmentVariable("QUOTANO_BILDER");
    QString datei = name;
    datei.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (!ordner.isEmpty()) QTEST_ASSERT(fenster.grab().save(ordner + "/" + datei + ".png"));
}
