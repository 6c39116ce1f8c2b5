// The stored sentences of a Tolvenk job: a template sentence appended to a
// field, the job's texts taken from templates, moved and rebuilt into the
// announcement text, and the template filter.
#include "editions/tolvenk/tolvenkbemond.h"

#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_tolvenkbemond {

namespace {

// Reloads the same small set of jobs, parts and template sentences before each test, so a test may
// post changes without affecting the next one. The tests drive the real forms through a script and
// then compare the stored rows.
class TolvenkBemondSuite : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // Job 100 is open (ok false) and job 101 closed (ok true); both start with bemondva true,
        // so a reset of that flag shows up. Template group 1 has three sentences and group 2 has
        // two, which the record counts below rely on. The bemunka rows get no explicit id, and the
        // tests read them back in id order.
        Db().Exec(QString::fromUtf8(
            "truncate munka, tag, bemunka, bemond, bemondfo cascade;"
            "insert into munka (kod, taska, verzio, cim, pld, ok, bemondva, memo1) values"
            " (100, 0, 1, 'Nyitott', 1000, false, true, 'régi'), (101, 0, 2, 'Lezárt', 1000, true, true, 'régi');"
            "insert into tag (kod, munka, montirmemo) values (1001, 100, null), (1002, 100, 'Kézi');"
            "insert into bemondfo (kod, nev) values (1, 'Kötészet'), (2, 'Papír');"
            "insert into bemond (kod, sor, szoveg, szovegen, ertek, ft, fo) values"
            " (1, 1, 'Szállítás', 'Delivery', 12000, 'Ft', 1), (1, 2, 'Fóliázás', null, 0, 'info', 2),"
            " (1, 3, 'Csomagolás', null, 5, 'Ft/pld', null),"
            " (2, 1, 'Négy oldal S-W', null, 0, null, null), (2, 2, 'Beforgatva', null, 0, null, null);"
            "insert into bemunka (munka, szoveg, ertek, ft) values (100, 'első', 0, null), (100, 'második', 0, null),"
            " (100, 'harmadik', 0, null), (101, 'lezárt szöveg', 0, null);"));
        // The rights are static state shared by the whole process, so TearDown has to empty them
        // again. With right 2 present the template form allows new sentences; the first test
        // clears the set midway to check the locked form.
        TervixJogok::FelhasznaloJogai() = {2};
    }
    void TearDown() override { TervixJogok::FelhasznaloJogai().clear(); }
    static std::string Sorok(const QString& Sql) { return Db().QueryRows(Sql).join(QLatin1Char(' ')).toStdString(); }
    // This user's name is what the second test expects in rogzitette of a newly added row.
    tvxtest::TUserScope FUser{42, QStringLiteral("Teszt Elek")};
};

