/*
 * Keeps the list of web-shop products a partner may order and passes the permission on to the
 * partner's network company. PartnerWebshopTermekek drives it: the form is opened on one partner,
 * its buttons add and remove rows of vnd_cikkpartner, and after the window closes EngedelyFeladas
 * looks up the company and calls EngedelyKuldes. Products are added by statements of their own,
 * not through the form's query, so the list has to be reopened to show them. FPartnerKod, set by
 * Megnyitas, ties the additions to the partner shown.
 */
#include "partners/vndcikkpartner.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QLineEdit>

namespace VndCikkPartner {

// Runs one insert for each product, so a failing one is logged and the rest still go in. The "not
// exists" part makes a repeat harmless: with A, B, A in the list and B already permitted, only the
// first A adds a row. An empty list gives 0.
int TermekekFelvetele(int PartnerKod, const QStringList& Cikkszamok)
{
    int db = 0;
    for (const QString& c : Cikkszamok) {
        try {
            db += TervixQuery::ExecSQLParams(
                QStringLiteral("insert into vnd_cikkpartner (vndcp_partner, vndcp_cikkszam)\n"
                               "select cast(:partner as integer), cast(:cikkszam as varchar) where not exists (select 1 from vnd_cikkpartner\n"
                               " where vndcp_partner = :partner and vndcp_cikkszam = :cikkszam)"),
                {QStringLiteral("partner"), QStringLiteral("cikkszam")}, {PartnerKod, c});
        } catch (const std::exception& e) {
            TervixNaplo::NaplozHiba(QStringLiteral("Webshop termék felvétele: ") + QString::fromUtf8(e.what()));
        }
    }
    return db;
}

bool EngedelyKuldes(int NyomdaKod, int KulsoKod)
{
    // The outside partner code goes along only where the installation's profile asks for it;
    // elsewhere the data is 0.
    const int adat = TNyomdaProfil::Aktualis().WebshopKulsoPartnerKod() ? KulsoKod : 0;
    return GuiDatamodule::TvxConFeladas(NyomdaKod, 0, adat, QStringLiteral("QC_CODE_") + QString::number(NyomdaKod),
                                        TervixCommonTools::Nyomda.nev + QStringLiteral(" E-Shop engedély"), 127,
                                        TervixCommonTools::AktUserKod);
}

// Returns false without a message of its own when the partner is not found, has no usable company
// code or EngedelyKuldes returns false; an exception is caught here and shown, so none derived
// from std::exception reaches the caller.
bool EngedelyFeladas(int PartnerKod)
{
    try {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select qc_nyomdakod, kulsokonyv_partner_kod from partner where code = :code")));
        q->ParamByName(QStringLiteral("code"))->SetAsInteger(PartnerKod);
        q->Open();
        if (q->IsEmpty())
            return false;
        bool szam = false;
        // Read as text because the code may be empty or not a number: " 42 " gives 42, while an
        // empty text or "A42" leaves szam false and nothing is sent.
        const int nyomda = q->FieldByName(QStringLiteral("qc_nyomdakod"))->AsString().trimmed().toInt(&szam);
        if (!szam || nyomda <= 0)
            return false;
        if (!EngedelyKuldes(nyomda, q->FieldByName(QStringLiteral("kulsokonyv_partner_kod"))->AsInteger()))
            return false;
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
        return false;
    }
    frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Engedély elküldve."));
    return true;
}

// The permission is sent however the window was closed and whether or not the list changed. A code
// of 0 or below opens no window and sends nothing.
void PartnerWebshopTermekek(const QString& PartnerNev, int PartnerKod)
{
    if (PartnerKod <= 0)
        return;
    {
        // The inner block destroys the form and its queries before the sending starts and shows
        // its messages.
        std::unique_ptr<TVndCikkPartnerForm> f(CreateForm<TVndCikkPartnerForm>(nullptr));
        f->Megnyitas(PartnerNev, PartnerKod);
        f->ShowModal();
    }
    EngedelyFeladas(PartnerKod);
}

}  // namespace VndCikkPartner

