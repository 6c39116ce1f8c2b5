// Replacing a job bag's work from a quote version or another job bag, and
// the web-order page of the editor, on the test server.
#include "jobbag/frataskawyskdetail.h"
#include "jobbag/taskamunkacsere.h"

#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include "platform/core/utf8.h"

namespace test_munkacsere {

namespace {

using jobbagteszt::JobbagSuite;

// Runs the work-replacement window of job bag 55 with its two pickers replaced by fixed answers,
// and reads the result back as the list of part remarks now belonging to the job bag. The tests
// cover a quote's work, another job bag's work and a copy that fails. The second fixture in the
// file, for the web-order page, likewise replaces a function variable and restores it in TearDown.
class MunkaCsere : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // Work 601 belongs to job bag 55 and is the one to be replaced. Work 602 belongs to job
        // bag 56, work 603 to version 2 of quote 400; the owner that does not apply is -1. Each
        // part's remark names its source, so Tagok shows where the parts came from.
        Taska(L("update taska set ajanlat=300, verzio=1 where szam=55;"
                "insert into taska (szam, taskaszam, partner, cim) values (56, '2026/56', 7, 'Plakát');"
                "insert into ajanlat (szam, partner, cim) values (400, 7, 'Új naptár') on conflict do nothing;"
                "insert into munka (kod, taska, ajanlat, verzio, cim) values (601, 55, -1, 0, 'Régi'),"
                " (602, 56, -1, 0, 'Plakát munka'), (603, -1, 400, 2, 'Ajánlat munka');"
                "insert into tag (munka, megj) values (601, 'régi tag'), (602, 'plakát tag'), (603, 'ajánlat tag 1'),"
                " (603, 'ajánlat tag 2');"));
        // Saved before the replacements below are put in, as TearDown has nothing else to restore
        // the pickers from.
        SavedAjanlat = TaskaMunkaCsere::AjanlatValasztasProc;
        SavedTaska = TaskaMunkaCsere::TaskaValasztasProc;
        TaskaMunkaCsere::AjanlatValasztasProc = [](int& a, int& v, int& m) {
            a = 400;
            v = 2;
            m = 603;
            return true;
        };
        TaskaMunkaCsere::TaskaValasztasProc = [](QString& t, int& m) {
            t = L("2026/56");
            m = 602;
            return true;
        };
    }
    void TearDown() override
    {
        // The pickers live outside the fixture, so without this the fixed answers would stay in
        // force for later tests in the same process.
        TaskaMunkaCsere::AjanlatValasztasProc = SavedAjanlat;
        TaskaMunkaCsere::TaskaValasztasProc = SavedTaska;
        JobbagSuite::TearDown();
    }
    // Goes through munka.taska=55 and not through a fixed work code, so it follows the job bag to
    // whichever work it has after the exchange. Ordering by t.kod keeps the joined text stable.
    static std::string Tagok()
    {
        return R(L("select string_agg(t.megj, ',' order by t.kod) from munka m join tag t on t.munka=m.kod"
                   " where m.taska=55"));
    }
    std::function<bool(int&, int&, int&)> SavedAjanlat;
    std::function<bool(QString&, int&)> SavedTaska;
};

