#include "ui/rechenweg/Bildteil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/gemeinsam/Auswahlzugang.h"
#include "ui/rechenweg/BildAnsicht.h"

using Rechenweg::Bildform;

namespace {

const QString SchluesselZeigen = QStringLiteral("Rechenweg/bilderZeigen");
const QString SchluesselForm = QStringLiteral("Rechenweg/bildform");
// The picture never takes less than this much height while it is shown,
// nor more than the larger value, above which it scrolls.
constexpr int Mindesthoehe = 130;
constexpr int Hoechsthoehe = 320;

struct Formname {
    Bildform form;
    QString name;
};

const Formname Formen[] = {{Bildform::Balken, QStringLiteral("Balken")},
                           {Bildform::Kreis, QStringLiteral("Kreis")},
                           {Bildform::Zahlenstrahl, QStringLiteral("Zahlenstrahl")}};

}  // namespace

Bildteil::Bildteil(QWidget* parent)
    : QWidget(parent),
      zeigen_(new QCheckBox(QStringLiteral("Bilder zeigen"), this)),
      form_(new QComboBox(this)),
      rolle_(new QScrollArea(this)),
      bild_(new BildAnsicht) {
    setObjectName(QStringLiteral("Bildteil"));
    zeigen_->setObjectName(QStringLiteral("bilderZeigen"));
    zeigen_->setChecked(QSettings().value(SchluesselZeigen, true).toBool());
    form_->setObjectName(QStringLiteral("bildform"));
    richteAuswahlZugangEin();
    for (const Formname& f : Formen) form_->addItem(f.name);
    form_->setCurrentText(QSettings().value(SchluesselForm, Formen[0].name).toString());
    auto* formTitel = new QLabel(QStringLiteral("&Form:"), this);
    formTitel->setBuddy(form_);

    bild_->setObjectName(QStringLiteral("Bild"));
    rolle_->setObjectName(QStringLiteral("Bildrolle"));
    rolle_->setWidget(bild_);
    rolle_->setWidgetResizable(true);
    rolle_->setFrameShape(QFrame::NoFrame);
    rolle_->setFocusPolicy(Qt::NoFocus);
    rolle_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rolle_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(zeigen_);
    zeile->addSpacing(12);
    zeile->addWidget(formTitel);
    zeile->addWidget(form_);
    zeile->addStretch();
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(8, 4, 8, 4);
    anordnung->setSpacing(4);
    anordnung->addLayout(zeile);
    anordnung->addWidget(rolle_);

    const auto schalte = [this, formTitel](bool an) {
        rolle_->setVisible(an);
        form_->setEnabled(an);
        formTitel->setEnabled(an);
    };
    schalte(zeigen_->isChecked());
    connect(zeigen_, &QCheckBox::toggled, this, [this, schalte](bool an) {
        QSettings().setValue(SchluesselZeigen, an);
        schalte(an);
        emit einstellungGeaendert();
    });
    connect(form_, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        QSettings().setValue(SchluesselForm, name);
        emit einstellungGeaendert();
    });
}

std::vector<QWidget*> Bildteil::einstellungen() const { return {zeigen_, form_}; }

bool Bildteil::bilderAn() const { return zeigen_->isChecked(); }

Bildform Bildteil::form() const {
    for (const Formname& f : Formen)
        if (f.name == form_->currentText()) return f.form;
    return Bildform::Balken;
}

void Bildteil::zeige(const Rechenweg::Bild& bild) {
    bild_->zeige(bild);
    passeHoeheAn();
}

void Bildteil::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    passeHoeheAn();
}

// As high as the picture at the width there is, within the bounds above.
void Bildteil::passeHoeheAn() {
    const int breite =
        rolle_->viewport()->width() > 0 ? rolle_->viewport()->width() : rolle_->width();
    const int noetig = bild_->heightForWidth(breite);
    rolle_->setMinimumHeight(std::min(noetig, Mindesthoehe));
    rolle_->setMaximumHeight(std::min(noetig, Hoechsthoehe));
}
