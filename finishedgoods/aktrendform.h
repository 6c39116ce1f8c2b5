#pragma once
// "Aktív rendelések": the stamp orders not delivered yet, of one customer or
// of all, newest first; opened, deleted or shown from here.

#include "framework/tervixformdevexunit.h"
#include "ui_aktrendform.h"

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;
class TcxStyle;

class TAktRendForm : public TTervixDevExForm, public Ui::TAktRendForm {
    Q_OBJECT
public:
    explicit TAktRendForm(QObject* AOwner = nullptr);
    ~TAktRendForm() override;

    // The list of partner Partner (0 or less: every partner), opened.
    void Megnyitas(int Partner);
    void edKeresesChange();
    void btnModositasClick();
    void btnTorlesClick();
    void btnInfoClick();

    TTervixQuery* qRendeles;
    TDataSource* dsRendeles;
    TcxGridDBTableView* tvRendeles;
    TcxStyle* FSurgos = nullptr;
};

namespace StampRendeles {

// The list's query text for partner Partner (0 or less: every partner).
QString AktivRendelesekSql(int Partner);
void Aktiv_Rendelesek(int Partner);

}  // namespace StampRendeles
