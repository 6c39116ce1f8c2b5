#pragma once
// Material info of a job bag: its charges with the article vouchered for
// each, what is issued and in stock, and in roll-label installations the
// reels assigned, rolled to a press or put on one; supplementary charges
// are made and changed from here.

#include "framework/tervixformdevexunit.h"
#include "ui_anyaginfo.h"

#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxDBMemo;
class TcxGrid;
class TcxGridDBTableView;

class TAnyagInfoForm : public TTervixDevExForm, public Ui::TAnyagInfoForm {
    Q_OBJECT
public:
    explicit TAnyagInfoForm(QObject* AOwner = nullptr);
    ~TAnyagInfoForm() override;

    int FSzam = 0;   // the job bag

    TTervixQuery* SQL;   // the job bag's charges with their articles
    TDataSource* dsSQL;
    TcxGridDBTableView* tvSQL;

    // (Re)opens the list, standing on the charge aKod when it is there.
    void Megnyitas(int aKod = 0);

    void btnTervezettClick();
    void btnCikktorzsClick();
    void btnPotutalvanyClick();
    void btnTerhelesModositasClick();
    void btnAnyagutalvanyClick();
    void btnVagolapClick();
    void btnTenyAnyagClick();

private:
    // The current row's charge opened for editing; nullptr on an empty list.
    std::unique_ptr<TTervixQuery> TerhelesNyitas();
    int AktualisCikk() const;
    void SQLCalcFields(TDataSet* d);
    bool FInicializalva = false;
    QString FKulonbozet_Mezo_SQL, FKulonbozet_MezoNev;
};

namespace AnyagInfo {

// Shows the material info of the job bag modally; a job bag that does not
// exist opens nothing.
void AnyagInfo_Megnyitas(int aTaska);

// The reel figures of roll-label installations: the sub-query of the charges'
// usable reels, optionally only those in one reel state (0: every state).
QString Tekercs_Osszesito_SQL(int aCsomagAllapot);
// Colours the "trcs_hm" cells of a charge view whose issue is not complete:
// red without assigned reels, yellow when they cover less than is left,
// green otherwise (styles owned by aOwner).
void Tekercs_Szinezes(TcxGridDBTableView* aView, QObject* aOwner);


}  // namespace AnyagInfo
