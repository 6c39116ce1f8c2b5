#include "frmegyenimezoktulajdonsagok.h"

#include "base/kxdstools.h"
#include "customfields/frmegyenimezokkodnev.h"
#include "customfields/frmegyenimezokshowbindings.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/frmgetvalue.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <memory>

using namespace frmTervixMsgDialog;

namespace {

TButton* Gomb(TLayoutGroup* g, const char* name, const QString& caption)
{
    auto* b = new TButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    g->AddItem(b);
    return b;
}

}  // namespace

// --- Categories ---------------------------------------------------------------------------------

Tfrm_EgyeniMezok_Kategoria::Tfrm_EgyeniMezok_Kategoria(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_EgyeniMezok_Kategoria"));
    SetCaption(QStringLiteral("Kategória szerkesztése"));
    SetPosition(poScreenCenter);
    resize(480, 400);
    dxLayoutControl1 = AblakElrendezes(this);
    ql = CreateTervixQuery(this, QString());
    tl = CreateTervixQuery(this, QStringLiteral(" select * from EGYM_kategoria where kod = :kod "), true, QStringLiteral("kod"));
    tl->SetDefaultValues(true);
    dso_ql = new TDataSource(this);
    dso_ql->SetDataSet(ql);
    TLayoutGroup* felso = dxLayoutControl1->AddGroup(ldHorizontal);
    g = new TcxGrid();
    gv = g->CreateView(QStringLiteral("gv"));
    gv->DataController()->SetDataSource(dso_ql);
    gv->OptionsData.Editing = false;
    gv->OptionsData.Deleting = false;
    TcxGridDBColumn* c = gv->CreateColumn();
    c->SetFieldName(QStringLiteral("nev"));
    c->SetCaption(QStringLiteral("Név"));
    felso->AddItem(g);
    TLayoutGroup* gg = felso->AddGroup(ldVertical, ahRight);
    b_frissit = Gomb(gg, "b_frissit", QStringLiteral("Frissítés"));
    b_uj = Gomb(gg, "b_uj", QStringLiteral("Új"));
    b_mod = Gomb(gg, "b_mod", QStringLiteral("Módosítás"));
    b_torol = Gomb(gg, "b_torol", QStringLiteral("Törlés"));
    b_elore = Gomb(gg, "b_elore", QStringLiteral("Tétel előre"));
    b_fel = Gomb(gg, "b_fel", QStringLiteral("Tétel fel"));
    b_le = Gomb(gg, "b_le", QStringLiteral("Tétel le"));
    b_hatra = Gomb(gg, "b_hatra", QStringLiteral("Tétel hátra"));
    b_bezar = Gomb(gg, "b_bezar", QStringLiteral("Bezárás"));
    connect(b_frissit, &QPushButton::clicked, this, [this] { Frissites(-1); });
    connect(b_uj, &QPushButton::clicked, this, [this] { b_ujClick(); });
    connect(b_mod, &QPushButton::clicked, this, [this] { b_modClick(); });
    connect(b_torol, &QPushButton::clicked, this, [this] { b_torolClick(); });
    connect(b_elore, &QPushButton::clicked, this, [this] { Mozgatas(-2); });
    connect(b_fel, &QPushButton::clicked, this, [this] { Mozgatas(-1); });
    connect(b_le, &QPushButton::clicked, this, [this] { Mozgatas(1); });
    connect(b_hatra, &QPushButton::clicked, this, [this] { Mozgatas(2); });
    connect(b_bezar, &QPushButton::clicked, this, [this] { SetModalResult(mrClose); });
}

Tfrm_EgyeniMezok_Kategoria::~Tfrm_EgyeniMezok_Kategoria() = default;

int Tfrm_EgyeniMezok_Kategoria::AktualisKod() const { return ListaAktualisKod(ql); }

void Tfrm_EgyeniMezok_Kategoria::Frissites(int aKod)
{
    const int elozo = AktualisKod();
    ql->Close();
    ql->SetSQLText(QStringLiteral("select * from EGYM_kategoria where tabla = :t  order by sorrend, nev "));
    ql->ParamByName(QStringLiteral("t"))->SetAsString(FTabla);
    ql->Open();
    ListaKulcsMegtartasa(ql, elozo, aKod);
}

