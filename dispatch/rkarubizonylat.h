#pragma once
// The print of one finished-goods stock voucher: head, one row per line
// with package, item, place, prices and values, and the totals. A line
// whose price unit is 0 or empty prints its value columns empty and adds
// nothing to the totals.

#include <QObject>

class QWidget;
class TQRBand;
class TQRLabel;
class TQuickRep;
class TTervixQuery;

class TfrmBizonylatRiport : public QObject {
    Q_OBJECT
public:
    explicit TfrmBizonylatRiport(QObject* AOwner = nullptr);
    ~TfrmBizonylatRiport() override;

    // Reads the voucher and lays the report out for its movement type.
    void Init(int bFejKod);

    TQuickRep* Report = nullptr;
    TTervixQuery* qFej = nullptr;
    TTervixQuery* qTetel = nullptr;
    double sumBeszErtek = 0;
    double sumListaErtek = 0;
};

namespace RKaruBizonylat {

// Previews the voucher modally (aElonezet) or prints it.
void KaruBizonylatNyomtatas(int aBizFej, bool aElonezet, QWidget* aOwner = nullptr);

}  // namespace RKaruBizonylat
