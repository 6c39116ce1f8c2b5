/*
 * Stores, reads and edits user-defined properties of records in several bound tables. A property's
 * type picks the EGYM_adat column that holds its value, and a multiple-choice property has one row
 * per chosen key. One helper loads and saves a single property of a record, and another turns
 * stored values into readable rows. The editing data set gives each property of a known type its
 * own column and writes a record back when it is posted. All of them rest on the same type
 * registry, and the shared registry data sets have one cursor for all callers.
 */
#include "dmegyenimezok.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/core/variants.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "ui/kxdevextools.h"
#include "customfields/mezorovid.h"

#include <QSet>

namespace {

using MezoRovid::VanErtek;

// Builds the registry of bindable tables in memory. It turns read-only after the fill because
// KapcsolhatoTablak hands the same instance to everyone.
TClientDataSet* TablakLetrehozasa()
{
    auto* t = new TClientDataSet();
    t->FieldDefs().Add(QStringLiteral("kod"), ftString, 30);
    t->FieldDefs().Add(QStringLiteral("nev"), ftString, 100);
    t->FieldDefs().Add(QStringLiteral("megjelenites_mezo1_neve"), ftString, 100);
    t->FieldDefs().Add(QStringLiteral("megjelenites_mezo2_neve"), ftString, 100);
    t->AddIndex(QStringLiteral("pri"), QStringLiteral("kod"), ixPrimary);
    t->CreateDataSet();
    const QPair<const char*, QString> rows[] = {
        {"partner", QStringLiteral("Partner")}, {"taska", QStringLiteral("Táska")},
        {"ajanlat", QStringLiteral("Ajánlat")}, {"cikk", QStringLiteral("Cikk")},
        {"nev", QStringLiteral("Kapcsolattartó")}};
    for (const auto& r : rows) {
        t->Append();
        t->FieldByName(QStringLiteral("kod"))->SetAsString(QString::fromLatin1(r.first));
        t->FieldByName(QStringLiteral("nev"))->SetAsString(r.second);
        t->Post();
    }
    t->SetReadOnly(true);
    t->First();
    return t;
}

// One property type: its stored code, its display name, the EGYM_adat column of the value, whether
// it has a list of entries, and the field type used for editing. "lista1" and "listamulti" store
// the key of an entry in ertek_lookup, while "listaedit1" has a list too but stores plain text in
// ertek_str.
struct TTipusSor {
    const char* kod;
    QString nev;
    const char* mezo;
    bool lista;
    TFieldType fieldtype;
};

// The single source of type facts; TipusTablaLetrehozasa copies the same rows into a data set.
// Being static, the rows live until the program ends, so the pointers given out by TipusSor stay
// valid.
const std::vector<TTipusSor>& TipusSorok()
{
    static const std::vector<TTipusSor> rows = {
        {"bool", QStringLiteral("Logikai érték (igen/nem)"), "ertek_bool", false, ftBoolean},
        {"str", QStringLiteral("Szöveg"), "ertek_str", false, ftString},
        {"memo", QStringLiteral("Tetszőlegesen hosszú szöveg"), "ertek_memo", false, ftMemo},
        {"lista1", QStringLiteral("Kiválasztható érték"), "ertek_lookup", true, ftInteger},
        {"listamulti", QStringLiteral("Többszörös választható érték"), "ertek_lookup", true, ftInteger},
        {"listaedit1", QStringLiteral("Kiválasztható/beírható érték"), "ertek_str", true, ftString},
        {"int", QStringLiteral("Egész szám"), "ertek_int", false, ftInteger},
        {"double", QStringLiteral("Szám"), "ertek_double", false, ftFloat},
    };
    return rows;
}

const TTipusSor* TipusSor(const QString& aTipus)
{
    for (const TTipusSor& r : TipusSorok())
        if (aTipus == QLatin1String(r.kod))
            return &r;
    return nullptr;
}

TPgConnection* Conn() { return GlobalPgConnection.data(); }

// Integer keys of a "," separated text; anything else is refused.
QList<int> KulcsLista(const QString& aText)
{
    QList<int> keys;
    for (const QString& part : aText.split(QLatin1Char(','))) {
        const QString t = part.trimmed();
        // Empty parts are skipped, so "3,,5" gives 3 and 5 and an empty text gives an empty list.
        // Repeated keys are kept, and callers have to cope with them.
        if (t.isEmpty())
            continue;
        bool ok = false;
        const int k = t.toInt(&ok);
        if (!ok)
            throw Exception(QStringLiteral("Érvénytelen kód: \"%1\"!").arg(t));
        keys << k;
    }
    return keys;
}

// The loop ends because a deleted field leaves the Fields list of its data set; index 0 is then
// the next one.
void MezokTorlese(TDataSet* aDS)
{
    while (aDS->Fields().Count() > 0)
        delete aDS->Fields()[0];
}

}  // namespace

// --- Registries ----------------------------------------------------------------------

TClientDataSet* KapcsolhatoTablak()
{
    static std::unique_ptr<TClientDataSet> tablak(TablakLetrehozasa());
    return tablak.get();
}

// Locate moves the cursor of the shared registry, so a caller must not count on its position after
// this call. An unknown table code throws.
QString KapcsoltTablaAdat(const QString& aTabla, const QString& aMezo)
{
    TClientDataSet* t = KapcsolhatoTablak();
    if (!t->Locate(QStringLiteral("kod"), aTabla))
        throw Exception(QStringLiteral("Érvénytelen tábla: \"%1\"!").arg(aTabla));
    return t->FieldByName(aMezo)->AsString();
}

// aSzam becomes part of the column name, and the registry has such columns for 1 and 2. An empty
// name is reported as false.
bool MegjelenitesMezoNeve(const QString& aTabla, int aSzam, QString& oNev)
{
    oNev = KapcsoltTablaAdat(aTabla, QStringLiteral("megjelenites_mezo%1_neve").arg(aSzam));
    return !oNev.isEmpty();
}

QString Minta_Lekerdezes_Eloallitasa(const QString& aTabla)
{
    // Called for its check alone: an unknown table code throws here. The exception at the end is
    // for a table that is registered but has no sample.
    KapcsoltTablaAdat(aTabla, QStringLiteral("kod"));
    // Each sample returns the record's key as kapcsolt_kod and carries the $$$FELTETEL$$$ mark
    // inside an "in (...)", where MintaSQLFeltetellel puts a subquery. Both must stay in a changed
    // sample.
    static const QPair<const char*, const char*> mintak[] = {
        {"partner",
         "select partner.code as kapcsolt_kod, partner.code, partner.company\n"
         "from partner\nwhere 1=1\nand partner.code in ($$$FELTETEL$$$)\n"
         "order by partner.company, partner.code"},
        {"taska",
         "select taska.szam as kapcsolt_kod, taska.szam, taska.taskaszam, taska.kelt, partner.company\n"
         "from taska left join partner on (partner.code = taska.partner)\nwhere 1=1\n"
         "and taska.szam in ($$$FELTETEL$$$)\norder by taska.kelt, taska.taskaszam"},
        {"ajanlat",
         "select ajanlat.szam as kapcsolt_kod, ajanlat.szam, ajanlat.kelt, partner.company\n"
         "from ajanlat left join partner on (partner.code = ajanlat.partner)\nwhere 1=1\n"
         "and ajanlat.szam in ($$$FELTETEL$$$)\norder by ajanlat.kelt, ajanlat.szam"},
        {"cikk",
         "select cikk.kod as kapcsolt_kod, cikk.kod, cikk.cikkszam, cikk.nev\n"
         "from cikk\nwhere 1=1\nand cikk.kod in ($$$FELTETEL$$$)\norder by cikk.cikkszam, cikk.nev"},
        {"nev",
         "select nev.kod as kapcsolt_kod, nev.kod, nev.nev, partner.company\n"
         "from nev left join partner on (partner.code = nev.partner)\nwhere 1=1\n"
         "and nev.kod in ($$$FELTETEL$$$)\norder by nev.nev, partner.company"},
    };
    for (const auto& m : mintak)
        if (aTabla == QLatin1String(m.first))
            return QString::fromUtf8(m.second);
    throw Exception(QStringLiteral("A táblához (\"%1\") nincs minta lekérdezés!").arg(aTabla));
}

