/*
 * Imports articles from a tab-separated file into cikk, finding each by its outside number in
 * axapta_cikkszam. Start reports failures around Importalas, which loads and checks the file, then
 * runs every row through Sor_Importalasa under its own savepoint within one transaction. An
 * ESorHiba undoes its row alone and becomes a warning; any other exception ends the import before
 * the commit. New articles get a number built from three levels of kateg groups, which are created
 * when missing. qCikk and qKateg are shared by the row methods and are valid only while Importalas
 * runs.
 */
#include "stock/items/packages/cikktorzs_beimportalas.h"

#include "base/kxtextdataobject.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <cmath>
#include "platform/core/utf8.h"

namespace {

// A row refused for its own data: undone alone, the import goes on.
class ESorHiba : public Exception {
public:
    using Exception::Exception;
};

// The number of a text with "." as the decimal separator.
bool Szam(const QString& s, double& v)
{
    bool ok = false;
    v = s.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}

// Halves to the even integer.
double Egeszre(double v) { return std::nearbyint(v); }

QString Csoportnev(const QString& s)
{
    // Gives equal spellings one group name: inner line breaks vanish without a space, so
    // "Ofszet\r\npapír" becomes "OFSZETPAPÍR". A blank name gets a fixed one, so that every level
    // has a group.
    QString n = s.trimmed();
    n.remove(QLatin1Char('\r'));
    n.remove(QLatin1Char('\n'));
    n = n.toUpper();
    return n.isEmpty() ? L("(névtelen)") : n;
}

// A text cut to its column's length (0: unlimited).
QString Vagott(TField* f, const QString& s)
{
    const int n = f->Size();
    return n > 0 && s.size() > n ? s.left(n) : s;
}

// memo lines: caption, then the column whose value it shows.
const char* const MemoSorok[][2] = {
    {"1. cikk alcsoport", "1. cikk alcsoport"},
    {"2. cikk alcsoport", "2. cikk alcsoport"},
    {"3. cikk alcsoport", "3. cikk alcsoport"},
    {"4. cikk alcsoport", "4. cikk alcsoport"},
    {"Ax. cikkszám", "Cikkszám"},
    {"Név", "Cikknév"},
    {"Szín", "Szín kód"},
    {"Cikkcsoport", "Cikkcsoport"},
    {"Grammsúly kód", "Grammsúly kód"},
    {"Szálirány", "Szálirány kód"},
    {"Méret", "Méret"},
    {"Tekercs szélesség", "Tekercs szélesség kód"},
    {"Féleség", "Féleség kód"},
    {"Státusz", "Státusz"},
    {"Régi cikkszám", "Régi cikkszám"},
    {"Cikk típus", "Cikk típus"},
    {"Bruttó fogy.ár", "Bruttó fogy.ár"},
    {"Vámtarifaszám", "Vámtarifaszám"},
    {"Termék típus", "Termék típus"},
    {"Készlet modell csoport", "Készlet modell csoport"},
    {"Dimenzió csoport", "Dimenzió csoport"},
    {"Készlet típus", "Készlet típus"},
    {"Vegyes költség csoport", "Vegyes költség csoport"},
    {"Cikk ÁFA csoport", "Cikk ÁFA csoport"},
    {"Nettó tömeg", "Nettó tömeg"},
    {"Több kiszállítása", "Több kiszállítása"},
    {"Kevesebb kiszállítása", "Kevesebb kiszállítása"},
    {"Szállító", "Szállító"},
    {"Másodlagos szállító", "Másodlagos szállító"},
};

}  // namespace

TAxCikkTorzsImporter::TAxCikkTorzsImporter(QObject* AOwner) : QObject(AOwner) {}

TAxCikkTorzsImporter::~TAxCikkTorzsImporter() = default;

