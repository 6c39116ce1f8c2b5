#pragma once
// The calling context of the calculation editor and the kit editor.

enum TMunkaFormMod {
    mfmAjanlat,   // quote
    mfmTaska,     // job bag
    mfmSablon,    // template
    mfmAutokalk   // automatic costing
};
