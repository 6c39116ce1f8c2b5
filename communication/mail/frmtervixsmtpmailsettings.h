#pragma once
// The SMTP settings dialog: the company-wide mail options and one user's
// row of user_smtp_settings, a test mail (optionally with a calendar
// invitation), and the check whether the logged-on user has settings of
// his own.

#include "framework/tervixformdevexunit.h"
#include "ui_frmtervixsmtpmailsettings.h"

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

class Tfrm_TervixSMTPMailSettings : public TTervixDevExForm, public Ui::Tfrm_TervixSMTPMailSettings {
    Q_OBJECT
public:
    explicit Tfrm_TervixSMTPMailSettings(QObject* AOwner = nullptr);
    ~Tfrm_TervixSMTPMailSettings() override;

    int FActUser = 0;
    QString fmeghivo;

    TTervixQuery* q_user;
    TTervixQuery* q_userset;

    // Company level.

    // User level.
    QCheckBox* c_user_proxy_use;   // kept hidden

    // Test.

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
    std::unique_ptr<QTemporaryDir> FTempDir;
};

namespace frmTervixSMTPMailSettings {

// Opens the dialog for the user, with or without the company tab.
void SmtpBeallitasokMegnyitasa(int UserKod, bool CegesLathato);
// The logged-on user has an active row of his own in user_smtp_settings.
bool VanEgyediSmtpBeallitas(const QString& ConnectionName);

}  // namespace frmTervixSMTPMailSettings
