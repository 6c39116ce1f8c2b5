/*
 * Fills one window with a partner's figures: monthly and yearly charts, the share in all orders,
 * open and paid invoices and two further lists. The calculating functions turn monthly values into
 * tables of fixed length without touching the database, while the form runs the queries and passes
 * the results to them and to the charts. PartnerMegnyitas must come before the window is shown,
 * because it sets the PartnerKod used by the later queries and opens the partner row that Betoltes
 * reads.
 */
#include "quotes/partstat.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/crmlista.h"
#include "partners/partnerracs.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/guitools.h"
#include "ui/kxdevextools.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineEdit>
#include <QTabWidget>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <map>
#include "hooks/invoiceoutputhooks.h"
#include "hooks/jobsheetshooks.h"

namespace PartStat {

// Gives the lower date limit of the monthly queries. 740 days cover the whole previous year on any
// day: 31 December lies at most 730 days after 1 January of the year before. For 20 May 2024 the
// result is 11 May 2022.
QDate KezdoDatum(const QDate& Ma)
{
    return Ma.addDays(-740);
}

// Builds 25 consecutive months, with or without data. A start of 11 May 2022 gives the labels
// "22.05" to "24.05". A month without a value keeps an invalid QVariant, which tells "no data"
// from a stored 0.
QList<THonapSor> HonapTabla(const QDate& Kezdet, const QList<THaviAdat>& Ajanlatok, const QList<THaviAdat>& Taskak)
{
    QList<THonapSor> sorok;
    // Stepping from the first of the month keeps addMonths exact; from 31 January it would be cut
    // to 28 or 29 February and stay on that day afterwards.
    QDate ho(Kezdet.year(), Kezdet.month(), 1);
    const auto evho = [](int Ev, int Ho) {
        return QStringLiteral("%1.%2").arg(Ev % 100, 2, 10, QLatin1Char('0')).arg(Ho, 2, 10, QLatin1Char('0'));
    };
    for (int i = 0; i < 25; ++i, ho = ho.addMonths(1))
        sorok.append({evho(ho.year(), ho.month()), {}, {}});
    // The member pointer selects the column to fill. Values are matched by label, so a month
    // outside the table is dropped, and a second value for the same month would replace the first
    // rather than add to it.
    const auto beiras = [&](const QList<THaviAdat>& Adatok, QVariant THonapSor::*Mezo) {
        for (const THaviAdat& a : Adatok)
            for (THonapSor& s : sorok)
                if (s.evho == evho(a.Ev, a.Ho))
                    s.*Mezo = a.Ertek;
    };
    beiras(Ajanlatok, &THonapSor::ajanlat);
    beiras(Taskak, &THonapSor::taska);
    return sorok;
}

// Sets two years side by side in twelve rows, January first, so month Ho is at index Ho - 1.
// Fields ending in 1 hold AktualisEv, those ending in 2 the year before; months without data stay
// at their defaults.
QList<TEvSor> EvesTabla(int AktualisEv, const QList<THaviAdat>& Ajanlatok, const QList<THaviAdat>& Taskak,
                        const QList<THaviAdat>& SzamlaDb, const QList<THaviAdat>& SzamlaNetto)
{
    QList<TEvSor> sorok;
    for (int ho = 1; ho <= 12; ++ho)
        sorok.append(TEvSor{ho});
    const auto beiras = [&](const QList<THaviAdat>& Adatok, double TEvSor::*Aktualis, double TEvSor::*Elozo) {
        for (const THaviAdat& a : Adatok) {
            // The month becomes a list index below, so anything outside 1 to 12 has to be skipped
            // here.
            if (a.Ho < 1 || a.Ho > 12)
                continue;
            // Other years fall through on purpose: the queries reach back 740 days, so in May 2024
            // they also bring rows of 2022, which belong to neither column.
            if (a.Ev == AktualisEv)
                sorok[a.Ho - 1].*Aktualis = a.Ertek;
            else if (a.Ev == AktualisEv - 1)
                sorok[a.Ho - 1].*Elozo = a.Ertek;
        }
    };
    beiras(Ajanlatok, &TEvSor::ajanlat1, &TEvSor::ajanlat2);
    beiras(Taskak, &TEvSor::taska1, &TEvSor::taska2);
    beiras(SzamlaDb, &TEvSor::szamla1, &TEvSor::szamla2);
    beiras(SzamlaNetto, &TEvSor::szamlanetto1, &TEvSor::szamlanetto2);
    // Running totals over the year: net values of 100, 0 and 50 give 100, 100 and 150. Months
    // still to come repeat the last total, so the cumulated line of bars stays level instead of
    // falling to 0.
    double h1 = 0, h2 = 0;
    for (TEvSor& s : sorok) {
        h1 += s.szamlanetto1;
        h2 += s.szamlanetto2;
        s.Hszamla1 = h1;
        s.Hszamla2 = h2;
    }
    return sorok;
}

// A percentage with two decimals: 1 of 3 becomes 3333.33, is rounded to 3333 and returned as
// 33.33. A zero total has no share, so the result is empty rather than a division by zero.
std::optional<double> Reszesedes(double Partner, double Osszes)
{
    if (Osszes == 0)
        return std::nullopt;
    return std::nearbyint(Partner / Osszes * 10000) / 100;
}

// Rounds the sum to a whole number first and the quotient after it, so 1000.4 over 3 gives 333. In
// the default rounding mode halves go to the even neighbour: 5 over 2 gives 2.
std::optional<double> Atlag(double Osszeg, int Darab)
{
    if (Darab == 0)
        return std::nullopt;
    return std::nearbyint(std::nearbyint(Osszeg) / Darab);
}

namespace {

// Reads one value per month from a query that must have the parameters code and kezdet and the
// columns ev and ho. Mezo names the value column, so the same SQL can serve for a count and for a
// sum. Months without records are simply absent from the list.
QList<THaviAdat> HaviAdatok(const QString& SQL, int PartnerKod, const QDate& Kezdet, const char* Mezo = "db")
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, SQL));
    q->ParamByName(QStringLiteral("code"))->SetAsInteger(PartnerKod);
    q->ParamByName(QStringLiteral("kezdet"))->SetAsDate(QDateToDateTime(Kezdet));
    q->Open();
    QList<THaviAdat> l;
    for (; !q->Eof(); q->Next())
        l.append({q->FieldByName(QStringLiteral("ev"))->AsInteger(), q->FieldByName(QStringLiteral("ho"))->AsInteger(),
                  q->FieldByName(QLatin1String(Mezo))->AsFloat()});
    return l;
}

