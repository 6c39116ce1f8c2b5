#pragma once
// Where one package lies, and its putaway or retrieval through the
// high-bay warehouse's lists ("Csomag áthelyezés / -mozgatás").

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <memory>

class QLabel;
class TDataSource;
class TTervixCikkCsomagData;
class TcxTextEdit;
namespace Ui {
class Tfrm_CikkCsomagRelokacio;
}

namespace CikkCsomagRelokacio {

// True when something was changed.
bool CikkCsomag_Relokacio(const QString& aCsomag_Azonosito);
// Take the package off the list, then clear its store and location in one
// transaction; raise on failure (the package then stays off the list).
void Kitarolasi_Listarol_Torles(int aCsomag_Kod);
void Betarolasi_Listarol_Torles(int aCsomag_Kod);

}  // namespace CikkCsomagRelokacio

class Tfrm_CikkCsomagRelokacio : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit Tfrm_CikkCsomagRelokacio(QObject* AOwner = nullptr);
    ~Tfrm_CikkCsomagRelokacio() override;

    TTervixCikkCsomagData* FCSD;   // owned (child)
    int FRaktar_Kod = 0;
    bool FSokadik = false;
    bool FValtozott = false;

    TDataSource* dsCSD;
    TcxTextEdit* e_csomag;        // "Csomag:"
    TcxTextEdit* e_helykod;       // "Jelenlegi helykód:"
    QLabel* l_cikk_info;          // "Cikk info:"
    QLabel* l_raktar;             // "Raktár:"
    TButton *b_betarolas, *b_kitarolas, *b_betarolasi_torles, *b_kitarolasi_torles, *b_megsem;

    // False (after the error) when no package has the identifier.
    bool Csomag_Betoltes();
    void BetarolasClick();
    void KitarolasClick();
    void ListarolTorlesClick(QObject* Sender);

protected:
    bool event(QEvent* e) override;

private:
    std::unique_ptr<Ui::Tfrm_CikkCsomagRelokacio> FUi;
};
