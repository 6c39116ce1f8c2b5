/*
 * Loads a record's picture after a delay and stores new ones through a data set that is bound to
 * the image control. LoadKep sets the query parameters and starts the timer, and the first tick
 * opens the query. The file and clipboard buttons both write through StorePicture, which opens the
 * query itself if the tick has not come yet. FTipus and FAdat hold the current key and are filled
 * into a newly inserted row.
 */
#include "ui/framekep.h"

#include "framework/dmskin.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/db/datasource.h"
#include "platform/db/fields.h"
#include "platform/editors/editors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guitools.h"
#include "platform/gui/imagelist.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

using frmTervixMsgDialog::TervixErrorMessage;
using frmTervixMsgDialog::TervixQuestion;

TKepFrame::TKepFrame(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("KepFrame"));
    TervixKep = CreateTervixQuery(this,
                                  QStringLiteral("select * from tervixkep where tvxkep_tipus=:tipus and tvxkep_adat=:adat"),
                                  true, QStringLiteral("tvxkep_kod"), QStringLiteral("tervixkep_tvxkep_kod_seq"));
    TervixKep->setObjectName(QStringLiteral("TervixKep"));
    TervixKep->BeforeClose = [this](TDataSet* ds) { TervixKepBeforeClose(ds); };
    TervixKep->AfterInsert = [this](TDataSet* ds) { TervixKepAfterInsert(ds); };
    TervixKepSource = new TDataSource(this);
    TervixKepSource->setObjectName(QStringLiteral("TervixKepSource"));
    TervixKepSource->SetDataSet(TervixKep);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    BarManager = new QToolBar(this);
    BarManager->setObjectName(QStringLiteral("BarManager"));
    // The caption is UTF-8 in a plain char literal, hence fromUtf8 for the accented letters.
    auto add = [this](const char* caption, int image) {
        QAction* a = BarManager->addAction(QString::fromUtf8(caption));
        a->setToolTip(a->text());
        a->setIcon(dmSkin::GlobalSkinData()->BtnImageList->Icon(image));
        return a;
    };
    // the third and fifth buttons start a group
    btnBetoltes = add("Betöltés fájlból", 0);
    btnBeillesztes = add("Beillesztés vágólapról", 0);
    BarManager->addSeparator();
    btnMentes = add("Mentés másként", 0);
    btnVagolapra = add("Vágólapra", 0);
    BarManager->addSeparator();
    btnTorles = add("Törlés", 5);
    lay->addWidget(BarManager);
    cxDBImage = new TcxDBImage(this);
    cxDBImage->setObjectName(QStringLiteral("cxDBImage"));
    cxDBImage->DataBinding()->SetDataSource(TervixKepSource);
    cxDBImage->DataBinding()->SetDataField(QStringLiteral("tvxkep_kep"));
    lay->addWidget(cxDBImage, 1);
    ToltesLabel = new QLabel(QStringLiteral("Betöltés..."), this);
    ToltesLabel->setObjectName(QStringLiteral("ToltesLabel"));
    lay->addWidget(ToltesLabel);
    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Off until LoadKep has given the query its parameters.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(500);
    Timer1->OnTimer = [this](QObject* s) { Timer1Timer(s); };
    OD = new TOpenDialog;
    OD->Filter = QStringLiteral("Képek|*.bmp; *.gif; *.jpg; *.jpeg; *.emf; *.wmf; *.png; *.tiff");

    connect(btnBetoltes, &QAction::triggered, this, [this] { BetoltesClick(); });
    connect(btnBeillesztes, &QAction::triggered, this, [this] { BeillesztesClick(); });
    connect(btnMentes, &QAction::triggered, this, [this] { MentesClick(); });
    connect(btnVagolapra, &QAction::triggered, this, [this] { VagolapraClick(); });
    connect(btnTorles, &QAction::triggered, this, [this] { TorlesClick(); });
    InitKepFrame();
}

TKepFrame::~TKepFrame()
{
    // Unbinds the image while the data source still exists; the child objects are destroyed later,
    // by the base destructor.
    cxDBImage->DataBinding()->SetDataSource(nullptr);
    // The dialog was made without a parent, so the frame has to delete it.
    delete OD;
}

void TKepFrame::InitKepFrame()
{
    cxDBImage->OnAssignPicture = [this](QObject* s, QImage& p) { cxDBImagePropertiesAssignPicture(s, p); };
}

// Only prepares the load: the query is opened by the timer after ADelay milliseconds. When a user
// steps quickly through records, each call restarts the wait, so just the last record's picture is
// fetched.
void TKepFrame::LoadKep(const QString& ATipus, int AAdat, int ADelay, bool AReadonly)
{
    // Closing comes before the key changes, because the close first settles an unfinished edit,
    // which still belongs to the old type and key.
    TervixKep->Close();
    FAdat = AAdat;
    FTipus = ATipus;
    TervixKep->Params().ParamByName(QStringLiteral("tipus"))->SetAsString(ATipus.toUpper());
    TervixKep->Params().ParamByName(QStringLiteral("adat"))->SetAsInteger(AAdat);
    cxDBImage->SetReadOnly(AReadonly);
    // Switching off and on again starts the delay from zero.
    Timer1->SetEnabled(false);
    Timer1->SetInterval(ADelay);
    ToltesLabel->setText(QStringLiteral("Betöltés..."));
    Timer1->SetEnabled(true);
}

