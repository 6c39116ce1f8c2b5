// The shared CRM routines: type codes, the value store of one property,
// usage checks, record descriptions, the bound-table menu and the
// property report.
#include "crmfixture.h"

#include "customfields/crm/crmextprops_shared.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace test_crmshared {

using namespace crmtest;
using namespace CRMExtProps_Shared;
// The shared names win over the global ones of the same spelling.
using CRMExtProps_Shared::TTVE_DB_Muvelet_Seged;
using CRMExtProps_Shared::TTVEPropLeiro;

namespace {

// Loads the descriptor of the property with this code. The loader takes the code as text, so the
// number is converted first; returning by value lets a test hand the call straight to SetLeiro.
TTVEPropLeiro Leiro(int kod)
{
    TTVEPropLeiro l;
    CRMTulajdonsagLeiroBetoltese(QString::number(kod), l, true);
    return l;
}

// Turns a thrown Exception into its message so that a test can compare the text. An empty result
// means that f ran to its end. Exceptions of other types are not caught here and fail the test.
QString Hiba(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

}  // namespace

TEST(CrmTipus, ListTypesAndValueColumns)
{
    // One type code with the results expected of it: the return value of CRMListaTipus, its two
    // outputs, and the value column. A null mezo means that CRMErtekMezonev must raise an error
    // instead of naming a column.
    struct Eset {
        const char* tipus;
        bool lista;
        int fajta;
        bool rendezett;
        const char* mezo;
    };
    // List codes match in any letter case ("LISTA2") and by their beginning ("lista1x" counts as
    // lista1), while "lista" and "lista3" are no list types. Plain codes must match exactly: "Str"
    // has no column although "str" has one.
    const Eset esetek[] = {
        {"str", false, 0, false, "ertek_str"},         {"bool", false, 0, false, "ertek_str"},
        {"memo", false, 0, false, "ertek_memo"},       {"lista1", true, 1, false, "ertek_lookup"},
        {"lista1_r", true, 1, true, "ertek_lookup"},   {"Lista2_R", true, 2, true, "ertek_lookup"},
        {"LISTA2", true, 2, false, "ertek_lookup"},    {"lista1x", true, 1, false, "ertek_lookup"},
        {"lista3", false, 0, false, nullptr},          {"lista", false, 0, false, nullptr},
        {"Str", false, 0, false, nullptr},             {"", false, 0, false, nullptr},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.tipus);
        // Start values that differ from what a plain type must give: 0 and false. The checks below
        // therefore show that both outputs are written even when CRMListaTipus returns false.
        int fajta = -1;
        bool rendezett = true;
        EXPECT_EQ(CRMListaTipus(QString::fromUtf8(e.tipus), fajta, rendezett), e.lista);
        EXPECT_EQ(fajta, e.fajta);
        EXPECT_EQ(rendezett, e.rendezett);
        QString mezo;
        // Catching the message here lets one loop handle both outcomes: a column name with no
        // message, or a message for a type that has no column.
        const QString hiba = Hiba([&] { CRMErtekMezonev(QString::fromUtf8(e.tipus), fajta, rendezett, mezo); });
        if (e.mezo) {
            EXPECT_EQ(mezo, QString::fromLatin1(e.mezo));
            EXPECT_TRUE(hiba.isEmpty());
        } else {
            // The message quotes the type as it was passed in, so the empty code appears as a pair
            // of quotation marks with nothing between them.
            EXPECT_EQ(hiba, QStringLiteral("Az adott típushoz (\"%1\") nem tartozik mezőnév!").arg(QString::fromUtf8(e.tipus)));
        }
    }
}

TEST(CrmTipus, TableInfoOfTheFourKindsOnly)
{
    TTVE_Tabla_Info_Record i;
    // The kind is found in any letter case: "PARTNER" here, lower case in the other tests.
    ASSERT_TRUE(CRMTablaInfo(QStringLiteral("PARTNER"), i));
    EXPECT_EQ(i.Nev, QStringLiteral("Partner"));
    // Each grid entry is field, caption and a third part, separated by semicolons. The third part
    // may be empty, as for zip, but its semicolon stays. The usage window takes its column
    // captions from the middle part.
    EXPECT_EQ(i.GridMezok, (QStringList{QStringLiteral("company;Név;256"), QStringLiteral("zip;Irsz;"),
                                        QStringLiteral("city;Város;192"), QStringLiteral("street;Utca;256")}));
    // The record filled for the partner is reused on purpose: the second call must replace its
    // contents, including fields that are empty for contacts.
    ASSERT_TRUE(CRMTablaInfo(QStringLiteral("nev"), i));
    EXPECT_EQ(i.Rendezes, QStringLiteral(" order by company, nev "));
    EXPECT_TRUE(i.Datum_Szuro_Mezo.isEmpty());
    // An unknown kind raises an error with the kind quoted; it is not reported through the return
    // value.
    EXPECT_EQ(Hiba([&] { CRMTablaInfo(QStringLiteral("cikk"), i); }),
              QStringLiteral("Érvénytelen kapcsolt adat fajta: \"cikk\"!"));
}

