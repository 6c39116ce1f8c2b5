/*
 * Shows the active company's invoices on seven pages, by reporting state, within a period of issue
 * dates. The constructor builds the pages through LapHozzaadas, and LapFrissites later completes
 * each page's stored SQL with the period and order and reopens it. The buttons work on the page
 * found by AktualisLap and on the current row of its query. Submitting goes through
 * NAVSzamlaFeladasProc for one invoice or directly to the reporting call for the bulk run, and
 * both end in refreshing every page. Page names double as keys, for lookup and for deciding what
 * may be submitted again.
 */
#include "invoicing/lists/navszamlainfok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "invoicing/data/szdata.h"
#include "invoicing/lists/navszamlafeladas.h"
#include "invoicing/lists/navtransactions.h"
#include "invoicing/nav/navfeladas.h"
#include "invoicing/nav/nav2018.h"
#include "invoicing/nav/tervixnav2018.h"
#include "invoicing/output/szamlanyomtatas.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/grid/gridprint.h"
#include "ui/frmgetvalue.h"
#include "ui/kxdevextools.h"

#include <QDateTime>
#include <QKeyEvent>

namespace {

using TervixRovid::CRLF;
// These must match the Nev given to LapHozzaadas letter for letter, not the tab caption. Renaming
// a page without changing this list would stop submission from it.
const char* const UjraFeladhato[] = {"nem besorolt", "nem feladandó", "nem befogadott", "[HIBÁS]"};

// An invoice whose reporting attempt is still open must not be reported again.
const QString NyitottFeltetel = QStringLiteral("t.feladando and t.statusz in ('bekuldendo', 'bekuldve', 'befogadva')");

// Tells whether the invoice has an attempt that is to be reported and not yet finished. It counts
// the same three statuses as NyitottFeltetel, which feeds the "Folyamatban" column, so the two
// conditions have to be changed together. The filter added at the end limits the count by test
// mode.
bool NyitottKiserlet(int SzamlaKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select count(*) as db from nav_trans t where t.szamfo_kod = :kod and t.feladando"
                                " and t.statusz in ('bekuldendo', 'bekuldve', 'befogadva')")
                     + Tervix_NAV_2018::NAVTesztSzures(QStringLiteral("t"))));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(SzamlaKod);
    q->Open();
    return q->FieldByName(QStringLiteral("db"))->AsInteger() > 0;
}

}  // namespace

namespace NAV_Onl_Szamla_Infok {

// Set to the submission form by default. It can be replaced or emptied at run time, so callers
// test it before use; when it is empty, the submit button cannot be made visible.
std::function<bool(const QString& Szamlaszam, const QString& Verzio)> NAVSzamlaFeladasProc =
    &NAV_Szamla_Feladas::NAVSzamlaFeladasMegjelenitese;

void SzamlaszamTranzakciobol()
{
    QString azon;
    if (!frmGetValue::GetStringValue(QStringLiteral("Tranzakciószám alapján számlaszám"), QStringLiteral("Tr. azonosító:"),
                                     azon, 30))
        return;
    QString szam;
    // Any result other than 0 counts as not found, and szam is then not shown. The search is
    // limited to the active company.
    if (Tervix_NAV_2018::NAVTranzakcioSzamlaszama(SzData::AktivCeg(), azon.trimmed(), szam) != 0) {
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("Ezzel az azonosítóval nem szerepel számlaszám az adatbázisban!"));
        return;
    }
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A megadott tranzakció azonosítóhoz (\"") + azon.trimmed()
                                          + QStringLiteral("\") a következő számlaszám tartozik:") + CRLF + szam);
}

void NAVOnlineSzamlaInfokMegjelenitese()
{
    std::unique_ptr<Tfrm_NAV_Onl_Szamla_Infok, TFormDeleter> f(CreateForm<Tfrm_NAV_Onl_Szamla_Infok>(nullptr));
    // Fills the pages before the form appears; the constructor only prepares the queries and does
    // not open them.
    f->Megnyitas();
    f->ShowModal();
}

}  // namespace NAV_Onl_Szamla_Infok

