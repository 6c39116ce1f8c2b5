/*
 * Sends material requests, material movements and invoices to NAV as SOAP records, has them
 * posted, and reads a job's entries back for display. Movements and invoice lines go one by one
 * under a shared pack ID; the pack is then posted as a whole, and a PostDocument row in
 * navision_feladas marks it closed. That table and the packid and x_if_date of navgyartaskozi let
 * a later run continue an unposted pack with just the missing rows. Material requests and invoices
 * first make sure the job exists in NAV. Errors from invoices and posting are left in
 * NavKozos::UtolsoHiba, where SzamlaUtomunka picks them up.
 */
#include "interfaces/navision/navfeladasok.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "interfaces/navision/navablak.h"
#include "interfaces/navision/navkozos.h"
#include "interfaces/navision/navpartnerek.h"
#include "interfaces/navision/navregisztraciok.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgaftercommit.h"
#include "platform/core/restoreguard.h"
#include "platform/db/pgconnection.h"
#include "ui/frmtervixsqlfuttatas.h"

#include <QSet>

#include <memory>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace NavFeladasok {

namespace {

QString Sz(TDataSet* q, const char* Mezo) { return q->FieldByName(QString::fromLatin1(Mezo))->AsString(); }

QString Dec(TDataSet* q, const char* Mezo)
{
    return NavKozos::XmlDecimal(q->FieldByName(QString::fromLatin1(Mezo))->AsFloat());
}

// A null date becomes an empty string, which SetIf then leaves out of the record. Use the two
// together for dates that may be missing.
QString Datum(TDataSet* q, const char* Mezo)
{
    TField* f = q->FieldByName(QString::fromLatin1(Mezo));
    return f->IsNull() ? QString() : NavKozos::XmlDate(DateTimeToQDate(f->AsDateTime()));
}

void SetIf(TSoapRecord& r, const char* Member, const QString& Value)
{
    // A date the row has not: left out, as NAV keeps its own.
    if (!Value.isEmpty())
        r.Set(QString::fromLatin1(Member), Value);
}

// Wraps a record under a member name, since the Create call of a page takes the new row as one
// member named after the page, not as loose fields.
TSoapRecord Egy(const QString& Member, const TSoapRecord& R)
{
    TSoapRecord x;
    x.SetRecord(Member, R);
    return x;
}

TPgConnection* Conn() { return GlobalPgConnection.data(); }

// Whether the pack was posted (a PostDocument record).
bool Konyvelt(const QString& PackID)
{
    // The row looked for is written by ifTervixNav_PostDocument once NAV has accepted the posting.
    // It is stored under the first 32 characters of the pack ID and compared here with the whole
    // ID, so pack IDs must not be longer than 32 characters.
    return Conn()->QueryValue(QStringLiteral("select count(*) from navision_feladas where packid = $1 "
                                             "and if_nev = 'PostDocument'"),
                              {PackID})
               .toInt()
           > 0;
}

// FirstProgramDate is the earliest idopont among the job's active termel rows, and the same
// subquery is a condition: a job without such a date gives no rows at all, even if it has terhel
// rows. LineNo is terhel.kod, the key by which rows are matched with NAV here and found again by
// ifTervixNav_DropMaterialRequest.
const char* const AnyagigenyQuery =
    "select taska.taskaszam as JobNo, terhel.kod as LineNo, terhel.datum as PlanningDate, "
    "terhel.nev as TervixItemCategory, terhel.x as ItemWidth, terhel.y as ItemLenght, terhel.suly as ItemWeight, "
    "terhel.nev as Description, terhel.db as Quantity, terhel.me as UnitofMeasureCode, terhel.leiras as Notification, "
    "taska.szallitas as ShipmentDate, "
    "(select min(idopont) from termel where termel.x_aktiv=true and termel.taska=taska.szam) as FirstProgramDate "
    "from taska join terhel on terhel.taska=taska.szam where (taska.taskaszam = :taskaszam) "
    "and ((select min(idopont) from termel where termel.x_aktiv=true and termel.taska=taska.szam) is not null) "
    "order by terhel.kod";

// One row per invoice line, with the header's values repeated on each. Amounts are worked out
// here: 3 pieces at 1000 with 27 percent give an Amount of 3000 and a VATAmount of 810.
// CurrencyCode is empty when the rate is 1, and otherwise holds the invoice's dev. LineNo and
// szamaID are the same szamal.id, so the line number in NAV leads back to the local row.
const char* const SzamlaQuery =
    "select szamfo.kod as SzamfoKod, szamfo.partner as partnerID, szamal.id as szamaID, szamal.taska as JobNo, "
    "szamfo.szamviteli_datum as PostingDate, szamfo.teljesites as VATDate, szamfo.kelt as DocumentDate, "
    "szamfo.szamlaszam as DocumentNo, szamfo.fizetes as DueDate, szamal.id as LineNo, szamal.kontir as GLAccountNo, "
    "szamal.vtsz as TariffNo, szamal.nev as Description, szamal.db as Quantity, szamal.netto as UnitAmount, "
    "(szamal.db * szamal.netto) as Amount, (szamal.db * szamal.netto * szamal.afa / 100) as VATAmount, "
    "case when (szamfo.arfolyam=1) then '' else szamfo.dev end as CurrencyCode, "
    "szamfo.arfolyam as CurrencyExchangeRate, u.nev as CreatorName, szamal.afa as VATPercent, "
    "coalesce(szamfo.kapcsoltSzamla, '') as AppliestoDocNo from szamfo inner join szamal on szamal.kod=szamfo.kod "
    "inner join felhasznalo u on u.kod=szamfo.userkod where szamfo.kod = :kod order by szamal.id";

}  // namespace

