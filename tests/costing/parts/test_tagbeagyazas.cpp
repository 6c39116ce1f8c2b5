// Embedded part editors: the common steps of the creator on a small editor
// of the fixture, the host's records, and the defaults of new parts per
// technology code written on the test server.
#include "costing/parts/tagbeagyazas.h"
#include "costing/parts/technologiaregisztracio.h"

#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/gui/forms.h"
#include "platform/gui/layoutcontrol.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QGuiApplication>
#include <QPointer>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace test_tagbeagyazas {

namespace {

using TagBeagyazas::TElem;

// An editor that records what the creator does to it.
class TPeldaSzerkeszto : public TForm, public TagBeagyazas::TBeagyazhato {
public:
    // Layout exists from construction on, so KezeloKitoltes has a real control to hand over and
    // the test can compare the pointer in the record with it.
    TPeldaSzerkeszto() : Layout(new TLayoutControl(this)) {}
    TForm* Form() override { return this; }
    // Lepesek keeps the calls in order with their arguments. The tests compare the whole list, so
    // an extra, missing or swapped step fails.
    void SetFormTechKod(int Kod) override { Lepesek << QStringLiteral("FormTechKod %1").arg(Kod); }
    void InitTagform() override
    {
        // The step is logged before the throw, so a failing editor still shows that it got this
        // far.
        Lepesek << QStringLiteral("InitTagform");
        if (InitHiba)
            throw Exception(QStringLiteral("init"));
    }
    // An element the creator never touches has no entry, so comparing the whole map also proves
    // that nothing else was switched.
    void SetElemLathato(TElem Elem, bool L) override { Lathato[Elem] = L; }
    void SetTagElmentveEvent(std::function<void(QObject*)> E) override { Elmentve = std::move(E); }
    void SetMunkaDataSet(TDataSet* M) override { Munka = M; }
    void CreateKtgLista(int Techkod) override { Lepesek << QStringLiteral("CreateKtgLista %1").arg(Techkod); }
    // The callbacks capture this editor, so the record's functions may be called only while the
    // editor lives.
    void KezeloKitoltes(TTagTechFormKezelo& K) override
    {
        K.LayoutControll = Layout;
        K.SetLezart = [this](bool l) { Lezart = l; };
        K.tagBetoltes = [this](int t) { Betoltott = t; };
        K.MentesBtnClick = [this](QObject*) { Mentve = true; };
        // Deliberately not empty: the common-steps test expects BeforeSzamolas to be empty in the
        // host's record, which shows that the creator does not pass this one on.
        K.BeforeSzamolas = [](QObject*) {};
    }

