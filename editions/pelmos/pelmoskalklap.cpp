/*
 * Breaks a calculation's cost down into sheet rows and shows them grouped in a modal grid window.
 * PelmosKalklapMegnyitas drives the flow: it copies the figures of the current row, queries the
 * parts and the freight sums by the calculation's code, and hands all three to the form. The
 * namespace function Feltoltes is pure arithmetic on those structs, while the form's method of the
 * same name stores its rows in the in-memory table behind the grid. Cost figures are rounded to
 * whole numbers before margins, discounts and the rate are applied, so moving a rounding step
 * changes the amounts.
 */
#include "editions/pelmos/pelmoskalklap.h"

#include "base/kxsystools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <cmath>
#include <memory>

namespace PelmosKalklap {

namespace {

// A missing or null field reads as 0, so a row set lacking one of the figures still gives a sheet.
// A mistyped field name therefore also shows up only as a 0.
double F(const TDataSet* d, const char* Nev)
{
    TField* f = d->FindField(QLatin1String(Nev));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// Whole numbers as the sheet reads them (halves to even).
double W(double X)
{
    // 2.5 becomes 2 and 3.5 becomes 4 in the default rounding mode; std::round would turn 2.5 into
    // 3 and shift the amounts.
    return std::nearbyint(X);
}

double Oszt(double A, double B)
{
    return kxsystools::SafeDiv(A, B);
}

// Margin m and discount s: (m + 100) / 100 x (s + 100) / 100.
double Szorzo(double m, double s)
{
    // m = 20 and s = -5 give 1.2 x 0.95 = 1.14. A discount that lowers the price is thus a
    // negative s, and two zeros leave the amount unchanged.
    return (m + 100) / 100 * (s + 100) / 100;
}

}  // namespace

TMunka MunkaAdatok(const TDataSet* Munka)
{
    TMunka m;
    m.Kod = int(F(Munka, "kod"));
    m.Pld = F(Munka, "pld");
    m.Arfolyam = F(Munka, "arfolyam");
    m.Fedezet = F(Munka, "fedezet");
    m.AFedezet = F(Munka, "afedezet");
    m.FedAlv = F(Munka, "fedalv");
    m.ScoMuv = F(Munka, "sco_muv");
    m.ScoAnyag = F(Munka, "sco_anyag");
    m.ScoAlv = F(Munka, "sco_alv");
    m.Egyeb = F(Munka, "egyeb");
    m.Koteszet = F(Munka, "koteszet");
    m.FixKot = F(Munka, "fixkot");
    m.MutacioKtg = F(Munka, "mutacioktg");
    m.Alvall = F(Munka, "alvall");
    m.FixAlv = F(Munka, "fixalv");
    return m;
}

// Left joins keep the parts that have no machine, levezetes or type. With papirx 1000, papiry 700
// and papirsuly 100 a sheet weighs 1 x 0.7 x 0.1 = 0.07 kg, so beighoz 500 gives 35 kg fixed; the
// rest of biv gives the variable kilograms.
std::vector<TTag> Tagok(int Kod)
{
    // The forms as a numeric quotient: 20 pages on 16 give 2 forms.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr,
        QStringLiteral(
            "select tag.kod, tag.tipusnev, tag.megj, tagtip.nev as tipnev, tag.papirnev, tag.papirsuly,"
            " coalesce(gep.nev, '') as gepnev, coalesce(levezetes.nev, '') as levnev,"
            " case when tag.maxoldal > 0 then ceiling(tag.oldal::numeric / tag.maxoldal) else 0 end as forma,"
            " tag.fixnyomas, tag.nyomas - tag.fixnyomas + tag.elokeszit as nyomas,"
            " (tag.papirx/1000) * (tag.papiry/1000) * (tag.papirsuly/1000) * tag.beighoz as fixkg,"
            " (tag.papirx/1000) * (tag.papiry/1000) * (tag.papirsuly/1000) * (tag.biv - tag.beighoz) as valtozokg,"
            " tag.papirar"
            " from tag left join gep on gep.kod = tag.gep left join levezetes on levezetes.kod = tag.levezetes"
            " left join tagtip on tagtip.kod = tag.tipus"
            " where tag.munka = :munka order by tag.kod")));
    q->ParamByName(QStringLiteral("munka"))->SetAsInteger(Kod);
    q->Open();
    std::vector<TTag> r;
    for (; !q->Eof(); q->Next()) {
        auto s = [&](const char* n) { return q->FieldByName(QLatin1String(n))->AsString(); };
        auto f = [&](const char* n) { return q->FieldByName(QLatin1String(n))->AsFloat(); };
        TTag t;
        t.Nev = s("tipusnev");
        // The name falls back to the remark megj, then to the type's name, but a type named Nincs
        // gives an empty name.
        if (t.Nev.isEmpty())
            t.Nev = !s("megj").isEmpty() ? s("megj") : s("tipnev") == QStringLiteral("Nincs") ? QString() : s("tipnev");
        t.Forma = W(f("forma"));
        t.FixNyomas = W(f("fixnyomas"));
        t.Nyomas = W(f("nyomas"));
        // The kilograms are read as whole numbers, as the sheet always did.
        t.FixKg = W(f("fixkg"));
        t.ValtozoKg = W(f("valtozokg"));
        // Prices start from the unrounded kilograms: 2.4 kg at papirar 1500 is 3.6 and reads as 4,
        // while the rounded 2 kg would give 3.
        t.FixKgAr = W(f("fixkg") * (f("papirar") / 1000));
        t.ValtozoKgAr = W(f("valtozokg") * (f("papirar") / 1000));
        t.NyomasSzoveg = s("gepnev") + QStringLiteral(" - ") + s("levnev");
        t.Papir = s("papirnev") + QLatin1Char(' ') + FloatToStr(f("papirsuly")) + QStringLiteral(" g/m2");
        r.push_back(t);
    }
    return r;
}

