/*
 * Lists the stores in a grid and starts the work on the selected one; the same window also serves
 * as a picker. Init sets the SQL and opens qData, and the row under the cursor is what
 * SelectedKey, the buttons and the called windows work on. After a change Frissites reopens the
 * query and returns to the store by its code. Deleting and restoring go to mrRaktarLista and
 * editing to mrRaktar_ItemForm, while copying is posted straight through qData.
 */
#include "stock/highbay/mrraktarlistaform.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/magasraktarlistak.h"
#include "stock/highbay/mrrakhelykezilista.h"
#include "stock/highbay/mrrakhelylista.h"
#include "stock/highbay/mrraktarblokklista.h"
#include "stock/highbay/mrraktaritem.h"
#include "stock/highbay/mrraktarlista.h"

#include "platform/core/utf8.h"
#include <memory>

namespace mrRaktar_ListaForm {

// aRaktar is written only after OK on a real row; on cancel, or with an empty list, the caller's
// value stays. The selection is read after ShowModal, while f still holds the window and its open
// query.
bool MagasRaktarValasztas(int& aRaktar, QObject* aOwner)
{
    std::unique_ptr<TfrmMagasRaktar_Lista, TFormDeleter> f(CreateForm<TfrmMagasRaktar_Lista>(aOwner));
    f->ValasztoMod();
    f->Init(false);
    if (f->ShowModal() != mrOk || f->SelectedKey() < 1)
        return false;
    aRaktar = f->SelectedKey();
    return true;
}

void MagasRaktarListaMutatasa(QObject* aOwner)
{
    std::unique_ptr<TfrmMagasRaktar_Lista, TFormDeleter> f(CreateForm<TfrmMagasRaktar_Lista>(aOwner));
    f->Init(false);
    f->ShowModal();
}

}  // namespace mrRaktar_ListaForm

TfrmMagasRaktar_Lista::TfrmMagasRaktar_Lista(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // Created without SQL, which Init supplies. The key field and its sequence are named here for
    // the rows that btnMasolClick appends.
    qData = CreateTervixQuery(this, QString(), true, L("kod"), L("mrraktar_kod_seq"));
    auto* ds = new TDataSource(this);
    ds->SetDataSet(qData);
    // Has to be set before Racs, which decides by it whether the grid gets a FIFO column.
    FFifo = TNyomdaProfil::Aktualis().Csalad1();
    Racs(ds);
    // tvData exists only after Racs, so the style handler cannot be attached earlier.
    tvData->OnGetContentStyle = std::bind_front(&TfrmMagasRaktar_Lista::on_tvData_GetContentStyle, this);
    // A new row asks, at the FIFO installations, whether the store keeps LIFO.
    qData->BeforePost.AddListener(std::bind_front(&TfrmMagasRaktar_Lista::on_qData_BeforePost, this));
    // Each move to another row sets the buttons again, because the block list depends on the type
    // of the selected store.
    qData->AfterScroll.AddListener([this](TDataSet*) { GombAllapot(); });
    // The window starts as a plain list with a close button; ValasztoMod turns it into a picker.
    btnOk->setVisible(false);
    btnMegsem->setVisible(false);
    btnBezaras->SetModalResult(mrCancel);
    btnMegsem->SetModalResult(mrCancel);
    btnOk->SetModalResult(mrOk);
    // Exceptions must not leave a Qt slot, so they are caught here and shown. btnTorolClick counts
    // on this when it passes an error on after refreshing the list.
    auto gomb = [this](TButton* b, void (TfrmMagasRaktar_Lista::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] {
            try {
                (this->*f)();
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
            }
        });
    };
    gomb(btnUj, &TfrmMagasRaktar_Lista::btnUjClick);
    gomb(btnMasol, &TfrmMagasRaktar_Lista::btnMasolClick);
    gomb(btnModosit, &TfrmMagasRaktar_Lista::btnModositClick);
    gomb(btnTorol, &TfrmMagasRaktar_Lista::btnTorolClick);
    gomb(btnRakhelyek, &TfrmMagasRaktar_Lista::btnRakhelyekClick);
    gomb(btnBlokkok, &TfrmMagasRaktar_Lista::btnBlokkokClick);
}

