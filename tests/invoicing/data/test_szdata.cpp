// Invoice numbering on the test server: the number of each installation's
// series with the counters it advances, a rollback giving the number back,
// numbers of installation 371 past 9999, a typed number already taken, the
// lock time-out against another workstation holding the parameter row and
// its end once the number is taken, the cash-desk counters and the
// invoice-to-calculation check.
#include "invoicing/data/szdata.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

namespace test_szdata {

namespace {

using tvxtest::Bcd;
using tvxtest::RaisedMessage;

// Each test starts from one szadm row and two partners. SzData keeps state between calls, so
// Felejt runs before the seeding and again after the test, and nothing loaded by one test is used
// by the next.
class Szamozas : public tvxtest::BusinessSuite {
protected:
    // The helper queries read szadm without a where clause, so exactly one row may be there.
    // szamfo must be empty too, since the numbers of installation 371 and the check of typed
    // numbers depend on its rows.
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "partner", "munka", "szamfopdf"}};

    void SetUp() override
    {
        SzData::Felejt();
        // A counter holds the next number to give, not the last one given: 57 in szamla1 yields
        // 0057 and leaves 58. The six invoice counters all differ, so the digits of a number show
        // which column it came from. Partners 5 and 6 differ in orszagtipus, which the rows of
        // installation 998 need.
        Db().Exec("insert into szadm (jel, szamla, szamla1, szamla2, szamla3, szamla4, pszamla, be, ki, be2, ki2)"
                  " values ('21/', 10, 57, 5, 7, 3, 9, 7, 4, 11, 12);"
                  "insert into partner (code, company, orszagtipus) values (5, 'EU Kft.', 1), (6, 'Hazai Kft.', 0)");
    }
    void TearDown() override { SzData::Felejt(); }

    // Gives the six counters as one text in a fixed order, so a single comparison shows both the
    // counter that moved and those that had to stay. concat_ws leaves out nulls, so a null counter
    // would shorten the text instead of showing as a gap.
    static QString Szamlalok()
    {
        return Db().QueryValue("select concat_ws(' ', szamla, szamla1, szamla2, szamla3, szamla4, pszamla) from szadm");
    }
    // Takes a number in a transaction of its own and commits it, so the counter stays advanced. If
    // KovetkezoSzamlaszam raises, Commit is not reached and the transaction ends with the scope.
    // No szamfo row is written: a test that needs a number to count as used inserts it itself.
    static QString Szam(const TSzamlaszamAdatok& a, bool Proforma = false)
    {
        TPgTransaction tr(Conn());
        const QString sz = SzData::KovetkezoSzamlaszam(tr, a, Proforma);
        tr.Commit();
        return sz;
    }
};

