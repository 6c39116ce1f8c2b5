#pragma once
// A data-aware lookup combo over a list source that the form chooses, with
// a master-data button and a clear button.

#include "platform/editors/dropdownedits.h"
#include "ui/tervixcombotools.h"

class TcxTervixDBLookupComboBox : public TcxDBLookupComboBox,
                                  public TervixComboTools::TTorzsTorlesGombok<TcxTervixDBLookupComboBox> {
    Q_OBJECT
public:
    explicit TcxTervixDBLookupComboBox(QWidget* parent = nullptr);

    TcxNotifyEvent OnTorzsClick;
    TcxNotifyEvent OnTorlesClick;

protected:
    void DoButtonClick(int index) override;
};
