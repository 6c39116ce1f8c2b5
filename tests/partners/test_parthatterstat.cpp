// The background statistics on the test server: rights of the window, the
// evaluation buttons, the recalculation of order volume and payment days,
// rating types and the partner's financial documents.
#include "partners/parthatterstat.h"
#include "partners/partminszerk.h"
#include "partners/partnerpenzugydoksi.h"

#include "tests/support/businesssuite.h"
#include "tests/support/envscope.h"
#include "tests/support/qtprinters.h"
#include "tests/support/sparsefile.h"

#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>

namespace test_parthatterstat {

namespace {

// The rows go in once for the whole suite, not before each test, so a test that changes a partner
// sets it back. Partner 1 has a rating and the evaluation 1, partner 2 the evaluation 0, and
// partner 3 neither: the three states the panels distinguish.
class PartHatterStatDb : public tvxtest::BusinessSuite {
protected:
    // As members these are built anew with the fixture object and destroyed after its test;
    // SetUpTestSuite is static and runs before either exists.
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{3, QStringLiteral("Teszt Elek")};

    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // The dates hang on date_trunc('year', now()), so "this year" and "last year" hold
        // whenever the tests run. Explicit kod values do not move a sequence; setval to 10 makes
        // the next generated rating key 11, clear of 1 and 2. A job bag is worth szamlazni times
        // ear: 10 * 100 = 1000 this year and 5 * 100 = 500 last year.
        Db().Exec(QStringLiteral(
            "insert into part_mintipus (kod, minosites_kod, minosites_nev) values (1, 'A', 'Megbízható'), (2, 'B', 'Új');"
            "select setval('part_mintipus_kod_seq', 10);"
            "insert into partner (code, company, partmintip_kod, partmintipus_cegmin) values"
            " (1, 'Alfa Kft.', 1, 1), (2, 'Béta Bt.', null, 0), (3, 'Albatrosz Zrt.', null, null);"
            // Alfa: one job bag this year (1000), one last year (500)
            "insert into taska (szam, taskaszam, partner, kelt, szamlazni, ear) values"
            " (1, '1/A', 1, date_trunc('year', now()) + interval '1 hour', 10, 100),"
            " (2, '2/A', 1, date_trunc('year', now()) - interval '10 day', 5, 100);"
            // Alfa's invoices: paid this year 10 days, paid last year 20 days, paid in part
            // 40 days, stornoed 50 days
            "insert into szamfo (partner, kelt, fizetes, netto, afa, fizetett, storno, stornozott) values"
            " (1, date_trunc('year', now()), date_trunc('year', now()) + interval '10 day', 100, 27, 127, false, false),"
            " (1, date_trunc('year', now()) - interval '30 day', date_trunc('year', now()) - interval '10 day', 100, 27, 127, false, false),"
            " (1, date_trunc('year', now()), date_trunc('year', now()) + interval '40 day', 100, 27, 50, false, false),"
            " (1, date_trunc('year', now()), date_trunc('year', now()) + interval '50 day', 100, 27, 127, false, true);"));
    }
    // Ablak writes into a list of rights that outlives the window; emptying it keeps one test's
    // rights out of the next.
    void TearDown() override { TervixJogok::FelhasznaloJogai().clear(); }

