/*
 * Creates, opens and edits quotes with their versions in one shared modal window. Opening checks
 * rights, loads the quote, takes a record lock, lets Betoltes fill the window, and after the modal
 * run has FormClose post what is pending before the lock is released. The ajanlat row stays in
 * edit while the window is open; its versions are munka rows, and the parts, prices and enabled
 * controls follow the current one. Costing and copying work on the database by code, so pending
 * input is posted before them and the versions are reread by kod after them. In simple mode an
 * embedded part editor replaces the separate costing window.
 */
#include "quotes/ajanlat.h"
#include "hooks/jobbaghooks.h"

#include "communication/attachments/fajlok.h"
#include "communication/events/autolog.h"
#include "communication/followup/feljegyzesek.h"
#include "communication/messages/tervixajanlatdata.h"
#include "costing/editor/kalk.h"
#include "costing/editor/kalklap.h"
#include "costing/editor/munka.h"
#include "costing/editor/munkakit.h"
#include "costing/engine/gyekdata_munkacalc.h"
#include "costing/engine/gyekdata_tekercs.h"
#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkmotor.h"
#include "costing/engine/kalkszamok.h"
#include "costing/parts/tagbeagyazas.h"
#include "costing/parts/vqnxtv.h"
#include "customfields/dmegyenimezok.h"
#include "customfields/frmegyenimezok.h"
#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/kxsimpletranstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "partners/crmlista.h"
#include "partners/partner.h"
#include "partners/taskauzenetek.h"
#include "partners/ujcrm.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/layoutcontrol.h"
#include "quotes/ajanlatlevel.h"
#include "quotes/ajanlatosszesito.h"
#include "quotes/ajanlattaska.h"
#include "quotes/quotesadat.h"
#include "platform/editors/dropdownedits.h"
#include "ui/cxtervixdevcombo.h"
#include "quotes/ajanlatverziok.h"
#include "quotes/autokalk.h"
#include "quotes/jelzotorzs.h"
#include "quotes/kalklapform.h"
#include "quotes/kateg.h"
#include "quotes/kategvalaszt.h"
#include "quotes/leker.h"
#include "quotes/letters/atfedesisablonform.h"
#include "quotes/listaar.h"
#include "quotes/masol.h"
#include "quotes/partstat.h"
#include "quotes/pldmasol.h"
#include "quotes/rarak.h"
#include "ui/guidatamodule.h"
#include "ui/htmleditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include "hooks/editionshooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;
using TervixNaplo::Naploz;

namespace {

// Without a translator the Hungarian source text is shown as it is.
QString Ford(const QString& s)
{
    TKXSimpleTransTool* t = kxsimpletranstools::GlobalTransTool();
    return t ? t->CrossTransEx(s) : s;
}

using TervixRovid::Fd;

// The single editor window, made on first use. The destructor clears this pointer, so it does not
// dangle when the application frees the window.
TAjanlatForm* GAjanlatForm = nullptr;
// The number of the quote being edited, -1 when there is none. AjanlatFormMegnyitas sets it back
// on each way out after setting it, exceptions included.
int GNyitottAjanlat = -1;

// The state of a version as its image of the state list would show it:
// image 4 for a closed version, else the image of allapot (none for a
// version in progress).
QString VerzioAllapotSzoveg(bool Lezart, int Allapot)
{
    // Closing outranks the stored state: a closed version with allapot 2 reads "Lezárva", not
    // "Jóváhagyva". States without a case, such as 0 and 3, give an empty text.
    switch (Lezart ? 4 : Allapot) {
    case 1: return Ford(L("Átadva"));
    case 2: return Ford(L("Jóváhagyva"));
    case 4: return Ford(L("Lezárva"));
    default: return QString();
    }
}
// Cleared when MasolClick starts its work and raised once an export has its target quote;
// ExportFolyamatban hands it to other units.
bool GExport = false;

bool Jog(int Kod) { return TervixJogok::VanJogosultsag(Kod); }

}  // namespace

namespace Ajanlat {

// Creates the single part of a simple-mode version from version code, technology and partner. It
// is empty until another unit assigns it, and UjAjanlatAlapVerzioval tests for that.
std::function<void(int, int, int)> UjTagLetrehozasProc;

bool ExportFolyamatban() { return GExport; }

int NyitottAjanlatSzam() { return GNyitottAjanlat; }

// The pointer is stored before the costing window is requested, so code reached from there already
// finds this form. The result of GetMunkaForm is not used; the call is made for its effect.
TAjanlatForm* GetAjanlatForm()
{
    if (!GAjanlatForm) {
        GAjanlatForm = CreateForm<TAjanlatForm>(nullptr);
        Application()->OwnForm(GAjanlatForm);
        Munka::GetMunkaForm();
    }
    return GAjanlatForm;
}

// Lets costing code report a recalculated version from any data set. Without an editor, without
// open versions or with an empty set it does nothing.
void KalkOsszesitoFrissites(TDataSet* Munka)
{
    TAjanlatForm* f = GAjanlatForm;
    if (!f || !Munka || !Munka->Active() || Munka->IsEmpty() || !f->Ajanlatmunka->Active())
        return;
    // The embedded part editor works on the editor's own versions, which it
    // has just read again.
    if (Munka != f->Ajanlatmunka) {
        // Another version than the one in the editor does not concern the summary on screen.
        if (Fd(Munka, "kod")->AsInteger() != f->AktVerzioKod())
            return;
        // A version under edit is not reread, so the user's unsaved input is left alone; the
        // summary is refilled in either case.
        if (f->Ajanlatmunka->State() == dsBrowse)
            TervixUtils::FrissitesKulcsPozicioval(f->Ajanlatmunka, L("kod"));
    }
    f->OsszesitoFrissites();
}

void AjanlatFormFelszabaditas()
{
    // Deleting null is allowed in C++, so the call needs no check for a window that was not made.
    delete GAjanlatForm;
    GAjanlatForm = nullptr;
}

bool AjanlatSzerkesztoMegnyitas(int& Szam, int Verzio, bool TaskaGomb)
{
    // An edition can bring its own editor; when its hook answers true the quote has been dealt
    // with there.
    if (EditionsHooks.SajatSzerkesztoProc && EditionsHooks.SajatSzerkesztoProc(Szam, Verzio))
        return false;
    // There is one window and one set of queries, so loading a second quote would replace the one
    // on screen.
    if (GAjanlatForm && GAjanlatForm->isVisible()) {
        TervixShowMessage(L("Egyszerre csak egy ajánlatot szerkeszthet!"));
        return false;
    }
    AjanlatFormMegnyitas(Szam, Verzio, TaskaGomb);
    return false;
}

// Szam is input and output: after the session it holds the number of the quote the editor ended
// on, which differs from the requested one after an export. The lock, however, stays on the quote
// that was opened.
bool AjanlatFormMegnyitas(int& Szam, int Verzio, bool TaskaGomb)
{
    GNyitottAjanlat = -1;
    Naploz(L("Ajánlat szerkesztő megnyitás kezdete."));
    Naploz(L("Jog ellenőrzés."));
    // Any one of the three rights opens the window. Editing inside depends on right 7, tested
    // again in Init and in KiajanlottArEngedelyezes.
    if (!Jog(7) && !Jog(1850) && !Jog(2438)) {
        TervixShowMessage(L("Nincs jogosultsága ajánlatot módosítani!"));
        return false;
    }
    TAjanlatForm* f = GetAjanlatForm();
    Naploz(L("Az ajánlat keresése: ") + QString::number(Szam));
    f->Ajanlat->Close();
    // The window is reused, so a job bag request left from an earlier session must not survive
    // into this one.
    f->TaskaNyitas = false;
    f->TaskaNyitasSzam.clear();
    if (!TervixQuery::ReopenByParam(f->Ajanlat, L("szam"), Szam, true)) {
        TervixErrorMessage(L("Az ajánlat nem található!"));
        Naploz(L("Ajánlat szerkesztő megnyitás vége."));
        return false;
    }
    // Where the installation separates companies, a user without right 1853 opens only quotes of
    // the current company. The row has to be loaded to know its company, hence the Close on
    // refusal.
    if (TNyomdaProfil::Aktualis().AjanlatMasCegJog() && !Jog(1853)
        && Fd(f->Ajanlat, "ceg")->AsInteger() != TervixCommonTools::AktCegKod) {
        f->Ajanlat->Close();
        TervixShowMessage(L("Nincs jogosultsága ajánlatot módosítani!"));
        return false;
    }
    GNyitottAjanlat = Szam;
    std::unique_ptr<TTvxRekordZarolo> zar;
    {
        // If taking the lock throws, the quote is closed and the open number reset before the
        // exception goes on. Dismiss keeps the state once the lock is held.
        TRestoreGuard helyreallitas([&] {
            GNyitottAjanlat = -1;
            f->Ajanlat->Close();
        });
        zar = std::make_unique<TTvxRekordZarolo>(L("ajánlat"), QString::number(Szam));
        helyreallitas.Dismiss();
    }
    TervixFormDevExUnit::GlobalErtesitesList()->Execute(seAjanlatSzerkesztoBetoltes, Szam);
    {
        // An exception while loading or during the modal run must not leave the quote locked: the
        // guard drops the lock and the number, and normal completion dismisses it.
        TRestoreGuard vissza([&] {
            zar.reset();
            GNyitottAjanlat = -1;
        });
        Naploz(L("Szerkesztő ablak beállítás."));
        f->Betoltes(Szam, Verzio, TaskaGomb);
        if (TNyomdaProfil::Aktualis().AjanlatArErvenyesseg()) {
            TField* e = Fd(f->Ajanlat, "a_thermoarervenyes");
            // Only days are compared, so a price valid until today does not bring the message. An
            // expired one is announced, but the quote still opens.
            if (!e->IsNull() && DateTimeToQDate(e->AsDateTime()) < QDate::currentDate())
                TervixShowMessage(L("Az ár már nem érvényes, egyeztetés szükséges!"));
        }
        Naploz(L("Ablak megnyitás."));
        f->ShowModal();
        // FormClose is called here by hand, with the lock still held, because it posts the pending
        // version and quote rows.
        f->FormClose();
        Szam = Fd(f->Ajanlat, "szam")->AsInteger();
        Naploz(L("Ablak bezárva."));
        vissza.Dismiss();
    }
    zar.reset();
    GNyitottAjanlat = -1;
    // "Táska" or "Váltás" closed the editor: the job bag opens now.
    if (f->TaskaNyitas) {
        f->TaskaNyitas = false;
        // The number is copied and the request cleared before the hook runs. The lock has already
        // been released, so the job bag does not open under it.
        const QString taskaszam = f->TaskaNyitasSzam;
        f->TaskaNyitasSzam.clear();
        if (JobbagHooks.TaskaSzerkesztoMegnyitasProc && !taskaszam.isEmpty())
            JobbagHooks.TaskaSzerkesztoMegnyitasProc(taskaszam);
    }
    Naploz(L("Ajánlat szerkesztő megnyitás vége."));
    return false;
}

namespace {

// The quote row of a new quote, posted inside the caller's transaction.
int UjAjanlatRogzites(int Partner, int Nev, int Kateg, const QString& Cim, int KovVerzio, bool Egyszeru, int Techkod)
{
    Naploz(L("Új, üres ajánlat objektum létrehozása."));
    std::unique_ptr<TTervixAjanlatData> a(TervixAjanlatData::UresAjanlatAdat(nullptr));
    Naploz(L("Megnyitás."));
    a->Open();
    Naploz(L("Rekord beszúrás."));
    a->Append();
    Naploz(L("Mezők kitöltése."));
    Fd(a.get(), "partner")->SetAsInteger(Partner);
    Fd(a.get(), "nev")->SetAsInteger(Nev);
    // One reading of the clock serves both dates, so they cannot fall on different days around
    // midnight. Only the day is stored, with an empty time.
    const QDateTime most = QDateTime::currentDateTime();
    Fd(a.get(), "rogzit")->SetAsVariant(QDateTime(most.date(), QTime()));
    Fd(a.get(), "kelt")->SetAsVariant(QDateTime(most.date(), QTime()));
    Fd(a.get(), "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
    Fd(a.get(), "cim")->SetAsString(Cim.isEmpty() ? Ford(L("Új ajánlat")) : Cim);
    // The quote keeps the next free version number, not the last one used. A caller that adds
    // version 0 itself therefore passes 1.
    Fd(a.get(), "verzio")->SetAsInteger(KovVerzio);
    Fd(a.get(), "mod")->SetAsInteger(GyekDataModule::UjAjanlatAllapot);
    // The company comes from the partner and not from the current user.
    Fd(a.get(), "ceg")->SetAsInteger(TervixCommonTools::PartnerCegkod(Partner));
    Fd(a.get(), "egyszerutechmod")->SetAsInteger(Techkod);
    Fd(a.get(), "egyszerumod")->SetAsBoolean(Egyszeru);
    Naploz(L("Egyszerű mód: ") + (Egyszeru ? L("igen") : L("nem")));
    if (Kateg > 0)
        Fd(a.get(), "kateg")->SetAsInteger(Kateg);
    // Where prices expire, a new quote is valid to the last millisecond of its year: one made in
    // March runs until the end of 31 December.
    if (TNyomdaProfil::Aktualis().AjanlatArErvenyesseg())
        Fd(a.get(), "a_thermoarervenyes")
            ->SetAsVariant(QDateTime(QDate(most.date().year(), 12, 31), QTime(23, 59, 59, 999)));
    // The number can be read before Post because the row receives its key on Append; the caller
    // needs it for the version and the folder.
    const int szam = Fd(a.get(), "szam")->AsInteger();
    Naploz(L("Új szám: ") + QString::number(szam));
    Naploz(L("Mentés."));
    a->Post();
    Naploz(L(" - mentve."));
    return szam;
}

// What follows the commit of a new quote: its attachment folder and the
// automatic message.
void UjAjanlatUtana(int Szam)
{
    // The folder and the message lie outside the database transaction and could not be rolled
    // back, so the callers come here only after their Commit.
    Naploz(L("Könyvtár létrehozása."));
    Fajlok::AlkonyvtarLetrehozasa(L("AJ"), Szam);
    Naploz(L("Auto üzenet."));
    TTervixAjanlatData a;
    a.Betoltes(Szam);
    TervixCommonTools::TAutoUzenetRekord r;
    r.Esemeny = 1;
    r.GyekesKod = TervixCommonTools::AktUserKod;
    r.Partner = a.daPartnerKod();
    // The permission level goes out together with the relation "<=", so the message rules can
    // compare it with their own limit.
    r.Feltetel = a.daEngedely();
    r.Relacio = L("<=");
    r.Uzenetszoveg = L("Új ajánlat: ") + a.daMegrendelonev() + L("\r\n") + L("Engedély: ")
                     + dmKonstansok::EngedelyNev(a.daEngedely()) + L("\r\n") + L("Száma: ") + QString::number(Szam);
    r.NevKod = 0;
    r.Cegkod = Fd(&a, "ceg")->AsInteger();
    GuiDatamodule::AutoUzenetSablonbolKuldes(r);
    Naploz(L("Üres ajánlat kész."));
}

}  // namespace

// Creates the quote row alone, without a version. JoinOrStart lets it work inside a transaction
// the caller has open as well as on its own.
bool UjAjanlatLetrehozas(int Partner, int Nev, int& Szam, int Kateg, const QString& Cim, int KovVerzio, bool Egyszeru,
                         int Techkod)
{
    if (!Jog(7)) {
        TervixShowMessage(L("Nincs jogosultsága ajánlatot létrehozni/módosítani!"));
        return false;
    }
    {
        TPgTransaction tr(GlobalPgConnection, TPgTransactionMode::JoinOrStart);
        Szam = UjAjanlatRogzites(Partner, Nev, Kateg, Cim, KovVerzio, Egyszeru, Techkod);
        tr.Commit();
    }
    UjAjanlatUtana(Szam);
    return true;
}

// Creates the quote together with its base version 0, both or neither. Szam is written only after
// the commit, so a failure leaves the caller's value as it was.
bool UjAjanlatAlapVerzioval(int Partner, int Nev, int Kateg, int& Szam, bool Megnyitas, const QString& Cim,
                            bool Egyszeru, int Techkod)
{
    // A transaction already open is refused: the rows must be finally committed before the folder,
    // the message and the editor that follow rely on them.
    if (GlobalPgConnection && GlobalPgConnection->InTransaction())
        throw Exception(L("Kritikus hiba:\r\nAz adatbázis kapcsolat már rendelkezik megnyitott tranzakcióval!\r\n"
                          "Kérem, hogy zárja be a programot és értesítse a fejlesztőket!"));
    if (!Jog(7)) {
        TervixShowMessage(L("Nincs jogosultsága ajánlatot létrehozni/módosítani!"));
        return false;
    }
    const QString alap = Ford(L("Alap verzió"));
    int szam = -1;
    {
        TPgTransaction tr(GlobalPgConnection, TPgTransactionMode::New);
        // The counter starts at 1 because the base version made below takes number 0.
        szam = UjAjanlatRogzites(Partner, Nev, Kateg, Cim, 1, Egyszeru, Techkod);
        // For a quote just made this finds no row. It is opened to get the table's fields for
        // Append, with the key drawn from the sequence.
        std::unique_ptr<TTervixQuery> v(
            CreateTervixQuery(nullptr, L("select * from munka where ajanlat=:ajanlat and verzio=0"), true, L("kod"),
                              L("munka_kod_seq")));
        v->SetUpdatingTable(L("munka"));
        v->ParamByName(L("ajanlat"))->SetAsInteger(szam);
        v->Open();
        v->Append();
        // The value -1 marks a version that belongs to the quote itself. The counter repair in
        // Betoltes and the margin update in KategoriaClick select by it.
        Fd(v.get(), "taska")->SetAsInteger(-1);
        Fd(v.get(), "ajanlat")->SetAsInteger(szam);
        Fd(v.get(), "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
        Fd(v.get(), "verzio")->SetAsInteger(0);
        if (Techkod > 0)
            Fd(v.get(), "mun_techkod")->SetAsInteger(Techkod);
        Fd(v.get(), "cim")->SetAsString(alap);
        GetGyekData()->SetMunkaParams(v.get(), Partner, Kateg, false, alap);
        const int kod = Fd(v.get(), "kod")->AsInteger();
        // A full costing starts with its automatic cost lines, a simple one with a single part of
        // the chosen technology.
        if (!Egyszeru) {
            GetGyekData()->AddMunkaAutoKtg(kod);
        } else {
            // Thrown before the commit, so neither the quote nor its base version is kept.
            if (!UjTagLetrehozasProc)
                throw Exception(L("Az egyszerű mód tagja nem hozható létre."));
            UjTagLetrehozasProc(kod, Techkod, Partner);
        }
        tr.Commit();
    }
    Szam = szam;
    UjAjanlatUtana(Szam);
    // Version -1 makes the editor start on the first version, here the only one.
    if (Megnyitas)
        AjanlatSzerkesztoMegnyitas(Szam, -1, true);
    return true;
}

}  // namespace Ajanlat

// ---- the window

TAjanlatForm::TAjanlatForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Naploz(L("Ajánlat ablak létrehozás funkció kezdete."));
    Ajanlat = CreateTervixQuery(this, L("select * from ajanlat where szam=:szam"), true, L("szam"),
                                L("ajanlat_szam_seq"));
    Ajanlat->setObjectName(L("Ajanlat"));
    Ajanlat->SetUpdatingTable(L("ajanlat"));
    // The state at the start of an edit is kept for comparison after the post. Changing mod from 1
    // to 3 writes one log entry; posting with mod unchanged writes none.
    Ajanlat->BeforeEdit.AddListener([this](TDataSet* d) { FAllapot = Fd(d, "mod")->AsInteger(); });
    Ajanlat->AfterPost.AddListener([this](TDataSet* d) {
        const int mod = Fd(d, "mod")->AsInteger();
        if (mod != FAllapot) {
            TervixCommonTools::AutologBeirasAktUser(16, Fd(d, "szam")->AsInteger(), mod);
            FAllapot = mod;
        }
    });
    AjanlatSource = new TDataSource(this);
    AjanlatSource->setObjectName(L("AjanlatSource"));
    AjanlatSource->SetDataSet(Ajanlat);

