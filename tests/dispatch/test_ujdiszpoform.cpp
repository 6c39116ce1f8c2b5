// The dispatch instruction editor on the test server: an instruction edited
// under its record lock while a second client (lockhelper) is refused, the
// save that writes only the edited columns while another workstation books
// a delivery, a new instruction through the dialog with its OK checks, a
// copy's label question and a cancelled dialog.

#include "dispatch/instructions/ujdiszpoform.h"

#include "framework/tervix_zarolasok.h"
#include "platform/core/datetime.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/masikkliens.h"
#include "ui/guidatamodule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/utf8.h"

namespace test_ujdiszpoform {

using ::testing::HasSubstr;

namespace {

using namespace UjDiszpo;

// A second client that takes the lock of one instruction and keeps it
// until it is destroyed; Eredmeny is its answer ("OK" or "FAIL <message>").
struct TMasikKliens : tvxtest::TMasikKliens {
    TMasikKliens(const QString& Db, int Kod) : tvxtest::TMasikKliens(Db, L("diszpó"), QString::number(Kod)) {}
};

class DiszpoSzerkeszto : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L("insert into felhasznalo (kod, userkod, nev) values (7, 'kovacs', 'Kovács Béla'),"
                    " (42, 'teszt', 'Teszt Elek')"));
        TTervix_Kapcs_Parameterek p;
        GlobalZarolasObjektum()->Alapertelmezett_Alkalmazas_Infok_Generalasa(p);
        GlobalZarolasObjektum()->Kapcsolat_Inicializalas(p);
        GlobalZarolasObjektum()->Kapcsolat_Felhasznalo_Beallitas(42, QStringLiteral("teszt"));
    }
    static void TearDownTestSuite()
    {
        UjDiszpoFormFelszabaditas();
        GlobalZarolasObjektum()->Kapcsolat_Zarasa(false);
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    tvxtest::TInstallationScope FNyomda{100};
    tvxtest::TUserScope FUser{42, L("Teszt Elek")};
    std::unique_ptr<TGuiAdatmodul> FGui;
    QPointer<TGuiAdatmodul> FRegiGui;

    void SetUp() override
    {
        Db().Exec(L("delete from szallit; delete from autolog; delete from tervix_history; delete from tvxdb_zarolasok;"
                    " delete from alvrend; delete from taska; delete from partner;"
                    " insert into partner (code, company, city, street, zip) values (7, 'Vevő Kft', 'Pécs', 'Fő tér 1',"
                    " '7600'),"
                    " (8, 'Kötő Bt', 'Szeged', 'Kapu u. 3', '6720');"
                    " insert into taska (szam, taskaszam, cim, partner, szallitas, me) values (500, 'T500', 'Naptár', 7,"
                    " '2026-12-10', 'pld');"
                    " insert into alvrend (kod, taska, partner, megnevezes) values (61, 'T500', 8, 'Kötészet');"
                    " insert into szallit (kod, taskaszam, tipus, pld, okdb, ok, memo, ceg, cimke, datum) values"
                    " (301, 500, 1, 1000, 0, false, 'régi', 'Vevő Kft', 0, '2026-12-10 08:00'),"
                    " (302, 500, 2, 50, 50, true, 'másik', 'Raktár', 12, '2026-12-11 08:00')"));
        FGui = std::make_unique<TGuiAdatmodul>();
        FRegiGui = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
    }
    void TearDown() override
    {
        GuiAdatmodul = FRegiGui;
        FGui.reset();
    }
    static QString E(const QString& sql) { return Db().QueryValue(sql); }
    static TUjDiszpoForm* Sz(TForm* f) { return static_cast<TUjDiszpoForm*>(f); }
    static void Ir(TForm* f, const char* Mezo, const QVariant& V)
    {
        Sz(f)->udDiszpo->FieldByName(QString::fromLatin1(Mezo))->SetAsVariant(V);
    }
};

