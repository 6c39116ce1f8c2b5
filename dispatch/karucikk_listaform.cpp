/*
 * Lists the finished-goods articles with their stock and open orders, lets the user pick one or
 * several of them, and keeps the material list belonging to an article. A search runs from the
 * form's controls through Szuro() to Kereses, which rebuilds the SQL of the form's own query and
 * reopens it; opening or scrolling that query then refreshes the detail panes and buttons through
 * FokuszValtas. The two pickers drive the same form from outside: they call Init, start a search,
 * change which buttons show and read the choice after the modal loop. The material form works on
 * one article set by Init and records in fModified whether anything was written, so that its
 * caller knows to reload.
 */
#include "dispatch/karucikk_listaform.h"

#include "finishedgoods/karucikk_itemform.h"
#include "finishedgoods/karucsomag_listaform.h"
#include "finishedgoods/keszarudatamodule.h"
#include "hooks/stockitemshooks.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmgetvalue.h"
#include "ui/guidatamodule.h"
#include "ui/tervixdatasethistorylog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>

#include <memory>
#include <utility>
#include <vector>
#include "platform/core/utf8.h"

using namespace TervixNaplo;

namespace KaruCikk_ListaForm {

namespace {

using TervixRovid::Ertek;
using TervixRovid::Keszit;
using TervixRovid::Vegrehajt;

// Stock and open orders are summed per article in subqueries before the join, so several stock or
// order rows cannot multiply the article's row. An order line counts with what is still open: 500
// ordered, 200 delivered and 50 no longer to be delivered leave 250. That goes to tervezett at
// head status 5 and to jovahagyott from 6 to 30. With 1000 in stock, 300 approved and 200 planned,
// keszletenmarad is 500; an article without such an order gets null there, not its stock.
const char* const ListaSQL =
    "select c.*, p.company _partner, f.nev _termekgazda, tk.nev _taskateg, td.nev _termekdij,"
    " coalesce(k.mennyiseg, 0) keszlet_osszesen, coalesce(k.kiutalt, 0) kiutalt_osszesen,"
    " r.tervezett tervezett_rendeles, r.jovahagyott jovahagyott_rendeles,"
    " case when r.cikk is not null then coalesce(k.mennyiseg, 0) - (coalesce(r.jovahagyott, 0) +"
    " coalesce(r.tervezett, 0)) end keszletenmarad,"
    " (select count(*) from karualapanyag a where a.karucikk = c.kod) alapanyagfajta,"
    " cast(coalesce(c.listaar, 0.0) as varchar) || ' / ' || cast(coalesce(c.listaardb, 1) as varchar) listaaresdb,"
    " (select sum(cs.mennyiseg) from karucsomag cs where cs.cikk = c.kod and cs.aktiv = 1 and cs.statusz = 10)"
    " zaroltmennyiseg, case when c.szamlazando then 'Igen' else 'Nem' end szamlazandoszoveg,"
    " case when coalesce(c.raktarozasidij, 0) <> 0 then 'Felszámítandó' else 'Nem kerül felszámításra' end"
    " raktarozasidijszoveg"
    " from karucikk c left join partner p on p.code = c.partner left join felhasznalo f on f.kod = c.termekgazda"
    " left join taskateg tk on tk.kod = c.taskateg left join termekdij td on td.kod = cast(c.termekdij as integer)"
    " left join (select cikk, sum(mennyiseg) mennyiseg, sum(kiutalt) kiutalt from karucikkkeszlet group by cikk) k"
    " on k.cikk = c.kod"
    " left join (select t.cikk, sum(case when h.statusz = 5 then coalesce(t.mennyiseg, 0) - coalesce(t.leszallitott,"
    " 0) - coalesce(t.nem_kell_szallitani, 0) else 0 end) tervezett, sum(case when h.statusz > 5 then"
    " coalesce(t.mennyiseg, 0) - coalesce(t.leszallitott, 0) - coalesce(t.nem_kell_szallitani, 0) else 0 end)"
    " jovahagyott from karurendeltet t join karurendelfej h on h.kod = t.rendelfej where h.statusz between 5 and 30"
    " group by t.cikk) r on r.cikk = c.kod";

// The pattern goes into ilike conditions that name the backslash as escape character, so a change
// to the escaping in LikeMinta has to be matched in Kereses.
QString Tartalmazza(const QString& s)
{
    return karucsomag_listaform::LikeMinta(s, true, true);
}

}  // namespace

// Sets a new statement on aQuery and opens it. When aQuery is the list's own query, the opening
// also fires its AfterOpen listener, so the detail panes follow without a further call.
void Kereses(TTervixQuery* aQuery, const TSzuro& aSzuro)
{
    // Conditions and parameter values are collected side by side: a parameter is listed only if
    // its condition is in the text, because ParamByName below looks the name up in the finished
    // statement.
    QStringList felt;
    std::vector<std::pair<QString, QVariant>> p;
    // Gongyoleg selects the articles without a partner and wins over Partner; with both set, the
    // partner is ignored.
    if (aSzuro.Gongyoleg) {
        felt << QStringLiteral("coalesce(c.partner, 0) = 0");
    } else if (aSzuro.Partner > 0) {
        felt << QStringLiteral("c.partner = :partner");
        p.push_back({QStringLiteral("partner"), aSzuro.Partner});
    }
    if (!aSzuro.Cikkszam.trimmed().isEmpty()) {
        // The text is searched in both article numbers. The parameter name stands twice in the
        // condition but is entered once in p.
        felt << QStringLiteral("(c.cikkszam ilike :cikkszam escape '\\' or c.cikkszam2 ilike :cikkszam escape '\\')");
        p.push_back({QStringLiteral("cikkszam"), Tartalmazza(aSzuro.Cikkszam.trimmed())});
    }
    if (!aSzuro.Megnevezes.trimmed().isEmpty()) {
        felt << QStringLiteral("c.nev ilike :nev escape '\\'");
        p.push_back({QStringLiteral("nev"), Tartalmazza(aSzuro.Megnevezes.trimmed())});
    }
    // The three-state filters share one coding: 1 and 0 each add a condition, and another value
    // such as -1 adds none.
    if (aSzuro.Aktiv == 1)
        felt << QStringLiteral("c.cikkstatusz in (1, 2, 3)");
    else if (aSzuro.Aktiv == 0)
        felt << QStringLiteral("c.cikkstatusz = 4");
    // An article without a stock row has a null total from the left join; coalesce makes it count
    // as zero stock.
    if (aSzuro.VanKeszlete == 1)
        felt << QStringLiteral("coalesce(k.mennyiseg, 0) > 0");
    else if (aSzuro.VanKeszlete == 0)
        felt << QStringLiteral("coalesce(k.mennyiseg, 0) = 0");
    // The value 1 asks for articles without materials, so it is the one that gives "not exists".
    if (aSzuro.AlapanyagNelkul == 1)
        felt << QStringLiteral("not exists (select 1 from karualapanyag a where a.karucikk = c.kod)");
    else if (aSzuro.AlapanyagNelkul == 0)
        felt << QStringLiteral("exists (select 1 from karualapanyag a where a.karucikk = c.kod)");
    QString sql = QString::fromUtf8(ListaSQL);
    // The status name comes from a code list held in the client, not from a table, so it is
    // spliced into the select list as a case expression just before the main from. The search text
    // ends in " c" on purpose: the subquery's " from karucikkkeszlet" does not match it, and the
    // expression goes in exactly once. As it is joined straight onto the last column, the
    // expression has to bring its own comma.
    sql.replace(QStringLiteral(" from karucikk c"),
                keszarudatamodule::KodlistaCaseKifejezes(QStringLiteral("c.cikkstatusz"),
                                                         keszarudatamodule::KeszaruData_Peldany()->mdKarucikkstatusz,
                                                         QStringLiteral("kod"), QStringLiteral("statusznev"),
                                                         QStringLiteral("nev")) +
                    QStringLiteral(" from karucikk c"));
    if (!felt.isEmpty())
        sql += QStringLiteral(" where ") + felt.join(QStringLiteral(" and "));
    sql += QStringLiteral(" order by c.cikkszam");
    // The parameters belong to the statement, so their values can be set only after the new text
    // is in place.
    aQuery->Close();
    aQuery->SetSQLText(sql);
    for (const auto& [n, v] : p)
        aQuery->ParamByName(n)->SetValue(v);
    aQuery->Open();
}

// Moves the article one step on: 1 or 2 becomes 3, 3 becomes 4, each after a question. Returns the
// status that holds afterwards, which is the old one when the user refuses or the status has no
// next step.
int StatuszLeptetes(int aCikk, QWidget* aOwner)
{
    const int statusz = Ertek(L("select cikkstatusz from karucikk where kod=:kod"), {{"kod", aCikk}}).toInt();
    int uj = statusz;
    if (statusz == 1 || statusz == 2) {
        if (frmTervixMsgDialog::TervixQuestion(L("Biztosan \"Kivonás alatt\"-ra állítja a bejegyzés státuszát?"), -1,
                                               aOwner))
            uj = 3;
    } else if (statusz == 3) {
        if (frmTervixMsgDialog::TervixQuestion(L("Biztosan \"Megszűnt\"-re állítja a bejegyzés státuszát?"), -1, aOwner))
            uj = 4;
    }
    // Nothing is written when the status stays the same, so a refusal leaves the record untouched.
    if (uj != statusz)
        Vegrehajt(L("update karucikk set cikkstatusz=:statusz where kod=:kod"), {{"statusz", uj}, {"kod", aCikk}});
    return uj;
}

// Adds the source's materials to aCel in one statement, in the order of their keys. The rows aCel
// may already have are neither removed nor compared, so it is meant for an article just created,
// as in btnMasolClick. The copies carry the current user and time, not those of the source rows.
void AlapanyagMasolas(int aForras, int aCel)
{
    Vegrehajt(L("insert into karualapanyag (karucikk, cikk, mennyiseg, megjegyzes, x_ins_user, x_ins_date) select :cel,"
                " cikk, mennyiseg, megjegyzes, :user, localtimestamp from karualapanyag where karucikk=:forras order by"
                " kod"),
              {{"cel", aCel}, {"user", TervixCommonTools::AktUserKod}, {"forras", aForras}});
}

// Adds one material to an article; a material may stand on the list only once, and a second one is
// refused with an exception before anything is written.
void AlapanyagUj(int aKaruCikk, int aCikk, double aMennyiseg, const QString& aMegjegyzes)
{
    // The query returns a value only if the pair exists, so the validity of the result answers the
    // question, not its content.
    if (Ertek(L("select 1 from karualapanyag where karucikk=:karucikk and cikk=:cikk"),
              {{"karucikk", aKaruCikk}, {"cikk", aCikk}})
            .isValid())
        throw Exception(L("Ez a cikk már szerepel a listán!"));
    Vegrehajt(L("insert into karualapanyag (karucikk, cikk, mennyiseg, megjegyzes, x_ins_user) values (:karucikk,"
                " :cikk, :mennyiseg, :megjegyzes, :user)"),
              {{"karucikk", aKaruCikk},
               {"cikk", aCikk},
               {"mennyiseg", aMennyiseg},
               {"megjegyzes", aMegjegyzes},
               {"user", TervixCommonTools::AktUserKod}});
}

// A change is stored as a new row with the new quantity, note and user, and the old row is
// deleted. The material therefore gets a new key: after this call aKod no longer finds it, and
// callers go back to the row by its cikk.
void AlapanyagModositas(int aKod, double aMennyiseg, const QString& aMegjegyzes)
{
    // Both statements belong to one transaction; otherwise a failure between them would leave the
    // material on the list twice.
    TPgTransaction tr(GlobalPgConnection);
    Vegrehajt(L("insert into karualapanyag (karucikk, cikk, mennyiseg, megjegyzes, x_ins_user) select karucikk, cikk,"
                " :mennyiseg, :megjegyzes, :user from karualapanyag where kod=:kod"),
              {{"mennyiseg", aMennyiseg}, {"megjegyzes", aMegjegyzes}, {"user", TervixCommonTools::AktUserKod}, {"kod", aKod}});
    // The delete has to come second, because the insert reads the article and the material from
    // the old row.
    Vegrehajt(L("delete from karualapanyag where kod=:kod"), {{"kod", aKod}});
    tr.Commit();
}

// Opens the list as a picker for one article. True means that OK was pressed and a row was
// focused; on cancel vKod keeps its value.
bool KaruCikkValasztas(int& vKod, QObject* aOwner, int aPartner, bool aSzerkesztesNelkul)
{
    Naploz(L("KaruCikk_Select"));
    keszarudatamodule::KeszaruData_Peldany();
    std::unique_ptr<TfrmKaruCikk_Lista> f(CreateForm<TfrmKaruCikk_Lista>(aOwner));
    f->_Partner = aPartner;
    f->Init();
    // The partner has to be set before the search below, which reads it from the combo box.
    if (aPartner > 0)
        f->cbPartner->setCurrentIndex(f->cbPartner->findData(aPartner));
    f->btnStartClick();
    // The grid's own filter: "Új áru" and "Rendelhető"; cleared, status 3 shows as well.
    f->tvData->DataController()->Filter().AddItem(QStringLiteral("cikkstatusz"), foLessEqual, 2,
                                                   L("Új áru, Rendelhető"));
    // Init sets the visibility of these buttons by the user's right, so hiding them must come
    // after it. With btnUj hidden, GombokBeallitasa also disables the other buttons that depend on
    // a row, but not OK.
    if (aSzerkesztesNelkul)
        for (QWidget* w : std::initializer_list<QWidget*>{f->btnUj, f->btnMasol, f->btnModosit, f->btnTorol})
            w->setVisible(false);
    // Showing OK also changes the double click: DuplaKattintas then accepts the row instead of
    // opening the article.
    f->btnRendben->setVisible(true);
    f->btnMegsem->setVisible(true);
    f->btnBezar->setVisible(false);
    if (f->ShowModal() != mrOk)
        return false;
    vKod = f->SelectedKey();
    return vKod > 0;
}

// Opens the list as a picker for several articles, with those in the comma list selected
// beforehand. Cancel leaves vCikkszamok as it was; OK replaces it, with an empty string if nothing
// is selected.
bool KaruCikk_MultiSelect(QString& vCikkszamok, QObject* aOwner)
{
    Naploz(L("KaruCikk_MultiSelect"));
    keszarudatamodule::KeszaruData_Peldany();
    std::unique_ptr<TfrmKaruCikk_Lista> f(CreateForm<TfrmKaruCikk_Lista>(aOwner));
    f->Init();
    f->btnStartClick();
    for (QWidget* w : std::initializer_list<QWidget*>{f->btnUj, f->btnMasol, f->btnModosit, f->btnTorol,
                                                       f->btnModositasok, f->btnCsomagok, f->btnMegrendelesek,
                                                       f->btnSzallitolevelek, f->btnAlapanyagSzukseglet, f->btnBezar})
        w->setVisible(false);
    f->btnRendben->setVisible(true);
    f->btnMegsem->setVisible(true);
    QStringList szamok;
    // Blanks around the commas are dropped, so "K-100, K-200" gives K-100 and K-200; empty items
    // are skipped.
    for (const QString& s : vCikkszamok.split(QLatin1Char(','), Qt::SkipEmptyParts))
        szamok << s.trimmed();
    // The positions of the matching records are counted while walking the query. They serve as
    // record indexes in the grid, so this relies on the grid still having the query's order, as it
    // does right after the search.
    QList<int> rekordok;
    int i = 0;
    for (f->qData->First(); !f->qData->Eof(); f->qData->Next(), ++i)
        if (szamok.contains(f->qData->FieldByName(QStringLiteral("cikkszam"))->AsString()) ||
            szamok.contains(f->qData->FieldByName(QStringLiteral("cikkszam2"))->AsString()))
            rekordok << i;
    // The loop leaves the query at its end; it goes back to the first row before the selection is
    // made.
    f->qData->First();
    f->tvData->Controller()->SelectRecords(rekordok);
    if (f->ShowModal() != mrOk)
        return false;
    // Only the first article number is returned. An article found by its second number therefore
    // comes back under the first: with cikkszam A1 and cikkszam2 X9, "X9" goes in and "A1" comes
    // out.
    QStringList r;
    for (int rec : f->tvData->Controller()->SelectedRecordIndexes())
        r << f->tvData->DataController()->Values(rec, QStringLiteral("cikkszam")).toString();
    vCikkszamok = r.join(QLatin1Char(','));
    return true;
}

// Opens the materials of one article and returns whether any was added, changed or deleted, so
// that the caller reloads its list only then. An unknown key raises an exception before the form
// is created.
bool KaruAlapanyag_List(int aKaruCikk, QObject* aOwner)
{
    NaplozFmt(L("KaruAlapanyag_List(%d) >"), {aKaruCikk});
    auto q = Keszit(L("select cikkszam, cikkszam2, nev from karucikk where kod=:kod"), {{"kod", aKaruCikk}});
    q->Open();
    if (q->Eof())
        throw Exception(L("Ismeretlen készáru cikk!"));
    // An empty second number is shown as a dash, so the caption reads for example "K-100 (-),
    // Doboz".
    const QString szam2 = q->Fields()[1]->AsString().isEmpty() ? QStringLiteral("-") : q->Fields()[1]->AsString();
    std::unique_ptr<TfrmKaruAlapanyag_Lista> f(CreateForm<TfrmKaruAlapanyag_Lista>(aOwner));
    f->SetCaption(f->Caption() + L(" | ") + q->Fields()[0]->AsString() + L(" (") + szam2 + L("), ") +
                        q->Fields()[2]->AsString());
    f->Init(aKaruCikk);
    f->ShowModal();
    return f->fModified;
}

}  // namespace KaruCikk_ListaForm

