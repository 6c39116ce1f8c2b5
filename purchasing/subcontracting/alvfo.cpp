/*
 * Shows the orders given to subcontractors in one form that works in two ways: as a filtered list
 * over all job bags, or bound to one job bag. The order query Alvrend is the master; when its row
 * or the current tab changes, SetAlTabla reloads what the visible tab shows for that order. SetSQL
 * builds and opens the full list, while SetTaskahoz reopens the fixed query of the job-bag mode,
 * with FTaskas telling the two apart. The main actions run an editor or a copy, refresh the list
 * so that the right order is current, and then go on to the letter, its posting to the partner and
 * the dispatch rows. Those later steps read the current rows of Alvrend and Alvmeg, so the
 * refreshing and positioning before them must stay in that order.
 */
#include "purchasing/subcontracting/alvfo.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "communication/attachments/fajlok.h"
#include "communication/events/autolog.h"
#include "communication/followup/feljegyzesek.h"
#include "communication/mail/kimenoemailek.h"
#include "communication/mail/tervixemail.h"
#include "communication/messages/ujuzenet.h"
#include "framework/dmkonstansok.h"
#include "framework/dmskin.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "hooks/dispatchhooks.h"
#include "partners/nevek.h"
#include "partners/partner.h"
#include "partners/partnerlista.h"
#include "partners/taskakereses.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/styles.h"
#include "purchasing/rfq/kerolevel.h"
#include "purchasing/rfq/kerolist.h"
#include "purchasing/subcontracting/alvdiszpo.h"
#include "quotes/leker.h"
#include "purchasing/subcontracting/alvmegr.h"
#include "purchasing/subcontracting/beszallitasinfo.h"
#include "purchasing/subcontracting/bszamlalista.h"
#include "purchasing/subcontracting/elozorendeles.h"
#include "purchasing/subcontracting/ujalvdiszpo.h"
#include "purchasing/subcontracting/ujalvrend.h"
#include "ui/gridszinezopopup.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include "platform/core/utf8.h"

namespace AlvFo {

namespace {

// Writes the state and, only when the update hit a row, a log entry with the same state; an
// unknown order key thus leaves no log entry. It commits the transaction it is given, so a caller
// has to pass one opened for this step alone, as both overloads below do.
void AllapotIras(TPgTransaction& Tr, int Kod, int Allapot)
{
    if (Tr.Connection()->ExecSQL(QStringLiteral("update alvrend set allapot = $1 where kod = $2"), {Allapot, Kod}) > 0)
        TervixCommonTools::AutologBeirasAktUser(AutologTipus, Kod, Allapot);
    Tr.Commit();
}

}  // namespace

// For callers with no transaction of their own: the new state is committed by the time this
// returns.
void AlvrendAllapotBeallitas(int Kod, int Allapot)
{
    TPgTransaction tr(GlobalPgConnection.data());
    AllapotIras(tr, Kod, Allapot);
}

// For callers already inside a transaction. The commit in AllapotIras then ends just the
// savepoint, and the state becomes final when the caller commits Tr; if Tr is rolled back, the
// state change goes with it.
void AlvrendAllapotBeallitas(TPgTransaction& Tr, int Kod, int Allapot)
{
    TPgTransaction sp(Tr, TPgNesting::Savepoint);
    AllapotIras(sp, Kod, Allapot);
}

// A database error is logged, shown to the user and turned into false, so the caller has just to
// decide whether to reload. A key that matches no letter still gives true, since deleting nothing
// is not an error.
bool LevelTorles(int LevelKod)
{
    try {
        // The shipments, items and part parameters go with the letter (their
        // key references it).
        GlobalPgConnection->ExecSQL(QStringLiteral("delete from alvmegr where kod = $1"), {LevelKod});
        return true;
    } catch (const Exception& e) {
        TervixNaplo::Naploz(QStringLiteral("Megrendelés törlési hiba: ") + e.Message());
        frmTervixMsgDialog::TervixErrorMessage(e.Message());
        return false;
    }
}

// Posts the letter (300) and its order (303) to the partner's own system and stores the thread
// token on the order. False means that the partner has no usable network code and nothing was
// posted or stored. The letter is posted on each call, the order just once per network code.
bool CheckTvxConFeladas(int RendKod, int LevelKod)
{
    // The coalesce stands outside the subselect so that a missing order, a missing partner and an
    // empty code all arrive as an empty text.
    const QVariant nyomdaV = GlobalPgConnection->QueryValue(
        QStringLiteral("select coalesce((select p.qc_nyomdakod from alvrend r join partner p on p.code = r.partner"
                       " where r.kod = $1), '')"),
        {RendKod});
    // Text that is not a number becomes 0 and is refused by the next test: " 12 " gives 12, while
    // "" and "x12" give 0.
    const int nyomda = nyomdaV.toString().trimmed().toInt();
    if (nyomda <= 0)
        return false;
    std::unique_ptr<TTervixQuery> level(
        CreateTervixQuery(nullptr, QStringLiteral("select * from alvmegr where kod = :kod")));
    level->ParamByName(QStringLiteral("kod"))->SetAsInteger(LevelKod);
    level->Open();
    // The subject is made from the letter's row; if the letter no longer exists, the posting goes
    // out with an empty subject.
    const QString targy = level->IsEmpty() ? QString() : UjAlvDiszpo::AlvMegrendeles_Cim(level.get());
    const int user = TervixCommonTools::AktUserKod;
    GuiDatamodule::TvxConFeladas(nyomda, 0, LevelKod, QString(), targy, 300, user);
    QString token;
    // The token is filled in through the last argument and saved on the order, where UzenetSzal
    // later reads it to open the message thread. It is made from the order's key, so all letters
    // of one order share the thread.
    GuiDatamodule::TvxConToken(nyomda, 303, RendKod, token);
    GlobalPgConnection->ExecSQL(QStringLiteral("update alvrend set alvrend_token = $1 where kod = $2"),
                                {token, RendKod});
    // The token of "network code, 303, order" written one after the other is
    // shared by other pairs of numbers (1 and 3031, 13 and 31 ...): the
    // order's record is looked up by what it is, not by its token.
    const bool feladva = GlobalPgConnection->QueryValue(
        QStringLiteral("select exists (select 1 from tvxcon where muvelet = 303 and nyomdakod = $1 and adat = $2)"),
        {nyomda, RendKod}).toBool();
    // A second letter of the same order is posted above under its own key, but finds the 303
    // record of the first one here and does not post the order again.
    if (!feladva)
        GuiDatamodule::TvxConFeladas(nyomda, 0, RendKod, QString(), targy, 303, user);
    return true;
}

// Gives the time as a fraction of a day, the TDateTime way: "06:00" becomes 0.25 and "18:00"
// becomes 0.75. Empty or unreadable text gives 0, which is also the value of midnight, so a caller
// cannot tell the two apart by the result.
double IdoSzovegbol(const QString& Szoveg)
{
    TDateTime t = 0;
    if (Szoveg.trimmed().isEmpty() || !TryStrToTime(Szoveg.trimmed(), t))
        return 0;
    return t;
}

}  // namespace AlvFo

// ---------------------------------------------------------------- the list

namespace {

// The next open dispatch of an order, per row.
const char* const KovSzallitas =
    "(select min(szallit.datum) from szallit where szallit.rendkod=alvrend.kod and not szallit.ok) as kovszallitas";

// Fills the three calculated fields for each row of either order list, so both queries must supply
// ar, igenyelt, arfolyam and alvallapot. With a price of 2.5, 1000 ordered and a rate of 400,
// devertek is 2500 and varhatoszamla is 1000000.
void Szamitott(TDataSet* d)
{
    const double ar = d->FieldByName(L("ar"))->AsFloat(), igenyelt = d->FieldByName(L("igenyelt"))->AsFloat();
    // The name is looked up from the alias alvallapot because the full list also carries the job
    // bag's own state under the name allapot.
    d->FieldByName(L("rendallapotnev"))->SetAsString(
        dmKonstansok::AlvrendAllapotNev(d->FieldByName(L("alvallapot"))->AsInteger()));
    d->FieldByName(L("devertek"))->SetAsFloat(ar * igenyelt);
    d->FieldByName(L("varhatoszamla"))->SetAsFloat(ar * igenyelt * d->FieldByName(L("arfolyam"))->AsFloat());
}

}  // namespace