Tfrm_NAV_Onl_Szamla_Infok::Tfrm_NAV_Onl_Szamla_Infok(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    using namespace Tervix_NAV_2018;
    const QString M = QStringLiteral("*");
    // The order of these calls is fixed by the form: the first call takes tab 0 and grid0, the
    // next tab 1 and grid1, and so on. Moving or inserting a call needs the same change in the
    // form, and in the column names written out with a page number below.
    LapHozzaadas(QStringLiteral("Nem feladandó"), QStringLiteral("nem feladandó"), NAVNemFeladandoSzamlakSQL(M));
    LapHozzaadas(QStringLiteral("Nem besorolt"), QStringLiteral("nem besorolt"), NAVNemKezeltSzamlakSQL(M));
    LapHozzaadas(QStringLiteral("Figyelmezetéssel rendben"), QStringLiteral("figyelmezetéssel rendben"),
                 NAVStatuszSzamlakSQL(QStringLiteral("feldolgozva_figyelmeztetessel"), M),
                 QStringLiteral("feldolgozva_figyelmeztetessel"));
    LapHozzaadas(QStringLiteral("Feldolgozva (RENDBEN)"), QStringLiteral("RENDBEN"),
                 NAVStatuszSzamlakSQL(QStringLiteral("feldolgozva"), M), QStringLiteral("feldolgozva"));
    // This page also tells which of its invoices have an attempt in process.
    LapHozzaadas(QStringLiteral("Még be nem fogadott"), QStringLiteral("nem befogadott"),
                 NAVBeNemFogadottSzamlakSQL(QStringLiteral("*, exists (select 1 from nav_trans t where t.szamfo_kod = szamfo.kod"
                                                           " and ") + NyitottFeltetel + NAVTesztSzures(QStringLiteral("t"))
                                            + QStringLiteral(") as folyamatban")));
    // FLapok.back() is the page added just above, number 4, hence the col4_ prefix. The column has
    // to be added before the next LapHozzaadas call.
    AddGridColumns(FLapok.back()->View, {{"folyamatban", "Folyamatban", "col4_folyamatban", 80}});
    LapHozzaadas(QStringLiteral("HIBÁS"), QStringLiteral("[HIBÁS]"),
                 NAVStatuszSzamlakSQL(QStringLiteral("feldolgozva_hibaval"), M), QStringLiteral("feldolgozva_hibaval"));
    // The only page with its own order: by t.x_ins_date first, which relies on the alias t in its
    // SQL.
    LapHozzaadas(QStringLiteral("Tranz. lista"), QStringLiteral("tranzakció/számla"), NAVTranzakcioSzamlakSQL(), {},
                 QStringLiteral(" t.x_ins_date, szamfo.kelt, szamfo.szamlaszam"));
    // The transaction list shows the id as its second column.
    TcxGridDBTableView* tv = FLapok.back()->View;
    TcxGridDBColumn* c = AddGridColumns(tv, {{"tranz_id", "Tranzakció azonosító", "col6_tranz_id", 102}});
    // Added columns come last, so it is moved to index 1, right after the invoice number.
    c->SetIndex(1);

    // The day comes from the database server, so a wrong clock on the workstation affects neither
    // the default period nor the day limit of the bulk submission.
    const QDate ma = DateTimeToQDate(TervixQuery::GetServerTime());
    FMa = ma;
    mTomeges->SetReadOnly(true);
    connect(btnTomeges, &QPushButton::clicked, this, [this] { btnTomegesClick(); });
    // The default period covers eight issue dates, as both ends count: on 10 March it runs from 3
    // March to 10 March.
    deKezdo->SetDate(ma.addDays(-7));
    deVege->SetDate(ma);

    // With version 3.0 the button starts hidden even when a submission form is set; eventFilter
    // can still bring it up.
    btnFeladas->setVisible(NAV_Onl_Szamla_Infok::NAVSzamlaFeladasProc && NAV_2018::NAVVerzio() != QLatin1String("3.0"));
    // The filter sees the key only while this button has the keyboard focus.
    btnMindentFrissit->installEventFilter(this);
    connect(btnMindentFrissit, &QPushButton::clicked, this, [this] { MindentFrissit(); });
    connect(btnAktualisFrissit, &QPushButton::clicked, this, [this] {
        if (TLapInfok* l = AktualisLap())
            LapFrissites(l);
    });
    connect(btnHistoria, &QPushButton::clicked, this, [this] { btnHistoriaClick(); });
    connect(btnMegtekintes, &QPushButton::clicked, this, [this] { btnMegtekintesClick(); });
    connect(btnFeladas, &QPushButton::clicked, this, [this] { btnFeladasClick(); });
    connect(btnTranzSzamla, &QPushButton::clicked, this, [] { NAV_Onl_Szamla_Infok::SzamlaszamTranzakciobol(); });
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] { btnNyomtatasClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

Tfrm_NAV_Onl_Szamla_Infok::~Tfrm_NAV_Onl_Szamla_Infok() = default;

// Ties one tab of the form to its query, data source and grid view. The page number is the count
// of pages added so far, so the form must already have a tab and a grid with that number. The SQL
// is only stored here. It must end so that " and ..." can follow it, with no "order by", because
// LapFrissites appends both.
void Tfrm_NAV_Onl_Szamla_Infok::LapHozzaadas(const QString& Felirat, const QString& Nev, const QString& SQL,
                                            const QString& Statusz, const QString& OrderBy)
{
    auto l = std::make_unique<TLapInfok>();
    const int n = int(FLapok.size());
    l->Nev = Nev;
    l->Lap = pcLapok->widget(n);
    pcLapok->setTabText(n, Felirat);
    l->Grid = l->Lap->findChild<TcxGrid*>(QStringLiteral("grid%1").arg(n));
    l->AlapSQL = SQL;
    l->Statusz = Statusz;
    // An empty argument keeps the default order of TLapInfok, by issue date and then invoice
    // number.
    if (!OrderBy.isEmpty())
        l->OrderBy = OrderBy;
    // The query and the data source belong to the form as their owner; TLapInfok holds plain
    // pointers and must not delete them.
    l->Query = CreateTervixQuery(this, SQL);
    l->Query->setObjectName(QStringLiteral("q_lap%1").arg(n));
    l->Source = new TDataSource(this);
    l->Source->SetDataSet(l->Query);
    // Column names get the page number as prefix, for example col3_ on the fourth page, which
    // keeps them distinct across the seven views.
    l->View = CreateGridView(l->Grid, QStringLiteral("tvLap%1").arg(n), l->Source,
        {{"szamlaszam", "Számlaszám"}, {"kelt", "Kelt"}, {"nev", "Cég"}, {"isz", "Irsz."}, {"varos", "Város"},
         {"cim", "Utca"}, {"netto", "Nettó", {}, 0, true, false, ",0.##"}, {"afa", "ÁFA", {}, 0, true, false, ",0.##"},
         {"dev", "Dev."}},
        {.KeyFieldNames = QStringLiteral("kod"), .ColumnPrefix = QStringLiteral("col%1_").arg(n)});
    kxdevextools::SetGridViewReadOnly(l->View);
    FLapok.push_back(std::move(l));
}

// If no page has this name, the current tab stays in front and the refresh still runs.
void Tfrm_NAV_Onl_Szamla_Infok::Megnyitas()
{
    if (TLapInfok* h = LapNevvel(QStringLiteral("[HIBÁS]")))
        pcLapok->setCurrentWidget(h->Lap);
    MindentFrissit();
}

void Tfrm_NAV_Onl_Szamla_Infok::MindentFrissit()
{
    // The results are ignored on purpose of the loop: a page that fails shows its own message and
    // the remaining pages are still refreshed.
    for (const auto& l : FLapok)
        LapFrissites(l.get());
}

// Rebuilds and reopens one page's query for the chosen period, then goes back to the row that was
// current. It works on any page, not just the visible one.
bool Tfrm_NAV_Onl_Szamla_Infok::LapFrissites(TLapInfok* Lap)
{
    const int n = pcLapok->indexOf(Lap->Lap);
    // Marks the page as not up to date. The mark is replaced only after success, so a tab still
    // reading "? RENDBEN ?" is one whose query failed.
    pcLapok->setTabText(n, QStringLiteral("? ") + Lap->Nev + QStringLiteral(" ?"));
    try {
        // Has to be read before Close, since the current row is lost then. On the first run or on
        // an empty page it stays invalid and no row is searched for.
        const QVariant hol = Lap->Query->Active() && !Lap->Query->IsEmpty()
                                 ? Lap->Query->FieldByName(Lap->KodMezo)->AsVariant()
                                 : QVariant();
        Lap->Query->Close();
        // The whole text is put together from AlapSQL each time, so the period conditions do not
        // pile up over repeated refreshes. Both end dates are included.
        Lap->Query->SetSQLText(Lap->AlapSQL + QStringLiteral("\n and szamfo.kelt between ")
                               + TervixQuery::SQLDateLiteral(false, QDateToDateTime(deKezdo->Date())) + QStringLiteral(" and ")
                               + TervixQuery::SQLDateLiteral(false, QDateToDateTime(deVege->Date())) + QStringLiteral(" order by ")
                               + Lap->OrderBy);
        // Parameters are set after the text, because they belong to the statement just given. Only
        // pages with a Statusz have a :statusz parameter, hence the test below.
        Lap->Query->ParamByName(QStringLiteral("cegkod"))->SetAsInteger(SzData::AktivCeg());
        if (!Lap->Statusz.isEmpty())
            Lap->Query->ParamByName(QStringLiteral("statusz"))->SetAsString(Lap->Statusz);
        Lap->Query->Open();
        if (hol.isValid())
            Lap->Query->Locate(Lap->KodMezo, hol, {});
    } catch (const Exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Lekérdezési hiba ennél: ") + CRLF + Lap->Nev + CRLF + CRLF
                                               + e.Message());
        return false;
    }
    // The caption now carries the row count, for example "12 db - RENDBEN". Code must therefore
    // identify pages by Nev or widget, never by tab text.
    pcLapok->setTabText(n, QString::number(Lap->Query->RecordCount()) + QStringLiteral(" db - ") + Lap->Nev);
    // Bulk submission is offered only with version 3.0 and before 1 April 2021: with FMa at 31
    // March 2021 it is visible, a day later it is hidden. FMa is taken once, when the form is
    // created.
    const bool tomeges = NAV_2018::NAVVerzio() == QLatin1String("3.0") && FMa < QDate(2021, 4, 1);
    btnTomeges->setVisible(tomeges);
    mTomeges->setVisible(tomeges);
    return true;
}

