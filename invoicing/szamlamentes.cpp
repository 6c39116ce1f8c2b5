/*
 * Checks a finished invoice or proforma, writes it inside a database transaction and queues the
 * work that follows it. The checks are separate calls that may ask the user; Mentes throws instead
 * of asking and repeats the checks that must hold at write time. LezarandoTaskak works out which
 * job bags the invoice closes, and Mentes acts on the list it finds in Sz.Taskak.
 * UtomunkaFeldolgozas later runs the queued steps through handlers registered by kind. The hash of
 * handlers and the set of run-once kinds are shared by the whole process.
 */
#include "invoicing/szamlamentes.h"
#include "hooks/kommunikaciohooks.h"

#include "communication/followup/todolezaras.h"
#include "base/kxfilesystools.h"
#include "framework/dmkonstansok.h"
#include "framework/tervixcds.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/kommunikacioszolgaltatas.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixtaskadata.h"
#include "framework/tervixutils.h"
#include "framework/utomunkasor.h"
#include "hooks/invoiceoutputhooks.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/registers/tvpx_fajl_letolto.h"
#include "jobbag/szamlataskalezarasok.h"
#include "partners/partnerellenorzes.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgarray.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pginsert.h"
#include "platform/db/pgquery.h"
#include "platform/db/pgtransaction.h"
#include "platform/db/fields.h"
#include "platform/os/machineinfo.h"
#include "ui/guidatamodule.h"

#include <QDate>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace TervixSzamlaMentes {

// The position in this list is the step's sorrend in the queue table: NAV gets 0, NYOMTATAS 5 and
// EDI 10. A new kind must be entered here before UtomunkaLepesek may use it, because indexOf gives
// -1 for an unknown one and it would sort first. Moving an entry also changes how new rows sort
// against rows already queued.
const QStringList UtomunkaTipusok = {
    QStringLiteral("NAV"),        QStringLiteral("ESZAMLA"),    QStringLiteral("KONYVELES"),
    QStringLiteral("KESZLET"),    QStringLiteral("ZUP"),        QStringLiteral("NYOMTATAS"),
    QStringLiteral("PENZTAR"),    QStringLiteral("AUTOESEMENY"), QStringLiteral("QC"),
    QStringLiteral("NAVISION"),   QStringLiteral("EDI"),
};


QString Munkaallomas() { return machineinfo::ComputerName(); }

namespace {

const QStringList MegadhatoAfak = {QStringLiteral("25"), QStringLiteral("15"), QStringLiteral("5"), QStringLiteral("0"),
                                   QStringLiteral("12"), QStringLiteral("20"), QStringLiteral("18"), QStringLiteral("27")};

// The handlers by kind, handed the step's transaction (none for the kinds
// that run once).
using TMunka = std::function<void(TPgTransaction* Tr, int SzamfoKod)>;
QHash<QString, TMunka>& Munkak()
{
    static QHash<QString, TMunka> m;
    return m;
}

// The kinds that call an outside service: done before they run.
QSet<QString>& EgyszerMunkak()
{
    static QSet<QString> m;
    return m;
}

TPgConnection* Kapcsolat()
{
    // Callers use the result without a test, so a missing connection has to end here as an
    // exception. UtomunkaFeldolgozas asks DefaultPgConnection itself, because there it merely
    // means nothing to do.
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return c;
}

QVariant Bcd(const TBcd& b) { return QVariant::fromValue(b); }

bool Huf(const TFej& f) { return TervixCommonTools::PenznemEgyezik(f.Dev, QStringLiteral("HUF"), false); }

void Lepes(QStringList& Naplo, const QString& Sor, bool Hiba = false)
{
    // A line goes both to the caller's list and to the program log. Mentes returns its list inside
    // TMentett, so when it throws, the program log is what remains.
    const QString s = Hiba ? QStringLiteral("### HIBA TÖRTÉNT. A HIBAÜZENET: ") + Sor : Sor;
    Naplo << s;
    if (Hiba)
        TervixNaplo::NaplozHiba(s);
    else
        TervixNaplo::Naploz(s);
}

// The line values in the invoice currency, by the one formula.
void SorErtek(const TSor& s, TBcd& Netto, TBcd& Brutto)
{
    // The result stays in the invoice currency; callers that need forints multiply their sums by
    // Arfolyam afterwards. Ellenorzes, KintlevosegSzamitas and Mentes share this call, so their
    // sums are built from the same line values.
    TervixSzamlaData::TetelErtekKeplet(s.Db, s.Netto, s.Eng, s.Felar, s.Afa, TBcd(1), false, Netto, Brutto);
}

// Automatic messages raised while the write runs go out only after its
// commit; a rollback drops them.
class TUzenetHalasztas {
public:
    // Swaps the global message hook for the lifetime of the object and keeps the earlier one in
    // FEredeti. Nothing else may replace the hook meanwhile, or the destructor would put back an
    // outdated one.
    explicit TUzenetHalasztas(TPgConnection* c) : FEredeti(KommunikacioHooks.AutoUzenetKuldesProc)
    {
        // A local copy is captured rather than the member, because the callback may run when this
        // object no longer exists.
        auto eredeti = FEredeti;
        KommunikacioHooks.AutoUzenetKuldesProc = [c, eredeti](const TervixCommonTools::TAutoUzenetRekord& r,
                                                                       const QString& b, bool h, const QString& t) {
            RunAfterCommit(c, [=] {
                if (eredeti)
                    eredeti(r, b, h, t);
            });
        };
    }
    ~TUzenetHalasztas() { KommunikacioHooks.AutoUzenetKuldesProc = FEredeti; }
    TUzenetHalasztas(const TUzenetHalasztas&) = delete;
    TUzenetHalasztas& operator=(const TUzenetHalasztas&) = delete;

private:
    decltype(KommunikacioHooks.AutoUzenetKuldesProc) FEredeti;
};

QString DigitsOnly(const QString& s)
{
    QString r;
    for (QChar ch : s)
        if (ch.isDigit())
            r += ch;
    return r.trimmed();
}

}  // namespace

// --- Job bags of the lines -----------------------------------------------------------

std::vector<TTaskaLezaras> LezarandoTaskak(const TSzamla& Sz, QStringList& Naplo)
{
    // Builds one entry per job bag, in the order of its first line; later lines of the same job
    // bag add to that entry. The closing itself is left to TaskakLezarasa during the save.
    std::vector<TTaskaLezaras> lista;
    TPgConnection* c = Kapcsolat();
    // The job bags of all lines by one statement, each line's first row as
    // the statement per line gave it.
    QJsonArray taskaszamok;
    for (const TSor& s : Sz.Sorok)
        if (s.Tipus == 0 && !s.Taska.trimmed().isEmpty())
            taskaszamok.append(s.Taska);
    if (taskaszamok.isEmpty())
        return lista;
    TPgQuery q;
    q.SetConnection(c);
    q.SetSQLText(QStringLiteral("select distinct on (t.taskaszam) t.taskaszam, t.szam, t.cim, coalesce(a.nev, '') as allapotnev,"
                                " coalesce(t.szamlazni, 0) as szamlazni, coalesce(t.tas_szamlaegyseg, 0) as egyseg,"
                                " coalesce((select m.pld from munka m where m.taska = t.szam order by m.kod limit 1), 0)"
                                " as taskan from taska t left join allapot a on a.kod = t.allapot where t.taskaszam in"
                                " (select json_array_elements_text(cast(:t as json))) order by t.taskaszam"));
    q.ParamByName(QStringLiteral("t"))->SetAsString(
        QString::fromUtf8(QJsonDocument(taskaszamok).toJson(QJsonDocument::Compact)));
    q.Open();
    for (const TSor& s : Sz.Sorok) {
        if (s.Tipus != 0 || s.Taska.trimmed().isEmpty())
            continue;
        // A number that matches no job bag gives no entry here; TetelElellenorzes is the check
        // that refuses such a line.
        if (!q.Locate(QStringLiteral("taskaszam"), s.Taska))
            continue;
        // With a unit below 1 the quantity already counts pieces and is just rounded: unit 0 and
        // 250.4 give 250. From 1 upwards it counts units, so unit 1000 and 2.5 give 2500 pieces.
        const TBcd egyseg = q.FieldByName(QStringLiteral("egyseg"))->AsBCD();
        // The line's quantity in pieces.
        const qint64 darab = egyseg < TBcd(1) ? s.Db.Rounded(0).ToInt64()
                                              : TervixSzamlaData::KerekitesEgeszre(s.Db * egyseg).ToInt64();
        auto i = std::find_if(lista.begin(), lista.end(), [&](const TTaskaLezaras& l) { return l.Taskaszam == s.Taska; });
        if (i != lista.end()) {
            // The closing decision is taken again after an addition. With 1000 to invoice and 400
            // invoiced before, a first line of 300 gives 700 and stays open; a second 300 makes
            // 1000 and sets Lezar.
            i->Mostani += darab;
            if (!Sz.Fej.Proforma)
                i->Lezar = i->Szamlazva + i->Mostani >= i->Szamlazni;
            continue;
        }
        Lepes(Naplo, QStringLiteral("Lezárható táska: ") + s.Taska);
        TTaskaLezaras l;
        l.Taskaszam = s.Taska;
        l.Szam = q.FieldByName(QStringLiteral("szam"))->AsInteger();
        l.Cim = q.FieldByName(QStringLiteral("cim"))->AsString();
        l.Allapotnev = q.FieldByName(QStringLiteral("allapotnev"))->AsString();
        // For a proforma the quantities are not looked up and the closing flags keep their
        // defaults, since Mentes does not run TaskakLezarasa for one.
        if (!Sz.Fej.Proforma) {
            l.Szamlazni = TervixSzamlaData::KerekitesEgeszre(q.FieldByName(QStringLiteral("szamlazni"))->AsBCD()).ToInt64();
            l.Mostani = darab;
            l.Taskan = TervixSzamlaData::KerekitesEgeszre(q.FieldByName(QStringLiteral("taskan"))->AsBCD()).ToInt64();
            Lepes(Naplo, QStringLiteral("Eddigszallitott lekérdezés"));
            double szallitva = 0, atveve = 0;
            TervixTaskaData::LeszallitottMennyiseg(s.Taska, szallitva, atveve);
            l.Szallitva = TervixSzamlaData::KerekitesEgeszre(TBcd::FromDouble(szallitva)).ToInt64();
            l.Atveve = TervixSzamlaData::KerekitesEgeszre(TBcd::FromDouble(atveve)).ToInt64();
            l.Szamlazva = TervixSzamlaData::KerekitesEgeszre(TBcd::FromDouble(TervixTaskaData::SzamlazottMennyiseg(s.Taska)))
                              .ToInt64();
            // Reaching the quantity is enough and exceeding it closes too. A job bag without a
            // quantity to invoice counts as 0, so an ordinary positive line closes it at once.
            l.Lezar = l.Szamlazva + l.Mostani >= l.Szamlazni;
            Lepes(Naplo, QStringLiteral("Todok csekkolása"));
            l.TaskaEngedely = TodoLezaras::TaskaTodoAllapot(l.Szam, 8);
            l.SzallitasEngedely = TodoLezaras::TaskaTodoAllapot(l.Szam, 9);
            // A state of 0, 1 or 2 is marked to be ticked; a negative answer and 3 or above are
            // left alone. The types 8 and 9 asked for here must match the pair in TaskakLezarasa.
            l.TaskaEngLezar = l.TaskaEngedely >= 0 && l.TaskaEngedely < 3;
            l.SzallitasEngLezar = l.SzallitasEngedely >= 0 && l.SzallitasEngedely < 3;
        }
        lista.push_back(l);
    }
    return lista;
}