// Grouping and sorting go by column position, so ev and ho must stay the first two columns; the
// optional osszeg is therefore added at the end. Table, condition and sum expression become part
// of the SQL text, while partner and date are passed as parameters.
QString HaviSQL(const QString& Tabla, const QString& Feltetel, const QString& Osszeg = QString())
{
    return QStringLiteral("select cast(extract(year from kelt) as integer) as ev,"
                          " cast(extract(month from kelt) as integer) as ho, count(*) as db") +
           (Osszeg.isEmpty() ? QString() : QStringLiteral(", coalesce(sum(") + Osszeg + QStringLiteral("), 0) as osszeg")) +
           QStringLiteral(" from ") + Tabla + QStringLiteral(" where partner = :code and kelt >= :kezdet") + Feltetel +
           QStringLiteral(" group by 1, 2 order by 1, 2");
}

double Szum(const QList<THaviAdat>& l)
{
    double s = 0;
    for (const THaviAdat& a : l)
        s += a.Ertek;
    return s;
}

const char* const Honapok[] = {"január", "február", "március", "április", "május", "június",
                               "július", "augusztus", "szeptember", "október", "november", "december"};

// A bar chart of the series over the categories, with the value axis' format.
void Grafikon(QChartView* Nezet, const QStringList& Kategoriak, const QList<std::pair<QString, QList<double>>>& Sorok,
              const QString& Formatum = QStringLiteral("%.0f"))
{
    auto* chart = new QChart();
    auto* series = new QBarSeries(chart);
    for (const auto& [nev, ertekek] : Sorok) {
        auto* set = new QBarSet(nev, series);
        for (double v : ertekek)
            *set << v;
        series->append(set);
    }
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis(chart);
    x->append(Kategoriak);
    // An axis has to belong to the chart before a series can be attached to it, which is why each
    // attachAxis follows its addAxis.
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis(chart);
    y->setLabelFormat(Formatum);
    // Counts stand on whole-number ticks.
    double legfelso = 0;
    for (const auto& sor : Sorok)
        for (double v : sor.second)
            legfelso = std::max(legfelso, v);
    // Up to 10 the axis gets one tick per unit: a highest value of 3 gives the range 0 to 3 with 4
    // ticks. The minimum of 1 keeps a usable range when all values are 0 or there are none.
    if (legfelso <= 10) {
        const double felso = std::max(1.0, std::ceil(legfelso));
        y->setRange(0, felso);
        y->setTickCount(int(felso) + 1);
    }
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    // Larger values leave the scale to Qt. This has to follow attachAxis, which gives the axis the
    // range of the series that is then rounded.
    if (legfelso > 10)
        y->applyNiceNumbers();
    chart->legend()->setAlignment(Qt::AlignBottom);
    // setChart hands the previous chart back to the caller, so it must be fetched before the
    // change and deleted after it; otherwise each reload would leak one.
    QChart* regi = Nezet->chart();
    Nezet->setChart(chart);
    delete regi;
}

}  // namespace

