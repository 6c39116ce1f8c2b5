// Grouping of a letter's items into a matrix: the titles and cells as
// tables of cases over an items dataset, the letter's own items from the
// test server, and the settings dialog with its sample.
#include "quotes/letters/levelfo_csoportositasa.h"

#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace test_levelfo_csoportositasa {

namespace {

// One item of a letter. Kod also feeds the other columns: Tetelek derives the price and the title
// from it, so an expected cell text can be worked out from the code alone.
struct TTetel {
    int Kod;
    const char* Meret;
    const char* Pld;
};

// An items dataset with the letter's columns the grouping reads.
std::unique_ptr<TClientDataSet> Tetelek(const std::vector<TTetel>& Sorok)
{
    // The caller owns the dataset, while the grouping object receives a bare pointer to it. The
    // dataset therefore has to live as long as it is being grouped.
    auto d = std::make_unique<TClientDataSet>();
    d->FieldDefs().Add(L("kod"), ftInteger);
    for (const char* m : {"meret", "terjedelem", "pld", "koteszet", "netto", "ft", "cim"})
        d->FieldDefs().Add(L(m), ftWideString, 150);
    d->CreateDataSet();
    for (const TTetel& t : Sorok) {
        d->Append();
        d->FieldByName(L("kod"))->SetAsInteger(t.Kod);
        d->FieldByName(L("meret"))->SetAsString(L(t.Meret));
        d->FieldByName(L("pld"))->SetAsString(L(t.Pld));
        // The price is stored as text, Kod times 100: item 2 gets "200", which the default cell
        // text shows as "Ár: 200 Ft".
        d->FieldByName(L("netto"))->SetAsString(QString::number(t.Kod * 100));
        d->FieldByName(L("ft"))->SetAsString(L("Ft"));
        d->FieldByName(L("cim"))->SetAsString(L("Tétel ") + QString::number(t.Kod));
        d->Post();
    }
    d->First();
    return d;
}

// The matrix as text: the column titles, then one line per row with its
// title and the codes of each cell ("-" for an empty cell).
QString Matrix(const TLevelfo_Csoportositas_Obj& o)
{
    // The title line starts with "|" for the empty corner above the row titles. Columns 1000 and
    // 500 give "|1000|500"; an empty first column title gives "||1000".
    QStringList sorok{L("|") + o.Oszlop_Nevek().join(L("|"))};
    for (int s = 0; s < o.Sor_Nevek().size(); ++s) {
        QStringList cellak{o.Sor_Nevek().at(s)};
        for (int c = 0; c < o.Oszlop_Nevek().size(); ++c) {
            // Tomb takes the row first and the column second. Its Kodok lists the codes of the
            // items that fell into that cell, in the order in which they were met.
            const QStringList k = o.Tomb(s, c).Kodok;
            cellak << (k.isEmpty() ? L("-") : k.join(L(",")));
        }
        sorok << cellak.join(L("|"));
    }
    return sorok.join(L("\n"));
}

struct TEset {
    const char* Nev;
    std::vector<TTetel> Sorok;
    const char* Matrix;
    bool UresCim, Dupla;
};

TEST(LevelfoCsoportositas, TitlesCellsAndFlagsByCase)
{
    // In the first case item 3 (A4, 500) lands in row 0, column 1, because "1000" sorts before
    // "500" as text; A5 has no 500, hence "-". The last case would differ under plain character
    // codes: "C" would come first and "Á" last, whereas the language's order gives a, Á, b, C.
    const TEset esetek[] = {
        {"one item per cell, titles sorted",
         {{1, "A4", "1000"}, {2, "A5", "1000"}, {3, "A4", "500"}},
         "|1000|500\nA4|1|3\nA5|2|-", false, false},
        {"an empty value is a title of its own and sorts first",
         {{1, "A4", "1000"}, {2, "", "1000"}, {3, "A4", ""}},
         "||1000\n|-|2\nA4|3|1", true, false},
        {"two items of one cell keep the dataset's order",
         {{7, "A4", "1000"}, {3, "A4", "1000"}, {5, "A5", "500"}},
         "|1000|500\nA4|7,3|-\nA5|-|5", false, true},
        {"surrounding blanks are trimmed, letter case joins the first met",
         {{1, " a4 ", "1000"}, {2, "A4", " 1000"}, {3, "a4", "1000 "}},
         "|1000\na4|1,2,3", false, true},
        {"numbers held as text sort as text",
         {{1, "A4", "2 000"}, {2, "A4", "10 000"}, {3, "A4", "500"}},
         "|10 000|2 000|500\nA4|2|1|3", false, false},
        {"text order is the language's and ignores case",
         {{1, "b", "1"}, {2, "Á", "1"}, {3, "a", "1"}, {4, "C", "1"}},
         "|1\na|3\nÁ|2\nb|1\nC|4", false, false},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        auto d = Tetelek(e.Sorok);
        TLevelfo_Csoportositas_Obj o;
        o.SetLevelfo_DataSet(d.get());
        // Moves away from the first row on purpose. Otherwise the RecNo check below would also
        // pass if the grouping had not touched the cursor at all.
        d->Last();
        o.Csoportositas(L("meret"), L("pld"));
        EXPECT_EQ(Matrix(o).toStdString(), L(e.Matrix).toStdString());
        EXPECT_EQ(o.VanUresOszlopVagySorNev(), e.UresCim);
        EXPECT_EQ(o.VanDuplaCellaErtek(), e.Dupla);
        EXPECT_FALSE(o.Ures());
        EXPECT_EQ(d->RecNo(), 1) << "the dataset is left on its first row";
        EXPECT_FALSE(d->ControlsDisabled());
    }
}

TEST(LevelfoCsoportositas, CellTextsByDefaultAndFromTheCallersMethod)
{
    auto d = Tetelek({{1, "A4", "1000"}, {2, "A4", "1000"}});
    TLevelfo_Csoportositas_Obj o;
    o.SetLevelfo_DataSet(d.get());
    o.Csoportositas(L("meret"), L("pld"));
    // The default cell text is the price with its currency, a line break and the title. Both items
    // share the one cell, so Nevek holds two entries in dataset order.
    EXPECT_EQ(o.Tomb(0, 0).Nevek, QStringList({L("Ár: 100 Ft\r\nTétel 1"), L("Ár: 200 Ft\r\nTétel 2")}));

    QObject param;
    param.setObjectName(L("P"));
    QStringList hivasok;
    o.SetParams(&param);
    // The callback changes Text in place, and what it leaves there becomes the cell's entry. Each
    // recorded call holds 1 if the sender is this object, the name of the parameter object and the
    // incoming text, so "1P:" means that all was passed on and the text was empty.
    o.SetOnGetCellText([&](TLevelfo_Csoportositas_Obj* Sender, TDataSet* DataSet, QObject* Params, QString& Text) {
        hivasok << QString::number(Sender == &o) + Params->objectName() + L(":") + Text;
        Text = L("cella ") + DataSet->FieldByName(L("kod"))->AsString();
    });
    // Grouping the same object again replaces the earlier result: the cell has two texts
    // afterwards, not four.
    o.Csoportositas(L("meret"), L("pld"));
    EXPECT_EQ(o.Tomb(0, 0).Nevek, QStringList({L("cella 1"), L("cella 2")}));
    EXPECT_EQ(hivasok, QStringList({L("1P:"), L("1P:")})) << "each call starts from an empty text";
    EXPECT_TRUE(o.Tomb(5, 5).Kodok.isEmpty()) << "a cell outside the matrix is empty";

    // Clearing resets the titles and the flag for doubled cells too, so nothing of the last matrix
    // can be read by mistake.
    o.Torles();
    EXPECT_TRUE(o.Ures());
    EXPECT_TRUE(o.Sor_Nevek().isEmpty());
    EXPECT_FALSE(o.VanDuplaCellaErtek());
}

TEST(LevelfoCsoportositas, AMissingFieldIsRefusedBeforeTheDatasetMovesAnEmptyOneGivesNoMatrix)
{
    auto d = Tetelek({{1, "A4", "1000"}, {2, "A5", "500"}});
    d->Last();
    TLevelfo_Csoportositas_Obj o;
    o.SetLevelfo_DataSet(d.get());
    // The third value is the field name expected in the message. An empty column name is refused
    // like an unknown one and gives "Hiányzó mezőnév: !".
    for (const auto& [sor, oszlop, hiany] : {std::tuple{"szin", "pld", "szin"}, std::tuple{"meret", "", ""}}) {
        try {
            o.Csoportositas(L(sor), L(oszlop));
            ADD_FAILURE() << "no error for " << hiany;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), L("Hiányzó mezőnév: ") + L(hiany) + L("!"));
        }
        // Still on the second row, where Last() put it. The names are checked before the dataset
        // is moved, so a refused call leaves the caller's position alone.
        EXPECT_EQ(d->RecNo(), 2);
        EXPECT_TRUE(o.Ures());
    }
    auto ures = Tetelek({});
    o.SetLevelfo_DataSet(ures.get());
    // With no rows the field names are not checked at all: even "nincs_ilyen" passes without an
    // exception and simply yields an empty matrix.
    EXPECT_NO_THROW(o.Csoportositas(L("meret"), L("nincs_ilyen")));
    EXPECT_TRUE(o.Ures());
}

