// Package codes, types, movement directions, the package choice of a
// voucher line, closed job bags and the putaway helpers on the test server.
// The package picker and the high-bay warehouse are not part of the stock
// engine: their procedure variables are assigned here to record the calls.

#include "communication/kommunikacioinit.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/dialogs.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gtest/gtest.h>

#include <QSet>
#include "platform/core/utf8.h"

namespace test_csomagkodok {

namespace {

namespace TBG = TervixBizonylatGenerator;

// Keeps the tests apart from each other: SetUp empties the tables and seeds an event with its
// addressees, while TearDown puts back the global parameter record and drops the procedure
// variables a test assigned. Installation 100 and user 42 hold through the two scope members; a
// test that needs another installation nests a TInstallationScope of its own from the point where
// it matters.
class CsomagKodok : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        KommunikacioInit::Initialization();
        // The whole global record is copied before the length below is set, because a test may
        // overwrite the length again and TearDown can put back only what was saved here.
        FAdm = TervixCommonTools::KAdmParam;
        TervixCommonTools::KAdmParam.Tekercs_VonalKod_Parameterek.Vonalkod_Hossza = 10;
        // The tests reuse the article codes 1 to 3 with different types and names, so shared
        // records from an earlier test are released before the rows are replaced.
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
        // Event 1 of type 1129 gets two addressees, one with the code 7 and no e-mail, the other
        // with an e-mail and the code 0; the closed job bag messages depend on these rows. The
        // KESZLET options go too, because the putaway test writes them.
        Db().Exec(L("delete from cikk; delete from cikk_csomag; delete from mozgas; delete from bizfo;"
                    " delete from terhel; delete from taska; delete from mrraktar; delete from mrcikk;"
                    " delete from uzenet; delete from ertesites; delete from mailtosend; delete from esemenycimzett; delete from esemenyek;"
                    " delete from esemenytipus; delete from tervixparams where opcionev like 'KESZLET.%';"
                    "insert into esemenytipus (kod, nev) values (1129, 'Lezárt táska');"
                    "insert into esemenyek (kod, esemeny) values (1, 1129);"
                    "insert into esemenycimzett (kod, tipus, cimzettkod, email) values (1, 3, 7, null), (1, 4, 0, 'raktar@x.hu');"));
        // The option rows were deleted by plain SQL, past the option table, so it has to read them
        // again or it could still answer with values written by an earlier test.
        GlobalOpcioTabla()->Refresh();
    }
    void TearDown() override
    {
        TervixCommonTools::KAdmParam = FAdm;
        // The recorders assigned by the tests capture local lists by reference. They are dropped
        // here even when a failed ASSERT left the test early; otherwise a later call would write
        // to lists that no longer exist.
        TBG::CikkCsomag_Valasztas = nullptr;
        TBG::MagasRaktar() = TBG::TMagasRaktarSzolgaltatasok();
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
    }
    static std::string R(const QString& sql) { return Db().QueryRows(sql).join(QLatin1Char('\n')).toStdString(); }
    // Messages in the order of their codes, joined with a bar. The part from the user line on is
    // cut off, so the expected texts need not name the user. The inner join leaves out a message
    // without a notification row, and with no rows the result equals an empty QString.
    static QString Uzenet()
    {
        return Db().QueryRows(L("select split_part(u.memo, E'\\r\\rFelhasználó:', 1) from uzenet u join ertesites e on e.uzenet = u.kod order by u.kod"))
            .join(L("|"));
    }

    TervixCommonTools::TKAdmParam FAdm;
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
};

// The package on the removal list in a transaction of its own.
static bool KitarolasiListara(int aCsomag, bool aSurgos, bool aCsakAutomata, int aJelzo, const QString& aSzoveg,
                              TDateTime aIdopont)
{
    // The function under test works in a transaction handed to it, so one is opened here and
    // committed once the result is taken. If the call raises, the commit is not reached.
    TPgTransaction tr(GlobalPgConnection.data());
    const bool r =
        TervixBizonylatGenerator::Csomag_Kitarolasi_Listara(tr, aCsomag, aSurgos, aCsakAutomata, aJelzo, aSzoveg, aIdopont);
    tr.Commit();
    return r;
}