void PartnerStatisztikaMegnyitas(int PartnerKod)
{
    std::unique_ptr<TPartStatForm, TFormDeleter> f(CreateForm<TPartStatForm>(nullptr));
    // The partner row has to be open before ShowModal, as showing the form starts the loading. An
    // unknown code ends here with a message and no window.
    if (!f->PartnerMegnyitas(PartnerKod)) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A partner nem található!"));
        return;
    }
    // The two buttons have no action.
    f->btnAjanlatok->setVisible(false);
    f->btnTaskak->setVisible(false);
    f->ShowModal();
}

}  // namespace PartStat

TPartStatForm::TPartStatForm(QObject* AOwner)
    : TTervixDevExForm(AOwner),
      FStilusok(std::make_unique<TKXDevexStyleList>())
{
    SetPosition(poScreenCenter);
    qPartner = CreateTervixQuery(
        this, QStringLiteral("select partner.*, part_mintipus.minosites_nev as partmintip_nev,"
                             " part_mintipus.kintlevoseg as min_kintlevoseg from partner"
                             " left join part_mintipus on part_mintipus.kod = partner.partmintip_kod"
                             " where partner.code = :code"));
    // Open invoices with what is still owed: net 1000, VAT 270 and 500 paid leave a tartozas of
    // 770, with nulls counted as 0. nap is today minus the due date, so it is negative before the
    // due day, 0 on it and positive afterwards.
    qNyitott = CreateTervixQuery(
        this, QStringLiteral("select kod, szamlaszam, kelt, fizetes, current_date - cast(fizetes as date) as nap,"
                             " coalesce(netto, 0) + coalesce(afa, 0) - coalesce(fizetett, 0) as tartozas from szamfo"
                             " where partner = :code and coalesce(netto, 0) + coalesce(afa, 0) > coalesce(fizetett, 0)"
                             " and not storno and not stornozott order by kod"));
    qIso = CreateTervixQuery(
        this, QStringLiteral("select isotetel.kod, isotetel.kelt, isotetel.taska, taska.cim, isotetel.allapot,"
                             " case when isotetel.belso then 'B' else 'V' end as belso from isotetel"
                             " join taska on taska.taskaszam = isotetel.taska where taska.partner = :code"
                             " order by isotetel.kelt, isotetel.kod"));
    // The stored fields are added ahead of allapotnev, whose handler turns the number in allapot
    // into the text shown by IsoView.
    qIso->AddAllFields();
    qIso->AddCalcField(QStringLiteral("allapotnev"), TWideStringField::Create, 50);
    qIso->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("allapotnev"))
            ->SetAsString(dmKonstansok::IsoAllapotNev(d->FieldByName(QStringLiteral("allapot"))->AsInteger()));
    };
    // The literals name the rows; they are no user values.
    qOsszes = CreateTervixQuery(
        this, QStringLiteral("select cast('Ajánlatok' as varchar(20)) as tipus, count(*) as db,"
                             " cast(min(kelt) as date) as elso from ajanlat where partner = :code"
                             " union all select cast('Táskák' as varchar(20)), count(*), cast(min(kelt) as date)"
                             " from taska where partner = :code"));
    dsNyitott = new TDataSource(this);
    dsNyitott->SetDataSet(qNyitott);
    dsIso = new TDataSource(this);
    dsIso->SetDataSet(qIso);
    dsOsszes = new TDataSource(this);
    dsOsszes->SetDataSet(qOsszes);

    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    for (QChartView* v : {chartHavi, chartAjanlatok, chartTaskak, chartSzamlazott, chartHalmozott, chartKategoria,
                          chartAllapot})
        v->setRenderHint(QPainter::Antialiasing);

    // The views need both the grids made by setupUi and the sources created above it, so they come
    // after both.
    NyitottView = PartnerRacs::Nezet(gridNyitott, QStringLiteral("NyitottView"), dsNyitott,
                                     {{"colSzamlaszam", "szamlaszam", "Számlaszám"},
                                      {"colTartozas", "tartozas", "Kintlévőség (HUF)"},
                                      {"colKelt", "kelt", "Kelt"},
                                      {"colFizetes", "fizetes", "Fiz.hat"},
                                      {"colNap", "nap", "Nap"}});
    IsoView = PartnerRacs::Nezet(gridIso, QStringLiteral("IsoView"), dsIso,
                                 {{"colKod", "kod", "Szám"},
                                  {"colDatum", "kelt", "Dátum"},
                                  {"colTaska", "taska", "Táska"},
                                  {"colCim", "cim", "Munka címe"},
                                  {"colAllapot", "allapotnev", "Állapot"},
                                  {"colBelso", "belso", "V/B"}});
    OsszesView = PartnerRacs::Nezet(gridOsszes, QStringLiteral("OsszesView"), dsOsszes,
                                    {{"colTipus", "tipus", ""}, {"colDb", "db", "Db"}, {"colElso", "elso", "Első"}});
    // A positive day count of an open invoice: overdue.
    NyitottView->OnGetContentStyle = [this](TcxGridDBTableView*, const TcxCustomGridRecord& r, TcxGridDBColumn* c,
                                            TcxStyle*& AStyle) {
        // The style belongs to the day column alone; records that hold no data row are passed
        // over.
        if (!c || !r.IsData() || c->Name() != QLatin1String("colNap"))
            return;
        const QVariant nap = NyitottView->DataController()->Values(r.RecordIndex(), QStringLiteral("nap"));
        // An invoice due today has nap 0 and stays plain, as does one without a due date, whose
        // nap is null.
        if (!nap.isNull() && nap.toInt() > 0)
            AStyle = FStilusok->ForceGetStyleByColor(TColor(0x4040FF), nullptr);
    };

    connect(btnEsemenyek, &QPushButton::clicked, this, [this] { EsemenyekClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { MegnezClick(); });
    connect(btnSzamla, &QPushButton::clicked, this, [this] { SzamlaClick(); });
}

