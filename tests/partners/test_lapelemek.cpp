// The register's page controls and bottom bar on the test server: each
// button reaches its service, the satellite dialogs post or cancel, the
// postings and the portal invitation report only what happened, the bound
// check boxes, the job-bag texts, the company data and the rating look-ups;
// PNGs of the pages.
#include "partners/partner.h"
#include "hooks/partnerhooks.h"
#include "partners/partnerlapelemek.h"
#include "partners/partnerlapok.h"

#include "tests/support/businesssuite.h"

#include "communication/attachments/fajlok.h"
#include "communication/events/esemenyek.h"
#include "communication/followup/feljegyzesek.h"
#include "costing/editor/getchecklist.h"
#include "customfields/frmegyenimezok.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixformdevexunit.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "partners/boritek.h"
#include "partners/nevek.h"
#include "partners/partnerinit.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "ui/framerichedit.h"
#include "ui/guidatamodule.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <memory>
#include "hooks/dispatchhooks.h"
#include "hooks/finishedgoodshooks.h"
#include "hooks/interfaceshooks.h"
#include "hooks/invoicinghooks.h"
#include "hooks/jobbaghooks.h"
#include "hooks/portalhooks.h"

namespace test_lapelemek {

namespace {

// Conditions under which nothing is held back: each right is granted and each module is on. A test
// that needs a refusal takes this set and replaces Jog alone, as the frames test does for right
// 1005.
TPartnerAblakFeltetelek MindenJog(int Nyomda)
{
    TPartnerAblakFeltetelek f;
    f.Profil = TNyomdaProfil(Nyomda, {});
    f.Jog = [](int) { return true; };
    f.JutalekModul = true;
    f.GepekProgram = true;
    f.TobbCeges = true;
    f.VendorProgram = true;
    return f;
}

class PartnerLapElemekDb : public tvxtest::BusinessSuite {
protected:
    tvxtest::TUserScope FUser{5, QStringLiteral("Lap Lili")};
    // Tables the fixture fills and the tests change. Emptying them per test keeps the fixed keys
    // in SetUp, such as partner 1 and contact 11, from colliding with rows of the test before.
    tvxtest::TTruncateEachTest FUres{Db(),
                                     {"partner", "nev", "partbisnode", "part_mintipus", "etikettfo", "parjog",
                                      "partneruser", "tdnyilatkozatok", "parflxgep", "tervixparams", "felhasznalo"}};
    // Log of the seam calls in their order. Tests that run through several cases clear it before
    // each of them.
    QStringList FHivasok;

