/*
 * Replaces the paper master with the rows of a semicolon-separated file. The form first reads the
 * file into cdsImport for viewing, and only a successful load enables the import button.
 * Importalas then empties tvxpapfo and tvxpapir, inserts one parent row and a paper for each
 * loaded row, and logs the old contents, all before a single commit. FajlBeolvasas and Importalas
 * report failure by exception, and the click handlers turn it into a message.
 */
#include "costing/editor/anyagtorzsimport.h"

#include "base/kxtextdataobject.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervix_zarolasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

using TervixCommonTools::CrossTrans;

namespace AnyagTorzs_Import {

namespace {

// One expected column of the file. The same table defines the fields, the header lookup and the
// cutting of values, so the position in Oszlopok is also the field index in the data set.
struct TOszlop {
    const char* Nev;
    // Both the size of the string field and the length a longer value is cut to.
    int Hossz;
};
// In the order they are looked up.
constexpr TOszlop Oszlopok[] = {{"ITEMNUMBER", 200}, {"DESCRIPTION1", 200}, {"DESCRIPTION2", 200},
                                {"GRAMAMGE", 30},    {"X_SIZE", 10},        {"Y_SIZE", 10}};

void TablaLetrehozas(TClientDataSet* Tabla)
{
    // Closing and clearing the old definitions lets a second file be loaded into the same data
    // set.
    Tabla->Close();
    Tabla->FieldDefs().Clear();
    for (const TOszlop& o : Oszlopok)
        Tabla->FieldDefs().Add(QString::fromLatin1(o.Nev), ftString, o.Hossz);
    Tabla->CreateDataSet();
}

// Returns the result of a query as XML text, by copying it into a temporary client data set and
// saving that to memory.
QString DataSetXML(const QString& Sql, TDataPacketFormat Format)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Sql));
    q->Open();
    TClientDataSet cds;
    cds.CopyDataSet(q.get());
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    cds.SaveToStream(&b, Format);
    // The bytes must be decoded in the encoding the format wrote them in, or accented letters
    // would be damaged.
    return Format == dfXMLUTF8 ? QString::fromUtf8(b.data()) : QString::fromLatin1(b.data());
}

}  // namespace

