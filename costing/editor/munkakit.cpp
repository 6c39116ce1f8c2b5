/*
 * Edits a kit, a calculation whose components are themselves rows of munka, tied to it by rows of
 * munkakomp. The MunkaKit functions do the database work and the price arithmetic; the window
 * keeps the kit row, the component list and an in-memory summary, and calls them on the current
 * component. A change runs one path: the component's quantity is derived from the kit's, the
 * engine recalculates it by code, the list is read again and the summary is refilled.
 * MunkaKitMegnyitas loads the one shared window, shows it modally and posts what is still pending
 * in the kit row.
 */
#include "costing/editor/munkakit.h"

#include "costing/editor/munka.h"
#include "costing/engine/gyekdata_munkacalc.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPalette>
#include <QToolButton>
#include "hooks/quoteshooks.h"
#include "hooks/tagszerkesztohooks.h"

namespace MunkaKit {

// Assigned from outside and tested before the call. SzamolClick recalculates the current component
// only when this one returns true.
std::function<bool(TDataSet*, TDataSet*)> GetKalkSzazalekProc;
std::function<void(int)> KalkulaciosLapNyomtatasProc;

namespace {

// Written to both ajanlat and taska of a new component, which belongs to its kit through munkakomp
// and not through these two columns.
constexpr int NincsSajatja = -99;

using TervixRovid::Fd;
double F(TDataSet* d, const char* Nev) { return Fd(d, Nev)->AsFloat(); }

// Without a global translator the text comes back unchanged, so the labels and the stored unit and
// currency still get a value.
QString Ford(const QString& s)
{
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    return t ? t->CrossTransEx(s) : s;
}

// Writes just the two codes; mkomp_kod and mkomp_x_aktiv are left to the table's defaults. It
// opens no transaction itself, so callers that create the component row wrap both inserts in
// theirs.
void Linkeles(int KitKod, int Komponens)
{
    DefaultPgConnection()->ExecSQL(
        QStringLiteral("insert into munkakomp (mkomp_munkakod, mkomp_almunkakod) values ($1, $2)"),
        {KitKod, Komponens});
}

// trunc(x * Szorzo) / Szorzo with the safe whole number.
double Csonkit(double x, double Szorzo)
{
    // Cuts instead of rounding, so a price is not raised: 33333.339 with Szorzo 100 becomes
    // 3333333 and then 33333.33.
    return static_cast<double>(TervixUtils::BiztonsagosTrunc(x * Szorzo)) / Szorzo;
}

// The euro unit price: five decimals in installation 373, else four.
double EuroEgysegar(double Ear, double R, const TNyomdaProfil& Profil)
{
    // With Ear 123.45 and R 390 the quotient is 0.316538..., giving 0.31653 with five decimals and
    // 0.3165 with four. R must not be zero; the caller tests it.
    return Csonkit(Ear / R, Profil.EuroArOtTizedes() ? 100000 : 10000);
}

}  // namespace

// The view's site may be the scroll area itself or a widget that contains it, so both are tried.
// The result is null when neither fits, and Init then installs no event filter.
QAbstractScrollArea* ListaTerulet(TcxGridDBTableView* View)
{
    QWidget* site = View->Site();
    if (auto* s = qobject_cast<QAbstractScrollArea*>(site))
        return s;
    return site ? site->findChild<QAbstractScrollArea*>() : nullptr;
}

// Maps the summary's tipus column to a row style. Types outside 1 to 7, and type 6, get no bold,
// colour or name-only flag here.
TSorStilus OsszesitoSorStilus(int Tipus)
{
    TSorStilus s;
    s.Felkover = Tipus == 1 || Tipus == 2 || Tipus == 3 || Tipus == 4 || Tipus == 5 || Tipus == 7;
    // Type 7 is bold in the name column only; the grid's style handler reads this flag and leaves
    // the other cells of the row alone.
    s.CsakNev = Tipus == 7;
    if (Tipus == 2)
        s.Hatter = QColor(0xcc, 0xff, 0xcc);
    else if (Tipus == 4)
        s.Hatter = QPalette().color(QPalette::Inactive, QPalette::Highlight);
    // A separate chain from the background: types 2 and 4 set a background, 3 and 5 a text colour,
    // and no type sets both.
    if (Tipus == 3)
        s.Szoveg = Qt::red;
    else if (Tipus == 5)
        s.Szoveg = QColor(0x00, 0x80, 0x00);
    return s;
}

// A fixed quantity is taken as it is, otherwise mun_db counts pieces per kit. With MunDb 2 and
// KitPld 500 the component needs 1000 pieces, but with FixPld it stays 2.
double KomponensCelPld(double MunDb, bool FixPld, double KitPld)
{
    return FixPld ? MunDb : MunDb * KitPld;
}

// Brings the current component's pld in line with the kit quantity and tells whether it had to
// write. An inactive or empty data set gives false.
bool SetKomponensPld(TDataSet* Komponens, double KitPld)
{
    if (!Komponens->Active() || Komponens->IsEmpty())
        return false;
    const double cel = KomponensCelPld(F(Komponens, "mun_db"), Fd(Komponens, "mun_fixpld")->AsBoolean(), KitPld);
    // The exact comparison works because the same inputs give the same product again. An unchanged
    // quantity causes no write, but an edit already pending in the row then stays pending too.
    if (F(Komponens, "pld") == cel)
        return false;
    Komponens->Edit();
    Fd(Komponens, "pld")->SetAsFloat(cel);
    Komponens->Post();
    return true;
}

// Creates the component row and its link in one transaction and returns the new code. Kit must
// stand on the kit's row, since the size, quantity and exchange rate are copied from it.
int UjKomponens(TDataSet* Kit)
{
    TPgTransaction tr(DefaultPgConnection());
    // The condition is meant to match no row: the query is opened for its columns, and the new row
    // is appended to it.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=-1"), true,
                                                      QStringLiteral("kod"), QStringLiteral("munka_kod_seq")));
    q->SetUpdatingTable(QStringLiteral("munka"));
    q->Open();
    q->Append();
    Fd(q.get(), "ajanlat")->SetAsInteger(NincsSajatja);
    Fd(q.get(), "taska")->SetAsInteger(NincsSajatja);
    for (const char* n : {"pld", "meretx", "merety", "meretz", "fedezet", "afedezet", "fedalv", "arfolyam"})
        Fd(q.get(), n)->SetAsVariant(Fd(Kit, n)->AsVariant());
    const int partner = GetGyekData()->GetPartnerCodeFormMunka(Kit);
    TTervixPartnerData* p = partner > 0 ? TervixCommonTools::GetPartnerData(partner) : nullptr;
    // The partner's own margins count only when the partner exists and its lfed flag is set;
    // otherwise the general ones of AdmParam apply. Either branch overwrites the three margin
    // values copied from the kit.
    if (p && p->Letezik() && p->FieldByName(QStringLiteral("lfed"))->AsBoolean()) {
        Fd(q.get(), "fedezet")->SetAsFloat(p->FieldByName(QStringLiteral("fed"))->AsFloat());
        Fd(q.get(), "afedezet")->SetAsFloat(p->FieldByName(QStringLiteral("fedanyag"))->AsFloat());
        Fd(q.get(), "fedalv")->SetAsFloat(p->FieldByName(QStringLiteral("fedalv"))->AsFloat());
    } else {
        Fd(q.get(), "fedezet")->SetAsFloat(GyekDataModule::AdmParam.fedmuv);
        Fd(q.get(), "afedezet")->SetAsFloat(GyekDataModule::AdmParam.fedanyag);
        Fd(q.get(), "fedalv")->SetAsFloat(GyekDataModule::AdmParam.fedalv);
    }
    q->Post();
    // The code is read after Post and before the link is written, because the munkakomp row needs
    // it.
    const int uj = Fd(q.get(), "kod")->AsInteger();
    Linkeles(Fd(Kit, "kod")->AsInteger(), uj);
    tr.Commit();
    return uj;
}

