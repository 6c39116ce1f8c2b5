/*
 * Recosts one job from start to end and stores the result. Kalkulacio opens the job inside a
 * transaction and hands over to Futtatas, which checks the parts, settles the job quantities,
 * costs the parts, prices the job's own cost rows and writes the sums to the job record. The steps
 * communicate through member totals such as MNyomas, MAnyag and Mennyisegek, which Nullazzunk
 * clears and later steps add to, so their order matters. Field writes go through MezoIras and
 * Kiiras, which refuse non-finite numbers and post only rows that changed. Bad data raises
 * EKalkHiba, and nothing is committed unless Futtatas completes.
 */
#include "kalkmotor.h"

#include "gyekdatamodule.h"
#include "techkontrollerunit.h"
#include "techunit.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/core/sysutils.h"
#include "framework/naplokoteg.h"
#include "platform/db/clientdataset.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"
#include "platform/db/pgtransaction.h"

#include <QScopeGuard>

#include <QSet>

#include <cmath>
#include <map>
#include <vector>
#include "hooks/interfaceshooks.h"

using TervixCommonTools::IsBrokerProgram;
using TervixCommonTools::IsCsomagoloNyomda;
using TervixCommonTools::IsNyomda488;
using TervixCommonTools::IsNyomda5088Csoport;
using TervixCommonTools::IsNyomda;
using TervixCommonTools::IsNyomdaIn;
using TervixCommonTools::IsPartnerProgram;
using TervixCommonTools::IvSzam;
using TervixCommonTools::MunkaPartnerKtgKateg;
using TervixCommonTools::Nyomda431Kod;
using TervixCommonTools::Nyomda;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozHiba;
using TervixQuery::ReopenByParam;
using TervixUtils::BiztonsagosTrunc;
using TervixUtils::FelfeleKerekit;
using TervixUtils::KerekitTizFelettEgeszre;

namespace KalkMotor {

// One list shared by every engine in the process, created on the first call. Kalkulacio appends
// one entry per run and drops the oldest ones beyond HozzalekNaploMeret.
QStringList& HozzalekNaplo()
{
    static QStringList naplo;
    return naplo;
}

}  // namespace KalkMotor

namespace {

// Hands the whole number back as a double, so that a following division such as FelK(x) / 100 in
// SetMunkaKtgAr keeps its fraction.
double FelK(double x) { return double(FelfeleKerekit(x)); }

// A whole-number read of a floating-point column: to nearest, halves to even.
qint64 EgeszErtek(const TField* f) { return qint64(std::nearbyint(f->AsFloat())); }

double MF(const TDataSet* ds, const char* name) { return ds->FieldByName(QLatin1String(name))->AsFloat(); }
// Goes through EgeszErtek and not a plain cast, so a stored 2.9999 reads as 3 and not as 2.
qint64 MI(const TDataSet* ds, const char* name) { return EgeszErtek(ds->FieldByName(QLatin1String(name))); }
bool MB(const TDataSet* ds, const char* name) { return ds->FieldByName(QLatin1String(name))->AsBoolean(); }

// The query is created without an owner; the smart pointer member it initialises is what frees it.
TTervixQuery* EngineQuery(const char* sql)
{
    return CreateTervixQuery(nullptr, QString::fromUtf8(sql), true);
}

}  // namespace

// ---- construction and properties ---------------------------------------------------

struct TKalkMotor::TTagKtgElore {
    TPgConnection* Conn = nullptr;
    std::unique_ptr<TPgReadAhead> Sorok;
    std::vector<TTervixQuery*> Sajatok;   // the run's data sets, whose posts leave the rows valid
    quint64 Irasok = 0;                   // the connection's writes less the own posts at the read
    TTervixQuery* TagKtg = nullptr;
    // Handle of the AfterPost listener, kept so that the destructor can remove exactly that one.
    int Figyelo = 0;
    int Kod = 0;                          // the part being costed
    // Cleared by the listener and not set again. The next TagKtgElorebol call then drops the
    // read-ahead, and the remaining parts are read one by one.
    bool Ervenyes = true;

    // Counts the posts of the run's own data sets, so that Valtozatlan can tell them from writes
    // made by other statements on the same connection.
    quint64 SajatPostok() const
    {
        quint64 n = 0;
        for (const TTervixQuery* q : Sajatok)
            n += q->PostsSent();
        return n;
    }
    // Example: with 12 writes sent and 2 own posts at the read, Irasok is 10. After 3 more own
    // posts 15 - 5 is still 10 and the rows hold; one foreign write makes it 11 and they count as
    // stale.
    bool Valtozatlan() const { return Ervenyes && Conn->WritesSent() - SajatPostok() == Irasok; }
    ~TTagKtgElore()
    {
        // The listener holds a raw pointer to this object, so it has to go before the object does;
        // otherwise the next post on the cost rows would call into freed memory. TagKtg stays null
        // until a listener is about to be added, so a half-built object removes nothing.
        if (TagKtg)
            TagKtg->AfterPost.RemoveListener(Figyelo);
    }
};

// The four queries are only created here. Each run opens them again through ReopenByParam with its
// own :kod, so one engine can cost many jobs in turn.
TKalkMotor::TKalkMotor()
    : FMunka(EngineQuery("select * from munka where kod=:kod")),
      FTag(EngineQuery("select * from tag where munka=:kod order by tag.kod")),
      FTagKtg(EngineQuery("select * from tagktg where kod=:kod order by id")),
      FMunkaKtg(EngineQuery("select * from munkaktg where kod=:kod order by id"))
{
    FASdb = 0;
}

// Defaulted here and not in the header because the destructor of TTagKtgElore must be visible
// where its smart pointer is destroyed.
TKalkMotor::~TKalkMotor() = default;

void TKalkMotor::SetTechkontroller(TTechKontroller* Value)
{
    FTechKontroller = Value;
    // ZUPMod is a factor in quantity 16 of SumTagMennyisegek, so a missing controller or a zero
    // setting has to become the neutral 1 and not wipe out that sum.
    ZUPMod = (Value && Value->fZUPMod != 0) ? Value->fZUPMod : 1;
}

// ---- the run -----------------------------------------------------------------------

void TKalkMotor::Nullazzunk()
{
    // The bound is inclusive: Oldal is used from 0 to 1000, and MunkaIras walks the same range.
    for (int i = 0; i <= 1000; ++i)
        Oldal[i] = 0;
    for (double& m : Mennyisegek)
        m = 0;
    MunkaBeigPld = MunkaHozzalek = MunkaBeigTeljesIv = 0;
    KTablaHozzalek = KTablaBeigIv = 0;
    Mutacioar = 0;
    MElokeszit = MNyomas = MKoteszet = MAlvall = MAnyag = 0;
    Mpapir = 0;
    FixMuv = FixAnyag = Fixalv = 0;
    Osszm2 = KulonKtg = Suly = Suly2 = Vastagsag = FNyomasmod = 0;
    muvzup = anyagzup = muvform = anyagform = elozup = eloform = 0;
    HozzalekLista.clear();
}

