#pragma once
// The golden jobs of the costing tests: the plain technology that the core
// jobs of golden/jobs.sql are costed with, and the clean-up of the engine's
// program-wide state after a suite.

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/techkontrollerunit.h"
#include "costing/engine/techunit.h"

#include "framework/tervixcommontools.h"
#include "tests/costing/engine/kalkdbsuite.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"

#include <algorithm>

namespace kalkteszt {

// The plain routine of a technology: pages times copies by part type, the
// part's cost rows priced, the part posted, its quantities summed.
inline void SimaTagKalkulacio(TKalkMotor* m)
{
    TDataSet* t = m->Tag;
    const int tipus = std::min(t->FieldByName(QStringLiteral("tipus"))->AsInteger(), 1000);
    m->Oldal[tipus] += t->FieldByName(QStringLiteral("oldal"))->AsInteger() * m->Tagpld();
    m->SetTagKtgAr();
    TKalkMotor::Kiiras(t);
    m->SumTagMennyisegek();
}

// The technology code of the parts of golden/jobs.sql.
constexpr int SimaTech = 900;

// Frees the data module and the controller, forgets the registered routines
// and switches, and resets the installation record's code and size divisor.
inline void MotorLeallitas()
{
    MotorLebontas();
    GyekDataModule::TechnologiaKapcsolok.Clear();
    TervixCommonTools::Nyomda.kod = 0;
    TervixCommonTools::Nyomda.MeretValto = 0;
}

}  // namespace kalkteszt
