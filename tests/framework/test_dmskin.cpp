// The skin data module: options from locals.ini, applying a skin, the user
// skin file, styles by name and colour, the job-bag status icons.
#include "testforms.h"

#include "framework/dmskin.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/inifile.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/skins.h"
#include "platform/gui/styles.h"
#include "tests/support/businesssuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPainter>

namespace test_dmskin {

namespace {

// The returned object is the one the skin options are loaded from, so a value written through it
// takes effect only after the next forced LoadSkinOptions.
TIniFile* Ini()
{
    return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
}

class SkinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Options are cached across tests, so erasing the section is not enough: without the
        // forced reload a test would still see the values of the one before it.
        Ini()->EraseSection("DevEx");
        dmSkin::LoadSkinOptions(true);
    }
    void TearDown() override
    {
        Ini()->EraseSection("DevEx");
        dmSkin::LoadSkinOptions(true);
    }
    // Replaces the whole section, so a key that is not listed falls back to its default instead of
    // keeping an earlier value. It only loads the options; a test that needs them applied calls
    // SetActualSkin or SetGlobalSkin afterwards.
    static void Options(std::initializer_list<std::pair<const char*, QString>> values)
    {
        Ini()->EraseSection("DevEx");
        for (const auto& [k, v] : values)
            Ini()->WriteString("DevEx", QString::fromLatin1(k), v);
        dmSkin::LoadSkinOptions(true);
    }
};

TEST_F(SkinTest, OptionsAreReadOnceWithTheirRules)
{
    // skinTipus and internalSkin hold the values expected after the range rules have run, not
    // those written to the ini.
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, QString>> ini;
        int skinTipus;
        int internalSkin;
    };
    // Each value is corrected on its own: SkinTipus 5 becomes 0, while InternalSkin 7 becomes 0
    // and leaves SkinTipus at 1. With no keys at all the kind is 2.
    const Case cases[] = {
        {"defaults", {}, 2, 0},
        {"named skin without a name", {{"SkinTipus", "2"}, {"OuterSkinName", ""}}, 0, 0},
        {"skin kind out of range", {{"SkinTipus", "5"}}, 0, 0},
        {"built-in look out of range", {{"SkinTipus", "1"}, {"InternalSkin", "7"}}, 1, 0},
        {"built-in Office look", {{"SkinTipus", "1"}, {"InternalSkin", "3"}}, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options(c.ini);
        TTervixDevExSkinOpcioRec o;
        dmSkin::GetSkinOptions(o);
        EXPECT_EQ(o.SkinTipus, c.skinTipus);
        EXPECT_EQ(o.InternalSkin, c.internalSkin);
    }
    // Cached until forced.
    Ini()->WriteString("DevEx", "FontSize", "4");
    TTervixDevExSkinOpcioRec o;
    dmSkin::GetSkinOptions(o);
    // The last load in the loop had no FontSize key, so the cache holds the default -1 although
    // the ini already says 4.
    EXPECT_EQ(o.FontSize, -1);
    dmSkin::LoadSkinOptions(true);
    dmSkin::GetSkinOptions(o);
    EXPECT_EQ(o.FontSize, 4);
}

TEST_F(SkinTest, SetActualSkinAppliesTheUsersChoice)
{
    TSkinData* d = dmSkin::GlobalSkinData();
    TTervixDevexSkinComponentsRec rec;
    ASSERT_TRUE(dmSkin::GetSkinComponents(rec));
    // These compare pointers: the record hands out the data module's own objects, not copies of
    // them.
    EXPECT_EQ(rec.cdxAlapSkin, d->AlapSkin);
    EXPECT_EQ(rec.cdxButtonImageList, d->BtnImageList);
    EXPECT_EQ(rec.CompName, "SkinData");

    Options({{"SkinTipus", "2"}, {"OuterSkinName", "MetropolisDark"}});
    ASSERT_TRUE(dmSkin::SetActualSkin(false));
    EXPECT_EQ(d->dxPSEngineController1->PreviewDialogStyle, "Ribbon2010");
    EXPECT_EQ(d->AlapSkin->SkinName(), "MetropolisDark");
    EXPECT_FALSE(d->AlapSkin->NativeStyle());
    // Applying a skin also changes the palette of the whole application, not just the module's
    // look-and-feel objects.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              skins::SkinPalette("MetropolisDark").color(QPalette::Window));

    Options({{"SkinTipus", "1"}, {"InternalSkin", "3"}});
    ASSERT_TRUE(dmSkin::SetActualSkin(false));
    EXPECT_EQ(d->AlapSkin->SkinName(), "");
    // InternalSkin 3 must arrive as lfOffice11 in both controllers, or parts of the program would
    // be drawn in different looks.
    EXPECT_EQ(d->AlapSkin->Kind(), lfOffice11);
    EXPECT_EQ(d->dxSkinController1->Kind(), lfOffice11);

    // The argument overrides the ini, which still asks for the built-in look 3 here.
    ASSERT_TRUE(dmSkin::SetActualSkin(true));   // forced native
    EXPECT_TRUE(d->AlapSkin->NativeStyle());
    EXPECT_TRUE(d->dxSkinController1->NativeStyle());
}