bool ifTervixNav_SendMaterialRequest(const QString& Taskaszam, QWidget* Owner)
{
    // Cleared first, so that a message left by an earlier operation is not taken for the outcome
    // of this one.
    NavKozos::UtolsoHiba().clear();
    return NavKozos::Muvelet(
        QStringLiteral("ifTervixNav_SendMaterialRequest"), QString(), Owner, false, NavKozos::TMuveletFajta::Feladas,
        NavKozos::TZaras::Letrehozo, [&] {
            // The job is sent just when NAV does not have it yet, and the rows are not touched if
            // that fails. The body signals failure by throwing; it has no result of its own.
            if (!NavPartnerek::ifJobExists(Taskaszam)
                && !NavPartnerek::ifTervixNav_SendJob(Taskaszam, nullptr, false, false))
                throw Exception(L("Sikertelen táska feladás miatt az anyagfelhasználások NEM KERÜLTEK ÁTADÁSRA!"));
            auto q = TervixRovid::Nyit(QString::fromLatin1(AnyagigenyQuery), QStringLiteral("taskaszam"), Taskaszam);
            if (q->Eof())
                throw Exception(L("A megadott táskához (%1) nem tartozik anyagigénylés!").arg(Taskaszam));
            const QString P = QStringLiteral("WS_Tervix_Material_Request");
            // The rows NAV already has for this job. They are changed in place below and sent
            // back, so members that are not set here, such as Key, keep the values NAV returned.
            QList<TSoapRecord> meglevok = NavKozos::ReadMultiple(
                P, {navregisztraciok::Filter(P, QStringLiteral("Job_No"), NavKozos::Cut(Taskaszam, 20))});
            QList<TSoapRecord> ujak;
            for (q->First(); !q->Eof(); q->Next()) {
                const QString sor = Sz(q.get(), "LineNo");
                TSoapRecord* r = nullptr;
                // Iterating by reference matters: r must point into meglevok itself, or the
                // changes would be made to a copy and never sent.
                for (TSoapRecord& m : meglevok)
                    if (m.Text(QStringLiteral("Line_No")) == sor) {
                        r = &m;
                        break;
                    }
                // No row in NAV has this line number, so a new one is started. The pointer into
                // ujak holds until the next append, which is why r is looked up anew for each row.
                // Job_No and Line_No are set here alone, as a matched row already carries them.
                if (!r) {
                    ujak << TSoapRecord();
                    r = &ujak.last();
                    r->Set(QStringLiteral("Job_No"), NavKozos::Cut(Sz(q.get(), "JobNo"), 20));
                    r->Set(QStringLiteral("Line_No"), sor);
                }
                SetIf(*r, "Planning_Date", Datum(q.get(), "PlanningDate"));
                r->Set(QStringLiteral("Tervix_Item_Category"), NavKozos::Cut(Sz(q.get(), "TervixItemCategory"), 20));
                r->Set(QStringLiteral("Item_Lenght"), Dec(q.get(), "ItemLenght"));
                r->Set(QStringLiteral("Item_Width"), Dec(q.get(), "ItemWidth"));
                r->Set(QStringLiteral("Item_Weight"), Dec(q.get(), "ItemWeight"));
                r->Set(QStringLiteral("Description"), NavKozos::Cut(Sz(q.get(), "Description"), 50));
                r->Set(QStringLiteral("Quantity"), Dec(q.get(), "Quantity"));
                r->Set(QStringLiteral("Unit_of_Measure_Code"), NavKozos::Cut(Sz(q.get(), "UnitofMeasureCode"), 10));
                r->Set(QStringLiteral("Notification"), NavKozos::Cut(Sz(q.get(), "Notification"), 250));
                SetIf(*r, "Shipment_Date", Datum(q.get(), "ShipmentDate"));
                SetIf(*r, "First_Program_Date", Datum(q.get(), "FirstProgramDate"));
            }
            // Changed and new rows go in separate calls, and an empty list makes no call. With
            // local rows 11, 12 and 13, and 11 and 12 already in NAV, UpdateMultiple gets two
            // records and CreateMultiple one. Rows NAV has but the query no longer returns are
            // part of the update too, with the values they were read with; none are deleted here.
            const TSoapInterfaceReg& I = navregisztraciok::Page(P);
            if (!meglevok.isEmpty()) {
                TSoapRecord l;
                l.SetList(P + QStringLiteral("_List"), meglevok);
                NavKozos::Hivas(I, QStringLiteral("UpdateMultiple"), l);
            }
            if (!ujak.isEmpty()) {
                TSoapRecord l;
                l.SetList(P + QStringLiteral("_List"), ujak);
                NavKozos::Hivas(I, QStringLiteral("CreateMultiple"), l);
            }
        });
}

