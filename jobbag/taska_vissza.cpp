// The order-confirmation page of the job-bag editor: a stored letter loaded
// into the letter editor as a new letter, and showing the current letter.
#include "jobbag/taska.h"

#include "base/kxdstools.h"
#include "communication/letters/vissza.h"
#include "communication/letters/visszaigazololevel.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"

#include <QDate>

#include <memory>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;

namespace {

using TervixRovid::Keszit;

// Every row of Forras appended to Cel with all its columns.
void SorokMasolasa(TDataSet* Forras, TDataSet* Cel)
{
    // The loop starts with First, so rows that were read earlier do not matter, and an empty
    // source leaves the target empty.
    for (Forras->First(); !Forras->Eof(); Forras->Next()) {
        Cel->Append();
        kxdstools::CopyRecord(Forras, Cel, QString(), true);
        Cel->Post();
    }
}

}  // namespace

// Does nothing while no letter editor exists. Kod picks the stored letter; its lines, prices and
// header are copied into the editor's tables.
void TTaskaForm::CopyVisszalevel(int Kod)
{
    if (!VisszaForm)
        return;
    TVisszaForm* v = VisszaForm;
    auto al = Keszit(L("select * from visszaal where kod=:kod order by id"), {{"kod", Kod}});
    auto ar = Keszit(L("select * from vlevelar where kod=:kod order by id"), {{"kod", Kod}});
    auto fo = Keszit(L("select * from visszafo where kod=:kod"), {{"kod", Kod}});
    Naploz(L("Lekérdezések megnyitása."));
    al->Open();
    ar->Open();
    Naploz(L("Adattáblák megnyitása."));
    // Each table is closed and created again, so rows of a letter loaded earlier do not mix with
    // the copied ones.
    for (TClientDataSet* d : {v->Vissza, v->Levelal, v->levelar}) {
        d->Close();
        d->CreateDataSet();
    }
    Naploz(L("Tag másolás."));
    SorokMasolasa(al.get(), v->Levelal);
    Naploz(L("Ár másolás."));
    SorokMasolasa(ar.get(), v->levelar);
    Naploz(L("Fejléc másolás."));
    fo->Open();
    // A header row is added even when no stored header is found, so the editor gets one in either
    // case. No Post follows here, unlike in SorokMasolasa.
    v->Vissza->Append();
    if (!fo->IsEmpty())
        kxdstools::CopyRecord(fo.get(), v->Vissza, QString(), true);
    // Set after the copy, which would otherwise put the stored letter's date back.
    v->Vissza->FieldByName(L("kelt"))->SetValue(QDate::currentDate());
    Naploz(L("Ár lekérdezés felszabadítás."));
    ar.reset();
    Naploz(L("Tag lekérdezés felszabadítás."));
    al.reset();
    Naploz(L("Visszafo lekérdezés felszabadítás."));
    fo.reset();
}

// A closed or empty letter list opens nothing.
void TTaskaForm::Megnez()
{
    if (TaskaVissza->Active() && !TaskaVissza->IsEmpty())
        VisszaigazoloLevel::VisszaigazoloLevelMegtekintes(TaskaVissza->FieldByName(L("kod"))->AsInteger());
}
