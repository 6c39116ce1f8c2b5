/*
 * Searches the finished-goods voucher lines by the form's filters, shows them grouped by voucher
 * and starts actions on the selected row. A search goes from the widgets through Szuro into a
 * TSzuro, from which KeresesSQL makes one statement with named parameters; Kereses then opens it
 * in qData, which feeds the grid. Moving in qData resets the buttons, and the handlers read the
 * row through SelectedKey (line) and SelectedFej (voucher). Actions that change data reload the
 * list through Betoltes with the voucher key, so the user stays on the same voucher. The quantity
 * correction runs in two steps: a check without a lock that gives the dialog its limit, then a
 * transaction that locks the package and checks again.
 */
#include "dispatch/karubizonylat_listaform.h"

#include "dispatch/karubizbeszallitas_itemform.h"
#include "dispatch/rkarubizonylat.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "framework/nyomdaprofil.h"
#include "hooks/dispatchhooks.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"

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
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxgridhint.h"
#include "platform/grid/gridcolumns.h"
#include "platform/core/sysutils.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStringList>

#include <cmath>
#include <utility>
#include <vector>
#include "platform/core/utf8.h"

using namespace TervixNaplo;

namespace KaruBizonylat_ListaForm {

namespace {

// One row for each voucher line. The left joins keep lines whose article, package, partner or
// delivery note is missing. Numbers are padded to 8 digits: key 123 becomes '0000000123', and its
// last 8 characters are '00000123'. A package without a number of its own, or with an empty one,
// shows its padded key. The cast to varchar(8) cuts longer package numbers, so csomagszam_egesz
// carries the whole one. KeresesSQL filters on the output names given here, so renaming a column
// means changing the conditions and the grid too.
const char* const ListaSQL =
    "select t.kod biztetkod, t.bizfejkod, b.rogzitve, b.rogzitette, b.mozgastipus, b.taskaszam, b.szallfej,"
    " b.szamlaszam, b.beszfej, coalesce(sf.szallitolevelszama, b.szallito) szallito, c.cikkszam, c.cikkszam2,"
    " c.onkoltsegiar, c.nev cikknev, c.partner partnerkod, p.company partner, c.vtsz,"
    " case when b.mozgastipus = 7 then t.aktualis_mennyiseg else t.mennyiseg end mennyiseg,"
    " bp.company beszallito, cs.kulsomegrszam,"
    " cast(coalesce(nullif(cs.csomagszam, ''), right('0000000' || cast(t.csomag as varchar), 8)) as varchar(8))"
    " csomagszam, coalesce(nullif(cs.csomagszam, ''), right('0000000' || cast(t.csomag as varchar), 8))"
    " csomagszam_egesz, t.raktar, t.rakhely, t.listaardb, t.listaarhuf, t.beszarhuf,"
    " case when b.mozgastipus = 2 then (select st.egyedi_cikk_ar from karuszalltet st where st.szallfej = b.szallfej"
    " and st.csomagkod = t.csomag order by st.kod limit 1) end eladar,"
    " abs(case when b.mozgastipus = 7 then t.aktualis_mennyiseg else t.mennyiseg end) * coalesce(c.tomeg, 0) / 1000"
    " csomagtomeg, (select count(*) from karubizhist h where h.bizfejkod = b.kod) x_mod_count,"
    " bf.megrendelesszam beszerzesszam, right('0000000' || cast(b.kod as varchar), 8) bizonylatszam,"
    " (select tk.nev from taskateg tk where tk.kod = c.taskateg) termekkategoria,"
    " (select mt.nev from karumozgastipus mt where mt.kod = b.mozgastipus) mozgastipusnev,"
    " (select r.nev from karuraktar r where r.kod = t.raktar) raktarnev,"
    " (select rh.nev from karurakhely rh where rh.kod = t.rakhely) rakhelynev"
    " from karubiztet t join karubizfej b on b.kod = t.bizfejkod left join karuszallfej sf on sf.kod = b.szallfej"
    " left join karucikk c on c.kod = t.cikk left join partner p on p.code = c.partner"
    " left join karucsomag cs on cs.kod = t.csomag left join partner bp on bp.code = cs.beszallito"
    " left join karubeszfej bf on bf.kod = b.beszfej";

// A text to find inside a column: its LIKE wildcards taken literally.
QString Tartalmazza(const QString& s)
{
    return karucsomag_listaform::LikeMinta(s, true, true);
}

}  // namespace

// Splits a typed list into upper-case article numbers. Commas and white space separate the items,
// while a quoted item may contain both: ab1, "c d,2" gives AB1 and C D,2. Blank items are dropped,
// duplicates and the order are kept.
QStringList CikkszamLista(const QString& aSzoveg)
{
    QStringList r;
    static const QRegularExpression elem(QStringLiteral(R"re("([^"]*)"|([^,\s"]+))re"));
    for (auto m = elem.globalMatch(aSzoveg); m.hasNext();) {
        const auto x = m.next();
        // The first group is null only when the unquoted branch matched. Testing for empty instead
        // would treat "" as unquoted.
        const QString s = x.captured(1).isNull() ? x.captured(2) : x.captured(1);
        if (!s.trimmed().isEmpty())
            r << s.trimmed().toUpper();
    }
    return r;
}

namespace {

// The list's SQL with the filters' conditions and their values.
QString KeresesSQL(const TSzuro& aSzuro, bool aOnkoltseg, std::vector<std::pair<QString, QVariant>>& p)
{
    // Each filter that is set adds one condition to felt and its values to p under the same
    // parameter names. A filter left empty adds neither, so a TSzuro without any value lists every
    // line.
    QStringList felt;
    if (aSzuro.Tol.isValid()) {
        // Whole days as a half-open range on the column: its index serves it.
        felt << QStringLiteral("rogzitve >= cast(:tol as date)");
        p.push_back({QStringLiteral("tol"), aSzuro.Tol.toString(Qt::ISODate)});
    }
    if (aSzuro.Ig.isValid()) {
        // The last day counts in full: with + 1 the limit is the next midnight, so a voucher
        // recorded at 23:59 on that day still passes.
        felt << QStringLiteral("rogzitve < cast(:ig as date) + 1");
        p.push_back({QStringLiteral("ig"), aSzuro.Ig.toString(Qt::ISODate)});
    }
    if (aSzuro.Partner > 0) {
        felt << QStringLiteral("partnerkod = :partner");
        p.push_back({QStringLiteral("partner"), aSzuro.Partner});
    }
    if (!aSzuro.MozgasTipusok.isEmpty()) {
        QStringList t;
        // Each type gets its own parameter; two ticked types give "mozgastipus in (:mt0,:mt1)".
        // The index in the name must be the same in the text and in p.
        for (int i = 0; i < aSzuro.MozgasTipusok.size(); ++i) {
            t << QStringLiteral(":mt%1").arg(i);   // sql-from-code: parameter names
            p.push_back({QStringLiteral("mt%1").arg(i), aSzuro.MozgasTipusok[i]});
        }
        felt << QStringLiteral("mozgastipus in (") + t.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // A blank text adds no condition. Column and parameter names are literals of this function and
    // go into the text; what the user typed only travels as a parameter value.
    const auto tartalom = [&](const char* oszlop, const char* nev, const QString& ertek) {
        if (ertek.trimmed().isEmpty())
            return;
        felt << QStringLiteral("%1 ilike :%2 escape '\\'").arg(QLatin1String(oszlop), QLatin1String(nev));   // sql-from-code: column and parameter names
        p.push_back({QString::fromLatin1(nev), Tartalmazza(ertek)});
    };
    tartalom("szallito", "szallito", aSzuro.Szallito);
    tartalom("bizonylatszam", "bizszam", aSzuro.Bizonylatszam);
    const QString cikkszam = aSzuro.Cikkszam.trimmed();
    // A comma switches the search from "contains" to exact match. "ab1" finds each article number
    // containing ab1 in either case, while "ab1,x2" finds only those equal to AB1 or X2.
    // CikkszamLista gives upper case, so the columns are compared through upper().
    if (cikkszam.contains(QLatin1Char(','))) {
        const QStringList lista = CikkszamLista(cikkszam);
        QStringList t;
        for (int i = 0; i < lista.size(); ++i) {
            t << QStringLiteral(":c%1").arg(i);   // sql-from-code: parameter names
            p.push_back({QStringLiteral("c%1").arg(i), lista[i]});
        }
        // A text of commas alone gives no items, and "in ()" would be a syntax error, so no
        // condition is added then. %1 stands twice, and arg fills both places with the same
        // parameter names.
        if (!t.isEmpty())
            felt << QStringLiteral("(upper(cikkszam) in (%1) or upper(cikkszam2) in (%1))").arg(t.join(QLatin1Char(',')));   // sql-from-code: parameter names
    } else if (!cikkszam.isEmpty()) {
        felt << QStringLiteral("(cikkszam ilike :cikkszam escape '\\' or cikkszam2 ilike :cikkszam escape '\\')");
        p.push_back({QStringLiteral("cikkszam"), Tartalmazza(cikkszam)});
    }
    tartalom("csomagszam", "csomagszam", aSzuro.Csomagszam);
    // The list is wrapped as a subquery because a where clause can't use the aliases of its own
    // select; from outside, computed columns such as bizonylatszam can be filtered like stored
    // ones.
    QString sql = QStringLiteral("select * from (") + QString::fromUtf8(ListaSQL) + QStringLiteral(") l");
    // The parentheses around each condition keep the "or" of the article number conditions from
    // mixing with the "and" between the filters.
    if (!felt.isEmpty())
        sql += QStringLiteral(" where (") + felt.join(QStringLiteral(") and (")) + QLatin1Char(')');
    // Keeps the lines of a voucher next to each other and in a fixed order, so a reload shows them
    // in the same sequence.
    sql += QStringLiteral(" order by bizfejkod, biztetkod");
    // Without the cost right the value is not even read: the column stays under the same name but
    // as null, so the grid's field still exists. The replacement looks for the exact text in
    // ListaSQL, with the space before and the comma after; changing the spacing there would let
    // the cost through.
    if (!aOnkoltseg)
        sql.replace(QStringLiteral(" c.onkoltsegiar,"), QStringLiteral(" cast(null as double precision) onkoltsegiar,"));
    return sql;
}

}  // namespace

// Opens the search in a new query without an owner object; the caller holds it through the
// returned pointer and frees it with that.
std::unique_ptr<TTervixQuery> Kereses(const TSzuro& aSzuro, bool aOnkoltseg)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    Kereses(q.get(), aSzuro, aOnkoltseg);
    return q;
}

// Reuses the caller's query, so data sources attached to it stay attached. It is closed before its
// text is replaced, and the values are bound after that, since the parameter names exist only in
// the new text.
void Kereses(TTervixQuery* aQuery, const TSzuro& aSzuro, bool aOnkoltseg)
{
    std::vector<std::pair<QString, QVariant>> p;
    const QString sql = KeresesSQL(aSzuro, aOnkoltseg, p);
    aQuery->Close();
    aQuery->SetSQLText(sql);
    for (const auto& [n, v] : p)
        aQuery->ParamByName(n)->SetValue(v);
    aQuery->Open();
}

// Corrects the quantity of a received package. The receipt line stays as it was: the difference is
// booked as a line of a new voucher and added to the package. Refusals are raised as exceptions;
// false means the line has no package, or the saving failed and the error has already been logged
// and shown.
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
    // Not-a-number, infinite and too large values are stopped here, before a transaction starts.
    // The real limits, 0 and the package's present quantity, can only be checked after the lock.
    if (!std::isfinite(aUjMennyiseg) || aUjMennyiseg > keszarudatamodule::MaxMennyiseg)
        throw Exception(L("Az új mennyiség 0 és a csomag mennyisége között lehet!"));
    TPgTransaction tr(GlobalPgConnection);
    // The package is locked first; its quantity and allocations are read
    // after the lock, as the correction books them.
    std::unique_ptr<TTervixQuery> z(CreateTervixQuery(
        nullptr, QStringLiteral("select kod from karucsomag where kod = :kod for update")));
    z->ParamByName(QStringLiteral("kod"))->SetAsInteger(csomag);
    // The row lock lasts until the transaction ends, so a second correction of the same package
    // waits here and can't work from a quantity that the first one is about to change.
    z->Open();
    std::unique_ptr<TTervixQuery> cs(CreateTervixQuery(
        nullptr, QStringLiteral("select cs.mennyiseg, cs.raktar, cs.rakhely, coalesce((select sum(n.mennyiseg) from"
                                " karukiutalasnaplo n where n.csomag = cs.kod and n.aktiv = 1), 0) kiutalt from"
                                " karucsomag cs where cs.kod = :kod and cs.aktiv = 1")));
    cs->ParamByName(QStringLiteral("kod"))->SetAsInteger(csomag);
    cs->Open();
    // Quantity already allocated from the package would lose its cover if the package shrank, so
    // any active allocation refuses the correction, even a small one.
    if (!cs->Eof() && cs->FieldByName(QStringLiteral("kiutalt"))->AsFloat() > 0)
        throw Exception(L("A kapcsolódó csomagon aktív kiutalás szerepel, módosítás előtt szüntesse meg!"));
    // The query returns only an active package, so a missing or inactive one counts as 0 and gets
    // the same refusal as an empty one.
    const double van = cs->Eof() ? 0 : TervixCommonTools::Kerekit4Tizedes(cs->Fields()[0]->AsFloat());
    if (van == 0)
        throw Exception(L("A kapcsolódó csomag már nem aktív!"));
    const double uj = TervixCommonTools::Kerekit4Tizedes(aUjMennyiseg);
    // Both values went through Kerekit4Tizedes before this comparison, so they are compared at the
    // same precision. 0 is allowed and empties the package; an increase is not.
    if (uj < 0 || uj > van)
        throw Exception(L("Az új mennyiség 0 és a csomag mennyisége között lehet!"));
    // Refusals above this point reach the caller as exceptions. An error from here on is rolled
    // back, logged and shown in place, so the caller must not show it again.
    try {
        const int fej =
            keszarudatamodule::UjKeszaruBizonylatFej(tr, 10, QString(), QString(), aMegjegyzes, Now(), QString());
        // The booked line carries the signed change, not the new quantity: from 100 to 80 it is
        // -20. The prices are copied from the receipt line, the storage place from the package.
        const double kulonbseg = TervixCommonTools::Kerekit4Tizedes(uj - van);
        keszarudatamodule::UjKeszaruBizonylatTetel(
            tr, fej, cikk, csomag, cs->FieldByName(QStringLiteral("rakhely"))->AsInteger(),
            cs->FieldByName(QStringLiteral("raktar"))->AsInteger(), kulonbseg, 0, true,
            t->FieldByName(QStringLiteral("listaardb"))->AsInteger(), t->FieldByName(QStringLiteral("beszarhuf"))->AsFloat(),
            t->FieldByName(QStringLiteral("listaarhuf"))->AsFloat());
        // In an update the right-hand sides see the old row, so the case has to add :d itself
        // instead of relying on the new mennyiseg. With 100 in the package, :d = -20 leaves 80 and
        // aktiv untouched; :d = -100 leaves 0 and switches the package to inactive.
        std::unique_ptr<TTervixQuery> u(CreateTervixQuery(
            nullptr, QStringLiteral("update karucsomag set mennyiseg = tervix_r4(mennyiseg + :d), aktiv = case when"
                                    " tervix_r4(mennyiseg + :d) = 0 then 0 else aktiv end where kod = :kod")));
        u->ParamByName(QStringLiteral("d"))->SetAsFloat(kulonbseg);
        u->ParamByName(QStringLiteral("kod"))->SetAsInteger(csomag);
        u->ExecSQL();
        tr.Commit();
        return true;
    } catch (const Exception& E) {
        // Rolled back before the message appears; otherwise the package would stay locked for as
        // long as the user leaves the message open.
        tr.Rollback();
        NaplozHiba(L("btnMennyisegModositClick: ") + E.Message());
        frmTervixMsgDialog::TervixErrorMessage(E.Message());
        return false;
    }
}

}  // namespace KaruBizonylat_ListaForm

namespace KaruBizonylat_ListaForm {

// The check before the dialog: the same refusals as in BevetJavitas, but read without a lock.
// vMennyiseg serves as the starting value and upper limit for the input; BevetJavitas reads the
// quantity again, because it can change while the dialog is open. False means that the line has no
// package.
bool BevetJavitasMennyiseg(int aBizTetKod, double& vMennyiseg)
{
    std::unique_ptr<TTervixQuery> t(CreateTervixQuery(
        nullptr, QStringLiteral("select t.csomag, b.mozgastipus, (select sum(n.mennyiseg) from karukiutalasnaplo n"
                                " where n.csomag = t.csomag and n.aktiv = 1) kiutalt, (select cs.mennyiseg from"
                                " karucsomag cs where cs.kod = t.csomag and cs.aktiv = 1) mennyiseg from karubiztet t"
                                " join karubizfej b on b.kod = t.bizfejkod where t.kod = :kod")));
    t->ParamByName(QStringLiteral("kod"))->SetAsInteger(aBizTetKod);
    t->Open();
    if (t->Eof() || t->FieldByName(QStringLiteral("mozgastipus"))->AsInteger() != 1)
        throw Exception(L("Ez a bizonylattípus nem módosítható!"));
    if (aBizTetKod <= 0 || t->FieldByName(QStringLiteral("csomag"))->AsInteger() <= 0)
        return false;
    if (t->FieldByName(QStringLiteral("kiutalt"))->AsFloat() > 0)
        throw Exception(L("A kapcsolódó csomagon aktív kiutalás szerepel, módosítás előtt szüntesse meg!"));
    // The subquery gives null for an inactive package, which has to read as 0 here to reach the
    // refusal below.
    vMennyiseg = TervixCommonTools::Kerekit4Tizedes(t->FieldByName(QStringLiteral("mennyiseg"))->AsFloat());
    if (vMennyiseg == 0)
        throw Exception(L("A kapcsolódó csomag már nem aktív!"));
    return true;
}

// Opens the list as a modal window and frees it on return. With a delivery number it searches at
// once, and since that filter looks for contained text, longer numbers that include it are listed
// too. Without one the list starts empty, as nothing opens the query before the first search.
void KaruBizonylat_Lista_Megnyitas(QObject* aOwner, const QString& aSzallitoSzam)
{
    keszarudatamodule::KeszaruData_Peldany();
    std::unique_ptr<TfrmKaruBizonylat_Lista> f(CreateForm<TfrmKaruBizonylat_Lista>(aOwner));
    f->Init();
    if (!aSzallitoSzam.isEmpty()) {
        f->edSzallito->setText(aSzallitoSzam);
        f->btnStartClick();
    }
    f->ShowModal();
}

}  // namespace KaruBizonylat_ListaForm

using namespace KaruBizonylat_ListaForm;

namespace {

// The messages of the list that are information, not errors.
void Uzenet(const Exception& E, QWidget* aParent)
{
    // The kind of message is chosen by comparing texts, so this one must stay identical to the
    // text raised in BevetJavitas and BevetJavitasMennyiseg; reworded in one place only, the
    // refusal would appear as plain information.
    if (E.Message() == L("A kapcsolódó csomag már nem aktív!"))
        frmTervixMsgDialog::TervixErrorMessage(E.Message(), -1, aParent);
    else
        frmTervixMsgDialog::TervixShowMessage(E.Message(), -1, aParent);
}

}  // namespace

// The order of the steps matters. The query and data source come first because the grid binds to
// them; the type list and the partners must be filled before btnFeltetelekTorleseClick, which
// walks the type model and selects the first partner; Init comes last because it needs the
// finished grid.
TfrmKaruBizonylat_Lista::TfrmKaruBizonylat_Lista(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    qData = CreateTervixQuery(this, QString());
    qData->setObjectName(QStringLiteral("qData"));
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(qData);
    // A function, not a stored date, so a list left open over midnight counts its periods from the
    // new day.
    Ma = [] { return QDate::currentDate(); };
    setupUi(this);

    AdatRacs();
    MozgasTipusok();
    PartnerekEsIdoszakok();
    btnFeltetelekTorleseClick();

    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnSzuroBeallitasok, &QPushButton::clicked, this, &TfrmKaruBizonylat_Lista::on_btnSzuroBeallitasok_clicked);
    connect(btnFeltetelekTorlese, &QPushButton::clicked, this, [this] { btnFeltetelekTorleseClick(); });
    connect(btnBeillesztes, &QPushButton::clicked, this, [this] { btnBeillesztesClick(); });
    connect(btnCikklista, &QPushButton::clicked, this, [this] { btnCikklistaClick(); });
    connect(btnNyomtat, &QPushButton::clicked, this, [this] { btnNyomtatClick(); });
    connect(btnSzallitolevel, &QPushButton::clicked, this, [this] { btnSzallitolevelClick(); });
    connect(btnTaska, &QPushButton::clicked, this, [this] { btnTaskaClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnBevetJavitas, &QPushButton::clicked, this, [this] { btnBevetJavitasClick(); });
    btnBezaras->SetModalResult(mrCancel);
    // Enter in a filter field searches.
    for (QLineEdit* e : {edSzallito, edBizonylatszam, edCikkszam, edCsomagszam})
        connect(e, &QLineEdit::returnPressed, this, [this] { btnStartClick(); });
    // Row changes and new results both reset the buttons, so these always follow the row that the
    // handlers will read.
    qData->AfterScroll.AddListener([this](TDataSet*) { GombokBeallitasa(); });
    qData->AfterOpen.AddListener([this](TDataSet*) { GombokBeallitasa(); });
    Init();
}

void TfrmKaruBizonylat_Lista::AdatRacs()
{
    const TGridColumns tvDataOszlopok = {
        // the voucher key as its 8 digits: the groups' caption
        {"bizonylatszam", "Bizonylatszám", "colBizfejkod"},
        {"rogzitve", "Rögzítve", "colRogzitve", 0, true, true, "yyyy.mm.dd. hh:nn"},
        {"rogzitette", "Rögzítette", "colRogzitette", 0, false},
        {"mozgastipusnev", "Mozgástípus", "colMozgastipus"},
        {"taskaszam", "Táskaszám", "colTaskaszam"},
        {"szallito", "Szállítószám", "colSzallito"},
        {"beszallito", "Beszállító partner", "colBeszallito"},
        {"cikkszam", "Cikkszám", "colCikkszam"},
        {"cikkszam2", "Cikkszám 2", "colCikkszam2", 0, false},
        {"cikknev", "Cikk neve", "colCikknev"},
        {"onkoltsegiar", "Önköltségi ár (HUF)", "colOnkoltsegiar", 0, true, true, ",0.00000"},
        {"mennyiseg", "Mennyiség", "colMennyiseg", 0, true, true, ",0.####"},
        {"partner", "Partner (Cikk)", "colPartner"},
        {"csomagszam", "Csomagszám", "colCsomagszam"},
        {"kulsomegrszam", "Külső megrendelésszám", "colKulsomegrszam"},
        {"raktarnev", "Raktár", "colRaktar"},
        {"rakhelynev", "Rakhely", "colRakhely"},
        {"eladar", "Eladási ár", "colEladar"},
        {"vtsz", "VTSZ", "colVtsz"},
        {"termekkategoria", "Termék kategória", "colTermekkategoria"},
        {"csomagtomeg", "Csomag tömeg (kg)", "colCsomagtomeg"},
        {"beszerzesszam", "Beszerzési megrendelés száma", "colBeszerzesszam"},
        {"listaardb", "Egység mennyiség", "colListaardb", 0, false},
        {"listaarhuf", "Lista ár (HUF)", "colListaarhuf", 0, false},
        {"beszarhuf", "Beszerzési ár (HUF)", "colBeszarhuf", 0, false},
        {"szamlaszam", "Bejövő számlaszám", "colSzamlaszam", 0, false},
    };
    // The line key identifies a record; the voucher key would not do, as it repeats on each line
    // of a voucher.
    tvData = CreateGridView(cxGrid1, QStringLiteral("tvData"), dsData, tvDataOszlopok,
                            {.ReadOnly = true, .KeyFieldNames = QStringLiteral("biztetkod")});
    // Groups by the first column of the table above, so the voucher number has to stay in first
    // place there.
    tvData->Columns(0)->SetGroupIndex(0);
    // the package number is shown cut to 8 characters; a longer one whole as the hint
    cxgridhint::SetOnGetCellHint(tvData->GetColumnByFieldName(QStringLiteral("csomagszam")),
                                 [](TcxGridDBColumn* c, const TcxCustomGridRecord& r, QString& t) {
                                     // Reads the value of the record under the mouse, which need
                                     // not be the selected one; the query's current row would give
                                     // the wrong package.
                                     const QString egesz = c->GridView()->DataController()->Values(
                                         r.RecordIndex(), QStringLiteral("csomagszam_egesz")).toString();
                                     if (egesz.size() > 8)
                                         t = egesz;
                                 });
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
}

void TfrmKaruBizonylat_Lista::MozgasTipusok()
{
    // The movement types as a list of ticks.
    auto* tipusok = new QStandardItemModel(cbMozgasTipus);
    // Row 0 is not a type: it can't be ticked and shows the names of the ticked ones as the closed
    // box's text. That is why the loops over this model start at 1.
    auto* elso = new QStandardItem(QString());
    elso->setFlags(Qt::ItemIsEnabled);
    tipusok->appendRow(elso);
    for (auto q = std::unique_ptr<TTervixQuery>(
             CreateTervixQuery(nullptr, QStringLiteral("select kod, nev from karumozgastipus order by kod")));
         ;) {
        q->Open();
        for (; !q->Eof(); q->Next()) {
            auto* i = new QStandardItem(q->Fields()[1]->AsString());
            i->setData(q->Fields()[0]->AsInteger(), Qt::UserRole);
            i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            i->setData(Qt::Unchecked, Qt::CheckStateRole);
            tipusok->appendRow(i);
        }
        // The loop has no end condition; this break leaves it after one pass, and the query is
        // freed with it.
        break;
    }
    cbMozgasTipus->setModel(tipusok);
    // Writing the text of row 0 changes an item too and calls this handler once more. The second
    // call sets the same text, for which the model sends no signal, so it stops there.
    connect(tipusok, &QStandardItemModel::itemChanged, this, [this, tipusok] {
        QStringList nevek;
        for (int r = 1; r < tipusok->rowCount(); ++r)
            if (tipusok->item(r)->checkState() == Qt::Checked)
                nevek << tipusok->item(r)->text();
        tipusok->item(0)->setText(nevek.join(QStringLiteral(", ")));
        // Goes back to row 0, so the box shows the collected names and not the row last clicked.
        cbMozgasTipus->setCurrentIndex(0);
    });
}

void TfrmKaruBizonylat_Lista::PartnerekEsIdoszakok()
{
    // The empty first entry carries 0, which KeresesSQL takes as no partner filter.
    cbPartner->addItem(QString(), 0);
    {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select p.code, p.company from partner p where p.code in (select partner from"
                                    " karucikk) order by p.company, p.code")));
        q->Open();
        for (; !q->Eof(); q->Next())
            cbPartner->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
    }

    auto* idoszakok = new QMenu(btnIdoszak);
    const std::pair<const char*, TIdoszak> elemek[] = {
        {"Aktuális hét", idAktualisHet},       {"Aktuális hónap", idAktualisHonap},
        {"Aktuális negyedév", idAktualisNegyedev}, {"Előző hét", idElozoHet},
        {"Előző hónap", idElozoHonap},         {"Előző negyedév", idElozoNegyedev}};
    for (const auto& [nev, i] : elemek) {
        // Copied for the menu action, which runs long after the local array is gone.
        const int idoszak = i;
        idoszakok->addAction(L(nev), this, [this, idoszak] { IdoszakClick(idoszak); });
    }
    btnIdoszak->setMenu(idoszakok);
}

void TfrmKaruBizonylat_Lista::on_btnSzuroBeallitasok_clicked()
{
    Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, QString(),
                                                                          {grpSzures});
}

