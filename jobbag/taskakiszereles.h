#pragma once
// The packing page of a label job bag: rolls per run, labels per roll,
// rolls per collector box, the label templates of the packing steps, the
// product and core weights, the shelf life and the splice instruction; the
// quantities can be filled from the job's calculation.

#include "framework/tervixformdevexunit.h"
#include "ui_taskakiszereles.h"

#include <memory>

class QCheckBox;
class QLabel;
class TDataSet;
class TDataSource;
class TcxDBMemo;
class TcxDBSpinEdit;
class TcxDBTextEdit;

class TTaskaKiszerelesForm : public TTervixDevExForm, public Ui::TTaskaKiszerelesForm {
    Q_OBJECT
public:
    explicit TTaskaKiszerelesForm(QObject* AOwner = nullptr);
    ~TTaskaKiszerelesForm() override;

    TDataSource* dsKiszereles;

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
};
