/*
 * Shows the stored machine status rows of one job in a modal window and exports them to an HTML
 * file. The constructor ties one query to a data source and a grid but does not run it; no rows
 * appear until the job number is bound and the query opened. The free function at the end does
 * this in the needed order: create, load, show.
 */
#include "interfaces/nm/statuslog.h"

#include "base/kxdstools.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/partnerracs.h"
#include "platform/core/utf8.h"
#include "platform/db/datasource.h"
#include "platform/db/params.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/guitools.h"

#include <memory>

TStatusLogForm::TStatusLogForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The left joins keep a status row whose worker or machine code has no match; its name is then
    // empty. A null ok falls to the else branch and shows as "Sikertelen".
    qStatus = CreateTervixQuery(
        this, L("select s.*, case when s.ok then 'Ok' else 'Sikertelen' end as eredmeny, d.nev as dolgozonev,"
                " g.nev as gepnev from statuslog s left join dolgozo d on d.kod = s.dolgozo left join gep g"
                " on g.kod = s.gep where s.taskaszam = :taskaszam order by s.ido"));
    dsStatus = new TDataSource(this);
    dsStatus->setObjectName(L("dsStatus"));
    dsStatus->SetDataSet(qStatus);
    kxdstools::SetFieldFormatsOnOpen(qStatus, {L("ido=yyyy.mm.dd. hh:nn")});
    // Must come before the grid view is built, since cxGrid1 is created here.
    setupUi(this);
    tvStatus = PartnerRacs::Nezet(cxGrid1, L("tvStatus"), dsStatus,
                                  {{"", "ido", "Idő"},
                                   {"", "gep", "Gépkód"},
                                   {"", "gepnev", "Gép"},
                                   {"", "dolgozo", "Dolgozókód"},
                                   {"", "dolgozonev", "Dolgozó"},
                                   {"", "status", "Státus"},
                                   {"", "eredmeny", "Eredmény"},
                                   {"", "muvelet", "Művelet kód"}});
    m_memo->SetReadOnly(true);
    btnKilepes->SetModalResult(mrCancel);
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

TStatusLogForm::~TStatusLogForm() = default;

void TStatusLogForm::Megnyitas(const QString& Taskaszam)
{
    TWaitCursor homokora;
    // Closed first so that a second call with another job number runs the query again.
    qStatus->Close();
    qStatus->ParamByName(L("taskaszam"))->SetValue(Taskaszam);
    qStatus->Open();
}

void TStatusLogForm::btnExportClick()
{
    QString fajl;
    TervixUtils::ExportHTMLFajlba(qStatus, true, fajl);
}

namespace Statuslog {

void StatusLogMegjelenites(const QString& Taskaszam)
{
    std::unique_ptr<TStatusLogForm, TFormDeleter> f(CreateForm<TStatusLogForm>(nullptr));
    f->Megnyitas(Taskaszam);
    f->ShowModal();
}

}  // namespace Statuslog
