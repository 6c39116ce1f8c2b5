// The partner register window offscreen: the shown and enabled state of its
// named items from the one rule over installation, rights and options, the
// search box's timer, the recent partners and the picker routines.
#include "partners/partner.h"
#include "hooks/kommunikaciohooks.h"

#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include "framework/dmkonstansok.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>
#include "hooks/invoiceoutputhooks.h"

namespace test_ablak {

namespace {

// Builds the conditions for the window rule without reading any global. The rights are copied into
// the Jog function, so the result stays valid after the argument is gone; a number not in the set
// counts as a right the user lacks. Callers switch on further flags afterwards.
TPartnerAblakFeltetelek Feltetelek(int Nyomda, QSet<int> Jogok = {})
{
    TPartnerAblakFeltetelek f;
    f.Profil = TNyomdaProfil(Nyomda, {});
    f.Jog = [Jogok](int n) { return Jogok.contains(n); };
    return f;
}

// One row of the rule table. Mikor is a function, so every row builds fresh conditions when its
// turn comes, and a null Felirat means that the caption isn't checked.
struct TSzabalyEset {
    const char* Nev;
    std::function<TPartnerAblakFeltetelek()> Mikor;
    const char* Elem;
    bool Lathato, Engedelyezett;
    const char* Felirat = nullptr;
};

TEST(PartnerSzabalyok, InstallationSwitchesAndRightsAsOneTable)
{
    // These helpers return functions rather than conditions, and each takes its argument by value,
    // so the rows can call them after the helper has returned. The rights and option helpers start
    // from installation 7, which the rows use as the plain case without switches of its own.
    auto nyomda = [](int n) { return [n] { return Feltetelek(n); }; };
    auto jog = [](QSet<int> j) { return [j] { return Feltetelek(7, j); }; };
    auto opcio = [](std::function<void(TPartnerAblakFeltetelek&)> Be) {
        return [Be] {
            TPartnerAblakFeltetelek f = Feltetelek(7);
            Be(f);
            return f;
        };
    };
    // The developer flag with no rights at all, so whatever is enabled in these rows comes from
    // the flag and not from a right.
    auto fejleszto = [] {
        TPartnerAblakFeltetelek f = Feltetelek(7);
        f.Fejleszto = true;
        return f;
    };
    // The two flags are visible, then enabled, and they are independent. A hidden item normally
    // stays enabled, as code on installation 7 does (false, true), and a shown item may be
    // disabled, as CRMBtn is with the CRM module (true, false). Rights often come in pairs: 65
    // shows the commerce page and 66 enables its content, 67 and 68 do the same for billing, and
    // 61 and 62 for labels.
    const TSzabalyEset esetek[] = {
        // installation switches
        {"code on family 1", nyomda(1111), "code", true, true},
        {"code on 998", nyomda(998), "code", true, true},
        {"code hidden elsewhere", nyomda(7), "code", false, true},
        {"article prefix by option", opcio([](auto& f) { f.CikkszamPrefix = 1; }), "karucikkprefix", true, true},
        {"article prefix hidden", nyomda(7), "karucikkprefix", false, true},
        {"Dodez on 364", nyomda(364), "grpDodez", true, true},
        {"borvinta on 5074", nyomda(5074), "g_borvinta", true, true},
        {"borvinta by switch", opcio([](auto& f) { f.BorvintaKapcsolo = true; }), "g_borvinta", true, true},
        {"borvinta without plant", nyomda(5074), "par_brv_plant", false, true},
        {"borvinta without unloading point", nyomda(5074), "par_brv_unloading_point", false, true},
        {"IFS on 237", nyomda(237), "ifs_partner_kod", true, true},
        {"IFS hidden", nyomda(7), "ifs_partner_kod", false, true},
        {"EDI fields", opcio([](auto& f) { f.EDI = true; }), "grpEDI", true, true},
        {"outside code on 102", nyomda(102), "kulsokonyv_partner_kod", true, true},
        {"outside code on 986", nyomda(986), "kulsokonyv_partner_kod", true, true},
        {"outside code hidden", nyomda(7), "kulsokonyv_partner_kod", false, true},
        {"outside code caption default", nyomda(102), "lblKulsokonyv", true, true, "Külső könyvelés ügyfélkód:"},
        {"customer code on 5074", nyomda(5074), "lblKulsokonyv", true, true, "Vevő kód:"},
        {"customer code in the vendor program", opcio([](auto& f) { f.VendorProgram = true; }), "lblKulsokonyv", true,
         true, "Vevő kód:"},
        {"SAP caption", opcio([](auto& f) { f.KVSAP = true; }), "lblKulsokonyv", true, true, "SAP ügyfélkód:"},
        {"KZW caption on 489", nyomda(489), "lblKulsokonyv", true, true, "KZW kód:"},
        {"outside link on 10488", nyomda(10488), "btnKulsoRendszer", true, true},
        {"E-Shop in the vendor program", opcio([](auto& f) { f.VendorProgram = true; }), "btnEShop", true, true},
        {"Cikkek hidden", nyomda(7), "btnCikkek", false, true},
        {"JDF modes", opcio([](auto& f) { f.JDF = true; }), "jdf_feladasi_mod", true, true},
        {"settlement mode", opcio([](auto& f) { f.KonyvelesiFeladas = true; }), "vendrik_elszamolasi_mod", true, true},
        {"identifiers on 240", nyomda(240), "grpAzonositok", true, true},
        {"commission on 396", nyomda(396), "edJutalekCeg", true, true, "Jutalék"},
        {"company commission on family 1", nyomda(1), "edJutalekCeg", true, true, "Jutalék cég:"},
        {"posting on 427", nyomda(427), "b_partner_feladas", true, true},
        {"posting on 369 with Navision",
         [] {
             // This case needs both an installation number and a switch, which neither the
             // installation helper nor the option helper gives alone, so the conditions are put
             // together here.
             auto f = Feltetelek(5055);
             f.NavisionFeladas = true;
             return f;
         },
         "b_partner_feladas", true, true},
        {"Navision balance needs the link", nyomda(369), "btnNavisionEgyenleg", false, true},
        {"Vovidev on family 1", nyomda(111), "BitBtn9", true, true},
        {"PO number on family 1", nyomda(1), "poszam", true, true},
        {"agreement on family 1", nyomda(1), "egyeztetes", true, true},
        {"delivery invoiced on family 1", nyomda(1), "szallitas_szamlazando", true, true},
        {"financial info hidden elsewhere", nyomda(7), "grpPenzugyiInfo", false, true},
        {"lorry", opcio([](auto& f) { f.Nyomda1Ellenorzes = true; }), "kamionos", true, true},
        {"company combo", opcio([](auto& f) { f.TobbCeges = true; }), "cegkod", true, true},
        {"customer code on 372", nyomda(372), "vevokod", true, true},
        {"parent company on 107", nyomda(107), "btnAnyaceg", true, true},
        {"stamp orders on 107", nyomda(107), "grpBelyegzo", true, true},
        {"NM on 325", nyomda(325), "b_nmfunkciok", true, true},
        {"cost category in the partner program", opcio([](auto& f) { f.PartnerProgram = true; }), "par_ktgkateg", true,
         true},
        {"warehouse fees", opcio([](auto& f) { f.AlabontasosKeszlet = true; }), "btnRaktardij", true, true},
        {"bank name on 5056", nyomda(5056), "banknev", true, true},
        {"bank name with EDI", opcio([](auto& f) { f.EDI = true; }), "banknev", true, true},
        {"further data on 999", nyomda(999), "tsTovabbiAdatok", true, true},
        {"roll printing", opcio([](auto& f) { f.TekercsesTechnologia = true; }), "grpTekercs", true, true},
        {"machines page", opcio([](auto& f) { f.GepekProgram = true; }), "tsGepek", true, true},
        {"ledger group never", nyomda(1), "grpFokonyv", false, true},
        {"CRM module: CRM shown, disabled", opcio([](auto& f) { f.CRMModul = true; }), "CRMBtn", true, false},
        {"no CRM module: group hidden", nyomda(7), "grpCRM", false, true},
        // rights
        {"new partner with 60", jog({60}), "btnUjPartner", true, true},
        {"copy follows 60", jog({74}), "cxButton4", true, false},
        {"addresses with 60 alone", jog({60}), "btnCimek", true, true},
        {"addresses with 74 alone", jog({74}), "btnCimek", true, true},
        {"addresses without both", jog({}), "btnCimek", true, false},
        {"data sheet with 1871", jog({1871}), "grpAdatlap", true, true},
        {"remark follows the data sheet", jog({}), "memo", true, false},
        {"contact data with 1845", jog({1845}), "grpKontaktAdatok", true, true},
        {"new contact follows", jog({60}), "btnUjNev", true, true},
        {"delete with 77", jog({77}), "btnTorles", true, true},
        {"delete on a developer machine", fejleszto, "btnTorles", true, true},
        {"delete without", jog({}), "btnTorles", true, false},
        {"notifications with 20", jog({20}), "tsErtesitesek", true, true},
        {"events with 35", jog({35}), "btnCRMLista", true, true},
        {"labels page with 61", jog({61}), "tsCimkek", true, true},
        {"labels page hidden", jog({}), "tsCimkek", false, true},
        {"labels content with 62", jog({61, 62}), "grpCimkek", true, true},
        {"custom fields follow 62", jog({}), "tsEgyeniMezok", true, false},
        {"commerce without 65", jog({}), "tsKereskedelem", false, true},
        {"commerce on a developer machine", fejleszto, "tsKereskedelem", true, true},
        {"notes follow 65", jog({65}), "tsFeljegyzesek", true, true},
        {"statistics follow 65", jog({}), "Button5", false, true},
        {"commerce content with 66", jog({65, 66}), "grpKereskedelem", true, true},
        {"billing with 67", jog({67}), "tsSzamlazas", true, true},
        {"product fees follow 67", jog({}), "tsTermekdij", false, true},
        {"billing content with 68", jog({67, 68}), "grpSzamlazas", true, true},
        {"product fee content follows 68", jog({67}), "grpTermekdij", true, false},
        {"TvxConnect with 67", jog({67}), "cxButton24", true, true},
        {"TvxConnect not for developers", fejleszto, "cxButton24", true, false},
        {"permission on 5016 follows 67", [] { return Feltetelek(5016); }, "engedely", true, false},
        {"permission elsewhere", jog({}), "engedely", true, true},
        {"rating with 71", jog({71}), "spb_partnerminosites", true, true},
        {"files with 1004", jog({1004}), "tsFajlok", true, true},
        {"files hidden", jog({}), "tsFajlok", false, true},
        {"files editable with 1005", jog({1005}), "fajlokSzerkesztheto", true, true},
        {"notes editable with 66", jog({66}), "feljegyzesekSzerkesztheto", true, true},
        {"contact CRM edit with 66 and the module",
         [] {
             // Editing takes right 66 together with the CRM module; the summary in the next row
             // takes 65 with the same module.
             auto f = Feltetelek(7, {66});
             f.CRMModul = true;
             return f;
         },
         "btnKontaktCRM", true, true},
        {"contact CRM summary with 65 and the module",
         [] {
             auto f = Feltetelek(7, {65});
             f.CRMModul = true;
             return f;
         },
         "btnKontaktCRMOsszefoglalo", true, true},
        {"partner CRM summary needs the module", jog({65}), "bbtn_crm_partner_sum", false, false},
        {"invitation with 1502", jog({1502}), "qwMeghivoBtn", true, true},
        {"commission page with 1850 and the module",
         [] {
             // The page needs the right and the module together: the row after this one holds 1850
             // and 1851 without the module, and the page stays hidden.
             auto f = Feltetelek(7, {1850});
             f.JutalekModul = true;
             return f;
         },
         "tsJutalek", true, true},
        {"commission page needs the module", jog({1850, 1851}), "tsJutalek", false, true},
        {"commission content with 1851",
         [] {
             auto f = Feltetelek(7, {1851});
             f.JutalekModul = true;
             return f;
         },
         "grpJutalek", true, true},
        {"payment group on 331 follows 1008", [] { return Feltetelek(331); }, "grpFizmod", true, false},
        {"credit limit on 331 with 1008", [] { return Feltetelek(331, {1008}); }, "hitelkeret", true, true},
        {"payment group elsewhere", jog({}), "grpFizmod", true, true},
        {"CRM master data with 2", jog({2}), "crmTorzsSzerkesztheto", true, true},
        {"delivery warning read-only without 66", jog({}), "szallengmemo", true, true},
    };
    for (const TSzabalyEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        const QMap<QString, TPartnerElem> m = PartnerSzabalyok::Allapot(e.Mikor());
        // Reading an absent key from a const QMap gives a default element, so the name is asserted
        // first. Otherwise a misspelt item would be compared with default values instead of being
        // reported.
        ASSERT_TRUE(m.contains(QString::fromLatin1(e.Elem)));
        const TPartnerElem& x = m[QString::fromLatin1(e.Elem)];
        EXPECT_EQ(x.Lathato, e.Lathato);
        EXPECT_EQ(x.Engedelyezett, e.Engedelyezett);
        // Captions are compared as UTF-8 bytes, the form in which the table's literals are stored,
        // so accented letters must match exactly.
        if (e.Felirat) {
            EXPECT_EQ(x.Felirat.toStdString(), e.Felirat);
        }
    }
    // Read-only is a state apart from enabled: without right 66 the delivery warning is enabled in
    // the table above, yet CsakOlvashato is set; with 66 it can be written.
    EXPECT_TRUE(PartnerSzabalyok::Allapot(Feltetelek(7))[QStringLiteral("szallengmemo")].CsakOlvashato);
    EXPECT_FALSE(PartnerSzabalyok::Allapot(Feltetelek(7, {66}))[QStringLiteral("szallengmemo")].CsakOlvashato);
    // On 396 the commission box changes its field as well as its caption, and the table has no
    // column for the field.
    EXPECT_EQ(PartnerSzabalyok::Allapot(Feltetelek(396))[QStringLiteral("edJutalekCeg")].Mezo, QStringLiteral("jutalek"));
}

// Each test starts on installation 7 as user 950 with the listed tables emptied, and adds the
// partners it needs itself.
class PartnerAblak : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"partner", "nev", "partcimek", "szamfo", "ajanlat", "tervix_history",
                                            "kedvencpartner", "parktg"}};

    void TearDown() override
    {
        // The picker routines share one window, which also keeps the recent partners, so it is
        // released to stop one test's state from reaching the next. The function pointers are
        // cleared because the tests set them to lambdas that refer to their own local variables.
        Partner::PartnerFormFelszabaditas();
        Partner::NevKeresesProc = nullptr;
        Partner::BoritekNyomtatasProc = nullptr;
        Partner::UjPartnerRogzitesProc = nullptr;
        InvoiceOutputHooks.NAVVerzioProc = nullptr;
        InvoiceOutputHooks.AdoszamVizsgalatProc = nullptr;
    }
    // Runs the seed script and then calls its function for N partners. Tests call it themselves,
    // since the tables are emptied each time and some tests need a handful of rows of their own
    // instead.
    static void Seed(int N)
    {
        Db().ExecFile(QStringLiteral("tests/partners/partnerseed.sql"));
        Db().Exec(QStringLiteral("select tvx_partner_seed(%1)").arg(N));
    }
};

