/*
 * Talks to the customer engine over HTTP: it fetches JSON answers into in-memory data sets and
 * posts records back as JSON. The text field tables drive both directions: _CreateComplogDataSet
 * makes columns from them, _AppendRecord fills a row through their paths, and _DataSetToJSONArray
 * writes rows out under their names. Reading goes from a getKZW function through Cim and
 * _getURLRespond to _AppendRecord; sending goes through Kuld, which judges the result rows by a
 * list of success codes. Address, user and database type live in one process-wide state, so they
 * must be set before the request that should use them.
 */
#include "interfaces/kzw/tervixapi.kzw.h"

#include "interfaces/kzw/kzwjson.h"
#include "interfaces/kzw/kzwmezok.h"

#include "framework/tervixalapopciotabla.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"
#include "platform/net/httpclient.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QTime>
#include <QUrl>

#include <cmath>
#include <limits>
#include <map>

namespace TervixAPI::KZW {

const char* const KZWCikkKulcsMezo = "ck_code";

namespace {

// Shared by the settings, user and database functions. A changed user or database type takes
// effect with the next address built, because KZWUserParams reads it afresh each time.
struct TAllapot {
    TKZWBeallitasok Beallitasok;
    QString UserName = QStringLiteral("N/A");
    int DataBaseType = 0;
    bool Betoltve = false;   // the settings were read or given
};

// The state is a function-local static, built on first use, so it is ready even when another
// static initialiser calls in early.
TAllapot& Allapot()
{
    static TAllapot a;
    return a;
}

// The elapsed milliseconds are added to midnight and printed as a clock time: 65250 ms gives
// 00:01:05.250. The modulo keeps the number below 86400000, so the cast to int cannot overflow; a
// run longer than a day starts again at zero.
QString Eltelt(const QElapsedTimer& t)
{
    const QTime nulla(0, 0);
    return nulla.addMSecs(int(t.elapsed() % (24LL * 3600 * 1000))).toString(QStringLiteral("hh:mm:ss.zzz"));
}

void Naplo(const QString& s) { TervixNaplo::Naploz(s); }
void NaploHiba(const QString& s) { TervixNaplo::NaplozHiba(s); }

// The pattern is fixed, so the text does not follow the workstation's date settings. The article
// query and the sent records use this form, while getKZW_Munkaszamok builds its own.
QString PerDatum(TDateTime d)
{
    return DateTimeToQDate(d).toString(QStringLiteral("yyyy/MM/dd"));
}

QString Idezett(const QString& s) { return u'"' + s + u'"'; }

// A value the answer must carry.
QJsonValue Kotelezo(const QJsonObject& o, const QString& nev)
{
    // A JSON null counts as missing, as it does in KZWJsonErtek, so the caller gets an error that
    // names the value instead of a silent default.
    const auto it = o.constFind(nev);
    if (it == o.constEnd() || it->isNull())
        throw Exception(QStringLiteral("Hiányzó JSON érték: \"%1\"").arg(nev));
    return *it;
}

// Takes a JSON number or a string that holds one: 1 and "1" both give 1. A value of another type,
// such as true, reads as an empty string and throws. The name is used only for the error text.
int EgeszErtek(const QJsonValue& v, const QString& nev)
{
    if (v.isDouble()) {
        // A fraction or a number beyond int is no answer of the call.
        const double d = v.toDouble();
        // The range must be checked before the cast, because converting a double beyond int is
        // undefined behaviour in C++. 1.5 fails the trunc test, 3000000000 the upper limit.
        if (d != std::trunc(d) || d < double(std::numeric_limits<int>::min())
            || d > double(std::numeric_limits<int>::max()))
            throw Exception(QStringLiteral("Nem egész szám a JSON \"%1\" értéke: %2").arg(nev, KZWJsonSzovegkent(v)));
        return int(d);
    }
    bool ok = false;
    const int i = v.toString().trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("Nem egész szám a JSON \"%1\" értéke: %2").arg(nev, KZWJsonSzovegkent(v)));
    return i;
}

}  // namespace

// ------------------------------------------------------------ settings

TKZWBeallitasok KZWBeallitasokOpciokbol()
{
    // Only reads the options; nothing is stored until the result goes to SetKZWBeallitasok. No
    // option feeds the limits in Hatarok, so they stay as TKZWBeallitasok builds them.
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    TKZWBeallitasok b;
    b.Url = o->ReadOption(QStringLiteral("KZW_URL"), QString()).trimmed();
    b.CaFile = o->ReadOption(QStringLiteral("KZW_CA_FILE"), QString()).trimmed();
    // Just the text 1, after trimming, turns plain http on. A missing option or a word such as
    // true leaves it off.
    b.HttpEngedelyezett = o->ReadOption(QStringLiteral("KZW_HTTP"), QStringLiteral("0")).trimmed() == u"1";
    return b;
}

void SetKZWBeallitasok(const TKZWBeallitasok& Beallitasok)
{
    // From here on the lazy load in KZWBeallitasok is skipped, so settings given by a caller are
    // not overwritten by the options. An explicit KZWBeallitasokBetoltese still replaces them.
    Allapot().Betoltve = true;
    Allapot().Beallitasok = Beallitasok;
    // Cim joins the page name straight to the address, so the slash must be there: an address
    // ending in app would otherwise give appwstartlst_json.jsp. An empty address stays empty,
    // because Cim recognises a missing setting by that.
    if (!Allapot().Beallitasok.Url.isEmpty() && !Allapot().Beallitasok.Url.endsWith(u'/'))
        Allapot().Beallitasok.Url += u'/';
}

// Loads the settings on the first call if nobody has set them. The result is a reference into the
// shared state, so a later SetKZWBeallitasok changes what the holder sees.
const TKZWBeallitasok& KZWBeallitasok()
{
    if (!Allapot().Betoltve) {
        try {
            KZWBeallitasokBetoltese();
        } catch (const Exception& e) {
            // The flag is set after a failed load too, so the error is logged once and the options
            // are not read again at each request. If the options could not be read, the address is
            // still empty and Cim refuses the request.
            Allapot().Betoltve = true;
            TervixNaplo::NaplozHiba(QStringLiteral("KZW beállítások: ") + e.Message());
        }
    }
    return Allapot().Beallitasok;
}

void KZWBeallitasokBetoltese()
{
    SetKZWBeallitasok(KZWBeallitasokOpciokbol());
    bool ok = false;
    const int t = GlobalOpcioTabla()->ReadOption(QStringLiteral("KZW_ADATBAZIS"), QStringLiteral("0")).toInt(&ok);
    // Text that is not a number counts as type 0, the same as a missing option.
    SetKZWDataBaseType(ok ? t : 0);
}

void SetKZWUserName(const QString& Nev) { Allapot().UserName = Nev; }
QString KZWUserName() { return Allapot().UserName; }

void SetKZWDataBaseType(int Tipus)
{
    // Setting the same type again does nothing, so the log shows real changes only.
    if (Tipus == Allapot().DataBaseType)
        return;
    Allapot().DataBaseType = Tipus;
    Naplo(QStringLiteral("SetKZWDataBaseType: ") + GetKZWDataBaseTypeName());
}

int KZWDataBaseType() { return Allapot().DataBaseType; }

// The name goes to the engine as conndb through KZWUserParams. A type other than 0, 1 or 2 gives
// an empty name, and the parameter is then sent without a value.
QString GetKZWDataBaseTypeName()
{
    switch (Allapot().DataBaseType) {
    case 0: return QStringLiteral("QCTEST");
    case 1: return QStringLiteral("PROTO");
    case 2: return QStringLiteral("ELES");
    default: return QString();
    }
}

QString KZWURLEncode(const QString& Text)
{
    QString s = Text.trimmed();
    // Both ends are looked at before remove takes out the percent signs. A sign at an end is put
    // back as %25, one inside is lost: %ab%c% becomes %25abc%25. A lone % counts as both ends and
    // gives %25%25.
    const bool elol = s.startsWith(u'%');
    const bool hatul = s.endsWith(u'%');
    s.remove(u'%');
    QString r;
    for (QChar c : s) {
        const ushort u = c.unicode();
        // Letters, digits and these four signs are the unreserved characters of a URL and need no
        // encoding. A blank inside the text becomes %20.
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == '.'
            || u == '_' || u == '~')
            r += c;
        else
            r += u'%' + QStringLiteral("%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
    }
    if (elol)
        r.prepend(QStringLiteral("%25"));
    if (hatul)
        r += QStringLiteral("%25");
    return r;
}

QString KZWUserParams()
{
    // Begins with an ampersand so that it can be appended after other parameters. Both values are
    // encoded, so a user name with a blank or an ampersand cannot break the address.
    return QStringLiteral("&tervixuser=") + KZWURLEncode(KZWUserName()) + QStringLiteral("&conndb=")
           + KZWURLEncode(GetKZWDataBaseTypeName());
}

// ------------------------------------------------------------ maps

