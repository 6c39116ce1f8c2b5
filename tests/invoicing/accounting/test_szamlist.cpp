// The invoice list on the test server: every filter of the builder against
// seeded heads (quotes, wildcards and injected text taken literally), the
// reporting, country-type and e-invoice columns, the three kinds with every
// service on, and the window: START, the complaint flag, F12 and a
// partner's receivables reached through the to-do list's hook.
#include "invoicing/accounting/szamlist.h"
#include "hooks/portalhooks.h"

#include "framework/tervixjogok.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "communication/attachments/fajlok.h"
#include "framework/mailsecret.h"
#include "communication/mail/tervixemail.h"
#include "invoicing/lists/navszamlafeladas.h"
#include "invoicing/lists/navtransactions.h"
#include "partners/crmlista.h"
#include "partners/partner.h"
#include "partners/partnerlista.h"
#include "stock/items/valuation/hurolfeladas.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/core/inifile.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/kontirtorzs.h"
#include "ui/tervixqrprevform.h"
#include "hooks/invoicinghooks.h"
#include "invoicing/accounting/accountinginit.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "invoicing/accounting/szamalmodos.h"
#include "invoicing/accounting/szamlistnyomtatas.h"
#include "invoicing/accounting/taskajogcim.h"
#include "invoicing/sztaska.h"
#include "platform/report/quickrep.h"
#include "tests/invoicing/accounting/fizetesfixture.h"
#include "tests/support/golden.h"
#include "tests/support/httpsserver.h"
#include "tests/support/printlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>
#include <QKeyEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include "platform/core/utf8.h"

namespace test_szamlist {

namespace {

using SzamList::TSzuro;

// Base of both suites here. It seeds six outgoing invoices whose amounts, dates, partners and
// items differ in just the points the filters look at, and gives two helpers: Alap makes the
// starting filter, and Lista builds, binds and runs the head query and joins one column of its
// rows. The expected lists in the tests rest on this seed, so a changed value here has to be
// followed through them.
class SzamListaSzurok : public fizetesteszt::FizetesSuite {
protected:
    // Names the tables these tests write besides those of the base fixture. As a member it is
    // constructed before SetUp runs and destroyed after the test body, so the seeding falls within
    // its lifetime.
    tvxtest::TTruncateEachTest FTobbi{Db(), {"nav_trans", "crm", "parttip", "pszamfo", "pszamal", "szamfopdf", "edifeladva",
                                             "ntax_feladas", "ntax_feladas_be", "ifsfeladva", "taskateg", "munka", "vtsz",
                                             "tervixszotar", "cegadat"}};
    // Read once for each test, so the seeded due dates and the due date filter compare the same
    // day.
    QDate Ma = QDate::currentDate();

    void SetUp() override
    {
        // The base goes first: the updates below change partners 5 and 6 and job bag K301, which
        // must already exist, or they would silently touch no row.
        FizetesSuite::SetUp();
        const QString ceg = QString::number(SzData::AktivCeg());
        const QString ma = Ma.toString(Qt::ISODate), tegnap = Ma.addDays(-1).toString(Qt::ISODate);
        // Partner 5 gets contact and internal user 7 and parent 6; partner 6 gets country type 1
        // and tag 9. Only job bag K301 gets the FSC mark and user 7, so those two filters find
        // A100 alone.
        Db().Exec("update partner set ugyintezo = 7, belsos = 7, szamla = '6' where code = 5;"
                  "update partner set orszagtipus = 1 where code = 6;"
                  "insert into parttip (partner, tipus) values (6, 9);"
                  "update taska set fsc = true, userkod = 7 where taskaszam = 'K301';");
        // A100 is paid in full (127 of 127), A15 is unpaid and was due yesterday, A20 is in euro,
        // part-paid (50 of 127) and due today. A3 is a storno paid with 200 of 127, and A200 a
        // cancelled invoice with nothing paid. A16 belongs to the next company and must stay out
        // of the lists. The item names carry the apostrophe, per cent sign and underscore for the
        // text filter, and A20's item covers the serials 100 to 199 under the mark SN.
        Db().Exec(QStringLiteral(
                      "insert into szamfo (kod, szamlaszam, partner, nev, cegkod, kelt, teljesites, fizetes, fizmod, dev, arfolyam,"
                      " netto, afa, fizetett, dnetto, dafa, dfizetett, tipus, orszagtipus, memo, storno, stornozott, eszamla,"
                      " allapot, fizetettd) values"
                      " (1, 'A100', 5, 'Vevő Kft.', ")
                  + ceg + QStringLiteral(", '2021-03-01', '2021-03-01', '2021-03-09', 2, 'HUF', 1, 100, 27, 127, 100, 27, 127, 3, 0,"
                                         " 'kész 100%', false, false, false, 20, '2021-03-05'),"
                                         " (2, 'A15', 5, 'Vevő Kft.', ")
                  + ceg + QStringLiteral(", '2020-12-31', '2020-12-31', '") + tegnap
                  + QStringLiteral("', 1, 'HUF', 1, 100, 27, 0, 100, 27, 0, 1, 1, null, false, false, false, 7, null),"
                                   " (3, 'A20', 6, 'Másik Bt.', ")
                  + ceg + QStringLiteral(", '2021-01-01', '2021-01-01', '") + ma
                  + QStringLiteral("', 2, 'EUR', 390, 39000, 10530, 19500, 100, 27, 50, 2, 2, null, false, false, true, 0,"
                                   " '2021-01-10'),"
                                   " (4, 'A3', 6, 'Másik Bt.', ")
                  + ceg + QStringLiteral(", '2021-02-01', '2021-02-01', '2021-02-09', 2, 'HUF', 1, 100, 27, 200, 100, 27, 200, 5, 1,"
                                         " null, true, false, false, 0, null),"
                                         " (5, 'A200', 6, 'Másik Bt.', ")
                  + ceg + QStringLiteral(", '2021-02-02', '2021-02-02', '2021-02-09', 2, 'HUF', 1, 100, 27, 0, 100, 27, 0, 3, 1,"
                                         " null, false, true, false, 0, null),"
                                         " (6, 'A16', 5, 'Vevő Kft.', ")
                  + QString::number(SzData::AktivCeg() + 1)
                  + QStringLiteral(", '2021-03-01', '2021-03-01', '2021-03-09', 2, 'HUF', 1, 100, 27, 0, 100, 27, 0, 3, 0, null,"
                                   " false, false, false, 0, null);"
                                   "insert into szamal (kod, nev, taska, db, netto, afa, jel, szamtol, szamig) values"
                                   " (1, 'Plakát O''Brien 50%', 'K301', 1, 100, 27, null, null, null),"
                                   " (2, 'Szórólap_A5', 'K302', 1, 100, 27, null, null, null),"
                                   " (3, 'Matrica', null, 100, 1, 27, 'SN', 100, 199),"
                                   " (4, 'Storno', null, 1, 100, 27, null, null, null);"
                                   "insert into nav_trans (szamfo_kod, statusz, nav_statusz, uzenet) values"
                                   " (1, 'bekuldesihiba', null, null), (1, 'DONE', null, null),"
                                   " (2, 'feldolgozva_figyelmeztetessel', null, ''),"
                                   " (3, 'feldolgozva_figyelmeztetessel', null, 'Figyelmeztetés');"));
    }

    // The starting point of the cases: the active company and otherwise the defaults of TSzuro,
    // which list active invoices only. A case that needs the storno pair A3 and A200 has to set
    // Allapot to 0.
    static TSzuro Alap()
    {
        TSzuro sz;
        sz.Ceg = SzData::AktivCeg();
        return sz;
    }

    // The invoice numbers the head query lists, in its order.
    static QString Lista(const TSzuro& Sz, const SzamList::TSzolgaltatasok& Szolg = {}, QChar Jel = QLatin1Char(' '),
                         const char* Mezo = "szamlaszam")
    {
        // Jel selects the kind: a space for outgoing invoices, B for incoming ones, P for
        // proformas. Epites returns the query texts together with what has to be bound to them.
        const SzamList::TLekerdezes l = SzamList::Epites(Jel, Sz, Szolg);
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
        // Beallitas must come before Open, because the text built by Epites does not contain the
        // filter values themselves.
        SzamList::Beallitas(q.get(), l.Fej, l);
        q->Open();
        QStringList r;
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(QString::fromLatin1(Mezo))->AsString();
        // Rows without a value keep their place between the commas, so the position in the result
        // tells the row: ",,,Sztornó,Sztornózott" puts the two marks on the fourth and fifth
        // invoice.
        return r.join(QLatin1Char(','));
    }
};

TEST_F(SzamListaSzurok, EachFilterListsItsInvoicesWithBoundValues)
{
    // A local copy, so that the due date case can capture the day by value instead of reaching
    // into the fixture.
    const QDate ma = Ma;
    const struct {
        const char* Nev;
        // Changes only what the case is about on top of Alap. The numbers are the filter's own
        // choices and not the stored column values: Tipus 3 is expected to find A3, whose stored
        // type is 5, and to leave out A200, whose stored type is 3.
        std::function<void(TSzuro&)> Beallit;
        // The expected numbers in list order, so a case checks the sorting as well as the
        // selection. The default order matches the codes 1 to 5. Sorted by buyer, Másik Bt. comes
        // first with A20, A200, A3 in byte order, then Vevő Kft. with A100, A15.
        const char* Vart;
    } esetek[] = {
        {"every state", [](TSzuro& s) { s.Allapot = 0; }, "A100,A15,A20,A3,A200"},
        {"active only", [](TSzuro&) {}, "A100,A15,A20"},
        {"storno only", [](TSzuro& s) { s.Allapot = 2; }, "A3"},
        {"partner", [](TSzuro& s) { s.Allapot = 0, s.Partner = {true, 6, {}}; }, "A20,A3,A200"},
        {"issue dates inclusive", [](TSzuro& s) { s.Kelt = {true, QDate(2021, 1, 1), QDate(2021, 3, 1)}; }, "A100,A20"},
        {"due dates", [ma](TSzuro& s) { s.Fizhat = {true, ma, ma}; }, "A20"},
        {"settlement dates", [](TSzuro& s) { s.KiegyDatum = {true, QDate(2021, 3, 1), QDate(2021, 3, 31)}; }, "A100"},
        {"number range in byte order",
         [](TSzuro& s) { s.Allapot = 0, s.SzamlaszamBe = true, s.SzamlaszamTol = QStringLiteral("A100"), s.SzamlaszamIg = QStringLiteral("A20"); },
         "A100,A15,A20"},
        {"one number", [](TSzuro& s) { s.SzamlaszamBe = true, s.SzamlaszamTol = QStringLiteral("A15"); }, "A15"},
        {"settled", [](TSzuro& s) { s.Kiegyenlites = 0; }, "A100"},
        {"unsettled", [](TSzuro& s) { s.Kiegyenlites = 1; }, "A15,A20"},
        {"expired: not paid and due before today", [](TSzuro& s) { s.Kiegyenlites = 2; }, "A15"},
        {"overpaid", [](TSzuro& s) { s.Allapot = 0, s.Kiegyenlites = 3; }, "A3"},
        {"owing", [](TSzuro& s) { s.Allapot = 0, s.Kiegyenlites = 4; }, "A15,A20,A200"},
        {"text with a quote", [](TSzuro& s) { s.SzovegBe = true, s.Szoveg = QStringLiteral("o'brien"); }, "A100"},
        {"a per cent sign is no wildcard", [](TSzuro& s) { s.SzovegBe = true, s.Szoveg = QStringLiteral("%"); }, "A100"},
        {"an underscore is no wildcard", [](TSzuro& s) { s.SzovegBe = true, s.Szoveg = QStringLiteral("_"); }, "A15"},
        {"injected text is a value", [](TSzuro& s) { s.SzovegBe = true, s.Szoveg = QStringLiteral("x') or (1=1"); }, ""},
        {"serial mark and number", [](TSzuro& s) { s.TermekBe = true, s.TermekJel = QStringLiteral("sn"), s.TermekSorszam = 150; }, "A20"},
        {"serial number outside the range", [](TSzuro& s) { s.TermekBe = true, s.TermekJel = QStringLiteral("SN"), s.TermekSorszam = 200; }, ""},
        {"forint", [](TSzuro& s) { s.Deviza = 0; }, "A100,A15"},
        {"currency", [](TSzuro& s) { s.Deviza = 1; }, "A20"},
        {"payment method", [](TSzuro& s) { s.Fizmod = {true, 1, {}}; }, "A15"},
        {"job bag", [](TSzuro& s) { s.Taskaszam = QStringLiteral(" K302 "); }, "A15"},
        {"job bag with a quote", [](TSzuro& s) { s.Taskaszam = QStringLiteral("K302' or '1'='1"); }, ""},
        {"e-invoice", [](TSzuro& s) { s.ESzamla = true; }, "A20"},
        {"FSC work", [](TSzuro& s) { s.Fsc = true; }, "A100"},
        {"job-bag user", [](TSzuro& s) { s.Gyekes = {true, 7, {}}; }, "A100"},
        {"contact", [](TSzuro& s) { s.Kapcsolattarto = {true, 7, {}}; }, "A100,A15"},
        {"internal user", [](TSzuro& s) { s.Belsos = {true, 7, {}}; }, "A100,A15"},
        {"parent company", [](TSzuro& s) { s.Anyaceg = {true, 6, {}}; }, "A100,A15"},
        {"remark", [](TSzuro& s) { s.MegjegyzesBe = true, s.Megjegyzes = QStringLiteral("100%"); }, "A100"},
        {"advance invoice", [](TSzuro& s) { s.Tipus = 1; }, "A15"},
        {"corrective invoice", [](TSzuro& s) { s.Allapot = 0, s.Tipus = 3; }, "A3"},
        {"partner tag", [](TSzuro& s) { s.Allapot = 0, s.Cimke = {true, 9, {}}; }, "A20,A3,A200"},
        {"partner country type", [](TSzuro& s) { s.Orszagtipus = {true, 1, {}}; }, "A20"},
        {"tolerance 0 lists nothing", [](TSzuro& s) { s.TolerenciaBe = true, s.Tolerancia = 0; }, ""},
        {"tolerance", [](TSzuro& s) { s.TolerenciaBe = true, s.Tolerancia = 127; }, "A15"},
        {"tolerance covering both", [](TSzuro& s) { s.TolerenciaBe = true, s.Tolerancia = 100000; }, "A15,A20"},
        {"by buyer then number", [](TSzuro& s) { s.Allapot = 0, s.Rendezes = 1; }, "A20,A200,A3,A100,A15"},
        {"by due date", [](TSzuro& s) { s.Rendezes = 2; }, "A100,A15,A20"},
        {"by issue date", [](TSzuro& s) { s.Rendezes = 4; }, "A15,A20,A100"},
    };
    // The number range compares text and not numbers: from A100 to A20 it takes A15 but leaves out
    // A200 and A3, which both sort after A20. The tolerance is measured on the forint debt: A15
    // owes 127 and fits a limit of 127, while A20 owes 49530 - 19500 = 30030 and needs the limit
    // of 100000, although its debt in euro is just 77.
    for (const auto& e : esetek) {
        // Each case starts from a new filter, so that no setting carries over into the next one.
        TSzuro sz = Alap();
        e.Beallit(sz);
        EXPECT_EQ(Lista(sz), e.Vart) << e.Nev;
    }
}

TEST_F(SzamListaSzurok, TheTitleAndTheItemQueryFollowTheFilters)
{
    // A filter choice holds a code and a name. The code 5 selects the rows, while the name is used
    // for the printed title, which is why the name must not turn up in the query text.
    TSzuro sz = Alap();
    sz.Partner = {true, 5, L("Vevő Kft.")};
    sz.Kelt = {true, QDate(2020, 12, 1), QDate(2021, 3, 1)};
    sz.Kiegyenlites = 1;
    const SzamList::TLekerdezes l = SzamList::Epites(QLatin1Char(' '), sz, {});
    EXPECT_EQ(l.Cim, L("Kimenő számlák -  partner: Vevő Kft. kelt: 2020.12.01-2021.03.01 kiegyenlítés: Kiegyenlítetlen"));
    EXPECT_FALSE(l.Fej.contains(L("Vevő"))) << "names go to the title only";
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    SzamList::Beallitas(q.get(), l.Tetel, l);
    q->Open();
    // Partner 5 and the issue dates leave A100, issued on the last day of the range, and A15. The
    // unsettled filter then drops the paid A100, so the item query returns A15's one line, worth 1
    // x 100 forint.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("nev1"))->AsString(), L("Szórólap_A5"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("hufertek"))->AsFloat(), 100);

    sz = Alap();
    sz.TolerenciaBe = true;
    sz.Tolerancia = -1;
    // The refusal comes from building the query, so no query is opened with a negative limit. If
    // nothing is thrown, ADD_FAILURE reports it; without that line the test would pass in silence.
    try {
        SzamList::Epites(QLatin1Char(' '), sz, {});
        ADD_FAILURE() << "a negative tolerance lists";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), L("A kiegyenlítés differencia nem lehet 0-nál kisebb!"));
    }
}

