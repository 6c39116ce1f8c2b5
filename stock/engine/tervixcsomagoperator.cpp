/*
 * Changes the rows of the package table cikk_csomag, copying each save that carries a non-zero
 * operation code into the log table cikk_csomag_naplo. The usual path is SetCsomagKod and then one
 * operation, which opens a Tranzakcioban block, reads the row under a lock through
 * Csomag_Betoltes, checks it, edits the fields and hands the record to Csomag_Mentes. Row and log
 * row share one transaction, and an operation called from another one joins it. The operations
 * share the record FCsomagDS, so a new load drops whatever the former one left open. Routines at
 * the end provide a shared operator, generated identifiers, a table of operation names, batch
 * archiving and automatic messages.
 */
#include "stock/engine/tervixcsomagoperator.h"

#include "stock/engine/tervixcikkdata.h"

#include "base/kxmsapptools.h"
#include "base/kxsystools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <map>
#include <memory>

using TervixCommonTools::Kerekit4Tizedes;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;

namespace {

const QString cKod = QStringLiteral("kod");

QString IgenNem(bool b) { return kxsystools::BoolToYesNo(b); }

// While new packages are made in one go, the fields of their record by
// their lowered names, looked up once (the first of a name, as a search
// finds it); any other name or record is searched for.
struct TMezoTar {
    // The record the map belongs to. Keresett compares this pointer, so a field of another record
    // is never taken from the map.
    const TDataSet* DS = nullptr;
    // Keys are lower case and the lookup is exact, so a name written with capitals misses here and
    // goes on to FindField. The fields belong to the data set; the map may not outlive its being
    // open.
    QHash<QString, TField*> Mezok;
};
// Points at a local of Csomagok_Letrehozasa while its row loop runs and is null otherwise. A guard
// there resets it when the loop throws, since the pointer would dangle after the function returns.
const TMezoTar* gMezoTar = nullptr;

// Returns null when neither the map nor the data set knows the name. Mezo turns that into an
// error, MezoHaVan into doing nothing.
TField* Keresett(const TDataSet* aDS, const QString& aNev)
{
    if (gMezoTar && gMezoTar->DS == aDS)
        if (TField* f = gMezoTar->Mezok.value(aNev))
            return f;
    return aDS->FindField(aNev);
}

// For columns the table must have: the result can be used without a null check, because a missing
// field raises an exception here.
TField* Mezo(TDataSet* aDS, const QString& aNev)
{
    if (TField* f = Keresett(aDS, aNev))
        return f;
    return aDS->FieldByName(aNev);  // raises the missing field's error
}

// Sets the field when the table has the column.
void MezoHaVan(TDataSet* aDS, const QString& aNev, const QVariant& aErtek)
{
    if (TField* f = Keresett(aDS, aNev)) {
        // A null value is stored as a database null through Clear, so a caller can pass an empty
        // QVariant to wipe a column, as Csomag_Dontesre_Var_Torlese does.
        if (aErtek.isNull())
            f->Clear();
        else
            f->SetValue(aErtek);
    }
}

// The connection a record works on: its own, else the default one.
TPgConnection* Kapcsolata(const TTervixCikkCsomagData* aDS)
{
    // The result is null when neither connection exists. Csomag_Zarolasa checks for that before it
    // runs its statement.
    TPgConnection* c = aDS ? aDS->Connection() : nullptr;
    return c ? c : DefaultPgConnection();
}

bool SzerkesztettAllapot(const TDataSet* aDS)
{
    return aDS->Active() && (aDS->State() == dsEdit || aDS->State() == dsInsert);
}

// Leaves an edit or insert in progress as it is, so the values set so far stay. This lets
// Kulso_Azo_Archivalasa work both inside an open edit and on a record merely read.
void Szerkesztes(TDataSet* aDS)
{
    if (!SzerkesztettAllapot(aDS))
        aDS->Edit();
}

// Closes aDS, dropping an edit in progress.
void Bezaras(TDataSet* aDS)
{
    if (aDS && aDS->Active()) {
        // The edit is cancelled explicitly before the close, so half-set values cannot reach the
        // table from here. A null or closed data set is accepted, which makes repeated calls
        // harmless.
        if (SzerkesztettAllapot(aDS))
            aDS->Cancel();
        aDS->Close();
    }
}

// Sql's parameters $1, $2, ... numbered from aEltolas + 1: a statement of its
// own put after another's parameters. Its text holds no literal with a $.
QString Parameterek_Eltolva(const QString& aSql, int aEltolas)
{
    // Example: "values ($1, $2)" with aEltolas 5 becomes "values ($6, $7)". It scans once from
    // left to right and builds a new text, so a number already shifted is not met again.
    QString r;
    r.reserve(aSql.size() + 16);
    for (qsizetype i = 0; i < aSql.size();) {
        // A $ without a digit after it is no parameter and is copied like any other character.
        if (aSql[i] == QLatin1Char('$') && i + 1 < aSql.size() && aSql[i + 1].isDigit()) {
            qsizetype j = i + 1;
            // The whole run of digits is read before it is converted: with aEltolas 5, $12 becomes
            // $17, where reading one digit would give $62.
            while (j < aSql.size() && aSql[j].isDigit())
                ++j;
            r += QLatin1Char('$') + QString::number(aSql.mid(i + 1, j - i - 1).toInt() + aEltolas);
            i = j;
        } else {
            r += aSql[i++];
        }
    }
    return r;
}

// Runs aMunka after the open transaction of aKapcsolat commits (at once when
// none is open); dropped when it rolls back.
void Commit_Utan(TPgConnection* aKapcsolat, std::function<void()> aMunka)
{
    RunAfterCommit(aKapcsolat, std::move(aMunka));
}

// Every operation runs in the caller's transaction when one is open, else
// in its own.
template <class F>
auto Tranzakcioban(TPgConnection* aKapcsolat, F&& aMunka)
{
    // A commit that never reached the server leaves no transaction open:
    // the transaction object rolls back the one this call began.
    TPgTransaction tr(aKapcsolat, TPgTransactionMode::JoinOrStart);
    // A void result cannot be kept in a variable, hence the two branches. When aMunka throws,
    // Commit is not reached and the exception goes on to the caller.
    if constexpr (std::is_void_v<decltype(aMunka())>) {
        aMunka();
        tr.Commit();
    } else {
        // The result is kept until the commit has succeeded; if the commit throws, the caller gets
        // the exception and no result.
        auto eredmeny = aMunka();
        tr.Commit();
        return eredmeny;
    }
}

// Nev is UTF-8 text from the source and has to be decoded with QString::fromUtf8, as both users of
// the table do; the names contain accented letters.
struct TMuveletNev {
    int Kod;
    const char* Nev;
};

// In the order the operation-name table lists them.
const TMuveletNev cMuveletNevek[] = {
    {10, "Létrehozás"},
    {20, "Kivezetés megbontáshoz"},
    {30, "Kivezetés egyesítéshez"},
    {35, "Egyesítés"},
    {40, "Helykód váltás"},
    {50, "Módosítás"},
    {52, "Terhelés/törlés"},
    {100, "Bizonylat"},
    {150, "Cikk váltás."},
    {60, "Egységár módosítás"},
    {300, "Leforgatás/gépre rakás"},
    {310, "Selejtezés"},
    {200, "Rendelés alábontás"},
};

// Unit state: the shared operator, the identifier queries by type and the
// operation-name table.
struct TEgysegAllapot {
    // Made on the first call of Kozos_Csomag_Operator and released by
    // Kozos_Csomag_Operator_Felszabaditas. Callers borrow the pointer.
    std::unique_ptr<TTervixCsomagOperator> KozosOperator;
    // One query per identifier type, made on first use and run again afterwards with fresh
    // parameters.
    std::map<int, std::unique_ptr<TTervixQuery>> AzonositoQueryk;
    // Name of the temporary table, empty until Csomag_Muvelet_Tabla makes one. The table lives no
    // longer than its database session, so the name can outlast it and is checked before use.
    QString MuveletTabla;
};

// A static inside the function is built at the first call, so the state does not depend on the
// order in which globals of other units are initialised.
TEgysegAllapot& Allapot()
{
    static TEgysegAllapot a;
    return a;
}

// Name of a store for message texts; a null value turns into an empty text rather than an error.
QString Raktar_Nev(int aKod)
{
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select nev from mrraktar where kod = :kod"), {cKod}, {aKod}, QString(), v);
    return v.toString();
}

// Logs a failed sending instead of passing it on. It runs after the commit, when the package
// change is already final and an exception could no longer undo it.
void Auto_Uzenet_Kuldes(const TervixCommonTools::TAutoUzenetRekord& aRekord, const QString& aHibaElotag)
{
    try {
        GuiDatamodule::AutoUzenetSablonbolKuldes(aRekord);
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(aHibaElotag + QString::fromUtf8(e.what()));
    }
}

// Message record in which the event number, the title and the text vary; the other values are the
// same for every message sent from here.
TervixCommonTools::TAutoUzenetRekord Tekercs_Uzenet_Rekord(int aEsemeny, const QString& aCim, const QString& aSzoveg)
{
    TervixCommonTools::TAutoUzenetRekord r;
    r.Esemeny = aEsemeny;
    r.GyekesKod = 0;
    r.Partner = 0;
    r.Feltetel = 0;
    r.Relacio = QStringLiteral("=");
    r.TaskaCim = aCim;
    r.Taska = 0;
    r.NevKod = 0;
    r.Cegkod = 1;
    r.Uzenetszoveg = aSzoveg;
    return r;
}

// Article and reel lines of the reel messages.
QString Tekercs_Sorok(int aCsomag_Kod, TTervixCCSIRekord& aCCSI)
{
    // aCCSI is a result as well as a working record: the callers take the article number and name
    // for the title from it after this call.
    TTervixCikkCsomagData* cs = TervixCikkData::CikkCsomag_Megnyitas_Koddal(aCsomag_Kod, true, false);
    TervixCikkData::CCSI_Rekord_Kitoltese(cs->daCikk_Kod(), true, true, aCCSI);
    return QStringLiteral("Cikkszám: ") + aCCSI.CikkSzam + QStringLiteral("\r\n") + QStringLiteral("Név: ") + aCCSI.Nev
           + QStringLiteral("\r\n") + QStringLiteral("Info: ") + FloatToStr(aCCSI.GrammSuly) + QStringLiteral(" / ")
           + QStringLiteral("X: ") + aCCSI.X.toString() + QStringLiteral("\r\n")
           + QStringLiteral("Tekercs azonosító: ") + cs->daAzonosito() + QStringLiteral(" / ") + cs->daKulso_Azo();
}

}  // namespace

// --- TTervixCsomagOperator ----------------------------------------------------------

TTervixCsomagOperator::TTervixCsomagOperator(QObject* AOwner) : QObject(AOwner)
{
    // Runs before either member exists, so if it throws, neither a record nor a log statement has
    // been made.
    TervixCommonTools::KeszletFunkcioEllenorzes();
    FCsomagDS = new TTervixCikkCsomagData(this);
    FNaploInsertQ = new TTervixExecSQL(this);
}

// Drops an unsaved edit first, while the record still exists. The two members are deleted by hand
// so that their release falls between the two log lines.
TTervixCsomagOperator::~TTervixCsomagOperator()
{
    Lezaras();
    Naploz(QStringLiteral("CSO objektum felszabadítása."));
    delete FNaploInsertQ;
    delete FCsomagDS;
    Naploz(QStringLiteral("CSO objektum felszabadítása kész."));
}

// Chooses the package for the next operation without reading it. The record is closed and an
// unsaved edit dropped, so the loaded row can never belong to a code other than FCsomagKod.
void TTervixCsomagOperator::SetCsomagKod(int aKod)
{
    Lezaras();
    FCsomagKod = aKod;
}

TPgConnection* TTervixCsomagOperator::Kapcsolat() const { return Kapcsolata(FCsomagDS); }

void TTervixCsomagOperator::Lezaras()
{
    Bezaras(FCsomagDS);
}

// Needs an open transaction: a row lock lasts until the transaction ends, so outside one it would
// be gone with the statement. A code without a row locks nothing and raises no error here.
void TTervixCsomagOperator::Csomag_Zarolasa()
{
    TPgConnection* c = Kapcsolat();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    c->ExecSQL(QStringLiteral("select kod from cikk_csomag where kod = $1 for update"), {FCsomagKod});
}

// Common start of the operations: close, lock, read, then check the state. Call it inside
// Tranzakcioban. Unsaved values in FCsomagDS are lost, so it must come before the first field is
// set.
void TTervixCsomagOperator::Csomag_Betoltes(bool aInaktivIsLehet)
{
    NaplozFmt(QStringLiteral("Csomag betöltés, kód: %d."), {FCsomagKod});
    Lezaras();
    // The row is locked first and read under the lock: a change another
    // session commits meanwhile is seen, never overwritten.
    Csomag_Zarolasa();
    Naploz(QStringLiteral("Megnyitás."));
    FCsomagDS->Megnyitas_Koddal2(FCsomagKod, true);
    // The state is known only after reading, so the refusal comes last. The record stays open
    // then, and the next load or Lezaras closes it. Operations that may meet a used-up package
    // pass true and check for themselves.
    if (!FCsomagDS->daAktiv() && !aInaktivIsLehet)
        throw Exception(QStringLiteral("Inaktív ") + FCsomagDS->daCsomag_Nev()
                        + QStringLiteral(", ezzel nem végezhető művelet!"));
    Naploz(QStringLiteral("Csomag betöltés kész."));
}

