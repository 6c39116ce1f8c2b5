/*
 * Lets the user pick a requisition id from the locally stored list, or type one.
 * QELTIgenyValasztas opens the form on the current id and changes the caller's value only after
 * OK. The list query is rebuilt from the filter controls on each refresh, and downloading stores
 * new ids in the table before refreshing. The chosen id is taken from the code edit, not from the
 * grid's row; a double click merely copies the row's id there.
 */
#include "interfaces/nm/qelt_igeny_lista.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "interfaces/nm/qelt_kozos.h"
#include "partners/partnerracs.h"
#include "platform/core/exceptions.h"
#include "platform/core/utf8.h"
#include "platform/db/dataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/editors/dbcheckbox.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"

#include <memory>

Tfrm_QELT_Igeny_Lista::Tfrm_QELT_Igeny_Lista(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // "where false" returns no rows but does describe the columns; the real text is set by
    // btnFrissitesClick.
    qLista = CreateTervixQuery(this, L("select * from qelt_igenylista where false"));
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(qLista);
    setupUi(this);
    tvLista = PartnerRacs::Nezet(cxGrid1, L("tvLista"), dsLista,
                                 {{"", "igeny_azo", "Igény azonosító"}, {"", "x_ins_date", "Létrehozva"}});
    tvLista->GetColumnByFieldName(L("x_ins_date"))->Properties.DisplayFormat = L("yyyy.mm.dd. hh:nn");
    // The double click fills the code edit and leaves the form open; OK is still needed.
    tvLista->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool& AHandled) {
        if (qLista->Active() && !qLista->IsEmpty()) {
            e_kod->SetText(qLista->FieldByName(L("igeny_azo"))->AsString());
            AHandled = true;
        }
    };
    m_status->SetReadOnly(true);
    e_limit->SetMinValue(1);
    e_limit->SetValue(1);
    cb_nincs_taskan->SetChecked(true);
    e_datum->SetDate(QDate::currentDate().addMonths(-1));
    btnMegsem->SetModalResult(mrCancel);
    connect(btnFrissites, &QPushButton::clicked, this, [this] { btnFrissitesClick(); });
    connect(btnLetoltes, &QPushButton::clicked, this, [this] { btnLetoltesClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
}

Tfrm_QELT_Igeny_Lista::~Tfrm_QELT_Igeny_Lista() = default;

void Tfrm_QELT_Igeny_Lista::Megnyitas(const QString& Kod)
{
    m_status->SetText(QString());
    e_kod->SetText(Kod);
    btnFrissitesClick();
    // Finds the row only if the filters let it through; otherwise the code edit still holds Kod.
    if (!Kod.isEmpty() && qLista->Active())
        qLista->Locate(L("igeny_azo"), Kod, {});
}

void Tfrm_QELT_Igeny_Lista::btnFrissitesClick()
{
    // The filters as bound values; the text is built from fixed parts only.
    QString sql = L("select * from qelt_igenylista where true");
    // The bound value is midnight at the start of the chosen day, so that whole day is included.
    if (cb_datum->Checked())
        sql += L(" and x_ins_date >= :datum");
    // The null test in the subquery matters: a single null in a "not in" list would make the
    // condition null and hide the rows not found there. The coalesce keeps rows that have no id
    // themselves.
    if (cb_nincs_taskan->Checked())
        sql += L(" and coalesce(igeny_azo, '') not in (select qelt_igeny_azo from taska where qelt_igeny_azo is not null)");
    sql += L(" order by x_ins_date desc");
    if (cb_limit->Checked())
        sql += L(" limit :limit");
    qLista->Close();
    qLista->SetSQLText(sql);
    // A parameter exists only if its filter was added to the text, so these conditions must stay
    // the same as those above.
    if (cb_datum->Checked())
        qLista->ParamByName(L("datum"))->SetValue(QDateTime(e_datum->Date(), QTime(0, 0)));
    if (cb_limit->Checked())
        qLista->ParamByName(L("limit"))->SetValue(std::max(1, e_limit->Value()));
    qLista->Open();
}

void Tfrm_QELT_Igeny_Lista::btnLetoltesClick()
{
    m_status->SetText(QString());
    try {
        qelt_kozos::QELTIgenyekLetoltese(TervixCommonTools::AktUserKod);
        m_status->SetText(L("Rendben."));
    } catch (const std::exception& e) {
        // A failed download ends up as text in the status memo. The refresh below runs either way,
        // as some ids may have been stored before the failure, and it leaves the memo alone.
        m_status->SetText(ExceptionMessage(e));
    }
    btnFrissitesClick();
}

void Tfrm_QELT_Igeny_Lista::btnOKClick()
{
    const QString kod = e_kod->Text().trimmed();
    // Searches only the rows now listed, so an id already on a job bag also raises the question
    // while the "nincs taskán" filter is on.
    const bool van = qLista->Active() && qLista->Locate(L("igeny_azo"), kod, {});
    if (!van
        && !frmTervixMsgDialog::TervixQuestion(
            L("Ez az igény kód nem található az aktuális nézetben. Mégis ezt használja?")))
        return;
    Valasztott = kod;
    SetModalResult(mrOk);
}

namespace QELT_Igeny_Lista {

bool QELTIgenyValasztas(QString& Kod)
{
    std::unique_ptr<Tfrm_QELT_Igeny_Lista, TFormDeleter> f(CreateForm<Tfrm_QELT_Igeny_Lista>(nullptr));
    f->Megnyitas(Kod);
    if (f->ShowModal() != mrOk)
        return false;
    // Reached only after OK; on cancel the caller's Kod keeps its old value.
    Kod = f->Valasztott;
    return true;
}

}  // namespace QELT_Igeny_Lista
