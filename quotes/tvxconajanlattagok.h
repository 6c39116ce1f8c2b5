#pragma once
// "TvxCon Tagok": the parts of a network request's item made into parts of
// its calculation version, each with its technology's defaults and the
// requested data.

#include "framework/tervixformdevexunit.h"
#include "ui_tvxconajanlattagok.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;
class TcxComboBox;

namespace TvxConAjanlatTagok {

// The requested parts of item Tetel for version Munka of partner Partner
// with technology Tech (-1: not given). With a technology and one
// requested part the part is made at once; otherwise the window is shown,
// unless AblakNelkul, which then returns false and leaves everything.
// True when nothing is left to the window.
bool AjanlatTagokMegnyitas(int Tetel, int Munka, int Partner, int Tech, bool AblakNelkul);

}  // namespace TvxConAjanlatTagok

class TTvxConAjanlatTagokForm : public TTervixDevExForm, public Ui::TTvxConAjanlatTagokForm {
    Q_OBJECT
public:
    explicit TTvxConAjanlatTagokForm(QObject* AOwner = nullptr);
    ~TTvxConAjanlatTagokForm() override;

    TTervixQuery *qKeroal, *qTagok;
    TDataSource *dsKeroal, *dsTagok;
    TcxGridDBTableView *tvKeroal, *tvTagok;

    int FMunkakod = 0;
    int FPkod = 0;

    void Beallitas(int Tetel, int Munka, int Partner);
    // The part made from the current requested part; its code.
    int UjTagFelvetele();
    void UjTagClick();
    void ModositasClick();
    void TechnologiaValtozas();
    bool CloseQuery() override;

private:
    void Init();
    void TechnologiaMutatas();
};
