/*
 * Shows the picture of a TcxImage in a modal window with a close button. KepMegtekintes creates
 * the form, hands it the picture and waits until it is closed.
 */
#include "customfields/forms/kepmegtekinto.h"

#include "customfields/tervixegyenimezokeditor.h"
#include "platform/editors/editors.h"
#include "platform/gui/layoutcontrol.h"

#include <QVBoxLayout>

#include <memory>

Tfrm_KepMegtekinto::Tfrm_KepMegtekinto(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setObjectName(QStringLiteral("frm_KepMegtekinto"));
    SetCaption(QStringLiteral("Kép megtekintő"));
    resize(640, 480);
    dxLayoutControl1 = AblakElrendezes(this);
    img = new TcxImage();
    img->setObjectName(QStringLiteral("img"));
    img->SetReadOnly(true);
    dxLayoutControl1->AddItem(img);
    b_bezar = new TButton(QStringLiteral("Bezárás"));
    b_bezar->setObjectName(QStringLiteral("b_bezar"));
    dxLayoutControl1->AddItem(b_bezar, QString(), ahRight);
    connect(b_bezar, &QPushButton::clicked, this, [this] { SetModalResult(mrCancel); });
    b_bezar->SetCancel(true);
}

void KepMegtekintes(TcxImage* aImage, bool aMaximized)
{
    // The form has no owner, so the unique_ptr frees it once ShowModal returns.
    std::unique_ptr<Tfrm_KepMegtekinto> f(new Tfrm_KepMegtekinto());
    f->img->SetPicture(aImage->Picture());
    // Set before ShowModal, which returns after the window has closed.
    if (aMaximized)
        f->SetWindowState(wsMaximized);
    f->ShowModal();
}