const QStringList& KZWTerkep(TKZWTerkep Terkep)
{
    // Built once on the first call and kept for the life of the process, so the returned
    // references stay valid. A new TKZWTerkep value needs an entry here, or at throws
    // std::out_of_range.
    static const std::map<TKZWTerkep, QStringList> terkepek = [] {
        auto sorok = [](const char* szoveg) {
            QString s = QString::fromUtf8(szoveg);
            // Carets are taken out before the split and so do not reach a name, path or label.
            // Empty lines are skipped, so a table may end with a newline.
            s.remove(u'^');
            return s.split(u'\n', Qt::SkipEmptyParts);
        };
        using namespace KZWMezok;
        return std::map<TKZWTerkep, QStringList>{
            {TKZWTerkep::Ugyfel, sorok(KZW_UgyfelMezok)},
            {TKZWTerkep::Cikk, sorok(KZW_CikkMezok)},
            {TKZWTerkep::CikkBesz, sorok(KZW_CikkBeszallitoMezok)},
            {TKZWTerkep::Meec, sorok(KZW_MertekegysegMezok)},
            {TKZWTerkep::DokuFej, sorok(KZW_GyartasiDokMezok)},
            {TKZWTerkep::DokuKomp, sorok(KZW_KomponensMezok)},
            {TKZWTerkep::Megrendeles, sorok(KZW_MegrendelesMezok)},
            {TKZWTerkep::Keszlet, sorok(KZW_KeszletMezok)},
            {TKZWTerkep::Munkaszam, sorok(KZW_MunkaszamMezok)},
        };
    }();
    return terkepek.at(Terkep);
}

// Hands out the raw table text as one string. Unlike the lines from KZWTerkep, it has not been
// split or cleared of carets.
QString GetKZWPartnerFieldMap() { return QString::fromUtf8(KZWMezok::KZW_UgyfelMezok); }

QString KZWFieldPart(const QString& Sor, int N)
{
    const QStringList r = Sor.split(u';');
    // A line with too few parts gives an empty string, not an error. A missing type then lands in
    // the unknown-type branch of _CreateComplogDataSet, and a missing label stays blank.
    if (N < 0 || N >= r.size())
        return QString();
    // A label may hold ";" itself ("Partner típus (1 Vevő;0 Szállító;3 V+SZ)").
    if (N == 3)
        return r.mid(3).join(u';');
    return r[N];
}

// Goes by parts of the type name, so char20 and memo come out as Szoveg. _DataSetToJSONArray uses
// it to decide how a default value is written; the record's own values follow the column type
// instead.
TKZWFieldKind KZWFieldKind(const QString& Tipus)
{
    const QString t = Tipus.toLower();
    if (t.contains(u"int") || t.contains(u"float"))
        return TKZWFieldKind::Szam;
    if (t.contains(u"date"))
        return TKZWFieldKind::Datum;
    return TKZWFieldKind::Szoveg;
}

// ------------------------------------------------------------ data sets

std::unique_ptr<TClientDataSet> _CreateComplogDataSet(const QStringList& Terkep)
{
    auto ds = std::make_unique<TClientDataSet>();
    // This column is added ahead of the table's own and hidden further down. The functions that
    // fill and send rows go by the field table and do not name it.
    ds->FieldDefs().Add(QStringLiteral("tvximport_id"), ftAutoInc);
    for (const QString& sor : Terkep) {
        const QString nev = KZWFieldPart(sor, 0);
        const QString tipus = KZWFieldPart(sor, 2);
        if (tipus == u"int")
            ds->FieldDefs().Add(nev, ftInteger);
        else if (tipus == u"float")
            ds->FieldDefs().Add(nev, ftFloat);
        else if (tipus == u"date")
            ds->FieldDefs().Add(nev, ftDate);
        else if (tipus == u"memo")
            ds->FieldDefs().Add(nev, ftWideString, 1024);
        else if (tipus.startsWith(u"char") && tipus.size() > 4 && tipus.mid(4).toInt() > 0)
            ds->FieldDefs().Add(nev, ftWideString, tipus.mid(4).toInt());
        else {
            // char20 has already taken the branch above with a width of 20. Plain char, char0 and
            // unknown words land here: they are logged and still get a text column, so that the
            // later FieldByName calls find the name.
            TervixNaplo::NaplozFmt(QStringLiteral("_CreateComplogDataSet: Ismeretlen mezőtípus: %s"), {tipus}, true);
            ds->FieldDefs().Add(nev, ftWideString, 100);
        }
    }
    ds->CreateDataSet();
    ds->FieldByName(QStringLiteral("tvximport_id"))->SetVisible(false);
    for (const QString& sor : Terkep)
        ds->FieldByName(KZWFieldPart(sor, 0))->SetDisplayLabel(KZWFieldPart(sor, 3));
    return ds;
}

std::unique_ptr<TClientDataSet> CreateKZWUgyfelDataSet() { return _CreateComplogDataSet(KZWTerkep(TKZWTerkep::Ugyfel)); }
std::unique_ptr<TClientDataSet> CreateKZWCikkDataSet() { return _CreateComplogDataSet(KZWTerkep(TKZWTerkep::Cikk)); }
std::unique_ptr<TClientDataSet> CreateKZWCikkBeszDataSet() { return _CreateComplogDataSet(KZWTerkep(TKZWTerkep::CikkBesz)); }
std::unique_ptr<TClientDataSet> CreateKZWMeecDataSet() { return _CreateComplogDataSet(KZWTerkep(TKZWTerkep::Meec)); }
std::unique_ptr<TClientDataSet> CreateKZWDokuFejDataSet() { return _CreateComplogDataSet(KZWTerkep(TKZWTerkep::DokuFej)); }
std::unique_ptr<TClientDataSet> CreateKZWDokuKompDataSet() { return _CreateComplogDataSet(KZWTerkep(TKZWTerkep::DokuKomp)); }
std::unique_ptr<TClientDataSet> CreateKZWMegrendelesDataSet()
{
    return _CreateComplogDataSet(KZWTerkep(TKZWTerkep::Megrendeles));
}
std::unique_ptr<TClientDataSet> CreateKZWKeszletDataSet() { return _CreateComplogDataSet(KZWTerkep(TKZWTerkep::Keszlet)); }
std::unique_ptr<TClientDataSet> CreateKZWMunkaszamDataSet()
{
    return _CreateComplogDataSet(KZWTerkep(TKZWTerkep::Munkaszam));
}

// ------------------------------------------------------------ reading

bool _AppendRecord(TDataSet* DataSet, int Index, const QStringList& Terkep, const QStringList& DefErtekek,
                   const QStringList& DefMezok, const QJsonObject& Json)
{
    // Values and names are paired by position. Lists of unequal length are a calling error and
    // throw before a row is opened, while a bad value in the answer only lowers the result.
    if (DefErtekek.size() != DefMezok.size())
        throw Exception(QStringLiteral("_AppendRecord hívási hiba"));
    // Turns false when a field refuses its value. That field is logged with its path and text, and
    // the remaining fields and the row itself are still stored.
    bool eredmeny = true;
    DataSet->Append();
    // Defaults go in before the table loop, so a value from the answer overwrites them. A text
    // field without a value keeps its default, which is how a supplier row gets the ck_code of its
    // article.
    for (int i = 0; i < DefMezok.size(); ++i)
        DataSet->FieldByName(DefMezok[i])->SetAsString(DefErtekek[i]);
    const QJsonValue gyoker(Json);
    for (const QString& sor : Terkep) {
        const QString nev = KZWFieldPart(sor, 0);
        QString ut = KZWFieldPart(sor, 1);
        // The placeholder takes the row's index: with Index 2 a path such as ugyf[x].name becomes
        // ugyf[2].name. Paths without it are read from Json as they stand, whatever the index.
        const int x = ut.indexOf(QStringLiteral("[x]"));
        if (x >= 0)
            ut.replace(x, 3, QStringLiteral("[%1]").arg(Index));
        // The engine writes some names in upper case only: the field's own
        // name first, then the whole path.
        std::optional<QJsonValue> v = KZWJsonErtek(gyoker, ut);
        // For ugyf[0].uf_name the tries are that path, ugyf[0].UF_NAME and UGYF[0].UF_NAME.
        // Without a dot pont is 0, so the second try already covers the whole path. A JSON null
        // counts as missing and also leads on to the next try.
        if (!v) {
            const int pont = ut.lastIndexOf(u'.') + 1;
            v = KZWJsonErtek(gyoker, ut.left(pont) + ut.mid(pont).toUpper());
        }
        if (!v)
            v = KZWJsonErtek(gyoker, ut.toUpper());
        const QString szoveg = v ? KZWJsonSzovegkent(*v) : QString();
        TField* f = DataSet->FieldByName(nev);
        try {
            switch (f->DataType()) {
            case ftBoolean:
                // Only a real JSON true sets the field. A missing value, a number or the text
                // "true" gives false and is not treated as an error.
                f->SetAsBoolean(v && v->isBool() ? v->toBool() : false);
                break;
            case ftFloat:
            case ftCurrency:
                if (!v)
                    f->SetAsFloat(0);
                else if (v->isDouble())
                    f->SetAsFloat(v->toDouble());
                else {
                    bool ok = false;
                    const double d = szoveg.trimmed().toDouble(&ok);
                    if (!ok || !std::isfinite(d))
                        throw Exception(QStringLiteral("Nem szám: \"%1\"").arg(szoveg));
                    f->SetAsFloat(d);
                }
                break;
            case ftDate:
            case ftDateTime:
                // A JSON number is taken as seconds since 1970 and shown in local time; a fraction
                // of a second is cut off.
                if (v && v->isDouble())
                    f->SetAsDateTime(QDateTimeToDateTime(
                        QDateTime::fromSecsSinceEpoch(qint64(v->toDouble()))));
                else if (v && v->isString()) {
                    // A text that fits neither ISO form throws and is logged. That includes an
                    // empty string, so "" lowers the result of the call, while null or a missing
                    // name does not.
                    const QDateTime d = QDateTime::fromString(szoveg.trimmed(), Qt::ISODate);
                    if (d.isValid())
                        f->SetAsDateTime(QDateTimeToDateTime(d));
                    else {
                        const QDate n = QDate::fromString(szoveg.trimmed(), Qt::ISODate);
                        if (!n.isValid())
                            throw Exception(QStringLiteral("Nem dátum: \"%1\"").arg(szoveg));
                        f->SetAsDateTime(QDateToDateTime(n));
                    }
                }
                break;   // nothing there: the field stays empty
            // Text and integer columns among others take the value as text. Without a value the
            // field is not touched, so a default set above survives.
            default:
                if (v)
                    f->SetAsString(szoveg);
            }
        } catch (const Exception& e) {
            eredmeny = false;
            TervixNaplo::NaplozFmt(QStringLiteral(" %s (%s): \"%s\""), {nev, ut, szoveg}, true);
            Q_UNUSED(e);
        }
    }
    DataSet->Post();
    return eredmeny;
}

