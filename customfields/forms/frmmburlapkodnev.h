#pragma once
// The code list of one list field of a form type: new items, renaming,
// deleting unused items and ordering them.

#include "customfields/forms/dmmburlap.h"
#include "customfields/tvekodnevalap.h"

class Tfrm_MBUrlap_KodNev : public TKodNevAblakAlap {
    Q_OBJECT
public:
    explicit Tfrm_MBUrlap_KodNev(QObject* AOwner = nullptr);
    ~Tfrm_MBUrlap_KodNev() override;

    // The field's title and reordering, then the list.
    void SetPropLeiro(const TMBURMezoLeiro& aLeiro);

    TMBURMezoLeiro FPropLeiro;
    TcxGrid* g;
    TButton* bbtn_fel;
};

void KodListaSzerkesztese(const TMBURMezoLeiro& aLeiro);
