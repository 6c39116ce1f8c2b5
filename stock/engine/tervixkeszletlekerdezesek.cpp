/*
 * Builds the SQL of the stock lists and of the stock self-check, and runs most of it. The package
 * list is handed back in pieces (select, joins, where) that a caller extends before joining them,
 * with captions and widths travelling beside it as "field=value" lines that the grid builder turns
 * into columns. The reports assemble a whole statement, bind its parameters and show the result in
 * a window. The self-check loads the figures of the articles in one query and compares them in
 * memory, raising an exception at the first mismatch. Fragments are pasted as plain text, so
 * commas, blanks and aliases must fit at each seam.
 */
#include "stock/engine/tervixkeszletlekerdezesek.h"

#include "base/kxdstools.h"
#include "base/kxrangeparser.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "stock/engine/tervixcikkdata.h"
#include "stock/engine/tervixcsomagkonstansok.h"
#include "stock/engine/tervixcsomagoperator.h"
#include "stock/engine/tervixtekercsek.h"
#include "stock/packages/cikkcsomagvalaszto.h"
#include "ui/tervixsqlfuttato.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>
#include <memory>
#include "hooks/highbayhooks.h"
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

using TervixCommonTools::Kerekit4Tizedes;
using TervixNaplo::Naploz;
using TervixNaplo::NaplozFmt;

namespace {

// The usable package states as an SQL value list.
QString HasznalhatoAllapotok()
{
    // Unlike KodLista this has no "NULL" fallback, so the constant must hold at least one state:
    // "in ()" is not valid SQL.
    QStringList r;
    for (int a : TervixCikkData::Hasznalhato_Csomag_Allapotok)
        r << QString::number(a);
    return r.join(u',');
}

// Turns the out parameter of Csomag_Muvelet_Tabla into a return value, so that the table name can
// stand inside a concatenation.
QString MuveletTabla()
{
    QString t;
    TervixBizonylatGenerator::Csomag_Muvelet_Tabla(t);
    return t;
}

// Codes given as texts, checked to be integers, for an SQL value list;
// "NULL" when there is none.
QString KodLista(const QStringList& Kodok)
{
    QStringList r;
    for (const QString& k : Kodok) {
        bool ok = false;
        // Only the number that was parsed is written back, not the text, so " 007 " becomes 7 and
        // nothing but an integer reaches the SQL. A value beyond the int range, such as
        // 3000000000, fails like any other bad code.
        const int v = k.trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(L("'%1' is not a valid integer value").arg(k));
        r << QString::number(v);
    }
    // "in (NULL)" is valid SQL that matches no row, so an empty list selects nothing rather than
    // breaking the statement.
    return r.isEmpty() ? L("NULL") : r.join(L(","));
}

// The unit price of the article's latest normal voucher line.
QString UtolsoEgysegarSQL(const QString& CikkKifejezes, const QString& Nev)
{
    using namespace TervixBizonylatGenerator;
    // The hook's columns are pasted straight before "bizal.id", so its text must be empty or end
    // with a comma.
    const QString reszstorno = StockItemsHooks.ReszstornoOszlopok_SQL_Proc ? StockItemsHooks.ReszstornoOszlopok_SQL_Proc() : QString();
    // Together with "limit 1" the order decides which line counts as the latest. By default that
    // is the latest voucher date, then the highest keszletmod, then the highest line id.
    const QString sorrend = StockItemsHooks.Halmozasi_Sorrend_Order_By_Proc
                                ? StockItemsHooks.Halmozasi_Sorrend_Order_By_Proc(true)
                                : L(" order by bizfo.datum desc, mozgas.keszletmod desc, bizal.id desc ");
    const QString nl = L("\r\n");
    // A scalar subquery, evaluated for each row of the outer query through CikkKifejezes, which
    // must be an expression visible there, such as "c.cikk_kod". An article without a normal
    // voucher line gets NULL. Nev goes in unchanged after "as", so the caller may let it carry the
    // comma that follows the column.
    return L(" (select t.bizal_ertek from ( \r\n select bizfo.datum, bizfo.szam, bizfo.letrehozva, ") + reszstorno +
           L(" bizal.id as bizal_id, bizal.ertek as bizal_ertek, bizfo.kod, mozgas.keszletmod ") + nl + L(" from bizal ") +
           nl + L(" left join bizfo on bizfo.kod = bizal.kod ") + nl + L(" left join mozgas on mozgas.kod = bizfo.mozgas ") +
           nl + L(" where bizal.cikk = ") + CikkKifejezes + L(" ") + nl + L(" and bizfo.bfo_tipus = 0 ") + nl + sorrend +
           nl + L(" limit 1 ) t) ") + nl + L(" as ") + Nev;
}

}  // namespace