// --- Checks --------------------------------------------------------------------------

void CsatolmanyEllenorzes(const TSzamla& Sz)
{
    for (const TCsatolmany& cs : Sz.Csatolmanyok) {
        // A link is judged by SajatWebLink and skips the file test below. Other paths are tested
        // by really opening the file, which shows that this user can read it. The first failing
        // attachment throws.
        if (kxfilesystools::GetPathKind(cs.Fajl) == 2) {
            if (!TVPX_Fajl_Letolto::SajatWebLink(cs.Fajl))
                throw Exception(QStringLiteral("A melléklet fájl URL-nek tűnik, de nem a TervixPRO weboldalára mutat!"));
            continue;
        }
        QFile f(cs.Fajl);
        QString hiba;
        if (!f.open(QIODevice::ReadOnly))
            hiba = f.errorString();
        else if (f.size() == 0)
            hiba = QStringLiteral("A fájl méret nem lehet 0!");
        if (!hiba.isEmpty())
            throw Exception(QStringLiteral("A melléklet fájl (\"%1\") nem megnyitható/olvasható! Hibaüzenet:\r").arg(cs.Fajl)
                            + hiba);
    }
}

namespace {

// Cuts a number by position once its separators are gone: 12345678-4-12 becomes 12345678412,
// giving Torzs 12345678, AfaKod 4 and MegyeKod 12. Parts beyond the end of a short number come
// back empty.
void AdoszamFelbontas(const QString& Adoszam, QString& Torzs, QString& AfaKod, QString& MegyeKod)
{
    const QString d = DigitsOnly(Adoszam);
    Torzs = d.left(8).trimmed();
    AfaKod = d.mid(8, 1);
    MegyeKod = d.mid(9, 2);
}

bool CsoportAdoszamRendben(const QString& Adoszam, const QString& CsoportAdoszam, int Partner)
{
    // max() returns a row even when the partner does not exist, then with null. Null or a type
    // other than 0 passes without a look at the numbers.
    const QVariant ot = Kapcsolat()->QueryValue(QStringLiteral("select max(orszagtipus) from partner where code = $1"), {Partner});
    if (ot.isNull() || ot.toInt() != 0)
        return true;
    QString t, a, m;
    AdoszamFelbontas(Adoszam, t, a, m);
    // A number with tax code 4 needs a group number with code 5 beside it: 12345678-4-12 passes
    // together with 87654321-5-12 and fails with an empty group number.
    if (a != QLatin1String("4"))
        return true;
    AdoszamFelbontas(CsoportAdoszam, t, a, m);
    return a == QLatin1String("5");
}

// The online tax-number check of the reporting subsystem; without it the
// check is skipped with a log line.
bool AdoszamVizsgalat(const QString& Adoszam, int Partner, QStringList& Naplo)
{
    if (!InvoiceOutputHooks.AdoszamVizsgalatProc) {
        Lepes(Naplo, QStringLiteral("Adószám ellenőrzés kihagyva: a NAV modul nem elérhető."));
        return true;
    }
    const QString verzio = InvoiceOutputHooks.NAVVerzioProc ? InvoiceOutputHooks.NAVVerzioProc() : QString();
    QString adatok;
    return InvoiceOutputHooks.AdoszamVizsgalatProc(Adoszam, QString::number(Partner), verzio, false, adatok);
}

// The form check of the number by the partner's country type; a message
// asks whether to go on.
bool AdoszamForma(const QString& Adoszam, int PartnerKod, const QString& Elotag)
{
    const QVariant ot =
        Kapcsolat()->QueryValue(QStringLiteral("select max(orszagtipus) from partner where code = $1"), {PartnerKod});
    QString uzenet;
    // The checker reports through uzenet, where empty text means accepted; a partner without a
    // country type is passed as -1. Otherwise the user's answer becomes the result, so a number of
    // the wrong form need not stop the save.
    Partner::AdoszamEllenorzes(Adoszam, ot.isNull() ? QStringLiteral("-1") : QString::number(ot.toInt()), uzenet);
    if (uzenet.isEmpty())
        return true;
    return frmTervixMsgDialog::TervixQuestion(Elotag + uzenet + QStringLiteral("\r") + QStringLiteral("\n")
                                                  + QStringLiteral("  Mégis folytatja?"),
                                              1);
}

}  // namespace