// Adds nothing to CrmDb; it gives the database tests of the shared routines a suite name of their
// own.
class CrmShared : public CrmDb {};

// Follows one value store object through two records of a property with a single value. Row codes
// are compared as well as values, because an update keeps the code and a delete with a new insert
// does not.
TEST_F(CrmShared, SingleValueIsUpdatedInPlaceAndExtraRowsGo)
{
    TTVE_DB_Muvelet_Seged s;
    s.SetLeiro(Leiro(1));
    TErtekek e;
    // Elmentes is given values but no record code, so it depends on an earlier Betoltes to say
    // which record is meant. Without that call it must refuse to write.
    EXPECT_EQ(Hiba([&] { s.Elmentes({TErtek{QStringLiteral("x"), 0}}); }),
              QStringLiteral("Tulajdonságot nem lehet betöltés nélkül menteni!"));
    // False means that the record has no stored row yet. The call still ties the object to record
    // 1, which is what makes the save after it possible.
    EXPECT_FALSE(s.Betoltes(QStringLiteral("1"), e));
    s.Elmentes({TErtek{QStringLiteral("első"), 0}});
    // Sorok gives each row as its code, a bar and the value. The part before the first bar is kept
    // to recognise the same row later.
    const QStringList elso = Sorok(1, 1);
    ASSERT_EQ(elso.size(), 1);
    s.Elmentes({TErtek{QStringLiteral("második"), 0}});
    // The code in front of the bar is unchanged, so the second save updated the row written by the
    // first one, with no new load in between.
    EXPECT_EQ(Sorok(1, 1), QStringList{elso[0].section(QLatin1Char('|'), 0, 0) + QStringLiteral("|második")});

    // Several rows of a single value: the next save keeps the first only.
    Ertek(2, 1, QStringLiteral("ertek_str"), QStringLiteral("'a'"));
    Ertek(2, 1, QStringLiteral("ertek_str"), QStringLiteral("'b'"));
    ASSERT_TRUE(s.Betoltes(QStringLiteral("2"), e));
    EXPECT_EQ(e, (TErtekek{TErtek{QStringLiteral("a"), 0}}));
    // The code of the row holding 'a', the one that was loaded. After the save this row must hold
    // "c" and the row with 'b' must be gone.
    const QString elsoKod = Sorok(2, 1).first().section(QLatin1Char('|'), 0, 0);
    s.Elmentes({TErtek{QStringLiteral("c"), 0}});
    EXPECT_EQ(Sorok(2, 1), QStringList{elsoKod + QStringLiteral("|c")});

    // Empty values remove every row of the property for the record.
    s.Elmentes({});
    EXPECT_TRUE(Sorok(2, 1).isEmpty());
    // Clearing record 2 must not touch the same property of record 1.
    EXPECT_EQ(Sorok(1, 1).size(), 1);
}

