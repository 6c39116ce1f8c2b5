/*
 * Keeps and loads the data of an interval grid whose columns stand for machines and own items with
 * a start and a length in minutes. LoadGrid clears the columns, reads the items of the shown days
 * plus a margin with the text from BuildItemsSQL, turns rows into records and hands each item to
 * the column of its machine. It does nothing until InitDB has been called, and the columns need
 * their machine codes first, because the query is built from them. Between full loads a column's
 * TetelEllenorzes picks up changed rows by a server time stamp. Repaints go through a nested
 * suspend counter, and the time helpers at the top define what end, overlap and rounding mean
 * everywhere else.
 */
#include "production/schedule/tervixintervalgrid.h"
#include "production/schedule/tervixintervalgrid_p.h"

#include "base/kxsystools.h"
#include "communication/followup/todolezaras.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgrows.h"
#include "platform/gui/dialogs.h"

#include <QDateTime>
#include <QDialog>
#include <QGuiApplication>
#include <QStaticText>
#include <QHash>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;

using TervixIntervalGridBelso::Kapcsolat;
using TervixIntervalGridBelso::SqlIdoOlvas;

namespace {
}  // namespace

namespace {

double RoundEven(double v) { return std::nearbyint(v); }

QString Q(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

QString DT(TDateTime t, const char* fmt) { return DateTimeToQDateTime(t).toString(QString::fromLatin1(fmt)); }

}  // namespace

// --- Time arithmetic ----------------------------------------------------------------

namespace TervixIntervalGrid {

TModositasi_Info Ures_Modositasi_Info(TModositas_Tipus Tipus)
{
    TModositasi_Info i;
    i.Cel_Rekord = TTervixIntervalDataRecord();
    i.Cel_Rekord.Engedely = 0;
    i.Tipus = Tipus;
    return i;
}

// A TDateTime counts days, so whole days and the time of day are built separately and the sign is
// put on the sum: 1500 minutes become 1 day plus 01:00, and -90 becomes the negative of 01:30.
// EncodeTime thus gets hours from 0 to 23 and minutes from 0 to 59.
TDateTime PercekIdotartamkent(int Percek)
{
    const int a = std::abs(Percek);
    const TDateTime t = a / 1440 + EncodeTime((a % 1440) / 60, a % 60, 0, 0);
    return Percek < 0 ? -t : t;
}

// The end is the last millisecond that belongs to the item: 60 minutes from 08:00 end at
// 08:59:59.999. An item that follows at 09:00 therefore does not overlap it, although Atfedes
// counts its bounds in. With length 0 the end lies one millisecond before the start.
TDateTime ElemVege(TDateTime Kezdete, int Hossza_Perc)
{
    return IncMilliSecond(Kezdete + PercekIdotartamkent(Hossza_Perc), -1);
}

// Both intervals include their ends, so a shared instant is an overlap. The first two tests find
// an end of a inside b; the last two are needed when a encloses b completely and neither of its
// own ends falls inside.
bool Atfedes(TDateTime a1, TDateTime a2, TDateTime b1, TDateTime b2)
{
    auto in = [](TDateTime x, TDateTime lo, TDateTime hi) { return x >= lo && x <= hi; };
    return in(a1, b1, b2) || in(a2, b1, b2) || in(b1, a1, a2) || in(b2, a1, a2);
}

// Rounds to the nearest five minutes, carrying milliseconds into seconds and seconds into minutes
// first. 10:12:29.600 becomes 10:13, that is 613 minutes with remainder 3, and goes up to 10:15;
// 10:12:29.400 stays at 612 with remainder 2 and goes down to 10:10.
TDateTime OtPercreKerekit(TDateTime Ido)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Ido, h, m, s, ms);
    TDateTime nap = DateOf(Ido);
    if (ms >= 500)
        ++s;
    if (s >= 30)
        ++m;
    // The carry may have made m 60, which is harmless here because hours and minutes are joined
    // into one count before they are split again.
    int osszes = h * 60 + m;
    int q = osszes / 5;
    if (osszes % 5 >= 3)
        ++q;
    osszes = q * 5;
    h = osszes / 60;
    m = osszes % 60;
    // Rounding can reach 24:00, which is no valid time of day: 23:58 gives 1440 minutes and must
    // become 00:00 of the next day.
    if (h >= 24) {
        h -= 24;
        nap += 1;
    }
    return nap + EncodeTime(h, m, 0, 0);
}

// Gives hours as a decimal rounded to quarters, with seconds ignored. One day and 02:22 give 24 +
// 2 + 0.25 = 26.25, and 02:53 gives 3.0, because 53 / 15 rounds to four quarters.
double NegyedOrasOra(TDateTime Ido)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(Ido, h, m, s, ms);
    // Durations of 24 hours and more keep their whole days.
    const double napok = std::floor(Ido + 1e-9);
    // The day count was taken with a tiny addend, so that a duration left just under a whole day
    // by floating-point error does not lose that day.
    return napok * 24 + h + RoundEven(m / 15.0) / 4.0;
}

// The fixed width with the largest unit first makes the keys sort as text in time order within one
// century.
QString DatumKulcs(TDateTime Ido) { return DT(Ido, "yyMMddHHmm"); }

// The hours do not wrap at 24, since this is a length and not a time of day: 75 gives 01:15 and
// 1500 gives 25:00.
QString PercekSzovegesen(int Percek)
{
    return QStringLiteral("%1:%2").arg(Percek / 60, 2, 10, QLatin1Char('0')).arg(Percek % 60, 2, 10, QLatin1Char('0'));
}

// The rounding also hides the millisecond that ElemVege takes off: an end of 08:59:59.999 carries
// up to 540 minutes and is shown as 09:00.
QString IdopontSzovegesen(TDateTime Ido, bool DatummalIs)
{
    const TDateTime k = OtPercreKerekit(Ido);
    return DatummalIs ? DT(k, "yyyy.MM.dd HH:mm") : DT(k, "HH:mm");
}

QString Elem_Leiras(const TTervixIntervalDataRecord& Rec, const QString& GepNev)
{
    return QLatin1Char('{') + DT(Rec.Kezdete, "yy.MM.dd HH:mm") + QLatin1Char(' ') +
           PercekSzovegesen(Rec.Hossza_Perc) + L("; Gép: ") + Q(GepNev) + L("; Szöveg: ") + Q(Rec.Text) +
           QLatin1Char('}');
}

// Writes the record as labelled, quoted values on one line; Rovid stops after the length check and
// leaves out the deadline, material, flag and paper values. The final trim removes the space that
// begins the first label.
QString Rekord_Naplo_Szoveg(const TTervixIntervalDataRecord& r, bool Rovid)
{
    auto tf = [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); };
    QString s = L(" Kód: ") + Q(QString::number(r.Kod)) + L(" Kezdete: ") + Q(DT(r.Kezdete, "yyyy.MM.dd HH:mm:ss")) +
                L(" Hossza: ") + Q(QString::number(r.Hossza_Perc)) + L(" Táska kód: ") + Q(QString::number(r.Taska_Kod)) +
                L(" Tag kód: ") + Q(QString::number(r.Tag_Kod)) + L(" Gép kód: ") + Q(QString::number(r.Gep_Kod)) +
                L(" Szöveg: ") + Q(r.Text) + L(" Megjegyzés: ") + Q(r.Hints) + L(" Szín: ") +
                Q(QString::number(r.Color)) + L(" Státusz: ") + Q(QString::number(r.Status)) + L(" Ok: ") + Q(tf(r.Ok)) +
                L(" Eredeti hossz: ") + Q(QString::number(r.Eredeti_Hossza_Perc)) + L(" Hibás hossz: ") +
                Q(kxsystools::BoolToYesNo(r.Hibas_A_Hossza));
    if (!Rovid)
        s += L(" Határidő: ") + Q(r.Hatarido) + L(" Papír kód: ") + Q(QString::number(r.AnyagOK)) + L(" Lemez kód: ") +
             Q(QString::number(r.LemezOK)) + L(" Probléma: ") + Q(tf(r.Problema)) + L(" Terv: ") + Q(tf(r.Terv)) +
             L(" Gépindulás: ") + Q(tf(r.Gepindul)) + L(" Papír: ") + Q(r.Papir);
    return s.trimmed();
}

