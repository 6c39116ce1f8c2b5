/*
 * Lets the user pick a picture from the shared image library and edit that library on the spot.
 * ListaToltes builds one list item per library picture, and the rest of the form relies on list
 * row and library index staying equal, while the picture's code travels in Qt::UserRole. Adding,
 * replacing and deleting call the library at once, so btnMegsem drops just the choice, not those
 * changes. KepBetoltes turns a chosen file into a library picture.
 */
#include "jobbag/frmikonkepszerk.h"

#include "framework/frmtervixmsgdialog.h"
#include "jobbag/globalimagelist.h"
#include "platform/core/exceptions.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/imagelist.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include "platform/core/utf8.h"

namespace {
}  // namespace

namespace frmIkonkepszerk {

QImage KepBetoltes(const QString& FajlNev)
{
    // The extension alone chooses the branch; lower-casing it makes "LOGO.JPG" load like
    // "logo.jpg".
    const QString kit = QFileInfo(FajlNev).suffix().toLower();
    QImage k;
    if (kit == L("jpg") || kit == L("jpeg")) {
        if (!k.load(FajlNev, "JPEG"))
            throw Exception(L("Kép betöltési hiba !"));
    } else if (kit == L("bmp")) {
        QImage b;
        if (!b.load(FajlNev, "BMP"))
            throw Exception(L("Kép betöltési hiba !"));
        // As a 24-bit JPEG of quality 100.
        if (!k.loadFromData(TGlobalImageList::Jpeg(b.convertToFormat(QImage::Format_RGB888), 100), "JPEG"))
            throw Exception(L("Kép betöltési hiba !"));
    } else {
        throw Exception(L("Érvénytelen kép kiterjesztés !"));
    }
    return TGlobalImageList::Illesztes(k);
}

bool IkonkepValasztas(int& Kod)
{
    std::unique_ptr<Tfrm_Ikonkepszerk> f(CreateForm<Tfrm_Ikonkepszerk>(nullptr));
    // The preselected code must be set before ListaToltes, which reads it to choose the row. Kod
    // is written back only after OK.
    f->Elovalasztas = Kod;
    f->ListaToltes();
    if (f->ShowModal() != mrOk)
        return false;
    Kod = f->Eredmeny;
    return true;
}

}  // namespace frmIkonkepszerk