// Compares widgets, not positions. Returns null when the tab in front belongs to no page of
// FLapok, so callers have to test the result.
TLapInfok* Tfrm_NAV_Onl_Szamla_Infok::AktualisLap() const
{
    for (const auto& l : FLapok)
        if (l->Lap == pcLapok->currentWidget())
            return l.get();
    return nullptr;
}

TLapInfok* Tfrm_NAV_Onl_Szamla_Infok::LapNevvel(const QString& Nev) const
{
    for (const auto& l : FLapok)
        if (l->Nev == Nev)
            return l.get();
    return nullptr;
}

void Tfrm_NAV_Onl_Szamla_Infok::btnHistoriaClick()
{
    TLapInfok* l = AktualisLap();
    // A query that failed to open is inactive and has no current row to read, so it is tested
    // before IsEmpty.
    if (!l || !l->Query->Active() || l->Query->IsEmpty())
        return;
    NAV_Transactions::NAVTranzakciokMegjelenitese(l->Query->FieldByName(QStringLiteral("szamlaszam"))->AsString());
}

void Tfrm_NAV_Onl_Szamla_Infok::btnMegtekintesClick()
{
    TLapInfok* l = AktualisLap();
    if (!l || !l->Query->Active() || l->Query->IsEmpty())
        return;
    // The view is opened by the invoice's kod, whereas the transaction log above is looked up by
    // its number.
    szamlanyomtatas::KimenoSzamlaMegtekintes(QStringLiteral("NAV ONLINE SZÁMLA INFO"),
                                             l->Query->FieldByName(QStringLiteral("kod"))->AsInteger(), true, 0,
                                             szamlanyomtatas::TEszkoz::Kerdes, false);
}