// Compares starts and nothing else, so items that begin together are equal. The callers use
// stable_sort, which leaves such items in the order they were added.
int KezdetSzerintHasonlit(const TTervixIntervalDataRecord& a, const TTervixIntervalDataRecord& b)
{
    return a.Kezdete < b.Kezdete ? -1 : (a.Kezdete > b.Kezdete ? 1 : 0);
}

// Picks a colour for d from three thresholds; the values are in TColor's blue-green-red order, so
// 0x0000FF is red. With Sarga 3, Narancs 2 and Piros 1, a d of 1 or less is red, 2 orange, 3
// yellow and 4 or more green. A d between thresholds that are further apart keeps Szin. The tests
// run in sequence, so a later match overrides an earlier one.
TColor SzallitasCheckSzin(int d, TColor Szin, int Sarga, int Narancs, int Piros)
{
    TColor r = Szin;
    if (d <= Piros)
        r = 0x0000FF;
    if (d == Narancs)
        r = 0x0080FF;
    if (d == Sarga)
        r = 0x00FFFF;
    if (d > Sarga)
        r = 0x008000;
    return r;
}

}  // namespace TervixIntervalGrid

using TervixIntervalGrid::Atfedes;
using TervixIntervalGrid::DatumKulcs;
using TervixIntervalGrid::ElemVege;
using TervixIntervalGrid::Elem_Leiras;
using TervixIntervalGrid::IdopontSzovegesen;
using TervixIntervalGrid::KezdetSzerintHasonlit;
using TervixIntervalGrid::NegyedOrasOra;
using TervixIntervalGrid::OtPercreKerekit;
using TervixIntervalGrid::PercekIdotartamkent;
using TervixIntervalGrid::PercekSzovegesen;
using TervixIntervalGrid::Rekord_Naplo_Szoveg;
using TervixIntervalGrid::SzallitasCheckSzin;
using TervixIntervalGrid::Ures_Modositasi_Info;

// --- Item -------------------------------------------------------------------------

void TTervixIntervalItem::KodValtozas(int Kod)
{
    // Compares with the code still held in FData, so it has to run before the new code is stored.
    // The column's index maps codes to items and would otherwise go on finding this item under its
    // old code.
    if (FColumn && Kod != FData.Kod)
        FColumn->FKodIndexKesz = false;
}

// The column's storage is not reordered. The sorted getters sort by start at the time they are
// called, so a new start takes effect there by itself, but the paper change marks need a new
// PapirValtozasVizsgalat.
void TTervixIntervalItem::SetInterval(TDateTime Kezdete, int Hossza_Perc)
{
    FData.Kezdete = Kezdete;
    FData.Hossza_Perc = Hossza_Perc;
}

void TTervixIntervalItem::SetTagInfo(int LemezOK, int AnyagOK)
{
    FData.LemezOK = LemezOK;
    FData.AnyagOK = AnyagOK;
}

void TTervixIntervalItem::SetTaskaInfo(bool Terv, bool Problema, TDateTime TaskaHatarido)
{
    FData.Terv = Terv;
    FData.Problema = Problema;
    FData.TaskaHatarido = TaskaHatarido;
}

// Worked out from start and length at each call, so it follows SetInterval without further work;
// loops that need it often should keep the result, as Hibalista_Frissitese does.
TDateTime TTervixIntervalItem::VegetEr() const { return ElemVege(FData.Kezdete, FData.Hossza_Perc); }
TDateTime TTervixIntervalItem::KezdoIdo() const { return TimeOf(FData.Kezdete); }
TDateTime TTervixIntervalItem::Datum() const { return DateOf(FData.Kezdete); }
QString TTervixIntervalItem::HosszNegyedOraSzoveges() const { return PercekSzovegesen(FData.Hossza_Perc); }
QString TTervixIntervalItem::KezdeteNegyedOraSzoveges() const { return IdopontSzovegesen(FData.Kezdete, false); }
// The end is shown with its date, unlike the start, because an item can run past midnight.
QString TTervixIntervalItem::VegeNegyedOraSzoveges() const { return IdopontSzovegesen(VegetEr(), true); }
QString TTervixIntervalItem::MachineName() const { return FColumn ? FColumn->MachineName() : QString(); }
// An item outside a column reports -1, which GetDataCols answers with nullptr. The index is looked
// up each time, so it stays right after columns are swapped or deleted.
int TTervixIntervalItem::ColumnIndex() const { return FColumn ? FColumn->ColumnIndex() : -1; }

// --- Column -----------------------------------------------------------------------

TTervixIntervalColumn::TTervixIntervalColumn(TTervixIntervalColumnList* Cols) : FCols(Cols) {}

TTervixIntervalColumn::~TTervixIntervalColumn() { Clear(); }

TTervixIntervalGrid* TTervixIntervalColumn::Grid() const { return FCols->Grid(); }

// Takes over the item and returns a plain pointer to it. The pointer survives growth of the
// vector, because the vector moves the owning pointers and not the items; it ends when the item is
// taken out and dropped or the column is cleared.
TTervixIntervalItem* TTervixIntervalColumn::Add(std::unique_ptr<TTervixIntervalItem> Item)
{
    Item->FColumn = this;
    FColItems.push_back(std::move(Item));
    TTervixIntervalItem* i = FColItems.back().get();
    // appended last: an earlier item of the same code stays the first
    if (FKodIndexKesz && !FKodIndex.contains(i->Data().Kod))
        FKodIndex.insert(i->Data().Kod, i);
    return i;
}

// Gives the ownership back to the caller, or nullptr when the item is not in this column. A caller
// that ignores the result destroys the item.
std::unique_ptr<TTervixIntervalItem> TTervixIntervalColumn::Take(TTervixIntervalItem* Item)
{
    for (auto it = FColItems.begin(); it != FColItems.end(); ++it)
        if (it->get() == Item) {
            std::unique_ptr<TTervixIntervalItem> r = std::move(*it);
            FColItems.erase(it);
            // The whole index is dropped instead of one entry, because another item with the same
            // code may now be the first one and has to take its place.
            FKodIndexKesz = false;
            r->FColumn = nullptr;
            return r;
        }
    return nullptr;
}

// The list holds borrowed pointers, valid as long as the items stay in the column. Without
// Rendezett the order is the order of adding.
void TTervixIntervalColumn::GetItems(QList<TTervixIntervalItem*>& List, bool Rendezett) const
{
    List.clear();
    List.reserve(qsizetype(FColItems.size()));
    for (const auto& i : FColItems)
        List << i.get();
    if (Rendezett)
        std::stable_sort(List.begin(), List.end(), [](const TTervixIntervalItem* a, const TTervixIntervalItem* b) {
            return KezdetSzerintHasonlit(a->Data(), b->Data()) < 0;
        });
}

// An item counts as soon as it touches the interval, bounds included, so one that began before Tol
// and is still running then is returned as well.
void TTervixIntervalColumn::GetItemsByInterval(QList<TTervixIntervalItem*>& List, bool Rendezett, TDateTime Tol,
                                               TDateTime Ig) const
{
    List.clear();
    for (const auto& i : FColItems)
        if (Atfedes(i->Data().Kezdete, i->VegetEr(), Tol, Ig))
            List << i.get();
    if (Rendezett)
        std::stable_sort(List.begin(), List.end(), [](const TTervixIntervalItem* a, const TTervixIntervalItem* b) {
            return KezdetSzerintHasonlit(a->Data(), b->Data()) < 0;
        });
}

// Searches item by item and leaves the index alone, which is why it can be const; KodSzerint gives
// the same answer through the index and suits repeated lookups.
TTervixIntervalItem* TTervixIntervalColumn::FindItemByID(int Kod) const
{
    for (const auto& i : FColItems)
        if (i->Data().Kod == Kod)
            return i.get();
    return nullptr;
}

int TTervixIntervalColumn::ColumnIndex() const { return FCols->IndexOf(this); }

// The index holds plain pointers to the items, so it must be emptied together with them.
void TTervixIntervalColumn::Clear()
{
    FColItems.clear();
    FKodIndex.clear();
    FKodIndexKesz = false;
}

