#pragma once
// The one-page sheet of a VR job bag: its head (customer and telephone
// hidden on a protected job bag), the items merged into serial runs, the
// instruction text, the dispatch rows and the issuer.

#include "framework/szolgaltatasok.h"

#include <QObject>
#include <QString>

class TField;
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
    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_Osszesen_AfterOpen(TDataSet* d);
};

namespace VirelVR {

// The display text of a serial field of any dataset: with the article's
// serial length (12 without an article), leading zeros and grouping.
void OnSorszamGetText(TField* Sender, QString& Text, bool DisplayText);
// The one print form of the program, created at its first use.
TRVRtaskaForm* RVRtaska();

}  // namespace VirelVR
