/*
 * Carries out the maintenance actions on a single article. Functions that take a dataset work on
 * its current row and mostly leave the change in the edit buffer for the caller to post; the
 * package type and linked article functions post it themselves. Functions that take an article
 * code mostly work on the database directly through the global connection. Questions and checks
 * come before the write, and false or 0 generally tells the caller that nothing was changed.
 */
#include "stock/items/register/cikkkarbantartas.h"
#include "ui/kontirtorzs.h"

#include "costing/editor/meret.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kereskedoiszolgaltatas.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "partners/partner.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "stock/documents/bizonylat.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/items/packages/papyrus_cikk_kapcsolat.h"
#include "stock/items/packages/tolvenk_festek_leltar.h"
#include "stock/items/packages/ujkapcsoltcikk.h"
#include "stock/items/packages/vtszvalaszto.h"
#include "stock/items/valuation/dodezertektipusok.h"
#include "stock/items/valuation/halmozo.h"
#include "ui/frmgetvalue.h"

#include <memory>
#include "hooks/interfaceshooks.h"
#include "hooks/purchasinghooks.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

TPgConnection* Conn() { return GlobalPgConnection.data(); }

QString IgenNem(bool b) { return b ? L("igen") : L("nem"); }

// Enters edit state only when the row is not already being edited or inserted, so a setter can add
// its value to a card the user is already changing.
void Szerkesztes(TDataSet* d)
{
    if (d->State() != dsEdit && d->State() != dsInsert)
        d->Edit();
}

// TCikkekBeallitas::Aktualis() reads the same three numbers to set up the window, so a change here
// has to be made there too. MinimumJog covers both the minimum stock and the vtsz; SzovegJog
// covers both texts of the card.
constexpr int EgysegKorrekcioJog = -468;
constexpr int MinimumJog = -444;
constexpr int SzovegJog = -445;

}  // namespace

namespace CikkKarbantartas {

// Kod goes in as the current code and comes back as the chosen one; the result tells whether there
// was a choice. KtghelyValasztas tests the hook before using it.
std::function<bool(const QString& Tabla, const QString& Felirat, QString& Kod)> KodValasztasFabolProc;

// Copies the article's csk_kod to all its packages, provided no package carries a different code.
// With "A1" on the article, packages holding "" and "A1" are all set to "A1"; if one of them holds
// "B2", the user gets an error listing B2 and nothing is written. An article without a code
// returns false without a message.
bool CskKodMindenCsomagra(int CikkKod)
{
    QVariant v;
    TervixQuery::GetSQLValue(L("select csk_kod from cikk where kod=:kod"), {L("kod")}, {CikkKod}, QString(), v);
    const QString csk = v.toString();
    if (csk.isEmpty())
        return false;
    TervixNaplo::Naploz(L("Csoportos módosítás kezdete. Cikk / CSK kód: ") + QString::number(CikkKod) + L(" / \"") +
                        csk + L("\""));
    TervixNaplo::Naploz(L("Meglévő kódok lekérése."));
    QStringList kodok;
    std::unique_ptr<TTervixQuery> q(
        CreateTervixQuery(nullptr, L("select distinct csk_kod from cikk_csomag where cikk_kod=:kod order by 1")));
    q->ParamByName(L("kod"))->SetAsInteger(CikkKod);
    for (q->Open(); !q->Eof(); q->Next())
        kodok << q->Fields()[0]->AsString();
    TervixNaplo::Naploz(L("Kódok: ") + kodok.join(L(",")));
    TervixNaplo::Naploz(L("Az üres és az aktuális törlése."));
    // A null QString equals an empty one in Qt, so this drops blank codes of either kind. After
    // the article's own code is removed as well, whatever remains is a conflict.
    kodok.removeAll(QString());
    kodok.removeAll(csk);
    TervixNaplo::Naploz(L("Kódok: ") + kodok.join(L(",")));
    if (!kodok.isEmpty()) {
        TervixErrorMessage(L("A CSK kód felülírása nem lehetséges, mert további, eltérő kódok szerepelnek a listában:\r") +
                           kodok.join(L(",")));
        return false;
    }
    TervixNaplo::Naploz(L("Módosítás."));
    Conn()->ExecSQL(L("update cikk_csomag set csk_kod=$1 where cikk_kod=$2"), {csk, CikkKod});
    TervixShowMessage(L("A Csk. kód sikeresen módosításra került a cikk minden csomagján!"));
    TervixNaplo::Naploz(L(" - kész."));
    return true;
}

namespace {

// What one read of the article row found. The same structure serves the read before the question
// and the locked read before the write.
struct TAllapot {
    QString Cikkszam;
    double Raktar = 0;
    bool Aktiv = true;
};

// With Zarolva the select ends in "for update", which keeps the row locked until the transaction
// ends, so that form belongs inside an open transaction.
TAllapot AllapotOlvasas(int CikkKod, bool Zarolva)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select kod, cikkszam, raktar, aktiv from cikk where kod=:kod") + (Zarolva ? L(" for update") : QString())));
    q->ParamByName(L("kod"))->SetAsInteger(CikkKod);
    q->Open();
    if (q->IsEmpty())
        TervixCommonTools::RekordNemTalalhatoHiba(L("cikk"), L("kod"), CikkKod);
    return TAllapot{q->FieldByName(L("cikkszam"))->AsString(), q->FieldByName(L("raktar"))->AsFloat(),
                    q->FieldByName(L("aktiv"))->AsBoolean()};
}

// An active article with stock may not be made inactive.
bool Keszleten(const TAllapot& a)
{
    // Stock blocks only the way from active to inactive. An inactive article with stock passes,
    // since its next state is active, and so does an active one whose stock is zero or negative.
    if (a.Aktiv && a.Raktar > 0) {
        TervixErrorMessage(L("A cikk csak akkor állítható inaktívra, ha nincs készleten (jelenleg: ") +
                           FormatFloat(L(",##0.00##"), a.Raktar) + L(")!"));
        return true;
    }
    return false;
}

}  // namespace