TfrmKaruBizonylat_Lista::~TfrmKaruBizonylat_Lista() = default;

// Applies the user's rights to the form. It runs in the constructor and again from
// KaruBizonylat_Lista_Megnyitas, so it must stay repeatable.
void TfrmKaruBizonylat_Lista::Init()
{
    // Needs both the profile's setting and the user's right. The flag hides the column here, and
    // Betoltes passes it to the search, which then returns null for the cost; hiding alone would
    // leave the values in the data set.
    FOnkoltseg = TNyomdaProfil::Aktualis().KaruOnkoltsegAr() && GuiDatamodule::JogEllenorzes(1842);
    if (TcxGridDBColumn* c = tvData->GetColumnByFieldName(QStringLiteral("onkoltsegiar")))
        c->SetVisible(FOnkoltseg);
    const bool modosithat = GuiDatamodule::JogEllenorzes(2424);
    btnModosit->setVisible(modosithat);
    btnBevetJavitas->setVisible(modosithat);
    GombokBeallitasa();
}

// The key of the selected voucher line, 0 when no search has run or it found nothing. SelectedFej
// follows the same rule for the voucher.
int TfrmKaruBizonylat_Lista::SelectedKey() const
{
    if (!qData->Active() || qData->IsEmpty())
        return 0;
    return qData->FieldByName(QStringLiteral("biztetkod"))->AsInteger();
}

