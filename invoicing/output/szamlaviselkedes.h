#pragma once
// What a few customer layouts print beyond the common invoice layout, one
// small class each beside the layout table: a header box of their own, a
// further line under an item's name. Every other layout prints the common
// layout as it is.

#include <QString>

#include <functional>
#include <vector>

class TDataSet;

namespace szamlaviselkedes {

// A header box: the Hungarian caption, the second-language caption and the value.
struct TFejDoboz {
    const char* Magyar;
    const char* Alap;
    std::function<QString()> Ertek;
};

class TViselkedes {
public:
    virtual ~TViselkedes() = default;
    // The header boxes in print order (Fej: the bound head, may be null).
    virtual void FejDobozok(std::vector<TFejDoboz>& Dobozok, const std::function<TDataSet*()>& Fej) const;
    // The text printed as the current item's name.
    virtual QString TetelNev(TDataSet* Tetel, const QString& Nev) const;
};

// The behaviour of a layout class.
const TViselkedes& Viselkedes(const QString& Osztaly);

}  // namespace szamlaviselkedes
