#include "ui/blatt/Blattablage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <string_view>
#include <utility>

#include "blatt/Blattdatei.h"
#include "ui/blatt/Dateistand.h"
#include "ui/gemeinsam/Rueckfrage.h"
#include "ui/teilen/DateiSchreiben.h"

namespace {

const QString SchluesselZuletzt = QStringLiteral("Aufgabenblatt/zuletzt");
const QString Endung = QString::fromLatin1(Blatt::Dateiendung.data(), Blatt::Dateiendung.size());
const QString Filter = QStringLiteral("Aufgabenblätter (*%1)").arg(Endung);
constexpr qsizetype ZuletztHoechstens = 8;
constexpr int SicherungNachMs = 1000;
const QString UnterAnderemNamen = QStringLiteral("Unter anderem Namen speichern…");
const QString AbbrechenText = QStringLiteral("Abbrechen");

QString dokumente() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString inZeichen(const QString& name) { return QStringLiteral("„%1“").arg(name); }

QByteArray inhaltVon(const Blatt::Aufgabenblatt& blatt) {
    return QByteArray::fromStdString(Blatt::alsJson(blatt));
}

// The sheet in the file; `stand`, when given, becomes what the file was as it
// was read.
Blatt::Leseergebnis liesBlattAus(const QString& pfad, MeinParserXY_Math::TermEngine& engine,
                                 Dateistand* stand = nullptr) {
    const Dateitext gelesen = liesDateitext(pfad);
    if (!gelesen.fehler.isEmpty()) return {std::nullopt, gelesen.fehler.toStdString()};
    if (stand) *stand = gelesen.stand;
    return Blatt::liesBlatt(std::string_view(gelesen.text.constData(), gelesen.text.size()),
                            QFileInfo(pfad).fileName().toStdString(), engine);
}

// Whether a sheet recovered from the copy may be saved again where it came from.
bool nochSinnvoll(const QString& pfad) {
    const QFileInfo info(pfad);
    return !pfad.isEmpty() && info.isAbsolute() && !info.isDir() &&
           QFileInfo(info.absolutePath()).isDir();
}

}  // namespace

Blattablage::Blattablage(QWidget& fenster, Blatt::Aufgabenblatt& blatt,
                         MeinParserXY_Math::TermEngine& engine)
    : fenster_(fenster), blatt_(blatt), engine_(engine), gespeicherterStand_(blatt.stand()) {
    sicherungsuhr_.setSingleShot(true);
    sicherungsuhr_.setInterval(SicherungNachMs);
    connect(&sicherungsuhr_, &QTimer::timeout, this, &Blattablage::sichere);
}

QString Blattablage::pfad() const { return pfad_; }

bool Blattablage::geaendert() const {
    return !gespeicherterStand_ || *gespeicherterStand_ != blatt_.stand();
}

// Not restarted by the changes that follow: steady typing would put the copy
// off for as long as it goes on.
void Blattablage::blattGeaendert() {
    if (!sicherungsuhr_.isActive()) sicherungsuhr_.start();
    emit zustandGeaendert();
}

bool Blattablage::speichere() { return pfad_.isEmpty() ? speichereUnter() : schreibe(pfad_); }

std::optional<Dateistand> Blattablage::bekannterStand() const {
    if (stand_ && standVon_ == pfad_) return stand_;
    return Dateistand::gemerkt(pfad_);
}

void Blattablage::merkeStand(const QString& datei, const Dateistand& stand) {
    stand_ = stand;
    standVon_ = datei;
    stand.merke(datei, zuletztGeoeffnet() << datei);
}

// The file at ziel, which the sheet is to replace: a file of a newer format
// is never written over; the sheet's own file, changed since it was read or
// written here, only when the user says so.
Blattablage::Ueberschreiben Blattablage::darfUeberschreiben(const QString& ziel) {
    if (!QFileInfo::exists(ziel)) return Ueberschreiben::Ja;
    const Dateitext jetzt = liesDateitext(ziel);
    if (jetzt.fehler.isEmpty()) {
        const std::optional<std::int64_t> format =
            Blatt::formatVon(std::string_view(jetzt.text.constData(), jetzt.text.size()));
        if (format && *format > Blatt::Dateiformat) return frageNachNeueremFormat(ziel, *format);
    }
    if (ziel != pfad_) return Ueberschreiben::Ja;
    const std::optional<Dateistand> bekannt = bekannterStand();
    if (jetzt.fehler.isEmpty() && bekannt && *bekannt == jetzt.stand) return Ueberschreiben::Ja;
    return frageNachAenderung(ziel);
}

