// Print targets against two real IPP printers on loopback: the stored
// record per workstation (with an old Windows bin code), the choice dialog
// and the printer and tray dialog, the setter that points a report at a
// target and puts the report back, and the sheets' print-target call
// reaching the dialog after the dispatch start-up. Each print is checked by
// the attributes of the job the printer received.

#include "dispatch/dispatchinit.h"
#include "ui/frmnyomtasicelvalasztasa.h"
#include "ui/frmnyomtatoestalcavalasztas.h"

#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "hooks/dispatchhooks.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/report/cupsprint.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "tests/support/envscope.h"
#include "tests/support/ippprinter.h"
#include "tests/support/qtprinters.h"
#include "ui/kxquickreptools.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTemporaryDir>

#include <memory>
#include "platform/core/utf8.h"

namespace test_nyomtatasicel {

namespace {

namespace C = frmNyomtasiCelValasztasa;

TIniFile* Ini() { return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni(); }

struct TEgySor {
    TEgySor()
    {
        Report.ReportTitle = L("Szállítólevél");
        // One row on every run of the report.
        Report.BeforePrint = [this](TQuickRep*, bool&) { Sor = 0; };
        Report.OnNeedData = [this](QObject*, bool& more) { more = ++Sor <= 1; };
        TQRBand* d = Report.CreateBand(rbDetail);
        d->Height = 20;
        auto* l = d->Add<TQRLabel>();
        l->SetBounds(0, 0, 300, 16);
        l->Caption = L("Egy sor");
    }
    TQuickRep Report;
    int Sor = 0;
};

class NyomtatasiCel : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The workstation's settings file of this run, not the user's.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        A = new tvxtest::TIppPrinter(L("Tvx-A"));
        B = new tvxtest::TIppPrinter(L("Tvx-B"));
        cupsprint::AddDirectPrinter(A->Name(), A->Uri());
        cupsprint::AddDirectPrinter(B->Name(), B->Uri());
    }
    static void TearDownTestSuite()
    {
        cupsprint::RemoveDirectPrinter(A->Name());
        cupsprint::RemoveDirectPrinter(B->Name());
        delete A;
        delete B;
    }
    void SetUp() override
    {
        ASSERT_TRUE(A->Ready()) << A->Output().toStdString();
        ASSERT_TRUE(B->Ready()) << B->Output().toStdString();
        for (const QString& sz : Ini()->ReadSections())
            if (sz.startsWith(L("Egyedi.Nyomtato.Talca.")))
                Ini()->EraseSection(sz);
        kxquickreptools::SetCurrentPrinterIndex(-1);
    }
    void TearDown() override { DispatchHooks.NyomtatasiCelValasztasProc = nullptr; }

    static int Index(const tvxtest::TIppPrinter& p) { return int(qrprinters::PrinterNames().indexOf(p.Name())); }
    // Prints the report and returns the attributes of the job that reached
    // p (empty when none did).
    static QMap<QString, QString> Nyomtat(TQuickRep& r, const tvxtest::TIppPrinter& p)
    {
        const int elotte = int(p.Jobs().size());
        r.Print();
        return p.Job(elotte + 1);
    }

    static tvxtest::TIppPrinter *A, *B;
    tvxtest::TEnvScope FNoLpdest{"LPDEST", QByteArray()};
    tvxtest::TEnvScope FAlap{"PRINTER", "Tvx-B"};
};

tvxtest::TIppPrinter* NyomtatasiCel::A = nullptr;
tvxtest::TIppPrinter* NyomtatasiCel::B = nullptr;

