/*
 * Keeps the table of field kinds, opens single form and form-type rows, decodes pictures, and
 * reads and writes the value of one field of one form. The kind row names the MBUR_adat column
 * that holds a value, and both Betoltes and Elmentes of the value handler choose their column
 * through it. Betoltes has to run first, because Elmentes writes to the form that was loaded last.
 * Fixed contents take another path: the shared data module reads them from MBUR_mezo by field code
 * and keeps the pictures in an in-memory table, with a time stamp deciding when to read again.
 */
#include "customfields/forms/dmmburlap.h"

#include "base/kxgraphicstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "customfields/mezorovid.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>

#include <memory>

using TervixNaplo::NaplozHiba;
using frmTervixMsgDialog::TervixErrorMessage;

namespace {

using MezoRovid::VanErtek;

// One field kind: mezo is the MBUR_adat column of the value and is empty for the fixed kinds. The
// display name is a QString because it has accented letters, while kod and mezo are plain ASCII.
struct TMezoTipusSor {
    const char* kod;
    QString nev;
    const char* mezo;
    bool lista;
};

const std::vector<TMezoTipusSor>& MezoTipusSorok()
{
    // Several kinds share a column: str, url and listaedit1 all keep their value in ertek_str. For
    // lista1 the named column ertek_lookup takes only the code; its text goes to ertek_str as
    // well.
    static const std::vector<TMezoTipusSor> sorok = {
        {"bool", QStringLiteral("Logikai érték (igen/nem)"), "ertek_bool", false},
        {"str", QStringLiteral("Szöveg"), "ertek_str", false},
        {"url", QStringLiteral("Hivatkozás"), "ertek_str", false},
        {"memo", QStringLiteral("Tetszőlegesen hosszú szöveg"), "ertek_memo", false},
        {"lista1", QStringLiteral("Kiválasztható érték"), "ertek_lookup", true},
        {"listaedit1", QStringLiteral("Kiválasztható/beírható érték"), "ertek_str", true},
        {"date", QStringLiteral("Dátum"), "ertek_date", false},
        {"time", QStringLiteral("Idő"), "ertek_time", false},
        {"int", QStringLiteral("Egész szám"), "ertek_int", false},
        {"fiximg", QStringLiteral("Fix kép"), "", false},
        {"fixurl", QStringLiteral("Fix hivatkozás"), "", false},
        {"fixszoveg", QStringLiteral("Fix szöveg"), "", false},
    };
    return sorok;
}

// The comparison is case-sensitive. The pointer leads into the static table, so it stays valid and
// must not be deleted; an unknown kind gives nullptr.
const TMezoTipusSor* MezoTipusSor(const QString& aTipus)
{
    for (const TMezoTipusSor& r : MezoTipusSorok())
        if (aTipus == QLatin1String(r.kod))
            return &r;
    return nullptr;
}

QString S(const char* s)
{
    return QString::fromLatin1(s);
}

}  // namespace

// --- Field kinds ---------------------------------------------------------------------

TClientDataSet* MBUrlapMezoTipusTablaLetrehozasa(QObject* aOwner)
{
    auto* t = new TClientDataSet(aOwner);
    t->FieldDefs().Add(QStringLiteral("kod"), ftString, 30);
    t->FieldDefs().Add(QStringLiteral("nev"), ftString, 200);
    t->FieldDefs().Add(QStringLiteral("mezo"), ftString, 50);
    t->FieldDefs().Add(QStringLiteral("lista"), ftBoolean);
    t->CreateDataSet();
    for (const TMezoTipusSor& r : MezoTipusSorok()) {
        t->Append();
        t->FieldByName(QStringLiteral("kod"))->SetAsString(S(r.kod));
        t->FieldByName(QStringLiteral("nev"))->SetAsString(r.nev);
        t->FieldByName(QStringLiteral("mezo"))->SetAsString(S(r.mezo));
        t->FieldByName(QStringLiteral("lista"))->SetAsBoolean(r.lista);
        t->Post();
    }
    // Set only after the rows are in, since filling the table needs it writable. Appending leaves
    // the cursor on the last row, so First puts it back for the caller.
    t->SetReadOnly(true);
    t->First();
    return t;
}

