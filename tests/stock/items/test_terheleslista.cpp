// The material charge list on the test server: its filters and computed
// columns on each installation kind, the difference colours, the question
// of an unfiltered start, the timer's suspension counter, the production
// items below; the issue from the list (one line, several lines, the
// consignment transfer booked with the issue in one transaction, also under
// a failure of every statement); the state buttons and copies; a picture.
#include "stock/items/charges/terheles.h"

#include "framework/dmskin.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/items/charges/kiad.h"
#include "stock/items/charges/kiadlista.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "platform/gui/imagelist.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"
#include "ui/tervixqrprevform.h"
#include "stock/items/stockitemsinit.h"
#include "stock/items/variant/bizonylat_egyseg_kivalaszto.h"
#include "tests/stock/items/virelfixture.h"
#include "tests/stock/keszletinvariansok.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include "platform/core/utf8.h"

namespace test_terheleslista {

namespace {

namespace KI = keszletinvariansok;

// Runs the event loop for up to Ms milliseconds, until Kesz holds.
bool Varj(int Ms, const std::function<bool()>& Kesz = {})
{
    // Pending timers and queued signals fire only while the event loop runs, so a test that waits
    // for a timer of the form has to come through here and not merely sleep.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < Ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (Kesz && Kesz())
            return true;
        // processEvents returns at once when nothing is pending, so without this pause the loop
        // would spin at full load until the deadline.
        QThread::msleep(5);
    }
    // Without a condition the full time has passed and the answer is true. With one, it is tested
    // once more, because it may have become true during the last pause.
    return !Kesz || Kesz();
}

// These keys must agree with the literals in the insert of SetUp and lie in the range 930 to 939,
// which SetUp clears first so that a repeated run meets no duplicate key.
constexpr int MozgKiadas = 930, MozgKonszigKi = 931, MozgKonszigBe = 932;

// Fixture for the list on installation kind 7. SetUp refills the tables and points the global
// parameters at the movements above. The helpers below write charges straight into the table and
// move the form's current row, which is what most button handlers of the form work on.
class TerhelesLista : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    tvxtest::TKonstansScope FKonstans;
    // Both copies are taken while the fixture is constructed, before SetUp overwrites the globals,
    // and TearDown writes them back. Taken any later they would save the test's own values.
    TervixCommonTools::TKAdmParam FRegiParam = TervixCommonTools::KAdmParam;
    QList<int> FRegiJogok = TervixJogok::FelhasznaloJogai();

    void SetUp() override
    {
        // Of the movements only the test's own range is deleted, while the other tables are
        // emptied whole. Tests therefore may count all rows of terhel or bizfo, or take max(kod)
        // as the voucher just written.
        Db().Exec(L("delete from terhel; delete from bizal_csomag; delete from bizal; delete from bizfo;"
                    " delete from cikk; delete from taska; delete from partner; delete from termel; delete from tag;"
                    " delete from program; delete from szallit; delete from munka; delete from kateg; delete from konszigcikkek; delete from autolog;"
                    " delete from keszlet_utomunka; delete from mozgas where kod between 930 and 939"));
        // keszletmod gives the direction in which a movement changes the stock: 930 and 931 take
        // away, 932 adds. Of the three only 930 has the partner flag, and the single-line test
        // expects partner 77 on its voucher.
        Db().Exec(L("insert into mozgas (kod, nev, keszletmod, beszerzes, jel, sorszam, partner) values"
                    " (930, 'Felhasználás', -1, false, 'F', 1, true), (931, 'Konszig ki', -1, false, 'KK', 1, false),"
                    " (932, 'Konszig be', 1, false, 'KB', 1, false)"));
        // The job bags differ in their flags: 1003 is finished goods and must stay out of the
        // list, 1001 alone has fsc, and 1004 has terv, problema and storno at once to show which
        // of them wins. Article 2 starts with 30 in stock and article 3 with none but a package
        // size of 40, which the consignment tests build on.
        Db().Exec(L("insert into partner (code, company) values (77, 'Vevő Kft.');"
                    "insert into taska (szam, taskaszam, cim, partner, tas_keszaru, terv, problema, storno, fsc, ceg, allapot)"
                    " values (1001, '26/1001', 'Szórólap', 77, false, false, false, false, true, 0, 0),"
                    " (1002, '26/1002', 'Plakát', 77, false, true, false, false, false, 0, 0),"
                    " (1003, '26/1003', 'Késztermék', 77, true, false, false, false, false, 0, 0),"
                    " (1004, '26/1004', 'Visszamondott', 77, false, true, true, true, false, 0, 0);"
                    "insert into munka (kod) values (1);"
                    "insert into cikk (kod, cikkszam, nev, raktar, x, y, suly, szalirany, me, csomag, elszamar) values"
                    " (1, '1001', 'Ofszet 90', 500, 700, 1000, 90, 'H', 'ív', null, 10),"
                    " (2, '1002', 'Saját karton', 30, 700, 1000, 250, 'H', 'ív', null, 12),"
                    " (3, '1003', 'Beszállítói karton', 0, 700, 1000, 250, 'H', 'ív', 40, 12);"
                    "insert into kateg (elo, nev) values ('1001', 'Ofszet')"));
        // The engine takes the movement for an issue and for the two halves of a transfer from
        // these parameters, so they have to name rows that exist in mozgas by now.
        TervixCommonTools::KAdmParam.felhasznal = MozgKiadas;
        TervixCommonTools::KAdmParam.konszigKivet = MozgKonszigKi;
        TervixCommonTools::KAdmParam.konszigBevet = MozgKonszigBe;
        TervixCommonTools::KAdmParam.kellbizonylat = false;
        TervixCommonTools::KAdmParam.KonszigRaktar = true;
        // The list is replaced, not extended, so rights left from earlier code cannot influence a
        // test.
        TervixJogok::FelhasznaloJogai() = {999};
        // Voucher queries and shared article records can outlive a test. They are dropped after
        // the tables are refilled, so that the engine reads the new rows and not values of the
        // previous test.
        TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
    }
    // Puts back what lives in the process and not in the database. The rows are left to the
    // deletes at the start of SetUp.
    void TearDown() override
    {
        TervixCommonTools::KAdmParam = FRegiParam;
        TervixJogok::FelhasznaloJogai() = FRegiJogok;
        Kiad::KiadFormFelszabaditas();
    }
    static QVariant Ertek(const QString& Sql, const QVariantList& P = {}) { return Conn()->QueryValue(Sql, P); }
    // Inserts a charge past the form and the engine, so any combination of state and quantities
    // can be set up, and returns the generated key. Size, weight and name are those of article 1
    // whatever Cikk says. An open form does not see the row until its next query.
    static int Terhel(int Taska, int Cikk, double Db, double Dbok, int Allapot, const char* Datum = "current_date",
                      int Tag = 0)
    {
        // %1 is replaced in the text before the statement is sent, which lets Datum be an SQL
        // expression such as "current_date - 40"; a bound value could not be one. $1 to $6 are
        // bound. A Cikk of 0 becomes NULL, a charge without an article.
        return Ertek(L("insert into terhel (taska, tag, cikk, db, dbok, allapot, datum, nev, x, y, suly, szalirany,"
                       " tipus, leiras) values ($1, $2, $3, $4, $5, $6, %1, 'Ofszet 90', 700, 1000, 90, 'H', 'Nyomás',"
                       " 'Borító') returning kod")
                         .arg(L(Datum)),
                     {Taska, Tag, Cikk > 0 ? QVariant(Cikk) : QVariant(), Db, Dbok, Allapot})
            .toInt();
    }
    // Returns a form that is built but not yet loaded: the caller runs Lekerdezes or FormShow.
    // AktivAblak is replaced because the timer refreshes only for the active window, and in a test
    // run no window need be active.
    std::unique_ptr<TTerhelesForm> Lista()
    {
        auto f = std::make_unique<TTerhelesForm>();
        f->AktivAblak = [] { return true; };
        return f;
    }
    // Returns the keys in list order, so a comparison checks the sorting too. It moves the cursor
    // to the end of the data, and a test that needs a current row afterwards has to call Allj
    // again.
    static QList<int> Kodok(TTerhelesForm& f)
    {
        QList<int> r;
        for (f.q->First(); !f.q->Eof(); f.q->Next())
            r << f.q->FieldByName(L("kod"))->AsInteger();
        return r;
    }
    // Makes the charge the current row. False means that the loaded list does not contain it, for
    // example because a filter is on or the row was inserted after the last query.
    static bool Allj(TTerhelesForm& f, int Kod) { return f.q->Locate(L("kod"), Kod); }
};