bool _AppendRecord(TDataSet* DataSet, int Index, const QStringList& Terkep, const QJsonObject& Json)
{
    return _AppendRecord(DataSet, Index, Terkep, {}, {}, Json);
}

namespace {

// The engine's address for a page, or an error when the settings do not
// allow a request.
bool Cim(const QString& Oldal, QString& Url, QString& Hiba)
{
    // Both outcomes are reported through the parameters: Url is written only on success, Hiba only
    // on refusal. The callers clear Hiba beforehand, so it holds text only when something went
    // wrong.
    const TKZWBeallitasok& b = KZWBeallitasok();
    if (b.Url.isEmpty()) {
        Hiba = QStringLiteral("Nincs beállítva a KZW rendszer címe (KZW_URL)!");
        return false;
    }
    const QString sema = QUrl(b.Url).scheme().toLower();
    // https passes in any case, plain http only with HttpEngedelyezett, and other schemes are
    // refused. An address typed without a scheme ends here as well.
    if (sema != u"https" && !(sema == u"http" && b.HttpEngedelyezett)) {
        Hiba = QStringLiteral("A KZW rendszer címe csak https lehet (titkosítatlan http a KZW_HTTP beállítással): %1")
                   .arg(b.Url);
        return false;
    }
    Url = b.Url + Oldal;
    return true;
}

// Used for reading and for sending, so that both work with the same CA file. A new setting of the
// client belongs here, or one direction would miss it.
void KliensBeallitasa(THttpClient& http)
{
    http.Settings.CaFile = KZWBeallitasok().CaFile;
}

}  // namespace

TNetPolicy KZWPolicy()
{
    // Starts from a default TNetPolicy and changes just the size of an answer, to 4 MiB or 4194304
    // bytes.
    TNetPolicy p;
    p.MaxAnswerBytes = 4LL * 1024 * 1024;
    return p;
}

// Valasz carries the body on success and the error text on failure, so a caller must test the
// result before parsing it. Errors derived from std::exception are caught and logged here.
bool _getURLRespond(const QString& Url, QString& Valasz)
{
    TervixNaplo::NaplozFmt(QStringLiteral("_getURLRespond: %s"), {Url});
    QElapsedTimer t;
    t.start();
    try {
        // The scheme rule of Cim is applied again, because this function can also be called with
        // an address that did not pass through Cim.
        const QString sema = QUrl(Url).scheme().toLower();
        if (sema != u"https" && !(sema == u"http" && KZWBeallitasok().HttpEngedelyezett))
            throw Exception(QStringLiteral("Nem engedélyezett cím: %1").arg(Url));
        THttpClient http(KZWBeallitasok().Hatarok);
        KliensBeallitasa(http);
        THttpRequest r;
        r.Url = Url;
        const THttpResponse a = http.Execute(r);
        a.Check();
        // Only status 200 counts. Another success code, such as 204, is an error here too, since
        // the callers need a body to parse.
        if (a.StatusCode != 200)
            throw Exception(QStringLiteral("HTTP %1 %2").arg(a.StatusCode).arg(a.StatusText));
        Valasz = QString::fromUtf8(a.Body);
        TervixNaplo::NaplozFmt(QStringLiteral("_getURLRespond: %s"), {Eltelt(t)});
        return true;
    } catch (const std::exception& e) {
        TervixNaplo::NaplozFmt(QStringLiteral("_getURLRespond: %s"), {ExceptionMessage(e)}, true);
        Valasz = ExceptionMessage(e);
        return false;
    }
}

namespace {

const QString NincsAdat = QStringLiteral("Nincs adat!");

// The received text goes to the log only; the user sees the short NincsAdat text that the callers
// put in Hiba.
void NemJson(const QString& Rutin, const QString& Valasz)
{
    NaploHiba(QStringLiteral("Kapott válasz: Nincs adat, vagy nem megfelelő JSON formátum (") + Rutin
              + QStringLiteral(")\n") + Valasz.trimmed());
}

// Runs a partner query whose address is ready. The whole answer is one object holding success,
// sorok_szama and the rows, so each _AppendRecord call gets the same object and picks its partner
// by the index i.
bool UgyfelLekeres(const QString& Rutin, const QString& Url, std::unique_ptr<TClientDataSet>& Ugyfelek, QString& Hiba)
{
    Naplo(QStringLiteral(" > URL > ") + Url);
    QString valasz;
    if (!_getURLRespond(Url, valasz)) {
        Hiba = valasz;
        NaploHiba(Rutin + QStringLiteral(": ") + Hiba);
        return false;
    }
    const QJsonDocument d = QJsonDocument::fromJson(valasz.toUtf8());
    if (!d.isObject()) {
        NemJson(Rutin, valasz);
        Hiba = NincsAdat;
        return false;
    }
    try {
        const QJsonObject o = d.object();
        // A number other than 1 takes the engine's message as the error text. If the message is
        // missing too, Kotelezo throws and the catch below reports that instead.
        if (EgeszErtek(Kotelezo(o, QStringLiteral("success")), QStringLiteral("success")) == 1) {
            auto ds = CreateKZWUgyfelDataSet();
            // The row count comes from the answer. With 0 the call succeeds and returns an empty
            // data set, unlike the array pages, where an empty answer counts as an error.
            const int n = EgeszErtek(Kotelezo(o, QStringLiteral("sorok_szama")), QStringLiteral("sorok_szama"));
            for (int i = 0; i < n; ++i)
                _AppendRecord(ds.get(), i, KZWTerkep(TKZWTerkep::Ugyfel), o);
            // Handed over only when the rows are complete, so an exception on the way leaves the
            // caller's pointer empty.
            Ugyfelek = std::move(ds);
            return true;
        }
        Hiba = Kotelezo(o, QStringLiteral("message")).toString();
        return false;
    } catch (const Exception& e) {
        Hiba = e.Message();
        NaploHiba(Rutin + QStringLiteral(": ") + Hiba);
        return false;
    }
}

}  // namespace

// The four partner queries work alike and differ in the search parameter. Each clears Hiba and
// resets Ugyfelek first, so a failed call does not leave the rows of an earlier one behind. The
// log line shows Darab before Kezdet, the reverse of the parameter order.
bool getKZW_Ugyfelek(int Kezdet, int Darab, std::unique_ptr<TClientDataSet>& Ugyfelek, QString& Hiba)
{
    Hiba.clear();
    Ugyfelek.reset();
    TervixNaplo::NaplozFmt(QStringLiteral("getKZW_Ugyfelek(%d, %d)"), {Darab, Kezdet});
    QString url;
    if (!Cim(QStringLiteral("wstartlst_json.jsp?trans=3&shownumber=%1&startat=%2").arg(Darab).arg(Kezdet)
                 + KZWUserParams(),
             url, Hiba))
        return false;
    return UgyfelLekeres(QStringLiteral("getKZW_Ugyfelek"), url, Ugyfelek, Hiba);
}

// The code is an int and goes into the address as digits, so it needs no KZWURLEncode, unlike the
// name and the tax number below.
bool getKZW_Ugyfel_Kod(int Kod, std::unique_ptr<TClientDataSet>& Ugyfelek, QString& Hiba)
{
    Hiba.clear();
    Ugyfelek.reset();
    TervixNaplo::NaplozFmt(QStringLiteral("getKZW_Ugyfel_Kod(%d)"), {Kod});
    QString url;
    if (!Cim(QStringLiteral("wstartlst_json.jsp?trans=3&uf_code=%1").arg(Kod) + KZWUserParams(), url, Hiba))
        return false;
    return UgyfelLekeres(QStringLiteral("getKZW_Ugyfel_Kod"), url, Ugyfelek, Hiba);
}

