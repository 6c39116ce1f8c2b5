#include "communication/mail/frmtervixsmtpmailsettings.h"

#include "communication/mail/mailhibakezeles.h"
#include "communication/mail/mailsecret.h"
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
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

using MailHibakezeles::Guarded;

using TervixNaplo::Naploz;

const QStringList SSLModok{QStringLiteral("SSL v2"), QStringLiteral("SSL v2/v3"), QStringLiteral("SSL v3"),
                           QStringLiteral("TLS v1"), QStringLiteral("TLS v1.1"), QStringLiteral("TLS v1.2")};
const QStringList TLSModok{QStringLiteral("Nincs TLS"), QStringLiteral("Implicit"), QStringLiteral("Require"),
                           QStringLiteral("Explicit")};
const QStringList SocksModok{QStringLiteral("Nincs SOCKS"), QStringLiteral("SOCKS 4"), QStringLiteral("SOCKS 4A"),
                             QStringLiteral("SOCKS 5")};

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

QLineEdit* Edit(QWidget* parent, const char* name, bool password = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (password)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

QSpinBox* Port(QWidget* parent, const char* name)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, 65535);
    return s;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& caption, bool checked = false)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(checked);
    return c;
}

// The index, or Default when it is out of the combo's range.
void SetIndex(QComboBox* c, int Index, int Default)
{
    c->setCurrentIndex(Index >= 0 && Index < c->count() ? Index : Default);
}

// The combo's index as stored, Default when nothing is chosen.
int Index(const QComboBox* c, int Default)
{
    return c->currentIndex() >= 0 ? c->currentIndex() : Default;
}

QVariant TextOrNull(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

}  // namespace

QToolButton* Tfrm_TervixSMTPMailSettings::CsoportFejlec(QWidget* Parent, QGroupBox* Group)
{
    // The header of a collapsible group: it shows or hides the group.
    auto* b = new QToolButton(Parent);
    b->setObjectName(Group->objectName() + QStringLiteral("Fejlec"));
    b->setText(QStringLiteral("További beállítások"));
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setArrowType(Qt::RightArrow);
    connect(b, &QToolButton::toggled, this, [this, b, Group](bool open) {
        b->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        Group->setVisible(open);
        ResizeByLayout();
    });
    return b;
}

