#pragma once
// The forwarding dialog of the process flow ("Továbbküld"): the area the job
// bag goes to next (of the areas its current area may send to), urgency,
// deadline and note. One instance per run, kept.

#include "framework/tervixformdevexunit.h"
#include "platform/core/datetime.h"
#include "ui_tovabbkuld.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLineEdit;
class TDataSource;
class TTervixQuery;
class TcxDateEdit;
class TcxLookupComboBox;
namespace TaskaFolyamat {
struct TFolyamatLepes;
}

class TTovabbKuldForm : public TTervixDevExForm, public Ui::TTovabbKuldForm {
    Q_OBJECT
public:
    explicit TTovabbKuldForm(QObject* AOwner = nullptr);
    ~TTovabbKuldForm() override;

    TTervixQuery* Folykuld;
    TDataSource* FolykuldSource;

    // The area the job bag comes from.
    int AktivTerulet = -1;

    // The combo's area, -1 when none is chosen.
    int ValasztottTerulet() const;
    void SpeedButton3Click();
    void btnOKClick();
    void MuszakClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    int FNyitottTerulet = -2;
};

namespace TovabbKuld {

// The area chosen at the last close of the dialog (-1 after create).
extern int KivalasztottTerulet;

// The one dialog, created on first use.
TTovabbKuldForm* TovabbKuldDialogus();
void TovabbKuldFelszabaditas();
// The picker over the data source's areas with the title "Terület".
bool TeruletValasztas(int& Kod, TDataSource* Source);
// The editor's flow start: the dialog with the caption and the date, coming
// from the user's own area; on OK the chosen step. False when cancelled.
bool TovabbKuldKerdes(const QString& Felirat, TDateTime Datum, TaskaFolyamat::TFolyamatLepes& Lepes);
// The user's area (the first area whose users list him), -1 when none.
int FelhasznaloTerulete(int UserKod);

}  // namespace TovabbKuld
