/*
 * Builds the cheque page of a job-bag editor and subscribes it to that editor: before it shows,
 * the job bag's rows are loaded, and after it closes a pending edit is posted and the query
 * closed. In between the buttons work on the current row of qCsekk. An open edit is posted before
 * copying, printing or reserving. Reservation alone writes around the data set, by SQL under a
 * table lock, and so has to reopen the query afterwards.
 */
#include "finishedgoods/virel_csekkform.h"

#include "finishedgoods/rcsekk.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixformunit.h"
#include "framework/tervixquery.h"
#include "jobbag/taska.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxquickreptools.h"

#include <memory>

#include "platform/core/utf8.h"

namespace {

bool Szerkesztheto(TDataSet* d) { return d->State() == dsEdit || d->State() == dsInsert; }

}  // namespace

namespace VirelCsekk {

int SzamtartomanyFoglalas(int Kod, int Pld)
{
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction tr(c);
    // This lock mode conflicts with itself and with writers, while plain reads go on. It must come
    // before the maximum is read; otherwise two workstations could read the same maximum and take
    // the same range. It is held until the transaction ends.
    c->ExecSQL(L("lock table csekk in share row exclusive mode"));
    // The cheque's own row is left out, so its earlier range does not push the new one up. With no
    // other cheque the maximum is 0 and the range starts at 1.
    const int m = c->QueryValue(L("select coalesce(max(szamig), 0) from csekk where not kod=$1"), {Kod}).toInt();
    // Both ends belong to the range: with 5000 as the largest other end and Pld 300, the row gets
    // 5001 to 5300 and 5001 is returned.
    c->ExecSQL(L("update csekk set pld=$2, szamtol=$3, szamig=$4 where kod=$1"), {Kod, Pld, m + 1, m + Pld});
    tr.Commit();
    return m + 1;
}

void Virel_Csekk_Lap(TTaskaForm* Form)
{
    auto* f = CreateForm<TVirel_csekkForm>(nullptr);
    Form->TelepitesiLap(f, L("infolap"), L("csekk"), L("Csekk"));
    // Szerkeszto has to be set before the editor is shown, because SzerkesztoMegjelenik loads
    // nothing without it.
    f->Szerkeszto = Form;
    TervixFormUnit::GlobalFormManager()->EventSubscription(
        Form, sneBeforeShow, QVariant(), QVariant(),
        NotifyMethod(f, &TVirel_csekkForm::SzerkesztoMegjelenik, L("SzerkesztoMegjelenik")));
    TervixFormUnit::GlobalFormManager()->EventSubscription(
        Form, sneAfterClose, QVariant(), QVariant(),
        NotifyMethod(f, &TVirel_csekkForm::SzerkesztoBezarult, L("SzerkesztoBezarult")));
}

void Regisztralas()
{
    Taska::TaskaFormKiegeszitok[L("csekk")] = [](TTaskaForm* Form) { Virel_Csekk_Lap(Form); };
}

}  // namespace VirelCsekk

TVirel_csekkForm::TVirel_csekkForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    qCsekk = CreateTervixQuery(this, L("select * from csekk where taska=:szam order by kod"), true, L("kod"),
                               L("csekk_kod_seq"));
    qCsekk->setObjectName(L("qCsekk"));
    // A new row gets the loaded job bag's number, without which the query's filter would not find
    // it after a reopening.
    qCsekk->OnNewRecord = [this](TDataSet* d) { d->FieldByName(L("taska"))->SetAsInteger(Szam); };
    dsCsekk = new TDataSource(this);
    dsCsekk->setObjectName(L("dsCsekk"));
    dsCsekk->SetDataSet(qCsekk);
    setupUi(this);
    tvCsekk = CreateGridView(cxGrid1, L("tvCsekk"), dsCsekk, {{"cim", "Cím"}},
                             {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod"),
                              .ColumnPrefix = L("colCs")});
    cbMentesito->SetItems({L("-"), L("M"), L("FM")});
    cbTc->SetItems({L("51"), L("52"), L("53"), L("54"), L("55")});
    cbOc->SetItems({L("21"), L("22"), L("23"), L("24"), L("31"), L("32")});
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { btnMasolasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnSzamtartomany, &QPushButton::clicked, this, [this] { btnSzamtartomanyClick(); });
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] { btnNyomtatasClick(); });
}

