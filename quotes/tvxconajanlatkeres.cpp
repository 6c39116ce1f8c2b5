/*
 * Handles a quote request received over the network, from reading it to answering it. Three
 * queries work together: the request, its items, and the costing version linked to the current
 * item, which is reopened whenever the item or its link changes. The handlers create a quote with
 * its first version, derive later versions from the preceding item's, or link an existing one.
 * Links and states are written with direct SQL, so the queries must be reread afterwards before
 * their fields are relied on. An answer is first stored as unsent, and the state advances once the
 * network has taken it.
 */
#include "quotes/tvxconajanlatkeres.h"

#include "base/kxdstools.h"
#include "framework/tervixrovid.h"
#include "platform/db/disablecontrols.h"
#include "quotes/ajanlathivasok.h"
#include "quotes/tvxconajanlattagok.h"

#include "communication/letters/tervixlevel.h"
#include "communication/messages/tervixajanlatdata.h"
#include "costing/editor/kalk.h"
#include "costing/editor/kalklap.h"
#include "costing/editor/munka.h"
#include "costing/engine/gyekdata_munkacalc.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixszotarcds.h"
#include "framework/tervixutils.h"
#include "partners/partnerracs.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"

#include <QLabel>
#include <QTabWidget>
#include <QTextBrowser>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;
using TervixNaplo::Naploz;

namespace {

using TervixRovid::F;

// Runs on the shared connection, so a call made while a TPgTransaction is open on that connection
// belongs to the transaction. The values are bound to $1, $2 and so on in list order.
void Exec(const QString& SQL, const QVariantList& Ertekek) { GlobalPgConnection->ExecSQL(SQL, Ertekek); }

}  // namespace

namespace TvxConAjanlatkeres {

// The window is shown only if the request was found; Megnyitas has already told the user when it
// was not.
void AjanlatkeresMegnyitas(int Kod)
{
    std::unique_ptr<TTvxConAjanlatkeresForm, TFormDeleter> f(CreateForm<TTvxConAjanlatkeresForm>(nullptr));
    if (f->Megnyitas(Kod))
        f->ShowModal();
}

// The chosen text is stored as the reason and sent to the requester, so a change of wording here
// is seen by the other side.
QStringList ElutasitasiOkok()
{
    return {L("Duplikált ajánlatkérés"), L("Nincs megfelelő technológia"), L("Kapacitás hiány"),
            L("Téves ajánlatkérés")};
}

}  // namespace TvxConAjanlatkeres

// The queries and data sources are created before Init, which hands them to the grids and attaches
// the listeners. Nothing is opened yet; that is left to Megnyitas.
TTvxConAjanlatkeresForm::TTvxConAjanlatkeresForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // The calculation editor the versions open in.
    Munka::GetMunkaForm();
    qKero = CreateTervixQuery(this, QStringLiteral("select k.*, p.company as partnernev, p.qc_nyomdakod from qc_kero k"
                                                   " left join partner p on p.code = k.qck_partner where k.qck_kod = :kod"));
    qKero->setObjectName(QStringLiteral("qKero"));
    // Two columns are computed: megvolt tells whether the item already has a version, and tagdb
    // counts its parts, from which Megnyitas decides if the simple mode is possible.
    qTetelek = CreateTervixQuery(
        this, QStringLiteral("select f.*, (f.qckf_munka > 0) as megvolt,"
                             " (select count(*) from qc_keroal a where a.qcka_kerofokod = f.qckf_kod)::integer as tagdb"
                             " from qc_kerofo f where f.qckf_kerokod = :kod order by f.qckf_kod"));
    qTetelek->setObjectName(QStringLiteral("qTetelek"));
    // Unlike the two queries above, this one is created with a key and a sequence, as
    // FedezetekClick posts changes to the version through it. The extra columns are added before
    // its first opening.
    qVerzio = CreateTervixQuery(this, QStringLiteral("select * from munka where kod = :kod"), true, QStringLiteral("kod"),
                                QStringLiteral("munka_kod_seq"));
    qVerzio->setObjectName(QStringLiteral("qVerzio"));
    GyekDataModule::AddMunkaOszlopokEsMezok(qVerzio, this);
    dsKero = new TDataSource(this);
    dsKero->setObjectName(QStringLiteral("dsKero"));
    dsKero->SetDataSet(qKero);
    // Typing in a bound control must not start an edit of the request; its fields are changed by
    // SQL statements.
    dsKero->SetAutoEdit(false);
    dsTetelek = new TDataSource(this);
    dsTetelek->setObjectName(QStringLiteral("dsTetelek"));
    dsTetelek->SetDataSet(qTetelek);
    dsVerzio = new TDataSource(this);
    dsVerzio->setObjectName(QStringLiteral("dsVerzio"));
    dsVerzio->SetDataSet(qVerzio);
    Init();
}

