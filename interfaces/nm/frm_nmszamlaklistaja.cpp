/*
 * Searches invoices and their transfer heads by a set of conditions and lists them in a grid, with
 * the state cell coloured by how far the hand-over has got. Feltetelek reads the condition page
 * into a TFeltetelek, KeresesSQL builds the statement from it with markers where the code names
 * belong, and Kereses fills the markers, binds the values and opens the query. Text and binding
 * must come from the same TFeltetelek, because a condition left out of the text has no parameter.
 * The buttons of the result page work on the query's current row.
 */
#include "interfaces/nm/frm_nmszamlaklistaja.h"
#include "interfaces/nm/frm_szamlamegtekintes.h"

#include "interfaces/nm/dmzupfeladas.h"

#include "base/kxdstools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QApplication>
#include <QListWidget>
#include <QPalette>

#include <memory>

namespace {

// Writes the codes as a PostgreSQL array literal, which the query casts to integer[]: 3 and 1 give
// {3,1}. An empty list gives {-1}, a code that neither check list offers, so unticking everything
// does not lift the condition.
QString Lista(const QList<int>& L)
{
    QStringList s;
    for (int i : L)
        s << QString::number(i);
    return QLatin1Char('{') + (s.isEmpty() ? QStringLiteral("-1") : s.join(QLatin1Char(','))) + QLatin1Char('}');
}

// The number condition: "*" is "%", then like, else equality.
QString SzamFeltetel(const QString& Oszlop, const QString& Szam)
{
    // Both selections use the same parameter name on their own column, so one bound text serves
    // both. The caller has already changed the asterisks: A12* arrives as A12% and gives like,
    // while A12 gives equality.
    return Szam.contains(QLatin1Char('%')) ? QStringLiteral(" and (%1 like :szamlaszam)").arg(Oszlop)
                                           : QStringLiteral(" and (%1 = :szamlaszam)").arg(Oszlop);
}

// Fills a check list with every entry ticked. The code is kept under Qt::UserRole, where Bejelolt
// reads it back, so captions can change without touching the search. Passing the list to the
// item's constructor adds the item to it and hands over ownership.
void Lista(QListWidget* L, const std::vector<std::pair<const char*, int>>& Elemek)
{
    for (const auto& [nev, kod] : Elemek) {
        auto* i = new QListWidgetItem(QString::fromUtf8(nev), L);
        i->setData(Qt::UserRole, kod);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Checked);
    }
}

// Gives the ticked codes in list order. With nothing ticked the result is empty, which the array
// overload of Lista turns into {-1}.
QList<int> Bejelolt(const QListWidget* L)
{
    QList<int> r;
    for (int i = 0; i < L->count(); ++i)
        if (L->item(i)->checkState() == Qt::Checked)
            r << L->item(i)->data(Qt::UserRole).toInt();
    return r;
}

// The field names have to match the aliases in the final select of KeresesSQL. Two invoice numbers
// are told apart there: szamlaszam comes from the program's own invoice, szamlaszam1 from the
// transfer head. c_all_szin has no caption; it is listed because the style handler finds the
// colour through its column.
const TGridColumns Oszlopok = {
    {"kod", "Tq. szla. ID"}, {"kelt", "Tq. szla. kelt"}, {"szamlaszam", "Tq. szla. szám"}, {"c_all_nev", "Állapot"},
    {"sz_partner_nev", "Partner név"}, {"sz_userkesz_nev", "Készítette"}, {"_kod", "T. kód"}, {"_beszurva", "T. beszúrva"},
    {"_feladas_allapot", "T. állapot"}, {"_feladva", "T. feladva"}, {"_feladasi_hiba", "T. hibák"},
    {"nm_partner_nev", "NM. partner név"}, {"nm_userkesz_nev", "NM. user név"}, {"szamla_tipus", "Sz. típuskód"},
    {"szamla_tipus_nev", "Típus név"}, {"nyelv", "Nyelv"}, {"deviza", "Dev."}, {"fizetesimod", "Fiz. mód"},
    {"fizetesi_mod_nev", "Fiz. mód név"}, {"szamla_datum", "Sz. dátum"}, {"fizetes_datum", "Fiz. dátum"},
    {"teljesites_datum", "Telj. dátum"}, {"taskaszam", "Táskaszám"}, {"arfolyam", "Árfolyam"}, {"nettodev", "Nettó Dev."},
    {"bruttodev", "Bruttó Dev."}, {"nettohuf", "Nettó HUF"}, {"bruttohuf", "Bruttó HUF"},
    {"szamla_megjegyzes", "Sz. megjegyzés"}, {"felelos_nev", "Felelős"}, {"isnot_pu_teljesites", "Nem pü. telj."},
    {"szamla_irany", "Számla irány"}, {"vallalkozas", "Vállalkozás"}, {"feldolgozo_user", "Feldolgozó u."},
    {"feldolgozo_datum", "Feldolgozva"}, {"isfeldolgozva_netmaster", "NM. feldolgozta?"},
    {"modositas_datum", "NM. módosítva"}, {"netmaster_szamla_id", "NM. számla ID"}, {"szamla_statusz_id", "Sz. státusz ID"},
    {"szamla_statusz_nev", "Számla státusz név"}, {"szamla_tipus_id", "Sz. típus ID"},
    {"szamla_tipus_nev2", "Számla típus név"}, {"szamlaszam1", "NM. számlaszám"}, {"bizonylatszam", "Bizonylatszám"},
    {"sztorno_szamla_id", "Sztornó számla ID"}, {"kiegyenlites", "Kiegy. ID"}, {"kiegyenlites_nev", "Kiegy. mértéke"},
    {"kiegyenlitettdev", "Kiegy. Dev"}, {"kiegyenlitetthuf", "Kiegy. HUF"}, {"utolso_kiegyenlites", "Utolsó kiegyenlítés"},
    {"c_all_szin", "", {}, 0, false},
};

}  // namespace

