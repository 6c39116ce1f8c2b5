#pragma once
// "Bejövő számlák": the incoming invoice lines booked to one job bag or to
// one subcontract order, with their value in forints.

#include "framework/tervixformdevexunit.h"
#include "ui_bszamlalista.h"

#include <QString>

class TBcd;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TBszamlaListaForm : public TTervixDevExForm, public Ui::TBszamlaListaForm {
    Q_OBJECT
public:
    explicit TBszamlaListaForm(QObject* AOwner = nullptr);
    ~TBszamlaListaForm() override;

    TTervixQuery* SQL;
    TDataSource* DataSource1;
    TcxGridDBTableView* tvSzamlak = nullptr;

    // The lines of the job bag (its number) or, with Rendeles, of the order;
    // false when there are none.
    bool Megnyitas(bool Rendeles, const QString& Kulcs);
    void btnFajlokClick();
};

namespace BszamlaLista {

// The value of a line: unit price x quantity x the invoice's exchange rate,
// exactly, rounded once to a whole forint (ties to even).
qint64 SorErtek(const TBcd& Egysegar, const TBcd& Mennyiseg, const TBcd& Arfolyam);

// The list's query: the lines of a job bag (its number) or, with Rendeles,
// those booked to a subcontract order; ordered by invoice number.
QString ListaSQL(bool Rendeles);

// The list of a job bag ("A táskához nincs bejövő számla!" without lines)
// and of an order ("A rendeléshez nincs bejövő számla!").
void TaskaBejovoSzamlai(const QString& Taskaszam);
void RendelesBejovoSzamlai(const QString& RendKod);

}  // namespace BszamlaLista
