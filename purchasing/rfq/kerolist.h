#pragma once
// "Kapott ajánlatok": the subcontractor offers of one customer quote, the
// received prices, the letters, files and message thread of an offer, and
// the take-over of an offered price into a cost line.

#include "framework/tervixformdevexunit.h"
#include "ui_kerolist.h"

#include <QString>

#include <functional>
#include <memory>

class QAbstractButton;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TKerolistForm : public TTervixDevExForm, public Ui::TKerolistForm {
    Q_OBJECT
public:
    explicit TKerolistForm(QObject* AOwner = nullptr);
    ~TKerolistForm() override;

    int Ajanlatszam = 0;
    int AlvAjanlatkod = -1;
    QString Szoveg, FDev;
    double Ar = 0;

    TTervixQuery *Ajanlatok, *Egyebek;
    TDataSource *dsAjanlatok, *dsEgyebek;
    TcxGridDBTableView *tvAjanlatok, *tvEgyebek;

    // Picker mode shows "OK" and "Mégsem", browse mode "Bezárás".
    void SetValaszto(bool Valaszto);
    void Megnyitas(int aAjanlat);
    void GombAllapot();
    void BitBtn1Click();
    void cxButton1Click();
    void BitBtn3Click();
    void BitBtn7Click();
    void btnScUzenetClick();
    void cxButton2Click();
    void BitBtn4Click();
};

namespace Kerolist {

// The message state of an offer: 0 none, 1 all read, 2 unread.
QString VanUzenetSQL();
// The offer columns both offer lists show, "Alvállalkozó" to "Üzenet", and
// the columns of the other costs.
void AjanlatOszlopok(TcxGridDBTableView* View);
void EgyebOszlopok(TcxGridDBTableView* View);
// "Kapott ajánlat" only with a received letter, "Üzenetek" only with a
// thread, bold while the thread has a message.
void AjanlatGombAllapot(TDataSet* Ajanlatok, QAbstractButton* Level, QAbstractButton* Uzenet);
bool Kerolista_Ajanlathoz(int aAjanlat);
bool AlvallalkozoiArValasztas(int aAjanlat, int& vKod);
// The offer's price (and material needs) into the caller's cost line and
// material list (or none); true when taken over.
bool AlvallalkozoiArAtvetel(int aAjanlat, TDataSet* aKoltseg, TDataSet* aAnyagok);

// The price entry window of an offer with its other costs (the job-part
// editors' window); true on OK.
bool NyomdaArProc(TDataSet* Ajanlat, TDataSet* Egyebek);

}  // namespace Kerolist

namespace KeroKereso {

// The search of every offer; true on OK with the chosen row's key, text, currency and price.
bool AjanlatKeresesMegnyitas(int& vKod, QString& vSzoveg, QString& vDev, double& vAr);

}  // namespace KeroKereso