// Works in two steps: an unlocked read to word the question, then CikkAllapotMentes for the write.
// No lock is held while the user thinks, which is why the second step has to check everything
// again.
bool CikkAllapotModositas(int CikkKod)
{
    const TAllapot elotte = AllapotOlvasas(CikkKod, false);
    if (Keszleten(elotte))
        return false;
    if (!TervixQuestion(L("Valóban módosítani kívánja a cikk állapotát erre: ") +
                            (elotte.Aktiv ? L("inaktív") : L("aktív")) + L("?") + L("\r\n\r\n") +
                            L("Vigyázat, ez a könyvelést és egyes kimutatásokat is fogja érinteni!"),
                        1))
        return false;
    // Hands over the state the user was asked about, so that the save can tell whether it still
    // holds.
    if (!CikkAllapotMentes(CikkKod, elotte.Aktiv))
        return false;
    TervixShowMessage(L("Sikeres módosítás. Frissítem a nézetet!"));
    return true;
}

// Aktiv is the state the caller last saw, not the one it wants; the new state is the opposite of
// what the locked row holds. Called with true while the row already says false, it reports the
// change and returns false, so two users toggling at once do not undo each other. Database errors
// are logged and passed on to the caller.
bool CikkAllapotMentes(int CikkKod, bool Aktiv)
{
    TervixNaplo::Naploz(L("Tr. indítása."));
    TPgTransaction tr(Conn());
    try {
        // Read again under the row lock: another user may have changed it
        // while the question was open.
        const TAllapot most = AllapotOlvasas(CikkKod, true);
        if (Keszleten(most))
            return false;
        if (most.Aktiv != Aktiv) {
            TervixErrorMessage(L("A cikk állapot időközben már megváltozott!"));
            return false;
        }
        const bool uj = !most.Aktiv;
        TervixNaplo::Naploz(L("Állapot mód erre: ") + IgenNem(uj));
        Conn()->ExecSQL(L("update cikk set aktiv=$1 where kod=$2"), {uj, CikkKod});
        TervixNaplo::Naploz(L("Naplózás."));
        // The log item is written in the state's own transaction: the general
        // log routine drops its own errors, and the state must not change
        // without its item.
        Conn()->ExecSQL(L("insert into altalanos_db_naplo (user_kod, kategoria, azonosito, naplo, egyeb_info)"
                          " values ($1, 'CIKK_ALLAPOT_MOD', $2, $3, $4)"),
                        {TervixCommonTools::AktUserKod, QString::number(CikkKod),
                         L("CIKK ÁLLAPOT MÓDOSÍTÁS\r\nKód: ") + QString::number(CikkKod) + L("\r\n") + L("Cikkszám: ") +
                             most.Cikkszam + L("\r\n") + L("Miről: ") + IgenNem(most.Aktiv) + L("\r\n") +
                             L("Aktív: ") + IgenNem(uj),
                         most.Cikkszam});
        TervixNaplo::Naploz(L("Tr. mentés."));
        tr.Commit();
        TervixNaplo::Naploz(L("Kész."));
        return true;
    } catch (const Exception& e) {
        TervixNaplo::NaplozHiba(e.Message());
        // The rollback has its own handler, so a failure in it is only logged. The throw below
        // then still passes on the first exception, the one that tells what went wrong.
        try {
            tr.Rollback();
        } catch (const Exception& e2) {
            TervixNaplo::Naploz(L("Tr vissza: ") + e2.Message());
        }
        throw;
    }
}

