#include "ui/gemeinsam/Druckbild.h"

#include <QPagedPaintDevice>
#include <algorithm>
#include <string>
#include <vector>

#include "rechenweg/loesung/Zahltext.h"
#include "ui/gemeinsam/Bildplan.h"

using namespace Rechenweg;

namespace Druckbild {

Bild fuerGeraet(const Bild& bild, const QRectF& rechteck, const QFontMetricsF& masse,
                const QPaintDevice* geraet) {
    if (dynamic_cast<const QPagedPaintDevice*>(geraet) == nullptr) return bild;
    const Bildplan plan(bild, rechteck, masse);
    Bild gedruckt = bild;
    bool gelichtet = false;
    for (Streifen& s : gedruckt.streifen) {
        if (!plan.zuDichtAufPapier(s)) continue;
        s.teileJeGanzes = 0;
        s.gruppe = 1;
        gelichtet = true;
    }
    if (!gelichtet) return bild;
    const std::string vorn = "zu viele Teile zum Zeichnen: 1 Teil = ";
    std::vector<std::string> teile;
    for (const Streifen& s : gedruckt.streifen) {
        const std::string teil = "1/" + zahlAlsText(s.wert.n);
        if (s.teileJeGanzes == 0 && std::find(teile.begin(), teile.end(), teil) == teile.end())
            teile.push_back(teil);
    }
    std::string hinweis = vorn + teile.front();
    for (std::size_t i = 1; i < teile.size(); ++i)
        hinweis += (i + 1 == teile.size() ? " bzw. " : ", ") + teile[i];
    if (!gedruckt.hinweis.empty() && !gedruckt.hinweis.starts_with(vorn))
        hinweis = gedruckt.hinweis + " " + hinweis;
    gedruckt.hinweis = hinweis;
    return gedruckt;
}

}  // namespace Druckbild
