#pragma once
// The job-bag identification label: one 108 × 150 mm page per job bag with
// its number and title printed sideways and a QR code of its number, title,
// copies and extent.

#include <QObject>
#include <QString>
#include <QStringList>

class TDataSet;
class TQRBand;
class TQRBarcode;
class TQRLabel;
class TQRShape;
class TQuickRep;
class TTervixQuery;

class Tfra_RMorvakQR16127 : public QObject {
    Q_OBJECT
public:
    explicit Tfra_RMorvakQR16127(QObject* AOwner = nullptr);
    ~Tfra_RMorvakQR16127() override;

    TQuickRep* QuickRep1;
    TQRBand* DetailBand1;
    TQRShape* QRShape1;
    TQRBarcode* Barcode2D_QRCode1;
    TQRLabel *lblTaskaszam, *lblCim;

    // The code's text of a label: "#" + number + ";Cím;" + title +
    // ";Példány;" + copies + ";Terjedelem;" + extent, the number cut to 10,
    // the others to 20 characters, ";" of number and title as ",".
    static QString QRSzoveg(const QString& Taskaszam, const QString& Cim, const QString& Pld, const QString& Oldal);

private:
    void DetailBand1BeforePrint(bool& PrintBand);
};

namespace RMorvakQR16127 {

// The label query: the job bags of the integer array parameter "szamok"
// (internal numbers), by job-bag number.
QString CimkeSQL();
// Labels of the job bags (internal numbers as texts): printed when Nyomtat,
// else previewed; nothing for an empty list.
void TaskaQRCimkeNyomtatas(const QStringList& Szamok, bool Nyomtat);
// The labels of an opened label query.
void TaskaQRCimkeRiport(TDataSet* Query, bool Nyomtat);

}  // namespace RMorvakQR16127
