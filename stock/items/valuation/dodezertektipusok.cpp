/*
 * Keeps the codes and names of the two article value types in step across constants, lookup rows,
 * short names and SQL text, and adds a few small code helpers. A change to a type's code or name
 * has to be made in each of these forms, because the SQL text repeats them as literals. The
 * posting-rule table is built on first request and found again through the name the caller holds.
 * The remaining functions work on their arguments alone and keep no state.
 */
#include "stock/items/valuation/dodezertektipusok.h"

#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/fields.h"

namespace DodezErtekTipusok {

namespace {
using TervixRovid::CR;
}

void DodezErtekTipusokTabla(TClientDataSet* DataSet)
{
    // CreateDataSet builds the structure from these definitions, so a dataset passed in a second
    // time must be closed and emptied of its old ones first.
    DataSet->Close();
    DataSet->FieldDefs().Clear();
    DataSet->IndexDefs().Clear();
    DataSet->FieldDefs().Add(QStringLiteral("KOD"), ftInteger);
    DataSet->FieldDefs().Add(QStringLiteral("NEV"), ftString, 100);
    DataSet->IndexDefs().Add(QStringLiteral("pri"), QStringLiteral("KOD"), ixPrimary);
    DataSet->CreateDataSet();
    const struct {
        int Kod;
        const char* Nev;
    } tipusok[] = {{DodezElszamoloAr, "elszámoló ár"}, {DodezAtlagar, "átlagár"}};
    for (const auto& t : tipusok) {
        DataSet->Append();
        DataSet->FieldByName(QStringLiteral("KOD"))->SetAsInteger(t.Kod);
        DataSet->FieldByName(QStringLiteral("NEV"))->SetAsString(QString::fromUtf8(t.Nev));
        DataSet->Post();
    }
}

bool DodezErtekTipusErvenyes(int Tipus) { return Tipus == DodezElszamoloAr || Tipus == DodezAtlagar; }

QString DodezErtekTipusRovidNev(int Tipus)
{
    if (Tipus == DodezElszamoloAr)
        return QStringLiteral("ELSZ");
    if (Tipus == DodezAtlagar)
        return QStringLiteral("ÁTL");
    return QString();
}

// Returns a select-list item that ends in a comma, so another column must follow it. Tabla and
// Elotag go into the text unchanged. With "c" and "x_", a row of type 30 gets 'ÁTL' in
// x_dodez_ertek_tipus_nev. A null type becomes 0 and yields '?', where DodezErtekTipusRovidNev
// gives an empty string for 0.
QString DodezErtekTipusNevSQL(const QString& Tabla, const QString& Elotag)
{
    return CR + QStringLiteral(" case coalesce(") + Tabla + QStringLiteral(".dodez_ertek_tipus, 0) ")
           + QStringLiteral(" when ") + QStringLiteral("10") + QStringLiteral(" then '") + QStringLiteral("ELSZ")
           + QStringLiteral("' ") + QStringLiteral(" when ") + QStringLiteral("30") + QStringLiteral(" then '")
           + QStringLiteral("ÁTL") + QStringLiteral("' ") + QStringLiteral(" else '?' ") + QStringLiteral(" end as ")
           + Elotag + QStringLiteral("dodez_ertek_tipus_nev, ") + CR;
}

void DodezKeszletModok(QStringList& Lista)
{
    Lista.clear();
    Lista << QStringLiteral("2") << QStringLiteral("3");
}

// A filled TablaNev is taken to mean that the table already exists. The name is handed back last,
// so if a statement throws, it stays empty and the next call starts again.
void DodezKonyvelesiSzabalyTabla(QString& TablaNev)
{
    if (!TablaNev.isEmpty())
        return;
    // A dodez_mod of 2 gives 1, 3 gives -1, and anything else, null included, gives 0. The left
    // join keeps rules whose mozgas_kod has no match in mozgas.
    const QString sel = QStringLiteral(
                            " select  cmk.mozgas_kod,  mozgas.nev mozgas_nev,  cmk.cikkcsoport,  cmk.dodez_mod, "
                            " cmk.eztartozik,  case    when cmk.dodez_mod in (")
                        + QStringLiteral("2") + QStringLiteral(") then 1 ")
                        + QStringLiteral("   when cmk.dodez_mod in (") + QStringLiteral("3")
                        + QStringLiteral(") then -1 ") + QStringLiteral("   else 0 ")
                        + QStringLiteral(" end dodez_keszletmod, ") + QStringLiteral(" mozgas.*, ")
                        + QStringLiteral(" 0 from cikkcsoport_mozgas_konyveles cmk  ")
                        + QStringLiteral(" left join mozgas on (mozgas.kod = cmk.mozgas_kod) ");
    QString nev;
    TervixQuery::UniqueTempTableName(nev);
    TervixQuery::ExecSQLParams(QStringLiteral("create temporary table ") + nev + QStringLiteral(" as ") + sel
                                   + QStringLiteral(" with no data "),
                               {}, {});
    TervixQuery::ExecSQLParams(QStringLiteral(" insert into ") + nev + QStringLiteral(" ") + sel, {}, {});
    TervixQuery::CreateIndexes(nev, {QStringLiteral("mozgas_kod"), QStringLiteral("cikkcsoport")});
    // The index helper takes column names only; the descending one is made here.
    TervixQuery::ExecSQLParams(QStringLiteral("create index on ") + nev
                                   + QStringLiteral(" (dodez_keszletmod desc)"),
                               {}, {});
    TablaNev = nev;
}

// The result is true exactly when Hiba ends up empty. "12" stops at the length test, while "1A2"
// passes it and fails the conversion.
bool Taska_Minosites_Ellenorzes(const QString& Minosites, QString& Hiba)
{
    Hiba.clear();
    if (Minosites.isEmpty())
        Hiba = QStringLiteral("Üres táska minősítés!");
    else if (Minosites.length() != 3)
        Hiba = QStringLiteral("A táska minősítés 3 számjegyű!");
    else {
        bool ok = false;
        Minosites.toInt(&ok);
        if (!ok)
            Hiba = QStringLiteral("A táska minősítés száma hibás!");
    }
    return Hiba.isEmpty();
}

// Upper-casing comes first, so lower-case a to z survive; accented letters and punctuation become
// V. For example "a-1é" turns into "AV1V".
QString DodezMinositesKodTisztitas(const QString& Kod)
{
    QString s = Kod.toUpper();
    for (QChar& ch : s)
        if (!((ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'))))
            ch = QLatin1Char('V');
    return s;
}

// Zero padding keeps the parts at fixed positions: 5, 12 and 345 give "0500120345". This holds for
// non-negative values below 100, 10000 and 10000; a larger one makes the code longer.
QString UTK_Kod_Szamjegyek(int Utan, int Kereskedo, int Userkod)
{
    return FormatFloat(QStringLiteral("00"), Utan) + FormatFloat(QStringLiteral("0000"), Kereskedo)
           + FormatFloat(QStringLiteral("0000"), Userkod);
}

QString UTK_Kod(int Utan, int Kereskedo, int Userkod)
{
    return QStringLiteral("U") + UTK_Kod_Szamjegyek(Utan, Kereskedo, Userkod);
}

}  // namespace DodezErtekTipusok
