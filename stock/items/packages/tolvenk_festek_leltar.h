#pragma once
// "Gyors leltár": the whole stock of one article replaced in one step. Every
// usable package is taken out with one voucher and the counted packages are
// taken in with a second one at the last purchase price; both vouchers are
// saved in one transaction, under the lock of the movements and the
// article, after the stock was checked again.

#include "framework/tervixformdevexunit.h"
#include "ui_tolvenk_festek_leltar.h"

#include <memory>

class QGroupBox;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxLookupComboBox;

class Tfrm_Tolvenk_Festek_Leltar : public TTervixDevExForm, public Ui::Tfrm_Tolvenk_Festek_Leltar {
    Q_OBJECT
public:
    explicit Tfrm_Tolvenk_Festek_Leltar(QObject* AOwner = nullptr);
    ~Tfrm_Tolvenk_Festek_Leltar() override;

    static constexpr const char* KivezetesOpcio = "KESZLET.FESTEK_LELTAR.KIVEZETES";
    static constexpr const char* BevetelezesOpcio = "KESZLET.FESTEK_LELTAR.BEVETELEZES";

    int FCikk_Kod = 0;
    bool FValtozott = false;
    TTervixQuery *qCikk, *qKivezetes, *qBevetelezes;
    TDataSource *dsCikk, *dsKivezetes, *dsBevetelezes;

    // Opens the article (which must exist) and the movement lists.
    void Betoltes(int aCikk_Kod);
    // "Kivezetés és visszavezetés": the counted packages from the breakdown
    // dialog, then Leltarozas; errors are shown. True when booked.
    bool LeltarClick();
    // Steps after the count: the stock read before the dialog must still
    // stand; the removal of every usable package (when there is stock) and
    // the intake of the counted packages (mennyiseg, mrRaktar_Kod, helykod,
    // csk_kod, bontott) in one transaction. Raises
    // "A műveletek közben hiba történt! ..." and books nothing on failure.
    void Leltarozas(double aRaktar, TDataSet* aCsomagok);
    void BeallitasokMenteseClick();

private:
    double Raktar_Ujraolvasasa();
};

namespace Tolvenk_Festek_Leltar {

// True when at least one voucher was saved.
bool GyorsLeltar(int aCikk_Kod);

}  // namespace Tolvenk_Festek_Leltar
