#pragma once
// The SMTP settings dialog: the company-wide mail options and one user's
// row of user_smtp_settings, a test mail (optionally with a calendar
// invitation), and the check whether the logged-on user has settings of
// his own.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTemporaryDir;
class QToolButton;
class QWidget;
class TTervixQuery;
namespace Ui {
class Tfrm_TervixSMTPMailSettings;
}

class Tfrm_TervixSMTPMailSettings : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_TervixSMTPMailSettings(QObject* AOwner = nullptr);
    ~Tfrm_TervixSMTPMailSettings() override;

    int FActUser = 0;
    QString fmeghivo;

    TTervixQuery* q_user;
    TTervixQuery* q_userset;

    QTabWidget* lcTabok;
    QWidget* tabCeg;
    QWidget* tabUser;
    QWidget* tabTeszt;
    QGroupBox* lcUserGroup;
    QGroupBox* lcCegTovabbi;
    QGroupBox* lcUserTovabbi;

    // Company level.
    QLineEdit* e_ceg_szerver;
    QSpinBox* e_ceg_port;
    QLineEdit* e_ceg_user;
    QLineEdit* e_ceg_pwd;
    QLineEdit* e_ceg_email;
    QLineEdit* e_ceg_bcc;
    QCheckBox* c_ceg_ssl;
    QComboBox* c_ceg_ssl_mod;
    QComboBox* c_ceg_tls_mod;
    QCheckBox* c_ceg_proxy;
    QLineEdit* e_ceg_proxy_server;
    QSpinBox* e_ceg_proxy_port;
    QLineEdit* e_ceg_proxy_user;
    QLineEdit* e_ceg_proxy_pwd;
    QComboBox* c_ceg_proxy_socks;

    // User level.
    QLineEdit* e_user_email;
    QCheckBox* c_user_cdo;
    QCheckBox* c_user_aktiv;
    QLineEdit* e_user_email_cim;
    QLineEdit* e_user_szerver;
    QSpinBox* e_user_port;
    QLineEdit* e_user_user;
    QLineEdit* e_user_pwd;
    QCheckBox* c_user_ssl;
    QComboBox* c_user_ssl_mod;
    QComboBox* c_user_tls_mod;
    QCheckBox* c_user_proxy_use;   // kept hidden
    QLineEdit* e_user_proxy;
    QSpinBox* e_user_proxy_port;
    QLineEdit* e_user_proxy_user;
    QLineEdit* e_user_proxy_pwd;
    QComboBox* c_user_proxy_socks;
    QCheckBox* c_use_global_smtp_email;
    QCheckBox* c_use_global_smtp_server;
    QCheckBox* c_use_global_smtp_port;
    QCheckBox* c_use_global_smtp_ssl;
    QCheckBox* c_use_global_smtp_user;
    QCheckBox* c_use_global_proxy_server;
    QCheckBox* c_use_global_proxy_port;
    QCheckBox* c_use_global_proxy_user;
    QCheckBox* c_use_global_proxy_socks;

    // Test.
    QLineEdit* e_teszt_cimzett;
    QLineEdit* e_teszt_targy;
    QRadioButton* rab_szoveg;
    QRadioButton* rab_html;
    QLineEdit* e_teszt_uzenet_sz;
    QPlainTextEdit* e_teszt_uzenet_m;
    TButton* btnMeghivo;
    TButton* TervixPNGButton1;

    TButton* b_ceg_modosit;
    TButton* b_ok;
    TButton* b_bezaras;
    TButton* cxButton1;

    bool BeallitasokBetoltese();
    void SaveChanges();
    void SzerkesztesMod(bool On);
    void EngedelyezesFrissites();
    static void AlapertelmezettPort(bool SSL, QSpinBox* Port, QComboBox* TLSMod, QComboBox* SSLMod);

    void b_ceg_modositClick();
    void b_okClick();
    void cxButton1Click();
    void btnMeghivoClick();
    void TervixPNGButton1Click();
    void c_ceg_sslClick();
    void c_user_sslClick();

    bool CloseQuery() override;

private:
    void Init();
    void CsoportFejlec(QToolButton* Fejlec, QGroupBox* Group);
    std::unique_ptr<Ui::Tfrm_TervixSMTPMailSettings> FUi;
    std::unique_ptr<QTemporaryDir> FTempDir;
};

namespace frmTervixSMTPMailSettings {

// Opens the dialog for the user, with or without the company tab.
void SmtpBeallitasokMegnyitasa(int UserKod, bool CegesLathato);
// The logged-on user has an active row of his own in user_smtp_settings.
bool VanEgyediSmtpBeallitas(const QString& ConnectionName);

}  // namespace frmTervixSMTPMailSettings
