/*
 * Sorts one partner's invoices into six lines by kind and by how far their hand-over has got, and
 * sets the received normal invoices against what was paid on them. NMPartnerStatisztika checks the
 * partner, stores its code in the form and calls Frissites, which the refresh button calls again
 * later. Frissites takes the lines from Statisztika, copies them into an in-memory data set for
 * the grid and works out the three totals from the last line. The order of the lines therefore
 * matters to the SQL, the names and the totals alike.
 */
#include "interfaces/nm/frm_nmpartnerstat.h"

#include "base/kxsystools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <memory>

namespace {

// Shared by the grid column and the three totals, so that they show amounts alike: at least two
// decimals, at most four.
const QString ErtekFormatum = QStringLiteral(",##0.00##");

}  // namespace

namespace NMPartnerStat {

std::vector<TSor> Statisztika(int PartnerKod)
{
    // An invoice's transfer head is its newest head of kind 1 or 3; without
    // one it was not handed over.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr,
        QStringLiteral(
            "with b as (select s.tipus, coalesce(s.afa, 0) + coalesce(s.netto, 0) as ertek, coalesce(s.fizetett, 0) as fizetett,"
            " h.szamla_tipus, coalesce(h._feladas_allapot, '') as allapot from szamfo s left join lateral"
            " (select szamla_tipus, _feladas_allapot from nm_szamla_fej f where f.szamla_fej_id = s.kod"
            " and f.szamla_tipus in (1, 3) order by f._kod desc limit 1) h on true where s.partner = :partner)"
            " select n.sor, count(b.*)::integer as db, coalesce(sum(b.ertek), 0)::float8 as ertek,"
            " coalesce(sum(b.fizetett), 0)::float8 as fizetett"
            " from (values (1), (2), (3), (4), (5), (6)) n(sor) left join b on case n.sor"
            " when 1 then b.szamla_tipus is null and b.tipus = 1"
            " when 2 then b.szamla_tipus is null and b.tipus is distinct from 1"
            " when 3 then b.szamla_tipus = 3 and b.allapot in ('', 'feladva')"
            " when 4 then b.szamla_tipus = 1 and b.allapot in ('', 'feladva')"
            " when 5 then b.szamla_tipus = 3 and b.allapot = 'fogadva'"
            " else b.szamla_tipus = 1 and b.allapot = 'fogadva' end group by n.sor order by n.sor")));
    q->ParamByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    q->Open();
    // Names are paired with rows by position, relying on the query's order by n.sor. A new line
    // needs an entry here, a number in the values list and a branch in the case, all at the same
    // place.
    static const char* const nevek[] = {"Át nem adott proforma számlák", "Át nem adott normál számlák",
                                        "Át nem vett proforma számlák",  "Át nem vett normál számlák",
                                        "Átvett proforma számlák",       "Átvett normál számlák"};
    std::vector<TSor> r;
    for (int i = 0; !q->Eof(); q->Next(), ++i)
        r.push_back({QString::fromUtf8(nevek[i]), q->FieldByName(QStringLiteral("db"))->AsInteger(),
                     q->FieldByName(QStringLiteral("ertek"))->AsFloat(), q->FieldByName(QStringLiteral("fizetett"))->AsFloat()});
    return r;
}

void NMPartnerStatisztika(int PartnerKod)
{
    // The partner is looked up before the form is made, so an unknown code raises without creating
    // one.
    std::unique_ptr<TTervixQuery> p(CreateTervixQuery(nullptr, QStringLiteral("select company from partner where code = :code")));
    p->ParamByName(QStringLiteral("code"))->SetAsInteger(PartnerKod);
    p->Open();
    if (p->Eof())
        throw Exception(QStringLiteral("Nem létező partner (%1)!").arg(PartnerKod));
    const QString nev = p->Fields()[0]->AsString();
    std::unique_ptr<Tfrm_NMPartnerStat> f(CreateForm<Tfrm_NMPartnerStat>(nullptr));
    // Frissites reads the partner from this field, so it has to be set first.
    f->FPartner_Kod = PartnerKod;
    f->e_nev->SetText(nev);
    f->Frissites();
    f->ShowModal();
}

}  // namespace NMPartnerStat

Tfrm_NMPartnerStat::Tfrm_NMPartnerStat(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    cd_eredmeny = new TClientDataSet(this);
    cd_eredmeny->FieldDefs().Add(QStringLiteral("nev"), ftString, 250);
    cd_eredmeny->FieldDefs().Add(QStringLiteral("db"), ftInteger);
    cd_eredmeny->FieldDefs().Add(QStringLiteral("ertek"), ftFloat);
    // The structure is created before the grid is tied to it. The paid amount has no column here;
    // it is used for the totals only.
    cd_eredmeny->CreateDataSet();
    ds_eredmeny = new TDataSource(this);
    ds_eredmeny->SetDataSet(cd_eredmeny);
    setupUi(this);
    e_nev->SetReadOnly(true);
    tv_eredmeny = CreateGridView(g_stat, QStringLiteral("tv_eredmeny"), ds_eredmeny,
                                 {{"nev", "Megnevezés"}, {"db", "Db"}, {"ertek", "Érték (HUF)", {}, 0, true, false, ErtekFormatum}},
                                 {.ReadOnly = true});
    connect(b_frissites, &QPushButton::clicked, this, [this] { Frissites(); });
    connect(b_bezaras, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrm_NMPartnerStat::~Tfrm_NMPartnerStat() = default;

void Tfrm_NMPartnerStat::EredmenySor(const QString& Nev, int Db, double Ertek)
{
    cd_eredmeny->Append();
    cd_eredmeny->FieldByName(QStringLiteral("nev"))->SetAsString(Nev);
    cd_eredmeny->FieldByName(QStringLiteral("db"))->SetAsInteger(Db);
    cd_eredmeny->FieldByName(QStringLiteral("ertek"))->SetAsFloat(Ertek);
    cd_eredmeny->Post();
}

// Old totals and rows are cleared before the query runs, so if it raises, no earlier figures are
// left on view as if they were current.
void Tfrm_NMPartnerStat::Frissites()
{
    l_tartozas->clear();
    l_kiegyenlites->clear();
    l_osszesen->clear();
    TDisableControls kijelzes(cd_eredmeny);
    cd_eredmeny->EmptyDataSet();
    const std::vector<NMPartnerStat::TSor> sorok = NMPartnerStat::Statisztika(FPartner_Kod);
    for (const NMPartnerStat::TSor& s : sorok)
        EredmenySor(s.Nev, s.Db, s.Ertek);
    if (!sorok.empty()) {
        // The last line is the received normal invoices, and the totals rest on that position.
        // With a value of 120000 and 50000 paid, the third label shows 70000.
        const NMPartnerStat::TSor& atvett = sorok.back();
        l_tartozas->setText(kxsystools::FormatFloatStr(ErtekFormatum, atvett.Ertek));
        l_kiegyenlites->setText(kxsystools::FormatFloatStr(ErtekFormatum, atvett.Fizetett));
        l_osszesen->setText(kxsystools::FormatFloatStr(ErtekFormatum, atvett.Ertek - atvett.Fizetett));
    }
    // Appending leaves the cursor on the last row, so it is taken back to the top.
    cd_eredmeny->First();
}
