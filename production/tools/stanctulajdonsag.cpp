/*
 * Keeps the values of tool properties, which are defined per tool category, and the master data
 * behind them. The list widget joins a category's active properties with one tool's stored values
 * in a local dataset and builds one editor per row from it; saving runs the other way, from
 * editors to stanc_ertek. The StancTulajdonsag functions wrap this for callers, open the dialogs
 * and do the changes that need several statements. The master data form drives property, type and
 * machine queries from the current category, so they must be reopened whenever that category
 * changes.
 */
#include "production/tools/stanctulajdonsag.h"

#include "base/kxhtmltools.h"
#include "communication/templates/levelsablon.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/db/pgtransaction.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"
#include "platform/grid/cxgrid.h"
#include "production/tools/stancfunkciok.h"
#include "ui/framehtmleditor.h"
#include "ui/guidatamodule.h"
#include "ui/mtetel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;

// Deletes line breaks without putting a space in their place, so "a\r\nb" becomes "ab".
QString SortoresNelkul(QString s) { return s.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); }

}  // namespace

TStancTulListaObject::TStancTulListaObject(QWidget* AOwner) : QWidget(AOwner)
{
    setObjectName(L("StancTulListaObject"));
    FQErtek = CreateTervixQuery(this, L("select * from stanc_ertek where stanc_szerszam_kod = :szk order by kod"));
    // The order set here becomes the order of the editor rows, because Open copies the properties
    // in this sequence.
    FQTul = CreateTervixQuery(
        this, L("select * from stanc_tul where szerszamkateg_kod = :kk and aktiv order by sorrend, nev"));
    // Loads a single value row by its key, for writing. A key that matches nothing gives an empty
    // result, which SaveValues takes as the sign to append.
    FQErtekMod = CreateTervixQuery(this, L("select * from stanc_ertek where kod = :kod"), true, L("kod"),
                                   L("stanc_ertek_kod_seq"));
    FQErtekMod->SetUpdatingTable(L("stanc_ertek"));
    // The local dataset holds the values as last loaded or saved, while the editors hold what the
    // user has typed. SaveValues compares the two to find changes, so typing alone must not alter
    // this dataset.
    FDS = new TClientDataSet(this);
    FDS->FieldDefs().Add(L("RowIndex"), ftInteger);
    FDS->FieldDefs().Add(L("nev"), ftWideString, 300);
    FDS->FieldDefs().Add(L("ertek"), ftWideString, 250);
    FDS->FieldDefs().Add(L("val_ertekek"), ftWideMemo);
    FDS->FieldDefs().Add(L("tul_kod"), ftInteger);
    FDS->FieldDefs().Add(L("ertek_kod"), ftInteger);
    FDS->CreateDataSet();
    FDS->AddIndex(L("ixTul"), L("tul_kod"));
    FLayout = new QFormLayout(this);
    FLayout->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

TStancTulListaObject::~TStancTulListaObject() = default;

// The width is stored as well as applied, because Rebuild creates new labels and gives them
// FLabelWidth.
void TStancTulListaObject::SetLabelWidth(int Value)
{
    FLabelWidth = Value;
    for (const TSor& s : FSorok) {
        s.Felirat->setFixedWidth(Value);
        s.Felirat->setMinimumWidth(Value);
    }
}

// A combo box has no read-only mode, so it is disabled; a line edit stays enabled and its text can
// still be selected and copied. The flag is kept so that Rebuild can apply it to new editors.
void TStancTulListaObject::SetReadOnly(bool Value)
{
    FReadOnly = Value;
    for (const TSor& s : FSorok) {
        if (auto* c = qobject_cast<QComboBox*>(s.Szerkeszto))
            c->setEnabled(!Value);
        else if (auto* e = qobject_cast<QLineEdit*>(s.Szerkeszto))
            e->setReadOnly(Value);
    }
}

// Throws away the editors and makes new ones from FDS, so text typed but not yet saved is lost.
// Rows are added in dataset order, and SaveValues relies on this when it pairs row i with the i-th
// record.
void TStancTulListaObject::Rebuild()
{
    // removeRow also deletes the label and the editor, so the pointers in FSorok are invalid from
    // here until the list is cleared.
    while (FLayout->rowCount() > 0)
        FLayout->removeRow(0);
    FSorok.clear();
    for (FDS->First(); !FDS->Eof(); FDS->Next()) {
        auto* felirat = new QLabel(F(FDS, "nev")->AsString(), this);
        felirat->setFixedWidth(FLabelWidth);
        QWidget* szerk;
        // A property with choices gets a combo box, one without gets a plain line edit. Trimming
        // makes a list of nothing but blanks or line breaks count as no choices.
        const QString lista = F(FDS, "val_ertekek")->AsString().trimmed();
        if (!lista.isEmpty()) {
            auto* c = new QComboBox(this);
            c->setEditable(true);   // other text may still be typed
            // "\r\n" has to be the first alternative: "A\r\nB" then gives A and B, whereas
            // matching "\r" first would put an empty choice between them.
            QStringList elemek = lista.split(QRegularExpression(L("\r\n|\n|\r")));
            c->addItems(elemek);
            // Works for a value that is not among the choices only because the box was made
            // editable first; otherwise such a stored value would not be shown.
            c->setCurrentText(F(FDS, "ertek")->AsString());
            szerk = c;
        } else {
            auto* e = new QLineEdit(F(FDS, "ertek")->AsString(), this);
            szerk = e;
        }
        FLayout->addRow(felirat, szerk);
        FSorok.push_back({felirat, szerk});
    }
    // The new editors start out writable, so the remembered state has to be applied again after
    // each rebuild.
    SetReadOnly(FReadOnly);
}

QString TStancTulListaObject::RowCaption(int i) const { return FSorok.at(size_t(i)).Felirat->text(); }

QWidget* TStancTulListaObject::RowEditor(int i) const { return FSorok.at(size_t(i)).Szerkeszto; }

QString TStancTulListaObject::RowValue(int i) const
{
    QWidget* w = RowEditor(i);
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    // The cast holds because Rebuild creates only combo boxes and line edits. A new kind of editor
    // needs its own branch here, in SetRowValue and in SetReadOnly.
    return static_cast<QLineEdit*>(w)->text();
}

void TStancTulListaObject::SetRowValue(int i, const QString& Value)
{
    QWidget* w = RowEditor(i);
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentText(Value);
    else
        static_cast<QLineEdit*>(w)->setText(Value);
}

// Works in two passes: first a row with an empty value for each active property, then the stored
// values laid over them. Properties the tool has no value for thus still get an editor. The two
// codes are remembered for ReOpen and SaveValues.
void TStancTulListaObject::Open(int KategKod, int SzerszamKod)
{
    FKateg_Kod = KategKod;
    FSzerszam_Kod = SzerszamKod;
    FQTul->Close();
    FQTul->ParamByName(L("kk"))->SetAsInteger(KategKod);
    FQTul->Open();
    FQErtek->Close();
    FQErtek->ParamByName(L("szk"))->SetAsInteger(SzerszamKod);
    FQErtek->Open();
    FDS->EmptyDataSet();
    int i = 0;
    for (FQTul->First(); !FQTul->Eof(); FQTul->Next()) {
        FDS->Append();
        F(FDS, "RowIndex")->SetAsInteger(i++);
        // -1 marks a property without a stored value; SaveValues appends a row for it instead of
        // editing one.
        F(FDS, "ertek_kod")->SetAsInteger(-1);
        F(FDS, "tul_kod")->SetAsInteger(F(FQTul, "kod")->AsInteger());
        F(FDS, "nev")->SetAsString(F(FQTul, "nev")->AsString());
        F(FDS, "ertek")->SetAsString(QString());
        F(FDS, "val_ertekek")->SetAsString(F(FQTul, "val_ertekek")->AsString());
        FDS->Post();
    }
    // Values of inactive properties or of another category are not shown.
    for (FQErtek->First(); !FQErtek->Eof(); FQErtek->Next())
        if (FDS->Locate(L("tul_kod"), F(FQErtek, "stanc_tul_kod")->AsInteger())) {
            // The values arrive in ascending kod order, so if a property has two rows, say kod 5
            // and 9, the one with 9 overwrites the other and is the one shown and later edited.
            FDS->Edit();
            F(FDS, "ertek")->SetAsString(F(FQErtek, "ertek")->AsString());
            F(FDS, "ertek_kod")->SetAsInteger(F(FQErtek, "kod")->AsInteger());
            FDS->Post();
        }
    Rebuild();
}

// Reloads the same category and tool from the database; unsaved typing is dropped. Clear leaves
// both codes untouched, which is what makes this possible.
void TStancTulListaObject::ReOpen()
{
    Clear();
    Open(FKateg_Kod, FSzerszam_Kod);
}

void TStancTulListaObject::Clear()
{
    FDS->EmptyDataSet();
    Rebuild();
}

// Empties the values but keeps the property rows and their editors. Nothing is deleted from the
// database, and as the row keys are reset to -1, a later SaveValues adds new rows and does not
// edit the earlier ones.
void TStancTulListaObject::ClearValues()
{
    for (FDS->First(); !FDS->Eof(); FDS->Next()) {
        FDS->Edit();
        F(FDS, "ertek")->SetAsString(QString());
        F(FDS, "ertek_kod")->SetAsInteger(-1);
        FDS->Post();
    }
    Rebuild();
    FQErtek->Close();
    FQTul->Close();
}

// Writes the rows that changed or were never stored, and brings FDS up to date after each one. It
// must run while the editors still exist, and it files the values under the tool given to the last
// Open.
void TStancTulListaObject::SaveValues()
{
    int i = 0;
    for (FDS->First(); !FDS->Eof(); FDS->Next(), ++i) {
        // The editor's text wins; a record without an editor falls back on the dataset's own
        // value.
        const QString ertek = i < RowCount() ? RowValue(i).trimmed() : F(FDS, "ertek")->AsString();
        const int kod = F(FDS, "ertek_kod")->AsInteger();
        // With key 12 and "5" both stored and typed, the row is skipped. With key -1 it is written
        // even if the text is empty, so after a save each listed property has a stored row.
        if (kod >= 1 && ertek == F(FDS, "ertek")->AsString())
            continue;
        FQErtekMod->Close();
        FQErtekMod->ParamByName(L("kod"))->SetAsInteger(kod);
        FQErtekMod->Open();
        if (FQErtekMod->IsEmpty())
            FQErtekMod->Append();
        else
            FQErtekMod->Edit();
        F(FQErtekMod, "stanc_tul_kod")->SetAsInteger(F(FDS, "tul_kod")->AsInteger());
        F(FQErtekMod, "stanc_szerszam_kod")->SetAsInteger(FSzerszam_Kod);
        F(FQErtekMod, "ertek")->SetAsString(ertek);
        F(FQErtekMod, "modositva")->SetAsDateTime(TervixQuery::GetServerTime());
        FQErtekMod->Post();
        FDS->Edit();
        F(FDS, "ertek")->SetAsString(ertek);
        // Keeping the key of the row just written makes a second save edit that row rather than
        // append another.
        F(FDS, "ertek_kod")->SetAsInteger(F(FQErtekMod, "kod")->AsInteger());
        FDS->Post();
    }
    FQErtekMod->Close();
}

// Ctrl+Enter opens the choices of the focused combo box. On a line edit or an empty combo the key
// is consumed with no other effect; without a focused editor it goes on to the base class.
void TStancTulListaObject::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ControlModifier)) {
        for (const TSor& s : FSorok)
            if (s.Szerkeszto->hasFocus()) {
                if (auto* c = qobject_cast<QComboBox*>(s.Szerkeszto); c && c->count() > 0)
                    c->showPopup();
                e->accept();
                return;
            }
    }
    QWidget::keyPressEvent(e);
}

