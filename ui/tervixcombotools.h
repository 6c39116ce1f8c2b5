#pragma once
// Small helpers shared by the suite's combos and pickers: glyph buttons,
// the common list settings of the code lookups and the clear button.

#include <QString>

class TcxCustomEdit;
class TcxEditButton;
class TcxLookupComboBox;
class TDataSource;

namespace TervixComboTools {

// Appends a glyph button with its hint and picture resource.
TcxEditButton* AddGlyphButton(TcxCustomEdit* Edit, const QString& Hint, const QString& Resource,
                              bool Visible);
// Key kod, list field nev, fixed list, 25 rows, sizeable, no header,
// case-insensitive search, over Source.
void CodeListSettings(TcxLookupComboBox* Combo, TDataSource* Source);
// The clear button on a bound edit that is not read-only: a browsing data
// set goes into edit and the field gets an empty text, or 0 for an integer
// field when IntegerZero; failures are ignored.
void ClearBoundField(TcxCustomEdit* Edit, bool IntegerZero);
// Whether the button of that index is visible; sets it.
bool ButtonVisible(const TcxCustomEdit* Edit, int Index);
void SetButtonVisible(TcxCustomEdit* Edit, int Index, bool Value);

// The master-data button (index 1) and the clear button (index 2) of a
// combo, shown or hidden.
template <class TSelf>
class TTorzsTorlesGombok {
public:
    bool TorzsGomb() const { return ButtonVisible(Self(), 1); }
    void SetTorzsGomb(bool Value) { SetButtonVisible(Self(), 1, Value); }
    bool TorlesGomb() const { return ButtonVisible(Self(), 2); }
    void SetTorlesGomb(bool Value) { SetButtonVisible(Self(), 2, Value); }

private:
    const TSelf* Self() const { return static_cast<const TSelf*>(this); }
    TSelf* Self() { return static_cast<TSelf*>(this); }
};

}  // namespace TervixComboTools