TClientDataSet* MBUrlapMezoTipusok()
{
    // Has no owner and lives until the process ends. There is one cursor for all callers, and
    // MBUrlapMezoTipusEllenorzes moves it with Locate, so a loop over this table must not check
    // kinds on the way.
    static std::unique_ptr<TClientDataSet> tipusok(MBUrlapMezoTipusTablaLetrehozasa(nullptr));
    return tipusok.get();
}

void MBUrlapMezoTipusEllenorzes(const QString& aTipus)
{
    if (!MBUrlapMezoTipusok()->Locate(QStringLiteral("kod"), aTipus))
        throw Exception(QStringLiteral("Érvénytelen típus (\"%1\")!").arg(aTipus));
}

void MBUrlapMezoTipusAdatai(const QString& aTipus, QString& oMezo, bool& oLista)
{
    // The check raises for an unknown kind, which is why r can be used below without a null test;
    // both look-ups work from the same rows.
    MBUrlapMezoTipusEllenorzes(aTipus);
    const TMezoTipusSor* r = MezoTipusSor(aTipus);
    oMezo = S(r->mezo);
    oLista = r->lista;
}

QString MBUrlapMezoTipusNev(const QString& aTipus)
{
    const TMezoTipusSor* r = MezoTipusSor(aTipus);
    return r ? r->nev : QString();
}

bool MBUrlapIsLista1(const QString& aTipus)
{
    return aTipus == QLatin1String("lista1");
}

bool MBUrlapIsListaEdit1(const QString& aTipus)
{
    return aTipus == QLatin1String("listaedit1");
}

bool MBUrlapFixTipus(const QString& aTipus)
{
    return aTipus == QLatin1String("fiximg") || aTipus == QLatin1String("fixurl") ||
           aTipus == QLatin1String("fixszoveg");
}

// --- Look-ups ------------------------------------------------------------------------------

void MBUrlapLeiroBetoltes(TDataSet* aDS, TMBURMezoLeiro& oLeiro)
{
    // Starting from a fresh record keeps nothing of the previous field. LU_Szulo_Nev is not filled
    // here and stays empty.
    oLeiro = TMBURMezoLeiro();
    oLeiro.Kod = quint32(aDS->FieldByName(QStringLiteral("KOD"))->AsInteger());
    oLeiro.Nev = aDS->FieldByName(QStringLiteral("NEV"))->AsString();
    oLeiro.Leiras = aDS->FieldByName(QStringLiteral("LEIRAS"))->AsString();
    oLeiro.Kotelezo = aDS->FieldByName(QStringLiteral("kotelezo"))->AsBoolean();
    oLeiro.UrlapTipus_Kod = quint32(aDS->FieldByName(QStringLiteral("urlaptipus_kod"))->AsInteger());
    oLeiro.Sorrend = quint32(aDS->FieldByName(QStringLiteral("sorrend"))->AsInteger());
    oLeiro.Mezo_Tipus = aDS->FieldByName(QStringLiteral("mezo_tipus"))->AsString();
    // The mezonev column is optional: a query that does not select it leaves the name empty,
    // unlike the columns above.
    if (TField* f = aDS->FindField(QStringLiteral("mezonev")))
        oLeiro.mezonev = f->AsString();
}

namespace {

// Opens aQuery on the one row with the given code and leaves it open for the caller. An absent row
// raises aHiba with the code put in, so code 17 gives "Az űrlap (kód: 17) nem található!".
void EgySorMegnyitas(TTervixQuery* aQuery, const QString& aTabla, int aKod, const QString& aHiba)
{
    aQuery->Close();
    // sql-from-code: a form table name of the callers
    aQuery->SetSQLText(QStringLiteral("select * from %1 where kod = :kod").arg(aTabla));
    aQuery->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
    aQuery->Open();
    if (aQuery->IsEmpty())
        throw Exception(aHiba.arg(aKod));
}

}  // namespace