    Naploz(L("Munka tábla mezők."));
    // The order by kod is relied on elsewhere: new versions and copies come last, so Last() finds
    // the one just made.
    Ajanlatmunka = CreateTervixQuery(this, L("select * from munka where ajanlat=:szam order by kod"), true, L("kod"),
                                     L("munka_kod_seq"));
    Ajanlatmunka->setObjectName(L("Ajanlatmunka"));
    Ajanlatmunka->SetUpdatingTable(L("munka"));
    GyekDataModule::AddMunkaOszlopokEsMezok(Ajanlatmunka, Ajanlatmunka);
    Ajanlatmunka->BeforeDelete.AddListener([](TDataSet* d) { GetGyekData()->MunkaBeforeDelete(d); });
    AjanlatmunkaSource = new TDataSource(this);
    AjanlatmunkaSource->setObjectName(L("AjanlatmunkaSource"));
    AjanlatmunkaSource->SetDataSet(Ajanlatmunka);

    // The 488 family sorts by the order number and the parent so that the part tree can be built
    // from the rows. The others list the parts in the order of their codes.
    AjanlatTag = CreateTervixQuery(
        this, TNyomdaProfil::Aktualis().Csalad488()
                  ? L("select tag.*, gep.nev as gepnev from tag left join gep on gep.kod=tag.gep "
                      "where tag.munka=:kod order by tag.tag_fosorszam, tag.tag_masterkod, tag.kod")
                  : L("select tag.*, tagtip.nev as tipnev, gep.nev as gepnev from tag "
                      "left join tagtip on tagtip.kod=tag.tipus left join gep on gep.kod=tag.gep "
                      "where tag.munka=:kod order by tag.kod"));
    AjanlatTag->setObjectName(L("AjanlatTag"));
    AjanlatTagSource = new TDataSource(this);
    AjanlatTagSource->setObjectName(L("AjanlatTagSource"));
    AjanlatTagSource->SetDataSet(AjanlatTag);

    Jelzo = CreateTervixQuery(this, L("select * from jelzo order by szam"));
    Jelzo->setObjectName(L("Jelzo"));

    // The summary has no query of its own here; OsszesitoFrissites fills it from the current
    // version.
    Osszesito = Ajanlat::KalkOsszesitoLetrehozas(this);
    OsszesitoSource = new TDataSource(this);
    OsszesitoSource->setObjectName(L("OsszesitoSource"));
    OsszesitoSource->SetDataSet(Osszesito);