// First half of an edit by the caller, finished by Csomag_Modositas. When this call began its own
// transaction, the row lock ends here while the edit goes on, which is why Csomag_Modositas
// compares the quantity again.
void TTervixCsomagOperator::Megnyitas_Szerkesztesre(TDataSet*& vDS)
{
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(true);
        FCsomagDS->Edit();
    });
    // The record stays the operator's own. The pointer is of use until Lezaras, SetCsomagKod or
    // another operation closes the record beneath it.
    vDS = FCsomagDS;
}

// Saves the edit begun by Megnyitas_Szerkesztesre; without an open edit, or on an empty record, it
// throws before touching the database.
void TTervixCsomagOperator::Csomag_Modositas()
{
    if (!SzerkesztettAllapot(FCsomagDS) || FCsomagDS->IsEmpty())
        throw Exception(QStringLiteral("Nincs megadva a csomag, vagy nem szerkesztett állapotú!"));
    Tranzakcioban(Kapcsolat(), [&] {
        // The edit began outside this transaction: the row is locked now and
        // refused when its quantity changed since it was read.
        const QVariant most = Kapcsolat()->QueryValue(
            QStringLiteral("select mennyiseg from cikk_csomag where kod = $1 for update"),
            {Mezo(FCsomagDS, cKod)->AsInteger()});
        // OldValue is the quantity as read, not as edited, so the caller's own change does not
        // count as a conflict. Read 100, typed 80, table still 100: saved. Table meanwhile at 90:
        // refused with "90 <> 100".
        const double olvasott = Mezo(FCsomagDS, QStringLiteral("mennyiseg"))->OldValue().toDouble();
        // Both sides are rounded to four decimals, so 10.00001 and 10 count as the same quantity
        // and floating-point noise raises no false alarm.
        if (Kerekit4Tizedes(most.toDouble()) != Kerekit4Tizedes(olvasott))
            throw Exception(TervixCikkData::Csomag_Nev_Nevelovel(FCsomagDS->daCsomag_Nev(), true)
                            + Format(QStringLiteral(" mennyisége nem egyezik, időközben megváltozott (%f <> %f)!"),
                                     {most.toDouble(), olvasott}));
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Modositas, 0, kod);
    });
}

// Posts an edited or appended record and logs the saved row, both in one transaction. oCsomagKod
// returns the package code, also for a new row whose code is made only by the insert. The record
// stays open afterwards.
void TTervixCsomagOperator::Csomag_Mentes(TTervixCikkCsomagData* aCsomagDS, bool aUj, int aNaploTipus,
                                          int aBizonylat_Tetel_ID, int& oCsomagKod)
{
    Naploz(QStringLiteral("Csomag mentés kezdete."));
    if (!SzerkesztettAllapot(aCsomagDS))
        throw Exception(QStringLiteral("A lekérdezés nem szerkesztett módban van!"));
    // Any one sign is enough: the caller's flag, an empty key or the insert state. Treating a new
    // row as an old one would overwrite the modification time that was set equal to its creation
    // time.
    const bool uj = aUj || Mezo(aCsomagDS, cKod)->IsNull() || aCsomagDS->State() == dsInsert;
    Naploz(QStringLiteral("Új rekord: ") + IgenNem(uj));
    Naploz(QStringLiteral("Kód: ") + Mezo(aCsomagDS, cKod)->AsString());
    Tranzakcioban(Kapcsolata(aCsomagDS), [&] {
        // A new row keeps its modositva from Uj_Csomag_Mezok_Inicializalasa; only a change to an
        // existing row gets a new time and user here.
        if (!uj) {
            Naploz(QStringLiteral("Nem új, módosítási mezők beállítása."));
            Mezo(aCsomagDS, QStringLiteral("modositva"))->SetAsDateTime(Now());
            Mezo(aCsomagDS, QStringLiteral("modositotta"))->SetAsInteger(TervixCommonTools::AktUserKod);
        }
        // These two columns are optional in the table and are written for new and changed rows
        // alike.
        MezoHaVan(aCsomagDS, QStringLiteral("mod_usernev"), TervixCommonTools::CurUserData.nev);
        MezoHaVan(aCsomagDS, QStringLiteral("mod_dolg_kod"), TervixCommonTools::AktDolgozoKod);
        Naploz(QStringLiteral("Rekord mentés."));
        // Read before Post, while the record surely still stands on this row.
        oCsomagKod = Mezo(aCsomagDS, cKod)->AsInteger();
        aCsomagDS->Post();
        // A key filled in by the insert shows as 0 before Post, so it is read once more. Without
        // this the log below would look for package 0 and fail.
        if (oCsomagKod <= 0)
            oCsomagKod = Mezo(aCsomagDS, cKod)->AsInteger();
        NaplozFmt(QStringLiteral("Új kód: %d"), {oCsomagKod});
        // Every save leaves its snapshot, inactive packages' too.
        Csomag_Naplozasa(oCsomagKod, aNaploTipus, aBizonylat_Tetel_ID);
    });
    Naploz(QStringLiteral("Csomag mentés vége."));
}

// Builds the log statement from the columns the two tables have in common and keeps it for later
// calls. An added column is therefore logged without a code change, as long as both tables have it
// under the same name.
void TTervixCsomagOperator::Naplo_Insert_Elokeszitese()
{
    // With the record closed there is nothing to count, so the last count stands and a finished
    // statement is kept. Another field count means another table layout and forces a rebuild.
    const int mezoszam = FCsomagDS->Active() ? FCsomagDS->FieldCount() : FCikk_Csomag_Mezoszam_Utoljara;
    if (!FNaploInsertQ->SQL()->Text().isEmpty() && mezoszam == FCikk_Csomag_Mezoszam_Utoljara)
        return;
    FNaploInsertQ->SetConnection(Kapcsolat());
    // A condition that is never true brings back the columns and no rows; the same trick reads the
    // package columns below.
    auto naplo = std::unique_ptr<TTervixQuery>(
        CreateTervixQuery(nullptr, QStringLiteral("select * from cikk_csomag_naplo where false  limit 0")));
    naplo->SetConnection(Kapcsolat());
    naplo->Open();
    auto csomag = std::unique_ptr<TTervixQuery>(
        CreateTervixQuery(nullptr, QStringLiteral("select * from cikk_csomag where false  limit 0")));
    csomag->SetConnection(Kapcsolat());
    csomag->Open();
    // The snapshot is copied on the server from the saved row: every column
    // the log shares with the package, under its own name.
    QStringList oszlopok, ertekek;
    for (const QString& nev : naplo->FieldNames()) {
        const QString kis = nev.toLower();
        // The log's own key is left to the log table, and the naplo_ columns describe the log
        // entry, not the package. They are added one by one below.
        if (kis == cKod || kis.startsWith(QStringLiteral("naplo_")))
            continue;
        if (csomag->FindField(nev)) {
            oszlopok << TPgConnection::QuoteIdent(kis);
            ertekek << QStringLiteral("cs.") + TPgConnection::QuoteIdent(kis);
        }
    }
    // Adds a log column only where the log table has it. Such a column brings its parameter along,
    // so a missing column means a missing parameter, which Naplo_Parameterek has to allow for.
    auto extra = [&](const QString& oszlop, const QString& ertek) {
        if (naplo->FindField(oszlop)) {
            oszlopok << oszlop;
            ertekek << ertek;
        }
    };
    extra(QStringLiteral("naplo_rekord_beszurva"), QStringLiteral("current_timestamp"));
    extra(QStringLiteral("naplo_eredeti_rekord_id"), QStringLiteral("cs.kod"));
    // Csomagok_Letrehozasa searches these value texts for their placeholders and swaps in its own
    // parameters. Renaming a placeholder or rewording a cast here needs the same change there.
    extra(QStringLiteral("naplo_muvelet_kod"), QStringLiteral("cast(:naplo_muvelet_kod as integer)"));
    extra(QStringLiteral("naplo_bizonylat_tetel_id"), QStringLiteral("cast(:naplo_bizonylat_tetel_id as integer)"));
    extra(QStringLiteral("naplo_user_kod"), QStringLiteral("cast(:naplo_user_kod as integer)"));
    extra(QStringLiteral("naplo_app_nev"), QStringLiteral("cast(:naplo_app_nev as text)"));
    // The tail from "from cikk_csomag cs" on is replaced as literal text when several packages are
    // logged at once, so its wording and spaces must match the search text in
    // Csomagok_Letrehozasa.
    FNaploInsertQ->SetSQLText(QStringLiteral("insert into cikk_csomag_naplo (") + oszlopok.join(QStringLiteral(", "))
                              + QStringLiteral(") select ") + ertekek.join(QStringLiteral(", "))
                              + QStringLiteral(" from cikk_csomag cs where cs.kod = cast(:kod as integer)"));
    FNaploOszlopok = oszlopok;
    FNaploErtekek = ertekek;
    // Parameter names are collected from the finished statement, so they show what this
    // installation's log table really accepts.
    FNaploParamNevek.clear();
    for (int i = 0; i < FNaploInsertQ->Params().Count(); ++i)
        FNaploParamNevek << FNaploInsertQ->Params()[i]->Name().toLower();
    // If the statement was built while the record was closed, this stores the former count again,
    // and the next call with an open record may build the statement once more.
    FCikk_Csomag_Mezoszam_Utoljara = mezoszam;
}

