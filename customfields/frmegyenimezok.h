#pragma once
// The custom fields in the business forms: the read-only frame of a
// record's values (also shown as a dialog) and the editor window around the
// run-time editor.

#include "framework/tervixformdevexunit.h"

#include <QString>

class TButton;
class TDataSource;
class TEgyeni_Mezo_AdatLekero;
class TLayoutControl;
class TLayoutGroup;
class TTervixClientDataSet;
class TTervixEgyeniMezok_Editor;
class TcxGrid;
class TcxGridDBTableView;

class Tfrm_EgyeniMezok : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_EgyeniMezok(QObject* AOwner = nullptr);
    ~Tfrm_EgyeniMezok() override;

    void Beszuras_Ebbe_A_Groupba(TLayoutGroup* aGroup);
    void Elem_Mutatasa(const QString& aKapcsolt_Tabla, const QString& aKapcsoltNev, int aAdatKod,
                       const QString& aDummyVar, bool aSzerkesztheto);
    void Zaras();
    void b_modositasClick();
    void b_bezarClick();
    void g_egyeni_mezokDBTableView1DblClick();

    TLayoutControl* dxLayoutControl1;
    TTervixClientDataSet* c_egyeni_mezok;
    TDataSource* ds_egyeni_mezok;
    TcxGrid* g_egyeni_mezok;
    TcxGridDBTableView* g_egyeni_mezokDBTableView1;
    TButton* b_modositas;
    TButton* b_bezar;

private:
    TEgyeni_Mezo_AdatLekero* FLekero = nullptr;
    bool FTorzsSzerkesztes = false;
    QString FKapcsoltNev;
    QString FTabla;
    int FKod = 0;
};

class Tfrm_EgyeniMezok_Editor : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_EgyeniMezok_Editor(QObject* AOwner = nullptr);
    ~Tfrm_EgyeniMezok_Editor() override;

    void RecreateEditor();
    void BitBtn1Click();
    void b_delClick();
    void bbtn_saveClick();

    TTervixEgyeniMezok_Editor* Editor() const { return FEditor; }
    TLayoutControl* dxLayoutControl1;
    TLayoutGroup* grp_editor;
    TButton* BitBtn1;
    TButton* b_del;
    TButton* bbtn_save;
    TButton* bbtn_cancel;

    QString FTabla;
    int FKapcsolt_Kod = 0;
    QString FKapcsolt_Nev;

protected:
    void DoShow() override;
    void DoDestroy() override;

private:
    TTervixEgyeniMezok_Editor* FEditor = nullptr;
};

namespace frmEgyeniMezok {

void EgyeniMezokDialogus(const QString& aTabla, int aKod, const QString& aNev, bool aSzerkesztheto);
// Shows the editor window modally (true on OK), or embeds it in aOwner
// (false; the window stays with the caller in oForm).
bool EgyeniMezokSzerkesztoLetrehozasa(const QString& aTabla, int aKod, const QString& aNev,
                                      bool aKodlistaSzerkesztheto, Tfrm_EgyeniMezok_Editor** oForm = nullptr,
                                      QWidget* aOwner = nullptr);

}  // namespace frmEgyeniMezok
