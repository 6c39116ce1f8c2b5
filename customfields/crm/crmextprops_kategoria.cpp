#include "crmextprops_kategoria.h"

#include "base/kxvcltools.h"
#include "customfields/crm/crmextprops_shared.h"
#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"

#include <QMenu>

#include <memory>

using namespace frmTervixMsgDialog;

namespace {

constexpr int FigyelmeztetoIkon = 48;
const QString kod = QStringLiteral("kod");

}  // namespace

Tfrm_CRMExtProps_Kategoria::Tfrm_CRMExtProps_Kategoria(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_CRMExtProps_Kategoria"));
    SetCaption(QStringLiteral("Kategória szerkesztése"));
    SetPosition(poScreenCenter);
    resize(560, 420);
    dxLayoutControl1 = AblakElrendezes(this);
    ql = CreateTervixQuery(this, QString());
    tl = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Kategoria where kod = :kod"), true, kod);
    tl->SetDefaultValues(true);
    dso_ql = new TDataSource(this);
    dso_ql->SetDataSet(ql);
    pop_Tabla = new QMenu(this);
    TLayoutGroup* felso = dxLayoutControl1->AddGroup(ldHorizontal);
    cxGrid1DBTableView1 = CRMExtProps_Shared::CRMCsakOlvashatoRacs(cxGrid1, "cxGrid1DBTableView1", dso_ql);
    for (const auto& o : {QPair<QString, QString>{QStringLiteral("nev"), QStringLiteral("Név")},
                          QPair<QString, QString>{QStringLiteral("tabla_nev"), QStringLiteral("Kapcsolt tábla")}}) {
        TcxGridDBColumn* c = cxGrid1DBTableView1->CreateColumn();
        c->SetFieldName(o.first);
        c->SetCaption(o.second);
    }
    felso->AddItem(cxGrid1);
    TLayoutGroup* gg = felso->AddGroup(ldVertical, ahRight);
    b_kapcstabla = CRMExtProps_Shared::CRMGomb(gg, "b_kapcstabla", QStringLiteral("Kapcsolt tábla"));
    b_frissit = CRMExtProps_Shared::CRMGomb(gg, "b_frissit", QStringLiteral("Frissítés"));
    b_uj = CRMExtProps_Shared::CRMGomb(gg, "b_uj", QStringLiteral("Új"));
    b_mod = CRMExtProps_Shared::CRMGomb(gg, "b_mod", QStringLiteral("Módosítás"));
    b_torles = CRMExtProps_Shared::CRMGomb(gg, "b_torles", QStringLiteral("Törlés"));
    b_elore = CRMExtProps_Shared::CRMGomb(gg, "b_elore", QStringLiteral("Tétel előre"));
    b_fel = CRMExtProps_Shared::CRMGomb(gg, "b_fel", QStringLiteral("Tétel fel"));
    b_le = CRMExtProps_Shared::CRMGomb(gg, "b_le", QStringLiteral("Tétel le"));
    b_hatra = CRMExtProps_Shared::CRMGomb(gg, "b_hatra", QStringLiteral("Tétel hátra"));
    b_bezar = CRMExtProps_Shared::CRMGomb(gg, "b_bezar", QStringLiteral("Bezárás"));
    connect(b_kapcstabla, &QPushButton::clicked, this, [this] { b_kapcstablaClick(); });
    connect(b_frissit, &QPushButton::clicked, this, [this] { b_frissitClick(); });
    connect(b_uj, &QPushButton::clicked, this, [this] { b_ujClick(); });
    connect(b_mod, &QPushButton::clicked, this, [this] { b_modClick(); });
    connect(b_torles, &QPushButton::clicked, this, [this] { b_torlesClick(); });
    connect(b_elore, &QPushButton::clicked, this, [this] { b_eloreClick(); });
    connect(b_fel, &QPushButton::clicked, this, [this] { b_felClick(); });
    connect(b_le, &QPushButton::clicked, this, [this] { b_leClick(); });
    connect(b_hatra, &QPushButton::clicked, this, [this] { b_hatraClick(); });
    connect(b_bezar, &QPushButton::clicked, this, [this] { b_bezarClick(); });
}

