#pragma once

#include <QtTest/qtestassert.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// The menu of the window's bar that holds `befehl`, or none when it stands
// in the bar itself.
inline QMenu* menueMit(QMainWindow& fenster, const QAction* befehl) {
    for (QAction* titel : fenster.menuBar()->actions())
        if (titel->menu() != nullptr && titel->menu()->actions().contains(befehl))
            return titel->menu();
    return nullptr;
}

// Clicks the command as a person does: where the bar draws it, or on its
// menu's title in the bar and then where the open menu draws it, after
// checking that the bar, the title and the command are what lies there.
inline void klickeBefehl(QMainWindow& fenster, QAction* befehl) {
    QTEST_ASSERT(befehl != nullptr);
    QMenuBar* leiste = fenster.menuBar();
    QMenu* menue = menueMit(fenster, befehl);
    QAction* titel = menue != nullptr ? menue->menuAction() : befehl;
    const QPoint punkt = leiste->actionGeometry(titel).center();
    QTEST_ASSERT(fenster.childAt(leiste->mapTo(&fenster, punkt)) == leiste);
    QTEST_ASSERT(leiste->actionAt(punkt) == titel);
    QTest::mouseClick(leiste, Qt::LeftButton, {}, punkt);
    if (menue == nullptr) return;
    QTEST_ASSERT(QTest::qWaitForWindowExposed(menue));
    const QPoint imMenue = menue->actionGeometry(befehl).center();
    QTEST_ASSERT(menue->actionAt(imMenue) == befehl);
    QTest::mouseClick(menue, Qt::LeftButton, {}, imMenue);
}

inline void klickeBefehl(QMainWindow& fenster, const char* name) {
    klickeBefehl(fenster, fenster.findChild<QAction*>(QString::fromLatin1(name)));
}
