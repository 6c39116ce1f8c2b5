#pragma once
// The booklet paper picker ("Tekercses anyag"): copies the chosen booklet
// material (bletpapir) into slot 1 or 2 of the booklet part (bltag); the
// slot decides every column written.

#include "costing/editor/valasztoablak.h"
#include "ui_setblpap.h"

#include <memory>

class QCheckBox;
class TButton;
class TcxLookupComboBox;

namespace SetBlPap {

// The slot's columns: "Papir" + slot + "Nev", "x", "Ar", "suly" and "face" + slot.
QStringList SlotMezok(const QString& Mezo);
// The engine's description for a slot.
TAnyagValasztoLeiras Leiras(const QString& Mezo);

}  // namespace SetBlPap

class TSetBlPapForm : public TValasztoAblakAlap, public Ui::TSetBlPapForm {
    Q_OBJECT
public:
    explicit TSetBlPapForm(QObject* AOwner = nullptr);
    ~TSetBlPapForm() override;

    // The slot ("1" or "2") and whether every move copies.
    QString mezo = QStringLiteral("1");
    bool papirmod = true;

    // Shows the picker on the booklet part for the slot.
    void SetBlPapir(TDataSet* BlTag, const QString& Mezo, bool PapirMod);

    void HozottAnyagClick();

protected:
    void Megjelenites() override;
    void Bezaras() override;

private:
    void Init();
};