TEST_F(SzamListaSzurok, ReportingCountryTypeAndEInvoiceColumns)
{
    TSzuro sz = Alap();
    sz.Allapot = 0;
    SzamList::TSzolgaltatasok szolg;
    szolg.ESzamlazas = true;
    // A100 has two attempts, a failed sending and a DONE one, and DONE has to win. A15 has a
    // warning without a message and A20 one with a message, so only A20 gets the (!) mark. A3 and
    // A200 were not reported and leave the last two places blank.
    EXPECT_EQ(Lista(sz, szolg, QLatin1Char(' '), "nav_statusznev"), L("Feladva (DONE),Feladva (DONE),Feladva (DONE) (!),,"))
        << "send errors sort last; a warning without a message is done";
    // A15 is dated 2020.12.31 and stores type 1 itself, yet 0 is expected, the type of its
    // partner. A20 is dated 2021.01.01, the first day on which the invoice's own type counts, and
    // shows its stored 2.
    EXPECT_EQ(Lista(sz, szolg, QLatin1Char(' '), "szorszagtipus"), "0,0,2,1,1")
        << "before 2021 the partner's type, from 2021.01.01 the invoice's own";
    EXPECT_EQ(Lista(sz, szolg, QLatin1Char(' '), "orszagtipusnev"), L("Belföldi,Belföldi,EU-n kívüli,EU,EU"));
    // The state text depends on the stored state and not on the e-invoice flag: A100 is no
    // e-invoice but its state 20 still reads as uploaded. A15's state 7 has no name and becomes a
    // question mark.
    EXPECT_EQ(Lista(sz, szolg, QLatin1Char(' '), "allapotnev"), L("[e] feltöltött,?,* alapállapot *,* alapállapot *,* alapállapot *"));
    EXPECT_EQ(Lista(sz, szolg, QLatin1Char(' '), "jel"), L(",,,Sztornó,Sztornózott"));
    // With NAV30 switched off a warning is marked (!) even when it has no message. A15 is the one
    // row that changes against the first check of this column.
    szolg.NAV30 = false;
    EXPECT_EQ(Lista(sz, szolg, QLatin1Char(' '), "nav_statusznev"),
              L("Feladva (DONE),Feladva (DONE) (!),Feladva (DONE) (!),,"));

    // Several codes can share one readable name, and a code without a name, such as "valami",
    // comes back unchanged so that the list still shows something.
    const struct {
        const char* Statusz;
        const char* Nev;
    } nevek[] = {{"nembekuldendo", "Nem beküldendő"}, {"SAVED", "Folyamatban"}, {"CRITICAL", "Hiba!"},
                 {"ABORTED", "Sikertelen!"}, {"varakozas_kapcsolt_szamlara", "Várakozás kapcsolt számlára"},
                 {"valami", "valami"}, {"", ""}};
    for (const auto& n : nevek)
        EXPECT_EQ(SzamList::NAVStatuszNev(QString::fromLatin1(n.Statusz)), L(n.Nev));
    EXPECT_EQ(SzamList::ESzamlaAllapotNev(40), L("[e] manuálisan küldve"));
    EXPECT_EQ(SzamList::ESzamlaAllapotNev(1000), L("Kinyomtatva (normál)"));
    // An unknown country type has no name, unlike an unknown reporting state, which is passed
    // through as it stands.
    EXPECT_EQ(SzamList::OrszagtipusNev(4), QString());
}

TEST_F(SzamListaSzurok, TheThreeKindsOpenWithEveryServiceOn)
{
    const QString ceg = QString::number(SzData::AktivCeg());
    // Seeds what the other two kinds need: incoming invoices 41 and 42 and proforma 51, which
    // names A100 as the invoice made from it. The posting tables get one row for each service that
    // is checked below.
    Db().Exec(QStringLiteral("insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, kelt, dev, arfolyam, netto, afa,"
                             " fizetett, fizmod, allapot, zaro) values (41, 5, 'SZ-1', 'B21/7', ")
              + ceg + QStringLiteral(", 'Vevő Kft.', '2021-03-01', 'HUF', 1, 100, 27, 0, 2, 40, 'Zárt 5%'),"
                                     " (42, 6, 'SZ-2', 'B21/8', ")
              + ceg + QStringLiteral(", 'Másik Bt.', '2021-03-01', 'HUF', 1, 100, 27, 127, 2, 0, null);"
                                     "insert into bszamal (bszamfo, nev, taska, db, netto, afa) values (41, 'Papír', 'K301', 1, 100, 27);"
                                     "insert into ntax_feladas_be (szamla_kod, statusz, statuszhist) values (41, 'Feladva', 'x');"
                                     "insert into pszamfo (kod, szamlaszam, partner, nev, cegkod, kelt, fizmod, netto, afa, storno,"
                                     " kapcsoltszamla) values (51, 'P-1', 5, 'Vevő Kft.', ")
              + ceg + QStringLiteral(", '2021-03-01', 2, 100, 27, true, 'A100');"
                                     "insert into pszamal (kod, nev, db, netto, afa) values (51, 'Ajánlat', 1, 100, 27);"
                                     "insert into ifsfeladva (pszamfo_kod, resp_feladva) values (51, 'IGEN');"
                                     "insert into edifeladva (szamfo_kod, resp_feladva) values (1, 'OK');"
                                     "insert into ntax_feladas (szamla_kod, feladas_tiltott) values (2, true);"));
    // Each service adds its own part to the same query. Switching them on together shows that the
    // parts fit one statement, since Lista really opens it on the server.
    SzamList::TSzolgaltatasok minden;
    minden.ESzamlazas = minden.NAV = minden.EDI = minden.IFS = minden.WebTax = minden.NTAX = minden.SaldoSoft =
        minden.KimenoKontir = minden.Csalad379 = true;
    TSzuro sz = Alap();
    sz.Allapot = 0;
    // The posting belongs to invoice 1, so it has to appear in the first place only. A wrong join
    // would repeat rows or move the value to another invoice. The ban checked next belongs to
    // invoice 2 and so to the second place.
    EXPECT_EQ(Lista(sz, minden, QLatin1Char(' '), "edi_feladva"), "OK,,,,");
    EXPECT_EQ(Lista(sz, minden, QLatin1Char(' '), "ntax_feladva"), ",* tiltott *,,,");
    EXPECT_EQ(Lista(sz, minden, QLatin1Char('B')), "SZ-1,SZ-2");
    EXPECT_EQ(Lista(sz, minden, QLatin1Char('B'), "webtax_feladva"), "Feladva,");
    // The incoming kind has its own state names: 40 reads "Átutalva" here, while the same number
    // on an outgoing invoice means an e-invoice sent by hand.
    EXPECT_EQ(Lista(sz, minden, QLatin1Char('B'), "allapotnev"), L("Átutalva,Új"));
    EXPECT_EQ(Lista(sz, minden, QLatin1Char('P'), "resp_feladva"), "IGEN");
    EXPECT_EQ(Lista(sz, minden, QLatin1Char('P'), "jel"), "A100") << "a proforma made into an invoice names it";

    // Only the lower end of the registration number range is given. Of B21/7 and B21/8 the second
    // alone is expected.
    sz.IktatoBe = true;
    sz.IktatoTol = QStringLiteral("B21/8");
    EXPECT_EQ(Lista(sz, minden, QLatin1Char('B')), "SZ-2");
    sz.IktatoBe = false;
    sz.MegjegyzesBe = true;
    sz.Megjegyzes = QStringLiteral("5%");
    EXPECT_EQ(Lista(sz, minden, QLatin1Char('B')), "SZ-1") << "the incoming remark is the closing text";

    // Runs the item query of each kind with the job bag, FSC and text filters together. The
    // outgoing and the incoming kind have one fitting item each, "Plakát O'Brien 50%" and "Papír",
    // both of K301. The proforma item contains the letter too but was seeded without a job bag, so
    // none is found.
    for (QChar jel : {QLatin1Char(' '), QLatin1Char('B'), QLatin1Char('P')}) {
        TSzuro t = Alap();
        t.Allapot = 0;
        t.Taskaszam = QStringLiteral("K301");
        t.Fsc = t.SzovegBe = true;
        t.Szoveg = QStringLiteral("a");
        const SzamList::TLekerdezes l = SzamList::Epites(jel, t, minden);
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
        SzamList::Beallitas(q.get(), l.Tetel, l);
        q->Open();
        EXPECT_EQ(q->RecordCount(), jel == u'P' ? 0 : 1) << QString(jel).toStdString();
    }
}

TEST_F(SzamListaSzurok, AJobBagsLedgerCodeFollowsItsPartnerCategoryAndOwnWork)
{
    // The article number of the category supplies the middle of the ledger code. K301 has three
    // hours of own work in three columns against three of subcontracting, which is the limit case,
    // and K302's category has an article number too short to give a code.
    Db().Exec("insert into taskateg (kod, nev, cikkszam) values (71, 'Plakát', 'AB123XY'), (72, 'Rövid', 'AB12');"
              "update taska set kateg = 71, partner = 5 where taskaszam = 'K301';"
              "update taska set kateg = 72, partner = 5 where taskaszam = 'K302';"
              "insert into munka (taska, elokeszit, koteszet, nyomas, alvall) values (301, 1, 1, 1, 3)");
    // The code is put together from three parts: 91, then 123, the third to fifth characters of
    // AB123XY, then 1. Own work of 1 + 1 + 1 = 3 against 3 subcontracted still counts as own.
    EXPECT_EQ(TaskaJogcim::TaskaJogcimKod(QStringLiteral("K301")), "911231") << "domestic, own work equal to subcontracting";
    // Both outer parts change at once: the partner's country type turns 91 into 93, and 3.5
    // subcontracted against 3 of own work turns the last digit into 2.
    Db().Exec("update munka set alvall = 3.5; update partner set orszagtipus = 2 where code = 5");
    EXPECT_EQ(TaskaJogcim::TaskaJogcimKod(QStringLiteral("K301")), "931232");
    EXPECT_EQ(TaskaJogcim::TaskaJogcimKod(QStringLiteral("K302")), "") << "an article number of four characters";
    EXPECT_EQ(TaskaJogcim::TaskaJogcimKod(QStringLiteral("K999")), "") << "an unknown job bag";

    // An invoice line of the job bag takes it when its tariff code has no title.
    AccountingInit::Initialization();
    // Tariff code 4911 has no title of its own, so the line falls back to the code of its job bag.
    // 4912 has the title J-77, which takes precedence over the job bag.
    Db().Exec("insert into vtsz (kod, nev, afa, jogcim) values ('4911', 'Nyomtatvány', 27, null), ('4912', 'Más', 27, 'J-77')");
    EXPECT_EQ(SzTaska::TaskaKontir(QStringLiteral("4911"), QStringLiteral("K301")), "931232");
    EXPECT_EQ(SzTaska::TaskaKontir(QStringLiteral("4912"), QStringLiteral("K301")), "J-77");
}