    // The timer drives the blinking of the costing button. It is started by showEvent and stopped
    // by hideEvent, so the hidden window does no work.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Init comes last because it binds controls and listeners to the data sets and sources made
    // above.
    Init();
    Naploz(L("Ajánlat ablak létrehozás funkció vége."));
}

TAjanlatForm::~TAjanlatForm()
{
    // Whoever deletes the window, later calls must see that it is gone and make a new one.
    if (GAjanlatForm == this)
        GAjanlatForm = nullptr;
    // The bound check boxes and combos let go of their rows while every
    // control still stands (a check box unchecked among half-deleted
    // siblings would look them up).
    AjanlatSource->SetDataSet(nullptr);
    AjanlatmunkaSource->SetDataSet(nullptr);
    // The embedded layout panels go back to their editors' windows, which
    // the program owns and frees.
    for (auto& [panel, ablak] : FBeagyazottak)
        if (panel && ablak)
            panel->setParent(ablak);
}

// Does the set-up that stays the same for all quotes: grids, menus, rights, bindings and handlers.
// What depends on the quote belongs in Betoltes and FormShow, since the window is reused.
void TAjanlatForm::Init()
{
    setupUi(this);

    // The last two columns stay hidden. They are in the view so that the colouring handler below
    // can read ok and lezart for each row.
    const TGridColumns tvVerziokOszlopok = {
        {"verzio", Ford(L("Verzió"))},   {"cim", Ford(L("Megnevezés"))},
        {"pld", Ford(L("Mennyiség"))},   {"total", Ford(L("Összesen"))},
        {"ear", Ford(L("Egységár"))},    {"kitotal", Ford(L("Kiajánlott ár"))},
        {"kime", Ford(L("/"))},          {"dev", Ford(L("Dev."))},
        {"ok", {}, {}, 0, false},        {"lezart", {}, {}, 0, false},
    };
    tvVerziok = CreateGridView(grdVerziok, L("tvVerziok"), AjanlatmunkaSource, tvVerziokOszlopok,
                               {.KeyFieldNames = L("kod")});
    // The version number cell names the version's state before the number:
    // closed, else the state of allapot (the program has no picture set of
    // the states to draw them with).
    Fd(Ajanlatmunka, "verzio")->OnGetText = [](TField* f, QString& Text, bool Megjelenites) {
        Text = f->IsNull() ? QString() : QString::number(f->AsInteger());
        // Only the displayed text gets the state: a closed version 3 shows "Lezárva 3", while its
        // text for editing remains "3".
        if (!Megjelenites || f->IsNull())
            return;
        TDataSet* d = f->DataSet();
        const QString allapot = VerzioAllapotSzoveg(Fd(d, "lezart")->AsBoolean(), Fd(d, "allapot")->AsInteger());
        if (!allapot.isEmpty())
            Text = allapot + L(" ") + Text;
    };
    TcxGridDBColumn* okOszlop = tvVerziok->GetColumnByFieldName(L("ok"));
    TcxGridDBColumn* lezartOszlop = tvVerziok->GetColumnByFieldName(L("lezart"));
    // Neither costed nor closed: the warning colour.
    auto* figyelmeztetes = new TcxStyle(this);
    figyelmeztetes->Color = QColor(0xff, 0x80, 0x80);
    tvVerziok->OnGetContentStyle = [figyelmeztetes, okOszlop, lezartOszlop](TcxGridDBTableView*,
                                                                           const TcxCustomGridRecord& ARecord,
                                                                           TcxGridDBColumn*, TcxStyle*& AStyle) {
        if (ARecord.IsData() && !ARecord.Values(okOszlop->Index()).toBool()
            && !ARecord.Values(lezartOszlop->Index()).toBool())
            AStyle = figyelmeztetes;
    };

    TGridColumns tvTagokOszlopok;
    for (const auto& [mezo, felirat] : {std::pair{"tipnev", "Típus"}, {"oldal", "Oldal"}, {"szin1", "Szín"},
                                        {"szin2", "Szín"}, {"papirnev", "Papír"}, {"papirsuly", "Súly"},
                                        {"gepnev", "Gép"}})
        tvTagokOszlopok.push_back({QString::fromLatin1(mezo), Ford(L(felirat))});
    tvTagok = CreateGridView(grdTagok, L("tvTagok"), AjanlatTagSource, tvTagokOszlopok);

    tvOsszesito = CreateGridView(grdOsszesito, L("tvOsszesito"), OsszesitoSource, {});
    // The 488 family shows the costing edition's part tree (under the parent
    // parts) in place of the grid.
    if (TNyomdaProfil::Aktualis().Csalad488()) {
        VQNXTVForm = new TVQNXTVForm(this);
        // The tree takes the grid's place in the layout. The grid is hidden rather than removed,
        // so code that refers to it goes on working.
        vlVerziok->insertWidget(vlVerziok->indexOf(grdTagok), VQNXTVForm->tvTagok);
        VQNXTVForm->SetNevMezo(L("tipusnev"));
        VQNXTVForm->SetDataSource(AjanlatTagSource);
        grdTagok->hide();
    }

    Ajanlat::KalkOsszesitoNezetBeallitas(tvOsszesito, OsszesitoSource, font());

    pmKiajanlottAr = new QMenu(this);
    // One action is added for each price kind in the order of TArTetel, so an action's index
    // equals its enum value. SetAjanlatMod and KiajanlottArPopup address the actions by that
    // index.
    for (int i = 0; i < AjanlatAr::atDarab; ++i) {
        QAction* a = pmKiajanlottAr->addAction(QString());
        const auto tetel = static_cast<AjanlatAr::TArTetel>(i);
        connect(a, &QAction::triggered, this, [this, tetel] { KiajanlottArClick(tetel); });
    }
    // This must come before the currency submenu is added; afterwards last() would be the
    // submenu's own action and not the last price kind.
    pmKiajanlottAr->actions().last()->setEnabled(false);
    pmMasDeviza = pmKiajanlottAr->addMenu(Ford(L("Más deviza")));
    btnKiajanlottAr->setMenu(pmKiajanlottAr);
    btnKiajanlottAr->setToolTip(Ford(L("Kiajánlott ár")));
    // The captions contain prices of the current version, so they are made anew each time the menu
    // opens.
    connect(pmKiajanlottAr, &QMenu::aboutToShow, this, [this] { KiajanlottArPopup(); });

    // The set-up by installation and rights.
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const bool modosit = Jog(7);
    for (QWidget* w : {static_cast<QWidget*>(btnModositas), static_cast<QWidget*>(btnMasol),
                       static_cast<QWidget*>(btnExportal), static_cast<QWidget*>(btnTaska),
                       static_cast<QWidget*>(grpKiajanlott), static_cast<QWidget*>(btnKalkVarazslo)})
        w->setEnabled(modosit);
    btnKalkVarazslo->setVisible(p.AjanlatKalkVarazslo());
    lblKiosszes->setVisible(p.AjanlatTermekSuly());
    btnLezaras->setEnabled(Jog(78));
    // The costing sheet needs right 7 or 1850. In the 114 family right 2438 takes it away again
    // unless the user also has 999.
    btnKalklap->setEnabled((Jog(7) || Jog(1850)) && !(p.Csalad114() && Jog(2438) && !Jog(999)));
    btnSzamol->setText(TervixCommonTools::UserParams.AutoSzamol ? Ford(L("Fedezetek")) : Ford(L("Számol!")));
    btnSablonbol->setVisible(false);   // the job template copy is not available
    lblKategoria->setVisible(p.AjanlatKategoriaValasztas());
    btnKategoria->setVisible(p.AjanlatKategoriaValasztas());
    // Tab stops on the status combo only where the installation asks.
    cbAllapot->setFocusPolicy(p.AjanlatTabStopok() ? Qt::StrongFocus : Qt::ClickFocus);
    btnUjEsemeny->setEnabled(Jog(34));
    btnEsemenyek->setEnabled(Jog(35));
    btnStatisztika->setEnabled(Jog(65));
    btnSablonLevel->setVisible(p.Csalad251());
    const bool lite = TervixCommonTools::IsLabelLiteProgram();
    btnEgyeniMezok->setVisible(EgyeniMezokElerheto() && !lite);
    // The label edition has no messages, events, categories, plate numbers or projects, so their
    // controls disappear together with their labels.
    for (QWidget* w : {static_cast<QWidget*>(btnKalkIdok), static_cast<QWidget*>(btnUjUzenet),
                       static_cast<QWidget*>(btnUzenetek), static_cast<QWidget*>(btnUjEsemeny),
                       static_cast<QWidget*>(btnEsemenyek), static_cast<QWidget*>(cbKateg),
                       static_cast<QWidget*>(lblKateg), static_cast<QWidget*>(edRendszam),
                       static_cast<QWidget*>(lblRendszam), static_cast<QWidget*>(lblProjekt)})
        w->setVisible(!lite);
    if (p.Csalad488())
        btnKalkIdok->setText(Ford(L("Terméklap")));

    // The company of a multi-company print shop: the combo's position is ceg.
    TervixCommonTools::CegComboFeltoltes(cbCeg, QString(), cbCeg);
    // The window is not shown yet, so isVisible would be false here whatever the setting;
    // isVisibleTo tells whether the combo itself has been hidden.
    lblCeg->setVisible(cbCeg->isVisibleTo(this));
    // The binding stores the item data of the chosen entry. The company field holds the position,
    // so each entry gets its own index as data.
    for (int i = 0; i < cbCeg->count(); ++i)
        cbCeg->setItemData(i, i);
    new TKodComboKotes(cbCeg, AjanlatSource, L("ceg"));
    // The product categories; 0 is none.
    Naploz(L("Termék kategória frissítése."));
    KategoriaListaFeltoltes();
    Naploz(L(" - frissítve."));
    new TKodComboKotes(cbKateg, AjanlatSource, L("kateg"));
    Naploz(L("Termékek lista frissítése."));
    TermekListaFeltoltes();
    new TKodComboKotes(cbTermek, AjanlatmunkaSource, L("termek"));
    // The activated signal comes from a user's choice only. Setting the combo from code, as on a
    // change of version, therefore posts nothing.
    connect(cbTermek, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (Ajanlatmunka->State() == dsEdit)
            Ajanlatmunka->Post();
    });
    edTermekar->OnExit = [this](QObject*) {
        if (Ajanlatmunka->State() == dsEdit)
            Ajanlatmunka->Post();
    };
    connect(btnTermekTorles, &QPushButton::clicked, this, [this] { TermekTorlesClick(); });
    connect(btnTorzsadatok, &QPushButton::clicked, this, [this] { TorzsadatokClick(); });
    connect(btnKategoria, &QPushButton::clicked, this, [this] { KategoriaClick(); });
    // The caption beside the combo is not bound to the field and has to be updated by hand.
    connect(cbKateg, qOverload<int>(&QComboBox::activated), this, [this](int) { SetkategText(); });
    new TKodComboKotes(cbAllapot, AjanlatSource, L("mod"));
    new TCheckKotes(cbAjVip, AjanlatSource, L("aj_vip"));
    new TCheckKotes(cbZold, AjanlatmunkaSource, L("zold"));
    // Leaving the special price posts the version, as the price fields do.
    connect(cbZold, &QCheckBox::clicked, this, [this] {
        if (Ajanlatmunka->State() == dsEdit)
            Ajanlatmunka->Post();
    });

    lblMegrendelo->installEventFilter(this);
    connect(btnPartnerek, &QPushButton::clicked, this, [this] { PartnerekClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] {
        // The same button starts an edit and saves it. While FMentesGomb is set, the click goes to
        // the embedded editor, which reports back through TagFormElmentveEvent.
        if (!FMentesGomb) {
            ModositasClick();
            return;
        }
        // "Mentés": the embedded part editor's save.
        TTagTechFormKezelo* k = AktivTechFormKezelo();
        if (k && k->MentesBtnClick)
            k->MentesBtnClick(btnModositas);
    });
    connect(btnMasol, &QPushButton::clicked, this, [this] { MasolClick(false); });
    connect(btnExportal, &QPushButton::clicked, this, [this] { MasolClick(true); });
    connect(btnAtad, &QPushButton::clicked, this, [this] { AtadClick(); });
    connect(btnAtadMind, &QPushButton::clicked, this, [this] { AtadMindClick(); });
    connect(btnJovahagy, &QPushButton::clicked, this, [this] { JovahagyClick(); });
    connect(btnJovahagyMind, &QPushButton::clicked, this, [this] { JovahagyMindClick(); });
    connect(btnLezaras, &QPushButton::clicked, this, [this] { LezarasClick(); });
    connect(btnTortenet, &QPushButton::clicked, this, [this] { TortenetClick(); });
    connect(btnTaska, &QPushButton::clicked, this, [this] { TaskaClick(); });
    connect(btnTaskak, &QPushButton::clicked, this, [this] { TaskakClick(); });
    connect(btnSzamol, &QPushButton::clicked, this, [this] { SzamolClick(); });
    connect(btnKalklap, &QPushButton::clicked, this, [this] { KalklapClick(); });
    connect(btnKalkIdok, &QPushButton::clicked, this, [this] { KalkIdokClick(); });
    connect(btnUjEsemeny, &QPushButton::clicked, this, [this] { UjEsemenyClick(); });
    connect(btnEsemenyek, &QPushButton::clicked, this, [this] { EsemenyekClick(); });
    connect(btnUjUzenet, &QPushButton::clicked, this, [this] { UjUzenetClick(); });
    connect(btnUzenetek, &QPushButton::clicked, this, [this] { UzenetekClick(); });
    connect(btnStatisztika, &QPushButton::clicked, this, [this] { StatisztikaClick(); });
    connect(btnEgyeniMezok, &QPushButton::clicked, this, [this] { EgyeniMezokClick(); });
    connect(btnLevelek, &QPushButton::clicked, this, [this] { LevelekClick(); });
    connect(btnLevel, &QPushButton::clicked, this, [this] { LevelClick(false); });
    connect(btnGyorsLevel, &QPushButton::clicked, this, [this] { LevelClick(true); });
    connect(btnAjanlatkozlo, &QPushButton::clicked, this, [this] { AjanlatkozloClick(); });
    connect(btnHalozatiUzenetek, &QPushButton::clicked, this,
            [this] { Ajanlatlevel::HalozatiUzenetek(Ajanlat, btnHalozatiUzenetek); });
    connect(btnSablonLevel, &QPushButton::clicked, this, [this] { Ajanlatlevel::SablonLevel(Ajanlat, Ajanlatmunka); });
    connect(btnAtfutas, &QPushButton::clicked, this, [this] { AtfutasClick(); });
    connect(btnKep, &QPushButton::clicked, this, [this] { KepClick(); });
    connect(btnKalkVarazslo, &QPushButton::clicked, this, [this] { KalkVarazsloClick(); });
    connect(btnAjanlatkeresek, &QPushButton::clicked, this, [this] { AjanlatkeresekClick(); });
    connect(btnLista, &QPushButton::clicked, this, [this] { ListaClick(); });
    connect(btnJelzo, &QPushButton::clicked, this, [this] { JelzoClick(); });
    connect(btnTeljesKalk, &QPushButton::clicked, this, [this] { TeljesKalkClick(); });
    connect(btnNaplo, &QPushButton::clicked, this, [this] {
        Autolog::AutologMegjelenitese(16, Fd(Ajanlat, "szam")->AsInteger());
    });
    connect(btnFajlok, &QPushButton::clicked, this, [this] {
        const int szam = Fd(Ajanlat, "szam")->AsInteger();
        Fajlok::FajlokMegjelenitese(L("AJ"), szam, QString(), false);
        // The button is updated after the dialog, as files may have been added or removed there.
        Fajlok::FajlokGombBeallitasa(L("AJ"), szam, btnFajlok, true);
    });
    connect(btnFeljegyzesek, &QPushButton::clicked, this, [this] {
        const int szam = Fd(Ajanlat, "szam")->AsInteger();
        Feljegyzesek::FeljegyzesekMegjelenitese(-1, L("AJN"), szam, false);
        Feljegyzesek::FeljegyzesekGombBeallitasa(L("AJN"), szam, btnFeljegyzesek);
    });
    btnBezaras->SetModalResult(mrOk);
    // Closing in any way asks FormCloseQuery first, which can keep the window open.
    OnCloseQuery = [this](QObject*, bool& CanClose) { CanClose = FormCloseQuery(); };

