/*
 * Holds one stock voucher in memory, checks it and writes it to PostgreSQL. Uj_Bizonylat opens a
 * new header and empties the local line list, which a caller or
 * Kivalasztottak_Masolasa_a_TBizalba_2 fills; Bizonylat_Mentese then validates, locks the movement
 * and article rows, numbers the header and stores the lines with their effect on packages and
 * article stock. Header, movement and saved lines live in three queries, the lines being edited in
 * a client dataset, and the methods share the current row of each. The movement's keszletmod gives
 * the sign with which quantities change stock. The save order matters: locks, then number and
 * header, then lines.
 */
#include "stock/items/variant/virelbizonylatdm.h"

#include "framework/tervixrovid.h"
#include "platform/core/restoreguard.h"
#include "platform/db/disablecontrols.h"
#include "stock/items/valuation/halmozo.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"

#include <QDate>

#include <memory>
#include <set>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::Nyit;

using TervixRovid::R4;

using TervixRovid::Fd;

TPgConnection* Kapcsolat()
{
    // Direct SQL in this unit gets its connection here, so a missing connection ends in a readable
    // error instead of a null dereference.
    if (!GlobalPgConnection)
        throw Exception(L("Nincs adatbázis kapcsolat!"));
    return GlobalPgConnection.data();
}

QString Uzenet(const std::exception& E)
{
    // Framework exceptions carry their text as a QString and are read directly; any other
    // exception offers only what(), whose bytes are taken as UTF-8.
    if (auto* e = dynamic_cast<const Exception*>(&E))
        return e->Message();
    return QString::fromUtf8(E.what());
}

using TQ = std::unique_ptr<TTervixQuery>;

// The one row of table by kod; the framework's not-found error otherwise.
TQ Rekord(const char* Tabla, int Kod)
{
    // sql-from-code: the voucher table names of the callers
    TQ q = Nyit(QStringLiteral("select * from %1 where kod = :kod").arg(QString::fromLatin1(Tabla)), {QStringLiteral("kod")},
                {Kod});
    kxdstools::OpenAndCheckNotEmpty(q.get(), QString::fromLatin1(Tabla));
    return q;
}

// Keeps null as null, so an unset serial number is bound as SQL NULL and not as a number.
QVariant Ertek64(TField* F) { return F->IsNull() ? QVariant() : QVariant(F->AsLargeInt()); }

QVariant SzovegbolSzam64(TField* F)
{
    // Blank text counts as missing here too, unlike in Ertek64, which looks only at null.
    if (F->IsNull() || F->AsString().trimmed().isEmpty())
        return QVariant();
    return QVariant(F->AsLargeInt());
}

// The package codes as an integer array literal for a bound parameter;
// anything that is not a code is refused.
QString KodTomb(const QStringList& Kodok)
{
    QStringList l;
    for (const QString& k : Kodok) {
        bool ok = false;
        // The literal is rebuilt from parsed integers, so no caller text reaches it: " 12" and "7"
        // give {12,7}. An empty list gives {}, which matches no row.
        const int v = k.trimmed().toInt(&ok);
        if (!ok)
            throw Exception(L("Érvénytelen csomagkód: ") + k);
        l << QString::number(v);
    }
    return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

// Walks the local lines from the first with the view detached, and returns
// to the line that was current.
template <class F>
void MindenSoron(TDataSet* DS, F&& Lepes)
{
    // The bookmark must be taken before First() moves the cursor. If a step throws, the jump back
    // is skipped and the cursor stays on the line that failed.
    const TBookmark b = DS->GetBookmark();
    const TDisableControls tiltas(DS);
    for (DS->First(); !DS->Eof(); DS->Next())
        Lepes();
    // A step may have removed the line the walk started from, so the bookmark is tested before it
    // is used.
    if (DS->BookmarkValid(b))
        DS->GotoBookmark(b);
}

}  // namespace

// --- Life cycle -----------------------------------------------------------------------------

Tdm_VirelBizonylat::Tdm_VirelBizonylat(QObject* Owner) : TVirelBizonylatModul(Owner)
{
    // The impossible condition yields the columns of bizfo without rows, which is enough for
    // appending a header. Bizonylat_Betoltese later replaces this text with a lookup by key.
    Fq_BizFo = CreateTervixQuery(this, L("select * from bizfo where 0=1"), true, L("kod"), L("bizfo_kod_seq"));
    Fq_BizFo->SetDefaultValues(true);
    Fq_BizFo->SetUpdatingTable(L("bizfo"));
    Fq_BizAl = CreateTervixQuery(this, L("select * from bizal where kod = :kod"), true, L("id"), L("bizal_id_seq"));
    Fq_BizAl->SetUpdatingTable(L("bizal"));
    Fq_Mozgas = CreateTervixQuery(this, L("select * from mozgas where kod = :kod"), true, L("kod"));
    Fq_Mozgas->SetUpdatingTable(L("mozgas"));
    Fc_HelyiBizal = new TClientDataSet(this);
    // Lines added here get negative keys, as in every local list.
    Fc_HelyiBizal->OnNewRecord = [this](TDataSet* d) { Fd(d, "kod")->SetAsInteger(--FHelyiKod); };
    // Creates the fields once at construction, so the line list can be used before any voucher is
    // opened.
    Helyi_Tetelek_Letrehozasa();
}

Tdm_VirelBizonylat::~Tdm_VirelBizonylat()
{
    // An exception leaving a destructor would terminate the program, so a failure while discarding
    // the voucher is only logged.
    try {
        Eldobas();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(Uzenet(e));
    }
}

TDataSet* Tdm_VirelBizonylat::FejDS() const { return Fq_BizFo; }
TDataSet* Tdm_VirelBizonylat::TetelDS() const { return Fc_HelyiBizal; }

int Tdm_VirelBizonylat::Irany() const
{
    // Without a loaded movement the direction is 0, and since callers multiply quantities by it,
    // that means no stock change.
    if (!Fq_Mozgas->Active() || Fq_Mozgas->IsEmpty())
        return 0;
    return Fd(Fq_Mozgas, "keszletmod")->AsInteger();
}

