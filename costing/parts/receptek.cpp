/*
 * Keeps film recipes, their lines and the components in the database and runs the two modal
 * masters that edit them. Simple edits go through the datasets of the forms, while switching a
 * record on or off, copying a recipe and assigning an article run as direct SQL. Because that SQL
 * goes past the datasets, a button handler first posts pending edits, then runs the statement,
 * then reopens the list on the affected key. In the recipe master the lines follow the current
 * recipe: a move in qReceptek reloads qSorok with the new key. The component master can be opened
 * from the recipe master, which rereads its own lists afterwards.
 */
#include "costing/parts/receptek.h"

#include "costing/editor/partszin.h"
#include "costing/editor/torzsracs.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/db/fields.h"
#include "platform/db/pgconnection.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "ui/mtetel.h"

#include <QApplication>
#include <QStringList>
#include "hooks/stockitemshooks.h"

namespace Receptek {

namespace {

// The QueryValue and ExecSQL calls of this namespace share this one connection. ReceptMasolas
// depends on that: its transaction is opened on the same connection as the inserts it has to
// cover.
TPgConnection* Kapcsolat()
{
    return GlobalPgConnection.data();
}

// Every right-hand side of an SQL update sees the row as it was before the update, so the case
// branches test the old state. With prefix rec, an active row gets rec_x_aktiv false and a new
// rec_x_del_user and rec_x_del_date; an inactive one turns true and keeps both stamps. The
// returning clause yields the state after the flip.
bool AktivValtas(const QString& Tabla, const QString& Elotag, const QString& Kulcs, int Kod)
{
    // One statement: the flip and the stamp of a deactivation together.
    const QString sql = QStringLiteral(
        "update %1 set %2_x_aktiv = not %2_x_aktiv, "
        "%2_x_del_user = case when %2_x_aktiv then $1 else %2_x_del_user end, "
        "%2_x_del_date = case when %2_x_aktiv then localtimestamp else %2_x_del_date end "
        "where %3 = $2 returning %2_x_aktiv")
        // sql-from-code: table, prefix and key of the recipe tables
        .arg(Tabla, Elotag, Kulcs);
    // The table, prefix and key are pasted into the SQL text, so callers must pass fixed names
    // from the code and no user input. The user and the record key travel as parameters.
    return Kapcsolat()->QueryValue(sql, {TervixCommonTools::AktUserKod, Kod}).toBool();
}

}  // namespace

QString KomponensekSQL()
{
    // The left join keeps components that have no stock article; their cikkszam and nev are null.
    // Inactive components are listed too, otherwise they could not be selected and switched back
    // on.
    return QStringLiteral("select komponensek.*, cikk.cikkszam, cikk.nev from komponensek\n"
                          "left join cikk on cikk.kod=komponensek.komp_cikkkod\n"
                          "order by komp_nev");
}

QString ReceptekSQL()
{
    return QStringLiteral("select * from receptek order by rec_nev");
}

QString ReceptSorokSQL()
{
    // There is no filter on komp_x_aktiv here, so a recipe still shows the name of a component
    // that was switched off after the line was made.
    return QStringLiteral("select receptkomponens.*, komponensek.komp_nev from receptkomponens\n"
                          "left join komponensek on komp_kod=komponenskod\n"
                          "where receptkod=:kod\n"
                          "order by komp_nev");
}

QString AktivKomponensekSQL()
{
    return QStringLiteral("select * from komponensek where komp_x_aktiv order by komp_nev");
}

// Aktiv is the state before the flip: one button both removes and restores, and the question has
// to name the step that is about to happen.
QString ReceptTorlesKerdes(bool Aktiv)
{
    return Aktiv ? QStringLiteral("Valóban törli a kijelölt receptúrát?")
                 : QStringLiteral("Valóban visszaállítja a kijelölt receptúrát?");
}

QString KomponensTorlesKerdes(bool Aktiv)
{
    return Aktiv ? QStringLiteral("Valóban törli a kijelölt komponenst?")
                 : QStringLiteral("Valóban visszaállítja a kijelölt komponenst?");
}

QString SorTorlesKerdes()
{
    return QStringLiteral("Valóban törli a komponenst?");
}

int UjRecept(const QString& Nev)
{
    return Kapcsolat()
        ->QueryValue(QStringLiteral("insert into receptek (rec_nev, rec_x_ins_user) values ($1, $2) returning rec_kod"),
                     {Nev, TervixCommonTools::AktUserKod})
        .toInt();
}

bool ReceptAktivValtas(int RecKod)
{
    return AktivValtas(QStringLiteral("receptek"), QStringLiteral("rec"), QStringLiteral("rec_kod"), RecKod);
}

int ReceptMasolas(int RecKod)
{
    // The copy and its lines become permanent together at Commit. An exception before that point
    // leaves the function with the transaction uncommitted.
    TPgTransaction tr(Kapcsolat());
    // Every column but the key, so columns added later come along.
    const QString oszlopok = Kapcsolat()
        ->QueryValue(QStringLiteral("select string_agg(quote_ident(attname), ', ' order by attnum) from pg_attribute "
                                    "where attrelid = 'receptek'::regclass and attnum > 0 and not attisdropped "
                                    "and attname <> 'rec_kod'"))
        .toString();
    // The select list starts as the same column list as the insert list, and only the rec_nev
    // entry is replaced in place. The two lists match by position, so entries must not be added,
    // dropped or reordered in just one of them.
    QStringList valaszt = oszlopok.split(QStringLiteral(", "));
    for (QString& o : valaszt)
        if (o == QLatin1String("rec_nev"))
            o = QStringLiteral("coalesce(rec_nev, '') || '*'");
    // The key is missing from both lists, so the database assigns a new one. The coalesce is
    // needed because null || '*' is null in SQL: a recipe without a name is copied as "*", and
    // "Matt" becomes "Matt*".
    const QVariant uj = Kapcsolat()->QueryValue(
        QStringLiteral("insert into receptek (%1) select %2 from receptek where rec_kod = $1 returning rec_kod")
            // sql-from-code: column names read from the catalogue, quoted
            .arg(oszlopok, valaszt.join(QStringLiteral(", "))),
        {RecKod});
    const int ujKod = uj.toInt();
    // The lines can only be copied now, since they need the key of the new recipe, and they must
    // be copied before the Commit to belong to the same transaction.
    TervixCommonTools::RowCopy(QStringLiteral("receptkomponens"), QStringLiteral("receptkod"), QStringLiteral("kod"),
                               RecKod, ujKod);
    tr.Commit();
    return ujKod;
}

int UjSor(int RecKod, int KompKod)
{
    return Kapcsolat()
        ->QueryValue(QStringLiteral("insert into receptkomponens (receptkod, komponenskod) values ($1, $2) returning kod"),
                     {RecKod, KompKod})
        .toInt();
}

void SorTorles(int SorKod)
{
    Kapcsolat()->ExecSQL(QStringLiteral("delete from receptkomponens where kod = $1"), {SorKod});
}

int UjKomponens(const QString& Nev)
{
    return Kapcsolat()
        ->QueryValue(
            QStringLiteral("insert into komponensek (komp_nev, komp_x_ins_user) values ($1, $2) returning komp_kod"),
            {Nev, TervixCommonTools::AktUserKod})
        .toInt();
}

bool KomponensAktivValtas(int KompKod)
{
    return AktivValtas(QStringLiteral("komponensek"), QStringLiteral("komp"), QStringLiteral("komp_kod"), KompKod);
}

void KomponensCikk(int KompKod, int CikkKod)
{
    Kapcsolat()->ExecSQL(QStringLiteral("update komponensek set komp_cikkkod = $1 where komp_kod = $2"),
                         {CikkKod, KompKod});
}

}  // namespace Receptek

