#include "crm_exprops_editor.h"

#include "base/kxsystools.h"
#include "customfields/crm/crmextprops_kodnev.h"
#include "customfields/crm/crmextprops_tulajdonsagok.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/layoutcontrol.h"

#include <QToolButton>

#include <memory>

using namespace CRMExtProps_Shared;

namespace CRM_Exprops_Editor {

namespace {

TImageList* GombKepek()
{
    TTervixDevexSkinComponentsRec rec;
    if (dmSkin::GetSkinComponents(rec) && rec.cdxButtonImageList)
        return rec.cdxButtonImageList;
    return nullptr;
}

bool ListaVezerlo(QWidget* w) { return qobject_cast<TTVEE_ComboBox*>(w) || qobject_cast<TTVEE_CheckListBox*>(w); }

}  // namespace

// --- TITVEE_Control ---------------------------------------------------------------------------------

TITVEE_Control::TITVEE_Control(QObject* aOwner)
    : QObject(aOwner),
      FSeged(new CRMExtProps_Shared::TTVE_DB_Muvelet_Seged(this)),
      FComboQuery(CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_KodNev  where prop_kod = :pk ")))
{
}

TITVEE_Control::~TITVEE_Control()
{
    delete FControlItem.data();
    delete FAssocCtrl.data();
    delete FGroup.data();
}

void TITVEE_Control::Init(TLayoutGroup* aGroup, QWidget* aCtrl, const CRMExtProps_Shared::TTVEPropLeiro& aLeiro, bool aCsakOlvashato)
{
    FMainGroup = aGroup;
    FGroup = new TTVEE_GroupBox();
    FGroup->setObjectName(QStringLiteral("grp_") + aCtrl->objectName());
    aGroup->AddItem(FGroup, QString(), ahClient);
    TImageList* kepek = GombKepek();
    const QSize meret = kepek ? QSize(kepek->Width() + 8, kepek->Height() + 8) : QSize(8, 8);
    QToolButton* elemek = FGroup->AddHeaderButton(QStringLiteral("Elemek szerkesztése"));
    QToolButton* mentse = FGroup->AddHeaderButton(QStringLiteral("Mentse-e?"));
    for (QToolButton* b : {elemek, mentse}) {
        b->setMinimumSize(meret);
        if (kepek)
            b->setIcon(kepek->Icon(8));
    }
    connect(elemek, &QToolButton::clicked, this, [this] { ElemekSzerkesztese(); });
    connect(mentse, &QToolButton::clicked, this, [this] { Mentes_Valtas(); });
    FCsakOlvashato = aCsakOlvashato;
    FSeged->SetLeiro(aLeiro);
    FAssocCtrl = aCtrl;
    if (auto* cb = qobject_cast<TTVEE_ComboBox*>(aCtrl))
        cb->SetDropDownListStyle(lsFixedList);
    FControlItem = FGroup->Body()->AddItem(aCtrl, QString(), ahClient);
    FSaveThis = true;
    Allapot_Frissitese();
}

void TITVEE_Control::Allapot_Frissitese()
{
    if (!FGroup)
        return;
    if (FControlItem)
        FControlItem->SetVisible(FSaveThis);
    const CRMExtProps_Shared::TTVEPropLeiro& l = FSeged->Leiro();
    FGroup->SetCaption((l.Kotelezo ? QStringLiteral("*") : QString()) + l.Nev + QStringLiteral(":"));
    if (QToolButton* mentse = FGroup->HeaderButton(1)) {
        TImageList* kepek = GombKepek();
        mentse->setIcon(kepek ? kepek->Icon(FSaveThis ? 0 : 5) : QIcon());
        mentse->setCheckable(true);
        mentse->setChecked(FSaveThis);
    }
    if (QToolButton* elemek = FGroup->HeaderButton(0))
        elemek->setEnabled(ListaVezerlo(FAssocCtrl));
}

void TITVEE_Control::Mentes_Valtas()
{
    FSaveThis = !FSaveThis;
    Allapot_Frissitese();
}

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
    if (!FComboRendezve) {
        FComboQuery->SetSQLText(FComboQuery->SQL()->Text() +
                                (rendezett ? QStringLiteral(" order by sorrend, nev") : QStringLiteral(" order by nev ")));
        FComboRendezve = true;
    }
    if (!lista)
        return;
    FComboQuery->Close();
    FComboQuery->ParamByName(QStringLiteral("pk"))->SetAsInteger(FSeged->Leiro().Kod);
    FComboQuery->Open();
    QStringList nevek;
    QList<int> kulcsok;
    for (FComboQuery->First(); !FComboQuery->Eof(); FComboQuery->Next()) {
        nevek << FComboQuery->FieldByName(QStringLiteral("nev"))->AsString();
        kulcsok << FComboQuery->FieldByName(QStringLiteral("kod"))->AsInteger();
    }
    FComboQuery->Close();
    if (auto* cb = qobject_cast<TTVEE_ComboBox*>(FAssocCtrl)) {
        cb->SetItems(nevek);
        cb->Kulcsok = kulcsok;
    } else if (auto* cl = qobject_cast<TTVEE_CheckListBox*>(FAssocCtrl)) {
        cl->Clear();
        for (int i = 0; i < nevek.size(); ++i)
            cl->AddItem(nevek[i], kulcsok[i], false);
    }
}

void TITVEE_Control::GetSelectedToList(TErtekek& oErtekek, int& oListaTipus) const
{
    oErtekek.clear();
    bool rendezett = false;
    CRMListaTipus(FSeged->Leiro().Tipus, oListaTipus, rendezett);
    if (auto* ed = qobject_cast<TTVEE_Edit*>(FAssocCtrl)) {
        if (!ed->Text().trimmed().isEmpty())
            oErtekek << TErtek{ed->Text().trimmed(), 0};
    } else if (auto* m = qobject_cast<TTVEE_Memo*>(FAssocCtrl)) {
        if (!m->Text().trimmed().isEmpty())
            oErtekek << TErtek{m->Text().trimmed(), 0};
    } else if (auto* c = qobject_cast<TTVEE_CheckBox*>(FAssocCtrl)) {
        if (c->Choosen())
            oErtekek << TErtek{kxsystools::BoolToYesNo(c->Checked()), 0};
    } else if (oListaTipus == 1) {
        if (auto* cb = qobject_cast<TTVEE_ComboBox*>(FAssocCtrl)) {
            const int i = cb->ItemIndex();
            if (i >= 0 && i < cb->Kulcsok.size())
                oErtekek << TErtek{cb->Items().value(i), cb->Kulcsok[i]};
        }
    } else if (oListaTipus == 2) {
        if (auto* cl = qobject_cast<TTVEE_CheckListBox*>(FAssocCtrl))
            for (int i = 0; i < cl->Count(); ++i)
                if (cl->Checked(i))
                    oErtekek << TErtek{cl->ItemText(i), int(cl->ItemObject(i))};
    }
}

void TITVEE_Control::Ertekek_Megjelenitese()
{
    if (auto* cb = qobject_cast<TTVEE_ComboBox*>(FAssocCtrl)) {
        RefreshValues_From_DB();
        cb->SetItemIndex(-1);
        if (!FErtekek.isEmpty())
            cb->SetItemIndex(int(cb->Kulcsok.indexOf(FErtekek.first().Objektum)));
    } else if (auto* cl = qobject_cast<TTVEE_CheckListBox*>(FAssocCtrl)) {
        RefreshValues_From_DB();
        for (int i = 0; i < cl->Count(); ++i) {
            bool be = false;
            for (const TErtek& e : FErtekek)
                be = be || cl->ItemObject(i) == e.Objektum;
            cl->SetChecked(i, be);
        }
    } else {
        SetItemText(FErtekek.isEmpty() ? QString() : FErtekek.first().Szoveg);
    }
}

QString TITVEE_Control::ItemText() const
{
    if (auto* ed = qobject_cast<TTVEE_Edit*>(FAssocCtrl))
        return ed->Text();
    if (auto* m = qobject_cast<TTVEE_Memo*>(FAssocCtrl))
        return m->Text();
    if (auto* c = qobject_cast<TTVEE_CheckBox*>(FAssocCtrl))
        return c->Choosen() ? kxsystools::BoolToYesNo(c->Checked()) : QString();
    if (auto* cb = qobject_cast<TTVEE_ComboBox*>(FAssocCtrl))
        return cb->ItemIndex() >= 0 ? cb->Items().value(cb->ItemIndex()) : QString();
    if (auto* cl = qobject_cast<TTVEE_CheckListBox*>(FAssocCtrl)) {
        QStringList l;
        for (int i = 0; i < cl->Count(); ++i)
            if (cl->Checked(i))
                l << cl->ItemText(i);
        return l.join(QLatin1Char('\n')).trimmed();
    }
    return QString();
}

void TITVEE_Control::SetItemText(const QString& aText)
{
    if (auto* ed = qobject_cast<TTVEE_Edit*>(FAssocCtrl))
        ed->SetText(aText);
    else if (auto* m = qobject_cast<TTVEE_Memo*>(FAssocCtrl))
        m->SetText(aText);
    else if (auto* c = qobject_cast<TTVEE_CheckBox*>(FAssocCtrl)) {
        if (aText.isEmpty())
            c->SetChoosen(false);
        else
            c->SetChecked(aText.at(0).toLower() == QLatin1Char('i'));
    }
}

QString TITVEE_Control::SelectedItems() const
{
    if (auto* cb = qobject_cast<TTVEE_ComboBox*>(FAssocCtrl)) {
        const int i = cb->ItemIndex();
        return (i >= 0 && i < cb->Kulcsok.size()) ? QString::number(cb->Kulcsok[i]) : QString();
    }
    if (auto* cl = qobject_cast<TTVEE_CheckListBox*>(FAssocCtrl)) {
        QStringList l;
        for (int i = 0; i < cl->Count(); ++i)
            if (cl->Checked(i))
                l << QString::number(cl->ItemObject(i));
        return l.join(QLatin1Char('\n'));
    }
    return QString();
}

void TITVEE_Control::ElemekSzerkesztese()
{
    if (FCsakOlvashato || !ListaVezerlo(FAssocCtrl))
        return;
    CRMKodNevSzerkesztes(FSeged->Leiro(), false);
    Ertekek_Megjelenitese();
}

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

bool TITVEE_Control::Save_To_DB()
{
    TErtekek lista;
    QString mezo;
    int fajta = 0;
    const bool ok = IsValueOK(mezo, lista, fajta);
    if (!FSaveThis)
        lista.clear();
    FSeged->Elmentes(lista);
    FErtekek = lista;
    return ok;
}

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
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select p.*, k.tabla, k.sorrend as kateg_sorrend, k.nev as kateg_nev from CRM_Extprops_Props p "
                                "left join CRM_Extprops_Kategoria k on (k.kod = p.kateg_kod) where k.tabla = :kt "
                                "order by k.sorrend, k.nev, p.sorrend, p.nev")));
    q->ParamByName(QStringLiteral("kt"))->SetAsString(FSzuloAdat_TipusNev);
    q->Open();
    TTVEE_TabSheet* page = nullptr;
    int elozo = 0;
    int szamlalo = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const int kateg = q->FieldByName(QStringLiteral("kateg_kod"))->AsInteger();
        if (!page || kateg != elozo) {
            page = UjLap(new TTVEE_TabSheet(this), kateg, q->FieldByName(QStringLiteral("kateg_nev"))->AsString());
            elozo = kateg;
        }
        ++szamlalo;
        CRMExtProps_Shared::TTVEPropLeiro l;
        CRMPropLeiroMezokbol(q.get(), l);
        int fajta = 0;
        bool rendezett = false;
        CRMListaTipus(l.Tipus, fajta, rendezett);
        QWidget* ctrl = nullptr;
        if (l.Tipus == QLatin1String("str"))
            ctrl = new TTVEE_Edit();
        else if (l.Tipus == QLatin1String("memo")) {
            auto* m = new TTVEE_Memo();
            m->SetScrollBars(ssNone);
            ctrl = m;
        } else if (l.Tipus == QLatin1String("bool"))
            ctrl = new TTVEE_CheckBox();
        else if (fajta == 1)
            ctrl = new TTVEE_ComboBox();
        else if (fajta == 2)
            ctrl = new TTVEE_CheckListBox();
        if (!ctrl)
            continue;
        auto* unit = new TITVEE_Control(page);
        ctrl->setObjectName(QStringLiteral("CTR_%1_%2_%3").arg(szamlalo).arg(l.Tipus, kxsystools::EscapeNonIdentChars(l.Nev)));
        ctrl->setToolTip(l.Leiras);
        unit->Init(page->Group(), ctrl, l, !FSzerkeszthetiATorzsadatot);
        if (auto* c = qobject_cast<TTVEE_CheckBox*>(ctrl))
            c->Elemek();
    }
    return LapokLezarasa();
}

