#pragma once
// Tfrm_HelykodSzerintiLista ("Helykódok szerinti listázás"): the packages in
// stock of the customer-variant stock by warehouse and location code, with
// the quantities per unit, the package history and a spreadsheet export.

#include "stock/items/variant/lokaciolistaform.h"
#include "ui_frmhelykodszerintilista.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class TDataSource;
class TTervixQuery;
class TcxLookupComboBox;
class TcxTextEdit;

class Tfrm_HelykodSzerintiLista : public TLokacioListaForm, public Ui::Tfrm_HelykodSzerintiLista {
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

private:
    void Listazas();
};

namespace frmHelykodSzerintiLista {

// A non-empty text lists at once.
void Helykod_Szerinti_Lista(const QString& aSzoveg, int aRaktarTipus);

}  // namespace frmHelykodSzerintiLista
