/*
 * Builds and refreshes the framed group around one editing control, and reads code lists from the
 * database. Elhelyezes creates the widgets and stores the state; Allapot_Frissitese turns that
 * state into caption, visibility and button looks, and runs again after each Mentes_Valtas.
 * Widgets are held through QPointer, so a refresh or the destructor copes with those already
 * destroyed.
 */
#include "tveeszerkesztoalap.h"

#include "customfields/tervixegyenimezokeditor.h"
#include "framework/dmskin.h"
#include "framework/tervixquery.h"
#include "platform/db/fields.h"
#include "platform/gui/imagelist.h"

#include <QToolButton>

#include <memory>

namespace {

TImageList* GombKepek()
{
    TTervixDevexSkinComponentsRec rec;
    if (dmSkin::GetSkinComponents(rec) && rec.cdxButtonImageList)
        return rec.cdxButtonImageList;
    return nullptr;
}

}  // namespace

TITVEE_ControlAlap::TITVEE_ControlAlap(QObject* aOwner) : QObject(aOwner) {}

TITVEE_ControlAlap::~TITVEE_ControlAlap()
{
    delete FControlItem.data();
    delete FAssocCtrl.data();
    delete FGroup.data();
}

TTVEE_GroupBox* TITVEE_ControlAlap::Group() const { return FGroup; }

void TITVEE_ControlAlap::Elhelyezes(TLayoutGroup* aGroup, QWidget* aCtrl, const TEditorFactory* aFactory,
                                    bool aCsakOlvashato)
{
    FMainGroup = aGroup;
    FGroup = new TTVEE_GroupBox();
    FGroup->setObjectName(QStringLiteral("grp_") + aCtrl->objectName());
    aGroup->AddItem(FGroup, QString(), ahClient);
    TImageList* kepek = GombKepek();
    // Each button is at least the image size plus 8 pixels each way: 16x16 images give 24x24, no
    // image list gives 8x8.
    const QSize meret = kepek ? QSize(kepek->Width() + 8, kepek->Height() + 8) : QSize(8, 8);
    // Creation order matters: Allapot_Frissitese finds this button as index 0 and the next as
    // index 1.
    QToolButton* elemek = FGroup->AddHeaderButton(QStringLiteral("Elemek szerkesztése"));
    QToolButton* mentse = FGroup->AddHeaderButton(QStringLiteral("Mentse-e?"));
    for (QToolButton* b : {elemek, mentse}) {
        b->setMinimumSize(meret);
        if (kepek)
            b->setIcon(kepek->Icon(8));
    }
    connect(elemek, &QToolButton::clicked, this, [this] { ElemekSzerkesztese(); });
    connect(mentse, &QToolButton::clicked, this, [this] { Mentes_Valtas(); });
    FCsakOlvashato = aCsakOlvashato;
    FAssocCtrl = aCtrl;
    FFactory = aFactory;
    FControlItem = FGroup->Body()->AddItem(aCtrl, QString(), ahClient);
    FSaveThis = true;
    // Must come last, since it reads the factory, the control item and the switch set above.
    Allapot_Frissitese();
}

void TITVEE_ControlAlap::Allapot_Frissitese()
{
    if (!FGroup)
        return;
    if (FControlItem)
        FControlItem->SetVisible(FSaveThis);
    // A mandatory property named Szín shows as "*Szín:", an optional one as "Szín:".
    FGroup->SetCaption((Kotelezo() ? QStringLiteral("*") : QString()) + Felirat() + QStringLiteral(":"));
    if (QToolButton* mentse = FGroup->HeaderButton(1)) {
        TImageList* kepek = GombKepek();
        mentse->setIcon(kepek ? kepek->Icon(FSaveThis ? 0 : 5) : QIcon());
        mentse->setCheckable(true);
        // Emits toggled at most, not clicked, so the refresh cannot re-enter Mentes_Valtas.
        mentse->setChecked(FSaveThis);
    }
    if (QToolButton* elemek = FGroup->HeaderButton(0))
        elemek->setEnabled(ListaVezerlo());
}

void TITVEE_ControlAlap::Mentes_Valtas()
{
    FSaveThis = !FSaveThis;
    Allapot_Frissitese();
}

void TVEE_KodNevekBetoltese(QStringList& aLista, QList<int>& aKulcsok, const QString& aSql, int aPropKod)
{
    aLista.clear();
    aKulcsok.clear();
    std::unique_ptr<TTervixQuery> q(CreateTervixQuery(nullptr, aSql));
    q->ParamByName(QStringLiteral("pk"))->SetAsInteger(aPropKod);
    q->Open();
    for (q->First(); !q->Eof(); q->Next()) {
        // Each row appends to both lists, so one index fits name and key; no rows leave both
        // empty.
        aLista << q->FieldByName(QStringLiteral("nev"))->AsString();
        aKulcsok << q->FieldByName(QStringLiteral("kod"))->AsInteger();
    }
}
