/*
 * Links the program to the paper merchant: it keeps one sign-in for the run, translates article
 * numbers, asks the merchant for price, date and stock, and shows the result in a window. The
 * queries build a short-lived client, which PapyrusKezeloBeallitas fills from the shared FLogin
 * and FPassword, signing in first if either is empty. Functions taking an own article code
 * translate it through idegencikk and hand over to their counterparts taking a merchant number.
 * The window must go through Megnyitas before FillArak, because FillArak works from the article
 * number and quantity that Megnyitas stores.
 */
#include "purchasing/merchant/papyruscikkinfov40.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "partners/nevek.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "purchasing/merchant/papyrus40_funkciok.h"
#include "purchasing/merchant/papyruspass.h"
#include "purchasing/merchant/vndcikklista.h"
#include "purchasing/orders/jovo.h"
#include "stock/items/register/hist.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <cmath>

namespace PapyrusCikkInfoV40 {

namespace {

using TervixRovid::CRLF;
const QString Megszakitva = QStringLiteral("A Papyrus bejelentkezés megszakításra került!");

// The sign-in of the program run.
QString FLogin, FPassword;

// The merchant's article data labels: name; caption; type.
const char* const SkuMezok[] = {
    "vndcl_cikkszam; Cikkszám; str",
    "vndcl_nev; Megnevezés; str",
    "vndcl_csomag; Legkisebb rendelhető mennyiség; float",
    "vndcl_me; Alap egység; str",
    "vndcl_x; Ív szélesség (mm); float",
    "vndcl_y; Ív hossza (mm); float",
    "vndcl_kategnev; Termék kategória csoport; str",
    "vndcl_suly; Felülettömeg (g/m2); float",
    "vndcl_raklap; Raklap; str",
};

// A configured client for the address (the default one for 0).
void Kezelo(TPapyrus40_Kezelo& k, int SzallitasiCimId)
{
    // SzallitasiCimID turns the caller's address into the id the client gets, so callers here can
    // pass 0 without knowing the default.
    PapyrusKezeloBeallitas(&k, Papyrus40_Funkciok::SzallitasiCimID(SzallitasiCimId));
}

}  // namespace

// Joins the merchant to the idegencikk rows: both translations and the window's article query
// filter on this code. A missing option, or a text that is not a whole number, gives 0.
int PapyrusPartnerKod()
{
    return GlobalOpcioTabla()->ReadText(QStringLiteral("Papyrus.PartnerKod"), QStringLiteral("0")).trimmed().toInt();
}

// --- Sign-in ----------------------------------------------------------------------------------

bool TesztUzemmod()
{
    // The answer steers two things that must agree: whether PapyrusBejelentkezes may take the test
    // account, and the test flag the client gets in PapyrusKezeloBeallitas.
    return TervixCommonTools::IsTesztKapcsolo(QStringLiteral("/papyrus_teszt"))
           && !TervixCommonTools::IsTesztKapcsolo(QStringLiteral("/papyrus_elesteszt"));
}

// Outside test mode this does nothing, so a live sign-in cannot be overwritten from here. In test
// mode the installation's test account is loaded first, then each non-empty argument replaces its
// own half; passing only a login keeps the installation's test password.
void TesztFiokBeallitas(const QString& Login, const QString& Password)
{
    if (!TesztUzemmod())
        return;
    FLogin = PapyrusTelepitesiBeallitasok().TesztFelhasznalo;
    FPassword = PapyrusTelepitesiBeallitasok().TesztJelszo;
    if (!Login.isEmpty())
        FLogin = Login;
    if (!Password.isEmpty())
        FPassword = Password;
}

// The login stays. As the password is now empty, the next PapyrusKezeloBeallitas runs the sign-in
// again before it sets up a client.
void JelszoTorles()
{
    FPassword.clear();
}

QString BejelentkezettFelhasznalo()
{
    return FLogin;
}

void BejelentkezesTorles()
{
    FLogin.clear();
    FPassword.clear();
}

// Fills FLogin and FPassword or throws; a normal return from the dialog branch means the user
// confirmed. The test account is taken silently only while no login is remembered, so after
// JelszoTorles the dialog opens in test mode too.
void PapyrusBejelentkezes()
{
    if (FLogin.isEmpty() && TesztUzemmod()) {
        TesztFiokBeallitas(QString(), QString());
        return;
    }
    // The last user name from the local ini goes into FLogin before the dialog opens, so
    // BejelentkezettFelhasznalo already returns it while the user is being asked.
    if (FLogin.isEmpty())
        FLogin = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni()->ReadString(
            QStringLiteral("LogIn"), QStringLiteral("PapyrusUsername"), QString());
    // The dialog fills local variables, and the shared pair is replaced only after it was
    // confirmed. Cancelling therefore leaves the remembered password as it was.
    QString login, password;
    if (!PapyrusPass::PapyrusBelepesiAdatok(login, password))
        throw Exception(Megszakitva);
    FLogin = login;
    FPassword = password;
}

// Each client passes through here before its first call. SzallitasiCimId is used as given, with no
// replacement for 0; that is done by the local helper Kezelo. A cancelled sign-in throws before
// the client has been touched.
void PapyrusKezeloBeallitas(TPapyrus40_Kezelo* Kezelo, int SzallitasiCimId)
{
    TervixNaplo::Naploz(QStringLiteral("Papyrus objektum beállítása."));
    if (FLogin.isEmpty() || FPassword.isEmpty())
        PapyrusBejelentkezes();
    Kezelo->SetLoginName(FLogin);
    Kezelo->SetPassword(FPassword);
    Kezelo->SetDeliveryAddressId(QString::number(SzallitasiCimId));
    // Must come before the log lines below, which read the flag back from the client and choose
    // the logged URL by it.
    Kezelo->SetTest(TesztUzemmod());
    TervixNaplo::Naploz(QStringLiteral("Teszt üzemmód: ") + kxsystools::BoolToYesNo(Kezelo->Test()));
    Kezelo->SetLogDir(TervixNaplo::NaploMappa());
    // Only the address id and the URL are handed to the log; login and password are left out.
    TervixNaplo::NaplozKodoltAdattal(QStringLiteral("Paraméterek:"),
                                     QStringLiteral("Szállítási cím ID: ") + QString::number(SzallitasiCimId) + CRLF
                                         + QStringLiteral("URL: ") + Kezelo->GetURLEx(Kezelo->Test()) + CRLF);
}

// --- Own and merchant articles ------------------------------------------------------------------

void PapyrusCikkszam(int CikkKod, QString& PapyrusCikkszam)
{
    PapyrusCikkszam.clear();
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, QStringLiteral("select * from idegencikk where partner = :ceg and cikk = :cikk")));
    q->ParamByName(QStringLiteral("ceg"))->SetAsInteger(PapyrusPartnerKod());
    q->ParamByName(QStringLiteral("cikk"))->SetAsInteger(CikkKod);
    q->Open();
    if (!q->IsEmpty())
        PapyrusCikkszam = q->FieldByName(QStringLiteral("cikkszam"))->AsString().trimmed();
    if (PapyrusCikkszam.isEmpty())
        throw Exception(Format(QStringLiteral("A cikkhez (kód: %d) nem tartozik Papyrus cikk!"), {CikkKod}));
}

