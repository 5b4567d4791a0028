#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>

#include "Fenster.h"

// Answers the modal dialogs in the order they are expected, each from its
// own event loop once it is shown. A dialog that nobody expected, or that
// stays open after its answer, is closed after five seconds and noted, so
// that the test fails instead of hanging.
class Dialoge : public QObject {
public:
    Dialoge() {
        connect(&uhr_, &QTimer::timeout, this, &Dialoge::schaue);
        uhr_.start(20);
    }

    template <typename D>
    void erwarte(std::function<void(D&)> antwort) {
        erwartet_.push_back({[](QWidget& w) { return qobject_cast<D*>(&w) != nullptr; },
                             [antwort](QWidget& w) { antwort(*qobject_cast<D*>(&w)); }});
    }

    // What went wrong: dialogs that came unexpected, answers never used.
    QString rest() const {
        QString text = unerwartet_.join(QStringLiteral("; "));
        if (!erwartet_.empty())
            text += QStringLiteral(" %1 erwartete Dialoge kamen nicht").arg(erwartet_.size());
        return text;
    }

private:
    struct Erwartet {
        std::function<bool(QWidget&)> passt;
        std::function<void(QWidget&)> antwort;
    };

    void schaue() {
        QWidget* offen = QApplication::activeModalWidget();
        if (offen != zuletzt_) {
            zuletzt_ = offen;
            gewartet_ = 0;
        }
        if (offen == nullptr || !offen->isVisible()) return;
        if (offen != beantwortet_ && !erwartet_.empty() && erwartet_.front().passt(*offen)) {
            beantwortet_ = offen;
            // Answered from the event loop, so that this timer keeps watching
            // while the answer opens a dialog of its own.
            QTimer::singleShot(0, offen,
                               [offen, antwort = erwartet_.front().antwort] { antwort(*offen); });
            erwartet_.pop_front();
            return;
        }
        if (++gewartet_ < 250) return;
        auto* box = qobject_cast<QMessageBox*>(offen);
        unerwartet_.append(QString::fromLatin1(offen->metaObject()->className()) +
                           (box ? QStringLiteral(" „%1“").arg(box->text()) : QString()));
        if (auto* dialog = qobject_cast<QDialog*>(offen)) dialog->reject();
    }

    QTimer uhr_;
    std::deque<Erwartet> erwartet_;
    QPointer<QWidget> zuletzt_;
    QPointer<QWidget> beantwortet_;
    int gewartet_ = 0;
    QStringList unerwartet_;
};

// What a message box showed.
struct Meldung {
    QString titel;
    QString text;
    QString info;
    QString vorgabe;  // the default button
};

inline Meldung liesAb(const QMessageBox& box) {
    return {box.windowTitle(), box.text(), box.informativeText(),
            box.defaultButton() ? box.defaultButton()->text() : QString()};
}

// Clicks the box's button with this text (or the OK button of a warning).
inline void klickeKnopf(QMessageBox& box, const QString& beschriftung) {
    for (QAbstractButton* knopf : box.buttons()) {
        if (knopf->text() == beschriftung || box.standardButton(knopf) == QMessageBox::Ok) {
            klicke(knopf);
            return;
        }
    }
}