void TKalkMotor::Figyelmeztetes(const QString& Text)
{
    Naploz(QStringLiteral("Figyelmeztetés: ") + Text);
    FEredmeny.Figyelmeztetesek << Text;
    // Raises the state only from kaRendben, so a warning cannot hide an error already recorded.
    if (FEredmeny.Allapot == TKalkEredmeny::kaRendben)
        FEredmeny.Allapot = TKalkEredmeny::kaFigyelmeztetes;
}

// Used while building error texts, so it must work at any moment: without an open, non-empty part
// table it gives a general word and does not read a field.
QString TKalkMotor::TagNev() const
{
    if (!Tag || !Tag->Active() || Tag->IsEmpty())
        return QStringLiteral("tag");
    return QStringLiteral("a(z) %1 kódú tag").arg(Tag->FieldByName(QStringLiteral("kod"))->AsInteger());
}

// The gate for computed numbers. A NaN or an infinity stops the whole run with the part and field
// named, and so never reaches the database.
void TKalkMotor::MezoIras(TDataSet* DataSet, const QString& FieldName, double Value)
{
    TField* f = DataSet->FieldByName(FieldName);
    if (!std::isfinite(Value)) {
        const QString kie = DataSet == Tag ? TagNev() : QStringLiteral("a munka");
        throw EKalkHiba(QStringLiteral("Érvénytelen számított érték (%1): %2, mező: %3")
                            .arg(std::isnan(Value) ? QStringLiteral("NaN") : QStringLiteral("végtelen"), kie,
                                 FieldName));
    }
    // An equal value leaves the row out of edit state, so Kiiras has nothing to post. A null field
    // is written even when the value is 0, which turns null into a real zero.
    if (!f->IsNull() && f->AsFloat() == Value)
        return;
    if (DataSet->State() != dsEdit && DataSet->State() != dsInsert)
        DataSet->Edit();
    f->SetAsFloat(Value);
}

void TKalkMotor::MezoIras(TDataSet* DataSet, const QString& FieldName, const QVariant& Value)
{
    const int type = Value.typeId();
    // Floating and 64-bit values are sent to the other overload to get its finite check; bool, int
    // and text are compared below in their own type.
    if (type == QMetaType::Double || type == QMetaType::Float || type == QMetaType::LongLong) {
        MezoIras(DataSet, FieldName, Value.toDouble());
        return;
    }
    TField* f = DataSet->FieldByName(FieldName);
    bool same = false;
    if (!f->IsNull()) {
        if (type == QMetaType::Bool)
            same = f->AsBoolean() == Value.toBool();
        else if (type == QMetaType::Int)
            same = f->AsInteger() == Value.toInt();
        else
            same = f->AsString() == Value.toString();
    } else {
        same = Value.isNull();
    }
    if (same)
        return;
    if (DataSet->State() != dsEdit && DataSet->State() != dsInsert)
        DataSet->Edit();
    f->SetAsVariant(Value);
}

// Accepts null and rows that are not being edited. Since MezoIras enters edit state only for a
// real change, recosting an unchanged row sends no update.
void TKalkMotor::Kiiras(TDataSet* DataSet)
{
    if (DataSet && (DataSet->State() == dsEdit || DataSet->State() == dsInsert))
        DataSet->Post();
}

// Throws if the part's gep code is unknown or GyekData is absent, so callers need no null check.
// The returned data set belongs to GyekData and must not be deleted.
TClientDataSet* TKalkMotor::TagGep()
{
    const int gep = Tag->FieldByName(QStringLiteral("gep"))->AsInteger();
    if (!GyekData || !GyekData->GepDataLetezik(gep))
        throw EKalkHiba(QStringLiteral("A(z) %1 kódú gép nem található (%2).").arg(gep).arg(TagNev()));
    return GyekData->localGep;
}

// A fixpld part ignores the job's run. Example: pld 500 and db 2 give 1000, but only 2 with fixpld
// set.
int TKalkMotor::Tagpld()
{
    const qint64 pld = MB(Tag, "fixpld") ? 1 : MI(Munka, "pld");
    return int(pld * MI(Tag, "db"));
}

// Returns true only after the commit. On failure uzenet holds the error text, on success the
// collected warnings, if there are any; FEredmeny carries the same in structured form.
bool TKalkMotor::Kalkulacio(int munkakod, QString& uzenet, double sulyszorzo)
{
    Q_UNUSED(sulyszorzo);
    // The run's step lines go to the log file in one write.
    const TervixNaplo::TNaploKoteg naploKoteg;
    Naploz(QStringLiteral("Kalkmotor kalkuláció kezdete."));
    FEredmeny = TKalkEredmeny();
    bool kesz = false;
    uzenet.clear();
    try {
        Naploz(QStringLiteral("Adatok nullázása."));
        Munka = FMunka.get();
        MunkaKtg = FMunkaKtg.get();
        Tag = FTag.get();
        TagKtg = FTagKtg.get();
        // Cost category of the job's partner, by which KtgSavFixOsszegek picks price bands. It is
        // looked up once per run and stays 0 in other programs, where that method returns at once.
        FKtgkateg = IsPartnerProgram() ? MunkaPartnerKtgKateg(munkakod) : 0;
        Nullazzunk();
        Naploz(QStringLiteral("Munka tábla nyitása. Kód: ") + QString::number(munkakod));
        // Held for the whole run. The only Commit comes after Futtatas, so an exception at the
        // last part also discards the posts of the first.
        TPgTransaction tr(GlobalPgConnection.data(), TPgTransactionMode::SavepointIfOpen);
        // A part's posts go to the server with the next part's cost rows.
        TPgPostBatch posts(GlobalPgConnection.data());
        if (!ReopenByParam(FMunka.get(), QStringLiteral("kod"), munkakod, true)) {
            uzenet = QStringLiteral("A kalkuláció nem található!");
            NaplozHiba(uzenet);
            FEredmeny.Hibak << uzenet;
            FEredmeny.Allapot = TKalkEredmeny::kaHiba;
            Naploz(QStringLiteral("Munka tábla zárása."));
            Munka->Close();
            return false;
        }
        Futtatas(munkakod);
        tr.Commit();
        kesz = true;
        Naploz(QStringLiteral(" - kész."));
    } catch (const EAbort&) {
        // An abort goes on to the caller as it is and is not turned into a costing error message.
        throw;
    } catch (const Exception& e) {
        NaplozHiba(QStringLiteral("Kalkulációs hiba: ") + e.Message());
        uzenet = uzenet.trimmed() + QStringLiteral("\r\r") +
                 QStringLiteral("A kalkuláció során hiba történt! A hibaüzenet: ") + e.Message();
        FEredmeny.Hibak << e.Message();
        FEredmeny.Allapot = TKalkEredmeny::kaHiba;
    }
    Naploz(QStringLiteral("Munka kalkuláció vége."));
    // The list is kept for a failed run as well, where it shows how far the surcharge steps got.
    const QString lista = HozzalekLista.join(QLatin1Char('\n'));
    QStringList& naplo = KalkMotor::HozzalekNaplo();
    naplo << lista;
    while (naplo.size() > KalkMotor::HozzalekNaploMeret)
        naplo.removeFirst();
    FUtolso_Hozzalek_Szoveges_Lista = lista;
    Naploz(QStringLiteral("Munka mentése/zárása."));
    if (!kesz) {
        // The transaction is rolled back: what the datasets hold was never stored.
        for (TDataSet* ds : {Munka, MunkaKtg, Tag, TagKtg})
            if (ds) {
                if (ds->State() == dsEdit || ds->State() == dsInsert)
                    ds->Cancel();
                ds->Close();
            }
    } else {
        // Futtatas has already closed MunkaKtg by this point. Tag and TagKtg are not closed here
        // after a successful run.
        Munka->Close();
    }
    // Only a finished run replaces the text with warnings; after a failure the error message must
    // stay.
    if (kesz && !FEredmeny.Figyelmeztetesek.isEmpty())
        uzenet = FEredmeny.Figyelmeztetesek.join(QLatin1Char('\n'));
    Naploz(QStringLiteral("Kalkmotor kalkuláció vége."));
    return kesz;
}

