#pragma once
// Reading one internal message (reply, reply to all, forward, done with
// feedback, responsibility, marker, warning, e-mail, print, the related
// record) and reading news.

#include "framework/tervixformdevexunit.h"
#include "ui_hirolvasas.h"
#include "ui_uzenetolvasas.h"

#include <QStringList>

#include <functional>

class TDataSet;
class TDataSource;
class TTervixQuery;

class TUzenetForm : public TTervixDevExForm, public Ui::TUzenetForm {
    Q_OBJECT
public:
    explicit TUzenetForm(QObject* AOwner = nullptr);
    ~TUzenetForm() override;

    int OlvasKod = 0;
    int ErtesitKod = 0;
    bool FOlvasva = false;
    bool FTaskagomb = false;

    TTervixQuery* qUzenet;
    TTervixQuery* qCimzettek;

    void Megnyitas();
    void ElintezveClick();
    void VisszajelzesKuldes();
    void ValaszClick(bool Mindenkinek, bool Tovabb);
    void MegjelolClick();
    void LegyekEnClick();
    void EmailClick();
    void MegnyitClick();
    // The quoted lines of a reply or forward, each ended by CR LF.
    QString IdezettSzoveg() const;

protected:
    void showEvent(QShowEvent* e) override;
    void DoClose(TCloseAction& Action) override;
};

class THirOlvasasForm : public TTervixDevExForm, public Ui::THirOlvasasForm {
    Q_OBJECT
public:
    explicit THirOlvasasForm(QObject* AOwner = nullptr);
    TTervixQuery* qHir;
};

namespace UzenetOlvasas {

bool UzenetOlvasas(int Kod, int ErtesitKod, int Marker, bool Taskagomb, bool Olvasva);
bool FigyelmeztetesBeallitas(int ErtesitKod);
TDataSource* SablonUzenetForras(int Program);
void HirOlvasas(int Kod, int Dolgozo);


}  // namespace UzenetOlvasas