TTvxConAjanlatkeresForm::~TTvxConAjanlatkeresForm() = default;

void TTvxConAjanlatkeresForm::Init()
{
    setupUi(this);
    btnKalklap->setVisible(false);
    btnBezaras->SetModalResult(mrCancel);

    tvTetelek = PartnerRacs::Nezet(cxGridTetelek, QStringLiteral("tvTetelek"), dsTetelek,
                                   {{"colCim", "qckf_cim", "Cím"},
                                    {"colTerjedelem", "qckf_terjedelem", "Terjedelem"},
                                    {"colMeret", "qckf_meret", "Méret"},
                                    {"colPld", "qckf_munkapld", "Példányszám"},
                                    {"colKivitel", "qckf_koteszet", "Kivitel"},
                                    {"colVerzio", "qckf_verzio", "Verzió"},
                                    {"colMegvolt", "megvolt", "Feldolgozva"}});
    // The quantity is shown with grouped thousands and up to four decimals, without trailing
    // zeros: 12500 has no decimal part and 0.5 shows one digit.
    kxdstools::SetFieldFormatsOnOpen(qTetelek, {QStringLiteral("qckf_munkapld=,0.####")});
    // The summary helper gives the view its columns when it first fills it.
    tvKalkulacio = CreateGridView(cxGridKalkulacio, QStringLiteral("tvKalkulacio"), nullptr, {}, {.GroupByBox = true});

    // Moving to another item opens its version. Loops that walk the items disable the controls
    // first, which keeps them from running a version query and a summary at every step; such code
    // calls VerzioNyitas itself when it needs to.
    qTetelek->AfterScroll.AddListener([this](TDataSet* ds) {
        if (!ds->ControlsDisabled())
            VerzioNyitas();
    });

    // Connects a button to a handler through a common net: an abort ends the action silently,
    // another Exception is shown to the user. The handlers can therefore raise to stop half-way
    // and need no message of their own.
    const auto gomb = [this](TButton* b, void (TTvxConAjanlatkeresForm::*m)()) {
        connect(b, &QPushButton::clicked, this, [this, m] {
            try {
                (this->*m)();
            } catch (const EAbort&) {
            } catch (const Exception& e) {
                TervixErrorMessage(e.Message());
            }
        });
    };
    gomb(btnUjAjanlat, &TTvxConAjanlatkeresForm::UjAjanlatClick);
    gomb(btnFejModositas, &TTvxConAjanlatkeresForm::FejModositasClick);
    gomb(btnMeglevoKalk, &TTvxConAjanlatkeresForm::MeglevoKalkClick);
    gomb(btnElutasitas, &TTvxConAjanlatkeresForm::ElutasitasClick);
    gomb(btnAjanlatkozlo, &TTvxConAjanlatkeresForm::AjanlatkozloClick);
    gomb(btnUjVerzio, &TTvxConAjanlatkeresForm::UjVerzioClick);
    gomb(btnTetelModositas, &TTvxConAjanlatkeresForm::TetelModositasClick);
    gomb(btnTagok, &TTvxConAjanlatkeresForm::TagokClick);
    gomb(btnKalklap, &TTvxConAjanlatkeresForm::KalklapClick);
}

// Returns 0 when no request is loaded; the handlers take that as nothing to do.
int TTvxConAjanlatkeresForm::KeroKod() const
{
    return qKero->Active() && !qKero->IsEmpty() ? F(qKero, "qck_kod")->AsInteger() : 0;
}

// Loads the request, then its letter, items, current version and messages. The request comes first
// because the message thread needs its token, and a missing one ends the opening with false before
// the window is shown.
bool TTvxConAjanlatkeresForm::Megnyitas(int Kod)
{
    TervixQuery::ReopenByParam(qKero, QStringLiteral("kod"), Kod, true);
    if (qKero->IsEmpty()) {
        TervixErrorMessage(L("Az ajánlatkérés nem található!"));
        return false;
    }
    htmlLevel->setHtml(TervixLevel::HTMLLevelSzoveg(QStringLiteral("tvxcon_ajanlat"), Kod));
    TervixQuery::ReopenByParam(qTetelek, QStringLiteral("kod"), Kod, true);
    // Simple mode is possible while no item has more than one part: counts of 1, 1 and 2 turn it
    // off for the whole request, and a request without items leaves it on.
    FEgyszeruislehet = true;
    {
        const TDisableControls tiltas(qTetelek);
        for (qTetelek->First(); !qTetelek->Eof(); qTetelek->Next())
            if (F(qTetelek, "tagdb")->AsInteger() > 1)
                FEgyszeruislehet = false;
        qTetelek->First();
    }
    // Called by hand because the loop above moved the cursor with the controls disabled, so the
    // scroll listener did nothing.
    VerzioNyitas();
    if (FEgyszeruislehet && TNyomdaProfil::Aktualis().TvxConEgyszeruJelzes())
        TervixShowMessage(L("Info lehet"));
    // The returned message count picks the first page: the messages if there are any, otherwise
    // the letter.
    const int uzenetek = BeszerzesSzolgaltatas::TvxConUzenetSzal(tsUzenetek, F(qKero, "qck_token")->AsString());
    pcLapok->setCurrentWidget(uzenetek > 0 ? tsUzenetek : tsLevel);
    SetAllapotnev();
    return true;
}

