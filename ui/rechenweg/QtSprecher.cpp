#include "ui/rechenweg/QtSprecher.h"

#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <utility>

#include "ui/rechenweg/Sprachausgabe.h"

namespace {

constexpr std::chrono::seconds Bereitzeit{10};

}  // namespace

QtSprecher::QtSprecher(QObject* parent) : Sprecher(parent), hindernis_(fehlendeAusgabe()) {
    if (!hindernis_.isEmpty()) return;
    faden_ = new QThread;
    ausgabe_ = new Sprachausgabe;
    ausgabe_->moveToThread(faden_);
    connect(faden_, &QThread::finished, ausgabe_, &QObject::deleteLater);
    connect(ausgabe_, &Sprachausgabe::bereit, this, &QtSprecher::bereit);
    connect(ausgabe_, &Sprachausgabe::begonnen, this, [this](int nummer) {
        if (spricht_ && nummer == nummer_) emit begonnen();
    });
    connect(ausgabe_, &Sprachausgabe::fertig, this, [this](int nummer) {
        if (!spricht_ || nummer != nummer_) return;
        spricht_ = false;
        emit fertig();
    });
    connect(ausgabe_, &Sprachausgabe::gestoert, this, &QtSprecher::gestoert);
    connect(faden_, &QThread::started, ausgabe_, &Sprachausgabe::starte);
    wartezeit_ = new QTimer(this);
    wartezeit_->setSingleShot(true);
    connect(wartezeit_, &QTimer::timeout, this, [this] {
        gestoert(QStringLiteral("Die Sprachausgabe antwortet nicht (speech-dispatcher)."));
    });
    wartezeit_->start(Bereitzeit);
    faden_->start();
}

// A thread caught in a call of the engine that does not return is left to
// end with the program: destroying a running thread would end it at once.
QtSprecher::~QtSprecher() {
    if (faden_ == nullptr) return;
    faden_->quit();
    if (faden_->wait(std::chrono::milliseconds(500))) delete faden_;
}

QString QtSprecher::fehlendeAusgabe() {
    if (!QTextToSpeech::availableEngines().isEmpty()) return {};
    return QStringLiteral(
        "Vorlesen geht nicht: Es ist keine Sprachausgabe installiert "
        "(speech-dispatcher mit espeak-ng).");
}

void QtSprecher::sage(const QString& text) {
    if (!hindernis_.isEmpty()) return;
    if (!bereit_) {
        ausstehend_ = text;
        return;
    }
    spricht_ = true;
    QMetaObject::invokeMethod(ausgabe_, [a = ausgabe_, n = ++nummer_, text] { a->sage(n, text); });
}

void QtSprecher::halt() {
    ausstehend_.clear();
    spricht_ = false;
    if (bereit_ && hindernis_.isEmpty())
        QMetaObject::invokeMethod(ausgabe_, [a = ausgabe_] { a->halt(); });
}

void QtSprecher::bereit(const QString& hindernis) {
    if (!hindernis_.isEmpty()) return;
    wartezeit_->stop();
    bereit_ = true;
    if (!hindernis.isEmpty()) return gestoert(hindernis);
    if (!ausstehend_.isEmpty()) sage(std::exchange(ausstehend_, QString()));
}

void QtSprecher::gestoert(const QString& grund) {
    if (!hindernis_.isEmpty()) return;
    wartezeit_->stop();
    hindernis_ = grund;
    emit hindernisGeaendert();
}