// The reverse of PapyrusCikkszam: merchant number to own code. The number is compared as passed,
// without trimming, and a missing link throws instead of returning 0.
int SajatCikkKod(const QString& PapyrusCikkszam)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from idegencikk where partner = :ceg and cikkszam = :cikkszam")));
    q->ParamByName(QStringLiteral("ceg"))->SetAsInteger(PapyrusPartnerKod());
    q->ParamByName(QStringLiteral("cikkszam"))->SetAsString(PapyrusCikkszam);
    q->Open();
    if (q->IsEmpty())
        throw Exception(
            Format(QStringLiteral("A Papyrus cikkhez (cikkszám: %s) nem tartozik Tervix cikk!"), {PapyrusCikkszam}));
    return q->FieldByName(QStringLiteral("cikk"))->AsInteger();
}

// --- Availability -----------------------------------------------------------------------------------

void PapyrusCikkSzallitasiInfo(int SzallitasiCimId, const QString& PapyrusCikkszam, int Mennyiseg, TDateTime& Datum,
                               QString& Deviza, double& Ar)
{
    Datum = 0;
    Deviza.clear();
    Ar = 0;
    TPapyrus40_Kezelo k;
    Kezelo(k, SzallitasiCimId);
    QString errors;
    QList<double> prices;
    QStringList currencies;
    QList<TDateTime> dates;
    // The client works with parallel lists, so the single article and its quantity go in as lists
    // of one and the answer is read at index 0.
    const bool ok = k.GetAtpPricesForArticles({PapyrusCikkszam}, {Mennyiseg}, errors, prices, currencies, dates);
    if (!errors.isEmpty() || !ok) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Papyrus cikk szállítási info lekérdezési hiba:") + CRLF
                                               + errors);
        return;
    }
    // An answer without prices is no error here: the outputs keep the zeros set at the start.
    // value(0) also covers a date or currency list that is shorter than the price list.
    if (!prices.isEmpty()) {
        Datum = dates.value(0);
        Ar = prices.at(0);
        Deviza = currencies.value(0);
    }
}

