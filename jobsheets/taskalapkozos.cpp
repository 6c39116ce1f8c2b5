/*
 * Builds the title, list, note, summary and footer bands of a job-bag sheet and turns column
 * values into the texts they print. The band functions run once, while the report is put together;
 * the lambdas they attach read the current row later, at print time, so the data sets and the log
 * in TLap must outlive the report. Control also passes between bands through TLap::Folyt: Lablec
 * creates that label, Fejlec switches it on and Osszegzes switches it off. Both take a copy of
 * TLap into their handlers, so Lablec has to run before them.
 */
#include "jobsheets/taskalapkozos.h"

#include "base/kxsystools.h"
#include "costing/editor/meret.h"
#include "costing/engine/kalkmotor.h"
#include "framework/dmkonstansok.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixnevdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "jobsheets/taskalapelemek.h"
#include "jobsheets/tervixtaskabaseform.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/report/qrelemek.h"
#include "platform/report/quickrep.h"
#include "ui/kxquickreptools.h"

#include <QTextDocument>
#include <QVariant>

#include <algorithm>
#include <cmath>

using TervixCommonTools::CrossTrans;

namespace TaskaLapKozos {

namespace {

QString KzTx(const char* s) { return QString::fromUtf8(s); }

// The readers S, I, F, B, Ures and Datum all go through here. A null, closed or empty data set
// yields null just as a missing column does, which is why they fall back to a default and a sheet
// can ask for columns that a query does not select.
const TField* KzMezo(const TDataSet* d, const char* n)
{
    return d && d->Active() && !d->IsEmpty() ? d->FindField(KzTx(n)) : nullptr;
}

}  // namespace

bool TekercsLapDeciMeter() { return TNyomdaProfil::Aktualis().KodIn({6022}); }
bool BoritekLapHACCP() { return TNyomdaProfil::Aktualis().KodIn({998, 102}); }
bool FlexoTarsitas() { return TNyomdaProfil::Aktualis().Technologia(37); }
bool FlexibilisCsomagolas() { return TNyomdaProfil::Aktualis().Technologia(38); }

QString S(const TDataSet* d, const char* n)
{
    const TField* f = KzMezo(d, n);
    return f ? f->AsString() : QString();
}

// Reads through a double and rounds half away from zero, so a decimal column holding 2.5 gives 3
// and -2.5 gives -3. Null gives 0, which callers can't tell from a stored 0.
int I(const TDataSet* d, const char* n)
{
    const TField* f = KzMezo(d, n);
    return f && !f->IsNull() ? int(std::lround(f->AsFloat())) : 0;
}

double F(const TDataSet* d, const char* n)
{
    const TField* f = KzMezo(d, n);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

bool B(const TDataSet* d, const char* n)
{
    // Flags are stored as booleans, numbers or texts ("", "0", "nem": off).
    const TField* f = KzMezo(d, n);
    if (!f || f->IsNull())
        return false;
    switch (f->DataType()) {
    case ftBoolean: return f->AsBoolean();
    case ftSmallint: case ftInteger: case ftWord: case ftLargeint: case ftFloat: case ftCurrency: case ftBCD:
    case ftFMTBcd: case ftAutoInc: case ftShortint: case ftByte: case ftLongWord: case ftExtended:
        return f->AsFloat() != 0;
    // Text outside the list of off words counts as on, so "i", "igen" and "x" are all true.
    // Trimming and lower case make " NEM " off as well.
    default: {
        const QString t = f->AsString().trimmed().toLower();
        return !(t.isEmpty() || t == KzTx("0") || t == KzTx("false") || t == KzTx("f") || t == KzTx("n") ||
                 t == KzTx("nem"));
    }
    }
}

// True also when the data set is closed or empty. An empty string that is not null counts as
// present, so this can be false while S returns an empty text.
bool Ures(const TDataSet* d, const char* n)
{
    const TField* f = KzMezo(d, n);
    return !f || f->IsNull();
}

QString Ezres(double x) { return TervixUtils::EzresTagoltEgesz(x); }

QString Tized2(double x) { return TervixUtils::SzamFormazas(2, x); }

QString Datum(const TDataSet* d, const char* n, const QString& Formatum)
{
    const TField* f = KzMezo(d, n);
    return f && !f->IsNull() ? FormatDateTime(Formatum, f->AsDateTime()) : QString();
}

TQRSubDetail* Szakasz(TQuickRep* r, const QString& Nev, TQRSubDetail* Master, double Magassag)
{
    TQRSubDetail* s = r->CreateSubDetail(Nev);
    s->Master = Master;
    s->PrintCount = 1;
    s->Height = Magassag;
    return s;
}

TQRSubDetail* Lista(TQuickRep* r, const QString& Nev, TDataSet* d, TQRSubDetail* Master, double Magassag)
{
    TQRSubDetail* s = r->CreateSubDetail(Nev);
    s->Master = Master;
    s->SetDataSet(d);
    s->Height = Magassag;
    return s;
}

// The band belongs to no list yet; the caller links it through HeaderBand, as CikkekEsAltaskak
// does.
TQRBand* Fejlecsav(TQuickRep* r, const QString& Nev, double Magassag)
{
    auto* b = new TQRBand(r, rbGroupHeader);
    b->SetName(Nev);
    b->Height = Magassag;
    return b;
}

void CimkeIllesztes(TQRLabel* l)
{
    TaskaLapElemek::Illesztes(l);
}

void RiportAdathalmazokBezarasa(QObject* Form)
{
    QString naplo = KzTx("Riport adathalmazok bezárása.");
    // The destructor writes the log, so the text collected so far gets out even if a Close throws
    // and the function is left early. It holds a reference, so naplo must be declared before it
    // and thus be destroyed after it.
    struct TNaplo {
        QString& Szoveg;
        ~TNaplo() { TervixNaplo::Naploz(Szoveg); }
    } iro{naplo};
    // The search is recursive: queries owned by child objects of the form are closed too.
    for (TTervixQuery* q : Form->findChildren<TTervixQuery*>()) {
        q->Close();
        naplo += KzTx("\r\n") + KzTx(" - adathalmaz bezárás: ") + q->objectName() + KzTx(" - kész.");
    }
    naplo += KzTx("\r\n") + KzTx("Minden bezárva.");
}

// Value is left as it is for an unprotected product, so callers read the real value first and pass
// it through here last.
void Setvedett(const TDataSet* Fej, QString& Value)
{
    if (B(Fej, "vedett"))
        Value = CrossTrans(KzTx("VÉDETT TERMÉK"));
}

void SetKiemeltMuvelet(TQRPrintable* c, bool Kiemelt)
{
    c->Font.Bold = Kiemelt;
    c->Font.Color = Kiemelt ? QColor(255, 0, 0) : QColor(Qt::black);
}

QString GetFlexoExtrak(int TagKod)
{
    // The query has no owner, so the unique_ptr alone frees it, and RiportAdathalmazokBezarasa,
    // which goes through the children of a form, does not meet it.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, KzTx("select flxExtra.nev from taggepktg inner join tervixszotar flxExtra "
                      " on flxExtra.kod = taggepktg.extrakod where tag=:tag order by taggepktg.kod")));
    q->ParamByName(KzTx("tag"))->SetAsInteger(TagKod);
    q->Open();
    QStringList nevek;
    for (q->First(); !q->Eof(); q->Next())
        nevek << q->FieldByName(KzTx("nev"))->AsString();
    return nevek.join(u' ').trimmed();
}