// Finds the request by its line number, which is terhel.kod, and deletes it by the Key NAV
// returned for it. The result is true when NAV confirms the deletion; a row NAV does not have and
// a failed call both give false, the latter with a log entry.
bool ifTervixNav_DropMaterialRequest(int TerhelKod)
{
    Naploz(QStringLiteral("ifTervixNav_DropMaterialRequest.Begin (Terhel.Kod (ItemNo): %1)").arg(TerhelKod));
    try {
        const QString P = QStringLiteral("WS_Tervix_Material_Request");
        const QList<TSoapRecord> l = NavKozos::ReadMultiple(
            P, {navregisztraciok::Filter(P, QStringLiteral("Line_No"), QString::number(TerhelKod))});
        if (l.isEmpty())
            return false;
        // Delete needs nothing but the Key, so a fresh record is sent instead of the one read.
        TSoapRecord r;
        r.Set(QStringLiteral("Key"), l.first().Text(QStringLiteral("Key")));
        return NavKozos::Hivas(navregisztraciok::Page(P), QStringLiteral("Delete"), r)
                   .Text(QStringLiteral("Delete_Result"))
               == QLatin1String("true");
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("    ERROR: (ifTervixNav_DropMaterialRequest) %1").arg(ExceptionMessage(e)));
        return false;
    }
}

bool ifTervixNav_SendJobMovement(int Kod, const QString& PackID, QWidget* Owner, bool Silent)
{
    return NavKozos::Muvelet(
        QStringLiteral("ifTervixNav_SendJobMovement"), QString(), Owner, Silent, NavKozos::TMuveletFajta::Feladas,
        NavKozos::TZaras::Letrehozo, [&] {
            // The outer join keeps a movement whose JobNo matches no taska row, so such a row is
            // still sent.
            auto q = TervixRovid::Nyit(
                QStringLiteral("select t.partner, nk.* from navgyartaskozi nk left outer join taska t "
                               "on t.taskaszam=nk.JobNo where kod = :kod"),
                QStringLiteral("kod"), Kod);
            if (q->Eof())
                throw Exception(QStringLiteral("A(z) %1 felhasználási sor nem található!").arg(Kod));
            const QString jogcim = Sz(q.get(), "jogcim");
            TSoapRecord m;
            m.Set(QStringLiteral("PackID"), NavKozos::Cut(PackID, 32));
            m.Set(QStringLiteral("Job_No"), NavKozos::Cut(Sz(q.get(), "JobNo"), 20));
            // The codes L, M and S are returns and any other code is consumption: 'M' goes out as
            // Return, '2' as Consumption.
            m.Set(QStringLiteral("Entry_Type"), QStringList{QStringLiteral("L"), QStringLiteral("M"), QStringLiteral("S")}.contains(jogcim)
                                                    ? QStringLiteral("Return")
                                                    : QStringLiteral("Consumption"));
            SetIf(m, "Posting_Date", Datum(q.get(), "PostingDate"));
            m.Set(QStringLiteral("Document_No"), NavKozos::Cut(Sz(q.get(), "DocumentNo"), 20));
            m.Set(QStringLiteral("Line_No"), Sz(q.get(), "LineNo"));
            m.Set(QStringLiteral("Item_No"), NavKozos::Cut(Sz(q.get(), "ItemNo"), 20));
            m.Set(QStringLiteral("Description"), NavKozos::Cut(Sz(q.get(), "Description"), 50));
            m.Set(QStringLiteral("Quantity"), Dec(q.get(), "Quantity"));
            m.Set(QStringLiteral("Unit_of_Measure_Code"), NavKozos::Cut(Sz(q.get(), "UnitofMeasure"), 10));
            m.Set(QStringLiteral("Unit_Amount"), Dec(q.get(), "UnitAmount"));
            m.Set(QStringLiteral("Barcode"), NavKozos::Cut(Sz(q.get(), "Bar"), 30));
            m.Set(QStringLiteral("Creator_Name"), NavKozos::Cut(Sz(q.get(), "CreatorName"), 50));
            m.Set(QStringLiteral("Cost_Center"), NavKozos::Cut(Sz(q.get(), "CostCenter"), 20));
            m.Set(QStringLiteral("Location_Code"), NavKozos::Cut(Sz(q.get(), "LocationCode"), 10));
            NavKozos::Hivas(navregisztraciok::Page(QStringLiteral("WS_Job_Movement")), QStringLiteral("Create"),
                            Egy(QStringLiteral("WS_Job_Movement"), m));
            // Recorded after the call, because a failed Create throws and skips this step, so no
            // record is made for a movement NAV refused. The user stored is the one who entered
            // the row, not the one sending it.
            NavKozos::NavisionFeladasRogzitese(QStringLiteral("navgyartaskozi"), Kod,
                                               q->FieldByName(QStringLiteral("x_ins_user"))->AsInteger(), PackID);
        });
}

