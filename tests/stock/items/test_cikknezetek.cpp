// The register's views and tools on the test server: the code-tree picker
// behind the card's accounting-code and cost-centre fields, "Frissítés"
// during an edit, the package settings window, the package search, the
// ID sheet's normal/reel question, the label copies, and every button of
// the register that opens another window reaching it.
#include "stock/items/packages/frmcikkcsomagbeallitasok.h"
#include "stock/items/packages/mrcikkraktar_lista.h"
#include "stock/items/packages/qrpkomissiovonalkodok.h"
#include "stock/items/register/cikkek.h"
#include "stock/items/register/cikkekakciok.h"
#include "stock/items/stockitemsinit.h"
#include "stock/items/variant/frmhelykodszerintilista.h"
#include "stock/items/variant/virelqrpcikkcsomagcimke.h"
#include "stock/engine/tervixkeszletrutinok.h"

#include "framework/tervixcds.h"
#include "framework/tervixjogok.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "jobsheets/rmontirvazlatok.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/report/qrexport.h"
#include "platform/report/qrpreview.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "purchasing/merchant/purchasinginit.h"
#include "stock/items/charges/terheles.h"
#include "stock/items/packages/cikkcsomagkereso.h"
#include "tests/stock/items/cikkfixture.h"
#include "tests/support/businesssuite.h"
#include "tests/support/printlayout.h"
#include "ui/frmgetvalue.h"
#include "ui/kontirtorzs.h"
#include "ui/tervixsqlfuttato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include "hooks/dispatchhooks.h"
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