    TLayoutControl* Layout;
    QStringList Lepesek;
    std::map<TElem, bool> Lathato;
    std::function<void(QObject*)> Elmentve;
    TDataSet* Munka = nullptr;
    bool Lezart = false, Mentve = false, InitHiba = false;
    int Betoltott = 0;
};

class TagBeagyazasTest : public ::testing::Test {
protected:
    // The registered factories capture the fixture and, in one test, locals of the test body,
    // while the registrations outlast both. They must be gone before the next test.
    void TearDown() override { TagBeagyazas::ClearRegistrations(); }
    // Registers the fixture editor for the code; the last one made is Utolso.
    void Regisztral(int Kod, bool InitHiba = false)
    {
        // The factory runs later, inside Letrehozas, when the parameters of Regisztral no longer
        // exist, hence InitHiba is captured by value.
        TagBeagyazas::RegisterSzerkeszto(Kod, [this, InitHiba]() -> TagBeagyazas::TBeagyazhato* {
            auto* sz = new TPeldaSzerkeszto;
            // Set before the editor is handed out, because the creator may call InitTagform at
            // once.
            sz->InitHiba = InitHiba;
            Utolso = sz;
            return sz;
        });
    }
    // Turns null by itself when the editor is deleted, so a null here means that no editor is
    // alive.
    QPointer<TPeldaSzerkeszto> Utolso;
};

TEST_F(TagBeagyazasTest, TheCommonStepsTrimTheEditorAndFillTheRecord)
{
    struct Case {
        int kod;
        QStringList lepesek;
        std::map<TElem, bool> lathato;
    };
    const std::map<TElem, bool> ives{{TElem::OkGomb, false},           {TElem::MegsemGomb, false},
                                     {TElem::MeretCsoport, false},     {TElem::TermekszamCsoport, false},
                                     {TElem::Mennyiseg, true},         {TElem::VerzioPldCsoport, true},
                                     {TElem::VerzioCim, true}};
    // Code 51 gets neither FormTechKod nor InitTagform, and only three elements are set. The cost
    // list is asked for with -1 in all three cases, not with the technology code.
    const Case cases[] = {
        {1, {"FormTechKod 1", "InitTagform", "CreateKtgLista -1"}, ives},
        {15, {"FormTechKod 15", "InitTagform", "CreateKtgLista -1"}, ives},
        {51, {"CreateKtgLista -1"}, {{TElem::OkGomb, false}, {TElem::MegsemGomb, false}, {TElem::VerzioCim, true}}},
    };
    // Never opened or filled: only its address matters, to check that the editor receives the
    // host's own data set.
    TClientDataSet munka;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        Regisztral(c.kod);
        int mentesek = 0;
        TTagTechFormKezelo k;
        ASSERT_TRUE(TagBeagyazas::Letrehozas(c.kod, k, &munka, false, [&](QObject*) { ++mentesek; }, nullptr));
        // The previous round deleted its editor, so a set pointer proves that the factory ran
        // again for this code.
        ASSERT_TRUE(Utolso);
        EXPECT_EQ(Utolso->Lepesek, c.lepesek);
        EXPECT_EQ(Utolso->Lathato, c.lathato);
        EXPECT_EQ(Utolso->Munka, &munka);
        ASSERT_TRUE(Utolso->Elmentve);
        Utolso->Elmentve(nullptr);
        EXPECT_EQ(mentesek, 1) << "the saved event reaches the host";

        EXPECT_EQ(k.Techkod, c.kod);
        EXPECT_EQ(k.LayoutControll, Utolso->Layout);
        // Calling through the host's record and reading the editor's fields shows that the
        // callbacks were carried over and still point at this editor.
        k.SetLezart(true);
        k.tagBetoltes(77);
        k.MentesBtnClick(nullptr);
        EXPECT_TRUE(Utolso->Lezart);
        EXPECT_EQ(Utolso->Betoltott, 77);
        EXPECT_TRUE(Utolso->Mentve);
        EXPECT_FALSE(k.BeforeSzamolas) << "left empty by these creators";
        EXPECT_FALSE(k.AfterSzamolas);
        // No owner was given to Letrehozas, so the test frees the editor itself, after the last
        // use of the record's callbacks.
        delete Utolso.data();
    }
}

TEST_F(TagBeagyazasTest, TheHideTitleFlagHidesTheVersionTitle)
{
    Regisztral(15);
    TTagTechFormKezelo k;
    ASSERT_TRUE(TagBeagyazas::Letrehozas(15, k, nullptr, true, nullptr, nullptr));
    // With at(), an element that was never set throws instead of passing as false. The same code
    // shows the title when the flag is false.
    EXPECT_FALSE(Utolso->Lathato.at(TElem::VerzioCim));
    EXPECT_EQ(Utolso->Lepesek.value(0), QStringLiteral("FormTechKod 15")) << "the box captions' set-up";
    delete Utolso.data();
}