// Covers the two list kinds side by side: property 4 takes one entry, property 5 takes several.
// The values stored are codes of code list entries, and loading adds their names.
TEST_F(CrmShared, ListValuesLoadAndMultipleChoiceReplacesEveryRow)
{
    TTVE_DB_Muvelet_Seged egy, tobb;
    egy.SetLeiro(Leiro(4));
    tobb.SetLeiro(Leiro(5));
    Ertek(1, 4, QStringLiteral("ertek_lookup"), QStringLiteral("1"));
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("5"));
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    TErtekek e;
    ASSERT_TRUE(egy.Betoltes(QStringLiteral("1"), e));
    EXPECT_EQ(e, (TErtekek{TErtek{QStringLiteral("Észak"), 1}}));
    // The same variable still holds the result for property 4; the load must replace it, not
    // append to it.
    ASSERT_TRUE(tobb.Betoltes(QStringLiteral("1"), e));
    // Unordered list: by name.
    EXPECT_EQ(e, (TErtekek{TErtek{QStringLiteral("Kötészet"), 5}, TErtek{QStringLiteral("Ofszet"), 3}}));
    // Whole rows are kept, row code included. Entry 3 is in both the old and the new choice, so
    // only a different row code can show that its row was written anew.
    const QStringList regi = Sorok(1, 5);
    tobb.Elmentes({TErtek{QStringLiteral("Ofszet"), 3}, TErtek{QStringLiteral("Digitális"), 4}});
    const QStringList uj = Sorok(1, 5);
    ASSERT_EQ(uj.size(), 2);
    for (const QString& r : uj)
        EXPECT_FALSE(regi.contains(r)) << r.toStdString();
    // Row codes rise with insertion, so ordering by them shows that the entries were written in
    // the order given to Elmentes: 3, then 4.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select ertek_lookup from crm_extprops_adat where prop_kod = 5 order by kod")),
              (QStringList{QStringLiteral("3"), QStringLiteral("4")}));

    // Entries deleted from the code list.
    Db().Exec(QStringLiteral("insert into crm_extprops_kodnev (kod, prop_kod, nev) values (50, 4, 'Ideiglenes'), (51, 5, 'Ideiglenes')"));
    // The values are stored first and their entries deleted afterwards, which leaves rows that
    // point to codes 50 and 51 with no name behind them.
    Ertek(2, 4, QStringLiteral("ertek_lookup"), QStringLiteral("50"));
    Ertek(2, 5, QStringLiteral("ertek_lookup"), QStringLiteral("51"));
    Db().Exec(QStringLiteral("delete from crm_extprops_kodnev where kod in (50, 51)"));
    ASSERT_TRUE(egy.Betoltes(QStringLiteral("2"), e));
    // A single choice keeps one element, with no name and code 0, while a multiple choice drops
    // the lost entry. Betoltes returns true for both, so true means that rows exist, not that the
    // result has something in it.
    EXPECT_EQ(e, (TErtekek{TErtek{QString(), 0}}));
    EXPECT_TRUE(tobb.Betoltes(QStringLiteral("2"), e));
    EXPECT_TRUE(e.isEmpty());
}

// A multiple choice is saved by deleting the old rows and inserting new ones, so a failure halfway
// would lose data unless all of it runs in one transaction.
TEST_F(CrmShared, AFailedSaveLeavesTheStoredRowsAsTheyWere)
{
    TTVE_DB_Muvelet_Seged s;
    s.SetLeiro(Leiro(5));
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("4"));
    const QStringList elotte = Sorok(1, 5);
    TErtekek e;
    // The return value does not matter here; the load is needed because Elmentes refuses to run
    // without it.
    s.Betoltes(QStringLiteral("1"), e);
    // The second new row is refused by the server after the old rows were deleted.
    EXPECT_EQ(Hiba([&] { s.Elmentes({TErtek{QStringLiteral("Kötészet"), 5}, TErtek{QStringLiteral("?"), 666}}); }).contains(
                  QStringLiteral("teszt hiba")),
              true);
    // The rows are compared with their codes, so this holds only if the deletion was rolled back.
    // Inserting the same values again would give new codes.
    EXPECT_EQ(Sorok(1, 5), elotte);
    // PostgreSQL refuses further commands in a failed transaction until it is rolled back, so one
    // left open would break whatever uses the connection next.
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
}

