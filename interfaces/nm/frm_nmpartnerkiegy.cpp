/*
 * Shows the outside side's partner balances for one chosen day, first a page of conditions, then a
 * page of results. The constructor wires queries, sources and controls; Prepare must then run
 * before the form is shown, as it measures how fresh the data is and sets the default day.
 * b_eloreClick builds the query from the ticked conditions and opens it, and each opening rebuilds
 * the grid's columns through q_adatAfterOpen. FTooOld carries the staleness found by Prepare to
 * the next search, which warns once and clears it.
 */
#include "interfaces/nm/frm_nmpartnerkiegy.h"

#include "base/kxdstools.h"
#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/datetime.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"

#include <QFormLayout>
#include <QTabBar>

#include <memory>

namespace NMPartnerKiegy {

// Prepare calls this once and uses only the date. A replacement must be callable, since calling an
// empty std::function throws.
std::function<QDateTime()> MostProc = [] { return QDateTime::currentDateTime(); };

void NMPartnerKiegyenlitesek(int PartnerKod)
{
    // The pointer owns the form, so when Prepare raises for an unknown partner the form is
    // destroyed without having been shown.
    std::unique_ptr<Tfrm_NMPartnerKiegy> f(CreateForm<Tfrm_NMPartnerKiegy>(nullptr));
    f->Prepare(PartnerKod);
    f->ShowModal();
}

}  // namespace NMPartnerKiegy

Tfrm_NMPartnerKiegy::Tfrm_NMPartnerKiegy(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    q_partnerek = CreateTervixQuery(this, QStringLiteral("select code, company from partner order by company"));
    q_adat = CreateTervixQuery(this, QString());
    // money and the time of the balance in the program's formats
    kxdstools::SetFieldFormatsOnOpen(q_adat, {QStringLiteral("insert_datum=yyyy.mm.dd. hh:nn"),
                                              QStringLiteral("tartozas_bruttodev=,0.00"), QStringLiteral("tartozas_bruttohuf=,0.00"),
                                              QStringLiteral("lejart_tartozas_bruttodev=,0.00"),
                                              QStringLiteral("lejart_tartozas_bruttohuf=,0.00")});
    ds_partnerek = new TDataSource(this);
    ds_partnerek->SetDataSet(q_partnerek);
    ds_adat = new TDataSource(this);
    ds_adat->setObjectName(QStringLiteral("ds_adat"));
    ds_adat->SetDataSet(q_adat);
    // The lookup, the grid and the detail edits exist only from here on, so the lines that use
    // them have to follow; the data sources are made before it.
    setupUi(this);
    lc_partner->SetListSource(ds_partnerek);
    lc_partner->SetKeyFieldNames(QStringLiteral("code"));
    lc_partner->SetListFieldNames(QStringLiteral("company"));
    for (TcxCustomEdit* e : grp_reszletek->findChildren<TcxCustomEdit*>())
        e->SetReadOnly(true);
    tv_adat = CreateGridView(g_adat, QStringLiteral("tv_adat"), ds_adat, {}, {.ReadOnly = true});
    tv_adat->OptionsView().SetHeader(false);
    // The pages change only by the buttons.
    PageControl1->tabBar()->setEnabled(false);
    PageControl1->setCurrentWidget(tsFeltetelek);
    q_partnerek->Open();
    if (!q_partnerek->Eof())
        lc_partner->SetEditValue(q_partnerek->FieldByName(QStringLiteral("code"))->AsVariant());
    q_adat->AfterOpen = [this](TDataSet*) { q_adatAfterOpen(); };
    connect(b_elore, &QPushButton::clicked, this, [this] { b_eloreClick(); });
    connect(TervixAlapButton4, &QPushButton::clicked, this, [this] { TervixAlapButton4Click(); });
    connect(b_bezaras1, &QPushButton::clicked, this, [this] { Close(); });
    connect(b_bezaras2, &QPushButton::clicked, this, [this] { Close(); });
}

Tfrm_NMPartnerKiegy::~Tfrm_NMPartnerKiegy() = default;

