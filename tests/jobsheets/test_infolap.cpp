// The job-bag info sheet of the editor's job bag: the head, a block per
// part with its operations from the costing module's cost lines, the job's
// own operations and the notes, to PDF and back through pdftotext against a
// golden text; the form and sheet figures of a part, the signature rows and
// the installation caption.

#include "jobsheets/jobsheetsinit.h"
#include "jobsheets/rtaska.h"
#include "tests/jobsheets/nyomtatvanyteszt.h"

#include "costing/editor/rvagolap.h"
#include "costing/engine/gyekdata_koltseglista.h"
#include "costing/engine/gyekdatamodule.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "jobbag/taska.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/report/quickrep.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"
#include "tests/support/golden.h"
#include "ui/guidatamodule.h"

#include <memory>
#include "hooks/dispatchhooks.h"
#include "hooks/jobsheetshooks.h"

namespace test_infolap {

namespace {

using namespace nyomtatvanyteszt;

class Infolap : public tvxtest::BusinessSuite {
public:
    static void SetUpTestSuite()
    {
        tvxtest::BusinessSuite::SetUpTestSuite();
        Db().Exec(L(
            "insert into partner (code, company, tel) values (501, 'Nyomda Megrendelő Kft.', '+36 1 111 2222');"
            "insert into nev (kod, partner, nev, tel) values (601, 501, 'Kapcsolat Kata', '+36 30 123 4567'),"
            " (602, 501, 'Értesítendő Ede', '+36 20 765 4321');"
            "insert into gep (kod, nev) values (11, 'Heidelberg SM74');"
            "insert into taska (szam, taskaszam, cim, partner, nev, utan, utannyomas, szallitas, anyagle, me, terv,"
            " ertesites, ertnev, lemezarch, elomemo, nyommemo, kotmemo, csomagolas, elo, meretx, merety) values"
            " (32001, '2026/401', 'Éves jelentés', 501, 601, 1, '2025/100', '2026-12-20', '2026-12-18', 'db', true,"
            " true, 602, true, 'Proof kell a megrendelőnek.', null, 'Ragasztókötés, fóliázás.', 'Dobozban, 50 db',"
            " 'CD', 210, 297);"
            "insert into munka (kod, taska, ajanlat, cim, pld, oldal, kottipus) values"
            " (92001, 32001, -1, 'munka', 1500, '64', 'Ragasztott');"
            "insert into tag (kod, munka, tipus, tipusnev, oldal, maxoldal, szin1, szin2, gep, sw, kiloves, niv,"
            " nhozalek, khozalek, biv, papirsuly, papirnev, vagas, papirx, papiry, vagottx, vagotty, meretx, merety,"
            " szi, lemez, cszin, gepilakk1, lakkszor) values"
            " (32101, 92001, 1, 'Belív', 32, 16, 4, 4, 11, false, 1, 1000, 101, 51, 2302, 90, 'Ofszet', 2, 700, 1000,"
            " 500, 700, 210, 297, 'H', 8, 'CMYK', true, 1),"
            " (32102, 92001, 2, 'Borító', 4, 16, 4, 0, 11, true, 0, 500, 51, 25, 575, 250, 'Karton', 1, 700, 1000,"
            " 700, 1000, 210, 297, 'K', 4, 'CMYK + Pantone 485', false, 0);"));
    }

protected:
    tvxtest::TInstallationScope FNyomda{7};
    tvxtest::TKonstansScope FKonstans;
    std::unique_ptr<TGuiAdatmodul> FGui = std::make_unique<TGuiAdatmodul>();
    TPdfElonezet FElonezet;
    std::unique_ptr<TTervixQuery> FTaska, FMunka;

