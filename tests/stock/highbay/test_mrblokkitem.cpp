// The block editor on the test server: a new block's dialog and its
// checks, rows and columns edited while the block has no location, the
// locations generated and deleted from the editor, the copy of a block with
// its location properties, the block list's buttons; the rack grid: its
// shape, its colours, its floating info and painting without the database.

#include "stock/highbay/magasraktarblokk.h"
#include "stock/highbay/magasraktardatamodule.h"
#include "stock/highbay/mrblokkitem.h"
#include "stock/highbay/mrblokkracs.h"
#include "stock/highbay/mrraktarblokklista.h"
#include "tests/stock/highbay/magasraktarfixture.h"

#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/styles.h"
#include "stock/highbay/magasraktarlistak.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "platform/core/utf8.h"
#include <functional>
#include <memory>
#include <vector>

namespace test_mrblokkitem {

namespace {

namespace MRB = MagasRaktarBlokk;
namespace Racs = MRBlokkRacs;

class MagasRaktarBlokkSzerkeszto : public tvxtest::MagasRaktarSuite {
protected:
    void SetUp() override
    {
        tvxtest::MagasRaktarSuite::SetUp();
        Db().Exec(L("update mrraktar set nev = 'Fő raktár' where kod = 1"));
    }
    // A generated block of 3 rows by 4 columns; row 1 blocked, row 2 of
    // category 5.
    static int Generalt()
    {
        const int b = MRB::UjBlokk(1, 3, 4, L("Blokk1"));
        Db().Exec(QStringLiteral("update mrblokksor set magassag = 1000, cikktipus = 1, teherbiras = 1000,"
                                 " forgasisebesseg = 3 where mrblokk = %1;"
                                 "update mrblokksor set tiltott = true where mrblokk = %1 and nev = '1';"
                                 "update mrblokksor set kategoria = 5 where mrblokk = %1 and nev = '2';"
                                 "update mrblokkoszlop set szelesseg = 1300 where mrblokk = %1")
                      .arg(b));
        MRB::RakhelyekGeneralasa(b);
        return b;
    }
    static QString Ertek(const QString& aSql) { return Db().QueryValue(aSql); }
};

// The new block's dialog keeps open on each failed check; the block then
// exists, its editor fills rows and columns, refuses a bad column and a row
// without height, and generates the rack, after which the rows and columns
// are read-only and the locations tab comes to the front.
TEST_F(MagasRaktarBlokkSzerkeszto, NewBlockIsCheckedFilledAndGenerated)
{
    TDialogScript s;
    s.ExpectForm(L("TfrmMRBlokkUj"), [](TForm* f) {
        auto* d = qobject_cast<TfrmMRBlokkUj*>(f);
        EXPECT_EQ(d->Caption(), L("Új blokk létrehazásához adja meg az alábbi adatokat"));
        const std::tuple<const char*, const char*, const char*> esetek[] = {
            {" ", "2", "2"}, {"főblok", "2", "2"}, {"Új", "0", "2"}, {"Új", "x", "2"}, {"Új", "2", ""}};
        for (const auto& [nev, sor, oszlop] : esetek) {
            d->eNev->SetText(QString::fromUtf8(nev));
            d->eSorok->SetText(QLatin1String(sor));
            d->eOszlopok->SetText(QLatin1String(oszlop));
            d->btnOk->click();
            EXPECT_EQ(d->ModalResult(), mrNone) << nev << sor << oszlop;
        }
        d->eOszlopok->SetText(L("2"));
        d->btnOk->click();
        return d->ModalResult();
    });
    for (const char* uzenet : {"Nem adta meg a blokk nevét!", "Ilyen nevű blokk már szerepel ebben a raktárban!",
                               "Helytelen sor értéket adott meg!", "Helytelen sor értéket adott meg!",
                               "Helytelen oszlop értéket adott meg!"})
        s.Expect(QString::fromUtf8(uzenet), L("OK"), TDialogScript::Exact);
    s.ExpectForm(L("TfrmMagasRaktarBlokk_Item"), [](TForm* f) {
        auto* e = qobject_cast<TfrmMagasRaktarBlokk_Item*>(f);
        EXPECT_EQ(e->Caption(), L("Magasraktár blokk"));
        EXPECT_TRUE(e->modosithato);
        EXPECT_EQ(e->pcLapok->currentWidget(), e->tsSorok);
        EXPECT_TRUE(e->btnRakhelyekGeneralasa->isEnabled());
        EXPECT_FALSE(e->btnRakhelyekTorlese->isEnabled());
        EXPECT_EQ(e->cbRaktar->Items().value(e->cbRaktar->ItemIndex()), L("Fő raktár (Magas)"));
        EXPECT_EQ(e->btnReszletek->text(), L("Fő raktár (Magas)/Új [2/2] (Inaktív blokk)"));
        e->btnReszletek->click();
        EXPECT_EQ(e->btnReszletek->text(), L("Részletek"));
        // A new row and a new column take the next name and the defaults.
        e->qSorok->Append();
        e->qSorok->Post();
        e->qOszlopok->Append();
        e->qOszlopok->FieldByName(L("minszelesseg"))->SetAsInteger(2500);
        EXPECT_EQ(HibaUzenet([e] { e->qOszlopok->Post(); }),
                  L("A minimum szélesség nem haladhatja meg a tényleges szélességet!"));
        e->qOszlopok->FieldByName(L("minszelesseg"))->SetAsInteger(0);
        e->qOszlopok->Post();
        EXPECT_EQ(e->lSorok->text(), L("3"));
        EXPECT_EQ(e->lOszlopok->text(), L("3"));
        EXPECT_FALSE(e->cbAktiv->Checked());
        // The dialog's rows have no height yet: refused, nothing written.
        e->btnRakhelyekGeneralasa->click();
        Db().Exec(L("update mrblokksor set magassag = 1200, cikktipus = 2 where magassag = 0;"
                    "update mrblokkoszlop set szelesseg = 900 where szelesseg = 0"));
        e->eMegjegyzes->SetText(L("Hátsó fal"));
        e->btnRakhelyekGeneralasa->click();
        EXPECT_FALSE(e->modosithato);
        EXPECT_FALSE(e->btnMegsem->isVisibleTo(e));
        EXPECT_EQ(e->pcLapok->currentWidget(), e->tsRakhelyek);
        EXPECT_FALSE(e->tvSorok->OptionsData.Editing);
        EXPECT_FALSE(e->btnSorTorles->isVisibleTo(e));
        EXPECT_EQ(e->bandedRakhely->rowCount(), 3);
        EXPECT_TRUE(e->cbAktiv->Checked());
        e->btnOk->click();
        return e->ModalResult();
    });
    s.Expect(L("Hiányzó sor magasság (1)"), L("OK"), TDialogScript::Exact);
    int kod = 0;
    EXPECT_TRUE(mrRaktarBlokk_ItemForm::MagasRaktarBlokk_ItemAppend(1, kod, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', nev, sor, oszlop, aktiv, megjegyzes, x_mod_user)"
                                   " from mrblokk where kod = %1")
                        .arg(kod)),
              "Új|3|3|t|Hátsó fal|950");
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(nev || ':' || magassag || '/' || teherbiras::int, ','"
                                   " order by nev) from mrrakhely where mrblokk = %1 and nev like '%%3'")
                        .arg(kod)),
              "FŐÚJA3:1000/333,FŐÚJB3:1000/333,FŐÚJC3:1000/333");
}

