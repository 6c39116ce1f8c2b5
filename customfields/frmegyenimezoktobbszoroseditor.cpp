/*
 * Shows many records in one grid with their custom-field values as columns, either in an editable
 * form or in the shared read-only data set window. The data set FDS does the loading and posting,
 * while the form keeps the grid, the buttons and the menu of list properties in step with it. The
 * table, its fields and the key table must be set on the data set before its first load, which the
 * form starts when it is first activated. Changes in the data or its state come back through dso
 * and decide which buttons are enabled.
 */
#include "frmegyenimezoktobbszoroseditor.h"

#include "customfields/dmegyenimezok.h"
#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

// Builds the window but loads nothing, because the caller still has to set FSzerkesztheto and the
// bound tables on the finished object. The load follows in Activate.
Tfrm_EgyeniMezok_Tobbszoros_Editor::Tfrm_EgyeniMezok_Tobbszoros_Editor(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_EgyeniMezok_Tobbszoros_Editor"));
    SetPosition(poScreenCenter);
    resize(900, 560);
    dxLayoutControl1 = AblakElrendezes(this);
    FDS = new TTervix_Egyeni_Mezok_Szerkeszto_DataSet(this);
    dso = new TDataSource(this);
    dso->SetDataSet(FDS);
    // Both events lead to the same button update: moving to another row and entering or leaving
    // edit mode can each change what may be saved or cancelled.
    dso->OnDataChange = [this](TDataSource*, TField*) { dsoDataChange(); };
    dso->OnStateChange = [this](TDataSource*) { dsoDataChange(); };
    g = new TcxGrid();
    // The columns follow the loaded properties.
    gv = CreateGridView(g, QStringLiteral("gv"), dso, {}, {.GroupByBox = true});
    dxLayoutControl1->AddItem(g);
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal);
    auto gomb = [&](TButton*& b, const char* name, const QString& caption) {
        b = new TButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        gg->AddItem(b, QString(), ahLeft);
    };
    gomb(b_frissit, "b_frissit", QStringLiteral("Frissít"));
    gomb(b_mentes, "b_mentes", QStringLiteral("Mentés"));
    gomb(b_cancel, "b_cancel", QStringLiteral("Visszavonás"));
    // With InstantPopup a click opens the menu at once, so the button needs no click handler of
    // its own. The entries are made by b_frissitClick.
    b_listak = new QToolButton();
    b_listak->setText(QStringLiteral("Listák szerkesztése"));
    p_listak = new QMenu(this);
    b_listak->setMenu(p_listak);
    b_listak->setPopupMode(QToolButton::InstantPopup);
    gg->AddItem(b_listak, QString(), ahLeft);
    gomb(cxButton3, "cxButton3", QStringLiteral("Bezárás"));
    // Hidden by default; EgyeniMezokTobbszorosSzerkesztes shows them for an editable grid.
    b_mentes->setVisible(false);
    b_cancel->setVisible(false);
    connect(b_frissit, &QPushButton::clicked, this, [this] { b_frissitClick(); });
    connect(b_mentes, &QPushButton::clicked, this, [this] { b_mentesClick(); });
    connect(b_cancel, &QPushButton::clicked, this, [this] { b_cancelClick(); });
    connect(cxButton3, &QPushButton::clicked, this, [this] { cxButton3Click(); });
    // The grid draws no button in a cell: a double click opens the check list of a multi list.
    gv->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo& info, Qt::MouseButton,
                                Qt::KeyboardModifiers, bool& handled) {
        // A hit without a bound field is left to the grid. With a field the click counts as
        // handled even if the column is no multi list, in which case TobbszorosValasztas finds no
        // match and does nothing.
        if (info.Item && info.Item->Field()) {
            TobbszorosValasztas(info.Item->Field()->FieldName());
            handled = true;
        }
    };
}

Tfrm_EgyeniMezok_Tobbszoros_Editor::~Tfrm_EgyeniMezok_Tobbszoros_Editor()
{
    // The data set goes first, while the buttons its events touch still exist.
    dso->OnDataChange = nullptr;
    dso->OnStateChange = nullptr;
    // The view lets go of the data source before FDS is deleted, so it can't read rows from a set
    // that is gone.
    gv->DataController()->SetDataSource(nullptr);
    delete FDS;
}

// FElso is cleared before the load, so a later activation, such as the return from a message box
// opened meanwhile, does not load the rows a second time.
void Tfrm_EgyeniMezok_Tobbszoros_Editor::Activate()
{
    TTervixDevExForm::Activate();
    if (FElso) {
        FElso = false;
        b_frissitClick();
    }
}

