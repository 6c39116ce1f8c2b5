#pragma once
// "Dzúm-TervixPRO készlet összevetés": the article list of the customer's
// former stock system, read from its spreadsheet export, matched with the
// stock articles by their old article code (cikk.regicikkszam); per
// article both quantities and values, the difference and an error code.

#include "framework/tervixformdevexunit.h"
#include "ui_dzumkeszletosszevetes.h"

#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TClientDataSet;
class TDataSource;
class TElemzoGrid;
class TcxGrid;
class TcxGridDBTableView;

class Tfrm_DzumKeszletOsszevetes : public TTervixDevExForm, public Ui::Tfrm_DzumKeszletOsszevetes {
    Q_OBJECT
public:
    explicit Tfrm_DzumKeszletOsszevetes(QObject* AOwner = nullptr);
    ~Tfrm_DzumKeszletOsszevetes() override;

    // The spreadsheet's rows and the comparison, in memory.
    TClientDataSet *FXls, *FOsszevetes;
    TDataSource* dsOsszevetes;
    bool FAdatokRendben = false;

    TcxGridDBTableView* TableView1;
    TElemzoGrid* ElemzoGrid1;

    // "XLS állomány betöltése": the sheet "Munka1" of the file into FXls.
    void btnBetoltesClick();
    // "Készlet összevetés".
    void btnOsszevetesClick();
    // "Módosítás": the non-reel article range, with right 1864.
    void btnModositasClick();
    // "Dzúm-Tervix cikkszámok": the article list to a spreadsheet.
    void btnExportClick();
    void btnTallozasClick();

    // Row colours: 1 green ("H-0" and rows without a code), 2 the warning
    // colour ("H-2"), 0 plain.
    static int SorSzin(const QString& Hibakod);

private:
    void Naplo(const QString& Sor);
    void Figyelmeztetes(const QString& Sor);
    void XlsBetoltes();
    void Osszevetes();
    bool FOszlopokKeszek = false;
};

namespace DzumKeszletOsszevetes {

void Osszevetes_Megnyitas();

}  // namespace DzumKeszletOsszevetes
