/*
 * Drives an editable material list from a descriptor that names the SQL, the key and the fields
 * with special roles. The constructor builds the query and its data source, a subclass then passes
 * its own controls to Kapcsolas, showing the form opens the list and closing it stores what is
 * pending. Optional behaviour depends on which descriptor fields are filled: an empty group field
 * turns filtering off, and the deletion fields choose the way of deleting.
 */
#include "costing/editor/anyagtorzs.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/mtetel.h"

#include <QLineEdit>

using TervixCommonTools::CrossTrans;

// The descriptor is copied into FCsalad, so the caller's object need not outlive the call.
TAnyagTorzsAlap::TAnyagTorzsAlap(const TAnyagTorzsCsalad& Csalad, QObject* AOwner)
    : TTervixDevExForm(AOwner), FCsalad(Csalad)
{
    SetPosition(poScreenCenter);
    qTorzs = CreateTervixQuery(this, Csalad.Sql, true, Csalad.Kulcs, Csalad.Szekvencia);
    qTorzs->setObjectName(QStringLiteral("qTorzs"));
    dsTorzs = new TDataSource(this);
    dsTorzs->setObjectName(QStringLiteral("dsTorzs"));
    dsTorzs->SetDataSet(qTorzs);
}

TAnyagTorzsAlap::~TAnyagTorzsAlap() = default;

void TAnyagTorzsAlap::Kapcsolas(TcxGrid* Grid, TButton* UjGomb, TButton* TorlesGomb, TButton* MasolGomb, TButton* BezarasGomb)
{
    FRacs = Grid;
    TGridColumns oszlopok;
    for (const TAnyagTorzsOszlop& o : FCsalad.Oszlopok)
        oszlopok.push_back({o.Mezo, CrossTrans(o.Felirat)});
    TableView1 =
        CreateGridView(FRacs, QStringLiteral("TableView1"), dsTorzs, oszlopok, {.ColumnPrefix = QStringLiteral("col")});
    connect(UjGomb, &QPushButton::clicked, this, [this] { UjSor(); });
    connect(TorlesGomb, &QPushButton::clicked, this, [this] { Torles(); });
    // Only the copy button may be null; the other three are connected unconditionally.
    if (MasolGomb)
        connect(MasolGomb, &QPushButton::clicked, this, [this] { Masolas(); });
    connect(BezarasGomb, &QPushButton::clicked, this, [this] { Close(); });
}

void TAnyagTorzsAlap::Megnyitas()
{
    if (!qTorzs->Active())
        qTorzs->Open();
    SzuroAlkalmazas();
}

void TAnyagTorzsAlap::SetCsoportSzuro(int Kod)
{
    FCsoport = Kod;
    SzuroAlkalmazas();
}

void TAnyagTorzsAlap::SzuroAlkalmazas()
{
    // A master without a group field is never filtered, whatever code was set.
    if (FCsalad.CsoportMezo.isEmpty())
        return;
    // With the field "pcsoport" and code 3 the filter is "pcsoport=3".
    if (FCsoport > 0) {
        // the code is an integer of the program's own list, not typed text
        qTorzs->SetFilter(FCsalad.CsoportMezo + QStringLiteral("=") + QString::number(FCsoport));
        qTorzs->SetFiltered(true);
    } else {
        qTorzs->SetFiltered(false);
    }
}

bool TAnyagTorzsAlap::UjSor()
{
    if (!qTorzs->Active())
        return false;
    qTorzs->Append();
    // Without the preset the new row would not match the active group filter.
    if (!FCsalad.CsoportMezo.isEmpty() && FCsoport > 0)
        qTorzs->FieldByName(FCsalad.CsoportMezo)->SetAsInteger(FCsoport);
    UjSorAlapertekek();
    if (!MTetel::MezoErtekBevitel(dsTorzs, FCsalad.NevMezo)) {
        // The row is dropped only if it is still being inserted, as the dialog may already have
        // ended that state.
        if (qTorzs->State() == dsInsert)
            qTorzs->Cancel();
        return false;
    }
    if (QWidget* w = findChild<QWidget*>(FCsalad.NevUtanFokusz))
        w->setFocus();
    return true;
}

// Deletes in one of three ways: with neither a question nor an active field the shared routine
// does it all; with only a question the row is physically deleted; with an active field it is just
// marked.
bool TAnyagTorzsAlap::Torles()
{
    if (!qTorzs->Active() || qTorzs->IsEmpty())
        return false;
    if (FCsalad.TorlesKerdes.isEmpty() && FCsalad.AktivMezo.isEmpty())
        return TervixUtils::SorTorlesKerdessel(qTorzs);
    // The name is inserted only when the text has a place for it, since arg() expects a marker.
    const QString kerdes = FCsalad.TorlesKerdes.contains(QLatin1String("%1"))
                               ? FCsalad.TorlesKerdes.arg(qTorzs->FieldByName(FCsalad.NevMezo)->AsString())
                               : FCsalad.TorlesKerdes;
    if (!frmTervixMsgDialog::TervixQuestion(CrossTrans(kerdes)))
        return false;
    try {
        if (FCsalad.AktivMezo.isEmpty()) {
            qTorzs->Delete();
            return true;
        }
        qTorzs->Edit();
        qTorzs->FieldByName(FCsalad.AktivMezo)->SetAsBoolean(false);
        if (TField* f = qTorzs->FindField(FCsalad.TorloMezo))
            f->SetAsInteger(TervixCommonTools::AktUserKod);
        if (TField* f = qTorzs->FindField(FCsalad.TorlesIdoMezo))
            f->SetAsDateTime(Now());
        qTorzs->Post();
        TervixUtils::FrissitesKulcsPozicioval(qTorzs, FCsalad.Kulcs);
        return true;
    } catch (const std::exception& e) {
        // Takes back a marking that could not be posted, so the list is not left in edit state.
        if (qTorzs->State() == dsEdit)
            qTorzs->Cancel();
        frmTervixMsgDialog::TervixErrorMessage(ExceptionMessage(e));
        return false;
    }
}

bool TAnyagTorzsAlap::Masolas()
{
    if (!qTorzs->Active() || qTorzs->IsEmpty())
        return false;
    qTorzs->DupeRekord();
    // The base class has no name editor of its own, so it looks for the subclass's control by
    // object name; without one the copy is still made.
    if (auto* ed = findChild<TcxTextEdit*>(QStringLiteral("edNev"))) {
        ed->setFocus();
        // Selecting the text lets typing replace the copied name.
        if (QLineEdit* le = ed->findChild<QLineEdit*>())
            le->selectAll();
    }
    return true;
}

void TAnyagTorzsAlap::DoShow()
{
    TTervixDevExForm::DoShow();
    Megnyitas();
}

void TAnyagTorzsAlap::DoClose(TCloseAction& Action)
{
    // Has to run before Close, while the pending row can still be posted.
    if (qTorzs->State() == dsEdit || qTorzs->State() == dsInsert)
        qTorzs->Post();
    qTorzs->Close();
    TTervixDevExForm::DoClose(Action);
}
