/*
 * Runs a material picker as one modal round over an edited row: Valasztas binds the row to dsTag
 * and to the engine, calls the derived window's hooks around ShowModal and unbinds again. The
 * engine in FValaszto owns the list that the grid shows, so ValasztoBeallitas has to run before a
 * round or a filter. The filter controls meet in SzuresClick, which hands their state to the
 * engine and, with a row bound, reopens the list and copies its first row.
 */
#include "costing/editor/valasztoablak.h"

#include "costing/editor/setpapir.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/restoreguard.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QCheckBox>

#include <algorithm>
#include "hooks/stockitemshooks.h"

using TervixCommonTools::CrossTrans;

TValasztoAblakAlap::TValasztoAblakAlap(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    dsTag = new TDataSource(this);
    dsTag->setObjectName(QStringLiteral("dsTag"));
}

// The engine is a member and goes right after this body, while the grid's view may outlive it as a
// child object; unlinking keeps the view from holding the engine's freed list source.
TValasztoAblakAlap::~TValasztoAblakAlap()
{
    if (TableView1)
        TableView1->DataController()->SetDataSource(nullptr);
}

TDataSet* TValasztoAblakAlap::Tag() const
{
    return dsTag->DataSet();
}

void TValasztoAblakAlap::ValasztoBeallitas(TAnyagValasztoLeiras Leiras, const QString& Elotag)
{
    // The grid still points to the old engine's list, which the assignment below destroys, so it
    // is detached first.
    if (TableView1)
        TableView1->DataController()->SetDataSource(nullptr);
    FValaszto = std::make_unique<TAnyagValaszto>(std::move(Leiras), Elotag);
    if (TableView1)
        TableView1->DataController()->SetDataSource(FValaszto->ListaForras());
}

void TValasztoAblakAlap::RacsBeallitas(TcxGrid* Grid, const QList<TValasztoOszlop>& Oszlopok)
{
    FRacs = Grid;
    TGridColumns oszlopok;
    for (const TValasztoOszlop& o : Oszlopok)
        oszlopok.push_back({o.Mezo, CrossTrans(o.Felirat)});
    // Works before or after ValasztoBeallitas: without an engine the view starts with no source
    // and gets one when the engine is built.
    TableView1 = CreateGridView(FRacs, QStringLiteral("TableView1"), FValaszto ? FValaszto->ListaForras() : nullptr,
                                oszlopok, {.ColumnPrefix = QStringLiteral("col")});
}

TModalResult TValasztoAblakAlap::Valasztas(TDataSet* ATag)
{
    dsTag->SetDataSet(ATag);
    FValaszto->SetTag(ATag);
    Megjelenites();
    // Switched on after Megjelenites, so that the list moves caused by its filtering are not
    // copied by the move handling as well.
    FValaszto->MozgasMasol = true;
    TModalResult r = mrCancel;
    {
        // Takes effect when ShowModal throws; after a normal close it is dismissed and the lines
        // below do the unbinding.
        TRestoreGuard vissza([&] {
            FValaszto->MozgasMasol = false;
            Bezaras();
            dsTag->SetDataSet(nullptr);
        });
        r = ShowModal();
        vissza.Dismiss();
    }
    FValaszto->MozgasMasol = false;
    Bezaras();
    FValaszto->Lista()->Close();
    dsTag->SetDataSet(nullptr);
    FValaszto->SetTag(nullptr);
    return r;
}