// Only prepares the query; the caller opens it. A negative tool code means no restriction by tool,
// and an empty text means no restriction by value. The letters in Fajtak add up: "LT" demands both
// levelre and taskara, and an empty string demands neither. Values of inactive properties drop out
// through the join.
void TStancTulListaObject::PrepareQueryForSearch(TTervixQuery* Query, int SzerszamKod, bool Reszleges,
                                                 const QString& Szoveg, const QString& Fajtak)
{
    QString s = L("select stanc_ertek.*, stanc_tul.nev as tul_nev from stanc_ertek\n"
                  "join stanc_tul on stanc_tul.kod = stanc_ertek.stanc_tul_kod and stanc_tul.aktiv\nwhere true");
    if (SzerszamKod >= 0)
        s += L(" and stanc_ertek.stanc_szerszam_kod = :szk");
    if (!Szoveg.isEmpty())
        s += L(" and lower(stanc_ertek.ertek) like lower(:szoveg)");
    if (Fajtak.contains(QLatin1Char('L'), Qt::CaseInsensitive))
        s += L(" and stanc_tul.levelre");
    if (Fajtak.contains(QLatin1Char('T'), Qt::CaseInsensitive))
        s += L(" and stanc_tul.taskara");
    s += L("\norder by stanc_tul.sorrend, stanc_tul.nev");
    Query->Close();
    Query->SetSQLText(s);
    // A parameter exists only if its condition was added to the SQL, so these tests must stay the
    // same as those above.
    if (SzerszamKod >= 0)
        Query->ParamByName(L("szk"))->SetAsInteger(SzerszamKod);
    // A partial search for "abc" looks for "%abc%", which finds it anywhere in the value;
    // otherwise the text is passed as it is.
    if (!Szoveg.isEmpty())
        Query->ParamByName(L("szoveg"))->SetAsString(Reszleges ? L("%") + Szoveg + L("%") : Szoveg);
}