namespace test_cikknezetek {

namespace {

using cikktest::TJogScope;

// Records the reports shown in the preview: the class of the form that owns each.
class TElonezet : public TQRPreviewInterface {
public:
    // Registration lasts as long as the object does, so a test declares it before the call that
    // prints.
    TElonezet() { qrpreview::RegisterPreviewInterface(this); }
    // Clears the registration instead of restoring an earlier one. Two previewers must not
    // overlap, since the first to be destroyed would leave none registered.
    ~TElonezet() override { qrpreview::RegisterPreviewInterface(nullptr); }
    QWidget* Show(TQRPrinter* p) override
    {
        // Both entry points end in ShowModal, so a report is recorded the same way whether it is
        // previewed modally or not; no widget is created, hence the nullptr.
        ShowModal(p);
        return nullptr;
    }
    void ShowModal(TQRPrinter* p) override
    {
        QObject* o = p->ParentReport();
        // Climbs from the report to the nearest TForm. Without one it stops at the topmost object,
        // and a printer without a report adds an empty string, so the list length still equals the
        // number of previews.
        while (o && o->parent() && !qobject_cast<TForm*>(o))
            o = o->parent();
        // The meta-object gives the class the object really has, not the type of the pointer,
        // which is how a derived form such as TRAzonForm_ZUP_Tekercs can be told from TRAzonForm.
        Urlapok << (o ? QString::fromLatin1(o->metaObject()->className()) : QString());
    }
    QStringList Urlapok;
};

// Runs a command-line tool to its end and returns its standard output as UTF-8. A program that is
// not on the search path is reported as a test failure by name.
QString Futtat(const QString& Program, const QStringList& Args)
{
    const QString exe = QStandardPaths::findExecutable(Program);
    EXPECT_FALSE(exe.isEmpty()) << Program.toStdString() << " is needed";
    QProcess p;
    p.start(exe, Args);
    // start() returns at once, so the output can be read only after this wait, which is limited to
    // 60 seconds.
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The preview as a PDF: its page count, its text and the barcodes zbarimg
// reads on its first page.
class TPdfElonezet : public TQRPreviewInterface {
public:
    TPdfElonezet() { qrpreview::RegisterPreviewInterface(this); }
    ~TPdfElonezet() override
    {
        qrpreview::RegisterPreviewInterface(nullptr);
        // The layout check runs when the object goes out of scope, so a test that previews through
        // this class gets it without asking. Faults add up over several previews, while the other
        // results hold just the last one.
        EXPECT_EQ(Dobozhibak, QStringList());
    }
    QWidget* Show(TQRPrinter* p) override
    {
        ShowModal(p);
        return nullptr;
    }
    // Turns the pages into files and reads them back with outside tools. The PDF has to be written
    // first, because both the text and the picture are made from it, and the barcodes are read
    // from the picture.
    void ShowModal(TQRPrinter* p) override
    {
        const QString pdf = Dir.filePath(QStringLiteral("lap.pdf"));
        EXPECT_TRUE(qrexport::ExportToPDF(p->Pages(), pdf));
        Oldalak = p->PageCount();
        // GetPage counts from 1, so the loop runs up to and including PageCount.
        for (int o = 1; o <= p->PageCount(); ++o)
            Dobozhibak << tvxtest::PageFaults(p->GetPage(o), o);
        // The final "-" sends the text to standard output, where Futtat picks it up; -layout keeps
        // the words in their places on the page.
        Szoveg = Futtat(L("pdftotext"), {L("-layout"), pdf, L("-")});
        const QString kep = Dir.filePath(QStringLiteral("lap"));
        // Renders page 1 alone at 300 dpi. With -singlefile the tool adds no page number to the
        // name, so the result is exactly lap.png, the file opened in the next step.
        Futtat(L("pdftoppm"), {L("-png"), L("-r"), L("300"), L("-f"), L("1"), L("-l"), L("1"), L("-singlefile"), pdf, kep});
        // zbarimg prints one line for each symbol, its type and then its data, as in
        // CODE-128:1LOGIN9. Skipping empty parts drops the piece after the last line break.
        Vonalkodok = Futtat(L("zbarimg"), {L("-q"), kep + L(".png")}).split(u'\n', Qt::SkipEmptyParts);
        // Sorted so that the expected lists do not depend on the order in which the symbols are
        // found on the page; a test must give its codes in sorted order too.
        Vonalkodok.sort();
    }
    // Holds the PDF and the picture, and is removed together with the object. A second preview
    // writes over the same two names.
    QTemporaryDir Dir;
    int Oldalak = 0;
    QStringList Dobozhibak;   // texts clipped, run over another or past the paper
    QString Szoveg;
    QStringList Vonalkodok;
};

// Picks the node of that text in the code-tree window and presses OK.
std::function<TModalResult(TForm*)> Csomopont(const char* Szoveg, const char* Felirat)
{
    // The lambda keeps the two pointers, not the texts, and runs later, when the window opens.
    // Pass string literals or other text that lives until then.
    return [Szoveg, Felirat](TForm* f) {
        auto* k = qobject_cast<TKontirtorzsForm*>(f);
        EXPECT_EQ(k->Caption(), L(Felirat));
        // Without the recursive flag just the top-level nodes would be searched. The match is on
        // the whole text, so "102 - Digitális" is found and "102" would not be.
        const auto talalat = k->tvKontir->findItems(L(Szoveg), Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(talalat.size(), 1) << Szoveg;
        if (!talalat.isEmpty())
            k->tvKontir->setCurrentItem(talalat.first());
        // Goes through the button rather than setting a result, so the window's own handling of OK
        // decides what ModalResult becomes.
        k->btnOK->click();
        return k->ModalResult();
    };
}

// Each leading tab is one level. The lines are deliberately awkward: 20 stands before 10 and 102
// before 101, one code has no blanks around its dash, one leaf has no code, and 1011 has three
// tabs under a parent with one.
const char* const cKtghelyFa = "20 - Raktár\r\n\t201-Papírraktár\r\n\tNincs kód\r\n10 - Nyomda\r\n\t102 - Digitális\r\n"
                               "\t101 - Ofszet\r\n\t\t\t1011 - Túl mély\r\n";

// One category with two articles: 1 a lot-managed reel with one package,
// 2 an automatic one.
class CikkNezetek : public tvxtest::BusinessSuite {
protected:
    // SetUp inserts rows with fixed keys, such as article 1 and package 501, so these tables must
    // start empty. A test that writes to a further table should have it added to this list.
    tvxtest::TTruncateEachTest FUres{Db(),
                                     {"kateg", "cikk", "cikk_csomag", "mrcikk", "mrraktar", "mrcikkraktar", "tervix_history"}};
    // Held by pointer so that Nyomda can end the scope in the middle of a test and begin another.
    // Tests that do not call Nyomda run as installation 7.
    std::unique_ptr<tvxtest::TInstallationScope> FNyomda = std::make_unique<tvxtest::TInstallationScope>(7);
    tvxtest::TUserScope FUser{950, L("Teszt Elek")};
    TJogScope FJogok{{33, 2020}};

    void SetUp() override
    {
        // Turns a failure reported by the dialog script into a test failure. The handler belongs
        // to the class, not to one script, so it outlives the test unless TearDown removes it.
        TDialogScript::SetFailureHandler([](const QString& t) { ADD_FAILURE() << t.toStdString(); });
        // The elo values nest: '10', '1001', '100101'. Both article numbers begin with the last
        // one, as '100101' followed by '0001'. Article 1 has 10 in stock, matching its one package
        // of 10; article 2 has no stock and no package.
        Db().Exec(L("insert into kateg (kod, nev, szint, sorszam, alcsoport, focsoport, elo) values"
                    " (1, 'Papír', 1, 10, 1, 0, '10'), (2, 'Ofszet', 2, 1, 1, 1, '1001'),"
                    " (3, 'Famentes', 3, 1, 1, 2, '100101');"
                    "insert into cikk (kod, cikkszam, nev, me, raktar, aktiv, cikk_csomag_tipus, csomag_megnevezes)"
                    " values (1, '1001010001', 'Ofszet 80g', 'ív', 10, true, 100, 'tekercs'),"
                    " (2, '1001010002', 'Ofszet 90g', 'ív', 0, true, 50, null);"
                    "insert into cikk_csomag (kod, cikk_kod, allapot, mennyiseg, eredeti_mennyiseg, csomag_azonosito)"
                    " values (501, 1, 1, 10, 10, 'ABC');"
                    "insert into mrraktar (kod, nev) values (1, 'Fő raktár'), (2, 'Bontott raktár'), (3, 'Selejt')"));
    }
    void TearDown() override
    {
        // The register is one shared instance, so it is released after each test to keep its
        // datasets and state out of the next. This happens before the handler is removed, so a
        // failure raised meanwhile is still reported.
        Cikkek::CikkekForm_Felszabaditas();
        TDialogScript::SetFailureHandler(nullptr);
    }
    void Nyomda(int Kod)
    {
        // The old scope must end before the new one starts. With a plain assignment the new scope
        // would be built first and the old one's destructor would run after it.
        FNyomda.reset();
        FNyomda = std::make_unique<tvxtest::TInstallationScope>(Kod);
    }
    static void Opcio(const char* Kulcs, const QString& Ertek) { GlobalOpcioTabla()->WriteText(L(Kulcs), Ertek); }
    // The default "<nincs>" keeps a key that was never written apart from one stored as an empty
    // text or as "0".
    static QString Opcio(const char* Kulcs) { return GlobalOpcioTabla()->ReadText(L(Kulcs), L("<nincs>")); }
    // The register on category 100101, on article 1.
    static TCikkekForm* Regiszter()
    {
        TCikkekForm* f = Cikkek::CikkekForm_Peldany();
        f->Ujratoltes = false;
        // The order matters: the category is made current, SetBox is called on it, and the article
        // is then looked up in the resulting list.
        EXPECT_TRUE(f->Cikkcsoportok->Locate(L("elo"), L("100101")));
        f->SetBox();
        EXPECT_TRUE(f->Cikkek->Locate(L("kod"), 1));
        return f;
    }
    // Collects the article numbers in the order the list shows them. It leaves the cursor past the
    // last row, so locate an article again before using the current row.
    static QStringList Lista(TCikkekForm* f)
    {
        QStringList r;
        for (f->Cikkek->First(); !f->Cikkek->Eof(); f->Cikkek->Next())
            r << f->Cikkek->FieldByName(L("cikkszam"))->AsString();
        return r;
    }
    // Builds an action as the register would pass it, but without a form. Its two callbacks write
    // into the caller's list: a refresh adds "frissítés", a jump to an article adds its number.
    // The list must outlive the action, and the Cikkek dataset stays unset here.
    static CikkekAkciok::TCikkekAkcio Akcio(int CikkKod, int Tag, QStringList* Hivasok)
    {
        CikkekAkciok::TCikkekAkcio a;
        a.CikkKod = CikkKod;
        // Article 2 gets an empty number, so a number that turns up in a test started from article
        // 2 must have come from somewhere else.
        a.Cikkszam = CikkKod == 1 ? L("1001010001") : QString();
        a.Tag = Tag;
        a.Frissites = [Hivasok] { *Hivasok << L("frissítés"); };
        a.Cikkreallas = [Hivasok](const QString& Cikkszam, bool) { *Hivasok << Cikkszam; };
        return a;
    }
};

}  // namespace

// A node's code is what stands before its first "-", trimmed.
TEST(Kontirtorzs, NodeCodes)
{
    // The cut is at the first dash and later ones belong to the name: "  7 -  Szállítás - belföld"
    // gives "7". A text with no dash, or with nothing before it, gives an empty code, not the
    // whole text.
    struct Eset {
        const char* Szoveg;
        const char* Kod;
    } esetek[] = {
        {"101 - Ofszet", "101"},
        {"201-Papírraktár", "201"},
        {"  7 -  Szállítás - belföld", "7"},
        {"Nincs kód", ""},
        {"- név kód nélkül", ""},
        {"", ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Szoveg);
        EXPECT_EQ(Kontirtorzs::NodeKod(L(e.Szoveg)), L(e.Kod));
    }
}

// The tree is built from the tab depths and sorted by text; a category
// cannot be confirmed; the search finds the first and then the next node
// holding the text regardless of case; a node without a code, or a
// cancel, gives no code.
TEST_F(CikkNezetek, CodeTreePickerChoosesOnlyALeafAndGivesItsCode)
{
    Opcio("ktghely", L(cKtghelyFa));
    TDialogScript s;
    // Expectations are queued before the call that opens the window, because a modal call returns
    // only after the window has closed.
    s.ExpectForm(L("TKontirtorzsForm"), [](TForm* f) {
        auto* k = qobject_cast<TKontirtorzsForm*>(f);
        EXPECT_EQ(k->Caption(), L("Költséghelyek"));
        QTreeWidget* t = k->tvKontir;
        EXPECT_EQ(t->topLevelItemCount(), 2);
        // Stored second but shown first, which proves the sorting; 101 comes before 102 below it
        // for the same reason.
        EXPECT_EQ(t->topLevelItem(0)->text(0), L("10 - Nyomda"));
        EXPECT_EQ(t->topLevelItem(0)->child(0)->text(0), L("101 - Ofszet"));
        // The line has three tabs while the one above it has one, so it becomes the child of "101
        // - Ofszet" at depth two instead of being lost or left hanging.
        EXPECT_EQ(t->topLevelItem(0)->child(0)->child(0)->text(0), L("1011 - Túl mély"))
            << "a line deeper than its parent allows goes one level down";
        t->setCurrentItem(t->topLevelItem(1));
        EXPECT_FALSE(k->btnOK->isEnabled()) << "a category";
        // Typing alone moves the selection, before the button is pressed. The search also stops on
        // categories, here "20 - Raktár", and the capital "Á" matches the small one.
        k->eKereses->setText(L("RAKTÁR"));
        EXPECT_EQ(k->ValasztottSzoveg(), L("20 - Raktár"));
        k->btnKereses->click();
        EXPECT_EQ(k->ValasztottSzoveg(), L("201-Papírraktár"));
        // There is no wrapping around: after the last match the selection does not return to "20 -
        // Raktár".
        k->btnKereses->click();
        EXPECT_EQ(k->ValasztottSzoveg(), L("201-Papírraktár")) << "no further match leaves the selection";
        EXPECT_TRUE(k->btnOK->isEnabled());
        k->btnOK->click();
        return k->ModalResult();
    });
    // Starts with a value no node has, so a call that left the variable untouched would be
    // noticed.
    QString kod = L("x");
    EXPECT_TRUE(Kontirtorzs::KodValasztasFabol(L("ktghely"), L("Költséghelyek"), kod));
    EXPECT_EQ(kod, L("201"));

    // This node is a leaf, so OK accepts it, yet the call returns false and empties the variable,
    // which still held "201" from the choice before.
    s.ExpectForm(L("TKontirtorzsForm"), Csomopont("Nincs kód", "Költséghelyek"));
    EXPECT_FALSE(Kontirtorzs::KodValasztasFabol(L("ktghely"), L("Költséghelyek"), kod));
    EXPECT_EQ(kod, QString());

    // KontirValasztas takes no option key: it reads its tree from this option and sets the caption
    // "Kontírszámok" itself.
    Opcio("kontirtorzs", L("5 - Anyagok\r\n\t511 - Papír\r\n"));
    s.ExpectForm(L("TKontirtorzsForm"), L("btnMegsem"));
    EXPECT_FALSE(ujKontir::KontirValasztas(kod));
    s.ExpectForm(L("TKontirtorzsForm"), Csomopont("511 - Papír", "Kontírszámok"));
    EXPECT_TRUE(ujKontir::KontirValasztas(kod));
    EXPECT_EQ(kod, L("511"));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The buttons beside "Kontírszám:" and "Ktghely:" put the row into edit
// and write the chosen code; a cancelled choice leaves the row alone.
TEST_F(CikkNezetek, CardPickersWriteTheChosenCodeIntoTheRow)
{
    StockItemsInit::Initialization();
    Opcio("ktghely", L(cKtghelyFa));
    Opcio("kontirtorzs", L("5 - Anyagok\r\n\t511 - Papír\r\n"));
    TCikkekForm* f = Regiszter();
    TDialogScript s;
    // Cancelling first shows that the picker opens before the row goes into edit: the dataset is
    // still in dsBrowse afterwards.
    s.ExpectForm(L("TKontirtorzsForm"), L("btnMegsem"));
    f->btnKtghely->click();
    EXPECT_EQ(f->Cikkek->State(), dsBrowse);
    s.ExpectForm(L("TKontirtorzsForm"), Csomopont("102 - Digitális", "Költséghelyek"));
    f->btnKtghely->click();
    // The second choice is made while the row is already in edit from the first; both codes stay
    // pending in the same edit until Post.
    s.ExpectForm(L("TKontirtorzsForm"), Csomopont("511 - Papír", "Kontírszámok"));
    f->btnKontir->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->Cikkek->State(), dsEdit);
    EXPECT_EQ(f->Cikkek->FieldByName(L("ktghely"))->AsString(), L("102"));
    EXPECT_EQ(f->Cikkek->FieldByName(L("kontir"))->AsString(), L("511"));
    // The question belongs to Post, so it is queued only now. Had one of the pickers saved the
    // row, the question would have come earlier, with nothing queued to answer it.
    s.Expect(L("Módosítja a cikk adatait?"), L("Igen"));
    f->Cikkek->Post();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // In SQL, joining with a null gives null, so this single value proves that both columns were
    // written.
    EXPECT_EQ(Db().QueryValue(L("select ktghely || '/' || kontir from cikk where kod = 1")), L("102/511"));
}

// "Frissítés" while the card is edited: Yes drops the edit and the old
// list stays until the button is pressed again; No keeps the edit.
TEST_F(CikkNezetek, RefreshWhileEditingDropsTheEditAndShowsTheOldList)
{
    TCikkekForm* f = Regiszter();
    f->Cikkek->Edit();
    f->Cikkek->FieldByName(L("nev"))->SetAsString(L("Átírt név"));
    // Written straight to the database behind the open list, so article 3 shows up only after a
    // real reload. That makes it the marker for whether a press reloaded the list.
    Db().Exec(L("insert into cikk (kod, cikkszam, nev, aktiv) values (3, '1001010003', 'Új cikk', true)"));
    TDialogScript s;
    const QString kerdes = L("Nem frissíthető a nézet, amíg a cikk szerkesztés alatt áll. Eldobja a változtatásokat?");
    s.Expect(kerdes, L("Nem"), TDialogScript::Exact);
    f->btnFrissites->click();
    EXPECT_EQ(f->Cikkek->State(), dsEdit);
    // The press answered with Yes ends the edit but does not reload: article 3 is still absent.
    // The next press finds the dataset in dsBrowse, asks nothing and brings it in.
    s.Expect(kerdes, L("Igen"), TDialogScript::Exact);
    f->btnFrissites->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->Cikkek->State(), dsBrowse);
    EXPECT_EQ(Lista(f), (QStringList{"1001010001", "1001010002"}));
    f->btnFrissites->click();
    EXPECT_EQ(Lista(f), (QStringList{"1001010001", "1001010002", "1001010003"}));
    // The changed name never reached the database; it was dropped with the edit.
    EXPECT_EQ(Db().QueryValue(L("select nev from cikk where kod = 1")), L("Ofszet 80g"));
}

// The package settings: the two return stores and the size limit read
// and saved (an empty store as 0); each label type's printer as stored for
// this workstation; "Nyomtató" answered with the default group erases the
// type's target; the forbidden ids stored sorted and upper-cased.
TEST_F(CikkNezetek, PackageSettingsWindow)
{
    // Only one of the two stores is set, so the window has to show 2 in one field and null in the
    // other.
    GlobalOpcioTabla()->WriteInt(L("KESZLET.CSOMAG.NEM_BONTHATO_CIKK_RAKTARKOD"), 2);
    TIniFile* ini = TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
    // The settings are kept in the workstation's ini file, which the table clean-up does not
    // touch. Sections left by an earlier run would change the printer texts expected below.
    for (const char* sz : {"Egyedi.Nyomtato.Talca.Keszlet.Cikk_Csomag.Cimke",
                           "Egyedi.Nyomtato.Talca.Keszlet.Cikk_Csomag.Cimke.1",
                           "Egyedi.Nyomtato.Talca.Keszlet.Cikk_Csomag.Cimke.2"})
        ini->EraseSection(L(sz));
    TTervixEgyediTalcaInfoRec cel;
    cel.NyomtatoNev = L("Címkenyomtató");
    cel.TalcaKod = 3;
    frmCikkCsomagBeallitasok::EgyediTalcaInfoMentes(L("Keszlet.Cikk_Csomag.Cimke.1"), cel);
    // A negative tray code is stored as -1, whatever its value: -7 is read back as -1 from the
    // BinCode entry. The list then names the printer without a tray, while code 3 is shown as
    // "(tálca kód: 3)".
    cel.TalcaKod = -7;
    frmCikkCsomagBeallitasok::EgyediTalcaInfoMentes(L("Keszlet.Cikk_Csomag.Cimke.2"), cel);
    EXPECT_EQ(ini->ReadInteger(L("Egyedi.Nyomtato.Talca.Keszlet.Cikk_Csomag.Cimke.2"), L("BinCode"), 0), -1);

    QStringList kerdezett;
    // The hook is global and the replacement refers to a local list, so the old value must be put
    // back before this test ends.
    const auto regi = DispatchHooks.NyomtatasiCelValasztasProc;
    // Stands in for the printer choice window. It notes the caption, the key and whether the type
    // had its own target on entry, then answers as a user who accepts the default: Egyedi false,
    // result true.
    DispatchHooks.NyomtatasiCelValasztasProc = [&kerdezett](const QString&, bool PeldanyMutatas, int&, bool&,
                                                               bool ElonezetKinalas, TTervixEgyediTalcaInfoRec&,
                                                               const QString& Felirat, const QString& Kulcs,
                                                               bool& Egyedi) {
        EXPECT_FALSE(PeldanyMutatas);
        EXPECT_FALSE(ElonezetKinalas);
        kerdezett << Felirat + L("|") + Kulcs + L("|") + (Egyedi ? L("egyedi") : L("alap"));
        Egyedi = false;
        return true;
    };
    TDialogScript s;
    s.ExpectForm(L("Tfrm_CikkCsomagBeallitasok"), [&kerdezett](TForm* f) {
        auto* w = qobject_cast<Tfrm_CikkCsomagBeallitasok*>(f);
        EXPECT_EQ(w->Caption(), L("Beállítások"));
        EXPECT_EQ(w->lu_nem_bonthato->EditValue().toInt(), 2);
        EXPECT_TRUE(w->lu_bonthato->EditValue().isNull());
        EXPECT_DOUBLE_EQ(w->ce_limit->Value(), 500);
        // Reads the list as "name: printer" lines. The walk ends past the last row, which is why a
        // Locate follows before the button is used.
        const auto sorok = [w] {
            QStringList r;
            for (w->cdsCimkek->First(); !w->cdsCimkek->Eof(); w->cdsCimkek->Next())
                r << w->cdsCimkek->FieldByName(L("nev"))->AsString() + L(": ") +
                         w->cdsCimkek->FieldByName(L("nyomtato"))->AsString();
            return r;
        };
        // The first type has no saved section and shows the default printer; the other two show
        // what was stored above, with and without a tray.
        EXPECT_EQ(sorok(), (QStringList{L("Alap (nagy): Címke nyomtató: [ALAPÉRTELMEZETT NYOMTATÓ]"),
                                        L("Kisméretű: Címke nyomtató: Címkenyomtató (tálca kód: 3)"),
                                        L("Tekercs: Címke nyomtató: Címkenyomtató")}));
        // The small labels back to the default printer; the selection stays on them.
        EXPECT_TRUE(w->cdsCimkek->Locate(L("kod"), 1, {}));
        w->b_nyomtato->click();
        EXPECT_EQ(kerdezett, QStringList{L("Címke|Keszlet.Cikk_Csomag.Cimke.1|egyedi")});
        // The list is renewed after the choice, but the cursor must still be on type 1, so that a
        // second press would work on the same labels.
        EXPECT_EQ(w->cdsCimkek->FieldByName(L("kod"))->AsInteger(), 1);
        EXPECT_EQ(w->cdsCimkek->FieldByName(L("nyomtato"))->AsString(),
                  L("Címke nyomtató: [ALAPÉRTELMEZETT NYOMTATÓ]"));

        // An empty editor value is the case that has to be saved as 0. The limit below has four
        // decimals to show that it is not rounded on the way.
        w->lu_nem_bonthato->SetEditValue(QVariant());
        w->lu_bonthato->SetEditValue(3);
        w->ce_limit->SetValue(123.4567);
        w->b_mentes->click();
        return w->ModalResult();
    });
    frmCikkCsomagBeallitasok::CikkCsomagBeallitasokMegnyitasa();
    DispatchHooks.NyomtatasiCelValasztasProc = regi;
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // Choosing the default removes the whole section, not just its values, and leaves the section
    // of type 2 alone.
    EXPECT_FALSE(ini->SectionExists(L("Egyedi.Nyomtato.Talca.Keszlet.Cikk_Csomag.Cimke.1")));
    EXPECT_TRUE(ini->SectionExists(L("Egyedi.Nyomtato.Talca.Keszlet.Cikk_Csomag.Cimke.2")));
    EXPECT_EQ(Opcio("KESZLET.CSOMAG.NEM_BONTHATO_CIKK_RAKTARKOD"), L("0"));
    EXPECT_EQ(Opcio("KESZLET.CSOMAG.BONTHATO_CIKK_RAKTARKOD"), L("3"));
    EXPECT_DOUBLE_EQ(GlobalOpcioTabla()->ReadFloat(L("KESZLET.VAGOLAP.CSOMAG_MINIMUM_MERET"), 0), 123.4567);

    // "Tiltott szavak listája".
    TDialogScript t;
    t.ExpectForm(L("Tfrm_CikkCsomagBeallitasok"), [](TForm* f) {
        // The click opens the next window while this one is still open, so the steps queued below
        // run inside this handler. The settings window is then cancelled, and the ids are stored
        // all the same.
        qobject_cast<Tfrm_CikkCsomagBeallitasok*>(f)->b_tiltott->click();
        return mrCancel;
    });
    t.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        EXPECT_EQ(d->Caption(), L("Tiltott azonosítók"));
        // Mixed line ends, outer blanks and mixed case in one input: the three entries come back
        // trimmed, in capitals, sorted, joined by CR LF and with no line end after the last.
        d->m_memo->SetEditingText(L("  zz9\r\nab1\nAa2  \n"));
        d->b_OK->click();
        return d->ModalResult();
    });
    t.Expect(L("Tiltott azonosítók elmentve!"), L("OK"), TDialogScript::Exact);
    frmCikkCsomagBeallitasok::CikkCsomagBeallitasokMegnyitasa();
    EXPECT_TRUE(t.Ok()) << t.Report().toStdString();
    EXPECT_EQ(Opcio("KESZLET.CSOMAG.TILTOTT_AZONOSITOK"), L("AA2\r\nAB1\r\nZZ9"));
}