const QStringList& TAxCikkTorzsImporter::Kotelezo_Oszlopok()
{
    // Built once and checked by Betoltes before the first row. The names must match the file's
    // headings, and those used in MemoSorok and Sor_Importalasa have to be listed here.
    static const QStringList oszlopok = {
        L("Cikkszám"), L("Cikknév"), L("Cikkcsoport"), L("Szín kód"), L("Grammsúly kód"), L("Szálirány kód"),
        L("Méret"), L("Tekercs szélesség kód"), L("Féleség kód"), L("Státusz"), L("Régi cikkszám"),
        L("Cikk típus"), L("Bruttó fogy.ár"), L("Vámtarifaszám"), L("Termék típus"), L("1. cikk alcsoport"),
        L("2. cikk alcsoport"), L("3. cikk alcsoport"), L("4. cikk alcsoport"), L("Készlet modell csoport"),
        L("Dimenzió csoport"), L("Készlet típus"), L("Vegyes költség csoport"), L("Cikk ÁFA csoport"),
        L("Több kiszállítása"), L("Kevesebb kiszállítása"), L("Szállító"), L("Másodlagos szállító"),
        L("Nettó tömeg")};
    return oszlopok;
}

void TAxCikkTorzsImporter::Progress(const QString& Szoveg)
{
    // The text is stored before the callback, which receives just the importer and reads it from
    // there.
    FProgressText = Szoveg;
    if (OnProgress)
        OnProgress(this);
}

void TAxCikkTorzsImporter::Figyelmeztetes(const QString& Kulso, const QString& Szoveg, const QString& Hiba)
{
    // Warnings pile up in one text, with a blank line after each, and do not stop the row by
    // themselves.
    FFigyelmeztetesek += L(" * ") + Kulso + L(" cikk figyelmezetés: ") + Szoveg;
    if (!Hiba.isEmpty())
        FFigyelmeztetesek += L("\rHibaüzenet: ") + Hiba;
    FFigyelmeztetesek += L("\r\r");
}

void TAxCikkTorzsImporter::Betoltes()
{
    FAdat = std::make_unique<TKXTextDataObject>();
    try {
        FAdat->LoadFromTabSepTextFile(ImportFileName);
        // A missing column is found here, before any article is touched, and is reported with the
        // same prefix as an unreadable file.
        for (const QString& o : Kotelezo_Oszlopok())
            if (FAdat->FieldIndex(o) < 0)
                throw Exception(L("Hiányzó oszlop: \"") + o + L("\"!"));
    } catch (const std::exception& e) {
        throw Exception(L("Import fájl betöltési hiba: ") + ExceptionMessage(e));
    }
    if (FAdat->Count() <= 0)
        throw Exception(L("Üres táblázat!"));
}

// Turns every standard exception into a log entry, a message and false. True can still come with
// warnings in vFigyelmeztetesek for rows that were refused.
bool TAxCikkTorzsImporter::Start(int& vSorok, int& vIrt, QString& vFigyelmeztetesek)
{
    try {
        Importalas(vSorok, vIrt, vFigyelmeztetesek);
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(L("Importálási hiba. Hibaüzenet: ") + ExceptionMessage(e));
        frmTervixMsgDialog::TervixErrorMessage(L("Importálási hiba. Hibaüzenet: ") + ExceptionMessage(e));
        return false;
    }
    return true;
}