void Tdm_VirelBizonylat::Helyi_Tetelek_Letrehozasa()
{
    TClientDataSet* c = Fc_HelyiBizal;
    // Once the structure exists only the rows are removed; the fields and the OnGetText handlers
    // attached below stay in place. The full build runs only on the first call or after the
    // dataset was closed.
    if (c->Active() && c->FieldCount() > 0) {
        c->EmptyDataSet();
        return;
    }
    c->Close();
    auto& d = c->FieldDefs();
    d.Clear();
    d.Add(L("kod"), ftInteger);
    d.Add(L("MENNYISEG"), ftFloat);
    d.Add(L("ERTEK"), ftFloat);
    d.Add(L("NEV"), ftWideString, 50);
    d.Add(L("CIKK"), ftInteger);
    d.Add(L("egyseg_kod"), ftInteger);
    // The same five fields exist three times: without prefix for the voucher line itself, with r_
    // for what remains in the source package, and with e_ for the package as it was when it was
    // copied.
    for (const char* elo : {"", "r_", "e_"}) {
        const QString e = QString::fromLatin1(elo);
        d.Add(e + L("lokacio_kod"), ftInteger);
        d.Add(e + L("lokacio_nev"), ftWideString, 250);
        d.Add(e + L("megjegyzes"), ftWideString, 50);
        d.Add(e + L("sorsz_tol"), ftLargeint);
        d.Add(e + L("sorsz_ig"), ftLargeint);
    }
    d.Add(L("r_mennyiseg"), ftFloat);
    d.Add(L("e_mennyiseg"), ftFloat);
    d.Add(L("e_eredeti_mennyiseg"), ftFloat);
    d.Add(L("e_modositva"), ftDateTime);
    d.Add(L("Cikkszam"), ftWideString, 30);
    d.Add(L("CikkSuly"), ftFloat);
    d.Add(L("CikkX"), ftInteger);
    d.Add(L("CikkY"), ftInteger);
    d.Add(L("CikkSzi"), ftWideString, 1);
    d.Add(L("rendeles"), ftInteger);
    c->CreateDataSet();
    // Serial numbers read with thousands grouping.
    for (const char* n : {"sorsz_tol", "sorsz_ig", "r_sorsz_tol", "r_sorsz_ig", "e_sorsz_tol", "e_sorsz_ig"})
        Fd(c, n)->OnGetText = [](TField* f, QString& t, bool Megjelenites) {
            // Grouping is applied only for display. The edit text stays plain digits, so that it
            // can be parsed back into the integer field.
            t = f->IsNull() ? QString() : (Megjelenites ? FormatFloat(L("#,##0"), double(f->AsLargeInt()))
                                                        : QString::number(f->AsLargeInt()));
        };
}

void Tdm_VirelBizonylat::Lekerdezesek_Lezarasa(bool Uritessel)
{
    for (TTervixQuery* q : {Fq_BizFo, Fq_BizAl, Fq_Mozgas}) {
        // Cancel and Close have separate handlers for each query, so one failure is logged and the
        // remaining queries are still closed. A pending edit is cancelled first so that closing
        // cannot carry it along.
        try {
            if (q->Active() && (q->State() == dsEdit || q->State() == dsInsert))
                q->Cancel();
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(Uzenet(e));
        }
        try {
            q->Close();
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(Uzenet(e));
        }
    }
    // Szamozas reloads the header in the middle of a save and passes false through
    // Bizonylat_Betoltese, because the local lines have not been written yet at that point.
    if (Uritessel) {
        try {
            if (Fc_HelyiBizal->Active() && (Fc_HelyiBizal->State() == dsEdit || Fc_HelyiBizal->State() == dsInsert))
                Fc_HelyiBizal->Cancel();
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(Uzenet(e));
        }
        Helyi_Tetelek_Letrehozasa();
    }
}

void Tdm_VirelBizonylat::Eldobas() { Lekerdezesek_Lezarasa(true); }

void Tdm_VirelBizonylat::Uj_Bizonylat(int MozgasKod, int aUserKod, bool aCsomagBontas_Kivezetes)
{
    // Whatever voucher was open before is dropped without saving, including its local lines.
    Lekerdezesek_Lezarasa(true);
    FCsomagBontas_Tortenik = false;
    Fq_BizAl->Close();
    Fq_BizAl->SetReadOnly(false);
    Fq_Mozgas->Close();
    Fq_Mozgas->SetReadOnly(false);
    // The movement is loaded before the header is appended, so an unknown MozgasKod raises an
    // error while no new header exists yet.
    Fq_Mozgas->ParamByName(L("kod"))->SetAsInteger(MozgasKod);
    Fq_Mozgas->Open();
    kxdstools::OpenAndCheckNotEmpty(Fq_Mozgas, L("mozgás"));
    Fq_BizFo->Close();
    Fq_BizFo->SetReadOnly(false);
    // Bizonylat_Betoltese may have left the lookup by key in this query, so the empty select has
    // to be restored before appending.
    Fq_BizFo->SetSQLText(L("select * from bizfo where 0=1"));
    Fq_BizFo->Open();
    // The header stays in insert state from here on; it reaches the database only when Szamozas
    // posts it.
    Fq_BizFo->Append();
    Fd(Fq_BizFo, "datum")->SetAsDateTime(Date());
    Fd(Fq_BizFo, "userkod")->SetAsInteger(aUserKod);
    Fd(Fq_BizFo, "storno")->SetAsBoolean(false);
    Fd(Fq_BizFo, "tipus_egyseg")->SetAsBoolean(true);
    Fd(Fq_BizFo, "mozgas")->SetAsInteger(Fd(Fq_Mozgas, "kod")->AsInteger());
    Helyi_Tetelek_Letrehozasa();
    // When set, this flag lifts the positive quantity check in Bizonylat_Mentesi_Eloellenorzes and
    // makes Egyseg_Rogzitese write the r_ values to the package.
    FCsomagBontas_Kivezetes = aCsomagBontas_Kivezetes;
}

void Tdm_VirelBizonylat::Bizonylat_Betoltese(int aFejKod, bool aIrhato, bool aZarjaAHelyit)
{
    // With false the local line list survives the reload; the three queries are closed in either
    // case.
    Lekerdezesek_Lezarasa(aZarjaAHelyit);
    Fq_BizFo->SetReadOnly(!aIrhato);
    Fq_BizFo->SetSQLText(L("select * from bizfo where kod = :kod"));
    Fq_BizFo->ParamByName(L("kod"))->SetAsInteger(aFejKod);
    Fq_BizFo->Open();
    // A missing header stops the load here, before its movement key is needed below. Lines get no
    // such check, so a voucher without lines still loads.
    kxdstools::OpenAndCheckNotEmpty(Fq_BizFo, L("bizonylat fej"));
    Fq_BizAl->SetReadOnly(!aIrhato);
    Fq_BizAl->ParamByName(L("kod"))->SetAsInteger(aFejKod);
    Fq_BizAl->Open();
    Fq_Mozgas->SetReadOnly(!aIrhato);
    // The movement key comes from the header just read, so the header has to be open first.
    Fq_Mozgas->ParamByName(L("kod"))->SetAsInteger(Fd(Fq_BizFo, "mozgas")->AsInteger());
    Fq_Mozgas->Open();
    kxdstools::OpenAndCheckNotEmpty(Fq_Mozgas, L("mozgás"));
}