// Has NAV post everything it holds under the pack ID, then records that locally. Failures do not
// leave this function as exceptions: they come back as false, with the text in
// NavKozos::UtolsoHiba and the log. Tabla and Kod just describe the source in the record; an empty
// Tabla or a Kod of 0 or less is stored as null.
bool ifTervixNav_PostDocument(const QString& PackID, const QString& Tabla, int Kod)
{
    Naploz(QStringLiteral("ifTervixNav_PostDocument.Begin (GUID: %1)").arg(PackID));
    try {
        if (NavAblak::Aktualis())
            NavAblak::Naplo(L("(ifTervixNav_PostDocument) Könyvelés kérése"));
        TSoapRecord r;
        // The same 32 characters go to NAV and into both if_key and packid of the local record ($1
        // is used twice), so that the two sides name the pack alike.
        r.Set(QStringLiteral("packID"), PackID.left(32));
        NavKozos::Hivas(navregisztraciok::Inteface_Functions(), QStringLiteral("PostDocument"), r);
        // The posting recorded, so that the pack is never posted or filled again.
        Conn()->ExecSQL(QStringLiteral("insert into navision_feladas (if_nev, if_key, info, tervix_tabla, tervix_kod, "
                                       "x_ins_user, packid) values ('PostDocument', $1, 'PostDocument_Result', $2, $3, $4, $1)"),
                        {PackID.left(32), Tabla.isEmpty() ? QVariant() : QVariant(Tabla), Kod > 0 ? QVariant(Kod) : QVariant(),
                         TervixCommonTools::AktUserKod});
        Naploz(QStringLiteral("ifTervixNav_PostDocument.End - Success:True"));
        return true;
    } catch (const std::exception& e) {
        NavKozos::UtolsoHiba() = L("Navision Interface Hiba\r\rKönyvelési utasítás (PostDocument)\r") + ExceptionMessage(e);
        NaplozHiba(QStringLiteral("    ERROR: (ifTervixNav_PostDocument) %1").arg(ExceptionMessage(e)));
        if (NavAblak::Aktualis())
            NavAblak::Naplo(QStringLiteral("    ERROR: (ifTervixNav_PostDocument) %1").arg(ExceptionMessage(e)), true);
        Naploz(QStringLiteral("ifTervixNav_PostDocument.End - Success:False"));
        return false;
    }
}