TEST_F(CrmShared, RecordDescriptionsAndUsage)
{
    struct Eset {
        const char* kod;
        const char* tabla;
        QString szoveg;
    };
    // Record 3 exists but has no name and record 99 does not exist; each gets its own placeholder
    // instead of an error. The label before the name follows the table.
    const Eset esetek[] = {{"1", "partner", QStringLiteral("Partner: \"Alfa Nyomda\"")},
                           {"3", "partner", QStringLiteral("Partner: \"[Kitöltetlen!]\"")},
                           {"99", "partner", QStringLiteral("Partner: \"<Nem létező!>\"")},
                           {"2", "nev", QStringLiteral("Kapcsolattartó: \"Anna\"")}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.kod);
        QString s;
        CRMKapcsoltAdatLeirasa(QString::fromLatin1(e.kod), QString::fromLatin1(e.tabla), s);
        EXPECT_EQ(s, e.szoveg);
    }

    QString uzenet;
    EXPECT_FALSE(CRMTulajdonsagHasznalatban(QStringLiteral("1"), uzenet, QString(), false));
    EXPECT_TRUE(uzenet.isEmpty());
    // Property 4 has no stored value at this point. Its code list entries alone make it count as
    // in use, and the caller's prefix is put in front of the reason.
    EXPECT_TRUE(CRMTulajdonsagHasznalatban(QStringLiteral("4"), uzenet, QStringLiteral("Ok: "), false));
    EXPECT_EQ(uzenet, QStringLiteral("Ok: Az adott tulajdonságnak vannak alértékei (pl. lista), ezért típusa nem módosítható/törölhető!"));
    Ertek(2, 1, QStringLiteral("ertek_str"), QStringLiteral("'x'"));
    TDialogScript script;
    // The box is announced before the call that opens it, since the script has to answer while
    // that call is still running. With the last argument true the reason is also shown, not just
    // returned.
    script.Expect(QStringLiteral("Az adott tulajdonság használatban van itt:\nPartner: \"Béta Kft.\""), QStringLiteral("OK"),
                  TDialogScript::Exact);
    EXPECT_TRUE(CRMTulajdonsagHasznalatban(QStringLiteral("1"), uzenet, QString(), true));
    EXPECT_EQ(Hiba([&] { CRMTulajdonsagHasznalatban(QStringLiteral("77"), uzenet, QString(), false); }),
              QStringLiteral("Az adott tulajdonság nem létezik!"));

    // A contact with a filled property cannot be deleted; the count is of its own table.
    Ertek(2, 7, QStringLiteral("ertek_lookup"), QStringLiteral("8"));
    Ertek(2, 7, QStringLiteral("ertek_lookup"), QStringLiteral("9"));
    script.Expect(QStringLiteral("Az adott tétel nem törölhető, mert kitöltött tulajdonságokkal rendelkezik (2 db)!"),
                  QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_TRUE(CRMKitoltottTulajdonsagok(2, QStringLiteral("nev"), true));
    EXPECT_FALSE(CRMKitoltottTulajdonsagok(1, QStringLiteral("nev"), true));

    // Category 1 is in use through the value partner 2 has in property 1. Category 2 has
    // properties too, but none with a stored value, so it is free.
    EXPECT_TRUE(CRMKategoriaErtekHasznalatban(QStringLiteral("1"), uzenet));
    EXPECT_EQ(uzenet, QStringLiteral("Az adott kategória már használatban van. Partner: \"Béta Kft.\""));
    EXPECT_FALSE(CRMKategoriaErtekHasznalatban(QStringLiteral("2"), uzenet));
    // The text left by the previous call must be cleared; otherwise a caller could show a reason
    // that belongs to another category.
    EXPECT_TRUE(uzenet.isEmpty());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();

    QString nev, tabla;
    int sorrend = 0;
    // The last argument chooses how a missing category is reported: a false result here, an error
    // in the next call.
    EXPECT_FALSE(CRMKategoriaAdatai(QStringLiteral("55"), nev, tabla, sorrend, false));
    EXPECT_EQ(Hiba([&] { CRMKategoriaAdatai(QStringLiteral("55"), nev, tabla, sorrend, true); }),
              QStringLiteral("A kategória nem található!"));
    EXPECT_EQ(Leiro(7).Szulo, QStringLiteral("nev"));
}

TEST_F(CrmShared, TableMenuTicksOnlyAcceptedChoices)
{
    QMenu menu;
    QStringList hivasok;
    bool elfogad = true;
    // The callback decides through its second parameter whether a choice is accepted. The test
    // steers it with elfogad, which is captured by reference and can change between clicks.
    CRMTablaMenuFeltoltese(&menu, QString(), true,
                           [&](const QString& t, bool& ok) {
                               hivasok << t;
                               ok = elfogad;
                           },
                           nullptr);
    // Empty current code: the first table by name, fired at once.
    EXPECT_EQ(hivasok, QStringList{QStringLiteral("ajanlat")});
    // Gathers the table codes of all ticked items, not just the first, so an item that wrongly
    // kept its tick would show up as a second element.
    auto bejelolt = [&] {
        QStringList l;
        for (QAction* a : menu.actions())
            if (a->isChecked())
                l << a->data().toString();
        return l;
    };
    EXPECT_EQ(bejelolt(), QStringList{QStringLiteral("ajanlat")});
    EXPECT_EQ(menu.actions().size(), 4);
    elfogad = false;
    // Qt flips the tick of a checkable action when it is triggered. After a refusal the menu has
    // to end with the earlier item ticked and this one not.
    menu.actions().at(2)->trigger();
    EXPECT_EQ(bejelolt(), QStringList{QStringLiteral("ajanlat")});
    elfogad = true;
    menu.actions().at(2)->trigger();
    const QStringList harmadik{menu.actions().at(2)->data().toString()};
    EXPECT_EQ(bejelolt(), harmadik);
    // A refused click on the ticked item keeps it ticked.
    elfogad = false;
    menu.actions().at(2)->trigger();
    EXPECT_EQ(bejelolt(), harmadik);
    menu.actions().at(0)->trigger();
    EXPECT_EQ(bejelolt(), harmadik);
}