namespace {

// Called before anything that reads the database directly, reopens the dataset or moves on. A
// closed dataset or one with no pending edit is left alone, so callers need not check the state.
void Mentes(TDataSet* d)
{
    if (d->Active() && d->State() != dsBrowse)
        d->Post();
}

// Reopens the list and returns to the row by its key.
void Ujranyitas(TDataSet* d, const QString& Kulcs, int Kod)
{
    // With the controls disabled, the AfterScroll handler of the recipe list skips its work, so
    // the lines are not reloaded for rows passed on the way to Kod. The caller has to load them
    // afterwards, as ReceptekFrissites does.
    const TDisableControls tiltas(d);
    d->Close();
    d->Open();
    d->Locate(Kulcs, Kod);
}

// Gives -1 for an empty dataset, so SorokNyitasa can still open the lines with a key that belongs
// to no recipe instead of reading a field of a missing row.
int Kod(TDataSet* d, const char* Mezo)
{
    return d->IsEmpty() ? -1 : d->FieldByName(QLatin1String(Mezo))->AsInteger();
}

}  // namespace

TReceptekForm::TReceptekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    using namespace TorzsRacs;
    qReceptek = Tabla(this, Receptek::ReceptekSQL(), QStringLiteral("receptek"), QStringLiteral("rec_kod"),
                      QStringLiteral("qReceptek"));
    qReceptek->SetKeySequence(QStringLiteral("receptek_rec_kod_seq"));
    qReceptek->OnNewRecord = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("rec_x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    };
    qSorok = Tabla(this, Receptek::ReceptSorokSQL(), QStringLiteral("receptkomponens"), QStringLiteral("kod"),
                   QStringLiteral("qSorok"));
    qSorok->SetKeySequence(QStringLiteral("receptkomponens_kod_seq"));
    // Holds active components only. Its current row supplies the component of a new line in
    // UjSorClick.
    qKomponensek = CreateTervixQuery(this, Receptek::AktivKomponensekSQL());
    qKomponensek->setObjectName(QStringLiteral("qKomponensek"));
    dsReceptek = Forras(this, qReceptek, QStringLiteral("dsReceptek"));
    dsSorok = Forras(this, qSorok, QStringLiteral("dsSorok"));
    dsKomponensek = Forras(this, qKomponensek, QStringLiteral("dsKomponensek"));

    // The grids and buttons used below exist only after this call, while the data sources made
    // above are what the grid views are bound to.
    setupUi(this);

    const TGridColumns tvReceptekOszlopok = {
        {QStringLiteral("rec_nev"), QStringLiteral("Megnevezés"), {}, 0, true, true},
        {QStringLiteral("rec_suly"), QStringLiteral("Tömeg (g/m2)"), {}, 0, true, true},
        {QStringLiteral("rec_x_aktiv"), QStringLiteral("Aktív"), {}, 0, true, true}};
    const TGridColumns tvSorokOszlopok = {{QStringLiteral("komp_nev"), QStringLiteral("Komponens"), {}, 0, true, true},
                                          {QStringLiteral("arany"), QStringLiteral("Arány")}};
    const TGridColumns tvKomponensekOszlopok = {
        {QStringLiteral("komp_nev"), QStringLiteral("Komponens"), {}, 0, true, true}};
    const TGridViewOptions torzs{.GroupByBox = true, .ColumnPrefix = QStringLiteral("col")};
    tvReceptek = CreateGridView(gridReceptek, QStringLiteral("tvReceptek"), dsReceptek, tvReceptekOszlopok, torzs);
    tvSorok = CreateGridView(gridSorok, QStringLiteral("tvSorok"), dsSorok, tvSorokOszlopok, torzs);
    tvKomponensek =
        CreateGridView(gridKomponensek, QStringLiteral("tvKomponensek"), dsKomponensek, tvKomponensekOszlopok, torzs);

    connect(btnUjRecept, &QPushButton::clicked, this, [this] { UjReceptClick(); });
    connect(btnTorlesRecept, &QPushButton::clicked, this, [this] { TorlesReceptClick(); });
    connect(btnMasolas, &QPushButton::clicked, this, [this] { MasolasClick(); });
    connect(btnKomponensek, &QPushButton::clicked, this, [this] { KomponensekClick(); });
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    connect(btnTorlesSor, &QPushButton::clicked, this, [this] { TorlesSorClick(); });
    btnBezaras->SetModalResult(mrCancel);
    // Leaving the lines grid posts a pending line.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* Regi, QWidget* Uj) {
        // Cell editors inside the grid count as the grid, so moving between cells does not post.
        // Qt reports a null widget when the application loses focus; that counts as outside, so
        // switching to another program posts the line as well.
        const auto benne = [this](QWidget* w) { return w && (w == gridSorok || gridSorok->isAncestorOf(w)); };
        if (benne(Regi) && !benne(Uj))
            Mentes(qSorok);
    });

    // Both lists are opened before AfterScroll is assigned, so opening them does not load lines;
    // the direct SorokNyitasa call at the end loads them once.
    qKomponensek->Open();
    qReceptek->Open();
    // Every move to another recipe shows its lines.
    qReceptek->AfterScroll = [this](TDataSet*) {
        if (!qReceptek->ControlsDisabled())
            SorokNyitasa();
    };
    SorokNyitasa();
}

