// The purchase order letter: lines ordered only after the composer reports
// the mail sent, all in one transaction (a failure at any statement leaves
// every line as it was), and the connected / network / plain supplier cases
// against a loopback stand-in of the print-shop network.
#include "purchasing/orders/ujrend.h"

#include "communication/mail/tervixemail.h"
#include "framework/tervixcommontools.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/rfq/tvxconuzenet.h"
#include "tests/purchasing/levelfixture.h"
#include "tests/support/globalscopes.h"
#include "tests/support/httpsserver.h"
#include "ui/guidatamodule.h"

#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"

#include <QLineEdit>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace test_ujrend {

namespace {

using tvxtest::THttpsReply;
using tvxtest::THttpsRequest;

// Fixture for sending order letters. SetUp rebuilds the same small world for each test: supplier
// 601 with one contact, one letter head (FFej) and two orderable lines (FTetelek), next to a local
// HTTPS server that stands in for the network. Sorok and Halozat boil the line table and the
// network queue down to one string each, so a test can compare the complete stored state before
// and after a send in a single check.
class UjRendLevel : public tvxtest::BeszerzesLevel {
protected:
    // The clerk whose code 501 must turn up in the log rows and on new heads. The angle brackets
    // in the name are deliberate: they have to reach the head record unchanged.
    tvxtest::TUserScope FUser{501, QStringLiteral("Kiss <Anna>")};
    // A member, so that the server lives as long as the test: its address goes into the static
    // network settings during SetUp.
    tvxtest::THttpsServer FServer;
    int FFej = 0;
    // Same order as the pkod order used by Sorok: index 0 is the line of article 901 (F100), index
    // 1 that of article 902 (P200).
    QList<UjRend::TLevelTetel> FTetelek;

