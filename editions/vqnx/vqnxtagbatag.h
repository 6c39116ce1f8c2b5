#pragma once
// "Tag": another head part of the calculation built into a VQNX part (a
// tagbeepulo row of kind 0) with its count per part.

#include "framework/tervixformdevexunit.h"
#include "ui_vqnxtagbatag.h"

class TDataSource;
class TTervixQuery;

class TVQNXTagbaTagForm : public TTervixDevExForm, public Ui::TVQNXTagbaTagForm {
    Q_OBJECT
public:
    explicit TVQNXTagbaTagForm(QObject* AOwner = nullptr);
    ~TVQNXTagbaTagForm() override;

    TTervixQuery* qBeepulo;
    TDataSource* dsBeepulo;
    // The head parts of the calculation but the owning one.
    TTervixQuery* qTagok;
    TDataSource* dsTagok;

    void Tagok(int AMunkakod, int ATagkod);
    void OkClick();
};

namespace VQNXTagbaTag {

// The item AKod of part ATagkod of calculation AMunkakod (-1: a new one);
// true when confirmed and saved.
bool VQNXTagbaTagSzerkesztes(int AMunkakod, int ATagkod, int AKod);

}  // namespace VQNXTagbaTag
