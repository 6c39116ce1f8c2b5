/*
 * Shows the custom field values of one record in a read-only grid and opens a second window to
 * edit them. The grid form is either placed in a layout group or run as a dialog; in both cases
 * Elem_Mutatasa hands table and key to FLekero, which refills c_egyeni_mezok. Editing goes through
 * EgyeniMezokSzerkesztoLetrehozasa, which sets table and key on the editor form before
 * RecreateEditor has FEditor build its controls and load the values. The grid reads its data again
 * afterwards.
 */
#include "frmegyenimezok.h"
#include "customfields/frmegyenimezoktulajdonsagok.h"

#include "customfields/dmegyenimezok.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/layoutcontrol.h"

#include <QVBoxLayout>

#include <memory>

// --- Frame ------------------------------------------------------------------------------------

Tfrm_EgyeniMezok::Tfrm_EgyeniMezok(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_EgyeniMezok"));
    resize(480, 300);
    dxLayoutControl1 = AblakElrendezes(this);
    c_egyeni_mezok = new TTervixClientDataSet(this);
    ds_egyeni_mezok = new TDataSource(this);
    g_egyeni_mezok = new TcxGrid();
    g_egyeni_mezok->setObjectName(QStringLiteral("g_egyeni_mezok"));
    const TGridColumns oszlopok = {{"kateg_nev"}, {"tul_nev"}, {"ertek"}};
    g_egyeni_mezokDBTableView1 = CreateGridView(g_egyeni_mezok, QStringLiteral("g_egyeni_mezokDBTableView1"), nullptr,
                                                oszlopok, {.ColumnAutoWidth = true, .Editing = false});
    dxLayoutControl1->AddItem(g_egyeni_mezok);
    TLayoutGroup* gombok = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    b_modositas = new TButton(QStringLiteral("Módosítás"));
    b_modositas->setObjectName(QStringLiteral("b_modositas"));
    gombok->AddItem(b_modositas);
    b_bezar = new TButton(QStringLiteral("Bezárás"));
    b_bezar->setObjectName(QStringLiteral("b_bezar"));
    gombok->AddItem(b_bezar);
    connect(b_modositas, &QPushButton::clicked, this, [this] { b_modositasClick(); });
    connect(b_bezar, &QPushButton::clicked, this, [this] { b_bezarClick(); });
    b_bezar->SetCancel(true);
    g_egyeni_mezokDBTableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&,
                                                         Qt::MouseButton, Qt::KeyboardModifiers, bool&) {
        g_egyeni_mezokDBTableView1DblClick();
    };

    // FormCreate
    FLekero = new TEgyeni_Mezo_AdatLekero(this);
    // Both buttons start hidden: Elem_Mutatasa shows b_modositas for an editable record, and
    // EgyeniMezokDialogus shows b_bezar, which an embedded frame does not need.
    b_modositas->setVisible(false);
    b_bezar->setVisible(false);
    ds_egyeni_mezok->SetDataSet(c_egyeni_mezok);
    g_egyeni_mezokDBTableView1->DataController()->SetDataSource(ds_egyeni_mezok);
    FLekero->Keszitsd_Elo(c_egyeni_mezok);
}

Tfrm_EgyeniMezok::~Tfrm_EgyeniMezok() = default;

// Turns the top-level form into a plain child widget of the group. In Qt, changing the window
// flags hides the widget, so setVisible(true) has to come last.
void Tfrm_EgyeniMezok::Beszuras_Ebbe_A_Groupba(TLayoutGroup* aGroup)
{
    setWindowFlags(Qt::Widget);
    SetBorderStyle(bsNone);
    aGroup->AddItem(this, QString(), ahClient);
    setVisible(true);
}

// Detaches the grid before closing the data set, so the grid does not follow the close.
// Elem_Mutatasa attaches it again after loading.
void Tfrm_EgyeniMezok::Zaras()
{
    g_egyeni_mezokDBTableView1->DataController()->SetDataSource(nullptr);
    c_egyeni_mezok->Close();
    b_modositas->setVisible(false);
}