// Names are matched without regard to case. A column that exists but is not offered for grouping,
// such as "cim", gives an empty string just as an empty name does.
TEST(LevelfoCsoportositas, DisplayNamesOfTheGroupingFields)
{
    EXPECT_EQ(Levelfo_Csoportositasa::MezoMegnevezes(L("MERET")), L("Méret"));
    EXPECT_EQ(Levelfo_Csoportositasa::MezoMegnevezes(L("terjedelem")), L("Terjedelem"));
    EXPECT_EQ(Levelfo_Csoportositasa::MezoMegnevezes(L("Pld")), L("Példányszám"));
    EXPECT_EQ(Levelfo_Csoportositasa::MezoMegnevezes(L("koteszet")), L("Kötészet"));
    EXPECT_EQ(Levelfo_Csoportositasa::MezoMegnevezes(L("cim")), QString());
    EXPECT_EQ(Levelfo_Csoportositasa::MezoMegnevezes(QString()), QString());
}

class LevelfoCsoportositasDb : public tvxtest::BusinessSuite {
protected:
    // Being a member, the scope is created anew for every test and ends with it, so installation
    // 300 holds only while one of these tests runs.
    tvxtest::TInstallationScope FNyomda{300};

    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        // Run once for the whole suite, after the base has prepared the server. Item 9005 differs
        // from 9003 only by letter case in size and binding, so the two must share a cell; 9004
        // belongs to another letter and must not appear; letter 803 has no items.
        Db().Exec(L("insert into level (kod, cegnev) values (801, 'Vevő Kft.'), (802, 'Másik Kft.'), (803, 'Üres Kft.');"
                    "insert into levelfo (kod, level, cim, meret, pld, koteszet, netto, ft) values "
                    "(9003, 801, 'Harmadik', 'A4', '500', 'irkafűzés', '3 000', 'Ft'),"
                    "(9001, 801, 'Első', 'A4', '1000', 'ragasztás', '5 000', 'Ft'),"
                    "(9002, 801, 'Második', 'A5', '1000', 'irkafűzés', '4 000', 'Ft'),"
                    "(9004, 802, 'Más levél', 'A4', '1000', 'irkafűzés', '1', 'Ft'),"
                    "(9005, 801, 'Negyedik', 'a4', '500', 'IRKAFŰZÉS', '2 500', 'Ft');"));
    }
};