// Copies a component with the engine's version copy and links the copy to KitKod. A negative code
// from the copy ends it with -1, with no link written and no Commit.
int KomponensMasolas(int KitKod, int KomponensKod)
{
    TPgTransaction tr(DefaultPgConnection());
    const int uj = GetGyekData()->VerzioMasolas(KomponensKod, NincsSajatja, NincsSajatja, -1, false);
    if (uj < 0)
        return -1;
    Linkeles(KitKod, uj);
    tr.Commit();
    return uj;
}

// Takes the code of the link (mkomp_kod), not of the component. The link is only switched off: the
// munka row stays, and the component drops out of the list because its query asks for
// mkomp_x_aktiv=true.
void KomponensTorles(int MkompKod)
{
    DefaultPgConnection()->ExecSQL(QStringLiteral("update munkakomp set mkomp_x_aktiv=false where mkomp_kod=$1"),
                                   {MkompKod});
}

// Packaging installations price with the rate stored in the component, the others with the general
// one of AdmParam. Datum may be null when the caller needs just the rate.
double Arfolyam(TDataSet* Komponens, const TNyomdaProfil& Profil, QDate* Datum)
{
    if (Datum)
        *Datum = GyekDataModule::AdmParam.arfolyamd;
    if (Profil.Csomagolo())
        return F(Komponens, "arfolyam");
    return GyekDataModule::AdmParam.arfolyam;
}

