#pragma once
// "Műveletek": one Tolvenk cost line (a part's or a job's) in a small modal
// dialog, with the comment a cost type may make mandatory.

#include "framework/tervixformdevexunit.h"
#include "ui_tolvenkmuvelet.h"

class TClientDataSet;
class TDataSet;
class TDataSource;

class TTolvenkMuveletForm : public TTervixDevExForm, public Ui::TTolvenkMuveletForm {
    Q_OBJECT
public:
    explicit TTolvenkMuveletForm(QObject* AOwner = nullptr);
    ~TTolvenkMuveletForm() override;

    TDataSource* Source;
    TDataSource* KtgTipusSource;
    TDataSource* MuveletSource;

    // The mandatory comment: asks before closing with it empty.
    bool CloseQuery() override;
    // Enter and the arrows at the ends of a text move between the fields.
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;

protected:
    void DoShow() override;
};

namespace TolvenkMuvelet {

// The quantity types of the edition's cost lines (kod, nev).
TClientDataSet* KtgTipusok();
// Edits the current row of the cost-line dataset. A row appended and not
// yet posted is stored only on OK with a name; Cancel, or OK with an empty
// name, drops the edits (and the appended row). True when the row was
// stored.
bool TolvenkMuveletSzerkeszt(TDataSet* Sorok);

}  // namespace TolvenkMuvelet