// Filters by type, job bag and period; finished-goods job bags never
// appear; the computed columns of each row.
TEST_F(TerhelesLista, FiltersAndComputedColumns)
{
    // The rows cover the states 0 to 4. a1 asks for 600 while 500 are in stock, a2 is dated 40
    // days back and so falls outside the period filter, and kesz hangs on the finished-goods job
    // bag, which no expected list below contains.
    const int a0 = Terhel(1001, 1, 100, 0, 0);
    const int a1 = Terhel(1001, 1, 600, 0, 1);
    const int a2 = Terhel(1002, 1, 100, 40, 2, "current_date - 40");
    const int a3 = Terhel(1002, 1, 100, 100, 3);
    const int kesz = Terhel(1003, 1, 10, 0, 0);
    const int a4 = Terhel(1004, 0, 10, 0, 4);
    Q_UNUSED(kesz);
    auto f = Lista();
    // Each case switches on its own filter and names the keys expected in ascending order. The
    // type cases show that entry 0 of the combo box stands for state 0 and entry 2 for state 2.
    struct TEset {
        const char* Nev;
        std::function<void(TTerhelesForm&)> Szuro;
        QList<int> Vart;
    } esetek[] = {
        {"no filter", [](TTerhelesForm&) {}, {a0, a1, a2, a3, a4}},
        {"type: requested", [](TTerhelesForm& t) { t.cbTipus->setChecked(true), t.cmbTipus->setCurrentIndex(0); },
         {a0}},
        {"type: approved", [](TTerhelesForm& t) { t.cbTipus->setChecked(true), t.cmbTipus->setCurrentIndex(2); },
         {a2}},
        {"job bag", [](TTerhelesForm& t) { t.cbTaska->setChecked(true), t.edTaska->setText(L("26/1002")); }, {a2, a3}},
        {"period",
         [](TTerhelesForm& t) {
             // Three days back to today keeps the charges dated today and drops a2.
             t.cbIdoszak->setChecked(true);
             t.deTol->setDate(QDate::currentDate().addDays(-3));
             t.deIg->setDate(QDate::currentDate());
         },
         {a0, a1, a3, a4}},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // All cases share one form, so the filters of the previous case have to be cleared first,
        // or they would combine with the next one.
        f->cbTipus->setChecked(false), f->cbTaska->setChecked(false), f->cbIdoszak->setChecked(false);
        e.Szuro(*f);
        // Runs the query directly, without waiting for the filter timer that the changed controls
        // may have started.
        f->Lekerdezes();
        EXPECT_EQ(Kodok(*f), e.Vart);
    }
    EXPECT_TRUE(f->Caption().startsWith(L("Terhelések - ")));
    // The last case left the period filter on, which would hide a2 from the checks that follow.
    f->cbIdoszak->setChecked(false);
    f->Lekerdezes();
    // Kiadhato has three values. a0 needs 100 of 500 and a2 still needs 100 - 40 = 60, so both are
    // true; a1 needs 600, so it is false. For the issued a3 and the deleted a4 the field is NULL,
    // written here as an invalid QVariant. Job bag 1004 is both planned and cancelled, and the
    // cancelled text wins.
    struct TSor {
        int Kod;
        const char* Allapot;
        QVariant Kiadhato;
        const char* Terv;
    } sorok[] = {{a0, "Igényelve", true, ""},          {a1, "Jóváhagyva", false, ""},
                 {a2, "Utalványozva", true, "Terv"},   {a3, "Kiadva", QVariant(), "Terv"},
                 {a4, "Törölve", QVariant(), "Visszamondott"}};
    for (const TSor& s : sorok) {
        SCOPED_TRACE(s.Kod);
        ASSERT_TRUE(Allj(*f, s.Kod));
        EXPECT_EQ(f->q->FieldByName(L("AllapotNev"))->AsString(), L(s.Allapot));
        TField* k = f->q->FieldByName(L("Kiadhato"));
        if (s.Kiadhato.isValid())
            EXPECT_EQ(k->AsBoolean(), s.Kiadhato.toBool());
        else
            EXPECT_TRUE(k->IsNull());
        // "Raktáron" draws the stock or shortage icon; nothing once issued.
        TcxGridTableDataCellViewInfo info;
        // The grid counts its records from 0, the dataset's RecNo from 1.
        info.GridRecord = TcxCustomGridRecord(f->tvTerhel, f->q->RecNo() - 1);
        info.Item = f->tvTerhel->GetColumnByFieldName(L("Kiadhato"));
        info.Bounds = QRect(0, 0, 90, 20);
        // kep takes what the list's draw handler paints, vart what the skin paints when asked for
        // the same icon directly. A new QImage has undefined content, so both are filled with
        // white before they can be compared.
        QImage kep(info.Bounds.size(), QImage::Format_ARGB32), vart(info.Bounds.size(), QImage::Format_ARGB32);
        kep.fill(Qt::white), vart.fill(Qt::white);
        QPainter p(&kep), v(&vart);
        TcxCanvas c;
        c.Painter = &p;
        // Tells whether the handler has drawn the cell itself. It has to start as false, because
        // for a NULL field the handler is expected to leave it alone. It hides the outer kesz, the
        // key of the finished-goods charge.
        bool kesz = false;
        f->tvTerhel->OnCustomDrawCell(f->tvTerhel, c, info, kesz);
        p.end();
        EXPECT_EQ(kesz, s.Kiadhato.isValid());
        TSkinData* skin = dmSkin::GlobalSkinData();
        if (s.Kiadhato.isValid())
            skin->BtnImageList->Draw(v, 2, 1, s.Kiadhato.toBool() ? TSkinData::imgOK : TSkinData::imgMegsem);
        v.end();
        // The icon starts at x = 2, so a strip of its width plus 3 holds all of it and one pixel
        // beyond. What the handler paints further right is not compared.
        const QRect ikon(0, 0, skin->BtnImageList->Width() + 3, info.Bounds.height());
        EXPECT_EQ(kep.copy(ikon), vart.copy(ikon));
        EXPECT_EQ(f->q->FieldByName(L("c_terv"))->AsString(), L(s.Terv));
    }
    // The comparisons below need a0: its article number 1001 matches the kateg row 1001, and its
    // job bag leads to the partner and has the fsc flag that SorMegjelenites shows for the current
    // row.
    ASSERT_TRUE(Allj(*f, a0));
    EXPECT_EQ(f->q->FieldByName(L("alcsoport_nev"))->AsString(), L("1001 - Ofszet"));
    EXPECT_EQ(f->q->FieldByName(L("partnernev"))->AsString(), L("Vevő Kft."));
    f->SorMegjelenites();
    EXPECT_EQ(f->fsc->text(), L("FSC"));
}

// The list's SQL runs on every installation kind with its extra columns:
// roll-label (linked bag, free stock, difference, package totals),
// lot-level (quantity on vouchers) and multi-company.
TEST_F(TerhelesLista, TheListRunsOnEveryInstallationKind)
{
    const int a = Terhel(1001, 1, 100, 0, 2);
    // Kind 7 comes first as the plain case with no extra columns. The others list fields that must
    // be present in the result, whatever further ones there are.
    struct TEset {
        int Nyomda;
        bool TobbCeg;
        QStringList Mezok;
    } esetek[] = {{7, false, {}},
                  {375, false, {"biz_menny", "szamitott_foglalas"}},
                  {431, true, {"kapcs_taskaszam", "szabad_keszlet", "terh_kulonbozet", "biz_menny", "taska_cegkod"}}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        // Declared before the form, so in each round the form is destroyed first, while its own
        // installation kind is still in force.
        tvxtest::TInstallationScope n{e.Nyomda};
        TervixCommonTools::Nyomda.TobbCeg = e.TobbCeg;
        auto f = Lista();
        f->Lekerdezes();
        // A single row also proves that the additional joins of the richer kinds do not multiply a
        // charge.
        EXPECT_EQ(Kodok(*f), QList<int>{a});
        for (const QString& m : e.Mezok)
            EXPECT_TRUE(f->q->FindField(m)) << m.toStdString();
        if (e.Nyomda == 431) {
            ASSERT_TRUE(Allj(*f, a));
            // 100 requested less 0 issued leaves 100. The article has 500 in cikk.raktar and is
            // still reported as not sufficient, since on this kind the free stock is summed from
            // packages.
            EXPECT_DOUBLE_EQ(f->q->FieldByName(L("terh_kulonbozet"))->AsFloat(), 100);
            EXPECT_FALSE(f->q->FieldByName(L("c_tek_raktaron_e"))->AsBoolean());
            // The charge is dated today, so a window of one day in 2001 must leave nothing,
            // although the same row was listed just before.
            f->SetMaxProgSzures(true, QDateTime(QDate(2001, 1, 1), QTime()), QDateTime(QDate(2001, 1, 2), QTime()));
            f->Lekerdezes();
            EXPECT_TRUE(Kodok(*f).isEmpty());
        }
    }
}