// Judges the newest snapshot by calendar day, not by hours passed: one taken at 23:50 is
// yesterday's at 00:10. FTooOld has to be settled before the search at the end, which reads it.
void Tfrm_NMPartnerKiegy::Prepare(int PartnerKod)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, QStringLiteral("select max(insert_datum) from nm_kiegyen")));
    q->Open();
    // max over an empty table still returns one row holding null, so the field can be read without
    // an Eof test; null becomes an invalid time.
    FLastTime = q->Fields()[0]->IsNull() ? QDateTime() : q->Fields()[0]->AsVariant().toDateTime();
    FTooOld = false;
    QString szoveg = FLastTime.isValid() ? kxsystools::DateTimeToStrSep(true, QLatin1Char('.'), QLatin1Char(':'), QDateTimeToDateTime(FLastTime)) : QString();
    QString stilus;
    const QDate ma = NMPartnerKiegy::MostProc().date();
    if (FLastTime.isValid() && FLastTime.date() == ma) {
        stilus = QStringLiteral("color: black; font-weight: normal;");
    } else if (FLastTime.isValid() && FLastTime.date() == ma.addDays(-1)) {
        szoveg += QStringLiteral(" - tegnapi adatok");
        stilus = QStringLiteral("color: blue; font-weight: bold;");
    } else {
        // With no snapshot at all this branch runs too, and the warning stands without a time
        // before it.
        szoveg += QStringLiteral(" - túl régi adatok (működik az interface?)");
        stilus = QStringLiteral("color: red; font-weight: bold;");
        FTooOld = true;
    }
    l_frissesseg->setText(szoveg);
    l_frissesseg->setStyleSheet(stilus);
    // Starting from the newest snapshot's day lets the first search find rows even when the data
    // is old.
    de_datum->SetDate(FLastTime.isValid() ? FLastTime.date() : ma);
    if (PartnerKod > 0) {
        if (lc_partner->RecNoOfKey(PartnerKod) == 0)
            throw Exception(QStringLiteral("A partner nem található!"));
        lc_partner->SetEditValue(PartnerKod);
        cb_ceg->setChecked(true);
        // This runs before the form is shown, so a staleness warning appears ahead of it.
        b_eloreClick();
    }
}

void Tfrm_NMPartnerKiegy::b_eloreClick()
{
    if (FTooOld) {
        FTooOld = false;
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A lekért adatok alapján az utolsó beszúrt tétel időpontja tegnapnál régebbi!"));
    }
    // The half-open range takes in the whole day whatever the time part: for the 5th, from the 5th
    // at 00:00 up to but not including the 6th at 00:00.
    QString sql = QStringLiteral("select p.code, p.company, k.* from partner p join nm_kiegyen k on k.partner_id = p.code"
                                 " where k.insert_datum >= cast(:datum as date) and k.insert_datum < cast(:datum as date) + 1");
    if (cb_ceg->isChecked())
        sql += QStringLiteral("\n and p.code = :code");
    // Null counts as 0, and one non-zero amount in either currency is enough.
    if (cb_lejart->isChecked())
        sql += QStringLiteral("\n and (coalesce(k.lejart_tartozas_bruttodev, 0) <> 0 or coalesce(k.lejart_tartozas_bruttohuf, 0) <> 0)");
    sql += QStringLiteral("\n order by p.company");
    q_adat->Close();
    q_adat->SetSQLText(sql);
    q_adat->ParamByName(QStringLiteral("datum"))->SetValue(de_datum->Date());
    // The parameter exists only when the condition was added above, so both places must test the
    // same check box.
    if (cb_ceg->isChecked())
        q_adat->ParamByName(QStringLiteral("code"))->SetValue(lc_partner->EditValue());
    q_adat->Open();
    PageControl1->setCurrentWidget(tsEredmeny);
}

void Tfrm_NMPartnerKiegy::TervixAlapButton4Click() { PageControl1->setCurrentWidget(tsFeltetelek); }

void Tfrm_NMPartnerKiegy::q_adatAfterOpen()
{
    // Columns are created anew at each opening; without clearing, those of the previous search
    // would remain beside them.
    tv_adat->ClearItems();
    tv_adat->CreateAllItems();
    for (int i = 0; i < tv_adat->ColumnCount(); ++i)
        tv_adat->Columns(i)->SetVisible(false);
    // Exactly the detail columns, captioned as their labels.
    for (QLabel* l : grp_reszletek->findChildren<QLabel*>()) {
        // A label leads to its edit through the buddy link, and the edit's dataField property
        // names the column. Labels without a buddy are passed over, as are fields that have no
        // column.
        QWidget* szerk = l->buddy();
        if (!szerk)
            continue;
        const QString mezo = szerk->property("dataField").toString();
        if (TcxGridDBColumn* c = tv_adat->GetColumnByFieldName(mezo)) {
            c->SetVisible(true);
            c->SetCaption(l->text().remove(QLatin1Char(':')));
        }
    }
}
