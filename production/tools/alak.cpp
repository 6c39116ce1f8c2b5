/*
 * Turns a picture file into a stored shape and provides the forms for listing, picking and editing
 * shapes. The leading bytes decide the decoder; the decoded image is scaled down twice, reduced to
 * black and white, and measured for its share of black. The editor form puts those results into
 * one row of alak and posts it on OK, while the list form opens the editor by code and reopens its
 * own query afterwards to see the change. That query may be borrowed from the costing module, so
 * the list form has to take its scroll listener off before it goes.
 */
#include "production/tools/alak.h"

#include "costing/engine/gyekdatamodule.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "framework/tervixrovid.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/dropdownedits.h"
#include "platform/editors/editors.h"
#include "platform/grid/cxgrid.h"
#include "platform/gui/dialogs.h"
#include "production/tools/stancfunkciok.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include "platform/core/utf8.h"

namespace {

using TervixRovid::F;

// Decoded onto a white bitmap of the picture's size.
QImage AlakFeherre(const QString& FajlNev, const char* Formatum)
{
    // A missing file gives a null image, while one that exists but cannot be decoded raises, so a
    // caller can tell the two cases apart.
    if (!QFile::exists(FajlNev))
        return {};
    QImageReader r(FajlNev, Formatum);
    const QImage kep = r.read();
    if (kep.isNull())
        throw Exception(r.errorString());
    // The white fill has to come before drawing: BitmapFeketeFeher turns all but pure white into
    // black, so a transparent background left unfilled could end up counted as part of the shape.
    QImage b(kep.size(), QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter p(&b);
    p.drawImage(0, 0, kep);
    return b;
}

QImage AlakBeolvasas(const QString& FajlNev, const char* Formatum)
{
    if (!QFile::exists(FajlNev))
        return {};
    QImageReader r(FajlNev, Formatum);
    QImage kep = r.read();
    if (kep.isNull())
        throw Exception(r.errorString());
    return kep.convertToFormat(QImage::Format_RGB32);
}

QPixmap AlakPixmap(const QByteArray& b)
{
    // Bytes that are empty or do not decode leave the pixmap null, so the label simply shows no
    // picture.
    QPixmap p;
    p.loadFromData(b);
    return p;
}

}  // namespace

namespace Alak {

int KepFajlTipus(const QString& FajlNev)
{
    QFile f(FajlNev);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // The size test below keeps the fixed indexes used by the signature tests inside the array; an
    // empty or very short file is reported as 0.
    const QByteArray b = f.read(8);
    if (b.size() < 5)
        return 0;
    // Plain char may be signed, and then 0xFF would read as -1 and never equal 255; the cast keeps
    // the comparisons valid.
    const auto u = [&b](int i) { return uchar(b[i]); };
    if (u(0) == 0xFF && u(1) == 0xD8 && u(2) == 0xFF)
        return 1;
    if (b.startsWith("GIF"))
        return 2;
    if (u(0) == 0x89 && b.mid(1, 3) == "PNG")
        return 4;
    if (b.startsWith("BM"))
        return 3;
    if (b.startsWith("II*"))
        return 5;
    return 0;
}

QImage JpegFajlBitmapre(const QString& FajlNev) { return AlakBeolvasas(FajlNev, "jpeg"); }
QImage GifFajlBitmapre(const QString& FajlNev) { return AlakFeherre(FajlNev, "gif"); }
QImage PngFajlBitmapre(const QString& FajlNev) { return AlakFeherre(FajlNev, "png"); }
QImage TiffFajlBitmapre(const QString& FajlNev) { return AlakBeolvasas(FajlNev, "tiff"); }

void BitmapAtmeretezes(QImage& Bitmap, int Szelesseg, int Magassag)
{
    // The caller works out the height, so the aspect ratio is not enforced here. Fast scaling
    // copies existing pixels without blending; smooth scaling would make near-white greys along
    // the edges, which BitmapFeketeFeher would turn black, making the silhouette thicker.
    Bitmap = Bitmap.scaled(Szelesseg, Magassag, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                 .convertToFormat(QImage::Format_RGB32);
}

void BitmapFeketeFeher(QImage& Bitmap)
{
    // The 32-bit format is required by the QRgb cast below. The non-const scanLine also detaches
    // shared pixel data, so other copies of the same image keep their colours.
    Bitmap = Bitmap.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < Bitmap.height(); ++y) {
        auto* sor = reinterpret_cast<QRgb*>(Bitmap.scanLine(y));
        for (int x = 0; x < Bitmap.width(); ++x)
            sor[x] = (qRed(sor[x]) == 255 && qGreen(sor[x]) == 255 && qBlue(sor[x]) == 255) ? qRgb(255, 255, 255)
                                                                                        : qRgb(0, 0, 0);
    }
}

// Counts only exact black, so the result is a true fill only after BitmapFeketeFeher has left
// nothing but black and white. The mask drops the alpha byte before comparing.
double BitmapKitoltottseg(const QImage& Bitmap)
{
    if (Bitmap.isNull() || Bitmap.width() == 0 || Bitmap.height() == 0)
        return 0;
    qint64 fekete = 0;
    for (int y = 0; y < Bitmap.height(); ++y)
        for (int x = 0; x < Bitmap.width(); ++x)
            if ((Bitmap.pixel(x, y) & 0xFFFFFF) == 0)
                ++fekete;
    // The product is computed in 64 bits so that a large picture cannot overflow int. A 128 x 64
    // silhouette with 2048 black pixels gives 2048 / 8192 = 0.25.
    return double(fekete) / (qint64(Bitmap.width()) * Bitmap.height());
}

QByteArray BitmapBajtok(const QImage& Bitmap)
{
    QByteArray b;
    // The buffer writes straight into b, which is therefore filled once save returns; a null image
    // saves nothing and gives an empty array.
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    Bitmap.save(&buf, "BMP");
    return b;
}

TAlakKep AlakKepBetoltes(const QString& FajlNev)
{
    TAlakKep a;
    QFile f(FajlNev);
    // Opening the file first makes a missing one raise here, instead of coming back from a decoder
    // as a null image whose zero width would be used as a divisor below.
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(L("A fájl nem nyitható meg: ") + FajlNev);
    a.Kep = f.readAll();
    QImage kep;
    switch (KepFajlTipus(FajlNev)) {
    case 1: kep = JpegFajlBitmapre(FajlNev); break;
    case 2: kep = GifFajlBitmapre(FajlNev); break;
    case 3: kep = AlakBeolvasas(FajlNev, "bmp"); break;
    case 4: kep = PngFajlBitmapre(FajlNev); break;
    case 5: kep = TiffFajlBitmapre(FajlNev); break;
    default: throw Exception(L("Ismeretlen képformátum!"));
    }
    a.X = kep.width();
    a.Y = kep.height();
    a.Kis128 = kep;
    // The height follows the picture's proportions and is cut to a whole number: 512 x 256 becomes
    // 128 x 64 here and 32 x 16 below. Both sizes are scaled from the full picture, not one from
    // the other.
    BitmapAtmeretezes(a.Kis128, 128, int(128.0 / a.X * a.Y));
    BitmapFeketeFeher(a.Kis128);
    // Stored as a percentage, so a fill of 0.25 becomes 25. It must be measured after the
    // black-and-white step on the line above.
    a.Arany = BitmapKitoltottseg(a.Kis128) * 100;
    a.Kis32 = kep;
    BitmapAtmeretezes(a.Kis32, 32, int(32.0 / a.X * a.Y));
    BitmapFeketeFeher(a.Kis32);
    a.Kep128 = BitmapBajtok(a.Kis128);
    a.Kep32 = BitmapBajtok(a.Kis32);
    return a;
}

// Kod goes in as the row to preselect and comes out as the choice; it is left alone unless the
// function returns true. OK on an empty list counts as a cancel, because AktKod is -1 there.
bool AlakValasztas(int& Kod)
{
    std::unique_ptr<TAlakokForm, TFormDeleter> f(CreateForm<TAlakokForm>(nullptr));
    f->Valaszto(true);
    f->Alakok->Locate(L("kod"), Kod);
    if (f->ShowModal() != mrOk || f->AktKod() <= 0)
        return false;
    Kod = f->AktKod();
    return true;
}

// Kod -1 creates a new shape. False means either that the code was not found, in which case the
// form is not shown, or that the user cancelled.
bool AlakSzerkesztes(int Kod)
{
    std::unique_ptr<TUjAlakForm, TFormDeleter> f(CreateForm<TUjAlakForm>(nullptr));
    if (!f->Megnyitas(Kod))
        return false;
    return f->ShowModal() == mrOk;
}

}  // namespace Alak

// ---------------------------------------------------------------------------

TUjAlakForm::TUjAlakForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    Alak = CreateTervixQuery(this, L("select * from alak where kod=:kod"), true, L("kod"), L("alak_kod_seq"));
    Alak->SetUpdatingTable(L("alak"));
    Alak->SetDefaultValues(true);
    Csoportok = CreateTervixQuery(this, L("select kod, nev from tervixszotar where szuro = 'alakcsoport' order by nev"));
    dsAlak = new TDataSource(this);
    dsAlak->setObjectName(L("dsAlak"));
    dsCsoportok = new TDataSource(this);
    dsCsoportok->SetDataSet(Csoportok);
    setupUi(this);
    cmbCsoport->SetListSource(dsCsoportok);
    cmbCsoport->SetKeyFieldNames(L("kod"));
    cmbCsoport->SetListFieldNames(L("nev"));
    // The row is posted before the result is set, so a Post that raises skips SetModalResult and
    // mrOk is given only for a stored row.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        Alak->Post();
        SetModalResult(mrOk);
    });
    connect(btnMegsem, &QPushButton::clicked, this, [this] {
        Alak->Cancel();
        SetModalResult(mrCancel);
    });
    connect(btnMegnyitas, &QPushButton::clicked, this, [this] {
        TOpenDialog d;
        d.Filter = L("Képek|*.bmp; *.gif; *.jpg; *.jpeg; *.png; *.tiff");
        if (d.Execute(this))
            KepBetoltes(d.FileName);
    });
    Csoportok->Open();
}

