#pragma once
// "Cikkszám": an article of the customer engine built into a VQNX part (a
// tagbeepulo row of kind 1) with its count per part and unit price.

#include "framework/tervixformdevexunit.h"
#include "ui_vqnxtagbacikk.h"

class TDataSource;
class TTervixQuery;

class TVQNXTagBaCikkForm : public TTervixDevExForm, public Ui::TVQNXTagBaCikkForm {
    Q_OBJECT
public:
    explicit TVQNXTagBaCikkForm(QObject* AOwner = nullptr);
    ~TVQNXTagBaCikkForm() override;

    TTervixQuery* qBeepulo;
    TDataSource* dsBeepulo;
    TDataSource* dsCikkek;

    void CikktorzsClick();
    void ArFrissitesClick();
    void OkClick();
};

namespace VQNXTagBaCikk {

// The item AKod of part ATag (-1: a new one); true when confirmed and saved.
bool VQNXTagBaCikkSzerkesztes(int ATag, int AKod);

}  // namespace VQNXTagBaCikk