int TfrmKaruBizonylat_Lista::SelectedFej() const
{
    if (!qData->Active() || qData->IsEmpty())
        return 0;
    return qData->FieldByName(QStringLiteral("bizfejkod"))->AsInteger();
}

// Turns the widgets into filter values. A date at its minimum becomes an invalid QDate, which
// KeresesSQL skips. The model cast relies on MozgasTipusok having set its own model on the box.
TSzuro TfrmKaruBizonylat_Lista::Szuro() const
{
    TSzuro s;
    s.Tol = deTol->date() == deTol->minimumDate() ? QDate() : deTol->date();
    s.Ig = deIg->date() == deIg->minimumDate() ? QDate() : deIg->date();
    s.Partner = cbPartner->currentData().toInt();
    auto* tipusok = static_cast<QStandardItemModel*>(cbMozgasTipus->model());
    for (int r = 1; r < tipusok->rowCount(); ++r)
        if (tipusok->item(r)->checkState() == Qt::Checked)
            s.MozgasTipusok << tipusok->item(r)->data(Qt::UserRole).toInt();
    s.Szallito = edSzallito->text();
    s.Bizonylatszam = edBizonylatszam->text();
    s.Cikkszam = edCikkszam->text();
    s.Csomagszam = edCsomagszam->text();
    return s;
}

