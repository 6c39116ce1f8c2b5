/*
 * Keeps invoice heads with their items and payments as editable queries, and works out line
 * values, VAT summaries, paid amounts and partner debt from them. A head opens its two lists by
 * its own code when asked, and each list writes that code into a row before posting it, so the
 * head has to be saved before its rows. A posted or deleted payment sends control back to the
 * head, which sums its payments again and stores the result. The kinds of head share one base
 * class and differ by a table prefix: none for outgoing invoices, p for proformas, b for incoming
 * ones. Amounts are calculated in decimal, and doubles appear at the edges for callers that want
 * them. The payment method lookup is one query shared by all heads.
 */
#include "invoicing/data/tervixszamladata.h"

#include "invoicing/data/bcdertek.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "framework/nyomdaprofil.h"

#include "platform/core/datetime.h"
#include "platform/db/pgquery.h"

#include <QCoreApplication>
#include <QDate>
#include <QPointer>

#include <algorithm>

namespace {

// Serves both as the column name and as the name of the SQL parameter, so the queries below must
// call their parameter kod too.
const QString KOD = QStringLiteral("kod");

// A name that is missing from the dataset, or whose field is not numeric, is passed over, so one
// list of names can serve tables with different columns.
void Formatum(TDataSet* ds, const QStringList& Mezok, const QString& Formatum)
{
    for (const QString& m : Mezok)
        if (auto* f = dynamic_cast<TNumericField*>(ds->FindField(m)))
            f->SetDisplayFormat(Formatum);
}

// For values handed out as double; sums and products read their fields through Pontos instead, to
// stay in decimal.
double Szam(const TDataSet* ds, const QString& Mezo)
{
    TField* f = ds->FindField(Mezo);
    return f ? f->AsFloat() : 0.0;
}

// A field's exact value; 0 for a missing field or null.
TBcd Pontos(const TDataSet* ds, const QString& Mezo)
{
    TField* f = ds->FindField(Mezo);
    return f && !f->IsNull() ? f->AsBCD() : TBcd();
}

// Reads a constant from text so that a fraction such as 0.01 is exact, which it would not be as a
// double.
TBcd Bcd(const char* Szoveg)
{
    TBcd b;
    TBcd::TryFromText(QByteArrayView(Szoveg), b);
    return b;
}

// Throws instead of returning null, so callers use the pointer without a test.
TPgConnection* Kapcsolat()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return c;
}

// The query belongs to the application object. QPointer turns null when that object destroys it,
// so FizmodAdatok tests it and never follows a dangling pointer.
QPointer<TTervixQuery> g_fizmod;

}  // namespace

// --- Items ---------------------------------------------------------------------------

TTervixSzamlaTetel::TTervixSzamlaTetel(QObject* AOwner) : TTervixQuery(AOwner)
{
    SetReadOnly(false);
    SetDatabaseName(QStringLiteral("tervix"));
    SetSessionName(QStringLiteral("default"));
    // The default key; the head with prefix b replaces it with kod, because that is the key of its
    // item table.
    SetKeyFields(QStringLiteral("id"));
    OnCalcFields = [this](TDataSet*) { CalcFields(); };
}

// On an item netto is the price of one unit, while Ntotal and brutto are values of the whole line
// after quantity, discount and surcharge.
double TTervixSzamlaTetel::daNetto() const { return Szam(this, QStringLiteral("netto")); }
double TTervixSzamlaTetel::daNTotal() const { return Szam(this, QStringLiteral("Ntotal")); }
double TTervixSzamlaTetel::daBrutto() const { return Szam(this, QStringLiteral("brutto")); }
// Subtracts in decimal and converts the difference once, so no error of two separate doubles gets
// into the VAT.
double TTervixSzamlaTetel::daAFATotal() const { return (daBruttoBcd() - daNTotalBcd()).ToDouble(); }
TBcd TTervixSzamlaTetel::daNTotalBcd() const { return Pontos(this, QStringLiteral("Ntotal")); }
TBcd TTervixSzamlaTetel::daBruttoBcd() const { return Pontos(this, QStringLiteral("brutto")); }

// Adds one line to this list from the current row of another dataset, matching fields by name, and
// posts it. ArModosito multiplies the quantity and not the price: with -1 a line of 3 pieces at
// 100 becomes -3 pieces at 100, which turns the sign of its net and gross. The head must already
// have a code, since the post is refused without one.
void TTervixSzamlaTetel::TetelMasolasTablabol(const TDataSet* Forras, int ArModosito)
{
    Append();
    for (TField* f : Fields()) {
        // Keys and the link to the head are not copied: the new row needs its own key, and
        // DoBeforePost fills in the link. The name kod is the line's own key in bszamal and the
        // link to the head in the other item tables, so it is left out in both cases.
        if (f->FieldKind() != fkData || f->FieldName().compare(QStringLiteral("id"), Qt::CaseInsensitive) == 0
            || f->FieldName().compare(KOD, Qt::CaseInsensitive) == 0
            || f->FieldName().compare(FFejMezo, Qt::CaseInsensitive) == 0 || !f->CanModify())
            continue;
        // Calculated source fields are passed over, and a target field without a partner in the
        // source keeps the value Append gave it.
        if (TField* sf = Forras->FindField(f->FieldName()); sf && sf->FieldKind() == fkData)
            f->SetValue(sf->Value());
    }
    if (ArModosito != 1) {
        TervixNaplo::Naploz(QStringLiteral("Mennyiség módosítás stornónál."));
        // Has to follow the copy loop, because it multiplies the quantity just copied.
        FBN(QStringLiteral("db"))->SetAsBCD(Pontos(this, QStringLiteral("db")) * TBcd(ArModosito));
    }
    // With the Navision posting link the accounting code goes as the ledger
    // code too; a failure of this step leaves the copy as it is.
    if (TervixCommonTools::IsNavisionFeladasAktiv()) {
        TField* kontir = FindField(QStringLiteral("kontir"));
        TField* khkod = FindField(QStringLiteral("khkod"));
        if (kontir && khkod) {
            try {
                khkod->SetAsString(kontir->AsString());
            } catch (const Exception& e) {
                TervixNaplo::NaplozHiba(e.Message());
            }
        }
    }
    Post();
}

// A line with tipus 3 and adattipus 1 deducts an advance and carries the advance's invoice number
// in adat. The used amount is summed from the stored rows, so this runs after the post. The empty
// prefix limits it to outgoing invoices, the tables that sum reads.
void TTervixSzamlaTetel::DoAfterPost()
{
    TTervixQuery::DoAfterPost();
    if (FBN(QStringLiteral("tipus"))->AsInteger() == 3 && FBN(QStringLiteral("adattipus"))->AsInteger() == 1
        && FSzamfo && FSzamfo->prefix().isEmpty())
        TervixSzamlaData::ElolegFelhasznalasFrissites(FBN(QStringLiteral("adat"))->AsString(), FSzamfo->daCegkod());
}

