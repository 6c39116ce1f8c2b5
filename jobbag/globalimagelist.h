#pragma once
// The shared library of 32 x 32 pictures (table kepek, JPEG data): one
// image list per run, the order between list positions and picture codes,
// additions, replacements and deletions written back, subscribers told
// after every change.

#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class TImageList;
class TTervixQuery;

// A notify event: the procedure and the object it belongs to (compared
// together on unsubscribing).
struct TGlobalImageListNotify {
    const void* Object = nullptr;
    const void* ProcKey = nullptr;
    std::function<void(QObject* Sender)> Proc;
};
using TNotifyArray = QList<TGlobalImageListNotify>;

class TGlobalImageList : public QObject {
    Q_OBJECT
public:
    static constexpr int Meret = 32;

    // Creates the lists and the query and seeds an empty table with the
    // eight built-in pictures; does not load.
    explicit TGlobalImageList(QObject* AOwner = nullptr);
    ~TGlobalImageList() override;

    TImageList* ImageList() const { return FImageList; }
    int Count() const { return int(FKepek.size()); }
    QImage Kep(int Index) const { return FKepek.value(Index); }

    void LoadImagesFromDB();
    void AddImage(const QImage& aImage, int& vImgID, int& vImgIdx);
    void ChangeImage(int aImgIdx, const QImage& aImage);
    void DeleteImage(int aImgID);
    int ImageID_ByIndex(int aIndex) const;
    int ImageIndex_ByID(int aID) const;
    void SubscribeToChangeList(const TGlobalImageListNotify& aChangeProc);
    void UnsubscribeFromChangeList(const TGlobalImageListNotify& aChangeProc);

    // The picture fitted into 32 x 32 on white, proportions kept.
    static QImage Illesztes(const QImage& Kep);
    // JPEG bytes of a picture (quality -1: the default).
    static QByteArray Jpeg(const QImage& Kep, int Minoseg);
    // The built-in picture n (1 to 8).
    static QImage BeepitettKep(int n);

private:
    void KepMegnyitas(int Kod);
    void Ertesites();
    void ListaFrissites();
    TImageList* FImageList;
    QList<QImage> FKepek;
    QStringList FImageIDs;
    TNotifyArray FCallBacks;
    TTervixQuery* FKepQuery;
};

namespace GlobalImageList {

// The one shared instance, created and loaded on first use.
TGlobalImageList* GetGlobalImageList();

}  // namespace GlobalImageList
