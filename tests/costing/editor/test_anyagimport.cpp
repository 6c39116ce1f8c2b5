// The material master import on real files and the test server: the
// header rules, the review table, the replacement in one transaction with
// the old master kept in the general log only on commit.

#include "costing/editor/anyagtorzsimport.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/gui/dialogs.h"
#include "tests/support/businesssuite.h"
#include "tests/support/globalscopes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace test_anyagimport {

namespace {

using namespace AnyagTorzs_Import;

// Each test starts from the same small master of two kinds and two papers, so both a full
// replacement and an untouched master can be recognised by name. Installation 238 and user 950 are
// fixed for the whole class, and the latter is expected in the log row.
class AnyagImport : public tvxtest::BusinessSuite {
protected:
    tvxtest::TInstallationScope FNyomda{238};
    tvxtest::TUserScope FUser{950, QStringLiteral("Teszt Elek")};
    tvxtest::TTruncateEachTest FUres{Db(), {"tvxpapfo", "tvxpapir", "pcsoport", "altalanos_db_naplo"}};
    QTemporaryDir FDir;

    void SetUp() override
    {
        // Group 3 is inserted after group 5 on purpose for the check on pcsoport: the imported
        // papers are expected in 3, so taking the first row inserted would be noticed.
        Db().Exec(QStringLiteral(
            "insert into pcsoport (kod, nev) values (5, 'Ofszet'), (3, 'Karton');"
            "insert into tvxpapfo (kod, nev, kgar) values (1, 'Régi 1', 250), (2, 'Régi 2', 300);"
            "insert into tvxpapir (id, kod, nev, suly) values (1, 1, 'Régi ofszet', 80), (2, 2, 'Régi karton', 250)"));
    }
    // A file of n paper lines; Sor changes line i (1-based) when given.
    QString Fajl(const QByteArray& Fej, int n, const std::function<QByteArray(int)>& Sor = {}, bool Bom = false)
    {
        // The byte order mark stands directly before the first column name, which would not be
        // recognised if the mark were read as part of it. The header ends in CR LF and the data
        // lines in LF, so both endings have to be accepted.
        QByteArray b = Bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        b += Fej + "\r\n";
        for (int i = 1; i <= n; ++i) {
            QByteArray s = Sor ? Sor(i) : QByteArray();
            // An empty answer from Sor means "use the standard line". That line holds padded text,
            // a decimal comma and a seventh column beyond the six the import reads.
            if (s.isEmpty())
                s = "A" + QByteArray::number(i) + ";Műnyomó " + QByteArray::number(i) + "; fényes ;" +
                    QByteArray::number(100 + i) + ";700,5;1000;extra";
            b += s + "\n";
        }
        // The name is fixed because the log row is expected to carry it. A second call in the same
        // test overwrites the file, and the local QFile closes it on return, so the caller reads
        // complete content.
        const QString nev = FDir.filePath(QStringLiteral("jde_import.csv"));
        QFile f(nev);
        f.open(QIODevice::WriteOnly);
        f.write(b);
        return nev;
    }
    static const QByteArray FejKicsi;
    // The names of both tables in one string, for comparing the master before and after an import.
    static QString Master()
    {
        return Db()
            .QueryValue(QStringLiteral("select (select string_agg(nev, ',' order by kod) from tvxpapfo) || ' | ' ||"
                                       " (select string_agg(nev, ',' order by id) from tvxpapir)"));
    }
};
const QByteArray AnyagImport::FejKicsi = "itemnumber;description1;description2;gramamge;x_size;y_size;more";

TEST_F(AnyagImport, ABomAndLowerCaseHeadersImportAndReplaceTheWholeMaster)
{
    const QString nev = Fajl(FejKicsi, 12, [](int i) -> QByteArray {
        if (i == 3)
            return "A3;\"Bio; matt\";;;;";   // quoted separator, empty grammage and sizes
        return {};
    }, true);
    TClientDataSet tabla;
    // Reading fills the table and returns the line count; the database is not replaced until
    // Importalas, which returns the code of the new paper kind.
    ASSERT_EQ(FajlBeolvasas(nev, &tabla), 12);
    const int kod = Importalas(&tabla, nev);
    // Aggregates all kinds without a filter, so an old one left behind would show up in the
    // string.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select string_agg(kod || ':' || nev, ',') from tvxpapfo")),
              QStringLiteral("%1:Importált alapanyagok").arg(kod));
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxpapir where kod = %1 and pcsoport = 3").arg(kod))
                  .toInt(),
              12);
    // The two descriptions are trimmed and joined without a space, "Műnyomó 1" and " fényes "
    // giving "Műnyomó 1fényes", and the size 700,5 is stored as 700.5.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select cikkszam || '|' || nev || '|' || papirlevelen || '|' || megjegyzes || "
                                             "'|' || suly || '|' || x || '|' || y from tvxpapir order by id limit 1")),
              QStringLiteral("A1|Műnyomó 1|Műnyomó 1fényes|Műnyomó 1fényes|101|700.5|1000"));
    // coalesce makes the nulls visible: empty cells are stored as null and not as 0. The semicolon
    // inside the quotes stays part of the name.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select nev || '|' || coalesce(suly::text, '-') || '|' || coalesce(x::text, "
                                             "'-') from tvxpapir where cikkszam = 'A3'")),
              QStringLiteral("Bio; matt|-|-"));
    // The old master in the general log.
    const QString naplo = Db().QueryValue(QStringLiteral("select naplo from altalanos_db_naplo"));
    EXPECT_TRUE(naplo.startsWith(QStringLiteral("PAPÍR IMPORT\r\nFájlnév: ") + nev +
                                 QStringLiteral("\r\n\r\nEredeti adatok:\r\n")));
    EXPECT_TRUE(naplo.contains(QStringLiteral("nev=\"R&#xE9;gi 2\"")));   // the kinds' document is ASCII
    EXPECT_TRUE(naplo.contains(QStringLiteral("\r\n\r\n") + QString(40, QLatin1Char('=')) + QStringLiteral("\r\n\r\n")));
    // The papers' part keeps its accented letters as they are, unlike the kinds' part checked
    // above.
    EXPECT_TRUE(naplo.contains(QStringLiteral("Régi karton")));
    // The file name is stored here without its directory, while the log text holds the full path.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select kategoria || '|' || azonosito || '|' || egyeb_azo || '|' || user_kod "
                                             "from altalanos_db_naplo")),
              QStringLiteral("VJB_JDE_PAPIR_IMPORT|-1|jde_import.csv|950"));
}

