/*
 * Asks the user for the paper merchant's login and password in a modal dialog and hands them back
 * to the caller. PapyrusBelepesiAdatok drives it: Betoltes fills the fields, the dialog runs, and
 * Mentes runs only after a confirmed answer with both fields filled. The user's "PES" row in naplo
 * holds the login in megjegyzes and the password in leiras, while the local ini file holds the
 * login alone. The Naplo query stays open between Betoltes and Mentes, so the two must run in that
 * order.
 */
#include "purchasing/merchant/papyruspass.h"

#include "framework/mailsecret.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixlocalappstore.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixquery.h"
#include "platform/core/inifile.h"
#include "platform/db/fields.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

const QString LogIn = QStringLiteral("LogIn");
const QString PapyrusUsername = QStringLiteral("PapyrusUsername");

TIniFile* Locals()
{
    return TervixLocalAppStore::GlobalLocalAppStore()->LocalIni();
}

// The login is kept locally even when cbMentes is off, so the next dialog can offer it without a
// stored row. The password never goes this way.
void LoginMentes(const QString& login)
{
    Locals()->WriteString(LogIn, PapyrusUsername, login);
    Locals()->UpdateFile();
}

}  // namespace

TPapyrusPassForm::TPapyrusPassForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    BitBtn1->SetModalResult(mrOk);
    BitBtn2->SetModalResult(mrCancel);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    SetPosition(poScreenCenter);
    Naplo = CreateTervixQuery(this, QStringLiteral("select * from naplo where userkod = :userkod and tipus='PES'"), true,
                              QStringLiteral("kod"), QStringLiteral("naplo_kod_seq"));
    Naplo->setObjectName(QStringLiteral("Naplo"));
    TervixNaplo::Naploz(QStringLiteral("Papyrus Passform dialógus létrehozás."));
    FCim = Caption();
    OnShow = [this](QObject*) { FormShow(); };
    OnActivate = [this](QObject*) { FormActivate(); };
    OnClose = [this](QObject*, TCloseAction&) { FormClose(); };
}

TPapyrusPassForm::~TPapyrusPassForm() = default;

// A stored row ticks cbMentes, so confirming again updates that row. Without one, only the locally
// kept login is offered and the password starts empty.
void TPapyrusPassForm::Betoltes()
{
    Naplo->Close();
    Naplo->ParamByName(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::CurUserData.kod);
    Naplo->Open();
    if (!Naplo->IsEmpty()) {
        Edit1->setText(Naplo->FieldByName(QStringLiteral("megjegyzes"))->AsString());
        Edit2->setText(PapyrusPass::TaroltJelszo(Naplo->FieldByName(QStringLiteral("leiras"))->AsString()));
        cbMentes->setChecked(true);
    } else {
        Edit1->setText(Locals()->ReadString(LogIn, PapyrusUsername, QString()));
        Edit2->clear();
        cbMentes->setChecked(false);
    }
}

// Whether the row is inserted, changed or deleted depends on what Betoltes found: ticked with no
// row appends one, ticked with a row edits it, unticked with a row deletes it, and unticked with
// no row leaves naplo alone.
void TPapyrusPassForm::Mentes()
{
    if (cbMentes->isChecked()) {
        if (Naplo->IsEmpty()) {
            Naplo->Append();
            Naplo->FieldByName(QStringLiteral("tipus"))->SetAsString(QStringLiteral("PES"));
            Naplo->FieldByName(QStringLiteral("userkod"))->SetAsInteger(TervixCommonTools::CurUserData.kod);
        } else {
            Naplo->Edit();
        }
        Naplo->FieldByName(QStringLiteral("megjegyzes"))->SetAsString(Edit1->text());
        Naplo->FieldByName(QStringLiteral("leiras"))->SetAsString(MailSecret::ProtectSecret(Edit2->text()));
        Naplo->Post();
    } else if (!Naplo->IsEmpty()) {
        Naplo->Delete();
    }
    LoginMentes(Edit1->text());
}

void TPapyrusPassForm::FormShow()
{
    TervixNaplo::Naploz(QStringLiteral("Papyrus Password dialógus megmutatása kezdete."));
    raise();
    activateWindow();
    TervixNaplo::Naploz(QStringLiteral("Papyrus Password dialógus megmutatása vége."));
}

// Puts the cursor where typing is needed: in the password when a login is already offered,
// otherwise in the login.
void TPapyrusPassForm::FormActivate()
{
    if (!Edit1->text().isEmpty())
        Edit2->setFocus();
    else
        Edit1->setFocus();
}

void TPapyrusPassForm::FormClose()
{
    LoginMentes(Edit1->text());
}

namespace PapyrusPass {

QString TaroltJelszo(const QString& leiras)
{
    return MailSecret::IsProtected(leiras) ? MailSecret::UnprotectSecret(leiras) : leiras;
}

bool PapyrusBelepesiAdatok(QString& Login, QString& Password)
{
    // Both outputs are emptied first, so a caller that gets false never sees earlier values in
    // them.
    Login.clear();
    Password.clear();
    std::unique_ptr<TPapyrusPassForm> f(CreateForm<TPapyrusPassForm>(nullptr));
    f->Betoltes();
    const TModalResult mr = f->ShowModal();
    // The close path writes the login on every way out; a scripted answer skips it.
    LoginMentes(f->Edit1->text());
    if (mr != mrOk || f->Edit1->text().isEmpty() || f->Edit2->text().isEmpty())
        return false;
    Login = f->Edit1->text();
    Password = f->Edit2->text();
    f->Mentes();
    return true;
}

}  // namespace PapyrusPass
