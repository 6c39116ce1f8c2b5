#pragma once
// The costing materials master ("Kalkulációs anyagok"): the plate-making
// materials of each type, added, copied, edited in place and retired
// (never deleted).

#include "framework/tervixformdevexunit.h"
#include "ui_kalkanyagtorzs.h"

#include <QList>

#include <memory>

class TClientDataSet;
class TDataSource;
class TKonstansData;
class TTervixQuery;
class TcxGridDBTableView;

using TKalkanyagtorzskodok = QList<int>;

class TKalkanyagtorzsForm : public TTervixDevExForm, public Ui::TKalkanyagtorzsForm {
    Q_OBJECT
public:
    explicit TKalkanyagtorzsForm(QObject* AOwner = nullptr);
    ~TKalkanyagtorzsForm() override;

    TClientDataSet* KalkanyagTipus;   // the types this form offers
    TTervixQuery* Kalkanyag;          // the active materials of the current type, by name
    TDataSource *dsKalkanyagTipus, *dsKalkanyag;
    TcxGridDBTableView *tvTipus, *tvKalkanyag;

    // Adds a type the constants know and the list does not hold yet.
    void AddTipus(int Atipus);
    void InitKodok(const TKalkanyagtorzskodok& AKodok);
    // The materials and the editors of the current type.
    void TipusValtozas();

    void TervixDevExFormCreate();
    void cxButton2Click();   // "Új sor"
    void cxButton1Click();   // "Másolás"
    void cxButton4Click();   // "Törlés"

private:
    TKonstansData* Konstansok();
    bool FToltes = false;
    std::unique_ptr<TKonstansData> FSajatKonstansok;
};

namespace Kalkanyagtorzs {

// The master of the four plate-making types (100, 101, 102, 103).
void KalkanyagtorzsMegnyitas();

}  // namespace Kalkanyagtorzs
