// The material picker engine on the test server: the protected copy by
// mode and hand edits, the bound filter, currencies, the column prefix,
// customer-supplied material and the name suggestions.

#include "costing/editor/anyagvalaszto.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_anyagvalaszto {

namespace {

// Positions in the Vedelmek list built below, so both must keep the same order: vX is 1 and stands
// for "X".
enum { vNev, vX, vSuly };

// Describes a picker that copies three paper columns into a part. Each copy entry names the target
// column, the list column it is read from, and the protections that block it, so protecting vX
// holds back papirx alone.
TAnyagValasztoLeiras Leiras()
{
    TAnyagValasztoLeiras l;
    l.Vedelmek = {QStringLiteral("N"), QStringLiteral("X"), QStringLiteral("G")};
    // These two tell the engine which protections pmNevSuly sets. "X" is named by neither, so the
    // width stays open for copying in that mode.
    l.NevVedelem = vNev;
    l.SulyVedelem = vSuly;
    l.Masolasok = {{QStringLiteral("papirnev"), QStringLiteral("nev"), {vNev}, {}, {}},
                   {QStringLiteral("papirx"), QStringLiteral("x"), {vX}, {}, {}},
                   {QStringLiteral("papirsuly"), QStringLiteral("suly"), {vSuly}, {}, {}}};
    return l;
}

// Runs the picker against a fixed paper list and one part row in edit. The papers are inserted
// once because the tests only read them; the part is opened afresh for each test.
class AnyagValasztoMotor : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Group 1: two weighed papers and one without grammage; group 2 one
        // weighed and one without grammage.
        Db().Exec(QStringLiteral(
            "insert into pcsoport (kod, nev) values (1, 'Ofszet'), (2, 'Karton');"
            "insert into tvxpapir (id, kod, nev, x, y, suly, pcsoport) values"
            " (1, 1, 'Ofszet 80', 700, 1000, 80, 1), (2, 1, 'Ofszet 90', 640, 900, 90, 1),"
            " (3, 1, 'Ofszet ?', 700, 1000, null, 1), (4, 2, 'Karton 250', 720, 1020, 250, 2),"
            " (5, 2, 'Karton ?', 700, 1000, null, 2), (6, 2, 'Karton 0', 700, 1000, 0, 2);"
            "insert into munka (kod) values (1);"
            "insert into tag (kod, munka, papirnev, papirx, papirsuly) values (10, 1, 'Régi', 1, 1);"
            "insert into dev (dev, arfolyam) values ('EUR', 400)"));
    }

protected:
    tvxtest::TInstallationScope FNyomda{0};
    void SetUp() override
    {
        FTag.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod = 10"), true,
                                     QStringLiteral("kod")));
        FTag->Open();
        // The picker writes into the fields, which needs an open edit. The tests never post it, so
        // the stored row still reads 'Régi' when the next test opens it.
        FTag->Edit();
    }
    QString Nev() const { return FTag->FieldByName(QStringLiteral("papirnev"))->AsString(); }
    double X() const { return FTag->FieldByName(QStringLiteral("papirx"))->AsFloat(); }
    double Suly() const { return FTag->FieldByName(QStringLiteral("papirsuly"))->AsFloat(); }
    // Owned by the fixture. Pickers get the bare pointer through SetTag and are locals of the test
    // bodies, so they are gone before this query is.
    std::unique_ptr<TTervixQuery> FTag;
};

TEST_F(AnyagValasztoMotor, PmMindCopiesNothingUntilValasztThenEveryMove)
{
    TAnyagValaszto v(Leiras());
    v.SetTag(FTag.get());
    v.SetModositas(pmMind);
    EXPECT_TRUE(v.BarmiVedett());
    // From here a move in the list copies the row it lands on, but a protected field is still
    // passed over. Under pmMind that means all three.
    v.MozgasMasol = true;
    v.Szures();
    // Two moves lead from 'Karton 0' over 'Ofszet 80' to 'Ofszet 90', and none of them may reach
    // the part.
    v.Lista()->Next();
    v.Lista()->Next();
    EXPECT_EQ(Nev(), QStringLiteral("Régi"));
    EXPECT_EQ(X(), 1);
    // An explicit choice lifts the protections and copies the current row at once, without a
    // further move.
    v.Valaszt();
    EXPECT_FALSE(v.BarmiVedett());
    EXPECT_EQ(Nev(), v.ListaErtek(QStringLiteral("nev")).toString());
    // Going to the first row is a move like any other, so the copy follows by itself. The 0 of
    // 'Karton 0' is a value to be copied, not a missing one.
    v.Lista()->First();   // sorted by grammage: the null grammages come last
    EXPECT_EQ(Nev(), QStringLiteral("Karton 0"));
    EXPECT_EQ(Suly(), 0);
    v.Lista()->Next();
    EXPECT_EQ(Nev(), QStringLiteral("Ofszet 80"));
    EXPECT_EQ(X(), 700);
    EXPECT_EQ(Suly(), 80);
}

