/*
 * Keeps the three-level category tree in kateg and deletes articles that bizal, rendal and terhel
 * do not use. A category has a position among its siblings and a prefix built from the positions
 * above it; article numbers start with that prefix, which is how a category finds its articles.
 * The functions check, ask and then save, and a new position is settled only inside the save,
 * under a lock. With average-price stock a main group also has rows in keszletszamla, created and
 * deleted in the same transaction as the group.
 */
#include "stock/items/register/cikkkategoriak.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/items/valuation/halmozo.h"
#include "ui/frmgetvalue.h"

#include <memory>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

TPgConnection* Conn() { return GlobalPgConnection.data(); }

int Egesz(const QString& SQL, const QVariantList& Ertekek)
{
    const QVariant v = Conn()->QueryValue(SQL, Ertekek);
    return v.isNull() ? 0 : v.toInt();
}

// The name of a category from the one-field editor; false when cancelled
// or left empty.
bool NevBekeres(QString& Nev)
{
    if (!frmGetValue::GetStringValue(L("Kategória"), L("Megnevezés"), Nev, 25))
        return false;
    Nev = Nev.trimmed();
    return !Nev.isEmpty();
}

// Main groups of one data kind have no common row to lock: a transaction
// lock per data kind keeps two workstations from taking one position.
void FocsoportZar(int AdatTipus)
{
    // The lock lasts until the surrounding transaction ends, so the TPgTransaction must be open
    // before this call; outside one the lock would be gone when the statement finished. Different
    // data kinds do not wait for each other.
    Conn()->ExecSQL(L("select pg_advisory_xact_lock(hashtext('kateg.focsoport'), $1)"), {AdatTipus});
}

}  // namespace

