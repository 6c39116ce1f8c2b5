// The partner query on the test server: the name filter as prefix and
// anywhere with the user's wildcards taken literally, every filter as a
// table of cases, the invoiced sum without storno invoices, the Hungarian
// name order, the HTML export against its golden file, the contact export,
// the temporary table of the listed codes and the nested call.
#include "partners/tipkeres.h"

#include "tests/partners/partnersuite.h"
#include "tests/support/golden.h"

#include "framework/tervixjogok.h"
#include "platform/core/codepage.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/db/datasource.h"
#include "platform/gui/dialogs.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/tervixsqlfuttato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace test_tipkeres {

namespace {

using TipKeres::TPartnerSzuro;

// The fixture writes a small set of partners whose codes serve as the expected results. In these
// rows x_aktiv = true marks a deleted partner, so code 5 is the deleted one. Changing a seeded row
// can shift the expected lists of several tests at once.
class TipKeresTest : public tvxtest::PartnerSuite {
protected:
    // As a member it is built before SetUp and destroyed after TearDown, so its scope encloses the
    // whole test.
    tvxtest::TKonstansScope FKonstans;
    void SetUp() override
    {
        PartnerSuite::SetUp();
        // The rights list is shared state handed out by reference, and a test below assigns to it.
        // It is emptied here and again in TearDown, so a test starts with no rights whatever ran
        // before it.
        TervixJogok::FelhasznaloJogai().clear();
        // The rows come in near pairs that separate right from wrong matches: "10% Nyomda" and
        // "100 Papír" for a literal percent sign, the remarks with "10%" and "100" likewise. Terms
        // and invoices are dated relative to current_date, so their periods hold on whatever day
        // the tests run. User 901 is tied to partner 1 as ugyintezo, to 2 as belsos and to 4
        // through partneruser.
        Db().Exec(QStringLiteral(
            "insert into partner (code, company, city, zip, orszagtipus, ugyintezo, belsos, memo, ceg, orszag, aszf,"
            " aszflejar, rogzitette, rogzitve, x_aktiv) values"
            " (1, 'Kiss és Társa Kft.', 'Budapest', '1111', 0, 901, null, 'Fizet 10% előleget', 'Kiss Számla Kft.',"
            "  'Magyarország', true, current_date - 5, 'Kiss Anna', '2026-01-05 10:00', false),"
            " (2, 'Nagy-Kiss Bt.', 'Győr', '9000', 1, 902, 901, 'fizet 100 napra', null, 'Ausztria', true,"
            "  current_date + 10, 'Nagy Béla', '2026-02-01 09:30', false),"
            " (3, 'Ács Nyomda', 'Pécs', '7600', 2, 902, null, null, null, 'Szerbia', false, null, null,"
            "  current_date - 3, false),"
            " (4, 'Zoltán és fia', 'Szeged', '6700', 3, null, null, null, null, null, false, null, null,"
            "  current_date - 60, false),"
            " (5, 'Kisvárdai Rt. (törölt)', 'Kisvárda', '4600', 0, null, null, null, null, null, false, null, null,"
            "  current_date - 1, true),"
            " (6, '10% Nyomda', null, null, 0, null, null, null, null, null, false, null, null, current_date, false),"
            " (7, '100 Papír', null, null, 0, null, null, null, null, null, false, null, null, current_date, false);"
            "update partner set orszagtipus = 0 where code = 7;"
            "insert into partneruser (partner, userkod) values (4, 901);"
            "insert into tervixszotar (kod, szuro, nev) values (31, 'ptipus', 'Viszonteladó'), (32, 'ptipus', 'Vevő'),"
            " (33, 'szerepkor', 'Beszerző');"
            "insert into parttip (partner, tipus) values (1, 31), (2, 32), (3, 31);"
            "insert into partbisnode (partnerkod, arbevetel, letszam) values (1, 500000, 12), (2, 90000000, 250);"
            "insert into szamfo (partner, kelt, netto, storno, stornozott) values"
            " (1, current_date - 2, 1000, false, false), (1, current_date - 3, 500, true, false),"
            " (1, current_date - 4, 300, false, true), (1, current_date - 200, 7000, false, false),"
            " (2, current_date - 1, 250.5, false, false);"
            "insert into nev (kod, partner, nev, email, tel, mobil, nev_szerepkor) values"
            " (41, 1, 'Kiss Péter', 'peter@kiss.hu', '1-234-5678', null, 33),"
            " (42, 1, 'Kiss Pál', 'pal@kiss.hu', null, '+36 30 555 1234', null),"
            " (43, 5, 'Törölt Tamás', null, null, null, null)"));
    }
    void TearDown() override
    {
        TervixJogok::FelhasznaloJogai().clear();
        PartnerSuite::TearDown();
    }
    // Runs a generated query without a form and returns the codes in the order the server gave
    // them, so a comparison checks the sorting as well as the selection.
    static QStringList Kodok(const TipKeres::TParameteresSQL& q)
    {
        std::unique_ptr<TTervixQuery> l(CreateTervixQuery(nullptr, q.SQL));
        // The SQL text and its values travel separately, so the values must be bound before Open.
        q.Kotes(l.get());
        l->Open();
        QStringList r;
        for (; !l->Eof(); l->Next())
            r << l->FieldByName("code")->AsString();
        return r;
    }
    static QStringList Lista(const TPartnerSzuro& s) { return Kodok(TipKeres::ListaSQL(s)); }
    // Reads a dataset that a form has already opened. It rewinds first, because the cursor may
    // stand on any row, and leaves the dataset at its end.
    static QStringList Kodok(TDataSet* l)
    {
        QStringList r;
        for (l->First(); !l->Eof(); l->Next())
            r << l->FieldByName("code")->AsString();
        return r;
    }
};

TEST_F(TipKeresTest, NoFilterListsEveryPartnerOnceInHungarianNameOrder)
{
    // The empty braces give a filter with nothing switched on. Partner 1 has four invoices and two
    // contacts, and must still come out as a single row.
    EXPECT_EQ(Lista({}), (QStringList{"6", "7", "3", "1", "5", "2", "4"}))
        << "deleted partners too; Ács before Kiss, Zoltán last";
}

TEST_F(TipKeresTest, NameFindsAPrefixAndAnInfixOnlyAnywhere)
{
    struct Case { const char* szoveg; bool barhol; QStringList kodok; };
    // Read as wildcards, "10%" would also take in "100 Papír" (7), "1_0" would match that same
    // name, and "%" would list all seven partners. The expected codes stand in name order, hence
    // 1, 5, 2.
    const Case cases[] = {
        {"kis", false, {"1", "5"}},              // Kiss..., Kisvárdai...; case ignored
        {" KIS ", false, {"1", "5"}},            // trimmed
        {"kis", true, {"1", "5", "2"}},          // Nagy-Kiss only anywhere
        {"10%", false, {"6"}},                   // the percent sign is a character, not a wildcard
        {"1_0", false, {}},                      // nor the underscore
        {"%", true, {"6"}},
        {"társa", true, {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szoveg);
        // A new filter for each case keeps one case's settings from leaking into the next.
        TPartnerSzuro s;
        s.Nev = true;
        s.NevSzoveg = QString::fromUtf8(c.szoveg);
        s.Barhol = c.barhol;
        EXPECT_EQ(Lista(s), c.kodok);
    }
}

TEST_F(TipKeresTest, EachFilterAsACase)
{
    const QDate ma = QDate::currentDate();
    struct Case { const char* nev; std::function<void(TPartnerSzuro&)> beallit; QStringList kodok; };
    // A case sets just the fields it is about, and the expected codes follow the name order.
    // Foreign-only takes country types 1 and 2; partner 4 with type 3 is left out along with the
    // zeros. The code 2.4 finds partner 2, as the fraction is dropped. For the recording period, 6
    // and 7 carry today's date, which is the upper bound, and still count, while 4 at 60 days is
    // too old. Two filters narrow each other: label 31 gives 3 and 1, "kis" gives 1 and 5, so 1
    // remains.
    const Case cases[] = {
        {"label", [](TPartnerSzuro& s) { s.Tipus = true; s.TipusKod = 31; }, {"3", "1"}},
        {"foreign only, no type counts as domestic", [](TPartnerSzuro& s) { s.OrszagTipus = true; s.CsakKulfoldiek = true; },
         {"3", "2"}},
        {"chosen country type", [](TPartnerSzuro& s) { s.OrszagTipus = true; s.OrszagTipusIndex = 3; }, {"4"}},
        {"code", [](TPartnerSzuro& s) { s.TervixID = true; s.Kod = 2.4; }, {"2"}},
        {"account manager, internal contact or responsible user",
         [](TPartnerSzuro& s) { s.Kapcsolattarto = true; s.Felhasznalo = 901; }, {"1", "2", "4"}},
        {"remark anywhere, its percent literal", [](TPartnerSzuro& s) { s.Megjegyzes = true; s.MegjegyzesSzoveg = "10%"; },
         {"1"}},
        {"remark ignores case", [](TPartnerSzuro& s) { s.Megjegyzes = true; s.MegjegyzesSzoveg = "FIZET"; }, {"1", "2"}},
        {"billing name", [](TPartnerSzuro& s) { s.SzamlazasiNev = true; s.SzamlazasiNevSzoveg = "számla"; }, {"1"}},
        {"country", [](TPartnerSzuro& s) { s.Orszag = true; s.OrszagSzoveg = "ausz"; }, {"2"}},
        {"recorded", [ma](TPartnerSzuro& s) { s.Rogzitve = true; s.RogzitveTol = ma.addDays(-30); s.RogzitveIg = ma; },
         {"6", "7", "3", "5"}},
        {"no terms", [](TPartnerSzuro& s) { s.Aszf = true; s.AszfMod = TPartnerSzuro::aszfNincs; },
         {"6", "7", "3", "5", "4"}},
        {"terms expired", [](TPartnerSzuro& s) { s.Aszf = true; s.AszfMod = TPartnerSzuro::aszfLejart; }, {"1"}},
        {"terms expiring", [ma](TPartnerSzuro& s) {
             // Partner 2's terms run out in 10 days, inside the 30-day window; those of partner 1
             // ended 5 days ago and stay out.
             s.Aszf = true; s.AszfMod = TPartnerSzuro::aszfLejar; s.AszfTol = ma; s.AszfIg = ma.addDays(30); }, {"2"}},
        {"revenue", [](TPartnerSzuro& s) { s.Arbevetel = true; s.ArbevetelTol = 1; s.ArbevetelIg = 1000000; }, {"1"}},
        {"head count", [](TPartnerSzuro& s) { s.Letszam = true; s.LetszamTol = 100; s.LetszamIg = 300; }, {"2"}},
        {"two filters together", [](TPartnerSzuro& s) { s.Tipus = true; s.TipusKod = 31; s.Nev = true; s.NevSzoveg = "kis"; },
         {"1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nev);
        TPartnerSzuro s;
        c.beallit(s);
        EXPECT_EQ(Lista(s), c.kodok);
    }
}

TEST_F(TipKeresTest, InvoicedSumNeverCountsStornoInvoices)
{
    TPartnerSzuro s;
    // This switch adds the szamlazott column for the period and does not narrow the list. Of
    // partner 1's invoices only the 1000 counts: 500 is a storno, 300 was stornoed and 7000 is 200
    // days old.
    s.Kiszamlazott = true;
    s.SzamlaTol = QDate::currentDate().addDays(-30);
    s.SzamlaIg = QDate::currentDate();
    const TipKeres::TParameteresSQL q = TipKeres::ListaSQL(s);
    std::unique_ptr<TTervixQuery> l(CreateTervixQuery(nullptr, q.SQL));
    q.Kotes(l.get());
    l->Open();
    QStringList sorok;
    for (; !l->Eof(); l->Next()) {
        TField* sum = l->FieldByName("szamlazott");
        // Null is kept apart from zero: "6=" means that no invoice was counted. QString::number
        // gives six significant digits by default, so larger test amounts would need an explicit
        // precision.
        sorok << l->FieldByName("code")->AsString() + "=" + (sum->IsNull() ? QString() : QString::number(sum->AsFloat()));
    }
    EXPECT_EQ(sorok, (QStringList{"6=", "7=", "3=", "1=1000", "5=", "2=250.5", "4="}))
        << "the storno, the stornoed and the out-of-period invoice left out; partners without invoices stay";
}

TEST_F(TipKeresTest, StartShowsTheInvoicedColumnOnlyWhenTicked)
{
    TTipKeresForm f;
    // The handlers are called directly on a form that is never shown. The column's visibility is
    // checked after each run, since it has to follow the tick both ways: shown on the second run,
    // hidden again on the third.
    f.StartClick();
    EXPECT_EQ(f.qLista->RecordCount(), 7);
    EXPECT_FALSE(f.colSzamlazott->Visible());
    f.cbKiszamlazott->setChecked(true);
    f.StartClick();
    EXPECT_TRUE(f.colSzamlazott->Visible());
    f.cbKiszamlazott->setChecked(false);
    f.cbNev->setChecked(true);
    f.edNev->setText("kis");
    f.StartClick();
    EXPECT_EQ(f.qLista->RecordCount(), 2);
    EXPECT_FALSE(f.colSzamlazott->Visible());
    f.TorlesClick();
    EXPECT_FALSE(f.cbNev->isChecked());

    // The custom-field filter restricts the codes.
    tvxtest::EgyeniMezoSzures(f.btnEgyeniMezo, {1, 3, 4});
    // The codes handed over and the country filter apply together: of 1, 3 and 4 only 3 passes.
    f.cbOrszagTipus->setChecked(true);
    f.StartClick();
    EXPECT_EQ(Kodok(f.qLista), (QStringList{"3"}));
}

// The list exported as HTML in windows-1250, byte for byte.
TEST_F(TipKeresTest, HtmlExportMatchesTheGoldenFile)
{
    // Replaces the recording times with fixed ones, code 3 becoming 2026-03-03 08:15. Rows seeded
    // from current_date would otherwise make the export differ from day to day. The pattern works
    // for one-digit codes only.
    Db().Exec(QStringLiteral("update partner set rogzitve = ('2026-03-0' || code || ' 08:15')::timestamp"));
    TTipKeresForm f;
    f.cbTipus->setChecked(true);
    // findText returns -1 for a label that is not in the box, which would leave nothing selected.
    // The label has to match the dictionary row with code 31.
    f.cmbTipus->setCurrentIndex(f.cmbTipus->findText("Viszonteladó"));
    QTemporaryDir dir;
    const QString fajl = dir.filePath("partnerek.html");
    TDialogScript script;
    script.ExpectFile(TDialogKind::SaveFile, QStringLiteral("Exportálás"), fajl);
    // No StartClick comes before this, so the export has to fetch the rows itself.
    f.ExportClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    QFile in(fajl);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll();
    // Checks the encoding independently of the golden file, so a golden file renewed from wrongly
    // encoded output would not hide the error.
    EXPECT_TRUE(bytes.contains(codepage::EncodeAnsi(QStringLiteral("Kiss és Társa Kft."))));
    tvxtest::ExpectGolden(QStringLiteral("tests/partners/golden/partner_lekerdezes.html"), bytes);
}

TEST_F(TipKeresTest, ContactExportsListLivePartnersOncePerContact)
{
    QStringList sorok;
    int futas = 0;
    TDialogScript s;
    // Queues the answer to one result window, so it has to be called before each export. The rows
    // are read while the window is open and are appended to sorok, which must therefore be cleared
    // between runs.
    const auto eredmeny = [&] {
        s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [&](TForm* w) {
            ++futas;
            TDataSet* q = static_cast<TTervixSQLFuttatasForm*>(w)->SQLSource->DataSet();
            for (q->First(); !q->Eof(); q->Next())
                sorok << q->FieldByName("code")->AsString() + ":" + q->FieldByName("nev")->AsString() + ":" +
                             q->FieldByName("szerepkor")->AsString();
            return TModalResult(mrCancel);
        });
    };
    TTipKeresForm f;
    eredmeny();
    // The argument 1 asks for the full list, 0 for the filtered one. A partner without contacts
    // still gets one row with empty contact fields, and a contact without a role keeps its row.
    f.ExportNevekkelClick(1);
    EXPECT_EQ(futas, 1);
    EXPECT_EQ(sorok, (QStringList{"6::", "7::", "3::", "1:Kiss Péter:Beszerző", "1:Kiss Pál:", "2::", "4::"}))
        << "the deleted partner and its contact left out";
    // With the filters: only the ticked ones apply.
    sorok.clear();
    f.cbNev->setChecked(true);
    f.edNev->setText("kis");
    // Anywhere in the name, "kis" finds 1, 5 and 2. The deleted 5 drops out, and partner 1 appears
    // twice for its two contacts.
    f.cbBarhol->setChecked(true);
    eredmeny();
    f.ExportNevekkelClick(0);
    EXPECT_EQ(sorok, (QStringList{"1:Kiss Péter:Beszerző", "1:Kiss Pál:", "2::"}));
    sorok.clear();
    eredmeny();
    // The name filter is still ticked here. Seven rows are the six live partners plus the second
    // contact of partner 1.
    f.ExportNevekkelClick(1);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(sorok.size(), 7) << "the full list ignores the filters";
}

TEST_F(TipKeresTest, FullExportHasEveryColumnOfTheLivePartners)
{
    Db().Exec(QStringLiteral("update partner set engedely = 2, fizmod = 2 where code = 1"));
    QStringList kodok;
    bool oszlop = false;
    QString engedely, fizmod;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [&](TForm* w) {
        TDataSet* q = static_cast<TTervixSQLFuttatasForm*>(w)->SQLSource->DataSet();
        // FindField is used as a yes-or-no test, so a missing column shows up as a failed
        // expectation after the window has closed.
        oszlop = q->FindField("aszflejar") && q->FindField("kapcsolattartonev") && q->FindField("fizmodnev");
        for (q->First(); !q->Eof(); q->Next())
            kodok << q->FieldByName("code")->AsString();
        // The loop has left the cursor at the end, so partner 1, the row given the two codes
        // above, has to be found again before its names are read.
        q->Locate("code", 1);
        engedely = q->FieldByName("engedelynev")->AsString();
        fizmod = q->FieldByName("fizmodnev")->AsString();
        return TModalResult(mrCancel);
    });
    TTipKeresForm f;
    f.TeljesExportClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(oszlop);
    EXPECT_EQ(kodok, (QStringList{"6", "7", "3", "1", "2", "4"}));
    EXPECT_EQ(engedely, "Táska") << "the permission category by name";
    EXPECT_EQ(fizmod, "Átutalás");
}

// The listed codes go into the temporary table as one array parameter.
TEST_F(TipKeresTest, ListedCodesIntoATemporaryTable)
{
    // Code 5 is deleted and 99 does not exist, so two of the four codes remain. A PostgreSQL
    // temporary table is visible only to the session that made it, so the query below must run on
    // the same connection.
    const QString tabla = TipKeres::KodokTemporalisTablaba({1, 5, 3, 99});
    QVariant db;
    TervixQuery::GetSQLValue(QStringLiteral("select string_agg(code::text, ',' order by code) from ") + tabla, QString(),
                             db);
    EXPECT_EQ(db.toString(), "1,3") << "live partners of the codes only";
    // The table would otherwise last until the session ends, so whoever asked for it drops it.
    TervixQuery::DropTable(tabla, true);
    EXPECT_FALSE(TervixQuery::TableExists(tabla));

    TTipKeresForm f;
    f.cbNev->setChecked(true);
    // A name that matches no partner: the export must answer with the message and open no window.
    f.edNev->setText("nincs ilyen");
    TDialogScript script;
    script.Expect(QStringLiteral("Nincs lekérdezett adat!"), QStringLiteral("OK"));
    f.ExportEgyeniMezokkelClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

// The listed partners' custom fields: the temporary table of their codes
// is gone when the window closes.
TEST_F(TipKeresTest, CustomFieldExportLeavesNoTemporaryTable)
{
    // pg_tables also lists the temporary tables of other sessions, so the test compares with the
    // count taken beforehand and does not expect zero.
    const QString temp = QStringLiteral("select count(*) from pg_tables where schemaname like 'pg_temp%'");
    QVariant elotte;
    TervixQuery::GetSQLValue(temp, QString(), elotte);
    TTipKeresForm f;
    f.cbNev->setChecked(true);
    f.edNev->setText("kis");
    QVariant kozben;
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), [&](TForm* form) {
        // Counted while the window is open, when the table of codes must exist: one more than
        // before. After the window closes the count must be back where it started.
        TervixQuery::GetSQLValue(temp, QString(), kozben);
        EXPECT_EQ(form->windowTitle(), "Lekérdezés egyéni mezőkkel");
        return mrCancel;
    });
    f.ExportEgyeniMezokkelClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    QVariant utana;
    TervixQuery::GetSQLValue(temp, QString(), utana);
    EXPECT_EQ(kozben.toInt(), elotte.toInt() + 1);
    EXPECT_EQ(utana.toInt(), elotte.toInt());
}

TEST_F(TipKeresTest, ExportsNeedRightThreeAndTheSizeFiltersTheirInstallations)
{
    for (bool jog : {false, true}) {
        SCOPED_TRACE(jog);
        TervixJogok::FelhasznaloJogai() = jog ? QList<int>{3} : QList<int>{};
        TDialogScript script;
        // Starts as the opposite of the expected value, so the check below fails if the form never
        // opens and the callback never runs.
        bool export_ = !jog;
        script.ExpectForm(QStringLiteral("TTipKeresForm"), [&](TForm* form) {
            export_ = static_cast<TTipKeresForm*>(form)->btnExportNevekkel->isEnabled();
            return mrCancel;
        });
        // Cancelling the form gives -1, which a caller can tell apart from a partner's code.
        EXPECT_EQ(TipKeres::PartnerLekerdezes(nullptr), -1);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(export_, jog);
    }
    // The launcher can keep its form after a run, so it is released before the next part builds
    // forms of its own.
    TipKeres::PartnerLekerdezesFelszabaditas();
    for (int kod : {331, 7}) {
        // The value is set before the form is built, because the visibility is checked straight
        // after construction. isVisibleTo is needed since the form itself is never shown, and
        // isVisible would be false for all its controls.
        TervixCommonTools::Nyomda.kod = kod;
        TTipKeresForm f;
        EXPECT_EQ(f.cbArbevetel->isVisibleTo(&f), kod == 331);
        EXPECT_FALSE(f.btnVovidev->isVisibleTo(&f));
    }
    TervixCommonTools::Nyomda.kod = 111;
    TTipKeresForm f;
    EXPECT_TRUE(f.btnVovidev->isVisibleTo(&f));
    EXPECT_EQ(f.cmbKapcsolattarto->currentData().toInt(), 901) << "preset to the logged-on user";
}

TEST_F(TipKeresTest, NestedCallGetsAFreshFormAndTheOuterKeepsItsOwn)
{
    TDialogScript script;
    int belso = 0;
    // A QPointer turns null if the form is destroyed, so the comparisons further down never use a
    // dangling pointer.
    QPointer<TTipKeresForm> kulsoForm;
    // Both expectations are queued before the launcher runs. The first answers the outer form, and
    // the second answers the one opened from inside the first callback.
    script.ExpectForm(QStringLiteral("TTipKeresForm"), [&](TForm* form) {
        auto* kulso = static_cast<TTipKeresForm*>(form);
        kulsoForm = kulso;
        kulso->StartClick();
        // OK returns the code of the current row, so this choice must survive the nested call for
        // the outer result to be 2.
        kulso->qLista->Locate("code", 2);
        belso = TipKeres::PartnerLekerdezes(kulso);
        // The nested form narrowed its own list to one partner; the outer list must still hold its
        // seven rows.
        EXPECT_EQ(kulso->qLista->RecordCount(), 7);
        return mrOk;
    });
    script.ExpectForm(QStringLiteral("TTipKeresForm"), [&](TForm* form) {
        auto* f = static_cast<TTipKeresForm*>(form);
        EXPECT_NE(f, kulsoForm.data());
        EXPECT_FALSE(f->qLista->Active()) << "empty results";
        f->cbTervixID->setChecked(true);
        f->seTervixID->setValue(3);
        f->StartClick();
        return mrOk;
    });
    EXPECT_EQ(TipKeres::PartnerLekerdezes(nullptr), 2);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(belso, 3);
    // The nested form must not have replaced the outer one as the shared form. It is then released
    // so that later tests do not inherit it.
    EXPECT_EQ(TipKeres::KozosForm(), kulsoForm.data()) << "the run's form stays";
    TipKeres::PartnerLekerdezesFelszabaditas();
}

}  // namespace

}  // namespace test_tipkeres
