#pragma once
// The responsible of a project ("Felelős"): a user or a user group.

#include "framework/tervixformdevexunit.h"
#include "ui_prj_felelosvalaszto.h"

#include <memory>

class QRadioButton;
class TDataSource;
class TTervixQuery;
class TcxLookupComboBox;

class Tprj_FelelosValasztoForm : public TTervixDevExForm, public Ui::Tprj_FelelosValasztoForm {
    Q_OBJECT
public:
    explicit Tprj_FelelosValasztoForm(QObject* AOwner = nullptr);
    ~Tprj_FelelosValasztoForm() override;

    TTervixQuery *qFelhasznalok, *qCsoportok;
    TDataSource *dsFelhasznalok, *dsCsoportok;

    void Beallitas(int Tipus, int Kod);
    // Kind 0 and the user, or 1 and the group; false when nothing is chosen.
    bool Valasztott(int& Tipus, int& Kod) const;
};

namespace prj_FelelosValaszto {
bool FelelosValasztas(int& Tipus, int& Kod);
}