TPartStatForm::~TPartStatForm() = default;

// Finds a line edit by its object name. The names used in this form must match those in the ui
// file, because findChild gives null for an unknown name and the callers use the result directly.
QLineEdit* TPartStatForm::Mezo(const char* Nev) const
{
    return findChild<QLineEdit*>(QLatin1String(Nev));
}

// Closes the query first so that the reopened one runs with the new code. PartnerKod is set even
// when no such partner exists; only the returned value tells whether a row was found.
bool TPartStatForm::PartnerMegnyitas(int APartnerKod)
{
    PartnerKod = APartnerKod;
    qPartner->Close();
    qPartner->ParamByName(QStringLiteral("code"))->SetAsInteger(APartnerKod);
    qPartner->Open();
    return !qPartner->IsEmpty();
}

void TPartStatForm::DoShow()
{
    TTervixDevExForm::DoShow();
    Betoltes();
}

void TPartStatForm::Betoltes()
{
    const TWaitCursor homokora;
    using namespace PartStat;
    const auto p = [this](const char* n) { return qPartner->FieldByName(QLatin1String(n)); };
    // Some of these fields are filled only under a condition further down, the ratios when there
    // are quotes and the shares when the totals are not 0. Without clearing, a reload could leave
    // the figure of an earlier one standing.
    for (const char* n : {"edAjanlat", "edVerzio", "edTaska", "edVerzioAjanlat", "edTaskaAjanlat", "edReszesedesDb",
                          "edReszesedesFt"})
        Mezo(n)->clear();
    Mezo("edMinosites")->setText(p("partmintip_nev")->AsString());
    Mezo("edMinLimit")->setText(p("min_kintlevoseg")->AsString());
    Mezo("edEgyediLimit")->setText(p("hitelkeret")->AsString());
    Mezo("edKintlevoseg")->setText(p("tartozas")->AsString());
    Mezo("edKerInfo")->setText(p("szallengmemo")->AsString());
    Mezo("edPenzInfo")->setText(p("szamlamemo")->AsString());
    Mezo("edEngedely")->setText(dmKonstansok::EngedelyNev(p("engedely")->AsInteger()));

    const QDate ma = QDate::currentDate();
    const QDate kezdet = KezdoDatum(ma);
    const QList<THaviAdat> ajanlatok = HaviAdatok(HaviSQL(QStringLiteral("ajanlat"), QString()), PartnerKod, kezdet);
    const QList<THaviAdat> taskak = HaviAdatok(HaviSQL(QStringLiteral("taska"), QString()), PartnerKod, kezdet);
    // One statement yields both the count (db) and the net sum (osszeg) per month, and it is run
    // once for each. Storno and stornozott invoices stay out of both.
    const QString szamlaSQL =
        HaviSQL(QStringLiteral("szamfo"), QStringLiteral(" and not storno and not stornozott"), QStringLiteral("netto"));
    const QList<THaviAdat> szamlaDb = HaviAdatok(szamlaSQL, PartnerKod, kezdet);
    const QList<THaviAdat> szamlaNetto = HaviAdatok(szamlaSQL, PartnerKod, kezdet, "osszeg");
    // Versions are limited by the date of their quote, so the versions per quote worked out below
    // relate to the same set of quotes as ajanlatDb.
    std::unique_ptr<TTervixQuery> qv(
        CreateTervixQuery(nullptr, QStringLiteral("select count(*) as db from munka join ajanlat on ajanlat.szam = munka.ajanlat"
                                                  " where ajanlat.partner = :code and ajanlat.kelt >= :kezdet")));
    qv->ParamByName(QStringLiteral("code"))->SetAsInteger(PartnerKod);
    qv->ParamByName(QStringLiteral("kezdet"))->SetAsDate(QDateToDateTime(kezdet));
    qv->Open();
    const int verziok = qv->FieldByName(QStringLiteral("db"))->AsInteger();

    // Orders of the last 1110 days, the partner's and everyone's.
    const auto megrendelesek = [&](bool Mind) {
        // A row with a null factor still counts in db but adds nothing to ossz, since sum passes
        // over nulls.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select count(*) as db, coalesce(sum(szamlazni * ear * szamlaarfolyam), 0) as ossz"
                                    " from taska where kelt >= :tol") +
                         (Mind ? QString() : QStringLiteral(" and partner = :code"))));
        q->ParamByName(QStringLiteral("tol"))->SetAsDate(QDateToDateTime(ma.addDays(-1110)));
        // The code parameter exists only in the partner's form of the SQL, so it is set under the
        // same condition that adds it to the text.
        if (!Mind)
            q->ParamByName(QStringLiteral("code"))->SetAsInteger(PartnerKod);
        q->Open();
        return std::pair{q->FieldByName(QStringLiteral("db"))->AsInteger(), q->FieldByName(QStringLiteral("ossz"))->AsFloat()};
    };
    const auto [pDb, pOssz] = megrendelesek(false);
    const auto [oDb, oOssz] = megrendelesek(true);
    SetAjanlatTaskaGrafikon(ajanlatok, taskak, szamlaDb, szamlaNetto);

    const auto ft = [](double x) { return TervixUtils::EzresTagoltEgesz(x); };
    const auto atlag = [&](double s, int db) {
        // No orders means no average: the field shows an empty text rather than 0.
        const std::optional<double> a = Atlag(s, db);
        return a ? ft(*a) : QString();
    };
    Mezo("edPartnerDb")->setText(QString::number(pDb));
    Mezo("edPartnerFt")->setText(ft(pOssz));
    Mezo("edPartnerAtlag")->setText(atlag(pOssz, pDb));
    Mezo("edOsszesDb")->setText(QString::number(oDb));
    Mezo("edOsszesFt")->setText(ft(oOssz));
    Mezo("edOsszesAtlag")->setText(atlag(oOssz, oDb));
    // Count and value have separate shares: 5 of 40 orders show 12.5 %, whatever their amounts.
    // With a total of 0 the field stays blank from the clearing above.
    if (const auto r = Reszesedes(pDb, oDb))
        Mezo("edReszesedesDb")->setText(FloatToStr(*r) + QStringLiteral(" %"));
    if (const auto r = Reszesedes(pOssz, oOssz))
        Mezo("edReszesedesFt")->setText(FloatToStr(*r) + QStringLiteral(" %"));

    const double ajanlatDb = Szum(ajanlatok), taskaDb = Szum(taskak);
    Mezo("edAjanlat")->setText(QString::number(ajanlatDb));
    Mezo("edVerzio")->setText(QString::number(verziok));
    Mezo("edTaska")->setText(QString::number(taskaDb));
    // Guards both divisions. 10 quotes with 25 versions give 2.5 versions per quote.
    if (ajanlatDb > 0) {
        Mezo("edVerzioAjanlat")->setText(TervixUtils::SzamFormazas(2, verziok / ajanlatDb));
        Mezo("edTaskaAjanlat")->setText(TervixUtils::SzamFormazas(2, taskaDb / ajanlatDb));
    }

    NyitottSzamlak();

    // Invoices paid to the full gross amount, with no date limit, unlike the monthly figures.
    // hatarido is the average number of days from issue to due date. tenyleges counts from due
    // date to payment, so it is positive for late payers: due on the 10th and paid on the 14th
    // adds 4, paid on the 8th adds -2.
    std::unique_ptr<TTervixQuery> fiz(CreateTervixQuery(
        nullptr, QStringLiteral("select count(*) as db, avg(cast(fizetes as date) - cast(kelt as date)) as hatarido,"
                                " avg(cast(fizetettd as date) - cast(fizetes as date)) as tenyleges,"
                                " sum(netto) as osszeg from szamfo where partner = :code"
                                " and coalesce(netto, 0) + coalesce(afa, 0) = coalesce(fizetett, 0)"
                                " and not storno and not stornozott")));
    fiz->ParamByName(QStringLiteral("code"))->SetAsInteger(PartnerKod);
    fiz->Open();
    const auto nap = [&](const char* n) {
        TField* f = fiz->FieldByName(QLatin1String(n));
        // avg over no rows is null; that is shown as a blank so it does not read as payment on the
        // very day.
        return f->IsNull() ? QString() : TervixUtils::SzamFormazas(1, f->AsFloat());
    };
    Mezo("edFizDb")->setText(fiz->FieldByName(QStringLiteral("db"))->AsString());
    Mezo("edFizHatarido")->setText(nap("hatarido"));
    Mezo("edTenyleges")->setText(nap("tenyleges"));
    Mezo("edOsszege")->setText(ft(fiz->FieldByName(QStringLiteral("osszeg"))->AsFloat()));

    AllapotKategoriaGrafikon();
    // Closed and reopened so that a repeated load runs with the current partner. In qOsszes both
    // halves of the union use the one parameter code.
    for (TTervixQuery* q : {qIso, qOsszes}) {
        q->Close();
        q->ParamByName(QStringLiteral("code"))->SetAsInteger(PartnerKod);
        q->Open();
    }
}

