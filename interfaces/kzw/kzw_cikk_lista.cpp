/*
 * Searches articles through the KZW calls, shows them with their prices and units, and hands the
 * picked one to the caller as a TKZWCikkRecord. StartClick checks the filters and fetches three
 * data sets; AdatokMegjelenitese takes them over and binds them to the grids, where prices and
 * units follow the current article. KZWCikkValasztas runs the window modally: OkClick closes it
 * with mrOk, and SelectedRecord then reads the sets, which must still be loaded. Handlers on
 * dsCIKK keep the buttons in step with the current row. KZW_ArLekerdezes needs no window and
 * fetches the prices itself.
 */
#include "interfaces/kzw/kzw_cikk_lista.h"

#include "interfaces/kzw/tervixapi.kzw.h"

#include "base/kxsystools.h"
#include "costing/editor/anyagvalaszto.h"
#include "costing/parts/ktglistaadatok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "partners/tervix_lekerdezes_parameter_kezelo.h"
#include "platform/core/datetime.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/cxtreelist.h"
#include "platform/grid/gridcolumns.h"
#include "ui/frmelemzogrid.h"
#include "ui/frmtervixsqlfuttatas.h"
#include "ui/guidatamodule.h"
#include "ui/kxdevextools.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QEvent>
#include <QResizeEvent>
#include <QSplitter>

#include <algorithm>

using namespace TervixAPI::KZW;

namespace {

// Article fields the grid does not show.
const char* const RejtettMezok[] = {"ck_type",     "ck_cikkcs3",   "ck_cikkcs4",   "ck_btoszj",    "ck_btostat",
                                    "ck_szallfksz", "ck_vevofksz", "ck_expfksz",   "ck_impfksz",   "ck_euexpfksz",
                                    "ck_euimpfksz", "ck_stcode",   "ck_status",    "ck_tip",       "ck_termkonyv",
                                    "ck_kezel"};

void OszlopokMezokbol(TcxGridDBTableView* View)
{
    // Columns left from the previous search go first, since the new set is a different object and
    // its fields need columns of their own.
    View->ClearItems();
    View->CreateAllItems();
    View->ApplyBestFit();
}

// The detail rows follow the current article.
void Reszletkent(TClientDataSet* Reszlet, TDataSource* Cikkek)
{
    // The master fields are matched against the detail's index, so both name the same key field;
    // with another index the details would not follow the article.
    Reszlet->SetIndexFieldNames(QString::fromLatin1(KZWCikkKulcsMezo));
    Reszlet->SetMasterFields(QString::fromLatin1(KZWCikkKulcsMezo));
    Reszlet->SetMasterSource(Cikkek);
}

}  // namespace

