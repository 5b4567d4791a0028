#include "ui/rechenweg/Vorleseknopf.h"

#include <QActionGroup>
#include <QMenu>
#include <QToolTip>

#include "ui/gemeinsam/Vorleseart.h"
#include "ui/rechenweg/Vorleser.h"

namespace {

const QString Vorlesen = QStringLiteral("Vorlesen");
const QString Anhalten = QStringLiteral("Anhalten");
constexpr int Meldezeit = 10000;

struct Wahl {
    Rechenweg::Sprechweise weise;
    const char* text;
};

constexpr Wahl Wahlen[] = {
    {Rechenweg::Sprechweise::Schule, "Brüche wie in der Schule vorlesen (drei Viertel)"},
    {Rechenweg::Sprechweise::Durch, "Brüche mit „durch“ vorlesen (drei durch vier)"},
    {Rechenweg::Sprechweise::Ziffern,
     "Zähler und Nenner Ziffer für Ziffer (Zähler drei, Nenner vier)"},
};

}  // namespace

Vorleseknopf::Vorleseknopf(Vorleser& vorleser, Vorleseart& art, QWidget* parent)
    : QToolButton(parent), vorleser_(vorleser), art_(art) {
    setObjectName(QStringLiteral("bVorlesen"));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setPopupMode(QToolButton::MenuButtonPopup);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(Vorlesen);
    // As wide for "Anhalten" as for "Vorlesen", so that nothing moves.
    setText(Anhalten);
    const int breite = sizeHint().width();
    setText(Vorlesen);
    setMinimumWidth(std::max(breite, sizeHint().width()));
    richteMenueEin();
    connect(this, &QToolButton::clicked, this, &Vorleseknopf::betaetige);
    connect(&vorleser_, &Vorleser::beendet, this, &Vorleseknopf::aktualisiere);
    connect(&vorleser_, &Vorleser::zeileBegonnen, this, &Vorleseknopf::aktualisiere);
    connect(&vorleser_, &Vorleser::hindernisGeaendert, this, &Vorleseknopf::aktualisiere);
    connect(&vorleser_, &Vorleser::gescheitert, this, &Vorleseknopf::meldeAbbruch);
    aktualisiere();
}

void Vorleseknopf::betaetige() {
    if (!isEnabled()) return;
    if (vorleser_.liest()) {
        vorleser_.halt();
    } else {
        emit vorlesenGewuenscht();
    }
    aktualisiere();
}

void Vorleseknopf::richteMenueEin() {
    auto* menue = new QMenu(this);
    auto* gruppe = new QActionGroup(menue);
    for (const Wahl& wahl : Wahlen) {
        QAction* aktion = menue->addAction(QString::fromUtf8(wahl.text));
        aktion->setCheckable(true);
        aktion->setChecked(art_.weise() == wahl.weise);
        gruppe->addAction(aktion);
        const Rechenweg::Sprechweise weise = wahl.weise;
        connect(aktion, &QAction::triggered, this, [this, weise] { art_.setze(weise); });
    }
    setMenu(menue);
}

void Vorleseknopf::aktualisiere() {
    const QString hindernis = vorleser_.hindernis();
    setEnabled(hindernis.isEmpty());
    const bool liest = vorleser_.liest();
    setText(liest ? Anhalten : Vorlesen);
    setAccessibleName(liest ? QStringLiteral("Vorlesen anhalten") : Vorlesen);
    setAccessibleDescription(hindernis);
    if (!hindernis.isEmpty()) {
        setToolTip(hindernis);
    } else if (liest) {
        setToolTip(QStringLiteral("Hält das Vorlesen an (F3 oder Esc)"));
    } else {
        setToolTip(QStringLiteral("Liest die Aufgabe, den Rechenweg und die Bewertung vor (F3)"));
    }
}

void Vorleseknopf::meldeAbbruch() {
    QToolTip::showText(mapToGlobal(QPoint(0, height())), vorleser_.hindernis(), this, {},
                       Meldezeit);
}
