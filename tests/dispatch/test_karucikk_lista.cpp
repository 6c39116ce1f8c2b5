// The finished-goods article list on the test server: the search with its
// bound texts and three-state boxes, the stock and order figures of a row,
// the step by step retirement, the copy of the raw-material rows, the
// multi-picker's preselection and the raw-material need list.

#include "dispatch/karucikk_listaform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "hooks/stockitemshooks.h"

#include "framework/tervixjogok.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixquery.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/core/inifile.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "tests/finishedgoods/karusuite.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"
#include "ui/frmgetvalue.h"

#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>

#include <gtest/gtest.h>
#include "platform/core/utf8.h"

namespace test_karucikk_lista {

namespace {

using namespace KaruCikk_ListaForm;
using tvxtest::RaisedMessage;

// Fixture with one article per situation: K-1 has stock, orders and raw material, K-2 has none of
// these, and G-1 is a retired item without a partner. The figures expected by the tests are worked
// out from these few rows.
class KaruCikkLista : public tvxtest::KaruSuite {
protected:
    void SetUp() override
    {
        // K-1 has stock 10 and orders: 3 planned (head 5), 4 approved (head
        // 10, 1 of it delivered); K-2 no order line; K-3 packaging.
        Db().Exec(L("delete from karurendeltet; delete from karurendelfej; delete from karucikkkeszlet;"
                    " delete from karualapanyag; delete from karucsomag; delete from karucikk; delete from partner;"
                    " delete from cikk where kod in (501, 502);"
                    "insert into partner (code, company) values (42, 'Vevő Kft.');"
                    "insert into cikk (kod, cikkszam, nev, me) values (501, 'A-501', 'Karton', 'ív'),"
                    " (502, 'A-502', 'Fólia', 'm');"
                    "insert into karucikk (kod, partner, cikkszam, cikkszam2, nev, cikkstatusz) values"
                    " (1, 42, 'K-1', 'E''1', 'Doboz', 2), (2, 42, 'K-2', null, 'Címke_A', 3),"
                    " (3, 0, 'G-1', null, 'Raklap', 4);"
                    "insert into karucikkkeszlet (cikk, mennyiseg, kiutalt) values (1, 10, 2);"
                    "insert into karucsomag (cikk, mennyiseg, aktiv, statusz) values (1, 6, 1, 10), (1, 4, 1, 0);"
                    "insert into karurendelfej (kod, partner, statusz) values (1, 42, 5), (2, 42, 10), (3, 42, 40);"
                    "insert into karurendeltet (rendelfej, cikk, mennyiseg, leszallitott, statusz) values"
                    " (1, 1, 3, 0, 5), (2, 1, 4, 1, 10), (3, 1, 50, 0, 40);"
                    "insert into karualapanyag (karucikk, cikk, mennyiseg, megjegyzes, x_ins_user) values"
                    " (1, 501, 1.5, 'doboz', 7)"));
        // The rights list is shared by the program and replaced in PriceRightsAndSavedFilterSets,
        // so it is set anew before each test.
        TervixJogok::FelhasznaloJogai() = {1820};
    }
    static QStringList Sorok(const TSzuro& s) { return Talalatok(s, QStringLiteral("cikkszam")); }
};

TEST_F(KaruCikkLista, SearchBindsTextsAndFollowsTheBoxes)
{
    // A case names only the filter fields it changes. The default lists active articles, so the
    // packaging case needs Aktiv = -1 to reach G-1, which is retired. With "_" as a wildcard "bo_"
    // would match the end of Doboz; taken literally it finds nothing.
    struct {
        const char* Nev;
        TSzuro Szuro;
        QStringList Varhato;
    } const esetek[] = {
        {"active: states 1 to 3", {}, {L("K-1"), L("K-2")}},
        {"retired", {.Aktiv = 0}, {L("G-1")}},
        {"packaging", {.Gongyoleg = true, .Aktiv = -1}, {L("G-1")}},
        {"second number with a quote", {.Cikkszam = L("e'1")}, {L("K-1")}},
        {"underscore taken literally", {.Megnevezes = L("e_a")}, {L("K-2")}},
        {"underscore matches no other character", {.Megnevezes = L("bo_")}, {}},
        {"with stock", {.VanKeszlete = 1}, {L("K-1")}},
        {"without raw material", {.AlapanyagNelkul = 1}, {L("K-2")}},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(Sorok(e.Szuro), e.Varhato);
    }
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    // -1 lifts the restriction on the state, so articles 1 and 2 can both be located in one
    // result.
    Kereses(q.get(), {.Aktiv = -1});
    ASSERT_TRUE(q->Locate(QStringLiteral("kod"), 1, {}));
    // Only the order in state 5 counts as planned. The 50 pieces of the order in state 40 appear
    // in neither order figure.
    EXPECT_EQ(q->FieldByName(QStringLiteral("tervezett_rendeles"))->AsFloat(), 3);
    // The approved figure is what is still to be delivered: 4 ordered less 1 delivered.
    EXPECT_EQ(q->FieldByName(QStringLiteral("jovahagyott_rendeles"))->AsFloat(), 3);
    // Stock less both order figures: 10 - 3 - 3 = 4. The 2 allocated pieces are not taken off
    // again.
    EXPECT_EQ(q->FieldByName(QStringLiteral("keszletenmarad"))->AsFloat(), 4);
    // Of the two active packages only the one with state 10 counts as blocked: 6 of the 10 pieces.
    EXPECT_EQ(q->FieldByName(QStringLiteral("zaroltmennyiseg"))->AsFloat(), 6);
    EXPECT_EQ(q->FieldByName(QStringLiteral("statusznev"))->AsString(), L("Rendelhető"));
    ASSERT_TRUE(q->Locate(QStringLiteral("kod"), 2, {}));
    EXPECT_TRUE(q->FieldByName(QStringLiteral("keszletenmarad"))->IsNull()) << "no open order line";
    // Article 2 has no stock row at all, and its total still reads as 0.
    EXPECT_EQ(q->FieldByName(QStringLiteral("keszlet_osszesen"))->AsFloat(), 0);
}

TEST_F(KaruCikkLista, RetirementStepsToKivonasAlattThenMegszunt)
{
    // Three answers are scripted for four calls. The first moves state 2 to 3, the refusal keeps
    // 3, the next consent gives 4, and the last call must not ask, or it would find no entry.
    TDialogScript s;
    s.Expect(L("Biztosan \"Kivonás alatt\"-ra állítja a bejegyzés státuszát?"), L("Igen"));
    s.Expect(L("Biztosan \"Megszűnt\"-re állítja a bejegyzés státuszát?"), L("Nem"));
    s.Expect(L("Biztosan \"Megszűnt\"-re állítja a bejegyzés státuszát?"), L("Igen"));
    // The return value is the state after the call, whether it changed or not.
    EXPECT_EQ(StatuszLeptetes(1), 3);
    EXPECT_EQ(StatuszLeptetes(1), 3);
    EXPECT_EQ(StatuszLeptetes(1), 4);
    EXPECT_EQ(StatuszLeptetes(1), 4) << "a retired article asks nothing";
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue(L("select cikkstatusz from karucikk where kod = 1")), L("4"));
}

TEST_F(KaruCikkLista, RawMaterialRowsAreCopiedAndRewritten)
{
    AlapanyagMasolas(1, 2);
    // The copy keeps article, quantity and note but not the origin: the source row was entered by
    // user 7, the new one carries the current user 42 and the present time.
    EXPECT_EQ(Db().QueryValue(L("select concat_ws('|', cikk, mennyiseg, megjegyzes, x_ins_user,"
                                " x_ins_date > now() - interval '1 minute') from karualapanyag where karucikk = 2")),
              L("501|1.5|doboz|42|t"));
    // Article 501 is on the list of article 2 through the copy, and a copied row counts as a
    // duplicate like one entered by hand.
    EXPECT_EQ(RaisedMessage([] { AlapanyagUj(2, 501, 1, QString()); }), L("Ez a cikk már szerepel a listán!"));
    AlapanyagUj(2, 502, 0, L("fólia"));
    // The key is taken before the change because the row does not keep it.
    const QString regi = Db().QueryValue(L("select kod from karualapanyag where karucikk = 2 and cikk = 501"));
    AlapanyagModositas(regi.toInt(), 2.25, L("új"));
    // The changed row has a higher key than before: a modification replaces the row instead of
    // updating it, so a key held from earlier no longer finds it.
    EXPECT_EQ(Db().QueryRows(L("select cikk || ' ' || mennyiseg || ' ' || megjegyzes || ' ' || (kod > %1) from"
                               " karualapanyag where karucikk = 2 order by cikk")
                                 .arg(regi)),
              (QStringList{L("501 2.25 új true"), L("502 0 fólia true")}));
}

TEST_F(KaruCikkLista, MultiPickerPreselectsTheGivenNumbers)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Lista"), [](TForm* f) {
        auto* l = static_cast<TfrmKaruCikk_Lista*>(f);
        // The two numbers are of different kinds: K-2 is an article number, E'1 the second number
        // of K-1. Either kind selects its row.
        EXPECT_EQ(l->tvData->Controller()->SelectedRecordCount(), 2);
        EXPECT_FALSE(l->btnUj->isVisible());
        EXPECT_TRUE(l->btnRendben->isVisible());
        return TModalResult(mrOk);
    });
    QString szamok = L("K-2, E'1");
    ASSERT_TRUE(KaruCikk_MultiSelect(szamok, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // The text is rewritten from the selected rows, so the second number comes back as the article
    // number K-1 and the blank after the comma is gone.
    EXPECT_EQ(szamok, L("K-1,K-2"));
}

// The list price and the cost price show only with their rights 1842 and
// 1844; the filter group's saved sets fill the filter again.
TEST_F(KaruCikkLista, PriceRightsAndSavedFilterSets)
{
    using namespace Tervix_Lekerdezes_Parameter_Kezelo;
    QStringList lathato;
    // The rights are set before the form is made and initialised, so each set needs a form of its
    // own.
    for (const QList<int>& jogok : {QList<int>{1820}, QList<int>{1820, 1842}, QList<int>{1820, 1844}}) {
        TervixJogok::FelhasznaloJogai() = jogok;
        std::unique_ptr<TfrmKaruCikk_Lista, TFormDeleter> f(CreateForm<TfrmKaruCikk_Lista>(nullptr));
        f->Init();
        // The form is never shown, so isVisible would be false for both labels; isVisibleTo tells
        // whether they would appear with it. The digits stand for list price, then cost price.
        lathato << QStringLiteral("%1%2").arg(f->lblDListaaresdb->isVisibleTo(f.get())).arg(
                       f->lblDOnkoltsegiar->isVisibleTo(f.get()));
    }
    EXPECT_EQ(lathato, (QStringList{L("00"), L("10"), L("01")}));

    std::unique_ptr<TfrmKaruCikk_Lista, TFormDeleter> f(CreateForm<TfrmKaruCikk_Lista>(nullptr));
    f->Init();
    f->edCikkszam->setText(L("K-2"));
    TIniFile& ini = *TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    // The name has to match the section the form's own dialog reads; otherwise the saved set would
    // not appear there.
    const QString szekcio = SzekcioNev(QCoreApplication::applicationFilePath(), f.get(), QString());
    // Encodes the filter group as it stands, with K-2 typed in, and stores it as a named set.
    Mentes(ini, szekcio,
           {TLPK_Keszlet{L("K-2 cikkek"), false,
                         Kodolas(KeresoElemek({TLPK_KeresesParameter{QString(), f->grpSzures}}), false,
                                 QDate::currentDate())}});
    // Emptied so that the K-2 checked at the end can come only from the saved set.
    f->edCikkszam->clear();
    // The click returns with the dialog still open as a child of the form, which is why it can be
    // looked up and operated below.
    f->btnSzuroBeallitasok->click();
    auto* d = f->findChild<Tfrm_LekerdParamKezeles*>();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->cdsParams->RecordCount(), 1);
    d->btnOk->click();
    EXPECT_EQ(f->edCikkszam->text(), L("K-2"));
    // Removes the test's set from the local settings file, where it would outlast the run and
    // spoil the count of 1 next time.
    ini.EraseSection(szekcio);
    ini.UpdateFile();
}

