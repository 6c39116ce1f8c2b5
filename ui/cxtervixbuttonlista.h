#pragma once
// The list editing window of the pick-list controls: the items of one
// field, one per line, in a memo; "OK" keeps the lines, "Mégsem" nothing.

#include "framework/tervixformdevexunit.h"
#include "ui_cxtervixbuttonlista.h"

#include <QStringList>


class TcxTervixButtonListaForm : public TTervixDevExForm, public Ui::TcxTervixButtonListaForm {
    Q_OBJECT
public:
    explicit TcxTervixButtonListaForm(QObject* AOwner = nullptr);


    // The memo's lines as a list's items (a final line break adds no item).
    QStringList Lines() const;
    void SetLines(const QStringList& Lines);
};