// "Keresés" / "Csom. keresés": the chosen package's article number is
// shown, the register goes to the article, and the article's packages open
// on the package; choosing only the article opens nothing more.
TEST_F(CikkNezetek, PackageSearchShowsTheArticleAndOpensItsPackages)
{
    Nyomda(375);   // lot-level stock
    StockItemsInit::Initialization();
    QStringList hivasok;
    // Returns a handler for the search window. The flag is copied into the handler, because the
    // handler runs after this lambda has returned.
    const auto valaszt = [](bool CsakCikk) {
        return [CsakCikk](TForm* f) {
            auto* k = static_cast<Tfrm_CikkCsomagKereso*>(f);
            EXPECT_TRUE(k->c_azonosito->isChecked());
            EXPECT_TRUE(k->b_csomag->isVisibleTo(k));
            // The package is stored as 'ABC', so finding it by "abc" shows that the search ignores
            // case.
            k->e_azonosito->SetText(L("abc"));
            k->KeresesClick();
            k->Valasztas(CsakCikk);
            return k->ModalResult();
        };
    };
    TDialogScript s;
    s.ExpectForm(L("Tfrm_CikkCsomagKereso"), valaszt(false));
    s.Expect(L("A csomag cikkszáma: 1001010001"), L("OK"), TDialogScript::Exact);
    s.ExpectForm(L("Tfrm_CikkCsomagValaszto"), TDialogScript::CloseBox);
    // Started from article 2, while the package belongs to article 1. The number shown and the
    // jump must therefore come from the package found, not from the action.
    CikkekAkciok::CsomagKereses(Akcio(2, 0, &hivasok));
    s.ExpectForm(L("Tfrm_CikkCsomagKereso"), valaszt(true));
    s.Expect(L("A csomag cikkszáma: 1001010001"), L("OK"), TDialogScript::Exact);
    CikkekAkciok::CsomagKereses(Akcio(2, 0, &hivasok));
    // Cancelling gives neither the message nor a jump, so three searches leave two entries in the
    // list.
    s.ExpectForm(L("Tfrm_CikkCsomagKereso"), L("Mégsem"));
    CikkekAkciok::CsomagKereses(Akcio(2, 0, &hivasok));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(hivasok, (QStringList{"1001010001", "1001010001"}));
}

