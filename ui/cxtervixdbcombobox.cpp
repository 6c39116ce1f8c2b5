/*
 * Keeps the pick list of a bound combo in the listak table, under a key made of table and field
 * name. FillUpValues reads the list through the program-wide ListakDataSet, while TorzsClick edits
 * it through a query of its own and then has ListakDataSet reopened. ListaSzerkesztes holds the
 * editing steps for this combo and for other callers, which supply the row through a callback.
 * ListaText and ListaItems convert between the stored text and the items.
 */
#include "ui/cxtervixdbcombobox.h"

#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/db/datasource.h"
#include "ui/cxtervixbuttonlista.h"
#include "ui/tervixcombotools.h"

#include <QRegularExpression>

#include <memory>

using TervixComboTools::AddGlyphButton;
using TervixComboTools::ButtonVisible;
using TervixComboTools::ClearBoundField;
using TervixComboTools::SetButtonVisible;

namespace {
// Button indexes in the order the constructor adds the two glyph buttons; DoButtonClick leaves
// other indexes to the base class.
enum { btnLista = 1, btnTorles = 2 };
}

TcxTervixDBComboBox::TcxTervixDBComboBox(QWidget* parent)
    : TcxDBComboBox(parent)
{
    AddGlyphButton(this, QStringLiteral("Sablonok"), QStringLiteral("ADDGLYPH"), true);
    AddGlyphButton(this, QStringLiteral("Törlés"), QStringLiteral("KISCROSSGLYPH"), true);
}

bool TcxTervixDBComboBox::TorlesGomb() const { return ButtonVisible(this, btnTorles); }
void TcxTervixDBComboBox::SetTorlesGomb(bool Value) { SetButtonVisible(this, btnTorles, Value); }

void TcxTervixDBComboBox::Loaded()
{
    FillUpValues();
}

QString TcxTervixDBComboBox::ListaKulcs() const
{
    return cxTervixDBComboBox::ListaKulcs(FTablanev, this);
}

void TcxTervixDBComboBox::FillUpValues()
{
    try {
        const QString key = ListaKulcs();
        TDataSet* listak = cxTervixDBComboBox::ListakDataSet;
        // Without a key or an assigned data set the combo keeps the items it has, as it does when
        // no row matches.
        if (key.isEmpty() || !listak)
            return;
        if (listak->Locate(QStringLiteral("mezo"), key, loCaseInsensitive))
            SetItems(cxTervixDBComboBox::ListaItems(listak->FieldByName(QStringLiteral("lista"))->AsString()));
    } catch (...) {
        // The design-time items stay.
    }
}

void TcxTervixDBComboBox::TorzsClick()
{
    const QString key = ListaKulcs();
    if (key.isEmpty())
        return;
    // Declared outside the callback because ListaSzerkesztes goes on using the returned row after
    // the callback has ended.
    std::unique_ptr<TTervixQuery> q;
    cxTervixDBComboBox::ListaSzerkesztes(
        this, key,
        [&](bool& Found) -> TDataSet* {
            q.reset(CreateTervixQuery(nullptr, QStringLiteral("select * from listak where mezo=:mezo"), true,
                                      QStringLiteral("mezo")));
            q->ParamByName(QStringLiteral("mezo"))->SetAsString(key);
            q->Open();
            // An empty result makes ListaSzerkesztes append the row to this query.
            Found = !q->IsEmpty();
            return q.get();
        },
        true);
}

void TcxTervixDBComboBox::DoButtonClick(int index)
{
    if (index == btnLista)
        TorzsClick();
    else if (index == btnTorles)
        ClearBoundField(this, false);
    else
        TcxDBComboBox::DoButtonClick(index);
}

