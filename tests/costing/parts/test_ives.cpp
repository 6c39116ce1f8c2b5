// The part-editor presenter and the sheet-fed editor on the test server,
// with the sheet-offset part of the engine's golden job: the OK-check
// tables, a save whose costed columns equal an engine run on the same
// part, new parts, the lock of a closed calculation; the part split, the
// booklet cost lines, the job attribute checks and files, the cover
// copies check and the window offscreen.
#include "costing/parts/tagszerkesztoalap.h"

#include "costing/editor/checktag.h"
#include "costing/editor/munka.h"
#include "costing/editor/setblpap.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/parts/booklet.h"
#include "costing/parts/dmvjb.h"
#include "costing/parts/ivestag.h"
#include "costing/parts/tagbont.h"
#include "costing/parts/tagszerkesztoinit.h"
#include "framework/nyomdaprofil.h"
#include "ui/guidatamodule.h"

#include "costing/engine/gyekdatamodule.h"
#include "costing/engine/kalkulacioinit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "tests/costing/engine/kalkdbsuite.h"
#include "tests/costing/parts/ivessuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_ives {

namespace {

using TervixCommonTools::Nyomda;
using namespace TagSzerkeszto;
using ivesteszt::IvesSzerkeszto;

// Edits a part, saves it through Mentes and keeps the resulting cost columns as text, then wipes
// the stored columns and lets the engine cost the whole calculation. Both texts must be equal, so
// the editor's own costing cannot drift away from the engine's.
TEST_F(IvesSzerkeszto, SaveCostsThePartAsAnEngineRunDoesAndKeepsItsEdits)
{
    TTagSzerkesztoAlap p(Leiras());
    p.TagBetoltes(95001);
    ASSERT_EQ(p.Tag()->State(), dsEdit);
    p.Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(32);
    const TMentesEredmeny e = p.Mentes(false);
    ASSERT_TRUE(e.Mentve) << e.Hibak.join(u'\n').toStdString();
    EXPECT_TRUE(e.Kalkulalva);
    // A save does not end the edit: the dataset has to be back in dsEdit so that the window can go
    // on changing the same row. Bezaras is what ends it.
    EXPECT_EQ(p.Tag()->State(), dsEdit);
    // Taken before the columns are cleared below, because the engine run overwrites the same row.
    // The clearing matters too: without it, an engine run that wrote nothing would leave the
    // editor's figures in place and the comparison would still pass.
    const QString mentve = Oszlopok(95001);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select oldal from tag where kod=95001")), QStringLiteral("32"));

    // The same part costed by the engine from cleared columns.
    Db().Exec(QStringLiteral("update tag set elokeszit=0, nyomas=0, anyag=0, niv=0, biv=0 where kod=95001"));
    ASSERT_TRUE(Szamol(9500).Sikeres());
    EXPECT_EQ(Oszlopok(95001), mentve);
    // Guards the comparison above against an empty success: if both runs produced zeros the texts
    // would be equal as well, so the first costed column must differ from 0.
    EXPECT_NE(mentve.section(u'|', 0, 0), QStringLiteral("0"));
    p.Bezaras();
    // Mentes really stored 32 pages, so the fixture part gets its 16 pages back and is costed
    // again. The window test further down reads 16 pages and figures derived from them from this
    // row.
    Db().Exec(QStringLiteral("update tag set oldal=16 where kod=95001"));
    ASSERT_TRUE(Szamol(9500).Sikeres());
}

// Saving and costing are two separate outcomes. With a machine that does not exist the edited
// fields are stored (Mentve), the costing is reported as not done (Kalkulalva false) with its
// reason in Hibak, and the cost columns keep the values they had before.
TEST_F(IvesSzerkeszto, AFailingCostingKeepsTheEditsAndReportsWhy)
{
    TTagSzerkesztoAlap p(Leiras());
    p.TagBetoltes(95001);
    // Read before Mentes, as the reference for the check that a broken costing run leaves no
    // half-written cost columns behind.
    const QString elotte = Oszlopok(95001);
    p.Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(24);
    p.Tag()->FieldByName(QStringLiteral("gep"))->SetAsInteger(999);   // no such machine: the costing fails
    const TMentesEredmeny e = p.Mentes(false);
    EXPECT_TRUE(e.Mentve);
    EXPECT_FALSE(e.Kalkulalva);
    ASSERT_FALSE(e.Hibak.isEmpty());
    EXPECT_TRUE(e.Hibak.join(u' ').contains(QStringLiteral("gép"))) << e.Hibak.join(u' ').toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', oldal, gep) from tag where kod=95001")),
              QStringLiteral("24|999"));
    EXPECT_EQ(Oszlopok(95001), elotte);   // nothing of the failed run stays
    p.Bezaras();
    // Only the two edited fields go back. No new costing follows, since the check above has shown
    // that the cost columns did not change.
    Db().Exec(QStringLiteral("update tag set oldal=16, gep=11 where kod=95001"));
}

// Runs the OK check table of the test description. A plain message such as the missing page count
// ends the checks, so the question about db is not asked in the first row although its db is 5; a
// question lets the checks go on only when it is answered "Igen".
TEST_F(IvesSzerkeszto, OkChecksShowTheirExactTextsAndStopWhereTheTableSays)
{
    struct Eset {
        int oldal, db;
        bool igen;
        bool rendben;
        QStringList uzenetek;
    } esetek[] = {
        {0, 5, true, false, {QStringLiteral("Nem adott meg terjedelmet!")}},   // stops: no question
        {16, 5, true, true, {QStringLiteral("Több darab?")}},
        {16, 5, false, false, {QStringLiteral("Több darab?")}},
        {16, 1, true, true, {}},
    };
    TTagSzerkesztoAlap p(Leiras());
    for (const Eset& c : esetek) {
        // The number names the failing row: 0 pages with db 5 gives 5, 16 with 5 gives 165, 16
        // with 1 gives 161. The two rows that differ only in the answer share 165.
        SCOPED_TRACE(c.oldal * 10 + c.db);
        p.TagBetoltes(95001);
        p.Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(c.oldal);
        p.Tag()->FieldByName(QStringLiteral("db"))->SetAsInteger(c.db);
        // The script is filled before OkEllenorzes, which opens the dialogs. The button follows
        // from the text: one that ends in a question mark is answered with "Igen" or "Nem" from
        // the row, any other with "OK".
        TDialogScript script;
        for (const QString& u : c.uzenetek)
            script.Expect(u, u.endsWith(u'?') ? (c.igen ? QStringLiteral("Igen") : QStringLiteral("Nem"))
                                              : QStringLiteral("OK"));
        const TOkEredmeny e = p.OkEllenorzes();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(e.Rendben, c.rendben);
        EXPECT_EQ(e.Uzenetek, c.uzenetek);
        // The edits were not passed to Mentes, so each row starts again from the stored part and
        // the test needs no restoring update at its end.
        p.Bezaras();
    }
}

