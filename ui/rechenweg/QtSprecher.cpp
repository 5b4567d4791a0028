#include "ui/rechenweg/QtSprecher.h"

#include <QLocale>
#include <QTextToSpeech>

QtSprecher::QtSprecher(QObject* parent) : Sprecher(parent) {
    hindernis_ = fehlendeAusgabe();
    if (!hindernis_.isEmpty()) return;
    ausgabe_ = new QTextToSpeech(this);
    if (ausgabe_->state() == QTextToSpeech::Error) {
        hindernis_ = QStringLiteral("Die Sprachausgabe lässt sich nicht starten: %1")
                         .arg(ausgabe_->errorString());
        return;
    }
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    ausgabe_->setLocale(deutsch);
    if (ausgabe_->locale().language() != QLocale::German)
        hindernis_ = QStringLiteral("Die Sprachausgabe hat keine deutsche Stimme.");
    connect(ausgabe_, &QTextToSpeech::stateChanged, this, &QtSprecher::zustandGeaendert);
}

QString QtSprecher::fehlendeAusgabe() {
    if (!QTextToSpeech::availableEngines().isEmpty()) return {};
    return QStringLiteral(
        "Vorlesen geht nicht: Es ist keine Sprachausgabe installiert "
        "(speech-dispatcher mit espeak-ng).");
}

void QtSprecher::sage(const QString& text) {
    if (ausgabe_ == nullptr || !hindernis_.isEmpty()) return;
    spricht_ = true;
    ausgabe_->say(text);
}

void QtSprecher::halt() {
    spricht_ = false;
    if (ausgabe_ != nullptr) ausgabe_->stop();
}

void QtSprecher::zustandGeaendert() {
    switch (ausgabe_->state()) {
        case QTextToSpeech::Ready:
            if (spricht_) {
                spricht_ = false;
                emit fertig();
            }
            break;
        case QTextToSpeech::Error:
            spricht_ = false;
            hindernis_ = QStringLiteral("Die Sprachausgabe meldet einen Fehler: %1")
                             .arg(ausgabe_->errorString());
            emit hindernisGeaendert();
            break;
        default:
            break;
    }
}
