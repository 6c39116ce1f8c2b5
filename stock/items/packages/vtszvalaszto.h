#pragma once
// "VTSZ választása": a customs tariff number picked from the shared list.

#include "framework/tervixformdevexunit.h"
#include "ui_vtszvalaszto.h"

#include <memory>

class TDataSource;
class TTervixClientDataSet;
class TTervixQuery;
class TcxDBLookupComboBox;

class Tfrm_VTSZValaszto : public TTervixDevExForm, public Ui::Tfrm_VTSZValaszto {
    Q_OBJECT
public:
    explicit Tfrm_VTSZValaszto(QObject* AOwner = nullptr);
    ~Tfrm_VTSZValaszto() override;

    TTervixClientDataSet* cdsErtek;   // one row: vtsz
    TTervixQuery* qVtsz;
    TDataSource *dsErtek, *dsVtsz;

    void Beallitas(const QString& aVtsz);
    QString Ertek() const;
};

namespace VTSZValaszto {

// True on OK with the chosen value in vVtsz; otherwise vVtsz is left alone.
bool VTSZValasztas(QString& vVtsz);

}  // namespace VTSZValaszto