// With a stored package the locations cannot go; emptied, they go, and the
// rows are editable again. Deleting a row names the rest anew.
TEST_F(MagasRaktarBlokkSzerkeszto, LocationsDeletedFromTheEditorOnlyWhenEmpty)
{
    const int b = Generalt();
    Tarol(1, 10, 100, Db().QueryValue(L("select kod from mrrakhely where nev = 'FŐBLOKB2'")).toInt(), 100, 10);
    std::unique_ptr<TfrmMagasRaktarBlokk_Item, TFormDeleter> e(CreateForm<TfrmMagasRaktarBlokk_Item>(nullptr));
    e->Init(b);
    EXPECT_FALSE(e->modosithato);
    EXPECT_FALSE(e->btnRakhelyekGeneralasa->isEnabled());
    TDialogScript s;
    s.Expect(L("A blokk rakhelyei csak akkor törölhetőek, ha minden rakhely üres!"), L("OK"), TDialogScript::Exact);
    e->btnRakhelyekTorlese->click();
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from mrrakhely where mrblokk = %1 and not torolt").arg(b)),
              L("12"));
    Db().Exec(L("delete from mrrakhelycikk"));
    e->btnRakhelyekTorlese->click();
    EXPECT_TRUE(e->modosithato);
    EXPECT_TRUE(e->tvSorok->OptionsData.Editing);
    EXPECT_TRUE(e->btnRakhelyekGeneralasa->isEnabled());
    EXPECT_EQ(e->bandedRakhely->rowCount(), 0) << "a block without locations shows an empty grid";
    ASSERT_TRUE(e->qSorok->Locate(L("nev"), L("2")));
    s.Expect(L("Biztosan törölni kívánja a kijelölt sor bejegyzést?"), L("Igen"), TDialogScript::Exact);
    e->btnSorTorles->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(e->lSorok->text(), L("2"));
    EXPECT_EQ(Sorok(QStringLiteral("select string_agg(nev, ',' order by kod) from mrblokksor where mrblokk = %1")
                        .arg(b)),
              "1,2");
}

