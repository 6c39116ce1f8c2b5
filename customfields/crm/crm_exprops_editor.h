#pragma once
// The CRM property editor of one record: one tab page per category of the
// record's bound table, one framed control per property (the editing
// controls of the custom-field editor), load, required-value check and
// save; and the window that hosts it.

#include "customfields/crm/crmextprops_shared.h"
#include "framework/tervixformdevexunit.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

class QTabWidget;
class TButton;
class TLayoutControl;
class TLayoutGroup;
class TLayoutItem;
class TTVEE_GroupBox;
class TTervixQuery;

namespace CRM_Exprops_Editor {

class TITVEE_Control : public QObject {
    Q_OBJECT
public:
    explicit TITVEE_Control(QObject* aOwner = nullptr);
    ~TITVEE_Control() override;

    void Init(TLayoutGroup* aGroup, QWidget* aCtrl, const CRMExtProps_Shared::TTVEPropLeiro& aLeiro, bool aCsakOlvashato);
    void Load_From_DB(const QString& aKapcsolt_Kod);
    void RefreshValues_From_DB();
    void GetSelectedToList(CRMExtProps_Shared::TErtekek& oErtekek, int& oListaTipus) const;
    void Ertekek_Megjelenitese();
    bool IsValueOK(QString& MezoNev, CRMExtProps_Shared::TErtekek& oErtekek, int& ListaTipus) const;
    bool Save_To_DB();
    // The values and row keys before a save, put back when its transaction rolls back.
    struct TAllapot {
        CRMExtProps_Shared::TErtekek Ertekek;
        QStringList Kodok;
    };
    TAllapot Allapot() const { return {FErtekek, FSeged->Utolso_Adat_Kodok()}; }
    void Visszaallitas(const TAllapot& a);
    QString SelectedItems() const;
    QString ItemText() const;
    void SetItemText(const QString& aText);
    void Allapot_Frissitese();
    void Mentes_Valtas();
    void ElemekSzerkesztese();

    CRMExtProps_Shared::TTVEPropLeiro PropRec() const { return FSeged->Leiro(); }
    bool CsakOlvashato() const { return FCsakOlvashato; }
    bool SaveThis() const { return FSaveThis; }
    void SetSaveThis(bool value) { FSaveThis = value; }
    const CRMExtProps_Shared::TErtekek& Ertekek() const { return FErtekek; }
    QWidget* AssocCtrl() const { return FAssocCtrl; }
    TTVEE_GroupBox* Group() const { return FGroup; }
    TLayoutItem* ControlItem() const { return FControlItem; }

private:
    bool FSaveThis = true;
    QPointer<TLayoutGroup> FMainGroup;
    QPointer<TTVEE_GroupBox> FGroup;
    QPointer<TLayoutItem> FControlItem;
    CRMExtProps_Shared::TTVE_DB_Muvelet_Seged* FSeged;
    CRMExtProps_Shared::TErtekek FErtekek;
    QPointer<QWidget> FAssocCtrl;
    TTervixQuery* FComboQuery;
    bool FComboRendezve = false;
    QString FKapcsolt_Kod;
    bool FCsakOlvashato = false;
};

class TTVEE_TabSheet : public QObject {
    Q_OBJECT
public:
    explicit TTVEE_TabSheet(QObject* aOwner = nullptr);
    ~TTVEE_TabSheet() override;
    void Init(QTabWidget* aTabs, int aTag, const QString& aCaption);
    QList<TITVEE_Control*> GetControls() const;
    void ClearControls();
    TLayoutGroup* Group() const { return FGroup; }
    int Tag() const { return FTag; }

private:
    QPointer<QTabWidget> FMainGroup;
    QPointer<TLayoutGroup> FGroup;
    int FTag = 0;
};

class TTervixCRM_Extprops_Editor : public QObject {
    Q_OBJECT
public:
    explicit TTervixCRM_Extprops_Editor(QObject* aOwner = nullptr);
    ~TTervixCRM_Extprops_Editor() override;

    void Init(TLayoutGroup* aGroup);
    bool Build_Editor(TLayoutControl* aLayout);
    void Load_Data();
    // Checks every control, then saves them all in one transaction.
    bool Save_Data();
    void Uncheck_All();
    void ClearControls();
    void GetAllControlsTo(QList<TITVEE_Control*>& aList) const;
    static void ReloadComboItems(QStringList& aLista, QList<int>& aKulcsok, const CRMExtProps_Shared::TTVEPropLeiro& aLeiro,
                                 bool aRendezett);

    TLayoutGroup* MainGroup() const { return FMainGroup; }
    QTabWidget* Pages() const { return FPGC; }
    const QString& DataBaseName() const { return FDataBaseName; }
    void SetDataBaseName(const QString& v) { FDataBaseName = v; }
    const QString& SzuloAdat_TipusNev() const { return FSzuloAdat_TipusNev; }
    void SetSzuloAdat_TipusNev(const QString& v) { FSzuloAdat_TipusNev = v; }
    const QString& SzuloAdat_Kod() const { return FSzuloAdat_Kod; }
    void SetSzuloAdat_Kod(const QString& v) { FSzuloAdat_Kod = v; }
    bool SzerkeszthetiATorzsadatot() const { return FSzerkeszthetiATorzsadatot; }
    void SetSzerkeszthetiATorzsadatot(bool v) { FSzerkeszthetiATorzsadatot = v; }

private:
    QPointer<QTabWidget> FPGC;
    QPointer<TLayoutItem> FPGCItem;
    std::vector<TTVEE_TabSheet*> FPages;
    QString FSzuloAdat_TipusNev;
    QString FDataBaseName;
    QString FSzuloAdat_Kod;
    bool FSzerkeszthetiATorzsadatot = false;
    QPointer<TLayoutGroup> FMainGroup;
};

}  // namespace CRM_Exprops_Editor

class Tfrm_CRMExtProps_Editor : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProps_Editor(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProps_Editor() override;

    void FormShow();
    void BitBtn1Click();
    void b_delClick();
    void bbtn_saveClick();
    void RecreateEditor();
    void SetKapcsoltKod(int aKod) { FKapcsolt_Kod = aKod; }

    CRM_Exprops_Editor::TTervixCRM_Extprops_Editor* FEditor;
    QString FTabla;
    int FKapcsolt_Kod = 0;
    QString FKapcsolt_Nev;
    TTervixQuery* q_tabla;
    TLayoutControl* dxLayoutControl1;
    TLayoutGroup* dxlg_editorbase;
    TButton *BitBtn1, *b_del, *bbtn_save, *bbtn_cancel;
    TLayoutItem *lc_BitBtn1, *lc_b_del, *lc_bbtn_save, *lc_bbtn_cancel;
};

// Opens the editor of one record: modally (true when closed with OK) or,
// with an owner control, embedded in it (false; the window stays with the caller).
bool CRMTulajdonsagEditorMegnyitasa(const QString& aTabla, int aKapcsolt_Kod, const QString& aKapcsolt_Nev,
                                    bool aSzerkeszthetiATorzsadatot, Tfrm_CRMExtProps_Editor*& oForm,
                                    QWidget* aOwner = nullptr);