void TfrmMagasRaktar_Lista::Racs(TDataSource* ds)
{
    TGridColumns oszlopok = {{.FieldName = L("tipusnev"), .Caption = L("Raktár típus"), .ReadOnly = true},
                             {.FieldName = L("nev"), .Caption = L("Név"), .ReadOnly = true},
                             {.FieldName = L("cimke"), .Caption = L("Cimke"), .ReadOnly = true},
                             {.FieldName = L("megjegyzes"), .Caption = L("Megjegyzés"), .ReadOnly = true},
                             {.FieldName = L("blokkok"), .Caption = L("Blokkok száma"), .ReadOnly = true},
                             {.FieldName = L("rakhelyek"), .Caption = L("Rakhelyek száma"), .ReadOnly = true,
                              .DisplayFormat = L(",0")}};
    // The FIFO order is kept only at the installations that retrieve by it.
    if (FFifo)
        oszlopok.push_back({.FieldName = L("fifo_sorrend"), .Caption = L("FIFO"), .ReadOnly = true});
    tvData = CreateGridView(cxGrid1, L("tvData"), ds, oszlopok,
                            {.ReadOnly = true, .KeyFieldNames = L("kod"), .ColumnPrefix = L("tvData")});
}

// Colours a data row; group and other non-data rows keep their style.
void TfrmMagasRaktar_Lista::on_tvData_GetContentStyle(TcxGridDBTableView* v, const TcxCustomGridRecord& r,
                                                      TcxGridDBColumn*, TcxStyle*& st)
{
    if (!r.IsData())
        return;
    // A field without a column gives an invalid QVariant, which toBool reads as false.
    const auto ertek = [&](const char* mezo) {
        TcxGridDBColumn* o = v->GetColumnByFieldName(QLatin1String(mezo));
        return o ? r.Values(o->Index()) : QVariant();
    };
    // FFifo has to be tested first. Without it the grid has no fifo_sorrend column, the value
    // would read as false and every row would turn yellow. With it, a store whose fifo_sorrend is
    // false gets styleSarga, and one with true does not.
    const QString nev = FFifo && !ertek("fifo_sorrend").toBool() ? L("styleSarga")
                        : ertek("torolt").toBool()              ? L("styleKisKitty")
                                                                : QString();
    if (nev.isEmpty())
        return;
    st = MagasRaktarListak::SkinStilus(v, nev);
}

// Runs before a post, but fills the fields only for an inserted row, which in this window is a
// copy made by btnMasolClick.
void TfrmMagasRaktar_Lista::on_qData_BeforePost(TDataSet* d)
{
    if (d->State() != dsInsert)
        return;
    d->FieldByName(L("x_ins_user"))->SetAsInteger(magasraktarbelso::AktUser());
    d->FieldByName(L("x_ins_date"))->SetAsDateTime(TervixQuery::GetServerTime());
    // The answer replaces the copied fifo_sorrend. The question is about LIFO and the field is
    // about FIFO, hence the negation: yes stores false, no stores true.
    if (FFifo)
        d->FieldByName(L("fifo_sorrend"))
            ->SetAsBoolean(!frmTervixMsgDialog::TervixQuestion(L("LIFO raktárként kívánja létrehozni?"), 1));
}

TfrmMagasRaktar_Lista::~TfrmMagasRaktar_Lista()
{
    BeforeDestruction();
}

// Hides the buttons that change stores. The location and block buttons are left as they are, so a
// store can be looked into before it is chosen.
void TfrmMagasRaktar_Lista::ValasztoMod()
{
    for (TButton* b : {btnUj, btnMasol, btnModosit, btnTorol, btnBezaras})
        b->setVisible(false);
    btnOk->setVisible(true);
    btnMegsem->setVisible(true);
}

void TfrmMagasRaktar_Lista::Init(bool aToroltek)
{
    qData->Close();
    // The two counts follow different rules: blokkok counts every block of the store, inactive
    // ones too, while rakhelyek leaves out locations with a deletion date. Inside that subquery
    // the bare x_del_date is the location's column, not the store's. The added torolt column tells
    // btnTorolClick which question to ask.
    qData->SetSQLText(L("select *, cast(case raktartipus when 1 then 'Kézi raktár' when 2 then 'Automata raktár'"
                    " else 'N/A' end as varchar(20)) tipusnev, x_del_date is not null torolt,"
                    " cast(coalesce((select count(1) from mrblokk where mrblokk.mrraktar=mrraktar.kod), 0) as integer)"
                    " blokkok, cast(coalesce((select count(1) from mrrakhely where (mrrakhely.mrraktar=mrraktar.kod)"
                    " and (x_del_date is null)), 0) as integer) rakhelyek from mrraktar")
                  + (aToroltek ? QString() : L(" where x_del_date is NULL")) + L(" order by nev, kod"));
    qData->Open();
    GombAllapot();
}

