#pragma once
// The board material picker: the tablapapir list by machine, group, weight
// and flute (values bound), each row taken over into the part as the list
// moves (mode 0) or from "Választ" on (mode 1), and the cutting buttons.

#include "costing/editor/valasztoablak.h"
#include "costing/parts/tablatag.h"
#include "ui_settpap.h"

#include <functional>
#include <memory>

class QCheckBox;
class TButton;
class TcxComboBox;
class TcxDBRadioGroup;
class TcxLookupComboBox;

class TSetTPapForm : public TValasztoAblakAlap, public Ui::TSetTPapForm {
    Q_OBJECT
public:
    explicit TSetTPapForm(QObject* AOwner = nullptr);
    ~TSetTPapForm() override;

    // The part's material currency, EUR or Ft (packaging installations).

    // Shows the picker modally on the part with the machine list; Modos 0
    // takes each row over as the list moves, 1 only from "Választ" on.
    // True when closed with OK.
    bool SetTablaPapir(TDataSet* Tag, TDataSet* Gep, int Modos);
    // The weight filter's value before the picker is shown.
    void SulyElovalasztas(const QVariant& Suly);
    // The filters of the controls.
    TablaTag::TSzuro Szuro() const;
    void VagasClick(TablaTag::TVagas Gomb);
    void OKClick();
    // "Készlet": the stock register as an article picker, nothing chosen
    // beforehand and nothing copied; where the outside item list is offered,
    // after the question, that list instead.
    void KeszletClick();

protected:
    void Megjelenites() override;
    void Bezaras() override;

private:
    void Init();
    void VagasGombok();
    int FModos = 0;
    TDataSource* dsGep;
};

namespace SetTPap {


// The shared picker, created on first use.
TSetTPapForm* GetSetTPapForm();
// Frees the shared picker (before the application ends).
void SetTPapFormFelszabaditas();

}  // namespace SetTPap
