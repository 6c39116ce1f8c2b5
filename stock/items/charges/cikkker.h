#pragma once
// "Cikk keresés": stock articles found by name, size in either
// orientation, grammage, grain, stock, type, article-number range, label,
// outside and foreign numbers and custom fields, with their stock and, on
// request, what is reserved, scrapped, charged and on order; the chosen
// article goes back to the caller.

#include "framework/tervixformdevexunit.h"
#include "ui_cikkker.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QMenu;
class QAction;
class QVariant;
class QWidget;
class TDataSource;
class TElemzoGrid;
class TLayoutControl;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxTervixEgyeniMezoButton;
struct TCikkkeresesRekord {
    bool aktiv = false;
    double x = 0, y = 0, z = 0, suly = 0, mennyiseg = 0;
    QString nev, szi;
    // A remnant search: remnants only, in this grammage range, of any size.
    bool maradek = false;
    double sulytol = 0, sulyig = 0;
};

class TCikkKerForm : public TTervixDevExForm, public Ui::TCikkKerForm {
    Q_OBJECT
public:
    explicit TCikkKerForm(QObject* AOwner = nullptr);
    ~TCikkKerForm() override;

    // The chosen article: its code, -1 when nothing was chosen, -2 when
    // closed with "Bezárás".
    int selectedcikk = -1;
    // The register that opened the search, or none.
    QObject* FCikkekForm = nullptr;
    bool FKeresettCikk = false;
    TCikkkeresesRekord FKeresett;

    TTervixQuery* qCikk;
    TDataSource* dsCikk;
    TcxGridDBTableView* TableView1;
    TElemzoGrid* ElemzoGrid1;
    TcxTervixEgyeniMezoButton* FEgyeniMezoGomb = nullptr;

    QMenu* pmEgyeb;
    QAction *miKeszletRaktarankent, *miDzum, *miAlabontott, *miTeljes, *miMegtalalt, *miKizartTartomany,
        *miAzonositoLap, *miMegsem;

    // Fills the filters from the searched article (when it is active).
    void KeresettCikkBeallitas(const TCikkkeresesRekord& Rekord);
    // "START": the numbers of the ticked filters are read first; one that is
    // no number raises the conversion error and nothing is sent. A range
    // that does not parse is shown and the search stops.
    void btnStartClick();
    void btnValasztClick();
    void btnBezarasClick();
    void btnTorlesClick();
    void btnSzurokClick();
    void btnBeallitasokClick();
    void btnBizonylatokClick();
    void btnTerhelesekClick();
    void btnAlabontasClick();
    void miKeszletRaktarankentClick();
    void miDzumClick();
    void miTeljesClick();
    void miMegtalaltClick();
    void miKizartTartomanyClick();
    void miAzonositoLapClick();
    void btnCikkszamTartomanyClick();

    // The current row's code; 0 without a row.
    int AktualisCikk() const;

    // Refills the partners of the foreign article numbers.
    void PartnerLista();

private:
    void Gombok();
    void Oszlopok();
    void CimkeTipusok();
    void TipusSzotar();
    bool FOszlopokKeszek = false;
};

namespace CikkKer {

// The row colours: green for FSC, purple for protected (over green).
enum TSorSzin { ssNincs, ssFsc, ssVedett };
TSorSzin SorSzin(bool Fsc, bool Vedett);
// Whether a cell of that field (x, y, suly, szalirany) shows red: it
// differs from the searched article's value (sizes and grammage only when
// searched above 0, the grain unless searched as "-").
bool ElteroErtek(bool Keresett, const TCikkkeresesRekord& Rekord, const QString& Mezo, const QVariant& Ertek);

// Every character above "z" (accented letters among them) becomes "_".
QString Ekezet_Helyettesites(const QString& Szoveg);

// Opens the search empty; "Választ" only with a register. The result is the
// window's selectedcikk.
int Cikk_Kereses(QObject* CikkekForm);
// As above, prefilled from the searched article and started at once.
int Cikk_Kereses_Rekorddal(QObject* CikkekForm, const TCikkkeresesRekord& Rekord);
// The prefilled search as the article picker of a caller without the
// register: "Választ" shown, the chosen article (or -1, -2) returned.
int Cikk_Valasztas_Keresesbol(const TCikkkeresesRekord& Rekord);

// What the search opens of other units, assigned by them: the register's
// jump to an article number, the movement history and the projected
// stock; the label types of packages (code, name).
// Unassigned: nothing is done (one label type 0).
void CikkreallasProc(QObject* CikkekForm, const QString& Cikkszam);
// The movement history of an article (the search's and the register's "Bizonylatok").
void CikkTortenet(int CikkKod);

}  // namespace CikkKer