// A copy asks for a free name, copies rows and columns, generates its
// locations and, asked, takes each source location's properties onto the
// location of the same row and column.
TEST_F(MagasRaktarBlokkSzerkeszto, CopyTakesRowsColumnsAndLocationProperties)
{
    const int b = Generalt();
    Db().Exec(L("update mrrakhely set megjegyzes = 'Sarok', prioritas = 3, tiltott = true where nev = 'FŐBLOKD3'"));
    TDialogScript s;
    s.ExpectForm(L("TfrmMRBlokkUj"), [](TForm* f) {
        auto* d = qobject_cast<TfrmMRBlokkUj*>(f);
        EXPECT_FALSE(d->eSorok->isVisibleTo(d));
        d->eNev->SetText(L("BLOKK1"));
        d->btnOk->click();
        d->eNev->SetText(L(" Másik "));
        d->btnOk->click();
        return d->ModalResult();
    });
    s.Expect(L("Ilyen nevű blokk már szerepel ebben a raktárban!"), L("OK"), TDialogScript::Exact);
    s.Expect(L("A forrás rakhelyek tulajdonságait is kívánja másolni?"), L("Igen"), TDialogScript::Exact);
    s.ExpectForm(L("TfrmMagasRaktarBlokk_Item"), [](TForm* f) {
        auto* e = qobject_cast<TfrmMagasRaktarBlokk_Item*>(f);
        EXPECT_EQ(e->eNev->Text(), L("Másik"));
        e->btnOk->click();
        return e->ModalResult();
    });
    int kod = 0;
    EXPECT_TRUE(mrRaktarBlokk_ItemForm::MagasRaktarBlokk_ItemDupe(kod, b, nullptr));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_NE(kod, b);
    EXPECT_EQ(Sorok(QStringLiteral("select concat_ws('|', b.nev, b.aktiv, (select count(*) from mrblokksor where"
                                   " mrblokk = b.kod), (select count(*) from mrrakhely where mrblokk = b.kod),"
                                   " (select string_agg(nev || ':' || tiltott || ':' || prioritas || ':' ||"
                                   " coalesce(megjegyzes, '-'), ',' order by nev) from mrrakhely where"
                                   " mrblokk = b.kod and (nev like '%%D3' or nev like '%%A1'))) from mrblokk b"
                                   " where kod = %1")
                        .arg(kod)),
              "Másik|t|3|12|FŐMÁSIA1:true:10:-,FŐMÁSID3:true:3:Sarok");
    EXPECT_EQ(HibaUzenet([] {
                  int k = 0;
                  mrRaktarBlokk_ItemForm::MagasRaktarBlokk_ItemDupe(k, 0, nullptr);
              }),
              L("Hibás azonosító (0)!"));
}

