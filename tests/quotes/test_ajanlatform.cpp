// The quote editor offscreen on the costing fixture: opening with the
// version repair and the lock, costing through the engine, the summary, the
// delete and state refusals, new versions and copies, the blinking costing
// button, the developers' mail behind its setting, and the lower layers'
// procedure variables reaching the editor.
#include "tests/quotes/ajanlatsuite.h"

#include "communication/messages/uzenetolvasas.h"
#include "costing/editor/munkakit.h"
#include "costing/engine/gyekdata_munkacalc.h"
#include "costing/engine/gyekdata_munkaparams.h"
#include "costing/parts/tagszerkesztoalap.h"
#include "framework/tervixutils.h"
#include "framework/tervixopciotabla.h"
#include "partners/tervixproject.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "quotes/ajanlatosszesito.h"
#include "quotes/pldmasol.h"
#include "quotes/quotesinit.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QLabel>

namespace {

using ajanlatteszt::AjanlatSuite;

class AjanlatAblak : public AjanlatSuite {
protected:
    void TearDown() override
    {
        FreeGlobalOpcioTabla();
        AjanlatSuite::TearDown();
    }
    // Opens quote 1234 in the editor and runs Teszt inside it.
    void Megnyitas(const std::function<void(TAjanlatForm*)>& Teszt, int Szam = 1234)
    {
        TDialogScript s;
        s.ExpectForm("TAjanlatForm", [&](TForm* f) {
            auto* a = qobject_cast<TAjanlatForm*>(f);
            EXPECT_NE(a, nullptr);
            if (a)
                Teszt(a);
            return mrOk;
        });
        int szam = Szam;
        Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true);
        EXPECT_TRUE(s.Ok());
    }
    static QString Osszesen(TAjanlatForm* a)
    {
        TDataSet* o = a->Osszesito;
        for (o->First(); !o->Eof(); o->Next())
            if (o->FieldByName("nev")->AsString() == "Összesen:")
                return o->FieldByName("total")->AsString();
        return QString();
    }
};

TEST_F(AjanlatAblak, OpensRepairedLockedCostsAndClosesReleased)
{
    Megnyitas([&](TAjanlatForm* a) {
        EXPECT_EQ(a->windowTitle(), "Ajánlat szerkesztő - 1234");
        EXPECT_EQ(Ajanlat::NyitottAjanlatSzam(), 1234);
        // verzio 3 while the last version is 5
        EXPECT_EQ(a->Ajanlat->FieldByName("verzio")->AsInteger(), 6);
        EXPECT_EQ(a->AktVerzioKod(), 9501);
        EXPECT_EQ(a->AjanlatTag->RecordCount(), Ertek("select count(*) from tag where munka=9501").toInt());
        EXPECT_GT(a->AjanlatTag->RecordCount(), 0);
        EXPECT_EQ(a->lblPartnerNev->text(), "Nyomda Vevő Kft.");
        EXPECT_EQ(a->btnSzamol->text(), "Számol!");
        EXPECT_FALSE(a->btnSablonbol->isVisible());

        // costed through the engine: the stored total is the summary's
        EXPECT_EQ(Ertek("select ok::text from munka where kod=9501"), "false");
        a->Ujraszamolas();
        EXPECT_EQ(Ertek("select ok::text from munka where kod=9501"), "true");
        EXPECT_GT(Ertek("select nyomas from munka where kod=9501").toDouble(), 0);
        EXPECT_FALSE(Osszesen(a).isEmpty());
        EXPECT_EQ(Osszesen(a).toDouble(), a->Ajanlatmunka->FieldByName("total")->AsFloat());
        EXPECT_GT(Osszesen(a).toDouble(), 0);

        // the button blinks only while the version is open and not costed
        a->Timer1Timer();
        EXPECT_FALSE(a->btnSzamol->font().bold());
        a->Ajanlatmunka->Locate("kod", 9601);
        a->Timer1Timer();
        EXPECT_TRUE(a->btnSzamol->font().bold());
        a->Timer1Timer();
        EXPECT_FALSE(a->btnSzamol->font().bold());

        // one quote at a time
        TDialogScript masik;
        masik.Expect("Egyszerre csak egy ajánlatot szerkeszthet!", "OK", TDialogScript::Exact);
        int szam = 99;
        EXPECT_FALSE(Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true));
        EXPECT_EQ(szam, 99);
    });
    EXPECT_EQ(Ajanlat::NyitottAjanlatSzam(), -1);
    EXPECT_EQ(Ertek("select verzio from ajanlat where szam=1234"), "6");
}