// Every item the rule names is a control of the window (or one of the three
// states that are not one control), and the window shows it as the rule says.
TEST_F(PartnerAblak, WindowAppliesTheRuleToEveryNamedItem)
{
    // Rule names that have no widget behind them. The loop below fails for any other name without
    // a control, so a new state of this kind has to be added here.
    const QSet<QString> nemVezerlo{QStringLiteral("fajlokSzerkesztheto"), QStringLiteral("feljegyzesekSzerkesztheto"),
                                   QStringLiteral("crmTorzsSzerkesztheto"), QStringLiteral("nevSzerkesztheto")};
    // The combinations cover different parts of the rule: no rights at all, family 1 with most
    // page rights, and three installations with a few rights each. Only the first entry spells out
    // its pair type, from which the list gets its element type.
    for (auto [nyomda, jogok] : {std::pair{7, QSet<int>{}}, {1, {60, 65, 66, 67, 68, 1004}}, {5074, {61, 77}},
                                 {396, {1850, 1851}}, {325, {71, 1502}}}) {
        SCOPED_TRACE(nyomda);
        TPartnerAblakFeltetelek f = Feltetelek(nyomda, jogok);
        // The commission module is on in every round, so on 396 the rights 1850 and 1851 really
        // decide the commission page; the CRM module is on only for installation 1.
        f.CRMModul = nyomda == 1;
        f.JutalekModul = true;
        TPartnerForm form(nullptr, f);
        for (auto it = form.Elemek().cbegin(); it != form.Elemek().cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            // The rule's names are the widgets' object names, so renaming a control without
            // changing the rule makes this lookup fail.
            auto* w = form.findChild<QWidget*>(it.key());
            if (!w) {
                EXPECT_TRUE(nemVezerlo.contains(it.key())) << "no control of that name";
                continue;
            }
            QTabWidget* fulek = nullptr;
            // Looks for a tab widget that holds the control as a page. Pages need their own check,
            // because a tab widget hides every page but the current one, and the page's own hidden
            // flag therefore says nothing about the rule.
            for (QTabWidget* t : {form.pcPartner, form.pcAdatlap})
                if (t->indexOf(w) >= 0)
                    fulek = t;
            if (fulek) {
                EXPECT_EQ(fulek->isTabVisible(fulek->indexOf(w)), it->Lathato);
                EXPECT_EQ(fulek->isTabEnabled(fulek->indexOf(w)), it->Engedelyezett);
            } else {
                // The window is never shown here, so isVisible would be false for everything;
                // isHidden tells only whether the control itself was hidden. In the same way
                // isEnabledTo the parent ignores a disabled group further up and reads the
                // control's own state.
                EXPECT_EQ(!w->isHidden(), it->Lathato);
                EXPECT_EQ(w->isEnabledTo(w->parentWidget()), it->Engedelyezett);
            }
        }
        // Whatever the rule hides or disables, the window must open on the data sheet and its
        // contact page.
        EXPECT_EQ(form.pcPartner->currentWidget()->objectName(), QStringLiteral("tsAdatlap"));
        EXPECT_EQ(form.pcAdatlap->currentWidget()->objectName(), QStringLiteral("tsElerhetosegek"));
    }
}

