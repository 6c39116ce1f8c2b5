// The finished-goods package list: its query, filters, history and the
// operations on the selected packages.

#include "finishedgoods/karucsomag_listaform.h"
#include "base/kxdstools.h"
#include "framework/nyomdaprofil.h"
#include "hooks/dispatchhooks.h"
#include "finishedgoods/karutomegesbeszallitas_itemform.h"

#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcds.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixszotarcds.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/db/datasource.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/frmtvxnotificationmsg.h"
#include "ui/guidatamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace keszarubelso;
using namespace TervixNaplo;

namespace karucsomag_listaform {

namespace {

// The list's rows; the shown numbers of a package and its parent are the
// own number or the key in 8 digits.
const char* const ListaSQL =
    "select cs.kod, cs.cikk, cs.aktiv, p.company, cs.kulsomegrszam,"
    " cast(coalesce(nullif(szcs.csomagszam, ''), right('0000000' || cast(szcs.kod as varchar), 8)) as varchar(50))"
    " szulocsomagszam,"
    " cast(coalesce(nullif(cs.csomagszam, ''), right('0000000' || cast(cs.kod as varchar), 8)) as varchar(50))"
    " csomagszam, cs.csomagdatum, pb.company pbeszallito, cs.mennyiseg, c.meegyseg, coalesce(ki.kiutalas, 0)"
    " kiutalas, c.cikkszam, c.cikkszam2, cs.cikkbeszarnetto,"
    " case when coalesce(cs.cikkbeszarnetto, 0) > 0 and coalesce(cs.arfolyam, 0) > 0 then cs.cikkbeszarnetto *"
    " cs.arfolyam * cs.mennyiseg / coalesce(nullif(c.listaardb, 0), 1) else coalesce(c.listaar, 0) *"
    " coalesce(cs.arfolyam, 0) * cs.mennyiseg / coalesce(nullif(c.listaardb, 0), 1) end ekaer_ertek,"
    " coalesce(c.tomeg, 0) * cs.mennyiseg / 1000 netto_tomeg, cs.brutto_tomeg, c.tomeg, c.cikkdbraklapon,"
    " case when coalesce(c.cikkdbraklapon, 0) > 0 then round(cs.mennyiseg / c.cikkdbraklapon + 0.49) else 0 end"
    " szuksraklapdb, c.nev as cikknev, cs.raktar, cs.rakhely, cs.paletta, c.listaardb, cs.taskaszam, cs.statusz,"
    " pal.megjegyzes as palettamegjegyzes, rk.mrraktar, cast(null as varchar(100)) mrrakhelynev,"
    " rk.nev raktarnev, rh.nev rakhelynev, c.onkoltsegiar, c.tomeg2, t.szam as taska_szam,"
    " t.szallit as taska_szallit, cs.szulocsomag"
    " from karucsomag cs"
    " left join karucsomag szcs on szcs.kod = cs.szulocsomag"
    " left join (select csomag, sum(mennyiseg) kiutalas from karukiutalasnaplo where aktiv = 1 group by csomag) ki"
    " on ki.csomag = cs.kod"
    " join karucikk c on c.kod = cs.cikk"
    " left join partner p on p.code = c.partner"
    " left join partner pb on pb.code = cs.beszallito"
    " left join palettak pal on pal.kod = cs.paletta"
    " left join karuraktar rk on rk.kod = cs.raktar"
    " left join karurakhely rh on rh.kod = cs.rakhely"
    " left join taska t on t.taskaszam = cs.kulsomegrszam";

// One package's voucher lines; :forras and :csomag bound per package.
const char* const TortenetSQL =
    "select cs.aktiv, bt.kod, bf.kod bizfejkod, bf.rogzitve, bf.rogzitette, mt.nev mozgas,"
    " cast(coalesce(nullif(cs.csomagszam, ''), right('0000000' || cast(cs.kod as varchar), 8)) as varchar(50))"
    " csomagszam, szcs.csomagszam as szulocsomag, bt.mennyiseg, bf.megjegyzes, rk.nev raktar, rh.nev rakhely,"
    " bt.cikk, cast(:forras as integer) as forras"
    " from karubiztet bt join karubizfej bf on bf.kod = bt.bizfejkod"
    " left join karumozgastipus mt on mt.kod = bf.mozgastipus left join karuraktar rk on rk.kod = bt.raktar"
    " left join karurakhely rh on rh.kod = bt.rakhely join karucsomag cs on cs.kod = bt.csomag"
    " left join karucsomag szcs on szcs.kod = cs.szulocsomag where bt.csomag = :csomag";

}  // namespace

// Returns the pattern for a LIKE with escape '\', which each condition in Kereses using it
// declares. aElejen puts a free part before the text and aVegen one after it. With both set, 50%_a
// becomes %50\%\_a%, so a percent sign or underscore that the user typed matches only itself.
QString LikeMinta(const QString& aSzoveg, bool aElejen, bool aVegen)
{
    QString e = aSzoveg;
    // The backslash has to be doubled first. Done after the other two replacements, it would also
    // double the backslashes they insert, and the wildcards would be live again.
    e.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return (aElejen ? QStringLiteral("%") : QString()) + e + (aVegen ? QStringLiteral("%") : QString());
}

// Collects condition texts and their values side by side, then builds the SQL once and binds the
// values by name. User input reaches the statement only as parameters; only the status names from
// the dictionary are built into the text. A new filter needs both a line in felt and a par call
// with the same name.
void Kereses(TTervixQuery* aQuery, const TSzuro& aSzuro)
{
    QStringList felt;
    std::vector<std::pair<QString, QVariant>> p;
    // Values are kept aside here because the statement text, and with it the parameters, is only
    // complete after all conditions have been gathered.
    const auto par = [&](const char* n, const QVariant& v) { p.push_back({QString::fromLatin1(n), v}); };
    if (!aSzuro.Taskaszam.trimmed().isEmpty()) {
        felt << QStringLiteral("cs.taskaszam = :taskaszam");
        par("taskaszam", aSzuro.Taskaszam.trimmed());
    }
    if (aSzuro.Partner > 0) {
        felt << QStringLiteral("c.partner = :partner");
        par("partner", aSzuro.Partner);
    }
    if (!aSzuro.PartnerPO.trimmed().isEmpty()) {
        felt << QStringLiteral("upper(cs.kulsomegrszam) like upper(:po) escape '\\'");
        par("po", LikeMinta(aSzuro.PartnerPO.trimmed(), true, true));
    }
    if (!aSzuro.Cikkszam.trimmed().isEmpty()) {
        // One parameter name stands in two places, so a single value searches both item number
        // columns. The inner parentheses keep the two halves together.
        felt << QStringLiteral("(c.cikkszam ilike :cikkszam escape '\\' or c.cikkszam2 ilike :cikkszam escape '\\')");
        par("cikkszam", LikeMinta(aSzuro.Cikkszam.trimmed(), true, true));
    }
    if (!aSzuro.CikkNev.trimmed().isEmpty()) {
        felt << QStringLiteral("c.nev ilike :cikknev escape '\\'");
        par("cikknev", LikeMinta(aSzuro.CikkNev.trimmed(), true, true));
    }
    if (aSzuro.Aktiv >= 0) {
        // A package whose aktiv is null counts as inactive, the same reading as in the row colours
        // and in the checks before the operations.
        felt << QStringLiteral("coalesce(cs.aktiv, 0) = :aktiv");
        par("aktiv", aSzuro.Aktiv);
    }
    // A typed 123 is bound as 321%. The package with key 123 and no number of its own shows as
    // 00000123, reversed 32100000, and so matches. With SzuloIs the second branch adds the direct
    // children of every match, one level down and not further.
    if (const QString szam = aSzuro.Csomagszam.trimmed(); !szam.isEmpty()) {
        // The shown number ends with the text: its reversed form starts with
        // the reversed text, a prefix that ix_karucsomag_szam_forditva serves.
        const QString vegzodik = QStringLiteral(
            "select m.kod from karucsomag m where reverse(upper(coalesce(nullif(m.csomagszam, ''),"
            " right('0000000' || cast(m.kod as varchar), 8)))) like upper(:csomagszam) escape '\\'");
        // The keys found as one array: the list's joins start from them.
        felt << (aSzuro.SzuloIs ? QStringLiteral("cs.kod = any(array(") + vegzodik +
                                      QStringLiteral(" union all select gy.kod from karucsomag gy where gy.szulocsomag in"
                                                     " (") +
                                      vegzodik + QStringLiteral(")))")
                                : QStringLiteral("cs.kod = any(array(") + vegzodik + QStringLiteral("))"));
        // The text is reversed by whole code points, so a character that takes two UTF-16 units is
        // not torn apart.
        std::u32string forditott = szam.toStdU32String();
        std::reverse(forditott.begin(), forditott.end());
        // Escaping comes after the reversal. The text a_1 turns into 1_a and then 1\_a%; escaped
        // first and reversed afterwards, the backslash would land behind the underscore and
        // protect the wrong character.
        par("csomagszam", LikeMinta(QString::fromStdU32String(forditott), false, true));
    }
    if (aSzuro.Rakhely > 0) {
        felt << QStringLiteral("cs.rakhely = :rakhely");
        par("rakhely", aSzuro.Rakhely);
    }
    if (aSzuro.Statusz >= 0) {
        // Zero is a status that can be searched for, so "no filter" is -1 here, while partner and
        // location use 0 for it.
        felt << QStringLiteral("cs.statusz = :statusz");
        par("statusz", aSzuro.Statusz);
    }
    QString sql = QString::fromUtf8(ListaSQL);
    // The status name from the dictionary of package states.
    QString statusz = QStringLiteral(", cast(null as varchar(50)) statusznev");
    if (dmKonstansok::GlobalTervixSzotar())
        if (std::unique_ptr<TTervixClientDataSet> s(
                dmKonstansok::GlobalTervixSzotar()->GetSzotar(QStringLiteral("karucsomagstatusz"), nullptr));
            s && !s->IsEmpty())
            statusz = keszarudatamodule::KodlistaCaseKifejezes(QStringLiteral("cs.statusz"), s.get(), QStringLiteral("kod"),
                                                               QStringLiteral("statusznev"), QStringLiteral("nev"));
    // The status name is slipped in as the last selected column, in front of the list's own from
    // clause. This happens before the where clause is added, so the filter texts are not touched.
    // Without a dictionary the column still exists as null, and the grid's statusznev column keeps
    // its field.
    sql.replace(QStringLiteral(" from karucsomag cs"), statusz + QStringLiteral(" from karucsomag cs"));
    // Each condition gets its own parentheses, so one that contains an "or" cannot loosen the
    // others joined to it by "and".
    if (!felt.isEmpty())
        sql += QStringLiteral(" where (") + felt.join(QStringLiteral(") and (")) + QLatin1Char(')');
    // The key order matters to btnCsomagbontasClick, which jumps to the last row after a split to
    // show the highest key.
    sql += QStringLiteral(" order by cs.kod");
    aQuery->Close();
    aQuery->SetSQLText(sql);
    // Binding follows the change of text and comes before Open. Each name in p was added together
    // with its condition, so the statement holds a parameter for every one of them.
    for (const auto& [n, v] : p)
        aQuery->ParamByName(n)->SetValue(v);
    aQuery->Open();
}

namespace {

// Adds one package as a further branch of the union in CsomagTortenet. The pair is pushed first,
// so the list's size is the branch's number: the first package gets :f1 and :c1, the second :f2
// and :c2. The two lists must grow together, because the binding later derives the names from the
// positions in vCsomagok.
void Tortenet(QStringList& vReszek, std::vector<std::pair<int, int>>& vCsomagok, int aCsomag, int aForras)
{
    vCsomagok.push_back({aCsomag, aForras});
    vReszek << QStringLiteral("(") + QString::fromUtf8(TortenetSQL)
                                         .replace(QStringLiteral(":forras"), QStringLiteral(":f%1").arg(vCsomagok.size()))   // sql-from-code: parameter names
                                         .replace(QStringLiteral(":csomag"), QStringLiteral(":c%1").arg(vCsomagok.size())) +   // sql-from-code: parameter names
                   QStringLiteral(")");
}

// Walks down the tree depth first: a child is added and then its own children, before the next
// sibling. Every package visited costs one query for its children, so a large tree makes opening
// the history slower.
void Gyermekek(QStringList& vReszek, std::vector<std::pair<int, int>>& vCsomagok, int aCsomag, int aMelyseg)
{
    // Direct children are handled at depth 0, so at most 101 levels are followed. The limit also
    // ends the descent when the parent links form a circle.
    if (aMelyseg > 100)
        return;
    for (auto q = Nyit(L("select kod from karucsomag where szulocsomag=:kod order by kod"), {{"kod", aCsomag}});
         !q->Eof(); q->Next()) {
        const int k = q->Fields()[0]->AsInteger();
        Tortenet(vReszek, vCsomagok, k, 2);
        Gyermekek(vReszek, vCsomagok, k, aMelyseg + 1);
    }
}

}  // namespace

// Gathers the wanted packages first, with a few small queries, and then reads all their voucher
// lines with one union. The caller owns the opened query. The order in which packages are gathered
// does not show, since the final order by sorts the rows.
std::unique_ptr<TTervixQuery> CsomagTortenet(int aCsomag, bool aSzulo, bool aSajat, bool aGyermek)
{
    QStringList reszek;
    std::vector<std::pair<int, int>> csomagok;
    if (aSzulo) {
        // A package without a parent yields 0, which ends the climb. The loop adds the nearest
        // ancestor first and stops after 100 steps, so parent links that lead back to themselves
        // cannot hold it forever.
        int szulo = Ertek(L("select coalesce(szulocsomag, 0) from karucsomag where kod=:kod"), {{"kod", aCsomag}}).toInt();
        for (int lepes = 0; szulo > 0 && lepes < 100; ++lepes) {
            Tortenet(reszek, csomagok, szulo, 0);
            szulo = Ertek(L("select coalesce(szulocsomag, 0) from karucsomag where kod=:kod"), {{"kod", szulo}}).toInt();
        }
    }
    if (aSajat)
        Tortenet(reszek, csomagok, aCsomag, 1);
    if (aGyermek)
        Gyermekek(reszek, csomagok, aCsomag, 0);
    // With no box ticked, or no relatives found, one branch for package key 0 is used. Zero stands
    // for "no package" throughout this code, so the result has no rows but the same columns as
    // usual, and the grid can still bind to it.
    QString belso = reszek.isEmpty() ? QString::fromUtf8(TortenetSQL).replace(QStringLiteral(":forras"), QStringLiteral("0")).replace(QStringLiteral(":csomag"), QStringLiteral("0"))
                                     : reszek.join(QStringLiteral(" union all "));
    // The running quantity is summed per item across all packages in the result, not per package.
    // Lines of +500 and then -120 give 500 and 380. Lines with the same package number and voucher
    // are equals in the window's order, so they all show the total after the last of them. The
    // rows are displayed by forras and recording time, which can differ from the order of summing.
    const QString sql = QStringLiteral("select *, sum(mennyiseg) over (partition by cikk order by csomagszam, bizfejkod)"
                                       " as runsum from (") +
                        belso + QStringLiteral(") t order by forras, csomagszam, rogzitve");
    // The query is created without an owner, which leaves the returned unique_ptr as the only one
    // to delete it.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, sql));
    // Positions count from 0 and parameter names from 1, matching the numbers given in Tortenet.
    for (size_t i = 0; i < csomagok.size(); ++i) {
        q->ParamByName(QStringLiteral("f%1").arg(i + 1))->SetAsInteger(csomagok[i].second);
        q->ParamByName(QStringLiteral("c%1").arg(i + 1))->SetAsInteger(csomagok[i].first);
    }
    q->Open();
    return q;
}

// Writes the status in one statement, whatever it was before. It checks nothing itself: Zarolas
// tests that the packages are active and asks for confirmation before calling it.
void CsomagZarolas(const QVector<int>& aCsomagok, bool aZarol)
{
    Vegrehajt(L("update karucsomag set statusz=:statusz where kod = any(cast(:lista as integer[]))"),
              {{"statusz", aZarol ? 10 : 1}, {"lista", keszarudatamodule::IntTomb(aCsomagok)}});
}

// Opens the list for browsing and not for choosing, so OK and Cancel are hidden. The order counts:
// the old filters are cleared, the given ones are set, and only then does btnStartClick run the
// search, because the form does not query on its own. The form lives until the function returns,
// so RefreshNeeded can still be read after the dialog closes.
bool KaruCsomag_Lista_Megnyitas(QObject* aOwner, int aCikk, int aRakhely)
{
    keszarudatamodule::KeszaruData_Peldany();
    std::unique_ptr<TfrmKaruCsomag_Lista> f(CreateForm<TfrmKaruCsomag_Lista>(aOwner));
    f->Init();
    f->btnFeltetelekTorleseClick();
    // The item is turned into its number because the filter panel has only a text field for it.
    // The search is by part of the number, so items whose number contains this one appear as well.
    if (aCikk > 0)
        f->edCikkszam->setText(Ertek(L("select cikkszam from karucikk where kod=:kod"), {{"kod", aCikk}}).toString());
    if (aRakhely > 0)
        f->cbRakhely->setCurrentIndex(f->cbRakhely->findData(aRakhely));
    // The menu for locking and releasing is shown here only to users with right 2436.
    f->btnStatusz->setVisible(GuiDatamodule::JogEllenorzes(2436));
    f->btnOK->setVisible(false);
    f->btnMegsem->setVisible(false);
    f->btnStartClick();
    f->ShowModal();
    return f->RefreshNeeded;
}

}  // namespace karucsomag_listaform

