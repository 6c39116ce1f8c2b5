/*
 * Compares planned and actual figures of printed job parts, one grid row per part, either for one
 * job bag or for those worked on in a period. btnStartClick passes the filters to the query built
 * by TagStatSQL, which sums the worksheet items of each part. For each row OnCalcFields copies the
 * sums into a TAdatok, lets Szamitas derive the rates and writes them to the calculated fields.
 * Szamitas touches neither database nor form. Moving to another row refreshes the detail text
 * through Reszletek.
 */
#include "jobbag/tagstat.h"

#include "framework/nyomdaprofil.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobbag/taginfo.h"
#include "partners/mlinfo.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include "platform/core/utf8.h"

namespace {

// Cuts to two decimals instead of rounding: 12.349 becomes 12.34.
double Ket(double x) { return double(TervixUtils::BiztonsagosTrunc(x * 100)) / 100; }
double Fel(double x) { return double(TervixUtils::FelfeleKerekit(x)); }

// OnCalcFields writes to every field named here, so a new calculated value needs its name in this
// list as well as its own put call.
const char* const Szamitottak[] = {"tipusnev", "kalkbeigido", "kalknyomasido", "mr", "nyomnetto", "rr", "iv6", "iv7",
                                   "hoz1", "hoz2", "goodimpr", "nyomni", "bruttokg"};

}  // namespace

