#include "editions/vqnx/vqnxdata.h"

#include "costing/editor/anyagvalaszto.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "hooks/interfaceshooks.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "ui/guidatamodule.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

double F(TDataSet* Ds, const char* Mezo)
{
    TField* f = Ds ? Ds->FindField(L(Mezo)) : nullptr;
    return f ? f->AsFloat() : 0;
}

// The latest rate of a kind for a cost centre (and a code, when given).
QString LegutobbiAr(const char* Tipus, bool KodDal)
{
    return QStringLiteral("(select r.plma_ar from vqnx_muvarak r where r.plma_ktghely = h.plma_ktghely%1"
                          " and r.plma_ktghely_tipus = '%2' order by r.plma_ervenyesdatum desc nulls last,"
                          " r.plma_id desc limit 1)")
        .arg(KodDal ? QStringLiteral(" and r.plma_ktgkod = h.plma_ktgkod") : QString(), L(Tipus));  // sql-from-code: constants of this file
}

// One row per cost centre and code with a rate of the kind, with the
// latest overhead of the cost centre and the latest rate of the code.
QString Orak(const char* Oradij, const char* Rezsi, const QString& Azonosito)
{
    return QStringLiteral("select h.plma_ktghely as ktghely, h.plma_ktgkod as kod, coalesce(%1, 0) as humanrezsi,"
                          " coalesce(%2, 0) as dolg1ar, %3"
                          " from (select distinct plma_ktghely, plma_ktgkod from vqnx_muvarak"
                          " where plma_ktghely_tipus = '%4') h order by 1, 2")
        .arg(LegutobbiAr(Rezsi, false), LegutobbiAr(Oradij, true), Azonosito, L(Oradij));  // sql-from-code: constants of this file
}

std::unique_ptr<TVQNXData> g_Data;

struct TGyeSor {
    QString komponens, komponens_nev, me, eroforras, eroforras_nev;
    double mennyiseg = 0, ref_menny = 0, ar = 0;
    int jelleg = 0;
};

std::vector<TGyeSor> Felepites(TTervixQuery* Q, const QString& Termek)
{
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
    return x < 0 ? std::trunc(x * 100 - 0.01) / 100 : std::trunc(x * 100 + 0.01) / 100;
}

QString Illesztett(const QString& Resz, int Hossz)
{
    return Resz.size() >= Hossz ? Resz.left(Hossz) : Resz.rightJustified(Hossz, u'0');
}

QString CikkszamElotag(const QString& EloElo, const QString& Termek, const QString& Cikkszamhoz)
{
    return EloElo + QLatin1Char('F') + Termek + QLatin1Char('-') + Illesztett(Cikkszamhoz, 2) + QLatin1Char('-');
}

QString SorszamKarakter(int N, const QString& Kod)
{
    if (N > 9)
        throw EVQNXHiba(QStringLiteral("Elfogyott a(z) %1 cikkszámrész félkész cikkszámainak sora: egy láncban "
                                       "legfeljebb 9 félkész termék kaphat számot.")
                            .arg(Kod));
    return N == 9 ? QStringLiteral("X") : QString::number(N);
}

QString Csonk(const QString& Cikkszam)
{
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

QString CikkNev(const QString& TermekNev, const QString& TagCikknevbe, const QString& RovidNev, const QString& Nev)
{
    QString sor = RovidNev.isEmpty() ? Nev.left(12) : RovidNev;
    // Without a name part nothing goes in front (no leading blank).
    if (!TagCikknevbe.isEmpty() && sor.trimmed().toUpper() != TagCikknevbe.toUpper())
        sor = TagCikknevbe + QLatin1Char(' ') + sor;
    const qsizetype marad = 40 - (sor.size() + 1);
    return (marad > 0 ? TermekNev.left(marad) : QString()) + QLatin1Char(' ') + sor;
}

TVQNXData* Global()
{
    if (!g_Data)
        g_Data = std::make_unique<TVQNXData>();
    return g_Data.get();
}

void FreeGlobal() { g_Data.reset(); }

}  // namespace VQNXData

