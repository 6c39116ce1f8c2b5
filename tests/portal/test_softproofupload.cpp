// The soft-proof description and its upload against a loopback portal of
// our own: the document byte for byte, the HEAD before the multipart POST
// with its part names, code page and content types, the answer codes the
// service accepts, the refused addresses and certificates, and a cancel
// while the portal keeps the upload waiting.
#include "portal/frmqorvantauploadsoftproof.h"
#include "portal/qw_urltipusok.h"

#include "framework/tervixopciotabla.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_softproofupload {

using namespace frmQorVantaUploadSoftProof;

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// One part of a multipart body: Fejlec holds its header lines without the closing blank line,
// Tartalom the content bytes without the line break that belongs to the next boundary.
struct TResz {
    QByteArray Fejlec, Tartalom;
};

// The parts of a multipart/form-data body by the boundary of its header.
QList<TResz> Reszek(const tvxtest::THttpsRequest& r)
{
    const QByteArray ct = r.Header("Content-Type");
    // Takes what follows "boundary=", nine characters, up to the end of the header, so the
    // boundary has to be the last parameter and stand without quotes. Without one the list comes
    // back empty, and the caller's check of the part count fails.
    const int i = ct.indexOf("boundary=");
    QList<TResz> reszek;
    if (i < 0)
        return reszek;
    const QByteArray hatar = "--" + ct.mid(i + 9).trimmed();
    int pos = r.Body.indexOf(hatar);
    while (pos >= 0) {
        const int kezd = pos + hatar.size();
        if (r.Body.mid(kezd, 2) == "--")
            break;
        const int fejVege = r.Body.indexOf("\r\n\r\n", kezd);
        // The content runs to the line break before the next boundary. When either search finds
        // nothing the loop ends, and the parts read so far are returned.
        const int kov = r.Body.indexOf("\r\n" + hatar, fejVege);
        if (fejVege < 0 || kov < 0)
            break;
        // The 2 skips the line break behind the boundary, the 4 the blank line after the headers.
        // With boundary B the body --B, N: v, blank line, xy, --B-- gives kezd 3, fejVege 9 and
        // kov 15: a header of 4 bytes from 5 and a content of 2 bytes from 13; pos then goes to
        // 17, on the boundary itself.
        reszek.append({r.Body.mid(kezd + 2, fejVege - kezd - 2), r.Body.mid(fejVege + 4, kov - fejVege - 4)});
        pos = kov + 2;
    }
    return reszek;
}

// Both arguments are pasted in unescaped and the declaration says windows-1250, so callers must
// pass bytes of that code page without XML special characters.
QByteArray Valasz(const QByteArray& kod, const QByteArray& szoveg)
{
    return "<?xml version=\"1.0\" encoding=\"windows-1250\"?><valasz><softproof><RespCode>" + kod
           + "</RespCode><RespText>" + szoveg + "</RespText></softproof></valasz>";
}