bool Tfrm_EgyeniMezok_Kategoria::AktualisTetelMegnyitasa() { return ListaTetelMegnyitasa(ql, tl, QStringLiteral("Kategória")); }

bool Tfrm_EgyeniMezok_Kategoria::NevBekerese()
{
    QString nev = tl->FieldByName(QStringLiteral("nev"))->AsString();
    if (!frmGetValue::GetStringValue(QStringLiteral("Kategória név"), QStringLiteral("Új név:"), nev, 0, false, true))
        return false;
    tl->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
    return true;
}

void Tfrm_EgyeniMezok_Kategoria::b_ujClick()
{
    TervixCommonTools::QueryNyitasParameterekkel(tl, {QStringLiteral("kod")}, {Null()});
    tl->Append();
    tl->FieldByName(QStringLiteral("tabla"))->SetAsString(FTabla);
    if (!NevBekerese()) {
        tl->Cancel();
        tl->Close();
        return;
    }
    int sorrend = 1;
    if (ql->Active() && !ql->IsEmpty()) {
        const int kod = AktualisKod();
        ql->Last();
        sorrend = ql->FieldByName(QStringLiteral("sorrend"))->AsInteger() + 1;
        ql->Locate(QStringLiteral("kod"), kod);
    }
    tl->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(sorrend);
    const int uj = tl->FieldByName(QStringLiteral("kod"))->AsInteger();
    tl->Post();
    tl->Close();
    Frissites(uj);
}

void Tfrm_EgyeniMezok_Kategoria::b_modClick()
{
    if (AktualisKod() < 0) {
        b_ujClick();
        return;
    }
    if (!TervixQuestion(QStringLiteral("Ön módosítja egy tétel értékét. Így az összes hivatkozás módosul. Valóban ezt akarja?")))
        return;
    if (!AktualisTetelMegnyitasa())
        return;
    tl->Edit();
    if (!NevBekerese()) {
        tl->Cancel();
        tl->Close();
        return;
    }
    const int kod = AktualisKod();
    tl->Post();
    tl->Close();
    Frissites(kod);
}

bool KategoriaHasznalatban(const QString& aKod)
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select kod, nev from EGYM_tulajdonsag where kateg_kod = :k  limit 1")));
    q->ParamByName(QStringLiteral("k"))->SetAsInteger(aKod.toInt());
    q->Open();
    if (q->IsEmpty())
        return false;
    TervixShowMessage(QStringLiteral("Mivel a kategória használatban van a(z) \"%1\" tulajdonságnál, ezért nem törölhető!")
                          .arg(q->FieldByName(QStringLiteral("nev"))->AsString()));
    return true;
}

void Tfrm_EgyeniMezok_Kategoria::b_torolClick()
{
    if (AktualisKod() < 0 || !AktualisTetelMegnyitasa())
        return;
    if (KategoriaHasznalatban(QString::number(AktualisKod())) || !TervixConfirmDelete(QStringLiteral("az aktuális tételt"))) {
        tl->Close();
        return;
    }
    tl->Delete();
    tl->Close();
    Frissites(-1);
}

void Tfrm_EgyeniMezok_Kategoria::Mozgatas(int aIrany)
{
    const int kod = AktualisKod();
    ListaSorrendIras(ql, tl, aIrany);
    Frissites(kod);
}

void KategoriakSzerkesztese(const QString& aTabla)
{
    std::unique_ptr<Tfrm_EgyeniMezok_Kategoria, TFormDeleter> form(new Tfrm_EgyeniMezok_Kategoria());
    form->FTabla = aTabla;
    form->Frissites(-1);
    form->ShowModal();
}

// --- Property list ----------------------------------------------------------------------------------

