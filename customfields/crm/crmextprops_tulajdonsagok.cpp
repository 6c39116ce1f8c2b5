#include "crmextprops_tulajdonsagok.h"

#include "base/kxdstools.h"
#include "base/kxvcltools.h"
#include "customfields/crm/crmextprops_kategoria.h"
#include "customfields/crm/crmextprops_kodnev.h"
#include "customfields/crm/crmextprops_shared.h"
#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "customfields/tvekodnevalap.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>

#include <memory>

using namespace frmTervixMsgDialog;
using namespace CRMExtProps_Shared;

namespace {

constexpr int FigyelmeztetoIkon = 48;
const QString kod = QStringLiteral("kod");

TcxLookupComboBox* Lookup(const char* name, TDataSource* ds, const QString& key, const QString& list)
{
    auto* c = new TcxLookupComboBox();
    c->setObjectName(QString::fromLatin1(name));
    c->SetListSource(ds);
    c->SetKeyFieldNames(key);
    c->SetListFieldNames(list);
    c->SetDropDownListStyle(lsFixedList);
    return c;
}

QVariant Ertek(const TcxLookupComboBox* c)
{
    const QVariant v = c->EditValue();
    return (v.isValid() && !VarIsNull(v) && !v.toString().isEmpty()) ? v : QVariant();
}

// Enter in the grid acts as a double click.
class TEnterSzuro : public QObject {
public:
    TEnterSzuro(QObject* owner, std::function<void()> f) : QObject(owner), FF(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                FF();
                return true;
            }
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> FF;
};

}  // namespace

bool CRMTipusValtasSzabad(const QString& aRegi, const QString& aUj)
{
    int regi = 0, uj = 0;
    bool r1 = false, r2 = false;
    const bool regiLista = CRMListaTipus(aRegi, regi, r1);
    const bool ujLista = CRMListaTipus(aUj, uj, r2);
    if (regiLista && ujLista)
        return regi == uj || (regi == 1 && uj == 2);
    return !regiLista && !ujLista;
}

// --- Property list -----------------------------------------------------------------------------------