// Shows the dictionary name of the state, or N/A without a dictionary. The sent flag has three
// values: null means no answer was recorded and true that it arrived, both shown plainly, while
// false adds the mark of an unsent answer.
void TTvxConAjanlatkeresForm::SetAllapotnev()
{
    const int allapot = qKero->IsEmpty() ? 0 : F(qKero, "qck_allapot")->AsInteger();
    TTervixSzotarCDS* szotar = dmKonstansok::GlobalTervixSzotar();
    QString nev = szotar ? szotar->GetSzotarErtek(QStringLiteral("qcajanlatallapot"), allapot) : L("N/A");
    // An answer the network has not received is marked as such.
    if (!qKero->IsEmpty() && !F(qKero, "qck_feladva")->IsNull() && !F(qKero, "qck_feladva")->AsBoolean())
        nev += L(" (nincs elküldve)");
    lblAllapotNev->setText(nev);
}

void TTvxConAjanlatkeresForm::KeroFrissites()
{
    // KeroKod is evaluated before the query is reopened, so the same request is read again with
    // its new state and links.
    TervixQuery::ReopenByParam(qKero, QStringLiteral("kod"), KeroKod(), true);
}

void TTvxConAjanlatkeresForm::TetelekFrissites()
{
    // The cursor returns to the same item by its key. The version is opened explicitly, since the
    // item's link may have changed although the current item has not.
    TervixUtils::FrissitesKulcsPozicioval(qTetelek, QStringLiteral("qckf_kod"));
    VerzioNyitas();
}

void TTvxConAjanlatkeresForm::VerzioNyitas()
{
    // An item without a version gives key 0, which leaves the version query empty; the summary is
    // filled in that case too, so that it does not go on showing the previous item's figures.
    const int munka = qTetelek->Active() && !qTetelek->IsEmpty() ? F(qTetelek, "qckf_munka")->AsInteger() : 0;
    TervixQuery::ReopenByParam(qVerzio, QStringLiteral("kod"), munka, true);
    if (AjanlatHivasok::KalkOsszesitoFeltoltesProc)
        AjanlatHivasok::KalkOsszesitoFeltoltesProc(tvKalkulacio, qVerzio);
}

// Counted in the database and not in the open query, so links written since the last refresh are
// included.
int TTvxConAjanlatkeresForm::VerzioNelkuliTetelek() const
{
    return GlobalPgConnection
        ->QueryValue(QStringLiteral("select count(*) from qc_kerofo where qckf_kerokod = $1 and qckf_munka <= 0"),
                     {KeroKod()})
        .toInt();
}

// ---- a quote from the request --------------------------------------------------------------------