void TKalkMotor::TagValidalas()
{
    // Every part that a routine will cost is checked before anything is
    // written: its values are divisors and array indexes of the costing.
    bool vanKoltsegelt = false;
    // The call stands left of || on purpose: the other way round, the first costed part would
    // short-circuit it and the later parts would go unchecked.
    for (Tag->First(); !Tag->Eof(); Tag->Next())
        vanKoltsegelt = TagRekordValidalas() || vanKoltsegelt;
    // A job in which no part has a costing routine may pass without a usable MeretValto, as
    // nothing will divide by it.
    if (vanKoltsegelt)
        MeretValtoValidalas();
}

// Returns false, without any check, for a part whose techkod has no routine. Otherwise it returns
// true or throws at the first bad field.
bool TKalkMotor::TagRekordValidalas()
{
    const int techkod = int(MI(Tag, "techkod"));
    if (!TechUnit::TechKalkulacio(techkod))
        return false;
    struct Szabaly {
        const char* Mezo;
        bool Pozitiv;   // above 0, else 0 or more
    };
    static const Szabaly szabalyok[] = {{"oldal", true},   {"maxoldal", false}, {"vagas", true},
                                        {"tipus", false},  {"db", false},       {"niv", false},
                                        {"palya", false},  {"szin1", false},    {"szin2", false}};
    for (const Szabaly& sz : szabalyok) {
        TField* f = Tag->FindField(QLatin1String(sz.Mezo));
        // A column missing from the table is skipped, not treated as an error.
        if (!f)
            continue;
        // Null counts as 0, so an empty vagas is refused while an empty szin1 passes.
        const double v = f->IsNull() ? 0.0 : f->AsFloat();
        // Foam, carton and info parts count 0 pages as 1.
        const bool nullaOldal = (techkod == 26 || techkod == 27 || techkod == 50) && qstrcmp(sz.Mezo, "oldal") == 0;
        // Example: oldal 0 passes with techkod 26 but throws with 23, and vagas 0 throws for both.
        // A maxoldal of 0 passes here; SumTagMennyisegek rejects it if it is called for that part.
        if (!std::isfinite(v) || v < 0 || (sz.Pozitiv && !nullaOldal && v <= 0))
            throw EKalkHiba(QStringLiteral("Hibás adat: %1, mező: %2 = %3 (%4 kell)")
                                .arg(TagNev(), f->FieldName(), f->AsString(),
                                     sz.Pozitiv ? QStringLiteral("0-nál nagyobb szám")
                                                : QStringLiteral("nem negatív szám")));
    }
    return true;
}

// Sizes are divided by MeretValto throughout SumTagMennyisegek, so zero would turn the sums into
// infinities.
void TKalkMotor::MeretValtoValidalas() const
{
    if (Nyomda.MeretValto <= 0)
        throw EKalkHiba(QStringLiteral("Hibás beállítás: a nyomda MeretValto értéke %1 (0-nál nagyobb szám kell)")
                            .arg(Nyomda.MeretValto));
}

// Runs the steps in the order their data depends on: validation, quantities, surcharges, parts,
// job cost rows, extras, and then the job record.
void TKalkMotor::Futtatas(int munkakod)
{
    Naploz(QStringLiteral("Munka ktg. nyitása."));
    ReopenByParam(FMunkaKtg.get(), QStringLiteral("kod"), munkakod, true);
    Naploz(QStringLiteral("Tagok nyitása."));
    ReopenByParam(FTag.get(), QStringLiteral("kod"), munkakod, true);
    TagValidalas();
    // The job quantities that parts decide are settled before any part is
    // costed, so no part sees them change under it.
    Naploz(QStringLiteral("Tag mennyiségek."));
    for (Tag->First(); !Tag->Eof(); Tag->Next())
        if (const TechUnit::TTechKalkulacio* lepes = TechUnit::TechMennyiseg(int(MI(Tag, "techkod"))))
            (*lepes)(this);

    HozzalekLista << QStringLiteral("Termék műveletek hozzáléka");
    if (MunkaKtg->RecordCount() > 0) {
        Naploz(QStringLiteral("Hozzálék számolás."));
        GetKtgHozzalek(MunkaBeigPld, MunkaHozzalek, MunkaKtg, MF(Munka, "pld"), MunkaBeigTeljesIv, false);
    }
    // Added even if the job has no cost rows, and before the parts and SetMunkaKtgAr, which reads
    // MunkaBeigPld.
    MunkaBeigPld += FASdb;
    HozzalekLista << QStringLiteral("Összesen:");
    HozzalekLista << FloatToStr(MunkaHozzalek) + QStringLiteral("% Beig. teljes ív: ") + FloatToStr(MunkaBeigTeljesIv) +
                         QStringLiteral(" Beig. pld: ") + FloatToStr(MunkaBeigPld);
    HozzalekLista << QStringLiteral("-----------------");

    Naploz(QStringLiteral("Tagok feldolgozása."));
    if (IsNyomda488())
        TagLancKalkulacio();
    else {
        // Releases the read-ahead when the part loop ends, also when a part throws, so its
        // listener does not outlive the loop.
        const auto elengedes = qScopeGuard([this] { FTagKtgElore.reset(); });
        TagKtgElolvasas(munkakod);
        for (Tag->First(); !Tag->Eof(); Tag->Next())
            TagKalkulacio();
    }
    Naploz(QStringLiteral("Tagok feldolgozva."));

    Naploz(QStringLiteral("Munka ktg. ár számítása."));
    // Has to follow the part loop: it prices rows from Mennyisegek and Vastagsag, which are
    // complete only after the last part.
    SetMunkaKtgAr();
    Naploz(QStringLiteral("Munka ktg. zárása."));
    MunkaKtg->Close();

    if (GyekDataModule::TechnologiaKapcsolok[1]) {
        Naploz(QStringLiteral("Keménytábla számítás."));
        KalkMotor::SetKtablaProc(this);
    }
    if (GyekDataModule::TechnologiaKapcsolok[20]) {
        Naploz(QStringLiteral("Doboz számítás."));
        KalkMotor::MunkaDobozokProc(this, munkakod, MF(Munka, "pld"));
    }
    if (IsBrokerProgram())
        MunkaAnyagOsszeg();
    if (IsCsomagoloNyomda() && MI(Munka, "mun_techkod") == 70)
        AddKomponensKtg();

    // Comes after every step that adds to the totals. Anything added to them later would not be
    // saved.
    MunkaIras();

    // For 238 and 240 the job's sorszamozas flag decides; the Nyomda431Kod press numbers its parts
    // regardless of it.
    if ((IsNyomdaIn({238, 240}) && MB(Munka, "sorszamozas")) || IsNyomda(Nyomda431Kod()))
        TagSorszamozas();
}

