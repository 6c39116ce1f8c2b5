// The package splitter on the test server: the three list builders and the
// single-row buttons as a table of cases (serial ranges renumbered in list
// order), the totals line, the split booked as two vouchers in one
// transaction with the invariants after it, every refusal of "Bontás"
// closing the form, a package changed by another connection, every
// statement of the split failed in turn, the opening routine's refusals,
// and a PNG of the window.
#include "stock/items/variant/frmcsomagbonto.h"

#include "stock/items/stockitemsinit.h"

#include "framework/tervixquery.h"
#include "platform/db/pgconnection.h"
#include "tests/stock/items/virelfixture.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/raised.h"

#include "platform/editors/dropdownedits.h"

#include <QLabel>

namespace test_csomagbonto {

namespace {

using namespace virelteszt;

class CsomagBonto : public VirelSuite {
protected:
    // The open result is checked with EXPECT rather than ASSERT, because a googletest ASSERT
    // cannot be used in a function that returns a value. A refused opening therefore marks the
    // test failed, but the form still comes back and the test goes on with it. The unique_ptr owns
    // the form, so it is released through TFormDeleter at the end of the caller's scope.
    static std::unique_ptr<Tfrm_CsomagBonto, TFormDeleter> Bonto(int Kod)
    {
        std::unique_ptr<Tfrm_CsomagBonto, TFormDeleter> f(CreateForm<Tfrm_CsomagBonto>(nullptr));
        EXPECT_TRUE(f->Megnyitas(Kod));
        return f;
    }
};

// One step of a case: the row made current first (-1: none), the button,
// and the dialogs it shows in order: ">text" answers a prompt with the
// text, ">" + Megse cancels it, anything else is a message.
const QString Megse = QStringLiteral("<mégse>");
// Gomb is a pointer to member function, so a table row can name any button handler that takes no
// arguments, and the loop calls it on the form opened for that case.
struct TLepes {
    int Sor;
    void (Tfrm_CsomagBonto::*Gomb)();
    QStringList Parbeszed;
};

// Queues the dialogs of one step in the order they will appear, so it has to run before the button
// is pressed. The first character decides: ">3 3" types "3 3" into a prompt, the cancel mark hands
// a null string to Valasz, and a text without ">" must match the message exactly.
void Szkript(TDialogScript& s, const QStringList& Parbeszed)
{
    for (const QString& p : Parbeszed) {
        if (!p.startsWith('>'))
            s.Expect(p, "OK", TDialogScript::Exact);
        else if (p.mid(1) == Megse)
            Valasz(s, QString());
        else
            Valasz(s, p.mid(1));
    }
}

TEST_F(CsomagBonto, ListBuildersAsATable)
{
    using F = Tfrm_CsomagBonto;
    const QString M = ">" + Megse;
    struct TEset {
        const char* Nev;
        double Menny;
        // First serial number of the package; an invalid variant means a package without serials,
        // and then the update in the loop is skipped.
        QVariant Tol;
        std::vector<TLepes> Lepesek;
        // The rows expected at the end, as Sorok() writes them: the amount alone, or the amount
        // and its serial range. With 10 pieces from 1, "3 3" gives 1-3, 4-6 and 7-10; deleting the
        // middle row leaves 3 and 4 pieces, and the last row moves down to 4-7. Splitting 10 into
        // 3 without serials gives 3,3333 twice, and the last row takes 10 - 6,6666 = 3,3334.
        QStringList Vart;
    } esetek[] = {
        {"amounts with the rest last", 10, {}, {{-1, &F::btnMennyisegekClick, {">3 3"}}}, {"3", "3", "4"}},
        {"amounts over the package ask again", 10, {},
         {{-1, &F::btnMennyisegekClick,
           {">6 5", L("A részértékek összesenje nagyobb, mint a csomagé: 11,00 <> 10,00!"), M}}},
         {}},
        {"an amount not a number asks again", 10, {},
         {{-1, &F::btnMennyisegekClick, {">3 x", L("Érvénytelen érték!"), ">2,5"}}}, {"2,5", "7,5"}},
        {"fixed amount leaves the remainder last", 10, {}, {{-1, &F::btnBontasMennyisegreClick, {">4"}}},
         {"4", "4", "2"}},
        {"fixed amount of the whole or 0 is refused", 10, {},
         {{-1, &F::btnBontasMennyisegreClick, {">10", L("Érvénytelen érték!"), ">0", L("Érvénytelen érték!"), M}}},
         {}},
        {"count with the rest on the last", 10, {}, {{-1, &F::btnBontasCsomagszamraClick, {">3"}}},
         {"3,3333", "3,3333", "3,3334"}},
        {"serial count not dividing evenly", 10, 1001,
         {{-1, &F::btnBontasCsomagszamraClick, {">3", L("Sorszámozott termékek csak egész mennyiségekre bonthatóak!")}}},
         {}},
        {"serial count 2", 10, 1001, {{-1, &F::btnBontasCsomagszamraClick, {">2"}}}, {"5 1001-1005", "5 1006-1010"}},
        {"serial amounts must be whole", 10, 1,
         {{-1, &F::btnMennyisegekClick,
           {">2,5", L("A sorszám csak egész értékekkel használható!"), L("Érvénytelen érték!"), ">2"}}},
         {"2 1-2", "8 3-10"}},
        {"add takes whole numbers only", 10, {},
         {{-1, &F::btnHozzaadClick, {">2,5", L("Érvénytelen mennyiség!")}}, {-1, &F::btnHozzaadClick, {">6"}}},
         {"6"}},
        {"modify takes a fraction without serials", 10, {},
         {{-1, &F::btnHozzaadClick, {">6"}}, {0, &F::btnModositClick, {">2,5"}}}, {"2,5"}},
        {"modify refuses a fraction with serials", 10, 1,
         {{-1, &F::btnHozzaadClick, {">6"}}, {0, &F::btnModositClick, {">2,5", L("Érvénytelen mennyiség!")}}},
         {"6 1-6"}},
        {"deleting a middle row renumbers the rest", 10, 1,
         {{-1, &F::btnMennyisegekClick, {">3 3"}}, {1, &F::btnTorol1Click, {}}}, {"3 1-3", "4 4-7"}},
        {"a fractional package takes no serial split", 10.5, 1,
         {{-1, &F::btnHozzaadClick, {L("Sorszám csak egész mennyiségnél használható!")}}}, {}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Each case starts without packages, so the rows of the case before cannot affect it.
        Db().Exec("delete from cikk_egyseg");
        const int kod = Csomag(e.Menny);
        // The range covers the whole part of the quantity: 10 pieces from 1001 end at 1001 + 10 -
        // 1 = 1010. For 10.5 the cast cuts the fraction, so the range is 1-10 while the quantity
        // stays fractional, which is what the last case needs.
        if (e.Tol.isValid())
            Db().Exec(QStringLiteral("update cikk_egyseg set sorsz_tol = %1, sorsz_ig = %2 where kod = %3")
                          .arg(e.Tol.toLongLong())
                          .arg(e.Tol.toLongLong() + qint64(e.Menny) - 1)
                          .arg(kod));
        auto f = Bonto(kod);
        for (const TLepes& l : e.Lepesek) {
            // Sor counts from the top of the list, hence First() before MoveBy(): 1 is the second
            // row. With -1 the cursor stays where the previous step left it.
            if (l.Sor >= 0) {
                f->q_lista->First();
                f->q_lista->MoveBy(l.Sor);
            }
            // A new script for every step, so a dialog that is expected but not shown is reported
            // at the step it belongs to and cannot be used up by the next one.
            TDialogScript s;
            Szkript(s, l.Parbeszed);
            (f.get()->*l.Gomb)();
            EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        }
        EXPECT_EQ(f->Sorok(), e.Vart);
    }
}

TEST_F(CsomagBonto, TotalsLineShowsTheDifferenceInRed)
{
    // The amounts become 3, 3 and 4. Deleting one row of 3 leaves 7, so the difference is 7 - 10 =
    // -3, and clearing the list brings it to -10. The red style has to follow the difference, so
    // it is checked both at zero and away from it.
    auto f = Bonto(Csomag(10, 1, 10));
    TDialogScript s;
    Valasz(s, "3 3");
    f->btnMennyisegekClick();
    EXPECT_EQ(f->lOsszesen->text(), L("Összesen: 10,0000 Differencia: 0,0000[0] (3 db tétel)"));
    EXPECT_FALSE(f->lOsszesen->styleSheet().contains("red"));
    f->btnTorol1Click();
    EXPECT_EQ(f->lOsszesen->text(), L("Összesen: 7,0000 Differencia: -3,0000[-3] (2 db tétel)"));
    EXPECT_TRUE(f->lOsszesen->styleSheet().contains("red"));
    f->btnTorolMindClick();
    EXPECT_EQ(f->Sorok(), QStringList());
    EXPECT_EQ(f->lOsszesen->text(), L("Összesen: 0,0000 Differencia: -10,0000[-10] (0 db tétel)"));
}

// The split through the opening routine: two vouchers on the split
// movement, the new packages at the source's location with its remark,
// supplier, delivery-note number and as their parent; the stock unchanged.
TEST_F(CsomagBonto, SplitBooksTwoVouchersAndKeepsTheInvariants)
{
    const int kod = Csomag(10, 1001, 1010, 2, "raklap");
    // Taken after the package exists and before the split, so the comparison at the end sees just
    // what the split did to the stock.
    const auto elotte = keszletinvariansok::RaktarAllapot();
    TDialogScript s;
    // The handler runs while the opening routine shows the form, and it presses the buttons
    // itself. The prompt and the success message it provokes are queued after the form, in the
    // order they come up. Its return value is the form's own modal result, so the routine sees how
    // btnBontasClick() closed the form.
    s.ExpectForm("Tfrm_CsomagBonto", [](TForm* w) {
        auto* f = qobject_cast<Tfrm_CsomagBonto*>(w);
        EXPECT_FALSE(f->cbLokacio->isEnabled());
        f->btnMennyisegekClick();
        f->btnBontasClick();
        return f->ModalResult();
    });
    Valasz(s, "3 3");
    s.Expect(L("A megbontás sikerült!"), "OK", TDialogScript::Exact);
    QStringList uj;
    EXPECT_TRUE(frmCsomagBonto::Csomag_Bontasa(kod, uj));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // A fatal check, because the codes are joined into the "in (...)" list below and an empty list
    // would be a syntax error there.
    ASSERT_EQ(uj.size(), 3);
    // In PostgreSQL || gives null as soon as one operand is null, so a new package lacking any of
    // these fields would not produce its line. The ranges follow one another through the source's
    // 1001-1010: 3, 3 and 4 pieces.
    EXPECT_EQ(Db().QueryRows(QStringLiteral("select mennyiseg || ' ' || sorsz_tol || '-' || sorsz_ig || ' ' || lokacio_kod"
                                            " || ' ' || megjegyzes || ' ' || szulo_kod || ' ' || partner_kod || ' ' ||"
                                            " szallitoszam from cikk_egyseg where kod in (%1) order by kod")
                                 .arg(uj.join(','))),
              (QStringList{"3 1001-1003 2 raklap " + QString::number(kod) + " 12 SZ-7",
                           "3 1004-1006 2 raklap " + QString::number(kod) + " 12 SZ-7",
                           "4 1007-1010 2 raklap " + QString::number(kod) + " 12 SZ-7"}));
    // The source package stays as a row with quantity 0; the new packages point to it through
    // szulo_kod.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select mennyiseg from cikk_egyseg where kod = %1").arg(kod)), "0");
    // The first voucher takes 10 out and the second brings 10 in, so together they leave the stock
    // as it was.
    EXPECT_EQ(Db().QueryRows("select m.nev || ' ' || (select sum(mennyiseg) from bizal where bizal.kod = b.kod) from bizfo b"
                             " join mozgas m on m.kod = b.mozgas where b.mozgas = 4 order by b.kod"),
              (QStringList{L("Csomag bontás -10"), L("Csomag bontás 10")}));
    EXPECT_FALSE(GlobalPgConnection->InTransaction());
    EXPECT_EQ(keszletinvariansok::RaktarAllapot(), elotte);
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(CsomagBonto, EveryRefusalOfBontasClosesWithCancel)
{
    // The start of two expected messages; each case appends the difference it should report.
    const char* const Nincs = "Nincs megbontás, vagy differenciák vannak a teljes- és a részmennyiségek között!";
    struct TEset {
        const char* Nev;
        QString Mennyisegek;   // null: no list
        QString Uzenet;
        bool MasikModosit;     // another workstation changes the package meanwhile
        bool HelykodNelkul;    // the location shown is emptied
    } esetek[] = {
        {"empty list", {}, L(Nincs) + L(" A differencia: -10"), false, false},
        {"a difference of 0,0001", "5", L(Nincs) + L(" A differencia: -0,0001"), false, false},
        {"changed since opening", "5", L("Az adott csomag már módosult a felvitel kezdete óta!"), true, false},
        {"no location", "5", L("A helykód megadása kötelező!"), false, true},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        Db().Exec("delete from cikk_egyseg; delete from bizal; delete from bizfo");
        const int kod = Csomag(10);
        auto f = Bonto(kod);
        // "5" on a package of 10 gives the rows 5 and 5, a list without a difference. The null
        // string of the first case leaves the list empty.
        if (!e.Mennyisegek.isNull()) {
            TDialogScript s;
            Valasz(s, e.Mennyisegek);
            f->btnMennyisegekClick();
        }
        // This step is chosen by the text of the case name, so renaming the case switches it off.
        // Changing one of the two rows from 5 to 4,9999 makes the total 9,9999, the smallest
        // difference at four decimals.
        if (QString(e.Nev).contains("0,0001")) {
            TDialogScript s;
            Valasz(s, "4,9999");
            f->btnModositClick();
        }
        // Moves the change stamp of the package while the form is open, over a connection obtained
        // from Connect(). The form still holds the stamp it read at opening.
        if (e.MasikModosit)
            Db().Connect()->ExecSQL(QStringLiteral("update cikk_egyseg set modositva = modositva + interval '1 second'"));
        if (e.HelykodNelkul)
            f->cbLokacio->SetEditValue(QVariant());
        // The fingerprint comes after the steps above, so their own changes to the tables are not
        // counted against the refusal.
        const auto ujj = keszletinvariansok::Ujjlenyomat();
        TDialogScript s;
        s.Expect(e.Uzenet, "OK", TDialogScript::Exact);
        // Reset first, so the mrCancel found afterwards must have been set by this click.
        f->SetModalResult(mrNone);
        f->btnBontasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(f->ModalResult(), mrCancel);
        EXPECT_EQ(keszletinvariansok::Eltero(ujj, keszletinvariansok::Ujjlenyomat()), QStringList());
    }
}

// A failure anywhere in the split, the intake voucher's save included,
// leaves every table as it was: both vouchers go back together.
TEST_F(CsomagBonto, EveryStatementOfTheSplitFailedInTurnLeavesNothingBehind)
{
    const int kod = Csomag(10, 1, 10);
    // The lambda is one whole attempt and may run many times, so it creates its own form and list
    // every time. It returns true when the split ended with mrOk, and false when the opening or
    // the split failed.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(GlobalPgConnection.data(), [&] {
        std::unique_ptr<Tfrm_CsomagBonto, TFormDeleter> f(CreateForm<Tfrm_CsomagBonto>(nullptr));
        if (!f->Megnyitas(kod))
            return false;
        {
            // The inner block ends this script before the next one starts, so the prompt for the
            // amount and the final message are kept apart.
            TDialogScript s;
            Valasz(s, "4");
            f->btnBontasMennyisegreClick();
        }
        TDialogScript s;
        s.Expect(QString(), "OK");   // whatever the split reports
        f->btnBontasClick();
        return f->ModalResult() == mrOk;
    });
    // A lower bound on the statements reached; without it the test could pass after failing hardly
    // any of them.
    EXPECT_GT(n, 10);
    // The packages of one successful split: 4, 4 and the remaining 2. Rows left by a failed
    // attempt would appear here as extra lines.
    EXPECT_EQ(Db().QueryRows("select mennyiseg || ' ' || sorsz_tol || '-' || sorsz_ig from cikk_egyseg where szulo_kod"
                             " is not null order by kod"),
              (QStringList{"4 1-4", "4 5-8", "2 9-10"}));
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(CsomagBonto, OpeningRefusesAnEmptyPackageAndAWrongMovement)
{
    const int kod = Csomag(10);
    Db().Exec(QStringLiteral("update cikk_egyseg set mennyiseg = 0 where kod = %1").arg(kod));
    {
        TDialogScript s;
        s.Expect(L("Az adott csomag már nem létezik, vagy a mennyisége már nem 0!"), "OK", TDialogScript::Exact);
        // Filled beforehand, so the check below shows that a refusal empties the list it was
        // given.
        QStringList uj{"x"};
        EXPECT_FALSE(frmCsomagBonto::Csomag_Bontasa(kod, uj));
        EXPECT_TRUE(uj.isEmpty());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The package is still empty here, yet the complaint is about the movement, so the movement is
    // checked before the quantity. These refusals are raised as exceptions, not shown as messages.
    TervixCommonTools::KAdmParam.csomagbont = 6;
    QStringList uj;
    EXPECT_EQ(tvxtest::RaisedMessage([&] { frmCsomagBonto::Csomag_Bontasa(kod, uj); }),
              L("Az adott mozgás (kód: 6; név: csomag bontás) iránya nem megfelelő!"));
    TervixCommonTools::KAdmParam.csomagbont = 99;
    EXPECT_EQ(tvxtest::RaisedMessage([&] { frmCsomagBonto::Csomag_Bontasa(kod, uj); }),
              L("Az adott mozgás (kód: 99; név: csomag bontás) nem található!"));
}

TEST_F(CsomagBonto, WindowPng)
{
    auto f = Bonto(Csomag(10, 1001, 1010, 1, "raklap"));
    TDialogScript s;
    Valasz(s, "4");
    // Fills the list with 4, 4 and 2 pieces, so the picture shows rows with serial ranges and a
    // totals line.
    f->btnBontasMennyisegreClick();
    Png(f.get(), "csomagbonto.png", 760, 560);
}

}  // namespace

}  // namespace test_csomagbonto