void TTvxConAjanlatkeresForm::UjAjanlatClick()
{
    // Creates the quote from the request's first item. The database work runs in one transaction,
    // and the windows the user works in open after it.
    if (KeroKod() <= 0)
        return;
    if (F(qKero, "qck_ajanlat")->AsInteger() >= 1 || F(qKero, "qck_allapot")->AsInteger() == 10) {
        if (TervixQuestion(L("Már létezik ajánlat! Megnyitja?")))
            FejModositasClick();
    }
    const int kero = KeroKod();
    const int partner = F(qKero, "qck_partner")->AsInteger();
    // If the contact person cannot be matched or chosen, the quote is made with contact 0 and not
    // abandoned.
    int nevkod = 0;
    if (!GuiDatamodule::QcSzotarNevKod(partner, F(qKero, "qck_nevkod")->AsInteger(), nevkod,
                                       F(qKero, "qck_alanev")->AsString(), F(qKero, "qck_alabeoszt")->AsString()))
        nevkod = 0;
    // Simple mode needs both the partner edition of the program and a request whose items have at
    // most one part. The technology code goes with it: 50 in simple mode, otherwise -1.
    const bool egyszeru = TervixCommonTools::IsPartnerProgram() && FEgyszeruislehet;
    const int tech = egyszeru ? 50 : -1;
    // The first version comes from the first item, wherever the cursor stood. Without items the
    // method ends before anything is written.
    qTetelek->First();
    if (qTetelek->IsEmpty())
        return;
    const int tetel = F(qTetelek, "qckf_kod")->AsInteger();
    int szam = 0, munka = 0;
    bool tagokKesz = false;
    {
        // The quote, the request's link, the first version and its parts.
        TPgTransaction tr(GlobalPgConnection.data());
        // A return or an exception from here on leaves the block before Commit, so a quote without
        // its version or a request with a half-made link is not committed.
        if (!AjanlatHivasok::UjAjanlatLetrehozas(partner, nevkod, szam, 0, F(qKero, "qck_cim")->AsString(), 1, egyszeru,
                                                 tech))
            return;
        std::unique_ptr<TTervixAjanlatData> aj(TervixAjanlatData::AjanlatAdatMegnyitas(nullptr, szam));
        aj->Open();
        if (aj->IsEmpty())
            throw Exception(L("Az ajánlat nem található!"));
        aj->Edit();
        // The quote takes over the request's title, code and token. MeglevoKalkClick stores the
        // same token when it links an existing quote.
        F(aj.get(), "cim")->SetAsString(F(qKero, "qck_cim")->AsString());
        F(aj.get(), "rendszam")->SetAsString(F(qKero, "qck_kerokod")->AsString());
        F(aj.get(), "a_token")->SetAsString(F(qKero, "qck_token")->AsString());
        // Recorded on the quote because VerzioMegnyitas reads egyszerumod later to choose the
        // editor.
        if (egyszeru) {
            F(aj.get(), "egyszerutechmod")->SetAsInteger(50);
            F(aj.get(), "egyszerumod")->SetAsBoolean(true);
        }
        aj->Post();
        Exec(QStringLiteral("update qc_kero set qck_ajanlat = $1, qck_allapot = 10 where qck_kod = $2"), {szam, kero});

        // The condition is false on purpose: the query loads no rows and serves only for appending
        // the new version.
        std::unique_ptr<TTervixQuery> qm(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where false"), true,
                                                           QStringLiteral("kod"), QStringLiteral("munka_kod_seq")));
        qm->Open();
        qm->Append();
        F(qm.get(), "taska")->SetAsInteger(-1);
        F(qm.get(), "ajanlat")->SetAsInteger(szam);
        F(qm.get(), "cim")->SetAsString(L("Alap verzió"));
        F(qm.get(), "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
        F(qm.get(), "verzio")->SetAsInteger(0);
        TGyekData* gyek = GetGyekData();
        gyek->SetMunkaParams(qm.get(), partner, F(aj.get(), "kateg")->AsInteger(), false, L("Alap verzió"));
        // SetMunkaParams may or may not leave the record in an edit state, so it is posted only
        // when still pending. The key is read after that, as the automatic costs are attached to a
        // stored version.
        if (qm->State() != dsBrowse)
            qm->Post();
        munka = F(qm.get(), "kod")->AsInteger();
        gyek->AddMunkaAutoKtg(munka);
        // The item's data is written in a second edit, over the defaults set above; the working
        // title given at the start is replaced by the item's.
        qm->Edit();
        F(qm.get(), "cim")->SetAsString(F(qTetelek, "qckf_cim")->AsString());
        F(qm.get(), "pld")->SetAsFloat(F(qTetelek, "qckf_munkapld")->AsFloat());
        F(qm.get(), "meretx")->SetAsFloat(F(qTetelek, "qckf_munkameretx")->AsFloat());
        F(qm.get(), "merety")->SetAsFloat(F(qTetelek, "qckf_munkamerety")->AsFloat());
        F(qm.get(), "kottipus")->SetAsVariant(F(qTetelek, "qckf_koteszet")->AsVariant());
        F(qm.get(), "memo")->SetAsString(F(qTetelek, "qckf_memo")->AsString());
        qm->Post();
        // A part that needs no window is made in the same transaction.
        tagokKesz = TvxConAjanlatTagok::AjanlatTagokMegnyitas(tetel, munka, partner, tech, true);
        // Links the item to version 0, the first one of the quote. The item then no longer counts
        // as being without a costing.
        Exec(QStringLiteral("update qc_kerofo set qckf_munka = $1, qckf_verzio = 0 where qckf_kod = $2"), {munka, tetel});
        tr.Commit();
    }
    // Parts that need the user's input are asked for after the commit, so that no transaction
    // stays open while a window waits.
    if (!tagokKesz)
        TvxConAjanlatTagok::AjanlatTagokMegnyitas(tetel, munka, partner, tech, false);
    KeroFrissites();
    TetelekFrissites();
    VerzioMegnyitas(szam, 0, munka);
    // FedezetekClick works on qVerzio, so the new version has to be opened before it. A failure
    // here is logged and does not stop the remaining steps.
    try {
        VerzioNyitas();
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
    }
    FedezetekClick();
    // The margins and the calculation may have changed the figures, so the version, the request
    // and the state label are read once more.
    VerzioNyitas();
    KeroFrissites();
    SetAllapotnev();
    pcLapok->setCurrentWidget(tsKalkulacio);
}