// The texts of the price menu, matched to its entries by position, so their order must be that of
// TKiajanlottAr. A price that would need a division by a missing rate, or by a quantity below 1,
// shows as "---"; the "EUR/pcs" entry gives a null string instead, which the popup skips.
QStringList KiajanlottArFeliratok(TDataSet* k, double R, const QDate& Datum)
{
    const double ear = F(k, "ear"), total = F(k, "total"), pld = F(k, "pld");
    const QString nincs = QStringLiteral("---");
    const QString euro = R <= 0 ? nincs : FormatFloat(QStringLiteral("# ##0.0000"), Csonkit(ear / R, 10000));
    QStringList s;
    s << FormatFloat(QStringLiteral("# ##0.00"), ear) + QLatin1Char(' ') + Ford(QStringLiteral("Ft/db"))
      << FormatFloat(QStringLiteral("# ### ##0"), total) + QLatin1Char(' ') + Ford(QStringLiteral("Ft"))
      << (pld < 1 ? nincs
                  : FormatFloat(QStringLiteral("# ##0.00"), Csonkit(total / pld * 1000, 100)) +
                        QLatin1Char(' ') + Ford(QStringLiteral("Ft/1000db")))
      << (R <= 0 ? nincs : euro + QLatin1Char(' ') + Ford(QStringLiteral("EUR/db")))
      << (R <= 0 ? QString() : euro + QStringLiteral(" EUR/pcs"))
      << (R <= 0 ? nincs
                 : FormatFloat(QStringLiteral("# ##0.00"), Csonkit(ear / R * 1000, 100)) + QLatin1Char(' ') +
                       Ford(QStringLiteral("EUR/1000db")))
      << (R <= 0 ? nincs : FormatFloat(QStringLiteral("# ##0.00"), Csonkit(total / R, 100)) + QStringLiteral(" EUR"))
      << FloatToStr(R) + QLatin1Char(' ') + Ford(QStringLiteral("Ft/EUR")) + QStringLiteral(" (") +
             Datum.toString(QStringLiteral("yy.MM.dd")) + QLatin1Char(')');
    return s;
}

