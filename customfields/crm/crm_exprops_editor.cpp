/*
 * Shows the properties of one record on tab pages, with an editing control per property, and reads
 * and writes their values. CRMTulajdonsagEditorMegnyitasa creates the window; RecreateEditor then
 * passes the table name and record key to the editor, has Build_Editor turn property rows into
 * controls, and calls Load_Data. A control keeps the values last loaded or saved in FErtekek and
 * takes the current input from its factory when it is checked or saved. Save_Data checks the
 * controls first and then writes them in one transaction. Table name and record key must be set
 * before building and loading, because the queries use them.
 */
#include "crm_exprops_editor.h"

#include "base/kxsystools.h"
#include "customfields/crm/crmextprops_kodnev.h"
#include "customfields/crm/crmextprops_tulajdonsagok.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editorfactory.h"
#include "platform/gui/layoutcontrol.h"

#include <memory>

using CRMExtProps_Shared::CRMErtekMezonev;
using CRMExtProps_Shared::CRMGomb;
using CRMExtProps_Shared::CRMListaTipus;
using CRMExtProps_Shared::CRMPropLeiroMezokbol;
using CRMExtProps_Shared::TErtek;
using CRMExtProps_Shared::TErtekek;

namespace CRM_Exprops_Editor {

// The registry is built on the first call and is not deleted afterwards, so the returned reference
// stays valid until the process ends.
const TEditorFactoryRegistry& CRMSzerkesztok()
{
    static const TEditorFactoryRegistry* gyarak = [] {
        // aFajta is captured by value because the test outlives this call. A type that
        // CRMListaTipus reports as kind 2 fails the lista1 test (2 is not 1) and passes the lista2
        // test; a type it does not accept as a list passes neither.
        auto listaFajta = [](int aFajta) {
            return TEditorKinds(std::function<bool(const QString&)>([aFajta](const QString& t) {
                int fajta = 0;
                bool rendezett = false;
                return CRMListaTipus(t, fajta, rendezett) && fajta == aFajta;
            }));
        };
        auto* r = new TEditorFactoryRegistry();
        r->Register(QStringLiteral("str"), TVEE_SzovegGyar(QStringList{QStringLiteral("str")}));
        r->Register(QStringLiteral("memo"), TVEE_MemoGyar(QStringList{QStringLiteral("memo")}, false));
        r->Register(QStringLiteral("bool"), TVEE_IgenNemGyar(QStringList{QStringLiteral("bool")}));
        r->Register(QStringLiteral("lista1"), TVEE_ListaGyar(listaFajta(1), false));
        r->Register(QStringLiteral("lista2"), TVEE_TobbesListaGyar(listaFajta(2)));
        return r;
    }();
    return *gyarak;
}

// --- TITVEE_Control ---------------------------------------------------------------------------------

TITVEE_Control::TITVEE_Control(QObject* aOwner)
    : TITVEE_ControlAlap(aOwner),
      FSeged(new CRMExtProps_Shared::TTVE_DB_Muvelet_Seged(this)),
      FComboQuery(CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_KodNev  where prop_kod = :pk ")))
{
}

TITVEE_Control::~TITVEE_Control() = default;

// The descriptor goes to FSeged first: Felirat and Kotelezo answer from it, so the base class gets
// the right caption and required flag once placing starts.
void TITVEE_Control::Init(TLayoutGroup* aGroup, QWidget* aCtrl, const CRMExtProps_Shared::TTVEPropLeiro& aLeiro, bool aCsakOlvashato)
{
    FSeged->SetLeiro(aLeiro);
    Elhelyezes(aGroup, aCtrl, CRMSzerkesztok().FactoryFor(aLeiro.Tipus), aCsakOlvashato);
}

// FSaveThis is off while the field is emptied and refilled, so a required field that is empty for
// that moment does not count as missing in IsValueOK. The key is stored after the values were read
// and shown; if reading fails, the former key stays.
void TITVEE_Control::Load_From_DB(const QString& aKapcsolt_Kod)
{
    FSaveThis = false;
    Allapot_Frissitese();
    SetItemText(QString());
    FSeged->Betoltes(aKapcsolt_Kod, FErtekek);
    Ertekek_Megjelenitese();
    FKapcsolt_Kod = aKapcsolt_Kod;
    FSaveThis = true;
    Allapot_Frissitese();
}

void TITVEE_Control::RefreshValues_From_DB()
{
    int fajta = 0;
    bool rendezett = false;
    const bool lista = CRMListaTipus(FSeged->Leiro().Tipus, fajta, rendezett);
    // The query is created without an order clause, so one is appended on the first call.
    // FComboRendezve prevents a second append, which would leave two order by clauses and invalid
    // SQL. The sorting picked here stays for the life of the control.
    if (!FComboRendezve) {
        FComboQuery->SetSQLText(FComboQuery->SQL()->Text() +
                                (rendezett ? QStringLiteral(" order by sorrend, nev") : QStringLiteral(" order by nev ")));
        FComboRendezve = true;
    }
    if (!lista || !ListaVezerlo())
        return;
    // Closing first makes Open run the query again with the property's code, so options changed in
    // the meantime show up.
    FComboQuery->Close();
    FComboQuery->ParamByName(QStringLiteral("pk"))->SetAsInteger(FSeged->Leiro().Kod);
    FComboQuery->Open();
    QList<TEditorEntry> bejegyzesek;
    for (FComboQuery->First(); !FComboQuery->Eof(); FComboQuery->Next())
        bejegyzesek << TEditorEntry{FComboQuery->FieldByName(QStringLiteral("nev"))->AsString(),
                                    FComboQuery->FieldByName(QStringLiteral("kod"))->AsInteger()};
    FComboQuery->Close();
    FFactory->SetEntries(FAssocCtrl, bejegyzesek);
}

// Reads the input on the screen, not FErtekek. List controls give one text and key pair per chosen
// entry. Other controls give at most one value with key 0, trimmed: "  abc " becomes "abc", and
// blanks alone give an empty list, which the required check treats as not filled in. Without a
// factory the list is empty too.
void TITVEE_Control::GetSelectedToList(TErtekek& oErtekek, int& oListaTipus) const
{
    oErtekek.clear();
    bool rendezett = false;
    CRMListaTipus(FSeged->Leiro().Tipus, oListaTipus, rendezett);
    if (!FFactory)
        return;
    if (ListaVezerlo()) {
        for (const TEditorEntry& e : FFactory->Value(FAssocCtrl).Entries)
            oErtekek << TErtek{e.Text, e.Key};
        return;
    }
    const QString t = FFactory->Text(FAssocCtrl).trimmed();
    if (!t.isEmpty())
        oErtekek << TErtek{t, 0};
}

// Shows FErtekek in the control. A control that is no list holds a single text, so it gets the
// first value, or an empty text when there is none.
void TITVEE_Control::Ertekek_Megjelenitese()
{
    if (!ListaVezerlo()) {
        SetItemText(FErtekek.isEmpty() ? QString() : FErtekek.first().Szoveg);
        return;
    }
    // The options are loaded before the selection is set, so that the chosen entries are already
    // among them.
    RefreshValues_From_DB();
    TEditorValue v;
    for (const TErtek& e : FErtekek)
        v.Entries << TEditorEntry{e.Szoveg, e.Objektum};
    FFactory->SetValue(FAssocCtrl, v);
}

QString TITVEE_Control::ItemText() const { return FFactory ? FFactory->Text(FAssocCtrl) : QString(); }

void TITVEE_Control::SetItemText(const QString& aText)
{
    if (FFactory)
        FFactory->SetText(FAssocCtrl, aText);
}

// Joins the keys of the chosen entries with line feeds: keys 4 and 7 give two lines, "4" and "7".
// A control that is no list gives an empty string.
QString TITVEE_Control::SelectedItems() const
{
    if (!ListaVezerlo())
        return QString();
    QStringList l;
    for (int k : FFactory->Value(FAssocCtrl).Keys())
        l << QString::number(k);
    return l.join(QLatin1Char('\n'));
}

void TITVEE_Control::ElemekSzerkesztese()
{
    if (FCsakOlvashato || !ListaVezerlo())
        return;
    CRMKodNevSzerkesztes(FSeged->Leiro(), false);
    // The window may have changed the options, so they are read again along with the display.
    Ertekek_Megjelenitese();
}

// The output arguments are filled even when the result is false. An empty required property is
// reported to the user by its name here, so callers need no message of their own.
bool TITVEE_Control::IsValueOK(QString& MezoNev, TErtekek& oErtekek, int& ListaTipus) const
{
    bool rendezett = false;
    CRMErtekMezonev(FSeged->Leiro().Tipus, ListaTipus, rendezett, MezoNev);
    GetSelectedToList(oErtekek, ListaTipus);
    if (FSaveThis && FSeged->Leiro().Kotelezo && oErtekek.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(
            QStringLiteral("Egy kötelező mező (\"%1\") nincs kitöltve!").arg(FSeged->Leiro().Nev));
        return false;
    }
    return true;
}

// Writes the current input within the caller's transaction and leaves the commit to the caller. A
// false result from IsValueOK does not stop the write, so the check has to come before, as in
// Save_Data.
bool TITVEE_Control::Save_To_DB(TPgTransaction& aTr)
{
    TErtekek lista;
    QString mezo;
    int fajta = 0;
    const bool ok = IsValueOK(mezo, lista, fajta);
    if (!FSaveThis)
        lista.clear();
    FSeged->Elmentes(aTr, lista);
    // FErtekek changes before the commit, which is why Save_Data takes a snapshot beforehand.
    FErtekek = lista;
    return ok;
}

// Undoes what Save_To_DB changed in memory. Values and row keys go back together, since keys from
// a rolled back transaction would name rows the database does not hold. The input on the screen is
// left alone, so the user can try again.
void TITVEE_Control::Visszaallitas(const TAllapot& a)
{
    FErtekek = a.Ertekek;
    FSeged->SetUtolso_Adat_Kodok(a.Kodok);
}

// --- TTVEE_TabSheet --------------------------------------------------------------------------------------

TTVEE_TabSheet::TTVEE_TabSheet(QObject* aOwner) : TTVEE_TabSheetAlap(aOwner, QStringLiteral("CRM_Kategoria_")) {}

// --- TTervixCRM_Extprops_Editor ---------------------------------------------------------------------------

TTervixCRM_Extprops_Editor::TTervixCRM_Extprops_Editor(QObject* aOwner)
    : TTVEE_EditorAlap(aOwner, QStringLiteral("CRM_Editor_Component"))
{
}

TTervixCRM_Extprops_Editor::~TTervixCRM_Extprops_Editor() = default;

// The sorting is spliced into the text because a query parameter cannot stand for a column name.
// It follows the same rule as RefreshValues_From_DB: sorrend, then nev for ordered lists,
// otherwise nev alone.
void TTervixCRM_Extprops_Editor::ReloadComboItems(QStringList& aLista, QList<int>& aKulcsok,
                                                  const CRMExtProps_Shared::TTVEPropLeiro& aLeiro, bool aRendezett)
{
    TVEE_KodNevekBetoltese(aLista, aKulcsok,
                           QStringLiteral("select kod, nev from CRM_Extprops_KodNev where prop_kod = :pk order by ") +
                               (aRendezett ? QStringLiteral("sorrend, nev") : QStringLiteral("nev")),
                           aLeiro.Kod);
}

bool TTervixCRM_Extprops_Editor::Build_Editor(TLayoutControl* aLayout)
{
    Q_UNUSED(aLayout);
    if (!LapokKezdese(QStringLiteral("CRM_Kategoriak")))
        return false;
    // Rows are sorted by category first, so that the properties of a page follow each other. The
    // condition on k.tabla also drops properties without a matching category, as the left join
    // gives null there. The aliases keep the category's sorrend and nev apart from the columns of
    // the same name in p.*.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select p.*, k.tabla, k.sorrend as kateg_sorrend, k.nev as kateg_nev from CRM_Extprops_Props p "
                                "left join CRM_Extprops_Kategoria k on (k.kod = p.kateg_kod) where k.tabla = :kt "
                                "order by k.sorrend, k.nev, p.sorrend, p.nev")));
    q->ParamByName(QStringLiteral("kt"))->SetAsString(FSzuloAdat_TipusNev);
    q->Open();
    return LapokEpitese(
        q.get(),
        [](TDataSet* d) {
            CRMExtProps_Shared::TTVEPropLeiro l;
            CRMPropLeiroMezokbol(d, l);
            return l;
        },
        CRMSzerkesztok());
}

