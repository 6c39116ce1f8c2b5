#pragma once
// The package picker: the modal window in which the user chooses packages
// of one article and the quantity to take from each, also the hub of the
// package commands. The arithmetic and checks are TCikkCsomagValasztoLogika;
// the window binds its grids and boxes to it.

#include "framework/tervixformdevexunit.h"
#include "stock/engine/tervixcsomagkodok.h"
#include "ui_cikkcsomagvalaszto.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class TCikkCsomagValasztoLogika;
class TDataSource;
class TcxGrid;
class TElemzoGrid;
class TcxGridDBTableView;
class TcxStyle;

class Tfrm_CikkCsomagValaszto : public TTervixDevExForm, public Ui::Tfrm_CikkCsomagValaszto {
    Q_OBJECT
public:
    explicit Tfrm_CikkCsomagValaszto(QObject* AOwner = nullptr);
    ~Tfrm_CikkCsomagValaszto() override;

    TCikkCsomagValasztoLogika* Logika() const { return FLogika; }

    // Layout by the request (after Logika()->Inditas()), then the list.
    void Elokeszites(const QStringList& aKodok, const QList<double>& aMennyisegek);
    void Frissites();
    // After a load: the roll-label id display and, once, the saved layout.
    void BetoltesUtan();
    bool FElrendezesBetoltve = false;
    void ReCalc();

    // Handlers.
    void btnFrissitClick();
    void b_kijeloltek_hozzaadasaClick();
    void b_jelolest_torolClick();
    void b_kijelol_mennyiseggelClick();
    void b_torol_egyetClick();
    void b_torol_mindClick();
    void b_felClick();
    void b_leClick();
    void b_auto_MennyisegClick();
    void b_okClick();
    void b_bontas_jelzoClick();
    void b_csk_kodClick();
    void MegjegyzesClick();
    void BlokkolasClick();
    void AttarolasClick(bool aKonszignacio);

    TcxGridDBTableView* tvLista;
    TcxGridDBTableView* tvKiv;
    TDataSource* dsLista;
    TDataSource* dsKiv;
    QMenu* pmEgyeb;
    QMenu* pmAttarolasok;
    QAction *miMegjegyzes, *miBlokkolas, *miKiadasStorno, *miRaklapMeret, *miKonszigAttarolas, *miAttarolas,
        *miSelejtMegkotes, *miFoglalasUjraszamitas, *miTeljesSelejtezes, *miKulsoAzoArchivalas, *miReklamacio,
        *miSelejtRaktarba, *miEgyszeruCsomaglista;

private:
    // The marked packages in the grid's order.
    QList<int> Jeloltek() const;
    void SzurokAtvetele();
    void ListaOszlopok();
    int FokuszaltKod() const;

    TCikkCsomagValasztoLogika* FLogika;
    TcxStyle* FJeloltStilus;
    TcxStyle* FSargaStilus;
    TcxStyle* FKiadniStilus;
};

namespace CikkCsomagValaszto {

// The picker for the article; true on OK with the chosen codes and
// quantities (in order) and the need-change record; on cancel the arrays
// and the record stay as given.
bool CikkCsomag_Valasztas(int aCikk_Kod, bool aCsakAktivakatEngedi, const QVariant& aSzuksegesMennyiseg,
                          const QVariant& aIrany, bool aCsakMegtekintes, QStringList& aCsomagKodok,
                          QList<double>& aMennyisegek, bool aTerheleshez,
                          bool aMagasraktarban_Levokre_Csak_Teljes_Mennyiseg_Valaszthato,
                          bool aKonszignacios_Vagy_Attarolasi_Beszerzesi_Cikk_Valasztas, const QVariant& aRaktar,
                          TCikkCsomagValasztas_IgenyMod_Rekord& aIgenyMod, int aPozicio_Kod,
                          bool aFoglalt_Csomagok_Nem_Valaszthatoak);
// View only, positioned on the package.
void CikkCsomag_Megtekintes(int aCikk_Kod, int aCsomag_Kod);

}  // namespace CikkCsomagValaszto