Blattablage::Ueberschreiben Blattablage::frageNachAenderung(const QString& ziel) {
    enum : std::size_t { Ja, AndererName, Abbrechen };
    const Rueckfrage frage{
        .art = QMessageBox::Warning,
        .titel = QStringLiteral("Aufgabenblatt speichern"),
        .frage = QStringLiteral("Die Datei wurde inzwischen verändert. Überschreiben?"),
        .erlaeuterung =
            QStringLiteral("%1 wurde geändert, seit das Aufgabenblatt geöffnet oder zuletzt "
                           "gespeichert wurde. Beim Überschreiben geht diese Änderung "
                           "verloren.")
                .arg(inZeichen(QFileInfo(ziel).fileName())),
        .knoepfe = {{QStringLiteral("Überschreiben"), QMessageBox::DestructiveRole},
                    {UnterAnderemNamen, QMessageBox::AcceptRole},
                    {AbbrechenText, QMessageBox::RejectRole}},
        .vorgabe = AndererName,
        .abbruch = Abbrechen,
    };
    const std::optional<std::size_t> antwort = frage.stelle(fenster_);
    if (antwort == Ja) return Ueberschreiben::Ja;
    if (antwort == AndererName) return Ueberschreiben::AndererName;
    return Ueberschreiben::Nein;
}

Blattablage::Ueberschreiben Blattablage::frageNachNeueremFormat(const QString& ziel,
                                                                std::int64_t format) {
    enum : std::size_t { AndererName, Abbrechen };
    const Rueckfrage frage{
        .art = QMessageBox::Warning,
        .titel = QStringLiteral("Aufgabenblatt speichern"),
        .frage = QStringLiteral("%1 wird nicht überschrieben.")
                     .arg(inZeichen(QFileInfo(ziel).fileName())),
        .erlaeuterung = QStringLiteral("Die Datei wurde mit einer neueren Version von Quotano "
                                       "gespeichert (Format %1, dieses Programm schreibt "
                                       "Format %2). Beim Überschreiben ginge verloren, was "
                                       "nur die neuere Version kennt.")
                            .arg(format)
                            .arg(Blatt::Dateiformat),
        .knoepfe = {{UnterAnderemNamen, QMessageBox::AcceptRole},
                    {AbbrechenText, QMessageBox::RejectRole}},
        .vorgabe = AndererName,
        .abbruch = Abbrechen,
    };
    const std::optional<std::size_t> antwort = frage.stelle(fenster_);
    return antwort == AndererName ? Ueberschreiben::AndererName : Ueberschreiben::Nein;
}

bool Blattablage::speichereUnter() {
    QString ziel = QFileDialog::getSaveFileName(
        &fenster_, QStringLiteral("Aufgabenblatt speichern"), vorschlag(), Filter);
    if (ziel.isEmpty()) return false;
    // The dialog asked before replacing the name it was given, not the one
    // with the ending added here.
    if (!ziel.endsWith(Endung, Qt::CaseInsensitive)) {
        ziel += Endung;
        if (QFileInfo::exists(ziel) && !erlaubeErsetzen(ziel)) return false;
    }
    return schreibe(ziel);
}

void Blattablage::oeffneMitDialog() {
    if (!frageNachAenderungen()) return;
    const QString ordner = pfad_.isEmpty() ? dokumente() : QFileInfo(pfad_).absolutePath();
    const QString datei = QFileDialog::getOpenFileName(
        &fenster_, QStringLiteral("Aufgabenblatt öffnen"), ordner, Filter);
    if (!datei.isEmpty()) liesEin(datei);
}

bool Blattablage::oeffne(const QString& pfad) { return frageNachAenderungen() && liesEin(pfad); }

bool Blattablage::ersetze(Blatt::Aufgabenblatt neu) {
    if (!frageNachAenderungen()) return false;
    uebernimm(std::move(neu), {});
    return true;
}