// Percent signs at the ends of Nev survive KZWURLEncode, so %kov% is sent as %25kov%25. A blank
// name is not left out but sent as uf_name without a value.
bool getKZW_Ugyfel_Nev(const QString& Nev, std::unique_ptr<TClientDataSet>& Ugyfelek, QString& Hiba)
{
    Hiba.clear();
    Ugyfelek.reset();
    TervixNaplo::NaplozFmt(QStringLiteral("getKZW_Ugyfel_Nev(%s)"), {Nev});
    QString url;
    if (!Cim(QStringLiteral("wstartlst_json.jsp?trans=3&uf_name=") + KZWURLEncode(Nev) + KZWUserParams(), url, Hiba))
        return false;
    return UgyfelLekeres(QStringLiteral("getKZW_Ugyfel_Nev"), url, Ugyfelek, Hiba);
}

bool getKZW_Ugyfel_Adoszam(const QString& Adoszam, std::unique_ptr<TClientDataSet>& Ugyfelek, QString& Hiba)
{
    Hiba.clear();
    Ugyfelek.reset();
    TervixNaplo::NaplozFmt(QStringLiteral("getKZW_Ugyfel_Adoszam(%s)"), {Adoszam});
    QString url;
    if (!Cim(QStringLiteral("wstartlst_json.jsp?trans=3&uf_adosz=") + KZWURLEncode(Adoszam) + KZWUserParams(), url,
             Hiba))
        return false;
    return UgyfelLekeres(QStringLiteral("getKZW_Ugyfel_Adoszam"), url, Ugyfelek, Hiba);
}

namespace {

// The readable text of an empty answer array.
const QString UresValasz = QStringLiteral("Nincs a feltételeknek megfelelő adat!");

// GET of an array page; the array, or false with the error text.
bool TombLekeres(const QString& Rutin, const QString& Oldal, QJsonArray& Tomb, QElapsedTimer& Ido, QString& Hiba)
{
    QString url;
    if (!Cim(Oldal, url, Hiba)) {
        NaploHiba(Rutin + QStringLiteral(": ") + Hiba);
        return false;
    }
    Naplo(QStringLiteral(" > URL > ") + url);
    QString valasz;
    if (!_getURLRespond(url, valasz)) {
        Hiba = valasz;
        NaploHiba(Rutin + QStringLiteral(": ") + Hiba);
        return false;
    }
    // The clock starts when the answer has arrived, so the time logged by the callers covers
    // parsing and filling rows; _getURLRespond logs the transfer. When this function returns false
    // before this point, Ido has not been started.
    Ido.start();
    const QJsonDocument d = QJsonDocument::fromJson(valasz.toUtf8());
    // fromJson gives a null document for broken text, so this test catches both bad JSON and an
    // answer whose top level is an object.
    if (!d.isArray()) {
        NemJson(Rutin, valasz);
        Hiba = NincsAdat;
        return false;
    }
    Tomb = d.array();
    // No match is returned as false, just like a failed request. Callers that want to tell the two
    // apart have only the text in Hiba.
    if (Tomb.isEmpty()) {
        Hiba = UresValasz;
        NaploHiba(Rutin + QStringLiteral(": ") + Hiba);
        return false;
    }
    return true;
}

QString OpcionalisResz(const QString& Nev, const QString& Ertek)
{
    // A blank value drops the parameter altogether, name included. Otherwise the result starts
    // with an ampersand, which leaves ?& in the address when it is the first one; the callers turn
    // that into a plain question mark.
    return Ertek.trimmed().isEmpty() ? QString() : u'&' + Nev + u'=' + KZWURLEncode(Ertek);
}

}  // namespace

// One request fills three data sets: articles, supplier prices and alternative units, tied
// together by ck_code. They are built in local variables and handed over together at the end, so
// after an error all three are empty.
bool getKZW_Cikkek(const QString& Kod, const QString& Nev, int Kezdet, TDateTime ModDatum, int Darab,
                   std::unique_ptr<TClientDataSet>& Cikkek, std::unique_ptr<TClientDataSet>& Arak,
                   std::unique_ptr<TClientDataSet>& Meec, QString& Hiba)
{
    const QString rutin = QStringLiteral("getKZW_Cikkek");
    Hiba.clear();
    Cikkek.reset();
    Arak.reset();
    Meec.reset();
    TervixNaplo::NaplozFmt(QStringLiteral("getKZW_Cikkek(%s, %s, %d, %d, %s)"),
                           {Idezett(Kod.trimmed()), Idezett(Nev.trimmed()), Darab, Kezdet,
                            ModDatum == 0 ? QStringLiteral("-") : PerDatum(ModDatum)});
    // With Kod A1, a blank Nev and ModDatum 0 the text begins with ?&ck_code=A1&shownumber= and
    // the replace below makes it ?ck_code=A1. ModDatum 0 means no date filter.
    QString oldal = QStringLiteral("cikk2tervix.jsp?") + OpcionalisResz(QStringLiteral("ck_code"), Kod)
                    + OpcionalisResz(QStringLiteral("ck_name"), Nev)
                    + (ModDatum == 0 ? QString() : QStringLiteral("&ck_mdat=") + PerDatum(ModDatum))
                    + QStringLiteral("&shownumber=%1&startat=%2").arg(Darab).arg(Kezdet) + KZWUserParams();
    oldal.replace(QStringLiteral("?&"), QStringLiteral("?"));
    QJsonArray tomb;
    QElapsedTimer ido;
    if (!TombLekeres(rutin, oldal, tomb, ido, Hiba))
        return false;
    try {
        auto ck = CreateKZWCikkDataSet();
        auto ar = CreateKZWCikkBeszDataSet();
        auto me = CreateKZWMeecDataSet();
        for (int i = 0; i < tomb.size(); ++i) {
            const QJsonObject elem = tomb.at(i).toObject();
            const auto cikkTomb = elem.constFind(QStringLiteral("cikk"));
            // An element comes in one of two forms: a wrapper whose cikk array holds the article
            // in entry 0, with the ckbesz and meec lists inside it, or the article itself. In the
            // second form no prices or units are read.
            if (cikkTomb != elem.constEnd() && cikkTomb->isArray()) {
                const QJsonObject cikk = cikkTomb->toArray().at(0).toObject();
                _AppendRecord(ck.get(), i, KZWTerkep(TKZWTerkep::Cikk), cikk);
                // A missing ck_code throws and fails the whole call, because the price and unit
                // rows below could not be tied to their article without it.
                const QString kod = KZWJsonSzovegkent(Kotelezo(cikk, QStringLiteral("ck_code")));
                const QStringList defMezo{QStringLiteral("ck_code")};
                // For a missing name value gives undefined and toArray an empty array, so an
                // article without suppliers simply adds no rows.
                for (const QJsonValue v : cikk.value(QStringLiteral("ckbesz")).toArray())
                    _AppendRecord(ar.get(), i, KZWTerkep(TKZWTerkep::CikkBesz), {kod}, defMezo, v.toObject());
                for (const QJsonValue v : cikk.value(QStringLiteral("meec")).toArray())
                    _AppendRecord(me.get(), i, KZWTerkep(TKZWTerkep::Meec), {kod}, defMezo, v.toObject());
            } else
                _AppendRecord(ck.get(), i, KZWTerkep(TKZWTerkep::Cikk), elem);
        }
        Cikkek = std::move(ck);
        Arak = std::move(ar);
        Meec = std::move(me);
        TervixNaplo::NaplozFmt(rutin + QStringLiteral(": %s"), {Eltelt(ido)});
        return true;
    } catch (const Exception& e) {
        Hiba = e.Message();
        TervixNaplo::NaplozFmt(rutin + QStringLiteral(": %s"), {Eltelt(ido)});
        NaploHiba(rutin + QStringLiteral(": ") + Hiba);
        return false;
    }
}

bool getKZW_Cikkek(const QString& Kod, const QString& Nev, int Kezdet, int Darab,
                   std::unique_ptr<TClientDataSet>& Cikkek, std::unique_ptr<TClientDataSet>& Arak,
                   std::unique_ptr<TClientDataSet>& Meec, QString& Hiba)
{
    // The 0 stands in the place of ModDatum and switches the date filter off.
    return getKZW_Cikkek(Kod, Nev, Kezdet, 0, Darab, Cikkek, Arak, Meec, Hiba);
}

