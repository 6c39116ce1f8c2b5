/*
 * Collects a stock voucher in memory, one head row and its lines, and holds working state for its
 * saving. Uj_Bizonylat_Keszitese comes first: it empties what an earlier voucher left, loads the
 * movement with its direction and appends the head row. Callers then write head fields through the
 * accessors and add lines, whose price check, package details and warehouse depend on that
 * direction and on the options. Article data is cached per article, and the helpers at the top do
 * rounding, logging, number parsing and package reading.
 */
#include "stock/engine/tervixbizonylatgenerator.h"

#include "stock/engine/tervixbizonylatgenerator_p.h"
#include "stock/engine/tervixcsomagkodok.h"

#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/sysutils.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace BG = TervixBizonylatGeneratorBelso;

namespace TervixBizonylatGeneratorBelso {

QString L(const char* s) { return QString::fromUtf8(s); }
void Log(const QString& s) { TervixNaplo::Naploz(s); }
void LogFmt(const QString& f, const QVariantList& a) { TervixNaplo::NaplozFmt(f, a); }

double R4(double X) { return TervixCommonTools::Kerekit4Tizedes(X); }

QString IgenNem(bool B) { return B ? QStringLiteral("igen") : QStringLiteral("nem"); }

TPgConnection* Kapcsolat()
{
    TPgConnection* c = DefaultPgConnection();
    if (!c)
        throw Exception(QStringLiteral("Nincs adatbázis kapcsolat!"));
    return c;
}

// Accepts only a plain whole number with nothing around it: "12" and "-3" pass, " 12" fails the
// last comparison, "+5" fails on the sign, and "5-" passes the character test but not toInt. Ertek
// counts only when the result is true, since toInt may write it before the refusal.
bool EgeszSzam(const QString& Szoveg, int& Ertek)
{
    const QString t = Szoveg.trimmed();
    if (t.isEmpty())
        return false;
    for (QChar ch : t)
        if (!ch.isDigit() && ch != QLatin1Char('-'))
            return false;
    bool ok = false;
    Ertek = t.toInt(&ok);
    return ok && t == Szoveg;
}

// Reads several packages with one query and indexes them by code. A code without a row is just
// missing from the result, so test contains before using an entry.
QHash<int, TGenCsomagAdat> Csomagok_Olvasasa(const QList<int>& Kodok)
{
    QHash<int, TGenCsomagAdat> r;
    if (Kodok.isEmpty())
        return r;
    QStringList l;
    for (int k : Kodok)
        l << QString::number(k);
    TPgQuery q;
    q.SetConnection(Kapcsolat());
    q.SetSQLText(QStringLiteral(
        "select kod, cikk_kod, allapot, egysegar, mennyiseg, eredeti_mennyiseg, csomag_azonosito,"
        " kulso_azo, szamitott_foglalas from cikk_csomag where kod = any(cast(:kodok as integer[]))"));
    // The codes travel as one array literal in a single parameter, 3 and 7 as {3,7}, so the SQL
    // text stays the same for any number of codes.
    q.ParamByName(QStringLiteral("kodok"))->SetValue(QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}'));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        TGenCsomagAdat a;
        a.Kod = q.FieldByName(QStringLiteral("kod"))->AsInteger();
        a.Cikk_Kod = q.FieldByName(QStringLiteral("cikk_kod"))->AsInteger();
        a.Allapot = q.FieldByName(QStringLiteral("allapot"))->AsInteger();
        a.EgysegAr = q.FieldByName(QStringLiteral("egysegar"))->AsFloat();
        a.Mennyiseg = q.FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        a.Eredeti_Mennyiseg = q.FieldByName(QStringLiteral("eredeti_mennyiseg"))->AsFloat();
        a.Azonosito = q.FieldByName(QStringLiteral("csomag_azonosito"))->AsString();
        a.Kulso_Azo = q.FieldByName(QStringLiteral("kulso_azo"))->AsString();
        a.Szamitott_Foglalas = q.FieldByName(QStringLiteral("szamitott_foglalas"))->AsFloat();
        r.insert(a.Kod, a);
    }
    return r;
}

}  // namespace TervixBizonylatGeneratorBelso

namespace TervixBizonylatGenerator {

std::function<void(int, bool)> Keszlet_Bizonylat_Nyomtatas_Proc;

}  // namespace TervixBizonylatGenerator