Tfrm_CRMExtProps_Tulajdonsagok::Tfrm_CRMExtProps_Tulajdonsagok(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_CRMExtProps_Tulajdonsagok"));
    SetCaption(QStringLiteral("CRM egyedi tulajdonság szerkesztő felület"));
    SetPosition(poScreenCenter);
    resize(960, 560);
    dxLayoutControl1 = AblakElrendezes(this);
    q_kapcstabla = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Tabla order by nev"));
    q_kateg = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Kategoria where tabla = :tabla order by nev"));
    ql = CreateTervixQuery(this, QString());
    q_props = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Props where  kod = :kod"), true, kod);
    q_props->SetDefaultValues(true);
    q_tipus = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Tipus order by nev"));
    dso_kapcstabla = new TDataSource(this);
    dso_kapcstabla->SetDataSet(q_kapcstabla);
    dso_kateg = new TDataSource(this);
    dso_kateg->SetDataSet(q_kateg);
    dso_props = new TDataSource(this);
    dso_props->SetDataSet(ql);

    TLayoutGroup* szuro = dxLayoutControl1->AddGroup(ldHorizontal);
    CheckBox1 = new QCheckBox(QStringLiteral("Kapcsolódó tábla"));
    szuro->AddItem(CheckBox1, QString(), ahLeft);
    dbluc_tabla = Lookup("dbluc_tabla", dso_kapcstabla, QStringLiteral("tabla"), QStringLiteral("nev"));
    szuro->AddItem(dbluc_tabla);
    CheckBox2 = new QCheckBox(QStringLiteral("Kategória"));
    szuro->AddItem(CheckBox2, QString(), ahLeft);
    dbluc_kateg = Lookup("dbluc_kateg", dso_kateg, kod, QStringLiteral("nev"));
    szuro->AddItem(dbluc_kateg);
    SpeedButton1 = CRMExtProps_Shared::CRMGomb(szuro, "SpeedButton1", QStringLiteral(".."));
    SpeedButton1->setToolTip(QStringLiteral("Kategóriák módosítása"));
    b_frissit = CRMExtProps_Shared::CRMGomb(szuro, "b_frissit", QStringLiteral("Tulajdonságok lekérdezése"));

    TLayoutGroup* lista = nullptr;
    dxLayoutControl1->AddItem(CRMKeret(QStringLiteral("Tulajdonság lista"), lista));
    cxGrid1DBTableView1 = CRMExtProps_Shared::CRMCsakOlvashatoRacs(cxGrid1, "cxGrid1DBTableView1", dso_props);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    const QPair<const char*, QString> oszlopok[] = {
        {"kod", QStringLiteral("Kód")},           {"kateg_sorrend", QStringLiteral("Kateg. sorrend")},
        {"kateg_nev", QStringLiteral("Kategória név")}, {"sorrend", QStringLiteral("Sorrend")},
        {"nev", QStringLiteral("Név")},           {"tipus_nev", QStringLiteral("Típus")},
        {"tabla_nev", QStringLiteral("Kapcsolt tábla")}, {"kotelezo", QStringLiteral("Kötelező")},
        {"leiras", QStringLiteral("Leírás")}};
    for (const auto& o : oszlopok) {
        TcxGridDBColumn* c = cxGrid1DBTableView1->CreateColumn();
        c->SetFieldName(QString::fromLatin1(o.first));
        c->SetCaption(o.second);
        c->Options.Sorting = false;
        c->Options.Filtering = false;
    }
    lista->AddItem(cxGrid1);
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal);
    b_uj = CRMExtProps_Shared::CRMGomb(gg, "b_uj", QStringLiteral("Új"));
    b_mod = CRMExtProps_Shared::CRMGomb(gg, "b_mod", QStringLiteral("Módosítás"));
    b_torol = CRMExtProps_Shared::CRMGomb(gg, "b_torol", QStringLiteral("Törlés"));
    bbtn_listaertek = CRMExtProps_Shared::CRMGomb(gg, "bbtn_listaertek", QStringLiteral("Lista értékei"), &lc_bbtn_listaertek);
    b_haszn = CRMExtProps_Shared::CRMGomb(gg, "b_haszn", QStringLiteral("Használat?"));
    b_haszn->setToolTip(QStringLiteral("Ez a tulajdonság hol van használatban?"));
    bbtn_elore = CRMExtProps_Shared::CRMGomb(gg, "bbtn_elore", QStringLiteral("Tétel előre"), &lc_bbtn_elore);
    bbtn_fel = CRMExtProps_Shared::CRMGomb(gg, "bbtn_fel", QStringLiteral("Tétel fel"), &lc_bbtn_fel);
    bbtn_le = CRMExtProps_Shared::CRMGomb(gg, "bbtn_le", QStringLiteral("Tétel le"), &lc_bbtn_le);
    bbtn_hatra = CRMExtProps_Shared::CRMGomb(gg, "bbtn_hatra", QStringLiteral("Tétel hátra"), &lc_bbtn_hatra);
    b_bezar = CRMExtProps_Shared::CRMGomb(gg, "b_bezar", QStringLiteral("Bezárás"));

    connect(b_frissit, &QPushButton::clicked, this, [this] { b_frissitClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(b_uj, &QPushButton::clicked, this, [this] { b_ujClick(); });
    connect(b_mod, &QPushButton::clicked, this, [this] { b_modClick(); });
    connect(b_torol, &QPushButton::clicked, this, [this] { b_torolClick(); });
    connect(bbtn_listaertek, &QPushButton::clicked, this, [this] { bbtn_listaertekClick(); });
    connect(b_haszn, &QPushButton::clicked, this, [this] { b_hasznClick(); });
    connect(bbtn_elore, &QPushButton::clicked, this, [this] { bbtn_eloreClick(); });
    connect(bbtn_fel, &QPushButton::clicked, this, [this] { bbtn_felClick(); });
    connect(bbtn_le, &QPushButton::clicked, this, [this] { bbtn_leClick(); });
    connect(bbtn_hatra, &QPushButton::clicked, this, [this] { bbtn_hatraClick(); });
    connect(b_bezar, &QPushButton::clicked, this, [this] { b_bezarClick(); });
    dbluc_tabla->OnClick = [this](QObject*) { dbluc_tablaClick(); };
    ql->AfterScroll = [this](TDataSet*) { qlAfterScroll(); };
    cxGrid1DBTableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                                 Qt::KeyboardModifiers, bool&) { cxGrid1DBTableView1DblClick(); };
    cxGrid1->installEventFilter(new TEnterSzuro(this, [this] { cxGrid1DBTableView1DblClick(); }));
}