// An aggregate without grouping returns exactly one row, and coalesce turns empty sums into 0, so
// no Eof test is needed. Packages are rounded up line by line: mennyiseg 250 at perdb 100 counts
// 3. A perdb of 0 becomes null and its line drops out of the count.
TFuvar Fuvar(int Kod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select coalesce(sum(case when ktg = 150 then total end), 0) as fuvar,"
                                " coalesce(sum(case when ktg in (22, 83) then total end), 0) as csomagolas,"
                                " coalesce(sum(case when ktg in (22, 83) then ceiling(mennyiseg / nullif(perdb, 0))"
                                " end), 0) as csomagolasdb"
                                " from munkaktg where kod = :munka and muvelet = 3")));
    q->ParamByName(QStringLiteral("munka"))->SetAsInteger(Kod);
    q->Open();
    TFuvar f;
    f.Fuvar = W(q->FieldByName(QStringLiteral("fuvar"))->AsFloat());
    f.Csomagolas = W(q->FieldByName(QStringLiteral("csomagolas"))->AsFloat());
    f.CsomagolasDb = W(q->FieldByName(QStringLiteral("csomagolasdb"))->AsFloat());
    return f;
}

// Gives three rows per part (kilograms, printing cost, paper price), then the rows for the whole
// calculation. In each row Fix + Valtozo x K equals Total as long as K and the rate are not 0.
// Tipus keeps the kilogram rows apart from the money rows.
std::vector<TSor> Feltoltes(const TMunka& M, const std::vector<TTag>& Tagok, const TFuvar& Fv)
{
    // 2500 copies give K = 2.5, so 500 variable kilograms show as 200 per thousand.
    const double K = M.Pld / 1000;
    const double R = M.Arfolyam;
    std::vector<TSor> r;
    const QString paper = QStringLiteral("Paper"), cost = QStringLiteral("Cost");
    for (const TTag& t : Tagok) {
        r.push_back({t.Nev, {}, {}, t.FixKg, Oszt(t.ValtozoKg, K), t.FixKg + t.ValtozoKg, paper, t.NyomasSzoveg, t.Papir});
        // The two percentages are added before they are applied, so -2 and -3 act as one -5, which
        // is also the figure shown in the Sconto column.
        const double s = M.Egyeb + M.ScoMuv;
        const double sz = Szorzo(M.Fedezet, s);
        r.push_back({t.Nev, t.Forma, s, Oszt(t.FixNyomas * sz, R), Oszt(Oszt(t.Nyomas, K) * sz, R),
                     Oszt((t.FixNyomas + t.Nyomas) * sz, R), cost, t.NyomasSzoveg, t.Papir});
        const double sa = M.Egyeb + M.ScoAnyag;
        const double sza = Szorzo(M.AFedezet, sa);
        r.push_back({t.Nev + QStringLiteral(" - paper"), {}, sa, t.FixKgAr * sza, Oszt(t.ValtozoKgAr, K) * sza,
                     (t.FixKgAr + t.ValtozoKgAr) * sza, cost, {}, {}});
    }
    const double koteszet = W(M.Koteszet), fixkot = W(M.FixKot), mut = W(M.MutacioKtg), alvall = W(M.Alvall),
                 fixalv = W(M.FixAlv);
    // Packing and freight have rows of their own further down, so they come off the binding cost
    // here or they would count twice. 1000 less 150 and 50 gives U = 800; with fixkot 200 and K =
    // 2 the variable part is 300 before margin and rate.
    const double U = koteszet - Fv.Csomagolas - Fv.Fuvar;
    const double s = M.Egyeb + M.ScoMuv;
    const double sz = Szorzo(M.Fedezet, s);
    // Of the rows for the whole calculation this is the one that can be missing. The cost is
    // one-off, so the variable part is 0 and the total equals the fixed part.
    if (mut > 0) {
        const double fix = Oszt(mut * sz, R);
        r.push_back({QStringLiteral("Mutation"), {}, s, fix, 0, fix, cost, {}, {}});
    }
    r.push_back({QStringLiteral("Binding"), {}, s, Oszt(fixkot * sz, R), Oszt(Oszt(U - fixkot, K) * sz, R),
                 Oszt(U * sz, R), cost, {}, {}});
    {
        const double total = Oszt(Fv.Csomagolas * sz, R);
        r.push_back({QStringLiteral("Packaging"), Fv.CsomagolasDb, s, 0, Oszt(total, K), total, cost, {}, {}});
    }
    {
        // alvall already includes fixalv, hence the subtraction in the variable part.
        const double sv = M.Egyeb + M.ScoAlv;
        const double szv = Szorzo(M.FedAlv, sv);
        r.push_back({QStringLiteral("Cooperation"), {}, sv, Oszt(fixalv * szv, R),
                     Oszt(Oszt(alvall - fixalv, K) * szv, R), Oszt(alvall * szv, R), cost, {}, {}});
    }
    {
        const double total = Oszt(Fv.Fuvar * sz, R);
        r.push_back({QStringLiteral("Transportation"), {}, s, 0, Oszt(total, K), total, cost, {}, {}});
    }
    return r;
}

