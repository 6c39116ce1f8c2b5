#pragma once
// The next version number of a quote, taken in one statement so that two
// sessions adding versions to one quote never get the same number.

namespace AjanlatVerzio {

// Raises the quote's verzio by 1 and returns the number it held before,
// the one the new version takes; the row stays locked until the caller's
// transaction ends. Raises when the quote does not exist.
int VerzioFoglalas(int Szam);

}  // namespace AjanlatVerzio