    void SetUp() override
    {
        // The base goes first: partner 601 is only updated below, never inserted, so the row must
        // already be there.
        BeszerzesLevel::SetUp();
        FServer.Handle("GET", "*", [](const THttpsRequest&) { return THttpsReply::Text(200, "{}", "application/json"); });
        TTvxConBeallitas b;
        b.Url = FServer.Url(QString());
        b.Salt = "0123456789abcdef0123456789abcdef0";
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        b.ConnectTimeoutMs = 5000;
        b.TimeoutMs = 5000;
        TvxConUzenet::Beallitas = b;
        // The settings are assigned by hand and flagged as loaded. TearDown takes the flag back,
        // because the address in them belongs to this test's server only.
        TvxConUzenet::BeallitasBetoltve = true;
        PurchasingInit::Initialization();
        UjRend::ConnectPartnerek.clear();
        TervixCommonTools::KAdmParam.FestekCikkszam.clear();
        // The identities restart so that codes begin anew in each test. The fixed codes 901, 902
        // and 611 are deleted before they are inserted, so rows left by an earlier test cause no
        // duplicate key. The supplier starts without a network code.
        Db().Exec("truncate rendfo, rendal, autolog, tvxcon restart identity;"
                  "delete from cikk where kod in (901, 902); delete from nev where kod = 611;"
                  "insert into cikk (kod, cikkszam, nev) values (901, 'F100', 'Festék'), (902, 'P200', 'Papír');"
                  "insert into nev (kod, partner, nev, email) values (611, 601, 'Nagy Béla', 'bela@papir.hu');"
                  "update partner set qc_nyomdakod = null where code = 601");
        FFej = Db().QueryValue("insert into rendfo (partner, szotar, megszolit, userkod, nev, kelt)"
                               " values (601, '', 'Tisztelt Nagy Béla!', 501, 611, '2026-12-16') returning kod")
                   .toInt();
        // State 1 is the orderable state that each test starts from. The article numbers differ on
        // purpose: F100 falls in the range F000-F999 set by the supplier cases, P200 does not.
        for (int cikk : {901, 902}) {
            const int pkod = Db().QueryValue(QString("insert into rendal (partner, cikk, allapot, megnevezes, mennyiseg,"
                                                     " me) values (601, %1, 1, 'Tétel %1', 10, 'kg') returning pkod")
                                                 .arg(cikk))
                                 .toInt();
            FTetelek << UjRend::TLevelTetel{pkod, cikk == 901 ? "F100" : "P200", QString("Tétel %1").arg(cikk)};
        }
    }
    void TearDown() override
    {
        // These are process-wide values, not members, so they would otherwise carry over into the
        // next test.
        TvxConUzenet::BeallitasBetoltve = false;
        UjRend::ConnectPartnerek.clear();
        TervixCommonTools::KAdmParam.FestekCikkszam.clear();
        BeszerzesLevel::TearDown();
    }
    // One group per line in pkod order: state/head code/network state/connect state/connect
    // partner/has token. A fresh line reads 1/0/0/0/0/f. The head code needs the coalesce because
    // concat_ws skips nulls, which would shift the later fields.
    QString Sorok()
    {
        return Db().QueryValue("select string_agg(concat_ws('/', allapot, coalesce(kod, 0), rnal_vndallapot,"
                               " connectallapot, connectpartner, rnal_token is not null), ' ' order by pkod) from rendal");
    }
    // One group per queued network row: printer code/operation/data/note/flag. The flag is t only
    // if qc_data holds the head, the lines and the letter block. With a null qc_data the first
    // test is false, and false and null is still false, so f is printed instead of the field
    // vanishing. An empty queue gives an empty string.
    QString Halozat()
    {
        return Db().QueryValue("select string_agg(concat_ws('/', nyomdakod, muvelet, adat, megjegyzes,"
                               " coalesce(qc_data, '') like '%<<< FEJ%' and qc_data like '%<<< TETEL%' and qc_data like '%<<< LEVEL%'),"
                               " ' ' order by kod) from tvxcon");
    }
};

TEST_F(UjRendLevel, LinesAreOrderedOnlyAfterTheComposerReportsTheMailSent)
{
    QString html, targy, tipus;
    // The script answers the forms in the order they are listed: the first composer is closed
    // unsent, the second reports success after its contents are copied out.
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTervixEmailForm"), TDialogScript::CloseBox);
    s.ExpectForm(QStringLiteral("TTervixEmailForm"), [&](TForm* f) {
        auto* e = static_cast<TTervixEmailForm*>(f);
        html = e->FHTML;
        tipus = e->FTipus;
        targy = e->teTargy->text();
        return mrOk;
    });
    // Not sent: nothing changed, the lines stay orderable, no letter kept.
    EXPECT_FALSE(UjRend::RendelesKuldes(FFej, 601, FTetelek));
    EXPECT_EQ(Sorok(), "1/0/0/0/0/f 1/0/0/0/0/f");
    EXPECT_EQ(Db().QueryValue("select count(*) from autolog"), "0");
    EXPECT_EQ(Db().QueryValue("select count(*) from tervixlevel"), "0");

    // The same head and lines are sent again, which works only if the abandoned attempt left them
    // in state 1 and gave up its claim on them.
    EXPECT_TRUE(UjRend::RendelesKuldes(FFej, 601, FTetelek));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    const QString k = QString::number(FFej);
    EXPECT_EQ(Sorok(), QString("2/%1/0/0/0/f 2/%1/0/0/0/f").arg(k));
    // One log row per line, each with type 2, the new state 2 and the clerk's code.
    EXPECT_EQ(Db().QueryValue("select string_agg(concat_ws('/', tipus, allapot, userkod), ' ' order by id) from autolog"),
              "2/2/501 2/2/501");
    // The mail held the letter of both lines, the supplier's name escaped;
    // it is the stored letter.
    EXPECT_EQ(tipus, "RND");
    EXPECT_EQ(targy, k + ". megrendelés");
    EXPECT_TRUE(html.contains("Papír &lt;Ker&gt; &amp; Társa Kft.")) << html.toStdString();
    EXPECT_TRUE(html.contains("Tétel 901") && html.contains("Tétel 902"));
    // The letter is stored under its type and the head code, and must match what the composer
    // held, character for character.
    EXPECT_EQ(TervixLevel::HTMLLevelSzoveg(UjRend::LevelTipus, FFej), html);
    EXPECT_EQ(Halozat(), "");
}

TEST_F(UjRendLevel, ConnectedNetworkAndPlainSuppliers)
{
    // One supplier setup and the state expected after the send. In the expected strings H stands
    // for the head code, P1 and P2 for the codes of the two lines; kodok fills them in.
    struct TEset {
        const char* nev;
        bool connect;
        // Both "0" and an empty string count as being off the network: no queue row and no token
        // is expected for either.
        const char* nyomdakod;
        const char* sorok;      // allapot/kod/vnd/connect/connectpartner/token per line
        const char* halozat;    // tvxcon rows
    } esetek[] = {
        {"network only", false, "4711", "2/H/5/0/0/t 2/H/5/0/0/t", "4711/130/P2/H. anyagrendelés/t"},
        {"connected on the network", true, "4711", "2/H/5/10/1/t 2/H/5/0/0/t",
         "4711/110/P1/Tétel 901/f 4711/130/P2/H. anyagrendelés/t"},
        {"connected off the network", true, "0", "2/H/0/10/1/f 2/H/0/0/0/f", ""},
        {"plain", false, "", "2/H/0/0/0/f 2/H/0/0/0/f", ""},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        // All cases share one head and one pair of lines, so the columns that the previous case
        // wrote are put back first. The head itself is kept, which is why H means the same code
        // throughout.
        Db().Exec(QString("update rendal set allapot = 1, kod = null, rnal_vndallapot = 0, connectallapot = 0,"
                          " connectpartner = 0, rnal_token = null; truncate tvxcon, tervixlevel restart identity;"
                          " update partner set qc_nyomdakod = '%1' where code = 601")
                      .arg(e.nyomdakod));
        // Has to follow the update above, since the supplier's network code has just changed in
        // the table.
        TervixCommonTools::GetPartnerData(601, true);
        // Without this the partner added by the two connected cases would still be there in the
        // plain case.
        UjRend::ConnectPartnerek.clear();
        if (e.connect)
            UjRend::ConnectPartnerek << UjRend::TConnectPartner{77, "Társnyomda", 601};
        // Set in all the cases, yet it shows only with a connect partner: F100 is inside the
        // range, so the first line gets connect state 10, while P200 is outside and keeps 0.
        TervixCommonTools::KAdmParam.FestekCikkszam = "F000-F999";
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTervixEmailForm"), [](TForm*) { return mrOk; });
        EXPECT_TRUE(UjRend::RendelesKuldes(FFej, 601, FTetelek));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        auto kodok = [&](QString t) {
            return t.replace("H", QString::number(FFej))
                .replace("P1", QString::number(FTetelek[0].Pkod))
                .replace("P2", QString::number(FTetelek[1].Pkod));
        };
        EXPECT_EQ(Sorok(), kodok(e.sorok));
        EXPECT_EQ(Halozat(), kodok(e.halozat));
        if (QString(e.nyomdakod) == "4711") {
            QString token;
            // Asking again with the same printer code, number and line code must give the token
            // stored on the line, so it can be recomputed and is not random.
            GuiDatamodule::TvxConToken(4711, 100, FTetelek[1].Pkod, token);
            EXPECT_EQ(Db().QueryValue(QString("select rnal_token from rendal where pkod = %1").arg(FTetelek[1].Pkod)),
                      token);
        }
    }
}

TEST_F(UjRendLevel, AFailureAtAnyStatementLeavesEveryLineAsItWas)
{
    // A trap raising at the n-th write of the ordering step, armed once the
    // composer has reported the mail sent.
    Db().Exec("drop table if exists csapda; create table csapda (n integer);"
              "create or replace function csapda() returns trigger language plpgsql as $$"
              " begin if nextval('csapda_seq') = (select n from csapda) then raise exception 'csapda'; end if;"
              " return coalesce(new, old); end $$;"
              "drop sequence if exists csapda_seq; create sequence csapda_seq;"
              "create trigger csapda_rendal before update on rendal for each row execute function csapda();"
              "create trigger csapda_autolog before insert on autolog for each row execute function csapda();"
              "create trigger csapda_level before insert or delete on tervixlevel for each row execute function csapda();");
    // Does one complete send with the trap set for the n-th write and tells whether it succeeded;
    // an exception counts as false. The trap row is deleted before the lines are reset, because
    // that reset fires the update trigger too and must not be caught.
    auto kuldes = [&](int n) {
        Db().Exec("delete from csapda; update rendal set allapot = 1, kod = null; truncate autolog, tervixlevel");
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTervixEmailForm"), [&](TForm*) {
            // Arming happens inside the composer, so the count starts at 1 with the first write
            // after the mail is reported sent. Writes before that point are not counted.
            Db().Exec(QString("alter sequence csapda_seq restart; insert into csapda values (%1)").arg(n));
            return mrOk;
        });
        bool ok = false;
        try {
            ok = UjRend::RendelesKuldes(FFej, 601, FTetelek);
        } catch (const Exception&) {
        }
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        return ok;
    };
    // A number that is never reached: the send runs to its end and the sequence merely counts the
    // writes.
    ASSERT_TRUE(kuldes(1000000));
    // The sequence started from 1, so its last value is the number of writes. PostgreSQL does not
    // undo nextval on rollback, which keeps the count right in the failing runs as well.
    const int irasok = Db().QueryValue("select last_value from csapda_seq").toInt();
    ASSERT_GE(irasok, 5);   // two lines, two autolog rows, the letter rows
    // Each write fails once, the last one included. With n = 3, for example, two writes have
    // already been done and must be rolled back with the third.
    for (int n = 1; n <= irasok; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(kuldes(n));
        EXPECT_EQ(Sorok(), "1/0/0/0/0/f 1/0/0/0/0/f");
        EXPECT_EQ(Db().QueryValue("select count(*) from autolog"), "0");
        EXPECT_EQ(Db().QueryValue("select count(*) from tervixlevel"), "0");
    }
    // The triggers sit on tables that later tests use, so they have to go. The table, function and
    // sequence may stay, as the setup above replaces them.
    Db().Exec("drop trigger csapda_rendal on rendal; drop trigger csapda_autolog on autolog;"
              "drop trigger csapda_level on tervixlevel");

    // A line gone before sending: refused before the composer opens.
    Db().Exec(QString("update rendal set allapot = 1, kod = null; delete from rendal where pkod = %1").arg(FTetelek[1].Pkod));
    try {
        UjRend::RendelesKuldes(FFej, 601, FTetelek);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("A tétel nem található!")) << e.Message().toStdString();
    }
    // The line that still exists must not be ordered on its own when the other one is missing.
    EXPECT_EQ(Sorok(), "1/0/0/0/0/f");
}