// Sends an invoice line by line into one pack and then has the pack posted. A repeated call is the
// way to resume: lines already recorded are skipped, the unposted pack is used again, and a posted
// one stops the call with an error. The steps throw on failure, and the catch below turns that
// into a false result and a message.
bool ifTervixNav_SendInvoice(int SzamfoKod, QWidget* Owner, bool Silent)
{
    QString szamlaszam;
    bool letrehozta = false;
    const QString nev = QStringLiteral("ifTervixNav_SendInvoice");
    Naploz(QStringLiteral("ifTervixNav_SendInvoice.Begin (ASzamKod: %1)").arg(SzamfoKod));
    if (!Silent)
        letrehozta = NavAblak::ShowInterfaceForm(Owner);
    bool ok = false;
    try {
        auto fo = TervixRovid::Nyit(QStringLiteral("select netto as ossznetto from szamfo where kod = :kod"),
                                    QStringLiteral("kod"), SzamfoKod);
        if (fo->Eof())
            throw Exception(L("A keresett számla nem található!"));
        // The sign of the header's net total decides the type for the whole invoice. A total of
        // 700 made up of lines of 1000 and -300 sends both lines as Invoice; a total of -1200
        // sends all lines as CreditMemo. Zero counts as Invoice.
        const bool jovairas = fo->FieldByName(QStringLiteral("ossznetto"))->AsFloat() < 0;
        const QString tipus = jovairas ? QStringLiteral("CreditMemo") : QStringLiteral("Invoice");
        auto q = TervixRovid::Nyit(QString::fromLatin1(SzamlaQuery), QStringLiteral("kod"), SzamfoKod);
        const QString taska = q->Eof() ? QString() : Sz(q.get(), "JobNo");
        if (!NavPartnerek::ifJobExists(taska) && !NavPartnerek::ifTervixNav_SendJob(taska, nullptr, false, false))
            throw Exception(L("Sikertelen táska feladás miatt a számlaadatok NEM KERÜLTEK ÁTADÁSRA!"));
        szamlaszam = Sz(q.get(), "DocumentNo");
        NavAblak::Naplo(QStringLiteral("    Számlaszám: %1 (%2)").arg(szamlaszam).arg(SzamfoKod));
        // What NAV already holds of this invoice: the lines taken in and the
        // pack they went in, unless that pack was posted.
        QSet<int> meglevok;
        QString pack;
        auto volt = TervixRovid::Nyit(
            QStringLiteral("select f.tervix_kod, f.packid from navision_feladas f join szamal s on s.id = f.tervix_kod "
                           "where f.tervix_tabla = 'szamal' and s.kod = :kod and f.packid is not null order by f.kod"),
            QStringLiteral("kod"), SzamfoKod);
        for (volt->First(); !volt->Eof(); volt->Next()) {
            const QString p = Sz(volt.get(), "packid");
            // Adding lines to a posted pack, or sending them again in a new one, could book the
            // invoice twice, so one posted pack is enough to refuse the whole call.
            if (Konyvelt(p))
                throw Exception(L("A(z) %1 számú számla már könyvelve van a Navisionban (csomag: %2).").arg(szamlaszam, p));
            pack = p;
            meglevok << volt->FieldByName(QStringLiteral("tervix_kod"))->AsInteger();
        }
        // No line has been sent yet, so a new pack is opened. Otherwise the old ID is kept,
        // because NAV holds the earlier lines under it and posting works on the whole pack.
        if (pack.isEmpty())
            pack = NavKozos::ifTervixNav_NewPackID();
        else
            NavAblak::Naplo(L("    Korábbi, könyveletlen csomag folytatása: %1 (%2 sor már átadva)").arg(pack).arg(meglevok.size()));
        // The count starts from the lines sent earlier, so that the message for a partial sending
        // covers all runs. With 5 lines, 3 of them sent before, a failure on the next one reports
        // 3 of 5.
        int sorok = 0, atadva = int(meglevok.size());
        for (q->First(); !q->Eof(); q->Next()) {
            ++sorok;
            const int sorKod = q->FieldByName(QStringLiteral("szamaID"))->AsInteger();
            if (meglevok.contains(sorKod))
                continue;
            TSoapRecord m;
            m.Set(QStringLiteral("PackID"), pack);
            m.Set(QStringLiteral("Job_No"), NavKozos::Cut(Sz(q.get(), "JobNo"), 20));
            m.Set(QStringLiteral("Entry_Type"), tipus);
            SetIf(m, "Posting_Date", Datum(q.get(), "PostingDate"));
            m.Set(QStringLiteral("Document_No"), NavKozos::Cut(szamlaszam, 20));
            SetIf(m, "VAT_Date", Datum(q.get(), "VATDate"));
            SetIf(m, "Document_Date", Datum(q.get(), "DocumentDate"));
            SetIf(m, "Due_Date", Datum(q.get(), "DueDate"));
            m.Set(QStringLiteral("Line_No"), Sz(q.get(), "LineNo"));
            m.Set(QStringLiteral("Description"), NavKozos::Cut(Sz(q.get(), "Description"), 50));
            m.Set(QStringLiteral("Quantity"), Dec(q.get(), "Quantity"));
            m.Set(QStringLiteral("Unit_Amount"), Dec(q.get(), "UnitAmount"));
            m.Set(QStringLiteral("Amount"), Dec(q.get(), "Amount"));
            m.Set(QStringLiteral("VAT_Amount"), Dec(q.get(), "VATAmount"));
            m.Set(QStringLiteral("Creator_Name"), NavKozos::Cut(Sz(q.get(), "CreatorName"), 50));
            m.Set(QStringLiteral("G_L_Account_No"), NavKozos::Cut(Sz(q.get(), "GLAccountNo"), 20));
            m.Set(QStringLiteral("VAT_Percent"), Dec(q.get(), "VATPercent"));
            m.Set(QStringLiteral("Cost_Center"), QString());
            m.Set(QStringLiteral("Tariff_No"), NavKozos::Cut(Sz(q.get(), "TariffNo"), 20));
            m.Set(QStringLiteral("Currency_code"), NavKozos::Cut(Sz(q.get(), "CurrencyCode"), 10));
            m.Set(QStringLiteral("Currency_Exchange_Rate"), Dec(q.get(), "CurrencyExchangeRate"));
            m.Set(QStringLiteral("Applies_to_Doc_No"), NavKozos::Cut(Sz(q.get(), "AppliestoDocNo"), 15));
            try {
                NavKozos::Hivas(navregisztraciok::Page(QStringLiteral("WS_Job_Movement")), QStringLiteral("Create"),
                                Egy(QStringLiteral("WS_Job_Movement"), m));
            } catch (const Exception& e) {
                // The text is extended with how far the sending got and thrown on, so the outer
                // catch still handles it. The lines sent so far stay in NAV unposted, and their
                // local records let the next call go on from there.
                throw Exception(e.Message()
                                + L("\r\rRészleges feladás: a számla %1 sorából %2 van a Navisionban, könyveletlenül "
                                    "(csomag: %3); újbóli feladáskor csak a hiányzó sorok mennek ugyanebben a csomagban.")
                                      .arg(q->RecordCount())
                                      .arg(atadva)
                                      .arg(pack));
            }
            // Recorded line by line and not once at the end: these szamal records are what the
            // next call reads to know which lines to skip.
            NavKozos::NavisionFeladasRogzitese(QStringLiteral("szamal"), sorKod, TervixCommonTools::AktUserKod, pack);
            ++atadva;
        }
        // ifTervixNav_PostDocument returns false instead of throwing, so the failure is turned
        // into an exception here to take the same path as the others. The pack then remains
        // unposted in the records, and a new call finds no missing lines and goes straight to
        // posting.
        if (!ifTervixNav_PostDocument(pack, QStringLiteral("szamfo"), SzamfoKod))
            throw Exception(QStringLiteral("PostDocument Error"));
        ok = true;
        if (TfrmTervixNavisionInterface* w = NavAblak::Aktualis())
            w->SetStatus(QStringLiteral(" *** SIKERES FELADÁS ***"), true, 100);
    } catch (const Exception& e) {
        NavKozos::UtolsoHiba() = e.Message();
        if (NavAblak::Aktualis()) {
            NavAblak::Naplo(QStringLiteral("ERROR: (ifTervixNav_SendInvoice) %1").arg(e.Message()), true);
        } else {
            NaplozHiba(QStringLiteral("    ERROR: (ifTervixNav_SendInvoice) %1").arg(e.Message()));
            frmTervixMsgDialog::TervixShowMessage(L("A(z) ") + szamlaszam
                                                  + L(" számú számla feladása a Navision felé nem sikerült!\r\r")
                                                  + e.Message());
        }
    }
    Naploz(nev + QStringLiteral(".End - Success:") + (ok ? QStringLiteral("True") : QStringLiteral("False")));
    // The window is closed here only if ShowInterfaceForm returned true above; one that was
    // already open is left to whoever opened it.
    if (letrehozta) {
        // The user sees the result, also after a success.
        NavAblak::CloseInterfaceForm(false);
        NavAblak::CloseInterfaceForm(true);
    }
    return ok;
}

