#pragma once
// The contact-person combo: the contacts (table nev) of the partner whose
// code stands in a field of another data set; the list reloads only when
// that code changes.

#include "platform/editors/dropdownedits.h"

#include <QPointer>
#include <QString>

#include <memory>

class TDataSource;
class TTervixQuery;

class TcxDBNevComboBox : public TcxDBLookupComboBox {
    Q_OBJECT
public:
    explicit TcxDBNevComboBox(QWidget* parent = nullptr);
    ~TcxDBNevComboBox() override;

    TDataSource* PartnerSource() const;
    void SetPartnerSource(TDataSource* Value);
    QString PartnerCodeField() const { return FPartnerCodeField; }
    void SetPartnerCodeField(const QString& Value);
    bool TorlesGomb() const;
    void SetTorlesGomb(bool Value);

    void RefreshList();
    // RefreshList on every contact combo of the same owner over the same
    // partner field, this one included.
    void RefreshAll();
    TTervixQuery* ListQuery() const { return FQuery; }

protected:
    void DoButtonClick(int index) override;

private:
    class TPartnerLink;
    // Reopens the list for a new partner code; with Reopen false only the
    // parameter is set (the list is about to open).
    void CheckPartner(bool Reopen);
    TTervixQuery* FQuery;
    TDataSource* FSource;
    QString FPartnerCodeField;
    std::unique_ptr<TPartnerLink> FPartnerLink;
};

namespace TervixDBNevCombo {
// The new-contact (button 1) and business-card (button 3) actions,
// assigned by the application; called with the combo.
extern TcxNotifyEvent UjNevAction;
extern TcxNotifyEvent NevjegyAction;
}
