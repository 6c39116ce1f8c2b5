#pragma once
// Writing a new internal message: the form with its recipients (users and
// groups, with the leave check that can add substitutes), the openers that
// other places call with preset recipients or to send silently, the
// template messages, and the job-bag text of a message.

#include "framework/tervixformdevexunit.h"
#include "ui_ujuzenet.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The message being written.
struct TUjUzenetAdat {
    int user = -1;
    QString memo;
    QDateTime letrehozva;
    bool elintezve = false;
    int elintezte = 0;
    bool hataridos = false;
    QDateTime hatarido;
    bool visszajelzes = false;
    QString taskaszam;
    int prioritas = 1;
    int felelos = -1;
    QString tipus;
    int Elozmeny = -1;
};

// One recipient.
struct TUjUzenetCimzett {
    int User = -1;
    bool surgos = false;
    QString usernev;
    int prioritas = 1;
};

// An active user of the look-up data; szabinap is above 0 while on leave.
struct TAktivUser {
    int kod = -1;
    QString nev;
    QString alapnev;
    int szabinap = 0;
};

class TUjUzenetForm : public TTervixDevExForm, public Ui::TUjUzenetForm {
    Q_OBJECT
public:
    explicit TUjUzenetForm(QObject* AOwner = nullptr);
    ~TUjUzenetForm() override;

    TUjUzenetAdat Uzenet;
    QList<TUjUzenetCimzett> Cimzett;
    bool FCsendes = false;
    // The active users (with their leave) and the groups, read at creation.
    QList<TAktivUser> AktivUser;

    // A new message row (the defaults of a new message).
    void UzenetAppend();
    bool VanCimzett(int User) const;
    void CimzettFelvetel(int UserKod, bool Figyelmeztetes, bool SzabiEllenorzes);
    void AddCsoportCimzett(int CsoportKod, bool Csendes, bool Figyelmeztetes, int Prioritas);
    void CheckuserSzabi(int UserKod);
    void CheckuserSzabi_Csendes(int UserKod, bool Figyelmeztetes, int Prioritas);
    void SetTipusCombo();
    // Appends a recipient (name from the look-up data when empty); "Inaktív
    // címzett!" for a user marked inactive.
    void CimzettAppend(int User, const QString& Nev, bool Surgos, int Prioritas);
    void KapcsoltSzemelyFelvetel(int Melyik);   // 0 Kapcsolattartó, 1 Belsős, 2 Gyekes/Kalkulátor
    void MindenkiClick();
    void MagamnakClick();
    void KeresesValtozas(const QString& Text);
    // "OK": checks, then writes the message and its notifications in one
    // transaction and closes with OK.
    void OKClick();
    // The controls into Uzenet and back.
    void AdatokBe();
    void AdatokKi();
    void CimzettRacsFrissites();
    // The new message's kod after OK.
    int UjKod = -1;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    const TAktivUser* AktivUserKeres(int Kod) const;
};

namespace UjUzenet {

bool UjUzenetMegnyitas(const QString& Memo, int UserKod, const QString& Tipus, const QString& Szam, bool Surgos,
                       int CsoportKod, bool Csendes, const QStringList& Userek, bool Elintezve, int Elozmeny);
void SablonUzenetMegnyitas(int SablonKod, const QString& Szoveg, int GyekesKod, const QString& Szam,
                           const QString& Tipus);
void SablonUzenetTaskahoz(int SablonKod, int Szam);
// The job bag's number, partner and title line with its importance marks.
void TaskaszamPartnerCim(const QString& Taskaszam, QString& Szoveg);

// Assigns the framework's new-message hook to UjUzenetMegnyitas.
void Regisztracio();

}  // namespace UjUzenet