bool Blattablage::frageNachAenderungen() {
    if (!geaendert()) return true;
    enum : std::size_t { Speichern, Verwerfen, Abbrechen };
    const Rueckfrage frage{
        .titel = QStringLiteral("Aufgabenblatt"),
        .frage = QStringLiteral("Änderungen speichern?"),
        .erlaeuterung =
            pfad_.isEmpty()
                ? QStringLiteral("Das neue Aufgabenblatt hat Änderungen, die noch nicht "
                                 "gespeichert sind.")
                : QStringLiteral("Das Aufgabenblatt %1 hat Änderungen, die noch nicht "
                                 "gespeichert sind.")
                      .arg(inZeichen(QFileInfo(pfad_).fileName())),
        .knoepfe = {{QStringLiteral("Speichern"), QMessageBox::AcceptRole},
                    {QStringLiteral("Nicht speichern"), QMessageBox::DestructiveRole},
                    {AbbrechenText, QMessageBox::RejectRole}},
        .vorgabe = Speichern,
        .abbruch = Abbrechen,
    };
    const std::optional<std::size_t> antwort = frage.stelle(fenster_);
    if (antwort == Speichern) return speichere();
    return antwort == Verwerfen;
}

QStringList Blattablage::zuletztGeoeffnet() const {
    QStringList vorhanden;
    for (const QString& datei : QSettings().value(SchluesselZuletzt).toStringList()) {
        if (vorhanden.size() == ZuletztHoechstens) break;
        if (QFileInfo(datei).isFile()) vorhanden.append(datei);
    }
    return vorhanden;
}

void Blattablage::bieteWiederherstellungAn() {
    const std::optional<Sicherungsdatei::Zurueckgelassen> kopie = sicherung_.beanspruche();
    if (!kopie) return;
    const QDateTime& gesichert = kopie->gesichert;
    enum : std::size_t { Wiederherstellen, Verwerfen };
    const Rueckfrage frage{
        .titel = QStringLiteral("Aufgabenblatt"),
        .frage = QStringLiteral("Ein Aufgabenblatt wurde nach einem unerwarteten Ende des "
                                "Programms automatisch gesichert."),
        .erlaeuterung = QStringLiteral("Gesichert am %1 um %2 Uhr. Wiederherstellen?")
                            .arg(gesichert.toString(QStringLiteral("dd.MM.yyyy")),
                                 gesichert.toString(QStringLiteral("HH:mm"))),
        .knoepfe = {{QStringLiteral("Wiederherstellen"), QMessageBox::AcceptRole},
                    {QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole}},
        .vorgabe = Wiederherstellen,
    };
    const std::optional<std::size_t> antwort = frage.stelle(fenster_);
    if (antwort == Verwerfen) {
        sicherung_.verwirf();
        return;
    }
    if (antwort != Wiederherstellen || !frageNachAenderungen()) return;

    Blatt::Leseergebnis gelesen = liesBlattAus(kopie->pfad, engine_);
    if (!gelesen.blatt) {
        legeSicherungBeiseite(*kopie, QString::fromStdString(gelesen.meldung));
        return;
    }
    blatt_ = std::move(*gelesen.blatt);
    pfad_ = nochSinnvoll(kopie->herkunft) ? kopie->herkunft : QString();
    gespeicherterStand_.reset();
    // The recovered sheet goes into this program's copy at once, and the
    // copy it came from with that.
    sicherung_.uebernimm();
    sichere();
    emit blattErsetzt();
    emit zustandGeaendert();
}

void Blattablage::schliesse() { entferneSicherung(); }

bool Blattablage::sicherungLiegtVor() { return Sicherungsdatei::zurueckgelasseneLiegtVor(); }

QString Blattablage::sicherungsfehler() const { return sicherungsfehler_; }

bool Blattablage::schreibe(const QString& ziel) {
    const QString absolut = QFileInfo(ziel).absoluteFilePath();
    switch (darfUeberschreiben(absolut)) {
        case Ueberschreiben::Nein:
            return false;
        case Ueberschreiben::AndererName:
            return speichereUnter();
        case Ueberschreiben::Ja:
            break;
    }
    const QByteArray inhalt = inhaltVon(blatt_);
    const QString meldung = schreibeDatei(ziel, inhalt);
    if (!meldung.isEmpty()) {
        warne(QStringLiteral("Speichern nicht möglich"), meldung);
        return false;
    }
    pfad_ = absolut;
    gespeicherterStand_ = blatt_.stand();
    merkeZuletzt(pfad_);
    merkeStand(pfad_, Dateistand::von(pfad_, inhalt));
    entferneSicherung();
    emit zustandGeaendert();
    return true;
}