// Sets the flag in the edit buffer only; the caller has to post the row. It needs a current
// article, as emptiness is not tested here.
bool CikkTiltas(TDataSet* Cikk, bool Tiltas)
{
    if (!TervixQuestion(L("Az adott funkcióval ") + (Tiltas ? L("letiltja") : L("engedélyezi")) +
                        L(" az adott cikk bizonylatolását. Valóban ezt akarja?")))
        return false;
    Szerkesztes(Cikk);
    Cikk->FieldByName(L("tiltott"))->SetAsBoolean(Tiltas);
    return true;
}

// Type 50 means handling without lots; any other value of UjTipus is taken as a switch to 100. The
// result tells only whether the type was posted, while a recount is reported through
// Ujraleltarozva, which may be null. With 100, refusing the switch but accepting the recount
// returns false and puts the recount's result in *Ujraleltarozva.
bool CsomagTipusValtas(TDataSet* Cikk, int UjTipus, bool* Ujraleltarozva)
{
    if (Ujraleltarozva)
        *Ujraleltarozva = false;
    if (Cikk->IsEmpty())
        return false;
    const int kod = Cikk->FieldByName(L("kod"))->AsInteger();
    const QString figyelem = L("\r\n\r\nEz a művelet a cikk beviteli módját rendkívüli mértékben befolyásolja!");
    bool mentve = false;
    if (UjTipus == 50) {
        if (!TervixQuestion(L("Valóban átállítja a cikket nem sarzsosra?") + figyelem))
            return false;
        const int tipus = Cikk->FieldByName(L("cikk_csomag_tipus"))->AsInteger();
        // The quantity is looked up only when the current type is 50 or 100; an article of another
        // type is switched without this check.
        if (tipus == 50 || tipus == 100) {
            TTervixCCSIRekord r;
            TervixCikkData::CCSI_Rekord_Kitoltese(kod, true, true, r);
            if (r.Mennyiseg > 0) {
                TervixErrorMessage(L("A cikk mennyisége nem nulla, ezért típusa nem módosítható!"));
                return false;
            }
        }
        Szerkesztes(Cikk);
        Cikk->FieldByName(L("cikk_csomag_tipus"))->SetAsInteger(50);
        Cikk->Post();
        return true;
    }
    if (TervixQuestion(L("Valóban átállítja a cikket sarzsosra?") + figyelem)) {
        Szerkesztes(Cikk);
        Cikk->FieldByName(L("cikk_csomag_tipus"))->SetAsInteger(100);
        Cikk->Post();
        mentve = true;
    }
    // Asked whether or not the switch above was accepted, so the recount can also be run on its
    // own. If the switch was accepted, the row has already been posted by now.
    if (TervixQuestion(L("Akarja újraleltározni?\r\n\r\nMegjegyzés: ez a funkció lehetővé teszi, hogy a régi, meglévő "
                         "csomagokat egy lépésben kivezessük, és a megadott csomagokkal újra bevételezzük."))) {
        const bool v = Tolvenk_Festek_Leltar::GyorsLeltar(kod);
        if (Ujraleltarozva)
            *Ujraleltarozva = v;
    }
    return mentve;
}