// The single picker lists the partner's items of states "Új áru" and
// "Rendelhető", without the editing buttons when asked, and returns the
// chosen one; a cancel returns nothing.
TEST_F(KaruCikkLista, PickerReturnsTheChosenItemOfThePartner)
{
    QStringList lattott;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Lista"), [&](TForm* f) {
        auto* l = static_cast<TfrmKaruCikk_Lista*>(f);
        // Walks the rows as displayed and translates each to its record, so only what the user
        // would see is collected.
        for (int i = 0; i < l->tvData->ViewData()->RowCount(); ++i)
            lattott << l->tvData->DataController()
                           ->Values(l->tvData->ViewData()->Rows(i).RecordIndex(), QStringLiteral("cikkszam"))
                           .toString();
        lattott << QString::number(l->btnUj->isVisibleTo(l));
        // The picker returns the current row, so the choice is made by moving the dataset to it.
        EXPECT_TRUE(l->qData->Locate(QStringLiteral("kod"), 1, {}));
        return TModalResult(mrOk);
    });
    // The second call opens the form again and leaves it with the cancel button.
    s.ExpectForm(QStringLiteral("TfrmKaruCikk_Lista"), L("Mégsem"));
    int kod = 0;
    EXPECT_TRUE(KaruCikkValasztas(kod, nullptr, 42, true));
    EXPECT_EQ(kod, 1);
    int masik = 0;
    EXPECT_FALSE(KaruCikkValasztas(masik, nullptr, 42, false));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(masik, 0);
    // G-1 is missing too, as it belongs to no partner. The closing 0 is the hidden button for new
    // articles, asked for by the last argument of the first call.
    EXPECT_EQ(lattott, (QStringList{L("K-1"), L("0")})) << "K-2 is being retired";
}

