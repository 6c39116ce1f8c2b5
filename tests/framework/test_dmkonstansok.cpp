// The constants data module, the code name routines, the paper and plate
// states and the rights check.

#include "framework/dmkonstansok.h"
#include "framework/papireslemezallapotok.h"
#include "framework/tervixjogok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tvpx_ifaces.h"

#include "framework/tervixcds.h"
#include "framework/tervixmultistringlist.h"
#include "framework/tervixtaskadata.h"
#include "platform/gui/imagelist.h"
#include "framework/tervixquery.h"
#include "framework/tervixszotarcds.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "tests/support/businesssuite.h"
#include "tests/support/raised.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace test_dmkonstansok {

namespace {

using namespace dmKonstansok;

// The installation code for one block.
struct TNyomda {
    // Scope guard for the global installation code. The destructor sets 0, not the earlier value,
    // so guards must not be nested: the end of an inner one would leave the outer block without an
    // installation.
    explicit TNyomda(int kod) { TervixCommonTools::Nyomda.kod = kod; }
    ~TNyomda() { TervixCommonTools::Nyomda.kod = 0; }
};

// Built from the source folder, so the result does not depend on the directory the tests are
// started in.
QString Fixtures()
{
    return tvxtest::SourceDir() + QStringLiteral("/tests/framework/fixtures");
}

// Locate moves the cursor when it finds the row, so after a successful call the fields of that row
// can be read directly.
bool Has(TDataSet* ds, const char* field, const QVariant& v)
{
    return ds->Locate(QString::fromLatin1(field), v);
}

TEST(Konstans, BuiltInListsHoldTheirRows)
{
    // The code has to be set before the module is built, because the constructor raises an error
    // without an installation.
    TNyomda ny(1);
    // Set before the module is built, so that the settlement rows come from the test files, which
    // give 6 of them.
    ForrasMappa = Fixtures();
    TKonstansData k;
    struct TCase {
        const char* Name;
        TDataSet* DS;
        // Written as the full list minus the rows this installation loses: 108 - 8 - 1 leaves 99
        // event types, and 37 - 6 leaves 31 cost kinds.
        int Rows;
    };
    // Installation 1: only the roll-label, SAP, packaging, roll-technology
    // and 488 rows are removed.
    const TCase cases[] = {
        {"esemenytipus", k.esemenytipus, 108 - 8 - 1}, {"KtgTipusok", k.KtgTipusok, 37 - 6},
        {"TekNyomKtgTipusok", k.TekNyomKtgTipusok, 13}, {"Muvelet", k.Muvelet, 5},
        {"Jelentesek", k.Jelentesek, 27},           {"Engedelykateg", k.Engedelykateg, 4},
        {"ISOAllapot", k.ISOAllapot, 6},            {"CRMFeladat", k.CRMFeladat, 5},
        {"SzamalTipusok", k.SzamalTipusok, 4},      {"JogCsoport", k.JogCsoport, 17},
        {"jognevek", k.jognevek, 200 - 1},          {"FajlTipusok", k.FajlTipusok(), 33 - 1},
        {"Urlaptipus", k.Urlaptipus, 2},            {"NAVAdomentes", k.NAVAdomentes, 14},
        {"KalkAnyagTipus", k.KalkAnyagTipus(), 4},  {"EtikettAdatok", k.EtikettAdatok(), 64},
        {"g_telepulesek", k.g_telepulesek, 6},      {"szotar", k.FTervixSzotar->insideDataSet(), 207},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(c.DS->RecordCount(), c.Rows);
    }
    EXPECT_FALSE(Has(k.jognevek, "kod", -99));
    k.Jelentesek->Locate(QStringLiteral("kod"), 2010);
    EXPECT_EQ(k.Jelentesek->FieldByName(QStringLiteral("CsoportNev"))->AsString(), QStringLiteral("Termelés"));
    ASSERT_TRUE(Has(k.esemenytipus, "kod", 1001));
    EXPECT_EQ(k.esemenytipus->FieldByName(QStringLiteral("feltetelsql"))->AsString(),
              QStringLiteral("SELECT kod, nev FROM tervixszotar WHERE szuro = 'stanckateg' order by nev"));
    EXPECT_EQ(k.esemenytipus->FieldByName(QStringLiteral("kateg"))->AsInteger(), 1000);
    // The cursor was left on event 1001 by the check above, so it has to go back to the top to
    // show the sort order.
    k.esemenytipus->First();
    EXPECT_EQ(k.esemenytipus->FieldByName(QStringLiteral("kod"))->AsInteger(), 1);   // sorted by kod
    // Event 20's help is the id20 entry of the help texts.
    ASSERT_TRUE(Has(k.esemenytipus, "kod", 20));
    EXPECT_EQ(k.esemenytipus->FieldByName(QStringLiteral("htmlsugo"))->AsString(),
              k.smslEsemenyHTMLSugo->ByName(QStringLiteral("id20")));
    EXPECT_THAT(k.smslEsemenyHTMLSugo->ByName(QStringLiteral("alap")).toStdString(), ::testing::HasSubstr("{uzenet}"));
    EXPECT_EQ(k.FejekLista->Count(), 10);
    QString scrap;
    // The text is stored as a list of RTF pieces and has to be joined before conversion.
    // Paragraphs come out separated by a carriage return alone.
    TervixTaskaData::RTFToPlainText(k.ssl_rtf_pelmos_tech_selejt.join(QString()), false, scrap);
    EXPECT_THAT(scrap.toStdString(), ::testing::HasSubstr("Műszaki selejt jegyzőkönyv\rTekercs azonosító: {tekercs}"));
    // The folder is a global, so it is emptied for the tests that follow.
    ForrasMappa.clear();
}

TEST(Konstans, InstallationSpecificRemovals)
{
    struct TCase {
        const char* Name;
        int Nyomda;
        bool Tekercs;   // a roll technology is enabled
        // Name of the dataset to look in, used to find it among the module's child objects.
        const char* Table;
        const char* Field;
        QVariant Value;
        // Whether the row must still be there once the module has been built. Most rows of the
        // table come in pairs, one installation that keeps an entry and one that loses it.
        bool Present;
    };
    const TCase cases[] = {
        {"web shop event on installation 1", 1, false, "esemenytipus", "kod", 1121, true},
        {"web shop event elsewhere", 2, false, "esemenytipus", "kod", 1121, false},
        {"roll events on the roll-label family", 5060, false, "esemenytipus", "kod", 1136, true},
        {"roll events elsewhere", 1, false, "esemenytipus", "kod", 1122, false},
        {"SAP event without the interface", 1, false, "esemenytipus", "kod", 1139, false},
        {"cost kind 22 on installation 1", 1, false, "KtgTipusok", "kod", 22, true},
        {"cost kind 22 elsewhere", 5, false, "KtgTipusok", "kod", 22, false},
        {"packaging kinds on a packaging installation", 6078, false, "KtgTipusok", "kod", 31, true},
        {"packaging kinds elsewhere", 1, false, "KtgTipusok", "kod", 32, false},
        {"roll kinds without roll technology", 1, false, "KtgTipusok", "kod", 36, false},
        {"roll kinds with roll technology", 1, true, "KtgTipusok", "kod", 37, true},
        {"roll kinds on 5099", 5099, false, "KtgTipusok", "kod", 36, true},
        {"kinds 34 and 35 on 10488", 10488, false, "KtgTipusok", "kod", 35, true},
        {"kinds 34 and 35 elsewhere", 1, false, "KtgTipusok", "kod", 34, false},
        {"report 2010 on 240", 240, false, "Jelentesek", "kod", 2010, false},
        {"report 2010 on 998", 998, false, "Jelentesek", "kod", 2010, false},
        {"report 2010 elsewhere", 239, false, "Jelentesek", "kod", 2010, true},
        {"right 1872 on 238", 238, false, "jognevek", "kod", 1872, false},
        {"right 1872 elsewhere", 1, false, "jognevek", "kod", 1872, true},
        {"file kind TAG on installation 1", 1, false, "FajlTipusok", "jel", QStringLiteral("TAG"), true},
        {"file kind TAG elsewhere", 7, false, "FajlTipusok", "jel", QStringLiteral("TAG"), false},
        {"file kind ZPRJK on the roll-label family", 431, false, "FajlTipusok", "jel", QStringLiteral("ZPRJK"), true},
        {"file kind ZPRJK elsewhere", 1, false, "FajlTipusok", "jel", QStringLiteral("ZPRJK"), false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TNyomda ny(c.Nyomda);
        // Assigned before the module is built, because the rows are removed while it is being
        // built. Setting it in each pass also stops the one case with roll technology from
        // affecting the next.
        TervixCommonTools::ModulJelzok.VanFlexo = c.Tekercs;
        TKonstansData k;
        // The file kinds are reached through their accessor, the other tables by object name.
        TDataSet* ds = QString::fromLatin1(c.Table) == QLatin1String("FajlTipusok")
                           ? k.FajlTipusok()
                           : k.findChild<TDataSet*>(QString::fromLatin1(c.Table));
        ASSERT_NE(ds, nullptr);
        EXPECT_EQ(Has(ds, c.Field, c.Value), c.Present);
    }
    // The flag outlives the loop, unlike the installation code, which its guard resets.
    TervixCommonTools::ModulJelzok.VanFlexo = false;
}

// No guard is in use here, so the code is the 0 left by the previous guard, and building the
// module must fail with this message instead of giving tables for an unknown installation.
TEST(Konstans, NoInstallationNoModule)
{
    EXPECT_EQ(tvxtest::RaisedMessage([] { TKonstansData k; }),
              QStringLiteral("A nyomda nem azonosítható a konstans táblák felépítésekor!"));
}

TEST(Konstans, SettlementsAndBanksFromTheirTextFiles)
{
    TNyomda ny(5088);
    ForrasMappa = Fixtures();
    TKonstansData k;
    TDataSet* t = k.g_telepulesek;
    // The searches below go by postal code, so the index on that field is selected. The cast is
    // needed because the index name belongs to the client dataset, not to its base class.
    static_cast<TClientDataSet*>(t)->SetIndexName(QStringLiteral("ix_isz"));
    ASSERT_TRUE(t->Locate(QStringLiteral("isz"), 1011));
    EXPECT_EQ(t->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Budapest"));
    EXPECT_EQ(t->FieldByName(QStringLiteral("megye_kod"))->AsInteger(), 1);
    EXPECT_DOUBLE_EQ(t->FieldByName(QStringLiteral("geo_lat"))->AsFloat(), 47.497912);
    ASSERT_TRUE(t->Locate(QStringLiteral("isz"), 7621));
    EXPECT_EQ(t->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Pécs"));   // windows-1250
    ASSERT_TRUE(t->Locate(QStringLiteral("isz"), 8200));
    EXPECT_EQ(t->FieldByName(QStringLiteral("megye_kod"))->AsInteger(), 0);              // malformed county
    // The lookup takes a complete account number as well as a bare bank code such as 12 or 100. An
    // unknown code gives an empty name and no error.
    EXPECT_EQ(k.MNBBankszamToBankNev(QStringLiteral("11773016-11111111")), QStringLiteral("OTP Bank Nyrt."));
    EXPECT_EQ(k.MNBBankszamToBankNev(QStringLiteral("999")), QString());
    EXPECT_EQ(k.MNBBankszamToBankNev(QStringLiteral("12")), QStringLiteral("Rövid kód"));
    EXPECT_EQ(k.MNBBankszamToBankNev(QStringLiteral("100")), QStringLiteral("Magyar Államkincstár"));
    k.EtikettAdatok()->Locate(QStringLiteral("kod"), 56);
    EXPECT_EQ(k.EtikettAdatok()->FieldByName(QStringLiteral("cimke"))->AsString(), QStringLiteral("Tasakszám"));
    ForrasMappa.clear();
}

// The table-costing modes of board parts read as they are spelt (one was
// stored twice encoded).
TEST(Konstans, TheTableCostingModesOfBoardParts)
{
    TNyomda ny(5099);
    TKonstansData k;
    QStringList modok;
    // Asked in code order, so comparing the lists also checks which name belongs to which code.
    for (int kod = 0; kod <= 2; ++kod)
        modok << k.FTervixSzotar->GetSzotarErtek(QStringLiteral("tablakalkmod"), kod);
    EXPECT_EQ(modok, QStringList({QStringLiteral("Rész tábla"), QStringLiteral("Árban teljes tábla"),
                                  QStringLiteral("Teljes tábla")}));
}

// For tests that read or write the stored options. The state handlers and the option table are
// global objects that keep what they have read, so they are released around each test and would
// otherwise answer from the previous one.
class KonstansDb : public tvxtest::BusinessSuite {
public:
    static void TearDownTestSuite()
    {
        // Released before the base class takes the suite down, while the database connection they
        // were used with is still there.
        FreeGlobalAllapotKezelok();
        FreeGlobalOpcioTabla();
        tvxtest::BusinessSuite::TearDownTestSuite();
    }

protected:
    void SetUp() override
    {
        FreeGlobalAllapotKezelok();
        FreeGlobalOpcioTabla();
    }
    // As a member it is constructed before SetUp runs, so the stored parameters are dealt with
    // before the global objects are released and read afresh.
    tvxtest::TTruncateEachTest FEmpty{Db(), {QStringLiteral("tervixparams")}};
};

TEST_F(KonstansDb, PermissionTempTableIsCreatedOnce)
{
    TNyomda ny(1);
    TKonstansData k;
    // The second call must return the same name without trying to create the table again, and the
    // query below shows that the table is there and filled.
    const QString name = k.EngedelyKategTempTablaNev();
    EXPECT_EQ(k.EngedelyKategTempTablaNev(), name);
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select string_agg(nev, ',' order by kod) from %1").arg(name),
                             QString(), v);
    EXPECT_EQ(v.toString(), QStringLiteral("Nincs,Szállítás,Táska,Árajánlat"));
}

TEST_F(KonstansDb, PaperStatesFromAnEmptyOption)
{
    TNyomda ny(1);
    // Built with no stored option, so each state has to show its built-in name, colour and flags.
    // States 7, 8 and 9 are the ones that start inactive.
    TPapirAllapotKezelo p;
    for (int kod : p.AllapotKodok()) {
        SCOPED_TRACE(kod);
        TCustomAllapotObject* o = p.AllapotObjektum(kod);
        EXPECT_EQ(o->Nev(), o->AlapNev());
        EXPECT_EQ(o->Aktiv, kod != 7 && kod != 8 && kod != 9);
        EXPECT_FALSE(o->ErtesitesKell);
        EXPECT_EQ(o->Szin, o->MiNyomdaAlapSzine());
    }
    EXPECT_EQ(p.AllapotObjektum(100)->Szin, 255);
    EXPECT_EQ(p.AllapotObjektum(3)->AlapNev(), QStringLiteral("Megvágva"));
}

TEST_F(KonstansDb, StoredLineChangesStateAndNameOnlyWhereRenamable)
{
    // A stored line reads code=name|active|notify|colour. This one switches state 3 off, turns its
    // notification on and gives it colour 255.
    GlobalOpcioTabla()->WriteText(QStringLiteral("TERVIX.PROG.PAPIRALLAPOTOK"), QStringLiteral("3=Vágva|0|1|255"));
    for (int nyomda : {1, 238}) {
        SCOPED_TRACE(nyomda);
        TNyomda ny(nyomda);
        // Built after the option was written and anew for each installation. Flags and colour are
        // taken over on both, the stored name on 238 alone; installation 1 keeps the built-in one.
        TPapirAllapotKezelo p;
        TCustomAllapotObject* o = p.AllapotObjektum(3);
        EXPECT_FALSE(o->Aktiv);
        EXPECT_TRUE(o->ErtesitesKell);
        EXPECT_EQ(o->Szin, 255);
        EXPECT_EQ(o->Nev(), nyomda == 238 ? QStringLiteral("Vágva") : QStringLiteral("Megvágva"));
    }
    TNyomda ny(1);
    TPapirAllapotKezelo p;
    p.AllapotObjektum(4)->Felhasznaloi_Nev = QStringLiteral("Kötészet|re");
    p.SaveToDB();
    EXPECT_THAT(GlobalOpcioTabla()->ReadText(QStringLiteral("TERVIX.PROG.PAPIRALLAPOTOK"), QString()).toStdString(),
                ::testing::HasSubstr("4=Kötészet,re|1|0|8388736"));
    // An unknown code raises an error that quotes the code, so callers get no null pointer from
    // Find.
    EXPECT_EQ(tvxtest::RaisedMessage([&] { p.Find(55); }), QStringLiteral("Az állapot nem található! (\"55\")"));
}

TEST_F(KonstansDb, SettingsDataSetOrderAndUnchangedSave)
{
    TNyomda ny(1);
    TPapirAllapotKezelo p;
    TAllapotGUIDataSet* ds = nullptr;
    // The dataset is returned through the reference. The last argument gives the codes that come
    // first, here 3 and then 1.
    p.CreateGUIDataSet(nullptr, ds, {QStringLiteral("3"), QStringLiteral("1")});
    // It was created without an owner, so the test has to free it.
    std::unique_ptr<TAllapotGUIDataSet> owner(ds);
    EXPECT_EQ(ds->RecordCount(), 8);
    // State 100 exists in the handler but is not offered for editing.
    EXPECT_FALSE(ds->Locate(QStringLiteral("kod"), 100));
    ds->First();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 3);
    ds->Next();
    EXPECT_EQ(ds->FieldByName(QStringLiteral("kod"))->AsInteger(), 1);
    p.SaveGUIDataSet(ds);
    // Saving unchanged settings must write nothing, so the built-in values stay in force and the
    // parameter table stays empty.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tervixparams")), QStringLiteral("0"));
    ds->Locate(QStringLiteral("kod"), 0);
    ds->Edit();
    // One changed flag is enough for the save to write. State 0 is then stored as 0=Nincs
    // info|0|0|0, its second field being the flag just cleared.
    ds->FieldByName(QStringLiteral("aktiv"))->SetAsBoolean(false);
    ds->Post();
    p.SaveGUIDataSet(ds);
    EXPECT_THAT(GlobalOpcioTabla()->ReadText(QStringLiteral("TERVIX.PROG.PAPIRALLAPOTOK"), QString()).toStdString(),
                ::testing::HasSubstr("0=Nincs info|0|0|0"));
}

TEST_F(KonstansDb, CodeNames)
{
    struct TCase {
        const char* Name;
        int Nyomda;
        // Kept as a function so that the name is looked up inside the loop, after the installation
        // code of the case has been set, and not while the table is being filled.
        std::function<QString()> Call;
        const char* Expected;
    };
    const TCase cases[] = {
        {"TaskaUtanNev 5 on 431", 431, [] { return TaskaUtanNev(5); }, "Kapcsolt"},
        {"TaskaUtanNev 5 on 1", 1, [] { return TaskaUtanNev(5); }, "Grafikai"},
        {"TaskaUtanNev 6 on 10364", 10364, [] { return TaskaUtanNev(6); }, "Sablon"},
        {"TaskaUtanNev 6 on 1", 1, [] { return TaskaUtanNev(6); }, "Sorozat"},
        {"TaskaUtanNev 0", 1, [] { return TaskaUtanNev(0); }, ""},
        {"FordulatNev 1 on 237", 237, [] { return FordulatNev(1); }, "Átford."},
        {"FordulatNev 1 on 238", 238, [] { return FordulatNev(1); }, "SF. Beforg."},
        {"FordulatNev 1 elsewhere", 1, [] { return FordulatNev(1); }, "Beforg."},
        {"FordulatNev 3 elsewhere", 1, [] { return FordulatNev(3); }, ""},
        {"FordulatNev 3 on 240", 240, [] { return FordulatNev(3); }, "Buktatva"},
        {"MennyisegiEgysegNev 1 on 439", 439, [] { return MennyisegiEgysegNev(1); }, "db"},
        {"MennyisegiEgysegNev 1 elsewhere", 1, [] { return MennyisegiEgysegNev(1); }, "pld"},
        {"BekeszitesAllapotNev -1", 1, [] { return BekeszitesAllapotNev(-1); }, ""},
        {"BekeszitesAllapotNev 1", 1, [] { return BekeszitesAllapotNev(1); }, "Elrakva"},
        {"RendelesAllapotNev -1", 1, [] { return RendelesAllapotNev(-1); }, "Lefoglalva"},
        {"FSCMunkaSzoveg empty", 1, [] { return FSCMunkaSzoveg(QString()); }, "FSC munka!"},
        {"FSCMunkaSzoveg pefc", 1, [] { return FSCMunkaSzoveg(QStringLiteral("pefc 100%")); }, "pefc 100% munka!"},
        {"FSCMunkaSzoveg mix", 1, [] { return FSCMunkaSzoveg(QStringLiteral("Mix")); }, "FSC - Mix munka!"},
        {"LemezAllapotNev unknown", 1, [] { return LemezAllapotNev(77); }, ""},
        {"LemezAllapotNev 3 on 439", 439, [] { return LemezAllapotNev(3); }, "Klisé ellenőrizve"},
        {"LemezAllapotNev 3 on 5088", 5088, [] { return LemezAllapotNev(3); }, "Forma kész"},
        {"PapirAllapotNev 2", 1, [] { return PapirAllapotNev(2); }, "Kiadva"},
        {"TaskaAllapotNev without list", 1, [] { return TaskaAllapotNev(3); }, "????"},
        {"DiszpoTipusNev 7", 1, [] { return DiszpoTipusNev(7); }, "--"},
        {"EngedelyNev 3", 1, [] { return EngedelyNev(3); }, "Ajánlat"},
        {"KotesElemNev 12", 1, [] { return KotesElemNev(12); }, "KK Lemez + egyenes hát"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TNyomda ny(c.Nyomda);
        // The handlers keep the names of the installation they were created for. Without releasing
        // them, plate state 3 would still read as on 439 when asked on 5088.
        FreeGlobalAllapotKezelok();
        EXPECT_EQ(c.Call(), QString::fromUtf8(c.Expected));
    }
    // An unknown state has no colour and gives -1, which differs from the real colours in use
    // here, such as 65535 for state 2.
    EXPECT_EQ(PapirAllapotSzin(77), -1);
    EXPECT_EQ(PapirAllapotSzin(2), 65535);

    TNyomda ny(1);
    TKonstansData k;
    // These names are looked up through the global module pointer. It points to a local object
    // here, so it has to be cleared before k goes out of scope.
    KonstansData = &k;
    EXPECT_EQ(AlvrendAllapotNev(30), QStringLiteral("Beérkezett"));
    EXPECT_EQ(IsoAllapotNev(999), QStringLiteral("N/A"));
    KonstansData = nullptr;
    // Without a module the routine falls back to the same text as for an unknown code, and does
    // not touch the null pointer.
    EXPECT_EQ(IsoAllapotNev(10), QStringLiteral("N/A"));
}

TEST(Konstans, FixedLists)
{
    // Created without an owner, so the caller frees it. It comes back standing on its first row,
    // the cash payment.
    std::unique_ptr<TTervixClientDataSet> f(FizetesiModokDataSet(nullptr));
    EXPECT_EQ(f->RecordCount(), 8);
    EXPECT_EQ(f->FieldByName(QStringLiteral("NAVnev"))->AsString(), QStringLiteral("CASH"));
    // The code is searched for as text, unlike the numeric codes of the other tables.
    ASSERT_TRUE(f->Locate(QStringLiteral("kod"), QStringLiteral("8")));
    EXPECT_EQ(f->FieldByName(QStringLiteral("NAVnev"))->AsString(), QStringLiteral("VOUCHER"));
    TTervixClientDataSet o;
    // This one fills a dataset supplied by the caller, so nothing has to be freed.
    OrszagTipusDataSet(&o);
    EXPECT_EQ(o.RecordCount(), 4);
    EXPECT_EQ(o.FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("belföldi"));
    // The two checks draw the line from both sides: type 2 is foreign and therefore not domestic
    // or EU, type 1 is domestic or EU, and type 3 does not count as foreign.
    EXPECT_TRUE(KulfoldiOrszagTipus(2));
    EXPECT_FALSE(KulfoldiOrszagTipus(3));
    EXPECT_TRUE(BelfoldiVagyEUOrszagTipus(1));
    EXPECT_FALSE(BelfoldiVagyEUOrszagTipus(2));
}

TEST(Konstans, RegisteredInterfaceKeepsItsEvent)
{
    int calls = 0;
    TVPX_IFACES::Regisztral(QStringLiteral("TVIF_KVSAP"), [&calls] { ++calls; return true; });
    // Names are compared without regard to case, so this is a second registration of the same
    // interface. Had it replaced the first, the answer would be false and event 1139 would
    // disappear.
    TVPX_IFACES::Regisztral(QStringLiteral("tvif_kvsap"), [] { return false; });   // already there: ignored
    {
        TNyomda ny(1);
        TKonstansData k;
        EXPECT_TRUE(Has(k.esemenytipus, "kod", 1139));
        // A second module has to get its answer from the cache, which the call counter checks
        // below.
        TKonstansData again;
        EXPECT_TRUE(Has(again.esemenytipus, "kod", 1139));
    }
    EXPECT_EQ(calls, 1);   // the answer is cached
    // The second argument asks for a fresh answer, so the registered function runs again and the
    // counter goes from 1 to 2.
    EXPECT_TRUE(TVPX_IFACES::Aktiv(QStringLiteral("TVIF_KVSAP"), true));
    EXPECT_EQ(calls, 2);
    TVPX_IFACES::Torol(QStringLiteral("TVIF_KVSAP"));
    EXPECT_EQ(TVPX_IFACES::IndexOf(QStringLiteral("TVIF_KVSAP")), -1);
    // With the entry removed, the answer cached earlier must not survive it.
    EXPECT_FALSE(TVPX_IFACES::KVSAPAktiv());
    // Throws an int, which a handler for std::exception would not catch. The interface must then
    // count as inactive and nothing may reach the caller.
    TVPX_IFACES::Regisztral(QStringLiteral("HIBAS"), [] () -> bool { throw 1; });
    EXPECT_FALSE(TVPX_IFACES::Aktiv(QStringLiteral("HIBAS")));
    // The registry is global, so the failing entry is removed again.
    TVPX_IFACES::Torol(QStringLiteral("HIBAS"));
}

TEST(Jogok, Check)
{
    struct TCase {
        const char* Name;
        // Replaces the user's rights for the case. Right 999 also covers 0 and negative codes such
        // as -1000, but it has to be granted itself: with an empty list even asking for 999 gives
        // false.
        QList<int> Granted;
        int Asked;
        bool Expected;
    };
    const TCase cases[] = {
        {"granted", {6, 18}, 6, true},   {"not granted", {6, 18}, 17, false},
        {"999 covers negative", {999}, -1000, true}, {"999 covers 0", {999}, 0, true},
        {"empty grants nothing", {}, 999, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TervixJogok::FelhasznaloJogai() = c.Granted;
        EXPECT_EQ(TervixJogok::VanJogosultsag(c.Asked), c.Expected);
    }
    // The list is global, and the rights of the last case should not carry over into other tests.
    TervixJogok::FelhasznaloJogai().clear();
}

}  // namespace

}  // namespace test_dmkonstansok