TVndCikkPartnerForm::TVndCikkPartnerForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);

    // The left join keeps a permission whose product is no longer in vnd_cikk; coalesce then
    // leaves the article number and a space as its text, where a null name would have made the
    // whole text null.
    Engedelyek = CreateTervixQuery(
        this,
        QStringLiteral("select vnd_cikkpartner.*, vnd_cikkpartner.vndcp_cikkszam || ' ' || coalesce(vnd_cikk.vndcikk_nev, '')"
                       " as termek\n"
                       "from vnd_cikkpartner left join vnd_cikk on vnd_cikk.vndcikk_cikkszam = vnd_cikkpartner.vndcp_cikkszam\n"
                       "where vndcp_partner = :partner order by vndcp_cikkszam"),
        true, QStringLiteral("vndcp_kod"), QStringLiteral("vnd_cikkpartner_kod_seq"));
    Engedelyek->setObjectName(QStringLiteral("Engedelyek"));
    EngedelyekSource = new TDataSource(this);
    EngedelyekSource->SetDataSet(Engedelyek);
    Termekek = CreateTervixQuery(this, QStringLiteral("select * from vnd_cikk order by vndcikk_cikkszam"));
    Termekek->setObjectName(QStringLiteral("Termekek"));
    TermekekSource = new TDataSource(this);
    TermekekSource->SetDataSet(Termekek);

    EngedelyekView = CreateGridView(gridEngedelyek, QStringLiteral("EngedelyekView"), EngedelyekSource,
                                    {{"termek", "Termék"}},
                                    {.ReadOnly = true,
                                     .KeyFieldNames = QStringLiteral("vndcp_kod"),
                                     .ColumnPrefix = QStringLiteral("col_")});
    const TGridColumns TermekekOszlopok = {
        {"vndcikk_cikkszam", "Cikkszám"},
        {"vndcikk_nev", "Megnevezés"},
        {"focsoportnev", "Kategória"},
        {"csoportnev", "Csoport"},
    };
    TermekekView = CreateGridView(gridTermekek, QStringLiteral("TermekekView"), TermekekSource, TermekekOszlopok,
                                  {.ReadOnly = true,
                                   .MultiSelect = true,
                                   .KeyFieldNames = QStringLiteral("vndcikk_cikkszam"),
                                   .ColumnPrefix = QStringLiteral("col_")});
    // A double click adds just as the button does; AHandled tells the grid that the click has been
    // dealt with.
    TermekekView->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                          Qt::KeyboardModifiers, bool& AHandled) {
        FelveszClick();
        AHandled = true;
    };

    btnBezaras->SetModalResult(mrCancel);
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { FelveszClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
}

TVndCikkPartnerForm::~TVndCikkPartnerForm() = default;

// Has to run before the window is shown: the constructor only builds the queries, and FelveszClick
// needs FPartnerKod. Closing first lets the same form be pointed at another partner.
void TVndCikkPartnerForm::Megnyitas(const QString& PartnerNev, int PartnerKod)
{
    FPartnerKod = PartnerKod;
    edPartner->setText(PartnerNev);
    Engedelyek->Close();
    Engedelyek->ParamByName(QStringLiteral("partner"))->SetAsInteger(PartnerKod);
    Engedelyek->Open();
    Termekek->Close();
    Termekek->Open();
}

void TVndCikkPartnerForm::FelveszClick()
{
    QStringList cikkszamok;
    TcxGridDBDataController* dc = TermekekView->DataController();
    QList<int> kijeloltek = TermekekView->Controller()->SelectedRecordIndexes();
    // With no row selected the focused one is taken; an empty grid leaves the list empty and
    // nothing is added.
    if (kijeloltek.isEmpty() && dc->FocusedRecordIndex() >= 0)
        kijeloltek << dc->FocusedRecordIndex();
    for (int i : kijeloltek)
        cikkszamok << dc->Values(i, QStringLiteral("vndcikk_cikkszam")).toString();
    VndCikkPartner::TermekekFelvetele(FPartnerKod, cikkszamok);
    // The selection is dropped so that the next click does not offer the same products again.
    TermekekView->Controller()->ClearSelection();
    Engedelyek->Close();
    Engedelyek->Open();
}

// A false result with an empty hiba passes silently; only a failure that brought a text is shown.
void TVndCikkPartnerForm::TorlesClick()
{
    QString hiba;
    if (!TervixUtils::SorTorlesKerdessel(Engedelyek, &hiba) && !hiba.isEmpty())
        frmTervixMsgDialog::TervixErrorMessage(hiba);
}
