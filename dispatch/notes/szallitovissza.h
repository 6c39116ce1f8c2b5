#pragma once
// The return of a delivery note ("Visszaérkeztetés"): when the signed copy
// comes back, the time, what the customer took over line by line, the
// freight data and the pallets taken back. Head and lines are edited in
// memory and written only by "OK", in one transaction with the state, its
// log row, the EUR pallet movement and the balance; "Mégsem" writes nothing.

#include "framework/tervixformdevexunit.h"
#include "ui_szallitovissza.h"

#include <QList>

class TClientDataSet;
class TFajlokForm;
class TQRPreview;
class TDataSource;
class TcxGridDBTableView;
class TTervixQuery;

class TSzallitoVisszaForm : public TTervixDevExForm, public Ui::TSzallitoVisszaForm {
    Q_OBJECT
public:
    explicit TSzallitoVisszaForm(QObject* AOwner = nullptr);
    ~TSzallitoVisszaForm() override;

    // Reads note Szam into the editor; false with the message when missing.
    bool InitSzallito(int Szam);
    // The note's files on their tab and its print in the preview, zoomed to
    // the width (an empty preview when the layout cannot run).
    void Megjelenites();
    // Every line taken over in full.
    void MindRendbenClick();
    // Writes the return; raises on an error and leaves the database as it was.
    void SzallitoMentes();
    // Clears the return (state 30) in one transaction.
    void VisszaerkezesTorlesClick();
    void btnOKClick();
    void btnMegsemClick();
    void btnKovetkezoClick();
    void FuvartipusValasztas();

    TClientDataSet* Fej = nullptr;
    TClientDataSet* Tetelek = nullptr;
    TClientDataSet* Raklapok = nullptr;
    TTervixQuery* Fuvartipusok = nullptr;
    TDataSource* dsFej = nullptr;
    TDataSource* dsTetel = nullptr;
    TcxGridDBTableView* tvTetelek = nullptr;
    int oldraklap = 0;
    QList<int> FSzallitolista;
    TQRPreview* Elonezet = nullptr;
    TFajlokForm* FFajlokForm = nullptr;

private:
    // The files tab reads "Fájlok" while shown, else with the count; the
    // zoom buttons go with the preview tab.
    void LapValtas();
    int FSzam = 0;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_btnFuvartipusok_clicked();
};

namespace Szallitovissza {

// The return of note Szam (Lista: notes to walk through with "Mentés és
// következő"); silent: every line taken over, saved without the dialog.
// False when the note is missing or, silent, when the save failed.
bool SzallitoVisszavetel(int Szam, bool Csendes, const QList<int>& Lista = {});

}  // namespace Szallitovissza

namespace FuvarTipusok {

// The freight-type dictionary ("Fuvar típusok").
void FuvarTipusokSzotar();

}  // namespace FuvarTipusok