Tfrm_CRMExtProps_Tulajdonsagok::~Tfrm_CRMExtProps_Tulajdonsagok() = default;

int Tfrm_CRMExtProps_Tulajdonsagok::AktualisKod() const { return ListaAktualisKod(ql); }

void Tfrm_CRMExtProps_Tulajdonsagok::Elokeszites()
{
    q_tipus->Open();
    q_kapcstabla->Open();
    if (!q_kapcstabla->IsEmpty())
        dbluc_tabla->SetEditValue(q_kapcstabla->FieldByName(QStringLiteral("tabla"))->AsString());
}

void Tfrm_CRMExtProps_Tulajdonsagok::Frissites(int aKod)
{
    for (TLayoutItem* li : {lc_bbtn_elore, lc_bbtn_fel, lc_bbtn_le, lc_bbtn_hatra})
        li->SetEnabled(CheckBox1->isChecked());
    const int elozo = AktualisKod();
    ql->Close();
    QString sql = QStringLiteral("select p.*, t.nev as tipus_nev, k.tabla, k.sorrend as kateg_sorrend, k.nev as kateg_nev, "
                                 "kt.nev as tabla_nev from CRM_Extprops_Props p left join CRM_Extprops_Tipus t on (t.tipus = p.tipus) "
                                 "left join CRM_Extprops_Kategoria k on (k.kod = p.kateg_kod) "
                                 "left join CRM_Extprops_Tabla kt on (kt.tabla = k.tabla) where 1=1 ");
    if (CheckBox1->isChecked())
        sql += QStringLiteral("and k.tabla = :tabla ");
    if (CheckBox2->isChecked())
        sql += QStringLiteral("and p.kateg_kod = :kateg ");
    sql += QStringLiteral("order by kt.nev, k.sorrend, k.nev, p.sorrend, p.nev");
    ql->SetSQLText(sql);
    if (CheckBox1->isChecked())
        ql->ParamByName(QStringLiteral("tabla"))->SetAsString(Ertek(dbluc_tabla).toString());
    if (CheckBox2->isChecked())
        ql->ParamByName(QStringLiteral("kateg"))->SetAsInteger(Ertek(dbluc_kateg).toInt());
    ql->Open();
    kxdstools::SetNumericFieldsFormat(ql, {}, QString());
    kxdstools::SetBooleanFieldsDisplay(ql, {}, QStringLiteral("igen;nem"));
    ListaKulcsMegtartasa(ql, elozo, aKod);
    qlAfterScroll();
}

void Tfrm_CRMExtProps_Tulajdonsagok::qlAfterScroll()
{
    int fajta = 0;
    bool rendezett = false;
    lc_bbtn_listaertek->SetEnabled(ql->Active() && !ql->IsEmpty() &&
                                   CRMListaTipus(ql->FieldByName(QStringLiteral("tipus"))->AsString(), fajta, rendezett));
}

void Tfrm_CRMExtProps_Tulajdonsagok::dbluc_tablaClick()
{
    const QVariant elozo = Ertek(dbluc_kateg);
    q_kateg->Close();
    q_kateg->ParamByName(QStringLiteral("tabla"))->SetAsString(Ertek(dbluc_tabla).toString());
    q_kateg->Open();
    dbluc_kateg->SetEditValue(elozo.isValid() && q_kateg->Locate(kod, elozo) ? elozo : QVariant());
}