void TTervixCRM_Extprops_Editor::Load_Data()
{
    QList<TITVEE_Control*> list;
    GetAllControlsTo(list);
    for (TITVEE_Control* c : list)
        c->Load_From_DB(FSzuloAdat_Kod);
}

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
    try {
        TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
        for (TITVEE_Control* c : list)
            c->Save_To_DB();
        tr.Commit();
    } catch (...) {
        for (int i = 0; i < list.size(); ++i)
            list[i]->Visszaallitas(elotte[i]);
        throw;
    }
    return true;
}

void TTervixCRM_Extprops_Editor::Uncheck_All()
{
    QList<TITVEE_Control*> list;
    GetAllControlsTo(list);
    for (TITVEE_Control* c : list) {
        c->SetSaveThis(false);
        c->Allapot_Frissitese();
    }
}

}  // namespace CRM_Exprops_Editor

// --- Editor window ---------------------------------------------------------------------------------------

Tfrm_CRMExtProps_Editor::Tfrm_CRMExtProps_Editor(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_CRMExtProps_Editor"));
    SetPosition(poScreenCenter);
    resize(640, 560);
    dxLayoutControl1 = AblakElrendezes(this);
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

void Tfrm_CRMExtProps_Editor::RecreateEditor()
{
    setUpdatesEnabled(false);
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
    lc_b_del->SetVisible(van);
    lc_bbtn_save->SetVisible(van);
    if (van)
        FEditor->Load_Data();
}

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
    oForm = form.get();
    const bool ok = form->ShowModal() == mrOk;
    oForm = nullptr;
    return ok;
}
