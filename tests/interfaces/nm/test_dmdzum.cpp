// Installation 431's outside stock system: a job bag's info row added only
// when it is new or its number or title changed, through the editor's hook;
// the stock window showing the rows of one load, two loads of one file name
// kept apart by their time stamps.

#include "interfaces/nm/dmdzum.h"

#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "platform/core/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/forms.h"
#include "tests/support/businesssuite.h"

#include <memory>

#include <gtest/gtest.h>

namespace test_dmdzum {

namespace {

class Dzum : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{431};

    void SetUp() override
    {
        Db().Exec(L("truncate pelmos_dzum_taskainfo, pelmos_dzum_if_papirkeszlet, munka, taska cascade;"
                    "insert into taska (szam, taskaszam, cim) values (400, '26/0400', 'Szórólap A5')"));
        dmDzum::Initialization();
    }

    QStringList Sorok() { return Db().QueryRows(L("select taska_kod, taskaszam, cim from pelmos_dzum_taskainfo order by kod")); }
    void Zaras()
    {
        std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, L("select * from taska where szam = 400")));
        t->Open();
        InterfacesHooks.TaskaInfoExportProc(t.get());
    }
};

TEST_F(Dzum, JobInfoIsPostedOnlyWhenNewOrChanged)
{
    Zaras();
    Zaras();
    EXPECT_EQ(Sorok(), QStringList{L("400|26/0400|Szórólap A5")});
    Db().Exec(L("update taska set cim = 'Szórólap A4' where szam = 400"));
    Zaras();
    Zaras();
    Db().Exec(L("update taska set taskaszam = '26/0401' where szam = 400"));
    Zaras();
    EXPECT_EQ(Sorok(), (QStringList{L("400|26/0400|Szórólap A5"), L("400|26/0400|Szórólap A4"),
                                    L("400|26/0401|Szórólap A4")}));
    // An unknown job bag and another installation post nothing, and nothing is raised.
    dmDzum::TaskaInfoExport(999);
    {
        tvxtest::TInstallationScope masik{7};
        EXPECT_FALSE(dmDzum::TaskaInfoExportBekapcsolva());
        Db().Exec(L("update taska set cim = 'Más' where szam = 400"));
        Zaras();
    }
    EXPECT_EQ(Sorok().size(), 3);
    dmDzum::TaskaInfoExportAdathalmazbol(nullptr);
    EXPECT_EQ(Sorok().size(), 3);
}

TEST_F(Dzum, TheStockWindowShowsOneLoadOfTheNewestFile)
{
    Db().Exec(L("insert into pelmos_dzum_if_papirkeszlet (fajlnev, fajl_datum, raktar_kod, raktar_nev, papir_kod,"
                " papir_nev, akt_szabad_keszlet) values"
                " ('keszlet.csv', '2026-03-01 06:00', 'R1', 'Fő raktár', 'P-130', 'Műnyomó 130 g', 1200),"
                " ('keszlet.csv', '2026-03-01 06:00', 'R1', 'Fő raktár', 'P-090', 'Ofszet 90 g', 300),"
                " ('keszlet.csv', '2026-03-02 06:00', 'R1', 'Fő raktár', 'P-130', 'Műnyomó 130 g', 900),"
                " ('b.csv', '2026-02-20 06:00', 'R2', 'Külső', 'P-200', 'Karton', 5),"
                " ('a.csv', '2026-02-20 06:00', 'R2', 'Külső', 'P-201', 'Karton 2', 6)"));
    std::unique_ptr<Tfrm_DzumPapirKeszlet, TFormDeleter> f(CreateForm<Tfrm_DzumPapirKeszlet>(nullptr));
    f->Elokeszites();
    EXPECT_EQ(f->eFajlnev->Text(), L("keszlet.csv"));
    // the file's time in the program's date format, without seconds
    EXPECT_EQ(f->eFajlDatum->Text(), L("2026.03.02. 06:00"));
    // The same file name loaded the day before does not mix in.
    EXPECT_EQ(f->qKeszlet->RecordCount(), 1);
    EXPECT_EQ(f->qKeszlet->FieldByName(L("akt_szabad_keszlet"))->AsFloat(), 900);

    struct TEset {
        QDateTime Elott;
        const char* Fajl;
        int Sorok;
    };
    const TEset esetek[] = {
        {QDateTime(QDate(2026, 3, 2), QTime(5, 0)), "keszlet.csv", 2},
        // Two files of one time stamp: the first name.
        {QDateTime(QDate(2026, 3, 1), QTime(0, 0)), "a.csv", 1},
        {QDateTime(QDate(2026, 1, 1), QTime(0, 0)), "", 0},
    };
    f->cbElott->SetChecked(true);
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Elott.toString().toStdString());
        f->eDatum->SetDate(e.Elott.date());
        f->eIdo->SetTime(e.Elott.time());
        f->btnFrissitesClick();
        EXPECT_EQ(f->eFajlnev->Text(), L(e.Fajl));
        EXPECT_EQ(f->qKeszlet->Active() ? f->qKeszlet->RecordCount() : 0, e.Sorok);
    }
}

}  // namespace

}  // namespace test_dmdzum