TEST_F(CrmShared, ReportJoinsListEntriesInCodeListOrderAndMatchesTheRecordKind)
{
    // Partner 1 gets a text, a yes/no value and two list entries, the entries in the order 4, 3.
    // The report must give "Ofszet; Digitális", codes 3 and 4, which is neither the order of
    // storing nor the order by name that Betoltes uses.
    Ertek(1, 1, QStringLiteral("ertek_str"), QStringLiteral("'szöveg'"));
    Ertek(1, 3, QStringLiteral("ertek_str"), QStringLiteral("'igen'"));
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("4"));
    Ertek(1, 5, QStringLiteral("ertek_lookup"), QStringLiteral("3"));
    Ertek(2, 7, QStringLiteral("ertek_lookup"), QStringLiteral("8"));
    Ertek(2, 7, QStringLiteral("ertek_lookup"), QStringLiteral("9"));
    // Record 9 is not in the table of records handed to the report, so its value must not appear.
    Ertek(9, 1, QStringLiteral("ertek_str"), QStringLiteral("'nincs a listában'"));
    // Partner 2's value must not show as contact 2's.
    Ertek(2, 1, QStringLiteral("ertek_str"), QStringLiteral("'Béta partneré'"));
    // Lists the records to report by code, name and kind. A temporary table can be seen only in
    // the session that made it, so it has to be created on the connection the report uses.
    GlobalPgConnection->ExecSQL(QStringLiteral("create temporary table kodok_teszt (kod integer, nev varchar(250), tabla varchar(50))"));
    GlobalPgConnection->ExecSQL(QStringLiteral("insert into kodok_teszt values (1, 'Alfa Nyomda', 'partner'), (2, 'Anna', 'nev')"));
    QStringList riportok;
    for (bool kitoltetlen : {false, true}) {
        QString tabla;
        dm_CRMExtProps()->Tulajdonsagok_Lekerese(QStringLiteral("kodok_teszt"), QStringLiteral("kod"), QStringLiteral("nev"),
                                                 QStringLiteral("tabla"), kitoltetlen, tabla);
        // The call above returned the name of its result table in tabla. Each row is joined into
        // one text for easy comparison; in SQL a null in any part would make the whole text null.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select tabla || '|' || kapcsolt_kod || '|' || kapcsolt_nev || '|' || kateg_nev || '|' || "
                                    "tul_nev || '|' || ertek as sor from \"") + tabla +
                         QStringLiteral("\" order by kapcsolt_kod, kateg_sorrend, tul_sorrend")));
        q->Open();
        QStringList sorok;
        for (; !q->Eof(); q->Next())
            sorok << q->FieldByName(QStringLiteral("sor"))->AsString();
        riportok << sorok.join(QLatin1Char('\n'));
    }
    EXPECT_EQ(riportok[0], QStringList({QStringLiteral("partner|1|Alfa Nyomda|Általános|Megjegyzés|szöveg"),
                                        QStringLiteral("partner|1|Alfa Nyomda|Általános|Törzsvevő|igen"),
                                        QStringLiteral("partner|1|Alfa Nyomda|Kereskedelem|Szolgáltatások|Ofszet; Digitális"),
                                        QStringLiteral("nev|2|Anna|Kapcsolat|Érdeklődés|Csomagolás; Nyomtatás")})
                               .join(QLatin1Char('\n')));
    EXPECT_EQ(riportok[1], riportok[0]);
    QString tabla;
    // Table and field names become part of the SQL text and cannot be passed as parameters. A name
    // that is not a plain identifier must raise an error that quotes it in full.
    EXPECT_EQ(Hiba([&] {
                  dm_CRMExtProps()->Tulajdonsagok_Lekerese(QStringLiteral("kodok_teszt; drop table partner"),
                                                           QStringLiteral("kod"), QStringLiteral("nev"),
                                                           QStringLiteral("tabla"), false, tabla);
              }),
              QStringLiteral("Érvénytelen azonosító: \"kodok_teszt; drop table partner\"!"));
    // The table would otherwise last as long as the session, and creating it again on the same
    // connection would fail.
    GlobalPgConnection->ExecSQL(QStringLiteral("drop table kodok_teszt"));
}

}  // namespace test_crmshared
