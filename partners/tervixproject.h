#pragma once
// The project window ("Project"): one project under the "projekt" record
// lock with its milestones, participants, responsible, log, closing and
// deleting, and the tabs of what hangs on its quotes and job bags. One
// window per run, shown modally by ProjektMegnyitas.

#include "framework/tervixformdevexunit.h"
#include "ui_tervixproject.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;
class TClientDataSet;
class TDataSet;
class TDataSource;
class TFajlokForm;
class TFeljegyzesekForm;
class TTervixQuery;
class TTvxRekordZarolo;
class Tprj_raforditasForm;
class TcxDBLookupComboBox;
class TcxDBSzotarComboBox;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
class TcxMemo;
class TcxProgressBar;
class TTervixProjectForm;
class TcxStyle;

namespace TervixProject {

// How a milestone deadline cell is drawn: before today and not done, red
// bold when fixed, the warning style otherwise; else bold when fixed.
enum THataridoStilus { hsAlap, hsPirosBold, hsNagyKitty, hsSimaBold };
THataridoStilus HataridoStilus(const QDateTime& Hatarido, bool Lezart, bool Fix, const QDate& Ma);


// Opens a project modally (right 1854, one at a time, under its lock);
// Szamol: the milestone deadlines are recomputed first.
void ProjektMegnyitas(int AKod, bool Szamol);
// The one project window of the program, created on first use.
TTervixProjectForm* GetProjectForm();
// Frees the window (program end, tests).
void ProjectFormFelszabaditas();

}  // namespace TervixProject

class TTervixProjectForm : public TTervixDevExForm, public Ui::TTervixProjectForm {
    Q_OBJECT
public:
    explicit TTervixProjectForm(QObject* AOwner = nullptr);
    ~TTervixProjectForm() override;

    int FKod = 0;
    bool FNyitva = false;   // shown by ProjektMegnyitas
    std::unique_ptr<TTvxRekordZarolo> FZarolo;

    TTervixQuery* qProject;
    TDataSource* dsProject;
    TTervixQuery *qSablonok, *qMilestone, *qFelhasznalok;
    TDataSource *dsMilestone, *dsFelhasznalok;
    TClientDataSet* cdsResztvevok;
    TDataSource* dsResztvevok;
    TTervixQuery *qNaplo, *qOsszesFajl, *qRaforditas, *qProofcikk, *qProblemak, *qTaskak, *qVisszaig, *qAlvrend,
        *qAlvmegr, *qBeszall, *qSzallito, *qBejovo, *qUkalvall, *qHibalapok, *qKimeno, *qUkszamla, *qAjanlatok,
        *qVerziok, *qAjanlatAllapotok, *qLevelek, *qAjanlatkeresek;
    TDataSource *dsNaplo, *dsOsszesFajl, *dsRaforditas, *dsProblemak, *dsTaskak, *dsVisszaig, *dsAlvrend, *dsAlvmegr,
        *dsBeszall, *dsSzallito, *dsBejovo, *dsUkalvall, *dsHibalapok, *dsKimeno, *dsUkszamla, *dsAjanlatok, *dsVerziok,
        *dsLevelek, *dsAjanlatkeresek;
    TcxGridDBTableView *vMilestone, *vResztvevok, *vNaplo, *vOsszesFajl, *vRaforditas, *vProblemak, *vTaskak,
        *vVisszaig, *vAlvrend, *vAlvmegr, *vBeszall, *vSzallito, *vBejovo, *vUkalvall, *vHibalapok, *vKimeno,
        *vUkszamla, *vAjanlatok, *vVerziok, *vLevelek, *vAjanlatkeresek;

    QWidget* FCRMListaForm = nullptr;
    QWidget* FTaskaUzenetekForm = nullptr;
    TFajlokForm* FFajlokForm = nullptr;
    TFeljegyzesekForm* FFeljegyzesekForm = nullptr;
    Tprj_raforditasForm* Fprj_raforditasForm = nullptr;

    QMenu* pmMilestone;
    QAction *miEddigKesz, *miVisszavon, *miModositas, *miBeallitas;
    QMenu* pmAjanlatAllapot;
    TcxStyle *stylePirosBold, *styleNagyKitty, *styleSimaBold, *styleAllapot;

    // Loads a project into the window.
    void InitProject(int AKod);
    // Opens the data sets of the visible tab for the project.
    void LapFrissites();
    void MilestoneMenuAllapot();
    void EddigKeszClick();
    void VisszavonClick();
    void MilestoneModositasClick();
    void MilestoneBeallitasClick();
    void HataridokSzamolasa();
    void MerfoldkovekSzamolasa();
    void SetUjfelelos(int Tipus, int Kod);
    void PartnerClick();
    void FelelosClick();
    void LezarasClick();
    void TorlesClick();
    void AjanlatHozzaadasClick();
    void AjanlatEltavolitasClick();
    void UjAjanlatClick();
    void AjanlatSzerkesztoClick();
    void AjanlatAllapotValasztas(int Allapot);
    void TaskaHozzaadasClick();
    void TaskaEltavolitasClick();
    void UjTaskaClick();
    void TaskaMasolasClick();
    void TaskaSzerkesztoClick();
    void RafUjClick();
    void RafModositasClick();
    void RafTorlesClick();
    void RFelhasznaloClick();
    void RKontaktClick();
    void RModositasClick();
    void RTorlesClick();
    void RFixClick();
    void RUzenetClick();
    void REmailClick();
    void ProblemaEmailClick();
    void ResztvevokFrissites();
    // The roles text and the buttons of the current participant.
    void ResztvevoValtozas();
    // Posts what the user typed, refreshes the row after a routine wrote
    // it, and puts it back into edit.
    void ProjectUjraolvasas();
    // Posts pending changes, frees the panes and releases the lock.
    void Lezaras();
    // Posts what the user typed before a step writes the row.
    void Ment();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void AdatokKiirasa();
    void MerfoldkovekFrissites(int Kod);
    void NaploFrissites();
    void TaskakFrissites(int Szam);
    void AjanlatokFrissites(int Szam);
    void TaskaReszletek();
    void AjanlatReszletek();
    void PanelekLetrehozasa();
    void RaforditasSzerkesztes(bool Uj);
    bool Kapcsolas(int Mit, int Szam);
    // The row was in edit when a step saved it: it goes back into edit.
    bool FMentettSzerkesztes = false;
    int ProjektPartner() const;
};