// The lock holds while the editor is open: a second client is refused with
// the holder's name; the save keeps the delivery another workstation booked
// meanwhile and writes the edited columns with a history row.
TEST_F(DiszpoSzerkeszto, EditUnderTheLockWritesTheEditedColumnsOnly)
{
    TDialogScript s;
    QString masik;
    s.ExpectForm(QStringLiteral("TUjDiszpoForm"), [&](TForm* f) {
        EXPECT_EQ(Sz(f)->edCeg->EditValue().toString(), L("Vevő Kft"));
        EXPECT_EQ(Sz(f)->udDiszpo->State(), dsEdit);
        masik = TMasikKliens(Db().Name(), 301).Eredmeny();
        Db().Exec(L("update szallit set okdb = okdb + 1000, ok = true where kod = 301"));
        Ir(f, "memo", L("új leírás"));
        Ir(f, "pld", 1200);
        Sz(f)->btnPlusNap->click();
        Sz(f)->btnOk->click();
        return Sz(f)->ModalResult();
    });
    EXPECT_TRUE(DiszpoSzerkesztes(301));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_THAT(masik.toStdString(), HasSubstr("Az adott elem már zárolva van! Felhasználói név: Teszt Elek"));
    EXPECT_EQ(E(L("select concat_ws('|', memo, pld::integer, okdb::integer, ok::text, to_char(datum, 'MM-DD HH24:MI'))"
                  " from szallit where kod = 301")),
              L("új leírás|1200|1000|true|12-11 08:00"));
    EXPECT_EQ(E(L("select count(*) from tervix_history where tablanev = 'szallit' and tablakod = 301")), L("1"));
    EXPECT_EQ(E(L("select count(*) from tvxdb_zarolasok")), L("0")) << "the lock goes with the editor";

    // Cancelled: nothing written, the lock released as well.
    TDialogScript c;
    c.ExpectForm(QStringLiteral("TUjDiszpoForm"), [&](TForm* f) {
        Ir(f, "memo", L("elvetett"));
        Sz(f)->btnMegsem->click();
        return Sz(f)->ModalResult();
    });
    EXPECT_FALSE(DiszpoSzerkesztes(301));
    EXPECT_EQ(E(L("select memo from szallit where kod = 301")), L("új leírás"));
    EXPECT_EQ(E(L("select count(*) from tvxdb_zarolasok")), L("0"));
    EXPECT_FALSE(DiszpoSzerkesztes(0));
}

// Both labels differ from the ordering partner's: the question names both
// and one update stores both; the button then hides.
TEST_F(DiszpoSzerkeszto, LabelsSavedAsThePartnersDefaults)
{
    Db().Exec(L("delete from cimke; insert into cimke (kod, etikett) values (12, 5);"
                " update partner set cimkekod = 3, raklapfo = 1 where code = 7;"
                " update szallit set raklapfo = 4 where kod = 302"));
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TUjDiszpoForm"), [&](TForm* f) {
        EXPECT_FALSE(Sz(f)->btnMentesAlap->isHidden());
        Sz(f)->btnMentesAlap->click();
        EXPECT_TRUE(Sz(f)->btnMentesAlap->isHidden()) << "nothing differs any more";
        return mrCancel;
    });
    s.Expect(L("Valóban beállítja a csomagcímkét és raklapcímkét a megrendelő alapértelmezett címkéjének?"), L("Igen"),
             TDialogScript::Exact);
    EXPECT_FALSE(DiszpoSzerkesztes(302));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select cimkekod || '|' || raklapfo from partner where code = 7")), L("5|4"));
}

// The editor's helpers: the holiday warning on leaving the deadline, the
// city of a postcode, "Előző alapján" from the job bag's last line of the
// type, and the OK checks of installation 331 (a carrier) and of the
// installation-1 family (the article line's number, the pallet label asked).
TEST_F(DiszpoSzerkeszto, HolidayPostcodePreviousLineAndTheInstallationsChecks)
{
    Db().Exec(L("delete from munkaszunetinapok where datum = '2026-12-25';"
                " insert into munkaszunetinapok (datum, jel, megnevezes) values ('2026-12-25', 1, 'Karácsony');"
                " insert into szallit (kod, taskaszam, tipus, pld, koteg, forgatas, alap, raklapsor, verzio, dobozkod,"
                " raklapkod) values (303, 500, 1, 10, 40, 2, 5, 3, 'B', 7, 8), (304, 500, 2, 10, 99, 9, 9, 9, 'X', 9, 9);"
                " delete from taskacikkek; insert into taskacikkek (kod, taska, sorszam, nev, db) values (71, 500, 4,"
                " 'Asztali', 10)"));
    GuiDatamodule::SzabadnapokFrissites();
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TUjDiszpoForm"), [&](TForm* f) {
        auto* e = Sz(f);
        TField* datum = e->udDiszpo->FieldByName(QStringLiteral("datum"));
        datum->SetAsDateTime(QDateTimeToDateTime(QDateTime(QDate(2026, 12, 25), QTime(8, 0))));
        e->HataridoElhagyas();
        datum->SetAsDateTime(QDateTimeToDateTime(QDateTime(QDate(2026, 12, 28), QTime(8, 0))));
        e->HataridoElhagyas();   // a working day: no message
        struct {
            const char *Isz, *Varos;
        } iranyitoszamok[] = {{"7621", "Pécs"}, {"1051", "Budapest"}, {"0000", ""}};
        for (const auto& i : iranyitoszamok) {
            Ir(f, "isz", L(i.Isz));
            e->edIsz->OnExit(e->edIsz);
            EXPECT_EQ(e->udDiszpo->FieldByName(QStringLiteral("varos"))->AsString(), L(i.Varos)) << i.Isz;
        }
        e->btnElozoAlapjan->click();
        QStringList m;
        for (const char* n : {"koteg", "forgatas", "alap", "raklapsor", "verzio", "dobozkod", "raklapkod"})
            m << e->udDiszpo->FieldByName(QString::fromLatin1(n))->AsString();
        EXPECT_EQ(m.join(L("|")), L("40|2|5|3|B|7|8")) << "line 303, the type's last";
        {
            tvxtest::TInstallationScope n{331};
            e->btnOk->click();
            EXPECT_EQ(e->ModalResult(), mrNone);
        }
        tvxtest::TInstallationScope n{1};
        Ir(f, "taskacikk", 71);
        Ir(f, "raklapfo", 0);
        e->btnOk->click();
        EXPECT_EQ(e->ModalResult(), mrNone) << "stays on Nem";
        EXPECT_EQ(e->udDiszpo->FieldByName(QStringLiteral("sor"))->AsString(), L("4"));
        e->btnOk->click();
        return e->ModalResult();
    });
    s.Expect(L("Figyelem! A megadott dátum ünnepnapra esik!"), L("OK"), TDialogScript::Exact);
    s.Expect(L("A fuvar megadása kötelező!"), L("OK"), TDialogScript::Exact);
    s.Expect(L("A raklapcímke nincs megadva. Bezárja az ablakot?"), L("Nem"));
    s.Expect(L("A raklapcímke nincs megadva. Bezárja az ablakot?"), L("Igen"));
    EXPECT_TRUE(DiszpoSzerkesztes(301));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(E(L("select concat_ws('|', coalesce(varos, ''), koteg, sor, to_char(datum, 'MM-DD')) from szallit where"
                  " kod = 301")),
              L("|40|4|12-28"));
}