void SzamlaUtomunka(int SzamfoKod)
{
    // SzamfoKod is captured by value, because the action may run after this function has returned
    // and its parameter is gone.
    RunAfterCommit(DefaultPgConnection(), [SzamfoKod] {
        if (ifTervixNav_SendInvoice(SzamfoKod, nullptr, true))
            return;
        // A posted invoice is done; anything else waits for the next run.
        if (Conn()->QueryValue(QStringLiteral("select count(*) from navision_feladas where if_nev = 'PostDocument' "
                                              "and tervix_tabla = 'szamfo' and tervix_kod = $1"),
                               {SzamfoKod})
                .toInt()
            > 0)
            return;
        // Reached when the sending failed and the invoice has no posting record. Clearing kesz
        // puts the task back among the open ones, with the reason in hiba. An invoice posted
        // earlier also makes ifTervixNav_SendInvoice return false, but the check above catches it
        // through the 'szamfo' record, so it is not queued forever.
        Conn()->ExecSQL(QStringLiteral("update szamla_utomunka set kesz = null, hiba = $2 where szamfo_kod = $1 "
                                       "and tipus = 'NAVISION'"),
                        {SzamfoKod, NavKozos::UtolsoHiba()});
    });
}

// Copies NAV's entries for the job into a new temporary table and returns its name in TablaNev.
// After a true result the table belongs to the caller, who must drop it as
// ifTervixNav_ShowJobEntries does. A job without entries still succeeds, with an empty table.
bool ifTervixNav_JobEntry(const QString& Taskaszam, QString& TablaNev, QWidget* Owner)
{
    Naploz(QStringLiteral("ifTervixNav_JobEntry.Begin"));
    Naploz(QStringLiteral("  ifTervixNav_JobEntry.InitResult.Begin"));
    try {
        TervixQuery::UniqueTempTableNamePrefixed(QStringLiteral("navjobentry_"), TablaNev);
        Conn()->ExecSQL(QStringLiteral("create temporary table ") + TPgConnection::QuoteIdent(TablaNev)
                        + QStringLiteral(" (EntryNo integer, DocumentNo varchar(20), PostingDate date, DocumentDate date, "
                                         "GLAccountNo varchar(20), Description varchar(50), Amount float, "
                                         "GlobalDimension2 varchar(20))"));
        Naploz(QStringLiteral("  ifTervixNav_JobEntry.InitResult.End - Success:True"));
    } catch (const Exception& e) {
        NaplozHiba(QStringLiteral("  ifTervixNav_JobEntry.InitResult: %1").arg(e.Message()));
        return false;
    }
    bool megszakitva = false;
    const bool ok = NavKozos::Muvelet(
        QStringLiteral("ifTervixNav_JobEntry"), QStringLiteral("  ifTervixNav_JobEntry.ReadMultiple"), Owner, false,
        NavKozos::TMuveletFajta::Lekerdezes, NavKozos::TZaras::MindigFelszabadit, [&] {
            const QString P = QStringLiteral("WS_JobEntry");
            const QList<TSoapRecord> l = NavKozos::ReadMultiple(
                P, {navregisztraciok::Filter(P, QStringLiteral("Global_Dimension_2_Code"), NavKozos::Cut(Taskaszam, 20))});
            for (int i = 0; i < int(l.size()); ++i) {
                if (TfrmTervixNavisionInterface* w = NavAblak::Aktualis()) {
                    w->SetStatusCount(QStringLiteral("Tétel importálás: %1/%2").arg(i + 1).arg(l.size()), int(l.size()),
                                      false, i + 1);
                    // A cancel drops the table with the rows copied so far and clears the name, so
                    // the caller is not handed a partial list. The exception ends the loop, and
                    // megszakitva makes the result false however the wrapper treats it.
                    if (w->Cancelled()) {
                        Conn()->ExecSQL(QStringLiteral("drop table ") + TPgConnection::QuoteIdent(TablaNev));
                        TablaNev.clear();
                        megszakitva = true;
                        throw Exception(L("Felhasználói megszakítás"));
                    }
                }
                const TSoapRecord& e = l[i];
                // Numbers and dates arrive as text. An empty one must become null, since
                // PostgreSQL raises an error when casting '' to integer, date or float. The text
                // columns take an empty string as it is.
                auto num = [&e](const char* m) {
                    const QString t = e.Text(QString::fromLatin1(m));
                    return t.isEmpty() ? QVariant() : QVariant(t);
                };
                Conn()->ExecSQL(QStringLiteral("insert into ") + TPgConnection::QuoteIdent(TablaNev)
                                    + QStringLiteral(" values ($1::integer, $2, $3::date, $4::date, $5, $6, $7::float, $8)"),
                                {num("Entry_No"), e.Text(QStringLiteral("Document_No")), num("Posting_Date"),
                                 num("Document_Date"), e.Text(QStringLiteral("G_L_Account_No")),
                                 e.Text(QStringLiteral("Description")), num("Amount"),
                                 e.Text(QStringLiteral("Global_Dimension_2_Code"))});
            }
        });
    return ok && !megszakitva && !TablaNev.isEmpty();
}

