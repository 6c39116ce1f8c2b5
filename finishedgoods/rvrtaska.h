#pragma once
// The one-page sheet of a VR job bag: its head (customer and telephone
// hidden on a protected job bag), the items merged into serial runs, the
// instruction text, the dispatch rows and the issuer.

#include "framework/szolgaltatasok.h"

#include <QObject>
#include <QString>

#include <functional>

class TField;
class TQRBand;
class TQRRichText;
class TTervixPartnerData;
class TQRLabel;
class TQuickRep;
class TTervixQuery;

class TRVRtaskaForm : public QObject, public KeszaruSzolgaltatas::TRVRtaskaForm {
    Q_OBJECT
public:
    explicit TRVRtaskaForm(QObject* AOwner = nullptr);
    ~TRVRtaskaForm() override;

    // Opens the job bag (FTaskaSQL by tsz) and its dispatch rows, previews
    // the report modally and closes the dispatch rows.
    void Elonezet();

    TTervixQuery* TaskaDiszpo;
    TQuickRep* Report;
    TQRLabel* lblTervezett;

private:
    TQRRichText* Elomemo = nullptr;

    // The bands in the order they print.
    void CimKeszites();
    void TetelekKeszites();
    void UtasitasKeszites();
    void DiszpoKeszites();
    void OsszesitoKeszites();
    // A value of the job bag's partner, hidden on a protected job bag.
    std::function<QString()> Vedett(std::function<QString(TTervixPartnerData*)> Adat) const;
    // The handlers of the controls and data sets and the printed values,
    // on_<control>_<event>.
    void on_Osszesen_AfterOpen(TDataSet* d);
    QString on_Sorszam_Print() const;
    void on_Utasitas_BeforePrint(TQRBand*, bool& PrintBand);
    QString on_DiszpoCim_Print() const;
};

namespace VirelVR {

// The display text of a serial field of any dataset: with the article's
// serial length (12 without an article), leading zeros and grouping.
void OnSorszamGetText(TField* Sender, QString& Text, bool DisplayText);
// The one print form of the program, created at its first use.
TRVRtaskaForm* RVRtaska();

}  // namespace VirelVR