int TVQNXData::VagasKod = -1;
int TVQNXData::TisztaVagasKod = -1;

TVQNXData::TVQNXData(QObject* AOwner)
    : QObject(AOwner)
{
    HibaUzenet = [](const QString& Szoveg) { frmTervixMsgDialog::TervixErrorMessage(Szoveg); };
    VagasKod = GlobalOpcioTabla()->ReadInt(QStringLiteral("VQNX_Vagaskod"), -1);
    TisztaVagasKod = GlobalOpcioTabla()->ReadInt(QStringLiteral("VQNX_TisztaVagaskod"), -1);

    VQNXGepkateg = CreateTervixQuery(this, QStringLiteral("select * from vqnx_gepkateg where vqnxgk_kod =:kod"));
    VQNXMuvelet = CreateTervixQuery(
        this, QStringLiteral(
                  "select b.*, m.plma_ktghely as ktghely, coalesce(m.plma_ar, 0) as gepar,"
                  " coalesce((select r.plma_ar from vqnx_muvarak r where r.plma_ktghely = m.plma_ktghely"
                  " and r.plma_ktghely_tipus = 'Gép rezsi' order by r.plma_ervenyesdatum desc nulls last,"
                  " r.plma_id desc limit 1), 0) as geprezsi,"
                  " coalesce((select hmh_id from vqnx_munkahely where hmh_azon = b.vqbrwimp_munkahely), -1) as gepkod"
                  " from vq_brw_import b left join lateral (select plma_ktghely, plma_ar from vqnx_muvarak"
                  " where plma_ktgkod = b.vqbrwimp_munkahely order by plma_ervenyesdatum desc nulls last,"
                  " plma_id desc limit 1) m on true order by b.vqbrwimp_muvelet"));
    Gepcikk = CreateTervixQuery(
        this, QStringLiteral("select g.*, c.vqnxct_nev as cikktorzsnev, e.vqnxct_nev as efnev from vqnx_gepcikk g"
                             " left join vqnx_cikktorzs c on c.vqnxct_cikkszam = g.vqnxgc_cikkszam"
                             " left join vqnx_cikktorzs e on e.vqnxct_cikkszam = g.vqnxgc_efkod"
                             " where g.vqnxgc_gep = :gepe and g.vqnxgc_gepkod = :kod and g.vqnxgc_x_aktiv"
                             " order by g.vqnxgc_tipus, g.vqnxgc_kod"));
    VqnxKtghely = CreateTervixQuery(this, QStringLiteral("select * from vqnx_ktghely order by vqktg_azon"));
    VQNXHuman = CreateTervixQuery(
        this, Orak("Humán óradíj", "Humán rezsi",
                   QStringLiteral("coalesce((select hme_id from vqnx_munkaero where hme_azon = h.plma_ktgkod), -1)"
                                  " as humankod")));
    VQNXGepRezsi = CreateTervixQuery(
        this, Orak("Gép óradíj", "Gép rezsi",
                   QStringLiteral("coalesce((select hmh_id from vqnx_munkahely where hmh_azon = h.plma_ktgkod), -1)"
                                  " as gepkod")));
    FAnyagCikkek = CreateTervixQuery(
        this, QStringLiteral("select * from vqnx_cikktorzs where vqnxct_x_aktiv order by vqnxct_cikkszam"));
    TagBeepulo = CreateTervixQuery(
        this, QStringLiteral(
                  "select b.*, case b.tagba_tipus"
                  " when 0 then concat_ws(' ', tt.nev, t.megj, t.oldal::text || ' oldal')"
                  " when 1 then b.tagba_cikkszam || ' - ' || coalesce(c.vqnxct_nev, '')"
                  " else b.tagba_cikkszam || ' - ' || coalesce(f.termek_nev, '') end as nev"
                  " from tagbeepulo b left join tag t on t.kod = b.tagba_tagkod left join tagtip tt on tt.kod = t.tipus"
                  " left join vqnx_cikktorzs c on c.vqnxct_cikkszam = b.tagba_cikkszam"
                  " left join vq_g_felepitesek2 f on f.termek = b.tagba_cikkszam"
                  " where b.tagba_tag = :kod order by b.tagba_kod"));
    Gyartoeszkoz = CreateTervixQuery(
        this, QStringLiteral("select termek as vqnxgy_cikkszam, termek_nev as vqnxgy_nev, 0.0 as vqnxgy_ar, ktgh"
                             " from vq_g_felepitesek2 where x_aktiv order by termek"));
    Festekek = CreateTervixQuery(
        this, QStringLiteral("select s.*, p.vqnx_kzwcikkszam from szitatag s left join partszin p on p.id = s.partszin_kod"
                             " where s.tag = :kod order by s.kod"),
        true, QStringLiteral("kod"));
    GYEKomponensek = CreateTervixQuery(
        this, QStringLiteral("select * from vq_g_felepitesek where termek = :termek order by ssz, alssz"));

    mdVQNXCikkszamok = new TClientDataSet(this);
    mdVQNXCikkszamok->setObjectName(QStringLiteral("mdVQNXCikkszamok"));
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
    mdVQnxCikkszamSeged = new TClientDataSet(this);
    mdVQnxCikkszamSeged->setObjectName(QStringLiteral("mdVQnxCikkszamSeged"));
    mdVQnxCikkszamSeged->FieldDefs().Add(QStringLiteral("kod"), ftWideString, 5);
    mdVQnxCikkszamSeged->FieldDefs().Add(QStringLiteral("db"), ftInteger);
    mdVQnxCikkszamSeged->FieldDefs().Add(QStringLiteral("e"), ftInteger);
    mdVQnxCikkszamSeged->FieldDefs().Add(QStringLiteral("h"), ftInteger);
    mdVQnxCikkszamSeged->CreateDataSet();

    for (TTervixQuery* q : {VQNXMuvelet, VqnxKtghely, VQNXHuman, VQNXGepRezsi, Gyartoeszkoz})
        q->Open();
    if (InterfacesHooks.KZWFelhasznaloProc)
        InterfacesHooks.KZWFelhasznaloProc(TervixCommonTools::CurUserData.KZWNev.isEmpty()
                                               ? TervixCommonTools::CurUserData.nev
                                               : TervixCommonTools::CurUserData.KZWNev);
}