// Adds nothing to the base. It groups the tests that create the list window, which all start from
// the same six seeded invoices.
class SzamListAblak : public SzamListaSzurok {};

TEST_F(SzamListAblak, StartListsAndTheComplaintFlagTogglesWithItsUser)
{
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    EXPECT_EQ(f->pcReszletek->currentWidget(), f->tsAdatok);
    // The item page is opened before START, because the items of the current invoice are checked
    // further on and they belong to that page.
    f->pcReszletek->setCurrentWidget(f->tsTetelek);
    f->ClearFilter();
    // Ticking the box is enough to filter: after ClearFilter the choice beside it stands on
    // unsettled, which gives A15 and A20 and the wording of the title.
    f->cbKiegyenlites->setChecked(true);
    f->btnStartClick();
    ASSERT_EQ(f->SQL->RecordCount(), 2);
    EXPECT_EQ(f->Cim, L("Kimenő számlák -  kiegyenlítés: Kiegyenlítetlen"));
    EXPECT_EQ(f->Al->RecordCount(), 1) << "the items of the current invoice";
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("szamlaszam"), QStringLiteral("A20")));
    {
        // The same question is queued twice, first refused and then accepted. The database is read
        // between the two clicks, so the test can tell that the refusal changed nothing.
        TDialogScript script;
        script.Expect(L("Valóban átállítja a számlát reklamáltra?"), L("Nem"), TDialogScript::Exact);
        script.Expect(L("Valóban átállítja a számlát reklamáltra?"), L("Igen"), TDialogScript::Exact);
        f->btnReklamaltClick();
        EXPECT_EQ(Ertek("select problemas::text from szamfo where kod = 3"), "false");
        f->btnReklamaltClick();
    }
    // Setting the flag also records who did it, user 7, and when. These are read from the table,
    // while the checks after it look at the list, which must show the new flag without a new
    // START.
    EXPECT_EQ(Ertek("select problemas || ' ' || problemauser || ' ' || (problemaido is not null) from szamfo where kod = 3"),
              "true 7 true");
    EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("szamlaszam"))->AsString(), "A20") << "the list stays on the invoice";
    EXPECT_TRUE(f->SQL->FieldByName(QStringLiteral("problemas"))->AsBoolean());
    {
        TDialogScript script;
        // The one button works in both directions: the question's wording follows the flag of the
        // current invoice, and a yes takes the complaint back.
        script.Expect(L("Valóban átállítja a számlát nem reklamáltra?"), L("Igen"), TDialogScript::Exact);
        f->btnReklamaltClick();
    }
    EXPECT_EQ(Ertek("select problemas::text from szamfo where kod = 3"), "false");

    {
        // The setting is asked from the SzamList namespace and not from the window, so it can
        // outlast this form. Pressing F12 a second time also puts it back for the tests that
        // follow.
        TDialogScript script;
        script.Expect(L("Bekapcsolva."), L("OK"), TDialogScript::Exact);
        script.Expect(L("Kikapcsolva."), L("OK"), TDialogScript::Exact);
        f->FormKeyDown(Qt::Key_F12);
        EXPECT_TRUE(SzamList::MasolatJelNelkul());
        f->FormKeyDown(Qt::Key_F12);
    }
    EXPECT_FALSE(SzamList::MasolatJelNelkul()) << "F12 twice prints copies again";

    f->cbTolerancia->setChecked(true);
    // The window catches the refusal that Epites raises for a negative limit and shows its text.
    // The rows listed earlier stay, because the query is replaced only after the new one could be
    // built.
    f->ceTolerancia->SetValue(-5);
    {
        TDialogScript script;
        script.Expect(L("A kiegyenlítés differencia nem lehet 0-nál kisebb!"), L("OK"), TDialogScript::Exact);
        f->btnStartClick();
    }
    EXPECT_EQ(f->SQL->RecordCount(), 2) << "the list is kept";
}

// With e-invoicing on, the outgoing list hands its rows to the portal's
// repeated sending and refreshes the customers' downloads, telling the
// outcome; without the portal's parts the buttons stay hidden.
TEST_F(SzamListAblak, TheEInvoiceButtonsHandTheListedRowsToThePortal)
{
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    // Szolg is only data. The buttons are worked out in SzamlaFajtaBeallitas, so it has to be
    // called after each change of a service or a portal procedure, as is done twice here.
    f->Szolg.ESzamlazas = true;
    f->SzamlaFajtaBeallitas(QLatin1Char(' '));
    EXPECT_FALSE(f->b_e_feladas->isVisibleTo(f.get()));
    QList<int> kodok;
    QString hiba;
    // Stands in for the portal. It walks the rows it is given by the key name it is told and
    // collects their codes, which shows what the list hands over.
    PortalHooks.ESzamlaIsmeteltFeladasProc = [&](TDataSet* d, const QString& kulcs) {
        for (d->First(); !d->Eof(); d->Next())
            kodok << d->FieldByName(kulcs)->AsInteger();
    };
    // Returns the outcome as text: blank means success and gets the message about refreshing the
    // view, and anything else is shown to the user as it is. The reference to hiba lets the test
    // switch between the two without a new procedure.
    PortalHooks.ESzamlaLetoltesiInfokProc = [&] { return hiba; };
    f->SzamlaFajtaBeallitas(QLatin1Char(' '));
    EXPECT_TRUE(f->b_e_feladas->isVisibleTo(f.get()));
    EXPECT_TRUE(f->b_e_szamla_letoltesi_infok_qw->isVisibleTo(f.get()));
    f->ClearFilter();
    f->cbKiegyenlites->setChecked(true);
    f->btnStartClick();
    f->b_e_feladasClick();
    EXPECT_EQ(kodok.size(), f->SQL->RecordCount());
    // Without this check two empty lists would also count as equal.
    EXPECT_FALSE(kodok.isEmpty());
    {
        TDialogScript script;
        script.Expect(L("A e-számla letöltési információk frissítése sikerült! Kérem, hogy frissítse a nézetet is!"), L("OK"),
                      TDialogScript::Exact);
        f->b_e_szamla_letoltesi_infok_qwClick();
        hiba = L("A portál nem érhető el.");
        script.Expect(hiba, L("OK"), TDialogScript::Exact);
        f->b_e_szamla_letoltesi_infok_qwClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // Both procedures refer to local variables of this test, so they must be removed before those
    // go out of scope.
    PortalHooks.ESzamlaIsmeteltFeladasProc = nullptr;
    PortalHooks.ESzamlaLetoltesiInfokProc = nullptr;
}

// At the installation whose ERP is an IFS system the proforma list offers
// the posting of the selected proforma; an earlier successful posting is
// asked about first, and "Nem" sends nothing.
TEST_F(SzamListAblak, TheProformaListPostsTheSelectedProformaToTheIfsSystem)
{
    // The proforma is dated on the current day and already has a successful posting, which is what
    // makes the button ask before it sends again.
    Db().Exec(QStringLiteral("insert into pszamfo (kod, szamlaszam, partner, nev, cegkod, kelt, fizmod, netto, afa) values"
                             " (51, 'P-1', 5, 'Vevő Kft.', ")
              + QString::number(SzData::AktivCeg())
              + QStringLiteral(", current_date, 2, 100, 27);"
                               "insert into ifsfeladva (pszamfo_kod, resp_result, resp_resulthist) values (51, 'SUCCESS', 'x')"));
    // The first installation shows the negative case, a list without the button; the second has
    // the IFS system and goes on to the question.
    for (const int nyomda : {375, 986}) {
        SCOPED_TRACE(nyomda);
        // The installation is set before the window is created, so that everything the window
        // decides while it is built already sees it.
        tvxtest::TInstallationScope telepites{nyomda};
        std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
        f->SzamlaFajtaBeallitas(QLatin1Char('P'));
        f->ClearFilter();
        f->btnStartClick();
        ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 51));
        EXPECT_EQ(f->FeladasBtn->isVisibleTo(f.get()), nyomda == 986);
        if (nyomda != 986)
            continue;
        TDialogScript script;
        script.Expect(L("Korábban sikeresen elküldött proforma! Elküldi újra?"), L("Nem"), TDialogScript::Exact);
        f->FeladasBtnClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        // The history still holds just the seeded value. A posting would have changed it.
        EXPECT_EQ(Ertek("select resp_resulthist from ifsfeladva where pszamfo_kod = 51"), "x") << "nothing sent";
        EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("kod"))->AsInteger(), 51) << "the list stays on the proforma";
    }
}

TEST_F(SzamListAblak, StoredImagesAreExportedUnderSafeNamesWithTheirProblemsReported)
{
    // The number becomes part of a file name, so characters that a path gives a meaning to are
    // replaced: a slash by a dash, a backslash and a tab by an underscore. "../../etc" keeps its
    // dots but has no separator left, so the file stays directly in the chosen folder.
    const struct {
        int Ceg;
        const char* Szam;
        const char* Nev;
    } nevek[] = {{2, "2021/0001", "C2-SZ2021-0001.pdf"}, {1, "A\\B", "C1-SZA_B.pdf"}, {1, "x\ty", "C1-SZx_y.pdf"},
                 {1, "../../etc", "C1-SZ..-..-etc.pdf"}};
    for (const auto& n : nevek)
        EXPECT_EQ(SzamList::ExportFajlNev(QStringLiteral("/m"), n.Ceg, QString::fromLatin1(n.Szam)),
                  QStringLiteral("/m/") + QString::fromLatin1(n.Nev));

    // Three different situations for the exports: A100 is an ordinary invoice with an image, A15
    // an e-invoice whose image record is blank, and A20 an uploaded e-invoice with an image.
    Db().Exec("update szamfo set eszamla = true, allapot = 30 where kod = 3;"
              "update szamfo set eszamla = true, allapot = 20 where kod = 2;"
              "insert into szamfopdf (kod, pdf) values (1, 'PDF1'), (2, ''), (3, 'PDF3')");
    const QString ceg = QString::number(SzData::AktivCeg());
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->ClearFilter();
    // The choice is set but its box is not ticked, so settlement does not filter, and the paid
    // A100 is listed together with the two unpaid invoices.
    f->cmbKiegyenlites->setCurrentIndex(0);
    f->btnStartClick();
    ASSERT_EQ(f->SQL->RecordCount(), 3);
    QTemporaryDir d;
    {
        // The three dialogs are expected in this order: the confirmation, the choice of the folder
        // and the report at the end. Texts given without Exact are just the beginning of the real
        // message.
        TDialogScript script;
        script.Expect(L("Ez a funkció kiexportálja"), L("Igen"));
        script.ExpectFile(TDialogKind::SelectFolder, L("Export mappa"), d.path());
        script.Expect(L("A mentés során hibák is előfordultak."), L("OK"));
        f->b_eszamla_exportClick();
    }
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{QStringLiteral("C") + ceg + QStringLiteral("-SZA20.pdf")})
        << "only the uploaded e-invoice; the ordinary one is logged, the empty one an error";

    QTemporaryDir k;
    // Runs the image export once and expects the closing message given. On a second run the folder
    // already holds files, and the window then asks one more question, so the helper looks into
    // the folder before it clicks.
    const auto kepek = [&](const char* Vart) {
        TDialogScript script;
        script.Expect(L("Ez a funkció egy mappába helyezi"), L("Igen"));
        script.ExpectFile(TDialogKind::SelectFolder, L("Cél mappa"), k.path());
        if (!QDir(k.path()).entryList(QDir::Files).isEmpty())
            script.Expect(L("A mappában már vannak fájlok"), L("Igen"));
        script.Expect(L(Vart), L("OK"));
        f->LetroltszmlakpekPDFexportlsa1Click();
    };
    kepek("A következő hibákat találtuk:");
    const QString e = QStringLiteral("C") + ceg + QStringLiteral("-SZ");
    QStringList fajlok = QDir(k.path()).entryList(QDir::Files, QDir::Name);
    // Unlike the e-invoice export, this one also writes the image of the ordinary A100. A15 gets a
    // text file with its error in place of the image, and the errors are gathered in a common log.
    EXPECT_EQ(fajlok.join(QLatin1Char(' ')), e + QStringLiteral("A100.pdf ") + e + QStringLiteral("A15.hiba.txt ") + e
                                                 + QStringLiteral("A20.pdf hibanaplo.txt"));
    QFile pdf(QDir(k.path()).filePath(e + QStringLiteral("A100.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), "PDF1");
    // Prepares the second run: A20 goes back to the basic state and so becomes an e-invoice that
    // is not uploaded, and A15 loses its image record altogether.
    Db().Exec("update szamfo set allapot = 0 where kod = 3; delete from szamfopdf where kod = 2");
    kepek("A következő hibákat találtuk:");
    QFile figy(QDir(k.path()).filePath(e + QStringLiteral("A20.figy.txt")));
    ASSERT_TRUE(figy.open(QIODevice::ReadOnly)) << "an e-invoice not uploaded gets its warning beside the image";
    EXPECT_TRUE(QString::fromUtf8(figy.readAll()).endsWith(L("nincs biztonsági tanúsítvánnyal ellátva)!")));
    QFile hiba(QDir(k.path()).filePath(e + QStringLiteral("A15.hiba.txt")));
    ASSERT_TRUE(hiba.open(QIODevice::ReadOnly));
    // The error now speaks of a missing record and not of a blank image, and names the invoice by
    // code and number. It also shows that the second run replaced the earlier error file.
    EXPECT_EQ(QString::fromUtf8(hiba.readAll()), L("Számla kód/szám: 2/A15\r\nNem létező számlakép rekord!"));

    // By hand only an uploaded or sent e-invoice goes.
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 1));
    {
        TDialogScript script;
        script.Expect(L("Nem e-számla!"), L("OK"), TDialogScript::Exact);
        f->b_eszla_allapot_modClick();
    }
    // State 30 is past the one in which the invoice may be sent by hand, so the button refuses
    // with a message about the state, although the invoice is an e-invoice.
    Db().Exec("update szamfo set allapot = 30 where kod = 3");
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 3));
    {
        TDialogScript script;
        script.Expect(L("A számla státusza nem megfelelő!"), L("OK"), TDialogScript::Exact);
        f->b_eszla_allapot_modClick();
    }
    // An uploaded e-invoice goes in the composer to the partner's invoice
    // address with its stored image; on yes it counts as sent by hand.
    Db().Exec("update szamfo set allapot = 20 where kod = 3;"
              "update partner set szamlaemail = 'szamla@masik.hu' where code = 6");
    // The cancelled round comes first and must leave state 20, which the second round then needs
    // to open the composer again. The state was changed in the database alone, with no new START,
    // so the button has to go by the stored value.
    for (const bool kuldve : {false, true}) {
        SCOPED_TRACE(kuldve);
        TDialogScript script;
        // The checks are made inside the handler, while the composer is open, because its
        // recipient and attachment rows and the attached file belong to that window.
        script.ExpectForm(QStringLiteral("TTervixEmailForm"), [kuldve](TForm* d) {
            auto* e = static_cast<TTervixEmailForm*>(d);
            EXPECT_EQ(e->teTargy->text(), L("E-számla"));
            TDataSet* c = e->mdCimzettek;
            QStringList cimzettek;
            for (c->First(); !c->Eof(); c->Next())
                cimzettek << c->FieldByName(QStringLiteral("nev"))->AsString();
            EXPECT_TRUE(cimzettek.join(QLatin1Char(',')).contains(QStringLiteral("szamla@masik.hu"))) << cimzettek.join(',').toStdString();
            TDataSet* a = e->mdCsatolmany;
            EXPECT_EQ(a->RecordCount(), 1);
            const QString fajl = a->FieldByName(QStringLiteral("url"))->AsString();
            EXPECT_TRUE(fajl.endsWith(L("A20 számla.pdf"))) << fajl.toStdString();
            QFile kep(fajl);
            EXPECT_TRUE(kep.open(QIODevice::ReadOnly));
            EXPECT_EQ(kep.readAll(), "PDF3");
            return kuldve ? mrOk : mrCancel;
        });
        // The question about the state is queued for the sent mail only. If it came after a
        // cancelled composer, the script would report an unexpected dialog.
        if (kuldve)
            script.Expect(L("Átállítja a számlát \"manuálisan küldött\" állapotúra?"), L("Igen"), TDialogScript::Exact);
        f->b_eszla_allapot_modClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        // State 40 is the one that SzamList names as sent by hand.
        EXPECT_EQ(Ertek("select allapot from szamfo where kod = 3"), kuldve ? "40" : "20");
    }
}

