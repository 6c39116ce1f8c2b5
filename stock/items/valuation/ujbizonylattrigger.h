#pragma once
// After a stock voucher is saved: one automatic message for every line
// whose article number lies in the range of an event row of the new-voucher
// event (and whose movement matches the row's condition, when it has one).

#include <QObject>

class TTervixQuery;

// The holder of the two queries of the trigger; never shown.
class TAutoUjBizonylatForm : public QObject {
    Q_OBJECT
public:
    explicit TAutoUjBizonylatForm(QObject* AOwner = nullptr);
    TTervixQuery* Bizfo = nullptr;
    TTervixQuery* Bizal = nullptr;
};

namespace UjBizonylatTrigger {

constexpr int UjBizonylatEsemeny = 32;

// Never raises: a failure is logged and the voucher save goes on.
void Uj_Bizonylat_Trigger_Futtatas(int BizfoKod);

}  // namespace UjBizonylatTrigger
