#pragma once
// A read-only text window with copy and e-mail buttons.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <functional>

class QPlainTextEdit;
class TLayoutControl;

class Tfrm_ShowAnyMemo : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_ShowAnyMemo(QObject* AOwner = nullptr);

    TLayoutControl* dxLayoutControl1;
    QPlainTextEdit* Memo1;
    TButton* cxButton1;
    TButton* BitBtn2;
    TButton* BitBtn1;

    void cxButton1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
};

namespace frmShowAnyMemo {

// Shows the text modally.
void ShowAnyMemo(const QString& Caption, const QString& Text, bool WordWrap);
}  // namespace frmShowAnyMemo