// Runs the search with the present filters. The query is reopened, so the row position is lost; a
// voucher key above 0 moves back to a line of that voucher, provided it still passes the filters.
void TfrmKaruBizonylat_Lista::Betoltes(int aFejKod)
{
    Kereses(qData, Szuro(), FOnkoltseg);
    tvData->DataController()->Groups_FullExpand();
    if (aFejKod > 0)
        qData->Locate(QStringLiteral("bizfejkod"), aFejKod, {});
    GombokBeallitasa();
}

void TfrmKaruBizonylat_Lista::btnStartClick()
{
    edCikkszam->setText(edCikkszam->text().trimmed());
    Betoltes();
}

// Resets the filters only; the rows already listed stay until the next search.
void TfrmKaruBizonylat_Lista::btnFeltetelekTorleseClick()
{
    // The dates' minimum stands for "no date".
    for (QDateEdit* d : {deTol, deIg}) {
        d->setMinimumDate(QDate(1899, 12, 30));
        // A space and not an empty text: Qt turns the special display off for an empty one, and
        // the minimum date itself would appear.
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(d->minimumDate());
    }
    cbPartner->setCurrentIndex(0);
    auto* tipusok = static_cast<QStandardItemModel*>(cbMozgasTipus->model());
    for (int r = 1; r < tipusok->rowCount(); ++r)
        tipusok->item(r)->setCheckState(Qt::Unchecked);
    for (QLineEdit* e : {edSzallito, edBizonylatszam, edCikkszam, edCsomagszam})
        e->clear();
}

