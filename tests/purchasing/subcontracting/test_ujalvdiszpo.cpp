// The subcontractor order: its title, the order letter against a golden
// file (texts with markup characters escaped), the rows the letter leaves
// out, the stored letter rows, the missing order, the hooks of the job bag
// and the project windows, and the delivery row dialog's print-shop address.

#include "communication/letters/tervixlevel.h"
#include "framework/tervixcommontools.h"
#include "jobbag/alvkeres.h"
#include "partners/tervixproject.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/subcontracting/ujalvdiszpo.h"
#include "tests/support/businesssuite.h"
#include "tests/support/golden.h"
#include "ui/htmleditor.h"

#include <gtest/gtest.h>
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

namespace test_ujalvdiszpo {

namespace {

// Every test starts from the same data: one order, 40, with two delivery rows, one extra billable
// item and two part rows, tied to job bag 900, partner 5 and signer 77. A test that needs another
// case updates the tables first and only then builds a title or letter, since the queries read the
// rows when they open. Letters come either from the unit's one-call function, which also stores
// them, or from Level(), which runs the unit's steps one by one.
class AlvMegrendeles : public tvxtest::BusinessSuite {
protected:
    void SetUp() override
    {
        // The deletes come first so the fixed keys can be inserted again for each test, and so no
        // stored letter of this type is left to disturb the row counts. Many texts carry & or < >
        // on purpose, to show a field printed without escaping. In the E'' strings the doubled
        // backslash reaches the SQL as \n, which the server turns into a real line break.
        Db().Exec(L(
            "delete from alvmegr; delete from alval; delete from alvar; delete from alvparamtag;"
            " delete from tervixlevel where leveltipus = 'alvrendeles'; delete from taska; delete from partner;"
            " delete from felhasznalo where kod = 77;"
            "insert into felhasznalo (kod, userkod, nev, beosztas, tel, email) values"
            " (77, 'kb', 'Kovács Béla', 'beszerző', '+36 1 555 0101', 'kb@nyomda.hu');"
            "insert into partner (code, company, zip, city, street) values (5, 'Kötő & Társa <Bt>', '1111', 'Budapest',"
            " 'Fő utca 1.');"
            "insert into taska (szam, taskaszam, cim, partner) values (900, 'T-2026/15', 'Katalógus', 5);"
            "insert into alvmegr (kod, alvrend, verzio, targy, kelt, ceg, rendkod, alvceg, partner, adoszam,"
            " alvugyintezo, taska, fej, cim, vege, megjegyzes, modositas, lmuvelet, muvelet, lterjedelem, terjedelem,"
            " munkameretx, munkamerety, kivitel, latadotta, atadotta, latadottpld, atadottpld, atadottegyseg,"
            " rendeltpld, rendeltegyseg, muszakipld, lar, ar, ft, lfizmod, fizetesmod, atadasidod, atadasido,"
            " hataridod, hatarido, lmaxtobblet, pluszpld, pluszegyseg, lfelnem, felnem, lszallmod, szall_mod,"
            " csomagolas, raklap, szamlzasiadat, alairo) values"
            " (40, 1, 3, 'Kötészet', '2026-12-10', 1, 'A-40', 'Kötő & Társa <Bt>', 5, '12345678-2-41',"
            " 'Kiss <Anna>', 900, E'Kérjük az alábbi munka elvégzését.', 'Cérnafűzés & keménytábla', 'Köszönjük.',"
            " E'Első sor\\nmásodik <sor>', E'A & B', true, 'Cérnafűzés', true, '96 oldal', 210, 297, 'keménytábla',"
            " true, 'ívek', true, 1000, 'ív', 500, 'db', 5, true, 120000, 'Ft', true, 'átutalás',"
            " '2026.12.12.', '10:00', '2026.12.20.', '14:00', true, 3, '%', true, 'visszaszállítjuk', true,"
            " 'futár', 'dobozban', 'EUR raklap', 'a megrendelő nevére', 'Kovács Béla');"
            "insert into alvparamtag (id, kod, tipus, tagoldal, tagszin1, tagszin2, tagcszin, tagfelulet, tagpapirnev,"
            " tagpapirsuly, tagmegj) values (1, 40, 'Belív', 96, 4, 4, 'P 877', 'matt lakk', 'Magno <Satin>', 115,"
            " 'kézi válogatás'), (2, 40, 'Borító', 4, 4, 0, '', '', 'Chromo', 300, '');"
            "insert into alvar (id, kod, nev, mennyiseg, me, ar) values (1, 40, 'Fóliázás & stancolás', 500, 'db', 12);"
            "insert into alval (id, kod, datum, ido, pld, ceg, isz, varos, utca, megjegyzes, kiszallitas) values"
            " (1, 40, '2026-12-21', '9:00', 300, 'Vevő & Fia', '1111', 'Budapest', 'Fő utca 2.', 'rámpa <2>', true),"
            " (2, 40, '2026-12-22', '', 200, 'Nyomda', '', 'Szeged', 'Ipar u. 3.', '', false);"));
    }
    // Returns the letter of order 40 as the tables stand now, with or without prices. The text is
    // taken before the unit's data is released, and a failed opening is recorded without stopping
    // the test.
    static QString Level(bool Arak)
    {
        UjAlvDiszpo::AlvMegrendeles_Adatok(40);
        EXPECT_TRUE(UjAlvDiszpo::AlvMegrendeles_Megnyitas());
        TTervixLevel l;
        // C++ leaves the evaluation order of these arguments open; that does no harm because each
        // call fills its own slot of GLek.
        UjAlvDiszpo::AlvMegrendeles_LevelOsszeallitas(l, Fej(), Lek(1), Lek(2), Lek(3), Arak, false);
        const QString html = l.Text();
        UjAlvDiszpo::AlvMegrendeles_Felszabaditas();
        return html;
    }
    // Slot 0 is the order's header row. Each call runs the query again, so a pointer from an
    // earlier call is no longer valid.
    static TDataSet* Fej() { return Lek(0); }
    static TDataSet* Lek(int i);