namespace TagStat {

// A rate whose divisor is not above 0 is left unassigned, and the grid cell then stays empty. The
// factors of 60 convert between the hours used in the rates and the minutes of the worksheets.
TSzamitott Szamitas(const TAdatok& a)
{
    TSzamitott s;
    if (a.gepBeigido > 0)
        s.kalkbeigido = Ket(a.lemez * a.gepBeigido * 60);
    if (a.gepNyomasido > 0)
        s.kalknyomasido = Ket(a.ford / a.gepNyomasido * 60);
    if (a.beignetto > 0)
        s.mr = Ket(a.beigido / 60 / a.beignetto);
    // The good sheets of the second pass count when there was one, otherwise those of the first.
    // The speed below divides this figure, so it has to be set first: 8000 sheets in 120 minutes
    // give 8000 / 2 = 4000.
    s.nyomnetto = a.iv4 > 0 ? a.iv4 : a.iv2;
    if (a.nyomido > 0)
        s.rr = Ket(s.nyomnetto / (a.nyomido / 60));
    // Paper used is the good sheets of the first pass plus its setup and run waste: 1000 + 40 + 50
    // = 1090.
    s.iv6 = Fel(a.iv2 + a.iv1A + a.iv3);
    if (a.iv4 > 0)
        s.iv7 = Fel(a.iv2 - a.iv1B - a.iv5);
    if (a.iv2 > 0)
        s.hoz1 = a.iv3 / a.iv2 * 100;
    if (a.iv4 > 0)
        s.hoz2 = a.iv5 / a.iv4 * 100;
    // With fewer net sheets than impressions the allowance counts twice: niv 1000, ford 2000 and
    // khozalek 50 give 2 * 50 + 2000 = 2100. With niv and ford both 1000 the result is 1050.
    s.goodimpr = (a.niv < a.ford ? 2 : 1) * Fel(a.khozalek) + a.ford;
    s.nyomni = a.niv + a.khozalek;
    // Millimetres become metres and grams become kilograms: 1000 sheets of 700 x 1000 mm at 100 g
    // give 0.7 * 1000 * 1 * 0.1 = 70 kg. The factor 100 inside and the division outside keep two
    // decimals.
    s.bruttokg = Fel(a.vagottx / 1000 * a.nyombrutto * a.vagotty / 1000 * a.papirsuly / 1000 * 100) / 100;
    return s;
}

// Category 1 supplies the setup sums and category 2 the printing sums; m.papir separates the first
// pass (iv1a, iv2, iv3) from the second (iv1b, iv4, iv5). With :csakegytaska the dates and the
// state are ignored. Otherwise a job bag qualifies through at least one worksheet item dated from
// :tol to :ig, both included, and the sums then cover its items from outside the period too.
QString TagStatSQL(bool Koltseghely)
{
    QString sql = L(
        "select tag.kod as tagkod, taska.szam, taska.taskaszam, taska.rendszam, taska.cim, taska.koltseghely_nev,"
        " partner.company as partnernev, munka.kod as munkakod, munka.pld, tag.tipus, tag.sorszam, tag.meretx,"
        " tag.merety, tag.papirnev, tag.papirsuly, tag.vagottx, tag.vagotty, tag.szin1, tag.szin2, tag.niv, tag.biv,"
        " tag.beighoz, tag.lemez, tag.ford, tag.khozalek, tag.nhozalek, tag.megj, gep.nev as gepnev,"
        " gep.beigido as gepbeigido, gep.nyomasido as gepnyomasido, allapot.nev as allapotnev,\n"
        " sum(case when m.kateg=1 then t.ora else 0 end) as beigido,\n"
        " sum(case when m.kateg=1 then 1 else 0 end) as beignetto,\n"
        " sum(case when m.kateg=1 then t.brutto else 0 end) as beigbrutto,\n"
        " sum(case when m.kateg=2 then t.ora else 0 end) as nyomido,\n"
        " sum(case when m.kateg=2 and not m.papir then t.netto else 0 end) as nyomnetto2,\n"
        " sum(case when m.kateg=2 and m.papir then t.netto+t.brutto else 0 end) as nyombrutto,\n"
        " sum(case when m.kateg=2 then t.netto+t.brutto else 0 end) as tenyfordulat,\n"
        " sum(case when m.kateg=2 then t.brutto else 0 end) as tenyselejt,\n"
        " sum(case when m.kateg=1 and m.papir then t.brutto else 0 end) as iv1a,\n"
        " sum(case when m.kateg=1 and not m.papir then t.brutto else 0 end) as iv1b,\n"
        " sum(case when m.kateg=2 and m.papir then t.netto else 0 end) as iv2,\n"
        " sum(case when m.kateg=2 and m.papir then t.brutto else 0 end) as iv3,\n"
        " sum(case when m.kateg=2 and not m.papir then t.netto else 0 end) as iv4,\n"
        " sum(case when m.kateg=2 and not m.papir then t.brutto else 0 end) as iv5\n"
        "from taska\n"
        "inner join tetel t on taska.taskaszam=t.taska and t.tag>0\n"
        "inner join tag on tag.kod=t.tag\n"
        "inner join munka on munka.kod=tag.munka\n"
        "inner join mmuvelet m on m.kod=t.muvelet and m.muvelet=2\n"
        "left join partner on partner.code=taska.partner\n"
        "left join gep on gep.kod=tag.gep\n"
        "left join allapot on allapot.kod=taska.allapot\n"
        "where (:csakegytaska and taska.taskaszam=:tsz)\n"
        " or (not :csakegytaska and (:mindentaska or taska.allapot=99) and exists (select 1 from tetel t2"
        " inner join munkalap ml on ml.szam=t2.szam where t2.taska=taska.taskaszam"
        " and ml.datum between :tol and :ig))\n"
        "group by\n"
        "-- VJB GROUP BY --\n"
        " tag.kod, taska.szam, munka.kod, partner.company, gep.nev, allapot.nev, gep.beigido, gep.nyomasido\n"
        "order by taska.taskaszam, tag.sorszam");
    // The marker is a valid SQL comment, so the query also runs when it is left in. The replaced
    // text includes the line break and must match the query letter for letter, or the extra
    // grouping column is not inserted.
    if (Koltseghely)
        sql.replace(L("-- VJB GROUP BY --\n"), L(" taska.koltseghely_nev, "));
    return sql;
}

// An empty number leaves the single job bag filter off, so the first run uses the constructor's
// defaults: yesterday, and only job bags in state 99. The query runs before the window appears.
void TagStatMegnyitas(const QString& Taskaszam)
{
    std::unique_ptr<TTagStatForm> f(CreateForm<TTagStatForm>(nullptr));
    f->eTaska->setText(Taskaszam);
    f->cbTaska->setChecked(!Taskaszam.isEmpty());
    f->btnStartClick();
    f->ShowModal();
}

}  // namespace TagStat