// Stores the chosen price as the component's offered price: the amount, its currency, its rate and
// mostly its unit. It works from the stored ear, total and pld and recalculates nothing.
void KiajanlottArBeallitas(TDataSet* k, TKiajanlottAr Tetel, double R, const TNyomdaProfil& Profil)
{
    // The rate entry is for information; leaving before Edit keeps the row untouched.
    if (Tetel == kaArfolyam)
        return;
    const double ear = F(k, "ear"), total = F(k, "total"), pld = F(k, "pld");
    const auto kime = [&](const QString& Ertek) { Fd(k, "kime")->SetAsString(Ertek); };
    // The unit stays where the packaging installations have typed one.
    const auto alapKime = [&](const QString& Ertek) {
        if (Fd(k, "kime")->AsString().isEmpty() || !Profil.Csomagolo())
            kime(Ertek);
    };
    // Amount, currency and rate are written together so that they cannot disagree: a forint price
    // has the rate 1, a euro price the rate it was divided by.
    const auto forint = [&](double Ar) {
        Fd(k, "kitotal")->SetAsFloat(Ar);
        Fd(k, "dev")->SetAsString(Ford(QStringLiteral("Ft")));
        Fd(k, "kiarfolyam")->SetAsFloat(1);
    };
    const auto eur = [&](double Ar) {
        Fd(k, "kitotal")->SetAsFloat(Ar);
        Fd(k, "dev")->SetAsString(QStringLiteral("EUR"));
        Fd(k, "kiarfolyam")->SetAsFloat(R);
    };
    k->Edit();
    switch (Tetel) {
    case kaEgysegar:
        forint(ear);
        alapKime(Ford(QStringLiteral("db")));
        break;
    case kaTotal:
        forint(total);
        // A price for the whole quantity has no unit, so an earlier one is cleared, in packaging
        // installations as well.
        kime(QString());
        break;
    case kaEzres:
        // The total is spread over the quantity: 100000 for 3000 pieces gives 33333.33 per 1000.
        // Below one piece no field is changed, though the row is still posted.
        if (pld >= 1) {
            forint(Csonkit(total / pld * 1000, 100));
            kime(QStringLiteral("1000db"));
        }
        break;
    case kaEuroEgysegar:
    case kaEuroPcs:
        if (R > 0) {
            eur(EuroEgysegar(ear, R, Profil));
            if (Tetel == kaEuroPcs)
                kime(QStringLiteral("pcs"));
            else
                alapKime(QStringLiteral("db"));
        }
        break;
    case kaEuroEzres:
        if (R > 0) {
            eur(Csonkit(ear / R * 1000, 100));
            kime(QStringLiteral("1000db"));
        }
        break;
    case kaEuroTotal:
        if (R > 0) {
            eur(Csonkit(total / R, 100));
            kime(QString());
        }
        break;
    default:
        break;
    }
    k->Post();
}

}  // namespace MunkaKit

// ---- the window

TMunkaKitForm::TMunkaKitForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Munka = CreateTervixQuery(this, QStringLiteral("select * from munka where kod=:kod"), true, QStringLiteral("kod"),
                              QStringLiteral("munka_kod_seq"));
    Munka->setObjectName(QStringLiteral("Munka"));
    Munka->SetUpdatingTable(QStringLiteral("munka"));
    MunkaSource = new TDataSource(this);
    MunkaSource->setObjectName(QStringLiteral("MunkaSource"));
    MunkaSource->SetDataSet(Munka);
    // Joins each component with its link, so a row carries both kod (the component) and mkomp_kod
    // (the link). Sorting by the link's code keeps the order steady while quantities and prices
    // change.
    Komponensek = CreateTervixQuery(
        this,
        QStringLiteral("select munka.*, munkakomp.* from munka inner join munkakomp on "
                       "munka.kod=munkakomp.mkomp_almunkakod where mkomp_munkakod=:kod and mkomp_x_aktiv=true "
                       "order by mkomp_kod"),
        true, QStringLiteral("kod"), QStringLiteral("munka_kod_seq"));
    Komponensek->setObjectName(QStringLiteral("Komponensek"));
    // Only munka is written back through this query; the link columns are there to be read.
    Komponensek->SetUpdatingTable(QStringLiteral("munka"));
    // Every stored column but kiosszes, which the job's calculated fields
    // compute (kitotal times pld) under the same name.
    GyekDataModule::AddMunkaOszlopokEsMezok(Komponensek, Komponensek);
    KomponensSource = new TDataSource(this);
    KomponensSource->setObjectName(QStringLiteral("KomponensSource"));
    KomponensSource->SetDataSet(Komponensek);
    // Lives in memory and is refilled from the current component. The grid hides tipus and
    // csoport, but the row styles depend on tipus.
    Osszesito = new TClientDataSet(this);
    Osszesito->setObjectName(QStringLiteral("Osszesito"));
    Osszesito->FieldDefs().Add(QStringLiteral("nev"), ftString, 100);
    Osszesito->FieldDefs().Add(QStringLiteral("total"), ftFloat);
    Osszesito->FieldDefs().Add(QStringLiteral("ear"), ftFloat);
    Osszesito->FieldDefs().Add(QStringLiteral("tipus"), ftInteger);
    Osszesito->FieldDefs().Add(QStringLiteral("csoport"), ftInteger);
    Osszesito->FieldDefs().Add(QStringLiteral("szoveg"), ftString, 250);
    Osszesito->CreateDataSet();
    static_cast<TNumericField*>(Osszesito->FieldByName(QStringLiteral("total")))
        ->SetDisplayFormat(QStringLiteral("# ### ##0"));
    static_cast<TNumericField*>(Osszesito->FieldByName(QStringLiteral("ear")))
        ->SetDisplayFormat(QStringLiteral("# ##0.00##"));
    OsszesitoSource = new TDataSource(this);
    OsszesitoSource->setObjectName(QStringLiteral("OsszesitoSource"));
    OsszesitoSource->SetDataSet(Osszesito);
    // Comes last because the grid views are bound to the data sources made above.
    Init();
}