// Decides whether the units may be changed and changes nothing itself. An article with no document
// line and no cikk_egyseg row gets a silent yes. Otherwise the user sees the refusal first, and
// only a holder of right -468 who then confirms the correction gets true.
bool MennyisegiEgysegekModositasa(int CikkKod)
{
    const bool hasznalt =
        TervixQuery::SQLHasRows(L("select 1 from bizal where cikk=:kod"), {L("kod")}, {CikkKod}) ||
        TervixQuery::SQLHasRows(L("select 1 from cikk_egyseg where cikk_kod=:kod"), {L("kod")}, {CikkKod});
    if (!hasznalt)
        return true;
    TervixErrorMessage(L("Az adott cikk már szerepel egy bizonylaton, így a mennyiségi egységei a továbbiakban nem "
                         "módosíthatóak!"));
    // The order matters: a user without the right is never shown the question that says they have
    // it.
    return TervixJogok::VanJogosultsag(EgysegKorrekcioJog) &&
           TervixQuestion(L("Ön rendelkezik azon joggal, hogy ennek ellenére korrigálja a mennyiségi egységet."
                            "Javítja a cikk mennyiségi egységét az Ön által megadottra?"));
}

// Tetel is 0 for the minimum stock, 1 for the vtsz, 2 for the warning text and 3 for the memo; any
// other number returns false. Each case tests the right itself, so a direct call is held to the
// same rules as one through EgyebModositasValasztas. Edit state is entered only after the dialog
// is accepted, so cancelling leaves the row as it was, and the caller posts an accepted value.
bool EgyebModositas(TDataSet* Cikk, int Tetel)
{
    switch (Tetel) {
    case 0: {
        if (!TervixJogok::VanJogosultsag(MinimumJog))
            return false;
        double v = Cikk->FieldByName(L("minimum"))->AsFloat();
        if (!frmGetValue::GetFloatValue(L("Minimum készlet"), L("Új érték"), v, true))
            return false;
        Szerkesztes(Cikk);
        Cikk->FieldByName(L("minimum"))->SetAsFloat(v);
        return true;
    }
    case 1: {
        if (!TervixJogok::VanJogosultsag(MinimumJog))
            return false;
        QString v = Cikk->FieldByName(L("vtsz"))->AsString();
        if (!VTSZValaszto::VTSZValasztas(v))
            return false;
        Szerkesztes(Cikk);
        Cikk->FieldByName(L("vtsz"))->SetAsString(v);
        return true;
    }
    case 2: {
        if (!TervixJogok::VanJogosultsag(SzovegJog))
            return false;
        // Captions and columns do not match by name: megjegyzes holds the text shown as
        // "Figyelmeztetés", while the text captioned "Megjegyzés" is in the column memo, handled
        // by the next case.
        TField* f = Cikk->FieldByName(L("megjegyzes"));
        QString v = f->AsString();
        if (!frmGetValue::GetStringValue(L("Figyelmeztetés"), L("Új érték"), v, f->Size() > 0 ? f->Size() : 0, false,
                                         true))
            return false;
        Szerkesztes(Cikk);
        f->SetAsString(v);
        return true;
    }
    case 3: {
        if (!TervixJogok::VanJogosultsag(SzovegJog))
            return false;
        QString v = Cikk->FieldByName(L("memo"))->AsString();
        if (!frmGetValue::GetMemoValue(L("Megjegyzés"), L("Új érték"), v, true))
            return false;
        Szerkesztes(Cikk);
        Cikk->FieldByName(L("memo"))->SetAsString(v);
        return true;
    }
    default:
        return false;
    }
}

// Offers only the items the user has a right to. The two lists grow together, so the position
// chosen in nevek finds its item number in tetelek: with only right -445 the first entry is
// position 0, and tetelek[0] gives item 2, the warning text.
bool EgyebModositasValasztas(TDataSet* Cikk)
{
    QStringList nevek;
    QList<int> tetelek;
    if (TervixJogok::VanJogosultsag(MinimumJog)) {
        nevek << L("Minimum készlet állítása"), tetelek << 0;
        nevek << L("VTSZ módosítása"), tetelek << 1;
    }
    if (TervixJogok::VanJogosultsag(SzovegJog)) {
        nevek << L("Figyelmeztetés szöveg módosítása"), tetelek << 2;
        nevek << L("Megjegyzés szöveg módosítása"), tetelek << 3;
    }
    int i = -1;
    // Without any right the list is empty and the dialog is not opened. The range test has to come
    // before tetelek is indexed.
    if (nevek.isEmpty() || !frmGetValue::GetComboItemIndex(L("Egyéb módosítás"), QString(), i, nevek, true) || i < 0 ||
        i >= tetelek.size())
        return false;
    return EgyebModositas(Cikk, tetelek[i]);
}