// Fetches the cost rows of all parts with one query in place of one per part. With fewer than two
// parts there is nothing to gain, so FTagKtgElore stays empty and TagKalkulacio reads the rows
// itself.
void TKalkMotor::TagKtgElolvasas(int munkakod)
{
    TPgConnection* conn = GlobalPgConnection.data();
    if (!conn || Tag->RecordCount() < 2)
        return;
    auto e = std::make_unique<TTagKtgElore>();
    e->Conn = conn;
    e->Sajatok = {FMunka.get(), FTag.get(), FTagKtg.get(), FMunkaKtg.get()};
    // The order by kod, id matches both the order in which the part loop walks Tag and the row
    // order of the single-part query, so a part sees its rows in the same sequence either way.
    e->Sorok = std::make_unique<TPgReadAhead>(
        conn, QStringLiteral("select * from tagktg where kod in (select kod from tag where munka=$1) order by kod, id"),
        QVariantList{munkakod}, QStringLiteral("kod"));
    e->Irasok = conn->WritesSent() - e->SajatPostok();
    // A cost row posted under another part would change rows read ahead.
    TTagKtgElore* p = e.get();
    // Set just before the listener is added, as the destructor takes a non-null TagKtg to mean
    // that there is a listener to remove.
    e->TagKtg = FTagKtg.get();
    e->Figyelo = FTagKtg->AfterPost.AddListener([p](TDataSet* ds) {
        if (ds->FieldByName(QStringLiteral("kod"))->AsInteger() != p->Kod)
            p->Ervenyes = false;
    });
    // Moving the smart pointer leaves the object where it is, so the pointer captured by the
    // listener stays valid.
    FTagKtgElore = std::move(e);
}

// False means that the caller must open the rows with its own query. Once the read-ahead is found
// stale it is dropped, so every later part gets false too.
bool TKalkMotor::TagKtgElorebol(int tagkod)
{
    if (!FTagKtgElore)
        return false;
    if (!FTagKtgElore->Valtozatlan()) {
        FTagKtgElore.reset();
        return false;
    }
    FTagKtg->Close();
    // The previous part's posts go now, as they went with its next read.
    FTagKtgElore->Conn->FlushPosts();
    // Set before the rows can be edited, because the listener compares each posted row's kod with
    // it.
    FTagKtgElore->Kod = tagkod;
    // The rows do not come from this query, but its parameter is kept in step with the part whose
    // rows it holds.
    FTagKtg->ParamByName(QStringLiteral("kod"))->SetAsInteger(tagkod);
    FTagKtgElore->Sorok->Open(FTagKtg.get(), tagkod);
    return true;
}

// Costs one part and finds its own share as the growth of the job totals. Example: MNyomas is 1200
// before and 1750 after, so the part's nyomas becomes 550. A part without a routine gets 0 in all
// five fields.
void TKalkMotor::TagKalkulacio()
{
    const double e0 = MElokeszit, n0 = MNyomas, k0 = MKoteszet, a0 = MAlvall, y0 = MAnyag;
    const int techkod = int(MI(Tag, "techkod"));
    Naploz(QStringLiteral("Tag feldolgozása."));
    Naploz(QStringLiteral("Tech. kód: ") + QString::number(techkod));
    // Cleared for each part so that SumTagMennyisegek falls back to this part's paper weight and
    // not to a value left by the one before.
    Ftarsitotttomeg = 0;
    const int tagkod = Tag->FieldByName(QStringLiteral("kod"))->AsInteger();
    if (!TagKtgElorebol(tagkod))
        ReopenByParam(FTagKtg.get(), QStringLiteral("kod"), tagkod, true);
    if (const TechUnit::TTechKalkulacio* rutin = TechUnit::TechKalkulacio(techkod))
        (*rutin)(this);
    Naploz(QStringLiteral(" - kész."));
    MezoIras(Tag, QStringLiteral("elokeszit"), MElokeszit - e0);
    MezoIras(Tag, QStringLiteral("nyomas"), MNyomas - n0);
    MezoIras(Tag, QStringLiteral("koteszet"), MKoteszet - k0);
    MezoIras(Tag, QStringLiteral("alvall"), MAlvall - a0);
    MezoIras(Tag, QStringLiteral("anyag"), MAnyag - y0);
    Kiiras(Tag);
}

