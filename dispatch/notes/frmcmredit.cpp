/*
 * Both entry points run Szerkesztes, which creates the form, lets one of the two Prepare methods
 * fill the datasets, shows the dialog and calls Mentes only after mrOk. The datasets take their
 * columns from the database tables in the constructor, so preparing can start as soon as the form
 * exists. Prefilled values go in through Beir, and Ertekek reads them back field by field for the
 * inserts, so neither end keeps its own full list of columns. Nothing is inserted before Mentes,
 * so cancelling leaves no row behind.
 */
#include "dispatch/notes/frmcmredit.h"

#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"

#include <memory>
#include "platform/core/utf8.h"

namespace {

// UjFej writes this text to both the sender's and the takeover place's country. Felado leaves both
// fields alone, so a sender taken from the company register keeps it too.
const QString Magyarorszag = QStringLiteral("Magyarország/Hungary");

using TervixRovid::Fd;
QString S(TDataSet* D, const char* Nev) { return Fd(D, Nev)->AsString(); }

// Writes one prefilled value according to its kind: a null variant clears the field, a QDateTime
// is converted to the dataset's TDateTime, anything else goes in as it is. The callers bring the
// dataset into insert or edit state first.
void Beir(TDataSet* D, const char* Nev, const QVariant& V)
{
    TField* f = D->FindField(QString::fromLatin1(Nev));
    // A column the table lacks is passed over without an error, so a mistyped name shows up only
    // as an empty box in the form.
    if (f == nullptr)
        return;
    if (V.isNull())
        f->Clear();
    else if (V.typeId() == QMetaType::QDateTime)
        f->SetAsDateTime(QDateTimeToDateTime(V.toDateTime()));
    else
        f->SetAsVariant(V);
}

using TervixRovid::Nyit;

void Szerkezet(TClientDataSet* C, const QString& Tabla)
{
    // The condition lets no row through, yet the result still carries the columns with their
    // types, which is all that CopyStructure needs.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from %1 where false").arg(Tabla)));  // sql-from-code: one of the four CMR tables
    q->Open();
    C->Close();
    C->CopyStructure(q.get());
    // Keys and the head's key are given by the save.
    for (int i = 0; i < C->FieldDefs().Count(); ++i)
        C->FieldDefs()[i].Required = false;
    // The dataset is built from its field definitions here, so the Required flags have to be
    // cleared before this call. Otherwise a row could not be posted without the keys that are
    // known only during the save.
    C->CreateDataSet();
}

// The non-empty values of the current row except the keys named.
TPgRowValues Ertekek(TDataSet* D, const QStringList& Kihagy)
{
    TPgRowValues r;
    for (int i = 0; i < D->FieldCount(); ++i) {
        TField* f = D->Fields()[i];
        // A null field is left out instead of being sent as null, so the column's database default
        // applies. This also means that two rows of one table can come back with different column
        // lists, which Mentes has to handle.
        if (f->IsNull() || Kihagy.contains(f->FieldName(), Qt::CaseInsensitive))
            continue;
        // AsDateTime gives a TDateTime, while the insert is handed a QDateTime; this is the
        // reverse of the conversion in Beir.
        if (dynamic_cast<TDateTimeField*>(f) != nullptr || dynamic_cast<TDateField*>(f) != nullptr)
            r.emplace_back(f->FieldName(), DateTimeToQDateTime(f->AsDateTime()));
        else
            r.emplace_back(f->FieldName(), f->AsVariant());
    }
    return r;
}

}  // namespace