namespace cxTervixDBComboBox {

QPointer<TDataSet> ListakDataSet;
QString ReplaceTermList;
QString ReplaceTermText;

// Table "Cikk" and field "Szin" give "cikk.szin". An empty result means that no table name is
// known, and callers then leave the list alone.
QString ListaKulcs(const QString& Tablanev, const TcxCustomEdit* Combo)
{
    QString table = Tablanev;
    if (table.isEmpty()) {
        TDataSource* s = Combo->DataBinding()->DataSource();
        if (s && s->DataSet())
            table = s->DataSet()->Name();
    }
    if (table.isEmpty())
        return QString();
    return (table + u'.' + Combo->DataBinding()->DataField()).toLower();
}

QStringList ListaItems(const QString& Lista)
{
    if (Lista.isEmpty())
        return {};
    // The pair "\r\n" has to come first in the pattern, or it would count as two breaks and add an
    // empty item.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QStringList items = Lista.split(breaks);
    // ListaText ends each item with a break, so "a\r\nb\r\n" splits into a, b and an empty rest,
    // which is dropped here.
    if (items.last().isEmpty())
        items.removeLast();
    return items;
}

QString ListaText(const QStringList& Items)
{
    QString text;
    for (const QString& i : Items)
        text += i + QStringLiteral("\r\n");
    return text;
}

// Offers to add the current text, makes sure the row exists, then lets the user edit the items.
// FindRow must report through Found whether the returned data set stands on the row; if not, a row
// is appended.
void ListaSzerkesztes(TcxComboBox* Combo, const QString& Kulcs, const std::function<TDataSet*(bool& Found)>& FindRow,
                      bool ReopenListak)
{
    // Remembered before the items change, so that the end of the function can put it back.
    const QString text = Combo->Text();
    if (!text.isEmpty() && !Combo->Items().contains(text)
        && frmTervixMsgDialog::TervixQuestion(QStringLiteral("Felveszi a jelenlegi szöveget a listára?")))
        Combo->AddItem(text);

    bool found = false;
    TDataSet* row = FindRow(found);
    if (!found) {
        // The row is created before the window opens, so it stays even if the user cancels.
        row->Append();
        row->FieldByName(QStringLiteral("mezo"))->SetAsString(Kulcs);
        row->FieldByName(QStringLiteral("lista"))->SetAsString(ListaText(Combo->Items()));
        row->Post();
    }

    std::unique_ptr<TcxTervixButtonListaForm, TFormDeleter> form(new TcxTervixButtonListaForm);
    form->SetLines(Combo->Items());
    if (form->ShowModal() == mrOk) {
        Combo->SetItems(form->Lines());
        row->Edit();
        row->FieldByName(QStringLiteral("lista"))->SetAsString(ListaText(Combo->Items()));
        row->Post();
        // ListakDataSet is separate from the edited row here, so it is reopened to load the new
        // list. Callers that edit the shared query pass false.
        if (ReopenListak && ListakDataSet) {
            ListakDataSet->Close();
            ListakDataSet->Open();
        }
    }
    // Replacing the items may have altered the shown text; it is written back only if it differs.
    if (Combo->Text() != text)
        Combo->SetEditingText(text);
}

// List keeps its content when there is no data set or no matching row, so a caller can preset a
// default.
void GetListakLista(const QString& TableName, const QString& FieldName, QStringList& List)
{
    if (!ListakDataSet)
        return;
    const QString key = (TableName + u'.' + FieldName).toLower();
    if (ListakDataSet->Locate(QStringLiteral("mezo"), key, loCaseInsensitive))
        List = ListaItems(ListakDataSet->FieldByName(QStringLiteral("lista"))->AsString());
}

QString ReplaceTerms(const QString& Text)
{
    if (ReplaceTermList.isEmpty() || ReplaceTermText.isEmpty())
        return Text;
    // One semicolon anywhere makes it the only separator; otherwise each line is a term. Terms
    // aren't trimmed, so blanks around them count.
    const QStringList terms = ReplaceTermList.contains(u';')
        ? ReplaceTermList.split(u';')
        : ListaItems(ReplaceTermList);
    QString result = Text;
    // Terms are applied one after the other, ignoring case: the list "alma;dio" with the
    // replacement "X" turns "Alma, dio" into "X, X". A later term also sees text put in by an
    // earlier one.
    for (const QString& t : terms)
        if (!t.isEmpty())   // an empty term would match between every character
            result.replace(t, ReplaceTermText, Qt::CaseInsensitive);
    return result;
}

}  // namespace cxTervixDBComboBox
