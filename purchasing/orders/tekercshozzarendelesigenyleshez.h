#pragma once
// Reels of roll printing and the charges of the presses' schedule: a
// scanned or given reel assigned to an open charge, an assigned reel rolled
// to the press, or a charge picked from the list.

#include "framework/tervixformdevexunit.h"
#include "ui_tekercshozzarendelesigenyleshez.h"

#include <QString>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class Tfrm_TekercsHozzaRendelesIgenyleshez : public TTervixDevExForm,
                                             public Ui::Tfrm_TekercsHozzaRendelesIgenyleshez {
    Q_OBJECT
public:
    explicit Tfrm_TekercsHozzaRendelesIgenyleshez(QObject* AOwner = nullptr);
    ~Tfrm_TekercsHozzaRendelesIgenyleshez() override;

    bool FKivalasztasMod = false;
    int FKivalaszottTerhelesKod = 0;
    int FTekercs_Kod = 0;
    int FCikk_Kod = 0;
    int FMGEP_Kod = 0;

    TTervixQuery* q_nyitott_terhelesek;
    TDataSource* ds_nyitott_terhelesek;
    TcxGridDBTableView* tvTerhelesek;

    // The buttons of the mode, the reel's and the article's labels, the list
    // standing on the stored charge.
    void Beallitas();
    void Lista_Frissites();
    // True when the reel was assigned (the window closes with OK).
    bool btnHozzarendelesClick();
    bool btnLeforgatasClick();
    void btnKivalasztClick();
};

namespace TekercsHozzaRendelesIgenyleshez {

// Shows the window modally; true when it closed with OK, vTerhel then the
// chosen charge in selection mode, else 0.
bool TekercsHozzaRendeles_Megnyitas(int aTekercs_Kod, int aMGep_Kod, bool aGepSzures, int& vTerhel,
                                    bool aKivalasztas, int aCikk_Kod);
// Finds (vTekercs 0: by the scanned code, within the article when given)
// and checks a reel that can be assigned; false after the error message.
bool Tekercs_Ellenorzes(int& vTekercs, const QString& aVonalkod, int aCikk_Kod);
// The reel of quantity above 0 whose printed id is the code or whose
// external id begins with it (case-insensitive), within the article when
// given; 0 when none.
int Tekercs_Keresese(const QString& aKod, int aCikk_Kod);

}  // namespace TekercsHozzaRendelesIgenyleshez