void MBUrlapUrlapMegnyitas(int aUrlap_Kod, TTervixQuery* aQuery)
{
    EgySorMegnyitas(aQuery, QStringLiteral("MBUR_urlapok"), aUrlap_Kod,
                    QStringLiteral("Az űrlap (kód: %1) nem található!"));
}

void MBUrlapTipusMegnyitas(int aUrlapTipus_Kod, TTervixQuery* aQuery)
{
    EgySorMegnyitas(aQuery, QStringLiteral("MBUR_urlaptipus"), aUrlapTipus_Kod,
                    QStringLiteral("Az űrlaptípus (kód: %1) nem található!"));
}

namespace {

// The picture kind of an extension; 0 for an empty or unknown one.
quint8 KepTipus(const QString& aExt)
{
    const QString e = aExt.toLower();
    if (e == QLatin1String(".bmp"))
        return 1;
    if (e == QLatin1String(".jpg") || e == QLatin1String(".jpeg"))
        return 2;
    if (e == QLatin1String(".wmf") || e == QLatin1String(".emf"))
        return 3;
    if (e == QLatin1String(".png"))
        return 4;
    if (e == QLatin1String(".tif") || e == QLatin1String(".tiff"))
        return 5;
    return 0;
}

}  // namespace

void MBUrlapKepBetoltesStreambol(QIODevice& aStream, const QString& aExt, QImage& aPict)
{
    aPict = QImage();
    const quint8 tipus = KepTipus(aExt);
    if (tipus == 0)
        return;
    try {
        kxgraphicstools::LoadPictureFromStream(aPict, aStream, tipus, true);
    } catch (const Exception& e) {
        // A failed decode may have left something in aPict, so it is emptied again; the caller
        // sees the same empty image as for an unknown extension and gets no exception.
        aPict = QImage();
        NaplozHiba(e.Message());
        TervixErrorMessage(QStringLiteral("A kép betöltése során a hiba történt!\n") + e.Message());
    }
}

void MBUrlapKepBetoltesMezobol(TDataSet* aDS, QImage& aPict)
{
    aPict = QImage();
    // The extension is tested first, so the picture bytes are not fetched when they could not be
    // decoded anyway.
    const QString ext = aDS->FieldByName(QStringLiteral("logo_ext"))->AsString();
    if (KepTipus(ext) == 0)
        return;
    QByteArray bytes = aDS->FieldByName(QStringLiteral("logo"))->AsBytes();
    // The buffer reads from bytes without owning it, so the array has to outlive buf.
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    MBUrlapKepBetoltesStreambol(buf, ext, aPict);
}

// --- TMBUR_DB_Muvelet_Seged -------------------------------------------------------------------

TMBUR_DB_Muvelet_Seged::TMBUR_DB_Muvelet_Seged(QObject* aOwner)
    : QObject(aOwner)
{
}

