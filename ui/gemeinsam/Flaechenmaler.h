#pragma once

class Bildstift;

// The area model of a product: the unit square cut into columns and rows,
// the coloured columns in the first factor's colour, the coloured rows in
// the second's, their overlap in the result's; the factors written below
// and to the right.
namespace Flaechenmaler {

void zeichne(const Bildstift& stift);

}  // namespace Flaechenmaler