// Builds the index at the first lookup after it was invalidated and answers from it until the next
// change. While FKodIndexKesz is true, the index must match the items exactly; Add extends it,
// while Take, Clear and KodValtozas mark it as stale.
TTervixIntervalItem* TTervixIntervalColumn::KodSzerint(int Kod)
{
    if (!FKodIndexKesz) {
        FKodIndex.clear();
        FKodIndex.reserve(qsizetype(FColItems.size()));
        // backwards, so that the first item of a code wins, as in FindItemByID
        for (auto i = FColItems.rbegin(); i != FColItems.rend(); ++i)
            FKodIndex.insert((*i)->Data().Kod, i->get());
        FKodIndexKesz = true;
    }
    return FKodIndex.value(Kod, nullptr);
}

void TTervixIntervalColumn::Repaint() { Grid()->RepaintIfEnabled(); }

// Both bounds are included. At exactly 09:00 an item from 08:00 to 09:00 is already over, thanks
// to the millisecond ElemVege takes off, and the one starting then is found. If items overlap, the
// one added first is returned.
TTervixIntervalItem* TTervixIntervalColumn::IsItemHere(TDateTime Ido) const
{
    for (const auto& i : FColItems)
        if (i->Data().Kezdete <= Ido && Ido <= i->VegetEr())
            return i.get();
    return nullptr;
}

// Finds the item with the latest start strictly before Ido, leaving out the code KivettKod. With
// starts at 08:00 and 10:00, an Ido of 10:00 gives the one at 08:00. Its end plays no part, so it
// may still be running at Ido.
TTervixIntervalItem* TTervixIntervalColumn::FindPriorItem(int KivettKod, TDateTime Ido, bool CsakNapon) const
{
    QList<TTervixIntervalItem*> l;
    GetItems(l, true);
    for (qsizetype i = l.size() - 1; i >= 0; --i) {
        const TTervixIntervalDataRecord& d = l[i]->Data();
        if (d.Kod == KivettKod || !(d.Kezdete < Ido))
            continue;
        // The day is that of the start: an item that began the evening before and runs past
        // midnight is not found when CsakNapon is set.
        if (CsakNapon && DateOf(d.Kezdete) != DateOf(Ido))
            continue;
        return l[i];
    }
    return nullptr;
}

// The counterpart of FindPriorItem: the earliest start strictly after Ido, so an item that starts
// exactly at Ido is found by neither of them.
TTervixIntervalItem* TTervixIntervalColumn::FindNextItem(int KivettKod, TDateTime Ido) const
{
    QList<TTervixIntervalItem*> l;
    GetItems(l, true);
    for (TTervixIntervalItem* i : l)
        if (i->Data().Kod != KivettKod && i->Data().Kezdete > Ido)
            return i;
    return nullptr;
}

void TTervixIntervalColumn::DebugShowColumnItems() { Grid()->DebugShowItems(FGepkod); }

// The changed rows since the last refresh, re-read with an overlap margin:
// rows that another transaction stamped before the last refresh but
// committed after it are still found. Rows that match the item in memory
// do not count as changes. The server's time of this refresh comes with
// the rows, in one round trip, as a row of its own without a key.
bool TTervixIntervalColumn::TetelEllenorzes(TTervixIntervalItem* Item)
{
    TTervixIntervalGrid* g = Grid();
    TDateTime tol = 0, ig = 0;
    g->MiAzIdoszak(tol, ig);
    const TDateTime ota = IncSecond(FUtolsoFrissites, -TTervixIntervalGrid::FrissitesAtfedesMp);
    // The query object is created once per column and kept, as this check is repeated; later calls
    // just set the parameters again.
    if (!FUjTetelQuery)
        FUjTetelQuery.reset(CreateTervixQuery(nullptr, QStringLiteral(
            "select kod, idopont, hossza_perc, x_aktiv, x_mod_date, null::text as most from termel where gep=:gepkod and "
            "x_mod_date > :UtolsoFrissites and idopont between :tol and :ig"
            " union all select null, null, null, null, null, to_char(clock_timestamp(), 'YYYY-MM-DD HH24:MI:SS.MS')")));
    TTervixQuery* q = FUjTetelQuery.get();
    q->ParamByName(QStringLiteral("gepkod"))->SetAsInteger(FGepkod);
    q->ParamByName(QStringLiteral("UtolsoFrissites"))->SetAsDateTime(ota);
    q->ParamByName(QStringLiteral("tol"))->SetAsDateTime(tol);
    q->ParamByName(QStringLiteral("ig"))->SetAsDateTime(ig);
    // The rows are read once, front to back, straight from the result.
    const TPgRows sorok = PgReadRows(*q);
    TDateTime most = 0;
    bool idoVolt = false;
    bool eredmeny = false;
    bool volt = false;
    const int cKod = sorok.Column(QStringLiteral("kod"));
    const int cAktiv = sorok.Column(QStringLiteral("x_aktiv"));
    const int cIdopont = sorok.Column(QStringLiteral("idopont"));
    const int cHossz = sorok.Column(QStringLiteral("hossza_perc"));
    const int cMost = sorok.Column(QStringLiteral("most"));
    for (int r = 0; r < sorok.RowCount(); ++r) {
        // The row without a key carries the server's time. It is recognised by its null code and
        // not by its position, since a union all promises no order of rows.
        if (sorok.IsNull(r, cKod)) {
            most = SqlIdoOlvas(QString::fromUtf8(sorok.Text(r, cMost)));
            idoVolt = true;
            continue;
        }
        const int kod = sorok.AsInteger(r, cKod);
        const bool aktiv = sorok.AsBoolean(r, cAktiv);
        const TDateTime kezd = sorok.AsDateTime(r, cIdopont);
        // The same lower limit as in Rekord_Kitoltes. Without it an item stored with a negative
        // length, held here as 0, would look changed at each check.
        const int hossz = std::max(0, sorok.AsInteger(r, cHossz));
        TTervixIntervalItem* it = KodSzerint(kod);
        // For a known item, being switched off, a start that differs by more than half a
        // millisecond or another length is a change; the tolerance absorbs floating-point
        // differences in the day fraction. An unknown row is a change just when it is active.
        bool valtozott;
        if (it)
            valtozott = !aktiv || std::abs(it->Data().Kezdete - kezd) > 0.5 / 86400000.0 ||
                        it->Data().Hossza_Perc != hossz;
        else
            valtozott = aktiv;   // a row of another user that a full load would add
        if (valtozott) {
            volt = true;
            // Without Item any change makes the result true. With Item only a change of that very
            // item does, though the other changed items are still updated below.
            if (Item ? (it == Item) : true)
                eredmeny = true;
        }
        // Known items are brought up to date in place. A new row of another user is reported but
        // not added, because this query does not read the joined fields a full record needs.
        if (it && valtozott) {
            if (aktiv) {
                it->SetInterval(kezd, hossz);
            } else {
                // The selection is checked while the item is still in the column; the next step
                // destroys it.
                if (g->FSelectedID.isValid() && !g->FSelectedID.isNull() && g->FSelectedID.toInt() == kod)
                    g->ValidateSelectionChange();
                // The returned owner is dropped at once, which destroys the item, so it must not
                // be used after this point.
                Take(it);
            }
        }
    }
    // The stamp is the server's time because it is later compared with x_mod_date; the clock of
    // this computer could differ. The separate query is the fallback when no time row came.
    FUtolsoFrissites = idoVolt ? most : TTervixIntervalGrid::SzerverIdo();
    // Moved or removed items get new neighbours, so the paper marks are worked out again, even
    // when the result for Item is false. This also raises OnDataChanged.
    if (volt)
        g->PapirValtozasVizsgalat();
    return eredmeny;
}

// --- Column list ------------------------------------------------------------------

TTervixIntervalColumnList::~TTervixIntervalColumnList() { Clear(); }

TTervixIntervalColumn* TTervixIntervalColumnList::AddItem()
{
    FItems.push_back(std::make_unique<TTervixIntervalColumn>(this));
    return FItems.back().get();
}

// An index out of range is ignored. Erasing the column destroys its items too, so pointers to them
// end here, and the columns behind it move down by one.
void TTervixIntervalColumnList::Delete(int i)
{
    if (i >= 0 && i < Count())
        FItems.erase(FItems.begin() + i);
}

void TTervixIntervalColumnList::Clear()
{
    while (!FItems.empty())
        FItems.pop_back();
}

// If two columns show the same machine, the first is found. The -1 for an unknown machine can be
// passed on to GetDataCols, which turns it into nullptr.
int TTervixIntervalColumnList::GetColIDByGepkod(int Gepkod) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)]->MachineID() == Gepkod)
            return i;
    return -1;
}

