#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "Dialoge.h"
#include "Fenster.h"
#include "blatt/Aufgabenblatt.h"
#include "tests/ui/blatt/Blattbedienung.h"

inline Blatt::Aufgabenblatt kuerzen(const char* zaehler, const char* nenner) {
    Blatt::Aufgabenblatt blatt;
    blatt.fuegeHinzu({Rechenweg::Panel::Kuerzen, {zaehler, nenner}});
    return blatt;
}

struct Knopfwahl {
    Meldung meldung;
    QStringList knoepfe;
};

// Answers the coming message box with the button, noting what it showed.
inline void erwarteMeldung(Dialoge& dialoge, const QString& knopf, Knopfwahl* gezeigt = nullptr) {
    dialoge.erwarte<QMessageBox>([=](QMessageBox& box) {
        if (gezeigt) {
            gezeigt->meldung = liesAb(box);
            for (QAbstractButton* b : box.buttons()) gezeigt->knoepfe.append(b->text());
        }
        if (knopf == QStringLiteral("Escape"))
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            klickeKnopf(box, knopf);
    });
}

// The sheet window with a file in the recent list.
struct MitDatei : MitBlatt {
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("Blatt.quotano"));
    Dialoge dialoge;

    // "Zuletzt geöffnet", its first entry, by keys.
    void oeffneZuletzt() {
        taste(Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Z);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title() ==
                    QStringLiteral("&Zuletzt geöffnet"));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_1);
    }
};