TEST_F(AnyagImport, AMissingColumnIsNamedAndNothingIsRead)
{
    TClientDataSet tabla;
    // Just DESCRIPTION2 is left out; the names are in upper case here, and the other columns are
    // still found.
    const QString nev = Fajl("ITEMNUMBER;DESCRIPTION1;GRAMAMGE;X_SIZE;Y_SIZE", 12);
    try {
        FajlBeolvasas(nev, &tabla);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Hiányzó mező: DESCRIPTION2"));
    }
    // The header is checked before any line is taken over, so the twelve lines of the file leave
    // no trace.
    EXPECT_EQ(tabla.RecordCount(), 0);
}

TEST_F(AnyagImport, ABadGrammageRollsBackAndWritesNoArchive)
{
    // 80,5 is refused because a grammage has to be a whole number, though sizes may have decimals.
    // Reading still accepts all twelve lines; the conversion fails in Importalas, at the seventh
    // line after six good ones.
    const QString nev = Fajl(FejKicsi, 12, [](int i) -> QByteArray { return i == 7 ? "A7;Rossz;;80,5;700;1000" : ""; });
    TClientDataSet tabla;
    ASSERT_EQ(FajlBeolvasas(nev, &tabla), 12);
    const QString elotte = Master();
    EXPECT_THROW(Importalas(&tabla, nev), EConvertError);
    EXPECT_EQ(Master(), elotte);
    // The archive of the old master belongs to the same transaction, so it disappears with the
    // rollback.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from altalanos_db_naplo")).toInt(), 0);
}