using namespace KaruCikk_ListaForm;

TfrmKaruCikk_Lista::TfrmKaruCikk_Lista(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // Created without a statement; Kereses supplies it at the first search. Until then the query
    // is closed and SelectedKey returns 0.
    qData = CreateTervixQuery(this, QString());
    dsData = new TDataSource(this);
    dsData->setObjectName(QStringLiteral("dsData"));
    dsData->SetDataSet(qData);
    // The active packages of the focused article; FokuszValtas fills :cikk. A package without a
    // number shows its key padded to eight digits: key 123 becomes 0000000123, whose last eight
    // characters are 00000123.
    qKeszlet = CreateTervixQuery(
        this, L("select rk.nev raktarnev, rh.nev rakhelynev, coalesce(nullif(cs.csomagszam, ''), right('0000000' ||"
                " cast(cs.kod as varchar), 8)) csomagszam, cs.mennyiseg, cs.csomagdatum, cs.kulsomegrszam partnerpo"
                " from karucsomag cs left join karuraktar rk on rk.kod = cs.raktar left join karurakhely rh on rh.kod"
                " = cs.rakhely where cs.cikk = :cikk and cs.aktiv = 1 order by rk.nev, rh.nev, cs.kod"));
    dsKeszlet = new TDataSource(this);
    dsKeszlet->SetDataSet(qKeszlet);
    setupUi(this);
    // The grids are placed into controls that setupUi creates, so this has to follow it.
    Racsok();
    PartnerekEsMezok();
    // Finds out whether this database has the material table by reading from it; an error means it
    // does not, and the button and filter for materials are hidden. The attempt runs in its own
    // transaction because PostgreSQL refuses further statements in a transaction after one has
    // failed. Nothing is written, so there is no Commit.
    try {
        TPgTransaction sp(GlobalPgConnection);
        std::unique_ptr<TTervixQuery> q(
            CreateTervixQuery(nullptr, QStringLiteral("select 1 from karualapanyag limit 1")));
        q->Open();
        Alapanyagok = true;
    } catch (const Exception&) {
        Alapanyagok = false;
    }
    btnAlapanyagSzukseglet->setVisible(Alapanyagok);
    chkAlapanyagNelkul->setVisible(Alapanyagok);
    // OK and Cancel belong to the pickers, which show them after Init; the plain list is left with
    // btnBezar.
    btnRendben->setVisible(false);
    btnMegsem->setVisible(false);
    btnRendben->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    btnBezar->SetModalResult(mrCancel);
    // This clears the partner, the texts and the packaging box only, so the three-state boxes get
    // their starting values below: statuses 1 to 3, with stock and materials not filtered.
    btnFeltetelekTorleseClick();
    chkAktiv->setCheckState(Qt::Checked);
    chkVanKeszlete->setCheckState(Qt::PartiallyChecked);
    chkAlapanyagNelkul->setCheckState(Qt::PartiallyChecked);

    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnFeltetelekTorlese, &QPushButton::clicked, this, [this] { btnFeltetelekTorleseClick(); });
    for (QLineEdit* e : {edCikkszam, edMegnevezes})
        connect(e, &QLineEdit::returnPressed, this, [this] { btnStartClick(); });
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnMasol, &QPushButton::clicked, this, [this] { btnMasolClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnCsomagok, &QPushButton::clicked, this, [this] { btnCsomagokClick(); });
    connect(btnSzallitolevelek, &QPushButton::clicked, this, [this] { btnSzallitolevelekClick(); });
    connect(btnSzuroBeallitasok, &QPushButton::clicked, this, &TfrmKaruCikk_Lista::on_btnSzuroBeallitasok_clicked);
    connect(btnAlapanyagSzukseglet, &QPushButton::clicked, this, [this] { btnAlapanyagSzuksegletClick(); });
    connect(btnModositasok, &QPushButton::clicked, this, &TfrmKaruCikk_Lista::on_btnModositasok_clicked);
    connect(btnMegrendelesek, &QPushButton::clicked, this,
            [this] { keszarudatamodule::KaruMegrendelesekKeszarucikkSzerint(SelectedKey(), this); });
    // Both events are needed: scrolling covers a change of row, and opening covers a new result,
    // including an empty one, where the panes have to be emptied.
    qData->AfterScroll.AddListener([this](TDataSet*) { FokuszValtas(); });
    qData->AfterOpen.AddListener([this](TDataSet*) { FokuszValtas(); });
    tvData->OnCellDblClick = std::bind_front(&TfrmKaruCikk_Lista::on_tvData_CellDblClick, this);
}

