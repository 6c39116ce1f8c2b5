/*
 * Builds the SQL that joins stock-voucher lines to their accounts and, for one incoming invoice
 * line, reads the debit and credit account through it. Both templates wrap the same select text
 * and leave a slot between two marker lines. FeltetelCsere fills that slot, so the account lookup
 * and the period query differ just in the condition they put there. Parameters named in a
 * condition have to be bound before the query is opened.
 */
#include "invoicing/accounting/keszletfeladas.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"

namespace KeszletFeladasKozos {

// The leading dashes make each marker an SQL comment, so a template still runs with its markers in
// place. Text after a marker has to start on a new line, or it would be commented out too.
const char* const WhereJel = "--- WHERE FELTETELEK";
const char* const ExtraJel = "--- EXTRA FELTETELEK";

namespace {

// The voucher lines with the accounts of their article's group (the
// article number's first two digits) and movement kind.
const char* const Alap =
    "select bizfo.datum, bizfo.szam as bizonylat, bizfo.kod as bizfo_kod, bizal.id, bizal.cikk, cikk.cikkszam,"
    " cikk.nev as cikknev, cikk.tipus as kateg, bizfo.mozgas, bizfo.taska, bizfo.partner, bizal.mennyiseg, bizal.ertek,\n"
    " coalesce(keszletszamla.kszla, '') as kszla, coalesce(keszletszamla.eszla, '') as eszla,"
    " keszletszamla.tartozik as kszla_irany,\n"
    " coalesce(nullif(bizfo.ktghely::text, '0'), keszletszamla.knem) as ktghely,\n"
    " case when upper(keszletszamla.tartozik) = 'TARTOZIK' then bizal.mennyiseg * bizal.ertek else 0 end as tartozik,\n"
    " case when upper(keszletszamla.tartozik) = 'TARTOZIK' then 0 else bizal.mennyiseg * bizal.ertek end as kovetel\n"
    "from bizal join bizfo on bizfo.kod = bizal.kod left join cikk on cikk.kod = bizal.cikk\n"
    " left join keszletszamla on keszletszamla.mozgas = bizfo.mozgas and keszletszamla.csoport ="
    " (case when substr(cikk.cikkszam, 1, 2) ~ '^[0-9]{2}$' then substr(cikk.cikkszam, 1, 2)::integer end)\n"
    "where\n";

}  // namespace

// Unfilled, the slot holds "true", which keeps the text valid SQL over the lines of every voucher.
QString TetelesSablon()
{
    return QString::fromUtf8(Alap) + QString::fromLatin1(WhereJel) + QStringLiteral("\n true\n")
           + QString::fromLatin1(ExtraJel) + QStringLiteral("\norder by bizfo.datum, bizfo.kod, bizal.id");
}

// A line's value sits in tartozik or in kovetel with 0 in the other, so a debit line of 3 x 200
// adds 600 to the first sum and nothing to the second.
QString OsszesitettSablon()
{
    return QStringLiteral("select kszla, eszla, ktghely, sum(tartozik) as tartozik, sum(kovetel) as kovetel from (\n")
           + QString::fromUtf8(Alap) + QString::fromLatin1(WhereJel) + QStringLiteral("\n bizfo.datum between :tol and :ig\n")
           + QString::fromLatin1(ExtraJel) + QStringLiteral("\n) t group by kszla, eszla, ktghely order by kszla, eszla, ktghely");
}

// The first marker goes out with the old condition, so a filled text cannot be filled again: a
// second call finds no WhereJel and returns empty.
QString FeltetelCsere(const QString& Sablon, const QString& Feltetel)
{
    const qsizetype w = Sablon.indexOf(QString::fromLatin1(WhereJel));
    const qsizetype x = Sablon.indexOf(QString::fromLatin1(ExtraJel));
    // A missing ExtraJel gives x = -1, which is below any found w, so the second test catches a
    // missing as well as a misplaced marker.
    if (w < 0 || x < w)
        return QString();
    return Sablon.left(w) + QStringLiteral("\r\n") + Feltetel + QStringLiteral("\r\n") + Sablon.mid(x);
}

// Works on the current row of aTetelDS. Both outputs are cleared first, so each early return
// leaves them empty. Mind the parameter order: oKontir2, the credit side, comes before oKontir1.
void Bejovo_Szamla_Tetel_Kontirozas_Keszlettel(TDataSet* aSzamlaDS, TDataSet* aTetelDS, QString& oKontir2,
                                               QString& oKontir1)
{
    oKontir1.clear();
    oKontir2.clear();
    if (!aSzamlaDS || !aTetelDS || !aSzamlaDS->Active() || !aTetelDS->Active() || aSzamlaDS->IsEmpty()
        || aTetelDS->IsEmpty())
        return;
    TField* tipus = aTetelDS->FindField(QStringLiteral("adattipus"));
    TField* adat = aTetelDS->FindField(QStringLiteral("adat"));
    if (!tipus || !adat || tipus->AsInteger() != 3)
        return;
    bool szam = false;
    const qint64 id = adat->AsString().trimmed().toLongLong(&szam);
    if (!szam || id <= 0)
        return;
    // the stock line's id is bound, never spliced into the text
    const QString sql = FeltetelCsere(TetelesSablon(), QStringLiteral(" bizal.id = :id "));
    if (sql.isEmpty())
        return;
    TPgQuery q;
    q.SetConnection(DefaultPgConnection());
    q.SetSQLText(sql);
    q.ParamByName(QStringLiteral("id"))->SetAsLargeInt(id);
    q.Open();
    if (q.IsEmpty())
        return;
    const QString kszla = q.FieldByName(QStringLiteral("kszla"))->AsString();
    const QString eszla = q.FieldByName(QStringLiteral("eszla"))->AsString();
    const bool tartozik =
        q.FieldByName(QStringLiteral("kszla_irany"))->AsString().compare(QLatin1String("TARTOZIK"), Qt::CaseInsensitive) == 0;
    // With kszla_irany "Tartozik", kszla 211 and eszla 381, oKontir1 becomes 211 and oKontir2 381;
    // otherwise they change places. A line without a matching keszletszamla row has '' for both
    // from the coalesce, so both results stay empty.
    oKontir1 = tartozik ? kszla : eszla;
    oKontir2 = tartozik ? eszla : kszla;
}

QString Tetel_SQL_NTAX_Vegyes_Feladashoz()
{
    return FeltetelCsere(TetelesSablon(), QStringLiteral(" bizfo.datum between :tol and :ig "));
}

}  // namespace KeszletFeladasKozos
