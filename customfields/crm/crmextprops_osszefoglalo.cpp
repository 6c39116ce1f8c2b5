/*
 * Builds and runs two modal dialogs: a read-only summary of the CRM property values of a partner
 * and its contacts, and an editor for one account-manager row. CRMPartnerOsszefoglalo creates the
 * summary form, sets its mode and calls Prepare, which lists the record codes in a temporary
 * table, has the shared data module turn that into a report table, and opens one query per kind of
 * record on it. The two grids and the detail editors read those queries through two data sources,
 * and SetDetails chooses which of them the editors use. The mode must be set before Prepare, which
 * reads it throughout. The account-manager form is kept between calls and holds the caller's
 * dataset just while it is shown.
 */
#include "crmextprops_osszefoglalo.h"

#include "customfields/crm/crmextprops_shared.h"
#include "customfields/tervixegyenimezokeditor.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/variants.h"
#include "platform/db/datasource.h"
#include "platform/db/pgconnection.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/layoutcontrol.h"
#include "ui/tervixcimkecombo.h"
#include "ui/tervixpopupusergrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QPointer>
#include <QTabWidget>

#include <memory>

namespace {

// The columns must be created first, because the loop changes the options of existing columns.
// With sorting and filtering off, the rows stay in the order of the queries in Prepare. The false
// argument hides the name column, as the name is shown in the details.
void OszlopokRendezesNelkul(TcxGridDBTableView* v)
{
    CRMExtProps_Shared::CRMOsszefoglaloOszlopok(v, false);
    for (int i = 0; i < v->ColumnCount(); ++i) {
        v->Columns(i)->Options.Sorting = false;
        v->Columns(i)->Options.Filtering = false;
    }
}

}  // namespace

// --- Summary -----------------------------------------------------------------------------------------

