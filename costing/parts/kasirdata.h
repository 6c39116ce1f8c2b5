#pragma once
#include "ui_kasirdata.h"
// "Kasírozás": the lamination panel the sheet-fed, plotter and board part
// editors embed (switch 11). It keeps at most one kasirtag row of the
// host's part; its group is shown only while the part has one.

#include <QString>
#include <QWidget>

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;

class TKasirData : public QWidget, public Ui::TKasirData {
    Q_OBJECT
public:
    explicit TKasirData(QWidget* Parent = nullptr);
    ~TKasirData() override;

    // The host's part data set.
    TDataSet* FdsTag = nullptr;
    TTervixQuery* qKasir() const { return FKasir; }

    // The host's show and close hooks (both return true).
    bool TagformShow();
    bool TagformClose();
    // "Kasírozás": a row with the first machine, or (after the question)
    // the row deleted.
    void KasirClick();
    // "1:1" (1), "1:2" (-2), "1:3" (-3), "1:4" (4).
    void VagasClick(int N);
    // "Készlet": the stock article picker; the chosen article's name, size
    // and grain direction into the row.
    void KeszletClick();
    bool VanSor() const;

private:
    void Allapot();
    TDataSource* dsKasir;
    TTervixQuery* FKasir;
    TTervixQuery* FGepek;
    TTervixQuery* FAnyagok;
};