bool ErtekTipusModositas(TDataSet* Cikk)
{
    TField* f = Cikk->FieldByName(L("dodez_ertek_tipus"));
    // The extra question comes only when a type other than 0 is already stored and there has been
    // a closing. Filling in the type for the first time needs no confirmation.
    if (!f->IsNull() && f->AsInteger() != 0 && Halmozo::VirelLezarasOpcioDatum() > 0 &&
        !TervixQuestion(L("A típus már ki van töltve és volt lezárás. Biztos, hogy módosítja a típust?")))
        return false;
    // Declared before ds, which points to it, so that ds is destroyed first.
    TClientDataSet tipusok;
    DodezErtekTipusok::DodezErtekTipusokTabla(&tipusok);
    TDataSource ds;
    ds.SetDataSet(&tipusok);
    QVariant v = f->AsVariant();
    // The two lookup columns are taken by position, so the column order of the type table matters
    // here. A null choice counts as cancelling.
    if (!frmGetValue::GetLookupValue(L("Cikk Dodez értéktípus módosítása"), L("Új típus"), v, &ds,
                                     tipusok.Fields()[0]->FieldName(), tipusok.Fields()[1]->FieldName(), QString()) ||
        v.isNull())
        return false;
    Szerkesztes(Cikk);
    f->SetAsInteger(v.toInt());
    return true;
}

// Works out the weight of one sheet in kilograms, reading x and y as millimetres and suly as grams
// per square metre. A 700 x 1000 sheet of 80 gives 0.7 * 1 * 0.08 = 0.056. The factor and its unit
// are set together, since the number holds only for kg.
bool SulyValtas(TDataSet* Cikk)
{
    const double x = Cikk->FieldByName(L("x"))->AsFloat(), y = Cikk->FieldByName(L("y"))->AsFloat(),
                 suly = Cikk->FieldByName(L("suly"))->AsFloat();
    // Written as a negated condition so that NaN is refused together with zero and negative
    // values.
    if (!(x > 0 && y > 0 && suly > 0))
        return false;
    Szerkesztes(Cikk);
    Cikk->FieldByName(L("valto"))->SetAsFloat(x / 1000 * (y / 1000) * (suly / 1000));
    Cikk->FieldByName(L("me2"))->SetAsString(L("kg"));
    return true;
}

// True lets the user leave the field. Only a negative whole number raises the question: "-5" asks,
// while "0", an empty text or "abc" passes at once.
bool CsomagolasKilepes(const QString& Szoveg)
{
    bool ok = false;
    const int n = Szoveg.trimmed().toInt(&ok);
    if (!ok || n >= 0)
        return true;
    return TervixQuestion(L("Túl kicsi csomagszám! Biztos ezt használja?"));
}

// Unlike the package count above, zero raises the question here too. Text that cannot be read as a
// number passes without one.
bool ValtoKilepes(const QString& Szoveg)
{
    double v = 0;
    if (!TryStrToFloat(Szoveg.trimmed(), v) || v > 0)
        return true;
    return TervixQuestion(L("Túl kicsi váltó! Biztos ezt használja?"));
}

// The picker starts from 0 and 0, not from the article's present size. Both sides are written
// together after a choice, and the caller posts them.
bool MeretValasztas(TDataSet* Cikk)
{
    if (!Cikk->Active() || Cikk->IsEmpty())
        return false;
    double x = 0, y = 0;
    if (!Meret::MeretValasztas(x, y))
        return false;
    Szerkesztes(Cikk);
    Cikk->FieldByName(L("x"))->SetAsFloat(x);
    Cikk->FieldByName(L("y"))->SetAsFloat(y);
    return true;
}

namespace {

// The common path of the code pickers. The picker works on a copy of the field, and only its true
// result puts the row into edit state and writes the copy back, so cancelling leaves no trace on
// the row.
bool KodBeiras(TDataSet* Cikk, const char* Mezo, const std::function<bool(QString&)>& Valaszto)
{
    if (!Valaszto || !Cikk->Active() || Cikk->IsEmpty())
        return false;
    QString kod = Cikk->FieldByName(L(Mezo))->AsString();
    if (!Valaszto(kod))
        return false;
    Szerkesztes(Cikk);
    Cikk->FieldByName(L(Mezo))->SetAsString(kod);
    return true;
}

}  // namespace

