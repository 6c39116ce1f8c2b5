/*
 * Fills a note of type 5 in memory and writes it to the database only when OK is pressed.
 * CreateSzallitofej starts the head row in Szallito, UjSor adds rows to TSzallital, and the
 * controls edit both through the data sources. The head must exist before the dialog is shown,
 * since its row stays open for editing until btnOKClick posts it. btnOKClick then runs the checks,
 * asks for pallet counts where the installation books them, and writes everything in one
 * transaction. Printing and the folder come after that transaction, so they work on a note that is
 * already stored.
 */
#include "dispatch/notes/ujszallit2.h"

#include "dispatch/notes/szallitomentes.h"

#include "dispatch/pallets/getraklapok.h"
#include "dispatch/pallets/raklapkeszlet.h"
#include "dispatch/notes/rszallitobase.h"
#include "dispatch/notes/szallitdata.h"
#include "dispatch/notes/ujszallit.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixtaskadata.h"
#include "partners/partcimek.h"
#include "partners/partner.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Fd;

// Writes V to column Nev of the current row. A column the data set lacks is skipped without a
// message, so a mistyped name shows up only as a value that never arrives. Null clears the field,
// and a QDateTime is converted to the platform's own date value first.
void Beir(TDataSet* D, const char* Nev, const QVariant& V)
{
    if (TField* f = D->FindField(QString::fromLatin1(Nev))) {
        if (V.isNull())
            f->Clear();
        else if (V.typeId() == QMetaType::QDateTime)
            f->SetAsDateTime(QDateTimeToDateTime(V.toDateTime()));
        else
            f->SetAsVariant(V);
    }
}

}  // namespace

