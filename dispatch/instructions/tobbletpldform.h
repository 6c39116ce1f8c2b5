#pragma once
// The surplus dialog ("Többletpéldányok"): the job bag's surplus by the
// customer's policy, saved with the dispatch instruction it may put on.

#include "framework/tervixformdevexunit.h"
#include "ui_tobbletpldform.h"

class TTobbletPldForm : public TTervixDevExForm, public Ui::TTobbletPldForm {
    Q_OBJECT
public:
    explicit TTobbletPldForm(QObject* AOwner = nullptr);
    ~TTobbletPldForm() override;

    // Shows the job bag's surplus; the existing row is edited.
    void Betoltes(int Taska);
    void btnOKClick();
    void btnNemLettClick();

    // The dialog for one job bag; true when saved.
    static bool Rogzites(int Taska);

private:
    bool Mentes(bool NemLett);
    int FTaska = 0;
};