TEST_F(AnyagValasztoMotor, AHandEditKeepsItsFieldAndThePickersOwnWritesDoNot)
{
    TAnyagValaszto v(Leiras());
    v.SetTag(FTag.get());
    int jelzes = 0;
    // Counts the notifications, so that a change reported needlessly would show as well as one
    // left out.
    v.OnVedelemValtozas = [&] { ++jelzes; };
    v.SetModositas(pmSemmi);
    v.MozgasMasol = true;
    v.Szures();
    // KeziValtozas inside MasolasKozben does not count as a hand edit. Without this bracket the
    // picker's own copying would protect the fields it fills, and the next move could no longer
    // update them.
    v.MasolasKozben([&] { v.KeziValtozas(vNev); });   // a write of the picker itself
    EXPECT_FALSE(v.Vedett(vNev));
    FTag->FieldByName(QStringLiteral("papirx"))->SetAsFloat(555);
    // The caller reports the edit by the index of the protection, not by the column name.
    v.KeziValtozas(vX);
    EXPECT_TRUE(v.Vedett(vX));
    EXPECT_EQ(jelzes, 2);   // the mode and the hand edit
    // The list goes to 'Ofszet 80', whose width is 700: the name follows, the hand-typed 555
    // stays.
    v.Lista()->Next();
    EXPECT_EQ(X(), 555);
    EXPECT_EQ(Nev(), QStringLiteral("Ofszet 80"));
    v.MozgasMasol = false;   // controls disabled: moves copy nothing
    // The cursor does go on to 'Ofszet 90', but with copying on moves switched off the part keeps
    // the earlier name.
    v.Lista()->Next();
    EXPECT_EQ(Nev(), QStringLiteral("Ofszet 80"));
}

TEST_F(AnyagValasztoMotor, PmNevSulyKeepsNameAndGrammageOnly)
{
    TAnyagValaszto v(Leiras());
    v.SetTag(FTag.get());
    v.SetModositas(pmNevSuly);
    EXPECT_TRUE(v.Vedett(vNev));
    EXPECT_FALSE(v.Vedett(vX));
    EXPECT_TRUE(v.Vedett(vSuly));
    v.MozgasMasol = true;
    v.Szures();
    // The last row has no grammage, so an unprotected copy would overwrite the 1 in the part. Both
    // such papers are 700 wide and tie in the sort order, so the test does not rely on which one
    // comes last.
    v.Lista()->Last();
    EXPECT_EQ(Nev(), QStringLiteral("Régi"));
    EXPECT_EQ(Suly(), 1);
    EXPECT_EQ(X(), v.ListaErtek(QStringLiteral("x")).toDouble());
}

