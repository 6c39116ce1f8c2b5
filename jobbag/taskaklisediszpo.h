#pragma once
// The delivery address page of a job bag ("Szállítási cím"): the address,
// contact, dates, carrier and notes of the job bag's dispatch instruction.

#include "framework/tervixformdevexunit.h"
#include "ui_taskaklisediszpo.h"

class TDataSet;
class TDataSource;
class TTervixQuery;

class TTaskaKliseDiszpoForm : public TTervixDevExForm, public Ui::TTaskaKliseDiszpoForm {
    Q_OBJECT
public:
    explicit TTaskaKliseDiszpoForm(QObject* AOwner = nullptr);
    ~TTaskaKliseDiszpoForm() override;

    TTervixQuery* udDiszpo;
    TDataSource *dsDiszpo, *dsTaska;

    // The job bag's first instruction in edit, or a new one (type 1, one
    // copy); Taska null detaches the page.
    void Megnyitas(TDataSet* Taska);
    // Posts a pending edit; a new row nobody changed is dropped.
    void Mentes();

    void btnMegrendeloClick();      // the address of the ordering partner and contact
    void btnHozottAnyagClick();     // clears the remark
    void btnHataridoreClick();      // the start is the dispatch date
    void DatumLeptetes(int Nap);    // "+1nap", "+1hét"
    void btnMemoTorlesClick();      // clears the description
    void CimExit();                 // the city of the typed postcode
    // A new internal message about the instruction to the job bag's manager.
    void btnUjUzenetClick();

private:
    void Szerkesztes();
    TDataSet* FTaska = nullptr;
    bool FValtozott = false;
};

namespace TaskaKliseDiszpo {

TTaskaKliseDiszpoForm* TaskaKliseDiszpoForm();
TTaskaKliseDiszpoForm* TaskaKliseDiszpoFormHaVan();
void TaskaKliseDiszpoFormFelszabaditas();

}  // namespace TaskaKliseDiszpo
