/*
 * Lists CMR documents with optional filters and passes creating and printing them to the
 * procedures in DispatchHooks. Kereses builds the statement from the ticked filters, reopens the
 * CMR query and returns to a chosen row. It runs when the form is shown, on the start button and
 * after a new document. TaskaCMRDokumentumai runs it in advance for one job bag and marks the form
 * so that showing it does not search again.
 */
#include "jobbag/frmcmrmain.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "partners/partnerracs.h"
#include "platform/core/datetime.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/grid/cxgrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include "hooks/dispatchhooks.h"

namespace frmCMRMain {

void TaskaCMRDokumentumai(const QString& Taskaszam)
{
    std::unique_ptr<Tfrm_CMRMain, TFormDeleter> f(CreateForm<Tfrm_CMRMain>(nullptr));
    // The ticks are cleared first, so that the job-bag number is the only filter.
    f->btnTorlesClick();
    f->edTaskaszam->setText(Taskaszam);
    f->chkTaskaszam->setChecked(true);
    f->Kereses();
    // Without a result only the message appears; the form is never shown and is freed on return.
    if (f->CMR->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(QStringLiteral("A táskához nincs CMR!"));
        return;
    }
    f->pnlSzurok->setVisible(false);
    // DoShow reads this property and skips its own search.
    f->setProperty("kereses_kesz", true);
    f->ShowModal();
}

}  // namespace frmCMRMain

Tfrm_CMRMain::Tfrm_CMRMain(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // A valid statement without rows, so the data source has a dataset from the start; Kereses
    // replaces the text before it first opens the query.
    CMR = CreateTervixQuery(this, QStringLiteral("select 1 as kod where false"));
    CMR->setObjectName(QStringLiteral("CMR"));
    qPartnerek = CreateTervixQuery(this, QStringLiteral("select code, company from partner order by company"));
    dsCMR = new TDataSource(this);
    dsCMR->SetDataSet(CMR);
    dsPartnerek = new TDataSource(this);
    dsPartnerek->SetDataSet(qPartnerek);
    setupUi(this);
    qPartnerek->Open();
    cbPartner->SetListSource(dsPartnerek);
    cbPartner->SetKeyFieldNames(QStringLiteral("code"));
    cbPartner->SetListFieldNames(QStringLiteral("company"));
    // The date limits start as the last 31 days up to today, and apply only while the date filter
    // is ticked.
    edKeltTol->SetDate(QDate::currentDate().addDays(-31));
    edKeltIg->SetDate(QDate::currentDate());
    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsCMR,
                                    {{"", "kod", "Sorszám"},
                                     {"", "kelt", "Kelt"},
                                     {"", "partnernev", "Megrendelő"},
                                     {"", "atvevo_nev", "Átv. név"},
                                     {"", "atvevo_orszag", "Átv. ország"},
                                     {"", "atvevo_irsz", "Átv. irsz"},
                                     {"", "atvevo_varos", "Átv. város"},
                                     {"", "atvevo_cim", "Átv. cím"}});
    connect(btnStart, &QPushButton::clicked, this, [this] { Kereses(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnSzurok, &QPushButton::clicked, this, [this] { pnlSzurok->setVisible(!pnlSzurok->isVisible()); });
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnMegnez, &QPushButton::clicked, this, [this] { btnMegnezClick(); });
    btnBezaras->SetModalResult(mrCancel);
}

Tfrm_CMRMain::~Tfrm_CMRMain() = default;

void Tfrm_CMRMain::DoShow()
{
    if (!property("kereses_kesz").toBool())
        Kereses();
    TTervixDevExForm::DoShow();
}

void Tfrm_CMRMain::btnTorlesClick()
{
    for (QCheckBox* c : {chkPartner, chkKelt, chkTaskaszam, chkRendszam})
        c->setChecked(false);
}

// Kod is the document to select after the search. If it is not positive, the row that was current
// before the search is looked up again.
void Tfrm_CMRMain::Kereses(int Kod)
{
    // Read before the query is closed, since the current row is lost then; 0 means there was none.
    const int aktualis = CMR->Active() && !CMR->IsEmpty() ? CMR->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
    QString sql = QStringLiteral(
        "select partner.company as partnernev, kod,  atvevo_nev, atvevo_orszag, atvevo_irsz, atvevo_varos, atvevo_cim,"
        " cmr_fej.kelt  from cmr_fej inner join szallito on szallito.szam = cmr_fej.szallitokod "
        "inner join partner on partner.code=szallito.partner");
    QStringList nevek;
    QVariantList ertekek;
    auto param = [&](const QString& n, const QVariant& v) {
        nevek << n;
        ertekek << v;
    };
    // Added before "where", so it extends the "on" condition of the partner join. That join is an
    // inner one, so other partners' documents drop out.
    if (chkPartner->isChecked()) {
        sql += QStringLiteral(" and partner.code=:partner");
        param(QStringLiteral("partner"), cbPartner->EditValue().toInt());
    }
    // The constant condition lets each later filter begin with "and", whichever of them are
    // ticked.
    sql += QStringLiteral(" where true");
    if (chkKelt->isChecked()) {
        sql += QStringLiteral(" and cmr_fej.kelt between :tol and :ig");
        param(QStringLiteral("tol"), QDateTime(edKeltTol->Date(), QTime(0, 0)));
        // "between" includes both ends, so the last day runs to 23:59:59 and a document dated that
        // afternoon is still found.
        param(QStringLiteral("ig"), QDateTime(edKeltIg->Date(), QTime(23, 59, 59)));
    }
    // The typed texts are compared as values, never as SQL.
    if (chkRendszam->isChecked()) {
        // The vehicles are searched in a subquery rather than a join, so a document with several
        // matching vehicles is listed once. Upper and lower case are treated alike.
        sql += QStringLiteral(" and cmr_fej.kod in (select kod from cmr_jarmu where upper(jarmu_rendszam) = upper(:rendszam))");
        param(QStringLiteral("rendszam"), edRendszam->text());
    }
    if (chkTaskaszam->isChecked()) {
        // The job bag is matched through the items of the delivery note. Here too the subquery
        // keeps a document to one line, even if several items belong to the same job bag.
        sql += QStringLiteral(" and cmr_fej.szallitokod in (select szam from szallital where upper(taska) = upper(:taskaszam))");
        param(QStringLiteral("taskaszam"), edTaskaszam->text());
    }
    sql += QStringLiteral(" order by cmr_fej.kod");
    CMR->Close();
    CMR->SetSQLText(sql);
    // Names and values were added in pairs, so the same index belongs to both. The text has to be
    // set first, because it defines the parameters.
    for (int i = 0; i < nevek.size(); ++i)
        CMR->ParamByName(nevek[i])->SetValue(ertekek[i]);
    CMR->Open();
    if (Kod > 0)
        CMR->Locate(QStringLiteral("kod"), Kod);
    else if (aktualis > 0)
        CMR->Locate(QStringLiteral("kod"), aktualis);
}

void Tfrm_CMRMain::btnUjClick()
{
    if (!DispatchHooks.UjCMRProc)
        return;
    // The returned code goes straight to Kereses: a positive one selects the new document, while 0
    // refreshes the list and goes back to the earlier row.
    const int kod = DispatchHooks.UjCMRProc();
    Kereses(kod);
}

void Tfrm_CMRMain::btnMegnezClick()
{
    // Nothing happens without a current row or while no print procedure is set.
    if (CMR->Active() && !CMR->IsEmpty() && DispatchHooks.CMRNyomtatasProc)
        DispatchHooks.CMRNyomtatasProc(CMR->FieldByName(QStringLiteral("kod"))->AsInteger());
}
