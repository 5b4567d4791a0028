#include "ui/gemeinsam/Fensterstellung.h"

#include <QDataStream>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <optional>

#include "ui/gemeinsam/Fensterplatz.h"

namespace Fensterstellung {

namespace {

// The frame the window system puts around the window's inside; before the
// window was shown it is not known, and the main window's stands in for it.
QMargins rahmenVon(const QWidget& fenster, const QWidget& hauptfenster) {
    const QWidget& mit = fenster.isVisible() ? fenster : hauptfenster;
    const QRect aussen = mit.frameGeometry();
    const QRect innen = mit.geometry();
    return {innen.left() - aussen.left(), innen.top() - aussen.top(),
            aussen.right() - innen.right(), aussen.bottom() - innen.bottom()};
}

const QScreen* bildschirmMit(const QRect& rahmen) {
    if (const QScreen* mitte = QGuiApplication::screenAt(rahmen.center())) return mitte;
    const QList<QScreen*> alle = QGuiApplication::screens();
    const auto auf = std::find_if(alle.begin(), alle.end(), [&](const QScreen* schirm) {
        return schirm->availableGeometry().intersects(rahmen);
    });
    return auf == alle.end() ? nullptr : *auf;
}

// The outer frame saveGeometry() wrote first, after its mark and version;
// restoreGeometry() itself moves a frame from a screen no longer there onto
// another one.
std::optional<QRect> gemerkterRahmen(const QByteArray& geometrie) {
    QDataStream strom(geometrie);
    strom.setVersion(QDataStream::Qt_4_0);
    constexpr quint32 Kennung = 0x1D9D0CB;
    quint32 kennung = 0;
    quint16 version = 0;
    quint16 unterversion = 0;
    QRect rahmen;
    strom >> kennung >> version >> unterversion >> rahmen;
    if (strom.status() != QDataStream::Ok || kennung != Kennung) return std::nullopt;
    return rahmen;
}

// For a while after the window is shown, its real frame, which may be
// larger than the one assumed (the window system may give a resizable window
// a thicker edge), is kept wholly on the screen.
class Nachsteller : public QObject {
public:
    explicit Nachsteller(QWidget& fenster) : QObject(&fenster), fenster_(fenster) {
        fenster.installEventFilter(this);
        QTimer::singleShot(Nachstellzeit, this, &QObject::deleteLater);
    }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        // The frame becomes known with one of the first events after the
        // window was shown, which one depends on the window system.
        if (objekt == &fenster_ && ereignis->type() != QEvent::Hide && fenster_.isVisible())
            holeAufBildschirm(fenster_, fenster_);
        return false;
    }

private:
    static constexpr int Nachstellzeit = 3000;  // ms
    QWidget& fenster_;
};

}  // namespace

std::vector<QRect> freizuhalten(const QWidget& hauptfenster) {
    std::vector<QRect> teile;
    if (const auto* haupt = qobject_cast<const QMainWindow*>(&hauptfenster)) {
        if (const auto* menue = qobject_cast<const QMenuBar*>(haupt->menuWidget())) {
            QRect eintraege;
            for (QAction* eintrag : menue->actions())
                if (eintrag->isVisible()) eintraege |= menue->actionGeometry(eintrag);
            if (!eintraege.isEmpty())
                teile.push_back(eintraege.translated(menue->mapToGlobal(QPoint(0, 0))));
        }
    }
    for (const QWidget* w = hauptfenster.focusWidget(); w != nullptr && w != &hauptfenster;
         w = w->parentWidget()) {
        if (qobject_cast<const QGroupBox*>(w) != nullptr) {
            teile.push_back(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
            break;
        }
    }
    return teile;
}

QSize mindestgroesse(QWidget& fenster, const std::vector<std::pair<QWidget*, int>>& teilhoehen) {
    int dazu = 0;
    for (const auto& [teil, hoehe] : teilhoehen) {
        if (teil->isVisibleTo(&fenster)) {
            teil->setMinimumHeight(hoehe);
        } else {
            dazu += hoehe;
        }
    }
    if (fenster.layout() != nullptr) fenster.layout()->activate();
    return fenster.minimumSize().expandedTo(fenster.minimumSizeHint()) + QSize(0, dazu);
}

void stelleNeben(QWidget& fenster, const QWidget& hauptfenster, QSize groesse, QSize mindestens,
                 bool linksZuerst) {
    const QScreen* bildschirm = hauptfenster.screen();
    if (bildschirm == nullptr) return;
    const QMargins rahmen = rahmenVon(fenster, hauptfenster);
    const Fensterlage lage{bildschirm->availableGeometry(), hauptfenster.frameGeometry(),
                           freizuhalten(hauptfenster),      groesse.grownBy(rahmen),
                           mindestens.grownBy(rahmen),      linksZuerst};
    fenster.setGeometry(fensterplatz(lage).marginsRemoved(rahmen));
    new Nachsteller(fenster);
}

bool stelleAnGemerktenOrt(QWidget& fenster, const QWidget& hauptfenster,
                          const QByteArray& geometrie, QSize mindestens) {
    const std::optional<QRect> rahmenGemerkt = gemerkterRahmen(geometrie);
    if (!rahmenGemerkt || bildschirmMit(*rahmenGemerkt) == nullptr) return false;
    if (!fenster.restoreGeometry(geometrie)) return false;
    const QMargins rahmen = rahmenVon(fenster, hauptfenster);
    const QRect gemerkt = fenster.geometry().marginsAdded(rahmen);
    const QScreen* bildschirm = bildschirmMit(gemerkt);
    if (bildschirm == nullptr) bildschirm = hauptfenster.screen();
    if (bildschirm == nullptr) return true;
    const QRect gross(gemerkt.topLeft(), gemerkt.size().expandedTo(mindestens.grownBy(rahmen)));
    fenster.setGeometry(
        aufBildschirm(gross, bildschirm->availableGeometry()).marginsRemoved(rahmen));
    new Nachsteller(fenster);
    return true;
}

void holeAufBildschirm(QWidget& fenster, const QWidget& hauptfenster) {
    const QMargins rahmen = rahmenVon(fenster, hauptfenster);
    const QRect aussen = fenster.geometry().marginsAdded(rahmen);
    const QScreen* bildschirm = bildschirmMit(aussen);
    if (bildschirm == nullptr) bildschirm = hauptfenster.screen();
    if (bildschirm == nullptr || bildschirm->availableGeometry().contains(aussen)) return;
    fenster.setGeometry(
        aufBildschirm(aussen, bildschirm->availableGeometry()).marginsRemoved(rahmen));
}

}  // namespace Fensterstellung
