/*
 * Records that a delivery note has come back, with the quantities taken over, the freight and the
 * pallets. InitSzallito comes first: it fills the in-memory data sets and sets FSzam, which the
 * save, the clearing, the files tab and the preview use, and oldraklap, the pallet count the save
 * compares with. The user, or MindRendbenClick in the silent path, then changes the data sets, and
 * SzallitoMentes writes them in one transaction. btnKovetkezoClick repeats this cycle on the same
 * form for the next waiting note, so loading has to replace whatever the previous note left
 * behind.
 */
#include "dispatch/notes/szallitovissza.h"

#include "communication/attachments/fajlok.h"
#include "dispatch/notes/fuvartipusok.h"
#include "dispatch/pallets/getraklapok.h"
#include "dispatch/pallets/raklapkeszlet.h"
#include "dispatch/notes/rszallitobase.h"
#include "dispatch/notes/szallitdata.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixrovid.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/gridcolumns.h"
#include "platform/report/qrpreview.h"
#include "platform/report/quickrep.h"
#include "platform/core/exceptions.h"

#include <cmath>
#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Nyit;

using TervixRovid::Fd;
int I(TDataSet* D, const char* Nev) { return Fd(D, Nev)->AsInteger(); }

using TervixRovid::MezoErtek;

// Holds the form of the running call; SzallitoVisszavetel creates it and frees it before
// returning.
std::unique_ptr<TSzallitoVisszaForm> GVissza;

}  // namespace