// Builds the views and the group tree, sets the starting filters and connects the handlers. The
// three result sources start without a data set, so each handler must cope with null results until
// the first search.
TfrmKZW_Cikk_Lista::TfrmKZW_Cikk_Lista(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    dsCIKK = new TDataSource(this);
    dsCKBESZ = new TDataSource(this);
    dsMEEC = new TDataSource(this);
    qCsoportok = CreateTervixQuery(
        this, QStringLiteral("select jel ||'-'||nev as jelnev, * from vqnx_cikkcsoport order by jel"));
    dsCsoportok = new TDataSource(this);
    dsCsoportok->SetDataSet(qCsoportok);

    tvCikk = CreateGridView(gridCikk, QStringLiteral("tvCikk"), dsCIKK, {},
                            {.ReadOnly = true, .KeyFieldNames = QString::fromLatin1(KZWCikkKulcsMezo)});
    tvCikk->OptionsView().SetGroupByBox(false);
    tvCikk->FilterRow().SetVisible(true);
    tvCikk->DataController()->KeyFieldNames = QString::fromLatin1(KZWCikkKulcsMezo);
    tvArak = CreateGridView(gridArak, QStringLiteral("tvArak"), dsCKBESZ, {}, {.ReadOnly = true});
    tvMeec = CreateGridView(gridMeec, QStringLiteral("tvMeec"), dsMEEC, {}, {.ReadOnly = true});
    for (TcxGridDBTableView* v : {tvCikk, tvArak, tvMeec}) {
        kxdevextools::SetGridViewReadOnly(v);
        // A double click in any of the three grids counts as OK, but only while btnOk is shown and
        // enabled. A caller that hides btnOk therefore gets a window for browsing only.
        v->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                   Qt::KeyboardModifiers, bool& AHandled) {
            if (!btnOk->isHidden() && btnOk->isEnabled()) {
                AHandled = true;
                OkClick();
            }
        };
    }
    ElemzoGrid1->InitFrame(gridCikk, this, true);

    tlCsoportok->KeyField = QStringLiteral("jel");
    tlCsoportok->ParentField = QStringLiteral("parent");
    tlCsoportok->CreateColumn()->DataBinding.FieldName = QStringLiteral("jelnev");
    tlCsoportok->SetDataSource(dsCsoportok);
    // The double click arrives at the viewport of the tree's inner view, not at the tree itself,
    // so the filter is installed there; eventFilter turns it into a group search.
    if (auto* nezet = tlCsoportok->findChild<QAbstractItemView*>())
        nezet->viewport()->installEventFilter(this);
    // Stretch 0 keeps the first pane at its width when the window grows, and the second takes the
    // extra space.
    spFo->setStretchFactor(0, 0);
    spFo->setStretchFactor(1, 1);
    spFo->setSizes({220, 1000});

    seMettol->SetValue(1);
    seMennyit->SetValue(5000);
    deModositva->SetDate(QDate());
    deModositva->setEnabled(false);
    btnMaxAr->setVisible(true);
    btnBezaras->setVisible(false);

    dsCIKK->OnDataChange = [this](TDataSource*, TField*) { UpdateButtons(); };
    dsCIKK->OnStateChange = [this](TDataSource*) { UpdateButtons(); };
    for (TcxTextEdit* e : {edCikkszam, edNev})
        e->OnKeyDown = [this](QObject*, int& Key, Qt::KeyboardModifiers Shift) { SzuroBillentyu(Key, Shift); };
    connect(cbModositva, &QCheckBox::toggled, this, [this] { ModositvaClick(); });
    connect(btnStart, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(btnKeszlet, &QPushButton::clicked, this, [this] { KeszletClick(); });
    connect(btnMaxAr, &QPushButton::clicked, this, [this] { MaxArClick(); });
    btnMegsem->SetModalResult(mrCancel);
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    connect(btnCsoport, &QPushButton::clicked, this, [this] {
        Tervix_Lekerdezes_Parameter_Kezelo::LekerdezesParameterKezeloMegnyitas(0, this, {QString()}, objectName(),
                                                                             {grpSzures});
    });

    qCsoportok->Close();
    qCsoportok->Open();
    // The tree was bound before the query was opened, so it is refreshed once the rows are there.
    tlCsoportok->FullRefresh();
    UpdateButtons();
}

TfrmKZW_Cikk_Lista::~TfrmKZW_Cikk_Lista()
{
    // Members are destroyed before the base class deletes the child objects, so the data sources
    // outlive the data sets. Detaching them here keeps them from pointing at freed sets.
    ClearData();
}

void TfrmKZW_Cikk_Lista::Init()
{
    ClearData();
    UpdateButtons();
}

// Each source lets go of its set before the set is freed, the details before their master. A
// change signalled by dsCIKK during this still finds cdCIKK alive in SelectedKey. Calling it again
// on empty results does no harm.
void TfrmKZW_Cikk_Lista::ClearData()
{
    dsCKBESZ->SetDataSet(nullptr);
    dsMEEC->SetDataSet(nullptr);
    dsCIKK->SetDataSet(nullptr);
    cdCKBESZ.reset();
    cdMEEC.reset();
    cdCIKK.reset();
    if (lblSorok)
        lblSorok->clear();
}

QString TfrmKZW_Cikk_Lista::SelectedKey() const
{
    if (!cdCIKK || !cdCIKK->Active() || cdCIKK->IsEmpty())
        return QString();
    return cdCIKK->FieldByName(QString::fromLatin1(KZWCikkKulcsMezo))->AsString();
}