// Follows a new part through three endings: the material picker is cancelled, the window is
// accepted, the window is cancelled. Only the accepted one may leave a row in tag.
TEST_F(IvesSzerkeszto, NewPartTakesTheDefaultMachineAndACancelledPickerLeavesNothing)
{
    TTervixQuery* munka = CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9500"));
    munka->Open();
    TTagSzerkesztoLeiras l = Leiras();
    bool valaszt = false;
    // The picker writes papirnev before it answers, so a cancel has to undo a part that has
    // already been touched. valaszt is captured by reference: setting it to true later also
    // changes the answer of the description already handed to p.
    l.AnyagValasztas = [&](TTagSzerkesztoAlap& p, int) {
        p.Tag()->FieldByName(QStringLiteral("papirnev"))->SetAsString(QStringLiteral("Ofszet 80"));
        return valaszt ? TValasztasEredmeny::OK : TValasztasEredmeny::Megsem;
    };
    TTagSzerkesztoAlap p(l);
    p.SetMunka(munka);
    const QString elotte = Db().QueryValue(QStringLiteral("select count(*) from tag"));
    // The picker answers Megsem here, so creation reports false and the number of parts must be
    // what it was before the call.
    EXPECT_FALSE(p.UjTagLetrehozas(1));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag")), elotte);

    valaszt = true;
    // Stands in for the window: returning true is the user's OK, returning false the cancel. UjTag
    // gives back the new part's key in the first case and -1 in the second.
    p.Megjelenites = [](TTagSzerkesztoAlap&) { return true; };
    const int kod = p.UjTag();
    ASSERT_GT(kod, 0);
    // Machine 12 is the default chosen for a new part; the fixture's own part uses 11, so the
    // value cannot have been copied from there. The paper name shows that the picker's edit
    // reached the stored row.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', munka, techkod, gep, papirnev, meretx) from tag "
                                             "where kod=%1")
                                  .arg(kod)),
              QStringLiteral("9500|1|12|Ofszet 80|210"));

    // "Mégsem" on a new part deletes it.
    p.Megjelenites = [](TTagSzerkesztoAlap&) { return false; };
    EXPECT_EQ(p.UjTag(), -1);
    // One more than at the start, not the same: the part accepted above is still stored, and just
    // the cancelled second one is gone.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag")).toInt(), elotte.toInt() + 1);
    Db().Exec(QStringLiteral("delete from tag where kod=%1").arg(kod));
    delete munka;
}

// MunkaLezart combines two columns: lezart locks, except when taska holds a real job bag number.
// Both null and -1 count as no job bag, so of the closed rows only the one with taska 5 stays
// open.
TEST_F(IvesSzerkeszto, AClosedCalculationLocksUnlessItBelongsToAJobBag)
{
    struct Eset {
        const char* lezart;
        const char* taska;
        bool zarva;
    } esetek[] = {{"false", "null", false}, {"true", "null", true}, {"true", "-1", true}, {"true", "5", false}};
    for (const Eset& c : esetek) {
        SCOPED_TRACE(std::string(c.lezart) + c.taska);
        // The calculation row is made of literals, so no table data is needed. The casts matter:
        // they give the columns their boolean and integer types even when the value is null.
        std::unique_ptr<TTervixQuery> m(CreateTervixQuery(
            nullptr, QStringLiteral("select %1::boolean as lezart, %2::integer as taska")
                         .arg(QLatin1String(c.lezart), QLatin1String(c.taska))));
        m->Open();
        EXPECT_EQ(TTagSzerkesztoAlap::MunkaLezart(m.get()), c.zarva);
    }
}

// The sheet-fed description brings its own lock rule in place of the general one. Among these rows
// a closed calculation is locked when ajanlat is 5, while the values 0, -1 and -2 leave it open
// even though lezart is true.
TEST_F(IvesSzerkeszto, TheSheetFedEditorLocksOnlyAClosedQuotesCalculation)
{
    struct Eset {
        const char* nev;
        const char* ajanlat;
        const char* taska;
        const char* lezart;
        bool zarva;
    } esetek[] = {{"closed quote", "5", "0", "true", true},
                  {"open quote", "5", "0", "false", false},
                  {"closed template", "-2", "0", "true", false},
                  {"closed automatic costing", "0", "0", "true", false},
                  {"closed job-bag calculation", "-1", "7", "true", false}};
    // No part is loaded: Zarolando decides from the calculation row it is given, so one const
    // editor serves the whole table.
    const TTagSzerkesztoAlap p(IvesTag::Leiras(1, TNyomdaProfil::Aktualis()));
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.nev);
        std::unique_ptr<TTervixQuery> m(CreateTervixQuery(
            nullptr, QStringLiteral("select %1::integer as ajanlat, %2::integer as taska, %3::boolean as lezart")
                         .arg(QLatin1String(c.ajanlat), QLatin1String(c.taska), QLatin1String(c.lezart))));
        m->Open();
        EXPECT_EQ(p.Zarolando(m.get()), c.zarva);
    }
}

// EditTag logs its end on every call, but its start only when it really edits. The first call
// below asks for technology 15, which this editor does not handle, and so leaves an end line
// alone; the second adds a start and an end, three lines in total.
TEST_F(IvesSzerkeszto, AnEditLogsItsStartAndEveryCallItsEnd)
{
    TTagSzerkesztoAlap p(IvesTag::Leiras(1, TNyomdaProfil::Aktualis()));
    p.Megjelenites = [](TTagSzerkesztoAlap&) { return true; };
    TervixNaplo::NaploPufferbeIs(true, true);
    p.EditTag(95001, 15);
    p.EditTag(95001, 1);
    const QStringList naplo = TervixNaplo::NaploMemoriaLista();
    TervixNaplo::NaploPufferbeIs(false, true);
    // Each matching line is cut from the marker text onwards, so whatever the log puts in front of
    // it does not take part in the comparison.
    QStringList sajat;
    for (const QString& sor : naplo)
        if (sor.contains(QStringLiteral("Íves tag módosítás")))
            sajat << sor.mid(sor.indexOf(QStringLiteral("Íves tag módosítás")));
    EXPECT_EQ(sajat, (QStringList{"Íves tag módosítás vége.", "Íves tag módosítás kezdete.",
                                  "Íves tag módosítás vége."}));
}

// A call with a foreign technology code must return false without showing the window, so that
// several editors can be offered the same part and just one reacts. megjelent proves this: after
// two calls the window was shown once.
TEST_F(IvesSzerkeszto, EditActsOnlyOnItsOwnTechnology)
{
    TTagSzerkesztoAlap p(Leiras());
    int megjelent = 0;
    p.Megjelenites = [&](TTagSzerkesztoAlap& sz) {
        ++megjelent;
        sz.Tag()->FieldByName(QStringLiteral("megj"))->SetAsString(QStringLiteral("szerkesztve"));
        return true;
    };
    EXPECT_FALSE(p.EditTag(95001, 15));
    EXPECT_TRUE(p.EditTag(95001, 1));
    EXPECT_EQ(megjelent, 1);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select megj from tag where kod=95001")), QStringLiteral("szerkesztve"));
    // A finished edit closes the part's dataset, so no row stays open or in edit between two
    // calls.
    EXPECT_FALSE(p.Tag()->Active());
}


// ---- the sheet-fed editor's OK checks

// The job attribute rows of job bag 77 from "name=value;...".
void Specifikacio(const char* Sorok)
{
    // The whole table is emptied first, so the given text is the complete set of attributes
    // afterwards and an empty text means a job bag without any.
    TervixQuery::ExecSQLText(QStringLiteral("delete from lsspecs"));
    int id = 1;
    // Splits at the semicolons and then at the first equals sign. "Paper=Ofszet 80;Ink PMS#1=485
    // C" gives row 1 with Paper and "Ofszet 80", and row 2 with "Ink PMS#1" and "485 C". A value
    // of blanks is kept as it is, which one row of the check table below relies on.
    for (const QString& sor : QString::fromUtf8(Sorok).split(u';', Qt::SkipEmptyParts))
        TervixQuery::ExecSQLParams(
            QStringLiteral("insert into lsspecs (id, taska, attributename, attributevalue) values (:id, 77, :n, :v)"),
            {QStringLiteral("id"), QStringLiteral("n"), QStringLiteral("v")},
            {id++, sor.section(u'=', 0, 0), sor.section(u'=', 1)});
}

