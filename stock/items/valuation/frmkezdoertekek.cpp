/*
 * Shows and edits the starting price and quantity of articles, and imports them from a text file,
 * in four modal forms opened through the KezdoErtekek functions at the end. The list form holds
 * the filter in two fields and rebuilds its query from them on each load; after a saved edit, a
 * changed filter or an import it loads again. The edit form works on its own one-row query, so the
 * list sees a change only through that reload. The import goes in two steps: the file is read into
 * an in-memory table shown in a grid, and a separate, confirmed step writes that table to the
 * database.
 */
#include "stock/items/valuation/frmkezdoertekek.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/core/restoreguard.h"
#include "platform/core/sysutils.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/grid/cxgrid.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/dialogs.h"
#include "stock/items/valuation/dodezertektipusok.h"
#include "stock/items/valuation/kezdoertekek.h"
#include "ui/frmshowanymemo.h"
#include "ui/kxdebugtools.h"
#include "ui/kxdevextools.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include "platform/core/utf8.h"

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;
using frmTervixMsgDialog::TervixShowMessage;

namespace {

using TervixRovid::CR;

// The position in this list is the filter value: FRendbenSzuro stores the index and hands it to
// Kezdo_Lista_SQL, with 0 as the unfiltered default. Reordering the texts would change what a
// choice selects.
const QStringList cRendbenElemek = {L("* mind *"), L("Rendben levő"), L("Nincs rendben")};

}  // namespace

// --- the list

