/*
 * Searches the flow rows of job bags and lists them in a read-only grid. The controls are read
 * into a TSzuro, FolyamatSQL turns that into a statement with two parallel lists of parameter
 * names and values, and btnStartClick loads these into the Folyamat query and opens it. The state
 * name is not selected from the database but calculated for each row from its allapot number.
 * FolyamatKereses shows the form, either empty or with the search for one job bag already run.
 */
#include "jobbag/folykeres.h"

#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "jobbag/dmtaskapopupmenu.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/kxdevextools.h"

#include <QCheckBox>
#include <QLineEdit>
#include "platform/core/utf8.h"

namespace {
}  // namespace

namespace FolyKeres {

// The position in the array is the state number, from 0 for "Aktív" to 4 for "Lezárva". Other
// numbers give an empty string, so a new state needs both a new name at the end and a higher upper
// limit.
QString AllapotNev(int Allapot)
{
    static const char* const nevek[] = {"Aktív", "Továbbküldve", "Visszaküldve", "Összevonva", "Lezárva"};
    if (Allapot < 0 || Allapot > 4)
        return QString();
    return TervixCommonTools::CrossTrans(L(nevek[Allapot]));
}

// Each branch appends a name and its value together, because the caller pairs the two lists by
// index.
QString FolyamatSQL(const TSzuro& Szuro, QStringList& Nevek, QVariantList& Ertekek)
{
    QStringList s;
    // folyamat.* brings in allapot, from which the calculated state name is made, and kod, the
    // grid's key field. papirkg adds up the parts of one work; for a work without parts the sum is
    // null, not 0.
    s << L("select partner.company as partnernev, taska.cim, taska.szam, folyamat.*, kuldo.terulet as kuldoterulet, ")
      << L("kt.nev kteruletnev, terulet.nev teruletnev,")
      << L("f.nev as fogadta, k.nev as kuldte, t.nev as tovabbkuldte, munka.pld, munka.suly, taska.cikkszam, ")
      // A part cut into no pieces adds no paper instead of failing the search.
      << L("(select sum( (tag.papirx/1000) * (tag.papiry/1000) * (tag.papirsuly/1000) * "
           "(tag.biv/nullif(tag.vagas, 0))) from tag where tag.munka=munka.kod) as papirkg ")
      << L("from folyamat") << L("inner join taska on taska.taskaszam=folyamat.taska ")
      << L("inner join partner on partner.code=taska.partner ");
    // This continues the "on" condition of the partner join just above it, hence the leading
    // "and". It has to stay directly after that join and before the next one. As the join is an
    // inner one, it filters the rows just as a "where" would.
    if (Szuro.Megrendelo) {
        s << L("and taska.partner=:partner");
        Nevek << L("partner");
        Ertekek << Szuro.Partner;
    }
    // Left joins keep flow rows that have no work, no preceding row or no recorded user. The
    // sender's area is the area of the preceding flow row, which elozo points to.
    s << L("left join munka on taska.szam=munka.taska ")
      << L("left outer join folyamat kuldo on (folyamat.elozo=kuldo.kod)")
      << L("left outer join felhasznalo f on (folyamat.fogado=f.kod)")
      << L("left outer join felhasznalo k on (folyamat.kuldo=k.kod)")
      << L("left outer join felhasznalo t on (folyamat.tovabbkuldo=t.kod)")
      << L("left join terulet kt on (kt.kod = kuldo.terulet)")
      << L("left join terulet on (terulet.kod = folyamat.terulet)");
    // The remaining conditions are collected first, so that "where" is written only if there is at
    // least one.
    QStringList felt;
    if (Szuro.Taskaszam) {
        felt << L(" folyamat.taska=:tsz");
        Nevek << L("tsz");
        Ertekek << Szuro.TSz;
    }
    if (Szuro.Terulet) {
        felt << L(" folyamat.terulet=:terulet");
        Nevek << L("terulet");
        Ertekek << Szuro.TeruletKod;
    }
    // The upper limit is the midnight after the last day: 1 March to 3 March searches from 1 March
    // 0:00 up to, but not including, 4 March 0:00, so rows sent late on the 3rd are found.
    if (Szuro.Erkezett) {
        // Whole days, both included.
        felt << L(" folyamat.kuld>=:dtol and folyamat.kuld<:dig");
        Nevek << L("dtol") << L("dig");
        Ertekek << QDateTime(Szuro.Tol, QTime(0, 0)) << QDateTime(Szuro.Ig.addDays(1), QTime(0, 0));
    }
    if (Szuro.CsakAktiv)
        felt << L(" folyamat.elkuldve=False");
    if (!felt.isEmpty())
        s << L("where ") + felt.join(L(" and "));
    s << L("order by folyamat.kuld");
    return s.join(QLatin1Char('\n'));
}

void FolyamatKereses(const QString& Taskaszam)
{
    std::unique_ptr<TFolyKeresForm> f(CreateForm<TFolyKeresForm>(nullptr));
    if (!Taskaszam.isEmpty()) {
        // All ticks are cleared before the number is set, so no other filter can narrow the
        // result. The search runs before ShowModal, and the form appears with its rows loaded.
        f->btnTorlesClick();
        f->chkTSz->setChecked(true);
        f->TSz->setText(Taskaszam);
        f->btnStartClick();
        f->pnlSzurok->setVisible(false);
    }
    f->ShowModal();
}

}  // namespace FolyKeres