TReceptekForm::~TReceptekForm() = default;

void TReceptekForm::SorokNyitasa()
{
    // The current recipe may already have changed when this runs. The pending line still goes to
    // the right recipe, because UjSorClick wrote receptkod into it when it was added.
    Mentes(qSorok);
    TervixQuery::ReopenByParam(qSorok, QStringLiteral("kod"), Kod(qReceptek, "rec_kod"), true);
}

void TReceptekForm::ReceptekFrissites(int RecKod)
{
    Ujranyitas(qReceptek, QStringLiteral("rec_kod"), RecKod);
    SorokNyitasa();
}

void TReceptekForm::UjReceptClick()
{
    Mentes(qReceptek);
    qReceptek->Append();
    // The new row stays pending while the name is asked for. Refusing cancels it, so no nameless
    // recipe reaches the table this way; accepting posts it, and the lines are then reopened for
    // the new key.
    if (MTetel::MezoErtekBevitel(dsReceptek, QStringLiteral("rec_nev"))) {
        qReceptek->Post();
        SorokNyitasa();
        edSuly->setFocus();
    } else {
        qReceptek->Cancel();
    }
}

void TReceptekForm::TorlesReceptClick()
{
    if (qReceptek->IsEmpty())
        return;
    // Must come before the flag is read: the question and the SQL flip should both work from the
    // saved state of the row.
    Mentes(qReceptek);
    const bool aktiv = qReceptek->FieldByName(QStringLiteral("rec_x_aktiv"))->AsBoolean();
    if (!frmTervixMsgDialog::TervixQuestion(Receptek::ReceptTorlesKerdes(aktiv)))
        return;
    const int kod = Kod(qReceptek, "rec_kod");
    Receptek::ReceptAktivValtas(kod);
    ReceptekFrissites(kod);
}