// Returns false when the user declines or a rule without appeal fails. Those rules show an error
// and leave at once. Milder findings are collected in hibak and put in one question at the very
// end, so they are not shown when an earlier return happens.
bool Ellenorzes(const TSzamla& Sz, QStringList& Naplo)
{
    const TFej& f = Sz.Fej;
    if (f.Arfolyam.IsZero()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nincs árfolyam!"));
        return false;
    }
    // This rule for web orders holds in the Csalad1 profile. The rate is rounded before the
    // comparison, so 1.2 gets past this test, yet the exact test for HUF further down still
    // refuses it.
    if (f.Tirvalesk && TNyomdaProfil::Aktualis().Csalad1()
        && !(f.Arfolyam.Rounded(0) == TBcd(1) && TervixCommonTools::PenznemEgyezik(f.Dev, QStringLiteral("HUF"), true))) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A webes megrendelés devizaneme HUF kell legyen!"));
        return false;
    }
    if (f.Tipus == 3 && !f.Proforma) {
        // The gross values are summed in the invoice currency. Lines of 1000 and -1500 give -500
        // and bring up the question; lines of 1500 and -1000 pass silently.
        TBcd n, b;
        TBcd osszeg;
        for (const TSor& s : Sz.Sorok) {
            SorErtek(s, n, b);
            osszeg = osszeg + b;
        }
        if (osszeg.IsNegative()
            && !frmTervixMsgDialog::TervixQuestion(
                QStringLiteral("Ez egy normál számla, negatív végösszeggel (") + osszeg.ToString(QLatin1Char(','))
                    + QStringLiteral("), amit a NAV Online rendszere kifogásolni fog.") + QStringLiteral("\r\n")
                    + QStringLiteral("Ennek ellenére folytatja a lezárást?"),
                1))
            return false;
    }
    QStringList hibak;
    if (f.Nev.trimmed().isEmpty())
        hibak << QStringLiteral("A vevő név üres!");
    if (f.Varos.trimmed().isEmpty())
        hibak << QStringLiteral("A vevő város nincs megadva!");
    if (f.Dev.trimmed().isEmpty())
        hibak << QStringLiteral("A deviza mező üres!");
    if (f.Arfolyam <= TBcd()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Érvénytelen árfolyam!"));
        return false;
    }
    // Rate and currency must agree. HUF demands exactly 1 and there is no override, whereas
    // another currency at rate 1 is left to the user.
    const bool huf = Huf(f);
    if (huf && f.Arfolyam != TBcd(1)) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A számla devizaneme HUF, de az árfolyam értéke nem 1!"));
        return false;
    }
    if (!huf && f.Arfolyam == TBcd(1)
        && !frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("A számla devizaneme nem HUF, ennek ellenére az árfolyam értéke 1! Biztos, hogy folytatja?"), 1))
        return false;
    bool uresMe = false, hianyzoMentes = false;
    for (const TSor& s : Sz.Sorok) {
        // Once a line without a unit is found the save is refused after the loop anyway, so units
        // and rates of later lines are no longer examined. The exemption test below stands outside
        // this condition and covers the remaining lines too.
        if (!uresMe) {
            if (s.Me.trimmed().isEmpty()) {
                hibak << QStringLiteral("Egy vagy több tétel mennyiségi egysége üres!");
                uresMe = true;
            } else if (!MegadhatoAfak.contains(s.Afa.ToString())) {
                hibak << QStringLiteral("Egy vagy több tétel ÁFA értéke (") + s.Afa.ToString(QLatin1Char(','))
                             + QStringLiteral(") eltér a megadhatóaktól!");
            }
        }
        if (s.Afa.IsZero() && s.NavAdomentesId.trimmed().isEmpty())
            hianyzoMentes = true;
    }
    if (uresMe) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A mennyiségi egységek kitöltése kötelező!"));
        return false;
    }
    // A proforma's numbers too: the invoice made from it meets the same checks.
    if (!TNyomdaProfil::Aktualis().SzamlaBizonylatSorozat()) {
        // The partner's stored numbers decide whether the checks can be spared: they are skipped
        // when the invoice's number equals the stored one and the partner is marked valid. A
        // partner not found leaves ervenyes false, so a number on the invoice is then checked.
        TPgQuery q;
        q.SetConnection(Kapcsolat());
        q.SetSQLText(QStringLiteral("select adoszam, par_adoszamnavvalid, csoportadoszam from partner where code = :p"));
        q.ParamByName(QStringLiteral("p"))->SetAsInteger(f.Partner);
        q.Open();
        const bool ervenyes = !q.Eof() && q.FieldByName(QStringLiteral("par_adoszamnavvalid"))->AsBoolean();
        const QString pAdoszam = q.Eof() ? QString() : q.FieldByName(QStringLiteral("adoszam"))->AsString();
        const QString pCsoport = q.Eof() ? QString() : q.FieldByName(QStringLiteral("csoportadoszam"))->AsString();
        q.Close();
        if (!f.Adoszam.trimmed().isEmpty() && (f.Adoszam != pAdoszam || !ervenyes)
            && (!AdoszamVizsgalat(f.Adoszam, f.Partner, Naplo) || !AdoszamForma(f.Adoszam, f.Partner, QString())))
            return false;
        // The group number on its own condition, whatever the buyer's number.
        if (!f.CsoportAdoszam.trimmed().isEmpty() && (f.CsoportAdoszam != pCsoport || !ervenyes)
            && (!AdoszamVizsgalat(f.CsoportAdoszam, f.Partner, Naplo)
                || !AdoszamForma(f.CsoportAdoszam, f.Partner, QStringLiteral("Csoportadószám: \r\n"))))
            return false;
    }
    if (!CsoportAdoszamRendben(f.Adoszam, f.CsoportAdoszam, f.Partner)
        && !frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("Az adószám 4-es adókódú. Nincs megadva az 5-ös adókódú csoport adószám! Kitöltése"
                           " kötelező! Mégis folytatja?"),
            1))
        return false;
    if (hianyzoMentes) {
        frmTervixMsgDialog::TervixErrorMessage(
            QStringLiteral("Egy 0% áfás téltel (NAV 0% adómentes) adóneme üres a VTSZ törzsben! Kitöltése kötelező!"));
        return false;
    }
    if (!hibak.isEmpty()
        && !frmTervixMsgDialog::TervixQuestion(QStringLiteral("A program a következő hibákat találta:\r")
                                                   + hibak.join(QLatin1Char('\r'))
                                                   + QStringLiteral("\rEnnek ellenére folytatja?"),
                                               1))
        return false;
    return true;
}

namespace {

// The rows of each key, for the keys of all lines in one statement (a key
// without rows is missing from the answer).
constexpr const char* KVtszDarab = "select kod, count(*) from vtsz where kod = any($1) group by kod";
constexpr const char* KTaskaDarab = "select taskaszam, count(*) from taska where taskaszam = any($1) group by taskaszam";

// Wraps the given two-column statement and folds its rows into one JSON object, such as
// {"A":1,"B":2}, which saves a query per line. For a key without rows the callers' value() reads
// 0. Sql is pasted into the text, so it must be a constant of the code; the keys go as a
// parameter.
QHash<QString, int> SoronkentiDarab(const char* Sql, const QStringList& Kulcsok)
{
    QHash<QString, int> darab;
    if (Kulcsok.isEmpty())
        return darab;
    std::vector<QByteArray> k;
    k.reserve(Kulcsok.size());
    for (const QString& s : Kulcsok)
        k.push_back(s.toUtf8());
    const QString json = Kapcsolat()
                             ->QueryValue(QStringLiteral("select coalesce(json_object_agg(k, n), '{}')::text from (%1) d(k, n)")
                                              .arg(QLatin1String(Sql)),  // sql-from-code: KVtszDarab, KTaskaDarab
                                          {PgTextArray(k)})
                             .toString();
    const QJsonObject o = QJsonDocument::fromJson(json.toUtf8()).object();
    for (auto i = o.begin(); i != o.end(); ++i)
        darab.insert(i.key(), i.value().toInt());
    return darab;
}

}  // namespace

// Returns the text of the first fault found and an empty string when there is none. A code must
// occur exactly once in vtsz; missing and ambiguous both count as faults.
QString KonyveloiFeladasHiba(const TSzamla& Sz, QStringList& Naplo)
{
    Lepes(Naplo, QStringLiteral("Előellenőrzés az könyvelői rendszerbe feladáshoz."));
    const bool csalad1 = TNyomdaProfil::Aktualis().Csalad1();
    QStringList kodok;
    for (const TSor& s : Sz.Sorok)
        if (!s.Vtsz.isEmpty())
            kodok << s.Vtsz;
    const QHash<QString, int> darabok = SoronkentiDarab(KVtszDarab, kodok);
    for (const TSor& s : Sz.Sorok) {
        Lepes(Naplo, QStringLiteral("VTSZ kód: \"") + s.Vtsz + QStringLiteral("\" "));
        QString hiba;
        if (s.Vtsz.isEmpty()) {
            hiba = QStringLiteral("A beírt VTSZ szám üres!");
        } else {
            const int db = darabok.value(s.Vtsz);
            if (db == 0)
                hiba = QStringLiteral("A megadott VTSZ (\"") + s.Vtsz + QStringLiteral("\") hiányzik a törzsből!");
            else if (db > 1)
                hiba = QStringLiteral("A megadott VTSZ (\"") + s.Vtsz
                       + QStringLiteral("\") kódból több is előfordul, így nem egyértelmű a feladás!");
        }
        // The zero test applies in the Csalad1 profile and just to a line whose code was in order,
        // so a code fault is the one reported. The gross can be zero with a nonzero quantity, for
        // instance at a zero price.
        if (hiba.isEmpty() && csalad1) {
            TBcd n, b;
            SorErtek(s, n, b);
            if (s.Db.IsZero() || b.IsZero())
                hiba = QStringLiteral("A mennyiség vagy bruttó ár 0!");
        }
        if (!hiba.isEmpty()) {
            Lepes(Naplo, QStringLiteral("A hiba oka, ha volt: ") + hiba);
            return hiba;
        }
    }
    Lepes(Naplo, QStringLiteral("A hiba oka, ha volt: "));
    return QString();
}

