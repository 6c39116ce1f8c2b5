#pragma once
// Bulk intake of finished goods: one typed row per package, validated and
// saved in one transaction. Rows with the same job bag, delivery note and
// invoice number (in any letter case) share one stock voucher; a row may
// ask for a customer order of its own.

#include "framework/tervixformdevexunit.h"
#include "ui_karutomegesbeszallitas_itemform.h"

#include <QVector>

#include <functional>

class QWidget;
class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace KaruTomegesBeszallitas_ItemForm {

// Opens the dialog, pre-filled with the lines of the incoming order when
// aBeszerzesFej > 0; true when the intake was saved. Raises "Nem jelölt ki
// alapértelmezett raktárat és/vagy rakhelyet!" without default store and
// location.
bool KaruTomegesBeszallitas_Megnyitas(QWidget* aOwner, int aBeszerzesFej);

}  // namespace KaruTomegesBeszallitas_ItemForm

class TfrmKaruTomegesBeszallitas_Item : public TTervixDevExForm, public Ui::TfrmKaruTomegesBeszallitas_Item {
    Q_OBJECT
public:
    explicit TfrmKaruTomegesBeszallitas_Item(QObject* AOwner = nullptr);
    ~TfrmKaruTomegesBeszallitas_Item() override;

    // Appends one row per line of the incoming order.
    void BeszerzesBetoltes(int aBeszerzesFej);
    // The checks of OK; false after the first failing row's message.
    bool Ellenorzes();
    // Saves every row in one transaction; false when an inventory is open.
    // Raises after a rollback, nothing of the intake left.
    bool SaveData(bool aBizonylatNyomtatas);
    void btnOKClick();
    void btnMegsemClick();
    void btnMasolClick();
    void btnTorolClick();
    void btnCikkClick();
    void btnMegrendelesekClick();
    void GombokBeallitasa();

    TClientDataSet* qData = nullptr;
    TDataSource* dsData = nullptr;
    TTervixQuery* qCikk = nullptr;
    TDataSource* dsCikk = nullptr;
    TTervixQuery* qRakhely = nullptr;
    TDataSource* dsRakhely = nullptr;
    TcxGridDBTableView* tvData = nullptr;
    int beszerzesFej = 0;
    QVector<int> ujBizonylatok;

private:
    void SorEllenorzes();
    void Szamitas(const QString& aMezo);
    bool FSzamitas = false;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_csomagszam_GetText(TField* f, QString& text, bool);
    void on_qData_NewRecord(TDataSet* d);
    void on_taskaszam_Validate(TField* f);

    // The constructor's steps.
    void AdatkeszletLetrehozasa();
    void ListakLetrehozasa();
    void RacsLetrehozasa();
};
