/*
 * Sums the sheets of a calculation's parts by machine and paper, shows them in a read-only grid
 * and passes the rows on for printing. The form's constructor builds the grouped query once;
 * DoShow binds Szam to it and opens it, and SzamitottMezok then fills the two weight fields of a
 * row through Raklap::Kg. Szam must therefore be set before the form is shown. The label and
 * voucher buttons go through function objects that may be empty, so both are tested before they
 * are called.
 */
#include "costing/editor/raklap.h"

#include "costing/editor/rvagolap.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/kxdevextools.h"

#include <cmath>

using TervixCommonTools::CrossTrans;

namespace Raklap {

std::function<void(TDataSet* Sor, bool Kozvetlen)> RaklapCimkeProc;
std::function<void(int Munka)> AnyagutalvanyProc;

// Rounding to even happens per part, before the sum: parts with a biv of 7 and 9 give 6 + 8 = 14,
// not 16. The raw sheet count divides by vagas, or by 1 when vagas is zero, negative or null, so
// the division cannot fail.
QString RaklapSQL(const TNyomdaProfil& Profil)
{
    const bool tipus = Profil.Nyomda237();
    const bool vastagsag = Profil.Csomagolo();
    const QString meretek = tipus ? QStringLiteral("cast(t.papirx as double precision) as papirx, "
                                                   "cast(t.papiry as double precision) as papiry, "
                                                   "cast(t.vagottx as double precision) as vagottx, "
                                                   "cast(t.vagotty as double precision) as vagotty")
                                  : QStringLiteral("t.papirx, t.papiry, t.vagottx, t.vagotty");
    // Either source is selected under the alias gepnev, so the grid needs no second column set.
    // The alias tt exists only through the tagtip join, which is added below under the same
    // condition.
    const QString nev = tipus ? QStringLiteral("tt.nev") : QStringLiteral("g.nev");
    // Columns selected without an aggregate have to stand in this list too, or the database
    // rejects the query. That is why papirz is added here and in the select list under the same
    // flag.
    const QString csoport = QStringLiteral("t.gep, t.papirnev, t.papirx, t.papiry, t.vagottx, t.vagotty, t.papirsuly, "
                                           "t.vagas, t.szi, ") +
                            nev + (vastagsag ? QStringLiteral(", t.papirz") : QString());
    // Printed sheets go in pairs: each part's count is taken down to even.
    return QStringLiteral("select t.gep, t.papirnev, ") + meretek +
           QStringLiteral(", t.papirsuly, t.vagas, t.szi, ") + nev + QStringLiteral(" as gepnev, ") +
           (vastagsag ? QStringLiteral("t.papirz, ") : QString()) +
           QStringLiteral("cast(sum(trunc(t.biv)::bigint / 2 * 2) as double precision) as ivszam, "
                          "cast(sum(ceil(t.biv / case when t.vagas > 0 then t.vagas else 1 end)) as double precision) "
                          "as nyersiv, ") +
           (tipus ? QStringLiteral("cast(sum(trunc(t.niv)::bigint / 2 * 2) as double precision) as nivszam, ")
                  : QStringLiteral("cast(sum(t.niv) as double precision) as nivszam, ")) +
           QStringLiteral("true as ives from tag t left join gep g on g.kod = t.gep ") +
           (tipus ? QStringLiteral("left join tagtip tt on tt.kod = t.tipus ") : QString()) +
           QStringLiteral("where t.munka = :szam group by ") + csoport + QStringLiteral(" order by t.gep, t.papirnev");
}

std::optional<double> Kg(double vagottx, double vagotty, double papirsuly, double Ivszam, double MeretValto)
{
    // Written as a negated comparison so that a NaN unit is turned away along with zero and
    // negative ones.
    if (!(MeretValto > 0))
        return std::nullopt;
    // MeretValto is the number of size units in a metre, and papirsuly is grams per square metre.
    // With MeretValto 1000, 5000 sheets of 700 x 1000 at 100 g give 0.7 * 1 * 100 / 1000 * 5000 =
    // 350 kg.
    const double kg = vagottx / MeretValto * vagotty / MeretValto * papirsuly / 1000 * Ivszam;
    if (!std::isfinite(kg))
        return std::nullopt;
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes
    // 4.
    return std::nearbyint(kg);
}

}  // namespace Raklap