void CikkSzallitasiInfo(int SzallitasiCimId, int CikkKod, int Mennyiseg, TDateTime& Datum, QString& Deviza, double& Ar)
{
    QString szam;
    PapyrusCikkszam(CikkKod, szam);
    PapyrusCikkSzallitasiInfo(SzallitasiCimId, szam, Mennyiseg, Datum, Deviza, Ar);
}

// Asks for all the numbers in one call. Callers match Keszletek to PapyrusCikkszamok by position.
// Any error text throws, even if the client reported success.
void PapyrusCikkekRaktarInfo(int SzallitasiCimId, const QStringList& PapyrusCikkszamok, QList<int>& Keszletek)
{
    Keszletek.clear();
    TPapyrus40_Kezelo k;
    Kezelo(k, SzallitasiCimId);
    QString errors;
    const bool ok = k.GetStockForArticles(PapyrusCikkszamok, errors, false, Keszletek);
    if (!errors.isEmpty() || !ok)
        throw Exception(QStringLiteral("Papyrus cikk raktár info lekérdezési hiba:") + CRLF + errors);
}

void PapyrusCikkRaktarInfo(int SzallitasiCimId, const QString& PapyrusCikkszam, int& Keszlet)
{
    QList<int> k;
    PapyrusCikkekRaktarInfo(SzallitasiCimId, {PapyrusCikkszam}, k);
    // An empty answer list gives 0, so here 0 can mean either no stock or no figure.
    Keszlet = k.value(0);
}

void CikkRaktarInfo(int SzallitasiCimId, int CikkKod, int& Keszlet)
{
    QString szam;
    PapyrusCikkszam(CikkKod, szam);
    PapyrusCikkRaktarInfo(SzallitasiCimId, szam, Keszlet);
}

// Works in two passes: the first collects the article numbers, the second writes the stock, so the
// merchant is asked once however many rows there are. The dataset's cursor is moved and ends on
// the first row. A failed query throws before any row is edited.
void KeszletMezoFeltoltes(int SzallitasiCimId, TDataSet* DataSet, const QString& CikkszamMezo, const QString& KeszletMezo)
{
    if (!DataSet->Active() || DataSet->IsEmpty())
        return;
    QStringList szamok;
    DataSet->First();
    while (!DataSet->Eof()) {
        szamok << DataSet->FieldByName(CikkszamMezo)->AsString();
        DataSet->Next();
    }
    QList<int> keszletek;
    PapyrusCikkekRaktarInfo(SzallitasiCimId, szamok, keszletek);
    DataSet->First();
    while (!DataSet->Eof()) {
        DataSet->Edit();
        // Cleared first, so a row without a figure ends up empty instead of keeping an old stock
        // or showing 0.
        DataSet->FieldByName(KeszletMezo)->Clear();
        // Finds the first position of the number. With the numbers A, B, A the third row takes
        // index 0, the same stock as the first row.
        const qsizetype i = szamok.indexOf(DataSet->FieldByName(CikkszamMezo)->AsString());
        if (i >= 0 && i < keszletek.size())
            DataSet->FieldByName(KeszletMezo)->SetAsInteger(keszletek.at(i));
        DataSet->Post();
        DataSet->Next();
    }
    DataSet->First();
}