// Display labels of the sample query's columns, by bound table.
static QList<QPair<QString, QString>> MintaCimkek(const QString& aTabla)
{
    const QString azo = QStringLiteral("Azonosító"), megr = QStringLiteral("Megrendelő");
    if (aTabla == QLatin1String("partner"))
        return {{QStringLiteral("code"), azo}, {QStringLiteral("company"), megr}};
    if (aTabla == QLatin1String("taska"))
        return {{QStringLiteral("szam"), azo}, {QStringLiteral("taskaszam"), QStringLiteral("Táskaszám")},
                {QStringLiteral("kelt"), QStringLiteral("Kelt")}, {QStringLiteral("company"), megr}};
    if (aTabla == QLatin1String("ajanlat"))
        return {{QStringLiteral("szam"), azo}, {QStringLiteral("kelt"), QStringLiteral("Kelt")},
                {QStringLiteral("company"), megr}};
    if (aTabla == QLatin1String("cikk"))
        return {{QStringLiteral("kod"), azo}, {QStringLiteral("cikkszam"), QStringLiteral("Cikkszám")},
                {QStringLiteral("nev"), QStringLiteral("Megnevezés")}};
    // Reached for "nev" and also for a table code not matched above; the code is not checked here.
    return {{QStringLiteral("kod"), azo}, {QStringLiteral("nev"), QStringLiteral("Megnevezés")},
            {QStringLiteral("company"), megr}};
}

// Hides kapcsolt_kod, which in the samples repeats the key column beside it. Columns are looked up
// with FindField, so a query that lacks some of them is still labelled as far as it goes.
void MintaMezokCimkezese(const QString& aTabla, TDataSet* aDS)
{
    if (TField* f = aDS->FindField(QStringLiteral("kapcsolt_kod")))
        f->SetVisible(false);
    for (const auto& c : MintaCimkek(aTabla))
        if (TField* f = aDS->FindField(c.first))
            f->SetDisplayLabel(c.second);
}

// The reverse of KulcsLista: 3, 5 and 8 become "3,5,8", and an empty list becomes an empty text,
// which must not be put into an SQL "in ()".
QString KodokSzovegkent(const QList<int>& aKodok)
{
    QStringList parts;
    for (int k : aKodok)
        parts << QString::number(k);
    return parts.join(QLatin1Char(','));
}

// Directions: -2 to the front, -1 one up, 1 one down, 2 to the end. With 10, 20, 30 the call for
// 20 and 1 gives 10, 30, 20. False means the list was left as it was, so the caller has no new
// order to store.
bool SorrendMozgatas(QList<int>& aKodok, int aKod, int aIrany)
{
    const int regi = int(aKodok.indexOf(aKod));
    if (regi < 0 || aKodok.size() <= 1)
        return false;
    int uj = regi;
    switch (aIrany) {
    case -2: uj = 0; break;
    case -1: uj = regi - 1; break;
    case 1: uj = regi + 1; break;
    case 2: uj = int(aKodok.size()) - 1; break;
    default: return false;
    }
    // Covers a step past either end and a jump to the place the item already has, such as -2 for
    // the first one.
    if (uj < 0 || uj >= aKodok.size() || uj == regi)
        return false;
    aKodok.move(regi, uj);
    return true;
}

// Quotes the parts of a dotted name one by one, so schema and table stay two identifiers; quoting
// the whole would make it one name with a dot in it.
QString TablaAzonosito(const QString& aNev)
{
    QStringList parts;
    for (const QString& p : aNev.split(QLatin1Char('.')))
        parts << TPgConnection::QuoteIdent(p);
    return parts.join(QLatin1Char('.'));
}

// Replaces each mark in the text; without a mark the SQL comes back unchanged and unfiltered. The
// table given must have a kapcsolt_kod column.
QString MintaSQLFeltetellel(const QString& aSQL, const QString& aTablaNev)
{
    QString s = aSQL;
    return s.replace(QStringLiteral("$$$FELTETEL$$$"),
                     QStringLiteral("select kapcsolt_kod from ") + TablaAzonosito(aTablaNev));
}

// Makes a new data set on each call, so a form can have its own cursor on the types. The rows
// match the registry, and fieldtype holds the TFieldType as an integer.
TClientDataSet* TipusTablaLetrehozasa(QObject* aOwner)
{
    auto* t = new TClientDataSet(aOwner);
    t->FieldDefs().Add(QStringLiteral("kod"), ftString, 30);
    t->FieldDefs().Add(QStringLiteral("nev"), ftString, 200);
    t->FieldDefs().Add(QStringLiteral("mezo"), ftString, 50);
    t->FieldDefs().Add(QStringLiteral("lista"), ftBoolean);
    t->FieldDefs().Add(QStringLiteral("fieldtype"), ftInteger);
    t->CreateDataSet();
    for (const TTipusSor& r : TipusSorok()) {
        t->Append();
        t->FieldByName(QStringLiteral("kod"))->SetAsString(QString::fromLatin1(r.kod));
        t->FieldByName(QStringLiteral("nev"))->SetAsString(r.nev);
        t->FieldByName(QStringLiteral("mezo"))->SetAsString(QString::fromLatin1(r.mezo));
        t->FieldByName(QStringLiteral("lista"))->SetAsBoolean(r.lista);
        t->FieldByName(QStringLiteral("fieldtype"))->SetAsInteger(int(r.fieldtype));
        t->Post();
    }
    t->SetReadOnly(true);
    t->First();
    return t;
}

TClientDataSet* TulajdonsagTipusok()
{
    static std::unique_ptr<TClientDataSet> tipusok(TipusTablaLetrehozasa(nullptr));
    return tipusok.get();
}

// On success the shared data set from TulajdonsagTipusok stands on the row of the type, so its
// other columns can be read right after. An unknown type either throws or gives false, as
// aPanaszkodj says.
bool TipusKeresese(const QString& aTipus, bool aPanaszkodj)
{
    const bool found = TulajdonsagTipusok()->Locate(QStringLiteral("kod"), aTipus);
    if (!found && aPanaszkodj)
        throw Exception(QStringLiteral("Érvénytelen típus (\"%1\")!").arg(aTipus));
    return found;
}

// Reads the static rows and moves no cursor. The outputs are cleared first, so an unknown type
// gives false with an empty column name.
bool TipusAdatai(const QString& aTipus, QString& oMezo, bool& oLista)
{
    oMezo.clear();
    oLista = false;
    const TTipusSor* r = TipusSor(aTipus);
    if (!r)
        return false;
    oMezo = QString::fromLatin1(r->mezo);
    oLista = r->lista;
    return true;
}

int TipusMezoTipus(const QString& aTipus)
{
    const TTipusSor* r = TipusSor(aTipus);
    return r ? int(r->fieldtype) : int(ftUnknown);
}

QString TipusNev(const QString& aTipus)
{
    const TTipusSor* r = TipusSor(aTipus);
    return r ? r->nev : QString();
}

