#include "ui/teilen/RechenwegTeilen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "ui/teilen/RechenwegDokument.h"
#include "ui/teilen/RechenwegKopieren.h"
#include "rechenweg/zeilenpruefung/Zeilenpruefung.h"

namespace {

QPushButton* knopf(QWidget& leiste, const QString& name, const QString& text,
                   const QString& hinweis) {
    auto* neu = new QPushButton(text, &leiste);
    neu->setObjectName(name);
    neu->setToolTip(hinweis);
    neu->setAutoDefault(true);
    leiste.layout()->addWidget(neu);
    return neu;
}

bool hatAuswahl(const QObject& objekt) {
    if (const auto* label = qobject_cast<const QLabel*>(&objekt)) return label->hasSelectedText();
    const auto* widget = qobject_cast<const QWidget*>(&objekt);
    return widget != nullptr &&
           !widget->inputMethodQuery(Qt::ImCurrentSelection).toString().isEmpty();
}

}  // namespace

RechenwegTeilen::RechenwegTeilen(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RechenwegTeilen"));
    auto* anordnung = new QHBoxLayout(this);
    QPushButton* kopieren =
        knopf(*this, QStringLiteral("bKopieren"), QStringLiteral("Kopieren"),
              QStringLiteral("Legt den Rechenweg als Text und als Tabelle in die Zwischenablage "
                             "(Strg+C)"));
    QPushButton* drucken = knopf(*this, QStringLiteral("bDrucken"), QStringLiteral("Drucken…"),
                                 QStringLiteral("Druckt den Rechenweg auf A4"));
    QPushButton* pdf = knopf(*this, QStringLiteral("bAlsPdf"), QStringLiteral("Als PDF speichern…"),
                             QStringLiteral("Speichert den Rechenweg als PDF-Datei"));
    anordnung->addStretch();
    setEnabled(false);

    connect(kopieren, &QPushButton::clicked, this, &RechenwegTeilen::kopiere);
    connect(drucken, &QPushButton::clicked, this,
            [this] { rechenwegDrucken(loesung_, window(), weg_.get()); });
    connect(pdf, &QPushButton::clicked, this,
            [this] { rechenwegAlsPdfSpeichern(loesung_, window(), weg_.get()); });

    auto* kurzwahl = new QShortcut(QKeySequence::Copy, this);
    kurzwahl->setContext(Qt::WindowShortcut);
    connect(kurzwahl, &QShortcut::activated, this, &RechenwegTeilen::kopiere);
    connect(qApp, &QApplication::focusChanged, this, &RechenwegTeilen::folgeFokus);
}

void RechenwegTeilen::zeige(const Rechenweg::Loesung& loesung) {
    loesung_ = loesung;
    weg_.reset();
    setEnabled(true);
}

void RechenwegTeilen::zeigeWeg(const Rechenweg::Wegurteil& weg) {
    weg_ = std::make_shared<const Rechenweg::Wegurteil>(weg);
}

void RechenwegTeilen::vergissWeg() { weg_.reset(); }

void RechenwegTeilen::kopiere() { kopiereRechenweg(loesung_, weg_.get()); }

// A text field claims Ctrl+C for itself even when nothing in it is
// selected, and a selectable label not even with a selection; the focused
// widget of this window is watched so that the claim stands exactly when it
// has a selection. The widgets named by the signal are not used: an earlier
// receiver of the same signal may have deleted them (a new panel rebuilds
// the answer fields, one of which had the focus).
void RechenwegTeilen::folgeFokus() {
    if (beobachtet_ != nullptr) beobachtet_->removeEventFilter(this);
    beobachtet_ = QApplication::focusWidget();
    if (beobachtet_ != nullptr && beobachtet_->window() == window())
        beobachtet_->installEventFilter(this);
    else
        beobachtet_ = nullptr;
}

bool RechenwegTeilen::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Copy)) {
        if (hatAuswahl(*objekt)) ereignis->accept();
        return true;
    }
    return QWidget::eventFilter(objekt, ereignis);
}