int TTervixIntervalColumnList::IndexOf(const TTervixIntervalColumn* Col) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[size_t(i)].get() == Col)
            return i;
    return -1;
}

// --- Grid: data model -------------------------------------------------------------

const char* TTervixIntervalGrid::DragMimeType = "application/x-tervix-intervalgrid";

TTervixIntervalGrid::TTervixIntervalGrid(QWidget* AOwner)
    : QWidget(AOwner), FDataCols(std::make_unique<TTervixIntervalColumnList>(this))
{
    // Qt then does not clear the background before painting, so the paint code has to cover the
    // whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Mouse moves arrive even when no button is pressed.
    setMouseTracking(true);
    FStartDate = Date();
    FDataCols->AddItem();
    FInnerDragRecord.Kod = -1;
    FOuterDragRecord.Kod = -1;
    NowProc = [] { return Now(); };
    ModifiersProc = [] { return QGuiApplication::queryKeyboardModifiers(); };
    FShowTimer = new QTimer(this);
    // Repaints every 30 seconds, so that what is drawn from the current time moves on without user
    // action.
    FShowTimer->setInterval(30000);
    connect(FShowTimer, &QTimer::timeout, this, [this] { RepaintIfEnabled(); });
    FShowTimer->start();
    FDragTimer = new QTimer(this);
    FDragTimer->setInterval(10);
    // Pressing or releasing a modifier key during a drag brings no mouse move, so the keys are
    // polled. Ctrl is tested first: Ctrl together with Shift gives the cross cursor. This timer is
    // not started here.
    connect(FDragTimer, &QTimer::timeout, this, [this] {
        bool b = false, k = false;
        if (!GetDragKind(b, k))
            return;
        const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
        const Qt::CursorShape c = (m & Qt::ControlModifier) ? Qt::CrossCursor
                                  : (m & (Qt::AltModifier | Qt::ShiftModifier)) ? Qt::DragMoveCursor
                                                                                : Qt::DragCopyCursor;
        // The cursor is set just when its shape differs, since the timer fires every 10
        // milliseconds.
        if (cursor().shape() != c)
            setCursor(c);
    });
    FRadiusTimer = new QTimer(this);
    FRadiusTimer->setInterval(100);
    connect(FRadiusTimer, &QTimer::timeout, this, [this] { OnRadiusTimer(); });
}

TTervixIntervalGrid::~TTervixIntervalGrid() = default;

int TTervixIntervalGrid::DataColumnCount() const { return FDataCols->Count(); }

// There is at least one column after this call, even for 0 or a negative value. Surplus columns
// are removed from the end together with their items; new ones stay without a machine until they
// are set up.
void TTervixIntervalGrid::SetDataColumnCount(int Value)
{
    Value = std::max(1, Value);
    while (FDataCols->Count() < Value)
        FDataCols->AddItem();
    while (FDataCols->Count() > Value)
        FDataCols->Delete(FDataCols->Count() - 1);
    RepaintIfEnabled();
}

// Returns nullptr for an index out of range, including the -1 of a failed machine lookup, which
// GetColByGepkod relies on.
TTervixIntervalColumn* TTervixIntervalGrid::GetDataCols(int i) const
{
    return i >= 0 && i < FDataCols->Count() ? FDataCols->GetItems(i) : nullptr;
}

TTervixIntervalColumn* TTervixIntervalGrid::GetColByGepkod(int Gepkod) const
{
    return GetDataCols(FDataCols->GetColIDByGepkod(Gepkod));
}

int TTervixIntervalGrid::GetColIDByGepkod(int Gepkod) const { return FDataCols->GetColIDByGepkod(Gepkod); }

void TTervixIntervalGrid::SetFixedRowHeight(int Value)
{
    FFixedRowHeight = Value;
    RepaintIfEnabled();
}

TTervixIntervalItem* TTervixIntervalGrid::FindItemByID(int Kod) const
{
    for (int i = 0; i < FDataCols->Count(); ++i)
        if (TTervixIntervalItem* it = FDataCols->GetItems(i)->FindItemByID(Kod))
            return it;
    return nullptr;
}

// Shows the message itself when the item is missing, but still returns nullptr, so the caller has
// to test the result without adding a message of its own.
TTervixIntervalItem* TTervixIntervalGrid::FindItemByID2(bool AzAktualis, int Kod) const
{
    TTervixIntervalItem* it = FindItemByID(Kod);
    if (!it)
        HibaUzenet_AzElemNemTalalhato(AzAktualis);
    return it;
}

TTervixIntervalItem* TTervixIntervalGrid::IsItemHere(int Gepkod, TDateTime Ido) const
{
    const TTervixIntervalColumn* c = GetColByGepkod(Gepkod);
    return c ? c->IsItemHere(Ido) : nullptr;
}

TTervixIntervalItem* TTervixIntervalGrid::FindPriorItem(int KivettKod, int Gepkod, TDateTime Ido)
{
    // Resetting the code makes LastItem return nullptr from here on, also when no prior item is
    // found. This side effect is why the method is not const, unlike FindNextItem.
    FLastItemCode = 0;
    const TTervixIntervalColumn* c = GetColByGepkod(Gepkod);
    return c ? c->FindPriorItem(KivettKod, Ido, false) : nullptr;
}

TTervixIntervalItem* TTervixIntervalGrid::FindPriorItemInDay(int KivettKod, int Gepkod, TDateTime Ido)
{
    FLastItemCode = 0;
    const TTervixIntervalColumn* c = GetColByGepkod(Gepkod);
    return c ? c->FindPriorItem(KivettKod, Ido, true) : nullptr;
}

TTervixIntervalItem* TTervixIntervalGrid::FindNextItem(int KivettKod, int Gepkod, TDateTime Ido) const
{
    const TTervixIntervalColumn* c = GetColByGepkod(Gepkod);
    return c ? c->FindNextItem(KivettKod, Ido) : nullptr;
}

// Gepek counts only when GepSzures is set; an empty list with the filter on gives no items. The
// columns are collected unsorted and the joined list is sorted once, since sorted columns put one
// after another would not be in time order.
void TTervixIntervalGrid::GetItemsByInterval(QList<TTervixIntervalItem*>& List, bool GepSzures, bool Rendezett,
                                             const QList<int>& Gepek, TDateTime Tol, TDateTime Ig) const
{
    List.clear();
    List.reserve(4096);
    QList<TTervixIntervalItem*> l;
    for (int i = 0; i < FDataCols->Count(); ++i) {
        const TTervixIntervalColumn* c = FDataCols->GetItems(i);
        if (GepSzures && !Gepek.contains(c->MachineID()))
            continue;
        c->GetItemsByInterval(l, false, Tol, Ig);
        List << l;
    }
    if (Rendezett)
        std::stable_sort(List.begin(), List.end(), [](const TTervixIntervalItem* a, const TTervixIntervalItem* b) {
            return KezdetSzerintHasonlit(a->Data(), b->Data()) < 0;
        });
}

// The code is remembered and not the pointer, so after a reload the new item of that code is found
// and a removed one gives nullptr. Code 0 stands for none.
TTervixIntervalItem* TTervixIntervalGrid::LastItem() const
{
    return FLastItemCode ? FindItemByID(FLastItemCode) : nullptr;
}

// The counter is negative while updates are suspended, so suspensions can be nested: from -2 the
// first call leads to -1 without a repaint, the second to 0 with one. A surplus call does not push
// the counter above 0.
void TTervixIntervalGrid::EnableUpdate()
{
    if (FDisableUpdateCount < 0)
        ++FDisableUpdateCount;
    if (FDisableUpdateCount >= 0)
        update();
}

// A request made during a suspension is not lost, because EnableUpdate repaints when the last
// suspension ends.
void TTervixIntervalGrid::RepaintIfEnabled()
{
    if (FDisableUpdateCount >= 0)
        update();
}

void TTervixIntervalGrid::SetShowNow(bool v)
{
    if (v != FShowNow) {
        FShowNow = v;
        RepaintIfEnabled();
    }
}

void TTervixIntervalGrid::SetFiltered(bool v)
{
    if (v != FFiltered) {
        FFiltered = v;
        RepaintIfEnabled();
    }
}