// The window of the stock-by-store report: "Részletek" shows the packages
// of the current row's article.
class _TSF_CRL : public TTervixSQLFuttato {
public:
    explicit _TSF_CRL(QObject* AOwner = nullptr) : TTervixSQLFuttato(AOwner)
    {
        Infogomb1Caption = QStringLiteral("Részletek");
        // The handler captures this, so it may only be called while the window lives.
        Infogomb1Click = [this](QObject* Sender) { _Reszletek(Sender); };
    }
    void _Reszletek(QObject*)
    {
        // With no open result or no rows there is no current article, and the button does nothing.
        if (!Active() || IsEmpty())
            return;
        // Reads "kod" from the current row, so the query run in this window must keep that field
        // even though the report hides it from display.
        CikkCsomagValaszto::CikkCsomag_Megtekintes(FieldByName(QStringLiteral("kod"))->AsInteger(), 0);
    }
};

namespace TervixBizonylatGenerator {

// Gives the pieces of the package list, from the live table or, with aNaplo, from its log table.
// Both use the alias c, so most of the select list is shared. aSelect ends without a comma, aFrom
// holds all joins and aWhere is already open for more conditions; the caller concatenates them in
// that order. The previous content of the out parameters is replaced.
void Csomaglista_SQL(bool aNaplo, QString& aSelect, QString& aFrom, QStringList& aSzelessegek,
                     QStringList& aFeliratok, QString& aWhere)
{
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    const bool csalad1 = TervixCommonTools::IsNyomda1();
    const QString nl = L("\r\n");
    aSelect = L("select  a.nev allapot_nev,  c.kod, c.csomag_azonosito,  c.eredeti_mennyiseg,  c.allapot,  "
                "c.megbontott,  c.mennyiseg,  c.kulso_azo, ");
    // The log variant takes the article number from the cikk join, which exists only there. The
    // live variant needs the MRRK join instead. A change to either list must be matched in the
    // joins below.
    aSelect += aNaplo ? L(" cikk.cikkszam, ") : L(" c.szamitott_foglalas, ") + L(" 0.0 as kiadhato, ") + L(" MRRK.elteresek, ");
    aSelect += L(" c.foglalt_taskak, ") + L(" c.letrehozta, ") + L(" u_l.nev as letrehozta_nev, ") + L(" c.letrehozva, ") +
               L(" c.modositotta, ") + L(" u_m.nev as modositotta_nev, ") + L(" c.modositva, ") + L(" c.mod_usernev, ") +
               L(" c.egyesitett, ") + L(" c.egyesitett_csomag_kod, ") + L(" c.megjegyzesek, ") + L(" c.helykod, ") +
               L(" c.blokkolt, ");
    // Both branches yield a column named egysegar, so the result has the same shape whether or not
    // prices are kept. The NULL is cast to give the column a numeric type.
    if (TervixCommonTools::IsAtlagarasKeszlet())
        aSelect += UtolsoEgysegarSQL(L("c.cikk_kod"), L("egysegar, ")) + nl;
    else
        aSelect += L(" cast(NULL as double precision) as egysegar, ");
    aSelect += L(" mrraktar.nev as raktar_nev, ");
    if (csalad1)
        aSelect += L(" mrraktar.fifo_sorrend as raktar_fifo_sorrend,  (select max(mrmozgasterv.x_cls_date) "
                     "betarolva\tfrom mrmozgasterv join mrcikk on mrcikk.kod=mrmozgasterv.mrcikk\twhere "
                     "(mrcikk.cikktipus=1)and(mrmozgasterv.betarolas) and(mrmozgasterv.csomagkod=c.kod)) as betarolva, ");
    aSelect += L(" c.csk_kod, ") + L(" c.besz_biz_tetel_id, ") + L(" bf.szam as bf_szam, ") + L(" bf.datum as bf_datum, ") +
               L(" c.szulo_csomag_kod, ");
    if (tekercses)
        aSelect += L("c.mgep_kod, mgep.nev as mgep_nev, c.selejt_megkotes, ") +
                   L(" c.selejtezes_indoka, c.selejtezes_idopontja, ") +
                   L(" c.reklamacio_oka, c.reklamacio_idopontja, c.hiba_idopontja, c.reklamacio_memo, ");
    if (aNaplo)
        aSelect += L(" m.nev muvelet_nev, ") + L(" c.naplo_rekord_beszurva, ") + L(" c.naplo_eredeti_rekord_id, ") +
                   L(" c.naplo_muvelet_kod, ") + L(" c.naplo_bizonylat_tetel_id, ") + L(" bf2.szam as bf_szam2, ") +
                   L(" bf2.szallito as bf_szallito2, ") + L(" bf2.szamla as bf_szamla2, ") + L(" bf2.datum as bf_datum2, ") +
                   L(" ba2.mennyiseg ba_mennyiseg2, ") + L(" taska.taskaszam, ");
    // Every fragment above ends with a comma; this dummy column closes the list, so optional
    // blocks can be added or left out freely. A caller that adds columns must begin with a comma.
    aSelect += L(" 0 as xxx ");

    // Left joins keep a package in the list even when its state, receipt line, user, store or
    // machine has no matching record.
    aFrom = L("\r from cikk_csomag") + (aNaplo ? L("_naplo") : QString()) + L(" c ") + L("\r") + L(" left join ") +
            TervixCikkData::Csomag_Allapotok_Tabla_SQL() + L(" a on (a.kod = c.allapot) \r") +
            L(" left join bizal ba on (ba.id = c.besz_biz_tetel_id) \r") + L(" left join bizfo bf on (bf.kod = ba.kod) \r") +
            L(" left join ") + L("felhasznalo") + L(" u_l on (u_l.kod = c.letrehozta) \r") + L(" left join ") +
            L("felhasznalo") + L(" u_m on (u_m.kod = c.modositotta) \r") +
            L(" left join mrraktar on (mrraktar.kod = c.mrraktar_kod) \r") + L(" left join mgep on (mgep.kod = c.mgep_kod) ") +
            L("\r");
    // These joins serve the log columns: ba2 and bf2 are the voucher line and voucher of the
    // logged operation, while ba and bf above belong to the receipt of the package.
    if (aNaplo) {
        aFrom += L(" left join cikk on (cikk.kod = c.cikk_kod) \r") + L(" left join bizal ba2 on (ba2.id = c.naplo_bizonylat_tetel_id) \r") +
                 L(" left join bizfo bf2 on (bf2.kod = ba2.kod) \r") + L(" left join ") + MuveletTabla() +
                 L(" m on (m.kod = c.naplo_muvelet_kod) \r") + L(" left join taska on (taska.szam = bf2.taska) \r");
    } else if (HighBayHooks.Elteresek_Join_SQL_Proc) {
        // The live select list names MRRK.elteresek, so both branches must supply that alias. The
        // substitute is a single row whose elem_kod is NULL; it equals no package code, so the
        // left join leaves elteresek NULL and neither drops nor doubles packages.
        aFrom += HighBayHooks.Elteresek_Join_SQL_Proc(L("MRRK"), L("elteresek"), 1, L("c.kod"));
    } else {
        // Without the high-bay warehouse no package has a location difference.
        aFrom += L(" left join (select cast(NULL as integer) as elem_kod, cast(NULL as varchar(250)) as elteresek) MRRK"
                   " on (MRRK.elem_kod = c.kod) ");
    }
    // An always true condition, so that callers can append each filter with " and " without asking
    // whether it is the first.
    aWhere = L(" where (1=1) ");

    aFeliratok.clear();
    aSzelessegek.clear();
    // Adds one caption and, for a positive width, one width entry. For example, f("megbontott",
    // "Megbontott?", 92) adds "megbontott=Megbontott?" and "megbontott=92", while a call without a
    // width adds only the caption. The order of the calls is the order in which
    // Grid_Oszlopok_Letrehozasa creates its columns.
    auto f = [&](const char* Mezo, const char* Felirat, int Szelesseg = 0) {
        aFeliratok << L(Mezo) + L("=") + L(Felirat);
        if (Szelesseg > 0)
            aSzelessegek << L(Mezo) + L("=") + QString::number(Szelesseg);
    };
    f("csomag_azonosito", "Azonosító", 68);
    f("megbontott", "Megbontott?", 92);
    f("mennyiseg", "Mennyiség", 92);
    f("elteresek", "Eltérések", 128);
    f("csk_kod", "Csk. kód", 80);
    f("kulso_azo", "Külső azo", 128);
    if (aNaplo) {
        f("cikkszam", "Cikkszám", 92);
    } else {
        f("szamitott_foglalas", "Foglalás");
        f("kiadhato", "Kiadható");
    }
    f("foglalt_taskak", "Hozzárendelt táskák", 92);
    f("raktar_nev", "Raktár név", 92);
    if (csalad1) {
        f("raktar_fifo_sorrend", "FIFO", 50);
        f("betarolva", "Betárolva", 50);
    }
    f("helykod", "Helykód", 92);
    f("egysegar", "Egységár");
    f("allapot_nev", "Állapot", 68);
    f("megjegyzesek", "Megjegyzések");
    f("eredeti_mennyiseg", "Eredeti mennyiség", 92);
    f("kod", "Kód");
    f("letrehozva", "Létrehozva");
    if (aNaplo)
        f("letrehozta", "Létrehozó kódja");
    f("letrehozta_nev", "Létrehozó neve", 92);
    f("modositva", "Módosítva");
    if (aNaplo)
        f("modositotta", "Módosító kódja");
    f("modositotta_nev", "Módosító neve", 92);
    f("mod_usernev", "Felh/dolg. neve", 112);
    f("egyesitett", "Egyesített?");
    f("egyesitett_csomag_kod", "E. cs. kód");
    f("besz_biz_tetel_id", "Besz. biz. t. ID");
    f("szulo_csomag_kod", "Szülő cs. kód");
    f("bf_szam", "Besz. biz. szám");
    f("bf_datum", "Besz. biz. dátum");
    f("bf_szallito2", "Besz. biz. szállítószám");
    f("bf_szamla2", "Besz. biz. számlaszám");
    f("raklap_x", "Raklap X");
    f("raklap_y", "Raklap Y");
    f("raklap_z", "Raklap Z");
    f("raklap_suly", "Raklap súly");
    f("blokkolt", "Blokkolt?");
    if (tekercses) {
        f("mgep_kod", "Munkalap gép kód", 58);
        f("mgep_nev", "Munkalap gép név", 128);
        f("selejt_megkotes", "Selejt megkötés", 128);
        f("selejtezes_idopontja", "Selejtezve", 92);
        f("hiba_idopontja", "Hiba időpontja");
        f("reklamacio_oka", "Hiba oka", 128);
        f("reklamacio_idopontja", "Reklamáció időpontja");
        f("reklamacio_memo", "Reklamáció leírása", 128);
        f("selejtezes_indoka", "Selejtezés indoka", 128);
    }
    if (aNaplo) {
        f("naplo_rekord_beszurva", "Naplózva");
        f("naplo_eredeti_rekord_id", "Eredeti cs. kód");
        f("naplo_muvelet_kod", "Művelet kód");
        f("muvelet_nev", "Művelet név");
        f("naplo_bizonylat_tetel_id", "Napló biz. t. ID");
        f("bf_szam2", "Napló biz. szám");
        f("bf_datum2", "Napló biz. dátum");
        f("ba_mennyiseg2", "Napló biz. mennyiség");
        f("taskaszam", "Táskaszám");
    }
}

// Widens a column so that its header text fits: the application style is asked for the size of a
// header section with this caption in the header font, and the larger of the two widths wins. A
// width of 0 therefore gives the width of the header. It needs a running QApplication.
int Felirattal_Szelesseg(const QString& aFelirat, int aSzelesseg)
{
    QStyleOptionHeader o;
    o.orientation = Qt::Horizontal;
    o.text = aFelirat;
    o.fontMetrics = QFontMetrics(QApplication::font("QHeaderView"));
    return std::max(aSzelesseg, QApplication::style()->sizeFromContents(QStyle::CT_HeaderSection, &o, QSize()).width());
}

namespace {

// A package identifier has 12 digits: its column is never narrower than one
// in the grid's font, with the cell's margins, whatever width the list names.
int Tartalommal_Szelesseg(const QString& aMezo, int aSzelesseg)
{
    if (aMezo.compare(QLatin1String("csomag_azonosito"), Qt::CaseInsensitive) != 0)
        return aSzelesseg;
    // The padding is the style's cell margin on both sides plus 8 pixels; with a margin of 3 that
    // makes 2 * 3 + 8 = 14.
    const int kitoltes = 2 * QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    return std::max(aSzelesseg,
                    QFontMetrics(QApplication::font("QTableView")).horizontalAdvance(QStringLiteral("000000000000")) + kitoltes);
}

}  // namespace

// Creates the columns from the caption and width lines in the form Csomaglista_SQL gives them.
// Field names are compared without regard to case.
void Grid_Oszlopok_Letrehozasa(TcxGridDBTableView* aView, const QStringList& aFeliratok,
                               const QStringList& aSzelessegek, const QStringList& aLathatoMezok)
{
    // A view that already has columns is left as it is, so a repeated call neither doubles them
    // nor resets their widths.
    if (!aView || aView->ColumnCount() > 0)
        return;
    TGridColumns oszlopok;
    for (const QString& sor : aFeliratok) {
        // Only the first equals sign separates field and caption, so a caption may contain further
        // ones. Lines without a sign, or with nothing after it, make no column.
        const int eq = sor.indexOf(u'=');
        if (eq < 0)
            continue;
        TGridColumn c{sor.left(eq), sor.mid(eq + 1)};
        if (c.Caption.isEmpty())
            continue;
        for (const QString& sz : aSzelessegek)
            if (sz.section(u'=', 0, 0).compare(c.FieldName, Qt::CaseInsensitive) == 0) {
                // The listed width is a lower limit: with 68 listed, a header needing 75 and an
                // identifier needing 96, the column gets 96. Text that is not a number counts as
                // 0. The first matching entry wins, and a field without an entry keeps the default
                // width of TGridColumn.
                c.Width = Tartalommal_Szelesseg(c.FieldName, Felirattal_Szelesseg(c.Caption, sz.section(u'=', 1).toInt()));
                break;
            }
        // An empty list of visible fields means that all are shown. Otherwise the unlisted columns
        // are still created, but hidden.
        c.Visible = aLathatoMezok.isEmpty() || aLathatoMezok.contains(c.FieldName, Qt::CaseInsensitive);
        oszlopok.push_back(c);
    }
    aView->BeginUpdate();
    // The guard pairs EndUpdate with BeginUpdate on leaving the function, also when adding the
    // columns throws.
    const TRestoreGuard vissza([&] { aView->EndUpdate(); });
    AddGridColumns(aView, oszlopok);
}

// Lists the single usable packages with a positive quantity. An empty aCikkKodok means no filter
// by article here, whereas Cikk_Keszlet_Raktarankent finds nothing for an empty list unless all
// articles are asked for.
void Alabontott_Keszlet_Lekerdezes(const QStringList& aCikkKodok)
{
    QString s, f, w;
    QStringList szelessegek, feliratok;
    Csomaglista_SQL(false, s, f, szelessegek, feliratok, w);
    // The live variant of the package list does not join cikk, but the added columns, the range
    // filter and the ordering all need it.
    f += L("\r\n") + L(" left join cikk on (cikk.kod = c.cikk_kod) ");
    s += L(", cikk.cikkszam, cikk.nev, cikk.x, cikk.y, cikk.regicikkszam ");
    feliratok << L("cikkszam=Cikkszám") << L("nev=Cikk név") << L("x=Cikk X") << L("y=Cikk Y")
              << L("regicikkszam=Dzúm cikkszám");
    if (!aCikkKodok.isEmpty())
        w += L(" and c.cikk_kod in (") + KodLista(aCikkKodok) + L(")");
    w += L(" and c.allapot in (") + HasznalhatoAllapotok() + L(")");
    w += L(" and c.mennyiseg > 0");
    TKXRangeParams parameterek;
    // Article numbers inside this configured range are left out of the list. A blank range
    // switches the filter off.
    const QString tartomany = Nem_Tekercses_Cikktartomany();
    if (!tartomany.trimmed().isEmpty()) {
        TKXRange r;
        QString hiba;
        kxrangeparser::ParseRange(tartomany, r, false, false, hiba);
        // ParseRange reports a bad range through hiba, so it must be tested before r is used.
        if (!hiba.isEmpty())
            throw Exception(hiba);
        QString feltetel;
        // The condition is pasted directly after "True", so it has to bring its own leading
        // operator. The values stay out of the text and are collected in parameterek, to be bound
        // once the statement is set.
        kxrangeparser::RangeToSQLParams(r, L("cikk.cikkszam"), 1, L("nemtekercses"), {}, feltetel, parameterek);
        w += L("\r\n") + L(" and not (True") + feltetel + L(")");
    }
    w += L(" and cikk.cikk_csomag_tipus = ") + QString::number(TervixCikkData::Csomag_Tipus_Sarzs);
    w += L(" order by cikk.kod, cikk.cikkszam, c.kod ");

    auto q = std::make_unique<TTervixSQLFuttato>();
    q->SetSQLText(s + f + w);
    // The names come from RangeToSQLParams and exist in the statement only if a range was given;
    // without one the list is empty and nothing is bound.
    for (const TKXRangeParam& p : parameterek)
        q->ParamByName(p.Name)->SetValue(p.Value);
    q->Cim = L("Alábontott készlet lekérdezés");
    q->Dtolkell = false;
    q->Digkell = false;
    q->Infogomb1kell = false;
    q->Infogomb2kell = false;
    q->SetMezoCimek(feliratok);
    // The column xxx only closes the select list and means nothing to the user.
    q->EzenMezoketNeMutassa = QStringList{L("xxx")};
    q->SetChangeScreenCursorOnOpen(true);
    q->Open();
    q->Futtatas();
}

// Sums the usable packages per article and store and, with aHelykodonkent, per location code too.
// The statement has three levels: the innermost groups the packages, t adds the free stock and the
// unit price, and t2 multiplies. The multiplication needs its own level because SQL cannot use an
// alias such as halm_egysegar in the select list that defines it.
void Cikk_Keszlet_Raktarankent(const QStringList& aCikkKodok, bool aMindenCikk, const QVariant& aRaktarKod,
                               bool aHelykodonkent)
{
    const bool tobbCeg = TervixCommonTools::Nyomda.TobbCeg;
    const bool tekercses = TervixCommonTools::IsTekercsesNyomda();
    const QString hasznalhato = HasznalhatoAllapotok();
    // An invalid, null, zero or negative store code means every store.
    const int raktar = aRaktarKod.isValid() && !aRaktarKod.isNull() ? aRaktarKod.toInt() : 0;
    QStringList sql;
    sql << L(" select t2.*, \r\n (t2.mennyiseg * t2.ubear) as rakt_ubear, \r\n (t2.mennyiseg * t2.halm_egysegar) as "
             "halm_ertek from ( \r\n select t.kod, t.cikkszam, t.nev, t.suly, t.x, \r\n t.raktar, ");
    // An optional column has to pass through all levels: cegkod and helykod appear here, in the
    // inner select and in its "group by", each under the same flag.
    if (tobbCeg)
        sql << L(" t.cegkod, ");
    if (aHelykodonkent)
        sql << L(" t.helykod, ");
    sql << L(" t.mrraktar_nev, t.db, t.mennyiseg,  t.ubear, ");
    // lefoglalt, selejt and raktar are totals of the article, not of the store, so they repeat on
    // each of its rows. With raktar 100, lefoglalt 20 and selejt 5, an article lying in two stores
    // shows a free stock of 75 twice; the column must not be added up over the stores.
    if (tekercses)
        sql << L(" t.lefoglalt, t.selejt,  (t.raktar - t.lefoglalt - t.selejt) as szabad_keszlet, ") +
                   UtolsoEgysegarSQL(L("t.kod"), L("halm_egysegar "));
    else
        sql << L(" 0.0 as halm_egysegar ");
    sql << L(" from (\r\n select \r\n cikk.kod, cikk.cikkszam, cikk.ubear, cikk.nev, cikk.suly, cikk.x, cikk.raktar, ") +
               (tobbCeg ? L(" cikk.cegkod, ") : QString());
    // The subquery has its own cikk_csomag, which hides the grouped one outside, so it sums over
    // all stores even when the report is limited to one. Without coalesce an article with no
    // matching package would give NULL and spoil the subtraction above.
    sql << L("coalesce((select sum(cikk_csomag.szamitott_foglalas) as lefoglalt from cikk_csomag \r\n where "
             "cikk_csomag.cikk_kod = cikk.kod \r\nand cikk_csomag.allapot in (") +
               hasznalhato + L(")") + L("\r\n") + L("), 0) as lefoglalt, ");
    // With no scrap store configured KodLista gives "NULL", no package matches and selejt is 0.
    sql << L("coalesce((select sum(mennyiseg) as selejt from cikk_csomag \r\n where cikk_csomag.cikk_kod = cikk.kod \r\n "
             "and cikk_csomag.allapot in (") +
               hasznalhato + L(")") + L("\r\n") + L(" and cikk_csomag.mrraktar_kod in (") + KodLista(Selejt_Raktarkodok()) +
               L(")") + L("), 0) as selejt, ") + L("\r\n") + L(" mrraktar.kod as mrraktar_kod, mrraktar.nev as mrraktar_nev, ") +
               L("\r\n");
    // Packages with a NULL and with an empty location code fall into one group. The "group by"
    // below must repeat the same expression.
    sql << (aHelykodonkent ? L(" coalesce(cikk_csomag.helykod, '') as helykod, ") : QString()) +
               L(" count(cikk_csomag.*) as db, \r\n sum(cikk_csomag.mennyiseg) as mennyiseg ") +
               L(" from cikk_csomag \r\n left join cikk on cikk.kod = cikk_csomag.cikk_kod \r\n left join mrraktar on "
                 "mrraktar.kod = cikk_csomag.mrraktar_kod \r\n where 1=1");
    QString felt;
    // If not all articles are wanted, an empty code list ends as "in ( NULL )" and the report
    // stays empty.
    if (!aMindenCikk)
        felt += L(" and cikk.kod in ( ") + KodLista(aCikkKodok) + L(" ) ");
    // The :raktar parameter exists only under this condition, so the binding further down has to
    // test the same one.
    if (raktar > 0)
        felt += L(" and cikk_csomag.mrraktar_kod = :raktar");
    felt += L(" and cikk.cikk_csomag_tipus = ") + QString::number(TervixCikkData::Csomag_Tipus_Sarzs) +
            L(" and cikk_csomag.allapot in (") + hasznalhato + L(")") + L("\r\n") + L(" and (cikk_csomag.mennyiseg > 0)");
    sql << felt;
    sql << L(" group by cikk.kod, cikk.cikkszam, cikk.nev, cikk.suly, cikk.raktar, ") +
               (tobbCeg ? L(" cikk.cegkod, ") : QString()) + L(" mrraktar.kod, mrraktar.nev ") +
               (aHelykodonkent ? L(" , coalesce(cikk_csomag.helykod, '') ") : QString());
    sql << L(" ) t ) t2 ");
    sql << L(" order by t2.cikkszam, t2.mrraktar_nev ") + (aHelykodonkent ? L(" , t2.helykod ") : QString());

    auto q = std::make_unique<_TSF_CRL>();
    q->SetSQLText(sql.join(L("\n")));
    if (raktar > 0)
        q->ParamByName(L("raktar"))->SetAsInteger(raktar);
    q->ElemzoGridNev = L("CIKK_KESZLET_RAKTARANKENT") + (aHelykodonkent ? L("_HELYKODONKENT") : QString());
    q->Cim = L("Cikk készlet raktáranként") + (aHelykodonkent ? L(", helykódonként") : QString());
    q->Dtolkell = false;
    q->Digkell = false;
    // kod is hidden but stays in the result, because the details button reads the article from it.
    q->EzenMezoketNeMutassa = QStringList{L("kod"), L("kod_1")};
    q->SetMezoCimek({L("cikkszam=Cikkszám"), L("nev=Cikk név"), L("X=Cikk X"), L("Suly=Súly"), L("raktar=Készlet"),
                     L("ubear=Cikk utolsó b. ár"), L("rakt_ubear=Raktár érték"), L("lefoglalt=Cikken lefoglalt"),
                     L("selejt=Selejt raktárban"), L("Szabad_keszlet=Szabad készlet"), L("mrraktar_nev=Raktár név"),
                     L("mennyiseg=Mennyiség"), L("db=Darab"), L("helykod=Helykód"), L("cegkod=Cég;GUIData.repcegcombo;92"),
                     L("halm_egysegar=H. egységár"), L("halm_ertek=Raktár h. érték")});
    q->SetChangeScreenCursorOnOpen(true);
    q->Open();
    q->Futtatas();
}

// Gives one row per existing article among :kodok. The lateral subquery is an aggregate without
// grouping, so it returns exactly one row, and articles without such lines get 0 through coalesce.
// Onellenorzes_Adatok reads the columns by position, so their order here is fixed: kod, cikkszam,
// nev, raktar, csomag, tetel, altetel.
QString Onellenorzes_SQL()
{
    return L(" select cikk.kod, cikk.cikkszam, cikk.nev, cikk.raktar,"
             " coalesce((select sum(cikk_csomag.mennyiseg) from cikk_csomag "
             " where cikk_csomag.cikk_kod = cikk.kod and cikk_csomag.allapot in (")
           + HasznalhatoAllapotok()
           + L(")), 0) as csomag, coalesce(t.tetel, 0) as tetel, coalesce(t.altetel, 0) as altetel"
               " from cikk left join lateral (select sum(bizal.mennyiseg) as tetel, sum(bizal.csomag_menny) as altetel"
               " from bizal where bizal.cikk = cikk.kod and bizal.csomag_db > 0) t on true"
               " where cikk.kod = any(cast(:kodok as integer[]))");
}

namespace {

// The figures of the self-check of one article.
struct TOnellenorzesAdat {
    QString Info;
    double Raktar = 0, Csomag = 0, Tetel = 0, Altetel = 0;
};

// Stock and usable packages, and the lines that carry packages against
// those packages (each line counted once), of every article asked, by code.
// The lines carry their packages' count and quantity: a line without
// packages drops out of both sums.
QHash<int, TOnellenorzesAdat> Onellenorzes_Adatok(const QList<int>& aKodok)
{
    QStringList kodok;
    for (int k : aKodok)
        kodok << QString::number(k);
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, Onellenorzes_SQL()));
    // The codes go over as one PostgreSQL array literal, for example {12,15}; being integers they
    // need no quoting. An empty list gives {}, which matches no article.
    q->ParamByName(L("kodok"))->SetAsString(L("{") + kodok.join(QLatin1Char(',')) + L("}"));
    q->Open();
    QHash<int, TOnellenorzesAdat> r;
    for (; !q->Eof(); q->Next()) {
        TOnellenorzesAdat a;
        a.Info = L("Cikkszám: \"") + q->Fields()[1]->AsString() + L("\" Név: ") + q->Fields()[2]->AsString();
        a.Raktar = Kerekit4Tizedes(q->Fields()[3]->AsFloat());
        a.Csomag = Kerekit4Tizedes(q->Fields()[4]->AsFloat());
        a.Tetel = Kerekit4Tizedes(q->Fields()[5]->AsFloat());
        a.Altetel = Kerekit4Tizedes(q->Fields()[6]->AsFloat());
        // Keyed by article code: a code asked twice has one entry, and a code without an article
        // has none, which is how the callers notice that it does not exist.
        r.insert(q->Fields()[0]->AsInteger(), a);
    }
    return r;
}