void TfrmKaruCikk_Lista::Racsok()
{
    const bool onkoltseg = GuiDatamodule::JogEllenorzes(1844);
    // The field names must match the columns of ListaSQL; statusznev is the one Kereses splices
    // in. Rows are identified by kod.
    tvData = CreateGridView(
        cxGrid1, QStringLiteral("tvData"), dsData,
        {{"cikkszam", "Cikkszám", "colCikkszam"},
         {"cikkszam2", "Cikkszám 2", "colCikkszam2"},
         {"nev", "Megnevezés", "colNev"},
         {"_partner", "Partner", "colPartner"},
         {"_termekgazda", "Termékgazda", "colTermekgazda"},
         {"lejaratnapja", "Lejárat napja", "colLejaratnapja", 0, true, true, "yyyy.mm.dd."},
         {"statusznev", "Státusz", "colStatusz"},
         {"keszlet_osszesen", "Készlet összesen", "colKeszlet", 0, true, true, ",0"},
         {"kiutalt_osszesen", "Kiutalt összesen", "colKiutalt", 0, true, true, ",0"},
         {"zaroltmennyiseg", "Zárolt mennyiség", "colZarolt"},
         {"jovahagyott_rendeles", "Jóváhagyott megrendelés", "colJovahagyott", 0, true, true, ",0"},
         {"tervezett_rendeles", "Tervezett megrendelés", "colTervezett", 0, true, true, ",0"},
         {"keszletenmarad", "Készleten marad", "colKeszletenMarad", 0, true, true, ",0"},
         {"szamlazando", "Számlázandó", "colSzamlazando", 0, false},
         {"meegyseg", "Me.egység", "colMeegyseg", 0, false},
         {"vtsz", "VTSZ", "colVtsz", 0, false},
         {"afa", "ÁFA %", "colAfa", 0, false},
         {"listaar", "Listaár", "colListaar", 0, false},
         {"listaardeviza", "Deviza", "colDeviza", 0, false},
         {"onkoltsegiar", "Önköltségi ár (HUF)", "colOnkoltsegiar", 0, false, true, ",0.00000"},
         {"fsc_minosites", "FSC Minősítés", "colFsc", 0, false}},
        {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    Q_UNUSED(onkoltseg);
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    // Packages are grouped by warehouse, the first column, which is also the first sort key of
    // qKeszlet.
    tvKeszlet = CreateGridView(gridKeszlet, QStringLiteral("tvKeszlet"), dsKeszlet,
                               {{"raktarnev", "Raktár", "colKRaktar"},
                                {"rakhelynev", "Rakhely", "colKRakhely"},
                                {"csomagszam", "Csomagszám", "colKCsomagszam"},
                                {"mennyiseg", "Mennyiség", "colKMennyiseg", 0, true, true, ",0"},
                                {"csomagdatum", "Csomag dátum", "colKDatum", 0, true, true, "yyyy.mm.dd."},
                                {"partnerpo", "Partner PO", "colKPO"}},
                               {.ReadOnly = true});
    tvKeszlet->Columns(0)->SetGroupIndex(0);
    pcReszletek->setCurrentIndex(0);
}

void TfrmKaruCikk_Lista::PartnerekEsMezok()
{
    // The empty first entry carries 0, which Kereses takes as no partner filter;
    // btnFeltetelekTorleseClick relies on it being at index 0.
    cbPartner->addItem(QString(), 0);
    {
        // Only partners that have at least one article are offered. The partner's key is kept as
        // the entry's data, since Szuro() and KaruCikkValasztas work with the key and not the
        // name.
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, L("select p.code, p.company from partner p where p.code in (select partner from karucikk) order by"
                       " p.company, p.code")));
        q->Open();
        for (; !q->Eof(); q->Next())
            cbPartner->addItem(q->Fields()[1]->AsString(), q->Fields()[0]->AsInteger());
    }
    const bool nyomda1 = TNyomdaProfil::Aktualis().Csalad1();
    lblDLejaratnapja->setVisible(nyomda1);
    dblDLejaratnapja->setVisible(nyomda1);
    lblSzamlafigyelmeztetes->setVisible(nyomda1);
    dblSzamlafigyelmeztetes->setVisible(nyomda1);
    // Visibility of this tab also acts as a switch: FokuszValtas loads price lists only while it
    // is visible.
    pcReszletek->setTabVisible(pcReszletek->indexOf(tsArlistak), keszarudatamodule::KaruArlista_Letezik());
    const bool alabontas = TervixCommonTools::IsAlabontasosKeszlet();
    lblDRaktarozasidij->setVisible(alabontas);
    dblDRaktarozasidij->setVisible(alabontas);
}

