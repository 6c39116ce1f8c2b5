#pragma once
// "Diszpo lista": the dispatch instructions of one job bag with their
// pallets and the actions on them. Built on the job-bag editor's dispatch
// page: the same data set, row colours, closing and reopening of the list.

#include "framework/tervixformdevexunit.h"
#include "ui_diszpolistaform.h"

class TDataSource;
class TTervixDiszpoData;
class TTervixQuery;
class TcxGridDBTableView;
class TcxStyle;

class TDiszpolistaForm : public TTervixDevExForm, public Ui::TDiszpolistaForm {
    Q_OBJECT
public:
    explicit TDiszpolistaForm(QObject* AOwner = nullptr);
    ~TDiszpolistaForm() override;

    // The job bag's list; false with "A táskához nincs szállítási
    // utasítás!" when it has no instruction.
    bool Megnyitas(int Szam);
    // The direction filter: "" all, "KI" outgoing, "BE" the rest.
    void IranySzures(const QString& Irany);
    // Closes an open list or opens a closed one in one transaction.
    void SzallitasiListaValtas();
    // The pallets of the current instruction read again.
    void PalettakNyitas();
    // The list read again on the same instruction.
    void Frissites();
    void PalettaZarolas();
    int AktDiszpo() const;

    TTervixDiszpoData* SQL = nullptr;
    TDataSource* dsDiszpo = nullptr;
    TTervixQuery* Taska = nullptr;
    TTervixQuery* Palettak = nullptr;
    TDataSource* dsPalettak = nullptr;
    TcxGridDBTableView* tvDiszpo = nullptr;
    TcxGridDBTableView* tvPalettak = nullptr;
    // "Módosítás" opens the full instruction editor; without it (an embedded
    // list of the quick kind) the button is disabled.
    bool TeljesModositas = true;
    void SetTeljesModositas(bool Teljes);

private:
    void VerzioKiiras();
    TcxStyle *FZold = nullptr, *FSzurke = nullptr, *FKi = nullptr, *FBe = nullptr, *FZarolt = nullptr;
    int FSzam = 0;
    int FEredeti = 0;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_tvDiszpo_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn* Oszlop,
                                     TcxStyle*& S);
    void on_tvPalettak_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn*,
                                       TcxStyle*& S);
    void on_btnValtas_clicked();
    void on_btnTortenet_clicked();
    void on_btnMasolas_clicked();
    void on_btnAktualizalas_clicked();
    void on_btnMegnez_clicked();
    void on_btnEgyszeru_clicked();

    // The constructor's steps.
    void DiszpoRacs();
    void PalettakRacsa();
    void JogokBeallitasa();
    void DiszpoMuveletGombok();
};

namespace Diszpolista {
void DiszpolistaMegnyitas(int Szam);
// A list embedded into Hely's layout, without "Bezárás" and the closing of
// the list; Sql (when not empty) replaces its query and must select the same
// columns. The data set is left closed: the embedding form opens it.
TDiszpolistaForm* DiszpolistaBeagyazas(QWidget* Hely, const QString& Sql, bool Teljes);
}