QString getTagSQLNev(const TDataSet* Tag)
{
    if (!S(Tag, "tipusnev").isEmpty())
        return S(Tag, "tipusnev");
    if (!S(Tag, "megj").isEmpty())
        return S(Tag, "megj");
    const QString t = S(Tag, "tipnev");
    return t == CrossTrans(KzTx("Nincs")) ? QString() : t;
}

// A text in cmeret wins and is returned unchanged. Otherwise the size is put together from the
// numbers: 210 and 297 start as "210 x 297", then the name of the size, the orientation and the
// extra dimensions are added where they apply.
QString KeszMeret(const TDataSet* Fej, bool Flexibilis)
{
    if (!S(Fej, "cmeret").isEmpty())
        return S(Fej, "cmeret");
    const double x = F(Fej, "meretx"), y = F(Fej, "merety"), z = F(Fej, "meretz");
    QString s = FloatToStr(x) + KzTx(" x ") + FloatToStr(y);
    // With three-dimensional sizes on, 100, 200 and 50 give "100 x 200 x 50" and the function ends
    // here: no size name, orientation or product type dimension follows.
    if (TervixCommonTools::Nyomda.MeretZ && z > 0)
        return s + KzTx(" x ") + FloatToStr(z);
    const QString nev = Meret::GetMeretNev(x, y);
    if (!nev.isEmpty())
        s += u' ' + nev;
    // The KalkMotor functions take a non-const pointer, hence the cast.
    TDataSet* fej = const_cast<TDataSet*>(Fej);
    // Orientation comes from the technological sizes, not from meretx and merety. Equal sides get
    // no mark, because the comparison is strict.
    if (KalkMotor::TagMeretYTechSzerint(fej) < KalkMotor::TagMeretXTechSzerint(fej))
        s += u' ' + CrossTrans(KzTx("Fekv."));
    // Each extra needs its own flag and a positive value. The first takes its number from meretz,
    // the second from mun_meretz2; with the sign "T" and meretz 40 the first adds " T: 40".
    if (Flexibilis) {
        if (B(Fej, "tertip_param1kell") && z > 0)
            s += u' ' + S(Fej, "tertip_param1jel") + KzTx(": ") + FloatToStr(z);
        if (B(Fej, "tertip_param2kell") && F(Fej, "mun_meretz2") > 0)
            s += u' ' + S(Fej, "tertip_param2jel") + KzTx(": ") + FloatToStr(F(Fej, "mun_meretz2"));
    }
    return s;
}