// CikkRekord walks the price set to its end, so the cursor is put back on the first row for the
// price grid.
void TfrmKZW_Cikk_Lista::SelectedRecord(TKZWCikkRecord& Cikk) const
{
    KZW_Cikk_Lista::CikkRekord(cdCIKK.get(), cdCKBESZ.get(), Cikk);
    if (cdCKBESZ && cdCKBESZ->Active())
        cdCKBESZ->First();
}

// Choosing and the stock query need a current article; leaving the window is possible at any time.
void TfrmKZW_Cikk_Lista::UpdateButtons()
{
    const bool van = !SelectedKey().isEmpty();
    btnOk->setEnabled(van);
    btnKeszlet->setEnabled(van);
    btnMegsem->setEnabled(true);
    btnBezaras->setEnabled(true);
}

// The old rows are dropped before the checks, so a refused or failed search leaves empty grids and
// not results that no longer match the filters.
void TfrmKZW_Cikk_Lista::StartClick()
{
    ClearData();
    if (seMettol->Value() < 1) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Mettől értéke legalább 1 kell legyen!"));
        return;
    }
    if (seMennyit->Value() < 1) {
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Mennyit értéke legalább 1 kell legyen!"));
        return;
    }
    // The form is disabled during the fetch so that no second search or pick can start on it, and
    // enabled again before any error message is shown.
    setEnabled(false);
    GuiDatamodule::VarakozoKurzor();
    const QDate d = deModositva->Date();
    // The date counts only when the box is ticked and the date is valid and later than day 0 of
    // TDateTime; otherwise 0 is passed.
    const TDateTime datum = cbModositva->isChecked() && d.isValid() && QDateToDateTime(d) > 0 ? QDateToDateTime(d) : 0;
    std::unique_ptr<TClientDataSet> ck, ar, me;
    QString hiba;
    const bool ok = getKZW_Cikkek(edCikkszam->Text().trimmed(), edNev->Text().trimmed(), seMettol->Value(), datum,
                                  seMennyit->Value(), ck, ar, me, hiba);
    if (ok)
        AdatokMegjelenitese(std::move(ck), std::move(ar), std::move(me));
    setEnabled(true);
    GuiDatamodule::NormalKurzor();
    if (!ok) {
        ClearData();
        frmTervixMsgDialog::TervixErrorMessage(QStringLiteral("Sikertelen adatlekérés:\n") + hiba);
    }
    UpdateButtons();
}

// Takes ownership of the three sets, none of which may be null. They are still held by the
// arguments while ClearData frees the previous ones.
void TfrmKZW_Cikk_Lista::AdatokMegjelenitese(std::unique_ptr<TClientDataSet> Cikkek, std::unique_ptr<TClientDataSet> Arak,
                                             std::unique_ptr<TClientDataSet> Meec)
{
    ClearData();
    cdCIKK = std::move(Cikkek);
    cdCKBESZ = std::move(Arak);
    cdMEEC = std::move(Meec);
    tvCikk->BeginUpdate();
    tvArak->BeginUpdate();
    tvMeec->BeginUpdate();
    // Visibility and number format are set on the fields before the columns are created from them.
    // FindField skips a field that the answer does not contain.
    for (const char* m : RejtettMezok)
        if (TField* f = cdCIKK->FindField(QString::fromLatin1(m)))
            f->SetVisible(false);
    // the settlement price as the price query logs it: four decimals, thousands grouped
    if (auto* f = qobject_cast<TNumericField*>(cdCIKK->FindField(QStringLiteral("ck_elszar"))))
        f->SetDisplayFormat(QStringLiteral(",0.0000"));
    dsCIKK->SetDataSet(cdCIKK.get());
    OszlopokMezokbol(tvCikk);
    // the article number 70 pixels wide, or as wide as the longest shown
    if (TcxGridDBColumn* c = tvCikk->GetColumnByFieldName(QString::fromLatin1(KZWCikkKulcsMezo))) {
        // A best fit of 52 pixels gives 70, one of 118 stays 118.
        c->ApplyBestFit();
        c->SetWidth(std::max(70, c->Width()));
    }
    if (TcxGridDBColumn* c = tvCikk->GetColumnByFieldName(QStringLiteral("ck_name")))
        c->SetWidth(240);
    lblSorok->setText(QStringLiteral("%1 bejegyzés").arg(cdCIKK->RecordCount()));
    // The details are linked to dsCIKK before they reach their grids, so these never list the
    // prices and units of all articles at once.
    Reszletkent(cdCKBESZ.get(), dsCIKK);
    Reszletkent(cdMEEC.get(), dsCIKK);
    if (TField* f = cdCKBESZ->FindField(QStringLiteral("ckb_ugyfc")))
        f->SetVisible(false);
    dsCKBESZ->SetDataSet(cdCKBESZ.get());
    dsMEEC->SetDataSet(cdMEEC.get());
    OszlopokMezokbol(tvArak);
    OszlopokMezokbol(tvMeec);
    tvMeec->EndUpdate();
    tvArak->EndUpdate();
    tvCikk->EndUpdate();
    cdCIKK->First();
    UpdateButtons();
}

