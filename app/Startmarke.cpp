#include "app/Startmarke.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Waits for the window's first paint event. The painting ends with the
// picture handed to the window system; the line follows just after that.
class ErstesBild : public QObject {
public:
    explicit ErstesBild(QWidget& fenster) : QObject(&fenster) { fenster.installEventFilter(this); }

    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) {
            objekt->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const auto jetzt = std::chrono::steady_clock::now().time_since_epoch();
                const double rechenzeit = 1e9 * double(std::clock()) / CLOCKS_PER_SEC;
                std::printf("%lld %.0f\n",
                            static_cast<long long>(std::chrono::nanoseconds(jetzt).count()),
                            rechenzeit);
                std::fflush(stdout);
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

void meldeErstesBild(QWidget& fenster) {
    if (qEnvironmentVariableIsSet("QUOTANO_STARTMARKE")) new ErstesBild(fenster);
}