TEST_F(CsomagKodok, BarcodeToPackageCode)
{
    struct TEset {
        const char* Nev;
        int Nyomda;
        const char* Vonalkod;
        bool Kiegeszites, Minimum;
        const char* Kod;
        const char* Hiba;
    };
    // On 431 a digit code is fitted to the length 10 from SetUp: "1234567890123" loses its last
    // three digits, and "12345" is filled on the right to "1234500000" or refused, depending on
    // the flag. " ab123 " has letters, so it is neither filled nor refused with both flags on. On
    // 100 the 13 digits stay whole.
    const TEset esetek[] = {
        {"13 digits cut to 10", 431, "1234567890123", false, false, "1234567890", nullptr},
        {"5 digits filled with zeros", 431, "12345", true, false, "1234500000", nullptr},
        {"5 digits below the minimum", 431, "12345", false, true, nullptr, "A vonalkód rövidebb, mint 10 számjegy!"},
        {"letters: upper-cased and trimmed", 431, " ab123 ", true, true, "AB123", nullptr},
        {"not a roll-label installation", 100, "1234567890123", true, true, "1234567890123", nullptr},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The scope lives for one pass of the loop, so the installation of one row cannot leak
        // into the next.
        tvxtest::TInstallationScope n(e.Nyomda);
        QString kod;
        const auto hiba =
            tvxtest::RaisedMessage([&] { TBG::Vonalkod_Csomagkodda(L(e.Vonalkod), e.Kiegeszites, e.Minimum, kod); });
        // RaisedMessage gives an empty optional when nothing is raised, so a row without Hiba also
        // proves that the call went through. The resulting code is compared just for rows that
        // name one.
        EXPECT_EQ(hiba, e.Hiba ? std::optional<QString>(L(e.Hiba)) : std::nullopt);
        if (e.Kod) {
            EXPECT_EQ(kod, L(e.Kod));
        }
    }
}

