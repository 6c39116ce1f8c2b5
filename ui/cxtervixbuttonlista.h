#pragma once
// The list editing window of the pick-list controls: the items of one
// field, one per line, in a memo; "OK" keeps the lines, "Mégsem" nothing.

#include "framework/tervixformdevexunit.h"

#include <QStringList>

class QPlainTextEdit;
class TLayoutControl;

class TcxTervixButtonListaForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TcxTervixButtonListaForm(QObject* AOwner = nullptr);

    TLayoutControl* dxLayoutControl1;
    QPlainTextEdit* ListaMemo;
    TButton* btnOk;
    TButton* btnMegsem;

    // The memo's lines as a list's items (a final line break adds no item).
    QStringList Lines() const;
    void SetLines(const QStringList& Lines);
};