void Tdm_VirelBizonylat::BizFo_Megjegyzes_Kitoltese_Ha_Kell()
{
    TField* m = Fd(Fq_BizFo, "megjegyzes");
    TField* t = Fd(Fq_BizFo, "taska");
    // A remark already typed in is never overwritten, and a null, zero or negative taska means
    // there is nothing to build one from.
    if (!(m->IsNull() || m->AsString().isEmpty()) || t->IsNull() || t->AsInteger() <= 0)
        return;
    TQ q = Nyit(L("select * from taska where szam = :szam"), {L("szam")}, {t->AsInteger()});
    if (q->IsEmpty())
        return;
    // The header may be merely browsed when this is called, and a field can be set only in edit or
    // insert state. Posting is left to the caller.
    if (Fq_BizFo->State() != dsEdit && Fq_BizFo->State() != dsInsert)
        Fq_BizFo->Edit();
    m->SetAsString(Fd(q.get(), "taskaszam")->AsString() + L(" - ") + Fd(q.get(), "cim")->AsString());
}

// --- Checks before saving -------------------------------------------------------------------

void Tdm_VirelBizonylat::Kulsos_Belsos_Cel_Ellenorzes()
{
    bool kulsos = false, belsos = false;
    MindenSoron(Fc_HelyiBizal, [&] {
        // The coalesce makes a line with an unknown or empty location count as internal, so it can
        // trigger the question only together with an external one.
        const QVariant k = Kapcsolat()->QueryValue(
            L("select coalesce((select r.kulsos from egyseg_lokacio el join raktar r on r.kod = el.raktar_kod"
              " where el.kod = $1), false)"),
            {Fd(Fc_HelyiBizal, "lokacio_kod")->AsVariant()});
        (k.toBool() ? kulsos : belsos) = true;
    });
    // The question is asked once, after all lines are seen. Refusing it raises the abort
    // exception, which leaves Bizonylat_Mentese unwrapped because this check runs before its inner
    // try block.
    if (kulsos && belsos
        && !frmTervixMsgDialog::TervixQuestion(
            L("Az adott bizonylaton külsős és belsős cél helykódok (raktárak) is szerepelnek!\r"
              "Valóban így kívánja rögzíteni a bizonylatot?")))
        Abort();
}

void Tdm_VirelBizonylat::Mozgas_Cikkcsoport_Szabalyok_Ellenorzese()
{
    // Collects the existing package codes met during the walk, so that the same package cannot be
    // booked twice on one voucher.
    std::set<int> latott;
    TDataSet* c = Fc_HelyiBizal;
    MindenSoron(c, [&] {
        TField* ek = Fd(c, "egyseg_kod");
        if (ek->IsNull())
            throw Exception(L("Érvénytelen, üres csomagkód a listában!"));
        const int kod = ek->AsInteger();
        // Only positive codes must be unique. A negative code marks a package that
        // Egyseg_Rogzitese has still to create, and several lines may carry one.
        if (kod > 0 && !latott.insert(kod).second)
            throw Exception(L("A csomagkód(") + QString::number(kod) + L(") ismétlődik a bizonylatban!"));
        TQ cikk = Rekord("cikk", Fd(c, "CIKK")->AsInteger());
        // The rule row is chosen by article group, taken from the first two characters of the
        // article number, and by the header's movement.
        TQ sz = Nyit(L("select * from cikkcsoport_mozgas_konyveles  where cikkcsoport = :cs  and mozgas_kod = :m "),
                     {L("cs"), L("m")},
                     {VirelBizonylatDM::Cikkcsoport(Fd(cikk.get(), "cikkszam")->AsString()),
                      Fd(Fq_BizFo, "mozgas")->AsInteger()});
        // This leaves only the lambda, so the walk goes on with the next line. A line without a
        // rule row therefore skips all the header and value demands below.
        if (sz->IsEmpty())
            return;
        const int mod = Fd(sz.get(), "dodez_mod")->AsInteger();
        // Modes 2 and 3 make the line value mandatory. Only an exact zero is refused here; a
        // negative value passes this test.
        if ((mod == 2 || mod == 3) && Fd(c, "ERTEK")->AsFloat() == 0)
            throw Exception(L("Az adott mozgásnál és cikkcsoportnál kötelező az bizonylat tételek értékének megadása!"));
        if (Fd(Fq_Mozgas, "selejt_megsemm_tipus")->AsBoolean()
            && !Fd(Fq_BizFo, "megjegyzes")->AsString().contains(L("JKV"), Qt::CaseInsensitive))
            throw Exception(L("Az adott mozgás/cikkcsoport selejtezés Dodez feladási módot takar.\rEnnél kötelező "
                              "jegyzőkönyvszám (\"JKV\" + szám) megadása a bizonylat megjegyzésében!"));
        if (Fd(Fq_Mozgas, "beszerzes")->AsBoolean() && Fd(Fq_BizFo, "szallito")->AsString().trimmed().isEmpty())
            throw Exception(L("A szállítószám megadása kötelező!"));
        if (Fd(Fq_Mozgas, "taska")->AsBoolean()
            && (Fd(Fq_BizFo, "taska")->IsNull() || Fd(Fq_BizFo, "taska")->AsInteger() < 1))
            throw Exception(L("Az adott mozgás/cikkcsoport megköveteli a táska megadását!"));
        // Mode 5 forbids the combination altogether. It is tested last, so a missing value or
        // header field is reported before it.
        if (mod == 5)
            throw Exception(L("Az adott mozgás/cikkcsoport használata a bizonylatban tiltott!"));
    });
}

