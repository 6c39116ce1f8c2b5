// The quick re-inventory of an article on the test server: the usable
// packages taken out and the counted ones taken in at the last purchase
// price, both vouchers in one transaction (a failed intake leaves the
// stock as it was; a failure at any statement changes nothing), the stock
// checked again under the lock, the refusals, and the movement settings
// that only right 2 may change.
#include "stock/items/packages/tolvenk_festek_leltar.h"

#include "tests/stock/documents/dokumentumfixture.h"

#include "framework/tervixcds.h"
#include "framework/tervixjogok.h"
#include "framework/tervixopciotabla.h"
#include "platform/editors/dropdownedits.h"
#include "stock/documents/cikkcsomagbizrendalabontas.h"
#include "tests/support/raised.h"

#include <QGroupBox>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_gyorsleltar {

namespace {

using dokumentumteszt::DokumentumSuite;
using tvxtest::RaisedMessage;

// Runs each test as a user with right 2 and with Kiadas and Bevet stored as the two movements,
// which the window picks up when it loads. The helpers read the database directly, so the checks
// do not depend on what the window believes.
class GyorsLeltar : public DokumentumSuite {
protected:
    // The list of rights is shared by the whole process and SetUp overwrites it, so the old one is
    // kept here for TearDown to put back.
    QList<int> FRegiJogok;
    void SetUp() override
    {
        DokumentumSuite::SetUp();
        FRegiJogok = TervixJogok::FelhasznaloJogai();
        TervixJogok::FelhasznaloJogai() = {2};
        GlobalOpcioTabla()->WriteInt(L(Tfrm_Tolvenk_Festek_Leltar::KivezetesOpcio), Kiadas);
        GlobalOpcioTabla()->WriteInt(L(Tfrm_Tolvenk_Festek_Leltar::BevetelezesOpcio), Bevet);
    }
    void TearDown() override
    {
        TervixJogok::FelhasznaloJogai() = FRegiJogok;
        DokumentumSuite::TearDown();
    }
    // The counted packages as the breakdown dialog hands them back.
    static void Szamlalt(TTervixClientDataSet& ds, const QList<double>& Mennyisegek)
    {
        // The last three columns are never filled below, so Leltarozas meets them as nulls. All
        // definitions must be in place before CreateDataSet builds the columns from them.
        ds.FieldDefs().Add(L("mennyiseg"), ftFloat);
        ds.FieldDefs().Add(L("bontott"), ftBoolean);
        ds.FieldDefs().Add(L("mrraktar_kod"), ftInteger);
        ds.FieldDefs().Add(L("helykod"), ftWideString, 100);
        ds.FieldDefs().Add(L("csk_kod"), ftWideString, 30);
        ds.CreateDataSet();
        for (double m : Mennyisegek) {
            ds.Append();
            ds.FieldByName(L("mennyiseg"))->SetAsFloat(m);
            ds.FieldByName(L("bontott"))->SetAsBoolean(false);
            ds.Post();
        }
    }
    // An emptied package keeps its row with quantity 0, hence the condition on mennyiseg. Ordering
    // by kod makes the result comparable with a fixed list.
    static QList<double> Aktiv_Csomagok(int Cikk)
    {
        QList<double> r;
        for (auto q = keszletinvariansok::Lekerdezes(
                 QStringLiteral("select mennyiseg from cikk_csomag where cikk_kod = %1 and mennyiseg > 0 order by kod")
                     .arg(Cikk));
             !q->Eof(); q->Next())
            r << q->Fields()[0]->AsFloat();
        return r;
    }
    // Sorted by code, so that a list taken before and one taken after an action differ by the new
    // vouchers, in the order they were created.
    static QList<int> Bizonylatok()
    {
        QList<int> r;
        for (auto q = keszletinvariansok::Lekerdezes(QStringLiteral("select kod from bizfo order by kod")); !q->Eof();
             q->Next())
            r << q->Fields()[0]->AsInteger();
        return r;
    }
    // Compares the joined texts with an empty string so that a failure prints the broken rules
    // themselves.
    static void Invariansok() { EXPECT_EQ(keszletinvariansok::Megsertesek().join(L("\n")), QString()); }
};

// The breakdown dialog in stocktaking mode counting Darab packages of Menny.
void Szamlalas(TDialogScript& s, double Vart, double Menny, int Darab)
{
    // The values are captured by copy because the handler runs only when the dialog opens, long
    // after Szamlalas has returned.
    s.ExpectForm(L("Tfrm_CikkCsomagBizRendAlabontas"), [=](TForm* f) {
        auto* d = static_cast<Tfrm_CikkCsomagBizRendAlabontas*>(f);
        EXPECT_EQ(d->e_igeny->EditValue().toDouble(), Vart) << "the stock is the expected total";
        d->e_bontas->SetValue(Menny);
        d->b_bontassalClick();
        // The breakdown covers the whole expected total, so rows are dropped from the end until
        // Darab are left. With 1000 split by 300 and Darab 3, three packages of 300 remain. The
        // loop only removes; it cannot make up for too few rows.
        while (d->cdsTetelek->RecordCount() > Darab) {
            d->cdsTetelek->Last();
            d->cdsTetelek->Delete();
        }
        d->b_okClick();
        return d->ModalResult();
    });
    // The dialog asks for confirmation only when the count differs from the stock: 3 times 300 is
    // 900, not 1000, so the question is expected and answered with yes. A matching count must not
    // queue it, or the script would be left with an unused answer.
    if (Menny * Darab != Vart)
        s.Expect(L("A létrehozandó mennyiség eltér az eredetitől."), L("Igen"));
}

TEST_F(GyorsLeltar, TheUsablePackagesGoOutAndTheCountedOnesComeInAtTheLastPurchasePrice)
{
    Bevetelezes({{Sarzs, 400, 12}, {Sarzs, 600, 12}});
    Bevetelezes({{Anonim, 5, 1}});
    // Remembers the oldest package of the article, to prove later that the removal emptied it and
    // did not just add new ones beside it.
    const int kivett = Ertek(L("select min(kod) from cikk_csomag where cikk_kod = 9101")).toInt();
    // The stock came in at 12, so a different last purchase price shows which one the intake uses:
    // 900 pieces are worth 12600 at 14, but would be 10800 at 12.
    Conn()->ExecSQL(L("update cikk set ubear = 14 where kod = 9101"));
    const auto elotte = keszletinvariansok::RaktarAllapot();
    const QList<int> regiek = Bizonylatok();
    TDialogScript s;
    // Queued before the breakdown dialog because that one opens from inside LeltarClick, while
    // this handler is still running.
    s.ExpectForm(L("Tfrm_Tolvenk_Festek_Leltar"), [](TForm* f) {
        auto* l = static_cast<Tfrm_Tolvenk_Festek_Leltar*>(f);
        EXPECT_EQ(l->lcb_kivezetes->EditValue().toInt(), Kiadas) << "the stored movements";
        EXPECT_EQ(l->lcb_bevetelezes->EditValue().toInt(), Bevet);
        EXPECT_TRUE(l->gb_mozgasok->isEnabled());
        EXPECT_TRUE(l->LeltarClick());
        return l->ModalResult();
    });
    Szamlalas(s, 1000, 300, 3);
    EXPECT_TRUE(Tolvenk_Festek_Leltar::GyorsLeltar(Sarzs));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();

    EXPECT_EQ(Raktar(Sarzs), 900.0);
    EXPECT_EQ(Raktar(Anonim), 5.0) << "other articles are left alone";
    EXPECT_EQ(Aktiv_Csomagok(Sarzs), (QList<double>{300, 300, 300}));
    EXPECT_EQ(Ertek(L("select mennyiseg from cikk_csomag where kod = $1"), {kivett}).toDouble(), 0.0);
    QList<int> ujak = Bizonylatok();
    // Taking away the old codes leaves the two vouchers of this count. The removal is saved first,
    // so it has the lower code and stands at index 0.
    for (int k : regiek)
        ujak.removeOne(k);
    ASSERT_EQ(ujak.size(), 2);
    EXPECT_EQ(Ertek(L("select mozgas from bizfo where kod = $1"), {ujak[0]}).toInt(), Kiadas);
    EXPECT_EQ(Ertek(L("select sum(mennyiseg) from bizal where kod = $1"), {ujak[0]}).toDouble(), 1000.0);
    EXPECT_EQ(Ertek(L("select mozgas from bizfo where kod = $1"), {ujak[1]}).toInt(), Bevet);
    EXPECT_EQ(Erteke(ujak[1]), 900 * 14.0) << "the counted packages at the last purchase price";
    // The intake against the stock the removal left.
    auto kozben = elotte;
    // Both vouchers are already booked, so the state between them has to be rebuilt: 1000 minus
    // 1000 leaves 0 of Sarzs, while the other article keeps its 5. Checked against elotte, the
    // intake would seem to start from 1000.
    kozben[Sarzs] = 0;
    EXPECT_EQ(keszletinvariansok::BizonylatMegsertesei(ujak[1], kozben).join(L("\n")), QString());
    Invariansok();
}

TEST_F(GyorsLeltar, AnArticleWithoutStockIsOnlyTakenIn)
{
    Tfrm_Tolvenk_Festek_Leltar f;
    f.Betoltes(Sarzs);
    TTervixClientDataSet cs;
    Szamlalt(cs, {25, 75});
    // The first argument is the stock the count was based on. Here it is 0, which matches the
    // database, so there is nothing to remove and a single voucher is expected.
    f.Leltarozas(0, &cs);
    EXPECT_TRUE(f.FValtozott);
    ASSERT_EQ(Bizonylatok().size(), 1);
    EXPECT_EQ(Ertek(L("select mozgas from bizfo")).toInt(), Bevet);
    EXPECT_EQ(Aktiv_Csomagok(Sarzs), (QList<double>{25, 75}));
    Invariansok();
}

TEST_F(GyorsLeltar, RefusalsBookNothing)
{
    Bevetelezes({{Sarzs, 400, 12}});
    // Raktar is the stock the caller claims to have seen, and Elokeszites is run before the window
    // is opened. A null Uzenet means that only the common beginning of the message is checked,
    // because the rest comes from deeper in the booking.
    struct Eset {
        const char* Nev;
        const char* Elokeszites;
        double Raktar;
        const char* Uzenet;
    } esetek[] = {
        {"the stock changed since the dialog opened", "", 399,
         "A műveletek közben hiba történt! A hibaüzenet: A mennyiség megváltozott időközben: 399 <> 400!"},
        {"stock but no usable package", "update cikk_csomag set allapot = 10 where cikk_kod = 9101", 400,
         "A műveletek közben hiba történt! A hibaüzenet: Nem találtam kivezethető csomagokat a cikken!"},
        {"the removal movement takes stock in", "update mozgas set keszletmod = 1 where kod = 902", 400, nullptr},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        if (*e.Elokeszites)
            Conn()->ExecSQL(L(e.Elokeszites));
        Tfrm_Tolvenk_Festek_Leltar f;
        f.Betoltes(Sarzs);
        TTervixClientDataSet cs;
        Szamlalt(cs, {10});
        // Taken after the preparing statement, so that its own change does not count as a
        // difference made by the refused booking.
        const auto most = keszletinvariansok::Ujjlenyomat(true);
        const auto r = RaisedMessage([&] { f.Leltarozas(e.Raktar, &cs); });
        ASSERT_TRUE(r.has_value());
        if (e.Uzenet)
            EXPECT_EQ(*r, L(e.Uzenet));
        else
            EXPECT_TRUE(r->startsWith(L("A műveletek közben hiba történt! A hibaüzenet: "))) << r->toStdString();
        EXPECT_FALSE(f.FValtozott);
        EXPECT_EQ(keszletinvariansok::Eltero(most, keszletinvariansok::Ujjlenyomat(true)).join(L(", ")), QString());
        // The cases share one database, so both changes are undone after each round, whichever of
        // them was made. Otherwise the unusable packages of the second case would also stop the
        // third one, before its movement mattered.
        Conn()->ExecSQL(L("update cikk_csomag set allapot = 1 where cikk_kod = 9101; update mozgas set keszletmod = -1"
                          " where kod = 902"));
    }
}

TEST_F(GyorsLeltar, AFailedIntakeLeavesTheStockAsItWas)
{
    // The removal is saved first; a count the intake refuses must undo it.
    Bevetelezes({{Sarzs, 400, 12}, {Sarzs, 100, 12}});
    // Has to be taken after the intakes, as it stands for the state of 500 pieces that the undone
    // removal must bring back.
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    Tfrm_Tolvenk_Festek_Leltar f;
    f.Betoltes(Sarzs);
    TTervixClientDataSet cs;
    // The package of 0 is the one the intake refuses. The claimed stock of 500 is right, so the
    // booking gets past the stock check and the removal before it fails.
    Szamlalt(cs, {300, 0});
    const auto r = RaisedMessage([&] { f.Leltarozas(500, &cs); });
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->startsWith(L("A műveletek közben hiba történt! A hibaüzenet: "))) << r->toStdString();
    EXPECT_FALSE(f.FValtozott);
    EXPECT_EQ(Raktar(Sarzs), 500.0);
    EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).join(L(", ")), QString());
    Invariansok();
}