// A calculation row of job bag 77 for the job attribute checks.
std::unique_ptr<TTervixQuery> SpecMunka()
{
    // A one-row calculation without a table behind it. taska 77 is what links it to the rows
    // written by Specifikacio. The caller owns the query and must keep it alive as long as an
    // editor holds the pointer through SetMunka.
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select 9500 as kod, 77 as taska, 10000 as pld")));
    m->Open();
    return m;
}

// The attribute questions depend on the profile number: 100 asks none, 238 and 240 compare the
// part with the job attributes. The questions come in a fixed order, PMS first and then paper, and
// a "Nem" ends the checks.
TEST_F(IvesSzerkeszto, SheetFedOkChecksWithTheJobAttributes)
{
    const QString PMS = QStringLiteral("A PMS beállítás nem egyezik a specifikációval. Folytatja?");
    const QString Papir = QStringLiteral("A papír név nem szerepel a specifikációban. Folytatja?");
    struct Eset {
        const char* nev;
        int nyomda;
        int oldal, maxoldal;
        bool pms;
        const char* spec;   // rows of job bag 77: name=value;...
        std::vector<std::pair<QString, QString>> parbeszed;   // text, answer
        bool rendben;
    };
    // The PMS question appears when the part's pms flag disagrees with the attributes: flag set
    // and no PMS row asks, flag set with "485 C" does not. A blank PMS value counts as no PMS, so
    // it agrees with a cleared flag. The paper name is compared with its case, so "ofszet 80" does
    // not match "Ofszet 80".
    const Eset esetek[] = {
        {"no pages", 100, 0, 8, false, "", {{QStringLiteral("Nem adott meg terjedelmet!"), QStringLiteral("OK")}}, false},
        {"no imposition", 100, 16, 0, false, "", {{QStringLiteral("Nem adott meg kilövést!"), QStringLiteral("OK")}}, false},
        {"elsewhere no job attributes", 100, 16, 8, true, "", {}, true},
        {"no job attributes asks the paper", 238, 16, 8, false, "", {{Papir, QStringLiteral("Igen")}}, true},
        {"paper answered no", 240, 16, 8, false, "", {{Papir, QStringLiteral("Nem")}}, false},
        {"PMS set, no job attributes", 238, 16, 8, true, "", {{PMS, QStringLiteral("Igen")}, {Papir, QStringLiteral("Igen")}}, true},
        {"PMS no skips the paper question", 238, 16, 8, true, "", {{PMS, QStringLiteral("Nem")}}, false},
        {"job attributes match", 238, 16, 8, true, "Paper=Ofszet 80;Ink PMS#1=485 C", {}, true},
        {"blank PMS value asks for none", 238, 16, 8, false, "Paper=Ofszet 80;Ink PMS#1=  ", {}, true},
        {"paper only with a different case", 238, 16, 8, false, "Paper=ofszet 80", {{Papir, QStringLiteral("Igen")}}, true},
    };
    const auto munka = SpecMunka();
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.nev);
        // Has to be set before the editor is built, because the description takes the current
        // profile at that moment. A new editor is therefore made for each row.
        Nyomda.kod = c.nyomda;
        Specifikacio(c.spec);
        TTagSzerkesztoAlap p(IvesTag::Leiras(1, TNyomdaProfil::Aktualis()));
        p.SetMunka(munka.get());
        p.TagBetoltes(95001);
        p.Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(c.oldal);
        p.Tag()->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(c.maxoldal);
        p.Tag()->FieldByName(QStringLiteral("pms"))->SetAsBoolean(c.pms);
        p.Tag()->FieldByName(QStringLiteral("papirnev"))->SetAsString(QStringLiteral("Ofszet 80"));
        TDialogScript script;
        for (const auto& [szoveg, gomb] : c.parbeszed)
            script.Expect(szoveg, gomb, TDialogScript::Exact);
        EXPECT_EQ(p.OkEllenorzes().Rendben, c.rendben);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        p.Bezaras();
    }
    // Nyomda is global state; the other tests expect the profile 100 again.
    Nyomda.kod = 100;
    Db().Exec(QStringLiteral("delete from lsspecs"));
}