Tfrm_CMREdit::Tfrm_CMREdit(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Fej = new TClientDataSet(this);
    Fej->setObjectName(QStringLiteral("Fej"));
    Kuldemeny = new TClientDataSet(this);
    Fiz = new TClientDataSet(this);
    Jarmu = new TClientDataSet(this);
    dsFej = new TDataSource(this);
    dsFej->setObjectName(QStringLiteral("dsFej"));
    dsFej->SetDataSet(Fej);
    auto forras = [this](TDataSet* d) {
        auto* s = new TDataSource(this);
        s->SetDataSet(d);
        return s;
    };
    // The structures have to exist before the grid views are created below, because those refer to
    // the columns by field name.
    TablakElokeszitese();
    setupUi(this);
    const TGridViewOptions uj{.Appending = true, .Inserting = true};
    tvKuldemeny = CreateGridView(gridKuldemeny, QStringLiteral("tvKuldemeny"), forras(Kuldemeny),
                                 {{QStringLiteral("kuld_jel"), L("Jel és szám")},
                                  {QStringLiteral("kuld_db"), L("Db")},
                                  {QStringLiteral("kuld_csomag"), L("Csomagolás módja")},
                                  {QStringLiteral("kuld_nev"), L("Megnevezés")},
                                  {QStringLiteral("kuld_statszam"), L("Stat. szám")},
                                  {QStringLiteral("kuld_brsuly"), L("Bruttó súly")},
                                  {QStringLiteral("kuld_terfogat"), L("Térfogat")}},
                                 uj);
    tvFiz = CreateGridView(gridFiz, QStringLiteral("tvFiz"), forras(Fiz),
                           {{QStringLiteral("fiz_felado"), L("Feladó")},
                            {QStringLiteral("fiz_fizetendo"), L("Fizetendő")},
                            {QStringLiteral("fiz_penznem"), L("Pénznem")},
                            {QStringLiteral("fiz_atvevo"), L("Átvevő")}},
                           uj);
    tvJarmu = CreateGridView(gridJarmu, QStringLiteral("tvJarmu"), forras(Jarmu),
                             {{QStringLiteral("jarmu_nev"), L("Jármű")},
                              {QStringLiteral("jarmu_rendszam"), L("Rendszám")},
                              {QStringLiteral("jarmu_raksuly"), L("Raksúly")}},
                             uj);
    // OK only closes the dialog with mrOk. The save is started by Szerkesztes after ShowModal has
    // returned, not by a click handler.
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    connect(btnMegrendelo, &QPushButton::clicked, this, [this] { MegrendeloBeillesztes(); });
    // The partner register's picker is not reached from here yet.
    btnAtvevo->setVisible(false);
    btnFuvarozo->setVisible(false);
}

Tfrm_CMREdit::~Tfrm_CMREdit()
{
    // Called here because the form's own members still exist in this destructor body; by the time
    // the base class's destructor runs they are gone.
    BeforeDestruction();
}

void Tfrm_CMREdit::TablakElokeszitese()
{
    Szerkezet(Fej, QStringLiteral("cmr_fej"));
    Szerkezet(Kuldemeny, QStringLiteral("cmr_kuldemeny"));
    Szerkezet(Fiz, QStringLiteral("cmr_fiz"));
    Szerkezet(Jarmu, QStringLiteral("cmr_jarmu"));
}

// Appends the head row and leaves it in insert state; the calling Prepare method adds to it and
// posts it. The printer's own data serve as the sender until Felado finds the note's company and
// writes over them.
void Tfrm_CMREdit::UjFej(bool Keszaru)
{
    const auto& ny = TervixCommonTools::Nyomda;
    Fej->Append();
    const QVariant ma = DateTimeToQDateTime(Date());
    Beir(Fej, "kelt", ma);
    Beir(Fej, "felado_nev", ny.nev);
    Beir(Fej, "felado_varos", ny.Varos);
    Beir(Fej, "felado_irsz", ny.Irsz);
    Beir(Fej, "felado_cim", ny.Cim2);
    Beir(Fej, "aruatv_helyseg", ny.Varos);
    Beir(Fej, "kiall_helye", ny.Varos);
    Beir(Fej, "felado_orszag", Magyarorszag);
    Beir(Fej, "aruatv_orszag", Magyarorszag);
    Beir(Fej, "kiall_ideje", ma);
    // The flag tells what szallitokod refers to: Prepare stores the number of a szallito row
    // there, KeszaruPrepare the key of a karuszallfej row.
    Beir(Fej, "cmrfej_keszaru", Keszaru);
}

