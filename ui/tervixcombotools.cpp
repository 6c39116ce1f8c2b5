/*
 * Appends picture buttons to edits, gives code lookups their common list behaviour and empties the
 * field behind an edit. ButtonVisible and SetButtonVisible address a button by its index, so the
 * order of the AddGlyphButton calls on an edit decides which button they reach.
 */
#include "ui/tervixcombotools.h"

#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"

namespace TervixComboTools {

TcxEditButton* AddGlyphButton(TcxCustomEdit* Edit, const QString& Hint, const QString& Resource,
                              bool Visible)
{
    TcxEditButton* b = Edit->AddButton(bkGlyph, Hint, GlyphResource(Resource));
    b->SetVisible(Visible);
    return b;
}

void CodeListSettings(TcxLookupComboBox* Combo, TDataSource* Source)
{
    Combo->SetKeyFieldNames(QStringLiteral("kod"));
    Combo->SetListFieldNames(QStringLiteral("nev"));
    Combo->SetDropDownListStyle(lsFixedList);
    Combo->SetDropDownRows(25);
    Combo->SetPopupSizeable(true);
    Combo->SetShowHeader(false);
    Combo->SetCaseInsensitive(true);
    Combo->SetListSource(Source);
}

void ClearBoundField(TcxCustomEdit* Edit, bool IntegerZero)
{
    if (Edit->ReadOnly())
        return;
    try {
        TcxEditDataBinding* b = Edit->DataBinding();
        // A refused edit state ends the clear here, before the field is touched.
        if (!b->Edit())
            return;
        TField* f = b->Field();
        if (!f)
            return;
        const TFieldType t = f->DataType();
        // An integer field holding 7 becomes 0 with IntegerZero and gets the empty text without
        // it; a field of another type gets the empty text either way.
        if (IntegerZero && (t == ftInteger || t == ftSmallint || t == ftWord || t == ftLargeint || t == ftAutoInc))
            f->SetAsInteger(0);
        else
            f->SetAsString(QString());
    } catch (...) {
        // The clear buttons leave the field as it was.
    }
}

bool ButtonVisible(const TcxCustomEdit* Edit, int Index)
{
    TcxEditButton* b = Edit->Button(Index);
    return b && b->Visible();
}

void SetButtonVisible(TcxCustomEdit* Edit, int Index, bool Value)
{
    if (TcxEditButton* b = Edit->Button(Index))
        b->SetVisible(Value);
}

}  // namespace TervixComboTools
