#pragma once
// The reel picker ("Tekercsek"): the boxes and reels on offer for a job bag,
// the reels picked for an instruction with the requested and missing
// quantities, picking by box, reel, typed or scanned code and imported list;
// and the assignment of the picked reels to the instruction.

#include "framework/tervixformdevexunit.h"
#include "ui_ujszallittekercs.h"

#include <memory>
#include <vector>

class TClientDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

namespace DiszpoTekercsek {
class TTekercsValasztas;
struct TTekercs;
}  // namespace DiszpoTekercsek

class TUjSzallitTekercsForm : public TTervixDevExForm, public Ui::TUjSzallitTekercsForm {
    Q_OBJECT
public:
    explicit TUjSzallitTekercsForm(QObject* AOwner = nullptr);
    ~TUjSzallitTekercsForm() override;

    int FTaska = 0;
    int FKertPld = 0;
    // Opens the lists for the job bag over the reels already picked; false
    // when nothing is on offer.
    bool Betoltes(int Taska, int Kert, const std::vector<DiszpoTekercsek::TTekercs>& Valasztott);
    const std::vector<DiszpoTekercsek::TTekercs>& Valasztott() const;

    void AddDoboz(int Doboz);
    void Addtekercs(int Tekercs);
    void Kereses(const QString& Kod);
    void btnDobozFelveszClick();
    void btnTekercsFelveszClick();
    // Picks every selected reel of the (hidden) list of all reels on offer.
    void btnOsszesFelveszClick();
    void btnKeresesFelveszClick();
    void btnTorlesClick();
    void btnImportClick();

    TTervixQuery* Dobozok = nullptr;
    TTervixQuery* Tekercsek = nullptr;
    TTervixQuery* OsszesTekercs = nullptr;
    TClientDataSet* mdValasztott = nullptr;
    TcxGridDBTableView *tvDobozok = nullptr, *tvTekercsek = nullptr, *tvValasztott = nullptr, *tvOsszes = nullptr;

private:
    void Frissites();
    std::unique_ptr<DiszpoTekercsek::TTekercsValasztas> FValasztas;

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_Dobozok_AfterScroll(TDataSet*);

    // The constructor's steps.
    void Adatkeszletek();
    void Racsok();
};

namespace UjSzallitTekercs {

// The picker for the job bag's requested quantity; true on "OK", with the
// picked reels in Valasztott.
bool TekercsekKivalasztasa(int Taska, int Kert, std::vector<DiszpoTekercsek::TTekercs>& Valasztott);
// Assigns reels to instruction Diszpo of job bag Taska through the picker;
// false when cancelled.
bool DiszpoTekercsekKivalasztasa(int Diszpo, int Taska, int Kert);

}  // namespace UjSzallitTekercs
