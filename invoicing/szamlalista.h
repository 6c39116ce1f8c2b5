#pragma once
// "Számlák": the invoice (or proforma) lines that carry a job bag.

#include "framework/tervixformdevexunit.h"
#include "ui_szamlalista.h"

#include <functional>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TSzamlaListaForm : public TTervixDevExForm, public Ui::TSzamlaListaForm {
    Q_OBJECT
public:
    explicit TSzamlaListaForm(QObject* AOwner = nullptr);
    ~TSzamlaListaForm() override;

    bool proformak = false;
    TTervixQuery* Lista = nullptr;
    TDataSource* dsLista = nullptr;
    TcxGridDBTableView* tvLista = nullptr;

    void Megnyitas(const QString& Taskaszam, bool Proforma);
    void MegtekintesClick();

private:
    bool FMezok = false;
};

namespace SzamlaLista {
// The job bag's invoice lines, modally.
void TaskaSzamlai(const QString& Taskaszam, bool Proforma);
}  // namespace SzamlaLista