    btnSzamol->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(btnSzamol, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        QMenu m;
        QAction* a = m.addAction(Ford(L("Utolsó hozzálék számítás")));
        if (m.exec(btnSzamol->mapToGlobal(pos)) != a)
            return;
        // The log holds the steps of the latest markup calculation made by the costing engine; it
        // is empty until something has been costed.
        const QStringList& naplo = KalkMotor::HozzalekNaplo();
        if (naplo.isEmpty())
            TervixShowMessage(L("A lista még üres!"));
        else
            TervixShowMessage(naplo.last());
    });
    // Leaving the price, the unit or the memo posts the version.
    for (TcxCustomEdit* e : {static_cast<TcxCustomEdit*>(edKitotal), static_cast<TcxCustomEdit*>(edKime),
                             static_cast<TcxCustomEdit*>(edVerzioMemo)})
        e->OnExit = [this](QObject*) {
            if (Ajanlatmunka->State() == dsEdit)
                Ajanlatmunka->Post();
        };
    edDev->SetArfolyamMezo(L("kiarfolyam"));
    edKitotal->OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers) {
        // Up and down move to the neighbouring version, so prices can be typed one below the
        // other. Zeroing Key uses up the keystroke, and selecting the text lets the next number
        // replace the old one.
        if (Key == Qt::Key_Down || Key == Qt::Key_Up) {
            VerzioLeptetes(Key == Qt::Key_Down);
            Key = 0;
            edKitotal->setFocus();
            edKitotal->LineEdit()->selectAll();
        }
    };
    // Both the grid's focus change and the data set's scroll lead to VerzioValtozas. One move can
    // trigger it twice, so it must be repeatable without side effects.
    tvVerziok->OnFocusedRecordChanged = [this](TcxGridDBTableView*, int, int) { VerzioValtozas(); };
    tvVerziok->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                       Qt::KeyboardModifiers, bool&) { ModositasClick(); };
    Ajanlatmunka->AfterScroll.AddListener([this](TDataSet*) { VerzioValtozas(); });
}

// A quote can stand without versions, and its data set may still be closed. Handlers that touch a
// version's fields ask this first.
bool TAjanlatForm::VanVerzio() const
{
    return Ajanlatmunka->Active() && !Ajanlatmunka->IsEmpty();
}

bool TAjanlatForm::Lezart() const
{
    return VanVerzio() && Fd(Ajanlatmunka, "lezart")->AsBoolean();
}

// The answer -1 matches no version, so a query opened with it, such as the parts in
// VerzioValtozas, comes up empty.
int TAjanlatForm::AktVerzioKod() const
{
    return VanVerzio() ? Fd(Ajanlatmunka, "kod")->AsInteger() : -1;
}

// Fills the reused window with one quote. Besides the opener, MasolClick calls it to carry on with
// the target of an export while the window is open.
bool TAjanlatForm::Betoltes(int Szam, int Verzio, bool TaskaGomb)
{
    // verzio is the next free number: repaired when a version has reached it.
    GlobalPgConnection->ExecSQL(
        L("update ajanlat set verzio = v.uj from (select max(verzio) + 1 as uj from munka where ajanlat = $1 "
          "and taska = -1) v where szam = $1 and v.uj is not null and coalesce(verzio, 0) < v.uj"),
        {Szam});
    // The row is read after the repair so that it carries the corrected counter. With versions 0
    // to 3 and a counter of 2 it becomes 4; a counter already at 5 is left alone.
    if (!TervixQuery::ReopenByParam(Ajanlat, L("szam"), Szam, true))
        return false;
    // The previous quote's mode does not reach this quote's versions.
    EgyszeruMod = false;
    EgyszerutechKod = -1;
    BeallitasMegjelenitesre();
    btnTaska->setVisible(TaskaGomb);
    if (GuiAdatmodul)
        GuiAdatmodul->ProjektFelirat(lblProjekt, Fd(Ajanlat, "projectkod")->AsInteger());
    // The row stays in edit for the whole session. Handlers that post it for the database put it
    // back into edit when they are done.
    Ajanlat->Edit();
    TervixQuery::ReopenByParam(Ajanlatmunka, L("szam"), Szam, true);
    // A negative number asks for the first version. Otherwise the version is found by its number
    // within the quote, not by its code.
    if (Verzio < 0)
        Ajanlatmunka->First();
    else
        Ajanlatmunka->Locate(L("verzio"), Verzio);
    // The mode is set once the versions are open, because simple mode at once loads the part of
    // the current version.
    SetAjanlatMod(Fd(Ajanlat, "egyszerumod")->AsBoolean(), Fd(Ajanlat, "egyszerutechmod")->AsInteger());
    FormShow();
    return true;
}

// Despite the name it is no window event: Betoltes calls it, at opening before the window is
// shown. The steps are logged one by one, so the log tells where a failed opening stopped; the
// error itself goes on to the caller.
void TAjanlatForm::FormShow()
{
    Naploz(L("Ajánlat ablak megnyitásának kezdete."));
    try {
        Naploz(L("Editálás."));
        if (Ajanlat->State() != dsEdit)
            Ajanlat->Edit();
        Naploz(L("Kategória szöveg."));
        SetkategText();
        Naploz(L("Flagek."));
        // Both flags speak of the current session only. The approval functions set Jovahagyva, and
        // FormClose decides by it whether to offer a message.
        Atadva = false;
        Jovahagyva = false;
        Naploz(L("CRM lekérés."));
        EsemenyekGombBeallitas();
        AjanlatKeresekGombBeallitasa();
        HalozatiGombokBeallitas();
        Naploz(L("Munka adathalmaz léptetése."));
        VerzioValtozas();
        Naploz(L("Ablak cím."));
        setWindowTitle(Ford(L("Ajánlat szerkesztő")) + L(" - ") + Fd(Ajanlat, "szam")->AsString());
        Naploz(L("Kell figyelmeztetés?"));
        // The warning check answers with a permission level; level 3 brings up the stop sign with
        // its tooltip.
        const int engedely =
            GetGyekData()->CheckFigyelmeztetes(false, Fd(Ajanlat, "partner")->AsInteger(), Fd(Ajanlat, "szam")->AsInteger());
        lblStop->setVisible(engedely == 3);
        lblStop->setToolTip(Ford(L("Csak engedéllyel!")));
        Naploz(L("Parter neve?"));
        PartnerNevBeallitas();
        KimeListaFeltoltes();
        Naploz(L("Jelző nyitása."));
        // The state list is reopened for each quote, so changes made to it since the last opening
        // appear in the combo filled below.
        Jelzo->Close();
        Jelzo->Open();
        AllapotListaFeltoltes();
        Naploz(L("Fókusz beállítása."));
        edCim->setFocus();
        Naploz(L("Fájlok gomb beállítása."));
        Fajlok::FajlokGombBeallitasa(L("AJ"), Fd(Ajanlat, "szam")->AsInteger(), btnFajlok, true);
        Feljegyzesek::FeljegyzesekGombBeallitasa(L("AJN"), Fd(Ajanlat, "szam")->AsInteger(), btnFeljegyzesek);
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("Megnyitási hiba: ") + QString::fromUtf8(e.what()));
        throw;
    }
    Naploz(L("Ajánlat ablak megnyitásának vége."));
}

// A partner with a warning gets a red name and the warning as tooltip. Both are also reset here,
// since the label still shows the former partner's.
void TAjanlatForm::PartnerNevBeallitas()
{
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Fd(Ajanlat, "partner")->AsInteger());
    QString nev = p->daCegnev();
    const QString figyelmeztetes = p->daFigyelmeztetes();
    lblPartnerNev->setStyleSheet(figyelmeztetes.isEmpty() ? QString() : L("color: red;"));
    lblPartnerNev->setToolTip(figyelmeztetes);
    if (TNyomdaProfil::Aktualis().AjanlatKapcsolattartoNev() && p->daKapcsolttarto() > 0 && GuiAdatmodul)
        nev += L("  ") + Ford(L("A partner kapcsolattartója: ")) + GuiAdatmodul->FelhasznaloNev(p->daKapcsolttarto());
    lblPartnerNev->setText(nev);
}

// Brings everything that depends on the current version into line: parts, costing user, price
// summary, price fields and the simple-mode editor. It runs on each scroll and after many
// operations, so it writes nothing to the version.
void TAjanlatForm::VerzioValtozas()
{
    if (!Ajanlatmunka->Active())
        return;
    // This also covers a quote without versions: the code is -1 and the part list becomes empty.
    TervixQuery::ReopenByParam(AjanlatTag, L("kod"), AktVerzioKod(), true);
    lblKalkulator->setText(VanVerzio() && GuiAdatmodul
                               ? GuiAdatmodul->FelhasznaloNev(Fd(Ajanlatmunka, "userkod")->AsInteger())
                               : QString());
    OsszesitoFrissites();
    KiajanlottArEngedelyezes();
    // The column is looked up with FindField because a missing one gives null, which shows as an
    // empty caption instead of an error.
    TField* kiosszes = VanVerzio() ? Ajanlatmunka->FindField(L("kiosszes")) : nullptr;
    lblKiosszes->setText(kiosszes ? kiosszes->DisplayText() : QString());
    if (EgyszeruMod)
        EgyszeruTagBetoltes();
}

void TAjanlatForm::OsszesitoFrissites()
{
    Ajanlat::KalkOsszesitoFeltoltes(Osszesito, Ajanlatmunka);
}

void TAjanlatForm::KiajanlottArEngedelyezes()
{
    // A closed version's price can be changed only with right 1010 in addition to right 7.
    // LezarasClick calls this again, since closing alters the answer without a change of version.
    const bool lehet = Jog(7) && (!Lezart() || Jog(1010));
    edKitotal->SetReadOnly(!lehet);
    edKime->SetReadOnly(!lehet);
    btnKiajanlottAr->setEnabled(lehet);
}

// Switches the window between full costing and the embedded part editor. Techkod counts only in
// simple mode; in full mode the field is set to -1 so that no technology matches.
void TAjanlatForm::SetAjanlatMod(bool Egyszeru, int Techkod)
{
    EgyszeruMod = Egyszeru;
    EgyszerutechKod = Egyszeru ? Techkod : -1;
    // Simple mode: the quote part on the left, the part editor beside it.
    hlFo->setStretch(0, Egyszeru ? 0 : 1);
    hlFo->setStretch(1, Egyszeru ? 1 : 0);
    vlVerziok->setAlignment(grdVerziok, Egyszeru ? Qt::AlignTop : Qt::Alignment());
    pnlTagSzerkeszto->setVisible(Egyszeru);
    btnTeljesKalk->setVisible(Egyszeru && !TervixCommonTools::IsLabelLiteProgram());
    grpMegjegyzes->setVisible(!Egyszeru);
    // Each technology is registered once in the window's life, and later quotes of the same
    // technology use the same editor.
    if (Egyszeru && !TagBeagyazas::Kezelo(TagTechFormKezelok, Techkod)) {
        Leker::TagTechFormKezeloHozzaadas(Techkod, TagTechFormKezelok, Ajanlatmunka, false,
                                          [this](QObject* Sender) { TagFormElmentveEvent(Sender); }, this);
        // A technology without an embedded editor keeps its empty record,
        // so that it is not asked for again.
        TagTechFormKezelok.last().Techkod = Techkod;
    }
    TagFormBeallitasa();
    // The embedded editor starts locked. Only ModositasClick opens it, after disabling the
    // controls that could change the version meanwhile.
    if (TTagTechFormKezelo* k = AktivTechFormKezelo(); k && k->SetLezart)
        k->SetLezart(true);
    const bool tekercses = Egyszeru && TervixCommonTools::IsTekercsesTechKod(EgyszerutechKod);
    const QList<QAction*> a = pmKiajanlottAr->actions();
    // The two roll prices make sense only for roll technologies. The index test protects against a
    // menu with fewer entries.
    for (int i : {int(AjanlatAr::atTekercs), int(AjanlatAr::atTekercsEuro)})
        if (i < a.size())
            a[i]->setVisible(tekercses);
    if (Egyszeru)
        EgyszeruTagBetoltes();
}

