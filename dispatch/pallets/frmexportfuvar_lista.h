#pragma once
// The export freight price list ("Export fuvar árak"): per carrier the
// zones of a destination country, each with its postcode ranges and its
// prices by chargeable weight.

#include "framework/tervixformdevexunit.h"
#include "ui_frmexportfuvar_lista.h"

class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TfrmExportFuvar_Lista : public TTervixDevExForm, public Ui::TfrmExportFuvar_Lista {
    Q_OBJECT
public:
    explicit TfrmExportFuvar_Lista(QObject* AOwner = nullptr);
    ~TfrmExportFuvar_Lista() override;

    // Fills the partner filter and lists every carrier's zones.
    void Init();
    // The focused zone's key, 0 when none.
    int SelectedFoKey() const;
    // The focused price's key, 0 when none.
    int SelectedAlKey() const;

    // "START": the zones of the chosen partner (all without one).
    void btnStartClick();
    // The partner filter: every partner, or only those with zones.
    void PartnerLista();
    // "Töröl": the focused zone with its prices and postcode ranges.
    void btnTorolClick();
    // Posts pending edits of prices, ranges and zones.
    void Mentes();

    TTervixQuery* qFo = nullptr;
    TTervixQuery* qIsz = nullptr;
    TTervixQuery* qAl = nullptr;
    TClientDataSet* cdsOrszagok = nullptr;
    TTervixQuery* qPartnerek = nullptr;
    TDataSource *dsFo = nullptr, *dsIsz = nullptr, *dsAl = nullptr;
    TcxGridDBTableView *tvFo = nullptr, *tvIsz = nullptr, *tvAl = nullptr;
    QString lastDEV;
    QString baseSQL;

private:
    void Altetelek();
    void UjSorok();

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_qFo_NewRecord(TDataSet* d);
    void on_qFo_BeforePost(TDataSet* d);
    void on_qIsz_NewRecord(TDataSet* d);
    void on_qAl_NewRecord(TDataSet* d);
    void on_qIsz_BeforePost(TDataSet* d);
    void on_cbPartner_currentIndexChanged();
    void on_btnBeallitasok_clicked();
    void on_btnBezar_clicked();

    // The constructor's steps.
    void Adatkeszletek();
    void Racsok(TDataSource* dsOrszagok);
};

namespace ExportFuvarListForm {

// Shows the price list modally (owner: the given form, else the main form).
void ExportFuvarListaMegnyitas(QObject* Owner);

}  // namespace ExportFuvarListForm