// The log insert's operation, and its user and program where the log has them.
void TTervixCsomagOperator::Naplo_Parameterek(TTervixExecSQL* aQ, int aNaploTipus) const
{
    // The operation code is set without a check, so the log table must have its column. The
    // voucher line id is left to the caller, because in a batch it differs from package to
    // package.
    aQ->ParamByName(QStringLiteral("naplo_muvelet_kod"))->SetAsInteger(aNaploTipus);
    if (FNaploParamNevek.contains(QStringLiteral("naplo_user_kod")))
        aQ->ParamByName(QStringLiteral("naplo_user_kod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    if (FNaploParamNevek.contains(QStringLiteral("naplo_app_nev")))
        aQ->ParamByName(QStringLiteral("naplo_app_nev"))->SetAsString(TervixNaplo::ModulNev());
}

void TTervixCsomagOperator::Csomag_Naplozasa(int aKod, int aNaploTipus, int aBizonylat_Tetel_ID)
{
    // Operation code 0 means that the save leaves no log row.
    if (aNaploTipus == 0)
        return;
    Naploz(QStringLiteral("A csomag naplózás kezdete."));
    NaplozFmt(QStringLiteral("Megnyitás: %d"), {aKod});
    Naplo_Insert_Elokeszitese();
    Naploz(QStringLiteral("Napló rekord megnyitás."));
    // The statement copies the row from the table, so the package must be posted before this
    // point; a value still being edited in the record would not be logged.
    FNaploInsertQ->ParamByName(cKod)->SetAsInteger(aKod);
    Naplo_Parameterek(FNaploInsertQ, aNaploTipus);
    FNaploInsertQ->ParamByName(QStringLiteral("naplo_bizonylat_tetel_id"))->SetAsInteger(aBizonylat_Tetel_ID);
    FNaploInsertQ->ExecSQL();
    // Exactly one row is expected. No row means the package was not found, and the exception takes
    // the save back together with its transaction.
    if (FNaploInsertQ->RowsAffected() != 1)
        throw Exception(QStringLiteral("A csomag (kód: %1) naplózása nem sikerült!").arg(aKod));
    Naploz(QStringLiteral(" - mentve."));
    Naploz(QStringLiteral("A csomag naplózás vége."));
}

// Only sets fields of a record already in edit; the caller posts it. The machine is cleared along
// with the quantity, so a used-up package is not left assigned to one.
void TTervixCsomagOperator::Csomag_Elfogyott_Allapotra(TTervixCikkCsomagData* aDS, bool aGyartaskozi)
{
    Naploz(QStringLiteral("A csomag beállítása elfogyott állapotra."));
    Mezo(aDS, QStringLiteral("mennyiseg"))->SetAsFloat(0);
    Mezo(aDS, QStringLiteral("allapot"))->SetAsInteger(aGyartaskozi ? TervixCikkData::Csomag_Allapot_Gyartaskozi : TervixCikkData::Csomag_Allapot_Kiadva);
    Mezo(aDS, QStringLiteral("mgep_kod"))->SetAsInteger(0);
    Mezo(aDS, QStringLiteral("mgep_melyik_ag"))->SetAsInteger(0);
    Naploz(QStringLiteral(" - kész."));
}

// Sets the starting values of a record in insert or edit state and saves nothing. Single creation,
// batch creation and splitting share it, so a new column with a starting value belongs here.
void TTervixCsomagOperator::Uj_Csomag_Mezok_Inicializalasa(
    TTervixCikkCsomagData* aDS, int aCikk_Kod, const QString& aImport_Info, TDateTime aLejarat_Datuma,
    const QString& aMegj, int aSzulo_Csomag_Kod, bool aSzabadKezdoAllapot, const QString& aSzallitoSzam,
    const QString& aKulso_Azo, const QString& aCSK_Kod, const QVariant& aLetrehozas_Datuma, int aBizonylat_Tetel_ID,
    bool aBontva, const QVariant& aEgysegAr, const QString& aHelyKod, int aAllapot, const QString& aAzonosito,
    double aMennyiseg)
{
    Naploz(QStringLiteral("Új csomag mezők inicializálása."));
    // Packages start as active. The one exception is aSzabadKezdoAllapot, which Csomag_Letrehozas
    // sets for an order split, whose package starts as inactive.
    if (!aSzabadKezdoAllapot && aAllapot != TervixCikkData::Csomag_Allapot_Aktiv)
        throw Exception(QStringLiteral("Nem megfelelő a ") + TervixCikkData::Csomag_Nev_Nevelovel(TervixCikkData::Cikk_Csomag_Neve(aCikk_Kod), true)
                        + QStringLiteral(" kezdő állapota!"));
    // Cleared before the optional value is set, so that neither a default nor a value of an
    // earlier use remains when the package has no parent.
    Mezo(aDS, QStringLiteral("szulo_csomag_kod"))->Clear();
    if (aSzulo_Csomag_Kod > 0)
        Mezo(aDS, QStringLiteral("szulo_csomag_kod"))->SetAsInteger(aSzulo_Csomag_Kod);
    Mezo(aDS, QStringLiteral("egyesitett"))->SetAsBoolean(false);
    Mezo(aDS, QStringLiteral("csomag_azonosito"))->Clear();
    Mezo(aDS, QStringLiteral("egyesitett_csomag_kod"))->Clear();
    Mezo(aDS, QStringLiteral("megjegyzesek"))->Clear();
    Mezo(aDS, QStringLiteral("helykod"))->Clear();
    Mezo(aDS, QStringLiteral("megbontott"))->SetAsBoolean(aBontva);
    Mezo(aDS, QStringLiteral("csk_kod"))->SetAsString(aCSK_Kod);
    Mezo(aDS, QStringLiteral("kulso_azo"))->SetAsString(aKulso_Azo);
    Mezo(aDS, QStringLiteral("cikk_kod"))->SetAsInteger(aCikk_Kod);
    Mezo(aDS, QStringLiteral("allapot"))->SetAsInteger(aAllapot);
    Mezo(aDS, QStringLiteral("mennyiseg"))->SetAsFloat(Kerekit4Tizedes(aMennyiseg));
    // The original quantity starts equal to the quantity. It is the ceiling for later returns:
    // Csomag_Visszavetelezes refuses to go above it.
    Mezo(aDS, QStringLiteral("eredeti_mennyiseg"))->SetAsFloat(Kerekit4Tizedes(aMennyiseg));
    TDateTime letrehozva = 0;
    // Null, invalid and 0 all mean "not given" and lead to the server's time. 0 counts as missing
    // because it is the zero value of TDateTime.
    if (!aLetrehozas_Datuma.isNull() && aLetrehozas_Datuma.isValid() && aLetrehozas_Datuma.toDouble() != 0)
        letrehozva = aLetrehozas_Datuma.toDouble();
    else
        letrehozva = TervixQuery::GetServerTime();
    Mezo(aDS, QStringLiteral("letrehozva"))->SetAsDateTime(letrehozva);
    Mezo(aDS, QStringLiteral("letrehozta"))->SetAsInteger(TervixCommonTools::AktUserKod);
    Mezo(aDS, QStringLiteral("modositva"))->SetAsDateTime(letrehozva);
    QString azonosito = aAzonosito;
    // An empty identifier costs a database call for each package. A caller making many packages
    // can fetch them together with Egyedi_Azonositok_Kerese_Elore and pass them in.
    if (azonosito.isEmpty())
        TervixBizonylatGenerator::Egyedi_Azonosito_Kerese(1, azonosito);
    Mezo(aDS, QStringLiteral("csomag_azonosito"))->SetAsString(azonosito);
    if (aHelyKod.isEmpty())
        Mezo(aDS, QStringLiteral("helykod"))->Clear();
    else
        Mezo(aDS, QStringLiteral("helykod"))->SetAsString(aHelyKod);
    Mezo(aDS, QStringLiteral("szallitoszam"))->SetAsString(aSzallitoSzam);
    // A missing price is stored as 0, not as null.
    if (aEgysegAr.isNull() || !aEgysegAr.isValid())
        Mezo(aDS, QStringLiteral("egysegar"))->SetAsFloat(0);
    else
        Mezo(aDS, QStringLiteral("egysegar"))->SetAsFloat(aEgysegAr.toDouble());
    Mezo(aDS, QStringLiteral("besz_biz_tetel_id"))->Clear();
    if (aBizonylat_Tetel_ID > 0)
        Mezo(aDS, QStringLiteral("besz_biz_tetel_id"))->SetAsInteger(aBizonylat_Tetel_ID);
    if (aMegj.isEmpty())
        Mezo(aDS, QStringLiteral("megjegyzesek"))->Clear();
    else
        Mezo(aDS, QStringLiteral("megjegyzesek"))->SetAsString(aMegj);
    // Without an expiry date the field is left untouched, not cleared. A record used for several
    // packages must therefore be set back to its defaults between them, as the loop of
    // Csomagok_Letrehozasa does.
    if (aLejarat_Datuma > 0)
        Mezo(aDS, QStringLiteral("lejarat_datuma"))->SetAsDateTime(aLejarat_Datuma);
    Mezo(aDS, QStringLiteral("import_info"))->SetAsString(aImport_Info);
    Naploz(QStringLiteral("Új csomag mező inicializálás vége."));
}

// Creates one package and makes it the operator's current one. Creation, a voucher and an order
// split are the accepted operation codes; an order split also starts inactive and stores the order
// line's code.
void TTervixCsomagOperator::Csomag_Letrehozas(const QString& aCsomagAzo, int aNaploTipus, bool /*aBizDummy*/,
                                              int aBizonylat_Tetel_ID, int aCikk_Kod, double aEredeti_Mennyiseg,
                                              const QVariant& aEgysegAr, bool aBontva,
                                              const QVariant& aLetrehozas_Datuma, const QString& aCSK_Kod,
                                              const QVariant& aRendal_PKOD, const QString& aSzallitoSzam,
                                              int aSzulo_Csomag_Kod, const QString& aKulso_Azo, int& oUjKod,
                                              const QString& aMegj, TDateTime aLejarat_Datuma,
                                              const QString& aImport_Info)
{
    Naploz(QStringLiteral("Csomag létrehozás kezdete."));
    if (aNaploTipus != TervixBizonylatGenerator::CsomagMuvelet::Letrehozas && aNaploTipus != TervixBizonylatGenerator::CsomagMuvelet::Bizonylat
        && aNaploTipus != TervixBizonylatGenerator::CsomagMuvelet::Rendeles_Alabontas)
        throw Exception(TervixCikkData::Csomag_Nev_Nevelovel(TervixCikkData::Cikk_Csomag_Neve(aCikk_Kod), true)
                        + QStringLiteral(" létrehozás csak inicializálással történhet!"));
    const bool rendeles = aNaploTipus == TervixBizonylatGenerator::CsomagMuvelet::Rendeles_Alabontas;
    Tranzakcioban(Kapcsolat(), [&] {
        Naploz(QStringLiteral("Rekord megnyitás újként."));
        Lezaras();
        FCsomagDS->Megnyitas_Ujkent();
        FCsomagDS->Append();
        Uj_Csomag_Mezok_Inicializalasa(FCsomagDS, aCikk_Kod, aImport_Info, aLejarat_Datuma, aMegj, aSzulo_Csomag_Kod,
                                       rendeles, aSzallitoSzam, aKulso_Azo, aCSK_Kod, aLetrehozas_Datuma,
                                       aBizonylat_Tetel_ID, aBontva, aEgysegAr, QString(),
                                       rendeles ? TervixCikkData::Csomag_Allapot_Inaktiv : TervixCikkData::Csomag_Allapot_Aktiv, aCsomagAzo,
                                       aEredeti_Mennyiseg);
        if (rendeles) {
            // Null and empty text both count as no order line and are stored as 0.
            const int pkod = aRendal_PKOD.isNull() || aRendal_PKOD.toString().isEmpty() ? 0 : aRendal_PKOD.toInt();
            Mezo(FCsomagDS, QStringLiteral("rendal_pkod"))->SetAsInteger(pkod);
        }
        Csomag_Mentes(FCsomagDS, true, aNaploTipus, aBizonylat_Tetel_ID, oUjKod);
        // Later operations on this operator now apply to the new package without a call of
        // SetCsomagKod.
        FCsomagKod = oUjKod;
    });
    Naploz(QStringLiteral("Csomag létrehozás vége."));
}

void TTervixCsomagOperator::Uj_Rekord_Nyitasa(TTervixCikkCsomagData* aDS)
{
    // The record is added once, its key left to the insert: its defaults are
    // what every new package starts from.
    Bezaras(aDS);
    aDS->Megnyitas_Ujkent();
    const QString sorozat = aDS->KeySequence();
    // Puts the key sequence back when the function ends, also when Append throws. Left empty,
    // later inserts through this record would get no key from it.
    TRestoreGuard vissza([&] { aDS->SetKeySequence(sorozat); });
    aDS->SetKeySequence(QString());
    aDS->Append();
}

// Prepares a batch ahead of time: the new record is opened and the log statement built before
// Csomagok_Letrehozasa needs them. The record waits in insert state, and a batch uses it up, so it
// has to be called again for the next one.
void TTervixCsomagOperator::Uj_Csomagok_Rekordja_Elore()
{
    if (!FUjCsomagDS)
        FUjCsomagDS = new TTervixCikkCsomagData(this);
    Uj_Rekord_Nyitasa(FUjCsomagDS);
    // The log rows' statement is built from the tables' columns: read now too.
    Naplo_Insert_Elokeszitese();
}

// Creates many packages with few statements. The rows are built in memory through one unsaved
// record, then packages, log rows and the optional rows of aKisero are written in one transaction.
// The codes come back in the order of aCsomagok. An empty list writes nothing, not even the rows
// of aKisero.
QList<int> TTervixCsomagOperator::Csomagok_Letrehozasa(const std::vector<TUjCsomag>& aCsomagok, int aNaploTipus,
                                                       const QVariant& aLetrehozas_Datuma, const QList<int>& aKodok,
                                                       const TKiseroSorok* aKisero, int* oKiseroIrt)
{
    if (oKiseroIrt)
        *oKiseroIrt = 0;
    Naploz(QStringLiteral("Csomagok létrehozása kezdete."));
    QList<int> kodok;
    if (aCsomagok.empty())
        return kodok;
    // An order split is refused here, as the rows are made without its order line code and
    // starting state.
    if (aNaploTipus != TervixBizonylatGenerator::CsomagMuvelet::Letrehozas
        && aNaploTipus != TervixBizonylatGenerator::CsomagMuvelet::Bizonylat)
        throw Exception(TervixCikkData::Csomag_Nev_Nevelovel(TervixCikkData::Cikk_Csomag_Neve(aCsomagok[0].Cikk_Kod), true)
                        + QStringLiteral(" létrehozás csak inicializálással történhet!"));
    TPgConnection* c = Kapcsolat();
    Tranzakcioban(c, [&] {
        const int n = int(aCsomagok.size());
        // Each row is made by the fields of a new record, as one package
        // would be saved. The record is added once: its defaults are taken
        // again for every package, so that no package costs a statement of
        // its own; the codes of all come from one statement, the record
        // takes none. The record opened ahead is taken when it waits in its
        // new row, else one is opened now.
        Lezaras();
        // The prepared record is taken only while it still waits in insert state; a closed or
        // merely browsed one cannot serve as a template.
        TTervixCikkCsomagData* const ds =
            FUjCsomagDS && FUjCsomagDS->Active() && FUjCsomagDS->State() == dsInsert ? FUjCsomagDS : FCsomagDS;
        if (ds == FCsomagDS)
            Uj_Rekord_Nyitasa(ds);
        // Closes the record if anything below throws. After the normal close further down it finds
        // nothing open and does nothing.
        TRestoreGuard lezar([ds] { Bezaras(ds); });
        QVariantList alap;
        // The defaults of a new package. An invalid QVariant marks a field without a default, and
        // later tests read it with isValid.
        for (TField* m : ds->Fields())
            alap << (m->IsNull() ? QVariant() : m->Value());
        // Codes from the caller are used only when there is exactly one for each package. With any
        // other count they are ignored and new ones drawn from the sequence.
        if (aKodok.size() == n) {
            kodok = aKodok;
        } else {
            // One statement fetches all the codes as text: for three packages "501,502,503" is
            // split into 501, 502 and 503.
            const QString k = c->QueryValue(QStringLiteral("select string_agg(nextval('cikk_csomag_kod_seq')::text, ','"
                                                           " order by g) from generate_series(1, $1) g"),
                                            {n})
                                  .toString();
            for (const QString& e : k.split(QLatin1Char(',')))
                kodok << e.toInt();
        }
        // Both tests are needed. An empty answer still splits into one empty piece, which converts
        // to 0; with n = 1 the count would match, and only the second test stops it.
        if (kodok.size() != n || kodok[0] <= 0)
            throw Exception(QStringLiteral("A csomag kódok lekérése nem sikerült!"));
        std::vector<QVariantList> sorok;
        sorok.reserve(size_t(n));
        // Marks the fields that have a value in at least one package. Fields empty in every
        // package are left out of the insert, which lets the table's own defaults apply to them.
        std::vector<bool> hasznalt(size_t(ds->FieldCount()), false);
        // The last date value of each field and its conversion: the packages
        // mostly share their dates, and a conversion costs a time-zone look-up.
        std::vector<std::pair<TDateTime, QVariant>> datumok(size_t(ds->FieldCount()));
        auto datum = [&](int f, TField* m) {
            const TDateTime d = m->AsDateTime();
            std::pair<TDateTime, QVariant>& e = datumok[size_t(f)];
            // An entry not yet filled holds date 0, which could equal a real value, so the
            // validity of the converted value is tested first.
            if (!e.second.isValid() || e.first != d)
                e = {d, m->DataType() == ftDate ? QVariant(DateTimeToQDate(d)) : QVariant(DateTimeToQDateTime(d))};
            return e.second;
        };
        QStringList nevek;
        for (TField* m : ds->Fields())
            nevek << m->FieldName().toLower();
        // The fields a package left other than the record's defaults: only
        // these are set back before the next one.
        const int mezok = ds->FieldCount();
        // Starts as true for every field, so the first package also begins from the full set of
        // defaults.
        std::vector<bool> elter(size_t(mezok), true);
        TMezoTar tar;
        tar.DS = ds;
        for (int f = 0; f < mezok; ++f)
            if (!tar.Mezok.contains(nevek[f]))
                tar.Mezok.insert(nevek[f], ds->Fields()[f]);
        gMezoTar = &tar;
        TRestoreGuard tarVege([] { gMezoTar = nullptr; });
        for (int i = 0; i < n; ++i) {
            const TUjCsomag& u = aCsomagok[size_t(i)];
            for (int f = 0; f < mezok; ++f) {
                // Example: package 1 has an expiry date and package 2 has none. The field was
                // marked after package 1, so it returns to its default here; otherwise package 2
                // would inherit the date, because the initialisation skips a missing one.
                if (!elter[size_t(f)])
                    continue;
                TField* m = ds->Fields()[f];
                if (alap[f].isValid())
                    m->SetValue(alap[f]);
                else
                    m->Clear();
            }
            // Parent 0, no supplier number, no place code and the active state are the same for
            // the whole batch; the rest comes from the single package.
            Uj_Csomag_Mezok_Inicializalasa(ds, u.Cikk_Kod, u.Import_Info, u.Lejarat_Datuma, u.Megj, 0, false,
                                           QString(), u.Kulso_Azo, u.CSK_Kod, aLetrehozas_Datuma,
                                           u.Bizonylat_Tetel_ID, u.Bontva, u.EgysegAr, QString(),
                                           TervixCikkData::Csomag_Allapot_Aktiv, u.Azonosito, u.Mennyiseg);
            // Csomag_Mentes is not called for these rows, so the two columns it would fill are set
            // here.
            MezoHaVan(ds, QStringLiteral("mod_usernev"), TervixCommonTools::CurUserData.nev);
            MezoHaVan(ds, QStringLiteral("mod_dolg_kod"), TervixCommonTools::AktDolgozoKod);
            // The record took no key when it was appended, so each row gets its code from the
            // list. The same list later links the log rows to their packages.
            Mezo(ds, cKod)->SetAsInteger(kodok[i]);
            QVariantList v;
            v.reserve(mezok);
            for (int f = 0; f < mezok; ++f) {
                TField* m = ds->Fields()[f];
                if (m->IsNull()) {
                    v << QVariant();
                    // An empty field departs from the defaults only if the default had a value;
                    // then it must be set back for the next package.
                    elter[size_t(f)] = alap[f].isValid();
                    continue;
                }
                hasznalt[size_t(f)] = true;
                if (m->DataType() == ftDate || IsDateTimeType(m->DataType())) {
                    v << datum(f, m);
                    // Dates are marked as changed without a comparison, so they are set back
                    // before every package.
                    elter[size_t(f)] = true;
                    continue;
                }
                v << m->Value();
                // Compared as values bound to a statement, so only fields that really differ cost
                // a reset in the next round.
                elter[size_t(f)] = !PgSameBoundValue(v.back(), alap[f]);
            }
            sorok.push_back(std::move(v));
        }
        // The map is detached before the record closes, since it holds pointers to that record's
        // fields.
        gMezoTar = nullptr;
        // The record served as a template only. It is cancelled, and the rows reach the table
        // through the insert below.
        ds->Cancel();
        ds->Close();
        std::vector<TPgRowValues> ujSorok;
        ujSorok.reserve(size_t(n));
        const size_t oszlopok = size_t(std::count(hasznalt.begin(), hasznalt.end(), true));
        for (const QVariantList& v : sorok) {
            TPgRowValues sor;
            sor.reserve(oszlopok);
            // All rows list the same columns in the same order. If one package has an expiry date
            // and another does not, both carry the column, the second with its own empty or
            // default value.
            for (int f = 0; f < int(hasznalt.size()); ++f)
                if (hasznalt[size_t(f)])
                    sor.emplace_back(nevek[f], v[f]);
            ujSorok.push_back(std::move(sor));
        }
        QStringList kodSz, tetelSz;
        for (int i = 0; i < n; ++i) {
            kodSz << QString::number(kodok[i]);
            tetelSz << QString::number(aCsomagok[size_t(i)].Bizonylat_Tetel_ID);
        }
        // Array literals in the same order, such as {501,502} and {71,72}: position by position
        // they give each package code its voucher line id.
        const QString kodTomb = QLatin1Char('{') + kodSz.join(QLatin1Char(',')) + QLatin1Char('}');
        const QString tetelTomb = QLatin1Char('{') + tetelSz.join(QLatin1Char(',')) + QLatin1Char('}');
        // The log rows, copied on the server from the saved rows.
        Naplo_Insert_Elokeszitese();
        QString sql;
        QVariantList p;
        QString kiseroSql;
        QVariantList kiseroP;
        // No rows for the other table is treated like no table at all, so no insert without rows
        // is built.
        const bool kisero = aKisero && !aKisero->Sorok.empty();
        // The single statement needs both inserts to be built. If either cannot be, the branch
        // below writes the same rows step by step, still in this transaction.
        if (PgInsertRowsStatement(c, QStringLiteral("cikk_csomag"), ujSorok, sql, p)
            && (!kisero || PgInsertRowsStatement(c, aKisero->Tabla, aKisero->Sorok, kiseroSql, kiseroP))) {
            // Packages and log rows in one statement: the log copies the rows
            // the insert returns.
            auto param = [&p](const QVariant& v) {
                p << v;
                return QLatin1Char('$') + QString::number(p.size());
            };
            const QString kodokP = param(kodTomb), tetelekP = param(tetelTomb);
            QStringList ertekek;
            for (QString e : std::as_const(FNaploErtekek)) {
                // The voucher line id differs from package to package, so it comes from the joined
                // array; operation, user and program are the same for all and become parameters.
                if (e == QLatin1String("cast(:naplo_bizonylat_tetel_id as integer)"))
                    e = QStringLiteral("u.tetel");
                else if (e.contains(QLatin1String(":naplo_muvelet_kod")))
                    e.replace(QLatin1String(":naplo_muvelet_kod"), param(aNaploTipus));
                else if (e.contains(QLatin1String(":naplo_user_kod")))
                    e.replace(QLatin1String(":naplo_user_kod"), param(TervixCommonTools::AktUserKod));
                else if (e.contains(QLatin1String(":naplo_app_nev")))
                    e.replace(QLatin1String(":naplo_app_nev"), param(TervixNaplo::ModulNev()));
                ertekek << e;
            }
            // The other table's rows follow, their parameters numbered after these.
            QString kiseroResz, kiseroSzam;
            if (kisero) {
                // Taken before the other insert's values are appended. With 43 parameters so far
                // its $1 becomes $44, which is exactly where its first value lands.
                const int eltolas = int(p.size());
                kiseroSql = Parameterek_Eltolva(kiseroSql, eltolas);
                p << kiseroP;
                kiseroResz = QStringLiteral(", k as (") + kiseroSql + QStringLiteral(" returning 1)");
                kiseroSzam = QStringLiteral(" || ',' || (select count(*) from k)");
            }
            // The log part reads the rows returned by cs, not the table: parts of one statement
            // share a snapshot, so the new packages would not yet be visible in cikk_csomag. The
            // answer is a text of counts, such as "3,3,5" for three packages, three log rows and
            // five other rows.
            const QStringList irt = c->QueryValue(
                QStringLiteral("with cs as (") + sql + QStringLiteral(" returning *), n as (insert into cikk_csomag_naplo (")
                    + FNaploOszlopok.join(QStringLiteral(", ")) + QStringLiteral(") select ")
                    + ertekek.join(QStringLiteral(", ")) + QStringLiteral(" from cs join unnest(cast(") + kodokP
                    + QStringLiteral(" as integer[]), cast(") + tetelekP
                    + QStringLiteral(" as integer[])) with ordinality as u(kod, tetel, n) on (u.kod = cs.kod)"
                                     " order by u.n returning 1)")
                    + kiseroResz + QStringLiteral(" select (select count(*) from cs) || ',' || (select count(*) from n)")
                    + kiseroSzam,
                p).toString().split(QLatin1Char(','));
            // The number of pieces is tested first, because an empty answer gives a single piece
            // and the later indexes would run past the end.
            if (irt.size() != (kisero ? 3 : 2) || irt[0].toInt() != n)
                throw Exception(QStringLiteral("A csomagok mentése nem sikerült!"));
            if (irt[1].toInt() != n)
                throw Exception(QStringLiteral("A csomagok naplózása nem sikerült!"));
            // The count of the other table is handed back for the caller to judge; only packages
            // and log rows are compared with n here.
            if (kisero && oKiseroIrt)
                *oKiseroIrt = irt[2].toInt();
        } else {
            // Here the packages must be written first, since the log statement reads them back
            // from the table.
            if (PgInsertRows(c, QStringLiteral("cikk_csomag"), ujSorok) != n)
                throw Exception(QStringLiteral("A csomagok mentése nem sikerült!"));
            QString naplo = FNaploInsertQ->SQL()->Text().trimmed();
            // Turns the log statement for one package into one for many. Both replacements depend
            // on the exact text from Naplo_Insert_Elokeszitese, and the voucher line id parameter
            // disappears with the first.
            naplo.replace(QStringLiteral("cast(:naplo_bizonylat_tetel_id as integer)"), QStringLiteral("u.tetel"));
            naplo.replace(QStringLiteral(" from cikk_csomag cs where cs.kod = cast(:kod as integer)"),
                          QStringLiteral(" from cikk_csomag cs join unnest(cast(:kodok as integer[]),"
                                         " cast(:tetelek as integer[])) with ordinality as u(kod, tetel, n)"
                                         " on (u.kod = cs.kod) order by u.n"));
            std::unique_ptr<TTervixExecSQL> q(new TTervixExecSQL(nullptr));
            q->SetConnection(c);
            q->SetSQLText(naplo);
            q->ParamByName(QStringLiteral("kodok"))->SetAsString(kodTomb);
            q->ParamByName(QStringLiteral("tetelek"))->SetAsString(tetelTomb);
            Naplo_Parameterek(q.get(), aNaploTipus);
            q->ExecSQL();
            if (q->RowsAffected() != n)
                throw Exception(QStringLiteral("A csomagok naplózása nem sikerült!"));
            if (kisero) {
                const int irt = PgInsertRows(c, aKisero->Tabla, aKisero->Sorok);
                if (oKiseroIrt)
                    *oKiseroIrt = irt;
            }
        }
        // The last package of the batch becomes the current one.
        FCsomagKod = kodok.last();
    });
    Naploz(QStringLiteral("Csomagok létrehozása vége."));
    return kodok;
}

// Splits a package into the given quantities. The first piece keeps the row and code of the
// original; each further piece becomes a new package with the original as its parent. Example: 100
// split into 60, 25 and 15 leaves the original at 60 and creates two packages.
void TTervixCsomagOperator::Csomag_Megbontas(const QList<double>& aUjMennyisegek, QList<int>& oUjKodok)
{
    Naploz(QStringLiteral("Csomag bontás kezdete."));
    for (double q : aUjMennyisegek)
        if (!(q > 0))
            throw Exception(Format(QStringLiteral("A megbontás mennyiségének nullánál nagyobbnak kell lennie (%f)!"), {q}));
    QStringList szovegek;
    for (double q : aUjMennyisegek)
        szovegek << FloatToStr(q);
    Naploz(QStringLiteral("Mennyiségek:") + szovegek.join(QStringLiteral(", ")));
    // Emptied at once and filled only after the commit, so after an error the caller holds no
    // codes of pieces that were rolled back.
    oUjKodok.clear();
    QList<int> kodok;
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        FCsomagDS->Csak_Kezi_Raktarban_Lehet(false, 0);
        FCsomagDS->Csak_Bonthato_Lehet();
        double osszeg = 0;
        // Pieces, total and stock are all rounded to four decimals. This makes the exact
        // comparison below reliable: 0.1 + 0.2 equals 0.3 here, which it does not in plain
        // floating point.
        for (double q : aUjMennyisegek)
            osszeg += Kerekit4Tizedes(q);
        osszeg = Kerekit4Tizedes(osszeg);
        const double akt = Kerekit4Tizedes(FCsomagDS->daMennyiseg());
        NaplozFmt(QStringLiteral("Mennyiségek: %f, %f"), {osszeg, akt});
        if (osszeg != akt)
            throw Exception(Format(QStringLiteral("A csomag (kód: %d) nem bontható a megadott darabokra (%.4f <> %.4f)!"),
                                   {FCsomagDS->daKod(), osszeg, akt}));
        // The reservation stays with the piece that keeps the code: it may
        // not be left holding more than that piece.
        const double foglalt = Kerekit4Tizedes(FCsomagDS->daSzamitott_Foglalas());
        const double marad = Kerekit4Tizedes(aUjMennyisegek[0]);
        // Example: with 70 reserved, a first piece of 60 is refused, while a split that lists 75
        // first goes through. The order of the quantities therefore matters.
        if (foglalt > marad)
            throw Exception(Format(QStringLiteral("A csomag foglalása nem lehet nagyobb, mint a mennyisége (%f > %f)!"),
                                   {foglalt, marad}));
        const int szulo = FCsomagDS->daKod();
        const int cikk = FCsomagDS->daCikk_Kod();
        const QString csk = FCsomagDS->daCSK_Kod();
        const QString hely = FCsomagDS->daHelyKod();
        const QVariant ar = Mezo(FCsomagDS, QStringLiteral("egysegar"))->Value();
        const int tetel = Mezo(FCsomagDS, QStringLiteral("besz_biz_tetel_id"))->AsInteger();
        const QVariant megj = Mezo(FCsomagDS, QStringLiteral("megjegyzesek"))->Value();
        // Gives the result one place per quantity, so that code i always belongs to quantity i;
        // place 0 is the original.
        for (int i = 0; i < aUjMennyisegek.size(); ++i)
            kodok << 0;
        kodok[0] = szulo;
        // The pieces first, then the package itself: the sum stays whole in
        // every state the transaction can be seen in.
        auto darab = std::make_unique<TTervixCikkCsomagData>(nullptr);
        darab->SetConnection(Kapcsolat());
        for (int i = 1; i < aUjMennyisegek.size(); ++i) {
            Naploz(QStringLiteral("Bontás ciklus: ") + QString::number(i));
            NaplozFmt(QStringLiteral("Mennyiség: %f"), {aUjMennyisegek[i]});
            Naploz(QStringLiteral("Létrehozzuk az új rekordot."));
            darab->Megnyitas_Ujkent();
            darab->Append();
            Naploz(QStringLiteral("A szülő kód: ") + QString::number(szulo));
            // A piece takes over article, price, place code, csk_kod and voucher line, and counts
            // as opened. The empty identifier makes the initialisation generate a new one; the
            // external id is left empty.
            Uj_Csomag_Mezok_Inicializalasa(darab.get(), cikk, QString(), 0, QString(), szulo, false, QString(),
                                           QString(), csk, TervixQuery::GetServerTime(), tetel, true, ar, hely,
                                           TervixCikkData::Csomag_Allapot_Aktiv, QString(), aUjMennyisegek[i]);
            Naploz(QStringLiteral("A mezők másolása."));
            // The remark is copied as a variant after the initialisation, so an empty remark stays
            // null instead of becoming an empty text.
            MezoHaVan(darab.get(), QStringLiteral("megjegyzesek"), megj);
            int ujKod = 0;
            Csomag_Mentes(darab.get(), true, TervixBizonylatGenerator::CsomagMuvelet::Megbontas, 0, ujKod);
            kodok[i] = ujKod;
            Naploz(QStringLiteral("Az új kód: ") + QString::number(ujKod));
            darab->Close();
        }
        Naploz(QStringLiteral("Bontás ciklus: 0"));
        NaplozFmt(QStringLiteral("Mennyiség: %f"), {aUjMennyisegek[0]});
        Naploz(QStringLiteral("Csomag szerkesztés."));
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("mennyiseg"))->SetAsFloat(Kerekit4Tizedes(aUjMennyisegek[0]));
        Naploz(QStringLiteral("Az eredeti mennyiség felülírása."));
        // The original quantity shrinks with the piece. Left at 100 for a piece of 60, later
        // returns could raise the piece to 100 although 40 had gone to other packages.
        Mezo(FCsomagDS, QStringLiteral("eredeti_mennyiseg"))->SetAsFloat(Kerekit4Tizedes(aUjMennyisegek[0]));
        Mezo(FCsomagDS, QStringLiteral("megbontott"))->SetAsBoolean(true);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Megbontas, 0, kod);
    });
    oUjKodok = kodok;
    Naploz(QStringLiteral("Csomag bontás vége."));
}

