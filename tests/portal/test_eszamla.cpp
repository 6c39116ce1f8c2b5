// E-invoices against a loopback portal that records every upload and
// answers with a signed PDF and a download address: the readiness check and
// the recipient address, the upload moving a saved invoice from 10 to 20
// with the signed PDF and the address in one transaction, a commit that
// fails after the portal signed (no second upload until the download list
// or the user settles it), a refusal, the customers' downloads moving
// invoices to 30, the after-save step, the paper-or-e-invoice question with
// the choice remembered on the partner, and the repeated-sending window.
#include "portal/qw_eszamla.h"
#include "hooks/portalhooks.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "invoicing/data/szdata.h"
#include "invoicing/szamlamentes.h"
#include "invoicing/ujszamla.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "portal/frmeszamlaismeteltfeladas.h"
#include "portal/frmeszamlamitkeszitkerdes.h"
#include "portal/portalinit.h"
#include "portal/qw_urltipusok.h"
#include "tests/support/bcdtext.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/httpsserver.h"
#include "tests/support/raised.h"
#include "tests/support/sparsefile.h"
#include "ui/frmgetvalue.h"
#include "ui/progress_modal.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>
#include <optional>

namespace test_eszamla {

using namespace qw_urltipusok;
using namespace TervixSzamlaMentes;
using tvxtest::Bcd;

namespace {

// Checks compare through std::string because gtest prints that as readable text when a comparison
// fails; toStdString gives UTF-8, so the Hungarian letters survive in the message.
std::string S(const QString& s) { return s.toStdString(); }
// Nothing raised: empty.
std::string S(const std::optional<QString>& s) { return s ? s->toStdString() : std::string(); }

// Builds a portal answer with the given code; tobbi goes in as it stands, beside the response
// element and not inside it. Valasz("250") is thus an answer with a code and no payload. The
// caller has to escape tobbi for XML, since nothing is escaped here.
QByteArray Valasz(const QByteArray& kod, const QByteArray& tobbi = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><package><response><code>" + kod
           + "</code><text>x</text></response>" + tobbi + "</package>";
}

// A download address holding a quote and an ampersand.
const char* const Cim = "https://portal.invalid/d/1?nev=O'Brien&x=1";
// Eleven bytes long, the length that Allapot() cuts from the stored PDF. A longer text here would
// be compared only by its first eleven characters.
const QByteArray Alairt = "%PDF-signed";

// Runs the portal code against a loopback HTTPS server while the invoices live in the test
// database. SetUp points the three portal addresses at the server and seeds the master data,
// Ment() makes an invoice in a chosen state, a test then calls the sending or refreshing code, and
// Allapot() and Feltoltesek() tell what was stored and how many uploads arrived. Tests steer the
// portal by changing FSubmitValasz or by installing another handler.
class ESzamla : public tvxtest::BusinessSuite {
protected:
    // The zone is set before the base suite starts, so what that starts already sees it. The last
    // argument of setenv overwrites a zone inherited from the machine, and tzset makes the C
    // library take the new value.
    static void SetUpTestSuite()
    {
        setenv("TZ", "Europe/Budapest", 1);
        tzset();
        tvxtest::BusinessSuite::SetUpTestSuite();
    }

    // SetUp inserts fixed keys such as partner 5 and 6 for each test, so these tables have to be
    // empty by then. Some checks also read szamfopdf or szamla_utomunka without a key and count on
    // finding just the test's own rows.
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "szamal", "szamfopdf", "fizmod", "partner", "cegadat",
                                            "szamla_utomunka", "autolog", "fajlok"}};
    tvxtest::TInstallationScope FNyomda{999};
    tvxtest::TUserScope FUser{7};
    QTemporaryDir FNaploMappa;
    tvxtest::THttpsServer FServer;
    // The body given to the next /submit request. The handler reads it when the request comes in,
    // so a test can change the answer between two uploads without installing a new handler.
    QByteArray FSubmitValasz;

    void SetUp() override
    {
        // Cached data and the global option table outlive a single test, so they are dropped
        // before the options are written. GlobalOpcioTabla() makes the table again when it is next
        // asked for.
        SzData::Felejt();
        FreeGlobalOpcioTabla();
        GlobalOpcioTabla()->WriteBool(QWTesztMukodesiModOpcio, true);
        GlobalOpcioTabla()->WriteBool(QStringLiteral("ESzamla.Bekapcsolva"), true);
        Finalizacio();
        SetQWParancssor(QStringList());
        TQWBeallitasok b;
        // All three addresses lead to the same server and differ in host name and path. The
        // handler and the counters look at the end of the path alone, so they work whichever
        // address the code picks.
        b.ElesCim = FServer.Url(QStringLiteral("/"));
        b.TesztCim = FServer.Url(QStringLiteral("/teszt/"), QStringLiteral("localhost"));
        b.SandboxCim = FServer.Url(QStringLiteral("/sandbox/"), QStringLiteral("localhost"));
        b.So = QStringLiteral("vxqzt");
        b.MeghivoKifejezes = QStringLiteral("alma korte szilva barack");
        // The loopback server speaks HTTPS with a test certificate, so the client is given the
        // test authority's file to check it against.
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        SetQWBeallitasok(b);
        TervixNaplo::NaploBeallitasok().NaploUtvonal = FNaploMappa.path();
        // The ampersand of the address must be escaped inside XML, while the apostrophe may stay
        // in element text. Once parsed, the address should equal Cim again, with a plain "&x=1" at
        // its end.
        FSubmitValasz = Valasz("250", "<url>" + QByteArray(Cim).replace("&", "&amp;") + "</url><signedpdf>"
                                          + Alairt.toBase64() + "</signedpdf>");
        // One handler takes each method and path: a path ending in /submit gets FSubmitValasz,
        // anything else a bare 250. A test that installs its own handler for the same pattern has
        // to answer /submit itself if it still uploads.
        FServer.Handle("*", "*", [this](const tvxtest::THttpsRequest& r) {
            if (r.Path.endsWith("/submit"))
                return tvxtest::THttpsReply::Text(200, FSubmitValasz, "text/xml");
            return tvxtest::THttpsReply::Text(200, Valasz("250"), "text/xml");
        });
        // Partner 5 has an invoice address and partner 6 has none, which is what makes the sending
        // ask for a recipient. Payment mode 1 is cash and 2 is transfer; the type question treats
        // them differently.
        Db().Exec(QStringLiteral(
            "insert into szadm (jel) values ('21/');"
            "insert into fizmod (kod, nev) values (1, 'Készpénz'), (2, 'Átutalás');"
            "insert into cegadat (kod, alapertelmezett, nev, isz, varos, adoszam, euadoszam, utcanev, utcajelleg, hazszam)"
            " values (0, true, 'Nyomda Kft.', '1052', 'Budapest', '12345678-2-41', 'HU12345678', 'Fő', 'utca', '12');"
            "insert into partner (code, company, orszagtipus, adoszam, hitelkeret, szamlaemail) values (5, 'Vevő Kft.',"
            " 0, '11111111-2-42', 0, 'szamla@vevo.hu'), (6, 'Cím nélkül Bt.', 0, '22222222-2-42', 0, null)"));
    }
    // Also runs after a test that a failed ASSERT ended early. The statement hook goes first, so
    // that one left behind cannot throw into later statements on the shared connection; then the
    // command line override and the cached options are taken back.
    void TearDown() override
    {
        SetStatementHook(Conn(), nullptr);
        Finalizacio();
        SetQWParancssor(std::nullopt);
        FreeGlobalOpcioTabla();
        SzData::Felejt();
    }

