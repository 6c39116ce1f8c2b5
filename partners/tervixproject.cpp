/*
 * Opens one project at a time in a modal editor window and keeps its tabs, labels and lists in
 * step with the database. ProjektMegnyitas checks the request, takes a record lock, loads the
 * project through InitProject and runs the window; Lezaras then saves, closes the queries and lets
 * the lock go. The window object is built once and reused, and its constructor wires queries,
 * grids and buttons, while list data is loaded tab by tab in LapFrissites. Button handlers share
 * one pattern: Ment posts the typed changes, a ProjektMuveletek function changes the database
 * directly, and ProjectUjraolvasas with the ...Frissites methods reads the result back. Nearly
 * everything depends on FKod, the code of the open project, and on qProject standing in edit state
 * while the window is open.
 */
#include "partners/tervixproject.h"
#include "hooks/kommunikaciohooks.h"

#include "communication/attachments/fajlok.h"
#include "communication/followup/feljegyzesek.h"
#include "communication/letters/visszaigazololevel.h"
#include "communication/mail/tervixemail.h"
#include "base/kxdstools.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/crmlista.h"
#include "partners/nevek.h"
#include "partners/partner.h"
#include "partners/partnerracs.h"
#include "partners/prj_felelosvalaszto.h"
#include "partners/prj_milestonelista.h"
#include "partners/prj_raforditas.h"
#include "partners/prj_resztvevo.h"
#include "partners/prj_ujmilestone.h"
#include "partners/projektkapcsolatok.h"
#include "partners/projektmuveletek.h"
#include "partners/projektresztvevok.h"
#include "partners/taskakereses.h"
#include "partners/taskauzenetek.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/guidatamodule.h"
#include "ui/tervixcimkecombo.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include "hooks/dispatchhooks.h"
#include "hooks/invoiceoutputhooks.h"
#include "hooks/jobbaghooks.h"
#include "hooks/jobsheetshooks.h"
#include "hooks/purchasinghooks.h"
#include "hooks/quoteshooks.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;

namespace TervixProject {

namespace {

// The single editor window, built on first use and kept for later openings. The QPointer turns
// null by itself when the window is deleted, so GetProjectForm then builds a new one instead of
// returning a dead pointer.
QPointer<TTervixProjectForm> FProjectForm;

// The busy cursor, with a centred notification when given a text, while a
// long step runs.
class TVarakozas {
public:
    // An empty text gives the busy cursor alone. Qt keeps override cursors on a stack, so objects
    // of this class may nest: LapFrissites creates one while the one of InitProject is still
    // alive, and each destructor takes off its own cursor.
    explicit TVarakozas(const QString& Szoveg = QString()) : FErtesites(!Szoveg.isEmpty())
    {
        if (FErtesites)
            frmTvxNotificationMsg::ShowNotificationMsg(Szoveg, false, false, -1, false);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Runs on an exception too, so a failed load can't leave the busy cursor behind. An inner
    // object without text doesn't hide the notification that an outer one put up.
    ~TVarakozas()
    {
        QGuiApplication::restoreOverrideCursor();
        if (FErtesites)
            frmTvxNotificationMsg::HideNotificationMsg();
    }
    // A copy would restore the cursor and hide the notification a second time.
    TVarakozas(const TVarakozas&) = delete;
    TVarakozas& operator=(const TVarakozas&) = delete;

private:
    bool FErtesites;
};

}  // namespace

// Picks the look of a deadline cell. With Ma as today, an open deadline of yesterday gives
// hsPirosBold when it is fixed and hsNagyKitty when it isn't. Once closed, or when due today or
// later, it gives hsSimaBold for a fixed one and hsAlap otherwise.
THataridoStilus HataridoStilus(const QDateTime& Hatarido, bool Lezart, bool Fix, const QDate& Ma)
{
    // Whole days are compared, so a deadline at 08:00 today is not late at 17:00 and becomes late
    // tomorrow. An empty cell arrives as an invalid QDateTime, which isValid keeps from counting
    // as late.
    if (Hatarido.isValid() && Hatarido.date() < Ma && !Lezart)
        return Fix ? hsPirosBold : hsNagyKitty;
    return Fix ? hsSimaBold : hsAlap;
}

// Building the window is slow enough to deserve a notification, which v removes again when the if
// block ends.
TTervixProjectForm* GetProjectForm()
{
    if (!FProjectForm) {
        const TVarakozas v(QStringLiteral("Projekt szerkesztő létrehozása."));
        FProjectForm = CreateForm<TTervixProjectForm>(nullptr);
    }
    return FProjectForm;
}

// Deleting a null pointer does nothing, so this may be called when no window was ever built, and
// also twice.
void ProjectFormFelszabaditas()
{
    delete FProjectForm.data();
}

// The checks run from cheap to binding: the user's right, no project open yet, the project exists,
// the lock is obtained. Each failure shows a message and returns before the window is touched. The
// call comes back only after the modal window has closed.
void ProjektMegnyitas(int AKod, bool Szamol)
{
    if (!GuiDatamodule::JogEllenorzes(1854)) {
        TervixErrorMessage(QStringLiteral("Nincs jogosultsága projektet módosítani!"));
        return;
    }
    // The window object outlives an opening, so its existence doesn't tell whether a project is
    // being edited; FNyitva does. Without this test a second call would load another project into
    // the window already on screen.
    if (FProjectForm && FProjectForm->FNyitva) {
        TervixErrorMessage(QStringLiteral("Egyszerre csak egy projektet szerkeszthet!"));
        return;
    }
    // InitProject reads fields of the project row straight after opening the query, so a code
    // without a row is turned away here.
    if (!GlobalPgConnection->QueryValue(QStringLiteral("select exists (select 1 from project where kod = $1)"), {AKod})
             .toBool()) {
        TervixErrorMessage(QStringLiteral("Ismeretlen project!)"));
        return;
    }
    // Held locally until the window exists. If building the window raises, the pointer goes out of
    // scope and takes the lock object with it.
    std::unique_ptr<TTvxRekordZarolo> zar;
    try {
        zar = std::make_unique<TTvxRekordZarolo>(QStringLiteral("projekt"), QString::number(AKod));
    } catch (const Exception& e) {
        TervixErrorMessage(e.Message());
        return;
    }
    // From here the window owns the lock, and FNyitva blocks a second opening. FNyitva must be set
    // before anything calls ProjectUjraolvasas, which uses it to decide whether to return to edit
    // state.
    TTervixProjectForm* f = GetProjectForm();
    f->FZarolo = std::move(zar);
    f->FNyitva = true;
    // whatever happens from here on, the lock goes with the window
    struct TZaras {
        // The destructor runs both when ShowModal returns and when loading raises, so the lock and
        // FNyitva are reset on either path.
        TTervixProjectForm* F;
        ~TZaras() { F->Lezaras(); }
    } zaras{f};
    // The order matters: InitProject sets FKod and opens the milestones that HataridokSzamolasa
    // works on. Edit comes last so that the fields can be typed into as soon as the window
    // appears.
    f->InitProject(AKod);
    if (Szamol)
        f->HataridokSzamolasa();
    f->qProject->Edit();
    f->ShowModal();
}

}  // namespace TervixProject

using ProjektMuveletek::AjanlatAllapotAllitas;
using ProjektMuveletek::ElsoNyitottMerfoldko;
using ProjektMuveletek::Eltavolitas;
using ProjektMuveletek::FelelosNev;
using ProjektMuveletek::Hozzaadas;
using ProjektMuveletek::KapcsoltProjekt;
using ProjektMuveletek::LezarasValtas;
using ProjektMuveletek::MerfoldkoAllitas;
using ProjektMuveletek::PartnerValtas;
using ProjektMuveletek::TKapcsolt;
using ProjektMuveletek::TMerfoldkoAllitas;
using ProjektMuveletek::TorlesValtas;
using TervixProject::HataridoStilus;
using TervixProject::TVarakozas;
using TervixProject::hsNagyKitty;
using TervixProject::hsPirosBold;
using TervixProject::hsSimaBold;

namespace {

// Makes a data source owned by the window. Being a child object, it is also found by the
// destructor's findChildren, which detaches it from its data set.
TDataSource* Forras(QObject* Owner, TDataSet* D, const QString& Nev)
{
    auto* s = new TDataSource(Owner);
    s->setObjectName(Nev);
    s->SetDataSet(D);
    return s;
}

// Runs a query again with a new value for one parameter. It closes first because an open query
// would keep showing the rows of the old value. A query with a second parameter, such as
// qOsszesFajl, needs that one set before this call, since Open happens here.
void Megnyit(TTervixQuery* q, const char* Param, const QVariant& Ertek)
{
    q->Close();
    q->ParamByName(QLatin1String(Param))->SetValue(Ertek);
    q->Open();
}

// A missing date is written as "--", as the other empty name and date labels are, so it can be
// told from a label that wasn't filled.
QString Datum(const QVariant& V)
{
    return V.isNull() ? QStringLiteral("--") : V.toDateTime().toString(QStringLiteral("yyyy.MM.dd. hh:mm"));
}

// HasFont is raised only together with bold; a style that changes just the colour leaves it alone.
TcxStyle* Stilus(QObject* Owner, const QColor& Szoveg, bool Felkover)
{
    auto* s = new TcxStyle(Owner);
    s->TextColor = Szoveg;
    if (Felkover) {
        s->Font.setBold(true);
        s->HasFont = true;
    }
    return s;
}

// Adds a sum of one column to the view's footer and makes the footer visible. The field may be a
// calculated one, such as "total" or "osszesen".
void Osszeg(TcxGridDBTableView* v, const char* Mezo)
{
    v->DataController()->Summary().FooterSummaryItems().Add(QLatin1String(Mezo), skSum);
    v->OptionsView().SetFooter(true);
}

}  // namespace

// Builds in dependency order: queries and their fields, data sources, widgets, grid views, and
// then the menus and event handlers that use them. No project is loaded here; project queries stay
// closed until InitProject and LapFrissites open them with a real code. Queries and sources are
// owned by the window, which Lezaras and the destructor rely on to find them.
TTervixProjectForm::TTervixProjectForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // Creates a query without a key field or sequence, used for lists that this window doesn't
    // post through. qProject and qRaforditas are created separately below, with a key and a
    // sequence, because they are edited and posted.
    const auto lekerdezes = [this](const QString& SQL, const char* Nev) {
        TTervixQuery* q = CreateTervixQuery(this, SQL);
        q->setObjectName(QLatin1String(Nev));
        return q;
    };
    qProject = CreateTervixQuery(this, QStringLiteral("select * from project where kod = :kod"), true,
                                 QStringLiteral("kod"), QStringLiteral("project_kod_seq"));
    qProject->setObjectName(QStringLiteral("qProject"));
    dsProject = Forras(this, qProject, QStringLiteral("dsProject"));
    // Opened before it is handed to MilestoneQuery, and kept open for the life of the window.
    // Lezaras therefore leaves it out when it closes the queries.
    qSablonok = lekerdezes(QStringLiteral("select kod, nev from prj_milestoneok order by nev, kod"), "qSablonok");
    qSablonok->Open();
    qMilestone = Prj_MilestoneLista::MilestoneQuery(this, qSablonok);
    dsMilestone = Forras(this, qMilestone, QStringLiteral("dsMilestone"));
    kxdstools::SetFieldFormatsOnOpen(qMilestone, {QStringLiteral("hatarido=yyyy.mm.dd. hh:nn"),
                                                  QStringLiteral("tervhatarido=yyyy.mm.dd. hh:nn")});
    qFelhasznalok = lekerdezes(QStringLiteral("select kod, nev from felhasznalo order by nev"), "qFelhasznalok");
    dsFelhasznalok = Forras(this, qFelhasznalok, QStringLiteral("dsFelhasznalok"));
    // An in-memory table, not a query: the participants come as a list from ProjektResztvevok and
    // are copied in. It starts with an empty list until ResztvevokFrissites loads the first
    // project's people.
    cdsResztvevok = new TClientDataSet(this);
    ProjektResztvevok::Tablaba({}, cdsResztvevok);
    dsResztvevok = Forras(this, cdsResztvevok, QStringLiteral("dsResztvevok"));