TMunkaKitForm::~TMunkaKitForm() = default;

// Builds the window once: the cost list's frame, the two grids, the price menu and the handlers.
void TMunkaKitForm::Init()
{
    setupUi(this);
    // The cost-list frame is optional. Without the hook FKtgLista stays null, so its users test
    // both the pointer and the function they call; the change callback passed here does nothing.
    if (TagSzerkesztoHooks.KtgListaFrameLetrehozasProc)
        FKtgLista =
            std::make_unique<Munka::TMunkaKtgLista>(TagSzerkesztoHooks.KtgListaFrameLetrehozasProc(MunkaKtg, [] {}));

    const TGridColumns tvKomponensekOszlopok = {
        {"cim", "Megnevezés"},
        {"meretx", "X"},
        {"merety", "Y"},
        {"meretz", "Z"},
        {"ear", "Komponens ár"},
        {"pld", "Mennyiség"},
    };
    tvKomponensek = CreateGridView(gridKomponensek, QStringLiteral("tvKomponensek"), KomponensSource, tvKomponensekOszlopok,
        {.KeyFieldNames = QStringLiteral("kod")});
    // Headerless; the type and group columns stay hidden.
    const TGridColumns tvOsszesitoOszlopok = {
        {"nev"}, {"total"}, {"ear"}, {"tipus", {}, {}, 0, false}, {"csoport", {}, {}, 0, false}, {"szoveg"}};
    tvOsszesito = CreateGridView(gridOsszesito, QStringLiteral("tvOsszesito"), OsszesitoSource, tvOsszesitoOszlopok,
                                 {.ColumnAutoWidth = true});
    tvOsszesito->OptionsView().SetHeader(false);
    // Columns are fetched by position, 0 for nev and 3 for tipus; reordering the list above needs
    // the same change here.
    TcxGridDBColumn* nevOszlop = tvOsszesito->Columns(0);
    TcxGridDBColumn* tipusOszlop = tvOsszesito->Columns(3);
    // The styles are made once and shared by all rows, because the handler below only hands out
    // pointers to them.
    for (int tipus = 1; tipus <= 7; ++tipus) {
        const MunkaKit::TSorStilus st = MunkaKit::OsszesitoSorStilus(tipus);
        auto* stilus = new TcxStyle(this);
        stilus->Color = st.Hatter;
        stilus->TextColor = st.Szoveg;
        stilus->Font = font();
        stilus->Font.setBold(st.Felkover);
        stilus->HasFont = st.Felkover;
        FSorStilusok[tipus] = stilus;
    }
    tvOsszesito->OnGetContentStyle = [this, nevOszlop, tipusOszlop](TcxGridDBTableView*,
                                                                    const TcxCustomGridRecord& ARecord,
                                                                    TcxGridDBColumn* AItem, TcxStyle*& AStyle) {
        if (!ARecord.IsData())
            return;
        const int t = ARecord.Values(tipusOszlop->Index()).toInt();
        // The range test must come before the array access, since tipus is filled in by a hook.
        // For type 7 cells outside the name column keep the default style.
        if (t < 1 || t > 7 || !FSorStilusok[t] || (MunkaKit::OsszesitoSorStilus(t).CsakNev && AItem != nevOszlop))
            return;
        AStyle = FSorStilusok[t];
    };

    tvKomponensek->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                           Qt::KeyboardModifiers, bool&) { ModositasClick(); };
    // A double click on the empty list adds the first component.
    if (QAbstractScrollArea* lista = MunkaKit::ListaTerulet(tvKomponensek))
        lista->viewport()->installEventFilter(this);

    pmKiajanlottAr = new QMenu(this);
    // The action's position equals its enum value; KiajanlottArPopup relies on this when it puts
    // the texts on by index.
    for (int i = 0; i < MunkaKit::kaDarab; ++i) {
        QAction* a = pmKiajanlottAr->addAction(QString());
        const auto tetel = static_cast<MunkaKit::TKiajanlottAr>(i);
        connect(a, &QAction::triggered, this, [this, tetel] { KiajanlottArClick(tetel); });
    }
    pmKiajanlottAr->actions().last()->setEnabled(false);
    btnKiajanlottAr->setMenu(pmKiajanlottAr);
    // The texts depend on the current component and the rate, so they are made anew at each
    // opening.
    connect(pmKiajanlottAr, &QMenu::aboutToShow, this, [this] { KiajanlottArPopup(); });

    edPld->OnEnter = [this](QObject*) { PldEnter(); };
    edPld->OnExit = [this](QObject*) { PldExit(); };
    connect(btnUjKomponens, &QPushButton::clicked, this, [this] { UjKomponensClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnSzamol, &QPushButton::clicked, this, [this] { SzamolClick(); });
    connect(btnKalklap, &QPushButton::clicked, this, [this] { KalklapClick(); });
    btnBezaras->SetModalResult(mrOk);
}