// Every case starts from the same counters and checks the number and the whole counter row. The
// same column serves different prefixes: szamla3 gives DB21/0007 at installation 998 and S21/0007
// at 331.
TEST_F(Szamozas, EachSeriesGivesItsNumberAndAdvancesItsCounters)
{
    const struct {
        const char* Nev;
        int Telepites;
        int Fizmod;
        const char* Arfolyam;
        int Partner;
        const char* Adoszam;
        const char* Jel;   // a line's mark
        const char* Netto; // the lines' net
        bool Proforma;
        const char* Vart;
        // The first value, szamla, goes from 10 to 11 with every invoice, whatever its series; a
        // proforma leaves it at 10 and moves only pszamla.
        const char* Szamlalok;   // szamla szamla1..4 pszamla after
    } esetek[] = {
        {"single company: mark and series 1", 375, 2, "1", 6, "", "", "10", false, "21/0057", "11 58 5 7 3 9"},
        {"proforma: own counter, width 4", 375, 2, "1", 6, "", "", "10", true, "P21/0009", "10 57 5 7 3 10"},
        {"415: K before the mark", 415, 2, "1", 6, "", "", "10", false, "K21/0057", "11 58 5 7 3 9"},
        {"374: D before the mark", 374, 2, "1", 6, "", "", "10", false, "D21/0057", "11 58 5 7 3 9"},
        {"998: cash in HUF", 998, 1, "1", 6, "", "", "10", false, "K21/0005", "11 57 6 7 3 9"},
        {"998: EUR to an EU partner", 998, 1, "385.5", 5, "", "", "10", false, "DK21/0003", "11 57 5 7 4 9"},
        {"998: EUR to another partner", 998, 2, "385.5", 6, "", "", "10", false, "DB21/0007", "11 57 5 8 3 9"},
        {"331: a marked line", 331, 2, "1", 6, "", "X", "10", false, "S21/0007", "11 57 5 8 3 9"},
        {"331: 120 000 net in cash", 331, 1, "1", 6, "", "", "120000", false, "B21/0003", "11 57 5 7 4 9"},
        {"331: 80 000 net, no tax number", 331, 1, "1", 6, "", "", "80000", false, "K21/0057", "11 58 5 7 3 9"},
        {"331: a tax number", 331, 1, "1", 6, "12345678-2-42", "", "10", false, "B21/0003", "11 57 5 7 4 9"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The case before has committed its number, so the counters are set back; otherwise the
        // expected values would depend on the order of the rows.
        Db().Exec("update szadm set szamla = 10, szamla1 = 57, szamla2 = 5, szamla3 = 7, szamla4 = 3, pszamla = 9");
        tvxtest::TInstallationScope ny{e.Telepites};
        // Comes after the counters and the installation are set, so that SzData does not go on
        // with what it loaded for the case before.
        SzData::Felejt();
        TSzamlaszamAdatok a;
        a.Cegkod = 1;
        a.Fizmod = e.Fizmod;
        a.Arfolyam = Bcd(e.Arfolyam);
        a.Partner = e.Partner;
        a.Adoszam = QString::fromLatin1(e.Adoszam);
        // One invoice line made of its mark and its net, so the line's net is also the net of the
        // whole invoice.
        a.Sorok = {{QString::fromLatin1(e.Jel), Bcd(e.Netto)}};
        EXPECT_EQ(Szam(a, e.Proforma), QString::fromUtf8(e.Vart));
        EXPECT_EQ(Szamlalok(), e.Szamlalok);
    }
}

TEST_F(Szamozas, LeadingZerosOnlyWidenAndARollbackGivesTheNumberBack)
{
    tvxtest::TInstallationScope ny{375};
    // A value already five digits wide: padding to four must neither cut it nor add a zero.
    Db().Exec("update szadm set szamla1 = 12345");
    TSzamlaszamAdatok a;
    a.Cegkod = 1;
    {
        // The block ends without Commit, so the advanced counter is rolled back together with the
        // transaction.
        TPgTransaction tr(Conn());
        EXPECT_EQ(SzData::KovetkezoSzamlaszam(tr, a, false), "21/12345");
    }
    EXPECT_EQ(Db().QueryValue("select szamla1 from szadm"), "12345") << "rolled back with the save";
    // The number handed out in the rolled-back block comes again, and after this commit the next
    // call goes on with 12346. A failed save therefore leaves no gap in the series.
    EXPECT_EQ(Szam(a), "21/12345");
    EXPECT_EQ(Szam(a), "21/12346");
}

// Installation 371 finds its next number from the invoices stored in szamfo, not from the szadm
// counters. With no invoice stored, both the D and the K prefix start at 0001.
TEST_F(Szamozas, YearBasedNumbersCountPastFourDigitsPerPrefix)
{
    tvxtest::TInstallationScope ny{371};
    TSzamlaszamAdatok a;
    a.Cegkod = 1;
    a.Teljesites = EncodeDate(2021, 6, 30);
    a.Arfolyam = Bcd("385.5");
    EXPECT_EQ(Szam(a), "D21/0001");
    a.Arfolyam = TBcd(1);
    a.Fizmod = 1;
    EXPECT_EQ(Szam(a), "K21/0001");
    a.Fizmod = 2;
    // The two rows belong to different prefixes. Only 21/9999 counts for the plain series, which
    // goes on with 10000; K21/0012 must not affect it.
    Db().Exec("insert into szamfo (kod, cegkod, szamlaszam) values (1, 1, '21/9999'), (2, 1, 'K21/0012')");
    EXPECT_EQ(Szam(a), "21/10000");
    Db().Exec("insert into szamfo (kod, cegkod, szamlaszam) values (3, 1, '21/10000')");
    // Compared as text, 21/9999 is greater than 21/10000, because 9 sorts after 1. The numeric
    // part has to be compared as a number to reach 10001.
    EXPECT_EQ(Szam(a), "21/10001") << "a text maximum would give 21/10000 again";
}

// At installation 237 the typed number is returned as it stands once the check has found no
// invoice of the same company with it.
TEST_F(Szamozas, ATypedNumberAlreadyTakenIsRefused)
{
    tvxtest::TInstallationScope ny{237};
    Db().Exec("insert into szamfo (kod, cegkod, szamlaszam) values (1, 1, 'KÉZI-1')");
    TSzamlaszamAdatok a;
    a.Cegkod = 1;
    a.BeirtSzamlaszam = QStringLiteral("KÉZI-2");
    EXPECT_EQ(Szam(a), "KÉZI-2");
    a.BeirtSzamlaszam = QStringLiteral("KÉZI-1");
    EXPECT_EQ(RaisedMessage([&] { Szam(a); }), QStringLiteral("A(z) KÉZI-1 számlaszám már foglalt!"));
    // The same number is free for company 2, because the stored invoice belongs to company 1: a
    // number is unique only within its company.
    a.Cegkod = 2;
    EXPECT_EQ(Szam(a), "KÉZI-1") << "another company's number";
}

// The flag picks the counter, true for be and false for ki. GetPenztarSzam only shows the coming
// number, while PenztarSzamKovetkezo takes it within the caller's transaction.
TEST_F(Szamozas, CashDeskCountersPerCompanyUnderTheLock)
{
    tvxtest::TInstallationScope ny{375};
    // Showing the number moves nothing: the transaction below still gets 0007.
    EXPECT_EQ(SzData::GetPenztarSzam(true), "0007");
    {
        // Both counters are advanced in one transaction that is never committed, so be and ki must
        // return to 7 and 4 together.
        TPgTransaction tr(Conn());
        EXPECT_EQ(SzData::PenztarSzamKovetkezo(tr, true), "0007");
        EXPECT_EQ(SzData::PenztarSzamKovetkezo(tr, false), "0004");
    }
    EXPECT_EQ(Db().QueryValue("select be || ' ' || ki from szadm"), "7 4") << "a voucher rolled back takes no number";
    {
        TPgTransaction tr(Conn());
        EXPECT_EQ(SzData::PenztarSzamKovetkezo(tr, true), "0007");
        tr.Commit();
    }
    EXPECT_EQ(SzData::GetPenztarSzam(true), "0008");

    // Several companies with company 2 active: the columns be2 and ki2.
    TervixCommonTools::Nyomda.SzamlaTobbCeg = true;
    TervixCommonTools::Nyomda.CegNevekLista = {QStringLiteral("Első"), QStringLiteral("Második")};
    SzData::LoadSzadm();
    // With several companies on, the active company chooses the pair of columns: company 2 shows
    // 11 from be2 and 12 from ki2, where company 1 has be and ki.
    SzData::SetAktivCeg(2);
    EXPECT_EQ(SzData::GetPenztarSzam(true), "0011");
    EXPECT_EQ(SzData::GetPenztarSzam(false), "0012");
    TPgTransaction tr(Conn());
    EXPECT_EQ(SzData::PenztarSzamKovetkezo(tr, false), "0012");
    tr.Commit();
    // Only ki2 went from 12 to 13. ki still has its seeded 4, since its one advance above was
    // rolled back.
    EXPECT_EQ(Db().QueryValue("select ki || ' ' || ki2 from szadm"), "4 13");
}

// Another workstation holds the parameter row: after the 10 s lock time-out
// the database's error, no number and no counter moved.
TEST_F(Szamozas, AHeldParameterRowTimesOutWithoutANumber)
{
    tvxtest::TInstallationScope ny{375};
    // The lock has to be held by a second connection, because a session never waits for its own
    // row locks.
    TPgConnection masik;
    masik.SetDatabase(Db().Name());
    masik.Connect();
    // Declared after the connection, so it is destroyed before it, also when the test ends early.
    TPgTransaction tartja(&masik);
    // The row lock taken by "for update" lasts until the transaction ends, so it is still held
    // during both attempts below.
    masik.QueryValue(QStringLiteral("select jel from szadm for update"));
    TSzamlaszamAdatok a;
    a.Cegkod = 1;
    // A call that raises nothing gives an empty text here, and the check for the lock error then
    // fails instead of passing unnoticed.
    const QString hiba = RaisedMessage([&] { Szam(a); }).value_or(QString());
    EXPECT_TRUE(hiba.contains(QStringLiteral("lock timeout"))) << hiba.toStdString();
    // A cash voucher locks the same row as an invoice and has to fail in the same way. Each
    // attempt waits for its full time-out, so this test is slow by design.
    const QString penztar = RaisedMessage([&] {
        TPgTransaction tr(Conn());
        SzData::PenztarSzamKovetkezo(tr, true);
    }).value_or(QString());
    EXPECT_TRUE(penztar.contains(QStringLiteral("lock timeout"))) << penztar.toStdString();
    // Neither failed attempt may leave a transaction open on the shared connection.
    EXPECT_FALSE(Conn()->InTransaction());
    tartja.Rollback();
    EXPECT_EQ(Szamlalok(), "10 57 5 7 3 9");
    EXPECT_EQ(Db().QueryValue("select be from szadm"), "7");
    // In PostgreSQL 0 means no limit. The 10 s must not stay set for the session, or later
    // statements would fail on locks they should wait for.
    EXPECT_EQ(Db().QueryValue("select current_setting('lock_timeout')"), "0") << "the time-out was local";
}

// The 10 s time-out covers the wait for the parameter row only: with the
// number taken, the rest of the transaction waits for its locks as before.
TEST_F(Szamozas, TheLockTimeOutEndsWithTheNumber)
{
    tvxtest::TInstallationScope ny{375};
    TSzamlaszamAdatok a;
    a.Cegkod = 1;
    // Reads the setting on the connection of the running transaction. It has to be called before
    // the commit, since a setting made local to the transaction would be gone afterwards and the
    // check would prove nothing.
    const auto idokorlat = [] {
        return Conn()->QueryValue(QStringLiteral("select current_setting('lock_timeout')")).toString().toStdString();
    };
    TPgTransaction tr(Conn());
    EXPECT_EQ(SzData::KovetkezoSzamlaszam(tr, a, false), "21/0057");
    EXPECT_EQ(idokorlat(), "0") << "after an invoice number";
    // The row is already locked by this same transaction, so the second number comes without a
    // wait, and the time-out has to be lifted once more.
    EXPECT_EQ(SzData::PenztarSzamKovetkezo(tr, true), "0007");
    EXPECT_EQ(idokorlat(), "0") << "after a cash-voucher number";
    tr.Commit();
    EXPECT_EQ(Szamlalok(), "11 58 5 7 3 9");
}

TEST_F(Szamozas, InvoiceValueUpToTwiceTheCalculationPassesWithoutAQuestion)
{
    // The value is (20000 + 20000 + 0) plus 25 % margin, 50000, and then 30000 of material without
    // that margin: 80000. The null in fedalv must not turn the whole sum into null.
    Db().Exec("insert into munka (taska, elokeszit, nyomas, koteszet, fedezet, anyag, afedezet, alvall, fedalv, egyeb)"
              " values (77, 20000, 20000, 0, 25, 30000, 0, 0, null, 0)");
    EXPECT_EQ(SzData::TaskaKalkulaltErtek(77), TBcd(80000));
    Db().Exec("update munka set anyag = 50000");
    EXPECT_EQ(SzData::TaskaKalkulaltErtek(77), TBcd(100000));
    // Exactly twice the calculated 100000 still passes, and no dialog is scripted for this call.
    EXPECT_TRUE(SzData::CheckSzamlaTaskaArany(77, 200000));
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A számlázandó érték többszöröse a kalkuláltnak! Folytatja?"), QStringLiteral("Nem"));
        // One forint over the double brings up the question, and the answer No becomes the result
        // false.
        EXPECT_FALSE(SzData::CheckSzamlaTaskaArany(77, 200001));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A számlázandó érték többszöröse"), QStringLiteral("Igen"));
        // Job 78 has no row in munka. Its calculated value is 0 and so is the double of it, so
        // even an invoice value of 1 leads to the question; Yes lets it pass.
        EXPECT_TRUE(SzData::CheckSzamlaTaskaArany(78, 1)) << "no calculation row counts as 0";
    }
}

