/*
 * Shows the boxes of one job bag in one read-only grid and the reels of the current box in
 * another. Each move in the box query reopens the reel query through a listener, so code that
 * wants a certain reel positions the boxes first and the reels follow. The search by identifier
 * checks the reel in a query of its own, then relies on that chain to reach it in the grids.
 * Megnyitas has to run before a search, because it sets the job bag that a found reel is compared
 * with.
 */
#include "dispatch/instructions/taskatekercsek.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixtaskadata.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/gridcolumns.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

void Uzenet(const QString& s)
{
    frmTervixMsgDialog::TervixShowMessage(s);
}

}  // namespace

TTaskatekercsekForm::TTaskatekercsekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    Azonosito->SetMaxValue(999999999);
    // The count and the sum apply the same active filter as the reel query below, so the figures
    // of a box agree with the reels listed for it. A box without active reels shows 0 for both, as
    // coalesce replaces the null sum.
    Dobozok = CreateTervixQuery(this, L("select tdob_kod, tdob_szam, tdob_rogzito, tdob_x_ins_date, (select count(*) from"
                                        " tekercsek where tek_dobozkod = tdob_kod and tek_x_aktiv) as db, (select"
                                        " coalesce(sum(tek_pld), 0) from tekercsek where tek_dobozkod = tdob_kod and"
                                        " tek_x_aktiv) as pld from tasdobozok where tdob_taska = :taska and tdob_x_aktiv"
                                        " order by tdob_kod"));
    Tekercsek = CreateTervixQuery(this, L("select * from tekercsek where tek_dobozkod = :tdob_kod and tek_x_aktiv = true"
                                          " order by tek_szam"));
    auto* ds = new TDataSource(this);
    ds->SetDataSet(Dobozok);
    auto* ts = new TDataSource(this);
    ts->SetDataSet(Tekercsek);
    tvDobozok = CreateGridView(gridDobozok, QStringLiteral("tvDobozok"), ds,
                               {{QStringLiteral("tdob_kod"), L("#")}, {QStringLiteral("tdob_szam"), L("Sorszám")},
                                {QStringLiteral("db"), L("Tekercs")}, {QStringLiteral("pld"), L("Mennyiség")},
                                {QStringLiteral("tdob_rogzito"), L("Rögzítette")},
                                {QStringLiteral("tdob_x_ins_date"), L("Időpont")}},
                               {.ReadOnly = true, .CellSelect = false, .ColumnPrefix = QStringLiteral("tvDobozok")});
    tvTekercsek = CreateGridView(gridTekercsek, QStringLiteral("tvTekercsek"), ts,
                                 {{QStringLiteral("tek_kod"), L("#")}, {QStringLiteral("tek_szam"), L("Sorszám")},
                                  {QStringLiteral("tek_pld"), L("Mennyiség")},
                                  {QStringLiteral("tek_rogzito"), L("Rögzítette")},
                                  {QStringLiteral("tek_x_ins_date"), L("Időpont")}},
                                 {.ReadOnly = true, .CellSelect = false, .ColumnPrefix = QStringLiteral("tvTekercsek")});
    // The reel query has no other link to the boxes: it must be closed and reopened with the new
    // key. When the job bag has no boxes, 0 is bound instead of reading a field of an empty set.
    Dobozok->AfterScroll.AddListener([this](TDataSet*) {
        Tekercsek->Close();
        Tekercsek->ParamByName(QStringLiteral("tdob_kod"))->SetAsInteger(
            Dobozok->IsEmpty() ? 0 : Dobozok->FieldByName(QStringLiteral("tdob_kod"))->AsInteger());
        Tekercsek->Open();
    });
    btnKilepes->SetModalResult(mrCancel);
    connect(btnKereses, &QPushButton::clicked, this, [this] { Kereses(Azonosito->Value()); });
}

TTaskatekercsekForm::~TTaskatekercsekForm()
{
    BeforeDestruction();
}

void TTaskatekercsekForm::Megnyitas(int Taska, int Doboz)
{
    FTaska = Taska;
    Dobozok->Close();
    Dobozok->ParamByName(QStringLiteral("taska"))->SetAsInteger(Taska);
    Dobozok->Open();
    // The result is ignored: a box that is not among the active ones leaves the window open
    // without an error.
    if (Doboz > 0)
        Dobozok->Locate(QStringLiteral("tdob_kod"), Doboz, {});
}

void TTaskatekercsekForm::Kereses(int N)
{
    // No filter on the active flag here, so that a deleted reel gets its own message instead of
    // passing for an unknown one.
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, L("select * from tekercsek where tek_kod = :kod")));
    t->ParamByName(QStringLiteral("kod"))->SetAsInteger(N);
    t->Open();
    if (t->Eof()) {
        Uzenet(L("Ismeretlen azonosító!"));
        return;
    }
    if (!t->FieldByName(QStringLiteral("tek_x_aktiv"))->AsBoolean()) {
        Uzenet(L("Törölt tekercs!"));
        return;
    }
    const int taska = t->FieldByName(QStringLiteral("tek_taska"))->AsInteger();
    // A reel of another job bag is not shown; the message names that job bag, or gives its bare
    // code when its data does not exist.
    if (taska != FTaska) {
        TTervixTaskaData* d = TervixCommonTools::GetTaskaData(taska, true);
        Uzenet(L("A tekercs a(z) ") + (d->Letezik() ? d->daTaskaszamPartnerCim() : QString::number(taska)) +
               L(" táskához tartozik!"));
        return;
    }
    // Must come before the reel lookup, since moving to the box is what loads its reels. It fails
    // when the reel points to a box that is inactive or not of this job bag, as Dobozok holds no
    // others.
    if (!Dobozok->Locate(QStringLiteral("tdob_kod"), t->FieldByName(QStringLiteral("tek_dobozkod"))->AsInteger(), {})) {
        Uzenet(L("A tekercsnél hibás a doboz azonosító!"));
        return;
    }
    if (!Tekercsek->Locate(QStringLiteral("tek_kod"), N, {}))
        Uzenet(L("A tekercsnél hibás az azonosító!"));
}

namespace Taskatekercsek {

void TaskaTekercseiMegjelenites(int Taska, int Doboz)
{
    // The form has no owner, so the pointer frees it once the modal window closes.
    std::unique_ptr<TTaskatekercsekForm> f(CreateForm<TTaskatekercsekForm>(nullptr));
    f->Megnyitas(Taska, Doboz);
    f->ShowModal();
}

}  // namespace Taskatekercsek