// On a roll-label installation the free stock counts the article's
// packages in a usable state outside the scrap stores (no store counts as
// outside), and "Elegendő a szabad készlet?" holds once that reaches what
// is still to issue.
TEST_F(TerhelesLista, RollLabelFreeStockCountsUsablePackagesOutsideTheScrapStores)
{
    // 100 - 20 = 80 are still to issue, the figure that the free stock has to reach.
    const int a = Terhel(1001, 1, 100, 20, 2);
    // The list of scrap stores is global and not part of the fixture, hence the reset at the end
    // of the test.
    TervixBizonylatGenerator::Selejt_Raktarkodok_Iras({L("9")});
    // Free stock is 50 from SZ-1 plus 20 from SZ-2, which has no store, thus 70. SZ-3 lies in
    // scrap store 9, SZ-4 is in state 10 and SZ-5 belongs to article 2. These hold 1000 each, so
    // counting one of them by mistake would be plain to see.
    Db().Exec(L("delete from cikk_csomag where cikk_kod in (1, 2);"
                "delete from mrraktar where kod in (3, 9);"
                "insert into mrraktar (kod, nev) values (3, 'Főraktár'), (9, 'Selejt');"
                "insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, csomag_azonosito, kulso_azo,"
                " mrraktar_kod) values (1, 1, 50, 50, 'SZ-1', 'K-1', 3), (1, 60, 20, 20, 'SZ-2', 'K-2', null),"
                " (1, 1, 1000, 1000, 'SZ-3', 'K-3', 9), (1, 10, 1000, 1000, 'SZ-4', 'K-4', 3),"
                " (2, 1, 1000, 1000, 'SZ-5', 'K-5', 3)"));
    {
        tvxtest::TInstallationScope n{431};
        auto f = Lista();
        f->Lekerdezes();
        ASSERT_TRUE(Allj(*f, a));
        EXPECT_DOUBLE_EQ(f->q->FieldByName(L("szabad_keszlet"))->AsFloat(), 70);
        EXPECT_FALSE(f->q->FieldByName(L("c_tek_raktaron_e"))->AsBoolean());
        // Ten more pieces bring 70 to exactly 80. The answer must now be true, which shows that
        // reaching the need is enough and exceeding it is not required.
        Db().Exec(L("insert into cikk_csomag (cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, csomag_azonosito,"
                    " kulso_azo, mrraktar_kod) values (1, 90, 10, 10, 'SZ-6', 'K-6', 3)"));
        f->Lekerdezes();
        ASSERT_TRUE(Allj(*f, a));
        EXPECT_DOUBLE_EQ(f->q->FieldByName(L("szabad_keszlet"))->AsFloat(), 80);
        EXPECT_TRUE(f->q->FieldByName(L("c_tek_raktaron_e"))->AsBoolean());
    }
    // SetUp clears neither the packages nor the stores, so the test removes its own rows along
    // with the scrap list.
    TervixBizonylatGenerator::Selejt_Raktarkodok_Iras({});
    Db().Exec(L("delete from cikk_csomag where cikk_kod in (1, 2); delete from mrraktar where kod in (3, 9)"));
}

// Requested minus issued: 0, or a request of 0 above -500, is plain;
// -500 is red; 90 % and 110 % plain, 89.9 % yellow.
TEST_F(TerhelesLista, DifferenceColours)
{
    using S = TKulonbozetSzin;
    // The values are passed to Kulonbozet_Szin in the order written. -500 against 1000 is red, so
    // the fixed limit wins over the percentage. Against a request of 0 there is no percentage, and
    // -499 stays plain. -120 against 100 is far below 90 % but above -500, so it is yellow. A NULL
    // difference gets no colour.
    struct TEset {
        QVariant b, a;
        S Vart;
    } esetek[] = {{0.0, 100.0, S::Nincs},     {-499.0, 0.0, S::Nincs},   {-500.0, 1000.0, S::PirosBold},
                  {-501.0, 0.0, S::PirosBold}, {90.0, 100.0, S::Nincs},   {110.0, 100.0, S::Nincs},
                  {89.9, 100.0, S::Sarga},     {-120.0, 100.0, S::Sarga}, {QVariant(), 100.0, S::Nincs}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.b.toString().toStdString() + " / " + e.a.toString().toStdString());
        EXPECT_EQ(Terheles::Kulonbozet_Szin(e.b, e.a), e.Vart);
    }
    QString sql, mezo;
    // Returns the select expression first and the field name second. Missing quantities count as
    // 0, so a charge that was never issued shows its full request as the difference.
    Terheles::Kulonbozet_Mezo_SQL(L("t"), nullptr, sql, mezo);
    EXPECT_EQ(sql, L("(coalesce(t.db, 0.0) - coalesce(t.dbok, 0.0)) as terh_kulonbozet"));
    // Here the two output strings come the other way round, the field name before the SQL. Both
    // are QString, so the compiler would not notice a swap.
    Terheles::Terheles_Mennyiseg_Bizonylatokon_SQL(L("terhel"), mezo, sql);
    EXPECT_EQ(mezo, L("biz_menny"));
    // The second condition keeps vouchers without a job bag out of the sum.
    EXPECT_TRUE(sql.contains(L("where bizfo2.taska = terhel.taska and coalesce(bizfo2.taska, 0) > 0")));
}