// Works on the loaded record and does not save it: a true result means the caller has an edit to
// post. aNaplo receives the report text whether or not anything changed.
bool TTervixCsomagOperator::Kulso_Azo_Archivalasa(QString& aNaplo)
{
    aNaplo = QStringLiteral("Vonalkód archiválás vizsgálat.");
    const bool kell = FCsomagDS->daKulso_Azo_Archivalando();
    aNaplo += QStringLiteral("\r\n") + QStringLiteral("Szükséges a külső azo archiválása: ") + IgenNem(kell);
    if (!kell)
        return false;
    const QString regi = FCsomagDS->daKulso_Azo();
    aNaplo += QStringLiteral("\r\n") + QStringLiteral("Eredeti vonalkód: ") + regi;
    Szerkesztes(FCsomagDS);
    // The prefix keeps the old value readable and takes the barcode out of use: "12345" becomes
    // "ARCHÍV - 12345". Kulso_Azonositok_Archivalasa recognises archived ids by their first four
    // letters, so the prefix must go on starting with them.
    Mezo(FCsomagDS, QStringLiteral("kulso_azo"))->SetAsString(QStringLiteral("ARCHÍV - ") + regi);
    aNaplo += QStringLiteral("\r\n") + QStringLiteral("Új vonalkód: ") + FCsomagDS->daKulso_Azo();
    return true;
}

