#pragma once
// The request-for-quotation editor: one letter to one supplier and contact
// about the jobs of a customer quote, prepared in three in-memory tables
// (the letter, a block per job, the part lines of a block) and filed into
// kero, kerofo and keroal together with one subcontractor-offer row per job
// (ajanlatok), in one transaction.

#include "framework/tervixformdevexunit.h"
#include "ui_ajanlatlista.h"
#include "ui_kero.h"

#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QListWidget;
class TDataSet;
class TDataSource;
class TTervixClientDataSet;
class TTervixQuery;
class TcxDBCheckBox;
class TcxDBComboBox;
class TcxDBLookupComboBox;
class TcxDBMemo;
class TcxDBTextEdit;
class TcxGrid;
class TcxGridDBTableView;
class TAjanlatListaForm : public TTervixDevExForm, public Ui::TAjanlatListaForm {
    Q_OBJECT
public:
    explicit TAjanlatListaForm(QObject* AOwner = nullptr);
    ~TAjanlatListaForm() override;
};

class TKeroForm : public TTervixDevExForm, public Ui::TKeroForm {
    Q_OBJECT
public:
    explicit TKeroForm(QObject* AOwner = nullptr);
    ~TKeroForm() override;

    int ASzam = 0;                        // the customer quote
    TTervixQuery* ajanlatok = nullptr;    // the caller's offer query (refreshed after filing)
    TTervixClientDataSet *Level, *Levelfo, *Levelal;
    TTervixQuery* Nevek;                  // the supplier's contacts
    TDataSource *dsLevel, *dsLevelfo, *dsLevelal, *dsNevek;

    TcxGridDBTableView *tvFo, *tvAl;

    bool UjKeroLevel();
    bool KeroLevelMasikbol(int aKod);
    // Files the letter with its offers; false when declined or failed.
    bool IktatBtnClick();
    void BitBtn18Click();
    void MLTorolClick();
    void SpeedButton3Click();
    void DBLookupComboBox1Click();
    // The paper, colour and pages texts of the in-memory parts.
    void ReszSzovegek();

private:
    bool PartnerKapcsolattarto(int& Partner, int& Nev);
    void LevelRekord(int Partner, int Nev);
};

namespace Kero {

bool UjKeroLevelMegnyitas(int aASzam, TTervixQuery* aAjanlatok);
bool KeroLevelMasikbolMegnyitas(int aKod, TTervixQuery* aAjanlatok);
// The supplied-material items of "Adott anyag:".
QStringList HozottAnyagok();

}  // namespace Kero