// Submits the current invoice after three barriers: the page must be one of UjraFeladhato, there
// must be a current row and a submission form, and no attempt may be in process.
void Tfrm_NAV_Onl_Szamla_Infok::btnFeladasClick()
{
    TLapInfok* l = AktualisLap();
    if (!l)
        return;
    bool szabad = false;
    for (const char* n : UjraFeladhato)
        szabad = szabad || l->Nev == QString::fromUtf8(n);
    // On the page "RENDBEN", for example, no name matches and the user gets the message, even when
    // the page is empty.
    if (!szabad) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Ezeken a lapokon szereplő tételeket nem lehet újból feladni!"));
        return;
    }
    if (!l->Query->Active() || l->Query->IsEmpty() || !NAV_Onl_Szamla_Infok::NAVSzamlaFeladasProc)
        return;
    // Asked from the database at the moment of the click, because the page shows the state of its
    // last refresh and an attempt may have been started since.
    if (NyitottKiserlet(l->Query->FieldByName(QStringLiteral("kod"))->AsInteger())) {
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("A számla jelentése folyamatban van (beküldendő, beküldve vagy befogadva), nem adható fel újra!"));
        return;
    }
    // False means that the form was closed without a submission, so the lists are left as they
    // are.
    if (NAV_Onl_Szamla_Infok::NAVSzamlaFeladasProc(l->Query->FieldByName(QStringLiteral("szamlaszam"))->AsString(),
                                                   NAV_2018::NAVVerzio()))
        MindentFrissit();
}