void TTervixSzamlaTetel::DoBeforeOpen()
{
    // The fields are set up once per object, at the first open; later opens keep them together
    // with their formats.
    if (!FMezokLetrehozva) {
        AddAllFields();
        // These three are not table columns. They must exist before the base class opens the
        // query, since CalcFields writes into them for the rows read.
        AddCalcField(QStringLiteral("Ntotal"), &TFMTBCDField::Create, 2);
        AddCalcField(QStringLiteral("AfaTotal"), &TFMTBCDField::Create, 2);
        AddCalcField(QStringLiteral("brutto"), &TFMTBCDField::Create, 2);
        Formatum(this, {QStringLiteral("Ntotal"), QStringLiteral("AfaTotal"), QStringLiteral("brutto")},
                 QStringLiteral(",##0.00"));
        Formatum(this, {QStringLiteral("netto")}, QStringLiteral(",##0.00####"));
        Formatum(this, {QStringLiteral("db")}, QStringLiteral(",##0.####"));
        FMezokLetrehozva = true;
    }
    // Field pointers found during an earlier open are dropped; ErtekMezok looks them up again when
    // next needed.
    FErtekMezok.reset();
    TTervixQuery::DoBeforeOpen();
}

// The head's code overwrites whatever link the row had, so a line cannot be posted under another
// head. A closed head reports code 0 and is refused like an unsaved one.
void TTervixSzamlaTetel::DoBeforePost()
{
    if (!FSzamfo || FSzamfo->daKod() < 1)
        throw Exception(QStringLiteral("A számla tétel kódja nem lehet 1-nél kisebb!"));
    FBN(FFejMezo)->SetAsInteger(FSzamfo->daKod());
    TTervixQuery::DoBeforePost();
}

// Calculated fields are worked out row by row, so the lookup by name is done once per open and the
// pointers kept. The stored columns may be missing from the query and then stay null pointers,
// which Ertekek reads as 0.
const TTervixSzamlaTetel::TErtekMezok& TTervixSzamlaTetel::ErtekMezok() const
{
    if (!FErtekMezok) {
        auto f = [this](const char* m) { return FindField(QString::fromLatin1(m)); };
        FErtekMezok = TErtekMezok{f("db"), f("netto"), f("eng"), f("felar"), f("afa"),
                                  FBN(QStringLiteral("Ntotal")), FBN(QStringLiteral("brutto")),
                                  FBN(QStringLiteral("AfaTotal"))};
    }
    return *FErtekMezok;
}

// Example: 10 pieces at 12.40 with a discount of 10 and VAT of 27 give a net of 111.60 and a gross
// of 141.73, rounded from 141.732.
TTervixSzamlaTetel::TErtekek TTervixSzamlaTetel::Ertekek() const
{
    // As TetelErtekSzamitas without HUF: the head's rate does not count. A
    // null reads as 0.
    static const TBcd egy(1);
    const TErtekMezok& m = ErtekMezok();
    const auto p = [](const TField* f) { return f ? f->AsBCD() : TBcd(); };
    TErtekek e{p(m.Db), p(m.Netto), p(m.Afa), {}, {}};
    TervixSzamlaData::TetelErtekKeplet(e.Db, e.Netto, p(m.Eng), p(m.Felar), e.Afa, egy, false, e.NTotal, e.Brutto);
    return e;
}

// The VAT is the difference of the two rounded values and is not rounded by itself, so net plus
// VAT equals the gross on every line: 141.73 - 111.60 = 30.13.
void TTervixSzamlaTetel::CalcFields()
{
    const TErtekek e = Ertekek();
    const TErtekMezok& m = ErtekMezok();
    m.NTotal->SetAsBCD(e.NTotal);
    m.Brutto->SetAsBCD(e.Brutto);
    m.AfaTotal->SetAsBCD(e.Brutto - e.NTotal);
}

// --- Payments ------------------------------------------------------------------------

TTervixSzamlaFizetes::TTervixSzamlaFizetes(QObject* AOwner) : TTervixQuery(AOwner)
{
    SetReadOnly(false);
    SetDatabaseName(QStringLiteral("tervix"));
    SetSessionName(QStringLiteral("default"));
    SetKeyFields(QStringLiteral("id"));
    // Stands until the head's constructor sets the text for its own payment table.
    SetSQLText(QStringLiteral("select * from fizetes where kod=:kod"));
}

void TTervixSzamlaFizetes::DoBeforeOpen()
{
    if (!FMezokLetrehozva) {
        AddAllFields();
        FMezokLetrehozva = true;
    }
    TTervixQuery::DoBeforeOpen();
}

