#pragma once
// The materials page of the job-bag editor: the job parts with their
// planned materials and the job bag's material requisitions, which the page
// makes from the calculation, changes, copies, deletes, approves and
// assigns; the material voucher and the stock look-ups of a requisition.

#include "framework/tervixformdevexunit.h"
#include "ui_taskaterheles.h"

#include <QString>

class TDataSet;
class TDataSource;
class TTaskaForm;
class TTervixQuery;
class TcxGridDBTableView;

class TTaskaTerhelesForm : public TTervixDevExForm, public Ui::TTaskaTerhelesForm {
    Q_OBJECT
public:
    explicit TTaskaTerhelesForm(QObject* AOwner = nullptr);
    ~TTaskaTerhelesForm() override;

    TTervixQuery* Terhel;   // the job bag's requisitions, parameter szam
    TDataSource *dsTerhel, *dsTag;
    TcxGridDBTableView *tvTag, *tvTerhel;

    // Binds the page to the editor (nullptr: unbound) and opens the job
    // bag's requisitions.
    void Bind(TTaskaForm* aForm);
    // Reopens the requisitions when they are open.
    void ReopenTerhel();
    // Reopens them standing on aKod (0: the row it stood on).
    void Frissites(int aKod = 0);

    void UjIgenylesClick();
    void ModositasClick();
    void MasolClick();
    void TorlesClick();
    void JovahagyvaClick();
    void UtalvanyozvaClick();
    void AnyagutalvanyClick();
    void RaklapCimkeClick();
    void CikktorzsClick();
    void TervezettClick();
    void MaradekClick();
    void ImmobilClick();
    void ElozoTaskaClick();
    void TortenetClick();
    void RaktarnakClick();
    void ModositasokClick();
    void Nav2015Click();
    void DzumClick();

private:
    TTaskaForm* FForm = nullptr;
    bool FInicializalva = false;
    int Szam() const;
    bool VanTerhel() const;
    void Osszesites(TcxGridDBTableView* aView, const QString& aMezo, bool aBe);
    // The requisitions' to-do button shows the state of the job bag's to-do 4.
    void TodoGombFrissites();
};

namespace TaskaTerheles {

// The installation option that lets the material voucher's save, when the
// job bag or its work changed on the way, offer to mail the application log
// to the developers ("1"; default off).
extern const QString FejlesztoiNaploOpcio;

// Registers the page under the editor's node "anyag".
void LapRegisztralas();

}  // namespace TaskaTerheles