// Returns whether a stored row exists, not whether it holds a value: a row with a null column
// gives true with VanErteke false. Fixed kinds return false without touching the query, but still
// count as loaded so that a later Elmentes does not raise.
bool TMBUR_DB_Muvelet_Seged::Betoltes(int aUrlap_Kod, TTervixQuery* aAdatQuery, TTervixQuery*, TTervixQuery*,
                                      TMBUR_DB_Muvelet_Seged_Ertek& oErtek)
{
    oErtek = TMBUR_DB_Muvelet_Seged_Ertek();
    const QString tipus = FLeiro.Mezo_Tipus;
    if (MBUrlapFixTipus(tipus)) {
        FBetoltve = true;
        return false;
    }
    const QString sql = QStringLiteral(" select * from MBUR_adat where urlap_kod = :kk ");
    // The text is replaced only when the query holds something else, because replacing it would
    // close the rows that the form's other fields share. Both sides are trimmed since the literal
    // has outer spaces.
    if (aAdatQuery->SQL()->Text().trimmed() != sql.trimmed()) {
        aAdatQuery->Close();
        aAdatQuery->SetSQLText(sql);
    }
    TParam* kk = aAdatQuery->ParamByName(QStringLiteral("kk"));
    // The parameter is null on first use. After that only another form code closes the query, so
    // twenty fields of one form cost one select and twenty filters.
    if (kk->IsNull() || kk->AsInteger() != aUrlap_Kod) {
        aAdatQuery->Close();
        kk->SetAsInteger(aUrlap_Kod);
    }
    aAdatQuery->Open();

    QString mezo;
    bool lista = false;
    // Runs before the filter is set, so an unknown kind raises while the shared query is still
    // unfiltered.
    MBUrlapMezoTipusAdatai(tipus, mezo, lista);
    bool result = false;
    aAdatQuery->SetFilter(QStringLiteral("mezo_kod = %1").arg(FLeiro.Kod));
    aAdatQuery->SetFiltered(true);
    {
        // The next field uses the same query, so the filter is removed on every way out,
        // exceptions included. A filter such as "mezo_kod = 42" left behind would hide the other
        // fields' rows.
        const TRestoreGuard szures([aAdatQuery] {
            aAdatQuery->SetFiltered(false);
            aAdatQuery->SetFilter(QString());
            aAdatQuery->First();
        });
        aAdatQuery->First();
        if (!aAdatQuery->IsEmpty()) {
            // A lista1 value is rebuilt from its stored text alone; the code in ertek_lookup is
            // not read back and Kodja is set to 0.
            if (MBUrlapIsLista1(tipus)) {
                TField* f = aAdatQuery->FieldByName(QStringLiteral("ertek_str"));
                oErtek.Erteke = f->AsVariant();
                if (!f->IsNull()) {
                    oErtek.VanErteke = true;
                    oErtek.Kodja = 0;
                }
            } else {
                TField* f = aAdatQuery->FieldByName(mezo);
                oErtek.Erteke = f->AsVariant();
                // A value that is not null can still count as missing: VanErtek has the last word
                // for the other kinds.
                oErtek.VanErteke = !f->IsNull() && VanErtek(oErtek.Erteke);
            }
            result = true;
        }
    }
    FUrlap_Kod = aUrlap_Kod;
    FBetoltve = true;
    return result;
}

// Writes to the form remembered by the last Betoltes, hence the exception when nothing was loaded.
// It opens no transaction itself; the caller has to provide one if several fields must be saved
// together.
void TMBUR_DB_Muvelet_Seged::Elmentes(const TMBUR_DB_Muvelet_Seged_Ertek& aErtek, TTervixQuery* aUpdateQuery)
{
    if (!FBetoltve)
        throw Exception(QStringLiteral("Tulajdonságot nem lehet betöltés nélkül menteni!"));
    const QString tipus = FLeiro.Mezo_Tipus;
    if (MBUrlapFixTipus(tipus))
        return;
    QString mezo;
    bool lista = false;
    MBUrlapMezoTipusAdatai(tipus, mezo, lista);
    const QString sql = QStringLiteral("select * from MBUR_adat where urlap_kod = :kk and mezo_kod = :pk ");
    if (aUpdateQuery->SQL()->Text().trimmed() != sql.trimmed())
        aUpdateQuery->SetSQLText(sql);
    aUpdateQuery->Close();
    aUpdateQuery->ParamByName(QStringLiteral("kk"))->SetAsInteger(FUrlap_Kod);
    aUpdateQuery->ParamByName(QStringLiteral("pk"))->SetAsInteger(int(FLeiro.Kod));
    aUpdateQuery->Open();
    // Reduces duplicates to one row before writing: three rows mean two deletions. The select has
    // no order, so which one survives is not defined; its values are overwritten anyway or it is
    // deleted below.
    while (aUpdateQuery->RecordCount() > 1)
        aUpdateQuery->Delete();
    if (aErtek.VanErteke) {
        aUpdateQuery->First();
        if (aUpdateQuery->IsEmpty())
            aUpdateQuery->Append();
        else
            aUpdateQuery->Edit();
        aUpdateQuery->FieldByName(QStringLiteral("mezo_kod"))->SetAsInteger(int(FLeiro.Kod));
        aUpdateQuery->FieldByName(QStringLiteral("urlap_kod"))->SetAsInteger(FUrlap_Kod);
        // Both halves are stored: the code in ertek_lookup and the text in ertek_str, the column
        // Betoltes reads.
        if (MBUrlapIsLista1(tipus)) {
            aUpdateQuery->FieldByName(mezo)->SetAsVariant(aErtek.Kodja);
            aUpdateQuery->FieldByName(QStringLiteral("ertek_str"))->SetAsVariant(aErtek.Erteke);
        } else {
            aUpdateQuery->FieldByName(mezo)->SetAsVariant(aErtek.Erteke);
        }
        aUpdateQuery->Post();
    } else {
        // No value is expressed by having no row, so the remaining one goes too.
        while (!aUpdateQuery->IsEmpty())
            aUpdateQuery->Delete();
    }
    aUpdateQuery->Close();
}