// "Azonosító": installations 325 and 485 and the 369 family ask whether
// the sheet is normal or for a reel; elsewhere the normal sheet comes.
TEST_F(CikkNezetek, IdSheetAsksNormalOrReelWhereReelsHaveTheirOwn)
{
    StockItemsInit::Initialization();
    struct Eset {
        int Nyomda;
        const char* Valasz;   // nullptr: no question
        const char* Urlap;
    } esetek[] = {
        {7, nullptr, "TRAzonForm"},
        {325, "Igen", "TRAzonForm"},
        {485, "Nem", "TRAzonForm_ZUP_Tekercs"},
        {5055, "Nem", "TRAzonForm_ZUP_Tekercs"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nyomda);
        Nyomda(e.Nyomda);
        // A new previewer for each case, so its list starts empty and the count of 1 below is for
        // this case alone. The previous one is destroyed before this one registers.
        TElonezet elonezet;
        TDialogScript s;
        // Where no question is due nothing is queued, so a question that appeared would be
        // reported by the handler set in SetUp.
        if (e.Valasz)
            s.Expect(L("Normál méretben (IGEN), vagy tekercshez (nem)?"), L(e.Valasz), TDialogScript::Exact);
        QStringList hivasok;
        CikkekAkciok::AzonositoClick(Akcio(1, 0, &hivasok));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
        // Must be an ASSERT: first() on an empty list is not allowed.
        ASSERT_EQ(elonezet.Urlapok.size(), 1);
        EXPECT_EQ(elonezet.Urlapok.first(), L(e.Urlap));
    }
}

