// The period dialog and the new nonconformity report on the test server:
// the required answers on installation 1, the description, and the
// attachments removed, rows and files, when the report is cancelled.
#include "jobbag/drestovaspec.h"
#include "jobbag/dtolig.h"
#include "jobbag/ujiso.h"

#include "communication/attachments/fajl_csatolas_funkciok.h"
#include "framework/tervixopciotabla.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/gui/dialogs.h"
#include "tests/jobbag/jobbagsuite.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace test_ujiso {

namespace {

using jobbagteszt::JobbagSuite;

// Exercises two modal dialogs and one settings reader through the functions the program calls them
// by. A test registers a callback for the form, fills in or presses what a user would, and returns
// the modal result; the calling function then gives its verdict, and the tables and folders show
// what was kept. Messages raised while the form's own handler runs are answered by a second script
// inside the callback. SetUp empties the report and attachment tables, so the queries can read
// isotetel without a condition. Options are cached globally, so a test that changes them must drop
// the cache before the code reads them and again after removing them.
class UjIsoTeszt : public JobbagSuite {
protected:
    void SetUp() override
    {
        // The base class goes first, since the deletes and Taska() rely on what it prepares.
        JobbagSuite::SetUp();
        Db().Exec(QStringLiteral("delete from isotetel; delete from fajlok"));
        Taska();
    }
    // Fills the six answers in the order Memo1 to Memo6. QStringList::value() gives an empty text
    // past the end, so a shorter list leaves the remaining answers empty.
    static void Valaszok(TUjISOForm* f, const QStringList& v)
    {
        QPlainTextEdit* m[] = {f->Memo1, f->Memo2, f->Memo3, f->Memo4, f->Memo5, f->Memo6};
        for (int i = 0; i < 6; ++i)
            m[i]->setPlainText(v.value(i));
    }
};

TEST_F(UjIsoTeszt, PeriodDialogZeroDatesAreToday)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TDTolIgForm"), [](TForm* d) {
        auto* f = static_cast<TDTolIgForm*>(d);
        EXPECT_EQ(f->edTol->Date(), QDate::currentDate());
        EXPECT_EQ(f->edIg->Date(), QDate::currentDate());
        f->edIg->SetDate(QDate(2026, 12, 31));
        return mrOk;
    });
    // Zero stands for a date not given, which the dialog replaces with today. Both variables are
    // also the output.
    TDateTime tol = 0, ig = 0;
    EXPECT_TRUE(DTolIg::DatumIntervallum(tol, ig));
    EXPECT_EQ(DateTimeToQDate(tol), QDate::currentDate());
    // The end of the period is returned as midnight at the start of 31 December, so a caller who
    // wants that whole day has to allow for it.
    EXPECT_EQ(ig, QDateTimeToDateTime(QDateTime(QDate(2026, 12, 31), QTime())));
    script.ExpectForm(QStringLiteral("TDTolIgForm"), QStringLiteral("Mégsem"));
    // The fraction would be lost if the dialog wrote a bare date back, so an unchanged 1000.5
    // shows that Cancel leaves the caller's value alone.
    TDateTime t2 = 1000.5, i2 = 0;
    EXPECT_FALSE(DTolIg::DatumIntervallum(t2, i2));
    EXPECT_EQ(t2, 1000.5);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
}

TEST_F(UjIsoTeszt, InstallationOneWantsEveryAnswer)
{
    // Holds the installation number at 1 until the end of the test; the rule about required
    // answers depends on it.
    tvxtest::TInstallationScope nyomda1(1);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TUjISOForm"), [](TForm* d) {
        auto* f = static_cast<TUjISOForm*>(d);
        // The third and fifth answers are missing, and the message must name exactly these two.
        Valaszok(f, {"Foltos", "3. raklap", "", "Leállt", "", "Kiss Béla, SM74"});
        TDialogScript belso;
        belso.Expect(QStringLiteral("A mennyi darab , kinek szólt  mező üres, kitöltése kötelező!"), QStringLiteral("OK"),
                     TDialogScript::Exact);
        EXPECT_FALSE(f->OkClick());
        // The spaces around "200 ív" are deliberate: the stored description has the text without
        // them.
        Valaszok(f, {"Foltos", "3. raklap", " 200 ív ", "Leállt", "Műszakvezető", "Kiss Béla, SM74"});
        belso.Expect(QStringLiteral("Köszönjük, hogy hibalapot rögzít!"), QStringLiteral("Igen"));
        EXPECT_TRUE(f->OkClick());
        EXPECT_TRUE(belso.Ok()) << belso.Report().toStdString();
        return mrOk;
    });
    EXPECT_TRUE(UjISO::UjHibaFelvitel(QStringLiteral("2026/55")));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    const QString leiras = Db().QueryValue(QStringLiteral("select leiras from isotetel"));
    // Only the start and the end of the description are compared; whatever stands between the
    // job-bag number and the first answer is left open.
    EXPECT_TRUE(leiras.startsWith(QStringLiteral("2026/55"))) << leiras.toStdString();
    // The answers are not stored in the order of the boxes: the sixth, with name and machine,
    // comes first, followed by the first to the fifth.
    EXPECT_TRUE(leiras.endsWith(QString::fromUtf8(
        "\r\rNév, gép, terület? - Kiss Béla, SM74\r\rMi a hiba? -Foltos\r\rMit érint a hiba? - 3. raklap"
        "\r\rMennyi darabot érint? - 200 ív\r\rMit csinált? - Leállt\r\rKinek szólt? - Műszakvezető")))
        << leiras.toStdString();
}

