// The job-bag QR label: one page per job bag in job-bag-number order, the
// sideways number and title as pdftotext reads them against a golden text,
// and each page's code decoded by zbarimg into its seven fields.

#include "jobsheets/jobsheetsinit.h"
#include "jobsheets/rmorvakqr16127.h"
#include "tests/jobsheets/nyomtatvanyteszt.h"

#include "jobbag/taskainfo.h"
#include "platform/core/exceptions.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"

#include <QImage>

namespace test_qrcimke {

namespace {

using namespace nyomtatvanyteszt;

class QRCimke : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L("insert into partner (code, company) values (501, 'Nyomda Megrendelő Kft.');"
                    "insert into taska (szam, taskaszam, cim, partner) values"
                    " (31001, '2026/12;345', 'Prospektus; tavasz', 501),"
                    " (31002, '2026/B', 'Évkönyv a tanév végére 2026-ra', 501),"
                    " (31003, '2025/Z', 'Plakát', 501);"
                    "insert into munka (kod, taska, ajanlat, cim, pld, oldal) values"
                    " (91001, 31001, -1, 'm', 1500, '16'), (91002, 31002, -1, 'm', 250, '120'),"
                    " (91003, 31003, -1, 'm', 20, '1');"));
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    TPdfElonezet FElonezet;
};

// ";" of the number and the title become "," in the label and the code
// alike, so each code keeps exactly seven ";"-separated fields; the number
// is cut to 10 and the title to 20 characters.
TEST_F(QRCimke, SanitisedNumberAndTitleKeepSevenFields)
{
    struct TEset {
        const char *Nev, *Taskaszam, *Cim, *Vart;
    };
    const TEset esetek[] = {
        {"plain", "2025/Z", "Plakát", "#2025/Z;Cím;Plakát;Példány;20;Terjedelem;1"},
        {"semicolons", "2026/1;2", "A; B; C", "#2026/1,2;Cím;A, B, C;Példány;20;Terjedelem;1"},
        {"long", "2026/12345678", "Évkönyv a tanév végére 2026-ra",
         "#2026/12345;Cím;Évkönyv a tanév végé;Példány;20;Terjedelem;1"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const QString kod = Tfra_RMorvakQR16127::QRSzoveg(L(e.Taskaszam), L(e.Cim), L("20"), L("1"));
        EXPECT_EQ(kod, L(e.Vart));
        EXPECT_EQ(kod.split(QLatin1Char(';')).size(), 7);
    }
}

TEST_F(QRCimke, LabelsInNumberOrderDecodeToTheirFields)
{
    RMorvakQR16127::TaskaQRCimkeNyomtatas({L("31002"), L("31001"), L("31003")}, false);
    ASSERT_EQ(FElonezet.Nyomatok.size(), 1);
    const TNyomat n = FElonezet.Nyomatok.first();
    EXPECT_EQ(n.Oldalak, 3);
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/qrcimke.txt"), n.Szoveg.toUtf8());

    const QStringList kepek = FElonezet.Kepek(n, 150, L("cimke"));
    ASSERT_EQ(kepek.size(), 3);
    QFile::remove(L("qrcimke.png"));
    QFile::copy(kepek.first(), L("qrcimke.png"));
    const QImage elso(kepek.first());
    EXPECT_EQ(elso.size(), QSize(qRound(108 / 25.4 * 150), qRound(150 / 25.4 * 150)));
    const QStringList vart = {
        L("#2025/Z;Cím;Plakát;Példány;20;Terjedelem;1"),
        L("#2026/12,34;Cím;Prospektus, tavasz;Példány;1500;Terjedelem;16"),
        L("#2026/B;Cím;Évkönyv a tanév végé;Példány;250;Terjedelem;120"),
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The symbol's bytes as they are: UTF-8 text.
        const QString kod =
            QString::fromUtf8(Futtat(L("zbarimg"), {L("--quiet"), L("--raw"), L("-Sbinary"), kepek[i]})).trimmed();
        EXPECT_EQ(kod, vart[i]);
        EXPECT_EQ(kod.split(QLatin1Char(';')).size(), 7);
        // A reader that honours the symbol's declared character set reads
        // the accents right without guessing.
        EXPECT_EQ(QString::fromUtf8(Futtat(L("zbarimg"), {L("--quiet"), L("--raw"), kepek[i]})).trimmed(), vart[i]);
    }
}

TEST_F(QRCimke, NothingForNoJobBagsAndAnErrorForANonNumber)
{
    RMorvakQR16127::TaskaQRCimkeNyomtatas({}, false);
    EXPECT_TRUE(FElonezet.Nyomatok.isEmpty());
    EXPECT_THROW(RMorvakQR16127::TaskaQRCimkeNyomtatas({L("31001"), L("1) or (1=1")}, false), EConvertError);
    EXPECT_TRUE(FElonezet.Nyomatok.isEmpty());
}

// The info window's menu item prints the label of the job bag on screen.
TEST_F(QRCimke, InfoWindowMenuItemPreviewsTheJobBagsLabel)
{
    JobSheetsInit::Initialization();
    TaskaInfo::AblakProcok[L("men_taska_azonosito_lap")](L("2026/B"), 31002);
    ASSERT_EQ(FElonezet.Nyomatok.size(), 1);
    EXPECT_EQ(FElonezet.Nyomatok.first().Oldalak, 1);
    EXPECT_TRUE(FElonezet.Nyomatok.first().Szoveg.contains(L("2026/B")));
}

}  // namespace

}  // namespace test_qrcimke