TTagStatForm::TTagStatForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Decides both the grouping of the query and whether the cost centre column can be chosen in
    // the grid.
    const bool kh = TNyomdaProfil::Aktualis().Csalad238();
    TagSQL = CreateTervixQuery(this, TagStat::TagStatSQL(kh));
    TagSQL->AddAllFields();
    // The string_view matters: comparing n with a plain literal would compare addresses, not text.
    // The type name is a text field of width 60, the other fields are numbers.
    for (const char* n : Szamitottak)
        TagSQL->AddCalcField(L(n), n == std::string_view("tipusnev") ? DefaultFieldClass(ftWideString)
                                                                       : DefaultFieldClass(ftFloat),
                             n == std::string_view("tipusnev") ? 60 : 0);
    for (const char* n : {"hoz1", "hoz2"})
        static_cast<TNumericField*>(TagSQL->FieldByName(L(n)))->SetDisplayFormat(L("##.00 %"));
    // Runs per row and reads only columns of the query, so no calculated field depends on another
    // one being filled earlier.
    TagSQL->OnCalcFields = [](TDataSet* d) {
        auto v = [d](const char* n) { return d->FieldByName(L(n))->AsFloat(); };
        TagStat::TAdatok a;
        a.lemez = v("lemez");
        a.gepBeigido = v("gepbeigido");
        a.ford = v("ford");
        a.gepNyomasido = v("gepnyomasido");
        a.beigido = v("beigido");
        a.beignetto = v("beignetto");
        a.nyomido = v("nyomido");
        a.iv1A = v("iv1a");
        a.iv1B = v("iv1b");
        a.iv2 = v("iv2");
        a.iv3 = v("iv3");
        a.iv4 = v("iv4");
        a.iv5 = v("iv5");
        a.niv = v("niv");
        a.khozalek = v("khozalek");
        a.vagottx = v("vagottx");
        a.vagotty = v("vagotty");
        a.papirsuly = v("papirsuly");
        a.nyombrutto = v("nyombrutto");
        const TagStat::TSzamitott s = TagStat::Szamitas(a);
        QString tipus;
        if (GuiAdatmodul)
            GuiAdatmodul->TagTipusLeiras(d, tipus);
        d->FieldByName(L("tipusnev"))->SetAsString(tipus + L(" ") + d->FieldByName(L("sorszam"))->AsString());
        auto put = [d](const char* n, const QVariant& x) {
            // An unassigned rate is skipped, which keeps "no basis" apart from a real 0.
            if (x.isValid())
                d->FieldByName(L(n))->SetAsFloat(x.toDouble());
        };
        put("kalkbeigido", s.kalkbeigido);
        put("kalknyomasido", s.kalknyomasido);
        put("mr", s.mr);
        put("rr", s.rr);
        put("iv7", s.iv7);
        put("hoz1", s.hoz1);
        put("hoz2", s.hoz2);
        put("nyomnetto", s.nyomnetto);
        put("iv6", s.iv6);
        put("goodimpr", s.goodimpr);
        put("nyomni", s.nyomni);
        put("bruttokg", s.bruttokg);
    };
    TagSource = new TDataSource(this);
    TagSource->setObjectName(L("TagSource"));
    TagSource->SetDataSet(TagSQL);
    setupUi(this);
    const QDate tegnap = QDate::currentDate().addDays(-1);
    dTol->setDate(tegnap);
    dIg->setDate(tegnap);
    cbKesz->setChecked(true);
    const TGridColumns cxGrid1DBTableView1Oszlopok = {
        {"taskaszam", "Job#"},
        {"rendszam", "Prod.code"},
        {"partnernev", "Customer"},
        {"cim", "Title"},
        {"tipusnev", "Sheet"},
        {"meretx", "Size X"},
        {"merety", "Size Y"},
        {"pld", "Quantity"},
        {"papirnev", "Material"},
        {"papirsuly", "Material gsm"},
        {"vagottx", "Mat. Size X"},
        {"vagotty", "Mat. Size Y"},
        {"gepnev", "Printing Cat."},
        {"szin1", "Color 1"},
        {"szin2", "Color 2"},
        {"niv", "Net Sheets"},
        {"biv", "Allocated sheets"},
        {"beighoz", "Calc. MR sheets"},
        {"beigbrutto", "Act. MR sheets"},
        {"kalkbeigido", "Calc. MR time"},
        {"beigido", "Act. MR time"},
        {"mr", "Ach. MR"},
        {"goodimpr", "Calc. Good impr."},
        {"tenyfordulat", "Act. Good impr."},
        {"kalknyomasido", "Calc. Printing time"},
        {"nyomido", "Act. Printing time"},
        {"nyomni", "Pass to Bindery"},
        {"nyomnetto", "Act. Good run sheets"},
        {"tenyselejt", "Act. Run-waste"},
        {"nyombrutto", "Act SUM sheets"},
        {"bruttokg", "Act Kg"},
        {"rr", "Ach. RR"},
        {"beignetto", "MR count"},
        {"allapotnev", "Status"},
        {"koltseghely_nev", "Költséghely név"},
    };
    cxGrid1DBTableView1 = CreateGridView(cxGrid1, L("cxGrid1DBTableView1"), TagSource, cxGrid1DBTableView1Oszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("tagkod"), .ColumnPrefix = QStringLiteral("col_")});
    if (TcxGridDBColumn* c = cxGrid1DBTableView1->GetColumnByFieldName(L("koltseghely_nev"))) {
        // Hidden at first for everyone; only in profiles with kh can the user bring the column in.
        c->SetVisible(false);
        c->SetVisibleForCustomization(kh);
    }
    kxdevextools::SetGridViewReadOnly(cxGrid1DBTableView1);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    // Set after setupUi, because Reszletek writes to the label lReszletek.
    TagSQL->AfterScroll = [this](TDataSet*) { Reszletek(); };
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnExport, &QPushButton::clicked, this, [this] {
        QString nev;
        TervixUtils::ExportHTMLFajlba(TagSQL, true, nev);
    });
    connect(btnTaska, &QPushButton::clicked, this, [this] {
        if (TagSQL->Active() && !TagSQL->IsEmpty() && GuiAdatmodul)
            GuiAdatmodul->TaskakepMutatas(TagSQL->FBN(L("taskaszam"))->AsString());
    });
    connect(btnMuveletek, &QPushButton::clicked, this, [this] {
        if (TagSQL->Active() && !TagSQL->IsEmpty())
            MLInfo::MLInfoMegnyitas(TagSQL->FBN(L("taskaszam"))->AsString(), -1);
    });
    connect(btnTagInfo, &QPushButton::clicked, this, [this] {
        // The key is tested here too, as TagInfoMegnyitas turns away only 0.
        if (TagSQL->Active() && !TagSQL->IsEmpty() && TagSQL->FBN(L("tagkod"))->AsInteger() > 0)
            TagInfo::TagInfoMegnyitas(TagSQL->FBN(L("tagkod"))->AsInteger());
    });
    btnBezaras->SetModalResult(mrCancel);
}

