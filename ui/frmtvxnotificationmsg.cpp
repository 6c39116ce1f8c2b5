#include "ui/frmtvxnotificationmsg.h"

#include "framework/dmskin.h"
#include "framework/kxsimpletranstools.h"
#include "platform/gui/guitools.h"
#include "platform/gui/imagelist.h"
#include "platform/gui/layoutcontrol.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QPointer<Tfrm_TvxNotificationMsg> instance;

// The fixed glyph of the window: an hourglass.
QPixmap HourglassGlyph(int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(QPen(QColor(60, 90, 140), s / 14));
    p.setBrush(QColor(210, 225, 245));
    QPolygonF glass({QPointF(s * .25, s * .1), QPointF(s * .75, s * .1), QPointF(s * .52, s * .5),
                     QPointF(s * .75, s * .9), QPointF(s * .25, s * .9), QPointF(s * .48, s * .5)});
    p.drawPolygon(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 60));
    p.drawPolygon(QPolygonF({QPointF(s * .32, s * .86), QPointF(s * .68, s * .86), QPointF(s * .5, s * .62)}));
    return pm;
}

}  // namespace

Tfrm_TvxNotificationMsg::Tfrm_TvxNotificationMsg(QObject* AOwner)
    : TForm(AOwner)
{
    setObjectName(QStringLiteral("frm_TvxNotificationMsg"));
    SetBorderStyle(bsNone);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    SetAlphaBlendValue(200);
    SetAlphaBlend(true);
    SetCaption(QStringLiteral("Feldolgozás alatt..."));
    resize(331, 83);
    SetPosition(poDesigned);

    auto* formLayout = new QVBoxLayout(this);
    formLayout->setContentsMargins(0, 0, 0, 0);
    dxLayoutControl1 = new TLayoutControl(this);
    dxLayoutControl1->setObjectName(QStringLiteral("dxLayoutControl1"));
    dxLayoutControl1->SetLookAndFeel(dmSkin::GlobalSkinData()->AlapSkin);
    formLayout->addWidget(dxLayoutControl1);
    TLayoutGroup* row = dxLayoutControl1->AddGroup(ldHorizontal);
    cxImage1 = new QLabel;
    cxImage1->setObjectName(QStringLiteral("cxImage1"));
    cxImage1->setFixedSize(55, 55);
    cxImage1->setPixmap(HourglassGlyph(55));
    row->AddItem(cxImage1);
    dxLayoutGroupText = row->AddGroup(ldVertical);
    cxLabel1 = new QLabel;
    cxLabel1->setObjectName(QStringLiteral("cxLabel1"));
    cxLabel1->setMinimumWidth(200);
    cxLabel1->setWordWrap(true);
    dxLayoutGroupText->AddItem(cxLabel1);
    cxProgressBar1 = new QProgressBar;
    cxProgressBar1->setObjectName(QStringLiteral("cxProgressBar1"));
    cxProgressBar1->setRange(0, 100);
    dxlc_prg = dxLayoutGroupText->AddItem(cxProgressBar1);
    dxlc_prg->SetVisible(false);
    btnCancel = new TButton;
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setFixedSize(25, 25);
    btnCancel->setIcon(dmSkin::GlobalSkinData()->BtnImageList->Icon(TSkinData::imgMegsem));
    btnCancel->setFocusPolicy(Qt::NoFocus);
    laybtnCancel = row->AddItem(btnCancel, QString(), ahRight);
    laybtnCancel->SetVisible(false);

    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(btnCancel); });
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnDestroy = [this](QObject* s) { FormDestroy(s); };
}

Tfrm_TvxNotificationMsg::~Tfrm_TvxNotificationMsg()
{
    BeforeDestruction();
}

void Tfrm_TvxNotificationMsg::btnCancelClick(QObject*)
{
    IsUserCancelled = true;
}

void Tfrm_TvxNotificationMsg::FormCreate(QObject*)
{
    IsUserCancelled = false;
}

void Tfrm_TvxNotificationMsg::FormDestroy(QObject*)
{
    if (instance == this)
        instance = nullptr;
}

namespace frmTvxNotificationMsg {

Tfrm_TvxNotificationMsg* NotificationMsgForm()
{
    return instance;
}

QPoint NotificationPosition(const QSize& window, const QRect& screen, const QRect& workArea, bool aCorner)
{
    int width = screen.width();
    int height = screen.height();
    if (aCorner) {
        // A panel at the right or bottom edge narrows the usable area.
        if (workArea.right() < screen.right())
            width = workArea.right() + 1 - screen.left();
        else if (workArea.bottom() < screen.bottom())
            height = workArea.bottom() + 1 - screen.top();
        return QPoint(screen.left() + width - window.width(), screen.top() + height - window.height());
    }
    return QPoint(screen.left() + (width - window.width()) / 2, screen.top() + (height - window.height()) / 2);
}

void ShowNotificationMsg(const QString& aText, bool aCorner, bool aFadeIn, double aProgress, bool aCancel)
{
    if (!instance) {
        instance = CreateForm<Tfrm_TvxNotificationMsg>(nullptr);
        Application()->OwnForm(instance);
    }
    Tfrm_TvxNotificationMsg* f = instance;
    f->laybtnCancel->SetVisible(aCancel);
    f->dxlc_prg->SetVisible(aProgress >= 0);
    f->cxProgressBar1->setValue(aProgress < 0 ? 0 : int(qMin(aProgress, 100.0)));
    f->cxLabel1->setText(kxsimpletranstools::GlobalTransTool()->CrossTransEx(aText));
    if (!f->isVisible()) {
        f->SetPosition(poDesigned);
        f->resize(f->dxLayoutControl1->ContentSize().expandedTo(QSize(331, 83)));
        QScreen* s = QGuiApplication::primaryScreen();
        const QRect screen = s ? s->geometry() : QRect(0, 0, Screen()->Width(), Screen()->Height());
        const QRect work = s ? s->availableGeometry() : screen;
        f->move(NotificationPosition(f->frameGeometry().size(), screen, work, aCorner));
        f->Show();
    }
    if (aFadeIn) {
        f->SetAlphaBlend(true);
        for (int a = 100; a <= 200; ++a) {
            f->SetAlphaBlendValue(a);
            f->repaint();
        }
    }
    f->repaint();
    f->raise();
}

void RefreshNotificationMsg(bool aProcessMessages)
{
    if (!instance)
        return;
    instance->raise();
    instance->repaint();
    if (aProcessMessages)
        guitools::ProcessMessages();
}

void HideNotificationMsg()
{
    if (!instance)
        return;
    Tfrm_TvxNotificationMsg* f = instance;
    f->IsUserCancelled = false;
    try {
        f->SetAlphaBlend(true);
        for (int a = 100; a >= 0; --a) {
            f->SetAlphaBlendValue(a);
            f->repaint();
        }
    } catch (...) {
        // Closed all the same below.
    }
    f->Close();
    f->SetAlphaBlend(false);
}

bool NotificationMsgCancelled()
{
    return instance ? instance->IsUserCancelled : false;
}

}  // namespace frmTvxNotificationMsg