// With components in the list the double click goes on to the base class, and the grid's own cell
// handler opens the current one for editing.
bool TMunkaKitForm::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick && Komponensek->Active() && Komponensek->IsEmpty()) {
        UjKomponensClick();
        return true;
    }
    return TTervixDevExForm::eventFilter(watched, e);
}

bool TMunkaKitForm::VanKomponens() const
{
    return Komponensek->Active() && !Komponensek->IsEmpty();
}

// The kit row must be read first: the component query takes its code from it, and Szerkesztheto
// reads its lezart flag. When the calculation is not found, a message is shown and the result is
// false.
bool TMunkaKitForm::Betoltes(int Kod)
{
    if (!TervixQuery::ReopenByParam(Munka, QStringLiteral("kod"), Kod, true)) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A kalkuláció nem található!"));
        return false;
    }
    KomponensekUjranyitasa(-1);
    OsszesitoFeltoltes();
    MunkaKtg->setEnabled(Szerkesztheto());
    if (FKtgLista && FKtgLista->Setenabled2)
        FKtgLista->Setenabled2(Kod, Szerkesztheto());
    return true;
}

void TMunkaKitForm::KtgListaBezaras()
{
    if (FKtgLista && FKtgLista->KtgFrameOff)
        FKtgLista->KtgFrameOff();
}

// From a job bag the kit is editable even when closed; in the other contexts it must be open and
// the user must have the permission.
bool TMunkaKitForm::Szerkesztheto() const
{
    if (MunkaFormMod == mfmTaska)
        return true;
    return !Munka->FieldByName(QStringLiteral("lezart"))->AsBoolean() && TervixJogok::VanJogosultsag(7);
}

// Reads the list again and goes to the component Kod; a negative Kod keeps the current one.
void TMunkaKitForm::KomponensekUjranyitasa(int Kod)
{
    // The current code has to be taken before the reopening, which loses the position. It stays -1
    // when the list is not open yet or is empty.
    const int kod = Kod >= 0 ? Kod : (VanKomponens() ? Komponensek->FieldByName(QStringLiteral("kod"))->AsInteger() : -1);
    TervixQuery::ReopenByParam(Komponensek, QStringLiteral("kod"), Munka->FieldByName(QStringLiteral("kod"))->AsInteger(),
                               true);
    if (kod >= 0)
        Komponensek->Locate(QStringLiteral("kod"), kod);
}

