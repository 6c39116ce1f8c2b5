#pragma once
// The records that hold a value of one custom-field property, in the
// columns of the bound table's sample query.

#include "customfields/tvetulajdonsagalap.h"

#include <QString>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class Tfrm_EgyeniMezok_ShowBindings : public TKotesAblakAlap {
    Q_OBJECT
public:
    explicit Tfrm_EgyeniMezok_ShowBindings(QObject* AOwner = nullptr);
    ~Tfrm_EgyeniMezok_ShowBindings() override;

    // Builds and fills the list; the temporary table is dropped once the rows are read.
    void Prepare();

    int FTul_Kod = 0;
    TButton* b_bezar;
};

// Fills q with the sample query's records whose key is in aTempTabla (made
// here, with its index) and sets up the grid; aTabla labels the columns.
void KotesListaElokeszitese(const QString& aTabla, const QString& aMinta, const QString& aTempTabla, TTervixQuery* aQuery,
                            TDataSource* aDataSource, TcxGridDBTableView* aView);

namespace frmEgyeniMezok_ShowBindings {
void ShowBindings(int aTulKod);
}