// Fills both dates for the chosen period, counted from Ma(), and leaves starting the search to the
// user.
void TfrmKaruBizonylat_Lista::IdoszakClick(int aIdoszak)
{
    QDate tol, ig;
    frmGetValue::IdoszakDatumok(static_cast<TIdoszak>(aIdoszak), Ma(), tol, ig);
    deTol->setDate(tol);
    deIg->setDate(ig);
}

void TfrmKaruBizonylat_Lista::btnBeillesztesClick()
{
    // The present list is offered for editing one item to a line. Cancelling the dialog leaves the
    // field untouched.
    QString s = CikkszamLista(edCikkszam->text()).join(QLatin1Char('\n'));
    if (!frmGetValue::GetMemoValue(L("Cikkszámok"), L("Adja meg külön sorban a keresett cikkszámokat"), s, true))
        return;
    QStringList sorok;
    for (const QString& sor : s.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        if (!sor.trimmed().isEmpty())
            sorok << sor.trimmed();
    // Joined with commas, several lines become an exact search: AB1, an empty line and C2 give
    // "AB1,C2". A single line has no comma and stays a "contains" search.
    edCikkszam->setText(sorok.join(QLatin1Char(',')));
}

void TfrmKaruBizonylat_Lista::btnCikklistaClick()
{
    QString s = edCikkszam->text();
    if (KaruCikkMultiSelectProc(s))
        edCikkszam->setText(s);
}

// Enables only what the selected row allows. Each field read stands behind adat, because without
// an open, non-empty query there is no row to read from.
void TfrmKaruBizonylat_Lista::GombokBeallitasa()
{
    const bool adat = qData->Active() && !qData->IsEmpty();
    const auto mezo = [this](const char* n) { return qData->FieldByName(QString::fromLatin1(n)); };
    const int tipus = adat ? mezo("mozgastipus")->AsInteger() : 0;
    btnNyomtat->setEnabled(adat && mezo("bizfejkod")->AsInteger() > 0);
    btnTaska->setEnabled(adat && !mezo("taskaszam")->AsString().isEmpty());
    // Types 1 and 2 need a delivery number to show. Type 4 is enabled without one, because
    // btnSzallitolevelClick can create the delivery note.
    btnSzallitolevel->setEnabled(adat && (((tipus == 1 || tipus == 2) && !mezo("szallito")->AsString().isEmpty()) ||
                                          tipus == 4));
    btnModosit->setEnabled(adat && tipus == 1 && GuiDatamodule::JogEllenorzes(2424));
    btnBevetJavitas->setEnabled(adat && tipus == 1);
    btnBezaras->setEnabled(true);
}

void TfrmKaruBizonylat_Lista::btnNyomtatClick()
{
    const int fej = SelectedFej();
    if (fej == 0)
        throw Exception(L("Ismeretlen bizonylatfej!"));
    RKaruBizonylat::KaruBizonylatNyomtatas(fej, true, this);
}

// Shows the delivery note of the row. A linked note (szallfej) is previewed directly; types 1 and
// 2 otherwise fall back on the number in the voucher's text, and type 4 offers to create a note.
void TfrmKaruBizonylat_Lista::btnSzallitolevelClick()
{
    if (SelectedKey() == 0)
        return;
    const int fej = SelectedFej();
    const int tipus = qData->FieldByName(QStringLiteral("mozgastipus"))->AsInteger();
    const int szallfej = qData->FieldByName(QStringLiteral("szallfej"))->AsInteger();
    const auto elonezet = [](int aSzallFej) {
        keszarudatamodule::RaktarkoziSzallitoNyomtatasProc(aSzallFej);
    };
    if (tipus == 1 || tipus == 2) {
        if (szallfej >= 1) {
            elonezet(szallfej);
            return;
        }
        bool ok = false;
        // Without a linked note this column holds the head's own text, which may be anything. Only
        // a text that is a whole number throughout is accepted: "123" passes, "A-123" gets the
        // message.
        const int szam = qData->FieldByName(QStringLiteral("szallito"))->AsString().trimmed().toInt(&ok);
        if (!ok || szam == 0) {
            frmTervixMsgDialog::TervixShowMessage(L("Ismeretlen szállítólevélszám!"), -1, this);
            return;
        }
        if (DispatchHooks.SzallitoMegtekintesProc)
            DispatchHooks.SzallitoMegtekintesProc(szam);
    } else if (tipus == 4) {
        if (szallfej >= 1) {
            elonezet(szallfej);
            return;
        }
        if (!frmTervixMsgDialog::TervixQuestion(L("Ehhez a raktárközi mozgáshoz még nem készült szállítólevél,"
                                                  " kívánja most létrehozni?"),
                                                -1, this))
            return;
        // An unset function counts as 0, the same as no note created, and then no preview opens.
        const int uj = keszarudatamodule::UjRaktarkoziSzallitoProc ? keszarudatamodule::UjRaktarkoziSzallitoProc(fej) : 0;
        if (uj > 0)
            elonezet(uj);
        // Reloaded so the row picks up the new note; fej was read before, as the reload replaces
        // the current row.
        Betoltes(fej);
    }
}

void TfrmKaruBizonylat_Lista::btnTaskaClick()
{
    const QString taska = SelectedKey() ? qData->FieldByName(QStringLiteral("taskaszam"))->AsString() : QString();
    if (taska.isEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("Ehhez a bizonylathoz nem tartozik táska!"), -1, this);
        return;
    }
    if (GuiAdatmodul)
        GuiAdatmodul->TaskakepMutatas(taska);
}

