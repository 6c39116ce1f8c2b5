/*
 * Turns a typed quantity into a stored partial invoice, and a calculation's separately priced cost
 * lines into waiting items. TReszszamlaForm takes the quantity through TUjReszForm, computes the
 * row from Munka, the job bag's row and the sums of the earlier invoices, posts it and then sums
 * again. Those sums, kept in Futo, are the base of the next new invoice, so they have to be
 * refreshed after each post or delete. TSzamlazandoKtgForm works separately: it lists the rows of
 * KtgSQL and appends the current one to a data set supplied by the caller. Both forms keep
 * pointers to the caller's data sets without owning them.
 */
#include "invoicing/reszszamla.h"

#include "costing/engine/gyekdata_munkacalc.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QRegularExpressionValidator>

#include <cmath>
#include <memory>

#include "platform/core/utf8.h"

namespace {

using TervixRovid::Ford;

using TervixRovid::VanSor;

// Gives 0 for a null data set, a field the data set lacks and a NULL value alike, so sums need no
// checks of their own. A misspelt field name therefore shows up as a zero amount, not as an error.
double ErtekSzam(const TDataSet* d, const char* n)
{
    const TField* f = d ? d->FindField(QString::fromLatin1(n)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

using TervixRovid::Nyit;

// The separately priced cost lines of a calculation: its own, its parts'
// and, in the flexo edition, each part's plate costs.
QString KtgSQL()
{
    // Both halves must yield the same columns in the same order, kulonar last, because the filter
    // is applied once, outside the union. "union all" keeps lines that are equal in every column;
    // a plain union would merge them.
    QString s = L("select * from (select nev, total, me, mennyiseg, ar, kulonar from munkaktg where kod = :kod"
                  " union all select tagktg.nev, tagktg.total, tagktg.me, tagktg.mennyiseg, tagktg.ar, tagktg.kulonar"
                  " from tagktg inner join tag on tagktg.kod = tag.kod where tag.munka = :kod");
    // The plate row has no kulonar column to read, so it selects true to pass the outer filter.
    // Its price adds two independent parts, each 0 unless its own flag is set: flmontir 2 at
    // montirar 500 with masol off gives 1000.
    if (TervixCommonTools::IsFlexoProgram())
        s += L(" union all select 'Klisé', 0, 'db', 1,"
               " (case when tag.techkod = 40 and tag.montir then tag.flmontir * tag.montirar else 0 end)"
               " + (case when tag.techkod = 40 and tag.masol then (tag.lemez + tag.lemezcsere)"
               " * (tag.masolar + tag.lemezar) else 0 end), true from tag where tag.munka = :kod");
    return s + L(") k where kulonar");
}

}  // namespace

namespace Reszszamla {

// Each amount is the rounded cumulative share minus what the earlier invoices already hold. With
// Netto 1000, Szamlazni 3000 and three invoices of 1000 copies, the cumulative values round to
// 333, 667 and 1000, so the rows get 333, 334 and 333 and add up to exactly 1000.
TOsszegek Reszszamla(double Q, const TAlap& Alap, const TOsszegek& Eddig)
{
    TOsszegek r;
    r.Db = std::rint(Q);
    // Percentage kept to four decimals: 1000 of 3000 gives 333333.33, rounded to 333333, then
    // 33.3333. Szamlazni is the divisor and must not be 0.
    r.Szazalek = std::rint(Q / Alap.Szamlazni * 1000000) / 10000;
    const double t = r.Szazalek + Eddig.Szazalek;
    r.Muv = std::rint(Alap.MuvFed * t / 100) - Eddig.Muv;
    r.Anyag = std::rint(t * Alap.BrAnyag / 100) - Eddig.Anyag;
    r.Alv = std::rint(t * Alap.BrAlv / 100) - Eddig.Alv;
    r.Netto = std::rint(t * Alap.Netto / 100) - Eddig.Netto;
    // The whole to invoice is unit price times full quantity; it is multiplied out before the
    // share is taken, so only the final amount is rounded.
    r.Szamlazando = std::rint(t * (Alap.Ear * Alap.Szamlazni) / 100) - Eddig.Szamlazando;
    return r;
}

// An aggregate without grouping returns one row even when no invoice matches, and coalesce turns
// its NULL sums into 0, so the first invoice of a job bag starts from zeros.
TOsszegek Osszegek(int Taska, int Kivetel)
{
    auto q = Nyit(L("select coalesce(sum(muv), 0) as muv, coalesce(sum(anyag), 0) as anyag, coalesce(sum(alv), 0) as alv,"
                    " coalesce(sum(netto), 0) as netto, coalesce(sum(szamlazando), 0) as szamlazando,"
                    " coalesce(sum(db), 0) as db, coalesce(sum(szazalek), 0) as szazalek"
                    " from reszszamla where taska = :t and kod <> :k"),
                  {{L("t"), Taska}, {L("k"), Kivetel}});
    // Filled by position, so the order must follow the members of TOsszegek. As they are all
    // double, a swapped pair would still compile.
    return {ErtekSzam(q.get(), "muv"),         ErtekSzam(q.get(), "anyag"), ErtekSzam(q.get(), "alv"),      ErtekSzam(q.get(), "netto"),
            ErtekSzam(q.get(), "szamlazando"), ErtekSzam(q.get(), "db"),    ErtekSzam(q.get(), "szazalek")};
}

// The form reads Taska for as long as it is open, so the data set must stay alive and on the same
// row until ShowModal returns. The form itself is freed on leaving the function.
void ReszszamlakMegnyitas(TDataSet* Taska)
{
    std::unique_ptr<TReszszamlaForm, TFormDeleter> f(CreateForm<TReszszamlaForm>(nullptr));
    f->Megnyitas(Taska);
    f->ShowModal();
}

// Runs the same SQL that fills the list of TSzamlazandoKtgForm, so the answer agrees with what
// that form would show.
bool VanKulonArasTetel(int MunkaKod)
{
    return !Nyit(KtgSQL(), {{L("kod"), MunkaKod}})->IsEmpty();
}

// The form is created and its query opened even if it is never shown, because the row count
// decides whether to ask. Without Kerdez it is shown even when the list is empty.
void SzamlazandoKtgMegnyitas(TDataSet* Taska, TDataSet* Szamla, int MunkaKod, bool Kerdez)
{
    std::unique_ptr<TSzamlazandoKtgForm, TFormDeleter> f(CreateForm<TSzamlazandoKtgForm>(nullptr));
    f->FTaska = Taska;
    f->FSzamla = Szamla;
    const int n = f->Megnyitas(MunkaKod);
    // The count is tested first, so a calculation without such lines raises no question. Answering
    // yes means the list is already filled, and the form is skipped.
    if (Kerdez
        && (n == 0
            || frmTervixMsgDialog::TervixQuestion(Ford("A kalkuláció külön áras tételeket is tartalmaz. Feltöltötte a "
                                                       "számlázandó tételek listáját?"))))
        return;
    f->ShowModal();
}

}  // namespace Reszszamla

// The modal results set here are what Szerkesztes tests: only mrOk leads to a stored row.
TUjReszForm::TUjReszForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // Digits, decimal marks and erasing only.
    edDb->setValidator(new QRegularExpressionValidator(QRegularExpression(L("[0-9.,]*")), edDb));
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TUjReszForm::~TUjReszForm() = default;

TReszszamlaForm::TReszszamlaForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Reszek = CreateTervixQuery(this, L("select * from reszszamla where taska = :taska order by kod"), true, L("kod"),
                               L("reszszamla_kod_seq"));
    Reszek->setObjectName(L("Reszek"));
    Reszek->SetUpdatingTable(L("reszszamla"));
    Reszek->AddAllFields();
    Reszek->AddCalcField(L("total"), DefaultFieldClass(ftFloat), 0);
    Reszek->AddCalcField(L("arelteres"), DefaultFieldClass(ftFloat), 0);
    // total leaves out netto, which is a separate figure. With muv 300, anyag 500, alv 200 and
    // szamlazando 1200, total is 1000 and arelteres 200.
    Reszek->OnCalcFields = [](TDataSet* d) {
        const double t = ErtekSzam(d, "muv") + ErtekSzam(d, "anyag") + ErtekSzam(d, "alv");
        d->FieldByName(L("total"))->SetAsFloat(t);
        d->FieldByName(L("arelteres"))->SetAsFloat(ErtekSzam(d, "szamlazando") - t);
    };
    dsReszek = new TDataSource(this);
    dsReszek->SetDataSet(Reszek);
    // A job bag may have several calculations; the one with the lowest kod supplies the costs to
    // be shared out.
    Munka = CreateTervixQuery(this, L("select * from munka where taska = :taska order by kod limit 1"));
    Munka->setObjectName(L("Munka"));
    // Szerkesztes reads its cost bases from this query through ErtekSzam, where a field that is
    // not there would silently count as 0.
    GyekDataModule::AddMunkaOszlopokEsMezok(Munka, Munka);
    setupUi(this);
    const QString f = L("# ### ###");
    // Needs gReszek from setupUi and the data source made before it; the total and arelteres
    // columns show the calculated fields added above.
    tvReszek = CreateGridView(gReszek, L("tvReszek"), dsReszek,
                              {{"kelt", Ford("Kelt")},
                               {"szazalek", Ford("%")},
                               {"netto", Ford("Önköltség"), {}, 0, true, true, f},
                               {"muv", Ford("Művelet"), {}, 0, true, true, f},
                               {"anyag", Ford("Anyag"), {}, 0, true, true, f},
                               {"alv", Ford("Alv."), {}, 0, true, true, f},
                               {"total", Ford("Összesen"), {}, 0, true, true, f},
                               {"arelteres", Ford("Áreltérés"), {}, 0, true, true, f},
                               {"szamlazando", Ford("Számlázandó"), {}, 0, true, true, f},
                               {"db", Ford("Pld")}},
                              {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = L("kod")});
    // The note has no grid column, so it follows the current row here and is cleared when the list
    // has no row.
    Reszek->AfterScroll = [this](TDataSet* d) {
        Megjegyzes->setText(VanSor(d) ? d->FieldByName(L("megjegyzes"))->AsString() : QString());
    };
    connect(btnUj, &QPushButton::clicked, this, [this] { UjClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    btnKilepes->SetModalResult(mrCancel);
}

TReszszamlaForm::~TReszszamlaForm() = default;

// Without a current job bag both queries are opened with key 0 instead of keeping the rows of an
// earlier one. The pointer is kept for the later edits.
void TReszszamlaForm::Megnyitas(TDataSet* Taska)
{
    FTaska = Taska;
    TervixQuery::ReopenByParam(Munka, L("taska"), VanSor(Taska) ? Taska->FieldByName(L("szam"))->AsInteger() : 0, true);
    TervixQuery::ReopenByParam(Reszek, L("taska"), VanSor(Taska) ? Taska->FieldByName(L("szam"))->AsInteger() : 0, true);
    KalkErtekek();
}

// Sums from the table with a query of its own, not from the rows loaded in Reszek, so it sees
// posted rows only.
void TReszszamlaForm::KalkErtekek()
{
    Futo = Reszszamla::Osszegek(VanSor(FTaska) ? FTaska->FieldByName(L("szam"))->AsInteger() : 0);
}

// Nothing is written until the dialog is accepted and the quantity parsed; each earlier exit
// returns false and leaves the data set out of edit state.
bool TReszszamlaForm::Szerkesztes(bool Uj)
{
    if (!VanSor(FTaska))
        return false;
    std::unique_ptr<TUjReszForm, TFormDeleter> d(CreateForm<TUjReszForm>(nullptr));
    // Shows the copies of all stored invoices; when a row is being changed, its own old quantity
    // is included.
    d->edEddig->setText(TervixUtils::EzresTagoltEgesz(Futo.Db));
    d->deKelt->SetDate(QDate::currentDate());
    if (!Uj) {
        d->deKelt->SetDate(DateTimeToQDate(Reszek->FieldByName(L("kelt"))->AsDateTime()));
        d->edDb->setText(Reszek->FieldByName(L("db"))->AsString());
        d->edMegjegyzes->setText(Reszek->FieldByName(L("megjegyzes"))->AsString());
    }
    if (d->ShowModal() != mrOk || d->edDb->text().trimmed().isEmpty())
        return false;
    double q = 0;
    // The validator limits the characters, not their order, so a text such as "1.2.3" can still
    // arrive here and is dropped.
    if (!TryStrToFloat(d->edDb->text().trimmed(), q))
        return false;
    const int szam = FTaska->FieldByName(L("szam"))->AsInteger();
    Reszszamla::TAlap a;
    a.Szamlazni = ErtekSzam(FTaska, "szamlazni");
    a.Ear = ErtekSzam(FTaska, "ear");
    a.MuvFed = ErtekSzam(Munka, "MuvFed");
    a.BrAnyag = ErtekSzam(Munka, "branyag");
    a.BrAlv = ErtekSzam(Munka, "BrAlv");
    a.Netto = ErtekSzam(Munka, "netto");
    // A changed row is recomputed as the last one after all the others.
    const Reszszamla::TOsszegek eddig =
        Uj ? Futo : Reszszamla::Osszegek(szam, Reszek->FieldByName(L("kod"))->AsInteger());
    // Example of a change: two rows hold 33.3333 percent each, with netto 333 and 334 of 1000.
    // Setting the first to 500 of 3000 copies takes the other row as base: 16.6667 + 33.3333 = 50
    // percent, so netto becomes 500 - 334 = 166. The other row is not touched.
    const Reszszamla::TOsszegek r = Reszszamla::Reszszamla(q, a, eddig);
    if (Uj)
        Reszek->Append();
    else
        Reszek->Edit();
    Reszek->FieldByName(L("db"))->SetAsInteger(int(r.Db));
    Reszek->FieldByName(L("taska"))->SetAsInteger(szam);
    Reszek->FieldByName(L("szazalek"))->SetAsFloat(r.Szazalek);
    Reszek->FieldByName(L("muv"))->SetAsFloat(r.Muv);
    Reszek->FieldByName(L("anyag"))->SetAsFloat(r.Anyag);
    Reszek->FieldByName(L("alv"))->SetAsFloat(r.Alv);
    Reszek->FieldByName(L("netto"))->SetAsFloat(r.Netto);
    Reszek->FieldByName(L("szamlazando"))->SetAsFloat(r.Szamlazando);
    // The unit price used is stored with the row, next to the amounts computed from it.
    Reszek->FieldByName(L("ear"))->SetAsFloat(a.Ear);
    Reszek->FieldByName(L("kelt"))->SetAsDateTime(QDateToDateTime(d->deKelt->Date()));
    Reszek->FieldByName(L("megjegyzes"))->SetAsString(d->edMegjegyzes->text());
    // Has to come before KalkErtekek, which reads the sums back from the table.
    Reszek->Post();
    KalkErtekek();
    return true;
}

void TReszszamlaForm::UjClick()
{
    if (!VanSor(FTaska))
        return;
    // The full quantity is the divisor of the percentage, so a new invoice is refused while it is
    // 0 or not filled in.
    if (ErtekSzam(FTaska, "szamlazni") == 0) {
        frmTervixMsgDialog::TervixShowMessage(Ford("A számlázandó mennyiség nincs kitöltve!"));
        return;
    }
    Szerkesztes(true);
}

void TReszszamlaForm::ModositasClick()
{
    if (VanSor(Reszek))
        Szerkesztes(false);
}

// The remaining rows keep their amounts. The next new invoice is measured against the reduced sums
// and so takes up the rounding differences.
void TReszszamlaForm::TorlesClick()
{
    if (VanSor(Reszek) && TervixUtils::SorTorlesKerdessel(Reszek))
        KalkErtekek();
}

TSzamlazandoKtgForm::TSzamlazandoKtgForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Ktg = CreateTervixQuery(this, KtgSQL());
    Ktg->setObjectName(L("Ktg"));
    dsKtg = new TDataSource(this);
    dsKtg->SetDataSet(Ktg);
    setupUi(this);
    tvKtg = CreateGridView(gKtg, L("tvKtg"), dsKtg,
                           {{"nev", Ford("Megnevezés")},
                            {"mennyiseg", Ford("Mennyiség"), {}, 0, true, false, L(",0.####")},
                            {"ar", Ford("Egységár"), {}, 0, true, false, L(",0.00")}},
                           {.ReadOnly = true, .CellSelect = false});
    connect(btnListara, &QPushButton::clicked, this, [this] { SzamlazandoListaraClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TSzamlazandoKtgForm::~TSzamlazandoKtgForm() = default;

// The count is what SzamlazandoKtgMegnyitas uses to decide whether to ask.
int TSzamlazandoKtgForm::Megnyitas(int MunkaKod)
{
    TervixQuery::ReopenByParam(Ktg, L("kod"), MunkaKod, true);
    return Ktg->RecordCount();
}

// Copies the current line only, as one new row per click.
void TSzamlazandoKtgForm::SzamlazandoListaraClick()
{
    if (!VanSor(Ktg) || !VanSor(FTaska) || !FSzamla)
        return;
    // The caller's data set is not opened here; Append needs it to be active already.
    if (!FSzamla->Active())
        return;
    FSzamla->Append();
    // Writes only the fields that the target has, so data sets with fewer columns can be passed
    // in; a missing one is skipped silently.
    const auto ir = [this](const char* n, const QVariant& v) {
        if (TField* f = FSzamla->FindField(QString::fromLatin1(n)))
            f->SetValue(v);
    };
    // The line supplies name, unit, quantity and price; tariff code, VAT and the fee fields come
    // from the job bag, as KtgSQL does not select them. netto receives the price per unit.
    ir("taska", FTaska->FieldByName(L("szam"))->AsInteger());
    ir("nev", Ktg->FieldByName(L("nev"))->AsString());
    ir("me", Ktg->FieldByName(L("me"))->AsString());
    ir("vtsz", FTaska->FieldByName(L("vtsz"))->AsString());
    ir("afa", ErtekSzam(FTaska, "afa"));
    ir("db", ErtekSzam(Ktg, "mennyiseg"));
    ir("netto", ErtekSzam(Ktg, "ar"));
    ir("termekdij", FTaska->FieldByName(L("termekdij"))->Value());
    ir("tdar", ErtekSzam(FTaska, "td"));
    FSzamla->Post();
}