// Counts how often the plausibility check is reached. It runs after the template question, so an
// answer of "Nem" must stop the OK checks before the counter moves.
TEST_F(IvesSzerkeszto, ATemplateDifferenceAsksToCloseAndNoSkipsThePlausibilityCheck)
{
    int ellenorzes = 0;
    // The hook is global and captures a local counter by reference. It has to be cleared before
    // the test ends, otherwise a later OK check would write to a variable that no longer exists.
    IvesTag::TagEllenorzesProc = [&](TTagSzerkesztoAlap&) { ++ellenorzes; };
    TTagSzerkesztoAlap p(IvesTag::Leiras(1, TNyomdaProfil::Aktualis()));
    p.TagBetoltes(95001);
    EXPECT_TRUE(p.OkEllenorzes().Rendben) << "no template, no difference";
    EXPECT_EQ(ellenorzes, 1);

    // A template that matches the part in everything but its sizes.
    const QString sablon = Db().QueryValue(QStringLiteral(
        "insert into montirvazlat (nev, oldal, kiloves, sw, dupla, meretxtol, meretxig, meretytol, meretyig, vagottx, "
        "vagotty) select 'Próbavázlat', maxoldal, kiloves, sw, dupla, meretx + 1, meretx + 1, merety, merety, vagottx, "
        "vagotty from tag where kod=95001 returning montirvazlatkod"));
    p.Tag()->Edit();
    p.Tag()->FieldByName(QStringLiteral("montirvazlatkod"))->SetAsInteger(sablon.toInt());
    for (const char* valasz : {"Igen", "Nem"}) {
        TDialogScript script;
        script.Expect(QStringLiteral("Próbavázlat - méret\n\nBezárja az ablakot?"), QLatin1String(valasz));
        EXPECT_EQ(p.OkEllenorzes().Rendben, QLatin1String(valasz) == QLatin1String("Igen"));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // One run without a template plus one after "Igen" makes 2; a third would mean that "Nem" did
    // not end the checks.
    EXPECT_EQ(ellenorzes, 2);   // not after "Nem"
    p.Bezaras();
    IvesTag::TagEllenorzesProc = nullptr;
    Db().Exec(QStringLiteral("delete from montirvazlat"));
}

// The same Leiras function describes both editors, and only the technology code given to it tells
// them apart. A part made by the box editor must be stored as 15, be refused by the sheet-fed
// editor and still be 15 after an edit in its own.
TEST_F(IvesSzerkeszto, ABoxPartStaysTechnology15AndOpensInTheBoxEditorOnly)
{
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9500")));
    munka->Open();
    TTagSzerkesztoLeiras l = IvesTag::Leiras(15, TNyomdaProfil::Aktualis());
    // Replaces the material picker with an immediate OK, so that creating the part opens no
    // dialog.
    l.AnyagValasztas = [](TTagSzerkesztoAlap&, int) { return TValasztasEredmeny::OK; };
    TTagSzerkesztoAlap doboz(l), ives(IvesTag::Leiras(1, TNyomdaProfil::Aktualis()));
    doboz.SetMunka(munka.get());
    doboz.Megjelenites = [](TTagSzerkesztoAlap&) { return true; };
    const int kod = doboz.UjTag();
    ASSERT_GT(kod, 0);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select techkod from tag where kod=%1").arg(kod)), QStringLiteral("15"));
    EXPECT_FALSE(ives.EditTag(kod, 15));
    EXPECT_TRUE(doboz.EditTag(kod, 15));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select techkod from tag where kod=%1").arg(kod)), QStringLiteral("15"));
    Db().Exec(QStringLiteral("delete from tag where kod=%1").arg(kod));
}

// Calls the rule functions directly on the loaded dataset with explicit profiles, so the global
// profile needs no switching here.
TEST_F(IvesSzerkeszto, TurningAndMachineRules)
{
    TTagSzerkesztoAlap p(IvesTag::Leiras(1, TNyomdaProfil::Aktualis()));
    p.TagBetoltes(95001);
    TDataSet* t = p.Tag();
    const TNyomdaProfil itt(100, {});
    // The order makes sf change at every step: true for 2, false for 0, true again for 1. A rule
    // that failed to write the field would be caught at the next step.
    for (int i : {2, 0, 1}) {
        IvesTag::ForgatasValtozas(t, i, true, itt);
        EXPECT_EQ(t->FieldByName(QStringLiteral("sf"))->AsBoolean(), i != 0) << i;
        EXPECT_EQ(t->FieldByName(QStringLiteral("kiloves"))->AsInteger(), i);
    }
    // 129: sw follows the machine unless the part turns on its own form.
    IvesTag::ForgatasValtozas(t, 0, true, TNyomdaProfil(129, {}));
    EXPECT_TRUE(t->FieldByName(QStringLiteral("sw"))->AsBoolean());
    IvesTag::ForgatasValtozas(t, 1, true, TNyomdaProfil(129, {}));
    EXPECT_FALSE(t->FieldByName(QStringLiteral("sw"))->AsBoolean());

    // An existing part keeps its sw on a machine without one; the margins follow the machine.
    t->FieldByName(QStringLiteral("sw"))->SetAsBoolean(true);
    // sw is set to true just before, so the check shows that changing the machine of an existing
    // part does not clear it.
    IvesTag::GepValtozas(t, true, false, itt);
    EXPECT_TRUE(t->FieldByName(QStringLiteral("sw"))->AsBoolean());
    EXPECT_EQ(t->FieldByName(QStringLiteral("nezj"))->AsInteger(), -1);
    EXPECT_EQ(t->FieldByName(QStringLiteral("nezl"))->AsInteger(), -1);
    // For profile 100 the position in the list is the value that ForgatasValtozas stored in
    // kiloves above: 0 Schön-wieder, 1 Beforgatás, 2 Buktatás. The 238 list has a row of dashes at
    // position 2, which puts Buktatva at 3, so the two lists must not be swapped for one another.
    EXPECT_EQ(IvesTag::ForgatasElemek(TNyomdaProfil(238, {})).join(u','),
              QStringLiteral("Átfordítva,SF. Beforg.,- - - - - - -,Buktatva"));
    EXPECT_EQ(IvesTag::ForgatasElemek(itt).join(u','), QStringLiteral("Schön-wieder,Beforgatás,Buktatás"));
    p.Bezaras();
}

// Adds up the copies of all covers of the calculation and compares the sum with the product's
// copies. Profiles 431 and 5060 do the check, profile 100 returns an empty text for the same data.
TEST_F(IvesSzerkeszto, CoverCopiesCheckOfThe431FamilyBindsItsKeys)
{
    // Two covers with 6000 and 3000 copies make 9000 against the product's 10000, which is the
    // difference the message reports.
    Db().Exec(QStringLiteral("insert into tag (kod, munka, tipus, techkod, gep, db, fixpld) values "
                             "(95201, 9500, 3, 1, 11, 6000, true), (95202, 9500, 3, 1, 11, 3000, true)"));
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9500")));
    m->Open();
    TTagSzerkesztoAlap p(IvesTag::Leiras(1, TNyomdaProfil::Aktualis()));
    p.TagBetoltes(95201);
    EXPECT_EQ(IvesTag::BoritoPldKulonbseg(p.Tag(), m.get(), TNyomdaProfil(100, {})), QString());
    EXPECT_EQ(IvesTag::BoritoPldKulonbseg(p.Tag(), m.get(), TNyomdaProfil(5060, {})),
              QStringLiteral("Különbség a borító pld.száma és a termék pld. száma között: \nTermék: 10000 pld\n"
                             "Borító: 9000 pld"));
    // The edit is not saved, so the database still holds 6000. The check has to take this part
    // from the dataset and the other cover from the table: 7000 + 3000 = 10000, hence no message.
    p.Tag()->FieldByName(QStringLiteral("db"))->SetAsInteger(7000);   // this part's copies as edited
    EXPECT_EQ(IvesTag::BoritoPldKulonbseg(p.Tag(), m.get(), TNyomdaProfil(431, {})), QString());
    p.Bezaras();
    Db().Exec(QStringLiteral("delete from tag where kod in (95201, 95202)"));
}

// ---- the part split

TEST_F(IvesSzerkeszto, SplitRemainders)
{
    // Maradek gives the pages that should become a part of their own. 10 on 8 leaves 2. 6 on 8
    // also leaves 2, because 4 pages fill half the form and need no split, as 4 on 8 giving 0
    // shows. A 0 does not prove that the pages fit: 3 on 8 gives 0 too, and TagBontas refuses that
    // case with a message.
    struct Eset { int oldal, maxoldal; bool dupla; int r; } esetek[] = {
        {10, 8, false, 2}, {6, 8, false, 2}, {3, 8, false, 0}, {4, 8, false, 0}, {16, 8, false, 0},
        {10, 8, true, 2}, {8, 8, false, 0}, {3, 1, true, 0},
    };
    for (const Eset& c : esetek)
        EXPECT_EQ(TagBont::Maradek(c.oldal, c.maxoldal, c.dupla), c.r) << c.oldal << "/" << c.maxoldal << " " << c.dupla;
    // Two left-over pages on an imposition of 8. The half-size offer halves the imposition, 8 / 2
    // = 4, which is where the "2/4 old." in its text comes from, while the S-W offer keeps 2/8.
    const TagBont::TAjanlat a = TagBont::Ajanlat(2, 8, 4, 0, false, 10);
    EXPECT_EQ(a.Memo, QStringLiteral("A tag egy 2 oldalas részformát tartalamaz, amit a pontos számítás miatt célszerű "
                                     "külön kezelni."));
    EXPECT_EQ(a.Valasztas[TagBont::bSW], QStringLiteral("Ugyanazzal a kilövéssel (2/8 old.) megbontja, S-W"));
    EXPECT_EQ(a.Valasztas[TagBont::bFelMeret], QStringLiteral("Fele méretű íven nyomja (2/4 old.)"));
    EXPECT_FALSE(a.HarmadikLathato);   // a roll part never gets "saját forma"
    // The two calls differ in the last argument alone. With 10 the own-form choice is not
    // available, so S-W is preselected; with 1 the own form is.
    EXPECT_EQ(TagBont::Ajanlat(2, 8, 4, 4, false, 10).Elovalasztas, TagBont::bSW);
    EXPECT_EQ(TagBont::Ajanlat(2, 8, 4, 4, false, 1).Elovalasztas, TagBont::bSajatForma);
    EXPECT_EQ(TagBont::Ajanlat(5, 8, 4, 4, true, 1).NegyedikLathato, false);
}

// Gives each split test a calculation of its own with one part of 10 pages on 8 and two cost
// lines, so that the splits do not touch the golden job. Tag is the dataset the editor would hold,
// already in edit.
class TagBontas : public IvesSzerkeszto {
protected:
    void SetUp() override
    {
        // The base fixture comes first because Db() and the tables have to be ready before the
        // inserts; TearDown goes the opposite way and calls the base last.
        IvesSzerkeszto::SetUp();
        Db().Exec(QStringLiteral(
            "insert into munka (kod, pld) values (95300, 1000);"
            "insert into tag (kod, munka, tipus, techkod, gep, oldal, maxoldal, szin1, szin2, sf, kiloves, vagottx, "
            "vagotty, vagas, mutacio) values (95301, 95300, 1, 1, 11, 10, 8, 4, 4, true, 1, 450, 320, 2, 0);"
            "insert into tagktg (kod, ktg, nev) values (95301, 1, 'Hajtogatás'), (95301, 2, 'Fűzés');"));
        // The key is a query parameter rather than fixed text, because the split moves this same
        // dataset to the newly created part.
        Tag.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=:kod"), true,
                                    QStringLiteral("kod")));
        TervixQuery::ReopenByParam(Tag.get(), QStringLiteral("kod"), 95301, true);
        Tag->Edit();
    }
    void TearDown() override
    {
        // The open dataset is released before its rows are deleted. Deleting the calculation has
        // to take the parts and cost lines with it, since SetUp inserts part 95301 anew for every
        // test.
        Tag.reset();
        Db().Exec(QStringLiteral("delete from munka where kod=95300"));
        IvesSzerkeszto::TearDown();
    }
    static QString Reszek()
    {
        // One line per part, with the names of its cost lines in id order at the end. "kod <>
        // 95301" is false for the original part and false sorts before true, so the original is
        // the first line and a split-off part follows, whatever key it got.
        return Db().QueryRows(QStringLiteral("select concat_ws('|', oldal, maxoldal, sf, kiloves, vagottx, vagotty, vagas, "
                                             "(select string_agg(nev, ',' order by id) from tagktg k where k.kod=tag.kod)) "
                                             "from tag where munka=95300 order by kod <> 95301, kod"))
            .join(u'\n');
    }
    // Answers the split dialog with a choice; -1 cancels.
    static void Valaszt(TDialogScript& Script, int Valasztas, QString* Memo = nullptr)
    {
        // The lambda runs later, when TagBontas opens the dialog, so it copies the choice and the
        // Memo pointer. The string behind Memo must therefore outlive the script run.
        Script.ExpectForm(QStringLiteral("TTagBontForm"), [=](TForm* f) {
            auto* d = qobject_cast<TTagBontForm*>(f);
            if (Memo)
                *Memo = d->mMemo->toPlainText();
            if (Valasztas < 0)
                return mrCancel;
            // The choice is used as the index, so the order of the buttons has to follow the
            // TagBont constants: unchanged, S-W, own form, half size.
            QRadioButton* r[] = {d->rbValtozatlan, d->rbSW, d->rbSajatForma, d->rbFelMeret};
            r[Valasztas]->setChecked(true);
            return mrOk;
        });
    }
    std::unique_ptr<TTervixQuery> Tag;
};