bool KontirValasztas(TDataSet* Cikk)
{
    return KodBeiras(Cikk, "kontir", [](QString& k) {
        // The picker gets an empty string of its own instead of the present code, and an empty
        // result counts as no choice, so k changes only when a real code was picked.
        QString uj;
        if (!ujKontir::KontirValasztas(uj) || uj.isEmpty())
            return false;
        k = uj;
        return true;
    });
}

bool KtghelyValasztas(TDataSet* Cikk)
{
    // Has to be tested here: KodBeiras sees only the lambda, which is never empty, so an
    // unassigned hook would throw when the lambda calls it.
    if (!KodValasztasFabolProc)
        return false;
    return KodBeiras(Cikk, "ktghely",
                     [](QString& k) { return KodValasztasFabolProc(L("ktghely"), L("Költséghelyek"), k); });
}

// Sets the field to null, not to an empty text. The caller posts the row.
bool VtszTorles(TDataSet* Cikk)
{
    if (!Cikk->Active() || Cikk->IsEmpty())
        return false;
    Szerkesztes(Cikk);
    Cikk->FieldByName(L("vtsz"))->Clear();
    return true;
}

// Finds the internal movement types with the lowest kod, one that raises stock (keszletmod 1) and
// one that lowers it (-1). A direction without such a type gets -1.
TBelsoMozgasok BelsoMozgasok()
{
    const auto elso = [](int Mod) {
        // The inner select is wrapped as a scalar subquery, so the query returns one row even
        // without a match; its null then becomes -1.
        const QVariant v = Conn()->QueryValue(
            L("select (select kod from mozgas where belso and keszletmod = $1 order by kod limit 1)"), {Mod});
        return v.isNull() ? -1 : v.toInt();
    };
    return TBelsoMozgasok{elso(1), elso(-1)};
}

bool BelsoCikkMozgas(int MozgasKod, int CikkKod)
{
    // Also catches the -1 that BelsoMozgasok gives for a missing movement type.
    if (MozgasKod <= 0 || CikkKod <= 0)
        return false;
    return Bizonylat::Uj_Bizonylat_Rogzitese(MozgasKod, 0, false, CikkKod, 0);
}

// Adds a partner's own number for the article and returns the partner's code, or 0 when the user
// cancelled or the pair already exists.
int UjIdegenCikkszam(int CikkKod, QWidget* Owner)
{
    // Keeps the last chosen partner while the program runs, whichever article it was chosen for,
    // and offers it as the starting point next time.
    static int utolso = 0;
    int partner = utolso;
    if (!Partner::PartnerValasztoMegnyitas(partner, Owner) || partner <= 0)
        return 0;
    // Stored before the duplicate check, so the choice is remembered even when no row is added.
    utolso = partner;
    if (TervixQuery::SQLHasRows(L("select 1 from idegencikk where cikk=:cikk and partner=:partner"),
                                {L("cikk"), L("partner")}, {CikkKod, partner})) {
        TervixShowMessage(L("A szállítónak már van cikkszáma."));
        return 0;
    }
    QVariant nev;
    TervixQuery::GetSQLValue(L("select company from partner where code=:p"), {L("p")}, {partner}, QString(), nev);
    QString cikkszam;
    if (!frmGetValue::GetStringValue(L("Cikkszám"), nev.toString(), cikkszam, 50))
        return 0;
    Conn()->ExecSQL(L("insert into idegencikk (cikkszam, cikk, partner) values ($1, $2, $3)"),
                    {cikkszam, CikkKod, partner});
    return partner;
}

// Article and partner together identify the row. False means either that the user refused or that
// there was no such row to delete.
bool IdegenCikkszamTorles(int CikkKod, int Partner)
{
    if (!TervixQuestion(L("Valóban törli a kijelölt sort?")))
        return false;
    return Conn()->ExecSQL(L("delete from idegencikk where cikk=$1 and partner=$2"), {CikkKod, Partner}) > 0;
}

bool IdegenCikkszamModositas(int CikkKod, int Partner)
{
    if (CikkKod <= 0 || Partner <= 0 || !PurchasingHooks.IdegenCikkszamSzerkesztesProc)
        return false;
    return PurchasingHooks.IdegenCikkszamSzerkesztesProc(CikkKod, Partner);
}