// True for the types that store the key of an entry. "listaedit1" is not among them, as its value
// is text. oMulti may be null; otherwise it is written in each case, also when the result is
// false.
bool ValasztosListaTipus(const QString& aTipus, bool* oMulti)
{
    const bool multi = aTipus == QLatin1String("listamulti");
    if (oMulti)
        *oMulti = multi;
    return multi || aTipus == QLatin1String("lista1");
}

bool BeirosListaTipus(const QString& aTipus) { return aTipus == QLatin1String("listaedit1"); }

// The code arrives as text. One that isn't a number counts as not found even if the query, run
// with 0 in its place, returned a row. The outputs are reset before the search, so a failed call
// leaves no old data in them.
bool KategoriaAdatai(const QString& aKod, bool aPanaszkodj, QString& oNev, QString& oTabla, int& oSorrend)
{
    oNev.clear();
    oTabla.clear();
    oSorrend = 0;
    bool ok = false;
    const int kod = aKod.trimmed().toInt(&ok);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select * from EGYM_kategoria where kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(ok ? kod : 0);
    q->Open();
    if (!ok || q->IsEmpty()) {
        if (aPanaszkodj)
            throw Exception(QStringLiteral("A kategória nem található!"));
        return false;
    }
    oNev = q->FieldByName(QStringLiteral("nev"))->AsString();
    oTabla = q->FieldByName(QStringLiteral("tabla"))->AsString();
    oSorrend = q->FieldByName(QStringLiteral("sorrend"))->AsInteger();
    return true;
}