void TPartStatForm::NyitottSzamlak()
{
    qNyitott->Close();
    qNyitott->ParamByName(QStringLiteral("code"))->SetAsInteger(PartnerKod);
    // Emptied before the query runs, so that a failure does not leave an earlier overdue sum
    // beside the error message.
    Mezo("edLejart")->clear();
    // The error is handled here so that Betoltes can go on with the paid invoices, the charts and
    // the other lists.
    try {
        qNyitott->Open();
    } catch (const std::exception& e) {
        // An empty grid would read as "no receivables": the failure is told.
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A nyitott számlák lekérdezése nem sikerült!\r") +
                                               QString::fromUtf8(e.what()));
        return;
    }
    double lejart = 0;
    const QDate ma = QDate::currentDate();
    {
        // The loop moves the cursor of the very dataset the grid shows; with controls disabled the
        // grid does not follow each step. The inner block switches them on again once First has
        // put the cursor back.
        const TDisableControls tiltas(qNyitott);
        for (qNyitott->First(); !qNyitott->Eof(); qNyitott->Next()) {
            TField* f = qNyitott->FieldByName(QStringLiteral("fizetes"));
            // Compared with the start of today, so an invoice due today is not overdue yet, in
            // line with the nap > 0 rule of the grid colouring. One without a due date is left out
            // of the sum.
            if (!f->IsNull() && f->AsDateTime() < QDateToDateTime(ma))
                lejart += qNyitott->FieldByName(QStringLiteral("tartozas"))->AsFloat();
        }
        qNyitott->First();
    }
    Mezo("edLejart")->setText(TervixUtils::EzresTagoltEgesz(lejart));
}

