/*
 * Shows the material charges (terhel rows) of one job bag in a grid and starts the actions on the
 * selected row. AnyagInfo_Megnyitas sets FSzam, fills the heading fields and loads the list
 * through Megnyitas before showing the form. The constructor assembles both the columns and the
 * select, adding reel figures on roll-label installations. Actions that change a charge open it in
 * a separate query through TerhelesNyitas and then reload the list, positioned on the affected
 * row.
 */
#include "purchasing/orders/anyaginfo.h"

#include "base/kxdstools.h"
#include "costing/editor/rvagolap.h"
#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxgridhint.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "purchasing/orders/jovo.h"
#include "stock/engine/tervixterhelesek.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/items/charges/terheles.h"
#include "stock/items/register/cikkek.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

namespace AnyagInfo {
}  // namespace AnyagInfo

namespace {

using TervixRovid::F;

// The right that makes and changes supplementary charges.
constexpr int cPotutalvanyJog = 1865;

// The reel groups of roll-label installations: alias, caption word, reel state (0: all).
struct TTekercsCsoport {
    const char *Alias, *Szo;
    int Allapot;
};
constexpr TTekercsCsoport cTekercsCsoportok[] = {
    {"trcs", "Hozzárendelt", 0}, {"trcslef", "Leforgatott", 70}, {"trcsgep", "Gépre rakott", 72}};

// Copies the colours of the named skin style into a new style that belongs to Owner. If the skin
// has no such style, the new one keeps its own defaults.
TcxStyle* SkinStilus(QObject* Owner, const char* Nev)
{
    auto* s = new TcxStyle(Owner);
    s->setObjectName(L(Nev));
    if (TStyle* st = dmSkin::GlobalSkinData()->GetStyleByName(L(Nev))) {
        s->Color = st->Color;
        s->TextColor = st->TextColor;
    }
    return s;
}

}  // namespace

namespace AnyagInfo {

// A state above 0 narrows the reel summary to that state: 70 adds " and (cs.allapot = 70)". With 0
// no condition is added and reels of all states are counted.
QString Tekercs_Osszesito_SQL(int aCsomagAllapot)
{
    QString sql;
    TervixBizonylatGenerator::Terhel_Csomag_Tekercs_SQL(
        true, QString(), QString(), sql, 0,
        aCsomagAllapot > 0 ? L(" and (cs.allapot = ") + QString::number(aCsomagAllapot) + L(")") : QString());
    return sql;
}

// Colours the assigned-quantity cell by how far the assigned reels cover what is still to be
// issued. The view must have the fields db, dbok and trcs_hm.
void Tekercs_Szinezes(TcxGridDBTableView* aView, QObject* aOwner)
{
    TcxStyle* piros = SkinStilus(aOwner, "stylePiros");
    TcxStyle* sarga = SkinStilus(aOwner, "styleSarga");
    TcxStyle* zold = SkinStilus(aOwner, "styleZold");
    // The earlier handler is kept and called first, so its styling stays wherever this one sets
    // nothing.
    auto elozo = aView->OnGetContentStyle;
    aView->OnGetContentStyle = [=](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                   TcxStyle*& s) {
        if (elozo)
            elozo(v, r, c, s);
        // Only the trcs_hm column is coloured; a record with a negative index has no data row to
        // read values from.
        if (!c || c->DataBinding.FieldName != L("trcs_hm") || r.RecordIndex() < 0)
            return;
        auto ertek = [&](const char* n) { return v->DataController()->Values(r.RecordIndex(), L(n)).toDouble(); };
        const double db = ertek("db"), dbok = ertek("dbok"), hm = ertek("trcs_hm");
        // A charge issued in full needs no more reels, so its cell gets no colour.
        if (dbok >= db)
            return;
        // With 100 required and 40 issued, 60 are outstanding: nothing assigned gives red, 30
        // assigned gives yellow, 60 or more gives green.
        s = hm <= 0 ? piros : hm < db - dbok ? sarga : zold;
    };
}

}  // namespace AnyagInfo