TEST_F(TagBontas, TenOnEightSplitsTwoPagesOffAndTheEditorStaysOnTheNewPart)
{
    TDialogScript script;
    QString memo;
    Valaszt(script, TagBont::bSW, &memo);
    // False tells the caller that the window may not close yet: the split-off part still has to be
    // looked at.
    EXPECT_FALSE(TagBont::TagBontas(Tag.get()));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("A tag egy 2 oldalas")));
    // The 10 pages become 8 and 2. Both parts end with sf off and kiloves 0, although the original
    // started with sf on and kiloves 1, and both carry the full set of cost lines.
    EXPECT_EQ(Reszek(), QStringLiteral("8|8|f|0|450|320|2|Hajtogatás,Fűzés\n2|8|f|0|450|320|2|Hajtogatás,Fűzés"));
    // The dataset now stands on the part that was split off, found here as the highest key besides
    // the original, and it is in edit, ready for changes.
    EXPECT_EQ(Tag->FieldByName(QStringLiteral("kod"))->AsInteger(),
              Db().QueryValue(QStringLiteral("select max(kod) from tag where munka=95300 and kod<>95301")).toInt());
    EXPECT_EQ(Tag->State(), dsEdit);
}

TEST_F(TagBontas, HalfSizeSheetAndOwnForm)
{
    {
        TDialogScript script;
        Valaszt(script, TagBont::bFelMeret);
        EXPECT_FALSE(TagBont::TagBontas(Tag.get()));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // Only the new part is compared. Its imposition is halved from 8 to 4, the 450 x 320 sheet
    // becomes 320 x 225 with the longer side first, and vagas doubles from 2 to 4 because twice as
    // many pieces are cut. sf and kiloves stay as they were, unlike with S-W.
    EXPECT_EQ(Reszek().section(u'\n', 1), QStringLiteral("2|4|t|1|320|225|4|Hajtogatás,Fűzés"));
}

// Covers the ways in which no split happens, so the part count has to stay 1 in every row. The
// result says whether the window may close: yes if the user keeps the part unchanged or nothing is
// left over, no after a cancel or a refused value.
TEST_F(TagBontas, UnchangedCancelledAndZeroValues)
{
    struct Eset {
        const char* nev;
        int oldal, maxoldal;
        int valasztas;        // the dialog's answer; -2: no dialog
        const char* uzenet;   // the message shown, or none
        bool zarhat;
    } esetek[] = {
        {"unchanged", 10, 8, TagBont::bValtozatlan, nullptr, true},
        {"cancel", 10, 8, -1, nullptr, false},
        {"3 on 8", 3, 8, -2, "Nem jó kilövés, nem egész számú produkció!", false},
        {"4 on 8", 4, 8, -2, nullptr, true},
        {"no imposition", 10, 0, -2, "Nem adott meg kilövést!", false},
        {"no pages", 0, 8, -2, "Nem adott meg terjedelmet!", false},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.nev);
        // All rows work on the same dataset, so each one sets both fields and does not depend on
        // what the row before left.
        Tag->FieldByName(QStringLiteral("oldal"))->SetAsInteger(c.oldal);
        Tag->FieldByName(QStringLiteral("maxoldal"))->SetAsInteger(c.maxoldal);
        TDialogScript script;
        // -2 stands for no dialog at all and is kept apart from -1, which opens the dialog and
        // cancels it.
        if (c.valasztas > -2)
            Valaszt(script, c.valasztas);
        if (c.uzenet)
            script.Expect(QString::fromUtf8(c.uzenet), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_EQ(TagBont::TagBontas(Tag.get()), c.zarhat);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tag where munka=95300")), QStringLiteral("1"));
    }
}

// The split writes a part and then its cost lines. If the second step fails, the first must be
// undone as well: the original keeps its 10 pages and no new part remains.
TEST_F(TagBontas, AFailingCostLineCopyLeavesBothPartsAsTheyWere)
{
    Tag->Post();
    Tag->Edit();
    const QString elotte = Reszek();
    // The trigger rejects cost lines of any part but 95301, so the failure comes at the copied
    // lines, at a point where the new part already has its key.
    Db().Exec(QStringLiteral("create function test_tilt() returns trigger language plpgsql as $$"
                             " begin if new.kod <> 95301 then raise exception 'tiltott sor'; end if; return new; end $$;"
                             "create trigger tr_tilt before insert or update on tagktg for each row execute function test_tilt();"));
    TDialogScript script;
    Valaszt(script, TagBont::bSW);
    EXPECT_ANY_THROW(TagBont::TagBontas(Tag.get()));
    // Dropping the function with cascade removes the trigger too. It is done before the
    // comparison, so a failed check cannot leave the trigger behind for other tests that write
    // cost lines.
    Db().Exec(QStringLiteral("drop function test_tilt() cascade;"));
    EXPECT_EQ(Reszek(), elotte);
}

// ---- the booklet

TEST_F(IvesSzerkeszto, BookletCostLines)
{
    // Values chosen so that quantities need rounding: 1000.5 m of 330 mm wide paper is 330.165 m2
    // and is charged as 331, and 2500 turns of a 381 mm cylinder are 952.5 m, charged as 953.
    Db().Exec(QStringLiteral(
        "insert into gep (kod, nev, techkod) values (41, 'Booklet gép', 41);"
        "insert into bltag (tag, gep, papir1nev, papir1x, papir1ar, bhossz, fordulat, fordar, beigar, henger, "
        "kiszereles, kiszerelesar, nyomas, klise, klisear, laminalas, papir2nev, papir2x, papir2ar) values "
        "(95001, 41, 'Hordozó', 330, 100, 1000.5, 2500, 2, 5000, 381, true, 3, true, 2, 0, false, 'Lamin', 330, 50)"));
    // TKtg is a shared table in memory; recreating it removes lines left by earlier costings,
    // which would otherwise appear in the list.
    GyekData->TKtg->RecreateDataSet();
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=95001")));
    t->Open();
    Booklet::ListBlTagktg(t.get(), GyekData->TKtg);
    QStringList sorok;
    TDataSet* T = GyekData->TKtg;
    for (T->First(); !T->Eof(); T->Next()) {
        QStringList c;
        for (const char* m : {"tag", "MUVELET", "NEV", "MENNYISEG", "PERDB", "AR", "ME", "TOTAL"})
            c << T->FieldByName(QLatin1String(m))->AsString();
        sorok << c.join(u'|');
    }
    // Sorted as text, so the check does not depend on the order in which the lines were added. In
    // each line TOTAL is the quantity times the price: 331 x 100 = 33100, 2500 x 2 = 5000, 953 x 3
    // = 2859.
    sorok.sort();
    // No cliché line at price 0, no laminate without laminating.
    EXPECT_EQ(sorok.join(u'\n'),
              QStringLiteral("2147483645|7|Hordozó (1000,5 m)|331|1|100|m2|33100\n"
                             "95001|2|Beigazítás - Booklet gép|1|1|5000|db|5000\n"
                             "95001|2|Booklet - Booklet gép|2500|1|2|ford.|5000\n"
                             "95001|3|Kiszerelés|953|1|3|m|2859"));
    Db().Exec(QStringLiteral("update gep set aktiv=false where kod=41"));
    // GepHiba returns the reason as text, and an empty text means that the machine can be used.
    EXPECT_EQ(Booklet::GepHiba(41), QStringLiteral("Inaktív gép!"));
    EXPECT_EQ(Booklet::GepHiba(11), QString());
    Db().Exec(QStringLiteral("delete from bltag; delete from gep where kod=41"));
    GyekData->TKtg->RecreateDataSet();
    // With no bltag row for the part, the function must add nothing and not fail.
    Booklet::ListBlTagktg(t.get(), GyekData->TKtg);
    EXPECT_EQ(GyekData->TKtg->RecordCount(), 0);
}

// The first pass opens the dialog for a part without a booklet row: the row is created, gets the
// first machine and the paper from the picker. The second pass tries to switch to an inactive
// machine and must leave the stored row alone.
TEST_F(IvesSzerkeszto, BookletDialogCreatesTheRowOnTheFirstMachineAndRefusesAnInactiveOne)
{
    Db().Exec(QStringLiteral("insert into gep (kod, nev, techkod) values (41, 'Booklet 1', 41), (42, 'Booklet 2', 41)"));
    std::unique_ptr<QObject> gazda(new QObject);
    // The query belongs to gazda and is released with it, so sorok is not deleted separately.
    TTervixQuery* sorok = Booklet::BookletSorok(gazda.get());
    TervixQuery::ReopenByParam(sorok, QStringLiteral("tagkod"), 95001, true);
    QStringList anyagok;
    // Replaces the paper picker and notes its arguments. The single entry "1 új" shows that it was
    // called once for the new row, for slot 1 and with the new flag set. It captures a local list,
    // so the hook is cleared at the end.
    Booklet::BookletPapirValasztasProc = [&](TDataSet* s, const QString& a, bool uj) {
        anyagok << a + (uj ? QStringLiteral(" új") : QString());
        s->FieldByName(QStringLiteral("papir1nev"))->SetAsString(QStringLiteral("Hordozó"));
        return true;
    };
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TBookletForm"), [](TForm* f) {
            auto* d = qobject_cast<TBookletForm*>(f);
            EXPECT_EQ(d->cbGep->currentText(), QStringLiteral("Booklet 1"));
            d->chKiszereles->setChecked(true);
            d->btnOK->click();
            return d->ModalResult();
        });
        EXPECT_TRUE(Booklet::BookletBeallitas(95001, sorok));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(anyagok, QStringList{QStringLiteral("1 új")});
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select concat_ws('|', tag, gep, papir1nev, kiszereles) from bltag")),
              QStringLiteral("95001|41|Hordozó|t"));

    // Switched off after the first pass, because the refusal is to be seen when the user picks the
    // machine. The second dialog still has to list it for the index 1 to select it.
    Db().Exec(QStringLiteral("update gep set aktiv=false where kod=42"));
    TervixQuery::ReopenByParam(sorok, QStringLiteral("tagkod"), 95001, true);
    {
        TDialogScript script;
        script.ExpectForm(QStringLiteral("TBookletForm"), [](TForm* f) {
            auto* d = qobject_cast<TBookletForm*>(f);
            d->cbGep->setCurrentIndex(1);
            // The message box opens inside this click, while the dialog's own handler is still
            // running; that is why the script expects the form first and the message after it.
            d->btnOK->click();   // refused: the dialog stays
            EXPECT_EQ(d->ModalResult(), mrNone);
            return mrCancel;
        });
        script.Expect(QStringLiteral("Inaktív gép!"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(Booklet::BookletBeallitas(95001, sorok));
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select gep from bltag")), QStringLiteral("41"));
    Booklet::BookletPapirValasztasProc = nullptr;
    Db().Exec(QStringLiteral("delete from bltag; delete from gep where kod in (41, 42)"));
}

// The start-up hands the booklet dialog the booklet-paper picker: a new
// row's slot "1" with copying on, a change button's slot with copying off.
TEST_F(IvesSzerkeszto, TheBookletDialogReachesTheBookletPaperPicker)
{
    // Tests above clear the picker hook, so the start-up registration is run here to install the
    // real one.
    TagSzerkesztoInit::Initialization();
    ASSERT_TRUE(Booklet::BookletPapirValasztasProc);
    Db().Exec(QStringLiteral("insert into bltag (tag) values (95001)"));
    std::unique_ptr<QObject> gazda(new QObject);
    TTervixQuery* sorok = Booklet::BookletSorok(gazda.get());
    TervixQuery::ReopenByParam(sorok, QStringLiteral("tagkod"), 95001, true);
    QStringList hivasok;
    TDialogScript script;
    // Two forms are expected, one for each call below. Both are cancelled, since only the slot and
    // the copying flag they were opened with are of interest.
    for (int i = 0; i < 2; ++i)
        script.ExpectForm(QStringLiteral("TSetBlPapForm"), [&hivasok](TForm* f) {
            auto* p = qobject_cast<TSetBlPapForm*>(f);
            hivasok << p->mezo + (p->papirmod ? QStringLiteral(" másol") : QStringLiteral(" vár"));
            return TModalResult(mrCancel);
        });
    Booklet::BookletPapirValasztasProc(sorok, QStringLiteral("1"), true);
    Booklet::BookletPapirValasztasProc(sorok, QStringLiteral("2"), false);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(hivasok, QStringList({QStringLiteral("1 másol"), QStringLiteral("2 vár")}));
    Booklet::BookletPapirValasztasProc = nullptr;
    Db().Exec(QStringLiteral("delete from bltag"));
}

// ---- the job attributes

TEST_F(IvesSzerkeszto, JobAttributePageCount)
{
    // The page count of the calculation, 16, is compared with the attributes. A total of 0 counts
    // as not given and the body pages are used instead; the first row also writes the name in
    // lower case, so names match regardless of case. Without rows there are two messages: the
    // missing attribute and the 0 against 16.
    struct Eset {
        const char* nev;
        const char* spec;
        QStringList uzenetek;
    } esetek[] = {
        {"total pages 0, body pages", "number of total pages=0;Number of Body Pages=16", {}},
        {"no rows", "",
         {QStringLiteral("\"Number of Total pages\" nem található."), QStringLiteral("specifikáció 0 kalkuláció 16")}},
        {"different", "Number of Total pages=24",
         {QStringLiteral("A specifikáció és a kalkuláció oldalszáma nem egyezik! (16 <> 24)")}},
    };
    // One object serves all rows, so the attributes opened for one row have to be closed before
    // the next, or the new rows of lsspecs would not be seen.
    TVJBData v({});
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.nev);
        Specifikacio(c.spec);
        TDialogScript script;
        for (const QString& u : c.uzenetek)
            script.Expect(u, QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_EQ(v.CheckTagOldalszam(77, 9500), c.uzenetek);
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
        v.IvesTagFormClose();   // the check reuses open job attributes
    }
    Db().Exec(QStringLiteral("delete from lsspecs"));
}

TEST_F(IvesSzerkeszto, JobFilesFoundRegardlessOfCaseWithoutTheTrailingDotNeverOutsideTheFolder)
{
    // The first name is the production file, the others are soft proofs. " K1 " is trimmed, "v2."
    // loses its dot, and the language "hun" is tried both in full and as "hu". With "hu" given
    // there is one soft proof name, so the lists below have two entries.
    EXPECT_EQ(TVJBData::FajlNevek(QStringLiteral("FAM"), QStringLiteral(" K1 "), QStringLiteral("hun"),
                                  QStringLiteral("v2.")),
              (QStringList{QStringLiteral("FAM/K1 v2"), QStringLiteral("FAM/K1_hun_v2"), QStringLiteral("FAM/K1_hu_v2")}));
    // A name part that would leave the folder is not tried.
    EXPECT_EQ(TVJBData::FajlNevek(QStringLiteral(".."), QStringLiteral("K1"), QStringLiteral("hu"), QStringLiteral("1")),
              (QStringList{QString(), QString()}));
    // The same refusal for the code part: an empty entry stands in place of each name, so the
    // positions in the list stay the same.
    EXPECT_EQ(TVJBData::FajlNevek(QStringLiteral("FAM"), QStringLiteral("../K1"), QStringLiteral("hu"), QStringLiteral("1")),
              (QStringList{QString(), QString()}));

    QTemporaryDir prod, soft;
    // The folders and files differ in case from the names that are looked for, "fam" and "Fam"
    // against "FAM". On a case-sensitive file system they are found only if the search ignores
    // case at both levels.
    ASSERT_TRUE(QDir(prod.path()).mkdir(QStringLiteral("fam")));
    ASSERT_TRUE(QDir(soft.path()).mkdir(QStringLiteral("Fam")));
    for (const QString& f : {prod.filePath(QStringLiteral("fam/k1 V2.PDF")), soft.filePath(QStringLiteral("Fam/K1_hun_v2_soft.pdf")),
                             soft.filePath(QStringLiteral("Fam/K1_HUN_V2_SOF.pdf"))}) {
        QFile q(f);
        ASSERT_TRUE(q.open(QIODevice::WriteOnly));
    }
    TVJBBeallitas b;
    b.ProdFilePath = prod.path();
    b.SoftProofPath = soft.path();
    TVJBData v(b);
    std::unique_ptr<TGuiAdatmodul> gui;
    // The global module is created only if nothing has set it up yet, so an existing one is not
    // replaced.
    if (!GuiAdatmodul) {
        gui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = gui.get();
    }
    Db().Exec(QStringLiteral("delete from fajlok"));
    // The job bag is made of literals; its number 81 is the key under which the found files are
    // listed in fajlok.
    std::unique_ptr<TTervixQuery> taska(CreateTervixQuery(
        nullptr, QStringLiteral("select 81 as szam, 'FAM'::text as familycode, 'K1'::text as code, "
                                "'v2.'::text as version, 'hun'::text as nyelv")));
    taska->Open();
    // The returned name is the last one tried, with the short "hu", although the file on disk
    // carries "HUN". Of the two soft proof files the one ending in _SOF is listed, not the one
    // ending in _soft.
    EXPECT_EQ(v.GetSoftproofFilename(taska.get()), QStringLiteral("FAM/K1_hu_v2"));
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select concat_ws('|', kod, nev, file) from fajlok order by id")).join(u'\n'),
              QStringLiteral("81|Termelési fájl|%1\n81|Soft proof|%2")
                  .arg(prod.filePath(QStringLiteral("fam/k1 V2.PDF")), soft.filePath(QStringLiteral("Fam/K1_HUN_V2_SOF.pdf"))));
    Db().Exec(QStringLiteral("delete from fajlok"));
}

