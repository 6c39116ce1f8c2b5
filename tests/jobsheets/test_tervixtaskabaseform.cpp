// The sheet base form: the variant choice for installations, editions and
// technologies, one shared form per variant, the note store and the
// unknown-number error.

#include "framework/tervixcommontools.h"
#include "jobsheets/tervixtaskabaseform.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/report/quickrep.h"
#include "ui/guidatamodule.h"

#include <gtest/gtest.h>

#include <memory>

namespace test_tervixtaskabaseform {

namespace {

using TaskaRiport::TValtozat;

// Reads the installation number and the program code when it is constructed and writes both back
// in its destructor, so a test can assign these globals freely. A failed ASSERT returns early, and
// the old values still come back.
struct TNyomdaVisszaallitas {
    int Kod = TervixCommonTools::Nyomda.kod;
    QString Program = TervixCommonTools::ProgramKod;
    ~TNyomdaVisszaallitas()
    {
        TervixCommonTools::Nyomda.kod = Kod;
        TervixCommonTools::ProgramKod = Program;
    }
};

// The families of the policy object decide rules 2 and 4: 1111 gets the 1
// family's sheet and 489 the 488 family's.
TEST(TaskaRiportValasztas, VariantByInstallationFamily)
{
    TNyomdaVisszaallitas v;
    struct TEset {
        int Nyomda;
        const char* Program;
        int Tech;
        TValtozat Vart;
    };
    // The installation can outrank the technology: 5099 stays Pack and 1 stays Tolvenk with
    // technology 100, while 331 and 439 turn to Boritek there. The program matters too: 331 with
    // technology 40 is Klise under VIDEDERAVAV and MTekercs under TERVIXVENDOR.
    const TEset esetek[] = {
        {5099, "TERVIXVENDOR", -1, TValtozat::Pack},
        {5099, "VIDEDERAVAV", 100, TValtozat::Pack},
        {6078, "TERVIXVENDOR", 40, TValtozat::Pack},
        {1, "TERVIXVENDOR", 100, TValtozat::Tolvenk},
        {111, "TERVIXVENDOR", -1, TValtozat::Tolvenk},
        {1111, "TERVIXVENDOR", -1, TValtozat::Tolvenk},
        {238, "TERVIXVENDOR", 42, TValtozat::VJB},
        {240, "TERVIXVENDOR", -1, TValtozat::VJB},
        {488, "TERVIXVENDOR", -1, TValtozat::VQNX},
        {489, "TERVIXVENDOR", -1, TValtozat::VQNX},
        {10488, "TERVIXVENDOR", -1, TValtozat::VQNX},
        {331, "VIDEDERAVAV", 40, TValtozat::Klise},
        {331, "TERVIXVENDOR", 40, TValtozat::MTekercs},
        {331, "TERVIXVENDOR", 42, TValtozat::MTekercs},
        {331, "TERVIXVENDOR", 43, TValtozat::MTekercs},
        {331, "TERVIXVENDOR", 45, TValtozat::Alap},
        {331, "TERVIXVENDOR", 100, TValtozat::Boritek},
        {5088, "TERVIXVENDOR", -1, TValtozat::MTekercs},
        {-998, "TERVIXVENDOR", -1, TValtozat::MTekercs},
        {439, "TERVIXVENDOR", 100, TValtozat::Boritek},
        {331, "TERVIXVENDOR", -1, TValtozat::Alap},
    };
    for (const TEset& e : esetek) {
        SCOPED_TRACE(testing::Message() << e.Nyomda << ' ' << e.Program << ' ' << e.Tech);
        // Valtozat takes only the technology as an argument, so the other two inputs of the choice
        // have to be set through the globals before each call.
        TervixCommonTools::Nyomda.kod = e.Nyomda;
        TervixCommonTools::ProgramKod = QString::fromLatin1(e.Program);
        EXPECT_EQ(TaskaRiport::Valtozat(e.Tech), e.Vart);
    }
}

// A sheet that carries the variant it was registered for, so the test can tell which factory made
// the form it gets back.
class TProbaLap : public TTervixTaskaBaseForm {
public:
    explicit TProbaLap(TValtozat v) : Valtozat(v) {}
    TValtozat Valtozat;
};

TEST(TaskaRiportValasztas, OneFormPerVariantAndFallbackToTheBaseSheet)
{
    TNyomdaVisszaallitas v;
    TervixCommonTools::ProgramKod = QStringLiteral("TERVIXVENDOR");
    TervixCommonTools::Nyomda.kod = 331;
    // Needs a registry without a base sheet, which is why the test takes its own factories out
    // again at the end.
    EXPECT_EQ(TaskaRiportValasztas(-1), nullptr);   // nothing registered

    int letrehozva = 0;
    TaskaRiport::Regisztralas(TValtozat::Alap, [&] {
        ++letrehozva;
        return new TProbaLap(TValtozat::Alap);
    });
    TaskaRiport::Regisztralas(TValtozat::Boritek, [&] {
        ++letrehozva;
        return new TProbaLap(TValtozat::Boritek);
    });
    // On 331 both -1 and 45 lead to the base variant, so the second call must return the very form
    // made by the first.
    auto* alap = static_cast<TProbaLap*>(TaskaRiportValasztas(-1));
    ASSERT_NE(alap, nullptr);
    EXPECT_EQ(alap->Valtozat, TValtozat::Alap);
    EXPECT_EQ(TaskaRiportValasztas(45), alap);
    auto* boritek = static_cast<TProbaLap*>(TaskaRiportValasztas(100));
    EXPECT_EQ(boritek->Valtozat, TValtozat::Boritek);
    EXPECT_EQ(TaskaRiportValasztas(100), boritek);
    // the roll-product sheet is not registered: the base sheet stands in
    EXPECT_EQ(TaskaRiportValasztas(40), alap);
    // Five lookups after the registration (-1, 45, 100, 100, 40) build only two forms; the
    // fallback for 40 reuses the base sheet instead of making a third.
    EXPECT_EQ(letrehozva, 2);

    // Starts with an old text, so the empty string afterwards shows that the base Prepare clears
    // the error even though it returns false.
    QString hiba = QStringLiteral("régi");
    EXPECT_FALSE(alap->TTervixTaskaBaseForm::Prepare(QStringLiteral("26/1"), false, hiba, false));
    EXPECT_TRUE(hiba.isEmpty());
    EXPECT_EQ(alap->Report(), nullptr);
    EXPECT_EQ(alap->TaskaSQL(), nullptr);

    delete alap;
    delete boritek;
    // The factories hold letrehozva by reference, so they must not stay registered once this
    // test's locals are gone.
    TaskaRiport::Regisztralas(TValtozat::Alap, nullptr);
    TaskaRiport::Regisztralas(TValtozat::Boritek, nullptr);
}

TEST(TaskaRiportValasztas, UnknownNumberIsSilentWhenAsked)
{
    QString hiba;
    // With false as the first argument the message is handed back in hiba, and the test prepares
    // no answer to a dialog.
    TTervixTaskaBaseForm::IsmeretlenTaskaszamHiba(false, hiba);
    EXPECT_EQ(hiba, QStringLiteral("Ismeretlen táskaszám!"));
}

// Gives each test a GUI data module of its own and one in-memory row with the two memo fields. The
// row stays in its appended state and is never posted, so tests can write the fields directly.
class LeirasKezelo : public testing::Test {
protected:
    void SetUp() override
    {
        FGui = std::make_unique<TGuiAdatmodul>();
        FOld = GuiAdatmodul;
        GuiAdatmodul = FGui.get();
        Sor.FieldDefs().Add(QStringLiteral("partmemo"), ftMemo, 0);
        Sor.FieldDefs().Add(QStringLiteral("memo"), ftMemo, 0);
        Sor.CreateDataSet();
        Sor.Append();
    }
    void TearDown() override
    {
        // The global goes back to the earlier module before the test's own is destroyed, so it
        // never points at a dead object.
        GuiAdatmodul = FOld;
        FGui.reset();
    }
    TField* P() { return Sor.FieldByName(QStringLiteral("partmemo")); }
    TField* H() { return Sor.FieldByName(QStringLiteral("memo")); }
    // The note's plain text when printable, else "-".
    QString Nyomtatva(TRichEdit_Leiras_Kezelo& k, int Index)
    {
        TQuickRep rep;
        // Declared after rep and therefore destroyed first, before the report that made its band.
        TQRRichText re(rep.CreateBand(rbDetail));
        // The old text and the true flag below are both the opposite of the result for an empty
        // note, so a "-" proves that the call cleared the text and reset the flag.
        re.Html = QStringLiteral("előző");
        bool nyomtathato = true;
        k.QRRichText_Beallitasa(Index, &re, nyomtathato);
        if (!nyomtathato) {
            EXPECT_TRUE(re.Html.isEmpty());
            return QStringLiteral("-");
        }
        return re.PrintText();
    }
    std::unique_ptr<TGuiAdatmodul> FGui;
    QPointer<TGuiAdatmodul> FOld;
    TClientDataSet Sor;
};

TEST_F(LeirasKezelo, PartnerFirstEmptyNotesNotPrinted)
{
    TTervixTaskaBaseForm form;
    // The handler is reached through the form, so the form has to outlive k.
    TRichEdit_Leiras_Kezelo& k = *form.RLK();
    EXPECT_EQ(k.RichEditParent(), &form);

    P()->SetAsString(QStringLiteral("Partner: CMYK-ban"));
    k.RichText_Tartalom_Letarolasa(0, P(), H());   // only the partner's
    EXPECT_TRUE(Nyomtatva(k, 0).contains(QStringLiteral("Partner: CMYK-ban")));

    // The partner field still holds its plain text from the step before, so slot 1 joins a plain
    // note with an RTF one, and the text positions show which comes first.
    H()->SetAsString(QStringLiteral("{\\rtf1\\ansi Saját jegyzet\\par}"));
    k.RichText_Tartalom_Letarolasa(1, P(), H());
    const QString ket = Nyomtatva(k, 1);
    EXPECT_LT(ket.indexOf(QStringLiteral("Partner")), ket.indexOf(QStringLiteral("Saját jegyzet"))) << ket.toStdString();

    // Each empty case is stored under an index of its own, so no earlier note can be mistaken for
    // its result.
    P()->Clear();
    H()->Clear();
    k.RichText_Tartalom_Letarolasa(2, P(), H());   // both null
    EXPECT_EQ(Nyomtatva(k, 2), QStringLiteral("-"));
    k.RichText_Tartalom_Letarolasa(3, nullptr, nullptr);
    EXPECT_EQ(Nyomtatva(k, 3), QStringLiteral("-"));
    // The partner field is still null from the Clear above, so only the blank own note decides
    // here.
    H()->SetAsString(QStringLiteral("  \r\n "));
    k.RichText_Tartalom_Letarolasa(4, P(), H());   // blank after trimming
    EXPECT_EQ(Nyomtatva(k, 4), QStringLiteral("-"));
    EXPECT_EQ(Nyomtatva(k, 9), QStringLiteral("-"));   // never stored

    // a note stored again replaces the earlier one
    P()->SetAsString(QStringLiteral("Új"));
    k.RichText_Tartalom_Letarolasa(0, P(), nullptr);
    EXPECT_FALSE(Nyomtatva(k, 0).contains(QStringLiteral("CMYK")));
    // Slot 0 still holds the replaced note at this point, so the "-" below comes from Torles
    // alone.
    k.Torles();
    EXPECT_EQ(Nyomtatva(k, 0), QStringLiteral("-"));
}

}  // namespace

}  // namespace test_tervixtaskabaseform
