#pragma once
// The plate-making page of the job-bag editor: the customer's flexo press
// chosen for the job, the plates of the job bag (klisefo) and the patches of
// each plate (kliseal), the plate-making header of the job bag, the
// material summary and the cost-list frame of the job.

#include "framework/tervixformdevexunit.h"
#include "ui_taskaklise.h"

#include <QString>

#include <memory>

class QWidget;
class TDataSet;
class TDataSource;
class TKtgListaFrame;
class TTaskaKliseForm;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxStyle;

namespace TaskaKlise {

// A plate's distortion differs from the press's (and is above 0).
bool TorzitasElter(double Klise, double Gep);
// A patch's build-up differs from the press's (and is above 0).
bool FelepitmenyElter(double Patch, double Gep);
// The work's patch count text: the sum followed by " db", or "-".
QString PatchSzoveg(int Db);
// The material summary of the job bag: tipus, nev, mennyiseg, me, ar.
QString OsszesitoSQL();

// The page's home: created once, borrowed by the editor's page tree.
TTaskaKliseForm* TaskaKliseForm();
void TaskaKliseFormFelszabaditas();
// The page's press list reopened on the job bag's new partner, when the page
// exists.
void PartnerGepekFrissitese(int Partner);

}  // namespace TaskaKlise

class TTaskaKliseForm : public TTervixDevExForm, public Ui::TTaskaKliseForm {
    Q_OBJECT
public:
    explicit TTaskaKliseForm(QObject* AOwner = nullptr);
    ~TTaskaKliseForm() override;

    // The editor's job-bag and work data sets (bound by the editor).
    void SetTaskaAdatok(TDataSet* Taska, TDataSet* Munka);

    TTervixQuery* klisefo;
    TTervixQuery* kliseAl;
    TTervixQuery* parFlxGep;
    TDataSource *dsTaska, *dsMunka, *dsKlisefo, *dsKliseAl, *dsParFlxGep;
    TcxGridDBTableView *tvKlise, *tvPatch;
    TKtgListaFrame* frameKtglistak = nullptr;

    int Taskaszam() const;
    double GepTorzitas() const;
    double GepFelepitmeny() const;

    void FormShow();
    void FormClose();
    // Before the editor saves: the patch count of the plates into the work.
    void SetPatch();
    void SetKliseSzam();

    void UjKliseClick();
    void KliseMasolasClick();
    void KliseModositasClick();
    void KliseTorlesClick();
    void UjPatchClick();
    void PatchMasolasClick();
    void PatchModositasClick();
    void PatchTorlesClick();
    void BatchInfoClick();
    void OsszesenClick();

private:
    void PatchekNyitas(int Kod = -1);
    void GepekNyitas();
    TcxStyle *FBoldKitty, *FKisKitty;
    bool FTiltva = false;
};