bool KonyveloiFeladasElellenorzes(const TSzamla& Sz, QStringList& Naplo)
{
    const QString hiba = KonyveloiFeladasHiba(Sz, Naplo);
    if (!hiba.isEmpty()) {
        // The question asks whether to stop, so yes returns false, the opposite of the questions
        // in Ellenorzes, where yes goes on. Answering no lets the faulty lines through with true.
        if (frmTervixMsgDialog::TervixQuestion(
                QStringLiteral("A számla tételei között van olyan, amelyik hibás, ezért a számla könyvelői rendszerbe"
                               " történő feladásánál problémákat okozhat! A hiba oka:\r")
                + hiba + QStringLiteral("\r") + QStringLiteral("Megszakítja a számla lezárási folyamatot?"))) {
            Lepes(Naplo, QStringLiteral("Hiba miatt megszakítva."));
            return false;
        }
        return true;
    }
    Lepes(Naplo, QStringLiteral("Nem volt hiba a tételeknél!"));
    Lepes(Naplo, QStringLiteral("Előellenőrzés vége."));
    return true;
}

void TetelElellenorzes(TSzamla& Sz)
{
    const QString dev = Sz.Fej.Dev.trimmed();
    // Ft is corrected in the invoice itself, which is why Sz is not const, and EAbort then stops
    // this attempt. On the next one Dev is HUF and passes.
    if (dev.compare(QStringLiteral("Ft"), Qt::CaseInsensitive) == 0) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A \"Ft\" devizanem helyett \"HUF\" használandó!"));
        Sz.Fej.Dev = QStringLiteral("HUF");
        throw EAbort();
    }
    if (dev.size() != 3)
        throw Exception(QStringLiteral("A devizanemnek 3 karakteresnek kell lennie!"));
    QStringList taskak;
    for (const TSor& s : Sz.Sorok)
        if (!s.Taska.trimmed().isEmpty())
            taskak << s.Taska;
    const QHash<QString, int> letezo = SoronkentiDarab(KTaskaDarab, taskak);
    bool nulla = false;
    for (const TSor& s : Sz.Sorok) {
        bool ok = false;
        // The whole text must parse as a number of at least 1: 4911 and 0049 pass, while 49.11, an
        // empty text and 0 throw.
        const qint64 vtsz = s.Vtsz.trimmed().toLongLong(&ok);
        if (!ok || vtsz < 1)
            throw Exception(QStringLiteral("A VTSZ nem lehet üres, illetve nem egész pozitív szám!"));
        if (s.Taska.trimmed().isEmpty())
            throw Exception(QStringLiteral("A táskaszám megadása kötelező!"));
        if (letezo.value(s.Taska) == 0)
            throw Exception(QStringLiteral("Az adott táskaszám nem található a táskák között!")
                            + QStringLiteral("(\"%1\")").arg(s.Taska));
        // Zero quantities are just noted here, so the user gets a single question, and only after
        // the faults that throw have been ruled out.
        nulla = nulla || s.Db.IsZero();
    }
    if (nulla
        && !frmTervixMsgDialog::TervixQuestion(
            QStringLiteral("A számla 0-s mennyisége(ke)t is tartalmaz. Biztos, hogy folytatja a műveletet?")))
        throw Exception(QStringLiteral("Felhasználói megszakítás!"));
}

bool KintlevosegEllenorzesKell(const TSzamla& Sz)
{
    // Payment modes 1 and 4 are the ones FejSora books as paid in full, so they leave no debt
    // behind. Mode 3 and invoice type 1 are exempt as well.
    return Sz.Fej.Fizmod != 1 && Sz.Fej.Fizmod != 3 && Sz.Fej.Fizmod != 4 && Sz.Fej.Tipus != 1;
}

void KintlevosegSzamitas(const TSzamla& Sz, qint64& Netto, qint64& Afa)
{
    // The rate is applied to the sums, and each sum is rounded once: three net values of 0.4 enter
    // as 1.2, not as three rounded amounts. VAT is gross less net.
    TBcd n, a;
    for (const TSor& s : Sz.Sorok) {
        TBcd sn, sb;
        SorErtek(s, sn, sb);
        n = n + sn;
        a = a + (sb - sn);
    }
    Netto = TervixUtils::FelfeleKerekit(n * Sz.Fej.Arfolyam);
    Afa = TervixUtils::FelfeleKerekit(a * Sz.Fej.Arfolyam);
}

// Compares the date with the company's latest invoice, taken as the one with the highest kod.
// Equal dates pass, and so do a proforma, a company without invoices and a last invoice without a
// date. For an earlier date the answer is stored in KorabbiKeltElfogadva, which lets Mentes skip
// its own date test; without that flag Mentes throws.
bool KeltEllenorzes(TSzamla& Sz)
{
    if (Sz.Fej.Proforma)
        return true;
    TPgQuery q;
    q.SetConnection(Kapcsolat());
    q.SetSQLText(QStringLiteral("select szamlaszam,  kelt  from szamfo where\n"
                                "kod = (select max(kod) from szamfo where cegkod=:aktivceg)"));
    q.ParamByName(QStringLiteral("aktivceg"))->SetAsInteger(Sz.Fej.Cegkod);
    q.Open();
    if (q.Eof() || q.FieldByName(QStringLiteral("kelt"))->IsNull())
        return true;
    const TDateTime utolso = q.FieldByName(QStringLiteral("kelt"))->AsDateTime();
    if (Sz.Fej.Kelt >= utolso)
        return true;
    Sz.KorabbiKeltElfogadva = frmTervixMsgDialog::TervixQuestion(
        QStringLiteral("A számla kelte korábbi, mint az utolsó számla kelte!") + QStringLiteral(" ")
        + DateTimeToQDate(utolso).toString(QStringLiteral("yyyy.MM.dd.")) + QStringLiteral(" ")
        + QStringLiteral("Folytatja?"));
    return Sz.KorabbiKeltElfogadva;
}

// --- The fields ----------------------------------------------------------------------

using MezoTabla::CsakAdat;
using MezoTabla::Nap;
using MezoTabla::TAdat;
using MezoTabla::TNulla;

// Describes the head's fields with type, size and format; FejSora turns them into insert columns
// through MezoTabla::Sor. Entries made with CsakAdat name no TFej member, and FejSora supplies
// values such as tipus, szamlaszam and netto itself. The table is built on the first call and then
// shared.
const MezoTabla::TTabla<TFej>& FejMezok()
{
    static const char* const cNap = "yyyy.mm.dd";
    static const char* const cFt = "### ### ###";
    static const char* const cDev = "# ### ###.##";
    auto csakSor = [](MezoTabla::TMezo<TFej> m) {
        m.CsakSor = true;
        return m;
    };
    // Marks an entry that must stay out of the generated columns because FejSora adds it by hand,
    // such as megjegyzes with its line breaks removed. Without the mark the insert would name the
    // column twice.
    auto nemOszlop = [](MezoTabla::TMezo<TFej> m) {
        m.NemOszlop = true;
        return m;
    };
    static const MezoTabla::TTabla<TFej> t = {
        CsakAdat<TFej>("KOD", {ftAutoInc}),
        CsakAdat<TFej>("TIPUS", {ftSmallint}),
        Nap("kelt", &TFej::Kelt, {ftDate, 0, cNap, nullptr, nullptr, "KELT"}),
        nemOszlop({"megjegyzes", &TFej::Megjegyzes, TNulla::Ertek, false, {ftString, 200, nullptr, nullptr, nullptr, "MEGJEGYZES"}}),
        CsakAdat<TFej>("SZAMLASZAM", {ftString, 15}),
        Nap("teljesites", &TFej::Teljesites, {ftDate, 0, cNap, nullptr, nullptr, "TELJESITES"}),
        Nap("fizetes", &TFej::Fizetes, {ftDate, 0, cNap, nullptr, nullptr, "FIZETES"}),
        {"fizmod", &TFej::Fizmod, TNulla::Ertek, false, {ftSmallint, 0, nullptr, nullptr, nullptr, "FIZMOD"}},
        {"nev", &TFej::Nev, TNulla::Ertek, false, {ftString, 150, nullptr, nullptr, nullptr, "NEV"}},
        {"varos", &TFej::Varos, TNulla::Ertek, false, {ftString, 50, nullptr, nullptr, nullptr, "VAROS"}},
        {"cim", &TFej::Cim, TNulla::Ertek, false, {ftString, 100, nullptr, nullptr, nullptr, "UTCA"}},
        {"isz", &TFej::Isz, TNulla::Ertek, false, {ftString, 25, nullptr, nullptr, nullptr, "ISZ"}},
        CsakAdat<TFej>("NETTO", {ftFMTBcd, 6, cFt}),
        CsakAdat<TFej>("AFA", {ftFMTBcd, 6, cFt}),
        CsakAdat<TFej>("ENGEDMENY", {ftFMTBcd, 6, cFt}),
        CsakAdat<TFej>("FELAR", {ftFMTBcd, 6, cFt}),
        CsakAdat<TFej>("FIZETETT", {ftFMTBcd, 6, cFt}),
        // Set by the save's callers, never by the editor.
        csakSor({"storno", &TFej::Storno, TNulla::Ertek, false, {ftBoolean, 0, nullptr, nullptr, nullptr, "STORNO"}}),
        CsakAdat<TFej>("STORNOZOTT", {ftBoolean}),
        {"zaro", &TFej::Zaro, TNulla::Ertek, false, {ftMemo, 0, nullptr, nullptr, nullptr, "ZARO"}},
        {"dev", &TFej::Dev, TNulla::Ertek, false, {ftString, 3}},
        {"arfolyam", &TFej::Arfolyam, TNulla::Ertek, false, {ftFMTBcd, 6}},
        {"bank", &TFej::Bank, TNulla::Ertek, false, {ftString, 30}},
        {"adoszam", &TFej::Adoszam, TNulla::Ertek, false, {ftString, 20}},
        {"csoportadoszam", &TFej::CsoportAdoszam, TNulla::Ertek, false, {ftString, 20}},
        {"memo", &TFej::Memo, TNulla::Ertek, false, {ftMemo}},
        {"kapcsoltszamla", &TFej::Kapcsoltszamla, TNulla::Ertek, false, {ftString, 15, nullptr, nullptr, nullptr, "kapcsoltSzamla"}},
        {"cegkod", &TFej::Cegkod, TNulla::Ertek, false, {ftInteger}},
        {"iban", &TFej::Iban, TNulla::Ertek, false, {ftString, 34, nullptr, nullptr, nullptr, "IBAN"}},
        {"swift", &TFej::Swift, TNulla::Ertek, false, {ftString, 11, nullptr, nullptr, nullptr, "SWIFT"}},
        CsakAdat<TFej>("dnetto", {ftFMTBcd, 6, cDev}),
        CsakAdat<TFej>("dafa", {ftFMTBcd, 6, cDev}),
        CsakAdat<TFej>("dfizetett", {ftFMTBcd, 6, cDev}),
        CsakAdat<TFej>("userkod", {ftInteger}),
        {"partner", &TFej::Partner, TNulla::Ertek, false, {ftInteger, 0, nullptr, nullptr, nullptr, "PARTNER"}},
        {"szekhely", &TFej::Szekhely, TNulla::Ertek, false, {ftString, 200}},
        Nap("szamviteli_datum", &TFej::SzamvitelDatum, {ftDate, 0, cNap}),
        // The editor's dictionary combo gives the value.
        csakSor({"szotar", &TFej::Szotar, TNulla::Ertek, false, {ftMemo}}),
        // Written only for an outgoing invoice with either set.
        nemOszlop({"eszamla", &TFej::ESzamla, TNulla::Ertek, false, {ftBoolean}}),
        nemOszlop({"allapot", &TFej::ESzamlaAllapot, TNulla::Ertek, false, {ftInteger}}),
        {"cg", &TFej::Cg, TNulla::Ertek, false, {ftString, 100}},
        {"partnerbanknev", &TFej::PartnerBankNev, TNulla::Ertek, false, {ftString, 50}},
        {"partnerbankszam", &TFej::PartnerBankSzam, TNulla::Ertek, false, {ftString, 50}},
        {"orszagtipus", &TFej::Orszagtipus, TNulla::Ertek, false, {ftInteger}},
        {"iso_orszagkod", &TFej::IsoOrszagkod, TNulla::Ertek, false, {ftString, 2}},
        {"tirvalesk", &TFej::Tirvalesk, TNulla::Ertek, false, {ftBoolean}},
    };
    return t;
}