    // A saved invoice in the given e-invoice state (its queue emptied).
    static int Ment(int Allapot, bool E = true, int Partner = 5)
    {
        TSzamla sz;
        sz.Fej.Partner = Partner;
        sz.Fej.Nev = QStringLiteral("Vevő Kft.");
        sz.Fej.Adoszam = QStringLiteral("11111111-2-42");
        sz.Fej.Isz = QStringLiteral("1134");
        sz.Fej.Varos = QStringLiteral("Budapest");
        sz.Fej.Cim = QStringLiteral("Váci út 12.");
        sz.Fej.Kelt = sz.Fej.Teljesites = EncodeDate(2021, 3, 1);
        TSor s;
        s.Nev = QStringLiteral("Szórólap");
        s.Me = QStringLiteral("db");
        s.Vtsz = QStringLiteral("4911");
        s.Db = Bcd("1000");
        s.Netto = Bcd("12.5");
        s.Afa = Bcd("27");
        sz.Sorok = {s};
        // The invoice goes through the real saving code in a transaction of its own, committed
        // before the updates below run on the same connection.
        TPgTransaction tr(Conn());
        const TMentett m = Mentes(tr, sz);
        tr.Commit();
        // State and e-invoice flag are written straight into the row, past the rules of the saving
        // code. That allows states such as 20, 30 or 1000 without the steps that normally lead
        // there, but it also means that no szamfopdf row is made for them here.
        Conn()->ExecSQL(QStringLiteral("update szamfo set allapot = $1, eszamla = $2 where kod = $3"),
                        {Allapot, E, m.Kod});
        // Queue rows left by the saving would be picked up by UtomunkaFeldolgozas() and add
        // uploads that the test did not ask for. A test of the after-save step inserts its own
        // rows.
        Conn()->ExecSQL(QStringLiteral("delete from szamla_utomunka where szamfo_kod = $1"), {m.Kod});
        return m.Kod;
    }
    static QString Ertek(const QString& Sql) { return Db().QueryValue(Sql); }
    QString Melleklet() const
    {
        // The three bytes "ABC" become "QUJD" in Base64 without padding, the text the upload test
        // looks for in the request body.
        const QString nev = FNaploMappa.filePath(QStringLiteral("melleklet.txt"));
        QFile f(nev);
        if (f.open(QIODevice::WriteOnly))
            f.write("ABC");
        return nev;
    }
    int Feltoltesek() const
    {
        // Counts over the server's whole record, refused uploads included, so tests compare
        // running totals and not differences. Each comparison adds 1 when the path ends in /submit
        // and 0 otherwise.
        int n = 0;
        for (const auto& r : FServer.Requests())
            n += r.Path.endsWith("/submit");
        return n;
    }
    // The head's state, the stored address, the PDF row's state and its upload mark.
    static std::string Allapot(int Kod)
    {
        // Joins five fields with "|". The left join keeps an invoice without a PDF row, which
        // reads "10|-|-|-|false" in state 10. LATIN1 takes the PDF's bytes one by one, where UTF-8
        // could reject them. Tests cut from either end: the first five characters "10|-|" mean
        // state 10 without an address, the ending "|true" means an upload was begun and not
        // settled.
        return S(Ertek(QStringLiteral("select f.allapot || '|' || coalesce(f.eszamla_url, '-') || '|' ||"
                                      " coalesce(p.eszamla_url, '-') || '|' || coalesce(convert_from(substring(p.pdf from 1 for 11), 'LATIN1'),"
                                      " '-') || '|' || (p.feltoltes_kezdete is not null) from szamfo f left join"
                                      " szamfopdf p on p.kod = f.kod where f.kod = %1")
                           .arg(Kod)));
    }
};

