// Download links of the maker's services: the link kinds and their cache
// names, and the download against a loopback HTTPS server with a test CA
// (the file name from Content-Disposition, the cache hit without another
// request, a refused certificate).
#include "invoicing/registers/tvpx_fajl_letolto.h"

#include "platform/gui/guitools.h"
#include "tests/support/hostileanswers.h"
#include "tests/support/httpsserver.h"
#include "ui/progress_modal.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace test_fajlletolto {

namespace {

using namespace TVPX_Fajl_Letolto;

// GoogleTest builds a new fixture for each test, so the cache directory starts empty and the
// server starts without handlers or counted requests. The settings behind Beallitas() outlive the
// fixture: SetUp rewrites the two addresses and the CA file, but a test that changes another
// setting, such as MaxMeret, has to put it back itself.
class FajlLetolto : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The cache path is derived from this variable, so it must be set before the first call
        // that builds a work record. With it, files land under the temporary directory in
        // tervix/TVPX/ and not in the user's own cache.
        qputenv("XDG_CACHE_HOME", FCache.path().toUtf8());
        Beallitas().WebCim = FServer.Url(QStringLiteral("/"));
        Beallitas().PortalCim = FServer.Url(QStringLiteral("/portal/"));
        Beallitas().CaFile = tvxtest::TTestCa::Default().CaFile();
    }
    // The temporary directory is deleted with the fixture, after this runs, so the variable must
    // not go on pointing at it.
    void TearDown() override { qunsetenv("XDG_CACHE_HOME"); }

    // HEAD answers with the header, GET with the body.
    void Serve(const QByteArray& path, const QByteArray& disposition, const QByteArray& body)
    {
        // The handler answers any method and runs after Serve has returned, so it holds its own
        // copies of the header and body.
        FServer.Handle("*", path, [disposition, body](const tvxtest::THttpsRequest& r) {
            tvxtest::THttpsReply reply = tvxtest::THttpsReply::Text(200, r.Method == "HEAD" ? QByteArray() : body,
                                                                     "application/pdf");
            // An empty disposition leaves the header out altogether. The link ending in kep.png
            // relies on this: its extension can then come only from the link.
            if (!disposition.isEmpty())
                reply.Headers.append({"Content-Disposition", disposition});
            return reply;
        });
    }

    // Counts GET requests alone. A download that was refused after the HEAD therefore gives 0
    // here, although RequestCount() has already grown.
    int Gets() const
    {
        int n = 0;
        for (const tvxtest::THttpsRequest& r : FServer.Requests())
            n += r.Method == "GET";
        return n;
    }

    QTemporaryDir FCache;
    tvxtest::THttpsServer FServer;
};

