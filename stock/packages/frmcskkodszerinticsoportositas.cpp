/*
 * Lists stock movements by package and csk_kod, either line by line or summed, for chosen movement
 * types and a period. Inicializalas must run before the window is shown: it fills the movement
 * list and the default dates. FrissitesClick then builds one SQL text from the filters, binds the
 * values and shows the columns that suit the chosen mode. Two pairs of lists are matched by
 * position alone: FOszlopok with FOszlopTipusok, and the movement list with FKeszletmodok.
 */
#include "stock/packages/frmcskkodszerinticsoportositas.h"

#include "base/kxrangeparser.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include "hooks/stockitemshooks.h"
#include "platform/core/utf8.h"

namespace {

// One grid column: caption, field name and the mode in which it is shown. The field name must
// match a column or alias of the query in that mode.
struct TOszlop {
    const char* Felirat;
    const char* Mezo;
    int Tipus;  // 0 detail only, 1 summary only, 2 both
};

const TOszlop Oszlopok[] = {
    {"Szám", "szam", 0},
    {"Kelt", "Datum", 0},
    {"Bizonylat cég", "biz_company", 0},
    {"Táskaszám", "taskaszam", 2},
    {"Táska cég", "company", 2},
    {"Cikkszám", "cikkszam", 2},
    {"Név", "nev", 2},
    {"Sz.i.", "Szalirany", 2},
    {"X", "x", 2},
    {"Y", "y", 2},
    {"Súly (gramm)", "suly", 2},
    {"Csk. kód", "csk_kod", 2},
    {"Teljes mennyiség", "szumma", 1},
    {"Mennyiség", "mennyiseg", 0},
    {"M. e.", "me", 2},
    {"Mennyiség2", "mennyiseg2", 0},
    {"Teljes mennyiség2", "szumma2", 1},
    {"M.e. 2", "me2", 2},
    {"Egységár", "ertek", 0},
    {"Szállító", "szallito", 0},
    {"Számla", "szamla", 0},
    {"Megjegyzés", "megjegyzes", 0},
};

// The same text serves as the start of the summary's select list and as its group by. Keeping it
// in one place ensures that a column added to the summary is grouped as well, which PostgreSQL
// requires of columns outside the sums.
const char* const OsszegzoMezok =
    " bizfo.taska, taska.taskaszam, partner.company, cikk_csomag.csk_kod, cikk.cikkszam,  cikk.x, cikk.y, cikk.suly,"
    "  cikk.me, cikk.me2, cikk.nev, cikk.szalirany ";

}  // namespace

namespace frmCSKKodSzerintiCsoportositas {

void CSK_Kod_Szerinti_Lekeres()
{
    std::unique_ptr<Tfrm_CSKKodSzerintiCsoportositas, TFormDeleter> f(
        CreateForm<Tfrm_CSKKodSzerintiCsoportositas>(nullptr));
    f->Inicializalas();
    f->ShowModal();
}

}  // namespace frmCSKKodSzerintiCsoportositas

Tfrm_CSKKodSzerintiCsoportositas::Tfrm_CSKKodSzerintiCsoportositas(QObject* AOwner)
    : TTervixBaseForm(AOwner)
    
{
    SetPosition(poScreenCenter);
    // A valid query without rows, so that the grid has a dataset until FrissitesClick supplies the
    // real text.
    q_lista = CreateTervixQuery(this, L("select 1 where false"));
    ds_lista = new TDataSource(this);
    ds_lista->SetDataSet(q_lista);
    setupUi(this);
    b_bezar->SetModalResult(mrCancel);
    // The analysis frame offers the export; the window's own stays hidden.
    b_export->setVisible(false);
    TGridColumns tv_listaOszlopok;
    for (const TOszlop& o : Oszlopok) {
        tv_listaOszlopok.push_back({QString::fromLatin1(o.Mezo), L(o.Felirat)});
        FOszlopTipusok << o.Tipus;
    }
    tv_lista = CreateGridView(g_lista, L("tv_lista"), ds_lista, tv_listaOszlopok,
                              {.GroupByBox = true, .ColumnPrefix = L("col_")});
    // The grid columns are collected in the order of Oszlopok, the order in which FOszlopTipusok
    // was filled, so one index serves both lists.
    for (int i = 0; i < tv_lista->ColumnCount(); ++i)
        FOszlopok << tv_lista->Columns(i);
    kxdevextools::SetGridViewReadOnly(tv_lista);
    connect(b_mind, &QPushButton::clicked, this, [this] { Jeloles(0); });
    connect(b_egyik_sem, &QPushButton::clicked, this, [this] { Jeloles(1); });
    connect(b_pozitivak, &QPushButton::clicked, this, [this] { Jeloles(2); });
    connect(b_negativak, &QPushButton::clicked, this, [this] { Jeloles(3); });
    connect(b_frissites, &QPushButton::clicked, this, [this] { FrissitesClick(); });
}

