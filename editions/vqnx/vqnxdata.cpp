/*
 * Builds the product sheet of a calculation as lines of an in-memory table: semi-finished products
 * with generated article numbers, followed by their materials, operations, tools and links to
 * earlier products. _PrepareVQNXTermeklap clears the state, loads the parts' rows at once and
 * passes the parts with techkod 5 or 7, in chain order, to VQNXIves, which calls the Add methods.
 * These share one working line, FKtgtetel: it is reset, filled and appended, so a value needed
 * later must be copied out before the next Add call. UtolsoFelkeszCikkszam carries the chain from
 * part to part. KZWArakFrissitese refreshes prices in one transaction.
 */
#include "editions/vqnx/vqnxdata.h"

#include "costing/editor/anyagvalaszto.h"
#include "costing/engine/gyekdata_mennyisegek.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "hooks/interfaceshooks.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/gui/forms.h"
#include "ui/guidatamodule.h"

#include <cmath>
#include <memory>
#include <vector>
#include "platform/core/utf8.h"

namespace {

// Reads a number leniently: a null dataset or a column the statement does not have counts as 0.
// VeszteseggelNovelt and CreateOFKU rely on this, since dsTag is null outside a build and some
// columns are optional.
double F(TDataSet* Ds, const char* Mezo)
{
    TField* f = Ds ? Ds->FindField(L(Mezo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

// The latest rate of each cost centre of a kind, as a common table named Nev.
QString LegutobbiRezsi(const char* Nev, const char* Tipus)
{
    // DISTINCT ON keeps the first row of each cost centre in the given order, so the sort decides
    // which rate wins: the newest date, undated rows last, and the higher plma_id when two rows
    // have the same date. The text has no leading "with", so the caller must place it after "with"
    // or after another common table.
    return QStringLiteral("%1 as (select distinct on (plma_ktghely) plma_ktghely, plma_ar from vqnx_muvarak"
                          " where plma_ktghely_tipus = '%2' order by plma_ktghely, plma_ervenyesdatum desc nulls last,"
                          " plma_id desc)")
        .arg(L(Nev), L(Tipus));  // sql-from-code: constants of this file
}

// One row per cost centre and code with a rate of the kind: its latest
// rate, the latest overhead of the cost centre and the id the engine knows
// (from Tabla by its key, -1 without). One pass over the rates (no look-up
// per row).
QString Orak(const char* Oradij, const char* Rezsi, const char* Tabla, const char* Kulcs, const char* Id,
             const char* Nev)
{
    // The machine and the labour rates come out under the same column names (humanrezsi, dolg1ar),
    // so one reading pattern serves both queries; just the id column is named by the caller. A
    // cost centre without an overhead gives 0 through the left join. The arguments are put in with
    // one multi-argument call, so the inserted common table is not scanned again for place
    // markers.
    return QStringLiteral("with r as (select distinct on (plma_ktghely, plma_ktgkod) plma_ktghely, plma_ktgkod, plma_ar"
                          " from vqnx_muvarak where plma_ktghely_tipus = '%1' order by plma_ktghely, plma_ktgkod,"
                          " plma_ervenyesdatum desc nulls last, plma_id desc), %2"
                          " select h.plma_ktghely as ktghely, h.plma_ktgkod as kod, coalesce(z.plma_ar, 0) as humanrezsi,"
                          " coalesce(h.plma_ar, 0) as dolg1ar, coalesce(a.%5, -1) as %6 from r h"
                          " left join z on z.plma_ktghely = h.plma_ktghely left join %3 a on a.%4 = h.plma_ktgkod"
                          " order by 1, 2")
        .arg(L(Oradij), LegutobbiRezsi("z", Rezsi), L(Tabla), L(Kulcs), L(Id), L(Nev));  // sql-from-code: constants of this file
}

// Owns the shared instance: Global() creates it on demand and FreeGlobal() destroys it.
std::unique_ptr<TVQNXData> g_Data;

// One component of a production tool. With jelleg 0 it is a material described by komponens and
// priced by ar; any other value makes it a resource described by eroforras, where 1 takes the
// machine rates and the rest the labour rates.
struct TGyeSor {
    QString komponens, komponens_nev, me, eroforras, eroforras_nev;
    double mennyiseg = 0, ref_menny = 0, ar = 0;
    int jelleg = 0;
};

std::vector<TGyeSor> Felepites(TTervixQuery* Q, const QString& Termek)
{
    // The rows are copied out before any of them is used, because Ellenorzes and GyartoEszkozSorai
    // call themselves for nested tools and reopen this same query. A loop over the open dataset
    // would lose its place at the first nested tool.
    TervixQuery::ReopenByParam(Q, QStringLiteral("termek"), Termek, true);
    std::vector<TGyeSor> r;
    for (Q->First(); !Q->Eof(); Q->Next()) {
        TGyeSor s;
        s.komponens = Q->FieldByName(L("komponens"))->AsString();
        s.komponens_nev = Q->FieldByName(L("komponens_nev"))->AsString();
        s.me = Q->FieldByName(L("me"))->AsString();
        s.eroforras = Q->FieldByName(L("eroforras"))->AsString();
        s.eroforras_nev = Q->FieldByName(L("eroforras_nev"))->AsString();
        s.mennyiseg = Q->FieldByName(L("mennyiseg"))->AsFloat();
        s.ref_menny = Q->FieldByName(L("ref_menny"))->AsFloat();
        s.ar = Q->FieldByName(L("ar"))->AsFloat();
        s.jelleg = Q->FieldByName(L("jelleg"))->AsInteger();
        r.push_back(s);
    }
    return r;
}

}  // namespace

namespace VQNXData {

double KetTizedesreVag(double x)
{
    // Cuts to two decimals instead of rounding: 1.239 gives 1.23. The 0.01 added before the cut
    // makes up for binary fractions: 0.29 * 100 is slightly below 29 and would otherwise end as
    // 0.28. Negative values are nudged the other way, so they are cut towards zero too.
    return x < 0 ? std::trunc(x * 100 - 0.01) / 100 : std::trunc(x * 100 + 0.01) / 100;
}

QString Illesztett(const QString& Resz, int Hossz)
{
    // The result has exactly Hossz characters, which keeps the article numbers aligned: with
    // length 3, "7" becomes "007", "12345" becomes "123" and an empty part becomes "000".
    return Resz.size() >= Hossz ? Resz.left(Hossz) : Resz.rightJustified(Hossz, u'0');
}

QString CikkszamElotag(const QString& EloElo, const QString& Termek, const QString& Cikkszamhoz)
{
    // With EloElo "A", Termek "1234" and Cikkszamhoz "5" the prefix is "AF1234-05-".
    // GetVQNXFelkeszCikkszam appends the cost type's code, the ordinal and a closing 0 to it.
    return EloElo + QLatin1Char('F') + Termek + QLatin1Char('-') + Illesztett(Cikkszamhoz, 2) + QLatin1Char('-');
}

QString SorszamKarakter(int N, const QString& Kod)
{
    // The ordinal must stay one character long, so 1 to 8 are digits, 9 is written as X and a
    // tenth product throws instead of making the number longer.
    if (N > 9)
        throw EVQNXHiba(QStringLiteral("Elfogyott a(z) %1 cikkszámrész félkész cikkszámainak sora: egy láncban "
                                       "legfeljebb 9 félkész termék kaphat számot.")
                            .arg(Kod));
    return N == 9 ? QStringLiteral("X") : QString::number(N);
}

QString Csonk(const QString& Cikkszam)
{
    // Takes a cut paper's number back to its base article. "FAA123-700X1000" first loses its F,
    // then, as it contains an X, everything from the last hyphen, which leaves "AA123".
    // ElovagottPapir and ElovagottAtereszto put a new letter and size on this stub, so cutting an
    // already cut paper does not pile up sizes. A number without an X keeps its hyphens.
    QString s = Cikkszam;
    for (const char* elo : {"EAA", "FAA"}) {
        const qsizetype i = s.indexOf(L(elo));
        if (i >= 0)
            s.replace(i, 3, QStringLiteral("AA"));
    }
    if (s.contains(u'X', Qt::CaseInsensitive)) {
        const qsizetype k = s.lastIndexOf(u'-');
        if (k >= 0)
            s.truncate(k);
    }
    return s;
}

// Puts the product name in front of the step's name. The step's short name is used, or the first
// 12 characters of its full name when there is none. The part's own text comes before it unless it
// equals the step name, ignoring case.
QString CikkNev(const QString& TermekNev, const QString& TagCikknevbe, const QString& RovidNev, const QString& Nev)
{
    QString sor = RovidNev.isEmpty() ? Nev.left(12) : RovidNev;
    // Without a name part nothing goes in front (no leading blank).
    if (!TagCikknevbe.isEmpty() && sor.trimmed().toUpper() != TagCikknevbe.toUpper())
        sor = TagCikknevbe + QLatin1Char(' ') + sor;
    // The product name gives way so that the whole fits in 40 characters: a 12 character step name
    // leaves 40 - 13 = 27 for it, plus the separating blank. A step name of 39 or more characters
    // leaves no room, and it is then kept whole after a blank.
    const qsizetype marad = 40 - (sor.size() + 1);
    return (marad > 0 ? TermekNev.left(marad) : QString()) + QLatin1Char(' ') + sor;
}

// Edits one built-in item in the form f and returns true just when the row was posted. AKod -1
// means a new item: the query is reopened, a row is appended and tied to the part and type given.
// For an existing item ATag and ATipus are not used.
bool BeepuloSzerkesztes(TForm* f, TTervixQuery* q, int ATag, int ATipus, int AKod)
{
    TervixQuery::ReopenByParam(q, QStringLiteral("kod"), AKod, true);
    if (AKod == -1) {
        q->Append();
        q->FieldByName(QStringLiteral("tagba_tag"))->SetAsInteger(ATag);
        q->FieldByName(QStringLiteral("tagba_tipus"))->SetAsInteger(ATipus);
    } else if (q->IsEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("A tétel nem található!"));
        return false;
    } else {
        q->Edit();
    }
    // The dataset is already in insert or edit state while the form is open. Leaving the form with
    // anything but OK must cancel, otherwise the half-made row would stay pending on the query.
    if (f->ShowModal() != mrOk) {
        q->Cancel();
        return false;
    }
    q->Post();
    return true;
}

namespace {

// Which built-in items the statement reads: of part :kod, or of every part
// of calculation :munka.
constexpr const char* BeepulokReszre = "b.tagba_tag = :kod order by b.tagba_kod";
constexpr const char* BeepulokMunkara =
    "b.tagba_tag in (select kod from tag where munka = :munka) order by b.tagba_tag, b.tagba_kod";

// Completes the statement with a condition that carries its own ORDER BY, so the place marker has
// to remain the last thing in the text. The nev column depends on the item type: for 0 it is put
// together from the other part's type name, note and page count, and concat_ws leaves out the null
// ones; for the rest it is the article number with the name found, or with an empty text when no
// name is found.
QString BeepulokSQL(const char* Melyek)
{
    return QStringLiteral(
               "select b.*, case b.tagba_tipus"
               " when 0 then concat_ws(' ', tt.nev, t.megj, t.oldal::text || ' oldal')"
               " when 1 then b.tagba_cikkszam || ' - ' || coalesce(c.vqnxct_nev, '')"
               " else b.tagba_cikkszam || ' - ' || coalesce(f.termek_nev, '') end as nev"
               " from tagbeepulo b left join tag t on t.kod = b.tagba_tagkod left join tagtip tt on tt.kod = t.tipus"
               " left join vqnx_cikktorzs c on c.vqnxct_cikkszam = b.tagba_cikkszam"
               " left join vq_g_felepitesek2 f on f.termek = b.tagba_cikkszam where %1")
        .arg(QLatin1String(Melyek));  // sql-from-code: BeepulokReszre BeepulokMunkara
}

}  // namespace

QString BeepuloSQL() { return BeepulokSQL(BeepulokReszre); }

// The instance is built on the first call, and its constructor already runs queries, so the
// database connection has to be ready by then.
TVQNXData* Global()
{
    if (!g_Data)
        g_Data = std::make_unique<TVQNXData>();
    return g_Data.get();
}

// Pointers obtained earlier from Global() are invalid after this. The next Global() call builds a
// new instance and reads the options and rates again.
void FreeGlobal() { g_Data.reset(); }

}  // namespace VQNXData

// One table of the parts' rows. Egy reads the rows of one key (its
// parameter :kod); Mind, once opened, holds the rows of every part of a
// calculation, in Egy's order within a key, and shows those of one key.
class TVQNXData::TReszTabla {
public:
    // The key column name must exist in the joint statement, as the filter finds a key's rows by
    // it.
    TReszTabla(TTervixQuery* AEgy, TTervixQuery* AMind, const QString& AKulcsmezo)
        : Egy(AEgy), Mind(AMind), FKulcsmezo(AKulcsmezo)
    {
        // Keys are compared as text, so integer codes and article numbers go through the same
        // filter. The lambda holds this object's address, so the object must not be copied or
        // moved; it lives behind a unique_ptr for that reason as well. FKulcs is valid from
        // Megnyit on, and the filter is switched on only after it.
        Mind->OnFilterRecord = [this](TDataSet*, bool& Elfogad) { Elfogad = FKulcs->AsString() == FErtek; };
    }
    TTervixQuery* const Egy;
    TTervixQuery* const Mind;

    // Switches to joint mode. The parameters of Mind must be set before the call. Closing first
    // drops the rows of an earlier calculation together with its filter, and the key field is
    // looked up on the newly opened dataset.
    void Megnyit()
    {
        Lezar();
        Mind->Open();
        FKulcs = Mind->FieldByName(FKulcsmezo);
        FEgyben = true;
    }
    // Returns to one query per key. Clearing FEgyben sends the following Sorai calls to Egy again.
    void Lezar()
    {
        FEgyben = false;
        Mind->Close();
        Mind->SetFiltered(false);
    }
    // Gives the rows of a key, by a query or, in joint mode, by filtering what is already loaded.
    // The returned dataset is shared by all callers of this table: another Sorai call on it
    // replaces the rows, so a loop over the result must not ask the same table again, and values
    // needed later have to be copied.
    TDataSet* Sorai(int Kulcs)
    {
        if (!FEgyben) {
            TervixQuery::ReopenByParam(Egy, QStringLiteral("kod"), Kulcs, true);
            return Egy;
        }
        return Szurt(QString::number(Kulcs));
    }
    TDataSet* Sorai(const QString& Kulcs)
    {
        if (!FEgyben) {
            TervixQuery::ReopenByParam(Egy, QStringLiteral("kod"), Kulcs, true);
            return Egy;
        }
        return Szurt(Kulcs);
    }

private:
    TDataSet* Szurt(const QString& Ertek)
    {
        // The new key only takes effect when the filter is evaluated again, so it is switched off
        // and on; setting a flag that is already on might leave the previous key's rows in view.
        // First() then puts the cursor on the key's first row, where callers without a loop read
        // it.
        FErtek = Ertek;
        Mind->SetFiltered(false);
        Mind->SetFiltered(true);
        Mind->First();
        return Mind;
    }
    const QString FKulcsmezo;
    TField* FKulcs = nullptr;
    QString FErtek;
    bool FEgyben = false;
};

// Static, so both codes are shared and stay -1 until an instance reads them from the options. For
// TisztaVagasKod a value below 1 means that no pre-cutting is set up, and the pre-cut products are
// then left out.
int TVQNXData::VagasKod = -1;
int TVQNXData::TisztaVagasKod = -1;

TVQNXData::TVQNXData(QObject* AOwner)
    : QObject(AOwner)
{
    // Errors that do not stop the build go through this function object, by default to a message
    // box. Methods that call it carry on or return, while EVQNXHiba is thrown where the build
    // cannot continue.
    HibaUzenet = [](const QString& Szoveg) { frmTervixMsgDialog::TervixErrorMessage(Szoveg); };
    VagasKod = GlobalOpcioTabla()->ReadInt(QStringLiteral("VQNX_Vagaskod"), -1);
    TisztaVagasKod = GlobalOpcioTabla()->ReadInt(QStringLiteral("VQNX_TisztaVagaskod"), -1);

    Lekerdezesek();
    MemoriaTablak();

    // The human and machine rates are read when a line first asks for one.
    for (TTervixQuery* q : {VQNXMuvelet, VqnxKtghely, Gyartoeszkoz})
        q->Open();
    // The hook is optional. It gets the user's KZWNev, or the plain user name when that one is
    // empty.
    if (InterfacesHooks.KZWFelhasznaloProc)
        InterfacesHooks.KZWFelhasznaloProc(TervixCommonTools::CurUserData.KZWNev.isEmpty()
                                               ? TervixCommonTools::CurUserData.nev
                                               : TervixCommonTools::CurUserData.KZWNev);
}

// The queries of the rates, articles, parts and colours.
void TVQNXData::Lekerdezesek()
{
    VQNXGepkateg = CreateTervixQuery(this, QStringLiteral("select * from vqnx_gepkateg where vqnxgk_kod =:kod"));
    // The latest rate and the engine's id of the work centre, looked up once
    // per work centre (the norms share a few); the overhead of the cost
    // centre from one pass over the rates.
    VQNXMuvelet = CreateTervixQuery(
        this, QStringLiteral("with ") + LegutobbiRezsi("z", "Gép rezsi")
                  + QStringLiteral(
                      " select b.*, m.plma_ktghely as ktghely, coalesce(m.plma_ar, 0) as gepar,"
                      " coalesce(z.plma_ar, 0) as geprezsi, coalesce(m.hmh_id, -1) as gepkod"
                      " from vq_brw_import b left join lateral (select r.plma_ktghely, r.plma_ar, w.hmh_id"
                      " from (select) e left join lateral (select plma_ktghely, plma_ar from vqnx_muvarak"
                      " where plma_ktgkod = b.vqbrwimp_munkahely order by plma_ervenyesdatum desc nulls last,"
                      " plma_id desc limit 1) r on true left join vqnx_munkahely w on w.hmh_azon = b.vqbrwimp_munkahely)"
                      " m on true left join z on z.plma_ktghely = m.plma_ktghely order by b.vqbrwimp_muvelet"));
    // Takes two parameters, but TReszTabla sets just :kod; :gepe is given its lasting value
    // further down.
    Gepcikk = CreateTervixQuery(
        this, QStringLiteral("select g.*, c.vqnxct_nev as cikktorzsnev, e.vqnxct_nev as efnev from vqnx_gepcikk g"
                             " left join vqnx_cikktorzs c on c.vqnxct_cikkszam = g.vqnxgc_cikkszam"
                             " left join vqnx_cikktorzs e on e.vqnxct_cikkszam = g.vqnxgc_efkod"
                             " where g.vqnxgc_gep = :gepe and g.vqnxgc_gepkod = :kod and g.vqnxgc_x_aktiv"
                             " order by g.vqnxgc_tipus, g.vqnxgc_kod"));
    VqnxKtghely = CreateTervixQuery(this, QStringLiteral("select * from vqnx_ktghely order by vqktg_azon"));
    VQNXHuman = CreateTervixQuery(
        this, Orak("Humán óradíj", "Humán rezsi", "vqnx_munkaero", "hme_azon", "hme_id", "humankod"));
    VQNXGepRezsi = CreateTervixQuery(
        this, Orak("Gép óradíj", "Gép rezsi", "vqnx_munkahely", "hmh_azon", "hmh_id", "gepkod"));
    FAnyagCikkek = CreateTervixQuery(
        this, QStringLiteral("select * from vqnx_cikktorzs where vqnxct_x_aktiv order by vqnxct_cikkszam"));
    TagBeepulo = CreateTervixQuery(this, VQNXData::BeepuloSQL());
    Gyartoeszkoz = CreateTervixQuery(
        this, QStringLiteral("select termek as vqnxgy_cikkszam, termek_nev as vqnxgy_nev, 0.0 as vqnxgy_ar, ktgh"
                             " from vq_g_felepitesek2 where x_aktiv order by termek"));
    // Serves two purposes: AddFestekek reads a part's colours from it through FFestekek, and
    // KZWArakFrissitese writes new ink prices back through it.
    Festekek = CreateTervixQuery(
        this, QStringLiteral("select s.*, p.vqnx_kzwcikkszam from szitatag s left join partszin p on p.id = s.partszin_kod"
                             " where s.tag = :kod order by s.kod"),
        true, QStringLiteral("kod"));
    GYEKomponensek = CreateTervixQuery(
        this, QStringLiteral("select * from vq_g_felepitesek where termek = :termek order by ssz, alssz"));

    // Registers a pair of queries and returns a plain pointer to it. FReszTablak owns the pairs,
    // and as it stores unique_ptrs the returned pointers stay valid while the vector grows. The
    // first statement must take :kod; the second must take :munka, may also take :ofku and
    // :tiszta, and has to return the same columns in the same order within a key, or the two modes
    // would give different sheets.
    const auto tabla = [this](TTervixQuery* Egy, const QString& Mind, const char* Kulcs) {
        FReszTablak.push_back(std::make_unique<TReszTabla>(Egy, CreateTervixQuery(this, Mind), L(Kulcs)));
        return FReszTablak.back().get();
    };
    const auto egy = [this](const char* Sql) { return CreateTervixQuery(this, L(Sql)); };
    FTagKtgk = tabla(egy("select * from tagktg where kod = :kod order by id"),
                     QStringLiteral("select * from tagktg where kod in (select kod from tag where munka = :munka)"
                                    " order by kod, id"),
                     "kod");
    FFestekek = tabla(Festekek,
                      QStringLiteral("select s.*, p.vqnx_kzwcikkszam from szitatag s left join partszin p"
                                     " on p.id = s.partszin_kod where s.tag in (select kod from tag where munka = :munka)"
                                     " order by s.tag, s.kod"),
                      "tag");
    FBeepulok = tabla(TagBeepulo, VQNXData::BeepulokSQL(VQNXData::BeepulokMunkara), "tagba_tag");
    FGepek = tabla(egy("select * from gep where kod = :kod"),
                   QStringLiteral("select * from gep where kod in (select coalesce(gep, 0) from tag where munka = :munka)"),
                   "kod");
    FGepkategek = tabla(VQNXGepkateg,
                        QStringLiteral("select * from vqnx_gepkateg where vqnxgk_kod in"
                                       " (select coalesce(tag_vqnxkateg, 0) from tag where munka = :munka)"),
                        "vqnxgk_kod");
    FTagtipusok = tabla(egy("select kod, cikkszamhoz, vqnx_me, vqnx_cikknevhez from tagtip where kod = :kod"),
                        QStringLiteral("select kod, cikkszamhoz, vqnx_me, vqnx_cikknevhez from tagtip where kod in"
                                       " (select coalesce(tipus, 0) from tag where munka = :munka)"),
                        "kod");
    // The cost rows' types, the calculation's OFKU and the pre-cutting.
    FKtgk = tabla(egy("select kod, cikkszamresz, kzwsz_kod, rovidnev, nev, ktg_vqktghely, ear, perdb from ktg"
                      " where kod = :kod"),
                  QStringLiteral("select kod, cikkszamresz, kzwsz_kod, rovidnev, nev, ktg_vqktghely, ear, perdb from ktg"
                                 " where kod in (select coalesce(k.ktg, 0) from tagktg k join tag t on t.kod = k.kod"
                                 " where t.munka = :munka) or kod = :ofku or kod = :tiszta"),
                  "kod");
    FPapirok = tabla(egy("select vqnxct_cikkszam, vqnxct_fazis, vqnxct_fazis_nev from vqnx_cikktorzs"
                         " where vqnxct_cikkszam = :kod"),
                     QStringLiteral("select vqnxct_cikkszam, vqnxct_fazis, vqnxct_fazis_nev from vqnx_cikktorzs"
                                    " where vqnxct_cikkszam in (select cikkszam from tag where munka = :munka)"),
                     "vqnxct_cikkszam");
    // Sorai passes on just the key, so this second parameter is fixed here once. It has to agree
    // with the literal false in the joint statement below, otherwise the two modes would read
    // different articles.
    Gepcikk->ParamByName(QStringLiteral("gepe"))->SetAsBoolean(false);
    FGepcikkek = tabla(Gepcikk,
                       QStringLiteral("select g.*, c.vqnxct_nev as cikktorzsnev, e.vqnxct_nev as efnev from vqnx_gepcikk g"
                                      " left join vqnx_cikktorzs c on c.vqnxct_cikkszam = g.vqnxgc_cikkszam"
                                      " left join vqnx_cikktorzs e on e.vqnxct_cikkszam = g.vqnxgc_efkod"
                                      " where g.vqnxgc_gep = false and g.vqnxgc_x_aktiv and (g.vqnxgc_gepkod in"
                                      " (select coalesce(k.ktg, 0) from tagktg k join tag t on t.kod = k.kod"
                                      " where t.munka = :munka) or g.vqnxgc_gepkod = :ofku or g.vqnxgc_gepkod = :tiszta)"
                                      " order by g.vqnxgc_gepkod, g.vqnxgc_tipus, g.vqnxgc_kod"),
                       "vqnxgc_gepkod");
    FAlvallalkozok = tabla(egy("select code, company from partner where code = :kod"),
                           QStringLiteral("select code, company from partner where code in"
                                          " (select vqnx_alvkod from tag where munka = :munka)"),
                           "code");
}

void TVQNXData::ReszekEgyben(int Munka, int AOfku)
{
    // Loads the rows of one calculation in every table, so that the following Sorai calls run no
    // queries. Parameters go in before Megnyit opens the statement; :ofku and :tiszta are set just
    // where the statement has them. From here on a key that the joint statement did not cover
    // gives no rows, and changes made in the database later are not seen until the tables are
    // closed.
    for (const auto& t : FReszTablak) {
        t->Mind->ParamByName(QStringLiteral("munka"))->SetAsInteger(Munka);
        if (TParam* p = t->Mind->Params().FindParam(QStringLiteral("ofku")))
            p->SetAsInteger(AOfku);
        if (TParam* p = t->Mind->Params().FindParam(QStringLiteral("tiszta")))
            p->SetAsInteger(TisztaVagasKod);
        t->Megnyit();
    }
}

void TVQNXData::ReszekEgyenkent()
{
    // Undoes ReszekEgyben. It may also run when the tables were not opened jointly, for instance
    // for a calculation without parts.
    for (const auto& t : FReszTablak)
        t->Lezar();
}

// The article numbers being built and their helper table.
void TVQNXData::MemoriaTablak()
{
    mdVQNXCikkszamok = new TClientDataSet(this);
    mdVQNXCikkszamok->setObjectName(QStringLiteral("mdVQNXCikkszamok"));
    // The field list of a sheet line. AddKalklapsor and AddLinksor write these fields by name, so
    // a new value needs an entry here as well as a line there. The size has a meaning for the text
    // fields and is 0 for the rest.
    const struct {
        const char* nev;
        TFieldType tipus;
        int meret;
    } mezok[] = {{"kod", ftInteger, 0},        {"parentkod", ftInteger, 0},   {"cikkszam", ftWideString, 50},
                 {"nev", ftWideString, 500},   {"mennyiseg", ftFloat, 0},     {"me", ftWideString, 20},
                 {"tipus", ftWideString, 20},  {"felkeszszam", ftInteger, 0}, {"raktar", ftInteger, 0},
                 {"ktghely", ftInteger, 0},    {"gepkod", ftInteger, 0},      {"human1kod", ftInteger, 0},
                 {"human2kod", ftInteger, 0},  {"human3kod", ftInteger, 0},   {"elozofelkeszcikkszam", ftWideString, 50},
                 {"masterkod", ftInteger, 0},  {"fix", ftBoolean, 0},         {"perdb", ftFloat, 0},
                 {"norma", ftFloat, 0},        {"normaido", ftFloat, 0},      {"KZWmennyiseg", ftFloat, 0},
                 {"KZWRefMennyiseg", ftFloat, 0}, {"ar", ftFloat, 0},         {"total", ftFloat, 0},
                 {"Linkeles", ftBoolean, 0},   {"human1db", ftInteger, 0},    {"human2db", ftInteger, 0},
                 {"human3db", ftInteger, 0},   {"ora", ftFloat, 0},           {"keszcikkszam", ftBoolean, 0},
                 {"Megjegyzes", ftWideString, 200}, {"kepszam", ftInteger, 0}, {"nemfeladott", ftBoolean, 0},
                 {"vagott", ftBoolean, 0},     {"alapcikkszam", ftWideString, 20}, {"x", ftFloat, 0},
                 {"y", ftFloat, 0},            {"suly", ftFloat, 0},          {"human1resz", ftInteger, 0},
                 {"human2resz", ftInteger, 0}, {"human3resz", ftInteger, 0},  {"alvkod", ftInteger, 0},
                 {"alvar", ftFloat, 0}};
    for (const auto& m : mezok)
        mdVQNXCikkszamok->FieldDefs().Add(L(m.nev), m.tipus, m.meret);
    mdVQNXCikkszamok->CreateDataSet();
    // One row per article-number part of a cost type or machine: db counts the numbers drawn with
    // it in the current chain, e and h add up the colours of the two sides. VQNXIves empties it at
    // the head of each chain.
    mdVQnxCikkszamSeged = new TClientDataSet(this);
    mdVQnxCikkszamSeged->setObjectName(QStringLiteral("mdVQnxCikkszamSeged"));
    mdVQnxCikkszamSeged->FieldDefs().Add(QStringLiteral("kod"), ftWideString, 5);
    mdVQnxCikkszamSeged->FieldDefs().Add(QStringLiteral("db"), ftInteger);
    mdVQnxCikkszamSeged->FieldDefs().Add(QStringLiteral("e"), ftInteger);
    mdVQnxCikkszamSeged->FieldDefs().Add(QStringLiteral("h"), ftInteger);
    mdVQnxCikkszamSeged->CreateDataSet();
}

// Defined here and not in the class, since destroying the vector of unique_ptrs needs the complete
// type of TReszTabla, which exists only in this source file.
TVQNXData::~TVQNXData() = default;

TTervixQuery* TVQNXData::Nyitva(TTervixQuery* q)
{
    // Opens a rate query at its first use and leaves it open, so later lookups are plain searches
    // in rows already read. The rates therefore keep the values they had at that first use.
    if (!q->Active())
        q->Open();
    return q;
}

// Clears what a previous build left behind. The remembered product numbers must go along with the
// lines, or the first part would link to a product that is no longer in the table. The marker text
// put into FAktualisCikkszam serves as the predecessor of the first number drawn.
void TVQNXData::Init()
{
    mdVQNXCikkszamok->EmptyDataSet();
    mdVQnxCikkszamSeged->EmptyDataSet();
    FKtgtetel.elozofelkeszcikkszam.clear();
    UtolsoFelkeszCikkszam.clear();
    OFKUCikkszam.clear();
    FAktualisCikkszam = QStringLiteral("--induló--");
}

void TVQNXData::KtgTetelTorles()
{
    // The context of the product being built stays.
    TKtgtetel uj;
    // Fields not copied here fall back to their defaults, among them tag, Fix, Megjegyzes, ar and
    // the labour codes. A caller that still needs one of these must save it first, as SajatFelkesz
    // does with Megjegyzes, and has to set tag again for each line.
    uj.parentkod = FKtgtetel.parentkod;
    uj.ktghely = FKtgtetel.ktghely;
    uj.raktar = FKtgtetel.raktar;
    uj.elozofelkeszcikkszam = FKtgtetel.elozofelkeszcikkszam;
    uj.ElozoFelkeszVagas = FKtgtetel.ElozoFelkeszVagas;
    uj.masterkod = FKtgtetel.masterkod;
    FKtgtetel = uj;
}

// Appends one line to the sheet. AStyle decides its kind: "sor" is a product, "anyagsor" a
// material, "cim" a title line stored as "sor", and an empty style is an operation, unless muvelet
// is 7, which turns it into a material. The argument itself is changed: ora and total hold the
// computed values afterwards.
void TVQNXData::AddKalklapsor(TKtgtetel& t, QString AStyle)
{
    if (AStyle.isEmpty() && t.muvelet == 7)
        AStyle = QStringLiteral("anyagsor");
    // A product line carries no time of its own, so its total also comes out as 0; the cost is in
    // the lines that follow it.
    if (AStyle == u"sor") {
        t.norma = 0;
        t.ora = 0;
    }
    // The hours are cut before they are multiplied, so the total agrees with the hours shown:
    // 1.239 hours at 5000 is stored as 1.23 and 6150.
    t.ora = VQNXData::KetTizedesreVag(t.ora);
    // Replaces any total the caller has set. A material is priced by quantity, 50 at 12 giving
    // 600, and the other styles by hours. A line priced by quantity must therefore arrive as
    // "anyagsor", or its total would be price times zero hours.
    t.total = AStyle == u"anyagsor" ? t.ar * t.mennyiseg : t.ar * t.ora;
    TClientDataSet* m = mdVQNXCikkszamok;
    m->Append();
    auto set = [m](const char* mezo, const QVariant& v) { m->FieldByName(L(mezo))->SetAsVariant(v); };
    set("fix", false);
    set("keszcikkszam", false);
    set("Linkeles", false);
    set("kod", t.tag);
    set("masterkod", t.masterkod);
    set("parentkod", t.parentkod);
    set("cikkszam", t.cikkszam);
    set("kepszam", t.kepszam);
    set("nemfeladott", t.nemfeladott);
    set("vagott", t.vagott);
    set("alapcikkszam", t.alapcikkszam);
    set("alvkod", t.alvkod);
    set("alvar", t.alvar);
    set("nev", t.nev);
    set("Megjegyzes", t.Megjegyzes);
    set("mennyiseg", t.mennyiseg);
    set("perdb", t.perdb);
    set("ar", t.ar);
    set("ora", t.ora);
    set("total", t.total);
    set("me", t.me);
    set("norma", t.norma);
    set("normaido", t.normaido);
    set("x", t.x);
    set("y", t.y);
    set("suly", t.suly);
    set("KZWmennyiseg", t.KZWMennyiseg);
    set("KZWRefMennyiseg", t.KZWRefMennyiseg);
    set("ktghely", t.ktghely);
    set("raktar", t.raktar);
    set("fix", t.Fix);
    set("keszcikkszam", t.keszcikkszam);
    set("gepkod", t.gepkod);
    set("human1kod", t.human1kod);
    set("human2kod", t.human2kod);
    set("human3kod", t.human3kod);
    set("human1db", t.human1db);
    set("human2db", t.human2db);
    set("human3db", t.human3db);
    set("human1resz", t.human1resz);
    set("human2resz", t.human2resz);
    set("human3resz", t.human3resz);
    // The predecessor is recorded on product lines alone. Title lines, although stored with the
    // same type, do not get it.
    if (AStyle == u"sor")
        set("elozofelkeszcikkszam", t.elozofelkeszcikkszam);
    set("tipus", AStyle == u"cim" ? QStringLiteral("sor") : AStyle);
    set("felkeszszam", FFelkeszszam);
    m->Post();
}

// Appends a material line that stands for a product already on the sheet. No price or total is
// written, since the cost of that product is in its own lines and would be counted twice. Linkeles
// tells such a line from a bought material.
void TVQNXData::AddLinksor(const TKtgtetel& t)
{
    TClientDataSet* m = mdVQNXCikkszamok;
    m->Append();
    auto set = [m](const char* mezo, const QVariant& v) { m->FieldByName(L(mezo))->SetAsVariant(v); };
    set("keszcikkszam", false);
    set("kod", t.tag);
    set("masterkod", t.masterkod);
    set("parentkod", t.parentkod);
    set("cikkszam", t.cikkszam);
    set("nev", t.nev);
    set("Megjegyzes", t.Megjegyzes);
    set("mennyiseg", t.mennyiseg);
    set("me", t.me);
    set("ktghely", t.ktghely);
    set("raktar", t.raktar);
    set("fix", t.Fix);
    set("KZWmennyiseg", t.KZWMennyiseg);
    set("KZWRefMennyiseg", t.KZWRefMennyiseg);
    set("tipus", QStringLiteral("anyagsor"));
    set("felkeszszam", FFelkeszszam);
    // The machine and labour fields are written as 0 explicitly, so a link does not take over
    // codes from the working line.
    for (const char* mezo : {"gepkod", "human1kod", "human2kod", "human3kod", "human1db", "human2db", "human3db",
                             "human1resz", "human2resz", "human3resz"})
        set(mezo, 0);
    set("Linkeles", true);
    m->Post();
}

// Links the product being built to an earlier one. An empty name is looked up among the lines by
// article number, with a general text if it is not there. The quantity shown is at least 1, while
// KZWMennyiseg keeps the given value: passing 0 gives quantity 1 and KZWMennyiseg 0, and passing
// -1 gives 1 for both.
void TVQNXData::AddLink(const QString& ACikkszam, const QString& Anev, bool AFix, double ARefMennyiseg,
                        double AMennyiseg)
{
    if (AMennyiseg == -1)
        AMennyiseg = 1;
    // This empties the working line, and the text arguments are references, so a caller must not
    // pass a field of FKtgtetel as the article number or name.
    KtgTetelTorles();
    FKtgtetel.cikkszam = ACikkszam;
    FKtgtetel.nev = Anev;
    if (Anev.isEmpty()) {
        FKtgtetel.nev = QStringLiteral("Előző félkész");
        for (mdVQNXCikkszamok->First(); !mdVQNXCikkszamok->Eof(); mdVQNXCikkszamok->Next())
            if (mdVQNXCikkszamok->FieldByName(QStringLiteral("cikkszam"))->AsString() == ACikkszam) {
                FKtgtetel.nev = mdVQNXCikkszamok->FieldByName(QStringLiteral("nev"))->AsString();
                break;
            }
        // The search may have stopped anywhere, so the cursor goes back to the newest line.
        mdVQNXCikkszamok->Last();
    }
    FKtgtetel.perdb = 1;
    FKtgtetel.me = QStringLiteral("db");
    FKtgtetel.mennyiseg = AMennyiseg <= 0 ? 1 : AMennyiseg;
    FKtgtetel.KZWRefMennyiseg = ARefMennyiseg;
    FKtgtetel.KZWMennyiseg = AMennyiseg;
    FKtgtetel.tag = dsTag ? dsTag->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
    FKtgtetel.muvelet = 7;
    FKtgtetel.Fix = AFix;
    AddLinksor(FKtgtetel);
}

// Sets what the numbers and names of the current part depend on: the prefix, the unit and the text
// for names. It needs dsTag on a row and has to run before GetVQNXFelkeszCikkszam or
// CikkNevKepzes, otherwise the values of the previous part would be used. If the part type is not
// found, the type section of the prefix becomes "00".
void TVQNXData::CikkszamElotagBeallitas()
{
    TDataSet* tt = FTagtipusok->Sorai(dsTag->FieldByName(QStringLiteral("tipus"))->AsInteger());
    const QString cikkszamhoz = tt->IsEmpty() ? QString() : tt->FieldByName(QStringLiteral("cikkszamhoz"))->AsString();
    TipusMe = tt->IsEmpty() ? QString() : tt->FieldByName(QStringLiteral("vqnx_me"))->AsString();
    VQNXCikkszamelo = VQNXData::CikkszamElotag(TermekCikkszamEloElo, TermekCikkszam, cikkszamhoz);
    TField* nevbe = dsTag->FindField(QStringLiteral("vqnx_tipuscikknevbe"));
    // The type's name text is used only if the part asks for it. The part's note is added to it in
    // either case, and the trim removes the blank when the note stands alone.
    VQNXTagCikknevbe = nevbe && nevbe->AsBoolean() && !tt->IsEmpty()
                           ? tt->FieldByName(QStringLiteral("vqnx_cikknevhez"))->AsString()
                           : QString();
    const QString megj = dsTag->FieldByName(QStringLiteral("megj"))->AsString();
    if (!megj.isEmpty())
        VQNXTagCikknevbe = (VQNXTagCikknevbe + QLatin1Char(' ') + megj).trimmed();
}

// Draws the next free article number and prepares the working line for its product. The number is
// the prefix, the code in three characters, the ordinal and a 0: code "12" ends in "01210" the
// first time and "01220" the second. The caller then fills in the remaining fields and appends the
// line; this method writes no line itself.
QString TVQNXData::GetVQNXFelkeszCikkszam(const QString& aKod, int AKtghely, int ARaktar, int AMasterkod,
                                          int AKepszam)
{
    // A number already in the lines is skipped: at most nine tries, as a
    // code has at most nine numbers in a chain.
    for (;;) {
        KtgTetelTorles();
        // The predecessor has to be set after the reset, because KtgTetelTorles carries over the
        // old one.
        FKtgtetel.elozofelkeszcikkszam = FAktualisCikkszam;
        QString n = VQNXCikkszamelo + VQNXData::Illesztett(aKod, 3);
        // Starts a new group: the lines appended from now on, materials and operations included,
        // carry this number in felkeszszam until the next product is begun.
        FFelkeszszam += 1;
        FKtgtetel.ktghely = AKtghely;
        FKtgtetel.raktar = ARaktar;
        FKtgtetel.masterkod = AMasterkod;
        FKtgtetel.me = TipusMe;
        FKtgtetel.kepszam = AKepszam;
        int db = 1;
        if (mdVQnxCikkszamSeged->Locate(QStringLiteral("kod"), aKod)) {
            db = mdVQnxCikkszamSeged->FieldByName(QStringLiteral("db"))->AsInteger() + 1;
            // Called before Edit, so that when the numbers run out the exception leaves the
            // counter row unedited.
            const QString karakter = VQNXData::SorszamKarakter(db, aKod);
            mdVQnxCikkszamSeged->Edit();
            mdVQnxCikkszamSeged->FieldByName(QStringLiteral("db"))->SetAsInteger(db);
            mdVQnxCikkszamSeged->Post();
            n += karakter;
        } else {
            mdVQnxCikkszamSeged->Append();
            mdVQnxCikkszamSeged->FieldByName(QStringLiteral("kod"))->SetAsString(aKod);
            mdVQnxCikkszamSeged->FieldByName(QStringLiteral("db"))->SetAsInteger(1);
            mdVQnxCikkszamSeged->Post();
            n += QStringLiteral("1");
        }
        n += QStringLiteral("0");
        // The counters restart with each chain, so a second chain with the same prefix would begin
        // again with a number already used. The counter was raised above, so the next turn tries
        // the following ordinal, until one is free or SorszamKarakter throws.
        if (mdVQNXCikkszamok->Locate(QStringLiteral("cikkszam"), n))
            continue;
        FAktualisCikkszam = n;
        return n;
    }
}

QString TVQNXData::CikkNevKepzes(const QString& RovidNev, const QString& Nev) const
{
    return VQNXData::CikkNev(TermekCikkNev, VQNXTagCikknevbe, RovidNev, Nev);
}

QString TVQNXData::CikkszamCsonk(const QString& ACikkszam) const
{
    TervixNaplo::Naploz(QStringLiteral("Cikkszám csonk keresés: ") + ACikkszam);
    const QString c = VQNXData::Csonk(ACikkszam);
    TervixNaplo::Naploz(QStringLiteral("Csonk : ") + c);
    return c;
}

double TVQNXData::VeszteseggelNovelt(double x) const
{
    // The three loss percentages are added, not applied one after the other: 1000 with 2, 3 and 0
    // percent gives 1050. With no loss the value is returned unchanged, without the cut to two
    // decimals.
    const double j = F(FdsMunka, "mun_vqnxveszteseg");
    const double p = F(dsTag, "plushoz");
    const double t = F(dsTag, "vqnx_tagveszteseg");
    if (j + p + t == 0)
        return x;
    return VQNXData::KetTizedesreVag(x * (j + 100 + p + t) / 100);
}

// Writes the line of the operation on which VQNXMuvelet currently stands, so the caller must have
// located it just before. It works out the hours from the norm, adds up the hourly price from the
// machine and up to three workers, and notes the rates used in the line's name.
void TVQNXData::AddVQnxMuveletSor(int ATagkod, double AMennyiseg, const QString& AMe, int AKtghely, bool AFix,
                                  TKZWMennyisegTipus /*AKZWMennyisegTipus*/, const QString& AKulonMunkahely)
{
    using TervixUtils::EzresTagoltEgesz;
    TTervixQuery* o = VQNXMuvelet;
    auto of = [o](const char* Mezo) { return o->FieldByName(L(Mezo)); };
    TervixNaplo::Naploz(QStringLiteral("Gép művelet sor. Mennyiség: ") + EzresTagoltEgesz(AMennyiseg));
    KtgTetelTorles();
    const double menny = of("vqbrwimp_mennyiseg")->AsFloat();
    const double normaido = of("vqbrwimp_normaido")->AsFloat();
    const bool beallitas = of("vqbrwimp_jelleg")->AsString() == u"Beállítás";
    double n = 0, h = 0;
    // A running operation has a norm of menny pieces in normaido hours: 1000 pieces in 0.2 hours
    // make 5000 an hour, so 12000 pieces take 2.4 hours. Without a norm time menny itself counts
    // as the hourly output, and an output of 0 gives 0 hours instead of a division by zero.
    if (!beallitas) {
        n = normaido != 0 ? menny / normaido : menny;
        FKtgtetel.KZWMennyiseg = normaido;
        h = n > 0 ? AMennyiseg / n : 0;
    } else {
        // A setup takes normaido hours each time: 0.5 hours for 3 changes is 1.5 hours. The line's
        // norm stays 0, and further down it is always marked Fix.
        h = normaido * AMennyiseg;
        FKtgtetel.KZWMennyiseg = h;
    }
    FKtgtetel.KZWRefMennyiseg = menny;
    FKtgtetel.cikkszam = of("vqbrwimp_muvelet")->AsString();
    FKtgtetel.mennyiseg = AMennyiseg;
    FKtgtetel.ora = VQNXData::KetTizedesreVag(h);
    FKtgtetel.norma = n;
    FKtgtetel.normaido = normaido;
    FKtgtetel.me = AMe;
    FKtgtetel.tag = ATagkod;
    FKtgtetel.Fix = AFix || beallitas;
    FKtgtetel.ar = 0;
    QString t;
    // A separately given work centre replaces the operation's own one: its rate is looked up by
    // cost centre and code. If there is none, the machine share of the price stays 0, the name
    // says so, and labour is still added below.
    if (!AKulonMunkahely.isEmpty()) {
        if (Nyitva(VQNXGepRezsi)->Locate(QStringLiteral("ktghely;kod"), QVariantList{AKtghely, AKulonMunkahely})) {
            const double d = VQNXGepRezsi->FieldByName(QStringLiteral("dolg1ar"))->AsFloat();
            const double r = VQNXGepRezsi->FieldByName(QStringLiteral("humanrezsi"))->AsFloat();
            FKtgtetel.ar = d + r;
            t += QStringLiteral(" G: ") + EzresTagoltEgesz(d) + QStringLiteral(" + ") + EzresTagoltEgesz(r);
            // The query gives -1 when the engine has no id for the code, so only positive ids are
            // taken over.
            const int g = VQNXGepRezsi->FieldByName(QStringLiteral("gepkod"))->AsInteger();
            if (g > 0)
                FKtgtetel.gepkod = g;
        } else {
            t += QStringLiteral("G:") + AKulonMunkahely + QStringLiteral(" nincs óradíj");
        }
    } else {
        const double d = of("gepar")->AsFloat();
        const double r = of("geprezsi")->AsFloat();
        FKtgtetel.ar = d + r;
        t += QStringLiteral(" G: ") + EzresTagoltEgesz(d) + QStringLiteral(" + ") + EzresTagoltEgesz(r);
        if (of("gepkod")->AsInteger() > 0)
            FKtgtetel.gepkod = of("gepkod")->AsInteger();
    }
    // The three numbered labour fields are addressed by position, so one loop handles them along
    // with the numbered columns of the operation.
    int* kodok[] = {&FKtgtetel.human1kod, &FKtgtetel.human2kod, &FKtgtetel.human3kod};
    int* dbk[] = {&FKtgtetel.human1db, &FKtgtetel.human2db, &FKtgtetel.human3db};
    int* reszek[] = {&FKtgtetel.human1resz, &FKtgtetel.human2resz, &FKtgtetel.human3resz};
    for (int i = 0; i < 3; ++i) {
        const QString sz = QString::number(i + 1);
        const QString c = o->FieldByName(QStringLiteral("vqbrwimp_munkaero_") + sz)->AsString().trimmed();
        const int resz = o->FieldByName(QStringLiteral("vqbrwimp_munkaero_resz_") + sz)->AsInteger();
        double rate = 0;
        // A worker column left blank is normal and gives neither a price nor a note; a code
        // without a rate is noted in the name.
        if (c.isEmpty()) {
        } else if (Nyitva(VQNXHuman)->Locate(QStringLiteral("ktghely;kod"), QVariantList{AKtghely, c})) {
            const double d = VQNXHuman->FieldByName(QStringLiteral("dolg1ar"))->AsFloat();
            const double r = VQNXHuman->FieldByName(QStringLiteral("humanrezsi"))->AsFloat();
            // The wage times 1.17 plus the overhead, cut to a whole amount: 2000 and 500 give
            // 2840. The 0.01 stops a sum like 2839.9999 from losing a full unit.
            rate = std::trunc(r + d * 1.17 + 0.01);
            t += QStringLiteral(" H: ") + EzresTagoltEgesz(d) + QStringLiteral(" + ") + EzresTagoltEgesz(r);
            const int hk = VQNXHuman->FieldByName(QStringLiteral("humankod"))->AsInteger();
            if (hk > 0) {
                *kodok[i] = hk;
                *dbk[i] = o->FieldByName(QStringLiteral("vqbrwimp_munkaero_db_") + sz)->AsInteger();
                *reszek[i] = resz;
            }
        } else {
            t += QStringLiteral(" nincs óradíj H: 0 + 0");
        }
        // Each worker counts with the percentage of time spent on the operation: a rate of 2840 at
        // 50 percent adds 1420, and at 0 percent nothing.
        FKtgtetel.ar += rate * resz / 100.0;
    }
    FKtgtetel.total = FKtgtetel.ora * FKtgtetel.ar;
    FKtgtetel.nev = of("vqbrwimp_megnevezes")->AsString() + QStringLiteral(" - ") + t + QLatin1Char(' ')
                    + of("vqbrwimp_munkahely")->AsString() + QLatin1Char(' ') + of("vqbrwimp_munkaero_1")->AsString()
                    + QLatin1Char(' ') + of("vqbrwimp_munkaero_2")->AsString() + QLatin1Char(' ')
                    + of("vqbrwimp_munkaero_3")->AsString();
    AddKalklapsor(FKtgtetel, QString());
}

// Writes the materials and operations attached to a cost type, in the order of the query. An
// unknown operation is reported and ends the method with false; the lines appended up to then
// stay. The loop may call AddVQnxMuveletSor, since that one works on other datasets and does not
// disturb this cursor.
bool TVQNXData::AddVQNXGepCikk(int AGepkod, double AMennyiseg, int ATag, int AKtghely, bool APotszam,
                               TKZWMennyisegTipus AKZWMennyisegTipus)
{
    TDataSet* cikkek = FGepcikkek->Sorai(AGepkod);
    for (cikkek->First(); !cikkek->Eof(); cikkek->Next()) {
        auto g = [cikkek](const char* Mezo) { return cikkek->FieldByName(L(Mezo)); };
        const QString cikkszam = g("vqnxgc_cikkszam")->AsString();
        if (g("vqnxgc_anyag")->AsBoolean()) {
            KtgTetelTorles();
            FKtgtetel.cikkszam = cikkszam;
            FKtgtetel.nev = g("cikktorzsnev")->AsString();
            // The stored amount is per unit of AMennyiseg: 0.02 for each of 5000 pieces is 100.
            FKtgtetel.mennyiseg = g("vqnxgc_mennyiseg")->AsFloat() * AMennyiseg;
            FKtgtetel.ar = g("vqnxgc_ar")->AsFloat();
            FKtgtetel.me = g("vqnxgc_me")->AsString();
            FKtgtetel.tag = ATag;
            FKtgtetel.muvelet = 7;
            FKtgtetel.KZWRefMennyiseg = 1;
            FKtgtetel.KZWMennyiseg = 1;
            AddKalklapsor(FKtgtetel, QString());
            continue;
        }
        if (!VQNXMuvelet->Locate(QStringLiteral("vqbrwimp_muvelet"), cikkszam)) {
            HibaUzenet(QStringLiteral("Érvénytelen művelet cikkszám: ") + cikkszam + QStringLiteral(" !"));
            return false;
        }
        const bool beallitas = VQNXMuvelet->FieldByName(QStringLiteral("vqbrwimp_jelleg"))->AsString() == u"Beállítás";
        // A setup happens once however large the quantity is, so it is passed 1, while a running
        // operation gets the full quantity.
        AddVQnxMuveletSor(ATag, beallitas ? 1 : AMennyiseg, QString(), AKtghely, APotszam, AKZWMennyisegTipus,
                          QString());
    }
    return true;
}

// Writes the machine work of a part in the order in which it takes place: the forms, the setup,
// the plate changes, the second changes, the mutations and finally the run. Nothing is written if
// the machine or its category is not found. Most invalid article numbers are reported and skipped,
// but a bad mutation or run number ends the method.
void TVQNXData::AddVQNXGepMuveletCikkszamok(TDataSet* ATag)
{
    auto t = [ATag](const char* Mezo) { return ATag->FieldByName(L(Mezo)); };
    TDataSet* gep = FGepek->Sorai(t("gep")->AsInteger());
    TDataSet* kateg = FGepkategek->Sorai(t("tag_vqnxkateg")->AsInteger());
    if (kateg->IsEmpty() || gep->IsEmpty())
        return;
    auto k = [kateg](const QString& Mezo) { return kateg->FieldByName(Mezo)->AsString(); };
    const bool kotgep = gep->FieldByName(QStringLiteral("vqnx_kotgep"))->AsBoolean();
    // The count picks the setup column of the category: 4 and 1 colours use vqnxgk_szin5. A
    // machine with vqnx_kotgep always uses the first column. Nine or more has no column, so the
    // method stops before it writes any line.
    const int szinek = kotgep ? 1 : t("szin1")->AsInteger() + t("szin2")->AsInteger();
    if (szinek >= 9) {
        HibaUzenet(QStringLiteral("Túl sok szín a beigazítási művelethez!"));
        return;
    }
    const bool nobeig = t("nobeig")->AsBoolean();
    const QString gepnev = gep->FieldByName(QStringLiteral("nev"))->AsString();
    TervixNaplo::Naploz(QStringLiteral("Gép műveletek"));
    TervixNaplo::Naploz(gepnev + QStringLiteral(" %1 szín Kötgép:").arg(szinek) + BoolToStr(kotgep, true)
                        + QStringLiteral(" beig: ") + BoolToStr(nobeig, true));
    const int ktghely = gep->FieldByName(QStringLiteral("gep_vqktghely"))->AsInteger();
    const QString munkahely = k(QStringLiteral("vqnxgk_munkahely"));
    const int kod = t("kod")->AsInteger();
    const double lemez = t("lemez")->AsFloat();
    const double lemezcsere = t("lemezcsere")->AsFloat();
    const double csere2 = t("tag_lemezcsere2")->AsFloat();
    const int formaszam2 = t("tag_vqformaszam2")->AsInteger();
    // On the operation row megvan() found.
    auto muvelet = [&](double Menny, const QString& Me, bool Fix) {
        // Labour and machine rates are looked up in the machine's cost centre. The category's work
        // centre is passed as the separate one; if it is empty, the operation's own work centre is
        // used.
        AddVQnxMuveletSor(kod, Menny, Me, ktghely, Fix, kzwmtipNormal, munkahely);
    };
    // More than a test: on success it leaves VQNXMuvelet on the operation, and muvelet() reads
    // that row. The two have to be called directly after each other. An empty number is refused
    // without a search.
    auto megvan = [this](const QString& Cikkszam) {
        return !Cikkszam.isEmpty() && VQNXMuvelet->Locate(QStringLiteral("vqbrwimp_muvelet"), Cikkszam);
    };
    // The forms and the setup below are written when nobeig is true.
    if (nobeig) {
        const QString forma = t("tag_vqformacikkszam")->AsString();
        if (!forma.isEmpty()) {
            // With tag_vqfixforma the stored number of forms is used. Otherwise it follows the
            // plates: 8 plates and 4 changes make 12 forms, and none are added when the sum is 0.
            if (t("tag_vqfixforma")->AsBoolean())
                AddGyartoEszkoz(forma, t("tag_vqformaszam")->AsInteger(), true);
            else if (lemez + lemezcsere > 0)
                AddGyartoEszkoz(forma, int(std::lround(lemez + lemezcsere)), true);
        }
        const QString forma2 = t("tag_vqformacikkszam2")->AsString();
        if (!forma2.isEmpty() && formaszam2 > 0) {
            if (csere2 > 0)
                frmTervixMsgDialog::TervixShowMessage(forma2 + QStringLiteral(" csere +") + FloatToStr(csere2));
            AddGyartoEszkoz(forma2, int(std::lround(formaszam2 + csere2)), true);
        }
    }
    if (szinek > 0 && nobeig) {
        const QString c = k(QStringLiteral("vqnxgk_szin%1").arg(szinek));
        if (!c.isEmpty()) {
            if (megvan(c))
                muvelet(1, QStringLiteral("db"), true);
            else
                HibaUzenet(QStringLiteral("Érvénytelen cikkszám: ") + c + QStringLiteral(" !"));
        }
    }
    const QString katnev = k(QStringLiteral("vqnxgk_nev"));
    // Each started plate change counts as a whole one, so the quantity is rounded up.
    if (lemezcsere > 0 && lemez > 0) {
        const QString c = k(QStringLiteral("vqnxgk_lcs"));
        if (megvan(c))
            muvelet(std::ceil(lemezcsere), QStringLiteral("db"), true);
        else
            HibaUzenet(gepnev + QLatin1Char('/') + katnev + QStringLiteral(" - Érvénytelen lemezcsere cikkszám: ") + c
                       + QStringLiteral(" !"));
    }
    if (csere2 > 0 && formaszam2 > 0) {
        const QString c = k(QStringLiteral("vqnxgk_lcs2"));
        if (megvan(c))
            muvelet(std::ceil(csere2 / formaszam2), QStringLiteral("db"), true);
        else
            HibaUzenet(gepnev + QLatin1Char('/') + katnev + QStringLiteral(" - Érvénytelen 2. csere cikkszám: ") + c
                       + QStringLiteral(" !"));
    }
    const int mutacio = t("mutacio")->AsInteger();
    // Each mutation costs one more setup with a single colour, whatever the number of colours of
    // the part.
    if (mutacio > 0) {
        const QString c = k(QStringLiteral("vqnxgk_szin1"));
        if (!megvan(c)) {
            HibaUzenet(QStringLiteral("Érvénytelen cikkszám a mutációhoz: ") + c + QStringLiteral(" !"));
            return;
        }
        muvelet(mutacio, QStringLiteral("db"), true);
    }
    const QString nyomas = k(QStringLiteral("vqnxgk_nyomas"));
    TervixNaplo::Naploz(QStringLiteral("Gép művelet sor. Cikkszám: ") + nyomas);
    if (!megvan(nyomas)) {
        HibaUzenet(QStringLiteral("Érvénytelen cikkszám: ") + nyomas + QStringLiteral(" !"));
        return;
    }
    // The run is the part's ford with the losses added. It is not marked Fix by this call, as its
    // time depends on the quantity.
    muvelet(VeszteseggelNovelt(t("ford")->AsFloat()), QStringLiteral("ford"), false);
}

namespace {

// The cost type's fields the lines use.
struct TKtgAdat {
    // Stays false when the cost type does not exist, so callers can tell a missing row from one
    // with empty fields.
    bool Van = false;
    QString cikkszamresz, kzwsz_kod, rovidnev, nev;
    int ktg_vqktghely = 0;
    double ear = 0, perdb = 0;
};

// Copies the fields out of the shared dataset, so the values remain usable after the next cost
// type has been asked from the same table.
TKtgAdat KtgAdat(TDataSet* q)
{
    TKtgAdat k;
    if (q->IsEmpty())
        return k;
    k.Van = true;
    k.cikkszamresz = q->FieldByName(QStringLiteral("cikkszamresz"))->AsString();
    k.kzwsz_kod = q->FieldByName(QStringLiteral("kzwsz_kod"))->AsString();
    k.rovidnev = q->FieldByName(QStringLiteral("rovidnev"))->AsString();
    k.nev = q->FieldByName(QStringLiteral("nev"))->AsString();
    k.ktg_vqktghely = q->FieldByName(QStringLiteral("ktg_vqktghely"))->AsInteger();
    k.ear = q->FieldByName(QStringLiteral("ear"))->AsFloat();
    k.perdb = q->FieldByName(QStringLiteral("perdb"))->AsFloat();
    return k;
}

}  // namespace

// Turns a part's cost rows into lines. A row marked tktg_felkeszlesz first opens a new
// semi-finished product and links it to the one before; then the row's own material and operations
// follow. AMuvelet 1 takes the rows with muvelet 1, 4 takes the others, and any other value takes
// them all. Above 1 the built-in items are written first.
void TVQNXData::AddKtg(int kod, TDataSet* DS, int AMuvelet, int AMasterkod, int AKepszam)
{
    if (AMuvelet > 1)
        Addbeepulo();
    // The rows may come from either of two tables whose columns differ in their prefix, tktg_ or
    // mktg_. One test before the loop decides which names are read.
    const bool tktg = DS->FindField(QStringLiteral("tktg_beigzu")) != nullptr;
    // DS can be the shared dataset of FTagKtgk, so nothing called in this loop may ask that table
    // for another key.
    for (DS->First(); !DS->Eof(); DS->Next()) {
        auto d = [DS](const char* Mezo) { return DS->FieldByName(L(Mezo)); };
        const int muvelet = d("muvelet")->AsInteger();
        if ((AMuvelet == 1 && muvelet != 1) || (AMuvelet == 4 && muvelet == 1))
            continue;
        const int tipus = d("tipus")->AsInteger();
        const double menny = d("mennyiseg")->AsFloat();
        const double perdb = d("perdb")->AsFloat();
        const TKtgAdat k = KtgAdat(FKtgk->Sorai(d("ktg")->AsInteger()));
        if (d("tktg_felkeszlesz")->AsBoolean()) {
            const QString szam =
                GetVQNXFelkeszCikkszam(k.cikkszamresz, k.ktg_vqktghely, k.kzwsz_kod.toInt(), AMasterkod, AKepszam);
            const QString fix = d("tktg_vqnxfixcikkszam")->AsString();
            // A fixed article number replaces the generated one on the line. The generated one is
            // still drawn, because that call prepares the working line and raises the counters.
            FKtgtetel.cikkszam = fix.isEmpty() ? szam : fix;
            FKtgtetel.tag = kod;
            FKtgtetel.ar = 0;
            FKtgtetel.total = 0;
            FKtgtetel.muvelet = muvelet;
            FKtgtetel.Fix = d("fix")->AsBoolean();
            // Types 3 and 35 take the quantity as it is, without loss. Otherwise a material row
            // with a positive perdb is divided first: 5000 with 10 per piece gives 500, to which
            // the loss is added. The remaining rows keep the full quantity and record perdb on the
            // line.
            if (tipus == 3 || tipus == 35) {
                FKtgtetel.mennyiseg = menny;
                FKtgtetel.Fix = true;
            } else if (muvelet != 7 || perdb <= 0) {
                FKtgtetel.mennyiseg = VeszteseggelNovelt(menny);
                FKtgtetel.perdb = perdb;
                FKtgtetel.Fix = true;
            } else {
                FKtgtetel.mennyiseg = VeszteseggelNovelt(menny / perdb);
                FKtgtetel.perdb = 1;
            }
            FKtgtetel.KZWRefMennyiseg = d("vqnx_kzwrefmennyiseg")->AsFloat();
            FKtgtetel.KZWMennyiseg = d("vqnx_kzwmennyiseg")->AsFloat();
            if (tipus == 34) {
                FKtgtetel.KZWRefMennyiseg = 0;
                FKtgtetel.KZWMennyiseg = 0;
                FKtgtetel.Fix = true;
            }
            const QString fixnev = d("vqnx_fixcikknev")->AsString();
            FKtgtetel.nev = fixnev.isEmpty() ? CikkNevKepzes(k.rovidnev, k.nev) : fixnev;
            FKtgtetel.me = d("me")->AsString();
            FKtgtetel.kulonar = d("kulonar")->AsBoolean();
            const double futo = (tktg ? d("tktg_futaszu") : d("mktg_futaszu"))->AsFloat();
            const double beig = (tktg ? d("tktg_beigzu") : d("mktg_beigzu"))->AsFloat();
            // The quantity handed on is what remains after the running and setup waste: of 1000
            // with 2 percent and 50 for setup, 1000 - (20 + 50) = 930. The running waste is
            // rounded up to whole pieces.
            FKtgtetel.atadni = FKtgtetel.mennyiseg - (std::ceil(futo * FKtgtetel.mennyiseg / 100) + beig);
            TKtgtetel sor = FKtgtetel;
            AddKalklapsor(sor, QStringLiteral("sor"));
            // The link comes under the product line just written and must still see the previous
            // number. UtolsoFelkeszCikkszam is therefore updated only afterwards; the other way
            // round the product would link to itself.
            if (!UtolsoFelkeszCikkszam.isEmpty())
                AddLink(UtolsoFelkeszCikkszam, QString(), false, sor.KZWRefMennyiseg, sor.KZWMennyiseg);
            UtolsoFelkeszCikkszam = FAktualisCikkszam;
        }
        // From here on the row's own consumption is written. With a positive perdb it is one unit
        // per perdb pieces, so the reference quantity is perdb and the quantity 1.
        KtgTetelTorles();
        double m = 0;
        if (tipus == 3 || tipus == 35) {
            m = menny;
            FKtgtetel.KZWRefMennyiseg = 0;
            FKtgtetel.Fix = true;
            FKtgtetel.KZWMennyiseg = m;
        } else if (perdb <= 0) {
            m = VeszteseggelNovelt(menny);
            FKtgtetel.perdb = 1;
            FKtgtetel.KZWRefMennyiseg = 1;
            FKtgtetel.KZWMennyiseg = 1;
        } else {
            m = VeszteseggelNovelt(menny / perdb);
            FKtgtetel.perdb = 1;
            FKtgtetel.KZWRefMennyiseg = perdb;
            FKtgtetel.KZWMennyiseg = 1;
        }
        // Runs after the cases above on purpose, as it overrides the reference quantities they
        // have set.
        if (tipus == 34) {
            FKtgtetel.KZWRefMennyiseg = 0;
            FKtgtetel.KZWMennyiseg = 0;
            FKtgtetel.Fix = true;
        }
        FKtgtetel.mennyiseg = m;
        // Kept in a local, because the material line and the operations below reuse the working
        // line.
        const bool fix = FKtgtetel.Fix;
        const QString anyag = d("vqnx_cikkszam")->AsString();
        // The article of a type 35 row is a production tool, not a material. It is left out here
        // and added with its components at the end of the loop body.
        if (!anyag.isEmpty() && muvelet == 7 && tipus != 35) {
            FKtgtetel.cikkszam = anyag;
            FKtgtetel.nev = d("nev")->AsString();
            FKtgtetel.me = d("me")->AsString();
            FKtgtetel.ar = d("ar")->AsFloat();
            FKtgtetel.muvelet = 7;
            FKtgtetel.tag = kod;
            FKtgtetel.perdb = 1;
            FKtgtetel.KZWMennyiseg = d("db")->AsFloat();
            AddKalklapsor(FKtgtetel, QString());
        }
        AddVQNXGepCikk(d("ktg")->AsInteger(), m, kod, k.ktg_vqktghely, fix, kzwmtipNormal);
        if (tipus == 35)
            AddGyartoEszkoz(anyag, int(std::lround(menny)), true);
    }
}

// Writes the OFKU product of the calculation with its operations and returns its number, or an
// empty text if no valid cost type is set. VQNXIves later links it to a part. It is built before
// the parts are walked, with the prefix and the name text of the first part.
QString TVQNXData::CreateOFKU()
{
    const int ofku = int(F(FdsMunka, "mun_vqnxofku"));
    const TKtgAdat k = ofku >= 1 ? KtgAdat(FKtgk->Sorai(ofku)) : TKtgAdat{};
    if (!k.Van)
        return QString();
    const QString szam = GetVQNXFelkeszCikkszam(k.cikkszamresz, k.ktg_vqktghely, k.kzwsz_kod.toInt(),
                                                int(F(dsTag, "tag_masterkod")), 0);
    FKtgtetel.cikkszam = szam;
    FKtgtetel.nev = CikkNevKepzes(k.rovidnev, k.nev);
    FKtgtetel.tag = dsTag ? dsTag->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
    FKtgtetel.ar = 0;
    FKtgtetel.total = 0;
    FKtgtetel.muvelet = 1;
    FKtgtetel.perdb = 1;
    FKtgtetel.me.clear();
    FKtgtetel.kulonar = false;
    FKtgtetel.KZWRefMennyiseg = 0;
    FKtgtetel.KZWMennyiseg = 1;
    FKtgtetel.Fix = true;
    AddKalklapsor(FKtgtetel, QStringLiteral("sor"));
    // The operations are calculated for a quantity of 1, so their cost does not grow with the
    // print run.
    AddVQNXGepCikk(ofku, 1, FKtgtetel.tag, k.ktg_vqktghely, false, kzwmtipOFKU);
    return szam;
}

// Adds the items built into the current part: bought articles (1), production tools (2) and
// products of another chain (0). Unknown types are passed over.
void TVQNXData::Addbeepulo()
{
    const int tag = dsTag->FieldByName(QStringLiteral("kod"))->AsInteger();
    const double biv = F(dsTag, "biv");
    const double kepszam = F(dsTag, "tag_kepszam");
    // The number of pieces that take an item: 1001 sheets with 4 pages each round up to 251.
    // Without a page count the sheets themselves are counted, which also avoids a division by
    // zero.
    const double q = kepszam > 0 ? std::ceil(biv / kepszam) : biv;
    TDataSet* beepulok = FBeepulok->Sorai(tag);
    for (beepulok->First(); !beepulok->Eof(); beepulok->Next()) {
        auto f = [beepulok](const char* Mezo) { return beepulok->FieldByName(L(Mezo)); };
        const double perdb = f("tagba_perdb")->AsFloat();
        const QString cikkszam = f("tagba_cikkszam")->AsString();
        switch (f("tagba_tipus")->AsInteger()) {
        case 1:
            KtgTetelTorles();
            FKtgtetel.cikkszam = cikkszam;
            FKtgtetel.nev = f("nev")->AsString();
            FKtgtetel.perdb = perdb;
            FKtgtetel.me = QStringLiteral("db");
            FKtgtetel.mennyiseg = VeszteseggelNovelt(perdb * q);
            FKtgtetel.tag = tag;
            FKtgtetel.muvelet = 7;
            FKtgtetel.ar = f("tagba_ar")->AsFloat();
            FKtgtetel.KZWRefMennyiseg = 1;
            FKtgtetel.KZWMennyiseg = perdb;
            AddKalklapsor(FKtgtetel, QString());
            break;
        case 2:
            AddGyartoEszkoz(cikkszam, int(std::lround(perdb)), true);
            break;
        case 0: {
            // The last semi-finished product of the other chain.
            const int masik = f("tagba_tagkod")->AsInteger();
            QString termek, nev;
            // Searches backwards, as the last product line of the other chain is its finished
            // state. Only chains already written can be found, so the order of the parts matters:
            // if the other chain comes later or has no product line, the item is left out without
            // a message.
            for (int i = mdVQNXCikkszamok->RecordCount(); i >= 1 && termek.isEmpty(); --i) {
                mdVQNXCikkszamok->SetRecNo(i);
                if (mdVQNXCikkszamok->FieldByName(QStringLiteral("masterkod"))->AsInteger() == masik
                    && mdVQNXCikkszamok->FieldByName(QStringLiteral("tipus"))->AsString() == u"sor") {
                    termek = mdVQNXCikkszamok->FieldByName(QStringLiteral("cikkszam"))->AsString();
                    nev = mdVQNXCikkszamok->FieldByName(QStringLiteral("nev"))->AsString();
                }
            }
            mdVQNXCikkszamok->Last();
            if (termek.isEmpty())
                break;
            KtgTetelTorles();
            FKtgtetel.cikkszam = termek;
            // A fixed item is needed once for the whole run: its quantity is perdb plus loss, with
            // reference quantity 0 and Fix. Otherwise perdb is multiplied by the number of pieces.
            if (f("tagba_fixpld")->AsBoolean()) {
                FKtgtetel.perdb = 1;
                FKtgtetel.mennyiseg = VeszteseggelNovelt(perdb);
                FKtgtetel.KZWRefMennyiseg = 0;
                FKtgtetel.Fix = true;
            } else {
                FKtgtetel.perdb = perdb;
                FKtgtetel.mennyiseg = VeszteseggelNovelt(perdb * q);
                FKtgtetel.KZWRefMennyiseg = 1;
            }
            FKtgtetel.KZWMennyiseg = perdb;
            FKtgtetel.me = QStringLiteral("db");
            FKtgtetel.tag = tag;
            FKtgtetel.muvelet = 7;
            FKtgtetel.ar = f("tagba_ar")->AsFloat();
            FKtgtetel.nev = nev;
            AddKalklapsor(FKtgtetel, QString());
            break;
        }
        default:
            break;
        }
    }
}

// Writes one material line per colour of the part. The line's quantity is the ink weight with
// loss, while the KZW quantities give the consumption without loss per 1000 sheets: 2 kg on 4000
// sheets is 0.5.
void TVQNXData::AddFestekek()
{
    const int tag = dsTag->FieldByName(QStringLiteral("kod"))->AsInteger();
    const double biv = F(dsTag, "biv");
    TDataSet* festekek = FFestekek->Sorai(tag);
    for (festekek->First(); !festekek->Eof(); festekek->Next()) {
        const double gperiv = festekek->FieldByName(QStringLiteral("vqnx_gperiv"))->AsFloat();
        const double kg = festekek->FieldByName(QStringLiteral("festekkg"))->AsFloat();
        KtgTetelTorles();
        FKtgtetel.cikkszam = festekek->FieldByName(QStringLiteral("vqnx_kzwcikkszam"))->AsString();
        FKtgtetel.nev = festekek->FieldByName(QStringLiteral("nev"))->AsString();
        if (gperiv > 0)
            FKtgtetel.nev += QLatin1Char(' ') + FloatToStr(gperiv) + QStringLiteral(" g/ív");
        FKtgtetel.perdb = 1;
        FKtgtetel.me = QStringLiteral("kg");
        FKtgtetel.mennyiseg = VeszteseggelNovelt(kg);
        FKtgtetel.tag = tag;
        FKtgtetel.muvelet = 7;
        FKtgtetel.ar = festekek->FieldByName(QStringLiteral("festekar"))->AsFloat();
        FKtgtetel.KZWRefMennyiseg = 1000;
        // Per 1000 gross sheets; a part without sheets consumes none per sheet.
        FKtgtetel.KZWMennyiseg = biv > 0 ? kg / biv * 1000 : 0;
        AddKalklapsor(FKtgtetel, QString());
    }
}

// Walks down the nested tools and throws if one contains itself. Ut holds the path from the outer
// tool to the current one: if A contains B and B contains A, the message shows "A > B > A". The
// same tool on two separate branches is allowed, as each call removes its own entry when it
// returns.
void TVQNXData::Ellenorzes(const QString& ACikkszam, QStringList& Ut)
{
    Ut.append(ACikkszam);
    QSet<QString> volt;
    for (const TGyeSor& s : Felepites(GYEKomponensek, ACikkszam)) {
        // Just components that are tools themselves are followed, and a component listed twice in
        // one tool is checked once.
        if (s.jelleg != 0 || volt.contains(s.komponens)
            || !Gyartoeszkoz->Locate(QStringLiteral("vqnxgy_cikkszam"), s.komponens))
            continue;
        volt.insert(s.komponens);
        if (Ut.contains(s.komponens))
            throw EVQNXHiba(QStringLiteral("A gyártóeszköz önmagát tartalmazza: %1")
                                .arg((Ut + QStringList{s.komponens}).join(QStringLiteral(" > "))));
        Ellenorzes(s.komponens, Ut);
    }
    Ut.removeLast();
}

void TVQNXData::AddGyartoEszkoz(const QString& ACikkszam, int ADb, bool AFeladni)
{
    QStringList ut;
    // The whole tree is checked before the first line is written, so a cycle neither leaves part
    // of a tool on the sheet nor sends GyartoEszkozSorai into endless recursion.
    Ellenorzes(ACikkszam, ut);
    GyartoEszkozSorai(ACikkszam, ADb, AFeladni, ut);
}

void TVQNXData::GyartoEszkozSorai(const QString& ACikkszam, int ADb, bool AFeladni, QStringList& Ut)
{
    const int tag = dsTag ? dsTag->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
    // Writes the tool itself, then its components, then the nested tools through a further call.
    // The tool's own line has price 0, as its cost is made up by the component lines below it.
    KtgTetelTorles();
    FKtgtetel.cikkszam = ACikkszam;
    FKtgtetel.mennyiseg = ADb;
    FKtgtetel.muvelet = 7;
    FKtgtetel.Fix = true;
    FKtgtetel.me = QStringLiteral("db");
    FKtgtetel.tag = tag;
    QVariant ktgh;
    if (Gyartoeszkoz->Locate(QStringLiteral("vqnxgy_cikkszam"), ACikkszam)) {
        FKtgtetel.nev = Gyartoeszkoz->FieldByName(QStringLiteral("vqnxgy_nev"))->AsString();
        ktgh = Gyartoeszkoz->FieldByName(QStringLiteral("ktgh"))->AsVariant();
    } else {
        // An unknown tool is reported but still gets a line. As ktgh stays null, resources listed
        // under it find no rate and are priced at 0.
        HibaUzenet(QStringLiteral("Ismeretlen gyártóeszköz, nincs ár: ") + ACikkszam + QStringLiteral("!"));
        FKtgtetel.nev = QStringLiteral("Ismeretlen gyártóeszköz");
    }
    FKtgtetel.ar = 0;
    FKtgtetel.total = 0;
    FKtgtetel.KZWRefMennyiseg = 0;
    FKtgtetel.KZWMennyiseg = ADb;
    FKtgtetel.nemfeladott = !AFeladni;
    AddKalklapsor(FKtgtetel, QStringLiteral("anyagsor"));

    QStringList beagyazott;
    for (const TGyeSor& s : Felepites(GYEKomponensek, ACikkszam)) {
        KtgTetelTorles();
        FKtgtetel.nemfeladott = true;
        FKtgtetel.KZWMennyiseg = s.mennyiseg;
        FKtgtetel.KZWRefMennyiseg = s.ref_menny;
        // A component with a reference amount is needed for each tool: 2 for each of 3 tools is 6.
        // With a reference of 0 the amount is fixed and stays 2.
        FKtgtetel.mennyiseg = s.ref_menny != 0 ? ADb * s.mennyiseg : s.mennyiseg;
        QString fajta;
        if (s.jelleg != 0) {
            FKtgtetel.cikkszam = s.eroforras;
            FKtgtetel.nev = QStringLiteral("---") + s.eroforras_nev;
            FKtgtetel.muvelet = 1;
            // For a resource the amount is working time, so it moves to ora and the quantity
            // becomes 1. With muvelet 1 and an empty style AddKalklapsor then prices the line by
            // hours.
            FKtgtetel.ora = FKtgtetel.mennyiseg;
            FKtgtetel.mennyiseg = 1;
            // Both rate queries have the same columns, so one search serves machines and labour.
            // The rate is looked up in the cost centre of the tool.
            TTervixQuery* arak = Nyitva(s.jelleg == 1 ? VQNXGepRezsi : VQNXHuman);
            if (!ktgh.isNull() && arak->Locate(QStringLiteral("ktghely;kod"), QVariantList{ktgh, s.eroforras})) {
                const double dolg = arak->FieldByName(QStringLiteral("dolg1ar"))->AsFloat();
                const double rezsi = arak->FieldByName(QStringLiteral("humanrezsi"))->AsFloat();
                if (s.jelleg == 1) {
                    FKtgtetel.ar = dolg + rezsi;
                    const int gepkod = arak->FieldByName(QStringLiteral("gepkod"))->AsInteger();
                    if (gepkod > 0)
                        FKtgtetel.gepkod = gepkod;
                } else {
                    FKtgtetel.ar = dolg * 1.17 + rezsi;
                }
            }
        } else {
            FKtgtetel.muvelet = 7;
            FKtgtetel.ar = s.ar;
            FKtgtetel.cikkszam = s.komponens;
            FKtgtetel.nev = QStringLiteral("---") + s.komponens_nev;
            fajta = QStringLiteral("anyagsor");
            // A component that is a tool is only collected here, so the direct components stay
            // together on the sheet and the nested ones follow them.
            if (!beagyazott.contains(s.komponens) && Gyartoeszkoz->Locate(QStringLiteral("vqnxgy_cikkszam"), s.komponens))
                beagyazott.append(s.komponens);
        }
        FKtgtetel.Fix = true;
        FKtgtetel.me = s.me;
        FKtgtetel.tag = tag;
        AddKalklapsor(FKtgtetel, fajta);
    }
    // Every nested tool, each once (checked for cycles before any line).
    for (const QString& b : beagyazott) {
        Ut.append(b);
        GyartoEszkozSorai(b, ADb, false, Ut);
        Ut.removeLast();
    }
}

// Fetches current prices for the papers, inks, built-in articles and materials of a calculation
// and stores them in one transaction. A failed article keeps its old price and is noted; the rest
// goes on, and at the end the user decides whether the prices that did arrive are kept.
void TVQNXData::KZWArakFrissitese(int AMunkakod)
{
    TervixNaplo::Naploz(QStringLiteral("papirarak frissítése."));
    QStringList hibak;
    // The price of an article in forints; a failure is noted and keeps the old price.
    auto ar = [&hibak](const QString& Cikkszam, double& Ar) {
        double a = 0;
        QString deviza, hiba;
        // Without the hook installed each article counts as failed. The conversion to forints may
        // throw as well; that is caught here, so one bad currency does not end the whole refresh.
        bool ok = InterfacesHooks.KZWArLekerdezesProc && InterfacesHooks.KZWArLekerdezesProc(Cikkszam, a, deviza, hiba);
        if (ok) {
            try {
                a = AnyagValaszto::ArForintban(a, deviza);
            } catch (const Exception& e) {
                hiba = e.Message();
                ok = false;
            }
        }
        if (!ok) {
            hibak << QStringLiteral("A lekérdezés nem sikerült! Hiba: ") + hiba + QStringLiteral("\rCikkszám: ") + Cikkszam;
            return false;
        }
        Ar = a;
        return true;
    };
    auto iras = [](TDataSet* Ds, const char* Mezo, double Ertek) {
        Ds->Edit();
        Ds->FieldByName(L(Mezo))->SetAsFloat(Ertek);
        Ds->Post();
    };
    GuiDatamodule::VarakozoKurzor();
    // The destructor restores the cursor on every way out, also when an exception leaves the
    // method.
    struct TKurzor {
        ~TKurzor() { GuiDatamodule::NormalKurzor(); }
    } kurzor;
    TPgTransaction tr(DefaultPgConnection());
    std::unique_ptr<TTervixQuery> tagok(CreateTervixQuery(
        nullptr, QStringLiteral("select tag.* from tag where munka = :munka"
                                " order by tag_fosorszam, tag_masterkod, tag_sorrend desc, tag.kod"),
        true, QStringLiteral("kod")));
    std::unique_ptr<TTervixQuery> anyagok(CreateTervixQuery(
        nullptr, QStringLiteral("select * from tagktg where kod = :kod and vqnx_cikkszam > '' and muvelet = 7 order by id"),
        true, QStringLiteral("id")));
    TervixQuery::ReopenByParam(tagok.get(), QStringLiteral("munka"), AMunkakod, true);
    for (tagok->First(); !tagok->Eof(); tagok->Next()) {
        const int kod = tagok->FieldByName(QStringLiteral("kod"))->AsInteger();
        // The paper belongs to the head of a chain, so later steps are not asked for. The sheet
        // paper and the second paper are handled by the same code, with different columns.
        if (tagok->FieldByName(QStringLiteral("tag_parent"))->AsInteger() == -1) {
            for (auto [cikk, mezo] : {std::pair{"cikkszam", "papirar"}, std::pair{"tag_ateresztocikkszam", "papirar2"}}) {
                const QString c = tagok->FieldByName(L(cikk))->AsString();
                double a = 0;
                if (!c.isEmpty() && ar(c, a))
                    iras(tagok.get(), mezo, a);
            }
        }
        TervixNaplo::Naploz(QStringLiteral("Festékarak frissítése."));
        TervixQuery::ReopenByParam(Festekek, QStringLiteral("kod"), kod, true);
        for (Festekek->First(); !Festekek->Eof(); Festekek->Next()) {
            const QString c = Festekek->FieldByName(QStringLiteral("vqnx_kzwcikkszam"))->AsString();
            double a = 0;
            if (!c.isEmpty() && ar(c, a))
                iras(Festekek, "festekar", a);
        }
        TervixQuery::ReopenByParam(TagBeepulo, QStringLiteral("kod"), kod, true);
        for (TagBeepulo->First(); !TagBeepulo->Eof(); TagBeepulo->Next()) {
            double a = 0;
            // The prices of these items are written by a direct statement with the item's key, on
            // the same connection as the transaction, so a rollback takes them back too.
            if (TagBeepulo->FieldByName(QStringLiteral("tagba_tipus"))->AsInteger() == 1
                && ar(TagBeepulo->FieldByName(QStringLiteral("tagba_cikkszam"))->AsString(), a))
                DefaultPgConnection()->ExecSQL(QStringLiteral("update tagbeepulo set tagba_ar = $1 where tagba_kod = $2"),
                                               {a, TagBeepulo->FieldByName(QStringLiteral("tagba_kod"))->AsInteger()});
        }
        TervixNaplo::Naploz(QStringLiteral("Műveletek frissítése."));
        TervixQuery::ReopenByParam(anyagok.get(), QStringLiteral("kod"), kod, true);
        for (anyagok->First(); !anyagok->Eof(); anyagok->Next()) {
            TervixNaplo::Naploz(QStringLiteral("-----") + anyagok->FieldByName(QStringLiteral("nev"))->AsString());
            double a = 0;
            if (ar(anyagok->FieldByName(QStringLiteral("vqnx_cikkszam"))->AsString(), a))
                iras(anyagok.get(), "ar", a);
        }
    }
    tagok->Close();
    // With no failures the prices are committed without a question. Otherwise the collected
    // messages are shown, and a refusal rolls back the prices that were fetched successfully as
    // well.
    if (!hibak.isEmpty()
        && !frmTervixMsgDialog::TervixQuestion(hibak.join(QStringLiteral("\r\r"))
                                               + QStringLiteral("\r\rMenti a többi frissített árat?"))) {
        tr.Rollback();
        return;
    }
    tr.Commit();
}

namespace {

// max and min of the two sizes differ.
bool MasMeret(double X1, double Y1, double X2, double Y2)
{
    // The sides are sorted before they are compared, so 700 x 1000 and 1000 x 700 are the same
    // size and need no cutting.
    return std::max(X1, Y1) != std::max(X2, Y2) || std::min(X1, Y1) != std::min(X2, Y2);
}

QString Egesz(double X) { return QString::number(qint64(std::trunc(X))); }

}  // namespace

double TVQNXData::Ateresztoivszam() const
{
    // The stored value is either a number of sheets or, without the vqnx_ateresztoivben flag, a
    // percentage of the part's sheets with loss: 5 with 1000 sheets and no loss is 50.
    const double a = F(dsTag, "tag_atereszto");
    TField* ivben = dsTag->FindField(QStringLiteral("vqnx_ateresztoivben"));
    if (ivben && ivben->AsBoolean())
        return a;
    return VQNXData::KetTizedesreVag(a * VeszteseggelNovelt(F(dsTag, "biv")) / 100);
}

// Writes the product line of the current part and returns the number on it, fixed or generated.
// Callers store the result in FAktualisCikkszam, so the next product names this one as its
// predecessor.
QString TVQNXData::SajatFelkesz()
{
    auto t = [this](const char* Mezo) { return dsTag->FieldByName(L(Mezo)); };
    TDataSet* gep = FGepek->Sorai(t("gep")->AsInteger());
    // A part whose machine is not found reads empty texts, so its code section becomes "000" and
    // its cost centre and warehouse 0.
    const auto g = [gep, ures = gep->IsEmpty()](const char* Mezo) {
        return ures ? QString() : gep->FieldByName(L(Mezo))->AsString();
    };
    // Saved because drawing the number resets the working line; VQNXIves has put the category name
    // there just before.
    const QString megj = FKtgtetel.Megjegyzes;
    const QString szam = GetVQNXFelkeszCikkszam(g("cikkszamresz"), g("gep_vqktghely").toInt(), g("kzwsz_kod").toInt(),
                                                t("tag_masterkod")->AsInteger(), GyekDataModule::GetTagProdszam(dsTag));
    const QString fix = t("tag_vqnxfixcikkszam")->AsString();
    FKtgtetel.cikkszam = fix.isEmpty() ? szam : fix;
    FKtgtetel.Megjegyzes = megj;
    const bool fej = t("tag_parent")->AsInteger() == -1;
    FKtgtetel.tag = t("kod")->AsInteger();
    FKtgtetel.mennyiseg = VeszteseggelNovelt(t("ford")->AsFloat());
    // A head part takes one sheet for one, while a later step gets vagas pieces from one sheet of
    // its predecessor.
    FKtgtetel.KZWRefMennyiseg = fej ? 1 : t("vagas")->AsFloat();
    FKtgtetel.KZWMennyiseg = 1;
    // The colours counted into the row of the counter just used.
    const QString resz = g("cikkszamresz");
    // Passes over the same code in a chain add up: a first pass with 4+0 colours and a second with
    // 0+4 give the second product the name ending "4+4".
    int e = 0, h = 0;
    if (mdVQnxCikkszamSeged->Locate(QStringLiteral("kod"), resz)) {
        mdVQnxCikkszamSeged->Edit();
        e = mdVQnxCikkszamSeged->FieldByName(QStringLiteral("e"))->AsInteger() + t("szin1")->AsInteger();
        h = mdVQnxCikkszamSeged->FieldByName(QStringLiteral("h"))->AsInteger() + t("szin2")->AsInteger();
        mdVQnxCikkszamSeged->FieldByName(QStringLiteral("e"))->SetAsInteger(e);
        mdVQnxCikkszamSeged->FieldByName(QStringLiteral("h"))->SetAsInteger(h);
        mdVQnxCikkszamSeged->Post();
    }
    FKtgtetel.nev = CikkNevKepzes(g("rovidnev"), g("nev"));
    // The colours are added only while there is room: a 36 character name grows to 40 with " 4+4",
    // and a longer one goes without.
    if (FKtgtetel.nev.size() < 37)
        FKtgtetel.nev += QStringLiteral(" %1+%2").arg(e).arg(h);
    FKtgtetel.atadni = t("niv")->AsFloat() + t("khozalek")->AsFloat();
    FKtgtetel.norma = 0;
    FKtgtetel.normaido = 0;
    FKtgtetel.ora = 0;
    FKtgtetel.alvkod = t("vqnx_alvkod")->AsInteger();
    FKtgtetel.alvar = t("vqnx_alvar")->AsFloat();
    AddKalklapsor(FKtgtetel, QStringLiteral("sor"));
    return FKtgtetel.cikkszam;
}

// Writes the paper of the current part. It belongs to the product begun last, so it has to be
// called right after that product's line.
void TVQNXData::PapirSor()
{
    auto t = [this](const char* Mezo) { return F(dsTag, Mezo); };
    KtgTetelTorles();
    FKtgtetel.tag = dsTag->FieldByName(QStringLiteral("kod"))->AsInteger();
    // Sizes and weight are divided by 1000 before they are multiplied. By weight, a 700 x 1000
    // sheet of 150 g at 400 costs 0.7 * 400 * 1 * 0.15 = 42, and 1000 sheets use 0.7 * 1 * 0.15 *
    // 1000 = 105.
    const double x = t("papirx") / 1000, y = t("papiry") / 1000, g = t("papirsuly") / 1000, ar = t("papirar");
    const bool ives = dsTag->FieldByName(QStringLiteral("ivesar"))->AsBoolean();
    const bool tekercs = dsTag->FieldByName(QStringLiteral("vqnx_tekercs"))->AsBoolean();
    // With ivesar and a reel the width is left out of the formula; with ivesar and sheets the
    // stored price is already that of a sheet, and one sheet gives vagas pieces. In the remaining
    // cases the price follows from the sheet's weight.
    if (tekercs && ives) {
        FKtgtetel.ar = y * ar * g;
        FKtgtetel.KZWRefMennyiseg = 1000;
        FKtgtetel.KZWMennyiseg = y * g * 1000;
    } else if (!tekercs && ives) {
        FKtgtetel.ar = ar;
        FKtgtetel.KZWRefMennyiseg = t("vagas");
        FKtgtetel.KZWMennyiseg = 1;
    } else {
        FKtgtetel.ar = x * ar * y * g;
        FKtgtetel.KZWRefMennyiseg = 1000;
        FKtgtetel.KZWMennyiseg = x * y * g * 1000;
    }
    FKtgtetel.total = 0;
    FKtgtetel.muvelet = 7;
    // A missing number of cuts counts as 1, so nothing is divided by 0. With 2 cuts, 1000 sheets
    // need 500 uncut ones, before loss.
    const double vagas = t("vagas") > 0 ? t("vagas") : 1;
    FKtgtetel.mennyiseg = VeszteseggelNovelt(VQNXData::KetTizedesreVag(t("biv")) / vagas);
    const QString cikkszam = dsTag->FieldByName(QStringLiteral("cikkszam"))->AsString();
    FKtgtetel.nev = dsTag->FieldByName(QStringLiteral("papirnev"))->AsString() + QLatin1Char(' ') + Egesz(t("papirsuly"))
                    + QStringLiteral(" g (") + FloatToStr(t("papirx")) + QLatin1Char('x') + FloatToStr(t("papiry"))
                    + QStringLiteral(") ") + dsTag->FieldByName(QStringLiteral("szi"))->AsString();
    if (!cikkszam.isEmpty()) {
        TDataSet* c = FPapirok->Sorai(cikkszam);
        if (!c->IsEmpty() && QString::compare(c->FieldByName(QStringLiteral("vqnxct_fazis"))->AsString(), u"1") > 0)
            FKtgtetel.nev += QLatin1Char(' ') + c->FieldByName(QStringLiteral("vqnxct_fazis_nev"))->AsString();
    }
    FKtgtetel.perdb = 1;
    FKtgtetel.me = QStringLiteral("ív");
    FKtgtetel.kulonar = false;
    FKtgtetel.Fix = false;
    FKtgtetel.cikkszam = cikkszam;
    FKtgtetel.atadni = FKtgtetel.mennyiseg;
    AddKalklapsor(FKtgtetel, QString());
}

// Writes the second paper, if the part has any. The blocks below build on each other: the first
// sets the values by the number of cuts, the next overrides them when the amount is a percentage,
// and the last overrides both for a reel, so their order must be kept.
void TVQNXData::AteresztoSor()
{
    auto t = [this](const char* Mezo) { return F(dsTag, Mezo); };
    if (t("tag_atereszto") <= 0)
        return;
    KtgTetelTorles();
    FKtgtetel.tag = dsTag->FieldByName(QStringLiteral("kod"))->AsInteger();
    const double x2 = t("papirx2") / 1000, y2 = t("tag_papiry2") / 1000, g2 = t("papirsuly2") / 1000, ar2 = t("papirar2");
    const bool ives2 = dsTag->FieldByName(QStringLiteral("ivesar2"))->AsBoolean();
    FKtgtetel.ar = ives2 ? ar2 : x2 * ar2 * y2 * g2;
    FKtgtetel.total = 0;
    FKtgtetel.muvelet = 7;
    FKtgtetel.mennyiseg = Ateresztoivszam();
    FKtgtetel.nev = QStringLiteral("Áteresztő - ") + dsTag->FieldByName(QStringLiteral("papirnev2"))->AsString()
                    + QLatin1Char(' ') + Egesz(t("papirsuly2")) + QStringLiteral(" g (") + FloatToStr(t("papirx2"))
                    + QLatin1Char('x') + FloatToStr(t("tag_papiry2")) + QLatin1Char(')');
    const double vagas2 = t("tag_vagas2");
    if (vagas2 < 2) {
        // An uncut second paper is a fixed total when no pre-cutting is set up or its size already
        // fits. Otherwise one sheet is counted for one.
        if (TisztaVagasKod < 1 || !MasMeret(t("vagottx"), t("vagotty"), t("papirx2"), t("tag_papiry2"))) {
            FKtgtetel.Fix = true;
            FKtgtetel.KZWRefMennyiseg = 0;
            FKtgtetel.KZWMennyiseg = FKtgtetel.mennyiseg;
        } else {
            FKtgtetel.Fix = false;
            FKtgtetel.KZWRefMennyiseg = 1;
            FKtgtetel.KZWMennyiseg = 1;
        }
    } else {
        // With 2 cuts 50 sheets become 25 uncut ones, the name begins with "2x v." and the
        // reference quantity is the number of cuts.
        FKtgtetel.nev = Egesz(vagas2) + QStringLiteral("x v.") + FKtgtetel.nev;
        FKtgtetel.mennyiseg /= vagas2;
        FKtgtetel.Fix = false;
        FKtgtetel.KZWRefMennyiseg = vagas2;
        FKtgtetel.KZWMennyiseg = 1;
    }
    TField* ivben = dsTag->FindField(QStringLiteral("vqnx_ateresztoivben"));
    const bool ivbenAdott = ivben && ivben->AsBoolean();
    if (!ivbenAdott) {
        FKtgtetel.Fix = false;
        FKtgtetel.KZWRefMennyiseg = 1;
        // A percentage is passed on as a share per sheet: 5 percent is 0.05.
        FKtgtetel.KZWMennyiseg = t("tag_atereszto") / 100;
    }
    if (dsTag->FieldByName(QStringLiteral("vqnx_tekercs"))->AsBoolean()) {
        FKtgtetel.Fix = true;
        FKtgtetel.KZWRefMennyiseg = 0;
        const double w = ives2 ? y2 * g2 : x2 * y2 * g2;
        FKtgtetel.ar = ives2 ? y2 * ar2 * g2 : x2 * ar2 * y2 * g2;
        // For a reel the quantity is a weight: 50 sheets of 0.7 x 1 at 80 g are 0.056 * 50 = 2.8.
        // If the amount is a percentage, the weight per sheet times that share is given instead,
        // and the line is not Fix.
        FKtgtetel.KZWMennyiseg = w * FKtgtetel.mennyiseg;
        if (!ivbenAdott) {
            FKtgtetel.Fix = false;
            FKtgtetel.KZWRefMennyiseg = 1;
            FKtgtetel.KZWMennyiseg = x2 * y2 * g2 * t("tag_atereszto") / 100;
        }
    }
    FKtgtetel.perdb = 1;
    FKtgtetel.me = QStringLiteral("ív");
    FKtgtetel.kulonar = false;
    FKtgtetel.cikkszam = dsTag->FieldByName(QStringLiteral("tag_ateresztocikkszam"))->AsString();
    FKtgtetel.atadni = FKtgtetel.mennyiseg;
    AddKalklapsor(FKtgtetel, QString());
}

// Writes the product for paper cut to size before use, with the uncut paper and the cutting work
// under it, and returns its number. An empty result means that there is nothing to cut: no cutting
// type is set up, the sizes agree, or a techkod 7 part has no paper.
QString TVQNXData::ElovagottPapir()
{
    auto t = [this](const char* Mezo) { return F(dsTag, Mezo); };
    const bool kot = dsTag->FieldByName(QStringLiteral("techkod"))->AsInteger() == 7;
    const QString cikkszam = dsTag->FieldByName(QStringLiteral("cikkszam"))->AsString();
    if ((kot && cikkszam.isEmpty()) || TisztaVagasKod <= 0
        || !MasMeret(t("vagottx"), t("vagotty"), t("papirx"), t("papiry")))
        return QString();
    const TKtgAdat vk = KtgAdat(FKtgk->Sorai(TisztaVagasKod));
    QString resz = vk.cikkszamresz, raktar = vk.kzwsz_kod;
    int ktghely = vk.ktg_vqktghely;
    // A techkod 7 part is cut on its own machine, so the code, warehouse and cost centre come from
    // there, if the machine is found.
    if (kot) {
        TDataSet* gep = FGepek->Sorai(dsTag->FieldByName(QStringLiteral("gep"))->AsInteger());
        if (!gep->IsEmpty()) {
            resz = gep->FieldByName(QStringLiteral("cikkszamresz"))->AsString();
            raktar = gep->FieldByName(QStringLiteral("kzwsz_kod"))->AsString();
            ktghely = gep->FieldByName(QStringLiteral("gep_vqktghely"))->AsInteger();
        }
    }
    // The number returned is not used, as the line gets one derived from the paper below. The call
    // is still needed: it resets the working line, starts a new line group and sets the cost
    // centre, warehouse, chain and predecessor.
    GetVQNXFelkeszCikkszam(resz, ktghely, raktar.toInt(), dsTag->FieldByName(QStringLiteral("tag_masterkod"))->AsInteger(), 0);
    // Paper "AA123" cut to 700 x 500 becomes "FAA123-700X500". The stub removes an earlier cut, so
    // "FAA123-1000X700" gives the same result.
    FKtgtetel.cikkszam = QStringLiteral("F") + CikkszamCsonk(cikkszam) + QLatin1Char('-') + Egesz(t("vagottx"))
                         + QLatin1Char('X') + Egesz(t("vagotty"));
    FAktualisCikkszam = FKtgtetel.cikkszam;
    FKtgtetel.x = t("vagottx");
    FKtgtetel.y = t("vagotty");
    FKtgtetel.suly = t("papirsuly");
    FKtgtetel.alapcikkszam = cikkszam;
    FKtgtetel.vagott = true;
    const QString fix = dsTag->FieldByName(QStringLiteral("tag_vqnxfixcikkszam"))->AsString();
    if (!fix.isEmpty())
        FKtgtetel.cikkszam = fix;
    // Saved here, because PapirSor overwrites the working line before the method returns.
    const QString eredmeny = FKtgtetel.cikkszam;
    FKtgtetel.tag = dsTag->FieldByName(QStringLiteral("kod"))->AsInteger();
    FKtgtetel.ar = vk.ear;
    FKtgtetel.muvelet = 2;
    const double menny = VeszteseggelNovelt(VQNXData::KetTizedesreVag(t("biv")));
    FKtgtetel.mennyiseg = menny;
    const QString z = Egesz(t("papirsuly")) + QStringLiteral(" g ") + FloatToStr(t("vagottx")) + QLatin1Char('x')
                      + FloatToStr(t("vagotty")) + QLatin1Char(' ') + dsTag->FieldByName(QStringLiteral("szi"))->AsString();
    // The size text z is kept whole and the paper name is shortened, so that both fit in 40
    // characters with the blank. The lower bound of 0 matters: left() with a negative length would
    // return the full name.
    FKtgtetel.nev = (Egesz(t("vagas")) + QStringLiteral("xVágott ") + dsTag->FieldByName(QStringLiteral("papirnev"))->AsString())
                        .left(std::max<qsizetype>(0, 39 - z.size()))
                    + QLatin1Char(' ') + z;
    FKtgtetel.perdb = vk.perdb;
    FKtgtetel.me = QStringLiteral("ív");
    FKtgtetel.kulonar = false;
    FKtgtetel.Fix = false;
    FKtgtetel.atadni = t("biv");
    FKtgtetel.KZWRefMennyiseg = 1;
    FKtgtetel.KZWMennyiseg = 1;
    FKtgtetel.ora = 0;
    AddKalklapsor(FKtgtetel, QStringLiteral("sor"));
    PapirSor();
    // For a techkod 7 part the machine operations are the cutting work, so they are written here;
    // VQNXIves leaves them out for such a part when it has paper.
    if (kot)
        AddVQNXGepMuveletCikkszamok(dsTag);
    else
        AddVQNXGepCikk(TisztaVagasKod, menny, FKtgtetel.tag, vk.ktg_vqktghely, false, kzwmtipNormal);
    return eredmeny;
}

// The counterpart of ElovagottPapir for the second paper, with the letter E in the number. It does
// not apply to techkod 7, to reels, to a part without such sheets, without a cutting type or when
// the size already fits; the result is then empty and VQNXIves writes the plain line.
QString TVQNXData::ElovagottAtereszto()
{
    auto t = [this](const char* Mezo) { return F(dsTag, Mezo); };
    if (dsTag->FieldByName(QStringLiteral("techkod"))->AsInteger() == 7 || t("tag_atereszto") <= 0
        || dsTag->FieldByName(QStringLiteral("vqnx_tekercs"))->AsBoolean() || TisztaVagasKod < 1
        || !MasMeret(t("vagottx"), t("vagotty"), t("papirx2"), t("tag_papiry2")))
        return QString();
    const TKtgAdat vk = KtgAdat(FKtgk->Sorai(TisztaVagasKod));
    // Called for its effect on the working line and the counters; the number itself is replaced
    // below.
    GetVQNXFelkeszCikkszam(vk.cikkszamresz, vk.ktg_vqktghely, vk.kzwsz_kod.toInt(),
                           dsTag->FieldByName(QStringLiteral("tag_masterkod"))->AsInteger(), 0);
    const QString alap = dsTag->FieldByName(QStringLiteral("tag_ateresztocikkszam"))->AsString();
    FKtgtetel.cikkszam = QStringLiteral("E") + CikkszamCsonk(alap) + QLatin1Char('-') + Egesz(t("vagottx"))
                         + QLatin1Char('X') + Egesz(t("vagotty"));
    FAktualisCikkszam = FKtgtetel.cikkszam;
    FKtgtetel.x = t("vagottx");
    FKtgtetel.y = t("vagotty");
    FKtgtetel.suly = t("papirsuly2");
    FKtgtetel.tag = dsTag->FieldByName(QStringLiteral("kod"))->AsInteger();
    FKtgtetel.ar = vk.ear;
    FKtgtetel.muvelet = 3;
    // A missing number of cuts is stored on the part as 1, so the name built below, which reads
    // the field again, begins with "1x" and not "0x".
    if (t("tag_vagas2") == 0) {
        dsTag->Edit();
        dsTag->FieldByName(QStringLiteral("tag_vagas2"))->SetAsFloat(1);
        dsTag->Post();
    }
    FKtgtetel.mennyiseg = Ateresztoivszam();
    FKtgtetel.alapcikkszam = alap;
    FKtgtetel.vagott = true;
    FKtgtetel.KZWRefMennyiseg = 0;
    FKtgtetel.KZWMennyiseg = 1;
    const QString z = Egesz(t("papirsuly2")) + QStringLiteral(" g ") + FloatToStr(t("vagottx")) + QLatin1Char('x')
                      + FloatToStr(t("vagotty"));
    FKtgtetel.nev = (Egesz(t("tag_vagas2")) + QStringLiteral("xÁteresztő ")
                     + dsTag->FieldByName(QStringLiteral("papirnev2"))->AsString())
                        .left(std::max<qsizetype>(0, 39 - z.size()))
                    + QLatin1Char(' ') + z;
    FKtgtetel.perdb = vk.perdb;
    FKtgtetel.me = QStringLiteral("ív");
    FKtgtetel.kulonar = false;
    FKtgtetel.Fix = true;
    FKtgtetel.atadni = t("biv");
    FKtgtetel.ora = 0;
    AddKalklapsor(FKtgtetel, QStringLiteral("sor"));
    // Taken before the operations and the paper line reuse the working line.
    const QString eredmeny = FKtgtetel.cikkszam;
    AddVQNXGepCikk(TisztaVagasKod, FKtgtetel.mennyiseg, FKtgtetel.tag, vk.ktg_vqktghely, false, kzwmtipNormal);
    AteresztoSor();
    return eredmeny;
}

// Processes one part, either the head of a chain or a later step. The order of the calls is the
// order on the sheet: pre-cut papers first, then the part's own product with its links and papers,
// then inks, machine work, the subcontractor and the cost rows.
void TVQNXData::VQNXIves()
{
    auto t = [this](const char* Mezo) { return dsTag->FieldByName(L(Mezo)); };
    CikkszamElotagBeallitas();
    const int kod = t("kod")->AsInteger();
    dsTagKtg = FTagKtgk->Sorai(kod);
    FKtgtetel.tag = kod;
    FKtgtetel.parentkod = t("tag_parent")->AsInteger();
    const bool kot = t("techkod")->AsInteger() == 7;
    const bool vanPapir = !t("cikkszam")->AsString().isEmpty();
    // A head starts a new chain: the number counters begin again and there is no predecessor.
    if (FKtgtetel.parentkod == -1) {
        mdVQnxCikkszamSeged->EmptyDataSet();
        FKtgtetel.elozofelkeszcikkszam.clear();
        FAktualisCikkszam.clear();
        // The pre-cut products are written before the part's own product, which then just links to
        // them by number.
        const QString f = ElovagottPapir();
        const QString e = ElovagottAtereszto();
        // For such a part the cut paper is itself the product, so no second product line is
        // written. Its number is stored on the part as the fixed article number.
        if (kot && !f.isEmpty()) {
            dsTag->Edit();
            t("tag_vqnxfixcikkszam")->SetAsString(f);
            dsTag->Post();
        } else {
            FAktualisCikkszam = SajatFelkesz();
            UtolsoFelkeszCikkszam = FAktualisCikkszam;
            // The OFKU product is linked once, to the first head part that is not techkod 7;
            // clearing the number keeps later chains from linking it again.
            if (!kot && !OFKUCikkszam.isEmpty()) {
                AddLink(OFKUCikkszam, TermekCikkNev + QStringLiteral(" OFKÜ"), true, 0, -1);
                OFKUCikkszam.clear();
            }
            if (!kot || vanPapir) {
                // Either the link to the pre-cut product or the paper itself is written. Both
                // together would count the paper twice, as ElovagottPapir has already added it.
                if (!f.isEmpty())
                    AddLink(f, QStringLiteral("Elővágott papír"), false, 1, -1);
                else
                    PapirSor();
            }
            if (!kot) {
                if (!e.isEmpty())
                    AddLink(e, QStringLiteral("Elővágott áteresztő"), true, 0, Ateresztoivszam());
                else
                    AteresztoSor();
            }
        }
    } else {
        // Set before SajatFelkesz, which carries this text over the reset into the product line.
        FKtgtetel.Megjegyzes = t("kategnev")->AsString();
        FAktualisCikkszam = SajatFelkesz();
        // The predecessor's number must be used before it is replaced on the next statement. The
        // reference quantity is vagas, as one earlier sheet gives that many pieces.
        if (!UtolsoFelkeszCikkszam.isEmpty())
            AddLink(UtolsoFelkeszCikkszam, QString(), false, t("vagas")->AsFloat(), -1);
        UtolsoFelkeszCikkszam = FAktualisCikkszam;
    }
    AddFestekek();
    if (!(kot && vanPapir))
        AddVQNXGepMuveletCikkszamok(dsTag);
    const int alv = t("vqnx_alvkod")->AsInteger();
    // The subcontractor's work is priced by quantity. As muvelet is 8 here and not 7, the material
    // style must be given explicitly; with an empty one the total would be the price times 0
    // hours.
    if (alv > 0) {
        KtgTetelTorles();
        FKtgtetel.tag = kod;
        FKtgtetel.ar = t("vqnx_alvar")->AsFloat();
        FKtgtetel.mennyiseg = VeszteseggelNovelt(GyekDataModule::GetTagMennyiseg(dsTag, FdsMunka));
        FKtgtetel.total = FKtgtetel.mennyiseg * FKtgtetel.ar;
        FKtgtetel.muvelet = 8;
        FKtgtetel.nemfeladott = true;
        TDataSet* p = FAlvallalkozok->Sorai(alv);
        FKtgtetel.nev = p->IsEmpty() ? QString() : p->FieldByName(QStringLiteral("company"))->AsString();
        FKtgtetel.norma = 1;
        FKtgtetel.perdb = 1;
        FKtgtetel.me = QStringLiteral("ív");
        FKtgtetel.kulonar = false;
        FKtgtetel.Fix = false;
        FKtgtetel.KZWRefMennyiseg = 1;
        FKtgtetel.KZWMennyiseg = 1;
        AddKalklapsor(FKtgtetel, QStringLiteral("anyagsor"));
    }
    TervixNaplo::Naploz(QStringLiteral("Tagktg. megnyitása."));
    // AMuvelet 2 means the built-in items and then all cost rows. dsTagKtg was positioned at the
    // top of this method, and the calls in between do not ask that table again.
    AddKtg(kod, dsTagKtg, 2, t("tag_masterkod")->AsInteger(), GyekDataModule::GetTagProdszam(dsTag));
}

// Builds the whole sheet of a calculation. Afterwards the lines are in mdVQNXCikkszamok, and the
// last product has become the finished article under the given title.
void TVQNXData::_PrepareVQNXTermeklap(TDataSet* dsMunka, const QString& ATermekcim)
{
    Init();
    TervixNaplo::Naploz(QStringLiteral("Költség adathalmaz létrehozása."));
    TervixNaplo::Naploz(QStringLiteral("Munka és tag adathalmazok létrehozása."));
    FdsMunka = dsMunka;
    std::unique_ptr<TTervixQuery> tag(CreateTervixQuery(
        nullptr, QStringLiteral("select tag.*, gep.nev as gepnev, gep.alvall as gep_alv, vqnx_gepkateg.vqnxgk_nev as kategnev"
                                " from tag left join gep on gep.kod=tag.gep left join vqnx_gepkateg"
                                " on vqnx_gepkateg.vqnxgk_kod=tag.tag_vqnxkateg where munka=:munka"
                                " order by tag_fosorszam, tag_masterkod, tag_sorrend desc, tag.kod"),
        true, QStringLiteral("kod")));
    // Declared after the query, so it is destroyed before it: dsTag is set to null while the
    // dataset still exists. It also runs when an EVQNXHiba leaves the method, so the tables do not
    // stay in joint mode for the next caller.
    struct TLezaras {
        TVQNXData* D;
        ~TLezaras()
        {
            TervixNaplo::Naploz(QStringLiteral("Lezárás."));
            D->ReszekEgyenkent();
            D->dsTag = nullptr;
            D->dsTagKtg = nullptr;
            TervixNaplo::Naploz(QStringLiteral("Költség adathalmaz létrehozás vége."));
        }
    } lezaras{this};
    dsTag = tag.get();
    TervixNaplo::Naploz(QStringLiteral("Példány beállítása."));
    TervixNaplo::Naploz(QStringLiteral("Tagok nyitása."));
    TervixQuery::ReopenByParam(tag.get(), QStringLiteral("munka"),
                               dsMunka->FieldByName(QStringLiteral("kod"))->AsInteger(), true);
    tag->First();
    if (!tag->IsEmpty()) {
        // The parts' rows, one statement a table for all of them.
        ReszekEgyben(dsMunka->FieldByName(QStringLiteral("kod"))->AsInteger(), int(F(dsMunka, "mun_vqnxofku")));
        // Needed before CreateOFKU, as the OFKU number takes its prefix from the first part. It
        // comes after the joint load, from which it reads the part type.
        CikkszamElotagBeallitas();
    }
    TervixNaplo::Naploz(QStringLiteral("OFKÜ"));
    OFKUCikkszam = tag->IsEmpty() ? QString() : CreateOFKU();
    FAktualisCikkszam = QStringLiteral("--OFKÜ--");
    for (tag->First(); !tag->Eof(); tag->Next()) {
        TervixNaplo::Naploz(QStringLiteral("Tag feldolgozás kezdete."));
        const int techkod = tag->FieldByName(QStringLiteral("techkod"))->AsInteger();
        // Parts with another techkod add no lines.
        if (techkod == 5 || techkod == 7)
            VQNXIves();
        TervixNaplo::Naploz(QStringLiteral("Tag feldolgozás vége."));
    }
    TervixNaplo::Naploz(QStringLiteral("Doboz kalkuláció."));
    TervixNaplo::Naploz(QStringLiteral(" - kész."));
    const QString p = TermekCikkszamEloElo + TermekCikkszamElo + TermekCikkszam;
    // The last product of the last chain is the finished article, so its line is renamed instead
    // of adding another one. The type is part of the search because link lines carry the same
    // number as "anyagsor".
    if (!UtolsoFelkeszCikkszam.isEmpty()
        && mdVQNXCikkszamok->Locate(QStringLiteral("cikkszam;tipus"),
                                    QVariantList{UtolsoFelkeszCikkszam, QStringLiteral("sor")})) {
        mdVQNXCikkszamok->Edit();
        mdVQNXCikkszamok->FieldByName(QStringLiteral("cikkszam"))->SetAsString(p);
        mdVQNXCikkszamok->FieldByName(QStringLiteral("nev"))->SetAsString(ATermekcim);
        mdVQNXCikkszamok->FieldByName(QStringLiteral("keszcikkszam"))->SetAsBoolean(true);
        mdVQNXCikkszamok->FieldByName(QStringLiteral("me"))->SetAsString(QStringLiteral("pld"));
        mdVQNXCikkszamok->Post();
    } else {
        // Without such a product line the finished article gets a line of its own, with quantity
        // 1, and a link to the last product if there is one. It is a new group, so the counter is
        // raised as for a drawn number.
        FFelkeszszam += 1;
        KtgTetelTorles();
        FKtgtetel.elozofelkeszcikkszam = FAktualisCikkszam;
        FKtgtetel.cikkszam = p;
        FKtgtetel.mennyiseg = 1;
        FKtgtetel.KZWRefMennyiseg = 1;
        FKtgtetel.KZWMennyiseg = 1;
        FKtgtetel.nev = ATermekcim;
        FKtgtetel.me = QStringLiteral("pld");
        FKtgtetel.kulonar = false;
        FKtgtetel.atadni = 1;
        FKtgtetel.keszcikkszam = true;
        AddKalklapsor(FKtgtetel, QStringLiteral("cim"));
        if (!UtolsoFelkeszCikkszam.isEmpty())
            AddLink(UtolsoFelkeszCikkszam, QStringLiteral("Utolsó félkész"), false, 1, -1);
    }
}

void TVQNXData::KalklapCim(int Pld)
{
    // Appends a title line for the product, with the letter K before its number and the number of
    // copies as quantity. It needs TermekCikkszam to be set and leaves the group counter as it is.
    KtgTetelTorles();
    FKtgtetel.cikkszam = QStringLiteral("K") + TermekCikkszam;
    FKtgtetel.mennyiseg = Pld;
    FKtgtetel.atadni = Pld;
    FKtgtetel.nev = QStringLiteral("Termék");
    FKtgtetel.me = QStringLiteral("pld");
    AddKalklapsor(FKtgtetel, QStringLiteral("cim"));
}
