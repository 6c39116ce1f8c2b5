#pragma once
// The return of a signed finished-goods delivery note to finance: the
// flag, its date, the note text and the returned pallets of one note,
// written with the note's change history on OK. The data of a new note are
// asked by the finished-goods note's own data dialog.

#include "framework/tervixformdevexunit.h"
#include "ui_karuszallvisszaerkeztetes.h"

#include <QDateTime>
#include <QString>

class TfrmKaruSzallVisszaerkeztetes : public TTervixDevExForm, public Ui::TfrmKaruSzallVisszaerkeztetes {
    Q_OBJECT
public:
    explicit TfrmKaruSzallVisszaerkeztetes(QObject* AOwner = nullptr);
    ~TfrmKaruSzallVisszaerkeztetes() override;

    // Loads the note (raises "A keresett bejegyzés nem található!"), keeps
    // its values as they were and sets the flag and the date to now.
    void Init(int aSzallFej);
    // Writes the edited values and the change history; raises on failure.
    bool SaveData();
    // The edited values differ from the loaded ones.
    bool Valtozott() const;
    void btnOkClick();
    void btnMegsemClick();

    int _SelectedKey = 0;

private:
    struct TErtekek {
        bool Vissza = false;
        QDateTime Datum;
        QString Megjegyzes;
        int VisszaRaklap = 0;
        QString Fuvar;
        bool operator==(const TErtekek&) const = default;
    };
    TErtekek Ertekek() const;
    TErtekek _record;
};

namespace KaruSzallitoLevel_Visszaerkeztetes {

// Shows the dialog for the note; true when closed with OK.
bool KaruSzallitoVisszaerkeztetes(int aSzallFej, QObject* aOwner);

}  // namespace KaruSzallitoLevel_Visszaerkeztetes