// Makes a version for the current item by copying that of the item before it and applying the
// differences flagged in the request. The items are thus worked through from top to bottom.
void TTvxConAjanlatkeresForm::UjVerzioClick()
{
    if (KeroKod() <= 0 || qTetelek->IsEmpty())
        return;
    // Without a quote there is nothing to add a version to, so the whole creation runs instead,
    // and it starts with the first item.
    if (F(qKero, "qck_ajanlat")->AsInteger() <= 0) {
        UjAjanlatClick();
        return;
    }
    if (F(qTetelek, "qckf_munka")->AsInteger() > 0) {
        TervixErrorMessage(L("Erről már készült kalkuláció!"));
        return;
    }
    if (qTetelek->RecNo() <= 1) {
        TervixErrorMessage(L("Legelső tétel, nincs miről másolni!"));
        return;
    }
    // Everything needed from the item is copied now, because the cursor moves to the previous item
    // below. The flags tell which properties differ from that item.
    const int tetel = F(qTetelek, "qckf_kod")->AsInteger();
    const QString cim = F(qTetelek, "qckf_cim")->AsString();
    const double pld = F(qTetelek, "qckf_munkapld")->AsFloat();
    const double x = F(qTetelek, "qckf_munkameretx")->AsFloat(), y = F(qTetelek, "qckf_munkamerety")->AsFloat();
    const QVariant koteszet = F(qTetelek, "qckf_koteszet")->AsVariant();
    const QString memo = F(qTetelek, "qckf_memo")->AsString();
    const bool lpld = F(qTetelek, "qckf_lpld")->AsBoolean(), lmeret = F(qTetelek, "qckf_lmeret")->AsBoolean(),
               lkoteszet = F(qTetelek, "qckf_lkoteszet")->AsBoolean(), ltag = F(qTetelek, "qckf_ltag")->AsBoolean();
    int elozo = 0;
    {
        // With the controls disabled, the step back and forth does not open the previous item's
        // version.
        const TDisableControls tiltas(qTetelek);
        qTetelek->Prior();
        elozo = F(qTetelek, "qckf_munka")->AsInteger();
        qTetelek->Next();
    }
    if (elozo <= 0) {
        TervixErrorMessage(L("Az előzőről még nem készült kalkuláció!"));
        return;
    }
    const int szam = F(qKero, "qck_ajanlat")->AsInteger();
    QStringList jegyzet;
    int uj = 0, verzio = 0;
    {
        TPgTransaction tr(GlobalPgConnection.data());
        Naploz(L("Friss verziószám olvasása."));
        // The number is reserved inside the transaction, together with the copy that uses it and
        // the link to the item.
        verzio = TervixAjanlatData::KovetkezoVerzioFoglalas(szam);
        Naploz(L("Utolsó verzió: ") + QString::number(verzio));
        uj = GetGyekData()->VerzioMasolas(elozo, szam, -1, verzio, false);
        Naploz(L("Új munka kód: ") + QString::number(uj));
        // A negative key means the copy failed; the exception leaves the block before Commit and
        // the button's wrapper shows the message.
        if (uj < 0)
            throw Exception(L("A verzió nem található!"));
        Naploz(L("Verzió növelése."));
        Naploz(L(" Kész."));
        std::unique_ptr<TTervixQuery> qm(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod = :kod"),
                                                           true, QStringLiteral("kod"), QStringLiteral("munka_kod_seq")));
        qm->ParamByName(QStringLiteral("kod"))->SetAsInteger(uj);
        qm->Open();
        qm->Edit();
        F(qm.get(), "cim")->SetAsString(cim);
        // The note is made before the field is overwritten, since it shows both values: a copy
        // with 1000 and a request for 1500 give "- mennyiség: 1000 >> 1500". Properties without a
        // flag keep the copied value.
        if (lpld) {
            jegyzet << L("- mennyiség: ") + FloatToStr(F(qm.get(), "pld")->AsFloat()) + L(" >> ") + FloatToStr(pld);
            F(qm.get(), "pld")->SetAsFloat(pld);
        }
        if (lmeret) {
            jegyzet << L("- méret: ") + FloatToStr(F(qm.get(), "meretx")->AsFloat()) + L("x") +
                           FloatToStr(F(qm.get(), "merety")->AsFloat()) + L(" >> ") + FloatToStr(x) + L("x") + FloatToStr(y);
            F(qm.get(), "meretx")->SetAsFloat(x);
            F(qm.get(), "merety")->SetAsFloat(y);
        }
        if (lkoteszet) {
            jegyzet << L("- kivitel: ") + F(qm.get(), "kottipus")->AsString() + L(" >> ") + koteszet.toString();
            F(qm.get(), "kottipus")->SetAsVariant(koteszet);
        }
        // Changed parts are only noted, not applied; the editor is opened further down so that the
        // user can set them.
        if (ltag)
            jegyzet << L("- tagok!");
        // The item's memo is added after the copied one; trimming removes the leading breaks when
        // the copied memo was empty.
        F(qm.get(), "memo")->SetAsString((F(qm.get(), "memo")->AsString() + L("\r\r") + memo).trimmed());
        qm->Post();
        Exec(QStringLiteral("update qc_kerofo set qckf_munka = $1, qckf_verzio = $2 where qckf_kod = $3"),
             {uj, verzio, tetel});
        tr.Commit();
    }
    TetelekFrissites();
    const QString kulonbseg = jegyzet.join(QLatin1Char('\r'));
    // The version is already committed and linked at this point. The message asks the user to
    // check the request, and neither the calculation nor the step to the next item is done.
    if (jegyzet.isEmpty()) {
        TervixErrorMessage(L("Nincs jelzett különbség! Ellenőrizze az árajánlatkérést!"));
        return;
    }
    // A change of quantity alone can be calculated without the user. With a new size, binding or
    // parts the editor is opened first and the calculation follows, so that it includes what was
    // changed there.
    if (lpld && !lmeret && !lkoteszet && !ltag) {
        GetGyekData()->Szamol(uj);
        TervixShowMessage(L("Különbség: ") + kulonbseg + L("\r") + L(" A verzió újrakalkulálva."));
    } else {
        TervixShowMessage(L("Különbség: ") + kulonbseg + L("\r"));
        VerzioMegnyitas(szam, verzio, uj);
        GetGyekData()->Szamol(uj);
    }
    VerzioNyitas();
    // Moves on to the item likely to be processed next: from 2 of 5 to 3, while on the last one
    // the cursor stays.
    if (qTetelek->RecNo() < qTetelek->RecordCount())
        qTetelek->Next();
}

