#pragma once
// The storage-cost summary of the high-bay warehouse's storage-fee invoice
// ("Raktári költség részletező"): one row per package of the dataset the
// warehouse computed, the total, printed into a temporary PDF that is added
// to the invoice's list of attachments.

#include <QObject>
#include <QString>

#include <utility>

class TDataSet;
class TQRPrintable;
class TQuickRep;

class TfrmTarolasiKtsgReport : public QObject {
    Q_OBJECT
public:
    // The report over aAdatok (one row per package, as stored).
    explicit TfrmTarolasiKtsgReport(TDataSet* aAdatok, QObject* AOwner = nullptr);
    ~TfrmTarolasiKtsgReport() override;

    // Renders to a new temporary PDF (export errors raise) and, with a list,
    // attaches it as aTipus; vFajl: the file that ended up attached, or the
    // temporary one when attaching failed (told and logged).
    void MakePDFRaktariKtsgOsszesito(TDataSet* aCsatolmanyok, const QString& aTipus, QString& vFajl);

    TQuickRep* Report = nullptr;

private:
    int FOldalak = 0;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_oldal_Print(TQRPrintable*, QString& v);

    // The constructor's steps, band by band.
    void FejlecEpites(double w);
    std::pair<double, double> OszlopokEpites(TDataSet* aAdatok, double w);
    void OsszegEpites(double osszegX, double osszegW);
    void LablecEpites(double w);
};

namespace mrTarolasiKtsgReport {

void MakePDFRaktariKtsgOsszesitoDS(TDataSet* aAdatok, TDataSet* aCsatolmanyok, QObject* aOwner, QString& vFajl,
                                   const QString& aTipus);

}  // namespace mrTarolasiKtsgReport