// Reading, writing and erasing a target, the key of a package label type
// and the text lists show.
TEST_F(NyomtatasiCel, StoredTargets)
{
    TTervixEgyediTalcaInfoRec cel;
    cel.NyomtatoNev = L("x");
    EXPECT_FALSE(C::NyomtatoBeallitasBetoltese(L("Nincs.Ilyen"), cel));
    EXPECT_EQ(cel.NyomtatoNev, QString());
    EXPECT_EQ(cel.TalcaKod, -1);
    EXPECT_EQ(cel.DuplexMod, 0);

    // Only a tray: the printer is the current one, duplex none.
    Ini()->WriteInteger(L("Egyedi.Nyomtato.Talca.Csak.Talca"), L("BinCode"), 3);
    Ini()->WriteString(L("Egyedi.Nyomtato.Talca.Csak.Talca"), L("BinSource"), L("manual"));
    ASSERT_TRUE(C::NyomtatoBeallitasBetoltese(L("Csak.Talca"), cel));
    EXPECT_EQ(cel.NyomtatoNev, L("Tvx-B"));
    EXPECT_EQ(cel.TalcaKod, 3);
    EXPECT_EQ(cel.TalcaNev, L("manual"));
    EXPECT_EQ(cel.DuplexMod, 0);

    // A negative code is written as -1 with no tray keyword.
    cel = {L("Tvx-A"), -5, 2, L("main")};
    C::EgyediTalcaInfoMentes(L("Negativ"), cel);
    const QString sz = C::EgyediTalcaSzekcioNev(L("Negativ"));
    EXPECT_EQ(sz, L("Egyedi.Nyomtato.Talca.Negativ"));
    EXPECT_EQ(Ini()->ReadInteger(sz, L("BinCode"), 0), -1);
    EXPECT_EQ(Ini()->ReadString(sz, L("BinSource"), L("?")), QString());
    EXPECT_EQ(Ini()->ReadInteger(sz, L("DuplexMode"), 0), 2);
    // A tray number without its keyword gets the printer's keyword.
    C::EgyediTalcaInfoMentes(L("Szamos"), {L("Tvx-A"), 4, 0, QString()});
    EXPECT_EQ(Ini()->ReadString(C::EgyediTalcaSzekcioNev(L("Szamos")), L("BinSource"), QString()), L("by-pass-tray"));

    EXPECT_TRUE(C::EgyediTalcaInfoTorles(L("Negativ")));
    EXPECT_FALSE(C::EgyediTalcaInfoTorles(L("Negativ")));
    EXPECT_FALSE(C::NyomtatoBeallitasBetoltese(L("Negativ"), cel));

    EXPECT_EQ(C::EgyediTalcaInfoSzoveg({L("Tvx-A"), 0, 0, QString()}), L("Tvx-A (tálca kód: 0)"));
    EXPECT_EQ(C::EgyediTalcaInfoSzoveg({L("Tvx-A"), -1, 0, QString()}), L("Tvx-A"));
    EXPECT_EQ(C::CsomagCimkeNyomtatasiCel(0), L("Keszlet.Cikk_Csomag.Cimke"));
    EXPECT_EQ(C::CsomagCimkeNyomtatasiCel(-3), L("Keszlet.Cikk_Csomag.Cimke"));
    EXPECT_EQ(C::EgyediTalcaSzekcioNev(C::CsomagCimkeNyomtatasiCel(2)), L("Egyedi.Nyomtato.Talca.Keszlet.Cikk_Csomag.Cimke.2"));
}

// A settings file of the Windows program keeps the driver's bin code alone:
// it names no tray here, reads as none and the log says so; the print goes
// to the printer's default tray.
TEST_F(NyomtatasiCel, AWindowsBinCodeNamesNoTrayAndSaysSo)
{
    const QString sz = L("Egyedi.Nyomtato.Talca.Regi");
    Ini()->WriteString(sz, L("PrinterName"), L("Tvx-A"));
    Ini()->WriteInteger(sz, L("BinCode"), 15);
    Ini()->WriteInteger(sz, L("DuplexMode"), 0);
    TervixNaplo::NaploPufferbeIs(true, true);
    TTervixEgyediTalcaInfoRec cel;
    ASSERT_TRUE(C::NyomtatoBeallitasBetoltese(L("Regi"), cel));
    const QString naplo = TervixNaplo::NaploMemoriaLista().join(u'\n');
    TervixNaplo::NaploPufferbeIs(false, true);
    EXPECT_EQ(cel.TalcaKod, -1);
    EXPECT_TRUE(naplo.contains(L("\"Regi\" nyomtatási cél tálca kódja (15) Windows alatt mentett kód"))) << naplo.toStdString();

    TEgySor r;
    r.Report.PrinterSettings.UseCustomBinCode = true;
    r.Report.PrinterSettings.CustomBinCode = 2;
    TEgyediTalcasNyomtatoBeallito b;
    b.Beallit(&r.Report, L("Regi"));
    EXPECT_FALSE(r.Report.PrinterSettings.UseCustomBinCode);
    const auto job = Nyomtat(r.Report, *A);
    ASSERT_FALSE(job.isEmpty());
    EXPECT_FALSE(job.contains(L("MEDIA_COL")));
    EXPECT_FALSE(job.contains(L("MEDIA_SOURCE")));
}

