#pragma once
// A label sheet: a report built at run time from a label template. The page,
// margins and label columns come from the template head, the one detail band
// holds one label's rows and cells; every printed band is one label, and the
// serial numbers, label numbers and remainder quantity are filled in as each
// label prints. Also the values a label's script road fills in.

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class TClientDataSet;
class TDataSet;
class TQRBand;
class TQRPrintable;
class TQuickRep;

// A font of a template: name, size and the style text "bold italic
// underline" of three "1"/"0" characters.
struct TFontTipus {
    QString name;
    int size = 0;
    bool bold = false, italic = false, underline = false;
    // The style from its text; any text not exactly three characters long
    // gives no style.
    void SetStyle(const QString& Style);
};

// One cell of a label row.
struct TEtikettCella {
    double magassag = 0;
    QString cimketext;
    TFontTipus cimkefont, labelfont;
    int adattipus = 18;
    int cellak = 1, cella = 1;
    bool barcode = false;
    int barcodetype = 2;
    double bcCharwidthMM = 0;
    QString text;
    bool keret = false;
    int cellaszel = 0;
    bool negativ = false;
};

// One template row as read for printing.
struct TEtikettFrameRekord {
    double magassag = 0;
    int cellaszam = 1;
    std::array<TEtikettCella, 3> cellak;
    bool keret = false;
};

class TEtikettFrame {
public:
    TEtikettFrameRekord Data;
    // Reads a template row (etikettal or etikettraklapal): height, cells
    // (at most three) and frame; every cell's text is left empty.
    void FillData(TDataSet* Sor);
};

class TEtikettReportForm : public QObject {
    Q_OBJECT
public:
    explicit TEtikettReportForm(QObject* AOwner = nullptr);
    ~TEtikettReportForm() override;

    TQuickRep* Report = nullptr;
    TQRBand* Band = nullptr;
    // The values of the script road: tipus (a data-field code), ertek.
    TClientDataSet* Cimkeadatok = nullptr;

    QList<TEtikettFrame> FrameList;
    TFontTipus cimkefont;
    QString Fejlec1, Fejlec2;
    TFontTipus Fejlec1Font, Fejlec2Font;
    double FejlecY = 10;
    bool Kep = false;
    double KepX = 0;
    QString KepFajl;
    int DB = 0;
    int Osszes = 0;
    int OsszesCimke = 0;
    int Fdb = 0;
    qint64 Sorszam = 0;
    int kotegszam = 1;
    int BCHossz = 0;
    QString BCElotag;
    bool maradek = false;
    int maradekdb = 0;
    bool raklap = false;
    // Off on the one-label sheets of reel, box and pallet labels: codes 7, 9,
    // 11, 13 and the barcodes 8, 10, 14, 110 print the values filled in.
    bool SorszamKampok = true;

    // The page and caption font from a template head (etikettfo or
    // etikettraklapfo).
    void SetCimkeParameterek(TDataSet* Fej);
    // Reads the template's rows (ordered by sor) into FrameList.
    void SorokBetoltese(TDataSet* Sorok);
    // Builds the band from FrameList.
    void CreateEtikett();
    // Re-reads the header options (with "raklapcimke." for pallet labels).
    void FejlecOpciokOlvasasa();

    // The serial text of a number: zero-padded to BCHossz digits after BCElotag.
    QString SorszamSzoveg(qint64 Szam) const;
    // The value a cell of code Kod prints on the current label, from its own text.
    QString CellaErtek(int Kod, const QString& Text) const;
    // The data a linear barcode of tag Tag prints on the current label
    // (±8, ±10, ±14, ±110 follow the label; EAN data zero-padded; a negative
    // tag between two "*").
    QString VonalkodAdat(int Tag, int Tipus, const QString& Text) const;

private:
    void CellaLetrehozas(const TEtikettCella& Cella, double X, double Y, double Szel, bool Fejlec);
    void KepElhelyezes();
};

namespace EtikettReport {

// The codes always drawn as barcodes: job-bag and pallet labels.
bool VonalkodMezo(int Kod);
// The zint symbology of a barcode type code (0 EAN-13, 1 EAN-8, 2 and 3
// Code 128, 4 DataMatrix, 5 QR Code, 6 UPC-A).
int Szimbologia(int Tipus);
// The data of a barcode type: EAN-13 its first 12 characters, EAN-8 7,
// UPC-A 12, the others whole.
QString SzimbolumAdat(int Tipus, const QString& Ertek);

}  // namespace EtikettReport
