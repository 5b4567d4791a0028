#pragma once

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include "Fenster.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"

using Texte = QList<QPair<QString, QString>>;  // field name, text typed

inline const Texte EinHalbPlusEinDrittel{
    {"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}};

// A main window with its "Rechenweg" window, worked as a pupil does: the
// task typed in the main window, the answer in the Rechenweg window.
struct Pruefung : Fenster {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }
    RechenwegAnsicht& ansicht() { return rechenweg().ansicht(); }

    void tippeAufgabe(const Texte& texte) {
        aktiviere(form);
        for (const auto& [name, text] : texte) {
            klicke(kind(name));
            tippe(kind(name), text);
        }
    }

    void oeffneMitF2() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        QTEST_ASSERT(rechenweg().isVisible());
        QTEST_ASSERT(QTest::qWaitForWindowExposed(&rechenweg()));
    }

    // The pupil turns to the Rechenweg window.
    void wechsleZumRechenweg() { aktiviere(rechenweg()); }

    template <typename W>
    W* imRechenweg(const QString& zugaenglicherName) {
        for (W* w : rechenweg().findChildren<W*>()) {
            QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
            if (schnittstelle != nullptr && w->isVisible() &&
                schnittstelle->text(QAccessible::Name) == zugaenglicherName)
                return w;
        }
        return nullptr;
    }

    QLineEdit* antwortfeld(const QString& name) {
        auto* feld = imRechenweg<QLineEdit>(QStringLiteral("Dein Ergebnis: ") + name);
        QTEST_ASSERT(feld != nullptr);
        return feld;
    }

    QStringList antwortfeldnamen() {
        QStringList namen;
        for (const char* name : {"ganze Zahl", "Zähler", "Nenner"}) {
            if (imRechenweg<QLineEdit>(QStringLiteral("Dein Ergebnis: ") + name)) namen << name;
        }
        return namen;
    }

    // Clicks into each field of the answer and types its text.
    void tippeAntwort(const Texte& texte) {
        for (const auto& [name, text] : texte) {
            klicke(antwortfeld(name));
            tippe(antwortfeld(name), text);
        }
    }

    QLabel* urteil() {
        QLabel* label = rechenweg().findChild<QLabel*>(QStringLiteral("Bewertung"));
        QTEST_ASSERT(label != nullptr && label->accessibleName() == QStringLiteral("Bewertung"));
        return label;
    }

    QString vorgelesen(QAccessible::Text art) {
        QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(urteil());
        QTEST_ASSERT(schnittstelle != nullptr);
        return schnittstelle->text(art);
    }

    // Saves a picture of the window when QUOTANO_BILDER names a folder.
    void speichereBild(const QString& name) {
        const QString ordner = qEnvironmentVariable("QUOTANO_BILDER");
        if (!ordner.isEmpty()) QTEST_ASSERT(rechenweg().grab().save(ordner + "/" + name + ".png"));
    }

    QCheckBox* erstNachPruefen() {
        auto* box = imRechenweg<QCheckBox>(QStringLiteral("Rechenweg erst nach dem Prüfen zeigen"));
        QTEST_ASSERT(box != nullptr);
        return box;
    }
};