void Tdm_VirelBizonylat::Bizonylat_Mentesi_Eloellenorzes(bool NeIsmeteljenEgyesHibakat)
{
    // The checks run from the whole voucher to its lines, and apart from short lock probes nothing
    // is written, so a refusal leaves the database as it was.
    Halmozo::VirelHalmozasZarEllenorzes();
    if (Fd(Fq_Mozgas, "tiltott")->AsBoolean())
        throw Exception(Format(L("Az adott mozgás (\"%s\") tiltott a rendszerben, így bizonylatoláshoz nem használható!"),
                               {Fd(Fq_Mozgas, "nev")->AsString()}));
    Kulsos_Belsos_Cel_Ellenorzes();
    const int keszletmod = Irany();
    QStringList ertektipus;
    TDataSet* c = Fc_HelyiBizal;
    MindenSoron(c, [&] {
        TQ cikk = Rekord("cikk", Fd(c, "CIKK")->AsInteger());
        const QString cikkszam = Fd(cikk.get(), "cikkszam")->AsString();
        // Zero or negative quantities are let through only for a voucher opened with the
        // aCsomagBontas_Kivezetes flag.
        if (!FCsomagBontas_Kivezetes && Fd(c, "MENNYISEG")->AsFloat() <= 0)
            throw Exception(L("A bizonylaton szereplő tételek egyikének mennyisége 0 v. kisebb!"));
        if (Fd(cikk.get(), "tiltott")->AsBoolean())
            throw Exception(Format(L("Az adott cikk (\"%s\") tiltott, így nem használható bizonylatolás során!"), {cikkszam}));
        // Lock probe: a row another transaction holds is refused at once.
        {
            TPgConnection* k = Kapcsolat();
            std::unique_ptr<TPgSavepoint> sp;
            // In PostgreSQL a failed statement puts the whole transaction into an error state. The
            // savepoint confines that to the probe, so the caller's transaction can go on after a
            // refused lock.
            if (k->InTransaction())
                sp = std::make_unique<TPgSavepoint>(k);
            bool szabad = true;
            try {
                // NOWAIT raises an error at once instead of queueing behind the other transaction.
                // Any failure of this statement is taken to mean that the article is being edited.
                k->ExecSQL(L("select kod from cikk where kod = $1 for update nowait"), {Fd(c, "CIKK")->AsInteger()});
            } catch (const std::exception&) {
                szabad = false;
            }
            // The rollback also runs after a successful probe, which releases the row lock it has
            // just taken. The lasting locks are taken later, in one ordered statement, by
            // Bizonylat_Mentese.
            if (sp && sp->Active())
                sp->Rollback();
            if (!szabad)
                throw Exception(Format(L("A cikket (\"%s\") az egyik felhasználó éppen módosítja, így nem szerkeszthető!"),
                                       {cikkszam}));
        }
        const TField* et = Fd(cikk.get(), "dodez_ertek_tipus");
        const int tipus = et->IsNull() ? 0 : et->AsInteger();
        // Articles with a doubtful value type are only collected here. Type 30 passes, type 10
        // passes if its elszamar is not zero, and anything else, including null read as 0, is
        // listed.
        if ((tipus != 10 && tipus != 30) || (tipus == 10 && Fd(cikk.get(), "elszamar")->AsFloat() == 0))
            ertektipus << cikkszam;
        const int ek = Fd(c, "egyseg_kod")->AsInteger();
        // Lines with a negative code have no package row yet, so there is no stored quantity to
        // compare with.
        if (!Fd(c, "egyseg_kod")->IsNull() && ek > 0) {
            TQ cs = Rekord("cikk_egyseg", ek);
            // A package of 100 with keszletmod -1 and a line of 30 gives 70. The result may
            // neither fall below zero nor exceed the package's original quantity.
            const double uj = R4(Fd(cs.get(), "mennyiseg")->AsFloat() + keszletmod * Fd(c, "MENNYISEG")->AsFloat());
            if (uj < 0)
                throw Exception(L("A csomag új mennyiség kisebb, mint 0!"));
            const double eredeti = R4(Fd(cs.get(), "eredeti_mennyiseg")->AsFloat());
            if (uj > eredeti)
                throw Exception(Format(L("A csomag új mennyiség nagyobb, mint az eredeti (%f > %f)!"), {uj, eredeti}));
        }
    });
    // The flag suppresses only this question, for callers that have already put it to the user;
    // every other check still runs.
    if (!NeIsmeteljenEgyesHibakat) {
        const QString lista = ertektipus.join(QLatin1Char(' ')).trimmed();
        if (!lista.isEmpty()
            && !frmTervixMsgDialog::TervixQuestion(
                L("Az adott bizonylaton szereplő alábbi cikkek értéktípusa érvénytelen, vagy elszámoló áruk 0:\r") + lista
                + L("\r") + L("Biztos, hogy folytatja?")))
            throw Exception(L("Cikk értéktípus hiba!"));
    }
    // Runs after the per-line checks, so a disabled article or a bad quantity is reported before a
    // missing rule field.
    Mozgas_Cikkcsoport_Szabalyok_Ellenorzese();
}

// --- Copying chosen packages ----------------------------------------------------------------