// Checks one article from figures already loaded, without reading them again, and writes each step
// to the log. It raises an exception if the stock differs from the sum of the usable packages.
void Onellenorzes_Adatbol(int aCikk_Kod, const TOnellenorzesAdat& a)
{
    Naploz(L("Önellenőrzés indítás egy cikkhez. Kód: ") + QString::number(aCikk_Kod));
    Naploz(L("A raktár és a csomagok összevetése."));
    NaplozFmt(L("Raktár: %f"), {a.Raktar});
    NaplozFmt(L("Csomag: %f"), {a.Csomag});
    // Both values went through Kerekit4Tizedes when they were loaded and their difference does so
    // again, so the test against zero works on rounded numbers. 12.5 against 12.5 passes; 12.5
    // against 12 leaves 0.5 and raises.
    if (Kerekit4Tizedes(a.Raktar - a.Csomag) != 0)
        throw Exception(L("A cikk és ") + TervixCikkData::Csomag_Nev_Nevelovel(TervixCikkData::Cikk_Csomag_Neve(aCikk_Kod), true) +
                        Format(L(" összes mennyisége eltér (%f <> %f)!"), {a.Raktar, a.Csomag}));
    Naploz(L("A bizonylat tételek és altételek mennyiségi összevetése."));
    NaplozFmt(L("Tétel: %f"), {a.Tetel});
    NaplozFmt(L("Altétel: %f"), {a.Altetel});
    Naploz(L("Önellenőrzés a cikknél véget ért."));
}

}  // namespace

