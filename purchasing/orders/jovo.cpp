/*
 * Projects the stock of one article day by day and shows it in a modal window beside the open
 * purchase lines and charges behind it. The opener sets the article code, opens the article, the
 * charges and the purchase lines, and then has the in-memory timeline filled from all three. The
 * buttons that place an order or edit a charge reopen the query they touched and fill the timeline
 * again. A separate check answers in SQL whether the stock stays covered; it needs no window and
 * reuses one query between calls.
 */
#include "purchasing/orders/jovo.h"

#include "framework/tervixrovid.h"
#include "purchasing/orders/ujrend.h"

#include "base/kxdstools.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "purchasing/orders/checkjovo.h"
#include "purchasing/orders/ujrendal.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/items/charges/ujterhel.h"
#include "stock/items/packages/vndfogyas.h"
#include "stock/items/register/hist.h"
#include "stock/items/valuation/tekercsallapotok.h"
#include "ui/guidatamodule.h"
#include "ui/tervixtaskabtn.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Tr;
void Log(const char* s) { TervixNaplo::Naploz(L(s)); }
using TervixRovid::F;
double Fl(TDataSet* d, const char* n) { return F(d, n)->AsFloat(); }

// Delivered is the first state no longer open.
constexpr int cLeszallitvaKod = 3;
constexpr const char* cOsszegFormatum = "# ### ##0.##";

// Rounds to four decimals, halves away from zero, so that the residue of floating-point sums is
// not taken for a shortage: -0.00003 becomes zero and is not below 0, while -0.00006 becomes
// -0.0001 and is.
double Kerekit4(double v) { return std::round(v * 10000.0) / 10000.0; }

// SQLRendelMegnyitas replaces each lower-case "from" and "where" in this text, so it has to keep
// exactly one of both; a subselect added here would get the transport columns and the join
// inserted as well.
const QString& RendelSQL()
{
    static const QString s = QStringList{L("select partner.company as partnernev,"),
                                         L("cast(rendal.meretx as float) as MERETX, cast(rendal.MERETY as float) as MERETY,"),
                                         L("cast(rendal.suly as double precision) as suly,"), L("rendal.* from rendal"),
                                         L("inner join partner on partner.code=rendal.partner"),
                                         L("where rendal.cikk=:cikk and rendal.allapot<:leszallitvakod order by rendal.szallitas")}
                                 .join(u'\n');
    return s;
}

// Takes charges in a state below 3 or in state 10. Both taska and terhel bring a column named
// allapot, so the charge's own state is selected again as terhelallapot, the name
// SQLTerhelCalcFields reads. programban is null when the job bag has no active termel row that is
// not yet ok.
QString TerhelSQL()
{
    return L(" select taska.allapot, terhel.*,  (select min(idopont) from termel where termel.x_aktiv=true and not "
             "termel.ok and taska=terhel.taska) as programban,  terhel.allapot as terhelallapot, taska.cim as taskacim,"
             " taska.taskaszam, taska.terv,  taska.problema, taska.storno from terhel  inner join taska on "
             "taska.szam=terhel.taska  where terhel.cikk=:cikk and ((terhel.allapot < ")
           + QString::number(3) + L(") or (terhel.allapot = ") + QString::number(10) + L(")) ")
           + L(" order by terhel.datum ");
}

TcxStyle* Stilus(QObject* Owner, const QColor& Szin)
{
    auto* s = new TcxStyle(Owner);
    s->TextColor = Szin;
    s->Font.setBold(true);
    s->HasFont = true;
    return s;
}

// The shared coverage query and its owner.
QPointer<TTervixQuery> g_Fedezet;
std::unique_ptr<QObject> g_FedezetTulaj;

}  // namespace

