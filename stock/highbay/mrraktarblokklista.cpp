/*
 * Shows the blocks of one store, or of every store when _Raktar is 0, in a modal window with
 * buttons to add, copy, edit, activate, inactivate and delete them. Init builds and opens the
 * query from _Raktar, so that field must be set first. The button handlers take the current row
 * through SelectedKey, leave the change to the item form or to MagasRaktarBlokk, and then reload
 * the list. GombAllapot keeps the buttons in step with the row, both after a reload and on
 * scrolling.
 */
#include "stock/highbay/mrraktarblokklista.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "stock/highbay/magasraktar_p.h"
#include "stock/highbay/magasraktarblokk.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/mrblokkitem.h"
#include "stock/highbay/magasraktarlistak.h"

#include <QGuiApplication>

#include "platform/core/utf8.h"
#include <memory>

namespace mrRaktarBlokk_ListaForm {

void MagasRaktarBlokkListaMutatasa(int aRaktar, QObject* aOwner)
{
    std::unique_ptr<TfrmMagasRaktarBlokk_Lista, TFormDeleter> f(CreateForm<TfrmMagasRaktarBlokk_Lista>(aOwner));
    // Set before Init, which decides from it whether the SQL gets a store filter.
    f->_Raktar = aRaktar;
    f->Init();
    f->ShowModal();
}

}  // namespace mrRaktarBlokk_ListaForm

