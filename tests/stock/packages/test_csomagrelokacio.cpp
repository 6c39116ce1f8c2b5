// The relocation window over the high-bay lists (stand-ins for the
// warehouse's list services, which the warehouse subsystem assigns), the
// list removal with the location reset, the pallet sizes, and the package
// movements query by CSK code.

#include "stock/packages/cikkcsomagrelokacio.h"
#include "stock/packages/frmcikkcsomagraklapmeretek.h"
#include "stock/packages/frmcskkodszerinticsoportositas.h"

#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/items/stockitemsinit.h"

#include "tests/stock/keszletinvariansok.h"
#include "tests/stock/packages/csomagfixture.h"
#include "tests/support/raised.h"

#include "platform/core/sysutils.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QSet>

#include <gtest/gtest.h>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace test_csomagrelokacio {

namespace {

using namespace keszletinvariansok;
using tvxtest::RaisedMessage;
using TervixBizonylatGenerator::TMagasRaktarSzolgaltatasok;

// Each test replaces the shared list services with lambdas over the two sets below. Inserting a
// package code puts that package on a list, and after the window has acted the set shows what the
// services were asked to do. The package rows themselves are real database rows.
class Relokacio : public csomagteszt::CsomagSuite {
protected:
    // The packages on the putaway and the retrieval list.
    QSet<int> FBetarolasi, FKitarolasi;
    // Governs both removal lambdas. When false, the && stops before remove(), so the service
    // reports failure and the set keeps the package.
    bool FTorlesSikerul = true;
    TMagasRaktarSzolgaltatasok FRegi;