void PelmosKalklapMegnyitas(TDataSet* Munka)
{
    const TMunka m = MunkaAdatok(Munka);
    std::unique_ptr<TPelmosKalklapForm> f(CreateForm<TPelmosKalklapForm>(nullptr));
    f->Feltoltes(m, Tagok(m.Kod), Fuvar(m.Kod));
    f->ShowModal();
}

}  // namespace PelmosKalklap

// The table must exist before its numeric fields can take a display format, and setupUi must
// create cxGrid1 before the view is built on it.
TPelmosKalklapForm::TPelmosKalklapForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Eredmeny = new TClientDataSet(this);
    Eredmeny->setObjectName(QStringLiteral("Eredmeny"));
    Eredmeny->FieldDefs().Add(QStringLiteral("Nev"), ftWideString, 100);
    Eredmeny->FieldDefs().Add(QStringLiteral("db"), ftInteger);
    Eredmeny->FieldDefs().Add(QStringLiteral("sconto"), ftFloat);
    Eredmeny->FieldDefs().Add(QStringLiteral("fix"), ftFloat);
    Eredmeny->FieldDefs().Add(QStringLiteral("valtozo"), ftFloat);
    Eredmeny->FieldDefs().Add(QStringLiteral("total"), ftFloat);
    Eredmeny->FieldDefs().Add(QStringLiteral("tipus"), ftWideString, 50);
    Eredmeny->FieldDefs().Add(QStringLiteral("nyomas"), ftWideString, 500);
    Eredmeny->FieldDefs().Add(QStringLiteral("papir"), ftWideString, 500);
    Eredmeny->CreateDataSet();
    for (const char* n : {"sconto", "fix", "valtozo", "total"})
        if (auto* f = qobject_cast<TNumericField*>(Eredmeny->FieldByName(QLatin1String(n))))
            f->SetDisplayFormat(QStringLiteral(",0.000;-,0.000"));
    EredmenySource = new TDataSource(this);
    EredmenySource->setObjectName(QStringLiteral("EredmenySource"));
    EredmenySource->SetDataSet(Eredmeny);

    setupUi(this);
    const QString penz = QStringLiteral(",0.000;-,0.000");
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), EredmenySource,
                                {{"tipus", "tipus"},
                                 {"Nev", "Nev"},
                                 {"db", "#"},
                                 {"sconto", "Sconto", {}, 0, true, true, penz},
                                 {"fix", "Setup", {}, 120, true, true, penz},
                                 {"valtozo", "Variable", {}, 120, true, true, penz},
                                 {"total", "total", {}, 120, true, true, penz},
                                 {"nyomas", "Printing"},
                                 {"papir", "Paper"}},
                                {.ColumnPrefix = QStringLiteral("col_")});
    // Groups by the first column, so tipus has to stay at the head of the list above.
    TableView1->Columns(0)->SetGroupIndex(0);
    // Each group sums its own rows; over all groups the sums would add
    // kilograms of paper to money, so the sheet has no overall footer.
    auto& csoport = TableView1->DataController()->Summary().DefaultGroupSummaryItems();
    for (const char* n : {"fix", "valtozo", "total"})
        csoport.Add(QLatin1String(n), skSum, QStringLiteral("# ### ##0.000")).Position = spFooter;
    TableView1->OptionsView().SetGroupFooters(gfAlwaysVisible);
    kxdevextools::SetGridViewReadOnly(TableView1);
    ElemzoGrid1->InitFrame(cxGrid1, this, false);
    btnBezaras->SetModalResult(mrCancel);
}