EBizonylat_Megszakitas_Exception::EBizonylat_Megszakitas_Exception(const QString& message)
    : Exception(message)
{
}

// --- Construction ------------------------------------------------------------------

TTervixBizonylatGenerator::TTervixBizonylatGenerator(QObject* AOwner)
    : QObject(AOwner)
{
    // Refuses the engine on installations that keep stock in their own variant.
    TervixCommonTools::KeszletFunkcioEllenorzes();
    // The datasets are created with this object as owner. Only the Betarolas list gets its columns
    // here; the head and line buffers have none until Uj_Bizonylat_Keszitese calls Torles, so the
    // accessors and Csomag_Hozzaadasa need that call first.
    F = std::make_unique<TBelso>();
    F->Mozgas = new TTervixMozgasData(this);
    F->Fej = new TTervixClientDataSet(this);
    F->Fej->setObjectName(QStringLiteral("FFejDS"));
    F->Tetel = new TTervixClientDataSet(this);
    F->Tetel->setObjectName(QStringLiteral("FTetelDS"));
    F->Betarolas = new TTervixClientDataSet(this);
    F->Betarolas->setObjectName(QStringLiteral("FBetarolasi_Lista"));
    Betarolasi_Lista_Letrehozasa();
}

void TTervixBizonylatGenerator::Betarolasi_Lista_Letrehozasa()
{
    TTervixClientDataSet* b = F->Betarolas;
    b->Close();
    b->FieldDefs().Clear();
    b->FieldDefs().Add(QStringLiteral("cikk_kod"), ftInteger);
    b->FieldDefs().Add(QStringLiteral("mrraktar_kod"), ftInteger);
    b->FieldDefs().Add(QStringLiteral("helykod"), ftWideString, 100);
    b->FieldDefs().Add(QStringLiteral("csomag_kodok"), ftWideMemo);
    b->CreateDataSet();
}

void TTervixBizonylatGenerator::Fej_Puffer_Letrehozasa()
{
    TTervixClientDataSet* f = F->Fej;
    f->Close();
    f->FieldDefs().Clear();
    // The query returns no rows and only lends its columns, so the head buffer follows the bizfo
    // table; this is why some head fields are looked up with FindField.
    TervixQuery::CreateFieldsFromSQL(f, f, QStringLiteral("select * from bizfo where false"));
    f->CreateDataSet();
}