// Replaces the sender defaults of UjFej with the company Cegkod. When the data module is gone, its
// company dataset is not open or the key is not found, it returns early and the printer's data
// stay in the head.
void Tfrm_CMREdit::Felado(int Cegkod)
{
    if (GuiAdatmodul.isNull() || GuiAdatmodul->Cegadat == nullptr || !GuiAdatmodul->Cegadat->Active())
        return;
    TDataSet* c = GuiAdatmodul->Cegadat;
    // Cegadat belongs to the shared data module, so Locate moves the current row for everyone else
    // who reads that dataset.
    if (!c->Locate(QStringLiteral("kod"), Cegkod))
        return;
    auto opt = [c](const char* n) {
        TField* f = c->FindField(QString::fromLatin1(n));
        // A missing column reads as empty text, which is then written over the default of UjFej.
        return f ? f->AsString() : QString();
    };
    // simplified() closes the gaps left by empty parts: a street "Fő" with no type and the number
    // "5" gives "Fő  5" with two spaces and becomes "Fő 5".
    const QString utca = (opt("utcanev") + L(" ") + opt("utcajelleg") + L(" ") + opt("hazszam")).simplified();
    Beir(Fej, "felado_nev", opt("nev"));
    Beir(Fej, "felado_varos", opt("varos"));
    Beir(Fej, "felado_irsz", opt("isz"));
    Beir(Fej, "felado_cim", utca);
    Beir(Fej, "aruatv_helyseg", opt("varos"));
    Beir(Fej, "kiall_helye", opt("varos"));
}

// Adds one consignment line and posts it at once, so the dataset is ready for the next Append and
// no half-made line is left when the form opens.
void Tfrm_CMREdit::KuldemenySor(const QString& Jel, double Db, const QString& Nev, const QVariant& Suly)
{
    Kuldemeny->Append();
    // In Qt 6 a QVariant holding an empty QString is not null. The empty mark is therefore turned
    // into an invalid variant, so that Beir clears the field and the insert leaves the column out.
    Beir(Kuldemeny, "kuld_jel", Jel.isEmpty() ? QVariant() : QVariant(Jel));
    Beir(Kuldemeny, "kuld_db", Db);
    Beir(Kuldemeny, "kuld_nev", Nev);
    Beir(Kuldemeny, "kuld_brsuly", Suly);
    Kuldemeny->Post();
}

void Tfrm_CMREdit::Prepare(int& Kod, int Szam)
{
    Kod = 0;
    UjFej(false);
    if (Szam > 0) {
        // The left join keeps a note whose partner row is missing; the customer's name and address
        // are then empty, while the head and the lines are still filled.
        auto sz = Nyit(L("select s.*, p.company, p.street, p.city, p.zip, p.orszag from szallito s left join partner p"
                         " on p.code = s.partner where s.szam = :kod"),
                       Szam);
        if (!sz->Eof()) {
            Felado(Fd(sz.get(), "cegkod")->AsInteger());
            Beir(Fej, "atvevo_nev", S(sz.get(), "ceg"));
            Beir(Fej, "atvevo_varos", S(sz.get(), "varos"));
            Beir(Fej, "atvevo_irsz", S(sz.get(), "isz"));
            Beir(Fej, "atvevo_cim", S(sz.get(), "utca"));
            Beir(Fej, "atvevo_orszag", S(sz.get(), "orszag"));
            Beir(Fej, "arukisz_helyseg", S(sz.get(), "varos"));
            Beir(Fej, "arukisz_orszag", S(sz.get(), "orszag"));
            Beir(Fej, "aruatv_datum", Fd(sz.get(), "kelt")->IsNull()
                                          ? QVariant()
                                          : QVariant(DateTimeToQDateTime(Fd(sz.get(), "kelt")->AsDateTime())));
            Beir(Fej, "szallitokod", Szam);
            // The customer's data are only kept aside here. They get into the document when the
            // user presses the button served by MegrendeloBeillesztes.
            FMegrendeloNev = S(sz.get(), "company");
            FMegrendelovaros = S(sz.get(), "city");
            FMegrendeloirsz = S(sz.get(), "zip");
            FMegrendelocim = S(sz.get(), "street");
            // With SzallitoTobbCeg set, the attached papers show the note's own szallitoszam;
            // otherwise the key Szam itself is the number to show.
            const QString szam = TervixCommonTools::Nyomda.SzallitoTobbCeg ? S(sz.get(), "szallitoszam")
                                                                           : QString::number(Szam);
            Beir(Fej, "mellokm", szam + L(". szállítólevél/delivery note"));
            for (auto t = Nyit(L("select taska, db, nev, coalesce(ekaer_suly, 0) as ekaer_suly from szallital where"
                                 " szam = :kod order by kod"),
                               Szam);
                 !t->Eof(); t->Next())
                KuldemenySor(S(t.get(), "taska"), Fd(t.get(), "db")->AsFloat(), S(t.get(), "nev"),
                             frmCMREdit::SorSuly(Fd(t.get(), "db")->AsFloat(), Fd(t.get(), "ekaer_suly")->AsFloat()));
            // The two pallet kinds share one line: 4 of raklap and 3 of raklap2 give 7 pieces and
            // a weight of 25 * 4 + 10 * 3 = 130. Without pallets no line is added.
            const int r1 = Fd(sz.get(), "raklap")->AsInteger(), r2 = Fd(sz.get(), "raklap2")->AsInteger();
            if (r1 + r2 > 0)
                KuldemenySor(S(sz.get(), "taska"), r1 + r2, L("Raklap/Pallets"), 25 * r1 + 10 * r2);
        }
    }
    // Posted in every case, so a blank document or a note that was not found still has the one
    // head row that Mentes inserts.
    Fej->Post();
}

