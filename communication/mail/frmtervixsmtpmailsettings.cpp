/*
 * Edits SMTP settings at two levels, the company-wide options and one user's row in
 * user_smtp_settings, and sends test messages with an optional calendar invitation.
 * SmtpBeallitasokMegnyitasa sets FActUser first, BeallitasokBetoltese then copies the stored
 * values into the controls, and SaveChanges writes them back in one transaction. The tabs are
 * locked until SzerkesztesMod(true). The enabled states of b_ceg_modosit and b_ok double as the
 * edit-mode flag, which EngedelyezesFrissites and CloseQuery read.
 */
#include "communication/mail/frmtervixsmtpmailsettings.h"

#include "communication/mail/mailhibakezeles.h"
#include "framework/mailsecret.h"
#include "communication/mail/tervixvcalendar.h"
#include "communication/mail/universaltervixsmtp.h"
#include "base/kxsystools.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixnaplo.h"
#include "framework/tervixopciotabla.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/gui/guitools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>

namespace {

using MailHibakezeles::Guarded;

using TervixNaplo::Naploz;

// The index, or Default when it is out of the combo's range.
void SetIndex(QComboBox* c, int Index, int Default)
{
    // A stored number may have no entry in the combo: with 4 entries, a stored 7 and Default 2
    // select entry 2. Default itself is not checked, so it must be a valid index.
    c->setCurrentIndex(Index >= 0 && Index < c->count() ? Index : Default);
}

// The combo's index as stored, Default when nothing is chosen.
int Index(const QComboBox* c, int Default)
{
    // Qt reports -1 for a combo without a selection; replacing it keeps -1 out of the database.
    return c->currentIndex() >= 0 ? c->currentIndex() : Default;
}

// The text is trimmed before the test, so a field of blanks is stored as NULL and " a " as "a".
QVariant TextOrNull(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

}  // namespace

void Tfrm_TervixSMTPMailSettings::CsoportFejlec(QToolButton* Fejlec, QGroupBox* Group)
{
    // The header of a collapsible group: it shows or hides the group.
    connect(Fejlec, &QToolButton::toggled, this, [this, Fejlec, Group](bool open) {
        Fejlec->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        Group->setVisible(open);
        // Comes after the visibility change, so that the layout already reflects the opened or
        // closed group.
        ResizeByLayout();
    });
}

Tfrm_TervixSMTPMailSettings::Tfrm_TervixSMTPMailSettings(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);

    // This query is only read. SaveChanges changes the user's e-mail address with an update
    // statement of its own.
    q_user = CreateTervixQuery(this, QStringLiteral("select * from felhasznalo where kod = :kod"));
    q_user->setObjectName(QStringLiteral("q_user"));
    // SaveChanges edits this query through Append, Edit and Post, hence the key column and the
    // sequence for new rows.
    q_userset = CreateTervixQuery(this, QStringLiteral("select * from user_smtp_settings where user_kod = :user_kod"),
                                  true, QStringLiteral("kod"), QStringLiteral("user_smtp_settings_kod_seq"));
    q_userset->setObjectName(QStringLiteral("q_userset"));
    Init();
}