TEST_F(LevelfoCsoportositasDb, TheLettersOwnItemsInCodeOrder)
{
    TLevelfo_Csoportositas_Obj o;
    o.SetLevelfo_Kod(801);
    o.Csoportositas(L("koteszet"), L("meret"));
    // Items 9003 and 9005 meet in one cell although one says "A4" and the other "a4". The titles
    // keep the spelling met first in code order, which is that of 9001 for the size and 9002 for
    // the binding.
    EXPECT_EQ(Matrix(o).toStdString(), "|A4|A5\nirkafűzés|9003,9005|9002\nragasztás|9001|-");
    EXPECT_EQ(o.Tomb(0, 0).Nevek.first(), L("Ár: 3 000 Ft\r\nHarmadik"));
    o.SetLevelfo_Kod(803);
    o.Csoportositas(L("koteszet"), L("meret"));
    EXPECT_TRUE(o.Ures());
}

TEST_F(LevelfoCsoportositasDb, TheDialogsCombosFollowTheOptionsAndNeverStartEqual)
{
    // The combos list size, extent, copies and binding as 0 to 3. An unknown or empty name counts
    // as 0; where both would then be equal, these cases keep the row and put the column on 1. So
    // "PLD" with "pld" gives 2 and 1, and two unusable names give 0 and 1.
    const struct {
        const char *Sor, *Oszlop;
        int SorIndex, OszlopIndex;
    } esetek[] = {{"pld", "koteszet", 2, 3}, {"PLD", "pld", 2, 1}, {"meret", "Meret", 0, 1}, {"", "nincs", 0, 1},
                  {"koteszet", "", 3, 0}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(std::string(e.Sor) + "/" + e.Oszlop);
        Tfrm_Levelfo_Csoportositasa f;
        f.Beallitas({L(e.Sor), L(e.Oszlop)}, 0, nullptr, nullptr, nullptr, false);
        EXPECT_EQ(f.cbSor->currentIndex(), e.SorIndex);
        EXPECT_EQ(f.cbOszlop->currentIndex(), e.OszlopIndex);
        // isHidden is asked because the form itself is not shown: isVisible would be false for
        // every child of it and would prove nothing.
        EXPECT_TRUE(f.grpMinta->isHidden()) << "no sample given";
        EXPECT_TRUE(f.btnMinta->isHidden());
        EXPECT_TRUE(f.btnOK->isHidden());
    }
    Tfrm_Levelfo_Csoportositasa f, mintaNelkul;
    f.Beallitas({}, 801, nullptr, nullptr, nullptr, true);
    mintaNelkul.Beallitas({}, 0, nullptr, nullptr, nullptr, true);
    EXPECT_LT(mintaNelkul.height() * 2, f.height()) << "without a sample the form shrinks to its content";
    EXPECT_FALSE(f.grpMinta->isHidden());
    EXPECT_FALSE(f.btnOK->isHidden());
    EXPECT_EQ(f.cbSor->itemText(2), L("Példányszám"));
}