TEST_F(MunkaCsere, OkWithoutAChoiceAsksForOneAndAQuotesWorkTakesTheQuoteNumber)
{
    auto t = TaskaDS();
    TDialogScript s;
    s.ExpectForm(L("TTaskaMunkaCsereForm"), [](TForm* f) {
        auto* d = static_cast<TTaskaMunkaCsereForm*>(f);
        EXPECT_EQ(d->edAjanlat->text(), L("-"));
        // OK with nothing chosen shows a message and leaves ModalResult at mrNone, so the window
        // stays open for a second try.
        d->btnOK->click();
        EXPECT_EQ(d->ModalResult(), mrNone);
        d->btnAjanlat->click();
        // The text is built from quote number, version, partner and title, and the confirmation
        // question repeats it word for word.
        EXPECT_EQ(d->edAjanlat->text(), L("400/2 Nyomda Kft - Új naptár"));
        d->btnOK->click();
        return d->ModalResult();
    });
    // These two messages appear while the form's handler is still running, so they are queued
    // here, before the call that opens the form.
    s.Expect(L("Nincs kiválasztott ajánlat!"), L("OK"), TDialogScript::Exact);
    s.Expect(L("Valóban lecseréli a táska paramétereit a \"400/2 Nyomda Kft - Új naptár\" ajánlat adataival?"),
             L("Igen"), TDialogScript::Exact);
    ASSERT_TRUE(TaskaMunkaCsere::TaskaMunkaCsereMegnyitas(t.get(), 55, 601, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Tagok(), "ajánlat tag 1,ajánlat tag 2\n");
    // Read from the dataset handed to the call, which must show the new quote number and version
    // without being reopened here.
    EXPECT_EQ(t->FieldByName(L("ajanlat"))->AsInteger(), 400);
    EXPECT_EQ(t->FieldByName(L("verzio"))->AsInteger(), 2);
    // The quote keeps its own work.
    EXPECT_EQ(R(L("select count(*) from tag where munka=603")), "2\n");
}

TEST_F(MunkaCsere, AnotherJobBagsWorkKeepsTheQuoteNumberAndMaterialRequestsAreAskedAbout)
{
    // One terhel row for job bag 55 is enough to bring up the extra question about material
    // requests.
    Db().Exec(L("insert into terhel (taska, tag) values (55, 0);"));
    // Shared by both runs. It presses OK twice, so each run has to expect the message about the
    // missing choice before the confirmation.
    auto valaszt = [](TForm* f) {
        auto* d = static_cast<TTaskaMunkaCsereForm*>(f);
        d->rbTaska->setChecked(true);
        d->btnOK->click();   // nothing chosen yet
        d->btnTaska->click();
        d->btnOK->click();
        return d->ModalResult();
    };
    const QString kerdes = L("A táskához anyagigénylés tartozik. A paraméterek lecserélésével elveszik a kapcsolat az "
                             "igénylés és a tag között! Folytatja?");
    {
        // The block ends the first run's dataset and script before the second run makes its own.
        auto t = TaskaDS();
        TDialogScript s;
        s.ExpectForm(L("TTaskaMunkaCsereForm"), valaszt);
        s.Expect(L("Nincs kiválasztott táska!"), L("OK"), TDialogScript::Exact);
        s.Expect(L("táska adataival?"), L("Igen"));
        // Answering no at this last question makes the call return false, and the job bag keeps
        // its old part although the exchange was already confirmed once.
        s.Expect(kerdes, L("Nem"), TDialogScript::Exact);
        EXPECT_FALSE(TaskaMunkaCsere::TaskaMunkaCsereMegnyitas(t.get(), 55, 601, false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Tagok(), "régi tag\n");
    }
    auto t = TaskaDS();
    TDialogScript s;
    s.ExpectForm(L("TTaskaMunkaCsereForm"), valaszt);
    s.Expect(L("Nincs kiválasztott táska!"), L("OK"));
    s.Expect(L("táska adataival?"), L("Igen"));
    s.Expect(kerdes, L("Igen"));
    ASSERT_TRUE(TaskaMunkaCsere::TaskaMunkaCsereMegnyitas(t.get(), 55, 601, true));
    EXPECT_EQ(Tagok(), "plakát tag\n");
    // Unlike a quote's work, work from another job bag leaves the quote number and version as they
    // were, 300 and 1.
    EXPECT_EQ(t->FieldByName(L("ajanlat"))->AsInteger(), 300);
    EXPECT_EQ(t->FieldByName(L("verzio"))->AsInteger(), 1);
}

TEST_F(MunkaCsere, AFailingCopyLeavesTheJobBagWithItsOwnWork)
{
    // The chosen work is gone by the time it is copied.
    Db().Exec(L("delete from munka where kod=602"));
    TDialogScript s;
    s.Expect(L("A verzió nem található!"), L("OK"));
    // Called directly, past the window and its pickers. The failure both shows a message and
    // reaches the caller as an exception.
    EXPECT_THROW(TaskaMunkaCsere::MunkaCsere(55, 601, 602), Exception);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Tagok(), "régi tag\n");
    // The old work keeps its code 601, so it is the same row as before and not a new copy.
    EXPECT_EQ(R(L("select kod from munka where taska=55")), "601\n");
}

// Points the file-folder setting at a temporary folder and replaces the opener with one that notes
// the path and returns a chosen result, so no viewer is started.
class WebRendeles : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        Taska();
        // The delete compares in upper case, so a setting stored under another letter case goes
        // too and the inserted row is the only one left.
        Db().Exec(L("delete from tervixparams where upper(opcionev)='WYSK.FAJLMAPPA';"
                    "insert into tervixparams (opcionev, ertek) values ('WYSK.FAJLMAPPA', '%1')")
                      .arg(Mappa.path()));
        Saved = Tfra_TaskaWyskDetail::MegnyitasProc;
        // Captures the fixture object, so the variable must not keep this function after the test;
        // TearDown puts the saved one back.
        Tfra_TaskaWyskDetail::MegnyitasProc = [this](const QString& f) {
            Megnyitott << f;
            return Sikeres;
        };
    }
    void TearDown() override
    {
        Tfra_TaskaWyskDetail::MegnyitasProc = Saved;
        JobbagSuite::TearDown();
    }
    QTemporaryDir Mappa;
    QStringList Megnyitott;
    // What the replaced opener returns; false plays a file that could not be shown.
    bool Sikeres = true;
    std::function<bool(const QString&)> Saved;
};

