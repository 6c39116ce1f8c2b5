// The picture frame against its table: the type code stored upper-case,
// pictures scaled to 500 pixels on the longer side, the buttons on a record
// without a picture, deleting with the question, and a store error reported.
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/db/clientdataset.h"
#include "ui/framekep.h"
#include "ui/szallcimek.h"
#include "tests/support/businesssuite.h"
#include "tests/support/qtprinters.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace test_framekep {

namespace {

// Checks a picture frame and a delivery address picker against real database tables. The frame
// tests load a record by type and key, feed pictures in by file dialog or clipboard, and read the
// result back from the table. A dialog script holds the answers in the order the dialogs come up,
// so it must be filled before the action that opens them. The scaling test needs no database, and
// the picker test makes its clicks from inside the open window.
class KepFrame : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest Clean{Db(), {QStringLiteral("tervixkep")}};

    // The stored picture's size of a type and key ("" when there is no row).
    static QString Stored(const QString& tipus, int adat)
    {
        // Reads through a query of its own, not the frame's data set, so a size returned here
        // proves that the picture reached the table.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select tvxkep_kep from tervixkep where tvxkep_tipus=:t and tvxkep_adat=:a")));
        q->Params().ParamByName(QStringLiteral("t"))->SetAsString(tipus);
        q->Params().ParamByName(QStringLiteral("a"))->SetAsInteger(adat);
        q->Open();
        if (q->IsEmpty())
            return QString();
        // A row whose picture can't be decoded gives "0x0", because a null image has no width or
        // height. That keeps it apart from the empty string for a missing row.
        QImage img;
        img.loadFromData(q->FieldByName(QStringLiteral("tvxkep_kep"))->AsBytes());
        return QStringLiteral("%1x%2").arg(img.width()).arg(img.height());
    }

    static void Load(TKepFrame& f, const QString& tipus, int adat, bool readOnly = false)
    {
        f.LoadKep(tipus, adat, 1, readOnly);
        // Runs the event loop until the query is open, for at most 2 seconds, so the data set may
        // become active after LoadKep has returned.
        QTRY_VERIFY_WITH_TIMEOUT(f.TervixKep->Active(), 2000);
    }
};

QString WritePicture(const QTemporaryDir& dir, const char* name, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    const QString path = dir.filePath(QString::fromLatin1(name));
    img.save(path);
    return path;
}

}  // namespace