// Joins the mark, the number range, the length, the count per product and the colour, leaving out
// the last three when they are not given. Szin may be null; if given, it is set in any case, also
// when the returned text is empty.
QString SorszamozasSzoveg(const TDataSet* Fej, QColor* Szin)
{
    const int hossz = I(Fej, "sorszamhossz");
    // Both ends of the range are brought to the same width, sorszamhossz, with "0" as the filling
    // character.
    auto szam = [&](const char* n) {
        return TervixUtils::BalraIgazitFix(QString::number(I(Fej, n)), u'0', hossz);
    };
    QString s = (S(Fej, "sorszamjel") + u' ' + szam("sorszamtol") + u'-' + szam("sorszamig")).trimmed();
    if (hossz > 0)
        s += KzTx("  (") + QString::number(hossz) + KzTx(" karakter)");
    if (I(Fej, "sorszamdb") > 0)
        s += KzTx("  ") + QString::number(I(Fej, "sorszamdb")) + KzTx(" sorszám/termék");
    QColor c = Qt::black;
    const QString szamszin = S(Fej, "szamszin");
    if (!szamszin.isEmpty()) {
        s += KzTx("  (") + CrossTrans(KzTx("Szín:")) + u' ' + szamszin + u')';
        const QString k = szamszin.toLower();
        // Windows colour values are blue-green-red.
        const std::pair<const char*, QColor> szinek[] = {{"sárga", QColor(0x80, 0x80, 0)},
                                                         {"piros", QColor(0xFF, 0, 0)},
                                                         {"zöld", QColor(0, 0x80, 0)},
                                                         {"kék", QColor(0, 0, 0x80)}};
        // The whole lower-case name must equal the translated colour name. "Piros" gives red, but
        // "világoskék" matches nothing and stays black, although its name still appears in the
        // text.
        for (const auto& [nev, szin] : szinek)
            if (k == CrossTrans(KzTx(nev)))
                c = szin;
    }
    if (Szin)
        *Szin = c;
    // A lone "-" is just the separator of the range, with no other part around it, so it counts as
    // no numbering at all.
    return s == KzTx("-") ? QString() : s;
}

QString TobbletSzoveg(int Tipus, int Db)
{
    switch (Tipus) {
    case 0: return CrossTrans(KzTx("A megrendelő bármennyi többletet átvesz"));
    case 1: return CrossTrans(KzTx("A megrendelő nem vesz át többletet"));
    case 2: return CrossTrans(KzTx("A megrendelő átvesz max. ennyi példányt:")) + u' ' + QString::number(Db);
    case 3: return CrossTrans(KzTx("Mennyiségtől függ, rákérdezni"));
    case 5: return CrossTrans(KzTx("Nincs még egyeztetve a megrendelővel"));
    // Code 4 has no text and ends here with the unknown codes, giving an empty string. Db matters
    // for code 2 alone.
    default: return {};
    }
}

// Compares with the untranslated Hungarian state names, so the stored value has to be passed, not
// a translated one.
QColor StancAllapotSzin(const QString& Allapot)
{
    // $6C6CFF and $80FFFF are blue-green-red.
    if (Allapot == KzTx("Kidobva") || Allapot == KzTx("Visszaadva"))
        return QColor(0xFF, 0x6C, 0x6C);
    if (Allapot == KzTx("Aktív"))
        return QColor(Qt::white);
    // Any other state, the empty one included, gets the yellow background, so a new state shows up
    // as yellow until it is given a branch.
    return QColor(0xFF, 0xFF, 0x80);
}