void TfrmKaruCikk_Lista::on_btnSzuroBeallitasok_clicked()
{
    Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, QString(),
                                                                         {grpSzures});
}

void TfrmKaruCikk_Lista::on_btnModositasok_clicked()
{
    TervixDataSetHistoryLog::ShowRecordHistory(QStringLiteral("karucikk"), SelectedKey(), qData);
}

// Setting vKezelve reports the double click as handled, so the grid gets no further task from it.
void TfrmKaruCikk_Lista::on_tvData_CellDblClick(TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&,
                                                Qt::MouseButton, Qt::KeyboardModifiers, bool& vKezelve)
{
    DuplaKattintas();
    vKezelve = true;
}

TfrmKaruCikk_Lista::~TfrmKaruCikk_Lista() = default;

// Applies the user's rights; to be called once after construction and before the form is shown, as
// both pickers do. It sets the edit buttons' visibility, so a caller that wants them hidden must
// do so afterwards.
void TfrmKaruCikk_Lista::Init()
{
    const bool uj = GuiDatamodule::JogEllenorzes(1820);
    btnUj->setVisible(uj);
    btnMasol->setVisible(uj);
    btnModosit->setVisible(uj);
    btnTorol->setVisible(uj);
    // The right can only take the column away: it is combined with the current state, so a column
    // that is hidden stays hidden even for a user who has the right.
    if (TcxGridDBColumn* c = tvData->GetColumnByFieldName(QStringLiteral("onkoltsegiar")))
        c->SetVisible(GuiDatamodule::JogEllenorzes(1844) && c->Visible());
    lblDListaaresdb->setVisible(GuiDatamodule::JogEllenorzes(1842));
    dblDListaaresdb->setVisible(GuiDatamodule::JogEllenorzes(1842));
    lblDOnkoltsegiar->setVisible(GuiDatamodule::JogEllenorzes(1844));
    dblDOnkoltsegiar->setVisible(GuiDatamodule::JogEllenorzes(1844));
    GombokBeallitasa();
}