TEST_F(Szamozas, TheInvoiceTextsOfTheSettingsAreReadAsTexts)
{
    Db().Exec("update szadm set zaro = 'Köszönjük a megrendelést!', f1start = 'Tisztelt', f3end = 'Üdvözlettel',"
              " emailstart = 'Mellékelten', proforma = 'Ez díjbekérő, nem számla.'");
    // The texts were changed directly in the table, so they have to be loaded before the record is
    // read.
    SzData::LoadSzadm();
    const TSzamlaParameterRekord& r = SzData::Rekord();
    EXPECT_EQ(r.Zaro, QStringLiteral("Köszönjük a megrendelést!"));
    EXPECT_EQ(r.F1Start, QStringLiteral("Tisztelt"));
    EXPECT_EQ(r.F3End, QStringLiteral("Üdvözlettel"));
    EXPECT_EQ(r.EmailStart, QStringLiteral("Mellékelten"));
    // The column proforma holds the text for proformas; their counter is the separate column
    // pszamla.
    EXPECT_EQ(r.ProformaMemo, QStringLiteral("Ez díjbekérő, nem számla."));
    EXPECT_EQ(SzData::SzamlaJel(), QStringLiteral("21/"));
}

TEST_F(Szamozas, TheInvoiceImageIsStoredOnceAndNeverReplaced)
{
    // The length is passed explicitly because the ninth byte is zero: read as a C string, the
    // content would end after 8 bytes.
    const QByteArray elso("%PDF-1.4\0\xff\x01\r\n%%EOF", 16);
    int keszult = 0;
    // The PDF is handed over as a function, so it is made only when it is needed. The result tells
    // whether this call stored it.
    EXPECT_TRUE(SzData::SaveSzamlaPDFtoDb(41, [&] { ++keszult; return elso; }));
    EXPECT_EQ(Db().QueryValue("select encode(pdf, 'hex') from szamfopdf where kod = 41"), QString::fromLatin1(elso.toHex()))
        << "every byte, the zero byte too";
    EXPECT_FALSE(SzData::SaveSzamlaPDFtoDb(41, [&] { ++keszult; return QByteArray("masik"); }));
    EXPECT_EQ(keszult, 1) << "the second call makes no PDF";
    // One row with the length of the first content: the second call neither added a row nor
    // replaced the bytes.
    EXPECT_EQ(Db().QueryValue("select count(*) || ':' || length(pdf) from szamfopdf group by pdf"), "1:16");
}