// Walks through the states with the raising and the quiet form of the check, then tries a code
// that does not exist.
TEST_F(ESzamla, TheReadinessCheckNamesWhyAnInvoiceCannotBeUploaded)
{
    // Uzenet is the expected error text, empty where nothing may be raised. Esz serves twice: as
    // the flag the invoice is saved with and as the expected result of the quiet check.
    struct TEset {
        bool Esz;
        int Allapot;
        const char* Uzenet;
    } esetek[] = {
        {false, 10, "Ez nem e-számla!"},
        {true, 0, "A számla alapállapotban van (nem e-számla)!"},
        {true, 10, ""},
        {true, 20, "Az e-számla már fel lett töltve, vagy nem e-számla!"},
        {true, 1000, "Az e-számla már fel lett töltve, vagy nem e-számla!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Allapot);
        const int kod = Ment(e.Allapot, e.Esz);
        QObject tulaj;
        TDataSet *fej = nullptr, *tetelek = nullptr;
        qw_eszamla::SzamlaFejEsTetelekMegnyitasa(kod, &tulaj, fej, tetelek);
        EXPECT_EQ(S(tvxtest::RaisedMessage([&] { qw_eszamla::ESzamlaFeltolthetoEllenorzes(fej, true); })), e.Uzenet);
        // The quiet form tells whether the invoice is an e-invoice, not whether it can be
        // uploaded. In state 20 the call above raises, yet this one still returns true.
        EXPECT_EQ(qw_eszamla::ESzamlaFeltolthetoEllenorzes(fej, false), e.Esz);
    }
    QObject tulaj;
    TDataSet *fej = nullptr, *tetelek = nullptr;
    // An unknown code raises with the code in the text and must leave the caller's pointer null,
    // so that no half-opened data set is used afterwards.
    EXPECT_EQ(S(tvxtest::RaisedMessage([&] { qw_eszamla::SzamlaFejEsTetelekMegnyitasa(424242, &tulaj, fej, tetelek); })),
              "A számla (kód: 424242) nem található!");
    EXPECT_EQ(fej, nullptr);
}

TEST_F(ESzamla, TheRecipientIsThePartnersAddressOrTheAskedOneStoredOnYes)
{
    // The stored address is enough here, so the asking function may be null.
    EXPECT_EQ(S(qw_eszamla::SzamlaEmailCim(5, nullptr, true)), "szamla@vevo.hu");
    // Makes an asking function that types the given address. It hands the address back through its
    // reference parameter and returns true; returning false, as further below, means that the user
    // cancelled.
    auto ad = [](const char* cim) {
        return [cim](int, QString& e) {
            e = QString::fromLatin1(cim);
            return true;
        };
    };
    {
        // Answering "Nem" still uses the typed address for this sending, but the partner's column
        // stays null, as the query after the block shows.
        TDialogScript d;
        d.Expect(QStringLiteral("El is tárolható a partnerhez"), QStringLiteral("Nem"));
        EXPECT_EQ(S(qw_eszamla::SzamlaEmailCim(6, ad("uj@vevo.hu"), true)), "uj@vevo.hu");
        EXPECT_TRUE(d.Ok()) << S(d.Report());
    }
    EXPECT_EQ(S(Ertek(QStringLiteral("select coalesce(szamlaemail, '-') from partner where code = 6"))), "-");
    {
        TDialogScript d;
        d.Expect(QStringLiteral("El is tárolható a partnerhez"), QStringLiteral("Igen"));
        qw_eszamla::SzamlaEmailCim(6, ad("uj@vevo.hu"), true);
        EXPECT_TRUE(d.Ok()) << S(d.Report());
    }
    EXPECT_EQ(S(Ertek(QStringLiteral("select szamlaemail from partner where code = 6"))), "uj@vevo.hu");
    // The "Igen" above stored an address. Without clearing it the partner would no longer be
    // asked, and neither the invalid address nor the cancelled question below would be reached.
    Conn()->ExecSQL(QStringLiteral("update partner set szamlaemail = null where code = 6"));
    EXPECT_EQ(S(tvxtest::RaisedMessage([&] { qw_eszamla::SzamlaEmailCim(6, ad("nem cim"), true); })),
              "A partnerhez tartozó email cím (\"nem cim\") érvénytelen!");
    EXPECT_EQ(S(tvxtest::RaisedMessage(
                  [&] { qw_eszamla::SzamlaEmailCim(6, [](int, QString&) { return false; }, true); })),
              "Felhasználói megszakítás!");
    EXPECT_EQ(S(tvxtest::RaisedMessage([&] { qw_eszamla::SzamlaEmailCim(99, nullptr, true); })),
              "Nincs ilyen partner (kód: 99)!");
}

TEST_F(ESzamla, AnUploadStoresTheSignedPdfTheAddressAndState20Together)
{
    // Starts from the base state, which the readiness check itself refuses. The sending moves the
    // invoice to 10 first and then on to 20; the oversized attachment test shows the step between,
    // where a failed sending leaves 10 behind.
    const int kod = Ment(0);
    // The second row has another kind and a path that does not exist, so an attempt to read it
    // would show up as a failure and not just as an extra attachment.
    Conn()->ExecSQL(QStringLiteral("insert into fajlok (kod, tipus, nev, file) values ($1, 'KSZ', 'a', $2),"
                                   " ($1, 'X', 'b', '/nincs/ilyen')"),
                    {kod, Melleklet()});
    const auto r = qw_eszamla::ESzamlaBekuldes(kod, false);
    ASSERT_TRUE(r.Sikeres_Volt) << S(r.HibaUzenet);
    // The address is stored both on the invoice and on the PDF row, the signed file has replaced
    // the unsigned image, and the closing "false" tells that the upload mark is cleared again.
    EXPECT_EQ(Allapot(kod), std::string("20|") + Cim + "|" + Cim + "|%PDF-signed|false");
    ASSERT_EQ(Feltoltesek(), 1);
    const QByteArray torzs = FServer.Requests().last().Body;
    // Four Base64 characters hold exactly three bytes, here "%PD", so this prefix does not depend
    // on what follows in the file. A longer prefix would take in bits of the next bytes.
    EXPECT_TRUE(torzs.contains("<pdf>" + QByteArray("%PDF").toBase64().left(4))) << "the invoice image goes as Base64";
    EXPECT_TRUE(torzs.contains("<melleklet>QUJD</melleklet>"));
    EXPECT_EQ(torzs.count("<melleklet>"), 1) << "only the attachments of kind KSZ";
    EXPECT_TRUE(torzs.contains("<email>szamla@vevo.hu</email>"));

    // The second sending stops at the readiness check: the request count stays at 1 and the stored
    // signed PDF is left untouched.
    const auto ujra = qw_eszamla::ESzamlaBekuldes(kod, false);
    EXPECT_FALSE(ujra.Sikeres_Volt);
    EXPECT_TRUE(ujra.HibaUzenet.contains(QStringLiteral("Az e-számla már fel lett töltve, vagy nem e-számla!")))
        << S(ujra.HibaUzenet);
    EXPECT_EQ(Feltoltesek(), 1);
    EXPECT_EQ(Allapot(kod), std::string("20|") + Cim + "|" + Cim + "|%PDF-signed|false");
}

// An attachment above the limit (sparse) is refused unread with the
// Hungarian size text; nothing goes to the portal and no image is signed.
// A failure that is no error of the tree (std::bad_alloc in a step) ends
// the sending with its text, and the next sending goes as usual.
TEST_F(ESzamla, AnOversizedAttachmentOrAFailedAllocationEndsTheSendingWithItsText)
{
    const int kod = Ment(0);
    const QString nagy = FNaploMappa.filePath(QStringLiteral("nagy.pdf"));
    // One megabyte above the limit of 64 named in the message. A sparse file has that size without
    // taking the space on disk.
    ASSERT_TRUE(tvxtest::WriteSparseFile(nagy, "%PDF-1.4 ", 65LL * 1024 * 1024));
    Conn()->ExecSQL(QStringLiteral("insert into fajlok (kod, tipus, nev, file) values ($1, 'KSZ', 'a', $2)"),
                    {kod, nagy});
    const auto r = qw_eszamla::ESzamlaBekuldes(kod, false);
    EXPECT_FALSE(r.Sikeres_Volt);
    EXPECT_TRUE(r.HibaUzenet.contains(
        QStringLiteral("A(z) %1 fájl mérete (65 MB) nagyobb a megengedett 64 MB-nál.").arg(nagy)))
        << S(r.HibaUzenet);
    EXPECT_EQ(Feltoltesek(), 0);
    // The step from 0 to 10 is kept although the sending failed, so the invoice now waits and can
    // be sent again.
    EXPECT_EQ(Allapot(kod).substr(0, 5), "10|-|");

    // With the large attachment gone, the next failure can come from the hook alone.
    Conn()->ExecSQL(QStringLiteral("delete from fajlok where kod = $1"), {kod});
    // The hook recognises the statement by how its text begins. If that query is reworded in the
    // sending code, nothing is thrown, the sending succeeds and the checks below fail; the prefix
    // here has to follow it.
    SetStatementHook(Conn(), [](const QString& Sql) {
        if (Sql.startsWith(QStringLiteral("select count(*) from szamfopdf")))
            throw std::bad_alloc();
    });
    const auto kifogyott = qw_eszamla::ESzamlaBekuldes(kod, false);
    SetStatementHook(Conn(), nullptr);
    EXPECT_FALSE(kifogyott.Sikeres_Volt);
    EXPECT_TRUE(kifogyott.HibaUzenet.contains(QStringLiteral("std::bad_alloc"))) << S(kifogyott.HibaUzenet);
    EXPECT_EQ(Feltoltesek(), 0);

    const auto ujra = qw_eszamla::ESzamlaBekuldes(kod, false);
    EXPECT_TRUE(ujra.Sikeres_Volt) << S(ujra.HibaUzenet);
    EXPECT_EQ(Feltoltesek(), 1);
}

// Covers the gap between the portal's signature and the local commit. Two invoices get stuck in
// the same way; a is then settled by the download list and b by the user's answer.
TEST_F(ESzamla, ACommitLostAfterThePortalSignedIsNotUploadedAgainUntilSettled)
{
    const int a = Ment(10), b = Ment(10);
    for (int kod : {a, b}) {
        // Fails the statement that would store the result. By then the portal has already
        // answered, so the upload is counted while nothing of it is saved.
        SetStatementHook(Conn(), [](const QString& Sql) {
            if (Sql.startsWith(QStringLiteral("update szamfo set allapot = $1, eszamla_url")))
                throw Exception(QStringLiteral("a kapcsolat megszakadt"));
        });
        const auto r = qw_eszamla::ESzamlaBekuldes(kod, false);
        SetStatementHook(Conn(), nullptr);
        EXPECT_FALSE(r.Sikeres_Volt);
        EXPECT_TRUE(r.HibaUzenet.contains(QStringLiteral("a kapcsolat megszakadt"))) << S(r.HibaUzenet);
        const std::string allapot = Allapot(kod);
        EXPECT_EQ(allapot.substr(0, 5), "10|-|") << allapot;
        // The mark outlives the failed storing, so it must not be written in the same transaction
        // as the result. It is the one local trace that an upload was begun.
        EXPECT_EQ(allapot.substr(allapot.size() - 5), "|true") << "the unsigned image stays, the attempt is marked";
    }
    ASSERT_EQ(Feltoltesek(), 2);

    // The repeated sending refuses while the outcome is unknown.
    const auto r = qw_eszamla::ESzamlaBekuldes(a, false);
    // The refusal comes before any new upload, as the unchanged count of 2 shows. Ismeretlen sets
    // it apart from an ordinary failure.
    EXPECT_FALSE(r.Sikeres_Volt);
    EXPECT_TRUE(r.Ismeretlen);
    EXPECT_TRUE(r.HibaUzenet.contains(QStringLiteral("eredménye ismeretlen"))) << S(r.HibaUzenet);
    EXPECT_EQ(Feltoltesek(), 2);

    // The download list settles a: it is on the portal and was downloaded.
    const QByteArray lista = Valasz("250", "<szamla><tervix_id>" + QByteArray::number(a)
                                               + "</tervix_id><letoltesdatum>2021-03-02T10:00:00</letoltesdatum>"
                                                 "<felhasznalo>Vera</felhasznalo><ip>10.0.0.5</ip></szamla>");
    // Takes the place of the handler from SetUp, so it has to answer /submit as well: b is
    // uploaded again later in this test.
    FServer.Handle("*", "*", [this, lista](const tvxtest::THttpsRequest& q) {
        if (q.Path.endsWith("/letoltvelist"))
            return tvxtest::THttpsReply::Text(200, lista, "text/xml");
        if (q.Path.endsWith("/submit"))
            return tvxtest::THttpsReply::Text(200, FSubmitValasz, "text/xml");
        return tvxtest::THttpsReply::Text(200, Valasz("250"), "text/xml");
    });
    QStringList naplo;
    EXPECT_EQ(S(qw_eszamla::ESzamlaAllapotokFrissitese(nullptr, naplo)), "");
    // The invoice goes from 10 straight to 30. Being in the download list proves that the portal
    // had taken it, so the missing step to 20 is skipped and the upload mark is cleared.
    EXPECT_EQ(S(Ertek(QStringLiteral("select allapot || '|' || letolto_felh || '|' || letolto_ip || '|' ||"
                                     " (feltoltes_kezdete is null) from szamfo f join szamfopdf p using (kod)"
                                     " where kod = %1").arg(a))),
              "30|Vera|10.0.0.5|true");
    // After storing a download the refresh confirms it to the portal under the invoice's own code,
    // as the last request of the run.
    EXPECT_TRUE(FServer.Requests().last().Path.endsWith("/" + QByteArray::number(a) + "/synced"));
    EXPECT_EQ(S(naplo.last()), "E-számla letöltés kezelés vége.");

    // b is sent again only on the user's word: one more upload.
    QStringList feladas;
    {
        TDialogScript d;
        d.Expect(QStringLiteral("előző feltöltésének eredménye ismeretlen"), QStringLiteral("Igen"));
        // The result tells whether some row failed, so false is the good outcome here. The "Igen"
        // overrides the unknown outcome for this one sending.
        EXPECT_FALSE(qw_eszamla::IsmeteltFeladas({b}, feladas)) << S(feladas.join(u'\n'));
        EXPECT_TRUE(d.Ok()) << S(d.Report());
    }
    EXPECT_EQ(Allapot(b), std::string("20|") + Cim + "|" + Cim + "|%PDF-signed|false");
    EXPECT_EQ(Feltoltesek(), 3);
}

TEST_F(ESzamla, APortalRefusalLeavesTheInvoiceWaitingWithAKnownOutcome)
{
    const int kod = Ment(10);
    // The refusal is a code inside a normal HTTP 200 answer. The portal has clearly said no, so
    // the outcome is known, the mark is cleared and a later sending need not ask the user.
    FSubmitValasz = Valasz("500");
    const auto r = qw_eszamla::ESzamlaBekuldes(kod, false);
    EXPECT_FALSE(r.Sikeres_Volt);
    EXPECT_FALSE(r.Ismeretlen);
    EXPECT_TRUE(r.HibaUzenet.startsWith(QStringLiteral("Számla időbélyegzési/feltöltési hiba: ")))
        << S(r.HibaUzenet);
    const std::string allapot = Allapot(kod);
    EXPECT_EQ(allapot.substr(0, 5), "10|-|");
    EXPECT_EQ(allapot.substr(allapot.size() - 6), "|false");
    // There is no key condition: the tables start empty and this test sends a single invoice, so
    // there is one row to find.
    EXPECT_TRUE(Ertek(QStringLiteral("select convert_from(substring(pdf from 1 for 4), 'LATIN1') from szamfopdf"))
                == QStringLiteral("%PDF"))
        << "the unsigned image is kept";
}

// An empty or undecodable signed PDF in the portal's answer is never stored
// as the signed invoice: the state stays, the attempt is left unknown, and
// a Hungarian error names the invoice.
TEST_F(ESzamla, AnEmptyOrUnreadableSignedPdfIsNeverStored)
{
    // Three bad payloads: nothing at all, text with characters outside the Base64 alphabet, and
    // well-formed Base64. The last shows that being decodable is not enough to be accepted as a
    // PDF.
    for (const QByteArray& pdf : {QByteArray(), QByteArray("nem-base64!!"), QByteArray("SGVsbG8=")}) {
        SCOPED_TRACE(pdf.toStdString());
        const int kod = Ment(10);
        FSubmitValasz = Valasz("250", "<url>" + QByteArray(Cim).replace("&", "&amp;") + "</url><signedpdf>" + pdf
                                          + "</signedpdf>");
        const auto r = qw_eszamla::ESzamlaBekuldes(kod, false);
        EXPECT_FALSE(r.Sikeres_Volt);
        // Unlike a refusal, the answer carried 250, so the portal may hold the invoice. The
        // outcome therefore counts as unknown and the mark stays, which keeps the next sending
        // from uploading a second copy unasked.
        EXPECT_TRUE(r.Ismeretlen) << "the upload is looked for again";
        EXPECT_TRUE(r.HibaUzenet.contains(QStringLiteral("aláírt PDF-je üres vagy nem olvasható"))) << S(r.HibaUzenet);
        const std::string allapot = Allapot(kod);
        EXPECT_EQ(allapot.substr(0, 5), "10|-|") << allapot;
        EXPECT_EQ(allapot.substr(allapot.size() - 5), "|true") << allapot;
        EXPECT_EQ(Ertek(QStringLiteral("select convert_from(substring(pdf from 1 for 4), 'LATIN1') from szamfopdf where"
                                       " kod = %1").arg(kod)),
                  QStringLiteral("%PDF"))
            << "the unsigned image is kept";
    }
}

TEST_F(ESzamla, RepeatedSendingAsksOnceForRowsNotWaitingAndLogsEachRowsError)
{
    // One waiting e-invoice, one already uploaded and one on paper; the list below adds a code
    // that does not exist. Each of the four takes a different way through the sending.
    const int varo = Ment(10), kesz = Ment(20), papir = Ment(1000, false);
    QStringList naplo;
    {
        TDialogScript d;
        // A single question covers the whole list although several rows are not waiting, and the
        // error box comes once at the end.
        d.Expect(QStringLiteral("A tételek között van a várakozótól eltérő állapotú. Mégis feladja?"),
                 QStringLiteral("Igen"), TDialogScript::Exact);
        d.Expect(QStringLiteral("A feladás során hiba v. hibák fordultak elő!"), QStringLiteral("OK"));
        EXPECT_TRUE(qw_eszamla::IsmeteltFeladas({varo, kesz, papir, 424242}, naplo));
        EXPECT_TRUE(d.Ok()) << S(d.Report());
    }
    // Two lines for each of the three invoices found and one for the missing code: 2 * 3 + 1 = 7.
    // The results are therefore at 1, 3 and 5, and the missing code's error at 6.
    ASSERT_EQ(naplo.size(), 7) << S(naplo.join(u'\n'));
    EXPECT_EQ(S(naplo[1]), " - sikeresen feltöltve.");
    EXPECT_TRUE(naplo[3].startsWith(QStringLiteral("### HIBA TÖRTÉNT: E-számla feladási hiba: ")));
    EXPECT_TRUE(naplo[3].contains(QStringLiteral("Az e-számla már fel lett töltve, vagy nem e-számla!")));
    EXPECT_EQ(S(naplo[5]), "### HIBA TÖRTÉNT: Az adott számla nem e-számla!");
    EXPECT_EQ(S(naplo[6]), "### HIBA TÖRTÉNT: Nem található az adott számla!");
    EXPECT_EQ(Feltoltesek(), 1);
    {
        TDialogScript d;
        d.Expect(QStringLiteral("Mégis feladja?"), QStringLiteral("Nem"));
        naplo.clear();
        // False is also the result of a declined question. The empty log, checked below, is what
        // tells this apart from a sending without errors.
        EXPECT_FALSE(qw_eszamla::IsmeteltFeladas({kesz}, naplo));
        EXPECT_TRUE(d.Ok()) << S(d.Report());
    }
    EXPECT_TRUE(naplo.isEmpty());
}

TEST_F(ESzamla, DownloadsOfInvoicesAlreadyDownloadedOrMissingAreConfirmedOrLogged)
{
    const int kesz = Ment(30);
    // The invoice already has a first downloader on record, while the portal's list names a
    // different one for it.
    Conn()->ExecSQL(QStringLiteral("insert into szamfopdf (kod, letolto_felh) values ($1, 'Első')"), {kesz});
    const QByteArray lista =
        Valasz("250", "<szamla><tervix_id>" + QByteArray::number(kesz)
                          + "</tervix_id><letoltesdatum>2021-03-05T10:00:00</letoltesdatum><felhasznalo>Más"
                            "</felhasznalo><ip>10.0.0.9</ip></szamla><szamla><tervix_id>424242</tervix_id>"
                            "<letoltesdatum>2021-03-05T10:00:00</letoltesdatum><felhasznalo>X</felhasznalo><ip>1</ip>"
                            "</szamla>");
    FServer.Handle("*", "*", [lista](const tvxtest::THttpsRequest& q) {
        if (q.Path.endsWith("/letoltvelist"))
            return tvxtest::THttpsReply::Text(200, lista, "text/xml");
        return tvxtest::THttpsReply::Text(200, Valasz("250"), "text/xml");
    });
    QStringList naplo;
    // Stopped at the count: nothing is processed and the run has no end line.
    int lepes = 0;
    // The callback is asked at each step and stops the run by returning true, here at its second
    // call. The one recorded request is the list itself; no confirmation has gone out.
    EXPECT_EQ(S(qw_eszamla::ESzamlaAllapotokFrissitese([&](const QString&) { return ++lepes == 2; }, naplo)), "");
    EXPECT_EQ(FServer.RequestCount(), 1);
    EXPECT_FALSE(naplo.contains(QStringLiteral("E-számla letöltés kezelés vége.")));

    naplo.clear();
    EXPECT_EQ(S(qw_eszamla::ESzamlaAllapotokFrissitese(nullptr, naplo)), "");
    // The first downloader is kept: the name "Más" from the list must not replace it.
    EXPECT_EQ(S(Ertek(QStringLiteral("select letolto_felh from szamfopdf where kod = %1").arg(kesz))), "Első");
    EXPECT_TRUE(naplo.contains(QStringLiteral("Nem található az adott számla vagy pdf rekord!")));
    // The count covers both runs, but the stopped one sent no confirmation, so the 1 belongs to
    // the full run.
    int szinkron = 0;
    for (const auto& r : FServer.Requests())
        szinkron += r.Path.endsWith("/synced");
    EXPECT_EQ(szinkron, 1) << "the downloaded invoice is confirmed again, the missing one not";

    FServer.Handle("*", "*", [](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(500, "nem");
    });
    // A failed request for the list comes back as the returned text and is not raised to the
    // caller.
    EXPECT_TRUE(qw_eszamla::ESzamlaAllapotokFrissitese(nullptr, naplo).startsWith(QStringLiteral("Hiba történt: ")));
}

// The windows of the road, offscreen: the portal's 403 and 404 (the
// invoice taken, its e-mail not sent) store the upload and show the
// warning box naming why; a partner without an address is asked in the
// recipient window, where an invalid address is refused and asked again;
// the status refresh runs in its progress window and moves a downloaded
// invoice to 30.
TEST_F(ESzamla, TheEmailWarningTheRecipientWindowAndTheProgressWindow)
{
    const QByteArray alairt = "<url>" + QByteArray(Cim).replace("&", "&amp;") + "</url><signedpdf>"
                              + Alairt.toBase64() + "</signedpdf>";
    const struct {
        const char* Kod;
        const char* Szoveg;
    } Esetek[] = {{"403", "Az e-számla email küldése ismeretlen okok miatt nem sikerült!"},
                  {"404", "Az e-számlához megadott email cím érvénytelen!"}};
    for (const auto& e : Esetek) {
        SCOPED_TRACE(e.Kod);
        FSubmitValasz = Valasz(e.Kod, alairt);
        const int kod = Ment(0);
        TDialogScript d;
        // The box shows the text's CR as a line break.
        d.Expect(QStringLiteral("Az e-számla feltöltése sikerült, de az email küldése közben hiba történt:\n")
                     + QString::fromUtf8(e.Szoveg),
                 QStringLiteral("OK"), TDialogScript::Exact);
        // The upload counts as successful in spite of the warning: the invoice is on the portal,
        // and a failure reported here would invite a second upload.
        const auto r = qw_eszamla::ESzamlaBekuldes(kod, false);
        EXPECT_TRUE(d.Ok()) << S(d.Report());
        EXPECT_TRUE(r.Sikeres_Volt) << S(r.HibaUzenet);
        EXPECT_EQ(Allapot(kod).substr(0, 3), "20|");
    }
    {
        FSubmitValasz = Valasz("250", alairt);
        // Partner 6 has no stored address, so the sending has to open the recipient window.
        const int kod = Ment(0, true, 6);
        // Types an address and presses OK as a user would. It returns the window's own result and
        // not a fixed mrOk, so the window's handling of the click decides how it closes. The inner
        // parameter Cim hides the constant of that name.
        const auto cim = [](const char* Cim) {
            return [Cim](TForm* f) -> TModalResult {
                auto* g = qobject_cast<Tfrm_GetValue*>(f);
                EXPECT_EQ(g->Caption(), QStringLiteral("E-számla címzett"));
                g->e_str->SetEditingText(QString::fromLatin1(Cim));
                g->b_OK->click();
                return g->ModalResult();
            };
        };
        TDialogScript d;
        // The expectations follow the order on screen: the window with the bad address, the
        // refusal, the window again, then the offer to store the address.
        d.ExpectForm(QStringLiteral("Tfrm_GetValue"), cim("nem cim"));
        d.Expect(QStringLiteral("Érvénytelen email cím: \"nem cim\"!"), QStringLiteral("OK"), TDialogScript::Exact);
        d.ExpectForm(QStringLiteral("Tfrm_GetValue"), cim("uj@vevo.hu"));
        d.Expect(QStringLiteral("El is tárolható a partnerhez"), QStringLiteral("Nem"));
        const auto r = qw_eszamla::ESzamlaBekuldes(kod, false);
        EXPECT_TRUE(d.Ok()) << S(d.Report());
        EXPECT_TRUE(r.Sikeres_Volt) << S(r.HibaUzenet);
        EXPECT_TRUE(FServer.Requests().last().Body.contains("<email>uj@vevo.hu</email>"));
    }
    {
        const int letoltott = Ment(20);
        // Ment() makes no PDF row, and the refresh just logs an invoice that lacks one, so it is
        // inserted here to let the download be stored.
        Conn()->ExecSQL(QStringLiteral("insert into szamfopdf (kod) values ($1)"), {letoltott});
        const QByteArray lista = Valasz("250", "<szamla><tervix_id>" + QByteArray::number(letoltott)
                                                   + "</tervix_id><letoltesdatum>2021-03-05T10:00:00</letoltesdatum>"
                                                     "<felhasznalo>Vevő</felhasznalo><ip>10.0.0.9</ip></szamla>");
        FServer.Handle("*", "*", [lista](const tvxtest::THttpsRequest& q) {
            if (q.Path.endsWith("/letoltvelist"))
                return tvxtest::THttpsReply::Text(200, lista, "text/xml");
            return tvxtest::THttpsReply::Text(200, Valasz("250"), "text/xml");
        });
        TDialogScript d;
        d.ExpectForm(QStringLiteral("Tfrm_Progress_Modal"), [](TForm* f) {
            EXPECT_EQ(f->Caption(), QStringLiteral("E-számla állapotok frissítése"));
            // Calls the window's timer handler directly, so the refresh is done before the script
            // closes the window and does not wait for a timer to fire.
            static_cast<Tfrm_Progress_Modal*>(f)->tim_startTimer(nullptr);
            return mrClose;
        });
        EXPECT_EQ(S(qw_eszamla::ESzamlaAllapotokFrissiteseAblakban()), "");
        EXPECT_TRUE(d.Ok()) << S(d.Report());
        EXPECT_EQ(S(Ertek(QStringLiteral("select allapot || '|' || coalesce(letolto_felh, '-') from szamfo f join"
                                         " szamfopdf p on p.kod = f.kod where f.kod = %1")
                              .arg(letoltott))),
                  "30|Vevő");
    }
}

TEST_F(ESzamla, TheAfterSaveStepUploadsAWaitingInvoiceAndStoresAPaperInvoicesImage)
{
    PortalInit::Initialization();
    const int e = Ment(10), papir = Ment(1000, false);
    // Ment() has emptied the queue, so the two rows are put in by hand: one for a waiting
    // e-invoice, one for a paper invoice.
    Conn()->ExecSQL(QStringLiteral("insert into szamla_utomunka (tipus, szamfo_kod) values ('ESZAMLA', $1),"
                                   " ('ESZAMLA', $2)"),
                    {e, papir});
    {
        TDialogScript d;
        // One box for two queue rows: the paper invoice is handled silently, its image being
        // stored without any upload.
        d.Expect(QStringLiteral("Sikeres feltöltés!"), QStringLiteral("OK"));
        UtomunkaFeldolgozas();
        EXPECT_TRUE(d.Ok()) << S(d.Report());
    }
    EXPECT_EQ(Allapot(e), std::string("20|") + Cim + "|" + Cim + "|%PDF-signed|false");
    EXPECT_EQ(S(Ertek(QStringLiteral("select convert_from(substring(pdf from 1 for 4), 'LATIN1') from szamfopdf"
                                     " where kod = %1").arg(papir))),
              "%PDF");
    // Both rows are marked as done, the paper one too; a row left open would be taken up again by
    // the next processing.
    EXPECT_EQ(S(Ertek(QStringLiteral("select count(*) from szamla_utomunka where kesz is null"))), "0");
    EXPECT_EQ(Feltoltesek(), 1);

    // With the switch off nothing is uploaded.
    GlobalOpcioTabla()->WriteBool(QStringLiteral("ESzamla.Bekapcsolva"), false);
    const int ki = Ment(10);
    Conn()->ExecSQL(QStringLiteral("insert into szamla_utomunka (tipus, szamfo_kod) values ('ESZAMLA', $1)"), {ki});
    UtomunkaFeldolgozas();
    EXPECT_EQ(Feltoltesek(), 1);
    EXPECT_EQ(Allapot(ki).substr(0, 3), "10|");
}

TEST_F(ESzamla, TheTypeQuestionFollowsThePartnersRememberedChoiceAndCash)
{
    // Tipus and Tarolt are the partner's remembered choice before and after: 0 nothing, 1 paper
    // and 2 e-invoice with the question still asked, 3 paper and 4 e-invoice without it. In the
    // fourth row 0 becomes 4, as e-invoice is chosen with both boxes ticked; in the fifth it
    // becomes 1, as paper is remembered but the question is kept.
    struct TEset {
        const char* Nev;
        int Tipus, Fizmod;
        bool Alapertelmezett;
        bool Kerdes, Keszpenz;     // the form is shown; the cash message first
        bool ElotteE;              // the form opens on E-számla
        bool ValasztE, Megjegyez, KerdesNelkul;
        bool E;
        int Allapot, Tarolt;
    } esetek[] = {
        {"cash for an e-invoice partner without asking", 4, 1, false, true, true, false, false, false, false, false,
         1000, 4},
        {"paper without asking on transfer", 3, 2, false, false, false, false, false, false, false, false, 1000, 3},
        {"e-invoice asking each time", 2, 2, false, true, false, true, true, false, false, true, 10, 2},
        {"nothing remembered, the installation's default", 0, 2, true, true, false, true, true, true, true, true, 10, 4},
        {"nothing remembered, paper remembered asking", 0, 2, false, true, false, false, false, true, false, false,
         1000, 1},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Conn()->ExecSQL(QStringLiteral("update partner set eszamlatipus = $1 where code = 5"), {e.Tipus});
        TervixCommonTools::Nyomda.Partner_Alapertelmezetten_E_Szamlazzon = e.Alapertelmezett;
        // Both outputs start from values that cannot be right, the opposite flag and -1, so a call
        // that leaves them unset fails the checks below.
        bool eszamla = !e.E;
        int allapot = -1;
        {
            TDialogScript d;
            if (e.Keszpenz)
                d.Expect(QStringLiteral("Az elkészítendő számla fizetési módja készpénzes, ezért a típust átállítottuk "
                                        "normál számlára."),
                         QStringLiteral("OK"), TDialogScript::Exact);
            if (e.Kerdes)
                d.ExpectForm(QStringLiteral("Tfrm_ESzamlaMitKeszitKerdes"), [&e](TForm* f) {
                    // ElotteE checks what the form offers before the script changes it. For cash
                    // it opens on paper even though the partner is remembered for e-invoices.
                    auto* k = static_cast<Tfrm_ESzamlaMitKeszitKerdes*>(f);
                    EXPECT_EQ(k->lblMegrendelo->text().toStdString(), "Vevő Kft.");
                    EXPECT_EQ(k->rbESzamla->isChecked(), e.ElotteE);
                    (e.ValasztE ? k->rbESzamla : k->rbNormal)->setChecked(true);
                    k->cbMegjegyzes->setChecked(e.Megjegyez);
                    k->cbKerdesNelkul->setChecked(e.KerdesNelkul);
                    return mrOk;
                });
            ESzamlaTipus::ESzamlaTipusKerdes(5, e.Fizmod, eszamla, allapot);
            EXPECT_TRUE(d.Ok()) << S(d.Report());
        }
        EXPECT_EQ(eszamla, e.E);
        EXPECT_EQ(allapot, e.Allapot);
        // The remembered choice changes only when the box for it was ticked. The cash row
        // therefore ends with 4 as it began: the switch to paper holds for that one invoice.
        EXPECT_EQ(Ertek(QStringLiteral("select eszamlatipus from partner where code = 5")).toInt(), e.Tarolt);
    }
    // This default is a global that outlives the loop. Clearing it here keeps the rest independent
    // of which row comes last in the table.
    TervixCommonTools::Nyomda.Partner_Alapertelmezetten_E_Szamlazzon = false;

    // With the switch off nothing is asked: paper in the base state.
    GlobalOpcioTabla()->WriteBool(QStringLiteral("ESzamla.Bekapcsolva"), false);
    Conn()->ExecSQL(QStringLiteral("update partner set eszamlatipus = 2 where code = 5"));
    bool eszamla = true;
    int allapot = -1;
    // The script has no expectations; it records the dialogs opened, and Seen() has to stay empty.
    TDialogScript d;
    ESzamlaTipus::ESzamlaTipusKerdes(5, 2, eszamla, allapot);
    EXPECT_TRUE(d.Seen().isEmpty());
    EXPECT_FALSE(eszamla);
    // Base state 0 and not 1000, which is what a paper invoice gets while the switch is on.
    EXPECT_EQ(allapot, 0);
}

TEST_F(ESzamla, TheEditorsHeadTakesTheAnswerAndTheSavedInvoiceKeepsIt)
{
    PortalInit::Initialization();
    ASSERT_TRUE(PortalHooks.ESzamlaTipusBeallitasProc);
    // Choice 4 on a transfer needs neither the form nor the cash message, so the hook can run here
    // without a dialog script.
    Conn()->ExecSQL(QStringLiteral("update partner set eszamlatipus = 4 where code = 5"));
    // A small data set with just the partner to read and the two fields that the hook fills, in
    // place of the editor's real head.
    TClientDataSet fej;
    for (const char* n : {"partner", "allapot"})
        fej.FieldDefs().Add(QString::fromLatin1(n), ftInteger);
    fej.FieldDefs().Add(QStringLiteral("eszamla"), ftBoolean);
    fej.CreateDataSet();
    fej.Append();
    fej.FieldByName(QStringLiteral("partner"))->SetAsInteger(5);
    fej.Post();
    PortalHooks.ESzamlaTipusBeallitasProc(false, 2, &fej);
    // Post() left the data set browsing, so any other state here would mean that the hook had
    // begun to edit it for a proforma.
    EXPECT_EQ(fej.State(), dsBrowse) << "a proforma is not asked";
    PortalHooks.ESzamlaTipusBeallitasProc(true, 2, &fej);
    EXPECT_TRUE(fej.FieldByName(QStringLiteral("eszamla"))->AsBoolean());
    EXPECT_EQ(fej.FieldByName(QStringLiteral("allapot"))->AsInteger(), 10);

    TSzamla sz;
    sz.Fej.Partner = 5;
    sz.Fej.Nev = QStringLiteral("Vevő Kft.");
    sz.Fej.Adoszam = QStringLiteral("11111111-2-42");
    sz.Fej.Isz = QStringLiteral("1134");
    sz.Fej.Varos = QStringLiteral("Budapest");
    sz.Fej.Cim = QStringLiteral("Váci út 12.");
    sz.Fej.Kelt = sz.Fej.Teljesites = EncodeDate(2021, 3, 1);
    // Flag and state go in through the head here, unlike in Ment(), which writes them into the row
    // afterwards. What is tested is that the saving code itself keeps them.
    sz.Fej.ESzamla = true;
    sz.Fej.ESzamlaAllapot = 10;
    TSor s;
    s.Nev = QStringLiteral("Szórólap");
    s.Me = QStringLiteral("db");
    s.Vtsz = QStringLiteral("4911");
    s.Db = Bcd("1");
    s.Netto = Bcd("100");
    s.Afa = Bcd("27");
    sz.Sorok = {s};
    TPgTransaction tr(Conn());
    const TMentett m = Mentes(tr, sz);
    tr.Commit();
    EXPECT_EQ(S(Ertek(QStringLiteral("select eszamla || '|' || allapot from szamfo where kod = %1").arg(m.Kod))),
              "true|10");
}

TEST_F(ESzamla, TheRepeatedSendingFormListsSendsAndLogs)
{
    // The last two must not turn up in any list below: papir because it is no e-invoice, alap
    // because it is still in the base state.
    const int varo = Ment(10), kesz = Ment(20), letoltott = Ment(30), papir = Ment(1000, false), alap = Ment(0);
    (void)papir;
    (void)alap;
    // Reads the codes in the data set's own order, so the comparisons check the sorting too. It
    // leaves the cursor at the end, and a later step that needs a current row has to find it
    // first.
    auto kodok = [](TDataSet* d) {
        QList<int> k;
        for (d->First(); !d->Eof(); d->Next())
            k << d->FieldByName(QStringLiteral("kod"))->AsInteger();
        return k;
    };
    std::unique_ptr<Tfrm_ESzamlaIsmeteltFeladas> f(CreateForm<Tfrm_ESzamlaIsmeteltFeladas>(nullptr));

    // An empty list opens empty in "Lista"; "Minden számla" lists the waiting ones, "Mind" every sendable one.
    TClientDataSet ures;
    ures.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ures.CreateDataSet();
    f->Megnyitas(&ures, QStringLiteral("kod"));
    EXPECT_TRUE(f->rbLista->isChecked());
    EXPECT_TRUE(f->Szamlak->IsEmpty());
    f->rbMinden->setChecked(true);
    f->Frissites();
    EXPECT_EQ(kodok(f->Szamlak), QList<int>({varo}));
    f->rbMind->setChecked(true);
    f->Frissites();
    EXPECT_EQ(kodok(f->Szamlak), QList<int>({varo, kesz, letoltott}));

    // The caller's list restricts it.
    TClientDataSet lista;
    lista.FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    lista.CreateDataSet();
    // The codes go in as kesz, varo but are expected back as varo, kesz: the caller's list selects
    // the rows and does not order them.
    for (int k : {kesz, varo}) {
        lista.Append();
        lista.FieldByName(QStringLiteral("kod"))->SetAsInteger(k);
        lista.Post();
    }
    f->Megnyitas(&lista, QStringLiteral("kod"));
    EXPECT_EQ(kodok(f->Szamlak), QList<int>({varo, kesz}));

    // "Mindet felad" with a row in 20: one question, the other row sent, an error line, the box, the refresh question.
    {
        // The dialogs come in this order, and the refresh question follows even when a row failed.
        TDialogScript d;
        d.Expect(QStringLiteral("A tételek között van a várakozótól eltérő állapotú. Mégis feladja?"),
                 QStringLiteral("Igen"), TDialogScript::Exact);
        d.Expect(QStringLiteral("A feladás során hiba v. hibák fordultak elő! Kérem, hogy nézze meg a naplót!"),
                 QStringLiteral("OK"), TDialogScript::Exact);
        d.Expect(QStringLiteral("Frissítsük a nézetet?"), QStringLiteral("Igen"), TDialogScript::Exact);
        f->MindetFelad();
        EXPECT_TRUE(d.Ok()) << S(d.Report());
    }
    EXPECT_TRUE(f->FVoltHiba);
    const QString naplo = f->memoNaplo->toPlainText();
    EXPECT_TRUE(naplo.contains(QStringLiteral(" - sikeresen feltöltve."))) << S(naplo);
    EXPECT_TRUE(naplo.contains(QStringLiteral("### HIBA TÖRTÉNT: E-számla feladási hiba: "))) << S(naplo);
    EXPECT_EQ(Feltoltesek(), 1);
    EXPECT_EQ(Allapot(varo).substr(0, 3), "20|");
    // The button can be used again after a run with errors.
    EXPECT_TRUE(f->btnMindetFelad->isEnabled());

    // "Egyet felad" on a row that is not waiting, answered "Nem": nothing sent, nothing more asked.
    f->Szamlak->Locate(QStringLiteral("kod"), kesz);
    {
        // The single sending takes the current row, set to the uploaded invoice just above, so the
        // question about the differing state comes up.
        TDialogScript d;
        d.Expect(QStringLiteral("Mégis feladja?"), QStringLiteral("Nem"));
        f->EgyetFelad();
        EXPECT_TRUE(d.Ok()) << S(d.Report());
    }
    // The lines of the previous run are gone: the log is cleared even when the question is then
    // declined.
    EXPECT_TRUE(f->memoNaplo->toPlainText().isEmpty());
    EXPECT_EQ(Feltoltesek(), 1);
}

}  // namespace

}  // namespace test_eszamla
