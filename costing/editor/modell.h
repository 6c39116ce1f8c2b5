#pragma once
// Model making ("Modellkészítés"): the letters a calculation sends to the
// bindery to have blank dummies made, each printable as an order sheet and
// sendable as an HTML e-mail.

#include "framework/tervixformdevexunit.h"
#include "ui_modell.h"

#include <QDate>
#include <QString>

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxDBMemo;
class TcxGrid;
class TcxGridDBTableView;

namespace Modell {

// The part query of the letter: print sheets for one model, 0 for a part
// without pages per sheet; no cut count takes the sheet whole.
QString TagSQL();
// The HTML letter of letter LevelKod, written on Ma, every data text escaped.
QString ModellLevelHtml(int LevelKod, const QString& Szam, const QString& PartnerNev, const QString& Cim,
                        const QDate& Ma);

}  // namespace Modell

class TModellForm : public TTervixDevExForm, public Ui::TModellForm {
    Q_OBJECT
public:
    explicit TModellForm(QObject* AOwner = nullptr);
    ~TModellForm() override;

    QString szam, partnernev, cim;
    int MunkaKod = 0;
    TTervixQuery *Modell, *SQL, *ktablasql, *ktgsql;
    TDataSource *dsModell, *dsSQL;
    TcxGridDBTableView* TableView1;

    // The HTML letter of the current letter.
    QString CreateHtml();

    void btnUjLevelClick();
    void btnTorlesClick();
    void btnMegnezClick();
    void btnNyomtatasClick();
    void btnEmailClick();
    void btnKimenoClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void Init();
    void Riport(bool Elonezet);
};

namespace Modell {

// Opens the letters of the calculation editor's current calculation modally.
void ModellMegnyitas(const QString& Szam, const QString& PartnerNev, const QString& Cim);

}  // namespace Modell