// Two clerks on one supplier's lines. The lines are claimed before the
// composer opens: a second letter (or merchant order) of them is refused at
// once while the first waits in its composer, and goes through once the
// first gave up; a claim ends with its client.
TEST_F(UjRendLevel, TwoLettersOfOneSuppliersLinesAreSentOnce)
{
    // A real second session is needed: PostgreSQL grants an advisory lock again to the session
    // that already holds it, so a clash cannot show on one connection.
    std::unique_ptr<TPgConnection> masik = Db().Connect();
    // A wait on the first clerk would fail the second instead of hanging.
    masik->ExecSQL("set lock_timeout = 3000");
    const int fejB = Db().QueryValue("insert into rendfo (partner, szotar, megszolit, userkod, nev, kelt)"
                                     " values (601, '', '', 501, 611, '2026-12-16') returning kod")
                         .toInt();
    const QString a = QString::number(FFej), b = QString::number(fejB);
    // The refusal names the first line of the list, since that is where B's claim fails.
    const QString foglalt =
        "A tételt egy másik levél vagy rendelés már rendeli! Tétel kód: " + QString::number(FTetelek[0].Pkod);
    // Sends B's letter over the second connection and returns the error text, or an empty string
    // if there was none. aOk is written only when the call returns normally, so after a refusal it
    // keeps the caller's value.
    auto masodik = [&](bool& aOk) {
        const tvxtest::TGlobalConnectionScope g(masik.get());
        try {
            aOk = UjRend::RendelesKuldes(fejB, 601, FTetelek);
        } catch (const Exception& e) {
            return e.Message();
        }
        return QString();
    };
    // Counts the advisory locks of all sessions. pg_locks covers the whole server, hence the
    // filter on the current database.
    auto zarak = [] {
        return Db().QueryValue("select count(*) from pg_locks l join pg_database d on d.oid = l.database"
                               " where l.locktype = 'advisory' and d.datname = current_database()");
    };

    // B sends while A's composer is open: refused at once, nothing of B's stored.
    {
        bool okB = true;
        QString hibaB, hibaRendeles;
        TDialogScript s;
        // Runs while A's call is still waiting in its composer, so A's claim is held during both
        // of B's attempts.
        s.ExpectForm(QStringLiteral("TTervixEmailForm"), [&](TForm*) {
            hibaB = masodik(okB);
            const tvxtest::TGlobalConnectionScope g(masik.get());
            try {
                // The claim taken alone, without a letter and for the second line only: it must be
                // refused even though the list does not start with A's first line.
                UjRend::TTetelFoglalas f({FTetelek[1].Pkod});
            } catch (const Exception& e) {
                hibaRendeles = e.Message();
            }
            return mrOk;
        });
        EXPECT_TRUE(UjRend::RendelesKuldes(FFej, 601, FTetelek));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(hibaB, foglalt);
        // The text after the last ": " is the line code, so the message must name the line that
        // was asked for.
        EXPECT_EQ(hibaRendeles.section(": ", -1), QString::number(FTetelek[1].Pkod));
        EXPECT_EQ(Sorok(), QString("2/%1/0/0/0/f 2/%1/0/0/0/f").arg(a));
        EXPECT_EQ(Db().QueryValue("select count(*) from autolog"), "2");
        EXPECT_EQ(Db().QueryValue("select count(*) from tervixlevel where levelkod = " + b), "0");
        // Both calls are over, so neither the successful send nor the refused one may leave a lock
        // behind.
        EXPECT_EQ(zarak(), "0");
    }

    // A gives up in the composer: the lines are free again and B's letter orders them.
    Db().Exec("update rendal set allapot = 1, kod = null; truncate autolog, tervixlevel");
    {
        bool okB = false;
        QString hibaB;
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTervixEmailForm"), TDialogScript::CloseBox);
        s.ExpectForm(QStringLiteral("TTervixEmailForm"), [](TForm*) { return mrOk; });
        EXPECT_FALSE(UjRend::RendelesKuldes(FFej, 601, FTetelek));
        // Called after A has returned, not from inside the composer: the claim is released by the
        // return of RendelesKuldes.
        hibaB = masodik(okB);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(hibaB, "");
        EXPECT_TRUE(okB);
        EXPECT_EQ(Sorok(), QString("2/%1/0/0/0/f 2/%1/0/0/0/f").arg(b));
        EXPECT_EQ(Db().QueryValue("select count(*) from tervixlevel where levelkod = " + a), "0");
    }

    // A line ordered meanwhile under another head (by a road that claims
    // nothing) is left as it is when the mail goes.
    Db().Exec("update rendal set allapot = 1, kod = null; truncate autolog, tervixlevel");
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTervixEmailForm"), [&](TForm*) {
            // Goes straight to the table on the other connection, so the change is in place before
            // A starts its ordering step.
            masik->ExecSQL("update rendal set allapot = 2, kod = $1 where pkod = $2", {fejB, FTetelek[1].Pkod});
            return mrOk;
        });
        EXPECT_TRUE(UjRend::RendelesKuldes(FFej, 601, FTetelek));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sorok(), QString("2/%1/0/0/0/f 2/%2/0/0/0/f").arg(a, b));
        // Only the line that A really ordered is logged; the one taken by B's head gets no row
        // from this send.
        EXPECT_EQ(Db().QueryValue("select count(*) from autolog"), "1");
    }

    // A client that ends with its claim leaves the lines free.
    Db().Exec("update rendal set allapot = 1, kod = null; truncate autolog, tervixlevel");
    {
        std::unique_ptr<TPgConnection> harmadik = Db().Connect();
        // Optional, so that the claim can be taken inside the connection scope below and outlive
        // it, then be ended at a chosen moment.
        std::optional<UjRend::TTetelFoglalas> f;
        {
            const tvxtest::TGlobalConnectionScope g(harmadik.get());
            f.emplace(QList<int>{FTetelek[0].Pkod, FTetelek[1].Pkod});
        }
        // One lock per claimed line.
        EXPECT_EQ(zarak(), "2");
        // The connection goes first, with the claim still held. The locks must vanish with the
        // session, and the claim object is then destroyed when its connection no longer exists.
        harmadik.reset();
        f.reset();
        // The server notices a closed connection with some delay, so the check is repeated up to
        // 500 times with 10 ms between, about five seconds, before the send is tried.
        for (int i = 0; i < 500 && zarak() != "0"; ++i)
            QThread::msleep(10);
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TTervixEmailForm"), [](TForm*) { return mrOk; });
        EXPECT_TRUE(UjRend::RendelesKuldes(FFej, 601, FTetelek));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Sorok(), QString("2/%1/0/0/0/f 2/%1/0/0/0/f").arg(a));
    }
}