TEST_F(KaruCikkLista, NeedListAddsAPickedArticleOnce)
{
    // The hook is global; it is kept here and put back after the list has closed.
    auto regi = StockItemsHooks.Cikk_Valasztas;
    // Stands in for the article picker and always chooses 502, so a second click is bound to meet
    // a duplicate.
    StockItemsHooks.Cikk_Valasztas = [](int& vKod, bool) {
        vKod = 502;
        return true;
    };
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TfrmKaruAlapanyag_Lista"), [](TForm* f) {
        auto* l = static_cast<TfrmKaruAlapanyag_Lista*>(f);
        EXPECT_EQ(l->Caption(), L("Készáru alapanyag szükséglet | K-1 (E'1), Doboz"));
        l->btnUjClick();
        // The duplicate is refused before the quantity is asked: only one Tfrm_GetValue is
        // scripted, and the first click has used it.
        EXPECT_EQ(RaisedMessage([&] { l->btnUjClick(); }), L("Ez a cikk már szerepel a listán!"));
        return TModalResult(mrCancel);
    });
    // This form opens while the handler above is still running, from within its first btnUjClick.
    s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [](TForm* f) {
        auto* d = static_cast<Tfrm_GetValue*>(f);
        EXPECT_EQ(d->windowTitle(), L("Adja meg a mennyiséget"));
        return TModalResult(mrOk);
    });
    // True is returned although the form was closed with mrCancel; the added row is already stored
    // by then.
    EXPECT_TRUE(KaruAlapanyag_List(1, nullptr));
    StockItemsHooks.Cikk_Valasztas = regi;
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Article 501 from SetUp and 502 added once.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from karualapanyag where karucikk = 1")), L("2"));
    EXPECT_EQ(RaisedMessage([] { KaruAlapanyag_List(99, nullptr); }), L("Ismeretlen készáru cikk!"));
}

}  // namespace

}  // namespace test_karucikk_lista