TEST_F(PartnerAblak, BuildingLogsItsStepsInOrderAndTheStyleCountAtTheEnd)
{
    // The log has to go to memory before the window is built, and it is read before the buffer is
    // switched off again.
    TervixNaplo::NaploPufferbeIs(true, true);
    {
        // The window lives only inside this block, so the log covers its whole life, from the
        // first building step to its destruction.
        TPartnerForm form(nullptr, Feltetelek(7));
    }
    const QString naplo = TervixNaplo::NaploMemoriaLista().join(u'\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    // The place from which the next step is searched. It moves past the start of each match, so a
    // step that was logged too early isn't found; other log lines between the steps do no harm.
    qsizetype hol = 0;
    for (const char* lepes :
         {"Partner ablak létrehozásának kezdete.", "Ügyintézők.", "Layout tiltása.", "Partner beállítások.",
          "Minősítés.", "Partner és név mezők.", "BisNode.", "Partner mezők.", "Egyéni mezők.", "Feljegyzések.",
          "Címkék?", "Feladások és gombok.", "CRM.", "Minősítés 2.", "Egyéb gombok.", "Combo frissítések.",
          "Form frissítés.", "Combo frissítések 2.", "Layout megjelenítés.", "Layout frissítés.",
          "Partner ablak létrehozásának vége.", "Helyi stílusok száma: 0"}) {
        SCOPED_TRACE(lepes);
        const qsizetype i = naplo.indexOf(QString::fromUtf8(lepes), hol);
        // An absent step gives -1, which is below any starting place, so one check covers both a
        // missing step and a wrong order.
        ASSERT_GE(i, hol) << naplo.toStdString();
        hol = i + 1;
    }
}

TEST_F(PartnerAblak, FiveKeystrokesInsideTheIntervalMakeOneQuery)
{
    Seed(300);
    TPartnerForm form(nullptr, Feltetelek(7));
    form.Megnyitas();
    int nyitasok = 0;
    // The listener is added after Megnyitas, so the window's own first query isn't counted.
    form.PartnerLista->AfterOpen.AddListener([&nyitasok](TDataSet*) { ++nyitasok; });
    // The timer is single shot with 250 ms. A new keystroke starts the wait again, so only the
    // pause after the last letter lets the query run.
    EXPECT_EQ(form.SearchTimer->Idozito()->interval(), 250);
    EXPECT_TRUE(form.SearchTimer->Idozito()->isSingleShot());
    for (const char* c : {"K", "o", "v", "a", "c"}) {
        QTest::keyClicks(form.Search, QString::fromUtf8(c));
        // Handles waiting events between the letters, so a timer that had already run out would
        // get its chance to fire and show up in the count.
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.SearchTimer->Fut());
    }
    EXPECT_EQ(nyitasok, 0) << "no query while typing";
    // Waits for the timer to stop instead of for a fixed time; the ten seconds are only an upper
    // limit for a slow machine.
    QDeadlineTimer hatar(10000);
    while (form.SearchTimer->Fut() && !hatar.hasExpired())
        QTest::qWait(20);
    EXPECT_EQ(nyitasok, 1);
    // The text typed was "Kovac" without the accent, and it still finds companies whose names
    // begin with "Kovács".
    EXPECT_TRUE(form.PartnerLista->FieldByName(QStringLiteral("company"))->AsString().startsWith(QStringLiteral("Kovács")));
    // Waits longer than the 250 ms interval, so a timer that started again would have run a second
    // query by now.
    QTest::qWait(300);
    EXPECT_EQ(nyitasok, 1) << "the timer fires once";
}