// Codes below 1 are not looked up, and a code without name data gives an empty text. KontaktTel
// and KontaktEmail follow the same rule, so the title can print all three without checks.
QString KontaktNev(int Kod)
{
    const TTervixNevData* n = Kod > 0 ? TervixCommonTools::GetNevData(Kod) : nullptr;
    return n ? n->daNev() : QString();
}

QString KontaktTel(int Kod)
{
    const TTervixNevData* n = Kod > 0 ? TervixCommonTools::GetNevData(Kod) : nullptr;
    return n ? n->daElsoTelefon() : QString();
}

QString KontaktEmail(int Kod)
{
    const TTervixNevData* n = Kod > 0 ? TervixCommonTools::GetNevData(Kod) : nullptr;
    return n ? n->daEmail() : QString();
}

// Runs a query at each call. The summary band calls it from its print lambdas, once for each of
// its three names.
QString FelhasznaloNev(int Kod)
{
    QVariant v;
    TervixQuery::GetSQLValue(KzTx("select nev from felhasznalo where kod=:kod"), {KzTx("kod")}, {Kod}, QString(), v);
    return v.toString();
}

// Example: 10450 pieces at 100 per box make 104.5, rounded up to 105 boxes. With 8 boxes on a
// layer and 5 layers a pallet holds 40, so there are 2 full pallets (105 / 40) and 25 boxes left
// over (105 - 80). An exact multiple gives "0" as the remainder.
TRaklap RaklapSzamitas(double Pld, int Dobozban, int Alap, int Sor)
{
    TRaklap r;
    const int raklapon = Alap * Sor;
    r.Raklapon = Ezres(raklapon) + KzTx(" dbz");
    // The number of boxes depends on Dobozban alone, so it is printed even when the pallet layout
    // is missing.
    r.Dobozok = Dobozban < 1 ? KzTx("---") : Ezres(double(TervixUtils::FelfeleKerekit(Pld / Dobozban)));
    // Both divisors are checked here: Dobozban for the boxes and raklapon for the pallets. If
    // either is missing, both pallet figures become "-".
    if (Dobozban > 0 && raklapon > 0) {
        const qint64 dobozok = TervixUtils::FelfeleKerekit(Pld / Dobozban);
        const qint64 egesz = dobozok / raklapon;
        r.Egesz = QString::number(egesz);
        r.Tort = QString::number(dobozok - raklapon * egesz);
    } else {
        r.Egesz = r.Tort = KzTx("-");
    }
    return r;
}

// Four selects, marked by tipus: 0 the bags that name this one in utannyomas with utan 4, 1 the
// bag that this one names, 2 the other bags with utan 4 and the same utannyomas, 3 the other bags
// of the same project. The caller must set both :taskaszam and :szam, and both are compared with
// the taskaszam column. A bag related in two ways is listed twice, since tipus keeps the rows
// distinct for the union.
QString AltaskaSQLSzoveg()
{
    // %1 takes the tipus number of each select. The column list is shared because the parts of a
    // union must agree in number and order of columns.
    const QString oszlopok = KzTx("taska.szam, taska.taskaszam, taska.cim, taska.utan, %1 as tipus, munka.pld as pld ");
    // A left join, so a bag without a munka row is still listed; its pld is null and prints as
    // zero.
    const QString munka = KzTx("left join munka on munka.taska=taska.szam ");
    return KzTx("select ") + oszlopok.arg(0) + KzTx("from taska ") + munka +
           KzTx("where cast(taska.utannyomas as varchar(10)) =:taskaszam and taska.utan=4 "
                "union select ") + oszlopok.arg(1) + KzTx("from taska ") + munka +
           KzTx("inner join taska eredeti on cast(eredeti.utannyomas as varchar(10))=taska.taskaszam "
                "and eredeti.taskaszam= :taskaszam "
                "union select ") + oszlopok.arg(2) + KzTx("from taska ") + munka +
           KzTx("inner join taska eredeti on eredeti.utannyomas=taska.utannyomas and eredeti.taskaszam= :taskaszam "
                "and eredeti.utan=4 where taska.utan=4 and taska.taskaszam <> :taskaszam "
                "union select ") + oszlopok.arg(3) + KzTx("from taska ") + munka +
           KzTx("inner join partner on partner.code=taska.partner "
                "inner join taska eredeti on eredeti.projectkod=taska.projectkod and eredeti.taskaszam=:szam "
                "where taska.taskaszam <> :szam and taska.projectkod > 0 "
                "order by tipus, taskaszam");
}

