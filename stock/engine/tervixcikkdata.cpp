/*
 * Reads and updates the stock tables: articles, their packages, movements, vouchers, voucher lines
 * and the packages on those lines. A shared base class keeps the keyed select of its table;
 * derived records open by key or as the list of a parent row, and their getters return a default
 * when there is no row. Vouchers and lines create their detail datasets on first use and close
 * them when they themselves open, close or post. Stock changes go through the article record,
 * which must be open first. The free functions at the end share one article and one package
 * record, so a later call can move or close what an earlier one returned.
 */
#include "stock/engine/tervixcikkdata.h"

#include "base/kxdstools.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "ui/guidatamodule.h"

#include <algorithm>
#include <memory>
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;
using TervixNaplo::NaplozHiba;

namespace {

// Adding 0.0 turns a negative zero into plain zero: a quantity of 0 with direction -1 gives -0.0,
// which would otherwise be logged and stored with a minus sign.
double R4(double x) { return TervixCommonTools::Kerekit4Tizedes(x) + 0.0; }

// Runs Munka once the open transaction of the global connection commits
// (dropped on rollback), at once when none is open.
void Commit_Utan(std::function<void()> Munka)
{
    RunAfterCommit(GlobalPgConnection.data(), std::move(Munka));
}

// One package state with two texts, since the list wording and the wording shown for a package can
// differ, as they do for state 90.
struct TAllapotNev {
    int Kod;
    // Goes into the SQL value rows and Csomag_Allapot_Lista_Nev.
    const char* Lista;
    // Used by daAllapotNev only.
    const char* Megjelenitett;
};

// The state list's names and the display names of daAllapotNev; state 91
// shows its list name capitalised, as every other state does.
const TAllapotNev AllapotNevek[] = {
    {0, "inaktív", "Inaktív"},
    {1, "aktív", "Aktív"},
    {5, "kiadva", "Kiadva"},
    {10, "törölt", "Törölt"},
    {50, "gyártásközi", "Gyártásközi"},
    {60, "táskához rendelve", "Táskához rendelve"},
    {70, "géphez leforgatva", "Géphez leforgatva"},
    {72, "gépre rakva", "Gépre rakva"},
    {90, "selejtezve, döntésre vár", "Selejtezési döntésre vár"},
    {91, "leselejtezett", "Leselejtezett"},
    {92, "ellenőrzésre vár", "Ellenőrzésre vár"},
};

// Linear search in the static table. The pointer stays valid for the life of the program, and
// callers must handle the null result for an unknown code.
const TAllapotNev* AllapotNev(int Kod)
{
    for (const TAllapotNev& a : AllapotNevek)
        if (a.Kod == Kod)
            return &a;
    return nullptr;
}

// The states as SQL value rows "(kod, 'list name')", comma-separated.
QString AllapotSorok()
{
    // The names are put between single quotes unescaped, so an entry added to the table must not
    // contain an apostrophe.
    QStringList sorok;
    for (const TAllapotNev& a : AllapotNevek)
        sorok << L("(") + QString::number(a.Kod) + L(", '") + L(a.Lista) + L("')");
    return sorok.join(L(", "));
}

// Runs a query for one value and returns it as text. A null value and a missing row both come back
// as an empty string, so the caller cannot tell them apart.
QString ElsoErtek(const QString& SQL, const QStringList& Nevek, const QVariantList& Ertekek)
{
    QVariant v;
    TervixQuery::GetSQLValue(SQL, Nevek, Ertekek, QString(), v);
    return v.isNull() ? QString() : v.toString();
}

// Shared records of CikkCsomag_Megnyitas_Koddal and Cikk_Megnyitas_Koddal, created on first use
// and destroyed by Megosztott_Rekordok_Felszabaditasa.
std::unique_ptr<TTervixCikkCsomagData> g_csomag;
std::unique_ptr<TTervixCikkData> g_cikk;
// Name of the temporary state table, empty until Csomag_Allapotok_Temp_Tabla has created one.
QString g_allapotTabla;

// Sends one message and turns a failure into a log entry. It runs when the stock booking is
// already committed, so an error here must not look like a failed booking to the caller.
void Uzenet_Kuldes(const TervixCommonTools::TAutoUzenetRekord& r)
{
    try {
        GuiDatamodule::AutoUzenetSablonbolKuldes(r);
    } catch (const std::exception& e) {
        NaplozHiba(L("Auto üzenet küldési hiba: ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace

// --- TTervixKeszletRekord --------------------------------------------------------

TTervixKeszletRekord::TTervixKeszletRekord(QObject* AOwner, const QString& SQL, const QString& KeyField,
                                           const QString& KeySequence)
    : TTervixQuery(AOwner), FAlapSQL(SQL), FKulcs(KeyField)
{
    // The select and key given here are those of a single row; FAlapSQL keeps the text so that a
    // keyed open can return to it after a list query has replaced it.
    SetReadOnly(false);
    SetSQLText(SQL);
    SetKeyFields(KeyField);
    SetKeySequence(KeySequence);
    SetDefaultValues(true);
}

// Puts the keyed select back if a list open such as Megnyitas_Cikkhez has swapped it. Without this
// the key parameter would be missing from the statement, or would mean another column. The dataset
// is closed before its text changes; with the text unchanged it is left open.
void TTervixKeszletRekord::AlapSQL()
{
    if (SQL()->Text() != FAlapSQL) {
        Close();
        SetSQLText(FAlapSQL);
    }
}

// Restores the base select, then looks the row up by the key field. Callers take the result as
// "the row exists".
bool TTervixKeszletRekord::Megnyitas_Kulccsal(int aKod, bool aForceOpen)
{
    AlapSQL();
    return TervixQuery::ReopenByParam(this, FKulcs, aKod, aForceOpen);
}

// Searches for key -1 with a forced open, which leaves the record open on the base select without
// a real row, ready for an insert.
void TTervixKeszletRekord::Megnyitas_Ujkent()
{
    Megnyitas_Kulccsal(-1, true);
}

// A row being inserted counts as well, so the getters can read values that have been set but not
// yet posted.
bool TTervixKeszletRekord::VanSor() const
{
    return Active() && (!IsEmpty() || State() == dsInsert);
}

// The new-row flag is copied into a local before it is passed on, so the caller gets back nothing
// but the key in oUjKod.
void TTervixKeszletRekord::Mentes(bool aUj, int& oUjKod)
{
    bool uj = aUj;
    TervixCommonTools::RekordPostKodLekeres(this, uj, FKulcs, QString(), oUjKod);
}

// For columns that some databases may lack. It is false on a closed dataset too, so a false result
// does not prove that the column is absent.
bool TTervixKeszletRekord::VanMezo(const QString& Mezo) const
{
    return Active() && FindField(Mezo) != nullptr;
}

// This and the typed getters below look the field up before they check for a row, so the column
// name has to be valid even when the default is returned. Optional columns need VanMezo first.
// Without a row the result here is a null QVariant, and in the others an empty text, 0 or false.
QVariant TTervixKeszletRekord::Ertek(const QString& Mezo) const
{
    TField* f = FieldByName(Mezo);
    return VanSor() ? f->Value() : QVariant();
}

QString TTervixKeszletRekord::Szoveg(const QString& Mezo) const
{
    TField* f = FieldByName(Mezo);
    return VanSor() ? f->AsString() : QString();
}

int TTervixKeszletRekord::Egesz(const QString& Mezo) const
{
    TField* f = FieldByName(Mezo);
    return VanSor() ? f->AsInteger() : 0;
}

qint64 TTervixKeszletRekord::Egesz64(const QString& Mezo) const
{
    TField* f = FieldByName(Mezo);
    return VanSor() ? f->AsLargeInt() : 0;
}

double TTervixKeszletRekord::Valos(const QString& Mezo) const
{
    TField* f = FieldByName(Mezo);
    return VanSor() ? f->AsFloat() : 0.0;
}

bool TTervixKeszletRekord::Logikai(const QString& Mezo) const
{
    TField* f = FieldByName(Mezo);
    return VanSor() && f->AsBoolean();
}

// Without a row the date is 0.0, the zero value of TDateTime, so callers should treat 0 as "no
// date".
TDateTime TTervixKeszletRekord::Datum(const QString& Mezo) const
{
    TField* f = FieldByName(Mezo);
    return VanSor() ? f->AsDateTime() : 0.0;
}

// --- TTervixCikkData -------------------------------------------------------------

TTervixCikkData::TTervixCikkData(QObject* AOwner)
    : TTervixKeszletRekord(AOwner, L("select * from cikk where kod=:kod"), L("kod"), L("cikk_kod_seq"))
{
    SetName(L("TervixCikkData"));
}

TTervixCikkData::~TTervixCikkData() = default;

// Returns false for a missing article, or throws with the key in the message when aMustExists is
// set.
bool TTervixCikkData::Megnyitas_Koddal(int aKod, bool aForceOpen, bool aMustExists)
{
    const bool van = Megnyitas_Kulccsal(aKod, aForceOpen);
    if (!van && aMustExists)
        throw Exception(Format(L("A cikk nem létezik (kód: %d)!"), {aKod}));
    return van;
}

void TTervixCikkData::Megnyitas_Koddal2(int aKod, bool aForceOpen)
{
    Megnyitas_Koddal(aKod, aForceOpen, true);
}

// Finds the key first and then opens by key, so the record ends up on its base select just as
// after Megnyitas_Koddal. Because it closes at the start, an unknown article number leaves it
// closed instead of on the previous article.
bool TTervixCikkData::Megnyitas_Cikkszammal(const QString& aCikkszam, bool aForceOpen)
{
    Close();
    QVariant kod;
    TervixQuery::GetSQLValue(L("select kod from cikk where cikkszam = :c"), {L("c")}, {aCikkszam}, QString(),
                             kod);
    if (kod.isNull())
        return false;
    return Megnyitas_Koddal(kod.toInt(), aForceOpen, false);
}

// The package list of this article, created with this record as its owner, so callers must not
// delete it. A list that is already open is returned as it stands; pass aForceOpen after moving to
// another article or when the packages may have changed.
TTervixCikkCsomagData* TTervixCikkData::dsCsomag(bool aForceOpen)
{
    if (!FCsomagDS)
        FCsomagDS = new TTervixCikkCsomagData(this);
    if (!FCsomagDS->Active() || aForceOpen)
        FCsomagDS->Megnyitas_Cikkhez(daKod());
    return FCsomagDS;
}

int TTervixCikkData::daKod() const { return Egesz(L("kod")); }
QString TTervixCikkData::daCikkszam() const { return Szoveg(L("cikkszam")); }
QString TTervixCikkData::daNev() const { return Szoveg(L("nev")); }
double TTervixCikkData::daRaktar() const { return Valos(L("raktar")); }
double TTervixCikkData::daMinimum() const { return Valos(L("minimum")); }
double TTervixCikkData::daUtolso_Beszerzesi_Ar() const { return Valos(L("ubear")); }
double TTervixCikkData::daElszamolo_Ar() const { return Valos(L("elszamar")); }
int TTervixCikkData::daCsomag_Tipus() const { return Egesz(L("cikk_csomag_tipus")); }
bool TTervixCikkData::daAutomatikus_Csomagkezeles() const
{
    return TervixCikkData::Automatikus_Csomagkezeles_Tipus(daCsomag_Tipus());
}
QString TTervixCikkData::daCsomagNev() const
{
    return TervixCikkData::Csomag_Nev_Alapertelmezes(Szoveg(L("csomag_megnevezes")));
}
bool TTervixCikkData::daErtek0EsNegativIsLehet() const { return Logikai(L("csomag_0_v_negativ_ar_lehet")); }
QString TTervixCikkData::daCSK_Kod() const { return Szoveg(L("csk_kod")); }
int TTervixCikkData::daCimke_Tipus_Kod() const { return Egesz(L("cimke_tipus_kod")); }
// Printing the quantity is the default: a missing column, no row or a null value all give true,
// and only a stored false turns it off. VanMezo comes first because FieldByName needs an existing
// column.
bool TTervixCikkData::daCimkere_Mennyiseg() const
{
    if (!VanMezo(L("cimkere_mennyiseg")) || !VanSor() || FieldByName(L("cimkere_mennyiseg"))->IsNull())
        return true;
    return Logikai(L("cimkere_mennyiseg"));
}
// A missing column gives -1, whereas an existing column without a row gives 0.
int TTervixCikkData::daCegKod() const { return VanMezo(L("cegkod")) ? Egesz(L("cegkod")) : -1; }
QString TTervixCikkData::daMennyisegi_Egyseg() const { return Szoveg(L("me")); }
QString TTervixCikkData::daMennyisegi_Egyseg2() const { return Szoveg(L("me2")); }
double TTervixCikkData::daValtoszam() const { return Valos(L("valto")); }
QVariant TTervixCikkData::daX() const { return Ertek(L("x")); }
QVariant TTervixCikkData::daY() const { return Ertek(L("y")); }
QString TTervixCikkData::daSzalirany() const { return Szoveg(L("szalirany")); }
double TTervixCikkData::daGrammSuly() const { return Valos(L("suly")); }
// The serial number columns are optional; where they are missing the article counts as not
// numbered, with an empty mark and length 0.
bool TTervixCikkData::daSorszamozott() const
{
    return VanMezo(L("sorszamozott")) && Logikai(L("sorszamozott"));
}
QString TTervixCikkData::daSorszam_Jel() const
{
    return VanMezo(L("sorszam_jel")) ? Szoveg(L("sorszam_jel")) : QString();
}
int TTervixCikkData::daSorszam_Hossza() const
{
    return VanMezo(L("sorszam_hossz")) ? Egesz(L("sorszam_hossz")) : 0;
}

// Keeps the stock as it was before the edit, for DoAfterPost to compare with the posted value.
void TTervixCikkData::DoBeforeEdit()
{
    FEredetiMennyiseg = FieldByName(L("raktar"))->Value();
    TTervixKeszletRekord::DoBeforeEdit();
}

void TTervixCikkData::DoAfterPost()
{
    TTervixKeszletRekord::DoAfterPost();
    const QVariant regi = FEredetiMennyiseg;
    // Cleared before the hooks run, so a hook that edits and posts this same record works with its
    // own snapshot, and a later post is not compared with an outdated stock.
    FEredetiMennyiseg = QVariant();
    // No snapshot, as when the post follows an insert instead of an edit, or a null old stock:
    // there is nothing to compare, so no hook is called.
    if (regi.isNull() || regi.toString().isEmpty())
        return;
    // An edit that leaves the stock alone, such as a price change, stops here.
    if (regi.toDouble() == daRaktar())
        return;
    // The hooks are optional, so each is tested before the call. They get this record after the
    // post, so it already shows the new stock.
    if (PurchasingHooks.Cikk_Keszlet_Valtozott)
        PurchasingHooks.Cikk_Keszlet_Valtozott(this);
    if (daMinimum() > daRaktar() && PurchasingHooks.Cikk_Minimum_Ala_Csokkent)
        PurchasingHooks.Cikk_Minimum_Ala_Csokkent(this);
}

// Books a stock change on the open article. aIrany multiplies the quantity: 3 with direction -1
// takes a stock of 10 to 7. vErtek works both ways: with aArKell it brings in the new purchase
// price, and on return it holds the last purchase price for the caller to value the movement with.
void TTervixCikkData::Cikk_Mennyiseg_Modositasa(TDateTime aDatum, int aIrany, double aMennyiseg, double& vErtek,
                                                bool aArKell)
{
    Naploz(L("Cikk mennyiség módosítás kezdete."));
    kxdstools::CheckDataSetActive(this);
    // The sign comes from aIrany alone; a negative quantity would silently reverse the direction
    // of the booking.
    if (aMennyiseg < 0)
        throw Exception(Format(L("A mennyiség nem lehet nullánál kisebb (%f)!"), {aMennyiseg}));
    const double valtozas = R4(aMennyiseg * aIrany);
    NaplozFmt(L("Mennyiség: %f"), {valtozas});
    Edit();
    const double regi = R4(daRaktar());
    NaplozFmt(L("Raktár: %f"), {regi});
    // Both operands and the sum are rounded, so floating point residue cannot push a stock that is
    // used up exactly to just below zero and trigger the exception below.
    const double uj = R4(regi + valtozas);
    NaplozFmt(L("Új raktár: %f"), {uj});
    // Zero is allowed. The check comes before the field is set, so a refused booking never posts a
    // negative stock.
    if (uj < 0)
        throw Exception(Format(L("A cikk (kód: %d) mennyisége nem csökkenhet nulla alá (%f)!"), {daKod(), uj}));
    FieldByName(L("raktar"))->SetAsFloat(uj);

    // With a price supplied, it becomes the last purchase price, dated aDatum. Otherwise both
    // fields keep their values.
    if (aArKell) {
        NaplozFmt(L("Cikk érték változás. Érték/dátum: %f/%s"), {vErtek, DateTimeToStr(aDatum)});
        FieldByName(L("ubear"))->SetAsFloat(vErtek);
        FieldByName(L("ubed"))->SetAsDateTime(aDatum);
        if (TNyomdaProfil::Aktualis().Nyomda237()) {
            Naploz(L("Kell halmozás?"));
            // A zero or negative price is stored as the last purchase price but does not enter the
            // running average.
            if (vErtek > 0) {
                Naploz(L("Halmozott ár korrigálása."));
                // The field still holds the old average at this point. The new stock and the
                // signed change are both passed, so the function can work out the old stock from
                // them.
                FieldByName(L("halmozott"))
                    ->SetAsFloat(TervixCikkData::Halmozott_Korrekcio(Valos(L("halmozott")), uj, valtozas, vErtek));
                Naploz(L(" - kész."));
            }
        }
    }

    // From here vErtek is an output: the price just written, or the stored one when the caller
    // gave none.
    vErtek = daUtolso_Beszerzesi_Ar();
    NaplozFmt(L("Cikk utolsó beszerzési ár: %f"), {vErtek});
    if (!aArKell && TervixCommonTools::IsNyomda325Csoport() && VanMezo(L("belso")) && Logikai(L("belso"))) {
        // An internal article takes its price from the article named in belsocikkszam. A separate
        // local record is used because this one is in the middle of an edit and must not be
        // reopened. If that article is not found, the article's own price stays.
        TTervixCikkData belso;
        if (belso.Megnyitas_Cikkszammal(Szoveg(L("belsocikkszam")), true))
            vErtek = belso.daUtolso_Beszerzesi_Ar();
    }

    Naploz(L("Cikk rekord mentés."));
    // Posting also runs DoAfterPost, so the purchasing hooks are called before the minimum check
    // below.
    Post();
    Naploz(L(" - kész."));

    // With a minimum of 10, a new stock of 9 sends the message; 10 does not, nor does a stock of
    // exactly 0.
    if (uj > 0 && daMinimum() > uj)
        Minimum_Keszlet_Uzenet(uj);
    Naploz(L("Cikk mennyiség módosítás vége."));
}

// Called after the post, so the new stock is read from the raktar field and the parameter is not
// needed.
void TTervixCikkData::Minimum_Keszlet_Uzenet(double /*aUjRaktar*/)
{
    Naploz(L("A készlet minimum alá csökkent, automatikus üzenet generálása."));
    // Reads the field as text straight from the current row, so the article must still be open
    // here.
    auto s = [this](const char* mezo) { return FieldByName(L(mezo))->AsString(); };
    TervixCommonTools::TAutoUzenetRekord r;
    r.Esemeny = 29;
    r.Relacio = L("=");
    r.Uzenetszoveg = L("Minimum készlet figyelés\rCikkszám: ") + s("cikkszam") + L("\r") + L("Megnevezés: ")
                     + s("nev") + L("\r") + L("Méret: ") + s("x") + L("x") + s("y") + L("\r") + L("Súly: ")
                     + s("suly") + L("\r") + L("Sz.i.: ") + s("szalirany") + L("\r") + L("Új készlet: ")
                     + s("raktar") + L("\r") + L("Minimum készlet: ") + s("minimum");
    r.TaskaCim = s("cikkszam") + L(" ") + s("nev");
    r.Cegkod = TervixCommonTools::AktCegKod;
    // Read now and captured by value together with the message, because by the time of the commit
    // this record may be closed, on another article or destroyed.
    const bool belso = VanMezo(L("belso")) && Logikai(L("belso"));
    // After the commit of the booking: a rolled-back voucher sends nothing.
    Commit_Utan([r, belso]() {
        Uzenet_Kuldes(r);
        // An internal article sends a second message under another event with a prefixed text. It
        // goes out even if the first failed with a standard exception, since Uzenet_Kuldes catches
        // those.
        if (belso) {
            TervixCommonTools::TAutoUzenetRekord b = r;
            b.Esemeny = 1128;
            b.Uzenetszoveg = L("Belső cikk - ") + r.Uzenetszoveg;
            Uzenet_Kuldes(b);
        }
    });
    Naploz(L("Üzenet küldés kész."));
}

// --- TTervixCikkCsomagData -------------------------------------------------------

TTervixCikkCsomagData::TTervixCikkCsomagData(QObject* AOwner)
    : TTervixKeszletRekord(AOwner, L("select * from cikk_csomag where kod = :kod"), L("kod"),
                           L("cikk_csomag_kod_seq"))
{
    SetName(L("TervixCikkCsomagData"));
}

bool TTervixCikkCsomagData::Megnyitas_Koddal(int aKod, bool aForceOpen)
{
    // Forgets the article of an earlier list open; otherwise daCsomag_Nev would name a missing
    // package after that article.
    FCikkhez = 0;
    return Megnyitas_Kulccsal(aKod, aForceOpen);
}

// Throws when the package is missing. With no row and no list article the name falls back to the
// default, so the text starts "A(z) csomag nem létezik".
void TTervixCikkCsomagData::Megnyitas_Koddal2(int aKod, bool aForceOpen)
{
    if (!Megnyitas_Koddal(aKod, aForceOpen))
        throw Exception(Format(NevNevelovel() + L(" nem létezik (kód: %d)!"), {aKod}));
}

// The text is upper-cased before the search, so it finds identifiers that are stored in upper
// case, whatever case was typed.
bool TTervixCikkCsomagData::Megnyitas_Azonositoval(const QString& aSzovegesKod, bool aForceOpen)
{
    QVariant kod;
    TervixQuery::GetSQLValue(L("select kod from cikk_csomag where csomag_azonosito = :c"), {L("c")},
                             {aSzovegesKod.toUpper()}, QString(), kod);
    if (kod.isNull()) {
        // Leaves no earlier package open that could be mistaken for the one searched for.
        Close();
        return false;
    }
    return Megnyitas_Koddal(kod.toInt(), aForceOpen);
}

// Opens all packages of an article in place of the keyed select; the next Megnyitas_Koddal
// restores that. Returns false when the article has no packages.
bool TTervixCikkCsomagData::Megnyitas_Cikkhez(int aCikk_Kod)
{
    Close();
    SetSQLText(L("select * from cikk_csomag where cikk_kod = :cikk_kod"));
    ParamByName(L("cikk_kod"))->SetAsInteger(aCikk_Kod);
    Open();
    // Kept so that daCsomag_Nev can still use the article's own word for a package when the list
    // is empty.
    FCikkhez = aCikk_Kod;
    return !IsEmpty();
}

// The query returns no rows but does supply the columns, so packages can be appended without
// loading existing ones.
void TTervixCikkCsomagData::Megnyitas_Beszurashoz()
{
    Close();
    FCikkhez = 0;
    SetSQLText(L("select * from cikk_csomag where false limit 0"));
    Open();
}

// The package name with its article, capitalised to begin the error messages below.
QString TTervixCikkCsomagData::NevNevelovel() const
{
    return TervixCikkData::Csomag_Nev_Nevelovel(daCsomag_Nev(), true);
}

void TTervixCikkCsomagData::Csak_Letezzen() const
{
    if (!Active() || IsEmpty())
        throw Exception(NevNevelovel() + L(" nem létezik!"));
}

// daAktiv is false without a row, so a missing package is refused here too, with the message about
// its state.
void TTervixCikkCsomagData::Csak_Aktiv_Lehet() const
{
    if (!daAktiv())
        throw Exception(NevNevelovel() + L(" állapota nem aktív!"));
}

// Compares the stored quantity with the one the caller worked with and throws if it has changed in
// the meantime. Both are rounded first, so a difference that rounding removes does not count.
void TTervixCikkCsomagData::Csak_Ennyi_Lehet(double aDB) const
{
    const double menny = daMennyiseg();
    if (R4(menny) != R4(aDB))
        throw Exception(Format(NevNevelovel() + L(" mennyisége nem egyezik, időközben megváltozott (%f <> %f)!"),
                               {menny, aDB}));
}

// The first mrcikk row of the article decides. Without such a row, or with a null in it, splitting
// is allowed; only an explicit false forbids it.
void TTervixCikkCsomagData::Csak_Bonthato_Lehet() const
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select bonthato from mrcikk where cikktipus = 1 and cikk = :c order by kod"),
                             {L("c")}, {daCikk_Kod()}, QString(), v);
    if (!v.isNull() && !v.toBool())
        throw Exception(L("Az adott csomag a cikk tulajdonság alapján nem bontható!"));
}

void TTervixCikkCsomagData::Csak_Automata_Raktarban_Lehet() const
{
    TervixCikkData::Raktar_Csak_Automata_Lehet(daMRRaktar_Kod());
}

// The two parameters are ignored; only the type of the package's warehouse matters.
void TTervixCikkCsomagData::Csak_Kezi_Raktarban_Lehet(bool, int) const
{
    TervixCikkData::Raktar_Csak_Kezi_Lehet(daMRRaktar_Kod());
}

int TTervixCikkCsomagData::daKod() const { return Egesz(L("kod")); }
int TTervixCikkCsomagData::daCikk_Kod() const { return Egesz(L("cikk_kod")); }
int TTervixCikkCsomagData::daAllapot() const { return Egesz(L("allapot")); }
// Being active takes a current row as well as a usable state; without the row check, the default
// state 0 would be judged as if it had been read.
bool TTervixCikkCsomagData::daAktiv() const
{
    return VanSor() && TervixCikkData::Csomag_Allapot_Hasznalhato(daAllapot());
}
double TTervixCikkCsomagData::daMennyiseg() const { return Valos(L("mennyiseg")); }
double TTervixCikkCsomagData::daEredeti_Mennyiseg() const { return Valos(L("eredeti_mennyiseg")); }
double TTervixCikkCsomagData::daEgysegAr() const { return Valos(L("egysegar")); }
double TTervixCikkCsomagData::daSzamitott_Foglalas() const { return Valos(L("szamitott_foglalas")); }
QString TTervixCikkCsomagData::daAzonosito() const { return Szoveg(L("csomag_azonosito")); }
QString TTervixCikkCsomagData::daKulso_Azo() const { return Szoveg(L("kulso_azo")); }
// True for an external identifier that is set and not yet marked: "X12" gives true, "ARCHX12" and
// an empty text give false.
bool TTervixCikkCsomagData::daKulso_Azo_Archivalando() const
{
    const QString azo = daKulso_Azo();
    return !azo.isEmpty() && !azo.startsWith(L("ARCH"));
}
QString TTervixCikkCsomagData::daCSK_Kod() const { return Szoveg(L("csk_kod")); }
bool TTervixCikkCsomagData::daMegbontott() const { return Logikai(L("megbontott")); }
int TTervixCikkCsomagData::daMGEP_Kod() const { return Egesz(L("mgep_kod")); }
// Values outside 0 to 2 are read as 0, so callers can rely on that range.
int TTervixCikkCsomagData::daMGEP_Melyik_Ag() const
{
    const int ag = Egesz(L("mgep_melyik_ag"));
    return ag >= 0 && ag <= 2 ? ag : 0;
}
TDateTime TTervixCikkCsomagData::daModositva() const { return Datum(L("modositva")); }
int TTervixCikkCsomagData::daMRRaktar_Kod() const { return Egesz(L("mrraktar_kod")); }
// A failed lookup gives an empty name, the same as an unknown warehouse, so showing a package does
// not stop on it.
QString TTervixCikkCsomagData::daMRRaktar_Nev() const
{
    try {
        return ElsoErtek(L("select nev from mrraktar where kod=:k"), {L("k")}, {daMRRaktar_Kod()});
    } catch (...) {
        return QString();
    }
}
QString TTervixCikkCsomagData::daHelyKod() const { return Szoveg(L("helykod")); }
double TTervixCikkCsomagData::daRaklap_Suly() const { return Valos(L("raklap_suly")); }
double TTervixCikkCsomagData::daRaklap_X() const { return Valos(L("raklap_x")); }
double TTervixCikkCsomagData::daRaklap_Y() const { return Valos(L("raklap_y")); }
double TTervixCikkCsomagData::daRaklap_Z() const { return Valos(L("raklap_z")); }
int TTervixCikkCsomagData::daRendal_PKOD() const { return Egesz(L("rendal_pkod")); }
QString TTervixCikkCsomagData::daSelejtezes_Indok() const { return Szoveg(L("selejtezes_indoka")); }
QString TTervixCikkCsomagData::daSelejt_Megkotes() const { return Szoveg(L("selejt_megkotes")); }
QString TTervixCikkCsomagData::daSzallitoSzam() const { return Szoveg(L("szallitoszam")); }
// The serial range columns are optional; a missing column reads as 0, the same as no row.
qint64 TTervixCikkCsomagData::daSorsz_Tol() const
{
    return VanMezo(L("sorsz_tol")) ? Egesz64(L("sorsz_tol")) : 0;
}
qint64 TTervixCikkCsomagData::daSorsz_Ig() const
{
    return VanMezo(L("sorsz_ig")) ? Egesz64(L("sorsz_ig")) : 0;
}
bool TTervixCikkCsomagData::daBlokkolt() const { return Logikai(L("blokkolt")); }

// Takes the article from the current row, or from the last list open when there is no row. If
// neither gives one, r stays blank and the default name is returned. The lookup goes through the
// shared article record and leaves it closed.
QString TTervixCikkCsomagData::daCsomag_Nev() const
{
    const int cikk = VanSor() ? daCikk_Kod() : FCikkhez;
    TTervixCCSIRekord r;
    if (cikk > 0)
        TervixCikkData::CCSI_Rekord_Kitoltese(cikk, false, true, r);
    return TervixCikkData::Csomag_Nev_Alapertelmezes(r.Csomag_Nev);
}

// Without a row, or if the article is not found, this is the initial Csomag_Tipus of a blank
// record.
int TTervixCikkCsomagData::daCsomag_Tipus() const
{
    TTervixCCSIRekord r;
    if (VanSor() && daCikk_Kod() > 0)
        TervixCikkData::CCSI_Rekord_Kitoltese(daCikk_Kod(), false, true, r);
    return r.Csomag_Tipus;
}

// Display name of the state. With Bovebben it adds the job in square brackets for the three states
// tied to one, and the machine in round brackets for the last two of those, as in "name [job]
// (machine)". A detail that is not found shows as N/A; an unknown state is plain N/A with nothing
// added.
QString TTervixCikkCsomagData::daAllapotNev(bool Bovebben) const
{
    const int allapot = daAllapot();
    const TAllapotNev* a = AllapotNev(allapot);
    QString nev = a ? L(a->Megjelenitett) : L("N/A");
    if (!Bovebben || !a)
        return nev;
    auto vagyNA = [](const QString& s) { return s.isEmpty() ? L("N/A") : s; };
    if (allapot == TervixCikkData::Csomag_Allapot_Taskahoz_Rendelve || allapot == TervixCikkData::Csomag_Allapot_Gephez_Leforgatva
        || allapot == TervixCikkData::Csomag_Allapot_Gepre_Rakva) {
        // The open charge of the package first, else its latest one.
        const QString taska = ElsoErtek(
            L("select cast(taska.taskaszam || ', ' || taska.cim as varchar(100)) from terhel_csomag"
              " left outer join terhel on terhel.kod=terhel_csomag.terhel_kod"
              " left outer join taska on taska.szam=terhel.taska where terhel_csomag.csomag_kod=:k"
              " order by (terhel_csomag.allapot = 1) desc, terhel_csomag.kod desc"),
            {L("k")}, {daKod()});
        nev += L(" [") + vagyNA(taska) + L("]");
    }
    // Only these two states involve a machine; a package merely assigned to a job gets no machine
    // part.
    if (allapot == TervixCikkData::Csomag_Allapot_Gephez_Leforgatva || allapot == TervixCikkData::Csomag_Allapot_Gepre_Rakva) {
        const QString gep = ElsoErtek(L("select mgep.nev from cikk_csomag join mgep on mgep.kod=cikk_csomag.mgep_kod"
                                        " where cikk_csomag.kod=:k"),
                                      {L("k")}, {daKod()});
        nev += L(" (") + vagyNA(gep) + L(")");
    }
    return nev;
}

// --- TTervixMozgasData -----------------------------------------------------------

TTervixMozgasData::TTervixMozgasData(QObject* AOwner)
    : TTervixKeszletRekord(AOwner, L("select * from mozgas where kod = :kod"), L("kod"), QString())
{
    SetName(L("TervixMozgasData"));
}

bool TTervixMozgasData::Megnyitas_Koddal(int aKod, bool aForceOpen) { return Megnyitas_Kulccsal(aKod, aForceOpen); }

void TTervixMozgasData::Megnyitas_Koddal2(int aKod, bool aForceOpen)
{
    if (!Megnyitas_Koddal(aKod, aForceOpen))
        throw Exception(Format(L("A mozgás nem létezik (kód: %d)!"), {aKod}));
}

int TTervixMozgasData::daIrany() const { return Egesz(L("keszletmod")); }
bool TTervixMozgasData::daBeszerzes() const { return Logikai(L("beszerzes")); }
QString TTervixMozgasData::daJel() const { return Szoveg(L("jel")); }
int TTervixMozgasData::daSorszam() const { return Egesz(L("sorszam")); }
bool TTervixMozgasData::daTaskat_Ker() const { return Logikai(L("taska")); }
bool TTervixMozgasData::daPartnert_Ker() const { return Logikai(L("partner")); }

// Issues the number now in the row and stores the next one. With mark "KI" and counter 42 it
// returns "KI0042" and saves 43. The counter is padded to four digits but not cut, so 12345 gives
// "KI12345".
QString TTervixMozgasData::Kovetkezo_Sorszam()
{
    Naploz(L("Mozgás következő sorszám kiadás kezdete."));
    // The movement row must already be open; nothing is opened here.
    if (!Active() || IsEmpty())
        throw Exception(L("A mozgás sorszám rekord hiányzik!"));
    Edit();
    const int sorszam = daSorszam();
    const QString szam = daJel() + FormatFloat(L("0000"), sorszam);
    NaplozFmt(L("Új szám: %s"), {szam});
    FieldByName(L("sorszam"))->SetAsInteger(sorszam + 1);
    NaplozFmt(L("Új sorszám: %d"), {sorszam + 1});
    Naploz(L("Mentés."));
    Post();
    Naploz(L(" - kész."));
    Naploz(L("Mozgás következő sorszám kiadás vége."));
    return szam;
}

// --- TTervixBizonylatFejData -----------------------------------------------------

TTervixBizonylatFejData::TTervixBizonylatFejData(QObject* AOwner)
    : TTervixKeszletRekord(AOwner, L("select * from bizfo where kod = :kod"), L("kod"), L("bizfo_kod_seq"))
{
    SetName(L("TervixBizonylatFejData"));
}

bool TTervixBizonylatFejData::Megnyitas(int aKod, bool aForceOpen) { return Megnyitas_Kulccsal(aKod, aForceOpen); }

// The lines of this voucher, owned by this record. They stay open between calls until the voucher
// opens, closes or posts, or aForceOpen is set.
TTervixBizonylatTetelData* TTervixBizonylatFejData::dsTetel(bool aForceOpen)
{
    if (!FTetelDS)
        FTetelDS = new TTervixBizonylatTetelData(this);
    if (!FTetelDS->Active() || aForceOpen)
        FTetelDS->Megnyitas_Bizonylathoz(daKod());
    return FTetelDS;
}

int TTervixBizonylatFejData::daKod() const { return Egesz(L("kod")); }
QString TTervixBizonylatFejData::daBizonylatSzam() const { return Szoveg(L("szam")); }
TDateTime TTervixBizonylatFejData::daDatum() const { return Datum(L("datum")); }

// The open lines may belong to the previous voucher, so they are closed and dsTetel reads them
// again on the next call. Only closed, not deleted: a pointer from dsTetel remains valid. Closing
// them also closes their package list through the line's own DoAfterClose.
void TTervixBizonylatFejData::DoAfterOpen()
{
    TTervixKeszletRekord::DoAfterOpen();
    if (FTetelDS)
        FTetelDS->Close();
}

void TTervixBizonylatFejData::DoAfterClose()
{
    TTervixKeszletRekord::DoAfterClose();
    if (FTetelDS)
        FTetelDS->Close();
}

// A post may have changed the voucher or given it its key, so the lines are fetched again when
// next asked for.
void TTervixBizonylatFejData::DoAfterPost()
{
    TTervixKeszletRekord::DoAfterPost();
    if (FTetelDS)
        FTetelDS->Close();
}

// --- TTervixBizonylatTetelData ---------------------------------------------------

TTervixBizonylatTetelData::TTervixBizonylatTetelData(QObject* AOwner)
    : TTervixKeszletRekord(AOwner, L("select * from bizal where id = :id"), L("id"), L("bizal_id_seq"))
{
    SetName(L("TervixBizonylatTetelData"));
}

bool TTervixBizonylatTetelData::Megnyitas(int aKod, bool aForceOpen) { return Megnyitas_Kulccsal(aKod, aForceOpen); }

// In bizal the column kod holds the key of the voucher and id that of the line, so this :kod is a
// voucher key, unlike the keyed open above, which searches by id.
bool TTervixBizonylatTetelData::Megnyitas_Bizonylathoz(int aBizonylat_Kod)
{
    Close();
    SetSQLText(L("select * from bizal where kod = :kod"));
    ParamByName(L("kod"))->SetAsInteger(aBizonylat_Kod);
    Open();
    return !IsEmpty();
}

// The packages booked on the current line, with the same lifetime rules as dsTetel.
TTervixBizonylatTetelCsomagData* TTervixBizonylatTetelData::dsTetelCsomag(bool aForceOpen)
{
    if (!FTetelCsomagDS)
        FTetelCsomagDS = new TTervixBizonylatTetelCsomagData(this);
    if (!FTetelCsomagDS->Active() || aForceOpen)
        FTetelCsomagDS->Megnyitas_Bizonylat_Tetelhez(daKod());
    return FTetelCsomagDS;
}

// Runs the keyed open on every call, because the line may have moved to another article since the
// last one. Throws if the article does not exist.
TTervixCikkData* TTervixBizonylatTetelData::dsCikk(bool aForceOpen)
{
    if (!FCikkDS)
        FCikkDS = new TTervixCikkData(this);
    FCikkDS->Megnyitas_Koddal2(daCikk_Kod(), aForceOpen);
    return FCikkDS;
}

// The line's own key is id; kod, read by the next getter, points to the voucher.
int TTervixBizonylatTetelData::daKod() const { return Egesz(L("id")); }
int TTervixBizonylatTetelData::daBizonylat_Kod() const { return Egesz(L("kod")); }
int TTervixBizonylatTetelData::daCikk_Kod() const { return Egesz(L("cikk")); }
double TTervixBizonylatTetelData::daMennyiseg() const { return Valos(L("mennyiseg")); }

// As with the voucher head: a package list opened for an earlier line must not be read as
// belonging to this one.
void TTervixBizonylatTetelData::DoAfterOpen()
{
    TTervixKeszletRekord::DoAfterOpen();
    if (FTetelCsomagDS)
        FTetelCsomagDS->Close();
}

void TTervixBizonylatTetelData::DoAfterClose()
{
    TTervixKeszletRekord::DoAfterClose();
    if (FTetelCsomagDS)
        FTetelCsomagDS->Close();
}

void TTervixBizonylatTetelData::DoAfterPost()
{
    TTervixKeszletRekord::DoAfterPost();
    if (FTetelCsomagDS)
        FTetelCsomagDS->Close();
}

// --- TTervixBizonylatTetelCsomagData ---------------------------------------------

TTervixBizonylatTetelCsomagData::TTervixBizonylatTetelCsomagData(QObject* AOwner)
    : TTervixKeszletRekord(AOwner, L("select * from bizal_csomag where kod = :kod"), L("kod"),
                           L("bizal_csomag_kod_seq"))
{
    SetName(L("TervixBizonylatTetelCsomagData"));
}

bool TTervixBizonylatTetelCsomagData::Megnyitas(int aKod, bool aForceOpen)
{
    return Megnyitas_Kulccsal(aKod, aForceOpen);
}

// Lists the packages of one voucher line; false means that the line has none.
bool TTervixBizonylatTetelCsomagData::Megnyitas_Bizonylat_Tetelhez(int aBizonylat_Tetel_Kod)
{
    Close();
    SetSQLText(L("select * from bizal_csomag where bizal_id = :id"));
    ParamByName(L("id"))->SetAsInteger(aBizonylat_Tetel_Kod);
    Open();
    return !IsEmpty();
}

int TTervixBizonylatTetelCsomagData::daKod() const { return Egesz(L("kod")); }
int TTervixBizonylatTetelCsomagData::daBizonylat_Tetel_Kod() const { return Egesz(L("bizal_id")); }
int TTervixBizonylatTetelCsomagData::daCsomag_Kod() const { return Egesz(L("csomag_kod")); }
double TTervixBizonylatTetelCsomagData::daMennyiseg() const { return Valos(L("mennyiseg")); }
double TTervixBizonylatTetelCsomagData::daErtek() const { return Valos(L("ertek")); }

// --- Unit routines ---------------------------------------------------------------

namespace TervixCikkData {

double Halmozott_Korrekcio(double aHalmozott, double aUjRaktar, double aValtozas, double aAr)
{
    // The old stock at the old average and the change at the booked price,
    // averaged over the new stock; nothing left in stock, or a decrease that
    // would price what is left below zero, keeps the old average.
    if (aUjRaktar <= 0)
        return aHalmozott;
    // Undoes the change to get the old stock. Example: average 10, new stock 150, change +50 at
    // price 16 gives an old stock of 100 and a new average of (10 * 100 + 16 * 50) / 150 = 12.
    const double regi = aUjRaktar - aValtozas;
    const double uj = R4((aHalmozott * regi + aAr * aValtozas) / aUjRaktar);
    // Example: average 10, stock down from 100 to 10 at price 20 would give (1000 - 1800) / 10 =
    // -80, so 10 is kept.
    return uj < 0 ? aHalmozott : uj;
}

// Opens the shared package record and throws if the package does not exist. The caller does not
// own the pointer, and the next call moves the same record to another package.
TTervixCikkCsomagData* CikkCsomag_Megnyitas_Koddal(int aKod, bool aForceOpen, bool aRequestSensitive)
{
    if (!g_csomag)
        g_csomag = std::make_unique<TTervixCikkCsomagData>();
    // The setting is changed only while the record is closed, so the open below runs with the
    // right mode.
    if (g_csomag->RequestSensitive() != aRequestSensitive) {
        g_csomag->Close();
        g_csomag->SetRequestSensitive(aRequestSensitive);
    }
    g_csomag->Megnyitas_Koddal2(aKod, aForceOpen);
    return g_csomag.get();
}

// Unlike the package version, this does not throw for a missing article: the record comes back
// without a row, so check VanSor before using it.
TTervixCikkData* Cikk_Megnyitas_Koddal(int aKod, bool aForceOpen)
{
    if (!g_cikk)
        g_cikk = std::make_unique<TTervixCikkData>();
    g_cikk->Megnyitas_Koddal(aKod, aForceOpen, false);
    return g_cikk.get();
}

namespace {

// The summary of the article at the record's current row.
void CCSI_Sorbol(TTervixCikkData* c, TTervixCCSIRekord& aRekord)
{
    aRekord.Cikk_Kod = c->daKod();
    aRekord.CikkSzam = c->daCikkszam();
    aRekord.Nev = c->daNev();
    aRekord.Info = L("Cikkszám: \"") + aRekord.CikkSzam + L("\" Név: ") + aRekord.Nev;
    aRekord.Mennyiseg = c->daRaktar();
    aRekord.X = c->daX();
    aRekord.Y = c->daY();
    aRekord.Szalirany = c->daSzalirany();
    aRekord.GrammSuly = c->daGrammSuly();
    aRekord.Me = c->daMennyisegi_Egyseg();
    aRekord.Me2 = c->daMennyisegi_Egyseg2();
    aRekord.Valto = c->daValtoszam();
    aRekord.Utolso_Beszerzesi_Ar = c->daUtolso_Beszerzesi_Ar();
    aRekord.Elszamolo_Ar = c->daElszamolo_Ar();
    aRekord.CegKod = c->daCegKod();
    aRekord.Sorszamozott = c->daSorszamozott();
    aRekord.Sorszam_Jel = c->daSorszam_Jel();
    aRekord.Sorszam_Hossza = c->daSorszam_Hossza();
    // Elsewhere the package fields keep the initial values of the record; the empty package name
    // then becomes the default "csomag" in the functions that show it.
    if (TervixCommonTools::IsAlabontasosNyomda()) {
        aRekord.Csomag_Tipus = c->daCsomag_Tipus();
        aRekord.Auto = c->daAutomatikus_Csomagkezeles();
        aRekord.Ertek0EsNegativIsLehet = c->daErtek0EsNegativIsLehet();
        aRekord.Csomag_Nev = c->daCsomagNev();
        aRekord.CSK_Kod = c->daCSK_Kod();
        aRekord.Cimke_Tipus_Kod = c->daCimke_Tipus_Kod();
        aRekord.Cimkere_Mennyiseg = c->daCimkere_Mennyiseg();
    }
}

}  // namespace

// Fills the summary of one article through the shared article record, which is closed afterwards.
// Anyone still holding the pointer from Cikk_Megnyitas_Koddal finds it closed after this call.
void CCSI_Rekord_Kitoltese(int aKod, bool aMustExists, bool aForceOpen, TTervixCCSIRekord& aRekord)
{
    // Reset first, so no values of an earlier article survive when the article is missing and the
    // function returns without throwing.
    aRekord = TTervixCCSIRekord();
    // Closing forces a fresh read even when the same article was open and aForceOpen is false.
    if (g_cikk)
        g_cikk->Close();
    TTervixCikkData* c = Cikk_Megnyitas_Koddal(aKod, aForceOpen);
    if (!c->VanSor()) {
        c->Close();
        if (aMustExists)
            throw Exception(Format(L("A cikk nem létezik (kód: %d)!"), {aKod}));
        return;
    }
    CCSI_Sorbol(c, aRekord);
    c->Close();
}

// Reads many articles with one query. The results come in key order, not in the order of aKodok,
// and a repeated key gives one record: 5, 3, 3 yields the records of 3 and 5. With vAdatok the
// caller also gets the open dataset, on its first row; otherwise a local one is used and closed.
void CCSI_Rekordok_Kitoltese(const QList<int>& aKodok, std::vector<TTervixCCSIRekord>& vRekordok, bool aZarolas,
                             TTervixCikkData* vAdatok)
{
    vRekordok.clear();
    if (aKodok.isEmpty())
        return;
    QStringList kodok;
    for (int k : aKodok)
        kodok << QString::number(k);
    TTervixCikkData sajat;
    TTervixCikkData& c = vAdatok ? *vAdatok : sajat;
    c.Close();
    // With aZarolas the rows stay locked until the transaction ends. Sorting by key makes
    // concurrent callers lock the articles in the same order, which keeps them from waiting for
    // each other in a circle.
    c.SetSQLText(L("select * from cikk where kod = any(cast(:kodok as integer[])) order by kod")
                 + (aZarolas ? L(" for update") : QString()));
    // The keys travel as one PostgreSQL array literal, for example "{5,3}", which the statement
    // casts to integer[].
    c.ParamByName(L("kodok"))->SetAsString(L("{") + kodok.join(QLatin1Char(',')) + L("}"));
    c.Open();
    for (; !c.Eof(); c.Next()) {
        TTervixCCSIRekord r;
        CCSI_Sorbol(&c, r);
        vRekordok.push_back(r);
    }
    if (vAdatok)
        c.First();
    else
        c.Close();
    // Any requested key without a record makes the whole call fail, naming the first one missing.
    // By then vRekordok already holds the articles that were found.
    for (int k : aKodok)
        if (std::none_of(vRekordok.begin(), vRekordok.end(), [k](const TTervixCCSIRekord& r) { return r.Cikk_Kod == k; }))
            throw Exception(Format(L("A cikk nem létezik (kód: %d)!"), {k}));
}

// Type 2 marks an automatic warehouse. An unknown warehouse or a null type counts as not
// automatic, so Raktar_Csak_Kezi_Lehet accepts it and Raktar_Csak_Automata_Lehet throws.
bool Automata_MRRaktar(int aKod)
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select raktartipus from mrraktar where kod = :k"), {L("k")}, {aKod}, QString(), v);
    return !v.isNull() && v.toInt() == 2;
}

void Raktar_Csak_Kezi_Lehet(int aKod)
{
    if (Automata_MRRaktar(aKod))
        throw Exception(L("A csomag automatikus raktárban van, ezért az adott művelet nem végezhető el vele!"));
}

void Raktar_Csak_Automata_Lehet(int aKod)
{
    if (!Automata_MRRaktar(aKod))
        throw Exception(L("A csomag nem automatikus raktárban van, ezért nem kitárolható!"));
}

bool Kulso_Azo_Archivalt(const QString& aAzo) { return aAzo.startsWith(L("ARCH"), Qt::CaseInsensitive); }
bool Kulso_Azo_Duplikalt(const QString& aAzo) { return aAzo.startsWith(L("DUP"), Qt::CaseInsensitive); }

// A name made only of spaces counts as empty and gives "csomag".
QString Csomag_Nev_Alapertelmezes(const QString& aNev)
{
    const QString n = aNev.trimmed();
    return n.isEmpty() ? L("csomag") : n;
}

// With aNagyBetuvel the first letter is raised and all the rest lowered: "Tekercs" becomes "A(z)
// tekercs". Without it the name keeps its case: "a(z) Tekercs".
QString Csomag_Nev_Nevelovel(const QString& aNev, bool aNagyBetuvel)
{
    const QString s = L("a(z) ") + Csomag_Nev_Alapertelmezes(aNev);
    if (!aNagyBetuvel)
        return s;
    return s.left(1).toUpper() + s.mid(1).toLower();
}

// Reads the article through the shared record; an unknown article gives the default name instead
// of an exception.
QString Cikk_Csomag_Neve(int aCikk_Kod)
{
    TTervixCCSIRekord r;
    CCSI_Rekord_Kitoltese(aCikk_Kod, false, true, r);
    return Csomag_Nev_Alapertelmezes(r.Csomag_Nev);
}

bool Automatikus_Csomagkezeles_Tipus(int aTipus) { return aTipus == Csomag_Tipus_Nem_Sarzs; }

// An unknown type gives an empty text, not an error.
QString Csomag_Tipus_Lista_Nev(int aTipus)
{
    if (aTipus == Csomag_Tipus_Nem_Sarzs)
        return L("nem sarzs (nincs alábontás)");
    if (aTipus == Csomag_Tipus_Sarzs)
        return L("sarzs (alábontott)");
    return QString();
}

// The list wording, which is also used in the SQL lists; daAllapotNev gives the display wording
// instead. An unknown state gives an empty text.
QString Csomag_Allapot_Lista_Nev(int aAllapot)
{
    const TAllapotNev* a = AllapotNev(aAllapot);
    return a ? L(a->Lista) : QString();
}

// Rebuilds the dataset as a lookup list of the package types, discarding its earlier structure and
// rows. It has to be closed and writable before the definitions change, and the primary index must
// be defined before CreateDataSet for SetIndexName to find it.
void Csomag_Tipusok_Feltoltese(TClientDataSet* aDataSet)
{
    aDataSet->Close();
    aDataSet->SetReadOnly(false);
    aDataSet->FieldDefs().Clear();
    aDataSet->IndexDefs().Clear();
    aDataSet->FieldDefs().Add(L("kod"), ftInteger);
    aDataSet->FieldDefs().Add(L("nev"), ftString, 50);
    aDataSet->IndexDefs().Add(L("pri"), L("kod"), ixPrimary);
    aDataSet->CreateDataSet();
    aDataSet->SetIndexName(L("pri"));
    for (int tipus : {Csomag_Tipus_Nem_Sarzs, Csomag_Tipus_Sarzs}) {
        aDataSet->Append();
        aDataSet->FieldByName(L("kod"))->SetAsInteger(tipus);
        aDataSet->FieldByName(L("nev"))->SetAsString(Csomag_Tipus_Lista_Nev(tipus));
        aDataSet->Post();
    }
    aDataSet->First();
    // Locked only after the last row is posted, so users of the list cannot alter it.
    aDataSet->SetReadOnly(true);
}

// A bracketed subselect to be placed in a from clause in place of a table; the query using it has
// to add its own alias.
QString Csomag_Allapotok_Tabla_SQL()
{
    return L("(select v.kod, cast(v.nev as varchar(50)) as nev from (values ") + AllapotSorok()
           + L(") v (kod, nev))");
}

// Returns the temporary state table, creating it when needed. The remembered name alone is not
// enough: a temporary table disappears with its session or when its creation is rolled back, hence
// the existence check.
QString Csomag_Allapotok_Temp_Tabla()
{
    if (!g_allapotTabla.isEmpty() && TervixQuery::TableExists(g_allapotTabla))
        return g_allapotTabla;
    QString nev;
    TervixQuery::UniqueTempTableName(nev);
    TervixQuery::ExecSQLText(L("create temporary table ") + nev + L("(kod integer not null primary key, nev varchar(50))"));
    // State codes must be unique and names fit 50 characters, or this insert fails on the primary
    // key or the column length.
    TervixQuery::ExecSQLText(L("insert into ") + nev + L("(kod, nev) values") + AllapotSorok());
    // Remembered only after both statements succeeded, so a half-made table is not offered to
    // later calls.
    g_allapotTabla = nev;
    return nev;
}

// Destroys the shared records, so pointers obtained from the two opening functions must not be
// used afterwards. The temporary table is only forgotten, not dropped; the next request creates a
// new one.
void Megosztott_Rekordok_Felszabaditasa()
{
    g_csomag.reset();
    g_cikk.reset();
    g_allapotTabla.clear();
}

}  // namespace TervixCikkData