bool Tfrm_EgyeniMezok_Tobbszoros_Editor::CloseQuery() { return TTervixDevExForm::CloseQuery(); }

bool Tfrm_EgyeniMezok_Tobbszoros_Editor::ModositasElvetese()
{
    // Only a row in edit or insert state needs the question; a closed or merely browsed data set
    // gives true without asking.
    if (FDS->Active() && (FDS->State() == dsEdit || FDS->State() == dsInsert)) {
        if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Az adott sor szerkesztve lett. Elveti a módosításokat?")))
            return false;
        FDS->Cancel();
    }
    return true;
}

void Tfrm_EgyeniMezok_Tobbszoros_Editor::b_frissitClick()
{
    p_listak->clear();
    if (!ModositasElvetese())
        return;
    // Override cursors are stacked in Qt, so each set needs one restore. The local object does
    // that on every way out, also when the load throws.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TKurzor {
        ~TKurzor() { QApplication::restoreOverrideCursor(); }
    } kurzor;
    // The view is detached during the load, so it doesn't follow a data set whose fields are being
    // rebuilt. It is attached again before Grid_Beallitasa sets up its columns.
    gv->DataController()->SetDataSource(nullptr);
    FDS->Betoltes(!FSzerkesztheto);
    gv->DataController()->SetDataSource(dso);
    FDS->Grid_Beallitasa(gv);
    for (int i = 0; i < FDS->TulajdonsagSzam(); ++i) {
        const auto* d = FDS->TulajdonsagMezok(i);
        if (!d->ListaTipus)
            continue;
        // The entry carries the property's index in FDS, not its place in the menu. With the
        // properties int, lista1, str, listamulti the menu has two entries, and they pass 1 and 3.
        QAction* a = p_listak->addAction(d->Tulajdonsag_Teljes_Nev());
        connect(a, &QAction::triggered, this, [this, i] { ListaMenuKattintas(i); });
    }
    GombokAllapota();
}

void Tfrm_EgyeniMezok_Tobbszoros_Editor::GombokAllapota()
{
    // Save and cancel make sense only for a row under edit, so both buttons share one condition.
    // In browse state both are disabled.
    const bool szerk = FDS->Active() && !FDS->IsEmpty() && (FDS->State() == dsEdit || FDS->State() == dsInsert);
    b_mentes->setEnabled(szerk);
    b_cancel->setEnabled(szerk);
}

void Tfrm_EgyeniMezok_Tobbszoros_Editor::dsoDataChange() { GombokAllapota(); }