// oLeiro is reset first, so after a false result it holds an empty descriptor and not the previous
// property.
bool TulajdonsagLeiroBetoltese(int aKod, bool aPanaszkodj, TTVEPropLeiro& oLeiro)
{
    oLeiro = TTVEPropLeiro();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral("select k.nev as kateg_nev, k.tabla, t.* from EGYM_tulajdonsag t "
                                "left join EGYM_kategoria k on (k.kod = t.kateg_kod) where t.kod = :kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(aKod);
    q->Open();
    if (q->IsEmpty()) {
        if (aPanaszkodj)
            throw Exception(QStringLiteral("Az adott tulajdonság nem létezik!"));
        return false;
    }
    oLeiro = PropLeiroMezokbol(q.get());
    return true;
}

// Reads the current row of a data set that has the columns of EGYM_tulajdonsag. The bound table is
// looked up through the category, so the data set needn't carry it; without a found category
// Kapcsolt_Tabla is empty.
TTVEPropLeiro PropLeiroMezokbol(TDataSet* aDataSet)
{
    TTVEPropLeiro l;
    l.Kod = aDataSet->FieldByName(QStringLiteral("kod"))->AsInteger();
    l.Nev = aDataSet->FieldByName(QStringLiteral("nev"))->AsString();
    l.Leiras = aDataSet->FieldByName(QStringLiteral("leiras"))->AsString();
    l.Kotelezo = aDataSet->FieldByName(QStringLiteral("kotelezo"))->AsBoolean();
    l.Kategoria = aDataSet->FieldByName(QStringLiteral("kateg_kod"))->AsInteger();
    l.Sorrend = aDataSet->FieldByName(QStringLiteral("sorrend"))->AsInteger();
    l.Tipus = aDataSet->FieldByName(QStringLiteral("tipus"))->AsString();
    QVariant tabla;
    TervixQuery::LookupFieldValue(QStringLiteral("EGYM_kategoria"), QStringLiteral("kod"), l.Kategoria,
                                  QStringLiteral("tabla"), tabla);
    l.Kapcsolt_Tabla = VanErtek(tabla) ? tabla.toString() : QString();
    return l;
}

bool EgyeniMezokElerheto() { return true; }

// --- TTVE_DB_Muvelet_Seged -----------------------------------------------------------------

TTVE_DB_Muvelet_Seged::TTVE_DB_Muvelet_Seged(QObject* aOwner) : QObject(aOwner) {}
TTVE_DB_Muvelet_Seged::~TTVE_DB_Muvelet_Seged() = default;

// Creates the queries once, on first use; F_AdatQ stands for the whole set, so it must not be
// created elsewhere on its own.
void TTVE_DB_Muvelet_Seged::Lekerdezesek()
{
    if (F_AdatQ)
        return;
    const QString sel = QStringLiteral("select * from EGYM_adat where kapcsolt_kod = :kk and prop_kod = :pk ");
    F_AdatQ = CreateTervixQuery(this, sel);
    F_Lookup2Q = CreateTervixQuery(this, QString());
    F_DelQ = CreateTervixQuery(this, QStringLiteral("delete from EGYM_adat where kod = :kod"));
    // The order by kod decides which row Elmentes keeps for a single value: the one with the
    // lowest kod. The space at the end of sel is needed for this concatenation.
    F_UpdateQ = CreateTervixQuery(this, sel + QStringLiteral("order by kod"), true, QStringLiteral("kod"));
    F_UpdateQ->SetDefaultValues(true);
}

// Loads the property in FLeiro for one record. The result says whether a row exists, while
// VanErteke says whether there is a value: a row with a null value gives true and false. Elmentes
// is allowed afterwards in both cases, so a first value can be saved too.
bool TTVE_DB_Muvelet_Seged::Betoltes(int aKapcsolt_Kod, TTVE_DB_Muvelet_Seged_Ertek& oErtek)
{
    oErtek = TTVE_DB_Muvelet_Seged_Ertek();
    Lekerdezesek();
    F_AdatQ->Close();
    F_AdatQ->ParamByName(QStringLiteral("kk"))->SetAsInteger(aKapcsolt_Kod);
    F_AdatQ->ParamByName(QStringLiteral("pk"))->SetAsInteger(FLeiro.Kod);
    F_AdatQ->Open();
    bool result = false;
    if (!F_AdatQ->IsEmpty()) {
        QString mezo;
        bool lista = false;
        TipusAdatai(FLeiro.Tipus, mezo, lista);
        TField* f = F_AdatQ->FieldByName(mezo);
        if (ValasztosListaTipus(FLeiro.Tipus)) {
            QList<int> keys;
            for (F_AdatQ->First(); !F_AdatQ->Eof(); F_AdatQ->Next())
                if (!f->IsNull())
                    keys << f->AsInteger();
            // Without keys the lookup is skipped, since "in ( )" isn't valid SQL. Kodja keeps the
            // keys in the order of the rows, but Erteke lists the names sorted by nev, so the two
            // orders can differ.
            if (!keys.isEmpty()) {
                oErtek.Kodja = KodokSzovegkent(keys);
                oErtek.VanErteke = true;
                F_Lookup2Q->Close();
                F_Lookup2Q->SetSQLText(QStringLiteral(" select kod, nev from EGYM_kodnev where kod in ( ") +
                                       KodokSzovegkent(keys) + QStringLiteral(") order by nev "));
                F_Lookup2Q->Open();
                QStringList names;
                for (F_Lookup2Q->First(); !F_Lookup2Q->Eof(); F_Lookup2Q->Next())
                    names << F_Lookup2Q->FieldByName(QStringLiteral("nev"))->AsString();
                F_Lookup2Q->Close();
                oErtek.Erteke = names.join(QStringLiteral("; "));
            }
        } else {
            F_AdatQ->First();
            oErtek.Erteke = f->AsVariant();
            oErtek.VanErteke = VanErtek(oErtek.Erteke);
        }
        result = true;
    }
    // Remembers the record for Elmentes, which takes no key of its own and writes to the one
    // loaded last.
    FKapcsolt_Kod = aKapcsolt_Kod;
    FBetoltve = true;
    F_AdatQ->Close();
    return result;
}

// Saves in a transaction of its own; the commit is reached only if the inner call didn't throw.
// The other overload is for callers that save more things together.
void TTVE_DB_Muvelet_Seged::Elmentes(const TTVE_DB_Muvelet_Seged_Ertek& aErtek)
{
    TPgTransaction tr(Conn());
    Elmentes(tr, aErtek);
    tr.Commit();
}

// Brings the stored rows in line with aErtek in two passes: first the rows that no longer belong
// are deleted, then the value is written. With VanErteke false all rows go and none is written. It
// needs an earlier Betoltes, because the record key comes from there.
void TTVE_DB_Muvelet_Seged::Elmentes(TPgTransaction& aTr, const TTVE_DB_Muvelet_Seged_Ertek& aErtek)
{
    if (!FBetoltve)
        throw Exception(QStringLiteral("Tulajdonságot nem lehet betöltés nélkül menteni!"));
    QString mezo;
    bool lista = false;
    TipusAdatai(FLeiro.Tipus, mezo, lista);
    bool multi = false;
    ValasztosListaTipus(FLeiro.Tipus, &multi);
    // Parsed before the savepoint is opened, so a bad key in a multiple choice throws before a row
    // is touched.
    const QList<int> wanted = (aErtek.VanErteke && multi) ? KulcsLista(aErtek.Kodja.toString()) : QList<int>();

    // Deletes and writes of one value stand or fall together.
    TPgTransaction tr(aTr, TPgNesting::Savepoint);
    auto reopen = [this] {
        F_UpdateQ->Close();
        F_UpdateQ->SetFiltered(false);
        F_UpdateQ->ParamByName(QStringLiteral("kk"))->SetAsInteger(FKapcsolt_Kod);
        F_UpdateQ->ParamByName(QStringLiteral("pk"))->SetAsInteger(FLeiro.Kod);
        F_UpdateQ->Open();
    };
    reopen();
    TField* ertek = F_UpdateQ->FieldByName(mezo);
    // The loop only collects codes and the deletes follow, so the cursor isn't disturbed on its
    // way. Example for a wanted "3,5" and stored values 3, 3, 7 and null: the first 3 stays, the
    // other three rows are deleted, and 5 is added below.
    QList<int> torlendo;
    QSet<int> latott;
    bool elso = true;
    for (F_UpdateQ->First(); !F_UpdateQ->Eof(); F_UpdateQ->Next()) {
        const int kod = F_UpdateQ->FieldByName(QStringLiteral("kod"))->AsInteger();
        bool marad = false;
        if (aErtek.VanErteke) {
            if (!multi) {
                marad = elso;
            } else if (!ertek->IsNull()) {
                const int v = ertek->AsInteger();
                marad = wanted.contains(v) && !latott.contains(v);
                latott.insert(v);
            }
        }
        elso = false;
        if (!marad)
            torlendo << kod;
    }
    for (int kod : torlendo) {
        F_DelQ->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
        F_DelQ->ExecSQL();
    }
    // The deletes went through F_DelQ, so the open F_UpdateQ still shows those rows; it is read
    // again, and its value field is fetched again with it.
    reopen();
    ertek = F_UpdateQ->FieldByName(mezo);
    // Fills and posts the current row, so the caller must have called Edit or Append before.
    auto kitolt = [&](const QVariant& value) {
        F_UpdateQ->FieldByName(QStringLiteral("prop_kod"))->SetAsInteger(FLeiro.Kod);
        F_UpdateQ->FieldByName(QStringLiteral("kapcsolt_kod"))->SetAsInteger(FKapcsolt_Kod);
        ertek->SetAsVariant(value);
        F_UpdateQ->Post();
    };
    if (aErtek.VanErteke) {
        if (multi) {
            for (int k : wanted) {
                // Finds kept rows and also those appended in this loop, so a key given twice in
                // the text still ends as one row.
                if (F_UpdateQ->Locate(mezo, k))
                    F_UpdateQ->Edit();
                else
                    F_UpdateQ->Append();
                kitolt(k);
            }
        } else {
            F_UpdateQ->First();
            if (F_UpdateQ->IsEmpty())
                F_UpdateQ->Append();
            else
                F_UpdateQ->Edit();
            // A single choice is stored by its key, taken from Kodja; Erteke holds the display
            // name there. The other single types, "listaedit1" among them, store Erteke itself.
            if (FLeiro.Tipus == QLatin1String("lista1"))
                kitolt(KulcsLista(aErtek.Kodja.toString()).value(0));
            else
                kitolt(aErtek.Erteke);
        }
    }
    F_UpdateQ->Close();
    tr.Commit();
}

// --- TEgyeni_Mezo_AdatLekero -------------------------------------------------------------------

TEgyeni_Mezo_AdatLekero::TEgyeni_Mezo_AdatLekero(QObject* aOwner)
    : QObject(aOwner), FQAdat(CreateTervixQuery(this, QString()))
{
}

TEgyeni_Mezo_AdatLekero::~TEgyeni_Mezo_AdatLekero() = default;

// A single record and a table of keys exclude each other as the source, so setting the code clears
// both table settings.
void TEgyeni_Mezo_AdatLekero::SetKapcsolt_Kod(int v)
{
    FKapcsolt_Kod = v;
    FIdeiglenes_Tabla_Nev.clear();
    FIdeiglenes_Tabla_KodMezo.clear();
}

// A non-empty name drops the single code; an empty one leaves it alone. SQL_Osszeallitasa uses the
// table only when the name and the key column are both set.
void TEgyeni_Mezo_AdatLekero::SetIdeiglenes_Tabla_Nev(const QString& v)
{
    FIdeiglenes_Tabla_Nev = v;
    if (!v.isEmpty())
        FKapcsolt_Kod = 0;
}

void TEgyeni_Mezo_AdatLekero::SetIdeiglenes_Tabla_KodMezo(const QString& v)
{
    FIdeiglenes_Tabla_KodMezo = v;
    if (!v.isEmpty())
        FKapcsolt_Kod = 0;
}

// Gives aDS the structure Toltsd_Be_Ide fills, so it has to run first. The data set is closed
// before its old fields and indexes are removed, and the labels come last because they need the
// new fields.
void TEgyeni_Mezo_AdatLekero::Keszitsd_Elo(TClientDataSet* aDS)
{
    aDS->Close();
    MezokTorlese(aDS);
    aDS->FieldDefs().Clear();
    aDS->IndexDefs().Clear();
    aDS->FieldDefs().Add(QStringLiteral("kapcsolt_kod"), ftInteger);
    aDS->FieldDefs().Add(QStringLiteral("tul_kod"), ftInteger);
    aDS->FieldDefs().Add(QStringLiteral("tul_nev"), ftString, 200);
    aDS->FieldDefs().Add(QStringLiteral("kateg_kod"), ftInteger);
    aDS->FieldDefs().Add(QStringLiteral("kateg_nev"), ftString, 200);
    aDS->FieldDefs().Add(QStringLiteral("ertek"), ftMemo);
    aDS->AddIndex(QStringLiteral("ix_kapcsolt"), QStringLiteral("kapcsolt_kod"));
    aDS->AddIndex(QStringLiteral("ix_tul"), QStringLiteral("tul_kod"));
    kxdstools::CreateFieldsFromDefs(aDS, aDS);
    aDS->CreateDataSet();
    aDS->FieldByName(QStringLiteral("tul_nev"))->SetDisplayLabel(TervixCommonTools::CrossTrans(QStringLiteral("Tulajdonság név")));
    aDS->FieldByName(QStringLiteral("kateg_nev"))->SetDisplayLabel(TervixCommonTools::CrossTrans(QStringLiteral("Kategória név")));
    aDS->FieldByName(QStringLiteral("ertek"))->SetDisplayLabel(TervixCommonTools::CrossTrans(QStringLiteral("Érték(ek)")));
}

// Gives one row per stored value, so a multiple choice takes several rows. The condition on
// k.tabla also drops values whose property or category is gone, in spite of the left joins. With
// the table source there is no :kk parameter in the text.
QString TEgyeni_Mezo_AdatLekero::SQL_Osszeallitasa(bool aRendezett) const
{
    QString s = QStringLiteral(
        "select k.sorrend as kateg_s, k.nev as kateg_nev, p.sorrend as prop_s, p.kod as tul_kod, "
        "p.nev as tul_nev, p.kateg_kod, p.tipus as prop_tipus, l.nev as lookup_nev, a.*, p.* "
        "from EGYM_adat a "
        "left join EGYM_tulajdonsag p on (p.kod = a.prop_kod) "
        "left join EGYM_kategoria k on (k.kod = p.kateg_kod) "
        "left join EGYM_kodnev l on (l.kod = a.ertek_lookup and l.prop_kod = p.kod) "
        "where k.tabla = :tabla ");
    if (!FIdeiglenes_Tabla_Nev.isEmpty() && !FIdeiglenes_Tabla_KodMezo.isEmpty())
        s += QStringLiteral("and a.kapcsolt_kod in (select ") + TPgConnection::QuoteIdent(FIdeiglenes_Tabla_KodMezo) +
             QStringLiteral(" from ") + TablaAzonosito(FIdeiglenes_Tabla_Nev) + QStringLiteral(") ");
    else
        s += QStringLiteral("and a.kapcsolt_kod = :kk ");
    // l.nev in the order makes the names of a multiple choice arrive sorted, which Toltsd_Be_Ide
    // relies on when it joins them.
    if (aRendezett)
        s += QStringLiteral(" order by a.kapcsolt_kod, k.sorrend, k.nev, p.sorrend, p.nev, l.nev, l.kod ");
    return s;
}

// Empty for a missing value and also for the key-based list types, where the raw key would mean
// nothing to a reader; their text comes from the joined name.
QString TEgyeni_Mezo_AdatLekero::ErtekSzovegkent(const QString& aTipus, const QVariant& aErtek)
{
    if (!VanErtek(aErtek) || ValasztosListaTipus(aTipus))
        return QString();
    if (aTipus == QLatin1String("bool"))
        return kxsystools::BoolToYesNo(aErtek.toBool());
    if (aTipus == QLatin1String("double"))
        return FloatToStr(aErtek.toDouble());
    return aErtek.toString();
}

// Turns the current row into text by its type: the joined name for key-based lists, the stored
// text for "listaedit1", and a formatted value for the rest. An unknown type shows as "?", a
// closed or empty query as an empty text.
QString TEgyeni_Mezo_AdatLekero::AdatSorMegjelenitese(TDataSet* aQ, const QString& aTipusMezo,
                                                      const QString& aLookupMezo, bool& oMulti)
{
    oMulti = false;
    if (!aQ->Active() || aQ->IsEmpty())
        return QString();
    const QString tipus = aQ->FieldByName(aTipusMezo)->AsString();
    QString mezo;
    bool lista = false;
    if (!TipusAdatai(tipus, mezo, lista))
        return QStringLiteral("?");
    if (ValasztosListaTipus(tipus, &oMulti))
        return aQ->FieldByName(aLookupMezo)->AsString();
    if (BeirosListaTipus(tipus))
        return aQ->FieldByName(mezo)->AsString();
    return ErtekSzovegkent(tipus, aQ->FieldByName(mezo)->AsVariant());
}

// Replaces the content of aDS with the readable values of the chosen source. Rows of one
// multiple-choice property are merged: "Kék" and "Zöld" of record 12 become a single row with
// "Kék; Zöld". The data set is writable only during the fill.
void TEgyeni_Mezo_AdatLekero::Toltsd_Be_Ide(TClientDataSet* aDS)
{
    const TDisableControls tiltas(aDS);
    aDS->Close();
    aDS->SetReadOnly(false);
    aDS->Open();
    aDS->EmptyDataSet();
    FQAdat->Close();
    FQAdat->SetSQLText(SQL_Osszeallitasa(true));
    FQAdat->ParamByName(QStringLiteral("tabla"))->SetAsString(FKapcsolt_Tabla);
    // The parameter exists only when a single record is the source.
    if (TParam* kk = FQAdat->Params().FindParam(QStringLiteral("kk")))
        kk->SetAsInteger(FKapcsolt_Kod);
    FQAdat->Open();
    // Picks the flag column of the display place, for example megjelenites2 for 2. It is read only
    // when the list is limited to the displayed properties.
    const QString slot = QStringLiteral("megjelenites%1").arg(FMegjelenitesMezoKodja);
    for (FQAdat->First(); !FQAdat->Eof(); FQAdat->Next()) {
        if (FCsakAMegjelenitetteket && !FQAdat->FieldByName(slot)->AsBoolean())
            continue;
        const int kk = FQAdat->FieldByName(QStringLiteral("kapcsolt_kod"))->AsInteger();
        const int tk = FQAdat->FieldByName(QStringLiteral("tul_kod"))->AsInteger();
        bool multi = false;
        ValasztosListaTipus(FQAdat->FieldByName(QStringLiteral("prop_tipus"))->AsString(), &multi);
        bool megvan = false;
        // The search is made for multiple choices alone; each row of another type gets its own
        // line.
        if (multi)
            megvan = aDS->Locate(QStringLiteral("kapcsolt_kod;tul_kod"), QVariantList{kk, tk});
        if (megvan) {
            aDS->Edit();
        } else {
            aDS->Append();
            aDS->FieldByName(QStringLiteral("kapcsolt_kod"))->SetAsInteger(kk);
            aDS->FieldByName(QStringLiteral("tul_kod"))->SetAsInteger(tk);
        }
        aDS->FieldByName(QStringLiteral("tul_nev"))->SetAsString(FQAdat->FieldByName(QStringLiteral("tul_nev"))->AsString());
        aDS->FieldByName(QStringLiteral("kateg_kod"))->SetAsVariant(FQAdat->FieldByName(QStringLiteral("kateg_kod"))->AsVariant());
        aDS->FieldByName(QStringLiteral("kateg_nev"))->SetAsString(FQAdat->FieldByName(QStringLiteral("kateg_nev"))->AsString());
        bool dummy = false;
        const QString text = AdatSorMegjelenitese(FQAdat, QStringLiteral("prop_tipus"), QStringLiteral("lookup_nev"), dummy);
        TField* ertek = aDS->FieldByName(QStringLiteral("ertek"));
        if (multi && !ertek->AsString().isEmpty())
            ertek->SetAsString(ertek->AsString() + QStringLiteral("; ") + text);
        else
            ertek->SetAsString(text);
        aDS->Post();
    }
    FQAdat->Close();
    aDS->First();
    aDS->SetReadOnly(true);
}

// --- Multi-row editing data set ---------------------------------------------------------------

TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro::TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro(QObject* aOwner)
    : QObject(aOwner)
{
}

// The lookup pair is created without an owner, so it is freed here, the source before the data set
// it points to.
TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro::~TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro()
{
    delete LUDataSource;
    delete LUDataSet;
}

// Lists the names of the entries and puts the cursor back where it stood, since LUDataSource shows
// the same data set to others.
void TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro::GetLUStrings(QStringList& aLista) const
{
    aLista.clear();
    if (!LUDataSet || !LUDataSet->Active() || LUDataSet->IsEmpty())
        return;
    const TBookmark bm = LUDataSet->GetBookmark();
    for (LUDataSet->First(); !LUDataSet->Eof(); LUDataSet->Next())
        aLista << LUDataSet->FieldByName(QStringLiteral("nev"))->AsString();
    LUDataSet->GotoBookmark(bm);
}

// For a mandatory property "Szín" in category "Külső" the result is "* Szín [Külső]".
QString TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro::Tulajdonsag_Teljes_Nev() const
{
    if (Tulajdonsag_Nev.isEmpty())
        return QString();
    return (Kotelezo ? QStringLiteral("* ") : QString()) + Tulajdonsag_Nev + QStringLiteral(" [") +
           Tulajdonsag_Kateg_Nev + QStringLiteral("]");
}

TTervix_Egyeni_Mezok_Szerkeszto_DataSet::TTervix_Egyeni_Mezok_Szerkeszto_DataSet(QObject* aOwner)
    : TTervixClientDataSet(aOwner)
{
    OnCalcFields = [this](TDataSet* ds) { KijelzoMezokSzamitasa(ds); };
}

TTervix_Egyeni_Mezok_Szerkeszto_DataSet::~TTervix_Egyeni_Mezok_Szerkeszto_DataSet()
{
    // The handler reads the descriptors of this object, so it is taken off before the closing.
    OnCalcFields = nullptr;
    CloseForDestroy();
}

// at() checks the range: an index that is too large throws, and so does a negative one, which
// turns into a huge size_t.
TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro* TTervix_Egyeni_Mezok_Szerkeszto_DataSet::TulajdonsagMezok(int aIndex) const
{
    return FTulMezoLista.at(size_t(aIndex)).get();
}

void TTervix_Egyeni_Mezok_Szerkeszto_DataSet::DoButtonClicked()
{
    if (OnButtonClicked)
        OnButtonClicked(this);
}

// The descriptors point to fields and lookups of the closed load, so they go with it. With
// FBetoltve off, a later post writes nothing to the database until Betoltes has run again.
void TTervix_Egyeni_Mezok_Szerkeszto_DataSet::DoAfterClose()
{
    TTervixClientDataSet::DoAfterClose();
    FTulMezoLista.clear();
    FBetoltve = false;
}

namespace {

// The field gets its name, size and kind before it joins the data set. A size of 0 leaves the
// default of the class.
TField* UjMezo(TDataSet* aDS, const QString& aNev, TFieldType aTipus, int aMeret, TFieldKind aKind = fkData)
{
    TField* f = DefaultFieldClass(aTipus)(aDS);
    f->SetFieldName(aNev);
    if (aMeret > 0)
        f->SetSize(aMeret);
    f->SetFieldKind(aKind);
    f->SetDataSet(aDS);
    return f;
}

}  // namespace

// Rebuilds the data set for the current table: fields from the key table and the properties, one
// joined query for the values, then the lookups. The key column must be among
// FKapcsolt_Tabla_Mezok, because the primary index and the write-back both use that field.
void TTervix_Egyeni_Mezok_Szerkeszto_DataSet::Betoltes(bool aCsakOlvashato)
{
    // Off during the load, so that the posts which fill the rows don't write the values back
    // through DoBeforePost.
    FBetoltve = false;
    const TDisableControls tiltas(this);
    Close();
    SetReadOnly(false);
    MezokTorlese(this);
    FieldDefs().Clear();
    IndexDefs().Clear();
    FTulMezoLista.clear();

    // The plain name serves the fields and the index, the quoted one the SQL text.
    const QString kulcs = FKapcsolt_Kodok_Tabla_KodMezo;
    const QString kulcsQ = TPgConnection::QuoteIdent(kulcs);
    const QString kulcsTabla = TablaAzonosito(FKapcsolt_Kodok_TablaNev);

    std::unique_ptr<TTervixQuery> props(CreateTervixQuery(
        nullptr, QStringLiteral("select t.*, k.nev as kateg_nev from EGYM_tulajdonsag t "
                                "left join EGYM_kategoria k on (k.kod = t.kateg_kod) "
                                "where k.tabla = :tabla order by t.sorrend, t.nev")));
    props->ParamByName(QStringLiteral("tabla"))->SetAsString(FKapcsolt_Tabla);
    props->Open();

    // The listed columns of the key table, with its types and sizes.
    std::unique_ptr<TTervixQuery> szerk(CreateTervixQuery(
        nullptr, QStringLiteral("select * from ") + kulcsTabla + QStringLiteral(" where  0=1")));
    szerk->Open();
    QStringList kulcsMezok;
    // Each line is "column=label". The label is all the text after the first "=", so it may
    // contain that sign itself.
    for (const QString& line : FKapcsolt_Tabla_Mezok) {
        const QString nev = line.section(QLatin1Char('='), 0, 0).trimmed();
        TField* src = szerk->FieldByName(nev);
        TField* f = UjMezo(this, src->FieldName(), src->DataType(), src->Size());
        f->SetDisplayLabel(line.section(QLatin1Char('='), 1));
        kulcsMezok << nev;
    }
    szerk->Close();

    QStringList egyes, egyesJoin, multik, multiJoin;
    for (props->First(); !props->Eof(); props->Next()) {
        // The data set is the QObject parent and the list owns the object. Deleting a child takes
        // it off its parent, so clearing the list leaves nothing for the parent to delete again.
        auto d = std::make_unique<TTervix_Egyeni_Mezok_Szerkeszto_Mezo_Leiro>(this);
        d->Tulajdonsag_Kod = props->FieldByName(QStringLiteral("kod"))->AsInteger();
        d->Tulajdonsag_Tipus = props->FieldByName(QStringLiteral("tipus"))->AsString();
        d->Tulajdonsag_Nev = props->FieldByName(QStringLiteral("nev"))->AsString();
        d->Kotelezo = props->FieldByName(QStringLiteral("kotelezo"))->AsBoolean();
        d->Tulajdonsag_Kateg_Nev = props->FieldByName(QStringLiteral("kateg_nev"))->AsString();
        // A property of an unknown type still gets a descriptor, but without Irhato_Mezo; the
        // later loops test that pointer and pass over it.
        if (TipusAdatai(d->Tulajdonsag_Tipus, d->Ertek_Mezo_Nev, d->ListaTipus)) {
            d->ValasztosLista = ValasztosListaTipus(d->Tulajdonsag_Tipus, &d->MultiLista);
            d->BeirosLista = BeirosListaTipus(d->Tulajdonsag_Tipus);
            const QString code = QString::number(d->Tulajdonsag_Kod);
            const QString alias = QStringLiteral("EGYMP_") + code;
            TFieldType tipus = TFieldType(TipusMezoTipus(d->Tulajdonsag_Tipus));
            // The keys of a multiple choice are held as one text such as "3,5", so the field can't
            // have the integer type of the stored column.
            if (d->MultiLista)
                tipus = ftMemo;
            d->Irhato_Mezo = UjMezo(this, alias, tipus, tipus == ftString ? 250 : 0);
            d->Irhato_Mezo->SetDisplayLabel(d->Tulajdonsag_Teljes_Nev());
            d->Irhato_Mezo->setProperty("Tag", d->Tulajdonsag_Kod);
            // For key-based lists the raw key is hidden, and the calculated "_L" field below shows
            // the names instead.
            d->Irhato_Mezo->SetVisible(!d->ValasztosLista);
            if (d->ListaTipus) {
                d->LUDataSet = new TClientDataSet();
                d->LUDataSet->FieldDefs().Add(QStringLiteral("kod"), ftInteger);
                d->LUDataSet->FieldDefs().Add(QStringLiteral("nev"), ftString, 250);
                d->LUDataSet->CreateDataSet();
                d->LUDataSet->setProperty("Tag", d->Tulajdonsag_Kod);
                d->LUDataSource = new TDataSource();
                d->LUDataSource->SetDataSet(d->LUDataSet);
            }
            if (d->ValasztosLista) {
                d->Megtekinto_Mezo = UjMezo(this, alias + QStringLiteral("_L"), ftString, 256, fkCalculated);
                d->Megtekinto_Mezo->SetDisplayLabel(d->Tulajdonsag_Teljes_Nev());
                d->Megtekinto_Mezo->setProperty("Tag", d->Tulajdonsag_Kod);
            }
            // Each property joins the value table under its own alias. For property 12 that is
            // EGYMP_12 with prop_kod = 12, and EGYMP_12 is also the name of the field, which is
            // how the loading loop finds the value. The left join keeps records that have no
            // value.
            const QString join = QStringLiteral("left join egym_adat ") + alias + QStringLiteral(" on (") + alias +
                                 QStringLiteral(".prop_kod = ") + code + QStringLiteral(" and ") + alias +
                                 QStringLiteral(".kapcsolt_kod = t.") + kulcsQ + QStringLiteral(")");
            if (!d->MultiLista) {
                egyes << alias + QStringLiteral(".") + d->Ertek_Mezo_Nev + QStringLiteral(" as ") + alias;
                egyesJoin << join;
            } else {
                // The keys are cast to text for the string aggregate and follow the kod of their
                // rows, so their order doesn't change between loads.
                multik << TervixQuery::SQLStringAgg(QStringLiteral("cast(") + alias + QStringLiteral(".") +
                                                        d->Ertek_Mezo_Nev + QStringLiteral(" as varchar(20))"),
                                                    QStringLiteral(","), QStringLiteral("order by ") + alias +
                                                        QStringLiteral(".kod")) +
                          QStringLiteral(" as ") + alias;
                multiJoin << join;
            }
        }
        FTulMezoLista.push_back(std::move(d));
    }
    props->Close();

    // The single values and the multi lists of each record, side by side;
    // both parts are subqueries, so nothing is left behind on the server.
    const QString elso = QStringLiteral("select ") + (QStringList{QStringLiteral("t.*")} + egyes).join(QStringLiteral(",\n")) +
                         QStringLiteral("\nfrom ") + kulcsTabla + QStringLiteral(" t\n") + egyesJoin.join(QStringLiteral("\n"));
    QString sql;
    // Without a multiple choice the second subquery is left out, since its column list would be
    // empty and the SQL would not parse.
    if (multik.isEmpty()) {
        sql = QStringLiteral("select a.* from (") + elso + QStringLiteral(") a");
    } else {
        QStringList mnevek;
        for (const auto& d : FTulMezoLista)
            if (d->MultiLista && d->Irhato_Mezo)
                mnevek << QStringLiteral("m.") + d->Irhato_Mezo->FieldName();
        // Grouping by the key gives one row per record, so joining it to the first part adds no
        // rows.
        const QString masodik = QStringLiteral("select t.") + kulcsQ + QStringLiteral(", ") + multik.join(QStringLiteral(",\n")) +
                                QStringLiteral("\nfrom ") + kulcsTabla + QStringLiteral(" t\n") + multiJoin.join(QStringLiteral("\n")) +
                                QStringLiteral("\ngroup by t.") + kulcsQ;
        sql = QStringLiteral("select a.*, ") + mnevek.join(QStringLiteral(", ")) + QStringLiteral(" from (") + elso +
              QStringLiteral(") a  left join (") + masodik + QStringLiteral(") m on (m.") + kulcsQ + QStringLiteral("= a.") +
              kulcsQ + QStringLiteral(")");
    }
    AddIndex(QStringLiteral("pri"), kulcs, ixPrimary);
    CreateDataSet();
    std::unique_ptr<TTervixQuery> adat(CreateTervixQuery(nullptr, sql));
    adat->Open();
    for (adat->First(); !adat->Eof(); adat->Next()) {
        Append();
        // Calculated fields are passed over, as KijelzoMezokSzamitasa fills them. Fields are
        // matched to the query by name and not by position.
        for (TField* f : Fields())
            if (f->FieldKind() == fkData)
                if (TField* src = adat->FindField(f->FieldName()))
                    f->SetAsVariant(src->AsVariant());
        Post();
    }
    adat->Close();
    // Comes after the rows, because the display names of rows already loaded are recalculated at
    // its end.
    RefreshLookupCache(nullptr);
    // The key table's columns are for display and are not written back. They are locked only now,
    // since the loop above had to fill them.
    for (const QString& nev : kulcsMezok)
        FieldByName(nev)->SetReadOnly(true);
    First();
    // From here on a post writes to the database. The read-only state is set last for the same
    // reason as the column locks.
    FBetoltve = true;
    SetReadOnly(aCsakOlvashato);
}

// Reads the entries of all properties of the table with one query and shares them out among the
// descriptors by prop_kod. It can be called again after the entries have changed; the data sets
// are emptied and refilled in place, so sources bound to them stay valid.
void TTervix_Egyeni_Mezok_Szerkeszto_DataSet::RefreshLookupCache(TcxGridDBTableView* aView)
{
    if (FTulMezoLista.empty())
        return;
    std::unique_ptr<TTervixQuery> cache(CreateTervixQuery(
        nullptr, QStringLiteral("select kod, nev, prop_kod from EGYM_kodnev where prop_kod in ( select t.kod from "
                                "EGYM_tulajdonsag t  left join EGYM_kategoria k on (k.kod = t.kateg_kod)  where "
                                "k.tabla = :tabla ) ")));
    cache->ParamByName(QStringLiteral("tabla"))->SetAsString(FKapcsolt_Tabla);
    cache->Open();
    for (const auto& d : FTulMezoLista) {
        if (!d->LUDataSet)
            continue;
        // The lookup is read-only between refreshes and is opened for writing just for the refill.
        d->LUDataSet->SetReadOnly(false);
        d->LUDataSet->EmptyDataSet();
        for (cache->First(); !cache->Eof(); cache->Next()) {
            if (cache->FieldByName(QStringLiteral("prop_kod"))->AsInteger() != d->Tulajdonsag_Kod)
                continue;
            d->LUDataSet->Append();
            d->LUDataSet->FieldByName(QStringLiteral("kod"))->SetAsInteger(cache->FieldByName(QStringLiteral("kod"))->AsInteger());
            d->LUDataSet->FieldByName(QStringLiteral("nev"))->SetAsString(cache->FieldByName(QStringLiteral("nev"))->AsString());
            d->LUDataSet->Post();
        }
        d->LUDataSet->SetReadOnly(true);
        d->LUDataSet->First();
    }
    cache->Close();
    TippListakToltese(aView);
    // The display names follow the new entries.
    if (Active() && State() == dsBrowse && !IsEmpty())
        Resync();
}

void TTervix_Egyeni_Mezok_Szerkeszto_DataSet::TippListakToltese(TcxGridDBTableView* aView)
{
    // The grid offers no pick list in its text cells: the suggestions of a
    // typed-in list stay with its descriptor (GetLUStrings).
    Q_UNUSED(aView);
}

// Sets up the columns after Betoltes, because it needs the descriptors. Columns are found by field
// name, and a property without a field or a column is passed over.
void TTervix_Egyeni_Mezok_Szerkeszto_DataSet::Grid_Beallitasa(TcxGridDBTableView* aView)
{
    kxdevextools::RecreateGridColumns(aView);
    for (const auto& d : FTulMezoLista) {
        if (!d->Irhato_Mezo)
            continue;
        TcxGridDBColumn* col = aView->GetColumnByFieldName(d->Irhato_Mezo->FieldName());
        if (!col)
            continue;
        if (d->Tulajdonsag_Tipus == QLatin1String("bool")) {
            col->Properties.Kind = epkCheckBox;
        } else if (d->Tulajdonsag_Tipus == QLatin1String("memo")) {
            col->Properties.Kind = epkMemo;
            col->SetWidth(156);
        }
        // What follows sets up the editing of list values, which a read-only data set doesn't
        // need.
        if (ReadOnly() || !d->ListaTipus)
            continue;
        // The key list of a multiple choice isn't meant for typing, so the column with the names
        // gets a button. A single choice gets a combo that stores kod and shows nev.
        if (d->MultiLista) {
            if (TcxGridDBColumn* l = aView->GetColumnByFieldName(d->Megtekinto_Mezo->FieldName())) {
                l->Properties.Kind = epkButton;
                l->SetWidth(156);
            }
        } else if (d->ValasztosLista) {
            col->Properties.Kind = epkLookupCombo;
            col->Properties.ListSource = d->LUDataSource;
            col->Properties.KeyFieldNames = QStringLiteral("kod");
            col->Properties.ListFieldNames = QStringLiteral("nev");
            col->SetWidth(156);
        }
    }
    TippListakToltese(aView);
    kxdevextools::LimitStringColumnWidths(aView, 192);
}

// Works for both key-based types, because a single key is just a list of one part. With 3 as "Kék"
// and 5 as "Zöld", "3,5" shows "Kék; Zöld". A part that isn't a number is left out, but a key
// without an entry adds an empty name.
void TTervix_Egyeni_Mezok_Szerkeszto_DataSet::KijelzoMezokSzamitasa(TDataSet* aDS)
{
    for (const auto& d : FTulMezoLista) {
        if (!d->ValasztosLista || !d->Irhato_Mezo || !d->Megtekinto_Mezo)
            continue;
        QStringList names;
        for (const QString& part : d->Irhato_Mezo->AsString().split(QLatin1Char(','))) {
            bool ok = false;
            const int k = part.trimmed().toInt(&ok);
            if (!ok)
                continue;
            QString name;
            if (d->LUDataSet && d->LUDataSet->Active()) {
                const QVariant v = d->LUDataSet->Lookup(QStringLiteral("kod"), k, QStringLiteral("nev"));
                if (VanErtek(v))
                    name = v.toString();
            }
            names << name;
        }
        d->Megtekinto_Mezo->SetAsString(names.join(QStringLiteral("; ")));
    }
    Q_UNUSED(aDS);
}

// Writes the custom values before the row itself is posted, so a failed write stops the post with
// an exception. Nothing is written during the load, nor for a record whose key is not positive.
void TTervix_Egyeni_Mezok_Szerkeszto_DataSet::DoBeforePost()
{
    TTervixClientDataSet::DoBeforePost();
    if (!FBetoltve)
        return;
    TField* kf = FieldByName(FKapcsolt_Kodok_Tabla_KodMezo);
    if (kf->AsInteger() <= 0)
        return;
    try {
        Iras();
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Az egyéni mezők visszaírása nem sikerült. A hibaüzenet: ") + e.Message());
    }
}

// Writes the property values of the current record to EGYM_adat, touching just the rows that
// differ. It checks all mandatory fields before the transaction starts, so a missing value stops
// the whole record.
void TTervix_Egyeni_Mezok_Szerkeszto_DataSet::Iras()
{
    const int kulcs = FieldByName(FKapcsolt_Kodok_Tabla_KodMezo)->AsInteger();
    for (const auto& d : FTulMezoLista)
        if (d->Kotelezo && d->Irhato_Mezo && (d->Irhato_Mezo->IsNull() || d->Irhato_Mezo->AsString().isEmpty()))
            throw Exception(QStringLiteral("Egy kötelező mező nincs kitöltve!"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, QStringLiteral(" select * from EGYM_adat where kapcsolt_kod = :kk and prop_kod = :prop_kod order by kod"),
        true, QStringLiteral("kod")));
    q->SetDefaultValues(true);
    // The values of one record are written together or not at all.
    TPgTransaction tr(Conn());
    for (const auto& d : FTulMezoLista) {
        if (!d->Irhato_Mezo)
            continue;
        // One query serves all properties; it is closed and opened again with the next property
        // code.
        q->Close();
        q->ParamByName(QStringLiteral("kk"))->SetAsInteger(kulcs);
        q->ParamByName(QStringLiteral("prop_kod"))->SetAsInteger(d->Tulajdonsag_Kod);
        q->Open();
        TField* ertek = q->FieldByName(d->Ertek_Mezo_Nev);
        // Fills and posts the row that the caller has just put into Append or Edit.
        auto uj = [&](const QVariant& v) {
            q->FieldByName(QStringLiteral("kapcsolt_kod"))->SetAsInteger(kulcs);
            q->FieldByName(QStringLiteral("prop_kod"))->SetAsInteger(d->Tulajdonsag_Kod);
            ertek->SetAsVariant(v);
            q->Post();
        };
        if (!d->MultiLista) {
            // A single value may have one row. The surplus is removed from the end, so the row
            // with the lowest kod stays, as in Elmentes.
            while (q->RecordCount() > 1) {
                q->Last();
                q->Delete();
            }
            q->First();
            const QVariant v = d->Irhato_Mezo->IsNull() ? Null() : d->Irhato_Mezo->AsVariant();
            // No row and no value: nothing to keep; an unchanged value is not rewritten.
            if (q->IsEmpty()) {
                if (!VarIsNull(v)) {
                    q->Append();
                    uj(v);
                }
            } else if (ertek->AsVariant() != v || VarIsNull(v) != ertek->IsNull()) {
                // A cleared value keeps its row and stores null in it, while Elmentes deletes the
                // row in that case. Betoltes reports both as having no value.
                q->Edit();
                uj(v);
            }
        } else {
            // Stored rows that are still wanted are left untouched. With keys "3,5" and stored 3,
            // 3, 7 the second 3 and the 7 are marked for deletion and 5 is appended.
            const QList<int> keys = KulcsLista(d->Irhato_Mezo->AsString());
            QSet<int> megvan;
            QList<int> torlendo;
            for (q->First(); !q->Eof(); q->Next()) {
                const bool marad = !ertek->IsNull() && keys.contains(ertek->AsInteger()) &&
                                   !megvan.contains(ertek->AsInteger());
                if (marad)
                    megvan.insert(ertek->AsInteger());
                else
                    torlendo << q->FieldByName(QStringLiteral("kod"))->AsInteger();
            }
            // The deletes wait until the loop is over, as deleting inside it would shift the
            // cursor; each row is then found again by its kod.
            for (int kod : torlendo)
                if (q->Locate(QStringLiteral("kod"), kod))
                    q->Delete();
            for (int k : keys) {
                if (megvan.contains(k))
                    continue;
                // Marks the key as written, so a repeat such as "5,5" adds one row.
                megvan.insert(k);
                q->Append();
                uj(k);
            }
        }
    }
    q->Close();
    tr.Commit();
}