// Resets the filters only; the rows of the last search stay. Unticking the box also disables the
// date field through ModositvaClick.
void TfrmKZW_Cikk_Lista::TorlesClick()
{
    seMettol->SetValue(1);
    seMennyit->SetValue(50);
    edCikkszam->SetText(QString());
    edNev->SetText(QString());
    cbModositva->setChecked(false);
    deModositva->SetDate(QDate());
}

void TfrmKZW_Cikk_Lista::ModositvaClick()
{
    deModositva->setEnabled(cbModositva->isChecked());
}

void TfrmKZW_Cikk_Lista::CsoportDblClick()
{
    // The tree keeps the group query on its focused node.
    if (!qCsoportok->Active() || qCsoportok->IsEmpty() || !tlCsoportok->FocusedNode())
        return;
    // Group "12" becomes the article filter "12%". The name, date and page filters stay in force
    // and narrow the group further.
    edCikkszam->SetText(qCsoportok->FieldByName(QStringLiteral("jel"))->AsString() + QLatin1Char('%'));
    StartClick();
}

void TfrmKZW_Cikk_Lista::OkClick()
{
    if (SelectedKey().isEmpty())
        return;
    const QString fazis = cdCIKK->FindField(QStringLiteral("ck_fazis"))
                              ? cdCIKK->FieldByName(QStringLiteral("ck_fazis"))->AsString()
                              : QString();
    // The phase is compared as text: "", "0" and "1" pass without a question, while "2" and also
    // "10" ask first. A missing ck_fazis field counts as "". Answering no leaves the window open.
    if (QString::compare(fazis, QStringLiteral("1")) > 0
        && !frmTervixMsgDialog::TervixQuestion(QStringLiteral("Nem aktív cikk! Folytatja?"), -1, nullptr, false, 48))
        return;
    SetModalResult(mrOk);
}

void TfrmKZW_Cikk_Lista::KeszletClick()
{
    std::unique_ptr<TClientDataSet> keszlet;
    QString hiba;
    if (!getKZW_KeszletAdatok(keszlet, hiba, SelectedKey(), 0, 1, 100)) {
        frmTervixMsgDialog::TervixErrorMessage(hiba);
        return;
    }
    frmTervixSQLFuttatas::AdathalmazMutatasa(QStringLiteral("KZW_CikkKeszletLista"), QStringLiteral("KZW Cikk készlet"),
                                             keszlet.get(), this, 750, 300, false, QStringLiteral("Részletek"),
                                             QStringLiteral("Info"), {}, {}, {}, {}, {}, {}, false, {}, {});
}

// Runs the same KZW_ArLekerdezes that serves the price hook, so the price and currency shown are
// the ones a caller of the hook gets.
void TfrmKZW_Cikk_Lista::MaxArClick()
{
    const QString kod = SelectedKey();
    double ar = 0;
    QString deviza, hiba;
    const bool ok = KZW_Cikk_Lista::KZW_ArLekerdezes(kod, ar, deviza, hiba);
    // All values go through one arg call, so a percent sign with a digit in the code or the error
    // text is not taken for a placeholder.
    frmTervixMsgDialog::TervixShowMessage(
        QStringLiteral("Eredmény: %1\rCikkszám: %2\rMax ár: %3\rDevJel: %4\rHiba: %5")
            .arg(BoolToStr(ok, true), kod, FormatFloat(QStringLiteral(",0.#####"), ar), deviza, hiba));
}