// Gives the values of one tool as text, replacing whatever Szoveg held. In HTML form the result is
// table rows only, so the caller has to supply the table around them.
void TStancTulListaObject::SzerszamErtekekSzovegkent(int SzerszamKod, const QString& Fajtak, QString& Szoveg, bool HTML,
                                                     bool UresKihagy)
{
    Szoveg.clear();
    // The statement is a placeholder; PrepareQueryForSearch replaces it before the query is
    // opened.
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, L("select 1")));
    PrepareQueryForSearch(q.get(), SzerszamKod, false, QString(), Fajtak);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        const QString nev = F(q.get(), "tul_nev")->AsString(), ertek = F(q.get(), "ertek")->AsString();
        if (UresKihagy && ertek.trimmed().isEmpty())
            continue;
        if (HTML)
            Szoveg += L("\r\n<tr>\r\n<td>") + kxhtmltools::TextToHTML(nev, true, true) + L("</td>\r\n<td>") +
                      kxhtmltools::TextToHTML(ertek, true, true) + L("</td>\r\n</tr>");
        else
            Szoveg = (Szoveg + L("  [") + SortoresNelkul(nev) + L(": ") + SortoresNelkul(ertek) + L("]")).trimmed();
    }
}

// Returning normally means the category may be deleted; a refusal comes as an exception carrying
// the message. Inactive properties count as use too.
void TStancTulListaObject::Torolheto_e_a_StancSzerszam_Kategoria(int KategKod)
{
    if (TervixQuery::SQLHasRows(L("select 1 from stanc_tul where szerszamkateg_kod = :k"), {L("k")}, {KategKod}))
        throw Exception(L("Az adott szerszám kategória nem törölhető, mert használatban van!"));
}

