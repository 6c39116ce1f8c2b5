/*
 * Keeps a partner's delivery addresses in partcimek: a modal form edits them, and the functions of
 * PartCimek mark one address, copy one into another dataset or hand back the chosen one. A caller
 * sets p, and d with mezoelotag when it wants the copy, before ShowModal; DoShow then opens the
 * list for p. OK stores the pending row, copies it to d and leaves postcode, country and key in
 * members that the caller reads after the form has closed. The two markings go past the dataset as
 * SQL updates, so the form posts before them and reloads after them.
 */
#include "partners/partcimek.h"

#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/nyomdaprofil.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixpartnerdata.h"
#include "framework/tervixquery.h"
#include "framework/tervixutils.h"
#include "partners/partnerracs.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/gui/styles.h"
#include "platform/grid/cxgrid.h"
#include "ui/frmgetcountry.h"
#include "ui/kxcountrytools.h"
#include "ui/mtetel.h"
#include "ui/szallcimek.h"

#include <QTabWidget>
#include "hooks/invoiceoutputhooks.h"

using frmTervixMsgDialog::TervixQuestion;

namespace PartCimek {

// While this is unassigned, leaving the postcode editor does not touch the city.
std::function<QString(const QString& Irsz)> GetCityNameProc;

namespace {

// Clears Oszlop on the partner's addresses and sets it on address Kod, as
// one change.
void EgyetlenJelzes(const QString& Oszlop, int Partner, int Kod)
{
    // Clearing and setting share one transaction, so a state with no marked address is not
    // committed in between. Example: address 1 is marked and Kod is 2; the first update clears 1,
    // the second sets 2. If Kod belongs to another partner, exists fails and the second update
    // matches no row, so 1 stays marked. Oszlop is joined into the SQL text because a column name
    // cannot be a parameter; the callers here pass literals.
    TPgTransaction t(GlobalPgConnection.data());
    const QStringList nevek{QStringLiteral("partner"), QStringLiteral("kod")};
    // Nothing changes when Kod is not an address of the partner.
    TervixQuery::ExecSQLParams(QStringLiteral("update partcimek set ") + Oszlop +
                                   QStringLiteral("=false where partner=:partner and ") + Oszlop +
                                   QStringLiteral(" and kod<>:kod and exists (select 1 from partcimek c"
                                                  " where c.kod=:kod and c.partner=:partner)"),
                               nevek, {Partner, Kod});
    TervixQuery::ExecSQLParams(QStringLiteral("update partcimek set ") + Oszlop +
                                   QStringLiteral("=true where partner=:partner and kod=:kod"),
                               nevek, {Partner, Kod});
    t.Commit();
}

}  // namespace

// False also when no hook is assigned, so the EDI fields then stay hidden and are not copied.
bool EDIHasznalatban()
{
    return InvoiceOutputHooks.EDIHasznalatbanProc && InvoiceOutputHooks.EDIHasznalatbanProc();
}

void AlapertelmezetteTesz(int Partner, int Kod)
{
    EgyetlenJelzes(QStringLiteral("alapertelmezett"), Partner, Kod);
}

void SzamlazasiCimmeTesz(int Partner, int Kod)
{
    EgyetlenJelzes(QStringLiteral("pacm_brv_ez_szamlazasi_cim"), Partner, Kod);
}

// A target column is found as Elotag plus the source name: with the prefix "x_", ceg goes to
// x_ceg. Columns that Cel lacks are skipped, so one routine serves targets of different shape.
// Neither Edit nor Post is called on Cel; its state is the caller's matter.
void CimMasolasa(TDataSet* Cim, TDataSet* Cel, const QString& Elotag, bool EDI)
{
    auto cel = [&](const QString& oszlop) { return Cel->FindField(Elotag + oszlop); };
    for (const char* o : {"ceg", "isz", "varos", "utca", "kontakt", "tel", "adoszam"}) {
        const QString oszlop = QString::fromLatin1(o);
        if (TField* f = cel(oszlop))
            f->SetAsString(Cim->FieldByName(oszlop)->AsString());
    }
    // Notes are appended, not replaced: "A" in the target and "B" in the address give "A", a
    // carriage return and "B". The trim drops the separator when either side is empty.
    for (const char* o : {"belso", "memo"}) {
        const QString oszlop = QString::fromLatin1(o);
        if (TField* f = cel(oszlop))
            f->SetAsString((f->AsString() + QLatin1Char('\r') + Cim->FieldByName(oszlop)->AsString()).trimmed());
    }
    // Copied as variants, so that a null or a boolean does not pass through text.
    for (const char* o : {"orszagkod2", "alapertelmezett"}) {
        const QString oszlop = QString::fromLatin1(o);
        if (TField* f = cel(oszlop))
            f->SetAsVariant(Cim->FieldByName(oszlop)->AsVariant());
    }
    // These two names carry no prefix; Elotag plays no part here, and whichever of them exists in
    // Cel receives the address's GLN.
    if (EDI)
        for (const char* o : {"szallf_EDI_GLNkod", "szall_EDI_GLNkod"})
            if (TField* f = Cel->FindField(QString::fromLatin1(o)))
                f->SetAsString(Cim->FieldByName(QStringLiteral("partc_EDI_GLNkod"))->AsString());
}

// An existing default address gives true even when its postcode or country is empty. Without one,
// or when the query raises, the partner's own data are used, and these count only if both values
// are filled. The output parameters may have changed even when the result is false.
bool AlapertelmezettCimOlvasas(int Partner, QString& Irsz, QString& Orszagkod2)
{
    try {
        std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
            nullptr, QStringLiteral("select isz, orszagkod2 from partcimek where partner=:partner and alapertelmezett")));
        q->ParamByName(QStringLiteral("partner"))->SetAsInteger(Partner);
        q->Open();
        if (!q->IsEmpty()) {
            Irsz = q->FieldByName(QStringLiteral("isz"))->AsString();
            Orszagkod2 = q->FieldByName(QStringLiteral("orszagkod2"))->AsString();
            return true;
        }
    } catch (const std::exception&) {
        // the partner's own address below
    }
    TTervixPartnerData* pd = TervixCommonTools::GetPartnerData(Partner, true);
    Irsz = pd->daIsz();
    // Emptied first, so that an earlier value cannot pass for a found code in the check below.
    Orszagkod2.clear();
    kxcountrytools::GetKod2ByName(pd->daOrszag(), Orszagkod2);
    return !Irsz.isEmpty() && !Orszagkod2.isEmpty();
}

}  // namespace PartCimek

