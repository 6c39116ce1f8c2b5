#pragma once
// What the tests of the customer-variant dialogs share: a fresh database
// per suite with the application lock registry, the 251 installation, a
// user, two warehouses (one external, one with kulsos null) with location
// codes, an article, a split movement; packages booked through the voucher
// module; the variant's invariants; scripted answers of the value dialog;
// PNGs of windows.

#include "stock/items/variant/virelbizonylatdm.h"

#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "ui/frmgetvalue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "platform/editors/editors.h"
#include "platform/core/utf8.h"

namespace virelteszt {

// A suite (a fresh database per suite) whose connection is in the
// application lock registry as user 950 (saves and the accounting method
// ask it whether a stock accumulation is running); the users 950 "Teszt
// Elek" and 7 "Raktáros".
template <class TAlap = tvxtest::BusinessSuite>
class ZarolasSuite : public TAlap {
public:
    static void SetUpTestSuite()
    {
        TAlap::SetUpTestSuite();
        TAlap::Db().Exec("insert into felhasznalo (kod, userkod, nev) values (950, 'teszt', 'Teszt Elek'),"
                         " (7, 'raktar', 'Raktáros')");
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(950, QStringLiteral("teszt"));
    }
    static void TearDownTestSuite()
    {
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        TAlap::TearDownTestSuite();
    }
};

class VirelSuite : public ZarolasSuite<> {
protected:
    tvxtest::TTruncateEachTest FUres{Db(), {"bizfo", "bizal", "bizal_csomag", "mozgas", "cikk", "cikk_egyseg",
                                            "egyseg_lokacio", "raktar", "cikkcsoport_mozgas_konyveles", "ktghely",
                                            "mgep", "csoport", "tervixparams"}};
    tvxtest::TInstallationScope FNyomda{251};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    QList<int> FRegiJogok = TervixJogok::FelhasznaloJogai();
    int FRegiBont = TervixCommonTools::KAdmParam.csomagbont;

    void SetUp() override
    {
        TervixJogok::FelhasznaloJogai() = {31, -432, 83};
        TervixCommonTools::KAdmParam.csomagbont = 4;
        Db().Exec("insert into mozgas (kod, keszletmod, nev, jel, sorszam, beszerzes) values"
                  " (1, 1, 'Bevételezés', 'BE', 1, false), (2, -1, 'Kiadás', 'KI', 1, false),"
                  " (4, 1, 'Csomag bontás', 'CB', 1, false), (6, -1, 'Rossz irány', 'RI', 1, false);"
                  "insert into raktar (kod, nev, kulsos) values (1, 'Belső', false), (2, 'Külső', true),"
                  " (3, 'Régi', null);"
                  "insert into egyseg_lokacio (kod, nev, raktar_kod) values (1, 'A-01', 1), (2, 'B-01', 1),"
                  " (3, 'K-01', 2), (4, 'R-01', 3), (5, 'Árva', null);"
                  "insert into cikk (kod, cikkszam, nev, x, y, suly, raktar, elszamar, dodez_ertek_tipus, me) values"
                  " (1, '100001', 'Címke 100x50', 100, 50, 80, 0, 2, 10, 'db');"
                  "select setval('raktar_kod_seq', 100), setval('egyseg_lokacio_kod_seq', 100)");
    }
    void TearDown() override
    {
        TervixJogok::FelhasznaloJogai() = FRegiJogok;
        TervixCommonTools::KAdmParam.csomagbont = FRegiBont;
    }

    // An intake of one package of article 1 booked through the module; its code.
    static int Csomag(double Menny, QVariant Tol = {}, QVariant Ig = {}, int Lokacio = 1, const QString& Megj = {})
    {
        Tdm_VirelBizonylat m;
        m.Uj_Bizonylat(1, 950, false);
        TDataSet* f = m.FejDS();
        if (f->State() != dsInsert && f->State() != dsEdit)
            f->Edit();
        f->FieldByName("szallito")->SetAsString("SZ-7");
        f->FieldByName("partner")->SetAsInteger(12);
        TDataSet* c = m.TetelDS();
        c->Append();
        c->FieldByName("CIKK")->SetAsInteger(1);
        c->FieldByName("NEV")->SetAsString("x");
        c->FieldByName("MENNYISEG")->SetAsFloat(Menny);
        c->FieldByName("ERTEK")->SetAsFloat(2);
        c->FieldByName("egyseg_kod")->SetAsInteger(-1);
        c->FieldByName("lokacio_kod")->SetAsInteger(Lokacio);
        c->FieldByName("megjegyzes")->SetAsString(Megj);
        c->FieldByName("sorsz_tol")->SetAsVariant(Tol);
        c->FieldByName("sorsz_ig")->SetAsVariant(Ig);
        c->Post();
        m.Bizonylat_Mentese(true, -1, -1, QString());
        return Db().QueryValue("select max(kod) from cikk_egyseg").toInt();
    }

    // The variant's invariants: an article's stock is the sum of its
    // packages; each package within 0 and its initial quantity, a serial
    // range as long as its quantity; each saved line equal to its line
    // packages.
    static QStringList Megsertesek()
    {
        QStringList r = Db().QueryRows(
            "select 'stock ' || c.kod || ': ' || c.raktar || ' <> ' || coalesce(sum(e.mennyiseg), 0) from cikk c"
            " left join cikk_egyseg e on e.cikk_kod = c.kod group by c.kod, c.raktar"
            " having tervix_r4(c.raktar) <> tervix_r4(coalesce(sum(e.mennyiseg), 0))");
        r += Db().QueryRows("select 'package ' || kod || ': ' || mennyiseg || '/' || eredeti_mennyiseg from cikk_egyseg"
                            " where mennyiseg < 0 or mennyiseg > eredeti_mennyiseg or (sorsz_tol is null) <> (sorsz_ig"
                            " is null) or (sorsz_tol is not null and mennyiseg > 0 and sorsz_ig - sorsz_tol + 1 <>"
                            " mennyiseg)");
        r += Db().QueryRows("select 'line ' || b.id || ': ' || b.mennyiseg from bizal b where tervix_r4(b.mennyiseg)"
                            " <> coalesce((select sum(tervix_r4(c.mennyiseg)) from bizal_csomag c where c.bizal_id ="
                            " b.id), 0)");
        return r;
    }
};

// Answers the next value dialog with the text (OK), or cancels it (null).
inline void Valasz(TDialogScript& s, const QString& Szoveg)
{
    s.ExpectForm(QStringLiteral("Tfrm_GetValue"), [Szoveg](TForm* d) {
        if (Szoveg.isNull())
            return TModalResult(mrCancel);
        static_cast<Tfrm_GetValue*>(d)->e_str->SetText(Szoveg);
        return TModalResult(mrOk);
    });
}

inline void Png(QWidget* w, const char* Nev, int Szel, int Mag)
{
    w->resize(Szel, Mag);
    w->show();
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/") + L(Nev);
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(w->grab().save(path));
    EXPECT_GE(QImage(path).width(), Szel - 50);
    w->hide();
}

}  // namespace virelteszt
