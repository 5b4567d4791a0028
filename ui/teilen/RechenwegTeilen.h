#pragma once

#include <QPointer>
#include <QWidget>

#include "rechenweg/loesung/Loesung.h"

// The buttons under a worked solution that pass it on: "Kopieren",
// "Drucken…" and "Als PDF speichern…". Ctrl+C anywhere in the bar's window
// copies the solution too, unless the focused text field has a selection;
// that selection is copied as usual. The buttons stay disabled until a
// solution is shown.
class RechenwegTeilen : public QWidget {
    Q_OBJECT
public:
    explicit RechenwegTeilen(QWidget* parent = nullptr);

    void zeige(const Rechenweg::Loesung& loesung);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void folgeFokus();
    void kopiere();

    Rechenweg::Loesung loesung_;
    QPointer<QWidget> beobachtet_;
};
