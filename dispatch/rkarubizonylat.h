#pragma once
// The print of one finished-goods stock voucher: head, one row per line
// with package, item, place, prices and values, and the totals. A line
// whose price unit is 0 or empty prints its value columns empty and adds
// nothing to the totals.

#include <QObject>

#include <vector>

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

private:
    struct TOszlop;
    static std::vector<TOszlop> Oszlopok(bool onkOszlop, bool onkBesz);
    // The lines and their sums, then the bands in the order they print.
    void Tetelek(int bFejKod, const QString& menny);
    void FejlecKeszites(double w, int tipus, const QString& biztipus);
    void MegjegyzesKeszites(double w);
    void TetelekKeszites(double w, const std::vector<TOszlop>& oszlopok);
    void OsszegKeszites(double w, int tipus, bool onkBesz);
    void LablecKeszites(double w);
};

namespace RKaruBizonylat {

// Previews the voucher modally (aElonezet) or prints it.
void KaruBizonylatNyomtatas(int aBizFej, bool aElonezet, QWidget* aOwner = nullptr);

}  // namespace RKaruBizonylat