TTagTechFormKezelo* TAjanlatForm::AktivTechFormKezelo()
{
    if (!EgyszeruMod)
        return nullptr;
    TTagTechFormKezelo* k = TagBeagyazas::Kezelo(TagTechFormKezelok, EgyszerutechKod);
    // A technology without an embedded editor has a record but no panel, and counts as none here.
    // Callers therefore have to expect null in simple mode as well.
    return k && k->LayoutControll ? k : nullptr;
}

// Exchanges the embedded panel when the technology changes. The same panel, or none before and
// after, leaves the layout untouched.
void TAjanlatForm::TagFormBeallitasa()
{
    TTagTechFormKezelo* k = AktivTechFormKezelo();
    QWidget* uj = k ? k->LayoutControll : nullptr;
    if (uj == FAktivLayout)
        return;
    if (FAktivLayout) {
        vlTagSzerkeszto->removeWidget(FAktivLayout);
        FAktivLayout->hide();
        // The old panel returns to the editor window it was borrowed from, so it lives and dies
        // with that window again.
        for (auto& [panel, ablak] : FBeagyazottak)
            if (panel.data() == FAktivLayout.data() && ablak)
                FAktivLayout->setParent(ablak);
    }
    FAktivLayout = uj;
    if (!uj)
        return;
    // The original parent must be noted before insertWidget, which gives the panel a new one. A
    // panel seen before already has its entry.
    const bool ismert = std::any_of(FBeagyazottak.begin(), FBeagyazottak.end(),
                                    [uj](const auto& b) { return b.first.data() == uj; });
    if (!ismert)
        FBeagyazottak.emplace_back(uj, uj->parentWidget());
    vlTagSzerkeszto->insertWidget(0, uj, 1);
    uj->show();
}

// Leaves the part query standing on the answered part. EgyszeruTekercsDb reads the fields of that
// row afterwards.
int TAjanlatForm::EgyszeruTagKod()
{
    if (!AjanlatTag->Active() || AjanlatTag->IsEmpty())
        return -1;
    // The part of the simple-mode technology, else the first one.
    if (!AjanlatTag->Locate(L("techkod"), EgyszerutechKod))
        AjanlatTag->First();
    return Fd(AjanlatTag, "kod")->AsInteger();
}

void TAjanlatForm::EgyszeruTagBetoltes()
{
    TTagTechFormKezelo* k = AktivTechFormKezelo();
    // While a part is being edited nothing is loaded, because reloading on a scroll or refresh
    // would throw away the user's input.
    if (!k || !k->tagBetoltes || TagModositasvan)
        return;
    const int tag = EgyszeruTagKod();
    if (tag < 0)
        return;
    k->tagBetoltes(tag);
    // Loading may enable the editor's fields, so it is locked again for viewing.
    if (k->SetLezart)
        k->SetLezart(true);
}

// Disables the window's own controls during an embedded edit and restores them later. This is not
// about a closed version: the parameter shares its name with the query method but has another
// meaning.
void TAjanlatForm::SetLezart(bool Lezart)
{
    if (Lezart) {
        // A second lock is ignored. It would record the already disabled controls as disabled, and
        // the release could not bring them back.
        if (!FZarolt.empty())
            return;
        QList<QWidget*> w{btnMasol, btnExportal, btnSablonbol, btnAtad, btnAtadMind, btnJovahagy, btnJovahagyMind,
                          btnTortenet, btnTeljesKalk, grdVerziok, grdTagok, grpKiajanlott};
        for (QWidget* x : w) {
            // The earlier state is kept for each control, so one switched off for lack of rights
            // is not enabled by the release.
            FZarolt.emplace_back(x, x->isEnabled());
            x->setEnabled(false);
        }
        return;
    }
    for (auto& [x, volt] : FZarolt)
        x->setEnabled(volt);
    FZarolt.clear();
}

void TAjanlatForm::SetModositasGomb(bool Mentes)
{
    FMentesGomb = Mentes;
    btnModositas->setText(Mentes ? Ford(L("Mentés")) : Ford(L("Módosítás")));
}

// Runs when the embedded editor has saved its part. It undoes the locking of ModositasClick in
// reverse, then recosts the version and shows the new prices.
void TAjanlatForm::TagFormElmentveEvent(QObject*)
{
    SetLezart(false);
    if (TTagTechFormKezelo* k = AktivTechFormKezelo(); k && k->SetLezart)
        k->SetLezart(true);
    if (VanVerzio()) {
        // Szamol receives only the version's code, so pending fields have to be in the database
        // before it.
        if (Ajanlatmunka->State() == dsEdit)
            Ajanlatmunka->Post();
        GetGyekData()->Szamol(AktVerzioKod());
        TervixUtils::FrissitesKulcsPozicioval(Ajanlatmunka, L("kod"));
        OsszesitoFrissites();
    }
    SetModositasGomb(false);
    // The flag falls only here at the end. The reread above can trigger VerzioValtozas, and while
    // the flag stands that does not reload the embedded editor.
    TagModositasvan = false;
}

double TAjanlatForm::EgyszeruTekercsDb()
{
    // The part lookup comes last on purpose: it moves the part query to the row whose fields are
    // used below. A result of 0 means that no roll price can be worked out.
    if (!VanVerzio() || !EgyszeruMod || !TervixCommonTools::IsTekercsesTechKod(EgyszerutechKod)
        || EgyszeruTagKod() < 0)
        return 0;
    // The part editor's roll count (k_tek_db) for the part's own quantity.
    TDataSet* dudak = GetGyekData()->Dudak;
    if (dudak && !dudak->Active())
        dudak->Open();
    return GyekDataModule::TekercsMennyisegek(AjanlatTag, Fd(AjanlatTag, "db")->AsInteger(), 0, dudak).k_tek_db;
}

void TAjanlatForm::TeljesKalkClick()
{
    if (!TervixQuestion(L("Valóban teljes kalkulációra vált?")))
        return;
    if (Ajanlat->State() != dsEdit)
        Ajanlat->Edit();
    // Only the mode fields of the quote change; the parts made in simple mode stay. The fields
    // reach the database when the quote row is next posted.
    Fd(Ajanlat, "egyszerumod")->SetAsBoolean(false);
    Fd(Ajanlat, "egyszerutechmod")->SetAsInteger(-1);
    SetAjanlatMod(false, -1);
}

// The base class handles the event first, then the blinking starts; hideEvent goes the other way
// round and stops the timer first.
void TAjanlatForm::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    Naploz(L("Időzítő indítása."));
    Timer1->start();
}

void TAjanlatForm::hideEvent(QHideEvent* e)
{
    Timer1->stop();
    TTervixDevExForm::hideEvent(e);
}

bool TAjanlatForm::FormCloseQuery()
{
    // During an embedded edit the window stays open whatever the answer. Yes presses the button,
    // which carries the "Mentés" role at that time, and the user closes the window again
    // afterwards.
    if (TagModositasvan) {
        if (TervixQuestion(L("Elmenti a módosításokat?")))
            btnModositas->click();
        return false;
    }
    // Where a category is compulsory, 0 and below count as not chosen, 0 being the combo's empty
    // entry.
    if (TNyomdaProfil::Aktualis().AjanlatKategoriaKotelezo() && Fd(Ajanlat, "kateg")->AsInteger() <= 0) {
        TervixErrorMessage(L("A termékkategória kitöltése kötelező!"));
        return false;
    }
    return true;
}

// Called by AjanlatFormMegnyitas after the modal run and not by the window system. The version is
// posted before the quote, and the quote row stays open because the caller still reads its number.
void TAjanlatForm::FormClose()
{
    AjanlatTag->Close();
    if (Ajanlatmunka->State() == dsEdit || Ajanlatmunka->State() == dsInsert)
        Ajanlatmunka->Post();
    // After an approval in this session the quote's owner is offered a message, unless the
    // installation has the hand-over message switched on.
    if (Jovahagyva && !TNyomdaProfil::Aktualis().AjanlatAtadasUzenet()) {
        KommunikacioSzolgaltatas::TUjUzenetParameterek u;
        u.Szoveg = L("Ajánlat jóváhagyva: ") + Fd(Ajanlat, "szam")->AsString() + L(". ") + Fd(Ajanlat, "cim")->AsString();
        u.CimzettUser = Fd(Ajanlat, "userkod")->AsInteger();
        u.UzenetTipus = L("AJ");
        u.Taskaszam = Fd(Ajanlat, "szam")->AsString();
        KommunikacioSzolgaltatas::UjUzenetMegnyitas(u);
    }
    if (Ajanlat->State() == dsEdit)
        Ajanlat->Post();
    Jelzo->Close();
    Timer1->stop();
}

void TAjanlatForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12) {
        Ujraszamolas();
        return;
    }
    QWidget* f = focusWidget();
    // Insert, Delete and Enter count only while the focus is inside one of the two grids. In a
    // text field they keep their usual meaning.
    const bool racs = f && (grdVerziok->isAncestorOf(f) || grdTagok->isAncestorOf(f));
    // In simple mode Insert goes on to the base class, as UjVerzioClick makes versions only for
    // full costing.
    if (racs && e->key() == Qt::Key_Insert && !EgyszeruMod) {
        UjVerzioClick();
        return;
    }
    if (racs && e->key() == Qt::Key_Delete) {
        VerzioTorlesClick();
        return;
    }
    if (racs && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        ModositasClick();
        return;
    }
    TTervixDevExForm::keyPressEvent(e);
}

// The job bag is not opened here. The request is stored and the window closes;
// AjanlatFormMegnyitas opens it after the quote's lock has been released.
void TAjanlatForm::TaskaClick()
{
    QString taskaszam;
    if (!AjanlatTaska::TaskaVerziobol(Ajanlat, Ajanlatmunka, taskaszam))
        return;
    TaskaNyitas = true;
    TaskaNyitasSzam = taskaszam;
    SetModalResult(mrOk);
}

void TAjanlatForm::TaskakClick()
{
    QString taskaszam;
    if (!AjanlatTaska::AjanlatTaskakMegnyitas(Fd(Ajanlat, "szam")->AsInteger(), Ajanlatmunka, taskaszam))
        return;
    TaskaNyitas = true;
    TaskaNyitasSzam = taskaszam;
    SetModalResult(mrOk);
}

void TAjanlatForm::KimeListaFeltoltes()
{
    QStringList egysegek;
    // The units already used in any version serve as the suggestions, so there is no separate list
    // to maintain.
    auto q =
        TervixRovid::Nyit(L("select distinct kime from munka where coalesce(kime, '') <> '' order by kime"), {}, {});
    for (q->First(); !q->Eof(); q->Next())
        egysegek << Fd(q.get(), "kime")->AsString();
    edKime->SetItems(egysegek);
}

void TAjanlatForm::VerzioLeptetes(bool Elore)
{
    if (!VanVerzio())
        return;
    // Post before moving, so that the price just typed is stored with the version it belongs to.
    if (Ajanlatmunka->State() == dsEdit)
        Ajanlatmunka->Post();
    if (Elore)
        Ajanlatmunka->Next();
    else
        Ajanlatmunka->Prior();
}

// ---- versions

void TAjanlatForm::UjVerzioClick()
{
    if (EgyszeruMod)
        return;
    // UjVerzio works on the database with codes only, so the quote row is posted first. Refresh
    // then brings back what changed in it, and Edit restores the state kept during the session.
    if (Ajanlat->State() == dsEdit)
        Ajanlat->Post();
    const int szam = Fd(Ajanlat, "szam")->AsInteger();
    const int kod = AjanlatVerziok::UjVerzio(szam, Fd(Ajanlat, "partner")->AsInteger(), Fd(Ajanlat, "kateg")->AsInteger());
    Ajanlat->Refresh();
    Ajanlat->Edit();
    TervixUtils::FrissitesKulcsPozicioval(Ajanlatmunka, L("kod"));
    // Standing on the new row is needed for its number in the window title, built as "1250/3" and
    // the quote's title.
    Ajanlatmunka->Locate(L("kod"), kod);
    const QString cim = Fd(Ajanlat, "szam")->AsString() + L("/") + Fd(Ajanlatmunka, "verzio")->AsString() + L(" ")
                        + Fd(Ajanlat, "cim")->AsString();
    Munka::MunkaModositas(kod, cim, mfmAjanlat);
    // The costing window has changed the version in the database, so the list is read again; the
    // newest code stands last.
    TervixUtils::FrissitesKulcsPozicioval(Ajanlatmunka, L("kod"));
    Ajanlatmunka->Last();
}