TEST_F(SzamListAblak, AnItemIsReCodedOnOkAndANewTypeSplitsTheHeadAgain)
{
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->pcReszletek->setCurrentWidget(f->tsTetelek);
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 1));
    ASSERT_EQ(f->Al->RecordCount(), 1);
    {
        // The dialog edits the item's data set directly. Closing it with cancel must drop that
        // pending edit, so the job bag in the table stays K301.
        TDialogScript script;
        script.ExpectForm(L("TSzamalModosForm"), [](TForm* d) {
            auto* m = static_cast<TSzamalModosForm*>(d);
            EXPECT_EQ(m->windowTitle(), L("Módosítás"));
            m->dsTetel->DataSet()->FieldByName(QStringLiteral("taska"))->SetAsString(QStringLiteral("X1"));
            return mrCancel;
        });
        f->BModosbtnClick();
    }
    EXPECT_EQ(Ertek("select taska from szamal where kod = 1"), "K301") << "Mégsem changes nothing";
    {
        // Changes two fields in one go: the job bag, which concerns the item alone, and the type,
        // which also decides the column of the head that the item's value is added to.
        TDialogScript script;
        script.ExpectForm(L("TSzamalModosForm"), [](TForm* d) {
            auto* m = static_cast<TSzamalModosForm*>(d);
            m->dsTetel->DataSet()->FieldByName(QStringLiteral("taska"))->SetAsString(QStringLiteral("K302"));
            m->dsTetel->DataSet()->FieldByName(QStringLiteral("tipus"))->SetAsInteger(1);
            return mrOk;
        });
        f->BModosbtnClick();
    }
    EXPECT_EQ(Ertek("select taska || ' ' || tipus from szamal where kod = 1"), "K302 1");
    // The item is worth 100 net. With type 1 the whole amount stands in the product fee column and
    // the normal column drops to zero, so the head was added up again from its items.
    EXPECT_EQ(Ertek("select coalesce(normal, 0) || ' ' || coalesce(termekdij, 0) from szamfo where kod = 1"), "0.00 100.00")
        << "the line's value moves to its new type on the head";
    EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("kod"))->AsInteger(), 1) << "the list stays on the invoice";

    // An incoming item: its accounting code, cost centre and CsK code.
    Db().Exec(QStringLiteral("insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, kelt, fizmod, netto, afa)"
                             " values (41, 5, 'SZ-1', 'B1', ")
              + QString::number(SzData::AktivCeg())
              + QStringLiteral(", 'Vevő Kft.', current_date, 2, 100, 27);"
                               "insert into bszamal (bszamfo, nev, db, netto, afa) values (41, 'Papír', 1, 100, 27)"));
    // The same window changes over to the incoming kind. The filters are cleared and START is
    // pressed again, because the rows listed until now belong to the outgoing invoices.
    f->SzamlaFajtaBeallitas(QLatin1Char('B'));
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_EQ(f->SQL->RecordCount(), 1);
    {
        TDialogScript script;
        // Incoming items have their own dialog class. The button picks it by the kind of the list,
        // and the cast relies on the form name that the script has just matched.
        script.ExpectForm(L("TBszamalModosForm"), [](TForm* d) {
            auto* m = static_cast<TBszamalModosForm*>(d);
            EXPECT_FALSE(m->edKtghely->isHidden()) << "the items carry a cost centre";
            EXPECT_TRUE(m->edTema->isHidden()) << "the topic is of installation 107";
            TDataSet* t = m->dsTetel->DataSet();
            t->FieldByName(QStringLiteral("khkod"))->SetAsString(QStringLiteral("5110"));
            t->FieldByName(QStringLiteral("ktghely"))->SetAsString(QStringLiteral("KH2"));
            t->FieldByName(QStringLiteral("cskkod"))->SetAsString(QStringLiteral("C9"));
            return mrOk;
        });
        f->BModosbtnClick();
    }
    EXPECT_EQ(Ertek("select khkod || ' ' || ktghely || ' ' || cskkod from bszamal where bszamfo = 41"), "5110 KH2 C9");
}

// The text of a printout as pdftotext lays it out, the print time blanked.
QByteArray Nyomtatvany(TQuickRep* R)
{
    // The layout is checked in this helper, so each printout that goes through it is tested for
    // faults, even where only a few words of its text are looked at afterwards.
    EXPECT_EQ(tvxtest::PageLayoutFaults(*R).join(u'\n').toStdString(), "");
    QTemporaryDir d;
    const QString pdf = d.filePath(QStringLiteral("lista.pdf"));
    QFile f(pdf);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R->ExportToPDFBytes());
    // Closed before pdftotext starts, so that the whole file has been written to disk when the
    // other program reads it.
    f.close();
    QProcess p;
    // Needs the pdftotext program on the search path. The layout switch keeps the columns side by
    // side, and the dash sends the text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    QString szoveg = QString::fromUtf8(p.readAllStandardOutput());
    // The time of printing differs in each run and would make the comparison with the golden text
    // fail.
    szoveg.replace(QRegularExpression(QStringLiteral("Nyomtatva: \\S+ \\S+")), QStringLiteral("Nyomtatva: <idő>"));
    return szoveg.toUtf8();
}

TEST_F(SzamListAblak, TheListPrintsItsRowsItemsPaymentsAndSubtotalsAsTheGoldenTexts)
{
    // The payment rows add up to the paid amounts on the heads, 127 for A100 and 50 euro for A20.
    // The due dates, which the seed ties to the current day, are moved to fixed days, because the
    // golden texts must not change with the calendar.
    Db().Exec("insert into fizetes (kod, datum, ertek, dertek, szam) values (1, '2021-03-05', 127, 127, 'B-0305'),"
              " (3, '2021-01-10', 19500, 50, 'B-0110');"
              "update szamfo set fizetes = '2021-03-20' where kod = 2; update szamfo set fizetes = '2021-02-01' where kod = 3;"
              "update szamfo set megjegyzes = 'Sürgős' where kod = 1;"
              "insert into crm (partner, adattipus, adat, cim, datum) values (5, 3, 'A100', 'Felszólítás', '2021-03-04')");
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->Ma = QDate(2021, 3, 25);
    f->ClearFilter();
    // Sorted by buyer, which keeps the rows of a partner together.
    f->cmbRendezes->setCurrentIndex(1);
    f->btnStartClick();
    ASSERT_EQ(f->SQL->RecordCount(), 3);
    TSzamListOpciok o;
    o.Tetelekkel = o.Kiegyenlitessel = o.Megjegyzessel = true;
    TQuickRep* r = nullptr;
    // The returned object owns the printout, and r only points to the report inside it. The owner
    // therefore has to be kept as long as r is used.
    std::unique_ptr<QObject> teljes = f->ListaNyomtatvany(o, false, r);
    ASSERT_TRUE(r);
    tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/accounting/golden/szamlalista.txt"), Nyomtatvany(r));
    EXPECT_FALSE(static_cast<TRSzamListForm*>(teljes.get())->Esemenyek->Active()) << "no event query without Eseményekkel";
    o.Esemenyekkel = true;
    o.Devizaban = true;
    // The new printout is made first and the old one is freed by the assignment. r has been set to
    // the new report by then, so the old pointer is not used again.
    teljes = f->ListaNyomtatvany(o, false, r);
    const QString esemenyekkel = QString::fromUtf8(Nyomtatvany(r));
    // Two marks are enough here: the event's title shows that the event query ran, and EUR that
    // the currency amounts were printed. No golden text is kept for this variant.
    EXPECT_TRUE(esemenyekkel.contains(L("Felszólítás"))) << qPrintable(esemenyekkel);
    EXPECT_TRUE(esemenyekkel.contains(QStringLiteral("EUR"))) << "the currency band";
    // The second argument selects the other list form, which has a golden text of its own.
    teljes = f->ListaNyomtatvany(o, true, r);
    tvxtest::ExpectGolden(QStringLiteral("tests/invoicing/accounting/golden/szamlalista2.txt"), Nyomtatvany(r));
}

// Both list forms with the longest texts the rows carry: a buyer of several
// words, long item names and remarks, amounts of ten digits.
TEST_F(SzamListAblak, TheListPrintsLongTextsWhole)
{
    // No condition on purpose: each head and each item gets the long texts, so the printout has no
    // short row that could hide an overlap. The code is appended to keep the invoice numbers
    // different.
    Db().Exec("update szamfo set nev = 'Vevő Kereskedelmi, Szolgáltató és Logisztikai Kft.', szamlaszam = '2026/00' || kod,"
              " netto = 1234567890, afa = 333333303, dnetto = 1234567890, dafa = 333333303,"
              " megjegyzes = 'Sürgős, a könyvelés kéri a hónap végéig, a teljesítésigazolással együtt';"
              "update szamal set nev = 'Szórólap A5, 4+4 színnel, 135 g fényes műnyomó papíron, hajtogatva, dobozban',"
              " netto = 123456789");
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_GT(f->SQL->RecordCount(), 0);
    TSzamListOpciok o;
    o.Tetelekkel = o.Kiegyenlitessel = o.Megjegyzessel = true;
    // Goes through both list forms. The layout check alone decides here, with no golden text,
    // since the dates of the seed still move with the current day.
    for (const bool masodik : {false, true}) {
        SCOPED_TRACE(masodik);
        TQuickRep* r = nullptr;
        std::unique_ptr<QObject> teljes = f->ListaNyomtatvany(o, masodik, r);
        ASSERT_TRUE(r);
        QTemporaryDir d;
        EXPECT_EQ(tvxtest::ReportLayoutFaults(r, d.filePath(QStringLiteral("l.pdf"))).join(u'\n').toStdString(), "");
    }
}

TEST_F(SzamListAblak, TheToDoListsReceivablesButtonListsThePartnersUnsettledInvoices)
{
    // Installs the accounting module's procedures in the shared hooks. The next assertion makes
    // sure that the one called below is really there.
    AccountingInit::Initialization();
    ASSERT_TRUE(InvoicingHooks.KintlevosegMegjelenitesProc);
    QStringList latott;
    TDialogScript script;
    // The window is opened by the called procedure itself, so its rows can be read only in this
    // handler, while it is shown.
    script.ExpectForm(L("TSzamListForm"), [&](TForm* d) {
        auto* f = static_cast<TSzamListForm*>(d);
        for (f->SQL->First(); !f->SQL->Eof(); f->SQL->Next())
            latott << f->SQL->FieldByName(QStringLiteral("szamlaszam"))->AsString();
        return mrCancel;
    });
    InvoicingHooks.KintlevosegMegjelenitesProc(5);
    // Of partner 5's two active invoices A100 is paid, so A15 alone remains. The filter was set by
    // the procedure, with no click in the test.
    EXPECT_EQ(latott.join(QLatin1Char(',')), "A15");
    // The window is still there after it was closed, and the test holds no pointer of its own, so
    // it is fetched through the namespace and deleted here.
    delete SzamList::AktivSzamListForm();
}


