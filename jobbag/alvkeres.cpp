/*
 * Searches subcontractor orders and lists them in one grid, with the order documents of the
 * current row in a second grid. The constructor prepares the queries; Kereses() then builds the
 * text of Alvrend from the ticked boxes, reopens it and loads Alvmeg for the row it lands on.
 * Later moves in the order list reach Alvmeg through the AfterScroll listener.
 * TaskaAlvallalkozoiRendelesei() drives the same form without the filter panel and shows it just
 * when the search found something. The order grid's view is created by the first search, so
 * ArakElrejtese() has to come after Kereses().
 */
#include "jobbag/alvkeres.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "ui/tervixtaskabtn.h"

#include <QCheckBox>
#include <QLineEdit>
#include "hooks/purchasinghooks.h"

namespace {

QString AlvL(const char* s) { return QString::fromUtf8(s); }

}  // namespace

namespace Alvkeres {

void TaskaAlvallalkozoiRendelesei(const QString& Taskaszam)
{
    // The deleter frees the form on both ways out, the early return without orders and the end of
    // the modal window.
    std::unique_ptr<TAlvkeresForm, TFormDeleter> f(CreateForm<TAlvkeresForm>(nullptr));
    f->pnlSzurok->setVisible(false);
    // Kereses() looks at the ticks, not at the panel, so a tick left on a hidden box would still
    // narrow the list. A ticked period, for example, would drop the orders without a document in
    // the last 30 days.
    for (QCheckBox* c : {f->chkPartner, f->chkRendszam, f->chkMuvelet, f->chkIdoszak})
        c->setChecked(false);
    f->chkTaska->setChecked(true);
    f->edTaska->setText(Taskaszam);
    // The search has to run before the next two steps: it creates the view whose price column is
    // hidden, and it opens the query whose emptiness is tested.
    f->Kereses();
    f->ArakElrejtese();
    if (f->Alvrend->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(AlvL("A táskához nem tartozik Alvállalkozói feladat!"));
        return;
    }
    f->ShowModal();
}

}  // namespace Alvkeres

