#pragma once
// The opening and final texts of a letter ("Levél szerkesztő"): two HTML
// editors on fields fej and vege of the letter's data set.

#include "framework/tervixformdevexunit.h"
#include "ui_level2html.h"

#include <memory>

class TDataSet;
class TDataSource;
class TDBHtmlEditorFrame;

class TLevel2HTMLForm : public TTervixDevExForm, public Ui::TLevel2HTMLForm {
    Q_OBJECT
public:
    explicit TLevel2HTMLForm(QObject* AOwner = nullptr);
    ~TLevel2HTMLForm() override;
    TDataSource *dsFej, *dsVege;
    QString AlapFej, AlapVege;
    void SetDataSet(TDataSet* DataSet);
    // "Alapértelmezett szöveg": the default texts into fej and vege.
    void AlapertelmezettClick();
};

namespace Level2HTML {

// The dialog on the data set; true on OK. The data set is not posted.
bool Level2HTMLMegnyitas(TDataSet* DataSet, const QString& AlapFej, const QString& AlapVege);

}  // namespace Level2HTML