bool Tfrm_CRMExtProps_Tulajdonsagok::AktualisTetelMegnyitasa()
{
    if (AktualisKod() < 0) {
        TervixShowMessage(QStringLiteral("Nincs tulajdonság a listában, amivel a művelet végezhető lenne!"));
        return false;
    }
    TervixCommonTools::QueryNyitasKotelezo(q_props, {kod}, QStringLiteral("Tulajdonságok"), {AktualisKod()});
    return true;
}

void Tfrm_CRMExtProps_Tulajdonsagok::b_ujClick()
{
    TervixCommonTools::QueryNyitasParameterekkel(q_props, {kod}, {Null()});
    int uj = -1;
    const QVariant kateg = Ertek(dbluc_kateg);
    CRMTulajdonsagSzerkesztes(true, q_props, uj, Ertek(dbluc_tabla).toString(), kateg.isValid() ? kateg.toInt() : 0);
    q_props->Close();
    dbluc_tablaClick();
    Frissites(uj);
}

void Tfrm_CRMExtProps_Tulajdonsagok::b_modClick()
{
    if (!AktualisTetelMegnyitasa())
        return;
    int k = AktualisKod();
    CRMTulajdonsagSzerkesztes(false, q_props, k, QString(), 0);
    q_props->Close();
    dbluc_tablaClick();
    Frissites(-1);
}

void Tfrm_CRMExtProps_Tulajdonsagok::cxGrid1DBTableView1DblClick()
{
    if (AktualisKod() >= 0)
        b_modClick();
    else
        b_ujClick();
}

void Tfrm_CRMExtProps_Tulajdonsagok::b_torolClick()
{
    if (!AktualisTetelMegnyitasa())
        return;
    const int k = AktualisKod();
    if (TulajdonsagTorlese(q_props, k, QStringLiteral("crm_extprops_adat"), QStringLiteral("CRM_Extprops_KodNev"), FigyelmeztetoIkon,
                           [](int kod) { CRMHasznalatMegjelenitese(QString::number(kod)); }))
        Frissites(-1);
}

void Tfrm_CRMExtProps_Tulajdonsagok::b_hasznClick()
{
    if (!AktualisTetelMegnyitasa())
        return;
    q_props->Close();
    CRMHasznalatMegjelenitese(QString::number(AktualisKod()));
}

void Tfrm_CRMExtProps_Tulajdonsagok::bbtn_listaertekClick()
{
    int fajta = 0;
    bool rendezett = false;
    if (AktualisKod() < 0 || !CRMListaTipus(ql->FieldByName(QStringLiteral("tipus"))->AsString(), fajta, rendezett)) {
        TervixShowMessage(QStringLiteral("Csak a lista és választható érték típusnál lehet értékeket megadni!"));
        return;
    }
    CRMExtProps_Shared::TTVEPropLeiro l;
    CRMPropLeiroMezokbol(ql, l);
    CRMKodNevSzerkesztes(l, true);
}

void Tfrm_CRMExtProps_Tulajdonsagok::Mozgatas(int aIrany)
{
    if (!CheckBox1->isChecked())
        return;
    const int k = AktualisKod();
    ListaSorrendIras(ql, q_props, aIrany);
    Frissites(k);
}

void Tfrm_CRMExtProps_Tulajdonsagok::b_bezarClick() { SetModalResult(mrClose); }

void Tfrm_CRMExtProps_Tulajdonsagok::SpeedButton1Click()
{
    const QVariant t = Ertek(dbluc_tabla);
    CRMKategoriakSzerkesztese(CheckBox1->isChecked() && t.isValid() ? t.toString() : QString());
    dbluc_tablaClick();
}

void CRMTulajdonsagokSzerkesztese(const QString& aTabla)
{
    std::unique_ptr<Tfrm_CRMExtProps_Tulajdonsagok, TFormDeleter> form(new Tfrm_CRMExtProps_Tulajdonsagok());
    form->Elokeszites();
    if (!aTabla.isEmpty()) {
        form->CheckBox1->setChecked(true);
        form->dbluc_tabla->SetEditValue(aTabla);
        form->Frissites(-1);
        form->dbluc_tablaClick();
    }
    form->ShowModal();
}