// The result is carried by Uzenet alone: empty means no objection was found. Exceptions, such as a
// missing article link or a cancelled sign-in, are turned into that text too, so the caller needs
// no handler of its own for them. The check stops at the first late row and leaves the cursor
// there, so the user sees which line is meant.
void SzallitasiHataridoEllenorzes(TDataSet* DataSet, bool CsakAktualis, const QString& CikkKodMezo,
                                  const QString& MennyisegMezo, const QString& DatumMezo, QString& Uzenet)
{
    Uzenet.clear();
    try {
        if (!DataSet->Active() || DataSet->IsEmpty()) {
            Uzenet = QStringLiteral("A rendelés tételek száma 0!");
            return;
        }
        // With CsakAktualis the cursor must not move, because the row it stands on is the one to
        // check; the loop then returns after a single pass.
        if (!CsakAktualis)
            DataSet->First();
        while (!DataSet->Eof()) {
            const int kod = DataSet->FieldByName(CikkKodMezo)->AsInteger();
            // The merchant takes whole quantities. Under the default rounding mode halves go to
            // the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
            const int menny = int(std::nearbyint(DataSet->FieldByName(MennyisegMezo)->AsFloat()));
            const TDateTime kert = DataSet->FieldByName(DatumMezo)->AsDateTime();
            TDateTime datum = 0;
            QString deviza;
            double ar = 0;
            CikkSzallitasiInfo(0, kod, menny, datum, deviza, ar);
            if (datum > kert) {
                Uzenet = QStringLiteral("A szállítási határidő nem tartható ennél a tételnél. Legközelebbi dátum:") + CRLF
                         + DateTimeToStr(datum);
                return;
            }
            if (CsakAktualis)
                return;
            DataSet->Next();
        }
    } catch (const Exception& e) {
        Uzenet = e.Message();
    }
}

// --- Field labels -------------------------------------------------------------------------------------

TSkuFieldDef SkuMezoDefBeolvasas(const QString& Line)
{
    TSkuFieldDef d;
    if (Line.trimmed().isEmpty())
        return d;
    const QStringList parts = Line.split(QLatin1Char(';'));
    d.FieldName = parts.value(0).trimmed();
    d.FieldCaption = parts.value(1).trimmed();
    d.FieldType = parts.value(2).trimmed();
    return d;
}

// Fields without an entry in SkuMezok keep their label, and entries without a field are skipped,
// so it can be used on a query that selects only some of the columns.
void SkuMezoCimkek(TFields* Fields)
{
    for (const char* line : SkuMezok) {
        const TSkuFieldDef d = SkuMezoDefBeolvasas(QString::fromUtf8(line));
        if (TField* f = Fields->FindField(d.FieldName))
            f->SetDisplayLabel(d.FieldCaption);
    }
}

// --- The window -------------------------------------------------------------------------------------

void PapyrusCikkInfoMegnyitas(const QString& PapyrusCikkszam, int KertMennyiseg, int Top, int Left)
{
    std::unique_ptr<Tfrm_PapcikkinfoV40> f(CreateForm<Tfrm_PapcikkinfoV40>(nullptr));
    f->Megnyitas(PapyrusCikkszam, KertMennyiseg, Top, Left);
    // Megnyitas hides the pages and FillArak shows them only when the price part succeeds. Showing
    // them here keeps the article data visible after a failed query as well.
    f->PageControl1->setVisible(true);
    f->FillArak();
    f->ShowModal();
}

void PapyrusCikkInfo(const QString& PapyrusCikkszam, int KertMennyiseg, int Top, int Left)
{
    PapyrusCikkInfoMegnyitas(PapyrusCikkszam, KertMennyiseg, Top, Left);
}

}  // namespace PapyrusCikkInfoV40

