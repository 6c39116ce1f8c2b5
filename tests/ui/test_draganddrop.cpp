// The drop target over real files and folders, through the control's own
// drop events, and the file URIs of an outgoing drag.
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "ui/tervix_univerzalis_draganddrop.h"
#include "tests/support/qtprinters.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

namespace test_draganddrop {

using namespace Tervix_Univerzalis_DragAndDrop;

namespace {

// What the drop callback last received. Count grows with each delivery, so comparing it before and
// after shows that nothing arrived; Bytes is written only when a stream comes, and keeps its old
// content after a drop of file names.
struct TDelivery {
    int Count = 0;
    TSUDND_DropTargetImp_Format Format = sudtif_None;
    QStringList Names;
    QByteArray Bytes;
    bool StreamAtStart = false;
};

// A shown widget registered as a drop target, with callbacks that record into got. They hold this
// object's address, so it has to stay in place while events are sent. Setting refuse takes effect
// at the next event, as the callback reads it each time.
struct TTarget {
    QWidget w;
    TDelivery got;
    bool refuse = false;
    TSUDND_Holder* holder = nullptr;
    TTarget()
    {
        w.resize(50, 50);
        w.show();
        holder = RegisterDropTarget(
            &w, [this](QWidget*, int, const QPoint&, bool& accept) { accept = !refuse; },
            [this](QWidget*, TSUDND_DropTargetImp_Format f, const QStringList& names, QBuffer* stream) {
                ++got.Count;
                got.Format = f;
                got.Names = names;
                if (stream) {
                    // The position is taken before readAll, which moves it to the end.
                    got.StreamAtStart = stream->pos() == 0;
                    got.Bytes = stream->readAll();
                }
            });
    }
    // Sends the drag-enter and drop events to the control, as Qt does when the
    // user drops (the drop goes to the widget that took the enter).
    bool DropOnto(const QMimeData& data)
    {
        // The result of the enter is ignored: the drop is sent even after a refused enter, so the
        // return value speaks for the drop alone.
        Enter(data);
        QDropEvent e(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
        return e.isAccepted();
    }
    bool Enter(const QMimeData& data)
    {
        QDragEnterEvent e(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
        return e.isAccepted();
    }
};

// The caller owns the result; the events only point to it, so it must live until they have been
// sent.
QMimeData* Urls(const QStringList& paths)
{
    auto* d = new QMimeData;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    d->setUrls(urls);
    return d;
}

void Touch(const QString& path)
{
    QFile f(path);
    // A failed ASSERT leaves this function only; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

}  // namespace

TEST(DropTarget, FilesFoldersAndStreams)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("árajánlat.pdf")), b = dir.filePath(QStringLiteral("b.txt"));
    const QString folder = dir.filePath(QStringLiteral("mappa"));
    Touch(a);
    Touch(b);
    ASSERT_TRUE(QDir().mkpath(folder));
    TTarget t;
    ASSERT_NE(t.holder, nullptr);
    EXPECT_TRUE(t.w.acceptDrops());

    std::unique_ptr<QMimeData> two(Urls({a, b}));
    EXPECT_TRUE(t.DropOnto(*two));
    EXPECT_EQ(t.got.Format, sudtif_FileNames);
    EXPECT_EQ(t.got.Names, (QStringList{a, b}));

    // A folder counts as a directory only when dropped alone. Together with a file, as in the next
    // drop, both arrive as file names.
    std::unique_ptr<QMimeData> one(Urls({folder}));
    EXPECT_TRUE(t.DropOnto(*one));
    EXPECT_EQ(t.got.Format, sudtif_Directory);
    EXPECT_EQ(t.got.Names, QStringList{folder});

    std::unique_ptr<QMimeData> mixed(Urls({folder, a}));
    t.DropOnto(*mixed);
    EXPECT_EQ(t.got.Format, sudtif_FileNames);
    EXPECT_EQ(t.got.Names.size(), 2);

    // files and HTML together: taken as file names; a missing file is left out
    std::unique_ptr<QMimeData> both(Urls({a, dir.filePath(QStringLiteral("nincs.txt"))}));
    // The HTML is offered beside the files and must not win. Of the two paths only the existing
    // one is delivered.
    both->setHtml(QStringLiteral("<b>x</b>"));
    t.DropOnto(*both);
    EXPECT_EQ(t.got.Format, sudtif_FileNames);
    EXPECT_EQ(t.got.Names, QStringList{a});