// The setter: a target never set sends the report to the default printer
// and tray; a stored one to its printer and tray; freeing the setter puts
// the report's own printer and bin back (by the printer's name).
TEST_F(NyomtatasiCel, ApplyThenFreeRestoresTheReportsOwnPrinterAndBin)
{
    TEgySor r;
    TQRPrinterSettings& s = r.Report.PrinterSettings;
    s.PrinterIndex = Index(*A);
    s.UseCustomBinCode = true;
    s.CustomBinCode = 2;
    s.CustomBinSource = L("main");
    {
        TEgyediTalcasNyomtatoBeallito b;
        b.Beallit(&r.Report, L("SZALLITOLEVEL_ALAP_NYOMTATO"));
        EXPECT_EQ(s.PrinterIndex, -1);
        EXPECT_FALSE(s.UseCustomBinCode);
        const auto job = Nyomtat(r.Report, *B);
        ASSERT_FALSE(job.isEmpty()) << "the default printer";
        EXPECT_FALSE(job.contains(L("MEDIA_COL")));
    }
    EXPECT_EQ(s.PrinterIndex, Index(*A));
    EXPECT_TRUE(s.UseCustomBinCode);
    EXPECT_EQ(Nyomtat(r.Report, *A).value(L("MEDIA_COL")), L("{media-source=main}"));

    C::EgyediTalcaInfoMentes(L("SZALLITOLEVEL_ALAP_NYOMTATO"), {L(" tvx-b "), 4, 3, L("by-pass-tray")});
    {
        TEgyediTalcasNyomtatoBeallito b;
        b.Beallit(&r.Report, L("SZALLITOLEVEL_ALAP_NYOMTATO"));
        EXPECT_EQ(s.PrinterIndex, Index(*B)) << "by name, regardless of case and blanks";
        const auto job = Nyomtat(r.Report, *B);
        EXPECT_EQ(job.value(L("MEDIA_COL")), L("{media-source=by-pass-tray}"));
        EXPECT_FALSE(job.contains(L("SIDES"))) << "the setter leaves the duplex to the caller";
    }
    EXPECT_EQ(Nyomtat(r.Report, *A).value(L("MEDIA_COL")), L("{media-source=main}"));

    // The default tray of a target is bin 0: the switch on, no tray sent.
    {
        TEgyediTalcasNyomtatoBeallito b;
        b.Beallit_Kozvetlenul(&r.Report, {L("Tvx-A"), 0, 0, QString()});
        EXPECT_TRUE(s.UseCustomBinCode);
        EXPECT_EQ(s.CustomBinCode, 0);
        EXPECT_FALSE(Nyomtat(r.Report, *A).contains(L("MEDIA_COL")));
    }
    // A report on the current printer without a bin of its own comes back
    // bound to that printer by name, still without a bin.
    s = TQRPrinterSettings();
    {
        TEgyediTalcasNyomtatoBeallito b;
        b.Beallit_Kozvetlenul(&r.Report, {L("Tvx-A"), 3, 0, L("manual")});
        EXPECT_EQ(Nyomtat(r.Report, *A).value(L("MEDIA_COL")), L("{media-source=manual}"));
    }
    EXPECT_EQ(s.PrinterIndex, Index(*B));
    EXPECT_FALSE(s.UseCustomBinCode);
    // No report: nothing changes, now or when freed.
    {
        TEgyediTalcasNyomtatoBeallito b;
        b.Beallit_Kozvetlenul(nullptr, {L("Tvx-A"), 3, 0, L("manual")});
    }
    EXPECT_EQ(s.PrinterIndex, Index(*B));
}