void TStancTulListaObject::Torolheto_e_a_Tulajdonsag(int TulKod)
{
    if (TervixQuery::SQLHasRows(L("select 1 from stanc_ertek where stanc_tul_kod = :k"), {L("k")}, {TulKod}))
        throw Exception(L("Az adott tulajdonság nem törölhető, mert használatban van!"));
}

// Removes the tool's values only; the property definitions belong to the category and stay.
void TStancTulListaObject::Szerszam_Adatok_Torlese(int SzerszamKod)
{
    TervixQuery::ExecSQLParams(L("delete from stanc_ertek where stanc_szerszam_kod = :k"), {L("k")}, {SzerszamKod});
}

namespace StancTulajdonsag {

// Mind the argument order: UresKihagy comes third here but last in the method it forwards to, and
// both it and HTML are bool, so a mix-up would compile.
void StancErtekekSzovegkent(int SzerszamKod, const QString& Fajtak, bool UresKihagy, QString& Szoveg, bool HTML)
{
    TStancTulListaObject::SzerszamErtekekSzovegkent(SzerszamKod, Fajtak, Szoveg, HTML, UresKihagy);
}

void StancTulajdonsagMegjelenites(int SzerszamKod, int KategKod)
{
    std::unique_ptr<TStancTulajdonsagForm, TFormDeleter> f(CreateForm<TStancTulajdonsagForm>(nullptr));
    // Set before Open so that the editors built there already get the right state. Without the
    // permission the values can be viewed, but the save button is hidden.
    f->Lista->SetReadOnly(!GuiDatamodule::JogEllenorzes(54));
    f->btnMentes->setVisible(!f->Lista->ReadOnly());
    f->Lista->Open(KategKod, SzerszamKod);
    f->ShowModal();
}

void StancTorzsadatok()
{
    std::unique_ptr<Tfrm_StancTulajdonsagok, TFormDeleter> f(CreateForm<Tfrm_StancTulajdonsagok>(nullptr));
    f->ShowModal();
}

// The caller must already have put the dataset into edit or insert state. On OK the dialog has
// posted the record; on any other result the pending change is cancelled here, so the caller has
// nothing left to finish.
bool SzerszamTulajdonsagSzerkesztes(TDataSet* Tulajdonsag)
{
    std::unique_ptr<TUjSzerszamTulajdonsagForm, TFormDeleter> f(CreateForm<TUjSzerszamTulajdonsagForm>(nullptr));
    f->SetDataSet(Tulajdonsag);
    if (f->ShowModal() == mrOk)
        return true;
    if (Tulajdonsag->State() != dsBrowse)
        Tulajdonsag->Cancel();
    return false;
}

// Refuses while a tool still uses the category, then asks the user. False covers refusal, a "no"
// and a database error alike, and the user has been told the reason where there is one. Despite
// its name, stanc_tul_kod in stanca and stanctip holds the category's code.
bool KategoriaTorles(int KategKod)
{
    if (TervixQuery::SQLHasRows(L("select 1 from stanca where stanc_tul_kod = :k"), {L("k")}, {KategKod})) {
        frmTervixMsgDialog::TervixErrorMessage(L("Van ilyen kategóriájú szerszám, nem törölhető!"));
        return false;
    }
    if (!frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kategóriát?")))
        return false;
    try {
        // The three deletes belong together, and Commit is reached only if all of them ran. The
        // szuro condition matters because tervixszotar is shared, and the lists in it are told
        // apart by that column.
        TPgTransaction tr(GlobalPgConnection);
        for (const char* sql : {"delete from stanc_tul where szerszamkateg_kod = :k",
                                "delete from stanctip where stanc_tul_kod = :k",
                                "delete from tervixszotar where kod = :k and szuro = 'stanckateg'"})
            TervixQuery::ExecSQLParams(QString::fromLatin1(sql), {L("k")}, {KategKod});
        tr.Commit();
    } catch (const std::exception& e) {
        frmTervixMsgDialog::TervixErrorMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Swaps the property with its neighbour and renumbers the whole category. With codes 4, 7, 9,
// moving 7 by -1 gives 7, 4, 9 with sorrend 10, 20, 30. Renumbering is needed because properties
// may share a sorrend, and swapping equal numbers would change nothing.
void TulajdonsagMozgatas(int KategKod, int TulKod, int Irany)
{
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(
        nullptr, L("select kod from stanc_tul where szerszamkateg_kod = :k order by sorrend, kod")));
    q->ParamByName(L("k"))->SetAsInteger(KategKod);
    q->Open();
    QList<int> kodok;
    for (q->First(); !q->Eof(); q->Next())
        kodok << F(q.get(), "kod")->AsInteger();
    const int i = int(kodok.indexOf(TulKod)), j = i + Irany;
    // An unknown code gives i = -1, and the first or last item moved outwards gives a j outside
    // the list; either way the order stays as it is.
    if (i < 0 || j < 0 || j >= kodok.size())
        return;
    kodok.swapItemsAt(i, j);
    TPgTransaction tr(GlobalPgConnection);
    for (int n = 0; n < kodok.size(); ++n)
        TervixQuery::ExecSQLParams(L("update stanc_tul set sorrend = :s, modositva = now() where kod = :kod"),
                                   {L("s"), L("kod")}, {10 * (n + 1), kodok[n]});
    tr.Commit();
}

}  // namespace StancTulajdonsag

// ---------------------------------------------------------------------------

TStancTulajdonsagForm::TStancTulajdonsagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);
    Lista = new TStancTulListaObject(gbErtekek);
    gbErtekek->layout()->addWidget(Lista);
    Lista->setFocus();
    connect(btnMentes, &QPushButton::clicked, this, [this] { MentesClick(); });
}

