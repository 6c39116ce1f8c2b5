#pragma once
// The plausibility check of a sheet or roll part: machine limits, cutting of
// the raw sheet, paper waste and turning hints, collected as lines of the
// shared check window; while any stands, the part editor's help button
// blinks.

#include "framework/tervixformdevexunit.h"
#include "ui_checktag.h"

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QAbstractButton;
class QPlainTextEdit;
class QTimer;
class TDataSet;
class TNyomdaProfil;
struct TCheckTagEredmeny {
    QStringList Sorok;
    // The check got past the empty-part tests (the button's state is set).
    bool Lefutott = false;
    bool Villog = false;
    // The checks stopped on an error; its text is the last line.
    bool Hibas = false;
};

namespace Checktag {

// The check of the part row Tag (its machine read by gep), Munka the
// calculation row or none. Nothing is written.
TCheckTagEredmeny Ellenorzes(TDataSet* Tag, TDataSet* Munka, const TNyomdaProfil& Profil);
// The line that stands for a check that stopped on an error.
QString HibaSor(const QString& Uzenet);

}  // namespace Checktag

class TCheckTagForm : public TTervixDevExForm, public Ui::TCheckTagForm {
    Q_OBJECT
public:
    explicit TCheckTagForm(QObject* AOwner = nullptr);
    ~TCheckTagForm() override;

    QTimer* Timer1;
    // The calling part editor's help button, set when it loads a part.
    QPointer<QAbstractButton> SugoBtn;

    // Runs the checks on the part; true when there is a line to show (a
    // check that failed shows its failure).
    bool Checktag(TDataSet* Tag, TDataSet* Munka = nullptr);
    void AddWarning(const QString& Text);
    QStringList Figyelmeztetesek() const;
    // The checks of the last run stopped on an error.
    bool Hibas() const { return FHibas; }
    // The two states of the blinking button.
    const QIcon& Kep(int Index) const { return FKepek[Index == 0 ? 0 : 1]; }
    void Timer1Timer();
    void BezarasClick();

private:
    void Init();
    QIcon FKepek[2];
    bool FHibas = false;
};

namespace Checktag {

// The blink phase shared by the program's help buttons.
extern bool VillogasFazis;
// The shared check window, created on first use.
TCheckTagForm* GetCheckTagForm();
// The part editors' help button: the lines of the last check, modally.
void CheckTagMegjelenites();
// The check of a stored part in its calculation through the shared window,
// SugoBtn (none allowed) becoming its help button; true when a line stands.
bool TagEllenorzes(int Tagkod, int Munkakod, QAbstractButton* SugoBtn);

}  // namespace Checktag
