/*
 * Splits a finished-goods package into new ones, either directly to an expected quantity or
 * through a window where the user lists the new packages. Both ways end in the CsomagBontas
 * overload that takes a transaction, which passes the rows to keszarudatamodule::Bontas under a
 * savepoint and turns a refusal into a message and false. CsomagBontasInditasa runs the automatic
 * store's checks before either way. In the window, Init loads the package, the rows gather in the
 * in-memory mdUjCsomagok, whose events maintain their sum, and OK books only when that sum equals
 * the package's quantity.
 */
#include "dispatch/csomagbontasform.h"

#include "finishedgoods/keszarudatamodule.h"
#include "finishedgoods/keszarudatamodule_p.h"
#include "stock/highbay/magasraktardatamodule.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/db/params.h"
#include "platform/db/pgtransaction.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/disablecontrols.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/guitools.h"
#include "ui/frmgetvalue.h"

#include <QPlainTextEdit>

#include <memory>
#include "platform/core/utf8.h"

using namespace TervixNaplo;

namespace CsomagBontasForm {

namespace {

// Shared by the whole process. A refused split leaves the earlier value, so UtolsoCsomag tells
// something about a split only after that split returned true.
int FUtolsoCsomag = 0;

using TervixRovid::R4;

using TervixRovid::Nyit;

// The package to split, with the prices its lines carry.
std::unique_ptr<TTervixQuery> Csomag(int aKod)
{
    // A package without a number of its own gets its key, padded to eight digits: key 123 becomes
    // 00000123. The window's query builds the number in the same way, so both show the same one.
    return Nyit(QStringLiteral("select cs.kod, cs.cikk, cs.raktar, cs.rakhely, cs.mennyiseg, cs.aktiv,"
                               " cast(coalesce(nullif(cs.csomagszam, ''), right('0000000' || cast(cs.kod as"
                               " varchar), 8)) as varchar(8)) csomagszam, coalesce(c.listaardb, 1) listaardb,"
                               " cs.cikkbeszarnetto beszarhuf, coalesce(c.listaar, 0) * coalesce(c.arfolyam, 1)"
                               " listaarhuf, (select count(*) from karukiutalasnaplo n where n.csomag = cs.kod and"
                               " n.aktiv = 1) kiutalasok from karucsomag cs join karucikk c on c.kod = cs.cikk"
                               " where cs.kod = :kod"),
                aKod);
}

double Mezo(TTervixQuery* q, const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsFloat(); }
int Egesz(TTervixQuery* q, const char* n) { return q->FieldByName(QString::fromLatin1(n))->AsInteger(); }

}  // namespace

// Cuts the quantity into pieces of aEgyseg, with the remainder as the last piece: 10 by 4 gives 4,
// 4, 2, and 8 by 4 gives 4, 4 without an empty third. A unit of 0 or less gives an empty list, as
// the loop would not end with it; a quantity of 0 gives an empty list too.
QVector<double> AutomatikusBontas(double aMennyiseg, double aEgyseg)
{
    QVector<double> r;
    if (aEgyseg <= 0)
        return r;
    for (double maradek = R4(aMennyiseg); maradek > 0;) {
        if (maradek > aEgyseg) {
            r << aEgyseg;
            // Rounded after each step, so that floating-point remainders do not add up to a tiny
            // extra piece at the end.
            maradek = R4(maradek - aEgyseg);
        } else {
            r << maradek;
            maradek = 0;
        }
    }
    return r;
}

bool CsomagBontas(TPgTransaction& aTr, int aCsomag, const QVector<TUjCsomag>& aUjCsomagok, const QString& aMegjegyzes)
{
    TWaitCursor homokora;
    keszarudatamodule::TBontas b;
    b.Csomag = aCsomag;
    b.Megjegyzes = aMegjegyzes;
    for (const TUjCsomag& u : aUjCsomagok)
        b.Ujak.push_back({u.Csomagszam, u.Mennyiseg, u.Raktar, u.Rakhely});
    // A refused split undoes its own writes alone; the caller goes on.
    TPgTransaction t(aTr, TPgNesting::Savepoint);
    try {
        // The result is stored only after the savepoint is committed, so a split that fails on the
        // commit does not change FUtolsoCsomag either.
        const int utolso = keszarudatamodule::Bontas(t, b);
        t.Commit();
        FUtolsoCsomag = utolso;
        return true;
    } catch (const Exception& E) {
        // The rollback comes before logging and the message: after a failed statement PostgreSQL
        // accepts no further work in the transaction until it is rolled back to the savepoint.
        t.Rollback();
        NaplozHiba(L("-- CsomagBontas sikertelen: ") + E.Message());
        frmTervixMsgDialog::TervixErrorMessage(E.Message());
        return false;
    }
}

bool CsomagBontas(int aCsomag, const QVector<TUjCsomag>& aUjCsomagok, const QString& aMegjegyzes)
{
    TPgTransaction tr(keszarubelso::Kapcsolat());
    const bool ok = CsomagBontas(tr, aCsomag, aUjCsomagok, aMegjegyzes);
    // Commits after a refusal as well; the savepoint has already undone the split's writes, so
    // nothing of it is stored.
    tr.Commit();
    return ok;
}

namespace {

// The automatic store's checks before a split: a package stored there is
// refused, one on the putaway list is taken off it when the user agrees.
// False when the split must not go on.
bool MagasraktarEllenorzes(TPgTransaction& aTr, int aCsomag, QWidget* aOwner)
{
    // Where the stock is not kept this way, neither check applies and the split goes on at once.
    if (!TervixCommonTools::IsAlabontasosKeszlet())
        return true;
    // Being stored there is checked before the putaway list, because it cannot be settled by a
    // question: the package has to be taken out first.
    if (keszarudatamodule::Karucsomag_Magasraktarban(aCsomag)) {
        frmTervixMsgDialog::TervixShowMessage(L("Ez a csomag jelenleg egy automata raktárban van nyilvántartva!\r"
                                                "Csomagbontáshoz előbb tárolja ki onnan!"),
                                              -1, aOwner);
        return false;
    }
    if (!keszarudatamodule::Karucsomag_MozgasTervben(aCsomag, true))
        return true;
    if (!frmTervixMsgDialog::TervixQuestion(
            L("Ez a csomag jelenleg szerepel az automataraktár betárolási listáján!\rA csomag addig nem bontható"
              " amíg szerepel a betárolási listán.\rKívánja törölni a betárolási listáról?"),
            -1, aOwner))
        return false;
    // A package left on the list is not split.
    try {
        // The removal runs in aTr, so it lasts only if the caller commits. Its result decides
        // whether the split goes on, and an exception counts as a no.
        return MagasRaktarDatamodule::mrCsomagBetarolasiListabolTorol(aTr, 3, aCsomag, L("Csomagbontás"));
    } catch (const Exception& E) {
        frmTervixMsgDialog::TervixErrorMessage(E.Message());
        return false;
    }
}

// The rest and aElvart cut off the package as two new packages at its place.
bool ElvartBontas(TPgTransaction& aTr, int aCsomag, double aElvart)
{
    // The two refusals below are thrown to the caller, unlike a refusal inside CsomagBontas, which
    // is shown there and comes back as false.
    auto cs = Csomag(aCsomag);
    if (cs->Eof())
        throw Exception(L("A kijelölt csomagok nem találhatóak!"));
    const double menny = Mezo(cs.get(), "mennyiseg");
    if (R4(menny) < R4(aElvart))
        throw Exception(L("A kijelölt csomagban szereplő mennyiség nem éri el az elvárt mennyiséget!"));
    const QString szam = cs->FieldByName(QStringLiteral("csomagszam"))->AsString();
    const int raktar = Egesz(cs.get(), "raktar"), rakhely = Egesz(cs.get(), "rakhely");
    // A package of 100 with 30 expected becomes 70 and 30, the expected piece standing last. Both
    // keep the old number, store and place.
    return CsomagBontas(aTr, aCsomag,
                        {{szam, R4(menny - aElvart), raktar, rakhely}, {szam, aElvart, raktar, rakhely}}, QString());
}

}  // namespace

bool CsomagBontasInditasa(TPgTransaction& aTr, int aCsomag, QWidget* aOwner, double aElvart)
{
    // This overload has no window to fall back on, so an expected quantity of 0 or less is an
    // error here, while in the other overload it opens the window.
    if (aElvart <= 0)
        throw Exception(L("Hibás függványhívás: CsomagBontasInditasa"));
    return MagasraktarEllenorzes(aTr, aCsomag, aOwner) && ElvartBontas(aTr, aCsomag, aElvart);
}

bool CsomagBontasInditasa(int aCsomag, QWidget* aOwner, double aElvart)
{
    {
        // The checks get a short transaction of their own, finished before a window opens, so that
        // none stays open while the user is typing. A removal from the putaway list is therefore
        // kept even if the window is then cancelled.
        TPgTransaction tr(keszarubelso::Kapcsolat());
        if (!MagasraktarEllenorzes(tr, aCsomag, aOwner))
            return false;
        tr.Commit();
    }
    if (aElvart <= 0) {
        std::unique_ptr<TfrmCsomagBontas> f(CreateForm<TfrmCsomagBontas>(aOwner));
        // Has to come before CsomagMennyiseg and UjSor, which read the package it loads.
        f->Init(aCsomag);
        const double menny = f->CsomagMennyiseg();
        if (frmTervixMsgDialog::TervixQuestion(L("Kívánja automatikusan szétbontani a csomagot?"), -1, aOwner)) {
            double egyseg = menny;
            const QString me = f->qCsomag->FieldByName(QStringLiteral("meegyseg"))->AsString();
            // The unit starts as the whole quantity. For a package of 100, a unit of 30 fills the
            // list with 30, 30, 30 and 10, which can still be edited before OK. If the unit is not
            // given, the window opens with an empty list.
            if (frmGetValue::GetFloatValue(L("Automatikus csomagbontás változatlan rakhelyen"),
                                           L("Felbontási egység (") + me + L(")"), egyseg, false, 1.0, menny))
                for (double d : AutomatikusBontas(menny, egyseg))
                    f->UjSor(d);
        } else {
            // Without automatic splitting the list starts with one row holding the whole quantity,
            // for the user to reduce and add to.
            f->UjSor(menny);
        }
        return f->ShowModal() == mrOk;
    }
    TPgTransaction tr(keszarubelso::Kapcsolat());
    const bool ok = ElvartBontas(tr, aCsomag, aElvart);
    tr.Commit();
    return ok;
}

int UtolsoCsomag()
{
    return FUtolsoCsomag;
}

}  // namespace CsomagBontasForm