TfrmMagasRaktarBlokk_Lista::TfrmMagasRaktarBlokk_Lista(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    setupUi(this);
    // The query is created without SQL; Init supplies the text on each load.
    qData = CreateTervixQuery(this, QString(), true, L("kod"), L("mrblokk_kod_seq"));
    auto* ds = new TDataSource(this);
    ds->SetDataSet(qData);
    // Column names must match the fields and aliases selected in Init. The aktiv column is also
    // read by the style handler below.
    tvData = CreateGridView(cxGrid1, L("tvData"), ds,
                            {{L("aktiv"), L("Aktív")},
                             {L("raktarnev"), L("Raktár")},
                             {L("nev"), L("Név")},
                             {L("sor"), L("Sorok száma")},
                             {L("oszlop"), L("Oszlopok száma")},
                             {.FieldName = L("rakhelyek"), .Caption = L("Rakhelyek száma"), .DisplayFormat = L(",0")},
                             {.FieldName = L("aktivrakhelyek"), .Caption = L("Aktív rakhelyek"), .DisplayFormat = L(",0")},
                             {.FieldName = L("hasznaltrakhelyek"), .Caption = L("Használt rakhelyek"),
                              .DisplayFormat = L(",0")},
                             {.FieldName = L("teherbiras"), .Caption = L("Teherbírás (kg)"), .DisplayFormat = L(",0.0")},
                             {L("megjegyzes"), L("Megjegyzés")}},
                            {.ReadOnly = true, .KeyFieldNames = L("kod"), .ColumnPrefix = L("tvData")});
    // An inactive block (a missing value counts as active) is greyed.
    tvData->OnGetContentStyle = [](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn*,
                                   TcxStyle*& st) {
        // Rows that carry no record, such as group rows, have no aktiv value to look at.
        if (!r.IsData())
            return;
        // The value is addressed by the column's index, so the lookup goes through the column
        // first; without that column the variant stays null and the row keeps its normal style.
        TcxGridDBColumn* o = v->GetColumnByFieldName(L("aktiv"));
        const QVariant aktiv = o ? r.Values(o->Index()) : QVariant();
        if (!aktiv.isNull() && !aktiv.toBool())
            st = MagasRaktarListak::SkinStilus(v, L("styleKisKitty"));
    };
    // Moving to another row can change the caption of btnTorol, since it depends on whether that
    // block is active.
    qData->AfterScroll.AddListener([this](TDataSet*) { GombAllapot(); });
    btnBezaras->SetModalResult(mrOk);
    auto gomb = [this](TButton* b, void (TfrmMagasRaktarBlokk_Lista::*f)()) {
        // The method pointer is captured by value, because f is gone once the constructor returns.
        // Errors are caught inside the slot, as Qt does not support exceptions leaving one.
        connect(b, &QPushButton::clicked, this, [this, f] {
            try {
                (this->*f)();
            } catch (const Exception& e) {
                frmTervixMsgDialog::TervixErrorMessage(e.Message());
            }
        });
    };
    gomb(btnUj, &TfrmMagasRaktarBlokk_Lista::btnUjClick);
    gomb(btnMasol, &TfrmMagasRaktarBlokk_Lista::btnMasolClick);
    gomb(btnModosit, &TfrmMagasRaktarBlokk_Lista::btnModositClick);
    // Connected separately because the Ctrl key, read at the moment of the click, turns
    // inactivating into deleting. After an error the list is reloaded before the message appears,
    // so the rows behind it show the stored state.
    connect(btnTorol, &QPushButton::clicked, this, [this] {
        try {
            btnTorolClick(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
        } catch (const Exception& e) {
            Init();
            frmTervixMsgDialog::TervixErrorMessage(e.Message());
        }
    });
}

TfrmMagasRaktarBlokk_Lista::~TfrmMagasRaktarBlokk_Lista()
{
    // Called here, while the members of this class still exist; in a base destructor they would
    // already be gone.
    BeforeDestruction();
}

void TfrmMagasRaktarBlokk_Lista::Init()
{
    // Read before closing, since SelectedKey returns 0 for a closed query and the position would
    // be lost.
    const int kod = SelectedKey();
    qData->Close();
    // Deleted locations are left out of the figures. Used locations are counted distinct, so one
    // holding three packages counts once. The load capacity adds up the locations that are not
    // blocked, and the coalesce shows 0 for a block without any.
    qData->SetSQLText(
        L("select *, (select nev from mrraktar where mrraktar.kod=mrblokk.mrraktar) raktarnev,"
          " coalesce((select count(1) from mrrakhely rh where (rh.mrblokk=mrblokk.kod) and (rh.x_del_date is null)), 0)"
          " rakhelyek, coalesce((select count(1) from mrrakhely rh where (rh.mrblokk=mrblokk.kod) and (not rh.tiltott)"
          " and (rh.x_del_date is null)), 0) aktivrakhelyek, coalesce((select count(distinct rh.kod) from mrrakhelycikk rc"
          " join mrrakhely rh on rh.kod=rc.mrrakhely where (rh.mrblokk=mrblokk.kod) and (rh.x_del_date is null)), 0)"
          " hasznaltrakhelyek, coalesce((select sum(teherbiras) from mrrakhely rh where (rh.mrblokk=mrblokk.kod)"
          " and (not rh.tiltott) and (rh.x_del_date is null)), 0) teherbiras from mrblokk")
        + (_Raktar > 0 ? L(" where mrraktar = :raktar") : QString()) + L(" order by nev, kod"));
    if (_Raktar > 0)
        qData->ParamByName(L("raktar"))->SetValue(_Raktar);
    qData->Open();
    // If the block is no longer in the result, Locate finds nothing and the list stays where it
    // opened.
    if (kod > 0)
        qData->Locate(L("kod"), kod);
    GombAllapot();
}

int TfrmMagasRaktarBlokk_Lista::SelectedKey() const
{
    // The order of the tests matters: the field is read only when the query is open and has a row.
    // Callers take 0 as no block.
    return qData->Active() && !qData->IsEmpty() ? qData->FieldByName(L("kod"))->AsInteger() : 0;
}

void TfrmMagasRaktarBlokk_Lista::GombAllapot()
{
    const int kod = SelectedKey();
    btnUj->setEnabled(true);
    for (TButton* b : {btnMasol, btnModosit, btnTorol})
        b->setEnabled(kod > 0);
    // With no row the first test decides and the fields are not read. A null aktiv counts as
    // active, as it does in the row style and in btnTorolClick.
    const bool aktiv = kod == 0 || qData->FieldByName(L("aktiv"))->IsNull() || qData->FieldByName(L("aktiv"))->AsBoolean();
    btnTorol->setText(aktiv ? L("Inaktivál") : L("Aktivál"));
}

void TfrmMagasRaktarBlokk_Lista::btnTorolClick(bool aTorles)
{
    namespace MRB = MagasRaktarBlokk;
    const int kod = SelectedKey();
    if (kod == 0)
        return;
    // An inactive block takes the first branch whatever aTorles says, so Ctrl has no effect until
    // the block is active again.
    const QVariant aktiv = qData->FieldByName(L("aktiv"))->AsVariant();
    if (!aktiv.isNull() && !aktiv.toBool()) {
        // Activation needs at least one location that is not deleted; with none, a message is
        // shown and the block stays inactive.
        if (magasraktarbelso::EgeszErtek(L("select count(1) from mrrakhely where (x_del_date is null) and (mrblokk=:kod)"),
                                         {{"kod", kod}})
            == 0) {
            frmTervixMsgDialog::TervixShowMessage(
                L("Ehhez a rakhelyhez nem tartoznak még rakhelyek!\rAktiválás előtt módosítsa a beállításait!"));
        } else if (frmTervixMsgDialog::TervixQuestion(L("Biztosan újra aktiválja ezt a blokkot és minden rakhelyét?"))) {
            MRB::BlokkAktivalasa(kod);
        }
    } else if (aTorles) {
        // The question is handed over as a callback, so BlokkTorlese decides when to ask it.
        MRB::BlokkTorlese(kod, [] {
            return frmTervixMsgDialog::TervixQuestion(
                L("Biztosan TÖRÖLNI kívánja ezt a blokkot?\rA blokk adatai később már nem állíthatóak vissza!"));
        });
    } else if (frmTervixMsgDialog::TervixQuestion(
                   L("Biztosan inaktiválja ezt a blokkot?\rA kapcsolódó rakhelyek is inaktívvá válnak!"))) {
        MRB::BlokkInaktivalasa(kod);
    }
    // Runs after a declined question too; Init returns to the same block if it is still listed.
    Init();
}

void TfrmMagasRaktarBlokk_Lista::Frissites(int aKod)
{
    // Init goes back to the block selected before, and the Locate then moves to aKod. After
    // copying block 7 into 12, the list lands on 7 first and then on 12.
    Init();
    if (aKod > 0)
        qData->Locate(L("kod"), aKod);
    GombAllapot();
}

void TfrmMagasRaktarBlokk_Lista::btnUjClick()
{
    int raktar = _Raktar;
    // Without a fixed store the user has to choose one. An unset chooser and a cancelled choice
    // both end here, before the item form opens.
    if (raktar == 0
        && !(MagasRaktarDatamodule::MagasRaktarValasztas && MagasRaktarDatamodule::MagasRaktarValasztas(raktar)))
        return;
    int kod = 0;
    if (mrRaktarBlokk_ItemForm::MagasRaktarBlokk_ItemAppend(raktar, kod, this))
        Frissites(kod);
}

void TfrmMagasRaktarBlokk_Lista::btnMasolClick()
{
    int kod = 0;
    // The item form gets the source key and fills kod with the copy's, which becomes the selected
    // row.
    if (SelectedKey() > 0 && mrRaktarBlokk_ItemForm::MagasRaktarBlokk_ItemDupe(kod, SelectedKey(), this))
        Frissites(kod);
}

void TfrmMagasRaktarBlokk_Lista::btnModositClick()
{
    const int kod = SelectedKey();
    // The same key is passed on, so the edited block stays selected even if a new name moves it in
    // the order.
    if (kod > 0 && mrRaktarBlokk_ItemForm::MagasRaktarBlokk_ItemEdit(kod, this))
        Frissites(kod);
}
