/*
 * Archives printouts in the database and reads them back, along two routes. TTervixWMFPrintingTool
 * exports a report as metafile pages and keeps them in the data column of nyomtatas_naplo.
 * TaskakepPDFMentes exports a PDF, and TaskakepPDFTarolas puts its bytes in nyomt_naplo_kepek,
 * adds a log row that points there by kep_kod, and runs the clean-up in the same transaction.
 * TaskakepPDFBetoltes follows that pointer back. The two job-bag save functions log their errors
 * instead of throwing, so a failed archive does not stop the printing code that called them.
 */
#include "ui/wmfprintingtodb.h"

#include "base/kxmswintools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/inifile.h"
#include "platform/core/sysutils.h"
#include "platform/crypto/digests.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/report/qrpages.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"
#include "ui/qrpshowwmfpictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

#include <memory>

namespace WMFPrintingToDB {

// Stored in report_nev and compared exactly, so it must stay equal to the value in existing rows.
// Job-bag rows in metafile form carry "RTASKA2" instead, which is how the two kinds are told
// apart.
const QString TaskakepPDFNev = QStringLiteral("RTASKA2PDFV1");

}  // namespace WMFPrintingToDB

namespace {

using WMFPrintingToDB::ArchiveServerTime;
using WMFPrintingToDB::AtmenetiPrinterNev;
using WMFPrintingToDB::CheckTaskakepPDFRekord;
using WMFPrintingToDB::ContentChecksum;
using WMFPrintingToDB::IsTaskakepPDFNev;
using WMFPrintingToDB::IsTaskakepPDFRekord;
using WMFPrintingToDB::NaploKepekTablaVan;
using WMFPrintingToDB::PDFStreamCRC;
using WMFPrintingToDB::SameChecksum;
using WMFPrintingToDB::TaskakepPDFBetoltes;
using WMFPrintingToDB::TaskakepPDFFajlba;
using WMFPrintingToDB::TaskakepPDFMentes;
using WMFPrintingToDB::TaskakepPDFTarolas;
using WMFPrintingToDB::TaskakepTakaritas;
using WMFPrintingToDB::TaskakepWMFMentes;
using WMFPrintingToDB::nktIgen;
using WMFPrintingToDB::nktNem;
using WMFPrintingToDB::nktNemTesztelt;

// The answer of the table test, shared by the whole process; NaploKepekTablaVan fills it at its
// first call.
WMFPrintingToDB::TNaploKepekTablaVan naploKepekTablaVan = WMFPrintingToDB::nktNemTesztelt;

// A picture row is shared by identical printouts within this time of its
// last modification.
constexpr qint64 PictureShareSeconds = 1800;

// The query has no owner, so the returned pointer alone frees it, at the end of the caller's
// scope.
std::unique_ptr<TTervixQuery> Query(const QString& SQL, bool Editable = false)
{
    return std::unique_ptr<TTervixQuery>(CreateTervixQuery(nullptr, SQL, Editable));
}

// StrToInt throws on text that is not a whole number. TaskakepPDFTarolas therefore calls this
// before it opens its transaction, and TaskakepTakaritas calls it inside its try block.
int KeyOf(const QString& KapcsKod)
{
    return StrToInt(KapcsKod.trimmed());
}

QString DateText(TDateTime Value)
{
    return FormatDateTime(QStringLiteral("yyyy.mm.dd. hh:nn:ss"), Value);
}

TDateTime SecondsBefore(TDateTime Value, qint64 Seconds)
{
    return IncSecond(Value, -Seconds);
}

// Older than Limit; an empty time counts as older.
bool OlderThan(TField* Field, TDateTime Limit)
{
    return Field->IsNull() || Field->AsDateTime() < Limit;
}

// Deletes log rows of one kapcsolodo_kod that are older than twelve months, but keeps the last one
// with content when nothing newer has any. Then it removes a few old pictures that no log row
// points to. The order matters: pictures released by the first delete can already be picked up by
// the second. Errors go to the caller, which handles the savepoint.
void CleanupSteps(int Key)
{
    const TDateTime limit = IncMonth(ArchiveServerTime(), -12);
    TervixNaplo::Naploz(QStringLiteral("Limit: ") + DateText(limit));

    // Content may sit in the row itself (data) or in the linked picture (adat). The left join
    // keeps rows without a picture in the search, so those with data of their own still count.
    const QString from = QStringLiteral(
        "select max(n.kod) as kod from nyomtatas_naplo n "
        " left join nyomt_naplo_kepek k on (k.kod = n.kep_kod) "
        " where n.kapcsolodo_kod = :kk "
        " and ((n.data is not null) or (k.adat is not null)) ");
    // max() without grouping returns one row even when nothing matches, with a null in it; that
    // null becomes 0, meaning no such row.
    auto newest = [&](const QString& condition) {
        auto q = Query(from + condition);
        q->ParamByName(QStringLiteral("kk"))->SetAsInteger(Key);
        q->ParamByName(QStringLiteral("datum"))->SetAsDateTime(limit);
        q->Open();
        TField* f = q->FieldByName(QStringLiteral("kod"));
        return f->IsNull() ? 0 : f->AsInteger();
    };
    // Stays 0 when a newer row with content exists, and then every row before the limit may go.
    // Otherwise it is the highest kod with content: if rows 10, 11 and 12 are all past the limit
    // and 12 is empty, keep is 11, so 10 is deleted while 11 and 12 remain.
    int keep = 0;
    if (newest(QStringLiteral(" and n.feltoltve > :datum")) > 0)
        TervixNaplo::Naploz(QStringLiteral("Van újabb rekordunk, mint a forduló nap."));
    else
        keep = newest(QStringLiteral(" and n.feltoltve <= :datum"));

    // There is no condition on report_nev: the delete covers rows of every report with this
    // kapcsolodo_kod, metafile and PDF alike.
    QString del = QStringLiteral(
        "delete from nyomtatas_naplo where feltoltve < :datum and kapcsolodo_kod = :kk ");
    QStringList names{QStringLiteral("datum"), QStringLiteral("kk")};
    QVariantList values{DateTimeToQDateTime(limit), Key};
    if (keep > 0) {
        del += QStringLiteral(" and kod < :keep");
        names << QStringLiteral("keep");
        values << keep;
    }
    const int deleted = TervixQuery::ExecSQLParams(del, names, values);
    TervixNaplo::Naploz(QStringLiteral(" - kész: ") + IntToStr(deleted));

    // This search is not tied to the key: orphans of any job bag are taken, lowest kod first. The
    // limit of 10 keeps the extra work of one save small; the rest wait for later runs.
    auto orphans = Query(QStringLiteral(
        "select k.kod from nyomt_naplo_kepek k "
        " where k.x_mod_date < :datum "
        " and not exists (select 1 from nyomtatas_naplo n where n.kep_kod = k.kod) "
        " order by k.kod limit 10"));
    orphans->ParamByName(QStringLiteral("datum"))->SetAsDateTime(limit);
    orphans->Open();
    if (orphans->IsEmpty()) {
        TervixNaplo::Naploz(QStringLiteral("Nincs mit törölni!"));
        return;
    }
    QStringList kodNevek;
    QVariantList kodok;
    // Each code gets a parameter name of its own, k0, k1 and so on, in step with the values.
    for (orphans->First(); !orphans->Eof() && kodok.size() < 10; orphans->Next()) {
        kodNevek << QStringLiteral("k") + QString::number(kodok.size());
        kodok << orphans->FieldByName(QStringLiteral("kod"))->AsInteger();
    }
    // The first colon is in the SQL text and the others come from the separator, so two names give
    // "in ( :k0, :k1)". The list is not empty here, because the empty case has returned above.
    const int removed = TervixQuery::ExecSQLParams(
        QStringLiteral(" delete from nyomt_naplo_kepek where kod in ( :") + kodNevek.join(QStringLiteral(", :")) +
            QStringLiteral(")"),
        kodNevek, kodok);
    TervixNaplo::Naploz(QStringLiteral(" - törölt képek: ") + IntToStr(removed));
}

}  // namespace