using namespace CsomagBontasForm;

// The data sets come first, as the grid binds to them. GombokBeallitasa comes last, as it needs
// both the row list and the buttons. btnOK gets no modal result here: btnOKClick sets it only
// after a successful split.
TfrmCsomagBontas::TfrmCsomagBontas(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    CsomagAdatkeszlet();
    UjCsomagokAdatkeszlet();

    setupUi(this);
    UjCsomagokRacs();
    connect(btnUj, &QPushButton::clicked, this, [this] { btnUjClick(); });
    connect(btnTorol, &QPushButton::clicked, this, [this] { btnTorolClick(); });
    connect(btnKiurit, &QPushButton::clicked, this, [this] { btnKiuritClick(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    btnMegsem->SetModalResult(mrCancel);
    GombokBeallitasa();
}

void TfrmCsomagBontas::CsomagAdatkeszlet()
{
    qCsomag = CreateTervixQuery(
        this, L("select cs.kod, cs.cikk, cast(coalesce(nullif(cs.csomagszam, ''), right('0000000' || cast(cs.kod as"
                " varchar), 8)) as varchar(8)) csomagszam, cs.raktar, cs.rakhely, cs.kulsomegrszam, c.cikkszam, c.nev,"
                " c.meegyseg, r.nev raktarnev, rh.nev rakhelynev, cs.mennyiseg, coalesce(c.listaardb, 1) listaardb,"
                " cs.cikkbeszarnetto beszarhuf, coalesce(c.listaar, 0) * coalesce(c.arfolyam, 1) listaarhuf,"
                " cs.taskaszam from karucsomag cs join karucikk c on c.kod = cs.cikk"
                " left join karuraktar r on r.kod = cs.raktar left join karurakhely rh on rh.kod = cs.rakhely"
                " where cs.kod = :kod"));
    qCsomag->setObjectName(QStringLiteral("qCsomag"));
    // The quantity as the window shows it (",0.0000").
    qCsomag->AddAllFields();
    qCsomag->AddCalcField(QStringLiteral("mennyiseg_szoveg"), DefaultFieldClass(ftString), 30);
    qCsomag->OnCalcFields = std::bind_front(&TfrmCsomagBontas::on_qCsomag_CalcFields, this);
    dsCsomag = new TDataSource(this);
    dsCsomag->setObjectName(QStringLiteral("dsCsomag"));
    dsCsomag->SetDataSet(qCsomag);
}

void TfrmCsomagBontas::UjCsomagokAdatkeszlet()
{
    mdUjCsomagok = new TClientDataSet(this);
    mdUjCsomagok->setObjectName(QStringLiteral("mdUjCsomagok"));
    // The generated id is the grid's key, because package numbers may be empty or repeated among
    // the new rows.
    mdUjCsomagok->FieldDefs().Add(QStringLiteral("id"), ftAutoInc);
    mdUjCsomagok->FieldDefs().Add(QStringLiteral("csomagszam"), ftString, 20);
    mdUjCsomagok->FieldDefs().Add(QStringLiteral("mennyiseg"), ftFloat, 0, true);
    for (const char* n : {"raktar", "rakhely", "listaardb"})
        mdUjCsomagok->FieldDefs().Add(QString::fromLatin1(n), ftInteger);
    for (const char* n : {"listaarhuf", "beszarhuf"})
        mdUjCsomagok->FieldDefs().Add(QString::fromLatin1(n), ftFloat);
    mdUjCsomagok->FieldDefs().Add(QStringLiteral("taskaszam"), ftString, 30);
    // The fields exist only from here on, so the display format and the field handlers have to be
    // set after it.
    mdUjCsomagok->CreateDataSet();
    if (auto* f = dynamic_cast<TNumericField*>(mdUjCsomagok->FieldByName(QStringLiteral("mennyiseg"))))
        f->SetDisplayFormat(QStringLiteral(",0.0000"));
    mdUjCsomagok->FieldByName(QStringLiteral("csomagszam"))->OnGetText =
        std::bind_front(&TfrmCsomagBontas::on_csomagszam_GetText, this);
    mdUjCsomagok->OnNewRecord = std::bind_front(&TfrmCsomagBontas::on_mdUjCsomagok_NewRecord, this);
    mdUjCsomagok->BeforePost.AddListener(std::bind_front(&TfrmCsomagBontas::on_mdUjCsomagok_BeforePost, this));
    // A place chosen for a row without a store brings its store.
    mdUjCsomagok->FieldByName(QStringLiteral("rakhely"))->OnChange =
        std::bind_front(&TfrmCsomagBontas::on_rakhely_Change, this);
    // The footer's sum, kept for the next row's quantity.
    // The place shows its name.
    mdUjCsomagok->FieldByName(QStringLiteral("rakhely"))->OnGetText =
        std::bind_front(&TfrmCsomagBontas::on_rakhely_GetText, this);
    mdUjCsomagok->AfterPost.AddListener([this](TDataSet*) { Osszegzes(); });
    mdUjCsomagok->AfterDelete.AddListener([this](TDataSet*) { Osszegzes(); });
    dsUjCsomagok = new TDataSource(this);
    dsUjCsomagok->setObjectName(QStringLiteral("dsUjCsomagok"));
    dsUjCsomagok->SetDataSet(mdUjCsomagok);
    dsRakhely = new TDataSource(this);
    dsRakhely->setObjectName(QStringLiteral("dsRakhely"));
    dsRakhely->SetDataSet(keszarudatamodule::KeszaruData_Peldany()->lookupKaruRakhely);
}

void TfrmCsomagBontas::UjCsomagokRacs()
{
    const TGridColumns tvUjCsomagokOszlopok = {
        {"id", "id", "colId", 0, false},
        {"csomagszam", "Csomagszám", "colCsomagszam"},
        {"mennyiseg", "Mennyiség", "colMennyiseg", 0, true, false, ",0.0000"},
        {"rakhely", "Rakhely", "colRakhely", 140, true, false, {}, epkLookupCombo},
    };
    tvUjCsomagok = CreateGridView(cxGrid1, QStringLiteral("tvUjCsomagok"), dsUjCsomagok, tvUjCsomagokOszlopok,
                                  {.Appending = true, .Deleting = true, .KeyFieldNames = QStringLiteral("id")});
    TcxGridDBColumn* rakhely = tvUjCsomagok->GetColumnByFieldName(QStringLiteral("rakhely"));
    // The row stores the key of the place, while the list offers the names.
    rakhely->Properties.ListSource = dsRakhely;
    rakhely->Properties.KeyFieldNames = QStringLiteral("kod");
    rakhely->Properties.ListFieldNames = QStringLiteral("nev");
    tvUjCsomagok->OptionsView().SetFooter(true);
    // The count of rows stands under the package number (empty numbers count too).
    tvUjCsomagok->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("id"), skCount, L(",0")).ColumnName =
        QStringLiteral("colCsomagszam");
    tvUjCsomagok->DataController()->Summary().FooterSummaryItems().Add(QStringLiteral("mennyiseg"), skSum,
                                                                      L(",0.0000"));
}

void TfrmCsomagBontas::on_qCsomag_CalcFields(TDataSet* d)
{
    d->FieldByName(QStringLiteral("mennyiseg_szoveg"))
        ->SetAsString(FormatFloat(QStringLiteral(",0.0000"), d->FieldByName(QStringLiteral("mennyiseg"))->AsFloat()));
}

// An empty number is only displayed as automatic; the field itself stays empty and is passed on
// so.
void TfrmCsomagBontas::on_csomagszam_GetText(TField* f, QString& text, bool)
{
    text = f->AsString().isEmpty() ? L("<Automatikus>") : f->AsString();
}

void TfrmCsomagBontas::on_mdUjCsomagok_NewRecord(TDataSet* d)
{
    // The store is set before the place: on_rakhely_Change then finds a store and returns without
    // a query. Only a package without a store has it looked up from the place.
    d->FieldByName(QStringLiteral("raktar"))->SetAsInteger(lRaktar);
    d->FieldByName(QStringLiteral("rakhely"))->SetAsInteger(lRakhely);
    // Proposes what is still missing: with 100 in the package and 70 in the list the new row
    // starts with 30. Once the list covers the package, the proposal is 0 or less, which
    // BeforePost refuses until a quantity is entered.
    d->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(R4(CsomagMennyiseg() - ListaOsszeg()));
    for (const char* n : {"listaardb", "listaarhuf", "beszarhuf", "taskaszam"})
        d->FieldByName(QString::fromLatin1(n))->SetValue(qCsomag->FieldByName(QString::fromLatin1(n))->AsVariant());
}

void TfrmCsomagBontas::on_mdUjCsomagok_BeforePost(TDataSet* d)
{
    TField* szam = d->FieldByName(QStringLiteral("csomagszam"));
    // A number of blanks alone is cleared, so that it counts as empty and is shown as automatic.
    if (szam->AsString().trimmed().isEmpty())
        szam->Clear();
    if (R4(d->FieldByName(QStringLiteral("mennyiseg"))->AsFloat()) <= 0) {
        frmTervixMsgDialog::TervixShowMessage(L("A mennyiség kitöltendő!"));
        // Stops the post, so that no row without a positive quantity gets into the list or its
        // sum.
        Abort();
    }
}

void TfrmCsomagBontas::on_rakhely_Change(TField* f)
{
    TDataSet* d = f->DataSet();
    if (d->FieldByName(QStringLiteral("raktar"))->AsInteger() >= 1 || f->IsNull())
        return;
    std::unique_ptr<TTervixQuery> q(Nyit(L("select raktar from karurakhely where kod = :kod"), f->AsInteger()));
    if (!q->Eof() && !q->Fields()[0]->IsNull())
        d->FieldByName(QStringLiteral("raktar"))->SetAsInteger(q->Fields()[0]->AsInteger());
}

void TfrmCsomagBontas::on_rakhely_GetText(TField* f, QString& text, bool aMegjelenites)
{
    // Text for editing stays the key, since that is what the field holds; only the displayed text
    // is replaced by the name.
    if (!aMegjelenites) {
        text = f->AsString();
        return;
    }
    TDataSet* helyek = keszarudatamodule::KeszaruData_Peldany()->lookupKaruRakhely;
    // While the place list is closed, or when it lacks the key, the key itself is shown instead of
    // a name.
    const QVariant nev = f->IsNull() || !helyek->Active() ? QVariant()
                                                          : helyek->Lookup(QStringLiteral("kod"), f->AsInteger(),
                                                                           QStringLiteral("nev"));
    text = nev.isValid() && !nev.isNull() ? nev.toString() : f->AsString();
}

TfrmCsomagBontas::~TfrmCsomagBontas() = default;

// Has to run before the first row is added, as new rows take their store, place and prices from
// what is loaded here. Throws when the package does not exist.
void TfrmCsomagBontas::Init(int aCsomag)
{
    FCsomag = aCsomag;
    SetCaption(QStringLiteral("Csomagbontás (%1)").arg(aCsomag, 8, 10, QLatin1Char('0')));
    // The place list belongs to the shared data module, so it is opened only if it is not open
    // yet, and it stays open afterwards.
    if (!keszarudatamodule::KeszaruData_Peldany()->lookupKaruRakhely->Active())
        keszarudatamodule::KeszaruData_Peldany()->lookupKaruRakhely->Open();
    qCsomag->Close();
    qCsomag->ParamByName(QStringLiteral("kod"))->SetAsInteger(aCsomag);
    qCsomag->Open();
    if (qCsomag->Eof())
        throw Exception(L("A kijelölt csomagok nem találhatóak!"));
    lRaktar = qCsomag->FieldByName(QStringLiteral("raktar"))->AsInteger();
    lRakhely = qCsomag->FieldByName(QStringLiteral("rakhely"))->AsInteger();
}

double TfrmCsomagBontas::CsomagMennyiseg() const
{
    // Reads as 0 until Init has opened the query.
    return qCsomag->Active() ? R4(qCsomag->FieldByName(QStringLiteral("mennyiseg"))->AsFloat()) : 0;
}

double TfrmCsomagBontas::ListaOsszeg() const
{
    // Returns the stored sum and does not add up the rows, because on_mdUjCsomagok_NewRecord asks
    // for it in the middle of an append, when the cursor must not move.
    return FOsszeg;
}

// Runs after each post and delete. The rows are walked only in browse state, because moving the
// cursor would end an open edit; the bookmark puts the focus back, and the controls stay disabled
// meanwhile so that the grid does not follow the walk. An empty list gives 0.
void TfrmCsomagBontas::Osszegzes()
{
    double r = 0;
    if (mdUjCsomagok->State() == dsBrowse && !mdUjCsomagok->IsEmpty()) {
        const TBookmark hely = mdUjCsomagok->GetBookmark();
        TDisableControls tiltas(mdUjCsomagok);
        for (mdUjCsomagok->First(); !mdUjCsomagok->Eof(); mdUjCsomagok->Next())
            r += mdUjCsomagok->FieldByName(QStringLiteral("mennyiseg"))->AsFloat();
        mdUjCsomagok->GotoBookmark(hely);
    }
    FOsszeg = R4(r);
    GombokBeallitasa();
}

// Append has already filled the row with the place and the missing quantity, so a negative
// aMennyiseg keeps that proposal and an empty aCsomagszam leaves the number automatic. Post runs
// the quantity check and updates the sum.
void TfrmCsomagBontas::UjSor(double aMennyiseg, const QString& aCsomagszam)
{
    mdUjCsomagok->Append();
    if (aMennyiseg >= 0)
        mdUjCsomagok->FieldByName(QStringLiteral("mennyiseg"))->SetAsFloat(aMennyiseg);
    if (!aCsomagszam.isEmpty())
        mdUjCsomagok->FieldByName(QStringLiteral("csomagszam"))->SetAsString(aCsomagszam);
    mdUjCsomagok->Post();
}

void TfrmCsomagBontas::GombokBeallitasa()
{
    const bool van = mdUjCsomagok->RecordCount() > 0;
    btnTorol->setEnabled(van);
    btnKiurit->setEnabled(van);
}

void TfrmCsomagBontas::btnUjClick()
{
    // The open row is posted first, so that its quantity is in the sum from which the new row's
    // proposal is taken.
    if (mdUjCsomagok->State() == dsEdit || mdUjCsomagok->State() == dsInsert)
        mdUjCsomagok->Post();
    mdUjCsomagok->Append();
}

void TfrmCsomagBontas::btnTorolClick()
{
    // An open edit is dropped first, so that the deletion works on a stored row. Cancelling a new
    // row can leave the list empty, hence the check that follows.
    if (mdUjCsomagok->State() == dsEdit || mdUjCsomagok->State() == dsInsert)
        mdUjCsomagok->Cancel();
    if (mdUjCsomagok->IsEmpty() ||
        !frmTervixMsgDialog::TervixQuestion(L("Biztosan töröli a kijelölt bejegyzést?"), -1, this))
        return;
    mdUjCsomagok->Delete();
}

void TfrmCsomagBontas::btnKiuritClick()
{
    if (!frmTervixMsgDialog::TervixQuestion(L("Biztosan törölni kíván minden bejegyzést?"), -1, this))
        return;
    mdUjCsomagok->EmptyDataSet();
    // Called directly, as the listeners are tied to posting and deleting single rows; otherwise
    // the old sum would remain.
    Osszegzes();
}

// Walks the stored rows, so an open edit has to be posted before the call, as btnOKClick does.
bool TfrmCsomagBontas::CsomagBontas()
{
    QVector<TUjCsomag> sorok;
    for (mdUjCsomagok->First(); !mdUjCsomagok->Eof(); mdUjCsomagok->Next())
        sorok.push_back({mdUjCsomagok->FieldByName(QStringLiteral("csomagszam"))->AsString(),
                         mdUjCsomagok->FieldByName(QStringLiteral("mennyiseg"))->AsFloat(),
                         mdUjCsomagok->FieldByName(QStringLiteral("raktar"))->AsInteger(),
                         mdUjCsomagok->FieldByName(QStringLiteral("rakhely"))->AsInteger()});
    grpUjCsomagok->setEnabled(false);
    // The qualified name is needed, because inside the class the member hides the function of the
    // same name. This overload runs in a transaction of its own. The group is disabled only for
    // the call and enabled again after a refusal too, so that the rows can be corrected.
    const bool ok = CsomagBontasForm::CsomagBontas(FCsomag, sorok, memMegjegyzes->toPlainText());
    grpUjCsomagok->setEnabled(true);
    return ok;
}

void TfrmCsomagBontas::btnOKClick()
{
    if (mdUjCsomagok->State() == dsEdit || mdUjCsomagok->State() == dsInsert)
        mdUjCsomagok->Post();
    // Exact comparison works because both sides have gone through R4. Rows of 70 and 20 for a
    // package of 100 are refused: a split may neither lose nor add quantity.
    if (ListaOsszeg() != CsomagMennyiseg()) {
        frmTervixMsgDialog::TervixShowMessage(L("A létrehozandó csomagokban lévő mennyiségnek meg kell egyeznie a"
                                                " kiinduló csomag mennyiségével!"),
                                              -1, this);
        return;
    }
    // After a refused split the modal result stays unset, so the window remains open with its
    // rows.
    if (CsomagBontas())
        SetModalResult(mrOk);
}