void TTervixBizonylatGenerator::Tetel_Puffer_Letrehozasa()
{
    TTervixClientDataSet* t = F->Tetel;
    t->Close();
    t->FieldDefs().Clear();
    t->FieldDefs().Add(QStringLiteral("tetel_id"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("cikk_kod"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("mennyiseg"), ftFloat);
    t->FieldDefs().Add(QStringLiteral("ertek"), ftFloat);
    // Text, not a number, because it holds local codes such as H-1 beside the codes of existing
    // packages.
    t->FieldDefs().Add(QStringLiteral("csomag_kod"), ftWideString, 20);
    t->FieldDefs().Add(QStringLiteral("csomag_tipus"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("bontva"), ftBoolean);
    t->FieldDefs().Add(QStringLiteral("mrraktar_kod"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("helykod"), ftWideString, 100);
    t->FieldDefs().Add(QStringLiteral("csk_kod"), ftWideString, 30);
    t->FieldDefs().Add(QStringLiteral("kulso_azo"), ftWideString, 50);
    t->FieldDefs().Add(QStringLiteral("lejarat_datuma"), ftDate);
    t->FieldDefs().Add(QStringLiteral("import_info"), ftWideMemo);
    t->FieldDefs().Add(QStringLiteral("megjegyzesek"), ftWideMemo);
    t->FieldDefs().Add(QStringLiteral("taskacikk_kod"), ftInteger);
    t->CreateDataSet();
    F->KovetkezoTetelId = 0;
}

void TTervixBizonylatGenerator::Opciok_Alaphelyzetbe()
{
    Rendeles_Kod = 0;
    Konszignacio_Vagy_Attarolas = false;
    Gyartaskozi_Kivezetes = false;
    Cimke_Nyomtatas_Tiltott = false;
    Raktar_Es_Helykod_Megadas = false;
    Szulo_Csomag_Kod = 0;
    Magasraktari_Leltarozas = false;
    Extra_Parametereket_Ne_Ellenorizze = false;
    Tekercs_Modban_Mindenkeppen_Torolje_A_Terhelesrol = false;
    Ne_Legyen_Ki_Be_Tarolas = false;
    Dzum_Cikk_Import_Muvelet = false;
    Bevetnel_Figyelmeztessen_Azonos_Kulso_Azonositora = false;
    Munkalap_Szam = 0;
    Munkalap_Tetel_ID = 0;
    MGEP_Kod = 0;
    Storno_Bizonylat_Generalasa = false;
}

// Clears the results and working lists of a save; the head, the lines and the cached article data
// are not touched here.
void TTervixBizonylatGenerator::Mentesi_Eredmenyek_Torlese()
{
    FElkeszult_Bizonylat_Kod = 0;
    FElkeszult_Bizonylat_Szam.clear();
    FLetrehozott_Csomag_Kodok.clear();
    FCsomagKodLista_CimkeNyomtatashoz.clear();
    FKitarolnivalo_Csomagok_Kodjai.clear();
    FArchivalt_Csomag_Naplok.clear();
    FDuplikalt_Csomag_Naplok.clear();
    FMagasRaktar_Tipusu_RaktarKodok.clear();
    FElkeszult_VagoLap_Naplo_Kodok.clear();
    FVagolap_Naplo_Kod = 0;
    FTerheles_Taska_Kod = 0;
    F->TerhelesValtozas = TTerheles_AllapotValtozas_Rekord();
    F->Csomag_Azonositok.clear();
    F->Azonositok_Elore = false;
    F->Csomag_Kodok_Elore.clear();
    F->MentesiLista.clear();
    F->Osszevont.clear();
    F->Ajanlasok.clear();
    F->TetelCsomagok.clear();
    if (F->Betarolas->Active())
        F->Betarolas->EmptyDataSet();
}

// Brings the object back to having no voucher: article cache, save results and both buffers are
// emptied. Resetting FAktHelyiCsomagKod makes local codes start at H-1 again, which cannot clash
// because the lines holding the old ones go in the same call.
void TTervixBizonylatGenerator::Torles()
{
    BG::Log(BG::L("Bizonylat objektum információk törlése."));
    FAktHelyiCsomagKod = 0;
    Rendeles_Kod = 0;
    F->CikkInfok.clear();
    F->Pillanatkep.clear();
    FCikk_Kodok.clear();
    Mentesi_Eredmenyek_Torlese();
    Fej_Puffer_Letrehozasa();
    Tetel_Puffer_Letrehozasa();
    BG::Log(BG::L("Bizonylat objektum információk törölve."));
}

// Starts a voucher on movement aMozgasKod. The clearing comes first because it recreates the head
// buffer that receives the new row at the end, and the movement has to be loaded before direction
// and flags are read from it. Csomag_Hozzaadasa depends on FIrany and FBeszerzes_Tipusu, so lines
// come only after this.
void TTervixBizonylatGenerator::Uj_Bizonylat_Keszitese(int aMozgasKod)
{
    BG::LogFmt(BG::L("Új bizonylat objektum inicializálása. Mozgás: %d"), {aMozgasKod});
    Torles();
    // Every option belongs to one voucher: none carries over to the next.
    Opciok_Alaphelyzetbe();
    FBizonylat_Idopont = TervixQuery::GetServerTime();
    F->Mozgas->Megnyitas_Koddal2(aMozgasKod, true);
    FMozgasKod = aMozgasKod;
    const int km = F->Mozgas->daIrany();
    // Only the sign of the movement's direction counts: 2 becomes 1, -3 becomes -1 and 0 stays 0,
    // so other methods can compare with 1 and -1.
    FIrany = km > 0 ? 1 : (km < 0 ? -1 : 0);
    FBeszerzes_Tipusu = F->Mozgas->daBeszerzes();
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    FNe_Legyen_AllapotVisszaAllitas_Zerusnal =
        tekercses && aMozgasKod == TervixCommonTools::KAdmParam.Tekercs_Technologiai_Selejt_MozgasKod;
    FArchivald_A_Kulso_Kodot = false;
    if (tekercses) {
        // The column may be missing from the movement data; FindField then gives null and
        // archiving stays off. Even when flagged, it applies only to movements that take stock
        // out.
        TField* arch = F->Mozgas->FindField(QStringLiteral("mzg_kulso_azo_archivalasa"));
        FArchivald_A_Kulso_Kodot = arch && arch->AsBoolean() && FIrany == -1;
        BG::Log(BG::L("Külső azonosító archiválása: ") + BG::IgenNem(FArchivald_A_Kulso_Kodot));
    }
    TTervixClientDataSet* f = F->Fej;
    f->Append();
    f->FieldByName(QStringLiteral("mozgas"))->SetAsInteger(aMozgasKod);
    f->FieldByName(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::AktUserKod);
    // This column and the next are filled only where the head buffer, and so bizfo, has them.
    if (TField* m = f->FindField(QStringLiteral("mod_usernev")))
        m->SetAsString(TervixCommonTools::CurUserData.nev);
    if (TField* m = f->FindField(QStringLiteral("mod_dolg_kod")))
        m->SetAsInteger(TervixCommonTools::AktDolgozoKod);
    f->FieldByName(QStringLiteral("ktghely"))->SetAsInteger(0);
    f->Post();
    BG::Log(BG::L("Az inicializálás kész."));
}

// --- Head fields --------------------------------------------------------------------

TDataSet* TTervixBizonylatGenerator::FejMezok() const { return F->Fej; }
TDataSet* TTervixBizonylatGenerator::Tetelek() const { return F->Tetel; }
TDataSet* TTervixBizonylatGenerator::Betarolasi_Lista() const { return F->Betarolas; }

namespace {
// Returns a head field ready for writing: a row in browse state is switched to edit, one already
// being edited is left as it is. This happens when a caller only reads, too, and no Post follows
// here. The name must be a real bizfo column, as FieldByName raises on an unknown one.
TField* FejMezo(TDataSet* Fej, const char* Nev)
{
    // Callers write into the head row directly.
    if (Fej->State() == dsBrowse && !Fej->Eof())
        Fej->Edit();
    return Fej->FieldByName(QString::fromLatin1(Nev));
}
}  // namespace

TField* TTervixBizonylatGenerator::Datum_Mezo() const { return FejMezo(F->Fej, "datum"); }
TField* TTervixBizonylatGenerator::Taska_Kod_Mezo() const { return FejMezo(F->Fej, "taska"); }
TField* TTervixBizonylatGenerator::Partner_Kod_Mezo() const { return FejMezo(F->Fej, "partner"); }
TField* TTervixBizonylatGenerator::Megjegyzes_Mezo() const { return FejMezo(F->Fej, "megjegyzes"); }
TField* TTervixBizonylatGenerator::Egyeb_Megjegyzes_Mezo() const { return FejMezo(F->Fej, "egyeb_megjegyzes"); }
TField* TTervixBizonylatGenerator::KtgHely_Mezo() const { return FejMezo(F->Fej, "ktghely"); }
TField* TTervixBizonylatGenerator::Szallito_Mezo() const { return FejMezo(F->Fej, "szallito"); }
TField* TTervixBizonylatGenerator::Szamla_Mezo() const { return FejMezo(F->Fej, "szamla"); }
TField* TTervixBizonylatGenerator::Leltar_Kod_Mezo() const { return FejMezo(F->Fej, "leltar_kod"); }

void TTervixBizonylatGenerator::Extra_Online_Mezok(int aMGep_Kod, int aMunkalap_Szam, int aMunkalap_Tetel_ID)
{
    MGEP_Kod = aMGep_Kod;
    Munkalap_Szam = aMunkalap_Szam;
    Munkalap_Tetel_ID = aMunkalap_Tetel_ID;
}

void TTervixBizonylatGenerator::KoltsegHely_Legyen_Munkalap_Gepbol(int aMLGep_Kod)
{
    TField* k = KtgHely_Mezo();
    // Cleared first, so that a machine without a cost centre, or an unknown one, leaves null and
    // not the value set before.
    k->Clear();
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select ktghely from mgep where kod = :kod"), {QStringLiteral("kod")},
                             {aMLGep_Kod}, QString(), v);
    if (!v.isNull())
        k->SetAsVariant(v);
}

// --- Lines -----------------------------------------------------------------------------

bool TTervixBizonylatGenerator::Ez_Virtualis_Csomag(const QString& aCsomagKod)
{
    // A local code marks a package that has no database code yet. The test is case-sensitive: H-4
    // is virtual, h-4 and 1204 are not.
    return aCsomagKod.startsWith(QLatin1String("H-"), Qt::CaseSensitive);
}

QString TTervixBizonylatGenerator::Generalj_Helyi_CsomagKodot()
{
    // Raised before use, so the first code after Torles is H-1; codes of removed lines are not
    // given out again within the voucher.
    ++FAktHelyiCsomagKod;
    return QStringLiteral("H-") + QString::number(FAktHelyiCsomagKod);
}

// Looks for the article in the cached list and loads it on the first request only, so later lines
// of that article see the same data until Cikk_Infok_Ujraolvasasa refills the list. A copy is
// returned, so changing it does not touch the cache.
TTervixCCSIRekord TTervixBizonylatGenerator::GetCikkInfo(int aCikk_Kod)
{
    for (const TTervixCCSIRekord& r : F->CikkInfok)
        if (r.Cikk_Kod == aCikk_Kod)
            return r;
    TTervixCCSIRekord r;
    TervixCikkData::CCSI_Rekord_Kitoltese(aCikk_Kod, true, true, r);
    F->CikkInfok.push_back(r);
    return r;
}

void TTervixBizonylatGenerator::Cikk_Infok_Ujraolvasasa(bool aZarolas, TTervixCikkData* vAdatok)
{
    QList<int> kodok;
    for (const QString& k : std::as_const(FCikk_Kodok))
        kodok << k.toInt();
    TervixCikkData::CCSI_Rekordok_Kitoltese(kodok, F->CikkInfok, aZarolas, vAdatok);
}

void TTervixBizonylatGenerator::Csomag_Hozzaadasa(int aCikk_Kod, double aMennyiseg, double aErtek, bool aBontva,
                                                  const QString& aMRRaktar_Kod, const QString& aHelyKod,
                                                  const QString& aCSK_Kod, const QString& aKulso_Azo,
                                                  QString& vCsomagKod, const QString& aMegjegyzes,
                                                  TDateTime aLejarat_Datuma, const QString& aImport_Info,
                                                  int aTaskaCikk_Kod)
{
    // Packs the arguments into a TKeszletTetel so that both overloads share one set of checks.
    // vCsomagKod goes both ways: empty on entry, it returns the local code that was generated.
    TKeszletTetel t;
    t.Cikk_Kod = aCikk_Kod;
    t.Mennyiseg = aMennyiseg;
    t.Ertek = aErtek;
    t.Bontva = aBontva;
    t.MRRaktar_Kod = aMRRaktar_Kod;
    t.HelyKod = aHelyKod;
    t.CSK_Kod = aCSK_Kod;
    t.Kulso_Azo = aKulso_Azo;
    t.Csomag_Kod = vCsomagKod;
    t.Megjegyzes = aMegjegyzes;
    t.Lejarat_Datuma = aLejarat_Datuma;
    t.Import_Info = aImport_Info;
    t.TaskaCikk_Kod = aTaskaCikk_Kod;
    vCsomagKod = Csomag_Hozzaadasa(t);
}

// Checks a line, appends it to the memory buffer and returns its package code, generated if none
// was given. What is stored varies: package details and warehouse are kept only under the two
// conditions computed below.
QString TTervixBizonylatGenerator::Csomag_Hozzaadasa(const TKeszletTetel& aTetel)
{
    BG::Log(BG::L("Csomagok hozzáadása a bizonylathoz."));
    // Rounded before the checks, so a quantity such as 0.00003 counts as 0 and is refused, and the
    // stored value is the one that was tested.
    const double q = BG::R4(aTetel.Mennyiseg);
    const double v = BG::R4(aTetel.Ertek);
    BG::LogFmt(BG::L("Érték: %f") + QLatin1Char(' ') + BG::L("Mennyiség: %f"), {v, q});
    if (q <= 0)
        throw Exception(Format(BG::L("A mennyiség nem lehet nulla, vagy kisebb (%f)!"), {q}));
    const TTervixCCSIRekord info = GetCikkInfo(aTetel.Cikk_Kod);
    // A price of 0 or below is refused only for incoming stock, and even there not when the
    // article allows it or Csomagvalasztas_Bevetelnel holds for this movement and package type.
    if (FIrany == 1 && v <= 0 && !info.Ertek0EsNegativIsLehet
        && !TervixBizonylatGenerator::Csomagvalasztas_Bevetelnel(FIrany, FBeszerzes_Tipusu, info.Csomag_Tipus, false))
        throw Exception(BG::L("Az érték nem lehet nulla, vagy kisebb!"));
    const QString csomagKod = aTetel.Csomag_Kod.isEmpty() ? Generalj_Helyi_CsomagKodot() : aTetel.Csomag_Kod;
    BG::Log(BG::L("Tétel hozzáadás. Kód: %1").arg(csomagKod));
    TTervixClientDataSet* t = F->Tetel;
    t->Append();
    t->FieldByName(QStringLiteral("tetel_id"))->SetAsInteger(++F->KovetkezoTetelId);
    t->FieldByName(QStringLiteral("cikk_kod"))->SetAsInteger(aTetel.Cikk_Kod);
    t->FieldByName(QStringLiteral("csomag_tipus"))->SetAsInteger(info.Csomag_Tipus);
    t->FieldByName(QStringLiteral("csomag_kod"))->SetAsString(csomagKod);
    t->FieldByName(QStringLiteral("ertek"))->SetAsFloat(v);
    t->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(q);
    // Package details are kept for incoming stock when the code is a local one or
    // Konszignacio_Vagy_Attarolas is set. For an existing package such as 1204 on a plain receipt
    // the given values are left out without a message.
    const bool reszletek = FIrany == 1 && (Ez_Virtualis_Csomag(csomagKod) || Konszignacio_Vagy_Attarolas);
    if (reszletek) {
        t->FieldByName(QStringLiteral("bontva"))->SetAsBoolean(aTetel.Bontva);
        t->FieldByName(QStringLiteral("csk_kod"))->SetAsString(aTetel.CSK_Kod);
        t->FieldByName(QStringLiteral("kulso_azo"))->SetAsString(aTetel.Kulso_Azo);
        if (aTetel.Lejarat_Datuma > 0)
            t->FieldByName(QStringLiteral("lejarat_datuma"))->SetAsDateTime(aTetel.Lejarat_Datuma);
        t->FieldByName(QStringLiteral("import_info"))->SetAsString(aTetel.Import_Info);
    }
    // The warehouse is stored for incoming lines with details, and for other lines only with an
    // order code or the explicit option; otherwise MRRaktar_Kod is not even parsed, so a wrong
    // value there raises nothing.
    const bool raktar = (FIrany == 1 && reszletek) || Rendeles_Kod != 0 || Raktar_Es_Helykod_Megadas;
    BG::Log(BG::L("Adjuk meg a raktárat: ") + BG::IgenNem(raktar));
    if (raktar) {
        BG::Log(BG::L("Raktár és helykód legyen: ") + aTetel.MRRaktar_Kod + BG::L(" / ") + aTetel.HelyKod);
        int rk = 0;
        // An empty warehouse code is allowed and leaves the field unset; text that is no whole
        // number raises.
        if (BG::EgeszSzam(aTetel.MRRaktar_Kod.trimmed(), rk))
            t->FieldByName(QStringLiteral("mrraktar_kod"))->SetAsInteger(rk);
        else if (!aTetel.MRRaktar_Kod.trimmed().isEmpty())
            throw Exception(Format(BG::L("Érvénytelen raktár kód (\"%s\")!"), {aTetel.MRRaktar_Kod}));
        t->FieldByName(QStringLiteral("helykod"))->SetAsString(aTetel.HelyKod);
    }
    t->FieldByName(QStringLiteral("megjegyzesek"))->SetAsString(aTetel.Megjegyzes);
    if (aTetel.TaskaCikk_Kod > 0)
        t->FieldByName(QStringLiteral("taskacikk_kod"))->SetAsInteger(aTetel.TaskaCikk_Kod);
    t->Post();
    BG::Log(BG::L("Cikk csomag hozzáadások vége."));
    return csomagKod;
}

void TTervixBizonylatGenerator::Csomagok_Hozzaadasa_Egyben_Nem_Pozitivnal(int aCikk_Kod, double aMennyiseg,
                                                                         double aEgysegAr,
                                                                         const QStringList& aCsomagKodok,
                                                                         const QVector<double>& aMennyisegek)
{
    // This method takes a quantity from existing packages in the order given, one line per
    // package, so incoming stock is refused; a direction of 0 passes as well as -1.
    if (FIrany == 1)
        throw Exception(BG::L("A csoportos hozzáadás készlet növelő mozgáshoz nem használható!"));
    double maradek = BG::R4(aMennyiseg);
    if (maradek == 0)
        throw Exception(BG::L("A mennyiségnek nullánál nagyobbnak kell lennie!"));
    const TTervixCCSIRekord info = GetCikkInfo(aCikk_Kod);
    // For an Auto article the whole quantity goes into one line at aEgysegAr, and an empty package
    // list is allowed, since a local code is then made. The loop below does not use aEgysegAr but
    // takes the price from the article or the package.
    if (info.Auto) {
        QString kod = aCsomagKodok.value(0);
        Csomag_Hozzaadasa(aCikk_Kod, maradek, aEgysegAr, false, QString(), QString(), QString(), QString(), kod);
        return;
    }
    if (aCsomagKodok.size() != aMennyisegek.size())
        throw Exception(BG::L("A csomagkódok és a mennyiségek száma eltér!"));
    for (int i = 0; i < aCsomagKodok.size() && maradek > 0; ++i) {
        QString kod = aCsomagKodok.at(i);
        if (Ez_Virtualis_Csomag(kod))
            throw Exception(BG::L("Csak létező csomagok hozzáadhatóak!"));
        int ck = 0;
        if (!BG::EgeszSzam(kod, ck))
            throw Exception(Format(BG::L("Érvénytelen csomag kód (\"%s\")!"), {kod}));
        const QHash<int, TGenCsomagAdat> cs = BG::Csomagok_Olvasasa({ck});
        if (!cs.contains(ck))
            throw Exception(Format(BG::L("A csomag nem létezik (kód: %d)!"), {ck}));
        // Asked for 10 with packages of 6 and 8, the lines become 6 and 4 and the loop ends; with
        // 6 and 3, 1 remains and the call raises. Rounding maradek after each step keeps float
        // residue from looking like a remainder.
        const double q = std::min(aMennyisegek.at(i), maradek);
        const double ar = TervixCommonTools::KAdmParam.Bizonylat_Tetel_Ar_Az_UBEARbol ? info.Utolso_Beszerzesi_Ar
                                                                                     : cs.value(ck).EgysegAr;
        Csomag_Hozzaadasa(aCikk_Kod, q, ar, false, QString(), QString(), QString(), QString(), kod);
        maradek = BG::R4(maradek - q);
    }
    if (maradek > 0)
        throw Exception(Format(
            BG::L("A megadott csomagokból nem lehet teljesíteni a igényelt mennyiséget (maradék: %f)!"), {maradek}));
}

void TTervixBizonylatGenerator::Cikk_Eltavolitasa(int aCikk_Kod)
{
    BG::LogFmt(BG::L("Cikk eltávolítás a bizonylatról, kód: %d"), {aCikk_Kod});
    TTervixClientDataSet* t = F->Tetel;
    t->First();
    while (!t->Eof()) {
        // Delete moves the cursor to the following row, so Next is called only when a row is kept;
        // calling both would skip the second of two neighbouring matches.
        if (t->FieldByName(QStringLiteral("cikk_kod"))->AsInteger() == aCikk_Kod)
            t->Delete();
        else
            t->Next();
    }
    BG::Log(BG::L("Eltávolítás kész."));
}

// Compares the code as text, so it works for local codes too, and removes every line that carries
// it; an unknown code changes nothing.
void TTervixBizonylatGenerator::Csomag_Eltavolitasa(const QString& aCsomag_Kod)
{
    BG::Log(BG::L("Csomag eltávolítás kezdete."));
    TTervixClientDataSet* t = F->Tetel;
    t->First();
    while (!t->Eof()) {
        if (t->FieldByName(QStringLiteral("csomag_kod"))->AsString() == aCsomag_Kod)
            t->Delete();
        else
            t->Next();
    }
    BG::Log(BG::L("Csomag eltávolítás vége."));
}

// Counts lines, so two lines of the same package count as two.
int TTervixBizonylatGenerator::Csomagok_Szama() const { return F->Tetel->RecordCount(); }
