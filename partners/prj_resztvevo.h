#pragma once
// One participant of a project ("Résztvevő"): a user or a contact with a note.

#include "framework/tervixformdevexunit.h"

#include <memory>

class QLabel;
class QLineEdit;
class TDataSource;
class TTervixQuery;
class TcxLookupComboBox;
class TcxMemo;
namespace Ui {
class TResztvevoForm;
}

class TResztvevoForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TResztvevoForm(QObject* AOwner = nullptr);
    ~TResztvevoForm() override;

    TTervixQuery* qFelhasznalok;
    TDataSource* dsFelhasznalok;
    QLabel *lblFelhasznalo, *lblKontakt, *lblCeg;
    TcxLookupComboBox* cmbFelhasznalo;
    QLineEdit *edKontakt, *edCeg;
    TcxMemo* edMegjegyzes;
    TButton *btnOk, *btnMegsem;

    // Kind 0 a user (picker preset to Kod), 1 a contact (its name and company shown).
    void Beallitas(int Tipus, int Kod, int PartnerKod, const QString& Megjegyzes, bool Modosithato);

private:
    std::unique_ptr<Ui::TResztvevoForm> FUi;
};

namespace Prj_Resztvevo {
// True on OK with the picked user's code (users; a contact's comes back
// unchanged) and the note.
bool ResztvevoSzerkesztes(int Tipus, int& Kod, int PartnerKod, QString& Megjegyzes, bool Modosithato);
}