// Reloads only after a saved modification; after a cancelled dialog the list and its position stay
// as they are.
void TfrmKaruBizonylat_Lista::btnModositClick()
{
    if (SelectedKey() == 0 || qData->FieldByName(QStringLiteral("mozgastipus"))->AsInteger() != 1) {
        frmTervixMsgDialog::TervixShowMessage(L("Ez a bizonylattípus nem módosítható!"), -1, this);
        return;
    }
    const int fej = SelectedFej();
    if (KaruBizonylat_BeszallitasItemForm::KaruBizBeszallitas_Modositas(fej, this))
        Betoltes(fej);
}

// Checks, asks, then books. The line key is taken once at the start, so the check and the booking
// concern the same line.
void TfrmKaruBizonylat_Lista::btnBevetJavitasClick()
{
    const int sor = SelectedKey();
    double van = 0;
    try {
        if (!BevetJavitasMennyiseg(sor, van))
            return;
    } catch (const Exception& E) {
        Uzenet(E, this);
        return;
    }
    double uj = van;
    QString megjegyzes;
    // Starts from the present quantity and accepts 0 to van: with 100 in the package, entering 80
    // later books -20.
    if (!frmGetValue::GetFloatValueWithNote(L("Bevételezett csomagmennyiség módosítása"),
                                            L("Új mennyiség (max: ") + FormatFloat(QStringLiteral(",0.##"), van) +
                                                L("):"),
                                            uj, megjegyzes, true, 0.0, van))
        return;
    try {
        // SelectedFej is evaluated before Betoltes closes the query, so it still gives the
        // corrected voucher. False needs no message here, since BevetJavitas has shown a failed
        // save itself.
        if (BevetJavitas(sor, uj, megjegyzes))
            Betoltes(SelectedFej());
    } catch (const Exception& E) {
        Uzenet(E, this);
    }
}