// An item that becomes an advance deduction recomputes what its advance
// invoice has used; at the installation with item categories the dialog
// offers the job-bag categories for the item's category.
TEST_F(SzamListAblak, ARecodedAdvanceDeductionRecomputesItsAdvanceAndTheCategoryIsPicked)
{
    // E1 is an advance of 80 with nothing used yet. The item of A100 is tied to it by adat and has
    // the value -50, but its type is not yet that of a deduction, so the used amount still stands
    // at 0.
    Db().Exec(QStringLiteral("insert into szamfo (kod, szamlaszam, partner, nev, cegkod, kelt, fizmod, dev, arfolyam, netto, afa,"
                             " tipus, eloleg, felhasznalteloleg) values (10, 'E1', 5, 'Vevő Kft.', %1, '2021-02-01', 2, 'HUF', 1,"
                             " 80, 0, 1, 80, 0);"
                             "update szamal set adattipus = 1, adat = 'E1', netto = -50, tipus = 1 where kod = 1;"
                             "insert into taskateg (kod, nev) values (3, 'Címke'), (4, 'Doboz')")
                  .arg(SzData::AktivCeg()));
    tvxtest::TInstallationScope telepites{107};
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->pcReszletek->setCurrentWidget(f->tsTetelek);
    f->ClearFilter();
    f->cmbAllapot->setCurrentIndex(0);
    f->btnStartClick();
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 1));
    TDialogScript script;
    script.ExpectForm(L("TSzamalModosForm"), [](TForm* d) {
        auto* m = static_cast<TSzamalModosForm*>(d);
        EXPECT_TRUE(m->lcKateg->isVisibleTo(m));
        // The dialog offers the two job-bag categories inserted above.
        EXPECT_EQ(m->Termekkategoriak->RecordCount(), 2);
        m->dsTetel->DataSet()->FieldByName(QStringLiteral("kateg"))->SetAsInteger(4);
        m->dsTetel->DataSet()->FieldByName(QStringLiteral("tipus"))->SetAsInteger(3);
        return mrOk;
    });
    f->BModosbtnClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Ertek("select kateg || ' ' || tipus from szamal where kod = 1"), "4 3");
    // The changed type makes the item a deduction, and its -50 counts as 50 used of the 80. The
    // amount was written on the advance invoice, code 10, and not on the one that was edited.
    EXPECT_EQ(Ertek("select felhasznalteloleg from szamfo where kod = 10"), "50.00");
}

// The pickers of the re-coding dialogs write the picked node's code into
// their field under their caption; a cancelled pick leaves it.
TEST_F(SzamListAblak, TheReCodingPickersWriteTheCodeAndACancelLeavesIt)
{
    Db().Exec(QStringLiteral("insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, kelt, fizmod, netto, afa) values"
                             " (41, 5, 'SZ-1', 'B1', %1, 'Vevő Kft.', current_date, 2, 100, 27);"
                             "insert into bszamal (bszamfo, nev, db, netto, afa, khkod, ktghely, tema) values"
                             " (41, 'Papír', 1, 100, 27, 'K0', 'H0', 'T0')")
                  .arg(SzData::AktivCeg()));
    // The dialogs are tried on data sets opened here, without the list window. These are declared
    // before the forms, so they are destroyed after them and the forms do not outlive their data.
    std::unique_ptr<TTervixQuery> be(CreateTervixQuery(nullptr, QStringLiteral("select * from bszamal where bszamfo = 41"), true));
    be->Open();
    std::unique_ptr<TTervixQuery> ki(CreateTervixQuery(nullptr, QStringLiteral("select * from szamal where kod = 1"), true));
    ki->Open();
    std::unique_ptr<TBszamalModosForm, TFormDeleter> b(CreateForm<TBszamalModosForm>(nullptr));
    b->Megnyitas(be.get());
    std::unique_ptr<TSzamalModosForm, TFormDeleter> k(CreateForm<TSzamalModosForm>(nullptr));
    k->Megnyitas(ki.get());
    // Felirat is the caption the picker must show, Gomb presses the button, and Tetel and Mezo
    // name the field that receives the code. Regi is the value that must still be there after a
    // cancelled pick.
    struct TEset {
        const char* Felirat;
        std::function<void()> Gomb;
        TDataSet* Tetel;
        const char* Mezo;
        const char* Regi;
    };
    // The first three buttons belong to the incoming item and the last to the outgoing one. The
    // ledger code is picked under the same caption in both dialogs but goes into differently named
    // fields, khkod and kontir.
    const TEset esetek[] = {{"Kontírszámok", [&] { b->btnKhkodClick(); }, be.get(), "khkod", "K0"},
                            {"Költséghelyek", [&] { b->btnKtghelyClick(); }, be.get(), "ktghely", "H0"},
                            {"Témák", [&] { b->btnTemaClick(); }, be.get(), "tema", "T0"},
                            {"Kontírszámok", [&] { k->btnKontirClick(); }, ki.get(), "kontir", ""}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Mezo);
        TDialogScript script;
        // The cancelled pick has to come first: it is checked against the old value, which the
        // second pick overwrites.
        script.ExpectForm(QStringLiteral("TKontirtorzsForm"), [](TForm*) { return mrCancel; });
        e.Gomb();
        EXPECT_EQ(e.Tetel->FieldByName(QString::fromLatin1(e.Mezo))->AsString(), QString::fromLatin1(e.Regi));
        script.ExpectForm(QStringLiteral("TKontirtorzsForm"), [&e](TForm* d) {
            auto* t = static_cast<TKontirtorzsForm*>(d);
            EXPECT_EQ(t->windowTitle(), L(e.Felirat));
            // The tree is filled by hand with a group and a code beneath it, so the test does not
            // depend on stored ledger codes. Of the node "KH7 - Nyomda" only the part before the
            // dash may reach the field.
            auto* csoport = new QTreeWidgetItem(t->tvKontir, {L("Gyártás")});
            auto* kod = new QTreeWidgetItem(csoport, {L("KH7 - Nyomda")});
            t->tvKontir->setCurrentItem(kod);
            return mrOk;
        });
        e.Gomb();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(e.Tetel->FieldByName(QString::fromLatin1(e.Mezo))->AsString(), "KH7");
    }
}

// "Listázás" previews the printout chosen in its dialog in the program's
// preview window and leaves the list on its invoice.
TEST_F(SzamListAblak, TheListPrintoutOpensInThePreviewWindow)
{
    // Makes the program's own preview available for the printouts. The matching Finalization at
    // the end takes it away again, since it is not bound to the list window.
    TervixQRPrevForm::Initialization();
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 3));
    for (const bool egyszeru : {false, true}) {
        SCOPED_TRACE(egyszeru);
        TDialogScript script;
        // The first dialog decides which of the two list forms is printed, and the second is the
        // preview. Both are answered with OK, once for the full and once for the simplified list.
        script.ExpectForm(QStringLiteral("TSzLParamForm"), [egyszeru](TForm* d) {
            static_cast<TSzLParamForm*>(d)->cbEgyszerusitett->setChecked(egyszeru);
            return mrOk;
        });
        script.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [](TForm*) { return mrOk; });
        f->btnListaClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        // The printout walks through the list's rows, so afterwards the list must be brought back
        // to the invoice chosen before, and the grid connected to it again.
        EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("kod"))->AsInteger(), 3);
        EXPECT_TRUE(f->dsSQL->Enabled()) << "the list is connected again";
    }
    TervixQRPrevForm::Finalization();
}

// "Számla" offers the current invoice's print in the print dialog; a
// closed dialog prints nothing. The incoming list has no invoice print.
TEST_F(SzamListAblak, TheInvoiceButtonOffersTheCurrentInvoicesPrint)
{
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 1));
    {
        TDialogScript script;
        // Closing the dialog by its box counts as no answer. Since no further window is expected,
        // a print that started all the same would be reported by the script.
        script.ExpectForm(QStringLiteral("TNyomtatForm"), TDialogScript::CloseBox);
        f->btNyomtatClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    f->SzamlaFajtaBeallitas(QLatin1Char('B'));
    EXPECT_FALSE(f->btNyomtat->isVisibleTo(f.get()));
    // An empty script expects no window at all. The click is called directly although the button
    // is hidden, so the handler itself has to do nothing for incoming invoices.
    TDialogScript semmi;
    f->btNyomtatClick();
    EXPECT_TRUE(semmi.Ok()) << semmi.Report().toStdString();
}

// "Adatok" shows the current head's forint and currency amounts; the item
// page's job-bag button gives the item's job bag by its internal number.
TEST_F(SzamListAblak, TheDataPageShowsTheAmountsAndTheItemsJobBagIsFound)
{
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 3));
    // For A20 the gross is 39000 + 10530 = 49530 forint, and the debt is 49530 - 19500 = 30030.
    // The currency gross is 100 + 27 = 127 euro.
    EXPECT_EQ(f->lblBrutto->text(), QStringLiteral("49 530"));
    EXPECT_EQ(f->lblTartozik->text(), QStringLiteral("30 030"));
    EXPECT_EQ(f->lblDBrutto->text(), QStringLiteral("127"));
    EXPECT_EQ(f->lblDevizaFej->text(), QStringLiteral("EUR"));
    // The job bag is taken from the item page, so while another page is open the answer is 0, even
    // though an invoice is selected.
    EXPECT_EQ(f->TervixTaskaBtn1GetTaskaszam(), 0) << "the item page is not open";
    f->pcReszletek->setCurrentWidget(f->tsTetelek);
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 2));
    // A15's item belongs to K302, and the button is given the internal number 302 and not the job
    // bag's text.
    EXPECT_EQ(f->TervixTaskaBtn1GetTaskaszam(), 302);
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 3));
    EXPECT_EQ(f->TervixTaskaBtn1GetTaskaszam(), 0) << "an item without a job bag";
}

// The data page's coding of the head: the incoming head's ledger code,
// cost centre and topic on installation 107, the outgoing head's ledger
// code with the outgoing coding and its category on 107; hidden elsewhere,
// as the parent-company filter is.
TEST_F(SzamListAblak, TheDataPageShowsTheHeadsCodingByKindAndInstallation)
{
    // Each coding field gets a different value, so a label that shows the wrong column is noticed
    // at once.
    Db().Exec(QStringLiteral("update szamfo set kontir = 'T311', kateg = 4 where kod = 1;"
                             "insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, kelt, fizmod, netto, afa, khkod,"
                             " ktghely, tema) values (41, 5, 'SZ-1', 'B1', %1, 'Vevő Kft.', current_date, 2, 100, 27, 'K5110',"
                             " 'KH2', 'Nyár')")
                  .arg(SzData::AktivCeg()));
    // One combination of installation, kind and outgoing coding with the labels expected for it.
    // The second pair of labels serves two purposes: it is the category of an outgoing invoice or
    // proforma and the cost centre of an incoming one.
    struct TEset {
        int Nyomda;
        char Jel;
        bool KimenoKontir;
        // A blank text is not the same as nullptr: the proforma row expects its category pair to
        // be visible without a value, because no proforma was seeded.
        const char *Kontir, *Masodik, *MasodikFelirat, *Tema;  // nullptr: hidden
    };
    const TEset esetek[] = {{107, ' ', true, "T311", "4", "Kategória:", nullptr},
                            {107, 'P', false, nullptr, "", "Kategória:", nullptr},
                            {107, 'B', false, "K5110", "KH2", "Ktghely:", "Nyár"},
                            {375, ' ', true, "T311", nullptr, nullptr, nullptr},
                            {375, ' ', false, nullptr, nullptr, nullptr, nullptr},
                            {375, 'B', true, nullptr, nullptr, nullptr, nullptr}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(QStringLiteral("%1 '%2' %3").arg(e.Nyomda).arg(QLatin1Char(e.Jel)).arg(e.KimenoKontir).toStdString());
        tvxtest::TInstallationScope telepites{e.Nyomda};
        std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
        // Set before SzamlaFajtaBeallitas, which decides the visible labels from the services and
        // the kind.
        f->Szolg.KimenoKontir = e.KimenoKontir;
        f->SzamlaFajtaBeallitas(QLatin1Char(e.Jel));
        f->ClearFilter();
        f->cmbAllapot->setCurrentIndex(0);
        f->btnStartClick();
        // Only the outgoing list has several rows, and the coding was written on A100. The
        // incoming list has the single invoice 41, and the proforma list has no row to look for.
        if (e.Jel == ' ') {
            ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 1));
        }
        // Caption and value must be shown or hidden together. The caption's text is compared
        // whenever one is given, even when the pair is hidden, while the value is compared only
        // when it should be seen.
        const auto mezo = [](QLabel* Felirat, QLabel* Ertek, const char* Vart, const char* VartFelirat = nullptr) {
            EXPECT_EQ(Felirat->isHidden(), Vart == nullptr);
            EXPECT_EQ(Ertek->isHidden(), Vart == nullptr);
            if (Vart) {
                EXPECT_EQ(Ertek->text(), L(Vart));
            }
            if (VartFelirat) {
                EXPECT_EQ(Felirat->text(), L(VartFelirat));
            }
        };
        mezo(f->lblcKontir, f->lblKontir, e.Kontir, "Kontír:");
        mezo(f->lblcKtghely, f->lblKtghely, e.Masodik, e.MasodikFelirat);
        mezo(f->lblcTema, f->lblTema, e.Tema, "Téma:");
        EXPECT_EQ(!f->cbAnyaceg->isHidden(), e.Nyomda == 107) << "the parent-company filter is of 107";
        EXPECT_EQ(!f->lcAnyaceg->isHidden(), e.Nyomda == 107);
    }
}