TEST_F(AnyagValasztoMotor, TheFilterBindsItsValuesAndBracketsTheEmptyGrammage)
{
    // The flags and values are separate because an empty QVariant has its own meaning: with Suly
    // true it asks for papers with grammage 0 or none, with Suly false the grammage is not
    // filtered.
    struct Case {
        const char* Nev;
        bool Csoport;
        QVariant CsoportKod;
        bool Suly;
        QVariant SulyErtek;
        QList<int> Idk;
    };
    // The second case shows why the "or" needs brackets. AND binds tighter than OR, so "pcsoport =
    // 1 and suly = 0 or suly is null" would also list paper 5 of group 2, giving 3 and 5 instead
    // of 3 alone.
    const Case cases[] = {
        {"nothing", false, {}, false, {}, {6, 1, 2, 4, 3, 5}},
        {"group 1 with empty grammage lists only that group", true, 1, true, QVariant(), {3}},
        {"group 2 with empty grammage: the 0 and the missing one", true, 2, true, QVariant(), {6, 5}},
        {"empty grammage of every group", false, {}, true, QVariant(), {6, 3, 5}},
        {"group and grammage", true, 1, true, 90.0, {2}},
        {"grammage of a part as a float", false, {}, true, 250.0, {4}},
    };
    // One picker serves all the cases, so each case also checks that the filter of the one before
    // is replaced and not added to.
    TAnyagValaszto v(Leiras());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nev);
        v.SetCsoportSzures(c.Csoport, c.CsoportKod);
        v.SetSulySzures(c.Suly, c.SulyErtek);
        v.Szures();
        QList<int> idk;
        for (v.Lista()->First(); !v.Lista()->Eof(); v.Lista()->Next())
            idk << v.Lista()->FieldByName(QStringLiteral("id"))->AsInteger();
        // Both sides are sorted because papers 3 and 5 tie on grammage and width; the check is
        // about which rows come, not their order.
        std::sort(idk.begin(), idk.end());
        QList<int> vart = c.Idk;
        std::sort(vart.begin(), vart.end());
        EXPECT_EQ(idk, vart);
        EXPECT_FALSE(v.ListaSQL().contains(QStringLiteral("90")));   // values never in the text
    }
    v.SetCsoportSzures(true, 2);
    v.SetSulySzures(true, QVariant());
    EXPECT_EQ(v.ListaSQL(), QStringLiteral("select * from tvxpapir where 1=1 and pcsoport = :pcsoport and (suly = 0 "
                                           "or suly is null) order by suly, x"));
    // A picker's own base: a join, qualified columns.
    TAnyagValasztoLeiras l = Leiras();
    // The base statement must end in a where clause, because the conditions are appended to it as
    // " and ...". This is what "where true" is for, like the "where 1=1" of the default text
    // above.
    l.AlapSQL = QStringLiteral("select tvxpapir.*, pcsoport.nev as csoportnev from tvxpapir left join pcsoport on "
                               "pcsoport.kod = tvxpapir.pcsoport where true");
    l.CsoportMezo = QStringLiteral("tvxpapir.pcsoport");
    l.Rendezes = QStringLiteral("tvxpapir.id");
    TAnyagValaszto j(l);
    j.SetCsoportSzures(true, 2);
    j.Szures();
    // Papers 4, 5 and 6 are in group 2. The joined group name can be read through ListaErtek like
    // a column of the paper itself.
    EXPECT_EQ(j.Lista()->RecordCount(), 3);
    EXPECT_EQ(j.ListaErtek(QStringLiteral("csoportnev")).toString(), QStringLiteral("Karton"));
}

TEST_F(AnyagValasztoMotor, AnUnknownCurrencyIsAnErrorNotTheHomeRate)
{
    // 10 times the stored rate of 400. The next lines show that case and trailing blanks do not
    // matter, and that HUF or no currency leaves the price unchanged.
    EXPECT_EQ(AnyagValaszto::ArForintban(10, QStringLiteral("EUR")), 4000);
    EXPECT_EQ(AnyagValaszto::ArForintban(10, QStringLiteral("eur ")), 4000);
    EXPECT_EQ(AnyagValaszto::ArForintban(10, QStringLiteral("HUF")), 10);
    EXPECT_EQ(AnyagValaszto::ArForintban(10, QString()), 10);
    try {
        // The call must throw. The line after it is reached only when it returns, and then fails
        // the test.
        AnyagValaszto::ArForintban(10, QStringLiteral("USD"));
        ADD_FAILURE() << "no error for USD";
    } catch (const EAnyagValaszto& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ismeretlen pénznem: USD"));
    }
}