void TfrmKZW_Cikk_Lista::Activate()
{
    TTervixDevExForm::Activate();
    SetCaption(QStringLiteral("KZW Cikk (%1)").arg(GetKZWDataBaseTypeName()));
}

void TfrmKZW_Cikk_Lista::resizeEvent(QResizeEvent* event)
{
    TTervixDevExForm::resizeEvent(event);
    // Half of the article grid less 8 pixels: at 1008 wide, w is 500 and the second pane of an
    // equally wide splitter gets 508. The lower bound 0 covers a splitter narrower than w.
    const int w = (gridCikk->width() - 8) / 2;
    spReszletek->setSizes({w, std::max(0, spReszletek->width() - w)});
}

// The sender is not examined: installing this filter on another widget would make double clicks
// there start a group search too. Returning true keeps the tree from handling the double click
// itself.
bool TfrmKZW_Cikk_Lista::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        CsoportDblClick();
        return true;
    }
    return TTervixDevExForm::eventFilter(watched, event);
}

void TfrmKZW_Cikk_Lista::SzuroBillentyu(int& Key, Qt::KeyboardModifiers Shift)
{
    // Enter on the keypad works as well, since the keypad modifier is not among those excluded.
    // Setting Key to 0 marks the key as used.
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter)
        && !(Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        Key = 0;
        StartClick();
    }
}

