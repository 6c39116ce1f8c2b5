#include "techkontrollerunit.h"

#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"

using namespace TervixNaplo;

bool TTervixListTagKtgObject::Exec(TDataSet* aParam1, TDataSet* aParam2)
{
    if (!FTervixListTagktg)
        return true;
    try {
        FTervixListTagktg(aParam1, aParam2);
        return true;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        NaplozHiba(e.Message());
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
    bool ok = true;
    for (const auto& o : FList) {
        if (!o->Exec(aParam1, aParam2)) {
            ok = false;
            if (aStopOnError)
                break;
        }
    }
    return ok;
}

TTechKontroller::TTechKontroller(QObject* AOwner) : QObject(AOwner) {}

TTechKontroller::~TTechKontroller() = default;
