#pragma once
// The modification of a finished-goods receipt voucher: its head texts and
// its lines' prices, package dates and suppliers, saved in one transaction
// with the history row that keeps the reason and the voucher as it was.

#include "framework/tervixformdevexunit.h"
#include "platform/db/mezotabla.h"
#include "ui_karubizbeszallitas_itemform.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVector>

class TClientDataSet;
class TDataSource;
class TField;
class TTervixQuery;
class TcxGridDBTableView;

namespace KaruBizonylat_BeszallitasItemForm {

struct TFej {
    QString Szallito, Taskaszam, Szamlaszam, Megjegyzes;
};

struct TTetel {
    int Kod = 0;          // the voucher line
    int ListaarDb = 1;
    double ListaarHuf = 0;
    double BeszarHuf = 0;
    QDate CsomagDatum;    // of the line's package
    int Beszallito = 0;   // of the line's package; 0: none
};

// The head texts the dialog edits (columns of karubizfej) and the lines in
// its memory: the fields declared once, for the data set, the value and the
// statements.
const MezoTabla::TTabla<TFej>& FejMezok();
const MezoTabla::TTabla<TTetel>& TetelMezok();

// Saves the changes and the history row; raises the refusals (unknown
// voucher, not a receipt, no reason); false after a failed save, which is
// logged and shown, with every table as it was.
bool Mentes(int aFej, const TFej& aUjFej, const QVector<TTetel>& aTetelek, const QString& aOk);

// Opens the modification dialog of the receipt; true when it was saved and
// closed with OK. Raises "Hibás azonosító (0)!" for key 0.
bool KaruBizBeszallitas_Modositas(int aFej, QObject* aOwner = nullptr);

}  // namespace KaruBizonylat_BeszallitasItemForm

class TfrmKaruBizBeszallitas_Item : public TTervixDevExForm, public Ui::TfrmKaruBizBeszallitas_Item {
    Q_OBJECT
public:
    explicit TfrmKaruBizBeszallitas_Item(QObject* AOwner = nullptr);
    ~TfrmKaruBizBeszallitas_Item() override;

    // Reads the head and its lines; aDupeKod has no effect. Raises "A
    // keresett bejegyzés nem található!" for an unknown head.
    void Init(int aKod, int aDupeKod = 0);
    // Saves head, lines and the history row in one transaction; false
    // (shown) leaves the dialog open.
    bool SaveData();
    void btnOKClick();
    void btnMegsemClick();

    TTervixQuery* qFej = nullptr;
    TDataSource* dsFej = nullptr;
    TClientDataSet* mdTetel = nullptr;
    TDataSource* dsTetel = nullptr;
    TTervixQuery* qPartner = nullptr;
    TDataSource* dsPartner = nullptr;
    TcxGridDBTableView* tvTetel = nullptr;
    int _SelectedKey = 0;

private:
    // The lines' grid with the supplier's pick list.
    void RacsEpites();
    // The handlers of the fields, on_<field>_<event>.
    void on_beszallito_GetText(TField* f, QString& text, bool aMegjelenites);
    QVariantList Fejertekek() const;
    QVariantList _record;
};
