/*
 * Builds the EDIFACT INVOIC message of one stored invoice, by the rules of EDITEL or, for any
 * other provider name, of EDINET. Szamla_EDI_Generalas loads the invoice and runs the segment
 * writers in message order; they append to one TSzegmensek and read shared flags from
 * TEdiKornyezet. Missing data is mostly noted in a fault list while the building goes on, so a
 * result can hold both a message and faults. A missing invoicing GLN or a cancelled choice stops
 * it without a message. Dialogs may open on the way, so a clerk must be present. Segments stay
 * separated by line feeds until Lezart closes them.
 */
#include "invoicing/output/ediinvoic.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixalapopciotabla.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "invoicing/data/szdata.h"
#include "invoicing/data/tervixszamladata.h"
#include "invoicing/output/eszamlaelado.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/outtext.h"
#include "platform/core/sysutils.h"
#include "platform/db/fields.h"
#include "platform/db/pgarray.h"
#include "platform/db/params.h"
#include "ui/frmgetvalue.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>

#include <memory>
#include <utility>

namespace ediinvoic {

namespace {

// Unit codes that EDITEL may receive unchanged. The set is in capitals and the lookup is exact, so
// the caller upper-cases first.
const QSet<QString>& EditelKodok()
{
    static const QSet<QString> l = [] {
        const QStringList k = QStringLiteral(
        "INH P1 PCE DAY AMP CEL CCT CDL DMQ CEN CMT DMT GRM GM GJ HUR HLT HLF HTZ WEE MON JOU ANN KEL CA KGM KGS KMQ "
        "KIG KIT KMT KML KNI KNS CRT KPH KPO KPP KSD KSH KUR BO KWT LTR TE LPA MTR MTS MTK MTQ MQS MC MG SMI 4H MIN "
        "MLT MMT MML C18 MPE MSK MWH NEW NE OHM PAL PR PK PF 59 NPR ROL SEC MIL SNE TMQ TNE VLT WTT DB BRT DB1 DBZ "
        "EDB GFS GYT RE MNE CI Q TJO")
                                  .split(QLatin1Char(' '));
        return QSet<QString>(k.begin(), k.end());
    }();
    return l;
}

QString Datum(TDateTime d)
{
    // Zero stands for no date and gives the empty text; the caller's DTM segment is then still
    // written, with nothing between its colons.
    if (d == 0)
        return QString();
    return DateTimeToQDate(d).toString(QStringLiteral("yyyyMMdd"));
}

// The Hungarian settings with a decimal point, made once.
const TFormatSettings& Pont()
{
    static const TFormatSettings fs = [] {
        TFormatSettings f = TFormatSettings::Hungarian();
        f.DecimalSeparator = QLatin1Char('.');
        return f;
    }();
    return fs;
}

// Two decimals with a point in every currency, without grouping: 1234.5 gives "1234.50".
QString Osszeg(const TBcd& v)
{
    return FormatBcd(QStringLiteral("0.00"), v, Pont());
}

// A date text as "YYYYMMDD": points and spaces removed, cut to 8.
QString TisztaDatum(const QString& s)
{
    // "2024. 03. 05." and "2024-03-05" both give "20240305"; a text already in that form passes
    // unchanged.
    QString t = s;
    t.remove(QLatin1Char('.')).remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    return t.left(8);
}

// A null dataset or a missing column gives the empty text. This lets optional columns be read
// without a test, but a misspelt column name also shows up only as an empty value.
QString Mezo(const TDataSet* ds, const char* Nev)
{
    TField* f = ds ? ds->FindField(QString::fromLatin1(Nev)) : nullptr;
    return f ? f->AsString() : QString();
}

using TervixRovid::Nyit;

// The text after Jel up to the first space or line break.
QString SzovegUtan(const QString& Szoveg, const QString& Jel)
{
    const int p = Szoveg.indexOf(Jel);
    if (p < 0)
        return QString();
    // Trimmed before the end is looked for, so blanks right after the marker do not end the value
    // at once. With "Cikkszám: " the text "Cikkszám:   AB-12 címke" gives "AB-12".
    QString t = Szoveg.mid(p + Jel.size()).trimmed();
    const int v = t.indexOf(QRegularExpression(QStringLiteral("[ \r\n]")));
    return v < 0 ? t : t.left(v);
}

// Gives "name+street+city++zip+country", the tail of a NAD segment; the doubled plus leaves the
// region element empty. Each part goes through Ertek by itself, so a plus sign within a company
// name does not shift the elements after it.
QString Cim(const QString& Nev, const QString& Utca, const QString& Varos, const QString& Isz, const QString& Orszag)
{
    return Ertek(Nev) + QLatin1Char('+') + Ertek(Utca) + QLatin1Char('+') + Ertek(Varos) + QStringLiteral("++") +
           Ertek(Isz) + QLatin1Char('+') + Ertek(Orszag);
}

// What the segment writers of one invoice share.
struct TEdiKornyezet {
    bool Editel, Storno, Helyesbito;
    // T is "T" in a test run and empty otherwise. It is appended to the GLNs on the partner's
    // side, while the seller's own GLN goes out without it.
    QString T, Orszag, PartnerGLN;
};

// The message's segments in one text, each ended by a line feed and built
// in place: a 2,000-line invoice has some 24,000 of them.
class TSzegmensek {
public:
    TSzegmensek() { FSzoveg.reserve(64 * 1024); }
    // One call makes one segment: the parts are appended straight to the buffer, then a single
    // line feed and one count. A part holding a line feed would split the segment and put the UNT
    // count out, which is why free text goes through Ertek first.
    template <class... T>
    void Add(const T&... Reszek)
    {
        ((FSzoveg += Reszek), ...);
        FSzoveg += QLatin1Char('\n');
        ++FDarab;
    }
    TSzegmensek& operator<<(const QString& Szegmens)
    {
        Add(Szegmens);
        return *this;
    }
    // Segments so far: the place of the next one.
    int Darab() const { return FDarab; }
    // The segments joined by line feeds.
    QString Szoveg()
    {
        if (FDarab > 0)
            FSzoveg.chop(1);
        // Moves the buffer out, so this is called once, after the last segment; the object has no
        // usable text afterwards.
        return std::move(FSzoveg);
    }
    // The place of UNH, counted from by UNT.
    int UNH = 0;

private:
    QString FSzoveg;
    int FDarab = 0;
};

// A copy of the address row the clerk picked. IdeSzamlaz makes that address the invoicee as well
// as the delivery point.
struct TValasztottCim {
    QString Nev, Utca, Varos, Isz, GLN;
    bool IdeSzamlaz = false;
};

}  // namespace

// The platform's one rule: a line break or another control character would
// end the segment or the envelope's XML, so it becomes a blank; separators are released.
QString Ertek(const QString& Szoveg) { return OutEdifact(Szoveg); }

// The table of Hungarian unit names comes first, then EDITEL's own codes, then PCE. "kg" gives KGM
// for both providers. "KGM" itself passes for EDITEL but gives PCE otherwise. "DB" is among
// EDITEL's codes, yet the table turns it into PCE.
QString EgysegKod(const QString& Me, bool Editel)
{
    // Full Unicode upper-casing: "méter" and "óra" meet the table's "MÉTER" and "ÓRA".
    const QString m = Me.trimmed().toUpper();
    QString kod = QStringLiteral("PCE");
    if (Editel && EditelKodok().contains(m))
        kod = m;
    // The units by their code, made once; the message asks for every line.
    static const QHash<QString, QString> kodok = [] {
        struct TSor {
            const char* Kod;
            const char* Egysegek;
        } static const tabla[] = {
            {"PCE", "DB|TÉTEL|PLD|PL|PCS|DARAB"}, {"KGM", "KG|KILOGRAMM|KILOGRAM"}, {"TNE", "TONNA"},
            {"KWH", "KILOWATT ÓRA|KW|KWH"},       {"DAY", "NAP"},                    {"HUR", "ÓRA"},
            {"MIN", "PERC"},                      {"MON", "HÓ|HÓNAP"},               {"LTR", "LITER"},
            {"KTM", "KILOMÉTER|KILÓMÉTER|KILOMETER"}, {"MTQ", "M3|KÖBMÉTER"},        {"MTR", "M|MÉTER|FOLYÓMÉTER"},
            {"CT", "KARTON"},                     {"BX", "DOBOZ"},                   {"PA", "TÖMB|GARN.|CS|CSOMA|CSOM."},
        };
        // Turned around into one entry per name, so a line costs a single hash lookup instead of a
        // walk through the table.
        QHash<QString, QString> h;
        for (const TSor& s : tabla)
            for (const QString& e : QString::fromUtf8(s.Egysegek).split(QLatin1Char('|')))
                h.insert(e, QString::fromLatin1(s.Kod));
        return h;
    }();
    const auto it = kodok.constFind(m);
    return it != kodok.cend() ? it.value() : kod;
}

// A rate other than zero is "S" whatever the exemption says. At zero the id decides: "TAM" gives
// "E", "FAD" gives "AC", "EAM" gives "G", and an unlisted or empty id gives "Z". The comparison is
// exact after trimming, so the id must come in capitals.
QString AfaKategoria(const TBcd& Afa, const QString& AdomentesId)
{
    if (!Afa.IsZero())
        return QStringLiteral("S");
    static const QStringList e = {QStringLiteral("AAM"),   QStringLiteral("TAM"),    QStringLiteral("KBA"),
                                  QStringLiteral("NAM"),   QStringLiteral("KBSA"),   QStringLiteral("KBAUK"),
                                  QStringLiteral("KBAET"), QStringLiteral("EUFADE"), QStringLiteral("EUFAD37")};
    const QString id = AdomentesId.trimmed();
    if (e.contains(id))
        return QStringLiteral("E");
    if (id == QLatin1String("FAD"))
        return QStringLiteral("AC");
    if (id == QLatin1String("EAM"))
        return QStringLiteral("G");
    return QStringLiteral("Z");
}

// Turns the line feed form into the transmitted one: "A\nB" becomes "A'B'". The last apostrophe is
// added by hand because the text has no closing line feed; with one, an empty segment would
// follow.
QString Lezart(const QString& EDI)
{
    QString t = EDI;
    t.replace(QLatin1Char('\n'), QLatin1Char('\''));
    return t + QLatin1Char('\'');
}

// Counts from UNH to UNT, both included, which is the number UNT itself has to state; UNA and UNB
// before them stay out. It needs the line feed form, so it must run before Lezart. Without a UNH
// the result is 0.
int UNHUNTSzegmensek(const QString& EDI)
{
    int n = 0;
    bool benne = false;
    for (const QString& s : EDI.split(QLatin1Char('\n'))) {
        if (s.startsWith(QLatin1String("UNH+")))
            benne = true;
        if (benne)
            ++n;
        if (s.startsWith(QLatin1String("UNT+")))
            break;
    }
    return n;
}

namespace {

// An article of the register as an EDINET line needs it: its key, its
// partner code and EAN.
struct TEdinetCikk {
    int Kod = 0;
    QString Idegen, EAN;
};

// A job bag's article number and order number, trimmed.
struct TTaska {
    QString Cikkszam, Rendszam;
};
using TTaskak = QHash<QString, TTaska>;

// The job bags of the lines, in one statement.
TTaskak Taskak(TTervixSzamlaTetel* tetelek)
{
    std::vector<QByteArray> szamok;
    QSet<QString> volt;
    const TField* taska = tetelek->FindField(QStringLiteral("taska"));
    // Walks the items to the end and leaves the cursor there, so a caller has to position it again
    // before reading a line.
    for (tetelek->First(); !tetelek->Eof(); tetelek->Next()) {
        const QString t = taska ? taska->AsString() : QString();
        if (!volt.contains(t)) {
            volt.insert(t);
            szamok.push_back(t.toUtf8());
        }
    }
    TTaskak h;
    if (szamok.empty())
        return h;
    auto q = Nyit(QStringLiteral("select taskaszam, cikkszam, rendszam from taska where taskaszam = any(:t)"),
                  {{QStringLiteral("t"), PgTextArray(szamok)}});
    // A bag number unknown to the table gets no entry, so value() later gives an empty article
    // number and order number for it.
    for (; !q->Eof(); q->Next())
        h.insert(Mezo(q.get(), "taskaszam"), {Mezo(q.get(), "cikkszam").trimmed(), Mezo(q.get(), "rendszam").trimmed()});
    return h;
}

// The article number an EDINET line names.
QString EdinetCikkszam(const QString& nev)
{
    // "Cikkszám: AB-12 címke" gives "AB-12"; a name without the marker gives the placeholder. The
    // batch read and the line writer both use this function, because its result is the key under
    // which an article is stored and found.
    QString cikkszam;
    if (!nev.isEmpty())
        cikkszam = SzovegUtan(nev, QStringLiteral("Cikkszám: "));
    if (cikkszam.isEmpty())
        cikkszam = QStringLiteral("Nincs cikkszám megadva");
    return cikkszam;
}

// The articles the lines of an EDINET invoice name, with their partner
// codes and EANs, in one statement.
QHash<QString, TEdinetCikk> EdinetCikkek(TTervixSzamlaTetel* tetelek, int partner)
{
    std::vector<QByteArray> szamok;
    QSet<QString> volt;
    const TField* nev = tetelek->FindField(QStringLiteral("nev"));
    for (tetelek->First(); !tetelek->Eof(); tetelek->Next()) {
        const QString c = EdinetCikkszam(nev ? nev->AsString() : QString());
        if (!volt.contains(c)) {
            volt.insert(c);
            szamok.push_back(c.toUtf8());
        }
    }
    QHash<QString, TEdinetCikk> h;
    if (szamok.empty())
        return h;
    // Each lateral join takes the row with the lowest key, so several partner codes or bar codes
    // do not multiply an article. The left joins keep an article that has neither, with empty
    // texts to be reported later.
    auto q = Nyit(QStringLiteral(
                      "select c.cikkszam, c.kod, i.cikkszam as idegen, v.cikvk_vonalkod as ean from cikk c"
                      " left join lateral (select cikkszam from idegencikk where partner = :p and cikk = c.kod"
                      " order by kod limit 1) i on true"
                      " left join lateral (select cikvk_vonalkod from cikk_vonalkodok where cikvk_cikkkod = c.kod"
                      " order by cikvk_kod limit 1) v on true"
                      " where c.cikkszam = any(:c)"),
                  {{QStringLiteral("p"), partner}, {QStringLiteral("c"), PgTextArray(szamok)}});
    for (; !q->Eof(); q->Next())
        h.insert(Mezo(q.get(), "cikkszam"),
                 {q->FieldByName(QStringLiteral("kod"))->AsInteger(), Mezo(q.get(), "idegen").trimmed(),
                  Mezo(q.get(), "ean").trimmed()});
    return h;
}

// The article of an EDINET line: its number from the line's name (asked for when the register has
// none), its partner code and EAN; false when the clerk chooses none.
bool EdinetCikkSzegmensek(TTervixKimenoSzamlaData& fej, const QString& nev, int n, const QHash<QString, TEdinetCikk>& cikkek,
                          QString& cikkszam, TSzegmensek& s, QStringList& hibak)
{
    cikkszam = EdinetCikkszam(nev);
    // Stays null until an article key is known; the later lookups depend on that.
    QVariant ck;
    QString idegen, ean;
    // Found in the batch read, the line needs no further query. Otherwise the clerk is asked for
    // an article in the middle of the generation.
    const auto talalt = cikkek.constFind(cikkszam);
    if (talalt != cikkek.cend()) {
        ck = talalt->Kod;
        idegen = talalt->Idegen;
        ean = talalt->EAN;
    } else {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nem létező cikkszám: ") + cikkszam +
                                              QStringLiteral(" Válasszon cikket!"));
        auto cikkek = Nyit(QStringLiteral("select kod, cikkszam, nev from cikk order by nev"), {}, {});
        QStringList sorok;
        // The key goes to the end of each row behind a marker, since the dialog gives back only
        // the chosen text.
        for (cikkek->First(); !cikkek->Eof(); cikkek->Next())
            sorok << Mezo(cikkek.get(), "cikkszam") + QLatin1Char(' ') + Mezo(cikkek.get(), "nev") +
                         QStringLiteral(" CikkId: ") + Mezo(cikkek.get(), "kod");
        QString valasz;
        // Closing the dialog and confirming an empty choice both end the whole generation, not
        // just this line.
        if (!frmGetValue::GetComboValue(QStringLiteral("Cikk kereső"), QStringLiteral("Válassza ki a cikket!"), valasz, sorok,
                           true) ||
            valasz.isEmpty()) {
            hibak << QStringLiteral("Nem választott cikket! Küldje be újra cikk választással!");
            return false;
        }
        // Searched from the end, because the article's name may hold the same text. The 9 is the
        // marker's length: "AB-12 Doboz CikkId: 57" gives the key 57 and, below, the number
        // "AB-12".
        const int p = int(valasz.lastIndexOf(QLatin1String(" CikkId: ")));
        if (p < 0)
            hibak << QStringLiteral("Hiba! A cikkszám nincs a cikktörzsben! Cikkszám:") + cikkszam;
        else
            ck = valasz.mid(p + 9).trimmed().toInt();
        cikkszam = valasz.section(QLatin1Char(' '), 0, 0);
    }
    // cikkek is the parameter again here; the query of the same name ended with the else block. An
    // article picked by hand was not in the batch read, so its partner code and EAN are read now,
    // by the same lowest-key rule.
    if (talalt == cikkek.cend() && !ck.isNull()) {
        QVariant v;
        TervixQuery::GetSQLValue(
            QStringLiteral("select cikkszam from idegencikk where partner = :p and cikk = :c order by kod limit 1"),
            {QStringLiteral("p"), QStringLiteral("c")}, {fej.daPartner(), ck}, QString(), v);
        idegen = v.toString().trimmed();
        TervixQuery::GetSQLValue(
            QStringLiteral("select cikvk_vonalkod from cikk_vonalkodok where cikvk_cikkkod = :c order by cikvk_kod"
                           " limit 1"),
            {QStringLiteral("c")}, {ck}, QString(), v);
        ean = v.toString().trimmed();
    }
    if (cikkszam == QLatin1String("Nincs cikkszám megadva"))
        hibak << QStringLiteral("Hiba! A tétel megnevezésében nem szerepel a \"Cikkszám:\"! :\n") + nev;
    // A missing code is noted and replaced by a placeholder text instead of stopping, so one run
    // collects the faults of all lines and the segments keep their places. The EAN below is
    // treated in the same way.
    if (idegen.isEmpty()) {
        hibak << QStringLiteral("Hiba! A ") + cikkszam +
                     QStringLiteral(" cikkszámhoz nincs felvéve az idegen partnerkód a cikktörzsben!");
        idegen = QStringLiteral("Nincs Idegen cikkszám megadva");
    }
    if (ean.isEmpty()) {
        hibak << QStringLiteral("Hiba! A ") + cikkszam +
                     QStringLiteral(" cikkszámhoz nincs felvéve a vonalkód (EAN13) a cikktörzsben!");
        ean = QStringLiteral("Nincs EAN kód megadva");
    }
    s.Add(QLatin1String("LIN+"), QString::number(n), QLatin1String("++"), Ertek(ean), QLatin1String(":EN"));
    s.Add(QLatin1String("PIA+1+"), Ertek(idegen), QLatin1String(":IN"));
    return true;
}

// The VAT exemption of a 0 % line: the line's, else its tariff number's
// (read once a number, into vtszMentes), else AAM.
QString Adomentes(const TField* mentes, const QString& vtsz, QHash<QString, QString>& vtszMentes)
{
    QString adomentes = mentes ? mentes->AsString().trimmed() : QString();
    if (adomentes.isEmpty()) {
        auto m = vtszMentes.find(vtsz);
        // An empty answer is stored too, so a tariff number without an exemption is queried once
        // and not again on each line.
        if (m == vtszMentes.end()) {
            QVariant v;
            TervixQuery::GetSQLValue(QStringLiteral("select nav_adomentes_id from vtsz where kod = :k"),
                                     {QStringLiteral("k")}, {vtsz}, QString(), v);
            m = vtszMentes.insert(vtsz, v.toString().trimmed());
        }
        adomentes = m.value();
    }
    // Neither the line nor its tariff number names an exemption. The fallback is logged, and
    // AfaKategoria then gives "E" for it instead of "Z".
    if (adomentes.isEmpty()) {
        TervixNaplo::Naploz(QStringLiteral("A VTSZ (\"") + vtsz +
               QStringLiteral("\") nav_adomentes_ID adatai nincsenek meghatározva! Alapértelmezett AAM - Alanyi "
                              "adómentesként lesz feltüntetve!"));
        adomentes = QStringLiteral("AAM");
    }
    return adomentes;
}

// The fields of the items a line's segments read, found once a message.
struct TTetelMezok {
    explicit TTetelMezok(TTervixSzamlaTetel* t)
        : Taska(t->FindField(QStringLiteral("taska"))), Nev(t->FindField(QStringLiteral("nev"))),
          Vtsz(t->FindField(QStringLiteral("vtsz"))), Me(t->FindField(QStringLiteral("me"))),
          Mentes(t->FindField(QStringLiteral("nav_adomentes_id")))
    {
    }
    // Null when the items have no such column, which Szoveg reads as the empty text. The pointers
    // stay bound to the dataset, so they give the values of whichever line the cursor stands on.
    TField *Taska, *Nev, *Vtsz, *Me, *Mentes;
    static QString Szoveg(const TField* f) { return f ? f->AsString() : QString(); }
};

// The segments of the n-th line (LIN, PIA, IMD, QTY, MOA, PRI, TAX), its net
// into vNetto and its amounts into the VAT summary by rate; taskak and
// edinetCikkek hold what the lines' job bags and articles were read as,
// vtszMentes the exemptions of the tariff numbers read so far.
// False when the clerk picked no article for a line whose number is not in
// the item register.
bool TetelSzegmensek(TTervixKimenoSzamlaData& fej, TTervixSzamlaTetel* tetelek, const TTetelMezok& M, int n,
                     const TEdiKornyezet& K,
                     const TTaskak& taskak, const QHash<QString, TEdinetCikk>& edinetCikkek,
                     QHash<QString, QString>& vtszMentes, TSzegmensek& s, QStringList& hibak, TBcd& vNetto,
                     std::vector<TervixSzamlaData::TAfaSor>& afaSorok)
{
    const bool editel = K.Editel;
    const bool storno = K.Storno;
    const bool helyesbito = K.Helyesbito;
    const QString taska = M.Szoveg(M.Taska);
    // EDITEL lines use the job bag's article number. On EDINET lines EdinetCikkSzegmensek
    // overwrites it with the one from the line's name or the clerk's choice, and the PIA segment
    // with ":SA" carries that.
    QString cikkszam = taskak.value(taska).Cikkszam;
    const bool vanCikkszam = !cikkszam.isEmpty();
    if (!vanCikkszam)
        cikkszam = QStringLiteral("Nincs cikkszám megadva");
    const QString nev = M.Szoveg(M.Nev);
    if (editel) {
        if (!vanCikkszam)
            hibak << QStringLiteral("Hiba! A ") + taska + QStringLiteral(" táskában nincs megava a cikkszám!");
        s.Add(QLatin1String("LIN+"), QString::number(n), QLatin1String("++"), Ertek(cikkszam), QLatin1String(":UP"));
    } else if (!EdinetCikkSzegmensek(fej, nev, n, edinetCikkek, cikkszam, s, hibak)) {
        return false;
    }
    s.Add(QLatin1String("PIA+1+"), Ertek(cikkszam), QLatin1String(":SA"));
    const QString vtsz = M.Szoveg(M.Vtsz).trimmed();
    if (!vtsz.isEmpty())
        s.Add(QLatin1String("PIA+1+"), Ertek(vtsz), QLatin1String(":HS"));
    // The name is cut to 35 characters first; colons and outer blanks go afterwards, so the result
    // may be shorter. Release characters added by Ertek do not count towards the cut.
    s.Add(QLatin1String("IMD+F++:::"), Ertek(nev.left(35).remove(QLatin1Char(':')).trimmed()));
    const TTervixSzamlaTetel::TErtekek e = tetelek->Ertekek();
    const TBcd& db = e.Db;
    const TFormatSettings& fs = Pont();
    // Up to four decimals without trailing zeros: 2.5 goes out as "2.5" and 3 as "3".
    s.Add(QLatin1String("QTY+47:"), FormatBcd(QStringLiteral("0.####"), db, fs), QLatin1Char(':'),
          EgysegKod(M.Szoveg(M.Me), editel));
    const TBcd &netto = e.NTotal, &brutto = e.Brutto, &egysegar = e.Netto;
    // On a storno or correcting invoice the gross amount and the unit price lose a minus sign,
    // while the net and tax amounts keep theirs. A storno line of net -100 and gross -127 gives
    // MOA+128:127.00, MOA+66:-100.00 and MOA+124:-27.00.
    auto absz = [&](const TBcd& v) { return (storno || helyesbito) && v.IsNegative() ? -v : v; };
    s.Add(QLatin1String("MOA+128:"), Osszeg(absz(brutto)));
    s.Add(QLatin1String("MOA+66:"), Osszeg(netto));
    s.Add(QLatin1String("PRI+AAA:"), Osszeg(absz(egysegar)));
    if (editel)
        s.Add(QLatin1String("RFF+LI:"), QString::number(n * 10));
    const TBcd& afa = e.Afa;
    // Looked up for a zero rate only; a taxed line needs no exemption and so costs no query.
    const QString adomentes = afa.IsZero() ? Adomentes(M.Mentes, vtsz, vtszMentes) : QString();
    s.Add(QLatin1String("TAX+7+VAT+++:::"), FormatBcd(QStringLiteral("0.##"), afa, fs), QLatin1Char('+'),
          AfaKategoria(afa, adomentes));
    // Taken as the difference and not from the rate, so net and tax add up to the line's gross
    // amount.
    const TBcd afaErtek = brutto - netto;
    s.Add(QLatin1String("MOA+124:"), Osszeg(afaErtek));
    s.Add(QLatin1String("MOA+203:"), Osszeg(netto));
    // Handed back so that the caller can sum the same values the lines state in MOA+203.
    vNetto = netto;
    TervixSzamlaData::AfaSorba(afaSorok, afa, QString(), netto, afaErtek, brutto);
    return true;
}

// The buyer, the delivery point and the invoicee (NAD+BY, DP, IV with their
// tax numbers), from the partner, the delivery note's address or one the
// clerk picks; the partner's API reference into vApiRef. False when the
// clerk gave no address or the partner has no invoicing GLN: the message is
// in the list of faults.
bool FelekSzegmensek(TTervixKimenoSzamlaData& fej, TDataSet* partner, TDataSet* szallito, const TEdiKornyezet& K,
                     TSzegmensek& s, QStringList& hibak, QString& vApiRef)
{
    // With a delivery note the delivery GLN is settled step by step: the note's own, then one the
    // clerk picks, then the invoicing GLN when the partner has no address with a GLN. Without a
    // note EDITEL names the partner itself as buyer and EDINET records a fault. Each path that
    // returns true writes exactly one NAD+IV.
    const bool vanSzallito = !szallito->IsEmpty();
    const bool editel = K.Editel;
    const QString& T = K.T;
    const QString& orszag = K.Orszag;
    const QString& partnerGLN = K.PartnerGLN;
    // One column holds up to three values parted by commas: "111,Mode:VSZA,A7" gives the GLN
    // "111", the VSZA mode and the API reference "A7". value() gives the empty text for a part
    // left out, so "111" alone is enough.
    const QStringList szamlaGLNReszek = Mezo(partner, "par_edi_szamlaglnkod").split(QLatin1Char(','));
    const QString szamlaGLN = szamlaGLNReszek.value(0).trimmed();
    const bool vsza = szamlaGLNReszek.value(1).trimmed() == QLatin1String("Mode:VSZA");
    vApiRef = szamlaGLNReszek.value(2).trimmed();
    if (szamlaGLN.isEmpty()) {
        hibak << QStringLiteral("Nincs megadva a partner alapértelmeyett számlázási GLN száma!")
              << QStringLiteral("(Számlázási címét is kötelező kitölteni.)")
              << QStringLiteral("Akkor is kell az alapértelmezett, ha a minden szállítási cím egyben a számlázási cím is!")
              << QStringLiteral("Ebben az esetben az alapértelmezett legyen valamelyik szállítási cím.");
        return false;
    }
    QString adoszam = Mezo(partner, "adoszam");
    const QString vaSor = QStringLiteral("RFF+VA:") + Ertek(adoszam);
    // In VSZA mode the buyer's tax number goes out without hyphens: "12345678-2-41" becomes
    // "12345678241". The closing NAD+IV uses vaSor, which keeps them.
    const QString vaSorVsza = QStringLiteral("RFF+VA:") + Ertek(vsza ? QString(adoszam).remove(QLatin1Char('-')) : adoszam);
    const QString szamlazasiCim = Cim(Mezo(partner, "ceg"), Mezo(partner, "utca"), Mezo(partner, "varos"),
                                      Mezo(partner, "isz"), orszag);
    bool ideSzamlaz = false;
    if (vanSzallito) {
        QString szallGLN = Mezo(szallito, "szallf_EDI_GLNkod").trimmed();
        QVariant v;
        TervixQuery::GetSQLValue(QStringLiteral("select partc_edi_glnkod from partcimek where partc_edi_glnkod is not null"
                                                " and partc_edi_glnkod <> '' and partner = :p limit 1"),
                                 {QStringLiteral("p")}, {fej.daPartner()}, QString(), v);
        // Tells whether the partner has any address with a GLN, that is, whether there is
        // something for the clerk to choose from.
        const bool vanGLNCim = !v.isNull() && !v.toString().trimmed().isEmpty();
        // Asked when no stored address carries the note's GLN. A yes clears the GLN, which opens
        // the chooser below; a no keeps it as it is.
        if (!szallGLN.isEmpty() && vanGLNCim) {
            if (!TervixQuery::SQLHasRows(QStringLiteral("select 1 from partcimek where partc_edi_glnkod = :g"),
                                         {QStringLiteral("g")}, {szallGLN}) &&
                frmTervixMsgDialog::TervixQuestion(QStringLiteral("A szállítási EDI GLN cím azonos a számlázási címmel! "
                                                                  "Megváltoztatja a szállítási címet?"),
                                                   -1, nullptr, false, 48))
                szallGLN.clear();
        }
        bool valasztott = false;
        if (szallGLN.isEmpty() && vanGLNCim) {
            frmTervixMsgDialog::TervixShowMessage(
                QStringLiteral("Az EDI parnter szállítási címe nem lett kiválasztva a szállítón! Válaszon címet!"));
            auto cimek = Nyit(QStringLiteral("select * from partcimek where partner = :p order by kod"),
                              {QStringLiteral("p")}, {fej.daPartner()});
            QStringList sorok;
            for (cimek->First(); !cimek->Eof(); cimek->Next())
                sorok << Mezo(cimek.get(), "ceg") + QLatin1Char(' ') + Mezo(cimek.get(), "varos") + QLatin1Char(' ') +
                             Mezo(cimek.get(), "utca") + QLatin1Char(' ') + Mezo(cimek.get(), "isz") +
                             QStringLiteral(" GLN: ") + Mezo(cimek.get(), "partc_edi_glnkod") + QStringLiteral(" Id: ") +
                             Mezo(cimek.get(), "kod");
            QString valasz;
            // A cancelled dialog and a text without the key marker both come out as -1 and stop
            // the generation.
            const int p = frmGetValue::GetComboValue(QStringLiteral("Szállítási cím"), QStringLiteral("Válassza ki a címet!"), valasz,
                                        sorok, true)
                              ? int(valasz.lastIndexOf(QLatin1String(" Id: ")))
                              : -1;
            if (p < 0) {
                hibak << QStringLiteral("Nem választott szállítási címet! Küldje be újra cím választással!");
                return false;
            }
            // The 5 is the length of " Id: ". The list was built by running the query to its end,
            // so the cursor goes back to the first row before the chosen one is looked for.
            const int cimKod = valasz.mid(p + 5).trimmed().toInt();
            cimek->First();
            while (!cimek->Eof() && cimek->FieldByName(QStringLiteral("kod"))->AsInteger() != cimKod)
                cimek->Next();
            TValasztottCim c;
            c.Nev = Mezo(cimek.get(), "ceg");
            c.Utca = Mezo(cimek.get(), "utca");
            c.Varos = Mezo(cimek.get(), "varos");
            c.Isz = Mezo(cimek.get(), "isz");
            c.GLN = Mezo(cimek.get(), "partc_edi_glnkod").trimmed();
            c.IdeSzamlaz = cimek->FieldByName(QStringLiteral("partc_edi_ideszamlaz"))->AsBoolean();
            ideSzamlaz = c.IdeSzamlaz;
            const QString cCim = Cim(c.Nev, c.Utca, c.Varos, c.Isz, orszag);
            // The buyer is the chosen address when that is invoiced itself or VSZA mode is on;
            // otherwise it is the invoicing address. The delivery point is the chosen one in both
            // cases.
            if (ideSzamlaz || vsza)
                s << QStringLiteral("NAD+BY+") + Ertek(c.GLN + T) + QStringLiteral("::9++") + cCim;
            else
                s << QStringLiteral("NAD+BY+") + Ertek(szamlaGLN + T) + QStringLiteral("::9++") + szamlazasiCim;
            s << vaSorVsza;
            s << QStringLiteral("NAD+DP+") + Ertek(c.GLN + T) + QStringLiteral("::9++") + cCim;
            // The invoicee is written here for an address invoiced on its own; ideSzamlaz then
            // holds back the general NAD+IV at the end.
            if (ideSzamlaz) {
                s << QStringLiteral("NAD+IV+") + Ertek(c.GLN + T) + QStringLiteral("::9++") + cCim;
                s << vaSorVsza;
            }
            szallGLN = c.GLN;
            // szallGLN is filled by now, so without this flag the next block would write the buyer
            // and the delivery point a second time.
            valasztott = true;
        }
        // No address of the partner has a GLN, so there was nothing to choose; the invoicing GLN
        // stands in for the delivery point.
        if (szallGLN.isEmpty() && !vanGLNCim)
            szallGLN = szamlaGLN;
        if (!szallGLN.isEmpty() && !valasztott) {
            const QString szCim = Cim(Mezo(szallito, "ceg"), Mezo(szallito, "utca"),
                                      Mezo(szallito, "varos"), Mezo(szallito, "isz"), orszag);
            if (vsza)
                s << QStringLiteral("NAD+BY+") + Ertek(szallGLN + T) + QStringLiteral("::9++") + szCim;
            else
                s << QStringLiteral("NAD+BY+") + Ertek(szamlaGLN + T) + QStringLiteral("::9++") + szamlazasiCim;
            s << vaSorVsza;
            s << QStringLiteral("NAD+DP+") + Ertek(szallGLN + T) + QStringLiteral("::9++") + szCim;
        }
        // Still empty here when the chosen address row has no GLN of its own. Only EDINET treats
        // that as a fault.
        if (!editel && szallGLN.isEmpty())
            hibak << QStringLiteral("A szállítási cím GLN kódja nincs megadva a partnertörzsben a címekben!")
                  << QStringLiteral("Vagy a szállítólevelen nem lett kiválasztva a partner címe!") + fej.daNev();
    } else if (editel) {
        s << QStringLiteral("NAD+BY+") + Ertek(partnerGLN + T) + QStringLiteral("::9++") +
                 Cim(Mezo(partner, "company"), Mezo(partner, "street"), Mezo(partner, "city"),
                     Mezo(partner, "zip"), orszag);
        s << vaSor;
    } else {
        hibak << QStringLiteral(
            "Nem adható fel a számla, mert nem szállítólevélből készült, ezért nincs szállítási cím GLN kódja!");
    }
    if (!ideSzamlaz) {
        s << QStringLiteral("NAD+IV+") + Ertek(szamlaGLN + T) + QStringLiteral("::9++") + szamlazasiCim;
        s << vaSor;
    }
    return true;
}

// The closing segments: the counts, the totals (the lines' sum, the head's
// tax and amounts due), the tax rows, UNT and UNZ.
void Osszesitok(TTervixKimenoSzamlaData& fej, int n, const TBcd& sorokNetto,
                const std::vector<TervixSzamlaData::TAfaSor>& sorok, const QString& kod, TSzegmensek& s)
{
    // UNS+S parts the lines from the summary, so it must follow the last line and precede the
    // totals.
    s << QStringLiteral("UNS+S");
    s << QStringLiteral("CNT+2:") + QString::number(n);
    // The lines' total is their sum, so a receiver adds the lines up to it;
    // the tax and the amounts due are the stored head's, as printed.
    const TBcd fNetto = fej.daDNetto(), fAfa = fej.daDAFA(), fBrutto = fNetto + fAfa;
    s << QStringLiteral("MOA+79:") + Osszeg(sorokNetto);
    s << QStringLiteral("MOA+9:") + Osszeg(fBrutto);
    s << QStringLiteral("MOA+176:") + Osszeg(fAfa);
    s << QStringLiteral("MOA+77:") + Osszeg(fBrutto);
    // The rows are the exact sums of the items by rate, whatever the
    // currency, so they add up to what the lines say.
    for (const TervixSzamlaData::TAfaSor& r : sorok) {
        const QString kulcs = FormatBcd(QStringLiteral("0.##"), r.Afa, Pont());
        s << QStringLiteral("TAX+7+VAT+++:::") + kulcs + QStringLiteral("+S");
        s << QStringLiteral("MOA+125:") + Osszeg(r.Netto);
        s << QStringLiteral("MOA+124:") + Osszeg(r.Ertek);
        s << QStringLiteral("TAX+7+VAT+++:::") + kulcs + QStringLiteral("+S");
        s << QStringLiteral("MOA+128:") + Osszeg(r.Brutto);
    }
    // Darab() is read before UNT is appended and so equals UNT's own place. With UNH at 2 and UNT
    // at 40 the count is 40 - 2 + 1 = 39, both ends included. The reference must repeat the one in
    // UNH.
    s.Add(QLatin1String("UNT+"), QString::number(s.Darab() - s.UNH + 1), QLatin1Char('+'), kod);
    // One message in the interchange, closed with the same reference that UNB opened it with.
    s << QStringLiteral("UNZ+1+") + kod;
}

// The interchange and message heads, the document, its dates, payment, note and reference.
void FejSzegmensek(TTervixKimenoSzamlaData& fej, const TEdiKornyezet& K, const QString& sajatGLN, const QString& kod,
                   const QString& Tipus, const QString& Szamlaszam, bool aTeszt, TSzegmensek& s)
{
    // Read once, so the date and the time in UNB belong to the same moment even around midnight.
    const QDateTime most = QDateTime::currentDateTime();
    // Names the separators for all that follows, so it must come first. Its last character, the
    // segment terminator, is not in the text: Lezart supplies it when it turns the line feed into
    // an apostrophe.
    s << QStringLiteral("UNA:+.? ");
    s << QStringLiteral("UNB+UNOD:3+") + Ertek(sajatGLN) + QStringLiteral(":14+") + Ertek(K.PartnerGLN + K.T) +
             QStringLiteral(":14+") + most.toString(QStringLiteral("yyMMdd")) + QLatin1Char(':') +
             most.toString(QStringLiteral("HHmm")) + QLatin1Char('+') + kod + QStringLiteral("++INVOIC");
    // Taken just before UNH is appended, so it is the place of UNH itself: 2, after UNA and UNB.
    s.UNH = s.Darab();
    s << QStringLiteral("UNH+") + kod + QStringLiteral("+INVOIC:D:96A:UN:EAN008");
    QString dokKod = Tipus == QLatin1String("P") ? QStringLiteral("325") : QStringLiteral("380");
    // Tested last, so a correcting invoice is 384 even when Tipus is "P".
    if (K.Helyesbito)
        dokKod = QStringLiteral("384");
    // The number is cut to 17 characters before colons are removed. The closing 1 marks a
    // cancellation and 9 an original message.
    s << QStringLiteral("BGM+") + dokKod + QLatin1Char('+') +
             Ertek(Szamlaszam.left(17).remove(QLatin1Char(':')).trimmed()) + QLatin1Char('+') +
             (K.Storno ? QStringLiteral("1") : QStringLiteral("9"));
    // 102 is the format code for an eight-digit year, month and day, which is what Datum gives.
    s << QStringLiteral("DTM+137:") + Datum(fej.daKelt()) + QStringLiteral(":102");
    s << QStringLiteral("DTM+35:") + Datum(fej.daTeljesites()) + QStringLiteral(":102");
    const int fizmod = fej.daFizmod();
    // Payment modes 1, 2 and 3 to 8 have a code; another value leaves it empty, and the segment is
    // written all the same.
    const QString pai = fizmod == 1 ? QStringLiteral("10")
                        : fizmod == 2 ? QStringLiteral("42")
                        : (fizmod >= 3 && fizmod <= 8) ? QStringLiteral("31")
                                                       : QString();
    s << QStringLiteral("PAI+::") + pai;
    const QString megjegyzes = Mezo(&fej, "megjegyzes");
    s << QStringLiteral("FTX+PUR+++:") + Ertek(megjegyzes);
    if (aTeszt)
        s << QStringLiteral("FTX+TIN");
    // A storno or correcting invoice names the invoice it refers to and that one's date. When the
    // number is not found in szamfo, the date is left empty and no fault is recorded.
    if (K.Storno || K.Helyesbito) {
        const QString kapcsolt = Mezo(&fej, "kapcsoltszamla");
        s << QStringLiteral("RFF+DM:") + Ertek(kapcsolt);
        auto k = Nyit(QStringLiteral("select to_char(kelt, 'YYYYMMDD') from szamfo where szamlaszam = :sz"),
                      {QStringLiteral("sz")}, {kapcsolt});
        s << QStringLiteral("DTM+171:") + (k->IsEmpty() ? QString() : TisztaDatum(k->Fields()[0]->AsString())) +
                 QStringLiteral(":102");
    }
}

// The seller with its address and tax number, the currency and the payment date.
void EladoSzegmensek(TTervixKimenoSzamlaData& fej, const TTervixESzamlaEladoParameterObj& elado,
                     const QString& sajatGLN, const QString& apiRef, TSzegmensek& s)
{
    QStringList utca;
    // Blank parts are skipped, so the joined street has no double blanks: "Fő", "utca" and "12"
    // with the rest empty give "Fő utca 12".
    for (const QString* r : {&elado.Kozter, &elado.KozterJelleg, &elado.Epulet, &elado.LepcsoHaz, &elado.HazSzam,
                             &elado.Emelet, &elado.Ajto})
        if (!r->trimmed().isEmpty())
            utca << r->trimmed();
    QString eladoOrszag;
    elado.OrszagKod2(eladoOrszag);
    s << QStringLiteral("NAD+SU+") + Ertek(sajatGLN) + QStringLiteral("::9++") + Ertek(elado.CegNev) + QLatin1Char('+')
             + Ertek(utca.join(QLatin1Char(' '))) + QLatin1Char('+') + Ertek(elado.Varos) + QStringLiteral("++")
             + Ertek(elado.Irsz) + QLatin1Char('+') + Ertek(eladoOrszag);
    s << QStringLiteral("FII+RB+") + Ertek(Mezo(&fej, "bank"));
    s << QStringLiteral("RFF+VA:") + Ertek(elado.Adoszam);
    // Without a reference in the partner's GLN column the partner's own key is sent.
    s << QStringLiteral("RFF+API:") + Ertek(apiRef.isEmpty() ? QString::number(fej.daPartner()) : apiRef);
    // A currency that normalises to HUF goes out as "HUF" however it is stored; another one goes
    // out as stored, without outer blanks.
    const bool huf = TervixCommonTools::PenznemNormalizalas(fej.daDev(), true) == QLatin1String("HUF");
    s << QStringLiteral("CUX+2:") + Ertek(huf ? QStringLiteral("HUF") : fej.daDev().trimmed()) + QStringLiteral(":4");
    s << QStringLiteral("PAT+3");
    s << QStringLiteral("DTM+13:") + Datum(fej.daFizetes()) + QStringLiteral(":102");
}

}  // namespace