// Takes a quantity out of a package for a voucher line. At exactly zero the package changes state,
// loses its machine and may have its external id archived. oZerusra_Csokkent turns true only once
// all this is committed.
void TTervixCsomagOperator::Csomag_Felhasznalas(double aFelhasznalt_Mennyiseg, bool /*aBizDummy*/,
                                                int aBizonylat_Tetel_ID, bool aFoglalast_Is_Vegye_Figyelembe,
                                                bool aGyartaskozi_Kivezetes, bool& oZerusra_Csokkent,
                                                bool aNe_Legyen_Allapot_VisszaAllitas_Zerusnal,
                                                bool aKulso_Azonosito_Archivalasa_Zerusnal)
{
    Naploz(QStringLiteral("Csomag felhasználás kezdete. Csomag kód: ") + QString::number(FCsomagKod) + QStringLiteral(" ")
           + QStringLiteral("Felh. bizonylat tétel id: ") + QString::number(aBizonylat_Tetel_ID));
    oZerusra_Csokkent = false;
    // The id goes into the log row, which ties the withdrawal to its voucher line; without one the
    // call is refused before the package is read.
    if (aBizonylat_Tetel_ID < 1)
        throw Exception(QStringLiteral("A felhasználáshoz kötelező a bizonylat azonosító megadása!"));
    bool zerus = false;
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        NaplozFmt(QStringLiteral("Mennyiség: %f Igényelt: %f Foglalt: %f"),
                  {FCsomagDS->daMennyiseg(), aFelhasznalt_Mennyiseg, FCsomagDS->daSzamitott_Foglalas()});
        double kiadhato = Kerekit4Tizedes(FCsomagDS->daMennyiseg());
        // Example: of 100 with 30 reserved, 70 may be issued when reservations count, so a request
        // for 80 fails; without the flag it passes and leaves 20.
        if (aFoglalast_Is_Vegye_Figyelembe)
            kiadhato -= Kerekit4Tizedes(FCsomagDS->daSzamitott_Foglalas());
        kiadhato = Kerekit4Tizedes(kiadhato);
        if (aFelhasznalt_Mennyiseg > kiadhato)
            throw Exception(Format(QStringLiteral("A csomagon (%s) kevesebb kiadható mennyiség, mint az igényelt (%f < %f)!"),
                                   {FCsomagDS->daAzonosito(), kiadhato, aFelhasznalt_Mennyiseg}));
        // Rounding to four decimals is what makes the test for exactly 0 below dependable.
        const double maradek = Kerekit4Tizedes(FCsomagDS->daMennyiseg() - aFelhasznalt_Mennyiseg);
        NaplozFmt(QStringLiteral("Maradék: %f"), {maradek});
        // Read before the edit, because Csomag_Elfogyott_Allapotra overwrites the state and the
        // roll-label rule below needs the earlier one.
        const int elozoAllapot = FCsomagDS->daAllapot();
        Naploz(QStringLiteral("Csomag szerkesztés."));
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("mennyiseg"))->SetAsFloat(maradek);
        Mezo(FCsomagDS, QStringLiteral("megbontott"))->SetAsBoolean(true);
        if (maradek == 0) {
            zerus = true;
            Naploz(QStringLiteral("A mennyiség zérusra csökkent, deaktiváljuk a csomagot."));
            Csomag_Elfogyott_Allapotra(FCsomagDS, aGyartaskozi_Kivezetes);
            // For an in-process withdrawal the original quantity becomes the amount just used, so
            // the emptied row still shows how much passed through it.
            if (aGyartaskozi_Kivezetes)
                Mezo(FCsomagDS, QStringLiteral("eredeti_mennyiseg"))->SetAsFloat(aFelhasznalt_Mennyiseg);
            if (aKulso_Azonosito_Archivalasa_Zerusnal) {
                QString jelentes;
                Kulso_Azo_Archivalasa(jelentes);
                Naploz(jelentes);
            }
        }
        if (TervixCommonTools::IsTekercsesNyomda()) {
            const int ujAllapot = Mezo(FCsomagDS, QStringLiteral("allapot"))->AsInteger();
            Naploz(QStringLiteral("Előző állapot: ") + QString::number(elozoAllapot));
            Naploz(QStringLiteral("Új állapot: ") + QString::number(ujAllapot));
            Naploz(QStringLiteral("Ne legyen váltás 0-nál: ") + IgenNem(aNe_Legyen_Allapot_VisszaAllitas_Zerusnal));
            if (aNe_Legyen_Allapot_VisszaAllitas_Zerusnal && zerus) {
                Naploz(QStringLiteral("Nem állítjuk vissza az állapotát nulla mennyiséget elérve."));
            } else if (ujAllapot != elozoAllapot && elozoAllapot == TervixCikkData::Csomag_Allapot_Selejtezesi_Dontesre_Var
                       && TervixCikkData::Csomag_Allapot_Hasznalhato(ujAllapot)) {
                Naploz(QStringLiteral("Aktív új állapot, cseréljük az előzőre."));
                Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(TervixCikkData::Csomag_Allapot_Selejtezesi_Dontesre_Var);
            }
        }
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Bizonylat, aBizonylat_Tetel_ID, kod);
    });
    oZerusra_Csokkent = zerus;
    Naploz(QStringLiteral("Csomag felhasználás vége."));
}

// Puts quantity back into a package, up to its original quantity. A used-up package can be revived
// this way, so inactive ones are loaded too.
void TTervixCsomagOperator::Csomag_Visszavetelezes(double aNovekmeny, bool /*aBizDummy*/, int aBizonylat_Tetel_ID,
                                                   bool aBontas, bool aKonszignacio_Vagy_Attarolas,
                                                   double aKonszignacios_Vagy_Attarolasi_Ertek)
{
    Naploz(QStringLiteral("Csomag visszavételezés kezdete."));
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(true);
        TTervixCCSIRekord ccsi;
        TervixCikkData::CCSI_Rekord_Kitoltese(FCsomagDS->daCikk_Kod(), false, true, ccsi);
        // Articles marked Auto are refused: packages not handled by hand take no returns through
        // this routine.
        if (ccsi.Auto)
            throw Exception(Format(QStringLiteral("A csomag (kód: %d) nem kézi kezelésű, ezért visszavételezése nem lehetséges!"),
                                   {FCsomagDS->daKod()}));
        NaplozFmt(QStringLiteral("Eredeti/aktuális mennyiség: %f/%f"),
                  {FCsomagDS->daEredeti_Mennyiseg(), FCsomagDS->daMennyiseg()});
        const double uj = Kerekit4Tizedes(FCsomagDS->daMennyiseg() + aNovekmeny);
        NaplozFmt(QStringLiteral("Új mennyiség: %f"), {uj});
        // Example: original 100, now 40. A return of 60 gives 100 and is accepted; 70 would give
        // 110 and is refused.
        if (FCsomagDS->daEredeti_Mennyiseg() < uj)
            throw Exception(Format(QStringLiteral("A csomagon (%s) visszavételezéssel megnövelt mennyiség nagyobb lenne, mint az eredeti mennyiség (%f > %f)!"),
                                   {FCsomagDS->daAzonosito(), uj, FCsomagDS->daEredeti_Mennyiseg()}));
        // A return makes the package active whatever its state was. Roll-label installations make
        // one exception: a reel awaiting a scrap decision goes on waiting.
        int ujAllapot = TervixCikkData::Csomag_Allapot_Aktiv;
        if (TervixCommonTools::IsTekercsesNyomda()) {
            Naploz(QStringLiteral("Előző állapot: ") + QString::number(FCsomagDS->daAllapot()));
            if (FCsomagDS->daAllapot() == TervixCikkData::Csomag_Allapot_Selejtezesi_Dontesre_Var)
                ujAllapot = TervixCikkData::Csomag_Allapot_Selejtezesi_Dontesre_Var;
        }
        NaplozFmt(QStringLiteral("Csomag módosítása az új mennyiségre: %f") + QStringLiteral("\r\n")
                      + QStringLiteral("Új állapot: ") + QString::number(ujAllapot),
                  {uj});
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("mennyiseg"))->SetAsFloat(uj);
        Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(ujAllapot);
        // A package filled up to its original quantity counts as unopened again, unless the caller
        // asks for the opened mark with aBontas.
        Mezo(FCsomagDS, QStringLiteral("megbontott"))->SetAsBoolean(aBontas || uj != FCsomagDS->daEredeti_Mennyiseg());
        // In the consignment or transfer case the package takes the given price; otherwise its
        // price is left alone.
        if (aKonszignacio_Vagy_Attarolas)
            Mezo(FCsomagDS, QStringLiteral("egysegar"))->SetAsFloat(aKonszignacios_Vagy_Attarolasi_Ertek);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Bizonylat, aBizonylat_Tetel_ID, kod);
    });
    Naploz(QStringLiteral("Csomag visszavételezés vége."));
}

