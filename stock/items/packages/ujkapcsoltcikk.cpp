/*
 * Lets the user pick the counterpart of an article among the other company's articles, or create
 * it. KapcsoltCikkValasztas runs the dialog: Megnyitas fills the list from the first six
 * characters of the article number, and OK returns the row the list stands on. LetrehozasClick
 * copies the source article under a new number in its own transaction and then moves the list to
 * the copy, so the user still confirms it with OK.
 */
#include "stock/items/packages/ujkapcsoltcikk.h"

#include "stock/engine/tervixkeszletlekerdezesek.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"
#include "platform/core/utf8.h"

namespace {

}  // namespace

namespace ujKapcsoltCikk {

// vKapcsolt_Kod works both ways: on entry it is the current pair to stand on, 0 or less for none,
// and on a true result the chosen one. A false result leaves it untouched.
bool KapcsoltCikkValasztas(int& vKapcsolt_Kod, TDataSet* aCikk, bool aIdegen)
{
    std::unique_ptr<TujKapcsoltCikkForm, TFormDeleter> f(CreateForm<TujKapcsoltCikkForm>(nullptr));
    f->Megnyitas(aCikk, aIdegen, vKapcsolt_Kod);
    if (f->ShowModal() != mrOk || f->qCikkek->IsEmpty())
        return false;
    vKapcsolt_Kod = f->qCikkek->FieldByName(L("kod"))->AsInteger();
    return true;
}

}  // namespace ujKapcsoltCikk

TujKapcsoltCikkForm::TujKapcsoltCikkForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qCikkek = CreateTervixQuery(this, L("select * from cikk where cegkod=:cegkod and idegencikk=:idegen and cikkszam "
                                        "like :cikkszam order by cikkszam"));
    dsCikkek = new TDataSource(this);
    dsCikkek->setObjectName(L("dsCikkek"));
    dsCikkek->SetDataSet(qCikkek);
    setupUi(this);
    b_megsem->SetModalResult(mrCancel);
    tv_cikkek = CreateGridView(g_cikkek, L("tv_cikkek"), dsCikkek, {}, {.GroupByBox = true});
    kxdevextools::SetGridViewReadOnly(tv_cikkek);
    // OK does nothing on an empty list, so the form stays open until a row exists or the user
    // cancels.
    connect(b_ok, &QPushButton::clicked, this, [this] {
        if (qCikkek->Active() && !qCikkek->IsEmpty())
            SetModalResult(mrOk);
    });
    connect(b_letrehozas, &QPushButton::clicked, this, [this] { LetrehozasClick(); });
}

TujKapcsoltCikkForm::~TujKapcsoltCikkForm() = default;

int TujKapcsoltCikkForm::MasikCegKod()
{
    return TervixCommonTools::AktCegKod == 1 ? 0 : 1;
}

void TujKapcsoltCikkForm::Megnyitas(TDataSet* aCikk, bool aIdegen, int aKapcsolt_Kod)
{
    // Just the pointer is kept. The caller's dataset must stay open and on the same article while
    // the dialog runs, because LetrehozasClick reads and copies its current row.
    FCikk = aCikk;
    FIdegen = aIdegen;
    qCikkek->Close();
    qCikkek->ParamByName(L("cegkod"))->SetAsInteger(MasikCegKod());
    qCikkek->ParamByName(L("idegen"))->SetAsBoolean(aIdegen);
    qCikkek->ParamByName(L("cikkszam"))->SetAsString(
        TervixQuery::SQLLikeMinta(aCikk->FieldByName(L("cikkszam"))->AsString().left(6), false, true));
    qCikkek->Open();
    // Columns are made at the first opening only; a repeated call would otherwise add them again.
    if (tv_cikkek->ColumnCount() == 0)
        TervixBizonylatGenerator::Grid_Oszlopok_Letrehozasa(tv_cikkek, {L("cikkszam=Cikkszám"), L("nev=Megnevezés")},
                                                           {}, {L("cikkszam"), L("nev")});
    if (aKapcsolt_Kod > 0)
        qCikkek->Locate(L("kod"), aKapcsolt_Kod);
}

bool TujKapcsoltCikkForm::LetrehozasClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban létrehozza a cikk párját?")))
        return false;
    const QString elo = FCikk->FieldByName(L("cikkszam"))->AsString().left(6);
    TPgConnection* c = GlobalPgConnection;
    int uj = 0;
    {
        TPgTransaction t(c, TPgTransactionMode::New);
        // The category stays locked while its next free number is taken and saved.
        std::unique_ptr<TTervixQuery> kateg(CreateTervixQuery(nullptr, L("select * from kateg where elo = :elo for update")));
        kateg->ParamByName(L("elo"))->SetAsString(elo);
        kxdstools::OpenAndCheckNotEmpty(kateg.get(), L("kategória"));
        // alcsoport is where the search starts, and numbers already in use are stepped over. With
        // elo ABC123 and futo 7 the first candidate is ABC1230007; if that exists, ABC1230008 is
        // tried. Padding never cuts, so 12345 would give a longer number.
        int futo = kateg->FieldByName(L("alcsoport"))->AsInteger();
        QString cikkszam;
        for (;; ++futo) {
            cikkszam = elo + QString::number(futo).rightJustified(4, u'0');
            // The count has no company filter, so the new number is unused in both companies.
            if (c->QueryValue(L("select count(*) from cikk where cikkszam = $1"), {cikkszam}).toInt() == 0)
                break;
        }
        // The condition is there to open an empty result that has the fields of cikk, ready for an
        // insert.
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, L("select * from cikk where kod = -1"), true, L("kod"), L("cikk_kod_seq")));
        q->Open();
        q->Append();
        // The copy must come first: the assignments below replace the values that may not be
        // carried over, such as the key, the number, the company and the stock.
        q->RekordMasolas(FCikk, QString(), QString());
        q->FieldByName(L("kod"))->SetAsInteger(c->QueryValue(L("select nextval('cikk_kod_seq')")).toInt());
        q->FieldByName(L("cikkszam"))->SetAsString(cikkszam);
        q->FieldByName(L("regicikkszam"))->SetAsString(QString());
        q->FieldByName(L("cegkod"))->SetAsInteger(MasikCegKod());
        q->FieldByName(L("raktar"))->SetAsFloat(0);
        q->FieldByName(L("idegencikk"))->SetAsBoolean(FIdegen);
        q->Post();
        uj = q->FieldByName(L("kod"))->AsInteger();
        t.Commit();
    }
    // The parameters of Megnyitas still apply, and the copy meets them: other company, same
    // idegencikk, same first six characters. That is why Locate can find it.
    qCikkek->Close();
    qCikkek->Open();
    qCikkek->Locate(L("kod"), uj);
    return true;
}