// The counterpart of FejMezok for the lines, handed by Mentes to MezoTabla::Oszlopok. The columns
// khkod and kod are not here: Mentes adds the first depending on the Navision setting and the
// second once the head exists. The value of szamla_kod is not inserted but used by
// VarakozokLevetele.
const MezoTabla::TTabla<TSor>& SorMezok()
{
    static const char* const cErtek = "### ### ##0.00";
    auto nemOszlop = [](MezoTabla::TMezo<TSor> m) {
        m.NemOszlop = true;
        return m;
    };
    static const MezoTabla::TTabla<TSor> t = {
        {"db", &TSor::Db, TNulla::Ertek, false, {ftFMTBcd, 6, "### ### ##0.####", "#.####", "Mennyiség", "DB"}},
        {"afa", &TSor::Afa, TNulla::Ertek, false, {ftSmallint, 0, nullptr, nullptr, "ÁFA", "AFA"}},
        {"netto", &TSor::Netto, TNulla::Ertek, false, {ftFMTBcd, 6, "## ### ##0.00####", "#.####", "Nettó e.ár", "NETTO"}},
        {"nev", &TSor::Nev, TNulla::Ertek, false, {ftString, 250, nullptr, nullptr, "Megnevezés", "NEV"}},
        {"vtsz", &TSor::Vtsz, TNulla::Ertek, false, {ftString, 20, nullptr, nullptr, "VTSz", "VTSZ"}},
        {"eng", &TSor::Eng, TNulla::Ertek, false, {ftFMTBcd, 4, nullptr, nullptr, nullptr, "ENG"}},
        {"felar", &TSor::Felar, TNulla::Ertek, false, {ftFMTBcd, 4, nullptr, nullptr, nullptr, "FELAR"}},
        {"me", &TSor::Me, TNulla::Ertek, false, {ftString, 5, nullptr, nullptr, "M.e.", "ME"}},
        {"taska", &TSor::Taska, TNulla::Ertek, false, {ftString, 10, nullptr, nullptr, "Táska"}},
        {"nav_adomentes_id", &TSor::NavAdomentesId, TNulla::Ertek, false, {ftString, 10, nullptr, nullptr, nullptr, "Nav_adomentes_ID"}},
        {"kontir", &TSor::Kontir, TNulla::Ertek, false, {ftString, 20}},
        {"tipus", &TSor::Tipus, TNulla::Ertek, false, {ftInteger}},
        {"adat", &TSor::Adat, TNulla::Ertek, false, {ftString, 30}},
        {"adattipus", &TSor::Adattipus, TNulla::Ertek, false, {ftInteger}},
        {"taskateg_kod", &TSor::Termekkategoria, TNulla::UresSorban, false, {ftInteger, 0, nullptr, nullptr, nullptr, "Taskateg_kod"}},
        CsakAdat<TSor>("Taskateg_nev", {ftString, 30}),
        CsakAdat<TSor>("sor", {ftInteger}),
        CsakAdat<TSor>("tdHUF", {ftFMTBcd, 6}),
        {"jel", &TSor::Jel, TNulla::Ertek, false, {ftString, 10}},
        {"szamtol", &TSor::Szamtol, TNulla::UresSorban, false, {ftLargeint}},
        {"szamig", &TSor::Szamig, TNulla::UresSorban, false, {ftLargeint}},
        {"kateg", &TSor::Kateg, TNulla::UresSorban, false, {ftSmallint, 0, nullptr, nullptr, nullptr, "KATEG"}},
        {"kategnev", &TSor::Kategnev, TNulla::Ertek, false, {ftString, 100}},
        {"szamal_cikkszam", &TSor::Cikkszam, TNulla::Ertek, false, {ftString, 50}},
        // The job bag's waiting item (szamla.kod) the line was made of.
        nemOszlop({"szamla_kod", &TSor::Varakozo, TNulla::Ertek, false, {ftInteger}}),
        CsakAdat<TSor>("Ntotal", {ftFMTBcd, 2, cErtek, nullptr, "Nettó érték", nullptr, fkCalculated}),
        CsakAdat<TSor>("Total", {ftFMTBcd, 2, cErtek, nullptr, "Nettó érték", nullptr, fkCalculated}),
        CsakAdat<TSor>("Brutto", {ftFMTBcd, 2, cErtek, nullptr, "Bruttó érték", nullptr, fkCalculated}),
        CsakAdat<TSor>("afatotal", {ftFMTBcd, 2, cErtek, nullptr, nullptr, nullptr, fkCalculated}),
        CsakAdat<TSor>("tipusnev", {ftString, 25, nullptr, nullptr, "Típus", nullptr, fkCalculated}),
        CsakAdat<TSor>("adatnev", {ftString, 30, nullptr, nullptr, "Kapcsolódó", nullptr, fkCalculated}),
    };
    return t;
}

// --- The write -----------------------------------------------------------------------