TEST_F(LevelfoCsoportositasDb, OkTakesTheFieldsEqualFieldsAreRefusedCancelKeepsTheOptions)
{
    TLFCS_Opciok o{L("meret"), L("pld")};
    {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_Levelfo_Csoportositasa"), [](TForm* m) {
            auto* f = qobject_cast<Tfrm_Levelfo_Csoportositasa*>(m);
            // Index 3 in both combos is the same field, so OK only brings the message and the
            // result stays mrNone. Moving the column to 1 makes the second OK succeed with
            // "koteszet" and "terjedelem".
            f->cbSor->setCurrentIndex(3);
            f->cbOszlop->setCurrentIndex(3);
            f->OKClick();
            EXPECT_EQ(f->ModalResult(), mrNone) << "equal fields do not close";
            f->cbOszlop->setCurrentIndex(1);
            f->OKClick();
            return f->ModalResult();
        });
        s.Expect(L("Azonos mezők!"), L("OK"));
        EXPECT_TRUE(Levelfo_Csoportositasa::CsoportositasBeallitas(o, 0, nullptr, nullptr, nullptr, true));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(o.Mezo_Sor, L("koteszet"));
    EXPECT_EQ(o.Mezo_Oszlop, L("terjedelem"));
    {
        TDialogScript s;
        s.ExpectForm(L("Tfrm_Levelfo_Csoportositasa"), [](TForm* m) {
            auto* f = qobject_cast<Tfrm_Levelfo_Csoportositasa*>(m);
            // Changes the row combo and asks for a sample before cancelling. Letter 803 has no
            // items, so the sample reports an empty matrix; neither step may reach the caller's
            // options.
            f->cbSor->setCurrentIndex(0);
            f->MintaClick();
            return TModalResult(mrCancel);
        });
        s.Expect(L("Üres mátrix!"), L("OK"));
        EXPECT_FALSE(Levelfo_Csoportositasa::CsoportositasBeallitas(o, 803, nullptr, nullptr, nullptr, true));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(o.Mezo_Sor, L("koteszet")) << "cancel leaves the options as they were";
    EXPECT_EQ(o.Mezo_Oszlop, L("terjedelem"));
}

