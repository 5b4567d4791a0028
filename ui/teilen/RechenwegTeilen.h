#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "rechenweg/loesung/Loesung.h"

namespace Rechenweg {
struct Wegurteil;
}

// The buttons under a worked solution that pass it on: "Kopieren",
// "Drucken…" and "Als PDF speichern…". Ctrl+C anywhere in the bar's window
// copies the solution too, unless the focused text field has a selection;
// that selection is copied as usual. The buttons stay disabled until a
// solution is shown. After the pupil's own path was checked, all three pass
// it on with its marks after the solution, until the marks go (the lines
// edited) or the next solution is shown.
class RechenwegTeilen : public QWidget {
    Q_OBJECT
public:
    explicit RechenwegTeilen(QWidget* parent = nullptr);

    void zeige(const Rechenweg::Loesung& loesung);
    // The pupil's path checked for the solution shown, and its marks gone.
    void zeigeWeg(const Rechenweg::Wegurteil& weg);
    void vergissWeg();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void folgeFokus();
    void kopiere();

    Rechenweg::Loesung loesung_;
    std::shared_ptr<const Rechenweg::Wegurteil> weg_;
    QPointer<QWidget> beobachtet_;
};
