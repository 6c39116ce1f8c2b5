#pragma once
// The skeleton shared by the property editors of the custom fields and of
// the CRM properties: one tab page per category holding the editing units
// of its properties, the unit's framed group with its header buttons, and
// the editor that puts the tab widget into a layout group of the host,
// makes one unit per property through the family's editor factories and
// hands out every unit.

#include "base/kxsystools.h"
#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/editors/editorfactory.h"
#include "platform/gui/layoutcontrol.h"

#include <QBoxLayout>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTabWidget>

#include <vector>

class TTVEE_GroupBox;

// What the editing units of both families share: the framed group with the
// "Elemek szerkesztése" and "Mentse-e?" header buttons, the editing control
// with the factory that made it, and the keep-the-value switch.
class TITVEE_ControlAlap : public QObject {
    Q_OBJECT
public:
    explicit TITVEE_ControlAlap(QObject* aOwner = nullptr);
    // Frees the item, the editing control and the group.
    ~TITVEE_ControlAlap() override;

    void Allapot_Frissitese();
    void Mentes_Valtas();
    virtual void ElemekSzerkesztese() = 0;

    bool CsakOlvashato() const { return FCsakOlvashato; }
    bool SaveThis() const { return FSaveThis; }
    void SetSaveThis(bool value) { FSaveThis = value; }
    QWidget* AssocCtrl() const { return FAssocCtrl; }
    TTVEE_GroupBox* Group() const;
    TLayoutItem* ControlItem() const { return FControlItem; }
    // The factory of the editing control (null before Init).
    const TEditorFactory* Factory() const { return FFactory; }

protected:
    // Places the group into aGroup and the control into the group; the
    // descriptor (caption) must already be known.
    void Elhelyezes(TLayoutGroup* aGroup, QWidget* aCtrl, const TEditorFactory* aFactory, bool aCsakOlvashato);
    // The property's name and whether it is mandatory, for the caption.
    virtual QString Felirat() const = 0;
    virtual bool Kotelezo() const = 0;
    // A list control: the code list can be edited from the unit.
    bool ListaVezerlo() const { return FFactory && FFactory->HasEntries(); }

    bool FSaveThis = true;
    QPointer<TLayoutGroup> FMainGroup;
    QPointer<TTVEE_GroupBox> FGroup;
    QPointer<TLayoutItem> FControlItem;
    QPointer<QWidget> FAssocCtrl;
    const TEditorFactory* FFactory = nullptr;
    bool FCsakOlvashato = false;
};

// One category page; its editing units (TControl) are its children.
template <class TControl>
class TTVEE_TabSheetAlap : public QObject {
public:
    using TVezerlo = TControl;

    // aNevElotag + the category code names the page's group.
    TTVEE_TabSheetAlap(QObject* aOwner, const QString& aNevElotag) : QObject(aOwner), FNevElotag(aNevElotag) {}
    ~TTVEE_TabSheetAlap() override
    {
        ClearControls();
        delete FGroup.data();
    }

    void Init(QTabWidget* aTabs, int aTag, const QString& aCaption)
    {
        FMainGroup = aTabs;
        FTag = aTag;
        FGroup = new TLayoutGroup(ldVertical);
        FGroup->setObjectName(FNevElotag + QString::number(aTag));
        aTabs->addTab(FGroup, aCaption);
    }
    // The units of the page in creation order.
    QList<TControl*> GetControls() const
    {
        QList<TControl*> list;
        for (QObject* c : children())
            if (auto* u = qobject_cast<TControl*>(c))
                list << u;
        return list;
    }
    void ClearControls()
    {
        for (TControl* c : GetControls())
            delete c;
    }
    TLayoutGroup* Group() const { return FGroup; }
    int Tag() const { return FTag; }

private:
    QString FNevElotag;
    QPointer<QTabWidget> FMainGroup;
    QPointer<TLayoutGroup> FGroup;
    int FTag = 0;
};

// The editor's pages and the settings both editors read; building the pages
// and loading and saving the values stay with each editor.
template <class TTabSheet>
class TTVEE_EditorAlap : public QObject {
public:
    using TVezerlo = typename TTabSheet::TVezerlo;

    TTVEE_EditorAlap(QObject* aOwner, const QString& aNev) : QObject(aOwner) { setObjectName(aNev); }
    ~TTVEE_EditorAlap() override { ClearControls(); }

