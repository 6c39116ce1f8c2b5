/*
 * Lets the user edit one cost line in a modal dialog whose controls work straight on the caller's
 * dataset. TolvenkMuveletSzerkeszt puts the row into edit, attaches it to the form and, after the
 * dialog, decides between Post and Cancel; the buttons only set the modal result. The quantity
 * type list is built once and shared by every opening.
 */
#include "editions/tolvenk/tolvenkmuvelet.h"

#include "framework/dmkonstansok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcds.h"
#include "framework/tervixquery.h"
#include "platform/db/clientdataset.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/editors/mezokotes.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

namespace {

// The cost type of the row has a mandatory comment.
bool KotelezoMegjegyzes(TDataSet* Sor)
{
    // A missing ktg field, a null and -1 all mean that there is no cost type to look up, so no
    // comment is required.
    TField* k = Sor->FindField(QStringLiteral("ktg"));
    if (!k || k->IsNull() || k->AsInteger() == -1)
        return false;
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select kotelezo from ktg where kod=:kod"), {QStringLiteral("kod")},
                             {k->AsInteger()}, QStringLiteral("kotelezo"), v);
    return v.toBool();
}

}  // namespace

TTolvenkMuveletForm::TTolvenkMuveletForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Source = new TDataSource(this);
    Source->setObjectName(QStringLiteral("Source"));
    KtgTipusSource = new TDataSource(this);
    KtgTipusSource->setObjectName(QStringLiteral("KtgTipusSource"));
    MuveletSource = new TDataSource(this);
    MuveletSource->setObjectName(QStringLiteral("MuveletSource"));
    if (dmKonstansok::KonstansData)
        MuveletSource->SetDataSet(dmKonstansok::KonstansData->Muvelet);
    setupUi(this);
    SetKeyPreview(true);
    cbMuvelet->SetListSource(MuveletSource);
    cbMuvelet->SetKeyFieldNames(QStringLiteral("KOD"));
    cbMuvelet->SetListFieldNames(QStringLiteral("NEV"));
    cbTipus->SetListSource(KtgTipusSource);
    cbTipus->SetKeyFieldNames(QStringLiteral("KOD"));
    cbTipus->SetListFieldNames(QStringLiteral("NEV"));
    new TCheckKotes(chkTaskan, Source, QStringLiteral("TASKAN"));
    new TCheckKotes(chkLevelre, Source, QStringLiteral("levelre"));
    new TCheckKotes(chkKiemelt, Source, QStringLiteral("kiemelt"));
    new TCheckKotes(chkFix, Source, QStringLiteral("FIX"));
    btnOK->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

TTolvenkMuveletForm::~TTolvenkMuveletForm() = default;

bool TTolvenkMuveletForm::CloseQuery()
{
    // The base class is asked first, and if it refuses, the question is not shown. The comment is
    // read from the unposted row, and the modal result is not looked at, so Cancel can bring up
    // the question too.
    bool lehet = TTervixDevExForm::CloseQuery();
    TDataSet* d = Source->DataSet();
    if (d && KotelezoMegjegyzes(d) && d->FieldByName(QStringLiteral("leiras"))->AsString().isEmpty())
        lehet = lehet && frmTervixMsgDialog::TervixQuestion(
                             QString::fromUtf8("A megjegyzés kitöltése kötelező! Bezárja az ablakot?"));
    return lehet;
}

void TTolvenkMuveletForm::DoShow()
{
    TTervixDevExForm::DoShow();
    edNev->setFocus();
    // With the caret after the last character, typing continues the name and Right moves on to the
    // next field at once.
    if (QLineEdit* e = edNev->LineEdit())
        e->setCursorPosition(int(e->text().size()));
}

