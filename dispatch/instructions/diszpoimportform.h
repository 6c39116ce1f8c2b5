#pragma once
// The dispatch import dialog ("Diszpo importálás"): the field list, the help
// text, and the table read from the clipboard or a text file into the job
// bag's instructions.

#include "ui/tablaimport.h"
#include "ui_diszpoimportform.h"

class TKXTextDataObject;

class TDiszpoImportForm : public TTablaImportForm, public Ui::TDiszpoImportForm {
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

protected:
    bool Kerdes(const QString& aKerdes) override;
    bool Betolt(const TKXTextDataObject& T) override { return ListaBetoltes(T); }
    QString FejlecSablon() const override;
};

namespace DiszpoImportForm {
// The dialog for job bag Szam, modal.
void DiszpoImport(int Szam);
}  // namespace DiszpoImportForm
