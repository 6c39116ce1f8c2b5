#pragma once
// The master of the form types: the list with its filters, new, edit,
// inactivate or restore, copy with fields, code lists and rights, the
// field list and the design view of a type, and the view, fill and
// inactivate rights of users and groups.

#include "framework/tervixformdevexunit.h"
#include "platform/gui/forms.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QRadioButton;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TDataSource;
class TLayoutControl;
class TLayoutGroup;
class TLayoutItem;
class TTervixQuery;

class Tfrm_BMUrlap_Urlap : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_BMUrlap_Urlap(QObject* AOwner = nullptr);

    // Reopens the list and selects aKod (-1: the row that was current).
    void ListaFrissites(int aKod = -1);
    void JogokFrissites();
    int AktualisKod() const;

    void b_ujClick();
    void b_modositasClick();
    void b_torlesClick();
    void b_mezokClick();
    void b_nezetClick();
    void b_masolasClick();
    void b_felhasznalo_felveszClick();
    void b_csoport_felveszClick();
    void b_jog_torlesClick();
    void rbJogClick(int aTag);
    // Copies a type with its fields, their code lists and its rights in one
    // transaction; the new type's code.
    int TipusMasolas(int aKod);

    int FAktivJog = 0;
    TTervixQuery* ql;
    TTervixQuery* qJogok;
    TTervixQuery* qCsoportok;
    TTervixQuery* qFelhasznalok;
    TDataSource* dsl;
    TDataSource* dsJogok;
    TDataSource* dsCsoportok;
    TDataSource* dsFelhasznalok;
    TLayoutControl* dxLayoutControl1;
    TcxGrid* g_tipusok;
    TcxGridDBTableView* gv_tipusok;
    TcxGrid* g_jogok;
    TcxGrid* g_felhasznalok;
    TcxGrid* g_csoportok;
    QCheckBox* cb_csak_aktiv;
    QCheckBox* cb_kapcsolodo;
    TcxLookupComboBox* lc_kapcsolodo;
    QRadioButton* rb_megnez;
    QRadioButton* rb_szerkeszt;
    QRadioButton* rb_inaktiv;
    QLabel* l_mindenki;
    TLayoutItem* li_jogok;
    TLayoutItem* li_jog_torles;
    TLayoutItem* li_mindenki;
    TButton* b_uj;
    TButton* b_modositas;
    TButton* b_torles;
    TButton* b_bezaras;
    TButton* b_mezok;
    TButton* b_nezet;
    TButton* b_masolas;
    TButton* b_frissites;
    TButton* b_jog_torles;
    TButton* b_felhasznalo_felvesz;
    TButton* b_csoport_felvesz;

protected:
    void DoClose(TCloseAction& action) override;
};

void UrlapTipusokSzerkesztese();

// Runs a command of a list window; a raised error is shown in the error box
// instead of leaving the button's handler.
void UrlapParancs(const std::function<void()>& aParancs);

// A read-only grid of the list windows on ds with the given columns (field, caption).
TcxGrid* UrlapRacs(const QString& nev, TDataSource* ds, const QList<QPair<const char*, QString>>& oszlopok,
                   TcxGridDBTableView** oView = nullptr);

// Set by the field master: opens the field list of a type.
extern std::function<void(int aUrlapTipus_Kod)> UrlapMezokSzerkeszteseProc;