TEST_F(UjRendLevel, TheStateRoutineWritesOnlyWhatItIsGiven)
{
    const int p = FTetelek[0].Pkod;
    // Starting values that differ from the defaults, so that an unwanted write to any of them
    // would show.
    Db().Exec(QString("update rendal set rnal_vndallapot = 10, connectallapot = 3, rnal_token = 'régi' where pkod = %1").arg(p));
    // Null head code, negative sides, no token: the state alone changes.
    UjRend::Rendeles_Tetel_Allapot_Modositas(nullptr, p, 25, QVariant(), -1, -1, QString());
    EXPECT_EQ(Db().QueryValue(QString("select concat_ws('/', allapot, coalesce(kod, 0), rnal_vndallapot, connectallapot,"
                                      " connectpartner, rnal_token) from rendal where pkod = %1").arg(p)),
              "25/0/10/3/0/régi");
    // The head code goes in only with state 2.
    UjRend::Rendeles_Tetel_Allapot_Modositas(nullptr, p, 3, 55, 0, 0, QString());
    // Zero is a value to write, unlike -1: the network state falls from 10 to 0, while head code
    // 55 is ignored because the state is 3.
    EXPECT_EQ(Db().QueryValue(QString("select concat_ws('/', allapot, coalesce(kod, 0), rnal_vndallapot) from rendal"
                                      " where pkod = %1").arg(p)),
              "3/0/0");
    // The merchant's close orders only the lines still orderable: the
    // delivered one keeps its state.
    UjRend::RendelesLezaras(FFej, {FTetelek[0].Pkod, FTetelek[1].Pkod});
    // There is no coalesce here, so the first line, whose head code is null, prints as a bare "3"
    // without a slash.
    EXPECT_EQ(Db().QueryValue("select string_agg(concat_ws('/', allapot, kod), ' ' order by pkod) from rendal"),
              QString("3 2/%1").arg(FFej));
    try {
        UjRend::Rendeles_Tetel_Allapot_Modositas(nullptr, 999999, 2, FFej, -1, -1, QString());
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        // The cause is wrapped: first the line code and the state that was asked for, then the
        // inner error, separated by carriage returns.
        EXPECT_EQ(e.Message(), "Nem sikerült a rendelés tétel állapotát módosítani!Tétel kód: 999999\rÁllapot: 2\r"
                               "A hibaüzenet:\rA tétel nem található!");
    }
}