// Shared body of the two move operations. aGuard adds the manual-store check, aRaktarIs decides
// whether the store changes or only the place code, and aSelejtMozgatas marks a move into a scrap
// store.
void TTervixCsomagOperator::Csomag_Mozgatas_Vegrehajtasa(int aUj_RaktarKod, const QString& aUj_HelyKod, bool aGuard,
                                                         bool aRaktarIs, bool aSelejtMozgatas,
                                                         const TTekercs_Reklamacios_Adatok* aReklamacios_Adatok)
{
    Naploz(QStringLiteral("Csomag mozgatás kezdete."));
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        // Kept from before the edit, since it is compared with the new store after the save.
        const int regiRaktar = FCsomagDS->daMRRaktar_Kod();
        if (aGuard)
            FCsomagDS->Csak_Kezi_Raktarban_Lehet(false, 0);
        TSelejtRaktar_Mozgatas_Info info;
        QString uzenet;
        // The check also fills info with whether the old and new stores are scrap stores; the
        // complaint data and the message below rely on it.
        if (!TervixBizonylatGenerator::Selejt_Raktarba_Mozgatas_Ellenorzes(0, FCsomagDS, aSelejtMozgatas, QString(),
                                                                           info, uzenet, aUj_RaktarKod))
            throw Exception(uzenet);
        NaplozFmt(QStringLiteral("A raktár/helykód módosítása: %d/%s"), {aUj_RaktarKod, aUj_HelyKod});
        FCsomagDS->Edit();
        if (aRaktarIs)
            Mezo(FCsomagDS, QStringLiteral("mrraktar_kod"))->SetAsInteger(aUj_RaktarKod);
        if (aUj_HelyKod.isEmpty())
            Mezo(FCsomagDS, QStringLiteral("helykod"))->Clear();
        else
            Mezo(FCsomagDS, QStringLiteral("helykod"))->SetAsString(aUj_HelyKod);
        const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
        // Complaint data is stored only for a scrap move on a roll-label installation, when the
        // check asks for it and the caller really supplied some. The fields go into the same edit,
        // so it must happen before the save.
        if (tekercses && aSelejtMozgatas && info.NS_S && aReklamacios_Adatok && aReklamacios_Adatok->Van_Adat)
            TervixBizonylatGenerator::Tekercs_Reklamacios_Adatok_Mentese(FCsomagDS, *aReklamacios_Adatok);
        const QString kulso = FCsomagDS->daKulso_Azo();
        const int cikk = FCsomagDS->daCikk_Kod();
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Helykod_Valtas, 0, kod);
        // If only the place code is written, the package has not changed stores whatever
        // aUj_RaktarKod says, and no message is due.
        const int ujRaktar = aRaktarIs ? aUj_RaktarKod : regiRaktar;
        // A message goes out when the reel crosses the border between scrap and other stores, in
        // either direction; a move between two scrap stores stays silent.
        if (tekercses && (info.Regi_Selejt != info.Uj_Selejt) && ujRaktar != regiRaktar) {
            QString szoveg = info.Regi_Selejt ? QStringLiteral("A tekercs kikerült a selejt raktárból.")
                                              : QStringLiteral("A tekercs selejt raktárba került.");
            szoveg += QStringLiteral("\r\n") + QStringLiteral("Forrás raktár: ") + Raktar_Nev(regiRaktar)
                      + QStringLiteral("\r\n") + QStringLiteral("Cél raktár: ") + Raktar_Nev(ujRaktar);
            TTervixCCSIRekord ccsi;
            TervixCikkData::CCSI_Rekord_Kitoltese(cikk, false, true, ccsi);
            szoveg += QStringLiteral("\r\n") + QStringLiteral("\r\n") + QStringLiteral("Cikkszám: ") + ccsi.CikkSzam
                      + QStringLiteral("\r\n") + QStringLiteral("Tekercs azonosító: ") + kulso;
            const auto rekord = Tekercs_Uzenet_Rekord(1124, QString(), szoveg);
            // The record is captured by value because this function has returned by the time the
            // message is sent. After a rollback no message goes out about a move that did not
            // happen.
            Commit_Utan(Kapcsolat(), [rekord] {
                Auto_Uzenet_Kuldes(rekord, QStringLiteral("Selejtezés auto üzenet küldési hiba: "));
            });
        }
    });
    Naploz(QStringLiteral("Csomag mozgatás vége."));
}

void TTervixCsomagOperator::Csomag_Mozgatas(int aUj_RaktarKod, const QString& aUj_HelyKod,
                                            bool aNeEngedjeAutomatikusRaktarba, bool aCsakAHelyKodotIrjaVissza)
{
    // The public flag asks to write back only the place code, the opposite of aRaktarIs, hence the
    // negation.
    Csomag_Mozgatas_Vegrehajtasa(aUj_RaktarKod, aUj_HelyKod, aNeEngedjeAutomatikusRaktarba, !aCsakAHelyKodotIrjaVissza,
                                 false, nullptr);
}

void TTervixCsomagOperator::Csomag_Mozgatas_Selejt_Raktarba(int aUj_RaktarKod, const QString& aUj_HelyKod,
                                                            const TTekercs_Reklamacios_Adatok& aReklamacios_Adatok)
{
    Csomag_Mozgatas_Vegrehajtasa(aUj_RaktarKod, aUj_HelyKod, true, true, true, &aReklamacios_Adatok);
}

// Writes aUjAllapot as given, so the caller must pass one of the Csomag_Allapot codes and decide
// whether the change of state makes sense.
void TTervixCsomagOperator::Csomag_Allapot_Allitas(int aUjAllapot)
{
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        FCsomagDS->Csak_Kezi_Raktarban_Lehet(false, 0);
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(aUjAllapot);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Modositas, 0, kod);
    });
}

void TTervixCsomagOperator::Csomag_Bontas_Allitas(bool aBontott)
{
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        FCsomagDS->Csak_Kezi_Raktarban_Lehet(false, 0);
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("megbontott"))->SetAsBoolean(aBontott);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Modositas, 0, kod);
    });
}

// Unlike the setters above, this one does not call the manual-store check, so the code can also be
// set while a package lies elsewhere.
void TTervixCsomagOperator::Csomag_CSK_Kod_Allitas(const QString& aUj_CSK_Kod)
{
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("csk_kod"))->SetAsString(aUj_CSK_Kod);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Modositas, 0, kod);
    });
}

// Assigns the package to a machine with arm 0 and state 70, from which Csomag_Felrakasa_A_Gepre
// can mount it. When a shop-floor store is set, the package moves there in the same transaction,
// so assignment and move succeed or fail together.
void TTervixCsomagOperator::Csomag_Leforgatas_Erre_A_Gepre(int aMGep_Kod, bool aAtforgatas_Mashonnan)
{
    Naploz(QStringLiteral("Csomag leforgatás kezdete. Gép: ") + QString::number(aMGep_Kod) + QStringLiteral("\r\n")
           + QStringLiteral("Átmozgatás: ") + IgenNem(aAtforgatas_Mashonnan) + QStringLiteral("\r\n")
           + QStringLiteral("Csomag kód: ") + QString::number(FCsomagKod));
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        if (FCsomagDS->daAllapot() == TervixCikkData::Csomag_Allapot_Selejtezesi_Dontesre_Var)
            throw Exception(QStringLiteral("A tekercs selejtezés miatt döntésre vár, így nem használható!"));
        FCsomagDS->Csak_Kezi_Raktarban_Lehet(false, 0);
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("mgep_kod"))->SetAsInteger(aMGep_Kod);
        Mezo(FCsomagDS, QStringLiteral("mgep_melyik_ag"))->SetAsInteger(0);
        Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(TervixCikkData::Csomag_Allapot_Gephez_Leforgatva);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Leforgatas_Geprerakas, 0, kod);
        const int uzemi = TervixBizonylatGenerator::Uzemi_Terulet_Raktarkod();
        if (uzemi > 0) {
            // The move loads the package again by its code and saves it a second time, so the log
            // gets two rows: one for the machine and one for the change of place.
            Lezaras();
            QString hely;
            TervixBizonylatGenerator::Raktar_Elso_Helykodja(uzemi, hely);
            // A store without a place code still gets a visible text; an empty one would clear the
            // package's place.
            if (hely.isEmpty())
                hely = QStringLiteral("<üzemben>");
            Csomag_Mozgatas(uzemi, hely, true, false);
        }
    });
    Naploz(QStringLiteral("Csomag leforgatás vége."));
}

void TTervixCsomagOperator::Csomag_Felrakasa_A_Gepre(int aMGEP_Melyik_Ag)
{
    Naploz(QStringLiteral("Csomag felrakás kezdete."));
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        FCsomagDS->Csak_Kezi_Raktarban_Lehet(false, 0);
        // Mounting needs both a machine and state 70, so the order is
        // Csomag_Leforgatas_Erre_A_Gepre first, then this. The state goes from 70 to 72 and the
        // arm is recorded.
        if (FCsomagDS->daMGEP_Kod() == 0)
            throw Exception(QStringLiteral("A gépre felrakás nem lehetséges, mivel nincs géphez rendelve!"));
        if (FCsomagDS->daAllapot() != TervixCikkData::Csomag_Allapot_Gephez_Leforgatva)
            throw Exception(QStringLiteral("A gépre felrakás nem lehetséges, mivel nincs egy géphez leforgatva!"));
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(TervixCikkData::Csomag_Allapot_Gepre_Rakva);
        Mezo(FCsomagDS, QStringLiteral("mgep_melyik_ag"))->SetAsInteger(aMGEP_Melyik_Ag);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Leforgatas_Geprerakas, 0, kod);
    });
}

// Takes the package off its machine but keeps it for its job: the state becomes 60, not active.
// Csomag_Torlese_A_Geprol is the counterpart that returns it to plain stock.
void TTervixCsomagOperator::Csomag_Visszaforgatas()
{
    NaplozFmt(QStringLiteral("Csomag visszaforgatás kezdete. Csomag kód: %d"), {FCsomagKod});
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        if (FCsomagDS->daAllapot() == TervixCikkData::Csomag_Allapot_Selejtezesi_Dontesre_Var)
            throw Exception(QStringLiteral("A tekercs selejtezés miatt döntésre vár, így nem használható!"));
        FCsomagDS->Csak_Kezi_Raktarban_Lehet(false, 0);
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("mgep_kod"))->Clear();
        Mezo(FCsomagDS, QStringLiteral("mgep_melyik_ag"))->SetAsInteger(0);
        Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(TervixCikkData::Csomag_Allapot_Taskahoz_Rendelve);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Modositas, 0, kod);
    });
    Naploz(QStringLiteral("Csomag visszaforgatás vége."));
}

void TTervixCsomagOperator::Csomag_Torlese_A_Geprol()
{
    Naploz(QStringLiteral("Csomag gépről törlés kezdete."));
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        FCsomagDS->Csak_Kezi_Raktarban_Lehet(false, 0);
        Naploz(QStringLiteral("Aktuális gép: ") + QString::number(FCsomagDS->daMGEP_Kod()));
        // Without a machine the row is neither saved nor logged, so a repeated call leaves no
        // trace.
        if (FCsomagDS->daMGEP_Kod() != 0) {
            Naploz(QStringLiteral("Módosítjuk."));
            // The state follows the quantity: 5 for an empty package, 1 for one with stock left.
            const int uj = FCsomagDS->daMennyiseg() <= 0 ? TervixCikkData::Csomag_Allapot_Kiadva : TervixCikkData::Csomag_Allapot_Aktiv;
            Naploz(QStringLiteral("Új állapot: ") + QString::number(uj));
            FCsomagDS->Edit();
            Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(uj);
            Mezo(FCsomagDS, QStringLiteral("mgep_kod"))->Clear();
            Mezo(FCsomagDS, QStringLiteral("mgep_melyik_ag"))->SetAsInteger(0);
            int kod = 0;
            Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Modositas, 0, kod);
        }
    });
    Naploz(QStringLiteral("Csomag gépről törlés vége."));
}

