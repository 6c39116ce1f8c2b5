/*
 * Keeps pixmaps in a list by index, fitting each non-null one to the list's size as it enters. A
 * null pixmap marks an empty place, which Icon and Draw treat like an index outside the list.
 */
#include "platform/gui/imagelist.h"

#include <QPainter>

TImageList::TImageList(QObject* owner, int width, int height)
    : QObject(owner), FWidth(width), FHeight(height)
{
}

int TImageList::Add(const QPixmap& image)
{
    // The proportions are kept, so a stored image may be smaller than the list's size: 32 x 16
    // becomes 16 x 8 in a 16 x 16 list.
    FImages.append(image.isNull() || image.size() == QSize(FWidth, FHeight)
                       ? image
                       : image.scaled(FWidth, FHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return int(FImages.size()) - 1;
}

void TImageList::Replace(int index, const QPixmap& image)
{
    if (index < 0)
        return;
    // Replacing index 4 in a list of two first appends three null images, at 2, 3 and 4.
    while (FImages.size() <= index)
        FImages.append(QPixmap());
    FImages[index] = image.isNull() || image.size() == QSize(FWidth, FHeight)
                         ? image
                         : image.scaled(FWidth, FHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QPixmap TImageList::Image(int index) const
{
    return FImages.value(index);
}

QIcon TImageList::Icon(int index) const
{
    const QPixmap p = Image(index);
    return p.isNull() ? QIcon() : QIcon(p);
}

bool TImageList::Draw(QPainter& painter, int x, int y, int index) const
{
    if (index < 0 || index >= FImages.size() || FImages.at(index).isNull())
        return false;
    painter.drawPixmap(x, y, FImages.at(index));
    return true;
}