// Arak is cleared first, so after a failure it is empty and Hiba holds the reason. On success
// entry 0 is the article's own accounting price and the supplier prices follow in the order of the
// answer.
bool getKZW_CikkArak(const QString& Kod, QList<TKZWCikkCKBESZ>& Arak, QString& Hiba)
{
    Naplo(QStringLiteral("getKZW_CikkArak eljárás kezdete."));
    Arak.clear();
    Naplo(QStringLiteral("getKZW_Cikkek meghívása."));
    std::unique_ptr<TClientDataSet> ck, ar, me;
    // Asks for a single article from position 1. Kod goes through the general article query, so
    // percent signs at its ends are passed on as they are there.
    const bool eredmeny = getKZW_Cikkek(Kod, QString(), 1, 1, ck, ar, me, Hiba);
    if (eredmeny) {
        Naplo(QStringLiteral("Az első sorban legyen az elszámoló ár."));
        ck->First();
        TKZWCikkCKBESZ e;
        e.ck_code = ck->FieldByName(QStringLiteral("ck_code"))->AsString();
        e.ck_elszar = ck->FieldByName(QStringLiteral("ck_elszar"))->AsFloat();
        // The accounting price is always labelled HUF, whereas the supplier rows below bring their
        // own currency.
        e.ckb_deviza = QStringLiteral("HUF");
        e.ckb_ugyfc_name = QStringLiteral("Elszámoló ár");
        Arak.append(e);
        if (ar) {
            Naplo(QStringLiteral("Cikk sorok száma: ") + QString::number(ar->RecordCount()));
            for (ar->First(); !ar->Eof(); ar->Next()) {
                Naplo(QStringLiteral("Sor: ") + QString::number(Arak.size()));
                TKZWCikkCKBESZ s;
                s.ck_code = ar->FieldByName(QStringLiteral("ck_code"))->AsString();
                s.ckb_ugyfc = ar->FieldByName(QStringLiteral("ckb_ugyfc"))->AsInteger();
                s.ckb_ar = ar->FieldByName(QStringLiteral("ckb_ar"))->AsFloat();
                s.ckb_alapdar = ar->FieldByName(QStringLiteral("ckb_alapdar"))->AsFloat();
                s.ckb_ugyfc_name = ar->FieldByName(QStringLiteral("ckb_ugyfc_name"))->AsString();
                // Repeated from the article in each supplier entry, so an entry carries the
                // accounting price without a look back at entry 0.
                s.ck_elszar = e.ck_elszar;
                // The row's own currency: a price in euros is no price in forints.
                s.ckb_deviza = ar->FieldByName(QStringLiteral("ckb_deviza"))->AsString().trimmed();
                // A supplier row with a blank currency is taken to be in HUF, like entry 0.
                if (s.ckb_deviza.isEmpty())
                    s.ckb_deviza = QStringLiteral("HUF");
                Arak.append(s);
                Naplo(QStringLiteral(" - beolvasva."));
            }
            Naplo(QStringLiteral("Cikk sorok feldolgozva."));
        }
    }
    Naplo(QStringLiteral("Objektumok felszabadítása."));
    ck.reset();
    ar.reset();
    me.reset();
    Naplo(QStringLiteral(" - kész."));
    Naplo(QStringLiteral("getKZW_CikkArak eljárás vége."));
    return eredmeny;
}

namespace {

// Serves the pages where one array element is one row. Each element is passed as its own root,
// unlike in the partner query, where the paths start from the whole answer. An element that is not
// an object reads as an empty one.
bool ElemenkentiLekeres(const QString& Rutin, const QString& Oldal, TKZWTerkep Terkep,
                        std::unique_ptr<TClientDataSet>& Kimenet, QString& Hiba)
{
    QJsonArray tomb;
    QElapsedTimer ido;
    if (!TombLekeres(Rutin, Oldal, tomb, ido, Hiba))
        return false;
    try {
        auto ds = _CreateComplogDataSet(KZWTerkep(Terkep));
        for (int i = 0; i < tomb.size(); ++i)
            _AppendRecord(ds.get(), i, KZWTerkep(Terkep), tomb.at(i).toObject());
        Kimenet = std::move(ds);
        TervixNaplo::NaplozFmt(Rutin + QStringLiteral(": %s"), {Eltelt(ido)});
        return true;
    } catch (const Exception& e) {
        Hiba = e.Message();
        TervixNaplo::NaplozFmt(Rutin + QStringLiteral(": %s"), {Eltelt(ido)});
        NaploHiba(Rutin + QStringLiteral(": ") + Hiba);
        return false;
    }
}

}  // namespace

bool getKZW_KeszletAdatok(std::unique_ptr<TClientDataSet>& Keszlet, QString& Hiba, const QString& Kod, int Raktar,
                          int Kezdet, int Darab)
{
    Hiba.clear();
    Keszlet.reset();
    TervixNaplo::NaplozFmt(QStringLiteral("getKZW_KeszletAdatok(%s, %s, %d, %d)"),
                           {Idezett(Kod.trimmed()), Idezett(QString::number(Raktar)), Darab, Kezdet});
    // Raktar 0 leaves st_code out, so 0 cannot be asked for as a store. A blank Kod leaves out
    // ck_code in the same way.
    QString oldal = QStringLiteral("keszl2tervix.jsp?") + OpcionalisResz(QStringLiteral("ck_code"), Kod)
                    + (Raktar == 0 ? QString() : QStringLiteral("&st_code=%1").arg(Raktar))
                    + QStringLiteral("&startat=%1&shownumber=%2").arg(Kezdet).arg(Darab) + KZWUserParams();
    oldal.replace(QStringLiteral("?&"), QStringLiteral("?"));
    return ElemenkentiLekeres(QStringLiteral("getKZW_KeszletAdatok"), oldal, TKZWTerkep::Keszlet, Keszlet, Hiba);
}

bool getKZW_Munkaszamok(std::unique_ptr<TClientDataSet>& Munkaszamok, QString& Hiba, const QString& Kod,
                        const QString& Nev, TDateTime Datum, int Kezdet, int Darab)
{
    Hiba.clear();
    Munkaszamok.reset();
    // In the workstation's date separator, as the engine has always read it.
    const QString sep = FormatSettings().DateSeparator;
    const QDate d = DateTimeToQDate(Datum);
    // The year is padded to four digits, month and day to two: with a dot as separator, month 3
    // and day 5 end the text with .03.05. It is built even when Datum is 0, but then appears only
    // in the log.
    const QString datum = QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0')) + sep
                          + QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0')) + sep
                          + QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
    TervixNaplo::NaplozFmt(QStringLiteral("getKZW_Munkaszamok(%s, %s, %s, %d, %d)"),
                           {Idezett(Kod.trimmed()), Idezett(Nev.trimmed()), Idezett(datum), Darab, Kezdet});
    QString oldal = QStringLiteral("munksz2tervix.jsp?") + OpcionalisResz(QStringLiteral("wn_code"), Kod)
                    + OpcionalisResz(QStringLiteral("wn_name"), Nev)
                    + (Datum == 0 ? QString() : QStringLiteral("&fm_date=") + datum)
                    + QStringLiteral("&startat=%1&shownumber=%2").arg(Kezdet).arg(Darab) + KZWUserParams();
    oldal.replace(QStringLiteral("?&"), QStringLiteral("?"));
    return ElemenkentiLekeres(QStringLiteral("getKZW_Munkaszamok"), oldal, TKZWTerkep::Munkaszam, Munkaszamok, Hiba);
}

// ------------------------------------------------------------ sending

