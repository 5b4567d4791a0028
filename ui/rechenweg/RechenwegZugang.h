#pragma once

class RechenwegAnsicht;

// What a screen reader is told about the Rechenweg window: the window is a
// window named by its title; the steps of RechenwegAnsicht are a list whose
// items are the steps as plain text, in order, the highlighted one selected;
// the picture of BildAnsicht is a graphic.

// Installs the accessibility factory for them (once per program run).
void richteRechenwegZugangEin();

// Tells screen readers that the steps were replaced.
void meldeSchritte(RechenwegAnsicht& ansicht);

// Tells screen readers that the highlight moved from step `vorher` to `neu`
// (-1: none).
void meldeAuswahl(RechenwegAnsicht& ansicht, int vorher, int neu);