// "START" without any filter asks; "Nem" leaves the list as it was, "Igen"
// loads it after the filter timer.
TEST_F(TerhelesLista, UnfilteredStartAsksFirst)
{
    const int a = Terhel(1001, 1, 100, 0, 0);
    auto f = Lista();
    {
        // The answer has to be registered before the click, because the dialog is modal and the
        // click returns only after it has been answered. The other dialog tests follow the same
        // order.
        TDialogScript s;
        s.Expect(L("Ön minden szűrést kivett."), L("Nem"));
        f->btnStartClick();
        // The load comes from a timer, so an inactive query right after the click would prove
        // nothing. 400 ms give a timer started by mistake the time to fire.
        Varj(400);
        EXPECT_FALSE(f->q->Active());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        TDialogScript s;
        s.Expect(L("Ön minden szűrést kivett."), L("Igen"));
        f->btnStartClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // After "Igen" the click returns before the data is there. The wait ends as soon as the query
    // is open and gives up after three seconds.
    ASSERT_TRUE(Varj(3000, [&] { return f->q->Active(); }));
    EXPECT_EQ(Kodok(*f), QList<int>{a});
    // No script is active from here on, so a question would have no answer waiting for it.
    f->cbTipus->setChecked(true);
    f->btnStartClick();   // filtered: no question
}

// The timer refreshes only at a suspension count of 0, only for the active
// window and only in the periodic mode.
TEST_F(TerhelesLista, TimerRefreshesOnlyWhenIdleActiveAndPeriodic)
{
    Terhel(1001, 1, 100, 0, 0);
    auto f = Lista();
    // Captured by reference, so that each case below can switch the window's activity without
    // replacing the function again.
    bool aktiv = true;
    f->AktivAblak = [&aktiv] { return aktiv; };
    f->FormShow();
    // The counter is -1 while the form is closed, 0 when it is open and idle, and above 0 while
    // something suspends the refresh. FormShow brings it from -1 to 0 and loads the list with the
    // one charge.
    EXPECT_EQ(f->RefCount(), 0);
    EXPECT_TRUE(f->tim_automatical->Enabled());
    EXPECT_EQ(f->q->RecordCount(), 1);
    // The first three cases each break one condition and leave the other two fulfilled, so none of
    // them can hide behind another. The last fulfils all three.
    struct TEset {
        const char* Nev;
        int Ki;
        bool Aktiv, Periodikus, Frissul;
    } esetek[] = {{"an action runs", 1, true, true, false},
                  {"another window is active", 0, false, true, false},
                  {"manual mode", 0, true, false, false},
                  {"idle, active, periodic", 0, true, true, true}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const int elotte = f->q->RecordCount();
        // Each round adds a charge behind the form's back, so that a refresh shows in the record
        // count. The count stays at 1 for three rounds and becomes 1 + 4 = 5 in the last.
        Terhel(1001, 1, 1, 0, 0);
        // Every FrissitesKi has to be matched by a FrissitesBe after the check; a count left above
        // 0 would suspend the following cases too.
        for (int i = 0; i < e.Ki; ++i)
            f->FrissitesKi();
        aktiv = e.Aktiv;
        f->miFrissitesMod(e.Periodikus);
        // The handler is called directly, so the outcome does not depend on the timer's interval.
        f->tim_automaticalTimer();
        // The one refresh comes last: it brings the four charges added.
        EXPECT_EQ(f->q->RecordCount(), e.Frissul ? elotte + 4 : elotte);
        for (int i = 0; i < e.Ki; ++i)
            f->FrissitesBe();
    }
    f->FormClose();
    EXPECT_EQ(f->RefCount(), -1);
    EXPECT_FALSE(f->tim_automatical->Enabled());
}

// The production items of printing machines from yesterday waiting for
// paper, and open subcontractor dispatches with negative keys.
TEST_F(TerhelesLista, ProductionItemsAndSubcontractorDispatches)
{
    // Of the four items only 1 is expected. Item 2 runs on a machine that does not print, item 3
    // belongs to sheet 41 with paper state 2, and item 4 lies 40 days ahead. The dispatch on job
    // bag 1002 is the subcontractor row.
    Db().Exec(L("insert into program (kod, nev, nyomdagep) values (1, 'Heidelberg', true), (2, 'Vágógép', false);"
                "insert into tag (kod, munka, pallapot, biv, vagas, papirnev) values (40, 1, 0, 1000, 2, 'Ofszet'),"
                " (41, 1, 2, 10, 1, 'Kész');"
                "insert into termel (kod, tag, gep, taska, idopont, x_aktiv, ok) values"
                " (1, 40, 1, 1001, now() + interval '1 day', true, false), (2, 40, 2, 1001, now(), true, false),"
                " (3, 41, 1, 1001, now(), true, false), (4, 40, 1, 1001, now() + interval '40 days', true, false);"
                "insert into szallit (taskaszam, tipus, ok, ceg, datum) values (1002, 3, false, 'Kötészet Bt.', now())"));
    // The charge hangs on sheet 40 but on job bag 1002, while item 1 belongs to job bag 1001. The
    // vanigenyles flag checked below can therefore come only through the sheet.
    Terhel(1002, 1, 10, 0, 1, "current_date", 40);
    auto f = Lista();
    f->btnFrissitesClick();
    // Dispatches carry their job bag's number negated, 1002 as -1002, so they cannot collide with
    // the positive keys of the production items in the same dataset.
    QMap<int, QString> gepek;
    for (f->Termel->First(); !f->Termel->Eof(); f->Termel->Next())
        gepek[f->Termel->FieldByName(L("kod"))->AsInteger()] = f->Termel->FieldByName(L("gepnev"))->AsString();
    EXPECT_EQ(gepek, (QMap<int, QString>{{1, L("Heidelberg")}, {-1002, L("Alv.kiszállítás")}}));
    ASSERT_TRUE(f->Termel->Locate(L("kod"), 1));
    // biv 1000 divided by vagas 2 gives 500.
    EXPECT_EQ(f->Termel->FieldByName(L("tagiv"))->AsInteger(), 500);
    EXPECT_TRUE(f->Termel->FieldByName(L("vanigenyles"))->AsBoolean());
    // "Nincs kiadva" takes paper states below 2.
    f->cbPapirSzuro->setCurrentIndex(1);
    EXPECT_TRUE(f->Termel->Locate(L("kod"), 1));
    EXPECT_FALSE(f->Termel->Locate(L("kod"), 3));
}

// One line: the dialog proposes what is left, the voucher books it, the
// charge reaches state 3 when complete; states 1 and 3 are refused; a
// charge of 0 never becomes complete.
TEST_F(TerhelesLista, SingleLineIssue)
{
    const int t = Terhel(1001, 1, 100, 40, 2);
    auto f = Lista();
    f->FormShow();
    ASSERT_TRUE(Allj(*f, t));
    // Stock as it stands before the issue. The voucher is later checked against this snapshot, so
    // it must be taken before anything is booked.
    const auto elotte = KI::RaktarAllapot();
    {
        TDialogScript s;
        // The function plays the user while the dialog is open, and its return value becomes the
        // dialog's result. The proposal is 100 - 40 = 60.
        s.ExpectForm(L("TKiadForm"), [](TForm* k) {
            auto* d = qobject_cast<TKiadForm*>(k);
            EXPECT_DOUBLE_EQ(d->db->Value(), 60);
            return mrOk;
        });
        f->EgySorKiadas(false);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The issue suspends the refresh while it runs. Back at 0 means that every suspension was
    // released and the timer works again.
    EXPECT_EQ(f->RefCount(), 0);
    const int biz = Ertek(L("select max(kod) from bizfo")).toInt();
    // The simple path keeps no line packages: the stock part of I2 applies.
    EXPECT_EQ(KI::BizonylatMegsertesei(biz, elotte).filter(L("I2 article")), QStringList());
    EXPECT_TRUE(KI::Megsertesek(false).isEmpty());
    EXPECT_EQ(Ertek(L("select mozgas || ':' || partner from bizfo where kod = $1"), {biz}).toString(), L("930:77"));
    EXPECT_EQ(Ertek(L("select terhel_kod from bizal where kod = $1"), {biz}).toInt(), t);
    // 500 - 60 = 440: the stock falls by what this voucher issued, not by the 100 requested.
    EXPECT_DOUBLE_EQ(Ertek(L("select raktar from cikk where kod = 1")).toDouble(), 440);
    // 40 issued earlier and 60 now make up the 100 requested, which moves the charge from state 2
    // to 3.
    EXPECT_EQ(Ertek(L("select allapot || '/' || dbok from terhel where kod = $1"), {t}).toString(), L("3/100"));

    for (int allapot : {1, 3}) {
        SCOPED_TRACE(allapot);
        const int r = Terhel(1001, 1, 10, 0, allapot);
        // The charge was inserted after the list was loaded, so it can be made the current row
        // only after a new query.
        f->Lekerdezes();
        ASSERT_TRUE(Allj(*f, r));
        TDialogScript s;
        s.Expect(L("Csak \"utalványozott\", vagy \"kiadásra vár\" állapotú tétel adható ki!"), L("OK"));
        f->EgySorKiadas(false);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Ertek(L("select count(*) from bizal where terhel_kod = $1"), {r}).toInt(), 0);
    }
    // State 10 with a given quantity: no dialog. A request of 0 stays open.
    const int nulla = Terhel(1001, 1, 0, 0, 10);
    // The query takes its key as a parameter, and the new value has effect only after closing and
    // opening it again.
    f->udTerhel->Close();
    f->udTerhel->ParamByName(L("kod"))->SetAsInteger(nulla);
    f->udTerhel->Open();
    // A quantity other than 0 is booked without asking, while 0 opens the dialog with a proposal.
    // Here 5 issued against 0 requested would pass a plain "issued at least requested" test, yet
    // the charge has to stay in state 10.
    EXPECT_TRUE(Terheles::Terheles_Kiadas(f->udTerhel, 77, false, QString(), 5));
    EXPECT_EQ(Ertek(L("select allapot || '/' || dbok from terhel where kod = $1"), {nulla}).toString(), L("10/5"));
}

// Several lines: one selected line in state 1 issues nothing; otherwise
// each line books its own voucher with its remark.
TEST_F(TerhelesLista, MultiLineIssue)
{
    const int a = Terhel(1001, 1, 100, 0, 2), b = Terhel(1001, 1, 50, 0, 2), c = Terhel(1001, 1, 10, 0, 1);
    auto f = Lista();
    f->FormShow();
    // Selects the rows with the given keys. A failed ASSERT_TRUE leaves only this lambda, not the
    // test, and requires that it returns void.
    auto kijelol = [&](const QList<int>& kodok) {
        f->tvTerhel->Controller()->ClearSelection();
        QList<int> idx;
        for (int k : kodok) {
            ASSERT_TRUE(Allj(*f, k));
            // RecNo starts at 1, the record index of the grid at 0.
            idx << f->q->RecNo() - 1;
        }
        f->tvTerhel->Controller()->SelectRecords(idx);
    };
    // c is in state 1, so the whole selection is refused. That no voucher exists afterwards shows
    // that all lines are checked before the first is booked; otherwise a would already have been
    // issued.
    kijelol({a, c});
    {
        TDialogScript s;
        s.Expect(L("Csak \"utalványozott\", vagy \"kiadásra vár\" állapotú tétel adható ki!"), L("OK"));
        f->btnKiadasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from bizfo")).toInt(), 0);
    kijelol({a, b});
    {
        TDialogScript s;
        s.ExpectForm(L("TKiadListaForm"), [](TForm* k) {
            auto* l = qobject_cast<TKiadListaForm*>(k);
            TDataSet* d = l->dsterhel->DataSet();
            EXPECT_EQ(d->RecordCount(), 2);
            // The first row is charge a. Its quantity is cut from 100 to 30, while b keeps the
            // proposed 50. The values reach the issue through the dialog's dataset, so the edit
            // has to be posted before the dialog closes.
            d->First();
            d->Edit();
            d->FieldByName(L("kiadni"))->SetAsFloat(30);
            d->FieldByName(L("ujmegjegyzes"))->SetAsString(L("első rész"));
            d->Post();
            return mrOk;
        });
        f->btnKiadasClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select string_agg(a.terhel_kod || ':' || a.mennyiseg, ',' order by a.terhel_kod) from bizal a"))
                  .toString(),
              QString::number(a) + L(":30,") + QString::number(b) + L(":50"));
    EXPECT_TRUE(Ertek(L("select b.megjegyzes from bizfo b join bizal a on a.kod = b.kod where a.terhel_kod = $1"), {a})
                    .toString()
                    .contains(L("első rész")));
    // a has 30 of 100 and stays open in state 2; b has 50 of 50 and moves to state 3.
    EXPECT_EQ(Ertek(L("select string_agg(allapot || '/' || dbok, ',' order by kod) from terhel where kod in ($1, $2)"),
                    {a, b})
                  .toString(),
              L("2/30,3/50"));
    EXPECT_EQ(f->RefCount(), 0);
    EXPECT_TRUE(KI::Megsertesek(false).isEmpty());
}

// The refresh after a multi-line issue fails (a column the list reads is
// gone meanwhile): the issue stays booked, the failure is logged, "Kiadás"
// is enabled again and the refresh is no longer suspended, so the list
// refreshes once the column is back.
TEST_F(TerhelesLista, AFailedRefreshAfterAMultiLineIssueLeavesTheListUsable)
{
    const int a = Terhel(1001, 1, 100, 0, 2), b = Terhel(1001, 1, 50, 0, 2);
    auto f = Lista();
    f->FormShow();
    f->tvTerhel->Controller()->ClearSelection();
    QList<int> idx;
    for (int k : {a, b}) {
        ASSERT_TRUE(Allj(*f, k));
        idx << f->q->RecNo() - 1;
    }
    f->tvTerhel->Controller()->SelectRecords(idx);
    // Directs the log into memory, so that the test can read what the failed refresh wrote.
    TervixNaplo::NaploPufferbeIs(true, true);
    {
        TDialogScript s;
        s.ExpectForm(L("TKiadListaForm"), [&](TForm*) {
            // Running inside the dialog, the rename comes after the list was loaded and before the
            // refresh that follows the issue. ALTER TABLE needs an exclusive lock on taska; the
            // timeout turns a wait for another holder into an error after five seconds, where the
            // test would otherwise hang.
            Db().Exec(L("set lock_timeout = '5s'; alter table taska rename column fsc to fsc_kesobb"));
            return mrOk;
        });
        // The failure is not swallowed: it reaches the caller of the click, after the form has
        // released its button and its counter.
        EXPECT_ANY_THROW(f->btnKiadasClick());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Read before the buffer is switched off again.
    const QString naplo = TervixNaplo::NaploMemoriaLista().join('\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    // The column gets its name back before the checks, because the Frissites below and the tests
    // after this one read it.
    Db().Exec(L("set lock_timeout = '5s'; alter table taska rename column fsc_kesobb to fsc"));
    EXPECT_TRUE(naplo.contains(L("fsc"))) << naplo.toStdString();
    // Both charges are complete, so the issue was committed before the refresh and the refresh's
    // failure could not undo it.
    EXPECT_EQ(Ertek(L("select string_agg(allapot || '/' || dbok, ',' order by kod) from terhel where kod in ($1, $2)"),
                    {a, b})
                  .toString(),
              L("3/100,3/50"));
    EXPECT_TRUE(f->btnKiadas->isEnabled());
    EXPECT_EQ(f->RefCount(), 0);
    EXPECT_NO_THROW(f->Frissites());
    EXPECT_TRUE(f->q->Active());
    EXPECT_TRUE(KI::Megsertesek(false).isEmpty());
}

// Adds the consignment pair to the base data: supplier article 3 with 70 in stock, linked to the
// printer's own article 2 with 30. Charges name article 3, but the issue is made from article 2
// after the missing quantity has been transferred.
class Konszignacio : public TerhelesLista {
protected:
    void SetUp() override
    {
        // Has to come first: the base empties konszigcikkek and inserts article 3 with a stock of
        // 0, which is raised here.
        TerhelesLista::SetUp();
        Db().Exec(L("insert into konszigcikkek (beszcikk, nyomdacikk) values (3, 2);"
                    "update cikk set raktar = 70 where kod = 3"));
    }
    // Opens the one charge as an updatable query, the form in which Terheles_Kiadas takes it. The
    // function shares its name with the namespace Terheles; calls such as
    // Terheles::Terheles_Kiadas still work, because name lookup before "::" ignores functions.
    std::unique_ptr<TTervixQuery> Terheles(int Kod)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from terhel where kod = :kod"), true,
                                                          L("kod"), L("terhel_kod_seq")));
        q->SetUpdatingTable(L("terhel"));
        q->ParamByName(L("kod"))->SetAsInteger(Kod);
        q->Open();
        return q;
    }
    static QString Utalvanyok()
    {
        // One entry per voucher line, as movement:article:quantity. Sorting by voucher key puts
        // them in booking order, so the expected strings check the sequence as well.
        return Ertek(L("select string_agg(b.mozgas || ':' || a.cikk || ':' || a.mennyiseg, ',' order by b.kod)"
                       " from bizfo b join bizal a on a.kod = b.kod"))
            .toString();
    }
};

// Own stock 30, need 100, packages of 40: 80 (two packages) is moved over
// and 100 issued from the own article.
TEST_F(Konszignacio, WholePackagesAreMovedBeforeTheIssue)
{
    // 100 needed less 30 own leaves 70 short, which is rounded up to two packages of 40, thus 80.
    // A need of 20 is covered by the own 30, so nothing moves.
    EXPECT_DOUBLE_EQ(Terheles::Konszignacios_Atszallitando(100, 30, 40), 80);
    EXPECT_DOUBLE_EQ(Terheles::Konszignacios_Atszallitando(20, 30, 40), 0);
    // The 70 given by the fixture would not cover the 80 to be moved.
    Db().Exec(L("update cikk set raktar = 100 where kod = 3"));
    const int t = Terhel(1001, 3, 100, 0, 2);
    auto q = Terheles(t);
    TDialogScript s;
    s.Expect(L("A kiadáshoz átszállítandó mennyiség:   80 ív = 2 raklap"), L("OK"));
    EXPECT_TRUE(Terheles::Terheles_Kiadas(q.get(), 77, false, QString(), 100));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Utalvanyok(), L("931:3:80,932:2:80,930:2:100"));
    // Own article: 30 + 80 - 100 = 10. Supplier article: 100 - 80 = 20. The surplus of the
    // rounding stays on the own article.
    EXPECT_DOUBLE_EQ(Ertek(L("select raktar from cikk where kod = 2")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(Ertek(L("select raktar from cikk where kod = 3")).toDouble(), 20);
    EXPECT_EQ(Ertek(L("select allapot || '/' || dbok from terhel where kod = $1"), {t}).toString(), L("3/100"));
    // Three vouchers were written, but only the line of the issue names the charge. The transfer
    // lines must not, or the quantity would count more than once for it.
    EXPECT_EQ(Ertek(L("select count(*) from bizal where terhel_kod = $1"), {t}).toInt(), 1);
    EXPECT_TRUE(KI::Megsertesek(false).isEmpty());
}

// Supplier stock 70 cannot give 80: refused with 30 + 40 issuable, nothing written.
TEST_F(Konszignacio, ShortSupplierStockIsRefused)
{
    const int t = Terhel(1001, 3, 100, 0, 2);
    auto q = Terheles(t);
    // Taken after the charge is inserted and its query opened, so a difference can come only from
    // the refused issue.
    const auto elotte = KI::Ujjlenyomat(true);
    TDialogScript s;
    // The 70 offered is not the supplier's stock, though the number is the same: it is the own 30
    // plus the one whole package of 40 that fits into the supplier's 70.
    s.Expect(L("A szükséges mennyiség (  80) nem áll rendelkezésre a beszállítói cikken! \r\n"
               "A jelenleg kiadható mennyiség:   70"),
             L("OK"));
    EXPECT_FALSE(Terheles::Terheles_Kiadas(q.get(), 77, false, QString(), 100));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(KI::Eltero(elotte, KI::Ujjlenyomat(true)).isEmpty());
}

// The two transfer vouchers, the issue voucher and the charge's quantity
// commit together: a failure of any statement leaves every table as it was.
TEST_F(Konszignacio, TransferAndIssueAreOneTransaction)
{
    Db().Exec(L("update cikk set raktar = 100 where kod = 3"));
    const int t = Terhel(1001, 3, 100, 0, 2);
    // The transfer message comes only in runs that get that far.
    QStringList elnyelt;
    // In a run that is broken off before the transfer message, the script reports a dialog that
    // never came. Such reports are expected here, so they are collected instead of failing the
    // test, and the failing handler is put back after the runs.
    TDialogScript::SetFailureHandler([&elnyelt](const QString& m) { elnyelt << m; });
    // The function is run again and again with a failure at another statement, so it has to start
    // afresh: it drops what the engine keeps between calls and creates its own script and charge
    // query.
    const int n = KI::HibaMindenUtasitasnal(Conn(), [&] {
        TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
        TervixCikkData::Megosztott_Rekordok_Felszabaditasa();
        TDialogScript s;
        s.Expect(L("A kiadáshoz átszállítandó mennyiség"), L("OK"));
        auto q = Terheles(t);
        return Terheles::Terheles_Kiadas(q.get(), 77, false, QString(), 100);
    });
    TDialogScript::SetFailureHandler([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    // Guards against an empty proof: with a small count the runs would have ended before the
    // bookings were reached.
    EXPECT_GT(n, 10);
    // One set of vouchers stands, from the run that went through. A failed run that left something
    // behind would show as additional entries.
    EXPECT_EQ(Utalvanyok(), L("931:3:80,932:2:80,930:2:100"));
    EXPECT_EQ(Ertek(L("select allapot || '/' || dbok from terhel where kod = $1"), {t}).toString(), L("3/100"));
    EXPECT_TRUE(KI::Megsertesek(false).isEmpty());
}

// "Igényelve" takes back only a received charge: an approved or issued one
// is refused and keeps its state; "Fogadva" raises only a new one.
TEST_F(TerhelesLista, RequestedOnlyFromReceived)
{
    // The order of creation matters for the checks below, which sort by key: kiadott comes before
    // utalv, and both come before uj.
    const int fogadott = Terhel(1001, 0, 10, 0, 1), kiadott = Terhel(1001, 1, 10, 10, 3),
              utalv = Terhel(1001, 1, 10, 0, 2), uj = Terhel(1001, 0, 10, 0, 0);
    auto f = Lista();
    f->FormShow();
    ASSERT_TRUE(Allj(*f, fogadott));
    f->btnIgenyelveClick();
    EXPECT_EQ(Ertek(L("select allapot from terhel where kod = $1"), {fogadott}).toInt(), 0);
    for (int k : {kiadott, utalv}) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(Allj(*f, k));
        TDialogScript s;
        s.Expect(L("Ez az igénylés már nem megfelelő állapotú, vagy már történt kiadás rá!"), L("OK"));
        f->btnIgenyelveClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select string_agg(allapot::text, ',' order by kod) from terhel where kod in ($1, $2)"),
                    {kiadott, utalv})
                  .toString(),
              L("3,2"));
    ASSERT_TRUE(Allj(*f, uj));
    f->btnFogadvaClick();
    ASSERT_TRUE(Allj(*f, kiadott));
    f->btnFogadvaClick();
    // Sorted by key and not in the order of the parameters, so "3,1" reads as kiadott still in
    // state 3 and uj raised from 0 to 1.
    EXPECT_EQ(Ertek(L("select string_agg(allapot::text, ',' order by kod) from terhel where kod in ($1, $2)"),
                    {uj, kiadott})
                  .toString(),
              L("3,1"));
    EXPECT_EQ(f->RefCount(), 0);
    // The change of state also leaves one log entry under the charge's key.
    EXPECT_EQ(Ertek(L("select count(*) from autolog where tipus = 1 and kod = $1"), {uj}).toInt(), 1);
}

// Copy only in states 0 and 1, the supplementary charge from state 2 on;
// deletion after the question; sizes either way round.
TEST_F(TerhelesLista, CopySupplementaryAndDelete)
{
    const int regi = Terhel(1001, 1, 100, 20, 2), igeny = Terhel(1001, 0, 10, 0, 1);
    auto f = Lista();
    f->FormShow();
    ASSERT_TRUE(Allj(*f, regi));
    // No script is active, so a question would not be answered, and the count below shows that no
    // copy was made.
    f->btnMasolasClick();   // state 2: nothing
    EXPECT_EQ(Ertek(L("select count(*) from terhel")).toInt(), 2);
    {
        TDialogScript s;
        s.Expect(L("Valóban lemásolja az igénylést?"), L("Igen"));
        f->btnPotUtalvanyClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // The supplementary charge is the only row that is neither regi nor igeny. It takes over the
    // quantity 100 and state 2 but starts with 0 issued, although the original already had 20.
    EXPECT_EQ(Ertek(L("select leiras || '|' || allapot || '|' || dbok || '|' || db || '|' || alap from terhel"
                      " where kod > $1 and kod <> $2"),
                    {regi, igeny})
                  .toString(),
              L("Borító pótutalvány|2|0|100|false"));
    ASSERT_TRUE(Allj(*f, igeny));
    f->btnPotUtalvanyClick();   // state 1: nothing
    {
        TDialogScript s;
        s.Expect(L("Valóban lemásolja az igénylést?"), L("Igen"));
        f->btnMasolasClick();
        // Added to the running script once the copy is done. The script serves both dialogs and is
        // checked at the end.
        s.Expect(L("Valóban törli az igénylést?"), L("Igen"));
        ASSERT_TRUE(Allj(*f, igeny));
        f->btnTorlesClick();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Ertek(L("select count(*) from terhel where leiras = 'Borító megbontva' and allapot = 1")).toInt(), 1);
    // Deleting keeps the row and sets state 4, so the charge stays readable.
    EXPECT_EQ(Ertek(L("select allapot from terhel where kod = $1"), {igeny}).toInt(), 4);
    EXPECT_TRUE(Terheles::Meret_Egyezik(500, 700, 700, 500));
    EXPECT_TRUE(Terheles::Meret_Egyezik(700, 999, 700, 0));
    EXPECT_FALSE(Terheles::Meret_Egyezik(500, 700, 700, 501));
    EXPECT_EQ(f->RefCount(), 0);
}

// "Program szín korrekciós mennyiség módosítása": the value is asked between
// 0 and the engine's limit of 200 and stored; a charge past state 3 is not
// asked.
TEST_F(TerhelesLista, TheColourCorrectionQuantityIsAskedUpToTheEnginesLimit)
{
    const int kod = Terhel(1001, 1, 100, 0, 2);
    auto f = Lista();
    f->FormShow();
    ASSERT_TRUE(Allj(*f, kod));
    TDialogScript s;
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
        auto* d = qobject_cast<Tfrm_GetValue*>(w);
        // Typed with a decimal comma. The first OK is refused by a message that opens inside the
        // click, so the warning registered below is consumed while this form is still open.
        // ModalResult must then not be mrOk, and the limit itself, 200, has to be accepted.
        d->ce_float->SetEditingText(L("200,5"));
        d->b_OK->click();
        EXPECT_NE(d->ModalResult(), mrOk) << "above the limit";
        d->ce_float->SetEditingText(L("200"));
        d->b_OK->click();
        return d->ModalResult();
    });
    s.Expect(L("Az érték nagyobb a maximumnál!"), L("OK"), TDialogScript::Exact);
    s.Expect(L("Sikeresen módosítva!"), L("OK"), TDialogScript::Exact);
    f->miSzinKorrekcioClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select menny_korr_szinezeshez from terhel where kod = $1"), {kod}).toDouble(), 200.0);
    // The state is changed in the table and the list is not queried again here, so the menu item
    // has to go by the stored state and not by the state 2 loaded earlier.
    Conn()->ExecSQL(L("update terhel set allapot = 4 where kod = $1"), {kod});
    f->miSzinKorrekcioClick();   // no dialog expected
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The job-bag menu opens on a right click for the row's job bag; the
// analysis frame serves the list grid; the close button carries the
// window-position menu; the "Terv" column draws the job
// bag's state icon (planned, cancelled) and leaves a plain row alone.
TEST_F(TerhelesLista, JobBagMenuAnalysisFrameWindowPositionMenuAndStateIcon)
{
    const int sima = Terhel(1001, 1, 10, 0, 2), terv = Terhel(1002, 1, 10, 0, 2), storno = Terhel(1004, 1, 10, 0, 2);
    auto f = Lista();
    f->Lekerdezes();
    auto* menu = f->findChild<TTaskaPopupMenu*>();
    ASSERT_NE(menu, nullptr);
    bool mutatva = false;
    // Replaces the step that shows the menu. A real popup would open on the screen and wait for a
    // user.
    menu->Megjelenites = [&mutatva](QMenu*) { mutatva = true; };
    ASSERT_TRUE(Allj(*f, terv));
    // Left empty on purpose: the job bag has to come from the current row, which Allj has just set
    // to the charge of 1002.
    TcxGridTableDataCellViewInfo katt;
    bool kezelt = false;
    // Calling an unset handler would throw, so its presence is asserted first.
    ASSERT_TRUE(bool(f->tvTerhel->OnCellClick));
    f->tvTerhel->OnCellClick(f->tvTerhel, katt, Qt::RightButton, Qt::NoModifier, kezelt);
    EXPECT_TRUE(mutatva);
    EXPECT_EQ(menu->FTaskakod, 1002);
    EXPECT_EQ(menu->FTaskaszam, L("26/1002"));

    EXPECT_EQ(f->ElemzoGrid1->FrameGrid(), f->cxGrid1);
    GuiDatamodule::TMyPopup* pozicio = GuiDatamodule::AblakPozicioMenuKereses(f.get());
    ASSERT_NE(pozicio, nullptr);
    EXPECT_EQ(pozicio->actions().value(0)->text(), L("Ablak pozíció mentése"));
    EXPECT_EQ(f->btnBezaras->contextMenuPolicy(), Qt::CustomContextMenu);

    TcxGridDBColumn* oszlop = f->tvTerhel->GetColumnByFieldName(L("c_terv"));
    ASSERT_NE(oszlop, nullptr);
    ASSERT_TRUE(bool(f->tvTerhel->OnCustomDrawCell));
    const QRect cella(0, 0, 80, 20);
    TSkinData* skin = dmSkin::GlobalSkinData();
    // The flags follow the job bags: 1001 has neither, 1002 is planned, 1004 is planned and
    // cancelled.
    struct TEset {
        int Kod;
        bool Terv, Storno;
    } esetek[] = {{sima, false, false}, {terv, true, false}, {storno, true, true}};
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Kod);
        ASSERT_TRUE(Allj(*f, e.Kod));
        TcxGridTableDataCellViewInfo info;
        info.GridRecord = TcxCustomGridRecord(f->tvTerhel, f->q->RecNo() - 1);
        info.Item = oszlop;
        info.Bounds = cella;
        QImage kep(cella.size(), QImage::Format_ARGB32);
        kep.fill(Qt::white);
        QPainter p(&kep);
        TcxCanvas c;
        c.Painter = &p;
        bool kesz = false;
        f->tvTerhel->OnCustomDrawCell(f->tvTerhel, c, info, kesz);
        p.end();
        // For a plain row the handler must report that it did nothing, so that the grid draws the
        // cell in its usual way.
        EXPECT_EQ(kesz, e.Terv || e.Storno);
        // The icon area against the skin's own drawing of the same flags.
        QImage vart(cella.size(), QImage::Format_ARGB32);
        vart.fill(Qt::white);
        QPainter v(&vart);
        skin->DrawTaskaStatuszIkon(v, 1, 0, e.Terv, false, e.Storno);
        v.end();
        const QRect ikon(0, 0, skin->BtnImageList->Width() + 2, cella.height());
        EXPECT_EQ(kep.copy(ikon), vart.copy(ikon));
        // Makes sure that the skin really paints something for these flags. If it drew nothing,
        // two blank images would be equal and the comparison above would pass without proof.
        if (e.Terv) {
            QImage ures(ikon.size(), QImage::Format_ARGB32);
            ures.fill(Qt::white);
            EXPECT_NE(vart.copy(ikon), ures);
        }
    }
}

