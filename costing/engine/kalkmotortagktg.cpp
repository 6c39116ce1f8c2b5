// Part cost-row prices and the binding base: the least the run needs until
// the full part routines replace this file.

#include "kalkmotor.h"

#include "gyekdatamodule.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"

#include <algorithm>

using namespace TervixUtils;

double TKalkMotor::KoteszetiIv()
{
    const double niv = Tag->FieldByName(QStringLiteral("niv"))->AsFloat();
    if (FKoteszetAlap == 0)
        return niv;
    if (FKoteszetAlap == 1)
        return niv + Tag->FieldByName(QStringLiteral("khozalek"))->AsFloat();
    return Tag->FieldByName(QStringLiteral("biv"))->AsFloat();
}

void TKalkMotor::SetTagKtgAr()
{
    // Kinds 1 "ív", 3 "fix db", 4 "lemez" and 7 "oldal"; the others count 0.
    const double S = std::max(KoteszetiIv(), Tag->FieldByName(QStringLiteral("niv"))->AsFloat());
    for (TagKtg->First(); !TagKtg->Eof(); TagKtg->Next()) {
        const double D = TagKtg->FieldByName(QStringLiteral("db"))->AsFloat();
        double q = 0;
        if (TagKtg->FieldByName(QStringLiteral("fix"))->AsBoolean()) {
            q = TagKtg->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        } else {
            switch (TagKtg->FieldByName(QStringLiteral("tipus"))->AsInteger()) {
            case 1: q = D * S; break;
            case 3: q = D; break;
            case 4: q = D * Tag->FieldByName(QStringLiteral("lemez"))->AsFloat(); break;
            case 7: q = D * Tag->FieldByName(QStringLiteral("oldal"))->AsFloat(); break;
            default: break;
            }
        }
        KtgSorArazas(TagKtg, q, true);
    }
}