namespace CikkKategoriak {

// For data kind 1 a main group at position 3 gets K03, and its subcategory at position 7 gets
// K0307. Padding never shortens, so position 100 would break the two-digit width; the callers
// therefore stop at 99.
QString KategoriaElotag(const QString& SzuloElo, int AdatTipus, bool Focsoport, int Sorszam)
{
    const QString szam = QString::number(Sorszam).rightJustified(2, u'0');
    if (Focsoport)
        return (AdatTipus == 1 ? L("K") : QString()) + szam;
    return SzuloElo + szam;
}

int UjFokategoria(int AdatTipus, QWidget*)
{
    const QString maxSQL = L("select coalesce(max(sorszam), 0) from kateg where focsoport=0 and ktg_tipus=$1");
    // An early refusal before a name is typed. It holds no lock, so FokategoriaMentes checks
    // again. The highest position counts, not the number of groups: with 99 taken, a gap at 40 is
    // not filled.
    if (Egesz(maxSQL, {AdatTipus}) >= 99) {
        TervixShowMessage(L("Maximum 99 főcsoport lehet!"));
        return 0;
    }
    QString nev;
    if (!NevBekeres(nev))
        return 0;
    return FokategoriaMentes(AdatTipus, nev);
}

int FokategoriaMentes(int AdatTipus, const QString& Nev)
{
    const QString maxSQL = L("select coalesce(max(sorszam), 0) from kateg where focsoport=0 and ktg_tipus=$1");
    TPgTransaction tr(Conn());
    FocsoportZar(AdatTipus);
    // Read again under the lock: another workstation may have made one.
    const int sorszam = Egesz(maxSQL, {AdatTipus}) + 1;
    // With 98 as the highest position the new group gets 99; with 99 the result is 100 and nothing
    // is inserted. The rollback comes before the message, so the lock is not held while the user
    // reads it.
    if (sorszam > 99) {
        tr.Rollback();
        TervixShowMessage(L("Maximum 99 főcsoport lehet!"));
        return 0;
    }
    const int kod = Egesz(L("insert into kateg (nev, szint, focsoport, alcsoport, sorszam, ktg_tipus, elo)"
                            " values ($1, 1, 0, 1, $2, $3, $4) returning kod"),
                          {Nev, sorszam, AdatTipus, KategoriaElotag(QString(), AdatTipus, true, sorszam)});
    // One row for each movement, keyed by the group's position and not by its kod;
    // KategoriaTorlesMentes deletes by the same key.
    if (TervixCommonTools::IsAtlagarasKeszlet())
        Conn()->ExecSQL(L("INSERT INTO keszletszamla (csoport, mozgas, tartozik) SELECT $1::integer, mozgas.kod,"
                          " 'TARTOZIK' FROM mozgas"),
                        {sorszam});
    tr.Commit();
    return kod;
}

// The child goes one level below Szulo and takes over its data kind. A missing parent, or one on
// the third level, gives 0 without a message.
int UjAlkategoria(int Szulo, QWidget*)
{
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select kod, szint, elo, ktg_tipus from kateg where kod=:kod")));
    q->ParamByName(L("kod"))->SetAsInteger(Szulo);
    q->Open();
    if (q->IsEmpty())
        return 0;
    const int szint = q->FieldByName(L("szint"))->AsInteger();
    const int tipus = q->FieldByName(L("ktg_tipus"))->AsInteger();
    TervixNaplo::Naploz(L("Alkategória ellenőrzése: ") + QString::number(tipus) + L("/") + QString::number(Szulo));
    // The tree keeps three levels.
    if (szint < 1 || szint > 2)
        return 0;
    const QString maxSQL = L("select coalesce(max(sorszam), 0) from kateg where focsoport=$1");
    const int legnagyobb = Egesz(maxSQL, {Szulo});
    TervixNaplo::Naploz(L("Sorszám: ") + QString::number(legnagyobb));
    if (legnagyobb >= 99) {
        TervixShowMessage(L("Maximum 99 alcsoport lehet!"));
        return 0;
    }
    TervixNaplo::Naploz(L("Új alkategória létrehozása."));
    QString nev;
    if (!NevBekeres(nev))
        return 0;
    // Opened only after the name is entered, so no row lock waits for the user. The maximum has to
    // be read after the parent is locked; otherwise two workstations could both see 4 and both
    // take position 5.
    TPgTransaction tr(Conn());
    // The parent row is the lock of its children's positions.
    const QString elo =
        Conn()->QueryValue(L("select coalesce(elo, '') from kateg where kod=$1 for update"), {Szulo}).toString();
    const int sorszam = Egesz(maxSQL, {Szulo}) + 1;
    if (sorszam > 99) {
        tr.Rollback();
        TervixShowMessage(L("Maximum 99 alcsoport lehet!"));
        return 0;
    }
    const int kod = Egesz(L("insert into kateg (nev, szint, focsoport, alcsoport, sorszam, ktg_tipus, elo)"
                            " values ($1, $2, $3, 1, $4, $5, $6) returning kod"),
                          {nev, szint + 1, Szulo, sorszam, tipus, KategoriaElotag(elo, tipus, false, sorszam)});
    tr.Commit();
    TervixNaplo::Naploz(L(" - kész."));
    return kod;
}

// Changes the name alone: position and prefix stay, so article numbers keep matching the category.
// A database error is logged and returns false, the same as a cancelled editor.
bool KategoriaModositas(int Kod, QWidget*)
{
    try {
        QVariant regi;
        TervixQuery::GetSQLValue(L("select nev from kateg where kod=:kod"), {L("kod")}, {Kod}, QString(), regi);
        QString nev = regi.toString();
        if (!NevBekeres(nev))
            return false;
        return Conn()->ExecSQL(L("update kateg set nev=$1 where kod=$2"), {nev, Kod}) == 1;
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
        return false;
    }
}

// Subcategories are tested first, then articles, and the question comes only when neither is
// found. For prefix 0102 the article test covers the range 0102 to 01029999.
bool KategoriaTorles(int Kod, QWidget*)
{
    if (TervixQuery::SQLHasRows(L("select 1 from kateg where focsoport=:kod"), {L("kod")}, {Kod})) {
        TervixShowMessage(L("A kategóriának van alcsoportja, nem törölhető!"));
        return false;
    }
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select kod, szint, sorszam, elo from kateg where kod=:kod")));
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    q->Open();
    if (q->IsEmpty())
        return false;
    // The category's list: every article whose number begins with its prefix.
    const QString elo = q->FieldByName(L("elo"))->AsString();
    if (TervixQuery::SQLHasRows(L("select 1 from cikk where cikkszam between :ctol and :cig"), {L("ctol"), L("cig")},
                                {elo, elo + L("9999")})) {
        TervixShowMessage(L("A kategóriához tartoznak cikkek, nem törölhető!"));
        return false;
    }
    if (!TervixQuestion(L("Valóban törli a kategóriát?")))
        return false;
    KategoriaTorlesMentes(Kod);
    return true;
}

void KategoriaTorlesMentes(int Kod)
{
    TPgTransaction tr(Conn());
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select szint, sorszam from kateg where kod=:kod")));
    q->ParamByName(L("kod"))->SetAsInteger(Kod);
    q->Open();
    // Only a level 1 category has account rows. Their key is its position, so that must be read
    // before the kateg row is deleted.
    if (!q->IsEmpty() && TervixCommonTools::IsAtlagarasKeszlet() && q->FieldByName(L("szint"))->AsInteger() == 1) {
        // After an error PostgreSQL refuses further statements in the transaction. Going back to
        // the savepoint lets the category be deleted even when its account rows cannot be; those
        // rows then stay, and the error is only logged.
        TPgSavepoint sp(Conn());
        try {
            Conn()->ExecSQL(L("delete from keszletszamla where csoport=$1"), {q->FieldByName(L("sorszam"))->AsInteger()});
            sp.Commit();
        } catch (const Exception& e) {
            TervixNaplo::NaplozHiba(e.Message());
            sp.Rollback();
        }
    }
    Conn()->ExecSQL(L("delete from kateg where kod=$1"), {Kod});
    tr.Commit();
}

// A category without a prefix gives false with no message. The update stores no earlier value of
// the method, so both questions must be answered yes first.
bool FocsoportElszamolasiMod(int Kod, int Mod, QWidget*)
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select elo from kateg where kod=:kod"), {L("kod")}, {Kod}, QString(), v);
    if (v.isNull())
        return false;
    Halmozo::VirelHalmozasZarEllenorzes();
    QString kerdes = L("Valóban beállítja a teljes cikk főcsoportra az adott elszámolási módot?\r");
    if (Halmozo::VirelLezarasOpcioDatum() > 0)
        kerdes += L("Már van lezárt időszak!");
    // With no closed period the text still ends in the line break meant for the second sentence;
    // trimming removes it.
    if (!TervixQuestion(kerdes.trimmed()))
        return false;
    if (!TervixQuestion(L("Tényleg megváltoztatja minden cikk elszámolási módját az adott főcsoport alatt?")))
        return false;
    TPgTransaction tr(Conn());
    Conn()->ExecSQL(L("update cikk set dodez_ertek_tipus=$1 where substring(cikkszam from 1 for 2)=$2"),
                    {Mod, v.toString().left(2)});
    tr.Commit();
    TervixShowMessage(L("Az elszámolási mód a megjelölt összes cikkre beállításra került!"));
    return true;
}

// Stops at the first table that uses the article and shows its message. An error from the delete
// itself, such as a foreign key violation, is logged and returns false.
bool CikkTorles(int CikkKod, QWidget*)
{
    const struct {
        // Holds a whole query, not a table name. Its parameter must be called cikk, the name the
        // loop binds.
        const char* Tabla;
        const char* Uzenet;
    } hivatkozasok[] = {
        {"select 1 from bizal where cikk=:cikk", "Használt tétel, nem törölhető!"},
        {"select 1 from rendal where cikk=:cikk", "A cikkhez rendelés van, nem törölhető!"},
        {"select 1 from terhel where cikk=:cikk", "A cikkhez terhelés van, nem törölhető!"},
    };
    for (const auto& h : hivatkozasok)
        if (TervixQuery::SQLHasRows(L(h.Tabla), {L("cikk")}, {CikkKod})) {
            TervixShowMessage(L(h.Uzenet));
            return false;
        }
    if (!TervixQuestion(L("Valóban törli a cikket?")))
        return false;
    try {
        return Conn()->ExecSQL(L("delete from cikk where kod=$1"), {CikkKod}) == 1;
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
        return false;
    }
}

}  // namespace CikkKategoriak
