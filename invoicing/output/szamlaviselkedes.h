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

// The column hider: the header boxes that stay when the copy-number box is
// hidden, spread over the width of the item captions.
class TSzamla_Sorszam_Column_Eltunteto {
public:
    struct TInfo {
        TFejDoboz Keret;
        double X = 0, W = 0;
    };
    void Add_Keret(const TFejDoboz& Doboz, double W);
    void Insert_Keret(int Pos, const TFejDoboz& Doboz, double W);
    // Each box keeps its share of the width left beside the gaps; the first
    // starts at 0, each next one a gap after the one before.
    void Igazitas(double Koz, double Teljes);
    std::vector<TInfo> Keretek;
};

class TViselkedes {
public:
    virtual ~TViselkedes() = default;
    // The header boxes in print order (Fej: the bound head, may be null).
    virtual void FejDobozok(std::vector<TFejDoboz>& Dobozok, const std::function<TDataSet*()>& Fej) const;
    // The boxes of the hider, which a layout may add to; false leaves the
    // header as designed, the copy-number box shown.
    virtual bool SorszamOszlopKeretek(TSzamla_Sorszam_Column_Eltunteto& Eltunteto,
                                      const std::function<TDataSet*()>& Fej) const;
    // The text printed as the current item's name.
    virtual QString TetelNev(TDataSet* Tetel, const QString& Nev) const;
};

// The behaviour of a layout class.
const TViselkedes& Viselkedes(const QString& Osztaly);

}  // namespace szamlaviselkedes