// --- Tdm_MBUrlap ---------------------------------------------------------------------------------

Tdm_MBUrlap::Tdm_MBUrlap(QObject* aOwner)
    : QObject(aOwner)
    , c_fix_kep_cache(new TClientDataSet(this))
    , q_tulinfo(CreateTervixQuery(this, QStringLiteral("select * from MBUR_mezo where kod = :kod")))
{
    c_fix_kep_cache->FieldDefs().Add(QStringLiteral("TUL_KOD"), ftInteger);
    c_fix_kep_cache->FieldDefs().Add(QStringLiteral("IDOPONT"), ftString, 40);
    c_fix_kep_cache->FieldDefs().Add(QStringLiteral("LOGO"), ftBlob);
    // Five characters hold the longest extensions KepTipus knows, ".jpeg" and ".tiff"; the value
    // is cut to the same length when it is copied in.
    c_fix_kep_cache->FieldDefs().Add(QStringLiteral("LOGO_EXT"), ftString, 5);
    // One row for each field code, which lets the Locate in Fix_Kep_Betoltese find the only
    // candidate.
    c_fix_kep_cache->AddIndex(QStringLiteral("PRI"), QStringLiteral("TUL_KOD"), ixPrimary | ixUnique);
    c_fix_kep_cache->CreateDataSet();
}

Tdm_MBUrlap::~Tdm_MBUrlap() = default;

bool Tdm_MBUrlap::Fix_Kep_Betoltese(int aTulajdonsag_Kod, QImage& aPict)
{
    QVariant stamp;
    TervixQuery::GetSQLValue(QStringLiteral("select x_mod_date from MBUR_mezo where kod = :k"), {QStringLiteral("k")},
                             {aTulajdonsag_Kod}, QString(), stamp);
    return Fix_Kep_Betoltese(aTulajdonsag_Kod, stamp, aPict);
}

