#pragma once
// "Papyrus cikk kapcsolatok": the own articles with their links to the
// paper merchant's articles; links are made through the merchant article
// picker and removed here.

#include "framework/tervixformdevexunit.h"

#include <memory>

class QCheckBox;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxComboBox;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class Tfrm_Papyrus_Cikk_Kapcsolat;
}

class Tfrm_Papyrus_Cikk_Kapcsolat : public TTervixDevExForm {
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
    QCheckBox* c_aktiv;
    TcxComboBox* cb_kapcsolat;
    TElemzoGrid* FElemzoGrid;
    TcxGrid* g_lista;
    TcxGridDBTableView* tv_lista;
    TButton *b_frissites, *b_hozzarendeles, *b_torles, *b_bezaras;

    void Megnyitas(int aVendorKod);
    // Reopens the list on the filters, staying on the focused article.
    void FrissitesClick();
    void HozzarendelesClick();
    void TorlesClick();

private:
    std::unique_ptr<Ui::Tfrm_Papyrus_Cikk_Kapcsolat> FUi;
};

namespace Papyrus_Cikk_Kapcsolat {

void CikkKapcsolatok(int aVendorKod);

}  // namespace Papyrus_Cikk_Kapcsolat