// The letter window: templates of kind 6 and the window's own outcome.
class UjRendAblak : public UjRendLevel {
protected:
    void SetUp() override
    {
        UjRendLevel::SetUp();
        TervixCommonTools::KAdmParam.RendelesFizmod = "átutalás 8 nap";
        // The restarted identity gives the templates ids 1 to 4 in this order, and the tests below
        // rely on 3 (Második) and 4 (Harmadik). The first is of kind 1 and marked as default, to
        // show that a default of another kind is not picked for an order letter.
        Db().Exec("truncate levelsablon restart identity; update partner set par_rendsablon = 0 where code = 601;"
                  "insert into levelsablon (tipus, nev, default_, szotar, datum, megszolitas, udv, levstart, levend,"
                  " levmemo) values"
                  " (1, 'Ajánlat', true, '', '', 'Más', '', '', '', ''),"
                  " (6, 'Első', false, 'Tárgy=Rendelés', 'ma', 'Tisztelt <név>!', 'Üdv', 'Kezdet', 'Vége', 'Jegyzet'),"
                  " (6, 'Második', false, 'Tárgy=Másik', '', 'Kedves {név}!', '', '', '', ''),"
                  " (6, 'Harmadik', false, '', '', 'Hölgyem, Uram!', '', '', '', '')");
    }
    void TearDown() override
    {
        TervixCommonTools::KAdmParam.RendelesFizmod.clear();
        UjRendLevel::TearDown();
    }
    // The codes of all stored heads, which shows whether a window that was given up has left one
    // behind.
    QString Fejek() { return Db().QueryValue("select string_agg(kod::text, ' ' order by kod) from rendfo"); }
};

