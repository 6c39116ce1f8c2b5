/*
 * Wraps callbacks in objects and runs them in the order added, turning an Exception into a false
 * result. Cost procedures log the message and leave it for the list to collect, while edit
 * procedures show it in a dialog and keep nothing.
 */
#include "techkontrollerunit.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"

using TervixNaplo::NaplozHiba;

bool TTervixListTagKtgObject::Exec(TDataSet* aParam1, TDataSet* aParam2)
{
    // Cleared before the empty-callback test, so a skipped run cannot carry an old message.
    Hiba.clear();
    if (!FTervixListTagktg)
        return true;
    try {
        FTervixListTagktg(aParam1, aParam2);
        return true;
    } catch (const EAbort&) {
        // An abort leaves unlogged and ends the whole walk; this handler must stay ahead of the
        // general one, because the first matching handler wins.
        throw;
    } catch (const Exception& e) {
        Hiba = e.Message();
        NaplozHiba(QStringLiteral("Költséglista hiba: ") + Hiba);
        return false;
    }
}

void TTervixListTagKtgList::AddProc(const TTervixListTagktg& ATervixListTagktg)
{
    auto o = std::make_unique<TTervixListTagKtgObject>();
    o->FTervixListTagktg = ATervixListTagktg;
    FList.push_back(std::move(o));
}

bool TTervixListTagKtgList::Execute(TDataSet* aParam1, TDataSet* aParam2, bool aStopOnError)
{
    FHibak.clear();
    bool eredmeny = true;
    for (const auto& o : FList) {
        // Overwritten on each turn: if the first of two procedures fails and the second succeeds,
        // the result is true while FHibak holds one message.
        eredmeny = o->Exec(aParam1, aParam2);
        if (!eredmeny) {
            FHibak << o->Hiba;
            if (aStopOnError)
                return false;
        }
    }
    return eredmeny;
}

bool TTervixEditTagListObject::Exec(int aParam1, int aParam2)
{
    if (!FTervixEditTag)
        return true;
    try {
        FTervixEditTag(aParam1, aParam2);
        return true;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixShowMessage(e.Message());
        return false;
    }
}

void TTervixEditTagList::AddProc(const TTervixEditTag& ATervixEditTag)
{
    auto o = std::make_unique<TTervixEditTagListObject>();
    o->FTervixEditTag = ATervixEditTag;
    FList.push_back(std::move(o));
}

bool TTervixEditTagList::Execute(int aParam1, int aParam2, bool aStopOnError)
{
    bool eredmeny = true;
    for (const auto& o : FList) {
        eredmeny = o->Exec(aParam1, aParam2);
        if (!eredmeny && aStopOnError)
            return false;
    }
    return eredmeny;
}

TTechKontroller::TTechKontroller(QObject* AOwner) : QObject(AOwner) {}

TTechKontroller::~TTechKontroller() = default;