TEST_F(AjanlatAblak, ClosedVersionRefusesCostingAndDeleteAndDeleteErrorsShow)
{
    Megnyitas([&](TAjanlatForm* a) {
        a->LezarasClick();
        EXPECT_EQ(Ertek("select lezart || ':' || allapot from munka where kod=9501"), "true:2");
        EXPECT_TRUE(a->edKitotal->ReadOnly());
        TDialogScript s;
        s.Expect("Lezárt verzió, nem módosítható!", "OK", TDialogScript::Exact);
        a->SzamolClick();
        s.Expect("Lezárt verzió, nem törölhető!", "OK", TDialogScript::Exact);
        a->VerzioTorlesClick();
        EXPECT_TRUE(s.Ok());

        // a database error of the delete is shown, and the version stays
        Db().Exec("create function test_hiba() returns trigger language plpgsql as "
                  "$$ begin raise exception 'torles tiltva'; end $$;"
                  "create trigger tr_hiba before delete on munka for each row execute function test_hiba();");
        a->Ajanlatmunka->Locate("kod", 9601);
        s.Expect("Valóban törli a verziót?", "Igen", TDialogScript::Exact);
        s.Expect("torles tiltva", "OK");
        a->VerzioTorlesClick();
        Db().Exec("drop trigger tr_hiba on munka; drop function test_hiba();");
        EXPECT_EQ(Ertek("select count(*) from munka where kod=9601"), "1");
        s.Expect("Valóban törli a verziót?", "Igen", TDialogScript::Exact);
        a->VerzioTorlesClick();
        EXPECT_EQ(Ertek("select count(*) from munka where ajanlat=1234"), "1");
        s.Expect("Lezárt verzió, nem törölhető!", "OK", TDialogScript::Exact);
        a->VerzioTorlesClick();
        a->LezarasClick();
        s.Expect("Utolsó verzió, nem törölhető!", "OK", TDialogScript::Exact);
        a->VerzioTorlesClick();
    });
}

TEST_F(AjanlatAblak, NewVersionAndQuantityCopiesTakeFreshNumbers)
{
    Megnyitas([&](TAjanlatForm* a) {
        {
            TDialogScript s;
            s.ExpectForm("TMunkaForm", [](TForm*) { return mrOk; });
            a->UjVerzioClick();
        }
        EXPECT_EQ(Ertek("select string_agg(verzio::text, ',' order by verzio) from munka where ajanlat=1234"), "2,5,6");
        EXPECT_EQ(Ertek("select verzio from ajanlat where szam=1234"), "7");

        a->Ajanlatmunka->Locate("kod", 9501);
        {
            TDialogScript s;
            s.ExpectForm("TPldMasolForm", [](TForm* f) {
                auto* p = qobject_cast<TPldMasolForm*>(f);
                EXPECT_EQ(p->Pldk->currentText(), "1000");
                p->Pldk->setCurrentText("1000, 2000 3000");
                return mrOk;
            });
            // the copied parts that keep a fixed quantity are pointed out
            for (int i = 0; i < 3; ++i)
                s.Expect("Fix mennyiség:", "OK");
            a->MasolClick(false);
        }
        EXPECT_EQ(Ertek("select string_agg(verzio || ':' || pld::int || ':' || cim || ':' || ok, ',' order by verzio) "
                        "from munka where ajanlat=1234 and verzio > 6"),
                  "7:1000:1 000 pld:true,8:2000:2 000 pld:true,9:3000:3 000 pld:true");
        EXPECT_EQ(a->Ajanlatmunka->RecordCount(), 6);
        EXPECT_EQ(a->Ajanlatmunka->FieldByName("verzio")->AsInteger(), 9);

        // the own quantity unchanged: one plain copy, retitled as it was the base version
        {
            TDialogScript s;
            s.ExpectForm("TPldMasolForm", "OK");
            s.Expect("Fix mennyiség:", "OK");
            a->MasolClick(false);
        }
        EXPECT_EQ(Ertek("select verzio || ':' || pld::int || ':' || cim from munka where ajanlat=1234 order by verzio "
                        "desc limit 1"),
                  "10:3000:3 000 pld");
        {
            TDialogScript s;
            s.ExpectForm("TPldMasolForm", "Mégsem");
            a->MasolClick(false);
        }
        EXPECT_EQ(Ertek("select count(*) from munka where ajanlat=1234"), "7");
    });
}

