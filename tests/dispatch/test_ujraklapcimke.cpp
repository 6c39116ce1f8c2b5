// The pallet editor of an instruction offscreen on the test server: the
// figures of its scheme, whole and rest pallets created from it with their
// serials and the totals after, the question above 25 pallets, a failed
// creation that is shown and keeps the quantity to place, the earlier
// scheme copied, inactivation, the plain list, the selected pallets' labels
// in one PDF, and the touch front end's wheels driving the editor.

#include "dispatch/dispatchinit.h"
#include "dispatch/pallets/ujraklapcimkeform.h"
#include "dispatch/pallets/ujraklaplistabolform.h"
#include "dispatch/pallets/vlupraklapcimkeform.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixquery.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "platform/core/restoreguard.h"
#include "tests/support/businesssuite.h"
#include "tests/support/pdfpreview.h"

#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/core/utf8.h"
#include <memory>

namespace test_ujraklapcimke {

namespace {

class Raklapcimke_ : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    QList<int> FJogok = TervixJogok::FelhasznaloJogai();

    void SetUp() override
    {
        Db().Exec(L("delete from szallit; delete from palettak; delete from autolog; delete from taska; delete from"
                    " partner; delete from raklapok; delete from dobozok; delete from etikettraklapfo;"
                    " delete from tervixszotar where szuro = 'palettaallapot';"
                    "insert into partner (code, company) values (7, 'Vevő Kft');"
                    "insert into taska (szam, taskaszam, cim, partner) values (500, '2026/500', 'Naptár', 7);"
                    "insert into tervixszotar (kod, szuro, nev, sorrend) values (61, 'palettaallapot', 'Raktárban', 2),"
                    " (62, 'palettaallapot', 'Gyártásban', 1);"
                    "insert into etikettraklapfo (kod, nev, alap) values (9, 'A5', true), (10, 'A6', false);"
                    "insert into raklapok (kod, megnevezes, tomeg_g) values (3, 'EUR', 25000);"
                    "insert into dobozok (kod, megnevezes, suly) values (8, 'Doboz', 300);"
                    "insert into szallit (kod, taskaszam, tipus, pld, okdb, ki, koteg, alap, raklapsor, forgatas,"
                    " raklapfo, raklapkod, dobozkod, ekaer_suly) values"
                    " (1, 500, 1, 4500, 0, 'KI', 100, 4, 5, 2, 9, 3, 8, 10),"
                    " (2, 500, 1, 52000, 0, 'KI', 0, 0, 0, null, 9, 3, 8, 10),"
                    " (4, 500, 1, 700, 0, 'KI', 50, 2, 3, 1, 9, 3, 8, 10)"));
        TervixJogok::FelhasznaloJogai() = {1722};
    }
    void TearDown() override { TervixJogok::FelhasznaloJogai() = FJogok; }
    static QString E(const QString& sql) { return Conn()->QueryValue(sql).toString(); }
    static QString Palettak(int Diszpo)
    {
        return Conn()
            ->QueryValue(
                L("select coalesce(string_agg(sorszam || ':' || osszpaletta || ':' || sor::int || '/' || alap::int || "
                  "'/'"
                  " || csomag::int || '/' || darab::int || ':' || coalesce(suly, 0) || ':' || allapot, ' ' order by"
                  " sorszam), '') from palettak where diszpokod = $1 and aktiv"),
                {Diszpo})
            .toString();
    }
};

// 4,500 to place in 2,000 a pallet: two whole pallets of 51 kg and a rest of
// 500 (32 kg); after the whole ones 500 wait, after the rest nothing.
TEST_F(Raklapcimke_, WholeAndRestPalletsFromTheScheme)
{
    TUjRaklapcimkeForm f;
    ASSERT_TRUE(f.Megnyitas(1, false));
    f.FormShow();
    EXPECT_EQ(f.ceRaklapon->text(), L("2 000"));
    EXPECT_EQ(f.dbccbRaklapcimke->Text(), L("A5 (alapértelmezett)"));
    EXPECT_EQ(f.cxDBLookupComboBox2->Text(), L("Doboz"));
    EXPECT_EQ(f.cxDBLookupComboBox1->Text(), L("EUR"));
    EXPECT_EQ(f.sePalettaraDB->value(), 4500);
    EXPECT_EQ(f.sePalettaraDB->text().replace(QChar(0xA0), u' '), f.seMaradmennyisegDB->text())
        << "grouped as the quantity still to go";
    EXPECT_EQ(f.seEgeszDB->value(), 2);
    EXPECT_EQ(f.teEgeszLeiras->text(), L("20 x 100"));
    EXPECT_EQ(f.ceEgeszSuly->text(), L("51"));
    EXPECT_EQ(f.seReszDB->value(), 1);
    EXPECT_EQ(f.teTortleiras->text(), L("5 x 100"));
    EXPECT_EQ(f.ceReszSuly->text(), L("32"));
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_TRUE(f.BitBtn2->isEnabled());

    ASSERT_TRUE(f.EgeszLetrehozas(false));
    EXPECT_EQ(Palettak(1), L("1:3:5/4/0/0:51.000:62 2:3:5/4/0/0:51.000:62"));
    EXPECT_EQ(f.cePaletazottDB->text(), L("4 000"));
    EXPECT_EQ(f.sePalettaraDB->value(), 500);
    EXPECT_FALSE(f.BitBtn1->isEnabled()) << "less than a pallet left";
    EXPECT_TRUE(f.BitBtn2->isEnabled());
    EXPECT_EQ(f.Palettak->RecordCount(), 2);

    ASSERT_TRUE(f.RestLetrehozas(false));
    EXPECT_EQ(Palettak(1), L("1:3:5/4/0/0:51.000:62 2:3:5/4/0/0:51.000:62 3:3:1/4/1/0:32.000:62"));
    EXPECT_EQ(f.sePalettaraDB->value(), 0);
    EXPECT_FALSE(f.BitBtn2->isEnabled());
    EXPECT_EQ(E(L("select count(*) from autolog where kod in (select kod from palettak) and allapot = 62")), L("3"));
}

// "Listából": a row for each line whose digits give a count, after the
// question one pallet a row weighed by the scheme, all in one creation;
// "Nem" creates none.
TEST_F(Raklapcimke_, PalletsFromAListOneARow)
{
    TUjRaklapcimkeForm f;
    ASSERT_TRUE(f.Megnyitas(1, false));
    f.FormShow();
    EXPECT_TRUE(f.cxButton9->isEnabled());
    TDialogScript s;
    s.ExpectForm(L("TUjRaklapListabolForm"), [](TForm* d) {
        auto* l = qobject_cast<TUjRaklapListabolForm*>(d);
        EXPECT_EQ(l->windowTitle(), L("Paletta létrehozás"));
        l->memImport->setPlainText(L("1 000 db\nsemmi\n0\n 750\n99999999999999"));
        l->btnFelvesz->click();
        EXPECT_EQ(l->Darabok(), QList<int>({1000, 750}));
        l->btnLetrehoz->click();
        EXPECT_EQ(l->ModalResult(), mrNone) << "answered Nem";
        l->btnLetrehoz->click();
        return l->ModalResult();
    });
    s.Expect(L("Valóban létrehoz 2 palettát?"), L("Nem"));
    s.Expect(L("Valóban létrehoz 2 palettát?"), L("Igen"));
    f.cxButton9->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // 10 g a copy, 100 a 300 g box, a 25 kg pallet: 38 and 35 kg.
    EXPECT_EQ(E(L("select string_agg(sorszam || ':' || suly::int, ' ' order by sorszam) from palettak where"
                  " diszpokod = 1 and aktiv")),
              L("1:38 2:35"));
    EXPECT_EQ(f.cePaletazottDB->text(), L("1 750"));
    EXPECT_EQ(f.sePalettaraDB->value(), 2750);
}

// 26 pallets ask first; "Nem" creates none. Without a template or the right
// nothing is created and the user is told.
TEST_F(Raklapcimke_, RefusalsBeforeCreating)
{
    Conn()->ExecSQL(L("update szallit set koteg = 100, alap = 4, raklapsor = 5 where kod = 2"));
    TUjRaklapcimkeForm f;
    ASSERT_TRUE(f.Megnyitas(2, false));
    f.FormShow();
    EXPECT_EQ(f.seEgeszDB->value(), 26);
    {
        TDialogScript s;
        s.Expect(L("Valóban létrehoz 26 paletta címkét?"), L("Nem"));
        EXPECT_FALSE(f.EgeszLetrehozas(false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    f.seEgeszDB->setValue(25);
    TervixJogok::FelhasznaloJogai() = {};
    {
        TDialogScript s;
        s.Expect(L("Nincs jogosultsága raklapcímkét készíteni!"), L("OK"));
        EXPECT_FALSE(f.EgeszLetrehozas(false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TervixJogok::FelhasznaloJogai() = {1722};
    f.udDiszpo->Edit();
    f.udDiszpo->FieldByName(L("raklapfo"))->SetAsInteger(0);
    {
        TDialogScript s;
        s.Expect(L("Nincs raklapcímke sablon!"), L("OK"));
        EXPECT_FALSE(f.RestLetrehozas(false));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Palettak(2), QString());
}

// A creation that fails (the row is gone meanwhile) is shown and the
// quantity to place stays.
TEST_F(Raklapcimke_, AFailedPalletIsShownAndTheQuantityStays)
{
    TUjRaklapcimkeForm f;
    ASSERT_TRUE(f.Megnyitas(4, false));
    f.FormShow();
    EXPECT_EQ(f.sePalettaraDB->value(), 700);
    EXPECT_EQ(f.RestDb(), 100);
    Conn()->ExecSQL(L("delete from szallit where kod = 4"));
    TDialogScript s;
    s.Expect(L("A diszpósor nem található!"), L("OK"));
    EXPECT_FALSE(f.UjRestRaklap(100, false, 0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f.sePalettaraDB->value(), 700);
    EXPECT_EQ(Palettak(4), QString());
}

// "Előző alapján" takes the latest other row of the job bag and type with a
// scheme and writes it into the edited row.
TEST_F(Raklapcimke_, EarlierSchemeCopiedIntoTheRow)
{
    TUjRaklapcimkeForm f;
    ASSERT_TRUE(f.Megnyitas(2, false));
    f.FormShow();
    EXPECT_FALSE(f.BitBtn1->isEnabled()) << "no scheme yet";
    TDialogScript s;
    s.Expect(L("Csomagolás: 50"), L("Igen"));
    f.ElozoAlapjan();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select alap || '/' || raklapsor || '/' || koteg || '/' || forgatas from szallit where kod = 2")),
              L("2/3/50/1"));
    EXPECT_EQ(f.ceRaklapon->text(), L("300"));
    EXPECT_TRUE(f.BitBtn1->isEnabled());
}

// Inactivated pallets leave the list and the palletised quantity, with an
// autolog row of state -1 each; the plain list refuses a row without pallets
// and hides the scheme.
TEST_F(Raklapcimke_, InactivationAndThePlainList)
{
    {
        TDialogScript s;
        s.Expect(L("A diszpósorhoz nincs még paletta!"), L("OK"));
        UjRaklapcimke::DiszpoPalettakMegnyitas(1);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TUjRaklapcimkeForm f;
    ASSERT_TRUE(f.Megnyitas(1, false));
    f.FormShow();
    ASSERT_TRUE(f.EgeszLetrehozas(false));
    {
        TUjRaklapcimkeForm lista;
        ASSERT_TRUE(lista.Megnyitas(1, true));
        EXPECT_TRUE(lista.pnFelso->isHidden());
        EXPECT_TRUE(lista.btbInaktiv->isHidden());
    }
    f.tvPalettak->Controller()->SelectAll();
    {
        TDialogScript s;
        s.Expect(L("Valóban inaktívra állítja a palettá(ka)t?"), L("Igen"));
        f.Inaktivalas();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Palettak(1), QString());
    EXPECT_EQ(f.Palettak->RecordCount(), 0);
    EXPECT_EQ(f.sePalettaraDB->value(), 4500);
    EXPECT_EQ(E(L("select count(*) from autolog where allapot = -1")), L("2"));
    f.cbCsakAktiv->setChecked(false);
    EXPECT_EQ(f.Palettak->RecordCount(), 2);
}

// "Mentés PDFbe": the selected pallets' labels in one PDF, a page each in
// the list's order; nothing selected is refused.
TEST_F(Raklapcimke_, TheSelectedPalletsLabelsGoIntoOnePdf)
{
    Db().Exec(L("insert into etikettraklapal (kod, sor, magassag, cellaszam, adattipus1, adattipus2, cimke1, cimke2,"
                " szelperc1) values (9, 1, 8, 2, 109, 112, 'Raklap', 'Táska', 50), (9, 2, 8, 1, 117, null, 'Címzett',"
                " null, 100); update etikettraklapfo set papirnev = 'Custom Size', papirx = 100, papiry = 60"
                " where kod = 9; update szallit set ceg = 'Vevő Kft raktár' where kod = 1"));
    DispatchInit::Initialization();
    TRestoreGuard vissza([] {
        UjRaklapcimke::RaklapCimkeNyomtatasProc = nullptr;
        UjRaklapcimke::RaklapCimkekPDFProc = nullptr;
    });
    TUjRaklapcimkeForm f;
    ASSERT_TRUE(f.Megnyitas(1, false));
    f.FormShow();
    EXPECT_FALSE(f.cxButton4->isHidden());
    ASSERT_TRUE(f.EgeszLetrehozas(false));
    ASSERT_TRUE(f.RestLetrehozas(false));
    {
        TDialogScript s;
        s.Expect(L("Nincs kiválasztott raklap!"), L("OK"), TDialogScript::Exact);
        f.tvPalettak->Controller()->ClearSelection();
        f.CimkekPDFbe();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(L("cimkek.pdf"));
    f.tvPalettak->Controller()->SelectAll();
    {
        TDialogScript s;
        s.ExpectFile(TDialogKind::SaveFile, L("Szállító mentése"), pdf);
        f.CimkekPDFbe();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    const tvxtest::TPdfFutas r = tvxtest::PdfFutas(pdf);
    ASSERT_EQ(r.Oldalak, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(r.Lapok[i].contains(QStringLiteral("%1/3").arg(i + 1))) << r.Lapok[i].toStdString();
        EXPECT_TRUE(r.Lapok[i].contains(L("2026/500"))) << r.Lapok[i].toStdString();
        EXPECT_TRUE(r.Lapok[i].contains(L("Vevő Kft raktár"))) << r.Lapok[i].toStdString();
    }
}

// The wheels write the editor's scheme and quantity; the whole count cannot
// go above what the scheme gives; the template wheel sets the row's template.
TEST_F(Raklapcimke_, TouchWheelsDriveTheEditor)
{
    TUjRaklapcimkeForm f;
    ASSERT_TRUE(f.Megnyitas(1, false));
    f.FormShow();
    TVlup_RaklapcimkeForm t;
    t.Csatolas(&f);
    EXPECT_EQ(t.wpdarab->Value(), 100);
    EXPECT_EQ(t.wpRaklapra->Value(), 4500);
    EXPECT_EQ(t.wpNyomtatni->Value(), 2);
    EXPECT_EQ(t.wpPaletta->Szoveg(), L("A5 (alapértelmezett)"));
    t.wpSor->Forgatas(0, -3);  // 5 layers -> 2: 800 a pallet
    EXPECT_EQ(E(L("select raklapsor from szallit where kod = 1")), L("2"));
    EXPECT_EQ(f.ceRaklapon->text(), L("800"));
    EXPECT_EQ(t.wpNyomtatni->Value(), 5);
    t.wpNyomtatni->Forgatas(0, 1);
    EXPECT_EQ(t.wpNyomtatni->Value(), 5) << "turned back to the maximum";
    t.wpNyomtatni->Forgatas(0, -2);
    EXPECT_EQ(f.seEgeszDB->value(), 3);
    EXPECT_EQ(t.lblEgeszOssz->text(), L("Összesen: 2 400"));
    t.wpRaklapra->Forgatas(3, 4);  // 4,500 -> 8,500
    EXPECT_EQ(f.sePalettaraDB->value(), 8500);
    EXPECT_EQ(t.wpNyomtatni->Value(), 10);
    EXPECT_EQ(t.lblEgeszOssz->text(), L("Összesen: 8 000"));
    t.wpPaletta->Forgatas(1);
    EXPECT_EQ(E(L("select raklapfo from szallit where kod = 1")), L("10"));
}

}  // namespace

}  // namespace test_ujraklapcimke
