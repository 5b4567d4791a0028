#include "ui/blatt/Sicherungsdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include "blatt/Blattdatei.h"
#include "ui/teilen/DateiSchreiben.h"

namespace {

const QString Endung = QString::fromLatin1(Blatt::Dateiendung.data(), Blatt::Dateiendung.size());
// The one copy of earlier versions, with the file it came from in the settings.
const QString AlteKopie = QStringLiteral("Sicherung") + Endung;
const QString SchluesselSicherungVon = QStringLiteral("Aufgabenblatt/sicherungVon");
constexpr int HoechstensKopienJeProzess = 100;
constexpr qint64 LaengsteHerkunft = 64 * 1024;

QString herkunftspfad(const QString& kopie) { return kopie + QStringLiteral(".herkunft"); }

bool istAlteKopie(const QString& kopie) { return QFileInfo(kopie).fileName() == AlteKopie; }

std::unique_ptr<QLockFile> sperreFuer(const QString& kopie) {
    auto sperre = std::make_unique<QLockFile>(kopie + QStringLiteral(".lock"));
    // Stale only when its program no longer runs, however long that one runs.
    sperre->setStaleLockTime(0);
    return sperre;
}

// Every copy in the folder, newest first; a FIFO or a device under such a
// name too, so that it is offered and set aside as a file that is no sheet.
QStringList kopien() {
    static const QRegularExpression name(QStringLiteral(R"(^Sicherung(-\d+){0,2}\.quotano$)"));
    QStringList gefunden;
    const QDir ordner(Sicherungsdatei::ordner());
    for (const QFileInfo& datei :
         ordner.entryInfoList({QStringLiteral("Sicherung*") + Endung},
                              QDir::Files | QDir::System | QDir::Hidden, QDir::Time))
        if (name.match(datei.fileName()).hasMatch()) gefunden.append(datei.filePath());
    return gefunden;
}

QString liesHerkunft(const QString& kopie) {
    if (istAlteKopie(kopie)) return QSettings().value(SchluesselSicherungVon).toString();
    QFile datei(herkunftspfad(kopie));
    if (!QFileInfo(datei).isFile() || !datei.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(datei.read(LaengsteHerkunft));
}

void entferneMitHerkunft(const QString& kopie) {
    QFile::remove(kopie);
    if (istAlteKopie(kopie))
        QSettings().remove(SchluesselSicherungVon);
    else
        QFile::remove(herkunftspfad(kopie));
}

}  // namespace

Sicherungsdatei::Sicherungsdatei() = default;

Sicherungsdatei::~Sicherungsdatei() = default;

QString Sicherungsdatei::ordner() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString Sicherungsdatei::schreibe(const QByteArray& inhalt, const QString& herkunft) {
    if (!reserviere())
        return QStringLiteral("Im Ordner „%1“ lässt sich keine Sicherung anlegen.")
            .arg(QDir::toNativeSeparators(ordner()));
    if (herkunft_ != herkunft) {
        const QString meldung = schreibeHerkunft(herkunft);
        if (!meldung.isEmpty()) return meldung;
    }
    const QString meldung = schreibeDatei(pfad_, inhalt);
    if (meldung.isEmpty() && uebernommen_) entferneBeansprucht();
    return meldung;
}

void Sicherungsdatei::entferne() {
    if (!pfad_.isEmpty()) {
        QFile::remove(pfad_);
        QFile::remove(herkunftspfad(pfad_));
        herkunft_.reset();
    }
    if (uebernommen_) entferneBeansprucht();
}

bool Sicherungsdatei::zurueckgelasseneLiegtVor() {
    for (const QString& kopie : kopien())
        if (sperreFuer(kopie)->tryLock(0) && QFileInfo::exists(kopie)) return true;
    return false;
}

std::optional<Sicherungsdatei::Zurueckgelassen> Sicherungsdatei::beanspruche() {
    if (beansprucht_) return std::nullopt;
    for (const QString& kopie : kopien()) {
        std::unique_ptr<QLockFile> sperre = sperreFuer(kopie);
        // Gone meanwhile: dropped by the program that claimed it before.
        if (!sperre->tryLock(0) || !QFileInfo::exists(kopie)) continue;
        beansprucht_ = Zurueckgelassen{kopie, liesHerkunft(kopie), QFileInfo(kopie).lastModified()};
        beanspruchtSperre_ = std::move(sperre);
        return beansprucht_;
    }
    return std::nullopt;
}

void Sicherungsdatei::verwirf() {
    if (beansprucht_) entferneBeansprucht();
}

bool Sicherungsdatei::legeBeiseite(const QString& neuerName) {
    if (!beansprucht_ || !QFile::rename(beansprucht_->pfad, QDir(ordner()).filePath(neuerName)))
        return false;
    entferneBeansprucht();
    return true;
}

void Sicherungsdatei::uebernimm() { uebernommen_ = beansprucht_.has_value(); }

// A name of this process's own that no copy has: one left by an earlier
// process of the same number, or by an earlier object of this process.
bool Sicherungsdatei::reserviere() {
    if (sperre_) return true;
    if (!QDir().mkpath(ordner())) return false;
    const qint64 prozess = QCoreApplication::applicationPid();
    for (int nummer = 1; nummer <= HoechstensKopienJeProzess; ++nummer) {
        const QString name =
            nummer == 1 ? QStringLiteral("Sicherung-%1%2").arg(prozess).arg(Endung)
                        : QStringLiteral("Sicherung-%1-%2%3").arg(prozess).arg(nummer).arg(Endung);
        const QString pfad = QDir(ordner()).filePath(name);
        std::unique_ptr<QLockFile> sperre = sperreFuer(pfad);
        if (!sperre->tryLock(0)) {
            if (sperre->error() != QLockFile::LockFailedError) return false;
            continue;
        }
        if (QFileInfo::exists(pfad)) continue;
        pfad_ = pfad;
        sperre_ = std::move(sperre);
        return true;
    }
    return false;
}

QString Sicherungsdatei::schreibeHerkunft(const QString& herkunft) {
    const QString datei = herkunftspfad(pfad_);
    if (herkunft.isEmpty()) {
        // Removed with the next copy; the copy matters more than its file name.
        if (!QFile::remove(datei) && QFileInfo::exists(datei)) return {};
    } else if (const QString meldung = schreibeDatei(datei, herkunft.toUtf8());
               !meldung.isEmpty()) {
        return meldung;
    }
    herkunft_ = herkunft;
    return {};
}

void Sicherungsdatei::entferneBeansprucht() {
    entferneMitHerkunft(beansprucht_->pfad);
    beansprucht_.reset();
    beanspruchtSperre_.reset();
    uebernommen_ = false;
}