TEST_F(IvesSzerkeszto, ProofDecision)
{
    // The values 0 and 1 are decided again from the colours: one colour gives 1 and four colours
    // give 0, whatever was stored. 2 and 3 are kept as they are.
    struct Eset { int proof; int szin; int vart; } esetek[] = {{0, 1, 1}, {1, 4, 0}, {0, 4, 0}, {1, 1, 1}, {2, 1, 2}, {3, 4, 3}};
    Db().Exec(QStringLiteral("insert into taska (szam, taskaszam) values (95, 'T-95');"
                             "insert into munka (kod, taska) values (95400, 95)"));
    TVJBData v({});
    for (const Eset& c : esetek) {
        SCOPED_TRACE(c.proof * 10 + c.szin);
        // The first arg() fills %1, the colour count, and the second %2, the proof value, although
        // %2 stands earlier in the text. The part is deleted and inserted again so that the
        // calculation holds exactly one part in each row.
        Db().Exec(QStringLiteral("delete from tag where kod=95401; update taska set proofkell=%2 where szam=95;"
                                 "insert into tag (kod, munka, techkod, szin1, szin2) values (95401, 95400, 1, %1, 0)")
                      .arg(c.szin)
                      .arg(c.proof));
        std::unique_ptr<TTervixQuery> t(
            CreateTervixQuery(nullptr, QStringLiteral("select * from taska where szam=95"), true, QStringLiteral("szam")));
        t->Open();
        v.GetProofkell(t.get());
        EXPECT_EQ(t->FieldByName(QStringLiteral("proofkell"))->AsInteger(), c.vart);
        // GetProofkell may leave the job bag in edit with its decision not stored. The check reads
        // the dataset, so the change can be dropped here before the query is destroyed.
        if (t->State() == dsEdit)
            t->Cancel();
    }
    Db().Exec(QStringLiteral("delete from munka where kod=95400; delete from taska where szam=95"));
}