void TKalkMotor::MunkaIras()
{
    Naploz(QStringLiteral("Munka rekord módosítása."));
    Naploz(QStringLiteral("Oldal feltöltése."));
    QString oldal;
    // Joins the positive entries with plus signs in index order: 16, 0 and 8 become "16+8". For
    // the 5088 group the text stays empty.
    if (!IsNyomda5088Csoport())
        for (int i = 0; i <= 1000; ++i)
            if (Oldal[i] > 0) {
                if (!oldal.isEmpty())
                    oldal += QLatin1Char('+');
                oldal += QString::number(Oldal[i]);
            }
    MezoIras(Munka, QStringLiteral("oldal"), QVariant(oldal));
    // This press keeps its sums split in two halves, each with a factor on the job record.
    // Example: zupmuv 1.5 with elozup 200 and formmuv 2 with eloform 100 store an elokeszit of 300
    // + 200 = 500.
    if (IsNyomda(325)) {
        Naploz(QStringLiteral("ZUP mezők feltöltése."));
        MezoIras(Munka, QStringLiteral("zupmuvft"), muvzup + elozup);
        MezoIras(Munka, QStringLiteral("formmuvft"), muvform + eloform);
        MezoIras(Munka, QStringLiteral("zupanyagft"), anyagzup);
        MezoIras(Munka, QStringLiteral("fomanyagft"), anyagform);
        MezoIras(Munka, QStringLiteral("elokeszit"), MF(Munka, "zupmuv") * elozup + MF(Munka, "formmuv") * eloform);
        MezoIras(Munka, QStringLiteral("nyomas"), MNyomas + FNyomasmod);
        MezoIras(Munka, QStringLiteral("nyomasmod"), FNyomasmod);
        MezoIras(Munka, QStringLiteral("koteszet"), MF(Munka, "zupmuv") * muvzup + MF(Munka, "formmuv") * muvform);
        MezoIras(Munka, QStringLiteral("alvall"), MAlvall);
        MezoIras(Munka, QStringLiteral("anyag"),
                 MF(Munka, "zupanyag") * anyagzup + MF(Munka, "fomanyag") * anyagform);
    } else {
        Naploz(QStringLiteral("Alap mezők feltöltése."));
        MezoIras(Munka, QStringLiteral("elokeszit"), MElokeszit);
        MezoIras(Munka, QStringLiteral("nyomas"), MNyomas);
        MezoIras(Munka, QStringLiteral("koteszet"), MKoteszet);
        MezoIras(Munka, QStringLiteral("alvall"), MAlvall);
        MezoIras(Munka, QStringLiteral("anyag"), MAnyag);
    }
    Naploz(QStringLiteral("Külön és fix költségek."));
    MezoIras(Munka, QStringLiteral("kulonktg"), KulonKtg);
    // MElokeszit counts as fixed in full, which is why AddKomponensKtg subtracts it from the
    // component's fixmuv.
    MezoIras(Munka, QStringLiteral("fixmuv"), FixMuv + MElokeszit);
    MezoIras(Munka, QStringLiteral("fixanyag"), FixAnyag);
    MezoIras(Munka, QStringLiteral("fixalv"), Fixalv);
    const bool van431 = IsNyomda(Nyomda431Kod());
    if (van431)
        MezoIras(Munka, QStringLiteral("fixkot"), Fixkot);
    Naploz(QStringLiteral("Súlyok."));
    double suly = KerekitTizFelettEgeszre(Suly);
    // Press 373 does not store a zero weight; 0.1 takes its place.
    if (IsNyomda(373) && suly == 0)
        suly = 0.1;
    MezoIras(Munka, QStringLiteral("suly"), suly);
    MezoIras(Munka, QStringLiteral("mun_suly2"), KerekitTizFelettEgeszre(Suly2));
    Naploz(QStringLiteral("Befejező mezők beállítása."));
    MezoIras(Munka, QStringLiteral("ok"), QVariant(true));
    // Stored to two decimals: 1.237 becomes 1.24.
    MezoIras(Munka, QStringLiteral("vastagsag"), std::nearbyint(Vastagsag * 100) / 100);
    if (GyekDataModule::TechnologiaKapcsolok[3])
        MezoIras(Munka, QStringLiteral("termekar"), MF(Munka, "pld") * KalkMotor::TermekEgysegAr(Munka));
    if (Munka->FindField(QStringLiteral("osszm2")))
        MezoIras(Munka, QStringLiteral("osszm2"), Osszm2);
    Naploz(QStringLiteral("Munka mentése."));
    if (van431)
        MezoIras(Munka, QStringLiteral("mutacioktg"), Mutacioar);
    // All fields set above go out in one post, so the ok flag is stored together with the sums it
    // stands for.
    Kiiras(Munka);
}

void TKalkMotor::AddWebShowKtg(double aKtg, bool aAlv)
{
    if (aAlv)
        WebShopAlv += aKtg;
    else
        WebShopMuv += aKtg;
}

// Numbers the parts from 1 in Tag order, that is by kod. It has its own press list, so a call for
// another press changes nothing.
void TKalkMotor::TagSorszamozas()
{
    if (!IsNyomdaIn({238, 240, 431, 5060}))
        return;
    int n = 0;
    for (Tag->First(); !Tag->Eof(); Tag->Next()) {
        MezoIras(Tag, QStringLiteral("sorszam"), QVariant(++n));
        Kiiras(Tag);
    }
}

// Replaces the plain part loop for press 488. The costing itself is done by the installed hook, so
// without one the run stops before any part is touched. Each part's cost rows are read by their
// own query, as the tree order does not suit the read-ahead.
void TKalkMotor::TagLancKalkulacio()
{
    // Parts hang in trees by tag_parent (-1 for a root). Every part of every
    // tree is costed, lower parts before the part above them, siblings in
    // part order; tag_masterkod is the root and tag_sorrend the position in
    // the tree's walk.
    if (!InterfacesHooks.VQNXTagKalkulacioProc)
        throw EKalkHiba(QStringLiteral("A láncolt tagok kalkulációja nem érhető el ezen a telepítésen."));
    // The codes and parents are copied out first because the walk below moves the Tag cursor with
    // Locate, which would upset a loop running on Tag itself.
    std::vector<int> kodok;
    std::map<int, int> szulo;
    std::map<int, std::vector<int>> gyerekek;
    for (Tag->First(); !Tag->Eof(); Tag->Next()) {
        const int kod = Tag->FieldByName(QStringLiteral("kod"))->AsInteger();
        kodok.push_back(kod);
        szulo[kod] = Tag->FieldByName(QStringLiteral("tag_parent"))->AsInteger();
    }
    for (int kod : kodok)
        if (szulo[kod] != -1)
            gyerekek[szulo[kod]].push_back(kod);
    // Collects the parts reached from some root, so that the loop at the end can find those that
    // were not.
    QSet<int> feldolgozott;
    for (int gyoker : kodok) {
        if (szulo[gyoker] != -1)
            continue;
        int sorrend = 0;
        // Example: 10 is a root, 11 and 12 hang from 10, and 13 from 11. The order is 13, 11, 12,
        // 10, with tag_sorrend 0, 1, 2, 3 and tag_masterkod 10 for all four.
        std::function<void(int)> bejar = [&](int kod) {
            feldolgozott.insert(kod);
            for (int gy : gyerekek[kod])
                if (!feldolgozott.contains(gy))
                    bejar(gy);
            // Must come after the recursion: the children have moved the cursor, and the writes
            // below go to whichever part is current.
            Tag->Locate(QStringLiteral("kod"), kod);
            ReopenByParam(FTagKtg.get(), QStringLiteral("kod"), kod, true);
            InterfacesHooks.VQNXTagKalkulacioProc(this, Tag, Munka, TagKtg);
            MezoIras(Tag, QStringLiteral("tag_masterkod"), QVariant(gyoker));
            MezoIras(Tag, QStringLiteral("tag_sorrend"), QVariant(sorrend));
            Kiiras(Tag);
            ++sorrend;
        };
        bejar(gyoker);
    }
    // A part is left over if its parent does not exist or if parts are each other's parents. The
    // exception discards the trees already costed as well.
    for (int kod : kodok)
        if (!feldolgozott.contains(kod)) {
            // Moves to the faulty part first, because TagNev names the current record.
            Tag->Locate(QStringLiteral("kod"), kod);
            throw EKalkHiba(QStringLiteral("Hibás adat: %1, mező: tag_parent = %2 (a tag nem érhető el a láncból)")
                                .arg(TagNev())
                                .arg(szulo[kod]));
        }
}