TEST_F(GyorsLeltar, AFailureAtAnyStatementChangesNothing)
{
    Bevetelezes({{Sarzs, 400, 12}, {Sarzs, 600, 12}});
    // The engine logs a purchase voucher on a best-effort savepoint of its
    // own; the sweep takes the counted packages in on the return movement.
    const int n = keszletinvariansok::HibaMindenUtasitasnal(Conn(), [] {
        // Window and count are built anew in each run, so nothing carries over from a failed one.
        // The returned FValtozott tells the sweep whether the booking went through.
        Tfrm_Tolvenk_Festek_Leltar f;
        f.Betoltes(Sarzs);
        f.lcb_bevetelezes->SetEditValue(Visszavet);
        TTervixClientDataSet cs;
        Szamlalt(cs, {250, 250});
        f.Leltarozas(1000, &cs);
        return f.FValtozott;
    });
    // Guards against a sweep that ends early and proves nothing: the two vouchers take more than
    // 20 statements.
    EXPECT_GT(n, 20);
    // 250 and 250 from the one run that succeeded. Had a failed run left something booked, the
    // stock would no longer be 1000 and the later runs would be refused.
    EXPECT_EQ(Raktar(Sarzs), 500.0);
    Invariansok();
}

TEST_F(GyorsLeltar, CancellingTheCountOrMissingMovementsBookNothing)
{
    Bevetelezes({{Sarzs, 400, 12}});
    const auto elotte = keszletinvariansok::Ujjlenyomat(true);
    {
        Tfrm_Tolvenk_Festek_Leltar f;
        f.Betoltes(Sarzs);
        TDialogScript s;
        // Cancelling the breakdown ends LeltarClick with false before anything is booked.
        s.ExpectForm(L("Tfrm_CikkCsomagBizRendAlabontas"), L("Mégsem"));
        EXPECT_FALSE(f.LeltarClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_FALSE(f.FValtozott);
    }
    {
        Tfrm_Tolvenk_Festek_Leltar f;
        f.Betoltes(Sarzs);
        // 0 stands for no movement chosen. Only the message is queued and no breakdown form, so
        // the movements must be checked before the user is asked to count.
        f.lcb_bevetelezes->SetEditValue(0);
        TDialogScript s;
        s.Expect(L("A mozgások nincsenek megadva!"), L("OK"));
        EXPECT_FALSE(f.LeltarClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // One comparison covers both attempts above, since neither may leave a trace.
    EXPECT_EQ(keszletinvariansok::Eltero(elotte, keszletinvariansok::Ujjlenyomat(true)).join(L(", ")), QString());
    TDialogScript s;
    s.ExpectForm(L("Tfrm_Tolvenk_Festek_Leltar"), L("Mégsem"));
    EXPECT_FALSE(Tolvenk_Festek_Leltar::GyorsLeltar(Sarzs));
    // Loading an unknown article raises an error instead of showing an empty window.
    EXPECT_EQ(RaisedMessage([] { Tfrm_Tolvenk_Festek_Leltar f; f.Betoltes(424242); }),
              L("Az adott cikk hiányzik, nem létezik, vagy megnyitása nem sikerült!"));
}

TEST_F(GyorsLeltar, OnlyRightTwoChangesTheStoredMovements)
{
    // Any list without 2 would do; the window must still load the stored movement, but with the
    // group locked.
    TervixJogok::FelhasznaloJogai() = {4};
    {
        Tfrm_Tolvenk_Festek_Leltar f;
        f.Betoltes(Sarzs);
        EXPECT_FALSE(f.gb_mozgasok->isEnabled()) << "without right 2 the stored movements are used";
        EXPECT_EQ(f.lcb_kivezetes->EditValue().toInt(), Kiadas);
    }
    // The rights are changed before the second window is built, so that it loads under the new
    // ones.
    TervixJogok::FelhasznaloJogai() = {2};
    Tfrm_Tolvenk_Festek_Leltar f;
    f.Betoltes(Sarzs);
    EXPECT_TRUE(f.gb_mozgasok->isEnabled());
    // Storno differs from the Kiadas stored by SetUp, so finding it afterwards proves that the
    // save wrote it.
    f.lcb_kivezetes->SetEditValue(Storno);
    TDialogScript s;
    s.Expect(L("Elmentve!"), L("OK"));
    f.BeallitasokMenteseClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Read from the table itself and not through GlobalOpcioTabla, so a value changed only in
    // memory would not pass. The stored name is upper-cased for the comparison, so the option
    // constant must be in capitals to match.
    EXPECT_EQ(GlobalPgConnection->QueryValue(L("select ertek from tervixparams where upper(opcionev) = $1"),
                                             {L(Tfrm_Tolvenk_Festek_Leltar::KivezetesOpcio)})
                  .toInt(),
              Storno);
}

}  // namespace

}  // namespace test_gyorsleltar
