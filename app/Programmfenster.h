#pragma once

#include "app/TAboutBox.h"
#include "app/TfKurzanleitung.h"
#include "engine/ByteCode.h"
#include "ui/hauptfenster/TForm1.h"

// The program's three windows: the main window, which computes its panels
// while it is built, then the quick guide and the info window, both hidden
// until the main window's menu shows them. Those two are built when first
// asked for, once, and then only shown and hidden.
class Programmfenster {
public:
    explicit Programmfenster(MeinParserXY_Math::TermEngine& engine);

    // Shows the main window; the other two wait for their menu commands.
    void zeige();

    TForm1& form1() { return form1_; }
    TfKurzanleitung& kurzanleitung();
    TAboutBox& aboutBox();

private:
    TForm1 form1_;
    // Children of the main window, which deletes them.
    TfKurzanleitung* fKurzanleitung_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
};
