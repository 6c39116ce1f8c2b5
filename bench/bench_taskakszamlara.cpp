// Job bags onto one invoice: 500 job bags of a partner picked and put on an
// invoice through the picker's list and the job-bag routine (its job line,
// its own and its packaging's product-fee lines and its waiting items,
// with their fee texts), against one set-based query producing the same
// lines in the same program; also with the editor's line grid refreshed
// once instead of after each job bag (each refresh sums every line).
//
// Creates the database bench_taskakszamlara from schema/business (see
// benchdb.h) with N job bags (default 500) of one partner, each with its
// work, one packaging line and two waiting items. A turn opens the picker's
// list and puts every job bag on a new invoice of the editor, counting the
// statements; then runs the one query. Turns repeat until two agree within
// 10 %.
//
//   bench_taskakszamlara [job bags]
#include "bench/benchkeret.h"
#include "bench/settle.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "invoicing/data/szdata.h"
#include "invoicing/sztaska.h"
#include "invoicing/ujszamla.h"
#include "platform/db/dataset.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/pgaftercommit.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgquery.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

using benchdb::Ms;

// The same lines in one statement: job line, own fee line, packaging fee
// line and the waiting items of every open job bag of the partner not yet
// invoiced.
const char* const HalmazSQL =
    "with t as (select taska.*, coalesce(w.suly - w.mun_suly2, 0) as w from taska"
    "  left join lateral (select suly, mun_suly2 from munka where munka.taska = taska.szam order by kod limit 1) w"
    "  on true where taska.partner = $1 and taska.allapot < 99"
    "  and not exists (select 1 from szamal where szamal.taska = taska.taskaszam))"
    " select t.taskaszam, 0 as tipus, t.taskaszam || ' ' || t.cim as nev, t.szamlazni as db, t.ear as netto,"
    "  v.afa from t left join vtsz v on v.kod = t.vtsz"
    " union all select t.taskaszam, 1, 'Termékdíj - ' || d.nev || ' ( T.sz.: ' || t.taskaszam || ' ' || t.cim || ')',"
    "  t.w, d.ar, v.afa from t join termekdij d on d.kod = t.termekdij left join vtsz v on v.kod = d.vtsz"
    "  where t.w > 0 and d.ar > 0"
    " union all select t.taskaszam, 1, 'Termékdíj - ' || d.nev || ' ( T.sz.: ' || t.taskaszam || ' ' || t.cim || ')',"
    "  round(t.szamlazni * c.tcsk_gramm / 1000, 2), c.tcsk_dij, v.afa from t"
    "  join taskacsk c on c.tcsk_taska = t.szam and c.tcsk_x_aktiv"
    "  join termekdij d on d.vtsz = 'CSK ' || c.tcsk_jelleg || c.tcsk_anyag || c.tcsk_penzugy || c.tcsk_ujra"
    "  left join vtsz v on v.kod = d.vtsz"
    " union all select t.taskaszam, 0, s.nev, s.db, s.netto, s.afa from t join szamla s on s.taska = t.szam"
    " order by 1, 2";

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchdb::Futtatas("bench_taskakszamlara", [&] {
        const int darab = benchdb::Meret(argc, argv, 500, 10);
        TPgConnection conn;
        benchdb::UjAdatbazis(conn, QStringLiteral("bench_taskakszamlara"));
        conn.ExecSQL(QStringLiteral(
            "insert into szadm (jel) values ('21/');"
            "insert into fizmod (kod, nev, nap) values (2, 'Átutalás', 8);"
            "insert into vtsz (kod, nev, afa) values ('4911', 'Nyomtatvány', 27), ('4819', 'Doboz', 27);"
            "insert into partner (code, company, ceg, fizmod) values (5, 'Vevő Kft.', 'Vevő Kft.', 2);"
            "insert into allapot (kod, nev) values (10, 'Aktív');"
            "insert into termekdij (kod, nev, ar, vtsz, szamlaszoveg) values (3, 'Papír', 57, '4819',"
            " '<CSERE>: a termékdíj összege <FT> Ft.'), (4, 'P: Papír termékdíj', 30, 'CSK AP10', null);"
            "insert into taska (szam, taskaszam, cim, partner, allapot, szamlazni, ear, vtsz, termekdij, dev,"
            " szamlaarfolyam, me, kelt) select g, 'T' || lpad(g::text, 5, '0'), 'Katalógus ' || g, 5, 10, 1000, 80,"
            " '4911', 3, 'HUF', 1, 'db', now() from generate_series(1, %1) g;"
            "insert into munka (taska, pld, suly, mun_suly2) select g, 1000, 250, 0 from generate_series(1, %1) g;"
            "insert into taskacsk (tcsk_taska, tcsk_jelleg, tcsk_anyag, tcsk_penzugy, tcsk_ujra, tcsk_gramm, tcsk_dij)"
            " select g, 'A', 'P', '1', '0', 12, 30 from generate_series(1, %1) g;"
            "insert into szamla (taska, nev, db, netto, afa, vtsz, dev, me) select g, n, 1, 5000, 27, '4911', 'HUF',"
            " 'db' from generate_series(1, %1) g, unnest(array['Grafika', 'Kiszállítás']) n")
                         .arg(darab));
        SetGlobalPgConnection(&conn);
        TervixCommonTools::Nyomda.kod = 500;
        TervixCommonTools::AktUserKod = 950;
        SzData::LoadSzadm();

        // The job bags one by one onto a new invoice, as the picker's
        // "Felvesz" puts them; Egyben: the line grid refreshed once at the
        // end instead of after each job bag.
        int utasitas = 0, sorok = 0;
        auto felvetel = [&](bool Egyben) {
            TDataSet *fej = nullptr, *tetelek = nullptr;
            UjSzamla::UjSzamlaLetrehozas(false, fej, tetelek, 5);
            UjSzamla::UjSzamlaFormPeldany()->PrepareSzamfo(fej, 3, 5);
            utasitas = 0;
            SetStatementHook(&conn, [&](const QString&) { ++utasitas; });
            QElapsedTimer t;
            t.start();
            SzTaska::TTaskaSzuro sz;
            sz.Partner = 5;
            QVariantMap ertekek;
            std::unique_ptr<TTervixQuery> lista(CreateTervixQuery(nullptr, SzTaska::TaskaListaSQL(sz, ertekek)));
            for (auto it = ertekek.cbegin(); it != ertekek.cend(); ++it)
                lista->ParamByName(it.key())->SetValue(it.value());
            lista->Open();
            std::unique_ptr<TTervixQuery> varakozok(
                CreateTervixQuery(nullptr, QStringLiteral("select * from szamla where taska = :szam order by kod")));
            {
                std::optional<TDisableControls> tartas;
                if (Egyben)
                    tartas.emplace(tetelek);
                for (; !lista->Eof(); lista->Next()) {
                    TervixQuery::ReopenByParam(varakozok.get(), QStringLiteral("szam"),
                                               lista->FieldByName(QStringLiteral("szam"))->AsInteger(), true);
                    SzTaska::TaskaSzamlara(fej, tetelek, lista.get(), 1000, varakozok.get());
                }
            }
            const double ms = Ms(t);
            SetStatementHook(&conn, nullptr);
            sorok = tetelek->RecordCount();
            return ms;
        };
        auto turn = [&] {
            std::vector<TRatio> r;
            const double egyben = felvetel(true);
            const double motor = felvetel(false);
            QElapsedTimer t;
            t.start();
            TPgQuery q;
            q.SetConnection(&conn);
            q.SetSQLText(QString::fromUtf8(HalmazSQL).replace(QStringLiteral("$1"), QStringLiteral(":p")));
            q.ParamByName(QStringLiteral("p"))->SetValue(5);
            q.Open();
            int halmaz = 0;
            for (; !q.Eof(); q.Next())
                ++halmaz;
            const double padlo = Ms(t);
            if (halmaz != sorok)
                std::fprintf(stderr, "bench_taskakszamlara: %d lines against %d of the query\n", sorok, halmaz);
            r.push_back({std::to_string(darab) + " job bags onto one invoice", motor, padlo});
            r.push_back({"the same, line grid refreshed once", egyben, padlo});
            r.push_back({"statements", double(utasitas), 1, "", false});
            r.push_back({"lines", double(sorok), double(halmaz), "", false});
            return r;
        };
        const TSettled s = Settle(turn, 6);
        PrintSettled(s, "picker", "set-based query");
        SetGlobalPgConnection(nullptr);
        return 0;
    });
}