// Reports the invoices listed on the page "nem feladandó" one after the other, without the
// single-invoice form and its check. The rows come from the last refresh, so the period filter
// used then decides which invoices are included.
void Tfrm_NAV_Onl_Szamla_Infok::btnTomegesClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(QStringLiteral("Biztosan elindítja az összes leszűrt 2021.01.01 utáni "
                                                           "\"nem feladandó\" számlák feltöltését a NAV-nak?"),
                                            -1, nullptr, false, 48))
        return;
    TLapInfok* l = AktualisLap();
    // Only this page is accepted, a narrower rule than the four names allowed for a single
    // submission.
    if (!l || l->Nev != QStringLiteral("nem feladandó")) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Ezeken a lapokon szereplő tételeket nem lehet újból feladni!"));
        return;
    }
    if (!l->Query->Active() || l->Query->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nincs feladandó számla!"));
        return;
    }
    const QString indok = QStringLiteral("Nem beküldendő (2.0), utólagos (tömeges) beküldése (3.0)-val.");
    TervixNaplo::Naploz(QStringLiteral("NAV számla feladás/bejegyzés. Összes nem feladandó (tömeges) feladása 2021.01.01-től."));
    // Version and test mode are read once, so every invoice of the run is sent with the same
    // settings.
    const QString verzio = NAV_2018::NAVVerzio();
    const bool teszt = Tervix_NAV_2018::NAVTesztMod(false);
    // The rows first: each submission may change the page's own rows.
    struct TSor {
        int Kod;
        QString Szam;
        QDate Kelt;
    };
    std::vector<TSor> sorok;
    const int db = l->Query->RecordCount();
    int feladva = 0;
    {
        // The grid stands still while the rows are walked and submitted.
        TDisableControls tiltas(l->Query);
        for (l->Query->First(); !l->Query->Eof(); l->Query->Next())
            sorok.push_back({l->Query->FieldByName(QStringLiteral("kod"))->AsInteger(),
                             l->Query->FieldByName(QStringLiteral("szamlaszam"))->AsString(),
                             DateTimeToQDate(l->Query->FieldByName(QStringLiteral("kelt"))->AsDateTime())});
        for (const TSor& s : sorok) {
            // The query's period may reach back further than the bulk run may: an invoice of 31
            // December 2020 is skipped, one of 1 January 2021 is submitted.
            if (s.Kelt < QDate(2021, 1, 1))
                continue;
            // The progress box is extended, not overwritten: each invoice adds a line, and text
            // from an earlier run stays above it.
            const QString eddig = mTomeges->Text();
            mTomeges->SetText(eddig + (eddig.isEmpty() ? QString() : CRLF) + QString::number(feladva) + u'/'
                              + QString::number(db) + QStringLiteral(". számla (") + s.Szam
                              + QStringLiteral(") feladása..."));
            TervixNaplo::Naploz(QStringLiteral("NAV feladás kezdete. Számlaszám: ") + s.Szam);
            // The third argument is true although the page lists invoices decided as not to be
            // reported: the run overrides that decision and passes indok as the reason.
            Tervix_NAV_2018::NAVOnlineSzamlaFeladas(false, s.Kod, true, indok, true, true, teszt, verzio, true);
            TervixNaplo::Naploz(QStringLiteral("NAV feladás vége. Számlaszám: ") + s.Szam);
            // Counted only after the call has returned, and rows skipped by date are left out, so
            // the closing messages give the number of calls made.
            ++feladva;
        }
    }
    TervixNaplo::Naploz(QStringLiteral("NAV számla feladás vége. Összes nem feladandó (tömeges) feladása 2021.01.01-től."));
    mTomeges->SetText(mTomeges->Text() + u' ' + QString::number(feladva) + QStringLiteral(" db számla feladva!"));
    frmTervixMsgDialog::TervixShowMessage(QString::number(feladva) + QStringLiteral(" db számla feladva."));
    MindentFrissit();
}