    using namespace ProjektKapcsolatok;
    qNaplo = lekerdezes(NaploSQL(), "qNaplo");
    qOsszesFajl = lekerdezes(OsszesFajlSQL(), "qOsszesFajl");
    qProofcikk = lekerdezes(QStringLiteral("select kod, megnevezes, me, ar from proofcikk order by megnevezes"), "qProofcikk");
    qRaforditas = CreateTervixQuery(this, RaforditasokSQL(), true, QStringLiteral("kod"), QStringLiteral("prj_raforditas_kod_seq"));
    qProblemak = lekerdezes(ProblemakSQL(false), "qProblemak");
    qTaskak = lekerdezes(TaskakSQL(), "qTaskak");
    qVisszaig = lekerdezes(VisszaigazolasokSQL(), "qVisszaig");
    qAlvrend = lekerdezes(AlvallalkozasokSQL(), "qAlvrend");
    qAlvmegr = lekerdezes(AlvMegrendelesekSQL(), "qAlvmegr");
    qBeszall = lekerdezes(BeszallitasokSQL(), "qBeszall");
    qSzallito = lekerdezes(SzallitasokSQL(), "qSzallito");
    qBejovo = lekerdezes(BejovoSzamlakSQL(), "qBejovo");
    qUkalvall = lekerdezes(UtokalkTetelekSQL(), "qUkalvall");
    qHibalapok = lekerdezes(HibalapokSQL(), "qHibalapok");
    qKimeno = lekerdezes(KimenoSzamlakSQL(), "qKimeno");
    qUkszamla = lekerdezes(UtokalkSzamlakSQL(), "qUkszamla");
    qAjanlatok = lekerdezes(AjanlatokSQL(), "qAjanlatok");
    qVerziok = lekerdezes(VerziokSQL(), "qVerziok");
    qLevelek = lekerdezes(LevelekSQL(), "qLevelek");
    qAjanlatkeresek = lekerdezes(AjanlatkeresekSQL(), "qAjanlatkeresek");
    qAjanlatAllapotok = lekerdezes(AjanlatAllapotokSQL(), "qAjanlatAllapotok");

    // the computed columns of the totals
    const auto szamitott = [](TTervixQuery* q, std::initializer_list<const char*> Mezok, TDataSetNotifyEvent Szamitas) {
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(0);
        q->AddAllFields();
        for (const char* m : Mezok)
            q->AddCalcField(QLatin1String(m), DefaultFieldClass(ftFloat), 0);
        q->OnCalcFields = std::move(Szamitas);
    };
    const auto f = [](TDataSet* d, const char* Nev) { return d->FieldByName(QLatin1String(Nev)); };
    szamitott(qBejovo, {"total"}, [f](TDataSet* d) {
        f(d, "total")->SetAsFloat(BejovoTotal(f(d, "arfolyam")->AsFloat(), f(d, "netto")->AsFloat(), f(d, "db")->AsFloat()));
    });
    szamitott(qKimeno, {"total", "FizetettPerc"}, [f](TDataSet* d) {
        f(d, "total")->SetAsFloat(KimenoTotal(f(d, "netto")->AsFloat(), f(d, "db")->AsFloat()));
        // FizetettPerc may give null when there is no percentage to show; the column is then left
        // empty instead of showing a misleading 0.
        const QVariant p = FizetettPerc(f(d, "fizetett")->AsFloat(), f(d, "fonetto")->AsFloat(), f(d, "foafa")->AsFloat());
        if (!p.isNull())
            f(d, "FizetettPerc")->SetAsFloat(p.toDouble());
    });
    // A line total, worked out for each row: an ertek of 1250 with a db of 4 shows 5000. The
    // footer sum of vUkalvall adds up these values.
    szamitott(qUkalvall, {"osszesen"}, [f](TDataSet* d) {
        f(d, "osszesen")->SetAsFloat(f(d, "ertek")->AsFloat() * f(d, "db")->AsFloat());
    });
    szamitott(qUkszamla, {"osszesen"}, [f](TDataSet* d) {
        f(d, "osszesen")->SetAsFloat(UtokalkSzamlaOsszesen(f(d, "netto")->AsFloat(), f(d, "brutto")->AsFloat()));
    });
    // Has to be open for the two lookup fields below, which match proofkod of the effort row to
    // kod here and show the item's name and unit. LapFrissites refreshes it before opening the
    // efforts, so renamed or new items appear.
    qProofcikk->Open();
    szamitott(qRaforditas, {"Total"}, [f](TDataSet* d) {
        f(d, "Total")->SetAsFloat(f(d, "ar")->AsFloat() * f(d, "db")->AsFloat());
    });
    qRaforditas->AddLookUpField(QStringLiteral("proofnev"), DefaultFieldClass(ftString), 200, qProofcikk,
                                QStringLiteral("proofkod"), QStringLiteral("kod"), QStringLiteral("megnevezes"));
    qRaforditas->AddLookUpField(QStringLiteral("me"), DefaultFieldClass(ftString), 20, qProofcikk,
                                QStringLiteral("proofkod"), QStringLiteral("kod"), QStringLiteral("me"));
    // Bound by job bag number instead of project code, so the szamitott helper doesn't fit and its
    // steps are repeated by hand. The type name is a text field worked out from the numeric type.
    qSzallito->ParamByName(QStringLiteral("taskaszam"))->SetAsString(QString());
    qSzallito->AddAllFields();
    qSzallito->AddCalcField(QStringLiteral("tipusnev"), DefaultFieldClass(ftString), 50);
    qSzallito->OnCalcFields = [f](TDataSet* d) {
        f(d, "tipusnev")->SetAsString(dmKonstansok::DiszpoTipusNev(f(d, "tipus")->AsInteger()));
    };
    // Takes two parameters, the project and its partner, and both need a value before the fields
    // are added. LapFrissites sets both again before it opens the list.
    qOsszesFajl->ParamByName(QStringLiteral("kod"))->SetAsInteger(0);
    qOsszesFajl->ParamByName(QStringLiteral("partner"))->SetAsInteger(0);
    qOsszesFajl->AddAllFields();
    qOsszesFajl->AddCalcField(QStringLiteral("tipusnev"), DefaultFieldClass(ftString), 30);
    qOsszesFajl->OnCalcFields = [f](TDataSet* d) { f(d, "tipusnev")->SetAsString(FajlTipusNev(f(d, "tipus")->AsString())); };

    dsNaplo = Forras(this, qNaplo, QStringLiteral("dsNaplo"));
    dsOsszesFajl = Forras(this, qOsszesFajl, QStringLiteral("dsOsszesFajl"));
    dsRaforditas = Forras(this, qRaforditas, QStringLiteral("dsRaforditas"));
    dsProblemak = Forras(this, qProblemak, QStringLiteral("dsProblemak"));
    dsTaskak = Forras(this, qTaskak, QStringLiteral("dsTaskak"));
    dsVisszaig = Forras(this, qVisszaig, QStringLiteral("dsVisszaig"));
    dsAlvrend = Forras(this, qAlvrend, QStringLiteral("dsAlvrend"));
    dsAlvmegr = Forras(this, qAlvmegr, QStringLiteral("dsAlvmegr"));
    dsBeszall = Forras(this, qBeszall, QStringLiteral("dsBeszall"));
    dsSzallito = Forras(this, qSzallito, QStringLiteral("dsSzallito"));
    dsBejovo = Forras(this, qBejovo, QStringLiteral("dsBejovo"));
    dsUkalvall = Forras(this, qUkalvall, QStringLiteral("dsUkalvall"));
    dsHibalapok = Forras(this, qHibalapok, QStringLiteral("dsHibalapok"));
    dsKimeno = Forras(this, qKimeno, QStringLiteral("dsKimeno"));
    dsUkszamla = Forras(this, qUkszamla, QStringLiteral("dsUkszamla"));
    dsAjanlatok = Forras(this, qAjanlatok, QStringLiteral("dsAjanlatok"));
    dsVerziok = Forras(this, qVerziok, QStringLiteral("dsVerziok"));
    dsLevelek = Forras(this, qLevelek, QStringLiteral("dsLevelek"));
    dsAjanlatkeresek = Forras(this, qAjanlatkeresek, QStringLiteral("dsAjanlatkeresek"));

    // Creates the widgets. The combo boxes, grids, buttons and tab pages used from here on don't
    // exist before this call.
    setupUi(this);
    btnBezaras->SetModalResult(mrOk);
    memoRizsa->SetReadOnly(true);
    pbElkeszult->SetMin(0);
    pbElkeszult->SetMax(100);

    cmbGazda->SetListSource(dsFelhasznalok);
    cmbGazda->SetKeyFieldNames(QStringLiteral("kod"));
    cmbGazda->SetListFieldNames(QStringLiteral("nev"));
    qFelhasznalok->Open();
    // The filter selects which set of values the combo offers. The query given to TorlesEllenorzes
    // returns a row as long as some project still uses the value; limit 1 is enough, because one
    // use already decides it.
    cmbAllapot->SetSzuro(QStringLiteral("projectallapot"));
    cmbAllapot->TorlesEllenorzes() = {QStringLiteral("select kod from project where allapot = :kod limit 1")};
    cmbAllapot->RefreshList();
    cmbTipus->SetSzuro(QStringLiteral("sablonproject"));
    cmbTipus->SetSorrend(true);
    cmbTipus->TorlesEllenorzes() = {QStringLiteral("select kod from project where tipuskod = :kod limit 1")};
    cmbTipus->RefreshList();

    // Created once and shared by all cells that need them. The style callback below only hands out
    // pointers to them, so painting the grid allocates nothing.
    stylePirosBold = Stilus(this, Qt::red, true);
    styleNagyKitty = Stilus(this, QColor(0xC0, 0x00, 0x60), false);
    styleSimaBold = Stilus(this, Qt::black, true);

