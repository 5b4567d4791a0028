#pragma once

#include <QApplication>

// The application object. An exception that would leave an event handler is
// reported in a message box instead, and the event loop goes on.
class Anwendung : public QApplication {
    Q_OBJECT
public:
    Anwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