using PapyrusCikkInfoV40::BejelentkezesTorles;
using PapyrusCikkInfoV40::BejelentkezettFelhasznalo;
using PapyrusCikkInfoV40::CikkRaktarInfo;
using PapyrusCikkInfoV40::CikkSzallitasiInfo;
using PapyrusCikkInfoV40::JelszoTorles;
using PapyrusCikkInfoV40::KeszletMezoFeltoltes;
using PapyrusCikkInfoV40::PapyrusBejelentkezes;
using PapyrusCikkInfoV40::PapyrusCikkInfo;
using PapyrusCikkInfoV40::PapyrusCikkInfoMegnyitas;
using PapyrusCikkInfoV40::PapyrusCikkRaktarInfo;
using PapyrusCikkInfoV40::PapyrusCikkSzallitasiInfo;
using PapyrusCikkInfoV40::PapyrusCikkekRaktarInfo;
using PapyrusCikkInfoV40::PapyrusCikkszam;
using PapyrusCikkInfoV40::PapyrusKezeloBeallitas;
using PapyrusCikkInfoV40::PapyrusPartnerKod;
using PapyrusCikkInfoV40::SajatCikkKod;
using PapyrusCikkInfoV40::SkuMezoCimkek;
using PapyrusCikkInfoV40::SkuMezoDefBeolvasas;
using PapyrusCikkInfoV40::SzallitasiHataridoEllenorzes;
using PapyrusCikkInfoV40::TesztFiokBeallitas;
using PapyrusCikkInfoV40::TesztUzemmod;