void TAjanlatForm::VerzioTorlesClick()
{
    // The answer is the reason against deletion, empty when there is none. It is shown before the
    // confirmation question, so the user is not asked in vain.
    const QString tiltas = AjanlatVerziok::TorlesTiltas(Ajanlatmunka);
    if (!tiltas.isEmpty()) {
        TervixShowMessage(tiltas);
        return;
    }
    if (!VanVerzio() || !TervixQuestion(L("Valóban törli a verziót?")))
        return;
    try {
        // Deleting also runs the BeforeDelete listener set in the constructor. The transaction
        // joins both, so a failure leaves neither half done.
        TPgTransaction tr(GlobalPgConnection);
        Ajanlatmunka->Delete();
        tr.Commit();
    } catch (const std::exception& e) {
        TervixErrorMessage(QString::fromUtf8(e.what()));
    }
    // Reread after a failure too, because the list must show what the database really holds.
    TervixUtils::FrissitesKulcsPozicioval(Ajanlatmunka, L("kod"));
}

// In simple mode the embedded editor is unlocked and the method returns at once; the rest happens
// in TagFormElmentveEvent. In full mode the costing window runs and everything is finished here.
void TAjanlatForm::ModositasClick()
{
    if (!VanVerzio())
        return;
    if (EgyszeruMod) {
        if (Lezart()) {
            TervixShowMessage(L("Lezárt verzió, nem módosítható!"));
            return;
        }
        TTagTechFormKezelo* k = AktivTechFormKezelo();
        const int tag = EgyszeruTagKod();
        if (!k || tag < 0)
            return;
        if (Ajanlatmunka->State() == dsEdit)
            Ajanlatmunka->Post();
        // First the window's own controls are disabled, then the part editor is enabled, so the
        // version cannot be changed under the edit.
        SetLezart(true);
        if (k->SetLezart)
            k->SetLezart(false);
        // The part is loaded again so that the edit starts from stored values, and only then is
        // its row put into edit.
        k->tagBetoltes(tag);
        if (k->dTag && k->dTag->Active() && k->dTag->State() == dsBrowse)
            k->dTag->Edit();
        SetModositasGomb(true);
        // From here on scrolls no longer reload the part, and FormCloseQuery keeps the window
        // open.
        TagModositasvan = true;
        return;
    }
    if (Ajanlatmunka->State() == dsEdit)
        Ajanlatmunka->Post();
    if (Ajanlat->State() != dsEdit)
        Ajanlat->Edit();
    // The code is taken before the costing window opens, so the recosting below is for the version
    // that was edited there.
    const int kod = AktVerzioKod();
    const QString cim = Fd(Ajanlat, "szam")->AsString() + L("/") + Fd(Ajanlatmunka, "verzio")->AsString() + L(" ")
                        + Fd(Ajanlat, "cim")->AsString();
    Munka::MunkaModositas(kod, cim, mfmAjanlat);
    // A closed version can be looked at in the costing window, but is neither recosted nor reread
    // afterwards.
    if (!Lezart()) {
        if (TervixCommonTools::UserParams.AutoSzamol)
            GetGyekData()->Szamol(kod);
        TervixUtils::FrissitesKulcsPozicioval(Ajanlatmunka, L("kod"));
        VerzioValtozas();
    }
}

// Copies version Munkakod into quote Cel, or into the edited quote when Cel is negative, and
// answers the new code. The work joins the transaction Tr, so it is final only with the caller's
// Commit.
int TAjanlatForm::Masolas(TPgTransaction& Tr, int Munkakod, int Cel)
{
    const int szam = Fd(Ajanlat, "szam")->AsInteger();
    Naploz(L("Másolás kezdete."));
    Naploz(L("Az ajánlat mentése: ") + QString::number(szam));
    // The row is posted before its version counter is raised directly in the database. MasolClick
    // refreshes it later and so picks up the new counter.
    if (Ajanlat->State() == dsEdit)
        Ajanlat->Post();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor gives back the normal cursor on each way out, an exception included.
    struct TKurzor {
        ~TKurzor() { QApplication::restoreOverrideCursor(); }
    } kurzor;
    // This nested transaction joins the outer one. If the caller fails later, the copied version
    // and the reserved number are undone together.
    TPgTransaction tr(Tr, TPgNesting::Join);
    int uj = -1;
    if (Cel >= 0) {
        Naploz(L("Exportált ajánlat verzió kinyerése: ") + QString::number(Cel));
        // The target's next number is taken and increased in one statement.
        const int verzio = TervixAjanlatData::KovetkezoVerzioFoglalas(Cel);
        Naploz(L("Utolsó verzió: ") + QString::number(verzio));
        uj = GetGyekData()->VerzioMasolas(Munkakod, Cel, -1, verzio, false);
        Naploz(L("Új munka kód: ") + QString::number(uj));
        Naploz(L("Verzió növelése az exportált ajánlaton."));
        Naploz(L("Érintett rekordok: ") + QString::number(1));
    } else {
        Naploz(L("Friss verziószám olvasása."));
        const int verzio = TervixAjanlatData::KovetkezoVerzioFoglalas(szam);
        Naploz(L("Utolsó verzió: ") + QString::number(verzio));
        uj = GetGyekData()->VerzioMasolas(Munkakod, szam, -1, verzio, true);
        Naploz(L("Új munka kód: ") + QString::number(uj));
        Naploz(L("Verzió növelése."));
    }
    tr.Commit();
    if (Cel < 0) {
        // The caller refreshes the quote row and puts it back into edit.
        Naploz(L(" - kész, editálás be."));
        Naploz(L(" - kész."));
    }
    return uj;
}

// Copies the current version, either within the quote for one or more quantities or into another
// quote. All choices are made first; the copies follow, and finally the window is reread or moved
// to the target.
void TAjanlatForm::MasolClick(bool Export)
{
    if (!VanVerzio())
        return;
    GExport = false;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const bool kategoriaval = p.AjanlatMasolasKategoria();
    int kateg = Fd(Ajanlatmunka, "termekkateg")->AsInteger();
    int cel = -1;
    if (Export) {
        if (!Masol::ExportCelValasztas(cel, Ajanlat))
            return;
        GExport = true;
    } else if (kategoriaval) {
        TKategValasztForm* k = KategValaszt::GetKategValasztForm();
        // The category window appears only when it finds the version's category, and cancelling it
        // gives up the copy. Otherwise the category is taken over as it is.
        if (k->Keres(kateg)) {
            if (k->ShowModal() != mrOk)
                return;
            kateg = k->KategKod();
        }
    }
    const QString sajat = Fd(Ajanlatmunka, "pld")->AsString();
    // Flexo and converting parts in simple mode offer the part's ordered
    // quantity.
    QString elotoltes = sajat;
    if (EgyszeruMod && (EgyszerutechKod == 40 || EgyszerutechKod == 46))
        if (TTagTechFormKezelo* k = AktivTechFormKezelo(); k && k->dTag && k->dTag->Active() && !k->dTag->IsEmpty())
            if (TField* r = k->dTag->FindField(L("rendelt")))
                elotoltes = r->AsString();
    QString szoveg;
    if (!Export && !PldMasol::PldMasolas(elotoltes, szoveg))
        return;
    // The source is remembered by code, so each quantity is copied from the same version.
    const int forras = AktVerzioKod();
    const int meTipus = Fd(Ajanlatmunka, "mun_me_tipus")->AsInteger();
    const QString alap = Ford(L("Alap verzió"));
    bool tobbes = false;
    // The text typed by the user is broken into quantities. With tobbes set a copy is made for
    // each of them; without it there is one plain copy.
    const QList<int> pldk = Export ? QList<int>() : AjanlatVerziok::PldLista(szoveg, sajat, &tobbes);
    // Makes one copy. Each call has its own transaction, so when the third quantity fails the
    // first two copies remain. Pld 0 stands for a copy that keeps quantity, date and user.
    auto masolat = [&](int Pld, bool Cimmel) {
        int uj = -1;
        {
            TPgTransaction tr(GlobalPgConnection);
            uj = Masolas(tr, forras, Export ? cel : -1);
            std::unique_ptr<TTervixQuery> q(
                CreateTervixQuery(nullptr, L("select * from munka where kod=:kod"), true, L("kod")));
            q->SetUpdatingTable(L("munka"));
            q->ParamByName(L("kod"))->SetAsInteger(uj);
            q->Open();
            q->Edit();
            if (kategoriaval)
                GetGyekData()->setkategDataZUP(q.get(), kateg);
            // The old quantity is read before it is overwritten, because SetTagFlexoPld below
            // needs both the old and the new one.
            const double regi = Fd(q.get(), "pld")->AsFloat();
            if (Pld > 0)
                Fd(q.get(), "pld")->SetAsFloat(Pld);
            // A title is made from the quantity for copies from a list, and also when the copy
            // still bears the base version's default title. A title given by the user is otherwise
            // kept in a plain copy.
            if (Cimmel || Fd(q.get(), "cim")->AsString() == alap)
                Fd(q.get(), "cim")->SetAsString(AjanlatVerziok::PldCim(Fd(q.get(), "pld")->AsFloat(), meTipus, p));
            if (Pld > 0) {
                Fd(q.get(), "kelt")->SetAsVariant(QDateTime::currentDateTime());
                Fd(q.get(), "userkod")->SetAsInteger(TervixCommonTools::AktUserKod);
            }
            q->Post();
            if (Pld > 0)
                GetGyekData()->SetTagFlexoPld(uj, int(regi), Pld);
            // In simple mode the parts of these two technologies are fixed at the new quantity and
            // do not keep the one copied from the source.
            if (Pld > 0 && EgyszeruMod && (EgyszerutechKod == 42 || EgyszerutechKod == 43))
                GlobalPgConnection->ExecSQL(L("update tag set fixpld = true, db = $1 where munka = $2"), {Pld, uj});
            // Committed before any costing, so an error in the calculation cannot take the
            // finished copy away.
            tr.Commit();
        }
        // A kit's free components follow the copy's quantity: mun_db pieces
        // per kit; each is recosted, its errors ignored.
        if (Pld > 0 && p.Csomagolo() && Fd(Ajanlatmunka, "mun_techkod")->AsInteger() == 70) {
            // Only active components without a fixed quantity are changed. With 2 pieces in a kit
            // and 500 kits the component gets 1000; a missing piece count gives 0.
            auto k = TervixRovid::Nyit(
                L("select m.kod from munkakomp k join munka m on m.kod = k.mkomp_almunkakod "
                  "where k.mkomp_munkakod = :kod and k.mkomp_x_aktiv and not m.mun_fixpld order by k.mkomp_kod"),
                {L("kod")}, {uj});
            for (k->First(); !k->Eof(); k->Next()) {
                const int komp = Fd(k.get(), "kod")->AsInteger();
                GlobalPgConnection->ExecSQL(L("update munka set pld = coalesce(mun_db, 0) * $1 where kod = $2"),
                                            {Pld, komp});
                QString uzenet;
                try {
                    GetGyekData()->Kalkulal(komp, uzenet);
                } catch (const std::exception& e) {
                    Naploz(L("Komponens újraszámolási hiba: ") + QString::fromUtf8(e.what()));
                }
            }
        }
        if (Pld > 0) {
            // A failing recost leaves the copy uncosted, shown in the warning colour.
            QString uzenet;
            try {
                GetGyekData()->Kalkulal(uj, uzenet);
            } catch (const std::exception& e) {
                Naploz(L("Másolat újraszámolási hiba: ") + QString::fromUtf8(e.what()));
            }
        }
    };
    // A plain copy is not recosted: with quantity 0 the costing steps of masolat are skipped and
    // it keeps the values of its source.
    if (tobbes) {
        for (int pld : pldk)
            masolat(pld, true);
    } else {
        masolat(0, false);
    }
    if (Export) {
        // The editor goes on with the target quote; the lock stays on the
        // first one until the window closes.
        if (Ajanlat->State() == dsEdit)
            Ajanlat->Post();
        // The visibility of the job bag button is passed on, so the target quote is shown with the
        // same setting as the first one.
        Betoltes(cel, -1, btnTaska->isVisibleTo(this));
        Ajanlatmunka->Last();
        return;
    }
    // The version counter has been raised in the database, so the row is refreshed before it goes
    // back into edit. Otherwise it would still hold the old number.
    Ajanlat->Refresh();
    Ajanlat->Edit();
    TervixUtils::FrissitesKulcsPozicioval(Ajanlatmunka, L("kod"));
    Ajanlatmunka->Last();
    OsszesitoFrissites();
}

