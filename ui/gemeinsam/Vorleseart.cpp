#include "ui/gemeinsam/Vorleseart.h"

#include <QSettings>

namespace {

const QString Schluessel = QStringLiteral("Vorlesen/Sprechweise");

QString alsText(Rechenweg::Sprechweise weise) {
    switch (weise) {
        case Rechenweg::Sprechweise::Durch:
            return QStringLiteral("durch");
        case Rechenweg::Sprechweise::Ziffern:
            return QStringLiteral("ziffern");
        case Rechenweg::Sprechweise::Schule:
            break;
    }
    return QStringLiteral("schule");
}

}  // namespace

Rechenweg::Sprechweise Vorleseart::weise() const {
    if (!weise_) {
        const QString gemerkt = QSettings().value(Schluessel).toString();
        weise_ = gemerkt == alsText(Rechenweg::Sprechweise::Durch) ? Rechenweg::Sprechweise::Durch
                 : gemerkt == alsText(Rechenweg::Sprechweise::Ziffern)
                     ? Rechenweg::Sprechweise::Ziffern
                     : Rechenweg::Sprechweise::Schule;
    }
    return *weise_;
}

void Vorleseart::setze(Rechenweg::Sprechweise weise) {
    if (weise_ == weise) return;
    weise_ = weise;
    QSettings().setValue(Schluessel, alsText(weise));
    emit geaendert(weise);
}

QString gesprochen(std::string_view satz, Rechenweg::Sprechweise weise) {
    return QString::fromStdString(Rechenweg::sprichSatz(satz, weise));
}

QString gesprochen(const QString& satz, Rechenweg::Sprechweise weise) {
    return gesprochen(satz.toStdString(), weise);
}