void Tfrm_EgyeniMezok_Tobbszoros_Editor::b_mentesClick()
{
    // Posting is valid only in edit or insert state; a call in another state is ignored. A refused
    // Post ends in a message here instead of leaving the click handler as an exception.
    if (FDS->State() != dsEdit && FDS->State() != dsInsert)
        return;
    try {
        FDS->Post();
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}

void Tfrm_EgyeniMezok_Tobbszoros_Editor::b_cancelClick()
{
    if (FDS->State() == dsEdit || FDS->State() == dsInsert)
        FDS->Cancel();
}

void Tfrm_EgyeniMezok_Tobbszoros_Editor::cxButton3Click()
{
    // The window stays open when the user chooses to keep the pending edit.
    if (ModositasElvetese())
        SetModalResult(mrClose);
}

// Finds the multi-list property behind the column, offers its entries in a check list and puts the
// ticked keys back into the current row. Columns of other kinds fall through the loop without
// effect.
void Tfrm_EgyeniMezok_Tobbszoros_Editor::TobbszorosValasztas(const QString& aMezoNev)
{
    if (FDS->ReadOnly() || FDS->IsEmpty())
        return;
    for (int i = 0; i < FDS->TulajdonsagSzam(); ++i) {
        const auto* d = FDS->TulajdonsagMezok(i);
        if (!d->MultiLista || !d->Megtekinto_Mezo)
            continue;
        // The grid may show the property through its viewing field or its writable one, so either
        // name is accepted, in any letter case.
        if (aMezoNev.compare(d->Megtekinto_Mezo->FieldName(), Qt::CaseInsensitive) != 0 &&
            aMezoNev.compare(d->Irhato_Mezo->FieldName(), Qt::CaseInsensitive) != 0)
            continue;
        // The field holds keys separated by commas. Blanks and empty parts are dropped: "3, 7,,9"
        // gives 3, 7 and 9.
        QStringList kodok;
        for (const QString& p : d->Irhato_Mezo->AsString().split(QLatin1Char(',')))
            if (!p.trimmed().isEmpty())
                kodok << p.trimmed();
        QList<QPair<QString, int>> elemek;
        // The loop walks the lookup set to its end, so the bookmark puts it back on the row where
        // it stood.
        const TBookmark bm = d->LUDataSet->GetBookmark();
        for (d->LUDataSet->First(); !d->LUDataSet->Eof(); d->LUDataSet->Next())
            elemek << qMakePair(d->LUDataSet->FieldByName(QStringLiteral("nev"))->AsString(),
                                d->LUDataSet->FieldByName(QStringLiteral("kod"))->AsInteger());
        d->LUDataSet->GotoBookmark(bm);
        if (!frmGetValue::GetCheckListValues(d->Tulajdonsag_Nev, QStringLiteral("Értékek:"), elemek, kodok, true))
            return;
        // Edit is called only from browse state; a row already being edited or inserted simply
        // goes on. This comes after the dialog, so cancelling the choice does not open an edit.
        if (FDS->State() == dsBrowse)
            FDS->Edit();
        // The keys change only in the row here; the value is saved when the row is posted.
        d->Irhato_Mezo->SetAsString(kodok.join(QLatin1Char(',')));
        return;
    }
}

// Passes on just the code, name and type of the property; the other members of the descriptor keep
// their defaults.
void Tfrm_EgyeniMezok_Tobbszoros_Editor::ListaMenuKattintas(int aIndex)
{
    const auto* d = FDS->TulajdonsagMezok(aIndex);
    TTVEPropLeiro l;
    l.Kod = d->Tulajdonsag_Kod;
    l.Nev = d->Tulajdonsag_Nev;
    l.Tipus = d->Tulajdonsag_Tipus;
    ListaSzerkesztes(l);
}

void Tfrm_EgyeniMezok_Tobbszoros_Editor::ListaSzerkesztes(const TTVEPropLeiro& aLeiro)
{
    // A pending row is posted before the entries of the list are changed, so the edit and the list
    // change don't overlap.
    if (FDS->State() == dsEdit || FDS->State() == dsInsert)
        FDS->Post();
    if (FDS->IsEmpty())
        return;
    // The grid's lookup texts are reloaded only when the list editor returns true.
    if (KodNevSzerkesztes(aLeiro, true))
        FDS->RefreshLookupCache(gv);
}

namespace frmEgyeniMezokTobbszoros {

void EgyeniMezokTobbszorosSzerkesztes(const QString& aCim, const QString& aGridNev, const QString& aTabla,
                                      const QStringList& aMezok, const QString& aKulcsTabla, const QString& aKulcsMezo,
                                      bool aSzerkesztheto)
{
    // Both branches bind the data set in the same way, and both need it done before Betoltes runs.
    auto beallit = [&](TTervix_Egyeni_Mezok_Szerkeszto_DataSet* ds) {
        ds->SetKapcsolt_Tabla(aTabla);
        ds->Kapcsolt_Tabla_Mezok() = aMezok;
        ds->SetKapcsolt_Kodok_TablaNev(aKulcsTabla);
        ds->SetKapcsolt_Kodok_Tabla_KodMezo(aKulcsMezo);
    };
    if (aSzerkesztheto) {
        std::unique_ptr<Tfrm_EgyeniMezok_Tobbszoros_Editor, TFormDeleter> form(new Tfrm_EgyeniMezok_Tobbszoros_Editor());
        // Has to be set before ShowModal, since the first activation loads the rows with this
        // flag.
        form->FSzerkesztheto = true;
        form->SetCaption(aCim);
        form->gv->OptionsView().SetGroupByBox(false);
        form->b_mentes->setVisible(true);
        form->b_cancel->setVisible(true);
        beallit(form->FDS);
        Tfrm_EgyeniMezok_Tobbszoros_Editor* f = form.get();
        // The lambda holds a plain pointer to the form. The form deletes FDS in its destructor, so
        // the handler does not outlive what it points to.
        form->FDS->OnButtonClicked = [f](QObject*) {
            if (TcxGridDBColumn* c = f->gv->Controller()->FocusedColumn())
                if (c->Field())
                    f->TobbszorosValasztas(c->Field()->FieldName());
        };
        form->ShowModal();
        return;
    }
    // Read-only display needs no form of this kind: the data set is loaded here, stays owned by
    // this function and is handed to the window as a plain pointer.
    auto ds = std::make_unique<TTervix_Egyeni_Mezok_Szerkeszto_DataSet>();
    beallit(ds.get());
    ds->Betoltes(false);
    frmTervixSQLFuttatas::AdathalmazMutatasa(aGridNev, aCim, ds.get(), nullptr, 0, 0, false, QStringLiteral("Info"),
                                             QStringLiteral("Részletek"), {}, {}, {}, {}, {}, {}, false, {}, {});
}

}  // namespace frmEgyeniMezokTobbszoros
