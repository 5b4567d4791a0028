#pragma once

#include <QGroupBox>
#include <optional>
#include <string>
#include <vector>

#include "engine/ByteCode.h"
#include "rechenweg/loesung/Aufgabe.h"

class Eingabezeile;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

// "Aufgabe eintippen": the kind of task chosen from a list, its fields laid
// out as the task is written (fractions stacked), read as its panel reads
// them; the term is typed as the book writes it ("1 1/2 + 3/4") and stored
// in the text the panel reads back, the other fields may have blanks
// around their text. The kinds of the window "Weitere Aufgaben" follow,
// a quantity typed in one field as that window takes it ("20 €"). "Aufs
// Blatt" or Enter in a field puts the task onto the sheet; a field that
// does not read, or a task without a result, is named below (for those
// kinds with the reason their window gives), and nothing is put on. The
// message's place stays free while there is none, so that the fields do
// not move when it comes or goes.
class Aufgabeneingabe : public QGroupBox {
    Q_OBJECT
public:
    explicit Aufgabeneingabe(MeinParserXY_Math::TermEngine& engine, QWidget* parent = nullptr);

    // The focus to the list of kinds.
    void beginne();

    // The message about the task last refused goes; the fields keep their
    // texts.
    void vergissFehler();

    // The list of kinds, the fields and the button, in the order Tab goes.
    std::vector<QWidget*> tabfolge() const;

signals:
    void aufgabeEingegeben(const Rechenweg::Aufgabe& aufgabe);
    // Another kind brought other fields.
    void felderGebaut();

private:
    void baueFelder();
    Eingabezeile* neuesFeld(const QString& name, int breite);
    QString feldname(int i) const;
    QWidget* bruch(int zaehler, int nenner, int breite = 64);
    void gemischteZahl(QHBoxLayout& anordnung, int ganze, int breite);
    void groesse(QHBoxLayout& anordnung, int i);
    QLabel* wort(const QString& text);
    void uebernimm();
    std::optional<std::string> weitereAblehnung(const Rechenweg::Aufgabe& aufgabe) const;
    std::optional<QString> schulterm() const;
    Rechenweg::Panel panel() const;

    MeinParserXY_Math::TermEngine& engine_;
    QComboBox* art_;
    QWidget* feldteil_ = nullptr;
    QHBoxLayout* zeile_;
    std::vector<Eingabezeile*> felder_;
    QPushButton* aufsBlatt_;
    QLabel* fehler_;
};