namespace WMFPrintingToDB {

// The database clock is used so that age limits are compared with x_mod_date values set by the
// same clock, whatever the workstation shows.
TDateTime ArchiveServerTime()
{
    return TervixQuery::GetServerTime();
}

// The database is asked once; a table created later is noticed after a restart of the program.
bool NaploKepekTablaVan()
{
    if (naploKepekTablaVan == nktNemTesztelt)
        naploKepekTablaVan = TervixQuery::TableExists(QStringLiteral("nyomt_naplo_kepek")) ? nktIgen : nktNem;
    return naploKepekTablaVan == nktIgen;
}

// The prefix names the method, and SameChecksum relies on it to choose how to check a stored text.
// The result has 71 characters: 7 for the prefix and 64 upper-case hex digits.
QString ContentChecksum(const QByteArray& Data)
{
    return QStringLiteral("SHA256-") + QString::fromLatin1(digests::Sha256(Data).toHex().toUpper());
}

// Builds the short checksum from a byte sum, a byte xor and the length. For the bytes 41 and 42
// (hex) the sum is 131, the xor 3 and the length 2, which gives "PBCRC-0085-0005-00000002". The
// same bytes in another order give the same text, so a match does not prove equal content. Stored
// rows hold this format, so a change here would stop them from matching.
void PDFStreamCRC(const QByteArray& Data, QString& Text)
{
    quint32 s = 0, x = 0;
    for (const char c : Data) {
        // The cast to quint8 keeps bytes above 127 positive where char is signed; without it they
        // would turn into huge unsigned numbers and change the sum.
        const quint32 b = quint8(c);
        s = (s + b) % 65535;
        x = (x ^ b) % 65535;
    }
    const quint64 n = quint64(Data.size());
    auto hex = [](quint64 v, int digits) {
        return QStringLiteral("%1").arg(v, digits, 16, QLatin1Char('0')).toUpper();
    };
    Text = QStringLiteral("PBCRC-") + hex((s + n) % 65535, 4) + u'-' + hex((x + n) % 65535, 4)
           + u'-' + hex(n % 2147483647, 8);
}

// The stored prefix decides which checksum is computed. A text without the short prefix, an empty
// one included, is compared with the SHA-256 form. For the short form, true means a probable
// match, not a certain one.
bool SameChecksum(const QString& Stored, const QByteArray& Data)
{
    QString text;
    if (Stored.startsWith(QStringLiteral("PBCRC-"), Qt::CaseInsensitive))
        PDFStreamCRC(Data, text);
    else
        text = ContentChecksum(Data);
    return Stored.compare(text, Qt::CaseInsensitive) == 0;
}

bool IsTaskakepPDFNev(const QString& Name)
{
    return Name == TaskakepPDFNev;
}

bool IsTaskakepPDFRekord(TDataSet* Query)
{
    return IsTaskakepPDFNev(Query->FieldByName(QStringLiteral("report_nev"))->AsString());
}

// TaskakepPDFBetoltes calls this before it reads the bytes, so the kod of another kind of printout
// is refused and not returned as a PDF.
void CheckTaskakepPDFRekord(TDataSet* Query)
{
    if (!IsTaskakepPDFRekord(Query))
        throw Exception(QStringLiteral("Érvénytelen típus név!"));
}

// Read from the local settings at each call, so a changed entry takes effect at the next save. A
// missing entry gives an empty name.
QString AtmenetiPrinterNev()
{
    return TervixLocalAppStore::GlobalLocalAppStore()
        ->LocalIni()
        ->ReadString(QStringLiteral("PDF_TASKAKEP"), QStringLiteral("ATMENETI_PRINTER_NEV"), QString())
        .trimmed();
}

// Errors derived from std::exception end here in the log, a malformed code included, so a failed
// clean-up cannot undo the save that called it.
void TaskakepTakaritas(const QString& KapcsKod)
{
    TervixNaplo::Naploz(QStringLiteral("Táskakép takarítása. Kapcsolódó kód: ") + KapcsKod);
    try {
        const int key = KeyOf(KapcsKod);
        // Inside the caller's transaction a failed statement would spoil
        // the whole transaction: the clean-up gets a savepoint of its own.
        TPgConnection* c = GlobalPgConnection.data();
        // Declared inside the try block so that, on an error, it goes out of scope uncommitted
        // before the handler runs. Outside a transaction it stays empty and the statements run on
        // their own.
        std::unique_ptr<TPgSavepoint> sp;
        if (c && c->InTransaction())
            sp = std::make_unique<TPgSavepoint>(c);
        CleanupSteps(key);
        if (sp)
            sp->Commit();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("Táskakép takarítási hiba: ") + ExceptionMessage(e));
    }
    TervixNaplo::Naploz(QStringLiteral("Táskakép takarítása vége."));
}