using namespace karucsomag_listaform;

namespace {

const QString CAktivUzenet = QString::fromUtf8("Ennél a műveletnél csak aktív csomagok választhatóak!");
const QString CAutomataUzenet =
    QString::fromUtf8("Ennél a műveletnél az automata raktárban szereplő csomagok nem választhatóak!");

}  // namespace

// Sets up queries, grids, filters, menus and signals, but does not load the list; that waits for
// Betoltes. The data source exists before the grid view that is bound to it, and the listeners on
// qData are attached before anything opens it.
TfrmKaruCsomag_Lista::TfrmKaruCsomag_Lista(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The text stays empty until Kereses sets it. The same query object is reused for every
    // search, so the data source, the grid and the listeners stay attached.
    qData = CreateTervixQuery(this, QString());
    qData->setObjectName(QStringLiteral("qData"));
    // the details page shows the package as the list does
    kxdstools::SetFieldFormatsOnOpen(qData, {QStringLiteral("csomagdatum=yyyy.mm.dd."), QStringLiteral("mennyiseg=,0.####")});
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(qData);
    dsTortenet = new TDataSource(this);
    setupUi(this);

    // valtozat governs the columns onkoltsegiar, tomeg2 and taska_szallit. csomagszintu governs
    // the high-bay location column and the two buttons that send packages to the high-bay store
    // and fetch them back.
    const bool valtozat = TNyomdaProfil::Aktualis().KaruCsomagValtozat();
    const bool csomagszintu = TervixCommonTools::IsAlabontasosKeszlet();
    tvData = CreateGridView(
        cxGrid1, QStringLiteral("tvData"), dsData,
        {{"taskaszam", "Táskaszám", "colTaskaszam"},
         {"company", "Partner", "colPartner"},
         {"kulsomegrszam", "Partner PO", "colPartnerPO"},
         {"szulocsomagszam", "Szülőcsomag száma", "colSzulocsomag"},
         {"csomagszam", "Csomagszám", "colCsomagszam"},
         {"csomagdatum", "Csomag dátum", "colCsomagdatum", 0, true, true, "yyyy.mm.dd."},
         {"mennyiseg", "Mennyiség", "colMennyiseg", 0, true, true, ",0.####"},
         {"kiutalas", "Kiutalva", "colKiutalas", 0, true, true, ",0.####"},
         {"meegyseg", "Me. egység", "colMeegyseg"},
         {"cikkszam", "Cikkszám", "colCikkszam"},
         {"cikkbeszarnetto", "Cikk besz.ár (nettó)", "colBeszar"},
         {"cikknev", "Cikk neve", "colCikknev"},
         {"onkoltsegiar", "Önköltségi ár (HUF)", "colOnkoltsegiar", 0, valtozat},
         {"ekaer_ertek", "EKÁER Érték (HUF)", "colEkaer", 0, true, true, ",0.##"},
         {"netto_tomeg", "Nettó tömeg (kg)", "colNettoTomeg", 0, true, true, ",0"},
         {"brutto_tomeg", "Bruttó tömeg (kg)", "colBruttoTomeg", 0, true, true, ",0"},
         {"raktarnev", "Raktár", "colRaktar"},
         {"rakhelynev", "Rakhely", "colRakhely"},
         {"mrrakhelynev", "Automata rakhely", "colMrRakhely", 0, csomagszintu},
         {"cikkdbraklapon", "Csomagolás (db/raklap):", "colDbRaklap"},
         {"szuksraklapdb", "Szükséges raklap (db)", "colSzuksRaklap"},
         {"tomeg", "Cikk tömeg (g)", "colTomeg"},
         {"tomeg2", "Cikk tömeg 2 (g)", "colTomeg2", 0, valtozat},
         {"taska_szallit", "Nyomda szállít", "colTaskaSzallit", 0, valtozat},
         {"palettamegjegyzes", "Paletta megjegyzés", "colPalettaMegjegyzes"},
         {"statusznev", "Státusz", "colStatusz"},
         {"kod", "Csomagkód", "colKod", 0, false},
         {"aktiv", "Aktív", "colAktiv", 0, false},
         {"pbeszallito", "Beszállító", "colBeszallito", 0, false},
         {"cikkszam2", "Cikkszám 2", "colCikkszam2", 0, false}},
        {.ReadOnly = true, .CellSelect = false, .MultiSelect = true, .KeyFieldNames = QStringLiteral("kod")});
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    pcAlso->setCurrentIndex(0);

    // The first entry carries 0, which Kereses reads as no filter, and clearing the filters
    // returns to it by index, so it must stay first. Only partners that have at least one
    // finished-goods item are offered.
    cbPartner->addItem(QString(), 0);
    for (auto q = Nyit(L("select p.code, p.company from partner p where p.code in (select partner from karucikk)"
                         " order by p.company, p.code"));
         !q->Eof(); q->Next())
        cbPartner->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
    cbRakhely->addItem(QString(), 0);
    // Locations of locked warehouses are not offered.
    for (auto q = Nyit(L("select rh.kod, rh.nev from karurakhely rh join karuraktar rk on rk.kod=rh.raktar where not"
                         " rk.zarolt order by rh.nev"));
         !q->Eof(); q->Next())
        cbRakhely->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
    // The empty entry carries -1 here, since 0 would filter on status 0. If the dictionary of
    // states is not available, it remains the only choice.
    cbStatusz->addItem(QString(), -1);
    if (dmKonstansok::GlobalTervixSzotar())
        if (std::unique_ptr<TTervixClientDataSet> s(
                dmKonstansok::GlobalTervixSzotar()->GetSzotar(QStringLiteral("karucsomagstatusz"), nullptr));
            s)
            for (s->First(); !s->Eof(); s->Next())
                cbStatusz->addItem(s->FieldByName(QStringLiteral("nev"))->AsString(),
                                   s->FieldByName(QStringLiteral("kod"))->AsInteger());

    btnAutoRaktarbaKuldes->setVisible(csomagszintu);
    btnAutoRaktarbolKitarol->setVisible(csomagszintu);
    // Needs right 1820 and no stocktaking in progress. The caption explains the missing buttons to
    // a user who has the right but is held up by the stocktaking. The test is made once, when the
    // form is built, and is not repeated while it stays open.
    const bool beszallit = GuiDatamodule::JogEllenorzes(1820) && !keszarudatamodule::KaruLeltarFolyamatban(false, 0);
    if (GuiDatamodule::JogEllenorzes(1820) && !beszallit)
        SetCaption(Caption() + L(" ** Aktív leltár folyamatban **"));
    // These buttons are hidden, not disabled: GombokBeallitasa sets their enabled state again at
    // every scroll and would undo a disabling done here.
    for (QWidget* w : std::initializer_list<QWidget*>{btnBeszallitas, btnMozgatas, btnCsomagbontas, btnSelejtezes})
        w->setVisible(beszallit);

    auto* raklap = new QMenu(btnRaklapcimke);
    // The actions are kept in members because GombokBeallitasa switches some of them along with
    // the button.
    actRaklapReszletek = raklap->addAction(L("Részletek..."), this, [this] { RaklapReszletek(); });
    actRaklapMegnez = raklap->addAction(L("Megnéz"), this, [this] { RaklapCimke(false); });
    actRaklapNyomtat = raklap->addAction(L("Nyomtat"), this, [this] { RaklapCimke(true); });
    actRaklapMegjegyzes = raklap->addAction(L("Megjegyzés módosítása..."), this, [this] { RaklapMegjegyzes(); });
    btnRaklapcimke->setMenu(raklap);

    // Active packages green, inactive and locked ones pink, the high-bay
    // location of a package waiting for retrieval yellow.
    TcxStyle* kisKitty = SkinStilus(this, "styleKisKitty", QColor(255, 223, 225));
    TcxStyle* zold = SkinStilus(this, "styleZold", QColor(187, 255, 187));
    TcxStyle* sarga = SkinStilus(this, "styleSarga", QColor(255, 255, 128));
    // Called for each cell, so it reads the values by the record's index; the current row of qData
    // is a different one most of the time. The first match wins: a locked package that waits for
    // retrieval has a yellow high-bay location cell, while its other cells are pink.
    tvData->OnGetContentStyle = [this, kisKitty, zold, sarga](TcxGridDBTableView* v, const TcxCustomGridRecord& R,
                                                              TcxGridDBColumn* c, TcxStyle*& S) {
        // Rows that hold no record, such as group headings, keep their default look.
        if (!R.IsData())
            return;
        const int i = R.RecordIndex();
        const auto ertek = [&](const char* n) { return v->DataController()->Values(i, L(n)).toInt(); };
        // The column can be null, hence the test before its field name is read. The keys come from
        // CheckKitarolasiLista, which refills them at each opening of the list.
        if (c && c->DataBinding.FieldName == QLatin1String("mrrakhelynev") && _KitarolasiListan.contains(ertek("kod")))
            S = sarga;
        else if (ertek("statusz") == 10 || ertek("aktiv") != 1)
            S = kisKitty;
        else
            S = zold;
    };

    auto* statusz = new QMenu(btnStatusz);
    statusz->addAction(L("Kijelölt csomagok zárolása"), this, [this] { Zarolas(true); });
    statusz->addAction(L("Kijelölt csomagok feloldása"), this, [this] { Zarolas(false); });
    btnStatusz->setMenu(statusz);
    chkSzulo->setChecked(true);
    chkSajat->setChecked(true);
    // The active box has three states, which Szuro turns into 1, 0 and -1. The form starts with
    // active packages only.
    chkAktiv->setCheckState(Qt::Checked);
    chkSzuloben->setChecked(true);

    // A search runs only on the button or on Enter in one of the five text fields. Changing a
    // combo box or a filter check box does nothing until then.
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnFeltetelekTorlese, &QPushButton::clicked, this, [this] { btnFeltetelekTorleseClick(); });
    for (QLineEdit* e : {edTaskaszam, edPartnerPO, edCikkszam, edCikkNev, edCsomagszam})
        connect(e, &QLineEdit::returnPressed, this, [this] { btnStartClick(); });
    connect(btnBeszallitas, &QPushButton::clicked, this, [this] { btnBeszallitasClick(); });
    connect(btnMozgatas, &QPushButton::clicked, this, [this] { btnMozgatasClick(); });
    connect(btnCsomagbontas, &QPushButton::clicked, this, [this] { btnCsomagbontasClick(); });
    // The label hook is set by another part of the program; while it is unset, the button has no
    // effect.
    connect(btnAzonosito, &QPushButton::clicked, this, [this] {
        const int kod = SelectedKey();
        if (kod != 0 && DispatchHooks.KeszaruCsomagCimkeProc)
            DispatchHooks.KeszaruCsomagCimkeProc(kod, this);
    });
    connect(btnSelejtezes, &QPushButton::clicked, this, [this] { btnSelejtezesClick(); });
    connect(btnAtarazas, &QPushButton::clicked, this, [this] { btnAtarazasClick(); });
    connect(btnOsszevonas, &QPushButton::clicked, this, [this] { btnOsszevonasClick(); });
    connect(btnAlapanyagga, &QPushButton::clicked, this, [this] { btnAlapanyaggaClick(); });
    connect(btnAutoRaktarbaKuldes, &QPushButton::clicked, this, [this] { btnAutoRaktarbaKuldesClick(); });
    connect(btnAutoRaktarbolKitarol, &QPushButton::clicked, this, [this] { btnAutoRaktarbolKitarolClick(); });
    // A click rebuilds the history at once, as the boxes decide which branches CsomagTortenet puts
    // together.
    for (QCheckBox* c : {chkSzulo, chkSajat, chkGyermek})
        connect(c, &QCheckBox::clicked, this, [this] { TortenetFrissites(); });
    // TortenetFrissites does nothing while its page is hidden, so switching to the page has to
    // trigger it.
    connect(pcAlso, &QTabWidget::currentChanged, this, [this] { TortenetFrissites(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    btnMegsem->SetModalResult(mrCancel);
    btnBezaras->SetModalResult(mrCancel);
    // The current row drives both the buttons and the history, and moves made by Locate or Last
    // count too, not only those of the user.
    qData->AfterScroll.AddListener([this](TDataSet*) {
        GombokBeallitasa();
        TortenetFrissites();
    });
    // Each opening reads the packages waiting for retrieval anew, so the yellow cells follow every
    // reload.
    qData->AfterOpen.AddListener([this](TDataSet*) {
        GombokBeallitasa();
        CheckKitarolasiLista();
    });
    // Rows can be added to the selection while the current row stays put, so AfterScroll alone
    // would leave the buttons out of date.
    tvData->OnSelectionChanged = [this](TcxGridDBTableView*) { GombokBeallitasa(); };
}

// The destructor is defined here because the header only forward-declares TTervixQuery, and the
// unique_ptr member needs the complete type to delete it.
TfrmKaruCsomag_Lista::~TfrmKaruCsomag_Lista() = default;

// Puts the buttons right for a list that has not been opened yet: with qData closed, everything
// that needs a package is switched off.
void TfrmKaruCsomag_Lista::Init()
{
    GombokBeallitasa();
}

// Gives the key of the current row, which need not be among the selected ones. A closed or empty
// list gives 0, and the callers take that as nothing to work on.
int TfrmKaruCsomag_Lista::SelectedKey() const
{
    if (!qData->Active() || qData->IsEmpty())
        return 0;
    return qData->FieldByName(QStringLiteral("kod"))->AsInteger();
}

// Without a selection the current row stands in for it, so operations also work after merely
// moving to a row. The result is empty only when there is no current package either; callers test
// for that first.
QVector<int> TfrmKaruCsomag_Lista::Kijeloltek() const
{
    QVector<int> r;
    for (int i : tvData->Controller()->SelectedRecordIndexes())
        r << tvData->DataController()->Values(i, QStringLiteral("kod")).toInt();
    if (r.isEmpty() && SelectedKey() > 0)
        r << SelectedKey();
    return r;
}

// Passes the texts on as typed; Kereses trims them and ignores the empty ones.
TSzuro TfrmKaruCsomag_Lista::Szuro() const
{
    TSzuro s;
    s.Taskaszam = edTaskaszam->text();
    s.Partner = cbPartner->currentData().toInt();
    s.PartnerPO = edPartnerPO->text();
    s.Cikkszam = edCikkszam->text();
    s.CikkNev = edCikkNev->text();
    // The partly checked state becomes -1, which shows active and inactive packages together.
    s.Aktiv = chkAktiv->checkState() == Qt::Checked ? 1 : chkAktiv->checkState() == Qt::Unchecked ? 0 : -1;
    s.Csomagszam = edCsomagszam->text();
    s.SzuloIs = chkSzuloben->isChecked();
    s.Rakhely = cbRakhely->currentData().toInt();
    // A combo without a current entry gives an invalid value, and converting it would yield 0, a
    // real status filter. For partner and location the same 0 already means no filter, so they
    // need no such test.
    s.Statusz = cbStatusz->currentData().isValid() ? cbStatusz->currentData().toInt() : -1;
    return s;
}

// Reopens the list with the present filters and, if given a key, returns to that package. Callers
// can pass SelectedKey() directly, since the argument is evaluated before the query closes. A
// package that no longer fits the filters is simply not found. _OnRefresh runs last, when the new
// rows are in place.
void TfrmKaruCsomag_Lista::Betoltes(int aKod)
{
    Kereses(qData, Szuro());
    if (aKod > 0)
        qData->Locate(QStringLiteral("kod"), aKod, {});
    GombokBeallitasa();
    if (_OnRefresh)
        _OnRefresh();
}

void TfrmKaruCsomag_Lista::btnStartClick()
{
    Betoltes();
}

// Only empties the fields; the rows shown stay until the next search. KaruCsomag_Lista_Megnyitas
// relies on this to set its own filters before the first query.
void TfrmKaruCsomag_Lista::btnFeltetelekTorleseClick()
{
    cbPartner->setCurrentIndex(0);
    cbRakhely->setCurrentIndex(0);
    for (QLineEdit* e : {edTaskaszam, edPartnerPO, edCikkszam, edCikkNev, edCsomagszam})
        e->clear();
}

// Decides what is enabled from the current row and the number of selected rows. It is a first
// barrier only: the click handlers test the packages again in the database, where another user may
// have changed them meanwhile.
void TfrmKaruCsomag_Lista::GombokBeallitasa()
{
    const bool adat = qData->Active() && !qData->IsEmpty();
    // Counts the same way as Kijeloltek: with rows but no selection the current row counts as 1,
    // three selected rows as 3, and a closed or empty list as 0.
    const int kijelolt = adat ? std::max<int>(1, tvData->Controller()->SelectedRecordCount()) : 0;
    // Looks at the current row alone. A mixed selection can therefore leave the move button
    // enabled, and AktivEsNemAutomata turns it down after the click.
    const bool aktiv = adat && qData->FieldByName(QStringLiteral("aktiv"))->AsInteger() == 1;
    btnBeszallitas->setEnabled(true);
    btnOsszevonas->setEnabled(kijelolt > 1);
    btnAtarazas->setEnabled(kijelolt >= 1);
    btnAlapanyagga->setEnabled(kijelolt >= 1);
    btnStatusz->setEnabled(kijelolt >= 1);
    btnMozgatas->setEnabled(aktiv);
    btnAzonosito->setEnabled(adat);
    // Sending needs a selection with no package in a high-bay store, fetching one where all are.
    // With 3 selected and 2 of them there, automata is 2, neither 0 nor 3, and both buttons are
    // off.
    if (TervixCommonTools::IsAlabontasosKeszlet() && adat) {
        int automata = 0;
        for (int i : tvData->Controller()->SelectedRecordIndexes())
            automata += tvData->DataController()->Values(i, QStringLiteral("mrraktar")).toInt() > 0 ? 1 : 0;
        if (tvData->Controller()->SelectedRecordCount() == 0)
            automata = qData->FieldByName(QStringLiteral("mrraktar"))->AsInteger() > 0 ? 1 : 0;
        btnAutoRaktarbaKuldes->setEnabled(automata == 0);
        btnAutoRaktarbolKitarol->setEnabled(automata == kijelolt);
    } else {
        btnAutoRaktarbaKuldes->setEnabled(false);
        btnAutoRaktarbolKitarol->setEnabled(false);
    }
    // Scrapping, splitting and the pallet label handle a single package, so a larger selection
    // turns them off.
    if (kijelolt > 1) {
        btnSelejtezes->setEnabled(false);
        btnCsomagbontas->setEnabled(false);
        btnRaklapcimke->setEnabled(false);
        btnOK->setEnabled(true);
    } else {
        btnSelejtezes->setEnabled(aktiv);
        btnCsomagbontas->setEnabled(aktiv);
        btnRaklapcimke->setEnabled(adat);
        btnOK->setEnabled(adat);
    }
    // Read back from the buttons, so these lines must come after the buttons are set. Printing
    // also needs the scrapping button enabled, that is, a single active package; details and
    // preview work for an inactive one too.
    actRaklapMegnez->setEnabled(btnRaklapcimke->isEnabled());
    actRaklapReszletek->setEnabled(btnRaklapcimke->isEnabled());
    actRaklapNyomtat->setEnabled(btnRaklapcimke->isEnabled() && btnSelejtezes->isEnabled());
}

// Tells the user about a missing pallet itself, also when there is no current row, so callers only
// have to stop on 0.
int TfrmKaruCsomag_Lista::Paletta()
{
    const int paletta = SelectedKey() > 0 ? qData->FieldByName(QStringLiteral("paletta"))->AsInteger() : 0;
    if (paletta <= 0)
        frmTervixMsgDialog::TervixShowMessage(L("Nincs raklapcimke beállítva"), -1, this);
    return paletta > 0 ? paletta : 0;
}

void TfrmKaruCsomag_Lista::RaklapReszletek()
{
    // The pallet is asked for before the hook is tested, so the message about a missing one
    // appears even when no hook is set.
    if (const int paletta = Paletta(); paletta > 0 && DispatchHooks.PalettaInfoProc)
        DispatchHooks.PalettaInfoProc(paletta, this);
}

void TfrmKaruCsomag_Lista::RaklapCimke(bool aNyomtat)
{
    if (const int paletta = Paletta(); paletta > 0 && DispatchHooks.RaklapCimkeProc)
        DispatchHooks.RaklapCimkeProc(paletta, aNyomtat);
}

void TfrmKaruCsomag_Lista::RaklapMegjegyzes()
{
    // Remembered for the reload at the end, which returns to this package.
    const int kod = SelectedKey();
    const int paletta = Paletta();
    if (paletta <= 0)
        return;
    if (!GuiDatamodule::JogEllenorzes(2433)) {
        frmTervixMsgDialog::TervixShowMessage(L("Önnek nincs jogosultsága ehhez a művelethez!"), -1, this);
        return;
    }
    // The note is read from the table and not from the list, whose rows may be older than a change
    // made elsewhere.
    const QString regi = Ertek(L("select coalesce(megjegyzes, '') from palettak where kod=:kod"), {{"kod", paletta}})
                             .toString();
    QString uj = regi;
    // Cancelling or leaving the text as it was ends here, without an update or a reload.
    if (!frmGetValue::GetStringValue(L("Módosítás"), L("Megjegyzes:"), uj, 0, false, true) || uj == regi)
        return;
    // The note belongs to the pallet, not to the package. After the reload it shows in the row of
    // every package on that pallet.
    Vegrehajt(L("update palettak set megjegyzes=:megjegyzes where kod=:kod"), {{"megjegyzes", uj}, {"kod", paletta}});
    Betoltes(kod);
}

// Refills the keys that colour the high-bay location cells: packages with an active movement that
// is not a storing one.
void TfrmKaruCsomag_Lista::CheckKitarolasiLista()
{
    _KitarolasiListan.clear();
    try {
        for (auto q = Nyit(L("select mt.csomagkod from mrmozgasterv mt join mrcikk mc on mc.kod=mt.mrcikk where (not"
                             " mt.betarolas)and(mt.aktiv)and(mc.cikktipus=3)"));
             !q->Eof(); q->Next())
            _KitarolasiListan << q->Fields()[0]->AsInteger();
    } catch (const Exception& E) {
        // A failure here only costs the yellow marking. What was read so far is dropped, so that
        // no partial list is shown, the error goes to the log, and the package list stays usable.
        _KitarolasiListan.clear();
        Naploz(L("CheckKitarolasiLista: ") + E.Message());
    }
}

void TfrmKaruCsomag_Lista::TortenetFrissites()
{
    // A history takes several queries, and this method is called at every change of row, so
    // nothing is read while its page is hidden.
    if (pcAlso->currentWidget() != tsTortenet || SelectedKey() == 0)
        return;
    qTortenet = CsomagTortenet(SelectedKey(), chkSzulo->isChecked(), chkSajat->isChecked(), chkGyermek->isChecked());
    dsTortenet->SetDataSet(qTortenet.get());
    // The view is built on first use, when its data source already has an open query. After that
    // only the data set behind it changes.
    if (!tvTortenet)
        tvTortenet = CreateGridView(
            gridTortenet, QStringLiteral("tvTortenet"), dsTortenet,
            {{"forras", "Forrás", "colForras"},
             {"aktiv", "Aktív", "colTAktiv"},
             {"csomagszam", "Csomagszám", "colTCsomagszam"},
             {"szulocsomag", "Szülőcsomag", "colTSzulocsomag"},
             {"bizfejkod", "Bizonylatszám", "colTBizonylat", 0, true, true, "00000000"},
             {"rogzitve", "Rögzítve", "colTRogzitve", 0, true, true, "yyyy.mm.dd. hh:nn"},
             {"rogzitette", "Rögzítette", "colTRogzitette"},
             {"mozgas", "Mozgás", "colTMozgas"},
             {"mennyiseg", "Mennyiség", "colTMennyiseg", 0, true, true, ",0.####"},
             {"raktar", "Raktár", "colTRaktar"},
             {"rakhely", "Rakhely", "colTRakhely"},
             {"megjegyzes", "Megjegyzés", "colTMegjegyzes"},
             {"kod", "Bizonylat tételszám", "colTKod", 0, false},
             {"runsum", "Mennyiség változása", "colTRunsum", 0, false}},
            {.ReadOnly = true});
}

// Counts the offending packages in the database and not in the loaded rows, which may be out of
// date. One bad package refuses the whole selection. The activity test comes first, so a selection
// that fails both shows only that message.
bool TfrmKaruCsomag_Lista::AktivEsNemAutomata(const QVector<int>& aCsomagok)
{
    const QString lista = keszarudatamodule::IntTomb(aCsomagok);
    if (Ertek(L("select count(*) from karucsomag where kod = any(cast(:lista as integer[])) and coalesce(aktiv, 0)"
                " <> 1"),
              {{"lista", lista}})
            .toInt() > 0) {
        frmTervixMsgDialog::TervixShowMessage(CAktivUzenet, -1, this);
        return false;
    }
    if (TervixCommonTools::IsAlabontasosKeszlet() &&
        Ertek(L("select count(*) from karucsomag cs join karuraktar rk on rk.kod = cs.raktar where cs.kod ="
                " any(cast(:lista as integer[])) and coalesce(rk.mrraktar, 0) > 0"),
              {{"lista", lista}})
                .toInt() > 0) {
        frmTervixMsgDialog::TervixShowMessage(CAutomataUzenet, -1, this);
        return false;
    }
    return true;
}

void TfrmKaruCsomag_Lista::btnBeszallitasClick()
{
    if (DispatchHooks.TomegesBeszallitasProc && DispatchHooks.TomegesBeszallitasProc(this)) {
        Betoltes();
        RefreshNeeded = true;
    }
}

void TfrmKaruCsomag_Lista::btnMozgatasClick()
{
    // The packages are checked before the target is asked for, so the user does not pick a
    // location for a selection that will be refused. Without a hook, or when the choice is
    // cancelled, nothing is moved.
    const QVector<int> csomagok = Kijeloltek();
    if (csomagok.isEmpty() || !AktivEsNemAutomata(csomagok))
        return;
    int cel = 0;
    if (!DispatchHooks.KeszaruRakhelyValasztasProc ||
        !DispatchHooks.KeszaruRakhelyValasztasProc(cel, this))
        return;
    if (cel == qData->FieldByName(QStringLiteral("rakhely"))->AsInteger()) {
        frmTervixMsgDialog::TervixShowMessage(L("A csomag már ezen a rakhelyen van."), -1, this);
        return;
    }
    TWaitCursor homokora;
    if (keszarudatamodule::Keszaru_Csomag_Mozgat(csomagok, cel, false) > 0)
        Betoltes(SelectedKey());
    RefreshNeeded = true;
}

void TfrmKaruCsomag_Lista::btnCsomagbontasClick()
{
    const int kod = SelectedKey();
    if (kod == 0 || !AktivEsNemAutomata({kod}))
        return;
    if (DispatchHooks.CsomagBontasProc && DispatchHooks.CsomagBontasProc(kod, this)) {
        Betoltes();
        // The rows are ordered by key, so the last one has the highest key in the filtered list.
        qData->Last();
        RefreshNeeded = true;
    }
}

void TfrmKaruCsomag_Lista::btnSelejtezesClick()
{
    const int kod = SelectedKey();
    if (kod == 0 || !AktivEsNemAutomata({kod}))
        return;
    // The last reason used is offered again. The function returns a reference, so the assignment
    // below stores the new one for the next scrapping, even if the quantity dialog is then
    // cancelled.
    QString ok = keszarudatamodule::UtolsoSelejtezesiOk();
    if (!frmGetValue::GetStringValue(L("Csomag selejtezés"), L("Selejtezés oka:"), ok, 500, false, false))
        return;
    keszarudatamodule::UtolsoSelejtezesiOk() = ok;
    const QString me = qData->FieldByName(QStringLiteral("meegyseg"))->AsString();
    double m = qData->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
    // The dialog writes its answer into m, so the full quantity is kept apart as the upper limit.
    // The whole package is offered as the default.
    const double max = m;
    if (!frmGetValue::GetFloatValue(L("Csomag selejtezés"),
                                    me.isEmpty() ? L("Selejtezett mennyiség:")
                                                 : L("Selejtezett mennyiség") + L(" (") + me + L("):"),
                                    m, false, 1.0, max))
        return;
    keszarudatamodule::KeszaruCsomagSelejtezes({kod}, ok, m);
    Betoltes(kod);
    RefreshNeeded = true;
}

// Asks twice, first a warning that the step cannot be undone and then the price with its note;
// refusing either leaves the packages untouched.
void TfrmKaruCsomag_Lista::btnAtarazasClick()
{
    const QVector<int> csomagok = Kijeloltek();
    if (csomagok.isEmpty())
        return;
    if (!frmTervixMsgDialog::TervixQuestion(L("FIGYELEM!\r\rA kijelölt csomagok átárazására készül.\rEz a művelet nem"
                                              " visszavonható, ennek ellenére folytatja?"),
                                            -1, this))
        return;
    double ar = 0;
    QString megjegyzes;
    if (!frmGetValue::GetFloatValueWithNote(QString::asprintf("A kijelölt %d csomag átárazása", int(csomagok.size())),
                                            L("Új beszerzési ár (nettó HUF):"), ar, megjegyzes, false, 10.0, 9999999.0))
        return;
    const int fej = keszarudatamodule::KaruCsomagAtarazas(csomagok, megjegyzes, ar);
    // The hook is tested before the question, so printing is not offered when nothing could print.
    // No question comes either if the repricing returned no voucher.
    if (fej > 0 && DispatchHooks.KeszaruBizonylatNyomtatasProc &&
        frmTervixMsgDialog::TervixQuestion(L("Kíván most bizonylatot nyomtatni?"), -1, this))
        DispatchHooks.KeszaruBizonylatNyomtatasProc(fej);
    Betoltes(SelectedKey());
    RefreshNeeded = true;
}

void TfrmKaruCsomag_Lista::btnOsszevonasClick()
{
    const QVector<int> csomagok = Kijeloltek();
    if (csomagok.isEmpty() || !AktivEsNemAutomata(csomagok))
        return;
    if (Keszaru_Csomag_Osszevonas(csomagok)) {
        // No key is passed to the reload, as the goods now lie in a new package whose key this
        // call does not report.
        Betoltes();
        RefreshNeeded = true;
    } else {
        frmTervixMsgDialog::TervixShowMessage(L("A csomagok összevonása nem sikerült!"), -1, this);
    }
}

void TfrmKaruCsomag_Lista::btnAlapanyaggaClick()
{
    const QVector<int> csomagok = Kijeloltek();
    if (csomagok.isEmpty() || !AktivEsNemAutomata(csomagok))
        return;
    if (Keszaru_Csomag_AlapanyaggaMinosites(csomagok)) {
        Betoltes();
        RefreshNeeded = true;
    }
}

// Locking one package happens without a question, locking several asks first, and releasing asks
// even for one. Only activity is tested here, not the store, so packages in a high-bay store can
// be locked as well.
void TfrmKaruCsomag_Lista::Zarolas(bool aZarol)
{
    const QVector<int> csomagok = Kijeloltek();
    if (csomagok.isEmpty())
        return;
    if (Ertek(L("select count(*) from karucsomag where kod = any(cast(:lista as integer[])) and coalesce(aktiv, 0)"
                " <> 1"),
              {{"lista", keszarudatamodule::IntTomb(csomagok)}})
            .toInt() > 0) {
        frmTervixMsgDialog::TervixShowMessage(CAktivUzenet, -1, this);
        return;
    }
    if (aZarol && csomagok.size() > 1 &&
        !frmTervixMsgDialog::TervixQuestion(QString::asprintf("Biztosan zárolja a kijelölt %d csomagot?", int(csomagok.size())),
                                            -1, this))
        return;
    if (!aZarol && !frmTervixMsgDialog::TervixQuestion(
                       L("Biztosan feloldja a kijelölt %1 csomag zárolását?").arg(csomagok.size()), -1, this))
        return;
    CsomagZarolas(csomagok, aZarol);
    Betoltes(SelectedKey());
}

void TfrmKaruCsomag_Lista::btnAutoRaktarbaKuldesClick()
{
    Naploz(L("frmKaruCsomag_Lista.btnAutoRaktarbaKuldes >>"));
    QStringList kodok;
    // Each package is logged with its number, or N/A when it has none, before anything is sent.
    // The store's hook then receives all the keys together, as texts.
    for (int kod : Kijeloltek()) {
        auto q = Nyit(L("select csomagszam from karucsomag where kod=:kod"), {{"kod", kod}});
        const QString szam = q->Eof() ? QString() : q->Fields()[0]->AsString();
        NaplozFmt(L("  Csomag: \"%s\" (%d)"), {szam.isEmpty() ? QStringLiteral("N/A") : szam, kod});
        kodok << QString::number(kod);
    }
    Naploz(L("frmKaruCsomag_Lista.btnAutoRaktarbaKuldes <<"));
    auto& mr = TervixBizonylatGenerator::MagasRaktar();
    if (!kodok.isEmpty() && mr.mrCsomagBetarolasiListahozAd &&
        mr.mrCsomagBetarolasiListahozAd(3, kodok, this, QString(), false,
                                        keszarudatamodule::KeszaruData_Peldany()->_AutomataRaktarKod(), false)) {
        Betoltes(SelectedKey());
        RefreshNeeded = true;
    }
}

void TfrmKaruCsomag_Lista::btnAutoRaktarbolKitarolClick()
{
    const QVector<int> csomagok = Kijeloltek();
    if (csomagok.isEmpty())
        return;
    auto& mr = TervixBizonylatGenerator::MagasRaktar();
    // Starts as false when the hook is not set, so the success message cannot appear after a run
    // that listed nothing.
    bool mind = static_cast<bool>(mr.mrCsomagKitarolasiListahozAd);
    {
        frmTvxNotificationMsg::ShowNotificationMsg(L("Kitárolási listára vétel"), true, false, -1, false);
        // Takes the notification down at the end of the block, also when an exception leaves it,
        // and so before the closing message box opens.
        TRestoreGuard elrejt([] { frmTvxNotificationMsg::HideNotificationMsg(); });
        for (int kod : csomagok) {
            auto q = Nyit(L("select csomagszam from karucsomag where kod=:kod"), {{"kod", kod}});
            frmTvxNotificationMsg::ShowNotificationMsg(
                L("Kitárolási listára: ") + (q->Eof() ? QString() : q->Fields()[0]->AsString()), true, false, -1,
                false);
            if (!mr.mrCsomagKitarolasiListahozAd)
                continue;
            // Each package goes on the list on its own.
            TPgTransaction tr(Kapcsolat());
            // Packages committed earlier in the loop stay on the list when a later one raises an
            // exception.
            if (!mr.mrCsomagKitarolasiListahozAd(tr, 3, kod, false, 0, Now()))
                mind = false;
            tr.Commit();
        }
        frmTvxNotificationMsg::ShowNotificationMsg(L("Frissítés"), true, false, -1, false);
        // Reopening the list also reads the retrieval list again, so the packages just added can
        // turn yellow.
        Betoltes(SelectedKey());
        RefreshNeeded = true;
    }
    // Success is told only when every package went on the list.
    if (mind)
        frmTervixMsgDialog::TervixShowMessage(L("Kitárolási listához sikeresen hozzáadva!"), -1, this);
}

// Tests the selection and closes the dialog with mrOk only if every test passes. Each refusal
// leaves it open with the selection intact, so the user can correct it.
void TfrmKaruCsomag_Lista::btnOKClick()
{
    const QVector<int> csomagok = Kijeloltek();
    if (csomagok.isEmpty())
        return;
    // A limit of 0 means that any number may be chosen.
    if (_MaxSelCount > 0 && csomagok.size() > _MaxSelCount) {
        frmTervixMsgDialog::TervixShowMessage(QString::asprintf("Legfeljebb %d bejegyzést választhat!", _MaxSelCount), -1,
                                              this);
        return;
    }
    const QString lista = keszarudatamodule::IntTomb(csomagok);
    if (_CsakEgypartnerCsomagjaibol) {
        // count(distinct) skips nulls, so an item without a partner is counted as partner 0. A
        // selection with partners 5 and null gives 2 and is refused; without the coalesce it would
        // give 1 and pass.
        if (Ertek(L("select count(distinct coalesce(c.partner, 0)) from karucsomag cs join karucikk c on c.kod = cs.cikk"
                    " where cs.kod = any(cast(:lista as integer[]))"),
                  {{"lista", lista}})
                .toInt() > 1) {
            frmTervixMsgDialog::TervixShowMessage(
                L("Ennél a műveletnél csak egy partnerhez tartozó csomagok választhatóak!"), -1, this);
            return;
        }
        // The high-bay store is tested only in the single-partner mode; otherwise such packages
        // may be chosen.
        if (TervixCommonTools::IsAlabontasosKeszlet() &&
            Ertek(L("select count(*) from karucsomag cs join karuraktar rk on rk.kod = cs.raktar where cs.kod ="
                    " any(cast(:lista as integer[])) and coalesce(rk.mrraktar, 0) > 0"),
                  {{"lista", lista}})
                    .toInt() > 0) {
            frmTervixMsgDialog::TervixShowMessage(CAutomataUzenet, -1, this);
            return;
        }
    }
    Naploz(L("CheckLeltar"));
    // A stocktaking is open while x_cls_date is null. One without a partner covers everybody and
    // blocks any selection; one for partner 5 blocks only selections that hold a package whose
    // item belongs to partner 5.
    if (Ertek(L("select count(*) from karuleltarfej l where l.x_cls_date is null and (coalesce(l.partner, 0) = 0 or"
                " l.partner in (select c.partner from karucsomag cs join karucikk c on c.kod = cs.cikk where cs.kod ="
                " any(cast(:lista as integer[]))))"),
              {{"lista", lista}})
            .toInt() > 0) {
        frmTervixMsgDialog::TervixShowMessage(
            L("A kijelölt csomagok között leltározás alatt álló partner csomagja is szerepel!\rCsak olyan csomagot"
              " választhat melynek kapcsolódó partnere nem áll leltározás alatt!"),
            -1, this);
        return;
    }
    SetModalResult(mrOk);
}

