#pragma once
// The part-type combos' list button: the part types' list editor on the
// engine's TagTip, with the rule of which part types may be deleted.

class TcxLookupComboBox;

namespace GyekDataModule {

// Button 1 of a part-type combo: the VQNX edition's list editor at the 488
// family, else the master-list editor, deleting only what TagtipTorolheto
// allows; other buttons do nothing.
void TagTipComboClick(int AButtonIndex);
// A part type may go when its kod is 4 or more and no part uses it.
bool TagtipTorolheto(int Kod);
// Gives a part-type combo its list button; the combo's list is reopened
// after the editing.
void TagTipGomb(TcxLookupComboBox* Combo);

}  // namespace GyekDataModule