TEST_F(UjRendAblak, TheWindowOrdersTheKeptLinesOnceTheMailIsSent)
{
    int fej = 0;
    QString html;
    // Starts as mrOk so that the later check for mrNone can pass only if the window's script has
    // really set it.
    TModalResult elsoKuldes = mrOk;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TUjRendForm"), [&](TForm* f) {
        auto* w = static_cast<TUjRendForm*>(f);
        fej = w->Rendfo->FieldByName("kod")->AsInteger();
        EXPECT_EQ(w->edSzallito->Text(), "Papír <Ker> & Társa Kft.");
        EXPECT_EQ(w->SablonCombo->Text(), "Első");   // no default of the supplier nor of kind 6: the first
        EXPECT_FALSE(w->PapyrusBtn->isVisibleTo(w));
        EXPECT_EQ(w->Rendal->RecordCount(), 2);
        // Picking the contact fills nev, ugyi and the greeting of the head; "Tisztelt <név>!"
        // turns into "Tisztelt Nagy Béla!".
        w->DBLookupComboBox1->PickRecord(1);
        // The discard button works on the current record, so the cursor is moved to the line that
        // is to go.
        w->Rendal->Last();
        w->BitBtn3->click();   // "Eldob": the second line leaves the letter
        w->BitBtn1->click();   // the composer closed unsent: the window stays
        elsoKuldes = w->ModalResult();
        w->BitBtn1->click();
        return w->ModalResult();
    });
    // The two composers open from within the window's script above, one for each click on the send
    // button.
    s.ExpectForm(QStringLiteral("TTervixEmailForm"), TDialogScript::CloseBox);
    s.ExpectForm(QStringLiteral("TTervixEmailForm"), [&](TForm* f) {
        html = static_cast<TTervixEmailForm*>(f)->FHTML;
        return mrOk;
    });
    EXPECT_TRUE(UjRend::Rendeles_Level_Megnyitas(601));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(elsoKuldes, mrNone);
    EXPECT_EQ(Fejek(), QString("%1 %2").arg(FFej).arg(fej));
    // The carriage return in szotar is shown as ^ to keep the comparison readable. The template's
    // date is added to its dictionary as another entry: "Tárgy=Rendelés" and "ma" give
    // "Tárgy=Rendelés^Dátum=ma".
    EXPECT_EQ(Db().QueryValue(QString("select concat_ws('|', partner, fizetes, userkod, kelt = current_date, alanev,"
                                      " alabeoszt, nev, ugyi, megszolit, replace(szotar, chr(13), '^'), udv, levstart,"
                                      " levend, memo) from rendfo where kod = %1").arg(fej)).toStdString(),
              std::string("601|átutalás 8 nap|501|t|Kiss <Anna>|beszerző & raktáros|611|Nagy Béla|Tisztelt Nagy Béla!|"
                          "Tárgy=Rendelés^Dátum=ma|Üdv|Kezdet|Vége|Jegyzet"));
    // The discarded line is only left out of the letter: it stays in state 1 and can go into a
    // later one.
    EXPECT_EQ(Sorok(), QString("2/%1/0/0/0/f 1/0/0/0/0/f").arg(fej));
    EXPECT_TRUE(html.contains("Tétel 901") && !html.contains("Tétel 902")) << html.toStdString();
}