// Defaults for a new row, the current user and today; both can still be changed before the post.
void TTervixSzamlaFizetes::DoAfterInsert()
{
    TTervixQuery::DoAfterInsert();
    FBN(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    FBN(QStringLiteral("datum"))->SetAsDateTime(Date());
}

// The user's amount is dertek, in the invoice currency; ertek is derived from it at each post, so
// a value entered there is overwritten. With a rate of 390.15, a payment of 12.34 gives 4814.451,
// stored as 4814.45.
void TTervixSzamlaFizetes::DoBeforePost()
{
    if (!FSzamfo || FSzamfo->daKod() < 1)
        throw Exception(QStringLiteral("A számla fej kódja nem lehet 1-nél kisebb!"));
    FBN(KOD)->SetAsInteger(FSzamfo->daKod());
    FBN(QStringLiteral("ertek"))
        ->SetAsBCD(TervixSzamlaData::KerekitesFillerre(Pontos(this, QStringLiteral("dertek")) * FSzamfo->daArfolyamBcd()));
    TTervixQuery::DoBeforePost();
}

// The head adds up the whole list again instead of applying a difference, so it does not matter
// whether the row was new or changed. The base class goes first, and the test allows a list
// without a head.
void TTervixSzamlaFizetes::DoAfterPost()
{
    TTervixQuery::DoAfterPost();
    if (FSzamfo)
        FSzamfo->SzummaKiegyenlites();
}

// The deleted row is out of the list by now, so the same summing lowers the paid amount.
void TTervixSzamlaFizetes::DoAfterDelete()
{
    TTervixQuery::DoAfterDelete();
    if (FSzamfo)
        FSzamfo->SzummaKiegyenlites();
}

// --- Heads ---------------------------------------------------------------------------

TTervixSzamlaData::TTervixSzamlaData(const QString& aPrefix, QObject* AOwner)
    : TTervixQuery(AOwner), Fprefix(aPrefix)
{
    SetReadOnly(false);
    SetDatabaseName(QStringLiteral("tervix"));
    SetSessionName(QStringLiteral("default"));
    // The prefix selects the set of tables: an empty one reads szamfo, szamal and fizetes, b reads
    // bszamfo, bszamal and bfizetes.
    SetSQLText(QStringLiteral("select * from ") + Fprefix + QStringLiteral("szamfo where kod=:kod"));
    SetKeyFields(KOD);
    SetKeySequence(Fprefix + QStringLiteral("szamfo_kod_seq"));
    OnCalcFields = [this](TDataSet*) { CalcFields(); };
    // The lists are created with the head as their owner and get a pointer back to it, which they
    // need for the code, the rate and the settlement.
    FdsTetelek = new TTervixSzamlaTetel(this);
    FdsTetelek->FSzamfo = this;
    if (Fprefix == QLatin1String("b")) {
        // Incoming items have their own key in kod and refer to the head through bszamfo, while in
        // the other tables kod refers to the head and id is the key.
        FdsTetelek->FFejMezo = QStringLiteral("bszamfo");
        FdsTetelek->SetKeyFields(KOD);
        // The parameter is still called kod although the column is bszamfo, so dsTetelek can set
        // it in the same way for each kind of head.
        FdsTetelek->SetSQLText(QStringLiteral("select * from bszamal where bszamfo=:kod order by kod"));
        FdsTetelek->SetKeySequence(QStringLiteral("bszamal_kod_seq"));
    } else {
        FdsTetelek->SetSQLText(QStringLiteral("select * from ") + Fprefix + QStringLiteral("szamal where kod=:kod order by id"));
        FdsTetelek->SetKeySequence(Fprefix + QStringLiteral("szamal_id_seq"));
    }
    // A proforma has no payment list. The pointer is then null, and code that uses it has to test
    // for that, as DoBeforeClose and TetelReset do.
    if (Fprefix != QLatin1String("p")) {
        FdsFizetesek = new TTervixSzamlaFizetes(this);
        FdsFizetesek->FSzamfo = this;
        FdsFizetesek->SetSQLText(QStringLiteral("select * from ") + Fprefix + QStringLiteral("fizetes where kod=:kod order by id"));
        FdsFizetesek->SetKeySequence(Fprefix + QStringLiteral("fizetes_id_seq"));
    }
}

TTervixSzamlaData::~TTervixSzamlaData() = default;

// Returns whether the invoice exists. A head already open on this code is kept without a new
// query, so unposted edits survive and changes made by others are not seen; close it first to read
// the row again. An unknown code leaves the query open and empty.
bool TTervixSzamlaData::Megnyitas(int aKod)
{
    TParam* p = ParamByName(KOD);
    if (Active() && !p->IsNull() && p->AsInteger() == aKod)
        return Letezik();
    Close();
    p->SetAsInteger(aKod);
    Open();
    return Letezik();
}

// Finds the code by invoice number within one company; incoming invoices keep the number in szam.
// If nothing is found, -1 is opened, so the invoice loaded before does not stay in place and the
// result is false.
bool TTervixSzamlaData::Megnyitas(const QString& aSzamlaszam, int aCegKod)
{
    QVariant kod;
    TervixQuery::GetSQLValue(QStringLiteral("select kod from ") + Fprefix + QStringLiteral("szamfo where cegkod = :ceg and ")
                                 + (Fprefix == QLatin1String("b") ? QStringLiteral("szam") : QStringLiteral("szamlaszam"))
                                 + QStringLiteral(" = :szam"),
                             {QStringLiteral("ceg"), QStringLiteral("szam")}, {aCegKod, aSzamlaszam}, KOD, kod);
    return Megnyitas(kod.isNull() ? -1 : kod.toInt());
}

// For callers that cannot go on without the invoice: a missing one is an exception here, not a
// false result.
void TTervixSzamlaData::Megnyitas2(int aKod)
{
    if (!Megnyitas(aKod))
        throw Exception(Format(QStringLiteral("Nem található számla a megadott kóddal (%d)!"), {aKod}));
}

// An open query without a row does not count as an invoice.
bool TTervixSzamlaData::Letezik() const { return Active() && !IsEmpty(); }

// The list is reused while its parameter equals the head's code, so repeated calls cost no query
// and keep the current row. A change of head or aForceRefresh reads it again, which puts the list
// back to its start.
TTervixSzamlaTetel* TTervixSzamlaData::dsTetelek(bool aForceRefresh)
{
    TParam* p = FdsTetelek->ParamByName(KOD);
    if (!aForceRefresh && FdsTetelek->Active() && !p->IsNull() && p->AsInteger() == daKod())
        return FdsTetelek;
    FdsTetelek->Close();
    p->SetAsInteger(daKod());
    FdsTetelek->Open();
    return FdsTetelek;
}

// Works like dsTetelek, but gives null for a head without payments, so the result must be tested
// where the kind of head is not known.
TTervixSzamlaFizetes* TTervixSzamlaData::dsFizetesek(bool aForceRefresh)
{
    if (!FdsFizetesek)
        return nullptr;
    TParam* p = FdsFizetesek->ParamByName(KOD);
    if (!aForceRefresh && FdsFizetesek->Active() && !p->IsNull() && p->AsInteger() == daKod())
        return FdsFizetesek;
    FdsFizetesek->Close();
    p->SetAsInteger(daKod());
    FdsFizetesek->Open();
    return FdsFizetesek;
}

// Reads both lists from the database again although the head's code is unchanged.
void TTervixSzamlaData::TetelReset()
{
    FdsTetelek->Close();
    dsTetelek(true);
    if (FdsFizetesek) {
        FdsFizetesek->Close();
        dsFizetesek(true);
    }
}

void TTervixSzamlaData::Mentes(bool)
{
    TervixNaplo::Naploz(QStringLiteral("Számlafej mentés kezdete."));
    // Must be read before the post, which ends the insert state.
    const bool beszuras = State() == dsInsert;
    TervixNaplo::Naploz(QStringLiteral("Állapot: %1, beszúrás: %2").arg(int(State())).arg(beszuras));
    Post();
    if (beszuras) {
        const int kod = FBN(KOD)->AsInteger();
        TervixNaplo::Naploz(QStringLiteral("Beszúrt kód: %1").arg(kod));
        // A new row is read back under the code it was given. Closing also closes the items and
        // payments through DoBeforeClose, so they open again for the new code.
        Close();
        Megnyitas(kod);
        TervixNaplo::Naploz(QStringLiteral("Rekordszám: %1, visszaolvasott kód: %2").arg(RecordCount()).arg(daKod()));
        // Stops the save if the row read back is not the one inserted; otherwise items and
        // payments could be attached to another head.
        if (daKod() != kod)
            throw Exception(QStringLiteral("A számla adathalmazra lekért utolsó tételkód és a megnyitott tételkód nem egyezik!"));
    }
    if (daKod() < 1)
        throw Exception(QStringLiteral("A számla fej kódja nem lehet 1-nél kisebb!"));
    TervixNaplo::Naploz(QStringLiteral("Számlafej mentés vége."));
}

// Splits the invoice's net by kind of line into the head's columns normal, termekdij and eloleg,
// for tipus 0, 1 and 2 in that order. The sums are built in the invoice currency and converted
// once at the end: lines of 10.10 and 5.25 at a rate of 390.15 give 5988.8025, stored as 5989.
void TTervixSzamlaData::TipusFelosztas()
{
    TTervixSzamlaTetel* t = dsTetelek();
    TBcd sum[3];
    {
        // The inner block ends the suspension of the controls before the head is edited and
        // posted.
        TDisableControls dc(t);
        for (t->First(); !t->Eof(); t->Next()) {
            const int tipus = t->FBN(QStringLiteral("tipus"))->AsInteger();
            // Other kinds, such as the advance deductions of tipus 3, are left out; the test also
            // keeps the index inside the array.
            if (tipus >= 0 && tipus <= 2)
                sum[tipus] = sum[tipus] + t->daNTotalBcd();
        }
        t->First();
    }
    const TBcd arfolyam = daArfolyamBcd();
    const char* mezok[3] = {"normal", "termekdij", "eloleg"};
    TBcd uj[3];
    bool valtozott = false;
    for (int i = 0; i < 3; ++i) {
        uj[i] = TervixSzamlaData::KerekitesEgeszre(sum[i] * arfolyam);
        TField* f = FBN(QString::fromLatin1(mezok[i]));
        // Null counts as a difference even when the new value is 0, so the column gets a real 0 in
        // place of null.
        if (f->IsNull() || f->AsBCD() != uj[i])
            valtozott = true;
    }
    if (!valtozott)
        return;
    // An edit or insert already begun by the caller is continued, and the post below then writes
    // the caller's changes too.
    if (State() == dsBrowse)
        Edit();
    for (int i = 0; i < 3; ++i)
        FBN(QString::fromLatin1(mezok[i]))->SetAsBCD(uj[i]);
    Post();
}

// A closed or empty head and a null rate give 1, so amounts multiplied by it stay as they are.
TBcd TTervixSzamlaData::daArfolyamBcd() const
{
    TField* f = Active() ? FindField(QStringLiteral("arfolyam")) : nullptr;
    return f && !f->IsNull() && !IsEmpty() ? f->AsBCD() : TBcd(1);
}

// The lists go first, so that no items or payments of this invoice stay open beside the next one.
void TTervixSzamlaData::DoBeforeClose()
{
    FdsTetelek->Close();
    if (FdsFizetesek)
        FdsFizetesek->Close();
    TTervixQuery::DoBeforeClose();
}

// The gross and the debt are calculated fields, because the gross is derived from netto and afa.
// The formats show the plain amounts whole and those beginning with d, in the invoice currency,
// with up to two decimals.
void TTervixSzamlaData::DoBeforeOpen()
{
    if (!FMezokLetrehozva) {
        AddAllFields();
        AddCalcField(QStringLiteral("fizmodnev"), &TWideStringField::Create, 50);
        AddCalcField(QStringLiteral("jel"), &TWideStringField::Create, 30);
        for (const char* m : {"tartozik", "dtartozik", "brutto", "dbrutto"})
            AddCalcField(QString::fromLatin1(m), &TFMTBCDField::Create, 2);
        Formatum(this,
                 {QStringLiteral("netto"), QStringLiteral("afa"), QStringLiteral("brutto"), QStringLiteral("fizetett"),
                  QStringLiteral("tartozik")},
                 QStringLiteral("# ### ###"));
        Formatum(this,
                 {QStringLiteral("dnetto"), QStringLiteral("dafa"), QStringLiteral("dbrutto"),
                  QStringLiteral("dfizetett"), QStringLiteral("dtartozik")},
                 QStringLiteral("# ### ###.##"));
        FMezokLetrehozva = true;
    }
    TTervixQuery::DoBeforeOpen();
}

void TTervixSzamlaData::CalcFields()
{
    FBN(QStringLiteral("fizmodnev"))->SetAsString(daFizmodnev());
    FBN(QStringLiteral("jel"))->SetAsString(daStatusz());
    FBN(QStringLiteral("tartozik"))->SetAsBCD(daTartozas());
    FBN(QStringLiteral("dtartozik"))->SetAsBCD(daDevTartozas());
    FBN(QStringLiteral("brutto"))->SetAsBCD(daBrutto());
    FBN(QStringLiteral("dbrutto"))->SetAsBCD(daDevBrutto());
}

double TTervixSzamlaData::Float(const char* aMezo) const { return Szam(this, QString::fromLatin1(aMezo)); }

// Reads a field and gives 0 for a missing column. Inside the members of this class it hides the
// function of the same name above, which parses a constant.
TBcd TTervixSzamlaData::Bcd(const char* aMezo) const
{
    TField* f = FindField(QString::fromLatin1(aMezo));
    return f ? f->AsBCD() : TBcd();
}

// A closed head gives 0, which the checks for a code below 1 rely on.
int TTervixSzamlaData::daKod() const { return Active() ? FBN(KOD)->AsInteger() : 0; }
QString TTervixSzamlaData::daSzamlaszam() const { return FBN(QStringLiteral("szamlaszam"))->AsString(); }
int TTervixSzamlaData::daCegkod() const { return FBN(QStringLiteral("cegkod"))->AsInteger(); }
int TTervixSzamlaData::daPartner() const { return FBN(QStringLiteral("partner"))->AsInteger(); }
QString TTervixSzamlaData::daNev() const { return FBN(QStringLiteral("nev"))->AsString(); }
int TTervixSzamlaData::daTipus() const { return FBN(QStringLiteral("tipus"))->AsInteger(); }
TDateTime TTervixSzamlaData::daKelt() const { return FBN(QStringLiteral("kelt"))->AsDateTime(); }
TDateTime TTervixSzamlaData::daTeljesites() const { return FBN(QStringLiteral("teljesites"))->AsDateTime(); }
TDateTime TTervixSzamlaData::daFizetes() const { return FBN(QStringLiteral("fizetes"))->AsDateTime(); }
int TTervixSzamlaData::daFizmod() const { return FBN(QStringLiteral("fizmod"))->AsInteger(); }

// The lookup query is shared, so the name is taken from it at once; an unknown payment method
// gives an empty name.
QString TTervixSzamlaData::daFizmodnev() const
{
    TTervixQuery* q = TervixSzamlaData::FizmodAdatok(daFizmod());
    return q->IsEmpty() ? QString() : q->FBN(QStringLiteral("nev"))->AsString();
}

QString TTervixSzamlaData::daDev() const { return FBN(QStringLiteral("dev"))->AsString(); }
// Has no default of 1, unlike daArfolyamBcd: a missing column reads as 0 here.
double TTervixSzamlaData::daArfolyam() const { return Float("arfolyam"); }
TBcd TTervixSzamlaData::daNetto() const { return Bcd("netto"); }
TBcd TTervixSzamlaData::daAFA() const { return Bcd("afa"); }
TBcd TTervixSzamlaData::daBrutto() const { return daNetto() + daAFA(); }
TBcd TTervixSzamlaData::daFizetett() const { return Bcd("fizetett"); }
// Goes below zero when more was paid than invoiced.
TBcd TTervixSzamlaData::daTartozas() const { return daBrutto() - daFizetett(); }
TBcd TTervixSzamlaData::daDNetto() const { return Bcd("dnetto"); }
TBcd TTervixSzamlaData::daDAFA() const { return Bcd("dafa"); }
TBcd TTervixSzamlaData::daDevBrutto() const { return daDNetto() + daDAFA(); }
TBcd TTervixSzamlaData::daDevTartozas() const { return daDevBrutto() - Bcd("dfizetett"); }

// --- Outgoing invoices ---------------------------------------------------------------

TTervixKimenoSzamlaData::TTervixKimenoSzamlaData(QObject* AOwner) : TTervixSzamlaData(QString(), AOwner) {}

bool TTervixKimenoSzamlaData::daStorno() const { return FBN(QStringLiteral("storno"))->AsBoolean(); }

// Two flags are involved: storno marks an invoice that is itself a cancellation, stornozott one
// that has been cancelled. Either makes it inactive.
bool TTervixKimenoSzamlaData::daAktiv() const
{
    return !daStorno() && !FBN(QStringLiteral("stornozott"))->AsBoolean();
}

QString TTervixKimenoSzamlaData::daStatusz() const
{
    if (FBN(QStringLiteral("stornozott"))->AsBoolean())
        return QStringLiteral("Sztornózott");
    return daStorno() ? QStringLiteral("Sztornó") : QString();
}

namespace {

// Two amounts equal at four decimals.
bool Kozel(const TBcd& A, const TBcd& B) { return A.Rounded(4) == B.Rounded(4); }

// Installations of family 1: a difference within the tolerance (or an
// overpayment) counts as paid; with Visszair the paid amounts become the
// gross. Leaves the post to the caller.
void SpecialisDifferenciaKezeles(TTervixSzamlaData* Fej, bool Kimeno, bool Visszair, int Tolerancia, QStringList& Naplo)
{
    // Reads the current field values at each call, so amounts the caller set but has not posted
    // yet are already counted.
    auto b = [Fej](const char* m) { return Fej->FBN(QString::fromLatin1(m))->AsBCD(); };
    Naplo << QStringLiteral("Különbözet kezelés: kimenő %1, visszaírás %2, tolerancia %3").arg(Kimeno).arg(Visszair).arg(Tolerancia);
    if (b("dfizetett").IsZero()) {
        Naplo << QStringLiteral("Nincs még fizetés. Nincs teendő.");
        return;
    }
    // Positive while something is still owed, negative when too much was paid.
    const TBcd kulonbseg = (b("netto") + b("afa") - b("fizetett")).Rounded(4);
    bool egyezik = kulonbseg.IsNegative() ? -kulonbseg <= TBcd(Tolerancia) : kulonbseg <= TBcd(Tolerancia);
    bool tulfizetes = false;
    // An overpayment beyond the tolerance is accepted too, but its amounts are kept. With a gross
    // of 10000 and a tolerance of 500, payments of 9600 or 10300 are written as 10000, 10700 stays
    // 10700, and 9400 changes nothing.
    if (!egyezik && kulonbseg.IsNegative()) {
        egyezik = true;
        tulfizetes = true;
    }
    if (!egyezik || !Visszair)
        return;
    if (Fej->State() == dsBrowse)
        Fej->Edit();
    if (!tulfizetes) {
        Fej->FBN(QStringLiteral("fizetett"))->SetAsBCD(b("netto") + b("afa"));
        Fej->FBN(QStringLiteral("dfizetett"))->SetAsBCD(b("dnetto") + b("dafa"));
    }
    // Status 40 applies to incoming invoices, also when the overpayment left the amounts alone.
    if (!Kimeno && Fej->FindField(QStringLiteral("allapot")))
        Fej->FBN(QStringLiteral("allapot"))->SetAsInteger(40);
}

// The sums of a payment list (value, foreign-currency value) and its latest
// date in the field Datum.
void FizetesOsszeg(TTervixSzamlaFizetes* f, const QString& Datum, TBcd& S, TBcd& D, TDateTime& L)
{
    // The sums and the date are added to what the caller passes in, so they have to start at zero.
    // Rows without a date count in the sums, and a date of 0 at the end means that no payment has
    // one.
    TDisableControls dc(f);
    for (f->First(); !f->Eof(); f->Next()) {
        S = S + Pontos(f, QStringLiteral("ertek"));
        D = D + Pontos(f, QStringLiteral("dertek"));
        TField* d = f->FBN(Datum);
        if (!d->IsNull() && d->AsDateTime() > L)
            L = d->AsDateTime();
    }
}

}  // namespace

// Brings the stored paid amounts and payment date into line with the payment list, and posts the
// head when something differs.
void TTervixKimenoSzamlaData::SzummaKiegyenlites()
{
    QStringList naplo;
    // The destructor writes the collected log on every way out, early returns and exceptions
    // included. It is declared after the list it refers to and so is destroyed before it.
    struct TNaploIras {
        QStringList& N;
        ~TNaploIras() { TervixNaplo::Naploz(QStringLiteral("Kiegyenlítés szumma eljárás: ") + N.join(QLatin1Char('\r'))); }
    } iras{naplo};
    if (!Letezik())
        return;
    TBcd S, D;
    TDateTime L = 0;
    FizetesOsszeg(dsFizetesek(), QStringLiteral("datum"), S, D, L);
    auto b = [this](const char* m) { return Pontos(this, QString::fromLatin1(m)); };
    const TBcd P = b("fizetett"), DP = b("dfizetett"), G = b("netto") + b("afa"), DG = b("dnetto") + b("dafa");
    TField* fd = FBN(QStringLiteral("fizetettd"));
    const TDateTime regiL = fd->IsNull() ? 0 : fd->AsDateTime();
    naplo << QStringLiteral("Befizetve: %1 / %2, fizetett: %3 / %4").arg(S.ToString(), D.ToString(), P.ToString(), DP.ToString());
    // The plain amounts are compared exactly, the currency amounts at four decimals, the precision
    // they are stored with below.
    bool kell = !(P == S && Kozel(DP, D) && regiL == L);
    // Also goes on when the invoice is fully paid in its own currency but the plain paid amount is
    // not the gross.
    if (!kell)
        kell = (Kozel(DP, DG) || Kozel(D, DG)) && G != P;
    if (!kell) {
        naplo << QStringLiteral("Nincs változás.");
        return;
    }
    if (State() == dsBrowse)
        Edit();
    FBN(QStringLiteral("fizetett"))->SetAsBCD(S);
    FBN(QStringLiteral("dfizetett"))->SetAsBCD(D.Rounded(4));
    // Full payment in the invoice currency settles the plain amount as well. With a gross of
    // 100.00 and 39015, a payment of 100.00 valued at 39015.40 is stored as 39015, so conversion
    // leaves no remainder.
    if (Kozel(D, DG)) {
        FBN(QStringLiteral("fizetett"))->SetAsBCD(G);
        FBN(QStringLiteral("dfizetett"))->SetAsBCD(DG);
    }
    // Without a dated payment, for instance after the last one was deleted, the date becomes null
    // again.
    if (L == 0)
        fd->Clear();
    else
        fd->SetAsDateTime(L);
    // Must follow the assignments above, because it judges the paid amounts now in the record.
    if (TNyomdaProfil::Aktualis().Csalad1())
        SpecialisDifferenciaKezeles(this, true, true, 500, naplo);
    // Posts the head and, through the argument, has the partner's debt calculated again.
    Mentes(true);
    naplo << QStringLiteral("Kiegyenlítve.");
}

// The debt is summed from the stored invoices, so it is updated after the post. Passing false
// saves the head without touching the partner.
void TTervixKimenoSzamlaData::Mentes(bool aEgyeb_Korrekciok)
{
    TTervixSzamlaData::Mentes(aEgyeb_Korrekciok);
    if (aEgyeb_Korrekciok)
        TervixSzamlaData::PartnerTartozasFrissites(daPartner());
}

// --- Proformas -----------------------------------------------------------------------

TTervixProformaSzamlaData::TTervixProformaSzamlaData(QObject* AOwner) : TTervixSzamlaData(QStringLiteral("p"), AOwner) {}

// On a proforma the column storno means that it has been invoiced, and stornozott that it was
// deleted; daStatusz follows the same reading.
bool TTervixProformaSzamlaData::daSzamlazott() const { return FBN(QStringLiteral("storno"))->AsBoolean(); }

QString TTervixProformaSzamlaData::daStatusz() const
{
    if (FBN(QStringLiteral("stornozott"))->AsBoolean())
        return QStringLiteral("Törölt");
    return daSzamlazott() ? QStringLiteral("Számlázva") : QString();
}

// --- Incoming invoices ---------------------------------------------------------------

TTervixBejovoSzamlaData::TTervixBejovoSzamlaData(QObject* AOwner) : TTervixSzamlaData(QStringLiteral("b"), AOwner) {}

int TTervixBejovoSzamlaData::daAllapot() const { return FBN(QStringLiteral("allapot"))->AsInteger(); }
int TTervixBejovoSzamlaData::daFelelos() const { return FBN(QStringLiteral("felelos"))->AsInteger(); }
QString TTervixBejovoSzamlaData::daSzam() const { return FBN(QStringLiteral("szam"))->AsString(); }

// The texts of the stored status codes; any other code shows as empty. SzummaKiegyenlites below
// moves a fully paid invoice to 40.
QString TTervixBejovoSzamlaData::daStatusz() const
{
    switch (daAllapot()) {
    case 0: return QStringLiteral("Új");
    case 5: return QStringLiteral("Problémás");
    case 10: return QStringLiteral("Ellenőrizve");
    case 20: return QStringLiteral("Utalható");
    case 30: return QStringLiteral("Átutalásban");
    case 40: return QStringLiteral("Átutalva");
    case 50: return QStringLiteral("Fizetve");
    default: return QString();
    }
}

// Does for incoming invoices what the outgoing version does, with differences: the date comes from
// bankdatum, the comparison is exact, and full payment also moves the status.
void TTervixBejovoSzamlaData::SzummaKiegyenlites()
{
    if (!Letezik())
        return;
    TBcd S, D;
    TDateTime L = 0;
    FizetesOsszeg(dsFizetesek(), QStringLiteral("bankdatum"), S, D, L);
    auto b = [this](const char* m) { return Pontos(this, QString::fromLatin1(m)); };
    TField* fd = FBN(QStringLiteral("fizetettd"));
    const TDateTime regiL = fd->IsNull() ? 0 : fd->AsDateTime();
    if (b("fizetett") == S && b("dfizetett") == D && regiL == L)
        return;
    if (State() == dsBrowse)
        Edit();
    FBN(QStringLiteral("dfizetett"))->SetAsBCD(D);
    // The currency sum at the head's rate is the amount the family 1 branch compares with the
    // gross. The other branch replaces it by the sum of the payments or by the gross.
    FBN(QStringLiteral("fizetett"))->SetAsBCD(TervixSzamlaData::KerekitesEgeszre(D * daArfolyamBcd()));
    if (L == 0)
        fd->Clear();
    else
        fd->SetAsDateTime(L);
    if (TNyomdaProfil::Aktualis().Csalad1()) {
        QStringList naplo;
        SpecialisDifferenciaKezeles(this, false, true, 500, naplo);
        TervixNaplo::Naploz(naplo.join(QLatin1Char(' ')));
    } else {
        const TBcd DG = b("dnetto") + b("dafa");
        // Takes the gross when the currency amounts match exactly, so no rounding remainder is
        // left. A part payment or an overpayment keeps the sum of the payments.
        FBN(QStringLiteral("fizetett"))->SetAsBCD(D != DG ? S : b("netto") + b("afa"));
        // The record is already being edited here, so AllapotValtozas sets the status without
        // posting, and the post below writes it together with the amounts.
        if (DG <= D && daAllapot() != 40)
            AllapotValtozas(40);
    }
    Post();
}

// Returns true when the status changed; without an invoice, or with the same status, nothing is
// written or logged. It posts when it opened the edit itself, while an edit begun by the caller
// stays open for the caller to post.
bool TTervixBejovoSzamlaData::AllapotValtozas(int UjAllapot)
{
    if (!Letezik() || UjAllapot == daAllapot())
        return false;
    const bool bongeszes = State() == dsBrowse;
    if (bongeszes)
        Edit();
    FBN(QStringLiteral("allapot"))->SetAsInteger(UjAllapot);
    if (bongeszes)
        Post();
    AllapotValtozasLoggolas();
    return true;
}

// Logs the status found in the record, so it has to be called after the new one is set.
void TTervixBejovoSzamlaData::AllapotValtozasLoggolas()
{
    TervixCommonTools::AutologBeirasAktUser(3, daKod(), daAllapot());
}

// --- Routines ------------------------------------------------------------------------

namespace TervixSzamlaData {

TBcd Kerekites(const TBcd& X, int Tizedes) { return X.Rounded(Tizedes); }
TBcd KerekitesFillerre(const TBcd& X) { return X.Rounded(2); }
TBcd KerekitesEgeszre(const TBcd& X) { return X.Rounded(0); }

// Converts to decimal before rounding, so the rounding itself is not done on a binary fraction.
double KerekitesFillerre(double X) { return KerekitesFillerre(TBcd::FromDouble(X)).ToDouble(); }

// Discount and surcharge are percentages of the same price and are added, not applied in turn: 10
// off and 5 on give a factor of 95. One piece at 10.004 with VAT of 27 has a net of 10.00 and a
// gross of 12.71, from 12.70508; taken from the rounded net it would be 12.70. The rate counts
// only with aHuf.
void TetelErtekKeplet(const TBcd& aDb, const TBcd& aNetto, const TBcd& aEng, const TBcd& aFelar, const TBcd& aAfa,
                      const TBcd& aArfolyam, bool aHuf, TBcd& oNetto, TBcd& oBrutto)
{
    // Percentages are applied by multiplying with an exact 0.01 instead of dividing, so the line
    // value is a plain product that is rounded at its end.
    static const TBcd szazad = Bcd("0.01"), szaz(100);
    // Without a discount or surcharge the factor is 100: the products'
    // scale, rounded to cents, does not depend on the factor's.
    const TBcd szorzo = aEng.IsZero() && aFelar.IsZero() ? szaz : szaz - aEng + aFelar, afaSzorzo = szaz + aAfa;
    // The net and the gross from the unrounded net, each rounded to cents.
    if (aHuf) {
        oNetto = TBcd::RoundedProduct({&aDb, &aNetto, &szorzo, &szazad, &aArfolyam}, 2);
        oBrutto = TBcd::RoundedProduct({&aDb, &aNetto, &szorzo, &szazad, &afaSzorzo, &szazad, &aArfolyam}, 2);
    } else {
        oNetto = TBcd::RoundedProduct({&aDb, &aNetto, &szorzo, &szazad}, 2);
        oBrutto = TBcd::RoundedProduct({&aDb, &aNetto, &szorzo, &szazad, &afaSzorzo, &szazad}, 2);
    }
}

// For callers that hold doubles: the calculation runs in decimal, and only the inputs and the two
// results are converted.
void TetelErtekKeplet(double aDb, double aNetto, double aEng, double aFelar, double aAfa, double aArfolyam, bool aHuf,
                      double& oNetto, double& oBrutto)
{
    TBcd n, b;
    TetelErtekKeplet(TBcd::FromDouble(aDb), TBcd::FromDouble(aNetto), TBcd::FromDouble(aEng), TBcd::FromDouble(aFelar),
                     TBcd::FromDouble(aAfa), TBcd::FromDouble(aArfolyam), aHuf, n, b);
    oNetto = n.ToDouble();
    oBrutto = b.ToDouble();
}

void TetelErtekSzamitas(const TTervixSzamlaData* aFej, const TDataSet* aTetel, bool aHuf, TBcd& oNetto,
                        TBcd& oBrutto)
{
    // The rate counts only for HUF values.
    const TBcd arfolyam = aHuf && aFej && aFej->Letezik() ? aFej->daArfolyamBcd() : TBcd(1);
    // Missing and null fields read as 0, so a dataset without discount, surcharge or VAT columns
    // still gives a value, with none of them applied.
    TetelErtekKeplet(Pontos(aTetel, QStringLiteral("db")), Pontos(aTetel, QStringLiteral("netto")),
                     Pontos(aTetel, QStringLiteral("eng")), Pontos(aTetel, QStringLiteral("felar")),
                     Pontos(aTetel, QStringLiteral("afa")), arfolyam, aHuf, oNetto, oBrutto);
}

void TetelErtekSzamitas(const TTervixSzamlaData* aFej, const TDataSet* aTetel, bool aHuf, double& oNetto,
                        double& oBrutto)
{
    TBcd n, b;
    TetelErtekSzamitas(aFej, aTetel, aHuf, n, b);
    oNetto = n.ToDouble();
    oBrutto = b.ToDouble();
}

namespace {

// Gets one line's net, VAT and gross in one of three ways. With szamitott they are calculated from
// the stored fields, which suits a dataset without calculated fields; this wins over nyers. With
// nyers they are price times quantity, without discount or rounding: 2 pieces at 10.004 with VAT
// of 27 give 20.008, 5.40216 and 25.41016. Otherwise the line's own Ntotal and brutto are taken.
void TetelHarmas(TTervixSzamlaData* aFej, TDataSet* t, bool nyers, bool szamitott, TBcd& n, TBcd& a, TBcd& b)
{
    if (szamitott) {
        TetelErtekSzamitas(aFej, t, false, n, b);
        a = b - n;
    } else if (nyers) {
        n = Pontos(t, QStringLiteral("netto")) * Pontos(t, QStringLiteral("db"));
        a = n * Pontos(t, QStringLiteral("afa")) * Bcd("0.01");
        b = n + a;
    } else {
        n = Pontos(t, QStringLiteral("Ntotal"));
        b = Pontos(t, QStringLiteral("brutto"));
        a = b - n;
    }
}

}  // namespace

// Gives the VAT first and the net second, the reverse of AfaOsszesites; both have the same type,
// so the compiler does not notice a swap. It moves the cursor of the list and leaves it on the
// first line.
void TetelOsszegek(TTervixSzamlaData* aFej, TDataSet* aTetelek, bool szamitott, bool huf, TBcd& oAfa, TBcd& oNetto)
{
    oAfa = TBcd();
    oNetto = TBcd();
    for (aTetelek->First(); !aTetelek->Eof(); aTetelek->Next()) {
        TBcd n, a, b;
        TetelHarmas(aFej, aTetelek, false, szamitott, n, a, b);
        oNetto = oNetto + n;
        oAfa = oAfa + a;
    }
    aTetelek->First();
    // The converted totals come from the summed currency amounts, and net and VAT are each rounded
    // to whole numbers by themselves.
    if (huf) {
        const TBcd arfolyam = aFej && aFej->Letezik() ? aFej->daArfolyamBcd() : TBcd(1);
        oNetto = KerekitesEgeszre(oNetto * arfolyam);
        oAfa = KerekitesEgeszre(oAfa * arfolyam);
    }
}

// Adds a line to the summary row with the same rate and exemption code, or starts a new one. Rows
// keep the order in which their keys first appear.
void AfaSorba(std::vector<TAfaSor>& Sorok, const TBcd& Kulcs, const QString& Mentes, const TBcd& Netto,
              const TBcd& Afa, const TBcd& Brutto)
{
    auto i = std::find_if(Sorok.begin(), Sorok.end(),
                          [&](const TAfaSor& s) { return s.Afa == Kulcs && s.Adomentes == Mentes; });
    if (i == Sorok.end()) {
        Sorok.push_back({Kulcs, Mentes, {}, {}, {}});
        // Adding to the vector may move its contents, so the iterator is taken anew.
        i = Sorok.end() - 1;
    }
    i->Netto = i->Netto + Netto;
    i->Ertek = i->Ertek + Afa;
    i->Brutto = i->Brutto + Brutto;
}

// Groups the lines by VAT rate and returns the totals over all of them. It walks the list with its
// own cursor and puts it back on the first line.
std::vector<TAfaSor> AfaOsszesites(TTervixSzamlaData* aFej, TDataSet* aTetelek, bool nyers, bool szamitott,
                                   bool Kulcsonkent, TBcd& oNetto, TBcd& oAfa, TBcd& oBrutto)
{
    std::vector<TAfaSor> sorok;
    oNetto = oAfa = oBrutto = TBcd();
    for (aTetelek->First(); !aTetelek->Eof(); aTetelek->Next()) {
        TBcd n, a, b;
        TetelHarmas(aFej, aTetelek, nyers, szamitott, n, a, b);
        const TBcd kulcs = Pontos(aTetelek, QStringLiteral("afa"));
        TField* mf = aTetelek->FindField(QStringLiteral("nav_adomentes_id"));
        // The exemption code separates rows at a rate of 0 and is dropped at other rates. Two
        // lines at 0 with different codes give two rows, or one when Kulcsonkent is set.
        const QString mentes = !Kulcsonkent && kulcs.IsZero() && mf ? mf->AsString() : QString();
        AfaSorba(sorok, kulcs, mentes, n, a, b);
        oNetto = oNetto + n;
        oAfa = oAfa + a;
        oBrutto = oBrutto + b;
    }
    aTetelek->First();
    return sorok;
}

void AfaOsszesites(TTervixSzamlaData* aFej, TDataSet* aTetelek, TDataSet* aOsszesito, bool nyers, bool szamitott,
                   TBcd& oNetto, TBcd& oAfa, TBcd& oBrutto)
{
    // The target dataset decides the grouping: with a column Adomentes the rows at 0 are split by
    // exemption code, without it there is one row per rate.
    const bool kodonkent = aOsszesito->FindField(QStringLiteral("Adomentes")) != nullptr;
    const std::vector<TAfaSor> sorok = AfaOsszesites(aFej, aTetelek, nyers, szamitott, !kodonkent, oNetto, oAfa, oBrutto);
    if (!aOsszesito->Active())
        aOsszesito->Open();
    aOsszesito->First();
    // Earlier contents are removed, so the summary can be filled again without doubling its rows.
    while (!aOsszesito->IsEmpty())
        aOsszesito->Delete();
    for (const TAfaSor& s : sorok) {
        aOsszesito->Append();
        aOsszesito->FieldByName(QStringLiteral("AFA"))->SetAsBCD(s.Afa);
        if (kodonkent)
            aOsszesito->FieldByName(QStringLiteral("Adomentes"))->SetAsString(s.Adomentes);
        // Here ertek is the VAT amount of the row. This column and AFA are taken for granted,
        // while netto and brutto are filled only where the target has them.
        aOsszesito->FieldByName(QStringLiteral("ertek"))->SetAsBCD(s.Ertek);
        if (TField* f = aOsszesito->FindField(QStringLiteral("netto")))
            f->SetAsBCD(s.Netto);
        if (TField* f = aOsszesito->FindField(QStringLiteral("brutto")))
            f->SetAsBCD(s.Brutto);
        aOsszesito->Post();
    }
    aOsszesito->First();
}

// Stores on an advance invoice how much of it later invoices have deducted. A cegkod of 0 means
// any company. Example: an advance in EUR at a rate of 400, deducted with -1 piece at 250 on a EUR
// invoice at 390, counts as 100000 used.
void ElolegFelhasznalasFrissites(const QString& szamlaszam, int cegkod)
{
    TPgConnection* c = Kapcsolat();
    // The use is measured in the advance's own terms: a deduction in the
    // advance's currency at the advance's rate, so deducting its whole
    // amount uses it up whatever the rate of the deducting invoice; one in
    // another currency at its own invoice's rate. Each line rounded as a
    // HUF line value, summed exactly and rounded once to whole HUF.
    const QVariant sum = c->QueryValue(
        QStringLiteral("select sum(round(a.db * a.netto * (100 - a.eng + a.felar) / 100 * case when"
                       " upper(trim(coalesce(f.dev, ''))) = upper(trim(coalesce(e.dev, ''))) then e.arfolyam"
                       " else f.arfolyam end, 2))"
                       " from szamal a join szamfo f on f.kod = a.kod"
                       " cross join (select dev, arfolyam from szamfo where szamlaszam = $1 and ($2 = 0 or cegkod = $2)"
                       " order by kod limit 1) e"
                       " where a.tipus = 3 and a.adattipus = 1 and a.adat = $1 and ($2 = 0 or f.cegkod = $2)"),
        {szamlaszam, cegkod});
    // Null means that no deduction line matches or that the advance is not among the invoices; the
    // stored amount is then left alone.
    if (sum.isNull())
        return;
    // Deductions with a negative quantity sum up below zero, so the sign is turned to store the
    // use as a positive amount.
    const TBcd felhasznalt = KerekitesEgeszre(-BcdErtek(sum));
    c->ExecSQL(QStringLiteral("update szamfo set felhasznalteloleg = $1 where szamlaszam = $2 and ($3 = 0 or cegkod = $3)"),
               {QVariant::fromValue(felhasznalt), szamlaszam, cegkod});
}

// The balance for display, with a negative debt meaning an overpayment. The text is built from
// those flag columns the head really has, so it can be called for different kinds of head.
TSzamlaEgyenleg SzamlaEgyenleg(const TTervixSzamlaData* Fej)
{
    TSzamlaEgyenleg e;
    e.Brutto = Fej->daNetto() + Fej->daAFA();
    e.Tartozik = e.Brutto - Fej->daFizetett();
    QStringList t;
    for (const char* m : {"storno", "stornozott"})
        if (const TField* f = Fej->FindField(QString::fromLatin1(m)))
            t << f->DisplayText();
    e.Szoveg = t.join(QLatin1Char(' '));
    return e;
}

// Recalculates a partner's debt from the invoices that are neither cancelled nor cancellations,
// and returns whether the stored value changed. It also queues a message about the credit limit.
bool PartnerTartozasFrissites(int partner)
{
    TervixNaplo::Naploz(QStringLiteral("Partner kintlevőség felülírása."));
    TPgConnection* c = Kapcsolat();
    // The sum, the partner's limits and debt as they stood, and the debt
    // written when it changed, in one statement (an invoice save runs this
    // while the numbering row is locked). Every part of it reads the same
    // snapshot, so the debt read is the one before the update.
    TPgQuery q;
    q.SetConnection(c);
    // Read only: a query that could be edited would look up the table of
    // its first "from" (here the sum's "s") in the catalog on every run.
    q.SetReadOnly(true);
    q.SetSQLText(QStringLiteral(
        "with s as (select round(coalesce(sum(netto + afa - coalesce(fizetett, 0)), 0), 0) as t from szamfo where"
        " partner = :p and not storno and not stornozott), r as (select p.company, coalesce(p.hitelkeret, 0) as"
        " hitelkeret, coalesce(p.tartozas, 0) as tartozas, coalesce(m.kintlevoseg, 0) as kintlevoseg from partner p"
        " left join part_mintipus m on m.kod = p.partmintip_kod where p.code = :p), u as (update partner set tartozas"
        " = s.t from s where code = :p and coalesce(tartozas, 0) <> s.t returning 1) select s.t, r.company,"
        " r.hitelkeret, r.tartozas, r.kintlevoseg, (select count(*) from u) as valtozott from s left join r on true"));
    q.ParamByName(QStringLiteral("p"))->SetAsInteger(partner);
    q.Open();
    // The limit is never null for an existing partner, because the query replaces null by 0. Null
    // here means that the join found no partner, so there is nothing to update or report.
    if (q.FieldByName(QStringLiteral("hitelkeret"))->IsNull()) {
        TervixNaplo::Naploz(QStringLiteral(" -kész."));
        return false;
    }
    const TBcd uj = q.FieldByName(QStringLiteral("t"))->AsBCD();
    const QString nev = q.FieldByName(QStringLiteral("company"))->AsString();
    const TBcd hitelkeret = q.FieldByName(QStringLiteral("hitelkeret"))->AsBCD();
    const TBcd regi = q.FieldByName(QStringLiteral("tartozas"))->AsBCD();
    const TBcd tipusKeret = q.FieldByName(QStringLiteral("kintlevoseg"))->AsBCD();
    const bool valtozott = q.FieldByName(QStringLiteral("valtozott"))->AsInteger() > 0;
    q.Close();
    // The partner's own limit goes before that of its type; when neither is above zero, no message
    // is sent.
    const TBcd keret = hitelkeret > TBcd() ? hitelkeret : tipusKeret;
    int esemeny = 0;
    QString szoveg;
    if (keret > TBcd()) {
        // Being above the limit is reported at each run, but the return below it once, on
        // crossing. With a limit of 100000, going from 120000 to 130000 sends event 4, from 120000
        // to 80000 event 5, and from 120000 to exactly 100000 nothing.
        if (uj > keret) {
            esemeny = 4;
            szoveg = QStringLiteral("A partner a kintlévőség keretét túllépte.");
        } else if (regi > keret && uj < keret) {
            esemeny = 5;
            szoveg = QStringLiteral("A partner a kintlévőség keretén belül van.");
        }
    }
    if (esemeny) {
        // The record is filled now and copied into the callback, which may run after this function
        // has returned.
        TervixCommonTools::TAutoUzenetRekord r;
        r.Esemeny = esemeny;
        r.Partner = partner;
        r.Relacio = QStringLiteral("=");
        r.Uzenetszoveg = szoveg + QStringLiteral("\r\n") + nev;
        r.TaskaCim = nev;
        r.Cegkod = TervixCommonTools::AktCegKod;
        // A message never goes out for a debt that a rollback takes back.
        RunAfterCommit(c, [r] { KommunikacioSzolgaltatas::AutoUzenetKuldes(r); });
    }
    TervixNaplo::Naploz(QStringLiteral(" -kész."));
    return valtozott;
}

// The query returned is shared and holds one payment method at a time: a call with another code
// moves it, so read what you need at once and do not delete it. An unknown code gives an empty
// query.
TTervixQuery* FizmodAdatok(int aKod, bool aFrissit)
{
    if (!g_fizmod)
        g_fizmod = CreateTervixQuery(QCoreApplication::instance(), QStringLiteral("select * from fizmod where kod=:kod"));
    TParam* p = g_fizmod->ParamByName(KOD);
    // Repeated calls with the same code are answered without a query, so a change to the table
    // shows up only after aFrissit or a change of code.
    if (aFrissit || !g_fizmod->Active() || p->IsNull() || p->AsInteger() != aKod) {
        g_fizmod->Close();
        p->SetAsInteger(aKod);
        g_fizmod->Open();
    }
    return g_fizmod.data();
}

}  // namespace TervixSzamlaData