// The value is stored even while the filter is off and then takes effect when it is switched on; a
// repaint is needed now only if the filter is active. The partner filter works in the same way.
void TTervixIntervalGrid::SetFilterValue(int v)
{
    FFilterValue = v;
    if (FFiltered)
        RepaintIfEnabled();
}

void TTervixIntervalGrid::SetFilteredPartner(bool v)
{
    if (v != FFilteredPartner) {
        FFilteredPartner = v;
        RepaintIfEnabled();
    }
}

void TTervixIntervalGrid::SetFilterPartnerValue(int v)
{
    FFilterPartnerValue = v;
    if (FFilteredPartner)
        RepaintIfEnabled();
}

void TTervixIntervalGrid::SetMutassa_A_Papirvaltozast(bool v)
{
    FMutassa_A_Papirvaltozast = v;
    RepaintIfEnabled();
}

void TTervixIntervalGrid::SetShowSzallitasCheck(bool v)
{
    FShowSzallitasCheck = v;
    RepaintIfEnabled();
}

void TTervixIntervalGrid::SetDrawCircleRadius(int v)
{
    FDrawCircleRadius = qBound(0, v, 100);
    RepaintIfEnabled();
}

void TTervixIntervalGrid::SetCircleAnimation(bool v)
{
    FCircleAnimation = v;
    if (v)
        FRadiusTimer->start();
    else
        FRadiusTimer->stop();
}

// The timer is stopped during the step and started again at the end, so the pause counts from the
// finished step and slow steps cannot pile up.
void TTervixIntervalGrid::OnRadiusTimer()
{
    FRadiusTimer->stop();
    if (FCircleAnimation) {
        if (FRadiusDir == 0)
            FRadiusDir = 10;
        // Beyond a limit the direction turns, while SetDrawCircleRadius clamps the value. From 100
        // the step to 110 sets the direction to -10 and leaves the radius at 100 for one more
        // tick; then come 90, 80 and so on, and the same happens at 0.
        const int s = FDrawCircleRadius + FRadiusDir;
        if (s > 100)
            FRadiusDir = -10;
        else if (s < 0)
            FRadiusDir = 10;
        SetDrawCircleRadius(s);
        FRadiusTimer->start();
    }
}

// --- Loading ----------------------------------------------------------------------

TDateTime TTervixIntervalGrid::SzerverIdo()
{
    // clock_timestamp gives the real time of the call, while now() would stand still at the start
    // of a transaction. The time travels as text with milliseconds and is parsed here.
    return SqlIdoOlvas(Kapcsolat()->QueryValue(QStringLiteral("select to_char(clock_timestamp(), "
                                                             "'YYYY-MM-DD HH24:MI:SS.MS')")).toString());
}

// The argument is not used; the call just opens the way for LoadGrid, which returns at once until
// then.
void TTervixIntervalGrid::InitDB(const QString&) { FInitialized = true; }

// The window reaches one day beyond the shown days on both sides. For a start on the 10th and 7
// days, Tol is midnight at the start of the 9th and Ig midnight at the start of the 18th. DateOf
// removes a time of day from the start date.
void TTervixIntervalGrid::MiAzIdoszak(TDateTime& Tol, TDateTime& Ig) const
{
    Tol = DateOf(FStartDate) - 1;
    Ig = DateOf(FStartDate) + Days() + 1;
}

void TTervixIntervalGrid::SetupColumn(int Index, int Gepkod)
{
    TTervixIntervalColumn* c = GetDataCols(Index);
    // A column that already shows this machine and has a name is left alone, with its items and
    // shifts. A machine missing from program gets an empty name, so it is looked up again at the
    // next call.
    if (!c || (c->MachineID() == Gepkod && !c->MachineName().isEmpty()))
        return;
    const QStringList sor = [&] {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral(
            "select nev, info from program where kod=:kod")));
        q->ParamByName(QStringLiteral("kod"))->SetAsInteger(Gepkod);
        q->Open();
        QStringList r;
        if (!q->Eof())
            r << q->Fields()[0]->AsString() << q->Fields()[1]->AsString();
        return r;
    }();
    // The items belong to the former machine and must go before the column gets its new code.
    c->Clear();
    c->SetMachineID(Gepkod);
    c->SetMachineName(sor.value(0));
    c->SetInfo(sor.value(1));
    c->SetKateg(0);
    std::unique_ptr<TTervixQuery> m(CreateTervixQuery(nullptr, QStringLiteral(
        "select szam, kezd, tart, hetkoznap, szombat, vasarnap from muszak where gep=:gep order by szam")));
    m->ParamByName(QStringLiteral("gep"))->SetAsInteger(Gepkod);
    m->Open();
    int n = 0;
    while (!m->Eof()) {
        // The column has three shift slots, numbered from 1, and the rows come in the order of
        // szam, so the first three are taken. Further rows are counted but not stored.
        if (n < 3) {
            TMuszak s;
            s.szam = m->FBN(QStringLiteral("szam"))->AsInteger();
            s.kezd = TimeOf(m->FBN(QStringLiteral("kezd"))->AsDateTime());
            s.tart = TimeOf(m->FBN(QStringLiteral("tart"))->AsDateTime());
            s.hetkoznap = m->FBN(QStringLiteral("hetkoznap"))->AsBoolean();
            s.szombat = m->FBN(QStringLiteral("szombat"))->AsBoolean();
            s.vasarnap = m->FBN(QStringLiteral("vasarnap"))->AsBoolean();
            c->SetMuszak(n + 1, s);
        }
        ++n;
        m->Next();
    }
    // Slots without a row are emptied, otherwise shifts of the machine shown before would remain
    // in them.
    for (int i = n; i < 3; ++i)
        c->SetMuszak(i + 1, TMuszak());
    c->SetMuszakSzam(std::min(n, 3));
}

// Works in two ways: with codes in Ujratoltendo the present columns stay and Gepek is ignored;
// with an empty list the columns are set up anew from Gepek.
void TTervixIntervalGrid::SetupAndLoadColumns(const QStringList& Gepek, const QStringList& Ujratoltendo, int)
{
    Naploz(L("Adatoszlopok betöltésének kezdete."));
    DisableUpdate();
    // The guard resumes updates when the method is left, also by an exception; otherwise the grid
    // would stay frozen.
    const TRestoreGuard vissza([this] { EnableUpdate(); });
    if (!Ujratoltendo.isEmpty()) {
        for (int i = 0; i < DataColumnCount(); ++i)
            if (Ujratoltendo.contains(QString::number(GetDataCols(i)->MachineID())))
                GetDataCols(i)->Clear();
    } else {
        SetDataColumnCount(int(Gepek.size()));
        for (int i = 0; i < Gepek.size(); ++i)
            SetupColumn(i, StrToInt(Gepek[i]));
    }
    // Has to follow the column setup, because the query asks for the machine codes of the columns.
    LoadGrid();
    Naploz(L("Megváltoztak az oszlopok esemény."));
    if (OnColumnsChanged)
        OnColumnsChanged(this);
    Naploz(L("Papír változás."));
    PapirValtozasVizsgalat();
    Naploz(L("Hibalista."));
    // LoadGrid does not rebuild the error list, so it is done here, once the items are in place.
    Hibalista_Frissitese();
    Naploz(L("Adatoszlopok betöltésének vége."));
}