namespace KZW_Cikk_Lista {

// Ar and Deviza are set on every path: 0 and "HUF" after a failure or when there are no price
// rows.
bool KZW_ArLekerdezes(const QString& Cikkszam, double& Ar, QString& Deviza, QString& Hiba)
{
    TervixNaplo::Naploz(QStringLiteral("-------------- KZW ÁR lekérdezés - ") + Cikkszam);
    Ar = 0;
    Deviza = QStringLiteral("HUF");
    QList<TKZWCikkCKBESZ> arak;
    bool eredmeny = getKZW_CikkArak(Cikkszam, arak, Hiba);
    TervixNaplo::Naploz(QStringLiteral("Eredmény: ") + kxsystools::BoolToYesNo(eredmeny));
    if (eredmeny) {
        TervixNaplo::Naploz(QStringLiteral("Árak száma: ") + QString::number(arak.size()));
        if (!arak.isEmpty())
            TervixNaplo::Naploz(QStringLiteral("Van válasz. Elszámoló ár: ")
                                + FormatFloat(QStringLiteral(",0.0000"), arak.first().ck_elszar));
        try {
            // Prices of several currencies are compared in forints; the one
            // chosen keeps its own currency for the caller's conversion.
            double legtobbFt = 0;
            for (const TKZWCikkCKBESZ& s : arak) {
                // Each row offers two candidates, the base price in forints and the supplier price
                // in its own currency. With 400 HUF and 1.5 EUR at a rate of 390, the values
                // compared are 400 and 585, so 1.5 and "EUR" are returned.
                const std::pair<double, QString> jeloltek[] = {{s.ckb_alapdar, QStringLiteral("HUF")},
                                                               {s.ckb_ar, s.ckb_deviza}};
                for (const auto& [ar, dev] : jeloltek) {
                    // Skipping empty prices also keeps a row without a supplier price from having
                    // its currency converted.
                    if (ar <= 0)
                        continue;
                    const double ft = AnyagValaszto::ArForintban(ar, dev);
                    // On a tie the earlier candidate stays, which within a row is the forint
                    // price.
                    if (ft > legtobbFt) {
                        legtobbFt = ft;
                        Ar = ar;
                        Deviza = dev;
                    }
                }
            }
            // The settlement price takes no part in the comparison; it is used only when no
            // candidate was chosen, and then from the first row.
            if (Ar == 0 && !arak.isEmpty()) {
                Ar = arak.first().ck_elszar;
                Deviza = QStringLiteral("HUF");
            }
        } catch (const Exception& e) {
            // A failed conversion drops the best price found so far too, because the rows not yet
            // compared could hold a higher one.
            Hiba = e.Message();
            Ar = 0;
            Deviza = QStringLiteral("HUF");
            eredmeny = false;
        }
    }
    TervixNaplo::Naploz(QStringLiteral("-------------- KZW ÁR lekérdezés VÉGE ------------ "));
    return eredmeny;
}

void ClearKZWCikkRecord(TKZWCikkRecord& Cikk)
{
    Cikk.Cikkszam.clear();
    Cikk.Nev.clear();
    Cikk.MaxAr = 0;
    Cikk.MaxDeviza.clear();
}

// Of the supplier prices only the first matching row's counts; later rows add just their base
// price. Rows of 1200 HUF with base 1100 and 1500 HUF with base 1350 give 1350 HUF. Without a
// matching row the price stays 0 and the currency empty.
void CikkRekord(TDataSet* Cikkek, TDataSet* Arak, TKZWCikkRecord& Cikk)
{
    ClearKZWCikkRecord(Cikk);
    if (!Cikkek || !Cikkek->Active() || Cikkek->IsEmpty())
        return;
    auto f = [Cikkek](const char* nev) { return Cikkek->FieldByName(QString::fromLatin1(nev)); };
    Cikk.Cikkszam = f("ck_code")->AsString();
    Cikk.Nev = f("ck_name")->AsString();
    Cikk.X = f("ck_w")->AsFloat();
    Cikk.Y = f("ck_h")->AsFloat();
    Cikk.Suly = f("ck_cksp_gsuly")->AsFloat();
    Cikk.Artipus = f("ck_mee")->AsInteger();
    if (!Arak || !Arak->Active())
        return;
    bool elso = true;
    double alapMax = 0;
    for (Arak->First(); !Arak->Eof(); Arak->Next()) {
        // In the window the master link already limits the rows; this test keeps the result right
        // for a price set that is not linked.
        if (Arak->FieldByName(QStringLiteral("ck_code"))->AsString() != Cikk.Cikkszam)
            continue;
        if (elso) {
            Cikk.MaxAr = Arak->FieldByName(QStringLiteral("ckb_ar"))->AsFloat();
            Cikk.MaxDeviza = Arak->FieldByName(QStringLiteral("ckb_deviza"))->AsString();
            elso = false;
        }
        alapMax = std::max(alapMax, Arak->FieldByName(QStringLiteral("ckb_alapdar"))->AsFloat());
    }
    if (!elso && alapMax > Cikk.MaxAr) {
        Cikk.MaxAr = alapMax;
        Cikk.MaxDeviza = QStringLiteral("HUF");
    }
}

// True for a new code and for a known one, since the update on conflict also counts as an affected
// row.
bool SaveToOwnTable(const QString& Cikkszam, const QString& Nev)
{
    TervixNaplo::NaplozFmt(QStringLiteral("*Frissítés a saját táblában (%s, %s)"), {Cikkszam, Nev});
    // One statement: two workstations picking the same new article do not race.
    return GlobalPgConnection->ExecSQL(
               QStringLiteral("insert into vqnx_cikktorzs (vqnxct_cikkszam, vqnxct_nev) values ($1, $2)"
                              " on conflict (vqnxct_cikkszam) do update set vqnxct_nev = excluded.vqnxct_nev"),
               {Cikkszam, Nev})
           > 0;
}

bool KZWCikkValasztas(TKZWCikkRecord& Cikk, QObject* Owner)
{
    std::unique_ptr<TfrmKZW_Cikk_Lista> f(
        CreateForm<TfrmKZW_Cikk_Lista>(Owner ? Owner : static_cast<QObject*>(Application()->MainForm())));
    f->Init();
    f->btnOk->setVisible(true);
    f->btnMegsem->setVisible(true);
    f->btnBezaras->setVisible(false);
    // The code is only written into the filter; the user starts the search.
    if (!Cikk.Cikkszam.isEmpty())
        f->edCikkszam->SetText(Cikk.Cikkszam);
    if (f->ShowModal() != mrOk)
        return false;
    // Working on a copy leaves the caller's record unchanged on cancel, and keeps its values in
    // fields that CikkRekord does not set.
    TKZWCikkRecord r = Cikk;
    f->SelectedRecord(r);
    Cikk = r;
    SaveToOwnTable(Cikk.Cikkszam, Cikk.Nev);
    return true;
}

}  // namespace KZW_Cikk_Lista