namespace NMSzamlakListaja {

// Each entry is a field name, an equals sign and a display format. The names are those of the
// query's fields, and some of them, such as _modositva, have no grid column.
QStringList Formatumok()
{
    QStringList r;
    for (const char* m : {"nettodev", "bruttodev", "nettohuf", "bruttohuf"})
        r << QLatin1String(m) + QStringLiteral("=,0.00");
    for (const char* m : {"_beszurva", "_feladva", "_modositva", "insert_datum", "feldolgozo_datum"})
        r << QLatin1String(m) + QStringLiteral("=yyyy.mm.dd. hh:nn");
    return r;
}

// Builds text only: the searched values never enter it, but are referred to as parameters that
// Kereses binds. t1 selects transfer heads by their own columns and t2 the program's invoices by
// those of szamfo, so an invoice becomes a candidate when either side meets the conditions. Blank
// text, codes of 0 or below and invalid dates add no condition. The result still contains
// %FIZMOD%, %STATUSZ%, %TIPUS% and %KIEGY%, and cannot run until these are replaced.
QString KeresesSQL(const TFeltetelek& F)
{
    // Must stay the same conversion as the one Kereses binds: here it decides between like and
    // equality, there it supplies the value.
    const QString szam = F.Szamlaszam.trimmed().replace(QLatin1Char('*'), QLatin1Char('%'));
    QString t1 = QStringLiteral("select h.szamla_fej_id, h.szamla_tipus from nm_szamla_fej h where true");
    QString t2 = QStringLiteral("select s.kod as szamla_fej_id from szamfo s where true");
    if (!szam.isEmpty()) {
        t1 += SzamFeltetel(QStringLiteral("h.szamlaszam"), szam);
        t2 += SzamFeltetel(QStringLiteral("s.szamlaszam"), szam);
    }
    if (F.Partner > 0) {
        t1 += QStringLiteral(" and h.partner_id = :partner");
        t2 += QStringLiteral(" and s.partner = :partner");
    }
    if (F.Tol.isValid()) {
        t1 += QStringLiteral(" and h.szamla_datum >= :tol");
        t2 += QStringLiteral(" and s.kelt >= :tol");
    }
    if (F.Ig.isValid()) {
        t1 += QStringLiteral(" and h.szamla_datum <= :ig");
        t2 += QStringLiteral(" and s.kelt <= :ig");
    }
    if (F.User > 0) {
        t1 += QStringLiteral(" and h._beszuro_user_kod = :userkod");
        t2 += QStringLiteral(" and s.userkod = :userkod");
    }
    // The transfer tables are matched on kind and id together, because one szamla_fej_id can stand
    // under several kinds; szamal needs only the invoice code. The job bag number is compared
    // exactly, without wildcards.
    if (!F.Taskaszam.trimmed().isEmpty()) {
        // The transfer heads naming the job bag on their head, items or job-bag items.
        t1 += QStringLiteral(
            " and (h.szamla_tipus, h.szamla_fej_id) in (select szamla_tipus, szamla_fej_id from nm_szamla_fej where taskaszam = :taska"
            " union select szamla_tipus, szamla_fej_id from nm_szamla_tetel where altaskaszam = :taska"
            " union select szamla_tipus, szamla_fej_id from nm_szamla_tetel_altaska where taskaszam = :taska or altaskaszam = :taska)");
        t2 += QStringLiteral(" and s.kod in (select kod from szamal where taska = :taska)");
    }
    // This filter goes on the joined rows instead of into t1 and t2, because it tests the head
    // finally joined, whichever selection brought the invoice in. 4 is a narrower 3: received
    // heads that also have a netmaster_szamla_id. 0 adds nothing.
    QString feladas;
    switch (F.Feladas) {
    case 1: feladas = QStringLiteral(" and h._kod is null"); break;
    case 2: feladas = QStringLiteral(" and h._feladas_allapot <> 'fogadva'"); break;
    case 3: feladas = QStringLiteral(" and h._feladas_allapot = 'fogadva'"); break;
    case 4: feladas = QStringLiteral(" and h._feladas_allapot = 'fogadva' and h.netmaster_szamla_id is not null"); break;
    default: break;
    }
    // The union in t3 drops duplicates, so a pair of invoice and kind found by both selections
    // counts once; invoice 10 with heads of kind 3 and 1 can still give two lines, since the pairs
    // differ. szamfo is not joined for kinds 2 and 4, so such a head shows no own invoice and,
    // before it is posted or received, gets state 12. The state tests overlap and must run from
    // narrow to wide: a received head with both ids gives 50, with netmaster_szamla_id alone 40,
    // otherwise 30.
    const QString van = QStringLiteral("coalesce(h.%1, 0) <> 0");
    // An own invoice takes the kind of its own transfer head, also when the
    // conditions on the outside side's columns left that head out of t1.
    return QStringLiteral(
               "with t1 as (%1), t2 as (select t2.szamla_fej_id, (select k.szamla_tipus from nm_szamla_fej k where k.szamla_fej_id ="
               " t2.szamla_fej_id and k.szamla_tipus in (1, 3) order by k._kod desc limit 1) as szamla_tipus from (%2) t2),"
               " t3 as (select szamla_fej_id, szamla_tipus from t1 union select szamla_fej_id, szamla_tipus from t2),"
               " t4 as (select s.kod, s.kelt, s.szamlaszam, ps.company as sz_partner_nev, us.nev as sz_userkesz_nev,"
               " h._kod, h._beszurva, h._beszuro_user_kod, h._feladva, h._feladas_allapot, h._feladasi_hiba, h._modositva,"
               " h._modosito_user_kod, h.partner_id, h.szamla_fej_id, h.szamla_tipus, h.szamla_tipus_id, h.szamla_statusz_id,"
               " h.sztornozott_szamla_fej_id, h.deviza, h.fizetesimod, h.szamla_datum, h.fizetes_datum, h.teljesites_datum,"
               " h.arfolyam, h.szamla_megjegyzes, h.vallalkozas, h.nyelv, h.felelos_nev, h.isnot_pu_teljesites, h.szamla_irany,"
               " h.kiegyenlites, h.taskaszam, h.nettodev, h.bruttodev, h.nettohuf, h.bruttohuf, h.netmaster_szamla_id,"
               " h.szamlaszam as szamlaszam1, h.bizonylatszam, h.sztorno_szamla_id, h.kiegyenlitettdev, h.kiegyenlitetthuf,"
               " h.utolso_kiegyenlites, h.insert_user, h.insert_datum, h.feldolgozo_user, h.feldolgozo_datum,"
               " h.modosito_user, h.modositas_datum, h.isfeldolgozva_netmaster, h.isfeldolgozva_tvpx,"
               " ph.company as nm_partner_nev, uh.nev as nm_userkesz_nev,"
               " %3 as fizetesi_mod_nev, %4 as szamla_statusz_nev, %5 as szamla_tipus_nev, %5 as szamla_tipus_nev2,"
               " %6 as kiegyenlites_nev,"
               " case when h._feladas_allapot = 'fogadva' and %7 and %8 then 50"
               " when h._feladas_allapot = 'fogadva' and %7 then 40 when h._feladas_allapot = 'fogadva' then 30"
               " when h._feladas_allapot = 'feladva' then 20 when h._kod is not null and s.kod is not null then 11"
               " when h._kod is not null then 12 else 0 end as c_all"
               " from t3 left join nm_szamla_fej h on h.szamla_fej_id = t3.szamla_fej_id and h.szamla_tipus = t3.szamla_tipus"
               " left join szamfo s on s.kod = t3.szamla_fej_id and (t3.szamla_tipus is null or t3.szamla_tipus in (1, 3))"
               " left join partner ps on ps.code = s.partner left join felhasznalo us on us.kod = s.userkod"
               " left join partner ph on ph.code = h.partner_id left join felhasznalo uh on uh.kod = h._beszuro_user_kod"
               " where h.szamla_tipus = any(:tipusok::integer[]) and coalesce(h.kiegyenlites, 0) = any(:kiegyenlitesek::integer[])%9)"
               " select t4.*, (case c_all when 0 then 'generálva' when 12 then 'NM-ből importálva'"
               " when 11 then 'Tervixból exportálva' when 20 then 'feladva' when 30 then 'fogadva' when 40 then 'számlázva'"
               " else 'stornózva' end)::varchar(50) as c_all_nev,"
               " case c_all when 0 then 0 when 11 then 16777215 when 12 then 16777215 when 20 then 16777158"
               " when 30 then 12713921 when 40 then 9803263 else 16744703 end as c_all_szin"
               " from t4 order by szamla_datum, szamlaszam1")
        .arg(t1, t2)  // sql-from-code: the two selections, their values bound
        .arg(QStringLiteral("%FIZMOD%"), QStringLiteral("%STATUSZ%"), QStringLiteral("%TIPUS%"), QStringLiteral("%KIEGY%"))
        .arg(van.arg(QStringLiteral("netmaster_szamla_id")),  // sql-from-code: fixed columns and the state filter
             van.arg(QStringLiteral("sztorno_szamla_id")), feladas);  // sql-from-code: fixed columns and the state filter
}

// Runs the search on Q, replacing its previous text and result. The helpers that name the codes
// both return SQL and collect values in p, so p has to live until Bind.
void Kereses(TTervixQuery* Q, const TFeltetelek& F)
{
    dmZUPFeladas::TNMParameterek p;
    // The chained arg calls inside KeresesSQL fill %1 to %9 and pass over the markers, which have
    // no digit after the percent sign. That is why the markers are still there to be replaced
    // here.
    QString sql = KeresesSQL(F);
    sql.replace(QStringLiteral("%FIZMOD%"), dmZUPFeladas::NMFizetesiModCase(p, QStringLiteral("h.fizetesimod")));
    sql.replace(QStringLiteral("%STATUSZ%"),
                dmZUPFeladas::NMSzamlaStatuszCase(p, QStringLiteral("h.szamla_statusz_id"), QStringLiteral("h.szamla_irany")));
    // This marker occurs twice in the text. Both places receive the same expression with the same
    // parameter references, so its names are collected and bound just once.
    sql.replace(QStringLiteral("%TIPUS%"), dmZUPFeladas::NMSzamlaTipusCase(p, QStringLiteral("h.szamla_tipus_id")));
    sql.replace(QStringLiteral("%KIEGY%"), dmZUPFeladas::NMKiegyenlitesCase(p, QStringLiteral("h.kiegyenlites")));
    Q->Close();
    Q->SetSQLText(sql);
    // Binding comes after SetSQLText because the parameters belong to the new text. The collected
    // ones are named nm_1, nm_2 and so on, which keeps them apart from the names set below.
    p.Bind(Q);
    // Sets a parameter only where the text has it. A condition that was left out has none,
    // FindParam returns null and the value is dropped, so all values can be offered without
    // repeating the tests of KeresesSQL.
    auto tedd = [&](const char* Nev, const QVariant& V) {
        if (TParam* x = Q->Params().FindParam(QString::fromLatin1(Nev)))
            x->SetValue(V);
    };
    tedd("szamlaszam", F.Szamlaszam.trimmed().replace(QLatin1Char('*'), QLatin1Char('%')));
    tedd("partner", F.Partner);
    tedd("tol", F.Tol);
    tedd("ig", F.Ig);
    tedd("userkod", F.User);
    tedd("taska", F.Taskaszam.trimmed());
    tedd("tipusok", Lista(F.Tipusok));
    tedd("kiegyenlitesek", Lista(F.Kiegyenlitesek));
    Q->Open();
}

// A given number is searched for before the form appears, so it opens with the results. A partner
// code only prepares the conditions, with a start date 60 days back, and runs no search; it is set
// after the number's search and does not affect it.
void NMSzamlakListajaMegnyitas(const QString& Szamlaszam, int PartnerKod)
{
    std::unique_ptr<Tfrm_NMSzamlakListaja> f(CreateForm<Tfrm_NMSzamlakListaja>(nullptr));
    if (!Szamlaszam.isEmpty()) {
        f->cb_szamlaszam->setChecked(true);
        f->e_szamlaszam->SetText(Szamlaszam);
        f->b_eloreClick();
    }
    if (PartnerKod > 0) {
        f->cb_ceg->setChecked(true);
        f->lc_partner->SetEditValue(PartnerKod);
        f->cb_tol->setChecked(true);
        f->de_tol->SetDate(QDate::currentDate().addDays(-60));
    }
    f->ShowModal();
}

}  // namespace NMSzamlakListaja

