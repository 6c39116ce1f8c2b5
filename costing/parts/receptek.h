#pragma once
// Film recipes and their components: the lists the two masters show and
// the steps behind their buttons, each one statement or one transaction.
// Recipes and components are never deleted: they are switched inactive
// (or back), stamped with who and when.

#include <QString>

namespace Receptek {

// The list queries of the masters.
QString KomponensekSQL();
QString ReceptekSQL();
// The lines of recipe :kod.
QString ReceptSorokSQL();
// The components offered for a new line.
QString AktivKomponensekSQL();

// The confirmations of "Törlés".
QString ReceptTorlesKerdes(bool Aktiv);
QString KomponensTorlesKerdes(bool Aktiv);
QString SorTorlesKerdes();

// A new active recipe of the logged-in user; its rec_kod.
int UjRecept(const QString& Nev);
// Flips rec_x_aktiv; a recipe that becomes inactive is stamped with the
// user and the time, one made active again keeps its old stamp. The new
// state.
bool ReceptAktivValtas(int RecKod);
// The copy of a recipe under its name followed by "*", with its lines, in
// one transaction: nothing is left of a copy that fails half-way. The new
// rec_kod.
int ReceptMasolas(int RecKod);
// A line of the recipe with the component; its kod.
int UjSor(int RecKod, int KompKod);
void SorTorles(int SorKod);

// A new active component of the logged-in user; its komp_kod.
int UjKomponens(const QString& Nev);
// As ReceptAktivValtas, for a component.
bool KomponensAktivValtas(int KompKod);
// The stock article of a component.
void KomponensCikk(int KompKod, int CikkKod);

}  // namespace Receptek

#include "framework/tervixformdevexunit.h"
#include "ui_receptek.h"
#include "ui_komponensek.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxDBTextEdit;
class TcxDBMemo;
class TReceptekForm : public TTervixDevExForm, public Ui::TReceptekForm {
    Q_OBJECT
public:
    explicit TReceptekForm(QObject* AOwner = nullptr);
    ~TReceptekForm() override;

    TTervixQuery *qReceptek, *qSorok, *qKomponensek;
    TDataSource *dsReceptek, *dsSorok, *dsKomponensek;
    TcxGridDBTableView *tvReceptek, *tvSorok, *tvKomponensek;

    void UjReceptClick();
    void TorlesReceptClick();
    void MasolasClick();
    void KomponensekClick();
    void UjSorClick();
    void TorlesSorClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void SorokNyitasa();
    // Reopens the recipes on the row RecKod.
    void ReceptekFrissites(int RecKod);
};

// "Komponensek": the components of the recipes.
class TKomponensekForm : public TTervixDevExForm, public Ui::TKomponensekForm {
    Q_OBJECT
public:
    explicit TKomponensekForm(QObject* AOwner = nullptr);
    ~TKomponensekForm() override;

    TTervixQuery* qKomponensek;
    TDataSource* dsKomponensek;
    TcxGridDBTableView* tvKomponensek;

    void UjSorClick();
    void TorlesClick();
    void CikkClick();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void Frissites(int KompKod);
};

namespace Receptek {
// The masters, each shown modally and freed.
void ReceptekMegnyitas();
void KomponensekMegnyitas();
}  // namespace Receptek