bool _DataSetToJSONArray(TDataSet* DataSet, TKZWJsonTomb& Tomb, const QStringList& Terkep, int Limit,
                         const QStringList& DefErtekek, const QStringList& DefMezok, QString& Hiba)
{
    // Exceptions of type Exception do not leave this function; they end up in Hiba and the log,
    // and the result stays false. Records finished before the error remain in Tomb.
    bool eredmeny = false;
    try {
        TervixNaplo::NaplozFmt(QStringLiteral("_DataSetToJSONArray.begin (records: %d; limit: %d)"),
                               {DataSet->RecordCount(), Limit});
        if (DefErtekek.size() != DefMezok.size())
            throw Exception(QStringLiteral("Default Field/Value hiba!"));
        if (DataSet->IsEmpty())
            throw Exception(QStringLiteral("Üres adathalmaz!"));
        // Limit 0 takes the whole data set from the first record. With a limit, reading starts
        // wherever the cursor stands: Limit 2 with the cursor on record 4 takes records 4 and 5. A
        // caller that wants the first record must call First itself.
        if (Limit == 0) {
            DataSet->First();
            Naplo(QStringLiteral("_DataSetToJSONArray.First"));
        }
        int db = 0;
        while (!DataSet->Eof() && (Limit == 0 || db < Limit)) {
            ++db;
            TervixNaplo::NaplozFmt(QStringLiteral("_DataSetToJSONArray.SetRecord(%d/%d; limit: %d)"),
                                   {DataSet->RecNo(), DataSet->RecordCount(), Limit});
            TKZWJsonObjektum o;
            for (const QString& sor : Terkep) {
                const QString nev = KZWFieldPart(sor, 0);
                // Setting null first fixes the name's place in the object, since Set replaces in
                // place. A default and then the record's value may overwrite it, and a field with
                // neither goes out as null instead of being left out.
                o.Set(nev, TKZWJsonErtek::Null());
                const int d = DefMezok.indexOf(nev);
                if (d >= 0) {
                    // The field table decides how a default is written: "2" goes out as the number
                    // 2 for an int or float field and as a quoted text for a char field. A default
                    // that does not parse ends the conversion.
                    if (KZWFieldKind(KZWFieldPart(sor, 2)) == TKZWFieldKind::Szam) {
                        bool ok = false;
                        const double v = DefErtekek[d].trimmed().toDouble(&ok);
                        if (!ok)
                            throw Exception(QStringLiteral("Nem szám az alapérték: %1 = \"%2\"").arg(nev, DefErtekek[d]));
                        o.Set(nev, TKZWJsonErtek::Szam(v));
                    } else
                        o.Set(nev, TKZWJsonErtek::Szoveg(DefErtekek[d]));
                }
                // A column the data set lacks, or one that is empty, keeps the default or the null
                // from above.
                TField* f = DataSet->FindField(nev);
                if (!f)
                    continue;
                const QString szoveg = f->AsString();
                if (szoveg.isEmpty())
                    continue;
                try {
                    // Here the column's own type decides, not the field table. The floating and
                    // decimal types listed go out as numbers, dates as text from PerDatum, and the
                    // rest, integer columns included, as quoted text.
                    switch (f->DataType()) {
                    case ftFloat:
                    case ftCurrency:
                    case ftBCD:
                    case ftFMTBcd:
                        o.Set(nev, TKZWJsonErtek::Szam(f->AsFloat()));
                        break;
                    case ftDate:
                    case ftDateTime:
                        o.Set(nev, TKZWJsonErtek::Szoveg(PerDatum(f->AsDateTime())));
                        break;
                    default:
                        o.Set(nev, TKZWJsonErtek::Szoveg(szoveg));
                    }
                } catch (const Exception& e) {
                    QString ut = KZWFieldPart(sor, 1);
                    ut.replace(QStringLiteral("[x]"), QStringLiteral("[%1]").arg(DataSet->RecNo()));
                    TervixNaplo::NaplozFmt(QStringLiteral(" %s (%s): \"%s\" (%s)"), {nev, ut, szoveg, e.Message()},
                                           true);
                    // Passed on to the outer catch, which ends the conversion. The object is added
                    // to Tomb only after its last field, so a half-filled record does not get in.
                    throw;
                }
            }
            Tomb.Add(o);
            // With a limit of 1 the cursor stays on the record just read, so the caller still
            // stands on it afterwards. With other limits it moves on past the records taken.
            if (Limit != 1)
                DataSet->Next();
        }
        TervixNaplo::NaplozFmt(QStringLiteral("_DataSetToJSONArray.JSONCount: %d"), {Tomb.Count()});
        eredmeny = true;
    } catch (const Exception& e) {
        Hiba = e.Message();
        TervixNaplo::NaplozFmt(QStringLiteral("_DataSetToJSONArray: %s"), {Hiba}, true);
    }
    Naplo(QStringLiteral("_DataSetToJSONArray.end"));
    return eredmeny;
}

bool _DataSetToJSONArray(TDataSet* DataSet, TKZWJsonTomb& Tomb, const QStringList& Terkep, int Limit, QString& Hiba)
{
    return _DataSetToJSONArray(DataSet, Tomb, Terkep, Limit, {}, {}, Hiba);
}

namespace {

// Holds what tells one send function from another; the rest of the work is common to them in Kuld.
// The send functions fill it by position in braces, so a field inserted in the middle would shift
// their values.
struct TKuldes {
    QString Rutin;          // "sendKZW_Cikkek"
    QString Oldal;          // "cikkfromtervix.jsp"
    QString SorElotag;      // "\n (%d) cikkszám: " or "\nDoku: "
    // When true, SorElotag must contain %1, which Kuld fills with the row's position in the
    // answer.
    bool SorszamaIs = false;
    // A function, not a data set, so the code table is built only once a result row needs its
    // text.
    TDataSet* (*Tabla)() = nullptr;
    // The m2 codes that count as success. Documentation heads and components accept 1 and 0, the
    // other send functions only 1.
    QList<int> Sikeres;
    // When false, the text of an exception goes to the log only and the caller does not find it in
    // Eredmeny.
    bool HibaEredmenybe = true;
    bool HibaElotag = false;   // "HIBA: " before the answer's log line
};

// POSTs the array and reads the result rows from the third on.
bool Kuld(const TKuldes& k, const TKZWJsonTomb& Tomb, QString& Eredmeny, bool Commit)
{
    // These three are declared outside the try so that the catch can log how far the call got. A
    // logged status of 0 means that it failed before the status was taken from a response.
    bool eredmeny = false;
    int statusz = 0;
    QString valasz;
    try {
        const QString json = Tomb.Json();
        const QList<QPair<QString, QString>> mezok{{QStringLiteral("json"), json}};
        Naplo(QStringLiteral("--------------"));
        Naplo(QStringLiteral("json=") + json);
        Naplo(QStringLiteral("-| end |-------"));
        QString url, hiba;
        if (!Cim(k.Oldal + QStringLiteral("?") + KZWUserParams(), url, hiba))
            throw Exception(hiba);
        THttpClient http(KZWBeallitasok().Hatarok);
        KliensBeallitasa(http);
        THttpRequest r;
        r.Method = "POST";
        r.Url = url;
        // The whole array travels as one form field named json, which is why it is form-encoded
        // and not sent as a JSON body.
        r.Body = HttpFormUrlEncode(mezok);
        // Without Commit the field is left out altogether instead of being sent as 0. It is added
        // after the encoding, as a finished piece of the form.
        if (Commit)
            r.Body += "&commit=1";
        r.ContentType = "application/x-www-form-urlencoded; charset=utf-8";
        const THttpResponse a = http.Execute(r);
        a.Check();
        statusz = a.StatusCode;
        valasz = QString::fromUtf8(a.Body);
        TervixNaplo::NaplozFmt(QStringLiteral("resp(%d)=\n%s"), {int(valasz.size()), http.Policy.Excerpt(valasz)});
        Naplo(QStringLiteral("-| end |-------"));
        if (statusz != 200)
            throw Exception(QStringLiteral("HTTP %1 %2").arg(statusz).arg(a.StatusText));
        // From here on the result is narrowed by each row: one code outside Sikeres makes it false
        // for good. Reading goes on all the same, so Eredmeny also lists the rows after the failed
        // one.
        eredmeny = true;
        QJsonParseError pe;
        const QJsonDocument d = QJsonDocument::fromJson(a.Body, &pe);
        if (!d.isArray())
            throw Exception(pe.error == QJsonParseError::NoError
                                ? QStringLiteral("A válasz nem JSON tömb.")
                                : QStringLiteral("A válasz nem JSON tömb: %1").arg(pe.errorString()));
        const QJsonArray sorok = d.array();
        TervixNaplo::NaplozFmt(QStringLiteral("  Kapott rekordok száma: %d"), {int(sorok.size())});
        Naplo(QStringLiteral("-| Válasz feldolgozás |-------"));
        // The first two elements are the engine's own and are not read.
        for (int i = 2; i < sorok.size(); ++i) {
            const QJsonObject o = sorok.at(i).toObject();
            const QString m1 = KZWJsonSzovegkent(Kotelezo(o, QStringLiteral("m1")));
            // The number is the position in the whole answer, so the first result row is shown as
            // 2. Rows without an m1 value throw and end the reading.
            Eredmeny += k.SorszamaIs ? k.SorElotag.arg(i) + m1 : k.SorElotag + m1;
            const QJsonValue m2 = o.value(QStringLiteral("m2"));
            // A row without m2 keeps the code -1, which no send function lists as a success, so
            // the row counts as failed.
            int kod = -1;
            if (!m2.isNull() && !m2.isUndefined())
                kod = EgeszErtek(m2, QStringLiteral("m2"));
            const QString szoveg = KZWHibaSzoveg(k.Tabla(), kod);
            Eredmeny += QStringLiteral(", %1: %2").arg(kod).arg(szoveg);
            eredmeny = eredmeny && k.Sikeres.contains(kod);
            TervixNaplo::NaplozFmt(QStringLiteral(" %d: %s | hibakód: %d = %s | válasz: %s"),
                                   {i, m1, kod, szoveg, eredmeny ? QStringLiteral("True") : QStringLiteral("False")});
        }
        Naplo(QStringLiteral("-| Válasz feldolgozás vége |-------"));
    } catch (const std::exception& e) {
        // An answer that cannot be read is no success, whatever the status was.
        eredmeny = false;
        TervixNaplo::NaplozFmt((k.HibaElotag ? QStringLiteral("HIBA: ") : QString())
                                   + QStringLiteral("Response code: %d, Response string:\n%s"),
                               {statusz, KZWBeallitasok().Hatarok.Excerpt(valasz)}, true);
        TervixNaplo::NaplozFmt(k.Rutin + QStringLiteral(": %s"), {ExceptionMessage(e)}, true);
        // Appended after the rows already read, so the caller sees which ones were answered before
        // the error.
        if (k.HibaEredmenybe)
            Eredmeny += u'\n' + ExceptionMessage(e);
    }
    return eredmeny;
}

// The checks of a data set to send; false with the text appended.
bool Adatforras(TDataSet* DataSet, QString& Eredmeny)
{
    if (!DataSet) {
        Eredmeny += QStringLiteral("\nAdatforrás hiba (nincs inicializálva)!");
        return false;
    }
    // A closed data set is opened here and stays open after the call. IsEmpty is asked only after
    // that, so a closed set is not taken for an empty one.
    if (!DataSet->Active())
        DataSet->Open();
    if (DataSet->IsEmpty()) {
        Eredmeny += QStringLiteral("\nAdatforrás hiba (üres)!");
        return false;
    }
    return true;
}

// Logs its text when it goes out of scope. sendKZW_Cikkek uses it so that the closing log line is
// written on each way out, the early return included.
struct TNaploVeg {
    QString Szoveg;
    ~TNaploVeg() { TervixNaplo::Naploz(Szoveg); }
};

// Checks, converts and posts a data set in one request. A conversion error ends the call before
// anything is sent, and its text replaces Eredmeny.
bool AdathalmazKuldese(const TKuldes& k, TDataSet* DataSet, TKZWTerkep Terkep, int Limit, QString& Eredmeny,
                       bool Commit)
{
    Eredmeny.clear();
    if (!Adatforras(DataSet, Eredmeny))
        return false;
    Naplo(QStringLiteral("Eredmény nullázás: 0"));
    // Needed for limits other than 0, where _DataSetToJSONArray starts at the current record: a
    // documentation head sent with Limit 1 is the first record, wherever the cursor was.
    DataSet->First();
    TKZWJsonTomb tomb;
    QString hiba;
    if (!_DataSetToJSONArray(DataSet, tomb, KZWTerkep(Terkep), Limit, hiba)) {
        Eredmeny = hiba;
        return false;
    }
    return Kuld(k, tomb, Eredmeny, Commit);
}

// The identifiers come as a list, so the objects are built by hand without a field table. Tranz is
// the same in each object: sendKZW_DokuJovahagy passes 0 and sendKZW_DokuTorol passes 1. An empty
// list sends nothing.
bool AzonositokKuldese(const TKuldes& k, const QList<TKZWDokuAzon>& Azonositok, int Tranz, QString& Eredmeny,
                       bool Commit)
{
    Eredmeny.clear();
    if (Azonositok.isEmpty()) {
        Eredmeny += QStringLiteral("\nAdatforrás hiba (üres)!");
        return false;
    }
    TKZWJsonTomb tomb;
    for (int i = 0; i < Azonositok.size(); ++i) {
        TKZWJsonObjektum o;
        o.Set(QStringLiteral("gyid"), TKZWJsonErtek::EgeszSzam(Azonositok[i].gyid));
        o.Set(QStringLiteral("cikk"), TKZWJsonErtek::Szoveg(Azonositok[i].cikk));
        o.Set(QStringLiteral("tranz"), TKZWJsonErtek::EgeszSzam(Tranz));
        tomb.Add(o);
    }
    return Kuld(k, tomb, Eredmeny, Commit);
}

}  // namespace