TSzallitoVisszaForm::TSzallitoVisszaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Fej = new TClientDataSet(this);
    Fej->setObjectName(QStringLiteral("Fej"));
    Tetelek = new TClientDataSet(this);
    Tetelek->setObjectName(QStringLiteral("Tetelek"));
    Raklapok = new TClientDataSet(this);
    Raklapok->setObjectName(QStringLiteral("Raklapok"));
    // This structure is built in code because no query is copied into the set. InitSzallito fills
    // these columns by name, so a column renamed here has to be renamed there too.
    for (const char* n : {"kod", "oda", "vissza", "cikk"})
        Raklapok->FieldDefs().Add(QString::fromLatin1(n), ftInteger);
    Raklapok->FieldDefs().Add(QStringLiteral("nev"), ftString, 50);
    Raklapok->CreateDataSet();
    Fuvartipusok = CreateTervixQuery(this, QStringLiteral("select kod, nev, ar from fuvartipus order by nev"));
    dsFej = new TDataSource(this);
    dsFej->setObjectName(QStringLiteral("dsFej"));
    dsFej->SetDataSet(Fej);
    dsTetel = new TDataSource(this);
    dsTetel->setObjectName(QStringLiteral("dsTetel"));
    dsTetel->SetDataSet(Tetelek);
    auto* dsFuvar = new TDataSource(this);
    dsFuvar->SetDataSet(Fuvartipusok);
    setupUi(this);
    tvTetelek = CreateGridView(gridTetelek, QStringLiteral("tvTetelek"), dsTetel,
                               {{QStringLiteral("nev"), L("Megnevezés"), {}, 0, true, true},
                                {QStringLiteral("db"), L("Mennyiség"), {}, 0, true, true, QStringLiteral("#### ###")},
                                {QStringLiteral("visszadb"), L("Átvett"), {}, 0, true, false, QStringLiteral("#### ###")},
                                {QStringLiteral("fuvar"), L("Fuvar ktg"), {}, 0, true, false, QStringLiteral("#### ###")}},
                               {.Appending = false, .Inserting = false, .Deleting = false,
                                .ColumnPrefix = QStringLiteral("tvTetelek")});
    tvTetelek->OptionsView().SetFooter(true);
    tvTetelek->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("fuvar"), skSum,
                                                                    QStringLiteral("#### ###"));
    cbFuvartipus->SetListSource(dsFuvar);
    cbFuvartipus->SetKeyFieldNames(QStringLiteral("kod"));
    cbFuvartipus->SetListColumns({{QStringLiteral("nev"), QString()}, {QStringLiteral("ar"), QString()}});
    // The installation's profile decides whether freight types are offered; the three controls
    // show or hide together.
    const bool fuvartipus = TNyomdaProfil::Aktualis().VisszaFuvartipus();
    lblFuvarkod->setVisible(fuvartipus);
    cbFuvartipus->setVisible(fuvartipus);
    btnFuvartipusok->setVisible(fuvartipus);
    // With the pallet register on, counts are entered per pallet kind through the button; with it
    // off, the two plain count fields take its place. One of the two ways is visible, not both.
    const bool nyilvantartas = TervixCommonTools::Nyomda.Raklapnyilvantartas;
    btnKapottRaklapok->setVisible(nyilvantartas);
    for (QWidget* w : std::initializer_list<QWidget*>{lblEur, edVisszaraklap, lblAtadott, edRaklap})
        w->setVisible(!nyilvantartas);
    edRaklap->setEnabled(false);
    connect(btnMindRendben, &QPushButton::clicked, this, [this] { MindRendbenClick(); });
    connect(btnKapottRaklapok, &QPushButton::clicked, this, [this] { GetRaklapok::RaklapokBekerese(Raklapok); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { VisszaerkezesTorlesClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { btnMegsemClick(); });
    connect(btnKovetkezo, &QPushButton::clicked, this, [this] { btnKovetkezoClick(); });
    connect(btnFuvartipusok, &QPushButton::clicked, this, &TSzallitoVisszaForm::on_btnFuvartipusok_clicked);
    cbFuvartipus->OnChange = [this](QObject*) { FuvartipusValasztas(); };
    Elonezet = new TQRPreview(tsElonezet);
    Elonezet->setObjectName(QStringLiteral("Elonezet"));
    elonezetHely->addWidget(Elonezet, 1);
    connect(btnTeljesLap, &QPushButton::clicked, this, [this] { Elonezet->ZoomToFit(); });
    connect(btnSzelesseg, &QPushButton::clicked, this, [this] { Elonezet->ZoomToWidth(); });
    // Connected after setupUi has built the tabs, so tab changes during construction do not reach
    // LapValtas while FSzam is still 0.
    connect(pcLapok, &QTabWidget::currentChanged, this, [this] { LapValtas(); });
}

void TSzallitoVisszaForm::on_btnFuvartipusok_clicked()
{
    FuvarTipusok::FuvarTipusokSzotar();
    // Reopened so that types and prices changed in the dictionary reach the list, and the price
    // FuvartipusValasztas copies is the current one.
    Fuvartipusok->Close();
    Fuvartipusok->Open();
}

void TSzallitoVisszaForm::LapValtas()
{
    // The count is queried only while the files tab is in the background, so files added there
    // show up in the caption as soon as the user leaves it.
    const bool fajlok = pcLapok->currentWidget() == tsFajlok;
    pcLapok->setTabText(pcLapok->indexOf(tsFajlok),
                        fajlok ? L("Fájlok")
                               : L("Fájlok - ") + QString::number(Fajlok::FajlokSzama(QStringLiteral("SZL"), FSzam, true)));
    btnTeljesLap->setVisible(!fajlok);
    btnSzelesseg->setVisible(!fajlok);
}

void TSzallitoVisszaForm::Megjelenites()
{
    // Stepping to the next note runs this again on the same form, so the files form of the
    // previous note goes first. The pointer is cleared because it is passed on to be filled, and
    // is tested afterwards.
    delete FFajlokForm;
    FFajlokForm = nullptr;
    Fajlok::FajlokFormLetrehozasa(QStringLiteral("SZL"), FSzam, QString(), FFajlokForm, false, false);
    if (FFajlokForm) {
        // The Qt::Widget flag turns the form from a window of its own into a child embedded in the
        // tab.
        FFajlokForm->setParent(tsFajlok, Qt::Widget);
        fajlokHely->addWidget(FFajlokForm);
        FFajlokForm->SetPreview(true);
        FFajlokForm->show();
    }
    LapValtas();
    // The layout's own queries with this note's number, not a test print.
    Elonezet->SetQRPrinter(nullptr);
    // The preview was detached just before, so a layout that fails leaves it empty instead of
    // showing the previous note. The error is only logged, because the return can be recorded
    // without a preview.
    try {
        TRSzallitoBaseForm* f = RSzallito::SzallitoFormLetrehozasa();
        RSzallito::SzallitoElokeszites(f->SzallitoSQLAl(), f->SzallitoSQL(), false, FSzam);
        TQuickRep* r = f->SzallitoReport();
        r->Prepare();
        Elonezet->SetQRPrinter(r->QRPrinter());
        Elonezet->ZoomToWidth();
    } catch (const Exception& E) {
        TervixNaplo::NaplozHiba(L("SzallitoBetoltes: ") + E.Message());
    }
}

TSzallitoVisszaForm::~TSzallitoVisszaForm()
{
    BeforeDestruction();
}

// A missing note returns false before the data sets are touched, though FSzam already holds the
// new number.
bool TSzallitoVisszaForm::InitSzallito(int Szam)
{
    FSzam = Szam;
    auto fej = Nyit(QStringLiteral("select * from szallito where szam = :szam"), "szam", Szam);
    if (fej->Eof()) {
        frmTervixMsgDialog::TervixShowMessage(L("A szállítólevél nem található!"));
        return false;
    }
    Fej->Close();
    Fej->CopyDataSet(fej.get());
    Tetelek->Close();
    Tetelek->CopyDataSet(
        Nyit(QStringLiteral("select * from szallital where szam = :szam order by kod"), "szam", Szam).get());
    // Emptied rather than closed, since the structure made in the constructor stays. Each pallet
    // kind starts again with zero counts, so nothing entered for the previous note is carried
    // over; without SzallitData the set stays empty.
    Raklapok->EmptyDataSet();
    if (SzallitData != nullptr) {
        TDataSet* m = SzallitData->mdRaklapok;
        for (m->First(); !m->Eof(); m->Next()) {
            Raklapok->Append();
            for (const char* n : {"kod", "nev", "cikk"})
                Fd(Raklapok, n)->SetAsVariant(Fd(m, n)->AsVariant());
            Fd(Raklapok, "oda")->SetAsInteger(0);
            Fd(Raklapok, "vissza")->SetAsInteger(0);
            Raklapok->Post();
        }
    }
    Fuvartipusok->Close();
    Fuvartipusok->Open();
    // The count already stored for this note, and the base from which the save works out the
    // pallet movement.
    oldraklap = I(Fej, "visszaraklap");
    Fej->Edit();
    if (!Fd(Fej, "vissza")->AsBoolean()) {
        // The day it was issued, at the time it is recorded.
        const QDateTime kelt = Fd(Fej, "kelt")->IsNull() ? QDateTime::currentDateTime()
                                                          : DateTimeToQDateTime(Fd(Fej, "kelt")->AsDateTime());
        // A note issued on 3 May and recorded on 7 May at 14:20 gets 3 May 14:20; without an issue
        // date, today is taken. A note already returned skips this block and keeps its stored
        // time.
        Fd(Fej, "vdatum")->SetAsDateTime(QDateTimeToDateTime(QDateTime(kelt.date(), QTime::currentTime())));
        Fd(Fej, "vissza")->SetAsBoolean(true);
    }
    if (!Fd(Fej, "fuvarkod")->IsNull())
        cbFuvartipus->SetEditValue(Fd(Fej, "fuvarkod")->AsInteger());
    btnKovetkezo->setEnabled(!FSzallitolista.isEmpty());
    return true;
}

void TSzallitoVisszaForm::MindRendbenClick()
{
    // A line still being edited in the grid is posted before the loop moves the cursor. The loop
    // then overwrites quantities typed by hand: a line of 500 gets 500 as taken over, whatever
    // stood there.
    if (Tetelek->State() != dsBrowse)
        Tetelek->Post();
    for (Tetelek->First(); !Tetelek->Eof(); Tetelek->Next()) {
        Tetelek->Edit();
        Fd(Tetelek, "visszadb")->SetAsFloat(Fd(Tetelek, "db")->AsFloat());
        Tetelek->Post();
    }
    Tetelek->First();
}

void TSzallitoVisszaForm::FuvartipusValasztas()
{
    const QVariant k = cbFuvartipus->EditValue();
    // Locate also moves the cursor to the chosen type, which the price read below depends on. An
    // empty or unknown choice leaves the head as it was.
    if (k.isNull() || !Fuvartipusok->Locate(QStringLiteral("kod"), k))
        return;
    if (Fej->State() == dsBrowse)
        Fej->Edit();
    Fd(Fej, "fuvarkod")->SetAsInteger(k.toInt());
    // The type's list price replaces any freight already entered.
    Fd(Fej, "fuvar")->SetAsFloat(Fd(Fuvartipusok, "ar")->AsFloat());
}

void TSzallitoVisszaForm::SzallitoMentes()
{
    // Pending edits are posted first, because the values below are read from the data sets'
    // fields.
    if (Tetelek->State() != dsBrowse)
        Tetelek->Post();
    if (Fej->State() != dsBrowse)
        Fej->Post();
    const int partner = I(Fej, "partner");
    // The booked movement is oldraklap minus this count: a correction from 10 to 12 books -2, and
    // an unchanged count books nothing.
    const int vissza = I(Fej, "visszaraklap");
    TPgTransaction tr(GlobalPgConnection.data());
    TPgConnection* c = tr.Connection();
    // The row locked: a return saved meanwhile keeps its state and time.
    const int allapot = c->QueryValue(QStringLiteral("select allapot from szallito where szam = $1 for update"), {FSzam}).toInt();
    // A state of 30 rises to 40, while 50 stays 50. The expressions read the row as it was before
    // the update, so the case still sees the old vissza although the same statement sets it to
    // true.
    c->ExecSQL(QStringLiteral("update szallito set allapot = greatest(allapot, 40), vissza = true, vdatum ="
                              " coalesce(case when vissza then vdatum end, $2), szallito = $3, fuvar = coalesce($4, 0),"
                              " fuvarkod = $5, km = $6, atvette = $7, visszaraklap = coalesce($8, 0), memo = $9 where"
                              " szam = $1"),
               {FSzam, MezoErtek(Fd(Fej, "vdatum")), MezoErtek(Fd(Fej, "szallito")),
                MezoErtek(Fd(Fej, "fuvar")), MezoErtek(Fd(Fej, "fuvarkod")), MezoErtek(Fd(Fej, "km")),
                MezoErtek(Fd(Fej, "atvette")), MezoErtek(Fd(Fej, "visszaraklap")), MezoErtek(Fd(Fej, "memo"))});
    // Tests the state read before the update, so saving an already returned note again adds no
    // second log row.
    if (allapot < 40)
        TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::Szallitolevel, FSzam, SzallitAutolog::SzallitoVisszaerkezett);
    // Every line's returned quantity and freight by one statement.
    std::vector<int> kodok;
    std::vector<double> visszadb, fuvar;
    std::vector<bool> visszadbUres, fuvarUres;
    // Pushes a value and its empty flag together, with 0.0 as filler for an empty field. The
    // arrays must stay as long as kodok, because unnest pairs them by position.
    const auto Szam = [](TField* f, std::vector<double>& Ertekek, std::vector<bool>& Uresek) {
        Uresek.push_back(f == nullptr || f->IsNull());
        Ertekek.push_back(Uresek.back() ? 0.0 : f->AsFloat());
    };
    for (Tetelek->First(); !Tetelek->Eof(); Tetelek->Next()) {
        kodok.push_back(I(Tetelek, "kod"));
        Szam(Fd(Tetelek, "visszadb"), visszadb, visszadbUres);
        Szam(Fd(Tetelek, "fuvar"), fuvar, fuvarUres);
    }
    // A note without lines skips the statement. An empty returned quantity is stored as 0, an
    // empty freight as null.
    if (!kodok.empty())
        c->ExecSQL(QStringLiteral("update szallital s set visszadb = coalesce(u.v, 0), fuvar = u.f from"
                                  " unnest($1::integer[], $2::float8[], $3::float8[]) u(k, v, f) where s.kod = u.k"),
                   {PgIntArray(kodok), PgFloatArray(visszadb, &visszadbUres), PgFloatArray(fuvar, &fuvarUres)});
    // The movement and the balance together: the balance stays the sum of the movements.
    if (vissza != oldraklap)
        TSzallitData::RaklapMozgasRogzites(tr, partner, oldraklap - vissza, RaklapMozgasVisszavetel, FSzam);
    if (TervixCommonTools::Nyomda.Raklapnyilvantartas)
        RaklapKeszlet::RaklapKeszletModositas(tr, Raklapok, QStringLiteral("SZL"), Fd(Fej, "szallitoszam")->AsString(),
                                              false, partner, FSzam);
    tr.Commit();
    // Moved on only after the commit. A second save from this form then books no movement twice,
    // and after a failed save the full difference is still due.
    oldraklap = vissza;
}