Tfrm_EgyeniMezok_Tulajdonsagok::Tfrm_EgyeniMezok_Tulajdonsagok(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_EgyeniMezok_Tulajdonsagok"));
    SetCaption(QStringLiteral("Egyéni mezők szerkesztése"));
    SetPosition(poScreenCenter);
    resize(900, 520);
    dxLayoutControl1 = AblakElrendezes(this);
    FTipusok = TipusTablaLetrehozasa(this);
    q_kateg = CreateTervixQuery(this, QString());
    ql = CreateTervixQuery(this, QString());
    q_props = CreateTervixQuery(this, QStringLiteral(" select * from EGYM_tulajdonsag where  kod = :kod "), true,
                                QStringLiteral("kod"));
    q_props->SetDefaultValues(true);
    dso_kateg = new TDataSource(this);
    dso_kateg->SetDataSet(q_kateg);
    dso_ql = new TDataSource(this);
    dso_ql->SetDataSet(ql);

    TLayoutGroup* szuro = dxLayoutControl1->AddGroup(ldHorizontal);
    cb_kateg = new QCheckBox(QStringLiteral("Kategória"));
    szuro->AddItem(cb_kateg, QString(), ahLeft);
    dbluc_kateg = new TcxLookupComboBox();
    dbluc_kateg->SetListSource(dso_kateg);
    dbluc_kateg->SetKeyFieldNames(QStringLiteral("kod"));
    dbluc_kateg->SetListFieldNames(QStringLiteral("nev"));
    dbluc_kateg->SetShowHeader(false);
    szuro->AddItem(dbluc_kateg);
    b_kateg = new TButton(QStringLiteral(".."));
    b_kateg->setToolTip(QStringLiteral("Kategóriák módosítása"));
    szuro->AddItem(b_kateg, QString(), ahLeft);
    b_lekerdez = new TButton(QStringLiteral("Tulajdonságok lekérdezése"));
    szuro->AddItem(b_lekerdez, QString(), ahRight);

    g = new TcxGrid();
    gv = g->CreateView(QStringLiteral("gv"));
    gv->DataController()->SetDataSource(dso_ql);
    gv->OptionsData.Editing = false;
    gv->OptionsData.Deleting = false;
    dxLayoutControl1->AddItem(g);
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal);
    b_uj = Gomb(gg, "b_uj", QStringLiteral("Új"));
    b_mod = Gomb(gg, "b_mod", QStringLiteral("Módosítás"));
    b_torol = Gomb(gg, "b_torol", QStringLiteral("Törlés"));
    b_lista = Gomb(gg, "b_lista", QStringLiteral("Lista értékei"));
    b_elore = Gomb(gg, "b_elore", QStringLiteral("Tétel előre"));
    b_fel = Gomb(gg, "b_fel", QStringLiteral("Tétel fel"));
    b_le = Gomb(gg, "b_le", QStringLiteral("Tétel le"));
    b_hatra = Gomb(gg, "b_hatra", QStringLiteral("Tétel hátra"));
    b_bezar = Gomb(gg, "b_bezar", QStringLiteral("Bezárás"));
    connect(b_lekerdez, &QPushButton::clicked, this, [this] { Frissites(-1); });
    connect(b_kateg, &QPushButton::clicked, this, [this] { b_kategClick(); });
    connect(b_uj, &QPushButton::clicked, this, [this] { b_ujClick(); });
    connect(b_mod, &QPushButton::clicked, this, [this] { b_modClick(); });
    connect(b_torol, &QPushButton::clicked, this, [this] { b_torolClick(); });
    connect(b_lista, &QPushButton::clicked, this, [this] { b_listaClick(); });
    connect(b_elore, &QPushButton::clicked, this, [this] { Mozgatas(-2); });
    connect(b_fel, &QPushButton::clicked, this, [this] { Mozgatas(-1); });
    connect(b_le, &QPushButton::clicked, this, [this] { Mozgatas(1); });
    connect(b_hatra, &QPushButton::clicked, this, [this] { Mozgatas(2); });
    connect(b_bezar, &QPushButton::clicked, this, [this] { SetModalResult(mrClose); });
    gv->OnFocusedRecordChanged = [this](TcxGridDBTableView*, int, int) { GombokAllapota(); };
    gv->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                Qt::KeyboardModifiers, bool&) {
        if (Ures())
            b_ujClick();
        else
            b_modClick();
    };
}

Tfrm_EgyeniMezok_Tulajdonsagok::~Tfrm_EgyeniMezok_Tulajdonsagok() = default;

int Tfrm_EgyeniMezok_Tulajdonsagok::AktualisKod() const { return ListaAktualisKod(ql); }

bool Tfrm_EgyeniMezok_Tulajdonsagok::Ures() { return AktualisKod() < 0; }

