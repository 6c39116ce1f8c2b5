#pragma once
// The label-template picker ("Címkék"): the bundle, reel and reel-box
// templates of one kind, or the pallet-label templates, with their
// descriptions and a group filter.

#include "framework/tervixformdevexunit.h"
#include "ui_kotegcimkeselect.h"

class TcxGridDBTableView;
class TDataSource;
class TTervixQuery;

class TKotegCimkeSelectForm : public TTervixDevExForm, public Ui::TKotegCimkeSelectForm {
    Q_OBJECT
public:
    explicit TKotegCimkeSelectForm(QObject* AOwner = nullptr);
    ~TKotegCimkeSelectForm() override;

    // Opens the list of pallet templates (Raklap) or of the job-bag templates
    // of kind Tipus, positioned on template Kod, else on the one marked alap.
    void Megnyitas(bool Raklap, int Tipus, int Kod);
    // The focused template's code, 0 on an empty list.
    int Kivalasztott() const;
    // Rereads the list with the group filter and keeps the focused template.
    void Szures();

    TTervixQuery* qSablonok = nullptr;
    TcxGridDBTableView* tvSablonok = nullptr;

private:
    void LeirasFrissites();
    void Pozicionalas(int Kod);
    TDataSource* FSource = nullptr;
    bool FRaklap = false;
    int FTipus = 0;
};

namespace KotegCimkeSelect {

// The job-bag templates of kind Tipus (etfo_tipus: 0 bundle, 1 reel, 2 reel
// box); true with the chosen code in Kod.
bool EtikettValasztas(int& Kod, int Tipus);
// The pallet-label templates; true with the chosen code in Kod.
bool RaklapEtikettValasztas(int& Kod);

}  // namespace KotegCimkeSelect