Tfrm_CRMExtProps_Kategoria::~Tfrm_CRMExtProps_Kategoria() = default;

void Tfrm_CRMExtProps_Kategoria::TablaMenuBeallitasa(const QString& aTabla)
{
    CRMExtProps_Shared::CRMTablaMenuFeltoltese(pop_Tabla, aTabla, true,
                                               [this](const QString& t, bool& ok) { TablaValasztas(t, ok); }, this);
}

void Tfrm_CRMExtProps_Kategoria::TablaValasztas(const QString& aTabla, bool& oElfogad)
{
    FTabla = aTabla;
    Frissites(-1);
    oElfogad = true;
}

void Tfrm_CRMExtProps_Kategoria::b_kapcstablaClick() { kxvcltools::PopupMenuBelow(b_kapcstabla, pop_Tabla); }

void Tfrm_CRMExtProps_Kategoria::Frissites(int aKod)
{
    const int elozo = ListaAktualisKod(ql);
    ql->Close();
    ql->SetSQLText(QStringLiteral("select k.*, t.nev as tabla_nev from CRM_Extprops_Kategoria k left join CRM_Extprops_Tabla t "
                                  "on (t.tabla = k.tabla) where k.tabla = :tabla order by k.sorrend, k.nev"));
    ql->ParamByName(QStringLiteral("tabla"))->SetAsString(FTabla);
    ql->Open();
    ListaKulcsMegtartasa(ql, elozo, aKod);
}

bool Tfrm_CRMExtProps_Kategoria::AktualisTetelMegnyitasa() { return ListaTetelMegnyitasa(ql, tl, QStringLiteral("Kategória")); }

void Tfrm_CRMExtProps_Kategoria::b_ujClick()
{
    TervixCommonTools::QueryNyitasParameterekkel(tl, {kod}, {Null()});
    tl->Append();
    tl->FieldByName(QStringLiteral("tabla"))->SetAsString(FTabla);
    if (!CRMKategoriaModositas(tl)) {
        tl->Cancel();
        tl->Close();
        return;
    }
    int sorrend = 1;
    if (ql->Active() && !ql->IsEmpty()) {
        const int aktualis = ListaAktualisKod(ql);
        ql->Last();
        sorrend = ql->FieldByName(QStringLiteral("sorrend"))->AsInteger() + 1;
        ql->Locate(kod, aktualis);
    }
    tl->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(sorrend);
    const int uj = tl->FieldByName(kod)->AsInteger();
    tl->Post();
    tl->Close();
    Frissites(uj);
}

void Tfrm_CRMExtProps_Kategoria::b_modClick()
{
    if (ListaAktualisKod(ql) < 0) {
        b_ujClick();
        return;
    }
    if (!TervixQuestion(QStringLiteral("Ön módosítja egy tétel értékét. Így az összes hivatkozás módosul. Valóban ezt akarja?"),
                        -1, nullptr, false, FigyelmeztetoIkon))
        return;
    if (!AktualisTetelMegnyitasa())
        return;
    const int aktualis = ListaAktualisKod(ql);
    tl->Edit();
    if (CRMKategoriaModositas(tl)) {
        tl->Post();
        tl->Close();
        Frissites(aktualis);
        return;
    }
    tl->Cancel();
    tl->Close();
}

void Tfrm_CRMExtProps_Kategoria::b_torlesClick()
{
    const int aktualis = ListaAktualisKod(ql);
    if (aktualis < 0 || !AktualisTetelMegnyitasa())
        return;
    if (CRMExtProps_Shared::CRMKategoriaHasznalatban(QString::number(aktualis)) ||
        !TervixConfirmDelete(QStringLiteral("az aktuális tételt"))) {
        tl->Close();
        return;
    }
    tl->Delete();
    tl->Close();
    Frissites(-1);
}

void Tfrm_CRMExtProps_Kategoria::Mozgatas(int aIrany)
{
    const int aktualis = ListaAktualisKod(ql);
    ListaSorrendIras(ql, tl, aIrany);
    Frissites(aktualis);
}