void Tfrm_EgyeniMezok_Tulajdonsagok::Elokeszites(const QString& aTabla)
{
    FKapcsoltTabla = aTabla;
    q_kateg->Close();
    q_kateg->SetSQLText(QStringLiteral("select * from EGYM_kategoria where tabla = :tabla order by nev"));
    q_kateg->ParamByName(QStringLiteral("tabla"))->SetAsString(aTabla);
    q_kateg->Open();
    if (!q_kateg->IsEmpty())
        dbluc_kateg->SetEditValue(q_kateg->FieldByName(QStringLiteral("kod"))->AsInteger());
}

void Tfrm_EgyeniMezok_Tulajdonsagok::Frissites(int aKod)
{
    const int elozo = AktualisKod();
    const bool elso = !ql->HasFields();
    ql->Close();
    QString sql = QStringLiteral("select t.*, k.tabla, k.sorrend as kateg_sorrend, k.nev as kateg_nev from EGYM_tulajdonsag t "
                                 "left join EGYM_kategoria k on (k.kod = t.kateg_kod) where k.tabla = :kt ");
    if (cb_kateg->isChecked())
        sql += QStringLiteral("and t.kateg_kod = :kk ");
    sql += QStringLiteral("order by k.sorrend, k.nev, t.sorrend, t.nev");
    ql->SetSQLText(sql);
    ql->ParamByName(QStringLiteral("kt"))->SetAsString(FKapcsoltTabla);
    if (cb_kateg->isChecked()) {
        const QVariant k = dbluc_kateg->EditValue();
        ql->ParamByName(QStringLiteral("kk"))->SetAsInteger(k.isValid() && !VarIsNull(k) ? k.toInt() : 0);
    }
    if (elso) {
        ql->AddAllFields();
        TField* tn = ql->AddCalcField(QStringLiteral("c_tipus_nev"), DefaultFieldClass(ftString), 100);
        Q_UNUSED(tn);
        ql->OnCalcFields = [](TDataSet* ds) {
            ds->FieldByName(QStringLiteral("c_tipus_nev"))->SetAsString(TipusNev(ds->FieldByName(QStringLiteral("tipus"))->AsString()));
        };
    }
    ql->Open();
    if (elso) {
        kxdstools::SetNumericFieldsFormat(ql, {}, QString());
        kxdstools::SetBooleanFieldsDisplay(ql, {}, QStringLiteral("igen;nem"));
        const QPair<const char*, QString> oszlopok[] = {
            {"kod", QStringLiteral("Kód")}, {"kateg_sorrend", QStringLiteral("K. sorrend")},
            {"kateg_nev", QStringLiteral("Kategória név")}, {"sorrend", QStringLiteral("Sorrend")},
            {"nev", QStringLiteral("Név")}, {"c_tipus_nev", QStringLiteral("Típus")},
            {"kotelezo", QStringLiteral("Kötelező")}, {"leiras", QStringLiteral("Leírás")},
            {"megjelenites1", QStringLiteral("Megjelenítendő")}, {"megjelenites2", QStringLiteral("Megjelenítendő")}};
        for (const auto& o : oszlopok) {
            TcxGridDBColumn* c = gv->CreateColumn();
            c->SetFieldName(QString::fromLatin1(o.first));
            c->SetCaption(o.second);
            c->Options.Sorting = false;
            c->Options.Filtering = false;
        }
        for (int slot = 1; slot <= 2; ++slot) {
            QString felirat;
            const bool van = MegjelenitesMezoNeve(FKapcsoltTabla, slot, felirat);
            TcxGridDBColumn* c = gv->GetColumnByFieldName(QStringLiteral("megjelenites%1").arg(slot));
            c->SetVisible(van);
            if (van)
                c->SetCaption(felirat);
        }
    }
    ListaKulcsMegtartasa(ql, elozo, aKod);
    GombokAllapota();
}

void Tfrm_EgyeniMezok_Tulajdonsagok::GombokAllapota()
{
    QString mezo;
    bool lista = false;
    b_lista->setEnabled(!Ures() && TipusAdatai(ql->FieldByName(QStringLiteral("tipus"))->AsString(), mezo, lista) && lista);
}

