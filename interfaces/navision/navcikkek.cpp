/*
 * Reads items, stock lines and warehouses from NAV with NavKozos::ReadMultiple and stores, lists
 * or sums them. The item master goes into navcikk in one transaction, as a single statement built
 * from column arrays. Stock lines are either appended to the caller's data set, with warehouse
 * names looked up in a cached list, or added up into two quantities. The item download and the
 * stock list run inside NavKozos::Muvelet and report to the shared window, while the quantity
 * query and the warehouse list catch and log their own failures. The cached warehouse table is
 * owned here, so a pointer to it holds only until the next refresh or FreeWSLocation.
 */
#include "interfaces/navision/navcikkek.h"

#include "base/kxsystools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "interfaces/navision/navablak.h"
#include "interfaces/navision/navkozos.h"
#include "interfaces/navision/navregisztraciok.h"
#include "interfaces/soap/soapszam.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/utf8.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/guitools.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QScreen>
#include <QTime>

#include <charconv>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

namespace NavCikkek {

namespace {

// Null until the first aWSLocation call. A function-local static, so it is constructed at first
// use.
std::unique_ptr<TClientDataSet>& Raktarak()
{
    static std::unique_ptr<TClientDataSet> t;
    return t;
}

QString Nev(const std::exception& e)
{
    // The framework's exceptions carry their own class name; any other standard exception gets the
    // fixed prefix "Exception: ".
    if (const auto* x = dynamic_cast<const Exception*>(&e))
        return x->ClassName() + QStringLiteral(": ") + x->Message();
    return QStringLiteral("Exception: ") + QString::fromUtf8(e.what());
}

// A value beyond every numeric(18,4): the column refuses it as it refused
// the double.
constexpr qint64 KTulcsordul = 1000000000000000000LL;

// A decimal of the answer for a numeric(…,4) column: rounded to 4 places, 0
// when absent or not a number.
double Numerikus(const QString& Text)
{
    double v = 0;
    bool ok = soapszam::SimaTizedes(QStringView(Text).trimmed(), v);
    if (!ok)
        v = Text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? std::round(v * 10000.0) / 10000.0 : 0.0;
}

// The numeric the server makes of a decimal of the answer sent as a double
// (its 15 significant digits), as an integer of ten-thousandths: exact below
// 10^11; above, those 15 digits rounded to 4 places as the column does;
// from 10^14, where the column overflows, a value that overflows it too.
qint64 TizezredResz(double v)
{
    // The product stays below 10^15, where a double still holds every whole number, so rounding
    // recovers the exact count: 2.3457 gives 23457.
    if (std::fabs(v) < 1e11)
        return std::llround(v * 10000.0);
    // numeric(18,4) leaves 14 digits before the point, so 10^14 is the first value that does not
    // fit. The constant is the same 10^14 counted in ten-thousandths, which makes the server
    // refuse the row instead of storing a wrong number.
    if (std::fabs(v) >= 1e14)
        return v < 0 ? -KTulcsordul : KTulcsordul;
    // The buffer has room for the sign, 15 digits and the point. Example: 123456789012.3457 is
    // written as 123456789012.346, and the steps below turn it into 1234567890123460.
    char buf[32];
    const auto [vege, hiba] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    Q_UNUSED(hiba);
    // Below 10^15 the text has no exponent: [-]digits[.digits].
    const std::string_view t(buf, size_t(vege - buf));
    const bool negativ = !t.empty() && t.front() == '-';
    const size_t pont = t.find('.');
    // The whole part starts after the sign, if there is one, and runs to the point or to the end
    // of the text. The sign is put back only on the finished integer.
    const std::string_view egesz = t.substr(negativ ? 1 : 0, (pont == std::string_view::npos ? t.size() : pont) - (negativ ? 1 : 0));
    const std::string_view tort = pont == std::string_view::npos ? std::string_view() : t.substr(pont + 1);
    qint64 k = 0;
    for (char c : egesz)
        k = k * 10 + (c - '0');
    // Exactly four decimal places are appended, with zeros for those the text lacks: "346" counts
    // as 3460.
    for (size_t i = 0; i < 4; ++i)
        k = k * 10 + (i < tort.size() ? tort[i] - '0' : 0);
    // The column rounds half away from zero.
    if (tort.size() > 4 && tort[4] >= '5')
        ++k;
    return negativ ? -k : k;
}

void Feldolgoz()
{
    // The operation runs on the GUI thread, so a click on the cancel button is handled only when
    // the events are processed here.
    QCoreApplication::processEvents();
}

}  // namespace

const QStringList& EntryTypeNevek()
{
    // The position is the index of the value in ItemLocationEntryTypes, so the order must follow
    // that list. The empty eighth entry keeps the two after it in place.
    static const QStringList n{L("Beszerzés"),
                               L("Eladás"),
                               L("Pozitív helyesbítés"),
                               L("Negatív helyesbítés"),
                               L("Átadás"),
                               L("Felhasználás"),
                               L("Készletrevétel"),
                               QString(),
                               L("Összeállítási felhasználás"),
                               L("Összeállítási készletrevétel")};
    return n;
}

QString EntryTypeNev(const QString& Value)
{
    const int i = navregisztraciok::EnumIndex(navregisztraciok::ItemLocationEntryTypes(), Value);
    // A value the list does not know gives index -1 and an empty name. Any other index goes
    // straight into EntryTypeNevek, so the two lists must have the same length.
    return i < 0 ? QString() : EntryTypeNevek()[i];
}

bool ifTervixNav_GetItemSync(QWidget* Owner, bool ReplaceAll, bool Silent)
{
    const QString nev = QStringLiteral("ifTervixNav_GetItemSync");
    // The work is a lambda run by Muvelet and reports failure by throwing. The empty filter list
    // further down asks for the items without restriction.
    return NavKozos::Muvelet(
        nev, QString(), Owner, Silent, NavKozos::TMuveletFajta::Lekerdezes, NavKozos::TZaras::MindigFelszabadit, [&] {
            QElapsedTimer ora;
            ora.start();
            TfrmTervixNavisionInterface* w = NavAblak::Aktualis();
            if (w && !Silent)
                w->move(w->screen() ? w->screen()->availableGeometry().topLeft() : QPoint(0, 0));
            const QList<TSoapRecord> cikkek = NavKozos::ReadMultiple(QStringLiteral("WS_Item"), {});
            const int darab = int(cikkek.size());
            if (cikkek.isEmpty())
                NavAblak::Naplo(QStringLiteral("A kapott cikklista üres!"));
            if (NavAblak::Aktualis())
                NavAblak::Naplo(QStringLiteral("Cikkimportálás indítása (%1 cikk)").arg(darab));
            else
                Naploz(QStringLiteral("    Cikkimportálás indítása (%1 cikk)").arg(darab));
            int beszurva = 0;
            // Set by the first progress call. It tells a failure while storing items from one
            // before the first item, for which there is no position or description to log.
            bool elindult = false;
            QString leiras;
            try {
                CikktorzsTarolas(cikkek, ReplaceAll, beszurva, leiras, [&](int i) {
                    elindult = true;
                    TfrmTervixNavisionInterface* ablak = NavAblak::Aktualis();
                    if (!ablak)
                        return;
                    // The window is refreshed at every 50th item and at the last one. With 201
                    // items, index 100 shows "100/200" and 50 percent. The test for more than one
                    // item avoids a division by zero.
                    if (beszurva % 50 == 0 || i == darab - 1) {
                        ablak->SetStatus(QStringLiteral("Cikkimportálás: %1/%2").arg(i).arg(darab - 1), true,
                                         darab > 1 ? int(double(i) / (darab - 1) * 100) : 100);
                        Feldolgoz();
                        if (ablak->Cancelled())
                            throw Exception(QStringLiteral("Felhasználói megszakítás"));
                    }
                    if (i > 100) {
                        // The time per item so far is projected onto the whole and the elapsed
                        // time taken off: 20 seconds for 200 items out of 1000 leaves 80, shown as
                        // 00:01:20. It is a remaining time, not a time of day. The first 100 items
                        // are skipped, and a negative result is shown as zero.
                        const qint64 e = ora.elapsed() / 1000;
                        const qint64 hatra = std::llround(double(e) / i * (darab - 1) - double(e));
                        ablak->SetEstimate(QStringLiteral("Várható befejezés: ")
                                           + QTime(0, 0).addSecs(int(qMax<qint64>(0, hatra))).toString(QStringLiteral("HH:mm:ss")));
                    }
                });
                Naploz(QStringLiteral("    %1 importálva").arg(beszurva));
            } catch (const std::exception& e) {
                Naploz(QStringLiteral("    %1 importálva").arg(beszurva));
                // The transaction object has rolled back.
                Naploz(QStringLiteral("    DB_Rollback_Safely: True"));
                // The class name is put into the text because the exception thrown below has the
                // type Exception, whatever the original was.
                const QString hiba = Nev(e);
                if (darab > 0 && elindult)
                    NaplozHiba(QStringLiteral("    Cikkimportálás: %1/%2 (%3)").arg(beszurva).arg(darab - 1).arg(leiras));
                throw Exception(hiba);
            }
        });
}

namespace {

// An item already stored takes the answer's values.
const char* const KFrissites =
    " on conflict (No) do update set No2 = excluded.No2, "
    "Description = excluded.Description, BaseUnitofMeasure = excluded.BaseUnitofMeasure, "
    "InventoryPostingGroup = excluded.InventoryPostingGroup, Length = excluded.Length, "
    "Width = excluded.Width, Thickness = excluded.Thickness, Weight = excluded.Weight, "
    "UnitCost = excluded.UnitCost, LastDirectCost = excluded.LastDirectCost, "
    "TariffNo = excluded.TariffNo, ItemTrackingCode = excluded.ItemTrackingCode, "
    "x_ins_user = excluded.x_ins_user, x_active = 'Y', x_ins_date = current_timestamp";

// One item of the answer upserted on No.
void CikkTarolasa(TPgConnection* c, const TSoapRecord& a, const QString& Leiras, int UserKod)
{
    // The values follow the column list by position, so a new column has to be added in both. A
    // new row leaves x_ins_date to the table's default, while the conflict branch sets it. The
    // conflict clause needs a unique key on No.
    c->ExecSQL(
        QStringLiteral(
            "insert into navcikk (No, No2, Description, BaseUnitofMeasure, InventoryPostingGroup, "
            "Length, Width, Thickness, Weight, UnitCost, LastDirectCost, TariffNo, ItemTrackingCode, "
            "x_ins_user, x_active) values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13, "
            "$14, 'Y')%1")
            .arg(QLatin1String(KFrissites)),  // sql-from-code: KFrissites
        {a.Text(QStringLiteral("No")), a.Text(QStringLiteral("No_2")), Leiras,
         a.Text(QStringLiteral("Base_Unit_of_Measure")), a.Text(QStringLiteral("Inventory_Posting_Group")),
         Numerikus(a.Text(QStringLiteral("Length"))), Numerikus(a.Text(QStringLiteral("Width"))),
         Numerikus(a.Text(QStringLiteral("Thickness"))), Numerikus(a.Text(QStringLiteral("Weight"))),
         Numerikus(a.Text(QStringLiteral("Unit_Cost"))), Numerikus(a.Text(QStringLiteral("Last_Direct_Cost"))),
         a.Text(QStringLiteral("Tariff_No")), a.Text(QStringLiteral("Item_Tracking_Code")), UserKod});
}

// The order is a contract: positions 0 and 2 are read directly as number and description, and the
// arrays are bound as $1 to $7 in this order, matching the first seven names of the unnest alias.
const char* const KSzovegMezok[] = {"No", "No_2", "Description", "Base_Unit_of_Measure", "Inventory_Posting_Group",
                                   "Tariff_No", "Item_Tracking_Code"};
// Bound after the texts as $8 to $13, in the order of the last six alias names; the user code
// follows as $14.
const char* const KSzamMezok[] = {"Length", "Width", "Thickness", "Weight", "Unit_Cost", "Last_Direct_Cost"};

}  // namespace

// Stores the items one upsert at a time. Beszurva and Leiras are references, so when an item is
// refused and the exception leaves, the caller still has the count before it and its description.
void CikktorzsTarolasSoronkent(const QList<TSoapRecord>& Cikkek, bool ReplaceAll, int& Beszurva, QString& Leiras)
{
    TPgConnection* c = GlobalPgConnection.data();
    TPgTransaction tr(c);
    if (ReplaceAll)
        c->ExecSQL(QStringLiteral("delete from navcikk"));
    for (const TSoapRecord& a : Cikkek) {
        Leiras = a.Text(QStringLiteral("Description"));
        CikkTarolasa(c, a, Leiras, TervixCommonTools::AktUserKod);
        ++Beszurva;
    }
    // Without this Commit the destructor of the transaction undoes the delete and the upserts
    // together.
    tr.Commit();
}

// Works in two passes: the items are first collected into column arrays, then sent in one
// statement. Only when that statement fails are they replayed one by one to find the item at
// fault. Beszurva counts records of the answer, so a repeated item number counts each time
// although it yields one row.
void CikktorzsTarolas(const QList<TSoapRecord>& Cikkek, bool ReplaceAll, int& Beszurva, QString& Leiras,
                      const std::function<void(int Index)>& Pont)
{
    TPgConnection* c = GlobalPgConnection.data();
    TPgTransaction tr(c);
    if (ReplaceAll)
        c->ExecSQL(QStringLiteral("delete from navcikk"));
    const int userKod = TervixCommonTools::AktUserKod;
    const int darab = int(Cikkek.size());
    // The items go in one statement, each column as an array; an item
    // repeated in the answer is stored as its last occurrence, as the
    // upserts one after the other left it.
    std::vector<std::vector<QByteArray>> szovegek(std::size(KSzovegMezok));
    std::vector<std::vector<qint64>> szamok(std::size(KSzamMezok));
    // Maps an item number to its row in the arrays. For the answer A, B, A the third record
    // overwrites row 0, leaving two rows and a count of 3. The merging is also required by
    // PostgreSQL, which refuses an upsert that would update the same row twice in one statement.
    QHash<QString, size_t> hely;
    hely.reserve(darab);
    // The texts first, then the numbers; No is the first, Description the third.
    QStringList nevek;
    for (const char* m : KSzovegMezok)
        nevek << QString::fromLatin1(m);
    for (const char* m : KSzamMezok)
        nevek << QString::fromLatin1(m);
    TSoapMemberTexts mezok(nevek);
    // Index of the first number within the names handed to mezok, where the seven texts come
    // first.
    constexpr qsizetype KSzamokEleje = qsizetype(std::size(KSzovegMezok));
    for (auto& o : szovegek)
        o.reserve(size_t(darab));
    for (auto& o : szamok)
        o.reserve(size_t(darab));
    // Kept so that the replay after a failure can start counting from the same value.
    const int eleje = Beszurva;
    for (int i = 0; i < darab; ++i) {
        // Called before the item is read, so when it throws on a cancel, Leiras still holds the
        // previous item's description.
        if (Pont)
            Pont(i);
        const TSoapRecord& a = Cikkek[i];
        Leiras = mezok.Text(a, 2);
        const QString& no = mezok.Text(a, 0);
        auto h = hely.constFind(no);
        // Either the row already given to this number or the next free index; being equal to the
        // current size is what marks a new item.
        const size_t j = h == hely.constEnd() ? szovegek[0].size() : h.value();
        if (j == szovegek[0].size()) {
            hely.insert(no, j);
            // Every column grows by one cell, texts and numbers alike. unnest pairs the arrays by
            // position and fills a shorter one with nulls, so their lengths must stay equal.
            for (auto& o : szovegek)
                o.emplace_back();
            for (auto& o : szamok)
                o.push_back(0);
        }
        // All cells of the row are overwritten, not just the ones with a value, so nothing of an
        // earlier occurrence survives.
        for (size_t m = 0; m < std::size(KSzovegMezok); ++m)
            szovegek[m][j] = mezok.Text(a, qsizetype(m)).toUtf8();
        // Numbers travel as whole ten-thousandths: 2.3457 is kept as 23457, and the scale of 4
        // given to PgNumericArray below puts the point back.
        for (size_t m = 0; m < std::size(KSzamMezok); ++m)
            szamok[m][j] = TizezredResz(Numerikus(mezok.Text(a, KSzamokEleje + qsizetype(m))));
        ++Beszurva;
    }
    // With no items the insert is skipped and only the delete, if one was asked for, is committed.
    if (!szovegek[0].empty()) {
        QVariantList p;
        for (const auto& o : szovegek)
            p << PgTextArray(o);
        for (const auto& o : szamok)
            p << PgNumericArray(o, 4);
        p << userKod;
        // Into a table this download emptied the rows go in as they are;
        // only an item another download stored meanwhile takes the upsert.
        const auto tarolas = [&](bool Frissites) {
            // In PostgreSQL a failed statement blocks the rest of its transaction. The savepoint
            // confines the failure to this attempt, so that the upsert or the replay can still run
            // afterwards.
            TPgSavepoint sp(c);
            c->ExecSQL(
                QStringLiteral(
                    "insert into navcikk (No, No2, Description, BaseUnitofMeasure, InventoryPostingGroup, "
                    "Length, Width, Thickness, Weight, UnitCost, LastDirectCost, TariffNo, ItemTrackingCode, "
                    "x_ins_user, x_active) select u.no, u.no2, u.d, u.bum, u.ipg, u.l, u.w, u.t, u.wg, u.uc, u.ldc,"
                    " u.tn, u.itc, $14, 'Y' from unnest($1::text[], $2::text[], $3::text[], $4::text[], $5::text[],"
                    " $6::text[], $7::text[], $8::numeric[], $9::numeric[], $10::numeric[], $11::numeric[],"
                    " $12::numeric[], $13::numeric[]) as u(no, no2, d, bum, ipg, tn, itc, l, w, t, wg, uc, ldc)%1")
                    .arg(QLatin1String(Frissites ? KFrissites : "")),  // sql-from-code: KFrissites
                p);
            sp.Commit();
        };
        try {
            bool tarolva = false;
            if (ReplaceAll) {
                try {
                    tarolas(false);
                    tarolva = true;
                } catch (const EPgError& e) {
                    // 23505 is PostgreSQL's unique violation: a row with the same key is already
                    // there, so the upsert below is tried. Any other error goes to the outer
                    // handler.
                    if (e.SqlState() != QLatin1String("23505"))
                        throw;
                }
            }
            if (!tarolva)
                tarolas(true);
        } catch (const std::exception&) {
            // Which item failed, and the count before it, as one upsert after
            // the other finds them; the failure stands when none fails alone.
            Beszurva = eleje;
            // Nothing stored here is kept, since both ways out are exceptions: either an item is
            // refused again and its own error leaves, or the original one is rethrown. If the
            // fifth item is refused, Beszurva ends at four above its starting value and Leiras
            // describes the fifth.
            for (const TSoapRecord& a : Cikkek) {
                Leiras = a.Text(QStringLiteral("Description"));
                CikkTarolasa(c, a, Leiras, userKod);
                ++Beszurva;
            }
            throw;
        }
    }
    // The delete and the new rows become visible to other sessions together; until this point they
    // still read the former list.
    tr.Commit();
}

bool ifTervixNav_GetItemLocSync(const QString& ItemNo, TDataSet* Target, QWidget* Owner)
{
    return NavKozos::Muvelet(
        QStringLiteral("ifTervixNav_GetItemLocSync"), QString(), Owner, false, NavKozos::TMuveletFajta::Lekerdezes,
        NavKozos::TZaras::Letrehozo, [&] {
            const QList<TSoapRecord> tetelek = NavKozos::ReadMultiple(
                QStringLiteral("ItemLocation"),
                {navregisztraciok::Filter(QStringLiteral("ItemLocation"), QStringLiteral("Item_No"), ItemNo)});
            // Fetched only when the first stock line is processed, so an item without stock asks
            // for no warehouse list. The pointer belongs to the cache and must not be freed here.
            TClientDataSet* raktarak = nullptr;
            for (int i = 0; i < int(tetelek.size()); ++i) {
                const TSoapRecord& t = tetelek[i];
                // The index of the last line is the total, so the last of several lines shows 100
                // percent; a single line has a total of 0 and shows 0.
                if (TfrmTervixNavisionInterface* w = NavAblak::Aktualis())
                    w->SetStatusCount(QStringLiteral("Készlet importálás: ") + t.Text(QStringLiteral("Item_No")),
                                      int(tetelek.size()) - 1, false, i);
                if (!raktarak)
                    raktarak = aWSLocation(false);
                const QString kod = t.Text(QStringLiteral("Location_Code"));
                QString raktarNev;
                // The search moves the cursor of the shared cached table. A code that is not found
                // leaves the name empty, and the stock line is still listed.
                for (raktarak->First(); !raktarak->Eof(); raktarak->Next())
                    if (raktarak->FieldByName(QStringLiteral("Code"))->AsString() == kod) {
                        raktarNev = raktarak->FieldByName(QStringLiteral("Name"))->AsString();
                        break;
                    }
                // Lines are only added. The caller supplies an open data set with these six fields
                // and empties it beforehand if it wants this item alone.
                Target->Append();
                Target->FieldByName(QStringLiteral("ItemNo"))->SetAsString(t.Text(QStringLiteral("Item_No")));
                Target->FieldByName(QStringLiteral("EntryType"))->SetAsString(EntryTypeNev(t.Text(QStringLiteral("Entry_Type"))));
                Target->FieldByName(QStringLiteral("LocationCode"))->SetAsString(kod);
                Target->FieldByName(QStringLiteral("LocationName"))->SetAsString(raktarNev);
                Target->FieldByName(QStringLiteral("LotNo"))->SetAsString(t.Text(QStringLiteral("Lot_No")));
                Target->FieldByName(QStringLiteral("Quantity"))->SetAsFloat(NavKozos::FloatOf(t, QStringLiteral("Remaining_Quantity")));
                Target->Post();
            }
        });
}

bool ifTervixNav_GetItemQuantity(const QString& ItemNo, const QString& LotNo, const QString& LocationCode,
                                 double& Quantity, double& SecondaryQuantity, QString& BatchNo)
{
    Naploz(QStringLiteral("ifTervixNav_GetItemQuantity.Begin (aItemNo: %1)").arg(ItemNo));
    // Cleared before anything can fail: the loop below adds to these values, and a caller that
    // gets false back must not be left with old ones.
    Quantity = SecondaryQuantity = 0;
    BatchNo.clear();
    bool ok = false;
    try {
        const QString P = QStringLiteral("ItemLocation");
        // The code is cut to 10 characters, the width the warehouse code also has in the tables
        // filled here.
        QList<TSoapRecord> szurok{navregisztraciok::Filter(P, QStringLiteral("Item_No"), ItemNo),
                                  navregisztraciok::Filter(P, QStringLiteral("Location_Code"), LocationCode.left(10))};
        if (!LotNo.isEmpty())
            szurok << navregisztraciok::Filter(P, QStringLiteral("Lot_No"), LotNo);
        for (const TSoapRecord& t : NavKozos::ReadMultiple(P, szurok)) {
            Quantity += NavKozos::FloatOf(t, QStringLiteral("Remaining_Quantity"));
            SecondaryQuantity += NavKozos::FloatOf(t, QStringLiteral("QtyInSecondaryUoM"));
            // The quantities are summed but the batch number is overwritten by each line. Two
            // lines of 3 in batch X and 2 in batch Y give 5 and Y, so it identifies the batch only
            // when a single one matches.
            BatchNo = t.Text(QStringLiteral("Lot_No"));
        }
        Naploz(QStringLiteral("    Készlet: %1  Másodlagos készlet: %2  Adagszám: '%3'")
                   .arg(kxsystools::FormatFloatSep(QLatin1Char('.'), QStringLiteral("#.000"), Quantity),
                        kxsystools::FormatFloatSep(QLatin1Char('.'), QStringLiteral("#.000"), SecondaryQuantity),
                        BatchNo));
        ok = true;
    } catch (const std::exception& e) {
        // Failures do not leave this function as exceptions; the text is kept in UtolsoHiba and
        // the caller sees false.
        NavKozos::UtolsoHiba() = ExceptionMessage(e);
        NaplozHiba(QStringLiteral("    ERROR: (ifTervixNav_GetItemQuantity) %1").arg(ExceptionMessage(e)));
    }
    Naploz(QStringLiteral("ifTervixNav_GetItemQuantity.End - Success:%1")
               .arg(ok ? QStringLiteral("True") : QStringLiteral("False")));
    return ok;
}

TClientDataSet* aWSLocation(bool Refresh)
{
    Naploz(QStringLiteral("aWSLocation.Begin"));
    // The cached table is returned without asking NAV unless a refresh is requested.
    if (Raktarak() && !Refresh)
        return Raktarak().get();
    TWaitCursor wait;
    // The new table is built apart from the cache, so until it is complete the earlier one stays
    // in place.
    auto t = std::make_unique<TClientDataSet>();
    t->FieldDefs().Add(QStringLiteral("Code"), ftWideString, 10);
    t->FieldDefs().Add(QStringLiteral("Name"), ftWideString, 50);
    t->CreateDataSet();
    t->FieldByName(QStringLiteral("Code"))->SetDisplayLabel(L("Raktárkód"));
    t->FieldByName(QStringLiteral("Name"))->SetDisplayLabel(L("Raktár neve"));
    auto sor = [&t](const QString& kod, const QString& nev) {
        t->Append();
        t->FieldByName(QStringLiteral("Code"))->SetAsString(kod);
        t->FieldByName(QStringLiteral("Name"))->SetAsString(nev);
        t->Post();
    };
    try {
        const QList<TSoapRecord> lista = NavKozos::ReadMultiple(QStringLiteral("WS_Location"), {});
        if (lista.isEmpty())
            Naploz(QStringLiteral("A kapott raktárlista üres!"));
        for (const TSoapRecord& r : lista)
            sor(r.Text(QStringLiteral("Code")), r.Text(QStringLiteral("Name_")));
    } catch (const std::exception& e) {
        NaplozHiba(QStringLiteral("    ERROR: (aWSLocation) %1").arg(Nev(e)));
        // Rows taken over before the failure are dropped and one fixed warehouse stands in for the
        // list. This substitute is cached like a real answer and is served until a refresh or
        // FreeWSLocation.
        t->EmptyDataSet();
        sor(L("GYÁRTÓ"), L("Gyártói raktár"));
    }
    // The assignment frees the previous table, so pointers returned by earlier calls are no longer
    // valid after a refresh.
    Raktarak() = std::move(t);
    Naploz(QStringLiteral("aWSLocation.End - Success"));
    return Raktarak().get();
}

// Pointers handed out by aWSLocation end here; the next call to it asks NAV again.
void FreeWSLocation() { Raktarak().reset(); }

}  // namespace NavCikkek