// Returns 0 when the query is closed or empty, so callers can test for "no row" without touching
// the fields, which could not be read then.
int TfrmKaruCikk_Lista::SelectedKey() const
{
    if (!qData->Active() || qData->IsEmpty())
        return 0;
    return qData->FieldByName(QStringLiteral("kod"))->AsInteger();
}

TSzuro TfrmKaruCikk_Lista::Szuro() const
{
    // Maps a box to the coding Kereses expects: checked is 1, unchecked is 0, and the middle state
    // is -1, meaning no filter.
    const auto harom = [](QCheckBox* c) {
        return c->checkState() == Qt::Checked ? 1 : c->checkState() == Qt::Unchecked ? 0 : -1;
    };
    TSzuro s;
    s.Gongyoleg = chkGongyoleg->isChecked();
    s.Partner = cbPartner->currentData().toInt();
    s.Cikkszam = edCikkszam->text();
    s.Megnevezes = edMegnevezes->text();
    s.Aktiv = harom(chkAktiv);
    s.VanKeszlete = harom(chkVanKeszlete);
    // Without the material table the box is hidden, so its state is ignored and no condition is
    // added.
    s.AlapanyagNelkul = Alapanyagok ? harom(chkAlapanyagNelkul) : -1;
    return s;
}

// Runs the search again with the current filters and, given a key, returns to that article. After
// an edit the article may no longer meet the filters; then it is not found and the focus is not
// moved to it.
void TfrmKaruCikk_Lista::Betoltes(int aKod)
{
    // Has to be read before the query is reopened, as the reload resets the grid's position.
    const int felso = tvData->Controller()->TopRowIndex();
    Kereses(qData, Szuro());
    if (aKod > 0) {
        qData->Locate(QStringLiteral("kod"), aKod, {});
        // Done after Locate, which may scroll the grid itself, so the user sees the same part of
        // the list as before. A plain search (aKod 0) starts from the top instead.
        tvData->Controller()->SetTopRowIndex(felso);
    }
    GombokBeallitasa();
}