TVirel_csekkForm::~TVirel_csekkForm() = default;

bool TVirel_csekkForm::SzerkesztoMegjelenik(const QVariant&, const QVariant&)
{
    if (Szerkeszto && Szerkeszto->Taska->Active())
        Betoltes(Szerkeszto->Taska->FieldByName(L("szam"))->AsInteger());
    return true;
}

bool TVirel_csekkForm::SzerkesztoBezarult(const QVariant&, const QVariant&)
{
    Mentes();
    return true;
}

void TVirel_csekkForm::Betoltes(int ASzam)
{
    Szam = ASzam;
    qCsekk->Close();
    qCsekk->ParamByName(L("szam"))->SetAsInteger(Szam);
    qCsekk->Open();
}

void TVirel_csekkForm::Mentes()
{
    if (qCsekk->Active() && Szerkesztheto(qCsekk))
        qCsekk->Post();
    qCsekk->Close();
}

void TVirel_csekkForm::btnUjClick()
{
    if (!qCsekk->Active())
        return;
    qCsekk->Append();
    edCim->setFocus();
}

void TVirel_csekkForm::btnMasolasClick()
{
    if (!qCsekk->Active() || qCsekk->IsEmpty())
        return;
    if (Szerkesztheto(qCsekk))
        qCsekk->Post();
    // The values are collected before Append, since afterwards the current record is the new,
    // empty one. The key is skipped so that the copy does not take over the original's.
    QList<std::pair<QString, QVariant>> ertekek;
    for (int i = 0; i < qCsekk->FieldCount(); ++i) {
        TField* f = qCsekk->Fields()[i];
        if (f->FieldName().compare(L("kod"), Qt::CaseInsensitive) != 0)
            ertekek.append({f->FieldName(), f->AsVariant()});
    }
    qCsekk->Append();
    for (const auto& [nev, ertek] : ertekek)
        qCsekk->FieldByName(nev)->SetAsVariant(ertek);
    // A range belongs to one cheque, so the copy starts without one. btnSzamtartomanyClick takes a
    // start below 1 as not reserved and then asks no question.
    qCsekk->FieldByName(L("szamtol"))->SetAsInteger(0);
    qCsekk->FieldByName(L("szamig"))->SetAsInteger(0);
    edCim->setFocus();
}

void TVirel_csekkForm::btnTorlesClick()
{
    if (!qCsekk->Active() || qCsekk->IsEmpty())
        return;
    if (frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
        qCsekk->Delete();
}

void TVirel_csekkForm::btnSzamtartomanyClick()
{
    if (!qCsekk->Active() || qCsekk->IsEmpty())
        return;
    if (qCsekk->FieldByName(L("szamtol"))->AsInteger() >= 1 &&
        !frmTervixMsgDialog::TervixQuestion(L("Új számtartományt foglal le?")))
        return;
    // The reservation reads pld from the data set but updates the table by kod, so a row just
    // appended must be stored first.
    if (Szerkesztheto(qCsekk))
        qCsekk->Post();
    const int kod = qCsekk->FieldByName(L("kod"))->AsInteger();
    VirelCsekk::SzamtartomanyFoglalas(kod, qCsekk->FieldByName(L("pld"))->AsInteger());
    // The range was written by SQL, so the open query still holds the old values. Reopening loses
    // the position, and Locate goes back to the same cheque.
    TervixQuery::ReopenByParam(qCsekk, L("szam"), Szam, true);
    qCsekk->Locate(L("kod"), kod, {});
}

void TVirel_csekkForm::btnNyomtatasClick()
{
    if (!qCsekk->Active())
        return;
    if (Szerkesztheto(qCsekk))
        qCsekk->Post();
    auto r = std::make_unique<TRCsekkForm>(qCsekk, Szam);
    kxquickreptools::PreviewReportModal(r->Report);
}