TTagStatForm::~TTagStatForm() = default;

// Closes the query first so that Open runs it again with the new parameters. cbKesz goes in
// reversed: ticked means mindentaska is false, which limits the period search to state 99. The job
// bag number is trimmed because the SQL compares it for equality.
void TTagStatForm::btnStartClick()
{
    TagSQL->Close();
    TagSQL->ParamByName(L("csakegytaska"))->SetAsBoolean(cbTaska->isChecked());
    TagSQL->ParamByName(L("tsz"))->SetAsString(eTaska->text().trimmed());
    TagSQL->ParamByName(L("mindentaska"))->SetAsBoolean(!cbKesz->isChecked());
    TagSQL->ParamByName(L("tol"))->SetAsDate(QDateTimeToDateTime(dTol->date().startOfDay()));
    TagSQL->ParamByName(L("ig"))->SetAsDate(QDateTimeToDateTime(dIg->date().startOfDay()));
    TagSQL->Open();
    // Called directly as well, so that the old details are cleared when the new result is empty.
    Reszletek();
}

// Writes the sums of both passes for the current row, the first pass on the first line and the
// second on the next. Without a row the label is emptied, so no figures of an earlier query
// remain.
void TTagStatForm::Reszletek()
{
    if (!TagSQL->Active() || TagSQL->IsEmpty()) {
        lReszletek->clear();
        return;
    }
    auto s = [this](const char* n) { return TagSQL->FBN(L(n))->AsString(); };
    // the rates in their display format, with the percent sign
    auto h = [this](const char* n) { return TagSQL->FBN(L(n))->DisplayText(); };
    lReszletek->setText(L("1. menet beig. hoz.: ") + s("iv1a") + L("   1. menet jó: ") + s("iv2")
                        + L("   1. menet hoz.: ") + s("iv3") + L(" (") + h("hoz1") + L(")")
                        + L("   Felhasznált papír: ") + s("iv6") + L("\n2. menet beig. hoz.: ") + s("iv1b")
                        + L("   2. menet jó: ") + s("iv4") + L("   2. menet hoz.: ") + s("iv5") + L(" (") + h("hoz2")
                        + L(")") + L("   Eltérés: ") + s("iv7"));
}
