#pragma once
// A data-aware lookup combo over a list source that the form chooses, with
// a master-data button and a clear button.

#include "platform/editors/dropdownedits.h"

class TcxTervixDBLookupComboBox : public TcxDBLookupComboBox {
    Q_OBJECT
public:
    explicit TcxTervixDBLookupComboBox(QWidget* parent = nullptr);

    bool TorzsGomb() const;
    void SetTorzsGomb(bool Value);
    bool TorlesGomb() const;
    void SetTorlesGomb(bool Value);
    TcxNotifyEvent OnTorzsClick;
    TcxNotifyEvent OnTorlesClick;

protected:
    void DoButtonClick(int index) override;
};