// The choice dialog's buttons and what it returns, with its log lines.
TEST_F(NyomtatasiCel, TheChoiceDialogReturnsTheChosenGroup)
{
    C::EgyediTalcaInfoMentes(L("Taska.Ontapados"), {L("Tvx-A"), 2, 2, L("main")});
    struct TEset {
        const char* Nev;
        const char* Kulcs;
        bool Peldany;
        std::function<void(Tfrm_NyomtasiCelValasztas*)> Gomb;
        bool Eredmeny, Egyedi, Elonezet;
        int Peldanyok;
    };
    const TEset esetek[] = {
        {"the custom group", "Taska.Ontapados", true, [](Tfrm_NyomtasiCelValasztas* f) {
             EXPECT_EQ(f->gbEgyedi->title(), L("Egyedi tálcás nyomtatás (öntapadós)"));
             EXPECT_EQ(f->lblEgyediInfo->text(), L("Tvx-A (tálca kód: 2)"));
             f->sePeldany->SetValue(3);
             f->btnEgyediMehet->click();
         }, true, true, false, 3},
        {"the default group", "Taska.Ontapados", true, [](Tfrm_NyomtasiCelValasztas* f) { f->btnAlapMehet->click(); },
         true, false, false, 5},
        {"preview only", "Taska.Ontapados", true, [](Tfrm_NyomtasiCelValasztas* f) { f->btnMegtekintes->click(); },
         true, false, true, 5},
        {"cancel", "Taska.Ontapados", true, [](Tfrm_NyomtasiCelValasztas* f) { f->btnMegsem->click(); },
         false, false, false, 5},
        {"no key: no custom group, copies hidden give 1", "", false, [](Tfrm_NyomtasiCelValasztas* f) {
             EXPECT_TRUE(f->gbEgyedi->isHidden());
             EXPECT_TRUE(f->gbBeallitasok->isHidden());
             f->EgyediMehetClick();
         }, true, false, false, 1},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        TDialogScript s;
        s.ExpectForm(L("Tfrm_NyomtasiCelValasztas"), [&e](TForm* f) {
            auto* d = qobject_cast<Tfrm_NyomtasiCelValasztas*>(f);
            EXPECT_EQ(d->lblAlapNyomtato->text(), L("Tvx-B"));
            e.Gomb(d);
            return d->ModalResult();
        });
        TervixNaplo::NaploPufferbeIs(true, true);
        int peldany = 5;
        bool egyedi = true, elonezet = false;
        TTervixEgyediTalcaInfoRec cel;
        const bool ok = C::NyomtatasiCelValasztas(L("Tvx-B"), e.Peldany, peldany, egyedi, L(e.Kulcs), L("öntapadós"),
                                                  cel, true, elonezet);
        const QString naplo = TervixNaplo::NaploMemoriaLista().join(u'\n');
        TervixNaplo::NaploPufferbeIs(false, true);
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        EXPECT_EQ(ok, e.Eredmeny);
        EXPECT_TRUE(naplo.contains(L("Nyomtatási cél választás kezdete.")));
        EXPECT_TRUE(naplo.contains(L("Nyomtatási cél kiválasztva: ") + L(ok ? "igen" : "nem"))) << naplo.toStdString();
        if (!ok)
            continue;
        EXPECT_EQ(egyedi, e.Egyedi);
        EXPECT_EQ(elonezet, e.Elonezet);
        EXPECT_EQ(peldany, e.Peldanyok);
        if (*e.Kulcs) {
            EXPECT_EQ(cel.NyomtatoNev, L("Tvx-A")) << "the stored target, whichever group";
        }
    }
}

// "Beállítás" opens the printer and tray dialog on the stored target and
// stores its choice at once, also when the choice dialog is then cancelled.
TEST_F(NyomtatasiCel, SettingATargetStoresItAtOnce)
{
    C::EgyediTalcaInfoMentes(L("Keszlet.Cikk_Csomag.Cimke.1"), {L("Tvx-A"), 2, 1, L("main")});
    TDialogScript s;
    s.ExpectForm(L("Tfrm_NyomtasiCelValasztas"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_NyomtasiCelValasztas*>(f);
        d->btnBeallitas->click();
        EXPECT_EQ(d->lblEgyediInfo->text(), L("Tvx-B (tálca kód: 4)"));
        return TModalResult(mrCancel);
    });
    s.ExpectForm(L("Tfrm_NyomtatoEsTalcaValasztas"), [this](TForm* f) {
        auto* d = qobject_cast<Tfrm_NyomtatoEsTalcaValasztas*>(f);
        EXPECT_EQ(d->cbNyomtato->Text(), L("Tvx-A"));
        EXPECT_EQ(d->cbDuplex->ItemIndex(), 1);
        QStringList talcak;
        for (int i = 0; i < d->lbTalcak->count(); ++i)
            talcak << d->lbTalcak->item(i)->text();
        EXPECT_EQ(talcak.size(), 5);
        EXPECT_EQ(talcak.value(0), L("<<< alapértelmezett tálca>>>"));
        EXPECT_TRUE(talcak.value(4).startsWith(L("4.) "))) << ::testing::PrintToString(talcak);
        EXPECT_EQ(d->lbTalcak->currentRow(), 2) << "the stored tray";
        d->cbNyomtato->SetItemIndex(Index(*B));
        EXPECT_EQ(d->lbTalcak->currentRow(), 2) << "the tray code kept for the new printer";
        d->lbTalcak->setCurrentRow(4);
        d->cbDuplex->SetItemIndex(3);
        d->btnKivalaszt->click();
        return d->ModalResult();
    });
    int peldany = 1;
    bool egyedi = false, elonezet = false;
    TTervixEgyediTalcaInfoRec cel;
    EXPECT_FALSE(C::NyomtatasiCelValasztas(L("Tvx-B"), false, peldany, egyedi, L("Keszlet.Cikk_Csomag.Cimke.1"),
                                           L("Címke"), cel, false, elonezet));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_TRUE(C::NyomtatoBeallitasBetoltese(L("Keszlet.Cikk_Csomag.Cimke.1"), cel));
    EXPECT_EQ(cel.NyomtatoNev, L("Tvx-B"));
    EXPECT_EQ(cel.TalcaKod, 4);
    EXPECT_EQ(cel.TalcaNev, L("by-pass-tray"));
    EXPECT_EQ(cel.DuplexMod, 3);
}

