#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "Dialoge.h"
#include "Fenster.h"
#include "blatt/Blattdatei.h"
#include "ui/blatt/Blattablage.h"

inline QByteArray alsDatei(const Blatt::Aufgabenblatt& blatt) {
    return QByteArray::fromStdString(Blatt::alsJson(blatt));
}

inline QString sicherungsordner() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Before each test: no settings, no data folder (nor a file in its place).
inline void raeumeAuf() {
    QSettings().clear();
    QDir ordner(sicherungsordner());
    if (QFileInfo(ordner.path()).isFile())
        QFile::remove(ordner.path());
    else
        ordner.removeRecursively();
}

// Two tasks with answers.
inline Blatt::Aufgabenblatt beispielblatt() {
    Blatt::Aufgabenblatt blatt;
    blatt.fuegeHinzu({Rechenweg::Panel::Addieren, {"1", "6", "1", "3"}});
    blatt.setzeAntwort(0, {{"", "1", "2"}});
    blatt.fuegeHinzu({Rechenweg::Panel::Kuerzen, {"12", "18"}});
    blatt.setzeAntwort(1, {{"", "2", "3"}});
    return blatt;
}

// A window with its sheet and its files, and a folder to keep them in.
struct Ablage {
    QTemporaryDir ordner;
    MeinParserXY_Math::TermEngine engine;
    QWidget fenster;
    Blatt::Aufgabenblatt blatt;
    Blattablage ablage{fenster, blatt, engine};
    Dialoge dialoge;

    // The copy is due 50 ms after a change, not a second as in the program.
    Ablage() {
        fenster.resize(400, 300);
        fenster.show();
        ablage.findChild<QTimer*>()->setInterval(50);
    }

    QString datei(const QString& name) const { return ordner.filePath(name); }

    // The pupil changes an answer (the same text again is no change).
    void aendere(const char* zaehler = "4") {
        blatt.setzeAntwort(1, {{"", zaehler, "6"}});
        ablage.blattGeaendert();
    }

    // Answers the coming file dialog: goes to the folder (its own unless
    // given) and types the name there key by key.
    void erwarteDateidialog(const QString& name, QString in = {}) {
        if (in.isEmpty()) in = ordner.path();
        dialoge.erwarte<QFileDialog>([=](QFileDialog& dialog) {
            dialog.setDirectory(in);
            auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            feld->setFocus();
            tippe(feld, name);
            QTest::keyClick(feld, Qt::Key_Return);
        });
    }

    // Notes the name and folder the coming file dialog proposes and cancels
    // it with Escape.
    void brecheDateidialogAb(QString& vorschlag, QString& verzeichnis) {
        dialoge.erwarte<QFileDialog>([&vorschlag, &verzeichnis](QFileDialog& dialog) {
            vorschlag = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            verzeichnis = dialog.directory().absolutePath();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    }

    // Answers the coming message box with the button, noting what it showed.
    void erwarteMeldung(const QString& knopf, Meldung* meldung = nullptr) {
        dialoge.erwarte<QMessageBox>([=](QMessageBox& box) {
            if (meldung) *meldung = liesAb(box);
            if (knopf == QStringLiteral("Escape"))
                QTest::keyClick(&box, Qt::Key_Escape);
            else
                klickeKnopf(box, knopf);
        });
    }

    // The sheet saved as "Blatt.quotano" through the dialog.
    bool speichereBeispiel() {
        blatt = beispielblatt();
        ablage.blattGeaendert();
        erwarteDateidialog(QStringLiteral("Blatt"));
        return ablage.speichere() && ablage.pfad() == datei(QStringLiteral("Blatt.quotano"));
    }
};