void TAxCikkTorzsImporter::Importalas(int& vSorok, int& vIrt, QString& vFigyelmeztetesek)
{
    FSorok = FIrt = 0;
    FFigyelmeztetesek.clear();
    // Cleared at the start and filled after the commit, so a failed import reports 0 rows and not
    // a partial count.
    vSorok = vIrt = 0;
    vFigyelmeztetesek.clear();
    Progress(L("Előkészítés."));
    std::unique_ptr<TTervixQuery> cikk(CreateTervixQuery(nullptr, L("select * from cikk where axapta_cikkszam = :ac"),
                                                         true, L("kod"), L("cikk_kod_seq")));
    std::unique_ptr<TTervixQuery> kateg(CreateTervixQuery(
        nullptr, L("select * from kateg where (focsoport = :fk) and (szint = :sz) and (nev = :n)"), true, L("kod"),
        L("kateg_kod_seq")));
    qCikk = cikk.get();
    qKateg = kateg.get();
    // Clears the member pointers on every way out, exceptions included. Being declared after the
    // two queries it is destroyed before them, so the members do not outlive what they point to.
    struct TVisszaallitas {
        TAxCikkTorzsImporter* I;
        ~TVisszaallitas() { I->qCikk = I->qKateg = nullptr; }
    } visszaallitas{this};
    Progress(L("Fájl betöltése."));
    // Loaded before the transaction begins, so a bad file does not open one.
    Betoltes();
    TPgConnection* c = GlobalPgConnection;
    TPgTransaction t(c, TPgTransactionMode::New);
    const int n = FAdat->Count();
    for (int i = 0; i < n; ++i) {
        Progress(L("Cikk import: ") + QString::number(i + 1) + L("./") + QString::number(n));
        ++FSorok;
        // PostgreSQL refuses further statements in a transaction after an error until it is rolled
        // back to a savepoint; one for each row lets the import go on.
        TPgSavepoint sp(c);
        const int irt = FIrt;
        try {
            Sor_Importalasa(i);
            sp.Commit();
        } catch (const ESorHiba& e) {
            // Pending edits are dropped from both datasets before the rollback, so the next row
            // does not start with a half-filled record.
            for (TTervixQuery* q : {qCikk, qKateg})
                if (q->Active())
                    q->Cancel();
            sp.Rollback();
            // Puts the counter back to its value before the refused row; FSorok still counts that
            // row as read.
            FIrt = irt;
            // Rows are numbered from 1 in the message, so index 0 is reported as 1.
            Figyelmeztetes(FAdat->GetValues(i, L("Cikkszám")), L("Cikk importálási hiba. Sor: ") + QString::number(i + 1),
                           e.Message());
        }
    }
    // Everything accepted becomes permanent together at this point.
    t.Commit();
    Progress(L("Befejezés."));
    vSorok = FSorok;
    vIrt = FIrt;
    vFigyelmeztetesek = FFigyelmeztetesek;
}

// Finds the group by level, parent and exact name or creates it, and returns its key. Nev is
// expected in the form Csoportnev gives, otherwise one group could appear under two spellings.
int TAxCikkTorzsImporter::Csoport(int Szint, int Focsoport, const QString& Nev)
{
    TPgConnection* c = GlobalPgConnection;
    qKateg->Close();
    qKateg->ParamByName(L("fk"))->SetAsInteger(Focsoport);
    qKateg->ParamByName(L("sz"))->SetAsInteger(Szint);
    qKateg->ParamByName(L("n"))->SetAsString(Nev);
    qKateg->Open();
    if (!qKateg->Eof())
        return qKateg->FieldByName(L("kod"))->AsInteger();
    // Group numbers are unique per level across the tree: one workstation
    // at a time takes the next one.
    c->ExecSQL(L("select pg_advisory_xact_lock(hashtext('kateg.szint.sorszam'), $1)"), {Szint});
    // Read after the lock, which lasts until the transaction ends; reading it earlier could give
    // two importers the same number.
    const QVariant max = c->QueryValue(L("select max(sorszam) from kateg where (szint = $1)"), {Szint});
    qKateg->Append();
    qKateg->FieldByName(L("szint"))->SetAsInteger(Szint);
    qKateg->FieldByName(L("focsoport"))->SetAsInteger(Focsoport);
    qKateg->FieldByName(L("nev"))->SetAsString(Nev);
    // The first group of a level gets 1; with a highest number of 17 the new one gets 18.
    qKateg->FieldByName(L("sorszam"))->SetAsInteger(max.isNull() ? 1 : max.toInt() + 1);
    // The running number that the first article of this group will take.
    qKateg->FieldByName(L("alcsoport"))->SetAsInteger(1);
    qKateg->Post();
    return qKateg->FieldByName(L("kod"))->AsInteger();
}

