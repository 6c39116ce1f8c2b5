#pragma once
// The code list of one list field of a form type: new items, renaming,
// deleting unused items and ordering them.

#include "customfields/forms/dmmburlap.h"
#include "framework/tervixformdevexunit.h"
#include "platform/gui/forms.h"

class TDataSource;
class TLayoutControl;
class TTervixQuery;
class TcxGrid;

class Tfrm_MBUrlap_KodNev : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_MBUrlap_KodNev(QObject* AOwner = nullptr);

    void SetPropLeiro(const TMBURMezoLeiro& aLeiro);
    void Frissites(int aKod);
    // -2 to the first place, -1 one up, +1 one down, +2 to the last place.
    void Mozgatas(int aIrany);
    void b_ujClick();
    void b_modClick();
    void b_torolClick();

    TMBURMezoLeiro FPropLeiro;
    TLayoutControl* dxLayoutControl1;
    TcxGrid* g;
    TTervixQuery* ql;
    TTervixQuery* tl;
    TDataSource* dso_ql;
    TButton *b_frissit, *b_uj, *b_mod, *b_torol, *bbtn_elore, *bbtn_fel, *bbtn_le, *bbtn_hatra, *b_bezar;
};

void KodListaSzerkesztese(const TMBURMezoLeiro& aLeiro);
