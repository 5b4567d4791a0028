#include "ui/rechenweg/Sprachausgabe.h"

#include <QLocale>
#include <QTextToSpeech>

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

void Sprachausgabe::sage(const QString& text) {
    spricht_ = true;
    ausgabe_->say(text);
}

void Sprachausgabe::halt() {
    spricht_ = false;
    ausgabe_->stop();
}

void Sprachausgabe::zustandGeaendert() {
    switch (ausgabe_->state()) {
        case QTextToSpeech::Ready:
            if (spricht_) {
                spricht_ = false;
                emit fertig();
            }
            break;
        case QTextToSpeech::Error:
            spricht_ = false;
            emit gestoert(QStringLiteral("Die Sprachausgabe meldet einen Fehler: %1")
                              .arg(ausgabe_->errorString()));
            break;
        default:
            break;
    }
}