TStancTulajdonsagForm::~TStancTulajdonsagForm() = default;

void TStancTulajdonsagForm::MentesClick()
{
    // Saving has to come first, since Clear destroys the editors the values are read from.
    Lista->SaveValues();
    Lista->Clear();
    SetModalResult(mrOk);
}

// ---------------------------------------------------------------------------

TUjSzerszamTulajdonsagForm::TUjSzerszamTulajdonsagForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    dsTul = new TDataSource(this);
    dsTul->setObjectName(L("dsTul"));
    setupUi(this);
    btnMegsem->SetModalResult(mrCancel);
    new TCheckKotes(cbAktiv, dsTul, L("aktiv"));
    new TCheckKotes(cbLevelre, dsTul, L("levelre"));
    new TCheckKotes(cbTaskara, dsTul, L("taskara"));
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (OkClick())
            SetModalResult(mrOk);
    });
}

// The dataset belongs to the caller and outlives the dialog, so the data source lets go of it
// before the controls are destroyed.
TUjSzerszamTulajdonsagForm::~TUjSzerszamTulajdonsagForm() { dsTul->SetDataSet(nullptr); }

// Has to be called before the dialog is shown, because OkClick uses the dataset without checking
// for null.
void TUjSzerszamTulajdonsagForm::SetDataSet(TDataSet* d) { dsTul->SetDataSet(d); }

