#include "dispatch/karubizonylat_listaform.h"

#include "finishedgoods/keszarudatamodule.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgtransaction.h"

#include <QRegularExpression>
#include <QStringList>

#include <utility>
#include <vector>

using namespace TervixNaplo;

namespace KaruBizonylat_ListaForm {

namespace {

QString L(const char* s) { return QString::fromUtf8(s); }

const char* const ListaSQL =
    "select t.kod biztetkod, t.bizfejkod, b.rogzitve, b.rogzitette, b.mozgastipus, b.taskaszam, b.szallfej,"
    " b.szamlaszam, b.beszfej, coalesce(sf.szallitolevelszama, b.szallito) szallito, c.cikkszam, c.cikkszam2,"
    " c.onkoltsegiar, c.nev cikknev, c.partner partnerkod, p.company partner, c.vtsz,"
    " case when b.mozgastipus = 7 then t.aktualis_mennyiseg else t.mennyiseg end mennyiseg,"
    " bp.company beszallito, cs.kulsomegrszam,"
    " cast(coalesce(nullif(cs.csomagszam, ''), right('0000000' || cast(t.csomag as varchar), 8)) as varchar(8))"
    " csomagszam, t.raktar, t.rakhely, t.listaardb, t.listaarhuf, t.beszarhuf,"
    " case when b.mozgastipus = 2 then (select st.egyedi_cikk_ar from karuszalltet st where st.szallfej = b.szallfej"
    " and st.csomagkod = t.csomag order by st.kod limit 1) end eladar,"
    " abs(case when b.mozgastipus = 7 then t.aktualis_mennyiseg else t.mennyiseg end) * coalesce(c.tomeg, 0) / 1000"
    " csomagtomeg, (select count(*) from karubizhist h where h.bizfejkod = b.kod) x_mod_count,"
    " bf.megrendelesszam beszerzesszam, right('0000000' || cast(b.kod as varchar), 8) bizonylatszam"
    " from karubiztet t join karubizfej b on b.kod = t.bizfejkod left join karuszallfej sf on sf.kod = b.szallfej"
    " left join karucikk c on c.kod = t.cikk left join partner p on p.code = c.partner"
    " left join karucsomag cs on cs.kod = t.csomag left join partner bp on bp.code = cs.beszallito"
    " left join karubeszfej bf on bf.kod = b.beszfej";

// A text to find inside a column: its LIKE wildcards taken literally.
QString Tartalmazza(const QString& s)
{
    QString e = s;
    e.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + e + QLatin1Char('%');
}

}  // namespace

QStringList CikkszamLista(const QString& aSzoveg)
{
    QStringList r;
    static const QRegularExpression elem(QStringLiteral(R"re("([^"]*)"|([^,\s"]+))re"));
    for (auto m = elem.globalMatch(aSzoveg); m.hasNext();) {
        const auto x = m.next();
        const QString s = x.captured(1).isNull() ? x.captured(2) : x.captured(1);
        if (!s.trimmed().isEmpty())
            r << s.trimmed().toUpper();
    }
    return r;
}

std::unique_ptr<TTervixQuery> Kereses(const TSzuro& aSzuro)
{
    QStringList felt;
    std::vector<std::pair<QString, QVariant>> p;
    if (aSzuro.Tol.isValid()) {
        felt << QStringLiteral("cast(rogzitve as date) >= cast(:tol as date)");
        p.push_back({QStringLiteral("tol"), aSzuro.Tol.toString(Qt::ISODate)});
    }
    if (aSzuro.Ig.isValid()) {
        felt << QStringLiteral("cast(rogzitve as date) <= cast(:ig as date)");
        p.push_back({QStringLiteral("ig"), aSzuro.Ig.toString(Qt::ISODate)});
    }
    if (aSzuro.Partner > 0) {
        felt << QStringLiteral("partnerkod = :partner");
        p.push_back({QStringLiteral("partner"), aSzuro.Partner});
    }
    if (!aSzuro.MozgasTipusok.isEmpty()) {
        QStringList t;
        for (int i = 0; i < aSzuro.MozgasTipusok.size(); ++i) {
            t << QStringLiteral(":mt%1").arg(i);   // sql-from-code: parameter names
            p.push_back({QStringLiteral("mt%1").arg(i), aSzuro.MozgasTipusok[i]});
        }
        felt << QStringLiteral("mozgastipus in (") + t.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    const auto tartalom = [&](const char* oszlop, const char* nev, const QString& ertek) {
        if (ertek.trimmed().isEmpty())
            return;
        felt << QStringLiteral("%1 ilike :%2 escape '\\'").arg(QLatin1String(oszlop), QLatin1String(nev));   // sql-from-code: column and parameter names
        p.push_back({QString::fromLatin1(nev), Tartalmazza(ertek)});
    };
    tartalom("szallito", "szallito", aSzuro.Szallito);
    tartalom("bizonylatszam", "bizszam", aSzuro.Bizonylatszam);
    const QString cikkszam = aSzuro.Cikkszam.trimmed();
    if (cikkszam.contains(QLatin1Char(','))) {
        const QStringList lista = CikkszamLista(cikkszam);
        QStringList t;
        for (int i = 0; i < lista.size(); ++i) {
            t << QStringLiteral(":c%1").arg(i);   // sql-from-code: parameter names
            p.push_back({QStringLiteral("c%1").arg(i), lista[i]});
        }
        if (!t.isEmpty())
            felt << QStringLiteral("(upper(cikkszam) in (%1) or upper(cikkszam2) in (%1))").arg(t.join(QLatin1Char(',')));   // sql-from-code: parameter names
    } else if (!cikkszam.isEmpty()) {
        felt << QStringLiteral("(cikkszam ilike :cikkszam escape '\\' or cikkszam2 ilike :cikkszam escape '\\')");
        p.push_back({QStringLiteral("cikkszam"), Tartalmazza(cikkszam)});
    }
    tartalom("csomagszam", "csomagszam", aSzuro.Csomagszam);
    QString sql = QStringLiteral("select * from (") + QString::fromUtf8(ListaSQL) + QStringLiteral(") l");
    if (!felt.isEmpty())
        sql += QStringLiteral(" where (") + felt.join(QStringLiteral(") and (")) + QLatin1Char(')');
    sql += QStringLiteral(" order by bizfejkod, biztetkod");
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, sql));
    for (const auto& [n, v] : p)
        q->ParamByName(n)->SetValue(v);
    q->Open();
    return q;
}

bool BevetJavitas(int aBizTetKod, double aUjMennyiseg, const QString& aMegjegyzes)
{
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
        nullptr, QStringLiteral("select t.kod, t.csomag, t.cikk, t.listaardb, t.listaarhuf, t.beszarhuf, b.mozgastipus"
                                " from karubiztet t join karubizfej b on b.kod = t.bizfejkod where t.kod = :kod")));
    t->ParamByName(QStringLiteral("kod"))->SetAsInteger(aBizTetKod);
    t->Open();
    if (t->Eof() || t->FieldByName(QStringLiteral("mozgastipus"))->AsInteger() != 1)
        throw Exception(L("Ez a bizonylattípus nem módosítható!"));
    const int csomag = t->FieldByName(QStringLiteral("csomag"))->AsInteger();
    const int cikk = t->FieldByName(QStringLiteral("cikk"))->AsInteger();
    if (aBizTetKod <= 0 || csomag <= 0)
        return false;
    TPgTransaction tr(GlobalPgConnection, TPgTransactionMode::SavepointIfOpen);
    // The package under its lock: its quantity and allocations as the correction books them.
    std::unique_ptr<TTervixQuery> cs(CreateTervixQuery(
        nullptr, QStringLiteral("select cs.mennyiseg, cs.raktar, cs.rakhely, coalesce((select sum(n.mennyiseg) from"
                                " karukiutalasnaplo n where n.csomag = cs.kod and n.aktiv = 1), 0) kiutalt from"
                                " karucsomag cs where cs.kod = :kod and cs.aktiv = 1 for update of cs")));
    cs->ParamByName(QStringLiteral("kod"))->SetAsInteger(csomag);
    cs->Open();
    if (!cs->Eof() && cs->FieldByName(QStringLiteral("kiutalt"))->AsFloat() > 0)
        throw Exception(L("A kapcsolódó csomagon aktív kiutalás szerepel, módosítás előtt szüntesse meg!"));
    const double van = cs->Eof() ? 0 : TervixCommonTools::Kerekit4Tizedes(cs->Fields()[0]->AsFloat());
    if (van == 0)
        throw Exception(L("A kapcsolódó csomag már nem aktív!"));
    const double uj = TervixCommonTools::Kerekit4Tizedes(aUjMennyiseg);
    if (uj < 0 || uj > van)
        throw Exception(L("Az új mennyiség 0 és a csomag mennyisége között lehet!"));
    try {
        const int fej = keszarudatamodule::UjKeszaruBizonylatFej(10, QString(), QString(), aMegjegyzes, Now(), QString());
        const double kulonbseg = TervixCommonTools::Kerekit4Tizedes(uj - van);
        keszarudatamodule::UjKeszaruBizonylatTetel(
            fej, cikk, csomag, cs->FieldByName(QStringLiteral("rakhely"))->AsInteger(),
            cs->FieldByName(QStringLiteral("raktar"))->AsInteger(), kulonbseg, 0, true,
            t->FieldByName(QStringLiteral("listaardb"))->AsInteger(), t->FieldByName(QStringLiteral("beszarhuf"))->AsFloat(),
            t->FieldByName(QStringLiteral("listaarhuf"))->AsFloat());
        std::unique_ptr<TTervixQuery> u(CreateTervixQuery(
            nullptr, QStringLiteral("update karucsomag set mennyiseg = tervix_r4(mennyiseg + :d), aktiv = case when"
                                    " tervix_r4(mennyiseg + :d) = 0 then 0 else aktiv end where kod = :kod")));
        u->ParamByName(QStringLiteral("d"))->SetAsFloat(kulonbseg);
        u->ParamByName(QStringLiteral("kod"))->SetAsInteger(csomag);
        u->ExecSQL();
        tr.Commit();
        return true;
    } catch (const Exception& E) {
        tr.Rollback();
        NaplozHiba(L("btnMennyisegModositClick: ") + E.Message());
        frmTervixMsgDialog::TervixErrorMessage(E.Message());
        return false;
    }
}

}  // namespace KaruBizonylat_ListaForm