// toInt() gives 0 for text that is not a number, so an option that is missing or malformed both
// end as 0.
int PapirKereskedoPartnerKod()
{
    return GlobalOpcioTabla()->ReadText(L("Papyrus.PartnerKod"), L("0")).trimmed().toInt();
}

bool KereskedoiCikkszam(TDataSet* Cikk, int PartnerKod)
{
    if (!Cikk->Active() || Cikk->IsEmpty())
        return false;
    return BeszerzesSzolgaltatas::KereskedoiCikkHozzarendeles(
        Cikk->FieldByName(L("kod"))->AsInteger(), PapirKereskedoVendor, PartnerKod,
        Cikk->FieldByName(L("suly"))->AsFloat(), Cikk->FieldByName(L("x"))->AsFloat(),
        Cikk->FieldByName(L("y"))->AsFloat());
}

void KereskedoiCikkInformacio(const QString& Cikkszam)
{
    if (PurchasingHooks.KereskedoiCikkInformacioProc)
        PurchasingHooks.KereskedoiCikkInformacioProc(Cikkszam, 500);
}

void KereskedoiCikkKapcsolatok() { Papyrus_Cikk_Kapcsolat::CikkKapcsolatok(PapirKereskedoVendor); }

namespace {

bool VanIdegenSor(int CikkKod, int Partner)
{
    return TervixQuery::SQLHasRows(L("select 1 from idegencikk where cikk=:cikk and partner=:partner"),
                                   {L("cikk"), L("partner")}, {CikkKod, Partner});
}

}  // namespace

// Links the article to a number from the Dodez picker and returns the partner's code, or 0 when no
// row was added. Opening the settings also ends in 0: the code just entered is not read again
// here, and the user has to start the action once more.
int DodezCikkszam(int CikkKod)
{
    if (CikkKod <= 0)
        return 0;
    // An unassigned hook is treated like a partner code that has not been set, and leads to the
    // same question.
    const int partner = InterfacesHooks.DodezPartnerKodProc ? InterfacesHooks.DodezPartnerKodProc() : 0;
    if (partner <= 0) {
        if (TervixQuestion(L("A Dodez partner kód nincs beállítva! Most beállítja?"))) {
            if (InterfacesHooks.DodezOpciokMegnyitasProc)
                InterfacesHooks.DodezOpciokMegnyitasProc();
            TervixShowMessage(L("Ha beállította a Dodez partner kódot, kattintson újra a Dodez cikk gombra!"));
        }
        return 0;
    }
    if (VanIdegenSor(CikkKod, partner)) {
        TervixShowMessage(L("A cikkhez már van idegen cikkszám!"));
        return 0;
    }
    QString cikkszam;
    // A missing picker and a cancelled one both end here without a message.
    if (!InterfacesHooks.DodezCikkszamValasztasProc || !InterfacesHooks.DodezCikkszamValasztasProc(cikkszam))
        return 0;
    // The picker may have taken a while: the row is looked for again and
    // the unique key stays the backstop.
    if (VanIdegenSor(CikkKod, partner)) {
        TervixShowMessage(L("A szállítónak már van cikkszáma."));
        return 0;
    }
    Conn()->ExecSQL(L("insert into idegencikk (cikkszam, cikk, partner) values ($1, $2, $3)"),
                    {cikkszam, CikkKod, partner});
    return partner;
}

int SapPartnerKod() { return GlobalOpcioTabla()->ReadInt(L("KORAVEX.KESZLET.SAP.PARTNER"), 0); }

// Follows the same checks as DodezCikkszam but inserts nothing itself. The hook receives the
// article code, and the number it returns in cikkszam is not used further here.
int SapCikkszam(int CikkKod)
{
    if (CikkKod <= 0)
        return 0;
    const int partner = SapPartnerKod();
    if (partner <= 0) {
        TervixErrorMessage(L("Az SAP partner kód nincs beállítva!"));
        return 0;
    }
    if (VanIdegenSor(CikkKod, partner)) {
        TervixShowMessage(L("A cikkhez már van idegen cikkszám!"));
        return 0;
    }
    QString cikkszam;
    if (!InterfacesHooks.SAPCikkszamHozzarendelesProc || !InterfacesHooks.SAPCikkszamHozzarendelesProc(CikkKod, cikkszam))
        return 0;
    return partner;
}