// Stores one PDF: finds or creates its picture row, adds a log row that points to it, then cleans
// up. Each call adds a log row, even when the picture is shared. Errors are logged and thrown on
// to the caller.
void TaskakepPDFTarolas(const QString& KapcsKod, const QString& ReportCim, int UserKod,
                        const QByteArray& PDF)
{
    const int key = KeyOf(KapcsKod);
    const QString crc = ContentChecksum(PDF);

    // The last picture of this job bag, for the log only.
    {
        auto last = Query(QStringLiteral(
            "select kod, crc_string from nyomtatas_naplo where report_nev = :rn and kapcsolodo_kod = :kk "
            " order by kod desc  limit 1"));
        last->ParamByName(QStringLiteral("rn"))->SetAsString(TaskakepPDFNev);
        last->ParamByName(QStringLiteral("kk"))->SetAsInteger(key);
        last->Open();
        if (last->IsEmpty())
            TervixNaplo::Naploz(QStringLiteral("Nincs korábbi táskakép."));
        else if (SameChecksum(last->FieldByName(QStringLiteral("crc_string"))->AsString(), PDF))
            TervixNaplo::Naploz(QStringLiteral("A legutóbbi táskakép tartalma azonos."));
        else
            TervixNaplo::Naploz(QStringLiteral("A legutóbbi táskakép tartalma eltér."));
    }

    // The code of the job bag is part of the picture's checksum, so identical PDFs of two job bags
    // get separate pictures. The log row below stores the checksum without this suffix, the form
    // that SameChecksum can compare.
    const QString fullCrc = crc + u'-' + KapcsKod.trimmed();
    QString shortCrc;
    PDFStreamCRC(PDF, shortCrc);
    // The picture, the log row and the clean-up are committed together, so no log row can be left
    // pointing to a picture that was rolled back.
    TPgTransaction tr(GlobalPgConnection.data());
    try {
        // Older rows carry the short checksum, which also matches different
        // content: such a row is shared only when its bytes are the same.
        auto pic = Query(QStringLiteral(
            "select kod, (adat is null or length(adat) = 0) as ures, x_mod_date "
            " from nyomt_naplo_kepek where crc_string = :crc or (crc_string = :rovid and adat = :pdf)"
            " order by kod desc limit 1"));
        pic->ParamByName(QStringLiteral("crc"))->SetAsString(fullCrc);
        pic->ParamByName(QStringLiteral("rovid"))->SetAsString(shortCrc + u'-' + KapcsKod.trimmed());
        pic->ParamByName(QStringLiteral("pdf"))->SetAsBytes(PDF);
        pic->Open();
        const TDateTime now = ArchiveServerTime();
        const int user = TervixCommonTools::AktUserKod;
        int kepKod = 0;
        bool touch = false;
        // A new picture is made when none matches, when the match has no bytes, or when it is too
        // old or undated. With 1800 seconds, a match modified 20 minutes ago (1200) is shared and
        // one from 40 minutes ago (2400) is not.
        if (pic->IsEmpty() || pic->FieldByName(QStringLiteral("ures"))->AsBoolean()
            || OlderThan(pic->FieldByName(QStringLiteral("x_mod_date")), SecondsBefore(now, PictureShareSeconds))) {
            // The number is drawn from the sequence before the insert because the log row needs it
            // for kep_kod. A rollback does not give it back, so gaps in kod are normal.
            QVariant kod;
            TervixQuery::GetSQLValue(QStringLiteral("select nextval('nyomt_naplo_kepek_kod_seq')"), QString(), kod);
            kepKod = kod.toInt();
            // x_mod_date takes the value x_ins_date gets from its default.
            TervixQuery::ExecSQLParams(
                QStringLiteral("insert into nyomt_naplo_kepek (kod, adat, crc_string, report_nev, kapcsolodo_kod,"
                               " report_cim, x_ins_user, x_mod_user, x_mod_date)"
                               " values (:kod, :adat, :crc, :rn, :kk, :cim, :iu, :mu, current_timestamp)"),
                {QStringLiteral("kod"), QStringLiteral("adat"), QStringLiteral("crc"), QStringLiteral("rn"),
                 QStringLiteral("kk"), QStringLiteral("cim"), QStringLiteral("iu"), QStringLiteral("mu")},
                {kepKod, PDF, fullCrc, TaskakepPDFNev, key, ReportCim, user, user});
            TervixNaplo::Naploz(QStringLiteral("Új táskakép rekord: ") + IntToStr(kepKod));
            auto fresh = Query(QStringLiteral("select x_mod_date from nyomt_naplo_kepek where kod = :kod"));
            fresh->ParamByName(QStringLiteral("kod"))->SetAsInteger(kepKod);
            fresh->Open();
            touch = OlderThan(fresh->FieldByName(QStringLiteral("x_mod_date")), IncMonth(now, -6));
        } else {
            kepKod = pic->FieldByName(QStringLiteral("kod"))->AsInteger();
            TervixNaplo::Naploz(QStringLiteral("Meglévő táskakép rekord: ") + IntToStr(kepKod));
            touch = OlderThan(pic->FieldByName(QStringLiteral("x_mod_date")), IncMonth(now, -6));
        }
        if (touch)
            TervixQuery::ExecSQLParams(
                QStringLiteral("update nyomt_naplo_kepek set x_mod_date = :most, x_mod_user = :mu where kod = :kod"),
                {QStringLiteral("most"), QStringLiteral("mu"), QStringLiteral("kod")},
                {DateTimeToQDateTime(now), user, kepKod});

        // The bytes are not repeated here: readers reach them through kep_kod. The parameter :most
        // is used for both times, so a new row has equal feltoltve and modositva.
        TervixQuery::ExecSQLParams(
            QStringLiteral("insert into nyomtatas_naplo (report_nev, kapcsolodo_kod, report_cim, crc_string,"
                           " feltoltve, modositva, userkod, kep_kod)"
                           " values (:rn, :kk, :cim, :crc, :most, :most, :uk, :kep)"),
            {QStringLiteral("rn"), QStringLiteral("kk"), QStringLiteral("cim"), QStringLiteral("crc"),
             QStringLiteral("most"), QStringLiteral("uk"), QStringLiteral("kep")},
            {TaskakepPDFNev, key, ReportCim, crc, DateTimeToQDateTime(now), UserKod, kepKod});

        // Runs after the insert and inside the transaction, so the clean-up sees the row just
        // added. With its content that row counts as the newer one, and older rows past the limit
        // need not be kept for its sake.
        TaskakepTakaritas(KapcsKod);
        tr.Commit();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("Hiba: ") + ExceptionMessage(e));
        // A failing rollback is logged and swallowed, so that the throw below passes on the
        // original error and not this one.
        try {
            tr.Rollback();
        } catch (const std::exception& re) {
            TervixNaplo::Naploz(QStringLiteral("Tr. visszaforgatás: ") + ExceptionMessage(re));
        }
        throw;
    }
}