// Emptied first, so without a current component or without the hook no rows of the previous one
// remain.
void TMunkaKitForm::OsszesitoFeltoltes()
{
    Osszesito->EmptyDataSet();
    if (QuotesHooks.KalkOsszesitoFeltoltesProc && VanKomponens())
        QuotesHooks.KalkOsszesitoFeltoltesProc(Osszesito, Komponensek);
}

void TMunkaKitForm::SetKomponensPld()
{
    MunkaKit::SetKomponensPld(Komponensek, Munka->FieldByName(QStringLiteral("pld"))->AsFloat());
}

// Brings the current component up to date after a change of it or of the kit quantity. PldExit
// calls it once per component, so it must leave the list on the same one.
void TMunkaKitForm::RefreshKomp()
{
    if (!VanKomponens())
        return;
    SetKomponensPld();
    // The engine gets only the code and cannot see an edit pending in this data set. Setting the
    // quantity posts just when the quantity differs, so other pending changes are stored here.
    if (Komponensek->State() != dsBrowse)
        Komponensek->Post();
    GetGyekData()->Szamol(Komponensek->FieldByName(QStringLiteral("kod"))->AsInteger());
    KomponensekUjranyitasa(-1);
    OsszesitoFeltoltes();
}

// Remembers the quantity, so that leaving the field unchanged does not recalculate the whole kit.
void TMunkaKitForm::PldEnter()
{
    oldpld = Munka->FieldByName(QStringLiteral("pld"))->AsFloat();
}

// A new kit quantity is posted and carried to the components one by one. When pld goes from 1000
// to 2000, a component with mun_db 2 goes from 2000 to 4000 and is recalculated, while one with a
// fixed quantity keeps it.
void TMunkaKitForm::PldExit()
{
    if (Munka->FieldByName(QStringLiteral("pld"))->AsFloat() == oldpld)
        return;
    if (Munka->State() != dsBrowse)
        Munka->Post();
    if (!VanKomponens())
        return;
    TWaitCursor homokora;
    const int aktualis = Komponensek->FieldByName(QStringLiteral("kod"))->AsInteger();
    {
        // Keeps the grid from following the walk through the list; the block ends before the
        // user's own component is looked up again.
        TDisableControls tiltas(Komponensek);
        for (Komponensek->First(); !Komponensek->Eof(); Komponensek->Next()) {
            const int kod = Komponensek->FieldByName(QStringLiteral("kod"))->AsInteger();
            RefreshKomp();
            // RefreshKomp reopens the query under the loop, so the place is found again by code
            // before Next moves on.
            Komponensek->Locate(QStringLiteral("kod"), kod);
        }
    }
    Komponensek->Locate(QStringLiteral("kod"), aktualis);
    OsszesitoFeltoltes();
}

// The component and its link are committed before the editor opens, so the component stays however
// the editor is closed.
void TMunkaKitForm::UjKomponensClick()
{
    if (Munka->State() != dsBrowse)
        Munka->Post();
    const int uj = MunkaKit::UjKomponens(Munka);
    Munka::MunkaModositas(uj, windowTitle(), MunkaFormMod, EzLegyenATaskaDataSet);
    GetGyekData()->Szamol(uj);
    // The new component must be the current one before RefreshKomp, which works on the current row
    // and sets the quantity from the kit.
    KomponensekUjranyitasa(uj);
    RefreshKomp();
}

void TMunkaKitForm::ModositasClick()
{
    if (!VanKomponens())
        return;
    // The quantity is settled before the editor opens, so that it reads the row with the pld that
    // belongs to the present kit.
    SetKomponensPld();
    Munka::MunkaModositas(Komponensek->FieldByName(QStringLiteral("kod"))->AsInteger(), windowTitle(), MunkaFormMod,
                          EzLegyenATaskaDataSet);
    RefreshKomp();
}