// The block list of every store asks for the store before a new block.
TEST_F(MagasRaktarBlokkSzerkeszto, BlockListAsksTheStoreForANewBlock)
{
    MagasRaktarDatamodule::MagasRaktarValasztas = [](int& r) {
        r = 3;
        return true;
    };
    std::unique_ptr<TfrmMagasRaktarBlokk_Lista, TFormDeleter> l(CreateForm<TfrmMagasRaktarBlokk_Lista>(nullptr));
    l->Init();
    TDialogScript s;
    s.ExpectForm(L("TfrmMRBlokkUj"), [](TForm* f) {
        auto* d = qobject_cast<TfrmMRBlokkUj*>(f);
        d->eNev->SetText(L("FŐBLOK"));
        d->eSorok->SetText(L("1"));
        d->eOszlopok->SetText(L("1"));
        d->btnOk->click();
        return d->ModalResult();
    });
    s.ExpectForm(L("TfrmMagasRaktarBlokk_Item"), [](TForm* f) {
        auto* e = qobject_cast<TfrmMagasRaktarBlokk_Item*>(f);
        e->btnOk->click();
        return e->ModalResult();
    });
    l->btnUj->click();
    MagasRaktarDatamodule::MagasRaktarValasztas = nullptr;
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select mrraktar from mrblokk where nev = 'FŐBLOK' and kod <> 1")), L("3"))
        << "the same name is free in another store";
    EXPECT_EQ(l->qData->FieldByName(L("raktarnev"))->AsString(), L("Második"));
}

// The rack: the row column and one column per block column, rows from the
// top down, each cell the location of its row and column; an empty cell
// where a location is missing.
TEST_F(MagasRaktarBlokkSzerkeszto, GridShowsTheRack)
{
    const int b = Generalt();
    Db().Exec(L("update mrrakhely set x_del_date = now(), torolt = true where nev = 'FŐBLOKC2'"));
    TMRBlokkRacs g;
    g.RakhelyRacsEpites(b, false);
    ASSERT_EQ(g.rowCount(), 3);
    ASSERT_EQ(g.columnCount(), 5);
    QStringList fejlec, sorok, cellak;
    for (int c = 0; c < g.columnCount(); ++c)
        fejlec << g.horizontalHeaderItem(c)->text();
    for (int r = 0; r < g.rowCount(); ++r) {
        sorok << g.item(r, 0)->text();
        for (int c = 1; c < g.columnCount(); ++c) {
            const TBlokkRakhely* h = g.Rakhely(g.CellaRakhelye(r, c));
            cellak << (h ? h->Nev : L("-"));
        }
    }
    EXPECT_EQ(fejlec.join(L(",")), L("Sor,A,B,C,D"));
    EXPECT_EQ(sorok.join(L(",")), L("3,2,1"));
    EXPECT_EQ(cellak.join(L(",")), L("FŐBLOKA3,FŐBLOKB3,FŐBLOKC3,FŐBLOKD3,FŐBLOKA2,FŐBLOKB2,-,FŐBLOKD2,"
                                     "FŐBLOKA1,FŐBLOKB1,FŐBLOKC1,FŐBLOKD1"));
    EXPECT_EQ(g.verticalHeader()->defaultSectionSize(), 45);
    EXPECT_EQ(g.columnWidth(0), 50);
    const TBlokkRakhely* a2 = g.Rakhely(g.CellaRakhelye(1, 1));
    ASSERT_NE(a2, nullptr);
    EXPECT_EQ(a2->Kategoria, 5);
    EXPECT_DOUBLE_EQ(a2->Teherbiras, 250);
}