TEST_F(Szamozas, TheActiveCompanyFiltersTheRegisteredCashDeskList)
{
    TClientDataSet lista;
    lista.FieldDefs().Add(QStringLiteral("cegkod"), ftInteger);
    lista.CreateDataSet();
    // Companies 1, 2 and 3 have one, two and one rows, so the row count tells whether the filter
    // is on and for which company.
    for (int c : {1, 2, 2, 3}) {
        lista.Append();
        lista.FieldByName(QStringLiteral("cegkod"))->SetAsInteger(c);
        lista.Post();
    }
    const bool tobbCeg = TervixCommonTools::Nyomda.SzamlaTobbCeg;
    // SzData now holds a pointer to a local dataset. It has to be taken back before the test ends,
    // or a later SetAktivCeg would reach a destroyed list.
    SzData::PenztarListaRegisztral(&lista);
    TervixCommonTools::Nyomda.SzamlaTobbCeg = false;
    SzData::SetAktivCeg(2);
    EXPECT_EQ(lista.RecordCount(), 4) << "one company: no filter";
    TervixCommonTools::Nyomda.SzamlaTobbCeg = true;
    // The same company is set again because the filter is put on the list by SetAktivCeg, not by
    // the switch for several companies.
    SzData::SetAktivCeg(2);
    EXPECT_EQ(lista.RecordCount(), 2);
    SzData::SetAktivCeg(3);
    EXPECT_EQ(lista.RecordCount(), 1);
    EXPECT_EQ(SzData::AktivCeg(), 3);
    SzData::PenztarListaRegisztral(nullptr);
    TervixCommonTools::Nyomda.SzamlaTobbCeg = tobbCeg;
    SzData::SetAktivCeg(1);
}

