#pragma once
// The note editor: subject from the record type's pick list and the text
// with template texts, on the current row of the data set it is given.

#include "framework/tervixformdevexunit.h"

#include <QString>

class TDataSet;
class TDataSource;
class TcxDBSablonMemo;
class TcxTervixDBComboBox;

class TUjFeljegyzesForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TUjFeljegyzesForm(QObject* AOwner = nullptr);

    TDataSource* DataSource;
    TcxTervixDBComboBox* cbTargy;
    TcxDBSablonMemo* mLeiras;
    TButton* btnOK;
    TButton* btnMegsem;
};

namespace UjFeljegyzes {

// Shows the editor on the data set's current row (already in edit or
// insert state); true on OK.
bool FeljegyzesSzerkesztes(const QString& Tipus, TDataSet* DataSet);

}  // namespace UjFeljegyzes
