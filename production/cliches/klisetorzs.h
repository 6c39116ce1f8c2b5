#pragma once
// The shared body of the two small masters of the cliché sets (machine
// types and colour profiles): an editable list of names beside the fields
// of the current row, a new row with its defaults, the logical delete after
// a question, and a pending edit posted when the window closes.

#include "framework/tervixformdevexunit.h"

#include <QString>

#include <functional>

class QWidget;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class TKliseTorzsForm : public TTervixDevExForm {
    Q_OBJECT
public:
    // What differs between the masters.
    struct TLeiras {
        QString SQL, Kulcs, Sorozat, NevMezo, AktivMezo, TorlesKerdes;
        std::function<void(TDataSet*)> UjSor;   // defaults of a new row
    };
    TKliseTorzsForm(QObject* AOwner, const TLeiras& Leiras);
    ~TKliseTorzsForm() override;

    TTervixQuery* Torzs;
    TDataSource* dsTorzs;
    TcxGridDBTableView* tvTorzs = nullptr;

    void UjClick();
    // After the question the row is marked inactive and the list reopened.
    void TorlesClick();

protected:
    // After setupUi: the list, the buttons and the name editor.
    void Kotes(TcxGrid* Grid, TButton* Uj, TButton* Torles, TButton* Bezaras, QWidget* NevSzerkeszto);
    void showEvent(QShowEvent* e) override;
    void DoClose(TCloseAction& Action) override;

private:
    TLeiras FLeiras;
    QWidget* FNev = nullptr;
};