// Installation family 251: the customer-variant issue. Two units of the
// article (60 and 50 pieces) in the internal warehouse; the issue movement
// carries the partner.
class TerhelesEgyseg : public virelteszt::VirelSuite {
protected:
    tvxtest::TKonstansScope FKonstans;
    TervixCommonTools::TKAdmParam FRegiParam = TervixCommonTools::KAdmParam;
    int FEgyseg1 = 0, FEgyseg2 = 0;

    // The base goes first, as it prepares the article and the tables the rest builds on. The units
    // come last, after the movement and the parameters are set, and together they give the article
    // a stock of 110.
    void SetUp() override
    {
        VirelSuite::SetUp();
        // The voucher module and the unit chooser as the program has them.
        StockItemsInit::Initialization();
        TervixQRPrevForm::Initialization();
        // Without the partner flag on movement 2, partner 77 would not be expected on the issue
        // voucher.
        Db().Exec(L("delete from terhel; delete from taska; delete from partner; delete from autolog;"
                    "update mozgas set partner = true where kod = 2;"
                    "insert into partner (code, company) values (77, 'Vevő Kft.');"
                    "insert into taska (szam, taskaszam, cim, partner, tas_keszaru, terv, problema, storno, ceg,"
                    " allapot) values (1001, '26/1001', 'Címke', 77, false, false, false, false, 0, 0)"));
        TervixCommonTools::KAdmParam.felhasznal = 2;
        TervixCommonTools::KAdmParam.kellbizonylat = false;
        TervixCommonTools::KAdmParam.raklapnyomtatas = 0;
        FEgyseg1 = Csomag(60);
        FEgyseg2 = Csomag(50);
    }
    // Undone in reverse: the parameters and the issue form go first, then the print preview, and
    // the base at the end.
    void TearDown() override
    {
        TervixCommonTools::KAdmParam = FRegiParam;
        Kiad::KiadFormFelszabaditas();
        TervixQRPrevForm::Finalization();
        VirelSuite::TearDown();
    }
    static QVariant Ertek(const QString& Sql, const QVariantList& P = {}) { return Conn()->QueryValue(Sql, P); }
    // A charge on job bag 1001 for article 1 in state 2, ready for issue with nothing issued yet;
    // only the quantity varies.
    static int Terhel(double Db_)
    {
        return Ertek(L("insert into terhel (taska, tag, cikk, db, dbok, allapot, datum, nev, tipus) values"
                       " (1001, 0, 1, $1, 0, 2, current_date, 'Címke', 'Nyomás') returning kod"),
                     {Db_})
            .toInt();
    }
    static std::unique_ptr<TTervixQuery> Terheles(int Kod)
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from terhel where kod = :kod"), true,
                                                          L("kod"), L("terhel_kod_seq")));
        q->SetUpdatingTable(L("terhel"));
        q->ParamByName(L("kod"))->SetAsInteger(Kod);
        q->Open();
        return q;
    }
    // The unit chooser answered with the given units (mixing unchecked,
    // the need shown).
    static void Valasztas(TDialogScript& s, QList<int> Egysegek, double Szukseges)
    {
        // The function runs only when the chooser opens, after Valasztas has returned, so units
        // and need are captured by value. The units are added in the given order, which decides
        // what is left: for 100 from 60 and 50, the first is used up and the second gives 40.
        s.ExpectForm(L("Tfrm_Bizonylat_Egyseg_Szerkeszto"), [Egysegek, Szukseges](TForm* f) {
            auto* v = static_cast<Tfrm_Bizonylat_Egyseg_Szerkeszto*>(f);
            EXPECT_EQ(v->FCikk_Kod, 1);
            EXPECT_DOUBLE_EQ(v->FSzukseges_Mennyiseg, Szukseges);
            EXPECT_EQ(v->FMix, tkbmesz_Nincs);
            for (int k : Egysegek) {
                EXPECT_TRUE(v->qLista->Locate(L("kod"), k, {}));
                v->btnHozzaadAktualisClick();
            }
            v->btnOKClick();
            return v->ModalResult();
        });
    }
    // State and issued quantity as one string, such as "2/60", so that a single comparison covers
    // both.
    static QString Allapot(int Kod)
    {
        return Ertek(L("select allapot || '/' || dbok from terhel where kod = $1"), {Kod}).toString();
    }
};

