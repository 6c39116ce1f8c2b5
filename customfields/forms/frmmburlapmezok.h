#pragma once
// The fields of one form type: new, edit, delete unused fields, copy with
// the code list, the title field, the value list of list fields, the
// design view and the order of the fields.

#include "framework/tervixformdevexunit.h"
#include "platform/gui/forms.h"

class TClientDataSet;
class TDataSource;
class TLayoutControl;
class TLayoutItem;
class TTervixQuery;
class TcxGrid;

class Tfrm_BMUrlap_Mezok : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_BMUrlap_Mezok(QObject* AOwner = nullptr);

    void SetUrlapTipus(int aKod);
    void Frissites(int aKod);
    int AktualisKod() const;
    void b_ujClick();
    void b_modositasClick();
    void b_torlesClick();
    void b_masolasClick();
    void b_cimClick();
    void b_listaClick();
    void b_nezetClick();
    void Mozgatas(int aIrany);
    void ListaMozgas();

    int FUrlapTipus_Kod = -1;
    TClientDataSet* FTipusok;
    TTervixQuery* ql;
    TTervixQuery* q_props;
    TDataSource* dsl;
    TLayoutControl* dxLayoutControl1;
    TcxGrid* g;
    TButton *b_uj, *b_modositas, *b_torles, *b_masolas, *b_cim, *b_lista, *b_nezet, *b_frissites, *b_bezaras;
    TButton *bbtn_elore, *bbtn_fel, *bbtn_le, *bbtn_hatra;
    TLayoutItem *li_elore, *li_fel, *li_le, *li_hatra;
};

void UrlapMezokSzerkesztese(int aUrlapTipus_Kod);
