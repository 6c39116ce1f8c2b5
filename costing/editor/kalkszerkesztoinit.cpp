#include "kalkszerkesztoinit.h"

#include "costing/editor/amod.h"
#include "costing/editor/getchecklist.h"
#include "costing/editor/kalk.h"
#include "costing/editor/kalklap.h"
#include "costing/editor/meret.h"
#include "costing/editor/munka.h"
#include "costing/editor/munkakit.h"
#include "costing/editor/raklap.h"
#include "costing/editor/rkalkraklap.h"
#include "costing/editor/rvagolap.h"
#include "framework/frmtervixmsgdialog.h"
#include "hooks/kalkszerkesztohooks.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/params.h"
#include "platform/db/pgquery.h"
#include "platform/report/quickrep.h"
#include "ui/tervixcimkecombo.h"

#include <QListWidget>

#include <memory>

namespace KalkSzerkesztoInit {

namespace {

// The pallet label of the current row of the sheet and pallet counts (its
// query's calculation); directly to the printer, or through the output choice.
void RaklapCimke(TDataSet* Sor, bool Kozvetlen)
{
    auto* q = qobject_cast<TPgQuery*>(Sor);
    if (!q)
        return;
    try {
        TRKalkRaklapForm f;
        f.Elokeszites(q->ParamByName(QStringLiteral("szam"))->AsInteger(), Sor);
        if (Kozvetlen)
            f.Report()->Print();
        else
            RVagolap::RiportMegtekintesVagyNyomtatas(f.Report());
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(ExceptionMessage(e));
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
    }
}

void Anyagutalvany(int Munka)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=:kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Munka);
    q->Open();
    if (!q->IsEmpty())
        RVagolap::AnyagutalvanyNyomtatas(q.get(), QString());
}

}  // namespace

void Initialization()
{
    MunkaKit::GetKalkSzazalekProc = [](TDataSet* Munka, TDataSet* Osszesito) {
        return Kalk::GetKalkForm()->GetKalkSzazalek(Munka, Osszesito);
    };
    MunkaKit::KalkulaciosLapNyomtatasProc = [](int Munkakod) { RKalkLap::KalkulaciosLapNyomtatas(Munkakod, false); };
    Raklap::RaklapCimkeProc = RaklapCimke;
    Raklap::AnyagutalvanyProc = Anyagutalvany;
    // The master-list button of the dictionary combos: the simple list editor.
    TervixCimkeCombo::SzotarSzerkesztoProc = [](TTervixSzotarData* DataSet, bool Sorrend, bool Flag,
                                                const QString& Prefix, const TTervixTorolhetoe& Torolheto) {
        Amod::ListaTorzsSzerkesztes(DataSet, Sorrend, Flag, Prefix, Torolheto);
    };
    // The masters the letters and templates use.
    KalkSzerkesztoHooks.ListaTorzsSzerkesztesProc = [](TDataSet* DataSet, bool SorrendOszlop, bool FizikaiTorles,
                                                       const QString& Prefix, std::function<bool()> Torolheto) {
        Amod::ListaTorzsSzerkesztes(DataSet, SorrendOszlop, FizikaiTorles, Prefix, std::move(Torolheto));
    };
    KalkSzerkesztoHooks.MeretNevProc = [](double Y, double X) { return Meret::GetMeretNev(X, Y); };
    // A cost-list frame changed its lines: the changed flag of the
    // calculation editor that shows the calculation.
    KalkSzerkesztoHooks.TagokValtoztakProc = [] {
        if (auto* f = Munka::AktMunka ? qobject_cast<TMunkaForm*>(Munka::AktMunka->parent()) : nullptr)
            f->Szerkesztes().Valtozas();
    };
    // "Választás": the items ticked by index; on OK the indexes ticked then.
    KalkSzerkesztoHooks.CheckListValasztasProc = [](const QStringList& Tetelek, QList<int>& Kijelolt) {
        std::unique_ptr<TGetCheckListForm, TFormDeleter> f(CreateForm<TGetCheckListForm>(nullptr));
        for (int i = 0; i < Tetelek.size(); ++i)
            f->AddItem(Tetelek[i], Kijelolt.contains(i));
        if (f->ShowModal() != mrOk)
            return false;
        Kijelolt.clear();
        for (int i = 0; i < f->SelectList->count(); ++i)
            if (f->SelectList->item(i)->checkState() == Qt::Checked)
                Kijelolt << i;
        return true;
    };
}

}  // namespace KalkSzerkesztoInit