// False keeps the dialog open with the record still being edited, so the user can supply the name.
bool TUjSzerszamTulajdonsagForm::OkClick()
{
    TDataSet* d = dsTul->DataSet();
    if (F(d, "nev")->AsString().trimmed().isEmpty()) {
        frmTervixMsgDialog::TervixErrorMessage(L("Üres név!"));
        return false;
    }
    // Trimming stops blank lines at either end of the list from turning into empty choices in the
    // combo box.
    F(d, "val_ertekek")->SetAsString(F(d, "val_ertekek")->AsString().trimmed());
    F(d, "modositva")->SetAsDateTime(TervixQuery::GetServerTime());
    d->Post();
    return true;
}

// ---------------------------------------------------------------------------

Tfrm_StancTulajdonsagok::Tfrm_StancTulajdonsagok(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Kategoriak = CreateTervixQuery(this, L("select * from tervixszotar where szuro = 'stanckateg' order by nev"), true,
                                   L("kod"), L("tervixszotar_kod_seq"));
    Kategoriak->SetUpdatingTable(L("tervixszotar"));
    Tulajdonsagok = CreateTervixQuery(this, L("select * from stanc_tul where szerszamkateg_kod = :k order by sorrend, kod"),
                                      true, L("kod"), L("stanc_tul_kod_seq"));
    Tulajdonsagok->SetUpdatingTable(L("stanc_tul"));
    Tipusok = CreateTervixQuery(this, L("select * from stanctip where stanc_tul_kod = :k order by kod"), true, L("kod"),
                                L("stanctip_kod_seq"));
    Tipusok->SetUpdatingTable(L("stanctip"));
    Gepek = CreateTervixQuery(this, L("select kod, nev from program order by nev"));
    // The left join keeps a link in the list even if its program row is gone, so it can still be
    // selected and removed. The link's own id is fetched because GepTorles deletes by it.
    KategGepek = CreateTervixQuery(this, L("select g.id, g.stanckateg, g.proggep, p.nev from stanckateggep g"
                                           " left join program p on p.kod = g.proggep where g.stanckateg = :k order by p.nev"));
    const auto forras = [this](const char* nev, TDataSet* d) {
        auto* s = new TDataSource(this);
        s->setObjectName(QString::fromLatin1(nev));
        s->SetDataSet(d);
        return s;
    };
    dsKategoriak = forras("dsKategoriak", Kategoriak);
    dsTulajdonsagok = forras("dsTulajdonsagok", Tulajdonsagok);
    dsTipusok = forras("dsTipusok", Tipusok);
    dsGepek = forras("dsGepek", Gepek);
    dsKategGepek = forras("dsKategGepek", KategGepek);
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    using StancFunkciok::RacsNezet;
    tvKateg = RacsNezet(cxGridKateg, L("tvKateg"), dsKategoriak, {{"nev", "Megnevezés"}, {"sorrend", "Sorrend"}});
    tvTul = RacsNezet(cxGridTul, L("tvTul"), dsTulajdonsagok, {{"nev", "Megnevezés"}, {"val_ertekek", "Választható érték"}});
    tvTipus = RacsNezet(cxGridTipus, L("tvTipus"), dsTipusok, {{"nev", "Megnevezés"}});
    tvGepek = RacsNezet(cxGridGepek, L("tvGepek"), dsGepek, {{"nev", "Gép"}});
    tvKategGepek = RacsNezet(cxGridKategGepek, L("tvKategGepek"), dsKategGepek, {{"nev", "Gép"}});
    Sablonok = new TLevelSablonFrame(tsLevel);
    Sablonok->Tipus = 7;
    tsLevel->layout()->addWidget(Sablonok);
    SelejtStart = new THtmlEditorFrame(gbKezdes);
    gbKezdes->layout()->addWidget(SelejtStart);
    SelejtVege = new THtmlEditorFrame(gbBefejezes);
    gbBefejezes->layout()->addWidget(SelejtVege);
    Kategoriak->AfterScroll.AddListener([this](TDataSet*) { KategoriaValtozas(); });
    connect(btnKategUj, &QPushButton::clicked, this, [this] { KategUj(false); });
    connect(btnKategModositas, &QPushButton::clicked, this, [this] { KategUj(true); });
    connect(btnKategTorles, &QPushButton::clicked, this, [this] { KategTorlesClick(); });
    connect(btnTulUj, &QPushButton::clicked, this, [this] { TulUj(false); });
    connect(btnTulModositas, &QPushButton::clicked, this, [this] { TulUj(true); });
    connect(btnTulTorles, &QPushButton::clicked, this, [this] { TulTorlesClick(); });
    connect(btnFel, &QPushButton::clicked, this, [this] { TulMozgatas(-1); });
    connect(btnLe, &QPushButton::clicked, this, [this] { TulMozgatas(1); });
    connect(btnTipusUj, &QPushButton::clicked, this, [this] { TipusUj(false); });
    connect(btnTipusModositas, &QPushButton::clicked, this, [this] { TipusUj(true); });
    connect(btnTipusTorles, &QPushButton::clicked, this, [this] { TipusTorlesClick(); });
    connect(btnFelvesz, &QPushButton::clicked, this, [this] { GepFelvesz(); });
    tvGepek->OnCellDblClick = [this](TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                     Qt::KeyboardModifiers, bool& Kezelve) {
        GepFelvesz();
        Kezelve = true;
    };
    connect(btnGepTorles, &QPushButton::clicked, this, [this] { GepTorles(); });
    Kategoriak->Open();
    Gepek->Open();
    // Opens the three dependent queries for the starting category; with no category they are
    // opened with code 0.
    KategoriaValtozas();
}

