// Seeding shared by the Tolvenk edition benches: five machines with their
// price tables, thirty cost types with bands and allowances, the job row the
// caller gives (Munka), its parts and cost lines.
#pragma once

#include "platform/db/pgconnection.h"

#include <QString>

// Seeds in the order the later inserts rely on: machines, price and cost tables, then the caller's
// Munka statement, then the parts and their cost lines. The rows below name munka 1 literally, so
// Munka has to insert the job under that kod; it is executed unchanged.
inline void TolvenkMunkaAdatok(TPgConnection& c, int parts, const QString& Munka)
{
    // The modulo terms spread the rows over several cases: cost type 1 gets muvelet 3 and tipus 4,
    // cost type 2 gets 2 and 3. The band price 10.0 / (1 + t / 1000.0) falls from 10 at 0 to 5 at
    // 1000; the decimal points keep it from being an integer division.
    c.ExecSQL(QStringLiteral(
        "insert into gep (kod, nev, werk, sw, lanyagar, ctpar, lemezcsere, periv, beighoz, minimumiv)"
        " select n, 'Gép ' || n, 8, n % 2 = 0, 1000, 500, 50000, 100, 10, 50 from generate_series(1, 5) n;"
        "insert into gepar (gep, ivtol, index, ar1, ar2, ar3, ar4, ar5) select g, t, '000', 1, 1.5, 2, 2.5, 3"
        " from generate_series(1, 5) g, unnest(array[0, 1000, 5000, 10000]) t;"
        "insert into gepbear (gep, ivtol, index, ar1, ar2, ar3, ar4) select g, t, '000', 100, 150, 200, 250"
        " from generate_series(1, 5) g, unnest(array[0, 2, 4, 8]) t;"
        "insert into hozgep (gep, dbig, szin1, szin2, szin3, szin4) select g, t, 1, 2, 3, 4"
        " from generate_series(1, 5) g, unnest(array[0, 1000, 5000]) t;"
        "insert into ktg (kod, nev, muvelet, tipus, hozalek, minimumiv) select n, 'Művelet ' || n, 2 + n % 2,"
        " 3 + n % 2, true, 10 from generate_series(1, 30) n;"
        "insert into ktgarsav (kod, dbtol, ar) select k, t, 10.0 / (1 + t / 1000.0) from generate_series(1, 30) k,"
        " unnest(array[0, 1000, 5000, 20000]) t;"
        "insert into hozzalek (kod, dbig, percent) select k, t, 1 from generate_series(1, 30) k,"
        " unnest(array[0, 5000]) t;"));
    c.ExecSQL(Munka);
    // Parts get kod 1001 up to 1000 + parts and rotate through the five machines: n = 4 takes gep
    // 5, n = 5 takes gep 1.
    c.ExecSQL(QStringLiteral(
                  "insert into tag (kod, munka, tipusnev, gep, szin1, szin2, oldal, maxoldal, db, papirsuly, papirx,"
                  " papiry, vagottx, vagotty, vagas, papirar, ivesar, meretx, merety, lcs, masol)"
                  " select 1000 + n, 1, 'Tag ' || n, 1 + n % 5, 4, n % 5, 16, 8, 1, 115, 700, 1000, 700, 1000, 1,"
                  " 30, true, 210, 297, true, true from generate_series(1, $1) n"),
              {parts});
    // A cross join over the parts just inserted, thirty lines a part, so 10 parts give 300 rows.
    c.ExecSQL(QStringLiteral("insert into tagktg (kod, ktg, nev, muvelet, tipus, db, perdb, ar)"
                             " select t.kod, k, 'Sor ' || k, 2 + k % 2, 1 + k % 9, 1, 1, 2"
                             " from tag t, generate_series(1, 30) k where t.munka=1"));
    c.ExecSQL(QStringLiteral("insert into munkaktg (kod, ktg, nev, muvelet, tipus, db, perdb, ar) values"
                             " (1, 1, 'Vágás', 3, 1, 1, 1, 0.1), (1, 2, 'Csomagolás', 3, 2, 1, 100, 5)"));
}