// Builds the datasets first, then the widgets, then the grids that need both, and connects the
// signals last, so that adding tabs and setting default values does not start any loading. The
// order list itself is neither given its real query nor opened here.
TAlvFoForm::TAlvFoForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // A query without rows holds the place until SetSQL or AlvFoFormLetrehozas sets the real text,
    // as the two modes select different columns.
    Alvrend = CreateTervixQuery(this, L("select 1 as kod where false"));
    Alvrend->setObjectName(L("Alvrend"));
    // The order by kod matters: the methods below call Last() to reach the letter with the highest
    // key, which is the one just made.
    Alvmeg = CreateTervixQuery(this, L("select * \nfrom alvmegr where alvrend=:kod\norder by kod"));
    Alvmeg->setObjectName(L("Alvmeg"));
    // Cancelled delivery notes are left out. The item's key is selected as id, which serves as the
    // grid's key and lets btnBeszallitasClick find the row again after a reload.
    Beszallitas = CreateTervixQuery(
        this, L("select beszallito.szam, beszallito.kelt, beszallital.nev as nev1, beszallital.me as me1, beszallital.db,"
                " beszallital.kod as id\nfrom beszallital\ninner join beszallito on beszallital.szam=beszallito.szam\n"
                "where beszallital.rendkod=:kod and beszallito.torolt = false\n"
                "order by beszallito.szam, beszallital.taska"));
    Beszallitas->setObjectName(L("dsBeszallitas"));
    // Unlike the queries around it, this one is given its key column and sequence, because
    // AlvSzallitas passes it on to receive new dispatch rows.
    TaskaDiszpo = CreateTervixQuery(this, L("select * from szallit where taskaszam=:tsz order by kod"), true, L("kod"),
                                    L("szallit_kod_seq"));
    TaskaDiszpo->setObjectName(L("TaskaDiszpo"));
    // Finished slots grey, their machine marked with a "*".
    ProgSQL = CreateTervixQuery(
        this, L("select cast((case when termel.ok then '10921638' else termel.szin end) as varchar(12)) as szin,"
                " termel.idopont, cast((case when termel.ok then '*' else '' end) || program.nev as varchar(30))"
                " as gepnev, termel.hossza_perc, termel.hints,"
                " cast((case when termel.ok then 'Kész' else 'Aktív' end) as varchar(10)) as allapot, termel.fordulat"
                " from termel inner join program on program.kod = termel.gep"
                " where termel.x_aktiv and termel.taska = :szam order by termel.idopont, termel.gep"));
    ProgSQL->setObjectName(L("ProgSQL"));
    qPartnerek = CreateTervixQuery(this, L("select code, company from partner order by company"));
    // The form owns each data source through its parent, so none of them is deleted by hand.
    const auto forras = [this](TDataSet* d, const char* n) {
        auto* r = new TDataSource(this);
        r->setObjectName(L(n));
        r->SetDataSet(d);
        return r;
    };
    dsAlvrend = forras(Alvrend, "dsAlvrend");
    dsAlvmeg = forras(Alvmeg, "dsAlvmeg");
    dsBeszallitas = forras(Beszallitas, "dsBeszallitasForras");
    dsPartnerek = forras(qPartnerek, "dsPartnerek");
    dsProgSQL = forras(ProgSQL, "dsProgSQL");
    // The widgets exist only from here on; code that touches a tab, button or edit has to come
    // after this call.
    setupUi(this);
    // Adds a tab at place Hely, or after the last one when Hely is negative. So 1 puts the notes
    // second, and the three calls with -1 line up at the end in the order they are written.
    const auto lap = [this](int Hely, const char* Nev, const QString& Cim) {
        auto* w = new QWidget(pcAlTablak);
        w->setObjectName(L(Nev));
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        pcAlTablak->insertTab(Hely < 0 ? pcAlTablak->count() : Hely, w, Cim);
        return w;
    };
    tsFeljegyzesek = lap(1, "tsFeljegyzesek", L("Feljegyzések"));
    tsProgram = lap(-1, "tsProgram", L("Termelési program"));
    tsTaskaDiszpok = lap(-1, "tsTaskaDiszpok", L("Táska diszpói"));
    tsUzenetek = lap(-1, "tsUzenetek", L("Üzenetek"));
    // The notes form starts without an order; SetAlTabla gives it the job bag and order keys when
    // its tab is shown.
    Feljegyzesek::FeljegyzesekFormLetrehozasa(FFeljegyzesekForm, -1, L("ALV"), 0, false, tsFeljegyzesek);
    // The Qt::Widget flag makes the form an ordinary child; with its window flags kept it would
    // open as a window of its own instead of filling the tab.
    FFeljegyzesekForm->setParent(tsFeljegyzesek, Qt::Widget);
    tsFeljegyzesek->layout()->addWidget(FFeljegyzesekForm);
    FFeljegyzesekForm->show();
    const auto racs = [](QWidget* Lap, const char* Nev) {
        auto* g = new TcxGrid(Lap);
        g->setObjectName(L(Nev));
        Lap->layout()->addWidget(g);
        return g;
    };
    tvProgram = CreateGridView(racs(tsProgram, "gridProgram"), L("tvProgram"), dsProgSQL,
                               {{"idopont", L("Dátum")}, {"gepnev", L("Gép")}, {"hossza_perc", L("Terv.idő")},
                                {"hints", L("Megjegyzés")}, {"allapot", L("Állapot")}, {"fordulat", L("Fordulat")}},
                               {.ReadOnly = true});
    FKiemeles = new TcxStyle(this);
    // The warning colour comes from the skin if there is one with a valid colour under that style
    // name; otherwise the fixed red below is used. Each step is tested because the skin and the
    // style may both be missing.
    TStyle* kitty = dmSkin::GlobalSkinData() ? dmSkin::GlobalSkinData()->GetStyleByName(L("styleNagyKitty")) : nullptr;
    FKiemeles->Color = kitty && kitty->Color.isValid() ? kitty->Color : QColor(255, 108, 108);
    for (TcxCustomEdit* e : std::initializer_list<TcxCustomEdit*>{edBelso, edAtadas, edHatarido})
        e->SetReadOnly(true);
    edLeiras->setHtml(L("-"));
    // Opened once for the life of the form and shared by the two partner filters through one data
    // source.
    qPartnerek->Open();
    // Both partner filters start on the register's current partner, unticked.
    const int aktualis = PartnerLista::AktualisPartner();
    for (TcxLookupComboBox* c : {cbMegrendelo, cbAlvallalkozo}) {
        c->SetListSource(dsPartnerek);
        c->SetKeyFieldNames(L("code"));
        c->SetListFieldNames(L("company"));
        if (aktualis > 0)
            c->SetEditValue(aktualis);
    }
    // The default window runs from 3 days back to 10 days ahead, but the dates take part in the
    // query only when their boxes are ticked.
    edDatumtol->SetDate(QDate::currentDate().addDays(-3));
    edDatumig->SetDate(QDate::currentDate().addDays(10));
    // SetSQL tests the position of the chosen entry, not its text, so a new entry or another order
    // here needs the same change there.
    cbAllapot->addItems({L("Mind"), L("Aktív"), L("Nyitott")});
    cbAllapot->setCurrentIndex(1);
    // The company's code is its place in the installation's company list.
    TervixCommonTools::CegComboFeltoltes(cbCeg, QString(), nullptr);
    // The combo's own positions need not match the company codes, so each entry carries its code
    // as item data, looked up by name. SetSQL reads that data and not the current index.
    for (int i = 0; i < cbCeg->count(); ++i)
        cbCeg->setItemData(i, TervixCommonTools::Nyomda.CegNevekLista.indexOf(cbCeg->itemText(i)));
    tvLevelek = CreateGridView(gridLevelek, L("tvLevelek"), dsAlvmeg,
                               {{"verzio", L("Verzió")}, {"alvceg", L("Cég")}, {"kelt", L("Kelt")},
                                {"muvelet", L("Művelet")}, {"ar", L("Ár")}, {"atadottpld", L("Átadott")},
                                {"rendeltpld", L("Rendelt")}, {"targy", L("Tárgy")}},
                               {.ReadOnly = true, .KeyFieldNames = L("kod")});
    tvBeszallitas = CreateGridView(gridBeszallitasok, L("tvBeszallitas"), dsBeszallitas,
                                   {{"szam", L("Szám")}, {"kelt", L("Kelt")}, {"nev1", L("Leírás")},
                                    {"db", L("Beszállítva")}, {"me1", L("M.e.")}},
                                   {.ReadOnly = true, .KeyFieldNames = L("id")});
    tvBeszallitas->DataController()->Summary().DefaultGroupSummaryItems().Add(L("db"), skSum);
    CreateDiszpo();
    // A null view tells SetSQL that the fields and the grid of the full list have not been built
    // yet.
    tvAlvrend = nullptr;
    // Each move to another order reloads the visible tab, including moves made by code through
    // Locate or Last.
    Alvrend->AfterScroll.AddListener([this](TDataSet*) { SetAlTabla(); });
    connect(pcAlTablak, &QTabWidget::currentChanged, this, [this] { SetAlTabla(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { SetSQL(); });
    connect(btnSzurok, &QPushButton::clicked, this, [this] { pnlSzurok->setVisible(!pnlSzurok->isVisible()); });
    connect(btnSzuroTorles, &QPushButton::clicked, this,
            [this] { Tervix_Lekerdezes_Parameter_Kezelo::SzuroPipakTorlese(pnlSzurok); });
    connect(btnSzuroCsoport, &QPushButton::clicked, this, [this] {
        Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, objectName(),
                                                                             {pnlSzurok});
    });
    connect(btnUjTerv, &QPushButton::clicked, this, [this] { UjFeladat(-2); });
    connect(btnUjFeladat, &QPushButton::clicked, this, [this] { UjFeladat(-1); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnLezaras, &QPushButton::clicked, this, [this] { btnLezarasClick(); });
    connect(btnTortenet, &QPushButton::clicked, this, [this] { btnTortenetClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { btnMasolasClick(); });
    connect(btnUjLevel, &QPushButton::clicked, this, [this] { UjLevel(false); });
    connect(btnLevelMasolas, &QPushButton::clicked, this, [this] { UjLevel(true); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { btnMegnezClick(); });
    connect(btnLevelTorles, &QPushButton::clicked, this, [this] { btnLevelTorlesClick(); });
    connect(btnDiszpora, &QPushButton::clicked, this, [this] {
        TervixNaplo::Naploz(L("Alv. diszpó gomb lenyomás kezdete."));
        AlvSzallitas();
        TervixNaplo::Naploz(L("Alv. diszpó gomb lenyomás vége."));
    });
    connect(btnBeszallitas, &QPushButton::clicked, this, [this] { btnBeszallitasClick(); });
    connect(btnKapottAjanlatbol, &QPushButton::clicked, this, [this] { btnKapottAjanlatbolClick(); });
    connect(btnUjFeladatAltalanos, &QPushButton::clicked, this, [this] { btnUjFeladatAltalanosClick(); });
    connect(btnLevelEmail, &QPushButton::clicked, this, [this] { btnLevelEmailClick(); });
    connect(btnEmail, &QPushButton::clicked, this, [this] { btnEmailClick(); });
    connect(btnUjUzenet, &QPushButton::clicked, this, [this] { btnUjUzenetClick(); });
    connect(btnAjanlatkero, &QPushButton::clicked, this, [this] { btnAjanlatkeroClick(); });
    // The mails are listed under the letter's rendkod, but only when a letter is current; without
    // one the button does nothing.
    connect(btnKimenoEmailek, &QPushButton::clicked, this, [this] {
        if (LevelKod() > 0)
            KimenoEmailek::KimenoEmailekMutatasa(L("ALV"), Alvmeg->FieldByName(L("rendkod"))->AsString().toInt());
    });
    // The attachments belong to the offer the order was made from. An order without an offer has
    // nothing to show, so 0 ends here without a message.
    connect(btnAjanlatFajlok, &QPushButton::clicked, this, [this] {
        const int ajanlat = Kod() > 0 ? Alvrend->FieldByName(L("ajanlatok_kod"))->AsInteger() : 0;
        if (ajanlat > 0)
            Fajlok::FajlokMegjelenitese(L("ARK"), ajanlat, QString::number(ajanlat), false);
    });
    connect(btnElozobol, &QPushButton::clicked, this, [this] { Elozobol(false); });
    connect(btnMasikTaskabol, &QPushButton::clicked, this, [this] { Elozobol(true); });
    connect(btnBejovoSzamlak, &QPushButton::clicked, this, [this] { btnBejovoSzamlakClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TAlvFoForm::~TAlvFoForm() = default;

// Returns 0 when the list is closed or empty, so callers can test for a positive value instead of
// checking the query. Once Alvrend is closed the key is lost, so code that reopens the list reads
// it beforehand.
int TAlvFoForm::Kod() const
{
    return Alvrend->Active() && !Alvrend->IsEmpty() ? Alvrend->FieldByName(L("kod"))->AsInteger() : 0;
}

// Returns the current letter, or 0 without one. Alvmeg follows the order just while its tab is the
// visible one, which is why the copying methods reopen it for the order they need before they rely
// on this value.
int TAlvFoForm::LevelKod() const
{
    return Alvmeg->Active() && !Alvmeg->IsEmpty() ? Alvmeg->FieldByName(L("kod"))->AsInteger() : 0;
}

// In the job-bag mode the number is the one given to SetTaskahoz, so it is known even when the bag
// has no orders and its query need not select it. In the full list it comes from the current row,
// as the rows belong to different bags.
int TAlvFoForm::TaskaKod() const
{
    if (FTaskas)
        return FTaskaszam;
    return Kod() > 0 ? Alvrend->FieldByName(L("taskakod"))->AsInteger() : 0;
}

// Sets the colours of one cell. The user's row colouring is applied first and the warnings after
// it, so a warning wins in its own cell while the rest of the row keeps the chosen colour.
void TAlvFoForm::CellaStilus(const TcxCustomGridRecord& Rekord, TcxGridDBColumn* Oszlop, TcxStyle*& Stilus)
{
    if (!Rekord.IsData())
        return;
    if (FSzinHelperO)
        FSzinHelperO->GetRowContentStyle(tvAlvrend, Rekord, Oszlop, Stilus);
    // The row colouring above works without a column; the warnings depend on the field name and
    // need one.
    if (!Oszlop)
        return;
    const QString mezo = Oszlop->DataBinding.FieldName;
    // The value is read for the record being drawn, not from Alvrend, whose current row is the
    // selected order and usually another one.
    const QVariant v = tvAlvrend->DataController()->Values(Rekord.RecordIndex(), mezo);
    if (mezo == L("kovszallitas")) {
        // kovszallitas is the earliest dispatch not yet done, so a time in the past means that one
        // is overdue. An order without open dispatches has no value here, which makes an invalid
        // date and no warning.
        const QDateTime d = v.toDateTime();
        if (d.isValid() && d < QDateTime::currentDateTime())
            Stilus = FKiemeles;
    } else if (mezo == L("igenyelt")) {
        // Quantities below one whole piece count as nothing ordered: 0.4 is cut to 0 and marked,
        // 1.2 is cut to 1 and not. An empty value is marked too.
        if (v.isNull() || std::trunc(v.toDouble()) == 0)
            Stilus = FKiemeles;
    }
}

// Runs the step that the hosting job bag may have set, and does nothing when none is set. Making,
// editing, deleting, closing and copying an order call it before their own work, so that the host
// can act before the order changes.
void TAlvFoForm::TaskaMentesEsEllenorzes()
{
    if (FTaskaMentesEsEllenorzes)
        FTaskaMentesEsEllenorzes();
}

// Binds the form to job bag Szam. It works only on a form made with Taskas true, since the
// parameter taska exists in that query alone.
void TAlvFoForm::SetTaskahoz(int Szam)
{
    FTaskaszam = Szam;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(Szam);
    Alvrend->Close();
    // Orders refer to the job bag by its textual number, so the internal number is translated
    // first; an unknown bag gives an empty text.
    Alvrend->ParamByName(L("taska"))->SetAsString(t ? t->daTaskaszam() : QString());
    Alvrend->Open();
    // The rows of the previous bag's orders are dropped here, and SetAlTabla then reopens just the
    // tab being shown.
    Beszallitas->Close();
    Alvmeg->Close();
    SetAlTabla();
}

// Builds the full list from the ticked filters, opens it and returns to the order that was
// selected before. The selected columns have to stay the same from call to call, because the
// fields and the grid are made from them on the first run; the filters change just the conditions.
void TAlvFoForm::SetSQL()
{
    // Both tables have a column allapot, so the order's state also gets the name alvallapot, which
    // stays unambiguous for Szamitott.
    QString sql = L("select coalesce(alvpartner.company, ' - - - ') as alvnev, alvrend.allapot as alvallapot,"
                    " taska.allapot as allapot, alvrend.*, taska.szam as taskakod, taska.taskaszam,"
                    " taska.partnernev, taska.cim, taska.allapotnev, taska.szallitas, taska.keszitette,"
                    " taska.taska_anyagleadasallapot, taska.taska_imprimalasallapot, taska.taska_engedelyallapot,"
                    " taska.pld as taskapld,"
                    " alvrend.alvrend_token>'' as tvxcon, ") +
                  L(KovSzallitas) + (FSzinHelperO ? L(",") + TGridSzinezes_Popup_Helper::QueryJoinMezok() : QString()) +
                  L(" from alvrend inner join v_taskak taska on taska.taskaszam=alvrend.taska"
                    " left  join partner alvpartner on alvpartner.code=alvrend.partner") +
                  (FSzinHelperO ? FSzinHelperO->QueryJoinTabla(L("alvrend"), true) : QString()) + L(" where 1=1");
    QStringList nevek;
    QVariantList ertekek;
    // Adds a condition and remembers its parameter, as the values can be bound only after the
    // finished text is in the query. The name passed here must be the one written after the colon.
    // The text starts with " and", which the "where 1=1" above makes valid for the first filter
    // too.
    const auto feltetel = [&](const char* Sql, const char* Nev, const QVariant& Ertek) {
        sql += L(Sql);
        nevek << L(Nev);
        ertekek << Ertek;
    };
    if (chkCeg->isChecked())
        feltetel(" and taska.cegkod = :ceg", "ceg", cbCeg->currentData().toInt());
    if (chkMegrendelo->isChecked())
        feltetel(" and taska.partner = :megrendelo", "megrendelo", cbMegrendelo->EditValue().toInt());
    if (chkTaskaszam->isChecked())
        feltetel(" and taska.taskaszam = :taskaszam", "taskaszam", edTaskaszam->text().trimmed());
    if (chkSzam->isChecked())
        feltetel(" and alvrend.kod = :szam", "szam", edSzam->text().trimmed().toInt());
    if (chkAlvallalkozo->isChecked())
        feltetel(" and alvrend.partner = :alvallalkozo", "alvallalkozo", cbAlvallalkozo->EditValue().toInt());
    if (chkNyitottTaskak->isChecked())
        sql += L(" and taska.allapot < 99");
    if (!chkTorolt->isChecked())
        sql += L(" and alvrend.allapot <> 90");
    // Both sides are put in lower case, so the search for an operation does not depend on
    // capitals.
    if (chkMuvelet->isChecked())
        feltetel(" and lower(alvrend.megnevezes) like :muvelet", "muvelet",
                 TervixQuery::SQLLikeMinta(edMuvelet->text().toLower(), true, true));
    // Each bound is met when either the hand-over or the deadline meets it, so the two filters
    // together find orders that span the window. With 10 to 20 March, an order handed over on 1
    // March and due on 30 March is listed: the deadline meets the lower bound and the hand-over
    // the upper one.
    if (chkDatumtol->isChecked())
        feltetel(" and ((alvrend.atadasidod >= :tol) or (alvrend.hataridod >= :tol))", "tol", edDatumtol->Date());
    if (chkDatumig->isChecked())
        feltetel(" and ((alvrend.atadasidod <= :ig) or (alvrend.hataridod <= :ig))", "ig", edDatumig->Date());
    // The state limits add to the test for deleted orders above. State 30 is missing from the
    // active entry but is in the open one; state 90 needs both the deleted box ticked and the
    // entry for all.
    if (cbAllapot->currentIndex() == 1)
        sql += L(" and alvrend.allapot < 30");
    else if (cbAllapot->currentIndex() == 2)
        sql += L(" and alvrend.allapot < 90");
    sql += L(" order by kod");
    // The key must be taken before the list is closed, because Kod() gives 0 afterwards.
    const int kod = Kod();
    // The details are closed before the master, so that hidden tabs do not keep rows of an order
    // that may drop out of the new list.
    Beszallitas->Close();
    Alvmeg->Close();
    if (FDiszpolista)
        FDiszpolista->Close();
    if (FTaskaDiszpolista)
        FTaskaDiszpolista->Close();
    Alvrend->Close();
    Alvrend->SetSQLText(sql);
    for (int i = 0; i < nevek.size(); ++i)
        Alvrend->ParamByName(nevek[i])->SetValue(ertekek[i]);
    // The colouring helper put its own join in the text above; its parameters are set here, before
    // the query is opened.
    if (FSzinHelperO)
        FSzinHelperO->SetQueryJoinParams(Alvrend);
    // Runs once, on the first query. The field list is read from the SQL text, so this has to come
    // after SetSQLText, and the calculated fields have to exist before the grid refers to them.
    // Later runs keep the same fields, view and menu.
    if (!tvAlvrend) {
        Alvrend->AddAllFields();
        Alvrend->AddCalcField(L("rendallapotnev"), DefaultFieldClass(ftString), 20);
        Alvrend->AddCalcField(L("varhatoszamla"), DefaultFieldClass(ftFloat), 0);
        Alvrend->AddCalcField(L("devertek"), DefaultFieldClass(ftFloat), 0);
        Alvrend->OnCalcFields = [](TDataSet* d) { Szamitott(d); };
        tvAlvrend = CreateGridView(
            AlvRendGrid, L("tvAlvrend"), dsAlvrend,
            {{"taskaszam", L("Táskaszám")}, {"partnernev", L("Megrendelő")}, {"cim", L("Munka címe")},
             {"allapotnev", L("Táska állapot")}, {"kod", L("Szám")}, {"alvnev", L("Alvállalkozó")},
             {"megnevezes", L("Megnevezés")}, {"ar", L("Ár")}, {"dev", L("Dev")}, {"atadott", L("Átadni"), {}, 0, true, false, L(",0.####")},
             {"igenyelt", L("Rendelt"), {}, 0, true, false, L(",0.####")},
             {"tenyatadott", L("Kiszállítva"), {}, 0, true, false, L(",0.####")}, {"beerkezett", L("Beérkezett")},
             {"rendallapotnev", L("Állapot")}, {"keszitette", L("Gyekes")},
             {"taska_anyagleadasallapot", L("Anyagleadás")}, {"taska_imprimalasallapot", L("Imprimálás")},
             {"taska_engedelyallapot", L("Engedély")}, {"szallitas", L("Táska határidő")},
             {"atadasidod", L("Átadás")}, {"hataridod", L("Határidő")}, {"kovszallitas", L("Köv. szállítás")},
             {"belso", L("Belső")}, {"atadasido", L("Átadás idő"), {}, 0, false},
             {"hatarido", L("Határidő idő"), {}, 0, false}, {"taskapld", L("Táska pld"), {}, 0, false},
             {"varhatoszamla", L("Érték (HUF)"), {}, 0, false},
             {"devertek", L("Összeg (DEV)"), {}, 0, false}, {"tvxcon", L("TvxCon")},
             {"gridszinezes_szin", QString(), {}, 0, false}},
            {.ReadOnly = true, .KeyFieldNames = L("kod")});
        tvAlvrend->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* C,
                                              TcxStyle*& S) { CellaStilus(R, C, S); };
        ElemzoGrid1->InitFrame(AlvRendGrid, this, false);
        // The job-bag menu of the list, with the row colours in a submenu.
        TTaskaPopupMenu* p = dmTaskaPopupmenu::TaskaPopupMenuLetrehozas(tvAlvrend, L("taskakod"), L("taskaszam"), 0);
        if (FSzinHelperO)
            FSzinHelperO->Init_Popup(p->dxTaskaPopupMenu->addMenu(L("Színezés")));
    }
    Alvrend->Open();
    // If the order no longer passes the filters, Locate finds nothing and the list stays on the
    // row where opening put it.
    if (kod > 0)
        Alvrend->Locate(L("kod"), kod, {});
    // Called explicitly because the details were closed above and must be loaded again even when
    // the selection did not move.
    SetAlTabla();
}

// Loads the visible tab for the current order and leaves the others alone; they are loaded when
// the user switches to them, as the tab change calls this too. This keeps scrolling through the
// orders down to one detail query per row.
void TAlvFoForm::SetAlTabla()
{
    // Tabs can be changed before the list has been opened for the first time, when there is no
    // order to show.
    if (!Alvrend->Active())
        return;
    // An empty list gives 0, which the tabs receive as the key; the description then shows a dash.
    const int kod = Kod();
    QWidget* lap = pcAlTablak->currentWidget();
    if (lap == tsMegrendelesek)
        TervixQuery::ReopenByParam(Alvmeg, L("kod"), kod, true);
    else if (lap == tsBeszallitasok)
        TervixQuery::ReopenByParam(Beszallitas, L("kod"), kod, true);
    else if (lap == tsDiszpok && FDiszpolista)
        TervixQuery::ReopenByParam(FDiszpolista, L("kod"), kod, true);
    else if (lap == tsAdatok)
        edLeiras->setHtml(kod > 0 ? Alvrend->FieldByName(L("megjegyzes"))->AsString() : L("-"));
    else if (lap == tsFeljegyzesek)
        FFeljegyzesekForm->SetUjKod(TaskaKod(), kod);
    else if (lap == tsProgram)
        TervixQuery::ReopenByParam(ProgSQL, L("szam"), TaskaKod(), true);
    else if (lap == tsTaskaDiszpok && FTaskaDiszpolista)
        FTaskaDiszpolista->ListaMegnyitas(TaskaKod());
    else if (lap == tsUzenetek)
        UzenetSzal();
}

// Embeds the two dispatch lists through a hook. If the hook is not set, both pointers stay null,
// the tabs are hidden and SetAlTabla skips them.
void TAlvFoForm::CreateDiszpo()
{
    // The order's list: the instruction list's columns over the order's rows.
    if (DispatchHooks.DiszpolistaBeagyazasProc) {
        FDiszpolista = DispatchHooks.DiszpolistaBeagyazasProc(
            tsDiszpok, TervixDiszpoData::DiszpoOszlopokSQL() + L(" where rendkod=:kod order by kod"),
            true);
        // This list gets no query of its own, as it is opened by job bag number through
        // ListaMegnyitas, while the first one is reopened through its parameter kod.
        FTaskaDiszpolista = DispatchHooks.DiszpolistaBeagyazasProc(tsTaskaDiszpok, QString(), false);
    }
    pcAlTablak->setTabVisible(pcAlTablak->indexOf(tsDiszpok), FDiszpolista != nullptr);
    pcAlTablak->setTabVisible(pcAlTablak->indexOf(tsTaskaDiszpok), FTaskaDiszpolista != nullptr);
}

// Shows the message thread of the current order. The token is written when the order is posted to
// the partner, so an order not posted yet has none and the tab is disabled.
void TAlvFoForm::UzenetSzal()
{
    const QString token = Kod() > 0 ? Alvrend->FieldByName(L("alvrend_token"))->AsString() : QString();
    tsUzenetek->setEnabled(!token.isEmpty());
    if (!token.isEmpty())
        BeszerzesSzolgaltatas::TvxConUzenetSzal(tsUzenetek, token);
}

// Reloads the list in the way its mode needs. A positive key makes that order current again, which
// the steps after a refresh depend on.
void TAlvFoForm::ListaFrissites(int Kod)
{
    // The job-bag query is fixed, so reopening it is enough and SetSQL, which would replace its
    // text, is not used. With key 0 the list goes to its last row: it is ordered by kod, so that
    // is the order just added.
    if (FTaskas) {
        Alvrend->Close();
        Alvrend->Open();
        if (Kod > 0)
            Alvrend->Locate(L("kod"), Kod, {});
        else
            Alvrend->Last();
        SetAlTabla();
    } else {
        SetSQL();
        if (Kod > 0)
            Alvrend->Locate(L("kod"), Kod, {});
    }
}

// Mod is negative for a new order, while btnModositClick passes the key of an existing one in the
// same place. A result of 0 or less means nothing was saved; 2 means that the user wants to go
// straight on to the letter.
void TAlvFoForm::UjFeladat(int Mod)
{
    TaskaMentesEsEllenorzes();
    const int r = UjAlvrend::AlvrendSzerkesztes(Mod, FTaskaszam, -1);
    if (r <= 0)
        return;
    ListaFrissites(0);
    if (r == 2)
        UjLevel(false);
}

void TAlvFoForm::btnModositClick()
{
    if (Kod() <= 0)
        return;
    TaskaMentesEsEllenorzes();
    // Held in a variable because the list is reopened after the editor, and the same order has to
    // be found again.
    const int kod = Kod();
    // The job bag is looked up from the order's own row, as the full list has no single bag;
    // FTaskaszam is the fallback when the lookup finds nothing.
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Alvrend->FieldByName(L("taska"))->AsString());
    const int r = UjAlvrend::AlvrendSzerkesztes(kod, t ? t->daSzam() : FTaskaszam, -1);
    if (r <= 0)
        return;
    ListaFrissites(kod);
    if (r == 2)
        UjLevel(false);
}

// The order is not removed from the table: it just gets the state AllapotTorolt, so its letters
// and its log remain.
void TAlvFoForm::btnTorlesClick()
{
    const int kod = Kod();
    if (kod <= 0 || !frmTervixMsgDialog::TervixQuestion(L("Valóban töröltre állítja a tételt?")))
        return;
    TaskaMentesEsEllenorzes();
    AlvFo::AlvrendAllapotBeallitas(kod, AlvFo::AllapotTorolt);
    ListaFrissites(kod);
}

void TAlvFoForm::btnLezarasClick()
{
    const int kod = Kod();
    if (kod <= 0 || !frmTervixMsgDialog::TervixQuestion(L("Valóban lezárja a rendelést?")))
        return;
    TaskaMentesEsEllenorzes();
    AlvFo::AlvrendAllapotBeallitas(kod, AlvFo::AllapotLezart);
    ListaFrissites(kod);
}

void TAlvFoForm::btnTortenetClick()
{
    if (Kod() > 0)
        Autolog::AutologMegjelenitese(AlvFo::AutologTipus, Kod());
}

// Starts a new order from a price that a subcontractor gave for the job bag's quote. The key of
// the chosen price goes to the editor as the third argument, where the other callers pass -1.
void TAlvFoForm::btnKapottAjanlatbolClick()
{
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(FTaskaszam);
    // A bag that does not exist and a bag without a quote both give 0, and both end in the same
    // message.
    const int ajanlat = GlobalPgConnection->QueryValue(
        QStringLiteral("select coalesce((select ajanlat from taska where szam = $1), 0)"), {FTaskaszam}).toInt();
    if (!t || ajanlat == 0) {
        frmTervixMsgDialog::TervixShowMessage(L("A táskához nincs ajánlat szám rögzítve."));
        return;
    }
    int kapott = 0;
    // Closing the chooser without picking a price leaves without a message.
    if (!Kerolist::AlvallalkozoiArValasztas(ajanlat, kapott) || kapott <= 0)
        return;
    const int r = UjAlvrend::AlvrendSzerkesztes(-1, FTaskaszam, kapott);
    if (r <= 0)
        return;
    ListaFrissites(0);
    if (r == 2)
        UjLevel(false);
}

// The full list is not tied to a job bag, so the user picks one first and its textual number is
// turned into the internal number the editor takes.
void TAlvFoForm::btnUjFeladatAltalanosClick()
{
    QString taskaszam;
    if (!Leker::LekerTaskaValasztas(taskaszam))
        return;
    const int szam = TervixCommonTools::TaskaszambolSzam(taskaszam);
    const int r = UjAlvrend::AlvrendSzerkesztes(-1, szam, -1);
    if (r <= 0)
        return;
    ListaFrissites(0);
    if (r == 2)
        UjLevel(false);
}

// Opens the mail editor with the current letter as the body, addressed to the contact stored on
// the letter and not to the one on the order, which may have changed since.
void TAlvFoForm::btnLevelEmailClick()
{
    if (LevelKod() <= 0)
        return;
    const QString html = UjAlvDiszpo::AlvMegrendeles_LevelSzoveg(LevelKod(), false);
    TervixNaplo::Naploz(L("Alvállalkozói levél ablak megnyitása levél küldéshez."));
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Alvrend->FieldByName(L("taska"))->AsString());
    // The stored attachment list has its names separated by carriage returns and is handed over
    // with line feeds: "a.pdf\rb.pdf" becomes "a.pdf\nb.pdf".
    TervixEmail::EmailSzerkesztoMegnyitasa(
        html, L("ALV"), Alvmeg->FieldByName(L("rendkod"))->AsString().toInt(),
        Alvmeg->FieldByName(L("partner"))->AsInteger(), false,
        AlvMegr::LevelTargy(Alvmeg, t ? t->daSzam() : FTaskaszam),
        TervixUtils::EmailCimFormazas(Alvmeg->FieldByName(L("alvugyintezo"))->AsString(),
                                      Alvmeg->FieldByName(L("email"))->AsString(), L("TO:")),
        Alvmeg->FieldByName(L("mellekletek"))->AsString().replace(u'\r', u'\n'));
    TervixNaplo::Naploz(L("Alvállalkozói levél ablak megnyitásának vége."));
}

// Opens an empty mail about the order itself, so unlike btnLevelEmailClick it needs no letter. For
// order 512 of bag K100 titled Doboz the subject reads "512. megrendelés (T:K100. Doboz)".
void TAlvFoForm::btnEmailClick()
{
    if (Kod() <= 0)
        return;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Alvrend->FieldByName(L("taska"))->AsString());
    QString nev, email;
    // An order may have no contact on record; name and address then stay empty and the mail editor
    // is opened all the same.
    if (TTervixNevData* n = TervixCommonTools::GetNevData(Alvrend->FieldByName(L("nev"))->AsInteger())) {
        nev = n->daNev();
        email = n->daEmail();
    }
    TervixEmail::EmailSzerkesztoMegnyitasa(
        L("<P></P>"), L("ALV"), Kod(), Alvrend->FieldByName(L("partner"))->AsInteger(), false,
        QString::number(Kod()) + L(". megrendelés (T:") + (t ? t->daTaskaszam() : QString()) + L(". ") +
            (t ? t->daCim() : QString()) + L(")"),
        TervixUtils::EmailCimFormazas(nev, email, L("TO:")), QString());
}

void TAlvFoForm::btnUjUzenetClick()
{
    if (Kod() <= 0)
        return;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Alvrend->FieldByName(L("taska"))->AsString());
    // Both the text and the addressee come from the job bag, so without its data there is no
    // message to open.
    if (!t)
        return;
    const QString szoveg = t->daTaskaszamPartnerCimFontos() + L("\r\r") + QString::number(Kod()) +
                           L(". alvállalkozói feladat: ") + Alvrend->FieldByName(L("alvnev"))->AsString() + L(" - ") +
                           Alvrend->FieldByName(L("megnevezes"))->AsString();
    UjUzenet::UjUzenetMegnyitas(szoveg, t->daGyekesKod(), L("TSK"), t->daTaskaszam(), false, 0, false, {}, false, 0);
}

void TAlvFoForm::btnAjanlatkeroClick()
{
    const int ajanlat = Kod() > 0 ? Alvrend->FieldByName(L("ajanlatok_kod"))->AsInteger() : 0;
    if (ajanlat <= 0)
        return;
    // The left joins keep the offer's row even when no request belongs to it, and the outer
    // coalesce turns that case and a missing offer into 0, so one test below covers both.
    const QVariant kero = GlobalPgConnection->QueryValue(
        QStringLiteral("select coalesce((select kero.kod from ajanlatok left join kerofo on kerofo.munkaszam=ajanlatok.kod"
                       " left join kero on kero.kod=kerofo.level where ajanlatok.kod = $1 limit 1), 0)"),
        {ajanlat});
    if (kero.toInt() > 0)
        Kerolevel::KeroLevelMegtekintes(kero.toInt());
    else
        frmTervixMsgDialog::TervixShowMessage(L("Az ajánlatkérés nem található!"));
}

// Copies the current order to a chosen partner together with its last letter, then posts the new
// letter and offers its dispatch rows. Leaving a chooser before the copy ends the action with
// nothing written by it; an order without letters is copied alone.
void TAlvFoForm::btnMasolasClick()
{
    const int kod = Kod();
    if (kod <= 0)
        return;
    TervixNaplo::Naploz(L("Alvállalkozói megrendelés másolás kezdete."));
    TaskaMentesEsEllenorzes();
    TervixNaplo::Naploz(L("Partner beállítása."));
    const int regiPartner = Alvrend->FieldByName(L("partner"))->AsInteger();
    const int regiNev = Alvrend->FieldByName(L("nev"))->AsInteger();
    int partner = regiPartner, nev = regiNev;
    if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, true))
        return;
    // A contact is accepted if the partner stayed the same or the contact changed with it.
    // Starting from partner 10 with contact 55, the pair 10 and 55 passes, 20 and 61 passes, but
    // 20 and 55 is refused because 55 was the contact chosen for partner 10.
    if (!(nev > 0 && (partner == regiPartner || nev != regiNev))) {
        frmTervixMsgDialog::TervixShowMessage(L("A kontaktszemély megadása kötelező!"));
        // Cleared so that the old contact cannot pass the test for a positive value if the second
        // chooser does not set one.
        nev = 0;
        if (!Nevek::KapcsolattartoValasztas(partner, nev, QString(), QString()) || nev <= 0)
            return;
    }
    TervixNaplo::Naploz(L("Másolás."));
    int uj = 0;
    if (!AlvMegr::AlvrendMasolas(kod, partner, nev, Alvrend->FieldByName(L("taska"))->AsString(), uj))
        return;
    TervixNaplo::Naploz(L("Létrehozás az előzőből."));
    // The letters may be those of another order, or closed, if their tab is not the visible one;
    // they are loaded for the source order before its last letter is copied.
    TervixQuery::ReopenByParam(Alvmeg, L("kod"), kod, true);
    int r = 0;
    if (!Alvmeg->IsEmpty()) {
        Alvmeg->Last();
        TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Alvrend->FieldByName(L("taska"))->AsString());
        // The 1 is the version of the copied letter: a new order starts its count again, whereas
        // UjLevel passes the order's version plus one in this place.
        r = AlvMegr::AlvMegrendelesMasolas(LevelKod(), uj, partner, true, t ? t->daSzam() : FTaskaszam, 1, nev);
    }
    // Makes the new order current. This has to come before the posting and the dispatch step,
    // which take their keys from the current rows and would otherwise work on the source order.
    ListaFrissites(uj);
    if (r >= 1) {
        TervixQuery::ReopenByParam(Alvmeg, L("kod"), uj, true);
        Alvmeg->Last();
        CheckTvxConFeladas();
        AlvSzallitas();
    }
    TervixNaplo::Naploz(L("Alvállalkozói megrendelés másolás vége."));
}

