#pragma once
// "NM számla megtekintése": one invoice as the transfer tables hold it,
// its head with the code names, its items and its job-bag items.

#include "framework/tervixformdevexunit.h"
#include "ui_frm_nmszamlamegtekintes.h"

#include <QString>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace NMSzamlaMegtekintes {

// Opens the card of the head row of that _kod modally.
void NMSzamlaMegtekintes(int aTetel_Kod);

}  // namespace NMSzamlaMegtekintes

class Tfrm_NMSzamlaMegtekintes : public TTervixDevExForm, public Ui::Tfrm_NMSzamlaMegtekintes {
    Q_OBJECT
public:
    explicit Tfrm_NMSzamlaMegtekintes(QObject* AOwner = nullptr);
    ~Tfrm_NMSzamlaMegtekintes() override;

    TTervixQuery *q_fej, *q_tetel, *q_altetel;
    TDataSource *ds_fej, *ds_tetel, *ds_altetel;
    TcxGridDBTableView *tv_fej, *tv_tetel, *tv_altetel;

    // Raises "Nem található az adott NM számla (kód: %d)" for an unknown row.
    void Prepare(int aTetel_Kod);
    // One column: width 64 unless given.
    static void OszlopHozzaadas(TcxGridDBTableView* View, const QString& Oszlop, int Szelesseg, const QString& Felirat);
};