TEST_F(LevelfoCsoportositasDb, TheSampleShowsTheMatrixWithItsWarningsAndCellValues)
{
    Tfrm_Levelfo_Csoportositasa f;
    f.Beallitas({L("koteszet"), L("meret")}, 801, nullptr, nullptr, nullptr, true);
    f.MintaClick();
    // One column for the row titles plus one for each of A4 and A5. The value fields are numbered
    // from m0, so m0 belongs to grid column 1.
    ASSERT_EQ(f.tvMinta->ColumnCount(), 3);
    EXPECT_EQ(f.tvMinta->Columns(0)->Caption(), L("Kötészet / Méret"));
    EXPECT_EQ(f.tvMinta->Columns(0)->Width(), 160);
    EXPECT_EQ(f.tvMinta->Columns(1)->Caption(), L("A4"));
    EXPECT_EQ(f.tvMinta->Columns(2)->Caption(), L("A5"));
    EXPECT_EQ(f.tvMinta->Columns(2)->Width(), 192);
    EXPECT_EQ(f.cdsMinta->RecordCount(), 2);
    EXPECT_EQ(f.cdsMinta->FieldByName(L("nev"))->AsString(), L("irkafűzés"));
    // Two items share this cell, and their texts are joined by a line break in code order. This is
    // also what brings the warning about cells with several values.
    EXPECT_EQ(f.cdsMinta->FieldByName(L("m0"))->AsString(),
              L("Ár: 3 000 Ft\r\nHarmadik\r\nÁr: 2 500 Ft\r\nNegyedik"));
    EXPECT_EQ(f.lblInfo->text(), L("Cella több értékkel!"));
    {
        TDialogScript s;
        s.Expect(L("Cella érték:\r\nÁr: 4 000 Ft\r\nMásodik"), L("OK"), TDialogScript::Exact);
        s.Expect(L("Cella érték:\r\n"), L("OK"), TDialogScript::Exact);
        // The arguments are the row and the grid column, where column 0 holds the titles. (0, 2)
        // is therefore the A5 cell of the first row, item 9002; (1, 2) is empty and shows the
        // heading alone.
        f.CellaErtekMutatas(0, 2);
        f.CellaErtekMutatas(1, 2);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // a caller's cell text, an empty title and the other warning
    auto d = Tetelek({{1, "", "1000"}, {2, "A4", "1000"}});
    // The same form is set up again with a dataset of its own and no letter. The item without a
    // size makes an empty title, which sorts first, so the first row has an empty "nev" and "#1"
    // in m0.
    f.Beallitas({L("meret"), L("pld")}, 0, d.get(),
                [](TLevelfo_Csoportositas_Obj*, TDataSet* ds, QObject*, QString& t) {
                    t = L("#") + ds->FieldByName(L("kod"))->AsString();
                },
                nullptr, true);
    f.MintaClick();
    EXPECT_EQ(f.lblInfo->text(), L("Üres oszlop vagy sor cím!"));
    EXPECT_EQ(f.cdsMinta->FieldByName(L("nev"))->AsString(), QString());
    EXPECT_EQ(f.cdsMinta->FieldByName(L("m0"))->AsString(), L("#1"));
    {
        TDialogScript s;
        s.Expect(L("Üres mátrix!"), L("OK"));
        f.Beallitas({L("meret"), L("pld")}, 803, nullptr, nullptr, nullptr, true);
        f.MintaClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f.lblInfo->text(), L("Üres!"));
    // An empty result closes the sample dataset, so the matrix of the previous setup does not stay
    // on view beside the "Üres!" text.
    EXPECT_FALSE(f.cdsMinta->Active());
}

}  // namespace

}  // namespace test_levelfo_csoportositasa
