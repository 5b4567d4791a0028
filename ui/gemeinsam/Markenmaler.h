#pragma once

class Bildstift;

// Marked values on a number line of their own: the line with its whole
// numbers, a point at each value, the row's value larger and in the
// result's colour, each label above its point, lifted a level with a thin
// line down to it where it would run into its neighbour.
namespace Markenmaler {

void zeichne(const Bildstift& stift);

}  // namespace Markenmaler
