#pragma once
// Where one package lies, and its putaway or retrieval through the
// high-bay warehouse's lists ("Csomag áthelyezés / -mozgatás").

#include "framework/tervixformdevexunit.h"
#include "ui_cikkcsomagrelokacio.h"

#include <QString>

#include <memory>

class QLabel;
class TDataSource;
class TTervixCikkCsomagData;
class TcxTextEdit;

namespace CikkCsomagRelokacio {

// True when something was changed.
bool CikkCsomag_Relokacio(const QString& aCsomag_Azonosito);
// Take the package off the list, then clear its store and location in one
// transaction; raise on failure (the package then stays off the list).
void Kitarolasi_Listarol_Torles(int aCsomag_Kod);
void Betarolasi_Listarol_Torles(int aCsomag_Kod);

}  // namespace CikkCsomagRelokacio

class Tfrm_CikkCsomagRelokacio : public TTervixDevExForm, public Ui::Tfrm_CikkCsomagRelokacio {
    Q_OBJECT
public:
    explicit Tfrm_CikkCsomagRelokacio(QObject* AOwner = nullptr);
    ~Tfrm_CikkCsomagRelokacio() override;

    TTervixCikkCsomagData* FCSD;   // owned (child)
    int FRaktar_Kod = 0;
    bool FSokadik = false;
    bool FValtozott = false;

    TDataSource* dsCSD;

    // False (after the error) when no package has the identifier.
    bool Csomag_Betoltes();
    void BetarolasClick();
    void KitarolasClick();
    void ListarolTorlesClick(QObject* Sender);

protected:
    bool event(QEvent* e) override;
};