// The design is frmtervixsmtpmailsettings.ui. Its controls stay unbound:
// the user's row and the company options are read into them and written
// back only by "Mentés" (secrets protected, empty texts as NULL).
void Tfrm_TervixSMTPMailSettings::Init()
{
    // Must come first: the rest of the method creates children of these controls and connects
    // their signals.
    setupUi(this);
    // The user tab's proxy box exists, its item is hidden.
    c_user_proxy_use = new QCheckBox(QStringLiteral("Proxy használata"), lcUserTovabbi);
    c_user_proxy_use->setObjectName(QStringLiteral("c_user_proxy_use"));
    c_user_proxy_use->setVisible(false);
    CsoportFejlec(lcCegTovabbiFejlec, lcCegTovabbi);
    CsoportFejlec(lcUserTovabbiFejlec, lcUserTovabbi);
    b_bezaras->SetModalResult(mrCancel);

    connect(b_ceg_modosit, &QPushButton::clicked, this, [this] { b_ceg_modositClick(); });
    // Exceptions must not leave a Qt slot, so the handlers that work with the database, files or
    // mail run inside Guarded. The other handlers only change controls.
    connect(b_ok, &QPushButton::clicked, this, [this] { Guarded([this] { b_okClick(); }); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { Guarded([this] { cxButton1Click(); }); });
    connect(btnMeghivo, &QPushButton::clicked, this, [this] { Guarded([this] { btnMeghivoClick(); }); });
    connect(TervixPNGButton1, &QPushButton::clicked, this, [this] { Guarded([this] { TervixPNGButton1Click(); }); });
    // These use clicked, which setChecked does not emit. Loading stored values therefore does not
    // run the port default and overwrite a custom port; only a click by the user does.
    connect(c_ceg_ssl, &QCheckBox::clicked, this, [this] { c_ceg_sslClick(); });
    connect(c_user_ssl, &QCheckBox::clicked, this, [this] { c_user_sslClick(); });
    // The activated signal likewise comes only from a choice by the user, not from SetIndex during
    // loading.
    for (QComboBox* c : {c_ceg_ssl_mod, c_ceg_tls_mod})
        connect(c, &QComboBox::activated, this,
                [this] { AlapertelmezettPort(c_ceg_ssl->isChecked(), e_ceg_port, c_ceg_tls_mod, c_ceg_ssl_mod); });
    // Here toggled is right, as it also fires when loading changes a box: the fields that depend
    // on the box have to follow in both cases.
    for (QCheckBox* c : {c_use_global_smtp_email, c_use_global_smtp_server, c_use_global_smtp_port,
                         c_use_global_smtp_ssl, c_use_global_smtp_user, c_use_global_proxy_server,
                         c_use_global_proxy_port, c_use_global_proxy_user, c_use_global_proxy_socks, c_ceg_proxy})
        connect(c, &QCheckBox::toggled, this, [this] { EngedelyezesFrissites(); });
    // Both groups start closed; the toggled signal of their header buttons opens them.
    lcCegTovabbi->setVisible(false);
    lcUserTovabbi->setVisible(false);

    fmeghivo.clear();
    SzerkesztesMod(false);
    btnMeghivo->setVisible(true);
}

Tfrm_TervixSMTPMailSettings::~Tfrm_TervixSMTPMailSettings()
{
    BeforeDestruction();
}

// Switches the whole form between viewing and editing. Exactly one of b_ceg_modosit and b_ok is
// enabled at a time, and other methods use that as the mode flag, so these buttons must not be
// enabled or disabled elsewhere.
void Tfrm_TervixSMTPMailSettings::SzerkesztesMod(bool On)
{
    tabCeg->setEnabled(On);
    tabUser->setEnabled(On);
    b_ceg_modosit->setEnabled(!On);
    b_ok->setEnabled(On);
    // Must be last: it reads the state of b_ceg_modosit that was set above, and sets the single
    // fields according to the mode.
    EngedelyezesFrissites();
}

// Fills every tab from the database and the options. Returns false, after a message, when the
// settings table is not available, and raises when the user does not exist. FActUser must be set
// before the call. Running it again, as cxButton1Click does, replaces whatever has been typed but
// not saved.
bool Tfrm_TervixSMTPMailSettings::BeallitasokBetoltese()
{
    if (!UniversalTervixSMTP::EnsureUserSmtpSettingsTable(QStringLiteral("tervix"))) {
        TervixFormDevExUnit::TervixErrorMessage(
            QStringLiteral("Egy kapcsolódó tábla (UserSmtpSettings) hiányzik/nem hozható létre!\rÉrtesítse a "
                           "rendszergazdát."));
        return false;
    }
    q_user->Close();
    q_user->ParamByName(QStringLiteral("kod"))->SetValue(FActUser);
    q_user->Open();
    if (q_user->IsEmpty()) {
        const QString msg = QStringLiteral("Az adott felhasználó nem létezik (kód: %1)").arg(FActUser);
        TervixNaplo::NaplozHiba(msg);
        throw Exception(msg);
    }
    lcUserGroup->setTitle(lcTabok->tabText(lcTabok->indexOf(tabUser)) + QStringLiteral(" (")
                          + q_user->FieldByName(QStringLiteral("nev"))->AsString() + QStringLiteral("):"));
    e_user_email->setText(q_user->FieldByName(QStringLiteral("email"))->AsString());

    // The company values are read before the user's, because a user without a row gets his
    // starting values from these controls.
    TTervixOpcioTabla* o = GlobalOpcioTabla();
    e_ceg_email->setText(o->ReadText(QStringLiteral("user_smtp_email"), QString()));
    e_ceg_szerver->setText(o->ReadText(QStringLiteral("user_smtp_szerver"), QString()));
    c_ceg_ssl->setChecked(o->ReadBool(QStringLiteral("user_smtp_ssl"), false));
    SetIndex(c_ceg_ssl_mod, o->ReadInt(QStringLiteral("user_smtp_ssl_mod"), 2), 2);
    SetIndex(c_ceg_tls_mod, o->ReadInt(QStringLiteral("user_smtp_tls_mod"), 3), 3);
    e_ceg_port->setValue(o->ReadInt(QStringLiteral("user_smtp_port"), 25));
    // The options hold the password in protected form; the control gets the plain text, and
    // SaveChanges protects it again.
    e_ceg_pwd->setText(MailSecret::UnprotectSecret(o->ReadText(QStringLiteral("user_smtp_pwd"), QString())));
    e_ceg_user->setText(o->ReadText(QStringLiteral("user_smtp_usernev"), QString()));
    c_ceg_proxy->setChecked(o->ReadBool(QStringLiteral("user_smtp_proxy"), false));
    e_ceg_proxy_server->setText(o->ReadText(QStringLiteral("user_smtp_proxy_server"), QString()));
    e_ceg_proxy_port->setValue(o->ReadInt(QStringLiteral("user_smtp_proxy_port"), 0));
    e_ceg_proxy_user->setText(o->ReadText(QStringLiteral("user_smtp_proxy_user"), QString()));
    e_ceg_proxy_pwd->setText(
        MailSecret::UnprotectSecret(o->ReadText(QStringLiteral("user_smtp_proxy_pwd"), QString())));
    SetIndex(c_ceg_proxy_socks, o->ReadInt(QStringLiteral("user_smtp_proxy_socks"), 0), 0);
    e_ceg_bcc->setText(o->ReadText(QStringLiteral("user_smtp_bcc"), QString()));

    // The query stays open after loading. SaveChanges relies on this: its IsEmpty result decides
    // between a new row and an edit.
    q_userset->Close();
    q_userset->ParamByName(QStringLiteral("user_kod"))->SetValue(FActUser);
    q_userset->Open();
    auto s = [this](const char* f) { return q_userset->FieldByName(QString::fromLatin1(f))->AsString(); };
    auto i = [this](const char* f) { return q_userset->FieldByName(QString::fromLatin1(f))->AsInteger(); };
    if (!q_userset->IsEmpty()) {
        // This column is a boolean, while the other flags of the row are integers. They are
        // compared with 1, so any other stored number leaves the box unticked.
        c_user_aktiv->setChecked(q_userset->FieldByName(QStringLiteral("aktiv"))->AsBoolean());
        e_user_email_cim->setText(s("email_cim"));
        e_user_user->setText(s("usernev"));
        e_user_pwd->setText(MailSecret::UnprotectSecret(s("jelszo")));
        e_user_szerver->setText(s("smtp_szerver"));
        e_user_port->setValue(i("smtp_port"));
        c_user_ssl->setChecked(i("smtp_ssl") == 1);
        SetIndex(c_user_ssl_mod, i("smtp_ssl_mod"), 2);
        SetIndex(c_user_tls_mod, i("smtp_tls_mod"), 3);
        e_user_proxy->setText(s("proxy_szerver"));
        e_user_proxy_port->setValue(i("proxy_port"));
        e_user_proxy_user->setText(s("proxy_user"));
        e_user_proxy_pwd->setText(MailSecret::UnprotectSecret(s("proxy_jelszo")));
        SetIndex(c_user_proxy_socks, i("proxy_verzio"), 0);
        c_user_cdo->setChecked(i("use_cdo") == 1);
        c_use_global_smtp_email->setChecked(i("use_global_smtp_email") == 1);
        c_use_global_smtp_server->setChecked(i("use_global_smtp_szerver") == 1);
        c_use_global_smtp_port->setChecked(i("use_global_smtp_port") == 1);
        c_use_global_smtp_ssl->setChecked(i("use_global_smtp_ssl") == 1);
        c_use_global_smtp_user->setChecked(i("use_global_smtp_user") == 1);
        c_use_global_proxy_server->setChecked(i("use_global_proxy_szerver") == 1);
        c_use_global_proxy_port->setChecked(i("use_global_proxy_port") == 1);
        c_use_global_proxy_user->setChecked(i("use_global_proxy_user") == 1);
        c_use_global_proxy_socks->setChecked(i("use_global_proxy_verzio") == 1);
    } else {
        // No row for this user yet: the settings start inactive, with the user's own address as
        // sender and login name, and the server, SSL, port and proxy values copied from the
        // company tab. The password is cleared so that nothing remains from an earlier load.
        // Nothing is stored until the user saves.
        c_user_aktiv->setChecked(false);
        e_user_email_cim->setText(TervixCommonTools::CurUserData.email);
        e_user_user->setText(TervixCommonTools::CurUserData.email);
        e_user_szerver->setText(e_ceg_szerver->text());
        c_user_ssl->setChecked(c_ceg_ssl->isChecked());
        SetIndex(c_user_ssl_mod, c_ceg_ssl_mod->currentIndex(), 2);
        SetIndex(c_user_tls_mod, c_ceg_tls_mod->currentIndex(), 3);
        e_user_port->setValue(e_ceg_port->value());
        e_user_proxy->setText(e_ceg_proxy_server->text());
        e_user_proxy_port->setValue(e_ceg_proxy_port->value());
        e_user_proxy_user->setText(e_ceg_proxy_user->text());
        e_user_proxy_pwd->setText(e_ceg_proxy_pwd->text());
        e_user_pwd->clear();
        c_user_cdo->setChecked(true);
        for (QCheckBox* c : {c_use_global_smtp_email, c_use_global_smtp_server, c_use_global_smtp_port,
                             c_use_global_smtp_ssl, c_use_global_smtp_user, c_use_global_proxy_server,
                             c_use_global_proxy_port, c_use_global_proxy_user, c_use_global_proxy_socks})
            c->setChecked(true);
    }
    // Needed although the boxes call it too: toggled is silent when a box already had the loaded
    // value, and c_user_ssl is connected only through clicked.
    EngedelyezesFrissites();
    return true;
}

// Writes the user's e-mail address, his settings row and the company options as one unit. On
// failure it restores the stored state of the data sets and raises, so callers must handle an
// exception. Edit mode then stays on and the controls keep what was typed, so the user can correct
// it and save again. The company options are written whether or not the company tab is visible.
void Tfrm_TervixSMTPMailSettings::SaveChanges()
{
    try {
        TervixQuery::StartTransaction();
        TervixQuery::ExecSQLParams(QStringLiteral("update felhasznalo set email = :email where kod = :kod"),
                                   {QStringLiteral("email"), QStringLiteral("kod")},
                                   {TextOrNull(e_user_email->text()), FActUser});
        // The first save creates the row. Only then is user_kod set; an existing row was selected
        // by it and keeps it.
        if (q_userset->IsEmpty()) {
            q_userset->Append();
            q_userset->FieldByName(QStringLiteral("user_kod"))->SetAsInteger(FActUser);
        } else {
            q_userset->Edit();
        }
        auto set = [this](const char* f, const QVariant& v) {
            q_userset->FieldByName(QString::fromLatin1(f))->SetValue(v);
        };
        auto flag = [](const QCheckBox* c) { return c->isChecked() ? 1 : 0; };
        set("aktiv", c_user_aktiv->isChecked());
        set("email_cim", TextOrNull(e_user_email_cim->text()));
        set("usernev", TextOrNull(e_user_user->text()));
        set("jelszo", TextOrNull(MailSecret::ProtectSecret(e_user_pwd->text().trimmed())));
        set("smtp_szerver", TextOrNull(e_user_szerver->text()));
        set("smtp_port", e_user_port->value());
        set("smtp_ssl", flag(c_user_ssl));
        set("smtp_ssl_mod", Index(c_user_ssl_mod, 2));
        set("smtp_tls_mod", Index(c_user_tls_mod, 3));
        set("proxy_szerver", TextOrNull(e_user_proxy->text()));
        set("proxy_port", e_user_proxy_port->value());
        set("proxy_user", TextOrNull(e_user_proxy_user->text()));
        set("proxy_jelszo", TextOrNull(MailSecret::ProtectSecret(e_user_proxy_pwd->text().trimmed())));
        set("proxy_verzio", Index(c_user_proxy_socks, 0));
        set("use_cdo", flag(c_user_cdo));
        set("use_global_smtp_email", flag(c_use_global_smtp_email));
        set("use_global_smtp_szerver", flag(c_use_global_smtp_server));
        set("use_global_smtp_port", flag(c_use_global_smtp_port));
        set("use_global_smtp_ssl", flag(c_use_global_smtp_ssl));
        set("use_global_smtp_user", flag(c_use_global_smtp_user));
        set("use_global_proxy_szerver", flag(c_use_global_proxy_server));
        set("use_global_proxy_port", flag(c_use_global_proxy_port));
        set("use_global_proxy_user", flag(c_use_global_proxy_user));
        set("use_global_proxy_verzio", flag(c_use_global_proxy_socks));
        q_userset->Post();

        TTervixOpcioTabla* o = GlobalOpcioTabla();
        o->WriteText(QStringLiteral("user_smtp_email"), e_ceg_email->text().trimmed());
        o->WriteText(QStringLiteral("user_smtp_szerver"), e_ceg_szerver->text().trimmed());
        // Company secrets are protected in the Company scope, while the user's own passwords above
        // use the default scope of ProtectSecret. Keep the two apart when adding a secret.
        o->WriteText(QStringLiteral("user_smtp_pwd"), MailSecret::ProtectSecret(e_ceg_pwd->text().trimmed(), MailSecret::TScope::Company));
        o->WriteText(QStringLiteral("user_smtp_usernev"), e_ceg_user->text().trimmed());
        o->WriteInt(QStringLiteral("user_smtp_port"), e_ceg_port->value());
        o->WriteBool(QStringLiteral("user_smtp_ssl"), c_ceg_ssl->isChecked());
        o->WriteInt(QStringLiteral("user_smtp_ssl_mod"), Index(c_ceg_ssl_mod, 2));
        o->WriteInt(QStringLiteral("user_smtp_tls_mod"), Index(c_ceg_tls_mod, 3));
        o->WriteBool(QStringLiteral("user_smtp_proxy"), c_ceg_proxy->isChecked());
        o->WriteText(QStringLiteral("user_smtp_proxy_server"), e_ceg_proxy_server->text());
        o->WriteText(QStringLiteral("user_smtp_proxy_user"), e_ceg_proxy_user->text());
        o->WriteText(QStringLiteral("user_smtp_proxy_pwd"), MailSecret::ProtectSecret(e_ceg_proxy_pwd->text(), MailSecret::TScope::Company));
        o->WriteInt(QStringLiteral("user_smtp_proxy_port"), e_ceg_proxy_port->value());
        o->WriteInt(QStringLiteral("user_smtp_proxy_socks"), Index(c_ceg_proxy_socks, 0));
        o->WriteText(QStringLiteral("user_smtp_bcc"), e_ceg_bcc->text());
        TervixQuery::CommitTransaction();
    } catch (const std::exception& e) {
        QString rollback;
        // The rollback gets a string of its own, so the message reported below is that of the
        // original error.
        TervixQuery::TryRollbackTransaction(rollback);
        // A failure between Append or Edit and Post leaves the row half edited; that has to be
        // cancelled before the query is closed and read again.
        if (q_userset->State() != dsBrowse)
            q_userset->Cancel();
        // What the failed save wrote is gone: read the rows and options again.
        q_userset->Close();
        q_userset->Open();
        GlobalOpcioTabla()->Refresh();
        const QString msg = ExceptionMessage(e);
        TervixNaplo::NaplozHiba(QStringLiteral("Tfrm_TervixSMTPMailSettings.SaveChanges: ") + msg);
        throw Exception(QStringLiteral("Hiba történt a mentés közben. A hibaüzenet: ") + msg);
    }
    // Read again after the commit, so that a row appended just now is found. Without this the next
    // save would depend on the data set's old state to choose between insert and edit.
    q_userset->Close();
    q_userset->Open();
    TervixFormDevExUnit::TervixShowMessage(QStringLiteral("A beállítások sikeresen mentésre kerültek!"));
    // Reached only after a successful commit; it also disables b_ok, so closing the form no longer
    // asks about unsaved changes.
    SzerkesztesMod(false);
}

// Derives the enabled state of the single fields from the check boxes. It can be called at any
// time, as it changes no values, and it must run after every change of a box it reads.
void Tfrm_TervixSMTPMailSettings::EngedelyezesFrissites()
{
    // The company fields are adjusted only in edit mode, which a disabled b_ceg_modosit indicates.
    // Outside it the whole tab is disabled anyway.
    if (!b_ceg_modosit->isEnabled()) {
        c_ceg_ssl_mod->setEnabled(c_ceg_ssl->isChecked());
        c_ceg_tls_mod->setEnabled(c_ceg_ssl->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{e_ceg_proxy_server, e_ceg_proxy_port, e_ceg_proxy_user,
                                                          e_ceg_proxy_pwd, c_ceg_proxy_socks})
            w->setEnabled(c_ceg_proxy->isChecked());
    }
    // A ticked "use global" box locks the user's own field but leaves its content, so the value is
    // still there when the box is unticked. The login name and password share one box, as do the
    // proxy's.
    e_user_user->setEnabled(!c_use_global_smtp_user->isChecked());
    e_user_pwd->setEnabled(!c_use_global_smtp_user->isChecked());
    e_user_email_cim->setEnabled(!c_use_global_smtp_email->isChecked());
    e_user_szerver->setEnabled(!c_use_global_smtp_server->isChecked());
    e_user_port->setEnabled(!c_use_global_smtp_port->isChecked());
    c_user_ssl->setEnabled(!c_use_global_smtp_ssl->isChecked());
    e_user_proxy->setEnabled(!c_use_global_proxy_server->isChecked());
    c_user_proxy_use->setEnabled(!c_use_global_proxy_server->isChecked());
    e_user_proxy_port->setEnabled(!c_use_global_proxy_port->isChecked());
    e_user_proxy_user->setEnabled(!c_use_global_proxy_user->isChecked());
    e_user_proxy_pwd->setEnabled(!c_use_global_proxy_user->isChecked());
    c_user_proxy_socks->setEnabled(!c_use_global_proxy_socks->isChecked());
    // isEnabledTo looks at the box and its parents below tabUser only. Plain isEnabled would be
    // false whenever the tab itself is locked, and the mode combos would then stay disabled after
    // the tab is unlocked. The modes are open when the user's own SSL setting is in force and
    // ticked.
    const bool modok = c_user_ssl->isEnabledTo(tabUser) && c_user_ssl->isChecked();
    c_user_ssl_mod->setEnabled(modok);
    c_user_tls_mod->setEnabled(modok);
}

// Puts the usual port for the chosen encryption into Port, replacing what was there. Without SSL,
// or with no SSL mode chosen, it is 25. SSL mode indexes 0 to 2 give 465 whatever the TLS mode is.
// Above that the TLS index decides: SSL 3 with TLS 3 gives 587, SSL 3 with TLS 0 or 2 gives 25.
void Tfrm_TervixSMTPMailSettings::AlapertelmezettPort(bool SSL, QSpinBox* Port, QComboBox* TLSMod, QComboBox* SSLMod)
{
    const int ssl = SSLMod->currentIndex(), tls = TLSMod->currentIndex();
    if (!SSL || ssl < 0)
        Port->setValue(25);
    else if (ssl <= 2)
        Port->setValue(465);
    else
        Port->setValue(tls == 0 || tls == 2 ? 25 : 587);
}

void Tfrm_TervixSMTPMailSettings::b_ceg_modositClick()
{
    SzerkesztesMod(true);
}

void Tfrm_TervixSMTPMailSettings::b_okClick()
{
    SaveChanges();
}

void Tfrm_TervixSMTPMailSettings::cxButton1Click()
{
    if (!TervixFormDevExUnit::TervixQuestion(
            QStringLiteral("Ezzel eltávolítja saját, Felhasználói szintű SMTP beállításait.\rBiztos benne?")))
        return;
    // Takes effect at once, without "Mentés" and outside the transaction of SaveChanges.
    TervixQuery::ExecSQLParams(QStringLiteral("delete from user_smtp_settings where user_kod = :user_kod"),
                               {QStringLiteral("user_kod")}, {FActUser});
    // With the row gone, the load takes its branch for a user without settings and shows the
    // company values again.
    BeallitasokBetoltese();
}

void Tfrm_TervixSMTPMailSettings::c_ceg_sslClick()
{
    // Runs first, so the mode combos are opened or locked before the port is set from them.
    EngedelyezesFrissites();
    AlapertelmezettPort(c_ceg_ssl->isChecked(), e_ceg_port, c_ceg_tls_mod, c_ceg_ssl_mod);
}

void Tfrm_TervixSMTPMailSettings::c_user_sslClick()
{
    EngedelyezesFrissites();
    // Turning SSL on takes over the company's modes. This has to precede the port default, which
    // is worked out from them: with company SSL mode 2 the port becomes 465. Turning SSL off
    // leaves the modes and sets 25.
    if (c_user_ssl->isChecked()) {
        c_user_ssl_mod->setCurrentIndex(c_ceg_ssl_mod->currentIndex());
        c_user_tls_mod->setCurrentIndex(c_ceg_tls_mod->currentIndex());
    }
    AlapertelmezettPort(c_user_ssl->isChecked(), e_user_port, c_user_tls_mod, c_user_ssl_mod);
}

// Creates an invitation and saves it as a .vcs file for the test message. If the dialog is
// cancelled or the file cannot be created, fmeghivo keeps its earlier value.
void Tfrm_TervixSMTPMailSettings::btnMeghivoClick()
{
    QString szoveg;
    if (!TervixVCALENDAR::MeghivoKeszites(szoveg, this))
        return;
    // "\r\n" stands first in the pattern, so a Windows line end counts as one break and not two.
    // "A\r\nB\r\n" gives "A", "B" and an empty last piece, which is dropped; otherwise the file
    // would end with an extra blank line.
    QStringList sorok = szoveg.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!sorok.isEmpty() && sorok.last().isEmpty())
        sorok.removeLast();
    // A private folder: the name cannot be taken over by another user.
    if (!FTempDir || !FTempDir->isValid())
        FTempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tervixmeghivo-XXXXXX"));
    // The folder is a member, because QTemporaryDir by default deletes its content when destroyed
    // and the file is still needed when the test message is sent. Later invitations use the same
    // folder.
    if (!FTempDir->isValid())
        throw Exception(QStringLiteral("Az ideiglenes mappa nem hozható létre: ") + FTempDir->errorString());
    // The random number is padded to eight hex digits, so 0x1f gives meghivo0000001F.vcs.
    const QString nev = FTempDir->filePath(
        QStringLiteral("meghivo%1.vcs")
            .arg(QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0').toUpper()));
    // NewOnly makes the open fail if the name already exists, so an earlier invitation is not
    // overwritten.
    QFile f(nev);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Exception(QStringLiteral("A fájl nem írható: ") + nev);
    // Each line is written as UTF-8 with CRLF, whatever line ends the text came with.
    for (const QString& s : sorok)
        f.write(s.toUtf8() + "\r\n");
    f.close();
    // Set last, once the file has been written; a test message attaches whatever file is named
    // here.
    fmeghivo = nev;
}

// Sends the test message on behalf of FActUser. The text comes from the single-line or the
// multi-line field, depending on rab_szoveg. A created invitation goes with every further test
// message too, as fmeghivo is not cleared after sending.
void Tfrm_TervixSMTPMailSettings::TervixPNGButton1Click()
{
    if (e_teszt_cimzett->text().trimmed().isEmpty()) {
        if (!TervixFormDevExUnit::TervixQuestion(
                QStringLiteral("Nem adott meg címzettet, kívánja önmagának elküldeni az üzenetet?")))
            return;
        e_teszt_cimzett->setText(e_user_email->text());
    }
    QStringList csatolmanyok;
    if (!fmeghivo.isEmpty())
        csatolmanyok << fmeghivo;
    bool ok = false;
    {
        // The block ends the wait cursor before the result message appears.
        TWaitCursor wait;
        ok = UniversalTervixSMTP::UniversalTervixMail(
            FActUser, e_teszt_cimzett->text(), e_teszt_targy->text(),
            rab_szoveg->isChecked() ? e_teszt_uzenet_sz->text() : e_teszt_uzenet_m->toPlainText(), &csatolmanyok,
            false);
    }
    if (ok)
        TervixFormDevExUnit::TervixShowMessage(QStringLiteral("Az üzenet elküldése sikeresen megtörtént!"));
    else
        TervixFormDevExUnit::TervixErrorMessage(QStringLiteral("Az üzenetet sajnos NEM sikerült elküldeni!"));
}

bool Tfrm_TervixSMTPMailSettings::CloseQuery()
{
    // Without edit mode there is nothing to save, so no question is asked.
    if (!b_ok->isEnabled())
        return TTervixDevExForm::CloseQuery();
    const int r = frmTervixMsgDialog::TervixMessageDialog(
        3, QString(), QStringLiteral("FIGYELEM! Nem mentette el a módosításait!\rKívánja most menteni?"), -1, this,
        false, 48, QString(), QStringLiteral("Igen"), QStringLiteral("Nem"));
    // Yes saves first, and a failed save keeps the form open so that the input is not lost. No
    // closes without saving. Any other answer, such as closing the message box, returns to the
    // form.
    if (r == mrYes) {
        try {
            SaveChanges();
        } catch (const std::exception& e) {
            TervixFormDevExUnit::TervixErrorMessage(ExceptionMessage(e));
            return false;
        }
    } else if (r != mrNo) {
        return false;
    }
    return TTervixDevExForm::CloseQuery();
}

namespace frmTervixSMTPMailSettings {

// Opens the settings of one user. Hiding the company tab does not skip its loading, because a user
// without a row takes his starting values from it. The form is not shown when loading returns
// false.
void SmtpBeallitasokMegnyitasa(int UserKod, bool CegesLathato)
{
    std::unique_ptr<Tfrm_TervixSMTPMailSettings, TFormDeleter> form(
        CreateForm<Tfrm_TervixSMTPMailSettings>(nullptr));
    form->lcTabok->setTabVisible(form->lcTabok->indexOf(form->tabCeg), CegesLathato);
    // Selects the user tab explicitly, so that the form does not depend on which tab the design
    // left current.
    if (!CegesLathato)
        form->lcTabok->setCurrentWidget(form->tabUser);
    form->FActUser = UserKod;
    if (form->BeallitasokBetoltese())
        form->ShowModal();
}

// Tells whether the current user, AktUserKod, has a settings row that is switched on; an inactive
// row counts as none.
bool VanEgyediSmtpBeallitas(const QString&)
{
    Naploz(QStringLiteral("Van egyedi SMTP beállítása?"));
    // The table may not exist yet, as it is created when needed, and the select below would fail
    // without it.
    const bool van = TervixQuery::TableExists(QStringLiteral("user_smtp_settings"));
    Naploz(QStringLiteral("Aktív és létezik a tábla: ") + kxsystools::BoolToYesNo(van));
    if (!van)
        return false;
    Naploz(QStringLiteral("Kikeressük az aktuális felhasználót: %1").arg(TervixCommonTools::AktUserKod));
    const bool letezik =
        TervixQuery::ExecSQLParams(QStringLiteral("select 1 from user_smtp_settings where aktiv and user_kod = :user_kod"),
                                   {QStringLiteral("user_kod")}, {TervixCommonTools::AktUserKod})
        > 0;
    Naploz(QStringLiteral("Létezik: ") + kxsystools::BoolToYesNo(letezik));
    return letezik;
}

}  // namespace frmTervixSMTPMailSettings
