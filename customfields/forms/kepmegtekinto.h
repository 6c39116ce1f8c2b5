/*
 * Declares the modal picture window and KepMegtekintes, which fills it from an image control and
 * shows it.
 */
#pragma once
// The picture of a fixed-picture field, enlarged.

#include "framework/tervixformdevexunit.h"
#include "platform/gui/forms.h"

class TcxImage;
class TLayoutControl;

class Tfrm_KepMegtekinto : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_KepMegtekinto(QObject* AOwner = nullptr);
    TLayoutControl* dxLayoutControl1;
    TcxImage* img;
    TButton* b_bezar;
};

void KepMegtekintes(TcxImage* aImage, bool aMaximized);
