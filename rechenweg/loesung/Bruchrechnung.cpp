#include "rechenweg/loesung/Bruchrechnung.h"

#include <utility>

#include "rechenweg/loesung/Zahltext.h"

namespace Rechenweg {

Gross betrag(Gross wert) { return wert < 0 ? -wert : wert; }

Gross ggt(Gross a, Gross b) {
    a = betrag(a);
    b = betrag(b);
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

Gross kuerzungszahl(Gross a, Gross b) {
    if (betrag(a) < 2 || betrag(b) < 2) return 1;
    return ggt(a, b);
}

Bruch gekuerzt(Bruch bruch) {
    const Gross g = kuerzungszahl(bruch.z, bruch.n);
    return {bruch.z / g, bruch.n / g};
}

Bruch summe(Bruch a, Bruch b) { return gekuerzt({a.z * b.n + b.z * a.n, a.n * b.n}); }
Bruch differenz(Bruch a, Bruch b) { return gekuerzt({a.z * b.n - b.z * a.n, a.n * b.n}); }
Bruch produkt(Bruch a, Bruch b) { return gekuerzt({a.z * b.z, a.n * b.n}); }
Bruch quotient(Bruch a, Bruch b) { return gekuerzt({a.z * b.n, a.n * b.z}); }

bool passt32(Bruch bruch) { return passt32(bruch.z) && passt32(bruch.n); }

Bruch vorzeichenVorn(Bruch bruch) { return bruch.n < 0 ? Bruch{-bruch.z, -bruch.n} : bruch; }

Bruch alsBruch(GemischteZahl zahl) {
    if (zahl.ganz == 0) return {zahl.z, zahl.n};
    const Gross n = betrag(zahl.n);
    const Gross z = betrag(zahl.ganz) * n + betrag(zahl.z);
    return {zahl.ganz < 0 ? -z : z, n};
}

}  // namespace Rechenweg