void TKepFrame::Timer1Timer(QObject*)
{
    // The timer is not stopped here, so a later tick finds the query open and just refreshes the
    // status text.
    if (!TervixKep->Active())
        TervixKep->Open();
    QString text = QStringLiteral("Kész.");
    if (cxDBImage->HasPicture())
        text += QStringLiteral(" Méret: %1x%2").arg(cxDBImage->Picture().width()).arg(cxDBImage->Picture().height());
    ToltesLabel->setText(text);
}

QImage TKepFrame::ScalePicture(const QImage& APicture)
{
    // A null picture would give a factor of 0 and then a division by it.
    if (APicture.isNull())
        return APicture;
    // The side that needs the larger divisor decides, which keeps the proportions: 1000x800 gives
    // f = 2 and 500x400, while 250x100 gives f = 0.5 and 500x200.
    const double f = std::max(APicture.width() / 500.0, APicture.height() / 500.0);
    const int w = int(std::lround(APicture.width() / f)), h = int(std::lround(APicture.height() / f));
    return APicture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage TKepFrame::ShrinkPicture(const QImage& APicture)
{
    // A side of exactly 500 pixels still passes unscaled.
    if (APicture.width() > 500 || APicture.height() > 500)
        return ScalePicture(APicture);
    return APicture;
}

void TKepFrame::cxDBImagePropertiesAssignPicture(QObject*, QImage& APicture) { APicture = ShrinkPicture(APicture); }

void TKepFrame::TervixKepBeforeClose(TDataSet* DataSet) { DataSet->CheckBrowseMode(); }

// Gives a new row the key that the query selects by; without it the stored picture would not be
// found at the next load.
void TKepFrame::TervixKepAfterInsert(TDataSet* DataSet)
{
    DataSet->FieldByName(QStringLiteral("tvxkep_tipus"))->SetAsString(FTipus.toUpper());
    DataSet->FieldByName(QStringLiteral("tvxkep_adat"))->SetAsInteger(FAdat);
}

bool TKepFrame::HasRecord() const { return TervixKep->Active() && !TervixKep->IsEmpty(); }

// The put callback runs with the row already in edit or insert state and sets the picture field.
// If it throws, nothing is posted.
void TKepFrame::StorePicture(const std::function<void()>& put)
{
    try {
        // A button may be pressed before the timer has opened the query; HasRecord would then
        // report no row and a second one would be appended.
        if (!TervixKep->Active())
            TervixKep->Open();
        if (HasRecord())
            TervixKep->Edit();
        else
            TervixKep->Append();
        put();
        TervixKep->Post();
    } catch (const std::exception& e) {
        // Leaves edit or insert state, so the failed change is not posted later by the close.
        if (TervixKep->Active() && TervixKep->State() != dsBrowse)
            TervixKep->Cancel();
        // the old picture stays; the user learns why the new one did not
        const auto* ex = dynamic_cast<const Exception*>(&e);
        TervixErrorMessage(ex ? ex->Message() : QString::fromLocal8Bit(e.what()));
    }
}

void TKepFrame::BetoltesClick()
{
    if (!OD->Execute(this))
        return;
    const QString file = OD->FileName;
    // The file is read inside the callback so that a failure is cancelled and reported by
    // StorePicture. A file picture is brought to 500 pixels even when smaller: 200x100 is stored
    // as 500x250.
    StorePicture([this, file] {
        QImageReader reader(file);
        const QImage img = reader.read();
        if (img.isNull())
            throw Exception(QStringLiteral("A kép nem tölthető be: %1").arg(file));
        TervixKep->FieldByName(QStringLiteral("tvxkep_kep"))->SetAsBytes(TcxImage::PngBytes(ScalePicture(img)));
    });
}

void TKepFrame::BeillesztesClick()
{
    StorePicture([this] {
        // straight into the field: a read-only control still takes the button's picture
        QImage img = QGuiApplication::clipboard()->image();
        if (img.isNull())
            throw Exception(QStringLiteral("A vágólapon nincs kép."));
        // Goes through the control's own hook, which shrinks but never enlarges: a pasted 200x100
        // picture keeps its size.
        if (cxDBImage->OnAssignPicture)
            cxDBImage->OnAssignPicture(cxDBImage, img);
        TervixKep->FieldByName(QStringLiteral("tvxkep_kep"))->SetAsBytes(TcxImage::PngBytes(img));
    });
}

void TKepFrame::MentesClick()
{
    // Asks the data set and not the control, so nothing is offered before a row is loaded.
    if (HasRecord())
        cxDBImage->SaveWithDialog();
}

void TKepFrame::VagolapraClick()
{
    if (HasRecord())
        cxDBImage->CopyToClipboard();
}

void TKepFrame::TorlesClick()
{
    if (!HasRecord())
        return;
    if (TervixQuestion(QStringLiteral("Valóban törli a képet?"), -1, nullptr, false, 48))
        TervixKep->Delete();
}