// The order matters: the query and its data source exist before the grid view that binds to them,
// and the reel part collects its select fields and joins before the SQL text is put together.
TAnyagInfoForm::TAnyagInfoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SQL = CreateTervixQuery(this, QString());
    dsSQL = new TDataSource(this);
    dsSQL->setObjectName(L("dsSQL"));
    dsSQL->SetDataSet(SQL);

    setupUi(this);
    edLeiras->SetReadOnly(true);

    TGridColumns tvSQLOszlopok;
    for (auto [m, f] : {std::pair{"datum", "Dátum"}, {"suly", "g/m2"}, {"nev", "Igényelt"}, {"szalirany", "Sz.i."},
                        {"x", "X"}, {"y", "Y"}, {"db", "Mennyiség"}, {"vagottx", "VágottX"}, {"vagotty", "VágottY"},
                        {"cikkszam", "Ut. cikkszám"}, {"cikknev", "Utalványozott"}, {"dbok", "Kiadva"},
                        {"cikk_keszlet", "Készleten"}, {"allapotnev", "Állapot"}, {"leiras", "Megj."},
                        {"tipus", "Típus"}, {"ok", "Anyag rendben?"}, {"cikk_x", "Ut. cikk X"},
                        {"cikk_suly", "Ut. cikk súly"}, {"focsoportnev", "Főcsoport"}})
        tvSQLOszlopok.push_back({L(m), L(f), {}, 0, true, true});
    // the quantities in the reel figures' format
    for (TGridColumn& o : tvSQLOszlopok)
        if (o.FieldName == L("db") || o.FieldName == L("dbok") || o.FieldName == L("cikk_keszlet"))
            o.DisplayFormat = L(",##0.####");
    tvSQL = CreateGridView(cxGrid1, L("tvSQL"), dsSQL, tvSQLOszlopok,
                           {.GroupByBox = true, .ColumnPrefix = L("col_")});
    for (auto [m, h] : {std::pair{"ok", "Raktáron?"}, {"cikk_x", "Utalványozott cikk X"},
                        {"cikk_suly", "Utalványozott cikk súly"}})
        cxgridhint::SetHeaderHint(tvSQL->GetColumnByFieldName(L(m)), L(h));

    // 1. The analysis grid frame.
    FElemzoGrid->SetGridNev(L("ANYAGINFOFORM_GRID"));

    // 2. Roll-label installations: the difference and the reel figures.
    QString mezok, joinok;
    // mezok and joinok stay empty on other installations, so the select below then has neither the
    // tag name nor the reel fields.
    if (TervixCommonTools::IsTekercsesNyomda()) {
        TervixBizonylatGenerator::Kiadva_Oszlop_Atnevezese(tvSQL->GetColumnByFieldName(L("dbok")));
        AddGridColumns(tvSQL, {{L("tagnev"), L("Tag név"), L("col_tagnev"), 0, false, true}});
        // This call fills FKulonbozet_Mezo_SQL, which the next line puts into the select, so the
        // two can't be swapped.
        Terheles::Kulonbozet_Mezo_SQL(L("terhel"), tvSQL, FKulonbozet_Mezo_SQL, FKulonbozet_MezoNev);
        mezok = L(", tag.megj as tagnev, ") + FKulonbozet_Mezo_SQL;
        joinok = L(" left join tag on tag.kod = terhel.tag");
        // Each group becomes a left join under its own alias, so charges without reels stay in the
        // list. The alias also names the fields: "trcslef" gives trcslef_hm for the quantity and
        // trcslef_tsz for the number of reels, and the grid columns must use the same names.
        for (const TTekercsCsoport& cs : cTekercsCsoportok) {
            const QString a = L(cs.Alias);
            mezok += L(", ") + a + L(".hozzarendelt_mennyiseg as ") + a + L("_hm, ") + a + L(".tekercsek_szama as ") + a
                     + L("_tsz");
            joinok += L("\r\n left join (") + AnyagInfo::Tekercs_Osszesito_SQL(cs.Allapot) + L(") ") + a + L(" on ")
                      + a + L(".terhel_kod = terhel.kod");
            AddGridColumns(tvSQL,
                           {{a + L("_hm"), L(cs.Szo) + L(" mennyiség"), {}, 0, true, true},
                            {a + L("_tsz"), L(cs.Szo) + L(" tek. száma"), {}, 0, true, true}},
                           L("col_"));
        }
        AnyagInfo::Tekercs_Szinezes(tvSQL, this);
    }

    // 3. The query and its fields.
    // The article's number before terhel's own column of that name, which the list does not show.
    SQL->SetSQLText(L("select cikk.cikkszam, terhel.*, cikk.nev as cikknev, cikk.raktar as cikk_keszlet,"
                      " cikk.x as cikk_x, cikk.suly as cikk_suly,"
                      " cast((select kateg.elo || ' ' || kateg.nev from kateg"
                      " where kateg.elo = substr(cikk.cikkszam, 1, 2) limit 1) as varchar(100)) as focsoportnev")
                    + mezok + L("\r\n from terhel left join cikk on cikk.kod = terhel.cikk") + joinok
                    + L("\r\n where terhel.taska = :taska"));
    // 0 is a placeholder until Megnyitas sets the job bag's number.
    SQL->ParamByName(L("taska"))->SetAsInteger(0);
    SQL->AddAllFields();
    // allapotnev isn't in the select; SQLCalcFields fills it from allapot for each row.
    SQL->AddCalcField(L("allapotnev"), DefaultFieldClass(ftString), 50);
    SQL->OnCalcFields = [this](TDataSet* d) { SQLCalcFields(d); };
    // Where the reel joins are absent FindField finds nothing, the cast gives null and the loop
    // changes nothing.
    for (const TTekercsCsoport& cs : cTekercsCsoportok)
        if (auto* nf = qobject_cast<TNumericField*>(SQL->FindField(L(cs.Alias) + L("_hm"))))
            nf->SetDisplayFormat(L(",##0.####"));

    // 4. Rights.
    const bool pot = GuiDatamodule::JogEllenorzes(cPotutalvanyJog);
    btnPotutalvany->setEnabled(pot);
    btnTerhelesModositas->setVisible(TervixCommonTools::IsTekercsesNyomda());
    btnTerhelesModositas->setEnabled(pot);
    // The button works only if the actual-material hook is already assigned when the form is
    // created.
    btnTenyAnyag->setEnabled(bool(PurchasingHooks.Tenyanyag_MegnyitasProc));

    connect(btnTervezett, &QPushButton::clicked, this, [this] { btnTervezettClick(); });
    connect(btnCikktorzs, &QPushButton::clicked, this, [this] { btnCikktorzsClick(); });
    connect(btnPotutalvany, &QPushButton::clicked, this, [this] { btnPotutalvanyClick(); });
    connect(btnTerhelesModositas, &QPushButton::clicked, this, [this] { btnTerhelesModositasClick(); });
    connect(btnAnyagutalvany, &QPushButton::clicked, this, [this] { btnAnyagutalvanyClick(); });
    connect(btnVagolap, &QPushButton::clicked, this, [this] { btnVagolapClick(); });
    connect(btnTenyAnyag, &QPushButton::clicked, this, [this] { btnTenyAnyagClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });

    // Activation can happen many times while the form lives, so the flag limits the frame set-up
    // and the loading of a saved layout to the first one. A later repeat would overwrite the
    // layout the user has since changed.
    OnActivate = [this](QObject*) {
        if (FInicializalva)
            return;
        FElemzoGrid->InitFrame(cxGrid1, this, true);
        FElemzoGrid->setFixedHeight(36);
        if (FElemzoGrid->checkSavedLayout())
            FElemzoGrid->btnLoadLayoutClick();
        FInicializalva = true;
    };
    OnClose = [this](QObject*, TCloseAction&) { SQL->Close(); };
}

