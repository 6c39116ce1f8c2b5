// Installation Selund's staging-table export on the test server: partners,
// material requests and production rows as the ERP reads them, each export
// all or nothing.

#include "interfaces/nm/t2oselund_feladasok.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"
#include "platform/gui/dialogs.h"

namespace test_t2oselund {

namespace {

namespace t2o = t2oselund_feladasok;

// Exports from a small fixed set of rows and compares the staging tables column by column. The
// later work sheet fixture builds on the same rows, so a change to the seed touches the expected
// texts of both.
class T2OSelund : public tvxtest::BusinessSuite {
protected:
    tvxtest::TUserScope FUser{7, QStringLiteral("Kiss Anna")};

    void SetUp() override
    {
        // 501 is a reprint of 502, and 503 is a sub-job of 501, tied by the number 20-1234 in
        // utannyomas. Of the charges, 801 and 804 are new requests of 501 in state 0, 802 is
        // already in state 1, 803 in state 4 asks for a deletion, and 805 is a new request of the
        // sub-job.
        Db().Exec(L("truncate t2o_pgyartet, t2o_pgyartas, t2o_pgyanyagigeny, t2o_partner, t2o_parcim, terhel, taskacikkek,"
                    " munka, taska, allapot, partner, gep cascade;"
                    "insert into partner (code, company, orszag, zip, city, street, adoszam, cg, tel, email, bank) values"
                    " (3172, 'Selund Kft.', 'Magyarország', '6000', 'Kecskemét', 'Izsáki út 1.', '11-22 33', '03-09-1',"
                    " '+36 76', 'info@selund.hu', 'OTP 1177');"
                    "insert into allapot (kod, nev) values (10, 'Gyártásban');"
                    "insert into taska (szam, taskaszam, cim, partner, kelt, szallitas, fsc, fsctipus, kozbeszerzes, allapot, memo,"
                    " sorszamjel, sorszamtol, sorszamhossz, rendszam, cikkszam, me, utan, utannyomas) values"
                    " (501, '20-1234', 'Címke', 3172, '2026-03-02 08:00', '2026-03-20 12:00', false, 'FSC Mix', true, 10, 'Sürgős',"
                    " 'A', 15, 6, 'R-77', 'A1', 'db', 3, '19-0042'),"
                    " (502, '19-0042', 'Címke régi', 3172, '2025-11-05 09:30', null, false, '', false, 10, null, null, null, null,"
                    " null, null, null, 0, null),"
                    " (503, '20-1234/1', 'Címke alfeladat', 3172, '2026-03-03', null, true, '', false, 10, null, null, null, null,"
                    " null, null, null, 4, '20-1234');"
                    "insert into munka (kod, taska, pld) values (601, 501, 1000);"
                    "insert into taskacikkek (taska, sorszam, cikkszam, rendszam, nev, db, ean) values"
                    " (501, 1, '', 'R-78', 'Matrica', 200, '5990001'), (501, 2, 'B2', 'R-79', 'Szalag', 50, null);"
                    "insert into terhel (kod, taska, allapot, nev, x, y, szalirany, vagottx, vagotty, suly, db, vagas, me, leiras)"
                    " values (801, 501, 0, 'wa123456 papír', 700, 500, 'h', 350, 250, 12.5, 100, 2, 'ív', ' hátoldal '),"
                    " (802, 501, 1, 'Karton', 700, 500, 'K', null, null, null, 10, 1, 'ív', null),"
                    " (803, 501, 4, 'WB123456 karton', 500, 700, 'K', null, null, null, 10, 1, 'ív', null),"
                    " (804, 501, 0, 'WA12345 fólia', 700, 500, 'x', null, null, null, 5, 0, 'm2', null),"
                    " (805, 503, 0, 'Festék', null, null, '', null, null, null, 1, 0, 'kg', 'kék')"));
    }
    // One string per row with the columns joined by bars. A bar can also be part of a column's own
    // text, as in the notes of the material requests, so count columns with care.
    static QStringList Sorok(const char* Sql) { return Db().QueryRows(L(Sql)); }
};

TEST(T2OSelundSegedek, NamesCodesAndNumbers)
{
    EXPECT_EQ(t2oselund_konstansok::T2OTablaNev(3), L("t2o_Partner"));
    EXPECT_EQ(t2oselund_konstansok::T2OTablaNev(7), L("t2o_pgyanyagigeny"));
    EXPECT_EQ(t2oselund_konstansok::T2ODelStatus(true), 2);
    EXPECT_EQ(t2oselund_konstansok::T2ODelStatus(false), 1);
    struct TEset {
        // A material code is W with A or T and six digits at the start of the name, in either case
        // and after leading spaces. WB123456 has another second letter and WA12345 has five
        // digits, so both give an empty code.
        const char *Nev, *Cikk;
    } esetek[] = {{"wa123456 papír", "wa123456"}, {"  WT000001", "WT000001"}, {"WB123456", ""}, {"WA12345", ""}, {"", ""}};
    for (const TEset& e : esetek)
        EXPECT_EQ(t2o::AnyagCikkszamNevbol(L(e.Nev)), L(e.Cikk)) << e.Nev;
    // The code is padded to 15 characters before PN and the job number: A1 takes 13 spaces. A code
    // of 17 characters gets no padding and keeps its full length, and the job number is trimmed.
    EXPECT_EQ(t2o::GyartasiSzam(L("A1"), L("20-1234")), L("A1") + QString(13, QLatin1Char(' ')) + L("PN20-1234"));
    EXPECT_EQ(t2o::GyartasiSzam(L("ABCDEFGHIJKLMNOPQ"), L(" 7 ")), L("ABCDEFGHIJKLMNOPQPN7")) << "a longer code is not cut";
}

TEST_F(T2OSelund, PartnerAndAddressRows)
{
    // The return value is the id of the new staging row, which the comparison below uses.
    const int id = t2o::T2OSelundFeladasok()->T2EXP_Partner_Feladas(3172, false);
    EXPECT_GT(id, 0);
    // The tax number loses its dash and space, 11-22 33 becoming 112233, while the company
    // register number keeps its dashes. The export state and the EU tax number come out empty.
    EXPECT_EQ(Sorok("select id, t2o_feladasi_allapot, tervix_uid, partnernev, orszag, irsz, varos, utca, adoszam, euadoszam,"
                    " cegjegyzszam, telszam, email, bankszamlaszam, delstatus, credit from t2o_partner"),
              QStringList{QString::number(id) + L("||3172|Selund Kft.|Magyarország|6000|Kecskemét|Izsáki út 1.|112233||03-09-1|"
                                                  "+36 76|info@selund.hu|OTP 1177|1|0")});
    // A deletion adds a second row with status 2 and leaves the first as it was, so the table
    // reads as a sequence of events.
    t2o::T2OSelundFeladasok()->T2EXP_Partner_Feladas(3172, true);
    EXPECT_EQ(Sorok("select delstatus from t2o_partner order by id"), (QStringList{L("1"), L("2")}));
    // The outer text names the partner and the export, the inner one the reason. The other exports
    // build their messages the same way.
    EXPECT_EQ(tvxtest::RaisedMessage([] { t2o::T2OSelundFeladasok()->T2EXP_Partner_Feladas(42, false); }),
              L("A partner (kód: 42) másolása az export táblába nem sikerült! A hibaüzenet: Az adott partner (kód: 42) nem található!"));
    // Just three fields are filled. The row read back shows -1 as tervix_uid, which this test
    // never sets, and status 1 like a new partner.
    t2oselund_konstansok::TT2OPartnerCimRekord c;
    c.QC_PARTNERKOD = 3172;
    c.PARTNERCIMNEV_MicsodaLehet = L("Raktár");
    c.VAROS = L("Kecskemét");
    t2o::T2OSelundFeladasok()->T2EXP_Partner_Cim_Feladas(c);
    EXPECT_EQ(Sorok("select t2o_feladasi_allapot, tervix_uid, qc_partnerkod, partnercimnev, varos, delstatus from t2o_parcim"),
              QStringList{L("|-1|3172|Raktár|Kecskemét|1")});
}

TEST_F(T2OSelund, MaterialRequestsByStateSizesAndSubJobs)
{
    const auto tag = [](TDataSet*) { return L("nem hívják: a terhelésnek nincs tagja"); };
    auto* x = t2o::T2OSelundFeladasok();
    // Picks up 801 and 804, the charges of 501 in state 0. 803 stays behind although the last
    // argument is true. The cut quantity is db times vagas: 100 x 2 = 200 for 801 and 5 x 0 = 0
    // for 804. Direction h turns 700 x 500 into 500 x 700. The note has a bar inside it, so " |
    // hátoldal" is one column.
    x->T2EXP_Anyagigenyek_Feladasa(501, false, QString(), tag, true);
    // Grain direction h: x the smaller; other letters leave the sizes and no direction.
    EXPECT_EQ(Sorok("select tervix_uid, t2o_feladasi_allapot, taskaszam, delstatus, anyagcikk, anyagnev, ivtekercs, xmeret,"
                    " ymeret, zmeret is null, xvagott, yvagott, fsc, szalir_nya, tomeg, igmenny, igme, etaskaszam, megj,"
                    " vagottmenny from t2o_pgyanyagigeny order by tervix_uid"),
              (QStringList{L("801||20-1234|1|wa123456|wa123456 papír|0|500|700|t|350|250|1|H|12.5|100|ív|19-0042| | hátoldal|200"),
                           L("804||20-1234|1||WA12345 fólia|0|700|500|t|<null>|<null>|1||<null>|5|m2|19-0042| | |0")}));
    // The two exported charges moved from 0 to 1. 802 was at 1 from the start, 803 keeps 4, and
    // 805 belongs to another job bag and is still new.
    EXPECT_EQ(Sorok("select kod, allapot from terhel order by kod"),
              (QStringList{L("801|1"), L("802|1"), L("803|4"), L("804|1"), L("805|0")}));
    // Exported once: a second call finds no new request, a direct one is refused.
    x->T2EXP_Anyagigenyek_Feladasa(501, false, QString(), tag, true);
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgyanyagigeny")), L("2"));
    // The last argument decides which states a direct call accepts: with false a new request
    // alone, with true a deletion as well. 801 is now in state 1, so it is refused, and 802 is
    // refused even with true.
    EXPECT_EQ(tvxtest::RaisedMessage([&] { x->T2EXP_Anyagigeny_Feladas(801, false, QString(), tag, false); }),
              L("A terhelés (kód: 801) másolása az export táblába nem sikerült! A hibaüzenet: Csak új igénylést lehet feladni!"));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { x->T2EXP_Anyagigeny_Feladas(802, false, QString(), tag, true); }),
              L("A terhelés (kód: 802) másolása az export táblába nem sikerült! A hibaüzenet: Csak törlést és új igényt lehet feladni!"));
    // A deletion request: DELSTATUS 5, direction K makes x the larger, the state stays.
    x->T2EXP_Anyagigeny_Feladas(803, false, QString(), tag, true);
    // The charge is stored as 500 x 700, and direction K swaps it to 700 x 500, the opposite of
    // what h does.
    EXPECT_EQ(Sorok("select delstatus, xmeret, ymeret, szalir_nya from t2o_pgyanyagigeny where tervix_uid = 803"),
              QStringList{L("5|700|500|K")});
    // Unlike a new request, which moves from 0 to 1, a deletion request keeps its state.
    EXPECT_EQ(Db().QueryValue(L("select allapot from terhel where kod = 803")), L("4"));
    // A sub-job's request goes under its main job bag and names itself.
    x->T2EXP_Anyagigenyek_Feladasa(503, true, L("20-1234"), tag, true);
    // The row stands under 20-1234, the number passed in, and names no earlier job. Its own number
    // is kept at the end of the note, after the charge's trimmed description.
    EXPECT_EQ(Sorok("select taskaszam, etaskaszam is null, fsc, megj from t2o_pgyanyagigeny where tervix_uid = 805"),
              QStringList{L("20-1234|t|1| | kék | 20-1234/1 ")});
    EXPECT_EQ(tvxtest::RaisedMessage([&] { x->T2EXP_Anyagigeny_Feladas(999, false, QString(), tag, false); }),
              L("A terhelés (kód: 999) másolása az export táblába nem sikerült! A hibaüzenet: Nem létező terhelés (kód: 999)!"));
}

