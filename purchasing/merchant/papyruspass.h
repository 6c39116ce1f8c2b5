#pragma once
// The paper merchant's sign-in dialog: login and password, optionally kept
// per user in naplo (type "PES") with the password protected.

#include "framework/tervixformdevexunit.h"
#include "ui_papyruspass.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLineEdit;
class TTervixQuery;

class TPapyrusPassForm : public TTervixDevExForm, public Ui::TPapyrusPassForm {
    Q_OBJECT
public:
    explicit TPapyrusPassForm(QObject* AOwner = nullptr);
    ~TPapyrusPassForm() override;

    TTervixQuery* Naplo;
    QString FCim;

    // Fills the fields from the user's stored row or the local settings.
    void Betoltes();
    // Stores or deletes the user's row as cbMentes says.
    void Mentes();

    void FormShow();
    void FormActivate();
    void FormClose();
};

namespace PapyrusPass {

// The stored merchant password of a naplo row: protected values decrypted,
// an older plaintext one read as it is (it is protected at the next save).
QString TaroltJelszo(const QString& leiras);

// The dialog; true when confirmed with both fields filled.
bool PapyrusBelepesiAdatok(QString& Login, QString& Password);

}  // namespace PapyrusPass