TEST_F(FajlLetolto, LinkKindsAndCacheNames)
{
    const QString web = Beallitas().WebCim;
    // The bare base address is not an own link, nor is the base followed by blanks alone; at least
    // one other character has to follow. A link on another host fails even if its path looks like
    // a delivery note's.
    EXPECT_FALSE(SajatWebLink(web));
    EXPECT_FALSE(SajatWebLink(web + QStringLiteral("   ")));
    EXPECT_TRUE(SajatWebLink(web + QStringLiteral("x")));
    EXPECT_FALSE(SajatWebLink(QStringLiteral("https://example.com/qwszallito/1")));

    struct TCase {
        QString Link;
        TSLURLTipus Tipus;
        QString SubURL, Mappa;
    };
    // An own link loses the base address and the kind's path, and what remains becomes the name,
    // with slashes and colons turned into underscores: "A1/22" gives "A1_22" and "k:9" gives
    // "k_9", while the dot in "y.z" stays. The prefix matches in upper case too. A foreign link
    // keeps its whole text, so the three characters "://" give three underscores.
    const TCase cases[] = {
        {web + QStringLiteral("qwszallito/A1/22"), tslut_QWSzallito, QStringLiteral("A1_22"), QStringLiteral("QWSZALL/")},
        {web.toUpper() + QStringLiteral("SZALLITO/k:9"), tslut_KonvertaltSzallito, QStringLiteral("k_9"), QStringLiteral("KONVSZALL/")},
        {web + QStringLiteral("attachment/x/y.z"), tslut_Attachment, QStringLiteral("x_y.z"), QStringLiteral("EGYEB/")},
        {QStringLiteral("ftp://host/a/b"), tslut_Egyeb, QStringLiteral("ftp___host_a_b"), QStringLiteral("EGYEB/")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Link.toStdString());
        TMunkaRekord m;
        QString hiba;
        ASSERT_TRUE(LetoltesiMunkaRekord(c.Link, m, hiba));
        EXPECT_EQ(m.URLTipus, c.Tipus);
        EXPECT_EQ(m.SubURL, c.SubURL);
        EXPECT_EQ(m.TempKonyvtar, FCache.path() + QStringLiteral("/tervix/TVPX/") + c.Mappa);
        // The name in the record has no extension added yet. The download appends the one it
        // learns from the server, which is why a cached file has to be looked up by the part
        // before the extension.
        EXPECT_EQ(m.TempFajlNev, m.TempKonyvtar + c.SubURL);
        EXPECT_FALSE(m.LetezoTempFajl);
        // A foreign link still gets a complete record, but it is not offered for download.
        EXPECT_EQ(LetolthetoLink(c.Link), c.Tipus != tslut_Egyeb);
    }

    // An e-invoice link gets a new local name on every call.
    const QString eszamla = Beallitas().PortalCim + QStringLiteral("szamlak/letoltesh/77");
    TMunkaRekord a, b;
    QString hiba;
    ASSERT_TRUE(LetoltesiMunkaRekord(eszamla, a, hiba));
    // Keeps the two calls at least 30 ms apart before their names are compared.
    QThread::msleep(30);
    ASSERT_TRUE(LetoltesiMunkaRekord(eszamla, b, hiba));
    EXPECT_EQ(a.URLTipus, tslut_ESzamla);
    EXPECT_TRUE(a.SubURL.startsWith(QStringLiteral("eszamla")) && a.SubURL.endsWith(QStringLiteral(".pdf")));
    // Only the length is compared: 7 letters, 6 more characters and 4 for ".pdf", 17 in all.
    EXPECT_EQ(a.SubURL.size(), QStringLiteral("eszamla123456.pdf").size());
    EXPECT_NE(a.SubURL, b.SubURL);
    EXPECT_TRUE(a.TempKonyvtar.endsWith(QStringLiteral("/ESZAMLA/")));
}

TEST_F(FajlLetolto, DownloadNamesTheFileFromContentDispositionAndHitsTheCacheAfterwards)
{
    struct TCase {
        QByteArray Path, Disposition;
        QString Ext;
    };
    // The four sources of the extension: an encoded name with accents and a blank, a plain quoted
    // name, both forms together, and no header. In the third case the encoded name wins, so the
    // result is .csv and not .txt. The paths differ, so no case can find another's file in the
    // cache.
    const TCase cases[] = {
        {"/qwszallito/s/1", "attachment; filename*=utf-8''Sz%C3%A1ll%C3%ADt%C3%B3%20123.pdf", QStringLiteral(".pdf")},
        {"/szallito/s/2", "attachment; filename=\"jegyzek.xlsx\"", QStringLiteral(".xlsx")},
        {"/attachment/s/3", "attachment; filename=\"a.txt\"; filename*=UTF-8''%C3%A1rlista.csv", QStringLiteral(".csv")},
        {"/attachment/kep.png", "", QStringLiteral(".png")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path.constData());
        // The path is part of the body, so a file holding another case's content would fail the
        // comparison.
        const QByteArray body = "tartalom " + c.Path;
        Serve(c.Path, c.Disposition, body);
        const QString link = FServer.Url(QString::fromLatin1(c.Path));
        // Both flags start as true, so the false values checked below prove that the call sets
        // them.
        bool megszakitva = true, marLetezett = true;
        QString hiba, fajl;
        ASSERT_TRUE(FajlLetoltes(link, megszakitva, marLetezett, hiba, fajl)) << hiba.toStdString();
        EXPECT_FALSE(megszakitva);
        EXPECT_FALSE(marLetezett);
        EXPECT_TRUE(fajl.endsWith(c.Ext)) << fajl.toStdString();
        QFile f(fajl);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), body);
        // No working file whose name begins with smtf may stay beside the finished one.
        EXPECT_TRUE(QDir(QFileInfo(fajl).path()).entryList({QStringLiteral("smtf*")}).isEmpty());

        // This count includes HEAD requests. If it is unchanged after the second call, the cache
        // was consulted before the server was asked even for the file's name.
        const int requests = FServer.RequestCount();
        QString fajl2;
        ASSERT_TRUE(FajlLetoltes(link, megszakitva, marLetezett, hiba, fajl2));
        EXPECT_TRUE(marLetezett);
        EXPECT_EQ(fajl2, fajl);
        EXPECT_EQ(FServer.RequestCount(), requests);
    }
    // One GET for each of the four cases; the repeated calls added none.
    EXPECT_EQ(Gets(), 4);
}