// Three outcomes: an unknown partner raises; a stop in the parties or the lines returns with
// Megszakitva set and EDI empty; otherwise EDI is filled and Hibalista may still hold faults.
// Callers therefore have to look at Hibalista even when there is a message.
TEDIEredmeny Szamla_EDI_Generalas(bool aTeszt, const QString& Tipus, int aSzamlaKod, const QString& Szolgaltato)
{
    TEDIEredmeny er;
    QStringList hibak;
    const bool editel = Szolgaltato == QLatin1String("EDITEL");
    const QString T = aTeszt ? QStringLiteral("T") : QString();
    TervixNaplo::Naploz(QStringLiteral("Számla XML generálás kezdete. Kód: ") + QString::number(aSzamlaKod));
    TTervixKimenoSzamlaData fej;
    fej.Megnyitas2(aSzamlaKod);
    TTervixSzamlaTetel* tetelek = fej.dsTetelek();
    auto partner =
        Nyit(QStringLiteral("select * from partner where code = :code"), {QStringLiteral("code")}, {fej.daPartner()});
    if (partner->IsEmpty())
        throw Exception(QStringLiteral("Ismeretlen számla partner!"));
    const bool storno = fej.daStorno();
    const bool helyesbito = fej.daTipus() == 5;

    TTervixESzamlaEladoParameterObj elado;
    eszamlaelado::ESzamlaEladoParameterek_Kod_Alapjan(fej.daCegkod(), elado);

    const QString partnerGLN = Mezo(partner.get(), "par_edi_glnkod").trimmed();
    if (partnerGLN.isEmpty())
        hibak << QStringLiteral("A partner GLN kódja nincs megadva a partnertörzsben!") + fej.daNev();
    const QString sajatGLN = GlobalOpcioTabla()
                                 ->ReadOption(editel ? QStringLiteral("EDI.Editel.gln") : QStringLiteral("EDI.Edinet.gln"),
                                              QString())
                                 .trimmed();
    if (sajatGLN.isEmpty())
        hibak << QStringLiteral("A Számla beállításokban nincs megadva a saját GLN kód!");

    // The invoice's key serves as the reference in UNB, UNH, UNT and UNZ, whose opening and
    // closing values must agree.
    const QString kod = QString::number(aSzamlaKod);
    er.Szamlaszam = fej.daSzamlaszam();
    QString orszag = Mezo(partner.get(), "iso_orszagkod").toUpper().trimmed();
    // A partner without a country counts as Hungarian. The same code goes into the delivery
    // addresses too, as they are written with the partner's country.
    if (orszag.isEmpty())
        orszag = QStringLiteral("HU");
    // Filled by position: the three flags are all bool, so a changed order of the fields would
    // still compile and swap their meaning.
    const TEdiKornyezet K{editel, storno, helyesbito, T, orszag, partnerGLN};
    TSzegmensek s;
    FejSzegmensek(fej, K, sajatGLN, kod, Tipus, er.Szamlaszam, aTeszt, s);
    const TTaskak taskak = Taskak(tetelek);
    // Taskak left the cursor at the end. The order number of the whole message comes from the
    // first line's job bag; without one no RFF+ON is written.
    tetelek->First();
    QString rendszam;
    if (!tetelek->Eof())
        rendszam = taskak.value(Mezo(tetelek, "taska")).Rendszam;
    if (!rendszam.isEmpty())
        s << QStringLiteral("RFF+ON:") + Ertek(rendszam);
    // An invoice may come from several delivery notes; the lowest number alone supplies the
    // reference, the date and the delivery address.
    auto szallito =
        Nyit(QStringLiteral("select s.szam, s.ceg, s.varos, s.utca, s.isz, to_char(s.kelt, 'YYYYMMDD') as keltszoveg,"
                            " s.\"szallf_EDI_GLNkod\" from szamlaszallit x join szallito s on s.szam = x.szallito_kod"
                            " where x.szamla_kod = :kod order by s.szam limit 1"),
             {QStringLiteral("kod")}, {aSzamlaKod});
    const bool vanSzallito = !szallito->IsEmpty();
    if (!rendszam.isEmpty())
        s << QStringLiteral("DTM+171:") + (vanSzallito ? TisztaDatum(Mezo(szallito.get(), "keltszoveg")) : QString()) +
                 QStringLiteral(":102");
    // Without a linked note EDITEL still gets the segment, with the number read from the invoice's
    // remark: "Szállítólevél: 123" gives "123", a remark without the marker an empty value.
    if (vanSzallito)
        s << QStringLiteral("RFF+DQ:") + Ertek(Mezo(szallito.get(), "szam"));
    else if (editel)
        s << QStringLiteral("RFF+DQ:") + Ertek(SzovegUtan(Mezo(&fej, "megjegyzes"), QStringLiteral("Szállítólevél:")));

    QString apiRef;
    if (!FelekSzegmensek(fej, partner.get(), szallito.get(), K, s, hibak, apiRef)) {
        er.Hibalista = hibak.join(QLatin1Char('\n'));
        er.Megszakitva = true;
        return er;
    }

    const QString bank = Mezo(partner.get(), "bank");
    if (!bank.isEmpty()) {
        const QString banknev = Mezo(partner.get(), "banknev");
        s << QStringLiteral("FII+PB+") + Ertek(bank) +
                 (banknev.isEmpty() ? QString() : QStringLiteral(":HUF+::::::") + Ertek(banknev));
    }
    EladoSzegmensek(fej, elado, sajatGLN, apiRef, s);

    // EDITEL lines take their article from the job bag, so the register is read for EDINET only.
    // This read moves the item cursor as well; the loop below starts again with First.
    const QHash<QString, TEdinetCikk> edinetCikkek =
        editel ? QHash<QString, TEdinetCikk>() : EdinetCikkek(tetelek, fej.daPartner());
    // Kept outside the loop, so a tariff number used on many lines is looked up once for the whole
    // invoice.
    QHash<QString, QString> vtszMentes;
    const TTetelMezok mezok(tetelek);
    int n = 0;
    TBcd sorokNetto;   // the lines' MOA+203, summed
    std::vector<TervixSzamlaData::TAfaSor> afaSorok;
    for (tetelek->First(); !tetelek->Eof(); tetelek->Next()) {
        ++n;
        TBcd netto;
        if (!TetelSzegmensek(fej, tetelek, mezok, n, K, taskak, edinetCikkek, vtszMentes, s, hibak, netto, afaSorok)) {
            er.Hibalista = hibak.join(QLatin1Char('\n'));
            er.Megszakitva = true;
            return er;
        }
        sorokNetto = sorokNetto + netto;
    }
    Osszesitok(fej, n, sorokNetto, afaSorok, kod, s);
    tetelek->First();

    // The text is taken only after Osszesitok has written the last segment, because this call
    // empties s.
    QString edi = s.Szoveg();
    edi.remove(QLatin1Char('\r'));
    er.EDI = std::move(edi).trimmed();
    er.Hibalista = hibak.join(QLatin1Char('\n'));
    TervixNaplo::NaplozKodoltAdattal(QStringLiteral("Adat:"), er.EDI);
    TervixNaplo::Naploz(QStringLiteral("Számla XML generálás kész."));
    return er;
}

}  // namespace ediinvoic
