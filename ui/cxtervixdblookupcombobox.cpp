/*
 * Puts two extra buttons on the lookup combo and hands their clicks to the form's handlers; with
 * no clear handler set, it clears the bound field itself.
 */
#include "ui/cxtervixdblookupcombobox.h"

#include "ui/tervixcombotools.h"

using TervixComboTools::AddGlyphButton;
using TervixComboTools::ClearBoundField;

namespace {
// Positions follow the order in which the constructor adds the glyphs; other indexes belong to the
// base class.
enum { btnTorzs = 1, btnTorles = 2 };
}

TcxTervixDBLookupComboBox::TcxTervixDBLookupComboBox(QWidget* parent)
    : TcxDBLookupComboBox(parent)
{
    AddGlyphButton(this, QStringLiteral("Sablonok"), QStringLiteral("LISTGLYPH"), true);
    AddGlyphButton(this, QStringLiteral("Törlés"), QStringLiteral("KISCROSSGLYPH"), false);
}

void TcxTervixDBLookupComboBox::DoButtonClick(int index)
{
    if (index == btnTorzs) {
        if (OnTorzsClick)
            OnTorzsClick(this);
    } else if (index == btnTorles) {
        if (OnTorlesClick)
            OnTorlesClick(this);
        else
            ClearBoundField(this, true);
    } else {
        TcxDBLookupComboBox::DoButtonClick(index);
    }
}