    // Replaces the whole rights list, then creates the window and opens it on the partner. The
    // rights go in first so that both CreateForm and Megnyitas run with them.
    std::unique_ptr<Tfrm_PartHatterStat> Ablak(int Partner, QList<int> Jogok)
    {
        TervixJogok::FelhasznaloJogai() = Jogok;
        std::unique_ptr<Tfrm_PartHatterStat> f(CreateForm<Tfrm_PartHatterStat>(nullptr));
        f->Megnyitas(Partner);
        return f;
    }
};

TEST_F(PartHatterStatDb, OrderVolumeAndPaymentDaysCountWhatEachButtonAsks)
{
    using namespace PartHatterStat;
    EXPECT_EQ(MegrendeltAllomany(1, true).Osszeg, 1000);
    EXPECT_EQ(MegrendeltAllomany(1, true).Darab, 1);
    EXPECT_EQ(MegrendeltAllomany(1, false).Osszeg, 1500);
    EXPECT_EQ(MegrendeltAllomany(1, false).Darab, 2);
    // the part-paid and the stornoed invoices never count
    EXPECT_EQ(KesedelmesNapokAtlaga(1, true).toDouble(), 10);
    // The average over both paid invoices is (10 + 20) / 2 = 15. Had the part-paid invoice of 40
    // days counted, this year's average above would be (10 + 40) / 2 = 25 instead of 10.
    EXPECT_EQ(KesedelmesNapokAtlaga(1, false).toDouble(), 15);
    // Without a paid invoice the result is invalid, which a caller can tell from an average of 0
    // days.
    EXPECT_FALSE(KesedelmesNapokAtlaga(2, false).isValid());

    // "adott év": this year's job bags, every paid invoice; "összes" the other way round
    auto f = Ablak(1, {70, 71, 72});
    f->Ujraszamolas(true);
    TClientDataSet* sz = f->Szamitott;
    EXPECT_EQ(sz->FieldByName("partner_kod")->AsInteger(), 1);
    EXPECT_EQ(sz->FieldByName("megrallomany")->AsFloat(), 1000);
    EXPECT_EQ(sz->FieldByName("megrallomanydb")->AsInteger(), 1);
    EXPECT_EQ(sz->FieldByName("kesednapok")->AsFloat(), 15);
    EXPECT_FALSE(sz->FieldByName("mikori")->IsNull());
    f->Ujraszamolas(false);
    EXPECT_EQ(sz->FieldByName("megrallomany")->AsFloat(), 1500);
    EXPECT_EQ(sz->FieldByName("kesednapok")->AsFloat(), 10);

    // another partner gets a row of its own; without invoices its days stay empty
    ASSERT_TRUE(f->Partner->Locate("code", 2));
    EXPECT_TRUE(sz->FieldByName("megrallomany")->IsNull());
    f->Ujraszamolas(true);
    EXPECT_TRUE(sz->FieldByName("kesednapok")->IsNull());
    // the window stood on the first partner before it found Alfa
    EXPECT_EQ(sz->RecordCount(), 3);
}

TEST_F(PartHatterStatDb, RightsAndTheEvaluationEnableThePanels)
{
    // A case is a rights list and a partner with the expected state of the panels. The last two
    // show that the parts are independent: 70 and 72 without 71 leave the finance panel enabled
    // but hidden, and the rating groups need an evaluation of 1 besides the rights.
    struct TEset {
        const char* Nev;
        QList<int> Jogok;
        int Partner;
        bool Minosites, PenzugyLathato, PenzugyEngedelyezett, Csoportok;
    } esetek[] = {
        {"no rights", {}, 1, false, false, false, false},
        {"71 shows the panel read-only", {71}, 1, false, true, false, false},
        {"all rights", {70, 71, 72}, 1, true, true, true, true},
        {"\"Nem, nincs\" disables the ratings even with 72", {70, 71, 72}, 2, true, true, true, false},
        {"no evaluation given", {70, 72}, 3, true, false, true, false},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        auto f = Ablak(e.Partner, e.Jogok);
        EXPECT_EQ(f->Caption(), "Partner háttérstatisztika");
        EXPECT_EQ(f->Partner->FieldByName("code")->AsInteger(), e.Partner);
        EXPECT_EQ(f->tsMinosites->isEnabled(), e.Minosites);
        // isHidden tells whether the panel itself was hidden. isVisible would also be false while
        // the window around it is not on screen, whatever the rights say.
        EXPECT_EQ(!f->grpPenzugy->isHidden(), e.PenzugyLathato);
        EXPECT_EQ(f->grpPenzugy->isEnabled(), e.PenzugyEngedelyezett);
        EXPECT_EQ(f->grpCegertekeles->isEnabled(), e.Csoportok);
        EXPECT_EQ(f->grpEljaras->isEnabled(), e.Csoportok);
    }
}

TEST_F(PartHatterStatDb, EvaluationButtonsEditOnlyOnAChangeAndClosingPosts)
{
    auto f = Ablak(2, {70, 71, 72});
    EXPECT_TRUE(f->btnErtekelesNem->isChecked());
    EXPECT_TRUE(f->btnErtekelesNem->font().bold());
    EXPECT_FALSE(f->btnErtekelesIgen->font().bold());
    // Setting the value the partner already has must not put the row into edit state, or choosing
    // the active answer again would lead to a needless write on closing.
    f->ErtekelesBeallitas(0);
    EXPECT_EQ(f->Partner->State(), dsBrowse);
    f->btnErtekelesIgen->click();
    EXPECT_EQ(f->Partner->State(), dsEdit);
    EXPECT_TRUE(f->grpCegertekeles->isEnabled());
    EXPECT_TRUE(f->btnErtekelesIgen->font().underline());
    EXPECT_EQ(f->btnErtekelesNem->cursor().shape(), Qt::PointingHandCursor);
    f->Close();
    EXPECT_EQ(Db().QueryValue("select partmintipus_cegmin from partner where code = 2"), "1");
    Db().Exec("update partner set partmintipus_cegmin = 0 where code = 2");
}

TEST_F(PartHatterStatDb, NameFilterKeepsNamesBeginningWithTheTextIgnoringCase)
{
    auto f = Ablak(1, {});
    // Setting the text is enough to apply the filter; no button is pressed. The hits come ordered
    // by name, so Albatrosz stands ahead of Alfa though its code is 3.
    f->edNevSzuro->setText(QStringLiteral("al"));
    QStringList nevek;
    for (f->Partner->First(); !f->Partner->Eof(); f->Partner->Next())
        nevek << f->Partner->FieldByName("company")->AsString();
    EXPECT_EQ(nevek, (QStringList{"Albatrosz Zrt.", "Alfa Kft."}));
    f->btnSzazalek->click();
    EXPECT_EQ(f->Partner->RecordCount(), 3);
}

TEST_F(PartHatterStatDb, RatingTypesInUseAreKeptAndChangesReported)
{
    {
        TDialogScript s;
        s.Expect(QStringLiteral("A minősítések módosítása minden partnerre hatással lesz. Valóban folytatja?"),
                 QStringLiteral("Nem"), TDialogScript::Exact);
        // No window is scripted here: after "Nem" the call returns false without opening the
        // editor.
        EXPECT_FALSE(frmPartMinSzerk::PartnerMinositesTipusok());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TDialogScript s;
    // Without Exact a part of the text is enough, so this matches the same long question as above.
    s.Expect(QStringLiteral("Valóban folytatja?"), QStringLiteral("Igen"));
    // The callback runs while the editor is open and starts on rating A, which is refused because
    // partner 1 carries it. No partner has B, so it is deleted after the question, and UjClick
    // then opens the row that becomes C.
    s.ExpectForm(QStringLiteral("Tfrm_PartMinSzerk"), [](TForm* w) {
        auto* f = static_cast<Tfrm_PartMinSzerk*>(w);
        EXPECT_EQ(f->MinTipus->FieldByName("minosites_kod")->AsString(), "A");
        f->TorlesClick();   // used by Alfa
        f->MinTipus->Next();
        f->TorlesClick();   // answered "Igen"
        f->UjClick();
        f->MinTipus->FieldByName("minosites_kod")->SetAsString("C");
        f->MinTipus->FieldByName("minosites_nev")->SetAsString("Kockázatos");
        return mrCancel;   // closing posts the new row
    });
    // These messages are raised inside the editor, yet they stand after it, because the script
    // takes the dialogs in the order they come up.
    s.Expect(QStringLiteral("Nem törölhető, mert használatban van!"), QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(QStringLiteral("Valóban törli az adott minősítést?"), QStringLiteral("Igen"), TDialogScript::Exact);
    // The result does not follow the modal result: the window closes with mrCancel, yet the call
    // returns true.
    EXPECT_TRUE(frmPartMinSzerk::PartnerMinositesTipusok());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryRows("select minosites_kod from part_mintipus order by minosites_kod"),
              (QStringList{"A", "C"}));
}

TEST_F(PartHatterStatDb, DocumentEditorChecksInOrderAndStoresTheFile)
{
    // The checks run in the order date, file name, file, name and stop at the first gap. The first
    // row lacks all four yet reports the date alone; the next two lack the name as well but report
    // the file name or the file. Two spaces count as no name, and an empty message means nothing
    // is missing.
    struct TEset {
        QDate Datum;
        const char* Fajlnev;
        QByteArray Fajl;
        const char* Nev;
        const char* Hiba;
    } esetek[] = {
        {{}, "", {}, "", "Nincs megadva a dátum!"},
        {{2026, 5, 1}, "", "x", "", "Nincs megadva a fájlnév!"},
        {{2026, 5, 1}, "a.pdf", {}, "", "Nincs megadva a fájl!"},
        {{2026, 5, 1}, "a.pdf", "x", "  ", "Nincs megadva a név!"},
        {{2026, 5, 1}, "a.pdf", "x", "Mérleg", ""},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Hiba);
        EXPECT_EQ(PartnerPenzugyDoksi::Ellenorzes(e.Datum, QLatin1String(e.Fajlnev), e.Fajl, QString::fromUtf8(e.Nev)),
                  QString::fromUtf8(e.Hiba));
    }

    QTemporaryDir dir;
    const QString forras = dir.filePath(QStringLiteral("ajanlat.pdf"));
    QFile pdf(forras);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4 mérleg");
    pdf.close();
    const QString cel = dir.filePath(QStringLiteral("masolat.pdf"));

    auto f = Ablak(1, {70, 71, 72});
    TDialogScript s;
    // The first run through the window is never completed: OK is refused for the date, browsing
    // loads the PDF, saving writes it out again, and the second OK is refused because the date is
    // still missing. The expectations after the callback list the resulting dialogs in that same
    // order.
    s.ExpectForm(QStringLiteral("Tfrm_PartnerPenzugyDoksi"), [](TForm* w) {
        auto* d = static_cast<Tfrm_PartnerPenzugyDoksi*>(w);
        EXPECT_FALSE(d->btnMegnyitas->isEnabled());
        d->OKClick();
        d->TallozasClick();
        EXPECT_TRUE(d->btnMentesMaskent->isEnabled());
        d->MentesMaskentClick();
        d->OKClick();
        return d->ModalResult();
    });
    s.Expect(QStringLiteral("Nincs megadva a dátum!"), QStringLiteral("OK"), TDialogScript::Exact);
    s.ExpectFile(TDialogKind::OpenFile, QString(), forras);
    s.ExpectFile(TDialogKind::SaveFile, QString(), cel);
    s.Expect(QStringLiteral("Sikeresen mentve a \"%1\" fájlba!").arg(cel), QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(QStringLiteral("Nincs megadva a dátum!"), QStringLiteral("OK"), TDialogScript::Exact);
    f->DokUjClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // closed without OK: nothing stored
    EXPECT_EQ(Db().QueryValue("select count(*) from penzugyi_stat_fajlok"), "0");
    QFile masolat(cel);
    ASSERT_TRUE(masolat.open(QIODevice::ReadOnly));
    EXPECT_EQ(masolat.readAll(), QByteArray("%PDF-1.4 mérleg"));

    TDialogScript s2;
    s2.ExpectForm(QStringLiteral("Tfrm_PartnerPenzugyDoksi"), [&](TForm* w) {
        auto* d = static_cast<Tfrm_PartnerPenzugyDoksi*>(w);
        d->DoksiSource->DataSet()->FieldByName("nev")->SetAsString(QStringLiteral("Mérleg 2025"));
        d->DoksiSource->DataSet()->FieldByName("datum")->SetAsDateTime(EncodeDate(2026, 5, 1));
        d->TallozasClick();
        d->OKClick();
        return d->ModalResult();
    });
    s2.ExpectFile(TDialogKind::OpenFile, QString(), forras);
    f->DokUjClick();
    EXPECT_TRUE(s2.Ok()) << s2.Report().toStdString();
    // The stored bytes are compared on the server: convert_to yields the UTF-8 bytes of the text,
    // the form in which the file was written, and the last column reads "t" when they match.
    EXPECT_EQ(Db().QueryRows("select partner_kod, tipus_kod, nev, datum, fajlnev, fajl = convert_to('%PDF-1.4 mérleg', 'UTF8')"
                             " from penzugyi_stat_fajlok"),
              (QStringList{"1|1|Mérleg 2025|2026-05-01|ajanlat.pdf|t"}));
    EXPECT_EQ(PartnerPenzugyDoksi::MentesSzuro(QStringLiteral("ajanlat.pdf")), "*.pdf|*.pdf|*.*|*.*");

    TDialogScript s3;
    // Exact compares the whole text, so the two spaces after "törli" belong to the expectation.
    s3.Expect(QStringLiteral("Valóban törli  az aktuális tételt?"), QStringLiteral("Igen"), TDialogScript::Exact);
    f->DokTorolClick();
    EXPECT_TRUE(s3.Ok()) << s3.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from penzugyi_stat_fajlok"), "0");
}

// A file above the documents' limit (sparse) is refused unread with the
// Hungarian size text; the document keeps no file.
TEST_F(PartHatterStatDb, ADocumentFileAboveTheLimitIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString forras = dir.filePath(QStringLiteral("merleg.pdf"));
    // One MB above the limit gives the 65 MB of the message against the permitted 64 MB. A sparse
    // file has that length without taking up the disk space.
    ASSERT_TRUE(tvxtest::WriteSparseFile(forras, "%PDF-1.4 ", PartnerPenzugyDoksi::CFajlHatar + 1024 * 1024));
    auto f = Ablak(1, {70, 71, 72});
    TDialogScript s;
    s.ExpectForm(QStringLiteral("Tfrm_PartnerPenzugyDoksi"), [](TForm* w) {
        auto* d = static_cast<Tfrm_PartnerPenzugyDoksi*>(w);
        d->TallozasClick();
        EXPECT_TRUE(d->DoksiSource->DataSet()->FieldByName("fajl")->AsBytes().isEmpty());
        EXPECT_FALSE(d->btnMentesMaskent->isEnabled());
        return mrCancel;
    });
    s.ExpectFile(TDialogKind::OpenFile, QString(), forras);
    s.Expect(QStringLiteral("A(z) %1 fájl mérete (65 MB) nagyobb a megengedett 64 MB-nál.").arg(forras),
             QStringLiteral("OK"), TDialogScript::Exact);
    f->DokUjClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select count(*) from penzugyi_stat_fajlok"), "0");
}

// A recording "xdg-open" first on PATH: writes the path it was given.
class TRecordingXdgOpen {
public:
    TRecordingXdgOpen()
    {
        QFile f(FDir.filePath(QStringLiteral("xdg-open")));
        if (f.open(QIODevice::WriteOnly)) {
            // The path goes into args.tmp, which is then renamed to args. A rename within one
            // directory makes the finished file appear at once, so Opened, which waits for args to
            // exist, cannot read half-written text.
            f.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/args.tmp\"\n"
                    "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
            f.close();
            // Without the execute bit the search along PATH would pass over this script and could
            // reach the system's own xdg-open.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        FPath = std::make_unique<tvxtest::TEnvScope>("PATH", FDir.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    }
    // The path of the last run, waiting a while for the detached script.
    QString Opened() const
    {
        QFile f(FDir.filePath(QStringLiteral("args")));
        for (QDeadlineTimer t(10000); !f.exists() && !t.hasExpired();)
            QThread::msleep(20);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }
    bool Ran() const { return QFile::exists(FDir.filePath(QStringLiteral("args"))); }

private:
    // FDir is declared before FPath, so FPath is destroyed first, while the directory it put on
    // PATH still exists.
    QTemporaryDir FDir;
    std::unique_ptr<tvxtest::TEnvScope> FPath;
};

// A plain TEST without the fixture: viewing works on the bytes and the name it is given and needs
// no database rows.
TEST(PartnerPenzugyDoksi, ViewingOpensDocumentsAndRefusesPrograms)
{
    {
        TRecordingXdgOpen xdg;
        QString hiba;
        ASSERT_TRUE(PartnerPenzugyDoksi::Megtekintes("%PDF-1.4 x", QStringLiteral("merleg.pdf"), hiba))
            << hiba.toStdString();
        const QString megnyitott = xdg.Opened();
        // The viewer gets a temporary copy whose name begins with TPD and keeps the extension, and
        // that copy must still be there after the call has returned.
        EXPECT_TRUE(QFileInfo(megnyitott).fileName().startsWith(QLatin1String("TPD"))) << megnyitott.toStdString();
        EXPECT_TRUE(megnyitott.endsWith(QLatin1String(".pdf")));
        QFile f(megnyitott);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 x"));
    }
    // A new recorder has a directory of its own, without the args file of the first run, so Ran
    // can tell that neither refused call started the script.
    TRecordingXdgOpen xdg;
    QString hiba;
    EXPECT_FALSE(PartnerPenzugyDoksi::Megtekintes("#!/bin/sh\necho hi\n", QStringLiteral("futtat.sh"), hiba));
    EXPECT_TRUE(hiba.endsWith(QStringLiteral("Program vagy parancsfájl nem nyitható meg."))) << hiba.toStdString();
    // a script dressed as a document is refused by its content
    EXPECT_FALSE(PartnerPenzugyDoksi::Megtekintes("#!/bin/sh\necho hi\n", QStringLiteral("szamla.pdf"), hiba));
    EXPECT_TRUE(hiba.endsWith(QStringLiteral("Program vagy parancsfájl nem nyitható meg."))) << hiba.toStdString();
    EXPECT_FALSE(xdg.Ran());
}

}  // namespace

}  // namespace test_parthatterstat