    using R = PartnerRacs::TOszlop;
    // A column is given as name, field and caption. The name may stay empty unless code looks the
    // column up, as the style callbacks do with FindItemByName or Name(); renaming such a column
    // means changing the callback too.
    const auto nezet = [](TcxGrid* g, const char* Nev, TDataSource* s, std::initializer_list<R> o) {
        return PartnerRacs::Nezet(g, QLatin1String(Nev), s, o);
    };
    vMilestone = nezet(gridMilestone, "vMilestone", dsMilestone,
                       {{"colMNev", "nev", "Mérföldkő"}, {"colMLezart", "lezart", "Kész"},
                        {"colMHatarido", "hatarido", "V:"}, {"colMTerv", "tervhatarido", "T"},
                        {"colMFix", "fixhatarido", "Fix"}});
    // Hidden but not left out: the style callback reads the fixed flag of the row from this
    // column.
    vMilestone->FindItemByName(QStringLiteral("colMFix"))->SetVisible(false);
    // Called for each cell to choose its style. Only the two date columns are coloured, yet the
    // decision needs the closed and fixed flags of the same row, which are fetched through their
    // columns' indexes. For hsAlap, s is left as it came in, so the grid's own style stays.
    vMilestone->OnGetContentStyle = [this](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                           TcxStyle*& s) {
        if (!c || (c->Name() != QLatin1String("colMHatarido") && c->Name() != QLatin1String("colMTerv")))
            return;
        const auto ertek = [v, &r](const char* Oszlop) {
            return r.Values(v->FindItemByName(QLatin1String(Oszlop))->Index());
        };
        switch (HataridoStilus(r.Values(c->Index()).toDateTime(), ertek("colMLezart").toBool(), ertek("colMFix").toBool(),
                               QDate::currentDate())) {
        case hsPirosBold:
            s = stylePirosBold;
            break;
        case hsNagyKitty:
            s = styleNagyKitty;
            break;
        case hsSimaBold:
            s = styleSimaBold;
            break;
        default:
            break;
        }
    };
    vResztvevok = nezet(gridResztvevok, "vResztvevok", dsResztvevok,
                        {{"colRFix", "Listarol", "Fix"}, {"colRNev", "Nev", "Név"}, {"colRBeosztas", "beosztas", "Beosztás"},
                         {"colRPartner", "partnernev", "Cég"}, {"colREmail", "email", "E-mail"}});
    // Lets RUzenetClick and REmailClick address several people at once through Kijeloltek.
    vResztvevok->OptionsSelection.MultiSelect = true;
    vNaplo = nezet(gridNaplo, "vNaplo", dsNaplo, {{"", "datum", "Kelt"}, {"", "megjegyzes", "Cím"}});
    vOsszesFajl = nezet(gridOsszesFajl, "vOsszesFajl", dsOsszesFajl,
                        {{"", "tipusnev", "Típus"}, {"", "cim", "Cím"}, {"", "nev", "Név"}, {"", "ido", "Dátum"}});
    vRaforditas = nezet(gridRaforditas, "vRaforditas", dsRaforditas,
                        {{"", "proofnev", "Megnevezés"}, {"", "ar", "Egységár"}, {"", "db", "Mennyiség"}, {"", "me", "M.e."},
                         {"", "ido", "Idő"}, {"", "Total", "Összesen"}, {"", "rogzitette", "Rögzítette"}});
    Osszeg(vRaforditas, "Total");
    vProblemak = nezet(gridProblemak, "vProblemak", dsProblemak,
                       {{"", "taskaszam", "Táskaszám"}, {"", "cim", "Cím"}, {"", "hatarido", "Határidő"}, {"", "ok", "Megoldva"},
                        {"", "letrehozonev", "Létrehozta"}, {"", "lezaronev", "Lezárta"}});
    vTaskak = nezet(gridTaskak, "vTaskak", dsTaskak,
                    {{"", "taskaszam", "Táskaszám"}, {"", "company", "Megrendelő"}, {"", "cim", "Cím"},
                     {"", "anyagle", "Anyagleadás"}, {"", "szallitas", "Szállítás"}, {"", "allapotnev", "Állapot"},
                     {"", "gyekesnev", "Gyekes"}, {"", "kapcsolattarto", "Kapcsolattartó"}, {"", "engedely", "Engedély"},
                     {"", "anyagleadas_todo", "Anyagleadás"}, {"", "imprimalas_todo", "Imprimálás"}});
    vVisszaig = nezet(gridVisszaig, "vVisszaig", dsVisszaig, {{"", "kod", "Ikt.szám"}, {"", "kelt", "Kelt"}});
    vAlvrend = nezet(gridAlvrend, "vAlvrend", dsAlvrend,
                     {{"", "kod", "Szám"}, {"", "alvallalkozo", "Alvállalkozó"}, {"", "megnevezes", "Megnevezés"},
                      {"", "igenyelt", "Igényelt"}});
    vAlvmegr = nezet(gridAlvmegr, "vAlvmegr", dsAlvmegr,
                     {{"", "verzio", "Verzió"}, {"", "targy", "Tárgy"}, {"", "kelt", "Kelt"}, {"", "leiras", "Leírás"}});
    vBeszall = nezet(gridBeszall, "vBeszall", dsBeszall,
                     {{"", "kelt", "Kelt"}, {"", "nev", "Leírás"}, {"", "db", "Beszállítva"}, {"", "me", "M.e."}});
    vSzallito = nezet(gridSzallito, "vSzallito", dsSzallito,
                      {{"", "szallitoszam", "Szám"}, {"", "kelt", "Kelt"}, {"", "ceg", "Cég"}, {"", "nev", "Megnevezés"},
                       {"", "db", "Mennyiség"}, {"", "tipusnev", "Típus"}});
    vBejovo = nezet(gridBejovo, "vBejovo", dsBejovo,
                    {{"", "taska", "Táskaszam"}, {"", "iktszam", "Ikt.szám"}, {"", "partnernev", "Partner"},
                     {"", "szamlaszam", "Számlaszám"}, {"", "kelt", "Kelt"}, {"", "fizetes", "Fiz.hat."},
                     {"", "nev", "Megnevezés"}, {"", "db", "Mennyiség"}, {"", "me", "M.e."}, {"", "netto", "Egységár"},
                     {"", "afa", "ÁFA"}, {"", "total", "Összesen (HUF)"}});
    Osszeg(vBejovo, "total");
    vUkalvall = nezet(gridUkalvall, "vUkalvall", dsUkalvall,
                      {{"", "taskaszam", "Táskaszám"}, {"", "datum", "Dátum"}, {"", "szamlaszam", "Számlaszám"},
                       {"", "megnevezes", "Megnevezés"}, {"", "ertek", "Egységár"}, {"", "db", "Mennyiség"},
                       {"", "osszesen", "Összesen"}});
    Osszeg(vUkalvall, "osszesen");
    vHibalapok = nezet(gridHibalapok, "vHibalapok", dsHibalapok,
                       {{"", "kod", "Szám"}, {"", "taska", "Táskaszám"}, {"", "kelt", "Kelt"}, {"", "rogzitonev", "Rögzítette"}});
    vKimeno = nezet(gridKimeno, "vKimeno", dsKimeno,
                    {{"", "szamlaszam", "Számlaszám"}, {"", "kelt", "Kelt"}, {"", "teljesites", "Teljesítés"},
                     {"", "fizetes", "Fiz.hat."}, {"", "nev", "Megnevezés"}, {"", "jodb", "Mennyiség"}, {"", "me", "M.e."},
                     {"", "netto", "Egységár"}, {"", "afa", "ÁFA"}, {"", "total", "Összesen"},
                     {"", "FizetettPerc", "Kiegy.%"}});
    Osszeg(vKimeno, "total");
    vUkszamla = nezet(gridUkszamla, "vUkszamla", dsUkszamla,
                      {{"", "taskaszam", "Táskaszám"}, {"", "szamlaszam", "Számlaszám"}, {"", "kelt", "Kelt"},
                       {"", "hatarido", "Határidő"}, {"", "teljesites", "Teljesítés"}, {"", "netto", "Egységár"},
                       {"", "brutto", "Mennyiség"}, {"", "osszesen", "Összesen"}});
    Osszeg(vUkszamla, "osszesen");
    vAjanlatok = nezet(gridAjanlatok, "vAjanlatok", dsAjanlatok,
                       {{"", "szam", "Szám"}, {"", "company", "Partner"}, {"", "cim", "Cím"}, {"", "kelt", "Kelt"},
                        {"", "ugyintezonev", "Ügyintéző"}, {"", "belsosnev", "Belsős"}, {"", "rogzitonev", "Rögzítette"},
                        {"colAllapot", "allapotnev", "Állapot"}, {"", "nyitottverzio", "Nyitott verzió"},
                        {"colAllapotSzin", "allapotszin", ""}});
    // The colour value of a quote's status travels in this hidden column, where the callback below
    // can read it.
    vAjanlatok->FindItemByName(QStringLiteral("colAllapotSzin"))->SetVisible(false);
    // One style object serves every status cell. Its colour is overwritten at each call, so it
    // holds the colour of the last coloured cell and can't be kept for later use.
    styleAllapot = new TcxStyle(this);
    vAjanlatok->OnGetContentStyle = [this](TcxGridDBTableView* v, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                           TcxStyle*& s) {
        if (!c || c->Name() != QLatin1String("colAllapot"))
            return;
        // Null and -1 both mean that the status has no colour, and the cell keeps its normal look.
        const QVariant szin = r.Values(v->FindItemByName(QStringLiteral("colAllapotSzin"))->Index());
        if (szin.isNull() || szin.toInt() == -1)
            return;
        // The number is read as red, green and blue bytes: 65280 is 0x00FF00 and gives pure green.
        // fromRgb ignores the top byte, so the colour is opaque even though that byte is 0.
        styleAllapot->Color = QColor::fromRgb(QRgb(szin.toInt()));
        s = styleAllapot;
    };
    vVerziok = nezet(gridVerziok, "vVerziok", dsVerziok,
                     {{"", "verzio", "Verzió"}, {"", "cim", "Cím"}, {"", "pld", "Példányszám"}, {"", "oldal", "Terjedelem"}});
    vLevelek = nezet(gridLevelek, "vLevelek", dsLevelek,
                     {{"", "kod", "Ikt."}, {"", "kelt", "Kelt"}, {"", "cegnev", "Címzett"}, {"", "torolt", "Törölt"}});
    vAjanlatkeresek = nezet(gridAjanlatkeresek, "vAjanlatkeresek", dsAjanlatkeresek,
                            {{"", "kod", "Szám"}, {"", "kelt", "Kelt"}, {"", "cegnev", "Cég"}});
    // Hooks are function slots that may be empty, so here and in the handlers below each is tested
    // before it is called.
    if (JobbagHooks.TaskaPopupMenuProc)
        JobbagHooks.TaskaPopupMenuProc(vTaskak, QStringLiteral("szam"), QStringLiteral("taskaszam"));

