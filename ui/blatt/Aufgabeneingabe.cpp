#include "ui/blatt/Aufgabeneingabe.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blatt/Feldpruefung.h"
#include "rechenweg/loesung/Eingabefehlertext.h"
#include "rechenweg/loesung/Felder.h"
#include "rechenweg/loesung/Ergebnis.h"
#include "rechenweg/loesung/Loeser.h"
#include "rechenweg/schreibweise/Termtext.h"
#include "ui/blatt/Aufgabenart.h"
#include "ui/gemeinsam/Bruchstrich.h"
#include "ui/gemeinsam/Eingabezeile.h"
#include "ui/gemeinsam/FeldText.h"

using Rechenweg::Panel;

namespace {

constexpr int Feldbreite = 64;
// The six fractions to order stand in two lines.
constexpr int Ordnungsbreite = 44;
constexpr int Ganzebreite = 36;
constexpr int Groessenbreite = 110;
constexpr int Termbreite = 120;  // at least; it takes the room the bar has
// Lines of the message kept free, enough for most messages at the window's
// usual widths.
constexpr int ReservierteZeilen = 2;

QString rechenzeichen(Panel panel) {
    switch (panel) {
        case Panel::Addieren:
            return QStringLiteral("+");
        case Panel::Subtrahieren:
            return QStringLiteral("−");
        case Panel::Multiplizieren:
            return QStringLiteral("·");
        case Panel::Dividieren:
            return QStringLiteral(":");
        default:
            return {};
    }
}

}  // namespace

Aufgabeneingabe::Aufgabeneingabe(MeinParserXY_Math::TermEngine& engine, QWidget* parent)
    : QGroupBox(QStringLiteral("Aufgabe eintippen"), parent),
      engine_(engine),
      art_(new QComboBox(this)),
      zeile_(new QHBoxLayout),
      aufsBlatt_(new QPushButton(QStringLiteral("Aufs Blatt"), this)),
      fehler_(new QLabel(this)) {
    setObjectName(QStringLiteral("Aufgabeneingabe"));
    art_->setObjectName(QStringLiteral("cbAufgabenart"));
    art_->setAccessibleName(QStringLiteral("Art der Aufgabe"));
    for (const Panel panel : Rechenweg::AllePanels)
        art_->addItem(aufgabenartName(panel), static_cast<int>(panel));
    for (const Panel panel : Rechenweg::WeiterePanels)
        art_->addItem(aufgabenartName(panel), static_cast<int>(panel));
    aufsBlatt_->setObjectName(QStringLiteral("bAufsBlatt"));
    aufsBlatt_->setAutoDefault(true);
    fehler_->setObjectName(QStringLiteral("lEingabefehler"));
    fehler_->setAccessibleName(QStringLiteral("Fehler in der Aufgabe"));
    fehler_->setWordWrap(true);
    fehler_->setTextFormat(Qt::PlainText);
    QSizePolicy platz = fehler_->sizePolicy();
    platz.setRetainSizeWhenHidden(true);
    fehler_->setSizePolicy(platz);
    fehler_->setMinimumHeight(ReservierteZeilen * fehler_->fontMetrics().lineSpacing());
    fehler_->hide();

    zeile_->addWidget(art_);
    zeile_->addSpacing(8);
    zeile_->addStretch(1);
    zeile_->addWidget(aufsBlatt_);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(zeile_);
    anordnung->addWidget(fehler_);

    connect(art_, &QComboBox::currentIndexChanged, this, &Aufgabeneingabe::baueFelder);
    connect(aufsBlatt_, &QPushButton::clicked, this, &Aufgabeneingabe::uebernimm);
    baueFelder();
}

void Aufgabeneingabe::vergissFehler() {
    fehler_->hide();
    fehler_->clear();
}

void Aufgabeneingabe::beginne() { art_->setFocus(Qt::ShortcutFocusReason); }

// The kind is read from the entry's data, not from its position in the list.
Panel Aufgabeneingabe::panel() const { return static_cast<Panel>(art_->currentData().toInt()); }

Eingabezeile* Aufgabeneingabe::neuesFeld(const QString& name, int breite) {
    auto* feld = new Eingabezeile(feldteil_);
    feld->setAccessibleName(name);
    feld->setToolTip(name);
    feld->setFixedWidth(breite);
    connect(feld, &QLineEdit::returnPressed, this, &Aufgabeneingabe::uebernimm);
    connect(feld, &QLineEdit::textEdited, this, &Aufgabeneingabe::vergissFehler);
    felder_.push_back(feld);
    return feld;
}

