#pragma once
// A read-only text window with copy and e-mail buttons.

#include "framework/tervixformdevexunit.h"
#include "ui_frmshowanymemo.h"

#include <QString>

#include <functional>


class Tfrm_ShowAnyMemo : public TTervixDevExForm, public Ui::Tfrm_ShowAnyMemo {
    Q_OBJECT
public:
    explicit Tfrm_ShowAnyMemo(QObject* AOwner = nullptr);


    void cxButton1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
};

namespace frmShowAnyMemo {

// Shows the text modally.
void ShowAnyMemo(const QString& Caption, const QString& Text, bool WordWrap);
}  // namespace frmShowAnyMemo
