// The CMR list on the test server: the date range by whole days, plate
// numbers and job-bag numbers compared as values regardless of case, and
// a job bag without CMR.
#include "jobbag/frmcmrmain.h"

#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QCheckBox>
#include <QLineEdit>

namespace test_frmcmrmain {

namespace {

using jobbagteszt::JobbagSuite;

// Seeds three CMR headers, sets the search controls of the form one after another and compares the
// kod values left in its dataset. A second test opens the same form through TaskaCMRDokumentumai
// for a single job bag, with a script answering the window. Both tests count on the rows inserted
// in SetUp, so a changed date, plate or partner there changes the expected lists.
class CMRTeszt : public JobbagSuite {
protected:
    void SetUp() override
    {
        JobbagSuite::SetUp();
        // Headers 1 and 3 hang on szallito 1 of partner 7, header 2 on szallito 2 of partner 8.
        // The doubled quote in the second taska is stored as one character.
        Db().Exec(QStringLiteral(
            "delete from cmr_jarmu; delete from cmr_fej; delete from szallital; delete from szallito;"
            "insert into partner (code, company) values (7, 'Nyomda Kft'), (8, 'Vevő Zrt');"
            "insert into szallito (szam, partner) values (1, 7), (2, 8);"
            "insert into szallital (szam, taska) values (1, '2026/55'), (2, 'x''); drop table cmr_fej; --');"
            "insert into cmr_fej (kod, szallitokod, kelt, atvevo_nev) values (1, 1, '2026-05-03 18:00', 'A'),"
            " (2, 2, '2026-05-04 08:00', 'B'), (3, 1, '2026-04-30 23:59', 'C');"
            "insert into cmr_jarmu (kod, jarmu_rendszam) values (1, 'ABC-123'), (2, 'XYZ-9')"));
    }
    static QStringList Kodok(Tfrm_CMRMain& f)
    {
        QStringList r;
        for (f.CMR->First(); !f.CMR->Eof(); f.CMR->Next())
            r << f.CMR->FieldByName("kod")->AsString();
        return r;
    }
};

TEST_F(CMRTeszt, FiltersAsValues)
{
    Tfrm_CMRMain f;
    f.btnTorlesClick();
    f.chkKelt->setChecked(true);
    f.edKeltTol->SetDate(QDate(2026, 5, 1));
    // Header 1 is from 18:00 on this day, so comparing with its midnight would lose it.
    f.edKeltIg->SetDate(QDate(2026, 5, 3));
    f.Kereses();
    EXPECT_EQ(Kodok(f), QStringList{"1"}) << "the last day whole";
    f.chkKelt->setChecked(false);
    f.chkRendszam->setChecked(true);
    f.edRendszam->setText("abc-123");
    f.Kereses();
    EXPECT_EQ(Kodok(f), QStringList{"1"});
    f.chkRendszam->setChecked(false);
    f.chkTaskaszam->setChecked(true);
    // Differs from the stored taska in case only. The partner search below still reads cmr_fej, so
    // the text was not run as SQL.
    f.edTaskaszam->setText("X'); DROP TABLE CMR_FEJ; --");
    f.Kereses();
    EXPECT_EQ(Kodok(f), QStringList{"2"}) << "a quote in the text is a character";
    f.chkTaskaszam->setChecked(false);
    f.chkPartner->setChecked(true);
    f.cbPartner->SetEditValue(7);
    f.Kereses();
    EXPECT_EQ(Kodok(f), (QStringList{"1", "3"}));
}

TEST_F(CMRTeszt, JobBagWithAndWithoutCMR)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_CMRMain"), [](TForm* d) {
        auto* f = static_cast<Tfrm_CMRMain*>(d);
        EXPECT_TRUE(f->pnlSzurok->isHidden());
        // Job bag 2026/55 is on szallito 1, which headers 1 and 3 share.
        EXPECT_EQ(f->CMR->RecordCount(), 2);
        return mrCancel;
    });
    frmCMRMain::TaskaCMRDokumentumai(QStringLiteral("2026/55"));
    script.Expect(QStringLiteral("A táskához nincs CMR!"), QStringLiteral("OK"));
    frmCMRMain::TaskaCMRDokumentumai(QStringLiteral("2026/99"));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

}  // namespace

}  // namespace test_frmcmrmain