// ---- the window

TEST_F(IvesSzerkeszto, TheSheetFedAndBoxEditorsRegisterTheirButtonsAndEditProcedures)
{
    // The technology switches are global and are put back at the end. They have to be set before
    // the initialization below, which registers the editors according to them.
    const TTechnologiak regi = Technologiak;
    Technologiak = {};
    Technologiak[22] = Technologiak[42] = true;
    std::unique_ptr<TGuiAdatmodul> gui;
    if (!GuiAdatmodul) {
        gui = std::make_unique<TGuiAdatmodul>();
        GuiAdatmodul = gui.get();
    }
    TagSzerkesztoInit::Initialization();   // the calculation editor's registration, the sheet-fed editor's factories
    TMunkaForm* f = Munka::GetMunkaForm();
    QStringList feliratok;
    for (TButton* b : f->UjTechGombok())
        feliratok << b->text();
    EXPECT_EQ(feliratok, (QStringList{QStringLiteral("Új íves"), QStringLiteral("Új doboz")}));
    QStringList megnyitott;
    TDialogScript script;
    // Both editors use the same form class, so the class name cannot tell which one opened.
    // FormTechKod and the loaded part's key are noted instead, and 1:95001 is the sheet-fed one.
    script.ExpectForm(QStringLiteral("TIvesTagForm"), [&](TForm* w) {
        auto* i = qobject_cast<TIvesTagForm*>(w);
        megnyitott << QStringLiteral("%1:%2").arg(i->FormTechKod).arg(i->Presenter()->TagKod());
        return mrCancel;
    });
    f->EditTagList->Execute(95001, 1, true);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(megnyitott, QStringList{QStringLiteral("1:95001")});   // only the technology's own editor opens
    // The calculation window goes first, then the editor window it opens, and last the factories
    // are taken out, so that tests running later do not find these two editors registered.
    Munka::MunkaFormFelszabaditas();
    IvesTagForm::IvesTagFormFelszabaditas();
    for (const char* r : {"IvesTag.IvesRegisztralas", "IvesTag.DobozRegisztralas"})
        TechnologiaRegisztracio::SzerkesztoGyarTorles(QLatin1String(r));
    Technologiak = regi;
}