TEST_F(PartnerAblak, RecentListKeepsTwentyDistinctChoices)
{
    Seed(30);
    TPartnerForm form(nullptr, Feltetelek(7));
    // Choosing 1 to 21 overfills the list of twenty, so 1 drops out and 21 down to 2 remain.
    // Choosing 5 again then moves it to the front without adding an entry, which gives 5, 21, 20
    // and so on, still twenty long.
    for (int i = 1; i <= 21; ++i)
        form.PartnerValasztas(i);
    form.PartnerValasztas(5);
    QStringList l;
    form.ElozoPartnerLista(l);
    ASSERT_EQ(l.size(), 20);
    EXPECT_EQ(l.front(), QStringLiteral("5"));
    EXPECT_EQ(l.count(QStringLiteral("5")), 1);
    EXPECT_FALSE(l.contains(QStringLiteral("1"))) << "the 21st distinct choice drops the oldest";
    EXPECT_EQ(l[1], QStringLiteral("21"));
    // the most recent partner that still exists
    form.PartnerValasztas(9999);
    // Set to zero so that the 5 below can only come from the call, which has to pass over 9999,
    // the newest entry, because no such partner exists.
    form.PartnerKod = 0;
    form.AllitsdbeAzElozoPartnert();
    EXPECT_EQ(form.PartnerKod, 5);
}

TEST_F(PartnerAblak, PickerReturnsTheChoiceAndRecordsItOnlyOnOk)
{
    Seed(20);
    const QString harmadik = Db().QueryValue(QStringLiteral("select company from partner where code = 3"));
    int kod = 3;
    TDialogScript s;
    // The three windows are scripted in the order in which the picker calls below open them. Each
    // handler works on the open window and returns its modal result, which ends that call.
    s.ExpectForm(QStringLiteral("TPartnerForm"), [&](TForm* f) {
        auto* p = qobject_cast<TPartnerForm*>(f);
        EXPECT_EQ(p->PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger(), 3) << "positioned on the code";
        EXPECT_EQ(p->PartnerLista->FieldByName(QStringLiteral("company"))->AsString(), harmadik);
        // Moves one row on before OK, so the returned code has to come from the list and can't
        // simply be the one passed in.
        p->PartnerLista->Next();
        p->BitBtn1Click();
        return p->ModalResult();
    });
    s.ExpectForm(QStringLiteral("TPartnerForm"), [&](TForm* f) {
        auto* p = qobject_cast<TPartnerForm*>(f);
        p->gvPartnerDblClick();
        return p->ModalResult();
    });
    s.ExpectForm(QStringLiteral("TPartnerForm"), QStringLiteral("btnKilepes"));
    ASSERT_TRUE(Partner::PartnerValasztoMegnyitas(kod, nullptr));
    // The list isn't in code order, so the test knows only that the next row isn't 3, and keeps
    // the value for the check of the recent list.
    const int valasztott = kod;
    EXPECT_NE(valasztott, 3);
    kod = 4;
    ASSERT_TRUE(Partner::PartnerValasztoMegnyitas(kod, nullptr));
    EXPECT_EQ(kod, 4) << "a double click returns the current partner";
    EXPECT_FALSE(Partner::PartnerValasztoMegnyitas(kod, nullptr));
    EXPECT_EQ(kod, 4) << "cancel leaves the code";
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    QStringList l;
    // The picker's shared window is still there after the three calls. Its list holds the partner
    // chosen with OK, but nothing for the double click or the cancel.
    Partner::PartnerForm()->ElozoPartnerLista(l);
    EXPECT_EQ(l, QStringList({QString::number(valasztott)})) << "only OK records the choice";
}

