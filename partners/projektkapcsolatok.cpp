/*
 * Supplies the SQL texts for the lists that belong to a project, and a few calculations and labels
 * for their rows. Nothing here opens a query or keeps state: the functions return text or a value,
 * and the caller binds the named parameters. Job bags are referred to in two ways, which must not
 * be mixed up when a join is changed: taskatodo, problema, ukalvall, ukszamla, fileok and munka
 * hold taska.szam, while bszamal, szamal and isotetel hold taska.taskaszam.
 */
#include "partners/projektkapcsolatok.h"

#include "framework/tervixutils.h"

#include <cmath>

namespace ProjektKapcsolatok {

QString TaskakSQL()
{
    // Builds a scalar subquery for one to-do type. When a job bag has several to-dos of that type,
    // the one with the lowest kod decides, so the outer query still gives one row per job bag. The
    // coalesce also turns a null allapot into -1.
    const auto todo = [](int Tipus) {
        return QStringLiteral("coalesce((select td.allapot from taskatodo td where td.taska = t.szam and td.tipus = %1"
                              " order by td.kod limit 1), -1)")
            // sql-from-code: the to-do types of the columns below
            .arg(Tipus);
    };
    // The lookups are left joins, so a job bag without a partner, state, user or contact still
    // appears, with nulls in those columns. The casts cut the time of day off the two dates.
    return QStringLiteral("select t.szam, t.taskaszam, t.cim, t.partner, t.nev, t.allapot, a.nev as allapotnev,"
                          " cast(t.anyagle as date) as anyagle, cast(t.szallitas as date) as szallitas, t.userkod,"
                          " f.nev as gyekesnev, p.company, p.ugyintezo, n.nev as kapcsolattarto, ") +
           todo(8) + QStringLiteral(" as engedely, ") + todo(1) + QStringLiteral(" as anyagleadas_todo, ") + todo(7) +
           QStringLiteral(" as imprimalas_todo"
                          " from taska t left join partner p on p.code = t.partner"
                          " left join allapot a on a.kod = t.allapot left join felhasznalo f on f.kod = t.userkod"
                          " left join nev n on n.kod = t.nev where t.projectkod = :kod order by t.szam");
}

QString VisszaigazolasokSQL()
{
    // This set binds :szam although the column is called taskaszam, while the next two bind
    // :taskaszam. The parameter names are not interchangeable between the detail queries.
    return QStringLiteral("select v.kod, v.kelt, v.taskaszam from visszafo v where v.taskaszam = :szam order by v.kod");
}

QString AlvallalkozasokSQL()
{
    return QStringLiteral("select r.kod, r.taska, r.megnevezes, r.igenyelt, r.igenyeltme, p.company as alvallalkozo"
                          " from alvrend r left join partner p on p.code = r.partner where r.taska = :taskaszam"
                          " order by r.kod");
}

QString SzallitasokSQL()
{
    // The inner join takes number, date and type from the delivery header, so a line without a
    // header row is left out. One delivery with three lines for the job bag gives three rows with
    // the same s.szam.
    return QStringLiteral("select l.kod, s.szam, s.szallitoszam, cast(s.kelt as date) as kelt, s.ceg, s.tipus, l.taska,"
                          " l.nev, l.db from szallital l join szallito s on s.szam = l.szam where l.taska = :taskaszam"
                          " order by l.taska, s.kelt, l.kod");
}

QString AlvMegrendelesekSQL()
{
    return QStringLiteral("select kod, verzio, targy, kelt, leiras from alvmegr where alvrend = :alvrend order by verzio, kod");
}

QString BeszallitasokSQL()
{
    // Lines are tied to the subcontract by rendkod. The taska column is only shown and sorted on,
    // so one subcontract may list lines of several job bags.
    return QStringLiteral("select l.kod, b.szam, b.kelt, l.nev, l.memo, l.db, l.me, l.rendkod, l.taska"
                          " from beszallital l join beszallito b on b.szam = l.szam where l.rendkod = :alvrend"
                          " order by l.rendkod, l.taska, l.kod");
}

QString BejovoSzamlakSQL()
{
    // One row per invoice line. The project filter works through the job bag of the line, not
    // through the invoice, so an invoice covering two projects shows only its matching lines in
    // each. The columns arfolyam, netto and db are the factors BejovoTotal multiplies.
    return QStringLiteral("select l.kod, l.taska, f.kod as fokod, f.iktszam, p.company as partnernev, f.szamlaszam, f.kelt,"
                          " f.fizetes, l.nev, l.db, l.me, l.netto, l.afa, f.arfolyam"
                          " from bszamal l join bszamfo f on f.kod = l.bszamfo join taska t on t.taskaszam = l.taska"
                          " left join partner p on p.code = f.partner where t.projectkod = :kod order by f.szamlaszam, l.kod");
}

QString KimenoSzamlakSQL()
{
    // The line points to its header with l.kod, and its own key is l.id. Columns fonetto, foafa
    // and fizetett belong to the header and repeat on each line: an invoice with net 1000 and
    // three lines carries 1000 three times, so adding them up row by row would give 3000. The two
    // "not" conditions also drop rows where the flag is null.
    return QStringLiteral("select l.id, l.taska, f.kod as fokod, f.szamlaszam, f.kelt, f.teljesites, f.fizetes, l.nev,"
                          " l.jodb, l.db, l.me, l.netto, l.afa, f.netto as fonetto, f.afa as foafa, f.fizetett"
                          " from szamal l join szamfo f on f.kod = l.kod join taska t on t.taskaszam = l.taska"
                          " where t.projectkod = :kod and not f.storno and not f.stornozott order by f.szamlaszam, l.id");
}

QString UtokalkTetelekSQL()
{
    // Here u.taska is matched with t.szam, unlike in the invoice queries above, and taskaszam is
    // fetched from the job bag for display and sorting.
    return QStringLiteral("select u.kod, t.taskaszam, u.datum, u.szamlaszam, u.megnevezes, u.ertek, u.db"
                          " from ukalvall u join taska t on t.szam = u.taska where t.projectkod = :kod"
                          " order by t.taskaszam, u.kod");
}

QString UtokalkSzamlakSQL()
{
    return QStringLiteral("select u.kod, t.taskaszam, u.szamlaszam, u.kelt, u.hatarido, u.teljesites, u.netto, u.brutto"
                          " from ukszamla u join taska t on t.szam = u.taska where t.projectkod = :kod"
                          " order by t.taskaszam, u.kod");
}

QString ProblemakSQL(bool CsakAktiv)
{
    // The table felhasznalo is joined twice, once for who recorded the problem and once for who
    // closed it. Both are left joins, so an open problem without a closer stays in the list.
    return QStringLiteral("select pr.kod, pr.taska, t.taskaszam, t.cim as taskacim, pr.cim, pr.memo, pr.hatarido, pr.ok,"
                          " pr.letrehozva, pr.lezarva, l.nev as letrehozonev, z.nev as lezaronev"
                          " from problema pr join taska t on t.szam = pr.taska"
                          " left join felhasznalo l on l.kod = pr.letrehozta left join felhasznalo z on z.kod = pr.lezarta"
                          " where t.projectkod = :kod") +
           (CsakAktiv ? QStringLiteral(" and not pr.ok") : QString()) + QStringLiteral(" order by t.szam, pr.kod");
}

QString HibalapokSQL()
{
    return QStringLiteral("select i.kod, i.taska, cast(i.kelt as date) as kelt, f.nev as rogzitonev, t.cim"
                          " from isotetel i join taska t on t.taskaszam = i.taska left join felhasznalo f on f.kod = i.userkod"
                          " where t.projectkod = :kod order by i.kod");
}

QString AjanlatokSQL()
{
    // The names ugyintezonev and belsosnev come from the partner's record, and only rogzitonev
    // from the quote itself. The subquery counts the unclosed munka rows that have taska = -1, the
    // same set VerziokSQL lists apart from closed ones. A quote without a state, or with a state
    // that has no colour, gets allapotszin -1.
    return QStringLiteral("select a.szam, a.cim, a.kelt, a.partner, a.nev, a.mod, a.userkod, a.rendszam, p.company,"
                          " u.nev as ugyintezonev, b.nev as belsosnev, r.nev as rogzitonev, j.nev as allapotnev,"
                          " coalesce(j.szin, -1) as allapotszin,"
                          " (select count(*) from munka m where m.ajanlat = a.szam and m.taska = -1 and not m.lezart)"
                          " as nyitottverzio"
                          " from ajanlat a left join partner p on p.code = a.partner"
                          " left join felhasznalo u on u.kod = p.ugyintezo left join felhasznalo b on b.kod = p.belsos"
                          " left join felhasznalo r on r.kod = a.userkod left join jelzo j on j.szam = a.mod"
                          " where a.projectkod = :kod order by p.company, a.szam");
}

QString VerziokSQL()
{
    return QStringLiteral("select kod, verzio, cim, pld, oldal, allapot, lezart from munka"
                          " where ajanlat = :ajanlat and taska = -1 order by verzio, kod");
}

QString LevelekSQL()
{
    // Using exists instead of a join keeps a letter to one row even when several of its levelfo
    // rows name the same quote.
    return QStringLiteral("select l.kod, l.kelt, l.cegnev, l.torolt from level l"
                          " where exists (select 1 from levelfo f where f.level = l.kod and f.ajanlat = :ajanlat)"
                          " order by l.kelt, l.kod");
}

QString AjanlatkeresekSQL()
{
    return QStringLiteral("select kod, kelt, cegnev from kero where ajanlat = :ajanlat order by kod");
}

QString AjanlatAllapotokSQL()
{
    // The order follows lezaras first, although that column is not returned, so the caller can't
    // rebuild the order from the result.
    return QStringLiteral("select szam, nev, szin from jelzo order by lezaras, szam");
}

QString RaforditasokSQL()
{
    return QStringLiteral("select * from prj_raforditas where projectkod = :kod order by kod");
}

QString NaploSQL()
{
    // For log rows of type 'PRJ' the column taska holds the project code, not a job bag, so the
    // type condition must stay: without it, entries of other types with the same number would mix
    // in.
    return QStringLiteral("select kod, datum, megjegyzes, leiras from naplo where tipus = 'PRJ' and taska = :kod"
                          " order by datum, kod");
}

QString OsszesFajlSQL()
{
    // Five selects share one column layout, and the first one names the columns, so a new column
    // has to be added to all of them in the same position. The die branch needs distinct because
    // several tag rows of the project can lead to one die, and its files would repeat. The
    // coalesce calls keep a missing title from making the whole joined text null. The final order
    // by works by position: type, then id.
    return QStringLiteral(
        "select 'PAR' as tipus, f.id, f.nev, f.file, f.ido, p.company as cim from fajlok f"
        " join partner p on p.code = f.kod where f.tipus = 'PAR' and f.kod = :partner"
        " union all"
        " select 'AJ', f.id, f.nev, f.file, f.ido, a.szam || '. ' || coalesce(a.cim, '') from fajlok f"
        " join ajanlat a on a.szam = f.kod where f.tipus = 'AJ' and a.projectkod = :kod"
        " union all"
        " select 'TSK', fo.kod, fo.leiras, fo.file, fo.ido, t.taskaszam || '. ' || coalesce(t.cim, '') from fileok fo"
        " join taska t on t.szam = fo.taska where t.projectkod = :kod"
        " union all"
        " select distinct 'STN', f.id, f.nev, f.file, f.ido, s.kod || '. ' || coalesce(s.nev, '') from fajlok f"
        " join stanca s on s.kod = f.kod join tagstanc ts on ts.szerszam = s.kod join tag g on g.kod = ts.tag"
        " join munka m on m.kod = g.munka join taska t on t.szam = m.taska"
        " where f.tipus = 'STN' and t.projectkod = :kod"
        " union all"
        " select 'PRJ', f.id, f.nev, f.file, f.ido, 'Project' from fajlok f where f.tipus = 'PRJ' and f.kod = :kod"
        " order by 1, 2");
}

double BejovoTotal(double Arfolyam, double Netto, double Db)
{
    // With the default rounding mode nearbyint takes a half to the even neighbour: 1 x 2.5 x 1
    // gives 2, and 1 x 3.5 x 1 gives 4. Replacing it with std::round would change such totals to 3
    // and 4.
    return std::nearbyint(Arfolyam * Netto * Db);
}

double KimenoTotal(double Netto, double Db)
{
    // Unlike the incoming total, this one is not rounded and applies no exchange rate, so
    // fractions reach the caller.
    return Netto * Db;
}

QVariant FizetettPerc(double Fizetett, double Netto, double Afa)
{
    const double brutto = Netto + Afa;
    // Written as a negation so that NaN is caught as well as zero and negative totals, which
    // avoids a division by zero below. Credit invoices with a negative total therefore show no
    // percentage.
    if (!(brutto > 0))
        return QVariant();
    // Paid 6350 on net 10000 and VAT 2700 gives 6350 / 12700 * 100 = 50. The result is neither
    // rounded nor capped, so an overpaid invoice goes above 100.
    return Fizetett / brutto * 100;
}

double UtokalkSzamlaOsszesen(double Netto, double Brutto)
{
    return double(TervixUtils::BiztonsagosTrunc(Netto * Brutto));
}

QString FajlTipusNev(const QString& Tipus)
{
    // The codes are the ones OsszesFajlSQL writes into its tipus column. A new branch there needs
    // a name here, otherwise the bare code is shown.
    if (Tipus == QLatin1String("TSK"))
        return QStringLiteral("Táska");
    if (Tipus == QLatin1String("AJ"))
        return QStringLiteral("Ajánlat");
    if (Tipus == QLatin1String("PRJ"))
        return QStringLiteral("Project");
    if (Tipus == QLatin1String("STN"))
        return QStringLiteral("Szerszám");
    if (Tipus == QLatin1String("PAR"))
        return QStringLiteral("Partner");
    // An unknown code is returned unchanged, so the row still has a readable type.
    return Tipus;
}

}  // namespace ProjektKapcsolatok