bool Tdm_VirelBizonylat::Kivalasztottak_Masolasa_a_TBizalba_2(int aIrany, double aSzuksegesMennyiseg, int aCikkKOD,
                                                              const QString& aCikkNEV, int aUjLokacioKod,
                                                              const QString& aUjMegjegyzes, double aErtek,
                                                              const QStringList& aValasztottak,
                                                              double& vBemasoltMennyiseg)
{
    // n is the quantity still to be covered; it shrinks with each package taken.
    double n = R4(aSzuksegesMennyiseg);
    vBemasoltMennyiseg = 0;
    // Picking from existing packages makes sense only for movements that do not add stock, so
    // direction 1 and above is turned away, as is an empty selection.
    if (aIrany >= 1 || aValasztottak.isEmpty())
        return false;
    // Packages are used up in serial number order, with kod deciding ties, so the result does not
    // depend on the order of the selection.
    TQ q = Nyit(L("select * from cikk_egyseg where ") + TervixQuery::SQLRoundDouble(L("mennyiseg"), 4)
                    + L(" > 0  and kod = any(cast(:kodok as integer[])) order by sorsz_tol, sorsz_ig, kod "),
                {L("kodok")}, {KodTomb(aValasztottak)});
    // Each chosen package that has been deleted or emptied since the selection lowers the count.
    // The check comes before the first append, so a stale selection adds no lines at all.
    if (q->RecordCount() != aValasztottak.size()) {
        frmTervixMsgDialog::TervixErrorMessage(
            L("A kiválasztott tételek állapota megváltozott, egyesek közülük már nem átvehetőek!"));
        return false;
    }
    TDataSet* c = Fc_HelyiBizal;
    {
        const TDisableControls tiltas(c);
        // If filling a line throws, the half-filled record is cancelled; lines posted earlier in
        // the loop stay in the list.
        TRestoreGuard elvetes([c] {
            if (c->State() == dsInsert)
                c->Cancel();
        });
        for (q->First(); !q->Eof(); q->Next()) {
            TDataSet* p = q.get();
            const double avail = R4(Fd(p, "mennyiseg")->AsFloat());
            // Takes the whole package or just the rest of the need: for 50 needed and packages of
            // 30 and 40, the lines are 30 and 20, and the second package keeps 20.
            const double m = avail > n ? n : avail;
            c->Append();
            Fd(c, "MENNYISEG")->SetAsFloat(m);
            Fd(c, "ERTEK")->SetAsFloat(aErtek);
            Fd(c, "NEV")->SetAsString(aCikkNEV);
            Fd(c, "CIKK")->SetAsInteger(aCikkKOD);
            Fd(c, "egyseg_kod")->SetAsInteger(Fd(p, "kod")->AsInteger());
            // Without a positive new location the goods stay where the package is now.
            Fd(c, "lokacio_kod")->SetAsVariant(aUjLokacioKod > 0 ? QVariant(aUjLokacioKod) : Fd(p, "lokacio_kod")->AsVariant());
            Fd(c, "megjegyzes")->SetAsString(aUjMegjegyzes);
            Fd(c, "sorsz_tol")->SetAsVariant(Ertek64(Fd(p, "sorsz_tol")));
            Fd(c, "sorsz_ig")->SetAsVariant(Ertek64(Fd(p, "sorsz_ig")));
            Fd(c, "r_lokacio_kod")->SetAsVariant(Fd(p, "lokacio_kod")->AsVariant());
            Fd(c, "r_megjegyzes")->SetAsVariant(Fd(p, "megjegyzes")->AsVariant());
            Fd(c, "r_mennyiseg")->SetAsFloat(avail - m);
            if (m < avail && !Fd(p, "sorsz_tol")->IsNull() && !Fd(p, "sorsz_ig")->IsNull()) {
                const qint64 tol = Fd(p, "sorsz_tol")->AsLargeInt();
                Fd(c, "r_sorsz_tol")->SetAsLargeInt(tol);
                Fd(c, "r_sorsz_ig")->SetAsLargeInt(tol + qint64(m) - 1);
            }
            Fd(c, "e_lokacio_kod")->SetAsVariant(Fd(p, "lokacio_kod")->AsVariant());
            Fd(c, "e_megjegyzes")->SetAsVariant(Fd(p, "megjegyzes")->AsVariant());
            Fd(c, "e_mennyiseg")->SetAsFloat(Fd(p, "mennyiseg")->AsFloat());
            Fd(c, "e_sorsz_tol")->SetAsVariant(Ertek64(Fd(p, "sorsz_tol")));
            Fd(c, "e_sorsz_ig")->SetAsVariant(Ertek64(Fd(p, "sorsz_ig")));
            Fd(c, "e_eredeti_mennyiseg")->SetAsFloat(Fd(p, "eredeti_mennyiseg")->AsFloat());
            Fd(c, "e_modositva")->SetAsVariant(Fd(p, "modositva")->AsVariant());
            // If the packages hold less than was asked for, the method still returns true, so the
            // caller has to compare this sum with the quantity it wanted.
            vBemasoltMennyiseg += m;
            // For a negative direction this derives the serial ranges from the e_ fields,
            // MENNYISEG and r_mennyiseg, so it must come after all of them are set. The name
            // lookup likewise needs the location and article codes.
            VirelBizonylatDM::Sorszam_Tartomany_Igazitasa(c, aIrany);
            VirelBizonylatDM::Tetel_Megnevezesek_Kitoltese(c);
            c->Post();
            n = R4(n - m);
            if (n <= 0)
                break;
        }
        elvetes.Dismiss();
    }
    return true;
}

// --- Saving -------------------------------------------------------------------------------------

void Tdm_VirelBizonylat::Szamozas()
{
    // The movement row is locked: its counter is read and raised by this
    // voucher alone.
    Fq_Mozgas->Close();
    // Reading again after the lock is essential: the copy loaded with the voucher may hold a
    // counter that another save has raised since.
    Fq_Mozgas->Open();
    kxdstools::OpenAndCheckNotEmpty(Fq_Mozgas, L("mozgás"));
    Fq_Mozgas->Edit();
    if (Fq_BizFo->State() != dsEdit && Fq_BizFo->State() != dsInsert)
        Fq_BizFo->Edit();
    const int sorszam = Fd(Fq_Mozgas, "sorszam")->AsInteger();
    // The number is the movement's sign followed by the counter padded to four digits: jel "KI"
    // and sorszam 7 give "KI0007", and the counter moves on to 8. From 10000 on the number simply
    // gets longer.
    Fd(Fq_BizFo, "szam")->SetAsString(Fd(Fq_Mozgas, "jel")->AsString() + FormatFloat(L("0000"), sorszam));
    Fd(Fq_Mozgas, "sorszam")->SetAsInteger(sorszam + 1);
    Fq_Mozgas->Post();
    // Must come before the header is posted, since it may still fill in the remark.
    BizFo_Megjegyzes_Kitoltese_Ha_Kell();
    // The key is remembered because the query is closed before the saved header is looked up by
    // it.
    const int kod = Fd(Fq_BizFo, "kod")->AsInteger();
    Fq_BizFo->Post();
    Fq_BizFo->Close();
    // Reopens header, lines and movement as stored and still writable. The false keeps the local
    // lines, which Tetelek_Mentese is about to write.
    Bizonylat_Betoltese(kod, true, false);
    VirelBizonylatDM::Bizonylat_Fej_Azonosito_Ellenorzes(Fq_BizFo);
}