bool ifTervixNav_ShowJobEntries(const QString& Taskaszam, QWidget* Owner)
{
    QString tabla;
    if (!ifTervixNav_JobEntry(Taskaszam, tabla, Owner))
        return false;
    // Declared before the query on purpose: locals are destroyed in reverse order, so the query is
    // gone before its table is dropped. The guard also covers an exception while opening or
    // showing the data.
    TRestoreGuard dobas([&tabla] {
        Conn()->ExecSQL(QStringLiteral("drop table if exists ") + TPgConnection::QuoteIdent(tabla));
    });
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select EntryNo as \"Tételszám\", DocumentNo as \"Bizonylatszám\", PostingDate as \"Könyvelési dátum\", "
                   "DocumentDate as \"Bizonylatdátum\", GLAccountNo as \"Főkönyvi számlaszám\", Description as "
                   "\"Megnevezés\", Amount as \"Összeg\", GlobalDimension2 as \"Táskaszám\" from ")
                     + TPgConnection::QuoteIdent(tabla)));
    q->Open();
    frmTervixSQLFuttatas::AdathalmazMutatasa(QStringLiteral("kalkulaciosadatok_ws26"), L("Elő-Utó kalkulációs adatok"),
                                             q.get(), Owner, 0, 0, false, L("Részletek"), L("Info"), {}, {}, {}, {}, {},
                                             {}, false, QString(), {});
    return true;
}

