/*
 * Shows the job bags related to a given one, or those closed into it, in a modal grid and hands
 * back the number of the chosen row. KapcsolodoTaskak creates the form, Megnyitas picks the
 * statement and opens the query, and the grid and the job-bag button both follow that query's
 * current row. The choice is read from the still open query after the dialog returns, so the form
 * has to outlive the reading.
 */
#include "jobbag/altaskak.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "ui/tervixtaskabtn.h"

namespace {

// The shared middle of each branch, to follow a "select" and precede a "where"; %1 takes the
// relation number that TipusNev turns into text. It must stay defined above RokonSQL, which is
// built from it at start-up.
const QString Oszlopok = QStringLiteral("t.szam, t.taskaszam, t.cim, partner.company, t.utan, %1 as tipus, t.allapot"
                                        " from taska t inner join partner on partner.code=t.partner ");

// Relation 0 is a bag naming the given one in utannyomas, 1 the bag the given one names, 2 another
// bag naming the same predecessor, 3 another bag of the same project. If 200 and 201 both name
// 100, asking for 200 lists 100 as 1 and 201 as 2. The tests for a non-empty utannyomas and a
// positive projectkod keep bags without either from all matching each other. With union all, a bag
// related in two ways appears once for each.
const QString RokonSQL =
    QStringLiteral("select * from (select ") + Oszlopok.arg(0) +
    QStringLiteral("where cast(t.utannyomas as varchar(10)) = :szam union all select ") + Oszlopok.arg(1) +
    QStringLiteral("where t.taskaszam = (select e.utannyomas from taska e where e.taskaszam = :szam) union all select ") +
    Oszlopok.arg(2) +
    QStringLiteral("where t.utannyomas = (select e.utannyomas from taska e where e.taskaszam = :szam"
                   " and coalesce(e.utannyomas, '') <> '') and t.taskaszam <> :szam union all select ") +
    Oszlopok.arg(3) +
    QStringLiteral("where t.projectkod = (select e.projectkod from taska e where e.taskaszam = :szam and e.projectkod > 0)"
                   " and t.taskaszam <> :szam) x order by tipus, taskaszam");

// The closed-into column holds internal numbers: the number given is
// looked up first.
const QString LezartSQL = QStringLiteral(
    "select taska.szam, taska.taskaszam, taska.cim, partner.company, 0 as utan, -1 as tipus, taska.allapot from taska "
    "inner join partner on partner.code=taska.partner "
    "where lezartaska=(select e.szam from taska e where e.taskaszam = :szam) "
    "order by taskaszam");

}  // namespace

namespace altaskak {

// A number outside 0 to 3 gives an empty text; the -1 of LezartSQL relies on this.
QString TipusNev(int Tipus)
{
    static const char* const nevek[] = {"Köv. táska", "Előzmény táska", "Közös előzmény", "Közös projekt"};
    return Tipus >= 0 && Tipus <= 3 ? TervixCommonTools::CrossTrans(QString::fromUtf8(nevek[Tipus])) : QString();
}

// Taskaszam is both the bag asked about and the answer: it is overwritten only on OK, and keeps
// its value when the list is empty or the dialog is cancelled.
bool KapcsolodoTaskak(QString& Taskaszam, bool Lezart)
{
    std::unique_ptr<TaltaskakForm, TFormDeleter> f(CreateForm<TaltaskakForm>(nullptr));
    f->Megnyitas(Taskaszam, Lezart);
    if (f->Taskak->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Nincs altáskája a munkának."));
        return false;
    }
    if (f->ShowModal() != mrOk)
        return false;
    Taskaszam = f->Taskak->FieldByName(QStringLiteral("taskaszam"))->AsString();
    return true;
}

}  // namespace altaskak

TaltaskakForm::TaltaskakForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Taskak = CreateTervixQuery(this, RokonSQL);
    Taskak->setObjectName(QStringLiteral("Taskak"));
    dsTaskak = new TDataSource(this);
    dsTaskak->SetDataSet(Taskak);
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsTaskak,
                                    {{"", "taskaszam", "Táskaszám"},
                                     {"", "company", "Megrendelő"},
                                     {"", "cim", "Cím"},
                                     {"", "tipusnev", "Kapcsolat"},
                                     {"", "utannev", "Típus"},
                                     {"", "allapotnev", "Állapot"}});
    // The button works with the internal number in szam, not the displayed taskaszam; -1 stands
    // for no current row.
    TaskaBtn->onGetTaskaszam = [this] {
        return Taskak->Active() && !Taskak->IsEmpty() ? Taskak->FieldByName(QStringLiteral("szam"))->AsInteger() : -1;
    };
}

TaltaskakForm::~TaltaskakForm() = default;

void TaltaskakForm::Megnyitas(const QString& Taskaszam, bool Lezart)
{
    Taskak->Close();
    Taskak->SetSQLText(Lezart ? LezartSQL : RokonSQL);
    // Both statements have the same columns: the fields are made once.
    if (!Taskak->FindField(QStringLiteral("utannev"))) {
        // Once fields are added they persist across openings, so utannev serves as the mark that
        // this step is done; repeating it would add the same names again.
        Taskak->AddAllFields();
        Taskak->AddCalcField(QStringLiteral("utannev"), &TWideStringField::Create, 50);
        Taskak->AddCalcField(QStringLiteral("allapotnev"), &TWideStringField::Create, 50);
        Taskak->AddCalcField(QStringLiteral("tipusnev"), &TWideStringField::Create, 50);
    }
    Taskak->OnCalcFields = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("utannev"))->SetAsString(dmKonstansok::TaskaUtanNev(d->FieldByName(QStringLiteral("utan"))->AsInteger()));
        d->FieldByName(QStringLiteral("allapotnev"))
            ->SetAsString(dmKonstansok::TaskaAllapotNev(d->FieldByName(QStringLiteral("allapot"))->AsInteger()));
        d->FieldByName(QStringLiteral("tipusnev"))->SetAsString(altaskak::TipusNev(d->FieldByName(QStringLiteral("tipus"))->AsInteger()));
    };
    Taskak->ParamByName(QStringLiteral("szam"))->SetAsString(Taskaszam);
    Taskak->Open();
}