TEST_F(UjIsoTeszt, ElsewhereEmptyAnswersSaveTheHeaderAlone)
{
    TDialogScript script;
    script.ExpectForm(QStringLiteral("TUjISOForm"), [](TForm* d) {
        auto* f = static_cast<TUjISOForm*>(d);
        TDialogScript belso;
        // With no installation set by the test, empty answers raise only the question about
        // saving.
        belso.Expect(QStringLiteral("Elmenti a lapot?"), QStringLiteral("Igen"), TDialogScript::Exact);
        EXPECT_TRUE(f->OkClick());
        return mrOk;
    });
    EXPECT_TRUE(UjISO::UjHibaFelvitel(QStringLiteral("2026/55")));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(R("select taska, userkod from isotetel"), "2026/55|42\n");
    EXPECT_TRUE(Db().QueryValue(QStringLiteral("select leiras from isotetel")).startsWith("2026/55"));
    // In the description each answer starts after carriage returns, so a text without one holds no
    // answer block.
    EXPECT_FALSE(Db().QueryValue(QStringLiteral("select leiras from isotetel")).contains(QLatin1Char('\r')));
}

// Cancelling removes the rows of the attachments and the files copied into
// the report's folder; a linked file elsewhere stays.
TEST_F(UjIsoTeszt, CancelRemovesAttachmentRowsAndFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Db().Exec(QStringLiteral("delete from tervixparams"));
    // The first option sets the root folder of the report files inside the temporary folder. The
    // second is a stored dataset whose one record configures the type "ISO".
    for (const auto& [k, v] : QList<QPair<QString, QString>>{
             {"ROOTDIRISO", dir.filePath("iso")},
             {"FAJLOK.CSATOLAS",
              "<R><DataSet><Meta><Field Name=\"JEL\" Type=\"ftString\" Size=\"20\"/>"
              "<Field Name=\"KELLALKONYVTAR\" Type=\"ftBoolean\"/></Meta><Records Count=\"1\"><Record>"
              "<Field Name=\"JEL\" Value=\"ISO\"/><Field Name=\"KELLALKONYVTAR\" Value=\"1\"/></Record></Records>"
              "</DataSet></R>"}})
        TervixQuery::ExecSQLParams(QStringLiteral("insert into tervixparams (opcionev, ertek) values (:k, :v)"),
                                   {QStringLiteral("k"), QStringLiteral("v")}, {k, v});
    // Both the options and the attachment settings may have been read already, so each cache is
    // dropped for the new rows to count.
    FreeGlobalOpcioTabla();
    fajl_csatolas_funkciok::CsatolasBeallitasokFelszabaditasa();
    TDialogScript script;
    QString bent;
    const QString kint = dir.filePath("eredeti.pdf");
    script.ExpectForm(QStringLiteral("TUjISOForm"), [&](TForm* d) {
        auto* f = static_cast<TUjISOForm*>(d);
        // The attachments refer to the report by its code, which is read after the row has been
        // posted; the folder and the rows below are built from it.
        f->ISO->Post();
        const int kod = f->ISO->FieldByName("kod")->AsInteger();
        QDir().mkpath(dir.filePath(QStringLiteral("iso/%1").arg(kod)));
        bent = dir.filePath(QStringLiteral("iso/%1/hiba.jpg").arg(kod));
        for (const QString& p : {bent, kint}) {
            QFile file(p);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
        // Three rows share the code: a copied file, a linked one, and one of type TSK, which must
        // survive. The two paths go into a single arg() call, so a percent sign in the first
        // cannot be taken for a placeholder.
        Db().Exec(QStringLiteral("insert into fajlok (kod, tipus, nev, file) values (%1, 'ISO', 'kép', '%2'),"
                                 " (%1, 'ISO', 'link', '%3'), (%1, 'TSK', 'más', '%2')")
                      .arg(kod)
                      .arg(bent, kint));
        f->btnMegsem->click();
        // The button sets the modal result itself, and the callback passes it on rather than
        // choosing one.
        return f->ModalResult();
    });
    EXPECT_FALSE(UjISO::UjHibaFelvitel(QStringLiteral("2026/55")));
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    EXPECT_EQ(R("select tipus from fajlok"), "TSK\n");
    EXPECT_FALSE(QFile::exists(bent));
    EXPECT_TRUE(QFile::exists(kint));
    EXPECT_EQ(R("select count(*) from isotetel"), "0\n") << "the row posted for the attachments goes too";
    // The options point into a folder that vanishes with this test, so they are removed and both
    // caches dropped again.
    Db().Exec(QStringLiteral("delete from tervixparams"));
    FreeGlobalOpcioTabla();
    fajl_csatolas_funkciok::CsatolasBeallitasokFelszabaditasa();
}

TEST_F(UjIsoTeszt, StampSettingsFromOptionsWithDefaults)
{
    Db().Exec(QStringLiteral("delete from tervixparams where opcionev like 'stamp.%';"
                             "insert into tervixparams (opcionev, ertek) values ('stamp.VIPGumi', '12'), ('stamp.VTSZ', '9611')"));
    FreeGlobalOpcioTabla();
    DrestovaSpec::StampAdatokBeolvasasa();
    EXPECT_EQ(DrestovaSpec::StampData.VIPGumi, 12);
    // An option without a row takes its default: 0 here, and 76947 for gyujtotaska below.
    EXPECT_EQ(DrestovaSpec::StampData.ViszontGumi, 0);
    EXPECT_EQ(DrestovaSpec::StampData.VTSZ, "9611");
    EXPECT_EQ(DrestovaSpec::StampData.gyujtotaska, 76947);
    Db().Exec(QStringLiteral("delete from tervixparams where opcionev like 'stamp.%'"));
    FreeGlobalOpcioTabla();
}

}  // namespace

}  // namespace test_ujiso
