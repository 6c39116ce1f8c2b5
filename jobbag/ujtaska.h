#pragma once
// The new job-bag number dialog ("Új táska") with the copy options of a
// job-bag copy, and the next free job-bag number.

#include "framework/tervixformdevexunit.h"
#include "ui_ujtaska.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

class TUjTaskaForm : public TTervixDevExForm, public Ui::TUjTaskaForm {
    Q_OBJECT
public:
    explicit TUjTaskaForm(QObject* AOwner = nullptr);
    ~TUjTaskaForm() override;

    // "Nem adott meg táskaszámot!" for an empty number, "Ez a táskaszám már
    // létezik!" for a taken one; else OK. In the hidden-number copy mode the
    // preset number stands unchecked.
    void btnOKClick();
    // The number field hidden and preset to Taskaszam (a copy into a job bag
    // that keeps its own number), or shown again.
    void SetRejtettSzam(bool Rejtett, const QString& Taskaszam = QString());
    bool RejtettSzam() const { return FRejtettSzam; }

private:
    bool FRejtettSzam = false;
};

namespace UjTaska {

// The next free job-bag number after the 20 highest internal numbers.
void TaskaszamGeneralas(QString& Szam);
// The next number of one job-bag number text: its digits plus one with the
// digit count kept, the text around them (a leading "X") kept.
QString KovetkezoSzam(const QString& Taskaszam);
// The dialog, created on first use; the caller shows it.
TUjTaskaForm* UjTaska_Szam_Bekeres();
// The dialog in copy mode with the number hidden and kept as Taskaszam.
TUjTaskaForm* UjTaska_Masolas_Sajat_Szammal(const QString& Taskaszam);
// The dialog as its last showing left it (created when missing).
TUjTaskaForm* UjTaskaAblak();
void UjTaskaFelszabaditas();

}  // namespace UjTaska
