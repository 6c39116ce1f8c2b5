#pragma once
// The reels of a job bag ("Kiszerelések"): its boxes with their reel counts
// and quantities, the reels of the current box, and the search by reel
// identifier.

#include "framework/tervixformdevexunit.h"
#include "ui_taskatekercsek.h"

class TTervixQuery;
class TcxGridDBTableView;

class TTaskatekercsekForm : public TTervixDevExForm, public Ui::TTaskatekercsekForm {
    Q_OBJECT
public:
    explicit TTaskatekercsekForm(QObject* AOwner = nullptr);
    ~TTaskatekercsekForm() override;

    int FTaska = 0;
    // Opens the job bag's boxes, on box Doboz when it is above 0.
    void Megnyitas(int Taska, int Doboz);
    // Goes to the reel of identifier N, or says why it cannot.
    void Kereses(int N);

    TTervixQuery* Dobozok = nullptr;
    TTervixQuery* Tekercsek = nullptr;
    TcxGridDBTableView *tvDobozok = nullptr, *tvTekercsek = nullptr;
};

namespace Taskatekercsek {
// The window for the job bag, modal, on box Doboz when above 0.
void TaskaTekercseiMegjelenites(int Taska, int Doboz);
}  // namespace Taskatekercsek