// The background follows the free height (10 % orange, 11 % yellow, 51 %
// blue, 91 % green) whatever the load; blocked wins; no location is "N/A"
// on silver.
TEST_F(MagasRaktarBlokkSzerkeszto, CellColoursFollowFreeHeightAndBlocking)
{
    const auto szin = [](const char* n) {
        return MagasRaktarListak::SkinStilus(qApp, QString::fromLatin1(n))->Color;
    };
    struct TEset {
        int Szabad;
        bool Tiltott;
        const char* Stilus;
    };
    const TEset esetek[] = {{100, false, "styleNarancs"}, {110, false, "styleSarga"}, {500, false, "styleSarga"},
                            {510, false, "styleKek"},     {900, false, "styleKek"},   {910, false, "styleZold"},
                            {910, true, "styleKozepKitty"}};
    QImage kep(120, 45, QImage::Format_RGB32);
    for (const TEset& e : esetek) {
        TBlokkRakhely r;
        r.Kod = 1;
        r.Nev = L("R1");
        r.Magassag = 1000;
        r.SzabadMagassag = e.Szabad;
        r.Teherbiras = 1000;
        r.SzabadTeherbiras = 0;
        r.Tiltott = e.Tiltott;
        kep.fill(Qt::black);
        QPainter p(&kep);
        Racs::CellaRajzolasa(p, kep.rect(), &r, false, QPalette(), qApp);
        p.end();
        EXPECT_EQ(Racs::HatterStilus(Racs::Szazalek(r.SzabadMagassag, r.Magassag), r.Tiltott),
                  QString::fromLatin1(e.Stilus))
            << e.Szabad;
        ASSERT_TRUE(szin(e.Stilus).isValid()) << e.Stilus;
        EXPECT_EQ(QColor(kep.pixel(40, 1)), szin(e.Stilus)) << e.Szabad << " " << e.Tiltott;
    }
    kep.fill(Qt::black);
    QPainter p(&kep);
    Racs::CellaRajzolasa(p, kep.rect(), nullptr, false, QPalette(), qApp);
    p.end();
    EXPECT_EQ(QColor(kep.pixel(2, 2)), QColor(192, 192, 192));
    EXPECT_EQ(Racs::Szazalek(5, 0), 0);
    EXPECT_EQ(Racs::Szazalek(999, 1000), 99) << "truncated";
}

// The grid paints its cells with one set of fonts and styles made for the
// painter's font, the markers' texts drawn once and copied: many cells of
// every kind drawn with one set come out as the same cells drawn each with a
// set of its own that draws every text, on an opaque and on a premultiplied
// image, at whole-pixel offsets.
TEST_F(MagasRaktarBlokkSzerkeszto, CellsDrawnWithOneSetEqualCellsDrawnAlone)
{
    std::vector<TBlokkRakhely> helyek;
    for (int i = 0; i < 48; ++i) {
        TBlokkRakhely r;
        r.Kod = i + 1;
        r.Nev = L("FŐBLOK%1").arg(i);
        r.Magassag = 1000;
        r.SzabadMagassag = i * 97 % 1001;
        r.Teherbiras = i % 7 == 0 ? 0 : 1200;
        r.SzabadTeherbiras = i * 53 % 1201 + 0.25;
        r.Tiltott = i % 9 == 0;
        r.Cikktipus = i % 5;
        r.Forgasisebesseg = i % 4;
        r.Prioritas = i % 11;
        if (i % 3 == 0)
            r.KategSzin = QColor(200, 40 + i, 10);
        helyek.push_back(r);
    }
    QPalette paletta;
    paletta.setColor(QPalette::Highlight, QColor(10, 20, 200));
    const auto kep = [&](QImage::Format formatum, bool egyKeszlet) {
        QImage k(8 * 125 + 3, 6 * 45 + 5, formatum);
        k.fill(Qt::black);
        QPainter p(&k);
        p.translate(3, 5);
        QFont f = p.font();
        f.setFamily(L("DejaVu Sans"));
        p.setFont(f);
        Racs::TCellaKeszlet keszlet(p.font(), qApp);
        for (int i = 0; i < 48; ++i) {
            const QRect t(i % 8 * 125, i / 8 * 45, 125, 45);
            const TBlokkRakhely* r = i % 13 == 5 ? nullptr : &helyek[size_t(i)];
            if (egyKeszlet) {
                Racs::CellaRajzolasa(p, t, r, i % 10 == 4, paletta, keszlet);
            } else {
                Racs::TCellaKeszlet sajat(p.font(), qApp);
                sajat.Kepekkel = false;
                Racs::CellaRajzolasa(p, t, r, i % 10 == 4, paletta, sajat);
            }
        }
        return k;
    };
    for (QImage::Format formatum : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        SCOPED_TRACE(int(formatum));
        const QImage egy = kep(formatum, true);
        EXPECT_TRUE(egy == kep(formatum, false));
        EXPECT_NE(egy.pixel(3 + 125 + 40, 6), egy.pixel(3 + 40, 6));
    }
}

