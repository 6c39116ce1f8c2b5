// The schedule grid's changes of the programme: one transaction per change,
// under the row lock of each machine it touches.
#include "production/schedule/tervixintervalgrid.h"
#include "production/schedule/tervixintervalgrid_p.h"

#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using TervixIntervalGrid::DatumKulcs;
using TervixIntervalGrid::ElemVege;
using TervixIntervalGrid::OtPercreKerekit;
using TervixIntervalGrid::PercekIdotartamkent;
using TervixIntervalGrid::PercekSzovegesen;
using TervixIntervalGrid::Rekord_Naplo_Szoveg;
using TervixIntervalGrid::Ures_Modositasi_Info;
using TervixIntervalGridBelso::Kapcsolat;
using TervixIntervalGridBelso::SqlIdo;

namespace {
}  // namespace

namespace {

// Thrown from three places (the early check and the machine comparison in ChangeItem, the check
// under the lock in GepZarolas), so the user reads the same text wherever the change is refused.
const QString ElemValtozottHiba = L("Az aktuális") + L(" elem megváltozott.") + L("\r") + L("Részletek: \r") + L("\r") +
                                  L("\rKérem, hogy frissítse a nézetet!");

// The declared lengths of termel's text columns, read once per run.
int Termel_Mezohossz(const QString& Mezo)
{
    // The map and its flag live until the program ends: a column widened in the database meanwhile
    // is still cut at the length read first.
    static QHash<QString, int> hosszak;
    static bool olvasva = false;
    if (!olvasva) {
        // The regclass cast finds termel through the search path, as the unqualified name in the
        // updates below does, so the lengths belong to the table that is written. Columns without
        // a declared length are left out and take the fallback at the end.
        const QStringList sorok = [] {
            QStringList r;
            std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral(
                "select column_name, character_maximum_length from information_schema.columns c "
                "where character_maximum_length is not null and (c.table_schema, c.table_name) = "
                "(select n.nspname::text, r.relname::text from pg_class r join pg_namespace n on n.oid=r.relnamespace "
                "where r.oid='termel'::regclass)")));
            q->Open();
            while (!q->Eof()) {
                r << q->Fields()[0]->AsString().toLower() + QLatin1Char('=') + q->Fields()[1]->AsString();
                q->Next();
            }
            return r;
        }();
        for (const QString& s : sorok)
            hosszak.insert(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1).toInt());
        // Set only once the query has run through, so a read that throws is tried again at the
        // next call.
        olvasva = true;
    }
    const QString m = Mezo.toLower();
    if (hosszak.contains(m))
        return hosszak.value(m);
    // Fallback for a column the catalogue gave no length for: taska_info is cut at 100 characters,
    // hints at 150, and a name such as hatarido at 25.
    return m == QLatin1String("taska_info") ? 100 : m == QLatin1String("hints") ? 150 : 25;
}

// A negative length is logged and nothing more; the caller goes on and writes the row. Zero passes
// without a log line.
void HosszNaplo(const TTervixIntervalDataRecord& r)
{
    if (r.Hossza_Perc < 0)
        NaplozHiba(L("Az elem hossza érvénytelen. Kód: ") + QString::number(r.Kod) + L("  Hossz: ") +
                   QString::number(r.Hossza_Perc));
}

// Updates the item's row; false when no row has its key.
bool Termel_Sor_Modositas(const TTervixIntervalDataRecord& r)
{
    HosszNaplo(r);
    // Names and values are two parallel lists of seventeen, so a new column needs its place in the
    // statement and in both lists. Dolgozo, AnyagOK and LemezOK are not among them: the insert
    // below stores these, an update leaves them as they are in the row.
    return TervixQuery::ExecSQLParams(
               L("update termel set Taska=:Taska, Tag=:Tag, Idopont=:Idopont, Hossza_Perc=:Hossza_Perc,"
                 "Taska_info=:Taska_info,Hints=:Hints,Szin=:Szin,Gep=:Gep,Gepindul=:Gepindul,FixElem=:FixElem,"
                 "nyomastipus=:nyomastipus,fordulat=:fordulat,Ok=:Ok,Hatarido=:Hatarido,PAPIRX=:PAPIRX,"
                 "PAPIRY=:PAPIRY where kod=:kod"),
               {L("Taska"), L("Tag"), L("Idopont"), L("Hossza_Perc"), L("Taska_info"), L("Hints"), L("Szin"), L("Gep"),
                L("Gepindul"), L("FixElem"), L("nyomastipus"), L("fordulat"), L("Ok"), L("Hatarido"), L("PAPIRX"),
                L("PAPIRY"), L("kod")},
               {r.Taska_Kod, r.Tag_Kod, SqlIdo(r.Kezdete), r.Hossza_Perc,
                r.Text.left(Termel_Mezohossz(L("taska_info"))), r.Hints.left(Termel_Mezohossz(L("hints"))), r.Color,
                r.Gep_Kod, r.Gepindul, r.FixElem, r.Status, r.fordulat, r.Ok,
                r.Hatarido.left(Termel_Mezohossz(L("hatarido"))), r.PapirX, r.PapirY, r.Kod}) > 0;
}

