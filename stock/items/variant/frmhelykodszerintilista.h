#pragma once
// Tfrm_HelykodSzerintiLista ("Helykódok szerinti listázás"): the packages in
// stock of the customer-variant stock by warehouse and location code, with
// the quantities per unit, the package history and a spreadsheet export.

#include "stock/items/variant/lokaciolistaform.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class TDataSource;
class TTervixQuery;
class TcxLookupComboBox;
class TcxTextEdit;
namespace Ui {
class Tfrm_HelykodSzerintiLista;
}

class Tfrm_HelykodSzerintiLista : public TLokacioListaForm {
    Q_OBJECT
public:
    explicit Tfrm_HelykodSzerintiLista(QObject* AOwner = nullptr);
    ~Tfrm_HelykodSzerintiLista() override;

    void Beallitas(int aRaktarTipus);
    void TipusValtozas();
    void Lokaciok_Frissitese();
    void btnHelykodClick();
    void btnFrissitClick();
    void btnEletutClick();
    void btnExportClick();

    QString FTabla;
    TTervixQuery* q_lokacio = nullptr;
    TDataSource* dsLokacio = nullptr;
    QComboBox* cbSorrend = nullptr;
    QCheckBox *chkHelykod = nullptr, *chkNincsHelykod = nullptr;
    TcxLookupComboBox* cbHelykod = nullptr;
    TcxTextEdit* eCsomagKod = nullptr;
    QLabel* lStatusz = nullptr;
    TButton *btnHelykod = nullptr, *btnFrissit = nullptr, *btnEletut = nullptr, *btnExport = nullptr,
            *btnBezaras = nullptr;

private:
    void Listazas();
    std::unique_ptr<Ui::Tfrm_HelykodSzerintiLista> FUi;
};

namespace frmHelykodSzerintiLista {

// A non-empty text lists at once.
void Helykod_Szerinti_Lista(const QString& aSzoveg, int aRaktarTipus);

}  // namespace frmHelykodSzerintiLista