TEST_F(T2OSelund, ProductionHeadWithItsItems)
{
    const int id = t2o::T2OSelundFeladasok()->T2EXP_Gyartas_Feladas(501);
    // One head row per call. The earlier job's number and date come from 502, the job bag that 501
    // reprints, and the state is written as its name, not its code.
    EXPECT_EQ(Sorok("select id, t2o_feladasi_allapot, tervix_uid, taskaszam, megnevezes, bizdatum, teljdatum, biztonsagi, fsc,"
                    " kozbesz, qc_partnerkod, etaskaszam, etaskadatum, qc_allapot, megj from t2o_pgyartas"),
              QStringList{QString::number(id) + L("||501|20-1234|Címke|2026-03-02 08:00:00|2026-03-20 12:00:00|0|FSC Mix|1|3172|"
                                                  "19-0042|2025-11-05 09:30:00|Gyártásban|Sürgős")});
    // The job bag itself is the main product with fotermek 1 and the 1000 copies of its munka row;
    // its two articles follow with 2. The serial number joins A with 15 padded to six digits,
    // A000015. An article without a code gets the job number and its position, 20-1234-1, and its
    // production number then starts at PN with no padding.
    EXPECT_EQ(Sorok("select fejid = (select id from t2o_pgyartas), tervix_uid > 0, taskaszam, rendelesszam, szalldatum, cikkszam,"
                    " megnevezes, fotermek, tervmenny, me, coalesce(sszam, ''), coalesce(megj, ''), pgyartasstatusz, etaskaszam,"
                    " gyartasiszam from t2o_pgyartet order by id"),
              (QStringList{L("t|t|20-1234|R-77|2026-03-20 12:00:00|A1|Címke|1|1000|db|A000015|Sürgős|1|19-0042|A1") + QString(13, QLatin1Char(' ')) + L("PN20-1234"),
                           L("t|t|20-1234|R-78|2026-03-20 12:00:00|20-1234-1|Matrica|2|200||5990001||1|19-0042|PN20-1234-1"),
                           L("t|t|20-1234|R-79|2026-03-20 12:00:00|B2|Szalag|2|50||||1|19-0042|B2") + QString(13, QLatin1Char(' ')) + L("PN20-1234-2")}));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_partner")), L("1")) << "the job bag's partner goes first";
    // A cancelled job bag's items carry status 4.
    Db().Exec(L("update taska set storno = true where szam = 501"));
    // A second export writes a new head with new items, so the check takes the items of the
    // largest head id. DISTINCT leaving a single 4 shows that the main product and the articles
    // were marked alike.
    t2o::T2OSelundFeladasok()->T2EXP_Gyartas_Feladas(501);
    EXPECT_EQ(Sorok("select distinct pgyartasstatusz from t2o_pgyartet where fejid = (select max(id) from t2o_pgyartas)"),
              QStringList{L("4")});
    EXPECT_EQ(tvxtest::RaisedMessage([] { t2o::T2OSelundFeladasok()->T2EXP_Gyartas_Feladas(999); }),
              L("A táska (kód: 999) másolása az export táblába nem sikerült! A hibaüzenet: Az adott táska (kód: 999) nem található!"));
}