TEST_F(TagBeagyazasTest, CodesWithoutAnEditorOrBuilderEmbedNothing)
{
    TTagTechFormKezelo k;
    // A mark that no creator would write, so any touch of Techkod on the failing paths shows.
    k.Techkod = 99;
    // Nothing is registered at this point, so even 1 and 51, which embed an editor in the test
    // above, must return false.
    for (int kod : {1, 40, 51, 20, 0}) {
        SCOPED_TRACE(kod);
        EXPECT_FALSE(TagBeagyazas::Letrehozas(kod, k, nullptr, false, nullptr, nullptr));
        EXPECT_EQ(k.Techkod, 99) << "the record is untouched";
    }
    Regisztral(20);
    EXPECT_FALSE(TagBeagyazas::Letrehozas(20, k, nullptr, false, nullptr, nullptr)) << "20 is not embedded";
    // Still null, so the factory registered for 20 was not even called.
    EXPECT_FALSE(Utolso);
}

TEST_F(TagBeagyazasTest, FlexoCodesGoToTheirPageBuilders)
{
    for (int kod : {40, 42, 43, 45, 46}) {
        SCOPED_TRACE(kod);
        const TagBeagyazas::TLeiras* l = TagBeagyazas::Leiras(kod);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Szerkeszto, QStringLiteral("TFlexoTagForm"));
        EXPECT_FALSE(l->KtgFa.has_value()) << "the flexo editor's own cost tree";
    }
    EXPECT_EQ(TagBeagyazas::Leiras(42)->LapEpito, QStringLiteral("FlexoTag.DigitTekercsLapLetrehozas"));
    EXPECT_EQ(TagBeagyazas::Leiras(46)->LapEpito, QStringLiteral("FlexoTag.KonfekcioLapLetrehozas"));
    int hivott = 0;
    bool cimRejtve = false;
    // The builder receives the hide-title flag as its third argument and fills the record itself;
    // Letrehozas is expected to find it by the code alone.
    TagBeagyazas::RegisterLapEpito(43, [&](TTagTechFormKezelo& k, TDataSet*, bool c, auto, QObject*) {
        ++hivott;
        cimRejtve = c;
        k.Techkod = 43;
    });
    TTagTechFormKezelo k;
    EXPECT_TRUE(TagBeagyazas::Letrehozas(43, k, nullptr, true, nullptr, nullptr));
    EXPECT_EQ(hivott, 1);
    EXPECT_TRUE(cimRejtve);
    EXPECT_EQ(k.Techkod, 43);
}

TEST_F(TagBeagyazasTest, TheCursorComesBackWhenTheEditorFails)
{
    Regisztral(1, true);
    TTagTechFormKezelo k;
    EXPECT_THROW(TagBeagyazas::Letrehozas(1, k, nullptr, false, nullptr, nullptr), Exception);
    // A null override cursor means that every cursor set during creation was taken back, although
    // InitTagform threw.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(k.Techkod, 0);
    // Deleting a null pointer does nothing, so this line holds whether or not the editor outlived
    // the exception.
    delete Utolso.data();
}

TEST_F(TagBeagyazasTest, TheHostFindsItsRecordByCode)
{
    TTagTechFormKezelok kezelok(2);
    kezelok[0].Techkod = 1;
    kezelok[1].Techkod = 51;
    // The address is compared, so a copy of the matching record would not do.
    EXPECT_EQ(TagBeagyazas::Kezelo(kezelok, 51), &kezelok[1]);
    EXPECT_EQ(TagBeagyazas::Kezelo(kezelok, 15), nullptr);
}