// Idegen chooses which of the two link columns is changed. Picking the article that is already
// linked returns false, so the row is not posted for nothing. A real change is posted at once.
bool KapcsoltCikkModositas(TDataSet* Cikk, bool Idegen)
{
    if (!Cikk->Active() || Cikk->IsEmpty())
        return false;
    TField* f = Cikk->FieldByName(Idegen ? L("kapcsoltidegen") : L("kapcsoltsajat"));
    // A null link goes to the picker as -1, the value KapcsoltCikkTorles stores for no link.
    int kod = f->IsNull() ? -1 : f->AsInteger();
    // "Saját cikk:" offers the other company's customer-owned articles,
    // "Idegen cikk:" the others.
    if (!ujKapcsoltCikk::KapcsoltCikkValasztas(kod, Cikk, !Idegen) || kod == f->AsInteger())
        return false;
    Szerkesztes(Cikk);
    f->SetAsInteger(kod);
    Cikk->Post();
    return true;
}

bool KapcsoltCikkTorles(TDataSet* Cikk, bool Idegen)
{
    if (!Cikk->Active() || Cikk->IsEmpty())
        return false;
    TField* f = Cikk->FieldByName(Idegen ? L("kapcsoltidegen") : L("kapcsoltsajat"));
    // Removing a link stores -1, not null. A field that already holds -1 is left alone, while a
    // null one goes on and is set to -1.
    if (!f->IsNull() && f->AsInteger() == -1)
        return false;
    Szerkesztes(Cikk);
    f->SetAsInteger(-1);
    Cikk->Post();
    return true;
}

// Works like UjIdegenCikkszam but on vridegencikk, and inserts only the article and partner pair.
// Its remembered partner is separate, so choosing a supplier there does not change what is offered
// here.
int UjVevoiCikk(int CikkKod, QWidget* Owner)
{
    static int utolso = 0;
    int partner = utolso;
    if (!Partner::PartnerValasztoMegnyitas(partner, Owner) || partner <= 0)
        return 0;
    utolso = partner;
    if (TervixQuery::SQLHasRows(L("select 1 from vridegencikk where vric_cikk=:cikk and vric_partner=:partner"),
                                {L("cikk"), L("partner")}, {CikkKod, partner})) {
        TervixShowMessage(L("A szállítónak már van cikkszáma."));
        return 0;
    }
    Conn()->ExecSQL(L("insert into vridegencikk (vric_cikk, vric_partner) values ($1, $2)"), {CikkKod, partner});
    return partner;
}

bool VevoiCikkTorles(int CikkKod, int Partner)
{
    if (!TervixQuestion(L("Valóban törli a kijelölt sort?")))
        return false;
    return Conn()->ExecSQL(L("delete from vridegencikk where vric_cikk=$1 and vric_partner=$2"), {CikkKod, Partner}) > 0;
}

// Returns the key of the new barcode row, or 0 when the user cancelled, entered nothing or the
// insert failed.
int UjVonalkod(int CikkKod)
{
    QString kod;
    if (!frmGetValue::GetStringValue(L("Új vonalkód"), L("Kód:"), kod, 50) || kod.isEmpty())
        return 0;
    try {
        // Declared inside the try block, so the transaction object is destroyed before the handler
        // logs the error and shows its message.
        TPgTransaction tr(Conn());
        const int uj = Conn()
                           ->QueryValue(L("insert into cikk_vonalkodok (cikvk_cikkkod, cikvk_vonalkod) values ($1, $2)"
                                          " returning cikvk_kod"),
                                        {CikkKod, kod})
                           .toInt();
        tr.Commit();
        return uj;
    } catch (const Exception& e) {
        // The user sees one fixed message, so the actual error text is found only in the log.
        TervixNaplo::NaplozHiba(e.Message());
        TervixErrorMessage(L("Létező kód, nem menthető!"));
        return 0;
    }
}

// Takes the row's key, as returned by UjVonalkod, not the barcode text. True means that a row was
// really deleted.
bool VonalkodTorles(int VonalkodKod)
{
    if (!TervixQuestion(L("Valóban törli a kijelölt sort?")))
        return false;
    return Conn()->ExecSQL(L("delete from cikk_vonalkodok where cikvk_kod=$1"), {VonalkodKod}) > 0;
}

}  // namespace CikkKarbantartas