    // As members these are constructed before SetUp() runs and destroyed after the test body, in
    // reverse order.
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
};

// The open queries of the order, by position, through a fresh set of the
// unit's own queries: the letter is built only from what they read.
std::unique_ptr<TTervixQuery> GLek[4];
// The index must be 0 to 3: header, deliveries, billable items, parts. GLek keeps ownership, so
// callers must not delete the result, and a new call with the same index destroys the query
// returned before. Sorting by id keeps the row order fixed, which SQL does not promise otherwise.
TDataSet* AlvMegrendeles::Lek(int i)
{
    static const char* sql[] = {"select * from alvmegr where kod = 40", "select * from alval where kod = 40 order by id",
                                "select * from alvar where kod = 40 order by id",
                                "select * from alvparamtag where kod = 40 order by id"};
    GLek[i].reset(CreateTervixQuery(nullptr, L(sql[i])));
    GLek[i]->Open();
    return GLek[i].get();
}

TEST_F(AlvMegrendeles, TitleCarriesTheJobBagAndFromTheSecondVersionOnTheVersion)
{
    struct TEset {
        int Verzio;
        const char* Cim;
    };
    for (const TEset& e : {TEset{1, "A-40. megrendelés (T:T-2026/15 Katalógus) Kötészet"},
                           TEset{3, "A-40. megrendelés (T:T-2026/15 Katalógus) Kötészet (3. verzió)"}}) {
        // No where clause is needed, as order 40 is the only row. Fej() reopens its query
        // afterwards, so the title sees the new version.
        Db().Exec(QStringLiteral("update alvmegr set verzio = %1").arg(e.Verzio));
        EXPECT_EQ(UjAlvDiszpo::AlvMegrendeles_Cim(Fej()), L(e.Cim));
    }
}

TEST_F(AlvMegrendeles, LetterWithPricesMatchesItsGoldenFileAndEscapesEveryText)
{
    const QString html = UjAlvDiszpo::AlvMegrendeles_LevelSzoveg(40, true);
    tvxtest::ExpectGolden(L("tests/purchasing/subcontracting/golden/alvrendeles.html"), html.toUtf8());
    // Each piece can occur only where escaping was missed. The blank after "Fóliázás &" matters:
    // the escaped "Fóliázás &amp; " also contains "Fóliázás &", but not "Fóliázás & ".
    for (const char* nyers : {"<Bt>", "<Anna>", "<sor>", "<Satin>", "<2>", "Fóliázás & ", "A & B"})
        EXPECT_FALSE(html.contains(L(nyers))) << nyers;
    EXPECT_TRUE(html.contains(L("Kötő &amp; Társa &lt;Bt&gt;")));
    EXPECT_TRUE(html.contains(L("Iktatási szám: A-40 (3. verzió)")));
    EXPECT_TRUE(html.contains(L("Kovács Béla"))) << "the signer's own data";
    // This address stands only in the row of user 77, whose name equals the order's signer; the
    // user set for the test is 42.
    EXPECT_TRUE(html.contains(L("kb@nyomda.hu")));
    // The reset stores the letter's rows under its type and the order.
    EXPECT_GT(Db().QueryValue(L("select count(*) from tervixlevel where leveltipus = 'alvrendeles' and levelkod = 40"))
                  .toInt(),
              10);
    // Rebuilding the letter from its stored rows must give exactly the text returned above.
    EXPECT_EQ(TervixLevel::HTMLLevelSzoveg(L("alvrendeles"), 40), html);
}

TEST_F(AlvMegrendeles, RowsTheLetterLeavesOut)
{
    // Both letters come from the same rows, where lar is true, so the differences below come from
    // the argument alone.
    const QString arakkal = Level(true), arakNelkul = Level(false);
    EXPECT_TRUE(arakkal.contains(L("120000 Ft + ÁFA")));
    EXPECT_TRUE(arakkal.contains(L("Egyéb számlázható tételek")));
    EXPECT_FALSE(arakNelkul.contains(L("+ ÁFA"))) << "no price row without prices, even with lAR";
    EXPECT_FALSE(arakNelkul.contains(L("Egyéb számlázható tételek")));
    EXPECT_TRUE(arakkal.contains(L("210x297 mm")));
    EXPECT_TRUE(arakkal.contains(L("Szállítás")));

    Db().Exec(L("update alvmegr set verzio = 1, munkameretx = 0, munkamerety = 0, alairo = 'Senki Sem';"
                " delete from alval"));
    const QString v1 = Level(true);
    // The line break right after the number proves that nothing follows it; version 3 prints "A-40
    // (3. verzió)" there.
    EXPECT_TRUE(v1.contains(L("Iktatási szám: A-40<BR>"))) << "version 1 has no version text";
    EXPECT_FALSE(v1.contains(L("Méret")));
    // The heading is matched with its markup, so the word may still occur elsewhere in the letter.
    EXPECT_FALSE(v1.contains(L("class=\"cim\"><TD colspan=2>Szállítás"))) << "no delivery section without rows";
    EXPECT_TRUE(v1.contains(L("Senki Sem"))) << "an unknown signer still prints the name";
    EXPECT_FALSE(v1.contains(L("kb@nyomda.hu")));

    // One non-zero side is enough to bring the size row back: 0 and 5 print as 0x5, while 0 and 0
    // printed nothing.
    Db().Exec(L("update alvmegr set munkamerety = 5"));
    EXPECT_TRUE(Level(true).contains(L("0x5 mm")));
}

TEST_F(AlvMegrendeles, MissingOrderIsReportedAndTheHooksReachTheLetter)
{
    PurchasingInit::Initialization();
    // ASSERT stops the test here, before an unset hook could be called.
    ASSERT_TRUE(PurchasingHooks.AlvkeresAlvMegrendelesLevelProc);
    ASSERT_TRUE(PurchasingHooks.TervixProjectAlvMegrendelesLevelProc);
    {
        // The script must exist before the hook opens its dialog, and the block ends it before the
        // next one is set up.
        TDialogScript s;
        s.Expect(L("A megrendelés nem található!"), L("OK"), TDialogScript::Exact);
        PurchasingHooks.AlvkeresAlvMegrendelesLevelProc(41, false);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_TRUE(UjAlvDiszpo::AlvMegrendeles_LevelSzoveg(41, false).isEmpty());
    {
        QString shown;
        TDialogScript s;
        s.ExpectForm("THTMLEditorForm", [&](TForm* f) {
            // The text is taken while the form is still open, into a variable that outlives the
            // callback. The cast is unchecked and relies on the class name given to ExpectForm.
            shown = static_cast<THTMLEditorForm*>(f)->FHTMLText;
            return mrCancel;
        });
        PurchasingHooks.TervixProjectAlvMegrendelesLevelProc(40);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_TRUE(shown.contains(L("120000 Ft + ÁFA"))) << "the project window shows prices";
    }
    // SetUp() emptied this letter type, so zero shows that neither the hooks nor the call for the
    // missing order 41 stored a row.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from tervixlevel where leveltipus = 'alvrendeles'")).toInt(), 0)
        << "showing stores nothing";
}

TEST_F(AlvMegrendeles, ToThePrintShopIsAnInboundDeliveryWithoutPostcode)
{
    // Keeps a copy of the global print-shop data and puts it back on leaving the test, even after
    // an early exit, so later tests do not see the sample address. It must be created before the
    // assignments below.
    struct TVissza {
        TervixCommonTools::TNyomda Regi = TervixCommonTools::Nyomda;
        ~TVissza() { TervixCommonTools::Nyomda = Regi; }
    } vissza;
    TervixCommonTools::Nyomda.nev = L("Próba Nyomda");
    TervixCommonTools::Nyomda.Cim1 = L("Debrecen");
    TervixCommonTools::Nyomda.Cim2 = L("Nyomda u. 1.");
    std::unique_ptr<TTervixQuery> sorok(CreateTervixQuery(nullptr, L("select * from alval where kod = 40 order by id"),
                                                         true, L("id"), L("alval_id_seq")));
    sorok->Open();
    // Declared after the query, so the form is destroyed first and its data source never points at
    // a deleted dataset.
    TUjAlvDiszpoForm f;
    f.Source->SetDataSet(sorok.get());
    EXPECT_EQ(f.cbIrany->Text(), L("Kiszállítás"));
    // The handler works on the current row, the first by id: an outbound delivery with postcode
    // 1111. The checks below show the name, town and street replaced, the postcode emptied and the
    // direction turned from true to false.
    f.cxButton1Click();
    EXPECT_EQ(sorok->FieldByName(L("Ceg"))->AsString(), L("Próba Nyomda"));
    EXPECT_EQ(sorok->FieldByName(L("Isz"))->AsString(), QString());
    EXPECT_EQ(sorok->FieldByName(L("Varos"))->AsString(), L("Debrecen"));
    EXPECT_EQ(sorok->FieldByName(L("Utca"))->AsString(), L("Nyomda u. 1."));
    EXPECT_FALSE(sorok->FieldByName(L("kiszallitas"))->AsBoolean());
    EXPECT_EQ(f.cbIrany->Text(), L("Beszállítás"));
    EXPECT_EQ(f.edCeg->Text(), L("Próba Nyomda")) << "the bound edit shows the new name";
}

}  // namespace

}  // namespace test_ujalvdiszpo
