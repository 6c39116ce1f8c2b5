#pragma once
// One rubber-stamp order, read only: customer, article, pad, quantities,
// deadlines and who recorded, ordered, received, typeset, engraved and
// assembled it.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixQuery;
namespace Ui {
class TRendInfoForm;
}

class TRendInfoForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TRendInfoForm(QObject* AOwner = nullptr);
    ~TRendInfoForm() override;

    TTervixQuery* RendInfo;
    TDataSource* dsRendInfo;
    TButton* btnBezaras;

    void Megnyitas(int Kod);

protected:
    void DoClose(TCloseAction& Action) override;

private:
    std::unique_ptr<Ui::TRendInfoForm> FUi;
};

namespace RendInfo {

// The order (rendeles.kod), shown modally.
void RendelesInfo(int Kod);

}  // namespace RendInfo