Tfrm_HalmElsoErtekek::Tfrm_HalmElsoErtekek(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The query is not opened here. Betoltes replaces this text with the filtered one before the
    // first Open.
    qLista = CreateTervixQuery(this, KezdoErtekek::Kezdo_Lista_SQL(QString(), 0));
    qLista->setObjectName(L("qLista"));
    dsLista = new TDataSource(this);
    dsLista->SetDataSet(qLista);
    setupUi(this);
    cmbRendben->addItems(cRendbenElemek);
    cmbRendben->setCurrentIndex(0);
    const TGridColumns TableView1Oszlopok = {
        {"cikkszam", "Cikkszám", {}, 0, true, true}, {"nev", "Név", {}, 0, true, true},
        {"ertek", "Egységár", {}, 0, true, true},    {"mennyiseg", "Mennyiség", {}, 0, true, true},
        {"rendben", "Rendben", {}, 0, true, true}};
    TableView1 = CreateGridView(cxGrid1, L("TableView1"), dsLista, TableView1Oszlopok,
                                {.KeyFieldNames = L("cikk_kod"), .ColumnPrefix = L("col_")});
    pmModositas = new QMenu(this);
    connect(pmModositas->addAction(L("Módosítás")), &QAction::triggered, this, [this] { btnModositasClick(); });
    connect(pmModositas->addAction(L("Legyen mind rendben!")), &QAction::triggered, this,
            [this] { MindRendbenClick(); });
    // With this policy Qt emits customContextMenuRequested on a right click. The point arrives in
    // button coordinates, so it is mapped to the screen before the menu pops up.
    btnModositas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(btnModositas, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmModositas->popup(btnModositas->mapToGlobal(p)); });
    TableView1->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                        Qt::KeyboardModifiers, bool& Kezelve) {
        btnModositasClick();
        Kezelve = true;
    };
    connect(btnSzures, &QPushButton::clicked, this, [this] { btnSzuresClick(); });
    connect(btnSzuroTorles, &QPushButton::clicked, this, [this] { btnSzuroTorlesClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { btnModositasClick(); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_HalmElsoErtekek::~Tfrm_HalmElsoErtekek() = default;

// The first load waits for the show event because HalmElsoErtekekMegnyitas sets the filter and the
// read-only flag after construction. FBetoltve is set before the call, so later show events, even
// one arriving during the load, do not start another.
void Tfrm_HalmElsoErtekek::showEvent(QShowEvent* Event)
{
    TTervixDevExForm::showEvent(Event);
    if (!FBetoltve) {
        FBetoltve = true;
        Betoltes();
    }
}

// Missing rows are inserted before the query runs, so that they appear in this same load. The
// current article is remembered by its key, because closing the query loses the position; the
// value stays null when the list was closed or empty, and then no search is made.
void Tfrm_HalmElsoErtekek::Betoltes()
{
    KezdoErtekek::Hianyzo_Kezdo_Sorok_Beszurasa();
    const QVariant hol = qLista->Active() && !qLista->IsEmpty() ? qLista->FieldByName(L("cikk_kod"))->AsVariant()
                                                                 : QVariant();
    qLista->Close();
    qLista->SQL()->SetText(KezdoErtekek::Kezdo_Lista_SQL(FCikkSzuro, FRendbenSzuro));
    // The parameter carries the average price type, 30.
    qLista->ParamByName(L("let"))->SetAsInteger(DodezErtekTipusok::DodezAtlagar);
    // The csz parameter is bound only for a non-empty article filter, so this condition has to
    // match the one under which Kezdo_Lista_SQL puts it in the text.
    if (!FCikkSzuro.isEmpty())
        qLista->ParamByName(L("csz"))->SetAsString(FCikkSzuro);
    qLista->Open();
    // The fields are looked up again after each Open, and the format is set on them anew. A column
    // that is absent or not numeric is passed over.
    for (const char* m : {"ertek", "mennyiseg"})
        if (auto* f = qobject_cast<TNumericField*>(qLista->FindField(L(m))))
            f->SetDisplayFormat(L("# ### ##0.####"));
    // The remembered article may no longer fit the filter, for instance after it was marked as in
    // order. The result of Locate is not used, so that case raises no message.
    if (!hol.isNull())
        qLista->Locate(L("cikk_kod"), hol);
    // These controls only display the filter in force; the load takes its values from the fields.
    edCikkSzuro->setText(FCikkSzuro);
    cmbRendben->setCurrentIndex(FRendbenSzuro);
    lblStatusz->setText(FormatFloat(L(",##0."), qLista->RecordCount()));
}

// The dialog writes to the two fields only on OK, so a cancel leaves both the filter and the list
// as they were.
void Tfrm_HalmElsoErtekek::btnSzuresClick()
{
    if (KezdoErtekek::KezdHalmSzuroBekeres(FCikkSzuro, cRendbenElemek, FRendbenSzuro))
        Betoltes();
}

void Tfrm_HalmElsoErtekek::btnSzuroTorlesClick()
{
    FCikkSzuro.clear();
    FRendbenSzuro = 0;
    Betoltes();
}

void Tfrm_HalmElsoErtekek::btnModositasClick()
{
    // A double click in the grid also lands here, so disabling the button is not enough to block
    // editing in read-only mode; the flag has to be tested too.
    if (FCsakOlvashato || !qLista->Active() || qLista->IsEmpty())
        return;
    if (KezdoErtekek::KezdHalmTetelSzerkesztes(
            qLista->FieldByName(L("cikkszam"))->AsString() + L(" - ") + qLista->FieldByName(L("nev"))->AsString(),
            qLista->FieldByName(L("cikk_kod"))->AsInteger()))
        Betoltes();
}

// Mind_Rendben is given neither filter field, which is why the question speaks of every item and
// not of the rows listed.
void Tfrm_HalmElsoErtekek::MindRendbenClick()
{
    if (!TervixQuestion(L("Valóban minden tételt rendben lévőnek tekint?")))
        return;
    KezdoErtekek::Mind_Rendben();
    Betoltes();
    TervixShowMessage(L("Minden tételt rendben lévőre állítottam!"));
}

// The import form reports no outcome, so the list is loaded again even if the user closed it
// without importing.
void Tfrm_HalmElsoErtekek::b_import2Click()
{
    KezdoErtekek::KezdoErtekekImportalasa();
    Betoltes();
}

// Collects the article numbers not marked as in order by walking the list's own query, so the
// current filter limits the result. The walk ends past the last row; the key saved beforehand
// brings the user back to the article they were on.
void Tfrm_HalmElsoErtekek::TervixPNGButton5Click()
{
    QStringList cikkek;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    cxGrid1->setEnabled(false);
    const QVariant hol = qLista->Active() && !qLista->IsEmpty() ? qLista->FieldByName(L("cikk_kod"))->AsVariant()
                                                                 : QVariant();
    for (qLista->First(); qLista->Active() && !qLista->Eof(); qLista->Next())
        if (!qLista->FieldByName(L("rendben"))->AsBoolean())
            cikkek << qLista->FieldByName(L("cikkszam"))->AsString();
    if (!hol.isNull())
        qLista->Locate(L("cikk_kod"), hol);
    cxGrid1->setEnabled(true);
    QGuiApplication::restoreOverrideCursor();
    if (cikkek.isEmpty())
        TervixShowMessage(L("Minden tételt rendben lévőnek találtam!"));
    else
        frmShowAnyMemo::ShowAnyMemo(L("Átlagáras cikkek - \"rendben\" jelölés nélkül"), cikkek.join(L("\n")), false);
}

// --- one row

Tfrm_KezdHalmEdit::Tfrm_KezdHalmEdit(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    qTetel = CreateTervixQuery(this, L("select * from dodez_kezdo_halm_arak where cikk_kod = :k"), true,
                               L("cikk_kod"));
    setupUi(this);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_KezdHalmEdit::~Tfrm_KezdHalmEdit() = default;

// Must succeed before the form is shown, since btnOKClick edits the row opened here and never
// inserts one. The row is read afresh by key, and it may have gone since the list was loaded; then
// the user is told and false comes back.
bool Tfrm_KezdHalmEdit::Megnyitas(const QString& Cim, int CikkKod)
{
    qTetel->Close();
    qTetel->ParamByName(L("k"))->SetAsInteger(CikkKod);
    qTetel->Open();
    if (qTetel->IsEmpty()) {
        TervixShowMessage(L("Nem létező tétel. Kód: ") + QString::number(CikkKod));
        return false;
    }
    lblCikk->setText(Cim);
    // FloatToStr gives plain text without the digit grouping of the list, so that StrToFloat can
    // read it back in btnOKClick.
    edErtek->setText(FloatToStr(qTetel->FieldByName(L("ertek"))->AsFloat()));
    edMennyiseg->setText(FloatToStr(qTetel->FieldByName(L("mennyiseg"))->AsFloat()));
    cbRendben->setChecked(qTetel->FieldByName(L("rendben"))->AsBoolean());
    return true;
}

void Tfrm_KezdHalmEdit::btnOKClick()
{
    // Both texts are converted before Edit, so a number that cannot be read throws while the row
    // is still untouched.
    const double ertek = StrToFloat(edErtek->text().trimmed());
    const double mennyiseg = StrToFloat(edMennyiseg->text().trimmed());
    qTetel->Edit();
    qTetel->FieldByName(L("ertek"))->SetAsFloat(ertek);
    qTetel->FieldByName(L("mennyiseg"))->SetAsFloat(mennyiseg);
    qTetel->FieldByName(L("rendben"))->SetAsBoolean(cbRendben->isChecked());
    qTetel->Post();
    // Set last: if the conversion or Post throws, the form stays open with the typed values and
    // the caller does not take the row as saved.
    SetModalResult(mrOk);
}

// --- the filter

Tfrm_KezdHalmSzuro::Tfrm_KezdHalmSzuro(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    // The form only reports OK or cancel. KezdHalmSzuroBekeres fills its controls beforehand and
    // reads them afterwards.
    setupUi(this);
    connect(btnOK, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(btnMegsem, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_KezdHalmSzuro::~Tfrm_KezdHalmSzuro() = default;

// --- the import

Tfrm_KezdoImportalasa::Tfrm_KezdoImportalasa(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    t_temp = new TClientDataSet(this);
    // The fields have to exist before RecreateGridColumns runs below, since the grid gets its
    // columns from them.
    KezdoErtekek::Import_Tabla_Letrehozasa(t_temp);
    dsTemp = new TDataSource(this);
    dsTemp->SetDataSet(t_temp);
    setupUi(this);
    // One column per field of the import table.
    TableView1 = CreateGridView(cxGrid1, L("TableView1"), dsTemp, {}, {.GroupByBox = true});
    kxdevextools::RecreateGridColumns(TableView1);
    Lapok->setCurrentIndex(0);
    connect(btnBetoltes, &QPushButton::clicked, this, [this] { btnBetoltesClick(); });
    connect(btnFeltoltes, &QPushButton::clicked, this, [this] { btnFeltoltesClick(); });
    connect(btnVissza, &QPushButton::clicked, this, [this] { Lapok->setCurrentIndex(0); });
    connect(btnBezaras, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
}

Tfrm_KezdoImportalasa::~Tfrm_KezdoImportalasa() = default;

// Nothing is cleared until Beolvasas starts, so a refused question or a cancelled file dialog
// leaves an earlier read in place.
void Tfrm_KezdoImportalasa::btnBetoltesClick()
{
    QString fajl;
    if (kxdebugtools::IsDeveloperMachine()) {
        // A developer machine skips both the question and the file dialog. The name has no folder,
        // so it is looked up in the working directory.
        fajl = L("_teszt.csv");
    } else {
        if (!TervixQuestion(L("Ez a funkció egy tabulátorral szeparált Excel szövegállományt importál (csv/txt).") + CR +
                            L("A teljes megelőző táblázatot törli.") + CR +
                            L("A beimportálást cikkszám (cikkszam), mennyiség (mennyiseg), egységár (ear) mezőkből "
                              "végzi.") +
                            CR +
                            L("A cikkszám nem ismétlődhet, mennyiség és egységár nem lehet nullánál kevesebb (de 0 "
                              "igen).") +
                            CR + L("Hiba esetén az importálás nem hajtódik végre!") + CR + L("Folytatja?")))
            return;
        TOpenDialog d;
        d.DefaultExt = L(".txt");
        if (!d.Execute(this))
            return;
        fajl = d.FileName;
    }
    Beolvasas(fajl);
}

void Tfrm_KezdoImportalasa::Beolvasas(const QString& Fajl)
{
    lblFajl->setText(Fajl);
    mHibak->clear();
    QStringList hibak;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool rendben = false;
    {
        // The inner block ends the guard's life before any message appears, so the dialogs below
        // show the normal cursor. The guard also covers an exception thrown while reading.
        TRestoreGuard vissza([&] { QGuiApplication::restoreOverrideCursor(); });
        rendben = KezdoErtekek::Szovegfajl_Beolvasas(Fajl, t_temp, hibak);
    }
    // On failure the collected errors are listed and the form stays on page 0. Only a successful
    // read leads on to page 1.
    if (!rendben) {
        mHibak->setPlainText(L("Feldolgozási hibák") + L("\n") + hibak.join(L("\n")));
        Lapok->setCurrentIndex(0);
        return;
    }
    const QString db = QString::number(t_temp->RecordCount());
    TervixShowMessage(L("A szövegfájl beolvasás sikerült.") + CR + L("Tételek száma: ") + db + CR +
                      L("Továbblépés az importra."));
    t_temp->First();
    lblStatusz->setText(L("Szövegfájl beolvasva. Tételek száma: ") + db);
    // Needed on a repeated read, because Feltoltes turns this button off.
    btnVissza->setEnabled(true);
    Lapok->setCurrentIndex(1);
}

void Tfrm_KezdoImportalasa::btnFeltoltesClick()
{
    if (!TervixQuestion(L("Ez a funkció az importált szövegállománnyal feltölti az adatbázisban levő cikkeket.") + CR +
                        L("A halmozott átlagáras termékeknél az induló táblát (amit előtte töröl!), az elszámolónál "
                          "az elszámoló árat + az eddig készült bizonylatokat.") +
                        CR +
                        L("a futás közben lehetőleg senki se rögzítsen bizonylatokat, ha elkezdett rögzíteni, azt "
                          "vesse el!") +
                        CR + L("Valóban futtatni akarja az adatbázis módosítást?")))
        return;
    // Feltoltes asks nothing itself, so this question is the last point at which the user can stop
    // the database change.
    Feltoltes();
}

void Tfrm_KezdoImportalasa::Feltoltes()
{
    // While the form is disabled, its buttons cannot start a second read or upload during the run;
    // the callback still reports progress in the status label.
    setEnabled(false);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QString hiba;
    try {
        KezdoErtekek::Adatbazis_Feltoltes(t_temp, [this](const QString& s) { lblStatusz->setText(s); });
    } catch (const std::exception& e) {
        // The exception is turned into text here, so the cursor and the form are restored on both
        // paths before a message is shown.
        hiba = ExceptionMessage(e);
    }
    QGuiApplication::restoreOverrideCursor();
    setEnabled(true);
    // Turned off after a failed run as well as a successful one; the next successful read enables
    // it again.
    btnVissza->setEnabled(false);
    if (!hiba.isEmpty()) {
        // The text is also kept in the form, where it remains readable after the message box is
        // closed.
        mHibak2->setPlainText(hiba);
        TervixErrorMessage(L("Hiba történt a feldolgozás során. A hibaüzenet: ") + hiba);
        return;
    }
    t_temp->First();
    TervixShowMessage(L("Sikeres adatbázis import!"));
}

namespace KezdoErtekek {

void HalmElsoErtekekMegnyitas(const QString& CikkSzuro, bool CsakOlvashato)
{
    // The unique_ptr deletes the form when the function returns, although qApp is passed as its
    // owner. The filter and the flag must be set before ShowModal, because the first show already
    // loads the list with them.
    std::unique_ptr<Tfrm_HalmElsoErtekek> f(CreateForm<Tfrm_HalmElsoErtekek>(qApp));
    f->FCikkSzuro = CikkSzuro.trimmed();
    f->FCsakOlvashato = CsakOlvashato;
    if (CsakOlvashato) {
        f->SetCaption(f->Caption() + L(" (csak olvasható)"));
        f->btnModositas->setEnabled(false);
    }
    f->ShowModal();
}

// True means the row was saved and the caller should reload. A missing row and a cancel both give
// false.
bool KezdHalmTetelSzerkesztes(const QString& Cim, int CikkKod)
{
    std::unique_ptr<Tfrm_KezdHalmEdit> f(CreateForm<Tfrm_KezdHalmEdit>(qApp));
    if (!f->Megnyitas(Cim, CikkKod))
        return false;
    return f->ShowModal() == mrOk;
}

// Both references serve as input and output: they preset the controls and are overwritten only on
// OK. RendbenSzuro is an index into Elemek. The article filter is trimmed, so "  A12 " becomes
// "A12", and blanks alone become an empty text, which Betoltes treats as no article filter.
bool KezdHalmSzuroBekeres(QString& CikkSzuro, const QStringList& Elemek, int& RendbenSzuro)
{
    std::unique_ptr<Tfrm_KezdHalmSzuro> f(CreateForm<Tfrm_KezdHalmSzuro>(qApp));
    f->edCikkszam->setText(CikkSzuro);
    f->cmbRendben->addItems(Elemek);
    f->cmbRendben->setCurrentIndex(RendbenSzuro);
    if (f->ShowModal() != mrOk)
        return false;
    CikkSzuro = f->edCikkszam->text().trimmed();
    RendbenSzuro = f->cmbRendben->currentIndex();
    return true;
}

void KezdoErtekekImportalasa()
{
    std::unique_ptr<Tfrm_KezdoImportalasa> f(CreateForm<Tfrm_KezdoImportalasa>(qApp));
    f->ShowModal();
}

}  // namespace KezdoErtekek