// The head grid: its columns by field and caption, those of the kind and
// the installation, the partner's contact and internal user by name, and
// the invoice count under the number in the footer and in each group.
TEST_F(SzamListAblak, TheHeadGridShowsItsColumnsAndCountsTheInvoices)
{
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    // Field names with the captions expected for them. The last two columns have no caption of
    // their own, so their field names are shown as they are.
    const std::pair<const char*, const char*> oszlopok[] = {
        {"adoszam", "Adószám"},          {"isz", "Isz."},
        {"eszamla", "E-számla"},         {"megjegyzes", "Megjegyzés"},
        {"dnetto", "Dev nettó"},         {"dfizetett", "Dev fizetett"},
        {"szamviteli_datum", "Számviteli dátum"}, {"normal", "Normál"},
        {"termekdij", "Termékdíj"},      {"eloleg", "Előleg"},
        {"felhasznalteloleg", "Felhasznált előleg"}, {"partneradoszam", "Partner adószám"},
        {"ugyintezonev", "Kapcsolattartó"}, {"belsosnev", "Belsős"},
        {"partner_ot", "Partner országtípus"}, {"parter_kapcstarto_nev", "Partner kapcsolattartó"},
        {"kapcsoltszamla", "kapcsoltszamla"}, {"szorszagtipus", "szorszagtipus"}};
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_EQ(f->SQL->RecordCount(), 3);
    // Finding the column is not enough: it must also be bound to a field of the opened query, or
    // it would stay blank under a correct caption.
    for (const auto& [mezo, felirat] : oszlopok) {
        SCOPED_TRACE(mezo);
        TcxGridDBColumn* c = f->tvSQL->GetColumnByFieldName(QString::fromLatin1(mezo));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Caption(), L(felirat));
        EXPECT_TRUE(c->Visible());
        EXPECT_NE(c->Field(), nullptr) << "bound to a field of the list";
    }
    const auto latszik = [&f](const char* Mezo) { return f->tvSQL->GetColumnByFieldName(QString::fromLatin1(Mezo))->Visible(); };
    EXPECT_FALSE(latszik("szam")) << "the registration number is the incoming list's";
    EXPECT_FALSE(latszik("partner")) << "the partner code is installation 107's";
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 1));
    // The user's name is read from the database and must not be blank; otherwise two missing names
    // would be accepted as equal in the checks below.
    const QString nev = Ertek("select nev from felhasznalo where kod = 7");
    ASSERT_FALSE(nev.isEmpty());
    EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("ugyintezonev"))->AsString(), nev);
    EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("belsosnev"))->AsString(), nev);
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 3));
    EXPECT_TRUE(f->SQL->FieldByName(QStringLiteral("ugyintezonev"))->AsString().isEmpty()) << "a partner without a contact";

    // The reference is kept while the list is queried again further on, so the last footer check
    // sees the new count through the same object.
    TcxDataSummary& osszeg = f->tvSQL->DataController()->Summary();
    ASSERT_EQ(osszeg.FooterSummaryItems().Count(), 1);
    EXPECT_EQ(osszeg.FooterSummaryItems().Items(0).FieldName, QStringLiteral("szamlaszam"));
    // the mask's space before the thousands stays in front of a short count
    EXPECT_EQ(osszeg.FooterSummaryTexts(0), QStringLiteral(" 3 db"));
    // Grouping by partner gives two groups: Másik Bt. with A20, and Vevő Kft. with A100 and A15.
    // They are expanded before their counts are read.
    f->tvSQL->GetColumnByFieldName(QStringLiteral("partnernev"))->SetGroupIndex(0);
    f->tvSQL->DataController()->Groups_FullExpand();
    QStringList csoportok;
    for (int g = 0; g < osszeg.GroupCount(); ++g)
        csoportok << osszeg.GroupSummaryValues(g, 0).toString();
    // The counts are compared without regard to the order of the groups, which is not the subject
    // here.
    csoportok.sort();
    EXPECT_EQ(csoportok.join(QLatin1Char(',')), QStringLiteral("1,2")) << "one partner has one listed invoice, the other two";
    f->cbKiegyenlites->setChecked(true);
    // The settled filter leaves A100 alone, so the footer has to go from 3 to 1. This shows that
    // the count follows the rows and is not kept from the first query.
    f->cmbKiegyenlites->setCurrentIndex(0);
    f->btnStartClick();
    ASSERT_EQ(f->SQL->RecordCount(), 1);
    EXPECT_EQ(osszeg.FooterSummaryTexts(0), QStringLiteral(" 1 db"));

    f->SzamlaFajtaBeallitas(QLatin1Char('B'));
    EXPECT_TRUE(latszik("szam"));
    EXPECT_TRUE(latszik("utca"));
    // A second window is created under installation 107 while the first one still exists. The
    // partner column is decided by the installation, so the first window cannot show it.
    tvxtest::TInstallationScope telepites{107};
    std::unique_ptr<TSzamListForm, TFormDeleter> g(CreateForm<TSzamListForm>(nullptr));
    EXPECT_TRUE(g->tvSQL->GetColumnByFieldName(QStringLiteral("partner"))->Visible());
    EXPECT_EQ(g->tvSQL->GetColumnByFieldName(QStringLiteral("partner"))->Caption(), QStringLiteral("pkod"));
}

// The head grid carries the analysis frame, and the filter panel's button
// restores a saved filter set into the panel.
TEST_F(SzamListAblak, TheAnalysisFrameAndTheSavedFilterSetsServeTheList)
{
    using namespace Tervix_Lekerdezes_Parameter_Kezelo;
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    EXPECT_EQ(f->ElemzoGrid1->FrameGrid(), f->gSQL);
    f->ClearFilter();
    // The panel is filled as a user would do it, because the set saved below is encoded from the
    // state of these very controls.
    f->cbSzamlaszam->setChecked(true);
    f->edSzamlaszamTol->SetText(QStringLiteral("A20"));
    f->edSzamlaszamIg->SetText(QStringLiteral("A20"));
    TIniFile& ini = *TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    // The section's name is made from the program's path and the window. The test has to use the
    // same function as the window, or the button would look for the saved set elsewhere.
    const QString szekcio = SzekcioNev(QCoreApplication::applicationFilePath(), f.get(), QString());
    // Saves one named set by direct writing, without the save dialog. The encoding reads the panel
    // at this moment, so it must happen before the filters are cleared below.
    Mentes(ini, szekcio,
           {TLPK_Keszlet{QStringLiteral("A20"), false,
                         Kodolas(KeresoElemek({TLPK_KeresesParameter{QString(), f->pnlSzurok}}), false, QDate::currentDate())}});
    f->ClearFilter();
    // The text is emptied as well, so that A20 can come back only from the saved set.
    f->edSzamlaszamTol->SetText(QString());
    f->btnSzuroBeallitasok->click();
    // The settings window is looked up as a child of the list window, since the click returns
    // while it is still open.
    auto* d = f->findChild<Tfrm_LekerdParamKezeles*>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->FTeljesSzekcioNev, szekcio);
    ASSERT_EQ(d->cdsParams->RecordCount(), 1);
    d->btnOk->click();
    EXPECT_TRUE(f->cbSzamlaszam->isChecked());
    f->btnStartClick();
    ASSERT_EQ(f->SQL->RecordCount(), 1);
    EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("szamlaszam"))->AsString(), "A20");
    // The settings store belongs to the whole program and not to this test, so the section is
    // removed and the file written back.
    ini.EraseSection(szekcio);
    ini.UpdateFile();
}

// Where items are posted to SaldoSoft the outgoing item grid names each
// item's product category; the incoming items, which have none, still open.
TEST_F(SzamListAblak, ThePostingsProductCategoryIsShownOnTheOutgoingItems)
{
    // Invoice 1 gets the category that the grid has to name. An incoming invoice with one item is
    // added as well, to open the same grid without a category.
    Db().Exec("insert into taskateg (kod, nev) values (71, 'Plakát'), (72, 'Szórólap');"
              "update szamal set taskateg_kod = 71 where kod = 1;"
              "insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, kelt, dev, arfolyam, netto, afa, fizetett, fizmod)"
              " select 41, 5, 'SZ-1', 'B21/7', cegkod, 'Vevő Kft.', kelt, 'HUF', 1, 100, 27, 0, 2 from szamfo where kod = 1;"
              "insert into bszamal (bszamfo, nev, db, netto, afa) values (41, 'Papír', 1, 100, 27)");
    for (const int nyomda : {375, 986}) {
        SCOPED_TRACE(nyomda);
        tvxtest::TInstallationScope telepites{nyomda};
        std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
        TcxGridDBColumn* c = f->tvAl->FindItemByName(QStringLiteral("tvAltermekkategoria"));
        // Elsewhere the column is not merely hidden but not created, so there is nothing more to
        // check on the first installation.
        if (nyomda == 375) {
            EXPECT_EQ(c, nullptr);
            continue;
        }
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Caption(), L("Termék kategória"));
        EXPECT_EQ(c->Width(), 100);
        f->ClearFilter();
        f->pcReszletek->setCurrentWidget(f->tsTetelek);
        f->btnStartClick();
        ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 1));
        ASSERT_TRUE(f->Al->Active());
        EXPECT_EQ(f->Al->FieldByName(QStringLiteral("termekkategoria"))->AsString(), L("Plakát"));
        EXPECT_TRUE(c->Visible());
        // "Módosítás" re-codes the item beside the looked-up category,
        // which follows the new code
        {
            // The category name is looked up and not stored in the item, so the dialog must write
            // the two real fields, job bag and category code, and leave the name out of the
            // update.
            TDialogScript script;
            script.ExpectForm(L("TSzamalModosForm"), [](TForm* d) {
                auto* m = static_cast<TSzamalModosForm*>(d);
                EXPECT_FALSE(m->lcTermekkategoria->isHidden());
                TDataSet* t = m->dsTetel->DataSet();
                t->FieldByName(QStringLiteral("taska"))->SetAsString(QStringLiteral("K302"));
                t->FieldByName(QStringLiteral("taskateg_kod"))->SetAsInteger(72);
                return mrOk;
            });
            f->BModosbtnClick();
            EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        }
        EXPECT_EQ(Ertek("select taska || ' ' || taskateg_kod from szamal where kod = 1"), "K302 72");
        // The item query is opened again after the change. It must be active and show the name
        // that belongs to code 72 in place of the old one.
        ASSERT_TRUE(f->Al->Active());
        EXPECT_EQ(f->Al->FieldByName(QStringLiteral("taska"))->AsString(), "K302");
        EXPECT_EQ(f->Al->FieldByName(QStringLiteral("termekkategoria"))->AsString(), L("Szórólap"));
        // Puts the item back as it was seeded before the list changes over to incoming invoices.
        Db().Exec("update szamal set taska = 'K301', taskateg_kod = 71 where kod = 1");
        f->SzamlaFajtaBeallitas(QLatin1Char('B'));
        f->ClearFilter();
        f->btnStartClick();
        ASSERT_EQ(f->SQL->RecordCount(), 1);
        ASSERT_TRUE(f->Al->Active()) << "the incoming items open without the category";
        EXPECT_EQ(f->Al->FieldByName(QStringLiteral("nev"))->AsString(), L("Papír"));
        // The column object is still the same, but it is hidden for the incoming kind, whose query
        // has no such field to fill it.
        EXPECT_FALSE(c->Visible());
    }
}

// Where invoices go by EDI the outgoing list's posting sends the invoice
// once a provider is on and the partner has its GLN code, and says which
// is missing otherwise.
TEST_F(SzamListAblak, TheEdiPostingNamesWhatIsMissing)
{
    tvxtest::TInstallationScope telepites{142};
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    EXPECT_FALSE(f->FeladasBtn->isHidden());
    EXPECT_EQ(f->FeladasBtn->text(), L("EDI Feladás"));
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 3));
    TDialogScript script;
    // The two conditions are checked in a fixed order: first that a provider is switched on, then
    // that the partner has its code. Here both are missing, and the message must name the first.
    script.Expect(L("Nincs beállítva az EDI feladás a Számla beállítások ablakban!"), L("OK"), TDialogScript::Exact);
    f->FeladasBtnClick();
    Db().Exec("insert into tervixparams (opcionev, ertek) values ('EDI.Editel.Feladas', 'True')");
    // The option was written to the table directly, past the option object. Closing that object
    // makes it read the values again; without this the second click would repeat the first
    // message.
    GlobalOpcioTabla()->Close();
    script.Expect(L("Nem EDI partner! Nincs megadva EDI GLN kód a partnertötzsben!"), L("OK"), TDialogScript::Exact);
    f->FeladasBtnClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    f->SzamlaFajtaBeallitas(QLatin1Char('B'));
    EXPECT_TRUE(f->FeladasBtn->isHidden()) << "the incoming list posts no EDI";
}