TEST_F(SkinTest, AnUnknownSkinComesFromTheSkinFileCopiedForTheUser)
{
    QString special, allApp, userApp;
    TervixLocalAppStore::GetLocalAppPaths(tsifp_AllUsersApplication, special, allApp);
    TervixLocalAppStore::GetLocalAppPaths(tsifp_LocalApplication, special, userApp);
    // A user copy left by an earlier run would let LoadUserSkin succeed below. The result is
    // ignored because the file may well not exist.
    QFile::remove(userApp + "/DevEx/AllSkins.skinres");
    Options({{"SkinTipus", "2"}, {"OuterSkinName", "Sotetkek"}});
    EXPECT_FALSE(dmSkin::LoadUserSkin());   // no file anywhere
    // A skin that cannot be found is not a failure of SetActualSkin: it still returns true.
    ASSERT_TRUE(dmSkin::SetActualSkin(false));
    EXPECT_EQ(dmSkin::GlobalSkinData()->AlapSkin->SkinName(), "");

    ASSERT_TRUE(QDir().mkpath(allApp + "/DevEx"));
    QFile f(allApp + "/DevEx/AllSkins.skinres");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Sotetkek]\r\nWindow=#102040\r\nWindowText=#f0f0f0\r\n");
    // Closing flushes the text to disk before the module copies and reads the file.
    f.close();
    // The name is not a registered skin, so this call copies the all-users file into the user's
    // folder and loads the section from there. The result is registered under the fixed name
    // UserSkin, not under Sotetkek.
    ASSERT_TRUE(dmSkin::SetActualSkin(false));
    EXPECT_TRUE(QFile::exists(userApp + "/DevEx/AllSkins.skinres"));
    EXPECT_EQ(dmSkin::GlobalSkinData()->AlapSkin->SkinName(), "UserSkin");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x10, 0x20, 0x40));
    EXPECT_TRUE(dmSkin::LoadUserSkin());   // already loaded

    Options({{"SkinTipus", "2"}, {"OuterSkinName", "LondonLiquidSky"}});
    // False does not mean an error here, in contrast to the missing file above.
    EXPECT_FALSE(dmSkin::LoadUserSkin());   // a registered skin needs no file
    QStringList names;
    EXPECT_TRUE(dmSkin::GetAvailableSkinNames(names));
    EXPECT_TRUE(names.contains("LondonLiquidSky"));
    EXPECT_TRUE(dmSkin::IsSkinAvailable("londonliquidsky"));
    EXPECT_FALSE(dmSkin::IsSkinAvailable("Nincs ilyen"));
}

TEST_F(SkinTest, StylesByNameAndByColour)
{
    TSkinData* d = dmSkin::GlobalSkinData();
    // Names are matched without regard to case, and an unknown name gives null, so callers must
    // check the result.
    TStyle* s = d->GetStyleByName("STYLEKISKITTY");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Color, QColor(255, 223, 225));
    EXPECT_EQ(d->GetStyleByName("styleKekBold")->TextColor, QColor(255, 128, 128));
    EXPECT_TRUE(d->GetStyleByName("styleKekBold")->FontStyles & fsBold);
    EXPECT_EQ(d->GetStyleByName("nincs"), nullptr);
    EXPECT_EQ(d->GetStyleByColor(QColor(255, 255, 128)), d->GetStyleByName("styleSarga"));

    const int count = d->Styleok->Count();
    // An unknown colour adds a nameless style to the collection. Asking for the same colour again
    // must return that style, otherwise the collection would grow with each request.
    TStyle* fresh = d->GetStyleByColor(QColor(1, 2, 3));
    EXPECT_EQ(d->Styleok->Count(), count + 1);
    EXPECT_EQ(fresh->Name(), "");
    EXPECT_EQ(d->GetStyleByColor(QColor(1, 2, 3)), fresh);
    EXPECT_EQ(d->Styleok->Count(), count + 1);

    Options({{"FontSize", "2"}});
    d->SetGlobalSkin();
    // The FontSize option reaches only styles that carry a font: with the value 2 styleBoldFont
    // ends at 10, while styleSarga stays at 0.
    EXPECT_EQ(d->GetStyleByName("styleBoldFont")->FontSize, 10);
    EXPECT_EQ(d->GetStyleByName("styleSarga")->FontSize, 0);   // no font of its own

    d->cxDefaultEditStyleController1->SetTextColor(QColor(0, 0, 200));
    EXPECT_EQ(d->cxDefaultEditStyleController1->DisabledTextColor, QColor(0, 0, 200));
}

