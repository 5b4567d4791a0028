#include "ui/hauptfenster/StatusLeiste.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {

class StatusPanel : public QLabel {
public:
    explicit StatusPanel(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setIndent(2);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect flaeche = contentsRect().adjusted(indent(), 0, 0, 0);
        const QString sichtbar = fontMetrics().elidedText(text(), Qt::ElideRight, flaeche.width());
        style()->drawItemText(&painter, flaeche, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                              isEnabled(), sichtbar, foregroundRole());
    }

    bool event(QEvent* e) override {
        if (e->type() == QEvent::ToolTip) {
            const bool abgeschnitten =
                fontMetrics().horizontalAdvance(text()) > contentsRect().width() - indent();
            if (abgeschnitten) {
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), text(), this);
                return true;
            }
        }
        return QLabel::event(e);
    }
};

}  // namespace

StatusLeiste::StatusLeiste(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    setFixedHeight(Hoehe);
    static constexpr std::array<const char*, 3> beschreibung{
        "Status der letzten Rechnung",
        "Meldung zum letzten fehlerhaften Feld",
        "Fehlerposition oder Status des Terms",
    };
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        auto* panel = new StatusPanel(this);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setAccessibleDescription(QString::fromUtf8(beschreibung[i]));
        const bool letztes = i + 1 == labels_.size();
        if (letztes) {
            // A long message must not widen the fixed-size window.
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        } else {
            panel->setFixedWidth(SchmaleBreite);
        }
        addPermanentWidget(panel, letztes ? 1 : 0);
        labels_[i] = panel;
    }
}

QLabel* StatusLeiste::label(Panel panel) const { return labels_[static_cast<std::size_t>(panel)]; }

void StatusLeiste::setzeText(Panel panel, const QString& text) { label(panel)->setText(text); }

QString StatusLeiste::textIn(Panel panel) const { return label(panel)->text(); }
