#pragma once

#include <QApplication>

#include "Fenster.h"
#include "ui/rechenweg/RechenwegFenster.h"

// A main window with its "Rechenweg" window, for the tests of how that
// window opens, stands and closes.
struct MitRechenweg : Fenster {
    RechenwegFenster& rechenweg() { return form.rechenwegFenster(); }

    // F2 where the keyboard focus is.
    void drueckeF2() {
        QWidget* ziel = QApplication::focusWidget();
        QTEST_ASSERT(ziel != nullptr);
        QTest::keyClick(ziel, Qt::Key_F2);
    }
};