TUjSzallit2Form::TUjSzallit2Form(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // The data sets come first because the grid made below is bound to dsTetel.
    Adatkeszletek();
    setupUi(this);
    // The grid itself neither appends nor inserts, so new lines come through UjSor and get its
    // starting values.
    tvTetelek = CreateGridView(gridTetelek, QStringLiteral("tvTetelek"), dsTetel,
                               {{QStringLiteral("NEV"), L("Megnevezés"), {}, 0, true, true},
                                {QStringLiteral("DB"), L("Mennyiség"), {}, 0, true, true}},
                               {.Appending = false, .Inserting = false, .ColumnPrefix = QStringLiteral("tvTetelek")});
    cbME->SetItems({L("pld"), L("ív"), L("garn."), L("tömb"), L("csomag"), L("db"), L("doboz"), L("kg")});
    MezokBeallitasa();
    connect(btnUjSor, &QPushButton::clicked, this, &TUjSzallit2Form::on_btnUjSor_clicked);
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // The report is given the in-memory lines and head, so it can be opened before the note is
    // stored.
    connect(btnMegnez, &QPushButton::clicked, this,
            [this] { RSzallito::SzallitoReportNyomtatas(TSzallital, Szallito, true, false, 0); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    connect(btnPartner, &QPushButton::clicked, this, [this] { btnPartnerClick(); });
    connect(btnCimek, &QPushButton::clicked, this, &TUjSzallit2Form::on_btnCimek_clicked);
    edTaska->OnExit = [this](QObject*) { TaskaszamElhagyas(); };
}

void TUjSzallit2Form::Adatkeszletek()
{
    Szallito = UjSzallit::SzallitoFej(this);
    TSzallital = new TClientDataSet(this);
    TSzallital->setObjectName(QStringLiteral("TSzallital"));
    MezoTabla::Mezok(TSzallital, SzallitoMentes::EgyebTetelMezok());
    TSzallital->CreateDataSet();
    Raklapok = new TClientDataSet(this);
    Raklapok->setObjectName(QStringLiteral("Raklapok"));
    // One row per pallet kind; btnOKClick fills the set and the counts are entered in oda and
    // vissza.
    for (const char* n : {"kod", "oda", "vissza", "cikk"})
        Raklapok->FieldDefs().Add(QString::fromLatin1(n), ftInteger);
    Raklapok->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    Raklapok->CreateDataSet();
    dsSzallito = new TDataSource(this);
    dsSzallito->setObjectName(QStringLiteral("dsSzallito"));
    dsSzallito->SetDataSet(Szallito);
    dsTetel = new TDataSource(this);
    dsTetel->setObjectName(QStringLiteral("dsTetel"));
    dsTetel->SetDataSet(TSzallital);
}

void TUjSzallit2Form::MezokBeallitasa()
{
    const auto& ny = TervixCommonTools::Nyomda;
    // The single pallet number is shown only where pallet kinds are not tracked; where they are,
    // btnOKClick asks for counts per kind instead.
    lblRaklap->setVisible(!ny.Raklapnyilvantartas);
    edRaklap->setVisible(!ny.Raklapnyilvantartas);
    lblCegkod->setVisible(ny.SzallitoTobbCeg);
    cbCegkod->setVisible(ny.SzallitoTobbCeg);
    // The company list belongs to the shared data module, which may not exist; without it the
    // combo simply gets no list.
    if (!GuiAdatmodul.isNull() && GuiAdatmodul->Cegadat != nullptr) {
        auto* cegek = new TDataSource(this);
        cegek->setObjectName(QStringLiteral("CegekSource"));
        cegek->SetDataSet(GuiAdatmodul->Cegadat);
        cbCegkod->SetListSource(cegek);
        cbCegkod->SetKeyFieldNames(QStringLiteral("kod"));
        cbCegkod->SetListColumns({{QStringLiteral("nev"), QString()}});
    }
    lblVonalkod->setVisible(false);
    edVonalkod->setVisible(false);
}

void TUjSzallit2Form::on_btnUjSor_clicked()
{
    UjSor();
    edNev->setFocus();
}

void TUjSzallit2Form::on_btnCimek_clicked()
{
    // The address picker receives the head data set itself, so the row is put into edit state
    // first. A row still being appended is left as it is.
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    PartCimek::PartnerCimekMegnyitas(Fd(Szallito, "partner")->AsInteger(), Szallito, QString());
}

TUjSzallit2Form::~TUjSzallit2Form()
{
    // Called here while the object is still a TUjSzallit2Form; once the base destructor runs,
    // virtual calls no longer reach this class.
    BeforeDestruction();
}

// Replaces whatever head was there with one new row and leaves that row unposted for the user to
// go on editing. A partner that is not found still has its key written, but the address columns
// stay empty.
void TUjSzallit2Form::CreateSzallitofej(int Partner)
{
    const auto& ny = TervixCommonTools::Nyomda;
    Szallito->EmptyDataSet();
    Szallito->Append();
    Beir(Szallito, "userkod", TervixCommonTools::AktUserKod);
    for (const char* n : {"torolt", "sajat", "resz", "vissza"})
        Beir(Szallito, n, false);
    Beir(Szallito, "fuvar", 0);
    Beir(Szallito, "cegkod", 0);
    Beir(Szallito, "vege", ny.SzallitoVege);
    Beir(Szallito, "indulasi_hely", ny.Szallitoindulasi_hely);
    Beir(Szallito, "partner", Partner);
    Beir(Szallito, "tipus", 5);
    Beir(Szallito, "kelt", DateTimeToQDateTime(Date()));
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(Partner);
    if (p->Letezik()) {
        Beir(Szallito, "ceg", p->FieldByName(QStringLiteral("company"))->AsString());
        Beir(Szallito, "isz", p->FieldByName(QStringLiteral("zip"))->AsString());
        Beir(Szallito, "varos", p->FieldByName(QStringLiteral("city"))->AsString());
        Beir(Szallito, "utca", p->FieldByName(QStringLiteral("street"))->AsString());
    }
    edAtvette->SetItems(UjSzallit::AtvevoNevek(Partner));
}

void TUjSzallit2Form::btnPartnerClick()
{
    // The picker starts from the head's present partner and kod is read back afterwards.
    // Cancelling, a key of 0 or below, or an unknown partner leaves the head untouched.
    int kod = Fd(Szallito, "partner")->AsInteger();
    if (!Partner::PartnerValasztoMegnyitas(kod, this) || kod <= 0)
        return;
    TTervixPartnerData* p = TervixCommonTools::GetPartnerData(kod, true);
    if (!p->Letezik())
        return;
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    Beir(Szallito, "partner", kod);
    // Only the first pair names its type; the braced list takes its element type from it and the
    // rest convert. All four address columns are overwritten, so nothing of the previous partner's
    // address remains.
    for (const auto& [oszlop, mezo] : {std::pair{"ceg", "company"}, {"isz", "zip"}, {"varos", "city"}, {"utca", "street"}})
        Beir(Szallito, oszlop, p->FieldByName(QString::fromLatin1(mezo))->AsString());
    edAtvette->SetItems(UjSzallit::AtvevoNevek(kod));
}

// Appends and posts a line. A text of 200 characters is cut to its first 150 for NEV; only a line
// without text gets an empty job-bag number and the present moment as hatarido.
void TUjSzallit2Form::UjSor(const QString& Szoveg)
{
    TSzallital->Append();
    Beir(TSzallital, "ok", false);
    Beir(TSzallital, "raklapos", false);
    if (Szoveg.isEmpty()) {
        Beir(TSzallital, "DB", 0);
        Beir(TSzallital, "ME", L("pld"));
        Beir(TSzallital, "taska", QString());
        Beir(TSzallital, "hatarido", QDateTime::currentDateTime());
    } else {
        Beir(TSzallital, "NEV", Szoveg.left(150));
        Beir(TSzallital, "DB", 1);
        Beir(TSzallital, "ME", L("db"));
    }
    TSzallital->Post();
}

void TUjSzallit2Form::TaskaszamElhagyas()
{
    if (TSzallital->IsEmpty())
        return;
    const QString taskaszam = Fd(TSzallital, "taska")->AsString().trimmed();
    // A line that already has a name keeps it, so typing a job-bag number never overwrites what
    // the user wrote.
    if (taskaszam.isEmpty() || !Fd(TSzallital, "NEV")->AsString().isEmpty())
        return;
    TTervixTaskaData* t = TervixCommonTools::GetTaskaDataTaskaszammal(taskaszam, true);
    if (!t->Letezik())
        return;
    if (TSzallital->State() == dsBrowse)
        TSzallital->Edit();
    // Number 1234 with title "Doboz" gives "1234 Doboz", cut to 150 characters like the text in
    // UjSor.
    Beir(TSzallital, "NEV", (t->daTaskaszam() + L(" ") + t->daCim()).left(150));
    TSzallital->Post();
}

bool TUjSzallit2Form::btnOKClick()
{
    // A line still being edited is posted first, so that it counts in the emptiness test and is
    // among the rows saved below.
    if (TSzallital->State() != dsBrowse)
        TSzallital->Post();
    // A note without lines is not stored: the dialog closes as if cancelled.
    if (TSzallital->IsEmpty()) {
        SetModalResult(mrCancel);
        return false;
    }
    if (Szallito->State() == dsBrowse)
        Szallito->Edit();
    // Installations of this profile must fill in the memo. No modal result is set, so the dialog
    // stays open for another try.
    if (TNyomdaProfil::Aktualis().Csalad1() && Fd(Szallito, "memo")->AsString().trimmed().isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("A belső megjegyzés kitöltése kötelező!"));
        return false;
    }
    const auto& ny = TervixCommonTools::Nyomda;
    // Rebuilt at each attempt, with all counts at 0, so an attempt broken off earlier leaves no
    // rows behind. Refusing the pallet question returns before anything is written.
    Raklapok->EmptyDataSet();
    if (ny.Raklapnyilvantartas && SzallitData != nullptr) {
        TDataSet* m = SzallitData->mdRaklapok;
        for (m->First(); !m->Eof(); m->Next()) {
            Raklapok->Append();
            for (const char* n : {"kod", "nev", "cikk"})
                Beir(Raklapok, n, Fd(m, n)->AsVariant());
            Beir(Raklapok, "oda", 0);
            Beir(Raklapok, "vissza", 0);
            Raklapok->Post();
        }
        if (!GetRaklapok::RaklapokBekerese(Raklapok))
            return false;
    }
    const int partner = Fd(Szallito, "partner")->AsInteger();
    Szallito->Post();
    int szam = 0;
    {
        // The block ends the transaction object before the print starts. An exception on the way
        // skips the commit.
        TPgTransaction tr(GlobalPgConnection.data());
        // The head goes first because its key ties the lines, the bookings and the movements to
        // the note.
        szam = UjSzallit::SzallitoFejIras(tr, Szallito);
        for (TSzallital->First(); !TSzallital->Eof(); TSzallital->Next())
            UjSzallit::SzallitoTetelIras(tr, TSzallital, szam, Fd(TSzallital, "memo")->AsString(), 0);
        // Drawn only after the lines are written, as the company's counter stays locked from here
        // to the end of the transaction. The pallet booking needs the printed number, so it can't
        // come earlier.
        const int szallitoszam = UjSzallit::SzallitoSzamozas(tr, szam, Fd(Szallito, "cegkod")->AsInteger());
        if (ny.Raklapnyilvantartas)
            RaklapKeszlet::RaklapKeszletModositas(tr, Raklapok, QStringLiteral("SZL"), QString::number(szallitoszam),
                                                  false, partner, szam);
        // Pallets handed over are recorded as a positive count and those taken back as a negative
        // one: raklap 10 and visszaraklap 4 give +10 and -4.
        TSzallitData::RaklapMozgasRogzites(tr, partner, Fd(Szallito, "raklap")->AsInteger(), RaklapMozgasAtadva, szam);
        TSzallitData::RaklapMozgasRogzites(tr, partner, -Fd(Szallito, "visszaraklap")->AsInteger(),
                                           RaklapMozgasVisszavetel, szam);
        tr.Commit();
    }
    // The print procedure is optional and is called only when one has been set.
    if (UjSzallit::SzallitoNyomtatasProc)
        UjSzallit::SzallitoNyomtatasProc(szam, QString());
    KommunikacioSzolgaltatas::AlkonyvtarLetrehozasa(QStringLiteral("SZL"), szam);
    FLetrehozott_Szallito_Kodja = szam;
    SetModalResult(mrOk);
    return true;
}

void TUjSzallit2Form::btnTorlesClick()
{
    if (!TSzallital->IsEmpty())
        TSzallital->Delete();
}

void TUjSzallit2Form::btnMegsemClick()
{
    if (Szallito->State() != dsBrowse)
        Szallito->Cancel();
    SetModalResult(mrCancel);
}

namespace UjSzallit2 {

// With an empty Szoveg the dialog opens on UjSor's empty line instead. The modal result is not
// passed on, so the caller doesn't learn whether a note was stored.
void EgyebSzallitoKeszites(int Partner, const QString& Szoveg)
{
    std::unique_ptr<TUjSzallit2Form> f(CreateForm<TUjSzallit2Form>(nullptr));
    f->CreateSzallitofej(Partner);
    f->UjSor(Szoveg);
    f->ShowModal();
}

}  // namespace UjSzallit2