namespace {

// An invoice needs lines, and each of its 0 % lines a known exemption code.
void TetelekEllenorzese(const TSzamla& Sz)
{
    if (Sz.Sorok.empty())
        throw Exception(QStringLiteral("A számlának nincs tétele!"));
    // Every caller's 0 % line needs its exemption code, not only the editor's.
    TDataSet* kodok = dmKonstansok::KonstansData ? dmKonstansok::KonstansData->NAVAdomentes : nullptr;
    // When the constants module is missing, kodok is null and just an empty code is refused.
    // Messages count lines from 1. The call arg(Nev, kod) fills both places in one pass, so a
    // percent sign with a digit inside the name is not taken for another place.
    for (size_t i = 0; i < Sz.Sorok.size(); ++i) {
        const QString kod = Sz.Sorok[i].NavAdomentesId.trimmed();
        if (!Sz.Sorok[i].Afa.IsZero())
            continue;
        if (kod.isEmpty())
            throw Exception(QStringLiteral("A(z) %1. tétel (%2) 0%-os, de nincs NAV adómentességi kódja!")
                                .arg(i + 1)
                                .arg(Sz.Sorok[i].Nev));
        // A code outside the authority's cases could not be reported.
        if (kodok && !kodok->Locate(QStringLiteral("NavID"), kod, {}))
            throw Exception(QStringLiteral("A(z) %1. tétel (%2) NAV adómentességi kódja (%3) ismeretlen!")
                                .arg(i + 1)
                                .arg(Sz.Sorok[i].Nev, kod));
    }
}

// The job bags' waiting items leave their list with the invoice; one taken
// meanwhile by another invoice stops this one.
void VarakozokLevetele(TPgConnection* c, const TSzamla& Sz, QStringList& Naplo)
{
    // An item is listed once even if several lines came from it, because the number of deleted
    // rows is compared with the length of this list. Lines whose Varakozo is 0 or less are passed
    // over.
    QStringList varakozok;
    for (const TSor& s : Sz.Sorok)
        if (s.Varakozo > 0 && !varakozok.contains(QString::number(s.Varakozo)))
            varakozok << QString::number(s.Varakozo);
    if (!varakozok.isEmpty()) {
        Lepes(Naplo, QStringLiteral("Számlázandó tételek."));
        // The delete itself tests whether the items were still free. For lines with items 5, 7 and
        // 7 the list holds 5 and 7; if just one row goes, the message says 1 and the exception
        // stops the save.
        const int levett = c->ExecSQL(
            QStringLiteral("delete from szamla where kod = any(string_to_array($1, ',')::int[])"),
            {varakozok.join(QLatin1Char(','))});
        if (levett != varakozok.size())
            throw Exception(QStringLiteral("A táska számlázandó tételei közül %1 már másik számlára került!")
                                .arg(varakozok.size() - levett));
    }
}

void CsatolmanyokIrasa(TPgConnection* c, const TSzamla& Sz, int Kod, QStringList& Naplo)
{
    Lepes(Naplo, QStringLiteral("Csatolányok mentése."));
    std::vector<TPgRowValues> fajlok;
    // The rows are tied to the invoice by the pair tipus KSZ and kod. What is passed on is the
    // path or link in Fajl, not the file's content. An Ido of 0 means no time and is written as
    // null.
    for (const TCsatolmany& cs : Sz.Csatolmanyok)
        fajlok.push_back({{QStringLiteral("tipus"), QStringLiteral("KSZ")},
                          {QStringLiteral("kod"), Kod},
                          {QStringLiteral("nev"), cs.Nev},
                          {QStringLiteral("file"), cs.Fajl},
                          {QStringLiteral("memo"), cs.Memo},
                          {QStringLiteral("usernev"), cs.Usernev},
                          {QStringLiteral("ido"), cs.Ido == 0 ? QVariant() : QVariant(DateTimeToQDateTime(cs.Ido))}});
    PgInsertRows(c, QStringLiteral("fajlok"), fajlok);
}

// What the invoice does to its job bags: the workflow closed, the state moved
// forward, the permission to-dos ticked.
void TaskakLezarasa(TPgConnection* c, const TSzamla& Sz, QStringList& Naplo)
{
    const TFej& f = Sz.Fej;
    // A target state of 0 or less switches the state change off, while closing the workflow and
    // ticking the to-dos go on.
    const int cel = TervixCommonTools::Nyomda.SzamlaAllapot;
    for (const TTaskaLezaras& l : Sz.Taskak) {
        Lepes(Naplo, QStringLiteral("Táska kód/szám: %1/%2").arg(l.Szam).arg(l.Taskaszam));
        if (f.Tipus > 1 && l.Lezar && SzData::Rekord().Folyamatlezaras)
            SzamlaTaskaLezarasok::TaskaFolyamatLezaras(l.Taskaszam);
        if (f.Tipus > 1 && l.Lezar && cel > 0) {
            // Forward only, with the job bag's row locked against a
            // concurrent change.
            const QVariant most = c->QueryValue(
                QStringLiteral("select max(allapot) from (select allapot from taska where szam = $1 for update) t"), {l.Szam});
            // With a target of 7 a job bag in state 4 is moved and one in state 9 stays. Null
            // means that the job bag is gone or has no state, and nothing is done. The locking
            // select sits in a subquery because PostgreSQL does not allow for update beside an
            // aggregate.
            if (!most.isNull() && most.toInt() < cel) {
                if (GuiAdatmodul)
                    GuiAdatmodul->TaskaAllapotAllitas(l.Szam, cel, true, false);
                else
                    c->ExecSQL(QStringLiteral("update taska set allapot = $1 where szam = $2 and allapot < $1"),
                               {cel, l.Szam});
            }
        }
        // Ticking depends on neither Lezar nor the invoice type. The state is read again, as
        // LezarandoTaskak worked out the flags earlier and the to-do may have moved on since; 3 or
        // more is not touched.
        for (auto [tipus, tick] : {std::pair{8, l.TaskaEngLezar}, std::pair{9, l.SzallitasEngLezar}}) {
            if (!tick)
                continue;
            const int allapot = TodoLezaras::TaskaTodoAllapot(l.Szam, tipus);
            if (allapot >= 0 && allapot < 3)
                TodoLezaras::TaskaTodoAllapotBeallitasa(l.Szam, tipus, 3);
        }
    }
}

// The follow-up steps of a saved invoice, in their order; read before the
// number is drawn, so that the numbering lock is not held over them.
QStringList UtomunkaLepesek(TPgConnection* c, const TFej& f)
{
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    // A kind used here needs an entry in UtomunkaTipusok, whose positions are stored as the
    // sorrend; the order of these statements has no effect on that. This list decides which steps
    // the invoice gets.
    QStringList lepesek = {QStringLiteral("NAV"), QStringLiteral("ESZAMLA")};
    if (ny.Csalad1())
        lepesek << QStringLiteral("KONYVELES");
    if (ny.Csalad427())
        lepesek << QStringLiteral("KESZLET");
    if (ny.Csalad325())
        lepesek << QStringLiteral("ZUP");
    lepesek << QStringLiteral("NYOMTATAS");
    // This step needs the setting, payment mode 1 and a rate of exactly 1, so an invoice at a rate
    // of 400 gets none.
    if (SzData::Rekord().Penztarbizonylattal && f.Fizmod == 1 && f.Arfolyam == TBcd(1))
        lepesek << QStringLiteral("PENZTAR");
    lepesek << QStringLiteral("AUTOESEMENY");
    if (c->QueryValue(QStringLiteral("select count(*) from partner where code = $1 and"
                                     " coalesce(nullif(trim(qc_nyomdakod), ''), '0') ~ '^[0-9]+$' and"
                                     " coalesce(nullif(trim(qc_nyomdakod), ''), '0')::integer > 0"),
                      {f.Partner})
            .toInt()
        > 0)
        lepesek << QStringLiteral("QC");
    if (TervixCommonTools::IsNavisionFeladasAktiv())
        lepesek << QStringLiteral("NAVISION");
    lepesek << QStringLiteral("EDI");
    return lepesek;
}

// The follow-up steps queued as rows, done after the commit.
void UtomunkakSorba(TPgConnection* c, const TFej& f, const QStringList& lepesek, int Kod)
{
    // Written in the invoice's own transaction, so a rolled-back invoice leaves no steps. User and
    // workstation are recorded because UtomunkaFeldolgozas narrows its work by them. The adat
    // column is filled for NYOMTATAS alone, and a negative NyomtatasPeldany leaves it null there
    // too.
    std::vector<TPgRowValues> sor;
    for (const QString& l : lepesek)
        sor.push_back({{QStringLiteral("tipus"), l},
                       {QStringLiteral("szamfo_kod"), Kod},
                       {QStringLiteral("sorrend"), int(UtomunkaTipusok.indexOf(l))},
                       {QStringLiteral("userkod"), TervixCommonTools::AktUserKod},
                       {QStringLiteral("munkaallomas"), Munkaallomas()},
                       {QStringLiteral("adat"), l == QLatin1String("NYOMTATAS") && f.NyomtatasPeldany >= 0
                                                    ? QVariant(QString::number(f.NyomtatasPeldany))
                                                    : QVariant()}});
    PgInsertRows(c, QStringLiteral("szamla_utomunka"), sor);
}

// The totals in forints and in the invoice currency.
void Osszesenek(const TFej& f, const TBcd& nettoSum, const TBcd& afaSum, TMentett& m)
{
    // Forint totals are the sums times the rate, in whole forints. A net sum of 100.25 at rate 400
    // gives Netto 40100 and DNetto 100.25. At rate 1 outside Csalad379 a sum of 1000.4 gives 1000
    // for both, so the two pairs agree exactly.
    m.Netto = TervixSzamlaData::KerekitesEgeszre(f.Arfolyam * nettoSum);
    m.Afa = TervixSzamlaData::KerekitesEgeszre(f.Arfolyam * afaSum);
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    if (f.Arfolyam == TBcd(1) && !ny.Csalad379()) {
        Lepes(m.Naplo, QStringLiteral("HUF ág."));
        m.DNetto = m.Netto;
        m.DAfa = m.Afa;
    } else {
        Lepes(m.Naplo, QStringLiteral("Dev. ág."));
        m.DNetto = TervixSzamlaData::KerekitesFillerre(nettoSum);
        m.DAfa = TervixSzamlaData::KerekitesFillerre(afaSum);
    }
}

// The head's row: its fields and what the save works out for it.
TPgRowValues FejSora(const TFej& f, const TMentett& m, const TBcd (&tipusHuf)[3], const QVariant& Ma)
{
    // Modes 1 and 4 count as paid at once: fizetett gets net plus VAT, otherwise zero. Mentes
    // fetches the date Ma under the same condition, so a new paid mode must be added in both
    // places or fizetettd would be null.
    const bool fizetve = f.Fizmod == 1 || f.Fizmod == 4;
    TPgRowValues fej = MezoTabla::Sor(f, FejMezok());
    // These values follow the generated ones, so a name listed here must not be a column that
    // MezoTabla::Sor also gives. A proforma is stored as type 6 whatever f.Tipus says. In
    // megjegyzes a CR LF pair ends up as a single blank. The temporary list lives as long as the
    // loop, so its elements may be moved from.
    for (TPgColumnValue& v : TPgRowValues{
             {QStringLiteral("szamlaszam"), m.Szamlaszam},
             {QStringLiteral("tipus"), f.Proforma ? 6 : f.Tipus},
             {QStringLiteral("userkod"), TervixCommonTools::AktUserKod},
             {QStringLiteral("netto"), Bcd(m.Netto)},
             {QStringLiteral("afa"), Bcd(m.Afa)},
             {QStringLiteral("dnetto"), Bcd(m.DNetto)},
             {QStringLiteral("dafa"), Bcd(m.DAfa)},
             {QStringLiteral("fizetett"), Bcd(fizetve ? m.Netto + m.Afa : TBcd())},
             {QStringLiteral("dfizetett"), Bcd(fizetve ? m.DNetto + m.DAfa : TBcd())},
             {QStringLiteral("normal"), Bcd(tipusHuf[0])},
             {QStringLiteral("termekdij"), Bcd(tipusHuf[1])},
             {QStringLiteral("eloleg"), Bcd(tipusHuf[2])},
             {QStringLiteral("megjegyzes"),
              QString(f.Megjegyzes).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QString())},
             {QStringLiteral("x_ins_user"), TervixCommonTools::AktUserKod},
         })
        fej.push_back(std::move(v));
    if (fizetve)
        fej.push_back({QStringLiteral("fizetettd"), Ma});
    if (!f.Proforma && (f.ESzamla || f.ESzamlaAllapot != 0)) {
        fej.push_back({QStringLiteral("eszamla"), f.ESzamla});
        fej.push_back({QStringLiteral("allapot"), f.ESzamlaAllapot});
    }
    return fej;
}