void Tfrm_EgyeniMezok_Tulajdonsagok::b_ujClick()
{
    TervixCommonTools::QueryNyitasParameterekkel(q_props, {QStringLiteral("kod")}, {Null()});
    const QVariant k = dbluc_kateg->EditValue();
    int kod = -1;
    if (TulajdonsagSzerkesztes(true, q_props, kod, FKapcsoltTabla, k.isValid() && !VarIsNull(k) ? k.toInt() : 0))
        Frissites(kod);
    else
        Frissites(-1);
}

void Tfrm_EgyeniMezok_Tulajdonsagok::b_modClick()
{
    if (Ures()) {
        TervixShowMessage(QStringLiteral("Nincs tulajdonság a listában, amivel a művelet végezhető lenne!"));
        return;
    }
    TervixCommonTools::QueryNyitasKotelezo(q_props, {QStringLiteral("kod")}, QStringLiteral("Tulajdonságok"), {AktualisKod()});
    int kod = AktualisKod();
    TulajdonsagSzerkesztes(false, q_props, kod, FKapcsoltTabla, 0);
    Frissites(-1);
}

void Tfrm_EgyeniMezok_Tulajdonsagok::b_torolClick()
{
    if (Ures()) {
        TervixShowMessage(QStringLiteral("Nincs tulajdonság a listában, amivel a művelet végezhető lenne!"));
        return;
    }
    const int kod = AktualisKod();
    TervixCommonTools::QueryNyitasKotelezo(q_props, {QStringLiteral("kod")}, QStringLiteral("Tulajdonságok"), {kod});
    QVariant db;
    TervixQuery::GetSQLValue(QStringLiteral("select count(*) from EGYM_adat where prop_kod = :k "), {QStringLiteral("k")},
                             {kod}, QString(), db);
    if (db.toInt() > 0) {
        q_props->Close();
        if (TervixQuestion(QStringLiteral("Az adott tulajdonság több helyen használatban van, ezért nem törölhető! Kívánja ezeket "
                                          "részletesen megtekinteni?")))
            frmEgyeniMezok_ShowBindings::ShowBindings(kod);
        return;
    }
    TervixQuery::GetSQLValue(QStringLiteral("select count(*) from EGYM_kodnev where prop_kod = :k "), {QStringLiteral("k")},
                             {kod}, QString(), db);
    if (db.toInt() > 0) {
        q_props->Close();
        TervixShowMessage(QStringLiteral("Az adott tulajdonságnak lista értékei vannak, előbb ezeket törölje!"));
        return;
    }
    if (TervixConfirmDelete(QStringLiteral("az aktuális tételt")))
        q_props->Delete();
    q_props->Close();
    Frissites(-1);
}

void Tfrm_EgyeniMezok_Tulajdonsagok::b_listaClick()
{
    QString mezo;
    bool lista = false;
    if (Ures() || !TipusAdatai(ql->FieldByName(QStringLiteral("tipus"))->AsString(), mezo, lista) || !lista) {
        TervixShowMessage(QStringLiteral("Csak a lista és választható érték típusnál lehet értékeket megadni!"));
        return;
    }
    KodNevSzerkesztes(PropLeiroMezokbol(ql), true);
}

void Tfrm_EgyeniMezok_Tulajdonsagok::b_kategClick()
{
    KategoriakSzerkesztese(FKapcsoltTabla);
    q_kateg->Close();
    q_kateg->Open();
    Frissites(-1);
}

void Tfrm_EgyeniMezok_Tulajdonsagok::Mozgatas(int aIrany)
{
    const int kod = AktualisKod();
    ListaSorrendIras(ql, q_props, aIrany);
    Frissites(kod);
}

void TulajdonsagokSzerkesztese(const QString& aTabla)
{
    std::unique_ptr<Tfrm_EgyeniMezok_Tulajdonsagok, TFormDeleter> form(new Tfrm_EgyeniMezok_Tulajdonsagok());
    form->Elokeszites(aTabla);
    form->Frissites(-1);
    form->ShowModal();
}

// --- Property form -----------------------------------------------------------------------------------------