class UjTagAlapTest : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{300};
    tvxtest::TTruncateEachTest FUres{Db(), {"munka"}};
    // A new part of the code as the hosts create it, posted; its stored
    // columns as text.
    static QString UjTag(int Techkod, const QString& Oszlopok)
    {
        // The condition is there to fetch the table's columns without existing parts; the new row
        // is then appended to that result.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select * from tag where kod=-1"),
                                                          true, QStringLiteral("kod"), QStringLiteral("tag_kod_seq")));
        q->SetUpdatingTable(QStringLiteral("tag"));
        q->Open();
        q->Append();
        q->FieldByName(QStringLiteral("munka"))->SetAsInteger(1);
        q->FieldByName(QStringLiteral("techkod"))->SetAsInteger(Techkod);
        // Machine 5 is set before UjTagAlap, so a default that replaces the machine shows in the
        // result: code 46 does, the other codes keep 5.
        q->FieldByName(QStringLiteral("gep"))->SetAsInteger(5);
        TagBeagyazas::UjTagAlap(Techkod, q.get(), 0);
        q->Post();
        // The column list is filled in first and the key second, so Oszlopok must not contain a
        // percent marker of its own, or the key would land there. The key is read after Post.
        return Db().QueryValue(QStringLiteral("select concat_ws('|', %1) from tag where kod=%2")
                                   .arg(Oszlopok)
                                   .arg(q->FieldByName(QStringLiteral("kod"))->AsInteger()));
    }
};

TEST_F(UjTagAlapTest, DefaultsPerTechnologyCode)
{
    Db().Exec("insert into munka (kod) values (1)");
    // concat_ws leaves out null values together with their separator, which would shift all later
    // columns. The coalesce calls keep the sixteen positions fixed.
    const QString oszlopok = QStringLiteral(
        "techkod, gep, oldal, maxoldal, vagas, volumen, futo, coalesce(fotojel, '~'), coalesce(papirnev, '~'), papirx, papiry, vagotty, nobeig, "
        "merety, rendelesme, coalesce(tag_kiszertipus, -9)");
    // The row's own defaults: oldal 0, maxoldal 0, vagas 1, rendelesme 1;
    // null texts and kiszertipus show as "~" and -9.
    struct Case { int kod; int nyomda; const char* vart; };
    // Code 20 keeps the row's own defaults. For 45, oldal becomes 2, maxoldal 1, merety 1000 and
    // rendelesme 0. Code 46 appears twice because installation 5099 also sets tag_kiszertipus to
    // 1, while 300 leaves it null.
    const Case cases[] = {
        {1, 300, "1|5|0|0|1|0|0|~|~|0|0|0|f|0|1|-9"},
        {15, 300, "15|5|1|0|1|0|0|~|~|0|0|0|f|0|1|-9"},
        {40, 300, "40|5|2|0|1|0|0|-|?|0|0|0|f|0|1|-9"},
        {42, 300, "42|5|2|0|1|0|0|-|?|0|0|0|f|0|1|-9"},
        {43, 300, "43|5|2|0|1|0|0|-|?|0|0|0|f|0|1|-9"},
        {100, 300, "100|5|2|0|1|0|0|-|?|0|0|0|f|0|1|-9"},
        {45, 300, "45|5|2|1|1|0|0|-|?|0|0|0|f|1000|0|-9"},
        {46, 300, "46|%1|2|0|1|0|0|-|?|0|0|0|f|0|1|-9"},
        {46, 5099, "46|%1|2|0|1|0|0|-|?|0|0|0|f|0|1|1"},
        {51, 300, "51|5|1|1|1|0|0|~|?|0|0|0|f|0|1|-9"},
        {20, 300, "20|5|0|0|1|0|0|~|~|0|0|0|f|0|1|-9"},
    };
    // The machine's key is known only at run time, so the expected texts carry %1 in its place.
    const int info = TechnologiaRegisztracio::InfoGepLetrehozas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kod);
        SCOPED_TRACE(c.nyomda);
        // Replaces the fixture's installation 300 for this round only; it must be in force before
        // UjTag runs, since the defaults depend on it.
        tvxtest::TInstallationScope nyomda{c.nyomda};
        // converting parts take the info machine (technology 50)
        EXPECT_EQ(UjTag(c.kod, oszlopok).toStdString(),
                  QString::fromUtf8(c.vart).replace(QStringLiteral("%1"), QString::number(info)).toStdString());
    }
}

}  // namespace

}  // namespace test_tagbeagyazas