    pmMilestone = new QMenu(this);
    miEddigKesz = pmMilestone->addAction(QStringLiteral("Eddig kész"), this, [this] { EddigKeszClick(); });
    miVisszavon = pmMilestone->addAction(QStringLiteral("Visszavon"), this, [this] { VisszavonClick(); });
    miModositas = pmMilestone->addAction(QStringLiteral("Módosítás"), this, [this] { MilestoneModositasClick(); });
    miBeallitas = pmMilestone->addAction(QStringLiteral("Beállítás"), this, [this] { MilestoneBeallitasClick(); });
    // The menu items are enabled for the current row just before the menu opens, because the row's
    // state may have changed since the last time. Kezelt reports the click as dealt with; other
    // mouse buttons are left to the grid.
    vMilestone->OnCellClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton b,
                                     Qt::KeyboardModifiers, bool& Kezelt) {
        if (b != Qt::RightButton)
            return;
        MilestoneMenuAllapot();
        pmMilestone->popup(QCursor::pos());
        Kezelt = true;
    };
    // Built once from the status table, one item for each status. The number is copied into the
    // lambda, because the query has moved on to another row by the time an item is clicked. A
    // status added to the table later appears when the window object is next built.
    pmAjanlatAllapot = new QMenu(this);
    qAjanlatAllapotok->Open();
    for (qAjanlatAllapotok->First(); !qAjanlatAllapotok->Eof(); qAjanlatAllapotok->Next()) {
        const int szam = qAjanlatAllapotok->FieldByName(QStringLiteral("szam"))->AsInteger();
        QAction* a = pmAjanlatAllapot->addAction(qAjanlatAllapotok->FieldByName(QStringLiteral("nev"))->AsString(), this,
                                                 [this, szam] { AjanlatAllapotValasztas(szam); });
        a->setObjectName(QStringLiteral("miAllapot%1").arg(szam));
    }
    // Without a quote there is nothing to set a status on, so the menu isn't offered on an empty
    // list.
    vAjanlatok->OnCellClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton b,
                                     Qt::KeyboardModifiers, bool& Kezelt) {
        if (b != Qt::RightButton || qAjanlatok->IsEmpty())
            return;
        pmAjanlatAllapot->popup(QCursor::pos());
        Kezelt = true;
    };
    vAjanlatok->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& Kezelt) {
        Kezelt = true;
        AjanlatSzerkesztoClick();
    };
    vTaskak->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool& Kezelt) {
        Kezelt = true;
        TaskaSzerkesztoClick();
    };

    // Lists are loaded when their tab comes to the front, not at opening, which keeps opening a
    // project quick.
    connect(pcLapok, &QTabWidget::currentChanged, this, [this] { LapFrissites(); });
    // These listeners make the detail lists follow the current row. Moving in qTaskak reloads the
    // confirmations, subcontracting and delivery notes, and moving in qAlvrend reloads the orders
    // and deliveries one level further down.
    qTaskak->AfterScroll.AddListener([this](TDataSet*) { TaskaReszletek(); });
    // With no subcontracting row, 0 is passed as the code, so the two detail lists are run again
    // instead of keeping the rows of the previous one.
    qAlvrend->AfterScroll.AddListener([this](TDataSet*) {
        const QVariant k = qAlvrend->IsEmpty() ? QVariant(0) : qAlvrend->FieldByName(QStringLiteral("kod"))->AsVariant();
        Megnyit(qAlvmegr, "alvrend", k);
        Megnyit(qBeszall, "alvrend", k);
    });
    qAjanlatok->AfterScroll.AddListener([this](TDataSet*) { AjanlatReszletek(); });
    cdsResztvevok->AfterScroll.AddListener([this](TDataSet*) { ResztvevoValtozas(); });
    // The filter is part of the SQL text, so the query is closed and given new text. It is
    // reopened at once only when its tab is showing; otherwise LapFrissites opens it, with the new
    // text, when the user goes there.
    connect(cbCsakAktiv, &QCheckBox::toggled, this, [this](bool b) {
        qProblemak->Close();
        qProblemak->SetSQLText(ProjektKapcsolatok::ProblemakSQL(b));
        if (pcLapok->currentWidget() == tsProblemak)
            Megnyit(qProblemak, "kod", FKod);
    });
    // Connects a button to a member function that takes no arguments. QPushButton::clicked carries
    // a bool, which Qt drops for such a slot.
    const auto gomb = [this](TButton* b, void (TTervixProjectForm::*m)()) { connect(b, &QPushButton::clicked, this, m); };
    gomb(btnPartner, &TTervixProjectForm::PartnerClick);
    gomb(btnFelelos, &TTervixProjectForm::FelelosClick);
    gomb(btnLezaras, &TTervixProjectForm::LezarasClick);
    gomb(btnTorles, &TTervixProjectForm::TorlesClick);
    gomb(btnAjanlatHozzaadas, &TTervixProjectForm::AjanlatHozzaadasClick);
    gomb(btnAjanlatEltavolitas, &TTervixProjectForm::AjanlatEltavolitasClick);
    gomb(btnUjAjanlat, &TTervixProjectForm::UjAjanlatClick);
    gomb(btnAjanlatSzerkeszto, &TTervixProjectForm::AjanlatSzerkesztoClick);
    gomb(btnTaskaHozzaadas, &TTervixProjectForm::TaskaHozzaadasClick);
    gomb(btnTaskaEltavolitas, &TTervixProjectForm::TaskaEltavolitasClick);
    gomb(btnUjTaska, &TTervixProjectForm::UjTaskaClick);
    gomb(btnTaskaMasolas, &TTervixProjectForm::TaskaMasolasClick);
    gomb(btnTaskaSzerkeszto, &TTervixProjectForm::TaskaSzerkesztoClick);
    gomb(btnRafUj, &TTervixProjectForm::RafUjClick);
    gomb(btnRafModositas, &TTervixProjectForm::RafModositasClick);
    gomb(btnRafTorles, &TTervixProjectForm::RafTorlesClick);
    gomb(btnRFelhasznalo, &TTervixProjectForm::RFelhasznaloClick);
    gomb(btnRKontakt, &TTervixProjectForm::RKontaktClick);
    gomb(btnRModositas, &TTervixProjectForm::RModositasClick);
    gomb(btnRTorles, &TTervixProjectForm::RTorlesClick);
    gomb(btnRFix, &TTervixProjectForm::RFixClick);
    gomb(btnRUzenet, &TTervixProjectForm::RUzenetClick);
    gomb(btnREmail, &TTervixProjectForm::REmailClick);
    gomb(btnProblemaEmail, &TTervixProjectForm::ProblemaEmailClick);
    connect(btnRNevjegy, &QPushButton::clicked, this, [this] {
        if (!cdsResztvevok->IsEmpty())
            Nevek::NevjegyMegnyitas(cdsResztvevok->FieldByName(QStringLiteral("resztvevokod"))->AsInteger());
    });
    connect(btnKimenoEmailek, &QPushButton::clicked, this, [this] {
        if (KommunikacioHooks.KimenoEmailekHivas)
            KommunikacioHooks.KimenoEmailekHivas(QStringLiteral("PRJ"), FKod);
    });
    connect(btnVisszaigMegnez, &QPushButton::clicked, this, [this] {
        if (!qVisszaig->IsEmpty())
            VisszaigazoloLevel::VisszaigazoloLevelMegtekintes(qVisszaig->FieldByName(QStringLiteral("kod"))->AsInteger());
    });
    connect(btnAlvMegnez, &QPushButton::clicked, this, [this] {
        if (PurchasingHooks.TervixProjectAlvMegrendelesLevelProc && !qAlvmegr->IsEmpty())
            PurchasingHooks.TervixProjectAlvMegrendelesLevelProc(qAlvmegr->FieldByName(QStringLiteral("kod"))->AsInteger());
    });
    connect(btnBeszallitas, &QPushButton::clicked, this, [this] {
        // Tested from left to right: the hook is set, there is a current row, and then the call
        // itself. The list is read again only when the hook returns true.
        if (PurchasingHooks.BeszallitasMegnyitasProc && !qBeszall->IsEmpty() &&
            PurchasingHooks.BeszallitasMegnyitasProc(qBeszall->FieldByName(QStringLiteral("szam"))->AsInteger()))
            qBeszall->Refresh();
    });
    connect(btnSzallitoMegnez, &QPushButton::clicked, this, [this] {
        if (DispatchHooks.SzallitoMegtekintesProc && !qSzallito->IsEmpty())
            DispatchHooks.SzallitoMegtekintesProc(qSzallito->FieldByName(QStringLiteral("szam"))->AsInteger());
    });
    connect(btnSzallitoFajlok, &QPushButton::clicked, this, [this] {
        if (!qSzallito->IsEmpty())
            Fajlok::FajlokMegjelenitese(QStringLiteral("SZL"), qSzallito->FieldByName(QStringLiteral("szam"))->AsInteger(),
                                        QString(), false);
    });
    connect(btnBejovoFajlok, &QPushButton::clicked, this, [this] {
        if (!qBejovo->IsEmpty())
            Fajlok::FajlokMegjelenitese(QStringLiteral("BSZ"), qBejovo->FieldByName(QStringLiteral("fokod"))->AsInteger(),
                                        QString(), false);
    });
    connect(btnSzamlaMegtekintes, &QPushButton::clicked, this, [this] {
        if (InvoiceOutputHooks.TervixProjectKimenoSzamlaMegtekintesProc && !qKimeno->IsEmpty())
            InvoiceOutputHooks.TervixProjectKimenoSzamlaMegtekintesProc(qKimeno->FieldByName(QStringLiteral("fokod"))->AsInteger(),
                                        QStringLiteral("TERVIX PROJEKT"));
    });
    // One lambda for both the button and the double click, so the two ways in can't drift apart.
    // It captures only the window pointer and may be copied freely.
    const auto hibalap = [this] {
        if (JobSheetsHooks.TervixProjectIsoTetelNyomtatasProc && !qHibalapok->IsEmpty())
            JobSheetsHooks.TervixProjectIsoTetelNyomtatasProc(qHibalapok->FieldByName(QStringLiteral("kod"))->AsInteger());
    };
    connect(btnHibalapMegnez, &QPushButton::clicked, this, hibalap);
    vHibalapok->OnCellDblClick = [hibalap](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                           Qt::KeyboardModifiers, bool& Kezelt) {
        Kezelt = true;
        hibalap();
    };
    const auto fajl = [this] {
        if (!qOsszesFajl->IsEmpty())
            GuiDatamodule::FajlMegnyitasUzenettel(qOsszesFajl->FieldByName(QStringLiteral("file"))->AsString());
    };
    connect(btnFajlMegnez, &QPushButton::clicked, this, fajl);
    vOsszesFajl->OnCellDblClick = [fajl](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                         Qt::KeyboardModifiers, bool& Kezelt) {
        Kezelt = true;
        fajl();
    };

    // The rights are read once, when the window object is built, and the buttons keep that state
    // for as long as the object is reused.
    btnLezaras->setEnabled(TervixJogok::VanJogosultsag(1855));
    btnTorles->setEnabled(TervixJogok::VanJogosultsag(1856));
    // A change of tab here already reaches LapFrissites through the connection above. That method
    // returns at once, because no project is open yet.
    pcLapok->setCurrentWidget(tsLeiras);
}

