// The packages of a voucher line (labels, the jump to the purchase line)
// and the opening settlement prices (the difference mark, saving, the
// bound article-number prefix) on the test server.

#include "stock/documents/frmcsomagbizonylatalabontas.h"
#include "stock/documents/frmelszamoloarnyitoelkeszitese.h"

#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "stock/engine/tervixbizonylatgenerator.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "tests/support/businesssuite.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_alabontas_nyitoar {

namespace {

namespace TBG = TervixBizonylatGenerator;

// Both tests share this fixture. SetUp seeds two movements, four articles and two stored opening
// prices, and Bizonylat() books the receipts and issues that the package window is opened on.
class AlabontasNyitoAr : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{375};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};

    void SetUp() override
    {
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
        // Rows that refer to others go first: package links before lines, lines before heads, and
        // the articles and movements at the end.
        Conn()->ExecSQL(
            L("delete from bizal_csomag; delete from bizal; delete from bizfo; delete from cikk_csomag_naplo;"
              " delete from cikk_csomag; delete from keszlet_utomunka; delete from dodez_elszamar_kezdo;"
              " delete from cikk; delete from mozgas"));
        Conn()->ExecSQL(
            L("insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, taska, partner) values"
              " (901, 'Bevét', 1, true, 'B', 1, false, false), (902, 'Kiadás', -1, false, 'K', 1, false, false)"));
        // The articles are chosen for the price window. P1%0 has a real percent sign in its
        // number, and its settlement price 5 equals its opening price 5. P200 has 7 against 6,
        // P100 has no opening price, and X100 differs in dodez_ertek_tipus, which keeps it out of
        // the lists.
        Conn()->ExecSQL(
            L("insert into cikk (kod, cikkszam, nev, raktar, cikk_csomag_tipus, elszamar, dodez_ertek_tipus)"
              " values (1, 'P100', 'Papír A', 0, 100, 10, 10), (2, 'P1%0', 'Papír B', 0, 100, 5, 10),"
              " (3, 'P200', 'Papír C', 0, 100, 7, 10), (4, 'X100', 'Festék', 0, 100, 3, 0)"));
        Conn()->ExecSQL(L("insert into dodez_elszamar_kezdo (cikk_kod, nyito_ear) values (2, 5), (3, 6)"));
    }
    void TearDown() override
    {
        // The first test installs a label printer that writes to one of its local variables.
        // Emptying the services here keeps a later test from calling it after that variable is
        // gone.
        TBG::MagasRaktar() = TBG::TMagasRaktarSzolgaltatasok();
        TBG::Kozos_Csomag_Operator_Felszabaditas();
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
    }
    static QVariant Ertek(const QString& Sql, const QVariantList& P = {}) { return Conn()->QueryValue(Sql, P); }

    // A voucher of one line; its line id. Empty codes: new packages.
    static int Bizonylat(int Mozgas, const QStringList& Kodok, const QList<double>& Mennyisegek)
    {
        TTervixBizonylatGenerator g;
        g.Uj_Bizonylat_Keszitese(Mozgas);
        g.Datum_Mezo()->SetAsDateTime(TDateTime(46000.5));
        // Mennyisegek is read with the index of Kodok, so it needs at least as many items. Each
        // package gets article 1 and price 10.
        for (int i = 0; i < Kodok.size(); ++i) {
            QString kod = Kodok[i];
            g.Csomag_Hozzaadasa(1, Mennyisegek[i], 10, false, QString(), QString(), QString(), QString(), kod);
        }
        g.Normal_Bizonylat_Teljes_Mentese(true);
        // The query looks up by voucher code without an order, so it names a definite line only
        // because the voucher has just one.
        return Ertek(L("select id from bizal where kod = $1"), {g.Elkeszult_Bizonylat_Kod()}).toInt();
    }
};