    void SetUp() override
    {
        CsomagSuite::SetUp();
        Exec("insert into mrraktar (kod, nev, raktartipus) values (3, 'Főraktár', 1), (12, 'Automata', 2)");
        TMagasRaktarSzolgaltatasok& mr = TervixBizonylatGenerator::MagasRaktar();
        // MagasRaktar() hands out a reference to one shared object, so the old services are copied
        // before they are overwritten. The lambdas capture this fixture; left in place after the
        // test, they would point at a destroyed object.
        FRegi = mr;
        mr.mrCsomagBetarolasiListanVan = [this](int, int k) { return FBetarolasi.contains(k); };
        mr.mrCsomagKitarolasiListanVan = [this](TPgTransaction&, int, int k) { return FKitarolasi.contains(k); };
        mr.mrCsomagBetarolasiListabolTorol = [this](int, int k, const QString& ok) {
            EXPECT_EQ(ok, L("Felhasználói igény."));
            // QSet::remove is true only if the code was in the set, so taking off a package that
            // is not listed also counts as a refused removal.
            return FTorlesSikerul && FBetarolasi.remove(k);
        };
        mr.mrCsomagKitarolasiListabolTorol = [this](int, int k, const QString&) {
            return FTorlesSikerul && FKitarolasi.remove(k);
        };
        mr.mrCsomagKitarolasiListahozAd = [this](TPgTransaction&, int, int k, bool surgos, int, TDateTime) {
            EXPECT_FALSE(surgos);
            FKitarolasi.insert(k);
            return true;
        };
    }
    void TearDown() override
    {
        // Puts the saved services back before the base fixture is taken down, so that nothing
        // running later reaches the two sets through the lambdas.
        TervixBizonylatGenerator::MagasRaktar() = FRegi;
        CsomagSuite::TearDown();
    }
    // A package lying in store aRaktar at aHely (the log row follows).
    int Csomag(int aRaktar, const QString& aHely)
    {
        const int p = Beszerzes(10);
        Conn()->ExecSQL(L("update cikk_csomag set mrraktar_kod = $1, helykod = $2 where kod = $3"), {aRaktar, aHely, p});
        // Gives the package's log rows the same store, so that package and log do not disagree
        // before the test has done anything. Store 0 stands for no store here and is written as 0,
        // not as null.
        Conn()->ExecSQL(L("update cikk_csomag_naplo set mrraktar_kod = $1 where naplo_eredeti_rekord_id = $2"),
                        {aRaktar, p});
        return p;
    }
    std::unique_ptr<Tfrm_CikkCsomagRelokacio, TFormDeleter> Ablak(int aCsomag)
    {
        std::unique_ptr<Tfrm_CikkCsomagRelokacio, TFormDeleter> f(CreateForm<Tfrm_CikkCsomagRelokacio>(nullptr));
        // The blanks around the identifier are deliberate: loading has to trim what was typed
        // before it looks for the package.
        f->e_csomag->SetText(L(" ") + Azonosito(aCsomag) + L(" "));
        // An ASSERT cannot be used in a function that returns a value, so a failed load is only
        // recorded here and the window is still handed to the test.
        EXPECT_TRUE(f->Csomag_Betoltes());
        return f;
    }
    static QString Engedelyezett(Tfrm_CikkCsomagRelokacio* f)
    {
        // One digit per control, 1 for enabled, in the order location, putaway, retrieval, off
        // putaway, off retrieval. For example "00101" means that only adding to and removing from
        // the retrieval list are possible.
        return QStringLiteral("%1%2%3%4%5")
            .arg(int(f->e_helykod->isEnabled()))
            .arg(int(f->b_betarolas->isEnabled()))
            .arg(int(f->b_kitarolas->isEnabled()))
            .arg(int(f->b_betarolasi_torles->isEnabled()))
            .arg(int(f->b_kitarolasi_torles->isEnabled()));
    }
};

TEST_F(Relokacio, ControlsFollowTheListsAndTheStore)
{
    // The store type decides first: in the manual store 3 the location and the putaway are open,
    // in the automatic store 12 only the retrieval. Being on a list then opens the matching
    // removal button, and a putaway list also locks the location, which turns "11000" into
    // "01010".
    const struct {
        const char* Nev;
        int Raktar;
        bool Betarolasi, Kitarolasi;
        const char* Engedelyek;   // location, putaway, retrieval, off putaway, off retrieval
    } esetek[] = {
        {"nowhere", 0, false, false, "11000"},
        {"in a manual store", 3, false, false, "11000"},
        {"on a putaway list", 3, true, false, "01010"},
        {"in an automatic store", 12, false, false, "00100"},
        {"automatic and on a retrieval list", 12, false, true, "00101"},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // The sets are not cleared between the cases. That does no harm, because each case makes
        // its own package and a code left by an earlier case is not the one being loaded.
        const int p = Csomag(e.Raktar, L("H-1"));
        if (e.Betarolasi)
            FBetarolasi.insert(p);
        if (e.Kitarolasi)
            FKitarolasi.insert(p);
        auto f = Ablak(p);
        EXPECT_EQ(Engedelyezett(f.get()), L(e.Engedelyek));
        EXPECT_EQ(f->e_helykod->Text(), L("H-1"));
        EXPECT_EQ(f->l_raktar->text(), e.Raktar == 3 ? L("Főraktár") : e.Raktar == 12 ? L("Automata") : QString());
        EXPECT_EQ(f->l_cikk_info->text(), L("Cikkszám: \"P100\" Megnevezés: Papír A"));
    }
    // A new window is used so that the zeros come from the failed load and not from the state of
    // the last case.
    std::unique_ptr<Tfrm_CikkCsomagRelokacio, TFormDeleter> f(CreateForm<Tfrm_CikkCsomagRelokacio>(nullptr));
    f->e_csomag->SetText(L("NINCS"));
    TDialogScript s;
    s.Expect(L("Nem létező csomag!"), L("OK"), TDialogScript::Exact);
    EXPECT_FALSE(f->Csomag_Betoltes());
    EXPECT_EQ(Engedelyezett(f.get()), L("00000"));
}

TEST_F(Relokacio, OffThePutawayListLeavesNoStoreAndNoLocation)
{
    const int p = Csomag(3, L("H-6"));
    FBetarolasi.insert(p);
    auto f = Ablak(p);
    {
        TDialogScript s;
        s.Expect(L("Sikeresen törölve a listáról!"), L("OK"), TDialogScript::Exact);
        // The pressed button is passed by hand as the sender, since the handler is called directly
        // and one handler's name covers removal from a list in general. The script lives in its
        // own block, so it covers just this one message.
        f->ListarolTorlesClick(f->b_betarolasi_torles);
    }
    EXPECT_TRUE(f->FValtozott);
    EXPECT_FALSE(FBetarolasi.contains(p));
    // The store may end up as null or 0, which coalesce makes equal, but the location has to be a
    // real null; an empty string would fail the next check.
    EXPECT_EQ(Ertek(L("select coalesce(mrraktar_kod, 0) from cikk_csomag where kod = $1"), {p}).toInt(), 0);
    EXPECT_TRUE(Ertek(L("select helykod from cikk_csomag where kod = $1"), {p}).isNull());
    EXPECT_EQ(Ertek(L("select naplo_muvelet_kod from cikk_csomag_naplo where naplo_eredeti_rekord_id = $1"
                      " order by kod desc limit 1"),
                    {p})
                  .toInt(),
              TervixBizonylatGenerator::CsomagMuvelet::Helykod_Valtas);
    // reloaded: no list any more
    EXPECT_EQ(Engedelyezett(f.get()), L("11000"));
    EXPECT_EQ(Megsertesek(), QStringList());
}

TEST_F(Relokacio, ARefusedListRemovalChangesNothing)
{
    const int p = Csomag(3, L("H-6"));
    FBetarolasi.insert(p);
    FTorlesSikerul = false;
    // The fingerprint is taken after the package has been prepared, so the comparison shows just
    // what the refused call did to the database.
    const auto ujj = Ujjlenyomat();
    EXPECT_EQ(RaisedMessage([&] { CikkCsomagRelokacio::Betarolasi_Listarol_Torles(p); }),
              L("A csomagot nem sikerült törölni a listból!"));
    EXPECT_EQ(Eltero(ujj, Ujjlenyomat()), QStringList());
    // off the retrieval list, a package of the automatic store keeps its
    // place: the location reset refuses automatic stores
    const int a = Csomag(12, L("A-1"));
    FKitarolasi.insert(a);
    // Removal has to succeed again here. Otherwise the call would already stop at the refused
    // removal, as above, and the refusal by the location reset would not be reached.
    FTorlesSikerul = true;
    const auto ujj2 = Ujjlenyomat();
    // Checks that some message is raised, whatever its text. By then the service has already taken
    // the package off the retrieval list, which is why the set is empty of it while the database
    // is unchanged.
    EXPECT_TRUE(RaisedMessage([&] { CikkCsomagRelokacio::Kitarolasi_Listarol_Torles(a); }));
    EXPECT_FALSE(FKitarolasi.contains(a));
    EXPECT_EQ(Eltero(ujj2, Ujjlenyomat()), QStringList());
}

TEST_F(Relokacio, RetrievalOfAPackageInTheAutomaticStore)
{
    const int p = Csomag(12, L("A-1"));
    auto f = Ablak(p);
    TDialogScript s;
    s.Expect(L("A csomagot hozzáadtuk a kitárolási listához!"), L("OK"), TDialogScript::Exact);
    f->KitarolasClick();
    EXPECT_TRUE(FKitarolasi.contains(p));
    EXPECT_TRUE(f->FValtozott);
    // The window reloads after the addition: from "00100" for a package in the automatic store to
    // "00101", with the removal from the retrieval list now open as well.
    EXPECT_EQ(Engedelyezett(f.get()), L("00101"));
}

TEST_F(Relokacio, PalletSizesAreSavedThroughTheOperator)
{
    const int p = Csomag(3, L("H-1"));
    // Two sizes are stored beforehand and the height is left alone, which the window shows as 0.
    // The test then edits only the height and the weight, so the save also has to carry 80 and 120
    // through unchanged.
    Conn()->ExecSQL(L("update cikk_csomag set raklap_x = 80, raklap_y = 120 where kod = $1"), {p});
    std::unique_ptr<Tfrm_CikkCsomagRaklapMeretek, TFormDeleter> f(CreateForm<Tfrm_CikkCsomagRaklapMeretek>(nullptr));
    f->Betoltes(p);
    EXPECT_EQ(f->ce_x->Value(), 80);
    EXPECT_EQ(f->ce_z->Value(), 0);
    f->ce_z->SetValue(145.1234);
    f->ce_suly->SetValue(612.5);
    f->OkClick();
    EXPECT_EQ(f->ModalResult(), mrOk);
    // In SQL, joining with || gives null as soon as one part is null, so this single comparison
    // also proves that all four values were stored, and that 145.1234 kept its four decimals.
    EXPECT_EQ(Ertek(L("select raklap_x || '|' || raklap_y || '|' || raklap_z || '|' || raklap_suly from cikk_csomag"
                      " where kod = $1"),
                    {p})
                  .toString(),
              L("80|120|145.1234|612.5"));
    EXPECT_EQ(Ertek(L("select naplo_muvelet_kod from cikk_csomag_naplo where naplo_eredeti_rekord_id = $1"
                      " order by kod desc limit 1"),
                    {p})
                  .toInt(),
              TervixBizonylatGenerator::CsomagMuvelet::Modositas);
    EXPECT_EQ(Megsertesek(), QStringList());
}

// --- Movements by CSK code -----------------------------------------------------------------

class CSKLekeres : public csomagteszt::CsomagSuite {
protected:
    std::unique_ptr<Tfrm_CSKKodSzerintiCsoportositas, TFormDeleter> FAblak;

