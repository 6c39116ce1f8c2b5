#pragma once
// The packing page of a label job bag: rolls per run, labels per roll,
// rolls per collector box, the label templates of the packing steps, the
// product and core weights, the shelf life and the splice instruction; the
// quantities can be filled from the job's calculation.

#include "framework/tervixformdevexunit.h"

#include <memory>

class QCheckBox;
class QLabel;
class TDataSet;
class TDataSource;
class TcxDBMemo;
class TcxDBSpinEdit;
class TcxDBTextEdit;
namespace Ui {
class TTaskaKiszerelesForm;
}

class TTaskaKiszerelesForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TTaskaKiszerelesForm(QObject* AOwner = nullptr);
    ~TTaskaKiszerelesForm() override;

    TDataSource* dsKiszereles;
    TcxDBSpinEdit *edKiszereles, *edTekdb, *edDobozban, *edLejarat;
    TcxDBTextEdit *edTomeg, *edDudatomeg;
    TcxDBMemo* edToldasinfo;
    QCheckBox *chkNyito, *chkDuda, *chkZaro, *chkDobozNyito, *chkDoboz1, *chkDoboz2;
    QLabel *lblNyito, *lblDuda, *lblZaro, *lblDobozNyito, *lblDoboz1, *lblDoboz2;
    TButton *btnNyito, *btnDuda, *btnZaro, *btnDobozNyito, *btnDoboz1, *btnDoboz2;
    TButton *cxButton7, *btnKiszereles, *btnUj;

    // The job bag's settings row (taskakiszereles) the page edits; null
    // unbinds.
    void SetKiszereles(TDataSet* Kiszereles);
    TDataSet* Kiszereles() const;
    // The names of the six label templates.
    void SetTaskaAdatok();
    // The label picker of one line: settings column, its name label, kind
    // (1 roll labels, 2 box labels).
    void GetCimke(const QString& Mezo, QLabel* Nev, int Tipus);
    void btnKiszerelesClick();
    void btnUjClick();
    // "Kalkuláció alapján": lanes, labels per roll and the weights from the
    // job's last part.
    void cxButton7Click();

private:
    std::unique_ptr<Ui::TTaskaKiszerelesForm> FUi;
};
