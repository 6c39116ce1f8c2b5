#pragma once
// The user picker ("Felhasználó választás"): users by group, found by the
// beginning of their name.

#include "framework/tervixformdevexunit.h"
#include "ui_frmgetuser.h"

#include <memory>

class QLineEdit;
class TButton;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TTervixQuery;

class TfrmGetUserForm : public TTervixDevExForm, public Ui::TfrmGetUserForm {
    Q_OBJECT
public:
    explicit TfrmGetUserForm(QObject* AOwner = nullptr);
    ~TfrmGetUserForm() override;

    TTervixQuery *CsoportSQL, *UserSQL;
    TDataSource *CsoportSource, *UserSource;
    TcxGridDBTableView *tvCsoportok, *tvFelhasznalok;

    // The users of the current group (all not deleted for -1).
    void CsoportValtas();
    // Moves to the first user whose name begins with the text (any case).
    void Kereses(const QString& Szoveg);
};

namespace frmGetUser {
// The picker on the user; true with the chosen user's code on OK.
bool FelhasznaloValasztas(int& UserKod);
}  // namespace frmGetUser