// QObject deletes the children only after this body has run, so at this point sources, editors and
// data sets all still exist and can be parted in peace.
TTervixProjectForm::~TTervixProjectForm()
{
    // the editors must not hear from data sets going away after them
    for (TDataSource* s : findChildren<TDataSource*>())
        s->SetDataSet(nullptr);
}

// Gives 0 while no project is loaded, so callers may pass the result on without testing the query
// first.
int TTervixProjectForm::ProjektPartner() const
{
    return qProject->Active() ? qProject->FieldByName(QStringLiteral("partnerkod"))->AsInteger() : 0;
}

// Loads a project into the window; everything after it relies on FKod set here. The panels come
// before LapFrissites because the messages tab can only be filled once its embedded form exists.
// The column widths are fitted last, when the rows are in.
void TTervixProjectForm::InitProject(int AKod)
{
    const TVarakozas v(QStringLiteral("Projekt betöltése."));
    FKod = AKod;
    FMentettSzerkesztes = false;
    Megnyit(qProject, "kod", FKod);
    MerfoldkovekFrissites(-1);
    // Starts on the first milestone that is still open, which is the one being worked on, or on
    // the first row when they are all closed.
    if (!qMilestone->Locate(QStringLiteral("lezart"), false))
        qMilestone->First();
    PanelekLetrehozasa();
    LapFrissites();
    AdatokKiirasa();
    ResztvevokFrissites();
    vMilestone->ApplyBestFit();
    vResztvevok->ApplyBestFit();
}

// Treats the embedded panels in two ways. Files and notes are thrown away and created again for
// the project being loaded. Events and messages are created once and then pointed at the current
// project, here through SetCRMForm and in LapFrissites through SetUzenet.
void TTervixProjectForm::PanelekLetrehozasa()
{
    const int partner = ProjektPartner();
    const int nev = qProject->FieldByName(QStringLiteral("nev"))->AsInteger();
    // Embeds a form in a tab page. Passing Qt::Widget takes away its window flags, so it becomes
    // part of the page. setParent hides a widget, hence the show at the end. A null form is
    // accepted and leaves the page empty.
    const auto beilleszt = [](QWidget* Lap, QWidget* W) {
        if (!W)
            return;
        W->setParent(Lap, Qt::Widget);
        Lap->layout()->addWidget(W);
        W->show();
    };
    // Cleared before the call that fills it by reference; if creating the new panel raises, the
    // member is null and not a pointer to the deleted one.
    delete FFajlokForm;
    FFajlokForm = nullptr;
    Fajlok::FajlokFormLetrehozasa(QStringLiteral("PRJ"), FKod, QString(), FFajlokForm, false, false);
    beilleszt(tsFajlok, FFajlokForm);
    // The number of files goes into the tab caption: three files give "Fájlok - 3". It is counted
    // here, when the project is loaded.
    pcLapok->setTabText(pcLapok->indexOf(tsFajlok),
                        QStringLiteral("Fájlok") + QStringLiteral(" - ") +
                            QString::number(Fajlok::FajlokSzama(QStringLiteral("PRJ"), FKod, true)));
    delete FFeljegyzesekForm;
    FFeljegyzesekForm = nullptr;
    Feljegyzesek::FeljegyzesekFormLetrehozasa(FFeljegyzesekForm, -1, QStringLiteral("PRJ"), FKod, false, this);
    beilleszt(tsFeljegyzesek, FFeljegyzesekForm);
    if (!FCRMListaForm) {
        TCRMListaForm* c = CrmLista::CRMListaBeagyazas(6);
        c->setParent(tsEsemenyek, Qt::Widget);
        c->show();
        FCRMListaForm = c;
        beilleszt(tsEsemenyek, FCRMListaForm);
        // Keeps the count in the events caption up to date whenever the list reports a change. It
        // is installed before the SetCRMForm call below, so the count from the first load is
        // caught as well.
        c->FCrmszamValtozott = [this](TTervixQuery* CRM) {
            const int darab = CRM->Active() ? CRM->RecordCount() : 0;
            pcLapok->setTabText(pcLapok->indexOf(tsEsemenyek),
                                QStringLiteral("Események") + QStringLiteral(" - ") + QString::number(darab));
        };
    }
    // qobject_cast gives null for a missing panel as well as for one of another type, so a single
    // test covers both.
    if (auto* c = qobject_cast<TCRMListaForm*>(FCRMListaForm))
        c->SetCRMForm(QString::number(FKod), partner, nev);
    // Only embeds the panel; the project is set in LapFrissites when the messages tab is shown.
    if (!FTaskaUzenetekForm) {
        TTaskaUzenetekForm* u = TaskaUzenetek::TaskaUzenetekBeagyazas(QStringLiteral("PRJ"));
        u->setParent(tsUzenetek, Qt::Widget);
        u->show();
        FTaskaUzenetekForm = u;
        beilleszt(tsUzenetek, FTaskaUzenetekForm);
    }
}

// Loads the data of the tab in front and leaves the others alone. Other refresh methods therefore
// test Active before they refresh a list: a closed list hasn't been looked at yet and will be
// loaded here.
void TTervixProjectForm::LapFrissites()
{
    // The constructor selects a tab before any project exists, and that signal ends up here.
    if (!qProject->Active())
        return;
    QWidget* lap = pcLapok->currentWidget();
    if (lap == tsOsszesFajl) {
        const TVarakozas v;
        // The partner has to be set while the query is closed and before Megnyit, because Megnyit
        // binds the code and opens it straight away.
        qOsszesFajl->Close();
        qOsszesFajl->ParamByName(QStringLiteral("partner"))->SetAsInteger(ProjektPartner());
        Megnyit(qOsszesFajl, "kod", FKod);
    } else if (lap == tsNaplo) {
        Megnyit(qNaplo, "kod", FKod);
        // Jumps to the end of the log, as NaploFrissites also does after a refresh.
        qNaplo->Last();
    } else if (lap == tsUzenetek) {
        if (auto* u = qobject_cast<TTaskaUzenetekForm*>(FTaskaUzenetekForm))
            u->SetUzenet(QString::number(FKod));
    } else if (lap == tsRaforditasok) {
        // The name and unit columns of the efforts are looked up in this list, so it is brought up
        // to date first.
        qProofcikk->Refresh();
        Megnyit(qRaforditas, "kod", FKod);
    } else if (lap == tsProblemak) {
        Megnyit(qProblemak, "kod", FKod);
    } else if (lap == tsTaskak) {
        TaskakFrissites(-1);
    } else if (lap == tsBejovo) {
        Megnyit(qBejovo, "kod", FKod);
        Megnyit(qUkalvall, "kod", FKod);
    } else if (lap == tsHibalapok) {
        Megnyit(qHibalapok, "kod", FKod);
    } else if (lap == tsKimeno) {
        Megnyit(qKimeno, "kod", FKod);
        Megnyit(qUkszamla, "kod", FKod);
    } else if (lap == tsAjanlatok) {
        AjanlatokFrissites(-1);
    }
}

// Reads the job bags again and puts the cursor on a chosen one. A negative Szam means "stay where
// we are": with bag 512 current, -1 becomes 512, the list is reopened and 512 is located. With a
// closed or empty list it stays -1 and no search is made. A positive Szam, such as that of a bag
// just added, is searched for directly.
void TTervixProjectForm::TaskakFrissites(int Szam)
{
    if (Szam < 0 && qTaskak->Active() && !qTaskak->IsEmpty())
        Szam = qTaskak->FieldByName(QStringLiteral("szam"))->AsInteger();
    Megnyit(qTaskak, "kod", FKod);
    if (Szam > 0)
        qTaskak->Locate(QStringLiteral("szam"), Szam);
    // Called outright so that the detail lists match the reopened list even when it came back
    // empty.
    TaskaReszletek();
    // Problems and outgoing invoices are read again as well, since adding or removing a bag can
    // change them. Lists not yet opened are skipped.
    if (qProblemak->Active())
        qProblemak->Refresh();
    if (qKimeno->Active())
        qKimeno->Refresh();
}

// Reopens the lists that hang on the current job bag. Without one it passes 0 and a blank number,
// so rows of the earlier bag don't stay on screen.
void TTervixProjectForm::TaskaReszletek()
{
    const bool van = qTaskak->Active() && !qTaskak->IsEmpty();
    const int szam = van ? qTaskak->FieldByName(QStringLiteral("szam"))->AsInteger() : 0;
    const QString tsz = van ? qTaskak->FieldByName(QStringLiteral("taskaszam"))->AsString() : QString();
    Megnyit(qVisszaig, "szam", szam);
    Megnyit(qAlvrend, "taskaszam", tsz);
    Megnyit(qSzallito, "taskaszam", tsz);
    // qAlvrend has just been reopened above, so its current row belongs to this bag. Reading the
    // code any earlier would give that of the previous bag.
    const QVariant k = qAlvrend->IsEmpty() ? QVariant(0) : qAlvrend->FieldByName(QStringLiteral("kod"))->AsVariant();
    Megnyit(qAlvmegr, "alvrend", k);
    Megnyit(qBeszall, "alvrend", k);
}

// Follows the rule of TaskakFrissites: negative keeps the current quote, positive moves to the
// given one.
void TTervixProjectForm::AjanlatokFrissites(int Szam)
{
    if (Szam < 0 && qAjanlatok->Active() && !qAjanlatok->IsEmpty())
        Szam = qAjanlatok->FieldByName(QStringLiteral("szam"))->AsInteger();
    Megnyit(qAjanlatok, "kod", FKod);
    if (Szam > 0)
        qAjanlatok->Locate(QStringLiteral("szam"), Szam);
    AjanlatReszletek();
}

void TTervixProjectForm::AjanlatReszletek()
{
    const bool van = qAjanlatok->Active() && !qAjanlatok->IsEmpty();
    const int szam = van ? qAjanlatok->FieldByName(QStringLiteral("szam"))->AsInteger() : 0;
    // These three queries use the same parameter name, so a new detail list of a quote can simply
    // be added here if it also calls its parameter "ajanlat".
    for (TTervixQuery* q : {qVerziok, qLevelek, qAjanlatkeresek})
        Megnyit(q, "ajanlat", szam);
}

