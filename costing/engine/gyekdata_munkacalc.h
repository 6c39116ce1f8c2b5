#pragma once
// The calculated fields of a job row: margins in money, commission, offered
// price, total, prices per piece, variable costs per thousand and shares of
// the total, one formula set for every form and report that shows jobs.

#include <QString>

class QObject;
class TDataSet;

namespace GyekDataModule {

// The program's money and unit-price display formats. The shared lookup
// data's currency editors own them; until they are there these stand in.
extern QString MunkaPenzFormatum;
extern QString MunkaEgysegarFormatum;

// Adds the calculated float fields (owned by Owner) to the closed job data
// set and sets the display formats of its stored and calculated fields.
void AddMunkatablaMezok(TDataSet* DS, QObject* Owner);
// Every stored column of the job query but kiosszes (a calculated field of
// the same name) as a persistent field, then AddMunkatablaMezok and the
// OnCalcFields handler.
void AddMunkaOszlopokEsMezok(TDataSet* DS, QObject* Owner);
// The OnCalcFields handler. A commission percentage Jut1 or Jut3 of 100 on
// the installation-1 family raises the job's error (the formula divides by
// 100 minus it).
void MunkaCalcFields(TDataSet* DataSet);

}  // namespace GyekDataModule
