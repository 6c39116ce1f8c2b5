// Material info of a job bag on a seeded database: its charges with their
// articles and state names, the reel figures of roll-label installations
// and their colouring, a job bag that does not exist, and the charge list
// reaching the window; "Tény anyag" opening the actual material use.
#include "purchasing/merchant/purchasinginit.h"
#include "purchasing/orders/anyaginfo.h"
#include "purchasing/orders/tenyanyag.h"
#include "stock/items/charges/terheles.h"

#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "platform/grid/cxgrid.h"
#include "tests/support/businesssuite.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <QTableView>

#include <gtest/gtest.h>

#include <map>

namespace test_anyaginfo {

namespace {

using tvxtest::BusinessSuite;

// Seeds a small purchasing database for each test, then drives the material info window through
// scripted dialogs. Each expected window runs a handler while it is open; the handler checks the
// datasets, grid and buttons and returns mrCancel to close it, after which the test checks that
// the script was fulfilled. The two helpers add charges and reels and hand back or take database
// keys, so expected rows are built from keys and not from positions. The installation number and
// the user rights are shared state read by the window, so the tests set them before opening it.
class AnyagInfoAblak : public BusinessSuite {
protected:
    void SetUp() override
    {
        Db().Exec("truncate terhel, terhel_csomag, cikk_csomag, cikk, kateg, taska, partner restart identity");
        Db().Exec("insert into partner (code, company) values (5, 'Nyomda Kft.')");
        Db().Exec("insert into taska (szam, taskaszam, cim, partner) values (1, 'T-100', 'Szórólap', 5),"
                  " (2, 'T-200', 'Más', 5)");
        Db().Exec("insert into kateg (elo, nev) values ('PA', 'Papírok')");
        // Article 1 starts with the 'PA' of the one category, which is what gives "PA Papírok" as
        // its main group below; 'XY1' matches no category and must show an empty one. The raktar
        // value 250 comes back as the stock column.
        Db().Exec("insert into cikk (kod, cikkszam, nev, raktar, x, suly) values (1, 'PA100', 'Ofszet 90', 250, 700, 90),"
                  " (2, 'XY1', 'Karton', 0, 500, 300)");
    }
    // The description repeats %2, and QString::arg replaces every occurrence, so a charge of
    // article 1 is described as "megj 1". The supplementary charge test relies on that text. The
    // generated key is returned so that callers need not assume numbers.
    int Terhel(int cikk, double db, double dbok, int allapot, int taska = 1)
    {
        return Db()
            .QueryValue(QString("insert into terhel (taska, cikk, db, dbok, allapot, nev, leiras) values (%1, %2, %3, %4,"
                                " %5, 'igény', 'megj %2') returning kod")
                            .arg(taska)
                            .arg(cikk)
                            .arg(db)
                            .arg(dbok)
                            .arg(allapot))
            .toInt();
    }
    // Creates the reel first, because the link row needs its key, and uses the same quantity for
    // the reel's current amount, its original amount and the amount tied to the charge. The reel
    // is always of article 1, so pass a charge of that article.
    void Tekercs(int terhel, double menny, int allapot)
    {
        const int cs = Db().QueryValue(QString("insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg)"
                                               " values (1, %1, %2, %2) returning kod")
                                           .arg(allapot)
                                           .arg(menny))
                           .toInt();
        Db().Exec(QString("insert into terhel_csomag (terhel_kod, csomag_kod, mennyiseg) values (%1, %2, %3)")
                      .arg(terhel)
                      .arg(cs)
                      .arg(menny));
    }
    // The rows by charge key, each as the listed fields joined by "|".
    static std::map<int, QString> Sorok(TDataSet* d, const QStringList& mezok)
    {
        // Walks the dataset to its end and leaves the cursor there, so a caller must Locate a row
        // before using anything that works on the current one. A null field shows as an empty part
        // between the bars. Two rows with the same key would collapse into one entry, the later
        // winning.
        std::map<int, QString> r;
        for (d->First(); !d->Eof(); d->Next()) {
            QStringList s;
            for (const QString& m : mezok)
                s << d->FieldByName(m)->DisplayText();
            r[d->FieldByName("kod")->AsInteger()] = s.join('|');
        }
        return r;
    }
};

TEST_F(AnyagInfoAblak, ListsTheJobBagsChargesWithArticleStockAndStateName)
{
    tvxtest::TInstallationScope nyomda{7};
    const int a = Terhel(1, 100, 40, 2);
    const int b = Terhel(2, 10, 0, 0);
    // Article 0 has no row in cikk. The charge must still be listed, with its article, stock and
    // main group parts empty, so the article may not be a condition for a charge to appear.
    const int c = Terhel(0, 5, 0, 1);   // not vouchered yet
    Terhel(1, 7, 0, 1, 2);              // another job bag
    TDialogScript script;
    // The handler has to be registered before the window is opened at the end of the test, since
    // it runs while that call is in progress.
    script.ExpectForm("TAnyagInfoForm", [&](TForm* ff) {
        auto* f = qobject_cast<TAnyagInfoForm*>(ff);
        EXPECT_EQ(f->windowTitle(), "Anyag");
        EXPECT_EQ(f->FSzam, 1);
        EXPECT_EQ((QStringList{f->edTaskaszam->text(), f->edUgyfel->text(), f->edCim->text()}),
                  (QStringList{"T-100", "Nyomda Kft.", "Szórólap"}));
        // The whole map is compared, so the charge of job bag 2 would fail the test by being
        // present. States 0, 1 and 2 appear as Igényelve, Jóváhagyva and Utalványozva.
        EXPECT_EQ(Sorok(f->SQL, {"cikkszam", "cikknev", "cikk_keszlet", "focsoportnev", "allapotnev", "db", "dbok"}),
                  (std::map<int, QString>{{a, "PA100|Ofszet 90|250|PA Papírok|Utalványozva|100|40"},
                                          {b, "XY1|Karton|0||Igényelve|10|0"},
                                          {c, "||||Jóváhagyva|5|0"}}));
        // No reel columns outside roll-label installations.
        EXPECT_FALSE(f->SQL->FindField("trcs_hm"));
        EXPECT_FALSE(f->tvSQL->GetColumnByFieldName("trcs_hm"));
        EXPECT_EQ(f->tvSQL->GetColumnByFieldName("cikk_keszlet")->Caption(), "Készleten");
        // The hints of three headers.
        QTableView* tabla = qobject_cast<QTableView*>(f->tvSQL->Site());
        // The site may be the table view itself or a widget containing it, so the cast is tried
        // first and the child search second.
        if (!tabla)
            tabla = f->tvSQL->Site()->findChild<QTableView*>();
        EXPECT_TRUE(tabla);
        QStringList tippek;
        // The header is asked by visible index, as its sections follow the shown columns. The
        // article name is included as a column that must have no hint.
        for (const char* m : {"ok", "cikk_x", "cikk_suly", "cikknev"})
            if (tabla)
                tippek << tabla->model()
                          ->headerData(f->tvSQL->GetColumnByFieldName(m)->VisibleIndex(), Qt::Horizontal, Qt::ToolTipRole)
                          .toString();
        EXPECT_EQ(tippek, (QStringList{"Raktáron?", "Utalványozott cikk X", "Utalványozott cikk súly", ""}));
        EXPECT_FALSE(f->btnTerhelesModositas->isVisibleTo(f));
        // The row's article number to the clipboard; the job bag has no calculation.
        f->SQL->Locate("kod", b);
        f->btnVagolapClick();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "XY1");
        // A second script takes the message raised while the outer handler is still running.
        TDialogScript belso;
        belso.Expect("A táska nem található!", "OK", TDialogScript::Exact);
        f->btnAnyagutalvanyClick();
        EXPECT_TRUE(belso.Ok()) << belso.Report().toStdString();
        return mrCancel;
    });
    AnyagInfo::AnyagInfo_Megnyitas(1);
    // If the window never opened, none of the checks in the handler would run; this line is what
    // makes the test fail then.
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(AnyagInfoAblak, RollInstallationsSumTheReelsOfEachChargeAndColourTheShortOnes)
{
    tvxtest::TInstallationScope nyomda{431};
    const int ketto = Terhel(1, 500, 0, 2);     // two reels of 100, one on the press: yellow
    Tekercs(ketto, 100, 60);
    Tekercs(ketto, 100, 72);
    const int nincs = Terhel(1, 50, 10, 2);     // none assigned: red
    const int eleg = Terhel(1, 80, 30, 2);      // 50 missing, 70 assigned: green
    Tekercs(eleg, 70, 70);
    const int kiadva = Terhel(1, 80, 80, 3);    // fully issued: never coloured
    const int torolt = Terhel(1, 80, 0, 2);     // a reel in a state not usable counts nowhere
    Tekercs(torolt, 100, 10);
    TDialogScript script;
    script.ExpectForm("TAnyagInfoForm", [&](TForm* ff) {
        auto* f = qobject_cast<TAnyagInfoForm*>(ff);
        // For the first charge, 100 + 100 gives 200 in two reels, of which the one in state 72 is
        // repeated as 100 and 1 in the press columns. The reel in state 70 fills the trcslef
        // columns instead. The last figure is db less dbok, such as 80 - 30 = 50. Without a
        // counted reel the sums are empty, not 0.
        EXPECT_EQ(Sorok(f->SQL, {"trcs_hm", "trcs_tsz", "trcslef_hm", "trcslef_tsz", "trcsgep_hm", "trcsgep_tsz",
                                 "terh_kulonbozet"}),
                  (std::map<int, QString>{{ketto, "200|2|||100|1|500"},
                                          {nincs, "||||||40"},
                                          {eleg, "70|1|70|1|||50"},
                                          {kiadva, "||||||0"},
                                          {torolt, "||||||80"}}));
        EXPECT_EQ(f->tvSQL->GetColumnByFieldName("trcs_hm")->Caption(), "Hozzárendelt mennyiség");
        EXPECT_EQ(f->tvSQL->GetColumnByFieldName("trcsgep_tsz")->Caption(), "Gépre rakott tek. száma");
        EXPECT_EQ(f->tvSQL->GetColumnByFieldName("terh_kulonbozet")->Caption(), "Különbözet");
        EXPECT_FALSE(f->tvSQL->GetColumnByFieldName("tagnev")->Visible());
        EXPECT_TRUE(f->btnTerhelesModositas->isVisibleTo(f));

        // The assigned-quantity cell's style of each charge.
        TcxGridDBTableView* v = f->tvSQL;
        TcxGridDBColumn* hm = v->GetColumnByFieldName("trcs_hm");
        TcxGridDBColumn* db = v->GetColumnByFieldName("db");
        std::map<int, QString> stilusok;
        for (int i = 0; i < v->DataController()->RecordCount(); ++i) {
            // The loop index is a row of the view, while values are read by record index, so the
            // record object translates between them. Storing the style by charge key keeps the
            // check free of the sort order.
            const TcxCustomGridRecord r(v, i);
            const int kod = v->DataController()->Values(r.RecordIndex(), "kod").toInt();
            // Starts as null for each row, because the handler reports a style by setting this
            // argument and leaves it alone otherwise. The handler is called directly, so nothing
            // has to be painted.
            TcxStyle* s = nullptr;
            v->OnGetContentStyle(v, r, hm, s);
            TcxStyle* masik = nullptr;
            v->OnGetContentStyle(v, r, db, masik);
            EXPECT_FALSE(masik) << "only the assigned-quantity cell is coloured";
            stilusok[kod] = s ? s->objectName() : QString("-");
        }
        // Assigned against missing quantity: 200 of 500 is yellow, 70 of 50 is green, nothing of
        // 40 or of 80 is red. With nothing missing, as 80 - 80 = 0, the cell keeps its normal look
        // even though no reel is assigned.
        EXPECT_EQ(stilusok, (std::map<int, QString>{{ketto, "styleSarga"},
                                                    {nincs, "stylePiros"},
                                                    {eleg, "styleZold"},
                                                    {kiadva, "-"},
                                                    {torolt, "stylePiros"}}));
        return mrCancel;
    });
    AnyagInfo::AnyagInfo_Megnyitas(1);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(AnyagInfoAblak, MissingJobBagOpensNothingAndSaysNothing)
{
    // Without expectations the script still records what appears, so an empty list proves that
    // neither a window nor a message came up.
    TDialogScript script;
    AnyagInfo::AnyagInfo_Megnyitas(4711);
    EXPECT_TRUE(script.Seen().isEmpty()) << script.Report().toStdString();
}

TEST_F(AnyagInfoAblak, ChargeListsJobBagButtonOpensTheWindowOfTheProductionItemsJobBag)
{
    PurchasingInit::Initialization();
    Terhel(1, 3, 0, 1, 2);
    // These tables are not emptied by SetUp. The truncate cascades to tables referencing them, and
    // the charge inserted just before must survive it, as the window is expected to list one row.
    Db().Exec("truncate termel, tag, munka, program restart identity cascade");
    // The production item has key 1 but job bag 2, so passing the wrong key to the window would
    // show up as FSzam 1.
    Db().Exec("insert into program (kod, nev, nyomdagep) values (1, 'Heidelberg', true);"
              "insert into munka (kod) values (1); insert into tag (kod, munka, pallapot) values (40, 1, 0);"
              "insert into termel (kod, tag, gep, taska, idopont, x_aktiv, ok)"
              " values (1, 40, 1, 2, now() + interval '1 day', true, false)");
    TTerhelesForm lista;
    lista.AktivAblak = [] { return true; };
    lista.btnFrissitesClick();
    // The button works from the current production item, so the test stops here if the row is not
    // listed.
    ASSERT_TRUE(lista.Termel->Locate("kod", 1));
    TDialogScript script;
    script.ExpectForm("TAnyagInfoForm", [&](TForm* ff) {
        auto* f = qobject_cast<TAnyagInfoForm*>(ff);
        EXPECT_EQ(f->FSzam, 2);
        EXPECT_EQ(f->edTaskaszam->text(), "T-200");
        EXPECT_EQ(f->SQL->RecordCount(), 1);
        return mrCancel;
    });
    // Goes through the button itself, which also covers its connection to the handler; the other
    // tests call the handlers directly.
    lista.btnUtalvanyok->click();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(AnyagInfoAblak, SupplementaryChargeIsMadeFromTheRowAndTheListStandsOnIt)
{
    tvxtest::TInstallationScope nyomda{7};
    // The rights are returned by reference and outlive the test, so they are copied here and put
    // back at the end. An ASSERT in between would return early and leave the changed rights to
    // later tests.
    const QList<int> regiJogok = TervixJogok::FelhasznaloJogai();
    TervixJogok::FelhasznaloJogai() = {1865};
    const int a = Terhel(1, 100, 100, 3);
    Terhel(2, 10, 0, 0);
    PurchasingInit::Initialization();
    TDialogScript script;
    script.ExpectForm("TAnyagInfoForm", [&](TForm* ff) {
        auto* f = qobject_cast<TAnyagInfoForm*>(ff);
        EXPECT_TRUE(f->btnPotutalvany->isEnabled());
        // "Tény anyag": the job bag's actual material use.
        EXPECT_TRUE(f->btnTenyAnyag->isEnabled());
        {
            // The block ends this script before the next inner one is created.
            TDialogScript teny;
            teny.ExpectForm("TTenyanyagForm", [](TForm* t) {
                EXPECT_EQ(static_cast<TTenyanyagForm*>(t)->FTaska_Kod, 1);
                return TModalResult(mrCancel);
            });
            f->btnTenyAnyagClick();
            EXPECT_TRUE(teny.Ok()) << teny.Report().toStdString();
        }
        // Written out by hand because ASSERT_TRUE returns no value and would not compile in a
        // handler that returns a modal result.
        if (!f->SQL->Locate("kod", a)) {
            ADD_FAILURE() << "the charge is not listed";
            return mrCancel;
        }
        TDialogScript belso;
        belso.Expect("Valóban lemásolja az igénylést?", "Igen", TDialogScript::Exact);
        belso.Expect("Sikeres utalvány létrehozás!", "OK", TDialogScript::Exact);
        f->btnPotutalvanyClick();
        EXPECT_TRUE(belso.Ok()) << belso.Report().toStdString();
        EXPECT_EQ(f->SQL->RecordCount(), 3);
        // Read without a Locate on purpose: the list itself must already stand on the new charge.
        // The copy starts over, with nothing issued and state Utalványozva, though its source is
        // fully issued.
        const int uj = f->SQL->FieldByName("kod")->AsInteger();
        EXPECT_GT(uj, a);
        EXPECT_EQ((QStringList{f->SQL->FieldByName("leiras")->AsString(), f->SQL->FieldByName("allapotnev")->AsString(),
                               f->SQL->FieldByName("dbok")->AsString()}),
                  (QStringList{"megj 1 pótutalvány", "Utalványozva", "0"}));
        // "Módosítás" on a supplementary charge of a type (the breakdown
        // installations give one) opens the charge editor on it.
        EXPECT_TRUE(f->btnTerhelesModositas->isEnabled());
        Db().Exec(QStringLiteral("update terhel set potutalvany_tipus = 1 where kod = %1").arg(uj));
        TDialogScript modositas;
        modositas.ExpectForm("TUjTerhelForm", "btnMegsem");
        f->btnTerhelesModositasClick();
        EXPECT_TRUE(modositas.Ok()) << modositas.Report().toStdString();
        EXPECT_EQ(f->SQL->FieldByName("kod")->AsInteger(), uj);

        // A declined copy leaves the list as it is; a charge that is no
        // supplementary one is not changed from here.
        TDialogScript nem;
        nem.Expect("Valóban lemásolja az igénylést?", "Nem", TDialogScript::Exact);
        f->btnPotutalvanyClick();
        // Moves off the new charge, which is a supplementary one, to the original, so that the
        // refusal message is the expected answer.
        EXPECT_TRUE(f->SQL->Locate("kod", a));
        nem.Expect("Nem pótutalvány!", "OK", TDialogScript::Exact);
        f->btnTerhelesModositasClick();
        EXPECT_TRUE(nem.Ok()) << nem.Report().toStdString();
        EXPECT_EQ(f->SQL->RecordCount(), 3);
        return mrCancel;
    });
    AnyagInfo::AnyagInfo_Megnyitas(1);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Counts in the table itself: two seeded charges and one copy, so the copy was stored and the
    // declined one left nothing behind.
    EXPECT_EQ(Db().QueryValue("select count(*) from terhel where taska = 1").toInt(), 3);

    // Without the right the button is off.
    TervixJogok::FelhasznaloJogai() = {};
    script.ExpectForm("TAnyagInfoForm", [&](TForm* ff) {
        EXPECT_FALSE(qobject_cast<TAnyagInfoForm*>(ff)->btnPotutalvany->isEnabled());
        return mrCancel;
    });
    AnyagInfo::AnyagInfo_Megnyitas(1);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    TervixJogok::FelhasznaloJogai() = regiJogok;
}

}  // namespace

}  // namespace test_anyaginfo