TEST_F(TolvenkBemondSuite, TemplateSentenceIsAppendedOnALineOfItsOwnAndRemembered)
{
    std::unique_ptr<TTervixQuery> t(
        CreateTervixQuery(nullptr, QStringLiteral("select * from tag where munka=100 order by kod"), true, QStringLiteral("kod")));
    t->SetUpdatingTable(QStringLiteral("tag"));
    t->Open();
    TDataSource ds;
    ds.SetDataSet(t.get());
    // Builds a form callback that selects the given sentence and inserts it. Only the pointer is
    // captured, so the text must outlive the dialog call; a string literal does.
    const auto beilleszt = [](const char* Mondat) {
        return [Mondat](TForm* d) {
            auto* f = static_cast<TBemondTorzsForm*>(d);
            EXPECT_EQ(f->Bemond->RecordCount(), 2) << "the group's sentences only";
            EXPECT_TRUE(f->btnUjSor->isEnabled());
            f->Bemond->Locate(QStringLiteral("szoveg"), QString::fromUtf8(Mondat));
            f->Beillesztes();
            return mrOk;
        };
    };
    TDialogScript s;
    // The expectation has to be queued before the call, because the form is opened and answered
    // inside SablonSzovegValasztas.
    s.ExpectForm(QStringLiteral("TBemondTorzsForm"), beilleszt("Beforgatva"));
    TolvenkBemond::SablonSzovegValasztas(&ds, QStringLiteral("montirmemo"), 2);
    EXPECT_EQ(t->FieldByName(QStringLiteral("montirmemo"))->AsString(), QStringLiteral("Beforgatva")) << "an empty field";
    // Stores part 1001, whose null field took the sentence with no leading line break, then moves
    // on to part 1002, which already holds text.
    t->Post();
    t->Next();
    s.ExpectForm(QStringLiteral("TBemondTorzsForm"), [](TForm* d) {
        auto* f = static_cast<TBemondTorzsForm*>(d);
        // Nothing is located here: the cursor must already stand on the sentence with sor 2,
        // picked in the previous call.
        EXPECT_EQ(f->Bemond->FieldByName(QStringLiteral("szoveg"))->AsString(), QStringLiteral("Beforgatva"))
            << "the sentence of the last close";
        // Insertion comes before UjSor, which moves the cursor to a new, still empty record.
        // Cancel then drops that record, so the template table is unchanged.
        f->Beillesztes();
        f->UjSor();
        EXPECT_EQ(f->Bemond->FieldByName(QStringLiteral("kod"))->AsInteger(), 2) << "a new sentence takes the group";
        f->Bemond->Cancel();
        return mrOk;
    });
    TolvenkBemond::SablonSzovegValasztas(&ds, QStringLiteral("montirmemo"), 2);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(t->FieldByName(QStringLiteral("montirmemo"))->AsString(), QStringLiteral("Kézi\r\nBeforgatva"));

    TervixJogok::FelhasznaloJogai().clear();
    s.ExpectForm(QStringLiteral("TBemondTorzsForm"), [](TForm* d) {
        auto* f = static_cast<TBemondTorzsForm*>(d);
        EXPECT_FALSE(f->btnUjSor->isEnabled());
        EXPECT_FALSE(f->btnTorles->isEnabled());
        EXPECT_TRUE(f->edSzoveg->ReadOnly());
        return mrOk;
    });
    TolvenkBemond::SablonSzovegValasztas(&ds, QStringLiteral("montirmemo"), 2);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(TolvenkBemondSuite, JobTextsFromTemplatesMovedAndRebuiltOnClose)
{
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=100"), true,
                                                      QStringLiteral("kod")));
    m->SetUpdatingTable(QStringLiteral("munka"));
    m->Open();
    TDialogScript s;
    // The script is captured by reference because the callback queues further dialogs while this
    // form is still open.
    s.ExpectForm(QStringLiteral("TBemondTorzs2Form"), [&s](TForm* d) {
        auto* f = static_cast<TBemondTorzs2Form*>(d);
        EXPECT_EQ(f->Bemond->RecordCount(), 3) << "unfiltered: every template of group 1";
        f->chkSzures->setChecked(true);
        // Only the sentence with fo 2 belongs to this group. The sentence with a null fo is listed
        // only while the filter is off.
        f->cbCsoport->setCurrentIndex(f->cbCsoport->findText(QString::fromUtf8("Papír")));
        f->Szures();
        EXPECT_EQ(f->Bemond->RecordCount(), 1);
        EXPECT_EQ(f->Bemond->FieldByName(QStringLiteral("szoveg"))->AsString(), QString::fromUtf8("Fóliázás"));
        f->chkSzures->setChecked(false);
        f->Szures();
        f->Bemond->Locate(QStringLiteral("szoveg"), QString::fromUtf8("Szállítás"));
        s.ExpectForm(QStringLiteral("TUjBemondForm"), QStringLiteral("OK"));
        f->Felvesz();
        // The cancelled dialog must leave no row behind; the stored list checked below has just
        // one added row.
        s.ExpectForm(QStringLiteral("TUjBemondForm"), QString::fromUtf8("Mégsem"));
        f->UjSor();
        f->Bemunka->First();
        f->Vegere();
        EXPECT_EQ(f->Bemunka->FieldByName(QStringLiteral("szoveg"))->AsString(), QString::fromUtf8("első"));
        EXPECT_EQ(f->Elozo->toPlainText(), QString::fromUtf8("régi"));
        // Queued last, since the question comes after the form's own dialogs. Answering yes turns
        // bemondva to false.
        s.Expect(QString::fromUtf8("Újra elküldhető legyen?"), QStringLiteral("Igen"), TDialogScript::Exact);
        return mrOk;
    });
    TolvenkBemond::MunkaSzovegek(m.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // format prints null as an empty string, hence the gaps in the seeded rows. The added row
    // carries the template's text, translation, value and unit, and the row moved by Vegere has
    // the highest id.
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(format('%s:%s:%s:%s:%s', szoveg, szovegen, ertek, ft, rogzitette), ' | ' order by id)"
                                   " from bemunka where munka=100")),
              "második::0:: | harmadik::0:: | Szállítás:Delivery:12000:Ft:Teszt Elek | első::0::");
    ASSERT_EQ(m->State(), dsEdit) << "left for the caller to post";
    m->Post();
    // Rows are joined by line breaks, shown here as slashes. A value of 12000 with unit Ft gives
    // "Szállítás: 12000 Ft.", while rows with value 0 contribute their bare text.
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', replace(memo1, E'\\r\\n', '/'), bemondva) from munka where kod=100")),
              "második/harmadik/Szállítás: 12000 Ft./első|f");
}

TEST_F(TolvenkBemondSuite, ClosedJobKeepsItsTextUnlessItsTextsChanged)
{
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=101"), true,
                                                      QStringLiteral("kod")));
    m->SetUpdatingTable(QStringLiteral("munka"));
    m->Open();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TBemondTorzs2Form"), [](TForm* d) {
        auto* f = static_cast<TBemondTorzs2Form*>(d);
        EXPECT_FALSE(f->btnTorles->isEnabled());
        EXPECT_TRUE(f->edMSzoveg->ReadOnly());
        return mrOk;
    });
    TolvenkBemond::MunkaSzovegek(m.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // No question was scripted and the record was not put into edit mode. memo1 keeps "régi"
    // although the job's only row reads "lezárt szöveg", so closing the form without a change
    // rebuilds nothing.
    EXPECT_EQ(m->State(), dsBrowse);
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', memo1, bemondva) from munka where kod=101")), "régi|t");

    s.ExpectForm(QStringLiteral("TBemondTorzs2Form"), [&s](TForm* d) {
        auto* f = static_cast<TBemondTorzs2Form*>(d);
        s.ExpectForm(QStringLiteral("TUjBemondForm"), QStringLiteral("OK"));
        // Adding still works on a closed job, even though deleting and editing are disabled. No
        // sentence is located first, so the template under the cursor is taken, here "Szállítás".
        f->Felvesz();
        s.Expect(QString::fromUtf8("Újra elküldhető legyen?"), QStringLiteral("Nem"), TDialogScript::Exact);
        return mrOk;
    });
    TolvenkBemond::MunkaSzovegek(m.get());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    m->Post();
    // The rebuilt text replaces "régi" entirely instead of extending it, and answering no leaves
    // bemondva true.
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', replace(memo1, E'\\r\\n', '/'), bemondva) from munka where kod=101")),
              "lezárt szöveg/Szállítás: 12000 Ft.|t");
}

}  // namespace

}  // namespace test_tolvenkbemond