void Tdm_VirelBizonylat::Egyseg_Rogzitese(int aEredeti_CsomagKod, int aEredeti_BeszPartnerKod,
                                          const QString& aEredeti_SzallitoSzam)
{
    TDataSet* c = Fc_HelyiBizal;
    TPgConnection* k = Kapcsolat();
    int kod = Fd(c, "egyseg_kod")->AsInteger();
    // A negative code asks for a new package. It is inserted with quantity 0 and the line quantity
    // as its original quantity, and the common update below then books the stock: a receipt of 500
    // goes from 0 to 500.
    if (kod < 0) {
        kod = k->QueryValue(L("insert into cikk_egyseg (cikk_kod, lokacio_kod, mennyiseg, megjegyzes, eredeti_mennyiseg,"
                              " sorsz_tol, sorsz_ig, partner_kod, szallitoszam) values ($1, $2, 0, $3, $4, $5, $6, $7, $8)"
                              " returning kod"),
                            {Fd(c, "CIKK")->AsInteger(), Fd(c, "lokacio_kod")->AsVariant(),
                             Fd(c, "megjegyzes")->AsVariant(), R4(Fd(c, "MENNYISEG")->AsFloat()),
                             Ertek64(Fd(c, "sorsz_tol")), Ertek64(Fd(c, "sorsz_ig")),
                             Fd(Fq_BizFo, "partner")->AsVariant(), Fd(Fq_BizFo, "szallito")->AsVariant()})
                  .toInt();
    }
    // Reads the package as it is now, not the e_ copy in the line, which may be outdated. A zero
    // code ends here with the not-found error.
    TQ cs = Rekord("cikk_egyseg", kod);
    const int keszletmod = Irany();
    // With 120 in the package, keszletmod -1 and a line of 30, the new quantity is 90. A negative
    // result stops the save, even though the pre-check looked at the same sum earlier.
    const double uj = R4(R4(keszletmod * R4(Fd(c, "MENNYISEG")->AsFloat())) + R4(Fd(cs.get(), "mennyiseg")->AsFloat()));
    if (R4(uj) < 0)
        throw Exception(Format(L("Az adott csomag(%s) mennyiség 0 alá (%s) csökkenne a bizonylattal!"),
                               {QString::number(kod), FloatToStr(uj)}));
    // When goods leave, the package row describes what is left behind, so it gets the r_ location,
    // remark and serial range. For directions 0 and 1 it takes the line's own values, unless the
    // Kivezetes flag is set.
    const bool maradek = (keszletmod != 0 && keszletmod != 1) || FCsomagBontas_Kivezetes;
    const char* elo = maradek ? "r_" : "";
    auto M = [&](const char* n) { return c->FieldByName(QString::fromLatin1(elo) + QString::fromLatin1(n)); };
    QVariant szulo = Fd(cs.get(), "szulo_kod")->AsVariant(), partner = Fd(cs.get(), "partner_kod")->AsVariant(),
             szallito = Fd(cs.get(), "szallitoszam")->AsVariant();
    // A package that stems from another one takes that one as its parent, along with the given
    // partner and delivery number; otherwise the stored values are written back unchanged.
    if (aEredeti_CsomagKod > 0) {
        szulo = aEredeti_CsomagKod;
        partner = aEredeti_BeszPartnerKod;
        szallito = aEredeti_SzallitoSzam;
    }
    // The change stamp at millisecond precision: an editor compares the
    // value it read with the one it reads again.
    k->ExecSQL(L("update cikk_egyseg set mennyiseg = $2, megjegyzes = $3, lokacio_kod = $4, sorsz_tol = $5,"
                 " sorsz_ig = $6, szulo_kod = $7, partner_kod = $8, szallitoszam = $9,"
                 " modositva = date_trunc('milliseconds', clock_timestamp()) where kod = $1"),
               {kod, uj, M("megjegyzes")->AsVariant(), M("lokacio_kod")->AsVariant(), Ertek64(M("sorsz_tol")),
                Ertek64(M("sorsz_ig")), szulo, partner, szallito});
    // Replaces the temporary negative code with the real key, which Tetelek_Mentese reads for the
    // line records. The caller must already have the line in edit state.
    Fd(c, "egyseg_kod")->SetAsInteger(kod);
}

void Tdm_VirelBizonylat::Tetelek_Mentese(int aEredeti_CsomagKod, int aEredeti_BeszPartnerKod,
                                         const QString& aEredeti_SzallitoSzam)
{
    TDataSet* c = Fc_HelyiBizal;
    TPgConnection* k = Kapcsolat();
    // Szamozas has posted and reloaded the header by now, so this is the stored key that the lines
    // refer to.
    const int fej = Fd(Fq_BizFo, "kod")->AsInteger();
    const int keszletmod = Irany();
    const bool beszerzes = Fd(Fq_Mozgas, "beszerzes")->AsBoolean();
    const bool storno = Fd(Fq_BizFo, "storno")->AsBoolean();
    {
        const TDisableControls tiltas(c);
        // If saving a line throws, its open edit is cancelled so that the list is not left in the
        // middle of a change.
        TRestoreGuard elvetes([c] {
            if (c->State() == dsEdit || c->State() == dsInsert)
                c->Cancel();
        });
        for (c->First(); !c->Eof(); c->Next()) {
            // The article is read afresh for every line. When two lines share an article, the
            // second one starts from the stock the first one has already written.
            TQ cikk = Rekord("cikk", Fd(c, "CIKK")->AsInteger());
            TDataSet* ck = cikk.get();
            c->Edit();
            Egyseg_Rogzitese(aEredeti_CsomagKod, aEredeti_BeszPartnerKod, aEredeti_SzallitoSzam);
            c->Post();
            const double menny = R4(Fd(c, "MENNYISEG")->AsFloat());
            const double ertek = Fd(c, "ERTEK")->AsFloat();
            // Read only after Egyseg_Rogzitese, because a new package has no valid code before
            // that.
            const int csomag = Fd(c, "egyseg_kod")->AsInteger();
            const int id = k->QueryValue(
                                L("insert into bizal (kod, cikk, mennyiseg, ertek, egyseg_kod, lokacio_kod, megjegyzes,"
                                  " sorsz_tol, sorsz_ig, elszamolo_ar, dodez_elszamolando_osszar, rendeles)"
                                  " values ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, 0, coalesce($11, 0)) returning id"),
                                {fej, Fd(c, "CIKK")->AsInteger(), menny, ertek, csomag, Fd(c, "lokacio_kod")->AsVariant(),
                                 Fd(c, "megjegyzes")->AsVariant(), SzovegbolSzam64(Fd(c, "sorsz_tol")),
                                 SzovegbolSzam64(Fd(c, "sorsz_ig")), Fd(ck, "elszamar")->AsVariant(),
                                 Fd(c, "rendeles")->AsVariant()})
                               .toInt();
            // Fetches the package quantity after this line was booked; it is stored with the line
            // package as a snapshot of the balance at that moment.
            const QVariant akt = k->QueryValue(L("select mennyiseg from cikk_egyseg where kod = $1"), {csomag});
            if (!akt.isValid() || akt.isNull())
                throw Exception(Format(L("Az adott %s hiányzik, nem létezik, vagy megnyitása nem sikerült!"),
                                       {L("csomag")}));
            // The line package takes its key from its own sequence, as every
            // other writer of the table does.
            k->ExecSQL(L("insert into bizal_csomag (bizal_id, csomag_kod, mennyiseg, ertek, csomag_akt_menny, sorsz_tol,"
                         " sorsz_ig) values ($1, $2, $3, $4, $5, $6, $7)"),
                       {id, csomag, menny, ertek, akt, Ertek64(Fd(c, "sorsz_tol")), Ertek64(Fd(c, "sorsz_ig"))});
            // Article stock moves by the same signed quantity as the package: 1000 in stock,
            // keszletmod -1 and a line of 250 give 750. The row lock taken by Bizonylat_Mentese
            // keeps other savers from changing the figure between this read and the update.
            const double raktar = R4(R4(menny * keszletmod) + R4(Fd(ck, "raktar")->AsFloat()));
            TervixNaplo::Naploz(L("Csomagbontás zajlik: ") + (FCsomagBontas_Tortenik ? L("igen") : L("nem")));
            // The article's last purchase price and date change only for a purchase movement that
            // is not a cancellation and has a positive value; otherwise the case expressions keep
            // the old ones.
            const bool utolsoBeszerzes = beszerzes && !storno && ertek > 0;
            k->ExecSQL(L("update cikk set raktar = $2, ubear = case when $3 then $4 else ubear end,"
                         " ubed = case when $3 then current_date else ubed end where kod = $1"),
                       {Fd(c, "CIKK")->AsInteger(), raktar, utolsoBeszerzes, ertek});
            if (!FCsomagBontas_Tortenik) {
                const double minimum = Fd(ck, "minimum")->AsFloat();
                TervixNaplo::Naploz(L("Raktár: ") + FloatToStr(raktar) + L(" / Minimum: ") + FloatToStr(minimum));
                // A minimum of zero means that no limit is set. The comparison is strict, so stock
                // exactly at the minimum sends no message.
                if (minimum > 0 && minimum > raktar) {
                    TervixNaplo::Naploz(L("Minimum alatt, üzenet küldése."));
                    TervixCommonTools::TAutoUzenetRekord r;
                    r.Esemeny = 29;
                    r.Relacio = L("=");
                    r.Uzenetszoveg = L("Minimum készlet figyelés\rCikkszám: ") + Fd(ck, "cikkszam")->AsString() + L("\r")
                                     + L("Megnevezés: ") + Fd(ck, "nev")->AsString() + L("\r") + L("Méret: ")
                                     + Fd(ck, "x")->AsString() + L("x") + Fd(ck, "y")->AsString() + L("\r")
                                     + L("Súly: ") + Fd(ck, "suly")->AsString() + L("\r") + L("Sz.i.: ")
                                     + Fd(ck, "szalirany")->AsString() + L("\r") + L("Új készlet: ")
                                     + FloatToStr(raktar) + L("\r") + L("Minimum készlet: ") + FloatToStr(minimum);
                    r.TaskaCim = Fd(ck, "cikkszam")->AsString();
                    r.Cegkod = TervixCommonTools::AktCegKod;
                    GuiDatamodule::AutoUzenetSablonbolKuldes(r);
                }
            }
        }
        elvetes.Dismiss();
    }
    // The saved lines as the module holds them after the save.
    Fq_BizAl->Close();
    // The kod parameter still holds the header key set by Bizonylat_Betoltese, so reopening brings
    // in the rows just inserted.
    Fq_BizAl->Open();
}

