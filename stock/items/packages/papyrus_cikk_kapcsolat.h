#pragma once
// "Papyrus cikk kapcsolatok": the own articles with their links to the
// paper merchant's articles; links are made through the merchant article
// picker and removed here.

#include "framework/tervixformdevexunit.h"
#include "ui_papyrus_cikk_kapcsolat.h"

#include <memory>

class QCheckBox;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxComboBox;
class TcxGrid;
class TcxGridDBTableView;

class Tfrm_Papyrus_Cikk_Kapcsolat : public TTervixDevExForm, public Ui::Tfrm_Papyrus_Cikk_Kapcsolat {
    Q_OBJECT
public:
    explicit Tfrm_Papyrus_Cikk_Kapcsolat(QObject* AOwner = nullptr);
    ~Tfrm_Papyrus_Cikk_Kapcsolat() override;

    // "Kapcsolat:" choices.
    enum { KapcsolatMindegy = 0, KapcsolatNincs = 1, KapcsolatVan = 2 };

    int FVendorKod = 0;
    int FPartnerKod = 0;
    TTervixQuery* qLista;
    TDataSource* dsLista;
    TcxGridDBTableView* tv_lista;

    void Megnyitas(int aVendorKod);
    // Reopens the list on the filters, staying on the focused article.
    void FrissitesClick();
    void HozzarendelesClick();
    void TorlesClick();
};

namespace Papyrus_Cikk_Kapcsolat {

void CikkKapcsolatok(int aVendorKod);

}  // namespace Papyrus_Cikk_Kapcsolat
