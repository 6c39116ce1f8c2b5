#pragma once
// "VTSZ választása": a customs tariff number picked from the shared list.

#include "framework/tervixformdevexunit.h"

#include <memory>

class TDataSource;
class TTervixClientDataSet;
class TTervixQuery;
class TcxDBLookupComboBox;
namespace Ui {
class Tfrm_VTSZValaszto;
}

class Tfrm_VTSZValaszto : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_VTSZValaszto(QObject* AOwner = nullptr);
    ~Tfrm_VTSZValaszto() override;

    TTervixClientDataSet* cdsErtek;   // one row: vtsz
    TTervixQuery* qVtsz;
    TDataSource *dsErtek, *dsVtsz;
    TcxDBLookupComboBox* cb_vtsz;
    TButton *b_torles, *b_ok, *b_megsem;

    void Beallitas(const QString& aVtsz);
    QString Ertek() const;

private:
    std::unique_ptr<Ui::Tfrm_VTSZValaszto> FUi;
};

namespace VTSZValaszto {

// True on OK with the chosen value in vVtsz; otherwise vVtsz is left alone.
bool VTSZValasztas(QString& vVtsz);

}  // namespace VTSZValaszto
