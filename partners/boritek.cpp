/*
 * Prints a partner's address at an adjustable place on an A4 page, shows a text as a QR code, and
 * forwards a request for a partner's settlements to a hook. For the address, BoritekNyomtatas
 * fills the dialog, and after OK JelentesBeallitas copies text and offsets into the report, which
 * must happen before Print. The offsets are kept in the global options for the next time.
 */
#include "partners/boritek.h"

#include "framework/tervixopciotabla.h"
#include "platform/report/quickrep.h"
#include "ui/kephtml.h"

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSpinBox>
#include "hooks/interfaceshooks.h"

TBoritekForm::TBoritekForm(QObject* AOwner) : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    QuickRep1 = new TQuickRep(this);
    QuickRep1->setObjectName(QStringLiteral("QuickRep1"));
    QuickRep1->ReportTitle = QStringLiteral("Boríték");
    QuickRep1->Page.PaperSize = qrA4;
    QuickRep1->Page.LeftMargin = QuickRep1->Page.RightMargin = 10;
    QuickRep1->Page.TopMargin = QuickRep1->Page.BottomMargin = 10;
    TQRBand* sav = QuickRep1->CreateBand(rbTitle, QStringLiteral("TitleBand1"));
    // The band is much taller than the memo so that the memo can be moved down: with a height of
    // 150 it still fits at a top offset of 850.
    sav->Height = 1000;
    QRMemo1 = sav->Add<TQRMemo>(QStringLiteral("QRMemo1"));
    QRMemo1->Font.PointSize = 11;
    QRMemo1->SetBounds(0, 0, 500, 150);
    Init();
}

TBoritekForm::~TBoritekForm() = default;

void TBoritekForm::Init()
{
    setupUi(this);
    btnOk->SetModalResult(mrOk);
    btnMegsem->SetModalResult(mrCancel);
}

void TBoritekForm::JelentesBeallitas()
{
    // Empty lines survive the split, so the gaps in the address are printed as they stand in the
    // editor.
    QRMemo1->Lines = mCim->toPlainText().split(QLatin1Char('\n'));
    QRMemo1->Top = seFelso->value();
    QRMemo1->Left = seBal->value();
}

namespace Boritek {

void BoritekNyomtatas(const QString& Nev, const QString& Varos, const QString& Utca, const QString& Irsz)
{
    std::unique_ptr<TBoritekForm, TFormDeleter> f(CreateForm<TBoritekForm>(nullptr));
    TTervixOpcioTabla* opciok = GlobalOpcioTabla();
    f->seFelso->setValue(opciok->ReadInt(QStringLiteral("boritek.x"), 0));
    f->seBal->setValue(opciok->ReadInt(QStringLiteral("boritek.y"), 0));
    // Gives six lines: name, two blank ones, city, street, postal code. An empty part leaves its
    // line blank, and the user can edit the text before printing.
    f->mCim->setPlainText(QStringList{Nev, QString(), QString(), Varos, Utca, Irsz}.join(QLatin1Char('\n')));
    // Cancelling leaves the stored offsets as they were, because they are written only after an
    // accepted print.
    if (f->ShowModal() != mrOk)
        return;
    f->JelentesBeallitas();
    f->QuickRep1->Print();
    opciok->WriteInt(QStringLiteral("boritek.x"), f->seFelso->value());
    opciok->WriteInt(QStringLiteral("boritek.y"), f->seBal->value());
}

}  // namespace Boritek

TQRKodMegjelenitesForm::TQRKodMegjelenitesForm(QObject* AOwner)
    : TTervixDevExForm(AOwner)
{
    SetPosition(poScreenCenter);
    Init();
}

TQRKodMegjelenitesForm::~TQRKodMegjelenitesForm() = default;

void TQRKodMegjelenitesForm::Init()
{
    setupUi(this);
    btnBezaras->SetModalResult(mrClose);
}

void TQRKodMegjelenitesForm::SetSzoveg(const QString& Szoveg)
{
    imgQRKod->setPixmap(QPixmap::fromImage(kephtml::QRKodBitmap(Szoveg, 300, 300)));
}

namespace QRKodMegjelenites {

void QRKodMegjelenitese(const QString& Szoveg)
{
    std::unique_ptr<TQRKodMegjelenitesForm, TFormDeleter> f(CreateForm<TQRKodMegjelenitesForm>(nullptr));
    f->SetSzoveg(Szoveg);
    f->ShowModal();
}

}  // namespace QRKodMegjelenites

namespace frmNMPartnerKiegy {

void NMPartnerKiegyenlitesek(int Partner)
{
    // When no unit has registered the hook, the request does nothing and the user gets no message
    // from here.
    if (InterfacesHooks.NMPartnerKiegyenlitesekProc)
        InterfacesHooks.NMPartnerKiegyenlitesekProc(Partner);
}

}  // namespace frmNMPartnerKiegy
