/*
 * Lists articles in stock that moved little or not at all in the last given number of days. Each
 * start builds the answer in temporary tables: open charges per article, then the filtered
 * articles with their summed movements, and for one installation a price table as well. Lista
 * reads the result into the grid and calculates the second quantity and the value per row. The
 * tables live as long as the list shows them and are dropped before the next start and when the
 * form is destroyed. The chosen article group is kept outside the form, so it outlives the window.
 */
#include "purchasing/orders/immobil.h"

#include "costing/editor/csopval.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "framework/tervixutils.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "stock/engine/tervixkeszletrutinok.h"
#include "stock/items/register/hist.h"
#include "stock/items/valuation/halmozo.h"
#include "stock/items/variant/virelcikkarmegallapito.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>

#include <cmath>

namespace Immobil {

// One value for the whole program run, handed out by reference so that callers can change it. An
// empty code means that no group is chosen.
QString& CsoportKod()
{
    static QString kod;
    return kod;
}

}  // namespace Immobil

namespace {

using TervixRovid::CRLF;

// Decides in btnStartClick both whether the price table is built and joined and whether its fields
// and columns are created; the two must agree, or the joined columns and the fields would differ.
bool Virel() { return TervixCommonTools::IsNyomda(TervixCommonTools::Nyomda251Kod()); }

}  // namespace

