#pragma once
// The requisition list of the customer's service and the job-bag editor's
// picker over it.

#include "framework/tervixformdevexunit.h"
#include "ui_qelt_igeny_lista.h"

#include <QString>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class Tfrm_QELT_Igeny_Lista : public TTervixDevExForm, public Ui::Tfrm_QELT_Igeny_Lista {
    Q_OBJECT
public:
    explicit Tfrm_QELT_Igeny_Lista(QObject* AOwner = nullptr);
    ~Tfrm_QELT_Igeny_Lista() override;

    TTervixQuery* qLista;
    TDataSource* dsLista;
    TcxGridDBTableView* tvLista;
    // The status emptied, the code edit on Kod, the list refreshed.
    void Megnyitas(const QString& Kod);
    void btnFrissitesClick();
    void btnLetoltesClick();
    void btnOKClick();
    QString Valasztott;
};

namespace QELT_Igeny_Lista {

// Modal on Kod; true with the chosen id.
bool QELTIgenyValasztas(QString& Kod);

}  // namespace QELT_Igeny_Lista