// Never returns an empty result: a missing log row, a row of another kind, and a missing or empty
// picture each end in an exception.
QByteArray TaskakepPDFBetoltes(int Kod)
{
    TervixNaplo::Naploz(QStringLiteral("Táskakép PDF megnyitása. Kód: ") + IntToStr(Kod));
    auto row = Query(QStringLiteral("select kod, report_nev, kep_kod from nyomtatas_naplo where kod = :kod"));
    row->ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    row->Open();
    if (row->IsEmpty())
        throw Exception(Format(QStringLiteral("Nem található adatsor az adott kóddal (%d)!"), {Kod}));
    CheckTaskakepPDFRekord(row.get());
    QByteArray result;
    TField* kep = row->FieldByName(QStringLiteral("kep_kod"));
    // A null or zero kep_kod skips the lookup, and the empty result then raises the same error as
    // a lost picture.
    if (!kep->IsNull() && kep->AsInteger() > 0) {
        auto pic = Query(QStringLiteral("select adat from nyomt_naplo_kepek where kod = :kod"));
        pic->ParamByName(QStringLiteral("kod"))->SetAsInteger(kep->AsInteger());
        pic->Open();
        if (!pic->IsEmpty())
            result = pic->FieldByName(QStringLiteral("adat"))->AsBytes();
    }
    if (result.isEmpty())
        throw Exception(QStringLiteral("Üres, vagy nem létező táskakép!"));
    return result;
}