TEST_F(WebRendeles, AnOrderNumberAloneMakesAWebOrderAndAMissingGraphicIsShownRed)
{
    struct Eset {
        const char* frissites;
        bool web;
    };
    // Either the order number or the order date alone makes a web order; only with both null is
    // the page hidden.
    for (const Eset& e : {Eset{"web_megr_sorszama='W-1', web_megr_datuma=null", true},
                          Eset{"web_megr_sorszama=null, web_megr_datuma='2026-12-01'", true},
                          Eset{"web_megr_sorszama=null, web_megr_datuma=null", false}}) {
        SCOPED_TRACE(e.frissites);
        // No file of this name is made in the temporary folder, so the graphic counts as missing
        // in every case.
        Db().Exec(L("update taska set %1, web_megr_graf='nincs.pdf' where szam=55").arg(L(e.frissites)));
        auto t = TaskaDS();
        TDataSource src;
        src.SetDataSet(t.get());
        Tfra_TaskaWyskDetail f;
        f.SetTaskaSource(&src);
        // Starts at a value no bool converts to, so a callback that is never called fails the
        // check as well.
        int lathato = -1;
        f.NodeLathato = [&lathato](bool l) { lathato = l; };
        f.DoOnShow();
        EXPECT_EQ(lathato, int(e.web));
        if (e.web) {
            // The page itself is never shown, so isVisible would be false for every button;
            // isVisibleTo asks whether the button would appear together with the page.
            EXPECT_FALSE(f.spb_webgrafmegt->isVisibleTo(&f));
            EXPECT_EQ(f.edGraf->StyleColor(), QColor(255, 0, 0));
        }
    }
}

TEST_F(WebRendeles, EachButtonOpensItsOwnFileInTheFolderOfTheSetting)
{
    // An empty file is enough, since only its presence matters here. The label file cimke.pdf is
    // not made, yet its button still passes the path on to the opener.
    QFile g(Mappa.filePath(L("graf.pdf")));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.close();
    Db().Exec(L("update taska set web_megr_sorszama='W-2', web_megr_graf='graf.pdf', web_megr_cimke='cimke.pdf',"
                " web_megr_szall_varos='Pécs' where szam=55"));
    auto t = TaskaDS();
    TDataSource src;
    src.SetDataSet(t.get());
    Tfra_TaskaWyskDetail f;
    f.SetTaskaSource(&src);
    f.DoOnShow();
    EXPECT_TRUE(f.spb_webgrafmegt->isVisibleTo(&f));
    EXPECT_NE(f.edGraf->StyleColor(), QColor(255, 0, 0));
    EXPECT_EQ(f.edVaros->EditValue().toString(), L("Pécs"));
    f.spb_webgrafmegt->click();
    f.spb_webcimkemegt->click();
    EXPECT_EQ(Megnyitott, (QStringList{Mappa.filePath(L("graf.pdf")), Mappa.filePath(L("cimke.pdf"))}));
    Sikeres = false;
    TDialogScript s;
    // The message carries the full path, not just the name stored in the job bag.
    s.Expect(L("Sikertelen megtekintés! Fájlnév: ") + Mappa.filePath(L("cimke.pdf")), L("OK"), TDialogScript::Exact);
    f.spb_webcimkemegt->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_munkacsere
