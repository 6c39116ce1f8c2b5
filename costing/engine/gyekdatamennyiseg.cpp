// Cached cost types and machines, and the part quantities the run needs,
// until the full quantity routines replace this file.

#include "gyekdatamodule.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "platform/db/clientdataset.h"

#include <cmath>

using TervixUtils::FelfeleKerekit;

// Moves the shared cache to the given cost type and returns the cache itself, not a copy. The next
// call for another code moves the same cursor, so read the fields first; KtgDataLetezik tells
// whether the code was found.
TClientDataSet* TGyekData::KtgData(int kod)
{
    KtgDataLetezik(kod);
    return localKtg;
}

bool TGyekData::KtgDataLetezik(int kod)
{
    return localKtg->Active() && localKtg->Locate(QStringLiteral("kod"), kod);
}

TClientDataSet* TGyekData::GepData(int kod)
{
    GepDataLetezik(kod);
    return localGep;
}

// An unloaded cache counts as not found, and a hit leaves localGep on the row, which GetGepNev
// relies on.
bool TGyekData::GepDataLetezik(int kod)
{
    return localGep->Active() && localGep->Locate(QStringLiteral("kod"), kod);
}

QString TGyekData::GetGepNev(int AGepkod)
{
    return GepDataLetezik(AGepkod) ? localGep->FieldByName(QStringLiteral("nev"))->AsString() : QStringLiteral("???");
}

int TGyekData::GetTagMennyiseg(TDataSet* d, TDataSet* m)
{
    const int db = d->FieldByName(QStringLiteral("db"))->AsInteger();
    if (TervixCommonTools::IsTekercsesTechKod(d->FieldByName(QStringLiteral("techkod"))->AsInteger()))
        return db;
    if (d->FieldByName(QStringLiteral("fixpld"))->AsBoolean())
        return db;
    // The copies per piece are rounded to a whole number before multiplying: db 500 and pld 2 give
    // 1000. Roll technologies and fixpld parts return db alone.
    return int(db * std::nearbyint(m->FieldByName(QStringLiteral("pld"))->AsFloat()));
}

double TGyekData::GetTagIv(TDataSet* d, TDataSet* m)
{
    const double maxoldal = d->FieldByName(QStringLiteral("maxoldal"))->AsFloat();
    const double oldal = d->FieldByName(QStringLiteral("oldal"))->AsFloat();
    double iv = 0;
    // 1000 copies with oldal 8 and maxoldal 16 need 500 sheets. The test also avoids a division by
    // zero.
    if (maxoldal > 0)
        iv = GetTagMennyiseg(d, m) * (oldal / maxoldal);
    else if (d->FieldByName(QStringLiteral("techkod"))->AsInteger() == 50 && oldal == 0)
        iv = m->FieldByName(QStringLiteral("pld"))->AsFloat();
    return double(FelfeleKerekit(iv));
}

int TGyekData::GetTekercsSzam(TDataSet* ATag, int aMennyiseg)
{
    Q_UNUSED(ATag);
    Q_UNUSED(aMennyiseg);
    return 0;
}
