#pragma once

class Bildstift;

// A quantity as a bar of equal parts (Bildart::Groesse): the marked parts
// filled in their colour and hatching, a strong line where the whole ends
// inside a longer bar, a bracket with the marked quantity over the marked
// parts and one with the whole under the whole, one part's value on a plate
// of paper in each part or in a line below.
namespace Groessenmaler {

void zeichne(const Bildstift& stift);

}  // namespace Groessenmaler