void TfrmKaruCikk_Lista::btnStartClick()
{
    Betoltes();
}

// Resets the controls only: the list keeps its rows until the next search, and the three-state
// boxes keep their state.
void TfrmKaruCikk_Lista::btnFeltetelekTorleseClick()
{
    chkGongyoleg->setChecked(false);
    cbPartner->setCurrentIndex(0);
    edCikkszam->clear();
    edMegnevezes->clear();
}

// The visibility of btnUj stands for the edit right here: without it every button except OK is
// disabled. OK needs only a focused row, so a picker works for users who may not edit.
void TfrmKaruCikk_Lista::GombokBeallitasa()
{
    const bool van = SelectedKey() > 0;
    const bool masol = btnUj->isVisible() && van;
    btnUj->setEnabled(btnUj->isVisible());
    btnMasol->setEnabled(masol);
    for (QWidget* w : std::initializer_list<QWidget*>{btnModosit, btnTorol, btnModositasok, btnCsomagok, btnMegrendelesek,
                                                       btnSzallitolevelek, btnAlapanyagSzukseglet})
        w->setEnabled(masol);
    btnRendben->setEnabled(van);
}

// Brings everything that depends on the focused article up to date. It runs for each row scrolled
// over, so whatever is added here is paid for at every step.
void TfrmKaruCikk_Lista::FokuszValtas()
{
    GombokBeallitasa();
    const int kod = SelectedKey();
    qKeszlet->Close();
    // Without a row the key is 0, which empties the package list rather than leaving that of the
    // previous article.
    qKeszlet->ParamByName(QStringLiteral("cikk"))->SetAsInteger(kod);
    qKeszlet->Open();
    // Reopening builds the warehouse groups anew, so they are expanded again each time.
    tvKeszlet->DataController()->Groups_FullExpand();
    // Price lists are loaded only for an article without a partner, and only where the tab is
    // available.
    if (pcReszletek->isTabVisible(pcReszletek->indexOf(tsArlistak)) && kod > 0 &&
        qData->FieldByName(QStringLiteral("partner"))->AsInteger() <= 0) {
        delete arlistak;
        keszarudatamodule::KaruCikkArlista(kod, arlistak, this);
        // The source and the grid are created at the first article that needs them, since the data
        // set with their fields does not exist earlier; later articles only exchange the data set.
        if (!dsArlistak) {
            dsArlistak = new TDataSource(this);
            dsArlistak->SetDataSet(arlistak);
            tvArlistak = CreateGridView(gridArlistak, QStringLiteral("tvArlistak"), dsArlistak,
                                        {{"tipusnev", "Kategória", "colATipus"}, {"ar", "Ár", "colAAr"}},
                                        {.ReadOnly = true});
        } else {
            dsArlistak->SetDataSet(arlistak);
        }
    }
    TervixDataSetHistoryLog::UpdateHistoryButton(btnModositasok, QStringLiteral("karucikk"), kod);
}