TEST_F(AjanlatAblak, MissingQuoteAndMissingRight)
{
    TDialogScript s;
    s.Expect("Az ajánlat nem található!", "OK", TDialogScript::Exact);
    int szam = 4321;
    Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true);
    TervixJogok::FelhasznaloJogai() = {34};
    s.Expect("Nincs jogosultsága ajánlatot módosítani!", "OK", TDialogScript::Exact);
    szam = 1234;
    Ajanlat::AjanlatSzerkesztoMegnyitas(szam, -1, true);
    EXPECT_TRUE(s.Ok());
}

// The developers' font mail: off by default; with the setting and its
// address the question comes first.
TEST_F(AjanlatAblak, CustomerCaptionMailIsBehindItsSettingAndAsks)
{
    tvxtest::TInstallationScope n998{998};
    Megnyitas([&](TAjanlatForm* a) {
        a->MegrendeloClick();
        EXPECT_EQ(Ertek("select count(*) from mailtosend"), "0");
        GlobalOpcioTabla()->WriteBool("ajanlat.fontadatkuldes", true);
        GlobalOpcioTabla()->WriteText("ajanlat.fontadatcim", "fejleszto@example.org");
        TDialogScript s;
        s.Expect("A program most lementi a Font méreteket és elküldi a fejlesztőknek. Mehet?", "Nem",
                 TDialogScript::Exact);
        a->MegrendeloClick();
        EXPECT_EQ(Ertek("select count(*) from mailtosend"), "0");
        s.Expect("A program most lementi a Font méreteket és elküldi a fejlesztőknek. Mehet?", "Igen",
                 TDialogScript::Exact);
        s.Expect("Sikeres küldés!", "OK", TDialogScript::Exact);
        a->MegrendeloClick();
        EXPECT_EQ(Ertek("select cimzett || '|' || targy from mailtosend"),
                  "fejleszto@example.org|TVPX Ajánlat és képernyő font adatok");
        EXPECT_TRUE(Ertek("select uzenet from mailtosend").contains("Felh: "));
    });
}

TEST_F(AjanlatAblak, LowerLayersReachTheEditorThroughTheirProcedureVariables)
{
    QuotesInit::Initialization();
    EXPECT_EQ(GyekDataModule::AjanlatPartnerProc(1234), 7);
    EXPECT_EQ(GyekDataModule::AjanlatPartnerProc(999), -1);

    TClientDataSet* o = Ajanlat::KalkOsszesitoLetrehozas(nullptr);
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, "select * from munka where kod=9601"));
    GyekDataModule::AddMunkaOszlopokEsMezok(m.get(), m.get());
    m->Open();
    MunkaKit::KalkOsszesitoFeltoltesProc(o, m.get());
    EXPECT_GE(o->RecordCount(), 12);
    delete o;

    int szam = -1;
    {
        TDialogScript s;
        szam = TervixProject::UjAjanlatLetrehozasProc(7, 0, "Projekt ajánlat");
    }
    EXPECT_EQ(Ertek("select cim || ':' || (select count(*) from munka where ajanlat=" + QString::number(szam)
                    + ") from ajanlat where szam=" + QString::number(szam)),
              "Projekt ajánlat:1");

    TDialogScript s;
    int latott = -1;
    s.ExpectForm("TAjanlatForm", [&](TForm* f) {
        latott = qobject_cast<TAjanlatForm*>(f)->Ajanlat->FieldByName("szam")->AsInteger();
        return mrOk;
    });
    UzenetOlvasas::AjanlatSzerkesztoMegnyitasProc(1234);
    EXPECT_EQ(latott, 1234);
    s.ExpectForm("TAjanlatForm", [&](TForm* f) {
        latott = qobject_cast<TAjanlatForm*>(f)->Ajanlat->FieldByName("szam")->AsInteger();
        return mrOk;
    });
    TervixProject::AjanlatSzerkesztoMegnyitasProc(szam);
    EXPECT_EQ(latott, szam);
    UzenetOlvasas::AjanlatSzerkesztoMegnyitasProc = nullptr;
    TervixProject::AjanlatSzerkesztoMegnyitasProc = nullptr;
    TervixProject::UjAjanlatLetrehozasProc = nullptr;
    GyekDataModule::AjanlatPartnerProc = nullptr;
    MunkaKit::KalkOsszesitoFeltoltesProc = nullptr;
}

