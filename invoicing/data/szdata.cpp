/*
 * Keeps the invoicing settings in one program-wide state and draws invoice and cash voucher
 * numbers from counters in the single szadm row. The state is filled on first use from the
 * installation's profile, the szadm row and the option table, and stays until it is dropped. A
 * number is drawn inside the caller's transaction: the row is locked, the counter's present value
 * becomes the number, and the counter is then stepped, so a rollback also takes back the step. The
 * remaining functions check an invoice against calculated values and public procurement, and store
 * its PDF once.
 */
#include "invoicing/data/szdata.h"

#include "invoicing/data/bcdertek.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/szolgaltatasok.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixjogok.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/db/pgtransaction.h"

#include <QDate>
#include <QPointer>

namespace SzData {

using TervixSzamlaData::BcdErtek;

namespace {

struct TAllapot {
    TSzamlaParameterRekord Rekord;
    QString SzamlaJel;
    int AktivCeg = 0;
    QString AktivCegNev;
    bool Betoltve = false;
};

// The state is created at the first call. Code that runs during loading must come here and not
// through Betoltott(), which would start the loading again while Betoltve is still false.
TAllapot& A()
{
    static TAllapot a;
    return a;
}

// The pointer turns null when the list is destroyed, so the filter is never set on a dead dataset.
QPointer<TDataSet>& PenztarLista()
{
    static QPointer<TDataSet> l;
    return l;
}

// Pads but doesn't cut: with width 4, 12 gives "0012" and 12345 stays "12345".
QString Nullak(qint64 Szam, int Szelesseg)
{
    return QString::number(Szam).rightJustified(Szelesseg, QLatin1Char('0'));
}

// Refuses to go on without an open transaction, because the row lock and the counter's step must
// last until the caller commits or rolls back.
TPgConnection* TranzakcioKapcsolat(TPgTransaction& tr)
{
    if (!tr.Active() || !tr.Connection())
        throw Exception(QStringLiteral("A számlaszám csak nyitott tranzakcióban kérhető!"));
    return tr.Connection();
}

// Locks the parameter row for the rest of the caller's transaction and
// answers its values by column; the lock waits at most 10 seconds. The
// workstations queue for it in the order they asked, by a lock of the
// transaction taken first: the server hands a row lock on after a commit
// to whichever asks next, so under load a save could lose many turns in a
// row. Honap, when given, takes the month of the server's date.
QVariantMap ZaroltParameterSor(TPgConnection* c, int* Honap = nullptr)
{
    // The time-out is set before the queue's lock, in a subquery the
    // server runs first; both go to the server with the row's read, in one
    // round trip.
    c->ExecSQLWithNext(QStringLiteral("select pg_advisory_xact_lock(hashtext('szadm'), 0) from (select"
                                      " set_config('lock_timeout', '10000', true)) t"));
    TPgQuery q;
    q.SetConnection(c);
    // The row's physical position (ctid) is read along with it and serves as its key in Leptet. It
    // holds while the row is locked and not yet updated.
    q.SetSQLText(QStringLiteral("select ctid::text as sor_ctid, extract(month from current_date)::integer as"
                                " sor_honap, * from szadm limit 1 for update"));
    q.Open();
    if (q.Eof())
        throw Exception(QStringLiteral("Hiányzik a számla paraméter rekord (szadm)!"));
    QVariantMap m;
    // Names are stored in lower case, so look-ups in this map must use lower case too.
    for (TField* f : q.Fields())
        m.insert(f->FieldName().toLower(), f->Value());
    q.Close();
    if (Honap)
        *Honap = m.value(QStringLiteral("sor_honap")).toInt();
    m.remove(QStringLiteral("sor_honap"));
    return m;
}

// The time-out back to none, sent with the next statement of the
// transaction.
void LockIdoVissza(TPgConnection* c)
{
    c->ExecSQLWithNext(QStringLiteral("select set_config('lock_timeout', '0', true)"));
}

// The counter column of a series (szamla1 ... szamla9); another series has
// no column, as the database would say of a missing field.
QString SorozatOszlop(const QVariantMap& Sor, const QString& Elotag, int Sorozat)
{
    const QString nev = Elotag + QString::number(Sorozat);
    if (Sorozat < 1 || !Sor.contains(nev))
        throw Exception(QStringLiteral("Field '%1' not found").arg(nev));
    return nev;
}

// Steps all given columns in one update: "szamla" and "szamla4" give "szamla = szamla + 1, szamla4
// = szamla4 + 1". Call it once for each locked read, since the update gives the row a new ctid and
// a second call with the same Sor would find no row.
void Leptet(TPgConnection* c, const QVariantMap& Sor, const QStringList& Oszlopok)
{
    // The columns come from this unit's own names, checked against the row.
    QStringList set;
    for (const QString& o : Oszlopok) {
        if (!Sor.contains(o))
            throw Exception(QStringLiteral("Field '%1' not found").arg(o));
        set << o + QStringLiteral(" = ") + o + QStringLiteral(" + 1");
    }
    c->ExecSQL(QStringLiteral("update szadm set ") + set.join(QStringLiteral(", ")) + QStringLiteral(" where ctid = $1::tid"),
               {Sor.value(QStringLiteral("sor_ctid"))});
}

// The aggregate always answers one row, so an unknown partner or an empty type gives 0.
int PartnerOrszagtipus(TPgConnection* c, int Partner)
{
    const QVariant v = c->QueryValue(QStringLiteral("select coalesce(max(orszagtipus), 0) from partner where code = $1"), {Partner});
    return v.toInt();
}

// Installation 371: prefix (the fulfilment's two-digit year and "/", "D" for
// a foreign currency, else "K" for cash) and the next counter of that
// prefix, as a number over the saved numbers of the prefix.
QString EvesSzamlaszam(TPgConnection* c, const TSzamlaszamAdatok& a)
{
    // A fulfilment in 2024 gives "24/", with cash "K24/", and with a rate other than 1 "D24/" even
    // if paid in cash. If the highest saved number is "K24/0123", the next is "K24/0124"; a prefix
    // without saved numbers starts at 0001.
    const QDate telj = DateTimeToQDate(a.Teljesites);
    QString elotag = QString::number(telj.year() % 100).rightJustified(2, QLatin1Char('0')) + QLatin1Char('/');
    if (a.Arfolyam != TBcd(1))
        elotag = QLatin1Char('D') + elotag;
    else if (a.Fizmod == 1)
        elotag = QLatin1Char('K') + elotag;
    // The pattern lets through only endings of 1 to 15 digits, so the cast to bigint can neither
    // meet a letter nor overflow. The maximum is read under the szadm lock taken by
    // KovetkezoSzamlaszam, which keeps two saves from getting the same one.
    const QVariant max = c->QueryValue(
        QStringLiteral("select max(cast(substring(szamlaszam from char_length($1) + 1) as bigint)) from szamfo"
                       " where left(szamlaszam, char_length($1)) = $1"
                       " and substring(szamlaszam from char_length($1) + 1) ~ '^[0-9]{1,15}$'"),
        {elotag});
    const qint64 kov = max.isNull() ? 1 : max.toLongLong() + 1;
    return elotag + Nullak(kov, 4);
}

}  // namespace

namespace {

// The settings are read on the first use of any of them once the program
// has its database connection.
TAllapot& Betoltott()
{
    // Without a connection the caller gets the default values and Betoltve stays false, so a later
    // call tries again.
    TAllapot& a = A();
    if (!a.Betoltve) {
        TPgConnection* c = DefaultPgConnection();
        if (c && c->Connected())
            LoadSzadm();
    }
    return a;
}

}  // namespace

// The reference points into the shared state: what a caller writes through it is seen by everyone
// until the next load or Felejt().
TSzamlaParameterRekord& Rekord() { return Betoltott().Rekord; }
QString& SzamlaJel() { return Betoltott().SzamlaJel; }
int AktivCeg() { return Betoltott().AktivCeg; }
QString AktivCegNev() { return Betoltott().AktivCegNev; }
// Asks the state directly, so the question itself doesn't start a load.
bool Betoltve() { return A().Betoltve; }

// Registering doesn't filter the list; that happens when the active company is next applied.
void PenztarListaRegisztral(TDataSet* Lista) { PenztarLista() = Lista; }

namespace {

// Keeps three places in step: this state, the company number held by SzamlaSzolgaltatas, and the
// filter of the registered cash desk list. The list is filtered only where several companies issue
// invoices.
void AktivCegAlkalmazasa(int Ceg)
{
    A().AktivCeg = Ceg;
    SzamlaSzolgaltatas::AktivSzamlaCeg = Ceg;
    TDataSet* l = PenztarLista();
    if (l && TervixCommonTools::Nyomda.SzamlaTobbCeg) {
        l->SetFilter(QStringLiteral("cegkod=") + QString::number(Ceg));
        l->SetFiltered(true);
    }
}

}  // namespace

void SetAktivCeg(int Ceg)
{
    // Loading comes first, because a first load after the change would put the default company
    // back.
    Betoltott();
    AktivCegAlkalmazasa(Ceg);
}

// The next use of a setting reads everything again, and the active company returns to the default.
// The registered cash desk list is kept, being stored apart from this state.
void Felejt() { A() = TAllapot(); }

// Works in a fixed order: the company and its name, then the szadm row, then the options. The
// company step may switch off multi-company invoicing, and it has to do so before the active
// company is applied, since the list's filter depends on that switch.
void LoadSzadm()
{
    TAllapot& a = A();
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    TervixCommonTools::TNyomda& nyomda = TervixCommonTools::Nyomda;
    a.AktivCegNev = nyomda.nev;
    a.AktivCeg = ny.SzamlaAlapCeg(TervixJogok::VanJogosultsag(1003));
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    TSzamlaParameterRekord& r = a.Rekord;
    if (ny.Csalad1()) {
        r.UtolsoFeladas = o->ReadDate(QStringLiteral("utolsofeladas"), EncodeDate(1900, 1, 1));
        r.KonyveloEmail = o->ReadText(QStringLiteral("konyveloemail"), QString());
    }
    if (nyomda.SzamlaTobbCeg) {
        // The installation's group companies, unless the running module
        // has given the list already.
        if (nyomda.CegNevekLista.isEmpty())
            CsoportCegekListaja(nyomda.CegNevekLista);
        // With no company names the switch is turned off in the shared Nyomda, so for the whole
        // program. Otherwise company codes count from 1 and the list from 0: company 2 takes the
        // name at index 1.
        if (nyomda.CegNevekLista.isEmpty())
            nyomda.SzamlaTobbCeg = false;
        else if (a.AktivCeg >= 1 && a.AktivCeg <= nyomda.CegNevekLista.size())
            a.AktivCegNev = nyomda.CegNevekLista.at(a.AktivCeg - 1);
    }
    AktivCegAlkalmazasa(a.AktivCeg);

    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    TPgQuery q;
    q.SetConnection(c);
    q.SetSQLText(QStringLiteral("select * from szadm limit 1"));
    q.Open();
    // A missing row is no error here and the fields keep what they had; drawing a number without
    // the row does throw.
    if (!q.Eof()) {
        auto i = [&q](const char* m) { return q.FieldByName(QString::fromLatin1(m))->AsInteger(); };
        auto sz = [&q](const char* m) { return q.FieldByName(QString::fromLatin1(m))->AsString(); };
        r.Zaro = sz("zaro");
        r.F1Start = sz("f1start"), r.F1End = sz("f1end"), r.F2Start = sz("f2start"), r.F2End = sz("f2end");
        r.F3Start = sz("f3start"), r.F3End = sz("f3end"), r.EmailStart = sz("emailstart"), r.EmailEnd = sz("emailend");
        r.ProformaMemo = sz("proforma");
        // The default payment mode is at least 1: a stored 0 becomes 1, a stored 3 stays 3.
        r.def_fizmod = std::max(1, i("def_fizmod"));
        r.SzamlaPld = i("szamlapld"), r.KpSzamlaPld = i("kpszamlapld"), r.StSzamlaPld = i("stszamlapld");
        r.PSzamlaPld = i("pszamlapld");
        r.felszolitoCRMbe = q.FieldByName(QStringLiteral("felszolitocrmbe"))->AsBoolean();
        r.szamlaterulet = i("szamlaterulet");
        r.kamat = q.FieldByName(QStringLiteral("kamat"))->IsNull() ? TBcd() : q.FieldByName(QStringLiteral("kamat"))->AsBCD();
        a.SzamlaJel = q.FieldByName(QStringLiteral("jel"))->AsString();
    }
    q.Close();

    const int k = ny.Kod();
    // The second argument of these readers is the value used when the option isn't stored; several
    // defaults depend on the installation.
    auto b = [o](const char* kulcs, bool def) { return o->ReadBool(QString::fromUtf8(kulcs), def); };
    auto t = [o](const char* kulcs, const QString& def) { return o->ReadText(QString::fromUtf8(kulcs), def); };
    r.figy_kintlevo = b("szamla.figy_kintlevo", false);
    r.figy_lejart = b("szamla.figy_lejart", false);
    r.kp_lejart = b("szamla.kp_lejart", false);
    r.kp_kintlevo = b("szamla.kp_kintlevo", false);
    r.lejartnap = o->ReadInt(QStringLiteral("szamla.lejartnap"), 20);
    r.ElolegPld = o->ReadInt(QStringLiteral("szamla.elolegpld"), 3);
    r.fizhatteljesiteshez = b("szamla.fizhatteljesiteshez", false);
    r.Penztarbizonylattal = b("szamla.Penztarbizonylattal", true);
    r.Szamlakozpont = ny.SzamlaKozpont() || TervixCommonTools::IsTesztKapcsolo(QStringLiteral("/szamlakozpont"));
    r.Ceg_Szla_Nev = t("szamla.Ceg_Szla_Nev", nyomda.nev);
    r.Ceg_Szla_Adoszam = t("szamla.Ceg_Szla_Adoszam", QString());
    r.Ceg_Szla_Orszag = t("szamla.Ceg_Szla_Orszag", QStringLiteral("Magyarország"));
    r.Ceg_Szla_Irsz = t("szamla.Ceg_Szla_Irsz", QString());
    r.Ceg_Szla_Varos = t("szamla.Ceg_Szla_Varos", nyomda.Varos);
    r.Ceg_Szla_Utca = t("szamla.Ceg_Szla_Utca", QString());
    r.Ceg_Szla_Kozter = t("szamla.Ceg_Szla_Kozter", QString());
    r.Ceg_Szla_Szam = t("szamla.Ceg_Szla_Szam", QString());
    r.AlairoUser = o->ReadInt(QStringLiteral("szamla.alairouser"), TervixCommonTools::AktUserKod);
    // Without a stored option this is on only for installation 107, and the next one is off only
    // for installation 300.
    r.cikkszamszamlara = b("szamla.cikkszamszamlara", k == 107);
    r.rendszamszamlara = b("szamla.rendszamszamlara", k != 300);
    r.copyCellVisible = b("szamla.copyCellVisible", true);
    r.fscszoveg = t("szamla.fscszoveg", FscSzovegAlapertek());
    r.PEFCszoveg = t("szamla.PEFCSzoveg", QString());
    r.KimenoKontir = b("szamla.kimenokontir", ny.KimenoKontirAlap());
    r.BejovoKtghely = b("szamla.BejovoKtghely", ny.BejovoKtghelyAlap());
    r.Folyamatlezaras = b("szamla.folyamatlezaras", false);
    // The minimum width of the digits in the ordinary series; proforma, lettered voucher and
    // yearly numbers use a fixed 4.
    r.SzamlaszamHossz = o->ReadInt(QStringLiteral("szamla.SzamlaszamHossz"), 4);
    r.Nyugta = b("szamla.nyugta", true);
    r.ProformaSzamlaNev = t("szamla.ProformaSzamlaNev", QStringLiteral("PROFORMA Számla"));
    r.EmlekeztetoTargy = t("szamla.EmlekeztetoTargy", QStringLiteral("Emlékeztető"));
    r.SzamlakLinkelese = b("szamla.SzamlakLinkelese", true);
    r.EURReszletes = b("szamla.EURReszletes", ny.SzamlaEURReszletes());
    // Set last, so an exception anywhere above leaves the settings marked as not loaded and the
    // next use reads them again.
    a.Betoltve = true;
}

void CsoportCegekListaja(QStringList& Lista)
{
    Lista.clear();
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    // Pairs of installation code and number of companies. An installation that isn't listed gets
    // an empty list, which LoadSzadm takes as having no company group.
    static const std::pair<int, int> tabla[] = {
        {129, 2}, {133, 2}, {142, 4}, {239, 2}, {300, 2}, {325, 5}, {331, 2},  {384, 2},  {397, 3},  {398, 3},
        {425, 2}, {435, 2}, {454, 2}, {5005, 3}, {5088, 3}, {5098, 2}, {431, 2}, {5060, 2}, {366, 3}, {6003, 3}, {6023, 3},
    };
    int db = 0;
    for (const auto& [kod, szam] : tabla)
        if (ny.Kod() == kod)
            db = szam;
    // A company without a stored name still gets an empty entry, so the position in the list keeps
    // matching the company code. Installation 397 reads the names of companies 1, 2 and 3.
    for (int i = 1; i <= db; ++i)
        Lista << GlobalOpcioTabla()->ReadText(QStringLiteral("Szamla.Kibocsato.%1.Nev").arg(i), QString()).trimmed();
}

// The sentence with the type takes precedence over the plain one, and its {fsctipus} mark is left
// in the text as it stands. Without either, the result is empty and no certificate number is
// added.
QString FscSzovegAlapertek()
{
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    QString mondat;
    if (ny.FscTipusMondat())
        mondat = QStringLiteral("A számlán szereplő valamennyi termék FSC {fsctipus} minősítésű alapanyagból készült.");
    else if (ny.FscMondat())
        mondat = QStringLiteral("A számlán szereplő valamennyi termék FSC minősítésű alapanyagból készült.");
    else
        return QString();
    return mondat + QStringLiteral(" Cert. no. ")
           + GlobalOpcioTabla()->ReadText(QStringLiteral("szamla.FSCTanusitvanySzam"), QString()).trimmed();
}

namespace {

// Whether the server's date is in January.
bool Januar(TPgConnection* c)
{
    return c && c->QueryValue(QStringLiteral("select extract(month from current_date)::integer")).toInt() == 1;
}

// The prefix, told whether it is January.
QString SzamlaszamElotag(bool aJanuar)
{
    // Takes the loaded mark without loading it, so the caller must have seen to that.
    QString jel = A().SzamlaJel;
    TPgConnection* c = DefaultPgConnection();
    // In January the mark of the new year may already be stored: read it
    // again (by the server's date, not the workstation's).
    if (c && aJanuar) {
        // The fresh mark is used for this prefix only and isn't written back to the state. A
        // missing row or an empty mark gives an empty text.
        const QVariant v = c->QueryValue(QStringLiteral("select coalesce(max(jel), '') from (select jel from szadm limit 1) s"));
        jel = v.toString();
    }
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    if (ny.SzamlaElotagK())
        jel = QLatin1Char('K') + jel;
    // Put on after the K, so with both settings the prefix starts with "DK".
    if (ny.SzamlaElotagD())
        jel = QLatin1Char('D') + jel;
    return jel;
}

}  // namespace

// Asks the server for the month itself, while KovetkezoSzamlaszam passes on the month that came
// with the locked row.
QString SzamlaszamElotag() { return SzamlaszamElotag(Januar(DefaultPgConnection())); }

// Draws the next number and steps its counters in the caller's transaction. The counters hold the
// number to be given next: it is formatted first and stepped afterwards. One branch is chosen, for
// proforma, voucher series, or company and currency series, and each ends in a single Leptet call.
QString KovetkezoSzamlaszam(TPgTransaction& tr, const TSzamlaszamAdatok& a, bool Proforma)
{
    TPgTransaction t(tr, TPgNesting::Join);
    TPgConnection* c = TranzakcioKapcsolat(tr);
    if (!Betoltve())
        LoadSzadm();
    // The month comes with the locked row, by the date of this
    // transaction.
    int honap = 0;
    const QVariantMap sor = ZaroltParameterSor(c, &honap);
    const QString jel = SzamlaszamElotag(honap == 1);
    const TNyomdaProfil ny = TNyomdaProfil::Aktualis();
    auto szamlalo = [&sor](const QString& o) { return sor.value(o).toLongLong(); };
    QString szam;
    if (Proforma) {
        // With the mark "A/" and no extra letters, a counter at 17 gives "PA/0017" and is left at
        // 18.
        szam = QLatin1Char('P') + jel + Nullak(szamlalo(QStringLiteral("pszamla")), 4);
        Leptet(c, sor, {QStringLiteral("pszamla")});
    } else if (ny.SzamlaBizonylatSorozat()) {
        // Payment mode 2 starts from series 2, any other from 1, and a line with a mark changes
        // either to 3. Outside mode 2 the test below can still override that with 4.
        int s = a.Fizmod == 2 ? 2 : 1;
        for (const auto& l : a.Sorok)
            if (!l.Jel.trimmed().isEmpty())
                s = 3;
        if (a.Fizmod != 2) {
            TBcd huf;
            for (const auto& l : a.Sorok)
                huf = huf + l.Ntotal * a.Arfolyam;
            // Lines of 60000 and 50000 at rate 1 make 110000, so series 4; exactly 100000 also
            // counts. Payment mode 4 or a filled tax number leads there whatever the sum.
            if (huf >= TBcd(100000) || a.Fizmod == 4 || !a.Adoszam.trimmed().isEmpty())
                s = 4;
        }
        static const QString betuk[] = {QStringLiteral("K"), QStringLiteral("Á"), QStringLiteral("S"), QStringLiteral("B")};
        // Series 1 to 4 carry the letters K, Á, S and B, and each counts in its own column,
        // szamla1 to szamla4. The common szamla counter is stepped along with it.
        const QString o = SorozatOszlop(sor, QStringLiteral("szamla"), s);
        szam = betuk[s - 1] + jel + Nullak(szamlalo(o), 4);
        Leptet(c, sor, {QStringLiteral("szamla"), o});
    } else {
        // Unless a rule below picks another, the series is the company's number, so company 2
        // counts in szamla2.
        int s = TervixCommonTools::Nyomda.SzamlaTobbCeg ? a.Cegkod : AktivCeg();
        QString betu;
        const bool deviza = a.Arfolyam != TBcd(1);
        if (ny.SzamlaKpDevizaSorozat()) {
            if (a.Fizmod == 1) {
                betu = QStringLiteral("K");
                s = 2;
            }
            // Comes after the cash test and overrides it: a cash invoice in foreign currency to a
            // partner of type 1 gets "DK" and series 4, not "K" and series 2.
            if (deviza) {
                const bool eu = PartnerOrszagtipus(c, a.Partner) == 1;
                betu = eu ? QStringLiteral("DK") : QStringLiteral("DB");
                s = eu ? 4 : 3;
            }
        } else if (ny.SzamlaDevizaEUSorozat()) {
            if (deviza) {
                betu = QStringLiteral("DB");
                s = 2;
            }
            // The partner's type is looked at in any currency and outranks the currency: types 1
            // and 2 get "E" and series 3.
            const int ot = PartnerOrszagtipus(c, a.Partner);
            if (ot == 1 || ot == 2) {
                betu = QStringLiteral("E");
                s = 3;
            }
        } else if (ny.SzamlaBetuN()) {
            betu = QStringLiteral("N");
        } else if (ny.SzamlaBetuECeg2() && a.Cegkod == 2) {
            betu = QStringLiteral("E");
        }
        // The common counter is stepped in every case here, a series counter only when the number
        // was drawn from it.
        QStringList leptet{QStringLiteral("szamla")};
        if (ny.SzamlaszamKezzel()) {
            // The typed number stays; one already taken in the company is refused.
            szam = a.BeirtSzamlaszam.trimmed();
            // The trial mark counts as no number, just like an empty field.
            if (szam.isEmpty() || szam == QStringLiteral(">>PRÓBA<<"))
                throw Exception(QStringLiteral("Nincs számlaszám!"));
            if (c->QueryValue(QStringLiteral("select count(*) from szamfo where cegkod = $1 and szamlaszam = $2"),
                              {a.Cegkod, szam})
                    .toInt()
                > 0)
                throw Exception(QStringLiteral("A(z) %1 számlaszám már foglalt!").arg(szam));
        } else if (ny.SzamlaszamEves()) {
            szam = EvesSzamlaszam(c, a);
        } else {
            const QString o = SorozatOszlop(sor, QStringLiteral("szamla"), s);
            szam = betu + jel + Nullak(szamlalo(o), Rekord().SzamlaszamHossz);
            leptet << o;
        }
        Leptet(c, sor, leptet);
    }
    // Otherwise the caller's later statements in this transaction would keep the 10 second limit.
    // If an exception skips this line, the setting still ends with the transaction, being local to
    // it.
    LockIdoVissza(c);
    // Logged before the caller's own transaction ends, so a number in the log may still be rolled
    // back.
    TervixNaplo::Naploz(QStringLiteral("Új számlaszám: %1").arg(szam));
    t.Commit();
    return szam;
}

namespace {

// Company 1 uses the plain columns "be" and "ki"; with several companies, company 3 uses "be3" and
// "ki3".
QString PenztarOszlop(bool Bevetel)
{
    QString o = Bevetel ? QStringLiteral("be") : QStringLiteral("ki");
    if (TervixCommonTools::Nyomda.SzamlaTobbCeg && AktivCeg() != 1)
        o += QString::number(AktivCeg());
    return o;
}

}  // namespace

// Same course as for invoices: lock, format the present value, step the column. The caller's
// transaction must be open and holds the lock until its end.
QString PenztarSzamKovetkezo(TPgTransaction& tr, bool Bevetel)
{
    TPgTransaction t(tr, TPgNesting::Join);
    TPgConnection* c = TranzakcioKapcsolat(tr);
    if (!Betoltve())
        LoadSzadm();
    const QVariantMap sor = ZaroltParameterSor(c);
    const QString o = PenztarOszlop(Bevetel);
    if (!sor.contains(o))
        throw Exception(QStringLiteral("Field '%1' not found").arg(o));
    const QString szam = Nullak(sor.value(o).toLongLong(), 4);
    Leptet(c, sor, {o});
    LockIdoVissza(c);
    t.Commit();
    return szam;
}

// Shows the number that would come next, without a lock or a step. Another workstation may take it
// meanwhile, so the number to be saved has to come from PenztarSzamKovetkezo.
QString GetPenztarSzam(bool Bevetel)
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    if (!Betoltve())
        LoadSzadm();
    const QString o = PenztarOszlop(Bevetel);
    TPgQuery q;
    q.SetConnection(c);
    q.SetSQLText(QStringLiteral("select * from szadm limit 1"));
    q.Open();
    if (q.Eof())
        throw Exception(QStringLiteral("Hiányzik a számla paraméter rekord (szadm)!"));
    return Nullak(q.FieldByName(o)->AsLargeInt(), 4);
}