// The order matters: data sets and sources first, then setupUi, then the grid views, which need a
// source as well as a grid widget made by setupUi.
TJovoForm::TJovoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    ACikk = CreateTervixQuery(this, L("select nev, minimum, cikkszam, kod, raktar from cikk where kod=:cikkkod"));
    SQLRendel = CreateTervixQuery(this, RendelSQL());
    SQLTerhel = CreateTervixQuery(this, QString());
    Jovo = new TTervixClientDataSet(this);
    Jovo->FieldDefs().Add(L("datum"), ftDate);
    Jovo->FieldDefs().Add(L("rendel"), ftFloat);
    Jovo->FieldDefs().Add(L("terhel"), ftFloat);
    Jovo->FieldDefs().Add(L("halmozott"), ftFloat);
    Jovo->CreateDataSet();
    // Keeps the days in date order whatever order they are appended in. The running balance in
    // FillJovoMemData relies on it, as the row dated 0 has to sort ahead of the real days.
    Jovo->SetIndexFieldNames(L("datum"));
    F(Jovo, "datum")->OnGetText = [](TField* f, QString& t, bool) { t = Jovo::DatumSzoveg(f->AsDateTime()); };
    for (const char* n : {"rendel", "terhel", "halmozott"})
        if (auto* nf = qobject_cast<TNumericField*>(F(Jovo, n)))
            nf->SetDisplayFormat(L(",0.00;-,0.00"));

    auto forras = [this](TDataSet* d, const char* nev) {
        auto* s = new TDataSource(this);
        s->setObjectName(L(nev));
        s->SetDataSet(d);
        return s;
    };
    kxdstools::SetFieldFormatsOnOpen(ACikk, {L("minimum=,0.####"), L("raktar=,0.####")});
    dsCikk = forras(ACikk, "dsCikk");
    dsRendel = forras(SQLRendel, "dsRendel");
    dsTerhel = forras(SQLTerhel, "dsTerhel");
    dsJovo = forras(Jovo, "dsJovo");

    setupUi(this);
    edMegjegyzes->SetReadOnly(true);
    edBelso->SetReadOnly(true);

    FZold = Stilus(this, Qt::darkGreen);
    FSarga = Stilus(this, QColor(0xC8, 0xA0, 0x00));
    FPiros = Stilus(this, Qt::red);

    tvJovo = CheckJovo::Nezet(gridJovo, L("tvJovo"), dsJovo,
                   {{"datum", "Dátum"}, {"rendel", "Beszerzések"}, {"terhel", "Felhasználás"}, {"halmozott", "Záró"}});
    for (int i = 0; i < tvJovo->ColumnCount(); ++i) {
        tvJovo->Columns(i)->SetCaption(kxsimpletranstools::GlobalTransTool()->CrossTransEx(tvJovo->Columns(i)->Caption()));
        tvJovo->Columns(i)->SetWidth(110);
    }
    tvJovo->OnGetContentStyle = [this](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                       TcxStyle*& s) {
        if (!c || c->DataBinding.FieldName != L("halmozott") || r.RecordIndex() < 0)
            return;
        bool ok = false;
        const double ertek = v->DataController()->Values(r.RecordIndex(), L("halmozott")).toDouble(&ok);
        if (ok)
            if (TcxStyle* z = ZaroStilus(ertek))
                s = z;
    };

    // The two trf_ columns are created unconditionally; the first SQLRendelMegnyitas deletes them
    // again where its query has no transport join to fill them.
    tvRendel = CheckJovo::Nezet(gridRendel, L("tvRendel"), dsRendel,
                     {{"KOD", "Szám"}, {"partnernev", "Szállító"}, {"szallitas", "Dátum"},
                      {"mennyiseg", "Mennyiség", cOsszegFormatum}, {"keszdb", "Leszállítva", cOsszegFormatum},
                      {"rendeles", "Rendelés", cOsszegFormatum}, {"AllapotNev", "Állapot"},
                      {"megjegyzes", "Megjegyzés"}, {"megjegyzes2", "Belső"}, {"trf_szam", "Transzportszám"},
                      {"trf_erkezes", "Transzport érkezés"}});
    tvTerhel = CheckJovo::Nezet(gridTerhel, L("tvTerhel"), dsTerhel,
                     {{"datum", "Dátum"}, {"programban", "Programban", "yyyy.mm.dd. hh:nn"}, {"taskaszam", "Táska"},
                      {"taskacim", "Megnevezés"}, {"allapotnev", "Táska állapot"}, {"db", "Mennyiség", cOsszegFormatum},
                      {"dbok", "Kiadva", cOsszegFormatum}, {"terheles", "Terhelés", cOsszegFormatum},
                      {"TerhelAllapotNev", "Állapot"}, {"terv", "terv"},
                      {"problema", "problema"}, {"storno", "storno"}});
    for (const char* n : {"terv", "problema", "storno"})
        tvTerhel->GetColumnByFieldName(L(n))->SetVisible(false);
    for (auto [v, mezo] : {std::pair{tvRendel, "rendeles"}, std::pair{tvTerhel, "terheles"}}) {
        v->OptionsView().SetFooter(true);
        v->DataController()->Summary().FooterSummaryItems().Add(L(mezo), skSum, L(cOsszegFormatum));
    }

    // FormCreate
    lblInfo->setVisible(TervixCommonTools::IsTekercsesNyomda());
    lblInfo->clear();
    BitBtn1->setEnabled(GuiDatamodule::JogEllenorzes(30));
    btnModositas->setEnabled(GuiDatamodule::JogEllenorzes(29));
    SQLTerhel->SetSQLText(TerhelSQL());
    SQLRendel->ParamByName(L("leszallitvakod"))->SetAsInteger(cLeszallitvaKod);
    dmTaskaPopupmenu::TaskaPopupMenuLetrehozas(tvTerhel, L("taska"), L("taskaszam"), 0);

    TervixTaskaBtn1->onGetTaskaszam = [this] {
        return SQLTerhel->Active() && !SQLTerhel->IsEmpty() ? F(SQLTerhel, "taska")->AsInteger() : -1;
    };
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { btnModositasClick(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { VndFogyas::CikkFogyas(FCikk_Kod); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    OnClose = [this](QObject*, TCloseAction&) {
        SQLRendel->Close();
        SQLTerhel->Close();
        Jovo->Close();
    };
}

TJovoForm::~TJovoForm() = default;

// The tests run from weakest to strongest and a later hit replaces an earlier one. With a minimum
// of 100, 150 stays green, 40 turns from green to yellow, and -5 from yellow to red. Exactly 0
// with a minimum of 0 matches none and returns nullptr.
TcxStyle* TJovoForm::ZaroStilus(double Ertek) const
{
    TcxStyle* s = nullptr;
    if (Ertek > 0)
        s = FZold;
    if (ACikk->Active() && !ACikk->IsEmpty() && Ertek < Fl(ACikk, "minimum"))
        s = FSarga;
    if (Ertek < 0)
        s = FPiros;
    return s;
}

void TJovoForm::SQLTerhelCalcFields(TDataSet* d)
{
    F(d, "TerhelAllapotNev")->SetAsString(dmKonstansok::IgenylesAllapotNev(F(d, "terhelallapot")->AsInteger()));
    // Outstanding quantity, kept from going below zero for the list and its footer: 100 charged
    // and 30 issued give 70, 100 and 120 give 0.
    F(d, "terheles")->SetAsFloat(std::max(0.0, Fl(d, "db") - Fl(d, "dbok")));
}

void TJovoForm::SQLRendelCalcFields(TDataSet* d)
{
    F(d, "AllapotNev")->SetAsString(dmKonstansok::RendelesAllapotNev(F(d, "allapot")->AsInteger()));
    F(d, "rendeles")->SetAsFloat(std::max(0.0, Fl(d, "mennyiseg") - Fl(d, "keszdb")));
}

void TJovoForm::SQLRendelMegnyitas()
{
    SQLRendel->Close();
    // No fields yet means the first opening. Query text, fields and columns are settled once in
    // this block; later calls from the buttons skip it and just reopen with the current article.
    if (SQLRendel->FieldCount() == 0) {
        const bool transzport = TervixCommonTools::Nyomda1Ellenorzes();
        if (transzport) {
            QString s = RendelSQL();
            // Adds two columns ahead of "from" and the join ahead of "where". The outer join keeps
            // purchase lines that have no transport; the aliases are the field names the grid
            // columns were made with.
            s.replace(L("from"), L("\r,transportfej.erkezes as trf_erkezes\r,transportfej.transportszam as trf_szam from"));
            s.replace(L("where"), L("left outer join transportfej on transportfej.kod=rendal.transporfej_kod\rwhere"));
            SQLRendel->SetSQLText(s);
            SQLRendel->ParamByName(L("leszallitvakod"))->SetAsInteger(cLeszallitvaKod);
        }
        SQLRendel->ParamByName(L("cikk"))->SetAsInteger(FCikk_Kod);
        SQLRendel->AddAllFields();
        SQLRendel->AddCalcField(L("AllapotNev"), DefaultFieldClass(ftString), 50);
        SQLRendel->AddCalcField(L("rendeles"), DefaultFieldClass(ftFloat), 0);
        SQLRendel->OnCalcFields = [this](TDataSet* d) { SQLRendelCalcFields(d); };
        if (!transzport)
            for (const char* n : {"trf_szam", "trf_erkezes"})
                if (TcxGridDBColumn* c = tvRendel->GetColumnByFieldName(L(n)))
                    tvRendel->DeleteColumn(c);
    }
    SQLRendel->ParamByName(L("cikk"))->SetAsInteger(FCikk_Kod);
    SQLRendel->Open();
}

void TJovoForm::SQLTerhelMegnyitas()
{
    SQLTerhel->Close();
    SQLTerhel->ParamByName(L("cikk"))->SetAsInteger(FCikk_Kod);
    if (SQLTerhel->FieldCount() == 0) {
        SQLTerhel->AddAllFields();
        dmTaskaPopupmenu::TaskaListaAlapMezok(SQLTerhel);
        SQLTerhel->AddCalcField(L("TerhelAllapotNev"), DefaultFieldClass(ftString), 50);
        SQLTerhel->AddCalcField(L("terheles"), DefaultFieldClass(ftFloat), 0);
        SQLTerhel->OnCalcFields = [this](TDataSet* d) { SQLTerhelCalcFields(d); };
    }
    SQLTerhel->Open();
}

// Writes stock first, then scrap and the rest: stock 500 with 120 in the scrap warehouses leaves
// 380 usable. This is display only; the timeline starts from the full stock in ACikk. A failed
// query replaces the label text and does not stop the caller.
void TJovoForm::Szabad_Keszlet_Kiiras()
{
    try {
        TPgConnection* c = GlobalPgConnection.data();
        const double keszlet =
            Kerekit4(c->QueryValue(L("select raktar from cikk where cikk.kod = $1"), {FCikk_Kod}).toDouble());
        const int csomagTipus =
            c->QueryValue(L("select cikk_csomag_tipus from cikk where cikk.kod = $1"), {FCikk_Kod}).toInt();
        lblInfo->setText(L("Raktár: ") + FormatFloat(L(",##0.00##"), keszlet));
        double selejt = 0;
        const QStringList raktarak = TervixBizonylatGenerator::Selejt_Raktarkodok();
        // Scrap is looked up for package type 100 alone. An empty warehouse list has to be kept
        // out, since "in ()" is a syntax error in PostgreSQL; in both cases scrap stays 0.
        if (!raktarak.isEmpty() && csomagTipus == 100) {
            QVariantList p{FCikk_Kod};
            QStringList jelek;
            for (const QString& r : raktarak) {
                p << r.trimmed().toInt();
                // Counted after the append, and $1 is the article, so warehouses 7 and 9 become $2
                // and $3.
                jelek << L("$") + QString::number(p.size());
            }
            // A sum over no rows is null in SQL and converts to 0 here.
            selejt = Kerekit4(c->QueryValue(L("select sum(mennyiseg) from cikk_csomag where  cikk_kod = $1 and allapot in (")
                                                + TekercsAllapotok::HasznalhatoTekercsAllapotok()
                                                + L(") and mrraktar_kod in (") + jelek.join(u',') + L(")"),
                                            p)
                                  .toDouble());
        }
        lblInfo->setText(lblInfo->text() + L(" | Selejt: ") + FormatFloat(L(",##0.00##"), selejt)
                         + L(" | Felhasználható: ") + FormatFloat(L(",##0.00##"), keszlet - selejt));
    } catch (const std::exception& e) {
        lblInfo->setText(L("Szabad készlet lekérdezés hiba: ") + QString::fromUtf8(e.what()));
    }
}

// Sums the movements into one row per day, adds the current stock as a row of its own, then
// carries the balance forward. Stock 100, a charge of 120 on the 2nd and a delivery of 50 on the
// 3rd close at 100, -20 and 30. The charge and purchase queries must be open before the call.
void TJovoForm::FillJovoMemData()
{
    if (TervixCommonTools::IsTekercsesNyomda())
        Szabad_Keszlet_Kiiras();
    {
        const TDisableControls tiltas(Jovo);
        Jovo->EmptyDataSet();
        auto nap = [this](TDateTime d, const char* mezo, double ertek) {
            // Cuts off the time of day, so that movements at 8:00 and 14:00 share one row.
            const TDateTime datum = std::floor(d);
            if (!Jovo->Locate(L("datum"), DateTimeToQDateTime(datum).date())) {
                Jovo->Append();
                F(Jovo, "datum")->SetAsDateTime(datum);
                F(Jovo, "rendel")->SetAsFloat(0);
                F(Jovo, "terhel")->SetAsFloat(0);
                F(Jovo, "halmozott")->SetAsFloat(0);
            } else {
                Jovo->Edit();
            }
            F(Jovo, mezo)->SetAsFloat(Fl(Jovo, mezo) + ertek);
            Jovo->Post();
        };
        // Uses the plain difference and not the clamped rendeles field: a line of 10 with 12
        // delivered counts as -2 here while the list shows 0.
        for (SQLRendel->First(); !SQLRendel->Eof(); SQLRendel->Next())
            nap(F(SQLRendel, "szallitas")->AsDateTime(), "rendel", Fl(SQLRendel, "mennyiseg") - Fl(SQLRendel, "keszdb"));
        for (SQLTerhel->First(); !SQLTerhel->Eof(); SQLTerhel->Next())
            nap(F(SQLTerhel, "datum")->AsDateTime(), "terhel", Fl(SQLTerhel, "db") - Fl(SQLTerhel, "dbok"));
        Jovo->Append();
        // Day 0 lies before the real dates, so the index puts this row first, and DatumSzoveg
        // recognises it by the same value.
        F(Jovo, "datum")->SetAsDateTime(0);
        F(Jovo, "rendel")->SetAsFloat(0);
        F(Jovo, "terhel")->SetAsFloat(0);
        F(Jovo, "halmozott")->SetAsFloat(ACikk->Active() && !ACikk->IsEmpty() ? Fl(ACikk, "raktar") : 0);
        Jovo->Post();
        Jovo->First();
        double halmozott = Fl(Jovo, "halmozott");
        // Starts at the second row, as the first holds the opening balance. Writing halmozott does
        // not touch the index field, so no row moves during the walk. Incoming and outgoing of one
        // day are netted against each other.
        for (Jovo->Next(); !Jovo->Eof(); Jovo->Next()) {
            halmozott += Fl(Jovo, "rendel") - Fl(Jovo, "terhel");
            Jovo->Edit();
            F(Jovo, "halmozott")->SetAsFloat(halmozott);
            Jovo->Post();
        }
        Jovo->First();
    }
    // The loops above left both queries past the end; the lists, the job bag button and
    // btnModositas need a current row again.
    SQLRendel->First();
    SQLTerhel->First();
}

// Orders the article from its charges, then optionally sends the line by letter. The window is
// refreshed before the question, so a new line shows even when the letter is declined.
void TJovoForm::BitBtn1Click()
{
    int rendal = -1;
    if (!UjRendAl::Rendeles_Terhelesbol(rendal, FCikk_Kod, -1, 0, QString(), FEzATaskaNyitott, 0))
        return;
    SQLRendelMegnyitas();
    FillJovoMemData();
    if (!frmTervixMsgDialog::TervixQuestion(Tr("Elküldi levélben?")))
        return;
    std::unique_ptr<TTervixQuery> sor(
        CreateTervixQuery(nullptr, L("select * from rendal where pkod = ") + QString::number(rendal), true, L("pkod"),
                          L("rendal_pkod_seq")));
    kxdstools::OpenAndCheckNotEmpty(sor.get(), L("rendelés altétel (kód: ") + QString::number(rendal) + L(")"));
    // A line in state 0 is raised to 1 first. The next test reads the state again from the same
    // query, so it also stops a line whose change did not take place, along with lines in other
    // states.
    if (F(sor.get(), "allapot")->AsInteger() == 0)
        UjRend::Rendeles_Tetel_Allapot_Modositas(sor.get(), 0, 1, QVariant(), -1, -1, QString());
    if (F(sor.get(), "allapot")->AsInteger() != 1) {
        frmTervixMsgDialog::TervixErrorMessage(Tr("A tétel állapota nem rendelhető, ezért a folyamat megszakad!"));
        return;
    }
    // The hook may be unset, so it is tested before the call.
    if (PurchasingHooks.Rendeles_Level_MegnyitasProc && PurchasingHooks.Rendeles_Level_MegnyitasProc(F(sor.get(), "partner")->AsInteger())) {
        SQLRendelMegnyitas();
        TervixFormDevExUnit::GlobalErtesitesList()->Execute(seRendeles, QString());
    }
}

void TJovoForm::BitBtn3Click() { Hist::Cikk_Tortenet_Megnyitas(FCikk_Kod, -1); }

void TJovoForm::btnModositasClick()
{
    if (!SQLTerhel->Active() || SQLTerhel->IsEmpty())
        return;
    if (UjTerhel::TerhelesSzerkesztes(F(SQLTerhel, "kod")->AsInteger(), !TNyomdaProfil::Aktualis().KodIn({237}), 2,
                                      nullptr)) {
        SQLTerhelMegnyitas();
        FillJovoMemData();
    }
}

namespace Jovo {

QString DatumSzoveg(TDateTime Datum)
{
    if (Datum == 0)
        return L("Aktuális");
    return FormatDateTime(L("yy.mm.dd ddd"), Datum);
}

void Cikk_Jovo_Megmutatas(int aCikk_Kod, int aTaska)
{
    if (aCikk_Kod <= 0)
        return;
    Log("Cikk jövő megmutatás kezdete.");
    std::unique_ptr<TJovoForm> f(CreateForm<TJovoForm>(nullptr));
    // Has to be set before the openings below, which bind it as their parameter.
    f->FCikk_Kod = aCikk_Kod;
    f->FEzATaskaNyitott = aTaska;
    Log("Cikk lekérdezés előkészítése.");
    f->ACikk->ParamByName(L("cikkkod"))->SetAsInteger(aCikk_Kod);
    f->ACikk->Open();
    if (f->ACikk->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(Tr("Ismeretlen cikk!"));
        return;
    }
    Log("Terhelés lekérdezés előkészítése.");
    f->SQLTerhelMegnyitas();
    Log("Rendelés lekérdezés előkészítése.");
    f->SQLRendelMegnyitas();
    Log("Adatok egybemásolása.");
    f->FillJovoMemData();
    Log("Konszig. cikk ág.");
    int nyomdacikk = 0;
    if (TervixKeszletRutinok::Konszignacios_Nyomdacikk(aCikk_Kod, nyomdacikk)) {
        TTervixQuery* c = TervixKeszletRutinok::Cikk_Lekerdezes_Koddal(nyomdacikk);
        f->lblNyCikkszam->setText(F(c, "cikkszam")->AsString());
        f->lblNyNev->setText(F(c, "nev")->AsString());
        f->lblNyKeszlet->setText(FormatFloat(L(",0.####"), F(c, "Raktar")->AsFloat()));
    } else {
        f->gbNyomdaCikk->setVisible(false);
    }
    Log("Az ablak megmutatása.");
    f->ShowModal();
    f.reset();
    Log("Cikk jövő megmutatás vége.");
}

// Joins charges with a negative sdb, purchase lines with a positive one and the stock, dated
// 1950-01-01 to sort first. Each movement select yields one row per date and irany differs between
// the selects, so plain union drops no row as a duplicate. Column names come from the first
// select, which makes the sixth column rendel in the second too. The query stays owned here;
// callers must not delete it.
TTervixQuery* Keszlet_Fedezet_Lekerdezes()
{
    if (!g_Fedezet) {
        g_FedezetTulaj = std::make_unique<QObject>();
        g_Fedezet = CreateTervixQuery(
            g_FedezetTulaj.get(),
            L("select cikk, datum, 2 irany, (-1)*sum(db-dbok) as sdb, sum(db-dbok)as terhel, cast(0 as float) as "
              "rendel, cast(0 as float) as halmozott from terhel where cikk = :cikkkod and (allapot < 3) group by "
              "cikk, datum, irany")
                + L(" union ")
                + L("select cikk, szallitas as datum, 1 irany, sum(mennyiseg-keszdb) as  sdb,  cast(0 as float), "
                    "sum(mennyiseg-keszdb)as terhel, cast(0 as float) as halmozott from rendal where cikk = :cikkkod "
                    "and (allapot < ")
                + QString::number(3) + L(") ") + L("group by cikk, szallitas,irany ") + L(" union ")
                + L("select kod, cast( '1950-01-01' as date) as datum, 0, cikk.raktar, 0, 0, cast(0 as float) as "
                    "halmozott ")
                + L("from cikk where cikk.kod = :cikkkod order by datum"));
    }
    return g_Fedezet;
}

// Walks the running total and fails at the first row where it drops below zero with aExtra added.
// Stock 100, a charge of 120 and a later delivery of 50 pass through 100, -20 and 30: false for
// aExtra 0, true for 20, since -20 + 20 is not below zero. Without rows the answer is true.
bool Keszlet_Fedezet_Ellenorzes(int aCikk_Kod, double aExtra)
{
    TTervixQuery* q = Keszlet_Fedezet_Lekerdezes();
    // The shared query may still be open from the previous check, so it is closed before the
    // parameter changes.
    q->Close();
    q->ParamByName(L("cikkkod"))->SetAsInteger(aCikk_Kod);
    q->Open();
    double osszeg = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        osszeg += Fl(q, "sdb");
        if (Kerekit4(osszeg + aExtra) < 0)
            return false;
    }
    return true;
}

}  // namespace Jovo