void TTvxConAjanlatkeresForm::FejModositasClick()
{
    if (KeroKod() <= 0)
        return;
    const int ajanlat = F(qKero, "qck_ajanlat")->AsInteger();
    // A linked quote opens only if the request's state is not 0; otherwise the user is offered the
    // creation of one. The items are reread after the editor, as versions may have changed in it.
    if (ajanlat >= 1 && F(qKero, "qck_allapot")->AsInteger() != 0) {
        AjanlatHivasok::AjanlatSzerkesztoMegnyitas(ajanlat, -1);
        TetelekFrissites();
    } else if (TervixQuestion(L("Még nincs ajánlat! Létrehozza?"))) {
        UjAjanlatClick();
    }
}

void TTvxConAjanlatkeresForm::TetelModositasClick()
{
    // Items without a version are passed over silently; the version is reopened after the editor
    // to show its new figures.
    if (qTetelek->IsEmpty() || F(qTetelek, "qckf_munka")->AsInteger() <= 0)
        return;
    VerzioMegnyitas(F(qKero, "qck_ajanlat")->AsInteger(), F(qTetelek, "qckf_verzio")->AsInteger(),
                    F(qTetelek, "qckf_munka")->AsInteger());
    VerzioNyitas();
}

void TTvxConAjanlatkeresForm::TagokClick()
{
    if (qTetelek->IsEmpty() || F(qTetelek, "qckf_munka")->AsInteger() <= 0) {
        TervixErrorMessage(L("Ehhez a kéréshez még nincs verzió!"));
        return;
    }
    const int munka = F(qTetelek, "qckf_munka")->AsInteger();
    // The parts window comes first and the costing editor after it, so that the editor opens with
    // the parts already updated.
    TvxConAjanlatTagok::AjanlatTagokMegnyitas(F(qTetelek, "qckf_kod")->AsInteger(), munka,
                                              F(qKero, "qck_partner")->AsInteger(), -1, false);
    Munka::MunkaModositas(munka,
                          F(qKero, "qck_ajanlat")->AsString() + QLatin1Char('/') + F(qTetelek, "qckf_verzio")->AsString(),
                          mfmAjanlat);
    VerzioNyitas();
}

