#pragma once

#include <QWidget>

#include "engine/ByteCode.h"
#include "rechenweg/Loesung.h"

class Antwortpruefung;
class RechenwegAnsicht;
class RechenwegRolle;
class RechenwegTeilen;

// The non-modal window with the worked solution of one panel. It stands
// beside the main window (its parent) without covering it and remembers in
// the application's settings whether it is open and where it stands.
class RechenwegFenster : public QWidget {
    Q_OBJECT
public:
    RechenwegFenster(QWidget* hauptfenster, MeinParserXY_Math::TermEngine& engine);
    ~RechenwegFenster() override;

    // Shows the solution; the title names its panel.
    void zeige(const Rechenweg::Loesung& loesung);

    // Marks the step (-1: none) and scrolls it into view.
    void hebeHervor(int schritt);

    // Shows the window without taking the keyboard focus from the main
    // window; when it is open already, raises it and gives it the focus.
    void oeffne();

    // Whether the window was open at the end of the last run.
    static bool warOffen();

    RechenwegAnsicht& ansicht() { return *ansicht_; }

signals:
    void geoeffnet();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void stelleHin();
    void stelleNebenHauptfenster();
    void holeAufBildschirm();
    QSize mindestgroesse() const;
    void merke(bool offen);
    void merkeOrt();
    void richteTastenEin();

    QWidget& hauptfenster_;
    RechenwegRolle* rolle_;
    RechenwegAnsicht* ansicht_;
    Antwortpruefung* pruefung_;
    RechenwegTeilen* teilen_;
    bool hingestellt_ = false;
    // Closed in the current pass of the event loop.
    bool geradeGeschlossen_ = false;
};