QString TAxCikkTorzsImporter::Cikkszam_Generalas(const QString& Al1, const QString& Al2, const QString& Al3)
{
    TPgConnection* c = GlobalPgConnection;
    // Each level is looked up under the key of the one above it, starting from parent 0, so the
    // same name under two parents makes two groups.
    const int k1 = Csoport(1, 0, Csoportnev(Al1));
    const int k2 = Csoport(2, k1, Csoportnev(Al2));
    const int k3 = Csoport(3, k2, Csoportnev(Al3));
    // Pads the group's number to two digits, so 7 becomes "07".
    const auto sorszam = [c](int k) {
        return QString::number(c->QueryValue(L("select sorszam from kateg where kod = $1"), {k}).toInt())
            .rightJustified(2, u'0');
    };
    // The level-3 group stays locked until the article is saved with its number.
    int futo = c->QueryValue(L("select alcsoport from kateg where kod = $1 for update"), {k3}).toInt();
    const QString elotag = sorszam(k1) + sorszam(k2) + sorszam(k3);
    QString futoSzoveg, cikkszam;
    // Article numbers are unique: one given by hand in the group is passed over.
    for (;;) {
        // Groups numbered 3, 12 and 7 with running number 45 give "031207" and "0045", together
        // "0312070045".
        futoSzoveg = QString::number(futo).rightJustified(4, u'0');
        cikkszam = elotag + futoSzoveg;
        // From 10000 on the running number no longer fits its four digits, and the row is refused.
        if (futoSzoveg.size() > 4)
            throw ESorHiba(L("Túl hosszú cikkszám: ") + cikkszam);
        if (c->QueryValue(L("select count(*) from cikk where cikkszam = $1"), {cikkszam}).toInt() == 0)
            break;
        ++futo;
    }
    // Stores the next number to try. It belongs to the row's savepoint, so a row refused later
    // gives its number back.
    c->ExecSQL(L("update kateg set alcsoport = $2 where kod = $1"), {k3, futo + 1});
    return cikkszam;
}

