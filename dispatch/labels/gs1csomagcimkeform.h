#pragma once
// The GS1 label series dialog ("Cimkesorozat létrehozása"): a job bag's
// serial range or copies split into packages, the labels previewed and, on
// request, kept for the job bag.

#include "dispatch/labels/gs1csomagcimke.h"
#include "framework/tervixformdevexunit.h"
#include "ui_gs1csomagcimkeform.h"

class TClientDataSet;

class TfrmCimkeSorszamtartomany : public TTervixDevExForm, public Ui::TfrmCimkeSorszamtartomany {
    Q_OBJECT
public:
    explicit TfrmCimkeSorszamtartomany(QObject* AOwner = nullptr);
    ~TfrmCimkeSorszamtartomany() override;

    // Reads the job bag (szam) and fills the fields.
    void Betoltes(int Szam);
    // The series of the fields.
    GS1CsomagCimke::TSorozat Sorozat() const;
    // The package number, GS1 text and page count from the fields.
    void Szamolas();
    // Refuses bad inputs with their message; closes with OK otherwise.
    void btnRendbenClick();

    QString Munkacim, Cikkszam;

private:
    GS1CsomagCimke::TSorozat FSorozat;
    bool FBetoltes = false;
};

namespace GS1CsomagCimkeForm {

// The series dialog of the job bag, its labels previewed, and the question
// whether to keep them. True when the dialog was closed with "Rendben".
bool CimkesorozatLetrehozasa(int Szam);
// The rows of a series as the label layout reads them, in print order.
TClientDataSet* CimkeSorok(QObject* Owner, const QList<GS1CsomagCimke::TCsomag>& Csomagok,
                           const QString& Munkacim, const QString& Cikkszam, int SorszamHossz, bool Kiloves);

}  // namespace GS1CsomagCimkeForm