bool sendKZW_Cikkek(TDataSet* Cikkek, QString& Eredmeny, bool Commit)
{
    Naplo(QStringLiteral("sendKZW_Cikkek -begin-"));
    TNaploVeg veg{QStringLiteral("sendKZW_Cikkek -end-")};
    // Eredmeny is not cleared here, unlike in AdathalmazKuldese, so the results of several
    // articles sent one after another collect in the same text.
    if (!Adatforras(Cikkek, Eredmeny))
        return false;
    TKZWJsonTomb tomb;
    QString hiba;
    // Limit 1 without a First sends the article the cursor stands on and leaves the cursor there.
    // The defaults 2 for ck_afacode and 0 for ck_kepszam go out only where the record has no value
    // of its own.
    if (!_DataSetToJSONArray(Cikkek, tomb, KZWTerkep(TKZWTerkep::Cikk), 1,
                             {QStringLiteral("2"), QStringLiteral("0")},
                             {QStringLiteral("ck_afacode"), QStringLiteral("ck_kepszam")}, hiba))
        Eredmeny += hiba;
    TKuldes k{QStringLiteral("sendKZW_Cikkek"), QStringLiteral("cikkfromtervix.jsp"),
              QStringLiteral("\n (%1) cikkszám: "), true, KZWCikkGeneralasHibak, {1}, true, true};
    return Kuld(k, tomb, Eredmeny, Commit);
}

bool sendKZW_DokuFej(TDataSet* DokuFej, QString& Eredmeny, bool Commit)
{
    Naplo(QStringLiteral("sendKZW_DokuFej"));
    // This is the one send function that keeps exception texts out of Eredmeny; after such an
    // error the caller gets false and has to look in the log for the reason.
    TKuldes k{QStringLiteral("sendKZW_DokuFej"), QStringLiteral("tetdfromtervix.jsp"), QStringLiteral("\nDoku: "),
              false, KZWDokuFejHibak, {1, 0}, false, false};
    return AdathalmazKuldese(k, DokuFej, TKZWTerkep::DokuFej, 1, Eredmeny, Commit);
}

bool sendKZW_DokuKomp(TDataSet* DokuKomp, QString& Eredmeny, bool Commit)
{
    // The data set may still be null or closed at this point, so the count is asked only when it
    // is open. Adatforras deals with both cases later.
    TervixNaplo::NaplozFmt(QStringLiteral("sendKZW_DokuKomp (DataSet) count: %d"),
                           {DokuKomp && DokuKomp->Active() ? DokuKomp->RecordCount() : 0});
    TKuldes k{QStringLiteral("sendKZW_DokuKomp"), QStringLiteral("strkfromtervix.jsp"),
              QStringLiteral("\nKomponens: "), false, KZWDokuKompHibak, {1, 0}, true, false};
    // Limit 0 sends the components together in one request, so a single failed row makes the
    // result false for the whole set.
    return AdathalmazKuldese(k, DokuKomp, TKZWTerkep::DokuKomp, 0, Eredmeny, Commit);
}

bool sendKZW_DokuJovahagy(const QList<TKZWDokuAzon>& Azonositok, QString& Eredmeny, bool Commit)
{
    Naplo(QStringLiteral("sendKZW_DokuJovahagy"));
    TKuldes k{QStringLiteral("sendKZW_DokuJovahagy"), QStringLiteral("dokujovahagy.jsp"),
              QStringLiteral("\nCikkszám: "), false, KZWDokuJovahagyHibak, {1}, true, false};
    // The 0 is the value of tranz in each object sent; deletion uses the same three fields with 1.
    return AzonositokKuldese(k, Azonositok, 0, Eredmeny, Commit);
}

bool sendKZW_DokuTorol(const QList<TKZWDokuAzon>& Azonositok, QString& Eredmeny, bool Commit)
{
    Naplo(QStringLiteral("sendKZW_DokuTorol"));
    TKuldes k{QStringLiteral("sendKZW_DokuTorol"), QStringLiteral("dokutorl.jsp"), QStringLiteral("\nCikkszám: "),
              false, KZWDokuTorlesHibak, {1}, true, false};
    return AzonositokKuldese(k, Azonositok, 1, Eredmeny, Commit);
}

bool sendKZWMegrendeles(TDataSet* Megrendeles, QString& Eredmeny, bool Commit)
{
    Naplo(QStringLiteral("sendKZWMegrendeles"));
    // Code 1 alone is a success. Apart from that the call runs as for the components: the records
    // go out in one request, and each answer row adds its own line to Eredmeny.
    TKuldes k{QStringLiteral("sendKZWMegrendeles"), QStringLiteral("megrfromtervix.jsp"),
              QStringLiteral("\nKomponens: "), false, KZWMegrendelesHibak, {1}, true, false};
    return AdathalmazKuldese(k, Megrendeles, TKZWTerkep::Megrendeles, 0, Eredmeny, Commit);
}

// ------------------------------------------------------------ code tables

namespace {

// Makes a small in-memory data set from pairs of code and text. The texts are read as UTF-8, so
// the literals in the tables below must be encoded that way.
std::unique_ptr<TClientDataSet> KodTabla(std::initializer_list<std::pair<int, const char*>> Sorok)
{
    auto ds = std::make_unique<TClientDataSet>();
    ds->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
    ds->FieldDefs().Add(QStringLiteral("hiba"), ftWideString, 500);
    ds->CreateDataSet();
    for (const auto& [kod, hiba] : Sorok) {
        ds->Append();
        ds->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
        ds->FieldByName(QStringLiteral("hiba"))->SetAsString(QString::fromUtf8(hiba));
        ds->Post();
    }
    // After the last Post the cursor stands on the last row, so it is put back on the first one
    // for whoever gets the table.
    ds->First();
    return ds;
}

}  // namespace