void Tdm_VirelBizonylat::Bizonylat_Mentese(TPgTransaction& aTranzakcio, bool aNeIsmeteljenEgyesHibakat,
                                           int aEredeti_CsomagKod, int aEredeti_BeszPartnerKod,
                                           const QString& aEredeti_SzallitoSzam)
{
    // Stays 0 unless the whole save succeeds, so a key left from an earlier voucher cannot be
    // mistaken for this one.
    FBizonylat_Kod = 0;
    bool sikeres = false;
    {
        // A failed save drops the voucher under edit; the caller's
        // transaction object rolls back what it wrote.
        TRestoreGuard vissza([&] {
            // The guard runs on every exit and uses this flag to tell success from failure. Its
            // own errors are only logged, so they do not replace the one being raised.
            if (sikeres)
                return;
            try {
                Eldobas();
            } catch (const std::exception& e) {
                TervixNaplo::NaplozHiba(Uzenet(e));
            }
        });
        // The locks and inserts go through Kapcsolat(), so they belong to the caller's transaction
        // only if it is on that same connection.
        if (aTranzakcio.Connection() != Kapcsolat())
            throw Exception(L("A bizonylat tranzakciója más kapcsolaton van!"));
        TPgTransaction tr(aTranzakcio, TPgNesting::Join);
        TDataSet* c = Fc_HelyiBizal;
        if (!c->Active() || c->IsEmpty())
            throw Exception(L("A bizonylatnak nincsenek tételei!"));
        // A line still being edited is posted first; otherwise the walks below would move the
        // cursor in the middle of an edit.
        if (c->State() == dsEdit || c->State() == dsInsert)
            c->Post();
        if (c->IsEmpty())
            throw Exception(L("A bizonylatnak nincs egyetlen mentendő tétele sem!"));
        Halmozo::VirelLezartIdoszakEllenorzes(true, true, Fd(Fq_BizFo, "datum")->AsDateTime());
        Halmozo::VirelHalmozasZarEllenorzes();
        Bizonylat_Mentesi_Eloellenorzes(aNeIsmeteljenEgyesHibakat);
        try {
            Mozgas_Cikkcsoport_Szabalyok_Ellenorzese();
            // Limits the wait for the row locks taken below. It is set just before them and
            // cleared as soon as they are held, so later statements do not run under it.
            TervixQuery::SetLockTimeout(60, true);
            {
                // The lock timeout is cleared on every way out; its error is
                // logged, and raised only when nothing else is on its way.
                TRestoreGuard idokorlat([] {
                    try {
                        TervixQuery::ClearLockTimeout(true);
                    } catch (const std::exception& e) {
                        TervixNaplo::NaplozHiba(Uzenet(e));
                        throw;
                    }
                });
                TervixNaplo::Naploz(L("Mozgás zárolása."));
                // Holding the movement row until the transaction ends makes vouchers of the same
                // movement take their numbers one after another. It is locked before the articles,
                // the same order for every save.
                Kapcsolat()->ExecSQL(L("select * from mozgas where kod = $1 for update"),
                                     {Fd(Fq_BizFo, "mozgas")->AsInteger()});
                TervixNaplo::Naploz(L("Cikkek zárolása."));
                QList<int> kodok;
                // An article used on several lines appears repeatedly in this list, which does no
                // harm, since "any" still selects its row once.
                MindenSoron(c, [&] { kodok << Fd(c, "CIKK")->AsInteger(); });
                QStringList l;
                for (int k : kodok)
                    l << QString::number(k);
                // One statement in key order, so vouchers sharing articles
                // queue instead of deadlocking.
                Kapcsolat()->ExecSQL(L("select kod from cikk where kod = any(cast($1 as integer[])) order by kod for update"),
                                     {QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}')});
            }
            // An optional hook of the caller, run when the locks are held but nothing has been
            // written. Throwing from it cancels the save.
            if (FZarolasUtaniEllenorzes)
                FZarolasUtaniEllenorzes();
            // Numbering comes first because it posts the header, whose key and reloaded movement
            // Tetelek_Mentese depends on.
            Szamozas();
            Tetelek_Mentese(aEredeti_CsomagKod, aEredeti_BeszPartnerKod, aEredeti_SzallitoSzam);
            tr.Commit();
        } catch (const EAbort&) {
            // A user's abort is passed on as it is, so that it does not turn into a recording
            // error.
            throw;
        } catch (const std::exception& e) {
            throw Exception(L("A bizonylat rögzítése során hiba történt! A hibaüzenet: ") + Uzenet(e));
        }
        // The key is published only after the commit call has returned without an error.
        FBizonylat_Kod = Fd(Fq_BizFo, "kod")->AsInteger();
        sikeres = true;
    }
}

// --- Routines of the unit -------------------------------------------------------------------------

namespace VirelBizonylatDM {

namespace {

QVariant Tabla_Mezo_Kikeresese(const char* Tabla, TField* KodMezo, const char* Mezo)
{
    if (KodMezo->IsNull())
        return QVariant();
    // The lookup query is borrowed from the framework and not freed here. A missing record gives a
    // null value, so the caller's name field is cleared rather than left with an old text.
    TTervixQuery* q = TervixCommonTools::GetTablaRekordQuery(QString::fromLatin1(Tabla), L("kod"), KodMezo->AsInteger());
    if (!q || !q->Active() || q->IsEmpty())
        return QVariant();
    return q->FieldByName(QString::fromLatin1(Mezo))->AsVariant();
}

}  // namespace

void Tetel_Megnevezesek_Kitoltese(TDataSet* DS)
{
    // The dataset must be in edit or insert state with its location and article codes already set,
    // as the names are derived from them.
    Fd(DS, "lokacio_nev")->SetAsVariant(Tabla_Mezo_Kikeresese("egyseg_lokacio", Fd(DS, "lokacio_kod"), "nev"));
    Fd(DS, "r_lokacio_nev")->SetAsVariant(Tabla_Mezo_Kikeresese("egyseg_lokacio", Fd(DS, "r_lokacio_kod"), "nev"));
    Fd(DS, "e_lokacio_nev")->SetAsVariant(Tabla_Mezo_Kikeresese("egyseg_lokacio", Fd(DS, "e_lokacio_kod"), "nev"));
    Fd(DS, "cikkszam")->SetAsVariant(Tabla_Mezo_Kikeresese("cikk", Fd(DS, "cikk"), "cikkszam"));
    Fd(DS, "cikksuly")->SetAsVariant(Tabla_Mezo_Kikeresese("cikk", Fd(DS, "cikk"), "suly"));
    Fd(DS, "cikkx")->SetAsVariant(Tabla_Mezo_Kikeresese("cikk", Fd(DS, "cikk"), "x"));
    Fd(DS, "cikky")->SetAsVariant(Tabla_Mezo_Kikeresese("cikk", Fd(DS, "cikk"), "y"));
    const QVariant szi = Tabla_Mezo_Kikeresese("cikk", Fd(DS, "cikk"), "szalirany");
    // The target field holds a single character, so the text is cut to its first one; a null is
    // passed through unchanged.
    Fd(DS, "cikkszi")->SetAsVariant(szi.isNull() ? szi : QVariant(szi.toString().left(1)));
}

void Mozgas_Irany_Ellenorzes(int MozgasKod, const QString& Nev, const QList<int>& Iranyok)
{
    TQ q = Nyit(L("select * from mozgas where kod = :kod"), {L("kod")}, {MozgasKod});
    if (q->IsEmpty())
        throw Exception(Format(L("Az adott mozgás (kód: %d; név: %s) nem található!"), {MozgasKod, Nev}));
    // An empty list of directions accepts any movement that exists.
    if (!Iranyok.isEmpty() && !Iranyok.contains(Fd(q.get(), "keszletmod")->AsInteger()))
        throw Exception(Format(L("Az adott mozgás (kód: %d; név: %s) iránya nem megfelelő!"), {MozgasKod, Nev}));
}

void Bizonylat_Fej_Azonosito_Ellenorzes(TDataSet* Fej)
{
    // The key is noted before posting and compared afterwards, which reveals a row that was stored
    // under a different key.
    const int elso = Fd(Fej, "kod")->AsInteger();
    if (Fej->State() == dsEdit || Fej->State() == dsInsert)
        Fej->Post();
    const int masodik = Fd(Fej, "kod")->AsInteger();
    // A changed key is tolerated if the original one can still be found; Locate then also moves
    // the cursor to that row.
    if (elso != masodik && !Fej->Locate(L("kod"), elso))
        throw Exception(Format(L("A bizonylat fej generálása közben hiba történt!\rA generált egyedi bizonylat fej azonosító "
                                 "(%d) nem egyezik a rendszerben nyilvántartott utolsó azonosítóval (%d)!Ezért a "
                                 "bizonylat generálást megszakításra kerül!"),
                               {masodik, elso}));
}

void Sorszam_Tartomany_Igazitasa(TDataSet* DS, int aIrany)
{
    // Serial numbers count whole pieces, so a fractional quantity is cut down: 12.7 covers 12
    // numbers.
    const qint64 menny = qint64(Fd(DS, "MENNYISEG")->AsFloat());
    if (aIrany == 1) {
        if (!Fd(DS, "sorsz_tol")->IsNull()) {
            // The range includes both ends, hence the minus one: starting at 1001 with 50 pieces
            // it ends at 1050. Without a first number nothing is calculated.
            const qint64 ig = Fd(DS, "sorsz_tol")->AsLargeInt() + menny - 1;
            if (Fd(DS, "sorsz_ig")->IsNull() || Fd(DS, "sorsz_ig")->AsLargeInt() != ig)
                Fd(DS, "sorsz_ig")->SetAsLargeInt(ig);
        }
    } else if (aIrany < 0) {
        // A package without a complete serial range leaves the line's serial fields as they are.
        // Direction 0 does not get here and changes nothing either.
        if (Fd(DS, "e_sorsz_tol")->IsNull() || Fd(DS, "e_sorsz_ig")->IsNull())
            return;
        const qint64 tol = Fd(DS, "e_sorsz_tol")->AsLargeInt();
        Fd(DS, "sorsz_tol")->SetAsLargeInt(tol);
        // The line takes the front of the package and the remainder follows directly: with
        // e_sorsz_tol 1001, 30 pieces and 70 remaining, the line gets 1001 to 1030 and the rest
        // 1031 to 1100.
        Fd(DS, "sorsz_ig")->SetAsLargeInt(tol + menny - 1);
        const double r = Fd(DS, "r_mennyiseg")->AsFloat();
        // With less than one whole piece left there is no range to describe, so both remainder
        // fields are emptied.
        if (r < 1) {
            Fd(DS, "r_sorsz_tol")->Clear();
            Fd(DS, "r_sorsz_ig")->Clear();
        } else {
            const qint64 rtol = tol + menny;
            Fd(DS, "r_sorsz_tol")->SetAsLargeInt(rtol);
            Fd(DS, "r_sorsz_ig")->SetAsLargeInt(rtol + qint64(r) - 1);
        }
    }
}

int Cikkcsoport(const QString& Cikkszam)
{
    bool ok = false;
    // "0312-5" belongs to group 3. If the first two characters do not form a number, or the text
    // is empty, the result is -1.
    const int v = Cikkszam.left(2).toInt(&ok);
    return ok ? v : -1;
}

}  // namespace VirelBizonylatDM