TUjAlakForm::~TUjAlakForm()
{
    dsAlak->SetDataSet(nullptr);
    dsCsoportok->SetDataSet(nullptr);
}

// Leaves the query in insert state for -1 and in edit state otherwise. The data source is attached
// last, so the bound editors first see the row when it is ready for input.
bool TUjAlakForm::Megnyitas(int Kod)
{
    Alak->ParamByName(L("kod"))->SetAsInteger(Kod);
    Alak->Open();
    if (Kod == -1) {
        Alak->Append();
        F(Alak, "x_ins_user")->SetAsInteger(TervixCommonTools::AktUserKod);
    } else {
        if (Alak->IsEmpty())
            return false;
        Alak->Edit();
        imgKep->setPixmap(AlakPixmap(F(Alak, "kep")->AsBytes()));
    }
    dsAlak->SetDataSet(Alak);
    return true;
}

bool TUjAlakForm::KepBetoltes(const QString& FajlNev)
{
    // The kind is checked before any field is touched, so an unrecognised file leaves the row as
    // it was.
    if (Alak::KepFajlTipus(FajlNev) == 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Ismeretlen képformátum!"));
        return false;
    }
    QFile f(FajlNev);
    if (f.open(QIODevice::ReadOnly))
        F(Alak, "kep")->SetAsBytes(f.readAll());
    // A picture the decoder rejects raises; the loaded bytes stay.
    const Alak::TAlakKep a = Alak::AlakKepBetoltes(FajlNev);
    F(Alak, "x")->SetAsInteger(a.X);
    F(Alak, "y")->SetAsInteger(a.Y);
    F(Alak, "kep128")->SetAsBytes(a.Kep128);
    F(Alak, "arany")->SetAsFloat(a.Arany);
    F(Alak, "kep32")->SetAsBytes(a.Kep32);
    imgKep->setPixmap(AlakPixmap(a.Kep));
    return true;
}