// A part editor that costed a version tells the editor through the costing
// layer's procedure variable: the summary of the version shown follows the
// stored figures; another calculation's costing leaves it alone.
TEST_F(AjanlatAblak, APartEditorsCostingRefillsTheSummaryOfTheVersionShown)
{
    QuotesInit::Initialization();
    ASSERT_TRUE(TagSzerkeszto::AjanlatOsszesitoFrissitesProc);
    Megnyitas([&](TAjanlatForm* a) {
        ASSERT_EQ(a->AktVerzioKod(), 9501);
        const auto nyomas = [a] {
            TDataSet* o = a->Osszesito;
            for (o->First(); !o->Eof(); o->Next())
                if (o->FieldByName("nev")->AsString() == "Nyomás:")
                    return o->FieldByName("total")->AsFloat();
            return -1.0;
        };
        const auto munka = [](int Kod) {
            std::unique_ptr<TTervixQuery> m(
                CreateTervixQuery(nullptr, "select * from munka where kod=" + QString::number(Kod)));
            m->Open();
            return m;
        };
        const double elotte = nyomas();
        Db().Exec("update munka set nyomas=123456 where kod in (9501, 9601)");
        TagSzerkeszto::AjanlatOsszesitoFrissitesProc(munka(9601).get());
        EXPECT_EQ(nyomas(), elotte) << "not the version shown";
        TagSzerkeszto::AjanlatOsszesitoFrissitesProc(munka(9501).get());
        EXPECT_EQ(nyomas(), 123456);
        EXPECT_EQ(a->AktVerzioKod(), 9501) << "the versions keep their place";
        // The editor's own versions, as an embedded part editor hands them.
        Db().Exec("update munka set nyomas=654321 where kod=9501");
        TervixUtils::FrissitesKulcsPozicioval(a->Ajanlatmunka, "kod");
        TagSzerkeszto::AjanlatOsszesitoFrissitesProc(a->Ajanlatmunka);
        EXPECT_EQ(nyomas(), 654321);
    });
    // With the editor freed nothing is touched.
    Ajanlat::AjanlatFormFelszabaditas();
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, "select * from munka where kod=9501"));
    m->Open();
    TagSzerkeszto::AjanlatOsszesitoFrissitesProc(m.get());
    TagSzerkeszto::AjanlatOsszesitoFrissitesProc = nullptr;
}

}  // namespace

namespace {

// The editor on the costed fixture quote paints its versions, parts and
// summary (a picture of it in the temporary folder, for a person to look at).
TEST_F(AjanlatAblak, PaintsTheCostedQuote)
{
    Megnyitas([&](TAjanlatForm* a) {
        a->Ujraszamolas();
        a->resize(1200, 760);
        const QImage kep = a->grab().toImage();
        QSet<QRgb> szinek;
        for (int y = 0; y < kep.height(); y += 7)
            for (int x = 0; x < kep.width(); x += 7)
                szinek.insert(kep.pixel(x, y));
        EXPECT_GT(szinek.size(), 3);
        EXPECT_TRUE(kep.save(QDir::temp().filePath("TAjanlatForm.png")));
    });
}

}  // namespace
