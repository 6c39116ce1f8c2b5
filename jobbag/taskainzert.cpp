/*
 * Manages the inserts of a job bag: lists them with the quantity their dispatches need, links them
 * to dispatches, issues their articles from stock and adds them to invoice lines. TaskaInzertek
 * creates the form, and Megnyitas must run before it is shown, because it stores the job-bag
 * number that the queries and buttons use. Inzertek is the master list, and scrolling it reopens
 * DiszpoInzert with the links of the current insert. Changes to inserts and links go to the
 * database first and then through InzertekFrissites, which reloads both lists so the summed need
 * is recalculated. The stock and invoice steps depend on hooks and stop or roll back the line when
 * these are unset or return false.
 */
#include "jobbag/taskainzert.h"
#include "jobbag/rtaskainzert.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixdiszpodata.h"
#include "framework/tervixquery.h"
#include "jobbag/ujinzert.h"
#include "partners/partnerracs.h"
#include "platform/core/sysutils.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"

#include <climits>
#include "hooks/finishedgoodshooks.h"
#include "hooks/stockhooks.h"
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;

namespace {

const QString InzertekSQL = QStringLiteral(
    "select inzertek.*, cikk.kod as cikkkod, cikk.cikkszam, "
    "case when inzertek.inz_muvelet then '--------' else cikk.nev end as cikknev, cikk.raktar, cikk.suly,"
    " cast(coalesce(sum(case when di.fix then di.fixmennyiseg else d.pld end), 0) as bigint) as igeny,"
    " m.nev as muveletnev "
    "from inzertek left join cikk on cikk.kod=inzertek.cikk"
    " left join diszpoinzert di on di.inzertkod=inzertek.kod and di.x_aktiv"
    " left join szallit d on d.kod=di.diszpokod"
    " left join tervixszotar m on m.kod=inzertek.tin_muveletkod "
    "where inzertek.taska=:szam and inzertek.x_aktiv "
    "group by inzertek.kod, cikk.kod, m.nev order by inzertek.kod");

}  // namespace

namespace TaskaInzert {

// Computes the need of one insert by the same rule as the igeny column of InzertekSQL, so a change
// to one sum has to be made in the other too. With no active link the coalesce gives 0.
qint64 InzertIgeny(int Inzert)
{
    QVariant v;
    TervixQuery::GetSQLValue(
        QStringLiteral("select cast(coalesce(sum(case when di.fix then di.fixmennyiseg else d.pld end), 0) as bigint)"
                       " from diszpoinzert di"
                       " left join szallit d on d.kod=di.diszpokod where di.inzertkod=:kod and di.x_aktiv"),
        {QStringLiteral("kod")}, {Inzert}, QString(), v);
    return v.toLongLong();
}

// The dispatch links are deleted for good, while the insert row stays and is only marked inactive
// with the user and time, which takes it out of InzertekSQL. Both statements share a transaction,
// and Commit is reached only if neither throws, so an insert can't be deactivated with its links
// left behind.
void InzertTorles(int Inzert)
{
    TPgTransaction tr(GlobalPgConnection.data());
    TervixQuery::ExecSQLParams(QStringLiteral("delete from diszpoinzert where inzertkod=:kod"), {QStringLiteral("kod")},
                               {Inzert});
    TervixQuery::ExecSQLParams(
        QStringLiteral("update inzertek set x_aktiv=false, x_del_user=:user, x_del_date=current_timestamp where kod=:kod"),
        {QStringLiteral("user"), QStringLiteral("kod")}, {TervixCommonTools::AktUserKod, Inzert});
    tr.Commit();
}

// Runs the form modally. When Megnyitas returns false it has already told the user why, and the
// form is dropped without being shown.
void TaskaInzertek(int Taska, bool CsakNezet, bool Szamlara, TDataSet* SzamlaSorok, TDataSet* TaskaDS)
{
    std::unique_ptr<TInzertekForm, TFormDeleter> f(CreateForm<TInzertekForm>(nullptr));
    if (!f->Megnyitas(Taska, CsakNezet, Szamlara, SzamlaSorok, TaskaDS))
        return;
    f->ShowModal();
}

}  // namespace TaskaInzert

using TaskaInzert::InzertIgeny;
using TaskaInzert::InzertTorles;
using TaskaInzert::TaskaInzertek;