// ---------------------------------------------------------------------------

TAlakokForm::TAlakokForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    // The list is either borrowed from the costing module or created here. FSajat stays empty in
    // the first case, so the form never deletes a query it does not own.
    if (GyekData && GyekData->Alak)
        Alakok = GyekData->Alak;
    else {
        FSajat.reset(CreateTervixQuery(
            nullptr, L("select alak.kod, alak.nev, alak.kep32, alak.arany, alak.x, alak.y, alak.csoport, alak.x_mod_user,"
                       " alak.x_mod_date, alak.x_aktiv, szotar.nev as csoportnev\nfrom alak \n"
                       "left join tervixszotar szotar on szotar.kod=alak.csoport\nwhere alak.x_aktiv=true order by alak.kod"),
            true));
        Alakok = FSajat.get();
    }
    Alakok->SetKeyFields(L("kod"));
    Alakok->SetUpdatingTable(L("alak"));
    Kep = CreateTervixQuery(this, L("select kep from alak where kod=:kod"));
    dsAlakok = new TDataSource(this);
    dsAlakok->setObjectName(L("dsAlakok"));
    dsAlakok->SetDataSet(Alakok);
    setupUi(this);
    btnBezaras->SetModalResult(mrCancel);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
    tvAlakok = StancFunkciok::RacsNezet(cxGrid1, L("tvAlakok"), dsAlakok,
                                        {{"csoportnev", ""}, {"nev", "Megnevezés"}, {"kep32", "Kép"}});
    Timer1 = new QTimer(this);
    // Starting a running timer restarts it, so the full picture is fetched only after the cursor
    // has rested for a second: scrolls at 0, 0.4 and 0.8 s cause one load at 1.8 s.
    Timer1->setSingleShot(true);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { KepBetoltes(); });
    if (!Alakok->Active())
        Alakok->Open();
    // The key is kept because the lambda holds this form; a borrowed query outlives the form and
    // would otherwise call into a destroyed object.
    FScrollKulcs = Alakok->AfterScroll.AddListener([this](TDataSet*) {
        Kep->Close();
        Timer1->start();
    });
    connect(btnUjSor, &QPushButton::clicked, this, [this] { UjSorClick(); });
    connect(btnModositas, &QPushButton::clicked, this, [this] { ModositasClick(); });
    connect(btnTorles, &QPushButton::clicked, this, [this] { TorlesClick(); });
    Valaszto(false);
}

