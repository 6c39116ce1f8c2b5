#pragma once
// The label of a used material package or a re-usable broken sheet: a
// GS1-128 symbol of the package code, the second item number, the batch,
// the description, the remaining quantity in the item's unit and in square
// metres, and the size; 100 x 61 mm on the label printer chosen for
// "JQH_NAVGYARTASKOZI_CIMKE".

#include <QObject>
#include <QString>

class QWidget;
class TQRBarcode;
class TQRLabel;
class TQuickRep;
struct TTervixEgyediTalcaInfoRec;

inline constexpr const char* NavCimkeNyomtatasiCel = "JQH_NAVGYARTASKOZI_CIMKE";

class TfrmRNAV_JobMovement : public QObject {
    Q_OBJECT
public:
    explicit TfrmRNAV_JobMovement(QObject* AOwner = nullptr);
    ~TfrmRNAV_JobMovement() override;

    TQuickRep* qrCimke = nullptr;
    TQRBarcode* Vonalkod = nullptr;
    TQRLabel *qlVonalkod = nullptr, *qlSzam2 = nullptr, *qlAdagszam = nullptr, *qlMegnevezes = nullptr,
             *qlMennyiseg = nullptr, *qlMeegyseg = nullptr, *qlMasodMennyiseg = nullptr, *qlMeret = nullptr;
};

namespace NavCimke {

// The symbol's data: the package code in the GS1 application identifier
// (91), company-internal data, as GS1-128 carries its data only in
// application identifiers.
QString GS1Adat(const QString& Vonalkod);
// The batch number: the text after the first ";" (empty without one).
QString Adagszam(const QString& Vonalkod);
// The stored print target, or the printer choice (stored after OK).
bool CimkeNyomtatoBetoltes(TTervixEgyediTalcaInfoRec& Cel);
// "Nyomtató…": the choice over the stored target, stored after OK.
bool CimkeNyomtatoBeallitas();
// One label printed, or previewed modally; false without a print target.
bool JQHCimkenyomtatas(const QString& Vonalkod, const QString& Szam2, const QString& Megnevezes,
                       const QString& Mennyiseg, const QString& MasodMennyiseg, const QString& Meegyseg,
                       const QString& Meret, bool Elonezet);

}  // namespace NavCimke