// "Db?": the layout's copy count from 1 up, stored; a cancel keeps it.
TEST_F(CikkNezetek, LabelCopiesOfALayout)
{
    StockItemsInit::Initialization();
    // The two layouts get different counts, so a mix-up shows at once. The action's Tag picks the
    // layout: Tag 1 must open the window with 2.
    VirelQRPCikkCsomagCimke::CimkePeldanyszamMentese(0, 1);
    VirelQRPCikkCsomagCimke::CimkePeldanyszamMentese(1, 2);
    QStringList hivasok;
    TDialogScript s;
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        EXPECT_EQ(d->Caption(), L("Címke másolatok beállítása"));
        EXPECT_EQ(d->spe_int->Value(), 2);
        d->spe_int->SetValue(4);
        d->b_OK->click();
        return d->ModalResult();
    });
    s.Expect(L("Sikeres beállítás!"), L("OK"), TDialogScript::Exact);
    CikkekAkciok::CimkePeldanyszam(Akcio(1, 1, &hivasok));
    // After a cancel there is no success message, and the 4 saved just before has to remain.
    s.ExpectForm(L("Tfrm_GetValue"), L("Mégsem"));
    CikkekAkciok::CimkePeldanyszam(Akcio(1, 1, &hivasok));
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(VirelQRPCikkCsomagCimke::CimkePeldanyszam(1), 4);
    EXPECT_EQ(VirelQRPCikkCsomagCimke::CimkePeldanyszam(0), 1) << "another layout keeps its own";
}