// Zaras runs first, so the old rows are gone before the new table and key are set. FTabla, FKod
// and FKapcsoltNev are kept because b_modositasClick needs them to open the editor for the same
// record.
void Tfrm_EgyeniMezok::Elem_Mutatasa(const QString& aKapcsolt_Tabla, const QString& aKapcsoltNev, int aAdatKod,
                                     const QString& aDummyVar, bool aSzerkesztheto)
{
    Q_UNUSED(aDummyVar);
    Zaras();
    FTorzsSzerkesztes = aSzerkesztheto;
    FTabla = aKapcsolt_Tabla;
    FKod = aAdatKod;
    FLekero->SetKapcsolt_Tabla(aKapcsolt_Tabla);
    FLekero->SetKapcsolt_Kod(aAdatKod);
    FKapcsoltNev = aKapcsoltNev;
    FLekero->Toltsd_Be_Ide(c_egyeni_mezok);
    g_egyeni_mezokDBTableView1->DataController()->SetDataSource(ds_egyeni_mezok);
    b_modositas->setVisible(aSzerkesztheto);
}

// Reloads the grid even when the editor was cancelled, since its settings button can change the
// properties without OK. Right 2 is also the one that enables BitBtn1 there.
void Tfrm_EgyeniMezok::b_modositasClick()
{
    frmEgyeniMezok::EgyeniMezokSzerkesztoLetrehozasa(FTabla, FKod, FKapcsoltNev, TervixJogok::VanJogosultsag(2));
    FLekero->Toltsd_Be_Ide(c_egyeni_mezok);
}

void Tfrm_EgyeniMezok::b_bezarClick() { SetModalResult(mrClose); }

void Tfrm_EgyeniMezok::g_egyeni_mezokDBTableView1DblClick()
{
    // The button's visibility doubles as the edit permission, so a double click in a read-only
    // frame does nothing. isHidden looks at the button itself, while isVisible would also depend
    // on its parents.
    if (!b_modositas->isHidden())
        b_modositasClick();
}

// --- Editor window ------------------------------------------------------------------------------

