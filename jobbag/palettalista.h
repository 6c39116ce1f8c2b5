#pragma once
// The material log ("Anyagok"): paper, ink and varnish batches logged at the
// machines, by job bag, identifier, type and period.

#include "framework/tervixformdevexunit.h"
#include "ui_palettalista.h"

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

class TPalettalistaForm : public TTervixDevExForm, public Ui::TPalettalistaForm {
    Q_OBJECT
public:
    explicit TPalettalistaForm(QObject* AOwner = nullptr);
    ~TPalettalistaForm() override;

    TcxGridDBTableView* cxGrid1DBTableView1;
    TTervixQuery* PalettaSQL;
    TDataSource* PalettaSource;

    void btnStartClick();
};

namespace PalettaLista {
// 6 "lakk", 8 "PMS", 12 "papír".
QString TipusNev(int Tipus);
void PalettaListaMegnyitas(const QString& Taskaszam);
}  // namespace PalettaLista
