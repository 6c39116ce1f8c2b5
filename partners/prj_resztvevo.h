#pragma once
// One participant of a project ("Résztvevő"): a user or a contact with a note.

#include "framework/tervixformdevexunit.h"
#include "ui_prj_resztvevo.h"

#include <memory>

class QLabel;
class QLineEdit;
class TDataSource;
class TTervixQuery;
class TcxLookupComboBox;
class TcxMemo;

class TResztvevoForm : public TTervixDevExForm, public Ui::TResztvevoForm {
    Q_OBJECT
public:
    explicit TResztvevoForm(QObject* AOwner = nullptr);
    ~TResztvevoForm() override;

    TTervixQuery* qFelhasznalok;
    TDataSource* dsFelhasznalok;

    // Kind 0 a user (picker preset to Kod), 1 a contact (its name and company shown).
    void Beallitas(int Tipus, int Kod, int PartnerKod, const QString& Megjegyzes, bool Modosithato);
};

namespace Prj_Resztvevo {
// True on OK with the picked user's code (users; a contact's comes back
// unchanged) and the note.
bool ResztvevoSzerkesztes(int Tipus, int& Kod, int PartnerKod, QString& Megjegyzes, bool Modosithato);
}