QString AltaskaTipusSzoveg(int Tipus, int Utan)
{
    if (Tipus == 1)
        return CrossTrans(KzTx("Főtáska"));
    if (Tipus == 3)
        return CrossTrans(KzTx("Közös projekt"));
    // Reached by kinds 0 and 2, which get the text of the bag's own utan value.
    return dmKonstansok::TaskaUtanNev(Utan);
}

// --- bands ------------------------------------------------------------------------

void OldalElemek(TLap& l)
{
    TQuickRep* r = l.Report;
    TDataSet* fej = l.Fej;
    TQRBand* ph = r->CreateBand(rbPageHeader, KzTx("PageHeaderBand1"));
    ph->Height = 20;
    // From the second page on.
    ph->BeforePrint = [r](TQRBand*, bool& p) { p = r->PageNumber() > 1; };
    Adat(ph, 0, 2, 400, [fej] { return CrossTrans(KzTx("Táskaszám:")) + u' ' + S(fej, "taskaszam"); }, 9);
}

void Fejlec(TLap& l)
{
    TQuickRep* r = l.Report;
    TDataSet* fej = l.Fej;
    TQRBand* b = r->CreateBand(rbTitle, KzTx("Fejlec"));
    b->Height = 170;
    // Page items beside the title: the company, the planned mark, the barcode.
    TQRLabel* ceg = Adat(b, 30, 0, 220, [fej] {
        const int i = I(fej, "taskaceg");
        const QStringList& lista = TervixCommonTools::Nyomda.CegNevekLista;
        // A code outside the company list prints nothing instead of reading past its end.
        return i >= 0 && i < lista.size() ? lista.at(i) : QString();
    });
    ceg->SetName(KzTx("qCeg"));
    ceg->Enabled = TervixCommonTools::Nyomda.TobbCeg;
    TQRLabel* terv = Cimke(b, 250, 0, 300, KzTx("T E R V E Z E T T  T Á S K A!"), 10, true);
    terv->SetName(KzTx("cimkeTervezett"));
    auto* kod = b->Add<TQRBarcode>(KzTx("KodImage"));
    // Horizontal at the top right: the barcode control draws no rotated symbol.
    kod->SetBounds(560, 0, 158, 18);
    kod->Symbology = 20;
    kod->ShowText = false;
    // The barcode reads its field from the data set itself, while the labels around it get their
    // values from lambdas.
    kod->SetDataSet(fej);
    kod->DataField = KzTx("taskaszam");

    struct TMezo {
        const char* Felirat;
        double x, y, w;
        std::function<QString()> Ertek;
        const char* Nev;
    };
    // Copied into locals because the lambdas run after this function has returned, when the
    // reference l may no longer be valid.
    const bool grafika = l.GrafikaSzam;
    QStringList* log = l.Log;
    const TMezo mezok[] = {
        {"TÁSKASZÁM", 30, 20, 150, [fej, log] {
             // Adds an entry each time the value is evaluated, not once per report.
             if (log)
                 log->append(KzTx("Nyomtatott táskaszám: ") + S(fej, "taskaszam"));
             return S(fej, "taskaszam");
         }, "QRDBText1"},
        {"MEGRENDELŐ", 190, 20, 290, [fej] { return S(fej, "partnernev"); }, "QRDBText2"},
        {"KÉRT HATÁRIDŐ", 490, 20, 110, [fej] {
             QString s = Datum(fej, "szallitas", KzTx("yy.mm.dd"));
             if (!S(fej, "szallido").isEmpty())
                 s += u' ' + S(fej, "szallido");
             return s;
         }, "QRDBText5"},
        {"ANYAGLEADÁS", 610, 20, 108, [fej] {
             // A short date at 237, month and day elsewhere.
             QString s = Datum(fej, "anyagle",
                               TervixCommonTools::IsNyomda(237) ? FormatSettings().ShortDateFormat : KzTx("mm.dd"));
             if (!S(fej, "anyagleido").isEmpty())
                 s += u' ' + S(fej, "anyagleido");
             return s;
         }, "adatAnyagle"},
        {"MUNKA CÍME", 30, 60, 690, [fej] { return S(fej, "cim"); }, "adatCim"},
        {"ÜGYINTÉZŐ", 30, 100, 200, [fej] {
             QString v = KontaktNev(I(fej, "nev"));
             Setvedett(fej, v);
             return v;
         }, "adatNev"},
        {"RENDELÉS SZÁM", 490, 100, 110, [fej] { return S(fej, "rendszam"); }, "QRDBText42"},
        {"RÉSZSZÁLLÍTÁS", 610, 100, 108, [fej] {
             return B(fej, "resz") ? Datum(fej, "reszdatum", KzTx("yy.mm.dd")) : CrossTrans(KzTx("Nincs"));
         }, "QRDBText41"},
    };
    for (const TMezo& m : mezok) {
        // The caption of "adatX" is "cimkeX", of any other "<name>Cimke".
        const QString nev = KzTx(m.Nev);
        // So "adatCim" gets the caption "cimkeCim" and "QRDBText2" gets "QRDBText2Cimke". The
        // value sits 12 units below its caption.
        Cimke(b, m.x, m.y, m.w, CrossTrans(KzTx(m.Felirat)), 6)
            ->SetName(nev.startsWith(KzTx("adat")) ? KzTx("cimke") + nev.mid(4) : nev + KzTx("Cimke"));
        Adat(b, m.x, m.y + 12, m.w, m.Ertek, 10)->SetName(nev);
    }
    TQRLabel* tel = Adat(b, 240, 112, 120, [fej, grafika] {
        QString v = KontaktTel(I(fej, "nev"));
        Setvedett(fej, v);
        return grafika && !v.isEmpty() ? CrossTrans(KzTx("Tel:")) + u' ' + v : v;
    }, 8, false);
    tel->SetName(KzTx("adatNevTel"));
    TQRLabel* email = Adat(b, 370, 112, 115, [fej] {
        QString v = KontaktEmail(I(fej, "nev"));
        Setvedett(fej, v);
        return v.isEmpty() ? v : CrossTrans(KzTx("E-mail:")) + u' ' + v;
    }, 8, false);
    email->SetName(KzTx("adatNevEmail"));
    // The repeat kind and its predecessor.
    Adat(b, 30, 140, 300, [fej] {
        // With utan below 1 the bag repeats nothing and the field stays blank.
        return I(fej, "utan") < 1 ? QString() : dmKonstansok::TaskaUtanNev(I(fej, "utan")) + KzTx(": ") +
                                                    S(fej, "utannyomas");
    }, 8)->SetName(KzTx("QRLabel41"));
    TQRLabel* cikkFelirat = Cimke(b, 340, 140, 70, CrossTrans(KzTx("CIKKSZÁM:")), 8);
    cikkFelirat->SetName(KzTx("cimkeCikkszam"));
    TQRLabel* cikk = Adat(b, 410, 140, 150, [fej] { return S(fej, "cikkszam"); }, 9);
    cikk->SetName(KzTx("adatCikkszam"));
    if (grafika)
        Adat(b, 570, 140, 148, [fej] { return S(fej, "tas_grafikaszam"); }, 8)->SetName(KzTx("QRDBText18"));
    // Finds by name two labels made in the loop above, so this must come after the loop. If those
    // entries are renamed in the table, the pointers are null and the handler below dereferences
    // them.
    auto* cim = static_cast<TQRLabel*>(r->FindControl(KzTx("adatCim")));
    auto* rendszam = static_cast<TQRLabel*>(r->FindControl(KzTx("QRDBText42")));
    b->BeforePrint = [l, fej, cikkFelirat, cikk, cim, rendszam, terv](TQRBand*, bool&) {
        // Osszegzes has switched the label off at the end of the previous bag or run, so each
        // title turns it on again.
        if (l.Folyt)
            l.Folyt->Enabled = true;
        terv->Enabled = B(fej, "terv");
        const bool vanCikk = !S(fej, "cikkszam").isEmpty();
        cikkFelirat->Enabled = cikk->Enabled = vanCikk;
        cim->Width = vanCikk ? 450 : 690;
        // A title too long for one line at 10 points prints in two at 11.
        cim->Font.PointSize = 10;
        // Size, position and wrapping are all set back first, because the handler runs for every
        // title and a long one before may have left the two-line layout behind.
        cim->Top = 72;
        cim->Height = 19;
        cim->WordWrap = false;
        if (!kxquickreptools::FitQRLabelFontSize(cim, 10, S(fej, "cim"))) {
            cim->Font.PointSize = 11;
            cim->Height = 38;
            cim->Top = 62;
            cim->WordWrap = true;
        }
        rendszam->Font.PointSize = 10;
        // The order number may shrink from 10 to 7 points. If it does not fit even then, it is
        // held at 7.
        if (!kxquickreptools::FitQRLabelFontSize(rendszam, 7, S(fej, "rendszam")))
            rendszam->Font.PointSize = 7;
    };
}

