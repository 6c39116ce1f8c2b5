#pragma once
// The small stay-on-top window in which the "/updto" updater shows its steps.

#include "platform/gui/forms.h"

class QLabel;

class TfrmUpdaterNotification : public TForm {
    Q_OBJECT
public:
    explicit TfrmUpdaterNotification(QObject* AOwner = nullptr);

    QLabel* Image1;
    QLabel* labInfo;
};