// The rows are inserted once for the suite, while the server, the folder and the PDF are new for
// each test. A row added inside a test therefore needs a key of its own.
class SoftProofFeltoltesTeszt : public tvxtest::BusinessSuite {
protected:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The three rows hang together: job bag 89011 belongs to partner 8901, and contact 89012
        // is of the same partner. Parameterek() asks for 89011 and 89012, so a key changed here
        // has to be changed there too.
        Db().Exec(L("insert into partner (code, company, zip, city, street, ceg, isz, varos, utca, adoszam, rogzitve)"
                    " values (8901, 'Nyomdász Kft.', '7621', 'Pécs', 'Király u. 5.', '', '', '', '', '11111111-2-02',"
                    " '2024-05-01 09:00');"
                    "insert into taska (szam, taskaszam, cim, partner) values (89011, '26/89011', 'Szórólap', 8901);"
                    "insert into nev (kod, partner, nev, email, mobil, tel, tel2) values"
                    " (89012, 8901, 'Őri Gáspár', 'ori@nyomdasz.hu', '', '+36 72 111 222', '+36 72 333 444')"));
    }

    void SetUp() override
    {
        qw_urltipusok::Finalizacio();
        TQWBeallitasok b;
        b.ElesCim = FServer.Url(QStringLiteral("/"));
        b.CaFile = tvxtest::TTestCa::Default().CaFile();
        qw_urltipusok::SetQWBeallitasok(b);
        ASSERT_TRUE(FDir.isValid());
        FPdf = FDir.filePath(QStringLiteral("próba.pdf"));
        QFile f(FPdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 9 bytes of header, 300000 of filler and 7 of trailer make 300016, the size the dialog is
        // expected to show in Feltolt; a change here must be followed there.
        f.write("%PDF-1.4\n" + QByteArray(300000, 'x') + "\n%%EOF\n");
    }
    void TearDown() override { qw_urltipusok::Finalizacio(); }

    TSoftProofUplParams Parameterek() const
    {
        TSoftProofUplParams p;
        p.Kod = 41;
        p.Nyomda_Kod = 7;
        p.Lemez = QStringLiteral("L-77");
        p.Taska = QStringLiteral("89011");
        p.Megnevezes = L("Szórólap első próbanyomat");
        p.Hatarido = EncodeDateTime(2026, 12, 21, 14, 30, 5, 0);
        p.Cimzett_kod = 89012;
        return p;
    }

    // Runs the upload through its dialog as the user would see it start.
    bool Feltolt(const QString& Url, QString& Valasz, bool& Megszakitva, QString& Hiba,
                 TSoftProofFeltoltesAllapot& Allapot, std::function<void(Tfrm_QorVantaUploadSoftProof*)> Elotte = {})
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_QorVantaUploadSoftProof"), [&](TForm* f) {
            auto* d = qobject_cast<Tfrm_QorVantaUploadSoftProof*>(f);
            EXPECT_EQ(S(d->lblMeret->text()), "300 016");
            // Elotte gets the dialog before the upload starts, so that a test can set up something
            // to happen while Inditas is at work, as the cancel test does with a timer.
            if (Elotte)
                Elotte(d);
            d->Inditas();
            // The dialog is left with mrCancel whatever happened. A successful upload still
            // returns true, so the result comes from the upload and not from the modal result.
            return TModalResult(mrCancel);
        });
        const bool ok = SoftProofFeltoltes(Url, FPdf, SoftProofXMLKeszites(Parameterek()), Valasz, Megszakitva, Hiba,
                                           Allapot);
        EXPECT_TRUE(s.Ok()) << S(s.Report());
        return ok;
    }

    tvxtest::THttpsServer FServer;
    QTemporaryDir FDir;
    QString FPdf;
};

TEST_F(SoftProofFeltoltesTeszt, TheDescriptionNamesTheProofItsPartnerAndItsApprover)
{
    tvxtest::ExpectGolden(QStringLiteral("tests/portal/golden/softproof.xml"),
                          SoftProofXMLBajtok(SoftProofXMLKeszites(Parameterek())));

    // Without plate order and approver the two elements are left out.
    TSoftProofUplParams p = Parameterek();
    p.Lemez.clear();
    p.Cimzett_kod = 89999;
    const QString x = SoftProofXMLKeszites(p);
    EXPECT_FALSE(x.contains(QStringLiteral("lemezrendeles_qw_id")));
    EXPECT_FALSE(x.contains(QStringLiteral("cimzett")));
    EXPECT_TRUE(x.contains(QStringLiteral("<taska>89011</taska>")));

    // The partner comes from the job bag: none without a number, a message
    // for a job bag whose partner is not in the register.
    p.Taska.clear();
    EXPECT_THROW(SoftProofXMLKeszites(p), Exception);
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam, partner) values (89013, '26/89013', 8999)"));
    p.Taska = QStringLiteral("89013");
    // Caught by hand, since the message must name the partner's key, 8999, and EXPECT_THROW would
    // check just the type. If nothing is thrown, ADD_FAILURE reports it.
    try {
        SoftProofXMLKeszites(p);
        ADD_FAILURE() << "a job bag without a registered partner was described";
    } catch (const Exception& e) {
        EXPECT_EQ(S(e.Message()), "Nem található partner az adott kóddal (8999)!");
    }
}

TEST_F(SoftProofFeltoltesTeszt, TheFileGoesAfterAHeadAsTwoNamedPartsInTheirCodePage)
{
    FServer.Handle("*", "/zss/addsoftproof", [](const tvxtest::THttpsRequest&) {
        return tvxtest::THttpsReply::Text(200, Valasz("150", "Rendben"), "text/xml");
    });
    QString valasz, hiba;
    // Starts as true, so that the check below proves the call itself clears the flag.
    bool megszakitva = true;
    TSoftProofFeltoltesAllapot a;
    EXPECT_TRUE(Feltolt(FServer.Url(QStringLiteral("/zss/addsoftproof")), valasz, megszakitva, hiba, a)) << S(hiba);
    EXPECT_FALSE(megszakitva);
    EXPECT_EQ(S(hiba), "");
    EXPECT_TRUE(valasz.contains(QStringLiteral("<RespCode>150</RespCode>")));

    const auto r = FServer.Requests();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].Method.toStdString(), "HEAD");
    EXPECT_EQ(r[1].Method.toStdString(), "POST");
    EXPECT_EQ(r[1].Header("Cache-Control").toStdString(), "no-cache");
    EXPECT_TRUE(r[1].Header("Content-Type").startsWith("multipart/form-data; boundary="));
    const QList<TResz> reszek = Reszek(r[1]);
    ASSERT_EQ(reszek.size(), 2);
    EXPECT_TRUE(reszek[0].Fejlec.contains("name=\"XML\"")) << reszek[0].Fejlec.toStdString();
    EXPECT_TRUE(reszek[0].Fejlec.contains("Content-Type: text/xml; charset=WINDOWS-1250"));
    // "Szórólap első": ó and ő in windows-1250.
    EXPECT_TRUE(reszek[0].Tartalom.contains("Sz\xF3r\xF3lap els\xF5"));
    // A second rendering from the same parameters gives the same bytes, so the description must
    // not hold anything that differs from call to call, such as the current time.
    EXPECT_EQ(reszek[0].Tartalom, SoftProofXMLBajtok(SoftProofXMLKeszites(Parameterek())));
    EXPECT_TRUE(reszek[1].Fejlec.contains("name=\"PROOFILE\""));
    EXPECT_TRUE(reszek[1].Fejlec.contains("Content-Type: application/pdf"));
    QFile f(FPdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(reszek[1].Tartalom, f.readAll());
}