TInzertekForm::TInzertekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Inzertek = CreateTervixQuery(this, InzertekSQL);
    Inzertek->setObjectName(QStringLiteral("Inzertek"));
    // The key of the dispatch is renamed to d_kod because di.* brings its own kod, which must
    // remain the key of the link row: diszpoinzert is the table being updated, and the joined
    // dispatch columns are for display.
    DiszpoInzert = CreateTervixQuery(this,
                                     QStringLiteral("select d.kod as d_kod, d.sor, d.datum, d.felpakolas, d.ceg, d.isz,"
                                                    " d.pld, d.varos, di.* from diszpoinzert di "
                                                    "left join szallit d on d.kod=di.diszpokod "
                                                    "where di.inzertkod=:kod "
                                                    "order by d.sor, di.kod"),
                                     true, QStringLiteral("kod"), QStringLiteral("diszpoinzert_kod_seq"));
    DiszpoInzert->SetUpdatingTable(QStringLiteral("diszpoinzert"));
    DiszpoInzert->setObjectName(QStringLiteral("DiszpoInzert"));
    Diszpo = new TTervixDiszpoData(this);
    Diszpo->setObjectName(QStringLiteral("Diszpo"));
    dsInzertek = new TDataSource(this);
    dsInzertek->setObjectName(QStringLiteral("dsInzertek"));
    dsInzertek->SetDataSet(Inzertek);
    dsDiszpoInzert = new TDataSource(this);
    dsDiszpoInzert->SetDataSet(DiszpoInzert);
    dsDiszpo = new TDataSource(this);
    dsDiszpo->SetDataSet(Diszpo);
    // The grids exist only after setupUi, while the views built below also need the data sources,
    // so the sources are created before it and the views after it.
    setupUi(this);
    tvInzertek = PartnerRacs::Nezet(cxGridInzertek, QStringLiteral("tvInzertek"), dsInzertek,
                                    {{"", "nev", "Megnevezés"},
                                     {"", "muveletnev", "Művelet"},
                                     {"", "tervmennyiseg", "Terv. db"},
                                     {"", "cikkszam", "Cikkszám"},
                                     {"", "cikknev", "Cikk"},
                                     {"", "suly", "g/db"},
                                     {"", "raktar", "Akt. készlet"},
                                     {"", "igeny", "Igény"},
                                     {"", "inz_muvelet", "Művelet"},
                                     {"", "inz_kiadva", "Kiadva"}});
    tvDiszpoInzert = PartnerRacs::Nezet(cxGridDiszpoInzert, QStringLiteral("tvDiszpoInzert"), dsDiszpoInzert,
                                        {{"", "sor", "Sor"},
                                         {"", "ceg", "Cég"},
                                         {"", "isz", "I.sz."},
                                         {"", "varos", "Város"},
                                         {"", "datum", "Határidő"},
                                         {"", "felpakolas", "Felpakolás"},
                                         {"", "pld", "Szállítandó"},
                                         {"", "fix", "Fix"},
                                         {"", "fixmennyiseg", "Fix mennyiség"}});
    tvDiszpo = PartnerRacs::Nezet(cxGridDiszpo, QStringLiteral("tvDiszpo"), dsDiszpo,
                                  {{"", "ki", "Irány"},
                                   {"", "sor", "Sor"},
                                   {"", "datum", "Dátum"},
                                   {"", "ido", "Idő"},
                                   {"", "pld", "Mennyiség"},
                                   {"", "ceg", "Cég"},
                                   {"", "varos", "Város"},
                                   {"", "utca", "Utca"},
                                   {"", "isz", "I.Sz."},
                                   {"", "tipusnev", "Típus"}});
    // btnFelveszClick takes over all the selected rows, so several dispatches can be linked in one
    // go.
    tvDiszpo->OptionsSelection.MultiSelect = true;
    tvDiszpo->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                      Qt::KeyboardModifiers, bool& AHandled) {
        AHandled = true;
        btnFelveszClick();
    };
    // Keeps the link list in step with the current insert. With no insert the key is -1, so the
    // links of the previous one don't stay on screen.
    Inzertek->AfterScroll.AddListener([this](TDataSet*) {
        TervixQuery::ReopenByParam(DiszpoInzert, QStringLiteral("kod"),
                                   Inzertek->IsEmpty() ? -1 : Inzertek->FieldByName(QStringLiteral("kod"))->AsInteger(),
                                   true);
    });
    connect(btnUjCikk, &QPushButton::clicked, this, [this] { UjClick(false); });
    connect(btnUjMuvelet, &QPushButton::clicked, this, [this] { UjClick(true); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { btnModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { btnTorlesClick(); });
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { btnFelveszClick(); });
    connect(btnDiszpoInzertTorles, &QPushButton::clicked, this, [this] { btnDiszpoInzertTorlesClick(); });
    connect(btnKeszletrol, &QPushButton::clicked, this, [this] { btnKeszletrolClick(); });
    connect(btnCikkBeallitas, &QPushButton::clicked, this, [this] { btnCikkBeallitasClick(); });
    connect(btnSzamlara, &QPushButton::clicked, this, [this] { btnSzamlaraClick(); });
    // FTaska is read at the click, not here: Megnyitas sets it only after the constructor has
    // finished.
    connect(btnNyomtatas, &QPushButton::clicked, this, [this] {
        RTaskaInzert::TaskaDiszpoNyomtatas(FTaska, false);
    });
    btnBezaras->SetModalResult(mrCancel);
}