// The EDI posting of the list sends the current invoice to the provider (a
// loopback SOAP 1.2 server here) and shows its state and history at once,
// the list still on the invoice; the history memo shows the outgoing
// list's own service.
TEST_F(SzamListAblak, TheEdiPostingSendsTheInvoiceAndShowsItsStateAtOnce)
{
    tvxtest::TInstallationScope telepites{142};
    tvxtest::THttpsServer szerver;
    QByteArrayList kuldott;
    szerver.Handle("POST", "/edi/", [&kuldott](const tvxtest::THttpsRequest& r) {
        kuldott << r.Body;
        return tvxtest::THttpsReply::Text(
            200,
            "<?xml version=\"1.0\"?><env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\""
            " xmlns:sndich=\"urn:test:sendinterchange\" xmlns:eXite=\"urn:test:exite\"><env:Body><sndich:sessionResponse>"
            "<eXite:totals eXite:type=\"ACCEPTED\"/><eXite:totalNo>1</eXite:totalNo><eXite:eXiteInterchangeID>IC-1"
            "</eXite:eXiteInterchangeID></sndich:sessionResponse><eXite:processingError></eXite:processingError>"
            "</env:Body></env:Envelope>",
            "application/soap+xml; charset=utf-8");
    });
    // The message needs the seller's data and the buyer's address, tax number and both EDI codes.
    // With one of the codes missing the posting would stop at the partner check and not reach the
    // server.
    Db().Exec("insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, utcanev, utcajelleg, hazszam) values"
              " (0, true, 'Nyomda Kft.', '1052', 'Budapest', '12345678-2-41', 'Fő', 'utca', '12');"
              "update partner set street = 'Fő út 1', city = 'Győr', zip = '9021', ceg = 'Vevő Kft.', utca = 'Fő út 1',"
              " varos = 'Győr', isz = '9021', adoszam = '11111111-2-42', par_edi_glnkod = '5990000000017',"
              " par_edi_szamlaglnkod = '5990000000024' where code = 5");
    // The provider's settings as the options window would store them. The password goes in its
    // protected form, the address points to the local server, and the certificate file is that of
    // the test authority, so the encrypted connection can be verified.
    const std::pair<const char*, QString> opciok[] = {
        {"EDI.Editel.Feladas", QStringLiteral("1")},
        {"EDI.Editel.DEMO", QStringLiteral("0")},
        {"EDI.Editel.gln", QStringLiteral("5990000000000")},
        {"EDI.Editel.login", QStringLiteral("nyomda")},
        {"EDI.Editel.pass", MailSecret::ProtectSecret(QStringLiteral("titok"))},
        {"EDI.Editel.ns", QStringLiteral("urn:test:sendinterchange")},
        {"EDI.Editel.ns1", QStringLiteral("urn:test:exite")},
        {"EDI.Editel.url", szerver.Url(QStringLiteral("/edi/"))},
        {"EDI.Editel.cafile", tvxtest::TTestCa::Default().CaFile()},
        {"EDI.Editel.timeout", QStringLiteral("5000")}};
    for (const auto& [k, v] : opciok)
        Conn()->ExecSQL(QStringLiteral("insert into tervixparams (opcionev, ertek) values ($1, $2)"), {QString::fromLatin1(k), v});
    GlobalOpcioTabla()->Close();
    // The seeded heads use fixed codes from 1 upwards without the sequence. Moving it to 100 keeps
    // the invoice created next from colliding with them.
    Db().Exec("select setval('szamfo_kod_seq', 100)");
    const int kod = Kimeno();
    // the message names each line's article by its job bag
    Db().Exec(QStringLiteral("update szamal set taska = 'K301' where kod = %1;"
                             "update taska set cikkszam = 'SZ-1' where taskaszam = 'K301'")
                  .arg(kod));
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    // the tax-accounting service on as well: its empty column in this list
    // must not hide the EDI history
    f->Szolg.WebTax = true;
    f->SzamlaFajtaBeallitas(QLatin1Char(' '));
    ASSERT_EQ(f->FeladasBtn->text(), L("EDI Feladás"));
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), kod));
    // Checked before the posting as well, so that the state seen afterwards is known to come from
    // this click.
    EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("edi_feladva"))->AsString(), QString());
    {
        TDialogScript script;
        script.Expect(L("Az EDI rendszere átvette a számlát feldolgozásra"), L("OK"));
        f->FeladasBtnClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // Exactly one request: neither a repeated sending nor a separate login call.
    ASSERT_EQ(kuldott.size(), 1);
    EXPECT_TRUE(kuldott.at(0).contains("UNB+UNOD:3+5990000000000")) << kuldott.at(0).toStdString();
    EXPECT_TRUE(kuldott.at(0).contains("titok")) << "the stored password reaches the provider";
    // The request is also stored with the invoice, and the password has to be masked there,
    // although the provider receives it in full.
    EXPECT_FALSE(Ertek(QStringLiteral("select requ_editext from edifeladva where szamfo_kod = %1").arg(kod)).contains(L("titok")))
        << "and is masked in the stored request";
    EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("kod"))->AsInteger(), kod) << "the list stays on the invoice";
    EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("edi_feladva"))->AsString(), "Feladva");
    // The history begins with the state and the provider's answer, followed by a part in brackets
    // that varies, so only the beginning is compared.
    EXPECT_TRUE(f->mEredmeny->Text().startsWith(L("Feladva - ACCEPTED ("))) << f->mEredmeny->Text().toStdString();
    EXPECT_EQ(Ertek(QStringLiteral("select resp_result from edifeladva where szamfo_kod = %1").arg(kod)), "ACCEPTED");
}

// On the 427 family the outgoing list's "Feladás" writes the invoice's
// posting files into the posting folder; a failed posting is shown with the
// invoice's number and the list goes on. Other kinds post nothing there.
TEST_F(SzamListAblak, TheFamily427PostsTheInvoicesFilesIntoThePostingFolder)
{
    tvxtest::TInstallationScope telepites{10427};
    QTemporaryDir mappa;
    ASSERT_TRUE(mappa.isValid());
    GlobalOpcioTabla()->Refresh();
    // Points to a folder that does not exist, so the first posting must fail while writing its
    // files.
    GlobalOpcioTabla()->WriteText(QStringLiteral("feladasdir"), mappa.path() + QStringLiteral("/nincs"));
    GlobalOpcioTabla()->WriteText(QStringLiteral("HUROL.SZAMLA.FELADAS.HIBAEMAIL"), QString());
    // The folder is kept in memory after it was read, so each change of the option has to be
    // followed by this call, or the posting would go on using the old one.
    HurolFeladas::FeladasKonyvtarUjraolvasas();
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    EXPECT_FALSE(f->FeladasBtn->isHidden());
    EXPECT_EQ(f->FeladasBtn->text(), L("Feladás"));
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 1));
    {
        TDialogScript script;
        // The failure is shown as a message with the invoice's code and number and is not thrown
        // out of the click, so the list can be used again right away.
        script.Expect(L("A számla feladása (kód: 1Szám: A100) nem sikerült!"), L("OK"));
        f->FeladasBtnClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    GlobalOpcioTabla()->WriteText(QStringLiteral("feladasdir"), mappa.path());
    HurolFeladas::FeladasKonyvtarUjraolvasas();
    {
        // A successful posting is silent, so the script expects no dialog. The files checked below
        // are the only sign of it.
        TDialogScript script;
        f->FeladasBtnClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    QFile szf(mappa.filePath(QStringLiteral("1.szf")));
    ASSERT_TRUE(szf.open(QIODevice::ReadOnly));
    // The files are named after the codes: 1.szf and 1.szt for invoice 1 and 5.par for partner 5.
    // The invoice's data stand in the second line of the first file, separated by tabs and
    // beginning with the number.
    const QList<QByteArray> sorok = szf.readAll().split('\n');
    ASSERT_GE(sorok.size(), 2);
    EXPECT_TRUE(sorok.at(1).startsWith("A100\t")) << sorok.at(1).toStdString();
    EXPECT_TRUE(QFile::exists(mappa.filePath(QStringLiteral("1.szt"))));
    EXPECT_TRUE(QFile::exists(mappa.filePath(QStringLiteral("5.par")))) << "the invoice's partner with it";
    EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("kod"))->AsInteger(), 1);

    Db().Exec("insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, kelt, fizmod, netto, afa)"
              " select 41, 5, 'SZ-1', 'B1', cegkod, 'Vevő Kft.', kelt, 2, 100, 27 from szamfo where kod = 1");
    f->SzamlaFajtaBeallitas(QLatin1Char('B'));
    EXPECT_TRUE(f->FeladasBtn->isHidden()) << "the incoming invoices are not posted as files";
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_EQ(f->SQL->RecordCount(), 1);
    // The hidden button's handler is called directly, to show that it is the kind that stops the
    // posting and not just the missing button.
    f->FeladasBtnClick();
    EXPECT_FALSE(QFile::exists(mappa.filePath(QStringLiteral("41.szf"))));
    // The option and the remembered folder both outlive the window, and the temporary folder is
    // about to vanish, so both are reset.
    GlobalOpcioTabla()->WriteText(QStringLiteral("feladasdir"), QString());
    HurolFeladas::FeladasKonyvtarUjraolvasas();
}

// The partner and parent-company filters start on the current row of the
// shared partner list: the partner last chosen in the register, else the
// list's first partner by name.
TEST_F(SzamListAblak, ThePartnerFiltersStartOnTheSharedListsCurrentPartner)
{
    // Creates a new window for each question, because the starting row is taken over when the
    // filters are set up. The filter the window builds is returned as partner code, parent code
    // and partner name.
    const auto kezdo = [] {
        std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
        f->ClearFilter();
        f->cbPartner->setChecked(true);
        f->cbAnyaceg->setChecked(true);
        const TSzuro sz = f->Szuro();
        return QStringLiteral("%1 %2 %3").arg(sz.Partner.Kod).arg(sz.Anyaceg.Kod).arg(sz.Partner.Nev);
    };
    PartnerLista::AktualisPartnerBeallitas(0);
    EXPECT_EQ(kezdo(), L("6 6 Másik Bt.")) << "nothing chosen: the first by name";
    {
        // Choosing a partner in the register changes the shared list's current row. The register
        // window is already closed when the list window reads it.
        std::unique_ptr<TPartnerForm, TFormDeleter> p(CreateForm<TPartnerForm>(nullptr));
        p->PartnerValasztas(5);
    }
    EXPECT_EQ(kezdo(), L("5 5 Vevő Kft.")) << "the partner chosen in the register";
    // Partner 99 does not exist. The remembered code is then ignored, and the filter starts on the
    // first partner again, not on an empty choice.
    PartnerLista::AktualisPartnerBeallitas(99);
    EXPECT_EQ(kezdo(), L("6 6 Másik Bt.")) << "a chosen partner gone: the first again";
    PartnerLista::AktualisPartnerBeallitas(0);
}

// The reporting page lists the invoice's attempts, the latest first; under
// schema 3.0 the submission is offered for an attempt of another version or
// a failed state only, and the N key on "Frissítés" offers it anyway. The
// warning's reason opens from its column's header, the attempts window on
// the invoice's number. Without reporting, or in the incoming list, the
// page is hidden.
TEST_F(SzamListAblak, TheReportingPageShowsTheAttemptsAndOffersTheSubmissionByState)
{
    // Gives the attempts the state each case needs: schema 3.0 for all but A15, which gets 2.0.
    // The seed inserted A100's two attempts together, so DONE is moved one minute later to make
    // the latest one certain. A3 gets an aborted attempt.
    Db().Exec("update nav_trans set verzio = '3.0', x_ins_user = 7;"
              "update nav_trans set verzio = '2.0' where szamfo_kod = 2;"
              "update nav_trans set x_ins_date = x_ins_date + interval '1 minute' where statusz = 'DONE';"
              "insert into nav_trans (szamfo_kod, statusz, verzio) values (4, 'ABORTED', '3.0')");
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->Szolg.NAV = true;
    f->SzamlaFajtaBeallitas(QLatin1Char(' '));
    EXPECT_TRUE(f->pcReszletek->isTabVisible(f->pcReszletek->indexOf(f->tsNAV)));
    f->ClearFilter();
    f->cmbAllapot->setCurrentIndex(0);
    f->btnStartClick();
    struct TEset {
        const char* Szam;
        bool Feladhato;
    };
    // A100 is done under 3.0 and A20 was accepted with a warning, so neither is offered again. A15
    // is offered because its attempt was made with another version, and A3 because its attempt
    // failed.
    for (const TEset& e : {TEset{"A100", false}, TEset{"A15", true}, TEset{"A20", false}, TEset{"A3", true}}) {
        SCOPED_TRACE(e.Szam);
        ASSERT_TRUE(f->SQL->Locate(QStringLiteral("szamlaszam"), QString::fromLatin1(e.Szam)));
        EXPECT_EQ(!f->b_nav_online_feladas->isHidden(), e.Feladhato);
    }
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("szamlaszam"), QStringLiteral("A100")));
    ASSERT_EQ(f->q_prevtrans->RecordCount(), 2);
    EXPECT_EQ(f->q_prevtrans->FieldByName(QStringLiteral("statusz"))->AsString(), "DONE") << "the latest first";
    EXPECT_EQ(f->q_prevtrans->FieldByName(QStringLiteral("x_ins_user_nev"))->AsString(), "Teszt Elek");
    EXPECT_FALSE(f->q_prevtrans->FieldByName(QStringLiteral("statusz_nev"))->AsString().isEmpty());
    QKeyEvent n(QEvent::KeyPress, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
    // The key is sent to the button itself, since the shortcut belongs to "Frissítés" and would
    // not work from elsewhere in the window. A100 is still selected, for which the submission had
    // been hidden.
    QCoreApplication::sendEvent(f->cxButton2, &n);
    EXPECT_FALSE(f->b_nav_online_feladas->isHidden()) << "N on Frissítés offers the submission";

    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("szamlaszam"), QStringLiteral("A20")));
    QHeaderView* fejlec = nullptr;
    // The grid contains more than one header view, and the row header is of no use here, so the
    // horizontal one is picked by its orientation.
    for (QHeaderView* h : f->g_nav_trans->findChildren<QHeaderView*>())
        if (h->orientation() == Qt::Horizontal)
            fejlec = h;
    ASSERT_TRUE(fejlec);
    int indok = -1;
    // The column is looked up by its caption, because its position may change when columns are
    // added or moved.
    for (int i = 0; i < fejlec->count(); ++i)
        if (fejlec->model()->headerData(i, Qt::Horizontal).toString() == L("(!) Figyelmeztetés indoka"))
            indok = i;
    ASSERT_GE(indok, 0);
    {
        TDialogScript script;
        script.Expect(L("Figyelmeztetés"), L("OK"), TDialogScript::Exact);
        // Emits the header's own signal in place of a mouse click, which would depend on the
        // scroll position and the column widths. A20's warning text must then appear.
        Q_EMIT fejlec->sectionClicked(indok);
        script.ExpectForm(QStringLiteral("TNAVTransactionsForm"), [](TForm* d) {
            EXPECT_EQ(static_cast<TNAVTransactionsForm*>(d)->eSzamlaszam->Text(), "A20");
            return mrCancel;
        });
        f->cxButton4Click();
        script.ExpectForm(QStringLiteral("Tfrm_GetValue"), TDialogScript::CloseBox);
        f->cxButton3Click();
        script.ExpectForm(QStringLiteral("Tfrm_NAV_Onl_Szamla_Infok"), [](TForm*) { return mrCancel; });
        f->cxButton5Click();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // the submission checks the invoice first: the company without its
    // seller data stops it before any window, the button stays offered
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("szamlaszam"), QStringLiteral("A15")));
    ASSERT_FALSE(f->b_nav_online_feladas->isHidden());
    {
        TDialogScript script;
        QString hiba;
        // This refusal leaves the click as an exception, so it is caught here to look at its text.
        // The script expects no dialog, which shows that no window was opened before the check
        // failed.
        try {
            f->b_nav_online_feladasClick();
        } catch (const Exception& e) {
            hiba = e.Message();
        }
        EXPECT_TRUE(hiba.contains(L("alcég"))) << hiba.toStdString();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_FALSE(f->b_nav_online_feladas->isHidden());
    // with the seller's data the submission window opens on the invoice,
    // checked; closed, the button is hidden again under 3.0
    Db().Exec("insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, euadoszam, utcanev, utcajelleg, hazszam)"
              " values (0, true, 'Nyomda Kft.', '1052', 'Budapest', '12345678-2-41', 'HU12345678', 'Váci', 'út', '10');"
              "update partner set adoszam = '11111111-2-42', orszag = '', iso_orszagkod = '' where code = 5");
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("Tfrm_NAV_Szamla_Feladas"), [](TForm* d) {
            auto* w = static_cast<Tfrm_NAV_Szamla_Feladas*>(d);
            EXPECT_EQ(w->eSzamlaszam->Text(), "A15");
            // The window starts its check by itself when it opens, so the result field must
            // already have content before any button in it is pressed.
            EXPECT_FALSE(w->mEredmeny->Lines().isEmpty()) << "the check ran before the window showed";
            return mrCancel;
        });
        f->b_nav_online_feladasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // After the window was closed the button is decided again by the rule and not left as it was,
    // even though nothing was submitted.
    EXPECT_TRUE(f->b_nav_online_feladas->isHidden());
    // The page depends on two conditions together. The first check breaks the kind while the
    // service is on, the second breaks the service while the kind is right.
    f->SzamlaFajtaBeallitas(QLatin1Char('B'));
    EXPECT_FALSE(f->pcReszletek->isTabVisible(f->pcReszletek->indexOf(f->tsNAV)));
    f->Szolg.NAV = false;
    f->SzamlaFajtaBeallitas(QLatin1Char(' '));
    EXPECT_FALSE(f->pcReszletek->isTabVisible(f->pcReszletek->indexOf(f->tsNAV)));
}

