#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <utility>

#include "Fenster.h"
#include "rechenweg/loesung/Loeser.h"
#include "ui/rechenweg/RechenwegAnsicht.h"
#include "ui/rechenweg/RechenwegFenster.h"
#include "ui/rechenweg/Sprecher.h"
#include "ui/rechenweg/Vorleser.h"

// Records what it is asked to say, starts to sound at once unless it is
// mute, and finishes a text when told to.
class Aufnahme : public Sprecher {
public:
    explicit Aufnahme(QString hindernis = {}) : hindernis_(std::move(hindernis)) {}

    QString hindernis() const override { return hindernis_; }
    void sage(const QString& text) override {
        gesagt.append(text);
        if (!stumm) emit begonnen();
    }
    void halt() override { ++angehalten; }

    void fertigGesprochen() { emit fertig(); }
    void stoere(const QString& grund) {
        hindernis_ = grund;
        emit hindernisGeaendert();
    }

    QStringList gesagt;
    int angehalten = 0;
    bool stumm = false;

private:
    QString hindernis_;
};

struct Vorlesen : Fenster {
    Aufnahme* aufnahme = nullptr;

    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }
    RechenwegAnsicht& ansicht() { return rechenweg().ansicht(); }
    QToolButton* knopf() { return rechenweg().findChild<QToolButton*>("bVorlesen"); }

    // Types 1/2 + 1/3 in the main window, opens the Rechenweg window with
    // F2 and gives it the recording voice.
    bool oeffne(QString hindernis = {}) {
        form.show();
        aktiviere(form);
        for (const auto& [name, text] :
             {std::pair{"eAZ1", "1"}, {"eAN1", "2"}, {"eAZ2", "1"}, {"eAN2", "3"}}) {
            klicke(kind(name));
            tippe(kind(name), text);
        }
        auto neu = std::make_unique<Aufnahme>(std::move(hindernis));
        aufnahme = neu.get();
        rechenweg().vorleser().setzeSprecher(std::move(neu));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        if (!QTest::qWaitForWindowExposed(&rechenweg())) return false;
        aktiviere(rechenweg());
        return true;
    }

    // The pupil's answer typed and checked.
    void pruefe(const QString& zaehler, const QString& nenner) {
        for (const auto& [name, text] : {std::pair{"Zähler", zaehler}, {"Nenner", nenner}}) {
            QLineEdit* feld = nullptr;
            for (QLineEdit* w : rechenweg().findChildren<QLineEdit*>())
                if (w->accessibleName() == QStringLiteral("Dein Ergebnis: ") + name) feld = w;
            QTEST_ASSERT(feld != nullptr);
            klicke(feld);
            tippe(feld, text);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    void druecke(Qt::Key taste) { QTest::keyClick(QApplication::focusWidget(), taste); }

    Rechenweg::Loesung loesung() {
        MeinParserXY_Math::TermEngine eigene;
        return Rechenweg::loese(form.aufgabe(Rechenweg::Panel::Addieren), eigene);
    }
};
