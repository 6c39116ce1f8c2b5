#pragma once
// Sending a template letter about a job bag: the template from a menu by
// group, the recipient from the people of the job bag, a preview, and the
// e-mail composer. The same dialog chooses a template and recipient only.

#include "framework/tervixformdevexunit.h"

#include <QStringList>

class QComboBox;
class QLineEdit;
class QMenu;
class TTervixQuery;

class TSablonLevelKuldesForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TSablonLevelKuldesForm(QObject* AOwner = nullptr);
    ~TSablonLevelKuldesForm() override;

    int kod = -1;
    QString emailcim;
    // The SQL text of the recipient candidates.
    QStringList PGSQL;

    TTervixQuery* sablonok;
    TTervixQuery* TaskaInfo;
    TTervixQuery* Emailek;

    TButton* cxButton1;     // "Sablon:"; Tag() holds the chosen template
    QMenu* Popup;
    QLineEdit* cxTextEdit1;
    QComboBox* cbEmail;
    TButton *cxButton2, *cxButton3, *cxButton5, *btnOK, *cxButton4;
    QWidget *lcTorzsadat, *lcOk;

    int Tag() const { return FTag; }
    void SetTag(int Value) { FTag = Value; }

    void MenuToltes();
    void SelectPopUpClick(QAction* Item);
    void cxButton2Click();
    void cxButton3Click();
    void cxButton5Click();
    // The candidate row chosen in cbEmail (the current row of Emailek).
    void EmailekPozicio();

protected:
    void showEvent(QShowEvent* e) override;

private:
    int FTag = -1;
};
