#include "invoicing/output/szamlaviselkedes.h"

#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/utf8.h"

namespace szamlaviselkedes {

void TSzamla_Sorszam_Column_Eltunteto::Add_Keret(const TFejDoboz& Doboz, double W)
{
    Keretek.push_back({Doboz, 0, W});
}

void TSzamla_Sorszam_Column_Eltunteto::Insert_Keret(int Pos, const TFejDoboz& Doboz, double W)
{
    Pos = std::clamp(Pos, 0, int(Keretek.size()));
    Keretek.insert(Keretek.begin() + Pos, TInfo{Doboz, 0, W});
}

void TSzamla_Sorszam_Column_Eltunteto::Igazitas(double Koz, double Teljes)
{
    double osszes = 0;
    for (const TInfo& k : Keretek)
        osszes += k.W;
    if (Keretek.empty() || osszes <= 0)
        return;
    const double szorzo = (Teljes - double(Keretek.size() - 1) * Koz) / osszes;
    double x = 0;
    for (TInfo& k : Keretek) {
        k.X = x;
        k.W *= szorzo;
        x += k.W + Koz;
    }
}

void TViselkedes::FejDobozok(std::vector<TFejDoboz>&, const std::function<TDataSet*()>&) const {}

bool TViselkedes::SorszamOszlopKeretek(TSzamla_Sorszam_Column_Eltunteto&, const std::function<TDataSet*()>&) const
{
    return true;
}

QString TViselkedes::TetelNev(TDataSet*, const QString& Nev) const { return Nev; }

namespace {

QString Mezo(TDataSet* d, const char* Nev)
{
    TField* f = d != nullptr && d->Active() ? d->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f != nullptr && !f->IsNull() ? f->AsString() : QString();
}

// Installation 331: an item with a serial range names it under its name.
class TSorszamTartomany : public TViselkedes {
public:
    QString TetelNev(TDataSet* Tetel, const QString& Nev) const override
    {
        if (Mezo(Tetel, "szamtol").toLongLong() <= 0)
            return Nev;
        return Nev + L("\nSorszám: ") + Mezo(Tetel, "jel") + Mezo(Tetel, "szamtol") + L(" - ") + Mezo(Tetel, "szamig");
    }
};

// Installation 371: the accounting date as the third header box, empty on a proforma.
class TSzamvitelDatum : public TViselkedes {
public:
    void FejDobozok(std::vector<TFejDoboz>& Dobozok, const std::function<TDataSet*()>& Fej) const override
    {
        Dobozok.insert(Dobozok.begin() + std::min<std::ptrdiff_t>(2, std::ptrdiff_t(Dobozok.size())), Doboz(Fej));
    }
    bool SorszamOszlopKeretek(TSzamla_Sorszam_Column_Eltunteto& Eltunteto,
                              const std::function<TDataSet*()>& Fej) const override
    {
        Eltunteto.Insert_Keret(2, Doboz(Fej), Eltunteto.Keretek.empty() ? 0 : Eltunteto.Keretek.front().W);
        return true;
    }

private:
    static TFejDoboz Doboz(const std::function<TDataSet*()>& Fej)
    {
        return {"Számviteli dátum", "Date of Accounting", [Fej]() -> QString {
                    TDataSet* f = Fej();
                    if (f == nullptr || !f->Active() || Mezo(f, "tipus") == QLatin1String("6"))
                        return QString();
                    TField* m = f->FindField(L("szamviteli_datum"));
                    return m != nullptr && !m->IsNull() ? FormatDateTime(L("yyyy.mm.dd"), m->AsDateTime()) : QString();
                }};
    }
};

}  // namespace

const TViselkedes& Viselkedes(const QString& Osztaly)
{
    static const TViselkedes alap;
    static const TSorszamTartomany sorszam;
    static const TSzamvitelDatum szamvitel;
    if (Osztaly == QLatin1String("TrszamlamolvtraxForm"))
        return sorszam;
    if (Osztaly == QLatin1String("TrszamlaWuldraForm"))
        return szamvitel;
    return alap;
}

}  // namespace szamlaviselkedes
