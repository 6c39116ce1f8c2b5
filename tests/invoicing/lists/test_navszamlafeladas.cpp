// The submission screen of one invoice and the overview's bulk submission
// on the test server: the check with its decision, memo and refusals, the
// question before the submission and its answers, the linked invoice, and
// the bulk run that leaves out invoices issued before 2021.
#include "invoicing/lists/navszamlafeladas.h"
#include "invoicing/lists/navszamlainfok.h"

#include "framework/tervixopciotabla.h"
#include "invoicing/data/szdata.h"
#include "invoicing/nav/nav2018.h"
#include "invoicing/szamlamentes.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "tests/invoicing/nav/navszamlak.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace test_navszamlafeladas {

namespace {

using navtest::Sor;
using navtest::Szamla;

// Saves real invoices through the invoice module and submits them from the two screens. Submission
// here goes as far as the stored attempt with the status bekuldendo, which the tests read back
// with Statuszok.
class NavSzamlaFeladasAblak : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"szadm", "szamfo", "szamal", "fizmod", "partner", "cegadat",
                                            "szamla_utomunka", "autolog", "nav_trans_hist", "nav_trans",
                                            "nav_kliens_log", "nav_keys", "tervixparams", "mailtosend"}};
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{7};
    // Notices that would go to the user, collected through NAVUzenetProc. The single submission
    // leaves one, the bulk run none.
    QStringList FUzenetek;

    void SetUp() override
    {
        SzData::Felejt();
        // The options are held in a global table; it is released before the NAV_VERZIO row is
        // written, and again afterwards, so that no test works with the options of another.
        FreeGlobalOpcioTabla();
        Db().Exec(QString::fromUtf8(navtest::Torzsadatok));
        Db().Exec(QStringLiteral("insert into tervixparams (opcionev, ertek) values ('NAV_VERZIO', '3.0')"));
        // The lambda holds this fixture's pointer, so TearDown has to clear the hook before the
        // fixture is destroyed.
        NAV_2018::NAVUzenetProc = [this](const QString& u) { FUzenetek << u; };
    }
    void TearDown() override
    {
        NAV_2018::NAVUzenetProc = nullptr;
        SzData::Felejt();
        FreeGlobalOpcioTabla();
    }
    // Takes the invoice by value because it overwrites the issue and fulfilment dates that Szamla
    // had set. The save runs in a transaction of its own and is committed before the key is
    // returned, so the screens find a finished invoice.
    int Ment(TervixSzamlaMentes::TSzamla sz, const QDate& Kelt = QDate(2026, 3, 1))
    {
        sz.Fej.Kelt = sz.Fej.Teljesites = QDateToDateTime(Kelt);
        TPgTransaction tr(Conn());
        const int kod = TervixSzamlaMentes::Mentes(tr, sz).Kod;
        tr.Commit();
        return kod;
    }
    // A plain forint invoice for the domestic partner 5 with one line. The date is a parameter for
    // the sake of the bulk test, which needs invoices on both sides of a limit.
    int Huf(const QDate& Kelt = QDate(2026, 3, 1))
    {
        TervixSzamlaMentes::TSzamla sz = Szamla(5, "HUF", "1");
        sz.Sorok = {Sor("Szórólap A5", "2", "1000", "27")};
        return Ment(sz, Kelt);
    }
    // The number is given during the save, so tests look it up by key and do not assume it.
    static QString Szam(int Kod)
    {
        return Conn()->QueryValue(QStringLiteral("select szamlaszam from szamfo where kod = $1"), {Kod}).toString();
    }
    // Gives the active company a primary key row. Its presence is what turns the refusal of the
    // first test into the question.
    static void Kulcsok()
    {
        Conn()->ExecSQL(QStringLiteral("insert into nav_keys (ceg_kod, elsodleges, techlogin, techpassword,"
                                       " techalairokulcs, techcserekulcs) values ($1, true, 'a', 'b', 'c', 'd')"),
                        {SzData::AktivCeg()});
    }
    // Lists attempts as number:status in the order they were made. Without coalesce an empty table
    // would give NULL, as string_agg does over no rows.
    QString Statuszok()
    {
        return Db().QueryValue(QStringLiteral("select coalesce(string_agg(szamlaszam || ':' || statusz, ',' order by kod),"
                                              " '') from nav_trans"));
    }
};

