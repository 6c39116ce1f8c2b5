#pragma once
// The soft proofs of one job bag ("Softproofok"): their state on the
// portal, new ones uploaded (chosen or dropped onto the window), a failed
// one uploaded again, and the comments on each. An upload is marked as
// started before it runs and its outcome is written in one statement, so
// an upload whose outcome is not known is asked about before it goes again.

#include "framework/tervixformdevexunit.h"
#include "ui_frmsoftproof.h"

#include <QString>
#include <QStringList>

class TDataSource;
class TSUDND_Holder;
class TTervixQuery;
class TcxGridDBTableView;

class TfrmSoftproofForm : public TTervixDevExForm, public Ui::TfrmSoftproofForm {
    Q_OBJECT
public:
    explicit TfrmSoftproofForm(QObject* AOwner = nullptr);
    ~TfrmSoftproofForm() override;

    TTervixQuery* Lista = nullptr;
    TTervixQuery* Kommentek = nullptr;
    TDataSource *dsLista = nullptr, *dsKommentek = nullptr;
    TcxGridDBTableView *tvLista = nullptr, *tvKommentek = nullptr;
    int tsz = 0;

    void Megnyitas(int ATaska);
    void SetGombok();
    void SendSoftproof();
    void btnUjFeltoltesClick();
    void btnFeltoltesIsmetClick();
    void btnUjUzenetClick();
    // What was dropped onto the window: the first file is recorded and uploaded.
    void Ledobas(const QStringList& Fajlok);

protected:
    void DoShow() override;

private:
    void KommentekNyitas();
    TSUDND_Holder* FDNDHolder = nullptr;
};

namespace frmSoftproof {

void SoftproofokMegjelenitese(int ATaska);
// The state names of the dictionary "softproofallapot".
QString AllapotNev(int Allapot);

}  // namespace frmSoftproof