// Needs the controls made by Build_Editor and the record key set before it.
void TTervixCRM_Extprops_Editor::Load_Data()
{
    QList<TITVEE_Control*> list;
    GetAllControlsTo(list);
    for (TITVEE_Control* c : list)
        c->Load_From_DB(FSzuloAdat_Kod);
}

// The first loop checks without writing and stops at the first control that fails, so the user
// gets one message and the database is not touched.
bool TTervixCRM_Extprops_Editor::Save_Data()
{
    QList<TITVEE_Control*> list;
    GetAllControlsTo(list);
    for (TITVEE_Control* c : list) {
        QString mezo;
        TErtekek e;
        int fajta = 0;
        if (!c->IsValueOK(mezo, e, fajta))
            return false;
    }
    // The values of the record are saved together or not at all.
    QList<TITVEE_Control::TAllapot> elotte;
    for (TITVEE_Control* c : list)
        elotte << c->Allapot();
    // Covers an exception from a save or from the commit. If the second of three controls throws,
    // the first already holds its new values and keys; the guard puts all three back. The
    // transaction is declared later, so it is destroyed before the guard runs.
    TRestoreGuard visszaallitas([&] {
        for (int i = 0; i < list.size(); ++i)
            list[i]->Visszaallitas(elotte[i]);
    });
    TPgTransaction tr(DefaultPgConnection());
    for (TITVEE_Control* c : list)
        c->Save_To_DB(tr);
    tr.Commit();
    // Dismissed after the commit, because a failing commit must still restore the controls.
    visszaallitas.Dismiss();
    return true;
}

}  // namespace CRM_Exprops_Editor

