#pragma once
// The product accompanying sheet's dialog ("Termékkísérő lap"): the
// customer, the job number, the title, the packaging or area picked from an
// option's list, a note and, where the installation prints it, the order
// number; and the multi-line editor of that list.

#include "framework/tervixformdevexunit.h"
#include "ui_termekkiserolap.h"
#include "ui_termekkiserolaptorzs.h"

class TDataSet;
class TDataSource;

class Tfrm_TermekKiseroLap : public TTervixDevExForm, public Ui::Tfrm_TermekKiseroLap {
    Q_OBJECT
public:
    explicit Tfrm_TermekKiseroLap(QObject* AOwner = nullptr);
    ~Tfrm_TermekKiseroLap() override;

    // Binds the editors to the one-record data set.
    void Init(TDataSet* Adat);
    // "OK": posts the record; a blank field keeps the dialog open.
    void btnOKClick();
    // "Törzs": the list of packaging values in a multi-line editor.
    void btnTorzsClick();
    // The drop-down from the option.
    void TeruletekBetoltese();

    TDataSource* dsAdat = nullptr;
};

// The multi-line input of a list of values.
class TTermekKiseroLapTorzsForm : public TTervixDevExForm, public Ui::TTermekKiseroLapTorzsForm {
    Q_OBJECT
public:
    explicit TTermekKiseroLapTorzsForm(QObject* AOwner = nullptr);
    ~TTermekKiseroLapTorzsForm() override;
};

namespace TermekKiseroLap {

// Order-number installations (5012, 15012, 998): the sheet carries the
// job bag's order number.
bool Rendszamos();
// The option holding the packaging values, one a line.
QString TeruletekOpcio();
// True when every field the dialog requires is filled (after trimming).
bool Kitoltott(TDataSet* Adat, bool Rendszam);
// The dialog over the record; true after "OK".
bool TermekKiseroLapSzerkesztes(TDataSet* Adat);

}  // namespace TermekKiseroLap
