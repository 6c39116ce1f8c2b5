#pragma once
// "Igénylés": the editor of one material charge of a job bag (the
// requested material, its printed size, quantity, unit, job part and the
// assigned article), its openers for an existing charge and for a
// calculation's requisition row, and its save in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_ujterhel.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QWidget;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxDBLookupComboBox;
struct TCikkkeresesRekord;

class TUjTerhelForm : public TTervixDevExForm, public Ui::TUjTerhelForm {
    Q_OBJECT
public:
    explicit TUjTerhelForm(QObject* AOwner = nullptr);
    ~TUjTerhelForm() override;

    TTervixQuery *qTerhel, *qTagok, *qCikk;
    TDataSource *dsTerhel, *dsTagok, *dsCikk;
    // The article of the charge when the window opened.
    int FEredeti_Cikk_Kod = 0;

    // Opens the job parts of the charge's job bag, shows the article's data,
    // "Típus:" and "Frissítés".
    void FormShow();
    // The job-part field's warning: a part that is not among the job bag's.
    bool TagHibas() const;
    void btnTagTorlesClick();
    void btnProgrambanClick();
    // Copies the requested material from the job part.
    void btnFrissitesClick();
    void btnCikkClick();
    // The area check, then closes with OK (the caller saves).
    void btnOKClick();
    // The article choice (with the article search first when asked); false
    // when the search was closed with "Bezárás".
    bool CikkKeresesTorzsbol(bool Keresessel);
    void CikkAdatok();
    // Posts the charge with what follows from it in one transaction.
    void Terheles_Mentes();
};

namespace UjTerhel {

// The raw-sheet quantity "Frissítés" takes from a job part: the weight in
// kilograms of the raw sheets for a kilogram part (technology 10), else the
// raw sheets per cut; both rounded up, biv itself without cuts.
double Frissites_Mennyiseg(int Techkod, double Biv, double Papirx, double Papiry, double Papirsuly, double Vagas);

// Edits an existing charge; true when saved.
bool TerhelesSzerkesztes(int Kod, bool MeretekSzerkeszthetok, int MaxAllapot, QWidget* PopupSzulo);
// A charge of the job bag from a requisition row; true when saved.
bool UjTerheles_Kalkulaciobol(TDataSet* Lista, int Taska, bool CikkKereses, const QDateTime& Datum);

// The register's article picker with the searched article and the article
// to start on; the chosen article's code or -1.
int CikkValasztas(const TCikkkeresesRekord& Rekord, int CikkKod);

}  // namespace UjTerhel