// The same window is clicked three times: without a key it refuses, with a key and the answer Nem
// it stores nothing, and with Igen it stores the attempt and closes.
TEST_F(NavSzamlaFeladasAblak, TheCheckDecidesAndTheSubmissionWaitsForTheUsersYes)
{
    const int kod = Huf();
    std::unique_ptr<Tfrm_NAV_Szamla_Feladas, TFormDeleter> f(CreateForm<Tfrm_NAV_Szamla_Feladas>(nullptr));
    f->eSzamlaszam->SetText(Szam(kod));
    // Runs before any key exists, so the invoice is found to be reportable and faulty at once; the
    // two flags are independent.
    f->Ellenorzes(true);
    EXPECT_EQ(f->FSzamla_Kod, kod);
    EXPECT_TRUE(f->FFeladando);
    EXPECT_TRUE(f->FHiba) << "no keys for the company";
    // The decision and the partner's type open the memo, and the missing key closes it. The lines
    // between them are left open, hence the comparison of the first two and the last.
    const QStringList sorok = f->mEredmeny->Lines();
    ASSERT_GE(sorok.size(), 2);
    EXPECT_EQ(sorok.mid(0, 2), (QStringList{QStringLiteral("<FELADANDÓ SZÁMLA>"), QStringLiteral("A partner belföldi típusú!")}));
    EXPECT_EQ(sorok.last(), QStringLiteral(" - Nincs megfelelő NAV kulcs a feladáshoz."));
    // The form is not shown, so isVisible() would be false whatever the state; isVisibleTo asks
    // whether the box would appear with its form.
    EXPECT_FALSE(f->chbMindenkeppen->isVisibleTo(f.get()));
    {
        TDialogScript script;
        script.Expect(QStringLiteral("A feladás hibák miatt nem lehetséges!"), QStringLiteral("OK"), TDialogScript::Exact);
        f->btnFeladasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The check is not repeated by the test. That the next click asks instead of refusing shows
    // that the button looks at the keys again by itself.
    Kulcsok();
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Valóban megpróbálja az adott számlát feladni a NAV rendszerébe?"),
                      QStringLiteral("Nem"), TDialogScript::Exact);
        f->btnFeladasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Statuszok(), QString());
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Valóban megpróbálja az adott számlát feladni a NAV rendszerébe?"),
                      QStringLiteral("Igen"), TDialogScript::Exact);
        f->btnFeladasClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Statuszok(), Szam(kod) + QStringLiteral(":bekuldendo"));
    // After the yes the window closes as accepted, one notice goes out, and the reason stored with
    // the attempt is the one the window held.
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(FUzenetek.size(), 1);
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select feladas_indoka from nav_trans")), f->FIndok);
}

// Goes from the hard errors to the soft one: an unknown invoice and an unknown linked invoice
// raise an exception, while a linked invoice that exists but was not reported leads to a second
// question.
TEST_F(NavSzamlaFeladasAblak, AMissingInvoiceOrLinkedInvoiceShowsNoScreenAndAnUnreportedLinkAsks)
{
    EXPECT_EQ(tvxtest::RaisedMessage([] { NAV_Szamla_Feladas::NAVSzamlaFeladasMegjelenitese(QStringLiteral("21/9999"),
                                                                                          QStringLiteral("3.0")); }),
              QStringLiteral("Nem létező számla!"));
    Kulcsok();
    const int alap = Huf();
    // A cancelling invoice: the same line with the quantity -2, linked to the number of the first
    // invoice.
    TervixSzamlaMentes::TSzamla st = Szamla(5, "HUF", "1");
    st.Fej.Storno = true;
    st.Fej.Kapcsoltszamla = Szam(alap);
    st.Sorok = {Sor("Szórólap A5", "-2", "1000", "27")};
    const int storno = Ment(st);
    // The link is broken in the table after the save, so the save itself still works with an
    // existing number.
    Db().Exec(QStringLiteral("update szamfo set kapcsoltszamla = '21/8888' where kod = %1").arg(storno));
    EXPECT_EQ(tvxtest::RaisedMessage([&] { NAV_Szamla_Feladas::NAVSzamlaFeladasMegjelenitese(Szam(storno),
                                                                                          QStringLiteral("3.0")); }),
              QStringLiteral("Nem létező kapcsolt számla (\"21/8888\")!"));
    // Puts the good link back. The base invoice has no attempt yet, which is the state the second
    // question is about.
    Db().Exec(QStringLiteral("update szamfo set kapcsoltszamla = '%1' where kod = %2").arg(Szam(alap)).arg(storno));
    std::unique_ptr<Tfrm_NAV_Szamla_Feladas, TFormDeleter> f(CreateForm<Tfrm_NAV_Szamla_Feladas>(nullptr));
    f->eSzamlaszam->SetText(Szam(storno));
    f->Ellenorzes(true);
    TDialogScript script;
    // The general question comes first and is matched by its beginning. The second one, about the
    // link, is answered with Nem, and that alone must keep the attempt from being stored.
    script.Expect(QStringLiteral("Valóban megpróbálja"), QStringLiteral("Igen"));
    script.Expect(QStringLiteral("A számla által hivatkozott kapcsolt számla még nincs beküldve v. feldolgozva a NAV"
                                 " által.\r\nEnnek ellenére beküldi?"),
                  QStringLiteral("Nem"), TDialogScript::Exact);
    f->btnFeladasClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Statuszok(), QString());
    EXPECT_NE(f->ModalResult(), mrOk);
}