TVQNXData::~TVQNXData() = default;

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
    uj.parentkod = FKtgtetel.parentkod;
    uj.ktghely = FKtgtetel.ktghely;
    uj.raktar = FKtgtetel.raktar;
    uj.elozofelkeszcikkszam = FKtgtetel.elozofelkeszcikkszam;
    uj.ElozoFelkeszVagas = FKtgtetel.ElozoFelkeszVagas;
    uj.masterkod = FKtgtetel.masterkod;
    FKtgtetel = uj;
}

void TVQNXData::AddKalklapsor(TKtgtetel& t, QString AStyle)
{
    if (AStyle.isEmpty() && t.muvelet == 7)
        AStyle = QStringLiteral("anyagsor");
    if (AStyle == u"sor") {
        t.norma = 0;
        t.ora = 0;
    }
    t.ora = VQNXData::KetTizedesreVag(t.ora);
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
    if (AStyle == u"sor")
        set("elozofelkeszcikkszam", t.elozofelkeszcikkszam);
    set("tipus", AStyle == u"cim" ? QStringLiteral("sor") : AStyle);
    set("felkeszszam", FFelkeszszam);
    m->Post();
}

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
    for (const char* mezo : {"gepkod", "human1kod", "human2kod", "human3kod", "human1db", "human2db", "human3db",
                             "human1resz", "human2resz", "human3resz"})
        set(mezo, 0);
    set("Linkeles", true);
    m->Post();
}