Tfrm_EgyeniMezok_Tulajdonsag::Tfrm_EgyeniMezok_Tulajdonsag(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_EgyeniMezok_Tulajdonsag"));
    SetCaption(QStringLiteral("Tulajdonság szerkesztése"));
    SetPosition(poScreenCenter);
    resize(460, 380);
    dxLayoutControl1 = AblakElrendezes(this);
    FTipusok = TipusTablaLetrehozasa(this);
    q_kateg = CreateTervixQuery(this, QStringLiteral(" select * from EGYM_kategoria where tabla = :tabla order by sorrend, nev "));
    dso_tipus = new TDataSource(this);
    dso_tipus->SetDataSet(FTipusok);
    dso_kateg = new TDataSource(this);
    dso_kateg->SetDataSet(q_kateg);
    e_nev = new TcxTextEdit();
    dxLayoutControl1->AddItem(e_nev, QStringLiteral("Név:"));
    luc_tipus = new TcxLookupComboBox();
    luc_tipus->SetListSource(dso_tipus);
    luc_tipus->SetKeyFieldNames(QStringLiteral("kod"));
    luc_tipus->SetListFieldNames(QStringLiteral("nev"));
    dxLayoutControl1->AddItem(luc_tipus, QStringLiteral("Típus:"));
    m_leiras = new TcxMemo();
    dxLayoutControl1->AddItem(m_leiras, QStringLiteral("Leírás:"));
    TLayoutGroup* kg = dxLayoutControl1->AddGroup(ldHorizontal);
    luc_kateg = new TcxLookupComboBox();
    luc_kateg->SetListSource(dso_kateg);
    luc_kateg->SetKeyFieldNames(QStringLiteral("kod"));
    luc_kateg->SetListFieldNames(QStringLiteral("nev"));
    kg->AddItem(luc_kateg, QStringLiteral("Kategória:"));
    b_kateg = new TButton(QStringLiteral(".."));
    kg->AddItem(b_kateg, QString(), ahLeft);
    cb_kotelezo = new QCheckBox(QStringLiteral("Igen"));
    dxLayoutControl1->AddItem(cb_kotelezo, QStringLiteral("Kötelező:"));
    cb_megj1 = new QCheckBox();
    li_megj1 = dxLayoutControl1->AddItem(cb_megj1, QStringLiteral("Megjelenjen a listákban:"));
    cb_megj2 = new QCheckBox();
    li_megj2 = dxLayoutControl1->AddItem(cb_megj2, QStringLiteral("Megjelenjen a listákban (2):"));
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    bbtn_ok = Gomb(gg, "bbtn_ok", QStringLiteral("OK"));
    bbtn_cancel = Gomb(gg, "bbtn_cancel", QStringLiteral("Mégsem"));
    connect(bbtn_ok, &QPushButton::clicked, this, [this] {
        if (bbtn_okClick())
            SetModalResult(mrOk);
    });
    connect(bbtn_cancel, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(b_kateg, &QPushButton::clicked, this, [this] { b_kategClick(); });
}

Tfrm_EgyeniMezok_Tulajdonsag::~Tfrm_EgyeniMezok_Tulajdonsag() = default;

void Tfrm_EgyeniMezok_Tulajdonsag::Kitoltes()
{
    e_nev->SetText(FDataSet->FieldByName(QStringLiteral("nev"))->AsString());
    luc_tipus->SetEditValue(FDataSet->FieldByName(QStringLiteral("tipus"))->AsString());
    m_leiras->SetText(FDataSet->FieldByName(QStringLiteral("leiras"))->AsString());
    luc_kateg->SetEditValue(FDataSet->FieldByName(QStringLiteral("kateg_kod"))->AsVariant());
    cb_kotelezo->setChecked(FDataSet->FieldByName(QStringLiteral("kotelezo"))->AsBoolean());
    cb_megj1->setChecked(FDataSet->FieldByName(QStringLiteral("megjelenites1"))->AsBoolean());
    cb_megj2->setChecked(FDataSet->FieldByName(QStringLiteral("megjelenites2"))->AsBoolean());
}

bool Tfrm_EgyeniMezok_Tulajdonsag::bbtn_okClick()
{
    const QString nev = e_nev->Text().trimmed();
    const QString tipus = luc_tipus->EditValue().toString();
    const QVariant kat = luc_kateg->EditValue();
    if (nev.isEmpty()) {
        TervixShowMessage(QStringLiteral("Üres név!"));
        return false;
    }
    if (!TipusKeresese(tipus, false)) {
        TervixShowMessage(QStringLiteral("Üres vagy érvénytelen típus név!"));
        return false;
    }
    if (!FUjRekord && tipus != FRegiTipus) {
        TervixErrorMessage(QStringLiteral("A tulajdonság típusa nem módosítható!"));
        return false;
    }
    if (!kat.isValid() || VarIsNull(kat) || !q_kateg->Locate(QStringLiteral("kod"), kat.toInt())) {
        TervixShowMessage(QStringLiteral("Üres vagy érvénytelen kategória név!"));
        return false;
    }
    FDataSet->FieldByName(QStringLiteral("nev"))->SetAsString(nev);
    FDataSet->FieldByName(QStringLiteral("tipus"))->SetAsString(tipus);
    FDataSet->FieldByName(QStringLiteral("leiras"))->SetAsString(m_leiras->Text());
    FDataSet->FieldByName(QStringLiteral("kateg_kod"))->SetAsInteger(kat.toInt());
    FDataSet->FieldByName(QStringLiteral("kotelezo"))->SetAsBoolean(cb_kotelezo->isChecked());
    FDataSet->FieldByName(QStringLiteral("megjelenites1"))->SetAsBoolean(cb_megj1->isChecked());
    FDataSet->FieldByName(QStringLiteral("megjelenites2"))->SetAsBoolean(cb_megj2->isChecked());
    const int kod = FDataSet->FieldByName(QStringLiteral("kod"))->AsInteger();
    FDataSet->Post();
    FTetelKod = kod;
    return true;
}

void Tfrm_EgyeniMezok_Tulajdonsag::b_kategClick()
{
    KategoriakSzerkesztese(FTabla);
    q_kateg->Close();
    q_kateg->Open();
}

bool TulajdonsagSzerkesztes(bool aUj, TTervixQuery* aQuery, int& oKod, const QString& aTabla, int aKategoria)
{
    std::unique_ptr<Tfrm_EgyeniMezok_Tulajdonsag, TFormDeleter> form(new Tfrm_EgyeniMezok_Tulajdonsag());
    form->FDataSet = aQuery;
    form->FUjRekord = aUj;
    form->FTetelKod = aQuery->IsEmpty() ? -1 : aQuery->FieldByName(QStringLiteral("kod"))->AsInteger();
    form->luc_tipus->setEnabled(aUj);
    if (aUj) {
        form->FTabla = aTabla;
        aQuery->Append();
        aQuery->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("?"));
        aQuery->FieldByName(QStringLiteral("kotelezo"))->SetAsBoolean(false);
        aQuery->FieldByName(QStringLiteral("tipus"))->SetAsString(QStringLiteral("str"));
        aQuery->FieldByName(QStringLiteral("sorrend"))->SetAsInteger(100);
        aQuery->FieldByName(QStringLiteral("kateg_kod"))->SetAsInteger(aKategoria);
        aQuery->FieldByName(QStringLiteral("megjelenites1"))->SetAsBoolean(false);
        aQuery->FieldByName(QStringLiteral("megjelenites2"))->SetAsBoolean(false);
    } else {
        QString nev;
        int sorrend = 0;
        KategoriaAdatai(aQuery->FieldByName(QStringLiteral("kateg_kod"))->AsString(), true, nev, form->FTabla, sorrend);
        form->FRegiTipus = aQuery->FieldByName(QStringLiteral("tipus"))->AsString();
        aQuery->Edit();
    }
    for (int slot = 1; slot <= 2; ++slot) {
        QString felirat;
        const bool van = MegjelenitesMezoNeve(form->FTabla, slot, felirat);
        TLayoutItem* li = slot == 1 ? form->li_megj1 : form->li_megj2;
        li->SetVisible(van);
        if (van)
            li->SetCaption(felirat);
    }
    form->q_kateg->ParamByName(QStringLiteral("tabla"))->SetAsString(form->FTabla);
    form->q_kateg->Open();
    form->Kitoltes();
    const bool ok = form->ShowModal() == mrOk;
    if (aQuery->State() == dsEdit || aQuery->State() == dsInsert)
        aQuery->Cancel();
    if (ok)
        oKod = form->FTetelKod;
    return ok;
}