// Detaches the data sources from the queries while both still exist, before the child objects are
// destroyed in turn.
Tfrm_StancTulajdonsagok::~Tfrm_StancTulajdonsagok()
{
    for (TDataSource* d : findChildren<TDataSource*>(Qt::FindDirectChildrenOnly))
        d->SetDataSet(nullptr);
}

// 0 stands for no category; the methods that add or change dependent rows test for it before they
// go on.
int Tfrm_StancTulajdonsagok::AktKateg() const
{
    return Kategoriak->Active() && !Kategoriak->IsEmpty() ? F(Kategoriak, "kod")->AsInteger() : 0;
}

// Each query is closed before its parameter changes, as the new category takes effect only when it
// is opened again.
void Tfrm_StancTulajdonsagok::KategoriaValtozas()
{
    const int k = AktKateg();
    for (TTervixQuery* q : {Tulajdonsagok, Tipusok, KategGepek}) {
        q->Close();
        q->ParamByName(L("k"))->SetAsInteger(k);
        q->Open();
    }
}

void Tfrm_StancTulajdonsagok::showEvent(QShowEvent* e)
{
    TTervixDevExForm::showEvent(e);
    Sablonok->OpenFrame();
    SelejtStart->HtmlEditor->setHtml(GlobalOpcioTabla()->ReadOption(L("StancSelejtStart"), QString()));
    SelejtVege->HtmlEditor->setHtml(GlobalOpcioTabla()->ReadOption(L("StancSelejtVege"), QString()));
}

// The two texts are written on each close whatever the modal result, so closing the form does not
// discard edits to them. A category record still being edited is posted too.
void Tfrm_StancTulajdonsagok::DoClose(TCloseAction& Action)
{
    GlobalOpcioTabla()->WriteOption(L("StancSelejtStart"), SelejtStart->HtmlEditor->toHtml());
    GlobalOpcioTabla()->WriteOption(L("StancSelejtVege"), SelejtVege->HtmlEditor->toHtml());
    Sablonok->CloseFrame();
    if (Kategoriak->State() != dsBrowse)
        Kategoriak->Post();
    TTervixDevExForm::DoClose(Action);
}

void Tfrm_StancTulajdonsagok::KategUj(bool Modositas)
{
    if (Modositas && Kategoriak->IsEmpty())
        return;
    if (Modositas)
        Kategoriak->Edit();
    else {
        Kategoriak->Append();
        // Without this value the new row would not match the query's own filter and would be
        // missing from the list after the next opening.
        F(Kategoriak, "szuro")->SetAsString(L("stanckateg"));
    }
    if (MTetel::MezoErtekBevitel(dsKategoriak, L("nev")))
        Kategoriak->Post();
    else
        Kategoriak->Cancel();
}

