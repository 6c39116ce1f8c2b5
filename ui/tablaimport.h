#pragma once
// The body of the tab-separated table imports (a file or the clipboard into
// a job bag's rows): the reader, the field list beside the help text, and
// the three buttons' steps. Each import gives its fields, help, header
// template, question and loader.

#include "framework/tervixformdevexunit.h"

#include <QString>

class QPushButton;
class TClientDataSet;
class TDataSource;
class TKXTextDataObject;
class TcxGrid;
class TcxMemo;

namespace TablaImport {

struct TMezo {
    const char* Nev;      // the column
    const char* Leiras;   // its description
};

// An empty table read TAB separated with "-quoted cells.
TKXTextDataObject Tabla();

}  // namespace TablaImport

class TTablaImportForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTablaImportForm(QObject* AOwner = nullptr);
    ~TTablaImportForm() override;

protected:
    struct TVezerlok {
        TcxGrid* Racs;
        TcxMemo* Sugo;
        QPushButton* Megnyitas;
        QPushButton* Beillesztes;
        QPushButton* Fejlec;
    };
    // After setupUi: the field list into the grid, the help text, and the
    // buttons and [Ctrl]+[V] wired to the steps below.
    void Felepites(const TVezerlok& aVezerlok, const TablaImport::TMezo* aMezok, int aDarab, const QString& aSugo);

    // "Megnyitás": a .txt file chosen, checked and read, then the question.
    void FajlMegnyitas();
    // "Beillesztés": the clipboard's text read, then the question.
    void VagolapBeillesztes();
    // "Fejléc sablon mentése vágólapra".
    void FejlecMasolas();

    // The question before loading; true to load.
    virtual bool Kerdes(const QString& aKerdes);
    // Loads the rows; true when the window may close.
    virtual bool Betolt(const TKXTextDataObject& T) = 0;
    // The header row put on the clipboard.
    virtual QString FejlecSablon() const = 0;

private:
    void Betoltes(const TKXTextDataObject& T, const QString& aKerdes);
    TClientDataSet* FMezok = nullptr;
    TDataSource* FMezokSource = nullptr;
};
