#pragma once
// The stock expectations of one high-bay article: the minimum and maximum
// quantity per warehouse (table mrcikkraktar), listed, added, changed and
// deleted in the grid; every edit is written when the row is posted.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <memory>

class QWidget;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
namespace Ui {
class TfrmMRCikkRaktar_Lista;
}

class TfrmMRCikkRaktar_Lista : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TfrmMRCikkRaktar_Lista(QObject* AOwner = nullptr);
    ~TfrmMRCikkRaktar_Lista() override;

    TTervixQuery *qData, *lookupRaktar;
    TDataSource *dsData, *dsRaktar;
    TcxGrid* cxgLista;
    TcxGridDBTableView* cxgListaDBTableView1;
    TButton *btnUj, *btnMasol, *btnModosit, *btnTorol, *btnOK, *btnMegsem, *btnBezaras;

    // Loads the article (mrcikk.kod); raises "Ismeretlen cikk!" below 1.
    void Init(int AMRCikkKod, const QString& aMegnevezes);
    // The kod of the current row; 0 without one.
    int SelectedKey() const;
    void GombokFrissitese();
    void TorolClick();

private:
    int _mrCikk = 0;
    std::unique_ptr<Ui::TfrmMRCikkRaktar_Lista> FUi;
};

namespace mrCikkRaktar_Lista {

// The dialog of the high-bay article, modal, titled with aMegnevezes.
void MRCikkRaktarListaMutatasa(int AMRCikkKod, const QString& aMegnevezes, QWidget* aOwner = nullptr);

}  // namespace mrCikkRaktar_Lista