void TValasztoAblakAlap::SzuroBeallitas(QCheckBox* CsoportBe, TcxLookupComboBox* Csoport, const QString& CsoportSql,
                                        QCheckBox* SulyBe, TcxLookupComboBox* Suly, const QString& SulySql,
                                        const QString& SulyMezo)
{
    // Stored before the handlers are wired, since SzuresClick reads these members and can be
    // reached as soon as a combo gets its starting value.
    FCsoportBe = CsoportBe;
    FCsoport = Csoport;
    FSulyBe = SulyBe;
    FSuly = Suly;
    FSulyMezo = SulyMezo;
    auto lista = [this](TcxLookupComboBox* cb, TTervixQuery* q, const QString& Kulcs, const QString& Nev) {
        auto* ds = new TDataSource(this);
        ds->SetDataSet(q);
        cb->SetListSource(ds);
        cb->SetKeyFieldNames(Kulcs);
        cb->SetListFieldNames(Nev);
        cb->OnEditValueChanged = [this](QObject*) { SzuresClick(); };
    };
    if (Csoport) {
        qCsoportok = CreateTervixQuery(this, CsoportSql);
        lista(Csoport, qCsoportok, QStringLiteral("kod"), QStringLiteral("nev"));
        connect(CsoportBe, &QCheckBox::clicked, this, [this] { SzuresClick(); });
        qCsoportok->Open();
        if (!qCsoportok->IsEmpty())
            Csoport->SetEditValue(qCsoportok->FieldByName(QStringLiteral("kod"))->AsVariant());
    }
    qSulyok = CreateTervixQuery(this, SulySql);
    lista(Suly, qSulyok, SulyMezo, SulyMezo);
    connect(SulyBe, &QCheckBox::clicked, this, [this] { SzuresClick(); });
    SulyokMegnyitasa();
}

void TValasztoAblakAlap::SulyokMegnyitasa()
{
    qSulyok->Close();
    qSulyok->Open();
    FSuly->SetDropDownRows(std::min(qSulyok->RecordCount(), 20));
    // Takes the first row, so SulySql has to sort ascending for this to be the smallest; an empty
    // list leaves the combo null.
    FSuly->SetEditValue(qSulyok->IsEmpty() ? QVariant() : qSulyok->FieldByName(FSulyMezo)->AsVariant());
}

void TValasztoAblakAlap::SzuresClick()
{
    if (FCsoport)
        FValaszto->SetCsoportSzures(FCsoportBe->isChecked(), FCsoport->EditValue());
    FValaszto->SetSulySzures(FSulyBe->isChecked(), FSuly->EditValue());
    // With no row bound the engine keeps the new filter, but the list is not reopened and nothing
    // is copied.
    if (!Tag())
        return;
    FValaszto->Szures();
    // the reopened list's first row counts as a move
    FValaszto->Masolas();
}

void TValasztoAblakAlap::TorzsMegnyitas(const std::function<void()>& Torzs)
{
    const bool lathato = isVisible();
    if (lathato)
        hide();
    Torzs();
    if (lathato)
        show();
    // The master may have changed the material's rows, so the grammage list is read again; this
    // also resets the chosen grammage to the first one.
    SulyokMegnyitasa();
    SzuresClick();
}

void TValasztoAblakAlap::KeszletAtvetel(const QString& NevMezo, const QString& XMezo, const QString& SulyMezo,
                                        const QString& ArMezo, const QString& KodMezo)
{
    TAnyagValaszto* v = FValaszto.get();
    if (!Tag() || !StockItemsHooks.KeszletCikkValasztasProc)
        return;
    SetPapir::TKeszletKereses k;
    k.Nev = v->TagErtek(NevMezo).toString();
    k.X = v->TagErtek(XMezo).toDouble();
    k.Suly = v->TagErtek(SulyMezo).toDouble();
    StockItemsHooks.KeszletCikkValasztasProc(k, [=](const TDataSet& Cikk) {
        const auto c = [&Cikk](const char* Nev) {
            TField* f = Cikk.FindField(QString::fromLatin1(Nev));
            // An article without the column yields a null value, which is then written to the part
            // like any other.
            return f ? f->AsVariant() : QVariant();
        };
        v->TagIras(NevMezo, c("nev"));
        v->TagIras(XMezo, c("x"));
        v->TagIras(SulyMezo, c("suly"));
        if (!ArMezo.isEmpty())
            v->TagIras(ArMezo, c("ubear"));
        if (!KodMezo.isEmpty())
            v->TagIras(KodMezo, c("kod"));
    });
}
