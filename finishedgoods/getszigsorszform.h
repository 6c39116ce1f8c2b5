#pragma once
// "Szigorú sorszám választás": the strict serial-number set-up of a job bag,
// the groups with their maintenance, the job bags of the current group and
// the range the job bag takes. OK confirms the set-up (SzigSorsz::Megerosites).

#include "framework/tervixformdevexunit.h"
#include "ui_getszigsorszform.h"

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TGetSzigSorszForm : public TTervixDevExForm, public Ui::TGetSzigSorszForm {
    Q_OBJECT
public:
    explicit TGetSzigSorszForm(QObject* AOwner = nullptr);
    ~TGetSzigSorszForm() override;

    // The job bag's record: the dialog reads its strict set-up from it.
    void Betoltes(TDataSet* ATaska);

    void btnKivalasztClick();
    void btnNemSzigoruClick();
    void btnKovetkezoClick();
    void btnTortenetClick();
    void btnUjClick();
    void btnModositClick();
    void btnTorlesClick();
    void btnOkClick();
    void StolSigChange();
    void sdbChange();

    qint64 Tol() const { return Stol->text().toLongLong(); }
    qint64 Ig() const { return Sig->text().toLongLong(); }

    TDataSet* Taska = nullptr;
    int SzCikkKod = -1;
    bool Szigoru = false;
    TTervixQuery* qCsoport;
    TTervixQuery* qTaskak;
    TDataSource* dsCsoport;
    TDataSource* dsTaskak;
    TcxGridDBTableView* tvCsoport;
    TcxGridDBTableView* tvTaskak;

private:
    void CsoportNev();
    bool Pozicio(int Kod);
    void TaskakFrissites();
    void Szerkesztes(bool Uj);
    bool FCsatolas = false;

    // The constructor's steps.
    void Adatkeszletek();
    void Racsok();
};

namespace SzigSorsz {
// The dialog on the job bag's record (in edit state); true when it was
// confirmed with OK.
bool SzigSorszValasztas(TDataSet* Taska);
}  // namespace SzigSorsz