// The buttons follow the user's rights of each kind; the log is the
// incoming list's, the files not the proformas'.
TEST_F(SzamListAblak, TheButtonsFollowTheRightsAndTheKind)
{
    // One case: the kind, the user's rights, and the state expected for five buttons. The button
    // for the log, the files and the events page depend on the kind alone and are therefore
    // derived from Jel below.
    struct TEset {
        char Jel;
        QList<int> Jogok;
        bool Kiegyenlites, Modositas, Reklamalt, UjEsemeny, Esemenyek;
    };
    // The same right does not serve each kind alike: a list with 24 allows the settlement of
    // outgoing invoices, but the incoming case with 24 and 22 leaves it disabled. The cases are
    // paired so that most buttons are seen both enabled and disabled.
    const TEset esetek[] = {{' ', {24, 34}, true, false, false, true, false}, {' ', {22, 35}, false, true, true, false, true},
                            {'B', {25, 23}, true, true, false, false, false}, {'B', {24, 22}, false, false, true, false, false},
                            {'P', {999}, true, true, true, true, true}};
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    for (const TEset& e : esetek) {
        SCOPED_TRACE(std::string(1, e.Jel) + " " + QString::number(e.Jogok.first()).toStdString());
        // The rights are held in one shared list that is replaced through the returned reference.
        // The window takes them up when the kind is set, so that call must follow, even if the
        // kind stays the same.
        TervixJogok::FelhasznaloJogai() = e.Jogok;
        f->SzamlaFajtaBeallitas(QLatin1Char(e.Jel));
        EXPECT_EQ(f->btnKiegyenlites->isEnabled(), e.Kiegyenlites);
        EXPECT_EQ(f->BModosbtn->isEnabled(), e.Modositas);
        EXPECT_EQ(f->btnReklamalt->isEnabled(), e.Reklamalt);
        EXPECT_EQ(f->BitBtn61->isEnabled(), e.UjEsemeny);
        EXPECT_EQ(f->BitBtn60->isEnabled(), e.Esemenyek);
        EXPECT_EQ(!f->BitBtn12->isHidden(), e.Jel == 'B');
        EXPECT_EQ(f->btnFajlok->isVisibleTo(f.get()), e.Jel != 'P');
        EXPECT_EQ(f->pcReszletek->isTabVisible(f->pcReszletek->indexOf(f->tsEsemenyek)), e.Jel != 'P');
    }
    // The shared rights are emptied, so that the last case does not restrict or widen what later
    // tests may do.
    TervixJogok::FelhasznaloJogai().clear();
}

// "Fájlok" opens the invoice's attachments under a folder its number can
// name; the events are those of the invoice's number, a new one is the
// partner's with the number as its data; the incoming list shows the
// invoice's log.
TEST_F(SzamListAblak, TheFilesEventsAndLogOfTheCurrentInvoice)
{
    // A number with a slash and a colon, neither of which may stand in a folder name. Both are
    // expected as underscores, A_1_2, while the events are still searched by the number as it is
    // stored.
    Db().Exec("update szamfo set szamlaszam = 'A/1:2' where kod = 1");
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 1));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TFajlokForm"), [](TForm* d) {
        auto* fa = static_cast<TFajlokForm*>(d);
        EXPECT_EQ(fa->tipus, "KSZ");
        EXPECT_EQ(fa->kod, 1);
        EXPECT_EQ(fa->homedir, "A_1_2");
        return mrCancel;
    });
    f->btnFajlokClick();
    // With no event stored yet a message is expected and no empty list window.
    script.Expect(L("Nincs hozzá tartozó esemény!"), L("OK"), TDialogScript::Exact);
    f->BitBtn60Click();
    // Two events with the same partner and number that differ only in their data type. The number
    // may exist as an outgoing and as an incoming invoice, so the type has to be part of the
    // search.
    Db().Exec("insert into crm (partner, adattipus, adat, cim, datum) values (5, 3, 'A/1:2', 'Felszólítás', '2021-03-04'),"
              " (5, 4, 'A/1:2', 'Bejövő', '2021-03-04')");
    script.ExpectForm(QStringLiteral("TCRMListaForm"), [](TForm* d) {
        EXPECT_EQ(static_cast<TCRMListaForm*>(d)->CRM->RecordCount(), 1) << "the outgoing invoice's events only";
        return mrCancel;
    });
    f->BitBtn60Click();
    script.ExpectForm(QStringLiteral("TUjCRMForm"), [](TForm*) { return mrCancel; });
    f->BitBtn61Click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // The two rows are those inserted above. The new event is stored before its window opens, so
    // closing the window with cancel has to delete it again.
    EXPECT_EQ(Ertek("select count(*) from crm"), "2") << "a cancelled new event is removed";

    Db().Exec(QStringLiteral("insert into bszamfo (kod, partner, szamlaszam, szam, cegkod, nev, kelt, dev, arfolyam, netto, afa)"
                             " values (41, 6, 'SZ-41', 'B/41', %1, 'Másik Bt.', current_date, 'HUF', 1, 100, 27);"
                             "update bszamfo set fizmod = 2, storno = false, stornozott = false where kod = 41")
                  .arg(SzData::AktivCeg()));
    f->SzamlaFajtaBeallitas(QLatin1Char('B'));
    f->ClearFilter();
    f->btnStartClick();
    ASSERT_TRUE(f->SQL->Locate(QStringLiteral("kod"), 41));
    // A separate script for the incoming half, so that its report does not mix with the dialogs of
    // the outgoing half checked before.
    TDialogScript bejovo;
    bejovo.ExpectForm(QStringLiteral("TFajlokForm"), [](TForm* d) {
        auto* fa = static_cast<TFajlokForm*>(d);
        EXPECT_EQ(fa->tipus, "BSZ");
        EXPECT_EQ(fa->homedir, "B_41") << "a registration number makes no subfolder either";
        return mrCancel;
    });
    f->btnFajlokClick();
    bejovo.ExpectForm(QStringLiteral("TAutologForm"), [](TForm*) { return mrCancel; });
    // The log is offered for the incoming kind only, so it is opened here and not in the first
    // half.
    f->BitBtn12Click();
    EXPECT_TRUE(bejovo.Ok()) << bejovo.Report().toStdString();
}

// "Tételekkel" lists the listing's items, or with a ticked statistical
// number only the items of that tariff code (case ignored).
TEST_F(SzamListAblak, TheItemExportKeepsToTheTickedStatisticalNumber)
{
    // The first code is written in mixed case on purpose, so it is found only if the comparison
    // ignores case, accented letters included.
    Db().Exec("update szamal set vtsz = 'TERMéKDíJ I.' where kod = 1; update szamal set vtsz = 'Termékdíj II.' where kod = 2");
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->ClearFilter();
    f->btnStartClick();
    // -1 leaves the box unticked and exports the items of the three listed invoices. 0 and 1
    // choose the first and the second statistical number, which match one item each. The item of
    // the storno A3 is not in the list and must not appear.
    for (const int valasztas : {-1, 0, 1}) {
        SCOPED_TRACE(valasztas);
        QStringList tetelek;
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TTetelExportForm"), [valasztas](TForm* d) {
            auto* e = static_cast<TTetelExportForm*>(d);
            e->cbStatSzam->setChecked(valasztas >= 0);
            // A combo box index of -1 would clear the choice, so the first entry is kept when the
            // box is not ticked.
            e->cmbStatSzam->setCurrentIndex(std::max(valasztas, 0));
            return mrOk;
        });
        // The export shows its result in the general query window. The rows are read there, while
        // the data set is still connected.
        script.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [&](TForm* d) {
            TDataSet* ds = static_cast<TTervixSQLFuttatasForm*>(d)->SQLSource->DataSet();
            for (ds->First(); !ds->Eof(); ds->Next())
                tetelek << ds->FieldByName(QStringLiteral("nev1"))->AsString();
            return mrOk;
        });
        f->btntetelekkelClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        tetelek.sort();
        EXPECT_EQ(tetelek.join(QLatin1Char('|')), valasztas < 0    ? L("Matrica|Plakát O'Brien 50%|Szórólap_A5")
                                                  : valasztas == 0 ? L("Plakát O'Brien 50%")
                                                                   : L("Szórólap_A5"));
        // The export's own query is closed once its window is gone, so the next round opens it
        // with the new choice.
        EXPECT_FALSE(f->TetelSQL->Active());
    }
}

// The tag and the product serial reach the listing from the window; the
// serial filter is the one installation's and never the incoming list's.
TEST_F(SzamListAblak, TheTagAndProductSerialFiltersListFromTheWindow)
{
    Db().Exec("insert into tervixszotar (kod, szuro, nev) values (9, 'ptipus', 'Nagyker'), (10, 'ptipus', 'Kisker')");
    // The same steps on two installations. Serial 150 with the mark "sn" lies in A20's range from
    // 100 to 199 and finds one invoice on 331. On 375 the box is ticked by code although it is
    // hidden, and it must not filter, so the three active invoices remain.
    for (const int nyomda : {331, 375}) {
        SCOPED_TRACE(nyomda);
        tvxtest::TInstallationScope telepites{nyomda};
        std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
        f->ClearFilter();
        EXPECT_EQ(f->cbTermek->isVisibleTo(f.get()), nyomda == 331);
        f->cbTermek->setChecked(true);
        f->edTermekJel->SetText(QStringLiteral("sn"));
        f->seTermekSorszam->SetValue(150);
        f->btnStartClick();
        EXPECT_EQ(f->SQL->RecordCount(), nyomda == 331 ? 1 : 3);
        f->SzamlaFajtaBeallitas(QLatin1Char('B'));
        EXPECT_FALSE(f->cbTermek->isVisibleTo(f.get()));
        // The box is still ticked from before, so the filter has to look at the kind of list as
        // well and not only at the box.
        EXPECT_FALSE(f->Szuro().TermekBe);
    }
    std::unique_ptr<TSzamListForm, TFormDeleter> f(CreateForm<TSzamListForm>(nullptr));
    f->ClearFilter();
    f->cbCimke->setChecked(true);
    // Tag 9 belongs to partner 6, of whose invoices A20 alone is active. The title shows the tag's
    // name from the dictionary, not its number.
    f->lcCimke->SetEditValue(9);
    f->btnStartClick();
    ASSERT_EQ(f->SQL->RecordCount(), 1);
    EXPECT_EQ(f->SQL->FieldByName(QStringLiteral("szamlaszam"))->AsString(), "A20");
    EXPECT_TRUE(f->Cim.endsWith(L(" partner típus: Nagyker"))) << f->Cim.toStdString();
    // Tag 10 exists in the dictionary but no partner carries it. The list must then be empty and
    // not fall back to the unfiltered rows.
    f->lcCimke->SetEditValue(10);
    f->btnStartClick();
    EXPECT_EQ(f->SQL->RecordCount(), 0);
}

}  // namespace

}  // namespace test_szamlist