// Makes an order for this job bag from one of an earlier bag: either a bag the user searches for,
// or the one recorded as the source of this reprint. After the copy it goes on as btnMasolasClick
// does, with posting and dispatch.
void TAlvFoForm::Elozobol(bool MasikTaskabol)
{
    TervixNaplo::Naploz(L("Alv. rendelés előzőből kezdete."));
    TaskaMentesEsEllenorzes();
    TTervixTaskaData* t = TervixCommonTools::GetTaskaData(FTaskaszam, true);
    if (!t)
        return;
    TervixNaplo::Naploz(L("Létrehozás."));
    QString forras;
    if (MasikTaskabol) {
        // The search starts from this bag's number and partner, and the variable is overwritten
        // with the bag chosen.
        int kod = FTaskaszam;
        if (!Taskakereses::TaskaValasztas(kod, t->daPartnerKod(), true))
            return;
        TTervixTaskaData* m = TervixCommonTools::GetTaskaData(kod);
        forras = m ? m->daTaskaszam() : QString();
    } else {
        forras = GlobalPgConnection->QueryValue(
            QStringLiteral("select coalesce((select utannyomas from taska where szam = $1), '')"), {FTaskaszam})
                     .toString();
    }
    int rendeles = 0, level = 0, uj = 0;
    // The copy runs only after a choice, as the second call is not reached when the first returns
    // false. The two -1 stand where btnMasolasClick passes a newly chosen partner and contact.
    if (!ElozoRendeles::ElozoRendelesValasztas(forras, rendeles, level) ||
        !AlvMegr::AlvrendMasolas(rendeles, -1, -1, t->daTaskaszam(), uj))
        return;
    // An order chosen without a letter is copied alone; its first letter is
    // made from the list.
    const int r = level > 0 ? AlvMegr::AlvMegrendelesMasolas(level, uj, -1, true, FTaskaszam, 1, -1) : 0;
    ListaFrissites(uj);
    if (r > 0) {
        // ListaFrissites has made the new order current; its letter has to be made current as
        // well, since both calls below read LevelKod().
        TervixQuery::ReopenByParam(Alvmeg, L("kod"), uj, true);
        Alvmeg->Last();
        CheckTvxConFeladas();
        AlvSzallitas();
    }
    TervixNaplo::Naploz(L("Alv. rendelés előzőből vége."));
}