// Both lists are bound to the report itself, with no master band, and each has its own header
// band.
void CikkekEsAltaskak(TLap& l)
{
    TQuickRep* r = l.Report;
    TDataSet* c = l.Cikkek;
    TQRSubDetail* cikkek = Lista(r, KzTx("bandTaskacikkek"), c);
    TQRBand* fej = Fejlecsav(r, KzTx("bandTaskaCikkfej"));
    fej->Height = 18;
    cikkek->HeaderBand = fej;
    // The offsets here must match those given to the values below; the two are not linked, so
    // moving a column means changing both.
    const std::pair<const char*, double> oszlopok[] = {{"Cikkszám", 0},  {"Megnevezés", 100}, {"Mennyiség", 330},
                                                       {"Vonalkód", 400}, {"Méret", 500},     {"Prod.", 570},
                                                       {"#", 610},        {"Rend.szám", 640}};
    for (const auto& [f, x] : oszlopok)
        Cimke(fej, x, 2, 90, CrossTrans(KzTx(f)), 7, true);
    Adat(cikkek, 0, 1, 98, [c] { return S(c, "cikkszam"); }, 8, false);
    Adat(cikkek, 100, 1, 228, [c] { return S(c, "nev"); }, 8, false);
    Adat(cikkek, 330, 1, 68, [c] { return Ezres(F(c, "db")); }, 8, false);
    Adat(cikkek, 400, 1, 98, [c] { return S(c, "ean"); }, 8, false);
    Adat(cikkek, 500, 1, 68, [c] { return FloatToStr(F(c, "meretx")) + u'x' + FloatToStr(F(c, "merety")); }, 8,
         false);
    Adat(cikkek, 570, 1, 38, [c] { return S(c, "produkcio"); }, 8, false);
    Adat(cikkek, 610, 1, 28, [c] { return S(c, "sorszam"); }, 8, false);
    Adat(cikkek, 640, 1, 78, [c] { return S(c, "rendszam"); }, 8, false);

    TDataSet* a = l.Altaska;
    TQRSubDetail* altaskak = Lista(r, KzTx("QRSubDetail2"), a);
    TQRBand* afej = Fejlecsav(r, KzTx("QRBand1"));
    afej->Height = 18;
    altaskak->HeaderBand = afej;
    Cimke(afej, 0, 2, 120, CrossTrans(KzTx("Altáska száma")), 7, true);
    Cimke(afej, 220, 2, 200, CrossTrans(KzTx("Cím")), 7, true);
    Cimke(afej, 560, 2, 100, CrossTrans(KzTx("Mennyiség")), 7, true);
    Adat(altaskak, 0, 1, 100, [a] { return S(a, "taskaszam"); }, 8, false);
    // The kind has no caption in the header; it prints between the number and the title.
    Adat(altaskak, 100, 1, 118, [a] { return AltaskaTipusSzoveg(I(a, "tipus"), I(a, "utan")); }, 8, false);
    Adat(altaskak, 220, 1, 338, [a] { return S(a, "cim"); }, 8, false);
    Adat(altaskak, 560, 1, 100, [a] { return Ezres(F(a, "pld")); }, 8, false);
}