// Fills Tabla from the file and returns the number of rows. It throws when the file cannot be
// opened or a column is missing; by then the earlier contents of Tabla are gone.
int FajlBeolvasas(const QString& FileName, TClientDataSet* Tabla)
{
    // Done before the file is opened, so that after a failed read the caller has an existing data
    // set to empty.
    TablaLetrehozas(Tabla);
    QFile f(FileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EInOutError(CrossTrans(QStringLiteral("A fájl nem nyitható meg: %1")).arg(FileName));
    QByteArray bytes = f.readAll();
    // Drops the UTF-8 byte order mark so that it cannot become part of the first header name.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // "\r\n" comes first in the pattern so that it counts as one break, not two. Joining again
    // gives the parser uniform line ends, whichever kind the file used.
    QStringList sorok = QString::fromUtf8(bytes).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    TKXTextDataObject adat;
    adat.SetDelimiter(QStringLiteral(";"));
    adat.SetQuote(QStringLiteral("\""));
    adat.AssignFromCSVString(sorok.join(QStringLiteral("\r\n")));
    // Maps each expected column to its place in the file, so the file may have another column
    // order and extra columns. If its header starts with "X_SIZE;ITEMNUMBER", idx[4] is 0 and
    // idx[0] is 1.
    int idx[std::size(Oszlopok)];
    for (size_t i = 0; i < std::size(Oszlopok); ++i) {
        idx[i] = adat.FieldIndex(QString::fromLatin1(Oszlopok[i].Nev));
        if (idx[i] < 0)
            throw Exception(CrossTrans(QStringLiteral("Hiányzó mező: ")) + QString::fromLatin1(Oszlopok[i].Nev));
    }
    for (int r = 0; r < adat.Count(); ++r) {
        Tabla->Append();
        // Trimming comes before cutting, so leading spaces do not use up the length: an X_SIZE of
        // 12 characters after trimming keeps its first 10.
        for (size_t i = 0; i < std::size(Oszlopok); ++i)
            Tabla->Fields()[int(i)]->SetAsString(
                adat.GetValueByFieldIndex(r, idx[i]).trimmed().left(Oszlopok[i].Hossz));
        Tabla->Post();
    }
    Tabla->First();
    return Tabla->RecordCount();
}

// Dumps both tables into one text, separated by a line of 40 equal signs. It has to be called
// while the old rows still exist.
QString Mentes()
{
    return DataSetXML(QStringLiteral("select * from tvxpapfo"), dfXML) + QStringLiteral("\r\n\r\n") +
           QString(40, QLatin1Char('=')) + QStringLiteral("\r\n\r\n") +
           DataSetXML(QStringLiteral("select * from tvxpapir"), dfXMLUTF8);
}

// Replaces both tables with the rows of Tabla and returns the kod of the new parent row. Halad,
// when given, gets the number of rows done and the total after each insert.
int Importalas(TDataSet* Tabla, const QString& FileName, const std::function<void(int, int)>& Halad)
{
    const int n = Tabla->RecordCount();
    // Checked here as well as in the form, so a direct caller is also refused: 9 rows throw before
    // anything is deleted.
    if (n < 10)
        throw Exception(CrossTrans(QStringLiteral("Túl kevés sor!")));
    // Read before the deletes, because the log entry below must hold the old data.
    const QString mentes = Mentes();
    TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::New);
    try {
        TervixQuery::ExecSQLText(QStringLiteral("delete from tvxpapfo"));
        TervixQuery::ExecSQLText(QStringLiteral("delete from tvxpapir"));
        QVariant kod, csoport;
        // Fetched in advance because the parent row and all its papers carry this kod. A sequence
        // does not step back on rollback, so a failed import leaves a gap in the numbers.
        TervixQuery::GetSQLValue(QStringLiteral("select nextval('tvxpapfo_kod_seq')"), QString(), kod);
        TervixQuery::ExecSQLParams(QStringLiteral("insert into tvxpapfo (kod, nev) values (:kod, :nev)"),
                                   {QStringLiteral("kod"), QStringLiteral("nev")},
                                   {kod.toInt(), QStringLiteral("Importált alapanyagok")});
        // All imported papers go into the pcsoport with the lowest kod; min() gives null when that
        // table is empty.
        TervixQuery::GetSQLValue(QStringLiteral("select min(kod) from  pcsoport"), QString(), csoport);
        const auto szoveg = [Tabla](const char* Nev) { return Tabla->FieldByName(QString::fromLatin1(Nev))->AsString(); };
        int sor = 0;
        for (Tabla->First(); !Tabla->Eof(); Tabla->Next()) {
            const QString gramm = szoveg("GRAMAMGE"), x = szoveg("X_SIZE"), y = szoveg("Y_SIZE");
            // The joined descriptions fill both papirlevelen and megjegyzes, while nev gets
            // DESCRIPTION1 alone.
            const QString megj = (szoveg("DESCRIPTION1") + szoveg("DESCRIPTION2")).trimmed();
            // Empty weight and sizes are stored as null instead of being converted. An exception
            // from a conversion or an insert ends in the rollback below, so no part of the list is
            // replaced.
            TervixQuery::ExecSQLParams(
                QStringLiteral("insert into tvxpapir (cikkszam, nev, papirlevelen, megjegyzes, suly, x, y, kod, pcsoport) "
                               "values (:cikkszam, :nev, :papirlevelen, :megjegyzes, :suly, :x, :y, :kod, :pcsoport)"),
                {QStringLiteral("cikkszam"), QStringLiteral("nev"), QStringLiteral("papirlevelen"),
                 QStringLiteral("megjegyzes"), QStringLiteral("suly"), QStringLiteral("x"), QStringLiteral("y"),
                 QStringLiteral("kod"), QStringLiteral("pcsoport")},
                {szoveg("ITEMNUMBER"), szoveg("DESCRIPTION1"), megj, megj,
                 gramm.isEmpty() ? QVariant() : QVariant(StrToInt(gramm)),
                 x.isEmpty() ? QVariant() : QVariant(StrToFloat(x)),
                 y.isEmpty() ? QVariant() : QVariant(StrToFloat(y)), kod.toInt(),
                 csoport});
            ++sor;
            if (Halad)
                Halad(sor, n);
        }
        // Written before the commit, so an exception here also undoes the import, and the tables
        // are not replaced without a record of their old contents.
        Tervix_Zarolasok::AltalanosNaploElemLetrehozasa(
            TervixCommonTools::AktUserKod, QStringLiteral("VJB_JDE_PAPIR_IMPORT"), QStringLiteral("-1"),
            QStringLiteral("PAPÍR IMPORT\r\nFájlnév: ") + FileName + QStringLiteral("\r\n") + QStringLiteral("\r\n") +
                QStringLiteral("Eredeti adatok:") + QStringLiteral("\r\n") + mentes,
            QFileInfo(FileName).fileName());
        tr.Commit();
        return kod.toInt();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QString::fromUtf8(e.what()));
        tr.Rollback();
        TervixNaplo::Naploz(QStringLiteral("Tr. vissza: ") + QString::fromUtf8(e.what()));
        // Passes the original exception on after the rollback, so that the form can show it.
        throw;
    }
}

