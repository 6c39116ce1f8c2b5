/*
 * Keeps the rows of kepek, the pictures in memory and the image list in step. One position in
 * FKepek, FImageIDs and FImageList means the same picture, and the code in FImageIDs leads back to
 * its row. A change goes to the table first, then to the two lists, after which ListaFrissites
 * rebuilds the image list and Ertesites tells the subscribers. All table access shares one query,
 * which is closed and reopened with other parameters for each task.
 */
#include "jobbag/globalimagelist.h"

#include "base/kxgraphicstools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/fields.h"
#include "platform/gui/imagelist.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include "platform/core/utf8.h"

namespace {

// The pointer turns null when the list is destroyed, so it cannot be left pointing at a deleted
// object.
QPointer<TGlobalImageList> GShared;

void Assert(bool Feltetel, const char* Mit)
{
    if (!Feltetel)
        throw Exception(L("Assertion failure (GlobalImageList): ") + L(Mit));
}

}  // namespace

namespace GlobalImageList {

TGlobalImageList* GetGlobalImageList()
{
    if (!GShared) {
        // The application object owns the list, so it must exist before the first call. GShared is
        // set before loading, so a call made during the load gets this same object.
        GShared = new TGlobalImageList(QCoreApplication::instance());
        GShared->LoadImagesFromDB();
    }
    return GShared;
}

}  // namespace GlobalImageList

QImage TGlobalImageList::Illesztes(const QImage& Kep)
{
    // A picture of the right size only changes its pixel format; others are scaled and padded
    // first. Both ways end in RGB32, which has no transparency.
    if (Kep.width() == Meret && Kep.height() == Meret)
        return Kep.convertToFormat(QImage::Format_RGB32);
    QImage cel;
    kxgraphicstools::FitBitmap(Meret, Meret, Kep, cel, true, kxgraphicstools::clWhite);
    return cel.convertToFormat(QImage::Format_RGB32);
}

QByteArray TGlobalImageList::Jpeg(const QImage& Kep, int Minoseg)
{
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    // A failed write raises an exception, so callers never store empty or partial bytes.
    if (!Kep.convertToFormat(QImage::Format_RGB888).save(&buf, "JPEG", Minoseg))
        throw Exception(L("Kép betöltési hiba !"));
    return b;
}

QImage TGlobalImageList::BeepitettKep(int n)
{
    // Eight plain template icons: a coloured sheet with its number.
    static const QRgb szinek[] = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd, 0x8c564b, 0xe377c2, 0x7f7f7f};
    QImage k(Meret, Meret, QImage::Format_RGB32);
    k.fill(Qt::white);
    QPainter p(&k);
    p.setPen(Qt::black);
    // Picture 1 takes colour 0 and picture 8 colour 7; the mask keeps the index inside the eight
    // colours.
    p.setBrush(QColor::fromRgb(szinek[(n - 1) & 7]));
    p.drawRect(5, 2, 21, 27);
    p.setPen(Qt::white);
    p.drawText(QRect(5, 2, 21, 27), Qt::AlignCenter, QString::number(n));
    return k;
}

TGlobalImageList::TGlobalImageList(QObject* AOwner) : QObject(AOwner)
{
    FImageList = new TImageList(this, Meret, Meret);
    // With mind true the condition holds for all rows whatever kod is; with mind false it selects
    // the row of kod. The statement gives no order, so a picture is identified between runs by its
    // code and not by its position.
    FKepQuery = CreateTervixQuery(this, L("select * from kepek where  :mind or kod = :kod "), true, L("kod"));
    if (!TervixQuery::SQLHasRows(L("select * from kepek"))) {
        // Code 0 is asked for just to get an open dataset to append to, without reading the whole
        // table.
        FKepQuery->ParamByName(L("mind"))->SetAsBoolean(false);
        FKepQuery->ParamByName(L("kod"))->SetAsInteger(0);
        FKepQuery->Open();
        for (int i = 1; i <= 8; ++i) {
            FKepQuery->Append();
            FKepQuery->FieldByName(L("kep_adat"))->SetAsBytes(Jpeg(BeepitettKep(i), -1));
            FKepQuery->Post();
        }
        FKepQuery->Close();
    }
}

TGlobalImageList::~TGlobalImageList() = default;

void TGlobalImageList::ListaFrissites()
{
    // Rebuilt from the start because a deletion moves the later pictures: after position 2 is
    // removed, the old 3 becomes 2.
    FImageList->Clear();
    for (const QImage& k : FKepek)
        FImageList->Add(QPixmap::fromImage(k));
}

void TGlobalImageList::Ertesites()
{
    // The loop runs over a copy, so a subscriber may subscribe or unsubscribe during its own call.
    // One removed meanwhile is still called in this round.
    const TNotifyArray hivandok = FCallBacks;
    for (const TGlobalImageListNotify& n : hivandok)
        if (n.Proc)
            n.Proc(this);
}