// Makes the next letter of the current order, with Masolas as a copy of the current letter. The
// key is read once at the start, because the list is reopened up to twice on the way and has to
// come back to the same order each time.
void TAlvFoForm::UjLevel(bool Masolas)
{
    int kod = Kod();
    if (kod <= 0)
        return;
    TervixNaplo::Naploz(L("Alvállalkozói levél készítés kezdete."));
    // A letter needs an addressee, so an order saved without a partner gets one here. The partner
    // is written to the table first and the list is then reloaded, as the code further down reads
    // partner and contact from the current row.
    if (Alvrend->FieldByName(L("partner"))->AsInteger() < 1) {
        TervixNaplo::Naploz(L("Partner bekérése."));
        int partner = 0, nev = 0;
        if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, true))
            return;
        TervixNaplo::Naploz(L("Partner beállítása."));
        GlobalPgConnection->ExecSQL(L("update alvrend set partner = $1, nev = $2 where kod = $3"), {partner, nev, kod});
        TervixNaplo::Naploz(L("Frissítés."));
        ListaFrissites(kod);
    }
    pcAlTablak->setCurrentWidget(tsMegrendelesek);
    TervixQuery::ReopenByParam(Alvmeg, L("kod"), kod, true);
    // A new letter may be based on the previous one, so the last letter is made current for the
    // question below; a copy uses the letter that is current after the reopening.
    if (!Masolas)
        Alvmeg->Last();
    TaskaMentesEsEllenorzes();
    TervixNaplo::Naploz(L("Alvállalkozói levél létrehozása."));
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Alvrend->FieldByName(L("taska"))->AsString());
    const int taska = t ? t->daSzam() : FTaskaszam;
    int r = 0;
    // With no earlier letter a blank one is made in either case. Otherwise Masolas copies without
    // asking, and a plain new letter asks: yes copies the last letter, no starts a blank one.
    if (Alvmeg->IsEmpty() || (!Masolas && !frmTervixMsgDialog::TervixQuestion(L("Az előző megrendelés alapján?"))))
        r = AlvMegr::UjAlvMegrendeles(kod, Alvrend->FieldByName(L("partner"))->AsInteger(),
                                      Alvrend->FieldByName(L("nev"))->AsInteger(), taska);
    else
        r = AlvMegr::AlvMegrendelesMasolas(LevelKod(), kod, -1, false, taska,
                                           Alvrend->FieldByName(L("verzio"))->AsInteger() + 1, -1);
    TervixNaplo::Naploz(L("Új lett: ") + QString::number(r));
    // A result of 0 or less means that no letter was kept, so the order's state stays as it was.
    // The reopening that follows makes the new letter current before it is posted.
    if (r > 0) {
        TervixNaplo::Naploz(L("Igen, állapot állítás."));
        TervixQuery::ReopenByParam(Alvmeg, L("kod"), kod, true);
        Alvmeg->Last();
        // Only the result 2 also sends the letter to the partner's system; any other positive
        // result keeps it here and goes on with the state and the dispatch step.
        if (r == 2)
            CheckTvxConFeladas();
        AlvFo::AlvrendAllapotBeallitas(kod, AlvFo::AllapotMegrendelve);
        TervixNaplo::Naploz(L("Újranyitás, beállítások."));
        ListaFrissites(kod);
        // Reloading the order list may have closed or reopened the letters, so the new one is made
        // current again; AlvSzallitas takes its data from that row.
        TervixQuery::ReopenByParam(Alvmeg, L("kod"), kod, true);
        Alvmeg->Last();
        AlvSzallitas();
    }
    TervixNaplo::Naploz(L("Alvállalkozói levél készítés vége."));
}