// --- Property dialog --------------------------------------------------------------------------------------

Tfrm_CRMExtProp_Tulajdonsag::Tfrm_CRMExtProp_Tulajdonsag(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_CRMExtProp_Tulajdonsag"));
    SetCaption(QStringLiteral("Tulajdonság szerkesztése"));
    SetPosition(poScreenCenter);
    resize(480, 400);
    dxLayoutControl1 = AblakElrendezes(this);
    q_tipus = CreateTervixQuery(this, QStringLiteral("select * from CRM_Extprops_Tipus where support order by nev"));
    q_kateg = CreateTervixQuery(
        this, QStringLiteral("select * from CRM_Extprops_Kategoria where tabla = :tabla order by sorrend, nev"));
    dso_tipus = new TDataSource(this);
    dso_tipus->SetDataSet(q_tipus);
    dso_kateg = new TDataSource(this);
    dso_kateg->SetDataSet(q_kateg);
    e_nev = new TcxTextEdit();
    e_nev->setObjectName(QStringLiteral("e_nev"));
    dxLayoutControl1->AddItem(e_nev, QStringLiteral("Név:"));
    dblc_tipus = Lookup("dblc_tipus", dso_tipus, QStringLiteral("tipus"), QStringLiteral("nev"));
    dxLayoutControl1->AddItem(dblc_tipus, QStringLiteral("Típus:"));
    m_leiras = new TcxMemo();
    dxLayoutControl1->AddItem(m_leiras, QStringLiteral("Leírás:"));
    cb_kotelezo = new QCheckBox(QStringLiteral("Igen"));
    dxLayoutControl1->AddItem(cb_kotelezo, QStringLiteral("Kötelező:"));
    TLayoutGroup* kg = nullptr;
    dxLayoutControl1->AddItem(CRMKeret(QStringLiteral("Kategória"), kg));
    TLayoutGroup* ks = kg->AddGroup(ldHorizontal);
    dbluc_kateg = Lookup("dbluc_kateg", dso_kateg, kod, QStringLiteral("nev"));
    ks->AddItem(dbluc_kateg, QStringLiteral("Kategória:"));
    SpeedButton1 = CRMExtProps_Shared::CRMGomb(ks, "SpeedButton1", QStringLiteral(".."));
    sButton1 = CRMExtProps_Shared::CRMGomb(kg, "sButton1", QStringLiteral("Kapcsolt tábla módosítása"));
    pop = new QMenu(this);
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    BitBtn1 = CRMExtProps_Shared::CRMGomb(gg, "BitBtn1", QStringLiteral("OK"));
    b_megsem = CRMExtProps_Shared::CRMGomb(gg, "b_megsem", QStringLiteral("Mégsem"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(b_megsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(sButton1, &QPushButton::clicked, this, [this] { sButton1Click(); });
}

Tfrm_CRMExtProp_Tulajdonsag::~Tfrm_CRMExtProp_Tulajdonsag() = default;

bool Tfrm_CRMExtProp_Tulajdonsag::Beszurt() const { return FTbl->State() == dsInsert; }

void Tfrm_CRMExtProp_Tulajdonsag::Kitoltes()
{
    e_nev->SetText(FTbl->FieldByName(QStringLiteral("nev"))->AsString());
    m_leiras->SetText(FTbl->FieldByName(QStringLiteral("leiras"))->AsString());
    cb_kotelezo->setChecked(FTbl->FieldByName(QStringLiteral("kotelezo"))->AsBoolean());
}

void Tfrm_CRMExtProp_Tulajdonsag::TablaBeallitas()
{
    if (FTabla.isEmpty())
        FTabla = QStringLiteral("partner");
    const QVariant nev = CRMKapcsoltTablak()->Lookup(QStringLiteral("tabla"), FTabla, QStringLiteral("nev"));
    sButton1->setText(QStringLiteral("Kapcsolt tábla: ") + (nev.isValid() && !VarIsNull(nev) ? nev.toString() : QString()));
    q_kateg->Close();
    q_kateg->ParamByName(QStringLiteral("tabla"))->SetAsString(FTabla);
    q_kateg->Open();
    dbluc_kateg->SetEditValue(QVariant());
}

void Tfrm_CRMExtProp_Tulajdonsag::TablaValasztas(const QString& aTabla, bool& oElfogad)
{
    oElfogad = true;
    if (!Beszurt()) {
        QString ok;
        if (CRMKategoriaErtekHasznalatban(FTbl->FieldByName(QStringLiteral("kateg_kod"))->AsString(), ok)) {
            TervixShowMessage(QStringLiteral("Nem lehet kategóriát/kapcsolt táblát váltani!") + QLatin1Char('\r') + ok);
            oElfogad = false;
            return;
        }
    }
    FTabla = aTabla;
    TablaBeallitas();
}

void Tfrm_CRMExtProp_Tulajdonsag::SpeedButton1Click()
{
    CRMKategoriakSzerkesztese(FTabla);
    TablaBeallitas();
}

void Tfrm_CRMExtProp_Tulajdonsag::sButton1Click() { kxvcltools::PopupMenuBelow(sButton1, pop); }

void Tfrm_CRMExtProp_Tulajdonsag::BitBtn1Click()
{
    const QString nev = e_nev->Text().trimmed();
    if (nev.isEmpty()) {
        TervixShowMessage(QStringLiteral("Üres név!"));
        return;
    }
    const QVariant tipus = Ertek(dblc_tipus);
    if (!tipus.isValid() || !q_tipus->Locate(QStringLiteral("tipus"), tipus)) {
        TervixShowMessage(QStringLiteral("Üres vagy érvénytelen típus név!"));
        return;
    }
    if (!Beszurt() && tipus.toString() != FRegiTipus && !CRMTipusValtasSzabad(FRegiTipus, tipus.toString())) {
        QString ok;
        if (CRMTulajdonsagHasznalatban(QString::number(FTetelKod), ok,
                                       QStringLiteral("A tulajdonság típusa nem módosítható! Ennek oka:") + QLatin1Char('\r'),
                                       true)) {
            dblc_tipus->SetEditValue(FRegiTipus);
            return;
        }
    }
    const QVariant kateg = Ertek(dbluc_kateg);
    if (!kateg.isValid() || !q_kateg->Locate(kod, kateg)) {
        TervixShowMessage(QStringLiteral("Üres vagy érvénytelen kategória név!"));
        return;
    }
    FTbl->FieldByName(QStringLiteral("nev"))->SetAsString(e_nev->Text());
    FTbl->FieldByName(QStringLiteral("leiras"))->SetAsString(m_leiras->Text());
    FTbl->FieldByName(QStringLiteral("kotelezo"))->SetAsBoolean(cb_kotelezo->isChecked());
    FTbl->FieldByName(QStringLiteral("tipus"))->SetAsString(tipus.toString());
    FTbl->FieldByName(QStringLiteral("kateg_kod"))->SetAsInteger(kateg.toInt());
    const int k = FTbl->FieldByName(kod)->AsInteger();
    const bool uj = Beszurt();
    FTbl->Post();
    if (uj)
        FTetelKod = k;
    SetModalResult(mrOk);
}

bool CRMTulajdonsagSzerkesztes(bool aUj, TTervixQuery* aQuery, int& oKod, const QString& aTabla, int aKategoria)
{
    std::unique_ptr<Tfrm_CRMExtProp_Tulajdonsag, TFormDeleter> form(new Tfrm_CRMExtProp_Tulajdonsag());
    struct TVisszavonas {
        TTervixQuery* q;
        // The row's pending changes go whatever the outcome.
        ~TVisszavonas()
        {
            if (q->State() == dsEdit || q->State() == dsInsert)
                q->Cancel();
        }
    } visszavonas{aQuery};
    form->FTetelKod = aQuery->IsEmpty() ? -1 : aQuery->FieldByName(kod)->AsInteger();
    form->FTbl = aQuery;
    form->q_tipus->Open();
    if (aUj) {
        form->FTabla = aTabla;
        aQuery->Append();
        aQuery->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("?"));
        aQuery->FieldByName(QStringLiteral("kotelezo"))->SetAsBoolean(false);
        aQuery->FieldByName(QStringLiteral("tipus"))->SetAsString(QStringLiteral("str"));
        aQuery->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(100);
        aQuery->FieldByName(QStringLiteral("kateg_kod"))->SetAsInteger(aKategoria);
    } else {
        QString nev;
        int sorrend = 0;
        CRMKategoriaAdatai(aQuery->FieldByName(QStringLiteral("kateg_kod"))->AsString(), nev, form->FTabla, sorrend, true);
    }
    Tfrm_CRMExtProp_Tulajdonsag* f = form.get();
    CRMTablaMenuFeltoltese(form->pop, form->FTabla, false,
                           [f](const QString& t, bool& ok) { f->TablaValasztas(t, ok); }, form.get());
    form->FRegiTipus = aQuery->FieldByName(QStringLiteral("tipus"))->AsString();
    form->dblc_tipus->SetEditValue(form->FRegiTipus);
    form->TablaBeallitas();
    const QVariant kateg = aQuery->FieldByName(QStringLiteral("kateg_kod"))->AsVariant();
    form->dbluc_kateg->SetEditValue(kateg);
    if (!aUj)
        aQuery->Edit();
    form->Kitoltes();
    if (form->ShowModal() != mrOk)
        return false;
    oKod = form->FTetelKod;
    return true;
}

// --- Usage window ------------------------------------------------------------------------------------------

Tfrm_CRMExtProps_ShowBindings::Tfrm_CRMExtProps_ShowBindings(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_CRMExtProps_ShowBindings"));
    SetCaption(QStringLiteral("Az alábbi tételeknél használt a tulajdonság"));
    SetWindowState(wsMaximized);
    dxLayoutControl1 = AblakElrendezes(this);
    q = CreateTervixQuery(this, QString());
    dso_q = new TDataSource(this);
    dso_q->SetDataSet(q);
    gv = CRMExtProps_Shared::CRMCsakOlvashatoRacs(g, "gv", dso_q);
    dxLayoutControl1->AddItem(g);
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    BitBtn1 = CRMExtProps_Shared::CRMGomb(gg, "BitBtn1", QStringLiteral("Bezárás"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

Tfrm_CRMExtProps_ShowBindings::~Tfrm_CRMExtProps_ShowBindings() = default;

void Tfrm_CRMExtProps_ShowBindings::BitBtn1Click() { SetModalResult(mrClose); }

void CRMHasznalatMegjelenitese(const QString& aKod)
{
    CRMExtProps_Shared::TTVEPropLeiro l;
    CRMTulajdonsagLeiroBetoltese(aKod, l, true);
    TTVE_Tabla_Info_Record info;
    CRMTablaInfo(l.Szulo, info);
    std::unique_ptr<Tfrm_CRMExtProps_ShowBindings, TFormDeleter> form(new Tfrm_CRMExtProps_ShowBindings());
    for (const QString& sor : info.GridMezok) {
        const QStringList r = sor.trimmed().split(QLatin1Char(';'));
        TcxGridDBColumn* c = form->gv->CreateColumn();
        c->SetFieldName(r.value(0));
        c->SetCaption(r.value(1));
        if (!r.value(2).isEmpty())
            c->SetWidth(r.value(2).toInt());
    }
    form->q->SetSQLText(info.SQL + QStringLiteral("and ") + info.KodMezo +
                        QStringLiteral(" in (select kapcsolt_kod from crm_extprops_adat where prop_kod = :pk)") + info.Rendezes);
    form->q->ParamByName(QStringLiteral("pk"))->SetAsInteger(l.Kod);
    form->q->Open();
    form->ShowModal();
}