TEST_F(UjRendAblak, NoLinesACancelOrEveryLineDiscardedKeepsNoHead)
{
    {
        SCOPED_TRACE("no orderable line");
        Db().Exec("update rendal set allapot = 2");
        TDialogScript s;
        s.Expect(QStringLiteral("A levélhez nincs tétel!"), QStringLiteral("OK"));
        EXPECT_FALSE(UjRend::Rendeles_Level_Megnyitas(601));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // The lines are made orderable again, or the next two blocks would stop at the same
        // message.
        Db().Exec("update rendal set allapot = 1");
    }
    {
        SCOPED_TRACE("cancelled");
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TUjRendForm"), QStringLiteral("Mégsem"));
        EXPECT_FALSE(UjRend::Rendeles_Level_Megnyitas(601));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        SCOPED_TRACE("every line discarded");
        TDialogScript s;
        // Two lines, two discards: after the first the window must stay open, the second empties
        // the letter and brings up the message expected below.
        s.ExpectForm(QStringLiteral("TUjRendForm"), [](TForm* f) {
            auto* w = static_cast<TUjRendForm*>(f);
            w->BitBtn3->click();
            EXPECT_EQ(w->ModalResult(), mrNone);
            w->BitBtn3->click();
            return w->ModalResult();
        });
        s.Expect(QStringLiteral("Üres levél!"), QStringLiteral("OK"));
        EXPECT_FALSE(UjRend::Rendeles_Level_Megnyitas(601));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Checked once for all three blocks: just the head made by SetUp is left, and both lines are
    // still orderable.
    EXPECT_EQ(Fejek(), QString::number(FFej));
    EXPECT_EQ(Sorok(), "1/0/0/0/0/f 1/0/0/0/0/f");
}

TEST_F(UjRendAblak, TheTemplateIsTheSuppliersThenTheDefaultThenTheFirst)
{
    // The cases run in order on the same rows, so each statement also undoes what the one before
    // it set, such as the default flag of template 3.
    struct TEset {
        const char* nev;
        const char* sql;
        const char* sablon;
        const char* megszolit;
    } esetek[] = {
        {"the supplier's", "update partner set par_rendsablon = 4 where code = 601", "Harmadik", "Hölgyem, Uram!"},
        {"the supplier's gone: the default", "update partner set par_rendsablon = 99 where code = 601;"
                                             " update levelsablon set default_ = true where id = 3",
         "Második", "Kedves !"},
        {"neither: the first by id", "update partner set par_rendsablon = 0 where code = 601;"
                                     " update levelsablon set default_ = false", "Első", "Tisztelt !"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.nev);
        Db().Exec(e.sql);
        std::unique_ptr<TUjRendForm, TFormDeleter> f(CreateForm<TUjRendForm>(nullptr));
        f->partnerkod = 601;
        // The steps of opening the window are called by hand, without showing it modally: supplier
        // code first, then the data, the new head and the show handler that picks the template.
        f->Feltoltes();
        f->FejLetrehozas();
        f->FormShow();
        EXPECT_EQ(f->SablonCombo->Text(), e.sablon);
        // No contact has been chosen yet, so the placeholder gives way to an empty name: "Kedves
        // {név}!" becomes "Kedves !".
        EXPECT_EQ(f->Rendfo->FieldByName("megszolit")->AsString(), QString::fromUtf8(e.megszolit));
        // Drops the head that is still being edited, as the window is destroyed without a send.
        f->Rendfo->Cancel();
    }
    // "Partner alapértelmezett" stores the chosen one for the supplier.
    std::unique_ptr<TUjRendForm, TFormDeleter> f(CreateForm<TUjRendForm>(nullptr));
    f->partnerkod = 601;
    f->Feltoltes();
    f->FejLetrehozas();
    f->FormShow();
    f->SablonCombo->PickRecord(2);
    // Changing the template rewrites the dictionary. This one has no date, so the date entry stays
    // with an empty value.
    EXPECT_EQ(f->Rendfo->FieldByName("szotar")->AsString(), "Tárgy=Másik\rDátum=");
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban beállítja a sablont a beszállító alapértelmezett sablonjának?"),
             QStringLiteral("Igen"));
    f->cxButton1->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The id of Második, the template picked above.
    EXPECT_EQ(Db().QueryValue("select par_rendsablon from partner where code = 601"), "3");
    f->Rendfo->Cancel();
}

