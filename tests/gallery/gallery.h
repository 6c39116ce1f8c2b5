#pragma once
// A line of the window gallery: the window's class, its caption and how it
// is opened on the gallery's fixture database. The lines of a folder with
// many windows live in a file of their own (gallery_<folder>.cpp).

#include "platform/gui/forms.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

struct TGalleryWindow {
    QString Class;   // as the window's meta-object names it (with its namespace)
    QString Caption;
    // Makes the window; the test shows it. Null for a window that only a
    // routine of its unit makes: Show runs that routine, which shows the
    // window modally (as a message box when Message).
    std::function<QWidget*()> Make;
    std::function<void()> Show;
    bool Message = false;
    // A window a clerk works in every day: it must fit a 1366x768 screen.
    bool Daily = false;
    // Run on a window that Show opened, before it is pictured (to fill it).
    std::function<void(TForm*)> Fill;
    // The test's and the PNG's name where the class is pictured twice
    // (empty: the class without its namespace).
    QString Picture;
    // What the line's own window must show, checked on the shown window:
    // the faults found (empty: none).
    std::function<QStringList(QWidget*)> Check;
};

#define GALLERY_MADE(T, caption, make) TGalleryWindow{QStringLiteral(#T), QStringLiteral(caption), make, {}, false, false, {}, {}, {}}
#define GALLERY_WINDOW(T, caption) GALLERY_MADE(T, caption, [] { return static_cast<QWidget*>(CreateForm<T>(nullptr)); })
#define GALLERY_SHOWN(T, caption, show, message) \
    TGalleryWindow{QStringLiteral(#T), QStringLiteral(caption), nullptr, show, message, false, {}, {}, {}}

// The line of a daily window.
inline TGalleryWindow Daily(TGalleryWindow w)
{
    w.Daily = true;
    return w;
}

// The same line with what fills its window before the picture.
inline TGalleryWindow Filled(TGalleryWindow w, std::function<void(TForm*)> fill)
{
    w.Fill = std::move(fill);
    return w;
}

// The same line with a check of what its window shows.
inline TGalleryWindow Checked(TGalleryWindow w, std::function<QStringList(QWidget*)> check)
{
    w.Check = std::move(check);
    return w;
}

// The whole rows the grid named so (a grid control or the view inside one)
// shows from its top; -1 when the window has no such visible grid.
int WholeRows(QWidget* window, const QString& grid);
// The faults of a grid that must show at least so many whole rows.
QStringList ShowsRows(QWidget* window, const QString& grid, int rows);

// The same line under a name of its own (a second picture of a class).
inline TGalleryWindow Named(TGalleryWindow w, const char* picture)
{
    w.Picture = QString::fromLatin1(picture);
    return w;
}

// The lines of stock/.
QList<TGalleryWindow> StockWindows();
QList<TGalleryWindow> EditionsWindows();
QList<TGalleryWindow> InvoicingRegisterWindows();
QList<TGalleryWindow> DispatchWindows();
QList<TGalleryWindow> KaruRendelesWindows();
QList<TGalleryWindow> InterfacesWindows();
QList<TGalleryWindow> PortalWindows();
QList<TGalleryWindow> SubcontractingWindows();
QList<TGalleryWindow> InvoicingListWindows();
QList<TGalleryWindow> InvoicingJobBagWindows();
QList<TGalleryWindow> SzigSorszWindows();
QList<TGalleryWindow> InvoicingAccountingWindows();
// The gallery's small stock (articles, reels, charges of job bag 26/9971),
// made once for the windows that show it.
void KeszletAdatok();