void TReceptekForm::MasolasClick()
{
    if (qReceptek->IsEmpty())
        return;
    // ReceptMasolas copies what is in the database, so unposted changes to the recipe or its lines
    // would be missing from the copy. Afterwards the list stands on the copy, not on the source.
    Mentes(qReceptek);
    Mentes(qSorok);
    ReceptekFrissites(Receptek::ReceptMasolas(Kod(qReceptek, "rec_kod")));
}

void TReceptekForm::KomponensekClick()
{
    Mentes(qSorok);
    Receptek::KomponensekMegnyitas();
    // The component master has closed by now and may have renamed, added or switched components.
    // Reopening refreshes the choice for new lines, and SorokNyitasa rereads the joined names in
    // the existing ones.
    qKomponensek->Close();
    qKomponensek->Open();
    SorokNyitasa();
}

void TReceptekForm::UjSorClick()
{
    if (qReceptek->IsEmpty())
        return;
    // The recipe is saved first so that the new line refers to a stored rec_kod, and the previous
    // line is saved before another is appended.
    Mentes(qReceptek);
    Mentes(qSorok);
    qSorok->Append();
    qSorok->FieldByName(QStringLiteral("receptkod"))->SetAsInteger(Kod(qReceptek, "rec_kod"));
    // The line starts with the component currently selected in the component list; with no active
    // component the field is left unset.
    if (!qKomponensek->IsEmpty())
        qSorok->FieldByName(QStringLiteral("komponenskod"))->SetAsInteger(Kod(qKomponensek, "komp_kod"));
    gridSorok->setFocus();
}

void TReceptekForm::TorlesSorClick()
{
    if (qSorok->IsEmpty())
        return;
    // A line that was never saved is dropped without a question. A stored one is really deleted
    // after confirmation, unlike recipes, which are only switched inactive.
    if (qSorok->State() == dsInsert) {
        qSorok->Cancel();
        return;
    }
    if (frmTervixMsgDialog::TervixQuestion(Receptek::SorTorlesKerdes()))
        qSorok->Delete();
}

void TReceptekForm::DoClose(TCloseAction& Action)
{
    // Posting comes before the base class handles the close, so closing with the button, whose
    // result is mrCancel, keeps the edits rather than discarding them.
    Mentes(qSorok);
    Mentes(qReceptek);
    TTervixDevExForm::DoClose(Action);
}