TEST_F(PartnerAblak, ContactPickerReturnsTheContactOrRefusesWithoutOne)
{
    // The default contact has the higher key, 12, so its place at the top of the list can't be a
    // result of key order.
    Db().Exec(QStringLiteral("insert into partner (code, company) values (1, 'Alfa'), (2, 'Béta');"
                             "insert into nev (kod, partner, nev, alapertelmezett) values (11, 1, 'Anna', false),"
                             " (12, 1, 'Béla', true)"));
    int kod = 1, nev = 11;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TPartnerForm"), [](TForm* f) {
        auto* p = qobject_cast<TPartnerForm*>(f);
        EXPECT_EQ(p->pcPartner->currentWidget()->objectName(), QStringLiteral("tsNevek"));
        EXPECT_EQ(p->Nev->FieldByName(QStringLiteral("kod"))->AsInteger(), 11) << "on the caller's contact";
        // The cursor starts on contact 11; moving to the first row reaches 12, and that is the
        // contact the picker must hand back through nev.
        p->Nev->First();
        p->BitBtn1Click();
        return p->ModalResult();
    });
    ASSERT_TRUE(Partner::PartnerKapcsolattartoValasztas(kod, nev, true));
    EXPECT_EQ(kod, 1);
    EXPECT_EQ(nev, 12) << "the default contact comes first";

    kod = 2;
    nev = 0;
    s.ExpectForm(QStringLiteral("TPartnerForm"), [](TForm* f) {
        auto* p = qobject_cast<TPartnerForm*>(f);
        // Sets the OK result and asks CloseQuery directly, to see the refusal while the window is
        // open. The handler then returns cancel, so the call below ends with false.
        p->SetModalResult(mrOk);
        EXPECT_FALSE(p->CloseQuery());
        return TModalResult(mrCancel);
    });
    // The message appears while the window scripted above is open, so it is expected after that
    // window and before the call that opens it.
    s.Expect(QStringLiteral("Kérem, válasszon ki egy kontaktot is!"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_FALSE(Partner::PartnerKapcsolattartoValasztas(kod, nev, true));
    s.ExpectForm(QStringLiteral("TPartnerForm"), [](TForm* f) {
        auto* p = qobject_cast<TPartnerForm*>(f);
        p->BitBtn1Click();
        return p->ModalResult();
    });
    // The same partner without contacts is accepted when the last argument is false, so that flag
    // alone decides whether a contact is required.
    ASSERT_TRUE(Partner::PartnerKapcsolattartoValasztas(kod, nev, false));
    EXPECT_EQ(kod, 2);
    EXPECT_EQ(nev, 0) << "a partner without contacts returns none when none is required";
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(PartnerAblak, ContactSearchPutsTheListOnAPartnerBeyondTheFirstHundred)
{
    Seed(300);
    // Takes the last company under the Hungarian collation, which is sure to lie beyond the first
    // hundred of 300 partners. A true x_aktiv marks a deleted partner, so the condition keeps
    // those out.
    const int utolso = Db().QueryValue(QStringLiteral("select code from partner where not x_aktiv order by company"
                                                      " collate \"hu-HU-x-icu\" desc limit 1"))
                           .toInt();
    const QString nev = Db().QueryValue(QStringLiteral("select company from partner where code = %1").arg(utolso));
    // A contact that isn't the default one, so the cursor can't land on it just because the
    // default contact comes first.
    const int kontakt =
        Db().QueryValue(QStringLiteral("select kod from nev where partner = %1 and not alapertelmezett").arg(utolso)).toInt();
    TPartnerForm form(nullptr, Feltetelek(7));
    form.Megnyitas();
    ASSERT_FALSE(form.PartnerLista->Locate(QStringLiteral("code"), utolso)) << "beyond the hundred listed";
    int p = utolso, n = kontakt;
    // Stands in for the contact search and answers with p and n. It holds them by reference, so
    // the later steps change its answer simply by assigning new values.
    Partner::NevKeresesProc = [&](int& P, int& N) {
        P = p;
        N = n;
        return true;
    };
    form.BitBtn17Click();
    // The partner isn't among the rows listed, so the window puts the company name into the search
    // box to bring it into the list, and only then moves to the partner and the contact.
    EXPECT_EQ(form.Search->text(), nev);
    EXPECT_EQ(form.PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger(), utolso);
    EXPECT_EQ(form.pcPartner->currentWidget()->objectName(), QStringLiteral("tsNevek"));
    EXPECT_EQ(form.Nev->FieldByName(QStringLiteral("kod"))->AsInteger(), kontakt);

    TDialogScript s;
    // The partner is still the right one, so only the contact is reported as not found.
    n = kontakt + 2;   // a contact of another partner
    s.Expect(QStringLiteral("Nem találtam a kiválasztott kontakt személyt a nézetben!"), QStringLiteral("OK"));
    form.BitBtn17Click();
    // A deleted partner isn't listed by default, so this time the search fails at the partner and
    // the other message comes.
    p = Db().QueryValue(QStringLiteral("select min(code) from partner where x_aktiv")).toInt();
    s.Expect(QStringLiteral("Nem találtam a kiválasztott partnert a nézetben!"), QStringLiteral("OK"));
    form.BitBtn17Click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(PartnerAblak, ButtonsAndFieldsActOnTheCurrentPartner)
{
    // The main and the billing address differ in every part, so the envelope check can tell them
    // apart. Rows inserted with explicit codes don't move the sequence, so setval does it, and
    // later inserts get a free code.
    Db().Exec(QStringLiteral("insert into partner (code, company, zip, city, street, ceg, isz, varos, utca, adoszam) values"
                             " (1, 'Alfa', '2000', 'Szentendre', 'Fő tér 1.', 'Alfa Számla', '7634', 'Pécs', 'Bem u. 2.',"
                             " '');"
                             "select setval('partner_code_seq', 1)"));
    // the bank drop-down offers the names of the shared bank list
    QTemporaryDir konstans;
    {
        // The inner block closes the file, and so writes it out, before the list is read.
        QFile f(konstans.filePath(QStringLiteral("mnbrovidbanklista.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("117=OTP Bank Nyrt. \r\n100=Magyar Államkincstár\n107=CIB Bank Zrt.\n109=OTP Bank Nyrt.\n")
                    .toUtf8());
    }
    // The folder must be set before the constants and the window are made. It is cleared once the
    // window stands, because the temporary directory is removed at the end of the test.
    dmKonstansok::ForrasMappa = konstans.path();
    tvxtest::TKonstansScope konstansok;
    TPartnerForm form(nullptr, Feltetelek(7, {60, 66, 67, 68}));
    dmKonstansok::ForrasMappa.clear();
    form.Megnyitas();
    auto* adoszam = form.findChild<TcxDBTextEdit*>(QStringLiteral("adoszam"));
    EXPECT_EQ(adoszam->StyleColor(), QColor(0xFF, 0x80, 0x80)) << "an empty tax number is light red";

    // an invalid bank account is marked
    auto* bank = form.findChild<TcxDBComboBox*>(QStringLiteral("bank"));
    ASSERT_NE(bank, nullptr);
    // Four lines give three names in order of their numbers, 100, 107, 109, although 117 comes
    // first in the file. The name under 117 ends in a space and the one under 109 doesn't; after
    // trimming they are equal and appear once.
    EXPECT_EQ(bank->Items(), (QStringList{QStringLiteral("Magyar Államkincstár"), QStringLiteral("CIB Bank Zrt."),
                                          QStringLiteral("OTP Bank Nyrt.")}));
    // The two account numbers differ only in the last digit. With the usual weights 9, 7, 3, 1 the
    // second group adds up to 151 here and to 150 for the number below; only a sum divisible by
    // ten is valid.
    bank->SetEditingText(QStringLiteral("11773016-12345677"));
    EXPECT_EQ(bank->toolTip(), QStringLiteral("Nem érvényes magyar bankszámlaszám!"));
    EXPECT_TRUE(bank->StyleColor().isValid());
    bank->SetEditingText(QStringLiteral("11773016-12345676"));
    EXPECT_EQ(bank->toolTip(), QString());
    EXPECT_FALSE(bank->StyleColor().isValid());
    // Drops what was typed into the bank box, so the next steps work with the stored row.
    form.PartnerLista->Cancel();

    // the envelope takes the billing address on the billing page, else the main one
    QStringList boritek;
    // Collects the name, city, street and postcode instead of printing, so the two clicks can be
    // compared as plain text.
    Partner::BoritekNyomtatasProc = [&](const QString& N, const QString& V, const QString& U, const QString& I) {
        boritek << QStringList{N, V, U, I}.join(QLatin1Char('|'));
    };
    form.BitBtn10Click();
    // The same button is pressed both times; only the current page decides which address it takes.
    form.pcPartner->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("tsSzamlazas")));
    form.BitBtn10Click();
    EXPECT_EQ(boritek, QStringList({"Alfa|Szentendre|Fő tér 1.|2000", "Alfa Számla|Pécs|Bem u. 2.|7634"}));
    form.pcPartner->setCurrentWidget(form.findChild<QWidget*>(QStringLiteral("tsAdatlap")));

    // leaving the postcode while editing sets the city, also to empty
    auto* zip = form.findChild<TcxDBTextEdit*>(QStringLiteral("zip"));
    form.PartnerLista->Edit();
    form.PartnerLista->FieldByName(QStringLiteral("zip"))->SetAsString(QStringLiteral("1117"));
    // The exit handler is called directly, so the check doesn't depend on moving the keyboard
    // focus in a window that isn't shown.
    zip->OnExit(zip);
    EXPECT_EQ(form.PartnerLista->FieldByName(QStringLiteral("city"))->AsString(), QStringLiteral("Budapest"));
    // No city is found for 2001, so the field must become empty; keeping Budapest would leave a
    // city that doesn't belong to the postcode.
    form.PartnerLista->FieldByName(QStringLiteral("zip"))->SetAsString(QStringLiteral("2001"));
    zip->OnExit(zip);
    EXPECT_EQ(form.PartnerLista->FieldByName(QStringLiteral("city"))->AsString(), QString());
    form.PartnerLista->Cancel();

    // commas of an e-mail list become semicolons on installation family 1 only
    auto* email = form.findChild<TcxDBTextEdit*>(QStringLiteral("email"));
    // This update goes to the server past the window's dataset, so the window is put on the
    // partner again to read the new address.
    Db().Exec(QStringLiteral("update partner set email = 'a@pelda.hu, b@pelda.hu' where code = 1"));
    form.PartnerKodraAllas(1);
    email->OnExit(email);
    EXPECT_EQ(form.PartnerLista->State(), dsBrowse) << "installation 7 leaves the commas";
    TDialogScript s;
    {
        // Only the current installation changes here; the window keeps the conditions it was built
        // with. The handler must therefore look up the installation when it runs, and 111 belongs
        // to family 1.
        tvxtest::TInstallationScope csalad1{111};
        s.Expect(QStringLiteral("Az email cím vesszőt tartalmazott. Cserélni fogjuk pontosvesszőre!"), QStringLiteral("OK"));
        email->OnExit(email);
        EXPECT_EQ(form.PartnerLista->FieldByName(QStringLiteral("email"))->AsString(),
                  QStringLiteral("a@pelda.hu; b@pelda.hu"));
        EXPECT_EQ(form.PartnerLista->State(), dsEdit);
        // The replacement only puts the row into edit and nothing has been posted, so Cancel drops
        // it before the next step.
        form.PartnerLista->Cancel();
    }

    // deleted partners and the delete button's caption
    Db().Exec(QStringLiteral("insert into partner (code, company, x_aktiv) values (2, 'Alfa törölt', true);"
                             "select setval('partner_code_seq', 2)"));
    // Partner 2 is deleted and not listed yet, so the list has one row and the button offers
    // deletion.
    form.PartnerKodraAllas(1);
    EXPECT_EQ(form.PartnerLista->RecordCount(), 1);
    EXPECT_EQ(form.btnTorles->text(), QStringLiteral("Törlés"));
    form.cbPartner->setChecked(true);
    EXPECT_TRUE(form.colX_Aktiv->Visible());
    ASSERT_TRUE(form.PartnerLista->Locate(QStringLiteral("code"), 2));
    // The test calls RecordChange itself after moving the cursor; this is the step that sets the
    // button's caption to fit the current partner.
    form.RecordChange();
    EXPECT_EQ(form.btnTorles->text(), QStringLiteral("Visszaállítás"));
    // Without the check mark the deleted partner is out of the list again, so the request for code
    // 2 below has to end with the message.
    form.cbPartner->setChecked(false);
    s.Expect(QStringLiteral("Nem találom az előzőleg kiválasztott partnert!"), QStringLiteral("OK"), TDialogScript::Exact);
    form.PartnerKodraAllas(2);
    EXPECT_EQ(form.PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger(), 1) << "the list stays where it was";

    // the own list
    s.Expect(QStringLiteral("Alfa a Saját listára felvéve."), QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(QStringLiteral("Alfa már szerepel a listán."), QStringLiteral("OK"), TDialogScript::Exact);
    form.BitBtn12Click();
    form.BitBtn12Click();
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from kedvencpartner where userkod = 950 and partner = 1")),
              QStringLiteral("1"));

    // a new partner from the dialog is put under the cursor and logged
    Partner::UjPartnerRogzitesProc = [](const Partner::TUjPartnerRekord* Rekord, int& UjKod, QString& UjNev) {
        EXPECT_EQ(Rekord, nullptr) << "an empty template gives no presets";
        UjKod = GlobalPgConnection->QueryValue(QStringLiteral("insert into partner (company) values ('Zéta') returning code"))
                    .toInt();
        UjNev = QStringLiteral("Zéta");
        return true;
    };
    QStringList mappak;
    KommunikacioHooks.AlkonyvtarLetrehozasaProc = [&mappak](const QString& Jel, const QVariant& Kod) {
        mappak << Jel + QLatin1Char(':') + Kod.toString();
        return true;
    };
    form.btnUjPartnerClick();
    // TearDown doesn't clear this hook, and the lambda refers to a local list, so it is taken out
    // straight after the click.
    KommunikacioHooks.AlkonyvtarLetrehozasaProc = nullptr;
    EXPECT_EQ(mappak, QStringList({QStringLiteral("PAR:3")})) << "the new partner's attachment folder";
    EXPECT_EQ(form.PartnerLista->FieldByName(QStringLiteral("company"))->AsString(), QStringLiteral("Zéta"));
    // The search box takes the new company's name, so the list is sure to contain the new row
    // under the cursor.
    EXPECT_EQ(form.Search->text(), QStringLiteral("Zéta"));
    EXPECT_TRUE(form.PartnerListaValtozott);
    // The history table was empty at the start, and every earlier edit in this test was cancelled,
    // so the one row belongs to the new partner.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tervix_history where tablanev = 'partner'")),
              QStringLiteral("1"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(PartnerAblak, TaxAuthorityCheckShowsWhatIsKnownAndMarksTheLastAnswer)
{
    // The numbers begin with different digits, and the substitute for the query below answers by
    // the first digit, so the two can get different answers.
    Db().Exec(QStringLiteral("insert into partner (code, company, adoszam, csoportadoszam) values"
                             " (1, 'Alfa', '12345678-4-41', '87654321-5-41')"));
    TPartnerForm form(nullptr, Feltetelek(7));
    form.Megnyitas();
    QString verzio = QStringLiteral("3.0");
    QStringList kerdezett;
    bool csoportIsmert = false;
    InvoiceOutputHooks.NAVVerzioProc = [&] { return verzio; };
    // Records each question and answers yes to a number that starts with 1, or to both once
    // csoportIsmert is set. It fills in the data even when it answers no, so the window has to go
    // by the return value to stay silent about an unknown number.
    InvoiceOutputHooks.AdoszamVizsgalatProc = [&](const QString& Szam, const QString& Kod, const QString& V, bool Csendes,
                                        QString& Adatok) {
        kerdezett << Szam + QLatin1Char('|') + Kod + QLatin1Char('|') + V + (Csendes ? "|csendes" : "");
        Adatok = QStringLiteral("ALFA KFT");
        return Szam.startsWith(QLatin1Char('1')) || csoportIsmert;
    };
    // the message box shows the text's "\n\r" as two line breaks
    TDialogScript s;
    s.Expect(QStringLiteral("Az adószám benne van a NAV nyívántartásában!\n\nALFA KFT"), QStringLiteral("OK"),
             TDialogScript::Exact);
    form.NAVClick();
    // One click asks about both numbers, the partner's own first and the group number second, and
    // both questions are silent ones.
    EXPECT_EQ(kerdezett, QStringList({"12345678-4-41|1|3.0|csendes", "87654321-5-41|1|3.0|csendes"}));
    // The mark takes the last answer. That was no, and the stored value is false as well, so the
    // row isn't even put into edit.
    EXPECT_EQ(form.PartnerLista->State(), dsBrowse) << "the group number's answer (false) is the stored value";
    csoportIsmert = true;
    s.Expect(QStringLiteral("Az adószám benne van"), QStringLiteral("OK"));
    s.Expect(QStringLiteral("Az csoportadoszam benne van a NAV nyívántartásában!\n\nALFA KFT"), QStringLiteral("OK"),
             TDialogScript::Exact);
    form.NAVClick();
    // Now the last answer is yes and differs from the stored false, so the row goes into edit with
    // the mark set; nothing is posted yet.
    EXPECT_EQ(form.PartnerLista->State(), dsEdit);
    EXPECT_TRUE(form.PartnerLista->FieldByName(QStringLiteral("par_adoszamnavvalid"))->AsBoolean());
    form.PartnerLista->Cancel();
    // With this version the messages carry a remark about the first eight characters in place of
    // the company data, though the substitute still returns that data.
    verzio = QStringLiteral("2.0");
    s.Expect(QStringLiteral("Az adószám benne van a NAV nyívántartásában!\n\n(Az első 8 karakter van nyívántartva.)"),
             QStringLiteral("OK"), TDialogScript::Exact);
    s.Expect(QStringLiteral("Az csoportadoszam benne van a NAV nyívántartásában!\n\n(Az első 8 karakter van"
                            " nyívántartva.)"),
             QStringLiteral("OK"), TDialogScript::Exact);
    form.NAVClick();
    EXPECT_EQ(form.PartnerLista->State(), dsBrowse) << "other versions leave the mark";
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

TEST_F(PartnerAblak, EnterInTheSearchBoxChoosesAndArrowsMoveTheList)
{
    Seed(10);
    TDialogScript s;
    // The keys go to the search box, not to the grid: the arrows must move the list without
    // leaving text behind. Down, Up, Down ends on the second row, and Enter then closes the window
    // with that choice.
    s.ExpectForm(QStringLiteral("TPartnerForm"), [](TForm* f) {
        auto* p = qobject_cast<TPartnerForm*>(f);
        const int elso = p->PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger();
        QTest::keyClick(p->Search, Qt::Key_Down);
        EXPECT_NE(p->PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger(), elso);
        EXPECT_TRUE(p->Search->text().isEmpty()) << "the arrow is consumed";
        QTest::keyClick(p->Search, Qt::Key_Up);
        EXPECT_EQ(p->PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger(), elso);
        QTest::keyClick(p->Search, Qt::Key_Down);
        QTest::keyClick(p->Search, Qt::Key_Return);
        return p->ModalResult();
    });
    int kod = 0;
    ASSERT_TRUE(Partner::PartnerValasztoMegnyitas(kod, nullptr));
    // Works out the expected second row independently, in the list's order by company under the
    // Hungarian collation; the code settles the order of equal names.
    EXPECT_EQ(kod, Db().QueryValue(QStringLiteral("select code from partner where not x_aktiv order by company"
                                                  " collate \"hu-HU-x-icu\", code offset 1 limit 1"))
                       .toInt());
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// Leaving the commerce page posts a pending cost line; a database error keeps
// the line in edit and shows the save error, and the query stays open.
TEST_F(PartnerAblak, LeavingAPagePostsItsPendingRowsAndClosesItsQuery)
{
    // One cost line for each partner, so the name shown tells which partner the cost query was
    // opened for.
    Db().Exec(QStringLiteral("insert into partner (code, company) values (1, 'Alfa'), (2, 'Béta');"
                             "insert into parktg (partner, nev, ft) values (1, 'Szállítás', 1500), (2, 'Doboz', 30)"));
    // Right 65 shows the commerce page and 66 enables its content, so both are needed to reach and
    // edit the cost lines.
    TPartnerForm form(nullptr, Feltetelek(7, {65, 66}));
    form.Megnyitas();
    auto* kereskedelem = form.findChild<QWidget*>(QStringLiteral("tsKereskedelem"));
    auto* adatlap = form.findChild<QWidget*>(QStringLiteral("tsAdatlap"));
    EXPECT_FALSE(form.Parktg->Active()) << "opened only with its page";
    form.pcPartner->setCurrentWidget(kereskedelem);
    ASSERT_TRUE(form.Parktg->Active());
    EXPECT_EQ(form.Parktg->RecordCount(), 1);
    // Moving the cursor and calling RecordChange stands for the user choosing another partner
    // while the commerce page is open.
    form.PartnerLista->Next();
    form.RecordChange();
    EXPECT_EQ(form.Parktg->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("Doboz"))
        << "reopened for the new partner";
    // The test sets only the name. That the line is found under partner 2 later shows that the
    // partner key was filled in on the way.
    form.Parktg->Append();
    form.Parktg->FieldByName(QStringLiteral("nev"))->SetAsString(QStringLiteral("Raklap"));
    form.pcPartner->setCurrentWidget(adatlap);
    EXPECT_FALSE(form.Parktg->Active());
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(nev, ',' order by kod) from parktg where partner = 2")),
              QStringLiteral("Doboz,Raklap"))
        << "the new line posted with its partner";

    form.pcPartner->setCurrentWidget(kereskedelem);
    // The trigger fires only on update, so it stops the edit below and would let an insert
    // through. It gives the server a reason to refuse the post that the window can't foresee.
    Db().Exec(QStringLiteral(
        "create function tvx_hiba() returns trigger language plpgsql as $$ begin raise exception 'tiltott sor'; end $$;"
        "create trigger tvx_hiba before update on parktg for each row execute function tvx_hiba()"));
    form.Parktg->Edit();
    // Changes a value so that there is a pending update; leaving the page then tries to post it
    // and meets the trigger.
    form.Parktg->FieldByName(QStringLiteral("ft"))->SetAsFloat(99);
    TDialogScript s;
    s.Expect(QStringLiteral("Rekord mentési hiba. A hibaüzenet: "), QStringLiteral("OK"));
    // The box starts with a fixed text and ends with what the server said, so the trigger's own
    // message is looked for inside it.
    s.Inspect([](const TDialogRequest& r) { EXPECT_TRUE(r.Text.contains(QStringLiteral("tiltott sor"))); });
    form.pcPartner->setCurrentWidget(adatlap);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_TRUE(form.Parktg->Active()) << "the query stays open";
    EXPECT_EQ(form.Parktg->State(), dsEdit) << "the line is kept";
    // Gives up the refused change first, so that nothing is left to post when the window closes.
    form.Parktg->Cancel();
    // Emptying the tables between tests doesn't remove triggers or functions, so both are dropped
    // here; otherwise every later update of the table would be refused. The trigger goes first,
    // because the function can't be dropped while it depends on it.
    Db().Exec(QStringLiteral("drop trigger tvx_hiba on parktg; drop function tvx_hiba()"));
}

}  // namespace

}  // namespace test_ablak