// Adds the job's material rows to MAnyag and Mpapir. For munkaany_artipus 1 the price is per
// weight: 700 x 1000 at 80 gives 0.7 * 1 * 0.08 = 0.056, and with munkaany_iv 1000, price 300 and
// rate 1 the row adds 16800. Other rows use 1 in place of the weight.
void TKalkMotor::MunkaAnyagOsszeg()
{
    if (!FMunkaAnyag)
        FMunkaAnyag.reset(CreateTervixQuery(
            nullptr, QStringLiteral("select sum(case when munkaany_artipus= 1 then "
                                    "(munkaany_x/1000.0)*(munkaany_y/1000.0)*(munkaany_suly/1000.0)  else 1 end * "
                                    "munkaany_iv*munkaany_ar*munkaany_arfolyam) as total from munkaanyag  where "
                                    "munkaany_munkakod=:kod")));
    if (ReopenByParam(FMunkaAnyag.get(), QStringLiteral("kod"), Munka->FieldByName(QStringLiteral("kod"))->AsInteger(),
                      true)) {
        const double total = FMunkaAnyag->FieldByName(QStringLiteral("total"))->AsFloat();
        MAnyag += total;
        Mpapir += total;
    }
    FMunkaAnyag->Close();
}

// Adds the stored results of the active component jobs to this job's totals, each with its own
// margins. The components are not recosted, so they count with the figures of their last saved
// run.
void TKalkMotor::AddKomponensKtg()
{
    if (!FKomponensek)
        FKomponensek.reset(CreateTervixQuery(
            nullptr, QStringLiteral("select munka.*, munkakomp.* from munka inner join munkakomp on "
                                    "munka.kod=munkakomp.mkomp_almunkakod where mkomp_munkakod=:kod and "
                                    "mkomp_x_aktiv=true order by mkomp_kod")));
    TTervixQuery* q = FKomponensek.get();
    ReopenByParam(q, QStringLiteral("kod"), Munka->FieldByName(QStringLiteral("kod"))->AsInteger(), true);
    for (q->First(); !q->Eof(); q->Next()) {
        const double fed = MF(q, "fedezet"), alv = MF(q, "fedalv"), afed = MF(q, "afedezet"), egyeb = MF(q, "egyeb");
        // The percentages are added together, not compounded: fedezet 20 and egyeb 5 turn 1000
        // into 1250.
        MElokeszit += FelK((fed + 100 + egyeb) * MF(q, "elokeszit") / 100);
        MNyomas += FelK((fed + 100 + egyeb) * MF(q, "nyomas") / 100);
        MKoteszet += FelK((fed + 100 + egyeb) * MF(q, "koteszet") / 100);
        MAlvall += FelK((alv + 100 + egyeb) * MF(q, "alvall") / 100);
        // Here the two percentages are compounded: afedezet 10 and egyeb 5 turn 1000 into 1100 and
        // then 1155, where adding them would give 1150.
        MAnyag += FelK(FelK((afed + 100) * MF(q, "anyag") / 100) * (egyeb + 100) / 100);
        Suly += MF(q, "suly");
        KulonKtg += MF(q, "kulonktg");
        // The component's elokeszit has just gone into MElokeszit, which MunkaIras adds to fixmuv;
        // without the subtraction it would be in there twice.
        FixMuv += FelK(MF(q, "fixmuv") - (fed + 100 + egyeb) * MF(q, "elokeszit") / 100);
        FixAnyag += FelK((afed + 100 + egyeb) * MF(q, "fixanyag") / 100);
        Fixalv += FelK((alv + 100 + egyeb) * MF(q, "fixalv") / 100);
    }
    q->Close();
}

// Unit price of the job's product: the sum of its list price rows plus a price from the product's
// quantity bands. MunkaIras multiplies it by pld.
double KalkMotor::TermekEgysegAr(TDataSet* aMunka)
{
    const int kod = aMunka->FieldByName(QStringLiteral("kod"))->AsInteger();
    QVariant alap;
    TervixQuery::GetSQLValue(QStringLiteral("select coalesce(sum(ar), 0) as ar from munkalistaar where kod=:k"),
                             {QStringLiteral("k")}, {kod}, QStringLiteral("ar"), alap);
    QVariant mod;
    TervixQuery::LookupFieldValue(QStringLiteral("termekek"), QStringLiteral("kod"),
                                  aMunka->FieldByName(QStringLiteral("termek"))->AsInteger(),
                                  QStringLiteral("arkepzes"), mod);
    // With :Savos true the condition keeps the bands starting at or below the quantity, with false
    // those above it, so one query serves both sides.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select ar as ertek, pld as sav from termekar where kod = :kod and (pld <= :sav) = "
                                ":Savos order by pld")));
    const int termek = aMunka->FieldByName(QStringLiteral("termek"))->AsInteger();
    const double pld = aMunka->FieldByName(QStringLiteral("pld"))->AsFloat();
    // The product's arkepzes chooses the method; anything but the proportional setting takes the
    // plain band price.
    const double sav = mod.toString() == QStringLiteral("Sávon belül arányos")
                           ? SavosAranyosErtek(q.get(), termek, QStringLiteral("ertek"), pld)
                           : SavosErtek(q.get(), termek, QStringLiteral("ertek"), true, pld);
    return alap.toDouble() + sav;
}

// ---- quantity sums and job cost rows ----------------------------------------------------------