void TaskakepPDFFajlba(int Kod, QString& FileName)
{
    // Loaded before the file name is made, so a failed load creates no file and leaves FileName as
    // it was.
    const QByteArray pdf = TaskakepPDFBetoltes(Kod);
    FileName = kxmswintools::CreateTempFileName(QStringLiteral("TK"), QStringLiteral(".pdf"));
    QFile f(FileName);
    // A short write counts as an error too. FileName is already set at this point, and nothing
    // here deletes the file: it is left to the caller on success and on failure.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pdf) != pdf.size())
        throw EInOutError(f.errorString());
}

}  // namespace WMFPrintingToDB

// --- TTervixWMFPrintingTool --------------------------------------------------------

TTervixWMFPrintingTool::TTervixWMFPrintingTool(QObject* AOwner)
    : QObject(AOwner)
{
}

TTervixWMFPrintingTool::~TTervixWMFPrintingTool() = default;

// Stores a page stream under the first name in ReportNevek. In AppendMode each call adds a row;
// otherwise the latest row with the same report name and content is reused and gets just a new
// modositva and userkod, so feltoltve keeps the time of the first storing. Empty pages are ignored
// without an error, but a missing name or code throws.
void TTervixWMFPrintingTool::StorePageStream(const QByteArray& Pages, const QString& ReportCim)
{
    if (ReportNevek.isEmpty())
        throw Exception(QStringLiteral("Nincs megadva a nyomtatás neve!"));
    if (Kapcsolodo_Kod == 0)
        throw Exception(QStringLiteral("Nincs megadva a kapcsolódó kód!"));
    if (Pages.isEmpty())
        return;
    const QString crc = WMFPrintingToDB::ContentChecksum(Pages);
    // The query is created once and reused, and its SQL is fixed by AppendMode at that moment, so
    // AppendMode must be set before the first store. The condition 1=0 opens an empty set that
    // still has the columns needed for Append.
    if (!FIroQuery)
        FIroQuery = CreateTervixQuery(
            this,
            QStringLiteral("select * from nyomtatas_naplo where ")
                + (AppendMode ? QStringLiteral("1=0")
                              : QStringLiteral(" report_nev = :rnev and  (crc_string = :crc "
                                               " or (crc_string = :rovid and data = :lapok))"
                                               " order by modositva desc  limit 1")),
            true, QStringLiteral("kod"), QStringLiteral("nyomtatas_naplo_kod_seq"));
    TTervixQuery* q = FIroQuery.data();
    q->Close();
    // These parameters exist in the searching form of the SQL alone.
    if (!AppendMode) {
        q->ParamByName(QStringLiteral("rnev"))->SetAsString(ReportNevek.first());
        q->ParamByName(QStringLiteral("crc"))->SetAsString(crc);
        // A row stored with the exporter's checksum string counts when its
        // pages are the same bytes (that checksum also matches others).
        q->ParamByName(QStringLiteral("rovid"))->SetAsString(TKXQRWMFExporterTool::CalcStreamCRC(Pages));
        q->ParamByName(QStringLiteral("lapok"))->SetAsBytes(Pages);
    }
    q->Open();
    const TDateTime now = Now();
    if (q->IsEmpty() || AppendMode) {
        q->Append();
        q->FieldByName(QStringLiteral("report_cim"))
            ->SetAsString(ReportCim.isEmpty() ? QStringLiteral("Nyomtatvány") : ReportCim);
        q->FieldByName(QStringLiteral("crc_string"))->SetAsString(crc);
        q->FieldByName(QStringLiteral("report_nev"))->SetAsString(ReportNevek.first());
        q->FieldByName(QStringLiteral("kapcsolodo_kod"))->SetAsInteger(Kapcsolodo_Kod);
        q->FieldByName(QStringLiteral("data"))->SetAsBytes(Pages);
        q->FieldByName(QStringLiteral("feltoltve"))->SetAsDateTime(now);
    } else {
        q->Edit();
    }
    q->FieldByName(QStringLiteral("modositva"))->SetAsDateTime(now);
    q->FieldByName(QStringLiteral("userkod"))->SetAsInteger(User_Kod);
    q->Post();
}