QString TTervixIntervalGrid::BuildItemsSQL() const
{
    // The list starts with -1 so that it is never empty, since "in ()" is a syntax error in
    // PostgreSQL. Machine codes are integers, so they can be put into the text directly.
    QString gepek = QStringLiteral("-1");
    for (int i = 0; i < DataColumnCount(); ++i)
        gepek += QLatin1Char(',') + QString::number(GetDataCols(i)->MachineID());
    QStringList blokk{
        L("select t.*,"),
        L("taska.problema taska_problema, taska.terv taska_terv, taska.partner taska_partner, taska.anyagle,"),
        L("taska.imphatarido, taska.storno, taska.szam as taska_kod, "),
        L("Coalesce(taskatodo.allapot, -1) as taska_engedelyallapot, "),
        L("Coalesce(anyagletodo.allapot, -1) as anyagleallapot, "),
        L("Coalesce(imprimalastodo.allapot, -1) as imprimalasallapot, "),
        L("cast(taska.szallitas as date) taska_szallitas, taska.szallido, taska.cim taska_cim, "),
        L("tag.kod as tag_kod, tag.lallapot tag_lallapot, tag.pallapot tag_pallapot, "),
        L("tag.szin1, tag.szin2, tag.felulet, tag.cszin, tag.papirnev, tag.papirsuly, tag.vagottx, tag.vagotty")};
    // These columns are asked for in one profile alone. Rekord_Kitoltes later recognises the
    // profile by whether the field szin12 was found.
    if (TNyomdaProfil::Aktualis().Csalad1())
        blokk << L(", tag.szin12, tag.szin22, tag.cszin2");
    // The left joins keep items that have no job bag or part, or whose job bag or part no longer
    // exists; their joined fields are null and Rekord_Kitoltes draws its conclusions from that.
    blokk << L("from termel t ") << L("left join taskatodo on taskatodo.taska=t.taska and taskatodo.tipus=8")
          << L("left join taskatodo anyagletodo on anyagletodo.taska=t.taska and anyagletodo.tipus=1")
          << L("left join taskatodo imprimalastodo on imprimalastodo.taska=t.taska and imprimalastodo.tipus=7")
          << L("left join taska on (taska.szam = t.taska)") << L("left join tag on (tag.kod = t.tag)")
          << L("where t.x_aktiv and t.gep in (") + gepek + L(")");
    // The first half finds items that start or end inside the window, the second those running at
    // its start. An item from the 8th to the 20th has neither end in a window from the 9th to the
    // 18th and comes from the second half. Union, unlike union all, returns an item found by both
    // halves once, and the order by applies to the joined result.
    QStringList s = blokk;
    s << L("and (t.idopont between :tol and :ig or t.vege between :tol and :ig)") << L("union");
    s << blokk;
    s << L("and (:tol between t.idopont and t.vege)") << L("order by idopont");
    return s.join(QLatin1Char('\n'));
}

// The fields are looked up once before the loop and not by name for each row. LoadGrid fills the
// struct by position, so the order here must match the order there exactly. The pointers belong to
// the query's dataset and must not outlive it.
struct TMezok {
    TField *kod, *taska, *tag, *idopont, *hossz, *fix, *info, *hints, *szin, *gepindul, *status, *gep, *ok, *hatarido,
        *dolgozo, *terv, *problema, *szallitas, *szallido, *cim, *partner, *pallapot, *lallapot, *engedely, *anyagle,
        *anyagleall, *imphatarido, *impall, *fordulat, *tagkod, *storno, *taskakod, *papirx, *papiry, *szin1, *szin2,
        *szin12, *szin22, *cszin, *cszin2, *felulet;
};

void TTervixIntervalGrid::Rekord_Kitoltes(TDataSet* q, TTervixIntervalDataRecord& r, const TMezok& m) const
{
    Q_UNUSED(q);
    // Starts from an empty record, so nothing of a former row is left in fields that are set under
    // a condition.
    r = TTervixIntervalDataRecord();
    r.Kod = m.kod->AsInteger();
    r.Taska_Kod = m.taska->AsInteger();
    r.Tag_Kod = m.tag->AsInteger();
    r.Kezdete = m.idopont->AsDateTime();
    // The stored length is kept beside the usable one: -10 gives Hibas_A_Hossza with a Hossza_Perc
    // of 0, so the time arithmetic never sees a negative length, while log and error list can
    // still tell that the row was wrong.
    r.Eredeti_Hossza_Perc = m.hossz->AsInteger();
    r.Hibas_A_Hossza = r.Eredeti_Hossza_Perc < 1;
    r.Hossza_Perc = std::max(0, r.Eredeti_Hossza_Perc);
    if (r.Hibas_A_Hossza)
        NaplozHiba(L("Az elem hossza hibás. Kód: ") + QString::number(r.Kod) + L(" Hossz: ") +
                   QString::number(r.Eredeti_Hossza_Perc));
    r.FixElem = m.fix->AsBoolean();
    r.Text = m.info->AsString();
    r.Hints = m.hints->AsString();
    r.Color = TColor(RoundEven(m.szin->AsFloat()));
    r.Gepindul = m.gepindul->AsBoolean();
    r.Status = m.status->AsInteger();
    r.Gep_Kod = m.gep->AsInteger();
    r.Ok = m.ok->AsBoolean();
    r.Hatarido = m.hatarido->AsString();
    r.Dolgozo = m.dolgozo->AsInteger();
    r.Terv = m.terv->AsBoolean();
    r.Problema = m.problema->AsBoolean();
    // 0 stands for no delivery date, and the text stays empty then.
    r.TaskaHatarido = m.szallitas->IsNull() ? 0 : m.szallitas->AsDateTime();
    if (!m.szallitas->IsNull())
        // the delivery time is a timestamp column here: its time of day
        r.TaskaHataridoSzoveg = FormatDateTime(L("mm.dd ddd"), r.TaskaHatarido) + L(" ") +
                                (m.szallido->IsNull() ? QString() : FormatDateTime(L("hh:nn"), m.szallido->AsDateTime()));
    r.TaskaCim = m.cim->AsString();
    r.Partner = m.partner->AsInteger();
    r.AnyagOK = m.pallapot->AsInteger();
    r.LemezOK = m.lallapot->AsInteger();
    r.Engedely = m.engedely->AsInteger();
    // FindField gives nullptr for a column the query did not ask for. The three fields of the
    // second side are touched behind this flag and nowhere else.
    const bool csalad1 = m.szin12 != nullptr;
    // An open to-do is shown as the first letter of its state, a full stop and its time, if it has
    // one; any other state is shown by its full name without a time.
    auto todo = [](int all, TField* ido, const QString& fmt) {
        if (TodoLezaras::TodoNyitott(all))
            return TodoLezaras::TodoAllapotNev(all).left(1) + L(". ") +
                   (ido->IsNull() ? QString() : FormatDateTime(fmt, ido->AsDateTime()));
        return TodoLezaras::TodoAllapotNev(all);
    };
    r.Anyagleadas = todo(m.anyagleall->AsInteger(), m.anyagle, csalad1 ? L("mm.dd ddd hh:nn") : L("mm.dd ddd"));
    r.Imprimalas = todo(m.impall->AsInteger(), m.imphatarido, L("mm.dd ddd hh:nn"));
    r.fordulat = m.fordulat->AsInteger();
    // The item names a part, but the left join found none: the joined code is null, reads as 0 and
    // so differs. Codes below 1 mean that no part is given, which is no deletion.
    r.TagTorolve = r.Tag_Kod >= 1 && m.tagkod->AsInteger() != r.Tag_Kod;
    // The same test for the job bag, which also counts as deleted when its storno flag is set.
    r.ToroltTaska = m.storno->AsBoolean() || (r.Taska_Kod >= 1 && m.taskakod->AsInteger() != r.Taska_Kod);
    r.PapirX = m.papirx->AsInteger();
    r.PapirY = m.papiry->AsInteger();
    if (csalad1) {
        // The colour counts of the two sides: 4 and 0 with 1 and 1 give "4+0/1+1". If the second
        // side has no colours, the part from the slash on is left out.
        QString h = m.szin1->AsString() + L("+") + m.szin2->AsString();
        if (m.szin12->AsInteger() + m.szin22->AsInteger() > 0)
            h += L("/") + m.szin12->AsString() + L("+") + m.szin22->AsString();
        if (!m.cszin->AsString().isEmpty())
            h += L(" Szín: ") + m.cszin->AsString();
        if (!m.cszin2->AsString().isEmpty())
            h += L(" /") + m.cszin2->AsString();
        if (!m.felulet->AsString().isEmpty())
            h += L(" Felület: ") + m.felulet->AsString();
        r.FeluletSzinHint = h.trimmed();
    }
    // The hook runs last, so it sees the filled record and can override its values. ProblemaHint
    // is not ready yet, as LoadGrid makes it afterwards.
    if (CustomDataRecFillupProc)
        CustomDataRecFillupProc(r);
}