// A failure at any statement of an export leaves every table as it was, the
// charge's state included, so the request is exported once whatever fails.
TEST_F(T2OSelund, AFailureAtEveryStatementOfAnExportLeavesEveryTable)
{
    auto* x = t2o::T2OSelundFeladasok();
    // The empty callback will do here, since this charge is exported without calling it. The lower
    // bound on the result guards against a run that reached hardly any statements and would prove
    // little.
    EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
                  x->T2EXP_Anyagigeny_Feladas(801, false, QString(), {}, false);
                  return true;
              }),
              4);
    // One row and state 1 after the repeated attempts: the failed ones left neither a row nor a
    // changed state, which would have made the next attempt refuse the charge.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgyanyagigeny where tervix_uid = 801")), L("1"));
    EXPECT_EQ(Db().QueryValue(L("select allapot from terhel where kod = 801")), L("1"));
    EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
                  x->T2EXP_Gyartas_Feladas(501);
                  return true;
              }),
              8);
    // Three items are exactly one complete export of 501, the main product and two articles. A
    // leftover from a failed attempt would raise the number.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgyartet")), L("3"));
}

// Work sheets of a date range: an item past midnight in two rows, the
// job-bag numbers of reprints and sub-jobs, and each item exported once.
class T2OMunkalapok : public T2OSelund {
protected:
    // The base rows go in first, because the items refer to job bags by number. Sheets 901 and 902
    // are approved and 903 is not. Item 1 starts at 22:30 and lasts 180 minutes, so it passes
    // midnight. Items with '0' as job number belong to no job bag.
    void SetUp() override
    {
        T2OSelund::SetUp();
        Db().Exec(L("truncate t2o_munkalap_exportalt, t2o_pgymunkalap, t2o_pgymunkalapfej, tetel, munkalap, mmuvelet, mgep cascade;"
                    "insert into mmuvelet (kod, kateg, taska) values (12, 6, true), (13, 1, false);"
                    "insert into mgep (kod) values (12), (13);"
                    "insert into munkalap (szam, datum, dolgozo, ok, ora) values (901, '2026-03-02', 55, true, 600),"
                    " (902, '2026-03-03', 56, true, 100), (903, '2026-03-04', 57, false, 10);"
                    "insert into tetel (kod, szam, taska, gep, muvelet, ora, kezd, megjegyzes) values"
                    " (1, 901, '20-1234', 12, 12, 180, '22:30', 'Éjszakai'), (2, 902, '0', 13, 13, 60.5, '08:00', null),"
                    " (3, 902, '20-1234/1', 12, 12, 30, '10:00', 'Alfeladat'), (4, 903, '0', 13, 13, 10, '07:00', null)"));
    }
    // Returns the export's own result and hands back its error text and the rows of a failed
    // check. The progress messages are collected only if a list is given, and the head id is
    // dropped.
    bool Felad(const QDate& Tol, const QDate& Ig, QString& Hiba, TDataSet*& Ell, QStringList* Lepesek = nullptr)
    {
        int fej = 0;
        return t2o::T2OSelundFeladasok()->T2EXP_Munkalapok_Feladasa(
            &FTulaj, Tol, Ig, [&](const QString& s) { if (Lepesek) *Lepesek << s; }, Ell, Hiba, fej);
    }
    // Given to the export as its owner argument. Being a member of the fixture, it is still there
    // while a test body reads the rows handed back.
    QObject FTulaj;
};