TAnyagInfoForm::~TAnyagInfoForm() = default;

void TAnyagInfoForm::SQLCalcFields(TDataSet* d)
{
    F(d, "allapotnev")->SetAsString(dmKonstansok::IgenylesAllapotNev(F(d, "allapot")->AsInteger()));
}

// Reloads the charges of the job bag in FSzam, which must be set beforehand. Closing first makes
// the query run again with the current parameter and pick up changed rows. With aKod above 0 the
// cursor moves to that charge.
void TAnyagInfoForm::Megnyitas(int aKod)
{
    SQL->Close();
    SQL->ParamByName(L("taska"))->SetAsInteger(FSzam);
    SQL->Open();
    if (aKod > 0)
        SQL->Locate(L("kod"), aKod);
}

// Gives 0 when the list is closed or empty; the callers take that as no article and do nothing.
int TAnyagInfoForm::AktualisCikk() const
{
    return SQL->Active() && !SQL->IsEmpty() ? F(SQL, "cikk")->AsInteger() : 0;
}

// Opens the selected charge alone from terhel in a query of its own, since the list's select joins
// other tables. The caller owns the result and must check for null, which means that no row is
// selected.
std::unique_ptr<TTervixQuery> TAnyagInfoForm::TerhelesNyitas()
{
    if (!SQL->Active() || SQL->IsEmpty())
        return nullptr;
    std::unique_ptr<TTervixQuery> t(
        CreateTervixQuery(nullptr, L("select * from terhel where kod = :kod"), true, L("kod"), L("terhel_kod_seq")));
    t->SetUpdatingTable(L("terhel"));
    t->ParamByName(L("kod"))->SetAsInteger(F(SQL, "kod")->AsInteger());
    kxdstools::OpenAndCheckNotEmpty(t.get(), L("terhelés"));
    return t;
}

