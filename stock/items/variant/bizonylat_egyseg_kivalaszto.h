#pragma once
// The package chooser of the customer-variant stock: the packages
// (cikk_egyseg) of one article in a filtered list of available packages,
// moved into the list of chosen packages one by one, by check marks, by a
// required quantity or by a scanned barcode; the serial continuity of the
// chosen ones shown; split, first location, label, history and the
// customer order of a package. On OK the caller gets the chosen codes.
// Both lists live in temporary tables of the connection.

#include "framework/tervixformdevexunit.h"
#include "ui_bizonylat_egyseg_kivalaszto.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
enum TKulsosBelsos_Mix_Ellenorzesi_Szint { tkbmesz_Nincs, tkbmesz_Ellenoriz, tkbmesz_Tilt };

class Tfrm_Bizonylat_Egyseg_Szerkeszto : public TTervixDevExForm, public Ui::Tfrm_Bizonylat_Egyseg_Szerkeszto {
    Q_OBJECT
public:
    explicit Tfrm_Bizonylat_Egyseg_Szerkeszto(QObject* AOwner = nullptr);
    ~Tfrm_Bizonylat_Egyseg_Szerkeszto() override;

    // The set-up of the opening routine (before the form shows).
    void Beallitas(int aCikk_Kod, const QStringList& aTiltottKodok, int aRaktarTipus,
                   TKulsosBelsos_Mix_Ellenorzesi_Szint aMix, double aSzukseges_Mennyiseg, bool aValasztas);
    // The codes of the chosen table.
    QStringList Kivalasztott_Kodok() const;

    // Refresh of the available list; positioned on aKod when it is above 0.
    void Frissites(int aKod = 0);
    void Kivalasztottak_Frissitese();

    // Handlers.
    void btnFrissitesClick();
    void btnAlapRaktarClick();
    void btnNincsAlapRaktarClick();
    void btnUgrasClick();
    void btnSorszamKeresesClick();
    void btnElsoHelykodClick();
    void btnBontasClick();
    void btnEletutClick();
    void btnVevoiRendelesClick();
    void btnCimkeClick();
    void btnVonalkodClick();
    void btnHozzaadAktualisClick();
    void btnHozzaadKijeloltekClick();
    void btnCsoportosClick();
    void btnTorlesClick();
    void btnMindetTorliClick();
    void btnOKClick();
    void cbRaktarTipusChange();

    TTervixQuery* qLista = nullptr;   // the available packages
    TTervixQuery* qKiv = nullptr;     // the chosen packages
    TDataSource *dsLista = nullptr, *dsKiv = nullptr;
    TcxGridDBTableView *tvLista = nullptr, *tvKiv = nullptr;

    int FCikk_Kod = 0;
    double FSzukseges_Mennyiseg = 0;
    double FKivalasztott_Mennyiseg = 0;
    TKulsosBelsos_Mix_Ellenorzesi_Szint FMix = tkbmesz_Nincs;
    QString FKodokTiltottakStr;
    QString FTempName;
    QString FKivTablaNev;

private:
    void Raktarak_Betoltese();
    int Raktartipus() const;
    // Copies the package into the chosen table.
    void Hozzaadas(int aKod);
    int AktualisKod() const;

};

namespace Bizonylat_Egyseg_Kivalaszto {

// Opens the chooser of the article's packages; true on OK with the codes.
bool Csomagok_Kivalasztasa(int aCikk_Kod, const QStringList* aTiltottKodok, int aRaktarTipus,
                           TKulsosBelsos_Mix_Ellenorzesi_Szint aMix, double aSzukseges_Mennyiseg, bool aValasztas,
                           QStringList& vKodok);

// The package splitter of the customer-variant stock, assigned by its unit
// (unassigned it counts as cancelled): the new package codes come back.
// The serial range and location dialogs are those of the voucher editor
// (VirelBizonylat::Sorszam_Szerkesztes, VirelBizonylat::Lokacio_Valasztas),
// the history that of the labels (VirelQRPCikkCsomagCimke::Csomag_Eletut).
extern std::function<bool(int aKod, QStringList& vUjKodok)> Csomag_Bontasa;

}  // namespace Bizonylat_Egyseg_Kivalaszto