TKomponensekForm::TKomponensekForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    using namespace TorzsRacs;
    // Rows come from a join, but the table and key named here are those of komponensek; the
    // article columns are only looked up.
    qKomponensek = Tabla(this, Receptek::KomponensekSQL(), QStringLiteral("komponensek"), QStringLiteral("komp_kod"),
                         QStringLiteral("qKomponensek"));
    qKomponensek->SetKeySequence(QStringLiteral("komponensek_komp_kod_seq"));
    qKomponensek->OnNewRecord = [](TDataSet* d) {
        d->FieldByName(QStringLiteral("komp_x_ins_user"))->SetAsInteger(TervixCommonTools::AktUserKod);
    };
    dsKomponensek = Forras(this, qKomponensek, QStringLiteral("dsKomponensek"));
    setupUi(this);
    const TGridColumns tvKomponensekOszlopok = {
        {QStringLiteral("komp_nev"), QStringLiteral("Megnevezés"), {}, 0, true, true},
        {QStringLiteral("komp_ar"), QStringLiteral("Ár"), {}, 0, true, true},
        {QStringLiteral("komp_x_aktiv"), QStringLiteral("Aktív"), {}, 0, true, true},
        {QStringLiteral("cikkszam"), QStringLiteral("Cikkszám"), {}, 0, true, true},
        {QStringLiteral("nev"), QStringLiteral("Cikk megnevezés"), {}, 0, true, true}};
    tvKomponensek = CreateGridView(cxGrid1, QStringLiteral("tvKomponensek"), dsKomponensek, tvKomponensekOszlopok,
                                   {.GroupByBox = true, .ColumnPrefix = QStringLiteral("col")});
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    connect(btnCikk, &QPushButton::clicked, this, [this] { CikkClick(); });
    btnBezaras->SetModalResult(mrCancel);
    qKomponensek->Open();
}

TKomponensekForm::~TKomponensekForm() = default;

void TKomponensekForm::Frissites(int KompKod)
{
    Ujranyitas(qKomponensek, QStringLiteral("komp_kod"), KompKod);
}

void TKomponensekForm::UjSorClick()
{
    Mentes(qKomponensek);
    // Unlike a new recipe, no name is asked for beforehand: the row stays pending while the user
    // fills it in, and the next button handler that calls Mentes, or closing the form, posts it.
    qKomponensek->Append();
    edNev->setFocus();
}

void TKomponensekForm::TorlesClick()
{
    if (qKomponensek->IsEmpty())
        return;
    Mentes(qKomponensek);
    const bool aktiv = qKomponensek->FieldByName(QStringLiteral("komp_x_aktiv"))->AsBoolean();
    if (!frmTervixMsgDialog::TervixQuestion(Receptek::KomponensTorlesKerdes(aktiv)))
        return;
    // The key is taken before the list is reopened, so that Frissites can return to the same
    // component and show its new state.
    const int kod = Kod(qKomponensek, "komp_kod");
    Receptek::KomponensAktivValtas(kod);
    Frissites(kod);
}

void TKomponensekForm::CikkClick()
{
    if (qKomponensek->IsEmpty())
        return;
    Mentes(qKomponensek);
    const int kod = Kod(qKomponensek, "komp_kod");
    int cikk = qKomponensek->FieldByName(QStringLiteral("komp_cikkkod"))->AsInteger();
    // The hook is optional and is given the article the component has now. Without a hook, or when
    // it returns false, the stored article stays as it was.
    if (StockItemsHooks.PartszinCikkValasztasProc && StockItemsHooks.PartszinCikkValasztasProc(cikk))
        Receptek::KomponensCikk(kod, cikk);
    // Runs in either case; after a change the reopened join brings in the number and name of the
    // new article.
    Frissites(kod);
}

void TKomponensekForm::DoClose(TCloseAction& Action)
{
    Mentes(qKomponensek);
    TTervixDevExForm::DoClose(Action);
}

namespace Receptek {

void ReceptekMegnyitas()
{
    TReceptekForm f;
    f.ShowModal();
}

void KomponensekMegnyitas()
{
    // The form lives on the stack without an owner: ShowModal returns when it is closed, and it is
    // destroyed on leaving the function. KomponensekClick relies on this call blocking before it
    // rereads its lists.
    TKomponensekForm f;
    f.ShowModal();
}

}  // namespace Receptek