void TAjanlatForm::AtadClick()
{
    // The flag is handed over by reference and remembers for the rest of the session that
    // something was handed over.
    AjanlatVerziok::Atadas(Ajanlatmunka, Atadva);
}

void TAjanlatForm::JovahagyClick()
{
    AjanlatVerziok::Jovahagyas(Ajanlatmunka, Jovahagyva);
}

void TAjanlatForm::AtadMindClick()
{
    AjanlatVerziok::MindetAtad(Ajanlatmunka, Atadva);
}

void TAjanlatForm::JovahagyMindClick()
{
    AjanlatVerziok::MindetJovahagy(Ajanlatmunka, Jovahagyva);
}

void TAjanlatForm::LezarasClick()
{
    AjanlatVerziok::LezarasValtas(Ajanlatmunka);
    // The current version stays the same, so no scroll brings the price fields up to date; this
    // has to be done here.
    KiajanlottArEngedelyezes();
}

void TAjanlatForm::TortenetClick()
{
    if (VanVerzio())
        Autolog::AutologMegjelenitese(AjanlatVerziok::AutologVerzio, AktVerzioKod());
}

// ---- costing

void TAjanlatForm::SzamolasUtan()
{
    // The engine writes its results to the database. The versions are reread first, because the
    // summary is filled from their fields.
    Naploz(L("Frissítés."));
    TervixUtils::FrissitesKulcsPozicioval(Ajanlatmunka, L("kod"));
    Naploz(L("Ár táblázat feltöltés."));
    OsszesitoFrissites();
}

// Asks for the percentages and recosts the current version; a dismissed percentage dialog leaves
// the costs alone. F12 recosts through Ujraszamolas without the dialog.
void TAjanlatForm::SzamolClick()
{
    Naploz(L("Ajánlat számítás kezdete."));
    if (!VanVerzio())
        return;
    if (Lezart()) {
        Naploz(L("Lezárt verzió, nem módosítható!"));
        TervixShowMessage(L("Lezárt verzió, nem módosítható!"));
        return;
    }
    try {
        Naploz(L("Munka mentése."));
        // Posted before the dialog and again after it, since the dialog works on the same row and
        // the costing reads from the database.
        if (Ajanlatmunka->State() == dsEdit)
            Ajanlatmunka->Post();
        Naploz(L("Százalékok bekérése."));
        if (Kalk::GetKalkForm()->GetKalkSzazalek(Ajanlatmunka, tvOsszesito)) {
            if (Ajanlatmunka->State() == dsEdit)
                Ajanlatmunka->Post();
            GetGyekData()->Szamol(AktVerzioKod());
            SzamolasUtan();
        }
    } catch (const std::exception& e) {
        // The original error goes into the log, and the user sees it behind a general sentence.
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
        throw Exception(L("Ismeretlen hiba történt a számolás során.") + L("\r\n") + QString::fromUtf8(e.what()));
    }
    Naploz(L("Ajánlat számítás vége."));
}

void TAjanlatForm::Ujraszamolas()
{
    if (!VanVerzio() || Lezart())
        return;
    if (Ajanlatmunka->State() == dsEdit)
        Ajanlatmunka->Post();
    GetGyekData()->Szamol(AktVerzioKod());
    SzamolasUtan();
}

void TAjanlatForm::Timer1Timer()
{
    try {
        QFont f = btnSzamol->font();
        // The button blinks while the current version is open and not costed. In any other case
        // the flag falls to false, so the caption does not stay bold.
        const bool villog = VanVerzio() && !Lezart() && !Fd(Ajanlatmunka, "ok")->AsBoolean();
        FFelkover = villog ? !FFelkover : false;
        f.setBold(FFelkover);
        btnSzamol->setFont(f);
    } catch (const std::exception& e) {
        // Only logged: a message box from here could come back every second.
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
    }
}

void TAjanlatForm::KalklapClick()
{
    Naploz(L("Kalk lap funkció kezdete."));
    if (!VanVerzio())
        return;
    // A version changed since its last costing can be recosted before printing. Answering no
    // prints the stored figures, and a closed version is not asked about.
    if (!Lezart() && !Fd(Ajanlatmunka, "ok")->AsBoolean()
        && TervixQuestion(L("A kalkuláció megváltozott. Újrakalkulálja?"))) {
        Naploz(L("Újraszámítás."));
        GetGyekData()->Szamol(AktVerzioKod());
        Naploz(L("Munka frissítés."));
        TervixUtils::FrissitesKulcsPozicioval(Ajanlatmunka, L("kod"));
        Naploz(L("Ár grid frissítése."));
        OsszesitoFrissites();
    }
    Naploz(L("Ajánlat újra mentése."));
    // The quote is posted so that the sheet, which gets only the version's code, finds the current
    // data. Edit then restores the usual state.
    if (Ajanlat->State() == dsEdit)
        Ajanlat->Post();
    Ajanlat->Edit();
    btnKalklap->setEnabled(false);
    {
        // The button is off while the sheet is printed, so it cannot be started twice. The guard
        // switches it on again even when printing throws.
        TRestoreGuard vissza([&] { btnKalklap->setEnabled(Jog(7) || Jog(1850)); });
        RKalkLap::KalkulaciosLapNyomtatas(AktVerzioKod(), false);
    }
    Naploz(L("Kalk lap funkció vége."));
}

// ---- the offered price

void TAjanlatForm::KiajanlottArPopup()
{
    if (!VanVerzio())
        return;
    QDate datum;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    const double r = AjanlatAr::Arfolyam(Ajanlatmunka, p, &datum);
    // The roll count is worked out once for all captions; 0 means that the version has no roll
    // price.
    const double tek = EgyszeruTekercsDb();
    const QStringList feliratok = AjanlatAr::Feliratok(Ajanlatmunka, r, datum, tek);
    const QList<QAction*> a = pmKiajanlottAr->actions();
    const bool tekercses = EgyszeruMod && TervixCommonTools::IsTekercsesTechKod(EgyszerutechKod);
    // Captions and actions are paired by index. The shorter length is the limit, so the currency
    // submenu at the end keeps its own caption.
    for (int i = 0; i < a.size() && i < feliratok.size(); ++i) {
        a[i]->setText(feliratok[i]);
        if (i == AjanlatAr::atTekercs || i == AjanlatAr::atTekercsEuro)
            a[i]->setVisible(tekercses);
    }
    // The broker edition prices in any currency of table dev.
    pmMasDeviza->clear();
    pmMasDeviza->menuAction()->setVisible(TervixCommonTools::IsBrokerProgram());
    if (!TervixCommonTools::IsBrokerProgram())
        return;
    TTervixQuery* dev = cxTervixDevCombo::DevQuery();
    // The rates may have changed since the list was last opened, so the shared currency query is
    // refreshed each time.
    dev->Refresh();
    for (dev->First(); !dev->Eof(); dev->Next()) {
        const QString kod = Fd(dev, "dev")->AsString();
        const double arfolyam = Fd(dev, "arfolyam")->AsFloat();
        // Code and rate are captured by value. By the time the user chooses, the query stands on
        // another row.
        connect(pmMasDeviza->addAction(kod), &QAction::triggered, this, [this, kod, arfolyam] {
            if (VanVerzio())
                AjanlatAr::MasDeviza(Ajanlatmunka, kod, arfolyam);
        });
    }
}

void TAjanlatForm::KiajanlottArClick(AjanlatAr::TArTetel Tetel)
{
    if (!VanVerzio())
        return;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // The rate and the roll count are determined again at the click and not taken from the
    // captions.
    AjanlatAr::Beallitas(Ajanlatmunka, Tetel, AjanlatAr::Arfolyam(Ajanlatmunka, p), p, EgyszeruTekercsDb());
}

// ---- satellites

void TAjanlatForm::PartnerekClick()
{
    int partner = Fd(Ajanlat, "partner")->AsInteger();
    int nev = Fd(Ajanlat, "nev")->AsInteger();
    // The old partner is kept, because the notice about special margins below is meant only for a
    // real change and not for a new contact at the same partner.
    const int regi = partner;
    if (!Partner::PartnerKapcsolattartoValasztas(partner, nev, false))
        return;
    if (Ajanlat->State() != dsEdit)
        Ajanlat->Edit();
    Fd(Ajanlat, "partner")->SetAsInteger(partner);
    Fd(Ajanlat, "nev")->SetAsInteger(nev);
    PartnerNevBeallitas();
    if (partner == regi)
        return;
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(partner);
    // Only partners with their own margins, marked by lfed, need the notice.
    if (!p->Letezik() || !Fd(p, "lfed")->AsBoolean())
        return;
    QString s = Ford(L("Saját fedezet:")) + L("\r\n") + L("Művelet: ") + Fd(p, "fed")->AsString() + L("%\r\n")
                + L("Anyag: ") + Fd(p, "fedanyag")->AsString() + L("%\r\n") + L("Alvállalkozó: ")
                + Fd(p, "fedalv")->AsString() + L("%");
    // The special discount or surcharge is added to the notice only when it differs from 0.
    if (Fd(p, "egyeb")->AsFloat() != 0)
        s += L("\r\n") + L("Saját end.\\felár: ") + Fd(p, "egyeb")->AsString();
    TervixShowMessage(s);
}

void TAjanlatForm::MegrendeloClick()
{
    // Off unless the installation asks for it: the mail carries the user's
    // names and screen facts to the developers.
    if (!TNyomdaProfil::Aktualis().AjanlatFontAdatKuldes()
        || !GlobalOpcioTabla()->ReadBool(L("ajanlat.fontadatkuldes"), false))
        return;
    const QString cimzett = GlobalOpcioTabla()->ReadText(L("ajanlat.fontadatcim"), QString());
    if (cimzett.isEmpty())
        return;
    if (!TervixQuestion(L("A program most lementi a Font méreteket és elküldi a fejlesztőknek. Mehet?")))
        return;
    QStringList s;
    // There may be no primary screen, and the screen lines are then left empty.
    const QScreen* k = QGuiApplication::primaryScreen();
    s << L("Screen: ") + (k ? QString::number(k->size().width()) + L("x") + QString::number(k->size().height())
                                   + L(" DPI: ") + QString::number(k->logicalDotsPerInch())
                             : QString())
      << L("Screen Menu Font Size: ") + QString::number(QGuiApplication::font().pointSize())
      << L("Desktop: ") + (k ? QString::number(k->availableSize().width()) + L("x")
                                    + QString::number(k->availableSize().height())
                              : QString())
      << L("MainForm Font Size: ") + QString::number(QGuiApplication::font().pointSize())
      << L("Ajánlat Form Font Size: ") + QString::number(font().pointSize())
      << L("Ajánlat dxLayoutControl Font Size: ") + QString::number(font().pointSize())
      << L("Default Edit Font Size: ") + QString::number(edCim->font().pointSize())
      << L("Megrendelő név Font Size: ") + QString::number(lblPartnerNev->font().pointSize())
      << L("Ajánlat cím Font Size: ") + QString::number(edCim->font().pointSize())
      << L("cxGrid3 Font Size: ") + QString::number(grdOsszesito->font().pointSize())
      << L("Windows user: ") + qEnvironmentVariable("USER")
      << L("Nyomda: ") + TervixCommonTools::Nyomda.nev
      << L("Felh: ") + (GuiAdatmodul ? GuiAdatmodul->FelhasznaloNev(TervixCommonTools::AktUserKod) : QString());
    TervixCommonTools::AddMailToSend(cimzett, L("TVPX Ajánlat és képernyő font adatok"), s.join(L("\r\n")));
    TervixShowMessage(L("Sikeres küldés!"));
}

bool TAjanlatForm::eventFilter(QObject* watched, QEvent* e)
{
    // A label has no click signal of its own, so the release of the mouse button is caught here.
    // Answering true stops further handling of the event.
    if (watched == lblMegrendelo && e->type() == QEvent::MouseButtonRelease) {
        MegrendeloClick();
        return true;
    }
    return TTervixDevExForm::eventFilter(watched, e);
}

// ---- costing window, status, categories and the satellite lists