void Cikkek_Onellenorzese(const QStringList& aCikkKodok)
{
    Naploz(L("Cikkek önellenőrzése."));
    // Every article in one query; the codes up to the first one that is not
    // a number are checked before that one fails.
    QList<int> kodok;
    // Position of the first code that is not a number, or -1. For "12", "x", "15" kodok holds only
    // 12 and hibas is 1: article 12 is checked first, then "x" raises, and "15" is never reached.
    int hibas = -1;
    for (const QString& k : aCikkKodok) {
        bool ok = false;
        const int kod = k.trimmed().toInt(&ok);
        if (!ok) {
            hibas = int(kodok.size());
            break;
        }
        kodok << kod;
    }
    const QHash<int, TOnellenorzesAdat> adatok = Onellenorzes_Adatok(kodok);
    for (int i = 0; i < int(aCikkKodok.size()); ++i) {
        const QString& k = aCikkKodok[i];
        Naploz(L("Cikk info betöltése: ") + k);
        // This test must come before kodok[i] is read, since kodok ends exactly at the bad
        // position.
        if (i == hibas)
            throw EConvertError(L("'%1' is not a valid integer value").arg(k));
        const auto it = adatok.constFind(kodok[i]);
        if (it == adatok.constEnd())
            throw Exception(Format(L("A cikk nem létezik (kód: %d)!"), {kodok[i]}));
        // Only a failed check is wrapped with the article's number and name; a missing article has
        // no such data and is reported above by its code.
        try {
            Onellenorzes_Adatbol(kodok[i], *it);
        } catch (const Exception& e) {
            throw Exception(L("Probléma történt a cikk ellenőrzése közben!\r") + it->Info + L("\r") + e.Message());
        }
    }
    Naploz(L("Cikkek önellenőrzésének vége."));
}