TInzertekForm::~TInzertekForm() = default;

// Loads the inserts and sets up the buttons for editing or viewing. Returns false, after a
// message, if the view-only mode finds nothing to show; in edit mode an empty list is fine, since
// inserts can be added.
bool TInzertekForm::Megnyitas(int Taska, bool CsakNezet, bool Szamlara, TDataSet* SzamlaSorok, TDataSet* TaskaDS)
{
    FTaska = Taska;
    // Both datasets belong to the caller and are kept as plain pointers, so they must outlive the
    // modal run. Either may be null, which btnSzamlaraClick checks.
    FSzamlaSorok = SzamlaSorok;
    FTaskaDS = TaskaDS;
    InzertekFrissites(0);
    if (CsakNezet && Inzertek->IsEmpty()) {
        frmTervixMsgDialog::TervixShowMessage(L("A táskához nincs inzert!"));
        return false;
    }
    // View-only mode hides every control that changes inserts, links or stock, together with the
    // dispatch list that feeds them. btnCikkBeallitas works the other way round and appears only
    // in this mode.
    for (QWidget* w : {static_cast<QWidget*>(btnUjCikk), static_cast<QWidget*>(btnUjMuvelet),
                       static_cast<QWidget*>(btnModositas), static_cast<QWidget*>(btnTorles),
                       static_cast<QWidget*>(btnFelvesz), static_cast<QWidget*>(btnKeszletrol),
                       static_cast<QWidget*>(btnDiszpoInzertTorles), static_cast<QWidget*>(cxGridDiszpo)})
        w->setVisible(!CsakNezet);
    edLeiras->SetReadOnly(CsakNezet);
    btnCikkBeallitas->setVisible(CsakNezet);
    btnSzamlara->setVisible(Szamlara);
    // The dispatch list is opened only for editing, as its grid is hidden otherwise;
    // btnFelveszClick therefore tests Active before reading it.
    if (!CsakNezet)
        Diszpo->ListaMegnyitas(Taska);
    return true;
}

// Reloads the inserts and then chooses the row: -1 goes to the last one, a positive code to that
// insert, and 0 leaves the position as the reopening set it. The list is ordered by kod, so -1
// suits a newly added insert.
void TInzertekForm::InzertekFrissites(int Kod)
{
    TervixQuery::ReopenByParam(Inzertek, QStringLiteral("szam"), FTaska, true);
    if (Kod == -1)
        Inzertek->Last();
    else if (Kod > 0)
        Inzertek->Locate(QStringLiteral("kod"), Kod);
    // Reopened explicitly so that changed links show up even if the insert row itself did not
    // move.
    TervixQuery::ReopenByParam(DiszpoInzert, QStringLiteral("kod"),
                               Inzertek->IsEmpty() ? -1 : Inzertek->FieldByName(QStringLiteral("kod"))->AsInteger(), true);
}

// The code -1 asks the editor for a new insert. The list is reloaded only when the editor reports
// success.
void TInzertekForm::UjClick(bool Muvelet)
{
    if (UjInzert::InzertSzerkesztes(-1, FTaska, Muvelet, false))
        InzertekFrissites(-1);
}

void TInzertekForm::btnModositasClick()
{
    // With an empty list there is nothing to modify, so the button starts a new article insert
    // instead.
    if (Inzertek->IsEmpty()) {
        UjClick(false);
        return;
    }
    const int kod = Inzertek->FieldByName(QStringLiteral("kod"))->AsInteger();
    if (UjInzert::InzertSzerkesztes(kod, FTaska, false, false))
        InzertekFrissites(kod);
}