TEST_F(AlabontasNyitoAr, VoucherLinePackagesLabelsAndTheJumpToThePurchaseLine)
{
    // The receipt creates packages of 6 and 4. The issue then names the one with the higher code
    // and takes 4, so its line has a single package to show.
    const int bevet = Bizonylat(901, {QString(), QString()}, {6, 4});
    const QStringList kodok = Db().QueryRows(L("select kod from cikk_csomag order by kod"));
    ASSERT_EQ(kodok.size(), 2);
    const int kiadas = Bizonylat(902, {kodok[1]}, {4});
    QStringList nyomtatott;
    TBG::MagasRaktar().Csomag_Cimkek_Nyomtatasa = [&](const QStringList& k) { nyomtatott = k; };

    // The windows are modal, so each answer is queued before the call that opens the window. The
    // value the callback returns is the window's result.
    TDialogScript s;
    // The issue line: its package came in by the receipt line.
    s.ExpectForm(L("Tfrm_CsomagBizonylatAlabontas"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CsomagBizonylatAlabontas*>(f);
        EXPECT_EQ(w->Caption(), L("Bizonylat alábontás"));
        EXPECT_EQ(w->q->RecordCount(), 1);
        EXPECT_EQ(w->q->FieldByName(L("mennyiseg"))->AsFloat(), 4);
        w->btnCimke->click();
        w->btnUgras->click();
        return w->ModalResult();
    });
    // The return value is the id of the line to go to, here the receipt line. In the cases below 0
    // means there is nowhere to jump.
    EXPECT_EQ(frmCsomagBizonylatAlabontas::Bizonylat_Tetel_Alabontas(kiadas), bevet);
    EXPECT_EQ(nyomtatott, QStringList{kodok[1]});

    // The receipt line itself: the user is told and the window stays.
    s.ExpectForm(L("Tfrm_CsomagBizonylatAlabontas"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CsomagBizonylatAlabontas*>(f);
        EXPECT_EQ(w->q->RecordCount(), 2);
        w->btnCimke->click();
        w->btnUgras->click();
        EXPECT_EQ(w->ModalResult(), mrNone);
        w->btnBezar->click();
        return w->ModalResult();
    });
    // Queued after the form because the message appears while the form's callback is still
    // running, at the click on btnUgras.
    s.Expect(L("A csomag beszerzési bizonylata éppen az aktuális!"), L("OK"), TDialogScript::Exact);
    EXPECT_EQ(frmCsomagBizonylatAlabontas::Bizonylat_Tetel_Alabontas(bevet), 0);
    EXPECT_EQ(nyomtatott, kodok);

    // A package without a purchase line, and a line without packages.
    Conn()->ExecSQL(L("update cikk_csomag set besz_biz_tetel_id = null where kod = $1"), {kodok[1].toInt()});
    // The recorder still holds the two codes of the previous window, which would spoil the final
    // check that no more labels were printed.
    nyomtatott.clear();
    s.ExpectForm(L("Tfrm_CsomagBizonylatAlabontas"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CsomagBizonylatAlabontas*>(f);
        w->btnUgras->click();
        return w->ModalResult();
    });
    s.Expect(L("A csomag beszerzési bizonylat tétele üres vagy érvénytelen!"), L("OK"), TDialogScript::Exact);
    EXPECT_EQ(frmCsomagBizonylatAlabontas::Bizonylat_Tetel_Alabontas(kiadas), 0);
    s.ExpectForm(L("Tfrm_CsomagBizonylatAlabontas"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_CsomagBizonylatAlabontas*>(f);
        EXPECT_TRUE(w->q->IsEmpty());
        w->btnCimke->click();
        w->btnUgras->click();
        EXPECT_EQ(w->ModalResult(), mrNone);
        // Neither button closed the window, so its own result is still mrNone and the callback has
        // to supply one.
        return TModalResult(mrCancel);
    });
    // No line has this id, so the window opens with an empty list. The script holds no message for
    // it: both buttons must do nothing silently.
    EXPECT_EQ(frmCsomagBizonylatAlabontas::Bizonylat_Tetel_Alabontas(987654), 0);
    EXPECT_TRUE(nyomtatott.isEmpty());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(AlabontasNyitoAr, OpeningSettlementPrices)
{
    // Gives "article number:mark" for each row, so "P200:" means no difference. The walk leaves
    // the query at its end, which is why the test calls Locate before it works on an article.
    auto lista = [](Tfrm_ElszamoloArNyitoElkeszitese* w) {
        QStringList r;
        for (w->q->First(); !w->q->Eof(); w->q->Next())
            r << w->q->FieldByName(L("cikkszam"))->AsString() + L(":") + w->q->FieldByName(L("c_elter"))->DisplayText();
        return r;
    };
    TDialogScript s;
    s.ExpectForm(L("Tfrm_ElszamoloArNyitoElkeszitese"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_ElszamoloArNyitoElkeszitese*>(f);
        EXPECT_EQ(w->e_cikkszam->text(), L("P1%"));
        // The prefix is bound and its % is a character: P100 is not listed.
        EXPECT_EQ(lista(w), QStringList{L("P1%0:")});
        w->btnSzuresTorol->click();
        // P100 is marked although it has no stored opening price at all; P200 is marked because 7
        // differs from 6.
        EXPECT_EQ(lista(w), (QStringList{L("P1%0:"), L("P100:IGEN"), L("P200:IGEN")}));
        w->q->Locate(L("kod"), 1);
        EXPECT_TRUE(w->e_uj_ar->text().isEmpty());
        // Each of the three texts brings up one error message, matched by the three expectations
        // queued below. Change the list and that count together.
        for (const char* rossz : {"-1", "abc", ""}) {
            w->e_uj_ar->setText(L(rossz));
            w->btnMentes->click();
        }
        EXPECT_EQ(Ertek(L("select count(*) from dodez_elszamar_kezdo where cikk_kod = 1")).toInt(), 0);
        // Zero is the lowest price accepted, and it is stored as a real row, unlike the empty text
        // refused above.
        w->e_uj_ar->setText(L("0"));
        w->btnMentes->click();
        EXPECT_EQ(w->q->FieldByName(L("kod"))->AsInteger(), 1) << "the list stays on the article";
        w->q->Locate(L("kod"), 3);
        EXPECT_EQ(w->e_uj_ar->text(), L("6"));
        w->e_uj_ar->setText(L("7"));
        // Discarding puts the stored 6 back in place of the typed 7, so the 7 has to be typed
        // again before saving.
        w->btnElvetes->click();
        EXPECT_EQ(w->e_uj_ar->text(), L("6"));
        w->e_uj_ar->setText(L("7"));
        w->btnMentes->click();
        // P200 loses its mark because its opening price is now 7, equal to the settlement price.
        // P100 keeps it: 0 against 10.
        EXPECT_EQ(lista(w), (QStringList{L("P1%0:"), L("P100:IGEN"), L("P200:")}));
        EXPECT_TRUE(w->btnMentes->isVisibleTo(w));
        return TModalResult(mrCancel);
    });
    for (int i = 0; i < 3; ++i)
        s.Expect(L("Hibás egységár!"), L("OK"), TDialogScript::Exact);
    frmElszamoloArNyitoElkeszitese::Elszamolo_Ar_Nyito(L("P1%"), false);
    EXPECT_EQ(Db().QueryRows(L("select cikk_kod || '=' || nyito_ear from dodez_elszamar_kezdo order by cikk_kod")),
              (QStringList{L("1=0"), L("2=5"), L("3=7")}));

    // With true as the second argument the window only shows the prices. Its list depends on the
    // first window having saved 7 for P200.
    s.ExpectForm(L("Tfrm_ElszamoloArNyitoElkeszitese"), [&](TForm* f) {
        auto* w = qobject_cast<Tfrm_ElszamoloArNyitoElkeszitese*>(f);
        EXPECT_FALSE(w->btnMentes->isVisibleTo(w));
        EXPECT_FALSE(w->e_uj_ar->isVisibleTo(w));
        EXPECT_EQ(lista(w), QStringList{L("P200:")});
        return TModalResult(mrCancel);
    });
    frmElszamoloArNyitoElkeszitese::Elszamolo_Ar_Nyito(L("P2"), true);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

}  // namespace

}  // namespace test_alabontas_nyitoar