void Tfrm_NAV_Onl_Szamla_Infok::btnExportClick()
{
    TLapInfok* l = AktualisLap();
    if (!l || !l->Grid)
        throw Exception(QStringLiteral("Nem található az aktuális lap táblázata!"));
    // The page name needs cleaning, as "tranzakció/számla" contains a slash that would be read as
    // a folder. The time down to the second keeps names of repeated exports apart, for example
    // NAV_RENDBEN_20210310_143005.xls.
    QString fajl = QStringLiteral("NAV_") + TervixUtils::FajlnevTisztitas(l->Nev) + QStringLiteral("_")
                   + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".xls");
    kxdevextools::ExportGridToXlsAsk(l->Grid, fajl);
}

void Tfrm_NAV_Onl_Szamla_Infok::btnNyomtatasClick()
{
    TLapInfok* l = AktualisLap();
    if (!l || !l->View)
        throw Exception(QStringLiteral("Nem található az aktuális lap táblázata!"));
    const QString formatum = QStringLiteral("yy.MM.dd");
    // Only the title is set anew; the rest of the page setup lives in the form's member and is
    // handed to each preview. A title reads like "RENDBEN [21.03.03 - 21.03.10]", taken from the
    // date boxes, so after changing them the page should be refreshed before printing.
    FNyomtatas.Title = l->Nev + QStringLiteral(" [") + deKezdo->Date().toString(formatum) + QStringLiteral(" - ")
                       + deVege->Date().toString(formatum) + QStringLiteral("]");
    gridprint::PrintPreview(*l->View, FNyomtatas, this);
}

bool Tfrm_NAV_Onl_Szamla_Infok::eventFilter(QObject* Watched, QEvent* Event)
{
    // Shift+N on "Mindent frissít" shows the hidden submit button.
    if (Watched == btnMindentFrissit && Event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(Event);
        if (k->key() == Qt::Key_N && (k->modifiers() & Qt::ShiftModifier) && NAV_Onl_Szamla_Infok::NAVSzamlaFeladasProc)
            btnFeladas->setVisible(true);
    }
    // The key is not swallowed: every event goes on to the base class, so the button keeps its
    // normal behaviour.
    return TTervixDevExForm::eventFilter(Watched, Event);
}