// Calculated from the job's first munka row by kod; no row gives 0. Preparation 100, printing 200
// and binding 100 with 10 percent give 440, material 500 with 20 percent gives 600, and 5 percent
// on the sum of 1040 gives 1092. The casts to numeric keep the divisions from dropping fractions.
TBcd TaskaKalkulaltErtek(int Taska)
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    const QVariant v = c->QueryValue(
        QStringLiteral("select coalesce(max(((coalesce(elokeszit, 0) + coalesce(nyomas, 0) + coalesce(koteszet, 0))::numeric"
                       " * (100 + coalesce(fedezet, 0))::numeric / 100"
                       " + coalesce(anyag, 0)::numeric * (100 + coalesce(afedezet, 0))::numeric / 100"
                       " + coalesce(alvall, 0)::numeric * (100 + coalesce(fedalv, 0))::numeric / 100)"
                       " * (100 + coalesce(egyeb, 0))::numeric / 100), 0) from (select * from munka where taska = $1"
                       " order by kod limit 1) m"),
        {Taska});
    return BcdErtek(v);
}

bool CheckSzamlaTaskaArany(int Taska, double Taskaertek)
{
    // Up to twice the calculated value passes without a question: for 1092 that is 2184. With a
    // calculated value of 0, any positive amount brings up the question.
    if (TaskaKalkulaltErtek(Taska) * TBcd(2) >= TBcd::FromDouble(Taskaertek))
        return true;
    return frmTervixMsgDialog::TervixQuestion(QStringLiteral("A számlázandó érték többszöröse a kalkuláltnak! Folytatja?"));
}

