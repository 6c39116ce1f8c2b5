/*
 * Lets a search form narrow its result to records gathered in a separate collector window. A click
 * goes through Click to the window; an accepted choice switches the filter on, and the popup items
 * switch it by hand. The window is built on first need by the factory in EgyediMezoHooks, so that
 * hook must be set before the first click. The search then asks for an SQL condition, which reads
 * the collector's table, while the caption shows the state and the count.
 */
#include "cxtervixegyenimezobutton.h"

#include "customfields/dmegyenimezok.h"
#include "framework/frmtervixmsgdialog.h"
#include "framework/tervixcommontools.h"
#include "framework/tervixquery.h"
#include "platform/core/exceptions.h"
#include "platform/core/sysutils.h"
#include "platform/gui/forms.h"
#include "platform/gui/layoutcontrol.h"

#include <QActionGroup>
#include <QMenu>
#include "hooks/egyedimezohooks.h"


TcxTervixEgyeniMezoButton::TcxTervixEgyeniMezoButton(QWidget* parent) : QToolButton(parent)
{
    FCimke = QStringLiteral("Egyéni mezők");
    FPopup = new QMenu(this);
    auto* csoport = new QActionGroup(this);
    FPM_Aktiv = FPopup->addAction(QStringLiteral("Aktív"));
    FPM_Inaktiv = FPopup->addAction(QStringLiteral("Inaktív"));
    for (QAction* a : {FPM_Aktiv, FPM_Inaktiv}) {
        a->setCheckable(true);
        csoport->addAction(a);
    }
    FPM_Inaktiv->setChecked(true);
    // The items switch by hand: each one turns the filter to the other state.
    csoport->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    connect(FPopup, &QMenu::triggered, this, [this](QAction* a) { OnPopupClick(a); });
    setMinimumWidth(75);
    setMenu(FPopup);
    setPopupMode(QToolButton::MenuButtonPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Click throws when the collector can't be made, and an exception must not leave a Qt slot, so
    // it ends here as a message.
    connect(this, &QToolButton::clicked, this, [this] {
        try {
            Click();
        } catch (const Exception& e) {
            frmTervixMsgDialog::TervixErrorMessage(e.Message());
        }
    });
    RefreshCaption();
}

TcxTervixEgyeniMezoButton::~TcxTervixEgyeniMezoButton() { delete FForm; }

// A collector is tied to one table. Dropping it here makes Gyujto_Interfesz build the next one
// with the new table name.
void TcxTervixEgyeniMezoButton::SetKapcsolt_Tabla(const QString& aTabla)
{
    if (aTabla == FKapcsolt_Tabla)
        return;
    FKapcsolt_Tabla = aTabla;
    delete FForm;
    FForm = nullptr;
}

void TcxTervixEgyeniMezoButton::SetCimke(const QString& aCimke)
{
    FCimke = aCimke;
    RefreshCaption();
}

bool TcxTervixEgyeniMezoButton::Aktiv() const { return FAktiv; }

// Creates the window on first use and keeps it in FForm. A product without the IEgyeniMezoGyujto
// interface is deleted at once; that case and an unset hook both end in the exception, so the
// result is not null.
IEgyeniMezoGyujto* TcxTervixEgyeniMezoButton::Gyujto_Interfesz()
{
    if (!FForm && EgyediMezoHooks.EgyeniMezoGyujtoGyarto) {
        FForm = EgyediMezoHooks.EgyeniMezoGyujtoGyarto(this);
        if (auto* g = dynamic_cast<IEgyeniMezoGyujto*>(FForm)) {
            g->SetKapcsoltTabla(FKapcsolt_Tabla);
        } else {
            delete FForm;
            FForm = nullptr;
        }
    }
    auto* g = dynamic_cast<IEgyeniMezoGyujto*>(FForm);
    if (!g)
        throw Exception(QStringLiteral("Az \"egyéni mezők\" segédosztály létrehozás nem lett inicializálva, vagy "
                                       "hibás a gyártott példány!"));
    return g;
}

// FVolt_Mar_Valasztas stays true once a choice was accepted, even if a later showing brings no
// change.
void TcxTervixEgyeniMezoButton::Mutasd_Meg_A_Formot()
{
    FValtozott_A_Gyujto = Gyujto_Interfesz()->Megjelenites();
    if (FValtozott_A_Gyujto)
        FVolt_Mar_Valasztas = true;
}

void TcxTervixEgyeniMezoButton::Click()
{
    Mutasd_Meg_A_Formot();
    if (FValtozott_A_Gyujto)
        LegyenAktiv(true);
    else
        RefreshCaption();
}

// Qt has already flipped the item's own tick by now, so the old state is read from FAktiv.
void TcxTervixEgyeniMezoButton::OnPopupClick(QAction* aItem)
{
    // The tick the item had before the click decides; "Inaktív" negates
    // once more, so either item turns the filter to the other state.
    const bool elotte = aItem == FPM_Aktiv ? FAktiv : !FAktiv;
    bool uj = !elotte;
    if (aItem == FPM_Inaktiv)
        uj = !uj;
    LegyenAktiv(uj);
}

// Keeps FAktiv, both ticks and the caption in step. setChecked doesn't emit triggered, so
// OnPopupClick is not entered again.
void TcxTervixEgyeniMezoButton::LegyenAktiv(bool aAktiv)
{
    FAktiv = aAktiv;
    FPM_Aktiv->setChecked(aAktiv);
    FPM_Inaktiv->setChecked(!aAktiv);
    RefreshCaption();
}

QString TcxTervixEgyeniMezoButton::Gyujto_Tabla_Nev()
{
    if (!FVolt_Mar_Valasztas)
        return QString();
    return Gyujto_Interfesz()->GyujtoTablaNev();
}

// Without a window the list stays empty; none is created just to be asked.
void TcxTervixEgyeniMezoButton::KiGyujtott_Azonositok(QStringList& aLista)
{
    aLista.clear();
    if (FForm)
        Gyujto_Interfesz()->Azonositok(aLista);
}

// False means there is no count to show, which differs from a count of 0. An inactive filter costs
// no query.
bool TcxTervixEgyeniMezoButton::Gyujtott_Tetelszam(int& oSzam)
{
    oSzam = 0;
    if (!FVolt_Mar_Valasztas || !Aktiv())
        return false;
    QVariant v;
    TervixQuery::GetSQLValue(QStringLiteral("select count(*) from ") + TablaAzonosito(Gyujto_Tabla_Nev()), QString(), v);
    oSzam = v.toInt();
    return true;
}

// With 12 keys and untranslated texts an active button reads "<Egyéni mezők (tételszám: 12 db)>".
void TcxTervixEgyeniMezoButton::RefreshCaption()
{
    QString c = TervixCommonTools::CrossTrans(FCimke);
    int db = 0;
    if (Gyujtott_Tetelszam(db))
        c += QStringLiteral(" (") + TervixCommonTools::CrossTrans(QStringLiteral("tételszám")) + QStringLiteral(": ") +
             FormatFloat(QStringLiteral(",##0."), db) + QStringLiteral(" ") + TervixCommonTools::CrossTrans(QStringLiteral("db")) +
             QStringLiteral(")");
    if (Aktiv())
        c = QStringLiteral("<") + c + QStringLiteral(">");
    setText(c);
    setToolTip(Aktiv() ? c : QString());
}

// aAktiv decides whether a condition is made; the button's own state only adds the check for an
// empty collection.
bool TcxTervixEgyeniMezoButton::SQLFeltetel_Generalas_Valasztasbol(bool aAktiv, const QString& aKulcsMezo, QString& oSQL)
{
    oSQL.clear();
    if (!aAktiv || !FVolt_Mar_Valasztas)
        return false;
    if (Aktiv()) {
        int db = 0;
        if (Gyujtott_Tetelszam(db) && db == 0)
            throw Exception(QStringLiteral("Az egyéni mező szűrés nem ad eredményt, így a lekérdezés sem fog!"));
    }
    // The text starts with " and ", so the caller's statement must already have a where clause.
    oSQL = QStringLiteral(" and ") + aKulcsMezo + QStringLiteral(" in (select kapcsolt_kod from ") +
           TablaAzonosito(Gyujto_Tabla_Nev()) + QStringLiteral(")");
    return true;
}

bool TcxTervixEgyeniMezoButton::SQLFeltetel_Generalas_Alap(const QString& aKulcsMezo, QString& oSQL)
{
    return SQLFeltetel_Generalas_Valasztasbol(Aktiv(), aKulcsMezo, oSQL);
}

namespace cxTervixEgyeniMezoButton {

void EgyeniMezoButtonLetrehozas(QWidget* aForm, TLayoutGroup* aGroup, const QString& aTabla,
                                TcxTervixEgyeniMezoButton*& oButton, TLayoutGroup*& oGroup, bool aKeret,
                                const QString& aCimke, int aIgazitas)
{
    oButton = new TcxTervixEgyeniMezoButton(aForm);
    oButton->setFixedWidth(192);
    oButton->SetKapcsolt_Tabla(aTabla);
    if (!aCimke.isEmpty())
        oButton->SetCimke(aCimke);
    oGroup = aGroup->AddGroup(ldHorizontal);
    if (aKeret)
        oGroup->setStyleSheet(QStringLiteral("TLayoutGroup { border: 1px solid palette(mid); }"));
    oGroup->AddItem(oButton, QString(), TLayoutAlignHorz(aIgazitas));
}

}  // namespace cxTervixEgyeniMezoButton