void TKalkMotor::SumTagMennyisegek()
{
    // Adds the current part's share to Mennyisegek. The index is the tipus by which a job cost row
    // picks its quantity in SetMunkaKtgAr, so the entries must not be renumbered. As everything is
    // added, a second call for the same part would double its share.
    const double K = KoteszetiIv();
    const double oldal = MF(Tag, "oldal"), maxoldal = MF(Tag, "maxoldal"), vagas = MF(Tag, "vagas");
    const double mv = Nyomda.MeretValto;
    const int techkod = int(MI(Tag, "techkod"));
    const double C = double(MB(Tag, "fixpld") ? 1 : MI(Munka, "pld")) * double(MI(Tag, "db"));
    const double meretx = MF(Tag, "meretx"), merety = MF(Tag, "merety");
    const double vagottx = MF(Tag, "vagottx"), vagotty = MF(Tag, "vagotty");
    const double papirsuly = MF(Tag, "papirsuly");
    // Reports a zero divisor with the part and field named, where a plain division would only fail
    // later in MezoIras without showing the cause.
    auto osztas = [&](double osztando, double oszto, const char* mezo) {
        if (oszto == 0)
            throw EKalkHiba(QStringLiteral("Hibás adat: %1, mező: %2 = 0 (0-nál nagyobb szám kell)")
                                .arg(TagNev(), QLatin1String(mezo)));
        return osztando / oszto;
    };
    const double arany = osztas(oldal, maxoldal, "maxoldal");   // Oldal / MaxOldal
    double* m = Mennyisegek;
    m[1] += K;
    m[4] += MF(Tag, "lemez");
    m[5] += FelK(osztas(maxoldal, oldal, "oldal")) * K;
    m[6] += osztas(K, vagas, "vagas");
    m[7] += oldal;
    if (arany > 0)
        m[8] += FelK(K / arany * oldal / 2);
    // vagas can be divided by directly here, since osztas has refused 0 two sums above. Example:
    // papirsuly 80, sheet 700 x 1000, K 2000 and vagas 2 add 56.
    m[9] += papirsuly / 1000 * MF(Tag, "papirx") / 1000 * MF(Tag, "papiry") / 1000 * K / vagas;
    m[10] += FelK(oldal / 4) * K / arany;
    m[11] += FelK(oldal / 8) * K / arany;
    m[12] += FelK(oldal / 16) * K / arany;
    m[13] += FelK(oldal / 12) * K / arany;
    const double kotiv = MF(Tag, "kotiv");
    // A kotiv of 0 counts as 1. Example: maxoldal 32, oldal 16, kotiv 3 and K 1000 add 2 * 3 *
    // 1000 = 6000.
    m[14] += FelK(FelK(maxoldal / oldal) * (kotiv == 0 ? 1 : kotiv) * K);
    m[15] += IvSzam(Tag);
    // The count is formed in whole numbers before the divisions.
    const qint64 mx = qint64(std::nearbyint(meretx));
    // Techkods 23 and 24 take their count from niv and db, without ZUPMod: K 1000, niv 4, oldal 2
    // and db 1 give 500. With niv 0 they add nothing, which also avoids the division by zero.
    if (techkod != 23 && techkod != 24) {
        if (arany > 0)
            m[16] += double(FelfeleKerekit(K / arany * oldal * ZUPMod / 2) * mx) / mv * merety / mv;
    } else {
        const double niv = MF(Tag, "niv");
        if (niv > 0)
            m[16] += double(FelfeleKerekit(K / niv * oldal * double(MI(Tag, "db"))) * mx) / mv * merety / mv;
    }
    m[17] += C * oldal * (meretx / mv + merety / mv);
    m[18] += papirsuly / 1000 * meretx / mv * merety / mv * oldal / 2 * C;
    m[19] += vagottx / mv * K * vagotty / mv;
    m[20] += vagottx / mv * K * vagotty / mv * papirsuly / 1000;
    // For these three kinds the amount comes from tag_kepszam and does not grow with K; for the
    // others it does.
    if (techkod == 23 || techkod == 26 || techkod == 27) {
        const double kepszam = MF(Tag, "tag_kepszam");
        if (kepszam > 0)
            m[31] += FelK(maxoldal / kepszam);
    } else {
        m[31] += FelK(maxoldal / oldal) * K;
    }
    m[32] += FelK(C) * (meretx / mv + merety / mv) + (vagottx / mv + vagotty / mv) * K;
    // Used only if nothing has set the value for this part yet. A tag_tomlo above 1 doubles the
    // paper weight, so 80 becomes 160.
    if (Ftarsitotttomeg == 0)
        Ftarsitotttomeg = papirsuly * (MI(Tag, "tag_tomlo") > 1 ? 2 : 1);
    m[33] += vagottx / mv * K * vagotty / mv * Ftarsitotttomeg / 1000;
    const double tekm = MF(Tag, "tekmennyiseg");
    if (tekm > 0)
        m[36] += FelK(MF(Tag, "rendelt") / tekm);
    const double palya = MF(Tag, "palya");
    if (palya >= 1 && GyekData)
        m[37] += FelK(GyekData->GetTekercsSzam(Tag, int(MI(Munka, "pld"))) / palya);
}

void TKalkMotor::SetMunkaKtgAr()
{
    const double pld = MF(Munka, "pld");
    // Quantity including surcharges, used when FKoteszetAlap is set. Example: pld 1000,
    // MunkaHozzalek 5 and MunkaBeigPld 50 give 1050 + 50 = 1100; otherwise it is the plain 1000.
    const double P = FKoteszetAlap != 0 ? FelK(FelK(pld * (MunkaHozzalek + 100) / 100) + MunkaBeigPld) : pld;
    TDataSet* k = MunkaKtg;
    for (k->First(); !k->Eof(); k->Next()) {
        const double db = MF(k, "db");
        const qint64 tipus = MI(k, "tipus");
        double q = 0;
        // A row marked fix keeps the quantity stored on it, whatever its type.
        if (MB(k, "fix")) {
            q = MF(k, "mennyiseg");
        } else {
            switch (tipus) {
            case 2: q = db * P; break;
            case 3: q = db; break;
            // Rounded before the division by 100, so the quantity keeps two decimals.
            case 21: q = FelK(MF(Munka, "merety") * db * P * Vastagsag) / 100; break;
            case 23: q = FelK(MF(Munka, "meretx") * db * P * Vastagsag) / 100; break;
            case 24: q = FelK(db * P * Vastagsag); break;
            default:
                // Guards the array index. An unknown type gives a warning, and the row is still
                // priced, with quantity 0, so the run can finish.
                if (tipus >= 0 && tipus < MennyisegekSzama)
                    q = Mennyisegek[tipus] * db;
                else
                    Figyelmeztetes(QStringLiteral("A(z) %1 azonosítójú munka költségsor mennyiségtípusa ismeretlen: %2")
                                       .arg(k->FieldByName(QStringLiteral("id"))->AsInteger())
                                       .arg(tipus));
            }
        }
        KtgSorArazas(k, q, false);
    }
}