TEST(UjRendMegszolitas, TheContactNameReplacesTheFirstPlaceholders)
{
    // At most one placeholder of each form is replaced. In "<név> és {név}, {név}" the angle form
    // and the first brace form are filled and the last one stays. The brace form is also found in
    // capitals; the angle form needs the lower-case spelling somewhere in the text.
    struct TEset {
        const char* sablon;
        const char* vart;
    } esetek[] = {
        {"Tisztelt <név>!", "Tisztelt Nagy Béla!"},
        {"<név> és {név}, {név}", "Nagy Béla és Nagy Béla, {név}"},
        {"<NÉV> és <név>", "Nagy Béla és <név>"},   // found as written, replaced without regard to case
        {"Kedves <NÉV> {NÉV}", "Kedves <NÉV> Nagy Béla"},
        {"Tisztelt Uram!", "Tisztelt Uram!"},
    };
    for (const TEset& e : esetek)
        EXPECT_EQ(UjRend::Megszolitas(QString::fromUtf8(e.sablon), QStringLiteral("Nagy Béla")), QString::fromUtf8(e.vart))
            << e.sablon;
}

TEST(UjRendOsszesites, SumsPerDeliveryDateAndUnitInOrderOfFirstDate)
{
    // Dates appear in the order they first occur, not by calendar, and so do the units within a
    // date. For 2026.12.30. the kg rows give 10 + 5 = 15 and ív is kept apart as 500,5 with a
    // decimal comma; for 2026.12.20. the sum is 2500 + 100 = 2600.
    const QString s = UjRend::Osszesites({{"2026.12.30.", "kg", 10},
                                          {"2026.12.20.", "ív", 2500},
                                          {"2026.12.30.", "ív", 500.5},
                                          {"2026.12.30.", "kg", 5},
                                          {"2026.12.20.", "ív", 100}});
    EXPECT_EQ(s, QString("2026.12.30.:\n15 kg\n500,5 ív\n2026.12.20.:\n2600 ív"));
    // Without rows the result is an empty string, with no stray date or line break.
    EXPECT_EQ(UjRend::Osszesites({}), QString());
}

}  // namespace

}  // namespace test_ujrend
