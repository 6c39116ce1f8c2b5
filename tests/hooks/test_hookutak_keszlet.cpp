// The stock calls after the program's start-up: the new-voucher event
// message of a voucher saved through the engine, the inserts' issue.
#include "app/init/alrendszerinit.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "jobbag/taskainzert.h"
#include "jobbag/ujinzert.h"
#include "platform/core/codepage.h"
#include "platform/editors/editors.h"
#include "partners/partnerlapelemek.h"
#include "platform/gui/dialogs.h"
#include "platform/report/cupsprint.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "stock/items/valuation/hurolfeladas.h"
#include "ui/tervixqrprevform.h"
#include "tests/stock/documents/dokumentumfixture.h"
#include "tests/support/envscope.h"
#include "tests/support/globalscopes.h"
#include "tests/support/ippprinter.h"
#include "tests/support/pdfpreview.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace test_hookutak_keszlet {

namespace {

class UjBizonylatTriggerTest : public dokumentumteszt::DokumentumSuite {
protected:
    void SetUp() override
    {
        DokumentumSuite::SetUp();
        AlrendszerInit::Initialization();
        // The receipts here print no labels and list no package for the
        // high-bay store: the rule's message is what is looked at.
        FMagasRaktar = TervixBizonylatGenerator::MagasRaktar();
        TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa = nullptr;
        TervixBizonylatGenerator::MagasRaktar().mrCsomagBetarolasiListahozAd = nullptr;
        // One event-32 rule for the batch article's number, told to user 950.
        Conn()->ExecSQL(QStringLiteral(
            "delete from uzenet; delete from esemenycimzett; delete from esemenyek;"
            "insert into felhasznalo (kod, nev) values (950, 'Teszt Elek') on conflict do nothing;"
            "insert into esemenyek (kod, esemeny, feltetelvan, feltetel, cikktol, cikkig) values (1, 32, false, 0, '220', '220');"
            "insert into esemenycimzett (kod, tipus, cimzettkod, prioritas) values (1, 3, 950, 1)"));
    }
    void TearDown() override
    {
        Conn()->ExecSQL(QStringLiteral("delete from uzenet; delete from esemenycimzett; delete from esemenyek"));
        TervixBizonylatGenerator::MagasRaktar() = FMagasRaktar;
        DokumentumSuite::TearDown();
    }
    TervixBizonylatGenerator::TMagasRaktarSzolgaltatasok FMagasRaktar;
    static int Uzenetek() { return Ertek(QStringLiteral("select count(*) from uzenet")).toInt(); }
};

// A receipt of the article the rule covers gives one message, sent once the
// voucher is committed; an article the rule does not cover gives none.
TEST_F(UjBizonylatTriggerTest, ASavedVoucherOfACoveredArticleSendsOneMessage)
{
    const int bizfo = Bevetelezes({{Sarzs, 120, 2}});
    ASSERT_GT(bizfo, 0);
    EXPECT_EQ(Uzenetek(), 1);
    EXPECT_TRUE(Ertek(QStringLiteral("select memo from uzenet")).toString().startsWith(QStringLiteral("Bevét\r\r220-Sarzs papír")));
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from keszlet_utomunka where kesz is null")).toInt(), 0);
    Bevetelezes({{Anonim, 5, 1}});
    EXPECT_EQ(Uzenetek(), 1);
}

// A trigger whose query fails sends nothing and leaves the voucher saved.
TEST_F(UjBizonylatTriggerTest, AFailingTriggerLeavesTheVoucherSaved)
{
    Conn()->ExecSQL(QStringLiteral("alter table esemenyek rename to esemenyek_el"));
    const int bizfo = Bevetelezes({{Sarzs, 120, 2}});
    Conn()->ExecSQL(QStringLiteral("alter table esemenyek_el rename to esemenyek"));
    ASSERT_GT(bizfo, 0);
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from bizfo where kod = $1"), {bizfo}).toInt(), 1);
    EXPECT_EQ(Raktar(Sarzs), 120.0);
    EXPECT_EQ(Uzenetek(), 0);
}

class KeszletKiadasTest : public dokumentumteszt::DokumentumSuite {
protected:
    void SetUp() override
    {
        DokumentumSuite::SetUp();
        AlrendszerInit::Initialization();
        TervixQRPrevForm::Initialization();   // the program's print preview
    }
    void TearDown() override
    {
        TervixQRPrevForm::Finalization();
        DokumentumSuite::TearDown();
    }
};

// After the start-up, a saved receipt prints the labels of the packages it
// made (on the default printer, the type having no target of its own) and
// asks whether the print worked.
TEST_F(KeszletKiadasTest, ASavedReceiptPrintsItsPackagesLabels)
{
    ASSERT_TRUE(TervixBizonylatGenerator::MagasRaktar().Csomag_Cimkek_Nyomtatasa);
    // Only the labels: no package listed for the high-bay store.
    const auto magasRaktar = TervixBizonylatGenerator::MagasRaktar();
    TervixBizonylatGenerator::MagasRaktar().mrCsomagBetarolasiListahozAd = nullptr;
    tvxtest::TIppPrinter p(QStringLiteral("Tvx-Csomagcimke"));
    cupsprint::AddDirectPrinter(p.Name(), p.Uri());
    ASSERT_TRUE(p.Ready()) << p.Output().toStdString();
    int bizfo = 0;
    {
        tvxtest::TEnvScope alap("LPDEST", p.Name());
        TDialogScript s;
        s.Expect(QStringLiteral("Sikerült a címke nyomtatás?"), QStringLiteral("Igen"), TDialogScript::Exact);
        bizfo = Bevetelezes({{Sarzs, 120, 2}});
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }
    TervixBizonylatGenerator::MagasRaktar() = magasRaktar;
    ASSERT_GT(bizfo, 0);
    const QList<int> csomagok = Csomagjai(bizfo);
    ASSERT_FALSE(csomagok.isEmpty());
    EXPECT_FALSE(p.Job(1).isEmpty()) << "one job";
    QTemporaryDir d;
    const QString pdf = d.filePath(QStringLiteral("cimkek.pdf"));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(p.Document(1));
    f.close();
    cupsprint::RemoveDirectPrinter(p.Name());
    const tvxtest::TPdfFutas lapok = tvxtest::PdfFutas(pdf);
    EXPECT_EQ(lapok.Oldalak, int(csomagok.size()));
    const QString szoveg = lapok.Lapok.join(QStringLiteral(" | "));
    for (int cs : csomagok) {
        const QString azo =
            Ertek(QStringLiteral("select csomag_azonosito from cikk_csomag where kod = $1"), {cs}).toString();
        EXPECT_TRUE(!azo.isEmpty() && szoveg.contains(azo)) << azo.toStdString() << "\n" << szoveg.toStdString();
    }
    EXPECT_EQ(p.Jobs().size(), 1);
}

// "Készletről" of a job bag's inserts issues the article with a one-line
// voucher of the material-use movement; the insert counts the quantity.
TEST_F(KeszletKiadasTest, TheInsertsStockButtonIssuesTheArticleForTheJobBag)
{
    TervixCommonTools::KAdmParam.felhasznal = Kiadas;
    Bevetelezes({{Anonim, 10, 2}});
    Conn()->ExecSQL(QStringLiteral(
        "delete from inzertek; delete from taska where szam = 8801;"
        "insert into taska (szam, taskaszam, cim) values (8801, '26/8801', 'Inzertes');"
        "insert into inzertek (kod, taska, nev, cikk, inz_muvelet) values (1, 8801, 'Szórólap', 9102, false)"));
    TInzertekForm f;
    ASSERT_TRUE(f.Megnyitas(8801, false, false, nullptr, nullptr));
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TInzertKiadasForm"), [](TForm* d) {
        static_cast<TInzertKiadasForm*>(d)->edMennyiseg->SetValue(3);
        return TModalResult(mrOk);
    });
    script.ExpectForm(QStringLiteral("Tfrm_NyomtatasiKep"), [](TForm*) { return TModalResult(mrOk); });
    f.btnKeszletrolClick();
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(Ertek(QStringLiteral("select inz_kiadva from inzertek where kod = 1")).toInt(), 3);
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from bizfo where mozgas = $1 and taska = 8801"), {Kiadas}).toInt(), 1);
    EXPECT_EQ(Raktar(Anonim), 7.0);
}