// Prices one cost row, stores it and books it into the job totals; aTagSor tells a part's row from
// a job's. Example: q 2500 with perdb 1000 gives 2.5 units, and at ar 400 a total of 1000, raised
// to 1500 if that is the minimumar.
void TKalkMotor::KtgSorArazas(TDataSet* k, double q, bool aTagSor)
{
    // A perdb of 0 counts as 1 and is written back to the row as 1 below.
    const double per = MF(k, "perdb") == 0 ? 1 : MF(k, "perdb");
    const qint64 tipus = MI(k, "tipus");
    const bool partner = IsPartnerProgram();
    double u = q / per;
    if (MB(k, "kerekites"))
        u = FelK(u);
    double a = MF(k, "ar");
    const int ktg = int(MI(k, "ktg"));
    const bool vanKtg = GyekData && GyekData->KtgDataLetezik(ktg);
    TClientDataSet* kt = vanKtg ? GyekData->localKtg : nullptr;
    if (vanKtg) {
        const qint64 ktipus = MI(kt, "tipus");
        if (ktipus == 2 && !MB(k, "tktg_fixsavos")) {
            // The band is chosen by the raw quantity q, not by the units left after dividing by
            // perdb.
            a = KtgSavosAr(q);
            // Has to run before tktg_muvelet, tktg_anyag and tktg_alvall are read below, as it
            // fills them on this row.
            if (partner)
                KtgSavFixOsszegek(k, q);
        } else if (ktipus == 3) {
            a = KtgMeretAr(Munka->FieldByName(QStringLiteral("meretkateg"))->AsString());
        }
    }
    double t = a * u;
    // The minimum is applied before the exchange rate, so it is converted along with the price.
    if (vanKtg)
        t = std::max(t, MF(kt, "minimumar"));
    if (IsBrokerProgram() || IsCsomagoloNyomda())
        t *= MF(k, "tktg_arfolyam");
    // A separately priced row of type 3 with quantity 1 keeps its exact price; the other totals
    // pass through BiztonsagosTrunc.
    if (!(MB(k, "kulonar") && tipus == 3 && q == 1))
        t = double(BiztonsagosTrunc(t));
    MezoIras(k, QStringLiteral("ar"), a);
    MezoIras(k, QStringLiteral("mennyiseg"), q);
    MezoIras(k, QStringLiteral("total"), t);
    MezoIras(k, QStringLiteral("perdb"), per);
    Kiiras(k);

    if (MF(k, "tktg_suly") > 0 && (u > 0 || !aTagSor))
        Suly += MF(k, "tktg_suly") * u / 1000;
    // Read back from the field, so the job totals are built from what the row itself holds.
    const double total = MF(k, "total");
    const double tm = MF(k, "tktg_muvelet"), ta = MF(k, "tktg_anyag"), tv = MF(k, "tktg_alvall");
    const qint64 muvelet = MI(k, "muvelet");
    const bool fixkulon = partner && MB(k, "tktg_fixkulonar");
    if (MB(k, "kulonar")) {
        KulonKtg += total + tm + ta + tv;
        // A part's separately priced row adds to nothing else; a job's still
        // adds its fixed amounts below.
        if (aTagSor)
            return;
    } else if (IsNyomda(325)) {
        // Only MNyomas gets its factor here. The split sums stay unweighted until MunkaIras
        // multiplies them, so they must not be weighted in this place.
        const bool z = MB(k, "zup");
        switch (muvelet) {
        case 2: MNyomas += MF(Munka, "zupmuv") * total; break;
        case 3: (z ? muvzup : muvform) += total; break;
        case 7: (z ? anyagzup : anyagform) += total; break;
        case 8: MAlvall += total; break;
        default: (z ? elozup : eloform) += total;
        }
    } else if (fixkulon) {
        KulonKtg += tm;
    } else {
        // Any muvelet other than 2, 3, 7 and 8 is booked as MElokeszit.
        switch (muvelet) {
        case 2: MNyomas += total + tm; break;
        case 3: MKoteszet += total + tm; break;
        case 7: MAnyag += total + tm; break;
        case 8: MAlvall += total + tm; break;
        default: MElokeszit += total + tm;
        }
    }
    if (fixkulon) {
        KulonKtg += ta + tv;
    } else {
        MAnyag += ta;
        MAlvall += tv;
    }
    // Quantities of these types are formed without the job's pld, so the row's total is also
    // booked as a fixed cost.
    if (tipus == 3 || tipus == 4 || tipus == 7) {
        switch (muvelet) {
        case 3:
            FixMuv += total;
            Fixkot += total;
            break;
        case 7: FixAnyag += total; break;
        case 8: Fixalv += total; break;
        default: FixMuv += total;
        }
    }
    // The row's three fixed amounts do not depend on quantity, so they join the fixed sums
    // whatever the type.
    FixMuv += tm;
    FixAnyag += ta;
    Fixalv += tv;
}

// Copies the fixed amounts of the matching price band onto the cost row; the result is in its
// three tktg_ fields, not in the return value.
bool TKalkMotor::KtgSavFixOsszegek(TDataSet* aKtg, double aMennyiseg)
{
    if (!IsPartnerProgram() || !GyekData)
        return false;
    TClientDataSet* sav = GyekData->localKtgAr;
    const int ktg = int(MI(aKtg, "ktg"));
    const int kateg = FKtgkateg;
    sav->SetFiltered(false);
    // Accepts the bands of this cost and partner category that start at or below the quantity.
    // Example: with bands from 0, 500 and 1000 and a quantity of 700, the first two remain, and
    // Last takes the 500 one if they are sorted by dbtol.
    sav->OnFilterRecord = [ktg, kateg, aMennyiseg](TDataSet* ds, bool& accept) {
        accept = MI(ds, "kod") == ktg && MF(ds, "dbtol") <= aMennyiseg && MI(ds, "ktgar_kateg") == kateg;
    };
    sav->SetFiltered(true);
    sav->Last();
    const bool van = !sav->IsEmpty();
    // Taken before the filter is lifted, while the cursor still stands on the band. Without a
    // match all three are 0, which clears amounts left on the row by an earlier run.
    const double muv = van ? MF(sav, "ktgar_muvelet") : 0, anyag = van ? MF(sav, "ktgar_anyag") : 0,
                 alv = van ? MF(sav, "ktgar_alvall") : 0;
    // localKtgAr is shared through GyekData, so the filter and its handler are removed for whoever
    // reads it next.
    sav->SetFiltered(false);
    sav->OnFilterRecord = nullptr;
    MezoIras(aKtg, QStringLiteral("tktg_muvelet"), muv);
    MezoIras(aKtg, QStringLiteral("tktg_anyag"), anyag);
    MezoIras(aKtg, QStringLiteral("tktg_alvall"), alv);
    return false;
}
