#pragma once
// Flexo cliché sets (kliseset) and their clichés (klise): the derived values
// of a set, the set editor "Klisé garnitúra" and the launchers the flexo part
// editor and the register call. A new set is written in one transaction with
// the clichés added meanwhile, so cancelling it leaves nothing behind.

#include "framework/tervixformdevexunit.h"
#include "ui_ujkliseset.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxStyle;

namespace UjKliseSet {

// The tooth pitch of the cylinder (mm).
constexpr double FogOsztas = 3.175;

// Cliché length from the teeth, and the teeth from the length.
double KliseHosszFogbol(int Fog);
int FogKliseHosszbol(double KliseY);
double Felepitmeny(double Lemez, double Alap);
// Only for a cliché length above 0.
std::optional<double> Torzitas(double KliseY, double Lemez, double Alap);
// The editor's gap: only for products round and a length above 0.
std::optional<double> Gap(double KliseY, int Prod, double X);

// The state of a set into the automatic log (type 19) by the current user.
void AllapotNaplo(int SetKod, int Allapot);

// A cliché's size or ruling differs from the set's (sizes compared as
// integers, the ruling as text): shown bold.
bool KliseElter(const QVariant& Ertek, const QVariant& SetErtek, bool Szoveg);

// Without a customer the partner register opens as a picker.
bool Uj_Kliseset(int& Kod, int Partner, TDataSet* Tag);
bool Kliseset_Szerkesztes(int Kod);
// Edits with right 2024, else shows the set read-only.
bool Kliseset_Megtekintes(int Kod);

// Actions of the editor's cliché list on its current row (v_klise).
// "Törlés": after the question the cliché is marked deleted; true then.
bool KliseTorles(TDataSet* Klisek);
// "Másolás": a copy in the same set; its code.
int KliseMasolas(TDataSet* Klisek);
// "Sablon": the template clichés of the machine type; how many were added.
int SablonKlisek(int SetKod, int GepTipus);

}  // namespace UjKliseSet

class TUjKliseSetForm : public TTervixDevExForm, public Ui::TUjKliseSetForm {
    Q_OBJECT
public:
    explicit TUjKliseSetForm(QObject* AOwner = nullptr);
    ~TUjKliseSetForm() override;

    TTervixQuery* Kliseset;   // the set, one row
    TTervixQuery* Klisek;     // v_klise of the set
    TTervixQuery* Gepek;      // the shop's machine types
    TTervixQuery* Profilok;   // colour profiles
    TDataSource *dsKliseset, *dsKlisek, *dsGepek, *dsProfilok;
    TcxGridDBTableView* tvKlisek;

    int SetKod() const;
    // Read-only view: no cliché buttons, no Mégsem, no masters.
    void CsakOlvashato();
    void KlisekNyitas(int Kod = -1, bool Utolso = false);

    void UjKliseClick();
    void ModositasClick();
    void TorlesClick();
    void MasolasClick();
    void ImportalasClick();
    void SablonClick();
    // The machine types of the set and its colour profile differ: asks;
    // false keeps the window open.
    bool BezarasEllenorzes();

protected:
    void showEvent(QShowEvent* e) override;
    bool CloseQuery() override;

private:
    void Szamitas(TDataSet* d);
    TcxStyle* FBold;
    bool FSzinkron = false;
};
