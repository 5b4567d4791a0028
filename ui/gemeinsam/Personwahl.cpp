#include "ui/gemeinsam/Personwahl.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QMenu>

Personwahl::Personwahl(std::function<QStringList()> personen, QWidget* eltern)
    : QToolButton(eltern), personen_(std::move(personen)) {
    setObjectName(QStringLiteral("Personwahl"));
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The text ends in "▾"; the style's own arrow would cover its last letter.
    setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    auto* menue = new QMenu(this);
    connect(menue, &QMenu::aboutToShow, this, &Personwahl::fuelleMenue);
    setMenu(menue);
    zeige(QString());
}

QString Personwahl::anzeige(const QString& person) {
    return person.isEmpty() ? QStringLiteral("(ohne Namen)") : person;
}

void Personwahl::zeige(const QString& person) {
    person_ = person;
    // A long name is cut short on the button; the tooltip holds it whole.
    const QString name = fontMetrics().elidedText(anzeige(person), Qt::ElideRight,
                                                  fontMetrics().averageCharWidth() * 16);
    setText(QStringLiteral("Es übt: ") + name + QStringLiteral(" ▾"));
    setAccessibleName(QStringLiteral("Es übt: ") + anzeige(person));
    setToolTip(QStringLiteral("Die geprüften Antworten kommen in den Lernstand von „%1“. "
                              "Ein Klick wählt, wer übt.")
                   .arg(anzeige(person)));
}

void Personwahl::fuelleMenue() {
    QMenu& menue = *menu();
    menue.clear();
    QStringList personen = personen_();
    personen.removeAll(QString());
    // Practising without a name is always offered, after the names.
    personen.append(QString());
    for (const QString& person : personen) {
        QAction* wahl = menue.addAction(anzeige(person));
        wahl->setCheckable(true);
        wahl->setChecked(person == person_);
        connect(wahl, &QAction::triggered, this, [this, person] { emit gewaehlt(person); });
    }
    menue.addSeparator();
    connect(menue.addAction(QStringLiteral("Andere Person…")), &QAction::triggered, this,
            &Personwahl::frageNachName);
}

void Personwahl::frageNachName() {
    auto* frage = new QInputDialog(window());
    frage->setWindowTitle(QStringLiteral("Wer übt?"));
    frage->setLabelText(QStringLiteral("Name:"));
    frage->setAttribute(Qt::WA_DeleteOnClose);
    connect(frage, &QInputDialog::textValueSelected, this, [this](const QString& name) {
        if (!name.trimmed().isEmpty()) emit gewaehlt(name.trimmed());
    });
    frage->open();
}