TEST_F(AnyagValasztoMotor, TwoPrefixInstancesWriteOnlyTheirOwnColumns)
{
    // An in-memory row with the same two columns under two prefixes, so both pickers write to one
    // record and a mix-up would show at once.
    TClientDataSet sor;
    for (const char* n : {"keroany_nev", "munkaany_nev", "keroany_ar", "munkaany_ar"})
        sor.FieldDefs().Add(QString::fromLatin1(n), QByteArray(n).endsWith("ar") ? ftFloat : ftString, 100);
    sor.CreateDataSet();
    sor.Append();
    // Different starting prices, 7 and 8, show whose price gets cleared later on.
    sor.FieldByName(QStringLiteral("keroany_ar"))->SetAsFloat(7);
    sor.FieldByName(QStringLiteral("munkaany_ar"))->SetAsFloat(8);
    // The column names carry no prefix here; each picker puts its own before the target, so one
    // description serves both.
    auto leiras = [] {
        TAnyagValasztoLeiras l;
        l.Vedelmek = {QStringLiteral("N")};
        l.Masolasok = {{QStringLiteral("nev"), QStringLiteral("nev"), {0}, {}, {}}};
        return l;
    };
    TAnyagValaszto kero(leiras(), QStringLiteral("keroany_"));
    TAnyagValaszto munka(leiras(), QStringLiteral("munkaany_"));
    kero.SetTag(&sor);
    munka.SetTag(&sor);
    kero.SetCsoportSzures(true, 1);
    kero.Szures();
    munka.SetCsoportSzures(true, 2);
    munka.Szures();
    kero.SetModositas(pmSemmi);
    munka.SetModositas(pmSemmi);
    // Copies the current list row without a move. Each list stands on its lightest paper: 'Ofszet
    // 80' in group 1, 'Karton 0' in group 2.
    kero.Masolas();
    munka.Masolas();
    EXPECT_EQ(sor.FieldByName(QStringLiteral("keroany_nev"))->AsString(), QStringLiteral("Ofszet 80"));
    EXPECT_EQ(sor.FieldByName(QStringLiteral("munkaany_nev"))->AsString(), QStringLiteral("Karton 0"));
    munka.HozottAnyag(QStringLiteral("nev"), QString(), QStringLiteral("ar"));
    // Called twice on purpose: the second call must not give 'Hozott Hozott Karton 0'. The price
    // drops from 8 to 0, and the other prefix keeps its name and its 7.
    munka.HozottAnyag(QStringLiteral("nev"), QString(), QStringLiteral("ar"));
    EXPECT_EQ(sor.FieldByName(QStringLiteral("munkaany_nev"))->AsString(), QStringLiteral("Hozott Karton 0"));
    EXPECT_EQ(sor.FieldByName(QStringLiteral("munkaany_ar"))->AsFloat(), 0);
    EXPECT_EQ(sor.FieldByName(QStringLiteral("keroany_nev"))->AsString(), QStringLiteral("Ofszet 80"));
    EXPECT_EQ(sor.FieldByName(QStringLiteral("keroany_ar"))->AsFloat(), 7);
}

TEST(AnyagValasztoSzovegek, SuggestionsAndCustomerSuppliedNames)
{
    struct Case {
        QString Nev;
        QStringList Javaslatok;
    };
    // The suggestions are the name itself, then with 'fényes', then with 'matt'. A word already in
    // the name, in whatever case, is not added again, but its place is kept: 'MATT karton' stands
    // both first and third.
    const Case cases[] = {
        {QStringLiteral("Ofszet"),
         {QStringLiteral("Ofszet"), QStringLiteral("Ofszet fényes"), QStringLiteral("Ofszet matt")}},
        {QStringLiteral("Műnyomó Fényes"),
         {QStringLiteral("Műnyomó Fényes"), QStringLiteral("Műnyomó Fényes"), QStringLiteral("Műnyomó Fényes matt")}},
        {QStringLiteral("MATT karton"),
         {QStringLiteral("MATT karton"), QStringLiteral("MATT karton fényes"), QStringLiteral("MATT karton")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnyagValaszto::NevJavaslatok(c.Nev), c.Javaslatok) << c.Nev.toStdString();
    // The second entry 'x' is one the engine would not suggest, so the unchanged size of 2 shows
    // that the list was not rebuilt. Only a different first entry causes that.
    QStringList lista{QStringLiteral("Ofszet"), QStringLiteral("x")};
    AnyagValaszto::NevJavaslatFrissites(lista, QStringLiteral("Ofszet"));
    EXPECT_EQ(lista.size(), 2);   // same first entry: kept
    AnyagValaszto::NevJavaslatFrissites(lista, QStringLiteral("Karton"));
    EXPECT_EQ(lista.first(), QStringLiteral("Karton"));
    EXPECT_EQ(AnyagValaszto::HozottNev(QStringLiteral("Ofszet")), QStringLiteral("Hozott Ofszet"));
    // An existing 'hozott' is recognised in lower case too, and the name is returned as it was
    // typed.
    EXPECT_EQ(AnyagValaszto::HozottNev(QStringLiteral("hozott ofszet")), QStringLiteral("hozott ofszet"));
}

}  // namespace

}  // namespace test_anyagvalaszto