// Every button and menu item of the register that opens another window for
// the current article reaches that window through its hook.
TEST_F(CikkNezetek, ButtonsOpenTheirWindows)
{
    Nyomda(375);   // lot-level stock
    StockItemsInit::Initialization();
    PurchasingInit::Initialization();
    // The package list needs this row for the article; the end of the test deletes it and expects
    // a refusal.
    Db().Exec(L("insert into mrcikk (cikktipus, cikk, raktar) values (1, 1, 1)"));
    struct Eset {
        const char* Nev;
        // Points to the hook variable, not to a copy, so the loop sees what the variable holds
        // when it gets there.
        const CikkekAkciok::TAkcio* Hook;
        int Tag;
        const char* Urlap;
    } esetek[] = {
        {"Módosítások", &CikkekAkciok::ModositasokClick, 0, "TfrmDataSetHistoryForm"},
        {"Mozgások", &CikkekAkciok::MozgasokClick, 0, "TVndFogyasForm"},
        {"Bontás", &CikkekAkciok::BontasClick, 0, "Tfrm_CsomagBontas"},
        {"Kiadás stornó", &CikkekAkciok::KiadasStornoClick, 0, "Tfrm_CsomagVisszavet"},
        {"Import", &CikkekAkciok::ImportClick, 0, "Tfrm_AxaptaCikkImportFo"},
        {"Dzúm / Tervix készlet összevetés", &CikkekAkciok::DzumKeszletOsszevetes, 0, "Tfrm_DzumKeszletOsszevetes"},
        {"A készlet 0 vagy minimum alá esik?", &PurchasingHooks.MinimumAlattiCikkek, 0, "Tfrm_KeszletMinimumAlattLista"},
        {"tekercs lista", &CikkekAkciok::CikkCsomagok, 0, "Tfrm_CikkCsomagValaszto"},
        {"Csomagok megtekintése", &CikkekAkciok::CsomagokMegtekintese, 0, "Tfrm_Bizonylat_Egyseg_Szerkeszto"},
        {"Lekérés", &CikkekAkciok::HelykodLekeres, 2, "Tfrm_HelykodSzerintiLista"},
        {"Mi a csomagkód?", &CikkekAkciok::MiACsomagkod, 0, "Tfrm_CsomagKereses_Beszerzes_Alapjan"},
        {"Csomag info", &CikkekAkciok::CsomagInfo, 0, "Tfrm_GetValue"},
        {"Alap beállítások", &CikkekAkciok::TekercsBeallitasok, 0, "Tfrm_CikkCsomagBeallitasok"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.Nev);
        // Stops at a hook nobody has filled, before it would be called.
        ASSERT_TRUE(*e.Hook);
        TDialogScript s;
        // Only the class of the window that opens is checked; it is closed at once, so no action
        // is carried through.
        s.ExpectForm(L(e.Urlap), TDialogScript::CloseBox);
        QStringList hivasok;
        (*e.Hook)(Akcio(1, e.Tag, &hivasok));
        EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    }

    // The simple package list in the preview.
    {
        // The inner block ends the preview registration before the rest of the test runs.
        TElonezet elonezet;
        QStringList h;
        CikkekAkciok::EgyszeruCsomaglista(Akcio(1, 0, &h));
        EXPECT_EQ(elonezet.Urlapok.size(), 1) << "the simple package list was previewed";
    }

    // A lookup window and the projected stock of the purchasing side.
    QStringList hivasok;
    {
        TDialogScript ablak;
        ablak.ExpectForm(QStringLiteral("TTervixSQLFuttatasForm"), QStringLiteral("bBezar"));
        CikkekAkciok::KeszletRaktarankent(Akcio(1, 0, &hivasok));
        EXPECT_TRUE(ablak.Ok()) << "the stock by store was listed: " << ablak.Report().toStdString();
    }
    const auto regi = PurchasingHooks.Cikk_Jovo_MegmutatasProc;
    // Replaces the window of the purchasing side with a note of the two numbers passed, here
    // article 1 and 0, giving "1/0".
    PurchasingHooks.Cikk_Jovo_MegmutatasProc = [&hivasok](int Cikk, int Taska) {
        hivasok << QString::number(Cikk) + L("/") + QString::number(Taska);
    };
    CikkekAkciok::TerhelesekClick(Akcio(1, 0, &hivasok));
    PurchasingHooks.Cikk_Jovo_MegmutatasProc = regi;
    // The same list was handed to the stock-by-store call above, so this equality also shows that
    // neither call asked for a refresh or a jump.
    EXPECT_EQ(hivasok, QStringList{L("1/0")});

    // Without the article's automatic-warehouse data the package list refuses.
    Db().Exec(L("delete from mrcikk"));
    // The refusal is an exception, raised instead of opening an empty chooser.
    EXPECT_THROW(CikkekAkciok::CikkCsomagok(Akcio(1, 0, &hivasok)), Exception);
}