void TInzertekForm::btnTorlesClick()
{
    if (Inzertek->IsEmpty())
        return;
    const int kod = Inzertek->FieldByName(QStringLiteral("kod"))->AsInteger();
    // If the insert has links, the warning goes in front of the question. Without links the text
    // would begin with the space that separates the two, which trimmed removes.
    const QString kerdes = ((DiszpoInzert->IsEmpty() ? QString() : L("Az inzert szerepel diszpónál!")) +
                            L(" Valóban törli a kijelölt inzertet?"))
                               .trimmed();
    if (TervixQuestion(kerdes)) {
        try {
            InzertTorles(kod);
        } catch (const std::exception& e) {
            TervixErrorMessage(QString::fromUtf8(e.what()));
        }
    }
    // Runs after a refusal or an error as well, so the list shows the state of the database; the
    // deleted code can't be looked up any more, hence 0.
    InzertekFrissites(0);
}

// Links the given dispatches to the current insert. A dispatch that already has an active link is
// added again only if the user agrees: of three dispatches with one already linked and refused,
// two rows are inserted.
void TInzertekForm::Felvesz(const QList<int>& DiszpoKodok)
{
    if (Inzertek->IsEmpty() || DiszpoKodok.isEmpty())
        return;
    const int kod = Inzertek->FieldByName(QStringLiteral("kod"))->AsInteger();
    QList<int> felvenni;
    for (int d : DiszpoKodok) {
        if (TervixQuery::SQLHasRows(
                QStringLiteral("select 1 from diszpoinzert where diszpokod=:d and inzertkod=:i and x_aktiv"),
                {QStringLiteral("d"), QStringLiteral("i")}, {d, kod}) &&
            !TervixQuestion(L("A diszpónál mer szerepel ez az inzert. Újra felveszi?")))
            continue;
        felvenni << d;
    }
    // All questions are answered before the transaction starts, so none stays open while a dialog
    // waits. The inserts are committed together or, if one throws, not at all.
    try {
        TPgTransaction tr(GlobalPgConnection.data());
        for (int d : felvenni)
            TervixQuery::ExecSQLParams(
                QStringLiteral("insert into diszpoinzert (diszpokod, inzertkod, x_ins_user) values (:d, :i, :u)"),
                {QStringLiteral("d"), QStringLiteral("i"), QStringLiteral("u")}, {d, kod, TervixCommonTools::AktUserKod});
        tr.Commit();
    } catch (const std::exception& e) {
        TervixErrorMessage(QString::fromUtf8(e.what()));
    }
    InzertekFrissites(kod);
    DiszpoInzert->Last();
}

void TInzertekForm::btnFelveszClick()
{
    QList<int> kodok;
    for (int i : tvDiszpo->Controller()->SelectedRecordIndexes())
        kodok << tvDiszpo->DataController()->Values(i, QStringLiteral("kod")).toInt();
    // With no selected rows the current dispatch is used.
    if (kodok.isEmpty() && Diszpo->Active() && !Diszpo->IsEmpty())
        kodok << Diszpo->FieldByName(QStringLiteral("kod"))->AsInteger();
    Felvesz(kodok);
}

void TInzertekForm::btnDiszpoInzertTorlesClick()
{
    if (!DiszpoInzert->Active() || DiszpoInzert->IsEmpty())
        return;
    const int kod = Inzertek->FieldByName(QStringLiteral("kod"))->AsInteger();
    // The row count before and after tells whether SorTorles really removed the link. If it did,
    // the inserts are reloaded so that the need drops accordingly, and the same insert is selected
    // again.
    const int n = DiszpoInzert->RecordCount();
    PartnerRacs::SorTorles(DiszpoInzert);
    if (DiszpoInzert->RecordCount() != n)
        InzertekFrissites(kod);
}