void Tfrm_StancTulajdonsagok::KategTorlesClick()
{
    if (AktKateg() > 0 && StancTulajdonsag::KategoriaTorles(AktKateg())) {
        // The rows were deleted by separate SQL statements, so the open query still shows the
        // category until it is reopened.
        Kategoriak->Close();
        Kategoriak->Open();
        KategoriaValtozas();
    }
}

void Tfrm_StancTulajdonsagok::TulUj(bool Modositas)
{
    if (AktKateg() <= 0 || (Modositas && Tulajdonsagok->IsEmpty()))
        return;
    if (Modositas)
        Tulajdonsagok->Edit();
    else {
        Tulajdonsagok->Append();
        F(Tulajdonsagok, "szerszamkateg_kod")->SetAsInteger(AktKateg());
        // Moves number the properties from 10 upwards, so a new one with 1 comes ahead of those
        // already renumbered; among equal numbers the lower kod comes first.
        F(Tulajdonsagok, "sorrend")->SetAsInteger(1);
        F(Tulajdonsagok, "aktiv")->SetAsBoolean(true);
    }
    // The result can be ignored, because the record has been either posted or cancelled by the
    // time the call returns.
    StancTulajdonsag::SzerszamTulajdonsagSzerkesztes(Tulajdonsagok);
}

void Tfrm_StancTulajdonsagok::TulTorlesClick()
{
    if (Tulajdonsagok->IsEmpty())
        return;
    // Stored values refer to the property by its code, so it can be deleted only when no tool has
    // a value for it, not even an empty one.
    if (TervixQuery::SQLHasRows(L("select 1 from stanc_ertek where stanc_tul_kod = :k"), {L("k")},
                                {F(Tulajdonsagok, "kod")->AsInteger()})) {
        frmTervixMsgDialog::TervixErrorMessage(L("A tulajdonság nem törölhető, mert használatban van!"));
        return;
    }
    if (frmTervixMsgDialog::TervixConfirmDelete(L("az aktuális tételt")))
        Tulajdonsagok->Delete();
}

void Tfrm_StancTulajdonsagok::TulMozgatas(int Irany)
{
    if (Tulajdonsagok->IsEmpty())
        return;
    const int kod = F(Tulajdonsagok, "kod")->AsInteger();
    StancTulajdonsag::TulajdonsagMozgatas(AktKateg(), kod, Irany);
    // The new order was written by separate updates, so the query is reopened and the cursor put
    // back on the moved property; the user can then press the button repeatedly.
    Tulajdonsagok->Close();
    Tulajdonsagok->Open();
    Tulajdonsagok->Locate(L("kod"), kod);
}

void Tfrm_StancTulajdonsagok::TipusUj(bool Modositas)
{
    if (AktKateg() <= 0 || (Modositas && Tipusok->IsEmpty()))
        return;
    if (Modositas)
        Tipusok->Edit();
    else {
        Tipusok->Append();
        F(Tipusok, "stanc_tul_kod")->SetAsInteger(AktKateg());
    }
    if (MTetel::MezoErtekBevitel(dsTipusok, L("nev")))
        Tipusok->Post();
    else
        Tipusok->Cancel();
}

void Tfrm_StancTulajdonsagok::TipusTorlesClick()
{
    if (!Tipusok->IsEmpty() && frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt sort?")))
        Tipusok->Delete();
}

void Tfrm_StancTulajdonsagok::GepFelvesz()
{
    if (AktKateg() <= 0 || Gepek->IsEmpty())
        return;
    const int gep = F(Gepek, "kod")->AsInteger();
    // A machine already linked to the category is not inserted again; the cursor just moves to the
    // existing link.
    if (!KategGepek->Locate(L("proggep"), gep)) {
        TervixQuery::ExecSQLParams(L("insert into stanckateggep (stanckateg, proggep) values (:k, :g)"),
                                   {L("k"), L("g")}, {AktKateg(), gep});
        KategGepek->Close();
        KategGepek->Open();
    }
    KategGepek->Locate(L("proggep"), gep);
}

// Deletes the link between category and machine, without asking first; the machine itself stays in
// the program table and can be added again.
void Tfrm_StancTulajdonsagok::GepTorles()
{
    if (KategGepek->IsEmpty())
        return;
    TervixQuery::ExecSQLParams(L("delete from stanckateggep where id = :id"), {L("id")}, {F(KategGepek, "id")->AsInteger()});
    KategGepek->Close();
    KategGepek->Open();
}