TEST_F(CsomagKodok, BarcodeFilterBindsTheScannedCode)
{
    // Package 3 has a real percent sign inside its external id, and the doubled quote in package 4
    // is SQL for a single one, so its printed id is O'REILLY.
    Db().Exec(L("insert into cikk_csomag (kod, cikk_kod, kulso_azo, csomag_azonosito) values"
                " (1, 1, '1234567890123', 'P1'), (2, 1, 'X', 'AB12'), (3, 1, '12%4567890', 'P3'),"
                " (4, 1, 'Z', 'O''REILLY')"));
    struct TEset {
        const char* Nev;
        int Hossz;
        const char* Vonalkod;
        const char* Talalat;
    };
    // "1234567890999" is cut to "1234567890", the beginning of the external id of package 1.
    // "12%4567890" must find package 3 alone: as a wildcard its percent sign would match the "3"
    // in "1234567890123" and bring in package 1 too. With the length 0 nothing is cut. The cut
    // applies here on installation 100 as well, unlike in Vonalkod_Csomagkodda.
    const TEset esetek[] = {
        {"external id begins with the first 10", 10, "1234567890999", "1"},
        {"printed id, upper-cased", 10, "ab12", "2"},
        {"a quote is a character", 10, "o'reilly", "4"},
        {"an injection finds nothing", 10, "x' or '1'='1", ""},
        {"percent and underscore are literal", 10, "12%4567890", "3"},
        {"a wildcard alone finds nothing", 10, "%", ""},
        {"an empty code finds nothing", 10, "", ""},
        {"no length set: the whole code", 0, "1234567890123", "1"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TervixCommonTools::KAdmParam.Tekercs_VonalKod_Parameterek.Vonalkod_Hossza = e.Hossz;
        TSQLFeltetel f;
        TBG::Vonalkod_Szures_SQL(L(e.Vonalkod), L("cs"), f);
        // The empty code is left out of this check because a string contains the empty string in
        // any case.
        EXPECT_FALSE(f.SQL.contains(L(e.Vonalkod)) && e.Vonalkod[0] != 0) << "the code is not in the text";
        QVariant v;
        // The condition text and its parameter names and values belong together and are passed on
        // as a set. The aggregate returns one row even without a match, and coalesce turns its
        // NULL into the empty text the table expects.
        TervixQuery::GetSQLValue(L("select coalesce(string_agg(kod::text, ',' order by kod), '') from cikk_csomag cs"
                                   " where ") + f.SQL,
                                 f.ParamNevek, f.ParamErtekek, QString(), v);
        EXPECT_EQ(v.toString(), L(e.Talalat));
    }
    TSQLFeltetel f;
    // An alias is part of the SQL text and cannot be bound like the code, so one that is not a
    // plain name has to raise.
    EXPECT_TRUE(tvxtest::RaisedMessage([&] { TBG::Vonalkod_Szures_SQL(L("1"), L("cs; drop table cikk"), f); }));
}

TEST_F(CsomagKodok, PackageTypes)
{
    QString nev;
    TBG::Csomag_Tipus_Nev(100, nev);
    EXPECT_EQ(nev, L("sarzs (alábontott)"));
    // Looking up the name of an unknown type gives a question mark and does not raise. Refusing a
    // bad type is left to Csomag_Tipus_Ellenorzes, as the type 0 shows below.
    TBG::Csomag_Tipus_Nev(7, nev);
    EXPECT_EQ(nev, L("?"));
    EXPECT_NO_THROW(TBG::Csomag_Tipus_Ellenorzes(50));
    EXPECT_EQ(tvxtest::RaisedMessage([] { TBG::Csomag_Tipus_Ellenorzes(0); }),
              L("A cikkhez tartozó csomag típus nem kitöltött, vagy hibás!"));
    EXPECT_NO_THROW(TBG::Csomag_Tipus_Valtozas_Ellenorzes(100, 100));
    // The old type comes first and the new one second. The message names both, so swapping the
    // arguments would swap the names in it.
    EXPECT_EQ(tvxtest::RaisedMessage([] { TBG::Csomag_Tipus_Valtozas_Ellenorzes(50, 100); }),
              L("A cikk csomag típusa időközben megváltozott (régi: \"nem sarzs (nincs alábontás)\" <> új: "
                "\"sarzs (alábontott)\")"));
    tvxtest::TInstallationScope n(375);
    // Article 2 has a row, but its type 70 is not accepted and gives the same message as the type
    // 0. Article 3 has no row and gets a message of its own with the code in it.
    Db().Exec(L("insert into cikk (kod, cikkszam, cikk_csomag_tipus) values (1, 'C1', 100), (2, 'C2', 70)"));
    EXPECT_NO_THROW(TBG::Cikk_Csomag_Tipus_Ellenorzes(1));
    EXPECT_EQ(tvxtest::RaisedMessage([] { TBG::Cikk_Csomag_Tipus_Ellenorzes(2); }),
              L("A cikkhez tartozó csomag típus nem kitöltött, vagy hibás!"));
    EXPECT_EQ(tvxtest::RaisedMessage([] { TBG::Cikk_Csomag_Tipus_Ellenorzes(3); }), L("A cikk nem létezik (kód: 3)!"));
}

TEST_F(CsomagKodok, MovementDirections)
{
    Db().Exec(L("insert into mozgas (kod, keszletmod, beszerzes) values (1, 1, true), (2, -1, false)"));
    // Both outputs start with values other than the expected ones, and the second call has to turn
    // true into false and 1 into -1, so an output left unwritten would be noticed.
    bool besz = false;
    int irany = 0;
    TBG::Mozgas_Irany_Es_Beszerzes(1, besz, irany);
    EXPECT_TRUE(besz);
    EXPECT_EQ(irany, 1);
    TBG::Mozgas_Irany_Es_Beszerzes(2, besz, irany);
    EXPECT_FALSE(besz);
    EXPECT_EQ(irany, -1);
    EXPECT_EQ(tvxtest::RaisedMessage([&] { TBG::Mozgas_Irany_Es_Beszerzes(3, besz, irany); }),
              L("A mozgás nem létezik (kód: 3)!"));
    struct TEset {
        int Irany, Elvart;
        const char* Hiba;
    };
    // Elvart is -1 for a movement that must reduce the stock, 1 for one that must increase it and
    // 0 for one that must leave it alone. The message follows from Elvart, not from the direction
    // found.
    for (const TEset& e : {TEset{1, -1, "Mozgás iránya nem megfelelő: a készletet nem csökkenti!"},
                           TEset{-1, 1, "Mozgás iránya nem megfelelő: a készletet nem növeli!"},
                           TEset{1, 0, "Mozgás iránya nem megfelelő: a készletet módosítja!"},
                           TEset{-1, -1, nullptr}}) {
        // The two numbers make one distinct label for each row: {1, -1} gives 9, {-1, 1} gives -9,
        // {1, 0} gives 10 and {-1, -1} gives -11.
        SCOPED_TRACE(e.Irany * 10 + e.Elvart);
        EXPECT_EQ(tvxtest::RaisedMessage([&] { TBG::Mozgas_Irany_Ellenorzes(e.Irany, e.Elvart); }),
                  e.Hiba ? std::optional<QString>(L(e.Hiba)) : std::nullopt);
    }
    struct TBev {
        int Irany;
        bool Beszerzes;
        int Tipus;
        bool Mindenkeppen, Vart;
    };
    // Choosing packages on the way in takes the direction 1, the type 100, and either no purchase
    // or the Mindenkeppen flag. That flag overrides the purchase alone: with the type 50 or the
    // direction -1 the answer stays false.
    for (const TBev& e : {TBev{1, false, 100, false, true}, TBev{1, true, 100, false, false},
                          TBev{1, true, 100, true, true}, TBev{1, false, 50, true, false},
                          TBev{-1, false, 100, true, false}}) {
        EXPECT_EQ(TBG::Csomagvalasztas_Bevetelnel(e.Irany, e.Beszerzes, e.Tipus, e.Mindenkeppen), e.Vart);
    }
}

TEST_F(CsomagKodok, PackageChoiceOfAVoucherLine)
{
    tvxtest::TInstallationScope n(375);
    Db().Exec(L("insert into cikk (kod, cikkszam, cikk_csomag_tipus) values (1, 'SARZS', 100), (2, 'AUTO', 50)"));
    struct THivas {
        int Cikk = 0;
        bool CsakAktiv = false;
        QVariant Igeny, Irany;
        bool CsakTeljes = false;
        bool IgenyModosithato = false;
    };
    QList<THivas> hivasok;
    // The recorder keeps the arguments the test looks at and always chooses package 11 with 4 and
    // package 12 with 6, whatever the demand. It also writes 10 as the modified demand, which the
    // last call must bring back to the caller.
    TBG::CikkCsomag_Valasztas = [&](int aCikk, bool aCsakAktiv, const QVariant& aIgeny, const QVariant& aIrany, bool,
                                    QStringList& aKodok, QList<double>& aMennyisegek, bool, bool aCsakTeljes, bool,
                                    const QVariant&, TCikkCsomagValasztas_IgenyMod_Rekord& aIgenyMod, int, bool) {
        hivasok << THivas{aCikk, aCsakAktiv, aIgeny, aIrany, aCsakTeljes, aIgenyMod.Az_Igeny_Modosithato};
        aKodok = {L("11"), L("12")};
        aMennyisegek = {4, 6};
        aIgenyMod.Modositott_Igeny = 10;
        return true;
    };
    QStringList kodok;
    QList<double> menny;
    TCikkCsomagValasztas_IgenyMod_Rekord igeny;
    // The caller lets the demand be changed in all the calls below. What the picker is told about
    // it differs from call to call.
    igeny.Az_Igeny_Modosithato = true;

    // For a purchase of the batch article the picker is not called: one empty code stands for the
    // package still to be made, and it carries the whole quantity of 10.
    ASSERT_TRUE(TBG::Csomagkodok_Valasztasa(1, true, 1, 10, kodok, menny, false, igeny, false));
    EXPECT_EQ(kodok, QStringList{QString()}) << "a purchase makes a new package";
    EXPECT_EQ(menny, QList<double>{10});
    EXPECT_TRUE(hivasok.isEmpty());

    // An incoming line that is not a purchase does reach the picker, without the limit to active
    // packages and with the demand fixed although igeny allows a change. The last argument asks
    // for a single package, so 12 is dropped and the quantity is 4, not the 10 asked for.
    ASSERT_TRUE(TBG::Csomagkodok_Valasztasa(1, false, 1, 10, kodok, menny, false, igeny, true));
    ASSERT_EQ(hivasok.size(), 1) << "a return chooses the packages";
    EXPECT_FALSE(hivasok[0].CsakAktiv);
    EXPECT_EQ(hivasok[0].Irany, QVariant(1));
    EXPECT_FALSE(hivasok[0].IgenyModosithato);
    EXPECT_EQ(kodok, QStringList{L("11")}) << "only one asked";
    EXPECT_EQ(menny, QList<double>{4});

    // Article 2 has the type 50, so the picker is passed over on the way out too; the number of
    // recorded calls stays at 1.
    ASSERT_TRUE(TBG::Csomagkodok_Valasztasa(-1, false, 2, 7, kodok, menny, true, igeny, false));
    EXPECT_EQ(kodok, QStringList{QString()}) << "automatic packages: an anonymous quantity";
    EXPECT_EQ(hivasok.size(), 1);

    // An outgoing line of the batch article limits the picker to active packages and hands on the
    // permission to change the demand. Both packages come back, 4 and 6 making up the 10.
    ASSERT_TRUE(TBG::Csomagkodok_Valasztasa(-1, false, 1, 10, kodok, menny, true, igeny, false));
    ASSERT_EQ(hivasok.size(), 2);
    EXPECT_TRUE(hivasok[1].CsakAktiv);
    EXPECT_TRUE(hivasok[1].CsakTeljes);
    EXPECT_TRUE(hivasok[1].IgenyModosithato);
    EXPECT_EQ(hivasok[1].Igeny, QVariant(10.0));
    EXPECT_EQ(kodok, (QStringList{L("11"), L("12")}));
    EXPECT_EQ(igeny.Modositott_Igeny, QVariant(10));

    TBG::CikkCsomag_Valasztas = nullptr;
    EXPECT_FALSE(TBG::Csomagkodok_Valasztasa(-1, false, 1, 10, kodok, menny, true, igeny, false))
        << "without a picker nothing is chosen";
}

TEST_F(CsomagKodok, ClosedJobBags)
{
    Db().Exec(L("insert into taska (szam, taskaszam, cim, anyag_lezarva) values (5, 'T-5', 'Plakát', true),"
                " (6, 'T-6', 'Szórólap', false)"));
    // The scope for 431 starts two lines further down, so these checks still run on installation
    // 100, where even the closed job bag 5 counts as open.
    EXPECT_FALSE(TBG::Taska_Anyag_Lezarva(5)) << "only on roll-label installations";
    EXPECT_FALSE(TBG::Lezart_Taska_Megszakitas(5)) << "and it never asks there";
    tvxtest::TInstallationScope n(431);
    EXPECT_TRUE(TBG::Taska_Anyag_Lezarva(5));
    EXPECT_FALSE(TBG::Taska_Anyag_Lezarva(6));
    // No dialog is scripted here, because an open job bag must pass without a question.
    EXPECT_FALSE(TBG::Lezart_Taska_Megszakitas(6));
    for (const char* gomb : {"Nem", "Igen"}) {
        TDialogScript s;
        s.Expect(L("Ez a táska (T-5) lezárt! Ennek ellenére folytatja a műveletet?"), L(gomb), TDialogScript::Exact);
        // The result says whether to break off, so it is the reverse of the answer: "Nem" gives
        // true and "Igen" gives false.
        EXPECT_EQ(TBG::Lezart_Taska_Megszakitas(5), L(gomb) == L("Nem"));
    }
}

TEST_F(CsomagKodok, MessageOfAnOperationOnAClosedJobBag)
{
    // Voucher 3 and charge 9 belong to the closed job bag 5, while charge 10 has the job bag 0.
    // The sheet sizes of the charge (70 x 100) differ from those of the article (700 x 1000), so a
    // mix-up would show in the text.
    Db().Exec(L("insert into taska (szam, taskaszam, cim, anyag_lezarva) values (5, 'T-5', 'Plakát', true),"
                " (6, 'T-6', 'Szórólap', false);"
                "insert into cikk (kod, cikkszam, nev, x, y, suly) values (1, 'C1', 'Ofszet', 700, 1000, 80);"
                "insert into terhel (kod, taska, cikk, db, tipus, nev, x, y, suly, leiras) values"
                " (9, 5, 1, 120, 'Alap', 'Ív', 70, 100, 80, 'Sürgős'), (10, 0, 1, 1, '', '', 0, 0, 0, '');"
                "insert into bizfo (kod, szam, taska) values (3, 'K0007', 5)"));
    TBG::Lezart_Taska_Auto_Uzenet(5, 3, 0);
    EXPECT_EQ(Uzenet(), QString()) << "only on roll-label installations";
    tvxtest::TInstallationScope n(431);
    TBG::Lezart_Taska_Auto_Uzenet(6, 3, 0);
    EXPECT_EQ(Uzenet(), QString()) << "the job bag is not closed";
    struct TEset {
        const char* Nev;
        int Bizfo, Terhel;
        const char* Szoveg;
        const char* Cim;
    };
    // The job bag in the subject comes from the voucher or charge, not from the first argument.
    // That argument is 5 in all four rows, yet voucher 4, which does not exist, and charge 10 both
    // end with the unknown job bag. A zero in Bizfo or Terhel means that kind is not given.
    const TEset esetek[] = {
        {"a voucher", 3, 0, "Lezárt táskaszámra történt művelet: bizonylat készítés.\r\nSzáma: K0007", "T-5 - Plakát"},
        {"a charge", 0, 9,
         "Lezárt táskaszámra történt művelet: terhelés.\r\nMennyiség: 120\r\nTípus: Alap\r\nNév: Ív\r\nX: 70\r\nY: 100"
         "\r\nSúly: 80\r\nCikk név: Ofszet\r\nCikk X: 700\r\nCikk Y: 1000\r\nCikk súly: 80\r\nLeírás: Sürgős",
         "T-5 - Plakát"},
        {"a missing voucher", 4, 0,
         "Lezárt táskaszámra történt művelet: bizonylat készítés.\r\nHiba - nem található bizonylat a kóddal: 4"
         "\r\nHiba - a táska kód üres v. hibás: 0",
         "Ismeretlen táska!"},
        {"a charge without a job bag", 0, 10,
         "Lezárt táskaszámra történt művelet: terhelés.\r\nMennyiség: 1\r\nTípus: \r\nNév: \r\nX: 0\r\nY: 0\r\nSúly: 0"
         "\r\nCikk név: Ofszet\r\nCikk X: 700\r\nCikk Y: 1000\r\nCikk súly: 80\r\nLeírás: "
         "\r\nHiba - a táska kód üres v. hibás: 0",
         "Ismeretlen táska!"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Db().Exec(L("delete from ertesites; delete from uzenet; delete from mailtosend"));
        TBG::Lezart_Taska_Auto_Uzenet(5, e.Bizfo, e.Terhel);
        EXPECT_EQ(Uzenet(), L(e.Szoveg));
        EXPECT_EQ(Db().QueryValue(L("select targy from mailtosend")), L("Lezárt táska - ") + L(e.Cim));
        // The event has two addressees, but the text is stored once.
        EXPECT_EQ(Db().QueryValue(L("select count(*) from uzenet")), L("1"));
    }
    Db().Exec(L("delete from ertesites; delete from uzenet"));
    {
        // This transaction is never committed, so leaving the block rolls it back. The message has
        // to be written inside it, and it can be checked only after the block has ended.
        TPgTransaction t(Conn());
        TBG::Lezart_Taska_Auto_Uzenet(5, 3, 0);
    }
    EXPECT_EQ(Uzenet(), QString()) << "a rolled-back operation reports nothing";
}

TEST_F(CsomagKodok, PutBackAfterUseFindsTheStoreInOrder)
{
    // Package 11 belongs to the splittable article 1, 12 to article 2, which is not splittable,
    // and 13 to article 3, whose default store is 0. Store 6 is the default of the first two.
    Db().Exec(L("insert into cikk (kod, cikkszam) values (1, 'BONTHATO'), (2, 'NEMBONTHATO'), (3, 'SEMMI');"
                "insert into mrraktar (kod, nev) values (4, 'Nem bontható'), (5, 'Bontható'), (6, 'Alap');"
                "insert into mrcikk (cikk, cikktipus, bonthato, raktar) values (1, 1, true, 6), (2, 1, false, 6),"
                " (3, 1, true, 0);"
                "insert into cikk_csomag (kod, cikk_kod) values (11, 1), (12, 2), (13, 3)"));
    QStringList betarolas;
    int utolso = 0;
    TBG::TMagasRaktarSzolgaltatasok& mr = TBG::MagasRaktar();
    mr.mrCsomagBetarolasiListahozAd = [&](int aTipus, const QStringList& aKodok, QObject*, const QString&, bool,
                                          int aRaktar, bool) {
        betarolas << QStringLiteral("%1:%2@%3").arg(aTipus).arg(aKodok.join(u',')).arg(aRaktar);
        return true;
    };
    // The recorder reads utolso through a reference, so the loop can change its answer from row to
    // row; 0 stands for no earlier putaway.
    mr.Utolso_Betarolas_Raktara = [&](int, int, int& aRaktar) {
        aRaktar = utolso;
        return utolso > 0;
    };
    struct TEset {
        const char* Nev;
        int Csomag;
        int NemBonthato, Bonthato, Utolso;
        int Vart;
    };
    // The option for the article's kind comes first, then the store of the last putaway, then the
    // default of the article. The option 9 matches no row of mrraktar, so package 12 falls through
    // to 6. With the last putaway in 4, package 11 goes to 4 and not to its default 6.
    const TEset esetek[] = {
        {"splittable, nothing set: the article's default store", 11, 0, 0, 0, 6},
        {"splittable: the option of splittable articles", 11, 4, 5, 0, 5},
        {"not splittable: its own option first", 12, 4, 5, 0, 4},
        {"an option naming no store counts as none", 12, 9, 0, 0, 6},
        {"the last putaway before the default", 11, 0, 0, 4, 4},
        {"no default store: nothing", 13, 0, 0, 0, 0},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        GlobalOpcioTabla()->WriteInt(L("KESZLET.CSOMAG.NEM_BONTHATO_CIKK_RAKTARKOD"), e.NemBonthato);
        GlobalOpcioTabla()->WriteInt(L("KESZLET.CSOMAG.BONTHATO_CIKK_RAKTARKOD"), e.Bonthato);
        utolso = e.Utolso;
        betarolas.clear();
        // The start value -1 tells a store set to 0 from one that was never written. A result of 0
        // also means that nothing is put on the putaway list.
        int raktar = -1;
        TBG::Visszatarolas_Felhasznalas_Utan(e.Csomag, raktar);
        EXPECT_EQ(raktar, e.Vart);
        EXPECT_EQ(betarolas, e.Vart ? QStringList{QStringLiteral("1:%1@%2").arg(e.Csomag).arg(e.Vart)} : QStringList());
    }
    TBG::MagasRaktar() = TBG::TMagasRaktarSzolgaltatasok();
    int raktar = -1;
    // The last row left both options at 0, so the default store 6 is still found with no service
    // assigned. A package that does not exist raises even then.
    TBG::Visszatarolas_Felhasznalas_Utan(11, raktar);
    EXPECT_EQ(raktar, 6) << "unassigned services do nothing";
    EXPECT_EQ(tvxtest::RaisedMessage([&] { TBG::Visszatarolas_Felhasznalas_Utan(99, raktar); }),
              L("A(z) csomag nem létezik (kód: 99)!"));
}

TEST_F(CsomagKodok, StoreDataOfAnArticle)
{
    Db().Exec(L("insert into mrcikk (kod, cikk, cikktipus, raktar) values (21, 1, 1, 6), (22, 2, 3, 7)"));
    int kod = 0, raktar = 0;
    EXPECT_TRUE(TBG::Raktari_Cikkadat_Kod(1, kod));
    EXPECT_EQ(kod, 21);
    EXPECT_FALSE(TBG::Raktari_Cikkadat_Kod(2, kod)) << "only raw-material rows";
    EXPECT_TRUE(TBG::Raktari_Cikkadat_Alap_Raktar(1, raktar));
    EXPECT_EQ(raktar, 6);
    // Article 2 does have a row with store 7, but not of the raw-material type. The output is
    // therefore set to 0 and does not keep the 6 from the call before.
    EXPECT_FALSE(TBG::Raktari_Cikkadat_Alap_Raktar(2, raktar));
    EXPECT_EQ(raktar, 0);
    EXPECT_TRUE(TBG::Kiegeszito_Raktari_Adatok_Ellenorzes(1));
    EXPECT_EQ(tvxtest::RaisedMessage([] { TBG::Kiegeszito_Raktari_Adatok_Ellenorzes(2); }),
              L("A cikkhez tartozó kiegészítő raktári adatok (lásd: \"Egyéb\" lap) nincsenek kitöltve!"));
}

TEST_F(CsomagKodok, PutawayAndRetrievalLists)
{
    Db().Exec(L("insert into mrraktar (kod, nev, raktartipus) values (1, 'Kézi', 1), (2, 'Automata', 2)"));
    QStringList hivasok;
    QSet<int> betarolasin = {31};
    TBG::TMagasRaktarSzolgaltatasok& mr = TBG::MagasRaktar();
    mr.mrCsomagBetarolasiListanVan = [&](int, int aKod) { return betarolasin.contains(aKod); };
    mr.mrCsomagBetarolasiListabolTorol = [&](int, int aKod, const QString& aIndok) {
        hivasok << QStringLiteral("töröl %1 %2").arg(aKod).arg(aIndok);
        return true;
    };
    // Success is reported for a single code only, so a list of two produces the message about a
    // failed or partial putaway.
    mr.mrCsomagBetarolasiListahozAd = [&](int, const QStringList& aKodok, QObject*, const QString&, bool, int, bool) {
        hivasok << L("betárol ") + aKodok.join(u',');
        return aKodok.size() == 1;
    };
    mr.Csomag_Cimkek_Nyomtatasa = [&](const QStringList& aKodok) { hivasok << L("címke ") + aKodok.join(u','); };
    mr.mrCsomagKitarolasiListanVan = [&](TPgTransaction&, int, int aKod) { return aKod == 40; };
    // Package 41 lies in the automatic store 2 and the others in the manual store 1. For 43 the
    // answer is false, which means it has no location.
    mr.mrCsomagRakhelye = [&](int, int aKod, int& aRaktar, QString& aHely, int&) {
        aRaktar = aKod == 41 ? 2 : 1;
        aHely = L("A-1");
        return aKod != 43;
    };
    mr.mrCsomagKitarolasiListahozAd = [&](TPgTransaction&, int, int aKod, bool aSurgos, int aJelzo, TDateTime aIdo) {
        // The time is recorded as a flag, since the current time cannot be compared exactly. A
        // TDateTime counts days, and 40000 falls in 2009, so the flag is 1 for a present-day time
        // and 0 for a -1 passed on unchanged.
        hivasok << QStringLiteral("kitárol %1 %2 %3 %4").arg(aKod).arg(aSurgos).arg(aJelzo).arg(aIdo > 40000);
        return true;
    };

    TBG::Betarolasi_Lista_Torles_Mennyisegvaltozaskor(30);
    TBG::Betarolasi_Lista_Torles_Mennyisegvaltozaskor(31);
    EXPECT_EQ(hivasok, QStringList{L("töröl 31 Mennyiségi változás.")});

    hivasok.clear();
    {
        TDialogScript s;
        s.Expect(L("A csomagok betárolási listára kerültek!"), L("OK"), TDialogScript::Exact);
        // Labels are printed for both packages, but only 32 is put on the list. The message still
        // reports success, as a package already listed is no failure.
        TBG::Cimkenyomtatas_Es_Betarolas(nullptr, true, {L("31"), L("32")});
    }
    EXPECT_EQ(hivasok, (QStringList{L("címke 31,32"), L("betárol 32")})) << "31 was on a list already";
    hivasok.clear();
    {
        TDialogScript s;
        s.Expect(L("A csomagok betárolása nem vagy részben sikerült!"), L("OK"), TDialogScript::Exact);
        TBG::Cimkenyomtatas_Es_Betarolas(nullptr, true, {L("32"), L("33")});
    }
    // With the flag off there is neither a label nor a putaway for 34, and no message, so no
    // dialog is scripted.
    TBG::Cimkenyomtatas_Es_Betarolas(nullptr, false, {L("34")});
    EXPECT_EQ(hivasok, (QStringList{L("címke 32,33"), L("betárol 32,33")}));

    hivasok.clear();
    EXPECT_TRUE(KitarolasiListara(40, true, false, 3, QString(), -1)) << "already on a list";
    EXPECT_TRUE(KitarolasiListara(42, false, true, 0, QString(), -1)) << "a manual store is skipped";
    EXPECT_TRUE(KitarolasiListara(43, false, false, 0, QString(), -1)) << "not at a location";
    EXPECT_TRUE(KitarolasiListara(41, true, true, 3, QString(), -1));
    EXPECT_TRUE(KitarolasiListara(42, false, false, 0, QString(), 45000));
    // All five calls returned true, but just two reached the list. Package 42 was passed over
    // while only automatic stores were asked for and went through without that limit. The final 1
    // of package 41 shows that the time -1 was replaced by a real one.
    EXPECT_EQ(hivasok, (QStringList{L("kitárol 41 1 3 1"), L("kitárol 42 0 0 1")}));
}

}  // namespace

}  // namespace test_csomagkodok
