#pragma once
// The dialog of one insert of a job bag: an article or an operation.

#include "framework/tervixformdevexunit.h"
#include "ui_ujinzert.h"

#include <functional>
#include <memory>

class QLabel;
class TDataSource;
class TTervixQuery;
class TcxDBSzotarComboBox;
class TcxDBTextEdit;
class TcxDBSpinEdit;
class TcxDBMemo;

class TUjInzertForm : public TTervixDevExForm, public Ui::TUjInzertForm {
    Q_OBJECT
public:
    explicit TUjInzertForm(QObject* AOwner = nullptr);
    ~TUjInzertForm() override;

    TTervixQuery* Inzert;
    TDataSource* dsInzert;

    // False when the insert is not found (the error shown).
    bool Megnyitas(int Kod, int Taska, bool Muvelet, bool CsakCikk);
    void CikkMutatas();
    void btnCikkClick();
    void btnCikkTorlesClick();
};

namespace UjInzert {

// Kod below 1: a new insert of the job bag (internal number). True after
// OK, and when the insert is not found.
bool InzertSzerkesztes(int Kod, int Taska, bool Muvelet, bool CsakCikk);

}  // namespace UjInzert
