#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

#include "blatt/Uebungsvorgabe.h"

class QCheckBox;

namespace Ui {
class UebungsblattDialog;
}

// "Neues Übungsblatt": the kinds of tasks, the level, the number of tasks
// and the sheet's number, from which the sheet is generated.
class UebungsblattDialog : public QDialog {
    Q_OBJECT
public:
    UebungsblattDialog(const Blatt::Uebungsvorgabe& vorschlag, QWidget* eltern = nullptr);
    ~UebungsblattDialog() override;

    // Always istGueltig while "Erstellen" is enabled.
    Blatt::Uebungsvorgabe vorgabe() const;

private:
    void zieheNeueNummer();
    void pruefeAuswahl();

    std::unique_ptr<Ui::UebungsblattDialog> ui_;
    // One box per Rechenweg::Panel, in the enum's order.
    std::array<QCheckBox*, static_cast<std::size_t>(Rechenweg::Panel::AnteilVonGroesse) + 1>
        arten_{};
};

// Shows the dialog; nothing when cancelled.
std::optional<Blatt::Uebungsvorgabe> frageUebungsvorgabe(const Blatt::Uebungsvorgabe& vorschlag,
                                                         QWidget* eltern);