TEST_F(SoftProofFeltoltesTeszt, AnswersAndRefusalsEndInTheirMessages)
{
    // Hiba is the expected message and the expected result in one: when it is empty the upload has
    // to succeed.
    struct TEset {
        const char* Nev;
        int Status;
        QByteArray Test;
        std::string Hiba;
    } esetek[] = {
        {"code 200 is no success here", 200, Valasz("200", "OK"), "QorVantá hiba. Hibakód: 200 Hibaüzenet: OK"},
        {"code 199 is", 200, Valasz("199", "OK"), ""},
        {"not XML", 200, "Hiba van", "Az eredmény nem XML formátumú: \rHiba van"},
        {"broken XML", 200, "<?xml version=\"1.0\"?><a>", "Hibás XML dokumentum: <?xml version=\"1.0\"?><a>"},
        {"no RespText", 200, "<?xml version=\"1.0\"?><v><softproof><RespCode>150</RespCode></softproof></v>",
         "XML hiba: <?xml version=\"1.0\"?><v><softproof><RespCode>150</RespCode></softproof></v>"},
        {"server error", 500, "belső", "HTTP fájl feltöltési hiba:\r\rHTTP kód: 500 Internal Server Error"},
        {"other success code", 202, Valasz("150", "OK"),
         "HTTP fájl feltöltési hiba:\r" + std::string(Valasz("150", "OK").constData())},
    };
    // HTTP status and RespCode are judged apart: under status 200 the codes 150 and 199 pass and
    // 200 fails, and under status 202 even a good RespCode is a failure, with the answer's body as
    // the message. Status 500 is reported by its status line instead of its body.
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        FServer.Handle("*", "/zss/addsoftproof", [e](const tvxtest::THttpsRequest&) {
            return tvxtest::THttpsReply::Text(e.Status, e.Test, "text/xml");
        });
        QString valasz, hiba;
        bool megszakitva = false;
        TSoftProofFeltoltesAllapot a;
        EXPECT_EQ(Feltolt(FServer.Url(QStringLiteral("/zss/addsoftproof")), valasz, megszakitva, hiba, a),
                  e.Hiba.empty());
        EXPECT_EQ(S(hiba), e.Hiba);
        EXPECT_FALSE(megszakitva);
    }

    // A missing file: no dialog, no request.
    FServer.ClearRequests();
    QString valasz, hiba;
    bool megszakitva = false;
    const QString nincs = FDir.filePath(QStringLiteral("nincs.pdf"));
    // Called directly and not through Feltolt, which expects the dialog to open; here the missing
    // file must be found before that.
    EXPECT_FALSE(SoftProofFeltoltes(FServer.Url(QStringLiteral("/zss/addsoftproof")), nincs, QString(), valasz,
                                    megszakitva, hiba));
    EXPECT_EQ(S(hiba), S(L("Fájl (\"%1\") méret lekérési hiba: A fájl nem létezik!").arg(nincs)));
    EXPECT_EQ(FServer.RequestCount(), 0);

    // Plain HTTP and an untrusted certificate are refused, nothing is sent.
    tvxtest::THttpsServer sima(tvxtest::THttpsServer::TOptions{false, {}, 64LL * 1024 * 1024, 0});
    // Used by both refusals; the check of Ismeretlen at the end shows that an upload refused
    // before it was sent leaves no doubt about what the portal holds.
    TSoftProofFeltoltesAllapot a;
    EXPECT_FALSE(Feltolt(sima.Url(QStringLiteral("/zss/addsoftproof")), valasz, megszakitva, hiba, a));
    EXPECT_EQ(S(hiba), S(L("Ismeretlen feltöltési hiba: A portál címe csak https:// kezdetű lehet: ")
                         + sima.Url(QStringLiteral("/zss/addsoftproof"))));
    EXPECT_EQ(sima.RequestCount(), 0);

    tvxtest::TTestCa idegen;
    tvxtest::THttpsServer::TOptions o;
    // The certificate names the loopback address, so what is wrong with it is the CA that issued
    // it, which the client was not given.
    o.Cert = idegen.Issue({QStringLiteral("127.0.0.1")});
    tvxtest::THttpsServer hamis(o);
    EXPECT_FALSE(Feltolt(hamis.Url(QStringLiteral("/zss/addsoftproof")), valasz, megszakitva, hiba, a));
    EXPECT_TRUE(hiba.startsWith(L("HTTP fájl feltöltési hiba:\r\rEgyedi hiba: "))) << S(hiba);
    EXPECT_EQ(hamis.RequestCount(), 0);
    EXPECT_FALSE(a.Ismeretlen);
}