Tfrm_CSKKodSzerintiCsoportositas::~Tfrm_CSKKodSzerintiCsoportositas() = default;

void Tfrm_CSKKodSzerintiCsoportositas::Inicializalas()
{
    ElemzoGrid1->InitFrame(g_lista, this, true);
    // Both lists are emptied and refilled together, one entry each per movement. Jeloles looks up
    // the direction by the index of the list item, so skipping a row in just one of them would
    // shift the marks.
    cl_mozgasok->Clear();
    FKeszletmodok.clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select * from mozgas where keszletmod <> 0")));
    q->Open();
    for (; !q->Eof(); q->Next()) {
        const int mod = q->FieldByName(L("keszletmod"))->AsInteger();
        cl_mozgasok->AddItem(L("[") + (mod > 0 ? L("+") : L("-")) + L("] ") + q->FieldByName(L("nev"))->AsString(),
                             q->FieldByName(L("kod"))->AsInteger());
        FKeszletmodok << mod;
    }
    // The default period runs from the first day of the month six months back to the last day of
    // this month. On 15 May that is 1 November to 31 May.
    const QDate ma = DateTimeToQDateTime(Date()).date();
    const QDate honap(ma.year(), ma.month(), 1);
    de_kezdet->SetDate(honap.addMonths(-6));
    de_vege->SetDate(honap.addMonths(1).addDays(-1));
    c_osszegzes->setChecked(false);
    for (TcxGridDBColumn* c : FOszlopok)
        c->SetVisible(false);
}

// Sets every mark anew instead of adding to the old ones: 0 marks all movements, 1 none, 2 those
// that increase stock and 3 those that decrease it.
void Tfrm_CSKKodSzerintiCsoportositas::Jeloles(int aMod)
{
    for (int i = 0; i < cl_mozgasok->Count(); ++i) {
        const int mod = FKeszletmodok.value(i);
        cl_mozgasok->SetChecked(i, aMod == 0 || (aMod == 2 && mod > 0) || (aMod == 3 && mod < 0));
    }
}