// Draws the monthly chart and the four yearly ones from lists already fetched, without a query of
// its own. The tables behind them stay in HonapSorok and EvSorok.
void TPartStatForm::SetAjanlatTaskaGrafikon(const QList<PartStat::THaviAdat>& Ajanlatok,
                                            const QList<PartStat::THaviAdat>& Taskak,
                                            const QList<PartStat::THaviAdat>& SzamlaDb,
                                            const QList<PartStat::THaviAdat>& SzamlaNetto)
{
    using namespace PartStat;
    const QDate ma = QDate::currentDate();
    HonapSorok = HonapTabla(KezdoDatum(ma), Ajanlatok, Taskak);
    QStringList honapok;
    QList<double> a, t;
    for (const THonapSor& s : HonapSorok) {
        honapok << s.evho;
        // A month without data turns from an invalid QVariant into 0, which keeps the bars aligned
        // with their month labels.
        a << s.ajanlat.toDouble();
        t << s.taska.toDouble();
    }
    Grafikon(chartHavi, honapok, {{QStringLiteral("Ajánlat"), a}, {QStringLiteral("Táska"), t}});

    EvSorok = EvesTabla(ma.year(), Ajanlatok, Taskak, SzamlaDb, SzamlaNetto);
    QStringList nevek;
    // ho runs from 1 to 12 and the name array from 0 to 11; the names are UTF-8 and need decoding.
    for (const TEvSor& s : EvSorok)
        nevek << QString::fromUtf8(Honapok[s.ho - 1]);
    // Takes the previous year first, so its bar stands before the current one. This is the reverse
    // of the argument order in EvesTabla, so the field ending in 2 is passed before the one ending
    // in 1.
    const auto ket = [&](double TEvSor::*Elozo, double TEvSor::*Aktualis) {
        QList<double> e, k;
        for (const TEvSor& s : EvSorok) {
            e << s.*Elozo;
            k << s.*Aktualis;
        }
        return QList<std::pair<QString, QList<double>>>{{QStringLiteral("Előző év"), e}, {QStringLiteral("Aktuális év"), k}};
    };
    Grafikon(chartAjanlatok, nevek, ket(&TEvSor::ajanlat2, &TEvSor::ajanlat1));
    Grafikon(chartTaskak, nevek, ket(&TEvSor::taska2, &TEvSor::taska1));
    Grafikon(chartSzamlazott, nevek, ket(&TEvSor::szamlanetto2, &TEvSor::szamlanetto1));
    Grafikon(chartHalmozott, nevek, ket(&TEvSor::Hszamla2, &TEvSor::Hszamla1));
}

