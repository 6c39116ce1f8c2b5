#pragma once
// The internal price list of a quote: a header with the customer and the
// quote, then one block per version with its size, extent, binding, weight,
// costing breakdown and offered price.

#include <QObject>

class TDataSet;
class TQuickRep;

class TRArakReport : public QObject {
    Q_OBJECT
public:
    // The texts tagged 10 read the quote, those tagged 100 the version.
    static constexpr int AjanlatTag = 10;
    static constexpr int VerzioTag = 100;

    explicit TRArakReport(QObject* AOwner = nullptr);
    ~TRArakReport() override;

    TQuickRep* Report;
    // Binds the report to the quote and its versions (one detail band per
    // version, in the order of the versions data set).
    void Beallitas(TDataSet* Ajanlat, TDataSet* Munka);

private:
    void Init();
    TDataSet* FAjanlat = nullptr;
    TDataSet* FMunka = nullptr;
};

namespace RArak {

// Shows the price list of the quote's versions in the preview, modally.
void ArakListaNyomtatas(TDataSet* Ajanlat, TDataSet* Munka);

}  // namespace RArak