// Works like Prepare, but Szam is looked up as the kod of karuszallfej, the receiver's countries
// are left empty and the line weight depends on the profile.
void Tfrm_CMREdit::KeszaruPrepare(int& Kod, int Szam)
{
    Kod = 0;
    UjFej(true);
    if (Szam > 0) {
        auto sz = Nyit(L("select s.*, p.company, p.street, p.city, p.zip from karuszallfej s left join partner p on"
                         " p.code = s.partner where s.kod = :kod"),
                       Szam);
        if (!sz->Eof()) {
            Felado(Fd(sz.get(), "cegkod")->AsInteger());
            Beir(Fej, "atvevo_nev", S(sz.get(), "ceg"));
            Beir(Fej, "atvevo_varos", S(sz.get(), "varos"));
            Beir(Fej, "atvevo_irsz", S(sz.get(), "isz"));
            Beir(Fej, "atvevo_cim", S(sz.get(), "utca"));
            Beir(Fej, "arukisz_helyseg", S(sz.get(), "varos"));
            Beir(Fej, "aruatv_datum", Fd(sz.get(), "kelt")->IsNull()
                                          ? QVariant()
                                          : QVariant(DateTimeToQDateTime(Fd(sz.get(), "kelt")->AsDateTime())));
            Beir(Fej, "szallitokod", Szam);
            Beir(Fej, "mellokm", QString::number(Szam) + L(". szállítólevél/delivery note"));
            FMegrendeloNev = S(sz.get(), "company");
            FMegrendelovaros = S(sz.get(), "city");
            FMegrendeloirsz = S(sz.get(), "zip");
            FMegrendelocim = S(sz.get(), "street");
            const bool sorsuly = TNyomdaProfil::Aktualis().CMRSorSuly();
            for (auto t = Nyit(L("select c.taskaszam, t.mennyiseg, t.megnevezes, coalesce(t.ekaer_suly, 0) as ekaer_suly"
                                 " from karuszalltet t left join karucsomag c on c.kod = t.csomagkod where t.szallfej ="
                                 " :kod order by t.kod"),
                               Szam);
                 !t->Eof(); t->Next()) {
                const double m = Fd(t.get(), "mennyiseg")->AsFloat(), e = Fd(t.get(), "ekaer_suly")->AsFloat();
                // The profile decides how ekaer_suly is read: as grams for one piece or as the
                // weight of the whole line. For 2000 pieces and a value of 15 the first reading
                // gives 2000 * 15 / 1000 = 30, the second 15.
                KuldemenySor(S(t.get(), "taskaszam"), m, S(t.get(), "megnevezes"),
                             sorsuly ? frmCMREdit::SorSuly(m, e) : TervixUtils::KerekitTizFelettEgeszre(e));
            }
            const int r1 = Fd(sz.get(), "raklap")->AsInteger(), r2 = Fd(sz.get(), "raklap2")->AsInteger();
            if (r1 + r2 > 0)
                KuldemenySor(QString(), r1 + r2, L("Raklap/Pallets"), 25 * r1 + 10 * r2);
        }
    }
    Fej->Post();
}