// Fills the labels, which aren't bound to the data set and don't follow it by themselves. It has
// to run after each re-reading of qProject, as InitProject and ProjectUjraolvasas do. The partner
// label matters beyond display, because ProjektSor builds message subjects from it.
void TTervixProjectForm::AdatokKiirasa()
{
    const auto m = [this](const char* Nev) { return qProject->FieldByName(QLatin1String(Nev)); };
    lblKod->setText(m("kod")->AsString());
    lblFelelos->setText(FelelosNev({m("felelostipus")->AsInteger(), m("feleloskod")->AsInteger()}));
    // The coalesce turns a missing partner into an empty text, so the query gives one value
    // whether or not the partner exists.
    const QVariant partner = GlobalPgConnection->QueryValue(
        QStringLiteral("select coalesce((select company from partner where code = $1), '')"), {ProjektPartner()});
    lblPartner->setText(partner.toString());
    lblUgyintezo->setText(GlobalPgConnection
                              ->QueryValue(QStringLiteral("select coalesce((select nev from nev where kod = $1), '')"),
                                           {m("nev")->AsInteger()})
                              .toString());
    // These codes are users, so they go to FelelosNev with type 0. The responsible person above
    // may be of another type and passes the project's own felelostipus.
    const auto nev = [](int Kod) { return FelelosNev({0, Kod}); };
    lblLetrehozta->setText(nev(m("x_ins_user")->AsInteger()));
    lblLetrehozva->setText(Datum(m("x_ins_date")->AsVariant()));
    const bool lezart = m("lezart")->AsBoolean();
    // The closing user and time are shown only while the project is closed.
    lblLezarta->setText(lezart ? nev(m("lezarta")->AsInteger()) : QStringLiteral("--"));
    lblLezarva->setText(lezart ? Datum(m("lezarva")->AsVariant()) : QStringLiteral("--"));
    // Deleting a project just clears x_aktiv, and who did it and when is taken from the last
    // modification. That is why these two fields are shown as the deletion only while the project
    // is inactive.
    const bool el = m("x_aktiv")->AsBoolean();
    lblTorolte->setText(el ? QStringLiteral("--") : nev(m("x_mod_user")->AsInteger()));
    lblTorolve->setText(el ? QStringLiteral("--") : Datum(m("x_mod_date")->AsVariant()));
    lblHatarido->setText(m("hatarido")->IsNull() ? QString()
                                                 : m("hatarido")->AsVariant().toDateTime().toString(QStringLiteral("yyyy.MM.dd.")));
    pbElkeszult->SetPosition(m("elkeszult")->AsInteger());
}

// Rebuilds the participant table and returns to the person selected before. The type is remembered
// along with the code because users and contacts are numbered separately: user 12 and contact 12
// are two people. With nothing selected the code is -1 and no search is made.
void TTervixProjectForm::ResztvevokFrissites()
{
    const int kod = cdsResztvevok->Active() && !cdsResztvevok->IsEmpty()
                        ? cdsResztvevok->FieldByName(QStringLiteral("resztvevokod"))->AsInteger()
                        : -1;
    const int tipus = kod > 0 ? cdsResztvevok->FieldByName(QStringLiteral("tipuskod"))->AsInteger() : -1;
    ProjektResztvevok::Tablaba(ProjektResztvevok::Lista(FKod), cdsResztvevok);
    if (kod > 0)
        cdsResztvevok->Locate(QStringLiteral("tipuskod;resztvevokod"), QVariantList{tipus, kod});
    ResztvevoValtozas();
}

// Brings the note and the buttons in line with the current participant. Listarol marks a fixed
// entry stored for the project; others are listed automatically. A fixed entry can be deleted but
// not fixed again, an automatic one the other way round. The business card button is for contacts
// only.
void TTervixProjectForm::ResztvevoValtozas()
{
    const bool van = !cdsResztvevok->IsEmpty();
    const bool fix = van && cdsResztvevok->FieldByName(QStringLiteral("Listarol"))->AsBoolean();
    memoRizsa->SetEditValue(van ? cdsResztvevok->FieldByName(QStringLiteral("rizsa"))->AsString() : QString());
    btnRFix->setEnabled(van && !fix);
    btnRTorles->setEnabled(fix);
    btnRNevjegy->setEnabled(van && cdsResztvevok->FieldByName(QStringLiteral("tipuskod"))->AsInteger() ==
                                       ProjektResztvevok::rtKontakt);
}

// A log that hasn't been opened yet is left to LapFrissites, which reads it fresh anyway.
void TTervixProjectForm::NaploFrissites()
{
    if (qNaplo->Active()) {
        qNaplo->Refresh();
        qNaplo->Last();
    }
}

// Uses the same convention as the other lists: a negative Kod keeps the current milestone, a
// positive one is located after the list is reopened.
void TTervixProjectForm::MerfoldkovekFrissites(int Kod)
{
    if (Kod < 0 && qMilestone->Active() && !qMilestone->IsEmpty())
        Kod = qMilestone->FieldByName(QStringLiteral("kod"))->AsInteger();
    Megnyit(qMilestone, "kod", FKod);
    if (Kod > 0)
        qMilestone->Locate(QStringLiteral("kod"), Kod);
}

// Posts pending changes and does nothing in browse state, so calling it twice is harmless.
// Handlers call it before they change the project in the database, so that those functions work on
// what the user has typed. FMentettSzerkesztes remembers that an edit was interrupted, since the
// state alone no longer shows it after Post.
void TTervixProjectForm::Ment()
{
    if (qProject->State() == dsEdit || qProject->State() == dsInsert) {
        qProject->Post();
        FMentettSzerkesztes = true;
    }
}

// Reads the project row again after a function changed it behind the data set, and returns to edit
// state. In a typical click Ment posts, the database is changed, and this method refreshes, calls
// Edit and rewrites the labels and the log.
void TTervixProjectForm::ProjectUjraolvasas()
{
    // Worked out before Ment, which leaves edit state and would make the first test false.
    const bool szerkesztett = qProject->State() == dsEdit || FNyitva || FMentettSzerkesztes;
    Ment();
    FMentettSzerkesztes = false;
    qProject->Refresh();
    if (szerkesztett)
        qProject->Edit();
    AdatokKiirasa();
    NaploFrissites();
}

// Marking as done is offered for an open milestone and withdrawing for a closed one. Both flags
// come out false on an empty list, so no field is read without a row.
void TTervixProjectForm::MilestoneMenuAllapot()
{
    const bool van = qMilestone->Active() && !qMilestone->IsEmpty();
    const bool kesz = van && qMilestone->FieldByName(QStringLiteral("lezart"))->AsBoolean();
    miEddigKesz->setEnabled(van && !kesz);
    miVisszavon->setEnabled(kesz);
    miModositas->setEnabled(van);
}

namespace {

// Common part of the two milestone commands. The typed changes are posted before the transaction
// starts, so they stay saved even if setting the milestone fails. The inner block ends the
// transaction before anything is read back.
void Allitas(TTervixProjectForm* F, TMerfoldkoAllitas Mit)
{
    if (F->qMilestone->IsEmpty())
        return;
    const int kod = F->qMilestone->FieldByName(QStringLiteral("kod"))->AsInteger();
    F->Ment();
    {
        TPgTransaction t(GlobalPgConnection.data());
        MerfoldkoAllitas(F->FKod, kod, Mit);
        t.Commit();
    }
    F->ProjectUjraolvasas();
    F->ResztvevokFrissites();
}

}  // namespace

// Allitas reads back the project and the participants but not the milestone list, so the callers
// refresh that themselves.
void TTervixProjectForm::EddigKeszClick()
{
    Allitas(this, TMerfoldkoAllitas::EddigKesz);
    MerfoldkovekFrissites(-1);
}

void TTervixProjectForm::VisszavonClick()
{
    Allitas(this, TMerfoldkoAllitas::Visszavon);
    MerfoldkovekFrissites(-1);
}

void TTervixProjectForm::HataridokSzamolasa()
{
    ProjektMuveletek::HataridokSzamolasa(FKod);
    MerfoldkovekFrissites(-1);
}

// Recalculates and moves the cursor to the milestone whose code the calculation returns. The first
// open milestone has to be read beforehand, because it is passed on as the earlier state.
void TTervixProjectForm::MerfoldkovekSzamolasa()
{
    const int elozo = ElsoNyitottMerfoldko(FKod);
    Ment();
    const int elso = ProjektMuveletek::MerfoldkovekSzamolasa(FKod, elozo);
    ProjectUjraolvasas();
    MerfoldkovekFrissites(elso);
}

void TTervixProjectForm::MilestoneModositasClick()
{
    if (qMilestone->IsEmpty())
        return;
    // The dialog edits the row of qMilestone directly. On refusal Cancel drops those values, and
    // nothing has reached the database.
    qMilestone->Edit();
    if (!Prj_UjMilestone::MilestoneSzerkesztes(qMilestone)) {
        qMilestone->Cancel();
        return;
    }
    // Read before the Post below, while the database still holds the earlier state of the
    // milestones. Read later, it could already be the new first open one.
    const int elozo = ElsoNyitottMerfoldko(FKod);
    Ment();
    // Saving the milestone and the two recalculations form one transaction, so a failure in
    // between can't leave a changed milestone beside deadlines and project data that don't belong
    // to it.
    TPgTransaction t(GlobalPgConnection.data());
    qMilestone->Post();
    ProjektMuveletek::HataridokSzamolasa(FKod);
    ProjektMuveletek::MerfoldkovekSzamolasa(FKod, elozo);
    t.Commit();
    MerfoldkovekFrissites(-1);
    ProjectUjraolvasas();
}

void TTervixProjectForm::MilestoneBeallitasClick()
{
    // Taken before the list window opens, since milestones may be changed in there. The window
    // reports no result, so both recalculations run however it was closed.
    const int elozo = ElsoNyitottMerfoldko(FKod);
    Prj_MilestoneLista::MilestoneListaMegnyitas(FKod);
    Ment();
    TPgTransaction t(GlobalPgConnection.data());
    ProjektMuveletek::MerfoldkovekSzamolasa(FKod, elozo);
    ProjektMuveletek::HataridokSzamolasa(FKod);
    t.Commit();
    MerfoldkovekFrissites(-1);
    ProjectUjraolvasas();
}

// Reads the project back only when the responsible person was really set; otherwise there is
// nothing new to show.
void TTervixProjectForm::SetUjfelelos(int Tipus, int Kod)
{
    Ment();
    if (ProjektMuveletek::SetUjFelelos(FKod, {Tipus, Kod}))
        ProjectUjraolvasas();
}

// The dialog works on local copies, so cancelling leaves the project alone.
void TTervixProjectForm::PartnerClick()
{
    int partner = ProjektPartner();
    int nev = qProject->FieldByName(QStringLiteral("nev"))->AsInteger();
    if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, false))
        return;
    // Choosing the same partner and contact again ends here, before any save or recalculation.
    if (partner == ProjektPartner() && nev == qProject->FieldByName(QStringLiteral("nev"))->AsInteger())
        return;
    Ment();
    {
        TPgTransaction t(GlobalPgConnection.data());
        PartnerValtas(FKod, partner, nev);
        ProjektMuveletek::MerfoldkovekSzamolasa(FKod, ElsoNyitottMerfoldko(FKod));
        t.Commit();
    }
    ProjectUjraolvasas();
    ResztvevokFrissites();
}

