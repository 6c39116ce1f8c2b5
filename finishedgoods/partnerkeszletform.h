#pragma once
// "Bélyegző készlet": the stamp stock of one stock partner (-1: the shop),
// its rows, the stamp vouchers that change it and the history of an item.

#include "framework/tervixformdevexunit.h"
#include "ui_partnerkeszletform.h"

#include <QList>
#include <QString>

class TDataSet;
class TPgTransaction;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TPartnerKeszletForm : public TTervixDevExForm, public Ui::TPartnerKeszletForm {
    Q_OBJECT
public:
    explicit TPartnerKeszletForm(QObject* AOwner = nullptr);
    ~TPartnerKeszletForm() override;

    void Betoltes(int APartner);
    void edKeresesChange();
    void btnExportClick();
    void Szerkesztes(bool Uj);
    void btnTorlesClick();
    void btnMozgasClick();
    void btnTortenetClick();
    void Frissites(int Kod);

    int Partner = -1;
    TTervixQuery* qKeszlet;
    TDataSource* dsKeszlet;
    TcxGridDBTableView* tvKeszlet;
};

namespace StampKeszlet {

// The stock query of a partner (cikkszam, nev, belyegzokeszlet.*).
QString KeszletSql();
// One line of a voucher: the stock row, its item and the quantity entered.
struct TBizonylatSor {
    int CikkKod = 0;
    int Cikk = 0;
    int Db = 0;
};
// +1 for "Bevételezés", -1 for every other kind (an empty one too).
int Tipus(const QString& Nev);
// The voucher written in one transaction: the head (its key from the
// sequence), its lines with the signed quantity and the stock rows changed
// by it; the head's key. A failing statement raises and writes nothing.
// Refused inside an open transaction.
int BizonylatMentes(int Partner, const QString& Nev, const QString& Megjegyzes, const QList<TBizonylatSor>& Sorok);
// The same in the caller's transaction.
int BizonylatMentes(TPgTransaction& aTr, int Partner, const QString& Nev, const QString& Megjegyzes,
                    const QList<TBizonylatSor>& Sorok);

void Partner_Keszlet(int Partner);
// A stock row edited (Kod > 0) or made for the partner; true and its key on OK.
bool Partner_Keszlet_Cikk(int Kod, int Partner, int& UjKod);
// One voucher recorded for the partner; true when it was saved.
bool Stamp_Bizonylat(int Partner, TDataSet* Keszlet);
void Partner_Keszlet_Tortenet(int Partner, int Cikk);

}  // namespace StampKeszlet