void TfrmKaruCikk_Lista::btnUjClick()
{
    int kod = 0;
    int gazda = 0;
    // When the list was opened for a partner, the new article starts with that partner and with
    // the partner's belsos as its owner; otherwise both stay unset.
    if (_Partner >= 1)
        gazda = Ertek(L("select belsos from partner where code=:code"), {{"code", _Partner}}).toInt();
    if (KaruCikk_ItemForm::KaruCikk_Uj(kod, this, _Partner, 0, gazda))
        Betoltes(kod);
}

void TfrmKaruCikk_Lista::btnMasolClick()
{
    int kod = 0;
    // The source key is taken before the copy form opens and is used again for the materials, so
    // both steps work on the same article.
    const int forras = SelectedKey();
    if (!KaruCikk_ItemForm::KaruCikk_Masolas(kod, forras, this))
        return;
    // The item form copies the article alone; its materials follow once the new key is known, and
    // only where their table exists.
    if (Alapanyagok)
        AlapanyagMasolas(forras, kod);
    Betoltes(kod);
}

void TfrmKaruCikk_Lista::btnModositClick()
{
    const int kod = SelectedKey();
    if (KaruCikk_ItemForm::KaruCikk_Megnyitas(kod, this))
        Betoltes(kod);
}

// Deletes no record: it moves the status on by one step. An article that reaches 4 drops out of
// the reloaded list while the box for active articles is checked.
void TfrmKaruCikk_Lista::btnTorolClick()
{
    const int kod = SelectedKey();
    if (kod == 0)
        return;
    StatuszLeptetes(kod, this);
    Betoltes(kod);
}

void TfrmKaruCikk_Lista::btnCsomagokClick()
{
    if (karucsomag_listaform::KaruCsomag_Lista_Megnyitas(this, SelectedKey(), 0))
        Betoltes(SelectedKey());
}

void TfrmKaruCikk_Lista::btnSzallitolevelekClick()
{
    KaruCikk_SzallitoleveleiProc(SelectedKey(), this);
}

void TfrmKaruCikk_Lista::btnAlapanyagSzuksegletClick()
{
    if (KaruAlapanyag_List(SelectedKey(), this))
        Betoltes(SelectedKey());
}

// The order of the cases matters: in a picker the double click accepts the row even for a user who
// could edit; otherwise the edit right decides between changing and viewing.
void TfrmKaruCikk_Lista::DuplaKattintas()
{
    // Going through the button's click keeps its modal result and its disabled state: with no row
    // focused, OK is disabled and nothing happens.
    if (btnRendben->isVisible()) {
        btnRendben->click();
    } else if (GuiDatamodule::JogEllenorzes(1820)) {
        btnModositClick();
    } else if (SelectedKey() > 0) {
        KaruCikk_ItemForm::KaruCikk_Megtekintes(SelectedKey(), this);
    }
}