// Puts the package into state 90, where it waits for a scrap decision, and records when, by whom
// and from which job and machine. Csomag_Teljes_Selejt completes the scrapping;
// Csomag_Dontesre_Var_Torlese withdraws it.
void TTervixCsomagOperator::Csomag_Selejtezes(bool aCsakHaNullaMennyiseg, const QString& aSelejtezes_Indoka,
                                              int aElozo_Taska_Kod, int aMGep_Kod, int aDolgozo_Kod,
                                              int aSelejtezes_Munkalap_Szam)
{
    Naploz(QStringLiteral("Csomag selejtezés kezdete."));
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        FCsomagDS->Csak_Kezi_Raktarban_Lehet(false, 0);
        // This refusal is logged, not thrown: the caller gets a normal return, and a transaction
        // it has open is not disturbed.
        if (aCsakHaNullaMennyiseg && FCsomagDS->daMennyiseg() > 0) {
            TervixNaplo::NaplozHiba(QStringLiteral("A mennyiség nem 0, így az állapot nem módosítható!"));
            return;
        }
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(TervixCikkData::Csomag_Allapot_Selejtezesi_Dontesre_Var);
        Mezo(FCsomagDS, QStringLiteral("selejtezes_idopontja"))->SetAsDateTime(TervixQuery::GetServerTime());
        Mezo(FCsomagDS, QStringLiteral("selejtezes_taska_kod"))->SetAsInteger(aElozo_Taska_Kod);
        Mezo(FCsomagDS, QStringLiteral("selejtezes_mgep_kod"))->SetAsInteger(aMGep_Kod);
        Mezo(FCsomagDS, QStringLiteral("selejtezes_dolgozo_kod"))->SetAsInteger(aDolgozo_Kod);
        // The reason and the worksheet number go through MezoHaVan, so a table without these
        // columns loses the two values and nothing else.
        MezoHaVan(FCsomagDS, QStringLiteral("selejtezes_indoka"), aSelejtezes_Indoka);
        MezoHaVan(FCsomagDS, QStringLiteral("selejtezes_munkalap_szam"), aSelejtezes_Munkalap_Szam);
        Mezo(FCsomagDS, QStringLiteral("mgep_kod"))->SetAsInteger(0);
        Mezo(FCsomagDS, QStringLiteral("mgep_melyik_ag"))->SetAsInteger(0);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Selejtezes, 0, kod);
    });
    Naploz(QStringLiteral("Csomag selejtezés vége."));
}

// Final scrapping of a package whose stock has already reached zero. A remaining quantity is
// logged as an error and nothing changes.
void TTervixCsomagOperator::Csomag_Teljes_Selejt(double aUtolso_Mennyiseg)
{
    Naploz(QStringLiteral("Csomag teljes selejtezés kezdete."));
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        FCsomagDS->Csak_Kezi_Raktarban_Lehet(false, 0);
        if (FCsomagDS->daMennyiseg() > 0) {
            TervixNaplo::NaplozHiba(QStringLiteral("A mennyiség nem 0, így az állapot nem módosítható!"));
            return;
        }
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(TervixCikkData::Csomag_Allapot_Leselejtezett);
        // The last quantity is stored as information. State 91 is not among the usable states, so
        // it does not return to stock.
        Mezo(FCsomagDS, QStringLiteral("mennyiseg"))->SetAsFloat(aUtolso_Mennyiseg);
        Mezo(FCsomagDS, QStringLiteral("selejtezes_idopontja"))->SetAsDateTime(TervixQuery::GetServerTime());
        Mezo(FCsomagDS, QStringLiteral("selejtezes_taska_kod"))->Clear();
        Mezo(FCsomagDS, QStringLiteral("selejtezes_mgep_kod"))->Clear();
        Mezo(FCsomagDS, QStringLiteral("selejtezes_dolgozo_kod"))->Clear();
        Mezo(FCsomagDS, QStringLiteral("mgep_kod"))->SetAsInteger(0);
        Mezo(FCsomagDS, QStringLiteral("mgep_melyik_ag"))->SetAsInteger(0);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Selejtezes, 0, kod);
    });
    Naploz(QStringLiteral("Csomag selejtezés vége."));
}

void TTervixCsomagOperator::Csomag_Dontesre_Var_Torlese(const QString& aMegkotes)
{
    Naploz(QStringLiteral("Csomag \"döntésre vár\" törlés  kezdete."));
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        FCsomagDS->Csak_Kezi_Raktarban_Lehet(false, 0);
        Naploz(QStringLiteral("Aktuális állapot: ") + QString::number(FCsomagDS->daAllapot()));
        // Any other state means there is no decision to withdraw, and the row is left without a
        // save or a log entry.
        if (FCsomagDS->daAllapot() != TervixCikkData::Csomag_Allapot_Selejtezesi_Dontesre_Var)
            return;
        Naploz(QStringLiteral("Módosítjuk."));
        // Chosen from the present quantity, not from the state before the scrapping, which is not
        // kept: 0 gives 5, anything above gives 1.
        const int uj = FCsomagDS->daMennyiseg() <= 0 ? TervixCikkData::Csomag_Allapot_Kiadva : TervixCikkData::Csomag_Allapot_Aktiv;
        Naploz(QStringLiteral("Új állapot: ") + QString::number(uj));
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(uj);
        Mezo(FCsomagDS, QStringLiteral("selejtezes_idopontja"))->Clear();
        Mezo(FCsomagDS, QStringLiteral("selejtezes_taska_kod"))->Clear();
        Mezo(FCsomagDS, QStringLiteral("selejtezes_mgep_kod"))->Clear();
        Mezo(FCsomagDS, QStringLiteral("selejtezes_dolgozo_kod"))->Clear();
        // The empty variant makes MezoHaVan clear the column.
        MezoHaVan(FCsomagDS, QStringLiteral("selejtezes_munkalap_szam"), QVariant());
        // An empty restriction leaves an earlier one in place; only a given text overwrites it.
        if (!aMegkotes.isEmpty()) {
            Naploz(QStringLiteral("Megkötés: ") + aMegkotes);
            MezoHaVan(FCsomagDS, QStringLiteral("selejt_megkotes"), aMegkotes);
        }
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Modositas, 0, kod);
    });
    Naploz(QStringLiteral("Csomag \"döntésre vár\" törlés vége."));
}

bool TTervixCsomagOperator::Legyen_Ellenorzesre_Var_Ha_Megfelelo()
{
    Naploz(QStringLiteral("Csomag ellenőrzésre vár-e funkció kezdete."));
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(true);
        // All three must hold: a usable state, quantity left and no reservation. Inactive packages
        // are loaded without an error and simply pass through unchanged.
        if (FCsomagDS->daAktiv() && FCsomagDS->daMennyiseg() > 0 && FCsomagDS->daSzamitott_Foglalas() == 0) {
            Naploz(QStringLiteral("Még van a csomagon, de már nincs foglalása. Átállítjuk az állapotát: \"Ellenőrzésre vár\"."));
            FCsomagDS->Edit();
            Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(TervixCikkData::Csomag_Allapot_Ellenorzesre_Var);
            int kod = 0;
            Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Modositas, 0, kod);
        }
    });
    Naploz(QStringLiteral("Csomag ellenőrzésre vár-e funkció vége."));
    return false;
}

void TTervixCsomagOperator::Csomag_Cikk_Modositasa_Konszignaciohoz_Vagy_Attarolashoz(int aUjCikk_Kod)
{
    Naploz(QStringLiteral("Csomag cikk átállítás kezdete."));
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(true);
        // The article is already right, so the row is not saved and its log gets no empty entry.
        if (FCsomagDS->daCikk_Kod() == aUjCikk_Kod)
            return;
        TTervixCCSIRekord ccsi;
        TervixCikkData::CCSI_Rekord_Kitoltese(FCsomagDS->daCikk_Kod(), false, true, ccsi);
        if (ccsi.Auto)
            throw Exception(Format(QStringLiteral("A csomag (kód: %d) nem kézi kezelésű, ezért a módosítása nem lehetséges!"),
                                   {FCsomagDS->daKod()}));
        NaplozFmt(QStringLiteral("Eredeti cikk kód: %d"), {FCsomagDS->daCikk_Kod()});
        NaplozFmt(QStringLiteral("Új cikk kód: %d"), {aUjCikk_Kod});
        // Only an empty package may change article; otherwise its quantity would pass from the old
        // article's stock to the new one's.
        if (FCsomagDS->daMennyiseg() != 0)
            throw Exception(Format(QStringLiteral("Az adott csomagnak már van mennyisége (%f)!"), {FCsomagDS->daMennyiseg()}));
        Naploz(QStringLiteral("Csomag módosítása az új cikkre."));
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("cikk_kod"))->SetAsInteger(aUjCikk_Kod);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Cikk_Valtas, 0, kod);
    });
    Naploz(QStringLiteral("Csomag cikk átállítás vége."));
}

bool TTervixCsomagOperator::Csomag_EgysegAr_Modositas(double aUjAr)
{
    Naploz(QStringLiteral("Csomag egységár változtatás kezdete."));
    // The block returns a value, so Tranzakcioban commits before it hands the answer over: true
    // means that the new price is in the database.
    const bool valtozott = Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(false);
        Naploz(QStringLiteral("Akt. ár: ") + FloatToStr(FCsomagDS->daEgysegAr()));
        // An exact comparison: any difference counts as a new price, while the same price causes
        // neither a save nor a log row.
        if (FCsomagDS->daEgysegAr() == aUjAr) {
            Naploz(QStringLiteral("Nincs szükség módosításra!"));
            return false;
        }
        Naploz(QStringLiteral("Új ár: ") + FloatToStr(aUjAr));
        FCsomagDS->Edit();
        Mezo(FCsomagDS, QStringLiteral("egysegar"))->SetAsFloat(aUjAr);
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::EgysegAr_Modositas, 0, kod);
        return true;
    });
    if (valtozott)
        Naploz(QStringLiteral("Csomag egységár változtatás vége."));
    return valtozott;
}

// Recomputes the reservation of a package from its charge lines instead of adding and subtracting,
// so repeated calls give the same result. The row lock of the load makes two sessions on one
// package take turns.
void TTervixCsomagOperator::A_Foglalas_Mezo_Ujraszamitasa(bool aTorleshez)
{
    Naploz(QStringLiteral("Csomag foglalás számítás kezdete."));
    Tranzakcioban(Kapcsolat(), [&] {
        Csomag_Betoltes(true);
        Naploz(QStringLiteral("Összegző lekérdezés."));
        // TODO: the charge-package query of the charge routines once their
        // bodies are on main.
        const QString from = QStringLiteral(" from terhel_csomag  inner join terhel on (terhel.kod = terhel_csomag.terhel_kod) ");
        // Sum and job list share this condition, so both rest on the same charge lines, those in
        // state 1.
        const QString where = QStringLiteral(" where 1=1  and terhel_csomag.allapot = 1 and terhel_csomag.csomag_kod = :kod");
        QVariant osszes;
        TervixQuery::GetSQLValue(QStringLiteral(" select sum(") + QStringLiteral("tervix_r4(terhel_csomag.mennyiseg)")
                                     + QStringLiteral(") as osszes ") + from + where,
                                 {cKod}, {FCsomagKod}, QString(), osszes);
        // A sum over no rows is null and counts as 0.
        const double foglalt = Kerekit4Tizedes(osszes.isNull() ? 0 : osszes.toDouble());
        auto taskak = std::unique_ptr<TTervixQuery>(CreateTervixQuery(
            nullptr, QStringLiteral(" select distinct taska.taskaszam ") + from
                         + QStringLiteral(" left join taska on taska.szam = terhel.taska ") + where
                         + QStringLiteral(" order by taska.taskaszam")));
        taskak->ParamByName(cKod)->SetAsInteger(FCsomagKod);
        taskak->Open();
        QStringList szamok;
        for (taskak->First(); !taskak->Eof(); taskak->Next())
            if (!taskak->Fields()[0]->IsNull())
                szamok << taskak->Fields()[0]->AsString();
        const double menny = Kerekit4Tizedes(FCsomagDS->daMennyiseg());
        NaplozFmt(QStringLiteral("Foglalás/Mennyiség: %f/%f"), {foglalt, menny});
        // Example: 120 reserved on 100 is refused. With aTorleshez it passes, so that a deletion
        // which lowers an excess is not itself blocked by the rest of that excess.
        if (!aTorleshez && foglalt > menny)
            throw Exception(Format(QStringLiteral("A csomag foglalása nem lehet nagyobb, mint a mennyisége (%f > %f)!"),
                                   {foglalt, menny}));
        Naploz(QStringLiteral("Módosítás."));
        FCsomagDS->Edit();
        if (FCsomagDS->FindField(QStringLiteral("foglalt_taskak"))) {
            Mezo(FCsomagDS, QStringLiteral("foglalt_taskak"))->Clear();
            // The job numbers are joined into one text such as "101, 102". Without jobs the field
            // stays null.
            if (!szamok.isEmpty())
                Mezo(FCsomagDS, QStringLiteral("foglalt_taskak"))->SetAsString(szamok.join(QStringLiteral(", ")));
        }
        if (foglalt != 0) {
            Mezo(FCsomagDS, QStringLiteral("szamitott_foglalas"))->SetAsFloat(foglalt);
        } else {
            // no reservation is 0: the column holds a number always
            Mezo(FCsomagDS, QStringLiteral("szamitott_foglalas"))->SetAsFloat(0);
            const int allapot = FCsomagDS->daAllapot();
            // Without a reservation, states 60, 70 and 72 lose their basis and fall back to
            // active. Other states, such as 90, are kept, although the machine is cleared for them
            // too.
            if (allapot == TervixCikkData::Csomag_Allapot_Taskahoz_Rendelve || allapot == TervixCikkData::Csomag_Allapot_Gephez_Leforgatva
                || allapot == TervixCikkData::Csomag_Allapot_Gepre_Rakva) {
                Naploz(QStringLiteral("Az állapotot kódot visszaállítjuk alapra."));
                Mezo(FCsomagDS, QStringLiteral("allapot"))->SetAsInteger(TervixCikkData::Csomag_Allapot_Aktiv);
            }
            Naploz(QStringLiteral("Gép kódot is kivesszük, mert nincs foglalása."));
            Mezo(FCsomagDS, QStringLiteral("mgep_kod"))->SetAsInteger(0);
            Mezo(FCsomagDS, QStringLiteral("mgep_melyik_ag"))->SetAsInteger(0);
        }
        int kod = 0;
        Csomag_Mentes(FCsomagDS, false, TervixBizonylatGenerator::CsomagMuvelet::Terheles_Torles, 0, kod);
        Naploz(QStringLiteral(" - mentve."));
    });
    Naploz(QStringLiteral("Csomag foglalás számítás vége."));
}