// The same check for a single article. Its message reaches the caller unwrapped, without the
// article's number and name.
void Cikk_Onellenorzes(int aCikk_Kod)
{
    const QHash<int, TOnellenorzesAdat> adatok = Onellenorzes_Adatok({aCikk_Kod});
    if (!adatok.contains(aCikk_Kod))
        throw Exception(Format(L("A cikk nem létezik (kód: %d)!"), {aCikk_Kod}));
    Onellenorzes_Adatbol(aCikk_Kod, adatok.value(aCikk_Kod));
}

// Gives a select column that names the voucher type. Types other than 0, 1 and 2 yield NULL, as
// the case has no else branch. aAlias is pasted in as it is and must be the alias of bizfo in the
// caller's query.
void Bizonylat_Tipus_Nev_SQL(const QString& aAlias, QString& aSQL)
{
    // Makes an SQL string literal by doubling the quotes inside the text: a'b becomes 'a''b'.
    auto idez = [](const char* s) { return L("'") + L(s).replace(L("'"), L("''")) + L("'"); };
    aSQL = L("  cast((case ") + aAlias + L(".bfo_tipus ") + L(" when 0 then ") + idez("normál") + L(" when 1 then ") +
           idez("stornózott") + L(" when 2 then ") + idez("stornó") + L(" end) as varchar(30)) as bfo_tipus_nev ");
}

// Tells whether the voucher is of the normal type. For another type aHibaval decides between an
// exception, for callers about to modify it, and a plain false.
bool Normal_Bizonylat_Ellenorzes(int aBizfo_Kod, bool aHibaval)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from bizfo where kod = :kod")));
    q->ParamByName(L("kod"))->SetAsInteger(aBizfo_Kod);
    kxdstools::OpenAndCheckNotEmpty(q.get(), L("bizonylat"));
    if (q->FieldByName(L("bfo_tipus"))->AsInteger() != BizonylatTipusNormal) {
        if (aHibaval)
            throw Exception(L("A bizonylat típusa nem normál, így nem módosítható!"));
        return false;
    }
    return true;
}

}  // namespace TervixBizonylatGenerator