// True means stop: the invoice is tied to a public procurement job and the user answered no. This
// is the reverse of CheckSzamlaTaskaArany, where true means go on.
bool CheckKozbeszerzes(int Kod)
{
    if (Kod < 1)
        return false;
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    if (!c->QueryValue(QStringLiteral("select exists (select 1 from bszamal a join taska t on t.taskaszam = a.taska"
                                      " where a.bszamfo = $1 and t.kozbeszerzes)"),
                       {Kod})
             .toBool())
        return false;
    return !frmTervixMsgDialog::TervixQuestion(
        QStringLiteral("A számla közbeszerzéses munkához kötődik. Ellenőrizte a beszállító NAV tartozását?"));
}

// True only if this call stored the PDF. The document is produced only after the first look finds
// none, so an already stored invoice costs no rendering.
bool SaveSzamlaPDFtoDb(int Kod, const std::function<QByteArray()>& Pdf)
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    if (c->QueryValue(QStringLiteral("select count(*) from szamfopdf where kod = $1"), {Kod}).toInt() > 0)
        return false;
    const QByteArray pdf = Pdf ? Pdf() : QByteArray();
    // If another workstation stores the same invoice between the look and this insert, the
    // conflict clause leaves its row alone, no row is inserted and the answer is false.
    return c->ExecSQL(QStringLiteral("insert into szamfopdf (kod, pdf) values ($1, decode($2, 'hex'))"
                                     " on conflict (kod) do nothing"),
                      {Kod, QString::fromLatin1(pdf.toHex())})
           == 1;
}

}  // namespace SzData
