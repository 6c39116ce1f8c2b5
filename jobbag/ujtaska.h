#pragma once
// The job-bag number rules (the next free number, the existence test, the
// numbers an installation accepts) and the new job-bag number dialog
// ("Új táska") with the copy options of a job-bag copy.

#include "framework/tervixformdevexunit.h"
#include "ui_ujtaska.h"

#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class TNyomdaProfil;

class TUjTaskaForm : public TTervixDevExForm, public Ui::TUjTaskaForm {
    Q_OBJECT
public:
    explicit TUjTaskaForm(QObject* AOwner = nullptr);
    ~TUjTaskaForm() override;

    // The caller fixes the number: nothing is proposed, and a taken number
    // is refused without a replacement.
    bool FixSzam = false;

    // "OK": a taken number is refused (with a new proposal unless FixSzam),
    // an invalid one is shown with its error; else the dialog closes with OK.
    // In the hidden-number copy mode the preset number stands unchecked.
    void BitBtn1Click();
    // The flag text of the copy options: 20 characters, "1" at the position
    // of every checked box.
    QString MasolasiBeallitasok() const;
    // The boxes from a flag text (a position beyond the text counts as "0").
    void MasolasiBeallitasokBeallitasa(const QString& Jelzok);
    // The copy option boxes with their positions in the flag text.
    QList<QCheckBox*> MasolasiJelolok() const;
    static int Pozicio(const QCheckBox* Jelolo);

    // The number field hidden and preset to Taskaszam (a copy into a job bag
    // that keeps its own number), or shown again.
    void SetRejtettSzam(bool Rejtett, const QString& Taskaszam = QString());
    bool RejtettSzam() const { return FRejtettSzam; }

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;
    void DoDestroy() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool FRejtettSzam = false;
};

namespace UjTaska {

// The run of digits from the first digit of a number text: 118354 of
// "118354-2" and of "X118354", 133757 of "133757V01"; empty without digits.
QString TaskaszamMag(const QString& Taskaszam);
// The number one above, padded with "0" on the left to the input's width
// (000123 gives 000124, 999 gives 1000); false for a text that is not a
// 32-bit integer, or whose successor is not.
bool TaskaszamNoveles(const QString& Taskaszam, QString& Uj);
// The next free job-bag number: one above the highest number core of the
// 20 newest job bags, then on past the numbers already taken.
void TaskaszamGeneralas(QString& Szam);
// The taken numbers from :tol on up to the first free one (column n, in
// order), each found through the index of the upper-case number.
inline constexpr const char* FoglaltSorozatSQL =
    "with recursive r(n) as (select t.n from (select cast(:tol as bigint) as n) t where (select 1 from taska"
    " where upper(taskaszam) = t.n::text limit 1) is not null union all select r.n + 1 from r where (select 1 from"
    " taska where upper(taskaszam) = (r.n + 1)::text limit 1) is not null) select n from r order by n";
// True when a job bag has this number, letter case ignored.
bool LetezoTaskaszam(const QString& Taskaszam);
// Empty when the installation accepts the number, else the message.
QString TaskaszamEllenorzes(const QString& Taskaszam, const TNyomdaProfil& P);
void TaskaszamEllenorzes(const QString& Taskaszam, QString& Hiba);

// The shared dialog, created on first use; the job type starts at the
// installation's default. The caller sets FixSzam, the copy group and the
// boxes and shows it.
TUjTaskaForm* UjTaska_Szam_Bekeres();
// The dialog in copy mode with the number hidden and kept as Taskaszam.
TUjTaskaForm* UjTaska_Masolas_Sajat_Szammal(const QString& Taskaszam);
// The dialog as its last showing left it (created when missing).
TUjTaskaForm* UjTaskaAblak();
void UjTaskaFelszabaditas();

// Makes a job bag under the number the dialog gives, or under Szam when it
// is given. Letrehozas makes it; with Foglalt not null it sets *Foglalt for
// a number that another workstation took meanwhile and leaves the message
// to this routine, which then shows the dialog's message and the dialog
// again with the next proposal. False when the dialog was cancelled or the
// making failed.
bool SzammalLetrehozas(QString& Szam, const std::function<bool(const QString&, bool* Foglalt)>& Letrehozas);

}  // namespace UjTaska
