/*
 * Lets the user pick a subcontract order of a job bag together with one of its letters. The window
 * holds two linked lists: the orders, loaded by Megnyitas, and the letters, reloaded whenever the
 * order list moves to another row. ElozoRendelesValasztas runs the window and hands back the keys
 * of the two current rows, and only when it was closed with OK.
 */
#include "purchasing/subcontracting/elozorendeles.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "purchasing/subcontracting/ujalvdiszpo.h"

#include <memory>
#include "platform/core/utf8.h"

TElozoRendelesForm::TElozoRendelesForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The inner join leaves out an order whose partner row is missing, so it can be neither seen
    // nor chosen.
    Rendelesek = CreateTervixQuery(this, L("select alvall.*, partner.company as partnernev from alvrend alvall\n"
                                           "inner join partner on partner.code=alvall.partner\n"
                                           "where alvall.taska=:utannyomas\n"
                                           "order by alvall.kod"));
    Levelek = CreateTervixQuery(this, L("select kod, kelt, muvelet, ar, verzio, atadottpld, rendeltpld from alvmegr"
                                        " where alvrend=:kod\norder by kod"));
    dsRendelesek = new TDataSource(this);
    dsRendelesek->SetDataSet(Rendelesek);
    dsLevelek = new TDataSource(this);
    dsLevelek->SetDataSet(Levelek);
    setupUi(this);
    tvRendelesek = CreateGridView(gridRendelesek, L("tvRendelesek"), dsRendelesek,
                                  {{"kod", L("Szám")}, {"partnernev", L("Alvállalkozó")},
                                   {"megnevezes", L("Megnevezés")}, {.FieldName = "atadott", .Caption = L("Igért"), .DisplayFormat = ",0.####"},
                                   {.FieldName = "igenyelt", .Caption = L("Kért"), .DisplayFormat = ",0.####"}},
                                  {.ReadOnly = true, .KeyFieldNames = L("kod")});
    tvLevelek = CreateGridView(gridLevelek, L("tvLevelek"), dsLevelek,
                               {{"verzio", L("Verzió")}, {"kelt", L("Kelt")}, {"muvelet", L("Művelet")},
                                {.FieldName = "ar", .Caption = L("Ár"), .DisplayFormat = ",0.00"},
                                {.FieldName = "atadottpld", .Caption = L("Átadott db"), .DisplayFormat = ",0.####"},
                                {.FieldName = "rendeltpld", .Caption = L("Rendelt db"), .DisplayFormat = ",0.####"}},
                               {.ReadOnly = true, .KeyFieldNames = L("kod")});
    // Keeps the letters in step with the current order. With no order the key is -1, which
    // replaces the previous order's letters instead of leaving them on show.
    Rendelesek->AfterScroll.AddListener([this](TDataSet*) {
        TervixQuery::ReopenByParam(
            Levelek, L("kod"), Rendelesek->IsEmpty() ? -1 : Rendelesek->FieldByName(L("kod"))->AsInteger(), true);
    });
    // The letter opens with its prices, the true argument; without a current letter the button
    // does nothing.
    connect(btnMegnez, &QPushButton::clicked, this, [this] {
        if (Levelek->Active() && !Levelek->IsEmpty())
            UjAlvDiszpo::AlvMegrendeles_Level(Levelek->FieldByName(L("kod"))->AsInteger(), true);
    });
    connect(btnOk, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetPosition(poScreenCenter);
}

TElozoRendelesForm::~TElozoRendelesForm() = default;

bool TElozoRendelesForm::Megnyitas(const QString& Taskaszam)
{
    Rendelesek->Close();
    Rendelesek->ParamByName(L("utannyomas"))->SetAsString(Taskaszam);
    Rendelesek->Open();
    // Loads the first order's letters explicitly, so they are right whether or not opening the
    // orders has already triggered the scroll listener.
    TervixQuery::ReopenByParam(
        Levelek, L("kod"), Rendelesek->IsEmpty() ? -1 : Rendelesek->FieldByName(L("kod"))->AsInteger(), true);
    return !Rendelesek->IsEmpty();
}

namespace ElozoRendeles {

bool ElozoRendelesValasztas(const QString& Taskaszam, int& Rendeles, int& Level)
{
    std::unique_ptr<TElozoRendelesForm, TFormDeleter> f(CreateForm<TElozoRendelesForm>(nullptr));
    // A blank number is refused before any query runs; the message is the same as for a job bag
    // without orders.
    if (Taskaszam.trimmed().isEmpty() || !f->Megnyitas(Taskaszam.trimmed())) {
        frmTervixMsgDialog::TervixShowMessage(L("A táskához nem volt Alvállalkozói megrendelés!"));
        return false;
    }
    if (f->ShowModal() != mrOk || f->Rendelesek->IsEmpty())
        return false;
    // Rendeles and Level are written only on this path, so after false the caller's variables hold
    // what they held before.
    Rendeles = f->Rendelesek->FieldByName(L("kod"))->AsInteger();
    Level = f->Levelek->IsEmpty() ? 0 : f->Levelek->FieldByName(L("kod"))->AsInteger();
    return true;
}

}  // namespace ElozoRendeles