// Chooses the editor by the quote's own mode: a simple quote opens in the quote editor, any other,
// or one that is not found, in the costing editor under the title "number/version", such as
// 1234/2.
void TTvxConAjanlatkeresForm::VerzioMegnyitas(int Szam, int Verzio, int Kod)
{
    std::unique_ptr<TTervixAjanlatData> aj(TervixAjanlatData::AjanlatAdatMegnyitas(nullptr, Szam));
    aj->Open();
    if (!aj->IsEmpty() && F(aj.get(), "egyszerumod")->AsBoolean())
        AjanlatHivasok::AjanlatSzerkesztoMegnyitas(Szam, Verzio);
    else
        Munka::MunkaModositas(Kod, QString::number(Szam) + QLatin1Char('/') + QString::number(Verzio), mfmAjanlat);
}

// Asks for the percentages of the open version and recalculates it. It relies on qVerzio standing
// on the right version, so VerzioNyitas must have run before.
void TTvxConAjanlatkeresForm::FedezetekClick()
{
    if (!qVerzio->Active() || qVerzio->IsEmpty())
        return;
    try {
        // A closed version is refused before anything is posted or asked.
        if (F(qVerzio, "lezart")->AsBoolean()) {
            Naploz(L("Lezárt verzió, nem módosítható!"));
            TervixErrorMessage(L("Lezárt verzió, nem módosítható!"));
            return;
        }
        Naploz(L("Munka mentése."));
        if (qVerzio->State() != dsBrowse)
            qVerzio->Post();
        Naploz(L("Százalékok bekérése."));
        // The version is saved before the calculation, which gets only its key. If the dialog is
        // cancelled there is no calculation, but the version and the summary are still refreshed.
        if (Kalk::GetKalkForm()->GetKalkSzazalek(qVerzio, tvKalkulacio)) {
            if (qVerzio->State() != dsBrowse)
                qVerzio->Post();
            GetGyekData()->Szamol(F(qVerzio, "kod")->AsInteger());
        }
        Naploz(L("Frissítés."));
        TervixUtils::FrissitesKulcsPozicioval(qVerzio, QStringLiteral("kod"));
        Naploz(L("Ár táblázat feltöltés."));
        if (AjanlatHivasok::KalkOsszesitoFeltoltesProc)
            AjanlatHivasok::KalkOsszesitoFeltoltesProc(tvKalkulacio, qVerzio);
    } catch (const EAbort&) {
        // An abort goes on unchanged, so that the button's wrapper can end the action silently; as
        // an ordinary exception it would be shown as an error.
        throw;
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
        throw Exception(L("Ismeretlen hiba történt a számolás során.") + L("\r") + e.Message());
    }
}

// ---- linking, rejecting, answering ---------------------------------------------------------------

void TTvxConAjanlatkeresForm::MeglevoKalkClick()
{
    if (KeroKod() <= 0 || !AjanlatHivasok::LekerAjanlatValasztasProc)
        return;
    // The quote number, version and costing key are passed as variables that the selection
    // changes. The item's size, quantity and extent go along to it, as zeros and an empty text
    // when the request has no items.
    int szam = F(qKero, "qck_ajanlat")->AsInteger(), verzio = 0, munka = 0;
    const bool tetel = !qTetelek->IsEmpty();
    if (!AjanlatHivasok::LekerAjanlatValasztasProc(
            szam, verzio, munka, tetel ? F(qTetelek, "qckf_munkameretx")->AsFloat() : 0,
            tetel ? F(qTetelek, "qckf_munkamerety")->AsFloat() : 0, tetel ? F(qTetelek, "qckf_munkapld")->AsInteger() : 0,
            tetel ? F(qTetelek, "qckf_terjedelem")->AsString() : QString(), F(qKero, "qck_partner")->AsInteger()))
        return;
    {
        TPgTransaction tr(GlobalPgConnection.data());
        // The request and the token are written only when another quote was chosen, so choosing a
        // different version of the same quote leaves the request's state alone.
        if (szam != F(qKero, "qck_ajanlat")->AsInteger()) {
            Exec(QStringLiteral("update qc_kero set qck_ajanlat = $1, qck_allapot = 10 where qck_kod = $2"),
                 {szam, KeroKod()});
            Exec(QStringLiteral("update ajanlat set a_token = $1 where szam = $2"), {F(qKero, "qck_token")->AsString(), szam});
        }
        // The item is relinked only if its version changed. Both links are committed together.
        if (tetel && munka != F(qTetelek, "qckf_munka")->AsInteger())
            Exec(QStringLiteral("update qc_kerofo set qckf_munka = $1, qckf_verzio = $2 where qckf_kod = $3"),
                 {munka, verzio, F(qTetelek, "qckf_kod")->AsInteger()});
        tr.Commit();
    }
    KeroFrissites();
    TetelekFrissites();
    SetAllapotnev();
}