// The order of building matters: the where conditions come first, the article range is appended to
// them, group by closes the text, and only then are the parameters set.
void Tfrm_CSKKodSzerintiCsoportositas::FrissitesClick()
{
    for (TcxGridDBColumn* c : FOszlopok)
        c->SetVisible(false);
    q_lista->Close();
    const QList<qint64> mozgasok = cl_mozgasok->CheckedObjects();
    // With no movement marked, the condition would become an empty in ( ), which is not valid SQL.
    // The list stays closed and its columns hidden.
    if (mozgasok.isEmpty())
        return;
    const bool osszegzes = c_osszegzes->isChecked();
    // A row per line package: its own quantity, so that the rows of a line
    // split over packages add up to the line as the summary does.
    QString sql = L("select ");
    // Multiplying by keszletmod gives issues a negative sign, so receipts and issues offset each
    // other in the sums. Two packages of 30 and 20 issued with -1 give -50; with a valto of 0.5
    // the second quantity is -25.
    if (osszegzes)
        sql += L(OsszegzoMezok)
               + L(", sum(bizal_csomag.mennyiseg * mozgas.keszletmod) as szumma,"
                   " sum(bizal_csomag.mennyiseg * cikk.valto * mozgas.keszletmod) as szumma2 ");
    else
        sql += L(" bizfo.taska, taska.taskaszam, partner.company, bizfo.szam, bizfo.datum,  bizfo.szallito,"
                 " bizfo.szamla, bizfo.megjegyzes,  partner2.company as biz_company,  cikk.cikkszam, cikk.nev,"
                 " cikk.szalirany,  cikk.x, cikk.y, cikk.suly,  cikk_csomag.csk_kod,  (bizal_csomag.mennyiseg *"
                 " mozgas.keszletmod) as mennyiseg, bizal.ertek, cikk.me,  (bizal_csomag.mennyiseg * cikk.valto *"
                 " mozgas.keszletmod) as mennyiseg2,  cikk.me2 ");
    // The movement codes are the list's own whole numbers.
    QStringList kodok;
    for (qint64 k : mozgasok)
        kodok << QString::number(k);
    sql += L(" from bizal_csomag  left join bizal on bizal.id = bizal_csomag.bizal_id  left join bizfo on bizfo.kod ="
             " bizal.kod  left join mozgas on mozgas.kod = bizfo.mozgas  left join cikk_csomag on cikk_csomag.kod ="
             " bizal_csomag.csomag_kod  left join cikk on (cikk.kod = bizal.cikk)  left join taska on (taska.szam ="
             " bizfo.taska)  left join partner as partner2 on (bizfo.partner = partner2.code)  left join partner on"
             " (taska.partner = partner.code)  where  mozgas.kod in ( ")
           + kodok.join(L(",")) + L(" ) ") + L(" and (bizfo.datum between :d1 and :d2)");
    QStringList csk;
    // Each code gets a numbered parameter: "a1,b2" gives :csk0 and :csk1, bound further down as A1
    // and B2 to match the upper() on the column. The typed text itself never enters the SQL.
    if (c_csk->isChecked()) {
        csk = e_csk->Text().trimmed().split(QLatin1Char(','));
        QStringList nevek;
        for (int i = 0; i < csk.size(); ++i)
            nevek << L(":csk") + QString::number(i);
        sql += L(" and (upper(cikk_csomag.csk_kod) in (") + nevek.join(L(",")) + L("))");
    }
    q_lista->SetSQLText(sql);
    const QString tartomany = e_cikk->Text().trimmed();
    // The range text is parsed by the hook of the stock items when it is assigned, otherwise by
    // the general parser. A parsing error ends the refresh before the query is opened.
    if (!tartomany.isEmpty()) {
        TKXRange r;
        QString hiba;
        if (StockItemsHooks.CikkTartomany_Feldolgozas)
            StockItemsHooks.CikkTartomany_Feldolgozas(tartomany, r, hiba);
        else
            kxrangeparser::ParseRange(tartomany, r, false, false, hiba);
        if (!hiba.isEmpty()) {
            frmTervixMsgDialog::TervixErrorMessage(hiba);
            return;
        }
        TervixQuery::AddRangeCondition(q_lista, r, L("cikk.cikkszam"));
    }
    if (osszegzes)
        q_lista->SQL()->Add(L("group by ") + L(OsszegzoMezok));
    for (int i = 0; i < csk.size(); ++i)
        q_lista->ParamByName(L("csk") + QString::number(i))->SetAsString(csk[i].toUpper());
    q_lista->ParamByName(L("d1"))->SetAsDateTime(QDateTimeToDateTime(QDateTime(de_kezdet->Date(), QTime(0, 0))));
    // Voucher dates carry the time of day: the period ends with its last day.
    q_lista->ParamByName(L("d2"))->SetAsDateTime(
        QDateTimeToDateTime(QDateTime(de_vege->Date(), QTime(23, 59, 59, 999))));
    {
        TWaitCursor varakozas;
        q_lista->Open();
    }
    // Type 2 columns appear in both modes, the others only in their own. The columns hidden at the
    // start come back only after a successful Open.
    for (int i = 0; i < FOszlopok.size(); ++i)
        FOszlopok[i]->SetVisible(FOszlopTipusok[i] == 2 || FOszlopTipusok[i] == (osszegzes ? 1 : 0));
}
