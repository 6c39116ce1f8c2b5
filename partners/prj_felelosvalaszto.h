#pragma once
// The responsible of a project ("Felelős"): a user or a user group.

#include "framework/tervixformdevexunit.h"

#include <memory>

class QRadioButton;
class TDataSource;
class TTervixQuery;
class TcxLookupComboBox;
namespace Ui {
class Tprj_FelelosValasztoForm;
}

class Tprj_FelelosValasztoForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tprj_FelelosValasztoForm(QObject* AOwner = nullptr);
    ~Tprj_FelelosValasztoForm() override;

    TTervixQuery *qFelhasznalok, *qCsoportok;
    TDataSource *dsFelhasznalok, *dsCsoportok;
    QRadioButton *rbFelhasznalo, *rbCsoport;
    TcxLookupComboBox *cmbFelhasznalo, *cmbCsoport;
    TButton *btnOk, *btnMegsem;

    void Beallitas(int Tipus, int Kod);
    // Kind 0 and the user, or 1 and the group; false when nothing is chosen.
    bool Valasztott(int& Tipus, int& Kod) const;

private:
    std::unique_ptr<Ui::Tprj_FelelosValasztoForm> FUi;
};

namespace prj_FelelosValaszto {
bool FelelosValasztas(int& Tipus, int& Kod);
}