// Reports an operation to the network and tells whether it was accepted. An exception is shown
// here and becomes false, so the callers can keep the answer marked as unsent. A printer code that
// is not a number is passed as 0.
bool TTvxConAjanlatkeresForm::HalozatiJelentes(int Muvelet, int Adat, const QString& Megjegyzes)
{
    const QString kod = F(qKero, "qc_nyomdakod")->AsString().trimmed();
    bool ok = false;
    try {
        ok = GuiDatamodule::TvxConFeladas(StrToIntDef(kod, 0), 0, Adat, QString(), Megjegyzes, Muvelet,
                                          TervixCommonTools::AktUserKod);
    } catch (const Exception& e) {
        // The refusal of the portal the link routine shows itself.
        TervixErrorMessage(e.Message());
        ok = false;
    }
    return ok;
}

void TTvxConAjanlatkeresForm::ElutasitasClick()
{
    if (KeroKod() <= 0)
        return;
    QString szoveg;
    if (!frmGetValue::GetComboValue(L("Ajánlatkérés elutasítás"), L("Üzenet:"), szoveg,
                                    TvxConAjanlatkeres::ElutasitasiOkok()))
        return;
    const int kero = KeroKod();
    // The reason is kept; the state becomes 90 once the network has the answer.
    Exec(QStringLiteral("update qc_kero set qck_indoklas = $1, qck_feladva = false where qck_kod = $2"), {szoveg, kero});
    // The reason was stored with the flag false just before, so a failed report leaves it in place
    // and SetAllapotnev marks the answer as unsent. The message to the requester goes out only
    // after the report has succeeded.
    if (HalozatiJelentes(205, F(qKero, "qck_kerokod")->AsInteger(), szoveg)) {
        Exec(QStringLiteral("update qc_kero set qck_allapot = 90, qck_feladva = true where qck_kod = $1"), {kero});
        BeszerzesSzolgaltatas::SendTvxConUzenet(L("Ajánlatkérés elutasítva: ") + szoveg, F(qKero, "qck_token")->AsString(),
                                                QString());
    }
    KeroFrissites();
    SetAllapotnev();
}

void TTvxConAjanlatkeresForm::AjanlatkozloClick()
{
    if (KeroKod() <= 0)
        return;
    // Items without a costing do not prevent the answer, but the user has to confirm it.
    const int n = VerzioNelkuliTetelek();
    if (n > 0 && !TervixQuestion(QString::number(n) + L(" verzióhoz nincs kalkuláció! Így is készít levelet?")))
        return;
    // Filled in by the letter procedure and passed on with the report. If no procedure is set, or
    // no letter is made, the request stays as it was.
    int level = 0;
    if (!AjanlatHivasok::HalozatiAjanlatLevelProc ||
        !AjanlatHivasok::HalozatiAjanlatLevelProc(KeroKod(), F(qKero, "qck_kerokod")->AsInteger(),
                                                  F(qKero, "qck_partner")->AsInteger(),
                                                  F(qKero, "qck_ajanlat")->AsInteger(), level))
        return;
    // Same order as for a rejection: marked as unsent first, then reported, and state 80 with the
    // flag true only on success. The refresh at the end shows whichever came out.
    Exec(QStringLiteral("update qc_kero set qck_feladva = false where qck_kod = $1"), {KeroKod()});
    if (HalozatiJelentes(210, level, F(qKero, "qck_cim")->AsString())) {
        Exec(QStringLiteral("update qc_kero set qck_allapot = 80, qck_feladva = true where qck_kod = $1"), {KeroKod()});
        BeszerzesSzolgaltatas::SendTvxConUzenet(L("Árajánlat elküldve"), F(qKero, "qck_token")->AsString(), QString());
    }
    KeroFrissites();
    SetAllapotnev();
}

void TTvxConAjanlatkeresForm::KalklapClick()
{
    if (!qTetelek->IsEmpty() && F(qTetelek, "qckf_munka")->AsInteger() > 0)
        RKalkLap::KalkulaciosLapNyomtatas(F(qTetelek, "qckf_munka")->AsInteger(), false);
}

bool TTvxConAjanlatkeresForm::CloseQuery()
{
    // Asks before closing when the request is already in work, that is its state is above 0, and
    // some items still have no version. Untouched requests close without this question, and the
    // base class has the last word.
    if (KeroKod() > 0 && F(qKero, "qck_allapot")->AsInteger() > 0) {
        const int n = VerzioNelkuliTetelek();
        if (n > 0 && !TervixQuestion(QString::number(n) +
                                     L(" verzióhoz nem készített még ajánlatot! Valóban bezárja az ablakot?")))
            return false;
    }
    return TTervixDevExForm::CloseQuery();
}