    void SetUp() override
    {
        tvxtest::BusinessSuite::SetUp();
        // Partner 1 has a rating with limit 1234567, a debt of 2500000, the stock group 44 and
        // company data; partner 2 has none of these and lfed set the other way, so moving between
        // them shows whether the controls follow. Contact 11 is complete, 12 has no e-mail and 13
        // an address that is not valid.
        Db().Exec(QStringLiteral(
            "insert into part_mintipus (kod, kintlevoseg, minosites_kod, minosites_nev) values (3, 1234567, 'A', "
            "'Megbízható');"
            "insert into partner (code, company, zip, city, street, adoszam, partmintip_kod, tartozas, keszletpartner,"
            " lfed, fed, par_rootdir, cimkekod, taskamemo, elomemo) values"
            " (1, 'Alfa Kft.', '1011', 'Budapest', 'Fő utca 1.', '12345678-2-41', 3, 2500000, 44, false, 12,"
            "  '/srv/alfa', 0, 'fejléc szöveg', 'előkészítés szöveg'),"
            " (2, 'Béta Bt.', null, null, null, null, null, 0, 0, true, 0, null, 0, null, null);"
            "insert into nev (kod, partner, nev, email) values (11, 1, 'Kiss Anna', 'anna@alfa.hu'),"
            " (12, 1, 'Nagy Béla', null), (13, 1, 'Tóth Ede', 'rossz@');"
            "insert into partbisnode (partnerkod, rovidnev, bejegyzettnev, cegstatusz, bejegyzettcim_irsz,"
            " arbevetel, letszam, reszletek) values (1, 'Alfa', 'Alfa Korlátolt Felelősségű Társaság', 'Működő',"
            " '1011', 98000000, 12, 'részletes adatok');"
            "insert into etikettfo (kod, nev) values (4, 'Raklapcímke');"));
    }
    // The seams are global and many of the lambdas put in them hold the fixture or locals of a
    // test, so they have to be emptied before those are gone.
    void TearDown() override
    {
        using namespace PartnerLapElemek;
        InterfacesHooks.AnyacegSzerkesztesProc = nullptr;
        DispatchHooks.PartnerLapElemekEtikettValasztasProc = nullptr;
        InterfacesHooks.JutalekSzerkesztesProc = nullptr;
        FinishedGoodsHooks.BelyegzoArlistakProc = nullptr;
        FinishedGoodsHooks.PartnerKeszletProc = nullptr;
        FinishedGoodsHooks.AktivRendelesekProc = nullptr;
        JobbagHooks.TDNyilatkozatokMegnyitasProc = nullptr;
        InterfacesHooks.NavisionPartnerSyncProc = nullptr;
        InterfacesHooks.PartnerParFajlIrasaProc = nullptr;
        InterfacesHooks.ZUPPartnerFeladasProc = nullptr;
        InterfacesHooks.NMSzamlakProc = nullptr;
        InterfacesHooks.NMPartnerStatProc = nullptr;
        PortalHooks.PortalHivasProc = nullptr;
        InterfacesHooks.NMPartnerKiegyenlitesekProc = nullptr;
        PartnerHooks.KapcsolattartoValasztasProc = nullptr;
        InvoicingHooks.PartnerTartozasFrissitesProc = nullptr;
        Partner::LapEpitesProc = nullptr;
        Partner::LapElemekEpitesProc = nullptr;
        // Drops the cached options, so that a row a test put into tervixparams does not act on the
        // next one.
        FreeGlobalOpcioTabla();
        tvxtest::BusinessSuite::TearDown();
    }
    // The register with its pages on partner Kod.
    std::unique_ptr<TPartnerForm> Ablak(int Nyomda, int Kod = 1) { return Ablak(MindenJog(Nyomda), Kod); }
    // Both builders are assigned before the window is made and opened, so they are in place
    // whenever it builds its pages. The window is then put on partner Kod.
    std::unique_ptr<TPartnerForm> Ablak(const TPartnerAblakFeltetelek& Feltetelek, int Kod = 1)
    {
        Partner::LapEpitesProc = PartnerLapok::LapEpites;
        Partner::LapElemekEpitesProc = PartnerLapElemek::Epites;
        auto f = std::make_unique<TPartnerForm>(nullptr, Feltetelek);
        f->Megnyitas();
        f->PartnerKodraAllas(Kod);
        return f;
    }
    // Selects a page, and a sub-page of the data sheet if one is named, by object name. PageChange
    // is called explicitly because Qt gives no change signal when the page was current already,
    // and the page's own work would then be skipped.
    static void Lap(TPartnerForm* F, const char* Nev, const char* AlLap = nullptr)
    {
        F->pcPartner->setCurrentWidget(F->findChild<QWidget*>(QString::fromLatin1(Nev)));
        if (AlLap)
            F->pcAdatlap->setCurrentWidget(F->findChild<QWidget*>(QString::fromLatin1(AlLap)));
        F->PageChange();
    }
    template <class T = QAbstractButton>
    static T* Elem(TPartnerForm* F, const char* Nev)
    {
        // Looks for the type as well as the name. A missing control is reported by its name, but
        // the null is still returned, so a caller that goes on to use it needs an ASSERT of its
        // own.
        T* w = F->findChild<T*>(QString::fromLatin1(Nev));
        EXPECT_NE(w, nullptr) << Nev;
        return w;
    }
    // Makes a recorder for the seams that take one code: Rogzito("készlet") called with 44 logs
    // "készlet 44". The name is copied into the lambda, as the argument is gone by the time of the
    // call.
    std::function<void(int)> Rogzito(const QString& Nev)
    {
        return [this, Nev](int Kod) { FHivasok << Nev + QLatin1Char(' ') + QString::number(Kod); };
    }
};

// Every button of the pages and the bottom bar whose window belongs to a
// subsystem outside the tree calls its procedure variable with the current
// partner; the ones whose window is in the tree open it on the partner.
TEST_F(PartnerLapElemekDb, ButtonsReachTheirServicesWithThePartner)
{
    using namespace PartnerLapElemek;
    InterfacesHooks.AnyacegSzerkesztesProc = Rogzito("anyacég");
    FinishedGoodsHooks.AktivRendelesekProc = Rogzito("rendelések");
    // This seam takes no code, so its log entry has no number behind it.
    FinishedGoodsHooks.BelyegzoArlistakProc = [this] { FHivasok << QStringLiteral("árlisták"); };
    FinishedGoodsHooks.PartnerKeszletProc = Rogzito("készlet");
    JobbagHooks.TDNyilatkozatokMegnyitasProc = Rogzito("nyilatkozatok");
    InterfacesHooks.PartnerParFajlIrasaProc = Rogzito("parfájl");
    InterfacesHooks.NMSzamlakProc = Rogzito("nm számlák");
    InterfacesHooks.NMPartnerStatProc = Rogzito("nm statisztika");
    InterfacesHooks.NMPartnerKiegyenlitesekProc = Rogzito("nm kiegyenlítések");
    // The number is given twice: the scope sets the installation that code reads globally, the
    // argument of Ablak the profile handed to the window.
    tvxtest::TInstallationScope nyomda{427};
    auto f = Ablak(427);

    struct TEset {
        const char* Gomb;
        const char* Lap;
        QString Vart;  // the recorded call, or the class of the window opened
    };
    // A capital T at the start of Vart marks a window class; the recorded calls begin with a small
    // letter. The stock button expects 44, the partner's keszletpartner, where the other calls
    // with a number get the partner code 1.
    const TEset esetek[] = {
        {"btnAnyaceg", "tsAdatlap", "anyacég 1"},
        {"btnAktivRendelesek", "grpBelyegzo", "rendelések 1"},
        {"btnArlistak", "grpBelyegzo", "árlisták"},
        {"btnKeszlet", "grpBelyegzo", "készlet 44"},
        {"btnTDNyilatkozatok", "tsSzamlazas", "nyilatkozatok 1"},
        {"b_partner_feladas", "tsAdatlap", "parfájl 1"},
        {"btnSzinek", "tsKereskedelem", "TPartszinForm"},
        {"btnErtesitesek", "tsErtesitesek", "TEsemenyekForm"},
        {"btnCimkeModositas", "tsCimkek", "TPartTipForm"},
        {"spb_partnerminosites", "tsAdatlap", "Tfrm_PartHatterStat"},
        {"cxButton24", "tsAdatlap", "TTvxConPartnerForm"},
        {"btnCikkek", "tsAdatlap", "TVndCikkPartnerForm"},
        {"btnFajlokCsatolas", "g_borvinta", "TBorvintaPartnerFajlokForm"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Gomb);
        FHivasok.clear();
        Lap(f.get(), e.Lap);
        TDialogScript s;
        // The expectation is registered before the click, because the window opens modally inside
        // it. The lambda logs the class and cancels, so nothing is stored.
        if (e.Vart.startsWith(QLatin1Char('T')))
            s.ExpectForm(e.Vart, [this, &e](TForm* Ablak) {
                FHivasok << QString::fromLatin1(Ablak->metaObject()->className());
                // The events window also tells its partner, so its entry becomes "TEsemenyekForm
                // 1"; the expected text is lengthened to match below.
                if (auto* es = qobject_cast<TEsemenyekForm*>(Ablak))
                    FHivasok.last() += QStringLiteral(" ") + QString::number(es->PartnerKod);
                return mrCancel;
            });
        QAbstractButton* b = Elem(f.get(), e.Gomb);
        ASSERT_TRUE(b);
        b->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        QString vart = e.Vart;
        if (vart == QLatin1String("TEsemenyekForm"))
            vart += QStringLiteral(" 1");
        // Comparing with a list of one also catches a button that reaches its service twice or a
        // second service besides.
        EXPECT_EQ(FHivasok, QStringList{vart});
    }

    // "NM funkciók": its menu under the button, each item on the partner
    QMenu* m = Elem(f.get(), "b_nmfunkciok")->findChild<QMenu*>(QStringLiteral("pmNMFunkciok"));
    ASSERT_NE(m, nullptr);
    FHivasok.clear();
    QStringList pontok;
    // The captions of all items are collected, but the posting item is not triggered; that is why
    // four captions stand against three calls.
    for (QAction* a : m->actions()) {
        pontok << a->text();
        if (a->text() != QLatin1String("Partner feladása a NM felé"))
            a->trigger();
    }
    EXPECT_EQ(pontok, (QStringList{"Partner feladása a NM felé", "Partner NM kiegyenlítések", "Partner NM számlák",
                                   "Partner NM statisztika"}));
    EXPECT_EQ(FHivasok, (QStringList{"nm kiegyenlítések 1", "nm számlák 1", "nm statisztika 1"}));

    // unassigned services leave the buttons quiet
    InterfacesHooks.AnyacegSzerkesztesProc = nullptr;
    FHivasok.clear();
    TDialogScript csend;
    // With the procedure empty a click must neither throw nor show a message, as the script
    // expects none.
    Elem(f.get(), "btnAnyaceg")->click();
    EXPECT_TRUE(csend.Ok()) << csend.Report().toStdString();
}

// "Feladás": the Navision synchronisation only while the posting is active
// (369 with the option), the posting-folder file only on the 427 family; a
// failing synchronisation ends its step without a message.
TEST_F(PartnerLapElemekDb, PostingButtonSynchronisesAndWritesTheFileByInstallation)
{
    using namespace PartnerLapElemek;
    // Logs before it throws, so the call can be seen although it fails. "sync 1 1 0" reads:
    // partner 1, a window was passed, mode 0.
    InterfacesHooks.NavisionPartnerSyncProc = [this](int Kod, QWidget* Ablak, int Mod) {
        FHivasok << QStringLiteral("sync %1 %2 %3").arg(Kod).arg(Ablak != nullptr).arg(Mod);
        throw std::runtime_error("Navision nem érhető el");
    };
    InterfacesHooks.PartnerParFajlIrasaProc = Rogzito("parfájl");
    // The option is on for all three installations, yet the synchronisation is expected for 369
    // alone: the option by itself does not start it.
    Db().Exec("insert into tervixparams values ('JGNAV_AKTIV', 'True')");
    const struct {
        int Nyomda;
        QStringList Vart;
    } esetek[] = {{369, {"sync 1 1 0"}}, {427, {"parfájl 1"}}, {7, {}}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        tvxtest::TInstallationScope nyomda{e.Nyomda};
        // The options are read again for each case; a table cached under the previous installation
        // could otherwise decide the answer.
        FreeGlobalOpcioTabla();
        FHivasok.clear();
        auto f = Ablak(e.Nyomda);
        // Leaves an edit open on purpose. On 369 it must be stored before the synchronisation,
        // which brings the usual question; in the other two cases no question is expected.
        f->PartnerLista->Edit();
        f->PartnerLista->FieldByName(QStringLiteral("memo"))->SetAsString(QStringLiteral("feladás előtt"));
        TDialogScript s;
        if (e.Nyomda == 369)
            s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"),
                     TDialogScript::Exact);
        PartnerLapElemek::Feladas(f->PartnerLista, f.get(), TervixCommonTools::IsNavisionFeladasAktiv(),
                                  TNyomdaProfil::Aktualis().Csalad427());
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(FHivasok, e.Vart);
        // Read from the table and not from the open list, which would show the text even without a
        // post.
        if (e.Nyomda == 369) {  // the pending edit was posted first
            EXPECT_EQ(Db().QueryValue("select memo from partner where code = 1"), "feladás előtt");
        }
    }
}

// The outside job system's posting: its log in every case, the success
// message only after success, an error shown (not swallowed).
TEST_F(PartnerLapElemekDb, JobSystemPostingShowsItsErrorAndSaysExportedOnlyOnSuccess)
{
    bool hibas = false;
    // Writes its log line first and then fails or not by the flag, which it holds by reference; so
    // one procedure serves both outcomes.
    InterfacesHooks.ZUPPartnerFeladasProc = [&](int Kod, int Kontakt, QStringList& Naplo) {
        Naplo << QStringLiteral("lépés %1 %2").arg(Kod).arg(Kontakt);
        if (hibas)
            throw std::runtime_error("A transzfer tábla zárolva van.");
    };
    {
        TDialogScript s;  // declined: nothing posted
        s.Expect(QStringLiteral("Valóban feladja a tételt?"), QStringLiteral("Nem"), TDialogScript::Exact);
        // With "Nem" the call returns false, and as no further message is expected, an attempt to
        // post would show itself in the script.
        EXPECT_FALSE(PartnerLapElemek::NMPartnerFeladas(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban feladja a tételt?"), QStringLiteral("Igen"), TDialogScript::Exact);
        s.Expect(QStringLiteral("A partner sikeresen exportálva lett a Netmaster transzfer táblákba!"),
                 QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_TRUE(PartnerLapElemek::NMPartnerFeladas(1));
        // Set between the two calls. The expectations added after it belong to the second one,
        // where the exception's own text is shown in place of the success message.
        hibas = true;
        s.Expect(QStringLiteral("Valóban feladja a tételt?"), QStringLiteral("Igen"), TDialogScript::Exact);
        s.Expect(QStringLiteral("A transzfer tábla zárolva van."), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(PartnerLapElemek::NMPartnerFeladas(1));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
}

// "Meghívó": the contact chosen, its data checked, the question, then the
// registration (call 3) and only after it the invitation (call 1); every
// failure is shown and the success message comes only after the invitation.
TEST_F(PartnerLapElemekDb, InvitationIsSentOnlyAfterThePortalRegisteredThePartner)
{
    // the partner's contact list of the start-up, on the contact given
    PartnerInit::Initialization();
    QSet<int> elutasitott;
    // Stands in for the portal and refuses the call numbers in elutasitott, naming the number in
    // Hiba. The call is logged before the refusal, so the log shows how far the sending went.
    PortalHooks.PortalHivasProc = [&](int Hivas, int Partner, const QString& Nev, const QString& Email,
                                            QString& Hiba) {
        FHivasok << QStringLiteral("portál %1 %2 %3 %4").arg(Hivas).arg(Partner).arg(Nev, Email);
        if (elutasitott.contains(Hivas)) {
            Hiba = QStringLiteral("A portál elutasította: %1").arg(Hivas);
            return false;
        }
        return true;
    };
    const struct {
        const char* Nev;
        // The contact picked in the dialog; 0 means that the dialog is cancelled.
        int Kontakt;
        QSet<int> Elutasitott;
        QStringList Uzenetek;  // the messages in order ("Igen" answers the question)
        QStringList Hivasok;
        bool Siker;
    } esetek[] = {
        {"nothing chosen", 0, {}, {}, {"választás 1 11"}, false},
        {"no e-mail", 12, {}, {"A címzett adatai hiányosak!"}, {"választás 1 11"}, false},
        {"bad e-mail",
         13,
         {},
         {"Valóban kiküldi a meghívót Tóth Ede részére rossz@ címre?", "Érvénytelen email cím (\"rossz@\")!"},
         {"választás 1 11"},
         false},
        {"registration refused",
         11,
         {3},
         {"Valóban kiküldi a meghívót Kiss Anna részére anna@alfa.hu címre?", "A portál elutasította: 3"},
         {"választás 1 11", "portál 3 1 Kiss Anna anna@alfa.hu"},
         false},
        {"invitation refused",
         11,
         {1},
         {"Valóban kiküldi a meghívót Kiss Anna részére anna@alfa.hu címre?", "A portál elutasította: 1"},
         {"választás 1 11", "portál 3 1 Kiss Anna anna@alfa.hu", "portál 1 1 Kiss Anna anna@alfa.hu"},
         false},
        {"sent",
         11,
         {},
         {"Valóban kiküldi a meghívót Kiss Anna részére anna@alfa.hu címre?", "A meghívó kiküldésre került!"},
         {"választás 1 11", "portál 3 1 Kiss Anna anna@alfa.hu", "portál 1 1 Kiss Anna anna@alfa.hu"},
         true},
    };
    // The log begins with "választás 1 11" in every case: the dialog opens on the contact passed
    // to Meghivo, whichever one is picked then. A missing e-mail stops before the question, a
    // malformed one after it, and in neither case is the portal called. With call 3 refused, call
    // 1 does not follow; with call 1 refused, the registration stands in the log but the result is
    // false.
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.Nev);
        FHivasok.clear();
        elutasitott = e.Elutasitott;
        TDialogScript s;
        const int valasztott = e.Kontakt;
        s.ExpectForm(QStringLiteral("TNevekForm"), [this, valasztott](TForm* w) {
            auto* n = qobject_cast<TNevekForm*>(w);
            FHivasok << QStringLiteral("választás %1 %2").arg(n->Partnerkod).arg(n->NevKod);
            if (valasztott <= 0)
                return TModalResult(mrCancel);
            EXPECT_TRUE(n->Nev->Locate(QStringLiteral("kod"), valasztott));
            // The code has to be set besides moving the row, since it is NevKod that is read here
            // as the dialog's chosen contact.
            n->NevKod = valasztott;
            return TModalResult(mrOk);
        });
        // The kind of message is told by its last character: a question mark is answered "Igen",
        // the others "OK".
        for (const QString& u : e.Uzenetek)
            s.Expect(u, u.endsWith(QLatin1Char('?')) ? QStringLiteral("Igen") : QStringLiteral("OK"),
                     TDialogScript::Exact);
        EXPECT_EQ(PartnerLapElemek::Meghivo(1, 11), e.Siker);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(FHivasok, e.Hivasok);
    }
}

// Responsible users through the real one-row dialog and the commission
// dialog through its seam: OK posts, cancel leaves no row.
TEST_F(PartnerLapElemekDb, SatelliteDialogsPostOnOkAndCancelOnCancel)
{
    // User 5 is made the account manager of partner 1, and the user row gives the name that the
    // commission list shows later.
    Db().Exec(
        "update partner set ugyintezo = 5 where code = 1; insert into felhasznalo (kod, nev) values (5, 'Lap Lili')");
    auto f = Ablak(7);
    Lap(f.get(), "tsAdatlap", "tsUgyintezok");
    // Changing to the page opened the list; without that the buttons would have nothing to work
    // on.
    ASSERT_TRUE(f->Ugyintezok->Active());
    // Cancel comes first. The one row found afterwards is therefore the one of the OK round, and a
    // row left behind by the cancelled round would make two.
    for (TModalResult valasz : {mrCancel, mrOk}) {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("TPartnerUserForm"), [valasz](TForm*) { return valasz; });
        Elem(f.get(), "btnUgyintezoUj")->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryRows("select partner, userkod from partneruser"), (QStringList{"1|5"}));
    EXPECT_EQ(f->Ugyintezok->RecordCount(), 1);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban törli a kijelölt sort?"), QStringLiteral("Igen"), TDialogScript::Exact);
        Elem(f.get(), "btnUgyintezoTorles")->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select count(*) from partneruser"), "0");

    bool ok = false;
    // Writes the commission in both rounds and changes just its answer. The first round thus shows
    // that a row already filled in is thrown away when the dialog says false.
    InterfacesHooks.JutalekSzerkesztesProc = [&](TDataSet* Jog) {
        Jog->FieldByName(QStringLiteral("jutalek"))->SetAsFloat(2.5);
        return ok;
    };
    Lap(f.get(), "tsJutalek");
    ASSERT_TRUE(f->partjog->Active());
    Elem(f.get(), "btnJutalekUj")->click();
    EXPECT_EQ(Db().QueryValue("select count(*) from parjog"), "0");
    ok = true;
    Elem(f.get(), "btnJutalekModositas")->click();  // no current right: a new one
    // the account manager; the user's name after the reopen
    EXPECT_EQ(Db().QueryRows("select partner, userkod, jutalek, tol = current_date from parjog"),
              (QStringList{"1|5|2.5|t"}));
    EXPECT_EQ(f->partjog->FieldByName(QStringLiteral("usernev"))->AsString(), "Lap Lili");
}

TEST_F(PartnerLapElemekDb, StampStockWithoutAStockGroupShowsTheError)
{
    TDialogScript s;
    s.Expect(QStringLiteral("A megrendelőhöz nincs készlet csoport rendelve."), QStringLiteral("OK"),
             TDialogScript::Exact);
    // The argument is the stock group, not the partner, and 0 stands for none. It is refused with
    // a message before a window is opened.
    EXPECT_FALSE(PartnerLapElemek::BelyegzoKeszlet(0));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// "Anyagtípusok": one item per code ("kód - név"), ticked where the
// declaration has the code; the ticked codes stored one a line.
TEST_F(PartnerLapElemekDb, DeclarationMaterialTypesAreTickedAndStoredOneALine)
{
    // Stored one code a line. K22 and P01 are ticked when the dialog opens, M05 is not.
    Db().Exec("insert into tdnyilatkozatok (kod, partner, nev, tdny_csktipusok) values (7, 1, 'Ny', 'K22\nP01')");
    std::unique_ptr<TTervixQuery> ny(CreateTervixQuery(
        nullptr, QStringLiteral("select * from tdnyilatkozatok where kod = 7"), true, QStringLiteral("kod")));
    ny->Open();
    // The codes come from a fixed list in the statement itself, sorted by code, which gives the
    // order of the items.
    std::unique_ptr<TTervixQuery> kodok(CreateTervixQuery(
        nullptr, QStringLiteral("select * from (values ('P01', 'Papír'), ('K22', 'Karton'), ('M05', 'Műanyag'))"
                                " v(kod, nev) order by kod")));
    kodok->Open();
    QStringList elemek;
    TDialogScript s;
    s.ExpectForm(QStringLiteral("TGetCheckListForm"), [&](TForm* Ablak) {
        auto* l = static_cast<TGetCheckListForm*>(Ablak)->SelectList;
        for (int i = 0; i < l->count(); ++i) {
            // The mark is noted before the loop changes it, so elemek holds the state in which the
            // dialog opened: a plus for ticked, a minus for not.
            elemek << l->item(i)->text() + (l->item(i)->checkState() == Qt::Checked ? "+" : "-");
            if (l->item(i)->text().startsWith(QLatin1String("K22")))
                l->item(i)->setCheckState(Qt::Unchecked);
            if (l->item(i)->text().startsWith(QLatin1String("M05")))
                l->item(i)->setCheckState(Qt::Checked);
        }
        return mrOk;
    });
    EXPECT_TRUE(PartnerLapElemek::Anyagtipusok(ny.get(), kodok.get()));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(elemek, (QStringList{"K22 - Karton+", "M05 - Műanyag-", "P01 - Papír+"}));
    // The routine fills in the field but leaves the row in edit; storing it is up to the caller.
    ny->Post();
    // The text is built anew from the ticks in list order: without K22 and with M05 it is "M05",
    // line break, "P01", with no line break at the end.
    EXPECT_EQ(Db().QueryValue("select tdny_csktipusok from tdnyilatkozatok where kod = 7"), "M05\nP01");
}

// The commerce page: the bound check boxes show and write the row, "Saját
// fedezet:" enables its three fields, the label template is picked and
// cleared through the button edit, the default colour is cleared; on the
// family 1 unticking "Mi szállítunk" unticks and disables "Szállítás
// számlázandó".
TEST_F(PartnerLapElemekDb, CommerceControlsFollowAndWriteTheRow)
{
    Db().Exec("update partner set nyomdaszallit = true, szallitas_szamlazando = true where code = 1");
    tvxtest::TInstallationScope nyomda{1};
    // The same number as the scope above, because the rule tying the two delivery boxes together
    // is one of this installation family.
    auto f = Ablak(1);
    Lap(f.get(), "tsKereskedelem");
    auto* lfed = Elem<QCheckBox>(f.get(), "LFED");
    auto* fed = Elem<QWidget>(f.get(), "fed");
    ASSERT_TRUE(lfed && fed);
    EXPECT_FALSE(lfed->isChecked());
    EXPECT_FALSE(fed->isEnabled());
    // One click does two things: it puts the row in edit and enables the dependent field at once,
    // before anything is stored.
    lfed->click();
    EXPECT_EQ(f->PartnerLista->State(), dsEdit);
    EXPECT_TRUE(fed->isEnabled());
    // One script for the whole test. Each expectation is added just before the step that stores
    // the row, as every one of these posts asks the same question.
    TDialogScript s;
    s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"), TDialogScript::Exact);
    f->PartnerLista->Post();
    EXPECT_EQ(Db().QueryValue("select lfed from partner where code = 1"), "t");
    // Partner 2 has lfed true in the fixture, so the box must be reloaded from the new row; going
    // back then shows partner 1 again.
    f->PartnerKodraAllas(2);  // another partner's box and fields
    EXPECT_TRUE(lfed->isChecked());
    f->PartnerKodraAllas(1);

    auto* etikett = Elem<TcxTextEdit>(f.get(), "edEtikett");
    ASSERT_TRUE(etikett);
    // cimkekod 0 has no template of its own and is shown as "Alapértelmezett".
    EXPECT_EQ(etikett->Text(), "Alapértelmezett");
    // The code goes both ways: the current one comes in, 0 here, and the chosen one goes out, 4.
    // Returning true is what has it stored.
    DispatchHooks.PartnerLapElemekEtikettValasztasProc = [](int& Kod) {
        EXPECT_EQ(Kod, 0);
        Kod = 4;
        return true;
    };
    s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"), TDialogScript::Exact);
    // Button 0 picks a template and button 1 clears it to 0. Both store the row right away, so the
    // table can be read directly afterwards.
    etikett->ClickButton(0);
    EXPECT_EQ(etikett->Text(), "Raklapcímke");
    EXPECT_EQ(Db().QueryValue("select cimkekod from partner where code = 1"), "4");
    s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"), TDialogScript::Exact);
    etikett->ClickButton(1);
    EXPECT_EQ(etikett->Text(), "Alapértelmezett");
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(Db().QueryValue("select cimkekod from partner where code = 1"), "0");

    Elem(f.get(), "btnSzinTorles")->click();
    // -1 is the value for no colour; the row remains in edit, and the delivery box below is
    // clicked in the same edit.
    EXPECT_EQ(f->PartnerLista->FieldByName(QStringLiteral("par_progszin"))->AsInteger(), -1);

    auto* mi = Elem<QCheckBox>(f.get(), "nyomdaszallit");
    auto* szamlazando = Elem<QCheckBox>(f.get(), "szallitas_szamlazando");
    ASSERT_TRUE(mi && szamlazando);
    EXPECT_TRUE(mi->isChecked());
    EXPECT_TRUE(szamlazando->isChecked());
    mi->click();
    EXPECT_FALSE(f->PartnerLista->FieldByName(QStringLiteral("nyomdaszallit"))->AsBoolean());
    EXPECT_FALSE(szamlazando->isChecked());
    EXPECT_FALSE(szamlazando->isEnabled());
    // Gives up the open edit, so that closing the window finds nothing pending and no question
    // comes up.
    f->PartnerLista->Cancel();
}

// The job-bag text tabs bind the one editor to each text column; a typed
// text is stored before the editor moves on.
TEST_F(PartnerLapElemekDb, JobBagTextTabsRebindTheEditorToEachColumn)
{
    auto f = Ablak(7);
    Lap(f.get(), "tsKereskedelem");
    auto* fulek = Elem<QTabBar>(f.get(), "tbTaskaSzovegek");
    auto* szoveg = Elem<TRichEditFrame>(f.get(), "reTaskaSzoveg");
    ASSERT_TRUE(fulek && szoveg);
    QStringList feliratok, mezok;
    // If tab 0 is already current, setting it again brings no change signal; the field read in
    // that round must then have been bound when the page opened.
    for (int i = 0; i < fulek->count(); ++i) {
        fulek->setCurrentIndex(i);
        feliratok << fulek->tabText(i);
        // The dash stands for an editor without a field, so a tab that binds nothing shows up in
        // the list instead of being read through a null pointer.
        mezok << (szoveg->Field() ? szoveg->Field()->FieldName() : QStringLiteral("-"));
    }
    EXPECT_EQ(feliratok, (QStringList{"Fejléc", "Előkészítés", "Nyomás", "Kötészet", "Alvállalkozó", "Szállítás"}));
    EXPECT_EQ(mezok, (QStringList{"taskamemo", "elomemo", "nyommemo", "kotmemo", "alvmemo", "szallmemo"}));
    fulek->setCurrentIndex(1);
    // The text is searched for and not compared whole, which leaves room for formatting around it.
    EXPECT_TRUE(szoveg->Field()->AsString().contains(QStringLiteral("előkészítés szöveg")));
}

// The country picker writes code and name; the company combo writes its
// index; the debt refresh reopens the list only when the debt changed.
TEST_F(PartnerLapElemekDb, CountryCompanyAndDebtWriteTheRow)
{
    auto f = Ablak(7);
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_GetCountry"), [](TForm* Ablak) {
            auto* ds = Ablak->findChild<TDataSet*>(QStringLiteral("cdsOrszagok"));
            // The choice is made by moving the dialog's own country list; OK then takes the row on
            // which it stands.
            EXPECT_TRUE(ds && ds->Locate(QStringLiteral("kod2"), QStringLiteral("AT")));
            return mrOk;
        });
        Elem(f.get(), "b_orszag_kod2")->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(f->PartnerLista->FieldByName(QStringLiteral("iso_orszagkod"))->AsString(), "AT");
    // The name depends on the country list, so it is enough that one was written.
    EXPECT_FALSE(f->PartnerLista->FieldByName(QStringLiteral("orszag"))->AsString().isEmpty());
    // Drops the country, so the post further down stores the company alone.
    f->PartnerLista->Cancel();
    // Opens the edit itself and writes the combo's index, but does not store: the table shows 2
    // only after the post.
    PartnerLapElemek::CegValtozas(f->PartnerLista, 2);
    EXPECT_EQ(f->PartnerLista->State(), dsEdit);
    {
        TDialogScript s;
        s.Expect(QStringLiteral("Valóban módosítja a partner adatait?"), QStringLiteral("Igen"), TDialogScript::Exact);
        f->PartnerLista->Post();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    EXPECT_EQ(Db().QueryValue("select cegkod from partner where code = 1"), "2");

    // The same debt as in the fixture, so the first refresh updates the row without changing it
    // and must answer false.
    int ujTartozas = 2500000;
    // Changes the table behind the open list, as the routine it stands for would; the list sees
    // the new debt only after being reopened.
    InvoicingHooks.PartnerTartozasFrissitesProc = [&](int Kod) {
        GlobalPgConnection->ExecSQL(QStringLiteral("update partner set tartozas = $1 where code = $2"),
                                    {ujTartozas, Kod});
    };
    EXPECT_FALSE(PartnerLapElemek::TartozasFrissites(f.get()));  // unchanged
    ujTartozas = 3100000;
    EXPECT_TRUE(PartnerLapElemek::TartozasFrissites(f.get()));
    // The reopened list must stand on the same partner again, not just on its first row by
    // default.
    EXPECT_EQ(f->PartnerLista->FieldByName(QStringLiteral("code"))->AsInteger(), 1);
    EXPECT_EQ(f->PartnerLista->FieldByName(QStringLiteral("tartozas"))->AsInteger(), 3100000);
    // The failure is shown with its own text and the answer is false, so it does not reach the
    // caller as an exception.
    InvoicingHooks.PartnerTartozasFrissitesProc = [](int) { throw std::runtime_error("nincs számla tábla"); };
    TDialogScript s;
    s.Expect(QStringLiteral("nincs számla tábla"), QStringLiteral("OK"), TDialogScript::Exact);
    EXPECT_FALSE(PartnerLapElemek::TartozasFrissites(f.get()));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The company data shown read-only on their page; the rating's name and
// debt limit as look-up fields, the limit and the debt as "# ### ###".
TEST_F(PartnerLapElemekDb, CompanyDataAndRatingLookUpsAreShownReadOnly)
{
    auto f = Ablak(7);
    Lap(f.get(), "tsAdatlap", "tsCegadatok");
    auto* nev = Elem<TcxDBTextEdit>(f.get(), "BejegyzettNev");
    ASSERT_TRUE(nev);
    EXPECT_EQ(nev->Text(), "Alfa Korlátolt Felelősségű Társaság");
    EXPECT_TRUE(nev->ReadOnly());
    EXPECT_EQ(Elem<TcxDBTextEdit>(f.get(), "CegStatusz")->Text(), "Működő");
    f->PartnerKodraAllas(2);
    // The editor must be emptied, not left with the data of the partner shown before.
    EXPECT_EQ(nev->Text(), "");  // a partner without company data
    f->PartnerKodraAllas(1);
    // The name is not a column of the partner insert: it is looked up through partmintip_kod 3 in
    // part_mintipus.
    EXPECT_EQ(f->PartnerLista->FieldByName(QStringLiteral("partmintip_nev"))->AsString(), "Megbízható");
    f->show();  // the sheet's editors find their data source when shown
    Lap(f.get(), "tsAdatlap", "tsElerhetosegek");
    auto* minosites = Elem<TcxDBTextEdit>(f.get(), "partmintip_nev");
    ASSERT_TRUE(minosites);
    EXPECT_EQ(minosites->Text(), "Megbízható");
    EXPECT_TRUE(minosites->ReadOnly());
    // The grouping is a matter of DisplayText: 1234567 is shown as "1 234 567" while the field
    // keeps the plain number.
    EXPECT_EQ(f->PartnerLista->FieldByName(QStringLiteral("min_kintlevoseg"))->DisplayText(), "1 234 567");
    EXPECT_EQ(f->PartnerLista->FieldByName(QStringLiteral("tartozas"))->DisplayText(), "2 500 000");
    Lap(f.get(), "tsSzamlazas");
    // The billing page has its own editors for the same two values; searching by type and name
    // finds them.
    EXPECT_EQ(Elem<TcxTextEdit>(f.get(), "tartozas")->Text(), "2 500 000");
    EXPECT_EQ(Elem<TcxTextEdit>(f.get(), "min_kintlevoseg")->Text(), "1 234 567");
}

// The partner's attachment, note and custom-field frames are pointed at the
// partner when their page shows; the declaration's attachments follow the
// current declaration; the window's drop target is the declaration frame on
// its page, else the partner's frame, and that only with the right to edit.
TEST_F(PartnerLapElemekDb, FramesFollowThePartnerAndTheDropTargetFollowsThePage)
{
    // The attachments hang on tipus and kod together: PAR with 1 is the partner's pair, TDN with 7
    // the single one of the declaration.
    Db().Exec("insert into tdnyilatkozatok (kod, partner, nev) values (7, 1, 'Ny');"
              "insert into fajlok (kod, tipus, nev) values (1, 'PAR', 'a'), (1, 'PAR', 'b'), (7, 'TDN', 'c')");
    for (bool szerkesztheto : {true, false}) {
        SCOPED_TRACE(szerkesztheto);
        TPartnerAblakFeltetelek felt = MindenJog(7);
        // Refuses right 1005 in the second round and grants the others, so what differs between
        // the rounds comes from this right.
        felt.Jog = [szerkesztheto](int n) { return n != 1005 || szerkesztheto; };
        auto f = Ablak(felt);
        auto* fajlok = Elem<TFajlokForm>(f.get(), "frmPartnerFajlok");
        auto* tdn = Elem<TFajlokForm>(f.get(), "frmTDNFajlok");
        auto* jegyzet = Elem<TFeljegyzesekForm>(f.get(), "frmPartnerFeljegyzesek");
        ASSERT_TRUE(fajlok && tdn && jegyzet);
        const int fajlFul = f->pcPartner->indexOf(f->findChild<QWidget*>(QStringLiteral("tsFajlok")));
        EXPECT_EQ(f->pcPartner->tabText(fajlFul), "Fájlok - 2");  // the count while another page shows
        Lap(f.get(), "tsFajlok");
        // The count stands in the caption while the page is in the background and goes away when
        // it is shown.
        EXPECT_EQ(f->pcPartner->tabText(fajlFul), "Fájlok");
        EXPECT_EQ(fajlok->kod, 1);
        EXPECT_EQ(fajlok->Fajlok->RecordCount(), 2);
        EXPECT_TRUE(fajlok->Fajlok->Active());
        EXPECT_EQ(fajlok->lcModositogombok->isEnabled(), szerkesztheto);
        // Without the right the frame lists the files as before but is not a drop target, and its
        // buttons are disabled.
        EXPECT_EQ(fajlok->FDNDHolder != nullptr, szerkesztheto);
        Lap(f.get(), "tsFeljegyzesek");
        EXPECT_EQ(jegyzet->kod, 1);
        auto* egyeni = Elem<Tfrm_EgyeniMezok>(f.get(), "frmPartnerEgyeniMezok");
        ASSERT_TRUE(egyeni);
        // The edit button appears when the page is opened and the frame is given its partner, not
        // when the window is built.
        EXPECT_TRUE(egyeni->b_modositas->isHidden());
        Lap(f.get(), "tsEgyeniMezok");
        EXPECT_FALSE(egyeni->b_modositas->isHidden());  // the partner's fields shown, editable
        Lap(f.get(), "tsTermekdij");
        EXPECT_EQ(tdn->kod, 7);
        EXPECT_EQ(tdn->Fajlok->RecordCount(), 1);
        EXPECT_TRUE(tdn->isEnabled());
        // The target has moved: there is one at a time, so the partner's frame has let go of it.
        // The declaration frame has it in both rounds, with or without right 1005.
        EXPECT_NE(tdn->FDNDHolder, nullptr);
        EXPECT_EQ(fajlok->FDNDHolder, nullptr);
        // The frame must let go of declaration 7; with its list left open it would still show the
        // files of partner 1.
        f->PartnerKodraAllas(2);  // no declarations: the frame is off and its list closed
        EXPECT_FALSE(tdn->isEnabled());
        EXPECT_FALSE(tdn->Fajlok->Active());
    }
}

// The window's drop target outlives the window being switched off and on
// again: a file dragged onto it afterwards is still taken.
TEST_F(PartnerLapElemekDb, TheDropTargetSurvivesTheWindowBeingSwitchedOffAndOn)
{
    auto f = Ablak(MindenJog(7));
    auto* fajlok = Elem<TFajlokForm>(f.get(), "frmPartnerFajlok");
    ASSERT_TRUE(fajlok);
    Lap(f.get(), "tsFajlok");
    ASSERT_NE(fajlok->FDNDHolder, nullptr);
    // Qt registers drops per window, so the test looks at both halves after the switch: the
    // window's own acceptDrops and the holder of the frame.
    f->setEnabled(false);
    f->setEnabled(true);
    EXPECT_TRUE(f->acceptDrops());
    EXPECT_NE(fajlok->FDNDHolder, nullptr);
    QTemporaryDir dir;
    const QString nev = dir.filePath(QStringLiteral("ajanlat.pdf"));
    QFile fajl(nev);
    ASSERT_TRUE(fajl.open(QIODevice::WriteOnly));
    fajl.write("x");
    fajl.close();
    // The event keeps just a pointer to this object, so it has to live until the event has been
    // sent.
    QMimeData adat;
    adat.setUrls({QUrl::fromLocalFile(nev)});
    QDragEnterEvent be(QPoint(5, 5), Qt::CopyAction, &adat, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the accepted state can be read on the next line.
    QApplication::sendEvent(f.get(), &be);
    EXPECT_TRUE(be.isAccepted());
}

// The Dodez search only where the field is bound (364); a new machine from
// the page, its post raising the machine notice; "Mi szállítunk" on the
// family 1; the JDF modes; the exposure message.
TEST_F(PartnerLapElemekDb, DodezMachinesDeliveryJdfAndExposureFromTheWindow)
{
    {
        // On installation 7 the field is not bound and the message takes the place of the picker.
        tvxtest::TInstallationScope nyomda{7};
        auto f = Ablak(7);
        TDialogScript s;
        s.Expect(QStringLiteral("A Dodez kód mező nem létezik a partner adatbázisban!"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        Elem(f.get(), "btnDodezKereses")->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    // Declared outside a block, so 364 holds for all that follows in this test.
    tvxtest::TInstallationScope nyomda{364};
    auto f = Ablak(364);
    {
        TDialogScript s;
        s.ExpectForm(QStringLiteral("Tfrm_KVDodezUgyfelValaszto"), [](TForm*) { return mrCancel; });
        Elem(f.get(), "btnDodezKereses")->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }

    // The machine belongs to partner 2, yet its name is offered on partner 1's page: the combo
    // collects the names in use with any partner.
    Db().Exec("insert into parflxgep (pfg_partner, pfg_nev) values (2, 'Gallus')");
    Lap(f.get(), "tsGepek");
    ASSERT_TRUE(f->parFlxGep->Active());
    EXPECT_EQ(Elem<TcxDBComboBox>(f.get(), "pfg_nev")->Items(), QStringList{"Gallus"});
    int ertesites = 0;
    QObject tulaj;
    TTervixErtesitesProc figyelo;
    figyelo.MethodName = QStringLiteral("teszt");
    // The comparison adds 1 or 0, so only notices of this type with partner code 1 are counted.
    figyelo.Call = [&](TTervixEsemenyTipus t, const QVariant& v) { ertesites += t == sePartnerGep && v.toInt() == 1; };
    TervixFormDevExUnit::GlobalErtesitesList()->AddProc(&tulaj, figyelo);
    Elem(f.get(), "btnUjGep")->click();
    // The button merely opens a new row; the notice comes with the post, and the row then has the
    // name "Új gép" and the current partner.
    EXPECT_EQ(f->parFlxGep->State(), dsInsert);
    f->parFlxGep->Post();
    EXPECT_EQ(ertesites, 1);
    EXPECT_EQ(Db().QueryRows("select pfg_partner, pfg_nev from parflxgep order by pfg_kod"),
              (QStringList{"2|Gallus", "1|Új gép"}));

    auto* jdf = Elem<QComboBox>(f.get(), "jdf_feladasi_mod");
    ASSERT_TRUE(jdf);
    EXPECT_EQ(jdf->count(), 2);
    EXPECT_EQ(jdf->currentIndex(), -1);
    // The signal is emitted by hand because setCurrentIndex does not raise activated, which Qt
    // keeps for a choice by the user.
    jdf->activated(1);
    // The stored value is not the position in the list: entry 1 is written as 100.
    EXPECT_EQ(f->PartnerLista->FieldByName(QStringLiteral("jdf_feladasi_mod"))->AsInteger(), 100);
    f->PartnerLista->Cancel();

    // The global pointer borrows this object, so it is set back to null at the end, before dm is
    // destroyed.
    auto dm = std::make_unique<TGuiAdatmodul>();
    GuiAdatmodul = dm.get();
    {
        TDialogScript s;
        // The second amount is the tartozas of partner 1, 2500000, grouped in threes.
        s.Expect(QStringLiteral("Aktív munkák értéke: 0 Ft\nAktuális kintlévőség: 2 500 000 Ft"), QStringLiteral("OK"),
                 TDialogScript::Exact);
        Elem(f.get(), "btnAktivMunkak")->click();
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    GuiAdatmodul = nullptr;
}

// Each changed page of the register offscreen on a fixture partner; the
// images go to the gallery folder.
TEST_F(PartnerLapElemekDb, PagesPaintWithAFixturePartner)
{
    // Gives the grids of the pages a row each; a machine, a commission and a responsible user
    // would otherwise be missing from the pictures.
    Db().Exec(QStringLiteral(
        "insert into tdnyilatkozatok (partner, nev, idoszakos) values (1, 'Csomagolás 2026', true);"
        "insert into parflxgep (pfg_partner, pfg_nev, pfg_maxszel) values (1, 'Gallus EM 280', 270);"
        "insert into parjog (partner, userkod, tol, ig, jutalek) values (1, 5, '2026-01-01', '2026-12-31', 2.5);"
        "insert into partneruser (partner, userkod) values (1, 5);"));
    auto f = Ablak(107);
    f->resize(1200, 800);
    f->show();
    // AlLap is null for pages without a chosen sub-page; the picture is then named after the page
    // itself.
    const struct {
        const char* Lap;
        const char* AlLap;
    } lapok[] = {{"tsAdatlap", "tsCegadatok"}, {"tsAdatlap", "tsTovabbiAdatok"}, {"tsAdatlap", "tsUgyintezok"},
                 {"tsGepek", nullptr},         {"tsKereskedelem", nullptr},      {"tsJutalek", nullptr},
                 {"tsCimkek", nullptr},        {"grpBelyegzo", nullptr},         {"tsSzamlazas", nullptr},
                 {"tsTermekdij", nullptr},     {"tsErtesitesek", nullptr}};
    // mkpath also succeeds when the folder exists, so the test can be repeated.
    QDir().mkpath(QStringLiteral(TVX_GALLERY_DIR));
    for (const auto& l : lapok) {
        Lap(f.get(), l.Lap, l.AlLap);
        const QImage kep = f->grab().toImage();
        ASSERT_FALSE(kep.isNull());
        // Samples each seventh pixel in both directions, about 19800 points at 1200 x 800, and
        // wants more than three colours. A page that was not painted would show hardly more than
        // its background.
        QSet<QRgb> szinek;
        for (int y = 0; y < kep.height(); y += 7)
            for (int x = 0; x < kep.width(); x += 7)
                szinek.insert(kep.pixel(x, y));
        EXPECT_GT(szinek.size(), 3) << l.Lap;
        // The sub-page names the picture where there is one, for example TPartnerForm-tsCegadatok;
        // the three pictures of tsAdatlap would otherwise overwrite each other.
        const QString nev = QStringLiteral("TPartnerForm-") + QString::fromLatin1(l.AlLap ? l.AlLap : l.Lap);
        EXPECT_TRUE(kep.save(QStringLiteral(TVX_GALLERY_DIR "/%1.png").arg(nev)));
    }
}

}  // namespace

}  // namespace test_lapelemek