    void SetUp() override
    {
        GuiAdatmodul = FGui.get();
        FTaska.reset(CreateTervixQuery(nullptr, L("select * from taska where szam=32001")));
        FTaska->Open();
        FMunka.reset(CreateTervixQuery(nullptr, L("select * from munka where taska=32001")));
        FMunka->Open();
        // The cost lines as the editor prepares them: per part, and the job's own.
        TGyekData* g = GetGyekData();
        g->TKtg->EmptyDataSet();
        using KoltsegLista::TSor;
        const TSor sorok[] = {
            {32101, 1, 8, L("Lemezkészítés")}, {32101, 8, 2302, L("Nyomás Heidelberg SM74")},
            {32101, 8, 2302, L("Lakkozás")},   {32102, 1, 4, L("Lemezkészítés")},
            {32102, 8, 575, L("Nyomás borító")}, {KoltsegLista::TagEgyebMuvelet, 3, 1500, L("Ragasztókötés")},
            {KoltsegLista::TagEgyebMuvelet, 4, 1500, L("Csomagolás")},
        };
        for (TSor s : sorok) {
            s.Taskara = L("táskára");
            KoltsegLista::Hozzafuz(g->TKtg, s, KoltsegLista::kiMindig);
        }
        g->TKtg->SetIndexName(L("MUVELET"));
        DispatchHooks.RiportMegtekintesVagyNyomtatasProc = [this](TQuickRep* r) {
            r->Prepare();
            FElonezet.Nyomatok.append(FElonezet.Mentes(r->Printer()->Pages()));
            FOpek = r->Printer()->Pages().Page(0).Ops();
        };
    }
    void TearDown() override
    {
        DispatchHooks.RiportMegtekintesVagyNyomtatasProc = nullptr;
        GetGyekData()->TKtg->SetIndexName(L("TM"));
        GuiAdatmodul = nullptr;
    }
    TNyomat Nyomtat()
    {
        RTaska::InfolapNyomtatas(FTaska.get(), FMunka.get());
        EXPECT_EQ(FElonezet.Nyomatok.size(), 1);
        return FElonezet.Nyomatok.value(0);
    }
    // The top of the text boxes of a name on the first page, in order.
    QList<double> Tetejek(const QString& Szoveg) const
    {
        QList<double> t;
        for (const TQRPageOp& op : FOpek)
            if (op.Kind == TQRPageOp::opText && op.Text == Szoveg)
                t << op.Rect.top();
        return t;
    }
    std::vector<TQRPageOp> FOpek;
};

// The whole sheet: reprint kind in the number's caption, the head from the
// partner and contacts, a part of 32 pages on 16-page forms (2 f., sheets
// halved), one of 4 pages (4 prod., sheets whole), the operations of each
// part and of the job, the notes and the planned-job mark; the cost lines
// are left unfiltered.
TEST_F(Infolap, SheetOfAJobBagWithTwoParts)
{
    const TNyomat n = Nyomtat();
    KepMentes(FElonezet, n, L("infolap"));
    tvxtest::ExpectGolden(L("tests/jobsheets/golden/infolap.txt"), n.Szoveg.toUtf8());
    EXPECT_FALSE(GetGyekData()->TKtg->Filtered());
    EXPECT_EQ(GetGyekData()->TKtg->RecordCount(), 7);
}

TEST_F(Infolap, FormsAndSheetsPerForm)
{
    struct TEset {
        const char* Nev;
        int Oldal, Maxoldal;
        double Ertek;
        const char *Forma, *Iv;
    };
    const TEset esetek[] = {
        {"fewer pages than a form", 4, 16, 575, "4 prod.", "575"},
        {"two forms", 32, 16, 2301, "2 f.", "1 151"},
        {"a started form counts", 40, 16, 3000, "3 f.", "1 000"},
        {"no form size", 16, 0, 1000, "", "1 000"},
        {"no pages", 0, 16, 1000, "", "1 000"},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        EXPECT_EQ(TRTaskaForm::FormaSzoveg(e.Oldal, e.Maxoldal), L(e.Forma));
        EXPECT_EQ(TRTaskaForm::IvPerForma(e.Ertek, e.Oldal, e.Maxoldal), L(e.Iv));
    }
    // Raw sheets round halves to even.
    EXPECT_EQ(TRTaskaForm::NyersIv(2301, 2), L("1 150"));
    EXPECT_EQ(TRTaskaForm::NyersIv(2303, 2), L("1 152"));
    EXPECT_EQ(TRTaskaForm::NyersIv(575, 0), L("575"));
}

TEST_F(Infolap, SignatureRowsAndInstallationCaption)
{
    const bool regi = TervixCommonTools::TaskaParam.InfolapAlairas;
    TervixCommonTools::TaskaParam.InfolapAlairas = true;
    tvxtest::TInstallationScope n325(325);
    const TNyomat n = Nyomtat();
    TervixCommonTools::TaskaParam.InfolapAlairas = regi;
    EXPECT_TRUE(n.Szoveg.contains(L("GRAFIKA"))) << n.Szoveg.toStdString();
    EXPECT_FALSE(n.Szoveg.contains(L("HOZOTT ANYAG")));
    const QList<double> belivSorok = Tetejek(L("Lemezkészítés"));
    const QList<double> nyomas = Tetejek(L("Nyomás Heidelberg SM74"));
    ASSERT_EQ(belivSorok.size(), 2);
    ASSERT_EQ(nyomas.size(), 1);
    // Operation 8 follows operation 1 after the group gap (4 px).
    EXPECT_DOUBLE_EQ(nyomas.first() - belivSorok.first(), 38 + 4);
}

TEST_F(Infolap, EditorButtonReachesTheSheet)
{
    JobSheetsInit::Initialization();
    ASSERT_TRUE(JobSheetsHooks.InfolapNyomtatasProc);
    JobSheetsHooks.InfolapNyomtatasProc(FTaska.get(), FMunka.get());
    ASSERT_EQ(FElonezet.Nyomatok.size(), 1);
    EXPECT_TRUE(FElonezet.Nyomatok.first().Szoveg.contains(L("2026/401")));
}

}  // namespace

}  // namespace test_infolap
