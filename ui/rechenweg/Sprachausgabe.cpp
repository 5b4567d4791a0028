#include "ui/rechenweg/Sprachausgabe.h"

#include <QLocale>
#include <QTextToSpeech>
#include <utility>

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
    connect(ausgabe_, &QTextToSpeech::stateChanged, this, &Sprachausgabe::zustandGeaendert);
    emit bereit(QString());
}

void Sprachausgabe::sage(int nummer, const QString& text) {
    nummer_ = nummer;
    begonnen_ = false;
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