void TMunkaKitForm::TorlesClick()
{
    if (!VanKomponens() || !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Valóban törli a komponenst?")))
        return;
    // The link's code is passed here; kod would be the component's and would switch off another
    // link or none.
    MunkaKit::KomponensTorles(Komponensek->FieldByName(QStringLiteral("mkomp_kod"))->AsInteger());
    KomponensekUjranyitasa(-1);
    OsszesitoFeltoltes();
}

void TMunkaKitForm::MasolasClick()
{
    if (!VanKomponens())
        return;
    const int uj = MunkaKit::KomponensMasolas(Munka->FieldByName(QStringLiteral("kod"))->AsInteger(),
                                              Komponensek->FieldByName(QStringLiteral("kod"))->AsInteger());
    // The list is left as it is when the copy gave no new code.
    if (uj >= 0)
        KomponensekUjranyitasa(uj);
}

void TMunkaKitForm::SzamolClick()
{
    if (!VanKomponens())
        return;
    TervixNaplo::Naploz(QStringLiteral("Munka mentése."));
    if (Munka->State() != dsBrowse)
        Munka->Post();
    TervixNaplo::Naploz(QStringLiteral("Százalékok bekérése."));
    // Without the hook, or when it returns false, nothing is recalculated, but the kit row has
    // already been posted.
    if (MunkaKit::GetKalkSzazalekProc && MunkaKit::GetKalkSzazalekProc(Komponensek, Osszesito))
        RefreshKomp();
}

// Quantity and calculation are refreshed before printing, because the printing procedure gets only
// the code.
void TMunkaKitForm::KalklapClick()
{
    if (!VanKomponens())
        return;
    SetKomponensPld();
    const int kod = Komponensek->FieldByName(QStringLiteral("kod"))->AsInteger();
    GetGyekData()->Szamol(kod);
    if (MunkaKit::KalkulaciosLapNyomtatasProc)
        MunkaKit::KalkulaciosLapNyomtatasProc(kod);
}

void TMunkaKitForm::KiajanlottArPopup()
{
    if (!VanKomponens())
        return;
    QDate datum;
    const double r = MunkaKit::Arfolyam(Komponensek, TNyomdaProfil::Aktualis(), &datum);
    const QStringList feliratok = MunkaKit::KiajanlottArFeliratok(Komponensek, r, datum);
    const QList<QAction*> a = pmKiajanlottAr->actions();
    // A null text leaves the entry's earlier label in place, and the smaller of the two counts
    // limits the loop.
    for (int i = 0; i < a.size() && i < feliratok.size(); ++i)
        if (!feliratok[i].isNull())
            a[i]->setText(feliratok[i]);
}

void TMunkaKitForm::KiajanlottArClick(MunkaKit::TKiajanlottAr Tetel)
{
    if (!VanKomponens())
        return;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    MunkaKit::KiajanlottArBeallitas(Komponensek, Tetel, MunkaKit::Arfolyam(Komponensek, p), p);
}

namespace MunkaKit {

// False means the calculation was not found and the window was not shown.
bool MunkaKitMegnyitas(int Kod, const QString& Caption, TMunkaFormMod Mod, TDataSet* Taska)
{
    // One window serves the openings; the guarded pointer turns null if the window is destroyed,
    // and the next call then makes a new one.
    static QPointer<TMunkaKitForm> Ablak;
    if (!Ablak) {
        Ablak = CreateForm<TMunkaKitForm>(nullptr);
        Application()->OwnForm(Ablak);
    }
    // Context and job-bag data set are set before loading, because Betoltes decides by the context
    // whether the kit can be edited.
    Ablak->MunkaFormMod = Mod;
    Ablak->EzLegyenATaskaDataSet = Taska;
    if (!Caption.isEmpty())
        Ablak->SetCaption(Caption);
    if (!Ablak->Betoltes(Kod))
        return false;
    Ablak->ShowModal();
    Ablak->KtgListaBezaras();
    // The modal result is not looked at, so a pending edit of the kit row is stored however the
    // window was closed.
    if (Ablak->Munka->State() != dsBrowse)
        Ablak->Munka->Post();
    return true;
}

}  // namespace MunkaKit