void TAjanlatForm::KalkIdokClick()
{
    if (!VanVerzio())
        return;
    const TNyomdaProfil p = TNyomdaProfil::Aktualis();
    // The button's task depends on the installation. The 431 and 488 families work through hooks,
    // and nothing happens while such a hook is not set; the others get the general costing sheet.
    if (p.Csalad431()) {
        if (EditionsHooks.PelmosKalklapProc)
            EditionsHooks.PelmosKalklapProc(Ajanlatmunka);
        return;
    }
    if (p.Csalad488()) {
        if (InterfacesHooks.TermeklapMegjelenitesProc)
            InterfacesHooks.TermeklapMegjelenitesProc(Ajanlatmunka, Fd(Ajanlat, "cim")->AsString());
        return;
    }
    Kalklap::KalklapMegjelenites(Ajanlatmunka);
}

void TAjanlatForm::SetkategText()
{
    const int kateg = Fd(Ajanlat, "kateg")->AsInteger();
    const int i = kateg > 0 ? cbKateg->findData(kateg) : -1;
    // The comparison is with 0 and not with -1, because entry 0 is the empty choice. A category
    // missing from the list also gives the red request to choose.
    if (i > 0) {
        lblKategoria->setText(cbKateg->itemText(i));
        lblKategoria->setStyleSheet(QString());
    } else {
        lblKategoria->setText(Ford(L("Válasszon kategóriát!")));
        lblKategoria->setStyleSheet(L("color: red;"));
    }
}

void TAjanlatForm::AllapotListaFeltoltes()
{
    // Clearing and refilling moves the combo's index. With signals blocked the bound control does
    // not take this for a choice by the user.
    const QSignalBlocker b(cbAllapot);
    cbAllapot->clear();
    if (Jelzo->Active())
        for (Jelzo->First(); !Jelzo->Eof(); Jelzo->Next())
            cbAllapot->addItem(Fd(Jelzo, "nev")->AsString(), Fd(Jelzo, "szam")->AsInteger());
    TField* mod = Ajanlat->Active() ? Fd(Ajanlat, "mod") : nullptr;
    // An empty state, or one no longer in the list, leaves the combo without a selection.
    cbAllapot->setCurrentIndex(mod && !mod->IsNull() ? cbAllapot->findData(mod->AsInteger()) : -1);
}

void TAjanlatForm::JelzoClick()
{
    JelzoTorzs::JelzoTorzsMegnyitas();
    Jelzo->Close();
    Jelzo->Open();
    AllapotListaFeltoltes();
}

void TAjanlatForm::EsemenyekGombBeallitas()
{
    // Events are tied to a quote by type 1 and its number as text, hence the string parameter. The
    // button is hidden when there are none.
    const QVariant db = GlobalPgConnection->QueryValue(
        L("select count(*) from crm where adattipus = 1 and adat = $1"), {Fd(Ajanlat, "szam")->AsString()});
    btnEsemenyek->setVisible(db.toInt() > 0 && !TervixCommonTools::IsLabelLiteProgram());
}

void TAjanlatForm::UjEsemenyClick()
{
    // The event gets the same type 1 and number by which the button's count finds it again
    // afterwards.
    UjCRM::UjCRMBejegyzes(Fd(Ajanlat, "partner")->AsInteger(), Fd(Ajanlat, "nev")->AsInteger(), 1,
                          Fd(Ajanlat, "szam")->AsString(), Fd(Ajanlat, "cim")->AsString(), QString(), 0, QString(),
                          QString(), 0);
    EsemenyekGombBeallitas();
}

void TAjanlatForm::EsemenyekClick()
{
    CrmLista::CRMEsemenyekMegnyitas(1, Fd(Ajanlat, "szam")->AsString());
    EsemenyekGombBeallitas();
}

void TAjanlatForm::UjUzenetClick()
{
    KommunikacioSzolgaltatas::TUjUzenetParameterek u;
    u.Szoveg = L("Árajánlat: ") + Fd(Ajanlat, "szam")->AsString() + L(". ")
               + TervixCommonTools::GetPartnerData(Fd(Ajanlat, "partner")->AsInteger())->daCegnev() + L(" - ")
               + Fd(Ajanlat, "cim")->AsString();
    u.CimzettUser = Fd(Ajanlat, "userkod")->AsInteger();
    u.UzenetTipus = L("AJ");
    u.Taskaszam = Fd(Ajanlat, "szam")->AsString();
    KommunikacioSzolgaltatas::UjUzenetMegnyitas(u);
}

void TAjanlatForm::UzenetekClick()
{
    TaskaUzenetek::TaskaUzenetekMegnyitas(L("AJ"), Fd(Ajanlat, "szam")->AsString());
}

void TAjanlatForm::StatisztikaClick()
{
    PartStat::PartnerStatisztikaMegnyitas(Fd(Ajanlat, "partner")->AsInteger());
}

void TAjanlatForm::EgyeniMezokClick()
{
    frmEgyeniMezok::EgyeniMezokDialogus(L("ajanlat"), Fd(Ajanlat, "szam")->AsInteger(),
                                        L("Ajánlat: ") + Fd(Ajanlat, "cim")->AsString(), true);
}

void TAjanlatForm::LevelekClick()
{
    Ajanlatlevel::AjanlatLevelekMegnyitas(Fd(Ajanlat, "szam")->AsInteger());
}

void TAjanlatForm::LevelClick(bool Gyors)
{
    Ajanlatlevel::AjanlatiLevel(Ajanlat, Ajanlatmunka, Gyors, this);
}

void TAjanlatForm::AjanlatkozloClick()
{
    // A changed quote comes back only through the database, so the versions are reread when the
    // function answers true.
    if (Ajanlatlevel::HalozatiAjanlat(Ajanlat))
        TervixUtils::FrissitesKulcsPozicioval(Ajanlatmunka, L("kod"));
}

void TAjanlatForm::HalozatiGombokBeallitas()
{
    // Online functions need the quote's token; without one both buttons are off.
    const bool token = !Fd(Ajanlat, "a_token")->AsString().isEmpty();
    btnAjanlatkozlo->setEnabled(token);
    btnHalozatiUzenetek->setEnabled(token);
}

void TAjanlatForm::AtfutasClick()
{
    if (!VanVerzio())
        return;
    QString szoveg;
    if (!AtfedesiSablonForm::AtfedesiSablonValasztas(szoveg))
        return;
    // The row is left in edit after the text is set. It is stored by the next handler that posts
    // the version, at the latest by FormClose.
    if (Ajanlatmunka->State() == dsBrowse)
        Ajanlatmunka->Edit();
    Fd(Ajanlatmunka, "atfutas")->SetAsString(szoveg);
}

void TAjanlatForm::KepClick()
{
    if (!VanVerzio())
        return;
    const QString link = Fd(Ajanlatmunka, "keplink")->AsString().trimmed();
    if (link.isEmpty())
        return;
    // The link is escaped because it stands inside a quoted attribute; a quotation mark in it
    // would otherwise end the attribute early.
    HtmlEditor::HTMLMegtekintes(L("<img src=\"") + link.toHtmlEscaped() + L("\">"), QString());
}

void TAjanlatForm::KalkVarazsloClick()
{
    // The wizard answers whether it has made something; its version stands last after the refresh.
    if (!AutoKalk::AutokalkMegnyitas(Ajanlat))
        return;
    Ajanlatmunka->Refresh();
    Ajanlatmunka->Last();
    VerzioValtozas();
}

void TAjanlatForm::AjanlatkeresekClick()
{
    // The requests work from the database by quote number, so the row is posted before they open
    // and returns to edit at the end.
    if (Ajanlat->State() == dsEdit)
        Ajanlat->Post();
    GetGyekData()->AjanlatData(Fd(Ajanlat, "szam")->AsInteger(), true);
    if (PurchasingHooks.AjanlatkeresekProc)
        PurchasingHooks.AjanlatkeresekProc(Fd(Ajanlat, "szam")->AsInteger());
    AjanlatKeresekGombBeallitasa();
    Ajanlat->Edit();
}

// Bold while the quote has requests for quotation.
void TAjanlatForm::AjanlatKeresekGombBeallitasa()
{
    QFont f = btnAjanlatkeresek->font();
    // Looked up each time and not cached, since requests come and go in their own window.
    f.setBold(TervixQuery::SQLHasRows(L("select 1 from ajanlatok where ajanlat=:szam"), {L("szam")},
                                      {Fd(Ajanlat, "szam")->AsInteger()}));
    btnAjanlatkeresek->setFont(f);
}

void TAjanlatForm::ListaClick()
{
    if (Ajanlatmunka->State() == dsEdit)
        Ajanlatmunka->Post();
    RArak::ArakListaNyomtatas(Ajanlat, Ajanlatmunka);
}

// ---- list prices and categories

void TAjanlatForm::TermekListaFeltoltes()
{
    // The first entry has -1, the same value TermekTorlesClick stores for no product. Blocking the
    // signals keeps the refill from looking like a choice.
    const QSignalBlocker b(cbTermek);
    cbTermek->clear();
    cbTermek->addItem(QString(), -1);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select kod, nev from termekek order by nev, kod")));
    q->Open();
    for (; !q->Eof(); q->Next())
        cbTermek->addItem(Fd(q.get(), "nev")->AsString(), Fd(q.get(), "kod")->AsInteger());
}

void TAjanlatForm::KategoriaListaFeltoltes()
{
    const QSignalBlocker b(cbKateg);
    cbKateg->clear();
    // The empty entry must stay first: SetkategText takes index 0 for no category.
    cbKateg->addItem(QString(), 0);
    std::unique_ptr<TTervixQuery> k(CreateTervixQuery(nullptr, L("select kod, nev from taskateg order by nev, kod")));
    k->Open();
    for (; !k->Eof(); k->Next())
        cbKateg->addItem(Fd(k.get(), "nev")->AsString(), Fd(k.get(), "kod")->AsInteger());
}

void TAjanlatForm::BeallitasMegjelenitesre()
{
    // The list-price feature is one of the installation's technology
    // switches, read with its configuration.
    grpListaar->setVisible(GyekDataModule::TechnologiaKapcsolok[3]);
    // The products are read only where the list-price group is shown. The group's own setting is
    // asked, because the window itself may still be hidden.
    if (grpListaar->isVisibleTo(this))
        TermekListaFeltoltes();
}

void TAjanlatForm::TermekTorlesClick()
{
    if (!VanVerzio() || !TervixQuestion(L("Valóban törli a a termékcsoport hozzárendelését?")))
        return;
    try {
        if (Ajanlatmunka->State() == dsBrowse)
            Ajanlatmunka->Edit();
        // The link and its price are removed together, so no list price stays behind without a
        // product.
        Fd(Ajanlatmunka, "termek")->SetAsInteger(-1);
        Fd(Ajanlatmunka, "termekar")->SetAsFloat(0);
        Ajanlatmunka->Post();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
    }
}

void TAjanlatForm::TorzsadatokClick()
{
    if (!VanVerzio())
        return;
    // The list-price window works on this same data set, so pending input is stored before it is
    // handed over.
    if (Ajanlatmunka->State() == dsEdit)
        Ajanlatmunka->Post();
    Listaar::ListaarMegnyitas(Ajanlatmunka);
}

// Gives the quote a new category and all its versions the category's margin. Both are in one
// transaction, so the quote and its versions cannot disagree on the category.
void TAjanlatForm::KategoriaClick()
{
    int kod = Fd(Ajanlat, "kateg")->AsInteger();
    if (!Kateg::KategoriaValasztas(kod))
        return;
    // The version is posted first, as the update below goes past the data set and works directly
    // on the table.
    if (Ajanlatmunka->State() == dsEdit)
        Ajanlatmunka->Post();
    {
        TPgTransaction tr(GlobalPgConnection);
        if (Ajanlat->State() != dsEdit)
            Ajanlat->Edit();
        Fd(Ajanlat, "kateg")->SetAsInteger(kod);
        Ajanlat->Post();
        // Every version takes the category's margin; job bags made from the
        // quote keep theirs.
        GlobalPgConnection->ExecSQL(L("update munka set kategfed = (select fedezet from taskateg where kod = $1) "
                                      "where ajanlat = $2 and taska = -1"),
                                    {kod, Fd(Ajanlat, "szam")->AsInteger()});
        tr.Commit();
    }
    // Post ended the edit state that the rest of the window expects, so it is restored here.
    Ajanlat->Edit();
    TervixUtils::FrissitesKulcsPozicioval(Ajanlatmunka, L("kod"));
    // The dialog may have added the category.
    KategoriaListaFeltoltes();
    // The index is set from code with signals blocked, so the activated handler does not run and
    // the caption has to be refreshed explicitly.
    const QSignalBlocker b(cbKateg);
    cbKateg->setCurrentIndex(cbKateg->findData(kod));
    SetkategText();
}