TEST_F(KepFrame, LoadedFilesAreStoredAt500)
{
    QTemporaryDir dir;
    TKepFrame f;
    Load(f, QStringLiteral("cikk"), 42);
    EXPECT_EQ(f.TervixKep->Params().ParamByName(QStringLiteral("tipus"))->AsString(), QStringLiteral("CIKK"));
    EXPECT_EQ(f.ToltesLabel->text(), QStringLiteral("Kész."));

    TDialogScript script;
    script.ExpectFile(TDialogKind::OpenFile, QString(), WritePicture(dir, "nagy.png", 2000, 1000));
    f.btnBetoltes->trigger();
    EXPECT_EQ(Stored(QStringLiteral("CIKK"), 42), QStringLiteral("500x250"));
    // a small picture grows to 500 as well, into the same row
    script.ExpectFile(TDialogKind::OpenFile, QString(), WritePicture(dir, "kicsi.png", 100, 50));
    f.btnBetoltes->trigger();
    EXPECT_EQ(Stored(QStringLiteral("CIKK"), 42), QStringLiteral("500x250"));
    // One record after two loads shows that the second picture, 100 x 50 enlarged five times,
    // updated the row instead of adding one.
    EXPECT_EQ(f.TervixKep->RecordCount(), 1);
    f.Timer1Timer(nullptr);
    EXPECT_EQ(f.ToltesLabel->text(), QStringLiteral("Kész. Méret: 500x250"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(KepFrame, PastedPicturesShrinkOnlyWhenLarge)
{
    // 400 x 300 is within the limit and stays; 1000 x 300 is halved; 300 x 1200 is cut by its
    // height, and 300 * 500 / 1200 = 125. Unlike a loaded file, a pasted picture isn't enlarged.
    struct {
        int w, h;
        const char* stored;
    } cases[] = {{400, 300, "400x300"}, {1000, 300, "500x150"}, {300, 1200, "125x500"}};
    int key = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new frame and an unused key for each case, so the size read back can't come from an
        // earlier case.
        TKepFrame f;
        Load(f, QStringLiteral("munka"), key);
        QImage img(c.w, c.h, QImage::Format_RGB32);
        img.fill(Qt::yellow);
        QGuiApplication::clipboard()->setImage(img);
        f.btnBeillesztes->trigger();
        EXPECT_EQ(Stored(QStringLiteral("MUNKA"), key), QString::fromLatin1(c.stored));
        ++key;
    }
}

// The blocks build on one another: the record starts without a row, gets a 50 x 40 picture by
// pasting, keeps it through two failed attempts and a refused delete, and loses it last.
TEST_F(KepFrame, ButtonsWithoutPictureDeleteAndErrors)
{
    TKepFrame f;
    Load(f, QStringLiteral("partner"), 7, true);
    EXPECT_TRUE(f.cxDBImage->ReadOnly());
    // no row: save, copy and delete do nothing (no dialog comes)
    {
        TDialogScript script;
        // Text goes on the clipboard first, so an image found there afterwards could come only
        // from the copy action.
        QGuiApplication::clipboard()->setText(QStringLiteral("semmi"));
        f.btnMentes->trigger();
        f.btnVagolapra->trigger();
        f.btnTorles->trigger();
        EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // read-only control, the buttons still act on the query
    QImage img(50, 40, QImage::Format_RGB32);
    img.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(img);
    f.btnBeillesztes->trigger();
    EXPECT_TRUE(f.cxDBImage->ReadOnly());
    EXPECT_EQ(Stored(QStringLiteral("PARTNER"), 7), QStringLiteral("50x40"));

    // the old store error went unseen: now it is reported and the old picture stays
    {
        TDialogScript script;
        script.Expect(QStringLiteral("A vágólapon nincs kép."), QStringLiteral("OK"));
        QGuiApplication::clipboard()->setText(QStringLiteral("szöveg"));
        f.btnBeillesztes->trigger();
        // Browse state means that the refused paste left no half-made edit open on the record.
        EXPECT_EQ(f.TervixKep->State(), dsBrowse);
        EXPECT_EQ(Stored(QStringLiteral("PARTNER"), 7), QStringLiteral("50x40"));
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("rossz.png"));
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("nem kép");
        // Closing writes the buffered bytes out, so the frame finds a file with a .png name whose
        // content is no picture.
        file.close();
        script.ExpectFile(TDialogKind::OpenFile, QString(), bad);
        script.Expect(QStringLiteral("A kép nem tölthető be"), QStringLiteral("OK"));
        f.btnBetoltes->trigger();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    {
        TDialogScript script;
        // The first delete is refused and the second confirmed. The empty string at the end shows
        // that the row itself is gone, as a row without a usable picture would read "0x0".
        script.Expect(QStringLiteral("Valóban törli a képet?"), QStringLiteral("Nem"));
        script.Expect(QStringLiteral("Valóban törli a képet?"), QStringLiteral("Igen"));
        f.btnTorles->trigger();
        EXPECT_EQ(Stored(QStringLiteral("PARTNER"), 7), QStringLiteral("50x40"));
        f.btnTorles->trigger();
        EXPECT_EQ(Stored(QStringLiteral("PARTNER"), 7), QString());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
}

TEST(KepFrameScale, TwoThousandByThousandIsFiveHundredByTwoFifty)
{
    QImage img(2000, 1000, QImage::Format_RGB32);
    img.fill(Qt::white);
    EXPECT_EQ(TKepFrame::ScalePicture(img).size(), QSize(500, 250));
    EXPECT_EQ(TKepFrame::ShrinkPicture(QImage(400, 300, QImage::Format_RGB32)).size(), QSize(400, 300));
    // 333 * 500 / 1000 is 166.5, which has to come out as 167, not 166.
    EXPECT_EQ(TKepFrame::ScalePicture(QImage(333, 1000, QImage::Format_RGB32)).size(), QSize(167, 500));
}

namespace {

class SzallCimekPicker : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest Clean{Db(), {QStringLiteral("szallito")}};
};

}  // namespace

// The series 0 to 27 makes 28 rows, and i = 0 and i = 27 give the same address because 27 % 27 and
// 27 % 3 are both 0. Names are padded to two digits so that text order equals number order; the
// list must stop at Cég 25.
TEST_F(SzallCimekPicker, FirstTwentyFiveAddressesAddedOneByOne)
{
    // 27 distinct addresses of partner 5 (one twice), one of another partner
    Db().Exec(QStringLiteral(
        "insert into szallito (partner, ceg, isz, varos, utca)"
        " select 5, 'Cég ' || lpad(((i % 27) + 1)::text, 2, '0'), '10' || (i % 3), 'Pécs', 'Fő utca ' || i % 27"
        " from generate_series(0, 27) i;"
        "insert into szallito (partner, ceg, isz, varos, utca) values (6, 'Más', '1000', 'Győr', 'Út 1')"));
    TClientDataSet cimek;
    cimek.FieldDefs().Add(QStringLiteral("ceg"), ftWideString, 200);
    cimek.FieldDefs().Add(QStringLiteral("isz"), ftWideString, 10);
    cimek.FieldDefs().Add(QStringLiteral("varos"), ftWideString, 100);
    cimek.FieldDefs().Add(QStringLiteral("utca"), ftWideString, 200);
    cimek.CreateDataSet();

    TDialogScript script;
    script.ExpectForm(QStringLiteral("TSzallCimekForm"), [](TForm* f) {
        auto* d = qobject_cast<TSzallCimekForm*>(f);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Szállítási címek"));
        TTervixQuery* q = d->SzallitoCimek;
        EXPECT_EQ(q->RecordCount(), 25);
        q->First();
        EXPECT_EQ(q->FieldByName(QStringLiteral("ceg"))->AsString(), QStringLiteral("Cég 01"));
        q->Last();
        EXPECT_EQ(q->FieldByName(QStringLiteral("ceg"))->AsString(), QStringLiteral("Cég 25"));
        // Rows count from 0, so row 1 is Cég 02 and row 2 is Cég 03.
        d->cxGrid1->selectRow(1);
        d->btnListahozAd->click();
        d->cxGrid1->selectRow(2);
        d->btnListahozAd->click();   // the picker stays open for more
        return TModalResult(mrCancel);
    });
    // One message for each address added; the third expectation is for the later call with partner
    // 77, which has no rows.
    script.Expect(QStringLiteral("Az új cím rögzítve."), QStringLiteral("OK"));
    script.Expect(QStringLiteral("Az új cím rögzítve."), QStringLiteral("OK"));
    script.Expect(QStringLiteral("A partnek nincs még szállítólevele!"), QStringLiteral("OK"));
    SzallCimek::SzallitasiCimValasztas(&cimek, 5);
    // Closing with mrCancel doesn't take back the two addresses already added, and they keep the
    // order of the clicks.
    ASSERT_EQ(cimek.RecordCount(), 2);
    cimek.First();
    EXPECT_EQ(cimek.FieldByName(QStringLiteral("ceg"))->AsString(), QStringLiteral("Cég 02"));
    EXPECT_EQ(cimek.FieldByName(QStringLiteral("varos"))->AsString(), QStringLiteral("Pécs"));
    SzallCimek::SzallitasiCimValasztas(&cimek, 77);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace test_framekep
