#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

// Calls `oeffnen`, which is to show `dialog` modally (exec() or a menu
// command), and runs `waehrenddessen` inside the dialog's modal loop. The
// dialog is closed afterwards if `waehrenddessen` left it open, also after a
// failed check.
inline void waehrendModal(QDialog& dialog, const std::function<void()>& oeffnen,
                          const std::function<void()>& waehrenddessen) {
    QTimer::singleShot(0, &dialog, [&] {
        waehrenddessen();
        if (dialog.isVisible()) dialog.reject();
    });
    oeffnen();
}

// Shows `dialog` with exec(), runs `waehrenddessen` meanwhile and returns the
// dialog's result.
inline int oeffneModal(QDialog& dialog, const std::function<void()>& waehrenddessen) {
    int ergebnis = -1;
    waehrendModal(
        dialog, [&] { ergebnis = dialog.exec(); }, waehrenddessen);
    return ergebnis;
}
