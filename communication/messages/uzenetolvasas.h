#pragma once
// Reading one internal message (reply, reply to all, forward, done with
// feedback, responsibility, marker, warning, e-mail, print, the related
// record) and reading news.

#include "framework/tervixformdevexunit.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QTextBrowser;
class QTextEdit;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TTervixTaskaBtn;

class TUzenetForm : public TTervixDevExForm {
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
    QTextEdit* memo;
    QLabel *lblKuldo, *lblSzamCimke, *lblSzam, *lblLetrehozva, *lblHatarido, *lblElintezveT, *lblElintezte,
        *lblFelelos;
    QListWidget* gridCimzettek;
    QCheckBox* cbMegjelolt;
    TTervixTaskaBtn* TaskaBtn;
    TButton *btnValasz, *btnValaszMind, *btnTovabb, *btnElintezve, *btnFigyelmeztetes, *btnMegjelol, *btnLegyekEn,
        *btnEmail, *btnNyomtatas, *btnMegnyit, *btnBezaras, *btnOlvasatlan;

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

class THirOlvasasForm : public TTervixDevExForm {
    Q_OBJECT
public:
    explicit THirOlvasasForm(QObject* AOwner = nullptr);
    TTervixQuery* qHir;
    QLabel *lblFelado, *lblLetrehozo, *lblCim, *lblRovid, *lblWeblink, *lblDatum;
    QTextBrowser* htmlSzoveg;
    TButton *btnUzenet, *btnBezaras;
};

namespace UzenetOlvasas {

bool UzenetOlvasas(int Kod, int ErtesitKod, int Marker, bool Taskagomb, bool Olvasva);
bool FigyelmeztetesBeallitas(int ErtesitKod);
TDataSource* SablonUzenetForras(int Program);
void HirOlvasas(int Kod, int Dolgozo);


}  // namespace UzenetOlvasas
