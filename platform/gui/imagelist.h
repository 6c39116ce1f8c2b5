#pragma once
// A list of images of one size, reached by index (button images, status
// icons).

#include <QIcon>
#include <QList>
#include <QObject>
#include <QPixmap>

class QPainter;

class TImageList : public QObject {
    Q_OBJECT
public:
    explicit TImageList(QObject* owner = nullptr, int width = 16, int height = 16);
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return int(FImages.size()); }
    // Appends the image scaled to the list's size; returns its index.
    int Add(const QPixmap& image);
    // Sets the image at index, growing the list with empty images.
    void Replace(int index, const QPixmap& image);
    void Clear() { FImages.clear(); }
    // A null pixmap outside the list.
    QPixmap Image(int index) const;
    QIcon Icon(int index) const;
    // Draws image index at (x, y); false outside the list.
    bool Draw(QPainter& painter, int x, int y, int index) const;

private:
    int FWidth, FHeight;
    QList<QPixmap> FImages;
};
