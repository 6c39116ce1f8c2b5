#pragma once
// The SAP call log's viewer ("SAP interfész napló"): the calls of a period
// with their envelopes, the general log items of the calls, and the report
// for the developers: everything about one call of kvsap_naplo packed into
// "<call id>.zip" in the report folder, mailed to the developers' support
// addresses when they are configured and the user agrees.

#include "framework/tervixformdevexunit.h"
#include "ui_kvs_soap_naplok.h"

#include <QString>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class Tfrm_KVS_SOAP_Naplok : public TTervixDevExForm, public Ui::Tfrm_KVS_SOAP_Naplok {
    Q_OBJECT
public:
    explicit Tfrm_KVS_SOAP_Naplok(QObject* AOwner = nullptr);
    ~Tfrm_KVS_SOAP_Naplok() override;

    TTervixQuery *q_nszur, *q_szur;
    TDataSource *ds_nszur, *ds_szur;
    TcxGridDBTableView *tvNaplo, *tvAltalanos;

    void NaplokFrissitese();
    void MappaClick();
    // The report of the current call into the report folder; its path, empty without a row.
    QString JelentesClick();
    void CimClick();
    // The general page (hidden): the whole log text of the current item, and
    // the report of every item of its call into a folder the user picks.
    void TeljesNaploClick();
    QString AltalanosJelentesClick();

private:
    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_ds_nszur_DataChange(TDataSource*, TField*);
    void on_ds_szur_DataChange(TDataSource*, TField*);

    // The constructor's steps.
    void Racsok();
};

namespace KVS_SOAP_Naplok {

// Opens the viewer modally, filled for today.
void SAPNaploMegjelenites();
// The report folder of the user (locals.ini [KVSAP] JELENTES.MAPPA).
QString JelentesMappa();
void SetJelentesMappa(const QString& Mappa);

// The report title of a call: eljaras + " (" + iface_azo + "." + iface_fn + ") probléma ".
QString JelentesCim(const QString& Eljaras, const QString& IfaceAzo, const QString& IfaceFn);

// Writes the report of the kvsap_naplo row into Mappa: ADATOK.txt, and when
// not empty SOAP_CALL.xml, SOAP_RESULT.xml and SAP_FELDOLGOZATLAN.txt. The
// archive is written beside the target and renamed over it; returns the
// target's path and the title in Cim. Raises for an unknown row.
QString JelentesKeszites(int Kod, const QString& Mappa, QString& Cim);

// The report of every general log item of the call (category "SAPWSL",
// the item's azonosito) into Mappa: EGYEB_ADATOK.txt and one entry per
// stored text or byte log; the title from the items' functions.
QString AltalanosJelentesKeszites(int Kod, const QString& Mappa, QString& Cim);

// The report mailed to the developers' support addresses ([sap]
// fejlesztoi_cimek); raises when none is configured or the hand-off fails.
void JelentesLevel(const QString& Cim, const QString& Zip, QWidget* Parent = nullptr);

// The viewer's queries of a period, its bounds the parameters :tol and :ig
// (a null one drops that bound); the envelopes cut to 4096 characters.
QString NaploSQL();
QString AltalanosNaploSQL();

}  // namespace KVS_SOAP_Naplok
