#pragma once
// Letters and network offers of a quote: the offer letter and the quick
// letter, the network offer back to a requesting print shop, the network
// message thread, the template letter, and the window of the letters
// stored for a quote ("Ajánlathoz tartozó levelek").

#include "framework/tervixformdevexunit.h"
#include "ui_ajanlatlevel.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

namespace Ajanlatlevel {

// The offer-letter routines; unassigned, a call does nothing (false).
// A new letter (Uj) for the partner and quote, or a copy of letter
// Masolando; Gyors: the quick letter.
extern std::function<bool(bool Uj, int Partner, int Ajanlat, int Masolando, bool Gyors)> AjanlatiLevelMegnyitasProc;
// Shows (Mod 0) or prints (Mod 1) a stored letter.
extern std::function<void(int LevelKod, int Mod)> AjanlatiLevelMegtekintesProc;
// Sends a stored letter by e-mail; true when the user sent it.
bool AjanlatiLevelEmailKuldesProc(int LevelKod);
// Records an error in the letter module's error list.
extern std::function<void(const QString& Hiba)> LevelHibaJelentesProc;

// What the RTF template letter is filled with.
struct TSablonLevelAdat {
    QString Cegnev, Telefon, Fax, Cimzett, Iktatoszam;
    double Ar = 0;
};
// Shows the RTF template print window filled with the data, modally.
extern std::function<void(const TSablonLevelAdat& Adat)> SablonLevelProc;

// "Levél" (Gyors false) and "Gyors levél" of the quote editor. A network
// quote asks first and on no runs the network offer instead. The editor is
// disabled while the letter is made; errors go to the letter error list
// and are raised again, with the editor usable.
void AjanlatiLevel(TDataSet* Ajanlat, TDataSet* Munka, bool Gyors, QWidget* Szerkeszto);

// "Ajánlatközlő": the network offer letter of the quote's request. The
// request takes state 80 only once the network took the report; a refused
// report is shown by the link routine and leaves the request in its state,
// marked unsent (qck_feladva false). True when the offer went out.
bool HalozatiAjanlat(TDataSet* Ajanlat);

// "Üzenetek": the network message thread of the quote's token.
void HalozatiUzenetek(TDataSet* Ajanlat, QWidget* Gomb);

// "Sablon levél" (251 family): the template letter of the current version.
void SablonLevel(TDataSet* Ajanlat, TDataSet* Munka);

// "Levelek": the letters of the quote; "Az ajánlathoz nincs levél!" when
// there is none.
void AjanlatLevelekMegnyitas(int AjanlatSzam);

}  // namespace Ajanlatlevel

class TAjanlatLevelForm : public TTervixDevExForm, public Ui::TAjanlatLevelForm {
    Q_OBJECT
public:
    explicit TAjanlatLevelForm(QObject* AOwner = nullptr);
    ~TAjanlatLevelForm() override;

    TTervixQuery* Levelek;
    TDataSource* dsLevelek;
    TcxGridDBTableView* tvLevelek;

    // Opens the letters of the quote; false when there is none.
    bool Megnyitas(int AjanlatSzam);
    void MegnezClick();
    void NyomtatasClick();
    // True when the selected letter was sent.
    bool EmailClick();
    void MasolasClick();
    void TorlesClick();
    void KimenoEmailekClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    int LevelKod() const;
    void GombokBeallitasa();
};