TEST_F(T2OMunkalapok, ARangeIsExportedOnceWithTheMidnightSplit)
{
    QString hiba;
    TDataSet* ell = nullptr;
    QStringList lepesek;
    ASSERT_TRUE(Felad(QDate(2026, 3, 2), QDate(2026, 3, 3), hiba, ell, &lepesek)) << hiba.toStdString();
    // Progress counts items, not written rows: three items are announced, though the first of them
    // becomes two rows.
    EXPECT_EQ(lepesek, (QStringList{L("Előkészítés."), L("A tételek lekérése."), L("Előellenőrzés."), L("A fejléc feladása."),
                                    L("Tétel feldolgozás: 1./3"), L("Tétel feldolgozás: 2./3"), L("Tétel feldolgozás: 3./3"),
                                    L("A munkalap fej véglegesítése."), L("Kész.")}));
    // The head keeps the limits of the requested range.
    EXPECT_EQ(Sorok("select t2o_feladasi_allapot, datumtol, datumig from t2o_pgymunkalapfej"),
              QStringList{L("|2026-03-02|2026-03-03")});
    // 22:30 plus 180 minutes ends at 01:30, so the item is split into 90 and 90 minutes. The part
    // after midnight is written first, the earlier part closes at 23:59, and both keep 2 March as
    // teljdatum. The 60.5 minutes of item 2 are stored as 60. Sub-job 20-1234/1 goes under 20-1234
    // with no earlier job, and the remark lands in cikkszam.
    EXPECT_EQ(Sorok("select munkaid, coalesce(taskaszam, '-'), coalesce(etaskaszam, '-'), dolgozo, muveletkod, gepkod, teljdatum,"
                    " idotartam, kezdido, vegido, coalesce(cikkszam, ''), geporaba from t2o_pgymunkalap order by id"),
              (QStringList{L("901|20-1234|19-0042|55|12|12|2026-03-02|90|2026-03-03 00:00:00|2026-03-03 01:30:00|Éjszakai|1"),
                           L("901|20-1234|19-0042|55|12|12|2026-03-02|90|2026-03-02 22:30:00|2026-03-02 23:59:00|Éjszakai|1"),
                           L("902|-|-|56|13|13|2026-03-03|60|2026-03-03 08:00:00|2026-03-03 09:00:00||2"),
                           L("902|20-1234|-|56|12|12|2026-03-03|30|2026-03-03 10:00:00|2026-03-03 10:30:00|Alfeladat|1")}));
    // The same range again: its items are on record, nothing is written twice.
    EXPECT_FALSE(Felad(QDate(2026, 3, 2), QDate(2026, 3, 3), hiba, ell));
    // An empty range is reported as an error text with a false result, not as an exception.
    EXPECT_EQ(hiba, L("A feladás során hiba történt, a hibaüzenet a következő:\rAz adott időszakra nem található feladható munkalap tétel!"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgymunkalap")), L("4"));
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgymunkalapfej")), L("1"));
}

TEST_F(T2OMunkalapok, AFailingCheckHandsBackItsRowsAndWritesNothing)
{
    QString hiba;
    TDataSet* ell = nullptr;
    {
        // The block ends this script before the second one is created further down.
        TDialogScript s;
        s.Expect(L("A következő munkalapok nincsenek leellenőrizve!"), L("OK"), TDialogScript::Exact);
        // The range now reaches 4 March and so takes in sheet 903, which is not approved.
        EXPECT_FALSE(Felad(QDate(2026, 3, 2), QDate(2026, 3, 4), hiba, ell));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // A failed check leaves the error text empty and hands back rows instead. A caller that looked
    // at the text alone would take this result for a success.
    EXPECT_TRUE(hiba.isEmpty());
    // ASSERT stops the test here, as the following lines dereference the pointer.
    ASSERT_NE(ell, nullptr);
    EXPECT_EQ(ell->RecordCount(), 1);
    // The rows are meant for display: the fields carry Hungarian captions and a false flag reads
    // as nem.
    EXPECT_EQ(ell->FieldByName(L("id"))->DisplayLabel(), L("Tétel azonosító"));
    EXPECT_EQ(ell->FieldByName(L("ok"))->DisplayText(), L("nem"));
    // The checks run before the head is written, so a refused range leaves no empty head behind.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_pgymunkalapfej")), L("0"));
    // Operation and machine codes that differ stop at the last check.
    Db().Exec(L("update munkalap set ok = true; update tetel set gep = 13 where kod = 3"));
    TDialogScript s;
    s.Expect(L("A következő munkalapokon vannak összeférhetetlen gép/művelet kódok!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(Felad(QDate(2026, 3, 2), QDate(2026, 3, 4), hiba, ell));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The sheets were approved first so that the approval check passes. Item 3 then has operation
    // 12 on machine 13, and it alone is handed back.
    EXPECT_EQ(ell->FieldByName(L("id"))->AsInteger(), 3);
}

TEST_F(T2OMunkalapok, AFailureAtEveryStatementLeavesEveryTable)
{
    // The lambda passes on the result of Felad, since this export tells of a failure by returning
    // false and filling the error text. The exports in the earlier failure test return nothing of
    // the kind and just give true.
    EXPECT_GT(keszletinvariansok::HibaMindenUtasitasnal(Conn(), [&] {
                  QString hiba;
                  TDataSet* ell = nullptr;
                  return Felad(QDate(2026, 3, 2), QDate(2026, 3, 3), hiba, ell);
              }),
              10);
    // The record of exported work sheets has one row per item, so 3 here, while the same range
    // writes 4 staging rows because of the midnight split.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from t2o_munkalap_exportalt")), L("3"));
}

}  // namespace

}  // namespace test_t2oselund
