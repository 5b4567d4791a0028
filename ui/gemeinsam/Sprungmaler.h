#pragma once

class Bildstift;

// How often the divisor fits into the dividend, over the dividend's strip:
// whole jumps as arcs in the divisor's colour, numbered where there is
// room; a last jump that does not fit drawn at its full length, dotted,
// and solid only as far as the dividend reaches, ending in a tick.
namespace Sprungmaler {

void zeichne(const Bildstift& stift);

}  // namespace Sprungmaler