void TTervixProjectForm::FelelosClick()
{
    int tipus = qProject->FieldByName(QStringLiteral("felelostipus"))->AsInteger();
    int kod = qProject->FieldByName(QStringLiteral("feleloskod"))->AsInteger();
    if (prj_FelelosValaszto::FelelosValasztas(tipus, kod))
        SetUjfelelos(tipus, kod);
}

// One button both closes and reopens: the question is worded from the present state, and
// LezarasValtas switches to the other one. The milestones are read again as well as the project.
void TTervixProjectForm::LezarasClick()
{
    const bool lezart = qProject->FieldByName(QStringLiteral("lezart"))->AsBoolean();
    if (!TervixQuestion(lezart ? QStringLiteral("Feloldja a projektet?") : QStringLiteral("Lezárja a projektet?")))
        return;
    Ment();
    LezarasValtas(FKod);
    MerfoldkovekFrissites(-1);
    ProjectUjraolvasas();
}

// Works as a switch too. A project marked as deleted keeps its row, so the same button can bring
// it back.
void TTervixProjectForm::TorlesClick()
{
    const bool el = qProject->FieldByName(QStringLiteral("x_aktiv"))->AsBoolean();
    if (!TervixQuestion(el ? QStringLiteral("Törli a projektet?") : QStringLiteral("Visszaállítja a projektet?")))
        return;
    Ment();
    TorlesValtas(FKod);
    ProjectUjraolvasas();
}

// A quote (Mit 0) or job bag (1) joins the project; false when it was refused or not asked for.
bool TTervixProjectForm::Kapcsolas(int Mit, int Szam)
{
    const TKapcsolt k = Mit == 0 ? TKapcsolt::Ajanlat : TKapcsolt::Taska;
    // The result decides among four cases. With project 40 open, no value means that the item
    // doesn't exist, 40 means it is already here, 57 means it belongs to another project and the
    // user is asked, and a value below 1 means it is free and joins without a question.
    const std::optional<int> projekt = KapcsoltProjekt(k, Szam);
    if (!projekt) {
        TervixErrorMessage(Mit == 0 ? QStringLiteral("Az ajánlat nem található!") : QStringLiteral("A táska nem található!"));
        return false;
    }
    if (*projekt == FKod) {
        TervixErrorMessage(Mit == 0 ? QStringLiteral("Az ajánlat már a projekt része.")
                                    : QStringLiteral("A táska már a projekt része."));
        return false;
    }
    if (*projekt >= 1 &&
        !TervixQuestion(Mit == 0 ? QStringLiteral("Az ajánlat egy másik projekthez tartozik. Folytatja?")
                                 : QStringLiteral("A táska egy másik projekthez tartozik. Folytatja?")))
        return false;
    Hozzaadas(FKod, k, Szam);
    return true;
}

// The conditions run in order, so Kapcsolas is reached only with a number that the user really
// chose. Afterwards the new quote becomes the current row, and the log and the participants are
// read again because joining can affect both.
void TTervixProjectForm::AjanlatHozzaadasClick()
{
    int szam = 0;
    if (!Taskakereses::AjanlatValasztas(szam, ProjektPartner()) || !Kapcsolas(0, szam))
        return;
    AjanlatokFrissites(szam);
    NaploFrissites();
    ResztvevokFrissites();
}

// On an empty list the test ends before the question, so the user isn't asked about a quote that
// isn't there.
void TTervixProjectForm::AjanlatEltavolitasClick()
{
    if (qAjanlatok->IsEmpty() || !TervixQuestion(QStringLiteral("Valóban eltávolítja a projektből az ajánlatot?")))
        return;
    Eltavolitas(FKod, TKapcsolt::Ajanlat, qAjanlatok->FieldByName(QStringLiteral("szam"))->AsInteger());
    AjanlatokFrissites(-1);
    NaploFrissites();
    ResztvevokFrissites();
}

void TTervixProjectForm::UjAjanlatClick()
{
    if (!QuotesHooks.UjAjanlatLetrehozasProc || !TervixQuestion(QStringLiteral("Valóban létrehoz egy új ajánlatot?")))
        return;
    Ment();
    const int szam = QuotesHooks.UjAjanlatLetrehozasProc(ProjektPartner(), qProject->FieldByName(QStringLiteral("nev"))->AsInteger(),
                                             qProject->FieldByName(QStringLiteral("cim"))->AsString());
    // A number of 0 or less means that no quote was made.
    if (szam <= 0)
        return;
    // The creating hook isn't told the project, so the link and the rendszam are written here.
    // This happens before the editor opens, so that it starts with a quote that already belongs to
    // the project.
    GlobalPgConnection->ExecSQL(QStringLiteral("update ajanlat set projectkod = $1, rendszam = $2 where szam = $3"),
                                {FKod, qProject->FieldByName(QStringLiteral("rendszam"))->AsVariant(), szam});
    if (QuotesHooks.TervixProjectAjanlatSzerkesztoMegnyitasProc)
        QuotesHooks.TervixProjectAjanlatSzerkesztoMegnyitasProc(szam);
    AjanlatokFrissites(szam);
}

// The editor may change the quote, so after it returns the list is read again on the same row,
// along with the participants.
void TTervixProjectForm::AjanlatSzerkesztoClick()
{
    if (qAjanlatok->IsEmpty() || !QuotesHooks.TervixProjectAjanlatSzerkesztoMegnyitasProc)
        return;
    QuotesHooks.TervixProjectAjanlatSzerkesztoMegnyitasProc(qAjanlatok->FieldByName(QStringLiteral("szam"))->AsInteger());
    AjanlatokFrissites(-1);
    ResztvevokFrissites();
}

void TTervixProjectForm::AjanlatAllapotValasztas(int Allapot)
{
    if (qAjanlatok->IsEmpty())
        return;
    if (AjanlatAllapotAllitas(qAjanlatok->FieldByName(QStringLiteral("szam"))->AsInteger(), Allapot))
        AjanlatokFrissites(-1);
}

void TTervixProjectForm::TaskaHozzaadasClick()
{
    int szam = 0;
    if (!Taskakereses::TaskaValasztas(szam, ProjektPartner(), true) || !Kapcsolas(1, szam))
        return;
    TaskakFrissites(szam);
    NaploFrissites();
    ResztvevokFrissites();
}

void TTervixProjectForm::TaskaEltavolitasClick()
{
    if (qTaskak->IsEmpty() || !TervixQuestion(QStringLiteral("Valóban eltávolítja a projektből a táskát?")))
        return;
    Eltavolitas(FKod, TKapcsolt::Taska, qTaskak->FieldByName(QStringLiteral("szam"))->AsInteger());
    TaskakFrissites(-1);
    NaploFrissites();
    ResztvevokFrissites();
}

// Unlike with a new quote, the hook receives the project code and the rendszam itself, so no
// separate update follows. As there, a number of 0 or less means that nothing was created.
void TTervixProjectForm::UjTaskaClick()
{
    if (!JobbagHooks.UresTaskaLetrehozasProc || !TervixQuestion(QStringLiteral("Valóban létrehoz egy új táskát?")))
        return;
    Ment();
    const int szam = JobbagHooks.UresTaskaLetrehozasProc(ProjektPartner(), qProject->FieldByName(QStringLiteral("nev"))->AsInteger(),
                                             qProject->FieldByName(QStringLiteral("cim"))->AsString(), FKod,
                                             qProject->FieldByName(QStringLiteral("rendszam"))->AsString());
    if (szam <= 0)
        return;
    if (JobbagHooks.TervixProjectTaskaSzerkesztoMegnyitasProc)
        JobbagHooks.TervixProjectTaskaSzerkesztoMegnyitasProc(szam);
    TaskakFrissites(szam);
}

void TTervixProjectForm::TaskaMasolasClick()
{
    if (qTaskak->IsEmpty() || !JobbagHooks.TaskaMasolasProc)
        return;
    const int uj = JobbagHooks.TaskaMasolasProc(qTaskak->FieldByName(QStringLiteral("szam"))->AsInteger());
    // The list moves to the copy, ready for editing; without a valid number it stays as it was.
    if (uj > 0)
        TaskakFrissites(uj);
}

void TTervixProjectForm::TaskaSzerkesztoClick()
{
    if (qTaskak->IsEmpty() || !JobbagHooks.TervixProjectTaskaSzerkesztoMegnyitasProc)
        return;
    JobbagHooks.TervixProjectTaskaSzerkesztoMegnyitasProc(qTaskak->FieldByName(QStringLiteral("szam"))->AsInteger());
    ResztvevokFrissites();
    TaskakFrissites(-1);
}

// Adds or edits an effort in a dialog that is built once for this window. Asking to edit with an
// empty list turns into adding.
void TTervixProjectForm::RaforditasSzerkesztes(bool Uj)
{
    if (!Fprj_raforditasForm)
        Fprj_raforditasForm = CreateForm<Tprj_raforditasForm>(this);
    if (Uj || qRaforditas->IsEmpty()) {
        qRaforditas->Append();
        // The values the dialog isn't relied on to fill: the owning project and the name of the
        // recording user.
        qRaforditas->FieldByName(QStringLiteral("projectkod"))->SetAsInteger(FKod);
        qRaforditas->FieldByName(QStringLiteral("rogzitette"))->SetAsString(TervixCommonTools::CurUserData.nev);
    } else {
        qRaforditas->Edit();
    }
    Fprj_raforditasForm->qProofcikk->Refresh();
    // The dialog's data source borrows this window's query for the time of the call and lets go of
    // it at the end, so the dialog doesn't follow the query while it isn't in use.
    Fprj_raforditasForm->dsRaforditas->SetDataSet(qRaforditas);
    if (Fprj_raforditasForm->ShowModal() == mrOk) {
        qRaforditas->Post();
        // The code is read after Post, when a new row has its key, and before Refresh, which may
        // move the cursor. Locate then finds the saved row again.
        const int kod = qRaforditas->FieldByName(QStringLiteral("kod"))->AsInteger();
        qRaforditas->Refresh();
        qRaforditas->Locate(QStringLiteral("kod"), kod);
    } else {
        qRaforditas->Cancel();
    }
    Fprj_raforditasForm->dsRaforditas->SetDataSet(nullptr);
}

void TTervixProjectForm::RafUjClick()
{
    RaforditasSzerkesztes(true);
}

void TTervixProjectForm::RafModositasClick()
{
    RaforditasSzerkesztes(false);
}

void TTervixProjectForm::RafTorlesClick()
{
    if (!qRaforditas->IsEmpty())
        PartnerRacs::SorTorles(qRaforditas);
}