    // Two packages received with CSK codes, a third without one; one issue
    // line of 10 taken from the first two (4 + 6), another of 2.
    void SetUp() override
    {
        CsomagSuite::SetUp();
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(Bevet);
        g.Datum_Mezo()->SetAsDateTime(Now());
        QStringList helyi;
        // The first two codes differ only in case, so the tests can tell whether rows are kept
        // apart or matched regardless of case. The variable kod goes in empty and comes back with
        // the identifier of the new package.
        for (const auto& [m, csk] : QList<QPair<double, QString>>{{5, L("a1")}, {20, L("A1")}, {8, L("")}}) {
            QString kod;
            g.Csomag_Hozzaadasa(Cikk, m, 10, false, QString(), QString(), csk, QString(), kod);
            helyi << kod;
        }
        g.Normal_Bizonylat_Teljes_Mentese(true);
        QList<int> kodok;
        // Looks the codes up in the order of the receipts, so kodok[0], [1] and [2] are the
        // packages of 5, 20 and 8 whatever order the generator lists them in.
        for (const QString& h : helyi)
            for (const TKXKeyValueRec& p : g.Letrehozott_Csomag_Kodok())
                if (p.Key == h)
                    kodok << p.Value.toInt();
        // The indexing below relies on three codes. A fatal failure in SetUp also keeps the test
        // body from running, so no test meets an FAblak that was not created.
        ASSERT_EQ(kodok.size(), 3);
        // Makes "without a code" an empty string in both the package and its log, which is what
        // the row "||8" and the search for an empty code rest on.
        Conn()->ExecSQL(L("update cikk_csomag set csk_kod = '' where kod = $1"), {kodok[2]});
        Conn()->ExecSQL(L("update cikk_csomag_naplo set csk_kod = '' where naplo_eredeti_rekord_id = $1"), {kodok[2]});
        TTervixBizonylatGenerator k;
        k.Uj_Bizonylat_Keszitese(Kiadas);
        k.Datum_Mezo()->SetAsDateTime(Now());
        // The issue belongs to a job, which gives its rows the number 2024/077. The receipts set
        // none, so their rows start with an empty first part.
        k.Taska_Kod_Mezo()->SetAsInteger(Taska);
        QString a = QString::number(kodok[0]), b = QString::number(kodok[1]), c = QString::number(kodok[2]);
        // Here the last argument goes in filled and names the existing package to take from. The
        // amounts 4 and 6 stay within the 5 and 20 received.
        k.Csomag_Hozzaadasa(Cikk, 4, 10, false, QString(), QString(), QString(), QString(), a);
        k.Csomag_Hozzaadasa(Cikk, 6, 10, false, QString(), QString(), QString(), QString(), b);
        k.Normal_Bizonylat_Teljes_Mentese(true);
        FAblak.reset(CreateForm<Tfrm_CSKKodSzerintiCsoportositas>(nullptr));
        FAblak->Inicializalas();
    }
    // Compares the end of the text because the items carry a sign in front, as in "[-] Kiadás".
    // Gives -1 if no item matches.
    int Tetel(const char* aNev) const
    {
        for (int i = 0; i < FAblak->cl_mozgasok->Count(); ++i)
            if (FAblak->cl_mozgasok->ItemText(i).endsWith(L(aNev)))
                return i;
        return -1;
    }
    // The rows as "taskaszam|csk|quantity", in the query's order.
    QStringList Sorok(const char* aMennyiseg) const
    {
        QStringList r;
        TDataSet* q = FAblak->q_lista;
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(L("taskaszam"))->AsString() + L("|") + q->FieldByName(L("csk_kod"))->AsString()
                     + L("|") + FloatToStr(q->FieldByName(L(aMennyiseg))->AsFloat());
        // Sorting makes the result independent of the order the rows arrive in, so expected lists
        // must be written in sorted order: digits first, "A1" before "a1", and "||8" last because
        // the bar sorts after the letters.
        r.sort();
        return r;
    }
};

TEST_F(CSKLekeres, OpeningAndTheTickButtons)
{
    Tfrm_CSKKodSzerintiCsoportositas* f = FAblak.get();
    ASSERT_EQ(f->cl_mozgasok->Count(), 4);
    EXPECT_EQ(f->cl_mozgasok->ItemText(Tetel("Kiadás")), L("[-] Kiadás"));
    EXPECT_EQ(f->cl_mozgasok->ItemText(Tetel("Beszerzés")), L("[+] Beszerzés"));
    const QDate ma = QDate::currentDate();
    // The default period runs from the first day of the month six months back to the last day of
    // this month. Opened on 17 May 2024, it would be 1 November 2023 to 31 May 2024.
    EXPECT_EQ(f->de_kezdet->Date(), QDate(ma.year(), ma.month(), 1).addMonths(-6));
    EXPECT_EQ(f->de_vege->Date(), QDate(ma.year(), ma.month(), ma.daysInMonth()));
    // Each call replaces the earlier ticks instead of adding to them: three of the four movements
    // after 2, the issue alone after 3, none after 1.
    f->Jeloles(2);
    EXPECT_EQ(f->cl_mozgasok->CheckedObjects().size(), 3);
    f->Jeloles(3);
    EXPECT_EQ(f->cl_mozgasok->CheckedObjects(), QList<qint64>{Kiadas});
    f->Jeloles(1);
    EXPECT_TRUE(f->cl_mozgasok->CheckedObjects().isEmpty());
    // nothing ticked: nothing listed, no message
    f->FrissitesClick();
    EXPECT_FALSE(f->q_lista->Active());
}

TEST_F(CSKLekeres, SummaryAndDetailAreSignedAndAgree)
{
    Tfrm_CSKKodSzerintiCsoportositas* f = FAblak.get();
    f->Jeloles(0);
    f->c_osszegzes->setChecked(true);
    f->FrissitesClick();
    ASSERT_TRUE(f->q_lista->Active());
    // Receipts are positive and issues negative. The issue of 10 appears as -4 and -6, divided by
    // the code of the package it was taken from, and "a1" and "A1" stay separate groups.
    EXPECT_EQ(Sorok("szumma"), (QStringList{L("2024/077|A1|-6"), L("2024/077|a1|-4"), L("|A1|20"), L("|a1|5"),
                                            L("||8")}));
    EXPECT_TRUE(f->tv_lista->Columns(12)->Visible());    // "Teljes mennyiség"
    EXPECT_FALSE(f->tv_lista->Columns(13)->Visible());   // "Mennyiség"
    // detail: a row per line package with its own share of the line
    f->c_osszegzes->setChecked(false);
    // Changing the tick box is followed by a new refresh before the rows and the columns are
    // looked at. A detail row that showed the whole line instead of its share would give -10 twice
    // here.
    f->FrissitesClick();
    EXPECT_EQ(Sorok("mennyiseg"), (QStringList{L("2024/077|A1|-6"), L("2024/077|a1|-4"), L("|A1|20"), L("|a1|5"),
                                               L("||8")}));
    EXPECT_FALSE(f->tv_lista->Columns(12)->Visible());
    EXPECT_TRUE(f->tv_lista->Columns(0)->Visible());
}

TEST_F(CSKLekeres, ThePeriodEndsWithItsLastDay)
{
    Tfrm_CSKKodSzerintiCsoportositas* f = FAblak.get();
    f->Jeloles(3);
    f->de_kezdet->SetDate(QDate::currentDate());
    f->de_vege->SetDate(QDate::currentDate());
    f->FrissitesClick();
    // Two rows because the issue took from two packages. If the end date were read as midnight at
    // the start of that day, today's issue would be left out.
    EXPECT_EQ(f->q_lista->RecordCount(), 2);   // today's issue, booked after midnight
    f->de_kezdet->SetDate(QDate::currentDate().addDays(1));
    f->de_vege->SetDate(QDate::currentDate().addDays(1));
    f->FrissitesClick();
    EXPECT_EQ(f->q_lista->RecordCount(), 0);
}

TEST_F(CSKLekeres, OnlyTheseCSKCodes)
{
    Tfrm_CSKKodSzerintiCsoportositas* f = FAblak.get();
    f->Jeloles(0);
    f->c_osszegzes->setChecked(true);
    f->c_csk->setChecked(true);
    // The typed code is trimmed and matched regardless of case, so " a1 " finds the rows of both
    // spellings. An empty text is a condition too and finds the package without a code, not
    // everything. The text with the quote is compared as a plain value and matches no row.
    const struct {
        const char* Szoveg;
        QStringList Sorok;
    } esetek[] = {
        {" a1 ", {L("2024/077|A1|-6"), L("2024/077|a1|-4"), L("|A1|20"), L("|a1|5")}},
        {"", {L("||8")}},
        {"x') or (1=1", {}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Szoveg);
        f->e_csk->SetText(L(e.Szoveg));
        f->FrissitesClick();
        EXPECT_EQ(Sorok("szumma"), e.Sorok);
    }
}

TEST_F(CSKLekeres, ArticleRangeThroughTheItemRegistersParser)
{
    Tfrm_CSKKodSzerintiCsoportositas* f = FAblak.get();
    f->Jeloles(3);
    // Read as a range of article numbers. The query does run, hence the check that it is active,
    // but it finds nothing.
    f->e_cikk->SetText(L("100-200"));
    f->FrissitesClick();
    EXPECT_TRUE(f->q_lista->Active());
    EXPECT_TRUE(f->q_lista->IsEmpty());   // P100 is not in the numbers 100-200
    // the register's parser refuses what the toolkit's accepts
    StockItemsInit::Initialization();
    // With the register's parser in the hook, the same window refuses this text with a message,
    // and the query left open by the previous refresh has to be closed.
    f->e_cikk->SetText(L("P100"));
    TDialogScript s;
    s.Expect(L("Érvénytelen elem: \"P100\"!"), L("OK"));
    f->FrissitesClick();
    EXPECT_FALSE(f->q_lista->Active());
    // The hook is global, so it is cleared to keep later tests from getting the register's parser.
    // The checks above are EXPECTs, which do not leave the test when they fail, so this line is
    // still reached.
    StockItemsHooks.CikkTartomany_Feldolgozas = nullptr;
}

}  // namespace

}  // namespace test_csomagrelokacio