// The advances deducted from: their use recounted, none deducted beyond what is open.
void ElolegekFelhasznalasa(TPgConnection* c, const QStringList& elolegek, int Cegkod)
{
    // Must run after the lines are inserted, so that this invoice's deduction is in the recount.
    // An advance of 100000 may be used up to exactly 100000; 100001 throws. A Cegkod of 0 matches
    // the number in every company.
    for (const QString& e : elolegek) {
        TervixSzamlaData::ElolegFelhasznalasFrissites(e, Cegkod);
        if (c->QueryValue(QStringLiteral("select count(*) from szamfo where szamlaszam = $1 and ($2 = 0 or cegkod = $2)"
                                         " and felhasznalteloleg > eloleg"),
                          {e, Cegkod})
                .toInt()
            > 0)
            throw Exception(QStringLiteral("A(z) %1 előlegszámla nyitott előlegénél nagyobb a levonás!").arg(e));
    }
}

}  // namespace

// The order matters. The checks and sums come before the number is drawn, the head goes before the
// lines because they carry its kod, and the consequences for job bags, advances and the partner
// follow once both are written. Failures leave by exception, so a returned TMentett means that the
// commit call was passed.
TMentett Mentes(TPgTransaction& tr, const TSzamla& Sz)
{
    TPgTransaction t(tr, TPgNesting::Join);
    TPgConnection* c = tr.Connection();
    // Has to exist before the first call that could raise a message. Being declared after t it is
    // destroyed first, and it also restores the hook when an exception leaves the function.
    TUzenetHalasztas halasztas(c);
    const TFej& f = Sz.Fej;
    const QString prefix = f.Proforma ? QStringLiteral("p") : QString();
    TMentett m;
    m.Proforma = f.Proforma;
    Lepes(m.Naplo, QStringLiteral("Számla összeállítás kezdete."));
    TetelekEllenorzese(Sz);

    // The line values and their sums in the invoice currency.
    std::vector<TBcd> nettok(Sz.Sorok.size());
    TBcd nettoSum, afaSum, tipusSum[3];
    TSzamlaszamAdatok adatok;
    adatok.Cegkod = f.Cegkod;
    adatok.Fizmod = f.Fizmod;
    adatok.Arfolyam = f.Arfolyam;
    adatok.Adoszam = f.Adoszam;
    adatok.Partner = f.Partner;
    adatok.Teljesites = f.Teljesites;
    adatok.BeirtSzamlaszam = f.BeirtSzamlaszam;
    for (size_t i = 0; i < Sz.Sorok.size(); ++i) {
        const TSor& s = Sz.Sorok[i];
        TBcd n, b;
        SorErtek(s, n, b);
        nettok[i] = n;
        nettoSum = nettoSum + n;
        afaSum = afaSum + (b - n);
        // The three sums become normal, termekdij and eloleg in the head. Lines of another type,
        // such as the advance deductions of type 3, still count in nettoSum but in none of the
        // three; the test also keeps the index inside the array.
        if (s.Tipus >= 0 && s.Tipus <= 2)
            tipusSum[s.Tipus] = tipusSum[s.Tipus] + n;
        adatok.Sorok.push_back({s.Jel, n});
    }

    // What needs no number is made before it is drawn: the numbering row
    // stays locked from the draw to the commit, and every workstation of
    // the company waits for it. The lines' columns, the server's date (the
    // transaction's, the same at any point of it) and the follow-up steps.
    TPgColumnRows sorok(Sz.Sorok.size());
    MezoTabla::Oszlopok(Sz.Sorok, SorMezok(), sorok);
    {
        // The khkod column has two sources, Kontir when the Navision transfer is on and Khkod
        // otherwise, so it is added here and not through SorMezok.
        const bool kontirral = TervixCommonTools::IsNavisionFeladasAktiv();
        std::vector<QByteArray> khkod(Sz.Sorok.size());
        for (size_t i = 0; i < Sz.Sorok.size(); ++i)
            khkod[i] = (kontirral ? Sz.Sorok[i].Kontir : Sz.Sorok[i].Khkod).toUtf8();
        sorok.Texts(QStringLiteral("khkod"), khkod);
    }
    const QVariant ma = f.Fizmod == 1 || f.Fizmod == 4 ? c->QueryValue(QStringLiteral("select current_date")) : QVariant();
    const QStringList utomunkak = f.Proforma ? QStringList() : UtomunkaLepesek(c, f);

    Lepes(m.Naplo, QStringLiteral("Számlaszám frissítés."));
    m.Szamlaszam = SzData::KovetkezoSzamlaszam(t, adatok, f.Proforma);
    Lepes(m.Naplo, QStringLiteral("Új számlaszám: ") + m.Szamlaszam + QStringLiteral(" / Cég: ") + QString::number(f.Cegkod));
    if (!f.Proforma && !Sz.KorabbiKeltElfogadva) {
        // Under the numbering lock no other workstation saves meanwhile.
        const QVariant utolso = c->QueryValue(
            QStringLiteral("select max(kelt) from szamfo where kod = (select max(kod) from szamfo where cegkod = $1)"),
            {f.Cegkod});
        // KeltEllenorzes ran before the lock and another invoice may have been saved since, hence
        // the second test. Here just the days are compared, and an unset Kelt or a company without
        // invoices passes.
        if (!utolso.isNull() && f.Kelt != 0 && DateTimeToQDate(f.Kelt) < utolso.toDate())
            throw Exception(QStringLiteral("A számla kelte korábbi, mint az utolsó számla kelte!") + QStringLiteral(" ")
                            + utolso.toDate().toString(QStringLiteral("yyyy.MM.dd.")));
    }

    Lepes(m.Naplo, QStringLiteral("Számla összesenek."));
    Osszesenek(f, nettoSum, afaSum, m);
    TBcd tipusHuf[3];
    // The types are rounded one by one, so they need not add up to Netto: at rate 1, sums of 0.4,
    // 0.4 and 0.4 give three zeros, while Netto is 1 from 1.2.
    for (int i = 0; i < 3; ++i)
        tipusHuf[i] = TervixSzamlaData::KerekitesEgeszre(tipusSum[i] * f.Arfolyam);

    Lepes(m.Naplo, QStringLiteral("Számla mentése."));
    TPgRowValues fej = FejSora(f, m, tipusHuf, ma);
    // The insert returns the new head's key. Lines, attachments, queue rows and the result all
    // refer to it, hence the stop on a value below 1.
    m.Kod = PgInsertRow(c, prefix + QStringLiteral("szamfo"), fej).toInt();
    if (m.Kod < 1)
        throw Exception(QStringLiteral("A számla fej kódja nem lehet 1-nél kisebb!"));
    Lepes(m.Naplo, QStringLiteral("Kódja: ") + QString::number(m.Kod));

    sorok.Same(QStringLiteral("kod"), m.Kod);
    QStringList elolegek;
    // Type 3 lines with Adattipus 1 hold the number of an advance invoice in Adat. Two deductions
    // from the same advance give one entry, so it is locked and recounted once.
    for (const TSor& s : Sz.Sorok)
        if (s.Tipus == 3 && s.Adattipus == 1 && !elolegek.contains(s.Adat))
            elolegek << s.Adat;
    // The advance heads deducted from stay locked until the commit, so two
    // invoices never both take the same open advance.
    if (!f.Proforma)
        for (const QString& e : elolegek)
            c->QueryValue(QStringLiteral("select kod from szamfo where szamlaszam = $1 and ($2 = 0 or cegkod = $2)"
                                         " order by kod for update"),
                          {e, f.Cegkod});
    Lepes(m.Naplo, QStringLiteral("Másolás."));
    // The lines must be in the table before the advances are recounted. The locks on the advance
    // heads come first, so a competing invoice waits there until this one is committed or undone.
    sorok.Insert(c, prefix + QStringLiteral("szamal"));
    if (!f.Proforma)
        VarakozokLevetele(c, Sz, m.Naplo);
    if (!f.Proforma)
        ElolegekFelhasznalasa(c, elolegek, f.Cegkod);

    if (!Sz.Csatolmanyok.empty())
        CsatolmanyokIrasa(c, Sz, m.Kod, m.Naplo);

    // Steps handed in by the caller find head, lines and attachments written and the transaction
    // still open. An exception from one of them stops the save.
    for (const auto& l : Sz.TranzakcioLepesek)
        l(c, m.Kod);

    Lepes(m.Naplo, QStringLiteral("Táska állapot?"));
    if (!f.Proforma) {
        TaskakLezarasa(c, Sz, m.Naplo);
        TervixSzamlaData::PartnerTartozasFrissites(f.Partner);

        UtomunkakSorba(c, f, utomunkak, m.Kod);
        if (f.NavFeladas >= 0 && InvoiceOutputHooks.NAVRogzitesProc)
            InvoiceOutputHooks.NAVRogzitesProc(t, m.Kod, f.NavFeladas == 1, f.NavIndok);
    } else {
        // A proforma gets no queue rows, so its message is raised after the commit, whereas an
        // invoice has the AUTOESEMENY step. The key is copied because the callback may run when m
        // no longer exists.
        const int kod = m.Kod;
        RunAfterCommit(c, [kod] { UjSzamlaAutoEsemeny(kod, true); });
    }
    t.Commit();
    Lepes(m.Naplo, QStringLiteral("Tranzakció lezárva."));
    return m;
}

