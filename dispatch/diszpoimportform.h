#pragma once
// The dispatch import dialog ("Diszpo importálás"): the field list, the help
// text, and the table read from the clipboard or a text file into the job
// bag's instructions.

#include "framework/tervixformdevexunit.h"
#include "ui_diszpoimportform.h"

class TClientDataSet;
class TDataSource;
class TKXTextDataObject;

class TDiszpoImportForm : public TTervixDevExForm, public Ui::TDiszpoImportForm {
    Q_OBJECT
public:
    explicit TDiszpoImportForm(QObject* AOwner = nullptr);
    ~TDiszpoImportForm() override;

    int FTaska = 0;
    // Imports the data rows into the job bag in one transaction and shows
    // the refused cells and rows; true when saved.
    bool ListaBetoltes(const TKXTextDataObject& T);
    void btnMegnyitasClick();
    void btnBeillesztesClick();
    void btnFejlecClick();

private:
    void Betoltes(const TKXTextDataObject& T, const QString& Kerdes);
    TClientDataSet* FMezok = nullptr;
    TDataSource* FMezokSource = nullptr;
};

namespace DiszpoImportForm {
// The dialog for job bag Szam, modal.
void DiszpoImport(int Szam);
}  // namespace DiszpoImportForm