// Two invoices, one issued on the last day of 2020 and one on 4 January 2021, stand on the same
// page. The bulk run has to submit the second and pass over the first.
TEST_F(NavSzamlaFeladasAblak, TheBulkSubmissionLeavesOutInvoicesIssuedBefore2021)
{
    const int regi = Huf(QDate(2020, 12, 31)), uj = Huf(QDate(2021, 1, 4));
    // An earlier attempt marked as not to be reported puts both invoices on the page "nem
    // feladandó". Its version, 2.0, comes back in the reason of the new attempt.
    for (int k : {regi, uj})
        Conn()->ExecSQL(QStringLiteral("insert into nav_trans (ceg_kod, szamfo_kod, szamlaszam, statusz, feladando, verzio)"
                                       " values (0, $1, $2, 'nembekuldendo', false, '2.0')"),
                        {k, Szam(k)});
    std::unique_ptr<Tfrm_NAV_Onl_Szamla_Infok, TFormDeleter> f(CreateForm<Tfrm_NAV_Onl_Szamla_Infok>(nullptr));
    // The form takes its present day from FMa. The bulk button is offered with 1 March 2021 and is
    // gone at the end of the test, when FMa is the real date.
    f->FMa = QDate(2021, 3, 1);
    f->deKezdo->SetDate(QDate(2020, 12, 1));
    f->deVege->SetDate(QDate(2021, 2, 1));
    TLapInfok* l = f->LapNevvel(QStringLiteral("nem feladandó"));
    f->pcLapok->setCurrentWidget(l->Lap);
    ASSERT_TRUE(f->LapFrissites(l));
    EXPECT_TRUE(f->btnTomeges->isVisibleTo(f.get()));
    // Both invoices are listed, so it is the bulk run that leaves out the older one and not the
    // period.
    ASSERT_EQ(l->Query->RecordCount(), 2);
    {
        TDialogScript script;
        script.Expect(QStringLiteral("Biztosan elindítja az összes leszűrt 2021.01.01 utáni \"nem feladandó\" számlák"
                                     " feltöltését a NAV-nak?"),
                      QStringLiteral("Igen"), TDialogScript::Exact);
        script.Expect(QStringLiteral("1 db számla feladva."), QStringLiteral("OK"), TDialogScript::Exact);
        f->btnTomegesClick();
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    // The attempts written above have feladando false, so this condition leaves the new one, which
    // must belong to the later invoice.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(szamfo_kod::text || ':' || statusz, ',' order by kod)"
                                             " from nav_trans where feladando")),
              QString::number(uj) + QStringLiteral(":bekuldendo"));
    // The reason names both versions: 2.0 from the earlier attempt and 3.0, the NAV_VERZIO set in
    // SetUp.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select feladas_indoka from nav_trans where feladando")),
              QStringLiteral("Nem beküldendő (2.0), utólagos (tömeges) beküldése (3.0)-val."));
    EXPECT_EQ(f->mTomeges->Text(), QStringLiteral("0/2. számla (") + Szam(uj) + QStringLiteral(") feladása... 1 db számla feladva!"));
    EXPECT_TRUE(FUzenetek.isEmpty()) << "quiet: no acceptance notice";
    f->FMa = QDate::currentDate();
    // The button's visibility is settled again on refresh, so the new date needs this call to take
    // effect.
    f->LapFrissites(l);
    EXPECT_FALSE(f->btnTomeges->isVisibleTo(f.get()));
}

}  // namespace

}  // namespace test_navszamlafeladas
