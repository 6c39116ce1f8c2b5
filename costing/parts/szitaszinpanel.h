#pragma once
// The screen-colour panel of a part ("Szita"): the part's szitatag rows with
// their partner ink's Pantone code and machine name, and the buttons new,
// modify, copy and delete. The sheet-fed editor places it into its layout;
// the ink row dialog is reached through a procedure variable.

#include <QWidget>

#include <functional>

class TDataSet;
class TDataSource;
class TNyomdaProfil;
class TTervixQuery;
class TButton;
class TcxGrid;
class TcxGridDBTableView;
class TcxGridDBColumn;

namespace SzitaSzinPanel {

// The ink kind the ink dialog offers.
enum class TFestekFajta { Virel, Doboz, CsakSzin, Szita };
TFestekFajta FestekFajta(const TNyomdaProfil& Profil);

// The ink row dialog (new or modify) on the row Sor in edit or insert
// state, for the calculation's partner; true when the row is to be kept.
// Unassigned, a new row is added as it is and modify does nothing.
extern std::function<bool(TDataSet* Sor, bool Uj, int Partner, TFestekFajta Fajta)> FestekSorProc;

}  // namespace SzitaSzinPanel

class TSzitaSzinPanel : public QWidget {
    Q_OBJECT
public:
    explicit TSzitaSzinPanel(const TNyomdaProfil& Profil, QWidget* Parent = nullptr);
    ~TSzitaSzinPanel() override;

    TTervixQuery* qSzitatag;
    TDataSource* dsSzitatag;
    TcxGrid* grdSzita;
    TcxGridDBTableView* tvSzita;
    TcxGridDBColumn* colGep;
    TButton *btnUj, *btnModosit, *btnMasolas, *btnTorles;

    // Reopens the rows of the part (forced); Partner goes to the ink dialog.
    void Megnyitas(int Tagkod, int Partner);
    void Bezaras();
    // The kind handed to the ink dialog (the installation's by default).
    void SetFestekFajta(SzitaSzinPanel::TFestekFajta Fajta) { FFajta = Fajta; }
    // The screen editor's buttons: "Új" always adds a row and "Módosít"
    // without rows adds one.
    bool UjMindigUj = false;
    // With rows "Új" modifies the current one, as the panel always did.
    void UjClick();
    void ModositClick();
    void MasolasClick();
    void TorlesClick();

private:
    bool Dialogus(bool Uj);
    SzitaSzinPanel::TFestekFajta FFajta;
    int FTagkod = -1;
    int FPartner = 0;
};