void TSzallitoVisszaForm::VisszaerkezesTorlesClick()
{
    TPgTransaction tr(GlobalPgConnection.data());
    // Only the time, the flag and the state are reset; line quantities, freight and pallet counts
    // are not touched here.
    tr.Connection()->ExecSQL(QStringLiteral("update szallito set vdatum = null, vissza = false, allapot = 30 where szam = $1"),
                             {FSzam});
    TervixCommonTools::AutologBeirasAktUser(SzallitAutolog::Szallitolevel, FSzam, SzallitAutolog::SzallitoVisszavonva);
    tr.Commit();
    if (Fej->State() != dsBrowse)
        Fej->Cancel();
    SetModalResult(mrOk);
}

void TSzallitoVisszaForm::btnOKClick()
{
    // If the save raises, the modal result is not set and the dialog stays open.
    SzallitoMentes();
    SetModalResult(mrOk);
}

void TSzallitoVisszaForm::btnMegsemClick()
{
    if (Fej->State() != dsBrowse)
        Fej->Cancel();
    SetModalResult(mrCancel);
}

void TSzallitoVisszaForm::btnKovetkezoClick()
{
    SzallitoMentes();
    // A note that is not in the list gives -1, so the search then starts from the first element.
    const int i = FSzallitolista.indexOf(FSzam);
    for (int j = i + 1; j < FSzallitolista.size(); ++j) {
        const int k = FSzallitolista.at(j);
        // The state is asked again for each candidate, as the list may be out of date. With 7, 8,
        // 9 in the list, 7 just saved and 8 already at 40, note 9 is opened.
        if (GlobalPgConnection->QueryValue(QStringLiteral("select exists (select 1 from szallito where szam = $1 and"
                                                          " allapot = 30)"),
                                           {k})
                .toBool()) {
            if (InitSzallito(k))
                Megjelenites();
            return;
        }
    }
    frmTervixMsgDialog::TervixShowMessage(L("Nincs további ellenőrzésre váró szállító!"));
    // The current note was saved above, so the dialog ends as accepted.
    SetModalResult(mrOk);
}

namespace Szallitovissza {

bool SzallitoVisszavetel(int Szam, bool Csendes, const QList<int>& Lista)
{
    GVissza.reset(CreateForm<TSzallitoVisszaForm>(nullptr));
    // Set before InitSzallito, which enables the next button according to this list.
    GVissza->FSzallitolista = Lista;
    bool r = GVissza->InitSzallito(Szam);
    if (r) {
        if (Csendes) {
            // The silent path skips Megjelenites, so neither the files form nor the report is
            // created.
            GVissza->MindRendbenClick();
            GVissza->SzallitoMentes();
        } else {
            GVissza->Megjelenites();
            r = GVissza->ShowModal() == mrOk;
        }
    }
    GVissza.reset();
    return r;
}

}  // namespace Szallitovissza