// Zero stands for no selection, both for a closed query and for an empty list; the handlers test
// for it before they read fields.
int TfrmMagasRaktar_Lista::SelectedKey() const
{
    return qData->Active() && !qData->IsEmpty() ? qData->FieldByName(L("kod"))->AsInteger() : 0;
}

// Also called directly after opening, so that an empty list gets its buttons disabled as well.
// With no row btnOk is off, and the picker can then only be cancelled.
void TfrmMagasRaktar_Lista::GombAllapot()
{
    const bool van = SelectedKey() > 0;
    btnUj->setEnabled(true);
    for (TButton* b : {btnMasol, btnModosit, btnTorol, btnOk, btnRakhelyek})
        b->setEnabled(van);
    btnBlokkok->setEnabled(van && qData->FieldByName(L("raktartipus"))->AsInteger() == MagasRaktarDatamodule::AutomataRaktar);
}

void TfrmMagasRaktar_Lista::btnBlokkokClick()
{
    if (SelectedKey() > 0)
        mrRaktarBlokk_ListaForm::MagasRaktarBlokkListaMutatasa(SelectedKey(), this);
}

// Reopening keeps the SQL set by Init, and with it the choice about deleted stores. A store just
// deleted is missing from a list that hides them, so Locate finds no row for it.
void TfrmMagasRaktar_Lista::Frissites(int aKod)
{
    qData->Close();
    qData->Open();
    if (aKod > 0)
        qData->Locate(L("kod"), aKod);
    GombAllapot();
}

void TfrmMagasRaktar_Lista::btnUjClick()
{
    int kod = 0;
    if (mrRaktar_ItemForm::MagasRaktarUj(kod, this))
        Frissites(kod);
}

void TfrmMagasRaktar_Lista::btnMasolClick()
{
    if (SelectedKey() < 1)
        return;
    static const char* const mezok[] = {"nev", "raktartipus", "fifo_sorrend", "cimke", "megjegyzes",
                                        "irsz", "varos", "utcahsz", "gps"};
    // The values are read before Append, because Append moves qData to the new, empty row. The
    // code is left out of the list, since the copy needs one of its own.
    QVariantList ertekek;
    for (const char* m : mezok)
        ertekek << qData->FieldByName(QLatin1String(m))->AsVariant();
    // ertekek and mezok run in parallel, so value i belongs to field name i; both come from the
    // one array.
    qData->Append();
    for (int i = 0; i < ertekek.size(); ++i)
        qData->FieldByName(QLatin1String(mezok[i]))->SetValue(ertekek[i]);
    qData->Post();
    // The new code is read as the argument, before Frissites closes the query and the row is lost.
    Frissites(qData->FieldByName(L("kod"))->AsInteger());
}

void TfrmMagasRaktar_Lista::btnModositClick()
{
    const int kod = SelectedKey();
    if (kod > 0 && mrRaktar_ItemForm::MagasRaktarModositas(kod, this))
        Frissites(kod);
}

// One button serves both directions; the torolt value of the row only selects the wording of the
// question.
void TfrmMagasRaktar_Lista::btnTorolClick()
{
    const int kod = SelectedKey();
    if (kod < 1)
        return;
    const bool torolt = qData->FieldByName(L("torolt"))->AsBoolean();
    if (!frmTervixMsgDialog::TervixQuestion(
            torolt ? L("Biztosan visszaállítja ezt a törölt raktárat?\rA kapcsolódó raktári blokkok és rakhelyek"
                       " mindegyike újra aktív lesz!")
                   : L("Biztosan törli ezt a bejegyzést?\rA kapcsolódó raktári blokkok és rakhelyek mindegyike"
                       " automatikusan inaktív lesz !")))
        return;
    try {
        mrRaktarLista::RaktarTorleseVisszaallitasa(kod);
    } catch (const Exception&) {
        // The list is refreshed before the error goes on, so that behind the message it shows what
        // the database really holds.
        Frissites(kod);
        throw;
    }
    Frissites(kod);
}

void TfrmMagasRaktar_Lista::btnRakhelyekClick()
{
    const int kod = SelectedKey();
    if (kod < 1)
        return;
    if (qData->FieldByName(L("raktartipus"))->AsInteger() == MagasRaktarDatamodule::KeziRaktar)
        mrRakhely_KeziListaForm::KeziRakhelyekMutatasa(kod, this);
    else
        MRRakhelyLista::mrRakhelyListaMutatasa(this, kod);
    // Locations may have been added or deleted in the window just closed, so the counts are read
    // again.
    Frissites(kod);
}