void TVQNXData::AddLink(const QString& ACikkszam, const QString& Anev, bool AFix, double ARefMennyiseg,
                        double AMennyiseg)
{
    if (AMennyiseg == -1)
        AMennyiseg = 1;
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

void TVQNXData::CikkszamElotagBeallitas()
{
    std::unique_ptr<TTervixQuery> tt(
        CreateTervixQuery(nullptr, QStringLiteral("select cikkszamhoz, vqnx_me, vqnx_cikknevhez from tagtip"
                                                  " where kod = :kod")));
    TervixQuery::ReopenByParam(tt.get(), QStringLiteral("kod"), dsTag->FieldByName(QStringLiteral("tipus"))->AsInteger(), true);
    const QString cikkszamhoz = tt->IsEmpty() ? QString() : tt->FieldByName(QStringLiteral("cikkszamhoz"))->AsString();
    TipusMe = tt->IsEmpty() ? QString() : tt->FieldByName(QStringLiteral("vqnx_me"))->AsString();
    VQNXCikkszamelo = VQNXData::CikkszamElotag(TermekCikkszamEloElo, TermekCikkszam, cikkszamhoz);
    TField* nevbe = dsTag->FindField(QStringLiteral("vqnx_tipuscikknevbe"));
    VQNXTagCikknevbe = nevbe && nevbe->AsBoolean() && !tt->IsEmpty()
                           ? tt->FieldByName(QStringLiteral("vqnx_cikknevhez"))->AsString()
                           : QString();
    const QString megj = dsTag->FieldByName(QStringLiteral("megj"))->AsString();
    if (!megj.isEmpty())
        VQNXTagCikknevbe = (VQNXTagCikknevbe + QLatin1Char(' ') + megj).trimmed();
}

QString TVQNXData::GetVQNXFelkeszCikkszam(const QString& aKod, int AKtghely, int ARaktar, int AMasterkod,
                                          int AKepszam)
{
    // A number already in the lines is skipped: at most nine tries, as a
    // code has at most nine numbers in a chain.
    for (;;) {
        KtgTetelTorles();
        FKtgtetel.elozofelkeszcikkszam = FAktualisCikkszam;
        QString n = VQNXCikkszamelo + VQNXData::Illesztett(aKod, 3);
        FFelkeszszam += 1;
        FKtgtetel.ktghely = AKtghely;
        FKtgtetel.raktar = ARaktar;
        FKtgtetel.masterkod = AMasterkod;
        FKtgtetel.me = TipusMe;
        FKtgtetel.kepszam = AKepszam;
        int db = 1;
        if (mdVQnxCikkszamSeged->Locate(QStringLiteral("kod"), aKod)) {
            db = mdVQnxCikkszamSeged->FieldByName(QStringLiteral("db"))->AsInteger() + 1;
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
    const double j = F(FdsMunka, "mun_vqnxveszteseg");
    const double p = F(dsTag, "plushoz");
    const double t = F(dsTag, "vqnx_tagveszteseg");
    if (j + p + t == 0)
        return x;
    return VQNXData::KetTizedesreVag(x * (j + 100 + p + t) / 100);
}

void TVQNXData::Addbeepulo()
{
    const int tag = dsTag->FieldByName(QStringLiteral("kod"))->AsInteger();
    const double biv = F(dsTag, "biv");
    const double kepszam = F(dsTag, "tag_kepszam");
    const double q = kepszam > 0 ? std::ceil(biv / kepszam) : biv;
    TervixQuery::ReopenByParam(TagBeepulo, QStringLiteral("kod"), tag, true);
    for (TagBeepulo->First(); !TagBeepulo->Eof(); TagBeepulo->Next()) {
        auto f = [this](const char* Mezo) { return TagBeepulo->FieldByName(L(Mezo)); };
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

void TVQNXData::AddFestekek()
{
    const int tag = dsTag->FieldByName(QStringLiteral("kod"))->AsInteger();
    const double biv = F(dsTag, "biv");
    TervixQuery::ReopenByParam(Festekek, QStringLiteral("kod"), tag, true);
    for (Festekek->First(); !Festekek->Eof(); Festekek->Next()) {
        const double gperiv = Festekek->FieldByName(QStringLiteral("vqnx_gperiv"))->AsFloat();
        const double kg = Festekek->FieldByName(QStringLiteral("festekkg"))->AsFloat();
        KtgTetelTorles();
        FKtgtetel.cikkszam = Festekek->FieldByName(QStringLiteral("vqnx_kzwcikkszam"))->AsString();
        FKtgtetel.nev = Festekek->FieldByName(QStringLiteral("nev"))->AsString();
        if (gperiv > 0)
            FKtgtetel.nev += QLatin1Char(' ') + FloatToStr(gperiv) + QStringLiteral(" g/ív");
        FKtgtetel.perdb = 1;
        FKtgtetel.me = QStringLiteral("kg");
        FKtgtetel.mennyiseg = VeszteseggelNovelt(kg);
        FKtgtetel.tag = tag;
        FKtgtetel.muvelet = 7;
        FKtgtetel.ar = Festekek->FieldByName(QStringLiteral("festekar"))->AsFloat();
        FKtgtetel.KZWRefMennyiseg = 1000;
        // Per 1000 gross sheets; a part without sheets consumes none per sheet.
        FKtgtetel.KZWMennyiseg = biv > 0 ? kg / biv * 1000 : 0;
        AddKalklapsor(FKtgtetel, QString());
    }
}

void TVQNXData::Ellenorzes(const QString& ACikkszam, QStringList& Ut)
{
    Ut.append(ACikkszam);
    QSet<QString> volt;
    for (const TGyeSor& s : Felepites(GYEKomponensek, ACikkszam)) {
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
    Ellenorzes(ACikkszam, ut);
    GyartoEszkozSorai(ACikkszam, ADb, AFeladni, ut);
}

void TVQNXData::GyartoEszkozSorai(const QString& ACikkszam, int ADb, bool AFeladni, QStringList& Ut)
{
    const int tag = dsTag ? dsTag->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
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
        FKtgtetel.mennyiseg = s.ref_menny != 0 ? ADb * s.mennyiseg : s.mennyiseg;
        QString fajta;
        if (s.jelleg != 0) {
            FKtgtetel.cikkszam = s.eroforras;
            FKtgtetel.nev = QStringLiteral("---") + s.eroforras_nev;
            FKtgtetel.muvelet = 1;
            FKtgtetel.ora = FKtgtetel.mennyiseg;
            FKtgtetel.mennyiseg = 1;
            TTervixQuery* arak = s.jelleg == 1 ? VQNXGepRezsi : VQNXHuman;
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

void TVQNXData::KZWArakFrissitese(int AMunkakod)
{
    TervixNaplo::Naploz(QStringLiteral("papirarak frissítése."));
    QStringList hibak;
    // The price of an article in forints; a failure is noted and keeps the old price.
    auto ar = [&hibak](const QString& Cikkszam, double& Ar) {
        double a = 0;
        QString deviza, hiba;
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
    struct TKurzor {
        ~TKurzor() { GuiDatamodule::NormalKurzor(); }
    } kurzor;
    TPgTransaction tr(DefaultPgConnection(), TPgTransactionMode::JoinOrStart);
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
    if (!hibak.isEmpty()
        && !frmTervixMsgDialog::TervixQuestion(hibak.join(QStringLiteral("\r\r"))
                                               + QStringLiteral("\r\rMenti a többi frissített árat?"))) {
        tr.Rollback();
        return;
    }
    tr.Commit();
}

void TVQNXData::KalklapCim(int Pld)
{
    KtgTetelTorles();
    FKtgtetel.cikkszam = QStringLiteral("K") + TermekCikkszam;
    FKtgtetel.mennyiseg = Pld;
    FKtgtetel.atadni = Pld;
    FKtgtetel.nev = QStringLiteral("Termék");
    FKtgtetel.me = QStringLiteral("pld");
    AddKalklapsor(FKtgtetel, QStringLiteral("cim"));
}
