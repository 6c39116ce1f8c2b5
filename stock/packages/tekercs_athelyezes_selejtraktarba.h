#pragma once
// A reel's defect and complaint data, saved alone or with the move of the
// reel into a scrap store, in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_tekercs_athelyezes_selejtraktarba.h"

#include <QString>

#include <memory>

class TDataSource;
class TTervixCikkCsomagData;
class TTervixQuery;
class TcxComboBox;
class TcxDateEdit;
class TcxDateTimeEdit;
class TcxLookupComboBox;
class TcxMemo;
struct TTekercs_Reklamacios_Adatok;

namespace Tekercs_Athelyezes_SelejtRaktarba {

// aAthelyezes: into a scrap store with the data; otherwise the data only.
// True when saved.
bool Tekercs_Selejt_Raktarba(int aCsomag_Kod, bool aAthelyezes);
// The save of the OK button in one transaction: the move into aRaktar with
// the data, or the data alone. Raises after rolling back.
void Mentes(int aCsomag_Kod, bool aAthelyezes, int aRaktar, const TTekercs_Reklamacios_Adatok& aAdatok);

}  // namespace Tekercs_Athelyezes_SelejtRaktarba

class Tfrm_Tekercs_Athelyezes_SelejtRaktarba : public TTervixDevExForm, public Ui::Tfrm_Tekercs_Athelyezes_SelejtRaktarba {
    Q_OBJECT
public:
    explicit Tfrm_Tekercs_Athelyezes_SelejtRaktarba(QObject* AOwner = nullptr);
    ~Tfrm_Tekercs_Athelyezes_SelejtRaktarba() override;

    int FCsomag_Kod = 0;
    TTervixQuery* q_raktar;       // the scrap stores
    TDataSource* ds_raktar;

    void Inicializalas(bool aAthelyezes);
    void SablonValasztClick();
    // True when saved (the window then closes with OK).
    bool OkClick();

private:
    TTekercs_Reklamacios_Adatok Adatok() const;
    bool FAthelyezes = false;
};