TEST_F(SkinTest, JobBagStatusIconsByPriority)
{
    TSkinData* d = dmSkin::GlobalSkinData();
    auto draw = [&](bool terv, bool problema, bool storno) {
        // A new QImage has undefined pixels, so both helpers fill it with white before drawing;
        // otherwise equal icons could compare as different.
        QImage img(20, 20, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        d->DrawTaskaStatuszIkon(p, 2, 1, terv, problema, storno);
        return img;
    };
    auto icon = [&](int index) {
        QImage img(20, 20, QImage::Format_ARGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        // The icon lands one pixel right of and below the position given to DrawTaskaStatuszIkon:
        // 2, 1 there corresponds to 3, 2 here.
        d->BtnImageList->Draw(p, 3, 2, index);
        return img;
    };
    // Storno wins over problema, and problema over terv. Flags are dropped one at a time to show
    // each step of that order.
    EXPECT_EQ(draw(true, true, true), icon(TSkinData::imgTaskaStorno));
    EXPECT_EQ(draw(true, true, false), icon(TSkinData::imgTaskaProblema));
    EXPECT_EQ(draw(true, false, false), icon(TSkinData::imgTaskaTerv));
    QImage blank(20, 20, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    EXPECT_EQ(draw(false, false, false), blank);
    // Were these two pictures alike, the priority checks above could pass with the wrong icon.
    EXPECT_NE(icon(TSkinData::imgTaskaStorno), icon(TSkinData::imgTaskaProblema));
}

// The flexo pictures are those the option table names; before the login
// (no database) they keep their own order.
class SkinOptionTable : public tvxtest::BusinessSuite {
protected:
    tvxtest::TTruncateEachTest FEmpty{Db(), {QStringLiteral("tervixparams")}};
    // The destructor body runs before FEmpty and the base class are destroyed, so the cached
    // option table goes first.
    ~SkinOptionTable() override { FreeGlobalOpcioTabla(); }
};

TEST_F(SkinOptionTable, FlexoPicturesFollowTheOptionTable)
{
    TSkinData* d = dmSkin::GlobalSkinData();
    // If pictures 11 and 2 were the same, the replacement checked below could not be told from no
    // change.
    ASSERT_NE(d->FlexoLargeSablon->Image(11).toImage(), d->FlexoLargeSablon->Image(2).toImage());
    FreeGlobalOpcioTabla();
    // Slot 2 takes template 11 and slot 5 takes template 0, so 0 is a real picture index and not a
    // sign for unset. Slot 3 has no row and keeps template 3. The differing case of the two names
    // must not matter.
    Db().Exec(QStringLiteral("insert into tervixparams (opcionev, ertek) values ('FLEXOKEP2', '11'), ('flexokep5', '0')"));
    d->SetFlexoKepek();
    ASSERT_EQ(d->FlexoLarge->Count(), 8);
    EXPECT_EQ(d->FlexoLarge->Image(2).toImage(), d->FlexoLargeSablon->Image(11).toImage());
    EXPECT_EQ(d->FlexoSmall->Image(2).toImage(), d->FlexoSmallSablon->Image(11).toImage());
    EXPECT_EQ(d->FlexoLarge->Image(5).toImage(), d->FlexoLargeSablon->Image(0).toImage());
    EXPECT_EQ(d->FlexoSmall->Image(3).toImage(), d->FlexoSmallSablon->Image(3).toImage());

    // Both the cached table and the connection have to go, or SetFlexoKepek could still find the
    // value 11 for slot 2.
    FreeGlobalOpcioTabla();
    UseGlobalConnection(nullptr);
    d->SetFlexoKepek();
    EXPECT_EQ(d->FlexoLarge->Image(2).toImage(), d->FlexoLargeSablon->Image(2).toImage());
    EXPECT_EQ(d->FlexoSmall->Image(5).toImage(), d->FlexoSmallSablon->Image(5).toImage());
}

TEST_F(SkinTest, AutoSizeCheckBoxFitsTheCaption)
{
    QCheckBox shortBox(QStringLiteral("Igen")), longBox(QStringLiteral("Minden tétel kijelölése egyszerre"));
    dmSkin::AutoSizeCheckBox(&shortBox);
    dmSkin::AutoSizeCheckBox(&longBox);
    // The first check rules out one fixed width for all boxes, the second a width that cuts off
    // the caption.
    EXPECT_GT(longBox.width(), shortBox.width());
    EXPECT_GE(longBox.width(), longBox.fontMetrics().horizontalAdvance(longBox.text()) + 8);
}

}  // namespace

}  // namespace test_dmskin