// --- Editor window ---------------------------------------------------------------------------------------

Tfrm_CRMExtProps_Editor::Tfrm_CRMExtProps_Editor(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_CRMExtProps_Editor"));
    SetPosition(poScreenCenter);
    resize(640, 560);
    dxLayoutControl1 = AblakElrendezes(this);
    // Besides being a query, it carries the table name: BitBtn1Click reads it back from the
    // parameter.
    q_tabla = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Tabla where tabla = :tabla"));
    // FormCreate
    FEditor = new CRM_Exprops_Editor::TTervixCRM_Extprops_Editor(this);
    dxlg_editorbase = dxLayoutControl1->AddGroup(ldVertical);
    dxlg_editorbase->setObjectName(QStringLiteral("dxlg_editorbase"));
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    BitBtn1 = CRMGomb(gg, "BitBtn1", QStringLiteral("Beállítások"), &lc_BitBtn1);
    b_del = CRMGomb(gg, "b_del", QStringLiteral("Mindet törli"), &lc_b_del);
    bbtn_save = CRMGomb(gg, "bbtn_save", QStringLiteral("OK"), &lc_bbtn_save);
    bbtn_cancel = CRMGomb(gg, "bbtn_cancel", QStringLiteral("Mégsem"), &lc_bbtn_cancel);
    bbtn_save->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(b_del, &QPushButton::clicked, this, [this] { b_delClick(); });
    connect(bbtn_save, &QPushButton::clicked, this, [this] { bbtn_saveClick(); });
    connect(bbtn_cancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    OnShow = [this](QObject*) { FormShow(); };
}

// FormDestroy: the editor goes before the controls it placed.
Tfrm_CRMExtProps_Editor::~Tfrm_CRMExtProps_Editor() { delete FEditor; }

void Tfrm_CRMExtProps_Editor::FormShow()
{
    BitBtn1->setEnabled(TervixCommonTools::JogTablaEllenorzes(TervixCommonTools::AktUserKod, 2));
    bbtn_save->setEnabled(TervixCommonTools::JogTablaEllenorzes(TervixCommonTools::AktUserKod, 66));
}

// Builds the pages from scratch, at opening and after the property definitions were edited. The
// old controls go before new ones are placed, and the values are loaded last because they need the
// controls.
void Tfrm_CRMExtProps_Editor::RecreateEditor()
{
    setUpdatesEnabled(false);
    // Turns repainting back on however the method is left, also by an exception; otherwise the
    // window would stay frozen.
    struct TVissza {
        QWidget* w;
        ~TVissza() { w->setUpdatesEnabled(true); }
    } vissza{this};
    FEditor->SetDataBaseName(q_tabla->DatabaseName());
    FEditor->ClearControls();
    FEditor->Init(dxlg_editorbase);
    FEditor->SetSzuloAdat_TipusNev(FTabla);
    FEditor->SetSzuloAdat_Kod(QString::number(FKapcsolt_Kod));
    const bool van = FEditor->Build_Editor(dxLayoutControl1);
    // Without a page there is nothing to clear or save, so both buttons disappear.
    lc_b_del->SetVisible(van);
    lc_bbtn_save->SetVisible(van);
    if (van)
        FEditor->Load_Data();
}

// The window closes when Save_Data succeeds; a failed check leaves it open. EAbort is passed on
// without a message.
void Tfrm_CRMExtProps_Editor::bbtn_saveClick()
{
    try {
        if (FEditor->Save_Data())
            SetModalResult(mrOk);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // Nothing was written; the window stays open with the input.
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
    }
}

void Tfrm_CRMExtProps_Editor::BitBtn1Click()
{
    CRMTulajdonsagokSzerkesztese(q_tabla->ParamByName(QStringLiteral("tabla"))->AsString());
    RecreateEditor();
}

void Tfrm_CRMExtProps_Editor::b_delClick()
{
    if (frmTervixMsgDialog::TervixConfirmDelete(QStringLiteral("az összes tulajdonságot ehhez a tételhez")))
        FEditor->Uncheck_All();
}

// The table name is set on q_tabla and in FTabla: the first serves the settings button, the second
// the editor. Both must be in place before RecreateEditor.
bool CRMTulajdonsagEditorMegnyitasa(const QString& aTabla, int aKapcsolt_Kod, const QString& aKapcsolt_Nev,
                                    bool aSzerkeszthetiATorzsadatot, Tfrm_CRMExtProps_Editor*& oForm, QWidget* aOwner)
{
    std::unique_ptr<Tfrm_CRMExtProps_Editor, TFormDeleter> form(new Tfrm_CRMExtProps_Editor(aOwner));
    form->q_tabla->ParamByName(QStringLiteral("tabla"))->SetAsString(aTabla);
    form->q_tabla->Open();
    form->q_tabla->Close();
    form->SetCaption(aKapcsolt_Nev);
    form->FEditor->SetSzerkeszthetiATorzsadatot(aSzerkeszthetiATorzsadatot);
    form->FTabla = aTabla;
    form->FKapcsolt_Kod = aKapcsolt_Kod;
    form->FKapcsolt_Nev = aKapcsolt_Nev;
    form->RecreateEditor();
    // Embedded use: the host decides when to save, so OK and Cancel are hidden. This follows
    // RecreateEditor, which sets the visibility of the OK button itself. Ownership passes to the
    // caller through oForm.
    if (aOwner) {
        form->SetBorderStyle(bsNone);
        form->setParent(aOwner);
        form->move(0, 0);
        form->lc_bbtn_save->SetVisible(false);
        form->lc_bbtn_cancel->SetVisible(false);
        form->Show();
        oForm = form.release();
        return false;
    }
    // oForm is valid during the modal run and is cleared afterwards, because the window is
    // destroyed on return.
    oForm = form.get();
    const bool ok = form->ShowModal() == mrOk;
    oForm = nullptr;
    return ok;
}