TPartCimekForm::TPartCimekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    // The query and its data source have to exist before Init, which binds the grid and the
    // listeners to them. Descending order on the flag puts the default address above the others.
    qCimek = CreateTervixQuery(this,
                               QStringLiteral("select * from partcimek where partner=:partner"
                                              " order by alapertelmezett desc, ceg"),
                               true, QStringLiteral("kod"), QStringLiteral("partcimek_kod_seq"));
    qCimek->setObjectName(QStringLiteral("qCimek"));
    dsCimek = new TDataSource(this);
    dsCimek->setObjectName(QStringLiteral("dsCimek"));
    dsCimek->SetDataSet(qCimek);
    Init();
}

TPartCimekForm::~TPartCimekForm() = default;

// The design is partcimek.ui; the grid's column and the run-time states here.
void TPartCimekForm::Init()
{
    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);

    TableView1 = PartnerRacs::Nezet(cxGrid1, QStringLiteral("TableView1"), dsCimek,
                                    {{"colCeg", "ceg", "Cég"}, {"colAlapertelmezett", "alapertelmezett", ""}});
    TcxGridDBColumn* alap = TableView1->FindItemByName(QStringLiteral("colAlapertelmezett"));
    // The column stays in the grid unseen, because the style handler below reads the flag from the
    // record through its index.
    alap->SetVisible(false);
    // The default address in green.
    FZoldStilus = new TcxStyle(this);
    FZoldStilus->setObjectName(QStringLiteral("styleZold"));
    // If the skin has no such style, FZoldStilus keeps the colours it was created with.
    if (TStyle* s = dmSkin::GlobalSkinData()->GetStyleByName(QStringLiteral("styleZold"))) {
        FZoldStilus->Color = s->Color;
        FZoldStilus->TextColor = s->TextColor;
    }
    TableView1->OnGetContentStyle = [this, alap](TcxGridDBTableView*, const TcxCustomGridRecord& ARecord,
                                                 TcxGridDBColumn*, TcxStyle*& AStyle) {
        if (ARecord.IsData() && ARecord.Values(alap->Index()).toBool())
            AStyle = FZoldStilus;
    };

    const TNyomdaProfil profil = TNyomdaProfil::Aktualis();
    cxPageControl1->setTabVisible(cxPageControl1->indexOf(g_borvinta), profil.CimRendelesImport());
    lOrszag->setVisible(profil.CimRendelesImport());
    edOrszag->setVisible(profil.CimRendelesImport());
    const bool edi = PartCimek::EDIHasznalatban();
    lEDIGLN->setVisible(edi);
    edEDIGLN->setVisible(edi);
    cxPageControl1->setCurrentWidget(tsAlapadatok);

    qCimek->AfterOpen.AddListener([this](TDataSet*) { GombokBeallitasa(); });
    qCimek->AfterPost.AddListener([this](TDataSet*) { GombokBeallitasa(); });
    qCimek->AfterDelete.AddListener([this](TDataSet*) { GombokBeallitasa(); });
    // The list is filtered by partner, so a new row without p would not come back at the next
    // opening.
    qCimek->AfterInsert.AddListener(
        [this](TDataSet* ds) { ds->FieldByName(QStringLiteral("partner"))->SetAsInteger(p); });
    qCimek->AfterScroll.AddListener([this](TDataSet*) { OrszagkodValtozas(); });
    // The change handler is attached after each opening, when the field is there to be found. It
    // keeps the country hint right while the code is edited; AfterScroll does so when the row
    // changes.
    qCimek->AfterOpen.AddListener([this](TDataSet* ds) {
        ds->FieldByName(QStringLiteral("orszagkod2"))->OnChange = [this](TField*) { OrszagkodValtozas(); };
    });

    edIsz->OnExit = [this](QObject*) { edIszExit(); };
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnAlapertelmezett, &QPushButton::clicked, this, [this] { AlapertelmezettClick(); });
    connect(btnSzamlazasiCim, &QPushButton::clicked, this, [this] { SzamlazasiCimClick(); });
    connect(btnKereses, &QPushButton::clicked, this, [this] { KeresesClick(); });
    connect(btnOrszag, &QPushButton::clicked, this, [this] { OrszagClick(); });
    connect(BitBtn17, &QPushButton::clicked, this, [this] { BitBtn17Click(); });
    // No dataset event has run yet; this call disables the default button while the query is
    // closed.
    GombokBeallitasa();
}