TEST_F(DiszpoSzerkeszto, SecondEditorIsRefusedAndAMissingLineIsTold)
{
    {
        TMasikKliens masik(Db().Name(), 301);
        ASSERT_EQ(masik.Eredmeny(), QStringLiteral("OK"));
        TDialogScript s;
        s.Expect(L("Az adott elem már zárolva van!"), L("OK"));
        s.Inspect([](const TDialogRequest& r) { EXPECT_THAT(r.Text.toStdString(), HasSubstr("Kovács Béla")); });
        EXPECT_FALSE(DiszpoSzerkesztes(301));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TDialogScript s;
    s.Expect(L("A diszpo nem található!"), L("OK"));
    EXPECT_FALSE(DiszpoSzerkesztes(999));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// A new line through the dialog: the defaults of the mode, the order
// demanded on a subcontractor line with its partner's address, the fill hook; a copy asks about its
// label; a cancelled dialog writes nothing.
TEST_F(DiszpoSzerkeszto, NewLinesThroughTheDialog)
{
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TUjDiszpoForm"), [&](TForm* f) {
        EXPECT_EQ(Sz(f)->udDiszpo->FieldByName(QStringLiteral("ceg"))->AsString(), L("Vevő Kft"));
        Sz(f)->udDiszpo->FieldByName(QStringLiteral("pld"))->SetAsInteger(77);
        Ir(f, "tipus", 3);
        EXPECT_TRUE(Sz(f)->cbRendeles->isEnabled());
        Sz(f)->btnOk->click();
        EXPECT_EQ(Sz(f)->ModalResult(), mrNone) << "kept open without an order";
        Ir(f, "rendkod", 61);
        Sz(f)->btnAlvallalkozonak->click();
        Ir(f, "megjegyzes", L("kötészetbe"));
        Sz(f)->btnOk->click();
        return Sz(f)->ModalResult();
    });
    s.Expect(L("Alvállalkozói szállításnál a rendelés megadása kötelező!"), L("OK"));
    int kod = 0;
    EXPECT_TRUE(DiszpoFelvitel(500, udmUj, kod, 10, 0, 0));
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', tipus, rendkod, megjegyzes, pld::integer, ceg, varos, ki,"
                               " okdb::integer)"
                               " from szallit where kod = %1")
                    .arg(kod)),
              L("3|61|kötészetbe|77|Kötő Bt|Szeged|KI|0"));

    // A copy of a delivered line with a label: open again, the label left behind.
    TDialogScript m;
    m.Expect(L("A címke adatokat is lemásolja?"), L("Nem"));
    m.ExpectForm(QStringLiteral("TUjDiszpoForm"), QStringLiteral("btnOk"));
    int masolat = 0;
    EXPECT_TRUE(DiszpoFelvitel(500, udmMasolat, masolat, 0, 302, 0));
    EXPECT_TRUE(m.Ok()) << m.Report().toStdString();
    EXPECT_EQ(E(QStringLiteral("select concat_ws('|', tipus, ceg, cimke, ok::text, okdb::integer) from szallit where kod"
                               " = %1")
                    .arg(masolat)),
              L("2|Raktár|0|false|0"));

    TDialogScript c;
    c.ExpectForm(QStringLiteral("TUjDiszpoForm"), QStringLiteral("btnMegsem"));
    const QString elotte = E(L("select count(*) from szallit"));
    int nincs = 0;
    EXPECT_FALSE(DiszpoFelvitel(500, udmMinta, nincs, 1, 0, 0));
    EXPECT_EQ(E(L("select count(*) from szallit")), elotte);
    EXPECT_TRUE(c.Ok()) << c.Report().toStdString();
}

}  // namespace

}  // namespace test_ujdiszpoform