// "Csomag adatok" of family 251: "Lekérés" lists by location code with the
// chosen warehouse kind, "Db?" works on the chosen label layout and
// "Nincs címke nyomtatás" gives the layout buttons nothing to do.
TEST_F(CikkNezetek, PackageDataTabPassesItsChoices)
{
    Nyomda(251);
    StockItemsInit::Initialization();
    TCikkekForm* f = Regiszter();
    EXPECT_TRUE(f->pcAdatlap->isTabVisible(f->pcAdatlap->indexOf(f->tsCsomagAdatok)));
    // An ASSERT, because the steps below pick entries by position and by stored value and mean
    // nothing if the boxes are not filled.
    ASSERT_EQ(f->cmbCimkeTipus->count(), 3);
    ASSERT_EQ(f->cmbRaktarTipus->count(), 3);
    VirelQRPCikkCsomagCimke::CimkePeldanyszamMentese(1, 3);
    TDialogScript s;
    s.ExpectForm(L("Tfrm_HelykodSzerintiLista"), [](TForm* w) {
        auto* l = qobject_cast<Tfrm_HelykodSzerintiLista*>(w);
        EXPECT_EQ(l->cbTipus->currentData().toInt(), 2);
        EXPECT_FALSE(l->cbTipus->isEnabled()) << "the kind was chosen in the register";
        return mrCancel;
    });
    // The third entry carries the value 2, which must arrive as the preset and locked kind in the
    // window that opens.
    f->cmbRaktarTipus->setCurrentIndex(2);
    f->btnLekeres->click();
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* w) {
        auto* d = qobject_cast<Tfrm_GetValue*>(w);
        EXPECT_EQ(d->spe_int->Value(), 3) << "the copies of the large layout";
        return mrCancel;
    });
    // Selected by the stored value rather than by position, so the test does not depend on the
    // order of the entries.
    f->cmbCimkeTipus->setCurrentIndex(f->cmbCimkeTipus->findData(1));
    f->btnCimkeDb->click();
    // With the value -1 chosen, nothing is queued for the next two clicks, so a window opened by
    // either button would be reported as a failure.
    f->cmbCimkeTipus->setCurrentIndex(f->cmbCimkeTipus->findData(-1));
    f->btnCimkeDb->click();
    f->btnHelyiNyomtato->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
}

// The command barcode sheet: the default commands or the typed entries
// (trimmed, empty ones skipped, one without "=" its own caption), each
// code a Code 128 symbol that reads back, its caption under it.
TEST(KomissioVonalkodok, EntriesAndTheSheet)
{
    using E = QList<QPair<QString, QString>>;
    // A null list means the default commands.
    EXPECT_EQ(qrpKomissioVonalkodok::Bejegyzesek(nullptr),
              (E{{L("1TOVABB9"), L("Tovább")}, {L("1MEGSEM9"), L("Mégsem")}, {L("1LOGIN9"), L("Átjelentkezés")}}));
    // One entry for each case: outer blanks, an empty text, blanks alone, no "=", and two of them.
    // "C3=x=y" splits at the first "=", so the rest, "x=y", is the caption.
    const QStringList lista{L(" A1=Első "), L(""), L("  "), L("B2"), L("C3=x=y")};
    EXPECT_EQ(qrpKomissioVonalkodok::Bejegyzesek(&lista),
              (E{{L("A1"), L("Első")}, {L("B2"), L("B2")}, {L("C3"), L("x=y")}}));

    TPdfElonezet e;
    qrpKomissioVonalkodok::KomissioVonalkodokNyomtatasa(nullptr);
    EXPECT_EQ(e.Oldalak, 1);
    for (const char* t : {"Vonalkódok", "Tovább", "Mégsem", "Átjelentkezés"})
        EXPECT_TRUE(e.Szoveg.contains(L(t))) << t;
    // Expected in sorted order, not in the order printed, because the previewer sorts what it
    // reads.
    EXPECT_EQ(e.Vonalkodok, (QStringList{L("CODE-128:1LOGIN9"), L("CODE-128:1MEGSEM9"), L("CODE-128:1TOVABB9")}));
}

// "Komissiózás vonalkódok" → "Egyedi": the typed entries, split at commas.
TEST_F(CikkNezetek, CustomCommandBarcodesFromThePackageSettings)
{
    // Must be registered before the settings window opens, since the sheet is printed from inside
    // that window's handler.
    TPdfElonezet e;
    TDialogScript s;
    s.ExpectForm(L("Tfrm_CikkCsomagBeallitasok"), [](TForm* f) {
        // The menu item asks for the entries and prints the sheet before trigger() returns; only
        // then is the settings window cancelled.
        qobject_cast<Tfrm_CikkCsomagBeallitasok*>(f)->miKomissioEgyedi->trigger();
        return mrCancel;
    });
    s.ExpectForm(L("Tfrm_GetValue"), [](TForm* f) {
        auto* d = qobject_cast<Tfrm_GetValue*>(f);
        EXPECT_EQ(d->Caption(), L("Egyedi vonalkódok megadása"));
        // The blank after the comma must not get into the code: the second entry is read back as
        // "Y2", not " Y2".
        d->e_str->SetEditingText(L("X1=Egyik, Y2"));
        d->b_OK->click();
        return d->ModalResult();
    });
    frmCikkCsomagBeallitasok::CikkCsomagBeallitasokMegnyitasa();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(e.Vonalkodok, (QStringList{L("CODE-128:X1"), L("CODE-128:Y2")}));
    EXPECT_TRUE(e.Szoveg.contains(L("Egyik")));
}

