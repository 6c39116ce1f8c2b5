#pragma once
// The read-only CRM summary of one partner and its contacts (the property
// report of a code table of the partner and its contacts), and the dialog
// of one account-manager row of a partner.

#include "framework/tervixformdevexunit.h"

#include <QList>
#include <QString>

class QCheckBox;
class QGroupBox;
class QTabWidget;
class TButton;
class TDataSet;
class TDataSource;
class TLayoutControl;
class TLayoutGroup;
class TLayoutItem;
class TTervixDBPopupUserGrid;
class TTervixQuery;
class TcxComboBox;
class TcxDBSzotarComboBox;
class TcxGrid;
class TcxGridDBTableView;
class TcxMemo;
class TcxTextEdit;

class Tfrm_CRMExtProps_Partner_Osszefoglalo_2 : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CRMExtProps_Partner_Osszefoglalo_2(QObject* AOwner = nullptr);
    ~Tfrm_CRMExtProps_Partner_Osszefoglalo_2() override;

    // False when a contact of mode 2 is not the partner's (after the message).
    bool Prepare(const QString& Partner_Kod, int ElemKod);
    void SetDetails();
    void chb_egyClick();
    void ComboBox1Click();
    void PageControl1Change();

    int FDialogusMod = 0;
    QString FPartnerNev;
    bool FRefresh = true;
    TLayoutControl* dxLayoutControl1;
    // The tabbed group, in a group captioned with the partner's name.
    QGroupBox* dxlg_keret;
    QTabWidget* dxlg_pagecontrol;
    TLayoutGroup* dxlg_partner;
    TLayoutGroup* dxlg_kapcst;
    TcxGrid* cxGrid1;
    TcxGridDBTableView* cxGrid1DBTableView1;
    TcxGrid* cxGrid2;
    TcxGridDBTableView* cxGrid2DBTableView1;
    QCheckBox* chb_egy;
    TcxComboBox* ComboBox1;
    QList<int> ComboBox1Kodok;
    TLayoutItem* lc_ComboBox1;
    TcxTextEdit *e_nev, *e_kateg, *e_tul;
    TcxMemo* m_ertek;
    TTervixQuery *q_partner, *q_nev, *q_nevek;
    TDataSource *dso_partner, *dso_nev;
    TButton *b_ok, *b_megsem;
};

class TPartnerUserForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit TPartnerUserForm(QObject* AOwner = nullptr);
    ~TPartnerUserForm() override;

    void TervixDevExFormCreate();

    TDataSource* UgyintezokSource;
    TLayoutControl* dxLayoutControl1;
    TTervixDBPopupUserGrid* TervixDBPopupUserGrid1;
    TcxDBSzotarComboBox* cbSzerepkorok;
    TButton *b_ok, *b_megsem;
};

// Mode 0: partner and contacts, 1: the partner only, 2: one contact (aElemKod).
bool CRMPartnerOsszefoglalo(const QString& aPartnerKod, int aMod, int aElemKod);
bool PartnerUgyintezoSzerkesztes(TDataSet* aUgyintezok);