// Each hostile answer to the upload ends it with the policy's text within
// the deadline, memory bounded by the upload's 16 MiB answer limit; one cut
// after its 200 came is a failure of the upload, not an answer whose text is
// checked ("Az eredmény nem XML formátumú"). The HEAD
// before it is answered: its outcome does not matter, and it has a deadline
// of its own. The portal's answers carry no namespace, so a foreign one is
// read like any other.
TEST_F(SoftProofFeltoltesTeszt, HostileAnswersEndTheUploadInTimeAndMemory)
{
    constexpr qint64 limit = 16LL * 1024 * 1024;
    const QByteArray good = Valasz("150", "OK");
    // Matches the opening tag alone, because the closing one has a slash before the name; the
    // children without a prefix inherit the new default namespace. The copy keeps good unchanged,
    // as replace works in place.
    const QByteArray foreign = QByteArray(good).replace("<valasz>", "<valasz xmlns=\"urn:evil\">");
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            FServer.Handle("*", "/zss/addsoftproof", [=](const tvxtest::THttpsRequest& r) {
                return r.Method == "HEAD" ? tvxtest::THttpsReply::Text(200, QByteArray(), "text/xml")
                                          : tvxtest::HostileReply(m, good, foreign, 3 * limit);
            });
        },
        [&] {
            QString valasz, hiba;
            bool megszakitva = false;
            TSoftProofFeltoltesAllapot a;
            const bool ok = Feltolt(FServer.Url(QStringLiteral("/zss/addsoftproof")), valasz, megszakitva, hiba, a);
            EXPECT_FALSE(megszakitva);
            return ok ? QString() : hiba;
        });
    const QString egyedi = L("HTTP fájl feltöltési hiba:\r\rEgyedi hiba: ");
    // The foreign namespace is expected to be accepted and the other answers refused with a text
    // from this list. The HTTP 500 text is added by hand because it reports a status and lacks the
    // "Egyedi hiba" beginning.
    tvxtest::ExpectHostileAnswersRefusedForeignTaken(eredmeny, limit,
                                                     tvxtest::HostileTransportTexts(egyedi, limit)
                                                         << L("HTTP fájl feltöltési hiba:\r\rHTTP kód: 500"));
}

TEST_F(SoftProofFeltoltesTeszt, CancelWhileThePortalKeepsTheUploadWaiting)
{
    FServer.Handle("*", "/zss/addsoftproof", [](const tvxtest::THttpsRequest& r) {
        tvxtest::THttpsReply v = tvxtest::THttpsReply::Text(200, Valasz("150", "OK"), "text/xml");
        // The POST alone is delayed, so the HEAD is long over when the click comes at 1000 ms. The
        // 8000 ms leave 7 seconds between the click and the answer, and the cancel comes well
        // before it.
        if (r.Method == "POST")
            v.DelayMs = 8000;
        return v;
    });
    QString valasz, hiba;
    bool megszakitva = false;
    TSoftProofFeltoltesAllapot a;
    EXPECT_FALSE(Feltolt(FServer.Url(QStringLiteral("/zss/addsoftproof")), valasz, megszakitva, hiba, a,
                         [](Tfrm_QorVantaUploadSoftProof* d) {
                             QTimer::singleShot(1000, d, [d] { d->TervixPNGButton1->click(); });
                         }));
    EXPECT_TRUE(megszakitva);
    EXPECT_EQ(S(valasz), "Felhasználói megszakítás!");
    EXPECT_EQ(S(hiba), "HTTP fájl feltöltési hiba:\rFelhasználói megszakítás!");
    // The whole file had gone out: the portal may hold it.
    EXPECT_TRUE(a.Ismeretlen);
}

}  // namespace

}  // namespace test_softproofupload
