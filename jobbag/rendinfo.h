#pragma once
// One rubber-stamp order, read only: customer, article, pad, quantities,
// deadlines and who recorded, ordered, received, typeset, engraved and
// assembled it.

#include "framework/tervixformdevexunit.h"
#include "ui_rendinfo.h"

#include <memory>

class TDataSource;
class TTervixQuery;

class TRendInfoForm : public TTervixDevExForm, public Ui::TRendInfoForm {
    Q_OBJECT
public:
    explicit TRendInfoForm(QObject* AOwner = nullptr);
    ~TRendInfoForm() override;

    TTervixQuery* RendInfo;
    TDataSource* dsRendInfo;

    void Megnyitas(int Kod);

protected:
    void DoClose(TCloseAction& Action) override;
};

namespace RendInfo {

// The order (rendeles.kod), shown modally.
void RendelesInfo(int Kod);

}  // namespace RendInfo