void Tfrm_CRMExtProps_Kategoria::b_bezarClick() { SetModalResult(mrClose); }

void CRMKategoriakSzerkesztese(const QString& aTabla)
{
    std::unique_ptr<Tfrm_CRMExtProps_Kategoria, TFormDeleter> form(new Tfrm_CRMExtProps_Kategoria());
    form->tl->ParamByName(kod)->SetValue(Null());
    form->tl->Open();
    form->TablaMenuBeallitasa(aTabla);
    form->ShowModal();
}

// --- Category dialog -------------------------------------------------------------------------------

Tfrm_CRMExtProps_Kategoria_Edit::Tfrm_CRMExtProps_Kategoria_Edit(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_CRMExtProps_Kategoria_Edit"));
    SetCaption(QStringLiteral("Kategória módosítása"));
    SetPosition(poScreenCenter);
    resize(420, 160);
    dxLayoutControl1 = AblakElrendezes(this);
    q_kapcs = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Tabla order by nev"));
    dso_kapcs = new TDataSource(this);
    dso_kapcs->SetDataSet(q_kapcs);
    e_nev = new TcxTextEdit();
    e_nev->setObjectName(QStringLiteral("e_nev"));
    dxLayoutControl1->AddItem(e_nev, QStringLiteral("Kategória név:"));
    DBLookupComboBox1 = new TcxLookupComboBox();
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetListSource(dso_kapcs);
    DBLookupComboBox1->SetKeyFieldNames(QStringLiteral("tabla"));
    DBLookupComboBox1->SetListFieldNames(QStringLiteral("nev"));
    DBLookupComboBox1->SetDropDownListStyle(lsFixedList);
    dxLayoutControl1->AddItem(DBLookupComboBox1, QStringLiteral("Kapcsolt adat:"));
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    TervixPNGButton1 = CRMExtProps_Shared::CRMGomb(gg, "TervixPNGButton1", QStringLiteral("OK"));
    b_megsem = CRMExtProps_Shared::CRMGomb(gg, "b_megsem", QStringLiteral("Mégsem"));
    connect(TervixPNGButton1, &QPushButton::clicked, this, [this] { TervixPNGButton1Click(); });
    connect(b_megsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_CRMExtProps_Kategoria_Edit::~Tfrm_CRMExtProps_Kategoria_Edit() = default;

void Tfrm_CRMExtProps_Kategoria_Edit::TervixPNGButton1Click()
{
    if (e_nev->Text().trimmed().isEmpty()) {
        TervixShowMessage(QStringLiteral("A név nem lehet üres!"));
        return;
    }
    const QVariant v = DBLookupComboBox1->EditValue();
    const QString tabla = (v.isValid() && !VarIsNull(v)) ? v.toString() : QString();
    if (tabla.isEmpty()) {
        TervixShowMessage(QStringLiteral("A kategóriát meg kell adni!"));
        return;
    }
    if (!FOldTabla.isEmpty() && tabla != FOldTabla) {
        QString ok;
        if (CRMExtProps_Shared::CRMKategoriaErtekHasznalatban(FT->FieldByName(kod)->AsString(), ok)) {
            TervixShowMessage(ok);
            DBLookupComboBox1->SetEditValue(FOldTabla);
            return;
        }
    }
    FT->FieldByName(QStringLiteral("nev"))->SetAsString(e_nev->Text());
    FT->FieldByName(QStringLiteral("tabla"))->SetAsString(tabla);
    SetModalResult(mrOk);
}

bool CRMKategoriaModositas(TDataSet* aKategoria)
{
    std::unique_ptr<Tfrm_CRMExtProps_Kategoria_Edit, TFormDeleter> form(new Tfrm_CRMExtProps_Kategoria_Edit());
    form->FT = aKategoria;
    form->e_nev->SetText(aKategoria->FieldByName(QStringLiteral("nev"))->AsString());
    form->FOldTabla = aKategoria->FieldByName(QStringLiteral("tabla"))->AsString();
    form->q_kapcs->Open();
    form->DBLookupComboBox1->SetEditValue(form->FOldTabla);
    return form->ShowModal() == mrOk;
}
