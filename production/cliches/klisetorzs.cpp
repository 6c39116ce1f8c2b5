/*
 * Runs a small master window: one query, one data source and one grid over the same rows,
 * described by the TLeiras of the derived form. The constructor creates the query without opening
 * it, the derived form calls Kotes once its controls exist, and the first show opens the list. A
 * new row lives in the data set until it is posted, and DoClose posts what is still pending;
 * deletion bypasses the data set with a direct update.
 */
#include "production/cliches/klisetorzs.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

#include <QPushButton>

TKliseTorzsForm::TKliseTorzsForm(QObject* AOwner, const TLeiras& Leiras) : TTervixDevExForm(AOwner), FLeiras(Leiras)
{
    SetPosition(poScreenCenter);
    Torzs = CreateTervixQuery(this, Leiras.SQL, true, Leiras.Kulcs, Leiras.Sorozat);
    dsTorzs = new TDataSource(this);
    dsTorzs->setObjectName(QStringLiteral("dsTorzs"));
    dsTorzs->SetDataSet(Torzs);
}

TKliseTorzsForm::~TKliseTorzsForm()
{
    // The sources let go of their data sets first, because the form's children are destroyed after
    // this body and their order should not matter.
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

void TKliseTorzsForm::Kotes(TcxGrid* Grid, TButton* Uj, TButton* Torles, TButton* Bezaras, QWidget* NevSzerkeszto)
{
    FNev = NevSzerkeszto;
    tvTorzs = CreateGridView(Grid, QStringLiteral("tvTorzs"), dsTorzs, {{FLeiras.NevMezo, QStringLiteral("Megnevezés")}});
    tvTorzs->SetColumnsCustomized(true);
    kxdevextools::SetGridViewReadOnly(tvTorzs);
    connect(Uj, &QPushButton::clicked, this, [this] { UjClick(); });
    connect(Torles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    Bezaras->SetModalResult(mrCancel);
}

void TKliseTorzsForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    // Opening waits until here so that the derived constructor can still set up the query and its
    // fields.
    if (!Torzs->Active())
        Torzs->Open();
}

void TKliseTorzsForm::UjClick()
{
    if (!Torzs->Active())
        Torzs->Open();
    Torzs->Append();
    if (FLeiras.UjSor)
        FLeiras.UjSor(Torzs);
    if (FNev)
        FNev->setFocus();
}

void TKliseTorzsForm::TorlesClick()
{
    // On an empty list a row just being inserted still passes, so that it can be dropped.
    if (!Torzs->Active() || (Torzs->IsEmpty() && Torzs->State() != dsInsert))
        return;
    if (!frmTervixMsgDialog::TervixQuestion(FLeiras.TorlesKerdes))
        return;
    // A row being inserted has no record in the table yet, so there is nothing to mark inactive.
    if (Torzs->State() == dsInsert) {
        Torzs->Cancel();
        return;
    }
    TervixQuery::ExecSQLParams(QStringLiteral("update %1 set %2 = false where %3 = :kod")
                                   // sql-from-code: table and columns of the register description
                                   .arg(Torzs->UpdatingTable(), FLeiras.AktivMezo, FLeiras.Kulcs),
                               {QStringLiteral("kod")}, {Torzs->FieldByName(FLeiras.Kulcs)->AsInteger()});
    // The update went past the data set, so the list has to be read again.
    TervixUtils::FrissitesKulcsPozicioval(Torzs, FLeiras.Kulcs);
}

void TKliseTorzsForm::DoClose(TCloseAction& Action)
{
    if (Torzs->Active() && (Torzs->State() == dsEdit || Torzs->State() == dsInsert))
        Torzs->Post();
    TTervixDevExForm::DoClose(Action);
}