void TPartCimekForm::Megnyitas()
{
    TervixQuery::ReopenByParam(qCimek, QStringLiteral("partner"), p, true);
}

void TPartCimekForm::DoShow()
{
    TTervixDevExForm::DoShow();
    // PartnerCimValasztas opens the list beforehand to stand on an address; opening it again here
    // could lose that position.
    if (!qCimek->Active())
        Megnyitas();
}

void TPartCimekForm::DoClose(TCloseAction& Action)
{
    // The modal result is not looked at: a row still being edited is posted on cancel too.
    if (qCimek->State() == dsEdit || qCimek->State() == dsInsert)
        qCimek->Post();
    qCimek->Close();
    TTervixDevExForm::DoClose(Action);
}

void TPartCimekForm::GombokBeallitasa()
{
    btnAlapertelmezett->setEnabled(qCimek->Active() && !qCimek->IsEmpty());
}

void TPartCimekForm::UjSorClick()
{
    // The row is appended first, so that the name prompt has a record to write into; refusing the
    // prompt cancels the unposted row.
    qCimek->Append();
    if (MTetel::MezoErtekBevitel(dsCimek, QStringLiteral("ceg")))
        edIsz->setFocus();
    else
        qCimek->Cancel();
}

void TPartCimekForm::TorlesClick()
{
    PartnerRacs::SorTorles(qCimek);
}

void TPartCimekForm::AlapertelmezettClick()
{
    if (!qCimek->Active() || qCimek->IsEmpty())
        return;
    // Pending edits would be lost with the reopened list.
    if (qCimek->State() == dsEdit || qCimek->State() == dsInsert)
        qCimek->Post();
    // The update works on stored rows, so a newly entered address must have been posted by now.
    // The reload shows the new flag and moves the address to the top.
    PartCimek::AlapertelmezetteTesz(p, qCimek->FieldByName(QStringLiteral("kod"))->AsInteger());
    TervixUtils::DataSetFrissites(qCimek);
}

void TPartCimekForm::SzamlazasiCimClick()
{
    if (!qCimek->Active() || qCimek->IsEmpty())
        return;
    if (!TervixQuestion(QStringLiteral("Valóban módosítja a partner szánlázási címét az aktuálisra?")))
        return;
    if (qCimek->State() == dsEdit || qCimek->State() == dsInsert)
        qCimek->Post();
    const int kod = qCimek->FieldByName(QStringLiteral("kod"))->AsInteger();
    PartCimek::SzamlazasiCimmeTesz(p, kod);
    // This flag is not part of the sort order; kod is passed along to return to the same address
    // after the reload.
    TervixUtils::DataSetFrissitesPozicioval(qCimek, QStringLiteral("kod"), kod);
}

void TPartCimekForm::KeresesClick()
{
    SzallCimek::SzallitasiCimValasztas(qCimek, p);
}