// Prepares the query but does not open it, so the caller can still set parameters of its own
// conditions. The extra texts are placed in the SQL as they are: ExtraFields must begin with a
// comma and ExtraConditions with "and". At least one name is needed in ReportNevek, since an empty
// "in ()" is not valid in PostgreSQL.
void TTervixWMFPrintingTool::NaploOlvasas(TTervixQuery* Query, const QString& ExtraFields, int /*Limit*/,
                                          const QString& ExtraConditions, const QString& ExtraJoins)
{
    QStringList names;
    // The names are numbered parameters, so quotes in them do no harm: two names give "in
    // (:report_nev0,:report_nev1)". The loop that sets the values must use the same numbering.
    for (int i = 0; i < ReportNevek.size(); ++i)
        names << QStringLiteral(":report_nev") + QString::number(i);
    QStringList sql;
    sql << QStringLiteral("select u.nev as usernev, * ") << ExtraFields
        << QStringLiteral(" from nyomtatas_naplo  left join felhasznalo u on u.kod=nyomtatas_naplo.userkod ")
        << ExtraJoins << QStringLiteral(" where report_nev in (") + names.join(u',') + u')';
    // A code of 0 or less lists the rows of every code. The same test guards the parameter below,
    // because it exists only when this line was added.
    if (Kapcsolodo_Kod > 0)
        sql << QStringLiteral("and kapcsolodo_kod = :kapcsolodo_kod");
    sql << ExtraConditions << QStringLiteral(" order by modositva desc ");
    Query->Close();
    Query->SQL()->SetLines(sql);
    for (int i = 0; i < ReportNevek.size(); ++i)
        Query->ParamByName(QStringLiteral("report_nev") + QString::number(i))->SetAsString(ReportNevek.at(i));
    if (Kapcsolodo_Kod > 0)
        Query->ParamByName(QStringLiteral("kapcsolodo_kod"))->SetAsInteger(Kapcsolodo_Kod);
}