bool AnyagTorzsImport()
{
    std::unique_ptr<Tfrm_AnyagTorzs_Import, TFormDeleter> f(CreateForm<Tfrm_AnyagTorzs_Import>(nullptr));
    f->ShowModal();
    // Valtozott is set only after a successful import, so a cancelled or failed one returns false.
    // It is read while f still holds the form.
    return f->Valtozott;
}

}  // namespace AnyagTorzs_Import

Tfrm_AnyagTorzs_Import::Tfrm_AnyagTorzs_Import(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    cdsImport = new TClientDataSet(this);
    cdsImport->setObjectName(QStringLiteral("cdsImport"));
    dsImport = new TDataSource(this);
    dsImport->setObjectName(QStringLiteral("dsImport"));
    dsImport->SetDataSet(cdsImport);
    setupUi(this);
    const TGridColumns TableView1Oszlopok = {
        {"ITEMNUMBER", "ITEMNUMBER"},
        {"DESCRIPTION1", "DESCRIPTION1"},
        {"DESCRIPTION2", "DESCRIPTION2"},
        {"GRAMAMGE", "GRAMAMGE"},
        {"X_SIZE", "X_SIZE"},
        {"Y_SIZE", "Y_SIZE"},
    };
    TableView1 = CreateGridView(cxGrid1, QStringLiteral("TableView1"), dsImport, TableView1Oszlopok);
    btnImportalas->setEnabled(false);
    pbHaladas->setVisible(false);
    connect(btnBetoltes, &QPushButton::clicked, this, [this] { BetoltesClick(); });
    connect(btnImportalas, &QPushButton::clicked, this, [this] { ImportalasClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_AnyagTorzs_Import::~Tfrm_AnyagTorzs_Import() = default;

void Tfrm_AnyagTorzs_Import::BetoltesClick()
{
    // The earlier load is invalidated before the dialog opens, so a cancelled choice or a bad file
    // leaves nothing that could be imported under the old name.
    btnImportalas->setEnabled(false);
    FFajlNev.clear();
    if (cdsImport->Active())
        cdsImport->EmptyDataSet();
    TOpenDialog d;
    d.FileName = QStringLiteral("jde_import.csv");
    d.Filter = QStringLiteral("CSV|*.csv|") + CrossTrans(QStringLiteral("Minden fájl")) + QStringLiteral("|*.*");
    if (!d.Execute(this))
        return;
    int n = 0;
    try {
        // An EAbort passes through without a message; other errors are shown and the rows read so
        // far are dropped.
        n = AnyagTorzs_Import::FajlBeolvasas(d.FileName, cdsImport);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        cdsImport->EmptyDataSet();
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
        return;
    }
    // A file with the right header but no rows ends here, with the import button still disabled.
    if (n == 0) {
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("Üres import adathalmaz!")));
        return;
    }
    btnImportalas->setEnabled(true);
    FFajlNev = d.FileName;
    cdsImport->First();
    frmTervixMsgDialog::TervixShowMessage(CrossTrans(QStringLiteral("Sikeres beolvasás!")));
}

void Tfrm_AnyagTorzs_Import::ImportalasClick()
{
    if (!cdsImport->Active() || cdsImport->IsEmpty())
        return;
    const int n = cdsImport->RecordCount();
    // Refused before the question, so the user is not asked to confirm an import that Importalas
    // would reject.
    if (n < 10) {
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("Túl kevés sor!")));
        return;
    }
    if (!frmTervixMsgDialog::TervixQuestion(
            CrossTrans(QStringLiteral("Valóban cseréli a papírtörzset erre a(z) ")) + QString::number(n) +
            CrossTrans(QStringLiteral(" tételre?")) + QStringLiteral("\r\n") +
            CrossTrans(QStringLiteral("Vigyázat, a művelet nem visszavonható!"))))
        return;
    pbHaladas->setVisible(true);
    // Matches the callback, which reports 1 to n, so the bar is full after the last insert.
    pbHaladas->setRange(0, n);
    try {
        // The returned kod is not needed here, and the total is ignored because the range is
        // already set.
        AnyagTorzs_Import::Importalas(cdsImport, FFajlNev, [this](int Sor, int) { pbHaladas->setValue(Sor); });
    } catch (const EAbort&) {
        pbHaladas->setVisible(false);
        throw;
    } catch (const std::exception& e) {
        pbHaladas->setVisible(false);
        frmTervixMsgDialog::TervixErrorMessage(CrossTrans(QStringLiteral("Importálási hiba: ")) +
                                               QString::fromUtf8(e.what()));
        return;
    }
    pbHaladas->setVisible(false);
    // Reached only when Importalas returned normally, that is after its commit; the error paths
    // leave the form open for another try.
    Valtozott = true;
    SetModalResult(mrOk);
    frmTervixMsgDialog::TervixShowMessage(CrossTrans(QStringLiteral("Sikeres import!")));
}