TfrmKaruAlapanyag_Lista::TfrmKaruAlapanyag_Lista(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The left joins keep a material on the list even if its article or the user who entered it is
    // not found. The parameter is filled in Betoltes.
    qData = CreateTervixQuery(this, L("select a.kod, a.cikk, c.cikkszam, c.nev, c.me, a.mennyiseg, a.megjegyzes,"
                                      " f.nev rogzitette, a.x_ins_date from karualapanyag a left join cikk c on c.kod ="
                                      " a.cikk left join felhasznalo f on f.kod = a.x_ins_user where a.karucikk ="
                                      " :karucikk order by c.cikkszam, a.kod"));
    dsData = new TDataSource(this);
    dsData->SetDataSet(qData);
    setupUi(this);
    tvData = CreateGridView(cxGrid1, QStringLiteral("tvData"), dsData,
                            {{"cikkszam", "Cikkszám", "colCikkszam"},
                             {"nev", "Megnevezés", "colNev"},
                             {"me", "Mee.", "colMe"},
                             {"mennyiseg", "Mennyiség", "colMennyiseg", 0, true, true, ",0.####"},
                             {"megjegyzes", "Megjegyzés", "colMegjegyzes"},
                             {"rogzitette", "Rögzítette", "colRogzitette", 0, false},
                             {"x_ins_date", "Rögzítve", "colRogzitve", 0, false}},
                            {.ReadOnly = true, .CellSelect = false, .KeyFieldNames = QStringLiteral("kod")});
    btnMasol->setVisible(false);
    btnBezar->SetModalResult(mrCancel);
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnModosit, &QPushButton::clicked, this, [this] { btnModositClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    tvData->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                    Qt::KeyboardModifiers, bool& vKezelve) {
        btnModositClick();
        vKezelve = true;
    };
    qData->AfterScroll.AddListener([this](TDataSet*) {
        btnModosit->setEnabled(SelectedKey() > 0);
        btnTorol->setEnabled(SelectedKey() > 0);
    });
}

TfrmKaruAlapanyag_Lista::~TfrmKaruAlapanyag_Lista() = default;

// Must be called before the form is shown: it stores the article that loading and new rows refer
// to.
void TfrmKaruAlapanyag_Lista::Init(int aKaruCikk)
{
    fKaruCikk = aKaruCikk;
    Betoltes();
}

int TfrmKaruAlapanyag_Lista::SelectedKey() const
{
    if (!qData->Active() || qData->IsEmpty())
        return 0;
    return qData->FieldByName(QStringLiteral("kod"))->AsInteger();
}

// Goes back to a row by its material and not by its key, because AlapanyagModositas gives the row
// a new key; the material occurs once per article, so it identifies the row.
void TfrmKaruAlapanyag_Lista::Betoltes(int aCikk)
{
    qData->Close();
    qData->ParamByName(QStringLiteral("karucikk"))->SetAsInteger(fKaruCikk);
    qData->Open();
    if (aCikk > 0)
        qData->Locate(QStringLiteral("cikk"), aCikk, {});
    // Set here as well as on scrolling, so the buttons are also right for an empty result.
    btnModosit->setEnabled(SelectedKey() > 0);
    btnTorol->setEnabled(SelectedKey() > 0);
}

void TfrmKaruAlapanyag_Lista::btnUjClick()
{
    int cikk = 0;
    // A missing picker, a cancelled choice and a key of 0 all end in the same message. The test
    // for the picker has to stand first, since calling an empty function object would throw.
    if (!StockItemsHooks.Cikk_Valasztas || !StockItemsHooks.Cikk_Valasztas(cikk, false) || cikk <= 0)
        throw Exception(L("Nem választott cikket!"));
    // Checks the loaded rows so that a duplicate is refused before the quantity is asked for.
    // AlapanyagUj checks again in the database, which also covers rows entered elsewhere since the
    // list was loaded.
    if (qData->Locate(QStringLiteral("cikk"), cikk, {}))
        throw Exception(L("Ez a cikk már szerepel a listán!"));
    double m = 0;
    QString megjegyzes;
    // Cancelling here ends quietly, unlike the missing article above, and fModified stays
    // unchanged.
    if (!frmGetValue::GetFloatValueWithNote(L("Adja meg a mennyiséget"), L("Mennyiség"), m, megjegyzes, true, 0.0))
        return;
    AlapanyagUj(fKaruCikk, cikk, m, megjegyzes);
    fModified = true;
    Betoltes(cikk);
}

void TfrmKaruAlapanyag_Lista::btnModositClick()
{
    const int kod = SelectedKey();
    if (kod == 0)
        return;
    // The material is remembered before the change, as it is the only way back to the row once its
    // key has been replaced.
    const int cikk = qData->FieldByName(QStringLiteral("cikk"))->AsInteger();
    double m = qData->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
    QString megjegyzes = qData->FieldByName(QStringLiteral("megjegyzes"))->AsString();
    if (!frmGetValue::GetFloatValueWithNote(L("Adja meg a mennyiséget"), L("Mennyiség"), m, megjegyzes, true, 0.0))
        return;
    AlapanyagModositas(kod, m, megjegyzes);
    fModified = true;
    Betoltes(cikk);
}

// Removes the material row for good after a question, unlike the article list's button, which only
// changes a status.
void TfrmKaruAlapanyag_Lista::btnTorolClick()
{
    const int kod = SelectedKey();
    if (kod == 0 || !frmTervixMsgDialog::TervixQuestion(L("Biztosan törli ezt a bejegyzést?"), -1, this))
        return;
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("delete from karualapanyag where kod=:kod")));
    q->ParamByName(QStringLiteral("kod"))->SetAsInteger(kod);
    q->ExecSQL();
    fModified = true;
    // The row is gone, so the list is reloaded without a material to return to.
    Betoltes();
}