void TGlobalImageList::LoadImagesFromDB()
{
    FKepQuery->Close();
    FKepQuery->ParamByName(L("mind"))->SetAsBoolean(true);
    FKepQuery->ParamByName(L("kod"))->SetAsInteger(0);
    FKepQuery->Open();
    FKepek.clear();
    FImageIDs.clear();
    for (; !FKepQuery->Eof(); FKepQuery->Next()) {
        QImage k(Meret, Meret, QImage::Format_RGB32);
        k.fill(Qt::white);
        QImage betoltott;
        // A row whose data cannot be read keeps the empty picture.
        if (betoltott.loadFromData(FKepQuery->FieldByName(L("kep_adat"))->AsBytes(), "JPEG"))
            k = betoltott;
        // Both lists grow by one for each row, unreadable ones included, which keeps their
        // positions equal.
        FKepek << Illesztes(k);
        FImageIDs << QString::number(FKepQuery->FieldByName(L("kod"))->AsInteger());
    }
    FKepQuery->Close();
    ListaFrissites();
    Ertesites();
}

void TGlobalImageList::KepMegnyitas(int Kod)
{
    FKepQuery->Close();
    FKepQuery->ParamByName(L("mind"))->SetAsBoolean(false);
    FKepQuery->ParamByName(L("kod"))->SetAsInteger(Kod);
    FKepQuery->Open();
    if (FKepQuery->IsEmpty())
        throw Exception(L("Az adott kép (kód: %1) nem található!").arg(Kod));
}

void TGlobalImageList::AddImage(const QImage& aImage, int& vImgID, int& vImgIdx)
{
    // Fitting and encoding come first, so a picture that cannot be encoded fails before the table
    // is touched.
    const QImage k = Illesztes(aImage);
    const QByteArray jpeg = Jpeg(k, 100);
    FKepQuery->Close();
    FKepQuery->ParamByName(L("mind"))->SetAsBoolean(false);
    FKepQuery->ParamByName(L("kod"))->SetAsInteger(0);
    FKepQuery->Open();
    FKepQuery->Append();
    FKepQuery->FieldByName(L("kep_adat"))->SetAsBytes(jpeg);
    FKepQuery->Post();
    // The code is not set here, so it is read back from the row once that is posted.
    const int kod = FKepQuery->FieldByName(L("kod"))->AsInteger();
    FKepQuery->Close();
    vImgID = kod;
    // Taken before the picture is added to FKepek: with 8 pictures the new one gets index 8.
    vImgIdx = Count();
    FImageIDs << QString::number(kod);
    FKepek << k;
    ListaFrissites();
    Ertesites();
}

void TGlobalImageList::ChangeImage(int aImgIdx, const QImage& aImage)
{
    Assert(aImgIdx >= 0 && aImgIdx < Count(), "aImgIdx < Count");
    const QImage k = Illesztes(aImage);
    const QByteArray jpeg = Jpeg(k, 100);
    // Raises an exception if the row is no longer in the table, before the picture in memory is
    // replaced.
    KepMegnyitas(ImageID_ByIndex(aImgIdx));
    FKepQuery->Edit();
    FKepQuery->FieldByName(L("kep_adat"))->SetAsBytes(jpeg);
    FKepQuery->Post();
    FKepQuery->Close();
    FKepek[aImgIdx] = k;
    ListaFrissites();
    Ertesites();
}

void TGlobalImageList::DeleteImage(int aImgID)
{
    // The position is looked up while the code is still in the list; -1 means an unknown code and
    // stops the deletion.
    const int idx = ImageIndex_ByID(aImgID);
    Assert(idx >= 0, "ImageIndex_ByID(aImgID) >= 0");
    KepMegnyitas(aImgID);
    FKepQuery->Delete();
    FKepQuery->Close();
    FImageIDs.removeAt(idx);
    FKepek.removeAt(idx);
    ListaFrissites();
    Ertesites();
}

// An index outside the list gives -1.
int TGlobalImageList::ImageID_ByIndex(int aIndex) const { return FImageIDs.value(aIndex, L("-1")).toInt(); }

// Codes are kept as decimal text, so the number is converted before the search; -1 when it is not
// found.
int TGlobalImageList::ImageIndex_ByID(int aID) const { return FImageIDs.indexOf(QString::number(aID)); }

void TGlobalImageList::SubscribeToChangeList(const TGlobalImageListNotify& aChangeProc) { FCallBacks << aChangeProc; }

void TGlobalImageList::UnsubscribeFromChangeList(const TGlobalImageListNotify& aChangeProc)
{
    // A std::function cannot be compared, so the two keys identify the subscription. One entry
    // goes per call, so subscribing twice needs unsubscribing twice.
    for (int i = 0; i < FCallBacks.size(); ++i)
        if (FCallBacks.at(i).Object == aChangeProc.Object && FCallBacks.at(i).ProcKey == aChangeProc.ProcKey) {
            FCallBacks.removeAt(i);
            return;
        }
}