// Painting and the floating info read only what the rebuild loaded: the
// rack paints the same with the program's connection closed; moving within
// one cell shows the info once, a new cell again.
TEST_F(MagasRaktarBlokkSzerkeszto, GridPaintsAndInformsWithoutTheDatabase)
{
    const int b = Generalt();
    TMRBlokkRacs g;
    g.resize(700, 220);
    g.RakhelyRacsEpites(b, false);
    g.show();
    const QImage elotte = g.grab().toImage();
    TPgConnection zart;
    TPgConnection* regi = GlobalPgConnection;
    SetGlobalPgConnection(&zart);
    QImage utana;
    QString hiba;
    try {
        utana = g.grab().toImage();
        g.LebegoInfo = true;
        const QRect a3 = g.visualRect(g.model()->index(0, 1));
        const QRect b3 = g.visualRect(g.model()->index(0, 2));
        for (const QPoint& pt : {a3.center(), a3.center() + QPoint(3, 2), a3.center(), b3.center()}) {
            QMouseEvent m(QEvent::MouseMove, pt, g.viewport()->mapToGlobal(pt), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(g.viewport(), &m);
        }
    } catch (const std::exception& e) {
        hiba = QString::fromUtf8(e.what());
    }
    SetGlobalPgConnection(regi);
    EXPECT_TRUE(hiba.isEmpty()) << hiba.toStdString();
    EXPECT_EQ(elotte, utana);
    EXPECT_EQ(g.InfoMutatasok(), 2);
    const TBlokkRakhely* d1 = g.Rakhely(g.CellaRakhelye(2, 4));
    ASSERT_NE(d1, nullptr);
    const auto [cim, szoveg] = Racs::InfoSzoveg(*d1);
    EXPECT_EQ(cim, L("FŐBLOKD1 [TILTOTT]"));
    EXPECT_TRUE(szoveg.startsWith(L("Szélesség x Mélység x Magasság(mm): \n1300 x 1200 x 1000\nSzabad magasság(mm): "
                                    "1000\nSzabad teherbírás / Teherbírás(kg): \n250,0 / 250,0\n")))
        << szoveg.toStdString();
}

// The contents of the focused location put onto the retrieval list once.
TEST_F(MagasRaktarBlokkSzerkeszto, StoredPackageGoesOntoTheRetrievalListOnce)
{
    const int b = Generalt();
    const int hely = Db().QueryValue(L("select kod from mrrakhely where nev = 'FŐBLOKB2'")).toInt();
    Tarol(1, 10, 100, hely, 100, 10);
    std::unique_ptr<TfrmMagasRaktarBlokk_Item, TFormDeleter> e(CreateForm<TfrmMagasRaktarBlokk_Item>(nullptr));
    e->Init(b);
    TDialogScript s;
    s.Expect(L("Nincs kijelölt csomag!"), L("OK"), TDialogScript::Exact);
    e->btnKitarolasiListaraClick();
    e->bandedRakhely->setCurrentCell(1, 2);
    ASSERT_EQ(e->qTartalom->RecordCount(), 1);
    e->tvTartalom->Controller()->SelectAll();
    EXPECT_EQ(e->tvTartalom->Controller()->SelectedRecordCount(), 1);
    EXPECT_TRUE(e->btnKitarolasiListara->isEnabled());
    s.Expect(L("Csomag sikeresen a kitárolási listára téve."), L("OK"), TDialogScript::Exact);
    e->btnKitarolasiListara->click();
    e->tvTartalom->Controller()->SelectAll();
    s.Expect(L("Ez a csomag már kitárolási listán van!"), L("OK"), TDialogScript::Exact);
    e->btnKitarolasiListara->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Ertek(L("select count(*) || '/' || bool_and(sos_mozgas) from mrmozgasterv where aktiv and not betarolas"
                      " and csomagkod = 10")),
              L("1/true"));
    EXPECT_TRUE(Megsertesek().isEmpty()) << Megsertesek().join(L("; ")).toStdString();
}

}  // namespace

}  // namespace test_mrblokkitem