// Offers the current user as the default, and the dialog may replace kod with another. A refusal
// raised by Rogzites is shown as a message and leaves the list alone; on success the cursor goes
// to the person just added.
void TTervixProjectForm::RFelhasznaloClick()
{
    int kod = TervixCommonTools::AktUserKod;
    QString megj;
    if (!Prj_Resztvevo::ResztvevoSzerkesztes(ProjektResztvevok::rtFelhasznalo, kod, -1, megj, true))
        return;
    try {
        ProjektResztvevok::Rogzites(FKod, ProjektResztvevok::rtFelhasznalo, kod, megj);
    } catch (const Exception& e) {
        TervixErrorMessage(e.Message());
        return;
    }
    ResztvevokFrissites();
    cdsResztvevok->Locate(QStringLiteral("tipuskod;resztvevokod"), QVariantList{0, kod});
}

void TTervixProjectForm::RKontaktClick()
{
    // The project's partner is only a starting point, and another company's contact may be picked.
    // A nev of 0 means that a partner was chosen without a person, which isn't enough for a
    // participant.
    int partner = ProjektPartner();
    int nev = 0;
    if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, true) || nev <= 0)
        return;
    QString megj;
    if (!Prj_Resztvevo::ResztvevoSzerkesztes(ProjektResztvevok::rtKontakt, nev, partner, megj, false))
        return;
    try {
        ProjektResztvevok::Rogzites(FKod, ProjektResztvevok::rtKontakt, nev, megj);
    } catch (const Exception& e) {
        TervixErrorMessage(e.Message());
        return;
    }
    ResztvevokFrissites();
    cdsResztvevok->Locate(QStringLiteral("tipuskod;resztvevokod"), QVariantList{1, nev});
}

void TTervixProjectForm::RModositasClick()
{
    if (cdsResztvevok->IsEmpty())
        return;
    const auto m = [this](const char* Nev) { return cdsResztvevok->FieldByName(QLatin1String(Nev)); };
    const int tipus = m("tipuskod")->AsInteger();
    int kod = m("resztvevokod")->AsInteger();
    QString megj = m("megjegyzes")->AsString();
    if (!Prj_Resztvevo::ResztvevoSzerkesztes(tipus, kod, m("partnerkod")->AsInteger(), megj, false))
        return;
    // A fixed entry has a stored row, so only its note is changed, by the row's kod. An automatic
    // one is stored now under its type and code together with the note, which makes it a fixed
    // entry.
    if (m("Listarol")->AsBoolean())
        ProjektResztvevok::MegjegyzesModositas(m("kod")->AsInteger(), megj);
    else
        ProjektResztvevok::Rogzites(FKod, tipus, m("resztvevokod")->AsInteger(), megj);
    ResztvevokFrissites();
}

// Only stored entries can be removed. Automatic ones are put into the list by the program, so the
// user gets a message instead.
void TTervixProjectForm::RTorlesClick()
{
    if (cdsResztvevok->IsEmpty())
        return;
    if (!cdsResztvevok->FieldByName(QStringLiteral("Listarol"))->AsBoolean()) {
        TervixErrorMessage(QStringLiteral("Automatikus listázás, nem módosítható!"));
        return;
    }
    if (!TervixQuestion(QStringLiteral("Valóban törli a bejegyzést?")))
        return;
    ProjektResztvevok::Torles(cdsResztvevok->FieldByName(QStringLiteral("kod"))->AsInteger());
    ResztvevokFrissites();
}

// Turns an automatic entry into a stored one with an empty note, so that it no longer depends on
// how it came into the list.
void TTervixProjectForm::RFixClick()
{
    if (cdsResztvevok->IsEmpty())
        return;
    if (cdsResztvevok->FieldByName(QStringLiteral("Listarol"))->AsBoolean()) {
        TervixErrorMessage(QStringLiteral("Már fix résztvevő!"));
        return;
    }
    ProjektResztvevok::Rogzites(FKod, cdsResztvevok->FieldByName(QStringLiteral("tipuskod"))->AsInteger(),
                                cdsResztvevok->FieldByName(QStringLiteral("resztvevokod"))->AsInteger(), QString());
    ResztvevokFrissites();
}

namespace {

// The selected participants (the current one when none is selected).
template <class F>
void Kijeloltek(TTervixProjectForm* Ablak, F Fn)
{
    // Calls Fn with the table standing on each selected row in turn. The indexes are copied out
    // first, because moving through the table can affect the view while the loop runs.
    TClientDataSet* d = Ablak->cdsResztvevok;
    QList<int> sorok = Ablak->vResztvevok->Controller()->SelectedRecordIndexes();
    // Grid indexes count from 0 and record numbers from 1: on the third record RecNo is 3 and the
    // index stored is 2, which the loop turns back into 3.
    if (sorok.isEmpty() && !d->IsEmpty())
        sorok << d->RecNo() - 1;
    const int vissza = d->RecNo();
    for (int s : sorok) {
        d->SetRecNo(s + 1);
        Fn(d);
    }
    // Returns to the row the user was on; moving the cursor also makes the note and the buttons
    // follow it. An empty table has no record to return to.
    if (vissza > 0)
        d->SetRecNo(vissza);
}

// The line that names the project in messages and e-mails, made of code, partner and title: "40.
// Partner - Title". The partner comes from the label, so AdatokKiirasa must have run before.
QString ProjektSor(TTervixProjectForm* F)
{
    return QString::number(F->FKod) + QStringLiteral(". ") + F->lblPartner->text() + QStringLiteral(" - ") +
           F->qProject->FieldByName(QStringLiteral("cim"))->AsString();
}

}  // namespace

void TTervixProjectForm::RUzenetClick()
{
    KommunikacioSzolgaltatas::TUjUzenetParameterek u;
    u.Szoveg = TervixCommonTools::CrossTrans(QStringLiteral("Projekt")) + QStringLiteral(": ") + ProjektSor(this) +
               QStringLiteral("\r\r");
    // For the type PRJ the Taskaszam field carries the project code instead of a job bag number.
    u.UzenetTipus = QStringLiteral("PRJ");
    u.Taskaszam = QString::number(FKod);
    Kijeloltek(this, [&u](TDataSet* d) {
        // Internal messages go to users, so contacts in the selection are passed over here;
        // REmailClick can reach them.
        if (d->FieldByName(QStringLiteral("tipuskod"))->AsInteger() == ProjektResztvevok::rtFelhasznalo)
            u.Cimzettek << d->FieldByName(QStringLiteral("resztvevokod"))->AsInteger();
    });
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(u);
    if (pcLapok->currentWidget() == tsUzenetek)
        LapFrissites();
}

void TTervixProjectForm::REmailClick()
{
    QStringList cimzettek;
    Kijeloltek(this, [&cimzettek](TDataSet* d) {
        // People without an address are skipped, so the editor may open with fewer recipients than
        // were selected, or with none.
        const QString email = d->FieldByName(QStringLiteral("email"))->AsString().trimmed();
        if (!email.isEmpty())
            cimzettek << TervixUtils::EmailCimFormazas(d->FieldByName(QStringLiteral("Nev"))->AsString(), email,
                                                       QStringLiteral("TO:"));
    });
    TervixEmail::EmailSzerkesztoMegnyitasa(QString(), QStringLiteral("PRJ"), FKod, ProjektPartner(), true,
                                           QStringLiteral("P:") + ProjektSor(this), cimzettek.join(QStringLiteral("\r\n")),
                                           QString());
}

void TTervixProjectForm::ProblemaEmailClick()
{
    if (!qProblemak->Active() || qProblemak->IsEmpty())
        return;
    const int taska = qProblemak->FieldByName(QStringLiteral("taska"))->AsInteger();
    // The left joins keep the row when the job bag has no contact or partner, so a missing one
    // gives empty texts and not an empty result. The query has no owner and is freed by the
    // unique_ptr.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select t.taskaszam, t.cim, t.partner, n.nev, n.email, p.email as partneremail from taska t"
                                " left join nev n on n.kod = t.nev left join partner p on p.code = t.partner"
                                " where t.szam = :szam")));
    q->ParamByName(QStringLiteral("szam"))->SetAsInteger(taska);
    q->Open();
    if (q->IsEmpty())
        return;
    const auto m = [&q](const char* Nev) { return q->FieldByName(QLatin1String(Nev))->AsString(); };
    // The contact's own address comes first; when it is empty or just spaces, the company's
    // address is used, still under the contact's name.
    const QString email = m("email").trimmed().isEmpty() ? m("partneremail") : m("email");
    const QString cimzett = TervixUtils::EmailCimFormazas(m("nev"), email, QStringLiteral("TO:"));
    const QString targy = QStringLiteral("T:") + m("taskaszam") + QStringLiteral(" ") + m("cim") + QStringLiteral(" probléma");
    // The title and the note are typed text going into HTML, so they are escaped: a "<" in a note
    // appears as such and doesn't start a tag.
    const QString html = QStringLiteral("<p>") + qProblemak->FieldByName(QStringLiteral("cim"))->AsString().toHtmlEscaped() +
                         QStringLiteral("\r") + QStringLiteral(" ") +
                         qProblemak->FieldByName(QStringLiteral("memo"))->AsString().toHtmlEscaped() + QStringLiteral("</p>");
    TervixEmail::EmailSzerkesztoMegnyitasa(html, QStringLiteral("TSK"), taska, q->FieldByName(QStringLiteral("partner"))->AsInteger(),
                                           true, targy, cimzett, QString());
}

// Puts the window back into its unused state. The order matters: save first, then close the data
// and drop the panels, and release the lock only when nothing more will be written under it. Other
// windows are told last, when the new data can be read.
void TTervixProjectForm::Lezaras()
{
    // This runs in the destructor of TZaras, where an exception getting out would end the program,
    // so a failed save is reported here and closing goes on.
    try {
        Ment();
    } catch (const Exception& e) {
        TervixErrorMessage(e.Message());
    }
    // After a failed save the row is still being edited. The changes are dropped so that the query
    // can close without trying to post them again.
    if (qProject->State() != dsBrowse && qProject->Active())
        qProject->Cancel();
    // The four queries left out were opened in the constructor and aren't opened again per
    // project; closing them would leave the combo box, the lookup columns and the milestone
    // templates empty at the next opening. Closing the others also keeps the next project from
    // inheriting a row position.
    for (TTervixQuery* q : findChildren<TTervixQuery*>())
        if (q != qSablonok && q != qFelhasznalok && q != qProofcikk && q != qAjanlatAllapotok)
            q->Close();
    delete FFajlokForm;
    FFajlokForm = nullptr;
    delete FFeljegyzesekForm;
    FFeljegyzesekForm = nullptr;
    FZarolo.reset();
    FNyitva = false;
    FMentettSzerkesztes = false;
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seProject, QVariant());
}

// Saves while the window is still up. If the save raises, the inherited DoClose isn't reached, so
// the user hears of the failure before the closing goes on.
void TTervixProjectForm::DoClose(TCloseAction& Action)
{
    Ment();
    TTervixDevExForm::DoClose(Action);
}