TFolyKeresForm::TFolyKeresForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The query has no statement yet; btnStartClick sets it at every search.
    Folyamat = CreateTervixQuery(this, QString());
    Folyamat->setObjectName(L("Folyamat"));
    FolyamatSource = new TDataSource(this);
    FolyamatSource->setObjectName(L("FolyamatSource"));
    FolyamatSource->SetDataSet(Folyamat);
    Teruletek = CreateTervixQuery(this, L("select kod, nev from terulet order by nev"));
    TeruletSource = new TDataSource(this);
    TeruletSource->SetDataSet(Teruletek);
    Partnerek = CreateTervixQuery(this, L("select code, company from partner order by company"));
    PartnerSource = new TDataSource(this);
    PartnerSource->SetDataSet(Partnerek);

    setupUi(this);

    Teruletek->Open();
    TeruletCombo->SetListSource(TeruletSource);
    TeruletCombo->SetKeyFieldNames(L("kod"));
    TeruletCombo->SetListFieldNames(L("nev"));
    Partnerek->Open();
    PartnerCombo->SetListSource(PartnerSource);
    PartnerCombo->SetKeyFieldNames(L("code"));
    PartnerCombo->SetListFieldNames(L("company"));
    // The first partner by name is preselected, so ticking the partner filter has a value to work
    // with at once.
    if (!Partnerek->IsEmpty())
        PartnerCombo->SetEditValue(Partnerek->FieldByName(L("code"))->AsInteger());
    // Both limits start as today, so ticking the arrival filter alone lists today's rows.
    dtol->SetDate(QDate::currentDate());
    dig->SetDate(QDate::currentDate());

    OszlopokLetrehozasa();
    ElemzoGrid1->InitFrame(cxGrid1, this, true);
    // The popup menu is attached to TableView1, so the columns and the view must be created first.
    Popup = dmTaskaPopupmenu::TaskaPopupMenuNezethez(TableView1, FolyamatSource, L("szam"), L("taska"));

    connect(btnStart, &QPushButton::clicked, this, [this] { btnStartClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnSzurok, &QPushButton::clicked, this, [this] { btnSzurokClick(); });
    connect(btnBeallitasok, &QPushButton::clicked, this, [this] {
        Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, QString(),
                                                                              {pnlSzurok});
    });
    btnBezaras->SetModalResult(mrCancel);
}

TFolyKeresForm::~TFolyKeresForm() = default;