// Prints once per record of Master, or once for the report when Master is null; the band's name
// differs between the two cases.
void Osszegzes(TLap& l, TQRSubDetail* Master)
{
    TQuickRep* r = l.Report;
    TDataSet* fej = l.Fej;
    TQRSubDetail* o = Szakasz(r, Master ? KzTx("ChildBand5") : KzTx("QRBand6"), Master, 36);
    auto* ido = o->Add<TQRSysData>(KzTx("QRSysData2"));
    ido->SetBounds(0, 2, 250, 15);
    ido->Data = qrsDateTime;
    ido->Text = CrossTrans(KzTx("Nyomtatva")) + KzTx(": ");
    ido->Font.PointSize = 7;
    // Handed back through TLap so that the sheet can reach the printing time later.
    l.NyomtatasIdo = ido;
    Cimke(o, 260, 2, 60, CrossTrans(KzTx("Kiállító:")), 7);
    Adat(o, 320, 2, 150, [fej] { return FelhasznaloNev(I(fej, "userkod")); }, 7);
    Cimke(o, 480, 2, 90, CrossTrans(KzTx("Kapcsolattartó:")), 7);
    Adat(o, 570, 2, 148, [fej] {
        const QString n = FelhasznaloNev(I(fej, "ugyintezo"));
        // An empty user name is replaced for the contact person only; the issuer and the
        // salesperson stay blank.
        return n.isEmpty() ? CrossTrans(KzTx("Nincs")) : n;
    }, 7);
    Cimke(o, 480, 18, 90, CrossTrans(KzTx("Kereskedő:")), 7);
    Adat(o, 570, 18, 148, [fej] { return FelhasznaloNev(I(fej, "kereskedo")); }, 7);
    // The summary closes the sheet, so the continuation line is switched off before the footer of
    // that page prints. The handler works on a copy of l taken here, and a Folyt set later would
    // not reach it.
    o->BeforePrint = [l](TQRBand*, bool&) {
        if (l.Folyt)
            l.Folyt->Enabled = false;
    };
}

