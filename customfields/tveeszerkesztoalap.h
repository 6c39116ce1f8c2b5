#pragma once
// The skeleton shared by the property editors of the custom fields and of
// the CRM properties: one tab page per category holding the editing units
// of its properties, and the editor that puts the tab widget into a layout
// group of the host and hands out every unit.

#include "platform/gui/layoutcontrol.h"

#include <QBoxLayout>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTabWidget>

#include <vector>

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