TEST_F(AnyagImport, TheFormRefusesAHeaderOnlyFileAndNineRows)
{
    struct Case {
        const char* Nev;
        int Sorok;
        QString Uzenet;
        bool Importalhato;
    };
    // Nine lines load well and enable the import button; the refusal comes when the button is
    // clicked. A header alone does not get that far.
    const Case cases[] = {
        {"header only", 0, QStringLiteral("Üres import adathalmaz!"), false},
        {"nine rows", 9, QStringLiteral("Sikeres beolvasás!"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Nev);
        const QString nev = Fajl(FejKicsi, c.Sorok);
        TDialogScript script;
        // Runs while the form is open. The file dialog and the messages scripted after it are
        // consumed by the clicks in here, so their order must follow the clicks.
        script.ExpectForm(QStringLiteral("Tfrm_AnyagTorzs_Import"), [&](TForm* f) {
            auto* d = qobject_cast<Tfrm_AnyagTorzs_Import*>(f);
            d->btnBetoltes->click();
            EXPECT_EQ(d->btnImportalas->isEnabled(), c.Importalhato);
            if (c.Importalhato) {
                EXPECT_EQ(d->cdsImport->RecordCount(), 9);
                d->btnImportalas->click();
            }
            // Closes the form as cancelled, which makes AnyagTorzsImport answer false in both
            // cases.
            return TModalResult(mrCancel);
        });
        script.ExpectFile(TDialogKind::OpenFile, QString(), nev);
        script.Expect(c.Uzenet, QStringLiteral("OK"), TDialogScript::Exact);
        if (c.Importalhato)
            script.Expect(QStringLiteral("Túl kevés sor!"), QStringLiteral("OK"), TDialogScript::Exact);
        EXPECT_FALSE(AnyagTorzsImport());
        EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    }
    EXPECT_EQ(Master(), QStringLiteral("Régi 1,Régi 2 | Régi ofszet,Régi karton"));
}

TEST_F(AnyagImport, TheFormImportsAfterTheQuestion)
{
    // Ten lines are the smallest file accepted, as nine are refused above.
    const QString nev = Fajl(FejKicsi, 10);
    TDialogScript script;
    script.ExpectForm(QStringLiteral("Tfrm_AnyagTorzs_Import"), [&](TForm* f) {
        auto* d = qobject_cast<Tfrm_AnyagTorzs_Import*>(f);
        d->btnBetoltes->click();
        d->btnImportalas->click();
        // Hands back the result the form set by itself, so the true answer below comes from the
        // import and not from the script.
        return d->ModalResult();
    });
    script.ExpectFile(TDialogKind::OpenFile, QString(), nev);
    script.Expect(QStringLiteral("Sikeres beolvasás!"), QStringLiteral("OK"));
    // Matched exactly, because the question has to name the number of papers about to replace the
    // master.
    script.Expect(QStringLiteral("Valóban cseréli a papírtörzset erre a(z) 10 tételre?\r\nVigyázat, a művelet nem "
                                 "visszavonható!"),
                  QStringLiteral("Igen"), TDialogScript::Exact);
    script.Expect(QStringLiteral("Sikeres import!"), QStringLiteral("OK"));
    EXPECT_TRUE(AnyagTorzsImport());
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();
    // Ten and not twelve: the two old papers are gone.
    EXPECT_EQ(Db().QueryValue(QStringLiteral("select count(*) from tvxpapir")).toInt(), 10);
}

}  // namespace

}  // namespace test_anyagimport