// Reads the problems from FProblemak, so LoadGrid has to fill that list before it makes the items.
// The texts are joined with a carriage return, and the trim removes the one left at the front when
// there was no earlier text.
void TTervixIntervalGrid::ProblemaHintKeszites(TTervixIntervalDataRecord& r) const
{
    QString h;
    if (r.Problema)
        for (const auto& p : FProblemak)
            if (p.first == r.Taska_Kod)
                h = (h + L("\r") + p.second).trimmed();
    // Both notices are put in front of the text so far, so a cancelled job bag comes first, then a
    // deleted part, then the problems.
    if (r.TagTorolve)
        h = (L("A tagot a táskából törölték!\r") + h).trimmed();
    if (r.ToroltTaska)
        h = (L("Visszamondott/törölt táska!\r") + h).trimmed();
    r.ProblemaHint = h;
}

void TTervixIntervalGrid::LoadGrid()
{
    if (!FInitialized)
        return;
    // All items are destroyed here, so pointers to items kept from before the load are no longer
    // valid.
    for (int i = 0; i < DataColumnCount(); ++i)
        GetDataCols(i)->Clear();
    TDateTime tol = 0, ig = 0;
    MiAzIdoszak(tol, ig);
    DisableUpdate();
    const TRestoreGuard vissza([this] { EnableUpdate(); });
    // The stamp is taken before the rows are read, so that nothing written
    // while they are read falls before the next refresh's window.
    const TDateTime most = SzerverIdo();
    Naploz(L("Problémák betöltése."));
    {
        std::unique_ptr<TTervixQuery> p(CreateTervixQuery(nullptr, QStringLiteral(
            "select problema.taska, problema.cim, problema.memo from problema where problema.ok=false and taska in "
            "(select taska from termel where termel.x_aktiv=true and idopont between :tol and :ig and taska>0) "
            "order by taska")));
        p->ParamByName(QStringLiteral("tol"))->SetAsDateTime(tol);
        p->ParamByName(QStringLiteral("ig"))->SetAsDateTime(ig + 1);
        p->Open();
        Naploz(L("A problémák bemásolása helyi memóriatáblába."));
        // The open problems are read once into memory, so that the hint of each item needs no
        // query of its own.
        FProblemak.clear();
        while (!p->Eof()) {
            FProblemak << qMakePair(p->Fields()[0]->AsInteger(),
                                    p->Fields()[1]->AsString() + L(": ") + p->Fields()[2]->AsString());
            p->Next();
        }
        p->Close();
        Naploz(L(" - kész."));
    }
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, BuildItemsSQL()));
    q->ParamByName(QStringLiteral("tol"))->SetAsDateTime(tol);
    q->ParamByName(QStringLiteral("ig"))->SetAsDateTime(ig + 1);
    q->Open();
    auto f = [&](const char* n) { return q->FindField(QString::fromLatin1(n)); };
    TMezok m{f("kod"), f("taska"), f("tag"), f("idopont"), f("hossza_perc"), f("fixelem"), f("taska_info"),
             f("hints"), f("szin"), f("gepindul"), f("nyomastipus"), f("gep"), f("ok"), f("hatarido"),
             f("ter_ember"), f("taska_terv"), f("taska_problema"), f("taska_szallitas"), f("szallido"),
             f("taska_cim"), f("taska_partner"), f("tag_pallapot"), f("tag_lallapot"), f("taska_engedelyallapot"),
             f("anyagle"), f("anyagleallapot"), f("imphatarido"), f("imprimalasallapot"), f("fordulat"),
             f("tag_kod"), f("storno"), f("taska_kod"), f("papirx"), f("papiry"), f("szin1"), f("szin2"),
             f("szin12"), f("szin22"), f("cszin"), f("cszin2"), f("felulet")};
    // The column is looked up again just when the machine changes from one row to the next. The
    // start value differs from the -1 in the query's machine list, so that the first row is looked
    // up as well.
    int utolsoGep = -2;
    TTervixIntervalColumn* oszlop = nullptr;
    while (!q->Eof()) {
        auto it = std::make_unique<TTervixIntervalItem>(this);
        TTervixIntervalDataRecord r;
        Rekord_Kitoltes(q.get(), r, m);
        ProblemaHintKeszites(r);
        if (r.Gep_Kod != utolsoGep) {
            utolsoGep = r.Gep_Kod;
            oszlop = GetColByGepkod(r.Gep_Kod);
        }
        // A row without a matching column is skipped, and its item is destroyed at the end of the
        // round.
        if (oszlop) {
            it->SetData(r);
            oszlop->Add(std::move(it));
        }
        q->Next();
    }
    q->Close();
    PapirValtozasVizsgalat();
    // All columns get the same stamp, which is where their next TetelEllenorzes begins to look for
    // changes.
    for (int i = 0; i < DataColumnCount(); ++i)
        GetDataCols(i)->SetUtolsoFrissites(most);
    // Comes last, because the selected item may be missing from the newly loaded ones.
    ValidateSelectionChange();
}

// Marks the items whose paper size differs from that of the item before them on the same machine,
// in order of start. The first item of a column is never marked. It has to run again whenever
// items are moved, added or removed.
void TTervixIntervalGrid::PapirValtozasVizsgalat()
{
    DisableUpdate();
    {
        // The inner block ends the suspension before OnDataChanged is raised, so the handler does
        // not run inside this method's own suspension.
        const TRestoreGuard vissza([this] { EnableUpdate(); });
        QList<TTervixIntervalItem*> l;
        for (int c = 0; c < DataColumnCount(); ++c) {
            GetDataCols(c)->GetItems(l, true);
            for (qsizetype i = 0; i < l.size(); ++i)
                l[i]->SetPapirValtozas(i > 0 && (l[i]->Data().PapirX != l[i - 1]->Data().PapirX ||
                                                 l[i]->Data().PapirY != l[i - 1]->Data().PapirY));
        }
    }
    if (OnDataChanged)
        OnDataChanged(this);
}

// Rebuilds the list from the items in memory. The inner loop starts behind the outer one, so a
// colliding pair is reported once. Collisions are looked for within a column alone, and items that
// follow each other directly do not count, because ends stop a millisecond early.
void TTervixIntervalGrid::Hibalista_Frissitese()
{
    FHibaLista.clear();
    for (int c = 0; c < DataColumnCount(); ++c) {
        const TTervixIntervalColumn* col = GetDataCols(c);
        // every pair is compared: the ends are worked out once
        std::vector<TDateTime> vegek(size_t(col->Count()));
        for (int i = 0; i < col->Count(); ++i)
            vegek[size_t(i)] = col->Item(i)->VegetEr();
        for (int i = 0; i < col->Count(); ++i) {
            const TTervixIntervalItem* a = col->Item(i);
            if (a->Data().Hibas_A_Hossza)
                FHibaLista << Elem_Leiras(a->Data(), col->MachineName()) + L(": hossza kisebb, mint ") + L("15") +
                                  L(" perc!");
            for (int j = i + 1; j < col->Count(); ++j) {
                const TTervixIntervalItem* b = col->Item(j);
                if (Atfedes(a->Data().Kezdete, vegek[size_t(i)], b->Data().Kezdete, vegek[size_t(j)]))
                    FHibaLista << Elem_Leiras(a->Data(), col->MachineName()) + L(": ütközik ezzel ") +
                                      Elem_Leiras(b->Data(), col->MachineName());
            }
        }
    }
}

void TTervixIntervalGrid::RefreshKateg()
{
    Naploz(L("Kategória frissítése kezdete."));
    QHash<int, int> kateg;
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L(
            "select max(tetel.kezd), program.kod, mmuvelet.kateg from program\n"
            "inner join mgep on mgep.program=program.kod\n"
            "inner join tetel on tetel.gep=mgep.kod and tetel.aktiv=true\n"
            "inner join munkalap on (munkalap.szam = tetel.szam and munkalap.aktiv = True)\n"
            "inner join mmuvelet on mmuvelet.kod=tetel.muvelet and mmuvelet.kateg<>6\n"
            "group by program.kod, mmuvelet.kateg")));
        q->Open();
        while (!q->Eof()) {
            if (!kateg.contains(q->Fields()[1]->AsInteger()))
                kateg.insert(q->Fields()[1]->AsInteger(), q->Fields()[2]->AsInteger());
            q->Next();
        }
    }
    QHash<int, int> tmk;
    bool tmkNyitva = false;
    // A failure of this query is accepted: the whole category is then treated as not available and
    // the columns get -1, while the categories read before are still used.
    try {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L(
            "select max(TMK_lap.tipus) as tipus, program.kod from program\n"
            "inner join mgep on mgep.program=program.kod\n"
            "inner join TMK_lap on TMK_lap.gep=mgep.kod and TMK_lap.allapot<30\n"
            "group by program.kod")));
        q->Open();
        tmkNyitva = true;
        while (!q->Eof()) {
            tmk.insert(q->Fields()[1]->AsInteger(), q->Fields()[0]->AsInteger());
            q->Next();
        }
    } catch (const Exception&) {
        tmkNyitva = false;
    }
    for (int c = 0; c < DataColumnCount(); ++c) {
        TTervixIntervalColumn* col = GetDataCols(c);
        // A machine without a row gets 0 here, but -1 for the TMK category, so there 0 can be told
        // apart from no value.
        col->SetKateg(kateg.value(col->MachineID(), 0));
        col->SetTMKKateg(tmkNyitva ? tmk.value(col->MachineID(), -1) : -1);
    }
    RepaintIfEnabled();
    Naploz(L("Kategória frissítése vége."));
}