void Lablec(TLap& l)
{
    TQuickRep* r = l.Report;
    TQRBand* f = r->CreateBand(rbPageFooter, KzTx("QRBand5"));
    f->Height = 18;
    // Kept in TLap for the handlers of Fejlec and Osszegzes, which copy the pointer when they are
    // built.
    l.Folyt = Cimke(f, 0, 2, 300, KzTx("Folytatás a következő lapon>>>"), 7);
    l.Folyt->SetName(KzTx("Folyt"));
    auto* oldal = f->Add<TQRSysData>(KzTx("QRSysData1"));
    oldal->SetBounds(560, 2, 158, 15);
    oldal->Data = qrsPageNumber;
    oldal->Alignment = Qt::AlignRight;
    oldal->Font.PointSize = 7;
    // Page number "3" becomes "3.oldal".
    oldal->OnPrint = [](TQRPrintable*, QString& v) { v += u'.' + CrossTrans(KzTx("oldal")); };
}

TQRSubDetail* Jegyzet(TLap& l, TRichEdit_Leiras_Kezelo* Rlk, int Index, const QString& Nev, const QString& Cim,
                      TQRSubDetail* Master, std::function<bool(bool)> Feltetel)
{
    TQRSubDetail* s = Szakasz(l.Report, Nev, Master, 18);
    double x = 0;
    if (!Cim.isEmpty()) {
        Cimke(s, 0, 1, 120, Cim, 8, true);
        x = 122;
    }
    auto* rt = s->Add<TQRRichText>();
    // The text takes what the caption leaves of the 718 wide line: 596 with a caption, all of it
    // without one.
    rt->SetBounds(x, 1, 718 - x, 16);
    rt->AutoStretch = true;
    // The note is fetched when the band prints, so the store must be filled before printing and
    // Rlk must live as long as the report.
    s->BeforePrint = [Rlk, Index, rt, Feltetel](TQRBand*, bool& p) {
        bool nyomtathato = false;
        Rlk->QRRichText_Beallitasa(Index, rt, nyomtathato);
        // Feltetel has the last word: it can hold back a printable note and also print the band
        // when there is no note.
        p = Feltetel ? Feltetel(nyomtathato) : nyomtathato;
    };
    return s;
}

TQRSubDetail* MemoSav(TLap& l, TDataSet* d, const char* Mezo, const QString& Nev, const QString& Cim,
                      TQRSubDetail* Master, std::function<bool()> Feltetel)
{
    TQRSubDetail* s = Szakasz(l.Report, Nev, Master, 18);
    double x = 0;
    if (!Cim.isEmpty()) {
        Cimke(s, 0, 1, 120, Cim, 8, true);
        x = 122;
    }
    auto* m = s->Add<TQRRichText>();
    m->SetBounds(x, 1, 718 - x, 16);
    m->AutoStretch = true;
    // A copy of the name, so the handler does not depend on the caller's character pointer staying
    // valid.
    const QString mezo = KzTx(Mezo);
    s->BeforePrint = [d, mezo, m, Feltetel](TQRBand*, bool& p) {
        // Held in a local because the pointer from constData is used by both S and Ures below.
        const QByteArray n = mezo.toUtf8();
        const QString t = S(d, n.constData());
        // Plain text is escaped before it becomes HTML, so "a<b" prints as written, and its line
        // breaks turn into <br>. Text that Qt takes for rich text passes through unchanged.
        m->Html = Qt::mightBeRichText(t) ? t : t.toHtmlEscaped().replace(u'\n', KzTx("<br>"));
        // The test is for null, so an empty but non-null memo still prints a blank band. Unlike in
        // Jegyzet, Feltetel can only hold the band back, not force it.
        p = !Ures(d, n.constData()) && (!Feltetel || Feltetel());
    };
    return s;
}

}  // namespace TaskaLapKozos
