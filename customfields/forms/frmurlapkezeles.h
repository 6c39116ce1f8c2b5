#pragma once
// The forms of one entity (a job bag): the form types the user may see,
// grouped by area with their form counts, the forms of the selected type
// shown read-only beside the list, new forms (empty, a copy of the selected
// one or of the newest one), withdrawing forms, printing and the type
// master. The rights of the user-defined forms are applied here.

#include "framework/tervixformdevexunit.h"
#include "platform/gui/forms.h"

#include <QPointer>

class QCheckBox;
class TcxGrid;
class TcxGridDBTableView;
class TcxSzotarComboBox;
class TDataSource;
class TLayoutControl;
class TLayoutGroup;
class TLayoutItem;
class TTervixQuery;
class Tfrm_MBUrlap_Editor;

class Tfrm_Urlapkezeles : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_Urlapkezeles(QObject* AOwner = nullptr);
    ~Tfrm_Urlapkezeles() override;

    void JogokInit();
    void LoadEntitas(int AEntitaskod, bool aTaska_Frissites);
    void CloseDS();
    // The current type changed: buttons, forms, the embedded view.
    void TipusValtas();
    void UrlapValtas();
    void UrlapokFrissites(int aKod = -1);
    void TipusokFrissites();

    // 0 empty, 1 copy of the current form, 2 copy of the newest form.
    void b_ujClick(int aTag);
    void b_inaktivClick();
    // "Módosítás" (editable) and "Megnéz" (read-only) of the current form.
    void b_modositasClick(bool aCsakOlvashato);
    void b_nyomtatasClick();
    void b_torzsadatokClick();

    bool Modosithat(int aTipus) const;
    bool InaktivAllithat(int aTipus) const;
    int AktualisTipus() const;
    int AktualisUrlap() const;
    // The filter group: a type row stays when it matches every ticked filter.
    bool SzuroEgyezik() const;
    void SzurokValtozasa();

    QPointer<Tfrm_MBUrlap_Editor> FUrlap;
    int FEntitas_Kod = -1;
    int FEntitas_tipus = 1;
    int FTipusSzuro = 0;

    TTervixQuery* qUrlaptipusok;
    TTervixQuery* qModosithat;
    TTervixQuery* qInaktivAllithat;
    TTervixQuery* q_urlapok;
    TDataSource* dsUrlaptipusok;
    TDataSource* dso_urlapok;
    TLayoutControl* dxLayoutControl1;
    TcxGrid* g_urlaptipus;
    TcxGridDBTableView* gvUrlaptipus;
    TLayoutItem* li_urlaptipus;
    TcxGrid* g_urlapok;
    TLayoutItem* lcKontener;
    TButton* b_uj;
    TButton* b_uj_masol;
    TButton* b_uj_utolso;
    TButton* b_inaktiv;
    TButton* b_nyomtatas;
    TButton* b_torzsadatok;
    TButton* b_bezaras;
    TButton* b_modositas;
    TButton* b_megnez;
    TLayoutItem* li_modositas;
    TLayoutItem* li_megnez;
    QCheckBox* cb_inaktiv_is;
    TLayoutGroup* lg_szurok;
    QCheckBox* chk_tipus;
    QCheckBox* chk_folyamat;
    QCheckBox* chk_termek;
    TcxSzotarComboBox* cb_urlap_tipus;
    TcxSzotarComboBox* cb_urlap_folyamat;
    TcxSzotarComboBox* cb_urlap_termek;

protected:
    void Activate() override;

private:
    bool FElso = true;
    bool FSzures = false;
};

// Opens the window modally for the entity; with aTipus above 0 only that
// type is listed. "Nincs űrlap kategória!" when no type is visible.
void UrlapkezelesMegnyitas(int aEntitas_Tipus, int aEntitas_Kod, int aTipus);
// The group row caption of an area name: the text after the first ":" and
// the character following it.
QString UrlapTeruletCsoportNev(const QString& aTeruletNev);