QString Aufgabeneingabe::feldname(int i) const {
    const Panel p = panel();
    if (Rechenweg::istGroessenaufgabe(p))
        return QString::fromUtf8(Blatt::groessenfeldname(p, static_cast<std::size_t>(i)));
    const std::span<const Rechenweg::Feld> namen = Rechenweg::aufgabenfelder(p);
    return QString::fromUtf8(
        namen[static_cast<std::size_t>(i)].name.data(),
        static_cast<qsizetype>(namen[static_cast<std::size_t>(i)].name.size()));
}

// Fields `zaehler` and `nenner` of the panel's list stacked over a bar.
QWidget* Aufgabeneingabe::bruch(int zaehler, int nenner, int breite) {
    auto* teil = new QWidget(feldteil_);
    auto* gitter = new QVBoxLayout(teil);
    gitter->setContentsMargins(0, 0, 0, 0);
    gitter->setSpacing(2);
    gitter->addWidget(neuesFeld(feldname(zaehler), breite));
    auto* strich = new QFrame(teil);
    strich->setFrameShape(QFrame::NoFrame);
    strich->setFixedSize(breite, 2);
    strich->setBackgroundRole(QPalette::WindowText);
    strich->setAutoFillBackground(true);
    richteBruchstrichEin(*strich);
    gitter->addWidget(strich);
    gitter->addWidget(neuesFeld(feldname(nenner), breite));
    return teil;
}

// The whole number `ganze` of the panel's list before the fraction after it.
void Aufgabeneingabe::gemischteZahl(QHBoxLayout& anordnung, int ganze, int breite) {
    anordnung.addWidget(neuesFeld(feldname(ganze), Ganzebreite));
    anordnung.addWidget(bruch(ganze + 1, ganze + 2, breite));
}

// The quantity field i of the panel's list, as wide as "1 1/2 h" needs.
void Aufgabeneingabe::groesse(QHBoxLayout& anordnung, int i) {
    anordnung.addWidget(neuesFeld(feldname(i), Groessenbreite));
}

QLabel* Aufgabeneingabe::wort(const QString& text) { return new QLabel(text, feldteil_); }

void Aufgabeneingabe::baueFelder() {
    delete feldteil_;
    felder_.clear();
    vergissFehler();
    feldteil_ = new QWidget(this);
    auto* anordnung = new QHBoxLayout(feldteil_);
    anordnung->setContentsMargins(0, 0, 0, 0);
    const Panel p = panel();
    switch (p) {
        case Panel::Term: {
            Eingabezeile* term = neuesFeld(QStringLiteral("Term"), Termbreite);
            term->setMinimumWidth(Termbreite);
            term->setMaximumWidth(QWIDGETSIZE_MAX);
            term->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            anordnung->addWidget(term);
            break;
        }
        case Panel::Kuerzen:
        case Panel::BruchZuGemischt:
            anordnung->addWidget(bruch(0, 1));
            break;
        case Panel::Erweitern:
            anordnung->addWidget(bruch(0, 1));
            anordnung->addWidget(new QLabel(QStringLiteral("auf den Nenner"), feldteil_));
            anordnung->addWidget(neuesFeld(QStringLiteral("Neuer Nenner"), Feldbreite));
            break;
        case Panel::GemischtZuBruch:
            anordnung->addWidget(neuesFeld(QStringLiteral("Ganze"), Feldbreite));
            anordnung->addWidget(bruch(1, 2));
            break;
        case Panel::Vergleichen:
            gemischteZahl(*anordnung, 0, Feldbreite);
            anordnung->addWidget(wort(QStringLiteral("und")));
            gemischteZahl(*anordnung, 3, Feldbreite);
            break;
        case Panel::Ordnen: {
            // Three fractions a line, so that the sheet keeps its width.
            auto* zeilen = new QVBoxLayout;
            for (int reihe = 0; reihe < 2; ++reihe) {
                auto* zeile = new QHBoxLayout;
                for (int i = 3 * reihe; i < 3 * reihe + 3; ++i) {
                    gemischteZahl(*zeile, 3 * i, Ordnungsbreite);
                    if (i < 5) zeile->addWidget(wort(QStringLiteral(";")));
                }
                zeile->addStretch(1);
                zeilen->addLayout(zeile);
            }
            anordnung->addLayout(zeilen);
            break;
        }
        case Panel::TeilVonGroesse:
            anordnung->addWidget(bruch(0, 1));
            anordnung->addWidget(wort(QStringLiteral("von")));
            groesse(*anordnung, 2);
            break;
        case Panel::GanzesAusTeil:
            groesse(*anordnung, 0);
            anordnung->addWidget(wort(QStringLiteral("sind")));
            anordnung->addWidget(bruch(1, 2));
            anordnung->addWidget(wort(QStringLiteral("des Ganzen")));
            break;
        case Panel::AnteilVonGroesse:
            groesse(*anordnung, 0);
            anordnung->addWidget(wort(QStringLiteral("von")));
            groesse(*anordnung, 1);
            break;
        default:
            anordnung->addWidget(bruch(0, 1));
            anordnung->addWidget(new QLabel(rechenzeichen(p), feldteil_));
            anordnung->addWidget(bruch(2, 3));
            break;
    }
    zeile_->insertWidget(2, feldteil_, p == Panel::Term ? 1 : 0);
    // At once, not when the layout gets round to it: the next key may be Tab.
    feldteil_->show();
    emit felderGebaut();
}

