#include "ui/lernstand/Lernprotokoll.h"

#include <QDateTime>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>

#include "lernstand/Wegfehler.h"

#include "ui/gemeinsam/Personwahl.h"
#include "ui/lernstand/Lernspeicher.h"

using Rechenweg::Urteil;

namespace {
const QString SchluesselProfil = QStringLiteral("Lernstand/profil");
}  // namespace

Lernprotokoll::Lernprotokoll(QWidget& fenster) : fenster_(fenster) {}

// Defined here because unique_ptr needs the complete Lernspeicher to destroy it, and the header
// only declares the class.
Lernprotokoll::~Lernprotokoll() = default;

Lernspeicher& Lernprotokoll::speicher() {
    if (!speicher_) speicher_ = std::make_unique<Lernspeicher>();
    return *speicher_;
}

void Lernprotokoll::nimmAuf(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Antwort& antwort,
                            const Rechenweg::Bewertung& bewertung, int stufe) {
    if (bewertung.urteil != Urteil::Richtig && bewertung.urteil != Urteil::FastRichtig &&
        bewertung.urteil != Urteil::Falsch)
        return;
    Lernstand::Eintrag eintrag{QDateTime::currentSecsSinceEpoch(),
                               profil().toStdString(),
                               aufgabe,
                               stufe,
                               antwort,
                               bewertung.urteil,
                               bewertung.fehlerbilder,
                               {}};
    const auto offen =
        std::find_if(offeneWege_.begin(), offeneWege_.end(),
                     [&aufgabe](const OffenerWeg& weg) { return weg.aufgabe == aufgabe; });
    if (offen != offeneWege_.end()) {
        eintrag.wegfehler = std::move(offen->wegfehler);
        offeneWege_.erase(offen);
    }
    zeichneAuf(eintrag);
}

void Lernprotokoll::nimmWegAuf(const Rechenweg::Aufgabe& aufgabe, const Rechenweg::Wegurteil& weg) {
    if (offeneWege_.empty())
        QMetaObject::invokeMethod(this, &Lernprotokoll::nimmOffeneWegeAuf, Qt::QueuedConnection);
    offeneWege_.push_back({aufgabe, Lernstand::wegfehlerAus(weg)});
}

void Lernprotokoll::nimmOffeneWegeAuf() {
    std::vector<OffenerWeg> wege;
    wege.swap(offeneWege_);
    for (OffenerWeg& weg : wege)
        if (!weg.wegfehler.empty())
            zeichneAuf({QDateTime::currentSecsSinceEpoch(),
                        profil().toStdString(),
                        std::move(weg.aufgabe),
                        0,
                        {},
                        Urteil::Falsch,
                        {},
                        std::move(weg.wegfehler)});
}

void Lernprotokoll::zeichneAuf(const Lernstand::Eintrag& eintrag) {
    Lernstand::LetzteAntworten* letzte = letzteAntworten();
    if (letzte != nullptr && !letzte->istNeu(eintrag)) return;
    if (speicher().nimmAuf(eintrag)) {
        if (letzte != nullptr) letzte->merke(eintrag);
        emit aufgezeichnet(eintrag);
    } else {
        meldeEinmal();
    }
}

Lernstand::LetzteAntworten* Lernprotokoll::letzteAntworten() {
    if (!letzte_ || letzteVon_ != profil()) {
        letzte_.reset();
        const std::optional<std::vector<Lernstand::Eintrag>> eintraege =
            speicher().liesAufzeichnungen(profil());
        if (!eintraege) return nullptr;
        letzte_.emplace(*eintraege);
        letzteVon_ = profil();
    }
    return &*letzte_;
}

QString Lernprotokoll::anzeigename(const QString& profil) {
    return Personwahl::anzeige(profil == OhneNamen ? QString() : profil);
}

QString Lernprotokoll::profil() const {
    const QString name = QSettings().value(SchluesselProfil).toString().trimmed();
    return name.isEmpty() ? OhneNamen : name;
}

void Lernprotokoll::waehleProfil(const QString& name) {
    const QString neu = name.trimmed();
    if (neu.isEmpty()) return;
    QSettings().setValue(SchluesselProfil, neu);
    // The settings already hold the choice, so it stands even if the store cannot create the
    // profile; profile() then appends the name itself.
    speicher().legeProfilAn(neu);
    emit geaendert();
}

QStringList Lernprotokoll::profile() {
    QStringList namen = speicher().profile();
    if (!namen.contains(profil())) namen.append(profil());
    return namen;
}

std::vector<Lernstand::Eintrag> Lernprotokoll::eintraege(bool alleProfile) {
    // An empty name asks the store for all profiles. profil() falls back to OhneNamen and so
    // cannot ask for them by accident.
    return speicher().aufzeichnungen(alleProfile ? QString() : profil());
}

bool Lernprotokoll::loescheVerlauf() {
    const bool geloescht = speicher().loescheVerlauf(profil());
    letzte_.reset();
    emit geaendert();
    return geloescht;
}

QString Lernprotokoll::meldung() const { return speicher_ ? speicher_->meldung() : QString(); }

void Lernprotokoll::meldeEinmal() {
    if (gemeldet_) return;
    gemeldet_ = true;
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Lernstand"),
                                QStringLiteral("Der Lernstand kann nicht gespeichert werden."),
                                QMessageBox::Ok, &fenster_);
    box->setInformativeText(
        speicher().meldung() +
        (speicher().fuerDieseSitzungAus()
             ? QStringLiteral(" Quotano prüft weiter, merkt sich die Antworten in dieser "
                              "Sitzung aber nicht.")
             : QStringLiteral(" Quotano prüft weiter; was gerade geprüft wurde, fehlt im "
                              "Lernstand. Mit jeder weiteren geprüften Antwort versucht "
                              "Quotano es wieder.")));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