void TPartStatForm::AllapotKategoriaGrafikon()
{
    using namespace PartStat;
    // Counts all quotes of the partner, whatever their date. The left joins keep quotes whose
    // state or category has no matching row; they appear under an empty name.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select ajanlat.mod, ajanlat.kateg, count(*) as db, coalesce(jelzo.nev, '') as statusz,"
                                " coalesce(taskateg.nev, '') as kategnev from ajanlat"
                                " left join jelzo on jelzo.szam = ajanlat.mod"
                                " left join taskateg on taskateg.kod = ajanlat.kateg"
                                " where ajanlat.partner = :code group by 1, 2, 4, 5 order by 4, 5")));
    q->ParamByName(QStringLiteral("code"))->SetAsInteger(PartnerKod);
    q->Open();
    // Categories by state and states by category: one bar set per series value.
    std::map<QString, std::map<QString, double>> allapotSzerint, kategoriaSzerint;
    QStringList allapotok, kategoriak;
    for (; !q->Eof(); q->Next()) {
        const QString st = q->FieldByName(QStringLiteral("statusz"))->AsString();
        const QString kt = q->FieldByName(QStringLiteral("kategnev"))->AsString();
        const double db = q->FieldByName(QStringLiteral("db"))->AsFloat();
        // Adding instead of assigning matters because the rows are grouped by code as well as by
        // name: two category codes with the same name give two rows for one bar, and 3 and 4
        // quotes then make 7.
        allapotSzerint[kt][st] += db;
        kategoriaSzerint[st][kt] += db;
        // These lists fix the order of the labels. The query sorts by state and then category, so
        // states come out in sorted order and categories in the order in which they first turn up.
        if (!allapotok.contains(st))
            allapotok << st;
        if (!kategoriak.contains(kt))
            kategoriak << kt;
    }
    const auto sorok = [](const std::map<QString, std::map<QString, double>>& m, const QStringList& Kat) {
        QList<std::pair<QString, QList<double>>> l;
        for (const auto& [nev, ertekek] : m) {
            QList<double> v;
            // Every bar set needs one value for each label, in label order, so a combination
            // without quotes becomes 0. The map is const, hence count and at instead of the
            // inserting index operator.
            for (const QString& k : Kat)
                v << (ertekek.count(k) ? ertekek.at(k) : 0.0);
            l.append({nev, v});
        }
        return l;
    };
    // The labels must be those of the inner map: allapotSzerint has a category outside and its
    // states inside, kategoriaSzerint the other way round.
    Grafikon(chartKategoria, allapotok, sorok(allapotSzerint, allapotok));
    Grafikon(chartAllapot, kategoriak, sorok(kategoriaSzerint, kategoriak));
}

