#pragma once
// Package movements of chosen movement types in a period, per voucher line
// or summed per job bag, CSK code and article ("Csk. kód szerinti lekérés").

#include "framework/tervixformunit.h"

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
namespace Ui {
class Tfrm_CSKKodSzerintiCsoportositas;
}

namespace frmCSKKodSzerintiCsoportositas {

// The article-range parser of the stock-items register (an error text on
// failure); the register assigns it, unassigned the toolkit's parser reads
// the range.
using TCikkTartomany_Feldolgozas = std::function<void(const QString& aSzoveg, TKXRange& aTartomany, QString& aHiba)>;

void CSK_Kod_Szerinti_Lekeres();

}  // namespace frmCSKKodSzerintiCsoportositas

class Tfrm_CSKKodSzerintiCsoportositas : public TTervixBaseForm {
    Q_OBJECT
public:
    explicit Tfrm_CSKKodSzerintiCsoportositas(QObject* AOwner = nullptr);
    ~Tfrm_CSKKodSzerintiCsoportositas() override;

    TTervixQuery* q_lista;
    TDataSource* ds_lista;
    TcxCheckListBox* cl_mozgasok;     // "Mozgásnemek:"
    TcxDateEdit *de_kezdet, *de_vege;  // "Időszak kezdete:", "Időszak vége:"
    QCheckBox* c_osszegzes;           // "CSK kód szerinti összegzés"
    QCheckBox* c_csk;                 // "Csak ezen CSK kódok:"
    TcxTextEdit* e_csk;
    TcxTextEdit* e_cikk;              // "Cikk tartomány:"
    TcxGrid* g_lista;
    TcxGridDBTableView* tv_lista;
    TElemzoGrid* ElemzoGrid1;
    TButton *b_mind, *b_egyik_sem, *b_pozitivak, *b_negativak, *b_frissites, *b_export, *b_bezar;

    void Inicializalas();
    // 0 all, 1 none, 2 the stock-increasing, 3 the stock-decreasing ones.
    void Jeloles(int aMod);
    void FrissitesClick();

private:
    std::unique_ptr<Ui::Tfrm_CSKKodSzerintiCsoportositas> FUi;
    QList<int> FKeszletmodok;                 // per item of the movement list
    QList<TcxGridDBColumn*> FOszlopok;
    QList<int> FOszlopTipusok;                // 0 detail, 1 summary, 2 both
};