// Appends the record as a new row (the whole row); its new key.
int Termel_Sor_Iras(const TTervixIntervalDataRecord& r)
{
    Naploz(L("Elem mentése."));
    HosszNaplo(r);
    // The values are bound by position, and the order differs from the update's: FixElem comes
    // last here. The record's own Kod is ignored; the database gives the key, and the caller must
    // put it into its record.
    const int kod = Kapcsolat()
                        ->QueryValue(L("insert into termel (taska, tag, idopont, hossza_perc, taska_info, hints, szin, "
                                       "gep, gepindul, nyomastipus, ter_ember, pallapot, lallapot, fordulat, ok, "
                                       "hatarido, papirx, papiry, fixelem) values ($1, $2, $3::timestamp, $4, $5, $6, "
                                       "$7, $8, $9, $10, $11, $12, $13, $14, $15, $16, $17, $18, $19) returning kod"),
                                     {r.Taska_Kod, r.Tag_Kod, SqlIdo(r.Kezdete), r.Hossza_Perc,
                                      r.Text.left(Termel_Mezohossz(L("taska_info"))),
                                      r.Hints.left(Termel_Mezohossz(L("hints"))), r.Color, r.Gep_Kod, r.Gepindul,
                                      r.Status, r.Dolgozo, r.AnyagOK, r.LemezOK, r.fordulat, r.Ok,
                                      r.Hatarido.left(Termel_Mezohossz(L("hatarido"))), r.PapirX, r.PapirY, r.FixElem})
                        .toInt();
    Naploz(L("Elem mentés vége."));
    return kod;
}