Tfrm_CRMExtProps_Partner_Osszefoglalo_2::Tfrm_CRMExtProps_Partner_Osszefoglalo_2(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_CRMExtProps_Partner_Osszefoglalo_2"));
    SetCaption(QStringLiteral("Partner/Kapcsolattartó CRM összefoglaló"));
    SetPosition(poScreenCenter);
    resize(820, 600);
    dxLayoutControl1 = AblakElrendezes(this);
    // These two queries start without SQL, since the report table they read gets its name in
    // Prepare.
    q_partner = CreateTervixQuery(this, QString());
    q_nev = CreateTervixQuery(this, QString());
    q_nevek = CreateTervixQuery(this, QStringLiteral("select * from nev where partner = :partner order by nev"));
    dso_partner = new TDataSource(this);
    dso_partner->SetDataSet(q_partner);
    dso_nev = new TDataSource(this);
    dso_nev->SetDataSet(q_nev);

    // CRMKeret returns the outer frame and hands back its inner group through lapok. The tabs go
    // into the inner group, while the frame is kept in a member so that Prepare can set its title.
    TLayoutGroup* lapok = nullptr;
    dxlg_keret = CRMExtProps_Shared::CRMKeret(QString(), lapok);
    dxLayoutControl1->AddItem(dxlg_keret);
    dxlg_pagecontrol = new QTabWidget();
    dxlg_pagecontrol->setObjectName(QStringLiteral("dxlg_pagecontrol"));
    lapok->AddItem(dxlg_pagecontrol, QString(), ahClient);
    dxlg_partner = new TLayoutGroup(ldVertical);
    dxlg_partner->setObjectName(QStringLiteral("dxlg_partner"));
    // The call creates the grid and assigns cxGrid1 by reference, so it has to come before the
    // grid is added to the page.
    cxGrid1DBTableView1 = CRMExtProps_Shared::CRMCsakOlvashatoRacs(cxGrid1, "cxGrid1DBTableView1", dso_partner);
    dxlg_partner->AddItem(cxGrid1);
    dxlg_pagecontrol->addTab(dxlg_partner, QStringLiteral("Partner"));
    dxlg_kapcst = new TLayoutGroup(ldVertical);
    dxlg_kapcst->setObjectName(QStringLiteral("dxlg_kapcst"));
    TLayoutGroup* szemely = dxlg_kapcst->AddGroup(ldHorizontal);
    chb_egy = new QCheckBox(QStringLiteral("Konkrét személy:"));
    szemely->AddItem(chb_egy, QString(), ahLeft);
    ComboBox1 = new TcxComboBox();
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->SetDropDownListStyle(lsFixedList);
    lc_ComboBox1 = szemely->AddItem(ComboBox1);
    cxGrid2DBTableView1 = CRMExtProps_Shared::CRMCsakOlvashatoRacs(cxGrid2, "cxGrid2DBTableView1", dso_nev);
    dxlg_kapcst->AddItem(cxGrid2);
    dxlg_pagecontrol->addTab(dxlg_kapcst, QStringLiteral("Kapcsolattartók"));

    TLayoutGroup* reszletek = nullptr;
    dxLayoutControl1->AddItem(CRMExtProps_Shared::CRMKeret(QStringLiteral("Részletek"), reszletek));
    // The editor pointer is taken by reference, so each call fills the member passed to it.
    auto mezo = [reszletek](TcxTextEdit*& e, const QString& cimke) {
        e = new TcxTextEdit();
        e->SetReadOnly(true);
        reszletek->AddItem(e, cimke);
    };
    mezo(e_nev, QStringLiteral("Név:"));
    mezo(e_kateg, QStringLiteral("Kategória:"));
    mezo(e_tul, QStringLiteral("Megnevezés:"));
    m_ertek = new TcxMemo();
    m_ertek->SetReadOnly(true);
    reszletek->AddItem(m_ertek, QStringLiteral("Értékek:"));
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    b_ok = CRMExtProps_Shared::CRMGomb(gg, "b_ok", QStringLiteral("OK"));
    b_megsem = CRMExtProps_Shared::CRMGomb(gg, "b_megsem", QStringLiteral("Mégsem"));
    connect(b_ok, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(b_megsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(chb_egy, &QCheckBox::clicked, this, [this] { chb_egyClick(); });
    ComboBox1->OnClick = [this](QObject*) { ComboBox1Click(); };
    // Connected after both pages are added, because QTabWidget also emits currentChanged when the
    // first page arrives. The editors get their first binding from the SetDetails call in
    // CRMPartnerOsszefoglalo.
    connect(dxlg_pagecontrol, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
}

Tfrm_CRMExtProps_Partner_Osszefoglalo_2::~Tfrm_CRMExtProps_Partner_Osszefoglalo_2() = default;

void Tfrm_CRMExtProps_Partner_Osszefoglalo_2::SetDetails()
{
    // The details follow the page in front.
    TDataSource* ds = dxlg_pagecontrol->currentWidget() == dxlg_kapcst ? dso_nev : dso_partner;
    // Both result sets come from the same report table and have the same field names, so changing
    // pages needs just another data source.
    const QPair<TcxCustomEdit*, const char*> kotesek[] = {
        {e_nev, "kapcsolt_nev"}, {e_kateg, "kateg_nev"}, {e_tul, "tul_nev"}, {m_ertek, "ertek"}};
    for (const auto& k : kotesek) {
        k.first->DataBinding()->SetDataSource(ds);
        k.first->DataBinding()->SetDataField(QString::fromLatin1(k.second));
    }
}

// The check box switches the contact list on or off and touches no query.
void Tfrm_CRMExtProps_Partner_Osszefoglalo_2::chb_egyClick() { lc_ComboBox1->SetEnabled(chb_egy->isChecked()); }

// The contacts page lists every contact of the partner whoever is chosen.
void Tfrm_CRMExtProps_Partner_Osszefoglalo_2::ComboBox1Click() {}

void Tfrm_CRMExtProps_Partner_Osszefoglalo_2::PageControl1Change() { SetDetails(); }

// Collects the partner and its contacts in a temporary code table, gets the report for them, opens
// the queries the mode needs and then arranges pages and contact list. Partner_Kod is read as a
// number, and text that is not a number becomes 0.
bool Tfrm_CRMExtProps_Partner_Osszefoglalo_2::Prepare(const QString& Partner_Kod, int ElemKod)
{
    FRefresh = false;
    // The guard sets FRefresh back to true on each way out, including the early return for an
    // unknown contact and an exception.
    struct TVissza {
        bool& f;
        ~TVissza() { f = true; }
    } vissza{FRefresh};
    QString kodTabla;
    TervixQuery::UniqueTempTableName(kodTabla);
    // PostgreSQL folds unquoted names to lower case but takes quoted ones literally. A lower-case
    // name therefore means the same table in both forms.
    kodTabla = kodTabla.toLower();
    const QString kt = TPgConnection::QuoteIdent(kodTabla);
    QVariant nev;
    TervixQuery::LookupFieldValue(QStringLiteral("partner"), QStringLiteral("code"), Partner_Kod.toInt(),
                                  QStringLiteral("company"), nev);
    // A missing partner or a null company gives an empty name, and the summary still opens.
    FPartnerNev = (nev.isValid() && !VarIsNull(nev)) ? nev.toString() : QString();
    dxlg_keret->setTitle(FPartnerNev);
    // The tabla column tells the kinds of record apart: partner 5 and contact 5 can both be
    // listed, and the report matches values on code and kind together.
    TervixQuery::ExecSQLParams(QStringLiteral("create temporary table ") + kt +
                                   QStringLiteral(" (kod integer, nev varchar(250), tabla varchar(50))"),
                               {}, {});
    TervixQuery::CreateIndexes(kodTabla, {QStringLiteral("kod"), QStringLiteral("tabla")});
    OszlopokRendezesNelkul(cxGrid1DBTableView1);
    OszlopokRendezesNelkul(cxGrid2DBTableView1);
    const QString beszur = QStringLiteral("insert into ") + kt + QStringLiteral(" (kod, nev, tabla) values (:kod, :nev, :tabla)");
    const QStringList nevek = {QStringLiteral("kod"), QStringLiteral("nev"), QStringLiteral("tabla")};
    TervixQuery::ExecSQLParams(beszur, nevek, {Partner_Kod.toInt(), FPartnerNev, QStringLiteral("partner")});
    q_nevek->Close();
    q_nevek->ParamByName(QStringLiteral("partner"))->SetAsInteger(Partner_Kod.toInt());
    q_nevek->Open();
    // All contacts are listed in every mode. The mode decides later which results are opened and
    // which pages are visible.
    for (q_nevek->First(); !q_nevek->Eof(); q_nevek->Next())
        TervixQuery::ExecSQLParams(beszur, nevek,
                                   {q_nevek->FieldByName(QStringLiteral("kod"))->AsInteger(),
                                    q_nevek->FieldByName(QStringLiteral("nev"))->AsString(), QStringLiteral("nev")});
    QString riport;
    dm_CRMExtProps()->Tulajdonsagok_Lekerese(kodTabla, QStringLiteral("kod"), QStringLiteral("nev"), QStringLiteral("tabla"),
                                             false, riport);
    // The report name comes back unquoted, so it is quoted here before it goes into the SQL text.
    const QString rt = TPgConnection::QuoteIdent(riport);
    q_partner->Close();
    q_partner->SetSQLText(QStringLiteral("select * from ") + rt +
                          QStringLiteral(" where tabla = 'partner' order by kateg_sorrend, kateg_nev, tul_sorrend, tul_nev"));
    q_partner->Open();
    q_nev->Close();
    // Mode 1 leaves q_nev closed, as its page is hidden further down. In the ordering,
    // kapcsolt_kod after the name keeps the rows of two contacts with the same name apart.
    if (FDialogusMod != 1) {
        q_nev->SetSQLText(QStringLiteral("select * from ") + rt +
                          QStringLiteral(" where tabla = 'nev' order by kapcsolt_nev, kapcsolt_kod, kateg_sorrend, kateg_nev, "
                                         "tul_sorrend, tul_nev"));
        q_nev->Open();
    }
    QStringList elemek;
    // ComboBox1Kodok runs parallel to the items of the combo box: position i holds the code of
    // item i. In mode 2 just the wanted contact is kept, so with contacts 11, 12 and 15 and
    // ElemKod 12 the list is {12} and the index found below is 0.
    ComboBox1Kodok.clear();
    if (FDialogusMod != 1)
        for (q_nevek->First(); !q_nevek->Eof(); q_nevek->Next()) {
            const int k = q_nevek->FieldByName(QStringLiteral("kod"))->AsInteger();
            if (FDialogusMod == 2 && k != ElemKod)
                continue;
            elemek << q_nevek->FieldByName(QStringLiteral("nev"))->AsString();
            ComboBox1Kodok << k;
        }
    ComboBox1->SetItems(elemek);
    // Closed this late because the loop above walks the same rows a second time.
    q_nevek->Close();
    if (FDialogusMod == 1) {
        dxlg_pagecontrol->setTabVisible(dxlg_pagecontrol->indexOf(dxlg_kapcst), false);
    } else if (FDialogusMod == 2) {
        // In mode 2 an empty list means that ElemKod is not among the contacts of this partner.
        if (ComboBox1Kodok.isEmpty()) {
            frmTervixMsgDialog::TervixShowMessage(QStringLiteral("Az adott kapcsolattartó nem létezik!"));
            return false;
        }
        // The contacts page is brought to the front before the partner page is hidden, so
        // SetDetails finds it current and binds the editors to dso_nev.
        dxlg_pagecontrol->setCurrentWidget(dxlg_kapcst);
        dxlg_pagecontrol->setTabVisible(dxlg_pagecontrol->indexOf(dxlg_partner), false);
        SetDetails();
        if (ElemKod == -1)
            chb_egy->setChecked(false);
        else {
            ComboBox1->SetItemIndex(int(ComboBox1Kodok.indexOf(ElemKod)));
            chb_egy->setChecked(true);
        }
        // setChecked does not emit clicked, so the handler is called by hand to bring the enabled
        // state of the list in line with the check box.
        chb_egyClick();
    }
    // Selects the first contact when nothing has been selected above, as in mode 0.
    if (!ComboBox1Kodok.isEmpty() && ComboBox1->ItemIndex() < 0)
        ComboBox1->SetItemIndex(0);
    return true;
}

// Returns true just for OK. False covers both a cancelled window and a contact that Prepare did
// not find, in which case the window is not shown.
bool CRMPartnerOsszefoglalo(const QString& aPartnerKod, int aMod, int aElemKod)
{
    std::unique_ptr<Tfrm_CRMExtProps_Partner_Osszefoglalo_2, TFormDeleter> form(new Tfrm_CRMExtProps_Partner_Osszefoglalo_2());
    form->dxlg_pagecontrol->setCurrentWidget(form->dxlg_partner);
    // Called directly, because selecting a page that is already in front emits no currentChanged
    // and the editors would stay unbound.
    form->SetDetails();
    form->FDialogusMod = aMod;
    if (!form->Prepare(aPartnerKod, aElemKod))
        return false;
    return form->ShowModal() == mrOk;
}

// --- Account manager ---------------------------------------------------------------------------------

TPartnerUserForm::TPartnerUserForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("PartnerUserForm"));
    SetCaption(QStringLiteral("Ügyintéző"));
    SetPosition(poScreenCenter);
    resize(420, 150);
    dxLayoutControl1 = AblakElrendezes(this);
    // The source has no dataset yet; PartnerUgyintezoSzerkesztes attaches one for each showing.
    UgyintezokSource = new TDataSource(this);
    TervixDBPopupUserGrid1 = new TTervixDBPopupUserGrid();
    TervixDBPopupUserGrid1->setObjectName(QStringLiteral("TervixDBPopupUserGrid1"));
    TervixDBPopupUserGrid1->DataBinding()->SetDataSource(UgyintezokSource);
    TervixDBPopupUserGrid1->DataBinding()->SetDataField(QStringLiteral("userkod"));
    dxLayoutControl1->AddItem(TervixDBPopupUserGrid1, QStringLiteral("Felhasználó:"));
    cbSzerepkorok = new TcxDBSzotarComboBox();
    cbSzerepkorok->setObjectName(QStringLiteral("cbSzerepkorok"));
    cbSzerepkorok->DataBinding()->SetDataSource(UgyintezokSource);
    cbSzerepkorok->DataBinding()->SetDataField(QStringLiteral("szerepkor"));
    cbSzerepkorok->SetSzuro(QStringLiteral("szerepkor"));
    cbSzerepkorok->SetDropDownListStyle(lsFixedList);
    cbSzerepkorok->SetDropDownRows(25);
    cbSzerepkorok->SetSorted(true);
    cbSzerepkorok->SetCaseInsensitive(true);
    cbSzerepkorok->SetShowHeader(false);
    cbSzerepkorok->TorlesEllenorzes() << QStringLiteral("select 1 from partneruser where szerepkor = :kod");
    dxLayoutControl1->AddItem(cbSzerepkorok, QStringLiteral("Szerepkör:"));
    TLayoutGroup* gg = dxLayoutControl1->AddGroup(ldHorizontal, ahRight);
    b_ok = CRMExtProps_Shared::CRMGomb(gg, "b_ok", QStringLiteral("OK"));
    b_megsem = CRMExtProps_Shared::CRMGomb(gg, "b_megsem", QStringLiteral("Mégsem"));
    connect(b_ok, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(b_megsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    // Must stay at the end, since it refreshes cbSzerepkorok, which has to exist and be configured
    // by then.
    TervixDevExFormCreate();
}

TPartnerUserForm::~TPartnerUserForm() = default;

void TPartnerUserForm::TervixDevExFormCreate() { cbSzerepkorok->RefreshList(); }

// Edits the current row of the caller's dataset. Neither button posts or cancels the row here, so
// the caller has to do that according to the result.
bool PartnerUgyintezoSzerkesztes(TDataSet* aUgyintezok)
{
    // The form is built on the first call and reused. QPointer becomes null if the form is
    // destroyed, and the next call then builds a new one.
    static QPointer<TPartnerUserForm> form;
    if (!form) {
        form = new TPartnerUserForm();
        Application()->OwnForm(form);
    }
    form->UgyintezokSource->SetDataSet(aUgyintezok);
    // Detaches the dataset on return and on an exception, so that the kept form does not hold a
    // pointer to a dataset its owner may delete. The guard runs after ShowModal has returned, so
    // the editors stay bound while the window is open.
    struct TLevalasztas {
        TDataSource* ds;
        ~TLevalasztas() { ds->SetDataSet(nullptr); }
    } levalaszt{form->UgyintezokSource};
    return form->ShowModal() == mrOk;
}