// A group the movement may not post is refused; then the dialog proposes
// what is left, the chosen units become the lines of one voucher with the
// job bag, its partner, the state name as remark and the charge as delivery
// note, and the charge is complete.
TEST_F(TerhelesEgyseg, ChosenUnitsAreIssuedOnOneVoucherWithTheCharge)
{
    const int t = Terhel(100);
    // This row bars article group 10 from movement 2.
    Db().Exec(L("insert into cikkcsoport_mozgas_konyveles (cikkcsoport, mozgas_kod, dodez_mod) values (10, 2, 5)"));
    {
        auto q = Terheles(t);
        TDialogScript s;
        // Only the refusal is scripted. With a quantity of 0 the issue dialog would come next, so
        // the check has to run before the user is asked for anything.
        s.Expect(L("Az adott cikkcsoport (Cikkszám: \"100001\") ezzel a mozgással nem feladható!"), L("OK"),
                 TDialogScript::Exact);
        EXPECT_FALSE(Terheles::Terheles_Kiadas(q.get(), 77, false, QString(), 0));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(Ertek(L("select count(*) from bizfo where mozgas = 2")).toInt(), 0);
    }
    Db().Exec(L("delete from cikkcsoport_mozgas_konyveles"));
    auto q = Terheles(t);
    TDialogScript s;
    // Quantity 0 makes the issue ask, and the dialog proposes the full 100 because nothing has
    // been issued. The unit chooser and the print preview follow in the order scripted.
    s.ExpectForm(L("TKiadForm"), [](TForm* k) {
        EXPECT_DOUBLE_EQ(qobject_cast<TKiadForm*>(k)->db->Value(), 100);
        return mrOk;
    });
    Valasztas(s, {FEgyseg1, FEgyseg2}, 100);
    s.ExpectForm(L("Tfrm_NyomtatasiKep"), [](TForm*) { return TModalResult(mrOk); });
    EXPECT_TRUE(Terheles::Terheles_Kiadas(q.get(), 77, false, QString(), 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // A second voucher would appear after a comma, so the comparison also proves that both units
    // went onto one. The last field, the delivery note, is the charge's key.
    EXPECT_EQ(Ertek(L("select string_agg(mozgas || '|' || taska || '|' || partner || '|' || megjegyzes || '|' || szallito,"
                      " ',') from bizfo where mozgas = 2"))
                  .toString(),
              L("2|1001|77|Utalványozva|") + QString::number(t));
    // 60 - 60 = 0 and 50 - 40 = 10, which matches the article's stock of 110 - 100 = 10.
    EXPECT_EQ(Ertek(L("select string_agg(e.kod || ':' || e.mennyiseg, ',' order by e.kod) from cikk_egyseg e")).toString(),
              QString::number(FEgyseg1) + L(":0,") + QString::number(FEgyseg2) + L(":10"));
    EXPECT_DOUBLE_EQ(Ertek(L("select raktar from cikk where kod = 1")).toDouble(), 10);
    EXPECT_EQ(Allapot(t), L("3/100"));
    EXPECT_EQ(Megsertesek(), QStringList());
}

// Units covering less than the need, accepted in the chooser: the charge
// records what the voucher booked, not the quantity asked.
TEST_F(TerhelesEgyseg, IssuedQuantityIsWhatTheChosenUnitsBooked)
{
    const int t = Terhel(100);
    auto q = Terheles(t);
    TDialogScript s;
    Valasztas(s, {FEgyseg1}, 100);
    // The chooser itself asks about the shortfall, 60 against 100; "Igen" accepts the smaller
    // quantity.
    s.Expect(L("A kiválasztott mennyiség kisebb, mint a szükséges mennyiség! Biztos, hogy folytatja?"), L("Igen"));
    s.ExpectForm(L("Tfrm_NyomtatasiKep"), [](TForm*) { return TModalResult(mrOk); });
    EXPECT_TRUE(Terheles::Terheles_Kiadas(q.get(), 77, false, QString(), 100));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_DOUBLE_EQ(Ertek(L("select sum(a.mennyiseg) from bizal a join bizfo b on b.kod = a.kod where b.mozgas = 2"))
                         .toDouble(),
                     60);
    EXPECT_DOUBLE_EQ(Ertek(L("select raktar from cikk where kod = 1")).toDouble(), 50);
    // With 60 of 100 issued the charge stays in state 2. Had the quantity asked for been recorded,
    // it would read "3/100" while the stock had given only 60.
    EXPECT_EQ(Allapot(t), L("2/60"));
    EXPECT_EQ(Megsertesek(), QStringList());
    // A cancelled choice issues nothing.
    TDialogScript m;
    // Closing the chooser makes Terheles_Kiadas return false, and the charge keeps its 60.
    m.ExpectForm(L("Tfrm_Bizonylat_Egyseg_Szerkeszto"), TDialogScript::CloseBox);
    auto r = Terheles(t);
    EXPECT_FALSE(Terheles::Terheles_Kiadas(r.get(), 77, false, QString(), 40));
    EXPECT_TRUE(m.Ok()) << m.Report().toStdString();
    EXPECT_EQ(Allapot(t), L("2/60"));
}

// Several lines from the list: each line's quantity goes to the issue
// without a dialog, with its own choice of units and its own voucher.
TEST_F(TerhelesEgyseg, MultiLineIssueChoosesUnitsPerLine)
{
    // Chosen so that either unit covers one line alone: 30 from the unit of 60 and 40 from the
    // unit of 50.
    const int a = Terhel(30), b = Terhel(40);
    TTerhelesForm f;
    f.AktivAblak = [] { return true; };
    f.FormShow();
    QList<int> idx;
    for (int k : {a, b}) {
        ASSERT_TRUE(f.q->Locate(L("kod"), k));
        idx << f.q->RecNo() - 1;
    }
    f.tvTerhel->Controller()->SelectRecords(idx);
    TDialogScript s;
    s.ExpectForm(L("TKiadListaForm"), [](TForm*) { return mrOk; });
    // The choosers come in the order of the selected lines, each with its own need and followed by
    // its own print preview, so the script has to list them in pairs.
    Valasztas(s, {FEgyseg1}, 30);
    s.ExpectForm(L("Tfrm_NyomtatasiKep"), [](TForm*) { return TModalResult(mrOk); });
    Valasztas(s, {FEgyseg2}, 40);
    s.ExpectForm(L("Tfrm_NyomtatasiKep"), [](TForm*) { return TModalResult(mrOk); });
    f.btnKiadasClick();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Allapot(a) + L(",") + Allapot(b), L("3/30,3/40"));
    // Two vouchers, each with the key of its own charge as delivery note, in the order of the
    // selection.
    EXPECT_EQ(Ertek(L("select string_agg(szallito, ',' order by kod) from bizfo where mozgas = 2")).toString(),
              QString::number(a) + L(",") + QString::number(b));
    // 60 - 30 = 30 and 50 - 40 = 10: no unit was touched by the other line.
    EXPECT_EQ(Ertek(L("select string_agg(e.kod || ':' || e.mennyiseg, ',' order by e.kod) from cikk_egyseg e")).toString(),
              QString::number(FEgyseg1) + L(":30,") + QString::number(FEgyseg2) + L(":10"));
    EXPECT_EQ(f.RefCount(), 0);
    EXPECT_EQ(Megsertesek(), QStringList());
}

// The voucher and the charge's issued quantity commit together: a failure
// of any statement leaves every table as it was.
TEST_F(TerhelesEgyseg, VoucherAndIssuedQuantityAreOneTransaction)
{
    const int t = Terhel(100);
    QStringList elnyelt;
    // Runs that fail early never reach the chooser or the preview, and the script would report
    // both as missing, so these reports are set aside for the duration of the runs.
    TDialogScript::SetFailureHandler([&elnyelt](const QString& m) { elnyelt << m; });
    const int n = KI::HibaMindenUtasitasnal(Conn(), [&] {
        // Voucher queries left open by a failed run must not carry over into the next one. The
        // charge is read anew for the same reason.
        TervixKeszletRutinok::Bizonylat_Lekerdezesek_Bezarasa();
        TDialogScript s;
        Valasztas(s, {FEgyseg1, FEgyseg2}, 100);
        s.ExpectForm(L("Tfrm_NyomtatasiKep"), [](TForm*) { return TModalResult(mrOk); });
        auto q = Terheles(t);
        return Terheles::Terheles_Kiadas(q.get(), 77, false, QString(), 100);
    });
    TDialogScript::SetFailureHandler([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    EXPECT_GT(n, 10);
    EXPECT_EQ(Allapot(t), L("3/100"));
    // One voucher in total, so no failed run left a header behind, and the charge was not counted
    // twice.
    EXPECT_EQ(Ertek(L("select count(*) from bizfo where mozgas = 2")).toInt(), 1);
    EXPECT_EQ(Megsertesek(), QStringList());
}

// Fills the list with varied rows, shows the real window and saves a picture of it for viewing.
// The checks cover only that the file is written and has a plausible width.
TEST_F(TerhelesLista, WindowPng)
{
    // Job bags alternate between 1001 and 1002. Every third row is fully issued in state 3, and
    // the rest are in state 1 or 2 with nothing issued.
    for (int i = 0; i < 30; ++i)
        Terhel(1001 + (i % 2), 1, 100 + i, i % 3 == 0 ? 100 + i : 0, i % 3 == 0 ? 3 : i % 3);
    auto f = Lista();
    f->resize(1400, 900);
    f->FormShow();
    f->Show();
    // Lets the layout and the first painting happen before the picture is taken.
    QApplication::processEvents();
    const QString path = QCoreApplication::applicationDirPath() + L("/screenshots/terheleslista.png");
    // Saving an image does not create missing directories, so the path is made first.
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(f->grab().save(path));
    // Read back from the file, which shows that what was saved is a readable image.
    EXPECT_GE(QImage(path).width(), 1000);
    f->Hide();
}

}  // namespace

}  // namespace test_terheleslista
