/*
 * Lists the lsspecs rows of one job bag in a modal, read-only grid and exports them to an HTML
 * file. LSSpecMegjelenites creates the form, has Megnyitas run the query for the job bag, then
 * shows it. Grid and export share the same query, so the export works on what was loaded.
 */
#include "interfaces/nm/lsspec.h"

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

TLSSpecForm::TLSSpecForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The short name is the attribute's name with its spaces removed in the query: "Max Width"
    // becomes "MaxWidth".
    qSpec = CreateTervixQuery(this, L("select *, replace(attributename, ' ', '') as shortattributename from lsspecs"
                                      " where taska = :szam order by id"));
    dsSpec = new TDataSource(this);
    dsSpec->setObjectName(L("dsSpec"));
    dsSpec->SetDataSet(qSpec);
    setupUi(this);
    tvSpec = PartnerRacs::Nezet(cxGrid1, L("tvSpec"), dsSpec,
                                {{"", "attributename", "Név"},
                                 {"", "attributevalue", "Érték"},
                                 {"", "attributeuom", "Mértékegység"},
                                 {"", "shortattributename", "Rövid név"}});
    m_ertek->SetReadOnly(true);
    btnBezaras->SetModalResult(mrCancel);
    connect(btnExport, &QPushButton::clicked, this, [this] { btnExportClick(); });
}

TLSSpecForm::~TLSSpecForm() = default;

void TLSSpecForm::Megnyitas(int Szam)
{
    // Closed first, so the form can be reopened for another job bag with the new parameter value.
    qSpec->Close();
    qSpec->ParamByName(L("szam"))->SetValue(Szam);
    qSpec->Open();
}

void TLSSpecForm::btnExportClick()
{
    QString fajl;
    TervixUtils::ExportHTMLFajlba(qSpec, true, fajl);
}

namespace LSSpec {

void LSSpecMegjelenites(int Szam)
{
    std::unique_ptr<TLSSpecForm, TFormDeleter> f(CreateForm<TLSSpecForm>(nullptr));
    f->Megnyitas(Szam);
    f->ShowModal();
}

}  // namespace LSSpec