void TPartStatForm::EsemenyekClick()
{
    CrmLista::PartnerCRMListaMegnyitas(PartnerKod);
}

void TPartStatForm::MegnezClick()
{
    // The printing routine is reached through a hook that may be unset; without it, or without a
    // selected row, the button does nothing.
    if (qIso->Active() && !qIso->IsEmpty() && JobSheetsHooks.PartStatIsoTetelNyomtatasProc)
        JobSheetsHooks.PartStatIsoTetelNyomtatasProc(qIso->FieldByName(QStringLiteral("kod"))->AsInteger(), false);
}

void TPartStatForm::SzamlaClick()
{
    // Here too the hook is tested before the call, and the current row of the open invoices
    // supplies the kod.
    if (qNyitott->Active() && !qNyitott->IsEmpty() && InvoiceOutputHooks.PartStatKimenoSzamlaMegtekintesProc)
        InvoiceOutputHooks.PartStatKimenoSzamlaMegtekintesProc(qNyitott->FieldByName(QStringLiteral("kod"))->AsInteger(),
                                              QStringLiteral("PARTNER STAT"));
}

void TPartStatForm::DoClose(TCloseAction& Action)
{
    // qPartner is closed as well, so showing the form again needs a new PartnerMegnyitas first.
    for (TTervixQuery* q : {qPartner, qNyitott, qIso, qOsszes})
        q->Close();
    TTervixDevExForm::DoClose(Action);
}