Tfrm_TervixSMTPMailSettings::Tfrm_TervixSMTPMailSettings(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_TervixSMTPMailSettings"));
    SetCaption(QStringLiteral("SMTP levélküldés beállítások"));
    SetPosition(poScreenCenter);

    q_user = CreateTervixQuery(this, QStringLiteral("select * from felhasznalo where kod = :kod"));
    q_user->setObjectName(QStringLiteral("q_user"));
    q_userset = CreateTervixQuery(this, QStringLiteral("select * from user_smtp_settings where user_kod = :user_kod"),
                                  true, QStringLiteral("kod"), QStringLiteral("user_smtp_settings_kod_seq"));
    q_userset->setObjectName(QStringLiteral("q_userset"));

    auto* root = new QVBoxLayout(this);
    lcTabok = new QTabWidget(this);
    lcTabok->setObjectName(QStringLiteral("lcTabok"));
    root->addWidget(lcTabok, 1);

    // ---- company tab
    tabCeg = new QWidget;
    tabCeg->setObjectName(QStringLiteral("tabCeg"));
    auto* cl = new QVBoxLayout(tabCeg);
    auto* cf = new QFormLayout;
    e_ceg_szerver = Edit(tabCeg, "e_ceg_szerver");
    e_ceg_port = Port(tabCeg, "e_ceg_port");
    e_ceg_user = Edit(tabCeg, "e_ceg_user");
    e_ceg_pwd = Edit(tabCeg, "e_ceg_pwd", true);
    e_ceg_email = Edit(tabCeg, "e_ceg_email");
    e_ceg_bcc = Edit(tabCeg, "e_ceg_bcc");
    cf->addRow(QStringLiteral("Szerver:"), e_ceg_szerver);
    cf->addRow(QStringLiteral("Port:"), e_ceg_port);
    cf->addRow(QStringLiteral("Felhasználónév:"), e_ceg_user);
    cf->addRow(QStringLiteral("Jelszó:"), e_ceg_pwd);
    cf->addRow(QStringLiteral("Küldő email cím:"), e_ceg_email);
    cf->addRow(QStringLiteral("Titkos másolat (BCC):"), e_ceg_bcc);
    cl->addLayout(cf);
    lcCegTovabbi = new QGroupBox(tabCeg);
    lcCegTovabbi->setObjectName(QStringLiteral("lcCegTovabbi"));
    auto* ctf = new QFormLayout(lcCegTovabbi);
    c_ceg_ssl = Check(lcCegTovabbi, "c_ceg_ssl", QStringLiteral("SSL használata"));
    c_ceg_ssl_mod = Combo(lcCegTovabbi, "c_ceg_ssl_mod", SSLModok);
    c_ceg_tls_mod = Combo(lcCegTovabbi, "c_ceg_tls_mod", TLSModok);
    c_ceg_proxy = Check(lcCegTovabbi, "c_ceg_proxy", QStringLiteral("Proxy használata"));
    e_ceg_proxy_server = Edit(lcCegTovabbi, "e_ceg_proxy_server");
    e_ceg_proxy_port = Port(lcCegTovabbi, "e_ceg_proxy_port");
    e_ceg_proxy_user = Edit(lcCegTovabbi, "e_ceg_proxy_user");
    e_ceg_proxy_pwd = Edit(lcCegTovabbi, "e_ceg_proxy_pwd", true);
    c_ceg_proxy_socks = Combo(lcCegTovabbi, "c_ceg_proxy_socks", SocksModok);
    ctf->addRow(c_ceg_ssl);
    ctf->addRow(QStringLiteral("SSL mód:"), c_ceg_ssl_mod);
    ctf->addRow(QStringLiteral("TLS mód:"), c_ceg_tls_mod);
    ctf->addRow(c_ceg_proxy);
    ctf->addRow(QStringLiteral("Proxy szerver:"), e_ceg_proxy_server);
    ctf->addRow(QStringLiteral("Proxy port:"), e_ceg_proxy_port);
    ctf->addRow(QStringLiteral("Proxy felhasználó:"), e_ceg_proxy_user);
    ctf->addRow(QStringLiteral("Proxy jelszó:"), e_ceg_proxy_pwd);
    ctf->addRow(QStringLiteral("SOCKS:"), c_ceg_proxy_socks);
    cl->addWidget(CsoportFejlec(tabCeg, lcCegTovabbi));
    cl->addWidget(lcCegTovabbi);
    cl->addStretch(1);
    lcTabok->addTab(tabCeg, QStringLiteral("Cégszintű SMTP beállítások"));

    // ---- user tab
    tabUser = new QWidget;
    tabUser->setObjectName(QStringLiteral("tabUser"));
    auto* ul = new QVBoxLayout(tabUser);
    auto* uf0 = new QFormLayout;
    e_user_email = Edit(tabUser, "e_user_email");
    uf0->addRow(QStringLiteral("Felhasználó email cím:"), e_user_email);
    ul->addLayout(uf0);
    lcUserGroup = new QGroupBox(tabUser);
    lcUserGroup->setObjectName(QStringLiteral("lcUserGroup"));
    auto* ug = new QGridLayout(lcUserGroup);
    c_user_cdo = Check(lcUserGroup, "c_user_cdo", QStringLiteral("CDO használata"), true);
    c_user_aktiv = Check(lcUserGroup, "c_user_aktiv", QStringLiteral("Aktív"));
    ug->addWidget(c_user_cdo, 0, 1);
    ug->addWidget(c_user_aktiv, 0, 2);
    int row = 1;
    auto userRow = [&row](QGridLayout* g, QWidget* parent, const QString& caption, QWidget* editor,
                          QCheckBox* kozponti) {
        g->addWidget(new QLabel(caption, parent), row, 0);
        g->addWidget(editor, row, 1);
        if (kozponti)
            g->addWidget(kozponti, row, 2);
        ++row;
    };
    const QString kp = QStringLiteral("Központi");
    e_user_email_cim = Edit(lcUserGroup, "e_user_email_cim");
    e_user_szerver = Edit(lcUserGroup, "e_user_szerver");
    e_user_port = Port(lcUserGroup, "e_user_port");
    e_user_user = Edit(lcUserGroup, "e_user_user");
    e_user_pwd = Edit(lcUserGroup, "e_user_pwd", true);
    c_use_global_smtp_email = Check(lcUserGroup, "c_use_global_smtp_email", kp, true);
    c_use_global_smtp_server = Check(lcUserGroup, "c_use_global_smtp_server", kp, true);
    c_use_global_smtp_port = Check(lcUserGroup, "c_use_global_smtp_port", kp, true);
    c_use_global_smtp_user = Check(lcUserGroup, "c_use_global_smtp_user", kp, true);
    userRow(ug, lcUserGroup, QStringLiteral("Küldő email cím:"), e_user_email_cim, c_use_global_smtp_email);
    userRow(ug, lcUserGroup, QStringLiteral("Szerver:"), e_user_szerver, c_use_global_smtp_server);
    userRow(ug, lcUserGroup, QStringLiteral("Port:"), e_user_port, c_use_global_smtp_port);
    userRow(ug, lcUserGroup, QStringLiteral("Felhasználónév:"), e_user_user, c_use_global_smtp_user);
    userRow(ug, lcUserGroup, QStringLiteral("Jelszó:"), e_user_pwd, nullptr);
    ul->addWidget(lcUserGroup);
    lcUserTovabbi = new QGroupBox(tabUser);
    lcUserTovabbi->setObjectName(QStringLiteral("lcUserTovabbi"));
    auto* ut = new QGridLayout(lcUserTovabbi);
    row = 0;
    c_user_ssl = Check(lcUserTovabbi, "c_user_ssl", QStringLiteral("SSL használata"));
    c_use_global_smtp_ssl = Check(lcUserTovabbi, "c_use_global_smtp_ssl", kp, true);
    c_user_ssl_mod = Combo(lcUserTovabbi, "c_user_ssl_mod", SSLModok);
    c_user_tls_mod = Combo(lcUserTovabbi, "c_user_tls_mod", TLSModok);
    c_user_proxy_use = Check(lcUserTovabbi, "c_user_proxy_use", QStringLiteral("Proxy használata"));
    c_user_proxy_use->setVisible(false);
    e_user_proxy = Edit(lcUserTovabbi, "e_user_proxy");
    e_user_proxy_port = Port(lcUserTovabbi, "e_user_proxy_port");
    e_user_proxy_user = Edit(lcUserTovabbi, "e_user_proxy_user");
    e_user_proxy_pwd = Edit(lcUserTovabbi, "e_user_proxy_pwd", true);
    c_user_proxy_socks = Combo(lcUserTovabbi, "c_user_proxy_socks", SocksModok);
    c_use_global_proxy_server = Check(lcUserTovabbi, "c_use_global_proxy_server", kp, true);
    c_use_global_proxy_port = Check(lcUserTovabbi, "c_use_global_proxy_port", kp, true);
    c_use_global_proxy_user = Check(lcUserTovabbi, "c_use_global_proxy_user", kp, true);
    c_use_global_proxy_socks = Check(lcUserTovabbi, "c_use_global_proxy_socks", kp, true);
    ut->addWidget(c_user_ssl, row, 1);
    ut->addWidget(c_use_global_smtp_ssl, row++, 2);
    userRow(ut, lcUserTovabbi, QStringLiteral("SSL mód:"), c_user_ssl_mod, nullptr);
    userRow(ut, lcUserTovabbi, QStringLiteral("TLS mód:"), c_user_tls_mod, nullptr);
    userRow(ut, lcUserTovabbi, QStringLiteral("Proxy szerver:"), e_user_proxy, c_use_global_proxy_server);
    userRow(ut, lcUserTovabbi, QStringLiteral("Proxy port:"), e_user_proxy_port, c_use_global_proxy_port);
    userRow(ut, lcUserTovabbi, QStringLiteral("Proxy felhasználó:"), e_user_proxy_user, c_use_global_proxy_user);
    userRow(ut, lcUserTovabbi, QStringLiteral("Proxy jelszó:"), e_user_proxy_pwd, nullptr);
    userRow(ut, lcUserTovabbi, QStringLiteral("SOCKS:"), c_user_proxy_socks, c_use_global_proxy_socks);
    ul->addWidget(CsoportFejlec(tabUser, lcUserTovabbi));
    ul->addWidget(lcUserTovabbi);
    ul->addStretch(1);
    lcTabok->addTab(tabUser, QStringLiteral("Felhasználói szintű SMTP beállítások"));

    // ---- test tab
    tabTeszt = new QWidget;
    tabTeszt->setObjectName(QStringLiteral("tabTeszt"));
    auto* tl = new QFormLayout(tabTeszt);
    e_teszt_cimzett = Edit(tabTeszt, "e_teszt_cimzett");
    e_teszt_targy = Edit(tabTeszt, "e_teszt_targy");
    e_teszt_targy->setText(QStringLiteral("[SMTP LEVÉLKÜLDÉSI TESZT ÜZENET]"));
    rab_szoveg = new QRadioButton(QStringLiteral("Szöveges:"), tabTeszt);
    rab_szoveg->setObjectName(QStringLiteral("rab_szoveg"));
    rab_html = new QRadioButton(QStringLiteral("HTML:"), tabTeszt);
    rab_html->setObjectName(QStringLiteral("rab_html"));
    rab_html->setChecked(true);
    e_teszt_uzenet_sz = Edit(tabTeszt, "e_teszt_uzenet_sz");
    e_teszt_uzenet_sz->setText(QStringLiteral("Ezt az üzenetet az SMTP levélküldés beállító dialógus küldte Önnek."));
    e_teszt_uzenet_m = new QPlainTextEdit(tabTeszt);
    e_teszt_uzenet_m->setObjectName(QStringLiteral("e_teszt_uzenet_m"));
    e_teszt_uzenet_m->setPlainText(QStringLiteral("<html>\nEzt az üzenetet az <b>SMTP</b><i> levélküldés beállító \n"
                                                  "dialógus</i> küldte Önnek.<br><br>\n</html>"));
    btnMeghivo = new TButton(QStringLiteral("Meghívó..."), tabTeszt);
    btnMeghivo->setObjectName(QStringLiteral("btnMeghivo"));
    TervixPNGButton1 = new TButton(QStringLiteral("Teszt"), tabTeszt);
    TervixPNGButton1->setObjectName(QStringLiteral("TervixPNGButton1"));
    tl->addRow(QStringLiteral("Címzett email:"), e_teszt_cimzett);
    tl->addRow(QStringLiteral("Tárgy:"), e_teszt_targy);
    tl->addRow(rab_szoveg, e_teszt_uzenet_sz);
    tl->addRow(rab_html, e_teszt_uzenet_m);
    auto* tb = new QHBoxLayout;
    tb->addStretch(1);
    tb->addWidget(btnMeghivo);
    tb->addWidget(TervixPNGButton1);
    tl->addRow(tb);
    lcTabok->addTab(tabTeszt, QStringLiteral("Teszt"));

    auto* buttons = new QHBoxLayout;
    b_ceg_modosit = new TButton(QStringLiteral("Módosít"), this);
    b_ceg_modosit->setObjectName(QStringLiteral("b_ceg_modosit"));
    b_ok = new TButton(QStringLiteral("Mentés"), this);
    b_ok->setObjectName(QStringLiteral("b_ok"));
    cxButton1 = new TButton(QStringLiteral("Törlés"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    b_bezaras = new TButton(QStringLiteral("Bezárás"), this);
    b_bezaras->setObjectName(QStringLiteral("b_bezaras"));
    b_bezaras->SetModalResult(mrCancel);
    buttons->addWidget(cxButton1);
    buttons->addStretch(1);
    buttons->addWidget(b_ceg_modosit);
    buttons->addWidget(b_ok);
    buttons->addWidget(b_bezaras);
    root->addLayout(buttons);

    connect(b_ceg_modosit, &QPushButton::clicked, this, [this] { b_ceg_modositClick(); });
    connect(b_ok, &QPushButton::clicked, this, [this] { Guarded([this] { b_okClick(); }); });
    connect(cxButton1, &QPushButton::clicked, this, [this] { Guarded([this] { cxButton1Click(); }); });
    connect(btnMeghivo, &QPushButton::clicked, this, [this] { Guarded([this] { btnMeghivoClick(); }); });
    connect(TervixPNGButton1, &QPushButton::clicked, this, [this] { Guarded([this] { TervixPNGButton1Click(); }); });
    connect(c_ceg_ssl, &QCheckBox::clicked, this, [this] { c_ceg_sslClick(); });
    connect(c_user_ssl, &QCheckBox::clicked, this, [this] { c_user_sslClick(); });
    for (QComboBox* c : {c_ceg_ssl_mod, c_ceg_tls_mod})
        connect(c, &QComboBox::activated, this,
                [this] { AlapertelmezettPort(c_ceg_ssl->isChecked(), e_ceg_port, c_ceg_tls_mod, c_ceg_ssl_mod); });
    for (QCheckBox* c : {c_use_global_smtp_email, c_use_global_smtp_server, c_use_global_smtp_port,
                         c_use_global_smtp_ssl, c_use_global_smtp_user, c_use_global_proxy_server,
                         c_use_global_proxy_port, c_use_global_proxy_user, c_use_global_proxy_socks, c_ceg_proxy})
        connect(c, &QCheckBox::toggled, this, [this] { EngedelyezesFrissites(); });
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

void Tfrm_TervixSMTPMailSettings::SzerkesztesMod(bool On)
{
    tabCeg->setEnabled(On);
    tabUser->setEnabled(On);
    b_ceg_modosit->setEnabled(!On);
    b_ok->setEnabled(On);
    EngedelyezesFrissites();
}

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

    TTervixOpcioTabla* o = GlobalOpcioTabla();
    e_ceg_email->setText(o->ReadText(QStringLiteral("user_smtp_email"), QString()));
    e_ceg_szerver->setText(o->ReadText(QStringLiteral("user_smtp_szerver"), QString()));
    c_ceg_ssl->setChecked(o->ReadBool(QStringLiteral("user_smtp_ssl"), false));
    SetIndex(c_ceg_ssl_mod, o->ReadInt(QStringLiteral("user_smtp_ssl_mod"), 2), 2);
    SetIndex(c_ceg_tls_mod, o->ReadInt(QStringLiteral("user_smtp_tls_mod"), 3), 3);
    e_ceg_port->setValue(o->ReadInt(QStringLiteral("user_smtp_port"), 25));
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

    q_userset->Close();
    q_userset->ParamByName(QStringLiteral("user_kod"))->SetValue(FActUser);
    q_userset->Open();
    auto s = [this](const char* f) { return q_userset->FieldByName(QString::fromLatin1(f))->AsString(); };
    auto i = [this](const char* f) { return q_userset->FieldByName(QString::fromLatin1(f))->AsInteger(); };
    if (!q_userset->IsEmpty()) {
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
    EngedelyezesFrissites();
    return true;
}

void Tfrm_TervixSMTPMailSettings::SaveChanges()
{
    try {
        TervixQuery::StartTransaction();
        TervixQuery::ExecSQLParams(QStringLiteral("update felhasznalo set email = :email where kod = :kod"),
                                   {QStringLiteral("email"), QStringLiteral("kod")},
                                   {TextOrNull(e_user_email->text()), FActUser});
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
        TervixQuery::TryRollbackTransaction(rollback);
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
    q_userset->Close();
    q_userset->Open();
    TervixFormDevExUnit::TervixShowMessage(QStringLiteral("A beállítások sikeresen mentésre kerültek!"));
    SzerkesztesMod(false);
}

void Tfrm_TervixSMTPMailSettings::EngedelyezesFrissites()
{
    if (!b_ceg_modosit->isEnabled()) {
        c_ceg_ssl_mod->setEnabled(c_ceg_ssl->isChecked());
        c_ceg_tls_mod->setEnabled(c_ceg_ssl->isChecked());
        for (QWidget* w : std::initializer_list<QWidget*>{e_ceg_proxy_server, e_ceg_proxy_port, e_ceg_proxy_user,
                                                          e_ceg_proxy_pwd, c_ceg_proxy_socks})
            w->setEnabled(c_ceg_proxy->isChecked());
    }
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
    const bool modok = c_user_ssl->isEnabledTo(tabUser) && c_user_ssl->isChecked();
    c_user_ssl_mod->setEnabled(modok);
    c_user_tls_mod->setEnabled(modok);
}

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
    TervixQuery::ExecSQLParams(QStringLiteral("delete from user_smtp_settings where user_kod = :user_kod"),
                               {QStringLiteral("user_kod")}, {FActUser});
    BeallitasokBetoltese();
}

void Tfrm_TervixSMTPMailSettings::c_ceg_sslClick()
{
    EngedelyezesFrissites();
    AlapertelmezettPort(c_ceg_ssl->isChecked(), e_ceg_port, c_ceg_tls_mod, c_ceg_ssl_mod);
}

void Tfrm_TervixSMTPMailSettings::c_user_sslClick()
{
    EngedelyezesFrissites();
    if (c_user_ssl->isChecked()) {
        c_user_ssl_mod->setCurrentIndex(c_ceg_ssl_mod->currentIndex());
        c_user_tls_mod->setCurrentIndex(c_ceg_tls_mod->currentIndex());
    }
    AlapertelmezettPort(c_user_ssl->isChecked(), e_user_port, c_user_tls_mod, c_user_ssl_mod);
}

void Tfrm_TervixSMTPMailSettings::btnMeghivoClick()
{
    QString szoveg;
    if (!TervixVCALENDAR::MeghivoKeszites(szoveg, this))
        return;
    QStringList sorok = szoveg.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!sorok.isEmpty() && sorok.last().isEmpty())
        sorok.removeLast();
    // A private folder: the name cannot be taken over by another user.
    if (!FTempDir || !FTempDir->isValid())
        FTempDir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tervixmeghivo-XXXXXX"));
    if (!FTempDir->isValid())
        throw Exception(QStringLiteral("Az ideiglenes mappa nem hozható létre: ") + FTempDir->errorString());
    const QString nev = FTempDir->filePath(
        QStringLiteral("meghivo%1.vcs")
            .arg(QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0').toUpper()));
    QFile f(nev);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Exception(QStringLiteral("A fájl nem írható: ") + nev);
    for (const QString& s : sorok)
        f.write(s.toUtf8() + "\r\n");
    f.close();
    fmeghivo = nev;
}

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
    if (!b_ok->isEnabled())
        return TTervixDevExForm::CloseQuery();
    const int r = frmTervixMsgDialog::TervixMessageDialog(
        3, QString(), QStringLiteral("FIGYELEM! Nem mentette el a módosításait!\rKívánja most menteni?"), -1, this,
        false, 48, QString(), QStringLiteral("Igen"), QStringLiteral("Nem"));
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

void SmtpBeallitasokMegnyitasa(int UserKod, bool CegesLathato)
{
    std::unique_ptr<Tfrm_TervixSMTPMailSettings, TFormDeleter> form(
        CreateForm<Tfrm_TervixSMTPMailSettings>(nullptr));
    form->lcTabok->setTabVisible(form->lcTabok->indexOf(form->tabCeg), CegesLathato);
    if (!CegesLathato)
        form->lcTabok->setCurrentWidget(form->tabUser);
    form->FActUser = UserKod;
    if (form->BeallitasokBetoltese())
        form->ShowModal();
}

bool VanEgyediSmtpBeallitas(const QString&)
{
    Naploz(QStringLiteral("Van egyedi SMTP beállítása?"));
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