TImmobilForm::TImmobilForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    Lista = CreateTervixQuery(this, QString());
    Lista->setObjectName(QStringLiteral("Lista"));
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(Lista);
    setupUi(this);
    // The server's day, taken once at opening. The day count and the default purchase dates are
    // reckoned from it, even when the window stays open past midnight.
    FMa = DateTimeToQDate(TervixQuery::GetServerTime());

    // The column prefix and the field name make up the item name, which is how col_ertek is found
    // further down.
    tvLista = CreateGridView(Grid, QStringLiteral("tvLista"), dsLista,
                             {{"cikkszam", "Cikkszám"}, {"suly", "Súly"}, {"nev", "Megnevezés"}, {"x", "X"},
                              {"y", "Y"}, {"szalirany", "Sz.i."}, {.FieldName = "raktar", .Caption = "Készlet", .DisplayFormat = ",0.####"}, {"me", "M.e."},
                              {.FieldName = "kg", .Caption = "Készlet 2", .DisplayFormat = ",0.####"}, {"me2", "2. m.e."}, {.FieldName = "ertek", .Caption = "Érték", .DisplayFormat = ",0.00"},
                              {.FieldName = "mozgas", .Caption = "Mozgás", .DisplayFormat = ",0.####"},
                              {.FieldName = "terhel_db", .Caption = "Terhelt mennyiség", .DisplayFormat = ",0.####"}, {"regicikkszam", "Cikkszám2", {}, 0, false}},
                             {.GroupByBox = true, .ReadOnly = true, .KeyFieldNames = QStringLiteral("kod"),
                              .ColumnPrefix = QStringLiteral("col_")});
    ElemzoGrid1 = new TElemzoGrid(this);
    ElemzoGrid1->setObjectName(QStringLiteral("ElemzoGrid1"));
    elemzoHely->addWidget(ElemzoGrid1);
    ElemzoGrid1->InitFrame(Grid, this, false);
    lblStatusz->clear();

    eNapja->SetText(QStringLiteral("30"));
    eSzazalek->SetText(QStringLiteral("0"));
    cbTerheles->SetDropDownListStyle(lsFixedList);
    cbTerheles->SetItems({QStringLiteral("Nincs"), QStringLiteral("Csak a terheltek"), QStringLiteral("Csak a terheletlenek")});
    cbTerheles->SetItemIndex(0);
    deTol->SetDate(FMa.addMonths(-1));
    deIg->SetDate(FMa);

    // Only movement kinds that change the stock are offered, with the direction as a sign in front
    // of the name. The item carries the kind's kod, which btnStartClick reads back through
    // Qt::UserRole.
    std::unique_ptr<TTervixQuery> m(
        CreateTervixQuery(nullptr, QStringLiteral("select * from mozgas where keszletmod <> 0 order by nev")));
    m->Open();
    for (; !m->Eof(); m->Next())
        kxdevextools::AddCheckListItem(clbMozgasnemek,
                                       QStringLiteral("[")
                                           + (m->FieldByName(QStringLiteral("keszletmod"))->AsInteger() < 0
                                                  ? QStringLiteral("-")
                                                  : QStringLiteral("+"))
                                           + QStringLiteral("] ") + m->FieldByName(QStringLiteral("nev"))->AsString(),
                                       m->FieldByName(QStringLiteral("kod"))->AsInteger());
    // Mode 1 ticks every kind, so the first search counts all of them; 0 clears the ticks and 2
    // inverts them, as in the menu below.
    kxdevextools::SetCheckListBoxChecks(clbMozgasnemek, 1);
    auto* menu = new QMenu(this);
    for (const auto& [szoveg, mod] : {std::pair{QStringLiteral("Mind"), 1}, std::pair{QStringLiteral("Egyik sem"), 0},
                                      std::pair{QStringLiteral("Felcserél"), 2}})
        menu->addAction(szoveg, this, [this, mod] { kxdevextools::SetCheckListBoxChecks(clbMozgasnemek, mod); });
    // Qt emits this signal only while the widget's context menu policy is Qt::CustomContextMenu.
    // The point is in the list's own coordinates, hence the mapping to the screen.
    connect(clbMozgasnemek, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(clbMozgasnemek->mapToGlobal(p)); });

    // The value column stays hidden for whom may not see prices.
    TcxGridDBColumn* ertek = tvLista->FindItemByName(QStringLiteral("col_ertek"));
    TervixKeszletRutinok::Ar_Oszlop_Elrejtes(ertek, false);

    // Runs per row and needs raktar, valto and ubear in the result table. Multiplying by 100
    // before the cut and dividing after it keeps two decimals in kg: a stock of 12.5 with valto
    // 0.333 gives 4.1625, then 416, then 4.16. The value is cut to a whole number.
    Lista->OnCalcFields = [](TDataSet* ds) {
        const double raktar = ds->FieldByName(QStringLiteral("raktar"))->AsFloat();
        ds->FieldByName(QStringLiteral("kg"))
            ->SetAsFloat(double(TervixUtils::BiztonsagosTrunc(raktar * ds->FieldByName(QStringLiteral("valto"))->AsFloat()
                                                              * 100))
                         / 100);
        ds->FieldByName(QStringLiteral("ertek"))
            ->SetAsFloat(double(TervixUtils::BiztonsagosTrunc(raktar * ds->FieldByName(QStringLiteral("ubear"))->AsFloat())));
    };

    // Set before the handler is connected, so restoring the tick from the remembered group
    // triggers nothing.
    chbCsoport->setChecked(!Immobil::CsoportKod().isEmpty());
    CsoportKiiras();
    connect(chbCsoport, &QCheckBox::toggled, this, [this](bool Be) {
        if (!Be) {
            // Unticking forgets the group for the whole program run, so the next window also opens
            // without one.
            Immobil::CsoportKod().clear();
            CsoportKiiras();
        }
    });
    connect(btnSzures, &QPushButton::clicked, this, [this] { btnSzuresClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnBizonylatok, &QPushButton::clicked, this, [this] { btnBizonylatokClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

// An exception leaving a destructor would end the program, so a failed close or drop is only
// logged. The list is closed first because it reads from the tables being dropped.
TImmobilForm::~TImmobilForm()
{
    try {
        Lista->Close();
        TablakTorlese();
    } catch (const std::exception& e) {
        TervixNaplo::NaplozHiba(QStringLiteral("Immobil: ") + ExceptionMessage(e));
    }
}

// Callers close Lista first. The names are cleared even without a live connection; temporary
// tables end with their database session anyway. "if exists" covers a name that was reserved but
// whose table was never created.
void TImmobilForm::TablakTorlese()
{
    for (QString* t : {&FTerhelTabla, &FEredmenyTabla, &FArTabla}) {
        if (!t->isEmpty() && GlobalPgConnection && GlobalPgConnection->Connected())
            GlobalPgConnection->ExecSQL(QStringLiteral("drop table if exists ") + *t);
        t->clear();
    }
}

void TImmobilForm::CsoportKiiras()
{
    // Only the empty state is written here; the name of a chosen group is put in the label by
    // btnSzuresClick.
    if (Immobil::CsoportKod().isEmpty())
        lblCsoport->setText(QStringLiteral("Nincs"));
}

void TImmobilForm::btnSzuresClick()
{
    QString elo, eloEsNev;
    // A cancelled choice leaves the remembered group, the label and the tick unchanged.
    if (!CsopVal::CsoportValasztas(Immobil::CsoportKod(), elo, eloEsNev))
        return;
    Immobil::CsoportKod() = elo;
    lblCsoport->setText(eloEsNev);
    chbCsoport->setChecked(true);
}

// All input is checked before anything is closed or dropped, so a bad number or range leaves the
// previous list on the screen. After that the order is fixed: charges, result table, prices, then
// the list that joins them.
void TImmobilForm::btnStartClick()
{
    bool ok = false;
    const int napok = eNapja->Text().trimmed().toInt(&ok);
    if (!ok)
        throw Exception(QStringLiteral("\"") + eNapja->Text() + QStringLiteral("\" nem érvényes egész szám!"));
    double szazalek = 0;
    if (rbSzazalek->isChecked()) {
        szazalek = eSzazalek->Text().trimmed().replace(u',', u'.').toDouble(&ok);
        if (!ok)
            throw Exception(QStringLiteral("\"") + eSzazalek->Text() + QStringLiteral("\" nem érvényes szám!"));
    }
    // The -1 keeps the SQL list valid when no kind is ticked, as "in ()" would be a syntax error.
    QStringList mozgasok{QStringLiteral("-1")};
    for (int i = 0; i < clbMozgasnemek->count(); ++i)
        if (clbMozgasnemek->item(i)->checkState() == Qt::Checked)
            mozgasok << QString::number(clbMozgasnemek->item(i)->data(Qt::UserRole).toInt());
    TKXRange tartomany;
    const bool tartomanyos = chbTartomany->isChecked() && !eTartomany->Text().trimmed().isEmpty();
    if (tartomanyos) {
        QString hiba;
        Halmozo::CikkTartomanyFeldolgozas(eTartomany->Text().trimmed(), tartomany, hiba);
        if (!hiba.isEmpty()) {
            frmTervixMsgDialog::TervixErrorMessage(hiba);
            return;
        }
    }

    Lista->Close();
    TablakTorlese();
    TWaitCursor homokora;
    // Sums what is still open of each article's charges: rows of 100 with 40 done and 50 with 50
    // done give 60. Rows where more was done than charged are left out, so they don't reduce the
    // sum. Articles without a matching row are absent here and get null in the join.
    TervixQuery::UniqueTempTableNamePrefixed(QStringLiteral("IMMO_TERH"), FTerhelTabla);
    TervixQuery::ExecSQLText(QStringLiteral("create temporary table ") + FTerhelTabla
                             + QStringLiteral(" as select cikk, coalesce(sum(db - dbok), 0) as db from terhel  where "
                                              " (allapot < 4) and (db >= dbok) group by cikk "));
    TervixQuery::UniqueTempTableNamePrefixed(QStringLiteral("IMMO"), FEredmenyTabla);
    // Used for both the table's creation and the insert, which matches columns by position, so the
    // two can't drift apart. Columns such as x and suly are missing from the group by lists;
    // PostgreSQL allows that only because cikk.kod is the primary key.
    const QString oszlopok = QStringLiteral(
        "select cikk.kod, cikk.nev, cikk.cikkszam, cikk.raktar, cikk.minimum, cikk.x, cikk.y, cikk.suly, cikk.szalirany,"
        " cikk.ubear, cikk.valto, cikk.me, cikk.me2, cikk.regicikkszam, tn.cikk, tn.db as terhel_db, "
        " sum(abs(bizal.mennyiseg)) as mozgas");
    // The table's shape first; the rows with bound values next.
    TervixQuery::ExecSQLText(QStringLiteral("create temporary table ") + FEredmenyTabla + QStringLiteral(" as ")
                             + oszlopok + QStringLiteral(" from cikk left join ") + FTerhelTabla
                             + QStringLiteral(" tn on (tn.cikk = cikk.kod) left join bizal on false group by cikk.kod,"
                                              " tn.cikk, tn.db with no data"));
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QString()));
    q->SQL()->Add(QStringLiteral("insert into ") + FEredmenyTabla + QStringLiteral(" ") + oszlopok);
    q->SQL()->Add(QStringLiteral("from cikk"));
    q->SQL()->Add(QStringLiteral("left join  ") + FTerhelTabla + QStringLiteral(" tn on (tn.cikk = cikk.kod) "));
    // The date and movement conditions belong to the join, not to the where part: an article
    // without matching movements stays in with a null sum, which the having clause looks for. With
    // 30 days and today 31 March, documents from 1 March on count.
    q->SQL()->Add(QStringLiteral("left outer join bizal on (bizal.cikk=cikk.kod) and bizal.kod in"
                                 "(SELECT kod from bizfo where  bizfo.datum >= ")
                  + TervixQuery::SQLDateLiteral(false, QDateToDateTime(FMa.addDays(-napok)))
                  + QStringLiteral(" and bizfo.mozgas in (") + mozgasok.join(u',') + QStringLiteral(")")
                  + (TervixCommonTools::IsNyomda(102) ? QStringLiteral(" and kod not in (38556, 38557)") : QString())
                  + QStringLiteral(")"));
    // Besides limiting the list to articles in stock, this keeps the percentage below from
    // dividing by zero. Every later filter begins with "and", so it has to be added after this
    // line and before the group by.
    q->SQL()->Add(QStringLiteral("where cikk.raktar>0"));
    // Takes the group code as the start of the article number: for group 12 the limits are 12 and
    // 129999, so 12345 is included.
    if (chbCsoport->isChecked() && !Immobil::CsoportKod().isEmpty())
        q->SQL()->Add(QStringLiteral(" and cikk.cikkszam between :csoport and :csoport || '9999'"));
    if (tartomanyos)
        TervixQuery::AddRangeCondition(q.get(), tartomany, QStringLiteral("cikk.cikkszam"));
    if (cbTerheles->ItemIndex() == 1)
        q->SQL()->Add(QStringLiteral("and tn.db <> 0"));
    else if (cbTerheles->ItemIndex() == 2)
        q->SQL()->Add(QStringLiteral("and tn.db = 0"));
    // Both end dates are included. An article with no ubed drops out, since a comparison with null
    // is never true.
    if (chbBeszerzes->isChecked())
        q->SQL()->Add(QStringLiteral("and (cikk.ubed >= ") + TervixQuery::SQLDateLiteral(false, QDateToDateTime(deTol->Date()))
                      + QStringLiteral("and cikk.ubed <= ") + TervixQuery::SQLDateLiteral(false, QDateToDateTime(deIg->Date()))
                      + QStringLiteral(")"));
    q->SQL()->Add(QStringLiteral("group by cikk.kod, cikk.nev, cikk.cikkszam, cikk.ubear, cikk.raktar, cikk.minimum,"
                                 " tn.cikk, tn.db"));
    // Articles without movement pass in either mode. In percentage mode the movement is measured
    // against the present stock: 10 moved with 200 in stock is 5 percent, kept at a limit of 5 and
    // dropped at 4. Otherwise the movement must be below the article's minimum, a missing minimum
    // counting as 0.
    if (rbSzazalek->isChecked())
        q->SQL()->Add(QStringLiteral("having (sum(abs(bizal.mennyiseg)) is null) or (sum(abs(bizal.mennyiseg)) /"
                                     " cikk.raktar * 100 <= :szazalek)"));
    else
        q->SQL()->Add(QStringLiteral("having (sum(abs(bizal.mennyiseg)) is null) or (sum(abs(bizal.mennyiseg)) <"
                                     " coalesce(cikk.minimum, 0))"));
    // The parameter exists only if its clause was added above, so a missing one is simply passed
    // over; the same goes for szazalek.
    if (TParam* p = q->Params().FindParam(QStringLiteral("csoport")))
        p->SetAsString(Immobil::CsoportKod());
    if (TParam* p = q->Params().FindParam(QStringLiteral("szazalek")))
        p->SetAsFloat(szazalek);
    TervixNaplo::Naploz(QStringLiteral("Immobil: \r\n") + q->SQL()->Text());
    q->ExecSQL();
    TervixQuery::CreateIndexes(FEredmenyTabla, {QStringLiteral("kod")});

    QString sql = QStringLiteral(" select * from ") + FEredmenyTabla + QStringLiteral(" a ");
    if (Virel()) {
        // Needs the filled result table, whose kod column names the articles to price. The date
        // passed is the day before the movement period begins. The name of the price table comes
        // back in FArTabla, for the join here and the later drop.
        Virel_Cikk_Ar_Megallapito::Napi_Zaro_Ar_Megallapitas(FEredmenyTabla, QStringLiteral("kod"), lblStatusz, FArTabla,
                                                             nullptr, nullptr, FMa.addDays(-napok - 1));
        sql += QStringLiteral(" left join ") + FArTabla + QStringLiteral(" c on (c. ")
               + Virel_Cikk_Ar_Megallapito::Eredmeny_Oszlop_Nev(0) + QStringLiteral(" = a.kod) ");
    }
    sql += QStringLiteral(" order by a.cikkszam");
    Lista->SetSQLText(sql);
    // The fields stay with Lista after it is closed, so creating them again at the next start
    // would duplicate them. The table names differ from run to run but the columns don't, so the
    // first set keeps fitting. The result table must already exist, as its fields are read from
    // it.
    if (!FMezok) {
        // The fields once: the result's columns, the prices', the calculated ones.
        if (Virel()) {
            Virel_Cikk_Ar_Megallapito::Eredmeny_Mezok_Beallitasa(Lista, FArTabla);
            Virel_Cikk_Ar_Megallapito::Eredmeny_Oszlopok_Gridbe(tvLista);
        }
        TervixQuery::CreateFieldsFromSQL(Lista, Lista, QStringLiteral("select * from ") + FEredmenyTabla);
        Lista->AddCalcField(QStringLiteral("kg"), DefaultFieldClass(ftFloat), 0);
        Lista->AddCalcField(QStringLiteral("ertek"), DefaultFieldClass(ftFloat), 0);
        FMezok = true;
    }
    Lista->Open();
}

void TImmobilForm::btnBizonylatokClick()
{
    // Before the first start the list is not open, and a search may find nothing; in both cases
    // there is no current article to read kod from.
    if (!Lista->Active() || Lista->IsEmpty())
        return;
    Hist::Cikk_Tortenet_Megnyitas(Lista->FieldByName(QStringLiteral("kod"))->AsInteger(), 0);
}
