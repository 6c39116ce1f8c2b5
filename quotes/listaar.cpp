/*
 * Copies rows of a master price list into the rows of one job, with a grid for each. Megnyitas has
 * to run before the window is used, because it opens both queries and keeps the job number that
 * HozzaadClick writes into each copied row. The buttons change only the job's rows here; the
 * master list is read, and reread after the product window has been open.
 */
#include "quotes/listaar.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "quotes/termekek.h"
#include "ui/guidatamodule.h"
#include "platform/core/utf8.h"

namespace {

}  // namespace

TListaarForm::TListaarForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Queries and sources are created and named ahead of setupUi, so a widget that looks its
    // source up by name while being built can find it.
    qListaar = CreateTervixQuery(this, L("select * from listaar order by nev, id"));
    qListaar->setObjectName(L("qListaar"));
    dsListaar = new TDataSource(this);
    dsListaar->setObjectName(L("dsListaar"));
    dsListaar->SetDataSet(qListaar);
    qMunkaListaar = CreateTervixQuery(this, L("select * from munkalistaar where kod=:kod order by id"), true,
                                      L("id"), L("munkalistaar_id_seq"));
    qMunkaListaar->setObjectName(L("qMunkaListaar"));
    qMunkaListaar->SetDefaultValues(true);
    dsMunkaListaar = new TDataSource(this);
    dsMunkaListaar->setObjectName(L("dsMunkaListaar"));
    dsMunkaListaar->SetDataSet(qMunkaListaar);
    setupUi(this);
    const TGridColumns tvListaarOszlopok = {{"nev", "Megnevezés", "colLNev", 220}, {"ar", "Egységár", "colLAr", 90}};
    const TGridColumns tvMunkaListaarOszlopok = {{"nev", "Megnevezés", "colMNev", 220}, {"ar", "Egységár", "colMAr", 90}};
    tvListaar = CreateGridView(grdListaar, L("tvListaar"), dsListaar, tvListaarOszlopok,
                               {.GroupByBox = true, .Editing = false});
    tvMunkaListaar = CreateGridView(grdMunkaListaar, L("tvMunkaListaar"), dsMunkaListaar, tvMunkaListaarOszlopok,
                                    {.GroupByBox = true, .Editing = false});
    connect(btnHozzaad, &QPushButton::clicked, this, [this] { HozzaadClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnTorzsadatok, &QPushButton::clicked, this, [this] { TorzsadatokClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TListaarForm::~TListaarForm()
{
    // The views drop their sources while these still exist; the queries and sources are children
    // of the form and go only after this body has run.
    tvListaar->DataController()->SetDataSource(nullptr);
    tvMunkaListaar->DataController()->SetDataSource(nullptr);
}

void TListaarForm::Megnyitas(int Munkakod)
{
    FMunkakod = Munkakod;
    if (!qListaar->Active())
        qListaar->Open();
    TervixQuery::ReopenByParam(qMunkaListaar, L("kod"), Munkakod, true);
}

void TListaarForm::DoShow()
{
    TTervixDevExForm::DoShow();
    FormShow();
}

void TListaarForm::FormShow()
{
    btnTorzsadatok->setEnabled(GuiDatamodule::JogEllenorzes(15));
}

void TListaarForm::DoClose(TCloseAction& Action)
{
    // Closing keeps a half-finished job row instead of dropping it, even though btnBezaras ends
    // the window with mrCancel.
    if (qMunkaListaar->Active() && qMunkaListaar->State() != dsBrowse)
        qMunkaListaar->Post();
    TTervixDevExForm::DoClose(Action);
}

void TListaarForm::HozzaadClick()
{
    // Needs a current list row to copy and an opened job to receive it; otherwise the click does
    // nothing.
    if (!qListaar->Active() || qListaar->IsEmpty() || !qMunkaListaar->Active())
        return;
    if (qMunkaListaar->State() != dsBrowse)
        qMunkaListaar->Post();
    qMunkaListaar->Append();
    TervixUtils::MezokMasolasa(qListaar, qMunkaListaar, L("id"), true);
    // Set after the copy, so that a kod taken over from the list row cannot leave the new row on
    // another job.
    qMunkaListaar->FieldByName(L("kod"))->SetAsInteger(FMunkakod);
    qMunkaListaar->Post();
}

void TListaarForm::TorlesClick()
{
    if (!qMunkaListaar->Active() || qMunkaListaar->IsEmpty())
        return;
    TervixUtils::SorTorlesKerdessel(qMunkaListaar);
}

void TListaarForm::TorzsadatokClick()
{
    Termekek::TermekekMegnyitas();
    qListaar->Close();
    qListaar->Open();
}

namespace Listaar {

void ListaarMegnyitas(TDataSet* Munka)
{
    if (!Munka || !Munka->Active() || Munka->IsEmpty())
        return;
    // A job still being edited is stored first, so its price rows are attached to a posted record.
    if (Munka->State() != dsBrowse)
        Munka->Post();
    TListaarForm f;
    f.Megnyitas(Munka->FieldByName(L("kod"))->AsInteger());
    f.ShowModal();
}

}  // namespace Listaar
