#pragma once
// Shapes: the outline of a die-cut product kept as its picture file with a
// 128- and a 32-pixel black-and-white silhouette and the share of the area
// it covers; the shape list and picker, the shape editor, and the picture
// helpers (kind by magic bytes, decoding, resizing, silhouette, fill).

#include "framework/tervixformdevexunit.h"
#include "ui_ujalak.h"
#include "ui_alakok.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

class QLabel;
class QTimer;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

namespace Alak {

// 0 not recognised, 1 JPEG, 2 GIF, 3 BMP, 4 PNG, 5 TIFF (little-endian).
int KepFajlTipus(const QString& FajlNev);
// The picture decoded; a null image when the file is missing. GIF and PNG
// are drawn onto white (transparent parts become white).
QImage JpegFajlBitmapre(const QString& FajlNev);
QImage GifFajlBitmapre(const QString& FajlNev);
QImage PngFajlBitmapre(const QString& FajlNev);
QImage TiffFajlBitmapre(const QString& FajlNev);
void BitmapAtmeretezes(QImage& Bitmap, int Szelesseg, int Magassag);
// Every pixel that is not pure white becomes black.
void BitmapFeketeFeher(QImage& Bitmap);
// Black pixels ÷ all pixels (0 for an empty bitmap).
double BitmapKitoltottseg(const QImage& Bitmap);
// A bitmap as stored in kep128 and kep32 (BMP bytes).
QByteArray BitmapBajtok(const QImage& Bitmap);

// The shape derived from a picture file: its bytes, size, silhouettes and fill.
struct TAlakKep {
    QByteArray Kep, Kep128, Kep32;
    int X = 0, Y = 0;
    double Arany = 0;
    QImage Kis128, Kis32;
};
// Raises when the kind is not recognised or the picture cannot be decoded.
TAlakKep AlakKepBetoltes(const QString& FajlNev);

bool AlakValasztas(int& Kod);
bool AlakSzerkesztes(int Kod);

}  // namespace Alak

class TUjAlakForm : public TTervixDevExForm, public Ui::TUjAlakForm {
    Q_OBJECT
public:
    explicit TUjAlakForm(QObject* AOwner = nullptr);
    ~TUjAlakForm() override;
    TTervixQuery* Alak;
    TTervixQuery* Csoportok;
    TDataSource *dsAlak, *dsCsoportok;
    bool Megnyitas(int Kod);
    // The chosen file into the row (in edit); false with a message when
    // its kind is not recognised.
    bool KepBetoltes(const QString& FajlNev);
};

class TAlakokForm : public TTervixDevExForm, public Ui::TAlakokForm {
    Q_OBJECT
public:
    explicit TAlakokForm(QObject* AOwner = nullptr);
    ~TAlakokForm() override;
    TTervixQuery* Alakok;   // the job-costing module's shared list
    TTervixQuery* Kep;
    TDataSource* dsAlakok;
    TcxGridDBTableView* tvAlakok;
    QTimer* Timer1;
    void Valaszto(bool Igen);
    int AktKod() const;
    void KepBetoltes();
    void UjSorClick();
    void ModositasClick();
    void TorlesClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    int FScrollKulcs = -1;
    std::unique_ptr<TTervixQuery> FSajat;
};
