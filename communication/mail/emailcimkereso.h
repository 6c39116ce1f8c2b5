#pragma once
// The e-mail address search: finds an address among the partners' contacts
// and the users while the user types (one query per typing pause, at most
// 100 rows) and returns it as one recipient entry ("Name" <address>).

#include "framework/tervixformdevexunit.h"
#include "ui_emailcimkereso.h"

#include <QString>

#include <functional>

class QTimer;
class TcxGridDBTableView;
class TDataSource;
class TTervixQuery;

class TEmailCimKeresoForm : public TTervixDevExForm, public Ui::TEmailCimKeresoForm {
    Q_OBJECT
public:
    explicit TEmailCimKeresoForm(QObject* AOwner = nullptr);
    ~TEmailCimKeresoForm() override;

    TcxGridDBTableView* gvNevek;
    QTimer* SearchTimer;
    TTervixQuery* EmailCimek;
    TDataSource* dsEmailCimek;

    QString fEmail;

    void teSearchPropertiesChange();
    void SearchTimerTimer();
    void EmailCimekAfterOpen();
    void btnOKClick();
    void btnPartnerekClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The focused row's field, Default when no row is focused.
    QVariant FocusedValue(const QString& Field, const QVariant& Default) const;
};

namespace EmailCimKereso {

bool PartnerKapcsolattartoValasztas(int& PartnerKod, int& NevKod);

// True after OK, with the chosen entry in Text.
bool EmailCimKereses(QString& Text);

}  // namespace EmailCimKereso