// --- Unit routines --------------------------------------------------------------------

namespace TervixBizonylatGenerator {

QString Csomag_Muvelet_Nev(int aKod)
{
    // An unknown code gives an empty name, not an error.
    for (const TMuveletNev& m : cMuveletNevek)
        if (m.Kod == aKod)
            return QString::fromUtf8(m.Nev);
    return QString();
}

TTervixCsomagOperator* Kozos_Csomag_Operator(bool aLezaras)
{
    auto& a = Allapot();
    if (!a.KozosOperator) {
        // Freed on the way out before the log ends: the log's end is
        // registered first and the exit procedures run last first, so the
        // release's lines come before the log's closing entry.
        TervixNaplo::NaploBeallitasok();
        kxmsapptools::AddExitProc(&Kozos_Csomag_Operator_Felszabaditas);
        a.KozosOperator = std::make_unique<TTervixCsomagOperator>(nullptr);
    }
    // The previous user may have left the record open or half edited; aLezaras drops that. Passing
    // false keeps an edit that is still in progress.
    if (aLezaras)
        a.KozosOperator->Lezaras();
    return a.KozosOperator.get();
}

void Kozos_Csomag_Operator_Felszabaditas()
{
    auto& a = Allapot();
    // The operator goes first: its destructor writes log lines and closes its record. The pointers
    // returned earlier by Kozos_Csomag_Operator are invalid from here on.
    a.KozosOperator.reset();
    a.AzonositoQueryk.clear();
    a.MuveletTabla.clear();
}

void Egyedi_Azonosito_Kerese(int aTipus, QString& aAzonosito)
{
    Naploz(QStringLiteral("Azonosító generálása adatbázisból ehhez a típushoz: ") + QString::number(aTipus));
    // A reference into the map: the first call for a type creates an empty entry, and the reset
    // below fills it for later calls.
    auto& q = Allapot().AzonositoQueryk[aTipus];
    if (!q) {
        q.reset(CreateTervixQuery(nullptr, QStringLiteral("select tervix_egyedi_azonosito_kerese(:tipus, :userkod);")));
        q->setProperty("Tag", aTipus);
    }
    // The query is kept between calls, so it is closed before it gets new parameters and runs
    // again; reading an open one would return the former identifier.
    q->Close();
    q->ParamByName(QStringLiteral("tipus"))->SetAsInteger(aTipus);
    q->ParamByName(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    q->Open();
    aAzonosito = q->IsEmpty() ? QString() : q->Fields()[0]->AsString().trimmed();
    Naploz(QStringLiteral("Új azonosító: ") + aAzonosito);
    q->Close();
    // Stops the caller rather than letting a package be saved without an identifier.
    if (aAzonosito.isEmpty())
        throw Exception(QStringLiteral("A generált azonosító üres!"));
    Naploz(QStringLiteral("Azonosító generálása kész."));
}

void Egyedi_Azonositok_Kerese_Elore(int aDarab, int aTipus, QStringList& aLista)
{
    Naploz(QStringLiteral("Csomag azonosítók lekérése egyben előre. ") + QString::number(aDarab));
    aLista.clear();
    // A count below 1 returns an empty list without a database call.
    if (aDarab < 1)
        return;
    auto q = std::unique_ptr<TTervixQuery>(CreateTervixQuery(
        nullptr, QStringLiteral(" select cast(tervix_egyedi_azonosito_kerese(:tipus, :userkod) as varchar(50))"
                                " from generate_series(1, cast(:darab as integer))")));
    q->ParamByName(QStringLiteral("tipus"))->SetAsInteger(aTipus);
    q->ParamByName(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    q->ParamByName(QStringLiteral("darab"))->SetAsInteger(aDarab);
    q->Open();
    for (q->First(); !q->Eof(); q->Next())
        aLista << q->Fields()[0]->AsString();
    Naploz(QStringLiteral("Lekért azonosítók: ") + aLista.join(QStringLiteral(", ")));
}

// Gives the name of a temporary table with the operation names, for joining in queries. It is made
// once and reused; the caller must not drop it.
void Csomag_Muvelet_Tabla(QString& aTablaNev)
{
    Naploz(QStringLiteral("Csomag művelet tábla generálása."));
    auto& a = Allapot();
    if (!a.MuveletTabla.isEmpty()) {
        Naploz(QStringLiteral("Létező tábla: ") + a.MuveletTabla);
        // A temporary table disappears with its session, so after a reconnect the kept name points
        // at nothing and a new table is made.
        if (!TervixQuery::TableExists(a.MuveletTabla)) {
            Naploz(QStringLiteral("Nem létezik."));
            a.MuveletTabla.clear();
        }
    }
    if (a.MuveletTabla.isEmpty()) {
        Naploz(QStringLiteral("Létrehozás."));
        QString nev;
        TervixQuery::UniqueTempTableName(nev);
        // nev holds the longest name (22 characters) with room to spare.
        TervixQuery::ExecSQLText(QStringLiteral("create temporary table ") + nev
                                 + QStringLiteral("(kod integer not null primary key, nev varchar(30))"));
        Naploz(QStringLiteral("Név: ") + nev);
        a.MuveletTabla = nev;
    }
    Naploz(QStringLiteral("Megnyitás."));
    // Tested apart from the creation, so a table that exists but is still empty is filled on the
    // next call.
    if (!TervixQuery::SQLHasRows(QStringLiteral("select * from ") + a.MuveletTabla)) {
        Naploz(QStringLiteral("Üres tábla, feltöltés."));
        for (const TMuveletNev& m : cMuveletNevek)
            TervixQuery::ExecSQLParams(QStringLiteral("insert into ") + a.MuveletTabla
                                           + QStringLiteral(" (kod, nev) values (:kod, :nev)"),
                                       {cKod, QStringLiteral("nev")}, {m.Kod, QString::fromUtf8(m.Nev)});
        Naploz(QStringLiteral(" - kész"));
    }
    aTablaNev = a.MuveletTabla;
    Naploz(QStringLiteral("Csomag művelet tábla generálás vége: ") + aTablaNev);
}

QString Archivalasi_Anomalia_Cimzett()
{
    // An unset option and one made of blanks both give an empty text, which
    // Kulso_Azonositok_Archivalasa takes as having no addressee.
    return GlobalOpcioTabla()->ReadText(QStringLiteral("KESZLET.TEKERCS.ARCHIVALAS_HIBA_EMAIL"), QString()).trimmed();
}

// Archives the external ids of used-up packages and reports on every package found. Each is
// handled on its own through the shared operator, so without an outer transaction the ones already
// done stay done when a later one fails.
void Kulso_Azonositok_Archivalasa(const QStringList& aKodok, int& aArchivalt, int& aKihagyott, QString& aJelentes)
{
    aArchivalt = 0;
    aKihagyott = 0;
    aJelentes.clear();
    // The codes travel as whole numbers only.
    QStringList szamok;
    for (const QString& k : aKodok) {
        bool ok = false;
        const int kod = k.trimmed().toInt(&ok);
        // A code that is not a number is left out of the query but still counts in aKodok, so it
        // shows up as a difference in the final comparison.
        if (ok)
            szamok << QString::number(kod);
    }
    auto q = std::unique_ptr<TTervixQuery>(CreateTervixQuery(
        nullptr, QStringLiteral("select * from cikk_csomag where kod in (")
                     + (szamok.isEmpty() ? QStringLiteral("NULL") : szamok.join(QLatin1Char(','))) + QStringLiteral(")")
                     + QStringLiteral(" order by kod")));
    q->Open();
    QStringList sorok;
    int talalt = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        ++talalt;
        const int kod = q->FBN(cKod)->AsInteger();
        const int allapot = q->FBN(QStringLiteral("allapot"))->AsInteger();
        const double menny = q->FBN(QStringLiteral("mennyiseg"))->AsFloat();
        const QString kulso = q->FBN(QStringLiteral("kulso_azo"))->AsString();
        QString sor = QStringLiteral("[ID: ") + QString::number(kod) + QStringLiteral("; Azo: ")
                      + q->FBN(QStringLiteral("csomag_azonosito"))->AsString() + QStringLiteral("; Aktív: ")
                      + IgenNem(TervixCikkData::Csomag_Allapot_Hasznalhato(allapot)) + QStringLiteral("; Mennyiség: ") + FloatToStr(menny)
                      + QStringLiteral("; Külső azo: \"") + kulso + QStringLiteral("\"]");
        bool archivalva = false;
        // Only a package in a usable state with zero quantity and an id not yet archived
        // qualifies. The last test keeps a second run from adding another prefix.
        if (TervixCikkData::Csomag_Allapot_Hasznalhato(allapot) && menny == 0 && !kulso.isEmpty()
            && !kulso.startsWith(QStringLiteral("ARCH"), Qt::CaseInsensitive)) {
            TTervixCsomagOperator* op = Kozos_Csomag_Operator(true);
            op->SetCsomagKod(kod);
            TDataSet* ds = nullptr;
            op->Megnyitas_Szerkesztesre(ds);
            QString naplo;
            // The operator decides on the row it has just read, which may differ from the list
            // query. If it declines, the edit opened above is dropped by the Lezaras below and the
            // package counts as skipped.
            if (op->Kulso_Azo_Archivalasa(naplo)) {
                op->Csomag_Modositas();
                archivalva = true;
            }
            op->Lezaras();
        }
        if (archivalva) {
            ++aArchivalt;
            sor = QStringLiteral("ARCH: ") + sor;
        } else {
            ++aKihagyott;
            sor = QStringLiteral("KIHAGY: ") + sor;
        }
        sorok << sor;
    }
    aJelentes = sorok.join(QStringLiteral("\r\n")).trimmed();
    // Example: five codes given, one unknown and one not a number, gives "3<>5". A code listed
    // twice also shows as a difference, because the query returns its row once.
    if (talalt != aKodok.size()) {
        aJelentes += QStringLiteral("\r\n") + QStringLiteral("Eltérő számú tétel (DB vs. megadott): ") + QString::number(talalt)
                     + QStringLiteral("<>") + QString::number(aKodok.size());
        const QString cimzett = Archivalasi_Anomalia_Cimzett();
        // Without an addressee the report goes to the error log, so the difference is recorded
        // either way.
        if (cimzett.isEmpty())
            TervixNaplo::NaplozHiba(QStringLiteral("Tekercs archiválási anomália, nincs címzett: ") + aJelentes);
        else
            TervixCommonTools::AddMailToSend(cimzett, QStringLiteral("Tekercs archiválási anomália"), aJelentes);
    }
}

void Visszavet_Taska_Nelkul_Auto_Uzenet(int aCsomag_Kod, double aMennyiseg)
{
    Naploz(QStringLiteral("Auto üzenet: visszavettek egy tekercset, amihez nem találtunk táskát."));
    // Building the message can fail as well as sending it. Both are logged, so the caller's return
    // of the reel goes on regardless.
    try {
        TTervixCCSIRekord ccsi;
        // Must come before the record is built: it fills ccsi, from which the title takes the
        // article number and name.
        const QString sorok = Tekercs_Sorok(aCsomag_Kod, ccsi);
        const auto rekord = Tekercs_Uzenet_Rekord(
            1126, ccsi.CikkSzam + QStringLiteral(" ") + ccsi.Nev,
            QStringLiteral("A tekercs visszavétnél nem találtunk megfelelő táskaszámot.\r\r") + sorok
                + QStringLiteral("\r\n") + QStringLiteral("Mennyiségi változás: ") + FloatToStr(aMennyiseg));
        // No operator is at hand here, so the message waits for the transaction of the default
        // connection. A caller working on another connection would not have its commit awaited.
        Commit_Utan(DefaultPgConnection(),
                    [rekord] { Auto_Uzenet_Kuldes(rekord, QStringLiteral("Auto üzenet küldési hiba: ")); });
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("Auto üzenet küldési hiba: ") + QString::fromUtf8(e.what()));
    }
    Naploz(QStringLiteral("Auto üzenet vége."));
}

void Tekercs_Azonosito_Duplikacio_Auto_Uzenet(int aCsomag_Kod, const QString& aInfo)
{
    Naploz(QStringLiteral("Auto üzenet: tekercs azonosító duplikálást találtunk."));
    try {
        TTervixCCSIRekord ccsi;
        // As in the routine above, this call fills ccsi for the title and has to stay ahead of the
        // record.
        const QString sorok = Tekercs_Sorok(aCsomag_Kod, ccsi);
        const auto rekord = Tekercs_Uzenet_Rekord(
            1136, ccsi.CikkSzam + QStringLiteral(" ") + ccsi.Nev,
            QStringLiteral("Tekercs azonosító duplikálást találtunk.\r\r") + sorok + QStringLiteral("\r\n")
                + QStringLiteral("Info: ") + QStringLiteral("\r\n") + aInfo);
        Commit_Utan(DefaultPgConnection(),
                    [rekord] { Auto_Uzenet_Kuldes(rekord, QStringLiteral("Auto üzenet küldési hiba: ")); });
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("Auto üzenet küldési hiba: ") + QString::fromUtf8(e.what()));
    }
    Naploz(QStringLiteral("Auto üzenet vége."));
}

}  // namespace TervixBizonylatGenerator