// Sends the job's waiting movements in one pack and posts it. An empty Kodok means all the job's
// rows; otherwise rows outside the list are ignored, also when looking for a pack to continue. The
// result tells how many rows went out, how many are left and whether the pack was posted.
TMozgasKuldes GyartaskoziKuldes(const QString& Taskaszam, const QList<int>& Kodok, QWidget* Owner, bool Silent)
{
    TMozgasKuldes k;
    // The unsent rows, and a pack some of the job bag's rows went in and that was never posted.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, x_if_date, packid from navgyartaskozi where JobNo = :taskaszam "
                                "and jogcim in ('1','2','3','L','M','S') order by kod")));
    q->ParamByName(QStringLiteral("taskaszam"))->SetAsString(Taskaszam);
    q->Open();
    QList<int> kuldendo;
    for (q->First(); !q->Eof(); q->Next()) {
        const int kod = q->FieldByName(QStringLiteral("kod"))->AsInteger();
        if (!Kodok.isEmpty() && !Kodok.contains(kod))
            continue;
        const QString p = Sz(q.get(), "packid");
        // A row with x_if_date has been sent and is not sent again. It can still supply the pack:
        // if its pack was never posted, the waiting rows join it. When several such packs exist,
        // the one of the highest kod is taken.
        if (!q->FieldByName(QStringLiteral("x_if_date"))->IsNull()) {
            if (!p.isEmpty() && !Konyvelt(p))
                k.PackID = p;
            continue;
        }
        kuldendo << kod;
    }
    if (k.PackID.isEmpty())
        k.PackID = NavKozos::ifTervixNav_NewPackID();
    for (int kod : kuldendo) {
        // The first failure ends the sending, and the rows after it stay unmarked for the next
        // run.
        if (!ifTervixNav_SendJobMovement(kod, k.PackID, Owner, Silent))
            break;
        // Each row is marked as soon as NAV has taken it, so that a stop later in the loop cannot
        // cause it to be sent twice.
        Conn()->ExecSQL(QStringLiteral("update navgyartaskozi set x_if_date = current_timestamp, packid = $1 where kod = $2"),
                        {k.PackID, kod});
        ++k.Elkuldve;
    }
    // If the third of 5 rows fails, Elkuldve is 2 and Hatra 3, and the 2 sent are still posted
    // below. The next run then opens a new pack for the other 3; had the posting failed, they
    // would join the old pack instead.
    k.Hatra = int(kuldendo.size()) - k.Elkuldve;
    // What NAV holds of the pack is posted, also when the sending stopped.
    const bool vanKonyveletlen =
        Conn()->QueryValue(QStringLiteral("select count(*) from navgyartaskozi where packid = $1"), {k.PackID}).toInt() > 0;
    // The count covers all rows stored with this pack, from earlier runs too. It is 0 for a new
    // pack into which nothing went, and then NAV is not asked to post an empty pack. The Kod of 0
    // is stored as null, since the pack stands for many rows.
    if (vanKonyveletlen && !Konyvelt(k.PackID))
        k.Konyvelve = ifTervixNav_PostDocument(k.PackID, QStringLiteral("navgyartaskozi"), 0);
    if (!k.Konyvelve && vanKonyveletlen)
        NaplozHiba(QStringLiteral("    A(z) %1 csomag könyvelése később kérendő.").arg(k.PackID));
    return k;
}

}  // namespace NavFeladasok