// Loading a part into the window sets its controls under the hourglass.
TEST_F(IvesSzerkeszto, LoadingAPartShowsTheHourglassWhileTheControlsAreSet)
{
    TIvesTagForm* f = IvesTagForm::GetIvesTagForm(1);
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9500")));
    munka->Open();
    f->Presenter()->SetMunka(munka.get());
    // Starts at -1, so the check below also fails if the combo never signals a change, not only if
    // the hourglass is missing.
    int gepekAlatt = -1;
    const QMetaObject::Connection c =
        QObject::connect(f->cbGep, &QComboBox::currentIndexChanged, f, [&] { gepekAlatt = TWaitCursor::Depth(); });
    f->TagBetoltes(95001);
    // Disconnected because the window outlives this test, while the slot writes to a local
    // variable.
    QObject::disconnect(c);
    EXPECT_GE(gepekAlatt, 1) << "the machine combo is set under the hourglass";
    // Back to 0: every hourglass started during loading has to be ended again.
    EXPECT_EQ(TWaitCursor::Depth(), 0);
    f->Presenter()->Bezaras();
}

TEST_F(IvesSzerkeszto, TheSheetFedWindowOffscreenWithTheFixturePart)
{
    // Set explicitly because another test replaces this hook and clears it afterwards; the check
    // window further down depends on it.
    IvesTag::TagEllenorzesProc = IvesTag::AlapTagEllenorzes;
    TIvesTagForm* f = IvesTagForm::GetIvesTagForm(1);
    std::unique_ptr<TTervixQuery> munka(CreateTervixQuery(nullptr, QStringLiteral("select * from munka where kod=9500")));
    munka->Open();
    f->Presenter()->SetMunka(munka.get());
    f->TagBetoltes(95001);
    TDialogScript script;
    // The window's code runs inside Megjelenites below, so everything in this lambda happens while
    // the form is open.
    script.ExpectForm(QStringLiteral("TIvesTagForm"), [&](TForm* ff) {
        auto* w = qobject_cast<TIvesTagForm*>(ff);
        EXPECT_EQ(w->edOldal->EditValue().toInt(), 16);
        EXPECT_EQ(w->cbGep->currentText(), QStringLiteral("Ofszet 4"));
        EXPECT_EQ(w->lblFormaszam->text(), QStringLiteral("2"));
        // The golden job's figures: 20000 net sheets (grouped by thousands),
        // (5 + 1) x 16 / 8 plates.
        EXPECT_EQ(w->lblIv->text(), QStringLiteral("20 000"));
        EXPECT_EQ(w->lblLemez->text(), QStringLiteral("12"));
        EXPECT_FALSE(w->lblFordulat->text().isEmpty());
        // A change of the row updates them.
        w->Presenter()->Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(32);
        // The labels follow the unsaved row: (5 + 1) x 32 / 8 = 24 plates and 32 / 8 = 4 forms,
        // twice the figures for 16 pages. The page count is set back before OK, so 16 is what gets
        // saved.
        EXPECT_EQ(w->lblLemez->text(), QStringLiteral("24"));
        EXPECT_EQ(w->lblFormaszam->text(), QStringLiteral("4"));
        w->Presenter()->Tag()->FieldByName(QStringLiteral("oldal"))->SetAsInteger(16);
        EXPECT_TRUE(w->edPlushoz->isEnabled());
        w->chFix->setChecked(true);
        EXPECT_FALSE(w->edPlushoz->isEnabled());
        // The plausibility check found something: the help item shows and
        // the OK checks open the check window.
        EXPECT_FALSE(w->btnSugo->isHidden());
        w->btnOK->click();
        return w->ModalResult();
    });
    QStringList sorok;
    // Registered before Megjelenites runs, although it opens from the OK click inside the first
    // form. Its warnings are copied out here because the form is gone when they are compared.
    script.ExpectForm(QStringLiteral("TCheckTagForm"), [&](TForm* c) {
        sorok = qobject_cast<TCheckTagForm*>(c)->Figyelmeztetesek();
        return mrOk;
    });
    EXPECT_TRUE(f->Megjelenites());
    EXPECT_FALSE(sorok.isEmpty());
    // Computed a second time from the same row and calculation, so the window must show the
    // check's lines complete and in the same order.
    EXPECT_EQ(sorok, Checktag::Ellenorzes(f->Presenter()->Tag(), munka.get(), TNyomdaProfil::Aktualis()).Sorok);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select fixzu from tag where kod=95001")), QStringLiteral("t"));
    f->Presenter()->Bezaras();
    // The ticked box was stored as fixzu, so the flag is cleared and the calculation costed again
    // to give the shared fixture back its figures.
    Db().Exec(QStringLiteral("update tag set fixzu=false where kod=95001"));
    ASSERT_TRUE(Szamol(9500).Sikeres());
    IvesTagForm::IvesTagFormFelszabaditas();
}

}  // namespace

}  // namespace test_ives