// "Raktárankénti készletelvárások.": the article's expectations by
// warehouse, titled with its number and name; deleted warehouses listed
// first and marked; a new row belongs to the article with empty quantities
// saved as 0; a second row for a warehouse is refused in words; deleting
// asks. Without an automatic-warehouse row nothing opens.
TEST_F(CikkNezetek, StockExpectationsByWarehouse)
{
    Nyomda(375);   // lot-level stock
    StockItemsInit::Initialization();
    // Warehouse 3 is marked as deleted by its date. The expectation row under 41 belongs to
    // another article; it must stay out of this window and survive the deletion.
    Db().Exec(L("update mrraktar set x_del_date = now() where kod = 3;"
                "insert into mrcikk (kod, cikktipus, cikk, raktar) values (40, 1, 1, 1);"
                "insert into mrcikkraktar (mrcikk, mrraktar, dbmin, dbmax) values (40, 1, 5, 10), (41, 2, 1, 1)"));
    TCikkekForm* r = Regiszter();
    // A click on a disabled button does nothing, so the test stops here rather than fail later for
    // an unclear reason.
    ASSERT_TRUE(r->btnKeszletElvarasok->isEnabled());
    TDialogScript s;
    s.ExpectForm(L("TfrmMRCikkRaktar_Lista"), [](TForm* f) {
        auto* w = qobject_cast<TfrmMRCikkRaktar_Lista*>(f);
        EXPECT_EQ(w->Caption(), L("(1001010001) Ofszet 80g készlet elvárások"));
        QStringList raktarak;
        for (w->lookupRaktar->First(); !w->lookupRaktar->Eof(); w->lookupRaktar->Next())
            raktarak << w->lookupRaktar->FieldByName(L("nev"))->AsString();
        // Deleted warehouses come first with their mark; the others follow by name, "Bontott"
        // before "Fő".
        EXPECT_EQ(raktarak, (QStringList{L("(Törölt) Selejt"), L("Bontott raktár"), L("Fő raktár")}));
        EXPECT_EQ(w->qData->RecordCount(), 1);
        EXPECT_EQ(w->qData->FieldByName(L("mrraktar"))->AsInteger(), 1);
        // A saved row has a key above 0. After Append it is 0 until the row is posted.
        EXPECT_GT(w->SelectedKey(), 0);
        EXPECT_TRUE(w->btnTorol->isEnabled());
        EXPECT_TRUE(w->btnOK->isEnabled());
        EXPECT_FALSE(w->btnMasol->isVisibleTo(w));
        // btnOK is enabled yet hidden, so the two states are checked apart. isVisibleTo asks about
        // the button within its window and does not depend on the window being on screen.
        EXPECT_FALSE(w->btnOK->isVisibleTo(w));
        EXPECT_TRUE(w->btnUj->isVisibleTo(w));
        EXPECT_TRUE(w->btnTorol->isVisibleTo(w));
        EXPECT_TRUE(w->btnBezaras->isVisibleTo(w));

        w->qData->Append();
        EXPECT_EQ(w->SelectedKey(), 0);
        // The test sets the warehouse but not the article. That the query finds the row under
        // mrcikk 40 shows that the window filled in the link itself.
        w->qData->FieldByName(L("mrraktar"))->SetAsInteger(2);
        w->qData->FieldByName(L("dbmin"))->Clear();
        w->qData->FieldByName(L("dbmax"))->Clear();
        w->qData->Post();
        // A null quantity would make the joined text null, so "0/0" proves that both were stored
        // as zero.
        EXPECT_EQ(Db().QueryValue(L("select dbmin::text || '/' || dbmax::text from mrcikkraktar"
                                    " where mrcikk = 40 and mrraktar = 2")),
                  L("0/0"));

        w->qData->Append();
        w->qData->FieldByName(L("mrraktar"))->SetAsInteger(1);
        QString uzenet;
        // Caught here rather than with EXPECT_THROW because the text matters: the user must get
        // the sentence, not the database's own error.
        try {
            w->qData->Post();
        } catch (const Exception& e) {
            uzenet = e.Message();
        }
        EXPECT_EQ(uzenet, L("A megadott raktárhoz már rögzített készlet elvárást!"));
        // After a refused Post the new row may still be pending. It is dropped so that the Locate
        // below starts from a settled dataset.
        if (w->qData->State() != dsBrowse)
            w->qData->Cancel();

        // "Töröl" on the second warehouse: "Nem" keeps it, "Igen" deletes it.
        EXPECT_TRUE(w->qData->Locate(L("mrraktar"), 2, {}));
        // The answers to the two questions, "Nem" and then "Igen", are queued further down, before
        // the window is opened. The count stays 2 after the first press and becomes 1 after the
        // second.
        w->btnTorol->click();
        EXPECT_EQ(Db().QueryValue(L("select count(*) from mrcikkraktar where mrcikk = 40")).toInt(), 2);
        w->btnTorol->click();
        EXPECT_EQ(Db().QueryValue(L("select count(*) from mrcikkraktar where mrcikk = 40")).toInt(), 1);
        w->btnBezaras->click();
        return w->ModalResult();
    });
    s.Expect(L("Biztosan törli ezt a bejegyzést?"), L("Nem"), TDialogScript::Exact);
    s.Expect(L("Biztosan törli ezt a bejegyzést?"), L("Igen"), TDialogScript::Exact);
    r->btnKeszletElvarasok->click();
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    // One row of this article and the one under 41 remain.
    EXPECT_EQ(Db().QueryValue(L("select count(*) from mrcikkraktar")).toInt(), 2) << "the other article's row stays";

    // No automatic-warehouse row: nothing opens; an unknown article is refused.
    Db().Exec(L("delete from mrcikk"));
    // Nothing is queued, so a window opening here would be reported as a failure.
    r->btnKeszletElvarasok->click();
    // The form is created but not shown; the deleter frees it even though Init throws.
    std::unique_ptr<TfrmMRCikkRaktar_Lista, TFormDeleter> f(CreateForm<TfrmMRCikkRaktar_Lista>(nullptr));
    EXPECT_THROW(f->Init(0, L("x")), Exception);
}

// "Tesztelés": a pending edit of the article is saved first, then the
// automatic reorder runs on the register's row: below its reorder point
// with a default supplier an order is written.
TEST_F(CikkNezetek, TestingSavesTheEditThenReordersTheArticle)
{
    StockItemsInit::Initialization();
    Db().Exec(L("update cikk set cikk_autorendeles = 1, cikk_alapert_beszallito_kod = 5, cikk_ujrarendeles = 20"
                " where kod = 1"));
    TCikkekForm* f = Regiszter();
    // Reopening loses the position, so the article is located again. The check is an ASSERT
    // because the steps below edit whatever row is current.
    f->Cikkek->Close();
    f->Cikkek->Open();
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    QStringList rendelt;
    const auto regi = PurchasingHooks.Auto_Rendeles_Irasa;
    // Takes the place of writing the order. It notes the name in the row it is given, which tells
    // later whether the edit had been saved by then.
    PurchasingHooks.Auto_Rendeles_Irasa = [&rendelt](TDataSet* d) {
        rendelt << d->FieldByName(L("nev"))->AsString();
        return true;
    };
    f->Cikkek->Edit();
    f->Cikkek->FieldByName(L("nev"))->SetAsString(L("Ofszet 80g új"));
    QStringList hivasok;
    CikkekAkciok::TCikkekAkcio a = Akcio(1, 0, &hivasok);
    // This action works on the register's own dataset, so the pending edit it finds is the one
    // made above.
    a.Cikkek = f->Cikkek;
    TDialogScript s;
    s.Expect(L("Módosítja a cikk adatait?"), L("Igen"), TDialogScript::Exact);
    CikkekAkciok::TesztelesClick(a);
    EXPECT_TRUE(s.Ok()) << s.Report().toStdString();
    EXPECT_EQ(f->Cikkek->State(), dsBrowse);
    EXPECT_EQ(Db().QueryValue(L("select nev from cikk where kod = 1")), L("Ofszet 80g új"));
    // The order carries the new name, so the save came before the reorder. It was due because the
    // stock of 10 is below the reorder point of 20.
    EXPECT_EQ(rendelt, QStringList{L("Ofszet 80g új")});
    // Above the reorder point nothing is ordered.
    Db().Exec(L("update cikk set cikk_ujrarendeles = 9.5 where kod = 1"));
    // The reorder point was changed directly in the database, so the dataset is reopened to see
    // it. Now 10 is above 9.5 and no order follows; with no edit pending, no question comes
    // either.
    f->Cikkek->Close();
    f->Cikkek->Open();
    ASSERT_TRUE(f->Cikkek->Locate(L("kod"), 1));
    CikkekAkciok::TesztelesClick(a);
    // Put back because the replacement refers to a list that ends with this test.
    PurchasingHooks.Auto_Rendeles_Irasa = regi;
    EXPECT_EQ(rendelt.size(), 1);
}

}  // namespace test_cikknezetek
