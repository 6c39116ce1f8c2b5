#pragma once
// The stock expectations of one high-bay article: the minimum and maximum
// quantity per warehouse (table mrcikkraktar), listed, added, changed and
// deleted in the grid; every edit is written when the row is posted.

#include "framework/tervixformdevexunit.h"
#include "ui_mrcikkraktar_lista.h"

#include <QString>

#include <memory>

class QWidget;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TfrmMRCikkRaktar_Lista : public TTervixDevExForm, public Ui::TfrmMRCikkRaktar_Lista {
    Q_OBJECT
public:
    explicit TfrmMRCikkRaktar_Lista(QObject* AOwner = nullptr);
    ~TfrmMRCikkRaktar_Lista() override;

    TTervixQuery *qData, *lookupRaktar;
    TDataSource *dsData, *dsRaktar;
    TcxGridDBTableView* cxgListaDBTableView1;

    // Loads the article (mrcikk.kod); raises "Ismeretlen cikk!" below 1.
    void Init(int AMRCikkKod, const QString& aMegnevezes);
    // The kod of the current row; 0 without one.
    int SelectedKey() const;
    void GombokFrissitese();
    void TorolClick();

private:
    int _mrCikk = 0;
};

namespace mrCikkRaktar_Lista {

// The dialog of the high-bay article, modal, titled with aMegnevezes.
void MRCikkRaktarListaMutatasa(int AMRCikkKod, const QString& aMegnevezes, QWidget* aOwner = nullptr);

}  // namespace mrCikkRaktar_Lista