bool Blattablage::erlaubeErsetzen(const QString& ziel) {
    enum : std::size_t { Ersetzen, Abbrechen };
    const Rueckfrage frage{
        .titel = QStringLiteral("Aufgabenblatt speichern"),
        .frage = QStringLiteral("%1 gibt es schon. Ersetzen?")
                     .arg(inZeichen(QFileInfo(ziel).fileName())),
        .knoepfe = {{QStringLiteral("Ersetzen"), QMessageBox::AcceptRole},
                    {AbbrechenText, QMessageBox::RejectRole}},
        .abbruch = Abbrechen,
    };
    return frage.stelle(fenster_) == Ersetzen;
}

bool Blattablage::liesEin(const QString& datei) {
    const QString absolut = QFileInfo(datei).absoluteFilePath();
    Dateistand stand;
    Blatt::Leseergebnis gelesen = liesBlattAus(absolut, engine_, &stand);
    if (!gelesen.blatt) {
        vergiss(absolut);
        warne(QStringLiteral("Öffnen nicht möglich"), QString::fromStdString(gelesen.meldung));
        return false;
    }
    uebernimm(std::move(*gelesen.blatt), absolut);
    merkeZuletzt(absolut);
    merkeStand(absolut, stand);
    return true;
}

void Blattablage::uebernimm(Blatt::Aufgabenblatt neu, const QString& datei) {
    blatt_ = std::move(neu);
    pfad_ = datei;
    gespeicherterStand_ = blatt_.stand();
    entferneSicherung();
    emit blattErsetzt();
    emit zustandGeaendert();
}

void Blattablage::merkeZuletzt(const QString& datei) {
    QStringList liste = zuletztGeoeffnet();
    liste.removeAll(datei);
    liste.prepend(datei);
    QSettings().setValue(SchluesselZuletzt, liste.mid(0, ZuletztHoechstens));
    emit zuletztGeoeffnetGeaendert();
}

void Blattablage::vergiss(const QString& datei) {
    QStringList liste = QSettings().value(SchluesselZuletzt).toStringList();
    if (liste.removeAll(datei) == 0) return;
    QSettings().setValue(SchluesselZuletzt, liste);
    emit zuletztGeoeffnetGeaendert();
}

void Blattablage::sichere() {
    if (!geaendert()) {
        entferneSicherung();
        return;
    }
    const QString meldung = sicherung_.schreibe(inhaltVon(blatt_), pfad_);
    if (!meldung.isEmpty()) {
        if (sicherungsfehler_.isEmpty())
            qWarning("Automatische Sicherung nicht möglich: %s", qUtf8Printable(meldung));
        sicherungsuhr_.start();
    }
    setzeSicherungsfehler(meldung);
}

void Blattablage::entferneSicherung() {
    sicherungsuhr_.stop();
    sicherung_.entferne();
    setzeSicherungsfehler({});
}

void Blattablage::legeSicherungBeiseite(const Sicherungsdatei::Zurueckgelassen& kopie,
                                        const QString& meldung) {
    const QString neuerName =
        QStringLiteral("Sicherung beschädigt %1%2")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")),
                 Endung);
    const bool beiseite = sicherung_.legeBeiseite(neuerName);
    warne(QStringLiteral("Wiederherstellen nicht möglich"),
          QStringLiteral("Die automatische Sicherung lässt sich nicht wiederherstellen. %1 Sie "
                         "bleibt als %2 im Ordner %3 erhalten.")
              .arg(meldung, inZeichen(beiseite ? neuerName : QFileInfo(kopie.pfad).fileName()),
                   inZeichen(QDir::toNativeSeparators(Sicherungsdatei::ordner()))));
}

void Blattablage::setzeSicherungsfehler(const QString& meldung) {
    if (meldung == sicherungsfehler_) return;
    sicherungsfehler_ = meldung;
    emit sicherungsfehlerGeaendert();
}

QString Blattablage::vorschlag() const {
    if (!pfad_.isEmpty()) return pfad_;
    const auto& vorgabe = blatt_.vorgabe();
    const QString name =
        vorgabe ? QStringLiteral("Übungsblatt %1%2").arg(vorgabe->blattnummer).arg(Endung)
                : QStringLiteral("Aufgabenblatt") + Endung;
    return QDir(dokumente()).filePath(name);
}

void Blattablage::warne(const QString& titel, const QString& meldung) {
    QMessageBox::warning(&fenster_, titel, meldung);
}
