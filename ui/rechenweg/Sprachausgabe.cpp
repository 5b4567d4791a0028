#include "ui/rechenweg/Sprachausgabe.h"

#include <QLocale>
#include <QTextToSpeech>
#include <QTimer>
#include <chrono>
#include <utility>

#include "ui/rechenweg/Sprecher.h"

namespace {

// The log may be written a little after the text was told begun.
constexpr std::chrono::milliseconds Nachsehzeit{1000};

}  // namespace

void Sprachausgabe::starte() {
    ausgabe_ = new QTextToSpeech(this);
    if (ausgabe_->state() == QTextToSpeech::Error) {
        emit bereit(QStringLiteral("Die Sprachausgabe lässt sich nicht starten: %1")
                        .arg(ausgabe_->errorString()));
        return;
    }
    ausgabe_->setLocale(QLocale(QLocale::German, QLocale::Germany));
    if (ausgabe_->locale().language() != QLocale::German) {
        emit bereit(QStringLiteral("Die Sprachausgabe hat keine deutsche Stimme."));
        return;
    }
    speechd_ = ausgabe_->engine() == QStringLiteral("speechd");
    connect(ausgabe_, &QTextToSpeech::stateChanged, this, &Sprachausgabe::zustandGeaendert);
    emit bereit(QString());
}

void Sprachausgabe::sage(int nummer, const QString& text) {
    nummer_ = nummer;
    begonnen_ = false;
    if (speechd_) protokoll_.merke();
    ausgabe_->say(text);
}

void Sprachausgabe::halt() {
    nummer_ = -1;
    ausgabe_->stop();
}

void Sprachausgabe::zustandGeaendert() {
    switch (ausgabe_->state()) {
        // A Ready that a stop leaves behind, or one before the text began,
        // ends nothing.
        case QTextToSpeech::Speaking:
            begonnen_ = nummer_ >= 0;
            if (!begonnen_) break;
            emit begonnen(nummer_);
            if (speechd_) {
                pruefeTonausgang(nummer_);
                QTimer::singleShot(Nachsehzeit, this,
                                   [this, nummer = nummer_] { pruefeTonausgang(nummer); });
            }
            break;
        case QTextToSpeech::Ready:
            if (begonnen_) {
                begonnen_ = false;
                emit fertig(std::exchange(nummer_, -1));
            }
            break;
        case QTextToSpeech::Error:
            nummer_ = -1;
            emit gestoert(QStringLiteral("Die Sprachausgabe meldet einen Fehler: %1")
                              .arg(ausgabe_->errorString()));
            break;
        default:
            break;
    }
}

void Sprachausgabe::pruefeTonausgang(int nummer) {
    if (nummer != nummer_ || nummer_ < 0 || !protokoll_.ohneTonausgang()) return;
    nummer_ = -1;
    emit gestoert(Sprecher::KeinTonausgang);
}