std::vector<QWidget*> Aufgabeneingabe::tabfolge() const {
    std::vector<QWidget*> folge{art_};
    folge.insert(folge.end(), felder_.begin(), felder_.end());
    folge.push_back(aufsBlatt_);
    return folge;
}

// The term as the book writes it: blanks, mixed numbers, "−" and ":". A
// term with letters (x, y, abs) and an empty field are read as the panel
// reads them.
std::optional<QString> Aufgabeneingabe::schulterm() const {
    if (panel() != Panel::Term || felder_.size() != 1) return std::nullopt;
    const QString text = felder_.front()->text();
    if (text.trimmed().isEmpty()) return std::nullopt;
    for (const QChar c : text)
        if (c.isLetter()) return std::nullopt;
    return text;
}

// A task of the window "Weitere Aufgaben" without a result is refused with
// the reason that window shows for it; one with a result must also read as
// a sheet file reads it.
std::optional<std::string> Aufgabeneingabe::weitereAblehnung(
    const Rechenweg::Aufgabe& aufgabe) const {
    const Rechenweg::Loesung loesung = Rechenweg::loese(aufgabe, engine_);
    if (!loesung.hatErgebnis) return Rechenweg::grundAlsSatz(loesung.grund);
    return Blatt::feldfehler(aufgabe, engine_);
}

void Aufgabeneingabe::uebernimm() {
    Rechenweg::Aufgabe aufgabe{panel(), {}};
    std::optional<std::string> fehler;
    if (const std::optional<QString> term = schulterm()) {
        const Rechenweg::Termtext termtext =
            Rechenweg::termtextAusSchreibweise(term->toStdString());
        if (termtext.text)
            aufgabe.felder.push_back(*termtext.text);
        else
            fehler = termtext.fehler;
    } else {
        for (std::size_t i = 0; i < felder_.size(); ++i) {
            const QString text =
                panel() == Panel::Term ? felder_[i]->text() : felder_[i]->text().trimmed();
            aufgabe.felder.push_back(Blatt::istGroessenfeld(panel(), i) ? text.toStdString()
                                                                        : engineText(text));
        }
    }
    if (!fehler) {
        if (Rechenweg::istWeitereAufgabe(aufgabe.panel))
            fehler = weitereAblehnung(aufgabe);
        else if (const auto eingabe = Rechenweg::ersterEingabefehler(aufgabe))
            fehler = Rechenweg::eingabefehlerText(*eingabe);
        else
            fehler = Blatt::ablehnung(aufgabe, engine_);
    }
    if (fehler) {
        fehler_->setText(QStringLiteral("⚠ ") + QString::fromStdString(*fehler));
        fehler_->show();
        return;
    }
    vergissFehler();
    emit aufgabeEingegeben(aufgabe);
    for (Eingabezeile* feld : felder_) feld->clear();
    if (!felder_.empty()) felder_.front()->setFocus(Qt::OtherFocusReason);
}