// --- After the commit ----------------------------------------------------------------

void Regisztral(const QString& Tipus, TUtomunka Munka, bool Egyszer)
{
    // Noted before the move, which leaves Munka in an unspecified state. An empty function takes
    // the kind out of both collections, and a second registration replaces the first.
    const bool van = bool(Munka);
    if (van)
        Munkak().insert(Tipus, [m = std::move(Munka)](TPgTransaction*, int Kod) { m(Kod); });
    else
        Munkak().remove(Tipus);
    if (van && Egyszer)
        EgyszerMunkak().insert(Tipus);
    else
        EgyszerMunkak().remove(Tipus);
}

void RegisztralTranzakcioban(const QString& Tipus, TUtomunkaTranzakcioban Munka)
{
    // A kind that runs in a transaction cannot also be a run-once kind, so a mark left by an
    // earlier Regisztral is cleared first.
    EgyszerMunkak().remove(Tipus);
    if (!Munka) {
        Munkak().remove(Tipus);
        return;
    }
    Munkak().insert(Tipus, [m = std::move(Munka)](TPgTransaction* Tr, int Kod) {
        if (!Tr)
            throw Exception(QStringLiteral("Az utómunka (%1) tranzakció nélkül nem futtatható!").arg(Kod));
        m(*Tr, Kod);
    });
}

int UtomunkaFeldolgozas(int SzamfoKod, QStringList* Hibak)
{
    // Does nothing inside an open transaction, where the steps would become part of it; the rows
    // wait in the table for a later call. The same holds without a connection or without handlers.
    TPgConnection* c = DefaultPgConnection();
    if (!c || !c->Connected() || c->InTransaction() || Munkak().isEmpty())
        return 0;
    const UtomunkaSor::TSor sor{QStringLiteral("szamla_utomunka"), QStringLiteral("szamfo_kod"),
                                QStringLiteral("szamfo_kod, sorrend, kod"), QStringLiteral("Számla utómunka")};
    UtomunkaSor::TSzukites sz;
    // A positive key narrows the run to that invoice; 0 or less asks for the own rows, with user
    // and workstation given for the purpose.
    sz.Hivatkozas = SzamfoKod;
    sz.Sajat = SzamfoKod <= 0;
    sz.Userkod = TervixCommonTools::AktUserKod;
    sz.Munkaallomas = Munkaallomas();
    // The registered kinds are passed along, so that the lambda finds a handler for a row it is
    // given; for an unknown kind value() would return an empty function, and calling that throws.
    return UtomunkaSor::Feldolgozas(
        c, sor, Munkak().keys(), [](const QString& Tipus, int Kod, TPgTransaction* Tr) { Munkak().value(Tipus)(Tr, Kod); }, sz, Hibak,
        EgyszerMunkak().values());
}

void UjSzamlaAutoEsemeny(int Kod, bool Proforma)
{
    // Works from the saved row and not from the TSzamla, so it can be called later with just the
    // key. A missing row ends it without a message.
    TPgQuery q;
    q.SetConnection(Kapcsolat());
    q.SetSQLText(QStringLiteral("select f.partner, f.cegkod, f.nev, f.szamlaszam, f.netto + f.afa as brutto, f.fizetes,"
                                " coalesce(p.engedely, 0) as engedely from ")
                 + (Proforma ? QStringLiteral("pszamfo") : QStringLiteral("szamfo"))
                 + QStringLiteral(" f left join partner p on p.code = f.partner where f.kod = :kod"));
    q.ParamByName(QStringLiteral("kod"))->SetAsInteger(Kod);
    q.Open();
    if (q.Eof())
        return;
    TervixCommonTools::TAutoUzenetRekord r;
    // A proforma raises event 15 and an invoice 14. A partner that is missing or has no engedely
    // is passed on as 0, thanks to the left join and the coalesce.
    r.Esemeny = Proforma ? 15 : 14;
    r.Partner = q.FieldByName(QStringLiteral("partner"))->AsInteger();
    r.Cegkod = q.FieldByName(QStringLiteral("cegkod"))->AsInteger();
    r.Feltetel = q.FieldByName(QStringLiteral("engedely"))->AsInteger();
    r.Relacio = QStringLiteral("<=");
    // The due date may be null; the text after its label then stays empty instead of showing a
    // zero date.
    const TField* fiz = q.FieldByName(QStringLiteral("fizetes"));
    r.Uzenetszoveg = (Proforma ? QStringLiteral("Új proforma számla") : QStringLiteral("Új számla")) + QStringLiteral(": ")
                     + q.FieldByName(QStringLiteral("nev"))->AsString() + QStringLiteral("\r")
                     + QStringLiteral("Száma") + QStringLiteral(": ") + q.FieldByName(QStringLiteral("szamlaszam"))->AsString()
                     + QStringLiteral("\r") + QStringLiteral("Fizetendő") + QStringLiteral(": ")
                     + FormatBcd(QStringLiteral("0.00"),
                                 TervixSzamlaData::KerekitesFillerre(q.FieldByName(QStringLiteral("brutto"))->AsBCD()))
                     + QStringLiteral("\r") + QStringLiteral("Határidő") + QStringLiteral(": ")
                     + (fiz->IsNull() ? QString() : DateTimeToQDate(fiz->AsDateTime()).toString(QStringLiteral("yyyy.MM.dd")));
    KommunikacioSzolgaltatas::AutoUzenetKuldes(r);
}

}  // namespace TervixSzamlaMentes
