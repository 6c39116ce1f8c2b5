#pragma once
// The dialog of one form type: name, entity kind (new types only), area,
// the "everybody" flags, the active flag and the copy options.

#include "framework/tervixformdevexunit.h"
#include "platform/gui/forms.h"

class QCheckBox;
class TcxLookupComboBox;
class TcxSzotarComboBox;
class TcxTextEdit;
class TLayoutControl;
class TLayoutItem;
class TTervixQuery;

class Tfrm_MBurlap_UrlapTipus_Szerkeszto : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_MBurlap_UrlapTipus_Szerkeszto(QObject* AOwner = nullptr);

    // Opens the type (-1: a new one at aSorrend) for editing.
    void Megnyitas(int aKod, int aSorrend);
    void btnOKClick();
    void btnMegsemClick();

    int FKod = -1;
    TTervixQuery* q_ut;
    TLayoutControl* dxLayoutControl1;
    TcxTextEdit* e_nev;
    TcxLookupComboBox* lc_entitas;
    TLayoutItem* li_entitas;
    TcxSzotarComboBox* cb_terulet;
    QCheckBox* cb_mindenki_irhatja;
    QCheckBox* cb_mindenki_olvashatja;
    QCheckBox* cb_aktiv;
    QCheckBox* cb_uj_utolso;
    QCheckBox* cb_uj_masol;
    QCheckBox* cb_masolasinaktiv;
    TcxSzotarComboBox* cb_tipus;
    TcxSzotarComboBox* cb_folyamat;
    TcxSzotarComboBox* cb_termek;
    TButton* btnOK;
    TButton* btnMegsem;
};

// Runs the dialog; true and the type's code when closed with OK.
bool UrlapTipusSzerkesztese(int& vKod, int aSorrend);