// The printer and tray dialog: a printer no longer installed selects none,
// lists no tray and "Kiválaszt" does nothing until one is picked; the
// default tray is code 0; "Mégsem" leaves the values as they were.
TEST_F(NyomtatasiCel, ThePrinterAndTrayDialog)
{
    std::unique_ptr<Tfrm_NyomtatoEsTalcaValasztas, TFormDeleter> f(CreateForm<Tfrm_NyomtatoEsTalcaValasztas>(nullptr));
    f->Beallit(L("Régi nyomtató"), 3, 2, true);
    EXPECT_EQ(f->cbNyomtato->ItemIndex(), -1);
    EXPECT_EQ(f->lbTalcak->count(), 0);
    f->btnKivalaszt->click();
    EXPECT_EQ(f->ModalResult(), mrNone);
    f->cbNyomtato->SetItemIndex(Index(*A));
    EXPECT_EQ(f->lbTalcak->currentRow(), 3) << "the given code 3";
    f->lbTalcak->setCurrentRow(0);
    f->btnKivalaszt->click();
    EXPECT_EQ(f->ModalResult(), mrOk);
    EXPECT_EQ(f->Nyomtato(), L("Tvx-A"));
    EXPECT_EQ(f->Talca(), 0);
    EXPECT_EQ(f->Duplex(), 2);

    TDialogScript s;
    s.ExpectForm(L("Tfrm_NyomtatoEsTalcaValasztas"), L("Mégsem"));
    QString nyomtato = L("Tvx-A");
    int talca = 1, duplex = 2;
    EXPECT_FALSE(frmNyomtatoEsTalcaValasztas::NyomtatoEsTalcaValasztas(nyomtato, talca, duplex, true));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(nyomtato, L("Tvx-A"));
    EXPECT_EQ(talca, 1);
    EXPECT_EQ(duplex, 2);
}

// After the start-up the sheets' print-target choice opens this dialog; the
// special tray's printer, tray and duplex reach the job, and the report
// gets its own settings back.
TEST_F(NyomtatasiCel, TheSheetsPrintTargetCallReachesTheDialogAndThePrinter)
{
    DispatchInit::Initialization();
    ASSERT_TRUE(DispatchHooks.NyomtatasiCelValasztasProc);
    C::EgyediTalcaInfoMentes(L("Taska.Ontapados"), {L("Tvx-A"), 4, 3, L("by-pass-tray")});
    TEgySor r;
    r.Report.PrinterSettings.PrinterIndex = Index(*B);
    TDialogScript s;
    s.ExpectForm(L("Tfrm_NyomtasiCelValasztas"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_NyomtasiCelValasztas*>(f);
        EXPECT_EQ(d->gbEgyedi->title(), L("Egyedi tálcás nyomtatás (öntapadós)"));
        d->sePeldany->SetValue(2);
        d->btnEgyediMehet->click();
        return d->ModalResult();
    });
    const int elotte = int(A->Jobs().size());
    EXPECT_TRUE(RMontirvazlatok::NyomtatasCelra(&r.Report, L("öntapadós"), L("Taska.Ontapados")));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    ASSERT_FALSE(A->Job(elotte + 2).isEmpty()) << "two copies, printed one by one";
    const auto job = A->Job(elotte + 1);
    EXPECT_EQ(job.value(L("MEDIA_COL")), L("{media-source=by-pass-tray}"));
    EXPECT_EQ(job.value(L("SIDES")), L("two-sided-short-edge"));
    EXPECT_EQ(r.Report.PrinterSettings.PrinterIndex, Index(*B));
    EXPECT_FALSE(r.Report.PrinterSettings.UseCustomBinCode);
}

}  // namespace

}  // namespace test_nyomtatasicel