void TAnyagInfoForm::btnTervezettClick()
{
    if (const int cikk = AktualisCikk(); cikk > 0)
        Jovo::Cikk_Jovo_Megmutatas(cikk, FSzam);
}

void TAnyagInfoForm::btnCikktorzsClick()
{
    int cikk = AktualisCikk();
    if (cikk > 0)
        Cikkek::CikkekForm_Megjelenites(cikk);
}

// The selected charge serves as the basis for a supplementary one. Unless Potutalvany sets kesz,
// the list isn't reloaded and no success message appears; otherwise ujKod selects the new charge.
void TAnyagInfoForm::btnPotutalvanyClick()
{
    std::unique_ptr<TTervixQuery> t = TerhelesNyitas();
    if (!t)
        return;
    bool kesz = false;
    int ujKod = 0;
    Terheles::Potutalvany(this, true, t.get(), kesz, false, false, nullptr, &ujKod);
    if (!kesz)
        return;
    Megnyitas(ujKod);
    frmTervixMsgDialog::TervixShowMessage(L("Sikeres utalvány létrehozás!"));
}

void TAnyagInfoForm::btnTerhelesModositasClick()
{
    std::unique_ptr<TTervixQuery> t = TerhelesNyitas();
    if (!t)
        return;
    // Only supplementary charges, those with potutalvany_tipus above 0, may be changed here; a
    // null value reads as 0 and is refused too.
    if (F(t.get(), "potutalvany_tipus")->AsInteger() <= 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Nem pótutalvány!"));
        return;
    }
    if (!Terheles::Terheles_Modositas(this, t.get()))
        return;
    // The code is read from t, the charge just edited, because reloading closes the list query.
    Megnyitas(F(t.get(), "kod")->AsInteger());
    frmTervixMsgDialog::TervixShowMessage(L("Sikeres utalvány módosítás!"));
}

// Prints for the whole job bag, whichever row is selected.
void TAnyagInfoForm::btnAnyagutalvanyClick() { RVagolap::TaskaAnyagutalvanyNyomtatas(FSzam); }

void TAnyagInfoForm::btnVagolapClick()
{
    if (SQL->Active() && !SQL->IsEmpty())
        QGuiApplication::clipboard()->setText(F(SQL, "cikkszam")->AsString());
}

void TAnyagInfoForm::btnTenyAnyagClick()
{
    if (PurchasingHooks.Tenyanyag_MegnyitasProc)
        PurchasingHooks.Tenyanyag_MegnyitasProc(FSzam);
}

namespace AnyagInfo {

// Shows the window modally and returns when it is closed; the form is then destroyed. A job bag
// number that isn't in taska ends the call silently, before anything is shown.
void AnyagInfo_Megnyitas(int aTaska)
{
    std::unique_ptr<TAnyagInfoForm> f(CreateForm<TAnyagInfoForm>(nullptr));
    // Must precede Megnyitas, which uses FSzam as the query parameter; the button handlers rely on
    // it as well.
    f->FSzam = aTaska;
    std::unique_ptr<TTervixQuery> taska(
        CreateTervixQuery(nullptr, L("select taska.taskaszam, partner.company, taska.cim from taska"
                                     " left join partner on partner.code = taska.partner where taska.szam = :szam")));
    taska->ParamByName(L("szam"))->SetAsInteger(aTaska);
    taska->Open();
    if (taska->IsEmpty())
        return;
    f->edTaskaszam->setText(F(taska.get(), "taskaszam")->AsString());
    f->edUgyfel->setText(F(taska.get(), "company")->AsString());
    f->edCim->setText(F(taska.get(), "cim")->AsString());
    f->Megnyitas();
    f->ShowModal();
}

}  // namespace AnyagInfo