    void Init(TLayoutGroup* aGroup) { FMainGroup = aGroup; }
    void ClearControls()
    {
        for (TTabSheet* p : FPages)
            delete p;
        FPages.clear();
        delete FPGCItem.data();
        delete FPGC.data();
    }
    void GetAllControlsTo(QList<TVezerlo*>& aList) const
    {
        aList.clear();
        for (TTabSheet* p : FPages)
            aList << p->GetControls();
    }
    // Every unit stops keeping its value and hides its control.
    void Uncheck_All()
    {
        QList<TVezerlo*> list;
        GetAllControlsTo(list);
        for (TVezerlo* c : list) {
            c->SetSaveThis(false);
            c->Allapot_Frissitese();
        }
    }

    TLayoutGroup* MainGroup() const { return FMainGroup; }
    QTabWidget* Pages() const { return FPGC; }
    const QString& SzuloAdat_TipusNev() const { return FSzuloAdat_TipusNev; }
    void SetSzuloAdat_TipusNev(const QString& v) { FSzuloAdat_TipusNev = v; }
    bool SzerkeszthetiATorzsadatot() const { return FSzerkeszthetiATorzsadatot; }
    void SetSzerkeszthetiATorzsadatot(bool v) { FSzerkeszthetiATorzsadatot = v; }

protected:
    // Clears the editor and puts an empty tab widget named aNev into the host
    // group; false without a host group.
    bool LapokKezdese(const QString& aNev)
    {
        ClearControls();
        if (!FMainGroup)
            return false;
        FPGC = new QTabWidget();
        FPGC->setObjectName(aNev);
        FPGCItem = FMainGroup->AddItem(FPGC, QString(), ahClient);
        return true;
    }
    // A new page of the category, after the others.
    TTabSheet* UjLap(TTabSheet* aLap, int aKateg, const QString& aCaption)
    {
        FPages.push_back(aLap);
        aLap->Init(FPGC, aKateg, aCaption);
        return aLap;
    }
    // One page per category and one unit per property of aTulajdonsagok
    // (rows ordered by category; columns kateg_kod, kateg_nev), the editing
    // control made by the factory aGyarak has for the property's type; a type
    // without a factory gets no unit. aLeiro reads a row's descriptor. Then
    // LapokLezarasa.
    template <class FLeiro>
    bool LapokEpitese(TDataSet* aTulajdonsagok, FLeiro aLeiro, const TEditorFactoryRegistry& aGyarak)
    {
        TTabSheet* page = nullptr;
        int elozo = 0;
        int szamlalo = 0;
        for (aTulajdonsagok->First(); !aTulajdonsagok->Eof(); aTulajdonsagok->Next()) {
            const int kateg = aTulajdonsagok->FieldByName(QStringLiteral("kateg_kod"))->AsInteger();
            if (!page || kateg != elozo) {
                page = UjLap(new TTabSheet(FPGC), kateg, aTulajdonsagok->FieldByName(QStringLiteral("kateg_nev"))->AsString());
                elozo = kateg;
            }
            ++szamlalo;
            const auto l = aLeiro(aTulajdonsagok);
            const TEditorFactory* gyar = aGyarak.FactoryFor(l.Tipus);
            if (!gyar)
                continue;
            QWidget* ctrl = gyar->Create();
            auto* unit = new TVezerlo(page);
            ctrl->setObjectName(QStringLiteral("CTR_%1_%2_%3").arg(szamlalo).arg(l.Tipus, kxsystools::EscapeNonIdentChars(l.Nev)));
            ctrl->setToolTip(l.Leiras);
            unit->Init(page->Group(), ctrl, l, !FSzerkeszthetiATorzsadatot);
        }
        return LapokLezarasa();
    }
    // Ends every page with a stretch; true when there is a page.
    bool LapokLezarasa()
    {
        for (TTabSheet* p : FPages)
            if (auto* lay = static_cast<QBoxLayout*>(p->Group()->layout()))
                lay->addStretch(1);
        return !FPages.empty();
    }

    QPointer<QTabWidget> FPGC;
    QPointer<TLayoutItem> FPGCItem;
    std::vector<TTabSheet*> FPages;
    QString FSzuloAdat_TipusNev;
    bool FSzerkeszthetiATorzsadatot = false;
    QPointer<TLayoutGroup> FMainGroup;
};

// The entries of a code list, in the order of aSql: its names and keys
// (columns nev and kod) for the property aPropKod (parameter pk).
void TVEE_KodNevekBetoltese(QStringList& aLista, QList<int>& aKulcsok, const QString& aSql, int aPropKod);