void TFolyKeresForm::OszlopokLetrehozasa()
{
    const TGridColumns TableView1Oszlopok = {
        {"taska", "Táskaszám"},
        {"partnernev", "Megrendelő"},
        {"cim", "Munkacím"},
        {"kuld", "Érkezett"},
        {"kteruletnev", "Küldő terület"},
        {"teruletnev", "Terület"},
        {"kuldte", "Küldte"},
        {"fogad", "Fogadva"},
        {"fogadta", "Fogadta"},
        {"elkuldve", "Lezárt"},
        {"tovabbkuldve", "Elküldve"},
        {"hatarido", "Határidő"},
        {"tovabbkuldte", "Lezárta"},
        {"allapotnev", "Állapot"},
        {"megjegyzes", "Megjegyzés"},
        {"resz", "Rész"},
        {"pld", "Példányszám"},
        {"cikkszam", "Cikkszám"},
        {"suly", "Nettó termék kg"},
        {"papirkg", "Anyag bruttó kg"},
    };
    TableView1 = CreateGridView(cxGrid1, L("TableView1"), FolyamatSource, TableView1Oszlopok,
        {.GroupByBox = true, .KeyFieldNames = L("kod"), .ColumnPrefix = QStringLiteral("col_")});
    // These columns start out hidden but belong to the view like the others, and their fields are
    // still queried.
    for (const char* rejtett : {"pld", "cikkszam", "suly", "papirkg"})
        TableView1->GetColumnByFieldName(L(rejtett))->SetVisible(false);
    kxdevextools::SetGridViewReadOnly(TableView1);
}

// A ticked area or partner filter counts only if something is chosen in its list. Without that
// check an empty choice would be searched as code 0, because toInt gives 0 for a null value.
FolyKeres::TSzuro TFolyKeresForm::Szuro() const
{
    FolyKeres::TSzuro s;
    s.Taskaszam = chkTSz->isChecked();
    s.TSz = TSz->text().trimmed();
    s.Terulet = chkTerulet->isChecked() && !TeruletCombo->EditValue().isNull();
    s.TeruletKod = TeruletCombo->EditValue().toInt();
    s.Erkezett = chkErkezett->isChecked();
    s.Tol = dtol->Date();
    s.Ig = dig->Date();
    s.Megrendelo = chkMegrendelo->isChecked() && !PartnerCombo->EditValue().isNull();
    s.Partner = PartnerCombo->EditValue().toInt();
    s.CsakAktiv = chkAktiv->isChecked();
    return s;
}

// The order matters: the query is closed, gets its text, then the values of the parameters in that
// text, then its fields on the first run, and only then is it opened.
void TFolyKeresForm::btnStartClick()
{
    QStringList nevek;
    QVariantList ertekek;
    const QString sql = FolyKeres::FolyamatSQL(Szuro(), nevek, ertekek);
    TervixNaplo::Naploz(L("Folyamat keresés."));
    Folyamat->Close();
    Folyamat->SetSQLText(sql);
    for (int i = 0; i < nevek.size(); ++i)
        Folyamat->ParamByName(nevek.at(i))->SetValue(ertekek.at(i));
    // The fields are created once and kept for later searches. This works because the filters
    // change only the conditions and never the select list; a column that depended on a filter
    // would break it.
    if (!FMezokKesz) {
        TervixQuery::CreateFieldsFromSQL(Folyamat, Folyamat, sql);
        auto* allapotnev = new TStringField(Folyamat);
        allapotnev->SetFieldName(L("allapotnev"));
        allapotnev->SetSize(20);
        allapotnev->SetCalculated(true);
        allapotnev->SetDataSet(Folyamat);
        // For a row with allapot 2 this gives the translated form of "Visszaküldve".
        Folyamat->OnCalcFields = [](TDataSet* d) {
            d->FieldByName(L("allapotnev"))->SetAsString(FolyKeres::AllapotNev(d->FieldByName(L("allapot"))->AsInteger()));
        };
        FMezokKesz = true;
    }
    Folyamat->Open();
}

// Only the ticks are removed. The typed and chosen values stay, and FolyamatSQL ignores them while
// their filter is off.
void TFolyKeresForm::btnTorlesClick()
{
    for (QCheckBox* c : {chkTSz, chkTerulet, chkErkezett, chkMegrendelo, chkAktiv})
        c->setChecked(false);
}

void TFolyKeresForm::btnSzurokClick() { pnlSzurok->setVisible(!pnlSzurok->isVisible()); }
