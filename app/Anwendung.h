#pragma once

#include <QApplication>

// The application object. An exception that would leave an event handler is
// reported in a message box instead, and the event loop goes on. A write
// beyond a limit of the file size (ulimit -f) fails and is reported as a
// failed save, instead of ending the program with SIGXFSZ.
class Anwendung : public QApplication {
    Q_OBJECT
public:
    Anwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