// Builds the datasets, then the widgets, then the grid. Both queries are only created here;
// Megnyitas sets their parameters and opens them. The datasets are owned by the form.
Tfrm_PapcikkinfoV40::Tfrm_PapcikkinfoV40(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SQL = CreateTervixQuery(this, QStringLiteral("select cikk.* from cikk join idegencikk on idegencikk.cikk = cikk.kod\n"
                                                 "where idegencikk.partner = :papyrus and idegencikk.cikkszam = :cikkszam"));
    SQL->setObjectName(QStringLiteral("SQL"));
    PapSQL = CreateTervixQuery(
        this, QStringLiteral("select vndcl_cikkszam, vndcl_nev, vndcl_csomag, vndcl_csomagvip, vndcl_me, vndcl_x, vndcl_y,\n"
                             " vndcl_kategnev, vndcl_suly, vndcl_raklap\n"
                             "from vnd_cikklista where vndcl_cikkszam = :cikkszam"));
    PapSQL->setObjectName(QStringLiteral("PapSQL"));
    c_info = new TClientDataSet(this);
    c_info->setObjectName(QStringLiteral("c_info"));
    // An in-memory table of name and value pairs, which lets the grid show the columns of one
    // article as rows.
    c_info->FieldDefs().Add(QStringLiteral("nev"), ftString, 100);
    c_info->FieldDefs().Add(QStringLiteral("ertek"), ftString, 250);
    c_info->CreateDataSet();
    dsSQL = new TDataSource(this);
    dsSQL->setObjectName(QStringLiteral("dsSQL"));
    dsSQL->SetDataSet(SQL);
    dsInfo = new TDataSource(this);
    dsInfo->setObjectName(QStringLiteral("dsInfo"));
    dsInfo->SetDataSet(c_info);

    // Creates the widgets, so the grid view, the button connections and the first settings below
    // have to come after it.
    setupUi(this);

    const TGridColumns tvInfoOszlopok = {{"nev", "Megnevezés"}, {"ertek", "Érték"}};
    tvInfo = CreateGridView(gridInfo, QStringLiteral("tvInfo"), dsInfo, tvInfoOszlopok,
        {.GroupByBox = true, .KeyFieldNames = QStringLiteral("nev"), .ColumnPrefix = QStringLiteral("col_")});
    tvInfo->OptionsView().SetGroupByBox(false);

    connect(b_frissites, &QPushButton::clicked, this, [this] { b_frissitesClick(); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { BitBtn9Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Close(); });

    mem_arinfo->clear();
    mem_arinfo->setVisible(false);
    PageControl1->setCurrentWidget(tsAlap);
}

Tfrm_PapcikkinfoV40::~Tfrm_PapcikkinfoV40() = default;

// Prepares everything that needs no merchant query: caption, position, both database queries, the
// information grid and the starting quantity. The article number is kept in FPapyrusCikkSzam for
// FillArak and the mail button.
void Tfrm_PapcikkinfoV40::Megnyitas(const QString& PapyrusCikkszam, int KertMennyiseg, int Top, int Left)
{
    SetCaption(Caption() + QStringLiteral(" - ") + PapyrusCikkszam);
    FPapyrusCikkSzam = PapyrusCikkszam;
    PageControl1->setCurrentWidget(tsAlap);
    // Top 0 means no position was given: the window is centred and Left is ignored.
    if (Top != 0) {
        SetPosition(poDesigned);
        move(Left, Top);
    } else {
        SetPosition(poScreenCenter);
    }

    SQL->Close();
    SQL->ParamByName(QStringLiteral("papyrus"))->SetAsInteger(PapyrusPartnerKod());
    SQL->ParamByName(QStringLiteral("cikkszam"))->SetAsString(FPapyrusCikkSzam);
    SQL->Open();
    // Both buttons open views of the own article, so they are offered only if the merchant number
    // is linked to one.
    BitBtn9->setVisible(!SQL->IsEmpty());
    BitBtn3->setVisible(!SQL->IsEmpty());
    PapSQL->Close();
    PapSQL->ParamByName(QStringLiteral("cikkszam"))->SetAsString(PapyrusCikkszam);
    PapSQL->Open();

    cikksz->setText(PapyrusCikkszam);
    PageControl1->setVisible(false);
    Ar->setText(QStringLiteral("?"));
    lab_me->clear();
    lab_mehuf->clear();
    ce_egysegar->clear();

    c_info->EmptyDataSet();
    if (!PapSQL->IsEmpty()) {
        nev->setText(PapSQL->FieldByName(QStringLiteral("vndcl_nev"))->AsString());
        lab_me->setText(PapSQL->FieldByName(QStringLiteral("vndcl_me"))->AsString());
        lab_mehuf->setText(QStringLiteral("HUF/") + PapSQL->FieldByName(QStringLiteral("vndcl_me"))->AsString());
        // Labels and boolean texts must be set before the loop below, since it copies DisplayLabel
        // and DisplayText. The label of vndcl_suly replaces the one SkuMezoCimkek has just set, so
        // it has to follow that call.
        SkuMezoCimkek(&PapSQL->Fields());
        kxdstools::SetBooleanFieldsDisplay(PapSQL, {}, QStringLiteral("igen;nem"));
        PapSQL->FieldByName(QStringLiteral("vndcl_suly"))->SetDisplayLabel(QStringLiteral("Súly"));
        // Turns the single article row on its side: the field vndcl_me, for example, becomes a row
        // with "Alap egység" in nev and the unit in ertek.
        for (int i = 0; i < PapSQL->Fields().Count(); ++i) {
            TField* f = PapSQL->Fields()[i];
            c_info->Append();
            c_info->FieldByName(QStringLiteral("nev"))->SetAsString(f->DisplayLabel());
            c_info->FieldByName(QStringLiteral("ertek"))->SetAsString(f->DisplayText());
            c_info->Post();
        }
        c_info->First();
    } else {
        nev->setText(QStringLiteral("Ismeretlen cikk!"));
    }

    l_emenny->setText(QStringLiteral("Eredetileg kért mennyiség: ") + QString::number(KertMennyiseg));
    int csomag = 0;
    if (!PapSQL->IsEmpty())
        csomag = int(PapSQL->FieldByName(VndCikkLista::Vnd_Csomag_Mezonev(VndCikkLista::PapyrusVendorKod))->AsFloat());
    // Starts from the smallest orderable quantity and raises it to the requested one if that is
    // larger. With a package of 250, a request for 100 gives 250 and a request for 600 gives 600.
    // For an unknown article the package counts as 0.
    ceMennyiseg->setValue(csomag);
    if (KertMennyiseg > 0 && KertMennyiseg > csomag)
        ceMennyiseg->setValue(KertMennyiseg);
}

// Refreshes price, date and stock for the quantity now in ceMennyiseg. All result fields are
// emptied first, so that figures of an earlier query cannot stand beside a new error. Exceptions
// end as text in m_result.
void Tfrm_PapcikkinfoV40::FillArak()
{
    m_result->clear();
    Ar->setText(QStringLiteral("?"));
    ce_egysegar->clear();
    ce_MaxKeszlet->clear();
    cxDateEdit1->SetEditValue(QVariant());
    try {
        // Throws if the merchant number has no own article, so without that link neither price nor
        // stock is asked for.
        const int kod = SajatCikkKod(FPapyrusCikkSzam);
        const int lekerve = int(std::nearbyint(ceMennyiseg->value()));
        ce_lekerve->setText(QString::number(lekerve));
        TDateTime datum = 0;
        QString deviza;
        double ar = 0;
        CikkSzallitasiInfo(0, kod, lekerve, datum, deviza, ar);
        Ar->setText(FormatFloat(QStringLiteral(",##0.0000"), ar) + QLatin1Char(' ') + deviza);
        // The price belongs to the whole quantity, hence the division: 1250 for 500 pieces shows
        // 2.50. Quantity 0 leaves the unit price empty.
        if (lekerve != 0)
            ce_egysegar->setText(FormatFloat(QStringLiteral(",##0.00"), ar / lekerve));
        if (datum != 0)
            cxDateEdit1->SetDate(DateTimeToQDate(datum));
        mem_arinfo->setPlainText(Ar->text());
        PageControl1->setVisible(true);
        PageControl1->setCurrentWidget(tsAlap);
    } catch (const Exception& e) {
        m_result->appendPlainText(e.Message());
        return;
    }
    // A block of its own, so that a failed stock query leaves the price and date already shown in
    // place.
    try {
        int keszlet = 0;
        CikkRaktarInfo(0, SajatCikkKod(FPapyrusCikkSzam), keszlet);
        ce_MaxKeszlet->setText(FormatFloat(QStringLiteral(",##0"), keszlet));
    } catch (const Exception& e) {
        m_result->setPlainText(e.Message());
    }
}

void Tfrm_PapcikkinfoV40::b_frissitesClick()
{
    Ar->setText(QStringLiteral("?"));
    FillArak();
}

void Tfrm_PapcikkinfoV40::BitBtn9Click()
{
    if (!SQL->IsEmpty())
        Hist::Cikk_Tortenet_Megnyitas(SQL->FieldByName(QStringLiteral("kod"))->AsInteger(), -1);
}

void Tfrm_PapcikkinfoV40::BitBtn3Click()
{
    if (!SQL->IsEmpty())
        Jovo::Cikk_Jovo_Megmutatas(SQL->FieldByName(QStringLiteral("kod"))->AsInteger(), 0);
}

// Writes to a contact chosen from the merchant's partner record. Cancelling the choice, or a
// contact without a row in nev, ends it quietly.
void Tfrm_PapcikkinfoV40::cxButton1Click()
{
    int kontakt = 0;
    if (!Nevek::KapcsolattartoValasztas(PapyrusPartnerKod(), kontakt, QString(), QString()))
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select nev, email from nev where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(kontakt);
    q->Open();
    if (q->IsEmpty())
        return;
    // Here nev is the window's label, filled by Megnyitas with the article name; the quoted "nev"
    // is the contact's name from the query.
    TervixUtils::MAPILevelKuldesNaplozva(FPapyrusCikkSzam + QLatin1Char(' ') + nev->text(), QString(), QString(), QString(),
                                        q->FieldByName(QStringLiteral("nev"))->AsString(),
                                        q->FieldByName(QStringLiteral("email"))->AsString(), false, nullptr, this);
}