// The group companies by installation: four names of installation 142 from
// its settings keep several companies on, each company drawing from its
// own cash-desk series; installation 5 has none and invoices as one.
TEST_F(Szamozas, TheGroupCompaniesComeFromTheInstallationsTable)
{
    // The switch and the list of names are global to the program and are put back at the end.
    const bool tobbCeg = TervixCommonTools::Nyomda.SzamlaTobbCeg;
    const QStringList nevek = TervixCommonTools::Nyomda.CegNevekLista;
    for (int i = 1; i <= 4; ++i)
        GlobalOpcioTabla()->WriteText(QStringLiteral("Szamla.Kibocsato.%1.Nev").arg(i), QStringLiteral("Cég %1").arg(i));
    {
        tvxtest::TInstallationScope ny{142};
        // The old entry shows that the list is replaced, not extended; at installation 5 it has to
        // vanish although no name takes its place.
        QStringList l{QStringLiteral("régi")};
        SzData::CsoportCegekListaja(l);
        EXPECT_EQ(l, (QStringList{QStringLiteral("Cég 1"), QStringLiteral("Cég 2"), QStringLiteral("Cég 3"),
                                  QStringLiteral("Cég 4")}));
        TervixCommonTools::Nyomda.SzamlaTobbCeg = true;
        TervixCommonTools::Nyomda.CegNevekLista.clear();
        // Together with the emptied name list this makes LoadSzadm fill in the four companies
        // anew.
        SzData::Felejt();
        SzData::LoadSzadm();
        EXPECT_TRUE(TervixCommonTools::Nyomda.SzamlaTobbCeg) << "the list keeps several companies on";
        EXPECT_EQ(TervixCommonTools::Nyomda.CegNevekLista.size(), 4);
        SzData::SetAktivCeg(1);
        const QString elso = SzData::GetPenztarSzam(true);
        SzData::SetAktivCeg(2);
        // Company 1 shows 0007 from be and company 2 shows 0011 from be2.
        EXPECT_NE(SzData::GetPenztarSzam(true), elso) << "company 2 has its own series";
    }
    tvxtest::TInstallationScope ny{5};
    QStringList l{QStringLiteral("régi")};
    SzData::CsoportCegekListaja(l);
    EXPECT_TRUE(l.isEmpty());
    TervixCommonTools::Nyomda.CegNevekLista.clear();
    // Switched on beforehand, so the check below proves that loading turns it off when the
    // installation has no group companies.
    TervixCommonTools::Nyomda.SzamlaTobbCeg = true;
    SzData::Felejt();
    SzData::LoadSzadm();
    EXPECT_FALSE(TervixCommonTools::Nyomda.SzamlaTobbCeg);
    for (int i = 1; i <= 4; ++i)
        GlobalOpcioTabla()->WriteText(QStringLiteral("Szamla.Kibocsato.%1.Nev").arg(i), QString());
    TervixCommonTools::Nyomda.SzamlaTobbCeg = tobbCeg;
    TervixCommonTools::Nyomda.CegNevekLista = nevek;
    // Drops what was loaded for installation 5 before the next test runs.
    SzData::Felejt();
}

}  // namespace

}  // namespace test_szdata