// On the posting installations a partner's "Feladás" writes its ".par"
// file and a job bag's close its ".tas" file, each under its header.
TEST_F(KeszletKiadasTest, PostingWritesThePartnersAndTheJobBagsFiles)
{
    tvxtest::TInstallationScope nyomda{427};
    QTemporaryDir mappa;
    ASSERT_TRUE(mappa.isValid());
    GlobalOpcioTabla()->Refresh();
    GlobalOpcioTabla()->WriteText(QStringLiteral("feladasdir"), mappa.path());
    HurolFeladas::FeladasKonyvtarUjraolvasas();
    Conn()->ExecSQL(QStringLiteral(
        "delete from taska where szam = 8802; delete from partner where code = 8802;"
        "insert into partner (code, company, varos) values (8802, 'Feladó Kft.', 'Győr');"
        "insert into taska (szam, taskaszam, partner, cim) values (8802, '26/8802', 8802, 'Plakát')"));
    const auto sorok = [&mappa](const QString& Nev) {
        QFile f(QDir(mappa.path()).filePath(Nev));
        if (!f.open(QIODevice::ReadOnly))
            return QStringList();
        return codepage::DecodeAnsi(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    };
    std::unique_ptr<TTervixQuery> p(CreateTervixQuery(nullptr, QStringLiteral("select * from partner where code = 8802")));
    p->Open();
    PartnerLapElemek::Feladas(p.get(), nullptr, false, true);
    QStringList par = sorok(QStringLiteral("8802.par"));
    ASSERT_EQ(par.size(), 2);
    EXPECT_TRUE(par[0].startsWith(QStringLiteral("Partner kód\tMegnevezés")));
    EXPECT_TRUE(par[1].startsWith(QStringLiteral("8802\tFeladó Kft.")));
    QFile::remove(QDir(mappa.path()).filePath(QStringLiteral("8802.par")));
    ASSERT_TRUE(InterfacesHooks.HurolTaskaFeladasProc);
    EXPECT_TRUE(InterfacesHooks.HurolTaskaFeladasProc(QStringLiteral("26/8802")));
    const QStringList tas = sorok(QStringLiteral("8802.tas"));
    ASSERT_EQ(tas.size(), 2);
    EXPECT_EQ(tas[0], QStringLiteral("Ügylet kód\tMegnevezés\tTermék gazda\tMegrendelő"));
    EXPECT_EQ(tas[1].split(QLatin1Char('\t')).size(), 4);
    EXPECT_TRUE(tas[1].startsWith(QStringLiteral("26/8802\tPlakát")));
    EXPECT_EQ(sorok(QStringLiteral("8802.par")).size(), 2) << "the job bag's partner is posted with it";
}

}  // namespace

}  // namespace test_hookutak_keszlet
