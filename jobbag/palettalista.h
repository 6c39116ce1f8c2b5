#pragma once
// The material log ("Anyagok"): paper, ink and varnish batches logged at the
// machines, by job bag, identifier, type and period.

#include "framework/tervixformdevexunit.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class TButton;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
namespace Ui {
class TPalettalistaForm;
}

class TPalettalistaForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TPalettalistaForm(QObject* AOwner = nullptr);
    ~TPalettalistaForm() override;

    QCheckBox *cbTaska, *cbAzonosito, *cbTipus, *cbIdoszak;
    QLineEdit *eTaska, *eAzonosito;
    QComboBox* cbTipusNev;
    QDateEdit *dTol, *dIg;
    TButton *btnStart, *btnBezaras;
    TElemzoGrid* ElemzoGrid1;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TTervixQuery* PalettaSQL;
    TDataSource* PalettaSource;

    void btnStartClick();

private:
    std::unique_ptr<Ui::TPalettalistaForm> FUi;
};

namespace PalettaLista {
// 6 "lakk", 8 "PMS", 12 "papír".
QString TipusNev(int Tipus);
void PalettaListaMegnyitas(const QString& Taskaszam);
}  // namespace PalettaLista