TAlvkeresForm::TAlvkeresForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // A placeholder that gives no rows; Kereses() sets the real text. It has no allapotnev field,
    // and that is how the first search is recognised.
    Alvrend = CreateTervixQuery(this, AlvL("select 1 as kod where false"));
    Alvrend->setObjectName(AlvL("Alvrend"));
    // The documents of one order; :kod is the order's kod, passed in at each reopening.
    Alvmeg = CreateTervixQuery(this, AlvL("select kod, kelt, muvelet, ar, verzio, atadottpld, rendeltpld from alvmegr"
                                          " where alvrend=:kod order by kod"));
    Alvmeg->setObjectName(AlvL("Alvmeg"));
    qPartnerek = CreateTervixQuery(this, AlvL("select code, company from partner order by company"));
    dsAlvrend = new TDataSource(this);
    dsAlvrend->SetDataSet(Alvrend);
    dsAlvmeg = new TDataSource(this);
    dsAlvmeg->SetDataSet(Alvmeg);
    dsPartnerek = new TDataSource(this);
    dsPartnerek->SetDataSet(qPartnerek);
    setupUi(this);
    // Opened before the combo is filled, as its first row gives the starting value: the first
    // company by name. Without partners the combo gets no value.
    qPartnerek->Open();
    cbPartner->SetListSource(dsPartnerek);
    cbPartner->SetKeyFieldNames(AlvL("code"));
    cbPartner->SetListFieldNames(AlvL("company"));
    if (!qPartnerek->IsEmpty())
        cbPartner->SetEditValue(qPartnerek->FieldByName(AlvL("code"))->AsInteger());
    // The period starts as the last 30 days up to today: on 31 March it runs from 1 March to 31
    // March.
    edTol->SetDate(QDate::currentDate().addDays(-30));
    edIg->SetDate(QDate::currentDate());
    tvMeg = PartnerRacs::Nezet(cxGridMeg, AlvL("tvMeg"), dsAlvmeg,
                               {{"", "verzio", "Verzió"},
                                {"", "kelt", "Kelt"},
                                {"", "muvelet", "Művelet"},
                                {"", "ar", "Ár"},
                                {"", "atadottpld", "Átadott db"},
                                {"", "rendeltpld", "Rendelt db"}});
    // Keeps the documents in step with the current order. With an empty order list -1 is passed,
    // so no field is read from a row that isn't there.
    Alvrend->AfterScroll.AddListener([this](TDataSet*) {
        TervixQuery::ReopenByParam(Alvmeg, AlvL("kod"),
                                   Alvrend->IsEmpty() ? -1 : Alvrend->FieldByName(AlvL("kod"))->AsInteger(), true);
    });
    // The button asks through this callback, so it gets the job bag of the current order; -1
    // stands for a closed or empty list.
    TaskaBtn->onGetTaskaszam = [this] {
        return Alvrend->Active() && !Alvrend->IsEmpty()
                   ? TervixCommonTools::TaskaszambolSzam(Alvrend->FieldByName(AlvL("taskaszam"))->AsString())
                   : -1;
    };
    connect(btnStart, &QPushButton::clicked, this, [this] { Kereses(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { btnMegnezClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

TAlvkeresForm::~TAlvkeresForm() = default;

void TAlvkeresForm::Kereses()
{
    // The pieces must be added in this order: a condition starting with "and" before the "where"
    // belongs to the join just written, so the partner filter follows the partner join and the job
    // bag filter the taska join. The "distinct" matters with the period filter, whose join gives
    // one row per matching document: an order with three documents in the period would otherwise
    // be listed three times.
    QString sql = AlvL(
        "select distinct taska.taskaszam, taska.cim, cast(taska.szallitas as date) szallitas, taska.reszdatum,"
        " taska.resz, partner.company as partnernev, alvrend.allapot, alvrend.taska, alvrend.megnevezes, alvrend.ar,"
        " alvrend.partner, alvrend.kod, alvrend.igenyelt  from alvrend"
        " inner join partner on partner.code=alvrend.partner");
    QStringList nevek;
    QVariantList ertekek;
    // Names and values are collected side by side, entry i of one belonging to entry i of the
    // other. A parameter is added together with its condition, so the binding loop asks only for
    // names that the text contains.
    auto param = [&](const char* n, const QVariant& v) {
        nevek << AlvL(n);
        ertekek << v;
    };
    if (chkPartner->isChecked()) {
        sql += AlvL(" and alvrend.partner=:partner");
        param("partner", cbPartner->EditValue().toInt());
    }
    // The order's job bag is held by its number.
    sql += AlvL(" inner join taska on taska.taskaszam=alvrend.taska");
    if (chkTaska->isChecked()) {
        sql += AlvL(" and taska.taskaszam=:taskaszam");
        param("taskaszam", edTaska->text());
    }
    if (chkIdoszak->isChecked()) {
        // The upper end is exclusive and one day later than the chosen date, so the whole last day
        // counts: with 10 May chosen the limit is 11 May, and a document of 10 May 16:30 is found.
        sql += AlvL(" inner join alvmegr on alvmegr.alvrend=alvrend.kod and alvmegr.kelt >= :tol and alvmegr.kelt < :ig");
        param("tol", edTol->Date());
        param("ig", edIg->Date().addDays(1));
    }
    // An always true start, so that each filter below can begin with "and" whether or not another
    // one precedes it.
    sql += AlvL(" where 1=1");
    if (chkRendszam->isChecked()) {
        sql += AlvL(" and alvrend.kod=:rendszam");
        param("rendszam", edRendszam->Value());
    }
    // The typed text is matched literally (its own % and _ are characters),
    // lower-cased with the accents whatever the database's locale.
    if (chkMuvelet->isChecked()) {
        sql += AlvL(" and lower(alvrend.megnevezes collate \"hu-HU-x-icu\") like :muvelet");
        param("muvelet", TervixQuery::SQLLikeMinta(edMuvelet->text().toLower(), true, true));
    }
    sql += AlvL(" order by kod");
    // The documents are closed first, so they don't stay on screen from the previous search while
    // the orders are replaced.
    Alvmeg->Close();
    Alvrend->Close();
    Alvrend->SetSQLText(sql);
    for (int i = 0; i < nevek.size(); ++i)
        Alvrend->ParamByName(nevek[i])->SetValue(ertekek[i]);
    // Done on the first search alone. The select list is the same for every combination of
    // filters, so the fields and the view made here stay valid for later searches.
    if (!Alvrend->FindField(AlvL("allapotnev"))) {
        Alvrend->AddAllFields();
        Alvrend->AddCalcField(AlvL("allapotnev"), &TWideStringField::Create, 50);
        Alvrend->AddCalcField(AlvL("reszszallitas"), &TWideStringField::Create, 20);
        // The partial delivery date is shown when resz is not 0 and reszdatum is filled, otherwise
        // the translated "Nincs"; 3 May 2024 appears as 24.05.03.
        Alvrend->OnCalcFields = [](TDataSet* d) {
            d->FieldByName(AlvL("allapotnev"))
                ->SetAsString(dmKonstansok::AlvrendAllapotNev(d->FieldByName(AlvL("allapot"))->AsInteger()));
            const TField* resz = d->FieldByName(AlvL("resz"));
            const TField* datum = d->FieldByName(AlvL("reszdatum"));
            d->FieldByName(AlvL("reszszallitas"))
                ->SetAsString(resz->AsInteger() != 0 && !datum->IsNull()
                                  ? FormatDateTime(AlvL("yy.mm.dd"), datum->AsDateTime())
                                  : TervixCommonTools::CrossTrans(AlvL("Nincs")));
        };
        // Created after the calculated fields, because two of its columns show them.
        tvRend = PartnerRacs::Nezet(cxGridRend, AlvL("tvRend"), dsAlvrend,
                                    {{"", "kod", "Szám"},
                                     {"", "taskaszam", "Táskaszám"},
                                     {"", "cim", "Cím"},
                                     {"", "partnernev", "Alvállalkozó"},
                                     {"", "megnevezes", "Megnevezés"},
                                     {"", "ar", "Ár"},
                                     {"", "igenyelt", "Rendelt db"},
                                     {"", "allapotnev", "Állapot"},
                                     {"", "szallitas", "Szállítás"},
                                     {"", "reszszallitas", "Részszállítás"}});
        for (const char* n : {"szallitas", "reszszallitas"})
            tvRend->GetColumnByFieldName(AlvL(n))->SetVisible(false);
    }
    Alvrend->Open();
    // The documents were closed above, so they are opened here explicitly instead of relying on a
    // scroll event from the opening.
    TervixQuery::ReopenByParam(Alvmeg, AlvL("kod"),
                               Alvrend->IsEmpty() ? -1 : Alvrend->FieldByName(AlvL("kod"))->AsInteger(), true);
}

void TAlvkeresForm::ArakElrejtese()
{
    for (TcxGridDBTableView* v : {tvRend, tvMeg})
        if (TcxGridDBColumn* c = v ? v->GetColumnByFieldName(AlvL("ar")) : nullptr) {
            c->SetVisible(false);
            c->SetVisibleForCustomization(false);
        }
}

void TAlvkeresForm::btnMegnezClick()
{
    // The number passed is that of the document, not of the order. The second value is false when
    // the filter panel was hidden, that is, when the window was opened for one job bag; without a
    // registered hook or a current document the click does nothing.
    if (Alvmeg->Active() && !Alvmeg->IsEmpty() && PurchasingHooks.AlvkeresAlvMegrendelesLevelProc)
        PurchasingHooks.AlvkeresAlvMegrendelesLevelProc(Alvmeg->FieldByName(AlvL("kod"))->AsInteger(), !pnlSzurok->isHidden());
}