Tfrm_EgyeniMezok_Editor::Tfrm_EgyeniMezok_Editor(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_EgyeniMezok_Editor"));
    SetPosition(poScreenCenter);
    resize(560, 480);
    dxLayoutControl1 = AblakElrendezes(this);
    grp_editor = dxLayoutControl1->AddGroup(ldVertical);
    grp_editor->setObjectName(QStringLiteral("grp_editor"));
    TLayoutGroup* gombok = dxLayoutControl1->AddGroup(ldHorizontal);
    auto gomb = [&](TButton*& b, const char* name, const QString& caption, TLayoutAlignHorz align) {
        b = new TButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        gombok->AddItem(b, QString(), align);
    };
    gomb(BitBtn1, "BitBtn1", QStringLiteral("Beállítások"), ahLeft);
    gomb(b_del, "b_del", QStringLiteral("Mindet törli"), ahLeft);
    gomb(bbtn_save, "bbtn_save", QStringLiteral("OK"), ahRight);
    gomb(bbtn_cancel, "bbtn_cancel", QStringLiteral("Mégsem"), ahRight);
    bbtn_save->setDefault(true);
    bbtn_cancel->SetModalResult(mrCancel);
    bbtn_cancel->SetCancel(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(b_del, &QPushButton::clicked, this, [this] { b_delClick(); });
    connect(bbtn_save, &QPushButton::clicked, this, [this] { bbtn_saveClick(); });
    connect(bbtn_cancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    // FormCreate
    FEditor = new TTervixEgyeniMezok_Editor(this);
    grp_editor->setContentsMargins(0, 0, 0, 0);
    BitBtn1->setEnabled(TervixJogok::VanJogosultsag(2));
}

Tfrm_EgyeniMezok_Editor::~Tfrm_EgyeniMezok_Editor() = default;

void Tfrm_EgyeniMezok_Editor::DoShow()
{
    TTervixDevExForm::DoShow();
    // Checked again on each show, so the button follows the rights valid at that time.
    BitBtn1->setEnabled(TervixJogok::VanJogosultsag(2));
}

void Tfrm_EgyeniMezok_Editor::DoDestroy()
{
    delete FEditor;
    FEditor = nullptr;
    TTervixDevExForm::DoDestroy();
}

// Needs FTabla and FKapcsolt_Kod set beforehand. Old controls are cleared first, then FEditor gets
// its group, table and key, from which Build_Editor works. BeginUpdate and EndUpdate bracket the
// whole rebuild of the layout.
void Tfrm_EgyeniMezok_Editor::RecreateEditor()
{
    dxLayoutControl1->BeginUpdate();
    FEditor->ClearControls();
    FEditor->Init(grp_editor);
    FEditor->SetSzuloAdat_TipusNev(FTabla);
    FEditor->SetSzuloAdat_Kod(FKapcsolt_Kod);
    // False is treated as nothing to edit: the delete and OK buttons are hidden and no values are
    // loaded, but BitBtn1 still leads to the settings.
    const bool van = FEditor->Build_Editor(dxLayoutControl1);
    b_del->setVisible(van);
    bbtn_save->setVisible(van);
    if (van)
        FEditor->Load_Data();
    dxLayoutControl1->EndUpdate();
}

void Tfrm_EgyeniMezok_Editor::BitBtn1Click()
{
    ::TulajdonsagokSzerkesztese(FTabla);
    RecreateEditor();
}

void Tfrm_EgyeniMezok_Editor::b_delClick()
{
    // Save_Data is not called here, so the window stays open and the user still has to choose OK
    // or cancel.
    if (frmTervixMsgDialog::TervixConfirmDelete(QStringLiteral("az összes tulajdonságot ehhez a tételhez")))
        FEditor->Uncheck_All();
}

// Closes the window only when Save_Data returns true. After false or an exception it stays open,
// so the user can correct the input and try again.
void Tfrm_EgyeniMezok_Editor::bbtn_saveClick()
{
    bool ok = false;
    try {
        ok = FEditor->Save_Data();
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return;
    }
    if (ok)
        SetModalResult(mrOk);
}

namespace frmEgyeniMezok {

void EgyeniMezokDialogus(const QString& aTabla, int aKod, const QString& aNev, bool aSzerkesztheto)
{
    std::unique_ptr<Tfrm_EgyeniMezok, TFormDeleter> form(new Tfrm_EgyeniMezok());
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetCaption(TervixCommonTools::CrossTrans(QStringLiteral("Egyéni mezők")) + QStringLiteral(" - ") + aNev);
    form->b_bezar->setVisible(true);
    form->Elem_Mutatasa(aTabla, aNev, aKod, QString(), aSzerkesztheto);
    form->ShowModal();
}

// The modal and embedded ways share the preparation. Table, key and aKodlistaSzerkesztheto must be
// set before RecreateEditor, because the controls are built and filled inside it.
bool EgyeniMezokSzerkesztoLetrehozasa(const QString& aTabla, int aKod, const QString& aNev,
                                      bool aKodlistaSzerkesztheto, Tfrm_EgyeniMezok_Editor** oForm, QWidget* aOwner)
{
    auto* form = new Tfrm_EgyeniMezok_Editor(aOwner);
    form->SetCaption(aNev);
    form->Editor()->SetSzerkeszthetiATorzsadatot(aKodlistaSzerkesztheto);
    form->FTabla = aTabla;
    form->FKapcsolt_Kod = aKod;
    form->FKapcsolt_Nev = aNev;
    form->RecreateEditor();
    if (oForm)
        *oForm = form;
    if (aOwner) {
        form->setWindowFlags(Qt::Widget);
        form->SetBorderStyle(bsNone);
        form->setParent(aOwner);
        form->move(0, 0);
        // Hidden only after RecreateEditor, because that call sets the visibility of bbtn_save
        // itself.
        form->bbtn_save->setVisible(false);
        form->bbtn_cancel->setVisible(false);
        form->Show();
        return false;
    }
    // Takes ownership only in the modal case; an embedded form must outlive this call as a child
    // of aOwner. The caller's pointer is cleared because the form is freed on return.
    std::unique_ptr<Tfrm_EgyeniMezok_Editor, TFormDeleter> owner(form);
    if (oForm)
        *oForm = nullptr;
    return form->ShowModal() == mrOk;
}

}  // namespace frmEgyeniMezok
