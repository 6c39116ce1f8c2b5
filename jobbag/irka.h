#pragma once
// The signature order of a saddle-stitched job bag ("Irkafűzés"): its
// sections by count and pages per section, with their totals.

#include "framework/tervixformdevexunit.h"
#include "ui_irka.h"

#include <memory>

class TButton;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TTervixQuery;

class TIrkaForm : public TTervixDevExForm, public Ui::TIrkaForm {
    Q_OBJECT
public:
    explicit TIrkaForm(QObject* AOwner = nullptr);
    ~TIrkaForm() override;

    // The job bag's internal number the rows hang on.
    int Szam = 0;
    TTervixQuery* IrkaSQL;
    TDataSource* IrkaSource;
    TcxGridDBTableView* cxGrid1DBTableView1;

    void btnUjSorClick();
    void btnTorlesClick();
    // "n tag, m oldal.": the sections and their pages.
    QString Osszesen();
    void btnOsszesenClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& action) override;
};

namespace Irka {
// The signature order of the job bag, modal.
void IrkaMegnyitas(int Szam);
}  // namespace Irka