TEST_F(FajlLetolto, AFileCachedEarlierIsAnsweredWithoutAnyRequestWhateverItsExtension)
{
    const QString link = FServer.Url(QStringLiteral("/qwszallito/regi/9"));
    TMunkaRekord m;
    QString hiba;
    // The record is used only to learn the folder. The file is then put there by hand, as an
    // earlier download would have left it: "regi/9" becomes regi_9, with an extension that the
    // link does not reveal.
    ASSERT_TRUE(LetoltesiMunkaRekord(link, m, hiba));
    // Opening a file for writing does not create missing folders, so the path has to exist first.
    ASSERT_TRUE(QDir().mkpath(m.TempKonyvtar));
    QFile f(m.TempKonyvtar + QStringLiteral("regi_9.docx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    bool megszakitva = false, marLetezett = false;
    QString fajl;
    ASSERT_TRUE(FajlLetoltes(link, megszakitva, marLetezett, hiba, fajl));
    EXPECT_TRUE(marLetezett);
    EXPECT_EQ(fajl, f.fileName());
    EXPECT_EQ(FServer.RequestCount(), 0);
}

TEST_F(FajlLetolto, FailuresComeBackAsTheErrorText)
{
    // The name in the header has no dot, so it yields no extension. The refusal comes after the
    // HEAD and before any GET, hence the zero count below.
    Serve("/qwszallito/nincs", "attachment; filename=\"nevkiterjesztesnelkul\"", "x");
    bool megszakitva = false, marLetezett = false;
    QString hiba, fajl;
    EXPECT_FALSE(FajlLetoltes(FServer.Url(QStringLiteral("/qwszallito/nincs")), megszakitva, marLetezett, hiba, fajl));
    EXPECT_EQ(hiba, QStringLiteral("Fájlnév nem tartalmaz kiterjesztést!"));
    EXPECT_EQ(Gets(), 0);

    // Not found on the server.
    EXPECT_FALSE(FajlLetoltes(FServer.Url(QStringLiteral("/qwszallito/hianyzik")), megszakitva, marLetezett, hiba, fajl));
    EXPECT_TRUE(hiba.contains(QStringLiteral("404"))) << hiba.toStdString();
    EXPECT_TRUE(fajl.isEmpty());

    // A server whose certificate no trusted CA signed.
    const tvxtest::TTestCa idegen;
    tvxtest::THttpsServer::TOptions o;
    // The certificate carries the right host names, so its signer is the only ground for refusing
    // it: this CA is not the one in the CaFile setting.
    o.Cert = idegen.Issue({QStringLiteral("127.0.0.1"), QStringLiteral("localhost")});
    tvxtest::THttpsServer masik(o);
    // Every path would be answered with 200, so a request count of 0 shows that the connection
    // ended before any request was sent.
    masik.Handle("*", "*", [](const tvxtest::THttpsRequest&) { return tvxtest::THttpsReply::Text(200, "x"); });
    // The base address must move to the second server; otherwise its link would count as foreign
    // and the call could fail without reaching the certificate check.
    Beallitas().WebCim = masik.Url(QStringLiteral("/"));
    EXPECT_FALSE(FajlLetoltes(masik.Url(QStringLiteral("/qwszallito/t/1")), megszakitva, marLetezett, hiba, fajl));
    EXPECT_FALSE(hiba.isEmpty());
    EXPECT_EQ(masik.RequestCount(), 0);
    // The server's thread counts the refused handshake after the client has
    // already given up.
    QElapsedTimer varakozas;
    varakozas.start();
    // The wait is bounded at 5 seconds, so a handshake that is never counted fails the check below
    // and does not hang the run.
    while (masik.FailedHandshakes() < 1 && varakozas.elapsed() < 5000)
        QThread::msleep(5);
    EXPECT_GE(masik.FailedHandshakes(), 1);
    TMunkaRekord m;
    // A new record for the same link must find nothing, or the next call would take the refused
    // download for a cache hit.
    ASSERT_TRUE(LetoltesiMunkaRekord(masik.Url(QStringLiteral("/qwszallito/t/1")), m, hiba));
    EXPECT_FALSE(m.LetezoTempFajl);
}

// A server that announces 1 MiB and goes on sending is cut at the size it
// announced; no file is left.
TEST_F(FajlLetolto, ADownloadPastItsAnnouncedSizeIsCutAndLeavesNoFile)
{
    // HEAD announces 1048576 bytes, while GET sends three times that without a Content-Length. The
    // excess can be noticed only by counting the received bytes against the size from the HEAD.
    FServer.Handle("*", "/qwszallito/nagy/1", [](const tvxtest::THttpsRequest& r) {
        tvxtest::THttpsReply reply = tvxtest::THttpsReply::Text(200, QByteArray(), "application/pdf");
        reply.Headers.append({QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"nagy.pdf\"")});
        if (r.Method == "HEAD") {
            reply.AnnouncedLength = 1024 * 1024;
        } else {
            reply.FillBytes = 3 * 1024 * 1024;
            reply.SendContentLength = false;
        }
        return reply;
    });
    bool megszakitva = false, marLetezett = false;
    QString hiba, fajl;
    EXPECT_FALSE(FajlLetoltes(FServer.Url(QStringLiteral("/qwszallito/nagy/1")), megszakitva, marLetezett, hiba, fajl));
    EXPECT_TRUE(hiba.contains(QStringLiteral("nagyobb a megengedett 1048576 bájtnál"))) << hiba.toStdString();
    QStringList maradt;
    // The search covers the whole cache root with subfolders and hidden files, so a partial file
    // under any name is found.
    QDirIterator it(FCache.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        maradt << it.next();
    EXPECT_TRUE(maradt.isEmpty()) << maradt.join(u' ').toStdString();
}

// Each hostile answer to the file's GET ends the download with the policy's
// text within the deadline, memory bounded by the download's size setting,
// and leaves no file in the cache. A file has no namespace or type: the
// "wrong namespace" answer is a file like any other and is kept.
TEST_F(FajlLetolto, HostileAnswersEndTheDownloadInTimeAndMemoryAndLeaveNoFile)
{
    constexpr qint64 limit = 4 * 1024 * 1024;
    // Below the 3 s a test lets a progress window stay modal.
    constexpr int cap = 2000;
    // SetUp does not reset this setting, so the old value is kept here and put back after the last
    // download.
    const qint64 regiMeret = Beallitas().MaxMeret;
    Beallitas().MaxMeret = limit;
    const QByteArray good = "%PDF-1.4 " + QByteArray(2000, 'p'), foreign = "<x xmlns=\"urn:evil\"/>";
    const auto maradt = [this] {
        QStringList r;
        QDirIterator it(FCache.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << it.next();
        return r;
    };
    QString kapott;
    const auto eredmeny = tvxtest::TryHostileAnswers(
        [&](tvxtest::THostileMode m) {
            // Only the GET is hostile; the HEAD stays correct, so each round gets as far as the
            // download itself. The values are copied because the handler runs after this lambda
            // has returned.
            FServer.Handle("*", "/qwszallito/h/1", [=](const tvxtest::THttpsRequest& r) {
                tvxtest::THttpsReply reply =
                    r.Method == "HEAD" ? tvxtest::THttpsReply::Text(200, QByteArray(), "application/pdf")
                                       : tvxtest::HostileReply(m, good, foreign, 3 * limit, "application/pdf");
                reply.Headers.append({QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"h.pdf\"")});
                return reply;
            });
        },
        [&] {
            bool megszakitva = false, marLetezett = false;
            QString hiba, fajl;
            const bool ok =
                FajlLetoltes(FServer.Url(QStringLiteral("/qwszallito/h/1")), megszakitva, marLetezett, hiba, fajl);
            // An accepted file is read and then removed. All rounds use the same link, so a file
            // left here would make the next one a cache hit that never meets its hostile answer.
            // The empty text stands for an accepted answer.
            if (ok) {
                QFile f(fajl);
                kapott = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
                f.remove();
                return QString();
            }
            // A leftover file replaces the error text, so a round that fails correctly but leaves
            // something behind does not match the expected texts.
            const QStringList files = maradt();
            return files.isEmpty() ? hiba : QStringLiteral("maradt: ") + files.join(u' ');
        },
        cap);
    Beallitas().MaxMeret = regiMeret;
    EXPECT_EQ(kapott, QString::fromUtf8(foreign));
    tvxtest::ExpectHostileAnswersRefusedForeignTaken(
        eredmeny, limit, tvxtest::HostileTransportTexts(QString(), limit, cap) << QStringLiteral("HTTP/1.1 500"), cap);
}

TEST_F(FajlLetolto, StopInTheProgressWindowCancelsAndLeavesNoFile)
{
    FServer.Handle("*", "/qwszallito/nagy/1", [](const tvxtest::THttpsRequest& r) {
        tvxtest::THttpsReply reply = tvxtest::THttpsReply::Text(200, r.Method == "HEAD" ? QByteArray() : QByteArray(1 << 20, 'x'),
                                                                 "application/pdf");
        reply.Headers.append({QByteArray("Content-Disposition"), QByteArray("attachment; filename=\"nagy.pdf\"")});
        // The GET sends 1000 bytes of 1 MiB and then stalls for 8 seconds, which keeps the
        // download open when the stop button is clicked after 1.2 seconds.
        if (r.Method == "GET") {
            reply.PartialBody = 1000;
            reply.StallMs = 8000;
        }
        return reply;
    });
    // The click has to be scheduled first, because FajlLetoltes returns only when the download is
    // over. The window is looked up among the top-level widgets, as the call hands out no pointer
    // to it.
    guitools::OneShot(1200, qApp, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<Tfrm_Progress_Modal*>(w))
                p->b_stop->click();
    });
    bool megszakitva = false, marLetezett = false;
    QString hiba, fajl;
    EXPECT_FALSE(FajlLetoltes(FServer.Url(QStringLiteral("/qwszallito/nagy/1")), megszakitva, marLetezett, hiba, fajl));
    EXPECT_TRUE(megszakitva);
    EXPECT_EQ(hiba, QStringLiteral("Felhasználói megszakítás!"));
    const QDir dir(GyorsitotarMappa() + QStringLiteral("QWSZALL"));
    EXPECT_TRUE(dir.entryList(QDir::Files).isEmpty()) << dir.entryList(QDir::Files).join(u',').toStdString();
}

}  // namespace

}  // namespace test_fajlletolto