void TAxCikkTorzsImporter::Sor_Importalasa(int i)
{
    const auto v = [this, i](const char* o) { return FAdat->GetValues(i, L(o)); };
    const QString kulso = v("Cikkszám").trimmed();
    // Without the outside number the article could not be found again by a later import, so the
    // row is refused.
    if (kulso.isEmpty())
        throw ESorHiba(L("Üres külső cikkszám!"));
    qCikk->Close();
    qCikk->ParamByName(L("ac"))->SetAsString(kulso);
    qCikk->Open();

    QStringList memo;
    for (const auto& s : MemoSorok) {
        // Empty columns are left out of the memo.
        const QString e = v(s[1]);
        if (!e.isEmpty())
            memo << L(s[0]) + L("=") + e;
    }

    const bool uj = qCikk->Eof();
    // Only a new article gets a number; an existing one keeps its own even when its subgroups
    // differ in the file. The number is made before Append, so a refusal there leaves no started
    // record.
    if (uj) {
        const QString cikkszam = Cikkszam_Generalas(v("1. cikk alcsoport"), v("2. cikk alcsoport"), v("3. cikk alcsoport"));
        qCikk->Append();
        qCikk->FieldByName(L("axapta_cikkszam"))->SetAsString(kulso);
        qCikk->FieldByName(L("cikkszam"))->SetAsString(cikkszam);
    }

    const QString statusz = v("Státusz");
    // Gives for example "[A100] Karton (szín: 5) - Aktív".
    const QString nev = L("[") + kulso + L("] ") + v("Cikknév") + L(" (szín: ") + v("Szín kód") + L(")") + L(" - ") + statusz;
    // Any other status, an empty one included, makes the article inactive.
    const bool aktiv = statusz.compare(L("Aktív"), Qt::CaseInsensitive) == 0;
    const QString vtsz = v("Vámtarifaszám");
    // Keeps the first letter in upper case: "hosszú" becomes "H".
    const QString szalirany = v("Szálirány kód").left(1).toUpper();

    double suly = 0;
    const QString gramm = v("Grammsúly kód");
    // A decimal comma is accepted, so "80,5" is 80.5. A blank text gives 0 silently, an unreadable
    // one gives 0 with a warning.
    if (!gramm.trimmed().isEmpty() && !Szam(QString(gramm).replace(L(","), L(".")), suly)) {
        Figyelmeztetes(kulso, L("Hibás grammsúly: ") + gramm);
        suly = 0;
    }

    double x = 0, y = 0;
    const QString meret = v("Méret").trimmed();
    if (!meret.isEmpty()) {
        // Without an "x" just the two named sizes are understood; anything else leaves both sides
        // 0 and adds a warning.
        if (!meret.contains(QLatin1Char('x'))) {
            if (meret.compare(L("A/4"), Qt::CaseInsensitive) == 0) {
                x = 210;
                y = 297;
            } else if (meret.compare(L("A/3"), Qt::CaseInsensitive) == 0) {
                x = 297;
                y = 420;
            } else {
                Figyelmeztetes(kulso, L("Érvénytelen méret: ") + meret);
            }
        } else {
            QString m = meret;
            double szorzo = 1;
            // Centimetres are converted to millimetres: "70x100 cm" gives 700 and 1000. Since
            // halves go to the even number, "70,25x100cm" gives 702 from 702.5.
            if (m.contains(L("cm"), Qt::CaseInsensitive)) {
                szorzo = 10;
                m.remove(L("cm"), Qt::CaseInsensitive);
            } else {
                m.remove(L("mm"), Qt::CaseInsensitive);
            }
            m.replace(L(","), L("."));
            const QStringList r = m.split(QLatin1Char('x'));
            double a = 0, b = 0;
            // The sides are read independently: "700x" keeps x at 700, leaves y at 0 and adds a
            // warning. A third part is ignored.
            if (Szam(r.value(0), a))
                x = Egeszre(a * szorzo);
            else
                Figyelmeztetes(kulso, L("Hibás méret: ") + meret);
            if (Szam(r.value(1), b))
                y = Egeszre(b * szorzo);
            else
                Figyelmeztetes(kulso, L("Hibás méret: ") + meret);
        }
    }
    const QString tekercs = v("Tekercs szélesség kód").trimmed();
    // The roll width stands in when the size gave no x. It is not rounded: "62,55 cm" becomes
    // 625.5, and y keeps its value.
    if (x == 0 && !tekercs.isEmpty()) {
        QString t = tekercs;
        t.remove(L("mm"), Qt::CaseInsensitive);
        double szorzo = 1;
        if (t.contains(L("cm"), Qt::CaseInsensitive)) {
            szorzo = 10;
            t.remove(L("cm"), Qt::CaseInsensitive);
        }
        double w = 0;
        if (Szam(t.replace(L(","), L(".")), w))
            x = w * szorzo;
        else
            Figyelmeztetes(kulso, L("Érvénytelen tekercsméret: ") + tekercs);
    }

    // Writes a field only when the article is new or the value differs, and enters edit state at
    // the first difference. An article with no change therefore stays in browse state.
    const auto szoveg = [this, uj](const char* mezo, const QString& ertek) {
        TField* f = qCikk->FieldByName(L(mezo));
        // The cut text is compared, not the full one; otherwise a name longer than its column
        // would differ at every import.
        const QString e = Vagott(f, ertek);
        if (uj || f->IsNull() || f->AsString() != e) {
            if (qCikk->State() == dsBrowse)
                qCikk->Edit();
            f->SetAsString(e);
        }
    };
    const auto szam = [this, uj](const char* mezo, double ertek) {
        TField* f = qCikk->FieldByName(L(mezo));
        // An exact comparison: any difference, however small, counts as a change.
        if (uj || f->IsNull() || f->AsFloat() != ertek) {
            if (qCikk->State() == dsBrowse)
                qCikk->Edit();
            f->SetAsFloat(ertek);
        }
    };
    szoveg("nev", nev);
    szam("suly", suly);
    {
        TField* f = qCikk->FieldByName(L("aktiv"));
        if (uj || f->IsNull() || f->AsBoolean() != aktiv) {
            if (qCikk->State() == dsBrowse)
                qCikk->Edit();
            f->SetAsBoolean(aktiv);
        }
    }
    szam("x", x);
    szam("y", y);
    szoveg("szalirany", szalirany);
    szoveg("vtsz", vtsz);
    szoveg("memo", memo.join(L("\r\n")).trimmed());
    // Browse state means that nothing differed, so such an article is neither posted nor counted
    // in FIrt.
    if (qCikk->State() == dsInsert || qCikk->State() == dsEdit) {
        try {
            qCikk->Post();
        } catch (const EPgError& e) {
            // Another article already has the number.
            if (e.SqlState() == QLatin1String("23505"))
                throw ESorHiba(e.Message());
            throw;
        }
        ++FIrt;
    }
}