TAlakokForm::~TAlakokForm()
{
    // DoClose sets the key to -1 once it has removed the listener, so the removal is not repeated
    // here.
    if (FScrollKulcs >= 0)
        Alakok->AfterScroll.RemoveListener(FScrollKulcs);
    dsAlakok->SetDataSet(nullptr);
}

void TAlakokForm::Valaszto(bool Igen)
{
    btnBezaras->setVisible(!Igen);
    btnOk->setVisible(Igen);
    btnMegsem->setVisible(Igen);
}

int TAlakokForm::AktKod() const
{
    // Gives -1 for a closed or an empty list; callers test for <= 0 before they use the code.
    return Alakok->Active() && !Alakok->IsEmpty() ? F(Alakok, "kod")->AsInteger() : -1;
}

void TAlakokForm::KepBetoltes()
{
    // Also called directly after an edit, so a pending timer is stopped to avoid loading the same
    // picture twice. The label is cleared before the code test, so an empty list shows no old
    // picture.
    Timer1->stop();
    Kep->Close();
    imgKep->clear();
    if (AktKod() <= 0)
        return;
    Kep->ParamByName(L("kod"))->SetAsInteger(AktKod());
    Kep->Open();
    imgKep->setPixmap(AlakPixmap(F(Kep, "kep")->AsBytes()));
}

void TAlakokForm::UjSorClick()
{
    if (Alakok->State() != dsBrowse)
        Alakok->Post();
    if (!Alak::AlakSzerkesztes(-1))
        return;
    Alakok->Close();
    Alakok->Open();
    // AlakSzerkesztes returns no code, so the new row is looked for at the end, which relies on
    // the list being ordered by code.
    Alakok->Last();
    KepBetoltes();
}

void TAlakokForm::ModositasClick()
{
    const int kod = AktKod();
    if (kod <= 0 || !Alak::AlakSzerkesztes(kod))
        return;
    // The editor writes through its own query, so the list must be reopened to show the change;
    // the code saved above brings the cursor back.
    Alakok->Close();
    Alakok->Open();
    Alakok->Locate(L("kod"), kod);
    KepBetoltes();
}

void TAlakokForm::TorlesClick()
{
    const int kod = AktKod();
    if (kod <= 0 || !frmTervixMsgDialog::TervixQuestion(L("Valóban törli a kijelölt alakot?")))
        return;
    // The shape is only marked inactive. After the reload the cursor returns to the same position,
    // limited to the new count: removing row 5 of 5 gives min(5, 4) = 4, while removing row 3 of 5
    // stays at 3, on the next shape.
    const int hely = Alakok->RecNo();
    TervixQuery::ExecSQLParams(L("update alak set x_aktiv = false, x_mod_user = :user, x_mod_date = now() where kod = :kod"),
                               {L("user"), L("kod")}, {TervixCommonTools::AktUserKod, kod});
    Alakok->Close();
    Alakok->Open();
    if (!Alakok->IsEmpty())
        Alakok->SetRecNo(std::min(hely, Alakok->RecordCount()));
}

void TAlakokForm::DoClose(TCloseAction& Action)
{
    if (Alakok->State() != dsBrowse)
        Alakok->Post();
    if (FScrollKulcs >= 0) {
        Alakok->AfterScroll.RemoveListener(FScrollKulcs);
        FScrollKulcs = -1;
    }
    TTervixDevExForm::DoClose(Action);
}
