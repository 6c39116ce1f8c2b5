#pragma once
// The CRM property editor of one record: one tab page per category of the
// record's bound table, one framed control per property (the editing
// controls of the custom-field editor), load, required-value check and
// save; and the window that hosts it.

#include "customfields/crm/crmextprops_shared.h"
#include "customfields/tveeszerkesztoalap.h"
#include "framework/tervixformdevexunit.h"

#include <QObject>
#include <QPointer>
#include <QString>

class TPgTransaction;
class TButton;
class TLayoutControl;
class TLayoutGroup;
class TLayoutItem;
class TEditorFactoryRegistry;
class TTVEE_GroupBox;
class TTervixQuery;

namespace CRM_Exprops_Editor {

// The editing controls of the CRM properties by property type.
const TEditorFactoryRegistry& CRMSzerkesztok();

class TITVEE_Control : public TITVEE_ControlAlap {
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
    bool Save_To_DB(TPgTransaction& aTr);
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
    void ElemekSzerkesztese() override;

    CRMExtProps_Shared::TTVEPropLeiro PropRec() const { return FSeged->Leiro(); }
    const CRMExtProps_Shared::TErtekek& Ertekek() const { return FErtekek; }

protected:
    QString Felirat() const override { return FSeged->Leiro().Nev; }
    bool Kotelezo() const override { return FSeged->Leiro().Kotelezo; }

private:
    CRMExtProps_Shared::TTVE_DB_Muvelet_Seged* FSeged;
    CRMExtProps_Shared::TErtekek FErtekek;
    TTervixQuery* FComboQuery;
    bool FComboRendezve = false;
    QString FKapcsolt_Kod;
};

class TTVEE_TabSheet : public TTVEE_TabSheetAlap<TITVEE_Control> {
    Q_OBJECT
public:
    explicit TTVEE_TabSheet(QObject* aOwner = nullptr);
};

class TTervixCRM_Extprops_Editor : public TTVEE_EditorAlap<TTVEE_TabSheet> {
    Q_OBJECT
public:
    explicit TTervixCRM_Extprops_Editor(QObject* aOwner = nullptr);
    ~TTervixCRM_Extprops_Editor() override;

    bool Build_Editor(TLayoutControl* aLayout);
    void Load_Data();
    // Checks every control, then saves them all in one transaction.
    bool Save_Data();
    static void ReloadComboItems(QStringList& aLista, QList<int>& aKulcsok, const CRMExtProps_Shared::TTVEPropLeiro& aLeiro,
                                 bool aRendezett);

    const QString& DataBaseName() const { return FDataBaseName; }
    void SetDataBaseName(const QString& v) { FDataBaseName = v; }
    const QString& SzuloAdat_Kod() const { return FSzuloAdat_Kod; }
    void SetSzuloAdat_Kod(const QString& v) { FSzuloAdat_Kod = v; }

private:
    QString FDataBaseName;
    QString FSzuloAdat_Kod;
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