// Gives the keys as a PostgreSQL array literal for the ::integer[] casts in PlaceItem: keys 12 and
// 15 become {12,15}. The order of the list is kept.
QString KulcsLista(const QList<TTervixIntervalItem*>& l)
{
    QStringList s;
    for (const TTervixIntervalItem* i : l)
        s << QString::number(i->Data().Kod);
    return QLatin1Char('{') + s.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

// Does not return. Callers rely on this and use the pointer they have just tested without an else
// branch.
void TTervixIntervalGrid::HibaUzenet_AzElemNemTalalhato(bool AzAktualis)
{
    throw Exception((AzAktualis ? L("Az aktuális") : L("Egy")) + L(" elem (már) nem található az adatbázisban!") +
                    L("\rKérem, hogy frissítse a nézetet!"));
}

// Must be called inside an open transaction and before the first write: the row lock lasts until
// commit or rollback, and the check that follows it means something only while the lock is held.
void TTervixIntervalGrid::GepZarolas(int Gepkod)
{
    try {
        Kapcsolat()->ExecSQL(L("select kod from program where kod=$1 for update nowait"), {Gepkod});
    } catch (const EPgError& e) {
        // 55P03 is PostgreSQL's lock_not_available, which "nowait" raises at once when another
        // session holds the row. It becomes a message the user can act on; other database errors
        // go on unchanged.
        if (e.SqlState() == QLatin1String("55P03"))
            throw Exception(L("A gép programját éppen egy másik felhasználó módosítja, a változtatás nem hajtható "
                              "végre!\rKérem, hogy frissítse a nézetet, és próbálja újra!"));
        throw;
    }
    // Under the lock: rows of this machine written by others since the
    // column's last refresh (a change that passed its check at the same
    // moment as this one) refuse the change.
    if (TTervixIntervalColumn* c = GetColByGepkod(Gepkod))
        if (c->TetelEllenorzes())
            throw Exception(ElemValtozottHiba);
}

// Calls the same check as GepZarolas but drops its result: after the grid's own change,
// differences in the column are expected and are no reason to refuse. A machine that is not in the
// view is skipped.
void TTervixIntervalGrid::FrissitesOszlop(int Gepkod)
{
    if (TTervixIntervalColumn* c = GetColByGepkod(Gepkod))
        c->TetelEllenorzes();
}

// The entry point for each type of change. An Exception thrown by the operation is logged, shown
// to the user and turned into a false result, so callers must look at the return value and not
// wait for an exception.
bool TTervixIntervalGrid::ChangeItem(TModositasi_Info Info)
{
    // An edit is let through because it is the way to switch the fixed flag off. The flag tested
    // is the one in the record passed in, not the one of the item in the grid.
    if (Info.Tipus != tmt_Edit && Info.Cel_Rekord.FixElem) {
        frmTervixMsgDialog::TervixErrorMessage(L("A módosításhoz kapcsolja ki a Fix elem beállítást!"));
        return false;
    }
    // Stands before the try block, so unlike the errors of the operations this one reaches the
    // caller, and does so before updates are disabled.
    if (Info.Tipus == tmt_Semmi)
        throw Exception(L("Hibás módosítás típus!"));
    Naploz(L("Termelési elemek módosításánák kezdete."));
    DisableUpdate();
    bool hiba = false;
    try {
        const int kod = Info.Cel_Rekord.Kod;
        // A first check without a lock, which refuses a stale view before any work is done.
        // GepZarolas repeats it under the lock, because another user may write between the two.
        if (kod != 0) {
            Naploz(L("Elem keresés és adatellenőrzés. Kód: ") + QString::number(kod));
            if (TTervixIntervalItem* it = FindItemByID(kod))
                if (it->Column() && it->Column()->TetelEllenorzes())
                    throw Exception(ElemValtozottHiba);
        }
        // For a key of 0 the item stays null, which the edit and move branches hand on as "new
        // item". A positive key that is not in the grid is refused here, so the branches below may
        // rely on item.
        TTervixIntervalItem* item = kod > 0 ? FindItemByID(kod) : nullptr;
        if (kod > 0 && !item && Info.Tipus != tmt_Semmi)
            HibaUzenet_AzElemNemTalalhato(true);
        switch (Info.Tipus) {
        case tmt_Semmi:
            break;
        case tmt_Delete:
            DeleteItem(kod);
            PapirValtozasVizsgalat();
            break;
        case tmt_Hash:
            // For a split, Hossza_Perc carries the minutes the first part keeps, not the length of
            // the whole item.
            SplitItem(kod, Info.Cel_Rekord.Hossza_Perc);
            LoadGrid();
            break;
        case tmt_Edit: {
            if (kod > 0) {
                QVariant gep;
                // Asks the database which machine the item is on now. If somebody has moved it to
                // another one, more than one column is out of date, so the whole grid is reloaded
                // before the edit is refused.
                TervixQuery::GetSQLValue(L("select gep from termel where kod=:kod"), {L("kod")}, {kod}, L("gep"), gep);
                if (gep.isNull())
                    HibaUzenet_AzElemNemTalalhato(true);
                if (gep.toInt() != item->Data().Gep_Kod) {
                    LoadGrid();
                    throw Exception(ElemValtozottHiba);
                }
            }
            InsertItemAt(item, Info.Cel_Rekord, Info.Modositas_Utkozesnel_Felfele_Igazit);
            FrissitesOszlop(Info.Cel_Rekord.Gep_Kod);
            PapirValtozasVizsgalat();
            break;
        }
        case tmt_Copy:
            // Of the record passed in, only the key, the machine and the start count; the other
            // values of the copy come from the item in the grid.
            CopyItemTo(kod, Info.Cel_Rekord.Gep_Kod, Info.Cel_Rekord.Kezdete);
            LoadGrid();
            break;
        case tmt_Move:
            PlaceItem(item, Info.Cel_Rekord, Info.EzCsoportos);
            PapirValtozasVizsgalat();
            break;
        case tmt_MoveUp:
        case tmt_MoveDown: {
            // Read before the move, so that the column refreshed afterwards is the one the item
            // stood in.
            const int gep = item ? item->Data().Gep_Kod : Info.Cel_Rekord.Gep_Kod;
            // Shift held: the item goes alone, whoever asked for the move.
            const bool lanc = Info.EzCsoportos && !(ModifiersProc && (ModifiersProc() & Qt::ShiftModifier));
            MoveItemNear(kod, Info.Tipus == tmt_MoveUp, lanc);
            FrissitesOszlop(gep);
            break;
        }
        case tmt_MovePlusMoveUp:
            MoveGroupToSlot(Info);
            FrissitesOszlop(Info.Cel_Rekord.Gep_Kod);
            break;
        case tmt_ExchangeUpDown:
            ExchangeItems(Info);
            FrissitesOszlop(Info.Cel_Rekord.Gep_Kod);
            break;
        }
    } catch (const Exception& e) {
        hiba = true;
        NaplozHiba(L("Hiba történt a módosítási művelet közben!\rA hibaüzenet: ") + e.Message());
        frmTervixMsgDialog::TervixErrorMessage(L("Hiba történt a módosítási művelet közben!\rA hibaüzenet: ") +
                                               e.Message());
    }
    Naploz(L("Teljes frissítés."));
    Naploz(L("Nézet újrarajzolása."));
    // Reached after success and after a caught Exception alike, which pairs it with the
    // DisableUpdate above. The methods called in between make such pairs of their own, so the
    // calls nest.
    EnableUpdate();
    Naploz(L("Termelési elemek módosításánák vége."));
    return !hiba;
}

// Asks for a group move: the items joined on behind this one come along, unless Shift is held when
// ChangeItem looks at the keyboard.
bool TTervixIntervalGrid::MoveItemNearPrior(TTervixIntervalItem* Item)
{
    if (!Item)
        return false;
    TModositasi_Info i = Ures_Modositasi_Info(tmt_MoveUp);
    i.Cel_Rekord = Item->Data();
    i.EzCsoportos = true;
    return ChangeItem(i);
}

// Sets the group flag like its counterpart, but MoveItemNear clears it in this direction, so the
// item goes alone.
bool TTervixIntervalGrid::MoveItemNearNext(TTervixIntervalItem* Item)
{
    if (!Item)
        return false;
    TModositasi_Info i = Ures_Modositasi_Info(tmt_MoveDown);
    i.Cel_Rekord = Item->Data();
    i.EzCsoportos = true;
    return ChangeItem(i);
}

// Writes one item, new (null Item) or existing, at the machine and start in Rec, then lets the
// database make room, with the followers if Lanccal is set. Database and grid change in step: on
// an Exception the transaction is rolled back, the grid item is restored and the error is thrown
// on.
void TTervixIntervalGrid::PlaceItem(TTervixIntervalItem* Item, const TTervixIntervalDataRecord& Rec, bool Lanccal)
{
    TPgTransaction tr(Kapcsolat());
    TTervixIntervalColumn* cel = GetColByGepkod(Rec.Gep_Kod);
    if (!cel)
        throw Exception(L("A cél gép (") + QString::number(Rec.Gep_Kod) +
                        L(") nem látható a nézetben, az elem nem helyezhető rá!"));
    // What the item was, so that a refused change leaves memory as it found it.
    const bool uj = Item == nullptr;
    const TTervixIntervalDataRecord regi = Item ? Item->Data() : TTervixIntervalDataRecord();
    TTervixIntervalColumn* regiOszlop = Item ? Item->Column() : nullptr;
    const int regiGep = Item ? Item->Data().Gep_Kod : Rec.Gep_Kod;
    // Both machines of a machine change, always in the same order.
    if (regiGep != Rec.Gep_Kod && GetColByGepkod(regiGep)) {
        // The smaller key goes first. If one user moves from machine 3 to 7 and another from 7 to
        // 3, both try 3 first, so one gets through; in opposite orders each could hold one row and
        // both be refused.
        GepZarolas(std::min(regiGep, Rec.Gep_Kod));
        GepZarolas(std::max(regiGep, Rec.Gep_Kod));
    } else {
        GepZarolas(Rec.Gep_Kod);
    }

    // Owns a new item until a column takes it over; if the write fails before that, the item is
    // freed here.
    std::unique_ptr<TTervixIntervalItem> ujElem;
    QList<TTervixIntervalItem*> lanc;
    if (uj) {
        ujElem = std::make_unique<TTervixIntervalItem>(this);
        Item = ujElem.get();
    } else if (Lanccal) {
        // The chain must be collected before the item changes. It is found from the item's old
        // column and old end, and after SetData the followers would no longer join on.
        GetFollowingChain(Item, lanc);
    }
    bool gepValtas = false;
    try {
        TTervixIntervalDataRecord r = Rec;
        if (!uj && r.Kod > 0) {
            if (!Termel_Sor_Modositas(r))
                HibaUzenet_AzElemNemTalalhato(true);
        } else {
            r.Kod = Termel_Sor_Iras(r);
            FUtoljara_Beszurt_Tetel_Kodja = r.Kod;
        }
        // The item is out of both columns while its data changes, so the new column receives it
        // with its new machine and start. Ownership passes through ki.
        if (Item->Column() && Item->Column() != cel) {
            gepValtas = true;
            std::unique_ptr<TTervixIntervalItem> ki = Item->Column()->Take(Item);
            Item->SetData(r);
            cel->Add(std::move(ki));
        } else {
            Item->SetData(r);
            if (!Item->Column())
                cel->Add(std::move(ujElem));
        }
        // GetFollowingChain leaves out the item itself, so it is put at the head here. The list
        // then has at least one key, and its first member is the one that starts at kezd.
        lanc.removeAll(Item);
        lanc.prepend(Item);
        // The total length of the block to be placed: an item of 60 minutes with followers of 30
        // and 45 asks for 135.
        int osszes = 0;
        for (const TTervixIntervalItem* i : lanc)
            osszes += i->Data().Hossza_Perc;
        const QString kulcsok = KulcsLista(lanc);
        // Cut to the minute, so the 1 ms that InsertItemAt or FindSlotBefore adds to a start is
        // gone here: 09:00:00.001 is passed as 09:00.
        const QString kezd = DateTimeToQDateTime(Item->Data().Kezdete).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const int eredmeny = Kapcsolat()
                                 ->QueryValue(L("select termelesi_elemek_mozgatasa($1::integer[], $2, $3::timestamp, $4)"),
                                              {kulcsok, Rec.Gep_Kod, kezd, osszes})
                                 .toInt();
        // -2 says that a fixed item is in the way. The row written above is undone by the rollback
        // before the exception leaves the block.
        if (eredmeny == -2) {
            tr.Rollback();
            throw Exception(L("A változtatás fix elemet érintene!"));
        }
        // A lone item got its start with its own row. The followers' rows have not been written by
        // this method, so a chain is passed to the second function with the same keys, machine and
        // start.
        if (lanc.size() > 1)
            Kapcsolat()->QueryValue(L("select termelesi_elemek_berakasa($1::integer[], $2, $3::timestamp)"),
                                    {kulcsok, Rec.Gep_Kod, kezd});
        tr.Commit();
        if (lanc.size() <= 1) {
            // Below 1 no further check of the column is made; its refresh time is set to the
            // server's, so that the row just written does not count as somebody else's change next
            // time. Otherwise the column is checked again.
            if (eredmeny < 1)
                cel->SetUtolsoFrissites(SzerverIdo());
            else
                cel->TetelEllenorzes();
        } else if (gepValtas) {
            // Only the leading item changed columns in memory. Its followers still stand in the
            // old one, so refreshing the target column alone would not be enough.
            LoadGrid();
        } else {
            cel->TetelEllenorzes();
        }
    } catch (const Exception& e) {
        // The fixed item branch has already rolled back, so the transaction may be closed by now.
        if (tr.Active())
            tr.Rollback();
        // Memory back to what the database still holds.
        if (uj) {
            // The pointer returned by Take is dropped, which destroys the new item; Item must not
            // be used after this. An item that reached no column is still owned by ujElem.
            if (Item->Column())
                Item->Column()->Take(Item);
        } else {
            if (Item->Column() != regiOszlop && Item->Column() && regiOszlop)
                regiOszlop->Add(Item->Column()->Take(Item));
            Item->SetData(regi);
        }
        // Recognised by its text, so the wording here and at the throw above must stay the same,
        // or the reload is lost.
        if (e.Message() == L("A változtatás fix elemet érintene!"))
            LoadGrid();
        throw;
    }
}

void TTervixIntervalGrid::InsertItemAt(TTervixIntervalItem* Item, TTervixIntervalDataRecord Rec, bool KezdetetVesz)
{
    // A null item goes with key 0 and an existing item with a key other than 0. A mixed pair would
    // make PlaceItem insert where it should update, or the reverse.
    if ((Item == nullptr) != (Rec.Kod == 0))
        throw Exception(L("Új elem kötelezően üres, meglévő elem kötelezően létező kell legyen!"));
    DisableUpdate();
    const TRestoreGuard vissza([this] { EnableUpdate(); });
    TTervixIntervalItem* ott = IsItemHere(Rec.Gep_Kod, Rec.Kezdete);
    // When the start falls on another item, the new one takes that item's start or goes right
    // behind it. With an item from 08:00 to 09:00 the result is 08:00 if KezdetetVesz is set, else
    // 09:00:00.001. An item that meets only itself keeps the start asked for.
    if (ott && ott != Item)
        Rec.Kezdete = KezdetetVesz ? ott->Data().Kezdete : IncMilliSecond(ott->VegetEr(), 1);
    PlaceItem(Item, Rec, false);
}

void TTervixIntervalGrid::DeleteItem(int Kod)
{
    DisableUpdate();
    const TRestoreGuard vissza([this] { EnableUpdate(); });
    TTervixIntervalItem* it = FindItemByID(Kod);
    TPgTransaction tr(Kapcsolat());
    if (it)
        GepZarolas(it->Data().Gep_Kod);
    // The row stays in the table and is merely marked inactive. No row updated means that the key
    // does not exist.
    if (Kapcsolat()->ExecSQL(L("update termel set x_aktiv=false where kod=$1"), {Kod}) == 0)
        HibaUzenet_AzElemNemTalalhato(true);
    tr.Commit();
    const TDateTime most = SzerverIdo();
    // Goes on until no item with this key is left in the grid. Take must run in each round, or the
    // search would find the same item for ever.
    while (TTervixIntervalItem* i = FindItemByID(Kod)) {
        TTervixIntervalColumn* c = i->Column();
        c->Take(i);
        c->SetUtolsoFrissites(most);
    }
}

// Percek is the length of the first part; the second gets the rest. An item at 08:00 with 120
// minutes, split at 45, becomes 08:00 with 45 minutes and 08:45 with 75.
void TTervixIntervalGrid::SplitItem(int Kod, int Percek)
{
    DisableUpdate();
    const TRestoreGuard vissza([this] { EnableUpdate(); });
    TTervixIntervalItem* it = FindItemByID(Kod);
    if (!it)
        HibaUzenet_AzElemNemTalalhato(true);
    TTervixIntervalDataRecord regi = it->Data();
    TTervixIntervalDataRecord masodik = regi;
    // Key 0 marks the second part as not yet stored; the insert below fills in the real key, which
    // the grid item then carries.
    masodik.Kod = 0;
    masodik.Kezdete = OtPercreKerekit(ElemVege(regi.Kezdete, Percek));
    masodik.Hossza_Perc = regi.Hossza_Perc - Percek;
    TTervixIntervalDataRecord elso = regi;
    elso.Hossza_Perc = Percek;
    // Both parts in one transaction: a failure leaves the item whole.
    TPgTransaction tr(Kapcsolat());
    GepZarolas(regi.Gep_Kod);
    if (!Termel_Sor_Modositas(elso))
        HibaUzenet_AzElemNemTalalhato(true);
    masodik.Kod = Termel_Sor_Iras(masodik);
    tr.Commit();
    // The grid is touched only after the commit, so a failed write needs no restoring here, unlike
    // in PlaceItem.
    it->SetData(elso);
    if (OnChanged)
        OnChanged(this);
    auto uj = std::make_unique<TTervixIntervalItem>(this);
    uj->SetData(masodik);
    it->Column()->Add(std::move(uj));
}

void TTervixIntervalGrid::CopyItemTo(int Kod, int Gepkod, TDateTime Kezdet)
{
    TTervixIntervalItem* it = FindItemByID(Kod);
    if (!it)
        HibaUzenet_AzElemNemTalalhato(true);
    TTervixIntervalDataRecord r = it->Data();
    // With key 0 and a null item, InsertItemAt takes the record as new. The other fields, such as
    // Ok, are copied as they stand. The false puts the copy behind an item that already occupies
    // the start.
    r.Kod = 0;
    r.Gep_Kod = Gepkod;
    r.Kezdete = Kezdet;
    InsertItemAt(nullptr, r, false);
}

// Moves the item up against its neighbour in the column's list: Elore to the end of the one
// before, otherwise so that it ends where the next one starts. The first or last item has no such
// neighbour and is refused.
void TTervixIntervalGrid::MoveItemNear(int Kod, bool Elore, bool Lanccal)
{
    TTervixIntervalItem* it = FindItemByID(Kod);
    if (!it)
        HibaUzenet_AzElemNemTalalhato(false);
    QList<TTervixIntervalItem*> l;
    it->Column()->GetItems(l, true);
    const qsizetype pos = l.indexOf(it);
    if (pos < 0)
        HibaUzenet_AzElemNemTalalhato(false);
    TTervixIntervalDataRecord r = it->Data();
    if (Elore) {
        if (pos == 0)
            throw Exception(L("Az elem nem mozgatható (nincs mihez képest eltolni)!"));
        const TTervixIntervalItem* elozo = l[pos - 1];
        // Rows of the view run from 1 to Days(); this test and the one in the other branch refuse
        // a neighbour beyond either edge.
        if (DateToRow(elozo->VegetEr()) < 1)
            throw Exception(L("Az elem nem mozgatható - a cél kívül esik a nézeten!"));
        r.Kezdete = OtPercreKerekit(elozo->VegetEr());
    } else {
        if (pos == l.size() - 1)
            throw Exception(L("Az elem nem mozgatható (nincs mihez képest eltolni)!"));
        const TTervixIntervalItem* kov = l[pos + 1];
        if (DateToRow(kov->Data().Kezdete) >= Days() + 1)
            throw Exception(L("Az elem nem mozgatható - a cél kívül esik a nézeten!"));
        // Counted back from the neighbour's start: with the next item at 14:00 and a length of 90
        // minutes, the new start is 12:30.
        r.Kezdete = OtPercreKerekit(kov->Data().Kezdete - PercekIdotartamkent(r.Hossza_Perc));
        Lanccal = false;
    }
    PlaceItem(it, r, Lanccal);
}

// Collects the unbroken run of items behind Item, without Item itself. Behind an item ending at
// 09:00, those at 09:00–09:30 and 09:30–10:00 are taken and one at 10:30 ends the run. A fixed
// item ends it too, since it may not be moved.
void TTervixIntervalGrid::GetFollowingChain(TTervixIntervalItem* Item, QList<TTervixIntervalItem*>& Lista) const
{
    Lista.clear();
    if (!Item || Item->Data().Kod == 0 || !Item->Column())
        return;
    QList<TTervixIntervalItem*> l;
    Item->Column()->GetItems(l, true);
    qsizetype pos = l.indexOf(Item);
    if (pos < 0)
        throw Exception(L("Az elem nem található a memóriában!"));
    // Both sides are rounded to five minutes before they are compared, so a 1 ms offset between an
    // end and the next start does not break the chain.
    TDateTime vege = OtPercreKerekit(Item->VegetEr());
    for (qsizetype i = pos + 1; i < l.size(); ++i) {
        if (l[i]->Data().FixElem || DatumKulcs(OtPercreKerekit(l[i]->Data().Kezdete)) != DatumKulcs(vege))
            break;
        Lista << l[i];
        vege = OtPercreKerekit(l[i]->VegetEr());
    }
}

// Ends in one of three ways: Kezdet holds a free start, Benne is true and Kezdet stays at -1, or
// an exception is thrown because no item in view starts at or before the target.
void TTervixIntervalGrid::FindSlotBefore(const TModositasi_Info& Info, TDateTime& Kezdet, bool& Benne) const
{
    Kezdet = -1.0;
    Benne = false;
    const QString cel = DatumKulcs(OtPercreKerekit(Info.Cel_Rekord.Kezdete));
    const TTervixIntervalColumn* c = GetColByGepkod(Info.Cel_Rekord.Gep_Kod);
    QList<TTervixIntervalItem*> l;
    // By start: the column's stored order goes stale once items have moved.
    if (c)
        c->GetItemsByInterval(l, true, FStartDate, IncMilliSecond(FStartDate + Days(), -1));
    // Goes backwards, so the first item starting at or before the target decides. For an item from
    // 08:00 to 09:30, target 10:00 gives 09:30:00.001 and target 09:00 sets Benne. The keys are
    // compared as text, so DatumKulcs must sort in time order.
    for (qsizetype i = l.size() - 1; i >= 0; --i) {
        if (DatumKulcs(OtPercreKerekit(l[i]->Data().Kezdete)) > cel)
            continue;
        // right behind it: its end + 1 ms, so that the two do not overlap
        if (cel > DatumKulcs(OtPercreKerekit(l[i]->VegetEr())))
            Kezdet = IncMilliSecond(l[i]->VegetEr(), 1);
        else
            Benne = true;
        return;
    }
    throw Exception(L("Az elem nem mozgatható - a cél kívül esik a nézeten!"));
}

void TTervixIntervalGrid::MoveGroupToSlot(TModositasi_Info& Info)
{
    TDateTime kezd = 0;
    bool benne = false;
    FindSlotBefore(Info, kezd, benne);
    // Must be tested before kezd is used, which is still -1 in this case.
    if (benne)
        throw Exception(L("Az elemcsoport nem mozgatható rá egy elemre a felfelé igazítás funkcióval együtt!"));
    Info.Cel_Rekord.Kezdete = kezd;
    TTervixIntervalItem* it = FindItemByID(Info.Cel_Rekord.Kod);
    if (!it)
        HibaUzenet_AzElemNemTalalhato(true);
    PlaceItem(it, Info.Cel_Rekord, Info.EzCsoportos);
}

void TTervixIntervalGrid::ExchangeItems(const TModositasi_Info& Info)
{
    TTervixIntervalItem* a = FindItemByID(Info.ElemCsere_Info.ElemKod1);
    if (!a)
        HibaUzenet_AzElemNemTalalhato(true);
    TTervixIntervalItem* b = FindItemByID(Info.ElemCsere_Info.ElemKod2);
    if (!b)
        HibaUzenet_AzElemNemTalalhato(false);
    // Sent through ChangeItem as an edit of the first item, with the start of the second. The flag
    // makes InsertItemAt take over the start of the item it finds there instead of going behind
    // it; the second item is only read here.
    TModositasi_Info i = Ures_Modositasi_Info(tmt_Edit);
    i.Modositas_Utkozesnel_Felfele_Igazit = true;
    i.Cel_Rekord = a->Data();
    i.Cel_Rekord.Kezdete = b->Data().Kezdete;
    ChangeItem(i);
}

// Changes only the start in Info and writes nothing; without an earlier item the start stays as it
// was.
void TTervixIntervalGrid::AlignToPriorInDay(TModositasi_Info& Info)
{
    if (TTervixIntervalItem* p = FindPriorItemInDay(Info.Cel_Rekord.Kod, Info.Cel_Rekord.Gep_Kod, Info.Cel_Rekord.Kezdete))
        Info.Cel_Rekord.Kezdete = OtPercreKerekit(p->VegetEr());
}

// Toggles the finished state. A finished item just loses its mark, its length untouched; an
// unfinished one may also be cut or stretched to the present time, and the item joined on behind
// is then pulled after it.
bool TTervixIntervalGrid::FinishItem(TTervixIntervalItem* Item)
{
    if (!Item)
        return false;
    Naploz(L("Készre jelentés kezdete."));
    Naploz(L("Akt. elem: ") + Rekord_Naplo_Szoveg(Item->Data(), false));
    Naploz(L("Állapot kész: ") + kxsystools::BoolToYesNo(Item->Data().Ok));
    TTervixIntervalDataRecord r = Item->Data();
    if (r.Ok) {
        Naploz(L("Az elem kész állapotának visszaállítása."));
        TModositasi_Info i = Ures_Modositasi_Info(tmt_Edit);
        r.Ok = false;
        i.Cel_Rekord = r;
        ChangeItem(i);
        Naploz(L(" - kész."));
        Naploz(L("Készre jelentés vége."));
        return true;
    }
    Naploz(L("Előző elem keresése."));
    // Midnight of the day before the view's first day. An unfinished item that ended earlier than
    // this does not raise the question below.
    const TDateTime mikortol = DateOf(FStartDate) - 1;
    Naploz(L("Mikortól: ") + DateTimeToQDateTime(mikortol).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")));
    bool nemKesz = false;
    if (TTervixIntervalItem* p = FindPriorItem(r.Kod, r.Gep_Kod, r.Kezdete))
        if (p->VegetEr() >= mikortol) {
            Naploz(L("Van előző elem."));
            nemKesz = !p->Data().Ok;
        }
    Naploz(L("Van nem kész: ") + kxsystools::BoolToYesNo(nemKesz));
    QList<TTervixIntervalItem*> l;
    Item->Column()->GetItems(l, true);
    const qsizetype pos = l.indexOf(Item);
    Naploz(L("Akt. elem index a listában: ") + QString::number(pos));
    if (pos < 0)
        return false;
    Naploz(L("Elemszám: ") + QString::number(l.size()));
    TTervixIntervalItem* kovetkezo = nullptr;
    if (pos + 1 < l.size()) {
        Naploz(L("A következő elem: ") + Rekord_Naplo_Szoveg(l[pos + 1]->Data(), false));
        // Only an item that starts where this one ends, to five minutes, is remembered. One that
        // stood apart before is not pulled up later.
        if (OtPercreKerekit(l[pos + 1]->Data().Kezdete) == OtPercreKerekit(Item->VegetEr())) {
            Naploz(L("A következő elem egybeér az aktuálissal."));
            kovetkezo = l[pos + 1];
        } else {
            Naploz(L("Nincs következő csatlakozó elem."));
        }
    }
    QString lista = L("Az elemek listája:\r");
    for (qsizetype i = 0; i < l.size(); ++i)
        lista += L("\r") + QString::number(i) + L(".) elem") + L("\r") + L("  ") + Rekord_Naplo_Szoveg(l[i]->Data(), true);
    Naploz(lista);
    if (nemKesz &&
        !frmTervixMsgDialog::TervixQuestion(L("Az aktuális elem előtt még létezik egy vagy több elem, ami nincs készre "
                                              "jelentve. Ennek ellenére folytatja a készre jelentést?"),
                                            -1, nullptr, false, 48))
        return false;
    r.Ok = true;
    const TDateTime most = NowProc ? NowProc() : Now();
    Naploz(L("Aktuális idő: ") + DateTimeToQDateTime(most).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")));
    bool hosszValtozott = false;
    const TDateTime ma = DateOf(most);
    // The item must have begun before now, and start or end today. It may be over already: one
    // from 08:00 to 09:00 finished at 11:00 is offered a length of 180 minutes.
    if ((DateOf(r.Kezdete) == ma || DateOf(Item->VegetEr()) == ma) && r.Kezdete < most) {
        Naploz(L("Az elembe beleér az aktuális idő."));
        const TDateTime munka = OtPercreKerekit(most) - OtPercreKerekit(r.Kezdete);
        // Times are counted in days, 1440 minutes each. lround is needed because the difference is
        // a floating point number: 08:00 to 09:35 may come out just under 95, and a plain cast
        // would make it 94.
        const int perc = int(std::lround(munka * 1440.0));
        if (perc < 10) {
            frmTervixMsgDialog::TervixShowMessage(
                L("A munka hossza kevesebb lenne mint 10 perc, ezért változatlan marad."));
        } else if (perc != r.Hossza_Perc) {
            if (frmTervixMsgDialog::TervixQuestion(L("A munka hossza: ") + PercekSzovegesen(perc) +
                                                   L(". Módosítja az eseményt?"))) {
                r.Hossza_Perc = perc;
                Naploz(L("Módosítjuk a hosszát erre: ") + QString::number(perc));
                hosszValtozott = true;
            }
        }
    }
    Naploz(L("Az új rekord: ") + Rekord_Naplo_Szoveg(r, false));
    // The key is kept instead of the pointer, since the change below may reload the grid; the item
    // is looked up again by it afterwards.
    const int kovKod = kovetkezo ? kovetkezo->Data().Kod : 0;
    Naploz(L("A következő elem kódja: ") + QString::number(kovKod));
    Naploz(L("Elem módosítás kezdete."));
    TModositasi_Info i = Ures_Modositasi_Info(tmt_Edit);
    i.Cel_Rekord = r;
    ChangeItem(i);
    Naploz(L("Elem módosítás vége."));
    // A new length leaves the joined item too late or too early. If 120 minutes from 08:00 become
    // 95, the item at 10:00 is moved to 09:35, with its own followers.
    if (hosszValtozott) {
        TTervixIntervalItem* k = kovKod ? FindItemByID(kovKod) : nullptr;
        Naploz(L("Van következő elem: ") + kxsystools::BoolToYesNo(k != nullptr));
        if (k) {
            Naploz(L("A következő elemek felcsatlakoztatása."));
            MoveItemNearPrior(k);
            Naploz(L(" - kész."));
        }
    }
    Naploz(L("Készre jelentés vége."));
    return true;
}