TPelmosKalklapForm::~TPelmosKalklapForm() = default;

void TPelmosKalklapForm::Feltoltes(const PelmosKalklap::TMunka& M, const std::vector<PelmosKalklap::TTag>& Tagok,
                                   const PelmosKalklap::TFuvar& F)
{
    // The qualified name is needed: the member hides the namespace function that computes the
    // rows.
    Toltes(PelmosKalklap::Feltoltes(M, Tagok, F));
    TableView1->DataController()->Groups_FullExpand();
}

// Replaces whatever the table held, so the form can be filled again.
void TPelmosKalklapForm::Toltes(const std::vector<PelmosKalklap::TSor>& Sorok)
{
    TDisableControls tiltas(Eredmeny);
    Eredmeny->EmptyDataSet();
    for (const PelmosKalklap::TSor& s : Sorok) {
        Eredmeny->Append();
        Eredmeny->FieldByName(QStringLiteral("Nev"))->SetAsString(s.Nev);
        // A null count or discount leaves the field unset, which keeps it apart from a real 0.
        if (!s.Db.isNull())
            Eredmeny->FieldByName(QStringLiteral("db"))->SetAsInteger(s.Db.toInt());
        if (!s.Sconto.isNull())
            Eredmeny->FieldByName(QStringLiteral("sconto"))->SetAsFloat(s.Sconto.toDouble());
        Eredmeny->FieldByName(QStringLiteral("fix"))->SetAsFloat(s.Fix);
        Eredmeny->FieldByName(QStringLiteral("valtozo"))->SetAsFloat(s.Valtozo);
        Eredmeny->FieldByName(QStringLiteral("total"))->SetAsFloat(s.Total);
        Eredmeny->FieldByName(QStringLiteral("tipus"))->SetAsString(s.Tipus);
        Eredmeny->FieldByName(QStringLiteral("nyomas"))->SetAsString(s.Nyomas);
        Eredmeny->FieldByName(QStringLiteral("papir"))->SetAsString(s.Papir);
        Eredmeny->Post();
    }
    Eredmeny->First();
}