// Whether new letters may be made is passed on as well. It is read from the button, which
// AlvFoFormLetrehozas disables in the full list for users without the right.
void TAlvFoForm::btnMegnezClick()
{
    if (LevelKod() > 0)
        UjAlvDiszpo::AlvMegrendeles_Level(LevelKod(), btnUjLevel->isEnabled());
}

void TAlvFoForm::btnLevelTorlesClick()
{
    const int level = LevelKod();
    if (level <= 0 || !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt megrendelést?")))
        return;
    // After a failed delete the letter is still there and LevelTorles has already shown the error,
    // so the list is left as it is.
    if (AlvFo::LevelTorles(level))
        TervixQuery::ReopenByParam(Alvmeg, L("kod"), Kod(), true);
}

// Offers the dispatch rows that follow from the current letter, so both the order and the letter
// must be current when it is called. The chosen rows go to the job bag through TaskaDiszpo.
void TAlvFoForm::AlvSzallitas()
{
    if (Kod() <= 0 || LevelKod() <= 0)
        return;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(Alvrend->FieldByName(L("taska"))->AsString());
    AlvDiszpo::AlvSzallitas(Alvmeg, t ? t->daSzam() : FTaskaszam, TaskaDiszpo);
    // The order's dispatch list needs a reload just when it is on screen; from another tab it is
    // loaded on the switch to it.
    if (pcAlTablak->currentWidget() == tsDiszpok)
        SetAlTabla();
}

void TAlvFoForm::btnBeszallitasClick()
{
    if (!Beszallitas->Active() || Beszallitas->IsEmpty())
        return;
    // Kept because the reload loses the position, and one delivery note can have several items of
    // the same order, so the note's number would not identify the row.
    const int id = Beszallitas->FieldByName(L("id"))->AsInteger();
    if (BeszallitasInfo::Beszallitas_Megnyitas(Beszallitas->FieldByName(L("szam"))->AsInteger())) {
        TervixQuery::ReopenByParam(Beszallitas, L("kod"), Kod(), true);
        Beszallitas->Locate(L("id"), id, {});
    }
}

void TAlvFoForm::btnBejovoSzamlakClick()
{
    if (Kod() > 0)
        BszamlaLista::RendelesBejovoSzamlai(QString::number(Kod()));
}

// Posts the current letter of the current order. Callers put both queries on the rows meant before
// calling it; without either row nothing is posted.
void TAlvFoForm::CheckTvxConFeladas()
{
    if (Kod() > 0 && LevelKod() > 0)
        AlvFo::CheckTvxConFeladas(Kod(), LevelKod());
}

namespace AlvFo {

// Makes the form in one of its two modes without opening the list: the full list is filled when
// the user starts the query, the job-bag one by SetTaskahoz. Owner may be null, in which case the
// caller has to free the form, as AlvFo_Taskahoz does.
TAlvFoForm* AlvFoFormLetrehozas(QObject* Owner, bool Taskas)
{
    auto* f = CreateForm<TAlvFoForm>(Owner);
    f->FTaskas = Taskas;
    f->pnlUjRendeles->setVisible(Taskas);
    // These belong to the full list: one job bag needs no filters and no choice of bag, and the
    // form is embedded without a close button of its own.
    for (QWidget* w : {static_cast<QWidget*>(f->pnlSzurok), static_cast<QWidget*>(f->btnBezaras),
                       static_cast<QWidget*>(f->btnSzurok), static_cast<QWidget*>(f->btnUjFeladatAltalanos)})
        w->setVisible(!Taskas);
    if (!Taskas) {
        // In the full list the buttons below depend on one user right. In the job-bag mode this
        // function leaves them as they are.
        const bool jog = GuiDatamodule::JogEllenorzes(1858);
        for (QPushButton* b : {f->btnModosit, f->btnMasolas, f->btnLezaras, f->btnTorles, f->btnUjLevel,
                               f->btnLevelEmail, f->btnLevelTorles, f->btnDiszpora, f->btnAjanlatkero,
                               f->btnAjanlatFajlok})
            b->setEnabled(jog);
        // The helper must exist before the first SetSQL, which adds its columns and join to the
        // query and its colours to the menu while building the grid for the only time.
        f->FSzinHelperO = GridSzinezoPopup::GridSzinezesLetrehozas(
            f, nullptr, nullptr, true, L("kod"), TervixCommonTools::AktUserKod, f->AlvRendGrid, nullptr,
            L("Application.Alvfoform.AlvRendGrid"));
        f->pcAlTablak->setCurrentWidget(f->tsAdatok);
        return f;
    }
    // Both tabs show rows by job bag and not by order, so within one bag they would be the same
    // for each order.
    for (QWidget* w : {f->tsProgram, f->tsTaskaDiszpok})
        f->pcAlTablak->setTabVisible(f->pcAlTablak->indexOf(w), false);
    // The job bag view is not joined, since all rows belong to one bag; this is why TaskaKod
    // answers from FTaskaszam in this mode and does not look for taskakod in the row.
    f->Alvrend->SetSQLText(L("select coalesce(alvpartner.company, ' - - - ') as alvnev, alvrend.allapot as alvallapot,"
                             " alvrend.*, alvrend.alvrend_token>'' as tvxcon, ") +
                           L(KovSzallitas) +
                           L(" from alvrend left  join partner alvpartner on alvpartner.code=alvrend.partner"
                             " where alvrend.taska=:taska order by kod"));
    f->Alvrend->ParamByName(L("taska"))->SetAsString(QString());
    f->Alvrend->AddAllFields();
    // The grid below shows only the first of these, but Szamitott writes all three for each row,
    // so the other two have to exist as well.
    f->Alvrend->AddCalcField(L("rendallapotnev"), DefaultFieldClass(ftString), 20);
    f->Alvrend->AddCalcField(L("varhatoszamla"), DefaultFieldClass(ftFloat), 0);
    f->Alvrend->AddCalcField(L("devertek"), DefaultFieldClass(ftFloat), 0);
    f->Alvrend->OnCalcFields = [](TDataSet* d) { Szamitott(d); };
    f->tvAlvrend = CreateGridView(
        f->AlvRendGrid, L("tvAlvrend"), f->dsAlvrend,
        {{"kod", L("Szám")}, {"alvnev", L("Alvállalkozó")}, {"megnevezes", L("Megnevezés")}, {"ar", L("Ár")},
         {"dev", L("Dev")}, {"atadott", L("Átadni"), {}, 0, true, false, L(",0.####")}, {"igenyelt", L("Rendelt"), {}, 0, true, false, L(",0.####")},
             {"tenyatadott", L("Kiszállítva"), {}, 0, true, false, L(",0.####")},
         {"beerkezett", L("Beérkezett")}, {"rendallapotnev", L("Állapot")}, {"atadasidod", L("Átadás")},
         {"hataridod", L("Határidő")}, {"kovszallitas", L("Köv. szállítás")}, {"belso", L("Belső")},
         {"tvxcon", L("TvxCon")}},
        {.ReadOnly = true, .KeyFieldNames = L("kod")});
    f->tvAlvrend->OnGetContentStyle = [f](TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* C,
                                          TcxStyle*& S) { f->CellaStilus(R, C, S); };
    // The job-bag list has columns of its own: its layouts are kept apart.
    f->ElemzoGrid1->SetGridNev(L("AlvFoForm.AlvRendGridTaskas"));
    f->ElemzoGrid1->InitFrame(f->AlvRendGrid, f, false);
    f->pcAlTablak->setCurrentWidget(f->tsMegrendelesek);
    return f;
}

// Shows the orders of one job bag in a window of its own. The smart pointer frees the form on both
// ways out, after the message as well as after the window is closed.
void AlvFo_Taskahoz(int Szam)
{
    std::unique_ptr<TAlvFoForm, TFormDeleter> f(AlvFoFormLetrehozas(nullptr, true));
    // The factory hides this button in the job-bag mode, but here the form is a separate window
    // and needs it.
    f->btnBezaras->setVisible(true);
    f->SetTaskahoz(Szam);
    // The test has to follow SetTaskahoz, which opens the query. A bag without orders gets a
    // message and the window is not shown.
    if (f->Alvrend->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("A táskához nincs alvállalkozói megrendelés!"));
        return;
    }
    f->ShowModal();
}

}  // namespace AlvFo