// --- Report-bound parts -----------------------------------------------------------

namespace {

// A QPointer turns null when the tool is destroyed, so TaskakepWMFMentes then makes a new one and
// does not use a dead object.
QPointer<TTervixWMFPrintingTool> taskakepTool;

QString TitleOf(const TQuickRep* Report)
{
    // The empty title for a null report is replaced by a default caption in StorePageStream.
    return Report ? Report->ReportTitle : QString();
}

}  // namespace

// The name and the code are checked before the export as well as in StorePageStream, so a missing
// setting fails before the report is rendered.
void TTervixWMFPrintingTool::PrintAsWMFToDB()
{
    if (ReportNevek.isEmpty())
        throw Exception(QStringLiteral("Nincs megadva a nyomtatás neve!"));
    if (Kapcsolodo_Kod == 0)
        throw Exception(QStringLiteral("Nincs megadva a kapcsolódó kód!"));
    TKXQRWMFExporterTool exporter(this);
    exporter.GenRandomFileName();
    exporter.SetReport(Report);
    exporter.ExportIt();
    // A report without pages leaves nothing to store. The exporter's own
    // checksum string is not used: StorePageStream keys the row by SHA-256.
    const QByteArray pages = exporter.ResultAsStream();
    // The page list is tested here because StorePageStream looks at the number of bytes alone.
    if (qrpagestream::Read(pages).isEmpty())
        return;
    StorePageStream(pages, TitleOf(Report));
}