TRaklapForm::TRaklapForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    qRaklap = CreateTervixQuery(this, Raklap::RaklapSQL(TNyomdaProfil::Aktualis()));
    qRaklap->setObjectName(QStringLiteral("qRaklap"));
    qRaklap->AddAllFields();
    // Kg and NKg are not columns of the query; they exist only as calculated fields, and
    // SzamitottMezok looks them up by these names.
    qRaklap->AddCalcField(QStringLiteral("Kg"), TFloatField::Create, 0);
    qRaklap->AddCalcField(QStringLiteral("NKg"), TFloatField::Create, 0);
    qRaklap->OnCalcFields = [](TDataSet* d) { SzamitottMezok(d); };
    dsRaklap = new TDataSource(this);
    dsRaklap->setObjectName(QStringLiteral("dsRaklap"));
    dsRaklap->SetDataSet(qRaklap);
    // Runs last because the grid view made in Init is bound to dsRaklap.
    Init();
}

TRaklapForm::~TRaklapForm() = default;

// The design is raklap.ui; the grid's columns are made here.
void TRaklapForm::Init()
{
    setupUi(this);
    // The raw sheets, net sheets and both weights get no column here, but they stay in qRaklap and
    // so reach whoever is handed the row.
    const TGridColumns TableView1Oszlopok = {
        {"gepnev", CrossTrans("Gép"), "colGep"},
        {"papirnev", CrossTrans("Megnevezés"), "colPapir"},
        {"papirsuly", CrossTrans("Súly"), "colSuly"},
        {"papirx", CrossTrans("Nyers X"), "colPapirx"},
        {"papiry", CrossTrans("Nyers Y"), "colPapiry"},
        {"vagottx", CrossTrans("Vágott X"), "colVagottx"},
        {"vagotty", CrossTrans("Vágott Y"), "colVagotty"},
        {"vagas", CrossTrans("Vágás"), "colVagas"},
        {"ivszam", CrossTrans("Ívszám"), "colIvszam"},
    };
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), dsRaklap, TableView1Oszlopok,
        {.ReadOnly = true});
    connect(btnRaklapCimke, &QPushButton::clicked, this, [this] { RaklapCimkeClick(); });
    connect(btnMind, &QPushButton::clicked, this, [this] { MindClick(); });
    connect(btnLista, &QPushButton::clicked, this, [this] { ListaClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { Close(); });
}

void TRaklapForm::SzamitottMezok(TDataSet* d)
{
    const double m = TervixCommonTools::Nyomda.MeretValto;
    auto f = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n))->AsFloat(); };
    // Both weights use the cut size and differ only in the sheet count they multiply by.
    for (const auto& [mezo, iv] : {std::pair{"Kg", "ivszam"}, std::pair{"NKg", "nivszam"}}) {
        const std::optional<double> kg = Raklap::Kg(f("vagottx"), f("vagotty"), f("papirsuly"), f(iv), m);
        TField* cel = d->FieldByName(QString::fromLatin1(mezo));
        // A weight that cannot be computed is left null, so it cannot be taken for a real 0 kg.
        if (kg)
            cel->SetAsFloat(*kg);
        else
            cel->Clear();
    }
}

void TRaklapForm::DoShow()
{
    TTervixDevExForm::DoShow();
    // The parameter takes effect on opening, so the query is closed first; showing the form again
    // also reads the data afresh.
    qRaklap->Close();
    qRaklap->ParamByName(QStringLiteral("szam"))->SetAsInteger(Szam);
    qRaklap->Open();
}

void TRaklapForm::DoClose(TCloseAction& Action)
{
    qRaklap->Close();
    TTervixDevExForm::DoClose(Action);
}

void TRaklapForm::RaklapCimkeClick()
{
    if (Raklap::RaklapCimkeProc && !qRaklap->IsEmpty())
        Raklap::RaklapCimkeProc(qRaklap, false);
}

void TRaklapForm::MindClick()
{
    if (!Raklap::RaklapCimkeProc)
        return;
    // This moves the form's own cursor, so the grid's current row changes too. The callback gets
    // the live dataset and must not move it, or rows would be skipped or repeated.
    for (qRaklap->First(); !qRaklap->Eof(); qRaklap->Next())
        Raklap::RaklapCimkeProc(qRaklap, true);
}

void TRaklapForm::ListaClick()
{
    if (Raklap::AnyagutalvanyProc)
        Raklap::AnyagutalvanyProc(Szam);
}

namespace Raklap {

void RaklapSzamitasMegnyitas(int Munka)
{
    std::unique_ptr<TRaklapForm, TFormDeleter> f(CreateForm<TRaklapForm>(nullptr));
    // Must come before ShowModal, because DoShow reads Szam when it opens the query.
    f->Szam = Munka;
    f->ShowModal();
}

void MunkaAnyagutalvany(TDataSet* Munka, const QString& EllenorzoKod)
{
    RVagolap::AnyagutalvanyNyomtatas(Munka, EllenorzoKod);
}

}  // namespace Raklap