// Appends the customer to whatever the box already holds, so pressing the button twice adds the
// text twice. An empty box becomes the name, a carriage return, then "zip city, street"; trimmed()
// removes the leading space that the empty start would leave.
void Tfrm_CMREdit::MegrendeloBeillesztes()
{
    // The Prepare methods have posted the head, so it is normally in browse state here; if the
    // user is already editing it, that edit simply goes on.
    if (Fej->State() == dsBrowse)
        Fej->Edit();
    Beir(Fej, "felado_rend",
         (S(Fej, "felado_rend") + L(" ") + FMegrendeloNev + QStringLiteral("\r") + FMegrendeloirsz + L(" ") +
          FMegrendelovaros + L(", ") + FMegrendelocim)
             .trimmed());
}

int Tfrm_CMREdit::Mentes()
{
    // A row still open in a grid or in the head's boxes has to be posted first, since the loops
    // below read the stored rows and move the cursor.
    for (TDataSet* d : std::initializer_list<TDataSet*>{Fej, Kuldemeny, Fiz, Jarmu})
        if (d->State() != dsBrowse)
            d->Post();
    TPgTransaction tr(GlobalPgConnection.data());
    TPgConnection* c = tr.Connection();
    Fej->First();
    // The head's own key is left out so that the database gives it. The insert returns the new
    // key, which the lines need, hence the head goes first.
    const int kod = PgInsertRow(c, QStringLiteral("cmr_fej"), Ertekek(Fej, {QStringLiteral("kod")})).toInt();
    // The rows of a table by one insert; a row whose empty fields differ
    // from the one before it (its columns take their defaults) starts the
    // next insert, so the keys keep the rows' order.
    auto sorok = [&](TDataSet* D, const QString& Tabla, const QString& Fejkod, const QString& Kulcs) {
        std::vector<TPgRowValues> sor;
        const auto oszlopok = [](const TPgRowValues& V) {
            QStringList r;
            for (const TPgColumnValue& o : V)
                r << o.Name;
            return r;
        };
        for (D->First(); !D->Eof(); D->Next()) {
            TPgRowValues v = Ertekek(D, {Kulcs, Fejkod});
            v.emplace_back(Fejkod, kod);
            // Rows sharing one insert must have the same columns in the same order. With rows A
            // and B filling name and count and row C only the name, A and B go out together and C
            // starts a new list.
            if (!sor.empty() && oszlopok(sor.back()) != oszlopok(v)) {
                PgInsertRows(c, Tabla, sor);
                sor.clear();
            }
            sor.push_back(std::move(v));
        }
        // Sends the last group, which the loop has not sent. For a dataset without rows the list
        // is empty here.
        PgInsertRows(c, Tabla, sor);
    };
    sorok(Kuldemeny, QStringLiteral("cmr_kuldemeny"), QStringLiteral("fej_kod"), QStringLiteral("kod"));
    sorok(Fiz, QStringLiteral("cmr_fiz"), QStringLiteral("fej_kod"), QStringLiteral("kod"));
    // In this table the names are the other way round: kod holds the head's key and cmrj_kod is
    // the row's own key.
    sorok(Jarmu, QStringLiteral("cmr_jarmu"), QStringLiteral("kod"), QStringLiteral("cmrj_kod"));
    tr.Commit();
    return kod;
}

namespace frmCMREdit {

// For 1500 pieces of 8 g the result is 12000 / 1000 = 12; 300 pieces of 15 g give 4.5, which is
// below 10 and keeps its decimal.
double SorSuly(double Db, double GrammDb)
{
    return TervixUtils::KerekitTizFelettEgeszre(Db * GrammDb / 1000.0);
}

namespace {

bool Szerkesztes(int& Kod, int Szam, bool Keszaru)
{
    std::unique_ptr<Tfrm_CMREdit> f(CreateForm<Tfrm_CMREdit>(nullptr));
    // The Prepare methods set their Kod argument to 0. They get a copy, so the caller's value
    // changes only after a successful save.
    int k = Kod;
    if (Keszaru)
        f->KeszaruPrepare(k, Szam);
    else
        f->Prepare(k, Szam);
    f->lapok->setCurrentIndex(0);
    if (f->ShowModal() != mrOk)
        return false;
    // If the save throws, Kod keeps its old value and the unique_ptr still destroys the form.
    Kod = f->Mentes();
    return true;
}

}  // namespace

bool CMRSzerkesztes(int& Kod, int Szam) { return Szerkesztes(Kod, Szam, false); }
bool CMRKeszaruSzerkesztes(int& Kod, int Szam) { return Szerkesztes(Kod, Szam, true); }

}  // namespace frmCMREdit