// Shows the current row of DataSet, which must have the fields data and report_cim. It suits
// metafile rows; rows made by TaskakepPDFTarolas keep their content in the picture table and are
// read through TaskakepPDFBetoltes.
void TTervixWMFPrintingTool::Megtekintes(TDataSet* DataSet)
{
    const QByteArray data = DataSet->FieldByName(QStringLiteral("data"))->AsBytes();
    if (data.isEmpty())
        throw Exception(QStringLiteral("Üres tétel, nincs mit nyomtatni!"));
    std::vector<TQRPageImage> pages;
    TKXQRWMFExporterTool::ExtractToMetaFiles(data, pages);
    qrpShowWMFPictures::ShowWMFPictures(DataSet->FieldByName(QStringLiteral("report_cim"))->AsString(), pages);
}

namespace WMFPrintingToDB {

// Saves the metafile form of a job bag. One tool, owned by the application object, serves all
// calls, so its insert query is built once. Errors are logged and not reported to the caller.
void TaskakepWMFMentes(TQuickRep* Report, int Taskaszam, int UserKod)
{
    try {
        if (!taskakepTool) {
            taskakepTool = new TTervixWMFPrintingTool(QCoreApplication::instance());
            // Set before the first store, because the tool's query takes its form from it. Each
            // save then adds a row, even for identical pages.
            taskakepTool->AppendMode = true;
            taskakepTool->User_Kod = UserKod;
            taskakepTool->ReportNevek = {QStringLiteral("RTASKA2")};
        }
        taskakepTool->Report = Report;
        taskakepTool->Kapcsolodo_Kod = Taskaszam;
        taskakepTool->PrintAsWMFToDB();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("Táskakép mentési hiba: ") + ExceptionMessage(e));
    }
}

// Returns 0 on success, or -1 with the message in HibaSzoveg, which is emptied at the start.
// Errors from the export and from the storing both end here, so the caller has to test the result.
int TaskakepPDFMentes(const QString& KapcsKod, const QString& ReportCim, int UserKod, QString& HibaSzoveg,
                      TQuickRep* Report)
{
    HibaSzoveg.clear();
    TervixNaplo::Naploz(QStringLiteral("Táskakép PDF mentése adatbázisba. Kód: ") + KapcsKod
                        + QStringLiteral(", cím: ") + ReportCim + QStringLiteral(", felhasználó: ")
                        + IntToStr(UserKod));
    int result = 0;
    try {
        if (!Report)
            throw Exception(QStringLiteral("Nincs megadva a nyomtatvány!"));
        // The export may run on another printer named in the local settings. An index below 0
        // means none was found and the report keeps its own printer; one beyond the printer count
        // is logged and ignored.
        const int oldIndex = Report->PrinterSettings.PrinterIndex;
        const int index = kxquickreptools::FindPrinterIndex(AtmenetiPrinterNev());
        if (index >= 0 && index < qrprinters::PrinterCount()) {
            TervixNaplo::Naploz(QStringLiteral("Report nyomtatójának ideiglenes átállítása."));
            Report->PrinterSettings.PrinterIndex = index;
        } else if (index >= 0) {
            TervixNaplo::Naploz(QStringLiteral("A nyomtatás PrinterIndex-e hibás."));
        }
        QByteArray pdf;
        {
            // Puts the caller's printer index back even when the export throws. The inner block
            // ends before the PDF is processed and stored, so the report is restored by then.
            const auto restoreIndex = qScopeGuard([&] { Report->PrinterSettings.PrinterIndex = oldIndex; });
            kxquickreptools::ExportReportToPDFStream(Report, pdf, true);
        }
        // This step has its own handler so that its failure does not lose the picture: after an
        // error or an empty result the PDF is stored as exported.
        try {
            QByteArray patched;
            kxquickreptools::DepersonalizePDF(pdf, patched);
            if (!patched.isEmpty())
                pdf = patched;
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("PDF Stream deperszonalizálási hiba: ") + ExceptionMessage(e));
        }
        // Runs on the final bytes, because the checksums and the search for a shared picture are
        // computed from exactly what is stored.
        TaskakepPDFTarolas(KapcsKod, ReportCim, UserKod, pdf);
    } catch (const std::exception& e) {
        HibaSzoveg = ExceptionMessage(e);
        TervixNaplo::NaplozHiba(QStringLiteral("Táska kép mentési hiba: ") + HibaSzoveg);
        result = -1;
    }
    TervixNaplo::Naploz(QStringLiteral("Táskakép PDF mentése véget ért."));
    return result;
}

}  // namespace WMFPrintingToDB