// The selection is checked before the event, so a handler already finds it in order after the
// column's items are gone.
void TTervixIntervalGrid::DeleteColumn(int Index)
{
    FDataCols->Delete(Index);
    ValidateSelectionChange();
    if (OnColumnsChanged)
        OnColumnsChanged(this);
}

// Fel exchanges the column with the one of the next higher index, otherwise with the one below. At
// either edge nothing happens and no event is raised.
void TTervixIntervalGrid::SwapColumn(int Index, bool Fel)
{
    const int masik = Fel ? Index + 1 : Index - 1;
    if (Index < 0 || Index >= DataColumnCount() || masik < 0 || masik >= DataColumnCount())
        return;
    FDataCols->Swap(Index, masik);
    if (OnColumnsChanged)
        OnColumnsChanged(this);
    RepaintIfEnabled();
}

// Removes the columns themselves, not just their items, so GetDataCols returns nullptr until
// columns are added again. The error list is rebuilt from no columns and so becomes empty.
void TTervixIntervalGrid::Clear()
{
    FDataCols->Clear();
    FLastItemCode = 0;
    Hibalista_Frissitese();
    RepaintIfEnabled();
}

void TTervixIntervalGrid::ReloadWithUpdatesSuspended()
{
    DisableUpdate();
    const TRestoreGuard vissza([this] { EnableUpdate(); });
    LoadGrid();
}

void TTervixIntervalGrid::SetStartDate(TDateTime Value)
{
    Naploz(L("Nap beállítása erre: ") + DT(Value, "yyyy.MM.dd"));
    if (Value != FStartDate) {
        const TDateTime regi = FStartDate;
        DisableUpdate();
        const TRestoreGuard vissza([this] { EnableUpdate(); });
        // Must be set before LoadGrid, which takes its window from it. OnDateChanged follows the
        // load, so its handler sees the items of the new day, while repaints are still suspended.
        FStartDate = Value;
        LoadGrid();
        Naploz(L("Nap változás esemény kezdete."));
        if (OnDateChanged)
            OnDateChanged(this, regi, Value);
        Naploz(L("Nap változás esemény vége."));
    }
    Naploz(L("Nap beállítás vége."));
}

void TTervixIntervalGrid::SetDays(int Value)
{
    if (Value < 1 || Value == Days())
        return;
    // The row count is one more than the number of days and has to be set before the reload,
    // because the loaded window depends on the days.
    FRowCount = Value + 1;
    ReloadWithUpdatesSuspended();
}

// Machines are written as code=name, the form AssignColumnsFromList reads back, so the names need
// no query when the view is restored.
void TTervixIntervalGrid::SaveView(TDateTime& Kezdet, int& Napok, QStringList& Gepek) const
{
    Kezdet = FStartDate;
    Napok = Days();
    Gepek.clear();
    for (int i = 0; i < DataColumnCount(); ++i)
        Gepek << QString::number(GetDataCols(i)->MachineID()) + L("=") + GetDataCols(i)->MachineName();
}

void TTervixIntervalGrid::AssignColumnsFromList(const QStringList& Gepek)
{
    SetDataColumnCount(int(Gepek.size()));
    for (int i = 0; i < Gepek.size(); ++i) {
        const int kod = StrToInt(Gepek[i].section(QLatin1Char('='), 0, 0));
        QString nev;
        // The name comes from the first entry with this code, so a machine listed twice gets the
        // same name in both columns. Everything after the first equals sign is the name: "12=A=B"
        // gives code 12 and name "A=B".
        for (const QString& s : Gepek)
            if (StrToInt(s.section(QLatin1Char('='), 0, 0)) == kod) {
                nev = s.section(QLatin1Char('='), 1);
                break;
            }
        GetDataCols(i)->Clear();
        GetDataCols(i)->SetMachineID(kod);
        GetDataCols(i)->SetMachineName(nev);
    }
}

void TTervixIntervalGrid::LoadView(int Napok, const QStringList& Gepek, TDateTime Kezdet)
{
    if (Gepek.isEmpty())
        return;
    // Date, days and columns are set together and loaded once; SetStartDate and SetDays would each
    // load on their own. A Napok below 1 keeps the present number of days.
    if (Kezdet != FStartDate || (Napok >= 1 && Napok != Days())) {
        const TDateTime regi = FStartDate;
        DisableUpdate();
        const TRestoreGuard vissza([this] { EnableUpdate(); });
        FStartDate = Kezdet;
        if (Napok >= 1)
            FRowCount = Napok + 1;
        AssignColumnsFromList(Gepek);
        LoadGrid();
        // Raised after the load and only for a new date, as in SetStartDate; a change of the days
        // alone does not raise it.
        if (regi != Kezdet && OnDateChanged)
            OnDateChanged(this, regi, Kezdet);
    }
}

void TTervixIntervalGrid::SaveViewToHere() { SaveView(FViewSavedStartDate, FViewSavedDays, FViewSavedMachines); }

void TTervixIntervalGrid::LoadViewFromHere()
{
    if (ViewSavedHere())
        LoadView(FViewSavedDays, FViewSavedMachines, FViewSavedStartDate);
}

void TTervixIntervalGrid::ClearSavedView()
{
    FViewSavedDays = -1;
    FViewSavedStartDate = -1.0;
    FViewSavedMachines.clear();
}

// Asks whether the row is there at all and does not look at x_aktiv, so a row that was switched
// off still counts. Without an item the answer is false and no query is run.
bool TTervixIntervalGrid::IsItemExistsInDB(const TTervixIntervalItem* Item) const
{
    return Item && TervixQuery::SQLHasRows(QStringLiteral("select kod from termel where kod=:kod"),
                                           {QStringLiteral("kod")}, {Item->Data().Kod});
}

// Tells the user to refresh, with the error text if there is one, but reloads nothing itself.
void TTervixIntervalGrid::FrissitesUzenet(const QString& HibaSzoveg)
{
    if (!HibaSzoveg.isEmpty())
        frmTervixMsgDialog::TervixShowMessage(L("A nézet szerkesztése közben hiba történt.\r") + HibaSzoveg + L("\r") +
                                              L("Kérem, hogy frissítse a nézetet!"), -1, nullptr, false, 64);
    else
        frmTervixMsgDialog::TervixShowMessage(
            L("Az nézet megváltozott az előző betöltés óta!\r Kérem, hogy frissítse a nézetet!"), -1, nullptr, false, 64);
}

// For a machine without a column the window opens empty. The items are listed in order of start
// and with their full records.
void TTervixIntervalGrid::DebugShowItems(int Gepkod)
{
    const TTervixIntervalColumn* c = GetColByGepkod(Gepkod);
    QStringList sorok;
    if (c) {
        QList<TTervixIntervalItem*> l;
        c->GetItems(l, true);
        for (const TTervixIntervalItem* i : l)
            sorok << Rekord_Naplo_Szoveg(i->Data(), false);
    }
    // The dialog lives on the stack and owns the layout and the text box as its children, so they
    // go with it when the method ends.
    QDialog d(this);
    d.setWindowTitle(L("Elemek"));
    auto* lay = new QVBoxLayout(&d);
    auto* m = new QPlainTextEdit(&d);
    m->setReadOnly(true);
    m->setPlainText(sorok.join(QLatin1Char('\n')));
    lay->addWidget(m);
    dialogs::ExecuteDialog(&d);
}