Tfrm_Ikonkepszerk::Tfrm_Ikonkepszerk(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    setupUi(this);
    lv_imgs->setViewMode(QListView::IconMode);
    lv_imgs->setResizeMode(QListView::Adjust);
    lv_imgs->setMovement(QListView::Static);
    lv_imgs->setIconSize(QSize(TGlobalImageList::Meret, TGlobalImageList::Meret));
    lv_imgs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Wraps the slots that may raise, so that no exception leaves a slot and reaches Qt's event
    // loop. EAbort ends the action silently; other exceptions of type Exception are shown as a
    // message.
    auto vedett = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const EAbort&) {
        } catch (const Exception& e) {
            frmTervixMsgDialog::TervixErrorMessage(e.Message());
        }
    };
    connect(lv_imgs, &QListWidget::currentRowChanged, this, [this] { lv_imgsSelectItem(); });
    connect(btnHozzaadas, &QPushButton::clicked, this, [this, vedett] { vedett([this] { btnKepBetoltesClick(false); }); });
    connect(btnCsere, &QPushButton::clicked, this, [this, vedett] { vedett([this] { btnKepBetoltesClick(true); }); });
    connect(btnTorles, &QPushButton::clicked, this, [this, vedett] { vedett([this] { btnTorlesClick(); }); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    btnMegsem->SetModalResult(mrCancel);
}

Tfrm_Ikonkepszerk::~Tfrm_Ikonkepszerk() = default;

void Tfrm_Ikonkepszerk::ListaToltes()
{
    TGlobalImageList* lib = GlobalImageList::GetGlobalImageList();
    lv_imgs->clear();
    for (int i = 0; i < lib->Count(); ++i) {
        // Row i holds library picture i and is labelled i + 1, so index 0 reads "1.".
        auto* it = new QListWidgetItem(lib->ImageList()->Icon(i), QString::number(i + 1) + L("."), lv_imgs);
        it->setData(Qt::UserRole, lib->ImageID_ByIndex(i));
    }
    lv_imgs->setCurrentRow(-1);
    int sor = lib->ImageIndex_ByID(Elovalasztas);
    // An unknown code falls back to the first picture; an empty library leaves no row selected.
    if (sor < 0)
        sor = lv_imgs->count() > 0 ? 0 : -1;
    lv_imgs->setCurrentRow(sor);
}

void Tfrm_Ikonkepszerk::DoShow()
{
    TTervixDevExForm::DoShow();
    lv_imgs->setFocus();
}

void Tfrm_Ikonkepszerk::lv_imgsSelectItem()
{
    const int sor = lv_imgs->currentRow();
    TGlobalImageList* lib = GlobalImageList::GetGlobalImageList();
    // Row -1 occurs when the list has no current item; the preview is then emptied instead of
    // asking the library for a picture.
    if (sor < 0 || sor >= lib->Count()) {
        img_pic->clear();
        return;
    }
    img_pic->setPixmap(QPixmap::fromImage(lib->Kep(sor)).scaled(img_pic->size(), Qt::KeepAspectRatio));
}

void Tfrm_Ikonkepszerk::Atszamozas()
{
    // Deleting the item labelled "3." of five leaves 1, 2, 4, 5; this pass makes them 1 to 4
    // again.
    for (int i = 0; i < lv_imgs->count(); ++i)
        lv_imgs->item(i)->setText(QString::number(i + 1) + L("."));
}

void Tfrm_Ikonkepszerk::btnKepBetoltesClick(bool Csere)
{
    const int sor = lv_imgs->currentRow();
    if (Csere && sor < 0)
        throw Exception(L("Ki kell választania egy képet !"));
    TOpenDialog d;
    d.Title = L("Kép betöltése");
    d.Filter = L("Képek (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmap (*.bmp)|*.bmp");
    if (!d.Execute(this))
        return;
    const QImage k = frmIkonkepszerk::KepBetoltes(d.FileName);
    TGlobalImageList* lib = GlobalImageList::GetGlobalImageList();
    if (Csere) {
        lib->ChangeImage(sor, k);
        lv_imgs->item(sor)->setIcon(lib->ImageList()->Icon(sor));
        // Replacing a picture does not change the current row, so no signal comes and the preview
        // is redrawn by hand.
        lv_imgsSelectItem();
    } else {
        int kod = -1, idx = -1;
        lib->AddImage(k, kod, idx);
        // The item goes to the end of the list, so idx has to be the last library index for row
        // and picture to match.
        auto* it = new QListWidgetItem(lib->ImageList()->Icon(idx), QString::number(idx + 1) + L("."), lv_imgs);
        it->setData(Qt::UserRole, kod);
        lv_imgs->setCurrentRow(idx);
    }
}

void Tfrm_Ikonkepszerk::btnTorlesClick()
{
    const int sor = lv_imgs->currentRow();
    if (sor < 0)
        throw Exception(L("Ki kell választania egy képet !"));
    // Index 0 is also what the template editor's KepRajzolas draws when a picture code is not
    // found.
    if (sor == 0)
        throw Exception(L("A legelső elem fix, nem törölhető a listából !"));
    if (!frmTervixMsgDialog::TervixQuestionCaption(L("Kép törlés"), L("Valóban törli a képet ?")))
        return;
    // The code is read from the item, so the library deletion comes before the item is destroyed.
    // takeItem hands over ownership, hence the delete.
    GlobalImageList::GetGlobalImageList()->DeleteImage(lv_imgs->item(sor)->data(Qt::UserRole).toInt());
    delete lv_imgs->takeItem(sor);
    Atszamozas();
}

void Tfrm_Ikonkepszerk::btnOKClick()
{
    const int sor = lv_imgs->currentRow();
    if (sor < 0) {
        frmTervixMsgDialog::TervixErrorMessage(L("Ki kell választania egy képet !"));
        return;
    }
    Eredmeny = lv_imgs->item(sor)->data(Qt::UserRole).toInt();
    SetModalResult(mrOk);
}
