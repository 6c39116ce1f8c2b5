#pragma once
// The import of a job bag's article lines from a tab-separated table (a
// file or the clipboard): the field list with its descriptions, the header
// template, the rows checked cell by cell and written in one transaction.

#include "ui/tablaimport.h"
#include "ui_taskacikkimport.h"

#include <QString>
#include <QStringList>

class TKXTextDataObject;

namespace TaskaCikkImport {

// Nev: the column of taskacikkek; Leiras: the description a header may use
// instead.
using TMezo = TablaImport::TMezo;
// The importable columns in the list's order.
const TMezo* Mezok(int& Darab);
// The descriptions joined by TAB, without a line end.
QString FejlecSablon();
QString Sugo();

struct TEredmeny {
    int Sorok = 0;       // lines added
    QStringList Hibak;   // the messages of the refused rows, in order
};
// The data rows of T as lines of job bag Taska, its tariff number, fee
// category and VAT taken from the job bag; a row with a failed cell or no
// known column is refused and reported. All rows in one transaction.
TEredmeny ImportCikkek(int Taska, const TKXTextDataObject& T);

// The dialog for job bag Taska, modal.
void Importalas(int Taska);

}  // namespace TaskaCikkImport

class TTaskaCikkImportForm : public TTablaImportForm, public Ui::TTaskaCikkImportForm {
    Q_OBJECT
public:
    explicit TTaskaCikkImportForm(QObject* AOwner = nullptr);
    ~TTaskaCikkImportForm() override;

    int FTaska = 0;
    // The rows into the job bag, every refused row shown with its failure
    // and the count at the end; true when done.
    bool ImportCikkekFromFile(const TKXTextDataObject& T);
    void BitBtn2Click();   // "Megnyitás"
    void actClipBoardImportExecute();   // "Beillesztés"
    void cxButton2Click();   // "Fejléc sablon mentése vágólapra"

protected:
    bool Betolt(const TKXTextDataObject& T) override { return ImportCikkekFromFile(T); }
    QString FejlecSablon() const override;
};