// Issues the article of the current insert from stock. Operations and inserts without an article
// are turned away first, as there is nothing to issue.
void TInzertekForm::btnKeszletrolClick()
{
    if (Inzertek->IsEmpty())
        return;
    if (Inzertek->FieldByName(QStringLiteral("inz_muvelet"))->AsBoolean()) {
        TervixErrorMessage(L("Csak művelet, nincs cikk!"));
        return;
    }
    const int cikk = Inzertek->FieldByName(QStringLiteral("cikkkod"))->AsInteger();
    // The article comes from a left join, so cikkkod is null when the insert has none.
    if (Inzertek->FieldByName(QStringLiteral("cikkkod"))->IsNull() || cikk <= 0) {
        TervixErrorMessage(L("Az inzerthez nincs cikk kapcsolva!"));
        return;
    }
    const int kod = Inzertek->FieldByName(QStringLiteral("kod"))->AsInteger();
    // Suggests what is still to be issued: a need of 1700 with 500 issued gives 1200. If more was
    // issued than needed, say 500 against 300, the -200 is raised to 0, and the upper bound keeps
    // the cast to int from overflowing.
    const qint64 javaslat = Inzertek->FieldByName(QStringLiteral("igeny"))->AsLargeInt() -
                            Inzertek->FieldByName(QStringLiteral("inz_kiadva"))->AsLargeInt();
    std::unique_ptr<TInzertKiadasForm, TFormDeleter> f(CreateForm<TInzertKiadasForm>(nullptr));
    f->edMennyiseg->SetValue(int(std::clamp<qint64>(javaslat, 0, INT_MAX)));
    if (f->ShowModal() != mrOk)
        return;
    const int menny = f->edMennyiseg->Value();
    f.reset();
    // The issued quantity is booked on the insert only after the stock hook has succeeded; an
    // unset hook or a false result leaves the insert unchanged.
    if (!StockHooks.KeszletKiadasProc || !StockHooks.KeszletKiadasProc(FTaska, cikk, menny))
        return;
    // Added in SQL instead of writing back a total computed here, so an issue booked meanwhile by
    // another user isn't overwritten.
    TervixQuery::ExecSQLParams(QStringLiteral("update inzertek set inz_kiadva=inz_kiadva + :m where kod=:kod"),
                               {QStringLiteral("m"), QStringLiteral("kod")}, {menny, kod});
    QVariant v;
    // Asked from the database after the issue, because the raktar value in the list was loaded
    // before it. True only for an active article whose stock is exactly 0; a null result counts as
    // false.
    TervixQuery::GetSQLValue(QStringLiteral("select raktar = 0 and aktiv from cikk where kod=:kod"), {QStringLiteral("kod")},
                             {cikk}, QString(), v);
    if (v.toBool() &&
        TervixQuestion(L("Inaktívvá teszi a(z) ") + Inzertek->FieldByName(QStringLiteral("cikknev"))->AsString() +
                       L(" cikket?")))
        TervixQuery::ExecSQLParams(QStringLiteral("update cikk set aktiv=false where kod=:kod"), {QStringLiteral("kod")},
                                   {cikk});
    InzertekFrissites(kod);
}

// Opens the same editor as btnModositasClick but with the last flag true, and does nothing on an
// empty list.
void TInzertekForm::btnCikkBeallitasClick()
{
    if (Inzertek->IsEmpty())
        return;
    const int kod = Inzertek->FieldByName(QStringLiteral("kod"))->AsInteger();
    if (UjInzert::InzertSzerkesztes(kod, FTaska, false, true))
        InzertekFrissites(kod);
}

// Appends an invoice line for the current insert, with its need as the quantity. Vtsz and afa are
// copied from the job bag when its dataset was given.
void TInzertekForm::btnSzamlaraClick()
{
    if (Inzertek->IsEmpty() || !FSzamlaSorok)
        return;
    FSzamlaSorok->Append();
    FSzamlaSorok->FieldByName(QStringLiteral("Nev"))->SetAsString(Inzertek->FieldByName(QStringLiteral("nev"))->AsString());
    FSzamlaSorok->FieldByName(QStringLiteral("me"))->SetAsString(QStringLiteral("db"));
    if (FTaskaDS) {
        FSzamlaSorok->FieldByName(QStringLiteral("Vtsz"))->SetAsVariant(FTaskaDS->FieldByName(QStringLiteral("vtsz"))->AsVariant());
        FSzamlaSorok->FieldByName(QStringLiteral("afa"))->SetAsVariant(FTaskaDS->FieldByName(QStringLiteral("afa"))->AsVariant());
    }
    FSzamlaSorok->FieldByName(QStringLiteral("db"))->SetAsLargeInt(Inzertek->FieldByName(QStringLiteral("igeny"))->AsLargeInt());
    // The line is posted only if the dialog hook accepts it. A refusal or an unset hook cancels
    // the append, so no half-filled line remains.
    if (FinishedGoodsHooks.SzamlaSorDialogusProc && FinishedGoodsHooks.SzamlaSorDialogusProc(FSzamlaSorok))
        FSzamlaSorok->Post();
    else
        FSzamlaSorok->Cancel();
}

TInzertKiadasForm::TInzertKiadasForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    // The same range as the clamp in btnKeszletrolClick, so a suggested quantity always fits the
    // editor and a negative issue can't be entered.
    edMennyiseg->SetMinValue(0);
    edMennyiseg->SetMaxValue(INT_MAX);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TInzertKiadasForm::~TInzertKiadasForm() = default;