    // Without files the HTML comes as a stream of UTF-8 bytes, ready to be read from its start.
    QMimeData html;
    html.setHtml(QStringLiteral("<p>Üdv</p>"));
    t.DropOnto(html);
    EXPECT_EQ(t.got.Format, sudtif_HTMLFormat);
    EXPECT_TRUE(t.got.StreamAtStart);
    EXPECT_EQ(QString::fromUtf8(t.got.Bytes), QStringLiteral("<p>Üdv</p>"));

    // Raw bytes with no file behind them are delivered as content, unchanged.
    QMimeData contents;
    contents.setData(QStringLiteral("application/octet-stream"), QByteArray("PDF-1.4 tartalom"));
    t.DropOnto(contents);
    EXPECT_EQ(t.got.Format, sudtif_FileContent);
    EXPECT_EQ(t.got.Bytes, QByteArray("PDF-1.4 tartalom"));

    // no suitable format: the message, nothing delivered
    const int before = t.got.Count;
    TDialogScript script;
    // Plain text matches none of the formats taken above. The message is modal, so the script has
    // to be in place before the drop.
    script.Expect(QStringLiteral("Az OLE Drag&Drop formátumok közül hiányzik a megfelelő típusú!"), QStringLiteral("OK"));
    QMimeData plain;
    plain.setText(QStringLiteral("szöveg"));
    EXPECT_FALSE(t.DropOnto(plain));
    EXPECT_EQ(t.got.Count, before);
    EXPECT_TRUE(script.Ok()) << script.Report().toStdString();

    // a refusing drag-over: no-drop feedback and nothing delivered
    t.refuse = true;
    // The enter is accepted even while the callback refuses; the refusal shows at the move and
    // again at the drop, which delivers nothing.
    EXPECT_TRUE(t.Enter(*two)) << "enter answers copy";
    QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, two.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&t.w, &move);
    EXPECT_FALSE(move.isAccepted());
    EXPECT_FALSE(t.DropOnto(*two));
    EXPECT_EQ(t.got.Count, before);
}

TEST(DropTarget, RegistrationRules)
{
    QWidget w;
    // Without a drop callback there is nothing to deliver to: the call returns null and leaves the
    // widget not accepting drops. A null widget gives null as well.
    EXPECT_EQ(RegisterDropTarget(&w, nullptr, nullptr), nullptr);
    EXPECT_FALSE(w.acceptDrops());
    EXPECT_EQ(RegisterDropTarget(nullptr, nullptr, [](QWidget*, TSUDND_DropTargetImp_Format, const QStringList&,
                                                      QBuffer*) {}),
              nullptr);
    auto drop = [](QWidget*, TSUDND_DropTargetImp_Format, const QStringList&, QBuffer*) {};
    // The drag-over callback is optional; the drop callback is enough to register.
    TSUDND_Holder* h = RegisterDropTarget(&w, nullptr, drop);
    ASSERT_NE(h, nullptr);
    try {
        // A widget takes one registration at a time. The second call raises instead of replacing
        // the first, so Clear has to come before registering again.
        RegisterDropTarget(&w, nullptr, drop);
        ADD_FAILURE() << "a second registration must fail";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("The specified window has already been registered as a drop target."));
    }
    h->Clear();
    EXPECT_FALSE(w.acceptDrops());
    EXPECT_NE(RegisterDropTarget(&w, nullptr, drop), nullptr) << "cleared: may register again";
}

TEST(DropTarget, OutgoingDragCarriesFileUris)
{
    QTemporaryDir dir;
    // The space and the accented letter have to survive the encoding in the URI list; comparing
    // the URLs read back checks that.
    const QString a = dir.filePath(QStringLiteral("kép 1.png"));
    Touch(a);
    std::unique_ptr<QMimeData> data(FileDragData({a}));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("text/uri-list")));
    EXPECT_EQ(data->urls(), QList<QUrl>{QUrl::fromLocalFile(a)});
    EXPECT_TRUE(QString::fromUtf8(data->data(QStringLiteral("text/uri-list"))).startsWith(QStringLiteral("file:///")));
    // With no existing file there is no drag data at all, so a caller has to be ready for null.
    EXPECT_EQ(FileDragData({dir.filePath(QStringLiteral("nincs"))}), nullptr);
    // and what it carries drops onto a drop target as that file
    TTarget t;
    // The round trip: the data made for an outgoing drag is understood by the drop side and gives
    // back the same path.
    t.DropOnto(*data);
    EXPECT_EQ(t.got.Names, QStringList{a});
}

}  // namespace test_draganddrop