bool Tdm_MBUrlap::Fix_Kep_Betoltese(int aTulajdonsag_Kod, const QVariant& aModDate, QImage& aPict)
{
    aPict = QImage();
    bool result = false;
    if (!c_fix_kep_cache->Locate(QStringLiteral("TUL_KOD"), aTulajdonsag_Kod)) {
        c_fix_kep_cache->Append();
        c_fix_kep_cache->FieldByName(QStringLiteral("TUL_KOD"))->SetAsInteger(aTulajdonsag_Kod);
        // A stamp no row has: the first look always reads the picture.
        c_fix_kep_cache->FieldByName(QStringLiteral("IDOPONT"))->SetAsString(QStringLiteral("-1"));
        c_fix_kep_cache->Post();
        // Makes the new row current explicitly, since the reads and the Edit below work on the
        // current row.
        c_fix_kep_cache->Locate(QStringLiteral("TUL_KOD"), aTulajdonsag_Kod);
    }
    // A field without a modification date gets an empty stamp. That differs from the initial "-1",
    // so the picture is read once, and later calls with no date find "" equal to "" and use the
    // cache.
    const QString stamp = VanErtek(aModDate) ? aModDate.toDateTime().toString(Qt::ISODateWithMs) : QString();
    if (stamp != c_fix_kep_cache->FieldByName(QStringLiteral("IDOPONT"))->AsString()) {
        q_tulinfo->Close();
        q_tulinfo->ParamByName(QStringLiteral("kod"))->SetAsInteger(aTulajdonsag_Kod);
        q_tulinfo->Open();
        // Edit comes after the query has opened, so a failing read does not leave the cache row in
        // edit state with its old stamp half replaced.
        c_fix_kep_cache->Edit();
        if (q_tulinfo->IsEmpty()) {
            c_fix_kep_cache->FieldByName(QStringLiteral("LOGO"))->Clear();
            c_fix_kep_cache->FieldByName(QStringLiteral("LOGO_EXT"))->Clear();
        } else {
            c_fix_kep_cache->FieldByName(QStringLiteral("LOGO"))
                ->SetAsBytes(q_tulinfo->FieldByName(QStringLiteral("logo"))->AsBytes());
            c_fix_kep_cache->FieldByName(QStringLiteral("LOGO_EXT"))
                ->SetAsString(q_tulinfo->FieldByName(QStringLiteral("logo_ext"))->AsString().left(5));
        }
        // The stamp is stored even when the field row was not found, so a missing picture is
        // remembered as well and not queried again until the stamp changes.
        c_fix_kep_cache->FieldByName(QStringLiteral("IDOPONT"))->SetAsString(stamp);
        c_fix_kep_cache->Post();
        q_tulinfo->Close();
        result = true;
    }
    // The image is decoded from the cached bytes on each call, also on a cache hit. The result
    // only tells about the database read, so a caller must look at aPict to know if there is a
    // picture.
    QByteArray bytes = c_fix_kep_cache->FieldByName(QStringLiteral("LOGO"))->AsBytes();
    QBuffer buf(&bytes);
    buf.open(QIODevice::ReadOnly);
    MBUrlapKepBetoltesStreambol(buf, c_fix_kep_cache->FieldByName(QStringLiteral("LOGO_EXT"))->AsString(), aPict);
    return result;
}

bool Tdm_MBUrlap::Fix_URL_Betoltese(int aTulajdonsag_Kod, QString& vFix_URL)
{
    vFix_URL.clear();
    q_tulinfo->Close();
    q_tulinfo->ParamByName(QStringLiteral("kod"))->SetAsInteger(aTulajdonsag_Kod);
    q_tulinfo->Open();
    TField* f = q_tulinfo->FindField(QStringLiteral("fix_url"));
    // True means that the row set has a fix_url column; the text itself may still be empty. It is
    // copied out before the query closes.
    const bool van = f != nullptr;
    if (van)
        vFix_URL = f->AsString();
    q_tulinfo->Close();
    return van;
}

bool Tdm_MBUrlap::Fix_Szoveg_Betoltese(int aTulajdonsag_Kod, QString& vFix_URL)
{
    // Fixed texts are stored in the same fix_url column as fixed links.
    return Fix_URL_Betoltese(aTulajdonsag_Kod, vFix_URL);
}

Tdm_MBUrlap* MBUrlapDataModule()
{
    // The application object owns the module and deletes it at exit. The QPointer then becomes
    // null instead of dangling, and the module is only created when it is null.
    static QPointer<Tdm_MBUrlap> dm;
    if (!dm)
        dm = new Tdm_MBUrlap(QCoreApplication::instance());
    return dm;
}