// Built on the first call and owned by the static, so callers borrow the pointer and must not
// delete it. They also share one cursor. The other code tables below are kept in the same way.
TDataSet* KZWCikkGeneralasHibak()
{
    static const auto t = KodTabla({
        {1, "Sikeres cikk generálás"},
        {10, "cikk besorolás hiba ( CTIP_TYPE )"},
        {11, "cikk veszélyes besorolás hiba   ( CK_VESZELYES )"},
        {12, "cikk állapotkód hiba ( 0,1 )"},
        {13, "cikk fázis állapot hiba (CK_FAZIS)"},
        {14, "cikk tipus hiba ( XCTIP tábla )"},
        {15, "cikk kezelés jellege hiba ( CK_KEZEL )"},
        {16, "cikk megnevezés hiba ( nincs )"},
        {20, "cikk csoport 1 ( CIKKCS tábla ccs_level = 1 )"},
        {21, "cikk csoport 2 ( CIKKCS tábla ccs_level = 2 )"},
        {22, "cikk csoport 3 ( CIKKCS tábla ccs_level = 3 )"},
        {23, "cikk csoport 4 ( CIKKCS tábla ccs_level = 4 )"},
        {30, "cikk VTSZ hiba ( BTOSZJ tábla )"},
        {40, "cikk mérték egység hiba ( MEE tábla )"},
        {50, "cikk szállító főkönyvi szám hiba ( MIRROR tábla )"},
        {51, "cikk vevő főkönyvi szám hiba ( MIRROR tábla )"},
        {52, "cikk export főkönyvi szám hiba ( MIRROR tábla )"},
        {53, "cikk import főkönyvi szám hiba ( MIRROR tábla )"},
        {54, "cikk eu export főkönyvi szám hiba ( MIRROR tábla )"},
        {55, "cikk eu import főkönyvi szám hiba ( MIRROR tábla )"},
        {56, "cikk termelés könyvelési paraméter hiba ( CK_TERMKONYV )"},
        {60, "cikk raktár hiba ( STOCK )"},
        {61, "cikk karantén raktár hiba  ( STOCK )"},
        {62, " cikk áfakód hiba"},
        {91, "Sikertelen cikk generálás"},
        {-99, "Sikertelen feldolgozás"},
    });
    return t.get();
}

// 0 and 1 have the same text and are both in the success list of sendKZW_DokuFej. A new success
// code has to be added there as well, because Kuld does not judge by the text.
TDataSet* KZWDokuFejHibak()
{
    static const auto t = KodTabla({
        {0, "Sikeres előkészítés"},
        {1, "Sikeres előkészítés"},
        {10, "Költséghely hiba (KTGH tábla )"},
        {20, "Alvállalkozó hiba ( UGYF tábla )"},
        {60, "Kivét raktár hiba ( STOCK )"},
        {61, "Bevét raktár hiba  ( STOCK )"},
        {91, "Már van az adott cikkre dokumentáció fej előkészítés"},
        {-99, "Sikertelen feldolgozás"},
    });
    return t.get();
}

TDataSet* KZWDokuKompHibak()
{
    static const auto t = KodTabla({
        {0, "Sikeres előkészítés"},
        {1, "Sikeres előkészítés"},
        {10, "Komponens jelleg hiba  ( 0,1,2 )"},
        {20, "Komponens jelleg - cikk típus eltérés"},
        {21, "Hiányzó erőforrás kód"},
        {22, "Nem létező erőforrás kód"},
        {30, "Közvetlen hurok, a komponens cikkszáma megegyezik a dokumentáció fej cikkszámával"},
        {60, "Kivét raktár hiba ( STOCK )"},
        {70, "A \"jelleg\" nem 0,1,2 (anyag v. félkész, művelet gép, művelet ember)"},
        {71, "A \"komp\"-ban megadott cikk jellege nincs összhangban a \"jelleg\" adattal"},
        {72, "A jelleg 1 v. 2, de nincs gép/munkaerő (efid) megadva vagy jelleg 0 és az efid ki van töltve"},
        {73, "A megadott efid nem létező gép v. munkaerő"},
        {90, "A komponens cikk nem létezik."},
        {91, "Az adott cikkre nincs dokumentáció fej előkészítés"},
        {-99, "Sikertelen feldolgozás"},
    });
    return t.get();
}

// The same number differs from table to table: 91 here means missing component lines, in
// KZWDokuFejHibak a head that already exists. A code must therefore be looked up in the table that
// belongs to the page that sent it.
TDataSet* KZWDokuJovahagyHibak()
{
    static const auto t = KodTabla({
        {1, "Sikeres dokumentáció generálás"},
        {90, "Nincs rendben lévő dokumentáció fej előkészítés"},
        {91, "Nincs a fejhez tartozó dokumentáció sor előkészítés"},
        {92, "A fejhez tartozó dokumentáció sor előkészítés hibákat tartalmaz"},
        {93, "A dokumentáció fej rekord felvétele sikertelen"},
        {94, "A dokumentáció sor rekord felvétele sikertelen"},
        {-99, "Sikertelen feldolgozás"},
    });
    return t.get();
}

TDataSet* KZWDokuTorlesHibak()
{
    static const auto t = KodTabla({
        {1, "Sikeres törlés"},
        {90, "Nincs törölhető dokumentáció fej előkészítés"},
        {91, "Sikertelen dokumentáció fej törlés"},
        {92, "Sikertelen dokumentáció fejhez tartozó komponens törlés"},
        {-99, "Sikertelen feldolgozás"},
    });
    return t.get();
}

// Kuld also uses -1 for an answer row without m2, so such a row gets the text of -1 from this
// table.
TDataSet* KZWMegrendelesHibak()
{
    static const auto t = KodTabla({
        {1, "Sikeres megrendelés generálás"},
        {10, "Nem létező ügyfél"},
        {11, "Nem megfelelő cím azonosító"},
        {12, "Nem létező költséghely"},
        {13, "A költséghely nincs a bizonylathoz rendelve"},
        {14, "Nem létező raktár"},
        {15, "Nem létező cikk"},
        {16, "A cikk állapota nem megfelelő"},
        {17, "Nem létező munkaszám"},
        {18, "A cikk ÁFA kódja nincs beállítva"},
        {20, "A bizonylat dátum üres vagy nem megfelelő"},
        {21, "A fizetési határidő üres vagy nem megfelelő"},
        {22, "Az ÁFA határidő üres vagy nem megfelelő"},
        {23, "A szállítási határidő üres vagy nem megfelelő"},
        {25, "A devizanem nem megfelelő"},
        {26, "A nettó egységár nincs megadva"},
        {30, "Nem megfelelő bizonylat típus (1,2,3)"},
        {-1, "Sikertelen bizonylat fej generálás"},
        {-2, "Sikertelen bizonylat sor generálás"},
        {-99, "Sikertelen feldolgozás"},
    });
    return t.get();
}

// Searches from the first record and returns the first match. A null table and an unknown code
// give the same text, so the caller does not need to check either beforehand.
QString KZWHibaSzoveg(TDataSet* Tabla, int Kod)
{
    if (!Tabla)
        return QStringLiteral("Ismeretlen hiba!");
    TField* kod = Tabla->FieldByName(QStringLiteral("kod"));
    TField* hiba = Tabla->FieldByName(QStringLiteral("hiba"));
    for (int i = 1; i <= Tabla->RecordCount(); ++i) {
        // Record numbers count from 1. The peek gives access to record i without First and Next,
        // and p must stay in scope until kod and hiba have been read.
        TRecordPeek p(Tabla, i);
        // IsNull is asked before AsInteger so that an empty kod cannot pass for 0, which is a real
        // code in two of the tables.
        if (p.Valid() && !kod->IsNull() && kod->AsInteger() == Kod)
            return hiba->AsString();
    }
    return QStringLiteral("Ismeretlen hiba!");
}

// Kept like the code tables: built once, owned by the static, with one cursor for all callers.
// Names are not unique, as g stands under 4 and 1247 and óra under 18 and 3848, so a unit must be
// identified by me_code.
TDataSet* KZWMertekegysegek()
{
    static const std::unique_ptr<TClientDataSet> t = [] {
        auto ds = std::make_unique<TClientDataSet>();
        ds->FieldDefs().Add(QStringLiteral("me_code"), ftInteger);
        ds->FieldDefs().Add(QStringLiteral("me_name"), ftWideString, 500);
        ds->FieldDefs().Add(QStringLiteral("me_egesz"), ftSmallint);
        ds->CreateDataSet();
        // The codes have gaps, 15 being followed by 18, so a code must not be used as a record
        // number.
        const std::initializer_list<std::tuple<int, const char*, int>> sorok{
            {1, "db", 0},     {2, "kg", 0},    {3, "dkg", 0},        {4, "g", 0},    {5, "l", 0},
            {6, "fm", 0},     {7, "cm", 0},    {8, "mm", 0},         {9, "doboz", 1}, {10, "klt", 0},
            {11, "csom", 0},  {12, "pár", 1},  {13, "m2", 0},        {14, "m3", 0},  {15, "tábla", 1},
            {18, "óra", 0},   {21, "tek", 0},  {22, "-", 0},         {26, "ív", 0},  {29, "orsó", 0},
            {30, "flak", 1},  {31, "ml", 0},   {32, "garnitúra", 1}, {40, "m", 0},   {42, "dob", 1},
            {43, "tömb", 0},  {44, "tub", 1},  {1247, "g", 0},       {3846, "ks", 0}, {3848, "óra", 0},
        };
        for (const auto& [kod, nev, egesz] : sorok) {
            ds->Append();
            ds->FieldByName(QStringLiteral("me_code"))->SetAsInteger(kod);
            ds->FieldByName(QStringLiteral("me_name"))->SetAsString(QString::fromUtf8(nev));
            ds->FieldByName(QStringLiteral("me_egesz"))->SetAsInteger(egesz);
            ds->Post();
        }
        ds->First();
        return ds;
    }();
    return t.get();
}

}  // namespace TervixAPI::KZW
