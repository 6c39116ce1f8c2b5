#pragma once
// Material actually issued to job bags, in kilograms and sheets with its
// value: select columns and a join for the calling list's own query, plus
// the matching fields and hidden grid columns.

#include <QString>

class QObject;
class TDataSet;
class TcxGridDBTableView;

namespace GyekDataModule {

// The fragments are built from column names, the caller's key expression
// and a condition the calling list composes in code, never from user input.
void Keszlet_Felh_Kimutatas_Kg_Szerint(QObject* aOwner, const QString& aTaska_Kod_Mezo, const QString& aPfx,
                                       const QString& aPfxCaption, const QString& aExtraFeltetel,
                                       const QString& aBizfo_Taska_Mezo, bool aDummy, QString& oSelectMezok,
                                       QString& oJoinok, TcxGridDBTableView* aGridView,
                                       TDataSet* aQueryToAddFields);

}  // namespace GyekDataModule
