#pragma once
// Package movements of chosen movement types in a period, per voucher line
// or summed per job bag, CSK code and article ("Csk. kód szerinti lekérés").

#include "framework/tervixformunit.h"
#include "ui_frmcskkodszerinticsoportositas.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;
class TcxCheckListBox;
class TcxDateEdit;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxTextEdit;
struct TKXRange;

namespace frmCSKKodSzerintiCsoportositas {

// The article-range parser of the stock-items register (an error text on
// failure); the register assigns it, unassigned the toolkit's parser reads
// the range.
using TCikkTartomany_Feldolgozas = std::function<void(const QString& aSzoveg, TKXRange& aTartomany, QString& aHiba)>;

void CSK_Kod_Szerinti_Lekeres();

}  // namespace frmCSKKodSzerintiCsoportositas

class Tfrm_CSKKodSzerintiCsoportositas : public TTervixBaseForm, public Ui::Tfrm_CSKKodSzerintiCsoportositas {
    Q_OBJECT
public:
    explicit Tfrm_CSKKodSzerintiCsoportositas(QObject* AOwner = nullptr);
    ~Tfrm_CSKKodSzerintiCsoportositas() override;

    TTervixQuery* q_lista;
    TDataSource* ds_lista;
    TcxGridDBTableView* tv_lista;

    void Inicializalas();
    // 0 all, 1 none, 2 the stock-increasing, 3 the stock-decreasing ones.
    void Jeloles(int aMod);
    void FrissitesClick();

private:
    QList<int> FKeszletmodok;                 // per item of the movement list
    QList<TcxGridDBColumn*> FOszlopok;
    QList<int> FOszlopTipusok;                // 0 detail, 1 summary, 2 both
};