// The steps depend on each other: setupUi makes the controls, these are then tied to their
// sources, and the first partner and user can be preselected only once the lookup queries are
// open. q_adat has no text yet and stays closed until the first search.
Tfrm_NMSzamlakListaja::Tfrm_NMSzamlakListaja(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    q_adat = CreateTervixQuery(this, QString());
    kxdstools::SetFieldFormatsOnOpen(q_adat, NMSzamlakListaja::Formatumok());
    q_partnerek = CreateTervixQuery(this, QStringLiteral("select code, company from partner order by company"));
    q_userek = CreateTervixQuery(this, QStringLiteral("select kod, nev from felhasznalo order by nev"));
    ds_adat = new TDataSource(this);
    ds_adat->setObjectName(QStringLiteral("ds_adat"));
    ds_adat->SetDataSet(q_adat);
    ds_partnerek = new TDataSource(this);
    ds_partnerek->SetDataSet(q_partnerek);
    ds_userek = new TDataSource(this);
    ds_userek->SetDataSet(q_userek);
    setupUi(this);
    m_hiba->SetReadOnly(true);
    lc_partner->SetListSource(ds_partnerek);
    lc_partner->SetKeyFieldNames(QStringLiteral("code"));
    lc_partner->SetListFieldNames(QStringLiteral("company"));
    lc_user->SetListSource(ds_userek);
    lc_user->SetKeyFieldNames(QStringLiteral("kod"));
    lc_user->SetListFieldNames(QStringLiteral("nev"));
    q_partnerek->Open();
    q_userek->Open();
    if (!q_partnerek->Eof())
        lc_partner->SetEditValue(q_partnerek->FieldByName(QStringLiteral("code"))->AsVariant());
    if (!q_userek->Eof())
        lc_user->SetEditValue(q_userek->FieldByName(QStringLiteral("kod"))->AsVariant());
    de_tol->SetDate(QDate::currentDate().addMonths(-1));
    de_ig->SetDate(QDate::currentDate());
    // These codes are compared with the head's szamla_tipus and kiegyenlites columns. The query
    // reads a null kiegyenlites as 0, so such heads belong to the first settlement entry.
    Lista(cl_tipus, {{"Proforma", 3}, {"Kimenő", 1}, {"Bejövő", 2}, {"Storno", 4}});
    Lista(cl_kiegyenlites, {{"Kiegyenlítetlen", 0}, {"Részben kiegyenlített", 1}, {"Teljesen kiegyenlített", 2}});
    PageControl1->setCurrentWidget(tsFeltetelek);

    cxGrid1DBTableView1 = CreateGridView(cxGrid1, QStringLiteral("cxGrid1DBTableView1"), ds_adat, Oszlopok, {.ReadOnly = true});
    // One style serves all cells and is recoloured at each call. The form owns it, so the pointer
    // captured by the handler stays valid as long as the form does.
    auto* stilus = new TcxStyle(this);
    cxGrid1DBTableView1->OnGetContentStyle = [this, stilus](TcxGridDBTableView*, const TcxCustomGridRecord& R,
                                                           TcxGridDBColumn* Oszlop, TcxStyle*& S) {
        // Only the state column is coloured; for the others S is left as it came.
        if (!Oszlop || Oszlop->DataBinding.FieldName.compare(QLatin1String("c_all_nev"), Qt::CaseInsensitive) != 0)
            return;
        TcxGridDBColumn* szin = cxGrid1DBTableView1->GetColumnByFieldName(QStringLiteral("c_all_szin"));
        // The number is read as red, green and blue bytes: 12713921 is 0xC1FFC1, a light green. 0,
        // which also results from a missing column or a null, takes the palette's button colour
        // instead of black.
        const int rgb = szin ? R.Values(szin->Index()).toInt() : 0;
        stilus->Color = rgb == 0 ? QApplication::palette().color(QPalette::Button) : QColor(QRgb(rgb));
        S = stilus;
    };
    connect(b_elore, &QPushButton::clicked, this, [this] { b_eloreClick(); });
    connect(b_vissza, &QPushButton::clicked, this, [this] { PageControl1->setCurrentWidget(tsFeltetelek); });
    connect(b_tervix_szamla, &QPushButton::clicked, this, [this] {
        // An empty result has no current row to read a number from, so the button does nothing
        // then.
        if (!q_adat->IsEmpty())
            SzamlaMegtekintes::SzamlaMegtekintes(q_adat->FieldByName(QStringLiteral("szamlaszam"))->AsString());
    });
    connect(b_nm_szamla, &QPushButton::clicked, this, [this] {
        if (!q_adat->IsEmpty())
            NMSzamlakListaja::NMSzamlaMegtekintesProc(q_adat->FieldByName(QStringLiteral("_kod"))->AsInteger());
    });
    connect(b_nm_storno, &QPushButton::clicked, this, [this] { b_nm_stornoClick(); });
    connect(b_bezaras1, &QPushButton::clicked, this, [this] { Close(); });
    connect(b_bezaras2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrm_NMSzamlakListaja::~Tfrm_NMSzamlakListaja() = default;

// Reads a control only when its box is ticked; otherwise the field keeps the initial value from
// TFeltetelek. The two check lists have no such box and always apply.
NMSzamlakListaja::TFeltetelek Tfrm_NMSzamlakListaja::Feltetelek() const
{
    NMSzamlakListaja::TFeltetelek f;
    if (cb_szamlaszam->isChecked())
        f.Szamlaszam = e_szamlaszam->Text();
    if (cb_taskaszam->isChecked())
        f.Taskaszam = e_taskaszam->Text();
    if (cb_ceg->isChecked())
        f.Partner = lc_partner->EditValue().toInt();
    if (cb_tol->isChecked())
        f.Tol = de_tol->Date();
    if (cb_ig->isChecked())
        f.Ig = de_ig->Date();
    if (cb_user->isChecked())
        f.User = lc_user->EditValue().toInt();
    f.Tipusok = Bejelolt(cl_tipus);
    f.Kiegyenlitesek = Bejelolt(cl_kiegyenlites);
    // The position in this array is the code that KeresesSQL switches on, so the order must follow
    // its cases: rb_fogadott is at index 3 and selects the received heads.
    const QRadioButton* r[] = {rb_barmilyen, rb_nincs, rb_feladott, rb_fogadott, rb_szamlazva};
    for (int i = 0; i < 5; ++i)
        if (r[i]->isChecked())
            f.Feladas = i;
    return f;
}

void Tfrm_NMSzamlakListaja::b_eloreClick()
{
    // The page changes only after the query has opened; if it raises, the conditions stay in view.
    NMSzamlakListaja::Kereses(q_adat, Feltetelek());
    PageControl1->setCurrentWidget(tsEredmenyek);
}

void Tfrm_NMSzamlakListaja::b_nm_stornoClick()
{
    if (q_adat->IsEmpty())
        return;
    TField* f = q_adat->FieldByName(QStringLiteral("sztorno_szamla_id"));
    // Null and 0 both mean not cancelled, as in the query's own test for state 50. The id is read
    // as a 64-bit value.
    const qint64 id = f->IsNull() ? 0 : f->AsLargeInt();
    if (id == 0) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nincs stornózva!"));
        return;
    }
    QVariant kod;
    TervixQuery::GetSQLValue(QStringLiteral("select _kod from nm_szamla_fej where sztorno_szamla_id = :id order by _kod limit 1"),
                             {QStringLiteral("id")}, {id}, QString(), kod);
    if (kod.isNull()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nem találom a stornó számlát (kód: %1) a rendszerben!").arg(id));
        return;
    }
    NMSzamlakListaja::NMSzamlaMegtekintesProc(kod.toInt());
}
