#pragma once
// The master of the form types: the list with its filters, new, edit,
// inactivate or restore, copy with fields, code lists and rights, the
// field list and the design view of a type, and the view, fill and
// inactivate rights of users and groups.

#include "framework/tervixformdevexunit.h"
#include "platform/grid/gridcolumns.h"
#include "platform/gui/forms.h"
#include "ui_frmmburlapurlap.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class TcxGridDBTableView;
class TDataSource;
class TTervixQuery;

class Tfrm_BMUrlap_Urlap : public TTervixDevExForm, public Ui::Tfrm_BMUrlap_Urlap {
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
    TcxGridDBTableView* gv_tipusok;

protected:
    void DoClose(TCloseAction& action) override;
};

void UrlapTipusokSzerkesztese();

// Runs a command of a list window; a raised error is shown in the error box
// instead of leaving the button's handler.
void UrlapParancs(const std::function<void()>& aParancs);

// The read-only view of a list window's grid on ds with the given columns.
TcxGridDBTableView* UrlapNezet(TcxGrid* g, TDataSource* ds, const TGridColumns& oszlopok);
// A new such grid named nev.
TcxGrid* UrlapRacs(const QString& nev, TDataSource* ds, const TGridColumns& oszlopok,
                   TcxGridDBTableView** oView = nullptr);