void TTolvenkMuveletForm::KeyDown(int& Key, Qt::KeyboardModifiers Shift)
{
    QWidget* w = focusWidget();
    auto lep = [&](bool Elore) {
        // A zero Key marks the key as used up.
        focusNextPrevChild(Elore);
        Key = 0;
    };
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        // Enter goes on to the next field; on the buttons it presses them.
        if (w == btnOK || w == btnMegsem) {
            TTervixDevExForm::KeyDown(Key, Shift);
            return;
        }
        lep(!(Shift & Qt::ShiftModifier));
        return;
    }
    if (Key == Qt::Key_Right || Key == Qt::Key_Left) {
        const bool jobbra = Key == Qt::Key_Right;
        // In a text edit the arrows move the caret and leave only at its
        // ends; on the combos and check boxes they move between the fields.
        auto* e = qobject_cast<QLineEdit*>(w);
        TcxTextEdit* szoveg = nullptr;
        // Climbs from the focused line edit to the nearest TcxCustomEdit and stops there. If that
        // is no TcxTextEdit, szoveg stays null and the arrow leaves the field.
        for (QWidget* p = e ? e->parentWidget() : nullptr; p && p != this; p = p->parentWidget())
            if (auto* c = qobject_cast<TcxCustomEdit*>(p)) {
                szoveg = qobject_cast<TcxTextEdit*>(c);
                break;
            }
        // With the text abc, Right at caret 1 goes to the base class and at caret 3 moves on; Left
        // moves back only at caret 0. In an empty text either arrow leaves.
        if (szoveg && szoveg->LineEdit() == e &&
            !(jobbra ? e->cursorPosition() >= int(e->text().size()) : e->cursorPosition() == 0)) {
            TTervixDevExForm::KeyDown(Key, Shift);
            return;
        }
        lep(jobbra);
        return;
    }
    TTervixDevExForm::KeyDown(Key, Shift);
}

namespace TolvenkMuvelet {

TClientDataSet* KtgTipusok()
{
    // Built on the first call and owned by qApp. Callers share this one dataset and its cursor, so
    // they must not free it.
    static TClientDataSet* lista = [] {
        auto* d = new TClientDataSet(qApp);
        d->setObjectName(QStringLiteral("KtgTipusok"));
        d->FieldDefs().Add(QStringLiteral("kod"), ftSmallint);
        d->FieldDefs().Add(QStringLiteral("nev"), ftWideString, 30);
        d->CreateDataSet();
        d->FieldByName(QStringLiteral("nev"))->SetDisplayLabel(QString::fromUtf8("Megnevezés"));
        // The codes are written out because they are not positions: 10 is skipped, so the tenth
        // row has code 11.
        const std::pair<int, const char*> sorok[] = {
            {1, "ív"}, {2, "példány"}, {3, "db"}, {4, "lemez"}, {5, "produkció"}, {6, "nyersív"},
            {7, "4 old. tag"}, {8, "lap"}, {9, "kg"}, {11, "8 old. tag"}, {12, "16 old. tag"},
            {13, "12 old. tag"}, {14, "nyom.m2"}, {15, "nyers ív m2"}, {16, "nyomott ív X"},
            {17, "nyomott ív Y"}, {18, "termék X"}, {19, "termék Y"}, {20, "nyomott kg"},
            {21, "gerinc cm2"}, {22, "coldfoil m2"}, {23, "fejben cm2"}};
        for (const auto& [kod, nev] : sorok) {
            d->Append();
            d->FieldByName(QStringLiteral("kod"))->SetAsInteger(kod);
            d->FieldByName(QStringLiteral("nev"))->SetAsString(QString::fromUtf8(nev));
            d->Post();
        }
        // The appends leave the cursor on the last row.
        d->First();
        return d;
    }();
    return lista;
}

bool TolvenkMuveletSzerkeszt(TDataSet* Sorok)
{
    std::unique_ptr<TTolvenkMuveletForm> f(CreateForm<TTolvenkMuveletForm>(nullptr));
    // A row in edit stays unposted until OK; the dialog edits it as it is.
    if (Sorok->State() == dsBrowse)
        Sorok->Edit();
    f->Source->SetDataSet(Sorok);
    f->KtgTipusSource->SetDataSet(KtgTipusok());
    const TModalResult r = f->ShowModal();
    bool tarolva = false;
    // The state is read again because the row may have left edit while the dialog was open; then
    // nothing is posted here and the result is false.
    if (Sorok->State() == dsEdit || Sorok->State() == dsInsert) {
        if (r == mrOk && !Sorok->FieldByName(QStringLiteral("nev"))->AsString().isEmpty()) {
            Sorok->Post();
            tarolva = true;
        } else {
            Sorok->Cancel();
        }
    }
    // Sorok belongs to the caller and outlives the form, so it is detached before the form is
    // destroyed.
    f->Source->SetDataSet(nullptr);
    return tarolva;
}

}  // namespace TolvenkMuvelet
