#pragma once
// The note editor: subject from the record type's pick list and the text
// with template texts, on the current row of the data set it is given.

#include "framework/tervixformdevexunit.h"
#include "ui_ujfeljegyzes.h"

#include <QString>

class TDataSet;
class TDataSource;

class TUjFeljegyzesForm : public TTervixDevExForm, public Ui::TUjFeljegyzesForm {
    Q_OBJECT
public:
    explicit TUjFeljegyzesForm(QObject* AOwner = nullptr);

    TDataSource* DataSource;
};

namespace UjFeljegyzes {

// Shows the editor on the data set's current row (already in edit or
// insert state); true on OK.
bool FeljegyzesSzerkesztes(const QString& Tipus, TDataSet* DataSet);

}  // namespace UjFeljegyzes
