#pragma once
// "Paletta címke": the pallets of one dispatch instruction. The stacking
// scheme of the instruction edited in place, the whole and rest pallets it
// gives for the quantity to place, their creation, and the list of the
// instruction's pallets with their states, lock and inactivation. Opened
// as a plain list it shows the pallets only.

#include "dispatch/pallets/palettakeszites.h"
#include "framework/tervixformdevexunit.h"
#include "ui_ujraklapcimkeform.h"

#include <QColor>
#include <QList>

#include <functional>

class QMenu;
class TDataSource;
class TTervixQuery;
class TcxDBLookupComboBox;
class TcxGridDBTableView;
class TcxStyle;

class TUjRaklapcimkeForm : public TTervixDevExForm, public Ui::TUjRaklapcimkeForm {
    Q_OBJECT
public:
    explicit TUjRaklapcimkeForm(QObject* AOwner = nullptr);
    ~TUjRaklapcimkeForm() override;

    // Opens the instruction and its pallets; false with "A diszpósor nem
    // található!" when it is missing. CsakLista hides the scheme and the
    // creation and refuses an instruction without pallets.
    bool Megnyitas(int Diszpo, bool CsakLista);
    // What the window does when shown: the caption, the totals.
    void FormShow();
    // The scheme recalculated from the edited row (posted first).
    void SetRaklap();
    // The palletised and remaining quantities, then the scheme.
    void SetPalettazott();
    // Pallets may be created: a template and right 1722; else the message.
    bool Mehet();
    // The whole pallets of the scheme; false when nothing was created.
    bool EgeszLetrehozas(bool Nyomtat);
    // One pallet of M pieces laid out by the scheme. A failure is shown and
    // the quantity to place stays.
    bool UjRestRaklap(int M, bool Nyomtat, int Suly);
    // The rest pallet of the scheme.
    bool RestLetrehozas(bool Nyomtat);
    // "Listából": one pallet of each piece count, weighed by the scheme's
    // figures, all in one creation; printed when asked.
    bool ListabolLetrehozas(const QList<int>& Darabok, bool Nyomtat);
    // "Előző alapján".
    void ElozoAlapjan();
    // The selected pallets' keys in selection order.
    QList<int> Kijeloltek() const;
    // "Nyomtatás" / "Megnéz" and "Mentés PDFbe" of the selected pallets.
    void CimkekNyomtatasa(bool Nyomtat);
    void CimkekPDFbe();
    // States of the selected pallets, inactivation and lock.
    void AllapotBeallitas(int Allapot);
    void Inaktivalas();
    void Zarolas();
    void PalettakNyitas(int Fokusz = 0);

    int Diszpo() const { return FDiszpo; }
    int EgeszDb() const { return seEgeszDB->value(); }
    int RestDb() const { return FRest; }

    // The template, box and pallet-type lists read again.
    void Listak();

    TTervixQuery* udDiszpo = nullptr;
    TTervixQuery* Sablonok = nullptr;
    TTervixQuery* Dobozok = nullptr;
    TTervixQuery* Raklapok = nullptr;
    TDataSource* dsDiszpo = nullptr;
    TTervixQuery* Palettak = nullptr;
    TDataSource* dsPalettak = nullptr;
    TcxGridDBTableView* tvPalettak = nullptr;
    QMenu* mAllapot = nullptr;
    Palettakeszites::TSemaEredmeny Sema;
    int UjAllapot = 0;

private:
    void AllapotMenu();
    void KeszitesEngedes(bool Egesz, bool Rest);
    Palettakeszites::TSema SemaAdatok();
    // One pallet of each piece count in one creation, printed when asked;
    // a failure is told and nothing is created.
    bool DarabokLetrehozasa(const QList<int>& Darabok, const QList<int>& Sulyok, bool Nyomtat);
    TcxStyle* FZarolt = nullptr;
    int FDiszpo = 0;
    int FRest = 0;
    bool FCsakLista = false;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_tvPalettak_GetContentStyle(TcxGridDBTableView*, const TcxCustomGridRecord& R, TcxGridDBColumn*,
                                       TcxStyle*& S);
    void on_cxButton9_clicked();
    void on_BitBtn4_clicked();

    // The constructor's steps.
    void ListakLetrehozasa();
    void PalettakRacs();
};

namespace UjRaklapcimke {

// The label of a pallet printed (Nyomtat) or previewed; set by the label
// printing. Without it the print commands are hidden.
extern std::function<void(int Paletta, bool Nyomtat)> RaklapCimkeNyomtatasProc;
// The labels of the pallets into one PDF file, in the given order.
extern std::function<void(const QList<int>& Palettak, const QString& PdfFajl)> RaklapCimkekPDFProc;

// The editor over an instruction ("VIGYÁZAT, BESZÁLLÍTÁS!…" asked first for
// an incoming delivery), and the plain list of its pallets.
void RaklapcimkeMegnyitas(int Diszpo);
void DiszpoPalettakMegnyitas(int Diszpo);
// The lists of every open editor read again (the pallet types changed).
void ListakFrissitese();
// The lock of the pallets toggled after "Valóban zárol/felold N
// palettát?"; false when none or not confirmed.
bool PalettakZarolasa(const QList<int>& Kodok, QWidget* Szulo);
// A grid style of the skin's style of that name, Alap without a skin.
TcxStyle* SkinStilus(QObject* Tulaj, const char* Nev, const QColor& Alap);

}  // namespace UjRaklapcimke