void TPartCimekForm::OrszagClick()
{
    if (!qCimek->Active())
        return;
    QString a2 = qCimek->FieldByName(QStringLiteral("orszagkod2"))->AsString(), a3, nev;
    // An address without a country starts the selection at Hungary; nothing is stored unless the
    // selection is confirmed.
    if (a2.isEmpty())
        a2 = QStringLiteral("HU");
    if (!frmGetCountry::SelectCountry(a2, a3, nev))
        return;
    // A row already in edit or insert state takes the value directly; only a browsed one has to be
    // switched to editing.
    if (qCimek->State() == dsBrowse)
        qCimek->Edit();
    qCimek->FieldByName(QStringLiteral("orszagkod2"))->SetAsString(a2);
}

// The hint is set on every path, so a closed query, a missing field or a failed look-up clears the
// previous country's name.
void TPartCimekForm::OrszagkodValtozas()
{
    QString nev;
    try {
        if (TField* f = qCimek->Active() ? qCimek->FindField(QStringLiteral("orszagkod2")) : nullptr)
            kxcountrytools::GetCountryName(f->AsString(), nev);
    } catch (const std::exception&) {
        // the hint stays empty
    }
    edOrszagkod2->setToolTip(nev);
}

void TPartCimekForm::edIszExit()
{
    // Merely passing through the editor while browsing must not change the city, and a field can
    // be written only in these two states.
    if (qCimek->State() != dsEdit && qCimek->State() != dsInsert)
        return;
    if (!PartCimek::GetCityNameProc)
        return;
    const QString varos = PartCimek::GetCityNameProc(qCimek->FieldByName(QStringLiteral("isz"))->AsString());
    qCimek->FieldByName(QStringLiteral("varos"))->SetAsString(varos);
}

// Posts first, so that the copy and the returned key belong to a stored address. With an empty
// list the form still ends with mrOk, but nothing is copied, the texts are empty and FCim_Kod is
// 0.
void TPartCimekForm::BitBtn17Click()
{
    if (qCimek->Active() && (qCimek->State() == dsEdit || qCimek->State() == dsInsert))
        qCimek->Post();
    const bool van = qCimek->Active() && !qCimek->IsEmpty();
    if (van && d)
        PartCimek::CimMasolasa(qCimek, d, mezoelotag, PartCimek::EDIHasznalatban());
    // Kept in members because DoClose closes qCimek before the caller gets to read them.
    _irsz = van ? qCimek->FieldByName(QStringLiteral("isz"))->AsString() : QString();
    _orszagkod2 = van ? qCimek->FieldByName(QStringLiteral("orszagkod2"))->AsString() : QString();
    FCim_Kod = van ? qCimek->FieldByName(QStringLiteral("kod"))->AsInteger() : 0;
    SetModalResult(mrOk);
}

namespace PartCimek {

// Cel is only borrowed and has to live until the dialog closes. True means that OK was pressed;
// with an empty list Cel is unchanged even then.
bool PartnerCimekMegnyitas(int Partner, TDataSet* Cel, const QString& Elotag)
{
    std::unique_ptr<TPartCimekForm, TFormDeleter> f(CreateForm<TPartCimekForm>(nullptr));
    f->p = Partner;
    f->d = Cel;
    f->mezoelotag = Elotag;
    return f->ShowModal() == mrOk;
}

// Without Kerdez no window appears and the default address is read directly. With it, the user's
// choice counts whether or not it is the default, and cancelling leaves both output parameters as
// they were.
bool PartnerAlapertelmezettCim(int Partner, QString& Irsz, QString& Orszagkod2, bool Kerdez)
{
    if (!Kerdez)
        return AlapertelmezettCimOlvasas(Partner, Irsz, Orszagkod2);
    std::unique_ptr<TPartCimekForm, TFormDeleter> f(CreateForm<TPartCimekForm>(nullptr));
    f->p = Partner;
    if (f->ShowModal() != mrOk)
        return false;
    Irsz = f->_irsz;
    Orszagkod2 = f->_orszagkod2;
    return true;
}

bool PartnerCimValasztas(int Partner, int& Kod)
{
    std::unique_ptr<TPartCimekForm, TFormDeleter> f(CreateForm<TPartCimekForm>(nullptr));
    f->p = Partner;
    // Opened before showing, since Locate needs the rows; p must already be set, as it is the
    // query's parameter.
    f->Megnyitas();
    f->qCimek->Locate(QStringLiteral("kod"), Kod);
    if (f->ShowModal() != mrOk)
        return false;
    // Kod changes only on OK, and becomes 0 if the partner has no address.
    Kod = f->FCim_Kod;
    return true;
}

}  // namespace PartCimek
